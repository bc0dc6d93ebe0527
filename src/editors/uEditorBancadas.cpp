/*
 * Builds and runs the bank editor page: a header, one line chart and, for each bank, a grid bound
 * to a one-row TTabela, a chart series and a pop-up menu. Bank A is Bancadas[0] and is always
 * built; bank B is built only when the configuration asks for two, otherwise its pointers stay
 * null. Every edit runs a table command on the grid's selection, then Alterado marks the page
 * changed, refills that bank's series, rescales the value axis and refreshes legend and bands.
 * FMapaAHabilitado names the active bank the legend follows, and each signal handler runs inside
 * ExecutarEvento.
 */
#include "uEditorBancadas.h"

#include "EuDialogs.h"
#include "SysUtils.h"
#include "uCores.h"
#include "uFormInjecaoMSDlg.h"
#include "uFormPercentualDlg.h"
#include "uTextosEditores.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <limits>

TFormEditorBancadas::TFormEditorBancadas(QWidget *parent, const TConfiguracao &config)
    : TFormTabela(parent), FConfig(config)
{
    QBoxLayout *layout = CriarLayoutPagina(this);
    Header = CriarCabecalho(this, layout, lbLegenda, config.TextoLegenda);
    Chart = CriarGraficoPagina(this, layout, QStringLiteral("Chart"));
    // The value axis steps by 1. Its top is not automatic: AtualizarGrafico sets it through
    // EscalaMS.
    Chart->Modelo().EixoY().SetIncremento(1);
    Chart->Modelo().EixoY().SetMaximoAutomatico(false);
    criarBancada(true);
    if (config.DuasBancadas) criarBancada(false);
    CorDaFonte(lbLegenda, config.CorA);
    // Moving over the chart makes bank A active. It keeps the index of bank A's point under the
    // pointer, read 2 pixels left of it; a negative index means no point and stops the click
    // handler below.
    connect(Chart, &QCustomPlot::mouseMove, this, [this](QMouseEvent *e) {
        ExecutarEvento([this, e] {
            FMapaAHabilitado = true;
            FValueIndex = GetXValueIndex(Chart, *Bancada(true).Serie, int(e->position().x()) - 2);
        });
    });
    // A click puts bank A's grid on the column the last mouse move found, focuses the grid and
    // shows its legend.
    connect(Chart, &TGraficoLinhas::Clicado, this, [this] {
        ExecutarEvento([this] {
            if (FValueIndex < 0) return;
            TBancada &b = Bancada(true);
            b.Grid->MoverPara(FValueIndex);
            b.Grid->setFocus(Qt::MouseFocusReason);
            SelecionarGrid(true);
            AtualizarLegenda();
        });
    });
    // Every redraw of the chart rescales the value axis again, so an override of AtualizarGrafico
    // applies after each drawing.
    connect(Chart, &TGraficoLinhas::Desenhado, this, [this] { ExecutarEvento([this] { AtualizarGrafico(); }); });
    InstalarTeclaAntialias(this, *Chart);
}

TFormEditorBancadas::~TFormEditorBancadas()
{
    // Clears each existing grid's key callback, which captures this, so no key reaches tecla while
    // the form is destroyed. Bank B's Grid is null on a one-bank page.
    for (TBancada &b : Bancadas)
        if (b.Grid) b.Grid->OnKeyDown = nullptr;
    DesligarEventos(this);
}

void TFormEditorBancadas::criarBancada(bool a)
{
    TBancada &b = Bancada(a);
    const QString sufixo = a ? QStringLiteral("A") : QStringLiteral("B");
    b.Serie = &AdicionarSerieTabela(*Chart, sufixo, a ? FConfig.CorA : FConfig.CorB);
    const bool rotulo = FConfig.DuasBancadas;
    // The label and the suffixed grid name exist only on a two-bank page, with grids GridA and
    // GridB; a one-bank page has just Grid. The panels are pnlBottomA and pnlBottomB either way.
    b.Grid = CriarPainelGrade(this, static_cast<QBoxLayout *>(layout()), b.Painel, rotulo ? &b.Rotulo : nullptr, sufixo,
                              QStringLiteral("pnlBottom") + sufixo, QStringLiteral("Grid") + (rotulo ? sufixo : QString()));
    if (b.Rotulo) CorDaFonte(b.Rotulo, a ? FConfig.CorA : FConfig.CorB);
    b.Grid->Ligar(b.Tabela, {0});
    AplicarCoresGrade(*b.Grid, a ? FConfig.CorA : FConfig.CorB);
    b.Grid->OnKeyDown = [this, a](QKeyEvent *e) { return tecla(a, e); };
    connect(b.Grid, &TGradeTabela::Clicado, this, [this, a] {
        ExecutarEvento([this, a] {
            SelecionarGrid(a);
            AtualizarLegenda();
        });
    });
    // Entering and leaving the grid both refresh the legend, then record this grid's current
    // column. That overrides the column AtualizarLegenda took from the active bank.
    auto entradaSaida = [this, a] {
        ExecutarEvento([this, a] {
            AtualizarLegenda();
            FFieldSelecionado = Bancada(a).Grid->Col();
        });
    };
    connect(b.Grid, &TGradeTabela::Entrou, this, entradaSaida);
    connect(b.Grid, &TGradeTabela::Saiu, this, entradaSaida);
    b.Menu = new QMenu(this);
    b.Menu->setObjectName(a ? QStringLiteral("popA") : QStringLiteral("PopB"));
    // The menu opens at the clicked point, mapped from the grid's viewport to screen coordinates.
    connect(b.Grid, &QWidget::customContextMenuRequested, this,
            [m = b.Menu, g = b.Grid](const QPoint &p) { m->popup(g->viewport()->mapToGlobal(p)); });
    // Builds a command named nome plus _A or _B (for example popAdicionar_A) that runs fn on this
    // bank's table and selection. Only a true result marks the change; with cursor set, the grid
    // then moves one column right.
    auto comando = [this, a, &b](const TTexto &texto, const QString &nome, std::function<bool(TTabela &, const TSelecao &)> fn,
                                  bool cursor = false) {
        return AdicionarComando(b.Menu, texto, nome + QStringLiteral("_") + (a ? QStringLiteral("A") : QStringLiteral("B")),
                                [this, a, fn, cursor] {
                                    TBancada &x = Bancada(a);
                                    if (!fn(x.Tabela, x.Grid->SelecaoDaTabela())) return;
                                    Alterado(a);
                                    if (cursor) cursorAposSelecao(a);
                                });
    };
    b.Adicionar = comando(txtMenuAdicionarBancada, QStringLiteral("popAdicionar"),
                          [](TTabela &t, const TSelecao &s) { return ComandoPasso(t, s, 1, false); }, true);
    b.Diminuir = comando(txtMenuDiminuirBancada, QStringLiteral("popDiminuir"),
                         [](TTabela &t, const TSelecao &s) { return ComandoPasso(t, s, -1, false); }, true);
    // A percent command does nothing when the table has no columns, the dialog is cancelled or the
    // command reports no change. Otherwise the page is marked changed and what ComandoPercentual
    // put in limitados goes to AvisarLimitados.
    auto percentual = [this, a](bool adicao) {
        return [this, a, adicao] {
            TBancada &x = Bancada(a);
            int p = 0;
            TLimitados limitados;
            if (x.Tabela.Colunas() == 0 || !ExecutePercentDialog(adicao, p) ||
                !ComandoPercentual(x.Tabela, x.Grid->SelecaoDaTabela(), p, adicao, &limitados))
                return;
            Alterado(a);
            AvisarLimitados(limitados);
        };
    };
    b.AdicionarPerc = AdicionarComando(b.Menu, txtMenuAdicionarPerc,
                                       QStringLiteral("popAdicionarPerc_") + sufixo, percentual(true));
    b.DiminuirPerc = AdicionarComando(b.Menu, txtMenuDiminuirPerc,
                                      QStringLiteral("popDiminuirPerc_") + sufixo, percentual(false));
    b.RepetirUltimoValor = comando(a ? txtMenuRepetirUltimoLinhaA : txtMenuRepetirUltimoLinha,
                                   QStringLiteral("popRepetirUltimoValor"),
                                   [](TTabela &t, const TSelecao &s) { return ComandoRepetirUltimoValor(t, s); });
    // Bank B gets interpolation only with InterpolarB; otherwise its Interpolar stays null, which
    // AdicionarComandoExtra tests.
    if (a || FConfig.InterpolarB)
        b.Interpolar = comando(txtMenuInterpolarAtalho, QStringLiteral("popInterpolar"),
                               [](TTabela &t, const TSelecao &s) { return ComandoInterpolar(t, s); });
    b.InformarValor = AdicionarComando(b.Menu, txtMenuInformarValor,
                                       QStringLiteral("popInformarValor_") + sufixo, [this, a] { InformarValor(a); });
}

QAction *TFormEditorBancadas::AdicionarComandoExtra(bool a, const TTexto &texto, const QString &nome,
                                                     std::function<void()> acao)
{
    TBancada &b = Bancada(a);
    auto *act = new QAction(b.Menu);
    TextoDoComando(act, texto);
    act->setObjectName(nome);
    connect(act, &QAction::triggered, this, [acao = std::move(acao)] { ExecutarEvento(acao); });
    // An extra goes before Interpolar when the bank has it, else before InformarValor, so extras
    // land after the repeat command.
    b.Menu->insertAction(b.Interpolar ? b.Interpolar : b.InformarValor, act);
    return act;
}

void TFormEditorBancadas::MostrarBancadaB(bool visivel)
{
    if (!FConfig.DuasBancadas) return;
    TBancada &b = Bancada(false);
    b.Painel->setVisible(visivel);
    // Hiding empties the table, notifies its views and clears the series. Showing leaves the table
    // as it is.
    if (!visivel) {
        b.Tabela.Limpar();
        b.Tabela.Notificar(true);
        b.Serie->Clear();
    }
}

void TFormEditorBancadas::Carregado()
{
    // Refills, from row 0 of its table, the series of each bank that exists.
    for (bool a : {true, false}) {
        if (!a && !FConfig.DuasBancadas) continue;
        PreencherSerie(*Bancada(a).Serie, Bancada(a).Tabela, 0);
    }
    // Bank A becomes active. The axis and bands are redone before its grid is put on column 0 and
    // focused.
    FMapaAHabilitado = true;
    AtualizarGrafico();
    faixas();
    Bancada(true).Grid->MoverPara(0);
    Bancada(true).Grid->setFocus(Qt::OtherFocusReason);
}

void TFormEditorBancadas::CarregarGrafico(bool a)
{
    PreencherSerie(*Bancada(a).Serie, Bancada(a).Tabela, 0);
    AtualizarGrafico();
    faixas();
}

void TFormEditorBancadas::AtualizarGrafico()
{
    // Starts at minus infinity so any point is larger, skipping banks with no series or no points.
    // With A's largest point 12.5 and B's 18, the axis is scaled for 18; with no points at all it
    // is left unchanged.
    double maior = -std::numeric_limits<double>::infinity();
    for (const TBancada &b : Bancadas)
        if (b.Serie && b.Serie->Count() > 0) maior = std::max(maior, b.Serie->MaxY());
    if (maior > -std::numeric_limits<double>::infinity()) EscalaMS(Chart->Modelo().EixoY(), maior);
}

void TFormEditorBancadas::Alterado(bool a)
{
    // Marks the change first, then refills this bank's series and the axis, then the legend, which
    // also redraws the bands.
    SetTemAlteracao(true);
    CarregarGrafico(a);
    AtualizarLegenda();
}

void TFormEditorBancadas::SelecionarGrid(bool a)
{
    // The chosen grid's bank becomes active, and its selected columns become the fields the bands
    // mark.
    FMapaAHabilitado = a;
    Fields = Bancada(a).Grid->ColunasSelecionadas();
    faixas();
}

void TFormEditorBancadas::faixas()
{
    // Bands are always computed on bank A's series, whichever bank is active, from the selected
    // fields, the current column and the configured width.
    Chart->Modelo().SetFaixas(
        FaixasDeSelecao(*Bancada(true).Serie, Fields, FFieldSelecionado, FConfig.LarguraFaixa, CorFaixaInjecao()));
}

void TFormEditorBancadas::AtualizarLegenda()
{
    TBancada &b = Bancada(FMapaAHabilitado);
    // With no columns nothing changes, not even the bands.
    if (b.Tabela.Colunas() == 0) return;
    const int col = b.Grid->Selection().Left;
    FFieldSelecionado = col;
    const QString texto = TextoLegenda(FMapaAHabilitado, col);
    // An empty text keeps the previous legend and its colour, but the bands are still redrawn.
    if (!texto.isEmpty()) {
        lbLegenda->setText(texto);
        CorDaFonte(lbLegenda, FMapaAHabilitado ? FConfig.CorA : FConfig.CorB);
    }
    faixas();
}

bool TFormEditorBancadas::PerguntarValor(bool a, double &valor)
{
    // By default the dialog asks for an injection time under the rules of row 0 of the bank's
    // table, starting from valor.
    return InformarTempoInjecao(valor, a, Bancada(a).Tabela.Politica(0));
}

bool TFormEditorBancadas::TeclaExtra(bool, QKeyEvent *) { return false; }

void TFormEditorBancadas::InformarValor(bool a)
{
    TBancada &b = Bancada(a);
    if (b.Tabela.Colunas() == 0) return;
    // The dialog starts from the value in row 0 of the selection's left column. A cancel changes
    // nothing.
    double valor = b.Tabela.Valor(0, b.Grid->Selection().Left).toDouble();
    if (!PerguntarValor(a, valor)) return;
    ComandoValorFixo(b.Tabela, b.Grid->SelecaoDaTabela(), Currency::fromDouble(valor));
    Alterado(a);
    cursorAposSelecao(a);
}

bool TFormEditorBancadas::tecla(bool a, QKeyEvent *e)
{
    // The menu's shortcuts with the grid focused: the menu is only ever a pop-up, where
    // a shortcut is never heard, and the grid would take Ctrl+A as "select all".
    const QKeySequence teclas(e->keyCombination());
    // Only an enabled action whose shortcut equals the pressed combination is triggered, and the
    // first match wins.
    for (QAction *act : Bancada(a).Menu->actions()) {
        if (act->shortcut().isEmpty() || act->shortcut() != teclas || !act->isEnabled()) continue;
        act->trigger();
        return true;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        InformarValor(a);
        return true;
    }
    // A step key is consumed even when the command changes nothing. PassoGrande chooses the larger
    // step.
    if (const int direcao = DirecaoDaTecla(*e)) {
        if (ComandoPasso(Bancada(a).Tabela, Bancada(a).Grid->SelecaoDaTabela(), direcao, PassoGrande(*e))) Alterado(a);
        return true;
    }
    return TeclaExtra(a, e);
}

void TFormEditorBancadas::cursorAposSelecao(bool a)
{
    TGradeTabela *g = Bancada(a).Grid;
    // Moves one column right but stops at the last one. With Left 7 and 8 columns, min(8, 7) keeps
    // the cursor on 7.
    g->MoverPara(std::min(g->Selection().Left + 1, g->ColCount() - 1));
    g->setFocus(Qt::OtherFocusReason);
}
