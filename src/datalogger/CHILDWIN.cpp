/*
 * Shows one datalogger recording in three columns: a row per channel on the left (visibility box,
 * name, read-out), the chart with a horizontal scroll bar in the centre, and a stacked right panel
 * whose detail and launch-control pages are built on first use. CarregarGravacao copies a
 * TGravacao, clears the chart and adds each channel through AdicionaCanal, which also builds its
 * row, then shows the recorded samples; ParaArquivo turns the window's state back into a
 * TArquivoDatalog. Pointer moves go through lerEm, which fills the read-outs and records UltimoX;
 * a later click uses UltimoX to set the start point or cut the start or end. Every signal handler
 * runs inside protegido, so the main window's Protegido wraps it. The row slots (fPanel, fCheck,
 * fLabelNome, fLabelValor) and ChFormat, ChUnit and ChNome are indexed by the chart's channel
 * index, so they must follow the model's channel order.
 */
#include "CHILDWIN.h"

#include "AppEnv.h"
#include "EuDialogs.h"
#include "Seams.h"
#include "SysUtils.h"
#include "uCanaisDatalog.h"
#include "uConf.h"
#include "uConfigLocal.h"
#include "uConstantes.h"
#include "uCores.h"
#include "uCoresCanais.h"
#include "uJanelaMapa.h"
#include "uLanguage.h"
#include "uPaginasJanela.h"
#include "uTextosJanela.h"
#include "uTextosMapa.h"
#include "uTextosPreferencias.h"
#include "uformPrincipal.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The close question in four languages; FormCloseQuery picks one with Traduzir and the window's
// language index and appends the file name.
const TTexto txtFecharAlterado = {
    "Existem alterações no logger. Deseja salvar as alterações antes de fechar a janela?",
    "There are changes in the logger. Do you want to save the changes before closing the window?",
    "Il y a des modifications dans le journal. Voulez-vous enregistrer les modifications avant de fermer la "
    "fenêtre\u00A0?",
    "Hay cambios en el logger. ¿Desea guardar los cambios antes de cerrar la ventana?"};

// The pointer's time on the chart, in the seconds its axis counts.
QString TextoPosicao(double x, int idioma)
{
    // Example: x = 1.5 gives the position word, 1.5 formatted with FormatoTempoGrafico, then the
    // seconds word.
    return Traduzir(txtJanelaPosicao, idioma) + FormatFloat(FormatoTempoGrafico, x) + Traduzir(txtJanelaSegundos, idioma);
}

// The header's label before the pointer has read any sample: the zero is formatted with two
// decimals and followed by a bare 's'.
QString TextoTempoZero(int idioma)
{
    return Traduzir(txtJanelaTempo, idioma) + FormatFloat(QStringLiteral("0.00"), 0) + u's';
}
// The reading of an absent temperature sensor: raw 255 less the offset 20.
constexpr int kTemperaturaDesligada = 235;
// The tags of the two channels whose read-out TextoValor replaces with the "off" text at
// kTemperaturaDesligada.
constexpr int kTagTempMotor = 9;
constexpr int kTagTempAr = 10;
// The height of each channel row in pixels; FOrdem grows by it for each row built.
constexpr int kAlturaLinha = 20;
// A row holds the longest channel name in bold (the selected row) beside the widest
// read-out, each whole: "Correção por sonda lambda" does not fit the 240 of old, nor
// "Controle de rotação por tempo" 280.
constexpr int kLarguraLinha = 300;
// The read-out is right-aligned in this width at the row's right edge; the name gets the rest: 300
// - 5 - 70 - 2 - 25 = 198 pixels.
constexpr int kLarguraValor = 70;
// The name starts here, after the 14-pixel box placed at x 5.
constexpr int kInicioNome = 25;
// The light layout's chart background, plot area and X-axis line.
const QColor kClaroFundo = QColor(0xFA, 0xFA, 0xFA);
// The light layout's background for the form's panels, the row area and the header.
const QColor kFundoForm = QColor(0xF0, 0xF0, 0xF0);
// clInactiveCaptionText and clBtnFace of the default scheme.
const QColor kSombraEscuro = QColor(0x43, 0x4E, 0x54);
// The light layout's shading of linkage 6, the stretch before the start point.
const QColor kSombraClaro = QColor(0xF0, 0xF0, 0xF0);

// The times of the channels, one vector for all the channels of one time base.
class TTemposCompartilhados {
public:
    // Returns the times for c, reusing the vector built by the previous call while the time base
    // and the sample count stay the same, so channels sharing a base build their times once per
    // loop.
    QVector<double> operator()(const TCanalGravacao &c)
    {
        // Example: channels of base T with 1000, 1000 and 500 samples rebuild on the first and
        // third call only; a fourth with 1000 would rebuild again.
        if (c.Tempo != FBase || c.Count() != FTempos.size()) {
            FBase = c.Tempo;
            FTempos = c.Tempos();
        }
        // QVector is implicitly shared, so returning it by value does not copy the samples unless
        // one side writes.
        return FTempos;
    }

private:
    // Starts empty, so the first channel with any samples always rebuilds (its count differs from
    // zero).
    TBaseTempo FBase;
    QVector<double> FTempos;
};

// The chart holds the recording's own samples: none where a comparison's recording
// has not started or has ended.
void mostrarAmostras(TModeloScope &m, int i, const TCanalGravacao &c, TTemposCompartilhados &tempos)
{
    // Times and values are cut to the same window, so their indexes stay paired; example: first
    // 100, count 400 keeps samples 100 to 499.
    m.SetAmostras(i, tempos(c).mid(c.PrimeiraGravada(), c.QuantidadeGravada()),
                  c.Valores().mid(c.PrimeiraGravada(), c.QuantidadeGravada()));
}

// A plain QWidget paints its Window colour only with auto-fill on, hence the second call.
void pintar(QWidget *w, const QColor &fundo)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, fundo);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// WindowText colours labels and Text colours edit-like widgets; both are set so the helper serves
// either.
void corTexto(QWidget *w, const QColor &cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, cor);
    p.setColor(QPalette::Text, cor);
    w->setPalette(p);
}

void negrito(QLabel *l, bool b)
{
    QFont f = l->font();
    f.setBold(b);
    l->setFont(f);
}

} // namespace

// Turns a name typed by the user into a path in the logs folder: any folders and the last
// extension are dropped and ".zmbx" is added. Example: " C:\x\run 1.csv " becomes "run 1", then
// <logs>/run 1.zmbx.
QString ArquivoNaPastaLogs(const QString &nome)
{
    QString arquivo = nome.trimmed();
    arquivo.replace(u'\\', u'/');
    arquivo = arquivo.mid(arquivo.lastIndexOf(u'/') + 1);
    // Only a dot after the first character cuts: ".abc" stays whole, "a.b.c" becomes "a.b".
    if (const qsizetype ponto = arquivo.lastIndexOf(u'.'); ponto > 0) arquivo.truncate(ponto);
    // An empty name, "." or ".." yields an empty path for the caller to handle.
    if (arquivo.isEmpty() || arquivo == QLatin1String(".") || arquivo == QLatin1String("..")) return {};
    return QDir::cleanPath(MapearPastaWindows(sPastaLogs) + u'/' + arquivo + QStringLiteral(".zmbx"));
}

TMDIChild::TMDIChild(TformPrincipal &principal, QWidget *parent) : QWidget(parent), FPrincipal(principal)
{
    setObjectName(QStringLiteral("MDIChild"));
    // Each per-channel list gets MaxCanais empty entries up front, so AdicionaCanal, TextoValor
    // and Idioma can write or read them by channel index.
    ChFormat = QStringList(MaxCanais, QString());
    ChUnit = QStringList(MaxCanais, QString());
    ChNome = QStringList(MaxCanais, QString());
    criarLayout();
    // FormCreate
    FOrdem = 0;
    // Ordenacao counts the rows built; CriarCanais stores it on each row panel as its "Tag"
    // property.
    Ordenacao = 0;
}

TMDIChild::~TMDIChild() = default;

void TMDIChild::criarLayout()
{
    auto *raiz = new QHBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    pnlLeft = new QWidget(this);
    pnlLeft->setObjectName(QStringLiteral("pnlLeft"));
    // Wide enough for a row plus a vertical scroll bar, so rows never need a horizontal one (that
    // bar is turned off as well).
    pnlLeft->setFixedWidth(kLarguraLinha + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    auto *lLeft = new QVBoxLayout(pnlLeft);
    lLeft->setContentsMargins(0, 0, 0, 0);
    Scrool = new QScrollArea(pnlLeft);
    Scrool->setObjectName(QStringLiteral("Scrool"));
    Scrool->setWidgetResizable(true);
    Scrool->setFrameShape(QFrame::NoFrame);
    // A click between the channels takes no focus from a field being typed in.
    Scrool->setFocusPolicy(Qt::NoFocus);
    Scrool->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // FLinhas gets its parent from setWidget below.
    FLinhas = new QWidget;
    FLinhas->setObjectName(QStringLiteral("ScroolConteudo"));
    FLayoutLinhas = new QVBoxLayout(FLinhas);
    FLayoutLinhas->setContentsMargins(0, 0, 0, 0);
    FLayoutLinhas->setSpacing(0);
    pnlGraficoHeader = new QWidget(FLinhas);
    pnlGraficoHeader->setObjectName(QStringLiteral("pnlGraficoHeader"));
    // Header grid: the all-channels box and its label on top, the position label across the three
    // columns below.
    pnlGraficoHeader->setFixedHeight(44);
    auto *lCab = new QGridLayout(pnlGraficoHeader);
    lCab->setContentsMargins(5, 2, 5, 2);
    ckbVisualizarCanais = new QCheckBox(pnlGraficoHeader);
    ckbVisualizarCanais->setObjectName(QStringLiteral("ckbVisualizarCanais"));
    ckbVisualizarCanais->setChecked(true);
    lbTodos = new QLabel(Traduzir(txtJanelaTodos, 0), pnlGraficoHeader);
    lbTodos->setObjectName(QStringLiteral("lbTodos"));
    pnlPosicao = new QLabel(TextoTempoZero(0), pnlGraficoHeader);
    pnlPosicao->setObjectName(QStringLiteral("pnlPosicao"));
    lCab->addWidget(ckbVisualizarCanais, 0, 0);
    lCab->addWidget(lbTodos, 0, 1);
    lCab->addWidget(pnlPosicao, 1, 0, 1, 3);
    lCab->setColumnStretch(2, 1);
    FLayoutLinhas->addWidget(pnlGraficoHeader);
    // The stretch stays the last item; CriarCanais inserts each row just before it.
    FLayoutLinhas->addStretch(1);
    Scrool->setWidget(FLinhas);
    lLeft->addWidget(Scrool);
    raiz->addWidget(pnlLeft);

    pnlCenter = new QWidget(this);
    pnlCenter->setObjectName(QStringLiteral("pnlCenter"));
    auto *lCentro = new QVBoxLayout(pnlCenter);
    lCentro->setContentsMargins(0, 0, 0, 0);
    lCentro->setSpacing(0);
    SLScope1 = new TScope(pnlCenter);
    SLScope1->setObjectName(QStringLiteral("SLScope1"));
    // Cursors 4, 5, 8, 9 and 10 and linkages 5, 6 and 7 are addressed by number in this file once
    // the model is built.
    SLScope1->Modelo().CriarCursoresPadrao(TCores::Texto());
    // Marker group 0; FormShow makes it visible and Idioma retitles it.
    SLScope1->Modelo().AdicionarGrupoMarcadores({QStringLiteral("PontoTracao"), Traduzir(txtJanelaPontoTracao, 0),
                                                  Qt::red, 4, false, -1, {}});
    // The design-time channel and axis, removed by ClearGrafico.
    TCanalScope rotacao;
    // A design-time channel with a 0 to 16000 axis; the first ClearGrafico removes it.
    rotacao.Nome = QStringLiteral("Rotacao");
    rotacao.Eixo.Titulo = Traduzir(txtPrefRotacao, 0);
    rotacao.Eixo.Minimo = 0;
    rotacao.Eixo.Maximo = 16000;
    SLScope1->Modelo().AdicionarCanal(rotacao);
    Scroll = new QScrollBar(Qt::Horizontal, pnlCenter);
    Scroll->setObjectName(QStringLiteral("Scroll"));
    // Hidden until acompanharScroll finds part of the data out of view.
    Scroll->setVisible(false);
    lCentro->addWidget(SLScope1, 1);
    lCentro->addWidget(Scroll);
    raiz->addWidget(pnlCenter, 1);

    pnlRight = new QWidget(this);
    pnlRight->setObjectName(QStringLiteral("pnlRight"));
    // FormShow narrows this panel to 1 pixel when the window is first shown.
    pnlRight->setFixedWidth(250);
    auto *lRight = new QVBoxLayout(pnlRight);
    lRight->setContentsMargins(0, 0, 0, 0);
    pagMestre = new QStackedWidget(pnlRight);
    pagMestre->setObjectName(QStringLiteral("pagMestre"));
    // The pages themselves are built when first opened (PaginaDeDetalhes, PaginaDeControle).
    tabDetalhes = new QWidget(pagMestre);
    tabDetalhes->setObjectName(QStringLiteral("tabDetalhes"));
    tabControleLargada = new QWidget(pagMestre);
    tabControleLargada->setObjectName(QStringLiteral("tabControleLargada"));
    // Each tab gets an empty vertical layout so criarPagina can add its scroll area through
    // tab->layout().
    for (QWidget *tab : {tabDetalhes, tabControleLargada}) {
        auto *l = new QVBoxLayout(tab);
        l->setContentsMargins(0, 0, 0, 0);
    }
    pagMestre->addWidget(tabDetalhes);
    pagMestre->addWidget(tabControleLargada);
    lRight->addWidget(pagMestre);
    raiz->addWidget(pnlRight);
    // The chart asks this for its pointer label; it is empty whenever SLScope1CustomMouseHitLabel
    // finds no value.
    SLScope1->TextoRotuloMouse = [this] {
        QString t;
        protegido([&] { t = SLScope1CustomMouseHitLabel(); });
        return t;
    };
    TModeloScope &m = SLScope1->Modelo();
    connect(&m, &TModeloScope::zoomAlterado, this, [this] { protegido([this] { SLScope1ZoomChanged(); }); });
    // A pan moves the bar with the view.
    connect(&m, &TModeloScope::faixaAlterada, this, [this] {
        // FAjustandoScroll is set while acompanharScroll writes the bar, so its own updates do not
        // start another round.
        if (!FAjustandoScroll) protegido([this] { acompanharScroll(); });
    });
    connect(SLScope1, &TScope::MouseMovido, this,
            [this](double x, QPoint pos) { protegido([&] { SLScope1MouseMove(x, SLScope1->ValorY(pos.y())); }); });
    connect(SLScope1, &TScope::MousePressionado, this, [this](QPoint pos) { protegido([&] { SLScope1MouseDown(pos); }); });
    connect(SLScope1, &TScope::Redimensionado, this, [this] { protegido([this] { SLScope1Resize(); }); });
    connect(SLScope1, &TScope::SobreCanal, this, [this](int c) { protegido([&] { SLScope1OverChannel(c); }); });
    connect(SLScope1, &TScope::Clicado, this, [this](QPoint pos) {
        protegido([&] {
            // While a start point or cut is armed, a click never picks a channel; otherwise a hit
            // channel is selected before SLScope1Click runs.
            const bool marcando = Split || GraficoInicial || GraficoFinal;
            const int canal = marcando ? -1 : SLScope1->CanalEm(pos);
            if (canal >= 0) SLScope1ChannelsClick(canal);
            SLScope1Click();
        });
    });
    connect(Scroll, &QScrollBar::valueChanged, this, [this](int p) {
        // Without the guard, setValue inside acompanharScroll would move the view again through
        // OnScroll.
        if (!FAjustandoScroll) protegido([&] { OnScroll(p); });
    });
    SLScope1->setFocusPolicy(Qt::StrongFocus);
    connect(ckbVisualizarCanais, &QCheckBox::clicked, this, [this] { protegido([this] { ckbVisualizarCanaisClick(); }); });
}

namespace {

// A page in a scroll area of its tab.
template <class T>
T *criarPagina(QWidget *tab)
{
    // Puts a new page of type T in a resizable scroll area inside the tab's layout and returns it;
    // the tab owns both.
    auto *rolagem = new QScrollArea(tab);
    rolagem->setWidgetResizable(true);
    // A click on the page's background takes no focus from a field being typed in.
    rolagem->setFocusPolicy(Qt::NoFocus);
    tab->layout()->addWidget(rolagem);
    auto *pagina = new T(rolagem);
    rolagem->setWidget(pagina);
    // show() here makes the scroll area and page visible at once.
    rolagem->show(); // now, not when the event loop runs: the caller may give it focus
    return pagina;
}

} // namespace

TPaginaControle *TMDIChild::PaginaDeControle()
{
    // Built and connected only on the first call, so ligarPaginaControle runs once per window.
    if (!PaginaControle) {
        PaginaControle = criarPagina<TPaginaControle>(tabControleLargada);
        ligarPaginaControle();
    }
    return PaginaControle;
}

TPaginaDetalhes *TMDIChild::PaginaDeDetalhes()
{
    // Same lazy build as PaginaDeControle, for the details page.
    if (!PaginaDetalhes) {
        PaginaDetalhes = criarPagina<TPaginaDetalhes>(tabDetalhes);
        ligarPaginaDetalhes();
    }
    return PaginaDetalhes;
}

// True while the main window reports it is loading data; most handlers then do nothing.
bool TMDIChild::carregando() const { return FPrincipal.LoadingData; }

// Runs acao through the main window's Protegido.
void TMDIChild::protegido(const std::function<void()> &acao) { FPrincipal.Protegido(acao); }

// Sets the chart's navigation mode and its cursor together, as every mode change here does.
void TMDIChild::navegar(TNavegacao modo, Qt::CursorShape cursor)
{
    SLScope1->Modelo().Navegacao = modo;
    SLScope1->setCursor(cursor);
}

// ---- channels -------------------------------------------------------------------------

void TMDIChild::ClearGrafico()
{
    // Empties the per-channel strings, forgets the pointed and marked channels and removes every
    // chart channel, the design-time one included. The row widgets are kept: FormActive compares
    // them with the channels later.
    for (int i = 0; i < MaxCanais; ++i) {
        ChFormat[i].clear();
        ChUnit[i].clear();
        ChNome[i].clear();
    }
    // -1 means no channel under the pointer and none marked.
    ChAtual = -1;
    AtualMarcado = -1;
    TModeloScope &m = SLScope1->Modelo();
    m.RemoverCanais();
    // The requested colours are keyed by tag; clearing them keeps AplicarLayout from using an
    // earlier recording's colours.
    FCoresCanais.clear();
    m.CorZeroX = Qt::red;
}

// Adds one chart channel and its row and returns its index, the channel count before the add.
// YMinimo and YMaximo are not used: the axis spans ZoomMin to ZoomMax.
int TMDIChild::AdicionaCanal(int, const QString &NomeCanal, const QString &NomeEixo, double YMinimo, double YMaximo,
                             const QString &Formatacao, const QString &Unidade, double ZoomMin, double ZoomMax,
                             const QColor &Colorir, int TAG)
{
    Q_UNUSED(YMinimo);
    Q_UNUSED(YMaximo);
    TCanalScope c;
    c.Nome = NomeCanal;
    c.Tag = TAG;
    // The colour asked for is kept; the chart draws it readable on the layout's background.
    FCoresCanais[TAG] = Colorir;
    c.Cor = corCanal(Colorir);
    c.Largura = 1;
    c.Visivel = true;
    c.Eixo.Titulo = NomeEixo;
    c.Eixo.Minimo = ZoomMin;
    c.Eixo.Maximo = ZoomMax;
    // Each axis in the colour of the channel it is titled with, however the window is built.
    c.Eixo.CorLinha = c.Eixo.CorTexto = c.Eixo.CorTitulo = c.Cor;
    TModeloScope &m = SLScope1->Modelo();
    const int indice = m.QuantidadeCanais();
    // Only the first channel's axis starts visible.
    c.Eixo.Visivel = indice == 0;
    m.AdicionarCanal(c);
    // Channels past MaxCanais still go on the chart but get no format, unit or name entry, so
    // TextoValor returns empty text for them.
    if (indice < MaxCanais) {
        ChFormat[indice] = Formatacao;
        ChUnit[indice] = Unidade;
        ChNome[indice] = NomeCanal;
    }
    CriarCanais(indice, TAG, NomeCanal, Formatacao, Unidade, Colorir);
    // Looked up by tag, not index, so a kept row with this tag is renamed, emptied and shown.
    if (auto *nome = findChild<QLabel *>(QStringLiteral("CanalNome") + QString::number(TAG))) {
        nome->setText(NomeCanal);
        nome->setVisible(true);
    }
    if (auto *valor = findChild<QLabel *>(QStringLiteral("CanalValor") + QString::number(TAG))) {
        valor->clear();
        valor->setVisible(true);
    }
    return indice;
}

// Builds the row at index Canal unless the index is out of range or the slot already holds a row.
// The format argument is ignored; the unit is the read-out's first text.
void TMDIChild::CriarCanais(int Canal, int TTAG, const QString &NomeCanal, const QString &, const QString &Unidade,
                            const QColor &Cor)
{
    if (Canal < 0 || Canal >= MaxLinhas || fPanel[size_t(Canal)]) return;
    const QString tag = QString::number(TTAG);
    auto *painel = new QFrame(FLinhas);
    painel->setObjectName(QStringLiteral("Canal") + tag);
    painel->setFixedSize(kLarguraLinha, kAlturaLinha);
    painel->setCursor(Qt::PointingHandCursor);
    // On the panel "Tag" is the build order; on its box and labels it is the channel's tag.
    painel->setProperty("Tag", Ordenacao);
    pintar(painel, FundoDosGraficos(FEscuro));
    ++Ordenacao;
    FOrdem += kAlturaLinha;

    auto *caixa = new QCheckBox(painel);
    caixa->setObjectName(QStringLiteral("CanalVisivel") + tag);
    caixa->setProperty("Tag", TTAG);
    caixa->setChecked(true);
    caixa->setGeometry(5, 4, 14, 14);
    // CanalVisivelClick reads the captured box's Tag to find the channels it controls.
    connect(caixa, &QCheckBox::clicked, this, [this, caixa] { protegido([&] { CanalVisivelClick(caixa); }); });

    QFont f8 = font();
    f8.setPointSize(8);
    auto *nome = new QLabel(NomeCanal, painel);
    nome->setObjectName(QStringLiteral("CanalNome") + tag);
    nome->setProperty("Tag", TTAG);
    nome->setToolTip(NomeCanal);
    nome->setFont(f8);
    // Example: 300 - 5 - 70 - 2 - 25 leaves the name 198 pixels, ending 2 pixels before the
    // read-out.
    nome->setGeometry(kInicioNome, 3, kLarguraLinha - 5 - kLarguraValor - 2 - kInicioNome, 14);
    nome->setContentsMargins(2, 0, 2, 0);
    nome->setCursor(Qt::PointingHandCursor);
    corTexto(nome, corTextoLayout());
    // A left-button release on the name marks the channel (see eventFilter).
    nome->installEventFilter(this);

    auto *valor = new QLabel(Unidade, painel);
    valor->setObjectName(QStringLiteral("CanalValor") + tag);
    valor->setProperty("Tag", TTAG);
    valor->setFont(f8);
    valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    valor->setGeometry(kLarguraLinha - 5 - kLarguraValor, 3, kLarguraValor, 14);
    // The read-out takes the channel's readable colour; the name stays in the layout colour until
    // selected.
    corTexto(valor, corCanal(Cor));

    fPanel[size_t(Canal)] = painel;
    fCheck[size_t(Canal)] = caixa;
    fLabelNome[size_t(Canal)] = nome;
    fLabelValor[size_t(Canal)] = valor;
    // Rows stack from the top, above the stretch.
    FLayoutLinhas->insertWidget(FLayoutLinhas->count() - 1, painel);
}

// Deleting the panel also deletes its box and labels, its children, so all four slots are cleared
// together.
void TMDIChild::liberarLinha(int i)
{
    if (!fPanel[size_t(i)]) return;
    fPanel[size_t(i)]->hide();
    fPanel[size_t(i)]->setParent(nullptr);
    delete fPanel[size_t(i)];
    fPanel[size_t(i)] = nullptr;
    fCheck[size_t(i)] = nullptr;
    fLabelNome[size_t(i)] = nullptr;
    fLabelValor[size_t(i)] = nullptr;
}

void TMDIChild::FormActive()
{
    TModeloScope &m = SLScope1->Modelo();
    // Rows that already stand for the chart's channels are kept (rebuilding them would
    // only cost time); otherwise they are built again from the channels.
    bool iguais = m.QuantidadeCanais() > 1;
    for (int i = 0; i < LinhasRecriadas && iguais; ++i) {
        const bool ha = i < m.QuantidadeCanais();
        // A slot matches when its panel's name carries the tag of the channel at the same index;
        // slots past the channel count must be empty. Example: tags 3 and 7 with rows Canal3,
        // Canal7 and then nothing are kept.
        iguais = ha ? fPanel[size_t(i)] && fPanel[size_t(i)]->objectName() == QStringLiteral("Canal%1").arg(m.Canal(i).Tag)
                    : !fPanel[size_t(i)];
    }
    // LinhasRecriadas bounds both the check and the freeing.
    if (!iguais)
        for (int i = 0; i < LinhasRecriadas; ++i) liberarLinha(i);
    // A window with one channel or none is left without rows.
    if (m.QuantidadeCanais() <= 1) return;
    for (int i = 0; i < m.QuantidadeCanais() && i < MaxLinhas; ++i) {
        const TCanalScope &c = m.Canal(i);
        // CriarCanais skips kept rows, so only freed or missing slots are built; names and boxes
        // are then reset from the model either way.
        CriarCanais(i, c.Tag, c.Nome, QString(), QString(), c.Cor);
        if (fLabelNome[size_t(i)]) fLabelNome[size_t(i)]->setText(c.Nome);
        if (fCheck[size_t(i)]) fCheck[size_t(i)]->setChecked(c.Visivel);
    }
    marcarTodos();
    navegar(TNavegacao::Zoom, Qt::CrossCursor);
    // Once, after a build: an activation leaves the user's view alone.
    if (!FEstreitado) {
        FEstreitado = true;
        // One zoom step in.
        m.ZoomPasso(+1);
    }
}

void TMDIChild::CriarDataSet() { cds = std::make_unique<TClientDataSet>(); }

void TMDIChild::CriarDataSet2() { cds2 = std::make_unique<TClientDataSet>(); }

// Line, tick text and title of the channel's axis all take the one colour.
void TMDIChild::aplicarCoresEixo(int canal, const QColor &cor)
{
    TEixoScope &e = SLScope1->Modelo().Canal(canal).Eixo;
    e.CorLinha = e.CorTexto = e.CorTitulo = cor;
}

// Resets the first channel's line width to 1 and redraws; nothing happens without channels.
void TMDIChild::Sonda()
{
    TModeloScope &m = SLScope1->Modelo();
    if (m.QuantidadeCanais() == 0) return;
    m.Canal(0).Largura = 1;
    m.Alterado();
}

void TMDIChild::RedimensionarTitulo()
{
    // Reads the dark setting from the local configuration each time, not FEscuro.
    SLScope1->Modelo().CorTitulo = ConfigLocal().Escuro() ? TCores::Claro() : TCores::Fundo();
    SLScope1->Modelo().Alterado();
}

// ---- the recording ---------------------------------------------------------------------------

void TMDIChild::CarregarGravacao(TGravacao gravacao)
{
    // Takes the recording by value and keeps it; the chart is then rebuilt from it.
    Gravacao = std::move(gravacao);
    ClearGrafico();
    TModeloScope &m = SLScope1->Modelo();
    // One cache for the whole loop, so channels of a shared time base reuse one time vector.
    TTemposCompartilhados tempos;
    for (const TCanalGravacao &c : Gravacao.Canais) {
        const int i = AdicionaCanal(0, c.Nome, c.TituloEixo, c.Minimo, c.Maximo, c.Formato, c.Unidade, c.Minimo,
                                    c.Maximo, c.Cor, c.Tag);
        mostrarAmostras(m, i, c, tempos);
    }
    // The header is copied into the NewSave fields that ParaArquivo and the save read.
    NewSave_DeviceName = Gravacao.DeviceName;
    NewSave_DataHora = Gravacao.DataHora;
    NewSave_Serial = Gravacao.Serial;
    NewSave_NumeroLog = Gravacao.NumeroLog;
    NewSave_Frequencia = Gravacao.FrequenciaMs;
    NewSave_Amostras = Gravacao.Amostras();
    // Microseconds to seconds: 2,500,000 becomes 2.5.
    NewSave_StartPoint = double(Gravacao.PrimeiroInstanteUs()) / 1e6;
    NewDataLogger_ValorInjecaoMS = Gravacao.ValorInjecaoMS;
    FSondaNarrow = Gravacao.SondaNarrow;
    FMapaMin = NewSave_StartPoint;
    const double periodo = Gravacao.FrequenciaMs / 1000.0;
    // Example: start 2.5 s, 1000 samples at 10 ms gives 2.5 + 1001 × 0.01 + 2 = 14.51.
    FMapaMax = NewSave_StartPoint + (NewSave_Amostras + 1) * periodo + 2;
    AjustarFaixaOriginal();
}

// Builds the file contents from a copy of the recording; the copy's device name and serial are
// emptied.
TArquivoDatalog TMDIChild::ParaArquivo() const
{
    TArquivoDatalog a;
    a.Comparador = FLoggerComparador;
    a.Nome = NewSave_NomeArquivo;
    a.Gravacao = Gravacao;
    TGravacao &g = a.Gravacao;
    g.DeviceName.clear();
    g.Serial.clear();
    // A comparison is stamped with the current date and time; any other recording keeps its own.
    g.DataHora = FLoggerComparador ? FormatDateTime(QStringLiteral("ddmmyyyy_hhnnss"), Now()) : NewSave_DataHora;
    g.NumeroLog = NewSave_NumeroLog;
    g.FrequenciaMs = NewSave_Frequencia;
    g.ValorInjecaoMS = NewDataLogger_ValorInjecaoMS;
    g.SondaNarrow = FSondaNarrow;
    a.Detalhes = FDetalhes;
    a.Controle = Controle;
    const TModeloScope &m = SLScope1->Modelo();
    // The zoom is always saved: X from the current view, Y from the model's static main-axis
    // bounds.
    a.TemZoom = true;
    a.ZoomXMin = m.XMin();
    a.ZoomXMax = m.XMax();
    a.ZoomYMin = TModeloScope::EixoPrincipalMin;
    a.ZoomYMax = TModeloScope::EixoPrincipalMax;
    return a;
}

QString TMDIChild::ArquivoDaGravacao() const
{
    // Without a folder the bare file name is the path.
    if (NewSave_DiretorioArquivo.isEmpty()) return NewSave_NomeArquivo;
    return QDir::cleanPath(MapearPastaWindows(NewSave_DiretorioArquivo) + u'/' + NewSave_NomeArquivo);
}

// After the recording changes, each chart channel is re-matched by tag; chart channels with no
// recording channel keep their samples.
void TMDIChild::SincronizarAmostras()
{
    TModeloScope &m = SLScope1->Modelo();
    TTemposCompartilhados tempos;
    for (int i = 0; i < m.QuantidadeCanais(); ++i) {
        if (const TCanalGravacao *c = Gravacao.CanalPorTag(m.Canal(i).Tag))
            mostrarAmostras(m, i, *c, tempos);
    }
}

void TMDIChild::AjustarFaixaOriginal()
{
    // The launch-control curve is no sample of the recording: the extent is the samples'.
    TModeloScope &m = SLScope1->Modelo();
    if (Gravacao.Amostras() > 0) {
        // Starts from the recording's first and last instants and widens to any channel's first or
        // last sample; example: a = 0.0 with a channel starting at -0.2 gives -0.2.
        double a = double(Gravacao.PrimeiroInstanteUs()) / 1e6, b = double(Gravacao.UltimoInstanteUs()) / 1e6;
        for (const TCanalGravacao &c : Gravacao.Canais) {
            if (c.Count() == 0) continue;
            a = std::min(a, c.Segundos(0));
            b = std::max(b, c.Segundos(c.Count() - 1));
        }
        m.SetFaixaOriginal(a, b);
    } else {
        // With no samples the model sets the extent itself.
        m.AjustarFaixaOriginal();
    }
}

// ---- start point and cutting ---------------------------------------------------------------

void TMDIChild::Grafico_Split()
{
    // Toggles arming of the start point; armed shows the split cursor.
    Split = !Split;
    if (Split)
        navegar(TNavegacao::Pan, Qt::SplitHCursor);
    else
        navegar(TNavegacao::Pan, Qt::CrossCursor);
}

void TMDIChild::GraficoIni()
{
    // Arming the start cut disarms the end cut, and GraficoFim does the reverse, so at most one is
    // armed.
    GraficoFinal = false;
    GraficoInicial = !GraficoInicial;
    navegar(TNavegacao::Pan, GraficoInicial ? Qt::SplitHCursor : Qt::CrossCursor);
}

void TMDIChild::GraficoFim()
{
    GraficoInicial = false;
    GraficoFinal = !GraficoFinal;
    navegar(TNavegacao::Pan, GraficoFinal ? Qt::SplitHCursor : Qt::CrossCursor);
}

void TMDIChild::Grafico_Cut()
{
    // Cuts at cursor 8 (start) or 9 (end); the chart, extent and sample count are refreshed and
    // the window marked changed only if the recording reports a cut.
    TModeloScope &m = SLScope1->Modelo();
    bool cortou = false;
    if (GraficoInicial)
        cortou = Gravacao.CortarInicio(SegundosParaUs(m.Cursor(8).Posicao));
    else if (GraficoFinal)
        cortou = Gravacao.CortarFim(SegundosParaUs(m.Cursor(9).Posicao));
    if (cortou) {
        SincronizarAmostras();
        AjustarFaixaOriginal();
        NewSave_Amostras = Gravacao.Amostras();
        Alterado = true;
        GraficoAlterado = true;
    }
    // The start point is zeroed after every call, whether or not anything was cut.
    NewSave_StartPoint = 0;
}

void TMDIChild::depoisDoPonto()
{
    // Only with the launch-control curve on the chart: its marks are reloaded, cleared and the
    // count set to 10.
    if (SLScope1->Modelo().IndicePorTag(TagControleLargada) < 0) return;
    CarregarMarcacaoControleTracao();
    LimparMarcacao();
    PontoTracaoQtd = 10;
}

// One click, three armed modes: the start point, the start cut or the end cut. Each needs
// UltimoXValido, set by the last pointer read.
void TMDIChild::SLScope1Click()
{
    if (carregando()) return;
    TModeloScope &m = SLScope1->Modelo();
    if (Split) {
        if (UltimoXValido) {
            Alterado = true;
            // The sample count is taken before DefinirInicio moves the start.
            NewSave_Amostras = Gravacao.Amostras();
            Gravacao.DefinirInicio(SegundosParaUs(UltimoX));
            SincronizarAmostras();
            AjustarFaixaOriginal();
            // The clicked sample is time zero now.
            lerNaAmostra(0);
        }
        // Unlike the cuts, the split disarms on any click, valid sample or not.
        navegar(TNavegacao::Pan, Qt::CrossCursor);
        FMapaMin = double(Gravacao.PrimeiroInstanteUs()) / 1e6;
        NewSave_StartPoint = FMapaMin;
        // Cursor 10 marks the recording's first instant after the split, and linkage 6 shades the
        // stretch before it in the layout's shade.
        m.Cursor(10).Posicao = FMapaMin;
        m.Cursor(10).Visivel = true;
        m.Ligacao(6).SelecaoVisivel = true;
        m.Ligacao(6).CorSelecao = FEscuro ? kSombraEscuro : kSombraClaro;
        Split = false;
        m.Alterado();
        depoisDoPonto();
        return;
    }
    // Nothing is armed: a plain click does nothing more.
    if (!GraficoInicial && !GraficoFinal) return;
    if (UltimoXValido) {
        if (GraficoInicial) {
            // A cut at time zero does not count as a change.
            if (UltimoX != 0) Alterado = true;
        } else {
            if (UltimoX != 0) GraficoAlterado = true;
            navegar(TNavegacao::Pan, Qt::CrossCursor);
        }
        FMapaMin = double(Gravacao.PrimeiroInstanteUs()) / 1e6;
        // The cursor is placed at UltimoX before Grafico_Cut reads it.
        m.Cursor(GraficoInicial ? 8 : 9).Posicao = UltimoX;
        Grafico_Cut();
        // An end cut removes the sample under the line: the last one kept takes its place.
        lerNaAmostra(UltimoX);
        // Every mode is disarmed after the cut.
        Split = GraficoInicial = GraficoFinal = false;
        navegar(TNavegacao::Pan, Qt::CrossCursor);
        m.Alterado();
    }
    depoisDoPonto();
}

// ---- zoom and scrolling ---------------------------------------------------------------------------

void TMDIChild::ZoomMais()
{
    // Zoom buttons switch the chart to zoom mode before stepping.
    navegar(TNavegacao::Zoom, Qt::CrossCursor);
    SLScope1->Modelo().ZoomPasso(+1);
}

void TMDIChild::ZoomMenos()
{
    navegar(TNavegacao::Zoom, Qt::CrossCursor);
    SLScope1->Modelo().ZoomPasso(-1);
}

void TMDIChild::ZoomOriginal()
{
    // The bar follows the restored view at once.
    SLScope1->Modelo().ZoomOriginal();
    acompanharScroll();
}

namespace {
// The scroll bar counts milliseconds.
constexpr double kPassosScroll = 1000;
// Seconds to bar steps, rounded half away from zero: 1.2345 s gives 1235.
int passosScroll(double segundos) { return int(std::llround(segundos * kPassosScroll)); }
} // namespace

void TMDIChild::acompanharScroll()
{
    // The bar shows where the view is on the data: its thumb is the view, its ends the
    // data's (or the view's, where the view goes past them). Shown while part of the data
    // is out of view.
    const TModeloScope &m = SLScope1->Modelo();
    const double xmin = m.XMin(), xmax = m.XMax(), largura = xmax - xmin;
    FZoomIn = largura / 2;
    FPSize = largura;
    FAjustandoScroll = true;
    // Shown when either edge of the view lies inside the data.
    Scroll->setVisible(xmin > m.OriginalMin() || xmax < m.OriginalMax());
    // Range from the lesser of the data's start and the view's start to the greater of (data end
    // minus view width) and the view's start, so the value set below is always in range. Example:
    // data 0 to 100 s, view 20 to 30 gives range 0 to 90000, page 10000, single step 1000, value
    // 20000.
    Scroll->setRange(passosScroll(std::min(m.OriginalMin(), xmin)), passosScroll(std::max(m.OriginalMax() - largura, xmin)));
    // At least one step, so a view narrower than a millisecond still has a page.
    Scroll->setPageStep(std::max(1, passosScroll(largura)));
    Scroll->setSingleStep(std::max(1, passosScroll(largura) / 10));
    Scroll->setValue(passosScroll(xmin));
    FAjustandoScroll = false;
}

void TMDIChild::SLScope1ZoomChanged()
{
    if (carregando()) return;
    navegar(TNavegacao::Zoom, Qt::CrossCursor);
    acompanharScroll();
}

// The bar's value in milliseconds becomes the view's start; the width is kept. Example: p = 20000
// with a 10 s view shows 20 to 30.
void TMDIChild::OnScroll(int p)
{
    navegar(TNavegacao::Pan, Qt::CrossCursor);
    TModeloScope &m = SLScope1->Modelo();
    const double inicio = p / kPassosScroll;
    m.SetFaixaX(inicio, inicio + (m.XMax() - m.XMin()));
}

void TMDIChild::SLScope1KeyUp(int key)
{
    // Up only steps in; Down also switches the chart to zoom mode first.
    if (key == Qt::Key_Up) {
        SLScope1->Modelo().ZoomPasso(+1);
    } else if (key == Qt::Key_Down) {
        navegar(TNavegacao::Zoom, Qt::CrossCursor);
        SLScope1->Modelo().ZoomPasso(-1);
    }
}

void TMDIChild::SLScope1Resize()
{
    if (carregando()) return;
    RedimensionarTitulo();
}

// ---- mouse -------------------------------------------------------------------------------------------

QString TMDIChild::TextoValor(int canal, double valor, bool rotuloMouse) const
{
    // Out-of-range channels give empty text.
    if (canal < 0 || canal >= MaxCanais) return {};
    const QString &formato = ChFormat[canal];
    if (formato == sFormatoFlag) {
        // In the pointer label only exactly 1 is on; in the read-outs anything above 0.5 is on, so
        // 0.6 reads on and 0.4 off.
        const bool ligado = rotuloMouse ? valor == 1 : valor * 10 > 5;
        return Traduzir(ligado ? txtJanelaFlagLigado : txtJanelaFlagDesligado, iIdioma);
    }
    // A format starting with '*' gives no text.
    if (formato.startsWith(u'*')) return {};
    if (!rotuloMouse) {
        const int tag = SLScope1->Modelo().Canal(canal).Tag;
        // Read-outs only: a temperature whose whole part is 235 says "off", so 235.7 does too.
        if ((tag == kTagTempMotor || tag == kTagTempAr) && std::trunc(valor) == kTemperaturaDesligada)
            return Traduzir(txtJanelaDesligado, iIdioma);
    }
    return FormatFloat(formato, valor) + ChUnit[canal];
}

void TMDIChild::SLScope1MouseMove(double x, double yPrincipal)
{
    if (carregando()) return;
    TModeloScope &m = SLScope1->Modelo();
    // The main-axis Y is kept for later use; cursor 4 takes the pointer's x and cursor 5 its Y
    // while PontoTracao is on.
    FUltimoMouseY = yPrincipal;
    lerEm(x);
    if (PontoTracao) {
        m.Cursor(4).Posicao = x;
        m.Cursor(4).Visivel = true;
        m.Cursor(5).Posicao = yPrincipal;
        m.Cursor(5).Visivel = true;
    } else {
        m.Cursor(5).Visivel = false;
    }
    m.Alterado();
}

void TMDIChild::lerNaAmostra(double x)
{
    // Clamps x into the recording's extent, so the read lands on a sample; nothing happens on an
    // empty recording. Example: an end cut at 12.0 whose last kept sample is 11.99 reads 11.99.
    if (Gravacao.Amostras() == 0) return;
    lerEm(std::clamp(x, double(Gravacao.PrimeiroInstanteUs()) / 1e6, double(Gravacao.UltimoInstanteUs()) / 1e6));
    SLScope1->Modelo().Alterado();
}

void TMDIChild::lerEm(double x)
{
    TModeloScope &m = SLScope1->Modelo();
    bool algum = false;
    // The x of the first channel with a sample there becomes UltimoX, the position label and
    // cursor 4.
    double xAmostra = x;
    QList<QLabel *> semValor;
    for (int i = 0; i < m.QuantidadeCanais(); ++i) {
        double y = 0, xs = 0;
        // xs is the x of the sample the model used for y.
        if (!m.ValorEmX(i, x, y, &xs)) {
            // A comparison's recording not started or already ended there.
            if (Gravacao.CanalPorTag(m.Canal(i).Tag))
                semValor << findChild<QLabel *>(QStringLiteral("CanalValor") + QString::number(m.Canal(i).Tag));
            continue;
        }
        if (!algum) xAmostra = xs;
        algum = true;
        // A window may lack the row (after an activation with one channel): skip it.
        auto *rotulo = findChild<QLabel *>(QStringLiteral("CanalValor") + QString::number(m.Canal(i).Tag));
        if (!rotulo) continue;
        const QString texto = TextoValor(i, y, false);
        // Rows of '*' formats other than the flag keep their existing text.
        if (!(i < MaxCanais && ChFormat[i].startsWith(u'*') && ChFormat[i] != sFormatoFlag)) rotulo->setText(texto);
    }
    // Rows of recording channels with no value are cleared only when some channel had one;
    // otherwise the labels are left and UltimoX becomes invalid.
    if (algum) {
        for (QLabel *rotulo : semValor)
            if (rotulo) rotulo->clear();
        pnlPosicao->setText(TextoPosicao(xAmostra, iIdioma));
        UltimoX = xAmostra;
        UltimoXValido = true;
        m.Cursor(4).Posicao = xAmostra;
        m.Cursor(4).Visivel = true;
    } else {
        UltimoX = 0;
        UltimoXValido = false;
    }
}

void TMDIChild::SLScope1OverChannel(int canal)
{
    // The channel under the pointer is not tracked while PontoTracao is on.
    if (carregando() || PontoTracao) return;
    ChAtual = canal;
}

QString TMDIChild::SLScope1CustomMouseHitLabel()
{
    // The pointer label is empty unless the pointed channel exists and a valid X was read.
    if (carregando() || ChAtual < 0 || ChAtual >= SLScope1->Modelo().QuantidadeCanais()) return {};
    double y = 0;
    if (!UltimoXValido || !SLScope1->Modelo().ValorEmX(ChAtual, UltimoX, y)) return {};
    return TextoValor(ChAtual, y, true);
}

// ---- channel selection and visibility ---------------------------------------------------------------

void TMDIChild::limparSelecao()
{
    TModeloScope &m = SLScope1->Modelo();
    for (int i = 0; i < MaxLinhas; ++i) {
        if (fLabelNome[size_t(i)]) {
            negrito(fLabelNome[size_t(i)], false);
            // Names go back to light text in the dark layout and black otherwise, not
            // corTextoLayout; every line width goes back to 1.
            corTexto(fLabelNome[size_t(i)], FEscuro ? TCores::Claro() : QColor(Qt::black));
        }
        if (fLabelValor[size_t(i)]) negrito(fLabelValor[size_t(i)], false);
    }
    for (int i = 0; i < m.QuantidadeCanais(); ++i) m.Canal(i).Largura = 1;
}

void TMDIChild::selecionar(int canal)
{
    TModeloScope &m = SLScope1->Modelo();
    // Selecting the marked channel again unmarks it; both callers have already cleared bold and
    // widths, so nothing is drawn as selected.
    if (canal == AtualMarcado) {
        AtualMarcado = -1;
        return;
    }
    AtualMarcado = canal;
    TCanalScope &c = m.Canal(canal);
    // The selected channel is drawn twice as wide, with its axis shown in its readable colour.
    c.Largura = 2;
    c.Eixo.Visivel = true;
    aplicarCoresEixo(canal, corCanal(c.Cor));
    if (canal < MaxLinhas) {
        if (QLabel *n = fLabelNome[size_t(canal)]) {
            negrito(n, true);
            corTexto(n, corCanal(c.Cor));
        }
        if (QLabel *v = fLabelValor[size_t(canal)]) negrito(v, true);
    }
}

void TMDIChild::SLScope1ChannelsClick(int canal)
{
    TModeloScope &m = SLScope1->Modelo();
    // Ignored while loading or while the launch-control curve is on the chart; only the clicked
    // channel's axis stays visible.
    if (carregando() || m.IndicePorTag(TagControleLargada) >= 0) return;
    if (canal < 0 || canal >= m.QuantidadeCanais()) return;
    limparSelecao();
    for (int i = 0; i < m.QuantidadeCanais(); ++i) m.Canal(i).Eixo.Visivel = i == canal;
    selecionar(canal);
    m.Alterado();
}

void TMDIChild::MarcarCanal(int tag)
{
    TModeloScope &m = SLScope1->Modelo();
    const int canal = m.IndicePorTag(tag);
    limparSelecao();
    for (int i = 0; i < m.QuantidadeCanais(); ++i)
        if (m.Canal(i).Tag != TagControleLargada) m.Canal(i).Eixo.Visivel = false;
    if (canal >= 0) selecionar(canal);
    m.Alterado();
}

void TMDIChild::CanalVisivelClick(QCheckBox *caixa)
{
    TModeloScope &m = SLScope1->Modelo();
    // Every chart channel with the box's tag follows the box.
    const int tag = caixa->property("Tag").toInt();
    for (int i = 0; i < m.QuantidadeCanais(); ++i)
        if (m.Canal(i).Tag == tag) m.Canal(i).Visivel = caixa->isChecked();
    eixoDeCanalVisivel();
    marcarTodos();
    m.Alterado();
}

void TMDIChild::marcarTodos()
{
    bool todos = true;
    // The header box is checked only when every existing row box is.
    for (int i = 0; i < MaxLinhas && todos; ++i) todos = !fCheck[size_t(i)] || fCheck[size_t(i)]->isChecked();
    ckbVisualizarCanais->setChecked(todos);
}

void TMDIChild::eixoDeCanalVisivel()
{
    // The value axis on show belongs to a shown channel: a hidden channel gives it up
    // to the first one shown (the launch-control curve keeps its own).
    TModeloScope &m = SLScope1->Modelo();
    bool mostrado = false;
    for (int i = 0; i < m.QuantidadeCanais(); ++i) {
        TCanalScope &c = m.Canal(i);
        if (c.Tag == TagControleLargada) continue;
        if (!c.Visivel) c.Eixo.Visivel = false;
        mostrado = mostrado || c.Eixo.Visivel;
    }
    for (int i = 0; i < m.QuantidadeCanais() && !mostrado; ++i) {
        TCanalScope &c = m.Canal(i);
        if (c.Tag != TagControleLargada && c.Visivel) mostrado = c.Eixo.Visivel = true;
    }
}

// setChecked does not emit clicked, so each box's handler is called directly.
void TMDIChild::ckbVisualizarCanaisClick()
{
    const bool marcado = ckbVisualizarCanais->isChecked();
    for (int i = 0; i < MaxLinhas; ++i) {
        if (QCheckBox *c = fCheck[size_t(i)]) {
            c->setChecked(marcado);
            CanalVisivelClick(c);
        }
    }
}

// ---- lifecycle ---------------------------------------------------------------------------------------

void TMDIChild::FormShow()
{
    // Runs once per window; FMostrado also gates Idioma on language changes.
    if (FMostrado) return;
    FMostrado = true;
    Idioma();
    ControleAtivo = false;
    InformacoesAtivo = false;
    FEscuro = ConfigLocal().Escuro();
    navegar(TNavegacao::Pan, Qt::CrossCursor);
    Split = GraficoInicial = GraficoFinal = false;
    UltimoX = 0;
    UltimoXValido = false;
    TModeloScope &m = SLScope1->Modelo();
    if (m.QuantidadeGruposMarcadores() > 0) m.Marcadores(0).Visivel = true;
    PontoTracaoQtd = 0;
    // Counts the windows on the main window and gives this one its id.
    ++FPrincipal.QtdJanela;
    FJanela = FId;
    RedimensionarTitulo();
    FPrincipal.Botoes(true);
    if (m.Titulo.isEmpty()) m.Titulo = QStringLiteral("Zembrax logger");
    pintarLayout();
    // The right panel shrinks to 1 pixel once shown.
    pnlRight->setFixedWidth(1);
    m.Alterado();
}

QColor TMDIChild::corTextoLayout() const { return FEscuro ? TCores::Claro() : TCores::Fundo(); }

// The channel's colour adjusted to the target contrast on the chart background of the current
// layout.
QColor TMDIChild::corCanal(const QColor &cor) const
{
    return CorLegivelSobre(cor, FundoDosGraficos(FEscuro), ContrasteAlvoTextos);
}

void TMDIChild::pintarLayout()
{
    // Panels get the form colour; the row area and header get the edit colour in the dark layout.
    const QColor fundo = FEscuro ? TCores::Fundo() : kFundoForm;
    for (QWidget *w : {static_cast<QWidget *>(this), pnlLeft, pnlCenter, pnlRight}) pintar(w, fundo);
    pintar(FLinhas, FEscuro ? TCores::FundoEdicao() : kFundoForm);
    pintar(pnlGraficoHeader, FEscuro ? TCores::FundoEdicao() : kFundoForm);
    for (QWidget *w : {pnlPosicao, lbTodos}) corTexto(w, corTextoLayout());
    // The box's tick is drawn in the text colour on the base colour (white): a light text
    // colour there hides the tick. The box has no caption of its own ("Todos?" is lbTodos).
    QPalette p = ckbVisualizarCanais->palette();
    p.setColor(QPalette::WindowText, corTextoLayout());
    ckbVisualizarCanais->setPalette(p);
    TModeloScope &m = SLScope1->Modelo();
    if (FEscuro) {
        m.CorFundo = m.CorArea = TCores::Fundo();
        m.CorTitulo = m.CorTextoX = TCores::Claro();
        m.CorLinhaX = TCores::Fundo();
        m.CorGrade = TCores::FundoEdicao();
    } else {
        m.CorFundo = m.CorArea = m.CorLinhaX = kClaroFundo;
        m.CorGrade = QColor(0xDC, 0xDC, 0xDC);
        m.CorTitulo = m.CorTextoX = TCores::Fundo();
    }
    // The rows made before take the layout's colours.
    for (int i = 0; i < MaxLinhas; ++i) {
        if (fPanel[size_t(i)]) pintar(fPanel[size_t(i)], FundoDosGraficos(FEscuro));
        if (fLabelNome[size_t(i)]) corTexto(fLabelNome[size_t(i)], corTextoLayout());
    }
}

// Re-reads the dark setting and repaints. Channel colours are recomputed from the colour first
// requested for each tag, so repeated switches do not drift.
void TMDIChild::AplicarLayout()
{
    FEscuro = ConfigLocal().Escuro();
    pintarLayout();
    TModeloScope &m = SLScope1->Modelo();
    for (int i = 0; i < m.QuantidadeCanais(); ++i) {
        TCanalScope &c = m.Canal(i);
        const QColor pedida = FCoresCanais.value(c.Tag, c.Cor);
        c.Cor = corCanal(pedida);
        aplicarCoresEixo(i, c.Cor);
        if (i >= MaxLinhas) continue;
        if (fLabelValor[size_t(i)]) corTexto(fLabelValor[size_t(i)], corCanal(pedida));
        if (fLabelNome[size_t(i)] && i == AtualMarcado) corTexto(fLabelNome[size_t(i)], corCanal(pedida));
    }
    m.Ligacao(6).CorSelecao = FEscuro ? kSombraEscuro : kSombraClaro;
    // Linkage 7 is recoloured only while its selection is shown.
    if (m.Ligacao(7).SelecaoVisivel) m.Ligacao(7).CorSelecao = FEscuro ? TCores::Fundo() : TCores::Claro();
    // The drag-race marks shade their stretches in the layout's colour.
    RefazerMarcacoes();
    RedimensionarTitulo();
}

void TMDIChild::FormActivate() { FormActive(); }

void TMDIChild::Idioma()
{
    // The language index is re-read from the local configuration each time.
    iIdioma = ConfigLocal().IdiomaInt();
    lbTodos->setText(Traduzir(txtJanelaTodos, iIdioma));
    if (PaginaControle) PaginaControle->Idioma(iIdioma);
    if (PaginaDetalhes) PaginaDetalhes->Idioma(iIdioma);
    // The read-outs keep their place and say it in the language (an on/off channel, a
    // sensor that reads off); before the pointer gives one, the time zero.
    if (UltimoXValido) lerEm(UltimoX);
    else pnlPosicao->setText(TextoTempoZero(iIdioma));
    TModeloScope &m = SLScope1->Modelo();
    m.TituloX = Traduzir(txtJanelaTempoSegundos, iIdioma);
    if (m.QuantidadeGruposMarcadores() > 0) m.Marcadores(0).Rotulo = Traduzir(txtJanelaPontoTracao, iIdioma);
    m.Ligacao(5).Texto = Traduzir(txtJanelaGraficoSelecionado, iIdioma);
    RefazerMarcacoes();
    for (int i = 0; i < m.QuantidadeCanais(); ++i) {
        TCanalScope &c = m.Canal(i);
        QString nome, titulo;
        if (c.Tag == TagControleLargada) {
            nome = titulo = Traduzir(txtJanelaTracao, iIdioma);
        } else if (!NomeCanalDatalog(c.Tag, FLoggerComparador, FSondaNarrow, iIdioma, nome, titulo)) {
            continue;
        }
        c.Nome = nome;
        c.Eixo.Titulo = titulo;
        if (i < MaxCanais) ChNome[i] = nome;
        if (i < MaxLinhas && fLabelNome[size_t(i)]) {
            fLabelNome[size_t(i)]->setText(nome);
            fLabelNome[size_t(i)]->setToolTip(nome);
        }
        // The recording's own channels take the new names too, so a save carries them.
        for (TCanalGravacao &g : Gravacao.Canais)
            if (g.Tag == c.Tag) {
                g.Nome = nome;
                g.TituloEixo = titulo;
            }
    }
    m.Alterado();
}

void TMDIChild::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    // Only after the first show; earlier, FormShow applies the language.
    if (e->type() == QEvent::LanguageChange && FMostrado) protegido([this] { Idioma(); });
}

// True lets the window close. A No closes without saving; any answer other than Yes cancels.
bool TMDIChild::FormCloseQuery()
{
    if (!TemAlteracoes()) return true;
    const bool digitados = FDetalhesDigitados;
    FPrincipal.GravarLog(QStringLiteral("Fechando CHILD..."));
    // With many windows open the question says which recording it is about.
    const QString arquivo = FArquivoCompleto.isEmpty() ? NewSave_NomeArquivo : FArquivoCompleto;
    const int resposta =
        ConfirmarOuCancelar(ComQuebras(Traduzir(txtFecharAlterado, iIdioma) + QStringLiteral("\r\n") + arquivo));
    if (resposta == mrNo) return true;
    if (resposta != mrYes) return false;
    // digitados was read before the question and decides whether the details page is saved.
    if (digitados) {
        // What was typed on the details page is saved with the recording.
        SalvarDetalhesGrafico();
        Alterado = true;
    }
    // With no save routine set, the window closes as after a No.
    if (!SalvarGrafico) return true;
    try {
        if (NovoArquivo) {
            QString nome = NewSave_NomeArquivo;
            // A cancelled name prompt keeps the window open.
            if (!InputQuery(Traduzir(txtJanelaSalvarComo, iIdioma), Traduzir(txtNomeDoLogger, iIdioma), nome)) return false;
            SalvarGrafico(*this, ArquivoNaPastaLogs(nome));
        } else {
            SalvarGrafico(*this, ArquivoDaGravacao());
        }
    } catch (const EAbort &) {
        // The failed save said so: the window keeps its recording.
        return false;
    }
    // An overwrite declined leaves the recording changed.
    if (Alterado) return false;
    FPrincipal.GravarLog(Traduzir(txtSucesso, iIdioma));
    return true;
}

void TMDIChild::FormClose()
{
    // The chart's contents are removed only when the chart was not changed.
    if (!GraficoAlterado) {
        SLScope1->Modelo().RemoverTudo();
        FPrincipal.GravarLog(QStringLiteral("Limpou CHILD..."));
    }
    cds.reset();
    FPrincipal.GravarLog(QStringLiteral("Fechando caFree..."));
}

void TMDIChild::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!FMostrado) protegido([this] { FormShow(); });
}

void TMDIChild::FormKeyDown(QKeyEvent *e)
{
    // Holding Ctrl pans with the open hand; releasing it returns to zoom in FormKeyUp.
    if (e->key() == Qt::Key_Control) navegar(TNavegacao::Pan, Qt::OpenHandCursor);
}

void TMDIChild::FormKeyUp(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Control) navegar(TNavegacao::Zoom, Qt::CrossCursor);
    SLScope1KeyUp(e->key());
}

void TMDIChild::keyPressEvent(QKeyEvent *e)
{
    protegido([&] { FormKeyDown(e); });
    // Up, Down and Ctrl are not passed on to the base class.
    if (e->key() != Qt::Key_Up && e->key() != Qt::Key_Down && e->key() != Qt::Key_Control) QWidget::keyPressEvent(e);
}

void TMDIChild::keyReleaseEvent(QKeyEvent *e)
{
    // Auto-repeat releases are ignored, so a held arrow zooms once when released.
    if (!e->isAutoRepeat()) protegido([&] { FormKeyUp(e); });
    if (e->key() != Qt::Key_Up && e->key() != Qt::Key_Down && e->key() != Qt::Key_Control) QWidget::keyReleaseEvent(e);
}

bool TMDIChild::eventFilter(QObject *obj, QEvent *e)
{
    // A left-button release on a row's name marks its channel and is consumed; other events go on
    // as usual.
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
        if (auto *rotulo = qobject_cast<QLabel *>(obj); rotulo && rotulo->objectName().startsWith(QLatin1String("CanalNome"))) {
            protegido([&] { MarcarCanal(rotulo->property("Tag").toInt()); });
            return true;
        }
    }
    return QWidget::eventFilter(obj, e);
}
