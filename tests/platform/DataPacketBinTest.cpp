/*
 * Checks the binary packet reader and writer of TClientDataSet against packets built by hand.
 * Loading must give the expected fields and records, and saving must give back the same bytes. Cut
 * or broken packets must be refused, with the dataset left holding the packet it had loaded
 * before.
 */
#include "ClientDataSet.h"
#include "DataPacketBin.h"

#include <gtest/gtest.h>

// A dataset holding `loaded` refuses `bad` and keeps what it held (DataPacketRoundTripTest.cpp).
void ExpectRefused(const QByteArray &loaded, const QByteArray &bad, const char *what);

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so the spaces in the literals only
// help reading.
QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

// One double field "NewCust", LCID 1033, one record holding 9851.0.
const QByteArray Smallest = hex("9619E0BD 01000000 18000000 0100 01000000 03000000 3700"
                                "074E6577437573740800040000000000"
                                "0100044C4349440400010009040000"
                                "0000 0000000080 3DC340");

// "Nome" string WIDTH 10 and "Valor" double; records ("Ab", 1.5) and ("", NULL).
const QByteArray TwoFields = hex("9619E0BD 01000000 18000000 0200 02000000 03000000 4E00"
                                 "044E6F6D65 0100 4900 0000 0100 055749445448 0200 0200 0A00"
                                 "0556616C6F72 0800 0400 0000 0000"
                                 "0100 044C434944 0400 0100 16040000"
                                 "00 00 024162 000000000000F83F"
                                 "00 04 0100");

// data is taken by value, so the shared packets stay unchanged. replace overwrites bytes.size()
// bytes at offset and inserts nothing.
QByteArray patched(QByteArray data, int offset, const QByteArray &bytes) { return data.replace(offset, bytes.size(), bytes); }

} // namespace

TEST(DataPacketBin, SmallestPacketReadsAndWritesByteForByte)
{
    // The length check catches a slip in the hex literal before anything else is tested.
    ASSERT_EQ(Smallest.size(), 65);
    TClientDataSet ds;
    ds.LoadFromBytes(Smallest);
    ASSERT_EQ(ds.FieldCount(), 1);
    EXPECT_EQ(ds.Fields(0)->FieldName(), QString("NewCust"));
    EXPECT_EQ(ds.Fields(0)->DataType(), ftFloat);
    EXPECT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.FieldByName("NewCust")->AsFloat(), 9851.0);
    // The saved packet must equal the literal byte for byte.
    EXPECT_EQ(ds.SaveToBytes(dfBinary), Smallest);
}

TEST(DataPacketBin, WritesStringsEmptyStringsAndNullsAsThePlatform)
{
    TClientDataSet ds;
    ds.FieldDefs().Add("Nome", ftString, 10);
    ds.FieldDefs().Add("Valor", ftFloat);
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName("Nome")->SetAsString("Ab");
    ds.FieldByName("Valor")->SetAsFloat(1.5);
    ds.Post();
    ds.Append();
    ds.FieldByName("Nome")->SetAsString("");
    ds.Post();
    // Comparing hex strings makes a mismatch readable in the failure output.
    EXPECT_EQ(ds.SaveToBytes(dfBinary).toHex(), TwoFields.toHex());

    TClientDataSet back;
    back.LoadFromBytes(TwoFields);
    // The second record has an empty Nome that is not null, and a null Valor.
    back.Last();
    EXPECT_FALSE(back.FieldByName("Nome")->IsNull());
    EXPECT_TRUE(back.FieldByName("Valor")->IsNull());
    EXPECT_EQ(back.FieldByName("Nome")->Size(), 10);
}

TEST(DataPacketBin, AppliesAnUnmergedChangeLog)
{
    // record 1 (inserted, then changed) replaced by record 2, whose "Nome" is flagged unchanged
    QByteArray data = TwoFields.left(63);
    data = patched(data, 22, hex("9900"));
    data += hex("0200 044C434944 0400 0100 16040000"
                "0A4348414E47455F4C4F47 0400 8200 06000000 01000000 00000000 04000000 02000000 01000000 08000000");
    // That byte is set to the packet's length at this point, which is where the record bytes
    // appended next begin.
    data = patched(data, 22, QByteArray(1, char(data.size())));
    data += hex("05 00 024162 000000000000F83F"
                "0C 02 0000000000000440");
    TClientDataSet ds;
    ds.LoadFromBytes(data);
    // Only the replacing record remains. Nome is carried from the record it replaces, and Valor
    // comes from the new record.
    ASSERT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.FieldByName("Nome")->AsString(), QString("Ab"));
    EXPECT_EQ(ds.FieldByName("Valor")->AsFloat(), 2.5);
}

TEST(DataPacketBin, RefusesEveryTruncationAndLeavesTheDataSetAlone)
{
    // Every prefix shorter than the full packet, the empty one included, must be refused. The
    // smallest packet is loaded first, so a refusal can be seen to leave it in place.
    for (int n = 0; n < TwoFields.size(); ++n)
        ExpectRefused(Smallest, TwoFields.left(n), qPrintable(QStringLiteral("cut at %1").arg(n)));
}

TEST(DataPacketBin, RefusesBrokenPackets)
{
    struct Case {
        const char *what;
        QByteArray data;
    };
    // Each case corrupts one spot of the two-field packet, or adds one byte after the end.
    const Case cases[] = {
        {"magic", patched(TwoFields, 0, hex("00"))},
        {"header length", patched(TwoFields, 8, hex("19"))},
        {"no fields", patched(TwoFields, 12, hex("0000"))},
        {"more records than bytes", patched(TwoFields, 14, hex("FFFFFF7F"))},
        {"first record offset", patched(TwoFields, 22, hex("4F"))},
        {"array field type", patched(TwoFields, 31, hex("C9"))},
        {"BCD field type", patched(TwoFields, 57, hex("05"))},
        {"string longer than its width", patched(TwoFields, 80, hex("0C"))},
        {"field flag 3", patched(TwoFields, 79, hex("03"))},
        {"NUL field name", patched(TwoFields, 24, hex("00"))},
        {"bytes after the last record", TwoFields + hex("00")},
        {"oversized width", patched(TwoFields, 47, hex("FFFF"))},
        // a name neither form could carry both ways
        {"control character in a field name", patched(TwoFields, 26, hex("01"))},
        {"C1 control character in a field name", patched(TwoFields, 26, hex("81"))},
    };
    for (const Case &c : cases) ExpectRefused(Smallest, c.data, c.what);
}

// A blob declared with a WIDTH (a database's blob of 8) keeps it, so the packet
// re-saves byte for byte.
TEST(DataPacketBin, ABlobKeepsItsWidthByteForByte)
{
    // The QByteArray(data, size) form keeps the trailing NUL, which a plain string literal
    // constructor would stop at.
    const QByteArray blob = hex("9619E0BD 01000000 18000000 0100 01000000 03000000 5500"
                                "044E6F7465 0400 4B00 0000 0200"
                                "07") + "SUBTYPE" + hex("0200 4900 0700") + QByteArray("Binary\0", 7)
                          + hex("05") + "WIDTH" + hex("0200 0200 0800")
                          + hex("0100 044C434944 0400 0100 16040000"
                                "00 00 0A000000 00010203040506070809");
    TClientDataSet ds;
    ds.LoadFromBytes(blob);
    EXPECT_EQ(ds.Fields(0)->DataType(), ftBlob);
    EXPECT_EQ(ds.Fields(0)->Size(), 8);
    EXPECT_EQ(ds.Fields(0)->AsBytes(), hex("00010203040506070809"));
    // Saving must give back the declared width of 8 in the same bytes.
    EXPECT_EQ(ds.SaveToBytes(dfBinary).toHex(), blob.toHex());
}

TEST(DataPacketBin, WritesSubtypeWithATwoByteLengthAsThePlatform)
{
    TClientDataSet ds;
    ds.FieldDefs().Add("M", ftMemo);
    ds.CreateDataSet();
    // name, size 2, type 0x49 (varying ANSI string), two-byte length 5, "Text" and its NUL
    const QByteArray subtype = hex("07") + "SUBTYPE" + hex("0200 4900 0500") + QByteArray("Text\0", 5);
    // The saved packet is searched for the subtype property, and its hex is printed if the
    // property is absent.
    EXPECT_TRUE(ds.SaveToBytes(dfBinary).contains(subtype)) << ds.SaveToBytes(dfBinary).toHex().constData();
}
