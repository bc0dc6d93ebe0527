/*
 * Edits the main injection map one bank at a time: each bank's time list is loaded from the map
 * into a one-row table, whose columns follow the MAP or TPS layout, and the table is bound to a
 * grid and to a chart series. Every handler works on a TBancada built from a bool, so one set of
 * commands serves both bank A and bank B. FMapaAHabilitado names the bank that the legend, the
 * chart click and the selection bands follow, and Fields and FFieldSelecionado place those bands.
 * While CarregarDados runs, FCaregandoDados is set, which holds back chart rescaling until both
 * banks are loaded. Salvar may clear a quick adjustment after asking, then copies each table back
 * into the map's lists.
 */
#include "uFormIJMapBancadaA.h"

#include "EuDialogs.h"
#include "SysUtils.h"
#include "uCores.h"
#include "uFormInjecaoMSDlg.h"
#include "uFormPercentualDlg.h"
#include "uLanguage.h"
#include "uTextosEditores.h"
#include "uTabelaEditor.h"
#include "uZembrax.h"
#include "uTextosComuns.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QBoxLayout>
#include <algorithm>
#include <limits>

// The pointers refer to the form's own members, so a TBancada stays valid as long as the form
// does; bancada(a) builds a new one on each call.
struct TformMapBancadaA::TBancada {
    bool A;
    TGradeTabela *Grid;
    TTabela *Tabela;
    TSerieLinha *Serie;
};

namespace {

const TTexto txtEixoMAP = {"MAP - Pressão absoluta no coletor (bar)", "MAP - Absolute manifold pressure (bar)",
                           "MAP - Pression absolue dans le collecteur (bar)", "MAP - Presión absoluta del colector (bar)"};
const TTexto txtEixoTPS = {"TPS - posição de abertura de borboleta", "TPS - throttle opening position",
                           "TPS - position d'ouverture du papillon", "TPS - posición de apertura de la mariposa"};
// "%1": the bank and its adjustment ("A: 5%").
const TTexto txtAjusteRapidoEmUso = {
    "Atenção: Você está utilizando o ajuste rápido do mapa principal %1.\nDeseja zerar essa correção?",
    "Warning: you are using the quick adjustment of the main map %1.\nDo you want to reset this correction to zero?",
    "Attention\u00A0: vous utilisez le réglage rapide de la cartographie principale %1.\nVoulez-vous remettre cette "
    "correction à zéro\u00A0?",
    "Atención: está utilizando el ajuste rápido del mapa principal %1.\n¿Desea poner esta corrección a cero?"};

// Every value the commands and the value dialog produce stays within what the
// image's tick word holds; the key steps keep to the page's own range.
const Currency TempoMinimo = Currency(0);
// Bounds only the step keys; every other command is bounded by MaximoTempoInjecao.
const Currency TempoMaximoTecla = Currency(14);
// TPS columns go in steps of 5%, so 21 columns give the headers 0% through 100% (5 * 20 = 100).
constexpr int ColunasTPS = 21;

// Any layout other than tpMAP is treated as TPS, for the list, the labels, the column count and
// the axis title alike.
bool layoutMAP(const TZembrax &m) { return m.Configuracoes.MapaPrincipal == tpMAP; }

// A template, so it hands back a const list for the const map in carregarBancada and a writable
// list for the map in Salvar.
template <typename Mapa>
auto &listaDaBancada(Mapa &m, bool a)
{
    if (layoutMAP(m)) return a ? m.Injecao.MapaPrincipal_A : m.Injecao.MapaPrincipal_B;
    return a ? m.Injecao.TPS_A : m.Injecao.TPS_B;
}

// The image field of that list.
const char *campoDaBancada(const TZembrax &m, bool a)
{
    if (layoutMAP(m)) return a ? "Injecao.MapaPrincipal_A" : "Injecao.MapaPrincipal_B";
    return a ? "Injecao.TPS_A" : "Injecao.TPS_B";
}

Currency deadTime(const TZembrax &m, bool a) { return a ? m.Configuracoes.DeadTimeA : m.Configuracoes.DeadTimeB; }
int ajusteRapido(const TZembrax &m, bool a)
{
    return a ? m.Injecao.AjusteRapidoMapaPrincipalA : m.Injecao.AjusteRapidoMapaPrincipalB;
}

// The rules of a bank's times: three decimals, what the tick word holds for every
// command, 0 .. 14 ms for the step keys, the key step of the bank's resolution
// (doubled with Shift); every result on the tick the word keeps, so the cell shows
// what is sent.
TPoliticaValor politicaDaBancada(const TZembrax &m, bool a)
{
    // Example: if a bank's resolution gives a step of p, plain keys move by p and Shift keys by
    // 2p, within 0 .. 14 ms.
    TPoliticaValor p;
    p.Minimo = TempoMinimo;
    p.Maximo = MaximoTempoInjecao;
    p.MinimoTecla = TempoMinimo;
    p.MaximoTecla = TempoMaximoTecla;
    p.Passo = PassoDaResolucao(a ? m.Configuracoes.ResolucaoMAPA_A : m.Configuracoes.ResolucaoMAPA_B);
    p.PassoShift = p.Passo + p.Passo;
    p.Decimais = 3;
    p.Formato = QStringLiteral("0.000");
    p.Guardado = GuardadoNoCampo(campoDaBancada(m, a));
    p.Arredondado = ArredondadoNoCampo(campoDaBancada(m, a));
    return p;
}

QString cabecalhoDaColuna(const TZembrax &m, int i)
{
    if (layoutMAP(m)) return RotuloMAP(i);
    // A TPS column i is headed by 5 * i percent; for example, column 7 is headed "35%".
    return QStringLiteral("%1%").arg(5 * i);
}

QString rotuloDoPonto(const TZembrax &m, int i)
{
    return layoutMAP(m) ? RotuloMAP(i) : LegendaTPS5[size_t(i)];
}

QString tituloEixoX(const TZembrax &m)
{
    return Traduzir(layoutMAP(m) ? txtEixoMAP : txtEixoTPS);
}

// The largest shown value of a bank; -infinity when it has none.
double maiorDaBancada(const TTabela &t)
{
    const std::optional<Currency> maior = t.MaiorMostrado(0);
    // A bank with no shown value returns -infinity, so it loses the comparison in AtualizaGrafico.
    return maior ? maior->toDouble() : -std::numeric_limits<double>::infinity();
}

int colunasDoLayout(const TZembrax &m)
{
    if (!layoutMAP(m)) return ColunasTPS;
    return ColunasMAP(m.Configuracoes.PressaoMaxima);
}

// Clears a flag when the load ends, however it ends.
struct TMarcaCarga {
    bool &flag;
    explicit TMarcaCarga(bool &f) : flag(f) { flag = true; }
    ~TMarcaCarga() { flag = false; }
};

} // namespace

// Builds the page's widgets and wires their events, then sets the texts through Idioma. Bank B's
// panel starts hidden and only a load can show it.
TformMapBancadaA::TformMapBancadaA(QWidget *parent) : TFormTabela(parent)
{
    setObjectName(QStringLiteral("formMapBancadaA"));

    QBoxLayout *layout = CriarLayoutPagina(this);
    Header = CriarCabecalho(this, layout, lbLegenda, QStringLiteral("PERCENTUAL ") + FormatFloat(QStringLiteral("0.0"), 0) + QStringLiteral(" %"));

    ChartMapA = CriarGraficoPagina(this, layout, QStringLiteral("ChartMapA"));
    SeriesMapA = &AdicionarSerieTabela(*ChartMapA, QStringLiteral("A"), TCores::Injecao());
    SeriesMapB = &AdicionarSerieTabela(*ChartMapA, QStringLiteral("B"), TCores::InjecaoBancadaB());
    TEixoGrafico &eixoY = ChartMapA->Modelo().EixoY();
    eixoY.SetIncremento(1);
    // A starting range only; AtualizaGrafico rescales the axis through EscalaMS once data is
    // loaded.
    eixoY.SetFaixa(0, 10);

    GridA = CriarPainelGrade(this, layout, pnlBottomA, &lbA, QStringLiteral("A"), QStringLiteral("pnlBottomA"),
                             QStringLiteral("GridA"));
    lbA->setObjectName(QStringLiteral("lbA"));
    GridB = CriarPainelGrade(this, layout, pnlBottomB, &Label1, QStringLiteral("B"), QStringLiteral("pnlBottomB"),
                             QStringLiteral("GridB"));
    Label1->setObjectName(QStringLiteral("Label1"));
    pnlBottomB->setVisible(false);
    // Each grid shows row 0 of its own bank's table.
    GridA->Ligar(TabelaA, {0});
    GridB->Ligar(TabelaB, {0});

    popA = new QMenu(this);
    popA->setObjectName(QStringLiteral("popA"));
    PopB = new QMenu(this);
    PopB->setObjectName(QStringLiteral("PopB"));

    // Colours.
    AplicarCoresGrafico(*ChartMapA);
    AplicarCoresGrade(*GridA, TCores::Injecao());
    AplicarCoresGrade(*GridB, TCores::InjecaoBancadaB());
    CorDaFonte(lbA, TCores::Injecao());
    CorDaFonte(Label1, TCores::InjecaoBancadaB());
    CorDaFonte(lbLegenda, TCores::Injecao());

    // Events.
    for (bool a : {true, false}) {
        const TBancada b = bancada(a);
        b.Grid->OnKeyDown = [this, a](QKeyEvent *e) { return teclaDaGrade(bancada(a), e); };
        connect(b.Grid, &TGradeTabela::Clicado, this, [this, a] {
            ExecutarEvento([this, a] {
                selecionar(bancada(a));
                AtualizarLegenda();
            });
        });
        auto selecionado = [this, a] {
            ExecutarEvento([this, a] {
                AtualizarLegenda();
                // Written after AtualizarLegenda, so the grid's current column replaces the
                // selection's left column that AtualizarLegenda stored.
                FFieldSelecionado = bancada(a).Grid->Col();
            });
        };
        connect(b.Grid, &TGradeTabela::Entrou, this, selecionado);
        connect(b.Grid, &TGradeTabela::Saiu, this, selecionado);
        connect(b.Grid, &TGradeTabela::DuploClique, this,
                [this, a] { ExecutarEvento([this, a] { informarValor(bancada(a)); }); });
        QMenu *menu = a ? popA : PopB;
        connect(b.Grid, &QWidget::customContextMenuRequested, this,
                [menu, g = b.Grid](const QPoint &p) { menu->popup(g->viewport()->mapToGlobal(p)); });
        criarComandos(b, menu, a ? ComandosA : ComandosB);
    }
    connect(ChartMapA, &QCustomPlot::mouseMove, this, [this](QMouseEvent *e) {
        ExecutarEvento([this, e] {
            FMapaAHabilitado = true;
            // Moving the mouse over the chart selects bank A and finds the point under the cursor
            // on series A, so the next chart click goes to grid A.
            FValueIndex = GetXValueIndex(ChartMapA, *SeriesMapA, int(e->position().x()) - 2);
        });
    });
    connect(ChartMapA, &TGraficoLinhas::Clicado, this, [this] {
        ExecutarEvento([this] {
            // FValueIndex starts at -1 and stays negative until the mouse finds a point, so such a
            // click does nothing.
            if (FValueIndex < 0) return;
            const TBancada b = bancada(FMapaAHabilitado);
            b.Grid->MoverPara(FValueIndex);
            b.Grid->setFocus(Qt::MouseFocusReason);
            selecionar(b);
            AtualizarLegenda();
        });
    });
    connect(ChartMapA, &TGraficoLinhas::Desenhado, this, [this] { ExecutarEvento([this] { AtualizaGrafico(); }); });
    InstalarTeclaAntialias(this, *ChartMapA);

    Idioma();
}

TformMapBancadaA::~TformMapBancadaA() { DesligarEventos(this); }

TformMapBancadaA::TBancada TformMapBancadaA::bancada(bool a)
{
    if (a) return {true, GridA, &TabelaA, SeriesMapA};
    return {false, GridB, &TabelaB, SeriesMapB};
}

void TformMapBancadaA::criarComandos(const TBancada &b, QMenu *menu, TComandos &cmd)
{
    const bool a = b.A;
    auto acao = [menu](const TTexto &texto, const QString &nome, std::function<void()> fn) {
        return AdicionarComando(menu, texto, nome, std::move(fn));
    };
    // Gives each bank's actions distinct object names, for example "popAdicionar_A" and
    // "popAdicionar_B".
    const QString sufixo = a ? QStringLiteral("_A") : QStringLiteral("_B");
    cmd.Adicionar = acao(txtMenuAdicionarBancada, QStringLiteral("popAdicionar") + sufixo, [this, a] {
        passo(bancada(a), 1, false);
        // After a menu step, only bank A moves its cursor one column to the right; bank B's cursor
        // stays where it is.
        if (a) cursorAposSelecao(bancada(a));
    });
    cmd.Diminuir = acao(txtMenuDiminuirBancada, QStringLiteral("popDiminuir") + sufixo, [this, a] {
        passo(bancada(a), -1, false);
        if (a) cursorAposSelecao(bancada(a));
    });
    cmd.AdicionarPerc = acao(txtMenuAdicionarPerc, QStringLiteral("popAdicionarPerc") + sufixo,
                             [this, a] { percentual(bancada(a), true); });
    cmd.DiminuirPerc = acao(txtMenuDiminuirPerc, QStringLiteral("popDiminuirPerc") + sufixo,
                            [this, a] { percentual(bancada(a), false); });
    cmd.RepetirUltimoValor =
        acao(a ? txtMenuRepetirUltimoLinhaA : txtMenuRepetirUltimoLinha,
             QStringLiteral("popRepetirUltimoValor") + sufixo, [this, a] { repetirUltimoValor(bancada(a)); });
    cmd.Interpolar = acao(txtMenuInterpolarAtalho, QStringLiteral("popInterpolarMapa") + sufixo,
                          [this, a] { interpolar(bancada(a)); });
    cmd.InformarValor = acao(txtMenuInformarValor, QStringLiteral("popInformarValorBancada") + sufixo,
                             [this, a] { informarValor(bancada(a)); });
}

bool TformMapBancadaA::BancadaBVisivel(const TZembrax &m)
{
    return m.Configuracoes.TipoInjecao == tpMultiponto && m.Configuracoes.TipoBancada == tpAB_Independentes;
}

// ---- loading --------------------------------------------------------------------------------

void TformMapBancadaA::Idioma()
{
    iIdioma = IndiceIdioma();
    ChartMapA->Modelo().EixoY().SetTitulo(Traduzir(txtMapaPrincipalDeInjecao, iIdioma));
    Header->SetCaption(Cabecalho(txtMapaPrincipalDeInjecao, iIdioma));
    SetCaption(Traduzir(txtMapaPrincipalDeInjecao, iIdioma));
    // The X axis title names the map's load (MAP or TPS), which loading the map sets.
    ChartMapA->Modelo().EixoX().SetTitulo(Traduzir(FLayoutMAP ? txtEixoMAP : txtEixoTPS, iIdioma));
    // The legend is shown only in Portuguese.
    lbLegenda->setVisible(iIdioma == idPortugues);
}

void TformMapBancadaA::CarregarDados(const TZembrax &m)
{
    TModeloGrafico &modelo = ChartMapA->Modelo();
    modelo.EixoX().SetTitulo(tituloEixoX(m));
    // Set before anything is loaded, so the atualizarGrafico calls inside each bank load skip
    // rescaling until this method returns.
    const TMarcaCarga carga(FCaregandoDados);
    FLayoutMAP = layoutMAP(m);
    FBancadaB = BancadaBVisivel(m);
    FDeadTime[0] = m.Configuracoes.DeadTimeA;
    FDeadTime[1] = m.Configuracoes.DeadTimeB;
    FRotacaoMaxima = m.Configuracoes.RotacaoMaxima;
    // After a load, the legend and the chart click follow bank A again.
    FMapaAHabilitado = true;
    modelo.EixoY().SetMaximoAutomatico(false);
    CarregarDadosMAPA_A(m);
    // BancadaBVisivel decides both whether B is loaded and whether its panel is shown.
    if (FBancadaB) {
        CarregarDadosMAPA_B(m);
        pnlBottomB->setVisible(true);
    } else {
        // Nothing of a bank the page does not show stays on the chart.
        limparBancada(bancada(false));
        pnlBottomB->setVisible(false);
    }
    modelo.EixoX().SetTamanhoRotulos(45);
    modelo.EixoY().SetTamanhoRotulos(45);
}

void TformMapBancadaA::CarregarDadosMAPA_A(const TZembrax &m)
{
    carregarBancada(bancada(true), m);
    GridA->setFocus(Qt::OtherFocusReason);
}

void TformMapBancadaA::CarregarDadosMAPA_B(const TZembrax &m) { carregarBancada(bancada(false), m); }

void TformMapBancadaA::carregarBancada(const TBancada &b, const TZembrax &m)
{
    // 21 columns for TPS; for MAP, the count follows the map's maximum pressure.
    const int n = colunasDoLayout(m);
    QStringList cabecalhos, rotulos;
    for (int i = 0; i < n; ++i) {
        cabecalhos << cabecalhoDaColuna(m, i);
        rotulos << rotuloDoPonto(m, i);
    }
    TTabela &t = *b.Tabela;
    t.Limpar();
    t.DefinirColunas(cabecalhos, rotulos);
    t.AdicionarLinha(politicaDaBancada(m, b.A), b.A ? QStringLiteral("A") : QStringLiteral("B"));
    const TList<Currency> &lista = listaDaBancada(m, b.A);
    // Default-constructed, so with an empty list every column takes that default value.
    Currency anterior;
    // Example: a list of 18 entries with 21 columns gives columns 18, 19 and 20 the value of entry
    // 17.
    for (int i = 0; i < n; ++i) {
        // As decoded, so an untouched cell goes back to its own tick; a column past the
        // list's end repeats the one before.
        const Currency v = i < lista.Count() ? lista[i] : anterior;
        t.SetValor(0, i, v);
        anterior = v;
    }
    // The adjustment comes from the bank's quick adjustment percent and its dead time. It is kept
    // beside the stored values, which stay free of it.
    t.DefinirAjuste(0, AjustePercentualInjecao(ajusteRapido(m, b.A), deadTime(m, b.A)));
    t.Notificar(true);
    atualizarGrafico(b);
}

void TformMapBancadaA::limparBancada(const TBancada &b)
{
    // After this the table has no columns, so percentual, informarValor and AtualizarLegenda
    // return early for the bank.
    b.Serie->Clear();
    b.Tabela->Limpar();
    b.Tabela->Notificar(true);
}

void TformMapBancadaA::AtualizarGraficoA() { atualizarGrafico(bancada(true)); }
void TformMapBancadaA::AtualizarGraficoB() { atualizarGrafico(bancada(false)); }

void TformMapBancadaA::atualizarGrafico(const TBancada &b)
{
    // Refills the series from row 0, rescales the chart, then redraws the selection bands.
    PreencherSerie(*b.Serie, *b.Tabela, 0);
    AtualizaGrafico();
    ChartMapABeforeDrawSeries();
}

void TformMapBancadaA::AtualizaGrafico()
{
    // While loading, bank B may still hold the previous map's values when bank A is loaded, so
    // rescaling waits.
    if (FCaregandoDados) return;
    // Scales to the series of whichever bank has the larger shown maximum, with a tie going to B.
    // Example: A at 8.5 and B at 6 gives 6 < 8.5, so A's MaxY is used. If both banks are empty,
    // -inf < -inf is false, so B's is used.
    const double maior = maiorDaBancada(TabelaB) < maiorDaBancada(TabelaA) ? SeriesMapA->MaxY() : SeriesMapB->MaxY();
    EscalaMS(ChartMapA->Modelo().EixoY(), maior);
}

void TformMapBancadaA::AtualizarDados() {}

void TformMapBancadaA::FormShow()
{
    TFormTabela::FormShow();
    CarregarDados();
    GridA->MoverPara(0);
    GridA->setFocus(Qt::OtherFocusReason);
    // The load skipped rescaling, so the chart is scaled here, once both banks are in.
    AtualizaGrafico();
}

void TformMapBancadaA::FormActivate()
{
    // Edits not yet saved are kept, as the base form keeps them.
    if (TemAlteracao()) return;
    const TZembrax *m = MapaAtual();
    if (!m) return;
    ChartMapA->Modelo().EixoX().SetTitulo(tituloEixoX(*m));
    CarregarDados(*m);
    // The load skipped rescaling; this rescale follows bank A's series alone.
    EscalaMS(ChartMapA->Modelo().EixoY(), SeriesMapA->MaxY());
}

// ---- legend and selection ------------------------------------------------------------------

void TformMapBancadaA::AtualizarLegenda()
{
    const TBancada b = bancada(FMapaAHabilitado);
    // A table with no columns has no cell to describe.
    if (b.Tabela->Colunas() == 0) return;
    const int col = b.Grid->Selection().Left;
    const Currency mostrado = b.Tabela->Mostrado(0, col);
    // Duty is worked out from the shown time (the stored time plus the quick adjustment), the
    // bank's dead time and the maximum rpm, all taken at the last load; a negative result is shown
    // as 0.
    Currency duty = CalcularDutyInjecao(mostrado, FDeadTime[b.A ? 0 : 1], FRotacaoMaxima);
    if (duty < Currency()) duty = Currency();
    // Reads as "MAP <column> | <time> T.I  ( <duty>% )", with "TPS" in place of "MAP" for the TPS
    // layout.
    lbLegenda->setText((FLayoutMAP ? QStringLiteral("MAP ") : QStringLiteral("TPS ")) + b.Tabela->Cabecalho(col) +
                       QStringLiteral(" | ") + b.Tabela->TextoMostrado(0, col) + QStringLiteral(" T.I  ") + QStringLiteral("( ") +
                       CurrToStr(duty) + QStringLiteral("% )"));
    CorDaFonte(lbLegenda, b.A ? TCores::Injecao() : TCores::InjecaoBancadaB());
    FFieldSelecionado = col;
    ChartMapABeforeDrawSeries();
}

void TformMapBancadaA::SelecionarGridA() { selecionar(bancada(true)); }
void TformMapBancadaA::SelecionarGridB() { selecionar(bancada(false)); }

void TformMapBancadaA::selecionar(const TBancada &b)
{
    FMapaAHabilitado = b.A;
    // Fields takes every selected column, so the bands cover the whole selection and not only the
    // cursor.
    Fields = b.Grid->ColunasSelecionadas();
    ChartMapABeforeDrawSeries();
}

void TformMapBancadaA::ChartMapABeforeDrawSeries()
{
    // The bands are placed on bank A's series, whichever bank is selected.
    ChartMapA->Modelo().SetFaixas(FaixasDeSelecao(*SeriesMapA, Fields, FFieldSelecionado, 20, CorFaixaInjecao()));
}

void TformMapBancadaA::cursorAposSelecao(const TBancada &b)
{
    // Moves one column past the selection's left edge, kept at the last column. Example: with 21
    // columns and Left at 20, the cursor stays at 20.
    b.Grid->MoverPara(std::min(b.Grid->Selection().Left + 1, b.Grid->ColCount() - 1));
    b.Grid->setFocus(Qt::OtherFocusReason);
}

// ---- commands ----------------------------------------------------------------------------------

bool TformMapBancadaA::teclaDaGrade(const TBancada &b, QKeyEvent *e)
{
    // Return and Enter open the value dialog. Direction keys step the selection by a normal or
    // large step. A key that starts a value opens the dialog with that key. Any other key returns
    // false and is left to the grid.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        informarValor(b);
        return true;
    }
    if (const int direcao = DirecaoDaTecla(*e)) {
        passo(b, direcao, PassoGrande(*e));
        return true;
    }
    if (TeclaQueIniciaValor(*e)) {
        InformarComTecla(*e, [&] { informarValor(b); });
        return true;
    }
    return false;
}

void TformMapBancadaA::passo(const TBancada &b, int direcao, bool shift)
{
    // The page is marked changed and redrawn only when the command reports a change.
    if (!ComandoPasso(*b.Tabela, b.Grid->SelecaoDaTabela(), direcao, shift)) return;
    SetTemAlteracao(true);
    atualizarGrafico(b);
    AtualizarLegenda();
}

void TformMapBancadaA::percentual(const TBancada &b, bool adicao)
{
    if (b.Tabela->Colunas() == 0) return;
    int p = 0;
    // Asks for a whole percent p; a cancelled dialog leaves everything as it was.
    if (!ExecutePercentDialog(adicao, p)) return;
    TLimitados limitados;
    if (!ComandoPercentual(*b.Tabela, b.Grid->SelecaoDaTabela(), p, adicao, &limitados)) return;
    SetTemAlteracao(true);
    atualizarGrafico(b);
    AtualizarLegenda();
    // Cells the command had to hold within the policy's limits are reported only after the chart
    // and legend show the result.
    AvisarLimitados(limitados);
}

void TformMapBancadaA::repetirUltimoValor(const TBancada &b)
{
    if (!ComandoRepetirUltimoValor(*b.Tabela, b.Grid->SelecaoDaTabela())) return;
    SetTemAlteracao(true);
    atualizarGrafico(b);
    AtualizarLegenda();
}

void TformMapBancadaA::interpolar(const TBancada &b)
{
    if (!ComandoInterpolar(*b.Tabela, b.Grid->SelecaoDaTabela())) return;
    SetTemAlteracao(true);
    atualizarGrafico(b);
    AtualizarLegenda();
}

void TformMapBancadaA::InformarValorA() { informarValor(bancada(true)); }
void TformMapBancadaA::InformarValorB() { informarValor(bancada(false)); }

void TformMapBancadaA::informarValor(const TBancada &b)
{
    if (b.Tabela->Colunas() == 0) return;
    // The dialog starts from the stored value, without the quick adjustment, at the selection's
    // left column.
    double valor = b.Tabela->Valor(0, b.Grid->Selection().Left).toDouble();
    if (!InformarTempoInjecao(valor, b.A, b.Tabela->Politica(0))) return;
    // Set before the value is applied, so confirming a value equal to the current one still marks
    // the page changed.
    SetTemAlteracao(true);
    ComandoValorFixo(*b.Tabela, b.Grid->SelecaoDaTabela(), Currency::fromDouble(valor));
    atualizarGrafico(b);
    AtualizarLegenda();
    cursorAposSelecao(b);
}

// ---- writing back -----------------------------------------------------------------------------

void TformMapBancadaA::perguntarAjusteRapido(const TBancada &b, TZembrax &m)
{
    // A reference into the map, so the 0 assigned below is written to the map's own quick
    // adjustment.
    int &ajuste = b.A ? m.Injecao.AjusteRapidoMapaPrincipalA : m.Injecao.AjusteRapidoMapaPrincipalB;
    const QString texto = Traduzir(txtAjusteRapidoEmUso)
                              .arg((b.A ? QStringLiteral("A: ") : QStringLiteral("B: ")) + QString::number(ajuste) +
                                   QStringLiteral("%"));
    if (!AskYesNo(texto)) return;
    ajuste = 0;
    // The edits stay; only the shown row loses the adjustment.
    ComandoAjusteRapido(*b.Tabela, 0, {});
    atualizarGrafico(b);
}

void TformMapBancadaA::salvarBancada(const TBancada &b, TList<Currency> &lista)
{
    // The shown columns overwrite the list's first entries; the others stay, so a
    // lower maximum pressure never shortens the list other views read.
    for (int c = 0; c < b.Tabela->Colunas(); ++c) {
        const Currency v = b.Tabela->Valor(0, c);
        if (c < lista.Count())
            lista[c] = v;
        else
            lista.Add(v);
    }
}

void TformMapBancadaA::Salvar(TZembrax &m)
{
    // Bank A is asked whenever its adjustment is not 0. Bank B is asked only when the banks are
    // independent, whether or not the page shows B.
    if (m.Injecao.AjusteRapidoMapaPrincipalA != 0) perguntarAjusteRapido(bancada(true), m);
    if (m.Injecao.AjusteRapidoMapaPrincipalB != 0 && m.Configuracoes.TipoBancada == tpAB_Independentes)
        perguntarAjusteRapido(bancada(false), m);
    salvarBancada(bancada(true), listaDaBancada(m, true));
    // Bank B's list is written only when the page shows B; otherwise its table was emptied by
    // limparBancada.
    if (BancadaBVisivel(m)) salvarBancada(bancada(false), listaDaBancada(m, false));
    SetTemAlteracao(false);
}
