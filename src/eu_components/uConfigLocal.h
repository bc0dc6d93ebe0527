#pragma once
// The program's local settings in Config.ini: language, layout, debug mode, default
// folders, chart colours, and a per-user section ("Usuario:" + user name) behind the
// typed reads and writes of TEuConfig. Every property reads the file anew.

#include "EuConfig.h"

#include <QColor>
#include <QString>
#include <memory>

class TIniFile;

// Language index of every text table.
enum TIdioma { tBR = 0, tEN = 1, tFR = 2, tES = 3 };

class TConfigLocal : public TEuConfig {
public:
    explicit TConfigLocal(QObject *AOwner = nullptr);
    ~TConfigLocal() override;

    // "Usuario:" + the user's name; throws when the name cannot be obtained.
    QString SectionName() const;

    QColor SCorFundo() const;
    void SetSCorFundo(const QColor &value);
    QColor SCorTitulo() const;
    void SetSCorTitulo(const QColor &value);
    QColor SCorLeftTitulo() const;
    void SetSCorLeftTitulo(const QColor &value);
    QColor SCorLeftLegenda() const;
    void SetSCorLeftLegenda(const QColor &value);
    QColor SCorFundoTitulo() const;
    void SetSCorFundoTitulo(const QColor &value);
    QColor SCorFundoLegenda() const;
    void SetSCorFundoLegenda(const QColor &value);
    QColor SCorLinha() const;
    void SetSCorLinha(const QColor &value);
    QColor SCorLinhaB() const;
    void SetSCorLinhaB(const QColor &value);
    // Always $6E655B, whatever the file holds.
    QColor SCorTrack() const;
    void SetSCorTrack(const QColor &value);

    bool ModoDebug() const;
    bool DicaAoAbrir() const;
    void SetDicaAoAbrir(bool value);
    QString SalvarArquivo() const;
    // Folders with '/' and a trailing delimiter; "C:\Zembrax\..." maps to the data root.
    QString PastaLoggers() const;
    QString PastaMapas() const;
    bool Escuro() const;
    TIdioma Idioma() const;
    // False when Config.ini could not be written.
    bool SetIdioma(TIdioma value);
    int IdiomaInt() const;
    bool TempoReal() const;
    // Whether a language was ever chosen (only the key's presence counts).
    bool IdiomaInformado() const;
    bool SetIdiomaInformado(bool value);
    // The settings file's path, for what the user is told when it cannot be written.
    QString ArquivoConfig() const;

protected:
    void DoRead(const QString &Ident, const QString &DefValue, QString &Value) override;
    void DoWrite(const QString &Ident, const QString &Value) override;

private:
    QColor readColor(const QString &key, const QString &def) const;
    void writeColor(const QString &key, const QColor &value);
    bool readFlag(const QString &section, const QString &key, int def) const;

    std::unique_ptr<TIniFile> FIni;
};

// The one TConfigLocal, created on first use.
TConfigLocal &ConfigLocal();
