#pragma once
// Settings of the main section of Config.ini (debug mode, update check, list mode...)
// and the axis ranges of the fifteen datalogger channels ("canal0".."canal14").
// The flags read the file anew at every access; the ranges are read when the object
// is created (or by CarregarCanais) and then used and changed in memory.

#include <QString>
#include <array>
#include <memory>

class TIniFile;

// One configurable axis range of a datalogger channel.
class TCanal {
public:
    int Id() const { return FId; }
    void SetId(int v) { FId = v; }
    const QString &Nome() const { return FNome; }
    void SetNome(const QString &v) { FNome = v; }
    double Min() const { return FMin; }
    void SetMin(double v) { FMin = v; }
    double Max() const { return FMax; }
    void SetMax(double v) { FMax = v; }
    bool Habilitado() const { return FHabilitado; }
    void SetHabilitado(bool v) { FHabilitado = v; }
    // True: the chart scales the axis itself and the range is not used.
    bool Automatico() const { return FAutomatico; }
    void SetAutomatico(bool v) { FAutomatico = v; }

private:
    double FMax = 0;
    double FMin = 0;
    int FId = 0;
    QString FNome;
    bool FHabilitado = false;
    bool FAutomatico = false;
};

class TConfigLogger {
public:
    static constexpr int NumCanais = 15;

    TConfigLogger();
    ~TConfigLogger();
    TConfigLogger(const TConfigLogger &) = delete;
    TConfigLogger &operator=(const TConfigLogger &) = delete;

    bool ModoDebug() const;
    void SetModoDebug(bool value);
    QString PortaCOM() const;
    void SetPortaCOM(const QString &value);
    bool AtualizacaoAutomatica() const;
    void SetAtualizacaoAutomatica(bool value);
    QString SalvarArquivo() const;
    void SetSalvarArquivo(const QString &value);
    bool ModoLista() const;

    // The ranges by channel number 0..14 (section "canal" + number).
    TCanal &Canal(int Id);
    // Reads the fifteen ranges from the file again, in the program's current number format.
    void CarregarCanais();

    TCanal &CanalSonda() { return Canal(0); }
    TCanal &CanalRotacao() { return Canal(1); }
    TCanal &CanalMAP() { return Canal(2); }
    TCanal &CanalTPS() { return Canal(3); }
    TCanal &CanalPontoIgnicao() { return Canal(4); }
    TCanal &CanalTIA() { return Canal(5); }
    TCanal &CanalDutyA() { return Canal(6); }
    TCanal &CanalTIB() { return Canal(7); }
    TCanal &CanalDutyB() { return Canal(8); }
    TCanal &CanalBateria() { return Canal(9); }
    TCanal &CanalTempMotor() { return Canal(10); }
    TCanal &CanalTempAR() { return Canal(11); }
    TCanal &CanalSensorPressaoOleo() { return Canal(12); }
    TCanal &CanalSensorPressaoComb() { return Canal(13); }
    TCanal &CanalCorrecaoSonda() { return Canal(14); }

private:
    bool readFlag(const QString &key, int def) const;

    std::unique_ptr<TIniFile> FIni;
    const QString sPrincipal;
    std::array<TCanal, NumCanais> FCanais;
};

// The one TConfigLogger, created on first use (after the Brazilian number format is in force).
TConfigLogger &ConfigLogger();
