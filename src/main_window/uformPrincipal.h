#pragma once
// The main window: five tabs (ECU, datalogger, firmware update, manuals, settings),
// the left menu, the central page list of docked editors, the real-time panel, the
// status bar, the USB link with its reply dispatcher, and the map block buffers.
// One instance, formPrincipal, lives from the program's start to its end.
//
// Files: uformPrincipal.cpp (creation, show, keys, wheel, close, errors),
// uformPrincipalLayout.cpp (the widgets), uformPrincipalTextos.cpp (captions, boxes,
// status bar, manuals), uLogs.cpp (trace file and debug list).

#include "IServicosJanela.h"
#include "uEuFTDI.h"
#include "uLinkECU.h"
#include "uLogs.h"
#include "uParametrosGeradorMapa.h"
#include "uServicosDatalogger.h"
#include "uZembrax.h"

#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QScrollArea;
class QStackedWidget;
class QStatusBar;
class QTabWidget;
class QTableWidget;
class QTimer;
class TPainelStatus;
class QToolButton;
class QTreeWidget;
class QVBoxLayout;
class TAlertaDesktop;
class TEuProgressDlg;
class TMapaECU;
class TArquivosMapaJanela;
class TFirmwareJanela;
class TTempoRealJanela;
class TLoggerJanela;

// What modules built later plug into the window. An empty hook does nothing.
struct TGanchosPrincipal {
    // Reads a map file; true when it became the current map.
    std::function<bool(const QString &arquivo)> AbrirMapa;
    // Registers the program's file types with the desktop (errors are ignored).
    std::function<void()> RegistrarExtensao;
    // Creates the bank-A fuel map editor in slot 1 when the slot is empty, and docks it.
    std::function<void()> AbrirMapaInjecao;
    // Offers the edits of the open editors to the current map; false when the user
    // cancelled a question (Escape).
    std::function<bool()> SalvarJanelas;
    // Takes the numbers typed on the open pages into the map before an act reads it, and
    // asks about a text a field refuses as a save does; false: the act stops.
    std::function<bool()> TomarDigitados;
    // The map was written from outside the pages: the pages without edits of their own show it again.
    std::function<void()> RecarregarPaginas;
    // Closes every docked editor page; false when the user kept a changed one.
    std::function<bool()> LimparJanelas;
    // Closes every docked editor page without saving its edits.
    std::function<void()> DescartarJanelas;
    // The current map is about to be replaced or dropped: the pages showing it go first.
    std::function<void()> SoltarPaginasDoMapa;
    // Before the current map goes: its unsaved edits are saved, let go or kept as the
    // user answers; false when the map must stay.
    std::function<bool()> LiberarMapa;
    // Docks an undocked editor form back on its page.
    std::function<void(QWidget *pagina, QWidget *form)> AcoplarFormulario;
    std::function<void()> MostrarSobre;         // the about box
    std::function<void()> MostrarEscalaPressao; // the pressure-scale calculator (F2)
    std::function<void()> VerificarAtualizacao; // the update check, once after the start
    std::function<void()> MostrarPreferencias;  // the preferences window
    // The start choice (new, open or download), offered by the left menu while no map is open.
    std::function<void()> EscolherNovoMapa;
};

class TformPrincipal : public QMainWindow, public IServicosJanela {
    Q_OBJECT
public:
    static constexpr int LarguraMenu = 300;

    // driver: the FTDI driver of the link; nullptr uses the adapter through libftdi1.
    explicit TformPrincipal(IFtdiDriver *driver = nullptr, QWidget *parent = nullptr);
    ~TformPrincipal() override;

    TGanchosPrincipal Ganchos;
    // The command line after the program's name; the first entry is the document to open.
    QStringList Parametros;
    // The datalogger's services (the null ones until the datalogger library gives its own).
    void SetServicosDatalogger(std::unique_ptr<IServicosDatalogger> servicos);
    IServicosDatalogger &Datalogger() const { return *m_datalogger; }

    // ---- link --------------------------------------------------------------------
    TEuFTDI *EuFTDI;
    std::unique_ptr<TLinkECU> LinkECU;
    // The map roads (download, upload, active-map change, undo) and their buttons.
    std::unique_ptr<TMapaECU> MapaECU;
    // Map files and the map buttons (new, open, save, save as, close, rename).
    std::unique_ptr<TArquivosMapaJanela> ArquivosMapa;
    // The firmware update through the bootloader and its tab.
    std::unique_ptr<TFirmwareJanela> Firmware;
    // Real-time mode, its panel's instruments and its button.
    std::unique_ptr<TTempoRealJanela> TempoReal;
    // The ECU's logger: download, format and touch calibration, and their buttons.
    std::unique_ptr<TLoggerJanela> LoggerECU;
    TComando Comando() const { return LinkECU->Comando(); }
    void SetComando(TComando c) { LinkECU->SetComando(c); }

    // ---- state read and written by the protocol roads, map files and datalogger --------
    QString FNomeLogger;
    bool FConectandoIniciar = false;
    int FCloseTab = 1;
    std::unique_ptr<TEuProgressDlg> ProgressDownload;
    int iIdioma = 0;
    TBlocosMapa Blocos;
    QByteArray &xMap_00 = Blocos.xMap_00;
    QByteArray &xMap_01 = Blocos.xMap_01;
    QByteArray &xMap_04 = Blocos.xMap_04;
    int LoggerDownload = 0;
    int xValorInjecaoMS = 0;
    bool LoadingData = false;
    bool FMapaAlteradoSucesso = false;
    int QtdJanela = 0;
    bool FExpandido = false;
    // The base-map generator's inputs of its last generation.
    TGeradorMapa FGeradorMapa;

    // ---- widgets (object names as the fields) ------------------------------------------
    QStatusBar *Status;
    QTabWidget *pgPrincipal;
    QWidget *tbECU, *tbDatalogger, *tbAtualizacao, *tbManuais, *tabConfig;
    // ECU tab
    QWidget *ScroolMapas;
    QToolButton *btnNovo, *btnAbrir, *btnSalvar, *btnSalvarComo, *btnFecharMapa, *btnECU_Baixar, *btnECU_Enviar,
        *btnTrocarMapa, *btnDesfazerAlteracoes, *btnGerarDiagramaECU, *btnModoTempoReal, *btnMostrar, *btnEsconder;
    // A button of vizinho's row, made as the row's own are, right after vizinho.
    static QToolButton *BotaoDepoisDe(QToolButton *vizinho, const char *nome);
    QScrollArea *pnlLeft;
    // The left menu's column of headings and entries, top-aligned.
    QVBoxLayout *LayoutMenu;
    QWidget *pnlCentral;
    QTreeWidget *TreeMenu;
    QStackedWidget *JvMestre;
    QWidget *jvPagePrincipal;
    QLabel *imgLogo;
    QFrame *pnlTempoReal;
    QPlainTextEdit *mmReal;
    // datalogger tab
    QWidget *ScroolTop;
    QToolButton *btnAbrirLogger, *btnSalvarLogger, *btnSalvarLoggerComo, *btnBaixarLogger, *btnLoggerTouch,
        *btnFormatarLogger, *btnInformacoesLogger, *btnFecharLoggAtual, *btnMesclarLoggers, *btnLoggerMinMax,
        *btnLoggerControleLargada, *btnLargada, *btnCortarPFrente, *btnCortarPTraz, *btnZoomOriginal, *btnZoomMenos,
        *btnZoomMais;
    QTabWidget *pgMestreLogger;
    QPlainTextEdit *Memo1;
    QLabel *Image5;
    // firmware tab
    QWidget *navBootloader;
    QToolButton *btnBootloaderAtualizar;
    QFrame *pnlBootLoader;
    QPlainTextEdit *mmDecimal;
    QProgressBar *Progress;
    QLabel *lbBootloaderAviso; // what the update needs and does
    // manuals tab
    QLabel *imgEFi_J9, *imgEFi_X9, *imgWband, *imgNB, *Image8;
    QLabel *lbSemManuais; // shown while no manual is installed
    QStackedWidget *PagManuais;
    // settings tab
    QToolButton *btnConfigurarCoresLogger, *btnGerarDiagrama, *btnInformacoes;
    QLabel *Image3;
    // desktop notice
    TAlertaDesktop *Alerta;
    // timers (all stopped until code starts them)
    QTimer *TimerStatusBar, *TimerStatus, *TimerAbout, *TimerAtualizacao, *TimerTempoReal, *TimeOut;

    // ---- lifecycle (uformPrincipal.cpp) ---------------------------------------------------
    // Runs once, when the window is first shown.
    void FormShow();
    void FormKeyDown(int key);
    void FormMouseWheelDown();
    void FormMouseWheelUp();
    // An error that escaped an event handler: debug list, trace file, warning box.
    void AppException(const QString &erro);
    // The hint of the control under the mouse, shown in panel 2 in Portuguese only.
    void AppHint(const QString &dica);
    void TimerAboutTimer();
    void TimerAtualizacaoTimer();
    void MostrarSobre();
    // Runs an event handler's body: the silent abort ends it quietly, any other error
    // goes to AppException.
    void Protegido(const std::function<void()> &acao);

    // ---- logs ----------------------------------------------------------------------------
    void GravarLog(const QString &sMsg) override;
    void RegistrarLog(const QString &msg);
    // Index 0..14 of the chart window of the active datalogger tab; 0 when none matches.
    int intJanelaAtiva() const;

    // ---- services of the editors ----------------------------------------------------------
    bool ExisteAlteracao() override { return false; }
    void MostrarEsconder() override;
    void MostrarMenu();
    void AcoplarFormulario(QWidget *pagina, QWidget *form) override;
    void TextoPainel(int painel, const QString &texto) override;
    QString Painel(int painel) const override;

    // ---- texts, boxes, status bar, manuals (uformPrincipalTextos.cpp) ------------------------
    void CarregarTraducao();
    // Tips from the "dica" property of the window's controls, in the window's language.
    void AplicarDicas();
    // The window's warning box, titled "Atenção", with "Ok" alone: a notice or a refusal
    // chooses nothing, so nothing offers to cancel it.
    void MostrarMensagem(const QString &texto);
    void MostrarRecusa(const QString &texto);
    // The same box for an act that ended well, titled as a success.
    void MostrarSucesso(const QString &texto);
    bool Perguntar(const QString &texto);
    // The same Yes/No question, where Escape and the box's close mean Cancel: mrYes,
    // mrNo or mrCancel.
    int PerguntarCancelavel(const QString &texto);
    void StatusBar(const QString &pMsg) override;
    // The same message under a warning heading: what ended short of a success.
    void StatusBarAviso(const QString &pMsg);
    void StatusTxt(const QString &sTexto) override;
    void TimerStatusBarTimer();
    void TimerStatusTimer();
    // The map's actions (diagram, save, save as, mail, close, rename, undo) are live
    // exactly while a map is open; set each time a map arrives or goes.
    void HabilitarAcoesMapa();
    // The ten chart tools of the datalogger tab.
    void Botoes(bool Habilitar);
    void tbManuaisShow();
    // The firmware tab's notice for a connected or an absent ECU, in the window's language.
    void AtualizarAvisoFirmware(bool conectada);
    // 0 J9, 1 X9, 2 wide band, 3 narrow band.
    void imgManualClick(int manual);
    void imgLogoClick();
    void pgMestreLoggerChange();
    void btnConfigurarCoresLoggerClick();
    void btnInformacoesClick() { MostrarSobre(); }
    // Colours of the left menu and the panels from the palette.
    void AplicarCoresPaineis();
    // Menu entries back to the text colour, light headings, then every docked page closed.
    void AplicarCoresMenu();

    // Text of status panel 0 while no ECU is connected, in the window's language.
    QString TextoConectada() const;
    QString TextoDesconectada() const;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool event(QEvent *e) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    friend class TFiltroJanela;
    void criarLayout();
    void criarTimers();
    void ligarLink();
    void MostrarNaBarra(const QString &pMsg, const QString &cabecalho);
    void FormCreate();
    void formShow();
    void abrirDocumentoLinhaDeComando();
    void abrirMapaDaLinhaDeComando(const QString &parametro);
    // The recordings the command line gave, once the window has been drawn; then the
    // start timers.
    void abrirGravacoesDaLinhaDeComando();
    void abrirGravacaoDaLinhaDeComando(const QString &parametro);
    void iniciarTemporizadores();
    // False when the window must stay open.
    bool FormCloseQuery();
    void FormClose();
    void habilitarComandos(bool habilitar);
    // The Yes/No box; with escCancela, Escape and the close give mrCancel, not mrNo.
    int perguntar(const QString &texto, bool escCancela);
    void mostrarAviso(const QString &texto, bool sucesso);
    bool filtrarAplicacao(QObject *obj, QEvent *e);
    bool eventoRepetido(QObject *obj, QEvent *e);

    std::unique_ptr<IServicosDatalogger> m_datalogger;
    std::unique_ptr<QObject> m_filtro;
    TPainelStatus *m_paineis[4] = {};
    bool m_mostrado = false;
    bool m_mostrandoErro = false;
    QStringList m_gravacoesDaLinhaDeComando;
    // The key or wheel event last handled and the widget it was seen on, so that its
    // propagation to the parents is not handled again.
    struct {
        QEvent::Type tipo = QEvent::None;
        const void *evento = nullptr;
        quint64 assinatura = 0;
        QPointer<QObject> alvo;
    } m_ultimoEvento;
};

// The one main window, or nullptr before it is created and after it is destroyed.
extern TformPrincipal *formPrincipal;

// Extension of a path as the program reads it: from the file name's last full stop, with it.
QString ExtensaoArquivo(const QString &caminho);
