#include "uFormIGRotacao.h"

#include "EuDialogs.h"
#include "SysUtils.h"
#include "uCores.h"
#include "uFormPontoDlg.h"
#include "uLanguage.h"
#include "uTabelaEditor.h"
#include "uZembrax.h"

#include <QKeyEvent>
#include <QMenu>
#include <QBoxLayout>
#include <algorithm>

namespace {

const TTexto txtTitulo = {"Mapa de ignição por rotaçao", "Main ignition table", "Cartographie d'allumage par rotation",
                          "Mapa de encendido por rotacion"};
const TTexto txtEixo = {"Ponto de Ignição", "ignition advance", "Point d'allumage", "Punto de ig."};
const TTexto txtUnidade = {"° APMS", "° TDC", "° PMH", "° APMS"};
const TTexto txtSomenteLeitura = {
    "Somente leitura: acima de 16.000 rpm estes bytes do mapa também guardam outros ajustes "
    "(alarme de óleo, limitador, burnout, sensores de pressão e sonda lambda).",
    "Read-only: above 16,000 rpm these map bytes also hold other settings "
    "(oil alarm, limiter, burnout, pressure sensors and lambda probe).",
    "Lecture seule : au-dessus de 16 000 tr/min ces octets de la carte gardent aussi d'autres réglages "
    "(alarme d'huile, limiteur, burnout, capteurs de pression et sonde lambda).",
    "Solo lectura: por encima de 16.000 rpm estos bytes del mapa también guardan otros ajustes "
    "(alarma de aceite, limitador, burnout, sensores de presión y sonda lambda).",
};

// Key steps stay in 0..48 degrees; every value a command writes stays in what the
// image can hold.
const Currency PassoMinimo = Currency(0);
const Currency PassoMaximo = Currency(48);
const Currency PontoMinimo = Currency(-15);
const Currency PontoMaximo = Currency::fromRaw(487500);
constexpr int MaximoColunas = 100;

Currency limitarPonto(Currency v) { return std::clamp(v, PontoMinimo, PontoMaximo); }

bool somenteLeitura(int col) { return EntradaCompartilhada(TCampoCompartilhado::IgnicaoXRPM, col); }

} // namespace

TformIGRotacao::TformIGRotacao(QWidget *parent) : TEuForm(parent)
{
    setObjectName(QStringLiteral("formIGRotacao"));
    SetCaption(QStringLiteral("Avanço por rotação"));
    Grid_Original = std::make_unique<TGradeTabela>();

    QBoxLayout *layout = CriarLayoutPagina(this);
    Header = CriarCabecalho(this, layout, lbLegenda, QStringLiteral("RPM 0.000  | 0.0 ° APMS  "));

    ChartCorrecaoRPM = CriarGraficoPagina(this, layout, QStringLiteral("ChartCorrecaoRPM"));
    SeriesCorrecaoRPM = &AdicionarSerieTabela(*ChartCorrecaoRPM, QStringLiteral("Avanço"), TCores::Ignicao());
    ChartCorrecaoRPM->Modelo().EixoY().SetFormatoRotulo(QStringLiteral("0.00°"));

    Grid = CriarPainelGrade(this, layout, pnlBottom, nullptr, QString(), QStringLiteral("pnlBottom"),
                            QStringLiteral("Grid"));
    Grid->SetLinhasVerticais(false);

    pop = new QMenu(this);
    pop->setObjectName(QStringLiteral("pop"));
    auto acao = [this](const QString &texto, const QString &nome, std::function<void()> fn) {
        return AdicionarComando(pop, texto, nome, std::move(fn));
    };
    popAdicionar = acao(QStringLiteral("(+) Adicionar +0,25°"), QStringLiteral("popAdicionar"), [this] { passo(1, false); });
    popRetirar = acao(QStringLiteral("( - ) Retirar  -0,25°"), QStringLiteral("popRetirar"), [this] { passo(-1, false); });
    popAjusteDeIgnicao =
        acao(QStringLiteral("Ajuste de ignição"), QStringLiteral("popAjusteDeIgnicao"), [this] { ajusteDeIgnicao(); });
    popRepetirvalorfixo =
        acao(QStringLiteral("Repetir valor fixo"), QStringLiteral("popRepetirvalorfixo"), [this] { repetirValorFixo(); });
    popRepitirultimovalor = acao(QStringLiteral("Repitir &ultimo valor"), QStringLiteral("popRepitirultimovalor"),
                                 [this] { repetirUltimoValor(); });
    popInterpolar = acao(QStringLiteral("Interpolar"), QStringLiteral("popInterpolar"), [this] { interpolar(); });

    // Colours.
    AplicarCoresGrade(*Grid, TCores::Ignicao());
    CorDaFonte(lbLegenda, TCores::Ignicao());

    // Events.
    Grid->OnKeyDown = [this](QKeyEvent *e) { return teclaDaGrade(e); };
    connect(Grid, &TGradeTabela::Clicado, this, [this] {
        ExecutarEvento([this] {
            SelecionarGrid();
            AtualizarLegenda();
        });
    });
    auto entradaSaida = [this] {
        ExecutarEvento([this] {
            AtualizarLegenda();
            FFieldSelecionado = Grid->Col();
        });
    };
    connect(Grid, &TGradeTabela::Entrou, this, entradaSaida);
    connect(Grid, &TGradeTabela::Saiu, this, entradaSaida);
    connect(Grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { pop->popup(Grid->viewport()->mapToGlobal(p)); });
    connect(ChartCorrecaoRPM, &QCustomPlot::mouseMove, this, [this](QMouseEvent *e) {
        ExecutarEvento([this, e] {
            FValueIndex = GetXValueIndex(ChartCorrecaoRPM, *SeriesCorrecaoRPM, int(e->position().x()) - 2);
        });
    });
    connect(ChartCorrecaoRPM, &TGraficoLinhas::Clicado, this, [this] {
        ExecutarEvento([this] {
            if (FValueIndex < 0) return;
            Grid->MoverPara(FValueIndex);
            Grid->setFocus(Qt::MouseFocusReason);
            SelecionarGrid();
        });
    });
    connect(ChartCorrecaoRPM, &TGraficoLinhas::Desenhado, this, [this] { ExecutarEvento([this] { AtualizaGrafico(); }); });
    InstalarTeclaAntialias(this, *ChartCorrecaoRPM);

    Idioma();
}

TformIGRotacao::~TformIGRotacao() { DesligarEventos(this); }

void TformIGRotacao::Idioma()
{
    iIdioma = IndiceIdioma();
    lbLegenda->setVisible(iIdioma == idPortugues);
    TModeloGrafico &m = ChartCorrecaoRPM->Modelo();
    m.EixoY().SetTitulo(Traduzir(txtEixo, iIdioma).trimmed() + QStringLiteral(" ( ") + Traduzir(txtUnidade, iIdioma) +
                        QStringLiteral(" )"));
    m.EixoX().SetTitulo(QStringLiteral("( RPM )"));
    Header->SetCaption(Cabecalho(txtTitulo, iIdioma));
}

int TformIGRotacao::colunas() const
{
    const TZembrax *m = MapaAtual();
    if (!m) return 0;
    int n = 0;
    while (n < MaximoColunas && EixoRPM[size_t(n)] <= m->Configuracoes.RotacaoMaxima) ++n;
    return n;
}

Currency TformIGRotacao::oculto(int col) const { return LerCelula(Grid_Original->Cells(col, 1)); }

void TformIGRotacao::definirOculto(int col, Currency valor)
{
    if (somenteLeitura(col)) return;
    Grid_Original->SetCells(col, 1, TextoGraus(valor));
}

// ---- loading ------------------------------------------------------------------------------

void TformIGRotacao::FormShow()
{
    TEuForm::FormShow();
    TEixoGrafico &y = ChartCorrecaoRPM->Modelo().EixoY();
    y.SetIncremento(5);
    y.SetFaixa(-35, 60);
    y.SetTamanhoRotulos(45);
    CarregarDados();
}

void TformIGRotacao::CarregarDados()
{
    const TZembrax *m = MapaAtual();
    if (!m) return;
    const int n = colunas();
    Grid->SetColCount(n);
    Grid_Original->SetColCount(n);
    const TList<Currency> &lista = m->Ignicao.IgnicaoXRPM;
    Currency anterior;
    for (int i = 0; i < n; ++i) {
        Grid->SetCells(i, 0, LegendaRPM[size_t(i)]);
        // A column past the list's end repeats the one before.
        const Currency v = i < lista.Count() ? lista[i] : anterior;
        Grid_Original->SetCells(i, 1, TextoGraus(v));
        if (somenteLeitura(i)) Grid->SetColunaSomenteLeitura(i, Traduzir(txtSomenteLeitura, iIdioma));
        anterior = v;
    }
    CarregarGrafico();
    Grid->MoverPara(0);
    Grid->setFocus(Qt::OtherFocusReason);
}

void TformIGRotacao::CarregarGrafico()
{
    const TZembrax *m = MapaAtual();
    if (!m) return;
    SeriesCorrecaoRPM->Clear();
    for (int i = 0; i < Grid_Original->ColCount(); ++i) {
        const Currency mostrado = oculto(i) + m->Ignicao.AjusteRapidoIgnicao;
        Grid->SetCells(i, 1, TextoGraus(mostrado));
        SeriesCorrecaoRPM->Add(i, LerCelula(Grid->Cells(i, 1)).toDouble(), LegendaRPM[size_t(i)]);
    }
    AtualizaGrafico();
    ChartCorrecaoRPMBeforeDrawSeries();
}

void TformIGRotacao::AtualizaGrafico()
{
    EscalaPonto(ChartCorrecaoRPM->Modelo().EixoY(), SeriesCorrecaoRPM->MinY(), SeriesCorrecaoRPM->MaxY());
}

// ---- legend and selection ------------------------------------------------------------------

void TformIGRotacao::AtualizarLegenda()
{
    if (Grid->ColCount() == 0) return;
    const int col = Grid->Selection().Left;
    lbLegenda->setText(QStringLiteral("RPM ") + Grid->Cells(col, 0) + QStringLiteral(" | ") + Grid->Cells(col, 1) +
                       QStringLiteral("° APMS"));
    FFieldSelecionado = col;
    ChartCorrecaoRPMBeforeDrawSeries();
}

void TformIGRotacao::SelecionarGrid()
{
    Fields = Grid->ColunasSelecionadas();
    ChartCorrecaoRPMBeforeDrawSeries();
}

void TformIGRotacao::ChartCorrecaoRPMBeforeDrawSeries()
{
    ChartCorrecaoRPM->Modelo().SetFaixas(
        FaixasDeSelecao(*SeriesCorrecaoRPM, Fields, FFieldSelecionado, 10, CorFaixaIgnicao()));
}

// ---- commands ----------------------------------------------------------------------------------

bool TformIGRotacao::teclaDaGrade(QKeyEvent *e)
{
    const int direcao = DirecaoDaTecla(*e);
    if (!direcao) return false;
    passo(direcao, ComShift(*e));
    return true;
}

void TformIGRotacao::passo(int direcao, bool shift)
{
    if (Grid->ColCount() == 0) return;
    Currency incremento = shift ? Currency(1) : Currency::fromRaw(2500);
    if (direcao < 0) incremento = -incremento;
    for (int c : Grid->ColunasSelecionadas())
        definirOculto(c, std::clamp(oculto(c) + incremento, PassoMinimo, PassoMaximo));
    SetTemAlteracao(true);
    CarregarGrafico();
    AtualizarLegenda();
}

void TformIGRotacao::definirSelecao(Currency valor)
{
    for (int c : Grid->ColunasSelecionadas()) definirOculto(c, limitarPonto(valor));
    SetTemAlteracao(true);
    CarregarGrafico();
    AtualizarLegenda();
}

void TformIGRotacao::ajusteDeIgnicao()
{
    if (Grid->ColCount() == 0) return;
    double valor = 0;
    if (!InformarAjustePonto(valor)) return;
    definirSelecao(Currency::fromDouble(valor));
}

void TformIGRotacao::repetirValorFixo()
{
    if (Grid->ColCount() == 0) return;
    // The dialog starts from the value without the quick offset, the value it sets.
    double valor = oculto(Grid->Selection().Left).toDouble();
    if (!InformarRepetirPonto(valor)) return;
    definirSelecao(Currency::fromDouble(valor));
}

void TformIGRotacao::repetirUltimoValor()
{
    const TGridRect r = Grid->Selection();
    if (Grid->ColCount() == 0 || r.Left <= 0) return;
    // Left to right from the hidden row, so the quick offset is not added twice.
    for (int c = r.Left; c <= r.Right; ++c) definirOculto(c, limitarPonto(oculto(c - 1)));
    SetTemAlteracao(true);
    CarregarGrafico();
    AtualizarLegenda();
}

Currency TformIGRotacao::PassoInterpolacao(Currency primeiro, Currency ultimo, int n)
{
    if (n <= 0) return Currency();
    // Two decimals, ties to even, from the exact quotient.
    const Currency s = Currency::fromRaw(DivRoundHalfEven(ultimo.raw() - primeiro.raw(), __int128(n) * 100) * 100);
    const bool negativo = s < Currency();
    const Currency t = negativo ? -s : s;
    const int64_t centesimos = (t.raw() % Currency::Scale) / 100;
    int64_t quarto = 0;
    if (centesimos >= 65) quarto = 7500;
    else if (centesimos >= 35) quarto = 5000;
    else if (centesimos >= 15) quarto = 2500;
    const Currency passo = Currency::fromInt(t.trunc()) + Currency::fromRaw(quarto);
    return negativo ? -passo : passo;
}

void TformIGRotacao::interpolar()
{
    const TGridRect r = Grid->Selection();
    const int n = r.Right - r.Left;
    if (Grid->ColCount() == 0 || n <= 0) return;
    const Currency primeiro = oculto(r.Left);
    const Currency passo = PassoInterpolacao(primeiro, oculto(r.Right), n);
    for (int k = 0; k <= n; ++k) definirOculto(r.Left + k, limitarPonto(primeiro + passo * Currency(k)));
    SetTemAlteracao(true);
    CarregarGrafico();
    AtualizarLegenda();
}

// ---- writing back -----------------------------------------------------------------------------

void TformIGRotacao::Salvar()
{
    TZembrax *m = MapaAtual();
    if (!m) return;
    // The shown columns overwrite the list's first entries; the points above the
    // maximum rpm stay, so a later higher maximum finds them.
    TList<Currency> &lista = m->Ignicao.IgnicaoXRPM;
    for (int c = 0; c < Grid_Original->ColCount(); ++c) {
        if (c < lista.Count())
            lista[c] = oculto(c);
        else
            lista.Add(oculto(c));
    }
    SetTemAlteracao(false);
}
