/*
 * Edits the ignition advance by rpm as a single-row table with a chart, a legend and a context
 * menu of step, fixed-value, repeat and interpolation commands. The row's policy keeps values on
 * quarter degrees. Loading shows as many columns as the maximum rpm allows, locks the shared
 * entries and applies the quick ignition offset. Each change goes through alterado, which marks
 * the page changed, refills the chart and refreshes the legend. Salvar writes the shown columns
 * over the start of IgnicaoXRPM.
 */
#include "uFormIGRotacao.h"

#include "EuDialogs.h"
#include "SysUtils.h"
#include "uCores.h"
#include "uFormBase.h"
#include "uFormPontoDlg.h"
#include "uLanguage.h"
#include "uTextosEditores.h"
#include "uTabelaEditor.h"
#include "uZembrax.h"
#include "uTextosComuns.h"

#include <QKeyEvent>
#include <QMenu>
#include <QBoxLayout>
#include <algorithm>

namespace {

const TTexto txtCaption = {"Avanço por rotação", "Advance by RPM", "Avance par régime", "Avance por RPM"};
const TTexto txtSomenteLeituraIGRotacao = {
    "Somente leitura: acima de 16.000 rpm estes bytes do mapa também guardam outros ajustes "
    "(alarme de óleo, limitador, burnout, sensores de pressão e sonda lambda).",
    "Read-only: above 16,000 rpm these map bytes also hold other settings "
    "(oil alarm, limiter, burnout, pressure sensors and lambda probe).",
    "Lecture seule\u00A0: au-dessus de 16\u00A0000 RPM ces octets de la cartographie gardent aussi d'autres réglages "
    "(alarme d'huile, limiteur, burnout, capteurs de pression et sonde lambda).",
    "Solo lectura: por encima de 16.000 rpm estos bytes del mapa también guardan otros ajustes "
    "(alarma de aceite, limitador, burnout, sensores de presión y sonda lambda).",
};

// A column is locked when its entry shares image bytes with other settings; the lock text places
// these above 16,000 rpm.
bool somenteLeitura(int col) { return EntradaCompartilhada(TCampoCompartilhado::IgnicaoXRPM, col); }

// Column k of n of the interpolation from the first to the last value.
Currency valorInterpolado(Currency primeiro, Currency ultimo, int k, int n)
{
    // With no columns there is no line to follow, so the first value is returned.
    if (n <= 0) return primeiro;
    // The exact point of the line, rounded once to the image's quarter degree (ties to
    // even), so a falling line lands on its end as a rising one does.
    constexpr int64_t quarto = 2500;
    // exato is the point times n, so nothing is rounded before the single division. For example,
    // from 10 to 11 degrees with n = 4 and k = 1: 100000*4 + 10000*1 = 410000, and 410000 /
    // (4*2500) = 41, times 2500 gives 102500, that is 10.25 degrees. From 10 to 10.5 the quotient
    // is 40.5, the tie goes to the even 40, and the result is 10.0. __int128 holds the products
    // without overflow.
    const __int128 exato = __int128(primeiro.raw()) * n + __int128(ultimo.raw() - primeiro.raw()) * k;
    return Currency::fromRaw(DivRoundHalfEven(exato, __int128(n) * quarto) * quarto);
}

} // namespace

// The widgets are built in order: header with its legend, then the chart and its series, then the
// grid tied to row 0 of Tabela. The menu and events are wired afterwards, and Idioma runs last so
// every translated text already has its widget.
TformIGRotacao::TformIGRotacao(QWidget *parent) : TFormTabela(parent)
{
    setObjectName(QStringLiteral("formIGRotacao"));
    SetCaption(Traduzir(txtCaption));

    QBoxLayout *layout = CriarLayoutPagina(this);
    Header = CriarCabecalho(this, layout, lbLegenda, QStringLiteral("RPM 0  | ") + FormatFloat(QStringLiteral("0.0"), 0) + QStringLiteral(" ° APMS  "));

    ChartCorrecaoRPM = CriarGraficoPagina(this, layout, QStringLiteral("ChartCorrecaoRPM"));
    SeriesCorrecaoRPM = &AdicionarSerieTabela(*ChartCorrecaoRPM, Traduzir({"Avanço", "Advance", "Avance", "Avance"}), TCores::Ignicao());
    ChartCorrecaoRPM->Modelo().EixoY().SetFormatoRotulo(QStringLiteral("0.00°"));

    Grid = CriarPainelGrade(this, layout, pnlBottom, nullptr, QString(), QStringLiteral("pnlBottom"),
                            QStringLiteral("Grid"));
    Grid->SetLinhasVerticais(false);
    Grid->Ligar(Tabela, {0});

    pop = new QMenu(this);
    pop->setObjectName(QStringLiteral("pop"));
    // acao adds a named command to pop. comando wraps a table command so that alterado runs only
    // when the command reports a change, so a command that changed nothing leaves the page
    // unmarked.
    auto acao = [this](const TTexto &texto, const QString &nome, std::function<void()> fn) {
        return AdicionarComando(pop, texto, nome, std::move(fn));
    };
    auto comando = [this](const std::function<bool(const TSelecao &)> &fn) {
        return [this, fn] {
            if (fn(Grid->SelecaoDaTabela())) alterado();
        };
    };
    // The menu passes false as the large-step flag, so it never takes the larger step that
    // teclaDaGrade can take through PassoGrande.
    popAdicionar = acao(txtMenuAdicionarPonto, QStringLiteral("popAdicionar"),
                        comando([this](const TSelecao &s) { return ComandoPasso(Tabela, s, 1, false); }));
    popRetirar = acao(txtMenuRetirarPonto, QStringLiteral("popRetirar"),
                      comando([this](const TSelecao &s) { return ComandoPasso(Tabela, s, -1, false); }));
    // The dialog commands are not wrapped by comando, because valorDoDialogo calls alterado itself
    // once the dialog is accepted and the value changed something.
    popAjusteDeIgnicao =
        acao(txtMenuAjusteIgnicao, QStringLiteral("popAjusteDeIgnicao"), [this] { ajusteDeIgnicao(); });
    popRepetirvalorfixo =
        acao(txtMenuRepetirValorFixo, QStringLiteral("popRepetirvalorfixo"), [this] { repetirValorFixo(); });
    popRepitirultimovalor =
        acao(txtMenuRepitirUltimo, QStringLiteral("popRepitirultimovalor"),
             comando([this](const TSelecao &s) { return ComandoRepetirUltimoValor(Tabela, s); }));
    popInterpolar = acao(txtMenuInterpolar, QStringLiteral("popInterpolar"),
                         comando([this](const TSelecao &s) { return ComandoInterpolar(Tabela, s); }));

    // Colours.
    AplicarCoresGrade(*Grid, TCores::Ignicao());
    CorDaFonte(lbLegenda, TCores::Ignicao());

    // Events.
    Grid->OnKeyDown = [this](QKeyEvent *e) { return teclaDaGrade(e); };
    Grid->AvisoDeDigitacao = [] { return Traduzir(txtGradePassosEMenu); };
    // Hands the grid, menu, chart and series to the shared line-page wiring, together with the
    // addresses of FValueIndex and FFieldSelecionado and the three callbacks below.
    LigarPaginaLinha({.Form = this,
                      .Grade = Grid,
                      .Menu = pop,
                      .Grafico = ChartCorrecaoRPM,
                      .Serie = SeriesCorrecaoRPM,
                      .IndiceValor = &FValueIndex,
                      .CampoSelecionado = &FFieldSelecionado,
                      .SelecionarGrade = [this] { SelecionarGrid(); },
                      .AtualizarLegenda = [this] { AtualizarLegenda(); },
                      .AtualizarGrafico = [this] { AtualizaGrafico(); }});

    Idioma();
}

TformIGRotacao::~TformIGRotacao() { DesligarEventos(this); }

void TformIGRotacao::Idioma()
{
    iIdioma = IndiceIdioma();
    // The legend label is visible only in Portuguese and hidden in the other languages.
    lbLegenda->setVisible(iIdioma == idPortugues);
    TModeloGrafico &m = ChartCorrecaoRPM->Modelo();
    m.EixoY().SetTitulo(TituloEixoAvanco(iIdioma));
    m.EixoX().SetTitulo(QStringLiteral("( RPM )"));
    Header->SetCaption(Cabecalho(txtMapaDeIgnicaoPorRotacao, iIdioma));
    // Locked cells get their reason again in the new language, since CarregarDados wrote it in the
    // language of that load.
    MotivoSomenteLeituraNoIdioma(Tabela, 0, txtSomenteLeituraIGRotacao, iIdioma);
}

TPoliticaValor TformIGRotacao::Politica()
{
    TPoliticaValor p;
    p.Minimo = Currency(-15);
    // Typed values run from -15 to 48.75 degrees (2500 raw is a quarter degree, so 487500 raw is
    // 48.75), while the key limits run from 0 to 48. A step is a quarter degree, and the shift
    // step is one degree.
    p.Maximo = Currency::fromRaw(487500);
    p.MinimoTecla = Currency(0);
    p.MaximoTecla = Currency(48);
    p.Passo = Currency::fromRaw(2500);
    p.PassoShift = Currency(1);
    p.Decimais = 2;
    // The image keeps quarter degrees: a typed, repeated or interpolated value lands on
    // the nearest one at once, so the cell, the legend and the chart show what is kept.
    p.Grade = Currency::fromRaw(2500);
    p.Formato = QStringLiteral("0.00");
    // Interpolation uses the quarter-degree line above, so both of its ends and every point
    // between stay on the grid.
    p.ValorInterpolado = valorInterpolado;
    p.Guardado = GuardadoNoCampo("Ignicao.IgnicaoXRPM");
    return p;
}

// ---- loading ------------------------------------------------------------------------------

void TformIGRotacao::FormShow()
{
    TFormTabela::FormShow();
    // The y axis is set up before CarregarDados, so the first filling of the series already uses
    // it.
    TEixoGrafico &y = ChartCorrecaoRPM->Modelo().EixoY();
    y.SetIncremento(5);
    y.SetFaixa(-35, 60);
    y.SetTamanhoRotulos(45);
    CarregarDados();
}

void TformIGRotacao::CarregarDados(const TZembrax &m)
{
    // n depends on the maximum rpm; columns beyond it are not shown, but they stay in the list, as
    // Salvar shows.
    const int n = ColunasRPM(m.Configuracoes.RotacaoMaxima);
    QStringList cabecalhos;
    for (int i = 0; i < n; ++i) cabecalhos << LegendaRPM[size_t(i)];
    // The table is cleared and rebuilt on each load, so its columns follow a changed maximum rpm.
    Tabela.Limpar();
    Tabela.DefinirColunas(cabecalhos);
    Tabela.AdicionarLinha(Politica());
    const TList<Currency> &lista = m.Ignicao.IgnicaoXRPM;
    // anterior starts as a default-constructed Currency, which is what an empty list repeats in
    // every column.
    Currency anterior;
    for (int i = 0; i < n; ++i) {
        // Two decimals, as the page shows them; a column past the list's end repeats the one before.
        const Currency v = i < lista.Count() ? Normalizar(Tabela.Politica(0), lista[i]) : anterior;
        Tabela.SetValor(0, i, v);
        if (somenteLeitura(i)) Tabela.MarcarSomenteLeitura(0, i, Traduzir(txtSomenteLeituraIGRotacao, iIdioma));
        anterior = v;
    }
    // The map's quick ignition offset becomes row 0's adjustment; valorDoDialogo reads values
    // without it.
    Tabela.DefinirAjuste(0, AjusteDeslocamento(m.Ignicao.AjusteRapidoIgnicao));
    Tabela.Notificar(true);
    CarregarGrafico();
    // Selection moves to column 0 and the grid takes focus, so step keys act at once.
    Grid->MoverPara(0);
    Grid->setFocus(Qt::OtherFocusReason);
}

void TformIGRotacao::CarregarGrafico()
{
    // Refills the series from row 0, rescales the y axis to the series' minimum and maximum, then
    // redraws the selection bands.
    PreencherSerie(*SeriesCorrecaoRPM, Tabela, 0);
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
    // With no columns there is nothing to describe, and Cabecalho(col) would have no column to
    // read.
    if (Tabela.Colunas() == 0) return;
    // The legend follows the left edge of the selection, and that column becomes FFieldSelecionado
    // for the bands.
    const int col = Grid->Selection().Left;
    lbLegenda->setText(QStringLiteral("RPM ") + Tabela.Cabecalho(col) + QStringLiteral(" | ") + Tabela.TextoMostrado(0, col) +
                       QStringLiteral("° APMS"));
    FFieldSelecionado = col;
    ChartCorrecaoRPMBeforeDrawSeries();
}

void TformIGRotacao::SelecionarGrid()
{
    // Fields and FFieldSelecionado are both passed to FaixasDeSelecao when the bands are redrawn.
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
    // A direction of 0 means the key is not a step key. The step applies to the whole grid
    // selection, and PassoGrande(*e) decides whether the large step is used.
    const int direcao = DirecaoDaTecla(*e);
    if (!direcao) return false;
    if (ComandoPasso(Tabela, Grid->SelecaoDaTabela(), direcao, PassoGrande(*e))) alterado();
    return true;
}

void TformIGRotacao::alterado()
{
    // Every change ends here: the page is marked changed, the chart is refilled and the legend
    // reread, since the shown value may have changed.
    SetTemAlteracao(true);
    CarregarGrafico();
    AtualizarLegenda();
}

void TformIGRotacao::ajusteDeIgnicao() { valorDoDialogo(InformarAjustePonto); }

void TformIGRotacao::repetirValorFixo() { valorDoDialogo(InformarRepetirPonto); }

// Shared by both dialog commands: the dialog edits the leftmost selected value within the row's
// Minimo .. Maximo, and on OK that value is set on the whole selection.
void TformIGRotacao::valorDoDialogo(bool (*dialogo)(double &, double, double))
{
    if (Tabela.Colunas() == 0) return;
    // The dialog starts from the value without the quick offset, the value it sets.
    double valor = Tabela.Valor(0, Grid->Selection().Left).toDouble();
    const TPoliticaValor &p = Tabela.Politica(0);
    // Cancel leaves the table and the changed flag as they were.
    if (!dialogo(valor, p.Minimo.toDouble(), p.Maximo.toDouble())) return;
    // The dialog's double goes back through Currency::fromDouble, and like any repeated value it
    // lands on the nearest quarter degree.
    if (ComandoValorFixo(Tabela, Grid->SelecaoDaTabela(), Currency::fromDouble(valor))) alterado();
}

// ---- writing back -----------------------------------------------------------------------------

void TformIGRotacao::Salvar(TZembrax &m)
{
    // The shown columns overwrite the list's first entries; the points above the
    // maximum rpm stay, so a later higher maximum finds them.
    TList<Currency> &lista = m.Ignicao.IgnicaoXRPM;
    // For example, with 20 list entries and 14 shown columns, entries 0 .. 13 are overwritten and
    // 14 .. 19 are kept. With 10 entries, 0 .. 9 are overwritten and four are appended.
    for (int c = 0; c < Tabela.Colunas(); ++c) {
        if (c < lista.Count())
            lista[c] = Tabela.Valor(0, c);
        else
            lista.Add(Tabela.Valor(0, c));
    }
    // The changed flag is cleared only after every column has been written.
    SetTemAlteracao(false);
}
