#include "ClientDataSet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One field of every type, a record full of values, one of NULLs and one of empty values.
void fillEveryType(TClientDataSet &ds)
{
    ds.FieldDefs().Add("S", ftString, 10);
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
    ds.FieldDefs().Add("M", ftMemo, 0, true);
    ds.FieldDefs().Add("BL", ftBlob);
    ds.CreateDataSet();
    ds.FieldByName("W")->SetReadOnly(false);

    QByteArray all;
    for (int i = 0; i < 256; ++i) all.append(char(i));
    ds.Append();
    ds.FieldByName("S")->SetAsString(QString::fromUtf8("Ação €"));
    ds.FieldByName("W")->SetAsString(QString::fromUtf8("Ωλ𝄞"));
    ds.FieldByName("I2")->SetAsInteger(-32768);
    ds.FieldByName("I4")->SetAsInteger(2147483647);
    ds.FieldByName("B")->SetAsBoolean(true);
    ds.FieldByName("F")->SetAsFloat(64.6);
    ds.FieldByName("D")->SetAsDateTime(EncodeDate(1988, 4, 12));
    ds.FieldByName("T")->SetAsDateTime(EncodeTime(10, 0, 0, 123));
    ds.FieldByName("DT")->SetAsDateTime(EncodeDate(1988, 4, 12) + EncodeTime(23, 59, 59, 7));
    ds.FieldByName("BY")->SetAsBytes("\x01\x02");
    ds.FieldByName("VB")->SetAsBytes("abc");
    ds.FieldByName("M")->SetAsString("a'b\"c&d\r\ne<f>\tg");
    ds.FieldByName("BL")->SetAsBytes(all);
    ds.Post();

    ds.Append();
    ds.FieldByName("M")->SetAsString("");
    ds.Post();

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

class DataPacketRoundTrip : public ::testing::TestWithParam<TDataPacketFormat> {};

} // namespace

// A dataset holding `loaded` refuses `bad` with a message and keeps what it held.
void ExpectRefused(const QByteArray &loaded, const QByteArray &bad, const char *what)
{
    TClientDataSet ds;
    ds.LoadFromBytes(loaded);
    const TDataPacket before = ds.Packet();
    try {
        ds.LoadFromBytes(bad);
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
    const TDataPacket written = ds.Packet();

    TClientDataSet back;
    back.LoadFromBytes(ds.SaveToBytes(GetParam()));
    EXPECT_EQ(back.Packet().Fields, written.Fields);
    ASSERT_EQ(back.RecordCount(), 3);
    for (int r = 0; r < 3; ++r)
        for (int f = 0; f < back.FieldCount(); ++f)
            EXPECT_EQ(back.ValueAt(r, f), ds.ValueAt(r, f)) << "record " << r << " field " << back.Fields(f)->FieldName().toStdString();

    back.First();
    EXPECT_EQ(back.FieldByName("S")->AsString(), QString::fromUtf8("Ação €"));
    EXPECT_EQ(back.FieldByName("BY")->AsBytes(), QByteArray("\x01\x02\x00\x00", 4));
    EXPECT_EQ(back.FieldByName("DT")->AsDateTime(), EncodeDate(1988, 4, 12) + EncodeTime(23, 59, 59, 7));
    EXPECT_TRUE(back.FieldByName("W")->ReadOnly());
    back.Next();
    EXPECT_TRUE(back.FieldByName("S")->IsNull());
    EXPECT_TRUE(back.FieldByName("BL")->IsNull());
    EXPECT_FALSE(back.FieldByName("M")->IsNull());
    back.Next();
    EXPECT_FALSE(back.FieldByName("S")->IsNull()); // empty, not NULL
    EXPECT_EQ(back.FieldByName("S")->AsString(), QString());
    EXPECT_EQ(back.FieldByName("D")->AsDateTime(), -1.0);
}

TEST_P(DataPacketRoundTrip, SavesToAFileThroughATemporaryOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("dados.pkt");
    TClientDataSet ds;
    fillEveryType(ds);
    ds.SaveToFile(path, GetParam());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"dados.pkt"}); // no temporary left

    TClientDataSet back;
    back.LoadFromFile(path);
    EXPECT_EQ(back.Packet(), ds.Packet());
    EXPECT_THROW(back.LoadFromFile(dir.filePath("missing.pkt")), EDatabaseError);
    EXPECT_THROW(ds.SaveToFile(dir.filePath("no/such/folder.pkt"), GetParam()), EDatabaseError);
}

TEST(DataPacketFile, AFailedSaveKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("dados.pkt");
    const auto content = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    TClientDataSet ds;
    ds.FieldDefs().Add("M", ftMemo);
    ds.FieldDefs().Add("Big", ftBytes, 70000);
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName("M")->SetAsString("ok");
    ds.Post();
    ds.SaveToFile(path, dfXMLUTF8);
    const QByteArray before = content();
    ASSERT_FALSE(before.isEmpty());

    // XML cannot carry a control character; the binary form holds no field above 65535 bytes
    ds.Edit();
    ds.FieldByName("M")->SetAsString("bell\a");
    EXPECT_THROW(ds.SaveToFile(path, dfXMLUTF8), EDatabaseError);
    EXPECT_THROW(ds.SaveToFile(path, dfBinary), EDatabaseError);
    EXPECT_EQ(content(), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"dados.pkt"});
}

INSTANTIATE_TEST_SUITE_P(Formats, DataPacketRoundTrip, ::testing::Values(dfBinary, dfXMLUTF8),
                         [](const auto &info) { return info.param == dfBinary ? "Binary" : "Xml"; });
