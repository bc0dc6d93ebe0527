#pragma once
// Fixed-point engineering value: the value times 10000 in a 64-bit integer.
// Conversions to raw ECU values work on this exact decimal value, never on a
// binary double, so 0.29 x 100 is 29 and 2.014 x 1000 / 1.06 is 1900.

#include <QString>
#include <compare>
#include <cstdint>

class Currency {
public:
    static constexpr int64_t Scale = 10000;

    constexpr Currency() = default;

    // Whole number.
    constexpr Currency(int v) : m_raw(int64_t(v) * Scale) {}
    static constexpr Currency fromInt(int64_t v) { return fromRaw(v * Scale); }
    static constexpr Currency fromRaw(int64_t raw) { Currency c; c.m_raw = raw; return c; }
    // Nearest value with four decimals, ties to even, taken from the double's
    // shortest decimal text (15 significant digits), as a typed or stored value reads.
    static Currency fromDouble(double v);
    // The same text rounded once at the given decimals (0..4), ties to even: 0.04452
    // gives 0.045 at three, where rounding its four-decimal value again gives 0.044.
    static Currency fromDouble(double v, int decimals);
    // Exact decimal text with '.' (or ',') as decimal point; extra decimals round half to even.
    // Throws EConvertError on text that is not a number.
    static Currency fromString(const QString &text);
    static bool tryFromString(const QString &text, Currency &out);
    // How a typed number reaches a coarser step.
    enum class Rounding { HalfEven, HalfAwayFromZero, TowardZero };
    // The text's exact number rounded once to a multiple of step (0 < step <= 100000), as
    // mode says: "12.12504" to 0.25 gives 12.25, where its four-decimal value 12.125 (a
    // tie) would give 12. False on text that is not a number or out of range.
    static bool tryFromString(const QString &text, Currency step, Rounding mode, Currency &out);

    constexpr int64_t raw() const { return m_raw; }
    double toDouble() const { return double(m_raw) / double(Scale); }

    // Toward zero, as an integer.
    constexpr int64_t trunc() const { return m_raw / Scale; }
    // Nearest integer, ties to even.
    int64_t round() const;
    // Nearest value with the given decimals (0..4), ties to even.
    Currency roundTo(int decimals) const;
    // Cut toward zero at the given decimals (0..4).
    Currency truncTo(int decimals) const;

    Currency operator-() const { return fromRaw(-m_raw); }
    Currency operator+(Currency o) const { return fromRaw(m_raw + o.m_raw); }
    Currency operator-(Currency o) const { return fromRaw(m_raw - o.m_raw); }
    // Products and quotients round to four decimals, ties to even.
    Currency operator*(Currency o) const;
    // Throws EZeroDivide when o is zero.
    Currency operator/(Currency o) const;
    Currency &operator+=(Currency o) { m_raw += o.m_raw; return *this; }
    Currency &operator-=(Currency o) { m_raw -= o.m_raw; return *this; }
    Currency &operator*=(Currency o) { return *this = *this * o; }
    Currency &operator/=(Currency o) { return *this = *this / o; }

    constexpr auto operator<=>(const Currency &) const = default;
    constexpr bool operator==(const Currency &) const = default;

    // Plain decimal text with '.' and the needed decimals (e.g. "-0.25", "12").
    QString toString() const;

private:
    int64_t m_raw = 0;
};

// Integer division of a by b rounded to nearest, ties to even (b != 0).
int64_t DivRoundHalfEven(__int128 a, __int128 b);
