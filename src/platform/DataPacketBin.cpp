/*
 * Reads and writes the binary form of a data packet: a 24-byte header, one descriptor per field,
 * packet properties, then the records. Writer appends little-endian numbers to a growing byte
 * array. WriteBinaryDataPacket derives each field's Layout (descriptor size, type word, WIDTH and
 * SUBTYPE) and writes values with writeValue, patching the first-record offset once the
 * descriptors are done. On reading, Reader takes bytes only within what remains, and readField
 * maps each descriptor back to a field definition. readValue decodes one value while charging a
 * SizeBudget, and ReadBinaryDataPacket checks the header, the offset and any leftover bytes before
 * merging row versions with the change log.
 */
#include "DataPacketBin.h"

#include <QtEndian>
#include <bit>
#include <cmath>

using namespace DataPacket;

namespace {

constexpr char Magic[] = "\x96\x19\xE0\xBD";
// 4 signature bytes, version 4, header length 4, field count 2, record count 4, flags 4 and
// first-record offset 2 make 24.
constexpr quint32 HeaderSize = 24;

// Base types of the type word; 0x40 marks a variable-length value.
enum : quint16 {
    btInt = 1, btUInt = 2, btBool = 3, btFloat = 4, btDate = 6, btTime = 7, btTimeStamp = 8,
    btString = 9, btUnicode = 10, btBytes = 11,
    tfVarying = 0x40, tfArray = 0x80
};
enum : quint16 { faHidden = 0x01, faReadOnly = 0x02, faRequired = 0x04 };

// Every multibyte number goes through qToLittleEndian, so the output is the same on any host.
class Writer {
public:
    QByteArray data;
    void u8(quint8 v) { data.append(char(v)); }
    void u16(quint16 v) { put(v); }
    void u32(quint32 v) { put(v); }
    void i16(qint16 v) { put(v); }
    void i32(qint32 v) { put(v); }
    void f64(double v) { put(std::bit_cast<quint64>(v)); }
    // Any size other than 1 or 2 is written as four bytes.
    void number(quint32 v, int size) { size == 1 ? u8(quint8(v)) : size == 2 ? u16(quint16(v)) : u32(v); }
    // The length is a single byte, so a name of more than 255 ANSI bytes is refused.
    void name(const QString &name)
    {
        const QByteArray b = ToAnsi(name);
        if (b.size() > 255) throw EDatabaseError(QStringLiteral("Name '%1' too long for a binary data packet").arg(name));
        u8(quint8(b.size()));
        data.append(b);
    }
    // The value is two bytes unless it exceeds 0xFFFF: WIDTH 300 takes two, 70000 takes four.
    void property(const char *name, quint32 value) // unsigned integer of 2 or 4 bytes
    {
        this->name(QLatin1String(name));
        const int size = value > 0xFFFF ? 4 : 2;
        u16(quint16(size));
        u16(btUInt);
        number(value, size);
    }
    // The descriptor size 2 is the width of the length prefix, and the length counts the NUL that
    // is appended.
    void property(const char *name, const QByteArray &text) // string with its NUL, two-byte length
    {
        this->name(QLatin1String(name));
        u16(2);
        u16(btString | tfVarying);
        u16(quint16(text.size() + 1));
        data.append(text).append('\0');
    }
    void propertyInt32(const char *name, qint32 value)
    {
        this->name(QLatin1String(name));
        u16(4);
        u16(btInt);
        i32(value);
    }
    // Each element is two bytes, after a four-byte element count; numbers are cut to 16 bits.
    void propertyFieldNumbers(const char *name, const QList<int> &numbers) // array of uint16
    {
        this->name(QLatin1String(name));
        u16(2);
        u16(btUInt | tfArray);
        u32(quint32(numbers.size()));
        for (int n : numbers) u16(quint16(n));
    }

private:
    template <typename T> void put(T v)
    {
        const T le = qToLittleEndian(v);
        data.append(reinterpret_cast<const char *>(&le), sizeof le);
    }
};

// How a field is laid out: descriptor size and type word, and its properties.
struct Layout {
    quint16 size = 0;
    quint16 type = 0;
    int width = -1;
    QByteArray subtype;
};

// Example: 255 needs a 1-byte prefix, 256 needs 2, and 65536 needs 4.
int prefixFor(qint64 maxLength) { return maxLength < 256 ? 1 : maxLength < 65536 ? 2 : 4; }

Layout baseLayoutOf(const TFieldDef &def)
{
    switch (def.DataType) {
    case ftString: return {quint16(prefixFor(def.Size)), btString | tfVarying, def.Size, {}};
    // WIDTH is in bytes, two per character, so a 200-character field declares 400 and gets a
    // two-byte prefix.
    case ftWideString: return {quint16(prefixFor(2LL * def.Size)), btUnicode | tfVarying, def.Size * 2, {}};
    case ftSmallint: return {2, btInt, -1, {}};
    case ftInteger: return {4, btInt, -1, {}};
    case ftBoolean: return {2, btBool, -1, {}};
    case ftFloat: return {8, btFloat, -1, {}};
    case ftDate: return {4, btDate, -1, {}};
    case ftTime: return {4, btTime, -1, {}};
    case ftDateTime: return {8, btTimeStamp, -1, {}};
    case ftBytes:
        // For fixed bytes the descriptor size is the byte count itself, so it must fit 16 bits.
        if (def.Size > 0xFFFF)
            throw EDatabaseError(QStringLiteral("Field '%1' of %2 bytes cannot be kept in a binary data packet").arg(def.Name).arg(def.Size));
        return {quint16(def.Size), btBytes, -1, {}};
    case ftVarBytes: return {quint16(prefixFor(def.Size)), btBytes | tfVarying, def.Size, {}};
    // Memos and blobs always get a four-byte length prefix; WIDTH is written only when Size is
    // positive.
    case ftMemo: return {4, btBytes | tfVarying, def.Size > 0 ? def.Size : -1, "Text"};
    case ftBlob: return {4, btBytes | tfVarying, def.Size > 0 ? def.Size : -1, "Binary"};
    case ftUnknown: break;
    }
    throw EDatabaseError(QStringLiteral("Field '%1' is of an unknown type").arg(def.Name));
}

Layout layoutOf(const TFieldDef &def)
{
    Layout l = baseLayoutOf(def);
    // An explicit SubType replaces the "Text" or "Binary" that baseLayoutOf chose.
    if (!def.SubType.isEmpty()) l.subtype = ToAnsi(def.SubType);
    return l;
}

// Fixed-width types return right after writing their bytes; varying types fall through to a length
// prefix of layout.size bytes.
void writeValue(Writer &w, const TFieldDef &def, const Layout &layout, const QVariant &v)
{
    QByteArray bytes;
    switch (def.DataType) {
    case ftSmallint: return w.i16(qint16(v.toInt()));
    case ftInteger: return w.i32(v.toInt());
    case ftBoolean: return w.u16(v.toBool() ? 1 : 0);
    case ftFloat: return w.f64(v.toDouble());
    // A date is stored as a day number (milliseconds / MSecsPerDay), a time as milliseconds, and a
    // timestamp as milliseconds in a double.
    case ftDate: return w.i32(qint32(v.toLongLong() / MSecsPerDay));
    case ftTime: return w.i32(qint32(v.toLongLong()));
    case ftDateTime: return w.f64(double(v.toLongLong()));
    case ftBytes: {
        const QByteArray b = v.toByteArray();
        // Cutting or zero-padding to def.Size keeps every record's value exactly as wide as the
        // descriptor says.
        w.data.append(b.left(def.Size));
        w.data.append(def.Size - std::min<qsizetype>(b.size(), def.Size), '\0');
        return;
    }
    // an empty string is kept as one NUL, so it stays apart from NULL
    case ftString: bytes = ToAnsi(v.toString()); if (bytes.isEmpty()) bytes = QByteArray(1, '\0'); break;
    case ftWideString: {
        const QString s = v.toString();
        // Text goes out as little-endian UTF-16, with bytes swapped on big-endian hosts. An empty
        // string becomes one zero code unit, so it stays apart from NULL.
        bytes = s.isEmpty() ? QByteArray(2, '\0') : QByteArray(reinterpret_cast<const char *>(s.utf16()), s.size() * 2);
        if (QSysInfo::ByteOrder == QSysInfo::BigEndian)
            for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
        break;
    }
    case ftMemo: bytes = ToAnsi(v.toString()); break;
    default: bytes = v.toByteArray(); break;
    }
    w.number(quint32(bytes.size()), layout.size);
    w.data.append(bytes);
}

// ---- reading --------------------------------------------------------------------------

class Reader {
public:
    // Only a reference to the bytes is kept, so the array must outlive the Reader.
    explicit Reader(const QByteArray &data) : m_data(data) {}
    qsizetype pos() const { return m_pos; }
    qsizetype remaining() const { return m_data.size() - m_pos; }
    QByteArray take(qint64 n, const char *what)
    {
        // Each read is checked against the bytes left, so a negative or oversized count never
        // reaches mid.
        if (n < 0 || n > remaining()) Invalid(QStringLiteral("truncated %1").arg(QLatin1String(what)));
        const QByteArray b = m_data.mid(m_pos, n);
        m_pos += n;
        return b;
    }
    quint64 number(int size, const char *what)
    {
        const QByteArray b = take(size, what);
        quint64 v = 0;
        // Bytes are assembled from the last one down, which reads them as little-endian.
        for (int i = size - 1; i >= 0; --i) v = v << 8 | uchar(b.at(i));
        return v;
    }
    quint8 u8(const char *what) { return quint8(number(1, what)); }
    quint16 u16(const char *what) { return quint16(number(2, what)); }
    quint32 u32(const char *what) { return quint32(number(4, what)); }
    QString name(const char *what)
    {
        const int n = u8(what);
        // A zero-length name is refused.
        if (n == 0) Invalid(QStringLiteral("empty %1").arg(QLatin1String(what)));
        return FromAnsi(take(n, what));
    }

private:
    const QByteArray &m_data;
    qsizetype m_pos = 0;
};

QByteArray untilNul(const QByteArray &b)
{
    const qsizetype nul = b.indexOf('\0');
    return nul < 0 ? b : b.left(nul);
}

struct Property {
    QString name;
    quint16 size = 0;
    quint16 type = 0;
    QByteArray value;
    quint32 count = 1; // elements of an array
};

// A property comes in one of three shapes: an array of count × size bytes, a varying value whose
// size is its prefix width (1, 2 or 4), or a fixed value of size bytes.
Property readProperty(Reader &r)
{
    Property p;
    p.name = r.name("property name");
    p.size = r.u16("property");
    p.type = r.u16("property");
    if (p.type & tfArray) {
        p.count = r.u32("property");
        // The product is taken in 64 bits so a huge count cannot wrap; take then refuses whatever
        // the data cannot hold.
        p.value = r.take(qint64(p.count) * p.size, "property value");
    } else if (p.type & tfVarying) {
        if (p.size != 1 && p.size != 2 && p.size != 4) Invalid(QStringLiteral("property %1 with a length of %2 bytes").arg(p.name).arg(p.size));
        p.value = r.take(qint64(r.number(p.size, "property")), "property value");
    } else {
        p.value = r.take(p.size, "property value");
    }
    return p;
}

// An unsigned number of 1, 2 or 4 bytes; -1 for anything else.
qint64 propertyNumber(const Property &p)
{
    // Arrays, varying values and odd sizes give -1, which callers treat as absent or invalid.
    if ((p.type & (tfArray | tfVarying)) || (p.size != 1 && p.size != 2 && p.size != 4)) return -1;
    quint64 v = 0;
    for (int i = p.size - 1; i >= 0; --i) v = v << 8 | uchar(p.value.at(i));
    return qint64(v);
}

struct BinField {
    TFieldDef def;
    quint16 size = 0;
    quint16 base = 0;
    bool varying = false;
    bool wideText = false; // a memo kept as UTF-16
};

// The descriptor is read in writing order: name, size, type, attributes, property count, then the
// properties. Only WIDTH and SUBTYPE are kept, matched without regard to case.
BinField readField(Reader &r)
{
    BinField f;
    f.def.Name = r.name("field name");
    f.size = r.u16("field descriptor");
    const quint16 type = r.u16("field descriptor");
    const quint16 attrs = r.u16("field descriptor");
    const int props = r.u16("field descriptor");
    qint64 width = -1;
    QString subtype;
    for (int i = 0; i < props; ++i) {
        const Property p = readProperty(r);
        if (p.name.compare(QLatin1String("WIDTH"), Qt::CaseInsensitive) == 0) width = propertyNumber(p);
        else if (p.name.compare(QLatin1String("SUBTYPE"), Qt::CaseInsensitive) == 0) subtype = FromAnsi(untilNul(p.value)).toLower();
    }
    f.def.ReadOnly = attrs & faReadOnly;
    f.def.Required = attrs & faRequired;
    f.base = type & 0x3F;
    f.varying = type & tfVarying;
    const bool prefixOk = f.size == 1 || f.size == 2 || f.size == 4;
    const auto unsupported = [&] {
        Invalid(QStringLiteral("field \"%1\" has the unsupported type 0x%2 of %3 bytes").arg(f.def.Name).arg(type, 0, 16).arg(f.size));
    };
    // Any bit outside the base type and tfVarying, such as tfArray, is refused.
    if (type & ~quint16(0x3F | tfVarying)) unsupported(); // arrays, objects, nested datasets
    const auto needWidth = [&] {
        if (width < 0 || width > INT_MAX) Invalid(QStringLiteral("field \"%1\" without WIDTH").arg(f.def.Name));
        return int(width);
    };
    if (f.varying) {
        if (!prefixOk) unsupported();
        switch (f.base) {
        case btString: f.def.DataType = ftString; f.def.Size = needWidth(); break;
        // WIDTH counts bytes, rounded up to whole characters: 401 gives 201.
        case btUnicode: f.def.DataType = ftWideString; f.def.Size = int((needWidth() + 1LL) / 2); break;
        case btBytes:
            if (subtype == u"text" || subtype == u"widetext") {
                f.def.DataType = ftMemo;
                f.def.Size = int(std::clamp<qint64>(width, 0, INT_MAX));
                f.wideText = subtype == u"widetext";
            } else if (subtype.isEmpty() && width > 0) {
                f.def.DataType = ftVarBytes;
                f.def.Size = needWidth();
            } else {
                // a blob keeps the WIDTH its file declared, so it is written back the same
                // (one it cannot hold is left out rather than refusing the packet)
                f.def.DataType = ftBlob;
                f.def.Size = width > 0 && width <= MaxBytesSize ? int(width) : 0;
            }
            break;
        default: unsupported();
        }
        f.def.SubType = KeptSubType(f.def.DataType, subtype);
        return f;
    }
    switch (f.base) {
    // Signed ints of 1 or 2 bytes become Smallint and 4 bytes Integer. Unsigned ones of 2 bytes go
    // to Integer, since 65535 exceeds a Smallint.
    case btInt: f.def.DataType = f.size <= 2 ? ftSmallint : ftInteger; if (f.size != 1 && f.size != 2 && f.size != 4) unsupported(); break;
    case btUInt: f.def.DataType = f.size == 1 ? ftSmallint : ftInteger; if (f.size != 1 && f.size != 2) unsupported(); break;
    case btBool: f.def.DataType = ftBoolean; if (!prefixOk) unsupported(); break;
    case btFloat: f.def.DataType = ftFloat; if (f.size != 4 && f.size != 8) unsupported(); break;
    case btDate: f.def.DataType = ftDate; if (f.size != 4) unsupported(); break;
    case btTime: f.def.DataType = ftTime; if (f.size != 4) unsupported(); break;
    case btTimeStamp: f.def.DataType = ftDateTime; if (f.size != 8) unsupported(); break;
    // Fixed bytes take the descriptor size as their length, with no WIDTH needed.
    case btBytes: f.def.DataType = ftBytes; f.def.Size = f.size; break;
    default: unsupported();
    }
    f.def.SubType = KeptSubType(f.def.DataType, subtype);
    return f;
}

QVariant readValue(Reader &r, const BinField &f, SizeBudget &budget)
{
    const TFieldDef &def = f.def;
    if (f.varying) {
        const qint64 length = qint64(r.number(f.size, "value length"));
        // one more byte than the width for the NUL of an empty string
        const qint64 limit = def.DataType == ftString ? def.Size + 1LL : def.DataType == ftWideString ? 2LL * def.Size + 2
                           : def.DataType == ftVarBytes ? def.Size : MaxPacketBytes;
        if (length > limit) Invalid(QStringLiteral("field \"%1\": value of %2 bytes").arg(def.Name).arg(length));
        // Varying values are charged twice their byte length against the budget before any bytes
        // are taken.
        budget.Spend(2 * length);
        QByteArray b = r.take(length, "value");
        if (def.DataType == ftString) return FromAnsi(untilNul(b));
        if (def.DataType == ftWideString || f.wideText) {
            QString s(b.size() / 2, Qt::Uninitialized);
            // The bytes are decoded as little-endian UTF-16 whatever the host; an odd last byte is
            // dropped, and the text ends at the first zero unit.
            for (qsizetype i = 0; i < s.size(); ++i) s[i] = QChar(char16_t(uchar(b.at(2 * i)) | uchar(b.at(2 * i + 1)) << 8));
            const qsizetype nul = s.indexOf(QChar(0));
            return nul < 0 ? s : s.left(nul);
        }
        if (def.DataType == ftMemo) return FromAnsi(b);
        return b;
    }
    budget.Spend(f.size);
    if (def.DataType == ftBytes) return r.take(f.size, "value");
    // Fixed values are read as one little-endian number of at most eight bytes, then reinterpreted
    // by type.
    const quint64 raw = r.number(std::min<int>(f.size, 8), "value");
    switch (def.DataType) {
    case ftSmallint:
    case ftInteger:
        if (f.base == btUInt) return int(raw);
        // Signed values are sign-extended from their stored size: byte 0xFF reads as -1.
        return f.size == 1 ? int(qint8(raw)) : f.size == 2 ? int(qint16(raw)) : int(qint32(raw));
    case ftBoolean: return raw != 0;
    // Four-byte floats are widened to double.
    case ftFloat: return f.size == 8 ? std::bit_cast<double>(raw) : double(std::bit_cast<float>(quint32(raw)));
    case ftDate: return qint64(qint32(raw)) * MSecsPerDay;
    case ftTime: return qint64(qint32(raw));
    case ftDateTime: {
        const double v = std::bit_cast<double>(raw);
        // The negated test also rejects NaN, which fails every comparison.
        if (!(v >= 0 && v < double(MaxDayNumber + 1) * MSecsPerDay)) Invalid(QStringLiteral("field \"%1\": date and time out of range").arg(def.Name));
        return qint64(std::llround(v));
    }
    default: break;
    }
    Invalid(QStringLiteral("field \"%1\" of unknown type").arg(def.Name));
}

} // namespace

// Only the four signature bytes are checked here; the full read validates the rest.
bool IsBinaryDataPacket(const QByteArray &data) { return data.startsWith(QByteArray(Magic, 4)); }

QByteArray WriteBinaryDataPacket(const TDataPacket &packet)
{
    CheckFieldDefs(packet.Fields);
    const qsizetype n = packet.Fields.size();
    if (n > 0xFFFF) throw EDatabaseError(QStringLiteral("Too many fields for a binary data packet"));
    Writer w;
    w.data.append(Magic, 4);
    w.u32(1);
    w.u32(HeaderSize);
    w.u16(quint16(n));
    w.u32(quint32(packet.Records.size()));
    w.u32(3);
    // The first-record offset is not known until the descriptors and properties are written; it is
    // patched at byte 22 below.
    w.u16(0); // offset of the first record, set below

    QList<Layout> layouts;
    for (const TFieldDef &f : packet.Fields) {
        const Layout l = layoutOf(f);
        layouts.append(l);
        w.name(f.Name);
        w.u16(l.size);
        w.u16(l.type);
        w.u16((f.ReadOnly ? faReadOnly : 0) | (f.Required ? faRequired : 0));
        // The property count must match the SUBTYPE and WIDTH written just after it.
        w.u16(quint16((l.width >= 0 ? 1 : 0) + (l.subtype.isEmpty() ? 0 : 1)));
        if (!l.subtype.isEmpty()) w.property("SUBTYPE", l.subtype);
        if (l.width >= 0) w.property("WIDTH", quint32(l.width));
    }
    const TPacketParams &params = packet.Params;
    CheckPacketParams(params, n);
    // The count always includes LCID, which is always written, plus each optional property
    // present.
    w.u16(quint16(1 + (params.DefaultOrder.isEmpty() ? 0 : 1) + (params.PrimaryKey.isEmpty() ? 0 : 1) +
                  (params.AutoIncValue ? 1 : 0)));
    if (!params.DefaultOrder.isEmpty()) w.propertyFieldNumbers("DEFAULT_ORDER", params.DefaultOrder);
    if (!params.PrimaryKey.isEmpty()) w.propertyFieldNumbers("PRIMARY_KEY", params.PrimaryKey);
    w.propertyInt32("LCID", params.Lcid.value_or(DefaultLcid));
    if (params.AutoIncValue) w.propertyInt32("AUTOINCVALUE", *params.AutoIncValue);
    // The first-record offset is a 16-bit field, so everything before the records must fit in
    // 65535 bytes.
    if (w.data.size() > 0xFFFF) throw EDatabaseError(QStringLiteral("Too many fields for a binary data packet"));
    const quint16 first = qToLittleEndian(quint16(w.data.size()));
    w.data.replace(22, 2, reinterpret_cast<const char *>(&first), 2);

    // Each field has a two-bit flag, four to a byte: five fields need (10 + 7) / 8 = 2 bytes.
    const qsizetype flagBytes = (2 * n + 7) / 8;
    for (const TRecordValues &record : packet.Records) {
        if (record.size() != n) throw EDatabaseError(QStringLiteral("Record does not match the fields"));
        w.u8(0);
        QByteArray flags(flagBytes, '\0');
        for (qsizetype i = 0; i < n; ++i)
            if (!record[i].isValid()) flags[i / 4] = char(flags[i / 4] | ValueNull << (i % 4 * 2));
        w.data.append(flags);
        for (qsizetype i = 0; i < n; ++i)
            if (record[i].isValid()) writeValue(w, packet.Fields[i], layouts[i], record[i]);
    }
    return w.data;
}

TDataPacket ReadBinaryDataPacket(const QByteArray &data)
{
    // Oversized input is refused before any parsing.
    if (data.size() > MaxPacketBytes) Invalid(QStringLiteral("larger than %1 bytes").arg(MaxPacketBytes));
    Reader r(data);
    if (r.take(4, "header") != QByteArray(Magic, 4)) Invalid(QStringLiteral("not a binary data packet"));
    const quint32 version = r.u32("header");
    if (version != 1 && version != 2) Invalid(QStringLiteral("version %1").arg(version));
    if (r.u32("header") != HeaderSize) Invalid(QStringLiteral("header length"));
    const int fieldCount = r.u16("header");
    const quint32 recordCount = r.u32("header");
    // The flags word is read but not used.
    r.u32("header"); // flags
    const quint16 firstRecord = r.u16("header");
    if (fieldCount == 0) Invalid(QStringLiteral("no fields"));

    TDataPacket packet;
    QList<BinField> fields;
    for (int i = 0; i < fieldCount; ++i) {
        fields.append(readField(r));
        packet.Fields.append(fields.last().def);
    }
    CheckFieldDefs(packet.Fields);
    QList<qint64> changeLog;
    const int props = r.u16("packet properties");
    for (int i = 0; i < props; ++i) {
        const Property p = readProperty(r);
        // LCID and AUTOINCVALUE are taken only as fixed four-byte values; other shapes and unknown
        // names are skipped.
        const bool int32 = !(p.type & (tfArray | tfVarying)) && p.size == 4;
        if (p.name == u"LCID" && int32) {
            packet.Params.Lcid = int(propertyNumber(p));
        } else if (p.name == u"AUTOINCVALUE" && int32) {
            packet.Params.AutoIncValue = qint32(propertyNumber(p));
        } else if ((p.name == u"DEFAULT_ORDER" || p.name == u"PRIMARY_KEY") && (p.type & tfArray) && p.size == 2) {
            QList<int> &numbers = p.name == u"DEFAULT_ORDER" ? packet.Params.DefaultOrder : packet.Params.PrimaryKey;
            numbers.clear();
            for (quint32 k = 0; k < p.count; ++k)
                numbers.append(uchar(p.value.at(2 * qsizetype(k))) | uchar(p.value.at(2 * qsizetype(k) + 1)) << 8);
        } else if (p.name == u"CHANGE_LOG") {
            // CHANGE_LOG must be an array of 2- or 4-byte little-endian numbers; its entries are
            // kept for the merge at the end.
            if (!(p.type & tfArray) || (p.size != 2 && p.size != 4)) Invalid(QStringLiteral("CHANGE_LOG"));
            for (quint32 k = 0; k < p.count; ++k) {
                quint64 v = 0;
                for (int b = p.size - 1; b >= 0; --b) v = v << 8 | uchar(p.value.at(qsizetype(k) * p.size + b));
                changeLog.append(qint64(v));
            }
        }
    }
    if (!packet.Params.Lcid) packet.Params.Lcid = DefaultLcid;
    CheckPacketParams(packet.Params, fieldCount);
    // The descriptors and properties must end exactly at the offset the header recorded.
    if (r.pos() != firstRecord) Invalid(QStringLiteral("first record at %1, not at %2").arg(firstRecord).arg(r.pos()));

    const qsizetype flagBytes = (2 * qsizetype(fieldCount) + 7) / 8;
    // Every record takes at least its state byte plus its flag bytes, so a count the remaining
    // bytes cannot hold is refused before any row is built.
    if (recordCount > quint64(r.remaining()) / quint64(1 + flagBytes)) Invalid(QStringLiteral("%1 records in %2 bytes").arg(recordCount).arg(r.remaining()));
    SizeBudget budget;
    QList<RowVersion> rows;
    for (quint32 rec = 0; rec < recordCount; ++rec) {
        // Each record is charged for its fields even when all of them are NULL.
        budget.Spend(16 * (fieldCount + 1));
        RowVersion row;
        row.State = r.u8("record");
        const QByteArray flags = r.take(flagBytes, "record");
        row.Values.resize(fieldCount);
        row.Flags.resize(size_t(fieldCount));
        for (int i = 0; i < fieldCount; ++i) {
            const quint8 flag = quint8((uchar(flags.at(i / 4)) >> (i % 4 * 2)) & 3);
            // A flag of 3 is refused; only ValuePresent reads value bytes, and the other flags
            // keep the value empty.
            if (flag > ValueUnchanged) Invalid(QStringLiteral("record %1: field flag 3").arg(rec + 1));
            row.Flags[size_t(i)] = flag;
            if (flag == ValuePresent) row.Values[i] = CheckPacketValue(fields[i].def, readValue(r, fields[i], budget));
        }
        rows.append(row);
    }
    // Bytes left after the last record make the packet invalid.
    if (r.remaining() != 0) Invalid(QStringLiteral("%1 bytes after the last record").arg(r.remaining()));
    packet.Records = MergeRowVersions(rows, changeLog);
    return packet;
}
