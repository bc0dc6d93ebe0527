#pragma once
// Helpers shared by TConfig's chart bounds and step snappers: a double read as the
// decimal it prints as, and whole-number ceilings done in integer arithmetic.

#include "Currency.h"

#include <cmath>
#include <cstdint>

namespace ConfigPassos {

// The double as a four-decimal value; false for NaN, infinities and values too large
// to hold a fraction worth snapping (they are left as they are).
inline bool ComoDecimal(double v, Currency &out)
{
    if (!std::isfinite(v) || std::fabs(v) >= 1e14) return false;
    out = Currency::fromDouble(v);
    return true;
}

// Smallest multiple of passo (> 0) not below a.
inline int64_t TetoMultiplo(int64_t a, int64_t passo)
{
    const int64_t q = a / passo;
    return (a % passo > 0 ? q + 1 : q) * passo;
}

// pValor rounded to the whole number (ties to even), then up to the next multiple of
// passo. Values beyond 2^53 are whole already and are returned as they are.
inline double TetoInteiro(double pValor, int64_t passo)
{
    const double r = std::nearbyint(pValor);
    if (!std::isfinite(r) || std::fabs(r) >= 9007199254740992.0) return r;
    return double(TetoMultiplo(int64_t(r), passo));
}

} // namespace ConfigPassos
