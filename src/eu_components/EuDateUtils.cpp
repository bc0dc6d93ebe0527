/*
 * Converts text to and from dates, times and time-zone offsets held as signed minutes. Digit-only
 * text is split into fixed-width fields by its length, and other text is split at the time
 * separator of the format settings. Two-digit years are placed by the current date and the century
 * window of those settings. Parsers that fail throw EConvertError.
 */
#include "EuDateUtils.h"

#include "EuStrUtils.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

// A part given as plain digits; nothing for a missing or non-numeric part.
std::optional<qint64> number(const std::optional<QString> &part)
{
    if (!part) return std::nullopt;
    const QString t = part->trimmed();
    // At most nine digits, so the value and the later hours × 60 + minutes total stay well inside
    // qint64 before the int range check.
    if (!IsNumeric(t) || t.size() > 9) return std::nullopt;
    return t.toLongLong();
}

std::optional<QString> nextPart(QString &rest, QChar separator)
{
    QString token;
    if (!NextTokenChar(rest, token, separator)) return std::nullopt;
    return token;
}

int year2Digits(int year)
{
    int cy, cm, cd;
    DecodeDate(Now(), cy, cm, cd);
    const int window = FormatSettings().TwoDigitYearCenturyWindow;
    // With the year 2024 and a window of 50, base is 1974: year 80 becomes 1980, while year 30
    // becomes 1930, which is below base, so it moves to 2030. With a window of 0, the year is
    // added to the current century.
    const int base = cy - window;
    year += (base / 100) * 100;
    if (window > 0 && year < base) year += 100;
    return year;
}

bool tryTimeZoneToMinutes(const QString &text, int &out)
{
    QString t = text.trimmed();
    const bool negative = t.startsWith(u'-');
    if (negative) t.remove(0, 1);
    std::optional<QString> hours, minutes;
    // One or two digits are whole hours, and four or more digits take the last two as minutes. For
    // example, "0330" gives 3 h 30 min = 210. Three digits or empty text set no part and so fail.
    if (!IsNumeric(t) && !t.isEmpty()) {
        QString rest = t;
        hours = nextPart(rest, FormatSettings().TimeSeparator);
        minutes = nextPart(rest, FormatSettings().TimeSeparator);
    } else if (t.size() == 1 || t.size() == 2) {
        hours = t;
        minutes = QStringLiteral("0");
    } else if (t.size() >= 4) {
        hours = t.left(t.size() - 2);
        minutes = t.right(2);
    }
    const auto h = number(hours), m = number(minutes);
    if (!h || !m) return false;
    const qint64 total = *h * 60 + *m;
    // The sign is applied only after the total fits an int, so negation cannot overflow.
    if (total > std::numeric_limits<int>::max()) return false;
    out = negative ? -int(total) : int(total);
    return true;
}

// |minutes| as hours of at least two digits, the time separator and two digits of minutes.
QString hoursAndMinutes(int minutes)
{
    const qint64 a = std::llabs(qint64(minutes));
    return QString::number(a / 60).rightJustified(2, u'0') + FormatSettings().TimeSeparator
           + QString::number(a % 60).rightJustified(2, u'0');
}

} // namespace

TDateTime DigitsToDate(const QString &text)
{
    const int len = int(text.size());
    // Digits fill day, month and year from the left. "0503" is 5 March of the current year, and
    // "050324" sends year 24 through the century window. A single digit is the day alone.
    if (!IsNumeric(text) || !(len == 1 || len == 2 || len == 4 || len == 6 || len == 8))
        return StrToDate(text);
    int year, month, day;
    DecodeDate(Date(), year, month, day);
    day = text.left(2).toInt();
    if (len >= 4) month = text.mid(2, 2).toInt();
    if (len == 6) year = text.mid(4, 2).toInt();
    if (len == 8) year = text.mid(4, 4).toInt();
    // An eight-digit year below 100, such as "0024", is windowed too.
    if (year < 100) year = year2Digits(year);
    return EncodeDate(year, month, day);
}

TDateTime DigitsToTime(const QString &text)
{
    std::optional<QString> hours, minutes, seconds;
    if (!IsNumeric(text) && !text.isEmpty()) {
        QString rest = text;
        const QChar sep = FormatSettings().TimeSeparator;
        hours = nextPart(rest, sep);
        minutes = nextPart(rest, sep);
        seconds = nextPart(rest, sep);
        // "8:30" is read as 8:30:00. A separated text with only an hour has no minutes and is
        // rejected.
        if (hours && minutes && !seconds) seconds = QStringLiteral("0");
    } else if (text.size() == 1 || text.size() == 2) {
        hours = text;
        minutes = seconds = QStringLiteral("0");
    } else if (text.size() == 4) {
        hours = text.left(2);
        minutes = text.mid(2, 2);
        seconds = QStringLiteral("0");
    } else if (text.size() == 6) {
        hours = text.left(2);
        minutes = text.mid(2, 2);
        seconds = text.mid(4, 2);
    }
    const auto h = number(hours), m = number(minutes), s = number(seconds);
    TDateTime out;
    if (!h || !m || !s || !TryEncodeTime(int(*h), int(*m), int(*s), 0, out))
        throw EConvertError(QStringLiteral("'%1' is not a valid time").arg(text));
    return out;
}

int TimeZoneToMinutes(const QString &text)
{
    int out;
    if (!tryTimeZoneToMinutes(text, out))
        throw EConvertError(QStringLiteral("'%1' não é um tempo válido.").arg(text));
    return out;
}

QString MinutesToTime(int minutes)
{
    return (minutes < 0 ? QStringLiteral("-") : QString()) + hoursAndMinutes(minutes);
}

int StrToTimeZone(const QString &text)
{
    int out;
    bool ok;
    if (text.startsWith(u'+') || text.startsWith(u'-')) {
        // The sign is stripped before parsing and a minus negates the result, so "+0330" gives 210
        // and "-0330" gives -210.
        ok = tryTimeZoneToMinutes(text.mid(1), out);
        if (ok && text.startsWith(u'-')) out = -out;
    } else {
        ok = tryTimeZoneToMinutes(text, out);
    }
    if (!ok) throw EConvertError(QStringLiteral("'%1' não é um fuso horário válido.").arg(text));
    return out;
}

QString TimeZoneToStr(int minutes)
{
    // Unlike MinutesToTime, zero and positive offsets get a plus sign.
    return (minutes < 0 ? QStringLiteral("-") : QStringLiteral("+")) + hoursAndMinutes(minutes);
}

QString FormatTimeZone(const QString &pattern, int minutes)
{
    // The absolute minutes over 1440 are a fraction of a day, so the pattern formats a time of
    // day. For example, -180 gives 0.125, which is 03:00, after a minus.
    const double a = std::fabs(double(minutes));
    return (minutes < 0 ? QStringLiteral("-") : QStringLiteral("+")) + FormatDateTime(pattern, a / 1440.0);
}

TDateTime TruncSeconds(TDateTime value)
{
    int y, m, d, h, n, s, z;
    DecodeDate(value, y, m, d);
    DecodeTime(value, h, n, s, z);
    TDateTime date;
    // If the decoded date cannot be encoded again, the value is returned unchanged.
    if (!TryEncodeDate(y, m, d, date)) return value;
    const TDateTime time = EncodeTime(h, n, 0, 0);
    // Before day zero the time of day counts away from zero.
    return date < 0 ? date - time : date + time;
}
