/*
 * Keeps a table of typed records in memory and loads and saves it as binary or XML data packets.
 * TFieldDefs collects the field definitions, and the DataPacket helpers check them. TClientDataSet
 * builds one TField per definition. Each TField reads and writes through the dataset's
 * current-value accessors, which serve an edit buffer while editing or inserting and the current
 * record otherwise. Changes follow Edit, Insert or Append, then value setters, then Post or
 * Cancel, and every move first posts or cancels a pending edit. Stored forms are QString, int,
 * double, QByteArray, millisecond timestamps for dates and times, and an invalid QVariant for
 * null.
 */
#include "ClientDataSet.h"

#include "DataPacketBin.h"
#include "DataPacketXml.h"
#include "FileStreamErrors.h"

#include <QDate>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <climits>
#include <cmath>

// ---- shared packet helpers ----------------------------------------------------------

namespace DataPacket {

// Windows-1252 characters of bytes 0x80..0x9F; the five unassigned bytes keep their C1 code.
static const char16_t kAnsiHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Turns each UTF-16 unit into one byte. Codes below 0x80 and from 0xA0 to 0xFF keep their value. A
// code found in kAnsiHigh becomes 0x80 plus its index, so the table's fourth entry gives byte
// 0x83. Anything else becomes '?'.
QByteArray ToAnsi(const QString &text)
{
    QByteArray out;
    // One byte per UTF-16 unit is the most the output can need, since a surrogate pair gives a
    // single '?'.
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out.append(char(c));
            continue;
        }
        const auto *hit = std::find(std::begin(kAnsiHigh), std::end(kAnsiHigh), c);
        if (hit != std::end(kAnsiHigh)) {
            out.append(char(0x80 + (hit - std::begin(kAnsiHigh))));
            continue;
        }
        // a character outside the code page, surrogate pairs counting as one
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
        out.append('?');
    }
    return out;
}

// Inverse of ToAnsi with one character per byte, so FromAnsi(ToAnsi(s)) keeps every character the
// code page has and shows the rest as '?'.
QString FromAnsi(const QByteArray &bytes)
{
    // The string is sized to the byte count because the loop fills every slot.
    QString out(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar b = uchar(bytes.at(i));
        out[i] = QChar(b >= 0x80 && b < 0xA0 ? kAnsiHigh[b - 0x80] : char16_t(b));
    }
    return out;
}

// Reduces text to what an ANSI packet can carry, so stored text reads back exactly as it will be
// saved.
QString AnsiOnly(const QString &text) { return FromAnsi(ToAnsi(text)); }

// Every fault in packet contents is reported as EDatabaseError with one shared prefix. Being
// noreturn lets callers such as CheckPacketValue end on it without a return.
[[noreturn]] void Invalid(const QString &why)
{
    throw EDatabaseError(QStringLiteral("Invalid data packet: ") + why);
}

// Returns the one accepted spelling of a subtype allowed for the type, matched in any case, or an
// empty string. For example (ftFloat, "money") gives "Money", and (ftInteger, "Money") gives "".
QString KeptSubType(TFieldType type, const QString &subtype)
{
    struct Kept {
        TFieldType type;
        const char *name;
    };
    static const Kept kept[] = {{ftFloat, "Money"},    {ftInteger, "Autoinc"},    {ftString, "FixedChar"},
                                {ftBlob, "Graphics"},  {ftBlob, "TypedBinary"}};
    for (const Kept &k : kept)
        if (k.type == type && subtype.compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0) return QLatin1String(k.name);
    return {};
}

void CheckFieldDef(const TFieldDef &def)
{
    if (def.Name.trimmed().isEmpty()) throw EDatabaseError(QStringLiteral("Field name missing"));
    // Neither form could carry them both ways.
    if (std::any_of(def.Name.begin(), def.Name.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        throw EDatabaseError(QStringLiteral("Field name '%1' holds a control character").arg(def.Name));
    // The subtype must already be in the accepted spelling: "money" on a float field fails because
    // "Money" differs from it.
    if (!def.SubType.isEmpty() && KeptSubType(def.DataType, def.SubType) != def.SubType)
        throw EDatabaseError(QStringLiteral("Field '%1' cannot have the subtype '%2'").arg(def.Name, def.SubType));
    if (def.SqlTimeStamp && def.DataType != ftDateTime)
        throw EDatabaseError(QStringLiteral("Field '%1' is no date-time field").arg(def.Name));
    // badSize always throws, so a case that calls it never reaches its break.
    const auto badSize = [&] {
        throw EDatabaseError(QStringLiteral("Invalid size %1 of field '%2'").arg(def.Size).arg(def.Name));
    };
    // Sizes allowed: 1..MaxStringSize for string kinds, 0..MaxBytesSize for bytes, memo and blob,
    // and exactly 0 for every other type.
    switch (def.DataType) {
    case ftUnknown:
        throw EDatabaseError(QStringLiteral("Field '%1' is of an unknown type").arg(def.Name));
    case ftString:
    case ftWideString:
        if (def.Size < 1 || def.Size > MaxStringSize) badSize();
        break;
    case ftBytes: // a recording of no samples has byte fields of size 0
    case ftVarBytes:
    case ftMemo:
    case ftBlob:
        if (def.Size < 0 || def.Size > MaxBytesSize) badSize();
        break;
    default:
        if (def.Size != 0) badSize();
        break;
    }
}

// Each definition is checked on its own and then compared with all earlier ones, ignoring case, so
// "Nome" after "NOME" is a duplicate.
void CheckFieldDefs(const QList<TFieldDef> &defs)
{
    if (defs.isEmpty()) throw EDatabaseError(QStringLiteral("No fields defined"));
    for (qsizetype i = 0; i < defs.size(); ++i) {
        CheckFieldDef(defs[i]);
        for (qsizetype j = 0; j < i; ++j)
            if (defs[j].Name.compare(defs[i].Name, Qt::CaseInsensitive) == 0)
                throw EDatabaseError(QStringLiteral("Duplicate field name '%1'").arg(defs[i].Name));
    }
}

// Field numbers in DefaultOrder and PrimaryKey count from 1. With 3 fields, 0 and 4 are refused.
void CheckPacketParams(const TPacketParams &params, qsizetype fieldCount)
{
    for (const QList<int> *list : {&params.DefaultOrder, &params.PrimaryKey})
        for (int n : *list)
            if (n < 1 || n > fieldCount) Invalid(QStringLiteral("field number %1 of %2 fields").arg(n).arg(fieldCount));
}

// Produces milliseconds counted from day DateDelta before the TDateTime origin. The range check
// runs first so llround and the integer casts cannot overflow. Trace for -1.25: whole = -1, ms =
// 0.25 × MSecsPerDay = 21600000, day = DateDelta - 1.
qint64 TimeStampFromDateTime(TDateTime dt)
{
    // TDateTime counts days from 1899-12-30; a negative value keeps its fraction as the
    // time of that day (-1.25 is 1899-12-29 06:00).
    if (!std::isfinite(dt) || dt < -693593.0 || dt >= 2958466.0)
        throw EConvertError(QStringLiteral("Invalid date and time"));
    const double whole = std::trunc(dt);
    // Rounding to the nearest millisecond can reach a full day, for a fraction such as
    // 0.9999999999. That case is carried into the next day below.
    qint64 ms = std::llround(std::fabs(dt - whole) * double(MSecsPerDay));
    qint64 day = qint64(whole) + DateDelta;
    if (ms >= MSecsPerDay) {
        ms -= MSecsPerDay;
        ++day;
    }
    // The carry can push the day past MaxDayNumber, so the range is checked again here.
    if (day > MaxDayNumber) throw EConvertError(QStringLiteral("Invalid date and time"));
    return day * MSecsPerDay + ms;
}

// Undoes TimeStampFromDateTime for days counted from the origin. For a negative day the time
// fraction is subtracted, so day -1 with 21600000 ms gives -1.25 again.
TDateTime DateTimeFromTimeStamp(qint64 ts)
{
    const qint64 day = ts / MSecsPerDay - DateDelta;
    const double fraction = double(ts % MSecsPerDay) / double(MSecsPerDay);
    return day >= 0 ? double(day) + fraction : double(day) - fraction;
}

// Brings a value read from a packet into the stored form of its field type and refuses values out
// of range. Null passes through unchanged.
QVariant CheckPacketValue(const TFieldDef &def, const QVariant &value)
{
    if (!value.isValid()) return value;
    const auto refuse = [&](const QString &why) { Invalid(QStringLiteral("field '%1': %2").arg(def.Name, why)); };
    switch (def.DataType) {
    case ftString:
    case ftWideString:
    case ftMemo: {
        const QString s = def.DataType == ftWideString ? value.toString() : AnsiOnly(value.toString());
        // Memo text has no length limit; string fields are limited to Size characters after the
        // reduction to ANSI.
        if (def.DataType != ftMemo && s.size() > def.Size)
            refuse(QStringLiteral("text longer than %1 characters").arg(def.Size));
        return s;
    }
    // Smallint values must lie within -32768..32767.
    case ftSmallint: {
        const int v = value.toInt();
        if (v < SHRT_MIN || v > SHRT_MAX) refuse(QStringLiteral("%1 out of range").arg(v));
        return v;
    }
    case ftInteger:
        return value.toInt();
    case ftBoolean:
        return value.toBool();
    case ftFloat: {
        const double v = value.toDouble();
        if (!std::isfinite(v)) refuse(QStringLiteral("not a finite number"));
        return v;
    }
    case ftDate:
    case ftTime:
    case ftDateTime: {
        // Dates must be whole days from 1 to MaxDayNumber, and times must fall within one day. An
        // ftDate value of 3 days plus 1 ms is refused because its remainder is not zero.
        const qint64 ts = value.toLongLong();
        const qint64 day = ts / MSecsPerDay;
        const bool ok = def.DataType == ftTime ? ts >= 0 && ts < MSecsPerDay
                      : ts >= 0 && day >= 1 && day <= MaxDayNumber && (def.DataType == ftDateTime || ts % MSecsPerDay == 0);
        if (!ok) refuse(QStringLiteral("date or time out of range"));
        return ts;
    }
    case ftBytes:
    case ftVarBytes: {
        const QByteArray b = value.toByteArray();
        if (b.size() > def.Size) refuse(QStringLiteral("%1 bytes for a field of %2").arg(b.size()).arg(def.Size));
        return b;
    }
    case ftBlob:
        return value.toByteArray();
    case ftUnknown:
        break;
    }
    // Reached for ftUnknown. Invalid throws, so the function needs no return here.
    Invalid(QStringLiteral("field '%1' of unknown type").arg(def.Name));
}

// Keeps a running total across calls. Negative amounts count as zero, so the total never shrinks.
// The call that takes the total past MaxPacketBytes throws.
void SizeBudget::Spend(qint64 bytes)
{
    m_used += std::max<qint64>(bytes, 0);
    if (m_used > MaxPacketBytes) Invalid(QStringLiteral("contents larger than %1 bytes").arg(MaxPacketBytes));
}

// Folds the stored versions of each record into one row of values. The change log is read as
// triples of record number (from 1), replaced record (0 for none) and a third value not used here.
// Example: rows 1 and 2 with log (2,1,x) set replacedBy[0]=1 and isReplacement[1]=true. Row 1 is
// then resolved, row 2 is applied over it, and the result takes row 1's place.
QList<TRecordValues> MergeRowVersions(const QList<RowVersion> &rows, const QList<qint64> &changeLog)
{
    const qsizetype n = rows.size();
    if (changeLog.size() % 3 != 0) Invalid(QStringLiteral("change log not made of triples"));
    std::vector<qsizetype> replacedBy(size_t(n), -1);
    std::vector<bool> isReplacement(size_t(n), false);
    for (qsizetype i = 0; i < changeLog.size(); i += 3) {
        const qint64 rec = changeLog[i], old = changeLog[i + 1];
        // A record cannot replace itself, and 0 as the replaced number means the triple links
        // nothing.
        if (rec < 1 || rec > n || old < 0 || old > n || old == rec)
            Invalid(QStringLiteral("change log names a record the packet does not hold"));
        if (old == 0) continue;
        // Each record is replaced at most once and replaces at most one other, so every chain runs
        // in a single line.
        if (replacedBy[size_t(old - 1)] != -1 || isReplacement[size_t(rec - 1)])
            Invalid(QStringLiteral("change log replaces a record twice"));
        replacedBy[size_t(old - 1)] = rec - 1;
        isReplacement[size_t(rec - 1)] = true;
    }

    // Flags apply field by field: ValueNull clears the field and ValueUnchanged takes the earlier
    // version's value. On the first version the base is empty, so an unchanged field is null.
    const auto resolve = [](const RowVersion &row, const TRecordValues &base) {
        TRecordValues out = row.Values;
        for (qsizetype f = 0; f < out.size(); ++f) {
            const quint8 flag = row.Flags[size_t(f)];
            if (flag == ValueNull) out[f] = QVariant();
            else if (flag == ValueUnchanged) out[f] = base.isEmpty() ? QVariant() : base[f];
        }
        return out;
    };

    QList<TRecordValues> out;
    for (qsizetype i = 0; i < n; ++i) {
        if (isReplacement[size_t(i)]) continue; // shown at the place of the record it replaces
        TRecordValues values = resolve(rows[i], {});
        qsizetype cur = i;
        // A chain that passes through more than n records must have come back to one it visited.
        for (qsizetype steps = 0; replacedBy[size_t(cur)] != -1; ++steps) {
            if (steps >= n) Invalid(QStringLiteral("change log loops"));
            cur = replacedBy[size_t(cur)];
            values = resolve(rows[cur], values);
        }
        // Only the last version in the chain decides whether the record shows.
        const int state = rows[cur].State;
        // without a log, original versions (1) and deleted records (2) are not shown
        if (changeLog.isEmpty() ? (state & 3) != 0 : (state & 2) != 0) continue;
        out.append(values);
    }
    return out;
}

} // namespace DataPacket

using namespace DataPacket;

// ---- field definitions --------------------------------------------------------------

TFieldDef &TFieldDefs::Add(const QString &name, TFieldType type, int size, bool required)
{
    // The new definition is fully checked before the duplicate test. The returned reference points
    // into the list and holds only until the list changes.
    TFieldDef def{name, type, size, required, false, {}, false};
    CheckFieldDef(def);
    if (IndexOf(name) >= 0) throw EDatabaseError(QStringLiteral("Duplicate field name '%1'").arg(name));
    m_items.append(def);
    return m_items.last();
}

// Linear search by name ignoring case; returns -1 when the name is absent.
int TFieldDefs::IndexOf(const QString &name) const
{
    for (qsizetype i = 0; i < m_items.size(); ++i)
        if (m_items[i].Name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

// ---- fields -------------------------------------------------------------------------

TField::TField(TClientDataSet *dataSet, const TFieldDef &def, int index)
    : m_dataSet(dataSet), m_def(def), m_index(index),
      m_alignment(def.DataType == ftSmallint || def.DataType == ftInteger || def.DataType == ftFloat ? taRightJustify
                                                                                                     : taLeftJustify),
      m_readOnly(def.ReadOnly)
{
}

bool TField::IsNumeric() const { return m_def.DataType == ftSmallint || m_def.DataType == ftInteger || m_def.DataType == ftFloat; }
bool TField::IsDateTime() const { return m_def.DataType == ftDate || m_def.DataType == ftTime || m_def.DataType == ftDateTime; }

// Memo counts as text, and every text kind accepts conversions from the other As/SetAs forms.
static bool isText(TFieldType t) { return t == ftString || t == ftWideString || t == ftMemo; }
static bool isBinary(TFieldType t) { return t == ftBytes || t == ftVarBytes || t == ftBlob; }

// Each display setter below sends deLayoutChange with this field, so views redraw without any
// stored value changing.
void TField::layoutChanged() { m_dataSet->notify(deLayoutChange, this); }
void TField::SetDisplayLabel(const QString &label) { m_displayLabel = label; layoutChanged(); }
void TField::SetDisplayWidth(int width) { m_displayWidth = width; layoutChanged(); }
void TField::SetDisplayFormat(const QString &format) { m_displayFormat = format; layoutChanged(); }
void TField::SetAlignment(TAlignment alignment) { m_alignment = alignment; layoutChanged(); }
void TField::SetReadOnly(bool readOnly) { m_readOnly = readOnly; layoutChanged(); }
void TField::SetVisible(bool visible) { m_visible = visible; layoutChanged(); }

// A negative width means none was set, and a default chosen by type applies. Strings use their
// defined size.
int TField::DisplayWidth() const
{
    if (m_displayWidth >= 0) return m_displayWidth;
    switch (m_def.DataType) {
    case ftString:
    case ftWideString: return m_def.Size;
    case ftSmallint: return 6;
    case ftInteger: return 11;
    case ftBoolean: return 5;
    case ftDateTime: return 18;
    default: return 10;
    }
}

// Reads through the dataset, giving the edit buffer while editing or inserting, else the current
// record.
const QVariant &TField::raw() const { return m_dataSet->currentValue(m_index); }
// Writes go through the dataset, which refuses them outside edit or insert mode and on read-only
// fields.
void TField::store(const QVariant &stored) { m_dataSet->setCurrentValue(this, stored); }

void TField::accessError(const char *type) const
{
    throw EDatabaseError(QStringLiteral("Cannot access field '%1' as type %2").arg(DisplayName(), QLatin1String(type)));
}

// Text is cut to fit, never refused. With Size 5, "abcdefg" is stored as "abcde", while memo text
// is only reduced to ANSI.
static QVariant storedText(const TFieldDef &def, const QString &text)
{
    if (def.DataType == ftWideString) return text.left(def.Size);
    if (def.DataType == ftMemo) return AnsiOnly(text);
    return AnsiOnly(text).left(def.Size); // the platform cuts what does not fit
}

// Integer kinds check their range, so 40000 into a smallint throws naming -32768 to 32767. Float
// takes the value as it is, text stores the decimal form, and every other type throws through
// accessError.
QVariant TField::fromInteger(qint64 value) const
{
    switch (m_def.DataType) {
    case ftSmallint:
    case ftInteger: {
        const qint64 lo = m_def.DataType == ftSmallint ? SHRT_MIN : INT_MIN;
        const qint64 hi = m_def.DataType == ftSmallint ? SHRT_MAX : INT_MAX;
        if (value < lo || value > hi)
            throw EDatabaseError(QStringLiteral("%1 is not a valid value for field '%2'. The allowed range is %3 to %4")
                                     .arg(value).arg(DisplayName()).arg(lo).arg(hi));
        return int(value);
    }
    case ftFloat: return double(value);
    default:
        if (isText(m_def.DataType)) return storedText(m_def, QString::number(value));
        accessError("Integer");
    }
}

// Dates keep only the day part (ts minus ts % MSecsPerDay), and times keep only the milliseconds
// of the day. A float field stores the TDateTime number itself.
QVariant TField::fromDateTime(TDateTime value) const
{
    switch (m_def.DataType) {
    case ftDate: {
        const qint64 ts = TimeStampFromDateTime(value);
        return ts - ts % MSecsPerDay;
    }
    case ftTime: return TimeStampFromDateTime(value) % MSecsPerDay;
    case ftDateTime: return TimeStampFromDateTime(value);
    case ftFloat: return value;
    default:
        if (isText(m_def.DataType)) return storedText(m_def, DateTimeToStr(value));
        accessError("DateTime");
    }
}

// A stored time of 21600000 ms gives 0.25.
TDateTime TField::dateTimeOf(const QVariant &stored) const
{
    // a time field keeps only the milliseconds of the day
    const qint64 ts = stored.toLongLong();
    return m_def.DataType == ftTime ? double(ts) / double(MSecsPerDay) : DateTimeFromTimeStamp(ts);
}

// Date and time kinds come back as TDateTime numbers; other types come back in their stored form.
QVariant TField::valueOf(const QVariant &stored) const
{
    if (stored.isValid() && IsDateTime()) return dateTimeOf(stored);
    return stored;
}

// Null gives an empty string. With display set, the DisplayFormat applies when one is given and
// binary fields show "(BLOB)". Without it, binary data is read as ANSI text.
QString TField::textOf(const QVariant &stored, bool display) const
{
    if (!stored.isValid()) return {};
    const bool formatted = display && !m_displayFormat.isEmpty();
    switch (m_def.DataType) {
    case ftSmallint:
    case ftInteger:
        return formatted ? FormatFloat(m_displayFormat, stored.toInt()) : QString::number(stored.toInt());
    case ftFloat:
        return formatted ? FormatFloat(m_displayFormat, stored.toDouble()) : FloatToStr(stored.toDouble());
    case ftBoolean:
        return stored.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case ftDate:
    case ftTime:
    case ftDateTime: {
        const TDateTime dt = dateTimeOf(stored);
        if (formatted) return FormatDateTime(m_displayFormat, dt);
        return m_def.DataType == ftDate ? DateToStr(dt) : m_def.DataType == ftTime ? TimeToStr(dt) : DateTimeToStr(dt);
    }
    case ftBytes:
    case ftVarBytes:
    case ftBlob:
        return display ? QStringLiteral("(BLOB)") : FromAnsi(stored.toByteArray());
    default:
        return stored.toString();
    }
}

bool TField::IsNull() const { return !raw().isValid(); }
void TField::Clear() { store(QVariant()); }

QString TField::AsString() const { return textOf(raw(), false); }
QString TField::DisplayText() const { return textOf(raw(), true); }

// Text is stored cut to fit, and binary fields take the ANSI bytes. On other types a string of
// only spaces clears the field, and anything else is parsed for the field's type.
void TField::SetAsString(const QString &value)
{
    const TFieldType t = m_def.DataType;
    if (isText(t)) return store(storedText(m_def, value));
    if (isBinary(t)) return SetAsBytes(ToAnsi(value));
    if (value.trimmed().isEmpty()) return Clear();
    switch (t) {
    case ftSmallint:
    case ftInteger: {
        qint64 v = 0;
        if (!TryStrToInt64(value, v)) throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(value));
        return store(fromInteger(v));
    }
    case ftFloat: {
        double v = 0;
        if (!TryStrToFloat(value, v)) throw FloatConvertError(value);
        return SetAsFloat(v);
    }
    // Any leading part of "False" or "True" in any case is accepted, so "f", "FA" and "true" are
    // valid but "yes" is not. An empty string never gets here.
    case ftBoolean:
        // as the platform: any leading part of "False" or "True", in any case
        if (QStringLiteral("False").startsWith(value, Qt::CaseInsensitive)) return store(false);
        if (QStringLiteral("True").startsWith(value, Qt::CaseInsensitive)) return store(true);
        throw EConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(value));
    // Date, time and date-time fields parse with their own parser and store through fromDateTime.
    default: {
        TDateTime dt = 0;
        const bool ok = t == ftDate ? TryStrToDate(value, dt) : t == ftTime ? TryStrToTime(value, dt) : TryStrToDateTime(value, dt);
        if (!ok) throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(value));
        return store(fromDateTime(dt));
    }
    }
}

// Null reads as 0. A float is rounded to nearest with ties to even, so 2.5 gives 2 and 3.5 gives
// 4, and a result outside the int range throws.
int TField::AsInteger() const
{
    const QVariant &v = raw();
    if (!v.isValid()) return 0;
    switch (m_def.DataType) {
    case ftSmallint:
    case ftInteger: return v.toInt();
    case ftFloat: {
        const double r = std::nearbyint(v.toDouble()); // ties to even
        if (!(r >= INT_MIN && r <= INT_MAX)) throw EConvertError(QStringLiteral("Value of field '%1' out of integer range").arg(DisplayName()));
        return int(r);
    }
    default:
        if (isText(m_def.DataType)) return StrToInt(v.toString());
        accessError("Integer");
    }
}

void TField::SetAsInteger(int value) { store(fromInteger(value)); }

// Date and time kinds give their TDateTime number, and text is parsed.
double TField::AsFloat() const
{
    const QVariant &v = raw();
    if (!v.isValid()) return 0;
    if (IsNumeric()) return v.toDouble();
    if (IsDateTime()) return dateTimeOf(v);
    if (isText(m_def.DataType)) return StrToFloat(v.toString());
    accessError("Float");
}

// NaN and infinities are refused before any conversion.
void TField::SetAsFloat(double value)
{
    if (!std::isfinite(value)) throw EConvertError(QStringLiteral("Invalid floating point value for field '%1'").arg(DisplayName()));
    switch (m_def.DataType) {
    case ftFloat: return store(value);
    case ftSmallint:
    case ftInteger: {
        const double r = std::nearbyint(value); // ties to even
        // Magnitudes above 9e15 are passed on as the qint64 extremes, so the cast cannot overflow
        // and fromInteger reports the range. For example 1e20 becomes LLONG_MAX and throws.
        return store(fromInteger(std::fabs(r) > 9e15 ? (r < 0 ? LLONG_MIN : LLONG_MAX) : qint64(r)));
    }
    default:
        if (IsDateTime()) return store(fromDateTime(value));
        if (isText(m_def.DataType)) return store(storedText(m_def, FloatToStr(value)));
        accessError("Float");
    }
}

// Null reads as a default Currency, and text is parsed with StrToCurr.
Currency TField::AsCurrency() const
{
    const QVariant &v = raw();
    if (!v.isValid()) return Currency();
    switch (m_def.DataType) {
    case ftSmallint:
    case ftInteger: return Currency::fromInt(v.toInt());
    case ftFloat: return Currency::fromDouble(v.toDouble());
    default:
        if (isText(m_def.DataType)) return StrToCurr(v.toString());
        accessError("Currency");
    }
}

void TField::SetAsCurrency(Currency value)
{
    switch (m_def.DataType) {
    case ftFloat: return store(value.toDouble());
    case ftSmallint:
    case ftInteger: return store(fromInteger(value.round()));
    default:
        if (isText(m_def.DataType)) return store(storedText(m_def, CurrToStr(value)));
        accessError("Currency");
    }
}

// Null reads as false. Text is true only when its first character is Y, y, T, t or 1, so "yes" is
// true and "no" and "" are false.
bool TField::AsBoolean() const
{
    const QVariant &v = raw();
    if (!v.isValid()) return false;
    if (m_def.DataType == ftBoolean) return v.toBool();
    if (isText(m_def.DataType)) {
        const QString s = v.toString();
        return !s.isEmpty() && QStringLiteral("YyTt1").contains(s.at(0));
    }
    accessError("Boolean");
}

// Text fields receive "T" or "F", which fit any string field since its size is at least 1.
void TField::SetAsBoolean(bool value)
{
    if (m_def.DataType == ftBoolean) return store(value);
    if (isText(m_def.DataType)) return store(storedText(m_def, value ? QStringLiteral("T") : QStringLiteral("F")));
    accessError("Boolean");
}

TDateTime TField::AsDateTime() const
{
    const QVariant &v = raw();
    if (!v.isValid()) return 0;
    if (IsDateTime()) return dateTimeOf(v);
    if (m_def.DataType == ftFloat) return v.toDouble();
    if (isText(m_def.DataType)) return StrToDateTime(v.toString());
    accessError("DateTime");
}

void TField::SetAsDateTime(TDateTime value) { store(fromDateTime(value)); }

QByteArray TField::AsBytes() const
{
    const QVariant &v = raw();
    if (!v.isValid()) return {};
    if (isBinary(m_def.DataType)) return v.toByteArray();
    if (isText(m_def.DataType)) return ToAnsi(v.toString());
    accessError("Bytes");
}

// Text fields decode the bytes as ANSI, and bytes and var-bytes fields refuse more than Size
// bytes. Blob has no limit.
void TField::SetAsBytes(const QByteArray &value)
{
    const TFieldType t = m_def.DataType;
    if (isText(t)) return store(storedText(m_def, FromAnsi(value)));
    if (!isBinary(t)) accessError("Bytes");
    if (t != ftBlob && value.size() > m_def.Size)
        throw EDatabaseError(QStringLiteral("%1 bytes do not fit field '%2' of %3 bytes").arg(value.size()).arg(DisplayName()).arg(m_def.Size));
    // Stored as given: the binary packet pads fixed bytes, the XML one keeps the length.
    store(value);
}

QVariant TField::Value() const { return valueOf(raw()); }

// Dispatches on the variant's type. Invalid and nullptr clear the field, and any type not listed
// throws.
void TField::SetValue(const QVariant &value)
{
    if (!value.isValid() || value.typeId() == QMetaType::Nullptr) return Clear();
    switch (value.typeId()) {
    case QMetaType::QString: return SetAsString(value.toString());
    case QMetaType::Bool: return SetAsBoolean(value.toBool());
    case QMetaType::Double:
    case QMetaType::Float: return SetAsFloat(value.toDouble());
    case QMetaType::QByteArray: return SetAsBytes(value.toByteArray());
    case QMetaType::QDateTime: return SetAsDateTime(QDateTimeToDateTime(value.toDateTime()));
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        // On date and time fields an integer counts as a TDateTime day number: 2 is 1900-01-01
        // with the origin at 1899-12-30.
        if (IsDateTime()) return SetAsDateTime(value.toDouble());
        return store(fromInteger(value.toLongLong()));
    default:
        throw EDatabaseError(QStringLiteral("Cannot assign a value of type %1 to field '%2'")
                                 .arg(QLatin1String(value.typeName()), DisplayName()));
    }
}

// Gives the value last posted for the current record, ignoring the edit buffer. It is null while
// inserting or when there is no current record.
QVariant TField::OldValue() const
{
    const TClientDataSet &ds = *m_dataSet;
    ds.checkActive();
    if (ds.m_state == dsInsert || ds.m_cur < 0) return {};
    return valueOf(ds.m_records[ds.m_cur].Values[m_index]);
}

// When set, OnSetText replaces the normal parse entirely.
void TField::SetText(const QString &text)
{
    if (OnSetText) OnSetText(this, text);
    else SetAsString(text);
}

// ---- dataset ------------------------------------------------------------------------

TClientDataSet::TClientDataSet() = default;
TClientDataSet::~TClientDataSet() = default;

void TClientDataSet::checkActive() const
{
    if (m_state == dsInactive) throw EDatabaseError(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

// Observers hear deUpdateState only on a real change of state.
void TClientDataSet::setState(TDataSetState state)
{
    if (m_state == state) return;
    m_state = state;
    notify(deUpdateState);
}

// A field's index is its place in the definitions and also its slot in every record's Values.
void TClientDataSet::buildFields(const QList<TFieldDef> &defs)
{
    m_fields.clear();
    for (qsizetype i = 0; i < defs.size(); ++i) m_fields.push_back(std::make_unique<TField>(this, defs[i], int(i)));
}

// Definitions are checked before closing, so a failed check leaves an open dataset as it was. A
// success starts with no records and empty params.
void TClientDataSet::CreateDataSet()
{
    CheckFieldDefs(m_fieldDefs.Items());
    Close();
    buildFields(m_fieldDefs.Items());
    m_records.clear();
    m_params = {};
    m_hasData = true;
    Open();
}

// The cursor goes to the first record, or -1 when there is none. BOF is set, and EOF is set only
// for an empty table. AfterOpen runs after observers hear the change.
void TClientDataSet::Open()
{
    if (Active()) return;
    if (!m_hasData) throw EDatabaseError(QStringLiteral("Missing data provider or data packet"));
    setState(dsBrowse);
    m_cur = m_records.isEmpty() ? -1 : 0;
    m_bof = true;
    m_eof = m_records.isEmpty();
    notify(deDataSetChange);
    if (AfterOpen) AfterOpen(this);
}

// A pending edit is dropped, not posted. Records and fields stay, so Open can reopen the table.
void TClientDataSet::Close()
{
    if (!Active()) return;
    m_buffer.clear();
    m_modified = false;
    setState(dsInactive);
    notify(deDataSetChange);
}

TField *TClientDataSet::FindField(const QString &name) const
{
    for (const auto &f : m_fields)
        if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0) return f.get();
    return nullptr;
}

TField *TClientDataSet::FieldByName(const QString &name) const
{
    TField *f = FindField(name);
    if (!f) throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(name));
    return f;
}

// In edit or insert mode the buffer slot is returned. A static null stands for a missing current
// record so a reference can still be returned.
const QVariant &TClientDataSet::currentValue(int field) const
{
    static const QVariant null;
    checkActive();
    if (m_state == dsEdit || m_state == dsInsert) return m_buffer[field];
    if (m_cur < 0) return null;
    return m_records[m_cur].Values[field];
}

// Setting m_modified makes the next move post the buffer instead of cancelling it.
void TClientDataSet::setCurrentValue(TField *field, const QVariant &value)
{
    checkActive();
    if (m_state != dsEdit && m_state != dsInsert) throw EDatabaseError(QStringLiteral("Dataset not in edit or insert mode"));
    if (field->ReadOnly()) throw EDatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(field->DisplayName()));
    m_buffer[field->Index()] = value;
    m_modified = true;
    notify(deFieldChange, field);
}

// A pending edit is posted if any field was set, else cancelled. A Post that fails on a required
// field throws and leaves the edit open.
void TClientDataSet::checkBrowseMode()
{
    checkActive();
    if (m_state != dsEdit && m_state != dsInsert) return;
    if (m_modified) Post();
    else Cancel();
}

// Edit copies the current record's values, and insert starts with FieldCount null values.
// m_insertAt tells Post where the new record goes.
void TClientDataSet::beginEdit(TDataSetState state, int insertAt)
{
    m_buffer = state == dsEdit ? m_records[m_cur].Values : TRecordValues(FieldCount());
    m_insertAt = insertAt;
    m_modified = false;
    setState(state);
    notify(deDataSetChange);
}

// The new record goes after the last one.
void TClientDataSet::Append()
{
    checkBrowseMode();
    beginEdit(dsInsert, int(m_records.size()));
}

// The new record goes before the current one, or first when there is none.
void TClientDataSet::Insert()
{
    checkBrowseMode();
    beginEdit(dsInsert, m_cur < 0 ? 0 : m_cur);
}

// On an empty table Edit starts an insert, since there is no record to copy.
void TClientDataSet::Edit()
{
    checkActive();
    if (m_state == dsEdit || m_state == dsInsert) return;
    if (m_records.isEmpty()) return Insert();
    beginEdit(dsEdit, m_cur);
}

// Required fields are checked before anything changes, so a failure leaves buffer and state
// intact.
void TClientDataSet::Post()
{
    checkActive();
    if (m_state != dsEdit && m_state != dsInsert) return;
    for (const auto &f : m_fields)
        if (f->Required() && !m_buffer[f->Index()].isValid())
            throw EDatabaseError(QStringLiteral("Field '%1' must have a value").arg(f->DisplayName()));
    if (m_state == dsInsert) {
        // Each new record gets a fresh Id, which serves as its bookmark and lets sortRecords keep
        // the cursor on it.
        m_records.insert(m_insertAt, TRecord{m_nextId++, m_buffer});
        m_cur = m_insertAt;
    } else {
        m_records[m_cur].Values = m_buffer;
    }
    m_buffer.clear();
    m_modified = false;
    m_bof = m_eof = false;
    setState(dsBrowse);
    sortRecords();
    notify(deDataSetChange);
    if (AfterPost) AfterPost(this);
}

void TClientDataSet::Cancel()
{
    checkActive();
    if (m_state != dsEdit && m_state != dsInsert) return;
    m_buffer.clear();
    m_modified = false;
    setState(dsBrowse);
    notify(deDataSetChange);
}

// While inserting, Delete only cancels. Otherwise any edit is cancelled and the current record
// removed.
void TClientDataSet::Delete()
{
    checkActive();
    if (m_state == dsInsert) return Cancel();
    if (m_records.isEmpty()) throw EDatabaseError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    Cancel();
    m_records.removeAt(m_cur);
    // After removing the last record the cursor moves to the new last, or to -1 when the table
    // becomes empty.
    if (m_cur >= m_records.size()) m_cur = int(m_records.size()) - 1;
    m_bof = m_eof = m_records.isEmpty();
    notify(deDataSetChange);
}

void TClientDataSet::moveTo(int index)
{
    m_cur = index;
    notify(deDataSetScroll);
}

void TClientDataSet::First()
{
    checkBrowseMode();
    m_bof = true;
    m_eof = m_records.isEmpty();
    moveTo(m_records.isEmpty() ? -1 : 0);
}

void TClientDataSet::Last()
{
    checkBrowseMode();
    m_eof = true;
    m_bof = m_records.isEmpty();
    moveTo(int(m_records.size()) - 1);
}

// At the last record Next sets EOF and stays. With 3 records and the cursor at index 2, Next
// leaves it at 2 with EOF true.
void TClientDataSet::Next()
{
    checkBrowseMode();
    m_bof = m_records.isEmpty();
    m_eof = m_cur + 1 >= m_records.size();
    if (!m_eof) moveTo(m_cur + 1);
}

// At the first record Prior sets BOF and stays put.
void TClientDataSet::Prior()
{
    checkBrowseMode();
    m_eof = m_records.isEmpty();
    m_bof = m_cur <= 0;
    if (!m_bof) moveTo(m_cur - 1);
}

int TClientDataSet::RecordCount() const
{
    checkActive();
    return int(m_records.size());
}

// Counts from 1, and gives -1 while inserting or with no current record.
int TClientDataSet::RecNo() const
{
    checkActive();
    return m_state == dsInsert || m_cur < 0 ? -1 : m_cur + 1;
}

void TClientDataSet::SetRecNo(int recNo)
{
    checkBrowseMode();
    if (recNo < 1 || recNo > m_records.size()) throw EDatabaseError(QStringLiteral("Record not found"));
    m_bof = m_eof = false;
    moveTo(recNo - 1);
}

// Any edit is cancelled, then every record goes. Fields and definitions stay.
void TClientDataSet::EmptyDataSet()
{
    checkActive();
    Cancel();
    m_records.clear();
    m_cur = -1;
    m_bof = m_eof = true;
    notify(deDataSetChange);
}

// Null sorts before any value and two nulls are equal: a null against a value gives 0 - 1 = -1.
// Text compares case-sensitively, and bytes compare byte by byte.
static int compareStored(TFieldType type, const QVariant &a, const QVariant &b)
{
    if (!a.isValid() || !b.isValid()) return int(a.isValid()) - int(b.isValid()); // NULL first
    const auto cmp = [](auto x, auto y) { return x < y ? -1 : y < x ? 1 : 0; };
    switch (type) {
    case ftSmallint:
    case ftInteger: return cmp(a.toInt(), b.toInt());
    case ftBoolean: return cmp(a.toBool(), b.toBool());
    case ftFloat: return cmp(a.toDouble(), b.toDouble());
    case ftDate:
    case ftTime:
    case ftDateTime: return cmp(a.toLongLong(), b.toLongLong());
    case ftBytes:
    case ftVarBytes:
    case ftBlob: return cmp(a.toByteArray(), b.toByteArray());
    default: return a.toString().compare(b.toString());
    }
}

// Names are split on ';'. Once fields exist, each name must match one, else FieldByName throws
// before anything changes.
void TClientDataSet::SetIndexFieldNames(const QString &names)
{
    // Before fields exist the names are kept unchecked, and sortRecords skips any that match no
    // field.
    for (const QString &name : names.split(u';', Qt::SkipEmptyParts))
        if (!m_fields.empty()) FieldByName(name.trimmed());
    if (Active()) checkBrowseMode();
    m_indexFieldNames = names;
    sortRecords();
    if (Active()) notify(deDataSetChange);
}

// Sorts by the index fields in order. With no usable key the records keep their order.
void TClientDataSet::sortRecords()
{
    QList<TField *> keys;
    for (const QString &name : m_indexFieldNames.split(u';', Qt::SkipEmptyParts))
        if (TField *f = FindField(name.trimmed())) keys.append(f);
    if (keys.isEmpty()) return;
    // The current record is remembered by Id so the cursor can follow it to its new place.
    const quint64 current = m_cur >= 0 && m_cur < m_records.size() ? m_records[m_cur].Id : 0;
    // The sort is stable, so records equal on every key keep their relative order.
    std::stable_sort(m_records.begin(), m_records.end(), [&](const TRecord &a, const TRecord &b) {
        for (TField *f : keys)
            if (const int c = compareStored(f->DataType(), a.Values[f->Index()], b.Values[f->Index()])) return c < 0;
        return false;
    });
    for (qsizetype i = 0; i < m_records.size(); ++i)
        if (m_records[i].Id == current) m_cur = int(i);
}

// The bookmark is the current record's Id, or 0 when no record is current.
TClientDataSet::TBookmark TClientDataSet::GetBookmark() const
{
    checkActive();
    return m_cur < 0 ? 0 : m_records[m_cur].Id;
}

bool TClientDataSet::BookmarkValid(TBookmark bookmark) const
{
    return std::any_of(m_records.begin(), m_records.end(), [&](const TRecord &r) { return r.Id == bookmark; });
}

// Throws when no record has that Id, as after the record was deleted.
void TClientDataSet::GotoBookmark(TBookmark bookmark)
{
    checkBrowseMode();
    for (qsizetype i = 0; i < m_records.size(); ++i) {
        if (m_records[i].Id != bookmark) continue;
        m_bof = m_eof = false;
        return moveTo(int(i));
    }
    throw EDatabaseError(QStringLiteral("Record not found"));
}

// Takes a 0-based position in the current order and reads posted values, ignoring the cursor and
// any edit buffer.
QVariant TClientDataSet::ValueAt(int record, int field) const
{
    checkActive();
    if (record < 0 || record >= m_records.size() || field < 0 || field >= FieldCount())
        throw EDatabaseError(QStringLiteral("Record not found"));
    return Fields(field)->valueOf(m_records[record].Values[field]);
}

QString TClientDataSet::DisplayTextAt(int record, int field) const
{
    checkActive();
    if (record < 0 || record >= m_records.size() || field < 0 || field >= FieldCount())
        throw EDatabaseError(QStringLiteral("Record not found"));
    return Fields(field)->textOf(m_records[record].Values[field], true);
}

// Copies definitions, record values and params. An open edit buffer is not included.
TDataPacket TClientDataSet::Packet() const
{
    TDataPacket p;
    for (const auto &f : m_fields) p.Fields.append(f->Def());
    for (const TRecord &r : m_records) p.Records.append(r.Values);
    p.Params = m_params;
    return p;
}

// The packet is taken by value so its rows can be moved into new records, each given a fresh Id.
void TClientDataSet::loadPacket(TDataPacket packet)
{
    Close();
    m_fieldDefs.Assign(packet.Fields);
    buildFields(packet.Fields);
    m_records.clear();
    for (TRecordValues &values : packet.Records) m_records.append(TRecord{m_nextId++, std::move(values)});
    m_params = packet.Params;
    m_hasData = true;
    // With the cursor at -1, sortRecords has no record to follow, and Open then puts it on the
    // first.
    m_cur = -1;
    sortRecords();
    Open();
}

// The size cap applies before parsing. Data not recognised as binary is read as XML.
void TClientDataSet::LoadFromBytes(const QByteArray &data)
{
    if (data.size() > MaxPacketBytes) Invalid(QStringLiteral("larger than %1 bytes").arg(MaxPacketBytes));
    loadPacket(IsBinaryDataPacket(data) ? ReadBinaryDataPacket(data) : ReadXmlDataPacket(data));
}

// The file size is checked before the whole file is read into memory.
void TClientDataSet::LoadFromFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()), fileName);
    if (file.size() > MaxPacketBytes) Invalid(QStringLiteral("larger than %1 bytes").arg(MaxPacketBytes));
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EFOpenError(QStringLiteral("Cannot read file \"%1\". %2").arg(fileName, file.errorString()), fileName);
    LoadFromBytes(data);
}

// A pending edit is posted or cancelled first, so the packet matches the records.
QByteArray TClientDataSet::SaveToBytes(TDataPacketFormat format)
{
    checkBrowseMode();
    const TDataPacket p = Packet();
    return format == dfBinary ? WriteBinaryDataPacket(p) : WriteXmlDataPacket(p);
}

// The bytes are built before the file is opened, so a failing conversion creates no file.
void TClientDataSet::SaveToFile(const QString &fileName, TDataPacketFormat format)
{
    const QByteArray data = SaveToBytes(format);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, file.errorString()), fileName);
    if (file.write(data) != data.size() || !file.commit())
        throw EFCreateError(QStringLiteral("Cannot write file \"%1\". %2").arg(fileName, file.errorString()), fileName);
}

// Ids grow by one per call, and the returned id is what RemoveObserver expects.
int TClientDataSet::AddObserver(TDataSetObserver observer)
{
    m_observers.append({m_nextObserver, std::move(observer)});
    return m_nextObserver++;
}

void TClientDataSet::RemoveObserver(int id)
{
    m_observers.removeIf([id](const auto &o) { return o.first == id; });
}

// Only the call that brings the counter to zero sends one deDataSetChange. Calls with the counter
// already at zero do nothing.
void TClientDataSet::EnableControls()
{
    if (m_disableCount > 0 && --m_disableCount == 0) notify(deDataSetChange);
}

// Events are dropped while controls are disabled. Observers removed during this call still receive
// the current event from the copy.
void TClientDataSet::notify(TDataEvent event, TField *field)
{
    if (m_disableCount > 0) return;
    const auto observers = m_observers; // an observer may remove itself
    for (const auto &o : observers) o.second(event, field);
}
