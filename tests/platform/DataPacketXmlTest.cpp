/*
 * Tests of the XML form of the data packet. They cover the exact text written for each field type
 * and the prolog, encoding, case, whitespace and change-log variants a load accepts. They also
 * cover how dates, times and base64 values are read, what a re-save keeps, and a table of broken
 * packets that must be refused. packet() builds a document from a FIELDS fragment, a ROWDATA
 * fragment and a PARAMS element, and most read cases feed it NomeValor and Rows, then check the
 * result with expectJoaoAndTwo. ExpectRefused comes from the round-trip test file.
 */
#include "ClientDataSet.h"

#include <cstring>
#include <gtest/gtest.h>

// A dataset holding `loaded` refuses `bad` and keeps what it held (DataPacketRoundTripTest.cpp).
void ExpectRefused(const QByteArray &loaded, const QByteArray &bad, const char *what);

namespace {

// The two trailing spaces are part of the prolog the writer emits; the DTD case below finds its
// place by replacing "  <DATAPACKET".
const char *const Prolog = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>  ";

// Nome (string 10) and Valor (r8): ("João", 1.5) and (NULL, 2), in the variants files come in.
QByteArray packet(const char *fields, const char *rows, const char *params = "<PARAMS/>")
{
    // The order is METADATA (FIELDS, then PARAMS) followed by ROWDATA, which is the order the
    // reader requires, since "ROWDATA before METADATA" is refused.
    return QByteArray(Prolog) + "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>" + fields + "</FIELDS>" + params
         + "</METADATA><ROWDATA>" + rows + "</ROWDATA></DATAPACKET>";
}
const char *const NomeValor = "<FIELD attrname=\"Nome\" fieldtype=\"string\" WIDTH=\"10\"/><FIELD attrname=\"Valor\" fieldtype=\"r8\"/>";
// The UTF-8 bytes for "ã". The second row omits Nome, which is how a NULL is written.
const char *const Rows = "<ROW Nome=\"Jo\xC3\xA3o\" Valor=\"1.5\"/><ROW Valor=\"2\"/>";

void expectJoaoAndTwo(TClientDataSet &ds, const char *variant)
{
    // SCOPED_TRACE labels each failure with its variant; a failed ASSERT returns only from this
    // helper, so the loop in the caller moves on.
    SCOPED_TRACE(variant);
    ASSERT_EQ(ds.RecordCount(), 2);
    ds.First();
    EXPECT_EQ(ds.FieldByName("Nome")->AsString(), QString::fromUtf8("João"));
    EXPECT_EQ(ds.FieldByName("Valor")->AsFloat(), 1.5);
    ds.Next();
    EXPECT_TRUE(ds.FieldByName("Nome")->IsNull());
    EXPECT_EQ(ds.FieldByName("Valor")->AsFloat(), 2.0);
}

} // namespace

TEST(DataPacketXml, WritesTheTextsOfThePlatform)
{
    TClientDataSet ds;
    ds.FieldDefs().Add("Nome", ftString, 20);
    ds.FieldDefs().Add("Valor", ftFloat);
    ds.FieldDefs().Add("Data", ftDate);
    ds.FieldDefs().Add("Hora", ftTime);
    ds.FieldDefs().Add("Quando", ftDateTime);
    ds.FieldDefs().Add("Ativo", ftBoolean);
    ds.FieldDefs().Add("Obs", ftMemo);
    ds.FieldDefs().Add("Dados", ftBytes, 3);
    // A required integer, expected in the output as required="true".
    ds.FieldDefs().Add("N", ftInteger, 0, true);
    // A name with a space is written as fieldname with the original name and attrname with an
    // underscore, which is the name ROW attributes use.
    ds.FieldDefs().Add("Meu Campo", ftString, 5).ReadOnly = true;
    ds.CreateDataSet();
    const TDateTime day = EncodeDate(1988, 4, 12);
    ds.Append();
    ds.FieldByName("Nome")->SetAsString(QString::fromUtf8("Zé"));
    ds.FieldByName("Valor")->SetAsFloat(64.6);
    ds.FieldByName("Data")->SetAsDateTime(day);
    ds.FieldByName("Hora")->SetAsDateTime(EncodeTime(10, 0, 0, 0));
    ds.FieldByName("Quando")->SetAsDateTime(day);
    ds.FieldByName("Ativo")->SetAsBoolean(true);
    ds.FieldByName("Obs")->SetAsString("a'b\"c&d\r\ne");
    ds.FieldByName("Dados")->SetAsBytes("\x01\x02\x03");
    ds.FieldByName("N")->SetAsInteger(5);
    ds.Post();
    ds.Append();
    ds.FieldByName("Valor")->SetAsFloat(8.8);
    ds.FieldByName("Quando")->SetAsDateTime(day + EncodeTime(10, 0, 0, 0));
    ds.FieldByName("Ativo")->SetAsBoolean(false);
    ds.FieldByName("N")->SetAsInteger(-7);
    ds.Post();
    ds.Append();
    ds.FieldByName("Valor")->SetAsFloat(2);
    ds.FieldByName("Hora")->SetAsDateTime(EncodeTime(23, 5, 9, 45));
    ds.FieldByName("N")->SetAsInteger(0);
    ds.Post();

    // Values are written as follows. A float uses its shortest text ("64.6"). A date is YYYYMMDD.
    // A time is HH:MM:SS followed directly by three millisecond digits, so 23:05:09.045 becomes
    // "23:05:09045". A datetime gets a "T" part only when its time is not midnight. Booleans are
    // TRUE or FALSE. A memo is bin.hex with SUBTYPE Text, but its value is plain escaped text.
    // Bytes are base64. NULL fields are left out of ROW.
    const QString expected = QString::fromUtf8(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"Nome\" fieldtype=\"string\" WIDTH=\"20\"/>"
        "<FIELD attrname=\"Valor\" fieldtype=\"r8\"/>"
        "<FIELD attrname=\"Data\" fieldtype=\"date\"/>"
        "<FIELD attrname=\"Hora\" fieldtype=\"time\"/>"
        "<FIELD attrname=\"Quando\" fieldtype=\"dateTime\"/>"
        "<FIELD attrname=\"Ativo\" fieldtype=\"boolean\"/>"
        "<FIELD attrname=\"Obs\" fieldtype=\"bin.hex\" SUBTYPE=\"Text\"/>"
        "<FIELD attrname=\"Dados\" fieldtype=\"bin.hex\" WIDTH=\"3\"/>"
        "<FIELD attrname=\"N\" fieldtype=\"i4\" required=\"true\"/>"
        "<FIELD fieldname=\"Meu Campo\" attrname=\"Meu_Campo\" fieldtype=\"string\" readonly=\"true\" WIDTH=\"5\"/>"
        "</FIELDS><PARAMS/></METADATA><ROWDATA>"
        "<ROW Nome=\"Zé\" Valor=\"64.6\" Data=\"19880412\" Hora=\"10:00:00000\" Quando=\"19880412\" Ativo=\"TRUE\""
        " Obs=\"a&apos;b&quot;c&amp;d&#013;&#010;e\" Dados=\"AQID\" N=\"5\"/>"
        "<ROW Valor=\"8.8\" Quando=\"19880412T10:00:00000\" Ativo=\"FALSE\" N=\"-7\"/>"
        "<ROW Valor=\"2\" Hora=\"23:05:09045\" N=\"0\"/>"
        "</ROWDATA></DATAPACKET>");
    // The comparison is with the whole document, so any change in attribute order, spacing or
    // escaping fails this test.
    EXPECT_EQ(QString::fromUtf8(ds.SaveToBytes(dfXMLUTF8)), expected);
}

TEST(DataPacketXml, ReadsEveryAcceptedVariant)
{
    struct Case {
        const char *variant;
        QByteArray xml;
    };
    // Each case must load into the same two records, ("João", 1.5) and (NULL, 2).
    const Case cases[] = {
        {"as written", packet(NomeValor, Rows)},
        {"older prolog without encoding",
         QByteArray(packet(NomeValor, Rows)).replace(" encoding=\"UTF-8\"", "")},
        {"Windows-1252 text without encoding",
         QByteArray(packet(NomeValor, "<ROW Nome=\"Jo\xE3o\" Valor=\"1.5\"/><ROW Valor=\"2\"/>")).replace(" encoding=\"UTF-8\"", "")},
        {"declared Windows-1252",
         QByteArray(packet(NomeValor, "<ROW Nome=\"Jo\xE3o\" Valor=\"1.5\"/><ROW Valor=\"2\"/>")).replace("UTF-8", "windows-1252")},
        {"no PARAMS, newlines, indentation, comments",
         "<?xml version=\"1.0\" standalone=\"yes\"?>\r\n<!-- saved -->\n<DATAPACKET Version=\"2.0\">\n  <METADATA>\n    <FIELDS>\n"
         "      <FIELD attrname=\"Nome\" fieldtype=\"string\" WIDTH=\"10\"/>\n      <FIELD attrname=\"Valor\" fieldtype=\"r8\"/>\n"
         "    </FIELDS>\n  </METADATA>\n  <ROWDATA>\n    <ROW Nome=\"Jo&#227;o\" Valor=\"1.5\"/>\n    <ROW Valor=\"2\"></ROW>\n"
         "  </ROWDATA>\n</DATAPACKET>\n"},
        {"attribute names in other case",
         packet("<FIELD ATTRNAME=\"Nome\" FieldType=\"STRING\" width=\"10\"/><FIELD AttrName=\"Valor\" FIELDTYPE=\"r8\"/>",
                "<ROW NOME=\"Jo\xC3\xA3o\" valor=\" 1.5E0 \"/><ROW VALOR=\"+2\"/>", "<params lcid=\"1046\"/>")},
        {"fieldname beside attrname",
         packet("<FIELD fieldname=\"Nome\" attrname=\"N_x\" fieldtype=\"string\" WIDTH=\"10\"/><FIELD attrname=\"Valor\" fieldtype=\"r8\"/>",
                "<ROW N_x=\"Jo\xC3\xA3o\" Valor=\"1.5\"/><ROW Valor=\"2\"/>")},
        {"unmerged change log",
         packet(NomeValor,
                "<ROW RowState=\"4\" Nome=\"Jo\xC3\xA3o\" Valor=\"1.5\"/><ROW RowState=\"5\" Valor=\"9\"/>"
                "<ROW RowState=\"12\" Valor=\"2\"/><ROW RowState=\"4\" Nome=\"gone\"/><ROW RowState=\"2\" Nome=\"gone\"/>",
                "<PARAMS CHANGE_LOG=\"1 0 4 2 0 4 3 2 8 4 0 4 5 4 2\" DEFAULT_ORDER=\"1\" LCID=\"1046\"/>")},
    };
    for (const Case &c : cases) {
        TClientDataSet ds;
        try {
            ds.LoadFromBytes(c.xml);
        } catch (const Exception &e) {
            ADD_FAILURE() << c.variant << ": " << e.what();
            continue;
        }
        expectJoaoAndTwo(ds, c.variant);
    }
}

TEST(DataPacketXml, ReadsDatesTimesAndBinaryValues)
{
    TClientDataSet ds;
    ds.LoadFromBytes(packet("<FIELD attrname=\"D\" fieldtype=\"date\"/><FIELD attrname=\"T\" fieldtype=\"time\"/>"
                            "<FIELD attrname=\"DT\" fieldtype=\"SQLdateTime\"/><FIELD attrname=\"B\" fieldtype=\"bin.hex\" SUBTYPE=\"Binary\"/>"
                            "<FIELD attrname=\"M\" fieldtype=\"bin.hex\" SUBTYPE=\"Text\" WIDTH=\"1\"/>",
                            "<ROW D=\"00010101\" T=\"23:59:59999\" DT=\"19880412\" B=\"AQID&#010;BA==\" M=\"x&#013;&#010;y\"/>"
                            "<ROW DT=\"19880412T10:00:00000\" T=\"00:00:01\"/>"));
    // "00010101", the first day of year 1, is expected as day number -693593.
    EXPECT_EQ(ds.FieldByName("D")->AsDateTime(), -693593.0);
    EXPECT_EQ(ds.FieldByName("T")->AsDateTime(), EncodeTime(23, 59, 59, 999));
    EXPECT_EQ(ds.FieldByName("DT")->AsDateTime(), EncodeDate(1988, 4, 12));
    // A line feed inside base64 text is skipped, so "AQID" and "BA==" join into four bytes.
    EXPECT_EQ(ds.FieldByName("B")->AsBytes(), QByteArray("\x01\x02\x03\x04"));
    // A memo's WIDTH of 1 does not limit the text: "x\r\ny" is four characters.
    EXPECT_EQ(ds.FieldByName("M")->AsString(), QString("x\r\ny"));
    // bin.hex with SUBTYPE Binary loads as a blob, not as fixed bytes.
    EXPECT_EQ(ds.FieldByName("B")->DataType(), ftBlob);
    ds.Next();
    EXPECT_EQ(ds.FieldByName("DT")->AsDateTime(), EncodeDate(1988, 4, 12) + EncodeTime(10, 0, 0, 0));
    // A time without the millisecond digits is also accepted.
    EXPECT_EQ(ds.FieldByName("T")->AsDateTime(), EncodeTime(0, 0, 1, 0));
}

// What a file declares comes back on a re-save: a SQLdateTime field, the WIDTH of a
// blob, a Bytes value's own length (and NULL), each float in the shortest text that
// reads back to the same double.
TEST(DataPacketXml, AReSavedPacketKeepsWhatTheFileDeclared)
{
    const QByteArray fields = "<FIELD attrname=\"DT\" fieldtype=\"SQLdateTime\"/>"
                              "<FIELD attrname=\"Foto\" fieldtype=\"bin.hex\" SUBTYPE=\"Graphics\" WIDTH=\"8\"/>"
                              "<FIELD attrname=\"B\" fieldtype=\"bin.hex\" WIDTH=\"4\"/>"
                              "<FIELD attrname=\"V\" fieldtype=\"r8\"/>";
    // Foto carries 10 bytes against WIDTH 8. B is empty in row 2 and absent in row 3, which
    // distinguishes an empty value from NULL. The floats test shortest-text output.
    const QByteArray rows = "<ROW DT=\"19880412T10:00:00000\" Foto=\"AAECAwQFBgcICQ==\" B=\"AQI=\" V=\"859.57\"/>"
                            "<ROW B=\"\" V=\"0.30000000000000004\"/>"
                            "<ROW V=\"-1e-05\"/>";
    TClientDataSet ds;
    ds.LoadFromBytes(packet(fields.constData(), rows.constData()));
    // The SQLdateTime type is kept as a flag on a plain ftDateTime field, so the writer can
    // restore the original fieldtype.
    EXPECT_TRUE(ds.FieldByName("DT")->Def().SqlTimeStamp);
    EXPECT_EQ(ds.FieldByName("DT")->DataType(), ftDateTime);
    EXPECT_EQ(ds.FieldByName("Foto")->Size(), 8);
    EXPECT_EQ(ds.FieldByName("Foto")->AsBytes().size(), 10); // a blob's WIDTH is no limit
    EXPECT_EQ(ds.FieldByName("B")->AsBytes(), QByteArray("\x01\x02"));
    ds.Next();
    EXPECT_FALSE(ds.FieldByName("B")->IsNull());
    EXPECT_TRUE(ds.FieldByName("B")->AsBytes().isEmpty());
    ds.Next();
    EXPECT_TRUE(ds.FieldByName("B")->IsNull());
    // The re-save must equal the input byte-for-byte, including WIDTH on the blob, B="" and the
    // float texts.
    EXPECT_EQ(ds.SaveToBytes(dfXMLUTF8), packet(fields.constData(), rows.constData()));

    // 859.57 typed in is 859.57 in the file, not 859.5700000000001.
    TClientDataSet novo;
    novo.FieldDefs().Add("V", ftFloat);
    novo.CreateDataSet();
    // 0.1 + 0.2 is not 0.3 as a double, so it needs 17 digits; 1e21 tests a large exponent; -0.0
    // tests the sign of zero.
    for (double v : {859.57, 64.6, 8.8, 0.1 + 0.2, 1e21, -0.0}) {
        novo.Append();
        novo.FieldByName("V")->SetAsFloat(v);
        novo.Post();
    }
    const QByteArray xml = novo.SaveToBytes(dfXMLUTF8);
    // Only the first three values are checked as text; all of them are checked bit-for-bit after
    // reading back.
    EXPECT_TRUE(xml.contains("<ROW V=\"859.57\"/><ROW V=\"64.6\"/><ROW V=\"8.8\"/>")) << xml.constData();
    TClientDataSet lido;
    lido.LoadFromBytes(xml);
    for (int r = 0; r < novo.RecordCount(); ++r) {
        const double a = novo.ValueAt(r, 0).toDouble(), b = lido.ValueAt(r, 0).toDouble();
        // The comparison is bitwise because EXPECT_EQ treats -0.0 as equal to 0.0 and would not
        // catch a lost sign.
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << r;
    }
}

// A blob's WIDTH beside a subtype the field does not keep is not written again, so it
// is not read either: the packet re-saves to one that reads back the same fields.
TEST(DataPacketXml, ABlobWidthBesideAnUnknownSubtypeIsDropped)
{
    TClientDataSet ds;
    ds.LoadFromBytes(packet("<FIELD attrname=\"X\" fieldtype=\"bin.hex\" SUBTYPE=\"Outro\" WIDTH=\"6\"/>",
                            "<ROW X=\"AQIDBAUGBwg=\"/>"));
    // An unknown subtype still gives a blob, but its WIDTH is dropped to 0, so the 8 bytes are not
    // checked against it.
    EXPECT_EQ(ds.FieldByName("X")->DataType(), ftBlob);
    EXPECT_EQ(ds.FieldByName("X")->Size(), 0);
    const QByteArray salvo = ds.SaveToBytes(dfXMLUTF8);
    TClientDataSet lido;
    lido.LoadFromBytes(salvo);
    // The definitions read from the re-saved packet equal the first ones; a width written back but
    // then read differently would break this equality.
    EXPECT_EQ(lido.FieldDefs().Items(), ds.FieldDefs().Items());
    EXPECT_EQ(lido.FieldByName("X")->AsBytes(), QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8));
}

TEST(DataPacketXml, RefusesBrokenPacketsAndLeavesTheDataSetAlone)
{
    const QByteArray good = packet(NomeValor, Rows);
    struct Case {
        const char *what;
        QByteArray xml;
    };
    // Each case is tried on a dataset that already holds the good packet, which must survive the
    // failure unchanged.
    const Case cases[] = {
        {"not XML", "hello"},
        {"empty", ""},
        {"truncated", good.left(good.size() / 2)},
        {"unclosed element", QByteArray(good).replace("</ROWDATA>", "")},
        {"DTD", QByteArray(good).replace("  <DATAPACKET", "<!DOCTYPE DATAPACKET [<!ENTITY x \"y\">]><DATAPACKET")},
        {"entity", QByteArray(good).replace("Valor=\"2\"", "Valor=\"&x;\"")},
        {"other root", QByteArray(good).replace("DATAPACKET", "PACKET")},
        {"two roots", good + "<DATAPACKET/>"},
        {"no METADATA", QByteArray(Prolog) + "<DATAPACKET Version=\"2.0\"><ROWDATA/></DATAPACKET>"},
        {"ROWDATA before METADATA", QByteArray(Prolog) + "<DATAPACKET><ROWDATA/><METADATA><FIELDS>" + NomeValor + "</FIELDS></METADATA></DATAPACKET>"},
        {"no fields", packet("", "")},
        {"unsupported field type", packet("<FIELD attrname=\"Sub\" fieldtype=\"nested\"/>", "")},
        {"string without WIDTH", packet("<FIELD attrname=\"Nome\" fieldtype=\"string\"/>", "")},
        {"oversized WIDTH", packet("<FIELD attrname=\"Nome\" fieldtype=\"string\" WIDTH=\"999999\"/>", "")},
        {"two fields of one name", packet("<FIELD attrname=\"Nome\" fieldtype=\"r8\"/><FIELD attrname=\"NOME\" fieldtype=\"r8\"/>", "")},
        {"text longer than its field", packet(NomeValor, "<ROW Nome=\"12345678901\"/>")},
        {"bytes longer than their field", packet("<FIELD attrname=\"B\" fieldtype=\"bin.hex\" WIDTH=\"2\"/>", "<ROW B=\"AQID\"/>")},
        {"bad base64", packet("<FIELD attrname=\"B\" fieldtype=\"bin.hex\" WIDTH=\"2\"/>", "<ROW B=\"A*==\"/>")},
        {"decimal comma", packet(NomeValor, "<ROW Valor=\"1,5\"/>")},
        {"infinity", packet(NomeValor, "<ROW Valor=\"inf\"/>")},
        {"i2 out of range", packet("<FIELD attrname=\"N\" fieldtype=\"i2\"/>", "<ROW N=\"40000\"/>")},
        {"impossible date", packet("<FIELD attrname=\"D\" fieldtype=\"date\"/>", "<ROW D=\"19880231\"/>")},
        {"time of a date field", packet("<FIELD attrname=\"D\" fieldtype=\"date\"/>", "<ROW D=\"10:00:00000\"/>")},
        {"boolean yes", packet("<FIELD attrname=\"A\" fieldtype=\"boolean\"/>", "<ROW A=\"yes\"/>")},
        {"value of no field", packet(NomeValor, "<ROW Preco=\"1\"/>")},
        {"one value twice", packet(NomeValor, "<ROW Valor=\"1\" VALOR=\"2\"/>")},
        {"change log beyond the rows", packet(NomeValor, Rows, "<PARAMS CHANGE_LOG=\"1 0 4 9 1 8\"/>")},
        {"change log not in triples", packet(NomeValor, Rows, "<PARAMS CHANGE_LOG=\"1 0\"/>")},
        {"UTF-8 declared, Windows-1252 given", packet(NomeValor, "<ROW Nome=\"Jo\xE3o\"/>")},
        {"unknown encoding", QByteArray(good).replace("UTF-8", "EBCDIC")},
    };
    for (const Case &c : cases) ExpectRefused(good, c.xml, c.what);
}
