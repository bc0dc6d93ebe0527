/*
 * Checks Currency, a fixed-point number held as a count of ten-thousandths (raw 2900 is 0.29). It
 * covers conversion from double and from text, half-to-even arithmetic and rounding, division by
 * zero, and text rounded once to a coarser step. Most cases compare raw() so that the result is
 * judged exactly, without a double in between.
 */
#include "Currency.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

TEST(Currency, FromDoubleUsesTheDecimalValue)
{
    // 0.29 becomes exactly 2900 ten-thousandths, so 0.29 × 100 truncates to 29; the double product
    // 28.999… would truncate to 28.
    EXPECT_EQ(Currency::fromDouble(0.29).raw(), 2900);
    EXPECT_EQ((Currency::fromDouble(0.29) * 100).trunc(), 29);
    EXPECT_EQ(Currency::fromDouble(-0.25).raw(), -2500);
    // ties at the fifth decimal go to the even neighbour
    EXPECT_EQ(Currency::fromDouble(0.00005).raw(), 0);
    // 0.00015 is 1.5 ten-thousandths, a tie, so it goes to the even 2; 0.00005 is 0.5, so it goes
    // to 0.
    EXPECT_EQ(Currency::fromDouble(0.00015).raw(), 2);
    EXPECT_EQ(Currency::fromDouble(-0.00015).raw(), -2);
    EXPECT_EQ(Currency::fromDouble(1.23456).raw(), 12346);
    // Fewer decimals: one rounding of the decimal value (0.04452 is 0.045 at three,
    // while its four decimals 0.0445 would round again to 0.044); ties to even.
    struct Caso {
        double valor;
        int casas;
        int64_t raw;
    };
    // 2.5 at zero decimals is a tie and goes to 2 (raw 20000). Seven decimals still keeps only
    // four, so 1.23456 gives 12346.
    const Caso casos[] = {{0.04452, 3, 450}, {0.0445, 3, 440}, {0.0455, 3, 460}, {-0.04452, 3, -450},
                          {9.87654, 3, 98770}, {2.5, 0, 20000}, {1.23456, 7, 12346}, {0.5, -1, 0}};
    for (const Caso &c : casos) EXPECT_EQ(Currency::fromDouble(c.valor, c.casas).raw(), c.raw) << c.valor << " " << c.casas;
}

TEST(Currency, ArithmeticRoundsHalfToEven)
{
    // 2.014 ms x 1000 / 1.06 is exactly 1900 ticks: a double gives 1899.
    const Currency ticks = Currency::fromDouble(2.014) * 1000 / Currency::fromDouble(1.06);
    EXPECT_EQ(ticks.trunc(), 1900);
    // 0.212 ms: 212 / 1.06 / 16 = 12.5, a tie, to even
    const Currency dt = Currency::fromDouble(0.212) * 1000 / Currency::fromDouble(1.06) / 16;
    // Raw 125000 shows the division kept 12.5 exactly; round then gives the even 12.
    EXPECT_EQ(dt.raw(), 125000);
    EXPECT_EQ(dt.round(), 12);
    EXPECT_EQ(Currency::fromDouble(13.5).round(), 14);
    // -2.5 rounds to the even -2, and -2.7 truncates toward zero, also to -2.
    EXPECT_EQ(Currency::fromDouble(-2.5).round(), -2);
    EXPECT_EQ(Currency::fromDouble(-2.7).trunc(), -2);
    EXPECT_EQ(Currency::fromDouble(1.125).roundTo(2), Currency::fromDouble(1.12));
    EXPECT_EQ(Currency::fromDouble(1.135).roundTo(2), Currency::fromDouble(1.14));
    EXPECT_EQ(Currency::fromDouble(-1.239).truncTo(2), Currency::fromDouble(-1.23));
    // Division rounds at the fourth decimal: 1/3 gives 0.3333 and 2/3 gives 0.6667.
    EXPECT_EQ((Currency(1) / 3).raw(), 3333);
    EXPECT_EQ((Currency(2) / 3).raw(), 6667);
}

TEST(Currency, DivisionByZeroThrows)
{
    EXPECT_THROW(Currency(1) / Currency(0), EZeroDivide);
    // The free function DivRoundHalfEven throws the same EZeroDivide.
    EXPECT_THROW(DivRoundHalfEven(5, 0), EZeroDivide);
}

TEST(Currency, TextRoundTrip)
{
    // A comma is read as the decimal point, an exponent is accepted, and toString writes a dot
    // with no trailing zeros.
    const struct { const char *text; int64_t raw; const char *back; } cases[] = {
        {"0", 0, "0"}, {"12", 120000, "12"}, {"-0.25", -2500, "-0.25"}, {"69.4671", 694671, "69.4671"},
        {"1,5", 15000, "1.5"}, {"0.00005", 0, "0"}, {"0.00015", 2, "0.0002"}, {"1e2", 1000000, "100"},
    };
    for (const auto &c : cases) {
        const Currency v = Currency::fromString(QString::fromLatin1(c.text));
        EXPECT_EQ(v.raw(), c.raw) << c.text;
        EXPECT_EQ(v.toString(), QString::fromLatin1(c.back)) << c.text;
    }
    Currency out;
    // tryFromString returns false instead of throwing for empty, non-numeric or doubly-pointed
    // text.
    EXPECT_FALSE(Currency::tryFromString(QStringLiteral("abc"), out));
    EXPECT_FALSE(Currency::tryFromString(QStringLiteral(""), out));
    EXPECT_FALSE(Currency::tryFromString(QStringLiteral("1.2.3"), out));
}

// A typed text rounded once, exactly, to a coarser step: never by way of its four-decimal
// value, which may be a tie the text is not (12.12504 is past 12.125).
TEST(Currency, TextRoundsOnceToAStepFromItsExactDigits)
{
    using R = Currency::Rounding;
    // The steps are 0.25, 0.001 and 1 in ten-thousandths.
    const Currency quarto = Currency::fromRaw(2500), milesimo = Currency::fromRaw(10), inteiro = Currency(1);
    struct Caso {
        const char *texto;
        Currency passo;
        R modo;
        int64_t raw; // expected
    };
    // 12,125 lies halfway between 12.00 (48 quarters) and 12.25 (49), so half-even picks 48, raw
    // 120000. 12,375 lies between 49 and 50 quarters and goes to 50, raw 125000.
    const Caso casos[] = {
        {"12,125", quarto, R::HalfEven, 120000},
        {"12.12504", quarto, R::HalfEven, 122500},
        {"12,375", quarto, R::HalfEven, 125000},
        {"-12,12504", quarto, R::HalfEven, -122500},
        {"12,1249999999999999999999999999999999", quarto, R::HalfEven, 120000},
        {"12,1250000000000000000000000000000001", quarto, R::HalfEven, 122500},
        {"12.5", quarto, R::HalfEven, 125000},
        {"5,12349", milesimo, R::HalfAwayFromZero, 51230},
        {"5,1235", milesimo, R::HalfAwayFromZero, 51240},
        {"-5,1235", milesimo, R::HalfAwayFromZero, -51240},
        {"5,1239", milesimo, R::TowardZero, 51230},
        {"-5,1239", milesimo, R::TowardZero, -51230},
        {"10,49999", inteiro, R::HalfAwayFromZero, 100000},
        {"0,00001", milesimo, R::HalfEven, 0},
        {"+007", inteiro, R::HalfEven, 70000},
        {"1e2", inteiro, R::HalfEven, 1000000},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        Currency v;
        ASSERT_TRUE(Currency::tryFromString(QString::fromLatin1(c.texto), c.passo, c.modo, v));
        EXPECT_EQ(v.raw(), c.raw);
    }
    Currency v;
    // A lone sign, an exponent without digits, and one far too large (1e99) are all refused.
    for (const char *nada : {"", "abc", "1,2,3", "-", "1e", "1e99"}) {
        SCOPED_TRACE(nada);
        EXPECT_FALSE(Currency::tryFromString(QString::fromLatin1(nada), quarto, R::HalfEven, v));
    }
}
