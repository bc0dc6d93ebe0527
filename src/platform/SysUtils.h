#pragma once
// The program's number and date text: format settings, Delphi-compatible
// FormatFloat/FormatDateTime, strict parsing, date arithmetic and the
// exception types shared by the whole program.

#include "Currency.h"

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>

// ---- exceptions -------------------------------------------------------------

// Base of the program's errors; the message is what the user sees.
class Exception : public std::exception {
public:
    explicit Exception(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }
private:
    QString m_message;
    QByteArray m_utf8;
};

// Ends an action without any message.
class EAbort : public Exception {
public:
    EAbort() : Exception(QStringLiteral("Operation aborted")) {}
};
[[noreturn]] void Abort();

class EConvertError : public Exception { using Exception::Exception; };
class EZeroDivide : public Exception { using Exception::Exception; };

// ---- format settings ----------------------------------------------------------

struct TFormatSettings {
    QChar DecimalSeparator = u'.';
    QChar ThousandSeparator = u',';
    QChar DateSeparator = u'/';
    QChar TimeSeparator = u':';
    QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
    QString ShortTimeFormat = QStringLiteral("hh:nn");
    int TwoDigitYearCenturyWindow = 50;
    QString LongDateFormat = QStringLiteral("dddd, mmmm d, yyyy");
    // Names for "mmm", "mmmm", "ddd" and "dddd"; days from Sunday.
    QStringList ShortMonthNames{QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                                QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"),
                                QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                                QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
    QStringList LongMonthNames{QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
                               QStringLiteral("April"), QStringLiteral("May"), QStringLiteral("June"),
                               QStringLiteral("July"), QStringLiteral("August"), QStringLiteral("September"),
                               QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    QStringList ShortDayNames{QStringLiteral("Sun"), QStringLiteral("Mon"), QStringLiteral("Tue"),
                              QStringLiteral("Wed"), QStringLiteral("Thu"), QStringLiteral("Fri"),
                              QStringLiteral("Sat")};
    QStringList LongDayNames{QStringLiteral("Sunday"), QStringLiteral("Monday"), QStringLiteral("Tuesday"),
                             QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
                             QStringLiteral("Saturday")};
};

// The process-wide settings; they start with '.' as decimal point.
TFormatSettings &FormatSettings();
// Decimal comma, thousands full stop, "dd/mm/yyyy", Portuguese day and month names
// (the date and time separators stay): applied when the main window is first shown.
void AplicarFormatoBrasileiro();
// Back to the start settings (tests).
void RestaurarFormatoPadrao();

// ---- numbers -------------------------------------------------------------------

// Delphi's FormatFloat: sections "pos;neg;zero", '0' and '#' digits, '.' decimal point,
// ',' grouping, 'E+'/'E-' exponent, quoted literals; ties round away from zero on the
// value's 15-significant-digit decimal text. A value that rounds to zero takes the zero
// section and no sign; an empty format, or more than 18 integer digits, gives the
// general format; NaN and infinities give "NAN", "INF", "-INF".
QString FormatFloat(const QString &format, double value, const TFormatSettings &fs = FormatSettings());
// The same on an exact fixed-point value.
QString FormatCurr(const QString &format, Currency value, const TFormatSettings &fs = FormatSettings());
// Shortest text with at most 15 significant digits ("0.1", "12", "1E-5"); scientific
// below 0.0001 and from 1E15 on.
QString FloatToStr(double value, const TFormatSettings &fs = FormatSettings());
QString CurrToStr(Currency value, const TFormatSettings &fs = FormatSettings());
// Fixed number of decimals with the settings' decimal separator ("%.2f" style, ties away from zero).
QString FloatToStrF2(double value, int decimals, const TFormatSettings &fs = FormatSettings());

// Strict parsing: only the settings' decimal separator is accepted, no grouping.
double StrToFloat(const QString &text, const TFormatSettings &fs = FormatSettings());
bool TryStrToFloat(const QString &text, double &out, const TFormatSettings &fs = FormatSettings());
double StrToFloatDef(const QString &text, double def, const TFormatSettings &fs = FormatSettings());
Currency StrToCurr(const QString &text, const TFormatSettings &fs = FormatSettings());
bool TryStrToCurr(const QString &text, Currency &out, const TFormatSettings &fs = FormatSettings());
// The error of a text that is no floating-point number.
EConvertError FloatConvertError(const QString &text);
// What a user types as a value: "." and "," both stand as the decimal point (the
// program's values never carry thousands separators); at most one of them.
bool TryStrToFloatTyped(const QString &text, double &out);
double StrToFloatTyped(const QString &text);
bool TryStrToCurrTyped(const QString &text, Currency &out);
Currency StrToCurrTyped(const QString &text);
// Decimal, or hex with "$" or "0x".
int StrToInt(const QString &text);
bool TryStrToInt(const QString &text, int &out);
int StrToIntDef(const QString &text, int def);
bool TryStrToInt64(const QString &text, qint64 &out);

// ---- dates ---------------------------------------------------------------------

// Days since 30 December 1899, the time of day as fraction.
using TDateTime = double;

// The clock used for "now" and "today"; tests replace it.
using ClockFn = std::function<TDateTime()>;
void SetClock(ClockFn clock); // empty restores the system clock
TDateTime Now();
TDateTime Date();

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool TryEncodeDate(int year, int month, int day, TDateTime &out);
TDateTime EncodeDate(int year, int month, int day); // EConvertError on an impossible date
bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime &out);
TDateTime EncodeTime(int hour, int min, int sec, int msec); // EConvertError when out of range
void DecodeDate(TDateTime dt, int &year, int &month, int &day);
void DecodeTime(TDateTime dt, int &hour, int &min, int &sec, int &msec);
TDateTime DateOf(TDateTime dt);
TDateTime TimeOf(TDateTime dt);

// Delphi's FormatDateTime: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz,
// am/pm, "c", '/' and ':' as the settings' separators, quoted literals.
QString FormatDateTime(const QString &format, TDateTime dt, const TFormatSettings &fs = FormatSettings());
QString DateToStr(TDateTime dt, const TFormatSettings &fs = FormatSettings());
QString TimeToStr(TDateTime dt, const TFormatSettings &fs = FormatSettings());
QString DateTimeToStr(TDateTime dt, const TFormatSettings &fs = FormatSettings());
// Parses in the order of the short date format; two-digit years use the century window.
TDateTime StrToDate(const QString &text, const TFormatSettings &fs = FormatSettings());
bool TryStrToDate(const QString &text, TDateTime &out, const TFormatSettings &fs = FormatSettings());
TDateTime StrToTime(const QString &text, const TFormatSettings &fs = FormatSettings());
bool TryStrToTime(const QString &text, TDateTime &out, const TFormatSettings &fs = FormatSettings());
TDateTime StrToDateTime(const QString &text, const TFormatSettings &fs = FormatSettings());
bool TryStrToDateTime(const QString &text, TDateTime &out, const TFormatSettings &fs = FormatSettings());

class QDateTime;
QDateTime DateTimeToQDateTime(TDateTime dt);
TDateTime QDateTimeToDateTime(const QDateTime &dt);
