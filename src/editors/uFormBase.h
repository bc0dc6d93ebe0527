#pragma once
// The one-row correction editors: a curve of values over one axis, shown as one
// grid row and one chart series. TformBase holds everything they share: the page
// (header and legend, chart, grid, pop-up menu), the selection bands, the chart
// click, the step keys, the pop-up commands, the value dialog and the legend. An
// editor gives its definition (colours, texts, rules, commands) and binds its row
// to the map: CarregarLinha fills the table, SalvarLinha writes it back.
//
// Every value a command writes stays inside its row's range (the stored field's
// range); entries whose image bytes another field also writes are read-only.

#include "Currency.h"
#include "uLanguage.h"
#include "uListas.h"
#include "uModeloTabela.h"
#include "uTabelaEditor.h"
#include "uTextosComuns.h"

#include <QColor>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <algorithm>
#include <array>
#include <functional>

class QAction;
class QKeyEvent;
class QMenu;

// How the value axis follows the curve (TConfig's bounds).
enum class TEscalaLinha { Percentual, Ponto, MS };
// The value dialog of an editor.
enum class TDialogoLinha {
    Nenhum,
    ValorFixo,     // the fixed-value dialog, in the row's decimals
    Ponto,         // the ignition-advance dialog
    Dwell,         // the injection-time dialog's battery mode, named for the dwell
};
// The pop-up commands an editor may offer.
enum class TComandoLinha { Adicionar, Diminuir, Interpolar, InformarValor, Zerar, Repetir, Resetar, Separador };

struct TItemMenuLinha {
    TComandoLinha Comando = TComandoLinha::Separador;
    TTexto Texto;
    QString Nome;
    QKeySequence Atalho;
};

// What sets one editor apart.
struct TDefinicaoLinha {
    QString Nome;    // the form's object name
    QString Caption; // named by the main window's save question
    QColor Cor;      // series, selected cells
    QColor CorLegenda; // invalid: Cor
    QColor CorFaixa;
    int LarguraFaixa = 10;
    TEscalaLinha Escala = TEscalaLinha::Percentual;
    QString FormatoEixo;
    // The value axis as the page is shown, before the curve sets it (no increment: none).
    double EixoIncremento = 0;
    double EixoMinimo = 0;
    double EixoMaximo = 0;
    QString NomeGrafico = QStringLiteral("Chart");
    QString NomePainel = QStringLiteral("pnlBottom");
    QString NomeMenu = QStringLiteral("Pop");
    // Legend: prefix + column caption + middle + shown value + suffix.
    QString LegendaInicial;
    QString PrefixoLegenda;
    QString MeioLegenda = QStringLiteral(" | ");
    QString SufixoLegenda;
    TDialogoLinha Dialogo = TDialogoLinha::Nenhum;
    // The pop-up steps move the cursor one column right of the selection.
    bool CursorAposPasso = false;
    QList<TItemMenuLinha> Menu;
    QString PerguntaZerar;
    bool LinhasVerticais = true;
    bool CabecalhoClicavel = true;
    // Salvar encodes the map's image at once, after writing the row.
    bool CodificarAoSalvar = false;
};

class TformBase : public TFormTabela {
    Q_OBJECT
public:
    TformBase(const TDefinicaoLinha &definicao, QWidget *parent = nullptr);
    ~TformBase() override;

    // ---- components --------------------------------------------------------------------
    TCabecalhoEditor *Header;
    TRotuloClicavel *lbLegenda;
    TGraficoLinhas *Chart;
    TSerieLinha *Series;
    QWidget *pnlBottom;
    TGradeTabela *Grid;
    QMenu *Pop;
    // The pop-up commands (null when the editor has no such command).
    QAction *popAdicionar = nullptr;
    QAction *popDiminuir = nullptr;
    QAction *popInterpolar = nullptr;
    QAction *popInformarValor = nullptr;
    QAction *popZerar = nullptr;
    QAction *popRepetir = nullptr;
    QAction *popResetar = nullptr;

    // ---- fields --------------------------------------------------------------------------
    TTabela Tabela; // one row: the curve
    QList<int> Fields;
    int FFieldSelecionado = 0;
    int FValueIndex = -1;
    int ColunaSelecionada = 0;
    int iIdioma = 0;

    // ---- operations ----------------------------------------------------------------------
    using TFormTabela::CarregarDados;
    using TFormTabela::Salvar;
    void CarregarDados(const TZembrax &mapa) override;
    // Writes the row into the map, clears the changed mark and, for the editors that
    // do, encodes the image.
    void Salvar(TZembrax &mapa) override;
    void FormShow() override;
    void Idioma() override;
    void CarregarGrafico();
    void AtualizarGrafico();
    void AtualizarLegenda();
    void SelecionarGrid();
    void InformarValor();
    // One step up or down on the selection.
    void Passo(int direcao, bool shift);
    // Every value to zero after the confirmation.
    void Zerar();

    const TDefinicaoLinha &Definicao() const { return FDefinicao; }

protected:
    // Fills the table: columns (DefinirLinha), values, read-only marks.
    virtual void CarregarLinha(const TZembrax &mapa) = 0;
    virtual void SalvarLinha(TZembrax &mapa) = 0;
    // The factory values of "Resetar" (editors with that command).
    virtual void ResetarPadrao() {}

    // The columns and the one value row.
    void DefinirLinha(const QStringList &cabecalhos, const QStringList &rotulos, const TPoliticaValor &politica);
    // The list's entries into the row, each through converter; columns past the list's
    // end stay empty.
    template <typename T, typename F>
    void CarregarLista(const TList<T> &lista, F converter)
    {
        for (int c = 0; c < Tabela.Colunas() && c < lista.Count(); ++c) Tabela.SetValor(0, c, converter(lista[c]));
    }
    // The row into the list's first entries, each through converter: the entries past
    // the shown columns keep their values and the list its length (it grows only to
    // hold a filled column past its end).
    template <typename T, typename F>
    void GravarLista(TList<T> &lista, F converter) const
    {
        int ultima = -1;
        for (int c = 0; c < Tabela.Colunas(); ++c)
            if (!Tabela.Vazia(0, c)) ultima = c;
        for (int c = 0; c <= ultima; ++c) {
            const T v = converter(Tabela.Valor(0, c));
            if (c < lista.Count())
                lista[c] = v;
            else
                lista.Add(v);
        }
    }
    // Marks the page changed and shows the table again.
    void Alterado();
    // The legend follows the selection (the fuel temperature editors: only with the
    // main map by MAP).
    bool FLegendaAtiva = true;
    // An editor of two variants adjusts it as it learns which one it shows.
    TDefinicaoLinha FDefinicao;

private:
    void criarMenu();
    bool teclaDaGrade(QKeyEvent *e);
    void cursorAposSelecao();
    void comando(bool ok);
    void faixas();
};

// ---- the two families --------------------------------------------------------------------

// A fuel correction page: fuel colours, percent axis, the fixed-value dialog, and the
// commands "Adicionar (+)", "Diminuir (-)" (both moving the cursor on), "Interpolar"
// (Ctrl+I), "Informar valor" and "Zerar correções" (after the question).
TDefinicaoLinha DefinicaoCombustivel(const QString &nome, const QString &caption, const QString &legendaInicial,
                                     const QString &prefixoLegenda, const QString &perguntaZerar);
// An ignition correction page: ignition colours, degree axis, and the commands
// "(+) Adicionar +0,25°", "( - ) Retirar  -0,25°", "Zerar correção" (after the
// question) and "Repetir &ultimo valor"; the legend ends in "° APMS".
TDefinicaoLinha DefinicaoIgnicao(const QString &nome, const QString &caption, const QString &legendaInicial,
                                 const QString &prefixoLegenda, const QString &perguntaZerar);

// Value-axis title of the fuel corrections.
inline const TTexto &txtEixoPercentual = txtCorrecaoEmPercentual;
// Value-axis title of the ignition corrections: advance ( unit ).
QString TituloEixoAvanco(int idioma);

// ---- value rules of the rows -----------------------------------------------------------------

// Whole percent in a signed byte: keys by 1 (2 with Shift) within -100 .. 100.
TPoliticaValor PoliticaPercentual();
// Interpolation whose step is truncated toward zero to a multiple of unidade.
std::function<Currency(Currency, Currency, int)> PassoInterpolacaoTruncado(Currency unidade);
// Signed quarter degrees: two decimals on the quarter, -32 .. 31.75 (the image's
// field), keys by 0.25 (1 with Shift) from -30 up.
TPoliticaValor PoliticaCorrecaoIgnicao();
// A list entry as it is (degrees).
inline Currency MesmoValor(Currency v) { return v; }
// A signed byte's whole number, and back (saturated).
inline Currency ValorDoByte(int8_t v) { return Currency::fromInt(v); }
// A whole number kept in a signed byte.
int8_t ByteSaturado(Currency v);
// The column captions and chart labels of a table of texts, each caption with a suffix.
template <size_t N>
QStringList Textos(const std::array<QString, N> &textos, int n = int(N), const QString &sufixo = QString())
{
    QStringList r;
    for (int i = 0; i < std::min(n, int(N)); ++i) r << textos[size_t(i)] + sufixo;
    return r;
}
