// The main window's widgets: tabs, button bars, left menu, page list, real-time
// panel, status bar and timers. Captions are the design's (Portuguese);
// CarregarTraducao replaces them by language.

#include "uformPrincipal.h"

#include "uAlertaDesktop.h"
#include "uCores.h"
#include "uEstiloEscuro.h"
#include "uImagens.h"
#include "uPainelStatus.h"
#include "uTraducaoPrincipal.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <utility>

namespace {

// Creates a widget of type T as a child of pai and names it, so the style sheet's selectors such
// as QWidget#tbECU, which match object names, find it.
template <class T> T *criar(QWidget *pai, const char *nome)
{
    auto *w = new T(pai);
    w->setObjectName(QLatin1String(nome));
    return w;
}

// A button of a row never narrower than its text (in any language): a row too long for
// the window scrolls instead.
class TBotaoDaBarra : public QToolButton {
public:
    using QToolButton::QToolButton;
    // The hint is never less than 56 by 46 and grows with the text, so a long caption widens the
    // row and the row scrolls. The 46 matches the room barraDeBotoes leaves: a 50-pixel row minus
    // the 2-pixel top and bottom margins.
    QSize sizeHint() const override { return QToolButton::sizeHint().expandedTo(QSize(56, 46)); }
};

// Makes a flat, text-only row button without placing it in any layout. botao appends it at the end
// of the row, and BotaoDepoisDe inserts it after a given neighbour.
QToolButton *botaoDaBarra(QWidget *barra, const char *nome)
{
    auto *b = criar<TBotaoDaBarra>(barra, nome);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(true);
    return b;
}

// Appends to the row's layout, so the call order is the left-to-right order. Buttons added after
// an addStretch sit at the row's right end.
QToolButton *botao(QWidget *barra, const char *nome, const QString &texto)
{
    QToolButton *b = botaoDaBarra(barra, nome);
    b->setText(texto);
    barra->layout()->addWidget(b);
    return b;
}

// A row of buttons that scrolls sideways when the window is narrower than the row.
QWidget *barraDeBotoes(QWidget *pai, const char *nome, QVBoxLayout *destino)
{
    // The returned widget is the inner row, not the scroll area. setWidget reparents the row to
    // the area's viewport, so the area is the row's parentWidget()->parentWidget().
    auto *rolagem = new QScrollArea(pai);
    // The scroll area gets the row's name plus "Rolagem", for example "ScroolMapasRolagem". The
    // row keeps the plain name, which the style sheet's QWidget#ScroolMapas selector matches.
    rolagem->setObjectName(QLatin1String(nome) + QStringLiteral("Rolagem"));
    // When the viewport is wider than the row's minimum, the row is stretched to fill it, and the
    // row's addStretch then pushes the later buttons to the right edge.
    rolagem->setWidgetResizable(true);
    // A click on a button leaves the focus in the field being typed in: the act the button
    // starts asks about its text.
    rolagem->setFocusPolicy(Qt::NoFocus);
    rolagem->setFrameShape(QFrame::NoFrame);
    // The row only ever scrolls sideways, so no vertical bar takes up its height.
    rolagem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *barra = criar<QWidget>(rolagem, nome);
    auto *l = new QHBoxLayout(barra);
    l->setContentsMargins(4, 2, 4, 2);
    l->setSpacing(2);
    rolagem->setWidget(barra);
    // The area is 50 pixels for the row plus the style's scroll-bar thickness, so a horizontal bar
    // that appears on a narrow window sits below the buttons without covering them.
    rolagem->setFixedHeight(50 + rolagem->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    destino->addWidget(rolagem);
    return barra;
}

// A picture at the end of a button row shows only while the row has room for it
// whole, so the row never scrolls for it and never shows it cut.
class TImagemQueCede : public QObject {
public:
    // The filter is a child of the picture, so it is destroyed with it. It watches the viewport
    // for width changes and the row for layout changes.
    TImagemQueCede(QScrollArea *rolagem, QWidget *imagem)
        : QObject(imagem), m_vista(rolagem->viewport()), m_barra(rolagem->widget()), m_imagem(imagem)
    {
        m_vista->installEventFilter(this);
        m_barra->installEventFilter(this);
    }

    // Measured again when the window resizes and when the row's buttons change (a text in
    // another language). Only the viewport and the row are touched here: the scroll area
    // may already be half gone when they get their last events.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // A viewport Resize means the window's width changed, and a LayoutRequest on the row means
        // a button's size changed. Returning false lets both events go on to their targets.
        if ((o == m_vista && e->type() == QEvent::Resize) || (o == m_barra && e->type() == QEvent::LayoutRequest))
            ajustar();
        return false;
    }

private:
    // Decides whether the row fits with the picture. Example: the picture needs 150 and the
    // spacing is 2, so comImagem is 152. If the layout minimum with the picture shown is 900,
    // semImagem becomes 748, and a viewport of 850 hides the picture because 900 > 850. Once the
    // picture is hidden, the layout no longer counts it, so its minimum is already 748, and the
    // same test brings the picture back at 900 or more.
    void ajustar()
    {
        QLayout *l = m_barra->layout();
        // A row without a layout has nothing to measure, so the picture is left as it is.
        if (!l) return;
        // Uses isHidden rather than isVisible: isVisible is false for every widget before the
        // window is shown, while isHidden only reflects the picture's own hide.
        const int comImagem = m_imagem->minimumSizeHint().width() + l->spacing();
        int semImagem = l->minimumSize().width();
        // Subtracts the picture only while the layout still counts it, so semImagem means the same
        // width in both states.
        if (!m_imagem->isHidden()) semImagem -= comImagem;
        m_imagem->setVisible(semImagem + comImagem <= m_vista->width());
    }

    QWidget *m_vista;
    QWidget *m_barra;
    QWidget *m_imagem;
};

// The pixmap is drawn now. The hand cursor marks the picture as something that reacts to the
// mouse, and criarLayout routes its events through the window's filter.
QLabel *imagem(QWidget *pai, const char *nome, const QPixmap &pm)
{
    auto *img = criar<QLabel>(pai, nome);
    img->setPixmap(pm);
    img->setAlignment(Qt::AlignCenter);
    img->setCursor(Qt::PointingHandCursor);
    return img;
}

// The main tabs size themselves by the page shown: a plain QTabWidget asks every page
// for its size, which polishes and measures the hidden pages' every widget before the
// window first shows. A hidden page is measured when it is first shown.
class TAbasPelaPagina : public QTabWidget {
public:
    // Without updateGeometry on a tab change, the layout would keep the size hint of the page
    // shown before.
    explicit TAbasPelaPagina(QWidget *pai) : QTabWidget(pai)
    {
        connect(this, &QTabWidget::currentChanged, this, [this] { updateGeometry(); });
    }
    // Only the current page is asked for its size; an empty tab widget measures as an empty page
    // plus the tab bar.
    QSize sizeHint() const override { return comAbas(currentWidget() ? currentWidget()->sizeHint() : QSize()); }
    QSize minimumSizeHint() const override
    {
        return comAbas(currentWidget() ? currentWidget()->minimumSizeHint() : QSize());
    }

private:
    // The width is the larger of page and tab bar, and the height is their sum. Example: an
    // 800x600 page with a 500x30 bar gives 800x630, which the style then grows by its pane frame.
    QSize comAbas(QSize pagina) const
    {
        QStyleOptionTabWidgetFrame opcao;
        initStyleOption(&opcao);
        opcao.state = QStyle::State_None;
        const QSize barra = tabBar()->sizeHint();
        const QSize s(std::max(pagina.width(), barra.width()), pagina.height() + barra.height());
        return style()->sizeFromContents(QStyle::CT_TabWidget, &opcao, s, this);
    }
};

// A picture drawn when its label first shows, at the size it takes from the start.
class TImagemAdiada : public QLabel {
public:
    // Stores the size to report and the function that draws the picture later; nothing is drawn at
    // construction.
    TImagemAdiada(QWidget *pai, QSize tamanho, std::function<QPixmap()> desenhar)
        : QLabel(pai), m_tamanho(tamanho), m_desenhar(std::move(desenhar))
    {
    }
    // While the drawing is pending, the fixed size is reported, so layouts reserve the picture's
    // room before it exists. Afterwards, the hint comes from the pixmap as for any QLabel.
    QSize sizeHint() const override { return m_desenhar ? m_tamanho : QLabel::sizeHint(); }
    QSize minimumSizeHint() const override { return m_desenhar ? m_tamanho : QLabel::minimumSizeHint(); }

protected:
    // std::exchange empties m_desenhar before calling it, so the picture is drawn on the first
    // show only. updateGeometry is needed because the hints now come from the pixmap instead of
    // m_tamanho.
    void showEvent(QShowEvent *e) override
    {
        if (m_desenhar) {
            setPixmap(std::exchange(m_desenhar, nullptr)());
            updateGeometry();
        }
        QLabel::showEvent(e);
    }

private:
    QSize m_tamanho;
    std::function<QPixmap()> m_desenhar;
};

// Like imagem, but the drawing runs on the label's first show; tamanho is the size reported until
// then.
QLabel *imagemAdiada(QWidget *pai, const char *nome, QSize tamanho, std::function<QPixmap()> desenhar)
{
    auto *img = new TImagemAdiada(pai, tamanho, std::move(desenhar));
    img->setObjectName(QLatin1String(nome));
    img->setAlignment(Qt::AlignCenter);
    img->setCursor(Qt::PointingHandCursor);
    return img;
}

// A column without margins or spacing, filling w.
QVBoxLayout *coluna(QWidget *w)
{
    // The new layout is installed on w, which it fills edge to edge.
    auto *l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    return l;
}

// Gives the "#rrggbb" form the style sheet takes, for example "#ff0000" for pure red; any alpha is
// dropped.
QString cor(const QColor &c) { return c.name(QColor::HexRgb); }

} // namespace

// The neighbour's parent is the row, whose layout barraDeBotoes made as a QHBoxLayout. The new
// button goes at index indexOf(vizinho) + 1, immediately to its right, and is returned without a
// text for the caller to set.
QToolButton *TformPrincipal::BotaoDepoisDe(QToolButton *vizinho, const char *nome)
{
    QWidget *barra = vizinho->parentWidget();
    QToolButton *b = botaoDaBarra(barra, nome);
    auto *linha = qobject_cast<QBoxLayout *>(barra->layout());
    linha->insertWidget(linha->indexOf(vizinho) + 1, b);
    return b;
}

// Builds the window's widgets in this order: status bar, tabs, the contents of each tab, picture
// filters, desktop notice, and finally the timers.
void TformPrincipal::criarLayout()
{
    setObjectName(QStringLiteral("formPrincipal"));
    setWindowTitle(QStringLiteral("Zembrax manager V."));
    resize(1357, 791);

    // The dark layout every form of the program shares.
    setStyleSheet(QStringLiteral(
                      "TformPrincipal, QWidget#tbECU, QWidget#tbDatalogger, QWidget#tbAtualizacao, "
                      "QWidget#tbManuais, QWidget#pnlCapas, QWidget#tabConfig { background: %1; color: %2; }"
                      "QTabWidget::pane { border: 1px solid %3; background: %1; }"
                      "QTabBar::tab { background: %4; color: %2; padding: 6px 14px; font-weight: bold; }"
                      "QTabBar::tab:selected { background: %1; color: %5; }"
                      "QToolButton { color: %5; background: %4; border: 1px solid %3; border-radius: 3px; }"
                      "QToolButton:hover { border-color: %6; }"
                      "QToolButton:disabled { color: %3; }"
                      "QStatusBar { background: %4; color: %2; }"
                      "QStatusBar QLabel { color: %2; border-right: 1px solid %3; padding: 0 4px; }"
                      "QPlainTextEdit, QTableWidget, QTreeWidget { background: %4; color: %2; }"
                      "QScrollArea { background: %1; border: none; }"
                      "QWidget#ScroolMapas, QWidget#ScroolTop, QWidget#navBootloader, QWidget#pnlConfig "
                      "{ background: %4; }")
                      .arg(cor(TCores::Fundo()), cor(TCores::Texto()), cor(TCores::TextoSecundario()),
                           cor(TCores::FundoEdicao()), cor(TCores::Claro()), cor(TCores::Injecao())) +
                  EstiloBarrasDeRolagem());

    // ---- status bar: connection, messages, hints, ECU --------------------------------
    Status = new QStatusBar(this);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setSizeGripEnabled(false);
    setStatusBar(Status);
    // The messages take the bar's free width; the hint and the ECU panels only what they show.
    const int larguras[4] = {150, 300, 600, 350};
    // Index i is the painel number of TextoPainel and Painel. Panel 1 alone gets stretch 1, so it
    // takes the bar's free width. The i >= 2 argument is true only for panels 2 and 3.
    for (int i = 0; i < 4; ++i) {
        m_paineis[i] = new TPainelStatus(larguras[i], Status, i >= 2);
        m_paineis[i]->setObjectName(QStringLiteral("Painel%1").arg(i));
        Status->addWidget(m_paineis[i], i == 1 ? 1 : 0);
    }

    // ---- tabs ---------------------------------------------------------------------------
    pgPrincipal = new TAbasPelaPagina(this);
    pgPrincipal->setObjectName(QStringLiteral("pgPrincipal"));
    // Bolds the tab bar's font itself, in addition to the style sheet's font-weight on each tab.
    QFont negrito = pgPrincipal->tabBar()->font();
    negrito.setBold(true);
    pgPrincipal->tabBar()->setFont(negrito);
    setCentralWidget(pgPrincipal);
    tbECU = criar<QWidget>(pgPrincipal, "tbECU");
    tbDatalogger = criar<QWidget>(pgPrincipal, "tbDatalogger");
    tbAtualizacao = criar<QWidget>(pgPrincipal, "tbAtualizacao");
    tbManuais = criar<QWidget>(pgPrincipal, "tbManuais");
    tabConfig = criar<QWidget>(pgPrincipal, "tabConfig");
    // The tabs are added in index order 0 to 4 with their Portuguese design captions; the ECU tab,
    // added first, is the current one at the start.
    pgPrincipal->addTab(tbECU, QStringLiteral("ZAV Adeviva"));
    pgPrincipal->addTab(tbDatalogger, QStringLiteral("Datalogger"));
    pgPrincipal->addTab(tbAtualizacao, QStringLiteral("Atualização de firmware"));
    pgPrincipal->addTab(tbManuais, QStringLiteral("Manuais"));
    pgPrincipal->addTab(tabConfig, QStringLiteral("Configurações"));

    // ---- ECU tab --------------------------------------------------------------------------
    auto *lEcu = coluna(tbECU);
    // Creates the ECU tab's button row in its own scroll area at the top of the tab's column.
    ScroolMapas = barraDeBotoes(tbECU, "ScroolMapas", lEcu);
    btnNovo = botao(ScroolMapas, "btnNovo", QStringLiteral("Gerar\nNovo"));
    btnAbrir = botao(ScroolMapas, "btnAbrir", QStringLiteral("Abrir\ndo PC"));
    btnSalvar = botao(ScroolMapas, "btnSalvar", QStringLiteral("Salvar"));
    btnSalvarComo = botao(ScroolMapas, "btnSalvarComo", QStringLiteral("Salvar como..."));
    btnFecharMapa = botao(ScroolMapas, "btnFecharMapa", QStringLiteral("Fechar\nmapa atual"));
    btnECU_Baixar = botao(ScroolMapas, "btnECU_Baixar", QStringLiteral("Baixar"));
    btnECU_Enviar = botao(ScroolMapas, "btnECU_Enviar", QStringLiteral("Enviar"));
    btnTrocarMapa = botao(ScroolMapas, "btnTrocarMapa", QStringLiteral("Trocar mapa"));
    btnDesfazerAlteracoes = botao(ScroolMapas, "btnDesfazerAlteracoes", QStringLiteral("Desfazer\nalterações"));
    btnGerarDiagramaECU = botao(ScroolMapas, "btnGerarDiagramaECU", QStringLiteral("Diagrama"));
    btnModoTempoReal = botao(ScroolMapas, "btnModoTempoReal", QStringLiteral("Tempo real"));
    // Buttons added before this stretch are packed to the left; btnEsconder and btnMostrar follow
    // it and sit at the right end.
    static_cast<QHBoxLayout *>(ScroolMapas->layout())->addStretch(1);
    btnEsconder = botao(ScroolMapas, "btnEsconder", QStringLiteral("Esconder"));
    btnMostrar = botao(ScroolMapas, "btnMostrar", QStringLiteral("Mostrar"));
    // Only btnEsconder of that pair shows at the start, and the real-time button stays hidden
    // until code shows it.
    btnModoTempoReal->setVisible(false);
    btnMostrar->setVisible(false);
    // The ECU commands wait for a connection.
    for (QToolButton *b : {btnECU_Baixar, btnECU_Enviar, btnTrocarMapa, btnModoTempoReal}) b->setEnabled(false);

    // The middle band of the tab: the fixed-width left menu, then the central column with stretch
    // 1 taking the remaining width.
    auto *meio = new QWidget(tbECU);
    auto *lMeio = new QHBoxLayout(meio);
    lMeio->setContentsMargins(0, 0, 0, 0);
    lMeio->setSpacing(0);
    pnlLeft = criar<QScrollArea>(meio, "pnlLeft");
    // LarguraMenu is 300, so the menu keeps that width whatever the window's size.
    pnlLeft->setFixedWidth(LarguraMenu);
    // A click on an entry leaves the focus in the field being typed in: the entry asks about
    // the page shown before it opens another.
    pnlLeft->setFocusPolicy(Qt::NoFocus);
    pnlLeft->setWidgetResizable(true);
    pnlLeft->setFrameShape(QFrame::NoFrame);
    // The width is fixed, so entries only ever scroll vertically.
    pnlLeft->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *conteudoMenu = new QWidget(pnlLeft);
    conteudoMenu->setObjectName(QStringLiteral("pnlLeftConteudo"));
    LayoutMenu = new QVBoxLayout(conteudoMenu);
    LayoutMenu->setContentsMargins(0, 5, 0, 0);
    LayoutMenu->setSpacing(0);
    // The stretch is the column's only item for now; entries placed before it stay packed at the
    // top.
    LayoutMenu->addStretch(1);
    pnlLeft->setWidget(conteudoMenu);
    lMeio->addWidget(pnlLeft);

    pnlCentral = criar<QWidget>(meio, "pnlCentral");
    auto *lCentral = coluna(pnlCentral);
    TreeMenu = criar<QTreeWidget>(pnlCentral, "TreeMenu");
    // A single 24-pixel row, hidden and not editable, above the page stack.
    TreeMenu->setFixedHeight(24);
    TreeMenu->setHeaderHidden(true);
    TreeMenu->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeMenu->setVisible(false);
    lCentral->addWidget(TreeMenu);
    // JvMestre stacks the central pages; jvPagePrincipal is its first page and shows the logo.
    JvMestre = criar<QStackedWidget>(pnlCentral, "JvMestre");
    jvPagePrincipal = criar<QWidget>(JvMestre, "jvPagePrincipal");
    jvPagePrincipal->setAutoFillBackground(true);
    auto *lLogo = new QVBoxLayout(jvPagePrincipal);
    // The logo is drawn at once at 520x160, not deferred, because this page is on the tab that is
    // current at the start.
    imgLogo = imagem(jvPagePrincipal, "imgLogo", DesenharLogo(QSize(520, 160), true));
    lLogo->addWidget(imgLogo, 1, Qt::AlignCenter);
    JvMestre->addWidget(jvPagePrincipal);
    lCentral->addWidget(JvMestre, 1);
    lMeio->addWidget(pnlCentral, 1);
    lEcu->addWidget(meio, 1);

    // The real-time panel runs across the bottom of the ECU tab, under the middle band.
    pnlTempoReal = criar<QFrame>(tbECU, "pnlTempoReal");
    pnlTempoReal->setFrameShape(QFrame::StyledPanel);
    auto *lReal = new QHBoxLayout(pnlTempoReal);
    lReal->setContentsMargins(2, 2, 2, 2);
    mmReal = criar<QPlainTextEdit>(pnlTempoReal, "mmReal");
    mmReal->setReadOnly(true);
    mmReal->setMaximumWidth(260);
    // The stretch pushes mmReal, at most 260 pixels wide, to the panel's right side.
    lReal->addStretch(1);
    lReal->addWidget(mmReal);
    lEcu->addWidget(pnlTempoReal);

    // ---- datalogger tab ---------------------------------------------------------------------
    auto *lLog = coluna(tbDatalogger);
    // The datalogger tab's button row, built the same way as the ECU row.
    ScroolTop = barraDeBotoes(tbDatalogger, "ScroolTop", lLog);
    btnAbrirLogger = botao(ScroolTop, "btnAbrirLogger", QStringLiteral("Abrir\ndo PC"));
    btnSalvarLogger = botao(ScroolTop, "btnSalvarLogger", QStringLiteral("Salvar"));
    btnSalvarLoggerComo = botao(ScroolTop, "btnSalvarLoggerComo", QStringLiteral("Salvar como..."));
    btnBaixarLogger = botao(ScroolTop, "btnBaixarLogger", QStringLiteral("Baixar Logger"));
    btnLoggerTouch = botao(ScroolTop, "btnLoggerTouch", QStringLiteral("Touch"));
    btnFormatarLogger = botao(ScroolTop, "btnFormatarLogger", QStringLiteral("Formatar logger"));
    btnInformacoesLogger = botao(ScroolTop, "btnInformacoesLogger", QStringLiteral("Informações\nLogger"));
    btnFecharLoggAtual = botao(ScroolTop, "btnFecharLoggAtual", QStringLiteral("Fechar logger\natual"));
    btnMesclarLoggers = botao(ScroolTop, "btnMesclarLoggers", QStringLiteral("Mesclar\nloggers"));
    btnLoggerMinMax = botao(ScroolTop, "btnLoggerMinMax", QStringLiteral("Min / Max"));
    btnLoggerControleLargada = botao(ScroolTop, "btnLoggerControleLargada", QStringLiteral("Rotação\npor tempo"));
    btnLargada = botao(ScroolTop, "btnLargada", QStringLiteral("Ponto\ninicial"));
    btnCortarPFrente = botao(ScroolTop, "btnCortarPFrente", QStringLiteral("Cortar p/\nfrente"));
    btnCortarPTraz = botao(ScroolTop, "btnCortarPTraz", QStringLiteral("Cortar p/\ntrás"));
    btnZoomOriginal = botao(ScroolTop, "btnZoomOriginal", QStringLiteral("Zoom\noriginal"));
    btnZoomMenos = botao(ScroolTop, "btnZoomMenos", QStringLiteral("Zoom -"));
    btnZoomMais = botao(ScroolTop, "btnZoomMais", QStringLiteral("Zoom +"));
    // Each TTexto holds four texts in the order Portuguese, English, French, Spanish, as the
    // entries below show.
    const TTexto dicaInformacoes = {"Informações do logger.", "Logger information.", "Informations du journal.",
                                    "Información del logger."};
    const std::pair<QToolButton *, TTexto> dicasLogger[] = {
        {btnBaixarLogger, {"Baixar logger atual...", "Receive the current logger...", "Télécharger le journal actuel...",
                           "Recibir el logger actual..."}},
        {btnLoggerTouch, {"Clique para calibrar a tela touch da sua ECU.", "Click to calibrate your ECU's touch screen.",
                          "Cliquez pour calibrer l'écran tactile de votre ECU.",
                          "Haga clic para calibrar la pantalla táctil de su ECU."}},
        {btnAbrirLogger, {"Abrir logger em disco...", "Open a logger from disk...", "Ouvrir un journal depuis le disque...",
                          "Abrir logger del disco..."}},
        {btnSalvarLogger, {"Salvar logger em disco...", "Save the logger to disk...", "Enregistrer le journal sur le disque...",
                           "Guardar logger en disco..."}},
        {btnSalvarLoggerComo, {"Salvar logger em disco como...", "Save the logger to disk as...",
                               "Enregistrer le journal sur le disque sous...", "Guardar logger en disco como..."}},
        {btnZoomMais, {"( + ) Zoom", "( + ) Zoom", "( + ) Zoom", "( + ) Zoom"}},
        {btnZoomMenos, {"( - ) Zoom", "( - ) Zoom", "( - ) Zoom", "( - ) Zoom"}},
        {btnZoomOriginal, {"Zoom original", "Original zoom", "Zoom d'origine", "Zoom original"}},
        {btnLargada, {"Marcar ponto de largada ( Início )", "Mark the launch point ( Start )",
                      "Marquer le point de départ ( Début )", "Marcar punto de largada ( Inicio )"}},
        {btnCortarPTraz, {"Cortar o logger da seleção para trás.", "Cut the logger from the selection backward.",
                          "Couper le journal depuis la sélection vers l'arrière.",
                          "Cortar el logger desde la selección hacia atrás."}},
        {btnCortarPFrente, {"Cortar o logger da seleção para frente.", "Cut the logger from the selection forward.",
                            "Couper le journal depuis la sélection vers l'avant.",
                            "Cortar el logger desde la selección hacia adelante."}},
        {btnLoggerMinMax, {"Visualizar os valores mínimos e máximos do logger.", "View the logger's minimum and maximum values.",
                           "Afficher les valeurs minimales et maximales du journal.",
                           "Ver los valores mínimos y máximos del logger."}},
        {btnLoggerControleLargada, {"Controle de rotação por tempo do logger.", "The logger's RPM control by time.",
                                    "Contrôle du régime par temps du journal.", "Control de RPM por tiempo del logger."}},
        {btnInformacoesLogger, dicaInformacoes},
        {btnFecharLoggAtual, {"Fechar logger atual.", "Close the current logger.", "Fermer le journal actuel.",
                              "Cerrar el logger actual."}}};
    for (const auto &[b, dica] : dicasLogger) DefinirDica(b, dica);
    // The chart tools wait for a chart window.
    Botoes(false);
    static_cast<QHBoxLayout *>(ScroolTop->layout())->addStretch(1);
    // The picture's height of 46 matches the row buttons' minimum height, so it does not make the
    // row taller.
    Image5 = imagemAdiada(ScroolTop, "Image5", QSize(150, 46), [] { return DesenharLogo(QSize(150, 46), true); });
    ScroolTop->layout()->addWidget(Image5);
    // The row's parent is the viewport, and the viewport's parent is the scroll area
    // TImagemQueCede needs. The filter object belongs to Image5, so nothing else holds it.
    new TImagemQueCede(qobject_cast<QScrollArea *>(ScroolTop->parentWidget()->parentWidget()), Image5);
    // The logger's download, touch calibration and format buttons start disabled, like the ECU
    // commands.
    for (QToolButton *b : {btnBaixarLogger, btnLoggerTouch, btnFormatarLogger}) b->setEnabled(false);
    // Document mode draws the logger tabs without a frame around their pages.
    pgMestreLogger = criar<QTabWidget>(tbDatalogger, "pgMestreLogger");
    pgMestreLogger->setDocumentMode(true);
    lLog->addWidget(pgMestreLogger, 1);
    // Memo1 sits hidden at the bottom of the datalogger column.
    Memo1 = criar<QPlainTextEdit>(tbDatalogger, "Memo1");
    Memo1->setVisible(false);
    lLog->addWidget(Memo1);

    // ---- firmware tab ---------------------------------------------------------------------------
    auto *lAtu = coluna(tbAtualizacao);
    navBootloader = barraDeBotoes(tbAtualizacao, "navBootloader", lAtu);
    btnBootloaderAtualizar = botao(navBootloader, "btnBootloaderAtualizar", QStringLiteral("Atualizar firmware"));
    // The update button starts disabled; lbBootloaderAviso above the log explains what the update
    // needs.
    btnBootloaderAtualizar->setEnabled(false);
    static_cast<QHBoxLayout *>(navBootloader->layout())->addStretch(1);
    pnlBootLoader = criar<QFrame>(tbAtualizacao, "pnlBootLoader");
    pnlBootLoader->setAutoFillBackground(true);
    auto *lBoot = new QVBoxLayout(pnlBootLoader);
    lbBootloaderAviso = criar<QLabel>(pnlBootLoader, "lbBootloaderAviso");
    lbBootloaderAviso->setWordWrap(true);
    lBoot->addWidget(lbBootloaderAviso);
    mmDecimal = criar<QPlainTextEdit>(pnlBootLoader, "mmDecimal");
    mmDecimal->setReadOnly(true);
    lBoot->addWidget(mmDecimal, 1);
    Progress = criar<QProgressBar>(pnlBootLoader, "Progress");
    // The progress bar runs from 0 to 100 and starts empty.
    Progress->setRange(0, 100);
    Progress->setValue(0);
    Progress->setAlignment(Qt::AlignCenter);
    lBoot->addWidget(Progress);
    lAtu->addWidget(pnlBootLoader, 1);

    // ---- manuals tab ------------------------------------------------------------------------------
    auto *lMan = new QVBoxLayout(tbManuais);
    // The manual covers sit in a scroll area whose content grows with the window.
    auto *caixa = new QScrollArea(tbManuais);
    caixa->setObjectName(QStringLiteral("scrManuais"));
    caixa->setWidgetResizable(true);
    auto *capas = new QWidget(caixa);
    capas->setObjectName(QStringLiteral("pnlCapas"));
    auto *lCapas = new QHBoxLayout(capas);
    // lbSemManuais is first in the cover row and starts hidden; the header describes it as shown
    // while no manual is installed.
    lbSemManuais = criar<QLabel>(capas, "lbSemManuais");
    lbSemManuais->setWordWrap(true);
    lbSemManuais->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbSemManuais->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lbSemManuais->setVisible(false);
    lCapas->addWidget(lbSemManuais, 1);
    // Every cover reports 150x200 from the start and is drawn only on its tab's first show.
    const QSize tamCapa(150, 200);
    imgEFi_J9 = imagemAdiada(capas, "imgEFi_J9", tamCapa, [=] { return DesenharCapaManual(QStringLiteral("Manual EFI J9"), tamCapa); });
    imgEFi_X9 = imagemAdiada(capas, "imgEFi_X9", tamCapa, [=] { return DesenharCapaManual(QStringLiteral("Manual EFI X9"), tamCapa); });
    imgWband = imagemAdiada(capas, "imgWband", tamCapa, [=] { return DesenharCapaManual(QStringLiteral("Wide band meter K5"), tamCapa); });
    imgNB = imagemAdiada(capas, "imgNB", tamCapa, [=] { return DesenharCapaManual(QStringLiteral("Narrow band"), tamCapa); });
    // %1 the manual.
    const TTexto dicaManual = {"Dê 2 cliques para abrir o manual %1", "Double-click to open the %1 manual",
                               "Double-cliquez pour ouvrir le manuel %1", "Haga doble clic para abrir el manual %1"};
    // Replaces %1 in each of the four texts with the manual's name. For example, "Double-click to
    // open the %1 manual" with "EFI J9" gives "Double-click to open the EFI J9 manual".
    const auto dica = [&dicaManual](QWidget *img, const char *manual) {
        TTexto t = dicaManual;
        for (QString &s : t) s = s.arg(QLatin1String(manual));
        DefinirDica(img, t);
    };
    dica(imgEFi_J9, "EFI J9");
    dica(imgEFi_X9, "EFI X9");
    dica(imgWband, "Wide band meter K5");
    // The covers are added in the order J9, X9, wide band, narrow band, the same order as
    // imgManualClick's 0 to 3.
    for (QLabel *img : {imgEFi_J9, imgEFi_X9, imgWband, imgNB}) lCapas->addWidget(img);
    lCapas->addStretch(1);
    caixa->setWidget(capas);
    lMan->addWidget(caixa, 1);
    // PagManuais sits below the covers in the tab's column.
    PagManuais = criar<QStackedWidget>(tbManuais, "PagManuais");
    lMan->addWidget(PagManuais);
    // The tab's logo is placed at the bottom right, 260x80, and is drawn on first show.
    Image8 = imagemAdiada(tbManuais, "Image8", QSize(260, 80), [] { return DesenharLogo(QSize(260, 80), true); });
    lMan->addWidget(Image8, 0, Qt::AlignRight);

    // ---- settings tab -------------------------------------------------------------------------------
    auto *lCfg = new QVBoxLayout(tabConfig);
    // The settings row gets the name pnlConfig, which the style sheet's QWidget#pnlConfig selector
    // colours.
    auto *barraCfg = barraDeBotoes(tabConfig, "pnlConfig", lCfg);
    btnConfigurarCoresLogger =
        botao(barraCfg, "btnConfigurarCoresLogger", QStringLiteral("Personalizar\ncores"));
    btnGerarDiagrama = botao(barraCfg, "btnGerarDiagrama", QStringLiteral("Diagrama"));
    btnInformacoes = botao(barraCfg, "btnInformacoes", QStringLiteral("Informações"));
    static_cast<QHBoxLayout *>(barraCfg->layout())->addStretch(1);
    // The stretch pushes Image3 to the bottom of the tab.
    lCfg->addStretch(1);
    Image3 = imagemAdiada(tabConfig, "Image3", QSize(260, 80), [] { return DesenharLogo(QSize(260, 80), true); });
    lCfg->addWidget(Image3, 0, Qt::AlignRight);

    // The window's own eventFilter sees each of these eight pictures' events before the picture
    // does.
    for (QLabel *img : {imgLogo, Image5, Image8, Image3, imgEFi_J9, imgEFi_X9, imgWband, imgNB})
        img->installEventFilter(this);

    // The desktop notice is a child of the window, which owns it.
    Alerta = new TAlertaDesktop(this);

    // The timers come last, after every widget their handlers touch exists.
    criarTimers();
}

void TformPrincipal::criarTimers()
{
    // Each timer is a child of the window, named and given its interval, but not started.
    auto timer = [this](const char *nome, int ms) {
        auto *t = new QTimer(this);
        t->setObjectName(QLatin1String(nome));
        t->setInterval(ms);
        return t;
    };
    // Intervals in order: 2 s, 3 s, 0.8 s, 1 s, 150 ms and 30 s.
    TimerStatusBar = timer("TimerStatusBar", 2000);
    TimerStatus = timer("TimerStatus", 3000);
    TimerAbout = timer("TimerAbout", 800);
    TimerAtualizacao = timer("TimerAtualizacao", 1000);
    TimerTempoReal = timer("TimerTempoReal", 150);
    TimeOut = timer("TimeOut", 30000);
    // Of the six timers, these four are connected here. Each handler runs inside Protegido, so an
    // error from it goes to AppException instead of escaping the event loop.
    connect(TimerStatusBar, &QTimer::timeout, this, [this] { Protegido([this] { TimerStatusBarTimer(); }); });
    connect(TimerStatus, &QTimer::timeout, this, [this] { Protegido([this] { TimerStatusTimer(); }); });
    connect(TimerAbout, &QTimer::timeout, this, [this] { Protegido([this] { TimerAboutTimer(); }); });
    connect(TimerAtualizacao, &QTimer::timeout, this, [this] { Protegido([this] { TimerAtualizacaoTimer(); }); });
}
