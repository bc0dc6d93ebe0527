#include "uFormIJMapBancadaA.h"

#include "EuDialogs.h"
#include "SysUtils.h"
#include "uCores.h"
#include "uFormInjecaoMSDlg.h"
#include "uFormPercentualDlg.h"
#include "uLanguage.h"
#include "uTabelaEditor.h"
#include "uZembrax.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QBoxLayout>
#include <algorithm>
#include <limits>

struct TformMapBancadaA::TBancada {
    bool A;
    TGradeTabela *Grid;
    TGradeTabela *Original;
    TSerieLinha *Serie;
};

namespace {

const TTexto txtTitulo = {"Mapa principal de injeção", "Main fuel table", "Cartographie principale d'injection",
                          "Mapa principal de inyeccion"};

// Key steps and every value the commands produce stay inside this range.
const Currency TempoMinimo = Currency(0);
const Currency TempoMaximo = Currency(14);
constexpr int ColunasTPS = 21;

bool layoutMAP(const TZembrax &m) { return m.Configuracoes.MapaPrincipal == tpMAP; }

TList<Currency> &listaDaBancada(TZembrax &m, bool a)
{
    if (layoutMAP(m)) return a ? m.Injecao.MapaPrincipal_A : m.Injecao.MapaPrincipal_B;
    return a ? m.Injecao.TPS_A : m.Injecao.TPS_B;
}

Currency deadTime(const TZembrax &m, bool a) { return a ? m.Configuracoes.DeadTimeA : m.Configuracoes.DeadTimeB; }
int ajusteRapido(const TZembrax &m, bool a)
{
    return a ? m.Injecao.AjusteRapidoMapaPrincipalA : m.Injecao.AjusteRapidoMapaPrincipalB;
}

// 1 -> 0.001 ms, 22 -> 0.020 ms, any other code -> 0.040 ms.
Currency passoDaResolucao(uint8_t codigo)
{
    if (codigo == 1) return Currency::fromRaw(10);
    if (codigo == 22) return Currency::fromRaw(200);
    return Currency::fromRaw(400);
}

Currency limitarTempo(Currency v) { return std::clamp(v, TempoMinimo, TempoMaximo); }

QString cabecalhoDaColuna(const TZembrax &m, int i)
{
    if (layoutMAP(m)) return FormatCurr(QStringLiteral("0.00"), EixoMAP[size_t(i)]);
    return QStringLiteral("%1%").arg(5 * i);
}

QString rotuloDoPonto(const TZembrax &m, int i)
{
    return layoutMAP(m) ? LegendaMAP[size_t(i)] : LegendaTPS5[size_t(i)];
}

QString tituloEixoX(const TZembrax &m)
{
    return layoutMAP(m) ? QStringLiteral("MAP - Pressão no coletor absoluto (bar)")
                        : QStringLiteral("TPS - posição de abertura de borboleta");
}

// The largest value of row 1; -infinity when every cell is empty.
double maiorDaLinha(const TGradeTabela &g)
{
    double maior = -std::numeric_limits<double>::infinity();
    for (int c = 0; c < g.ColCount(); ++c) {
        const QString t = g.Cells(c, 1);
        if (!t.trimmed().isEmpty()) maior = std::max(maior, LerCelula(t).toDouble());
    }
    return maior;
}

// Clears a flag when the load ends, however it ends.
struct TMarcaCarga {
    bool &flag;
    explicit TMarcaCarga(bool &f) : flag(f) { flag = true; }
    ~TMarcaCarga() { flag = false; }
};

} // namespace

TformMapBancadaA::TformMapBancadaA(QWidget *parent) : TEuForm(parent)
{
    setObjectName(QStringLiteral("formMapBancadaA"));
    GridA_Original = std::make_unique<TGradeTabela>();
    GridB_Original = std::make_unique<TGradeTabela>();

    QBoxLayout *layout = CriarLayoutPagina(this);
    Header = CriarCabecalho(this, layout, lbLegenda, QStringLiteral("PERCENTUAL 0.0 %"));

    ChartMapA = CriarGraficoPagina(this, layout, QStringLiteral("ChartMapA"));
    SeriesMapA = &AdicionarSerieTabela(*ChartMapA, QStringLiteral("A"), TCores::Injecao());
    SeriesMapB = &AdicionarSerieTabela(*ChartMapA, QStringLiteral("B"), TCores::InjecaoBancadaB());
    TEixoGrafico &eixoY = ChartMapA->Modelo().EixoY();
    eixoY.SetIncremento(1);
    eixoY.SetFaixa(0, 10);

    GridA = CriarPainelGrade(this, layout, pnlBottomA, &lbA, QStringLiteral("A"), QStringLiteral("pnlBottomA"),
                             QStringLiteral("GridA"));
    lbA->setObjectName(QStringLiteral("lbA"));
    GridB = CriarPainelGrade(this, layout, pnlBottomB, &Label1, QStringLiteral("B"), QStringLiteral("pnlBottomB"),
                             QStringLiteral("GridB"));
    Label1->setObjectName(QStringLiteral("Label1"));
    pnlBottomB->setVisible(false);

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
            FValueIndex = GetXValueIndex(ChartMapA, *SeriesMapA, int(e->position().x()) - 2);
        });
    });
    connect(ChartMapA, &TGraficoLinhas::Clicado, this, [this] {
        ExecutarEvento([this] {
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
    if (a) return {true, GridA, GridA_Original.get(), SeriesMapA};
    return {false, GridB, GridB_Original.get(), SeriesMapB};
}

void TformMapBancadaA::criarComandos(const TBancada &b, QMenu *menu, TComandos &cmd)
{
    const bool a = b.A;
    auto acao = [menu](const QString &texto, const QString &nome, std::function<void()> fn) {
        return AdicionarComando(menu, texto, nome, std::move(fn));
    };
    const QString sufixo = a ? QStringLiteral("_A") : QStringLiteral("_B");
    cmd.Adicionar = acao(QStringLiteral("( + ) Adicionar"), QStringLiteral("popAdicionar") + sufixo, [this, a] {
        passo(bancada(a), 1, false);
        if (a) cursorAposSelecao(bancada(a));
    });
    cmd.Diminuir = acao(QStringLiteral("( - ) Diminuir"), QStringLiteral("popDiminuir") + sufixo, [this, a] {
        passo(bancada(a), -1, false);
        if (a) cursorAposSelecao(bancada(a));
    });
    cmd.AdicionarPerc = acao(QStringLiteral("Adicionar ( % )"), QStringLiteral("popAdicionarPerc") + sufixo,
                             [this, a] { percentual(bancada(a), true); });
    cmd.DiminuirPerc = acao(QStringLiteral("Diminuir ( % )"), QStringLiteral("popDiminuirPerc") + sufixo,
                            [this, a] { percentual(bancada(a), false); });
    cmd.RepetirUltimoValor =
        acao(a ? QStringLiteral("Repetir &ultimo valor ( linha )") : QStringLiteral("Repetir &ultimo valor ( Linha )"),
             QStringLiteral("popRepetirUltimoValor") + sufixo, [this, a] { repetirUltimoValor(bancada(a)); });
    cmd.Interpolar = acao(QStringLiteral("&Interpolar"), QStringLiteral("popInterpolarMapa") + sufixo,
                          [this, a] { interpolar(bancada(a)); });
    cmd.InformarValor = acao(QStringLiteral("Informar valor"), QStringLiteral("popInformarValorBancada") + sufixo,
                             [this, a] { informarValor(bancada(a)); });
}

bool TformMapBancadaA::BancadaBVisivel()
{
    const TZembrax *m = MapaAtual();
    return m && m->Configuracoes.TipoInjecao == tpMultiponto && m->Configuracoes.TipoBancada == tpAB_Independentes;
}

int TformMapBancadaA::colunas() const
{
    const TZembrax *m = MapaAtual();
    if (!m) return 0;
    if (!layoutMAP(*m)) return ColunasTPS;
    int n = 0;
    while (n < int(EixoMAP.size()) && EixoMAP[size_t(n)] <= m->Configuracoes.PressaoMaxima) ++n;
    return n;
}

// ---- loading --------------------------------------------------------------------------------

void TformMapBancadaA::Idioma()
{
    iIdioma = IndiceIdioma();
    ChartMapA->Modelo().EixoY().SetTitulo(Traduzir(txtTitulo, iIdioma));
    Header->SetCaption(Cabecalho(txtTitulo, iIdioma));
    SetCaption(Traduzir(txtTitulo, iIdioma));
    ChartMapA->Modelo().EixoX().SetTitulo(QStringLiteral("( MAP )"));
    lbLegenda->setVisible(iIdioma == idPortugues);
}

void TformMapBancadaA::CarregarDados()
{
    const TZembrax *m = MapaAtual();
    if (!m) return;
    TModeloGrafico &modelo = ChartMapA->Modelo();
    modelo.EixoX().SetTitulo(tituloEixoX(*m));
    const TMarcaCarga carga(FCaregandoDados);
    FMapaAHabilitado = true;
    modelo.EixoY().SetMaximoAutomatico(false);
    CarregarDadosMAPA_A();
    if (BancadaBVisivel()) {
        CarregarDadosMAPA_B();
        pnlBottomB->setVisible(true);
    } else {
        // Nothing of a bank the page does not show stays on the chart.
        limparBancada(bancada(false));
        pnlBottomB->setVisible(false);
    }
    modelo.EixoX().SetTamanhoRotulos(45);
    modelo.EixoY().SetTamanhoRotulos(45);
}

void TformMapBancadaA::CarregarDadosMAPA_A()
{
    carregarBancada(bancada(true));
    GridA->setFocus(Qt::OtherFocusReason);
}

void TformMapBancadaA::CarregarDadosMAPA_B() { carregarBancada(bancada(false)); }

void TformMapBancadaA::carregarBancada(const TBancada &b)
{
    TZembrax *m = MapaAtual();
    if (!m) return;
    const int n = colunas();
    b.Grid->SetColCount(n);
    b.Original->SetColCount(n);
    const TList<Currency> &lista = listaDaBancada(*m, b.A);
    Currency anterior;
    for (int i = 0; i < n; ++i) {
        b.Grid->SetCells(i, 0, cabecalhoDaColuna(*m, i));
        // Whole microseconds; a column past the list's end repeats the one before.
        const Currency v = i < lista.Count() ? lista[i].truncTo(3) : anterior;
        b.Original->SetCells(i, 1, TextoMS(v));
        anterior = v;
    }
    atualizarGrafico(b);
}

void TformMapBancadaA::limparBancada(const TBancada &b)
{
    b.Serie->Clear();
    b.Grid->SetColCount(0);
    b.Original->SetColCount(0);
}

void TformMapBancadaA::AtualizarGraficoA() { atualizarGrafico(bancada(true)); }
void TformMapBancadaA::AtualizarGraficoB() { atualizarGrafico(bancada(false)); }

void TformMapBancadaA::atualizarGrafico(const TBancada &b)
{
    const TZembrax *m = MapaAtual();
    if (!m) return;
    b.Serie->Clear();
    const Currency percentual(ajusteRapido(*m, b.A));
    for (int i = 0; i < b.Original->ColCount(); ++i) {
        const Currency mostrado = AplicarPercentualInjecao(percentual, LerCelula(b.Original->Cells(i, 1)), deadTime(*m, b.A));
        b.Grid->SetCells(i, 1, TextoMS(mostrado));
        b.Serie->Add(i, mostrado.toDouble(), rotuloDoPonto(*m, i));
    }
    AtualizaGrafico();
    ChartMapABeforeDrawSeries();
}

void TformMapBancadaA::AtualizaGrafico()
{
    if (FCaregandoDados) return;
    const double maiorA = maiorDaLinha(*GridA);
    const double maiorB = maiorDaLinha(*GridB);
    const double maior = maiorB < maiorA ? SeriesMapA->MaxY() : SeriesMapB->MaxY();
    EscalaMS(ChartMapA->Modelo().EixoY(), maior);
}

void TformMapBancadaA::AtualizarDados() {}

void TformMapBancadaA::FormShow()
{
    TEuForm::FormShow();
    CarregarDados();
    GridA->MoverPara(0);
    GridA->setFocus(Qt::OtherFocusReason);
    AtualizaGrafico();
}

void TformMapBancadaA::FormActivate()
{
    // Edits not yet saved are kept, as the base form keeps them.
    if (TemAlteracao()) return;
    const TZembrax *m = MapaAtual();
    if (!m) return;
    ChartMapA->Modelo().EixoX().SetTitulo(tituloEixoX(*m));
    CarregarDados();
    EscalaMS(ChartMapA->Modelo().EixoY(), SeriesMapA->MaxY());
}

// ---- legend and selection ------------------------------------------------------------------

void TformMapBancadaA::AtualizarLegenda()
{
    const TZembrax *m = MapaAtual();
    const TBancada b = bancada(FMapaAHabilitado);
    if (!m || b.Grid->ColCount() == 0) return;
    const int col = b.Grid->Selection().Left;
    const Currency mostrado = LerCelula(b.Grid->Cells(col, 1));
    Currency duty = CalcularDutyInjecao(mostrado, deadTime(*m, b.A), m->Configuracoes.RotacaoMaxima);
    if (duty < Currency()) duty = Currency();
    lbLegenda->setText((layoutMAP(*m) ? QStringLiteral("MAP ") : QStringLiteral("TPS ")) + b.Grid->Cells(col, 0) +
                       QStringLiteral(" | ") + TextoMS(mostrado) + QStringLiteral(" T.I  ") + QStringLiteral("( ") +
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
    Fields = b.Grid->ColunasSelecionadas();
    ChartMapABeforeDrawSeries();
}

void TformMapBancadaA::ChartMapABeforeDrawSeries()
{
    ChartMapA->Modelo().SetFaixas(FaixasDeSelecao(*SeriesMapA, Fields, FFieldSelecionado, 20, CorFaixaInjecao()));
}

void TformMapBancadaA::cursorAposSelecao(const TBancada &b)
{
    b.Grid->MoverPara(std::min(b.Grid->Selection().Left + 1, b.Grid->ColCount() - 1));
    b.Grid->setFocus(Qt::OtherFocusReason);
}

// ---- commands ----------------------------------------------------------------------------------

bool TformMapBancadaA::teclaDaGrade(const TBancada &b, QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        informarValor(b);
        return true;
    }
    if (const int direcao = DirecaoDaTecla(*e)) {
        passo(b, direcao, ComShift(*e));
        return true;
    }
    if (TeclaDeDigitacao(*e)) {
        informarValor(b);
        return true;
    }
    return false;
}

void TformMapBancadaA::passo(const TBancada &b, int direcao, bool shift)
{
    const TZembrax *m = MapaAtual();
    if (!m || b.Grid->ColCount() == 0) return;
    Currency incremento = passoDaResolucao(b.A ? m->Configuracoes.ResolucaoMAPA_A : m->Configuracoes.ResolucaoMAPA_B);
    if (shift) incremento += incremento;
    if (direcao < 0) incremento = -incremento;
    for (int c : b.Grid->ColunasSelecionadas())
        b.Original->SetCells(c, 1, TextoMS(limitarTempo(LerCelula(b.Original->Cells(c, 1)) + incremento)));
    SetTemAlteracao(true);
    atualizarGrafico(b);
    AtualizarLegenda();
}

void TformMapBancadaA::percentual(const TBancada &b, bool adicao)
{
    if (b.Grid->ColCount() == 0) return;
    int p = 0;
    if (!ExecutePercentDialog(adicao, p)) return;
    for (int c : b.Grid->ColunasSelecionadas()) {
        const Currency v = LerCelula(b.Original->Cells(c, 1));
        const Currency d = v * Currency::fromInt(p) / Currency(100);
        b.Original->SetCells(c, 1, TextoMS(limitarTempo(adicao ? v + d : v - d)));
    }
    SetTemAlteracao(true);
    atualizarGrafico(b);
    AtualizarLegenda();
}

void TformMapBancadaA::repetirUltimoValor(const TBancada &b)
{
    const TGridRect r = b.Grid->Selection();
    if (b.Grid->ColCount() == 0 || r.Left <= 0) return;
    // Left to right, so the value just left of the selection fills all of it.
    for (int c = r.Left; c <= r.Right; ++c)
        b.Original->SetCells(c, 1, TextoMS(LerCelula(b.Original->Cells(c - 1, 1))));
    SetTemAlteracao(true);
    atualizarGrafico(b);
    AtualizarLegenda();
}

void TformMapBancadaA::interpolar(const TBancada &b)
{
    const TGridRect r = b.Grid->Selection();
    const int n = r.Right - r.Left;
    if (b.Grid->ColCount() == 0 || n <= 0) return;
    const Currency primeiro = LerCelula(b.Original->Cells(r.Left, 1));
    const Currency ultimo = LerCelula(b.Original->Cells(r.Right, 1));
    // The step to the nearest 0.001 ms, ties to even, from the exact quotient.
    const Currency passo = Currency::fromRaw(DivRoundHalfEven(ultimo.raw() - primeiro.raw(), __int128(n) * 10) * 10);
    for (int k = 0; k <= n; ++k)
        b.Original->SetCells(r.Left + k, 1, TextoMS(primeiro + passo * Currency(k)));
    SetTemAlteracao(true);
    atualizarGrafico(b);
    AtualizarLegenda();
}

void TformMapBancadaA::InformarValorA() { informarValor(bancada(true)); }
void TformMapBancadaA::InformarValorB() { informarValor(bancada(false)); }

void TformMapBancadaA::informarValor(const TBancada &b)
{
    if (b.Grid->ColCount() == 0) return;
    const TGridRect r = b.Grid->Selection();
    double valor = LerCelula(b.Original->Cells(r.Left, 1)).toDouble();
    if (!InformarTempoInjecao(valor, b.A)) return;
    SetTemAlteracao(true);
    const QString texto = TextoMS(limitarTempo(Currency::fromDouble(valor)));
    for (int c : b.Grid->ColunasSelecionadas()) b.Original->SetCells(c, 1, texto);
    atualizarGrafico(b);
    AtualizarLegenda();
    cursorAposSelecao(b);
}

// ---- writing back -----------------------------------------------------------------------------

void TformMapBancadaA::perguntarAjusteRapido(const TBancada &b)
{
    TZembrax *m = MapaAtual();
    int &ajuste = b.A ? m->Injecao.AjusteRapidoMapaPrincipalA : m->Injecao.AjusteRapidoMapaPrincipalB;
    const QString texto = QStringLiteral("Atenção: Você esta utilizando o ajuste rápido do mapa principal ") +
                          (b.A ? QStringLiteral("A: ") : QStringLiteral("B: ")) + QString::number(ajuste) +
                          QStringLiteral("%") + QStringLiteral("\n") + QStringLiteral("Deseja zerar essa correção?");
    if (!AskYesNo(texto)) return;
    ajuste = 0;
    atualizarGrafico(b);
}

void TformMapBancadaA::salvarBancada(const TBancada &b, TList<Currency> &lista)
{
    // The shown columns overwrite the list's first entries; the others stay, so a
    // lower maximum pressure never shortens the list other views read.
    for (int c = 0; c < b.Original->ColCount(); ++c) {
        Currency v = LerCelula(b.Original->Cells(c, 1));
        // Stored a thousandth above the text, so the image's tick survives the truncation.
        if (v != Currency()) v += Currency::fromRaw(10);
        if (c < lista.Count())
            lista[c] = v;
        else
            lista.Add(v);
    }
}

void TformMapBancadaA::Salvar()
{
    TZembrax *m = MapaAtual();
    if (!m) return;
    if (m->Injecao.AjusteRapidoMapaPrincipalA != 0) perguntarAjusteRapido(bancada(true));
    if (m->Injecao.AjusteRapidoMapaPrincipalB != 0 && m->Configuracoes.TipoBancada == tpAB_Independentes)
        perguntarAjusteRapido(bancada(false));
    salvarBancada(bancada(true), listaDaBancada(*m, true));
    if (BancadaBVisivel()) salvarBancada(bancada(false), listaDaBancada(*m, false));
    SetTemAlteracao(false);
}
