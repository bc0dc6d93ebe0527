/*
 * Edits the idle pulse times by rpm as one row per bank, in the two-bank grid of
 * TFormEditorBancadas. CarregarDados turns each bank's microsecond words into millisecond values
 * in its table. If idle runs by MAP, it may also ask to switch to TPS. Salvar applies that switch
 * and writes whole microseconds back. Bank B is loaded and saved only when bancadaB holds. The
 * dead times and the maximum rpm kept at load feed the legend's duty figure.
 */
#include "uFormMapaLentaPorTPS.h"

#include "EuDialogs.h"
#include "SysUtils.h"
#include "uCores.h"
#include "uFormInjecaoMSDlg.h"
#include "uLanguage.h"
#include "uZembrax.h"
#include "uTextosComuns.h"
#include "uTextosEditores.h"
#include "uTraducaoPrincipal.h"

#include <QKeyEvent>

namespace {

const TTexto txtHabilitarPorTPS = {"Controle de lenta habilitado por MAP.\r\n\r\nDeseja habilitar por TPS agora?",
                                   "Idle control enabled by MAP.\r\n\r\nDo you want to enable it by TPS now?",
                                   "Contrôle de ralenti activé par MAP.\r\n\r\nVoulez-vous l'activer par TPS "
                                   "maintenant\u00A0?",
                                   "Control de ralentí habilitado por MAP.\r\n\r\n¿Desea habilitarlo por TPS ahora?"};
// Column captions in rpm; a bank shows only as many as its list has entries, up to eight.
const QStringList Colunas = {"250", "500", "750", "1000", "1250", "1500", "1750", "2000"};

bool bancadaB(const TZembrax &m)
{
    // A second bank exists only for multipoint injection with independent banks.
    return m.Configuracoes.TipoInjecao == tpMultiponto && m.Configuracoes.TipoBancada == tpAB_Independentes;
}

TFormEditorBancadas::TConfiguracao configuracao()
{
    TFormEditorBancadas::TConfiguracao c;
    c.DuasBancadas = true;
    c.CorA = TCores::Injecao();
    c.CorB = TCores::InjecaoBancadaB();
    c.LarguraFaixa = 20;
    c.TextoLegenda = QStringLiteral("RPM 0 | 0,000 T.I");
    return c;
}

} // namespace

TPoliticaValor TFormMapaLentaPorTPS::Politica(uint8_t resolucao, bool a)
{
    const Currency passo = PassoDaResolucao(resolucao);
    // The Shift step is twice the resolution step.
    TPoliticaValor p = PoliticaDe(Currency(0), Currency(14), passo, passo + passo, 3, QStringLiteral("0.000"));
    // Milliseconds of a bank's word of microseconds.
    p.Guardado = GuardadoNoCampo(a ? "Injecao.MarchaLentaPorTPSA" : "Injecao.MarchaLentaPorTPSB", 1000);
    return p;
}

TFormMapaLentaPorTPS::TFormMapaLentaPorTPS(QWidget *parent) : TFormEditorBancadas(parent, configuracao())
{
    setObjectName(QStringLiteral("FormMapaLentaPorTPS"));
    Chart->Modelo().EixoX().SetTitulo(QStringLiteral("( RPM )"));
    Idioma();
    // Only bank A's interpolate action gets the Ctrl+A shortcut.
    Bancada(true).Interpolar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    for (bool a : {true, false}) {
        connect(Bancada(a).Grid, &TGradeTabela::DuploClique, this,
                [this, a] { ExecutarEvento([this, a] { InformarCadaValor(a); }); });
        Bancada(a).Grid->AvisoDeDigitacao = [] { return Traduzir(txtGradePassosEEnter); };
    }
}

void TFormMapaLentaPorTPS::Idioma()
{
    iIdioma = IndiceIdioma();
    // The page's one name: the menu's.
    const QString nome = LegendaPrincipal("lbIJ_MapaMarchaLenta", iIdioma);
    SetCaption(nome);
    Header->SetCaption(EspacoCabecalho + nome);
    // The idle pulse: an injection time, not the main map's.
    Chart->Modelo().EixoY().SetTitulo(Traduzir(txtTempoDeInjecao, iIdioma));
    // The legend text is shown only in Portuguese.
    lbLegenda->setVisible(iIdioma == idPortugues);
}

void TFormMapaLentaPorTPS::FormShow()
{
    TFormEditorBancadas::FormShow();
    // Data is loaded after the base FormShow, and the label sizes are set after loading.
    TFormTabela::CarregarDados();
    Chart->Modelo().EixoX().SetTamanhoRotulos(45);
    Chart->Modelo().EixoY().SetTamanhoRotulos(45);
}

void TFormMapaLentaPorTPS::CarregarDados(const TZembrax &m)
{
    // The question comes only while idle is by MAP and no switch has been chosen yet. Yes marks
    // the page changed so the switch is saved; No lets the question come again on the next load.
    if (m.Configuracoes.LentaPor == tpMAP && !FHabilitarPorTPS &&
        AskYesNo(Traduzir(txtHabilitarPorTPS))) {
        FHabilitarPorTPS = true;
        SetTemAlteracao(true);
    }
    // Kept for TextoLegenda's duty calculation.
    FDeadTime[0] = m.Configuracoes.DeadTimeA;
    FDeadTime[1] = m.Configuracoes.DeadTimeB;
    FRotacaoMaxima = m.Configuracoes.RotacaoMaxima;
    const bool b = bancadaB(m);
    for (bool a : {true, false}) {
        if (!a && !b) continue;
        TTabela &t = Bancada(a).Tabela;
        const TList<int> &lista = a ? m.Injecao.MarchaLentaPorTPSA : m.Injecao.MarchaLentaPorTPSB;
        t.Limpar();
        // A list of 6 entries gives the columns 250 to 1500.
        t.DefinirColunas(Colunas.mid(0, std::min<int>(8, lista.Count())));
        t.AdicionarLinha(Politica(a ? m.Configuracoes.ResolucaoMAPA_A : m.Configuracoes.ResolucaoMAPA_B, a));
        // Microseconds to milliseconds, exactly.
        for (int c = 0; c < t.Colunas(); ++c) t.SetValor(0, c, Currency::fromRaw(int64_t(lista[c]) * 10));
        t.Notificar(true);
    }
    MostrarBancadaB(b);
    Carregado();
}

void TFormMapaLentaPorTPS::Salvar(TZembrax &m)
{
    // LentaPor becomes TPS only when the user answered yes.
    if (FHabilitarPorTPS) m.Configuracoes.LentaPor = tpTPS;
    for (bool a : {true, false}) {
        if (!a && !bancadaB(m)) continue;
        const TTabela &t = Bancada(a).Tabela;
        TList<int> &lista = a ? m.Injecao.MarchaLentaPorTPSA : m.Injecao.MarchaLentaPorTPSB;
        lista.Clear();
        // Whole microseconds of the exact value, so a loaded value goes back unchanged.
        for (int c = 0; c < t.Colunas(); ++c) lista.Add(int(t.Valor(0, c).raw() / 10));
    }
    // Cleared so a map that idles by MAP again asks once more.
    FHabilitarPorTPS = false;
    SetTemAlteracao(false);
}

QString TFormMapaLentaPorTPS::TextoLegenda(bool a, int coluna) const
{
    const TTabela &t = Bancada(a).Tabela;
    Currency duty = CalcularDutyInjecao(t.Valor(0, coluna), FDeadTime[a ? 0 : 1], FRotacaoMaxima);
    // A negative duty is shown as 0 %.
    if (duty < Currency()) duty = Currency();
    return QStringLiteral("RPM ") + t.Cabecalho(coluna) + QStringLiteral(" | ") + t.Texto(0, coluna) +
           QStringLiteral(" T.I  ") + QStringLiteral("( ") + CurrToStr(duty) + QStringLiteral("% )");
}

void TFormMapaLentaPorTPS::AtualizarGrafico()
{
    // While bank B is the selected one the axis keeps its range.
    if (FMapaAHabilitado) TFormEditorBancadas::AtualizarGrafico();
}

bool TFormMapaLentaPorTPS::TeclaExtra(bool a, QKeyEvent *e)
{
    // A digit or Backspace only selects again; the grid then tells that a digit is no value here.
    if (!TeclaDeDigitacao(*e)) return false;
    SelecionarGrid(a);
    AtualizarLegenda();
    // Consumed only for Backspace; a digit still reaches the grid.
    return e->key() == Qt::Key_Backspace;
}

void TFormMapaLentaPorTPS::InformarCadaValor(bool a)
{
    TBancada &b = Bancada(a);
    const TSelecao s = b.Grid->SelecaoDaTabela();
    // An invalid selection opens no dialog.
    if (!s.Valida(b.Tabela)) return;
    bool alterou = false;
    for (int c = s.Esquerda; c <= s.Direita; ++c) {
        double valor = b.Tabela.Valor(0, c).toDouble();
        // A cancelled dialog skips that cell; the remaining cells are still asked.
        if (!PerguntarValor(a, valor)) continue;
        // The command is evaluated before alterou, so every confirmed cell is written.
        alterou = ComandoValorFixo(b.Tabela, TSelecao::Colunas(0, c, c), Currency::fromDouble(valor)) || alterou;
    }
    // Alterado runs once, after all cells, and only when a value changed.
    if (alterou) Alterado(a);
}
