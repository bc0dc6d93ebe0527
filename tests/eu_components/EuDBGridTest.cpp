// TEuDBGrid: column widths that fill the client width, Boolean check boxes drawn and
// toggled, the context menu and its copies, the record count and find dialogs, the
// insert/delete guards, the shortcut, the wheel, cell colours and hints.
#include "EuDBGrid.h"
#include "ModalHelper.h"
#include "VerificacaoVisual.h"
#include "uLanguageFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QHeaderView>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// ---- widths -----------------------------------------------------------------------------

TEST(EuDBGridLarguras, FreeWidthIsSharedByWidthAndTheLastColumnTakesTheRest)
{
    // Each case gives a client width, the column widths, which columns may change, whether grid
    // lines and the indicator take room, and the widths expected.
    struct Caso {
        const char *nome;
        int cliente;
        std::vector<int> larguras;
        std::vector<bool> ajustaveis;
        bool linhas, indicador;
        std::vector<int> esperado;
    };
    // Free width is the client width minus the columns and their overhead, and it is split by
    // width. With lines and indicator, 315 leaves nothing free, so the overhead here is 15 and 500
    // leaves 185: 61.67 per column rounds to 162 and 162, and the last column gets the rest, 161.
    // With 301 and no overhead, 101 splits as 50.5 each, which rounds to 50, so the result is 150
    // and then 151. With 200, the free width is -100, giving 67, 67 and 66.
    const Caso casos[] = {
        {"three equal columns", 500, {100, 100, 100}, {true, true, true}, true, true, {162, 162, 161}},
        {"one adjustable column absorbs it all", 500, {100, 100, 100}, {false, true, false}, true, true, {100, 285, 100}},
        {"without lines and indicator", 400, {50, 150}, {true, true}, false, false, {100, 300}},
        {"ties round to even", 301, {100, 100}, {true, true}, false, false, {150, 151}},
        {"negative free width narrows", 200, {100, 100, 100}, {true, true, true}, false, false, {67, 67, 66}},
        {"nothing free", 315, {100, 100, 100}, {true, true, true}, true, true, {100, 100, 100}},
        {"no adjustable column", 500, {100, 100}, {false, false}, true, true, {100, 100}},
        {"no width to share by", 500, {0, 0}, {true, true}, true, true, {0, 0}},
    };
    for (const Caso &c : casos) {
        // SCOPED_TRACE puts the name of the failing case into the message.
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(LargurasAjustadas(c.cliente, c.larguras, c.ajustaveis, c.linhas, c.indicador), c.esperado);
    }
}

// ---- a grid over a small dataset --------------------------------------------------------------

class EuDBGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Brazilian format makes the comma the decimal separator, which is why later checks expect
        // texts such as "1,5" and "4,75".
        AplicarFormatoBrasileiro();
        ds.FieldDefs().Add("Nome", ftString, 20);
        ds.FieldDefs().Add("Valor", ftFloat);
        ds.FieldDefs().Add("ATIVO", ftString, 5);
        ds.CreateDataSet();
        // The records hold ATIVO "S", "s" and "N", so one value matches the true text only when
        // case is ignored.
        for (const auto &[nome, valor, ativo] : {std::tuple{"A", 1.5, "S"}, {"B", 2.0, "s"}, {"C", 3.25, "N"}}) {
            ds.Append();
            ds.FieldByName("Nome")->SetAsString(nome);
            ds.FieldByName("Valor")->SetAsFloat(valor);
            ds.FieldByName("ATIVO")->SetAsString(ativo);
            ds.Post();
        }
        ds.First();
        grade.resize(500, 300);
        grade.SetDataSet(&ds);
        // "ATIVO=S,N" makes ATIVO a Boolean column whose true text is S and whose false text is N.
        grade.SetBooleanFields({QStringLiteral("ATIVO=S,N")});
    }
    void TearDown() override
    {
        // Detaches the grid from the dataset and puts back the default format, so the next test
        // does not start in Brazilian format.
        grade.SetDataSet(nullptr);
        RestaurarFormatoPadrao();
    }
    void Tecla(int tecla, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(&grade, Qt::Key(tecla), mods); }
    QString Ativo() const { return ds.FieldByName("ATIVO")->AsString(); }

    TClientDataSet ds;
    TEuDBGrid grade;
};

TEST_F(EuDBGridTest, StartsWithItsDocumentedColoursAndOptions)
{
    EXPECT_EQ(grade.ExOptions().toInt(), 55);
    EXPECT_EQ(grade.CalculatedColor(), QColor(255, 255, 225));
    EXPECT_EQ(grade.CurrentRowColor(), QColor(192, 220, 192));
    EXPECT_EQ(grade.ButtonShortCut(), QKeySequence(Qt::ALT | Qt::Key_Down));
    EXPECT_EQ(grade.ColumnCount(), 3);
    EXPECT_EQ(grade.model()->rowCount(), 3);
    // FindColumn ignores case, and an unknown name gives nullptr.
    EXPECT_EQ(grade.FindColumn(QStringLiteral("valor")), grade.Columns(1));
    EXPECT_EQ(grade.FindColumn(QStringLiteral("Preco")), nullptr);
    grade.SetColumnCaption(QStringLiteral("Preco"), QStringLiteral("x")); // nothing happens
}

TEST_F(EuDBGridTest, AdjustColWidthsFillsTheClientWidth)
{
    // With the scroll bar off, the client width is the widget width minus the two frames, so 500
    // matches the first case of the width table.
    grade.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grade.show();
    grade.resize(500 + 2 * grade.frameWidth(), 300);
    ASSERT_EQ(grade.ClientWidth(), 500);
    for (int i = 0; i < 3; ++i) grade.Columns(i)->SetWidth(100);
    grade.AdjustColWidths();
    EXPECT_EQ(grade.Columns(0)->Width(), 162);
    EXPECT_EQ(grade.Columns(1)->Width(), 162);
    EXPECT_EQ(grade.Columns(2)->Width(), 161);

    for (int i = 0; i < 3; ++i) grade.Columns(i)->SetWidth(100);
    grade.SetAutoColWidths({QStringLiteral("valor")});
    // Only Valor may change, so it takes all 185 free pixels, as in the second table case.
    grade.SetExOptions(grade.ExOptions() | dgAutoColWidths); // adjusts at once
    EXPECT_EQ(grade.Columns(0)->Width(), 100);
    EXPECT_EQ(grade.Columns(1)->Width(), 285);
    EXPECT_EQ(grade.Columns(2)->Width(), 100);
    // And again when the grid is resized.
    grade.resize(600 + 2 * grade.frameWidth(), 300);
    EXPECT_EQ(grade.Columns(1)->Width(), 385);
}

TEST_F(EuDBGridTest, BooleanColumnsShowTheirBoxByTextIgnoringCase)
{
    const TColumn *ativo = grade.Columns(2);
    // 1 means the true text, 0 the false text, and 2 neither; case is ignored here.
    for (const auto &[texto, estado] :
         {std::pair{"S", 1}, std::pair{"s", 1}, std::pair{"N", 0}, std::pair{"n", 0}, std::pair{"x", 2}})
        EXPECT_EQ(grade.BooleanState(ativo, QString::fromLatin1(texto)), estado) << texto;
    EXPECT_FALSE(grade.IsBooleanColumn(grade.Columns(0)));

    // A bare field name, with no texts after it, falls back to True and False.
    grade.SetBooleanFields({QStringLiteral("ATIVO")});
    QString t, f;
    ASSERT_TRUE(grade.IsBooleanColumn(ativo, &t, &f));
    EXPECT_EQ(t, QStringLiteral("True"));
    EXPECT_EQ(f, QStringLiteral("False"));

    // The boxes: sunken frame, white or checkered inside, the check mark black or grey.
    const QImage &off = TEuDBGrid::BooleanBitmap(0), &on = TEuDBGrid::BooleanBitmap(1), &nulo = TEuDBGrid::BooleanBitmap(2);
    EXPECT_EQ(off.size(), QSize(13, 13));
    EXPECT_EQ(off.pixel(0, 0), qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(off.pixel(1, 1), qRgb(0, 0, 0));
    EXPECT_EQ(off.pixel(11, 11), qRgb(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(off.pixel(12, 0), qRgb(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(off.pixel(9, 3), qRgb(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(on.pixel(9, 3), qRgb(0, 0, 0));
    EXPECT_EQ(on.pixel(2, 2), qRgb(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(nulo.pixel(5, 9), qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(nulo.pixel(3, 2), qRgb(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(nulo.pixel(2, 2), qRgb(0xFF, 0xFF, 0xFF));
    // BooleanRect centres the 13 x 13 box in the cell with integer halves: 10 + 27/2 = 23 and 20 +
    // 5/2 = 22.
    EXPECT_EQ(TEuDBGrid::BooleanRect(QRect(10, 20, 40, 18)), QRect(23, 22, 13, 13));
}

TEST_F(EuDBGridTest, SpaceAndAClickOnTheBoxToggleByExactTextBackspaceClears)
{
    grade.show();
    grade.setFocus();
    grade.SetSelectedIndex(2);
    ds.SetRecNo(2); // "s": the exact comparison fails, so it becomes the true text
    Tecla(Qt::Key_Space);
    EXPECT_EQ(Ativo(), QStringLiteral("S"));
    // "S" now matches the true text exactly, so Space turns it into the false text "N".
    Tecla(Qt::Key_Space);
    EXPECT_EQ(Ativo(), QStringLiteral("N"));
    // Each toggle is posted, so the dataset is back in browse mode.
    EXPECT_EQ(ds.State(), dsBrowse);

    // A click in the box toggles, a click beside it does not.
    const QRect celula = grade.visualRect(grade.model()->index(1, 2));
    // The centre of row 1, column 2 lies inside the centred box, so the click turns "N" into "S".
    QTest::mouseClick(grade.viewport(), Qt::LeftButton, Qt::NoModifier, celula.center());
    EXPECT_EQ(Ativo(), QStringLiteral("S"));
    // The point (1,1) from the cell corner is outside the 13 x 13 box.
    QTest::mouseClick(grade.viewport(), Qt::LeftButton, Qt::NoModifier, celula.topLeft() + QPoint(1, 1));
    EXPECT_EQ(Ativo(), QStringLiteral("S"));

    // Editing refused: nothing changes.
    grade.OnEditQuery = [](QObject *, bool &pode) { pode = false; };
    Tecla(Qt::Key_Space);
    EXPECT_EQ(Ativo(), QStringLiteral("S"));
    grade.OnEditQuery = nullptr;
    // Backspace sets the field to null without adding a record.
    Tecla(Qt::Key_Backspace);
    EXPECT_TRUE(ds.FieldByName("ATIVO")->IsNull());
    EXPECT_EQ(ds.RecordCount(), 3);
}

// A clear the dataset refuses is cancelled: the record does not stay open half-changed.
TEST(EuDBGridObrigatorio, ClearingARequiredBooleanIsCancelledAndTheErrorShown)
{
    TClientDataSet ds;
    // The fourth argument marks ATIVO as required.
    ds.FieldDefs().Add("ATIVO", ftString, 5, true);
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName("ATIVO")->SetAsString("S");
    ds.Post();
    TEuDBGrid grade;
    grade.resize(300, 200);
    grade.SetDataSet(&ds);
    grade.SetBooleanFields({QStringLiteral("ATIVO=S,N")});
    grade.show();
    grade.setFocus();
    grade.SetSelectedIndex(0);

    ModalScript modal;
    // Clicks Ok on the error box that the refused clear shows.
    modal.click(QStringLiteral("Ok"));
    QTest::keyClick(&grade, Qt::Key_Backspace);
    EXPECT_TRUE(modal.last().text.contains(QStringLiteral("must have a value")));
    EXPECT_EQ(ds.State(), dsBrowse);
    EXPECT_EQ(ds.FieldByName("ATIVO")->AsString(), QStringLiteral("S"));
}

TEST_F(EuDBGridTest, KeysDoNotAppendInsertOrDeleteUnlessAllowed)
{
    grade.show();
    grade.setFocus();
    grade.SetSelectedIndex(0);
    // The last record is current, so Down, Insert and Tab from the last column would each append a
    // record unless the options allow it.
    ds.Last();
    grade.SetExOptions(grade.ExOptions() & ~(dgAllowInsert | dgAllowDelete));
    Tecla(Qt::Key_Down);
    Tecla(Qt::Key_Insert);
    grade.SetSelectedIndex(2);
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(ds.State(), dsBrowse);
    EXPECT_EQ(ds.RecordCount(), 3);
    // The grid comes back from the guard still editable.
    EXPECT_FALSE(grade.ReadOnly()); // the guard gives the flag back
    {
        ModalScript modal; // no confirmation may appear
        Tecla(Qt::Key_Delete, Qt::ControlModifier);
    }
    EXPECT_EQ(ds.RecordCount(), 3);

    // With insert allowed, Down on the last record appends one: the model has 4 rows and the
    // cursor is on row 3.
    grade.SetExOptions(grade.ExOptions() | dgAllowInsert | dgAllowDelete);
    Tecla(Qt::Key_Down);
    EXPECT_EQ(ds.State(), dsInsert);
    EXPECT_EQ(grade.model()->rowCount(), 4);
    EXPECT_EQ(grade.currentIndex().row(), 3);
    Tecla(Qt::Key_Up); // leaving the empty new record drops it
    EXPECT_EQ(ds.State(), dsBrowse);
    EXPECT_EQ(grade.model()->rowCount(), 3);

    ModalScript modal;
    // Ok answers the delete confirmation, so the deletion goes through.
    modal.click(QStringLiteral("Ok"));
    ds.SetRecNo(2);
    Tecla(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(ds.RecordCount(), 2);
    EXPECT_EQ(grade.model()->rowCount(), 2);
}

TEST_F(EuDBGridTest, TypedTextIsPostedIntoTheRecordOfTheCell)
{
    const QModelIndex valor = grade.model()->index(2, 1);
    // Moving to row 2 moves the dataset to RecNo 3, so setData writes into that record.
    grade.setCurrentIndex(valor);
    EXPECT_EQ(ds.RecNo(), 3);
    // "4,75" is read with the comma as separator, stored as 4.75, and shown again as "4,75".
    ASSERT_TRUE(grade.model()->setData(valor, QStringLiteral("4,75")));
    EXPECT_EQ(ds.FieldByName("Valor")->AsCurrency(), Currency::fromString("4.75"));
    EXPECT_EQ(grade.model()->data(valor).toString(), QStringLiteral("4,75"));
    EXPECT_EQ(ds.State(), dsBrowse);
}

TEST_F(EuDBGridTest, ContextMenuCopiesAndCountsOnlyWithARecord)
{
    // Selected index 1 is the Valor column, so the cell copy of record A gives "1,5".
    grade.SetSelectedIndex(1);
    QMenu *menu = grade.GetPopupMenu();
    ASSERT_EQ(menu->actions().size(), 4);
    QStringList textos;
    for (QAction *a : menu->actions()) {
        textos << a->text();
        EXPECT_TRUE(a->isEnabled());
    }
    EXPECT_EQ(textos, (QStringList{"Copiar a célula selecionada", "Copiar o registro corrente", "Copiar todos os registros",
                                   "Contar registros"}));

    menu->actions()[0]->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1,5"));
    menu->actions()[1]->trigger();
    // The current record is copied one field per line, name and value joined by a tab, with CRLF
    // between lines.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Nome\tA\r\nValor\t1,5\r\nATIVO\tS"));
    ds.FieldByName("ATIVO")->SetVisible(false);
    // Copying all records writes a header row and then one row per record, leaves out the now
    // hidden ATIVO, and shows 2.0 as "2".
    menu->actions()[2]->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Nome\tValor\r\nA\t1,5\r\nB\t2\r\nC\t3,25"));

    ModalScript modal;
    modal.click(QStringLiteral("Ok"));
    menu->actions()[3]->trigger();
    EXPECT_EQ(modal.last().text, QStringLiteral("3 registro(s)"));

    // Row selection: no single cell to copy, and no find dialog.
    grade.SetOption(dgRowSelect, true);
    EXPECT_FALSE(grade.GetPopupMenu()->actions()[0]->isEnabled());
    grade.ShowFindDialog();
    EXPECT_EQ(modal.shown().size(), 1);

    // On an empty dataset every menu item is disabled.
    ds.EmptyDataSet();
    for (QAction *a : grade.GetPopupMenu()->actions()) EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
}

TEST_F(EuDBGridTest, ItemsAreAppendedOnceToTheFormsOwnMenuAfterASeparator)
{
    QMenu proprio;
    proprio.addAction(QStringLiteral("Editar"));
    grade.SetPopupMenu(&proprio);
    // Calling twice still adds the four items only once: 1 own item + 1 separator + 4 items = 6.
    grade.GetPopupMenu();
    grade.GetPopupMenu();
    const QList<QAction *> itens = proprio.actions();
    ASSERT_EQ(itens.size(), 6);
    EXPECT_EQ(itens[0]->text(), QStringLiteral("Editar"));
    EXPECT_TRUE(itens[1]->isSeparator());
    EXPECT_EQ(itens[5]->text(), QStringLiteral("Contar registros"));
}

TEST_F(EuDBGridTest, ShiftF3ShowsTheFindDialogAtTheBottomRightAndTheShortcutClicksTheEllipsis)
{
    grade.show();
    grade.setFocus();
    grade.SetSelectedIndex(0);
    ModalScript modal;
    QRect onde;
    // Records where the find dialog is placed and closes it at once.
    modal.answer([&](QDialog *d) {
        onde = d->frameGeometry();
        return 0;
    });
    Tecla(Qt::Key_F3, Qt::ShiftModifier);
    // The title ends with the name of the selected column, Nome.
    EXPECT_EQ(modal.last().title, QStringLiteral("Localizar :: Nome"));
    const QRect area = grade.screen()->availableGeometry();
    EXPECT_EQ(onde.right(), area.right());
    EXPECT_EQ(onde.bottom(), area.bottom());

    int cliques = 0;
    grade.OnEditButtonClick = [&](QObject *) { ++cliques; };
    // Alt+Down clicks only when the current column has the ellipsis button style.
    Tecla(Qt::Key_Down, Qt::AltModifier); // no ellipsis in this column
    EXPECT_EQ(cliques, 0);
    // Giving the style as "NOME" still applies to the Nome column.
    grade.SetButtonStyle(QStringLiteral("NOME"), cbsEllipsis);
    Tecla(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(cliques, 1);
}

// The right-click menu, its record count and the find dialog in English, French and
// Spanish: every text in the chosen language, none Portuguese.
TEST_F(EuDBGridTest, MenuCountAndFindDialogSpeakTheChosenLanguage)
{
    // Each row holds a language with the menu texts, the count message and the find dialog texts
    // expected in it.
    struct Linha {
        const char *idioma;
        QStringList menu;
        const char *contagem;
        QStringList busca; // title, label, buttons, direction group and its choices
    };
    const Linha linhas[] = {
        {"EN",
         {"Copy the selected cell", "Copy the current record", "Copy all records", "Count records"},
         "3 record(s)",
         {"Find :: Nome", "Find:", "Find next", "Cancel", "Direction", "Up", "Down"}},
        {"FR",
         {"Copier la cellule sélectionnée", "Copier l'enregistrement courant", "Copier tous les enregistrements",
          "Compter les enregistrements"},
         "3 enregistrement(s)",
         {"Rechercher\u00A0:: Nome", "Rechercher\u00A0:", "Suivant", "Annuler", "Direction", "Vers le haut", "Vers le bas"}},
        {"ES",
         {"Copiar la celda seleccionada", "Copiar el registro actual", "Copiar todos los registros", "Contar registros"},
         "3 registro(s)",
         {"Buscar :: Nome", "Buscar:", "Buscar siguiente", "Cancelar", "Dirección", "Hacia arriba", "Hacia abajo"}},
    };
    grade.show();
    grade.SetSelectedIndex(0);
    // Each language over the same grid: the kept menu and find dialog follow the change.
    for (const Linha &l : linhas) {
        SCOPED_TRACE(l.idioma);
        IdiomaNoConfig idioma(QString::fromLatin1(l.idioma));
        QStringList menu;
        for (QAction *a : grade.GetPopupMenu()->actions()) menu << a->text();
        // Joining the lists into one string makes a failure print every text at once.
        EXPECT_EQ(menu.join(u'|').toStdString(), l.menu.join(u'|').toStdString());

        ModalScript modal;
        modal.clickOk();
        QStringList busca;
        // Collects the title and the texts of the dialog's visible labels, buttons, group boxes
        // and radio buttons, in the order findChildren gives them.
        modal.answer([&](QDialog *d) {
            busca << d->windowTitle();
            for (QWidget *w : d->findChildren<QWidget *>()) {
                // Hidden widgets are skipped so that only the text the user sees is compared.
                if (!w->isVisibleTo(d)) continue;
                if (auto *r = qobject_cast<QLabel *>(w)) busca << r->text();
                if (auto *b = qobject_cast<QPushButton *>(w)) busca << b->text();
                if (auto *g = qobject_cast<QGroupBox *>(w)) busca << g->title();
                if (auto *b = qobject_cast<QRadioButton *>(w)) busca << b->text();
            }
            return 0;
        });
        grade.GetPopupMenu()->actions()[3]->trigger();
        EXPECT_EQ(modal.last().text, QString::fromUtf8(l.contagem));
        grade.ShowFindDialog();
        EXPECT_EQ(busca.join(u'|').toStdString(), l.busca.join(u'|').toStdString());
        // PalavrasEmPortugues lists the Portuguese words it finds, so every text, including the
        // count box title, must yield none.
        for (const QString &t : menu + busca + QStringList{modal.shown()[0].title})
            EXPECT_TRUE(PalavrasEmPortugues(t).isEmpty()) << t.toStdString();
    }
}

TEST_F(EuDBGridTest, WheelStepsOneRecord)
{
    grade.show();
    // An angle delta of -120 is one notch downward, and it moves exactly one record: RecNo 2, row
    // 1.
    QWheelEvent baixo(QPointF(10, 10), grade.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grade.viewport(), &baixo);
    EXPECT_EQ(ds.RecNo(), 2);
    EXPECT_EQ(grade.currentIndex().row(), 1);
    QWheelEvent cima(QPointF(10, 10), grade.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grade.viewport(), &cima);
    EXPECT_EQ(ds.RecNo(), 1);
}

TEST_F(EuDBGridTest, CellColoursByKindFirstMatchWinsThenTheHook)
{
    ds.FieldByName("Valor")->SetReadOnly(true);
    QColor fundo, fonte;
    // Row 0 is the current record, and its colour wins over the read-only colour of Valor.
    grade.CellColors(0, 1, fundo, fonte); // the current row wins over read-only
    EXPECT_EQ(fundo, grade.CurrentRowColor());
    grade.CellColors(1, 1, fundo, fonte);
    EXPECT_EQ(fundo, grade.ReadOnlyColor());
    grade.CellColors(1, 0, fundo, fonte);
    EXPECT_EQ(fundo, grade.Color());

    // This call replaces every option with the zebra one, which also drops the current row colour
    // used above.
    grade.SetExOptions(dgZebraColor);
    grade.SetZebraColor(Qt::yellow);
    grade.CellColors(0, 0, fundo, fonte);
    EXPECT_EQ(fundo, QColor(Qt::yellow)); // record 1 is odd
    grade.CellColors(1, 0, fundo, fonte);
    EXPECT_EQ(fundo, grade.Color());

    // OnGetColor runs after the built-in choice and overrides it for the Nome column only.
    grade.OnGetColor = [](QObject *, TField *f, QColor &b, QColor &t) {
        if (f->FieldName() == QLatin1String("Nome")) b = Qt::red, t = Qt::white;
    };
    grade.CellColors(1, 0, fundo, fonte);
    EXPECT_EQ(fundo, QColor(Qt::red));
    EXPECT_EQ(fonte, QColor(Qt::white));
}

// Docked in the main window, a grid sits under the window's style sheet: its cells and
// the room after the last row still show the colours given after it was shown.
TEST(EuDBGridCores, UnderAWindowsStyleSheetCellsAndTheRoomBelowShowTheGridsColours)
{
    TClientDataSet ds;
    ds.FieldDefs().Add("Nome", ftString, 20);
    ds.FieldDefs().Add("Valor", ftInteger);
    ds.CreateDataSet();
    for (const char *nome : {"um", "dois"}) {
        ds.Append();
        ds.FieldByName("Nome")->SetAsString(QLatin1String(nome));
        ds.FieldByName("Valor")->SetAsInteger(7);
        ds.Post();
    }
    ds.First();
    QWidget janela;
    janela.setObjectName(QStringLiteral("janela"));
    janela.setStyleSheet(QStringLiteral("QWidget#janela { background: #212b34; }"));
    janela.resize(300, 200);
    auto *grade = new TEuDBGrid(&janela);
    grade->setGeometry(0, 0, 300, 200);
    grade->SetDataSet(&ds);
    janela.show();
    // Processing events lets the window's style sheet take hold before the grid's colours are set.
    QApplication::processEvents();
    const QColor fundo(0x21, 0x2b, 0x34), atual(0x2c, 0x36, 0x3f);
    grade->SetColor(fundo);
    grade->SetCurrentRowColor(atual);
    grade->SetFontColor(QColor(0x8d, 0x9a, 0xa3));
    const QImage imagem = grade->viewport()->grab().toImage();
    // The cells of the second column, away from the current cell's selection.
    const auto pixel = [&](int linha) {
        const QRect celula = grade->visualRect(grade->model()->index(linha, 1));
        // The (1,1) offset reads inside the cell, clear of its border line.
        return QColor(imagem.pixel(celula.topLeft() + QPoint(1, 1)));
    };
    EXPECT_EQ(pixel(0), atual);
    EXPECT_EQ(pixel(1), fundo);
    const QRect ultima = grade->visualRect(grade->model()->index(1, 1));
    // 20 pixels below the last row is empty room, which must show the grid's own background
    // colour.
    EXPECT_EQ(QColor(imagem.pixel(ultima.left() + 1, ultima.bottom() + 20)), fundo);
    grade->SetDataSet(nullptr);
}

TEST_F(EuDBGridTest, MouseMoveTellsTheFieldUnderTheMouse)
{
    grade.show();
    QStringList dicas;
    grade.OnHint = [&](QObject *, const QString &campo) { dicas << campo; };
    // The hint names the field of the cell under the mouse; the last hint is taken because moving
    // there may report other fields on the way.
    QTest::mouseMove(grade.viewport(), grade.visualRect(grade.model()->index(0, 1)).center());
    ASSERT_FALSE(dicas.isEmpty());
    EXPECT_EQ(dicas.last(), QStringLiteral("Valor"));
}

} // namespace
