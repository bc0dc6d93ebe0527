#include "uformCorrecaoPorTensaoBateria.h"

#include "EuDialogs.h"
#include "SysUtils.h"
#include "uConfig.h"
#include "uCores.h"
#include "uLanguage.h"
#include "uTextosEditores.h"
#include "uZembrax.h"

#include <QKeyEvent>

namespace {

const TTexto txtEixoY = {"Tempo de Inj.", "Inj. time", "Temps d'inj.", "Tiempo de inyec."};
const TTexto txtEixoX = {"Tensão", "Voltage", "Tension", "Tensión"};
const TTexto txtZerar = {"Deseja \"zerar\" toda a correção por tensão de bateria?",
                         "Do you want to reset all the battery voltage correction to zero?",
                         "Voulez-vous remettre à zéro toute la correction par tension de la batterie\u00A0?",
                         "¿Desea poner a cero toda la corrección por tensión de batería?"};
constexpr int ColunasBateria = 8;

TFormEditorBancadas::TConfiguracao configuracaoBateria()
{
    TFormEditorBancadas::TConfiguracao c;
    c.CorA = TCores::Injecao();
    c.CorB = TCores::Injecao();
    c.LarguraFaixa = 10;
    c.TextoLegenda = Traduzir(txtLegendaTensao) + QStringLiteral("8V | 0,00 ms ( T.I )");
    return c;
}

} // namespace

TPoliticaValor TformCorrecaoPorTensaoBateria::Politica()
{
    // What a signed byte of 1.06 / 100 ms holds: -128 .. 127 steps.
    TPoliticaValor p = PoliticaDe(Currency::fromRaw(-13568), Currency::fromRaw(13462), Currency::fromRaw(100),
                                  Currency(1), 4, QStringLiteral("0.00"));
    p.MinimoTecla = Currency(-1);
    p.MaximoTecla = Currency::fromRaw(15300);
    // Every value is a code of the byte (1.06 / 100 ms), so each key step moves the byte
    // the ECU gets and what the grid shows is what is stored.
    p.Guardado = GuardadoNoCampo("Injecao.InjecaoCorrecaoBateria");
    // The step to three decimals, ties to even.
    p.PassoInterpolacao = [](Currency primeiro, Currency ultimo, int n) {
        TPoliticaValor tres;
        tres.Decimais = 3;
        return PassoInterpolacaoPadrao(tres, primeiro, ultimo, n);
    };
    return p;
}

TformCorrecaoPorTensaoBateria::TformCorrecaoPorTensaoBateria(QWidget *parent)
    : TFormEditorBancadas(parent, configuracaoBateria())
{
    setObjectName(QStringLiteral("formCorrecaoPorTensaoBateria"));
    Grid = Bancada(true).Grid;
    Idioma();
    Bancada(true).Interpolar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    popZerarCorrecoes = AdicionarComandoExtra(true, txtMenuZerarCorrecoes, QStringLiteral("popZerarCorrecoes"),
                                              [this] { ZerarCorrecoes(); });
    connect(Grid, &TGradeTabela::DuploClique, this, [this] { ExecutarEvento([this] { InformarValor(true); }); });
}

void TformCorrecaoPorTensaoBateria::Idioma()
{
    iIdioma = IndiceIdioma();
    SetCaption(Traduzir(txtCorrecaoPorTensaoBateria, iIdioma));
    Header->SetCaption(Cabecalho(txtCorrecaoPorTensaoBateria, iIdioma));
    Chart->Modelo().EixoY().SetTitulo(Traduzir(txtEixoY, iIdioma).trimmed());
    Chart->Modelo().EixoX().SetTitulo(Traduzir(txtEixoX, iIdioma).trimmed());
    lbLegenda->setVisible(iIdioma == idPortugues);
    TraduzirPrefixoDaLegenda(*lbLegenda, txtLegendaTensao, iIdioma);
}

void TformCorrecaoPorTensaoBateria::FormShow()
{
    TFormEditorBancadas::FormShow();
    TFormTabela::CarregarDados();
    Chart->Modelo().EixoX().SetTamanhoRotulos(45);
    Chart->Modelo().EixoY().SetTamanhoRotulos(45);
}

void TformCorrecaoPorTensaoBateria::CarregarDados(const TZembrax &m)
{
    FLegendaPorMAP = m.Configuracoes.MapaPrincipal == tpMAP;
    TTabela &t = Bancada(true).Tabela;
    QStringList cabecalhos, rotulos;
    for (int v = 8; v < 8 + ColunasBateria; ++v) {
        cabecalhos << QStringLiteral("%1V").arg(v);
        rotulos << FormatCurr(QStringLiteral("0.00"), Currency(v)) + QStringLiteral(" V");
    }
    t.Limpar();
    t.DefinirColunas(cabecalhos, rotulos);
    t.AdicionarLinha(Politica());
    const TList<Currency> &lista = m.Injecao.InjecaoCorrecaoBateria;
    // Exactly as decoded: an untouched cell is stored back as it came.
    for (int c = 0; c < ColunasBateria && c < lista.Count(); ++c) t.SetValor(0, c, lista[c]);
    t.Notificar(true);
    Carregado();
}

void TformCorrecaoPorTensaoBateria::Salvar(TZembrax &m)
{
    const TTabela &t = Bancada(true).Tabela;
    TList<Currency> &lista = m.Injecao.InjecaoCorrecaoBateria;
    lista.Clear();
    // The nearest code of the byte: an untouched cell goes back as it came.
    for (int c = 0; c < t.Colunas(); ++c) lista.Add(Ajustar(t.Politica(0), t.Valor(0, c)));
    SetTemAlteracao(false);
}

void TformCorrecaoPorTensaoBateria::ZerarCorrecoes()
{
    if (!AskYesNo(Traduzir(txtZerar))) return;
    TTabela &t = Bancada(true).Tabela;
    if (ComandoValorFixo(t, {0, 0, 0, t.Colunas() - 1}, Currency())) Alterado(true);
}

QString TformCorrecaoPorTensaoBateria::TextoLegenda(bool, int coluna) const
{
    // Only while the main map is by MAP; otherwise the legend keeps its text.
    if (!FLegendaPorMAP) return QString();
    const TTabela &t = Bancada(true).Tabela;
    return Traduzir(txtLegendaTensao, iIdioma) + t.Cabecalho(coluna) + QStringLiteral(" | ") + t.Texto(0, coluna) +
           QStringLiteral(" ms ( T.I )");
}

void TformCorrecaoPorTensaoBateria::AtualizarGrafico()
{
    const TSerieLinha &s = *Bancada(true).Serie;
    if (s.Count() == 0) return;
    Chart->Modelo().EixoY().SetFaixa(Config()->ChartDrawMSMin(s.MinY()), Config()->ChartDrawMS(s.MaxY()));
}

bool TformCorrecaoPorTensaoBateria::TeclaExtra(bool, QKeyEvent *e)
{
    // Any typed character opens the value dialog with it, a digit too: the number typed
    // on a cell is the number written.
    if (!TeclaDeDigitacao(*e) && (e->text().isEmpty() || !e->text().at(0).isPrint())) return false;
    InformarComTecla(*e, [this] { InformarValor(true); });
    return true;
}
