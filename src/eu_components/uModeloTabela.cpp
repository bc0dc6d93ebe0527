/*
 * Applies per-row value rules and holds the table that the editing commands change. A
 * TPoliticaValor says how a value is rounded (to a grid or to decimals), limited, optionally
 * passed through Guardado, stepped by keys and formatted; Ajustar and AjustarTexto chain these
 * steps in that order. TTabela keeps rows of optional cells, each row with a rule, an optional
 * display adjustment and read-only marks, and calls its listeners when told to. Most Comando
 * functions walk a valid selection, write each writable cell through its row's rule and notify
 * once; ComandoAjusteRapido instead sets a row's adjustment and notifies.
 */
#include "uModeloTabela.h"

#include "SysUtils.h"
#include "uLanguage.h"
#include "uZembrax.h"

#include <algorithm>

// ---- value rules ------------------------------------------------------------------------------

namespace {

// Ten to the power n. Callers pass 4 minus decimals clamped to 0..4, giving a raw unit: for 2
// decimals, Potencia10(2) = 100 raw, one hundredth.
int64_t Potencia10(int n)
{
    int64_t p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

} // namespace

TPoliticaValor PoliticaDe(Currency minimo, Currency maximo, Currency passo, Currency passoShift, int decimais,
                          const QString &formato)
{
    // Only the listed fields are set; Grade, Regra and the hooks keep their defaults, so callers
    // set them afterwards.
    TPoliticaValor p;
    p.Minimo = minimo;
    p.Maximo = maximo;
    p.Passo = passo;
    p.PassoShift = passoShift;
    p.Decimais = decimais;
    p.Formato = formato;
    return p;
}

int DecimaisMostrados(const TPoliticaValor &p)
{
    // Counts the 0 and # characters right after the first dot, capped at 4. "0.00" gives 2, and a
    // format with no dot gives 0.
    const qsizetype ponto = p.Formato.indexOf(u'.');
    if (ponto < 0) return 0;
    int n = 0;
    for (qsizetype i = ponto + 1; i < p.Formato.size() && (p.Formato[i] == u'0' || p.Formato[i] == u'#'); ++i) ++n;
    return std::min(n, 4);
}

Currency Normalizar(const TPoliticaValor &p, Currency v)
{
    // Straight to the grid: brought to the decimals first, a tie would be moved off it
    // (12.125 to 12.13) and then land on the far side (12.25).
    if (p.Grade > Currency()) return Currency::fromRaw(DivRoundHalfEven(v.raw(), p.Grade.raw()) * p.Grade.raw());
    // With no grid, the decimals, clamped to 0..4, and the row's rule choose the rounding.
    const int decimais = std::clamp(p.Decimais, 0, 4);
    switch (p.Regra) {
    case TRegraValor::ComoTexto: v = ArredondarComoTexto(v, decimais); break;
    case TRegraValor::MeioParaPar: v = v.roundTo(decimais); break;
    case TRegraValor::Truncar: v = v.truncTo(decimais); break;
    }
    return v;
}

bool NormalizarTexto(const TPoliticaValor &p, const QString &texto, Currency &v)
{
    using R = Currency::Rounding;
    // With a grid, the text is parsed straight to a multiple of it, ties to even, as Normalizar
    // does for a number.
    if (p.Grade > Currency()) return Currency::tryFromString(texto, p.Grade, R::HalfEven, v);
    // Otherwise the text is parsed to the unit of the decimals. ComoTexto rounds half away from
    // zero, as does any rule other than the two named. The result is false when tryFromString
    // rejects the text.
    const Currency unidade = Currency::fromRaw(Potencia10(4 - std::clamp(p.Decimais, 0, 4)));
    const R modo = p.Regra == TRegraValor::MeioParaPar ? R::HalfEven
                   : p.Regra == TRegraValor::Truncar   ? R::TowardZero
                                                       : R::HalfAwayFromZero;
    return Currency::tryFromString(texto, unidade, modo, v);
}

// The top bound is never below Minimo, which keeps std::clamp's bounds in order: with Minimo 5 and
// Maximo 3, every value becomes 5.
Currency Limitar(const TPoliticaValor &p, Currency v) { return std::clamp(v, p.Minimo, std::max(p.Minimo, p.Maximo)); }

namespace {
Currency LimitadoEGuardado(const TPoliticaValor &p, Currency normalizado)
{
    const Currency r = Limitar(p, normalizado);
    // Guardado receives the limited value; with no hook, that value is returned as is.
    return p.Guardado ? p.Guardado(r) : r;
}
} // namespace

// Rounding comes before limiting, so a bound off the grid is not rounded past afterwards.
Currency Ajustar(const TPoliticaValor &p, Currency v) { return LimitadoEGuardado(p, Normalizar(p, v)); }

bool AjustarTexto(const TPoliticaValor &p, const QString &texto, Currency &v)
{
    Currency n;
    // Text that does not parse leaves v untouched and returns false.
    if (!NormalizarTexto(p, texto, n)) return false;
    v = LimitadoEGuardado(p, n);
    return true;
}

Currency PassoDeTecla(const TPoliticaValor &p, Currency v, int direcao, bool shift)
{
    // Only the sign of direcao counts; zero returns v unchanged.
    if (direcao == 0) return v;
    const Currency passo = shift ? p.PassoShift : p.Passo;
    auto limitar = [&p](Currency r) {
        // The optional key bounds narrow the result first; the row's own range still applies after
        // them.
        if (p.MinimoTecla && r < *p.MinimoTecla) r = *p.MinimoTecla;
        if (p.MaximoTecla && r > *p.MaximoTecla) r = *p.MaximoTecla;
        return Limitar(p, r);
    };
    // Each step is rounded before limiting, so a value off the grid lands on it. With grid 0.25,
    // 1.10 plus 0.25 is 1.35, which rounds to 1.25.
    auto umPasso = [&](Currency x) { return limitar(Normalizar(p, direcao > 0 ? x + passo : x - passo)); };
    // With a Guardado hook, the step is handed to PassoAteMudar together with the hook.
    return p.Guardado ? PassoAteMudar(v, umPasso, p.Guardado) : umPasso(v);
}

Currency PassoInterpolacaoPadrao(const TPoliticaValor &p, Currency primeiro, Currency ultimo, int n)
{
    if (n <= 0) return Currency();
    const int64_t unidade = Potencia10(4 - std::clamp(p.Decimais, 0, 4));
    // The difference is divided by n times the unit, ties to even, then scaled back, so the step
    // is a whole number of units. __int128 keeps the product from overflowing. Example with 2
    // decimals, 1.00 to 2.00 over n = 3: 10000 / 300 rounds to 33, a step of 0.33.
    return Currency::fromRaw(DivRoundHalfEven(ultimo.raw() - primeiro.raw(), __int128(n) * unidade) * unidade);
}

TAjuste AjustePercentualInjecao(int percentual, Currency deadTime)
{
    // A zero percentage gives an empty adjustment, which Mostrado treats as none.
    if (percentual == 0) return {};
    return [percentual, deadTime](Currency v) { return AplicarPercentualInjecao(Currency(percentual), v, deadTime); };
}

TAjuste AjusteDeslocamento(Currency deslocamento)
{
    // A zero offset likewise gives no adjustment; any other offset is added to every shown value.
    if (deslocamento == Currency()) return {};
    return [deslocamento](Currency v) { return v + deslocamento; };
}

// ---- table --------------------------------------------------------------------------------------

TTabela::TTabela(const TTabela &outra)
    : FCabecalhos(outra.FCabecalhos), FRotulos(outra.FRotulos), FEixo(outra.FEixo), FLinhas(outra.FLinhas)
{
}

// Like the copy constructor, this copies the cells and rows but not the listeners or their
// counter, so this table keeps its own.
TTabela &TTabela::operator=(const TTabela &outra)
{
    FCabecalhos = outra.FCabecalhos;
    FRotulos = outra.FRotulos;
    FEixo = outra.FEixo;
    FLinhas = outra.FLinhas;
    return *this;
}

void TTabela::DefinirColunas(const QStringList &cabecalhos, const QStringList &rotulos, const QList<Currency> &valores)
{
    // New columns empty every cell and drop every read-only mark, since old column indexes lose
    // their meaning. Titles, rules and adjustments stay, and listeners are not told.
    FCabecalhos = cabecalhos;
    FRotulos = rotulos;
    FEixo = valores;
    for (TLinha &l : FLinhas) {
        l.Valores.assign(size_t(Colunas()), std::nullopt);
        l.SomenteLeitura.clear();
    }
}

int TTabela::AdicionarLinha(const TPoliticaValor &politica, const QString &titulo)
{
    // A new row starts with every cell empty and its index is returned; listeners are not told.
    TLinha l;
    l.Titulo = titulo;
    l.Politica = politica;
    l.Valores.assign(size_t(Colunas()), std::nullopt);
    FLinhas.push_back(std::move(l));
    return Linhas() - 1;
}

void TTabela::Limpar()
{
    // Listeners survive clearing.
    FCabecalhos.clear();
    FRotulos.clear();
    FEixo.clear();
    FLinhas.clear();
}

QString TTabela::Cabecalho(int c) const { return c >= 0 && c < Colunas() ? FCabecalhos[c] : QString(); }

QString TTabela::Rotulo(int c) const
{
    if (c >= 0 && c < FRotulos.size()) return FRotulos[c];
    return Cabecalho(c);
}

Currency TTabela::ValorEixo(int c) const
{
    if (c >= 0 && c < FEixo.size()) return FEixo[c];
    // With no axis value, the column index is returned: column 3 gives 3.
    return Currency(c);
}

QString TTabela::TituloLinha(int l) const { return l >= 0 && l < Linhas() ? FLinhas[size_t(l)].Titulo : QString(); }

const TPoliticaValor &TTabela::Politica(int l) const
{
    // An out-of-range row gets a reference to one shared default rule, which stays valid.
    static const TPoliticaValor padrao;
    return l >= 0 && l < Linhas() ? FLinhas[size_t(l)].Politica : padrao;
}

void TTabela::DefinirPolitica(int l, const TPoliticaValor &politica)
{
    if (l >= 0 && l < Linhas()) FLinhas[size_t(l)].Politica = politica;
}

void TTabela::DefinirAjuste(int l, TAjuste ajuste)
{
    if (l >= 0 && l < Linhas()) FLinhas[size_t(l)].Ajuste = std::move(ajuste);
}

// A cell outside the table counts as empty.
bool TTabela::Vazia(int l, int c) const { return !Valida(l, c) || !FLinhas[size_t(l)].Valores[size_t(c)]; }

Currency TTabela::Valor(int l, int c) const
{
    if (!Valida(l, c)) return Currency();
    // Empty and outside cells read as zero, so the commands start such cells from zero.
    return FLinhas[size_t(l)].Valores[size_t(c)].value_or(Currency());
}

void TTabela::SetValor(int l, int c, Currency v)
{
    // Writes even to a read-only cell; Escrever is the path that honours the marks.
    if (Valida(l, c)) FLinhas[size_t(l)].Valores[size_t(c)] = v;
}

void TTabela::Esvaziar(int l, int c)
{
    if (Valida(l, c)) FLinhas[size_t(l)].Valores[size_t(c)].reset();
}

Currency TTabela::Mostrado(int l, int c) const
{
    const Currency v = Valor(l, c);
    // The row's adjustment runs on an empty cell too, starting from zero.
    if (!Valida(l, c) || !FLinhas[size_t(l)].Ajuste) return v;
    return FLinhas[size_t(l)].Ajuste(v);
}

namespace {
// A held value's text, rounded once from what its field keeps.
QString TextoDaCelulaGuardada(const TPoliticaValor &p, Currency v)
{
    // When the Arredondado hook is set, it rounds to the decimals the format shows before the
    // value is formatted.
    return FormatCurr(p.Formato, p.Arredondado ? p.Arredondado(v, DecimaisMostrados(p)) : v);
}
} // namespace

QString TTabela::Texto(int l, int c) const { return Vazia(l, c) ? QString() : TextoDaCelulaGuardada(Politica(l), Valor(l, c)); }

QString TTabela::TextoMostrado(int l, int c) const
{
    if (Vazia(l, c)) return QString();
    // An adjusted value is computed, not held.
    if (FLinhas[size_t(l)].Ajuste) return FormatCurr(Politica(l).Formato, Mostrado(l, c));
    return TextoDaCelulaGuardada(Politica(l), Valor(l, c));
}

std::optional<Currency> TTabela::MenorMostrado(int l) const
{
    // No value when every cell is empty. Adjusted values are compared, so a display adjustment
    // moves the result.
    std::optional<Currency> r;
    for (int c = 0; c < Colunas(); ++c)
        if (!Vazia(l, c)) r = r ? std::min(*r, Mostrado(l, c)) : Mostrado(l, c);
    return r;
}

std::optional<Currency> TTabela::MaiorMostrado(int l) const
{
    std::optional<Currency> r;
    for (int c = 0; c < Colunas(); ++c)
        if (!Vazia(l, c)) r = r ? std::max(*r, Mostrado(l, c)) : Mostrado(l, c);
    return r;
}

void TTabela::MarcarSomenteLeitura(int l, int c, const QString &motivo)
{
    // Marking a column again replaces its reason.
    if (Valida(l, c)) FLinhas[size_t(l)].SomenteLeitura.insert(c, motivo);
}

bool TTabela::SomenteLeitura(int l, int c) const
{
    return Valida(l, c) && FLinhas[size_t(l)].SomenteLeitura.contains(c);
}

QString TTabela::MotivoSomenteLeitura(int l, int c) const
{
    return Valida(l, c) ? FLinhas[size_t(l)].SomenteLeitura.value(c) : QString();
}

int TTabela::Ouvir(TOuvinte ouvinte)
{
    // Ids only grow, so this table never hands out a forgotten id again.
    const int id = FProximoOuvinte++;
    FOuvintes.emplace_back(id, std::move(ouvinte));
    return id;
}

void TTabela::Esquecer(int id)
{
    std::erase_if(FOuvintes, [id](const auto &o) { return o.first == id; });
}

void TTabela::Notificar(bool estrutura) const
{
    // A listener may forget itself while it runs: walk a copy.
    const auto ouvintes = FOuvintes;
    // A listener added during this walk is not called in this round.
    for (const auto &o : ouvintes) o.second(estrutura);
}

bool TSelecao::Valida(const TTabela &t) const
{
    // A selection is a rectangle with ordered corners that lies wholly inside the table.
    return Topo >= 0 && Topo <= Base && Base < t.Linhas() && Esquerda >= 0 && Esquerda <= Direita &&
           Direita < t.Colunas();
}

// ---- commands ---------------------------------------------------------------------------------------

namespace {

// Writes v into a cell unless it is read-only; v already follows the row's rules.
void Escrever(TTabela &t, int l, int c, Currency v)
{
    // A read-only cell is skipped silently.
    if (!t.SomenteLeitura(l, c)) t.SetValor(l, c, v);
}

// Runs f on every selected cell, then tells the listeners.
template <typename F>
bool ParaCada(TTabela &t, const TSelecao &s, F f)
{
    // An invalid selection writes nothing, tells nobody and returns false. Otherwise the listeners
    // hear once, after every cell.
    if (!s.Valida(t)) return false;
    for (int l = s.Topo; l <= s.Base; ++l)
        for (int c = s.Esquerda; c <= s.Direita; ++c) f(l, c);
    t.Notificar();
    return true;
}

// Counts a cell whose new value (normalised, not yet limited) leaves the row's range.
void Contar(TLimitados &l, const TPoliticaValor &p, Currency v)
{
    const Currency limitado = Limitar(p, v);
    // A value already in range is not counted.
    if (limitado == v) return;
    ++(v < limitado ? l.AoMinimo : l.AoMaximo);
    // These texts are overwritten on each count, so they show the range of the last row counted.
    l.Minimo = FormatCurr(p.Formato, p.Minimo);
    l.Maximo = FormatCurr(p.Formato, std::max(p.Minimo, p.Maximo));
}

} // namespace

bool ComandoPasso(TTabela &t, const TSelecao &s, int direcao, bool shift)
{
    if (direcao == 0) return false;
    return ParaCada(t, s, [&](int l, int c) {
        // An empty cell steps from zero.
        Escrever(t, l, c, PassoDeTecla(t.Politica(l), t.Valor(l, c), direcao, shift));
    });
}

bool ComandoPercentual(TTabela &t, const TSelecao &s, int percentual, bool adicao, TLimitados *limitados)
{
    return ParaCada(t, s, [&](int l, int c) {
        const TPoliticaValor &p = t.Politica(l);
        const Currency v = t.Valor(l, c);
        // Example: 10.00 at 15 percent gives d = 1.50, so 11.50 when adding and 8.50 when
        // subtracting.
        const Currency d = v * Currency::fromInt(percentual) / Currency(100);
        const Currency alvo = adicao ? v + d : v - d;
        // Only writable cells are counted, after rounding, so a value that rounding alone brings
        // back into range is not reported.
        if (limitados && !t.SomenteLeitura(l, c)) Contar(*limitados, p, Normalizar(p, alvo));
        Escrever(t, l, c, Ajustar(p, alvo));
    });
}

namespace {
const TTextoContado txtLimitadas = {{"%1 célula ficaria fora da faixa de %2 a %3 e foi limitada",
                                      "%1 cell would fall outside the range %2 to %3 and was limited",
                                      "%1 cellule serait hors de la plage de %2 à %3 et a été limitée",
                                      "%1 celda quedaría fuera del rango de %2 a %3 y fue limitada"},
                                     {"%1 células ficariam fora da faixa de %2 a %3 e foram limitadas",
                                      "%1 cells would fall outside the range %2 to %3 and were limited",
                                      "%1 cellules seraient hors de la plage de %2 à %3 et ont été limitées",
                                      "%1 celdas quedarían fuera del rango de %2 a %3 y fueron limitadas"}};
const TTexto txtAoMaximo = {"ao máximo de %1", "to the maximum of %1", "au maximum de %1", "al máximo de %1"};
const TTexto txtAoMinimo = {"ao mínimo de %1", "to the minimum of %1", "au minimum de %1", "al mínimo de %1"};
const TTexto txtE = {"e", "and", "et", "y"};
} // namespace

QString TextoLimitados(const TLimitados &l) { return TextoLimitados(l, IndiceIdioma()); }

QString TextoLimitados(const TLimitados &l, int idioma)
{
    const int n = l.Total();
    if (n == 0) return QString();
    const QString texto = Contar(txtLimitadas, n, idioma).arg(l.Minimo, l.Maximo);
    const QString maximo = Traduzir(txtAoMaximo, idioma).arg(l.Maximo);
    const QString minimo = Traduzir(txtAoMinimo, idioma).arg(l.Minimo);
    if (l.AoMinimo > 0 && l.AoMaximo > 0)
        return texto + QStringLiteral(": %1 %2 %3 %4 %5.").arg(l.AoMaximo).arg(maximo, Traduzir(txtE, idioma)).arg(l.AoMinimo).arg(minimo);
    // Otherwise only the end that was reached follows, after a space.
    return texto + u' ' + (l.AoMaximo > 0 ? maximo : minimo) + u'.';
}

bool ComandoValorFixo(TTabela &t, const TSelecao &s, Currency valor)
{
    // The value passes through each row's rule, so rows with different rules may receive different
    // values.
    return ParaCada(t, s, [&](int l, int c) { Escrever(t, l, c, Ajustar(t.Politica(l), valor)); });
}

bool ComandoRepetirUltimoValor(TTabela &t, const TSelecao &s)
{
    // A selection starting at the first column has nothing to its left and is refused. Inside the
    // selection, a read-only cell passes its own value on to the cells to its right.
    if (!s.Valida(t) || s.Esquerda <= 0) return false;
    // Left to right, so the value just left of the selection fills all of it.
    return ParaCada(t, s, [&](int l, int c) { Escrever(t, l, c, Ajustar(t.Politica(l), t.Valor(l, c - 1))); });
}

bool ComandoInterpolar(TTabela &t, const TSelecao &s)
{
    // n counts the intervals between the end columns, so a single column is refused.
    const int n = s.Direita - s.Esquerda;
    if (!s.Valida(t) || n <= 0) return false;
    for (int l = s.Topo; l <= s.Base; ++l) {
        const TPoliticaValor &p = t.Politica(l);
        const Currency primeiro = t.Valor(l, s.Esquerda);
        const Currency ultimo = t.Valor(l, s.Direita);
        if (p.ValorInterpolado) {
            // A row's own interpolation hook fills only the inner cells and leaves both ends as
            // they are.
            for (int k = 1; k < n; ++k) Escrever(t, l, s.Esquerda + k, Ajustar(p, p.ValorInterpolado(primeiro, ultimo, k, n)));
            continue;
        }
        const Currency passo = p.PassoInterpolacao ? p.PassoInterpolacao(primeiro, ultimo, n)
                                                   : PassoInterpolacaoPadrao(p, primeiro, ultimo, n);
        // The default path rewrites both ends too, and the last becomes primeiro plus n rounded
        // steps. With 2 decimals, 1.00 to 2.00 over 3 intervals ends at 1.99.
        for (int k = 0; k <= n; ++k) Escrever(t, l, s.Esquerda + k, Ajustar(p, primeiro + passo * Currency(k)));
    }
    t.Notificar();
    return true;
}

void ComandoAjusteRapido(TTabela &t, int linha, TAjuste ajuste)
{
    // An empty ajuste removes the row's adjustment. An out-of-range row is ignored, but the
    // listeners are still told.
    t.DefinirAjuste(linha, std::move(ajuste));
    t.Notificar();
}
