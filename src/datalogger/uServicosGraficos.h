#pragma once
// The datalogger's side of the main window: the fifteen chart-window slots (Child),
// the builder every producer of a chart window follows (a closable tab on the
// datalogger tab, a TMDIChild in the lowest empty slot, freed again on a failure),
// and the services the window asks for (IServicosDatalogger).
//
// A producer (logger decoder, datalog reader, comparison) fills a TGravacao and calls
//
//     TMDIChild *w = servicos.AbrirGravacao(std::move(gravacao), nome);
//
// which returns nullptr (after the 15-window warning) when every slot is taken.

#include "uAmostrasLogger.h"
#include "uServicosDatalogger.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <memory>

class TCloseTabSheet;
class TComandosDatalogger;
class TGravacao;
struct TArquivoDatalog;
struct TMesclarLogger;
class TMDIChild;
class TformPrincipal;

class TServicosGraficos : public IServicosDatalogger {
public:
    explicit TServicosGraficos(TformPrincipal &principal);
    ~TServicosGraficos() override;

    TformPrincipal &Principal() const { return FPrincipal; }
    // The tool bar of the datalogger tab.
    TComandosDatalogger &Comandos() const { return *FComandos; }

    // ---- slots ----
    TMDIChild *Janela(int slot) const;
    // Lowest empty slot; -1 when all 15 hold a window.
    int SlotLivre() const;
    // When every slot holds a window: the 15-window warning (Ok alone: there is nothing
    // to cancel) and true.
    bool AvisarLimite() const override;
    int QuantidadeJanelas() const;
    // The window shown on the active tab of the datalogger tab; nullptr when none.
    TMDIChild *JanelaAtiva() const;
    // The tab that holds a window.
    TCloseTabSheet *Aba(const TMDIChild *janela) const;

    // ---- builder ----
    // A new tab and a window in the lowest empty slot, with its caption, title and
    // FNomeArquivo set to nomeArquivo; the tab joins the datalogger tab when AbrirGravacao
    // has filled the window. Shows the 15-window warning and returns nullptr when every
    // slot is taken.
    TMDIChild *CriarJanela(const QString &nomeArquivo);
    // Frees a window being built and its tab after a failure: the slot empties and the
    // tab counter goes back.
    void DescartarJanela(TMDIChild *janela);
    // The whole build of a recording: CriarJanela, CarregarGravacao, FormActive, and
    // the tab, captioned legendaAba, added and made active, and the chart given the
    // keyboard (its Ctrl+drag pans at once); anything it throws frees the window and is
    // raised again.
    // `preparar` runs on the filled window before FormActive (header fields, FMapaMax ...).
    TMDIChild *AbrirGravacao(TGravacao gravacao, const QString &legendaAba, const QString &nomeArquivo,
                             const std::function<void(TMDIChild &)> &preparar = {});
    // Closes a window (it asks to save a changed recording unless its user already let it
    // go: `perguntar` false), empties its slot and frees its tab.
    void Fechar(TMDIChild *janela, bool perguntar = true);
    // The close button of a chart tab.
    void CloseTabeProc(QObject *Sender);
    // Sets a window's tab caption (the recording's name), then captions every tab: a
    // name that more than one open tab holds is followed by the folders that tell its
    // files apart, "run (pistaB)"; each tab's tip is its file's full path.
    void LegendarAba(TMDIChild &janela, const QString &legenda);
    void NomearAbas();

    // ---- datalog files ----
    // The open window showing this file, by canonical full path; nullptr when none.
    TMDIChild *JanelaDoArquivo(const QString &arquivo) const;
    // When a window shows this file: "Já existe um logger aberto!", its tab made the
    // active one, and true.
    bool TrazerJanelaDoArquivo(const QString &arquivo);
    // Opens NomeDiretorio + "/" + NomeArquivo (a relative folder is taken from the
    // current one) as a new window titled with its absolute path: a window already
    // showing it is brought forward with its message, the 15-window limit and a file
    // that does not load show theirs; each of these ends with the silent abort and
    // changes nothing open.
    void ArquivoZMBX(const QString &NomeDiretorio, const QString &NomeArquivo);
    // The window of a file already read; nullptr after the 15-window warning.
    TMDIChild *AbreGrafico_from_DataSet(TArquivoDatalog arquivo, const QString &LogDiretorio, const QString &LogNome);
    // Saves the active window to Arquivo (see the file rules in the .cpp); a failure
    // shows its message, and it and a refused overwrite end with the silent abort,
    // leaving the window as it was.
    void SalvarAlteracoesGrafico(const QString &Arquivo);
    // Saves a window to a path with the overwrite question of a never-saved recording;
    // false when that overwrite was declined (nothing written, no success told).
    bool SalvarGraficoEm(TMDIChild &janela, const QString &Arquivo);

    // ---- comparison ----
    void btnMesclarLoggersClick();
    // The comparison window of two datalog files; nullptr (after its message) when it
    // cannot be built.
    TMDIChild *AbreGrafico_Mesclar(const TMesclarLogger &pMesclar);

    // ---- min/max table of the active window ----
    bool MostrarMinMax();

    // ---- IServicosDatalogger ----
    void AbreArquivo(const QString &NomeDiretorio, const QString &NomeArquivo) override;
    void LimparAmostrasLogger() override;
    bool AdicionarPaginaLogger(const uint8_t *amostras) override;
    int QuantidadeAmostrasLogger() const override;
    bool ConverterLoggerBaixado(const TCabecalhoLogger &cabecalho) override;
    // The samples of the last logger download (the grid Dados).
    const TAmostrasLogger &AmostrasLogger() const { return FAmostras; }
    void SalvarLoggerComo() override;
    void CarregarEscalasCanais() override;
    bool ExisteGrafico(int i) const override;
    QString NomeArquivoGrafico(int i) const override;
    void FecharGrafico(int i) override;
    bool LiberarGrafico(int i) override;
    void DescartarGrafico(int i) override;
    void RedimensionarTitulo(int i) override;
    // Every open chart window takes the layout (dark or light) of the settings now.
    void AplicarLayout();

private:
    TformPrincipal &FPrincipal;
    TAmostrasLogger FAmostras;
    std::unique_ptr<TComandosDatalogger> FComandos;
    std::array<QPointer<TMDIChild>, MaxGraficos> FChild;
    std::array<QMetaObject::Connection, 3> FConexoes;
    // The main window's own preferences command, run before the charts take the layout.
    std::function<void()> FPreferencias;
};

// Gives the main window the datalogger's services (they wire its chart tabs); returns
// them (owned by the window).
TServicosGraficos &InstalarDatalogger(TformPrincipal &principal);
