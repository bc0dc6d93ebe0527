/*
 * Exercises TClientDataSet as an in-memory table: cursor moves and edit states, errors for misuse,
 * value conversion for each field type, index order, bookmarks and observer events. fill builds
 * each table in the order the dataset needs: define fields, call CreateDataSet, then for each
 * record Append, set values and Post. Values can be set only in an insert or edit state.
 */
#include "ClientDataSet.h"

#include <gtest/gtest.h>

namespace {

// Id (integer) and Nome (string 8), holding the given names with Id 1, 2, 3 ...
void fill(TClientDataSet &ds, const QStringList &names)
{
    ds.FieldDefs().Add("Id", ftInteger);
    ds.FieldDefs().Add("Nome", ftString, 8);
    ds.CreateDataSet();
    for (const QString &name : names) {
        ds.Append();
        // RecordCount is read before Post, so the first record gets Id 1.
        ds.FieldByName("Id")->SetAsInteger(int(ds.RecordCount() + 1));
        ds.FieldByName("Nome")->SetAsString(name);
        ds.Post();
    }
}

QStringList names(TClientDataSet &ds)
{
    QStringList out;
    // The walk leaves the cursor at Eof, and the test that follows relies on that.
    for (ds.First(); !ds.Eof(); ds.Next()) out << ds.FieldByName("Nome")->AsString();
    return out;
}

} // namespace

TEST(ClientDataSet, NavigatesAndEditsRecords)
{
    TClientDataSet ds;
    fill(ds, {"a", "b", "c"});
    EXPECT_EQ(names(ds), QStringList({"a", "b", "c"}));
    EXPECT_TRUE(ds.Eof());
    // Stepping past the end keeps the last record current, so RecNo is 3.
    EXPECT_EQ(ds.RecNo(), 3);
    ds.Prior();
    ds.Prior();
    EXPECT_EQ(ds.RecNo(), 1);
    ds.Prior();
    EXPECT_TRUE(ds.Bof());

    ds.SetRecNo(2);
    ds.Insert(); // before the current record
    // An unposted inserted record has RecNo -1. After Post it takes position 2.
    EXPECT_EQ(ds.RecNo(), -1);
    ds.FieldByName("Nome")->SetAsString("x");
    ds.Post();
    EXPECT_EQ(ds.RecNo(), 2);
    EXPECT_EQ(names(ds), QStringList({"a", "x", "b", "c"}));

    ds.First();
    ds.Edit();
    ds.FieldByName("Nome")->SetAsString("changed");
    // OldValue keeps the value from before the edit, and Cancel restores it.
    EXPECT_EQ(ds.FieldByName("Nome")->OldValue(), QVariant("a"));
    ds.Cancel();
    EXPECT_EQ(ds.FieldByName("Nome")->AsString(), QString("a"));

    // moving on posts a changed record and drops an untouched new one
    ds.Edit();
    ds.FieldByName("Nome")->SetAsString("A");
    // Next posts the pending edit. The Append left empty is dropped by First, so there are still
    // four records.
    ds.Next();
    ds.Append();
    ds.First();
    EXPECT_EQ(names(ds), QStringList({"A", "x", "b", "c"}));

    ds.SetRecNo(2);
    ds.Delete();
    // Deleting moves to the following record. Deleting the last one moves to the new last record,
    // b.
    EXPECT_EQ(ds.FieldByName("Nome")->AsString(), QString("b"));
    ds.Last();
    ds.Delete();
    EXPECT_EQ(ds.FieldByName("Nome")->AsString(), QString("b"));
    EXPECT_EQ(ds.RecordCount(), 2);

    ds.EmptyDataSet();
    EXPECT_TRUE(ds.IsEmpty());
    EXPECT_TRUE(ds.Eof() && ds.Bof());
    EXPECT_TRUE(ds.FieldByName("Nome")->IsNull());
    EXPECT_THROW(ds.Delete(), EDatabaseError);
    // Edit on an empty dataset starts an insert.
    ds.Edit(); // on an empty dataset: a new record
    EXPECT_EQ(ds.State(), dsInsert);
}

TEST(ClientDataSet, ReportsMisuseWithThePlatformMessages)
{
    TClientDataSet ds;
    // Open and CreateDataSet need field definitions, and a string field needs a size above 0.
    EXPECT_THROW(ds.Open(), EDatabaseError);
    EXPECT_THROW(ds.CreateDataSet(), EDatabaseError); // no fields
    EXPECT_THROW(ds.FieldDefs().Add("Nome", ftString, 0), EDatabaseError);
    fill(ds, {"a"});
    // Field names are compared without case, so NOME clashes with Nome and FindField("nome") finds
    // it.
    EXPECT_THROW(ds.FieldDefs().Add("NOME", ftInteger), EDatabaseError);

    EXPECT_EQ(ds.FindField("nome"), ds.FieldByName("NOME"));
    EXPECT_EQ(ds.FindField("Preco"), nullptr);
    try {
        ds.FieldByName("Preco");
        ADD_FAILURE();
    } catch (const EDatabaseError &e) {
        EXPECT_EQ(e.message(), QString("Field 'Preco' not found"));
    }

    TField *nome = ds.FieldByName("Nome");
    // In browse state, before Edit, setting a value throws.
    EXPECT_THROW(nome->SetAsString("b"), EDatabaseError); // browse state
    ds.Edit();
    nome->SetReadOnly(true);
    nome->SetDisplayLabel("Nome do canal");
    try {
        nome->SetAsString("b");
        ADD_FAILURE();
    } catch (const EDatabaseError &e) {
        // The message uses the display label, not the field name.
        EXPECT_EQ(e.message(), QString("Field 'Nome do canal' cannot be modified"));
    }
    ds.Cancel();
    ds.Close();
    // After Close, reading a field or moving the cursor throws.
    EXPECT_THROW(nome->AsString(), EDatabaseError);
    EXPECT_THROW(ds.Next(), EDatabaseError);

    TClientDataSet req;
    // The fourth argument marks Id as required, so posting without it throws. An ftBytes field of
    // size 0 accepts only empty bytes.
    req.FieldDefs().Add("Id", ftInteger, 0, true);
    req.FieldDefs().Add("Amostras", ftBytes, 0); // a recording without samples
    req.CreateDataSet();
    req.Append();
    EXPECT_THROW(req.Post(), EDatabaseError);
    EXPECT_THROW(req.FieldByName("Amostras")->SetAsBytes("x"), EDatabaseError);
    req.FieldByName("Id")->SetAsInteger(1);
    req.FieldByName("Amostras")->SetAsBytes({});
    req.Post();
    EXPECT_EQ(req.FieldByName("Amostras")->AsBytes(), QByteArray());
}

TEST(ClientDataSet, ConvertsValuesAsThePlatformFields)
{
    TClientDataSet ds;
    ds.FieldDefs().Add("S", ftString, 4);
    ds.FieldDefs().Add("I2", ftSmallint);
    ds.FieldDefs().Add("F", ftFloat);
    ds.FieldDefs().Add("B", ftBoolean);
    ds.FieldDefs().Add("D", ftDate);
    ds.FieldDefs().Add("BY", ftBytes, 3);
    ds.CreateDataSet();
    ds.Append();
    TField *s = ds.FieldByName("S"), *i2 = ds.FieldByName("I2"), *f = ds.FieldByName("F"),
           *b = ds.FieldByName("B"), *d = ds.FieldByName("D"), *by = ds.FieldByName("BY");

    s->SetAsString(QString::fromUtf8("Ωabcdef")); // ANSI text cut to the field's size
    // Ω has no ANSI form and becomes '?', and the text is cut to the size of 4.
    EXPECT_EQ(s->AsString(), QString("?abc"));
    // 40000 is outside the smallint range, so the set is refused.
    EXPECT_THROW(i2->SetAsInteger(40000), EDatabaseError);
    i2->SetAsString("-12");
    EXPECT_EQ(i2->AsInteger(), -12);
    EXPECT_THROW(i2->SetAsString("1x"), EConvertError);
    // An empty string sets the field to null.
    i2->SetAsString("");
    EXPECT_TRUE(i2->IsNull());

    f->SetAsFloat(2.5);
    // Float to integer rounds ties to even: 2.5 gives 2 and, below, 3.5 gives 4.
    EXPECT_EQ(f->AsInteger(), 2); // ties to even
    f->SetAsCurrency(Currency::fromDouble(0.29));
    EXPECT_EQ(f->AsCurrency(), Currency::fromDouble(0.29));
    f->SetDisplayFormat("0.00");
    // DisplayFormat shapes DisplayText, and AsString also gives 0.29.
    EXPECT_EQ(f->DisplayText(), QString("0.29"));
    EXPECT_EQ(f->AsString(), QString("0.29"));
    i2->SetAsFloat(3.5);
    EXPECT_EQ(i2->AsInteger(), 4);

    // "f", "FA" and "false" all read as false, and "T" reads as true.
    for (const char *t : {"f", "FA", "false"}) {
        b->SetAsString(t);
        EXPECT_FALSE(b->AsBoolean()) << t;
    }
    b->SetAsString("T");
    EXPECT_TRUE(b->AsBoolean());
    EXPECT_EQ(b->AsString(), QString("True"));
    EXPECT_THROW(b->SetAsString("sim"), EConvertError);
    // Setting an integer on a boolean field throws EDatabaseError, not the EConvertError of bad
    // text.
    EXPECT_THROW(b->SetAsInteger(1), EDatabaseError);

    d->SetAsDateTime(EncodeDate(2024, 2, 29) + 0.75); // a date field keeps the day only
    EXPECT_EQ(d->AsDateTime(), EncodeDate(2024, 2, 29));
    d->SetValue(QVariant(EncodeDate(2000, 1, 1)));
    EXPECT_EQ(d->AsDateTime(), EncodeDate(2000, 1, 1));

    // Kept as given, so a reader tells one byte from a byte and two zeros (the binary
    // packet pads it when it is written).
    by->SetAsBytes("\x07");
    EXPECT_EQ(by->AsBytes(), QByteArray("\x07"));
    // Four bytes exceed the width of 3, so the set is refused.
    EXPECT_THROW(by->SetAsBytes("1234"), EDatabaseError);
    EXPECT_EQ(by->Value(), QVariant(QByteArray("\x07")));
    ds.Post();
}

TEST(ClientDataSet, KeepsDataOverCloseOrdersByIndexAndTellsObservers)
{
    TClientDataSet ds;
    int opened = 0, posted = 0;
    // CreateDataSet in fill fires AfterOpen once, and each of the three Posts fires AfterPost.
    ds.AfterOpen = [&](TClientDataSet *) { ++opened; };
    ds.AfterPost = [&](TClientDataSet *) { ++posted; };
    fill(ds, {"c", "a", "b"});
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(posted, 3);

    ds.Close();
    EXPECT_FALSE(ds.Active());
    // Records survive Close and come back in insertion order.
    ds.Open();
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(names(ds), QStringList({"c", "a", "b"}));

    // The index orders records by Nome.
    ds.SetIndexFieldNames("Nome");
    EXPECT_EQ(names(ds), QStringList({"a", "b", "c"}));
    ds.First();
    ds.Edit();
    ds.FieldByName("Nome")->SetAsString("z");
    ds.Post();
    EXPECT_EQ(ds.FieldByName("Nome")->AsString(), QString("z")); // the cursor follows the record
    // Renaming a to z moves the record to the end of the index. The cursor goes with it, so RecNo
    // is 3.
    EXPECT_EQ(ds.RecNo(), 3);
    // Row 0, field 1 in index order is now b.
    EXPECT_EQ(ds.DisplayTextAt(0, 1), QString("b"));
    const auto mark = ds.GetBookmark();
    ds.First();
    ds.GotoBookmark(mark);
    EXPECT_EQ(ds.FieldByName("Nome")->AsString(), QString("z"));

    QList<TDataEvent> events;
    // AddObserver returns an id, which RemoveObserver takes.
    const int id = ds.AddObserver([&](TDataEvent e, TField *) { events << e; });
    ds.DisableControls();
    ds.First();
    ds.Next();
    EXPECT_TRUE(events.isEmpty());
    ds.EnableControls();
    // While controls are disabled no event is sent. EnableControls then sends one deDataSetChange
    // for all the moves.
    EXPECT_EQ(events, QList<TDataEvent>{deDataSetChange});
    events.clear();
    ds.Edit();
    ds.FieldByName("Nome")->SetDisplayWidth(3);
    ds.FieldByName("Nome")->SetAsString("q");
    // Edit raises deUpdateState, the new display width raises deLayoutChange, and the set value
    // raises deFieldChange.
    EXPECT_TRUE(events.contains(deUpdateState));
    EXPECT_TRUE(events.contains(deLayoutChange));
    EXPECT_TRUE(events.contains(deFieldChange));
    ds.RemoveObserver(id);
    events.clear();
    ds.Post();
    // Once the observer is removed, Post sends it nothing.
    EXPECT_TRUE(events.isEmpty());
}
