/*
 * Turns stored codes into engineering values and sample indices into times, finds samples by
 * instant, and trims a recording at a time mark. Each channel keeps its own time base, copied from
 * Base when it is added. DefinirInicio and the cuts therefore shift or trim every channel's
 * InicioUs and Codigos separately. A cut is decided by the first channel alone, then applied to
 * each channel. After it, AntesDoInicio and DepoisDoFim are capped to the new Count, so
 * PrimeiraGravada and QuantidadeGravada stay in range.
 */
#include "uGravacao.h"

#include "SysUtils.h"

#include <algorithm>
#include <cmath>

double TEscalaCanal::Valor(int32_t codigo) const
{
    if (Divisor == 0) return 0;
    // The code is capped, then offset and multiplied in 64 bits before the single division; with
    // Escala {0, 1, 2}, code 40 gives 40 * 1 / 2 = 20.0.
    return double((std::min(int64_t(codigo), CodigoMaximo) + Deslocamento) * Multiplicador) / double(Divisor);
}

int64_t SegundosParaUs(double segundos) { return std::llround(segundos * 1e6); }

QVector<double> TCanalGravacao::Valores() const
{
    QVector<double> v(Codigos.size());
    for (int i = 0; i < Codigos.size(); ++i) v[i] = Escala.Valor(Codigos[i]);
    return v;
}

QVector<double> TCanalGravacao::Tempos() const
{
    QVector<double> t(Codigos.size());
    for (int i = 0; i < Codigos.size(); ++i) t[i] = Tempo.Segundos(i);
    return t;
}

// Clamped so the padding count can never point past the samples held.
int TCanalGravacao::PrimeiraGravada() const { return std::clamp(AntesDoInicio, 0, Count()); }

int TCanalGravacao::QuantidadeGravada() const
{
    // Count 10, AntesDoInicio 3, DepoisDoFim 2 leaves 10 - 3 - 2 = 5; padding that overlaps gives
    // 0, not a negative count.
    return std::max(Count() - PrimeiraGravada() - std::max(DepoisDoFim, 0), 0);
}

bool TCanalGravacao::Extremos(double &minimo, double &maximo) const
{
    minimo = maximo = 0;
    if (QuantidadeGravada() == 0) return false;
    const auto inicio = Codigos.cbegin() + PrimeiraGravada();
    const auto [lo, hi] = std::minmax_element(inicio, inicio + QuantidadeGravada());
    // The rule is linear: the extreme codes give the extreme values (a negative factor swaps them).
    const double a = Escala.Valor(*lo);
    const double b = Escala.Valor(*hi);
    minimo = std::min(a, b);
    maximo = std::max(a, b);
    return true;
}

int TCanalGravacao::PrimeiroEmOuApos(int64_t instanteUs) const
{
    const int64_t n = Codigos.size();
    if (n == 0) return 0;
    // Without a positive period every sample is taken to be at InicioUs, so either all are at or
    // after the instant or none is.
    if (Tempo.PeriodoUs <= 0) return Tempo.InicioUs >= instanteUs ? 0 : int(n);
    const int64_t d = instanteUs - Tempo.InicioUs;
    if (d <= 0) return 0;
    // Start 0, period 50000, instant 120000: (120000 + 49999) / 50000 = 3, the sample at 150000;
    // instant 100000 gives exactly 2.
    const int64_t i = (d + Tempo.PeriodoUs - 1) / Tempo.PeriodoUs; // ceiling
    return int(std::min(i, n));
}

TCanalGravacao &TGravacao::AdicionarCanal(int tag)
{
    if (CanalPorTag(tag)) throw Exception(QStringLiteral("Canal repetido: %1").arg(tag));
    // emplace_back may reallocate, which invalidates references returned by earlier calls.
    TCanalGravacao &c = Canais.emplace_back();
    c.Tag = tag;
    c.Tempo = Base;
    return c;
}

TCanalGravacao *TGravacao::CanalPorTag(int tag)
{
    for (TCanalGravacao &c : Canais)
        if (c.Tag == tag) return &c;
    return nullptr;
}

const TCanalGravacao *TGravacao::CanalPorTag(int tag) const { return const_cast<TGravacao *>(this)->CanalPorTag(tag); }

int TGravacao::Amostras() const { return Canais.empty() ? 0 : Canais.front().Count(); }

int64_t TGravacao::PrimeiroInstanteUs() const
{
    return Amostras() > 0 ? Canais.front().Tempo.InstanteUs(0) : 0;
}

int64_t TGravacao::UltimoInstanteUs() const
{
    return Amostras() > 0 ? Canais.front().Tempo.InstanteUs(Amostras() - 1) : 0;
}

void TGravacao::DefinirInicio(int64_t instanteUs)
{
    for (TCanalGravacao &c : Canais) c.Tempo.InicioUs -= instanteUs;
    // Base moves too, so channels added afterwards share the new origin.
    Base.InicioUs -= instanteUs;
}

namespace {
// Index of the first kept sample of a start cut: the last sample before the mark, or
// the one exactly at it.
int inicioMantido(const TCanalGravacao &c, int64_t marcaUs)
{
    int i = c.PrimeiroEmOuApos(marcaUs);
    // With period 50000 and mark 120000, index 3 (150000) lies past the mark, so the cut keeps
    // from 2 (100000); a mark beyond the last sample keeps only the last one.
    if (i == c.Count() || c.Tempo.InstanteUs(i) > marcaUs) --i;
    // A mark before the first sample gives -1, which becomes 0: nothing is removed.
    return std::max(i, 0);
}
} // namespace

bool TGravacao::CortarInicio(int64_t marcaUs)
{
    if (Amostras() == 0 || inicioMantido(Canais.front(), marcaUs) <= 0) return false;
    for (TCanalGravacao &c : Canais) {
        const int i = inicioMantido(c, marcaUs);
        if (i <= 0) continue;
        c.Codigos.remove(0, i);
        // The start advances by the removed samples, so each sample that remains keeps its
        // instant.
        c.Tempo.InicioUs += int64_t(i) * c.Tempo.PeriodoUs;
        c.AntesDoInicio = std::max(c.AntesDoInicio - i, 0);
        c.DepoisDoFim = std::min(c.DepoisDoFim, c.Count());
    }
    return true;
}

bool TGravacao::CortarFim(int64_t marcaUs)
{
    const int n = Amostras();
    const int corte = n > 0 ? Canais.front().PrimeiroEmOuApos(marcaUs) : 0;
    // A cut of 0 would keep nothing, and one at n would remove nothing; both leave the recording
    // unchanged.
    if (corte <= 0 || corte >= n) return false;
    for (TCanalGravacao &c : Canais) {
        const int i = c.PrimeiroEmOuApos(marcaUs);
        if (i < c.Count()) {
            // Trailing padding is counted off first: Count 10, i 7, DepoisDoFim 2 removes 3, so
            // DepoisDoFim becomes 0.
            c.DepoisDoFim = std::max(c.DepoisDoFim - (c.Count() - i), 0);
            c.Codigos.resize(i);
        }
        c.AntesDoInicio = std::min(c.AntesDoInicio, c.Count());
    }
    return true;
}
