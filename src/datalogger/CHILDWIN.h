#pragma once
// TMDIChild: the chart window of one recording (a download, a datalog file or the
// comparison of two), placed borderless in its own closable tab of the datalogger
// tab. It holds the recording (Gravacao, the typed sample store) and shows it in the
// scope chart SLScope1 with one row per channel at the left (visibility, name and
// the value under the mouse). Builders fill it through CarregarGravacao (or
// ClearGrafico, AdicionaCanal and the chart's samples) and then call FormActive.
// Navigation: zoom by dragging or in 0.25 s steps (Up/Down), pan with Ctrl, the
// scroll bar under a zoomed chart, the start point (Grafico_Split) and the two cuts
// (GraficoIni, GraficoFim) armed by the main window's buttons and applied by a click.

#include "ClientDataSet.h"
#include "uArquivoDatalog.h"
#include "uControleLargada.h"
#include "uGravacao.h"
#include "uScope.h"
#include "uTipo.h"

#include <QMap>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QScrollArea;
class QScrollBar;
class QStackedWidget;
class QVBoxLayout;
class TformPrincipal;
class TPaginaControle;
class TPaginaDetalhes;

// The file a name typed for a recording becomes: its file-name part, with the ".zmbx"
// extension, in the logs folder (never a path of its own); empty for an empty name.
QString ArquivoNaPastaLogs(const QString &nome);

class TMDIChild : public QWidget {
    Q_OBJECT
public:
    static constexpr int MaxLinhas = 61;       // channel rows a window can hold
    static constexpr int LinhasRecriadas = 51; // rows an activation frees and rebuilds
    static constexpr int MaxCanais = 256;      // entries of the per-channel texts
    static constexpr int TagControleLargada = 30;

    explicit TMDIChild(TformPrincipal &principal, QWidget *parent = nullptr);
    ~TMDIChild() override;

    // ---- widgets (object names as the fields) ----
    QWidget *pnlLeft;
    QScrollArea *Scrool;
    QWidget *pnlGraficoHeader;
    QCheckBox *ckbVisualizarCanais;
    QLabel *lbTodos;
    QLabel *pnlPosicao;
    QWidget *pnlCenter;
    TScope *SLScope1;
    QScrollBar *Scroll;
    QWidget *pnlRight;
    QStackedWidget *pagMestre;
    QWidget *tabDetalhes;
    QWidget *tabControleLargada;

    // ---- the recording ----
    TGravacao Gravacao;
    std::unique_ptr<TClientDataSet> cds;
    std::unique_ptr<TClientDataSet> cds2;
    std::unique_ptr<TClientDataSet> cdsControle;

    bool FLoggerComparador = false;
    QString FNomeArquivo;
    QString FArquivoCompleto;
    QString NewSave_DiretorioArquivo;
    QString NewSave_NomeArquivo;
    QString NewSave_DeviceName;
    QString NewSave_DataHora;
    QString NewSave_Serial;
    int NewSave_NumeroLog = 0;
    int NewSave_NumeroCanais = 0;
    int NewSave_Frequencia = 0;
    double NewSave_StartPoint = 0;
    int NewSave_Amostras = 0;
    int NewDataLogger_ValorInjecaoMS = 0;
    bool FSondaNarrow = false;
    double FMapaMax = 0;
    double FMapaMin = 0;
    bool Alterado = false;
    bool NovoArquivo = false;
    bool GraficoAlterado = false;
    bool ControleAtivo = false;
    bool InformacoesAtivo = false;
    int FId = 0;
    int FJanela = 0;
    int iIdioma = 0;
    int ChAtual = -1;
    int AtualMarcado = -1;
    double UltimoX = 0;
    bool UltimoXValido = false;
    // Mark modes: start point, start cut, end cut (at most one cut mode).
    bool Split = false;
    bool GraficoInicial = false;
    bool GraficoFinal = false;
    double FZoomIn = 0;
    double FPSize = 0;
    TDetalhesLogger FDetalhes;
    // The launch-control curve of the recording (NewDataLogger_CT... fields).
    TControleLargadaLogger Controle;
    bool NewDataLogger_PontoTracao = false;
    // ---- launch-control curve (the "Controle" page) ----
    // The page, built the first time it is needed (PaginaDeControle); nullptr until then.
    TPaginaControle *PaginaControle = nullptr;
    TPaginaControle *PaginaDeControle();
    // Index of the rpm channel (the reference of the clicks), of the curve's channel.
    int NewDataLogger_CanalRPM = -1;
    int FPontoTracao = -1;
    // Marking mode: clicks on the chart record points; the next point's number (0 .. 7).
    bool PontoTracao = false;
    int PontoTracaoQtd = 0;
    std::array<double, 7> Pt{};
    // ---- run details (the "Detalhes" page) ----
    // The page, built the first time it is needed (PaginaDeDetalhes); nullptr until then.
    TPaginaDetalhes *PaginaDetalhes = nullptr;
    TPaginaDetalhes *PaginaDeDetalhes();
    // The user typed on the page since its details were last taken into FDetalhes.
    bool FDetalhesDigitados = false;
    // Something the file does not hold yet: closing asks whether to save it.
    bool TemAlteracoes() const { return Alterado || FDetalhesDigitados; }

    // Per channel index: number format ("*B": on/off), unit and name.
    QStringList ChFormat;
    QStringList ChUnit;
    QStringList ChNome;
    // Row widgets per channel index, and the stacking counters.
    std::array<QFrame *, MaxLinhas> fPanel{};
    std::array<QCheckBox *, MaxLinhas> fCheck{};
    std::array<QLabel *, MaxLinhas> fLabelNome{};
    std::array<QLabel *, MaxLinhas> fLabelValor{};
    int FOrdem = 0;
    int Ordenacao = 0;

    // Saves the recording under a path (the datalog writer); set by the datalogger's
    // services. Empty: nothing is saved. False when the file was not written (an
    // overwrite declined), so the caller tells no success.
    std::function<bool(TMDIChild &, const QString &arquivo)> SalvarGrafico;

    // ---- operations of the builders and the main window ----
    void ClearGrafico();
    int AdicionaCanal(int TipoCanal, const QString &NomeCanal, const QString &NomeEixo, double YMinimo,
                      double YMaximo, const QString &Formatacao, const QString &Unidade, double ZoomMin, double ZoomMax,
                      const QColor &Colorir, int TAG);
    void CriarCanais(int Canal, int TTAG, const QString &NomeCanal, const QString &Formatacao, const QString &Unidade,
                     const QColor &Cor);
    // Rebuilds the rows from the chart's channels and sets the navigation; the first
    // call after a build also narrows the visible range one zoom step.
    void FormActive();
    void CriarDataSet();
    void CriarDataSet2();
    void Sonda();
    void RedimensionarTitulo();

    // Takes the recording: clears the chart, adds every channel with its samples and
    // copies the header values. The caller then sets FMapaMax when its rule differs,
    // and calls FormActive.
    void CarregarGravacao(TGravacao gravacao);
    // What the datalog file of this window holds (the writer saves it).
    TArquivoDatalog ParaArquivo() const;
    // The path the recording is saved under: NewSave_DiretorioArquivo and NewSave_NomeArquivo.
    QString ArquivoDaGravacao() const;
    // The chart's channels take the recording's samples again (after a start point or a cut).
    void SincronizarAmostras();
    // The samples' extent became the chart's unzoomed range.
    void AjustarFaixaOriginal();

    // ---- navigation, start point and cutting ----
    void Grafico_Split();
    void GraficoIni();
    void GraficoFim();
    void Grafico_Cut();
    // The main window's zoom buttons.
    void ZoomMais();
    void ZoomMenos();
    void ZoomOriginal();
    void OnScroll(int p);

    // ---- launch-control page (uControleJanela.cpp) ----
    void AtivarPaginaControle(bool pAtivar);
    void NovaMarcacaoControleDeLargada();
    void VisualizarControleDeLargada();
    void CarregarMarcacaoControleTracao();
    void LimparMarcacaoControleTracao();
    void CarregarControleTracaoMapaAtual();
    // Before the map is read or written here: the typed numbers of its pages taken (a refused
    // text asked about); false when the act stops.
    bool TomarDigitadosDoMapa();
    void btnControleSalvarNoMapaAtualClick();
    void CarregarDadosControleDeLargada();
    void ImgSalvarControleClick();
    void ImgCancelarControleClick();
    // A press on the chart while marking records the next point.
    void SLScope1MouseDown(QPoint pos);
    // What the tuner is typing on the page is taken, as leaving its field takes it; a refusal
    // raises, the field keeping its text and the focus.
    void TomarPaginaControle();
    // The page's seven points and back.
    TPontosControle PontosDaPagina() const;
    void PontosNaPagina(const TPontosControle &p);

    // ---- run details page (uDetalhesJanela.cpp) ----
    enum TTipoTempo { cl60, cl100, cl201, cl300, cl402 };
    void AtivarPaginaDetalhes(bool pAtivar);
    void AtualizarDetalhesGrafico();
    void SalvarDetalhesGrafico();
    void CarregarDadosMarcacao();
    void GerarMarcacaoTempo(TTipoTempo Tipo, double Tempo, double Km);
    // The marks on the chart made again in the language and layout chosen now.
    void RefazerMarcacoes();
    void LimparMarcacao();
    void btnDetalhesSalvarClick();
    void btnDetalhesCancelarClick();

    // ---- events ----
    // The language chosen now: the channel names the channel table translates, and
    // the window's questions and notices from then on.
    void Idioma();
    void FormShow();
    void FormActivate();
    // Before the window closes: a changed recording is saved, let go or kept as the user
    // answers; false when the window must stay (Cancel, Escape, or a save that did not
    // happen).
    bool FormCloseQuery();
    // Empties the chart of a window that is closing.
    void FormClose();
    void FormKeyDown(QKeyEvent *e);
    void FormKeyUp(QKeyEvent *e);
    void SLScope1Resize();
    void SLScope1ZoomChanged();
    void SLScope1KeyUp(int key);
    void SLScope1Click();
    void SLScope1MouseMove(double x, double yPrincipal);
    void SLScope1OverChannel(int canal);
    void SLScope1ChannelsClick(int canal);
    QString SLScope1CustomMouseHitLabel();
    void ckbVisualizarCanaisClick();
    void CanalVisivelClick(QCheckBox *caixa);
    // "Todos?" checked exactly when every channel's box is.
    void marcarTodos();
    void MarcarCanal(int tag);

    // Value text of a channel for the read-out ("ON"/"OFF", "Deslig.", or formatted).
    QString TextoValor(int canal, double valor, bool rotuloMouse) const;
    bool Escuro() const { return FEscuro; }
    // The layout (dark or light) of the settings, taken now by everything the window shows:
    // backgrounds, texts, and every channel's line, read-out and axis, readable on it.
    void AplicarLayout();
    TformPrincipal &Principal() const { return FPrincipal; }

protected:
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    void criarLayout();
    void ligarPaginaControle();
    void ligarPaginaDetalhes();
    int canalRotacao();
    int canalControle();
    void desenharControle(const QVector<double> &x, const QVector<double> &y);
    void liberarLinha(int i);
    void navegar(TNavegacao modo, Qt::CursorShape cursor);
    void limparSelecao();
    void selecionar(int canal);
    void aplicarCoresEixo(int canal, const QColor &cor);
    // The layout's colours on the window's panels, rows and chart.
    void pintarLayout();
    // Texts of the layout (names, position, axes not selected).
    QColor corTextoLayout() const;
    // A channel's colour as its line and its texts (read-out, selected name and axis)
    // show it: readable as a text on the charts' background of the layout.
    QColor corCanal(const QColor &cor) const;
    void eixoDeCanalVisivel();
    // The read-out of the channels at time x (their values, the position, the line on
    // the sample found).
    void lerEm(double x);
    // The read-out and the line on the sample nearest x, after the samples under them moved
    // or went: both name one sample.
    void lerNaAmostra(double x);
    // The scroll bar follows the visible range.
    void acompanharScroll();
    void depoisDoPonto();
    bool carregando() const;
    void protegido(const std::function<void()> &acao);

    TformPrincipal &FPrincipal;
    QWidget *FLinhas = nullptr; // the rows' container in Scrool
    QVBoxLayout *FLayoutLinhas = nullptr;
    bool FMostrado = false;
    bool FEstreitado = false;
    bool FEscuro = true;
    bool FAjustandoScroll = false;
    double FUltimoMouseY = 0;
    // The colour each channel was added with, by tag.
    QMap<int, QColor> FCoresCanais;
};
