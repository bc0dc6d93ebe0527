/*
 * Converts a TDataPacket to and from its XML form: a DATAPACKET root holding METADATA (FIELD
 * elements and a PARAMS element) and ROWDATA, where each ROW carries one attribute per non-null
 * field value. Writing builds the text by hand: attributeNames picks an XML-name attribute for
 * each field, fieldTypeAttributes and paramsElement describe the metadata, and valueText with
 * appendEscaped renders each value. Reading first turns the bytes into text with decodeText.
 * XmlPacketReader then walks the element tree, reading fields and params before any rows, keeping
 * a lowercase attribute-to-field map, and charging a SizeBudget as rows and values come in.
 * MergeRowVersions finally combines the row versions and CHANGE_LOG numbers into the packet's
 * records.
 */
#include "DataPacketXml.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <charconv>
#include <climits>
#include <optional>

using namespace DataPacket;

namespace {

// Julian day of 0001-01-01, day 1 of the packets' day numbers.
constexpr qint64 JulianDayOfDay1 = 1721426;

// ---- value texts --------------------------------------------------------------------

QString dateText(qint64 day)
{
    // Inverse of parseDateTime's date part: day 1 maps to Julian day JulianDayOfDay1, so day n
    // lies n - 1 days after it. The year is zero-padded to four digits, giving the fixed
    // eight-character YYYYMMDD form the reader requires.
    const QDate d = QDate::fromJulianDay(day - 1 + JulianDayOfDay1);
    return QString::asprintf("%04d%02d%02d", d.year(), d.month(), d.day());
}

QString timeText(qint64 ms)
{
    // Milliseconds since midnight as HH:MM:SS followed by three millisecond digits with no
    // separator. For 3723004: 1 hour, 3723004 / 60000 % 60 = 2 minutes, 3723 % 60 = 3 seconds and
    // 4 ms, so "01:02:03004".
    return QString::asprintf("%02d:%02d:%02d%03d", int(ms / 3600000), int(ms / 60000 % 60), int(ms / 1000 % 60),
                             int(ms % 1000));
}

// The shortest text that reads back to the same double, whatever the process locale:
// 859.57 stays 859.57 (sixteen digits would write 859.5700000000001).
QString floatText(double v)
{
    char buf[64];
    // Without a precision argument to_chars writes the shortest round-trip form, and r.ptr marks
    // where the written text ends.
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general);
    return QString::fromLatin1(buf, r.ptr - buf);
}

QString valueText(const TFieldDef &def, const QVariant &v)
{
    // Renders a non-null value in the text form parseValue reads back. Times are held as
    // milliseconds since midnight, dates as a day count times MSecsPerDay. Types without a case
    // here (strings and memos) use the variant's own string form.
    switch (def.DataType) {
    case ftSmallint:
    case ftInteger: return QString::number(v.toInt());
    case ftBoolean: return v.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case ftFloat: return floatText(v.toDouble());
    case ftDate: return dateText(v.toLongLong() / MSecsPerDay);
    case ftTime: return timeText(v.toLongLong());
    case ftDateTime: {
        // the time part is left out at exactly midnight
        const qint64 ts = v.toLongLong();
        QString s = dateText(ts / MSecsPerDay);
        // A timestamp that is an exact multiple of MSecsPerDay is written date-only; parseDateTime
        // then leaves ms at -1, and parseValue turns that back into midnight.
        if (ts % MSecsPerDay) s += u'T' + timeText(ts % MSecsPerDay);
        return s;
    }
    case ftBytes:
    case ftVarBytes:
    // Binary values travel as Base64, which the reader decodes after stripping blanks and line
    // breaks.
    case ftBlob: return QString::fromLatin1(v.toByteArray().toBase64());
    default: return v.toString();
    }
}

void appendEscaped(QString &out, const QString &text, const QString &fieldName)
{
    // Escapes every character that would end or alter an attribute value. Tab, newline and
    // carriage return go as character references because XML attribute-value normalization would
    // otherwise turn them into spaces on reading.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        switch (c) {
        case u'&': out += QLatin1String("&amp;"); continue;
        case u'<': out += QLatin1String("&lt;"); continue;
        case u'>': out += QLatin1String("&gt;"); continue;
        case u'"': out += QLatin1String("&quot;"); continue;
        case u'\'': out += QLatin1String("&apos;"); continue;
        case u'\t': out += QLatin1String("&#009;"); continue;
        case u'\n': out += QLatin1String("&#010;"); continue;
        case u'\r': out += QLatin1String("&#013;"); continue;
        default: break;
        }
        // A high surrogate counts as a pair only when a low surrogate follows; the pair is then
        // copied whole and the index skips its second half.
        const bool pair = QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        // XML 1.0 cannot carry the remaining control characters, U+FFFE, U+FFFF or an unpaired
        // surrogate, not even as references. The whole write therefore fails, naming the field,
        // instead of producing a packet that no XML parser accepts.
        if (c < 0x20 || c == 0xFFFE || c == 0xFFFF || (QChar::isSurrogate(c) && !pair))
            throw EDatabaseError(QStringLiteral("Field '%1' holds a character that an XML data packet cannot carry").arg(fieldName));
        out += QChar(c);
        if (pair) out += text.at(++i);
    }
}

QString fieldTypeAttributes(const TFieldDef &def)
{
    // Builds the fieldtype attribute, plus SUBTYPE and WIDTH where readField needs them to pick
    // the same TFieldType back; each case here has its mirror in readField.
    const auto width = [](int w) { return QStringLiteral(" WIDTH=\"%1\"").arg(w); };
    switch (def.DataType) {
    case ftString: return QLatin1String(" fieldtype=\"string\"") + width(def.Size);
    // A wide string's WIDTH is in bytes, two per character. readField halves it, rounding up, so
    // Size 4 writes 8 and reads back as 4, and an odd WIDTH of 7 also reads as 4.
    case ftWideString: return QLatin1String(" fieldtype=\"string.uni\"") + width(def.Size * 2);
    case ftSmallint: return QStringLiteral(" fieldtype=\"i2\"");
    case ftInteger: return QStringLiteral(" fieldtype=\"i4\"");
    case ftBoolean: return QStringLiteral(" fieldtype=\"boolean\"");
    case ftFloat: return QStringLiteral(" fieldtype=\"r8\"");
    case ftDate: return QStringLiteral(" fieldtype=\"date\"");
    case ftTime: return QStringLiteral(" fieldtype=\"time\"");
    case ftDateTime: return def.SqlTimeStamp ? QStringLiteral(" fieldtype=\"SQLdateTime\"") : QStringLiteral(" fieldtype=\"dateTime\"");
    case ftBytes: return QLatin1String(" fieldtype=\"bin.hex\"") + width(def.Size);
    case ftVarBytes: return QLatin1String(" fieldtype=\"bin.hex\" SUBTYPE=\"Binary\"") + width(def.Size);
    case ftMemo:
        // A memo without a positive size writes no WIDTH and reads back with Size 0, since
        // readField sends any bin.hex with a text subtype to ftMemo.
        return QLatin1String(" fieldtype=\"bin.hex\" SUBTYPE=\"Text\"") + (def.Size > 0 ? width(def.Size) : QString());
    // An ftBlob with an empty SubType writes SUBTYPE="Binary" with no WIDTH. readField finds no
    // positive width there and maps it back to ftBlob with Size 0.
    case ftBlob:
        // A declared size is kept on the subtypes that say "blob"; on "Binary" it would
        // read back as a variable-length field of that many bytes.
        return QLatin1String(" fieldtype=\"bin.hex\" SUBTYPE=\"Binary\"")
               + (def.Size > 0 && !def.SubType.isEmpty() ? width(def.Size) : QString());
    case ftUnknown: break;
    }
    // ftUnknown and any type value without a case end here, so no FIELD is written without a
    // fieldtype.
    throw EDatabaseError(QStringLiteral("Field '%1' is of an unknown type").arg(def.Name));
}

bool isXmlName(const QString &s)
{
    // Accepts a narrower set than XML names allow: a letter or underscore first, then letters,
    // digits, '_', '-' or '.'. Colons are excluded, and such a name can be written as an attribute
    // without escaping.
    if (s.isEmpty() || !(s.at(0).isLetter() || s.at(0) == u'_')) return false;
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.'; });
}

// Attribute names of the fields: the name itself when it is a valid XML name, else
// the name with '_' for every other character (the real name then goes in "fieldname").
QStringList attributeNames(const QList<TFieldDef> &fields)
{
    // Valid names are reserved in a first pass, lowercased, because the reader matches attributes
    // case-insensitively. Generated names must then avoid these names and each other.
    QStringList names;
    QSet<QString> taken;
    for (const TFieldDef &f : fields) {
        names.append(isXmlName(f.Name) ? f.Name : QString());
        if (!names.last().isEmpty()) taken.insert(f.Name.toLower());
    }
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (!names[i].isEmpty()) continue;
        // Example: take fields "Total Cost" and "Total_Cost". The second is valid and reserves
        // "total_cost", so the first, rewritten to "Total_Cost", collides and becomes
        // "Total_Cost_1". A name starting with a digit, such as "1st", gets a leading underscore:
        // "_1st".
        QString base = fields[i].Name;
        for (QChar &c : base)
            if (!(c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.')) c = u'_';
        if (!(base.at(0).isLetter() || base.at(0) == u'_')) base.prepend(u'_');
        QString candidate = base;
        // Suffixes _1, _2 and so on are tried until the lowercased candidate is free. The winner
        // is then reserved so that a later field cannot take it.
        for (int k = 1; taken.contains(candidate.toLower()); ++k) candidate = base + u'_' + QString::number(k);
        taken.insert(candidate.toLower());
        names[i] = candidate;
    }
    return names;
}

// Field numbers as one blank-separated list, so {1, 3} gives "1 3", the form numbers() splits when
// reading.
QString fieldNumbersText(const QList<int> &numbers)
{
    QStringList parts;
    for (int n : numbers) parts << QString::number(n);
    return parts.join(u' ');
}

// PARAMS with its attributes in the order the platform writes them.
QString paramsElement(const TPacketParams &params, qsizetype fieldCount)
{
    // The same CheckPacketParams call readMetadata makes runs before any text is produced. Empty
    // lists and unset optionals leave their attribute out, and readParams then leaves those params
    // at their defaults.
    CheckPacketParams(params, fieldCount);
    QString out = QStringLiteral("<PARAMS");
    if (!params.DefaultOrder.isEmpty()) out += QStringLiteral(" DEFAULT_ORDER=\"%1\"").arg(fieldNumbersText(params.DefaultOrder));
    if (!params.PrimaryKey.isEmpty()) out += QStringLiteral(" PRIMARY_KEY=\"%1\"").arg(fieldNumbersText(params.PrimaryKey));
    if (params.Lcid) out += QStringLiteral(" LCID=\"%1\"").arg(*params.Lcid);
    if (params.AutoIncValue) out += QStringLiteral(" AUTOINCVALUE=\"%1\"").arg(*params.AutoIncValue);
    return out + QLatin1String("/>");
}

// ---- reading --------------------------------------------------------------------------

bool same(QStringView a, const char *b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// Returns the first attribute whose qualified name matches case-insensitively. An absent attribute
// is nullopt, which callers keep apart from one that is present with an empty value.
std::optional<QString> attribute(const QXmlStreamAttributes &attrs, const char *name)
{
    for (const QXmlStreamAttribute &a : attrs)
        if (same(a.qualifiedName(), name)) return a.value().toString();
    return std::nullopt;
}

bool parseInt(QStringView text, qint64 &out)
{
    // Trims blanks and allows one leading '+', which from_chars does not accept. The whole text
    // must be consumed and non-empty: " 42 " gives 42, while "4x", "" and "+" fail, as does a
    // value outside qint64, reported as result_out_of_range. Characters outside Latin-1 become '?'
    // in toLatin1 and so fail too.
    const QByteArray a = text.trimmed().toLatin1();
    const char *b = a.constData(), *e = b + a.size();
    if (b != e && *b == '+') ++b;
    const auto r = std::from_chars(b, e, out);
    return b != e && r.ec == std::errc() && r.ptr == e;
}

bool parseFloat(QStringView text, double &out)
{
    // Same rules as parseInt for a double in fixed or scientific notation. from_chars ignores the
    // locale, so the decimal separator is always '.'.
    const QByteArray a = text.trimmed().toLatin1();
    const char *b = a.constData(), *e = b + a.size();
    if (b != e && *b == '+') ++b;
    const auto r = std::from_chars(b, e, out, std::chars_format::general);
    return b != e && r.ec == std::errc() && r.ptr == e;
}

bool digits(QStringView s, qsizetype from, qsizetype count, int &out)
{
    // Reads exactly count ASCII digits starting at from. QChar::isDigit also accepts other
    // scripts' digits, so the > '9' test keeps only 0-9.
    if (from + count > s.size()) return false;
    out = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        if (!s.at(i).isDigit() || s.at(i).unicode() > u'9') return false;
        out = out * 10 + (s.at(i).unicode() - u'0');
    }
    return true;
}

// "YYYYMMDD", "HH:MM:SSmmm" or "YYYYMMDDTHH:MM:SSmmm" into a day number and milliseconds.
bool parseDateTime(QStringView s, qint64 &day, qint64 &ms)
{
    // day and ms start at -1 so that callers can tell which part was present: a date-only text
    // leaves ms at -1, and a time-only text leaves day at -1.
    s = s.trimmed();
    day = -1;
    ms = -1;
    int y, mo, d, h, mi, se, z = 0;
    // Eight leading digits select the date form. The first digits call only tests for them; the
    // three calls after it split out year, month and day. QDate rejects impossible days, and years
    // below 1 are refused because day numbers start at day 1.
    if (s.size() >= 8 && digits(s, 0, 8, y)) {
        if (!digits(s, 0, 4, y) || !digits(s, 4, 2, mo) || !digits(s, 6, 2, d)) return false;
        const QDate date(y, mo, d);
        if (y < 1 || !date.isValid()) return false;
        day = date.toJulianDay() - JulianDayOfDay1 + 1;
        if (s.size() == 8) return true;
        if (s.at(8) != u'T') return false;
        s = s.mid(9);
    }
    if (!digits(s, 0, 2, h) || s.size() < 8 || s.at(2) != u':' || !digits(s, 3, 2, mi) || s.at(5) != u':'
        || !digits(s, 6, 2, se))
        return false;
    // After HH:MM:SS comes either nothing or exactly three millisecond digits, optionally after a
    // '.'. So "01:02:03004" and "01:02:03.004" both give 3723004 ms, while "01:02:03.5" fails.
    qsizetype rest = 8;
    if (rest < s.size() && s.at(rest) == u'.') ++rest;
    if (rest < s.size() && !(s.size() - rest == 3 && digits(s, rest, 3, z))) return false;
    // Ranges are checked only after parsing, so hour 24 and second 60 are refused.
    if (h > 23 || mi > 59 || se > 59) return false;
    ms = ((h * 60LL + mi) * 60 + se) * 1000 + z;
    return true;
}

// The text of a file: UTF-8 as declared, or Windows-1252 from older writers.
QString decodeText(const QByteArray &data)
{
    // A UTF-8 byte order mark is dropped, and the rest is decoded as if it had none, XML
    // declaration included.
    if (data.startsWith("\xEF\xBB\xBF")) return decodeText(data.mid(3));
    // A UTF-16 byte order mark fixes the encoding outright, and any declared encoding is not
    // consulted. Malformed UTF-16 is refused rather than replaced.
    if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF")) {
        QStringDecoder dec(data.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                           QStringDecoder::Flag::Stateless);
        QString text = dec(data.mid(2));
        if (dec.hasError()) Invalid(QStringLiteral("text not in UTF-16"));
        return text;
    }
    QString encoding;
    // Only bytes starting exactly with "<?xml" have their declaration read. The declaration is
    // lowercased so that encoding names compare case-insensitively. The value must be quoted after
    // '=', with optional blanks around the '=', or the declaration is refused.
    if (data.startsWith("<?xml")) {
        const QByteArray decl = data.left(data.indexOf("?>")).toLower();
        qsizetype at = decl.indexOf("encoding");
        if (at >= 0) {
            const auto skipBlanks = [&] { while (at < decl.size() && QChar::isSpace(uchar(decl.at(at)))) ++at; };
            at += 8;
            skipBlanks();
            const bool equals = at < decl.size() && decl.at(at) == '=';
            ++at;
            skipBlanks();
            const qsizetype close = equals && at < decl.size() && (decl.at(at) == '"' || decl.at(at) == '\'')
                                        ? decl.indexOf(decl.at(at), at + 1) : -1;
            if (close < 0) Invalid(QStringLiteral("malformed XML declaration"));
            encoding = QString::fromLatin1(decl.mid(at + 1, close - at - 1)).trimmed();
        }
    }
    // With no declared encoding, UTF-8 is tried first, and bytes that are not valid UTF-8 go to
    // FromAnsi instead. A declared UTF-8 that fails to decode is refused rather than guessed.
    if (encoding.isEmpty() || encoding == u"utf-8" || encoding == u"utf8") {
        QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = dec(data);
        if (!dec.hasError()) return text;
        if (!encoding.isEmpty()) Invalid(QStringLiteral("text not in UTF-8"));
        return FromAnsi(data);
    }
    // These Latin-family names are all read through FromAnsi; any other declared encoding is
    // refused.
    if (encoding == u"windows-1252" || encoding == u"cp1252" || encoding == u"iso-8859-1" || encoding == u"latin1"
        || encoding == u"us-ascii")
        return FromAnsi(data);
    Invalid(QStringLiteral("unsupported encoding \"%1\"").arg(encoding));
}

// Reads one packet from a QXmlStreamReader positioned on the DATAPACKET start element. read()
// consumes that element's children and returns the packet, and failOnError reports a stream error
// through Invalid with its line and column.
class XmlPacketReader {
public:
    explicit XmlPacketReader(QXmlStreamReader &xml) : m_xml(xml) {}

    TDataPacket read()
    {
        // Walks DATAPACKET's children. METADATA must come once and before any ROWDATA, because
        // readRows resolves attributes through the map readMetadata builds. Several ROWDATA
        // elements add to the same row list, and unknown elements are skipped.
        while (m_xml.readNextStartElement()) {
            if (same(m_xml.name(), "METADATA")) {
                if (m_haveMeta) Invalid(QStringLiteral("two METADATA elements"));
                readMetadata();
                m_haveMeta = true;
            } else if (same(m_xml.name(), "ROWDATA")) {
                if (!m_haveMeta) Invalid(QStringLiteral("ROWDATA before METADATA"));
                readRows();
            } else {
                m_xml.skipCurrentElement();
            }
        }
        // readNextStartElement also stops on a parse error, so the stream's error state is checked
        // before the missing-METADATA test and the merge.
        failOnError();
        if (!m_haveMeta) Invalid(QStringLiteral("no METADATA element"));
        // Rows are kept as read, with their RowState and per-field flags. They are combined with
        // the CHANGE_LOG numbers only here, once all ROWDATA is in.
        m_packet.Records = MergeRowVersions(m_rows, m_changeLog);
        return m_packet;
    }

    void failOnError()
    {
        if (m_xml.hasError())
            Invalid(QStringLiteral("%1 (line %2, column %3)").arg(m_xml.errorString()).arg(m_xml.lineNumber()).arg(m_xml.columnNumber()));
    }

private:
    void readMetadata()
    {
        // FIELDS and PARAMS may come in either order, so fields and params are validated only
        // after the whole METADATA element has been read.
        while (m_xml.readNextStartElement()) {
            if (same(m_xml.name(), "FIELDS")) {
                while (m_xml.readNextStartElement()) {
                    if (same(m_xml.name(), "FIELD")) readField();
                    else m_xml.skipCurrentElement();
                }
            } else if (same(m_xml.name(), "PARAMS")) {
                readParams(m_xml.attributes());
                m_xml.skipCurrentElement();
            } else {
                m_xml.skipCurrentElement();
            }
        }
        failOnError();
        CheckFieldDefs(m_packet.Fields);
        CheckPacketParams(m_packet.Params, m_packet.Fields.size());
        // The map is keyed by the lowercased attrname, as readRows looks it up, so two FIELDs
        // whose attrnames differ only in case are refused as duplicates. Index i is the field's
        // position in m_packet.Fields.
        for (qsizetype i = 0; i < m_attrNames.size(); ++i) {
            if (m_byAttr.contains(m_attrNames[i])) Invalid(QStringLiteral("two fields named \"%1\"").arg(m_attrNames[i]));
            m_byAttr.insert(m_attrNames[i], int(i));
        }
    }

    // Whole numbers separated by blanks, each within [min, max].
    static QList<qint64> numbers(const char *param, const QString &text, qint64 min, qint64 max)
    {
        QList<qint64> out;
        // simplified() folds any run of blanks, tabs or line breaks into one space, so an empty or
        // blank text yields an empty list. An offending item is quoted cut to 40 characters.
        for (const QString &item : text.simplified().split(u' ', Qt::SkipEmptyParts)) {
            qint64 v = 0;
            if (!parseInt(item, v) || v < min || v > max) Invalid(QStringLiteral("%1 holds \"%2\"").arg(QLatin1String(param), item.left(40)));
            out.append(v);
        }
        return out;
    }

    void readParams(const QXmlStreamAttributes &attrs)
    {
        TPacketParams &params = m_packet.Params;
        // CHANGE_LOG entries are only required to be whole numbers here; their meaning is left to
        // MergeRowVersions.
        if (const auto log = attribute(attrs, "CHANGE_LOG")) m_changeLog = numbers("CHANGE_LOG", *log, LLONG_MIN, LLONG_MAX);
        for (const char *name : {"DEFAULT_ORDER", "PRIMARY_KEY"}) {
            const auto text = attribute(attrs, name);
            if (!text) continue;
            // The first character of the name picks the DEFAULT_ORDER or PRIMARY_KEY list; each
            // field number must lie in 1..0xFFFF.
            QList<int> &list = name[0] == 'D' ? params.DefaultOrder : params.PrimaryKey;
            for (qint64 v : numbers(name, *text, 1, 0xFFFF)) list.append(int(v));
        }
        if (const auto lcid = attribute(attrs, "LCID")) {
            const QList<qint64> v = numbers("LCID", *lcid, INT_MIN, INT_MAX);
            // numbers() accepts any count, so an empty or multi-valued LCID is refused here;
            // exactly one value is required.
            if (v.size() != 1) Invalid(QStringLiteral("LCID \"%1\"").arg(lcid->left(40)));
            params.Lcid = int(v[0]);
        }
        if (const auto inc = attribute(attrs, "AUTOINCVALUE")) {
            const QList<qint64> v = numbers("AUTOINCVALUE", *inc, INT_MIN, INT_MAX);
            if (v.size() != 1) Invalid(QStringLiteral("AUTOINCVALUE \"%1\"").arg(inc->left(40)));
            params.AutoIncValue = qint32(v[0]);
        }
    }

    void readField()
    {
        const QXmlStreamAttributes attrs = m_xml.attributes();
        // Attribute names are matched case-insensitively, and the type and subtype are lowercased,
        // so a fieldtype of I4 reads as i4.
        const QString attrName = attribute(attrs, "attrname").value_or(QString());
        const QString type = attribute(attrs, "fieldtype").value_or(QString()).toLower();
        const QString subtype = attribute(attrs, "SUBTYPE").value_or(QString()).toLower();
        if (attrName.isEmpty()) Invalid(QStringLiteral("FIELD without attrname"));
        TFieldDef def;
        // fieldname supplies the real name when the writer had to rewrite the attrname; otherwise
        // the attrname is the name.
        def.Name = attribute(attrs, "fieldname").value_or(attrName);
        def.ReadOnly = same(attribute(attrs, "readonly").value_or(QString()), "true");
        def.Required = same(attribute(attrs, "required").value_or(QString()), "true");
        // -1 marks a missing WIDTH; a WIDTH that is present must be a whole number from 0 to
        // INT_MAX.
        qint64 width = -1;
        if (const auto w = attribute(attrs, "WIDTH"))
            if (!parseInt(*w, width) || width < 0 || width > INT_MAX) Invalid(QStringLiteral("field \"%1\" has WIDTH \"%2\"").arg(def.Name, *w));
        const auto needWidth = [&] {
            if (width < 0) Invalid(QStringLiteral("field \"%1\" without WIDTH").arg(def.Name));
            return int(width);
        };
        const auto tipo = [&](TFieldType t, int size) {
            def.DataType = t;
            def.Size = size;
        };

        // Several wire types fold into one TFieldType: i1, ui1 and i2 become ftSmallint; ui2 and
        // i4 become ftInteger; r4, fixed and fixedfmt become ftFloat like r8. Such a packet
        // written back therefore uses i2, i4 and r8.
        if (type == u"string") tipo(ftString, needWidth());
        else if (type == u"string.uni") tipo(ftWideString, int((needWidth() + 1LL) / 2));
        else if (type == u"i1" || type == u"ui1" || type == u"i2") def.DataType = ftSmallint;
        else if (type == u"ui2" || type == u"i4") def.DataType = ftInteger;
        else if (type == u"boolean") def.DataType = ftBoolean;
        else if (type == u"r8" || type == u"r4" || type == u"fixed" || type == u"fixedfmt") def.DataType = ftFloat;
        else if (type == u"date") def.DataType = ftDate;
        else if (type == u"time") def.DataType = ftTime;
        else if (type == u"datetime") def.DataType = ftDateTime;
        else if (type == u"sqldatetime") {
            def.DataType = ftDateTime;
            def.SqlTimeStamp = true;
        }
        else if (type == u"bin.hex") {
            // bin.hex splits on SUBTYPE and WIDTH: text or widetext gives ftMemo, no subtype with
            // a positive WIDTH gives ftBytes, and Binary with a positive WIDTH gives ftVarBytes.
            // Every other case gives ftBlob, including Binary without WIDTH as written for a plain
            // blob.
            if (subtype == u"text" || subtype == u"widetext") tipo(ftMemo, int(std::max<qint64>(width, 0)));
            else if (width > 0 && subtype.isEmpty()) tipo(ftBytes, int(width));
            else if (width > 0 && subtype == u"binary") tipo(ftVarBytes, int(width));
            // A blob's WIDTH is written again only beside a subtype the field keeps: any
            // other would not come back on a re-save.
            else tipo(ftBlob, width > 0 && width <= MaxBytesSize && !KeptSubType(ftBlob, subtype).isEmpty() ? int(width) : 0);
        } else {
            Invalid(QStringLiteral("field \"%1\" has the unsupported type \"%2\"").arg(def.Name, type));
        }
        // SubType is whatever KeptSubType retains for the chosen type; WriteXmlDataPacket writes
        // it back in place of the implied subtype.
        def.SubType = KeptSubType(def.DataType, subtype);
        m_packet.Fields.append(def);
        // Lowercased attrnames are appended in step with Fields so that readMetadata can index
        // both by the same position.
        m_attrNames.append(attrName.toLower());
        m_xml.skipCurrentElement();
    }

    void readRows()
    {
        const qsizetype n = m_packet.Fields.size();
        while (m_xml.readNextStartElement()) {
            if (!same(m_xml.name(), "ROW")) {
                m_xml.skipCurrentElement();
                continue;
            }
            // Each ROW is charged a per-field estimate against m_budget before its values are
            // built, so rows with no attributes still count against the budget.
            m_budget.Spend(16 * (n + 1));
            RowVersion row;
            row.Values.resize(n);
            row.Flags.assign(size_t(n), ValueUnchanged); // absent: NULL, or unchanged in a later version
            for (const QXmlStreamAttribute &a : m_xml.attributes()) {
                const QString key = a.qualifiedName().toString().toLower();
                // Unknown lowercased keys give -1. The only non-field attribute allowed is
                // RowState, matched case-insensitively, and it must be a whole number from 0 to
                // 255.
                const int f = m_byAttr.value(key, -1);
                if (f < 0) {
                    qint64 state = 0;
                    if (key != u"rowstate") Invalid(QStringLiteral("ROW holds \"%1\", which is no field").arg(a.qualifiedName()));
                    if (!parseInt(a.value(), state) || state < 0 || state > 255) Invalid(QStringLiteral("RowState \"%1\"").arg(a.value()));
                    row.State = int(state);
                    continue;
                }
                // The XML parser already refuses an attribute written twice, but "Name" and "NAME"
                // are distinct XML attributes that map to one field, and this check catches that.
                if (row.Flags[size_t(f)] == ValuePresent) Invalid(QStringLiteral("ROW holds field \"%1\" twice").arg(key));
                // Each value is parsed by its field's type and passed through CheckPacketValue
                // before it is stored.
                row.Values[f] = CheckPacketValue(m_packet.Fields[f], parseValue(m_packet.Fields[f], a.value()));
                row.Flags[size_t(f)] = ValuePresent;
            }
            m_rows.append(row);
            m_xml.skipCurrentElement();
        }
    }

    QVariant parseValue(const TFieldDef &def, QStringView text)
    {
        // refuse quotes at most 40 characters of the offending text together with the field's
        // name.
        const auto refuse = [&]() { Invalid(QStringLiteral("field \"%1\" holds \"%2\"").arg(def.Name, text.left(40))); };
        switch (def.DataType) {
        case ftSmallint:
        case ftInteger: {
            qint64 v = 0;
            // Both integer types accept the full 32-bit range here. The text is parsed as qint64
            // first, so an out-of-range number is caught rather than wrapped.
            if (!parseInt(text, v) || v < INT_MIN || v > INT_MAX) refuse();
            return int(v);
        }
        case ftBoolean:
            // TRUE and FALSE are accepted in any case, with surrounding blanks ignored; anything
            // else, 1 and 0 included, is refused.
            if (same(text.trimmed(), "TRUE")) return true;
            if (same(text.trimmed(), "FALSE")) return false;
            refuse();
            break;
        case ftFloat: {
            double v = 0;
            if (!parseFloat(text, v)) refuse();
            return v;
        }
        case ftDate:
        case ftTime:
        case ftDateTime: {
            qint64 day = 0, ms = 0;
            // ftTime needs a time part, while ftDate and ftDateTime need a date part. ftDate drops
            // any time part given, and ftDateTime treats a missing one as midnight. So
            // "01:02:03004" is refused for a date field but gives 3723004 for a time field.
            if (!parseDateTime(text, day, ms) || (def.DataType == ftTime ? ms < 0 : day < 0)) refuse();
            if (def.DataType == ftTime) return ms;
            return day * MSecsPerDay + (def.DataType == ftDateTime ? std::max<qint64>(ms, 0) : 0);
        }
        case ftBytes:
        case ftVarBytes:
        case ftBlob: {
            QByteArray b64 = text.toLatin1();
            // Blanks and line breaks are stripped, then any other Base64 error refuses the value.
            // The budget is charged the larger of the decoded length and the field's declared
            // Size.
            b64.removeIf([](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
            auto decoded = QByteArray::fromBase64Encoding(b64, QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded) refuse();
            m_budget.Spend(std::max<qint64>((*decoded).size(), def.Size));
            return *decoded;
        }
        default:
            // Strings and memos are charged two bytes per UTF-16 unit.
            m_budget.Spend(2 * text.size());
            return text.toString();
        }
        return {};
    }

    QXmlStreamReader &m_xml;
    // The packet being built; Records is filled only at the end of read().
    TDataPacket m_packet;
    // Lowercased attrnames, parallel to m_packet.Fields.
    QStringList m_attrNames;
    // Maps a lowercased attrname to its field index; built once METADATA is complete.
    QHash<QString, int> m_byAttr;
    // Rows as read, before MergeRowVersions.
    QList<RowVersion> m_rows;
    QList<qint64> m_changeLog;
    // Running size estimate shared by readRows and parseValue across every row.
    SizeBudget m_budget;
    // Set after the first METADATA so that a second METADATA, or any ROWDATA before it, is
    // refused.
    bool m_haveMeta = false;
};

} // namespace

QByteArray WriteXmlDataPacket(const TDataPacket &packet)
{
    // Field definitions are checked before any text is built. Then one attribute name is chosen
    // per field and used both for the FIELD attrname and in every ROW.
    CheckFieldDefs(packet.Fields);
    const QStringList attrs = attributeNames(packet.Fields);
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>  "
                                 "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>");
    for (qsizetype i = 0; i < packet.Fields.size(); ++i) {
        const TFieldDef &f = packet.Fields[i];
        out += QLatin1String("<FIELD");
        // fieldname is written only when the attribute name had to be rewritten, and it is escaped
        // because it may hold any character. The attrname holds only XML name characters and is
        // written as is.
        if (attrs[i] != f.Name) {
            out += QLatin1String(" fieldname=\"");
            appendEscaped(out, f.Name, f.Name);
            out += u'"';
        }
        out += QLatin1String(" attrname=\"") + attrs[i] + u'"';
        QString type = fieldTypeAttributes(f);
        // Example: an ftBlob with kept subtype X and Size 100 starts as fieldtype="bin.hex"
        // SUBTYPE="Binary" WIDTH="100". The Binary subtype is cut out, and SUBTYPE="X" is inserted
        // before WIDTH.
        if (!f.SubType.isEmpty()) {
            // a kept subtype takes the place of the one the type implies, before WIDTH
            const qsizetype at = type.indexOf(QLatin1String(" SUBTYPE=\""));
            if (at >= 0) type.remove(at, type.indexOf(u'"', at + 10) + 1 - at);
            const qsizetype width = type.indexOf(QLatin1String(" WIDTH="));
            type.insert(width >= 0 ? width : type.size(), QLatin1String(" SUBTYPE=\"") + f.SubType + u'"');
        }
        if (f.ReadOnly || f.Required) {
            // readonly and required come between fieldtype and SUBTYPE/WIDTH
            const qsizetype cut = type.indexOf(u'"', type.indexOf(u'"') + 1) + 1;
            type.insert(cut, QLatin1String(f.ReadOnly ? " readonly=\"true\"" : "")
                                 + QLatin1String(f.Required ? " required=\"true\"" : ""));
        }
        out += type + QLatin1String("/>");
    }
    out += QLatin1String("</FIELDS>") + paramsElement(packet.Params, packet.Fields.size()) +
           QLatin1String("</METADATA><ROWDATA>");
    for (const TRecordValues &record : packet.Records) {
        // Each record must hold one value per field. An invalid QVariant is a NULL and writes no
        // attribute, and the reader treats an absent attribute as NULL.
        if (record.size() != packet.Fields.size()) throw EDatabaseError(QStringLiteral("Record does not match the fields"));
        out += QLatin1String("<ROW");
        for (qsizetype i = 0; i < record.size(); ++i) {
            if (!record[i].isValid()) continue;
            out += u' ' + attrs[i] + QLatin1String("=\"");
            appendEscaped(out, valueText(packet.Fields[i], record[i]), packet.Fields[i].Name);
            out += u'"';
        }
        out += QLatin1String("/>");
    }
    out += QLatin1String("</ROWDATA></DATAPACKET>");
    // Encoded as UTF-8 to match the declaration written at the start.
    return out.toUtf8();
}

TDataPacket ReadXmlDataPacket(const QByteArray &data)
{
    // The size cap applies to the raw bytes before any decoding or parsing.
    if (data.size() > MaxPacketBytes) Invalid(QStringLiteral("larger than %1 bytes").arg(MaxPacketBytes));
    QXmlStreamReader xml(decodeText(data));
    XmlPacketReader reader(xml);
    // the prolog may hold comments and processing instructions, never a DTD
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement)
        if (xml.tokenType() == QXmlStreamReader::DTD) Invalid(QStringLiteral("a DTD is not accepted"));
    // The prolog loop stops at the first start element, at the end of input or on an error. A
    // parse error in the prolog is reported here, before the root's name is checked.
    reader.failOnError();
    if (!xml.isStartElement() || !same(xml.name(), "DATAPACKET")) Invalid(QStringLiteral("no DATAPACKET element"));
    TDataPacket packet = reader.read();
    while (!xml.atEnd()) xml.readNext();
    // After DATAPACKET closes, the rest of the input is read to its end, so anything malformed
    // after the root element is also refused.
    reader.failOnError();
    return packet;
}
