/*
 * Round-trip tests for the client dataset's data packets. A dataset filled with one field of every
 * type is saved in a packet format, to bytes or to a file, and then loaded into a second dataset.
 * The test compares that dataset's field definitions, records and params with those of the first.
 * Each TEST_P runs once for the binary form and once for UTF-8 XML. The plain tests cover a failed
 * save and refused PARAMS. ExpectRefused is also linked into the XML tests: it checks that a
 * rejected load throws EDatabaseError with a message and leaves the loaded packet unchanged.
 */
#include "ClientDataSet.h"
#include "FileStreamErrors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One field of every type, a record full of values, one of NULLs and one of empty values.
void fillEveryType(TClientDataSet &ds)
{
    ds.FieldDefs().Add("S", ftString, 10);
    // W's definition is read-only so the flag can be checked after a round trip. The field's own
    // flag is lifted after CreateDataSet so the test can still write values, while the definition
    // keeps the flag, as the Fields comparison and the ReadOnly check below expect.
    ds.FieldDefs().Add("W", ftWideString, 5).ReadOnly = true;
    ds.FieldDefs().Add("I2", ftSmallint);
    ds.FieldDefs().Add("I4", ftInteger);
    ds.FieldDefs().Add("B", ftBoolean);
    ds.FieldDefs().Add("F", ftFloat);
    ds.FieldDefs().Add("D", ftDate);
    ds.FieldDefs().Add("T", ftTime);
    ds.FieldDefs().Add("DT", ftDateTime);
    ds.FieldDefs().Add("BY", ftBytes, 4);
    ds.FieldDefs().Add("VB", ftVarBytes, 6);
    // The fourth argument set to true is the same form that the XML writer test expects to produce
    // required="true".
    ds.FieldDefs().Add("M", ftMemo, 0, true);
    ds.FieldDefs().Add("BL", ftBlob);
    ds.CreateDataSet();
    ds.FieldByName("W")->SetReadOnly(false);

    QByteArray all;
    // Every byte value from 0 to 255 in order, so the blob covers control characters, NUL and high
    // bytes.
    for (int i = 0; i < 256; ++i) all.append(char(i));
    ds.Append();
    ds.FieldByName("S")->SetAsString(QString::fromUtf8("Ação €"));
    // The last character lies outside the Basic Multilingual Plane, so in UTF-16 these three
    // characters take four units of the field's five.
    ds.FieldByName("W")->SetAsString(QString::fromUtf8("Ωλ𝄞"));
    // These are the lowest 16-bit value and the highest 32-bit value, so a narrowed or sign-lost
    // integer shows up.
    ds.FieldByName("I2")->SetAsInteger(-32768);
    ds.FieldByName("I4")->SetAsInteger(2147483647);
    ds.FieldByName("B")->SetAsBoolean(true);
    ds.FieldByName("F")->SetAsFloat(64.6);
    ds.FieldByName("D")->SetAsDateTime(EncodeDate(1988, 4, 12));
    ds.FieldByName("T")->SetAsDateTime(EncodeTime(10, 0, 0, 123));
    ds.FieldByName("DT")->SetAsDateTime(EncodeDate(1988, 4, 12) + EncodeTime(23, 59, 59, 7));
    // Two bytes in a four-byte fixed field: this is the case that comes back differently in each
    // format.
    ds.FieldByName("BY")->SetAsBytes("\x01\x02");
    ds.FieldByName("VB")->SetAsBytes("abc");
    // XML-special characters, a CR LF pair and a tab, all of which the XML writer has to escape
    // and the reader has to restore exactly.
    ds.FieldByName("M")->SetAsString("a'b\"c&d\r\ne<f>\tg");
    ds.FieldByName("BL")->SetAsBytes(all);
    ds.Post();

    // This record sets only M, to an empty string, so every other field stays NULL while the memo
    // is expected back as not NULL.
    ds.Append();
    ds.FieldByName("M")->SetAsString("");
    ds.Post();

    // This record has empty values rather than NULL in the string, bytes and blob fields, plus
    // edge values: false, a negative float, date -1.0, the first day of year 1 and time zero.
    ds.Append();
    for (const char *name : {"S", "W", "VB", "BL"}) ds.FieldByName(name)->SetAsString("");
    ds.FieldByName("M")->SetAsString("x");
    ds.FieldByName("B")->SetAsBoolean(false);
    ds.FieldByName("F")->SetAsFloat(-0.25);
    ds.FieldByName("D")->SetAsDateTime(-1.0);                   // 1899-12-29
    ds.FieldByName("DT")->SetAsDateTime(EncodeDate(1, 1, 1));   // midnight, first day
    ds.FieldByName("T")->SetAsDateTime(0);
    ds.Post();
}

// The fixture takes the packet format as its parameter; the INSTANTIATE at the end gives it the
// binary and XML values.
class DataPacketRoundTrip : public ::testing::TestWithParam<TDataPacketFormat> {};

} // namespace

// A dataset holding `loaded` refuses `bad` with a message and keeps what it held.
void ExpectRefused(const QByteArray &loaded, const QByteArray &bad, const char *what)
{
    TClientDataSet ds;
    ds.LoadFromBytes(loaded);
    // A snapshot of the packet taken before the bad load, so the comparison at the end proves that
    // nothing was half-replaced.
    const TDataPacket before = ds.Packet();
    try {
        ds.LoadFromBytes(bad);
        // ADD_FAILURE rather than FAIL, so the packet comparison still runs after a wrongly
        // accepted load. Any exception type other than EDatabaseError escapes and fails the
        // calling test.
        ADD_FAILURE() << what << ": accepted";
    } catch (const EDatabaseError &e) {
        EXPECT_FALSE(e.message().isEmpty()) << what;
    }
    EXPECT_EQ(ds.Packet(), before) << what;
}

TEST_P(DataPacketRoundTrip, EveryFieldTypeWithNullsComesBack)
{
    TClientDataSet ds;
    fillEveryType(ds);
    // The packet is taken before saving, so the comparison is with what was built rather than with
    // what was written.
    const TDataPacket written = ds.Packet();

    TClientDataSet back;
    back.LoadFromBytes(ds.SaveToBytes(GetParam()));
    EXPECT_EQ(back.Packet().Fields, written.Fields);
    ASSERT_EQ(back.RecordCount(), 3);
    // BY is left out of the value-by-value loop because the binary form pads it; it is checked on
    // its own below.
    const int by = back.FieldByName("BY")->Index();
    for (int r = 0; r < 3; ++r) {
        for (int f = 0; f < back.FieldCount(); ++f) {
            if (f == by) continue;
            // Values are compared by record and field index, which relies on the loaded dataset
            // keeping the field order.
            EXPECT_EQ(back.ValueAt(r, f), ds.ValueAt(r, f)) << "record " << r << " field " << back.Fields(f)->FieldName().toStdString();
        }
    }

    back.First();
    EXPECT_EQ(back.FieldByName("S")->AsString(), QString::fromUtf8("Ação €"));
    // Two bytes of a four-byte field: the XML packet keeps their length, the binary one
    // has room for the whole width only.
    EXPECT_EQ(back.FieldByName("BY")->AsBytes(),
              GetParam() == dfXMLUTF8 ? QByteArray("\x01\x02") : QByteArray("\x01\x02\x00\x00", 4));
    EXPECT_EQ(back.FieldByName("DT")->AsDateTime(), EncodeDate(1988, 4, 12) + EncodeTime(23, 59, 59, 7));
    EXPECT_TRUE(back.FieldByName("W")->ReadOnly());
    back.Next();
    // Record 1 had only M set, so S and BL must come back NULL rather than empty.
    EXPECT_TRUE(back.FieldByName("S")->IsNull());
    EXPECT_TRUE(back.FieldByName("BL")->IsNull());
    EXPECT_FALSE(back.FieldByName("M")->IsNull());
    back.Next();
    // Record 2 holds an empty S: it must read as an empty string without being NULL.
    EXPECT_FALSE(back.FieldByName("S")->IsNull()); // empty, not NULL
    EXPECT_EQ(back.FieldByName("S")->AsString(), QString());
    // Date -1.0 lies before the zero day and must keep its sign through both formats.
    EXPECT_EQ(back.FieldByName("D")->AsDateTime(), -1.0);
}

TEST_P(DataPacketRoundTrip, SavesToAFileThroughATemporaryOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("dados.pkt");
    TClientDataSet ds;
    fillEveryType(ds);
    ds.SaveToFile(path, GetParam());
    // Only the target file is left in the folder, so any temporary file used on the way has been
    // renamed or removed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"dados.pkt"}); // no temporary left

    TClientDataSet back;
    back.LoadFromFile(path);
    TDataPacket esperado = ds.Packet();
    // The expected records are adjusted to what the binary form gives back: "\x01\x02" becomes 01
    // 02 00 00. NULL values (invalid variants) are left as they are.
    if (GetParam() == dfBinary) {
        // The binary form pads fixed bytes to their width.
        const int by = ds.FieldByName("BY")->Index();
        for (TRecordValues &r : esperado.Records)
            if (r[by].isValid()) r[by] = r[by].toByteArray().leftJustified(4, '\0');
    }
    EXPECT_EQ(back.Packet().Fields, esperado.Fields);
    EXPECT_EQ(back.Packet().Records, esperado.Records);
    // The binary form always names the locale: the default one for a dataset made here.
    EXPECT_EQ(back.Packet().Params.Lcid, GetParam() == dfBinary ? std::optional<int>(1046) : std::nullopt);
    // A file that cannot be opened or created is told by its own kind, with its name, so
    // a caller can say so in the user's language.
    const QString ausente = dir.filePath("missing.pkt"), semPasta = dir.filePath("no/such/folder.pkt");
    try {
        // A missing source must raise EFOpenError carrying the path that was asked for, not a
        // generic EDatabaseError.
        back.LoadFromFile(ausente);
        ADD_FAILURE() << "a missing file was read";
    } catch (const EFOpenError &e) {
        EXPECT_EQ(e.FileName(), ausente);
    }
    try {
        // A target inside a folder that does not exist must raise EFCreateError carrying that
        // path.
        ds.SaveToFile(semPasta, GetParam());
        ADD_FAILURE() << "a file was written in a missing folder";
    } catch (const EFCreateError &e) {
        EXPECT_EQ(e.FileName(), semPasta);
    }
}

TEST(DataPacketFile, AFailedSaveKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("dados.pkt");
    // This reads the file as it is on disk, and gives an empty array when the file cannot be
    // opened.
    const auto content = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    TClientDataSet ds;
    ds.FieldDefs().Add("M", ftMemo);
    // A fixed bytes field of 70000 bytes, above the 65535 the binary form can hold, so every
    // binary save of this dataset fails.
    ds.FieldDefs().Add("Big", ftBytes, 70000);
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName("M")->SetAsString("ok");
    ds.Post();
    // The first XML save succeeds and gives the content that the failed saves must leave
    // untouched.
    ds.SaveToFile(path, dfXMLUTF8);
    const QByteArray before = content();
    ASSERT_FALSE(before.isEmpty());

    // XML cannot carry a control character; the binary form holds no field above 65535 bytes
    ds.Edit();
    // BEL is a control character, so the XML save now throws as well.
    ds.FieldByName("M")->SetAsString("bell\a");
    EXPECT_THROW(ds.SaveToFile(path, dfXMLUTF8), EDatabaseError);
    EXPECT_THROW(ds.SaveToFile(path, dfBinary), EDatabaseError);
    // After both failures the old file is byte-for-byte intact and no temporary file is left
    // beside it.
    EXPECT_EQ(content(), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"dados.pkt"});
}

// Subtypes beyond the type and the packet's PARAMS read from a file are written back
// in either form, whatever form the file had.
TEST_P(DataPacketRoundTrip, SubtypesAndParamsOfAFileAreKept)
{
    // Six fields with five kept subtypes; Obs's "Text" marks a memo and is read back as no
    // subtype. PARAMS holds a field-number list, a key, a locale and an autoinc counter.
    const QByteArray xml =
        "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"Id\" fieldtype=\"i4\" readonly=\"true\" SUBTYPE=\"Autoinc\"/>"
        "<FIELD attrname=\"Preco\" fieldtype=\"r8\" SUBTYPE=\"Money\"/>"
        "<FIELD attrname=\"Foto\" fieldtype=\"bin.hex\" SUBTYPE=\"Graphics\"/>"
        "<FIELD attrname=\"Doc\" fieldtype=\"bin.hex\" SUBTYPE=\"TypedBinary\"/>"
        "<FIELD attrname=\"Sigla\" fieldtype=\"string\" SUBTYPE=\"FixedChar\" WIDTH=\"3\"/>"
        "<FIELD attrname=\"Obs\" fieldtype=\"bin.hex\" SUBTYPE=\"Text\"/>"
        "</FIELDS><PARAMS DEFAULT_ORDER=\"5 1\" PRIMARY_KEY=\"1\" LCID=\"1033\" AUTOINCVALUE=\"8\"/></METADATA>"
        "<ROWDATA><ROW Id=\"7\" Preco=\"12.5\" Foto=\"AQI=\" Sigla=\"SP \" Obs=\"x\"/></ROWDATA></DATAPACKET>";
    TClientDataSet ds;
    ds.LoadFromBytes(xml);
    const TDataPacket lido = ds.Packet();
    const QStringList subtipos{"Autoinc", "Money", "Graphics", "TypedBinary", "FixedChar", ""};
    // The subtypes are checked by position, so this also proves that the field order is kept.
    for (int i = 0; i < subtipos.size(); ++i) EXPECT_EQ(lido.Fields[i].SubType, subtipos[i]) << i;
    EXPECT_EQ(lido.Params.DefaultOrder, (QList<int>{5, 1}));
    EXPECT_EQ(lido.Params.PrimaryKey, QList<int>{1});
    EXPECT_EQ(lido.Params.Lcid, 1033);
    EXPECT_EQ(lido.Params.AutoIncValue, 8);

    // Through the form under test, then through the other one and back.
    const TDataPacketFormat outra = GetParam() == dfBinary ? dfXMLUTF8 : dfBinary;
    TClientDataSet uma, duas;
    uma.LoadFromBytes(ds.SaveToBytes(GetParam()));
    duas.LoadFromBytes(uma.SaveToBytes(outra));
    for (TClientDataSet *d : {&uma, &duas}) {
        EXPECT_EQ(d->Packet().Fields, lido.Fields);
        EXPECT_EQ(d->Packet().Params, lido.Params);
        EXPECT_EQ(d->Packet().Records, lido.Records);
    }
    if (GetParam() == dfXMLUTF8) {
        // The XML is also checked as text, so the attribute order of FIELD and PARAMS is fixed,
        // not just what it means.
        const QString texto = QString::fromUtf8(ds.SaveToBytes(dfXMLUTF8));
        EXPECT_TRUE(texto.contains("<FIELD attrname=\"Id\" fieldtype=\"i4\" readonly=\"true\" SUBTYPE=\"Autoinc\"/>"));
        EXPECT_TRUE(texto.contains("<FIELD attrname=\"Sigla\" fieldtype=\"string\" SUBTYPE=\"FixedChar\" WIDTH=\"3\"/>"));
        EXPECT_TRUE(texto.contains("<PARAMS DEFAULT_ORDER=\"5 1\" PRIMARY_KEY=\"1\" LCID=\"1033\" AUTOINCVALUE=\"8\"/>"));
    }
}

TEST(DataPacketParams, FieldNumbersOutsideTheFieldsAndControlCharactersInNamesAreRefused)
{
    const QByteArray bom = "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>";
    const QByteArray fim = "</METADATA><ROWDATA/></DATAPACKET>";
    const QByteArray campo = "<FIELD attrname=\"A\" fieldtype=\"i4\"/></FIELDS>";
    const QByteArray ok = bom + campo + "<PARAMS/>" + fim;
    // With one field, field number 2 is out of range; together with PRIMARY_KEY 0 below, this
    // shows that numbers count from 1.
    ExpectRefused(ok, bom + campo + "<PARAMS DEFAULT_ORDER=\"2\"/>" + fim, "DEFAULT_ORDER beyond the fields");
    ExpectRefused(ok, bom + campo + "<PARAMS PRIMARY_KEY=\"0\"/>" + fim, "PRIMARY_KEY 0");
    ExpectRefused(ok, bom + campo + "<PARAMS LCID=\"x\"/>" + fim, "LCID not a number");
    // &#010; puts a line feed into fieldname, which must be refused even though attrname is plain.
    ExpectRefused(ok, bom + "<FIELD fieldname=\"a&#010;b\" attrname=\"a_b\" fieldtype=\"i4\"/></FIELDS><PARAMS/>" + fim,
                  "line break in a field name");
    // A subtype the type does not keep is no error: it is left out.
    TClientDataSet ds;
    // Money on an i4 field: the load succeeds and the subtype is dropped.
    ds.LoadFromBytes(bom + "<FIELD attrname=\"A\" fieldtype=\"i4\" SUBTYPE=\"Money\"/></FIELDS><PARAMS/>" + fim);
    EXPECT_EQ(ds.Fields(0)->Def().SubType, QString());
}

// The generated names give test names ending in /Binary and /Xml.
INSTANTIATE_TEST_SUITE_P(Formats, DataPacketRoundTrip, ::testing::Values(dfBinary, dfXMLUTF8),
                         [](const auto &info) { return info.param == dfBinary ? "Binary" : "Xml"; });
