/*
 * Builds and drives a one-row correction page from a TDefinicaoLinha. The constructor lays out the
 * header, chart, grid and pop-up menu, and wires the grid's keys and double click to the shared
 * commands. Loading clears the table, lets the subclass fill the row through CarregarLinha, then
 * redraws the series, axis scale and selection bands. The commands built here report through
 * comando, which marks the page changed and redraws chart and legend. Salvar hands the row to
 * SalvarLinha and, when the definition asks, encodes the image afterwards. The file also holds the
 * percent and ignition value rules, the truncating interpolation step and the two family
 * definitions.
 */
#include "uFormBase.h"

#include "EuDialogs.h"
#include "SysUtils.h"
#include "uCores.h"
#include "uFormInjecaoMSDlg.h"
#include "uFormPercentualDlg.h"
#include "uFormPontoDlg.h"
#include "uLanguage.h"
#include "uTextosEditores.h"
#include "uZembrax.h"
#include "uTextosComuns.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QMenu>

TformBase::TformBase(const TDefinicaoLinha &definicao, QWidget *parent) : TFormTabela(parent), FDefinicao(definicao)
{
    const TDefinicaoLinha &d = FDefinicao;
    setObjectName(d.Nome);
    SetCaption(d.Caption);

    QBoxLayout *layout = CriarLayoutPagina(this);
    Header = CriarCabecalho(this, layout, lbLegenda, d.LegendaInicial);
    // Drops every connection from the header's Clicado signal to this page when the definition
    // says the header is not clickable.
    if (!d.CabecalhoClicavel) disconnect(Header, &TCabecalhoEditor::Clicado, this, nullptr);

    Chart = CriarGraficoPagina(this, layout, d.NomeGrafico);
    Series = &AdicionarSerieTabela(*Chart, d.Caption, d.Cor);
    // An empty format keeps the axis's own label format.
    if (!d.FormatoEixo.isEmpty()) Chart->Modelo().EixoY().SetFormatoRotulo(d.FormatoEixo);

    Grid = CriarPainelGrade(this, layout, pnlBottom, nullptr, QString(), d.NomePainel, QStringLiteral("Grid"));
    Grid->SetLinhasVerticais(d.LinhasVerticais);
    Grid->Ligar(Tabela, {0});
    criarMenu();

    // Colours.
    AplicarCoresGrade(*Grid, d.Cor);
    // An invalid CorLegenda falls back to the series colour.
    CorDaFonte(lbLegenda, d.CorLegenda.isValid() ? d.CorLegenda : d.Cor);

    // Events.
    Grid->OnKeyDown = [this](QKeyEvent *e) { return teclaDaGrade(e); };
    // Only pages without a value dialog get this typing notice, because with a dialog a typed
    // number opens the dialog instead (see teclaDaGrade).
    if (d.Dialogo == TDialogoLinha::Nenhum) Grid->AvisoDeDigitacao = [] { return Traduzir(txtGradePassosEMenu); };
    // The shared wiring gets pointers to FValueIndex and FFieldSelecionado, so it reads and writes
    // these members directly, plus callbacks for selection, legend and chart refresh.
    LigarPaginaLinha({.Form = this,
                      .Grade = Grid,
                      .Menu = Pop,
                      .Grafico = Chart,
                      .Serie = Series,
                      .IndiceValor = &FValueIndex,
                      .CampoSelecionado = &FFieldSelecionado,
                      .SelecionarGrade = [this] { SelecionarGrid(); },
                      .AtualizarLegenda = [this] { AtualizarLegenda(); },
                      .AtualizarGrafico = [this] { AtualizarGrafico(); }});
    connect(Grid, &TGradeTabela::DuploClique, this, [this] {
        if (FDefinicao.Dialogo != TDialogoLinha::Nenhum) ExecutarEvento([this] { InformarValor(); });
    });

    // Qualified call: inside the constructor a virtual call would not reach a derived override
    // anyway, and this sets the legend's visibility before the first show.
    TformBase::Idioma();
}

TformBase::~TformBase() { DesligarEventos(this); }

void TformBase::criarMenu()
{
    // Parented to the page, so Qt deletes the menu with it.
    Pop = new QMenu(this);
    Pop->setObjectName(FDefinicao.NomeMenu);
    for (const TItemMenuLinha &item : FDefinicao.Menu) {
        if (item.Comando == TComandoLinha::Separador) {
            Pop->addSeparator();
            continue;
        }
        // destino points at the member that will hold the action, so each pop* pointer stays null
        // unless the definition lists that command.
        std::function<void()> acao;
        QAction **destino = nullptr;
        switch (item.Comando) {
        case TComandoLinha::Adicionar:
        case TComandoLinha::Diminuir: {
            const int direcao = item.Comando == TComandoLinha::Adicionar ? 1 : -1;
            destino = direcao > 0 ? &popAdicionar : &popDiminuir;
            acao = [this, direcao] {
                Passo(direcao, false);
                // Only pop-up steps move the cursor; key steps in teclaDaGrade leave it in place.
                if (FDefinicao.CursorAposPasso) cursorAposSelecao();
            };
            break;
        }
        case TComandoLinha::Interpolar:
            destino = &popInterpolar;
            acao = [this] { comando(ComandoInterpolar(Tabela, Grid->SelecaoDaTabela())); };
            break;
        case TComandoLinha::InformarValor:
            destino = &popInformarValor;
            acao = [this] { InformarValor(); };
            break;
        case TComandoLinha::Zerar:
            destino = &popZerar;
            acao = [this] { Zerar(); };
            break;
        case TComandoLinha::Repetir:
            destino = &popRepetir;
            acao = [this] { comando(ComandoRepetirUltimoValor(Tabela, Grid->SelecaoDaTabela())); };
            break;
        case TComandoLinha::Resetar:
            destino = &popResetar;
            acao = [this] { ResetarPadrao(); };
            break;
        // Unreachable, since separators were handled above; it keeps the switch covering every
        // enumerator.
        case TComandoLinha::Separador: break;
        }
        QAction *act = AdicionarComando(Pop, item.Texto, item.Nome, std::move(acao));
        if (!item.Atalho.isEmpty()) {
            // The shortcut works while the page has the focus, with the menu closed.
            act->setShortcut(item.Atalho);
            act->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(act);
        }
        // If two items share a command, the member keeps the later item's action.
        if (destino) *destino = act;
    }
}

void TformBase::Idioma()
{
    iIdioma = IndiceIdioma();
    // The legend label is shown only in Portuguese.
    lbLegenda->setVisible(iIdioma == idPortugues);
}

// ---- loading ------------------------------------------------------------------------------

void TformBase::FormShow()
{
    TFormTabela::FormShow();
    Idioma();
    TEixoGrafico &y = Chart->Modelo().EixoY();
    // With no increment the axis keeps its settings until AtualizarGrafico scales it to the curve.
    if (FDefinicao.EixoIncremento > 0) {
        y.SetIncremento(FDefinicao.EixoIncremento);
        y.SetFaixa(FDefinicao.EixoMinimo, FDefinicao.EixoMaximo);
    }
    y.SetTamanhoRotulos(45);
    Chart->Modelo().EixoX().SetTamanhoRotulos(45);
    CarregarDados();
}

void TformBase::DefinirLinha(const QStringList &cabecalhos, const QStringList &rotulos, const TPoliticaValor &politica)
{
    // Clearing first lets a second call start from an empty table; the single value row carries
    // the policy that bounds every command.
    Tabela.Limpar();
    Tabela.DefinirColunas(cabecalhos, rotulos);
    Tabela.AdicionarLinha(politica);
}

void TformBase::CarregarDados(const TZembrax &mapa)
{
    Tabela.Limpar();
    CarregarLinha(mapa);
    // The subclass must have called DefinirLinha inside CarregarLinha, otherwise the table has no
    // columns and the guards in the commands return early.
    Tabela.Notificar(true);
    // Fields is cleared before CarregarGrafico, because faixas draws its bands from it and stale
    // columns would otherwise stay highlighted.
    Fields.clear();
    CarregarGrafico();
    Grid->MoverPara(0);
    Grid->setFocus(Qt::OtherFocusReason);
}

void TformBase::CarregarGrafico()
{
    PreencherSerie(*Series, Tabela, 0);
    AtualizarGrafico();
    faixas();
}

void TformBase::AtualizarGrafico()
{
    TEixoGrafico &y = Chart->Modelo().EixoY();
    switch (FDefinicao.Escala) {
    // The percent and degree scales use the curve's minimum and maximum; the MS scale uses only
    // its maximum.
    case TEscalaLinha::Percentual: EscalaPercentual(y, Series->MinY(), Series->MaxY()); break;
    case TEscalaLinha::Ponto: EscalaPonto(y, Series->MinY(), Series->MaxY()); break;
    case TEscalaLinha::MS: EscalaMS(y, Series->MaxY()); break;
    }
}

// ---- legend and selection -------------------------------------------------------------------

void TformBase::AtualizarLegenda()
{
    // An empty table has no column to read, so the legend keeps its text.
    if (Tabela.Colunas() == 0) return;
    // The left edge of the selection becomes both the legend's column and the focused band.
    const int col = Grid->Selection().Left;
    ColunaSelecionada = col;
    FFieldSelecionado = col;
    // Example for a fuel page: prefix, then column caption, " | ", the shown value such as "12",
    // and "%".
    if (FLegendaAtiva)
        lbLegenda->setText(FDefinicao.PrefixoLegenda + Tabela.Cabecalho(col) + FDefinicao.MeioLegenda +
                           Tabela.TextoMostrado(0, col) + FDefinicao.SufixoLegenda);
    faixas();
}

void TformBase::SelecionarGrid()
{
    Fields = Grid->ColunasSelecionadas();
    faixas();
}

void TformBase::faixas()
{
    Chart->Modelo().SetFaixas(
        FaixasDeSelecao(*Series, Fields, FFieldSelecionado, FDefinicao.LarguraFaixa, FDefinicao.CorFaixa));
}

// ---- commands ----------------------------------------------------------------------------------

bool TformBase::teclaDaGrade(QKeyEvent *e)
{
    const bool dialogo = FDefinicao.Dialogo != TDialogoLinha::Nenhum;
    // Enter is checked before the step keys, and only pages with a dialog claim it.
    if (dialogo && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        InformarValor();
        return true;
    }
    // DirecaoDaTecla gives a non-zero direction for the step keys; PassoGrande chooses the larger
    // step.
    if (const int direcao = DirecaoDaTecla(*e)) {
        Passo(direcao, PassoGrande(*e));
        return true;
    }
    // A number typed on a cell opens the dialog with it.
    if (dialogo && TeclaQueIniciaValor(*e)) {
        InformarComTecla(*e, [this] { InformarValor(); });
        return true;
    }
    // Returning false leaves the key to the grid's own handling.
    return false;
}

void TformBase::Passo(int direcao, bool shift) { comando(ComandoPasso(Tabela, Grid->SelecaoDaTabela(), direcao, shift)); }

void TformBase::comando(bool ok)
{
    // A command that changed nothing leaves the page unmarked and the chart untouched.
    if (ok) Alterado();
}

void TformBase::Alterado()
{
    SetTemAlteracao(true);
    // The chart is redrawn before the legend, so the legend's faixas call sees the new series.
    CarregarGrafico();
    AtualizarLegenda();
}

void TformBase::cursorAposSelecao()
{
    if (Grid->ColCount() == 0) return;
    // Clamped to the last column: with 16 columns and the selection at column 15, min(16, 15)
    // keeps it at 15.
    Grid->MoverPara(std::min(Grid->Selection().Left + 1, Grid->ColCount() - 1));
    Grid->setFocus(Qt::OtherFocusReason);
}

void TformBase::InformarValor()
{
    if (Tabela.Colunas() == 0) return;
    // The dialog starts from the value in the selection's leftmost cell.
    Currency valor = Tabela.Valor(0, Grid->Selection().Left);
    bool ok = false;
    double d = valor.toDouble();
    // Each dialog keeps the row's range, so what is typed is what the cells get.
    const TPoliticaValor &p = Tabela.Politica(0);
    switch (FDefinicao.Dialogo) {
    case TDialogoLinha::Nenhum: return;
    // The fixed-value dialog edits the Currency under the full policy; the Ponto and Dwell dialogs
    // work on a double, which is turned back into Currency afterwards.
    case TDialogoLinha::ValorFixo: ok = ExecuteFixedValueDialog(valor, p); break;
    case TDialogoLinha::Ponto:
        ok = InformarPonto(d, p.Minimo.toDouble(), p.Maximo.toDouble());
        valor = Currency::fromDouble(d);
        break;
    case TDialogoLinha::Dwell:
        ok = InformarDwell(d, p);
        valor = Currency::fromDouble(d);
        break;
    }
    // A cancelled dialog leaves the table and the changed mark as they were.
    if (!ok) return;
    // The value reaches the cells inside the row's range (the field's).
    comando(ComandoValorFixo(Tabela, Grid->SelecaoDaTabela(), valor));
    // After a value the cursor always moves one column on, whatever CursorAposPasso says.
    cursorAposSelecao();
}

void TformBase::Zerar()
{
    // Nothing happens without columns, or if the answer is no.
    if (Tabela.Colunas() == 0 || !AskYesNo(FDefinicao.PerguntaZerar)) return;
    // The selection spans the whole row, from column 0 to the last column.
    comando(ComandoValorFixo(Tabela, TSelecao::Colunas(0, 0, Tabela.Colunas() - 1), Currency()));
}

// ---- writing back -----------------------------------------------------------------------------

void TformBase::Salvar(TZembrax &mapa)
{
    SalvarLinha(mapa);
    // The changed mark is cleared only after SalvarLinha has written the row.
    SetTemAlteracao(false);
    // The list first, then the image, so the image holds the edits.
    if (FDefinicao.CodificarAoSalvar) mapa.Salvar();
}

// ---- value rules ----------------------------------------------------------------------------

TPoliticaValor PoliticaPercentual()
{
    TPoliticaValor p;
    // Stored range is the full signed byte, while key steps stop at -100 .. 100.
    p.Minimo = Currency(-128);
    p.Maximo = Currency(127);
    p.MinimoTecla = Currency(-100);
    p.MaximoTecla = Currency(100);
    p.Passo = Currency(1);
    p.PassoShift = Currency(2);
    p.Decimais = 0;
    p.Regra = TRegraValor::Truncar;
    p.Formato = QStringLiteral("0");
    // Interpolated steps are truncated to whole percent.
    p.PassoInterpolacao = PassoInterpolacaoTruncado(Currency(1));
    return p;
}

std::function<Currency(Currency, Currency, int)> PassoInterpolacaoTruncado(Currency unidade)
{
    return [unidade](Currency primeiro, Currency ultimo, int n) {
        // A non-positive count or unit gives a zero step.
        if (n <= 0 || unidade.raw() <= 0) return Currency();
        // Integer division: the remainder is dropped toward zero.
        return Currency::fromRaw((ultimo.raw() - primeiro.raw()) / (int64_t(n) * unidade.raw()) * unidade.raw());
    };
}

// The value is truncated first and then saturated: 130.7 gives 130 and then 127, and -200 gives
// -128.
int8_t ByteSaturado(Currency v) { return int8_t(std::clamp<int64_t>(v.trunc(), -128, 127)); }

TPoliticaValor PoliticaCorrecaoIgnicao()
{
    TPoliticaValor p;
    p.Minimo = Currency(-32);
    // With the quarter step written as raw 2500, this raw value is 31.75, the top of the image's
    // field.
    p.Maximo = Currency::fromRaw(317500);
    p.MinimoTecla = Currency(-30);
    p.MaximoTecla = Currency(48);
    p.Passo = Currency::fromRaw(2500);
    p.PassoShift = Currency(1);
    p.Decimais = 2;
    // Values snap to the quarter-degree grid.
    p.Grade = Currency::fromRaw(2500);
    p.Formato = QStringLiteral("0.00");
    return p;
}

// ---- the two families ------------------------------------------------------------------------

namespace {

TDefinicaoLinha definicaoDaFamilia(const QString &nome, const QString &caption, const QString &legendaInicial,
                                   const QString &prefixoLegenda, const QString &perguntaZerar)
{
    TDefinicaoLinha d;
    d.Nome = nome;
    d.Caption = caption;
    d.LegendaInicial = legendaInicial;
    d.PrefixoLegenda = prefixoLegenda;
    d.PerguntaZerar = perguntaZerar;
    return d;
}

} // namespace

TDefinicaoLinha DefinicaoCombustivel(const QString &nome, const QString &caption, const QString &legendaInicial,
                                     const QString &prefixoLegenda, const QString &perguntaZerar)
{
    TDefinicaoLinha d = definicaoDaFamilia(nome, caption, legendaInicial, prefixoLegenda, perguntaZerar);
    d.Cor = TCores::Injecao();
    d.CorFaixa = CorFaixaInjecao();
    d.Escala = TEscalaLinha::Percentual;
    d.SufixoLegenda = QStringLiteral("%");
    d.Dialogo = TDialogoLinha::ValorFixo;
    d.CursorAposPasso = true;
    using C = TComandoLinha;
    // Each empty {} is a separator, because an item's Comando defaults to Separador.
    d.Menu = {{C::Adicionar, txtMenuAdicionar, QStringLiteral("popAdicionar"), {}},
              {C::Diminuir, txtMenuDiminuir, QStringLiteral("popDiminuir"), {}},
              {},
              {C::Interpolar, txtMenuInterpolar, QStringLiteral("popInterpolar"), QKeySequence(Qt::CTRL | Qt::Key_I)},
              {},
              {C::InformarValor, txtMenuInformarValor, QStringLiteral("popInformarValor"), {}},
              {},
              {C::Zerar, txtMenuZerarCorrecoes, QStringLiteral("popZerarCorrecoes"), {}}};
    return d;
}

TDefinicaoLinha DefinicaoIgnicao(const QString &nome, const QString &caption, const QString &legendaInicial,
                                 const QString &prefixoLegenda, const QString &perguntaZerar)
{
    TDefinicaoLinha d = definicaoDaFamilia(nome, caption, legendaInicial, prefixoLegenda, perguntaZerar);
    d.Cor = TCores::Ignicao();
    d.CorFaixa = CorFaixaIgnicao();
    d.Escala = TEscalaLinha::Ponto;
    d.FormatoEixo = QStringLiteral("0.00 °");
    // The ignition pages name their menu "pop" rather than the default "Pop".
    d.NomeMenu = QStringLiteral("pop");
    d.SufixoLegenda = QStringLiteral("° APMS");
    using C = TComandoLinha;
    // The ignition family keeps Dialogo at Nenhum, so Enter and typed numbers open no dialog, the
    // grid shows the typing notice, and pop-up steps do not move the cursor.
    d.Menu = {{C::Adicionar, txtMenuAdicionarPonto, QStringLiteral("popAdicionar"), {}},
              {C::Diminuir, txtMenuRetirarPonto, QStringLiteral("popRetirar"), {}},
              {},
              {C::Zerar, txtMenuZerarCorrecao, QStringLiteral("popZerarCorrecao"), {}},
              {},
              {C::Repetir, txtMenuRepitirUltimo, QStringLiteral("popRepitirultimovalor"), {}}};
    return d;
}

QString TituloEixoAvanco(int idioma)
{
    // The advance text is trimmed before the unit is appended in parentheses.
    return Traduzir(txtPontoDeIgnicao, idioma).trimmed() + QStringLiteral(" ( ") + Traduzir(txtGrausAPMS, idioma) + QStringLiteral(" )");
}
