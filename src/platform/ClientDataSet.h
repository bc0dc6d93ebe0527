#pragma once
// In-memory client dataset: typed field definitions, records whose values may be
// NULL, a cursor with browse/edit/insert states, and loading and saving as the XML
// or binary data packet. Depends on QtCore and SysUtils only, so the packet readers
// can be built on their own (fuzzing).

#include "SysUtils.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

enum TFieldType {
    ftUnknown,
    ftString,     // ANSI text of at most Size characters
    ftWideString, // Unicode text of at most Size characters
    ftSmallint,   // 16-bit signed
    ftInteger,    // 32-bit signed
    ftBoolean,
    ftFloat,      // IEEE double
    ftDate,
    ftTime,
    ftDateTime,
    ftBytes,      // Size bytes (a value keeps the length it was given or read with; the binary packet pads it)
    ftVarBytes,   // at most Size bytes
    ftMemo,       // text of any length
    ftBlob        // bytes of any length
};

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };
enum TDataPacketFormat { dfBinary, dfXMLUTF8 };
// What an observer (a grid) is told.
enum TDataEvent { deFieldChange, deRecordChange, deDataSetChange, deDataSetScroll, deLayoutChange, deUpdateState };

// The dataset's own errors ("Field 'X' not found", ...).
class EDatabaseError : public Exception { using Exception::Exception; };

struct TFieldDef {
    QString Name;
    TFieldType DataType = ftUnknown;
    int Size = 0; // characters of strings, bytes of Bytes/VarBytes, declared size (WIDTH) of Memo/Blob, else 0
    bool Required = false;
    bool ReadOnly = false;
    // The packet subtype a file gave the field beyond what its type implies: "Money"
    // (float), "Autoinc" (integer), "FixedChar" (string), "Graphics" or "TypedBinary"
    // (blob); empty otherwise. Kept so that a file read is written back the same.
    QString SubType;
    // A date-time field an XML packet declared "SQLdateTime" (the binary form has no
    // such type); kept so that a file read is written back the same.
    bool SqlTimeStamp = false;
    bool operator==(const TFieldDef &) const = default;
};

class TFieldDefs {
public:
    // Checks the definition (name, unique name, size for the type); throws EDatabaseError.
    TFieldDef &Add(const QString &name, TFieldType type, int size = 0, bool required = false);
    int Count() const { return int(m_items.size()); }
    const TFieldDef &operator[](int i) const { return m_items.at(i); }
    int IndexOf(const QString &name) const; // names match regardless of case; -1 when absent
    void Clear() { m_items.clear(); }
    const QList<TFieldDef> &Items() const { return m_items; }
    void Assign(const QList<TFieldDef> &items) { m_items = items; }

private:
    QList<TFieldDef> m_items;
};

// One record: one value per field; a null QVariant is NULL. Values are kept as
// QString (strings, memos), int (integers), bool, double (floats), qint64 (dates and
// times: milliseconds since 0001-01-01 00:00 counted from day 1) and QByteArray.
using TRecordValues = QList<QVariant>;

// The packet properties (PARAMS) a file gave, kept for writing it back.
struct TPacketParams {
    // Locale of the ANSI text. An XML packet may name none; the binary form always
    // carries one, 1046 (Windows-1252, ours) when none was given.
    std::optional<int> Lcid;
    QList<int> DefaultOrder; // 1-based field numbers
    QList<int> PrimaryKey;   // 1-based field numbers
    std::optional<qint32> AutoIncValue;
    bool operator==(const TPacketParams &) const = default;
};

// What a data packet carries, independent of its encoding.
struct TDataPacket {
    QList<TFieldDef> Fields;
    QList<TRecordValues> Records;
    TPacketParams Params;
    bool operator==(const TDataPacket &) const = default;
};

// Helpers shared by the dataset and the two packet codecs.
namespace DataPacket {

constexpr qint64 MaxPacketBytes = 64 * 1024 * 1024; // files and decoded contents
constexpr int MaxStringSize = 8192;
constexpr int MaxBytesSize = 1024 * 1024;
constexpr qint64 MSecsPerDay = 86400000;
constexpr qint64 MaxDayNumber = 3652059; // 9999-12-31; 0001-01-01 is day 1
constexpr qint64 DateDelta = 693594;     // day number of 1899-12-30, TDateTime zero

// Windows-1252, the ANSI code page of the packets; unmappable characters become '?'.
QByteArray ToAnsi(const QString &text);
QString FromAnsi(const QByteArray &bytes);
// Only characters the ANSI code page holds ('?' for the rest).
QString AnsiOnly(const QString &text);

constexpr int DefaultLcid = 1046;

// Names without control characters, sizes and subtypes that fit the type, and (for
// the list) unique names.
void CheckFieldDef(const TFieldDef &def);
void CheckFieldDefs(const QList<TFieldDef> &defs);
// Field numbers of DEFAULT_ORDER and PRIMARY_KEY within the fields; throws EDatabaseError.
void CheckPacketParams(const TPacketParams &params, qsizetype fieldCount);
// The subtype as kept in TFieldDef::SubType ("money" -> "Money"), or empty when the
// type does not keep it.
QString KeptSubType(TFieldType type, const QString &subtype);

// Stored form of dates and times. Throws EConvertError outside 0001-01-01..9999-12-31.
qint64 TimeStampFromDateTime(TDateTime dt);
TDateTime DateTimeFromTimeStamp(qint64 ts);

// Checks a value read from a packet against its field and returns it in stored
// form; throws on anything the field cannot hold. Bytes keep their stored length (an
// XML packet may hold fewer than the field's width), so a reader can tell a short or
// empty value from zeros.
QVariant CheckPacketValue(const TFieldDef &def, const QVariant &value);

// Caps what a reader may allocate, whatever the counts in the file say.
class SizeBudget {
public:
    void Spend(qint64 bytes);
private:
    qint64 m_used = 0;
};

// A row version as a packet stores it.
enum : quint8 { ValuePresent = 0, ValueNull = 1, ValueUnchanged = 2 };
struct RowVersion {
    int State = 0; // RowState bits: 1 original, 2 deleted, 4 inserted, 8 modified
    TRecordValues Values;
    std::vector<quint8> Flags; // one per field
};
// The records a reader shows: the change log's last version of each record, at the
// place of its first version, without deleted ones. changeLog holds triples (record
// number from 1, record it replaces or 0, status). Throws on a broken log.
QList<TRecordValues> MergeRowVersions(const QList<RowVersion> &rows, const QList<qint64> &changeLog);

[[noreturn]] void Invalid(const QString &why); // "Invalid data packet: ..."

} // namespace DataPacket

class TClientDataSet;

class TField {
public:
    using TFieldSetTextEvent = std::function<void(TField *Sender, const QString &Text)>;

    TField(TClientDataSet *dataSet, const TFieldDef &def, int index);

    TClientDataSet *DataSet() const { return m_dataSet; }
    const TFieldDef &Def() const { return m_def; }
    QString FieldName() const { return m_def.Name; }
    TFieldType DataType() const { return m_def.DataType; }
    int Size() const { return m_def.Size; }
    int Index() const { return m_index; }
    int FieldNo() const { return m_index + 1; }
    bool Required() const { return m_def.Required; }
    bool IsNumeric() const;  // integer and float fields
    bool IsDateTime() const; // date, time and date-time fields

    // Display properties, for the grids.
    QString DisplayLabel() const { return m_displayLabel.isEmpty() ? m_def.Name : m_displayLabel; }
    void SetDisplayLabel(const QString &label);
    QString DisplayName() const { return DisplayLabel(); }
    int DisplayWidth() const;
    void SetDisplayWidth(int width);
    // Used by DisplayText of numeric (FormatFloat) and date-time fields (FormatDateTime).
    QString DisplayFormat() const { return m_displayFormat; }
    void SetDisplayFormat(const QString &format);
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment);
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly);
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);

    // Values of the current record. Reading a NULL gives "", 0, false or no bytes.
    // Writing needs edit or insert state and a field that is not read-only.
    bool IsNull() const;
    void Clear();
    QString AsString() const;
    void SetAsString(const QString &value); // strings longer than Size are cut
    int AsInteger() const;
    void SetAsInteger(int value);
    double AsFloat() const;
    void SetAsFloat(double value);
    Currency AsCurrency() const;
    void SetAsCurrency(Currency value);
    bool AsBoolean() const;
    void SetAsBoolean(bool value);
    TDateTime AsDateTime() const;
    void SetAsDateTime(TDateTime value);
    QByteArray AsBytes() const;
    void SetAsBytes(const QByteArray &value);
    // QString, int, double, bool, QByteArray (dates as TDateTime double); null for NULL.
    QVariant Value() const;
    void SetValue(const QVariant &value);
    // The value before the current edit.
    QVariant OldValue() const;
    // Text as typed: SetText goes through OnSetText when assigned, else SetAsString.
    QString Text() const { return AsString(); }
    void SetText(const QString &text);
    // Text as shown, with DisplayFormat applied.
    QString DisplayText() const;

    TFieldSetTextEvent OnSetText;

private:
    friend class TClientDataSet;
    const QVariant &raw() const;
    void store(const QVariant &stored);
    TDateTime dateTimeOf(const QVariant &stored) const;
    QVariant valueOf(const QVariant &stored) const;
    QString textOf(const QVariant &stored, bool display) const;
    [[noreturn]] void accessError(const char *type) const;
    QVariant fromInteger(qint64 value) const;
    QVariant fromDateTime(TDateTime value) const;
    void layoutChanged();

    TClientDataSet *m_dataSet;
    TFieldDef m_def;
    int m_index;
    QString m_displayLabel;
    int m_displayWidth = -1;
    QString m_displayFormat;
    TAlignment m_alignment;
    bool m_readOnly;
    bool m_visible = true;
};

class TClientDataSet {
public:
    using TDataSetNotifyEvent = std::function<void(TClientDataSet *DataSet)>;
    using TDataSetObserver = std::function<void(TDataEvent event, TField *field)>;
    using TBookmark = quint64;

    TClientDataSet();
    ~TClientDataSet();
    TClientDataSet(const TClientDataSet &) = delete;
    TClientDataSet &operator=(const TClientDataSet &) = delete;

    TFieldDefs &FieldDefs() { return m_fieldDefs; }
    // Fields from FieldDefs, no records, open.
    void CreateDataSet();
    // Close keeps fields and records, so Open shows them again.
    void Open();
    void Close();
    bool Active() const { return m_state != dsInactive; }
    void SetActive(bool active) { active ? Open() : Close(); }
    TDataSetState State() const { return m_state; }

    int FieldCount() const { return int(m_fields.size()); }
    TField *Fields(int i) const { return m_fields.at(size_t(i)).get(); }
    // Names match regardless of case. FieldByName throws "Field 'X' not found".
    TField *FieldByName(const QString &name) const;
    TField *FindField(const QString &name) const;

    void Append();
    void Insert(); // before the current record
    void Edit();   // on an empty dataset: Insert
    void Post();
    void Cancel();
    void Delete();
    void First();
    void Next();
    void Prior();
    void Last();
    bool Eof() const { return m_eof; }
    bool Bof() const { return m_bof; }
    bool IsEmpty() const { return m_records.isEmpty(); }
    int RecordCount() const;
    int RecNo() const; // from 1; -1 without a current record
    void SetRecNo(int recNo);
    bool Modified() const { return m_modified; }
    void EmptyDataSet();

    // Records kept in the order of these fields (";"-separated), empty for insertion order.
    QString IndexFieldNames() const { return m_indexFieldNames; }
    void SetIndexFieldNames(const QString &names);

    TBookmark GetBookmark() const;
    bool BookmarkValid(TBookmark bookmark) const;
    void GotoBookmark(TBookmark bookmark);

    // Any record without moving the cursor (index from 0), for grid models.
    QVariant ValueAt(int record, int field) const;
    QString DisplayTextAt(int record, int field) const;

    // Binary or XML, told apart by the content. On any error the dataset is unchanged.
    void LoadFromFile(const QString &fileName);
    void LoadFromBytes(const QByteArray &data);
    // Posts a pending edit first. The file is written through a temporary file and a
    // rename, so a failure leaves an existing file as it was.
    void SaveToFile(const QString &fileName, TDataPacketFormat format = dfBinary);
    QByteArray SaveToBytes(TDataPacketFormat format = dfBinary);
    TDataPacket Packet() const;

    // Grid notifications; DisableControls holds them back until the matching EnableControls.
    int AddObserver(TDataSetObserver observer);
    void RemoveObserver(int id);
    void DisableControls() { ++m_disableCount; }
    void EnableControls();
    bool ControlsDisabled() const { return m_disableCount > 0; }

    TDataSetNotifyEvent AfterOpen;
    TDataSetNotifyEvent AfterPost;

private:
    friend class TField;
    struct TRecord {
        quint64 Id;
        TRecordValues Values;
    };

    void checkActive() const;
    void checkBrowseMode();
    void buildFields(const QList<TFieldDef> &defs);
    void loadPacket(TDataPacket packet);
    void beginEdit(TDataSetState state, int insertAt);
    void setState(TDataSetState state);
    void sortRecords();
    void moveTo(int index);
    const QVariant &currentValue(int field) const;
    void setCurrentValue(TField *field, const QVariant &value);
    void notify(TDataEvent event, TField *field = nullptr);

    TFieldDefs m_fieldDefs;
    std::vector<std::unique_ptr<TField>> m_fields;
    QList<TRecord> m_records;
    quint64 m_nextId = 1;
    bool m_hasData = false;
    TPacketParams m_params;
    TDataSetState m_state = dsInactive;
    int m_cur = -1;
    bool m_eof = true;
    bool m_bof = true;
    TRecordValues m_buffer;
    int m_insertAt = 0;
    bool m_modified = false;
    QString m_indexFieldNames;
    QList<QPair<int, TDataSetObserver>> m_observers;
    int m_nextObserver = 1;
    int m_disableCount = 0;
};
