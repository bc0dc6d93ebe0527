/*
 * Checks the number and date conversions against fixed tables. Each table holds the input and the
 * expected result under the start settings, then again after AplicarFormatoBrasileiro swaps the
 * decimal and grouping marks and switches to the Brazilian day and month names. The fixture
 * restores the start settings before and after each test and resets the injected clock. fixToday
 * pins that clock to 10:00 on a chosen day, so Date() and two-digit years give the same result on
 * any run. Currency values are built from raw integers holding the value times 10000.
 */
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

QString Q(const char *s) { return QString::fromUtf8(s); }
// Compared as std::string so that a failure prints the text.
std::string S(const QString &s) { return s.toStdString(); }

// Every test starts and ends with the start settings and the system clock.
class SysUtilsTest : public ::testing::Test {
protected:
    void SetUp() override { RestaurarFormatoPadrao(); }
    void TearDown() override
    {
        RestaurarFormatoPadrao();
        SetClock({});
    }
    // The lambda holds its own copy of today, so the clock stays valid after fixToday returns.
    static void fixToday(int y, int m, int d)
    {
        const TDateTime today = EncodeDate(y, m, d) + EncodeTime(10, 0, 0, 0);
        SetClock([today] { return today; });
    }
};

// One table row: a format, a value, and the text expected under each of the two settings.
struct FloatCase {
    const char *format;
    double value;
    const char *plain;     // '.' decimal point, ',' grouping
    const char *brazilian; // ',' decimal point, '.' grouping
};

} // namespace

TEST_F(SysUtilsTest, FormatFloatOnThePatternsInUse)
{
    // NaN and both infinities skip the format and print as NAN or INF.
    const double inf = std::numeric_limits<double>::infinity();
    // Worked cases: 2.675 is held in binary just below 2.675, yet its 15-digit text ends in 5 and
    // rounds up to 2.68. With "#.###", 0 has no required digit and prints empty, and 0.5 loses its
    // leading zero. With "0.00;(0.00);'zero'", -0.001 rounds to zero and takes the third section,
    // while without a third section it prints "0.00" with no sign.
    const FloatCase cases[] = {
        // ties go away from zero on the 15-digit decimal text, not on the binary value
        {"0.00", 0.125, "0.13", "0,13"},
        {"0.00", 1.005, "1.01", "1,01"},
        {"0.00", 2.675, "2.68", "2,68"},
        {"0.00", -0.125, "-0.13", "-0,13"},
        {"0.00", 0, "0.00", "0,00"},
        {"0.00", 7, "7.00", "7,00"},
        // negative values that round to zero carry no sign
        {"0.00", -0.004, "0.00", "0,00"},
        {"0.00", -0.005, "-0.01", "-0,01"},
        {"#0.000", -0.0004, "0.000", "0,000"},
        {"##,##0", -0.4, "0", "0"},
        {"0.000", 1.0005, "1.001", "1,001"},
        {"0.000", 0.1 + 0.2, "0.300", "0,300"},
        {"##,##0", 1234567.5, "1,234,568", "1.234.568"},
        {"##,##0", 999.5, "1,000", "1.000"},
        {"##,##0", 0, "0", "0"},
        {"##,##0", -1234, "-1,234", "-1.234"},
        {"##,##0", 12, "12", "12"},
        {"#0.000", 0.5, "0.500", "0,500"},
        {"#0.000", 12.3456, "12.346", "12,346"},
        {"##0.00", 99.999, "100.00", "100,00"},
        {"##0.00", 5, "5.00", "5,00"},
        {"#0.00", -3.456, "-3.46", "-3,46"},
        {"#.###", 0.5, ".5", ",5"},
        {"#.###", 3, "3", "3"},
        {"#.###", 1.23456, "1.235", "1,235"},
        {"#.###", 1234.5, "1234.5", "1234,5"},
        {"#.###", 0, "", ""},
        {"#.#0", 5, "5.00", "5,00"},
        {"###,##0.000", 1234.5, "1,234.500", "1.234,500"},
        {"###,##0.000", 1234567.0625, "1,234,567.063", "1.234.567,063"},
        {"0.00%", 12.345, "12.35%", "12,35%"},
        {"0.00%", 0.5, "0.50%", "0,50%"}, // no scaling by 100
        {"0%", 37.5, "38%", "38%"},
        {"##,##", 0, "", ""},
        {"##,##", 12, "12", "12"},
        {"##,##", 1536, "1,536", "1.536"},
        {"##,##", 1234567, "1,234,567", "1.234.567"},
        {"0.00 Kb/s", 3.14159, "3.14 Kb/s", "3,14 Kb/s"},
        {"0.0 'km/h'", 12.34, "12.3 km/h", "12,3 km/h"},
        {"\"#\"0", 4, "#4", "#4"},
        // sections: positive;negative;zero
        {"0.00;(0.00)", -1.5, "(1.50)", "(1,50)"},
        {"0.00;(0.00)", 1.5, "1.50", "1,50"},
        {"0.00;(0.00);'zero'", 0, "zero", "zero"},
        {"0.00;(0.00);'zero'", -0.001, "zero", "zero"},
        {"0.00;(0.00)", -0.001, "0.00", "0,00"},
        {"0.00;;'zero'", -2, "-2.00", "-2,00"}, // an empty section falls back to the first, with its sign
        {"0;0.0;'-'", 0.4, "-", "-"},
        {"0.0;(0.000)", -1.23456, "(1.235)", "(1,235)"},
        // scientific notation
        {"0.00E+00", 12345.6789, "1.23E+04", "1,23E+04"},
        {"0.0E-0", 0.00012, "1.2E-4", "1,2E-4"},
        {"0.0E-0", 1200, "1.2E3", "1,2E3"},
        {"0.00E+00", -9.996, "-1.00E+01", "-1,00E+01"},
        {"0.00E+00", 0, "0.00E+00", "0,00E+00"},
        // empty format and special values: general format
        {"", 1.5, "1.5", "1,5"},
        {"", 0, "0", "0"},
        {"0.00", std::nan(""), "NAN", "NAN"},
        {"0.00", inf, "INF", "INF"},
        {"0.00", -inf, "-INF", "-INF"},
        // beyond 18 integer digits the general format takes over
        {"0.00", 1e20, "1E20", "1E20"},
    };
    // First pass under the start settings; a failure names the format and the value.
    for (const auto &c : cases) {
        EXPECT_EQ(S(FormatFloat(Q(c.format), c.value)), c.plain) << c.format << " " << c.value;
    }
    // Same rows again, now expecting ',' as the decimal point and '.' for grouping.
    AplicarFormatoBrasileiro();
    for (const auto &c : cases) {
        EXPECT_EQ(S(FormatFloat(Q(c.format), c.value)), c.brazilian) << c.format << " " << c.value;
    }
}

TEST_F(SysUtilsTest, FormatCurrRoundsTheExactValueAwayFromZero)
{
    // raw is the value times 10000, so 1250 is 0.125 and rounds away from zero to 0.13 on the
    // exact integer. INT64_MAX is 922337203685477.5807, which "0" rounds up to ...478. -4 is
    // -0.0004, which rounds to zero and takes the third section, '-'.
    const struct { const char *format; int64_t raw; const char *plain; const char *brazilian; } cases[] = {
        {"0.00", 1250, "0.13", "0,13"},
        {"0.00", -1250, "-0.13", "-0,13"},
        {"0.00", -49, "0.00", "0,00"},
        {"0.000", 10005, "1.001", "1,001"},
        {"#0.000", 123456, "12.346", "12,346"},
        {"##,##0", 12345675000, "1,234,568", "1.234.568"},
        {"###,##0.000", -12345678901, "-1,234,567.890", "-1.234.567,890"},
        {"0.00%", 1234500, "123.45%", "123,45%"},
        {"0.00;(0.00);'-'", -4, "-", "-"},
        {"", 15000, "1.5", "1,5"},
        {"0", INT64_MAX, "922337203685478", "922337203685478"},
        {"0.0000", INT64_MIN, "-922337203685477.5808", "-922337203685477,5808"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(S(FormatCurr(Q(c.format), Currency::fromRaw(c.raw))), c.plain) << c.format << " " << c.raw;
    }
    AplicarFormatoBrasileiro();
    for (const auto &c : cases) {
        EXPECT_EQ(S(FormatCurr(Q(c.format), Currency::fromRaw(c.raw))), c.brazilian) << c.format << " " << c.raw;
    }
}

TEST_F(SysUtilsTest, FloatToStrGivesTheShortestTextOf15Digits)
{
    // Fifteen integer digits still print whole, while 1e15 switches to exponent form; 0.0001 stays
    // fixed but 0.00001 becomes 1E-5; -0.0 prints with no sign.
    const struct { double value; const char *plain; const char *brazilian; } cases[] = {
        {0.1, "0.1", "0,1"},
        {12, "12", "12"},
        {0, "0", "0"},
        {-0.0, "0", "0"},
        {-2.5, "-2.5", "-2,5"},
        {0.1 + 0.2, "0.3", "0,3"},
        {1.0 / 3, "0.333333333333333", "0,333333333333333"},
        {2.0 / 3, "0.666666666666667", "0,666666666666667"},
        {0.0001, "0.0001", "0,0001"},
        {0.00001, "1E-5", "1E-5"},
        {0.000015, "1.5E-5", "1,5E-5"},
        {123456789012345, "123456789012345", "123456789012345"},
        {1e15, "1E15", "1E15"},
        {1.5e20, "1.5E20", "1,5E20"},
        {1234567.125, "1234567.125", "1234567,125"},
        {std::nan(""), "NAN", "NAN"},
        {-std::numeric_limits<double>::infinity(), "-INF", "-INF"},
    };
    for (const auto &c : cases) EXPECT_EQ(S(FloatToStr(c.value)), c.plain) << c.value;
    AplicarFormatoBrasileiro();
    for (const auto &c : cases) EXPECT_EQ(S(FloatToStr(c.value)), c.brazilian) << c.value;
    // CurrToStr uses the current separator and drops trailing zeros: raw 500000 is 50.0000 and
    // prints as "50".
    EXPECT_EQ(S(CurrToStr(Currency::fromRaw(-12345))), "-1,2345");
    EXPECT_EQ(S(CurrToStr(Currency::fromRaw(500000))), "50");
}

TEST_F(SysUtilsTest, FloatParsingAcceptsOnlyTheSettingsDecimalSeparator)
{
    // text, value under '.' settings (NaN: rejected), value under Brazilian settings
    const double no = std::nan("");
    // "1e3" has no separator and is accepted under both settings; texts with grouping marks are
    // rejected under both; "1e999" overflows a double and is rejected.
    const struct { const char *text; double plain; double brazilian; } cases[] = {
        {"0.5", 0.5, no},
        {"0,5", no, 0.5},
        {"12", 12, 12},
        {" -2.25 ", -2.25, no},
        {" -2,25 ", no, -2.25},
        {".5", 0.5, no},
        {",5", no, 0.5},
        {"1e3", 1000, 1000},
        {"1,5E2", no, 150},
        {"1,234.5", no, no},
        {"1.234,5", no, no},
        {"", no, no},
        {"-", no, no},
        {"abc", no, no},
        {"1.2.3", no, no},
        {"1e", no, no},
        {"1e999", no, no},
    };
    // For a rejected text all three entry points must agree: the Try form returns false,
    // StrToFloat throws, and StrToFloatDef returns its default 7.
    auto check = [](const char *text, double expected) {
        double out = -1;
        const bool ok = TryStrToFloat(Q(text), out);
        if (std::isnan(expected)) {
            EXPECT_FALSE(ok) << text;
            EXPECT_THROW(StrToFloat(Q(text)), EConvertError) << text;
            EXPECT_EQ(StrToFloatDef(Q(text), 7), 7) << text;
        } else {
            EXPECT_TRUE(ok) << text;
            EXPECT_DOUBLE_EQ(out, expected) << text;
        }
    };
    for (const auto &c : cases) check(c.text, c.plain);
    AplicarFormatoBrasileiro();
    for (const auto &c : cases) check(c.text, c.brazilian);

    try {
        StrToFloat(Q("0.5"));
        FAIL() << "0.5 read under Brazilian settings";
    } catch (const EConvertError &e) {
        // The message quotes the text exactly as given.
        EXPECT_EQ(S(e.message()), "'0.5' is not a valid floating point value");
    }
}

TEST_F(SysUtilsTest, CurrencyParsingAcceptsOnlyTheSettingsDecimalSeparator)
{
    Currency c;
    EXPECT_TRUE(TryStrToCurr(Q("12.3456"), c));
    // 12.3456 times 10000 gives raw 123456.
    EXPECT_EQ(c.raw(), 123456);
    EXPECT_FALSE(TryStrToCurr(Q("0,5"), c));
    AplicarFormatoBrasileiro();
    EXPECT_TRUE(TryStrToCurr(Q("-0,25"), c));
    EXPECT_EQ(c.raw(), -2500);
    EXPECT_FALSE(TryStrToCurr(Q("0.5"), c));
    // A grouping mark makes the text invalid even with the right decimal comma.
    EXPECT_FALSE(TryStrToCurr(Q("1.234,5"), c));
    EXPECT_FALSE(TryStrToCurr(Q(""), c));
    EXPECT_THROW(StrToCurr(Q("x")), EConvertError);
}

TEST_F(SysUtilsTest, TypedValuesTakeAFullStopOrACommaAsTheDecimalPoint)
{
    struct Caso {
        const char *texto;
        bool converte;
        qint64 raw; // x 10000
    };
    // The typed forms accept '.' or ',' as the decimal point under either settings, but only one
    // mark per text, so "1,2.3" and "1.234,5" fail; ",5" gives raw 5000, which is 0.5.
    const Caso casos[] = {
        {"4.5", true, 45000},   {"4,5", true, 45000},    {" -0.25 ", true, -2500}, {"12", true, 120000},
        {",5", true, 5000},     {"1.2.3", false, 0},     {"1,2.3", false, 0},      {"1.234,5", false, 0},
        {"", false, 0},         {"-", false, 0},         {"4.5x", false, 0},
    };
    // The second pass switches to the Brazilian format once, and TearDown restores it.
    for (bool brasileiro : {false, true}) {
        if (brasileiro) AplicarFormatoBrasileiro();
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.texto) + (brasileiro ? " (Brazilian format)" : ""));
            double d = -1;
            Currency cur;
            EXPECT_EQ(TryStrToFloatTyped(Q(c.texto), d), c.converte);
            EXPECT_EQ(TryStrToCurrTyped(Q(c.texto), cur), c.converte);
            if (c.converte) {
                EXPECT_DOUBLE_EQ(d, double(c.raw) / 10000);
                EXPECT_EQ(cur.raw(), c.raw);
            } else {
                EXPECT_THROW(StrToFloatTyped(Q(c.texto)), EConvertError);
                EXPECT_THROW(StrToCurrTyped(Q(c.texto)), EConvertError);
            }
        }
    }
}

TEST_F(SysUtilsTest, IntegerParsingTakesDecimalAndHex)
{
    // "$FFFFFFFF" gives -1 because hex text fills all 32 bits and wraps into the sign, while
    // decimal 2147483648 is out of range and "$100000000" needs 33 bits.
    const struct { const char *text; bool ok; int value; } cases[] = {
        {"12", true, 12},
        {"-12", true, -12},
        {"+7", true, 7},
        {"$FF", true, 255},
        {"$ff", true, 255},
        {"0x1A", true, 26},
        {"0X1a", true, 26},
        {"-$10", true, -16},
        {"$FFFFFFFF", true, -1},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0},
        {"$100000000", false, 0},
        {"12a", false, 0},
        {"1.0", false, 0},
        {"$", false, 0},
        {"0x", false, 0},
        {"", false, 0},
        {"$G1", false, 0},
    };
    for (const auto &c : cases) {
        int out = 0;
        EXPECT_EQ(TryStrToInt(Q(c.text), out), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(out, c.value) << c.text;
        } else {
            EXPECT_THROW(StrToInt(Q(c.text)), EConvertError) << c.text;
        }
    }
    EXPECT_EQ(StrToIntDef(Q("x"), 5), 5);
    try {
        StrToInt(Q("12a"));
    } catch (const EConvertError &e) {
        EXPECT_EQ(S(e.message()), "'12a' is not a valid integer value");
    }
}

TEST_F(SysUtilsTest, StrToDateUsesTheShortDateOrderAndTheCenturyWindow)
{
    // Today is fixed at 2022-06-15, so two-digit and missing years resolve against 2022.
    fixToday(2022, 6, 15);
    AplicarFormatoBrasileiro();
    // Day comes before month; 71 falls outside the 50-year window back from 2022 and goes to 2071,
    // and "15/05" takes the current year.
    const struct { const char *text; int y, m, d; } good[] = {
        {"01/05/2022", 2022, 5, 1},
        {"1/5/2023", 2023, 5, 1},
        {"01/05/22", 2022, 5, 1},
        {"01/05/99", 1999, 5, 1},
        {"01/05/72", 1972, 5, 1}, // 2022 - 50 = 1972 still in this century's window
        {"01/05/71", 2071, 5, 1},
        {"15/05", 2022, 5, 15},
        {" 29/02/2024 ", 2024, 2, 29},
    };
    for (const auto &c : good) {
        int y, m, d;
        DecodeDate(StrToDate(Q(c.text)), y, m, d);
        EXPECT_EQ(y * 10000 + m * 100 + d, c.y * 10000 + c.m * 100 + c.d) << c.text;
    }
    // Impossible days (31 February, 29 February 2023), the wrong order or separator, month 13 and
    // a fourth part all throw.
    for (const char *bad : {"31/02/2022", "29/02/2023", "2022-05-01", "", "01/13/2022", "aa/bb/cccc", "1/2/3/4"}) {
        EXPECT_THROW(StrToDate(Q(bad)), EConvertError) << bad;
    }
    try {
        StrToDate(Q("32/01/2022"));
    } catch (const EConvertError &e) {
        EXPECT_EQ(S(e.message()), "'32/01/2022' is not a valid date");
    }
}

TEST_F(SysUtilsTest, FormatDateTimeOnThePatternsInUse)
{
    // dt is Sunday, 1 May 2022, 09:30:15.007.
    const TDateTime dt = EncodeDate(2022, 5, 1) + EncodeTime(9, 30, 15, 7);
    // ddddd is the short date, dddddd the long date, t and tt the short and long time, and c is
    // date plus time; day and month names follow the settings, and uppercase YYY still prints four
    // digits.
    const struct { const char *format; const char *plain; const char *brazilian; } cases[] = {
        {"dd/mm/yyyy - hh:nn:ss.zzz", "01/05/2022 - 09:30:15.007", "01/05/2022 - 09:30:15.007"},
        {"ddmmyyyy", "01052022", "01052022"},
        {"ddmmYYYY", "01052022", "01052022"},
        {"ddmmYYY_hhnnss", "01052022_093015", "01052022_093015"},
        {"hhnnss", "093015", "093015"},
        {"hh:mm", "09:30", "09:30"}, // m after h is the minute
        {"d/m/yy", "1/5/22", "1/5/22"},
        {"ddd dddd", "Sun Sunday", "Dom Domingo"},
        {"mmm mmmm", "May May", "Mai Maio"},
        {"dddd, d 'de' mmmm", "Sunday, 1 de May", "Domingo, 1 de Maio"},
        {"ddddd", "01/05/2022", "01/05/2022"},
        {"dddddd", "Sunday, May 1, 2022", "Domingo, Maio 1, 2022"},
        {"t", "09:30", "09:30"},
        {"tt", "09:30:15", "09:30:15"},
        {"c", "01/05/2022 09:30:15", "01/05/2022 09:30:15"},
        {"h:n am/pm", "9:30 am", "9:30 am"},
    };
    for (const auto &c : cases) EXPECT_EQ(S(FormatDateTime(Q(c.format), dt)), c.plain) << c.format;
    AplicarFormatoBrasileiro();
    for (const auto &c : cases) EXPECT_EQ(S(FormatDateTime(Q(c.format), dt)), c.brazilian) << c.format;

    // the last millisecond of a day stays in that day
    EXPECT_EQ(S(FormatDateTime(Q("dd/mm/yyyy hh:nn:ss.zzz"), EncodeDate(2022, 12, 31) + EncodeTime(23, 59, 59, 999))),
              "31/12/2022 23:59:59.999");
    // a value without a date is the day zero
    EXPECT_EQ(S(FormatDateTime(Q("dd/mm/yyyy"), 0)), "30/12/1899");
    // a negative value: the date part goes back, the time is its fraction
    EXPECT_EQ(S(FormatDateTime(Q("dd/mm/yyyy hh:nn"), -1.25)), "29/12/1899 06:00");
}

TEST_F(SysUtilsTest, DatesOutOfRangeFailInsteadOfMisbehaving)
{
    // These values lie outside the date range: DecodeDate gives zero for all three parts, DateOf
    // throws, and FormatDateTime still returns without throwing.
    for (double bad : {std::nan(""), 1e300, -1e300, 3e6}) {
        int y = -1, m = -1, d = -1;
        DecodeDate(bad, y, m, d);
        EXPECT_EQ(y + m + d, 0) << bad;
        EXPECT_THROW(DateOf(bad), EConvertError) << bad;
        EXPECT_NO_THROW(FormatDateTime(Q("dd/mmm/yyyy hh:nn"), bad)) << bad;
    }
    EXPECT_THROW(EncodeDate(2022, 2, 29), EConvertError);
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    // Leap years follow the Gregorian rule: 1900 is not a leap year, 2000 is.
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
}

TEST_F(SysUtilsTest, StrToTimeAndTheInjectedClock)
{
    fixToday(2022, 6, 15);
    int y, m, d;
    // Date() reads the injected clock and drops the 10:00 time of day.
    DecodeDate(Date(), y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 20220615);
    EXPECT_EQ(Date(), EncodeDate(2022, 6, 15));
    EXPECT_DOUBLE_EQ(StrToTime(Q("09:30")), EncodeTime(9, 30, 0, 0));
    EXPECT_DOUBLE_EQ(StrToTime(Q("09:30:15")), EncodeTime(9, 30, 15, 0));
    // The pm suffix moves 1:05 to 13:05.
    EXPECT_DOUBLE_EQ(StrToTime(Q("1:05 pm")), EncodeTime(13, 5, 0, 0));
    EXPECT_THROW(StrToTime(Q("25:00")), EConvertError);
    AplicarFormatoBrasileiro();
    // Under the Brazilian settings the date part is read day first.
    EXPECT_DOUBLE_EQ(StrToDateTime(Q("01/05/2022 09:30")), EncodeDate(2022, 5, 1) + EncodeTime(9, 30, 0, 0));
}
