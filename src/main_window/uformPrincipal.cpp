// The main window's life: creation, first show, keys, mouse wheel, closing, and
// the errors that escape an event handler.

#include "uformPrincipal.h"
#include "uPainelStatus.h"

#include "AppEnv.h"
#include "EuProgressDlg.h"
#include "IniFile.h"
#include "Seams.h"
#include "ZxApplication.h"
#include "uArquivosMapaJanela.h"
#include "uEuFTDI.h"
#include "uConfigLocal.h"
#include "uConfigLogger.h"
#include "uConstantes.h"
#include "uTextosMapa.h"
#include "uFirmwareJanela.h"
#include "uLanguage.h"
#include "uLoggerJanela.h"
#include "uMapaECU.h"
#include "uMenuLateral.h"
#include "uRedeJanela.h"
#include "uTempoRealJanela.h"
#include "uTraducaoPrincipal.h"
#include "uTextosComuns.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>
#include <utility>

TformPrincipal *formPrincipal = nullptr;

namespace {


bool ancestral(const QObject *talvezPai, const QObject *filho)
{
    for (const QObject *o = filho ? filho->parent() : nullptr; o; o = o->parent())
        if (o == talvezPai) return true;
    return false;
}

// Runs acao once the window has been drawn: the handling of its first expose paints
// it, and acao is queued behind that.
class TAposDesenhar : public QObject {
public:
    TAposDesenhar(QWidget *janela, std::function<void()> acao) : QObject(janela), FAcao(std::move(acao))
    {
        janela->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (e->type() == QEvent::Expose && static_cast<QWindow *>(obj)->isExposed()) {
            obj->removeEventFilter(this);
            QTimer::singleShot(0, parent(), std::move(FAcao));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> FAcao;
};

} // namespace

// Sees every key and wheel event of the application before its widget does, as the
// window's key preview did.
class TFiltroJanela : public QObject {
public:
    explicit TFiltroJanela(TformPrincipal *janela) : m_janela(janela) {}
    bool eventFilter(QObject *obj, QEvent *e) override { return m_janela->filtrarAplicacao(obj, e); }

private:
    TformPrincipal *m_janela;
};

TformPrincipal::TformPrincipal(IFtdiDriver *driver, QWidget *parent)
    : QMainWindow(parent), m_datalogger(std::make_unique<TServicosDataloggerNulos>())
{
    formPrincipal = this;
    criarLayout();
    // The panels' colours before the menu fills them and before the first show: a sheet
    // set on a panel later polishes everything under it again.
    AplicarCoresPaineis();
    EuFTDI = new TEuFTDI(driver, this);
    EuFTDI->setObjectName(QStringLiteral("EuFTDI"));
    LinkECU = std::make_unique<TLinkECU>(*EuFTDI);
    ligarLink();
    MapaECU = std::make_unique<TMapaECU>(*this);
    TempoReal = std::make_unique<TTempoRealJanela>(*this);
    DefinirBlocosMapa(&Blocos);
    InstalarMenuLateral(*this);
    ArquivosMapa = std::make_unique<TArquivosMapaJanela>(*this);
    new TRedeJanela(*this); // the update check, the e-mail button and the preferences; a child of the window
    Firmware = std::make_unique<TFirmwareJanela>(*this);
    LoggerECU = std::make_unique<TLoggerJanela>(*this);
    DefinirAvisoMapaAtual([this] { HabilitarAcoesMapa(); });
    DefinirAvisoAntesDaTroca([this](TZembrax &) {
        if (Ganchos.SoltarPaginasDoMapa) Ganchos.SoltarPaginasDoMapa();
    });
    HabilitarAcoesMapa();

    connect(btnMostrar, &QToolButton::clicked, this, [this] { Protegido([this] { MostrarEsconder(); }); });
    connect(btnEsconder, &QToolButton::clicked, this, [this] { Protegido([this] { MostrarEsconder(); }); });
    connect(btnInformacoes, &QToolButton::clicked, this, [this] { Protegido([this] { btnInformacoesClick(); }); });
    connect(btnConfigurarCoresLogger, &QToolButton::clicked, this,
            [this] { Protegido([this] { btnConfigurarCoresLoggerClick(); }); });
    connect(pgMestreLogger, &QTabWidget::currentChanged, this, [this] { Protegido([this] { pgMestreLoggerChange(); }); });
    connect(pgPrincipal, &QTabWidget::currentChanged, this, [this](int i) {
        if (pgPrincipal->widget(i) == tbManuais) Protegido([this] { tbManuaisShow(); });
    });

    SetAvisoFalhaLog([this](const QString &m) { StatusTxt(m); });
    ZxApplication::SetExceptionReporter([this](const QString &m) { AppException(m); });
    SetIniErrorReporter([](const QString &m) {
        // Reading the debug setting may fail too: that failure is not reported again.
        static bool relatando = false;
        if (relatando) return;
        relatando = true;
        GravarTrace(m);
        ::GravarLog(m);
        relatando = false;
    });
    RegistrarServicosJanela(this);
    m_filtro = std::make_unique<TFiltroJanela>(this);
    qApp->installEventFilter(m_filtro.get());

    Protegido([this] { FormCreate(); });
}

TformPrincipal::~TformPrincipal()
{
    qApp->removeEventFilter(m_filtro.get());
    if (formPrincipal == this) {
        DefinirAvisoMapaAtual({});
        DefinirAvisoAntesDaTroca({});
    }
    if (ServicosJanela() == this) RegistrarServicosJanela(nullptr);
    SetIniErrorReporter({});
    ZxApplication::SetExceptionReporter({});
    SetAvisoFalhaLog({});
    if (BlocosMapa() == &Blocos) DefinirBlocosMapa(nullptr);
    // The roads' reply handlers and the link's events point into LinkECU: both go before it.
    MapaECU.reset();
    Firmware.reset();
    TempoReal.reset();
    LoggerECU.reset();
    LinkECU.reset();
    FecharTrace();
    if (formPrincipal == this) formPrincipal = nullptr;
}

void TformPrincipal::SetServicosDatalogger(std::unique_ptr<IServicosDatalogger> servicos)
{
    m_datalogger = servicos ? std::move(servicos) : std::make_unique<TServicosDataloggerNulos>();
}

void TformPrincipal::ligarLink()
{
    LinkECU->OnTrace = [](const QString &t) { GravarTrace(t); };
    LinkECU->OnStatusECU = [this](const QString &t) { TextoPainel(3, t); };
    LinkECU->OnHabilitarComandos = [this](bool h) { habilitarComandos(h); };
    LinkECU->OnMensagem = [this](const QString &t) { MostrarRecusa(t); };
    LinkECU->OnCancelado = [this] { return ProgressDownload && ProgressDownload->Canceled(); };
}

void TformPrincipal::habilitarComandos(bool habilitar)
{
    for (QToolButton *b : {btnBaixarLogger, btnLoggerTouch, btnFormatarLogger, btnECU_Baixar, btnECU_Enviar,
                           btnBootloaderAtualizar, btnTrocarMapa, btnModoTempoReal})
        b->setEnabled(habilitar);
    // Panel 0 follows the link, so it never reads "disconnected" while an ECU is there.
    TextoPainel(0, habilitar ? TextoConectada() : TextoDesconectada());
    AtualizarAvisoFirmware(habilitar);
}

QString TformPrincipal::TextoConectada() const
{
    static const TTexto texto = {"CONECTADO", "CONNECTED", "CONNECTÉ", "CONECTADO"};
    return Traduzir(texto, iIdioma);
}

QString TformPrincipal::TextoDesconectada() const
{
    static const TTexto texto = {"ECU DESCONECTADA", "ECU DISCONNECTED", "ECU DÉCONNECTÉE", "ECU DESCONECTADA"};
    return Traduzir(texto, iIdioma);
}

// ---- creation -------------------------------------------------------------------------------

void TformPrincipal::FormCreate()
{
    // A trace file that cannot be opened is reported and creation goes on.
    AbrirTrace();
    pnlTempoReal->setMaximumHeight(1);
    btnModoTempoReal->setEnabled(false);
    CarregarTraducao();
    LinkECU->dsPICBootloader = TBootloader{};
    QFile::remove(TEuFTDI::ArquivoDebug());
}

// ---- first show ------------------------------------------------------------------------------

void TformPrincipal::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    if (m_mostrado) return;
    m_mostrado = true;
    FormShow();
}

void TformPrincipal::FormShow() { Protegido([this] { formShow(); }); }

void TformPrincipal::formShow()
{
    AplicarFormatoBrasileiro();
    // What was written before in the start format, written again in the program's.
    if (TempoReal) TempoReal->Modo().CarregarTraducao();
    LinkECU->QtdConexao = 0;
    if (ConfigLogger().ModoDebug()) {
        AbrirLogger();
        EuFTDI->Log = true;
    }
    AplicarCoresPaineis();
    GravarLog(QStringLiteral("Iniciando aplicação"));
    LoggerDownload = 0;
    // The work area's size; a maximised window keeps its state.
    if (const QScreen *tela = screen(); tela && !(windowState() & Qt::WindowMaximized))
        resize(tela->availableGeometry().size());
    TextoPainel(0, TextoDesconectada());
    MostrarMenu();
    FCloseTab = 1;

    // The data folders the dialogs start in: a missing one would make them propose the
    // folder's own name.
    for (const QString &pasta : {MapearPastaWindows(sPastaMapas), MapearPastaWindows(sPastaLogs),
                                 MapearPastaWindows(sPastaControle), ConfigLocal().PastaMapas(),
                                 ConfigLocal().PastaLoggers()})
        if (!QDir(pasta).exists() && !QDir().mkpath(pasta))
            GravarTrace(QStringLiteral("Não foi possível criar a pasta ") + pasta);

    setWindowTitle(QStringLiteral("Zembrax manager V") + VersionToStr(GetAppVersion()));
    if (Ganchos.RegistrarExtensao) {
        // As on every start: a registration that fails changes nothing else.
        try {
            Ganchos.RegistrarExtensao();
        } catch (...) {
        }
    }

    if (EuFTDI->NumDevices() > 0) {
        FConectandoIniciar = true;
        EuFTDI->Conectar();
    } else {
        EuFTDI->Timer()->setInterval(500);
    }
    EuFTDI->Timer()->start();
    FConectandoIniciar = false;

    pgPrincipal->setCurrentWidget(tbECU);
    btnModoTempoReal->setVisible(true);

    abrirDocumentoLinhaDeComando();
    if (m_gravacoesDaLinhaDeComando.isEmpty()) {
        iniciarTemporizadores();
    } else if (windowHandle()) {
        // A recording opens with its progress box and its chart windows: over the window
        // drawn, not before it shows.
        new TAposDesenhar(this, [this] { Protegido([this] { abrirGravacoesDaLinhaDeComando(); }); });
    } else {
        abrirGravacoesDaLinhaDeComando();
    }
}

void TformPrincipal::iniciarTemporizadores()
{
    TimerAbout->start();
    TimerAtualizacao->start();
}

QString ExtensaoArquivo(const QString &caminho)
{
    QString nome = caminho;
    nome.replace(u'\\', u'/');
    nome = nome.mid(nome.lastIndexOf(u'/') + 1);
    const qsizetype ponto = nome.lastIndexOf(u'.');
    return ponto < 0 ? QString() : nome.mid(ponto);
}

void TformPrincipal::abrirDocumentoLinhaDeComando()
{
    // Every document given, each kind in its order: the maps now, the recordings once the
    // window is drawn.
    m_gravacoesDaLinhaDeComando.clear();
    for (const QString &parametro : std::as_const(Parametros)) {
        const QString extensao = ExtensaoArquivo(parametro);
        if (extensao.isEmpty()) continue;
        GravarLog(parametro);
        if (extensao == QLatin1String(".mzmbx")) abrirMapaDaLinhaDeComando(parametro);
        else m_gravacoesDaLinhaDeComando << parametro;
    }
}

void TformPrincipal::abrirGravacoesDaLinhaDeComando()
{
    const QStringList gravacoes = std::exchange(m_gravacoesDaLinhaDeComando, {});
    for (const QString &parametro : gravacoes) {
        // With every chart window taken the open says so; the ones after would say it again.
        bool cheio = true;
        for (int i = 0; i < IServicosDatalogger::MaxGraficos && cheio; ++i) cheio = m_datalogger->ExisteGrafico(i);
        try {
            abrirGravacaoDaLinhaDeComando(parametro);
        } catch (const EAbort &) {
            // Already open, refused in words, or past the limit: the next one still opens.
        }
        if (cheio) break;
    }
    iniciarTemporizadores();
}

void TformPrincipal::abrirMapaDaLinhaDeComando(const QString &parametro)
{
    pgPrincipal->setCurrentWidget(tbECU);
    if (Ganchos.AbrirMapa && Ganchos.AbrirMapa(parametro) && MapaAtual()) {
        // Not after the warning that the file's stored check does not match.
        if (!ArquivosMapa || !ArquivosMapa->Arquivos().AbertoComAviso())
            StatusBar(Traduzir(txtMapaAberto, iIdioma) + u'\r' + parametro);
        if (Ganchos.AbrirMapaInjecao) Ganchos.AbrirMapaInjecao();
    }
}

void TformPrincipal::abrirGravacaoDaLinhaDeComando(const QString &parametro)
{
    pgPrincipal->setCurrentWidget(tbDatalogger);
    xValorInjecaoMS = 0;
    ProgressDownload = std::make_unique<TEuProgressDlg>();
    struct Liberar {
        std::unique_ptr<TEuProgressDlg> &p;
        ~Liberar() { p.reset(); }
    } liberar{ProgressDownload};
    ProgressDownload->SetTitle(Traduzir(txtAguarde, iIdioma));
    ProgressDownload->SetCaption(Traduzir(txtCarregandoLoggerDoPC, iIdioma));
    ProgressDownload->SetMax(10);
    ProgressDownload->SetMin(0);
    ProgressDownload->SetShowElapsedTime(true);
    ProgressDownload->SetShowPercent(true);
    ProgressDownload->Show();
    QString caminho = parametro;
    caminho.replace(u'\\', u'/');
    const qsizetype barra = caminho.lastIndexOf(u'/');
    const QString pasta = barra < 0 ? QString() : caminho.left(barra);
    m_datalogger->AbreArquivo(pasta, caminho.mid(barra + 1));
    ProgressDownload->Close();
}

// ---- timers ------------------------------------------------------------------------------------

void TformPrincipal::TimerAboutTimer()
{
    // One box at a time: while the tuner has another open (a question, a progress box),
    // the about box waits for the timer's next tick.
    if (CaixaModalAberta() || QApplication::activeModalWidget()) return;
    TimerAbout->stop();
    MostrarSobre();
}

void TformPrincipal::TimerAtualizacaoTimer()
{
    TimerAtualizacao->stop();
    if (Ganchos.VerificarAtualizacao) Ganchos.VerificarAtualizacao();
}

void TformPrincipal::MostrarSobre()
{
    if (Ganchos.MostrarSobre) Ganchos.MostrarSobre();
}

// ---- keys and wheel ------------------------------------------------------------------------------

void TformPrincipal::FormKeyDown(int key)
{
    switch (key) {
    case Qt::Key_F2:
        if (Ganchos.MostrarEscalaPressao) Ganchos.MostrarEscalaPressao();
        break;
    case Qt::Key_F5:
        GravarLog(QStringLiteral("F5 Pressionado..."));
        break;
    case Qt::Key_F7: {
        const bool ligado = !ConfigLogger().ModoDebug();
        ConfigLogger().SetModoDebug(ligado);
        static const TTexto habilitado = {"Modo DEBUG habilitado!", "DEBUG mode enabled!", "Mode DEBUG activé\u00A0!",
                                          "¡Modo DEBUG habilitado!"};
        static const TTexto desabilitado = {"Modo DEBUG desabilitado!", "DEBUG mode disabled!", "Mode DEBUG désactivé\u00A0!",
                                            "¡Modo DEBUG deshabilitado!"};
        MostrarMensagem(Traduzir(ligado ? habilitado : desabilitado, iIdioma));
        break;
    }
    default:
        break;
    }
}

void TformPrincipal::FormMouseWheelDown()
{
    QScrollBar *sb = pnlLeft->verticalScrollBar();
    const int incremento = sb->singleStep();
    const int faixa = sb->maximum() + sb->pageStep();
    sb->setValue(sb->value() <= faixa - incremento ? sb->value() + incremento : faixa - incremento);
}

void TformPrincipal::FormMouseWheelUp()
{
    QScrollBar *sb = pnlLeft->verticalScrollBar();
    const int incremento = sb->singleStep();
    sb->setValue(incremento > sb->value() ? 0 : sb->value() - incremento);
}

bool TformPrincipal::eventoRepetido(QObject *obj, QEvent *e)
{
    // An event that a widget ignored goes on to its parents; it was handled where it
    // was first seen.
    quint64 assinatura = 0;
    const void *evento = e;
    if (e->type() == QEvent::Wheel) {
        // Each parent receives a copy of a wheel event: tell it by its values.
        const auto *w = static_cast<QWheelEvent *>(e);
        assinatura = (quint64(w->timestamp()) << 32) ^ quint64(uint32_t(w->angleDelta().y())) ^
                     (quint64(qRound(w->globalPosition().x())) << 16) ^ quint64(qRound(w->globalPosition().y()));
        evento = nullptr;
    } else {
        assinatura = quint64(static_cast<QKeyEvent *>(e)->key());
    }
    auto &u = m_ultimoEvento;
    const bool repetido = u.tipo == e->type() && u.evento == evento && u.assinatura == assinatura && u.alvo &&
                          ancestral(obj, u.alvo);
    u.tipo = e->type();
    u.evento = evento;
    u.assinatura = assinatura;
    u.alvo = obj;
    return repetido;
}

bool TformPrincipal::filtrarAplicacao(QObject *obj, QEvent *e)
{
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::Wheel) return false;
    if (!obj->isWidgetType() || static_cast<QWidget *>(obj)->window() != this) return false;
    if (eventoRepetido(obj, e)) return false;
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        Protegido([&] { FormKeyDown(key); });
        return false;
    }
    const auto *w = static_cast<QWheelEvent *>(e);
    if (w->angleDelta().y() == 0) return false;
    Protegido([&] {
        if (w->angleDelta().y() < 0) FormMouseWheelDown();
        else FormMouseWheelUp();
    });
    // Over the menu itself its own scrolling would add to this one.
    if (obj == pnlLeft || ancestral(pnlLeft, obj)) {
        e->accept();
        return true;
    }
    return false;
}

bool TformPrincipal::eventFilter(QObject *obj, QEvent *e)
{
    if (e->type() != QEvent::MouseButtonRelease) return QMainWindow::eventFilter(obj, e);
    const auto *m = static_cast<QMouseEvent *>(e);
    const auto *w = static_cast<QWidget *>(obj);
    if (m->button() != Qt::LeftButton || !w->rect().contains(m->position().toPoint())) return false;
    if (obj == imgEFi_J9) Protegido([this] { imgManualClick(0); });
    else if (obj == imgEFi_X9) Protegido([this] { imgManualClick(1); });
    else if (obj == imgWband) Protegido([this] { imgManualClick(2); });
    else if (obj == imgNB) Protegido([this] { imgManualClick(3); });
    else if (obj == imgLogo || obj == Image5 || obj == Image8 || obj == Image3) Protegido([this] { imgLogoClick(); });
    else return false;
    return true;
}

bool TformPrincipal::event(QEvent *e)
{
    if (e->type() == QEvent::StatusTip) {
        // Hints go to panel 2, not over the panels.
        const QString dica = static_cast<QStatusTipEvent *>(e)->tip();
        Protegido([&] { AppHint(dica); });
        return true;
    }
    return QMainWindow::event(e);
}

// ---- left menu --------------------------------------------------------------------------------------

void TformPrincipal::MostrarMenu()
{
    pnlLeft->setFixedWidth(LarguraMenu);
    btnMostrar->setVisible(false);
    btnEsconder->setVisible(true);
    FExpandido = false;
}

void TformPrincipal::MostrarEsconder()
{
    if (pnlLeft->width() == LarguraMenu) {
        pnlLeft->setFixedWidth(3);
        btnMostrar->setVisible(true);
        btnEsconder->setVisible(false);
        FExpandido = true;
    } else {
        MostrarMenu();
    }
}

void TformPrincipal::AcoplarFormulario(QWidget *pagina, QWidget *form)
{
    if (Ganchos.AcoplarFormulario) Ganchos.AcoplarFormulario(pagina, form);
}

// ---- closing ------------------------------------------------------------------------------------------

void TformPrincipal::closeEvent(QCloseEvent *e)
{
    // An error while the map and the recordings are asked about is told, and the program
    // stays with them, as after a Cancel.
    bool fechar = false;
    Protegido([&] { fechar = FormCloseQuery(); });
    if (!fechar) {
        // A save the user asked for did not happen, or a question was cancelled: the
        // map and the recordings stay open with the program.
        e->ignore();
        return;
    }
    try {
        FormClose();
    } catch (...) {
    }
    e->accept();
}

bool TformPrincipal::FormCloseQuery()
{
    ProgressDownload.reset();
    // Every question first, closing nothing: a Cancel, an Escape or a save that did not
    // happen on any of them leaves every window as it was. An error while asking leaves
    // through the caller, which keeps everything too.
    if (MapaAtual() && Ganchos.LiberarMapa && !Ganchos.LiberarMapa()) return false;
    // Every slot: after earlier closes a window may sit in a slot above the number of tabs.
    for (int i = 0; i < IServicosDatalogger::MaxGraficos; ++i)
        if (m_datalogger->ExisteGrafico(i) && !m_datalogger->LiberarGrafico(i)) return false;
    // Everything was let go: the windows close unasked.
    for (int i = 0; i < IServicosDatalogger::MaxGraficos; ++i) {
        if (!m_datalogger->ExisteGrafico(i)) continue;
        try {
            m_datalogger->DescartarGrafico(i);
        } catch (const Exception &erro) {
            GravarTrace(erro.message());
        } catch (const std::exception &erro) {
            GravarTrace(QString::fromLocal8Bit(erro.what()));
        }
    }
    if (MapaAtual()) {
        // The map's edits were saved or let go above: its pages go unasked.
        if (JvMestre->count() > 0 && Ganchos.DescartarJanelas) Ganchos.DescartarJanelas();
        JvMestre->setCurrentIndex(0);
        DefinirMapaAtual(nullptr);
    }
    // Everything was asked about and let go: an error from here on does not keep the
    // program open, it is only logged.
    try {
        GravarLog(QStringLiteral("Fechando aplicação"));
        GravarLog(QString(60, u'-'));
        EuFTDI->Desconectar();
        if (ConfigLogger().ModoDebug()) FecharLogger();
    } catch (const Exception &erro) {
        GravarTrace(erro.message());
    } catch (const std::exception &erro) {
        GravarTrace(QString::fromLocal8Bit(erro.what()));
    }
    return true;
}

void TformPrincipal::FormClose()
{
    // The free windows it owns (the pressure-scale calculator) go with it.
    for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isWindow() && w->isVisible()) w->close();
    FecharTrace();
    if (TimerTempoReal->isActive()) TimerTempoReal->stop();
}

// ---- errors and hints ------------------------------------------------------------------------------------

void TformPrincipal::Protegido(const std::function<void()> &acao)
{
    try {
        acao();
    } catch (const EAbort &) {
    } catch (const Exception &e) {
        AppException(TextoDoErro(e, iIdioma));
    } catch (const std::exception &e) {
        AppException(QString::fromUtf8(e.what()));
    } catch (...) {
        AppException(QString());
    }
}

void TformPrincipal::AppException(const QString &erro)
{
    // An empty message: an exception of no known kind.
    const QString mensagem = erro.isEmpty() ? Traduzir(txtErroDesconhecido, iIdioma) : erro;
    GravarLog(mensagem);
    GravarTrace(mensagem);
    // An error raised while its box is up is only logged.
    if (m_mostrandoErro) return;
    m_mostrandoErro = true;
    try {
        MostrarRecusa(mensagem);
    } catch (...) {
    }
    m_mostrandoErro = false;
}

void TformPrincipal::AppHint(const QString &dica) { TextoPainel(2, TextoDaDica(dica)); }

// ---- logs ------------------------------------------------------------------------------------------------

void TformPrincipal::GravarLog(const QString &sMsg) { ::GravarLog(sMsg); }

void TformPrincipal::RegistrarLog(const QString &msg) { GravarLog(msg); }

int TformPrincipal::intJanelaAtiva() const
{
    const int aba = pgMestreLogger->currentIndex();
    if (aba < 0) return 0;
    const QString nome = pgMestreLogger->tabText(aba) + QStringLiteral(".zmbx");
    for (int i = 0; i < IServicosDatalogger::MaxGraficos; ++i)
        if (m_datalogger->ExisteGrafico(i) && m_datalogger->NomeArquivoGrafico(i) == nome) return i;
    return 0;
}

// ---- status panels ------------------------------------------------------------------------------------------

void TformPrincipal::TextoPainel(int painel, const QString &texto)
{
    if (painel >= 0 && painel < 4) m_paineis[painel]->SetTexto(texto);
}

QString TformPrincipal::Painel(int painel) const
{
    return painel >= 0 && painel < 4 ? m_paineis[painel]->Texto() : QString();
}
