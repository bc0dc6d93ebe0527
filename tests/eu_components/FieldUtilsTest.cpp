/*
 * Tests of the field helpers against a TClientDataSet that is built fresh for each test with a
 * string, a float, a date-time and an integer field. They check which field types accept a display
 * format, that field names are looked up without regard to case, and how values are written into
 * read-only fields. Unknown names raise EDatabaseError.
 */
#include "uFieldUtils.h"

#include <gtest/gtest.h>

namespace {

struct FieldUtils : ::testing::Test {
    FieldUtils()
    {
        // "Legenda" holds 8 characters, which is why "ROTATION DE" is stored as "ROTATION".
        ds.FieldDefs().Add("Legenda", ftString, 8);
        ds.FieldDefs().Add("boost0", ftFloat);
        ds.FieldDefs().Add("Quando", ftDateTime);
        ds.FieldDefs().Add("Id", ftInteger);
        ds.CreateDataSet();
    }
    TClientDataSet ds;
};

} // namespace

TEST_F(FieldUtils, DisplayFormatReachesOnlyNumericAndDateTimeFields)
{
    // The lowercase name still finds "Legenda"; the label and width are set, but a string field
    // keeps an empty display format.
    SetFieldDisplay(&ds, "legenda", "ROTAÇÃO", "0%", 6);
    TField *legenda = ds.FieldByName("Legenda");
    EXPECT_EQ(legenda->DisplayLabel(), QString("ROTAÇÃO"));
    EXPECT_EQ(legenda->DisplayWidth(), 6);
    EXPECT_EQ(legenda->DisplayFormat(), QString());

    SetFieldDisplayAlignment(&ds, "boost0", "500", "0%", 6, taLeftJustify);
    SetFieldDisplay(&ds, "Quando", "Data", "dd/mm/yyyy", 10);
    EXPECT_EQ(ds.FieldByName("boost0")->DisplayFormat(), QString("0%"));
    EXPECT_EQ(ds.FieldByName("boost0")->Alignment(), taLeftJustify);
    EXPECT_EQ(ds.FieldByName("Quando")->DisplayFormat(), QString("dd/mm/yyyy"));
    // Id is never passed to a helper, so it keeps an integer field's right justification.
    EXPECT_EQ(ds.FieldByName("Id")->Alignment(), taRightJustify);

    ds.Append();
    ds.FieldByName("boost0")->SetAsFloat(45);
    // EncodeDate plus 0.5 is noon; the dd/mm/yyyy format leaves the time out of the display text.
    ds.FieldByName("Quando")->SetAsDateTime(EncodeDate(2024, 3, 5) + 0.5);
    EXPECT_EQ(ds.FieldByName("boost0")->DisplayText(), QString("45%"));
    EXPECT_EQ(ds.FieldByName("Quando")->DisplayText(), QString("05/03/2024"));

    EXPECT_THROW(SetFieldDisplay(&ds, "boost1", "x", "", 1), EDatabaseError);
}

TEST_F(FieldUtils, ValuesGoIntoReadOnlyFieldsWhichStayReadOnly)
{
    TField *legenda = ds.FieldByName("Legenda");
    TField *id = ds.FieldByName("Id");
    legenda->SetReadOnly(true);
    id->SetReadOnly(true);
    ds.Append();
    SetFieldValueByName(&ds, "Legenda", QString("ROTATION DE"));
    EXPECT_EQ(legenda->AsString(), QString("ROTATION"));
    EXPECT_TRUE(legenda->ReadOnly());
    EXPECT_THROW(legenda->SetAsString("x"), EDatabaseError);

    SetFieldValueByName(&ds, "Id", 7);
    EXPECT_EQ(id->AsInteger(), 7);
    // a failed write still restores the flag
    EXPECT_THROW(SetFieldValueByName(&ds, "Id", QString("sete")), EConvertError);
    EXPECT_TRUE(id->ReadOnly());
    EXPECT_THROW(SetFieldValueByName(&ds, "Preco", 1), EDatabaseError);

    // the text form goes through the field's own text handler
    QString typed;
    id->OnSetText = [&](TField *sender, const QString &text) {
        typed = text;
        sender->SetAsInteger(text.toInt() * 2);
    };
    // With the third argument true, the value goes as the text "21" through OnSetText, which
    // doubles it to 42; without it (next call) the value 5 is stored as given.
    SetFieldValue(id, 21, true);
    EXPECT_EQ(typed, QString("21"));
    EXPECT_EQ(id->AsInteger(), 42);
    SetFieldValue(id, 5);
    EXPECT_EQ(id->AsInteger(), 5);
    EXPECT_TRUE(id->ReadOnly());
}
