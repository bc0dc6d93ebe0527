/*
 * Number and date helpers in the FormatFloat style, built on Qt, with one shared TFormatSettings
 * for separators, names and formats. Each number becomes an exact decimal digit string (Decimal)
 * before it is rounded and laid out, so rounding works on decimal digits, not on binary doubles. A
 * format string is split into sections; the chosen section is scanned for placeholders, then
 * rendered character by character. Dates are TDateTime doubles, whole days from day zero plus the
 * time as a fraction, converted through Qt's Julian day numbers. Now reads a clock that SetClock
 * can replace, and parsing follows the separators and the short date order of the settings.
 */
#include "SysUtils.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>
#include <cstdio>

void Abort() { throw EAbort(); }

// ---- format settings ----------------------------------------------------------

TFormatSettings &FormatSettings()
{
    // There is one instance for the whole program. AplicarFormatoBrasileiro and
    // RestaurarFormatoPadrao change it in place, so references taken earlier see the change.
    static TFormatSettings fs;
    return fs;
}

void AplicarFormatoBrasileiro()
{
    // Date and time separators stay those of the system.
    TFormatSettings &fs = FormatSettings();
    fs.DecimalSeparator = u',';
    fs.ThousandSeparator = u'.';
    fs.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    // The day lists start on Sunday, which matches the day-of-week index that formatInto computes.
    fs.ShortDayNames = QStringList{QStringLiteral("Dom"), QStringLiteral("Seg"), QStringLiteral("Ter"),
                                   QStringLiteral("Qua"), QStringLiteral("Qui"), QStringLiteral("Sex"),
                                   QStringLiteral("Sab")};
    fs.LongDayNames = QStringList{QStringLiteral("Domingo"), QStringLiteral("Segunda"), QStringLiteral("Terça"),
                                  QStringLiteral("Quarta"), QStringLiteral("Quinta"), QStringLiteral("Sexta"),
                                  QStringLiteral("Sábado")};
    fs.ShortMonthNames = QStringList{QStringLiteral("Jan"), QStringLiteral("Fev"), QStringLiteral("Mar"),
                                     QStringLiteral("Abr"), QStringLiteral("Mai"), QStringLiteral("Jun"),
                                     QStringLiteral("Jul"), QStringLiteral("Ago"), QStringLiteral("Set"),
                                     QStringLiteral("Out"), QStringLiteral("Nov"), QStringLiteral("Dez")};
    fs.LongMonthNames = QStringList{QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
                                    QStringLiteral("Abril"), QStringLiteral("Maio"), QStringLiteral("Junho"),
                                    QStringLiteral("Julho"), QStringLiteral("Agosto"), QStringLiteral("Setembro"),
                                    QStringLiteral("Outubro"), QStringLiteral("Novembro"), QStringLiteral("Dezembro")};
}

// Assigning a default-built value resets every field, including those AplicarFormatoBrasileiro
// leaves alone.
void RestaurarFormatoPadrao() { FormatSettings() = TFormatSettings{}; }

// ---- decimal digits --------------------------------------------------------------

namespace {

// |value| = 0.digits x 10^exponent; digits has no leading or trailing zeros ("" for zero).
struct Decimal {
    bool negative = false;
    QString digits;
    // For example, 12.5 is digits "125" with exponent 2, and 0.005 is digits "5" with exponent -2.
    int exponent = 0;
    bool isZero() const { return digits.isEmpty(); }
};

// Strips zeros at both ends. Each leading zero removed lowers the exponent by one, so the value
// stays the same: "0125" with exponent 3 becomes "125" with exponent 2. All zeros gives the one
// zero form (empty digits, exponent 0, not negative), so a negative zero never shows a sign.
void normalise(Decimal &d)
{
    int lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == u'0') ++lead;
    d.digits.remove(0, lead);
    d.exponent -= lead;
    while (!d.digits.isEmpty() && d.digits.endsWith(u'0')) d.digits.chop(1);
    if (d.digits.isEmpty()) { d.exponent = 0; d.negative = false; }
}

// The double's 15-significant-digit decimal text, as the system always read it.
Decimal decimalFromDouble(double v)
{
    Decimal d;
    // Zero and non-finite values give the zero Decimal; the public callers turn NaN and the
    // infinities into text before they get here.
    if (v == 0 || !std::isfinite(v)) return d;
    d.negative = std::signbit(v);
    char buf[64];
    // %.14e prints one digit before the point and fourteen after, fifteen significant digits in
    // all, rounded by the C library.
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
    // d.dddddddddddddde[+-]xx
    const QString s = QString::fromLatin1(buf);
    const int e = s.indexOf(u'e');
    d.digits = s.left(e).remove(u'.');
    // The exponent is one more than printf's because Decimal puts every digit after the point:
    // 1.25e+02 becomes digits "125" with exponent 3.
    d.exponent = s.mid(e + 1).toInt() + 1;
    normalise(d);
    return d;
}

Decimal decimalFromCurrency(Currency c)
{
    Decimal d;
    const int64_t raw = c.raw();
    d.negative = raw < 0;
    // The magnitude is taken without negating raw itself, so the most negative 64-bit value does
    // not overflow.
    const uint64_t a = raw < 0 ? uint64_t(-(raw + 1)) + 1 : uint64_t(raw);
    d.digits = QString::number(a);
    // The last four digits of raw are the fraction. Raw 123450 gives "123450" with exponent 2,
    // which normalises to "12345", that is 12.345.
    d.exponent = int(d.digits.size()) - 4;
    normalise(d);
    return d;
}

// Keep `keep` digits, the tie going away from zero.
void roundDigits(Decimal &d, int keep)
{
    // A negative keep means even the first digit lies at least two places below the last one kept.
    // The value is then under half a unit and becomes zero. Keep 0 still rounds, on the first
    // digit.
    if (d.isZero() || keep >= d.digits.size()) return;
    if (keep < 0) { d = Decimal{}; return; }
    const bool up = d.digits[keep] >= u'5';
    d.digits.truncate(keep);
    // Carry: trailing nines become zeros, and if every kept digit was a nine a leading 1 is added
    // and the exponent grows. For 9.96 to one decimal, "996" keeps "99", rounds up to "100" with
    // exponent 2 and normalises to "1" with exponent 2, that is 10.
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == u'9') { d.digits[i] = u'0'; --i; }
        if (i < 0) { d.digits.prepend(u'1'); d.exponent += 1; }
        else d.digits[i] = QChar(d.digits[i].unicode() + 1);
    }
    normalise(d);
}

// Round to `decimals` places after the point.
void roundDecimal(Decimal &d, int decimals) { roundDigits(d, d.exponent + decimals); }

// Returns the digits before the point, padded with zeros when the exponent runs past the digits:
// "125" with exponent 5 gives "12500". Values below one give an empty text, which renderSection
// pads up to minInt.
QString integerDigits(const Decimal &d)
{
    if (d.isZero() || d.exponent <= 0) return QString();
    QString s = d.digits.left(d.exponent);
    while (s.size() < d.exponent) s += u'0';
    return s;
}

// Place i+1 after the point is digits[exponent+i]. A negative index is a leading zero of a small
// value: for 0.05 ("5", exponent -1), place 1 reads index -1 and gives '0', and place 2 reads
// index 0 and gives '5'.
QString fractionDigits(const Decimal &d, int count)
{
    QString s;
    for (int i = 0; i < count; ++i) {
        const int idx = d.exponent + i; // index into digits of decimal place i+1
        s += (idx >= 0 && idx < d.digits.size()) ? d.digits[idx] : QChar(u'0');
    }
    return s;
}

// Fixed or scientific text of 15 significant digits at most (Delphi's general format).
QString generalText(const Decimal &d, const TFormatSettings &fs)
{
    if (d.isZero()) return QStringLiteral("0");
    QString out = d.negative ? QStringLiteral("-") : QString();
    // Scientific form is used above 15 integer digits or below 0.0001, with exponent under -3, and
    // the mantissa keeps every significant digit. 1.5e20 ("15", exponent 21) gives 1, the
    // separator, 5, then E20.
    if (d.exponent > 15 || d.exponent < -3) {
        out += d.digits[0];
        if (d.digits.size() > 1) out += fs.DecimalSeparator + d.digits.mid(1);
        const int e = d.exponent - 1;
        out += u'E';
        if (e < 0) out += u'-';
        out += QString::number(std::abs(e));
        return out;
    }
    // Values under one: "0", the separator, then -exponent zeros before the digits, so 0.0125
    // ("125", exponent -1) gives 0.0125.
    if (d.exponent <= 0) {
        out += u'0';
        out += fs.DecimalSeparator;
        out += QString(-d.exponent, u'0') + d.digits;
        return out;
    }
    out += integerDigits(d);
    if (d.digits.size() > d.exponent) out += fs.DecimalSeparator + d.digits.mid(d.exponent);
    return out;
}

QString specialText(double v)
{
    // Callers test isfinite first, so a value that is not NaN here is an infinity.
    if (std::isnan(v)) return QStringLiteral("NAN");
    return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

bool isQuote(QChar ch) { return ch == u'"' || ch == u'\''; }

// "E+", "E-", "e+" or "e-" at i, outside quotes.
bool isExponentAt(const QString &sec, int i)
{
    // Only E or e followed by a sign starts an exponent; a bare E or e is left as literal text.
    return (sec[i] == u'E' || sec[i] == u'e') && i + 1 < sec.size() && (sec[i + 1] == u'+' || sec[i + 1] == u'-');
}

// Splits on ';' outside quotes into the positive, negative and zero sections, and the quotes stay
// in the text for the later passes. A trailing ';' gives an empty last section, which pick treats
// as absent.
QStringList splitSections(const QString &format)
{
    QStringList sections;
    QString cur;
    QChar quote;
    for (QChar ch : format) {
        if (!quote.isNull()) {
            if (ch == quote) quote = QChar();
            cur += ch;
        } else if (isQuote(ch)) {
            quote = ch;
            cur += ch;
        } else if (ch == u';') {
            sections << cur;
            cur.clear();
        } else {
            cur += ch;
        }
    }
    sections << cur;
    return sections;
}

// Gives what scanSection learns from one section. For example, "#,##0.0#" gives intPlaces 4,
// minInt 1, decimals 2, minDec 1 and thousands true.
struct SectionInfo {
    int intPlaces = 0;  // placeholders before the point
    int minInt = 0;     // integer places from the leftmost '0'
    int decimals = 0;   // placeholders after the point
    int minDec = 0;     // up to the last '0' after the point
    bool thousands = false;
    bool scientific = false;
    int expDigits = 0;  // '0's after E+ / E- (at most 4)
};

// Walks the section once, skipping quoted text, and stops at the first exponent marker. Only the
// first '.' starts the decimals, and ',' only counts as the thousands flag before that point.
SectionInfo scanSection(const QString &sec)
{
    SectionInfo info;
    QChar quote;
    bool afterPoint = false;
    int firstZero = -1;
    for (int i = 0; i < sec.size(); ++i) {
        const QChar ch = sec[i];
        if (!quote.isNull()) { if (ch == quote) quote = QChar(); continue; }
        if (isQuote(ch)) { quote = ch; continue; }
        if (isExponentAt(sec, i)) {
            info.scientific = true;
            for (int j = i + 2; j < sec.size() && sec[j] == u'0' && info.expDigits < 4; ++j) ++info.expDigits;
            break;
        }
        if (ch == u'.' && !afterPoint) { afterPoint = true; continue; }
        if (ch == u',' && !afterPoint) { info.thousands = true; continue; }
        if (ch == u'0' || ch == u'#') {
            if (afterPoint) {
                ++info.decimals;
                if (ch == u'0') info.minDec = info.decimals;
            } else {
                if (ch == u'0' && firstZero < 0) firstZero = info.intPlaces;
                ++info.intPlaces;
            }
        }
    }
    // Every integer placeholder from the first '0' onward is forced, so "#0#" gives minInt 2.
    info.minInt = firstZero < 0 ? 0 : info.intPlaces - firstZero;
    return info;
}

// Rounds the value as the section asks: to its decimals, or in scientific form to
// as many significant digits as it has placeholders.
void roundForSection(Decimal &d, const SectionInfo &info)
{
    // In scientific form the mantissa shows intPlaces+decimals significant digits, for example 3
    // for "0.00E+00". In fixed form rounding is by decimal place.
    if (info.scientific) roundDigits(d, info.intPlaces + info.decimals);
    else roundDecimal(d, info.decimals);
}

// Copies the section and replaces its placeholders. The whole integer part is written at the first
// integer placeholder, or at the point or exponent when none came before. Each decimal placeholder
// takes the next fractional digit, quoted text is copied without its quotes, and other characters
// pass through.
QString renderSection(const QString &sec, const SectionInfo &info, Decimal d, bool writeSign,
                      const TFormatSettings &fs)
{
    int exponent = 0;
    if (info.scientific && !d.isZero()) {
        // Mantissa with intPlaces digits before the point.
        exponent = d.exponent - info.intPlaces;
        d.exponent = info.intPlaces;
    }
    QString intPart = integerDigits(d);
    while (intPart.size() < info.minInt) intPart.prepend(u'0');
    // Separators go every three digits from the right of the padded integer part, never before its
    // first digit. With '.' as the separator, "1234567" becomes 1.234.567. Scientific output never
    // gets them.
    if (info.thousands && !info.scientific && fs.ThousandSeparator != QChar()) {
        for (int pos = int(intPart.size()) - 3; pos > 0; pos -= 3) intPart.insert(pos, fs.ThousandSeparator);
    }
    QString frac = fractionDigits(d, info.decimals);
    int shown = int(frac.size());
    while (shown > info.minDec && frac[shown - 1] == u'0') --shown;
    frac.truncate(shown);

    QString out;
    // A value that rounded to zero has lost its sign in normalise, so no minus is written for it.
    if (writeSign && d.negative) out += u'-';
    QChar quote;
    bool afterPoint = false, intWritten = false;
    int decIndex = 0;
    for (int i = 0; i < sec.size(); ++i) {
        const QChar ch = sec[i];
        if (!quote.isNull()) {
            if (ch == quote) quote = QChar(); else out += ch;
            continue;
        }
        if (isQuote(ch)) { quote = ch; continue; }
        if (info.scientific && isExponentAt(sec, i)) {
            if (!intWritten) { out += intPart; intWritten = true; }
            out += ch;
            if (exponent < 0) out += u'-';
            else if (sec[i + 1] == u'+') out += u'+';
            out += QString::number(std::abs(exponent)).rightJustified(info.expDigits, u'0');
            // Steps past the sign and the exponent '0's that scanSection counted; the loop's own
            // ++i then moves beyond them.
            i += 1;
            for (int k = 0; k < info.expDigits; ++k) ++i; // the exponent's '0's
            continue;
        }
        if (!afterPoint && (ch == u'0' || ch == u'#')) {
            if (!intWritten) { out += intPart; intWritten = true; }
            continue;
        }
        if (ch == u',' && !afterPoint) continue;
        if (ch == u'.' && !afterPoint) {
            afterPoint = true;
            if (!intWritten) { out += intPart; intWritten = true; }
            // No separator is written when the fraction was trimmed to nothing, so 3.0 under
            // "0.##" prints just 3.
            if (!frac.isEmpty()) out += fs.DecimalSeparator;
            continue;
        }
        if (afterPoint && (ch == u'0' || ch == u'#')) {
            // Placeholders past the trimmed fraction write nothing, which is how zero '#' places
            // disappear.
            if (decIndex < frac.size()) out += frac[decIndex];
            ++decIndex;
            continue;
        }
        // Anything else passes through as it stands, including E or e without a sign and a second
        // '.' or a ',' after the point.
        out += ch;
    }
    return out;
}

// Delphi's FormatFloat on a decimal value.
QString formatDecimal(const QString &format, const Decimal &value, const TFormatSettings &fs)
{
    const QStringList sections = splitSections(format);
    // An absent or empty negative or zero section falls back to the first one.
    auto pick = [&](int index) { return index < sections.size() && !sections[index].isEmpty() ? index : 0; };

    // Zero uses the third section, a negative value the second, and any other value the first.
    // pick falls back to the first when the chosen one is absent or empty, so "0.00;(0.00)"
    // formats zero with "0.00".
    int used = pick(value.isZero() ? 2 : value.negative ? 1 : 0);
    // An empty first section means general text, as FloatToStr gives.
    if (sections[used].isEmpty()) return generalText(value, fs);
    SectionInfo info = scanSection(sections[used]);
    Decimal d = value;
    roundForSection(d, info);
    // In fixed form, more than 18 integer digits falls back to general text of the value before
    // rounding.
    if (!info.scientific && d.exponent > 18) return generalText(value, fs);
    // For example, -0.004 under "0.00" rounds to zero.
    if (d.isZero() && !value.isZero()) {
        // Rounded to nothing: the zero section, without a sign.
        used = pick(2);
        if (sections[used].isEmpty()) return generalText(d, fs);
        info = scanSection(sections[used]);
    }
    // The sign is written only by the first section; the others carry their own.
    return renderSection(sections[used], info, d, used == 0, fs);
}

} // namespace

// Infinities and NaN skip the format and give INF, -INF or NAN.
QString FormatFloat(const QString &format, double value, const TFormatSettings &fs)
{
    if (!std::isfinite(value)) return specialText(value);
    return formatDecimal(format, decimalFromDouble(value), fs);
}

// Currency values are exact to four places, so nothing is rounded to 15 digits before the format
// rounds.
QString FormatCurr(const QString &format, Currency value, const TFormatSettings &fs)
{
    return formatDecimal(format, decimalFromCurrency(value), fs);
}

// Gives the general text of the 15-digit decimal, so 0.1 prints as 0.1 even though the double is
// not exactly 0.1.
QString FloatToStr(double value, const TFormatSettings &fs)
{
    if (!std::isfinite(value)) return specialText(value);
    return generalText(decimalFromDouble(value), fs);
}

QString CurrToStr(Currency value, const TFormatSettings &fs) { return generalText(decimalFromCurrency(value), fs); }

// Builds a fixed format of decimals '0' places and renders it directly, so the sign is always
// written and trailing zeros stay: 2.5 with 3 decimals gives 2.500.
QString FloatToStrF2(double value, int decimals, const TFormatSettings &fs)
{
    if (!std::isfinite(value)) return specialText(value);
    QString fmt = QStringLiteral("0");
    if (decimals > 0) fmt += u'.' + QString(decimals, u'0');
    const SectionInfo info = scanSection(fmt);
    Decimal d = decimalFromDouble(value);
    roundForSection(d, info);
    return renderSection(fmt, info, d, true, fs);
}

// ---- parsing ------------------------------------------------------------------------

bool TryStrToFloat(const QString &text, double &out, const TFormatSettings &fs)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    QString c;
    c.reserve(t.size());
    int i = 0;
    const int n = t.size();
    if (t[i] == u'+' || t[i] == u'-') c += t[i++];
    bool digits = false, point = false;
    for (; i < n; ++i) {
        QChar ch = t[i];
        if (ch.isDigit() && ch.unicode() < 128) { c += ch; digits = true; }
        else if (ch == fs.DecimalSeparator && !point) { c += u'.'; point = true; }
        else break;
    }
    // A lone sign or a lone separator has no digits and fails.
    if (!digits) return false;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        c += u'e';
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-')) c += t[i++];
        bool ed = false;
        for (; i < n && t[i].unicode() < 128 && t[i].isDigit(); ++i) { c += t[i]; ed = true; }
        if (!ed) return false;
    }
    // Anything left after the number, such as a unit or a second separator, makes the whole text
    // invalid.
    if (i != n) return false;
    bool ok = false;
    double v = c.toDouble(&ok);
    // An overflowing exponent such as "1e400" is refused rather than stored.
    if (!ok || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// One message for every float and currency parse failure, with the text quoted as given.
EConvertError FloatConvertError(const QString &text)
{
    return EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}

double StrToFloat(const QString &text, const TFormatSettings &fs)
{
    double v;
    if (!TryStrToFloat(text, v, fs))
        throw FloatConvertError(text);
    return v;
}

double StrToFloatDef(const QString &text, double def, const TFormatSettings &fs)
{
    double v;
    return TryStrToFloat(text, v, fs) ? v : def;
}

bool TryStrToCurr(const QString &text, Currency &out, const TFormatSettings &fs)
{
    const QString t = text.trimmed();
    // Only the settings' separator may stand as decimal point.
    const QChar other = fs.DecimalSeparator == u'.' ? u',' : u'.';
    // With ',' as the separator, "1.234,50" fails on its '.'. The rest of the syntax is left to
    // Currency::tryFromString.
    if (t.contains(other)) return false;
    QString c = t;
    c.replace(fs.DecimalSeparator, u'.');
    return Currency::tryFromString(c, out);
}

Currency StrToCurr(const QString &text, const TFormatSettings &fs)
{
    Currency c;
    if (!TryStrToCurr(text, c, fs))
        throw FloatConvertError(text);
    return c;
}

namespace {

// The typed text with '.' as its one decimal point, or an empty text when it has two.
QString comPontoDecimal(const QString &text)
{
    // Typed text may use either '.' or ',' as its point: "1,5" and "1.5" both give 1.5. "1.234,5"
    // gives an empty text, which the parsers reject.
    if (text.count(u'.') + text.count(u',') > 1) return {};
    QString t = text;
    return t.replace(u',', u'.');
}

// Default-built settings kept apart from the shared FormatSettings, so typed input parses the same
// whatever AplicarFormatoBrasileiro changed.
const TFormatSettings &formatoComPonto()
{
    static const TFormatSettings fs;
    return fs;
}

} // namespace

bool TryStrToFloatTyped(const QString &text, double &out)
{
    return TryStrToFloat(comPontoDecimal(text), out, formatoComPonto());
}

double StrToFloatTyped(const QString &text)
{
    double v;
    if (!TryStrToFloatTyped(text, v))
        throw FloatConvertError(text);
    return v;
}

bool TryStrToCurrTyped(const QString &text, Currency &out)
{
    return TryStrToCurr(comPontoDecimal(text), out, formatoComPonto());
}

Currency StrToCurrTyped(const QString &text)
{
    Currency c;
    if (!TryStrToCurrTyped(text, c))
        throw FloatConvertError(text);
    return c;
}

// Accepts a sign, then decimal digits, or hex digits after '$' or 0x. Every character is checked
// before toULongLong, so only these forms pass. Hex keeps its 64-bit pattern, so
// "$FFFFFFFFFFFFFFFF" gives -1.
bool TryStrToInt64(const QString &text, qint64 &out)
{
    QString t = text.trimmed();
    if (t.isEmpty()) return false;
    bool neg = false;
    if (t[0] == u'-' || t[0] == u'+') { neg = t[0] == u'-'; t.remove(0, 1); }
    int base = 10;
    if (t.startsWith(u'$')) { base = 16; t.remove(0, 1); }
    else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) { base = 16; t.remove(0, 2); }
    if (t.isEmpty()) return false;
    for (QChar ch : t) {
        if (base == 10 ? !(ch >= u'0' && ch <= u'9') : !isxdigit(ch.unicode() < 128 ? ch.toLatin1() : 'g'))
            return false;
    }
    bool ok = false;
    qulonglong v = t.toULongLong(&ok, base);
    if (!ok) return false;
    if (base == 10) {
        // A decimal magnitude may reach INT64_MAX + 1 only when it is negative, which is
        // INT64_MIN.
        if (v > qulonglong(INT64_MAX) + (neg ? 1 : 0)) return false;
        out = neg ? qint64(0 - v) : qint64(v);
    } else {
        out = qint64(v);
        if (neg) out = -out;
    }
    return true;
}

// Hex text of up to 32 bits is taken as its bit pattern, so "$FFFFFFFF" gives -1, while decimal
// text must fit the int range.
bool TryStrToInt(const QString &text, int &out)
{
    qint64 v;
    if (!TryStrToInt64(text, v)) return false;
    const bool hex = text.contains(u'$') || text.contains(QLatin1String("0x"), Qt::CaseInsensitive);
    if (hex && v >= 0 && v <= 0xFFFFFFFFLL) { out = int(uint32_t(v)); return true; }
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = int(v);
    return true;
}

int StrToInt(const QString &text)
{
    int v;
    if (!TryStrToInt(text, v))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return v;
}

int StrToIntDef(const QString &text, int def)
{
    int v;
    return TryStrToInt(text, v) ? v : def;
}

// ---- dates ------------------------------------------------------------------------------

static constexpr qint64 kJulianDayOf18991230 = 2415019;
// The clock is empty by default, so Now reads the system clock. A clock set with SetClock is also
// seen by Date, expandYear and TryStrToDate.
static ClockFn &clockRef()
{
    static ClockFn clock;
    return clock;
}

void SetClock(ClockFn clock) { clockRef() = std::move(clock); }

// Whole days come from the Julian day difference and the time is a fraction of 86 400 000 ms, so
// noon on the day after day zero gives 1.5.
TDateTime QDateTimeToDateTime(const QDateTime &dt)
{
    const double days = double(dt.date().toJulianDay() - kJulianDayOf18991230);
    const double time = dt.time().msecsSinceStartOfDay() / 86400000.0;
    // Before day zero the time of day is counted away from zero (-1.25 is 29/12/1899 06:00).
    return days < 0 ? days - time : days + time;
}

// The inverse of QDateTimeToDateTime through DecodeDate and DecodeTime. A value out of range
// decodes as zeros and so gives an invalid QDate.
QDateTime DateTimeToQDateTime(TDateTime dt)
{
    int y, m, d, h, n, s, z;
    DecodeDate(dt, y, m, d);
    DecodeTime(dt, h, n, s, z);
    return QDateTime(QDate(y, m, d), QTime(h, n, s, z));
}

TDateTime Now()
{
    if (clockRef()) return clockRef()();
    return QDateTimeToDateTime(QDateTime::currentDateTime());
}

TDateTime Date() { return DateOf(Now()); }

// The Gregorian rule: 1900 is not a leap year and 2000 is.
bool IsLeapYear(int y) { return (y % 4 == 0) && (y % 100 != 0 || y % 400 == 0); }

int DaysInMonth(int y, int m)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) return 0;
    return days[m - 1] + (m == 2 && IsLeapYear(y) ? 1 : 0);
}

// Each field is checked before QDate, so a day such as 31 April fails instead of being built. The
// result is whole days from day zero; the day after day zero is 1.
bool TryEncodeDate(int y, int m, int d, TDateTime &out)
{
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m)) return false;
    out = double(QDate(y, m, d).toJulianDay() - kJulianDayOf18991230);
    return true;
}

TDateTime EncodeDate(int y, int m, int d)
{
    TDateTime r;
    if (!TryEncodeDate(y, m, d, r)) throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    return r;
}

// A fraction of a day: 06:00:00.000 gives 21 600 000 / 86 400 000 = 0.25.
bool TryEncodeTime(int h, int n, int s, int z, TDateTime &out)
{
    if (h < 0 || h > 23 || n < 0 || n > 59 || s < 0 || s > 59 || z < 0 || z > 999) return false;
    out = (((h * 60 + n) * 60 + s) * 1000 + z) / 86400000.0;
    return true;
}

TDateTime EncodeTime(int h, int n, int s, int z)
{
    TDateTime r;
    if (!TryEncodeTime(h, n, s, z, r)) throw EConvertError(QStringLiteral("Invalid argument to time encode"));
    return r;
}

// 01/01/0001 .. 31/12/9999 23:59:59.999; anything else (NaN included) decodes as zeros.
static bool inDateRange(TDateTime dt) { return dt > -693594.0 && dt < 2958466.0; }

static qint64 totalMs(TDateTime dt)
{
    // The time of day is the fraction's distance from the day, rounded to the millisecond.
    if (!inDateRange(dt)) return 0;
    // The fraction is taken as a magnitude, so -1.25 gives 0.25 of a day, or 21 600 000 ms, the
    // same as QDateTimeToDateTime counts it.
    const double frac = std::fabs(dt - std::trunc(dt));
    return qint64(std::llround(frac * 86400000.0));
}

void DecodeDate(TDateTime dt, int &y, int &m, int &d)
{
    // All three are zeroed first, so every failing path reports zeros.
    y = m = d = 0;
    if (!inDateRange(dt)) return;
    const qint64 ms = totalMs(dt);
    qint64 day = qint64(std::trunc(dt));
    // A fraction that rounds up to a full day moves to the next day, away from zero. 0.9999999999
    // rounds to 86 400 000 ms and decodes as day 1 at 00:00.
    if (ms >= 86400000) day += dt < 0 ? -1 : 1;
    const QDate q = QDate::fromJulianDay(day + kJulianDayOf18991230);
    if (!q.isValid() || q.year() < 1 || q.year() > 9999) return;
    y = q.year();
    m = q.month();
    d = q.day();
}

void DecodeTime(TDateTime dt, int &h, int &n, int &s, int &z)
{
    // The modulo turns a fraction that rounded up to a whole day into 00:00:00.000, in step with
    // DecodeDate moving to the next day.
    const qint64 ms = totalMs(dt) % 86400000;
    h = int(ms / 3600000);
    n = int(ms / 60000 % 60);
    s = int(ms / 1000 % 60);
    z = int(ms % 1000);
}

// Drops the time by decoding and encoding again. A value outside the date range decodes to zeros,
// so EncodeDate throws EConvertError.
TDateTime DateOf(TDateTime dt)
{
    int y, m, d;
    DecodeDate(dt, y, m, d);
    return EncodeDate(y, m, d);
}

// Gives the time part only, from 0 to just under 1, even for negative dates, since totalMs is
// never negative.
TDateTime TimeOf(TDateTime dt)
{
    int h, n, s, z;
    DecodeTime(dt, h, n, s, z);
    return EncodeTime(h, n, s, z);
}

// An index out of range, such as the -1 day of week of a date that does not decode, gives an empty
// name.
static QString nameAt(const QStringList &names, int index)
{
    return index >= 0 && index < names.size() ? names[index] : QString();
}

// Reads the format left to right, takes each run of one letter and writes the matching field.
// Quoted text is copied without its quotes, '/' and ':' become the separators from the settings,
// and other characters pass through. ddddd, dddddd, c and t expand to the settings' formats by
// recursion, capped at depth 2, so a format that names itself cannot loop.
static void formatInto(QString &out, const QString &format, TDateTime dt, const TFormatSettings &fs, int depth)
{
    int y, mo, d, h, n, s, z;
    DecodeDate(dt, y, mo, d);
    DecodeTime(dt, h, n, s, z);
    // QDate numbers Monday 1 to Sunday 7, and % 7 makes Sunday 0 to index the day-name lists.
    const int dow = y > 0 ? QDate(y, mo, d).dayOfWeek() % 7 : -1; // Sunday 0
    // An 'm' that follows an hour field means minutes, not month. Only y, n, d and s fields clear
    // the flag, so the ':' in "hh:mm" keeps it.
    bool lastWasHour = false;
    // Any am/pm or a/p anywhere in the format puts every hour field in 12-hour form, where 00 and
    // 12 both show as 12.
    bool hasAmPm = format.contains(QLatin1String("am/pm"), Qt::CaseInsensitive)
                   || format.contains(QLatin1String("a/p"), Qt::CaseInsensitive);
    const int len = format.size();
    int i = 0;
    auto count = [&](QChar c) {
        int k = 0;
        while (i + k < len && format[i + k].toLower() == c) ++k;
        return k;
    };
    while (i < len) {
        QChar ch = format[i];
        QChar lc = ch.toLower();
        if (ch == u'"' || ch == u'\'') {
            int j = format.indexOf(ch, i + 1);
            if (j < 0) j = len;
            out += format.mid(i + 1, j - i - 1);
            i = j + 1;
            continue;
        }
        if (lc == u'y') {
            int k = count(u'y');
            // yy gives the last two digits; yyy or more gives the full year padded to four.
            out += k <= 2 ? QString::number(y % 100).rightJustified(2, u'0') : QString::number(y).rightJustified(4, u'0');
            i += k;
            lastWasHour = false;
        } else if (lc == u'm' && !lastWasHour) {
            int k = count(u'm');
            if (k == 1) out += QString::number(mo);
            else if (k == 2) out += QString::number(mo).rightJustified(2, u'0');
            else if (k == 3) out += nameAt(fs.ShortMonthNames, mo - 1);
            else out += nameAt(fs.LongMonthNames, mo - 1);
            i += k;
        } else if (lc == u'm' || lc == u'n') {
            int k = count(lc);
            out += k >= 2 ? QString::number(n).rightJustified(2, u'0') : QString::number(n);
            i += k;
            lastWasHour = false;
        } else if (lc == u'd') {
            int k = count(u'd');
            if (k == 1) out += QString::number(d);
            else if (k == 2) out += QString::number(d).rightJustified(2, u'0');
            else if (k == 3) out += nameAt(fs.ShortDayNames, dow);
            else if (k == 4) out += nameAt(fs.LongDayNames, dow);
            else if (depth < 2) formatInto(out, k == 5 ? fs.ShortDateFormat : fs.LongDateFormat, dt, fs, depth + 1);
            i += k;
            lastWasHour = false;
        } else if (lc == u'h') {
            int k = count(u'h');
            int hh = h;
            if (hasAmPm) { hh = h % 12; if (hh == 0) hh = 12; }
            out += k >= 2 ? QString::number(hh).rightJustified(2, u'0') : QString::number(hh);
            i += k;
            lastWasHour = true;
        } else if (lc == u's') {
            int k = count(u's');
            out += k >= 2 ? QString::number(s).rightJustified(2, u'0') : QString::number(s);
            i += k;
            lastWasHour = false;
        } else if (lc == u'z') {
            int k = count(u'z');
            out += k >= 3 ? QString::number(z).rightJustified(3, u'0') : QString::number(z);
            i += k;
        } else if (lc == u'a' && format.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
            out += h < 12 ? QStringLiteral("am") : QStringLiteral("pm");
            i += 5;
        } else if (lc == u'a' && format.mid(i, 3).compare(QLatin1String("a/p"), Qt::CaseInsensitive) == 0) {
            out += h < 12 ? QStringLiteral("a") : QStringLiteral("p");
            i += 3;
        } else if (lc == u'c') {
            if (depth < 2) {
                formatInto(out, fs.ShortDateFormat, dt, fs, depth + 1);
                // c adds the long time only when the time part is not midnight, so a plain date
                // prints without 00:00:00.
                if (TimeOf(dt) != 0) { out += u' '; formatInto(out, fs.LongTimeFormat, dt, fs, depth + 1); }
            }
            ++i;
        } else if (lc == u't') {
            int k = count(u't');
            if (depth < 2) formatInto(out, k >= 2 ? fs.LongTimeFormat : fs.ShortTimeFormat, dt, fs, depth + 1);
            i += k;
        } else if (ch == u'/') {
            out += fs.DateSeparator;
            ++i;
        } else if (ch == u':') {
            out += fs.TimeSeparator;
            ++i;
        } else {
            out += ch;
            ++i;
        }
    }
}

QString FormatDateTime(const QString &format, TDateTime dt, const TFormatSettings &fs)
{
    QString out;
    // An empty format means "c".
    formatInto(out, format.isEmpty() ? QStringLiteral("c") : format, dt, fs, 0);
    return out;
}

QString DateToStr(TDateTime dt, const TFormatSettings &fs) { return FormatDateTime(fs.ShortDateFormat, dt, fs); }
QString TimeToStr(TDateTime dt, const TFormatSettings &fs) { return FormatDateTime(fs.LongTimeFormat, dt, fs); }
QString DateTimeToStr(TDateTime dt, const TFormatSettings &fs) { return FormatDateTime(QStringLiteral("c"), dt, fs); }

// Accepts ASCII digits only, with no sign, and at most nine of them, so the result fits in an int.
static bool parseUInt(const QString &s, int &out)
{
    if (s.isEmpty() || s.size() > 9) return false;
    int v = 0;
    for (QChar ch : s) {
        if (ch < u'0' || ch > u'9') return false;
        v = v * 10 + (ch.unicode() - u'0');
    }
    out = v;
    return true;
}

// Years typed with more than two digits, or already 100 or more, stand as given. A window of 0 or
// less puts the rest in the current century. A positive window W puts them in the hundred years
// that start at the current year minus W: in 2024 with W 50, "30" gives 2030 and "80" gives 1980.
static int expandYear(int year, int digits, const TFormatSettings &fs)
{
    if (digits > 2 || year >= 100) return year;
    int cy, cm, cd;
    DecodeDate(Now(), cy, cm, cd);
    if (fs.TwoDigitYearCenturyWindow <= 0) return (cy / 100) * 100 + year;
    const int b = cy - fs.TwoDigitYearCenturyWindow;
    int r = (b / 100) * 100 + year;
    if (r < b) r += 100;
    return r;
}

// Splits on DateSeparator into two or three numbers. Their order comes from the first d, m and y
// in ShortDateFormat, and day-month-year is the fallback. With two parts the year leaves the order
// and the current year is used, so "5/3" under dd/mm/yyyy is 5 March of this year.
bool TryStrToDate(const QString &text, TDateTime &out, const TFormatSettings &fs)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    QStringList parts = t.split(fs.DateSeparator);
    if (parts.size() < 2 || parts.size() > 3) return false;
    // Order of day, month and year from the short date format.
    QString order;
    for (QChar ch : fs.ShortDateFormat.toLower()) {
        if ((ch == u'd' || ch == u'm' || ch == u'y') && !order.contains(ch)) order += ch;
    }
    if (order.size() != 3) order = QStringLiteral("dmy");
    int cy, cm, cd;
    DecodeDate(Now(), cy, cm, cd);
    int y = cy, m = 0, d = 0, ydigits = 4;
    if (parts.size() == 2) order.remove(u'y');
    for (int i = 0; i < parts.size(); ++i) {
        int v;
        if (!parseUInt(parts[i].trimmed(), v)) return false;
        switch (order[i].unicode()) {
        case 'd': d = v; break;
        case 'm': m = v; break;
        // Year digits are counted as typed, so "0024" stays year 24 while "24" goes through
        // expandYear.
        default: y = v; ydigits = parts[i].trimmed().size(); break;
        }
    }
    if (parts.size() == 3) y = expandYear(y, ydigits, fs);
    return TryEncodeDate(y, m, d, out);
}

TDateTime StrToDate(const QString &text, const TFormatSettings &fs)
{
    TDateTime r;
    if (!TryStrToDate(text, r, fs)) throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(text));
    return r;
}

// Accepts h:n or h:n:s, with an optional fraction after the seconds and an optional am or pm
// suffix, which is removed before the split.
bool TryStrToTime(const QString &text, TDateTime &out, const TFormatSettings &fs)
{
    QString t = text.trimmed();
    if (t.isEmpty()) return false;
    int pmShift = -1;
    if (t.endsWith(QLatin1String("am"), Qt::CaseInsensitive)) { pmShift = 0; t.chop(2); }
    else if (t.endsWith(QLatin1String("pm"), Qt::CaseInsensitive)) { pmShift = 12; t.chop(2); }
    t = t.trimmed();
    QStringList parts = t.split(fs.TimeSeparator);
    if (parts.size() < 2 || parts.size() > 3) return false;
    int h, n, s = 0, z = 0;
    if (!parseUInt(parts[0], h) || !parseUInt(parts[1], n)) return false;
    if (parts.size() == 3) {
        QString sec = parts[2];
        int dot = sec.indexOf(fs.DecimalSeparator);
        if (dot < 0) dot = sec.indexOf(u'.');
        if (dot >= 0) {
            if (!parseUInt(sec.mid(dot + 1), z)) return false;
            sec = sec.left(dot);
        }
        if (!parseUInt(sec, s)) return false;
    }
    if (pmShift >= 0) {
        if (h < 1 || h > 12) return false;
        // With a suffix, 12am becomes 0, 12pm stays 12 and 1pm becomes 13; hours outside 1 to 12
        // fail.
        h = h % 12 + pmShift;
    }
    return TryEncodeTime(h, n, s, z, out);
}

TDateTime StrToTime(const QString &text, const TFormatSettings &fs)
{
    TDateTime r;
    if (!TryStrToTime(text, r, fs)) throw EConvertError(QStringLiteral("'%1' is not a valid time").arg(text));
    return r;
}

// Text without a space is tried as a date, then as a time. Otherwise the part before the first
// space must be a date and the rest a time, and the two values are added.
bool TryStrToDateTime(const QString &text, TDateTime &out, const TFormatSettings &fs)
{
    const QString t = text.trimmed();
    const int sp = t.indexOf(u' ');
    if (sp < 0) {
        if (TryStrToDate(t, out, fs)) return true;
        return TryStrToTime(t, out, fs);
    }
    TDateTime d, tm;
    if (!TryStrToDate(t.left(sp), d, fs) || !TryStrToTime(t.mid(sp + 1), tm, fs)) return false;
    out = d + tm;
    return true;
}

TDateTime StrToDateTime(const QString &text, const TFormatSettings &fs)
{
    TDateTime r;
    if (!TryStrToDateTime(text, r, fs)) throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(text));
    return r;
}
