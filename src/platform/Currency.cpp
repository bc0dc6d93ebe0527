/*
 * Implements the fixed-point Currency value: a 64-bit count of ten-thousandths, with parsing from
 * text and doubles, rounding and arithmetic. Both parsers walk the text through lerNumero, which
 * hands each digit to a callback. parseDecimal builds an exact 128-bit mantissa and rounds once at
 * the requested decimals. The stepped tryFromString keeps 30 significant digits plus a sticky
 * marker, then divides by the step. Rounding funnels through DivRoundHalfEven, whose 128-bit
 * operands let products and scaled quotients form before rounding.
 */
#include "Currency.h"
#include "SysUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

int64_t DivRoundHalfEven(__int128 a, __int128 b)
{
    if (b == 0)
        throw EZeroDivide(QStringLiteral("Division by zero"));
    // Flipping both signs makes b positive, so the remainder is only ever compared with a positive
    // divisor.
    if (b < 0) { a = -a; b = -b; }
    __int128 q = a / b;
    __int128 r = a % b;
    // Division truncates toward zero, so r carries a's sign. Doubling |r| against b decides the
    // step away from zero, and a tie moves only an odd q. Example: -25/10 gives q=-2, r=-5, a tie
    // with q even, so -2; -35/10 gives q=-3, odd, so -4.
    if (r != 0) {
        __int128 twice = (r < 0 ? -r : r) * 2;
        bool neg = a < 0;
        if (twice > b || (twice == b && (q % 2 != 0)))
            q += neg ? -1 : 1;
    }
    return int64_t(q);
}

// The decimal text rounded once, half to even, at `decimals` places (0..4).
static bool parseDecimal(const QString &text, int decimals, Currency &out);

// A number's text: an optional sign, digits with one '.' or ',', an optional exponent.
// Each digit goes to `digito` (with whether it lies after the point); false when the
// text is no number or `digito` refuses one.
template <typename F>
static bool lerNumero(const QString &text, bool &neg, int &exp10, F digito)
{
    // Surrounding whitespace is ignored; ',' counts as the decimal point just like '.'.
    const QString t = text.trimmed();
    const int n = int(t.size());
    int i = 0;
    neg = false;
    if (i < n && (t[i] == u'-' || t[i] == u'+')) { neg = t[i] == u'-'; ++i; }
    bool any = false, point = false;
    for (; i < n && t[i] != u'e' && t[i] != u'E'; ++i) {
        const QChar ch = t[i];
        if (ch >= u'0' && ch <= u'9') {
            any = true;
            if (!digito(ch.unicode() - u'0', point)) return false;
        } else if ((ch == u'.' || ch == u',') && !point) {
            point = true;
        } else {
            return false;
        }
    }
    exp10 = 0;
    // A text without a digit, such as "." or "-", is refused before any exponent is read.
    if (!any) return false;
    if (i >= n) return true;
    ++i;
    bool eneg = false;
    if (i < n && (t[i] == u'-' || t[i] == u'+')) { eneg = t[i] == u'-'; ++i; }
    // An 'e' with nothing after it ("1e", "1e-") is refused.
    if (i >= n) return false;
    int e = 0;
    for (; i < n; ++i) {
        if (t[i] < u'0' || t[i] > u'9') return false;
        e = e * 10 + (t[i].unicode() - u'0');
        // Exponents above 40 are refused, which bounds the scaling loops of both parsers.
        if (e > 40) return false;
    }
    exp10 = eneg ? -e : e;
    return true;
}

Currency Currency::fromDouble(double v) { return fromDouble(v, 4); }

Currency Currency::fromDouble(double v, int decimals)
{
    // 922337203685477 is INT64_MAX / Scale cut to an integer, so anything at or past it could not
    // be held as raw.
    if (!std::isfinite(v) || std::fabs(v) >= 922337203685477.0)
        throw EConvertError(QStringLiteral("Value out of range for Currency"));
    char buf[64];
    // "%.15g" gives the double's short decimal text (0.29 prints as "0.29"), which is then rounded
    // only once.
    std::snprintf(buf, sizeof buf, "%.15g", v);
    Currency c;
    if (!parseDecimal(QString::fromLatin1(buf), std::clamp(decimals, 0, 4), c))
        throw EConvertError(QStringLiteral("Value out of range for Currency"));
    return c;
}

bool Currency::tryFromString(const QString &text, Currency &out) { return parseDecimal(text, 4, out); }

static bool parseDecimal(const QString &text, int decimals, Currency &out)
{
    bool neg = false;
    __int128 mant = 0;
    int fracDigits = 0, exp10 = 0;
    const bool ok = lerNumero(text, neg, exp10, [&](int d, bool point) {
        // Digits stop being accepted once the mantissa passes 2^100, so it always stays far inside
        // 128 bits.
        if (mant > (__int128(1) << 100)) return false;
        mant = mant * 10 + d;
        if (point) ++fracDigits;
        return true;
    });
    if (!ok) return false;
    // value = mant * 10^(exp10 - fracDigits); raw = value * 10^decimals, then scaled to four decimals
    int shift = exp10 - fracDigits + decimals;
    __int128 raw;
    if (shift >= 0) {
        raw = mant;
        for (int k = 0; k < shift; ++k) {
            raw *= 10;
            // 2^70 lies above INT64_MAX, so this only keeps the product inside 128 bits; the exact
            // range check comes after rounding.
            if (raw > (__int128(1) << 70)) return false;
        }
    } else {
        __int128 div = 1;
        for (int k = 0; k < -shift; ++k) {
            div *= 10;
            // With mant below 2^104, a divisor past 2^110 makes the quotient under one half, so
            // the result is zero.
            if (div > (__int128(1) << 110)) { div = 0; break; }
        }
        raw = div == 0 ? 0 : DivRoundHalfEven(mant, div);
    }
    // Example at three decimals: "0.04452" has shift=-2, so DivRoundHalfEven(4452,100)=45, then
    // ×10 gives raw 450 (0.045).
    for (int k = decimals; k < 4; ++k) raw *= 10;
    if (raw > INT64_MAX) return false;
    out = Currency::fromRaw(neg ? -int64_t(raw) : int64_t(raw));
    return true;
}

bool Currency::tryFromString(const QString &text, Currency step, Rounding mode, Currency &out)
{
    // Past this bound, den could grow beyond 128 bits after the scaling below.
    if (step.m_raw <= 0 || step.m_raw > 100000 * Scale) return false;
    // value = mant * 10^exp10, a little more when sticky (nonzero digits past the 30 kept).
    bool neg = false, sticky = false;
    __int128 mant = 0;
    int exp10 = 0, digits = 0, desvio = 0;
    const bool ok = lerNumero(text, neg, exp10, [&](int d, bool point) {
        // Leading zeros are not counted as significant; those after the point still lower the
        // exponent, so "0.05" ends as mant 5, exponent -2.
        if (mant == 0 && d == 0) {
            if (point) --desvio;
        } else if (digits < 30) {
            mant = mant * 10 + d;
            ++digits;
            if (point) --desvio;
        } else {
            // Integer digits past the 30 kept raise the exponent; any nonzero dropped digit marks
            // the value sticky.
            if (!point) ++desvio;
            if (d) sticky = true;
        }
        return true;
    });
    if (!ok) return false;
    exp10 += desvio;
    // Zero returns plain zero, whatever its sign.
    if (mant == 0) {
        out = Currency();
        return true;
    }
    // In raw units; digits far below a raw unit only tell a remainder from none, which
    // one more digit past the kept ones keeps telling (a tie stays a tie only when exact).
    int e = exp10 + 4;
    while (e < -27) {
        if (mant % 10) sticky = true;
        mant /= 10;
        ++e;
    }
    // Appending a 1 puts the value strictly between the kept digits and the next, so a remainder
    // can never read as an exact tie.
    if (sticky) {
        mant = mant * 10 + 1;
        --e;
    }
    __int128 num = mant, den = step.m_raw;
    for (; e > 0; --e) {
        if (num > (__int128(1) << 100)) return false;
        num *= 10;
    }
    // e is at least -28 here and den at most 1e9, so den stays below 10^37.
    for (; e < 0; ++e) den *= 10;
    __int128 q = num / den;
    const __int128 twice = (num % den) * 2;
    // Example: "12.12504" to step 0.25 gives num 1212504 and den 25000, so q=48; twice=25008>den
    // rounds up to 49, times 2500 is raw 122500 (12.25).
    switch (mode) {
    case Rounding::HalfEven: if (twice > den || (twice == den && q % 2 != 0)) ++q; break;
    case Rounding::HalfAwayFromZero: if (twice >= den) ++q; break;
    case Rounding::TowardZero: break;
    }
    q *= step.m_raw;
    if (q > INT64_MAX) return false;
    out = fromRaw(neg ? -int64_t(q) : int64_t(q));
    return true;
}

Currency Currency::fromString(const QString &text)
{
    Currency c;
    if (!tryFromString(text, c))
        throw FloatConvertError(text);
    return c;
}

int64_t Currency::round() const { return DivRoundHalfEven(m_raw, Scale); }

static int64_t pow10i(int d)
{
    int64_t p = 1;
    for (int i = 0; i < d; ++i) p *= 10;
    return p;
}

Currency Currency::roundTo(int decimals) const
{
    if (decimals >= 4) return *this;
    if (decimals < 0) decimals = 0;
    // Example at two decimals: step 100, so raw 12345 (1.2345) becomes 123 × 100, which is 1.23.
    const int64_t step = pow10i(4 - decimals);
    return fromRaw(DivRoundHalfEven(m_raw, step) * step);
}

Currency Currency::truncTo(int decimals) const
{
    if (decimals >= 4) return *this;
    if (decimals < 0) decimals = 0;
    const int64_t step = pow10i(4 - decimals);
    // Integer division truncates toward zero, so -1.2345 cuts to -1.23.
    return fromRaw((m_raw / step) * step);
}

Currency Currency::operator*(Currency o) const
{
    // The product of two raws carries Scale twice, so one division by Scale brings it back; the
    // 128-bit product cannot overflow first.
    return fromRaw(DivRoundHalfEven(__int128(m_raw) * o.m_raw, Scale));
}

Currency Currency::operator/(Currency o) const
{
    if (o.m_raw == 0)
        throw EZeroDivide(QStringLiteral("Division by zero"));
    // The numerator is scaled first so the quotient keeps four decimals: raw 20140000 / 10600
    // gives 1900.0000.
    return fromRaw(DivRoundHalfEven(__int128(m_raw) * Scale, o.m_raw));
}

QString Currency::toString() const
{
    const bool neg = m_raw < 0;
    // Negating after adding 1 keeps INT64_MIN's magnitude within uint64_t.
    const uint64_t a = neg ? uint64_t(-(m_raw + 1)) + 1 : uint64_t(m_raw);
    QString s = QString::number(a / Scale);
    uint64_t frac = a % Scale;
    if (frac) {
        // Padding keeps leading zeros of the fraction: raw 50 gives "0050", which trims to "005",
        // so "0.005".
        QString f = QString::number(frac).rightJustified(4, u'0');
        while (f.endsWith(u'0')) f.chop(1);
        s += u'.' + f;
    }
    return neg ? u'-' + s : s;
}
