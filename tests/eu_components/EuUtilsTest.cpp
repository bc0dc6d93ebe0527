/*
 * Tests the string helpers, the date and time conversions, the program folder mapping, the lookup
 * and single-instance showing of forms, and two extended controls. Most results are compared as
 * std::string through S, so a failure prints the text that came out. The date fixture applies the
 * Brazilian format settings and fixes the clock at 15 June 2022 14:20 before each test, then
 * restores both, because partial dates are completed from that clock. The form fixture resets a
 * construction counter and deletes the top-level widgets still open after each test.
 */
#include "AppEnv.h"
#include "EuDateUtils.h"
#include "EuExtCtrls.h"
#include "EuStrUtils.h"
#include "uConstantes.h"
#include "uUtils.h"

#include <QEnterEvent>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// Literals are read as UTF-8 because several cases hold accented or non-Latin characters.
QString Q(const char *s) { return QString::fromUtf8(s); }
// Compared as std::string so that a failure prints the text.
std::string S(const QString &s) { return s.toStdString(); }

} // namespace

// ---- strings ----------------------------------------------------------------------

TEST(EuStrUtils, DigitTests)
{
    // IsNumeric holds only for non-empty text made wholly of ASCII digits, and OnlyDigits keeps
    // just the characters 0 to 9. Signs, commas, spaces, Arabic-Indic digits and superscript two
    // all fail the first test and are dropped by the second.
    const struct { const char *text; bool numeric; const char *digits; } cases[] = {
        {"", false, ""},
        {"0", true, "0"},
        {"0123456789", true, "0123456789"},
        {"12 3", false, "123"},
        {"-1", false, "1"},
        {"1,5", false, "15"},
        {"(11) 9876-5432", false, "1198765432"},
        {"\u0661\u0662", false, ""}, // digits of another script are no digits
        {"²", false, ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(IsNumeric(Q(c.text)), c.numeric) << c.text;
        EXPECT_EQ(S(OnlyDigits(Q(c.text))), c.digits) << c.text;
    }
}

TEST(EuStrUtils, CharAtIsOneBasedAndNullOutside)
{
    const QString abc = Q("abc");
    EXPECT_EQ(CharAt(abc, 1), QChar(u'a'));
    EXPECT_EQ(CharAt(abc, 3), QChar(u'c'));
    // Positions are 1-based, so 0, negatives and anything past the length, including both int
    // extremes, give a null QChar rather than reading outside the string.
    for (int outside : {0, -1, 4, INT_MAX, INT_MIN}) EXPECT_TRUE(CharAt(abc, outside).isNull()) << outside;
    EXPECT_TRUE(CharAt(QString(), 1).isNull());
}

// Matching ignores case, accented letters included, but does not strip accents: "acao" does not
// match "Ação". A null string is found in a list holding a null string.
TEST(EuStrUtils, CaseInsensitiveComparisons)
{
    const QStringList list{Q("MAP"), Q("TPS"), Q("Ação")};
    EXPECT_TRUE(InList(Q("tps"), list));
    EXPECT_TRUE(InList(Q("AÇÃO"), list));
    EXPECT_FALSE(InList(Q("acao"), list));
    EXPECT_FALSE(InList(Q("TP"), list));
    EXPECT_FALSE(InList(Q("x"), QStringList{}));
    EXPECT_TRUE(InList(QString(), QStringList{QString()}));

    EXPECT_TRUE(SameTextUpper(Q(".mzmbx"), Q(".MZMBX")));
    EXPECT_TRUE(SameTextUpper(Q("ignição"), Q("IGNIÇÃO")));
    // Texts of different length never match, whatever their case.
    EXPECT_FALSE(SameTextUpper(Q(".zmbx"), Q(".mzmbx")));
}

// PadLeft cuts text longer than count to its first count characters and fills on the left.
// PadCenter puts the smaller half of the fill on the left: "ab" to 5 needs 3 fills, 1 before and 2
// after, giving "*ab**". A count of zero or less gives an empty string.
TEST(EuStrUtils, Padding)
{
    const struct { const char *text; int count; char16_t fill; const char *left; const char *center; } cases[] = {
        {"12345", 3, u'0', "123", "123"},
        {"7", 3, u'0', "007", "070"},
        {"ab", 5, u'*', "***ab", "*ab**"},
        {"abc", 5, u'-', "--abc", "-abc-"},
        {"abc", 3, u' ', "abc", "abc"},
        {"", 2, u'x', "xx", "xx"},
        {"abc", 0, u'0', "", ""},
        {"abc", -1, u'0', "", ""},
        {"", -5, u'0', "", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(S(PadLeft(Q(c.text), c.count, QChar(c.fill))), c.left) << c.text << " " << c.count;
        EXPECT_EQ(S(PadCenter(Q(c.text), c.count, QChar(c.fill))), c.center) << c.text << " " << c.count;
    }
    // The minus sign counts as one of the 3 characters, so one zero goes before it.
    EXPECT_EQ(S(IntToStrZero(-5, 3)), "0-5");
    // An overlong number is cut like text, keeping its leading digits.
    EXPECT_EQ(S(IntToStrZero(12345, 3)), "123");
    EXPECT_EQ(S(IntToStrZero(7, 3)), "007");
    EXPECT_EQ(S(IntToStrZero(42, 2)), "42");
    EXPECT_EQ(S(StrZero(Q("12"), 5)), "00012");
    EXPECT_EQ(S(StrZero(Q("123456"), 5)), "12345");
}

// Each call removes from text everything up to and including the first character found in the
// delimiter set. Two delimiters in a row yield an empty token, and the loop ends when text is
// empty.
TEST(EuStrUtils, NextTokenWalksTheText)
{
    QString text = Q("a;b,,c");
    QString token;
    QStringList tokens;
    while (NextToken(text, token, Q(";,"))) tokens << token;
    EXPECT_EQ(tokens, (QStringList{Q("a"), Q("b"), QString(), Q("c")}));
    EXPECT_TRUE(text.isEmpty());

    // no delimiter: the whole text; a second call finds nothing and leaves the token
    text = Q("abc");
    ASSERT_TRUE(NextTokenChar(text, token, u':'));
    EXPECT_EQ(S(token), "abc");
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(NextTokenChar(text, token, u':'));
    EXPECT_EQ(S(token), "abc");

    // a trailing delimiter leaves nothing after it
    text = Q("09:");
    ASSERT_TRUE(NextTokenChar(text, token, u':'));
    EXPECT_EQ(S(token), "09");
    EXPECT_FALSE(NextTokenChar(text, token, u':'));
}

// Both split at the first '=', so "a=b=c" keeps "b=c" after it. Without an '=' the whole text is
// before and nothing after.
TEST(EuStrUtils, TextBeforeAndAfter)
{
    const struct { const char *text; const char *before; const char *after; } cases[] = {
        {"nome=valor", "nome", "valor"},
        {"a=b=c", "a", "b=c"},
        {"=x", "", "x"},
        {"x=", "x", ""},
        {"semigual", "semigual", ""},
        {"", "", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(S(TextBefore(Q(c.text), u'=')), c.before) << c.text;
        EXPECT_EQ(S(TextAfter(Q(c.text), u'=')), c.after) << c.text;
    }
}

// ---- dates and times ---------------------------------------------------------------

namespace {

// Today is 15 June 2022, with the program's Brazilian settings.
class EuDateUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The defaults are restored first so that a change made by an earlier test, such as the
        // time separator, cannot carry over.
        RestaurarFormatoPadrao();
        AplicarFormatoBrasileiro();
        const TDateTime now = EncodeDate(2022, 6, 15) + EncodeTime(14, 20, 0, 0);
        // The fixed clock completes partial dates with June 2022.
        SetClock([now] { return now; });
    }
    void TearDown() override
    {
        // An empty function hands the clock back to the system.
        SetClock({});
        RestaurarFormatoPadrao();
    }
    // Milliseconds are printed so that a truncation error is visible.
    static std::string text(TDateTime dt) { return S(FormatDateTime(Q("dd/mm/yyyy hh:nn:ss.zzz"), dt)); }
    // Returns the message of an EConvertError, or "no error" when f returns; any other exception
    // propagates and fails the test.
    template <class F> static std::string errorOf(F f)
    {
        try {
            f();
        } catch (const EConvertError &e) {
            return S(e.message());
        }
        return "no error";
    }
};

} // namespace

// Six digits read as ddmmyy, with a two-digit year placed in a century window: 99 and 72 fall in
// the 1900s, 22, 50 and 71 in the 2000s. Two digits or fewer give the day of the current month,
// four give day and month of the current year, and eight give a full date. Slashes with one or two
// digits per part are also accepted.
TEST_F(EuDateUtilsTest, DigitsToDate)
{
    const struct { const char *digits; const char *date; } cases[] = {
        {"010522", "01/05/2022"},
        {"010599", "01/05/1999"},
        {"010572", "01/05/1972"},
        {"010571", "01/05/2071"},
        {"15", "15/06/2022"},
        {"5", "05/06/2022"},
        {"1505", "15/05/2022"},
        {"15052023", "15/05/2023"},
        {"01010050", "01/01/2050"}, // a year below 100 takes the century window
        {"15/05/2023", "15/05/2023"},
        {"1/5/23", "01/05/2023"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(S(FormatDateTime(Q("dd/mm/yyyy"), DigitsToDate(Q(c.digits)))), c.date) << c.digits;
        EXPECT_EQ(DigitsToDate(Q(c.digits)), std::trunc(DigitsToDate(Q(c.digits)))) << "no time of day";
    }
    // Lengths and characters that are readable but name no real day, such as day 32, 30 February,
    // month 13 or day 0, fail in the date encoding, with its message.
    for (const char *impossible : {"320522", "300222", "0113", "00", "000522"}) {
        EXPECT_EQ(errorOf([&] { DigitsToDate(Q(impossible)); }), "Invalid argument to date encode") << impossible;
    }
    // Odd lengths, empty text and other separators fail earlier, quoting the text.
    for (const char *unreadable : {"150", "1505202", "", "15-05-2022", "abc"}) {
        EXPECT_EQ(errorOf([&] { DigitsToDate(Q(unreadable)); }), "'" + std::string(unreadable) + "' is not a valid date")
            << unreadable;
    }
}

// Digits alone are read as h, hh, hhmm or hhmmss; with the separator, each part has one or two
// digits.
TEST_F(EuDateUtilsTest, DigitsToTime)
{
    const struct { const char *digits; const char *time; } cases[] = {
        {"9", "09:00:00"},
        {"09", "09:00:00"},
        {"0930", "09:30:00"},
        {"093015", "09:30:15"},
        {"09:30", "09:30:00"},
        {"9:5:7", "09:05:07"},
        {"23:59:59", "23:59:59"},
        {"09:30:15:99", "09:30:15"}, // parts after the third are not read
        {"0", "00:00:00"},
    };
    for (const auto &c : cases) {
        const TDateTime t = DigitsToTime(Q(c.digits));
        EXPECT_EQ(S(FormatDateTime(Q("hh:nn:ss.zzz"), t)), std::string(c.time) + ".000") << c.digits;
        EXPECT_LT(t, 1.0) << "a time of day only";
    }
    // Three, five or seven digits, hour 24 or over, minute or second 60, an empty part, a sign or
    // a letter all fail with the same message.
    for (const char *bad : {"093", "25", "24", "0960", "000060", "12345", "1234567", "", "09:", "ab:cd", "-1:30", "09:3a",
                            ":30"}) {
        EXPECT_EQ(errorOf([&] { DigitsToTime(Q(bad)); }), "'" + std::string(bad) + "' is not a valid time") << bad;
    }
}

// Without a separator the last two digits are minutes and the rest hours: "0330" is 3 * 60 + 30 =
// 210, "12345" is 123 * 60 + 45 = 7425. A single digit is whole hours, and spaces around the text
// are ignored.
TEST_F(EuDateUtilsTest, TimeZoneOffsets)
{
    const struct { const char *text; int minutes; } zones[] = {
        {"0330", 210},
        {"-3", -180},
        {"3", 180},
        {"10:75", 675}, // minutes are not limited to 59
        {" 03:30 ", 210},
        {"-03:30", -210},
        {"12345", 7425},
        {"00", 0},
        {"1:2:3", 62},
    };
    for (const auto &z : zones) EXPECT_EQ(TimeZoneToMinutes(Q(z.text)), z.minutes) << z.text;
    // A leading '+' is refused here, as are three digits, an empty part and a number too large for
    // the result.
    for (const char *bad : {"330", "", "-", "3:", ":30", "a", "1a", "+3", "99999999999"}) {
        EXPECT_EQ(errorOf([&] { TimeZoneToMinutes(Q(bad)); }), "'" + std::string(bad) + "' não é um tempo válido.")
            << bad;
    }

    // StrToTimeZone also accepts an explicit sign in front.
    const struct { const char *text; int minutes; } signedZones[] = {
        {"-03:00", -180}, {"+0530", 330}, {"0530", 330}, {"+3", 180}, {"-0", 0},
    };
    for (const auto &z : signedZones) EXPECT_EQ(StrToTimeZone(Q(z.text)), z.minutes) << z.text;
    // Trailing characters after the zone are refused.
    for (const char *bad : {"+x", "", "+", "330", " +03:00x"}) {
        EXPECT_EQ(errorOf([&] { StrToTimeZone(Q(bad)); }), "'" + std::string(bad) + "' não é um fuso horário válido.")
            << bad;
    }

    // MinutesToTime and TimeZoneToStr print whole hours without limit: INT_MIN minutes is 35791394
    // * 60 + 8, so "-35791394:08". FormatTimeZone applies a time-of-day pattern, which keeps hours
    // modulo 24: 100 h prints as 04 and 35791394 h as 02.
    const struct { int minutes; const char *time; const char *zone; const char *formatted; } texts[] = {
        {0, "00:00", "+00:00", "+00:00"},
        {210, "03:30", "+03:30", "+03:30"},
        {-75, "-01:15", "-01:15", "-01:15"},
        {6000, "100:00", "+100:00", "+04:00"}, // a pattern of the time of day drops whole days
        {INT_MIN, "-35791394:08", "-35791394:08", "-02:08"},
    };
    for (const auto &t : texts) {
        EXPECT_EQ(S(MinutesToTime(t.minutes)), t.time) << t.minutes;
        EXPECT_EQ(S(TimeZoneToStr(t.minutes)), t.zone) << t.minutes;
        EXPECT_EQ(S(FormatTimeZone(Q("hh:nn"), t.minutes)), t.formatted) << t.minutes;
        // The round trip is checked for every case except INT_MIN.
        if (t.minutes != INT_MIN) {
            EXPECT_EQ(StrToTimeZone(TimeZoneToStr(t.minutes)), t.minutes) << "round trip";
        }
    }
}

TEST_F(EuDateUtilsTest, TheTimeSeparatorComesFromTheSettings)
{
    // The fixture's TearDown puts the ':' separator back.
    FormatSettings().TimeSeparator = u'.';
    EXPECT_EQ(S(FormatDateTime(Q("hh:nn"), DigitsToTime(Q("09.30")))), "09.30");
    EXPECT_EQ(TimeZoneToMinutes(Q("03.30")), 210);
    EXPECT_EQ(S(TimeZoneToStr(-90)), "-01.30");
    // Once '.' is the separator, ':' is no longer read as one.
    EXPECT_THROW(DigitsToTime(Q("09:30")), EConvertError);
}

// Seconds and milliseconds are dropped while day, hour and minute stay.
TEST_F(EuDateUtilsTest, TruncSecondsKeepsDayHourAndMinute)
{
    const TDateTime day = EncodeDate(2022, 5, 1);
    EXPECT_EQ(text(TruncSeconds(day + EncodeTime(9, 30, 59, 999))), "01/05/2022 09:30:00.000");
    EXPECT_EQ(text(TruncSeconds(EncodeTime(23, 59, 30, 0))), "30/12/1899 23:59:00.000");
    EXPECT_EQ(text(TruncSeconds(day)), "01/05/2022 00:00:00.000");
    // less than half a millisecond before midnight is midnight of the next day, not of this one
    EXPECT_EQ(text(TruncSeconds(day + 0.99999999999)), "02/05/2022 00:00:00.000");
    // before day zero the time still belongs to the same day
    EXPECT_EQ(text(TruncSeconds(-1 - EncodeTime(18, 0, 30, 0))), "29/12/1899 18:00:00.000");
}

// ---- program folders and constants ---------------------------------------------------

TEST(uConstantes, FoldersSpelledInAnyCaseAreOneFolder)
{
    // Folders spelled in different cases map to the same result, and a file name appended to a
    // mapped folder compares with the mapped full path. ArquivoDoPrograma joins AppPath with the
    // file name.
    EXPECT_EQ(S(MapearPastaWindows(sPastaMapas)), S(MapearPastaWindows(Q("c:\\zembrax\\mapas\\"))));
    EXPECT_EQ(S(MapearPastaWindows(sPastaLogs + Q("\\")) + "x.zmbx"), S(MapearPastaWindows(Q("c:\\zembrax\\logs\\x.zmbx"))));
    EXPECT_EQ(S(ArquivoDoPrograma(sArquivoConfig)), S(AppPath() + Q("Config.ini")));
}

// ---- forms -------------------------------------------------------------------------

namespace {

// Counts its constructions so a test can check that only one form was built; Q_OBJECT gives it the
// meta-object used for class matching.
class FormA : public QWidget {
    Q_OBJECT
public:
    explicit FormA(QWidget *owner = nullptr) : QWidget(owner) { ++created; }
    static inline int created = 0;
};

// A subclass used to show that matching compares the exact class, not inheritance.
class FormB : public FormA {
    Q_OBJECT
public:
    using FormA::FormA;
};

// Closes every window a test left open.
class EuFormsTest : public ::testing::Test {
protected:
    // The counter is static, so it is cleared before each test.
    void SetUp() override { FormA::created = 0; }
    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets()) delete w;
    }
};

} // namespace

// Only top-level windows of exactly the asked class are found, by template or by meta-object.
TEST_F(EuFormsTest, FindFormByClassMatchesTheExactClass)
{
    EXPECT_EQ(FindFormByClass<FormA>(), nullptr);
    auto *b = new FormB;
    EXPECT_EQ(FindFormByClass<FormA>(), nullptr); // a subclass is another class
    EXPECT_EQ(FindFormByClass<FormB>(), b);
    auto *a = new FormA;
    EXPECT_EQ(FindFormByClass<FormA>(), a);
    EXPECT_EQ(FindFormByClass(FormA::staticMetaObject), a);
    // a form inside another window is not an open form of its own
    auto *inner = new FormA(b);
    (void)inner;
    // Once a is gone, the FormA nested inside b is not reported.
    delete a;
    EXPECT_EQ(FindFormByClass<FormA>(), nullptr);
}

// ShowSingleForm builds the form only when none of the class exists, and otherwise brings the
// existing one back: shown if hidden, restored if minimised.
TEST_F(EuFormsTest, ShowSingleFormCreatesOneFormAndBringsItBack)
{
    FormA *first = ShowSingleForm<FormA>();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(ShowSingleForm<FormA>(), first);
    EXPECT_EQ(FormA::created, 1);

    first->showMinimized();
    ASSERT_TRUE(first->isMinimized());
    EXPECT_EQ(ShowSingleForm<FormA>(), first);
    EXPECT_FALSE(first->isMinimized());
    EXPECT_TRUE(first->isVisible());

    // a form closed by hiding it is shown again, not created anew
    first->hide();
    EXPECT_EQ(ShowSingleForm<FormA>(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(FormA::created, 1);

    // a maximised form stays maximised when restored from minimised
    first->showMaximized();
    // Minimising on top of maximised keeps the maximised flag set.
    first->setWindowState(first->windowState() | Qt::WindowMinimized);
    ShowSingleForm<FormA>();
    EXPECT_FALSE(first->isMinimized());
    // Restoring clears only the minimised flag.
    EXPECT_TRUE(first->windowState() & Qt::WindowMaximized);
}

TEST_F(EuFormsTest, AnOwnedFormIsAWindowThatDiesWithItsOwner)
{
    auto *owner = new QWidget;
    // With an owner the form is a child window of it, still found as an open form, and destroyed
    // together with the owner.
    QPointer<FormA> form = ShowSingleForm<FormA>(owner);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->parentWidget(), owner);
    EXPECT_TRUE(form->isWindow());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(FindFormByClass<FormA>(), form.data());
    delete owner;
    EXPECT_TRUE(form.isNull());
    BringFormToFront(nullptr); // nothing to do, no crash
}

// ---- extended controls ------------------------------------------------------------------

TEST(EuExtCtrls, PanelReportsMouseEnterAndLeave)
{
    // Enter and leave events raise OnMouseEnter and OnMouseLeave, each passing the panel as its
    // first argument.
    TEuPanel panel;
    QSignalSpy enter(&panel, &TEuCustomPanel::OnMouseEnter);
    QSignalSpy leave(&panel, &TEuCustomPanel::OnMouseLeave);
    QEnterEvent in(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&panel, &in);
    ASSERT_EQ(enter.count(), 1);
    EXPECT_EQ(enter.at(0).at(0).value<QObject *>(), &panel);
    EXPECT_EQ(leave.count(), 0);
    QEvent out(QEvent::Leave);
    QApplication::sendEvent(&panel, &out);
    ASSERT_EQ(leave.count(), 1);
    EXPECT_EQ(leave.at(0).at(0).value<QObject *>(), &panel);

    EXPECT_EQ(panel.frameShadow(), QFrame::Raised);
    EXPECT_EQ(panel.Alignment(), Qt::AlignCenter);
}

TEST(EuExtCtrls, RadioGroupChoice)
{
    // ItemIndex is -1 while nothing is chosen, and OnClick fires only when the choice changes,
    // from code or from a click on a button.
    TEuRadioGroup group;
    QSignalSpy click(&group, &TEuRadioGroup::OnClick);
    group.setItems({Q("Desligado"), Q("Interno"), Q("Externo")});
    EXPECT_EQ(group.ItemIndex(), -1);
    EXPECT_EQ(click.count(), 0);

    group.setItemIndex(1);
    EXPECT_EQ(group.ItemIndex(), 1);
    EXPECT_EQ(click.count(), 1);
    group.setItemIndex(1); // no change, no click
    EXPECT_EQ(click.count(), 1);

    // the user's click
    const auto buttons = group.findChildren<QRadioButton *>();
    ASSERT_EQ(buttons.size(), 3);
    QRadioButton *externo = nullptr;
    for (QRadioButton *b : buttons) {
        if (b->text() == Q("Externo")) externo = b;
    }
    ASSERT_NE(externo, nullptr);
    group.show();
    QTest::mouseClick(externo, Qt::LeftButton);
    EXPECT_EQ(group.ItemIndex(), 2);
    EXPECT_EQ(click.count(), 2);

    // new columns and a shorter list keep a choice, without a click
    group.setColumns(2);
    EXPECT_EQ(group.ItemIndex(), 2);
    group.setItems({Q("Não"), Q("Sim")});
    EXPECT_EQ(group.ItemIndex(), 1);
    EXPECT_EQ(click.count(), 2);

    // Clearing the choice is a change, so it raises a click.
    group.setItemIndex(-1);
    EXPECT_EQ(group.ItemIndex(), -1);
    EXPECT_EQ(click.count(), 3);
    group.setItemIndex(7); // out of range is no choice, already so
    EXPECT_EQ(click.count(), 3);
}

#include "EuUtilsTest.moc"
