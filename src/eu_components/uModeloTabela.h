#pragma once
// The values of a table editor, without widgets. Every table editor (main maps,
// one-row corrections, idle, battery, 3-D views and editors) is a TTabela plus a
// load/save binding to the map it is given; the grid and the chart only show it.
//
// How to use it:
//   TTabela t;
//   t.DefinirColunas(cabecalhos, rotulos, valoresDoEixo);      // the column axis
//   TPoliticaValor p;                                           // the row's rules
//   p.Minimo = 0; p.Maximo = 14; p.Passo = Currency::fromRaw(10); p.PassoShift = ...;
//   p.Decimais = 3; p.Formato = "0.000";
//   const int a = t.AdicionarLinha(p, "A");                    // one or more value rows
//   t.SetValor(a, c, valorDoMapa);                              // load: kept exactly
//   t.DefinirAjuste(a, AjustePercentualInjecao(10, deadTime));  // shown = ajuste(valor)
//   t.MarcarSomenteLeitura(a, 80, motivo);                      // commands skip the cell
//   ComandoPasso(t, TSelecao::Colunas(a, 2, 5), +1, shift);    // commands: plain functions
//   ... save: for each column, lista[c] = t.Valor(a, c)
// A row's values are the values without the quick adjustment (the "hidden" row of the
// old grids); the shown value is the row's adjustment of it. Cells may be empty (a list
// shorter than the table): empty cells show no text and read as zero.
// Commands return true when they ran (the editor then marks itself changed); they never
// write a read-only cell, keep every value inside the row's range, and bring it to the
// row's decimals by its rule. Listeners (the grid adapter, the chart) hear every change.

#include "Currency.h"
#include "uValoresGuardados.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// How a computed value reaches the row's decimals.
enum class TRegraValor {
    ComoTexto,  // half away from zero, as the value's text with those decimals reads
    MeioParaPar, // nearest, ties to even
    Truncar,    // toward zero
};

// The rules of the values of one row.
struct TPoliticaValor {
    // Every value a command writes stays inside this range.
    Currency Minimo = Currency(-1000000);
    Currency Maximo = Currency(1000000);
    // Key steps stay inside this range too (unset: the row's range alone).
    std::optional<Currency> MinimoTecla;
    std::optional<Currency> MaximoTecla;
    Currency Passo = Currency::fromRaw(10);
    Currency PassoShift = Currency::fromRaw(20);
    // Decimals a value keeps (0..4) and how it gets there.
    int Decimais = 3;
    TRegraValor Regra = TRegraValor::ComoTexto;
    // Above zero: every value is rounded once to the nearest multiple of it (ties to
    // even), in place of the decimals and the rule; 0.25 keeps ignition degrees on the
    // image's quarter degree.
    Currency Grade;
    // Text of a value (FormatCurr pattern in the program's number format).
    QString Formato = QStringLiteral("0.000");
    // Interpolation step from the first to the last value over n columns; unset: the
    // exact quotient brought to the row's decimals, ties to even.
    std::function<Currency(Currency primeiro, Currency ultimo, int n)> PassoInterpolacao;
    // When set, the interpolation computes each inner column k (0 < k < n) from the two
    // end values with it, in place of a step, and the end columns keep their values.
    std::function<Currency(Currency primeiro, Currency ultimo, int k, int n)> ValorInterpolado;
    // When set, every value a command or a key step writes is last brought to what the
    // map's field will hold (its nearest code, which may lie up to half a code past a key
    // bound), so a cell shows what is sent.
    TGuardado Guardado;
    // When set, a value's text is the value its field holds, rounded once to the decimals
    // shown from its code (ArredondadoNoCampo), never from its four decimals first.
    TArredondado Arredondado;
};

// The usual rules in one call: range, key steps, decimals (kept and shown by the
// format); the rule is ComoTexto, with no grid and no key range of its own.
TPoliticaValor PoliticaDe(Currency minimo, Currency maximo, Currency passo, Currency passoShift, int decimais,
                          const QString &formato);

// The decimals a row's text shows (its format's), which a value dialog for it shows too.
int DecimaisMostrados(const TPoliticaValor &p);

// A value brought to the row's grid, or without one to its decimals by its rule (not limited).
Currency Normalizar(const TPoliticaValor &p, Currency v);
// A typed text's exact number brought once to the row's grid, or without one to its
// decimals by its rule (not limited), never by way of a four-decimal value first;
// false when the text is no number.
bool NormalizarTexto(const TPoliticaValor &p, const QString &texto, Currency &v);
// A value inside the row's range.
Currency Limitar(const TPoliticaValor &p, Currency v);
// Normalised, limited, then held: what a command writes.
Currency Ajustar(const TPoliticaValor &p, Currency v);
// The same from a typed text: normalised once from the text, limited, then held; false
// when the text is no number.
bool AjustarTexto(const TPoliticaValor &p, const QString &texto, Currency &v);
// One key step from v: plus or minus the step (the Shift step with Shift), kept in the
// key range and the row's range, then held. A step finer than the field's codes is
// repeated until the held value moves (or a bound stops it). Also serves single edit
// fields that step by keys.
Currency PassoDeTecla(const TPoliticaValor &p, Currency v, int direcao, bool shift);
// The default interpolation step: (ultimo - primeiro) / n to the row's decimals, ties to even.
Currency PassoInterpolacaoPadrao(const TPoliticaValor &p, Currency primeiro, Currency ultimo, int n);

// Quick adjustments (what the shown row adds to the values).
using TAjuste = std::function<Currency(Currency)>;
// The main fuel map's percentage over the dead time, truncated to 0.001 ms.
TAjuste AjustePercentualInjecao(int percentual, Currency deadTime);
// An offset added to every value (the ignition map's quick offset).
TAjuste AjusteDeslocamento(Currency deslocamento);

class TTabela {
public:
    TTabela() = default;
    // A copy takes the values, not the listeners.
    TTabela(const TTabela &outra);
    TTabela &operator=(const TTabela &outra);
    ~TTabela() = default;

    // ---- structure ------------------------------------------------------------------
    // The column axis: captions (grid header), point labels (chart), axis values.
    // Missing labels repeat the captions; missing values are the column index. Every
    // row gets that many empty cells.
    void DefinirColunas(const QStringList &cabecalhos, const QStringList &rotulos = {},
                        const QList<Currency> &valores = {});
    // A new row of empty cells; its index.
    int AdicionarLinha(const TPoliticaValor &politica, const QString &titulo = QString());
    // No rows, no columns.
    void Limpar();

    int Colunas() const { return int(FCabecalhos.size()); }
    int Linhas() const { return int(FLinhas.size()); }
    QString Cabecalho(int c) const;
    QString Rotulo(int c) const;
    Currency ValorEixo(int c) const;
    QString TituloLinha(int l) const;
    const TPoliticaValor &Politica(int l) const;
    void DefinirPolitica(int l, const TPoliticaValor &politica);
    // The shown value of the row is ajuste(value); empty: the value itself.
    void DefinirAjuste(int l, TAjuste ajuste);

    // ---- values ------------------------------------------------------------------------
    bool Valida(int l, int c) const { return l >= 0 && l < Linhas() && c >= 0 && c < Colunas(); }
    bool Vazia(int l, int c) const;
    // The value without adjustment; 0 for an empty cell or one outside the table.
    Currency Valor(int l, int c) const;
    // Sets it exactly as given (a load); outside the table nothing happens.
    void SetValor(int l, int c, Currency v);
    void Esvaziar(int l, int c);
    // The value with the row's adjustment.
    Currency Mostrado(int l, int c) const;
    // Texts in the row's format; empty for an empty cell.
    QString Texto(int l, int c) const;
    QString TextoMostrado(int l, int c) const;
    // Smallest and largest shown value of a row (of the filled cells; nullopt when none).
    std::optional<Currency> MenorMostrado(int l) const;
    std::optional<Currency> MaiorMostrado(int l) const;

    // ---- read-only cells -----------------------------------------------------------------
    void MarcarSomenteLeitura(int l, int c, const QString &motivo);
    bool SomenteLeitura(int l, int c) const;
    QString MotivoSomenteLeitura(int l, int c) const;

    // ---- listeners ---------------------------------------------------------------------------
    // estrutura: rows or columns changed (not only values).
    using TOuvinte = std::function<void(bool estrutura)>;
    int Ouvir(TOuvinte ouvinte);
    void Esquecer(int id);
    // Tells every listener; the commands call it once when they end. A load calls
    // Notificar(true) once it has set the columns, rows and values.
    void Notificar(bool estrutura = false) const;
    // Expires when the table is destroyed: a listener that may outlive the table (a
    // grid's adapter) checks it before it forgets itself.
    std::weak_ptr<const int> Vida() const { return FVida; }

private:
    struct TLinha {
        QString Titulo;
        TPoliticaValor Politica;
        TAjuste Ajuste;
        std::vector<std::optional<Currency>> Valores;
        QMap<int, QString> SomenteLeitura;
    };
    QStringList FCabecalhos;
    QStringList FRotulos;
    QList<Currency> FEixo;
    std::vector<TLinha> FLinhas;
    std::vector<std::pair<int, TOuvinte>> FOuvintes;
    int FProximoOuvinte = 1;
    std::shared_ptr<const int> FVida = std::make_shared<const int>(0);
};

// The cells a command acts on: rows Topo..Base, columns Esquerda..Direita (ends included).
struct TSelecao {
    int Topo = 0;
    int Base = 0;
    int Esquerda = 0;
    int Direita = 0;
    static TSelecao Colunas(int linha, int esquerda, int direita) { return {linha, linha, esquerda, direita}; }
    // Inside the table, with at least one cell.
    bool Valida(const TTabela &t) const;
};

// ---- commands every table editor shares -------------------------------------------------------
// One key step up (direcao > 0) or down on every selected cell.
bool ComandoPasso(TTabela &t, const TSelecao &s, int direcao, bool shift);
// Cells a command brought back into their row's range: how many went to each bound, and
// the range (the bounds' texts in the row's format) they left.
struct TLimitados {
    int AoMinimo = 0;
    int AoMaximo = 0;
    QString Minimo;
    QString Maximo;
    int Total() const { return AoMinimo + AoMaximo; }
};
// The words the user reads about them, in the program's language (or the one given);
// empty when no cell was limited.
QString TextoLimitados(const TLimitados &l);
QString TextoLimitados(const TLimitados &l, int idioma);

// Adds (or subtracts) percentual % of each value: d = v x p / 100 to four decimals, ties to even.
// A result past the row's range becomes the bound; limitados, when given, counts those cells.
bool ComandoPercentual(TTabela &t, const TSelecao &s, int percentual, bool adicao, TLimitados *limitados = nullptr);
// Every selected cell takes the value.
bool ComandoValorFixo(TTabela &t, const TSelecao &s, Currency valor);
// Left to right, each selected cell takes the value on its left, so the value just left
// of the selection fills it; nothing when the selection starts in the first column.
bool ComandoRepetirUltimoValor(TTabela &t, const TSelecao &s);
// From the first to the last selected value of each row, by the row's interpolation step
// (or its interpolated value); nothing for a single column.
bool ComandoInterpolar(TTabela &t, const TSelecao &s);
// The row's quick adjustment (shown = ajuste(value)); the values do not change.
void ComandoAjusteRapido(TTabela &t, int linha, TAjuste ajuste);
