// Placement of linked controls and the caption-label family (edit, password edit,
// combo box, memo): where the label goes, when it follows, its visibility and the
// state colours.
#include "EuStdCtrls.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

struct CasoPosicao {
    TEuPosition pos;
    int left;
    int top;
};

// Master at (100, 50), 51 x 21; linked control 20 x 13; space 3.
const CasoPosicao kPosicoes[] = {
    {poLeftTop, 77, 50},      {poLeftCenter, 77, 54},    {poLeftBottom, 77, 58},
    {poRightTop, 154, 50},    {poRightCenter, 154, 54},  {poRightBottom, 154, 58},
    {poTopLeft, 100, 34},     {poTopCenter, 115, 34},    {poTopRight, 131, 34},
    {poBottomLeft, 100, 74},  {poBottomCenter, 115, 74}, {poBottomRight, 131, 74},
};

// With the master at (100, 50), 51 x 21, a linked control 20 x 13 and space 3: left places give x
// = 100 - 3 - 20 = 77, right ones 100 + 51 + 3 = 154, top ones y = 50 - 3 - 13 = 34, bottom ones
// 50 + 21 + 3 = 74. Centring gives y = 50 + (21 - 13) / 2 = 54 or x = 100 + (51 - 20) / 2 = 115,
// and the far end aligns edges at y = 58 or x = 131.
TEST(PlaceLinkedControl, TwelvePlacesAroundTheMaster)
{
    QWidget pai;
    QWidget m(&pai);
    QWidget l(&pai);
    m.setGeometry(100, 50, 51, 21);
    for (const CasoPosicao &c : kPosicoes) {
        // Reset on each round so every case starts from the same size, which must come back
        // unchanged since matchSize is false.
        l.setGeometry(0, 0, 20, 13);
        PlaceLinkedControl(&m, &l, c.pos, false, 3);
        EXPECT_EQ(l.pos(), QPoint(c.left, c.top)) << "position " << int(c.pos);
        EXPECT_EQ(l.size(), QSize(20, 13));
    }
}

TEST(PlaceLinkedControl, HalvesTruncateTowardZero)
{
    QWidget pai;
    QWidget m(&pai);
    QWidget l(&pai);
    // A label 40 x 13 left of a 21-pixel-high edit at (100, 50).
    m.setGeometry(100, 50, 60, 21);
    l.resize(40, 13);
    PlaceLinkedControl(&m, &l, poLeftCenter, false, 3);
    // 100 - 3 - 40 = 57 across and 50 + (21 - 13) / 2 = 54 down.
    EXPECT_EQ(l.pos(), QPoint(57, 54));
    // A linked control wider than its master: half of -31 is -15, not -16.
    m.setGeometry(100, 50, 20, 21);
    l.resize(51, 13);
    PlaceLinkedControl(&m, &l, poTopCenter, false, 0);
    // 100 + (20 - 51) / 2 = 100 - 15 = 85; rounding down would give 84.
    EXPECT_EQ(l.x(), 85);
    // resize keeps the master's corner at (100, 50).
    m.resize(20, 13);
    l.resize(10, 28);
    PlaceLinkedControl(&m, &l, poRightCenter, false, 0);
    // (13 - 28) / 2 is -7 in integer division, so y = 50 - 7 = 43.
    EXPECT_EQ(l.y(), 43);
}

// With matchSize the linked control takes the master's length on the side they share: beside it
// the height, 24, at x = 10 + 80 + 5 = 95; below it the width, 80, at y = 10 + 24 + 5 = 39. Its
// other side keeps its own length.
TEST(PlaceLinkedControl, MatchSizeTakesTheSharedSide)
{
    QWidget pai;
    QWidget m(&pai);
    QWidget l(&pai);
    m.setGeometry(10, 10, 80, 24);
    l.resize(30, 13);
    PlaceLinkedControl(&m, &l, poRightTop, true, 5);
    EXPECT_EQ(l.geometry(), QRect(95, 10, 30, 24));
    l.resize(30, 13);
    PlaceLinkedControl(&m, &l, poBottomLeft, true, 5);
    EXPECT_EQ(l.geometry(), QRect(10, 39, 80, 13));
    // A null master leaves the last placement untouched.
    PlaceLinkedControl(nullptr, &l, poLeftTop, true, 5); // nothing to place against
    EXPECT_EQ(l.geometry(), QRect(10, 39, 80, 13));
}

// A TEuCaptionLabel takes its sizeHint before it is placed, so a left placement subtracts the
// measured width instead of the stale 5, and the right edge ends 3 pixels short of x = 200.
TEST(PlaceLinkedControl, SelfSizingLabelMeasuresItsTextFirst)
{
    QWidget pai;
    QWidget m(&pai);
    m.setGeometry(200, 10, 50, 20);
    TEuCaptionLabel l(&pai);
    l.setText(QStringLiteral("A much longer caption"));
    l.resize(5, 5); // stale size
    PlaceLinkedControl(&m, &l, poLeftTop, false, 3);
    EXPECT_EQ(l.size(), l.sizeHint());
    EXPECT_EQ(l.x() + l.width() + 3, 200);
}

TEST(TEuLinkControls, ItemsFollowTheMasterAndForgetRemovedControls)
{
    QWidget pai;
    TEuEdit mestre(&pai);
    mestre.setGeometry(20, 20, 100, 21);
    pai.show();
    auto *vizinho = new QWidget(&pai);
    vizinho->resize(30, 21);

    // A new item starts at poRightCenter, space 5, without auto size, and each setter places its
    // control again at once.
    TEuLinkControl *item = mestre.LinkControls().Add();
    EXPECT_EQ(item->Position(), poRightCenter);
    EXPECT_EQ(item->Space(), 5);
    EXPECT_FALSE(item->AutoSize());
    item->SetControl(vizinho); // placed at once
    // 20 + 100 + 5 = 125 across; both are 21 high, so centring leaves y = 20.
    EXPECT_EQ(vizinho->pos(), QPoint(125, 20));
    item->SetPosition(poBottomLeft);
    // 20 + 21 + 5 = 46.
    EXPECT_EQ(vizinho->pos(), QPoint(20, 46));
    item->SetSpace(0);
    EXPECT_EQ(vizinho->pos(), QPoint(20, 41));
    item->SetAutoSize(true);
    // Auto size below the master takes its width.
    EXPECT_EQ(vizinho->width(), 100);

    mestre.move(40, 60); // moving the master carries the linked control along
    // 60 + 21 + 0 = 81.
    EXPECT_EQ(vizinho->pos(), QPoint(40, 81));

    // Another collection takes the items over.
    TEuEdit outro(&pai);
    outro.setGeometry(200, 100, 50, 21);
    // outro gets an item linked to the same control, which is placed against outro at once: y =
    // 100 + 21 = 121, width 50 through auto size.
    outro.SetLinkControls(mestre.LinkControls());
    ASSERT_EQ(outro.LinkControls().Count(), 1);
    EXPECT_EQ(outro.LinkControls().Items(0)->Control(), vizinho);
    EXPECT_EQ(vizinho->geometry(), QRect(200, 121, 50, 21));

    delete vizinho;
    // Deleting the control clears it from the items of both collections, so later moves place
    // nothing.
    EXPECT_EQ(item->Control(), nullptr);
    EXPECT_EQ(outro.LinkControls().Items(0)->Control(), nullptr);
    mestre.move(10, 10); // nothing left to place
    // Index 1 lies past the only item and raises Exception.
    EXPECT_THROW(mestre.LinkControls().Items(1), Exception);
}

// ---- caption label --------------------------------------------------------------------

class CaptionLabel : public ::testing::Test {
protected:
    void SetUp() override
    {
        pai.resize(400, 300);
        edit = new TEuEdit(&pai);
        edit->setGeometry(150, 100, 100, 21);
        // The parent is shown so that isVisible reports the widgets' real visibility.
        pai.show();
    }
    QWidget pai;
    TEuEdit *edit = nullptr;
};

// The first caption creates the label as a sibling of the edit, under the same parent, with the
// edit as buddy; by default it sits left, centred, 3 pixels away.
TEST_F(CaptionLabel, SitsLeftOfTheEditAndFollowsIt)
{
    edit->SetLabelCaption(QStringLiteral("&Nome"));
    QLabel *l = edit->Label();
    EXPECT_EQ(l->parentWidget(), &pai);
    EXPECT_EQ(l->buddy(), edit);
    EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(l->size(), l->sizeHint());
    EXPECT_EQ(l->x() + l->width() + 3, 150);
    EXPECT_EQ(l->y(), 100 + (21 - l->height()) / 2);

    edit->move(200, 40);
    EXPECT_EQ(l->x() + l->width() + 3, 200);
    edit->SetLabelPos(poTopLeft);
    edit->SetLabelSpace(7);
    // poTopLeft with space 7 puts the label's bottom edge 7 pixels above the edit's top at 40.
    EXPECT_EQ(l->pos(), QPoint(200, 40 - 7 - l->height()));

    // A longer caption or a larger font re-measures the label and places it again.
    const int largura = l->width();
    // The width measured before is kept to show that a larger font measures the label again.
    QFont f = edit->LabelFont();
    f.setPointSize(f.pointSize() * 3);
    edit->SetLabelFont(f);
    EXPECT_GT(l->width(), largura);
    EXPECT_EQ(l->pos(), QPoint(200, 40 - 7 - l->height()));

    // A fixed width overrides the measured one, even across a new caption; 0 goes back to
    // sizeHint.
    edit->SetLabelWidth(60);
    EXPECT_EQ(edit->LabelWidth(), 60);
    EXPECT_EQ(l->width(), 60);
    edit->SetLabelCaption(QStringLiteral("Another caption entirely"));
    EXPECT_EQ(l->width(), 60);
    edit->SetLabelWidth(0);
    EXPECT_EQ(edit->LabelWidth(), 0);
    EXPECT_EQ(l->size(), l->sizeHint());
}

// The label shows only while the edit is shown and LabelVisible is true.
TEST_F(CaptionLabel, VisibleOnlyWithTheEditAndItsOwnFlag)
{
    edit->SetLabelCaption(QStringLiteral("Nome"));
    QLabel *l = edit->Label();
    edit->hide();
    EXPECT_FALSE(l->isVisible());
    edit->show();
    EXPECT_TRUE(l->isVisible());
    edit->SetLabelVisible(false);
    EXPECT_FALSE(l->isVisible());
    // Turning the label off takes it out of the parent, and it must not appear as a window of its
    // own.
    EXPECT_EQ(l->parentWidget(), nullptr);
    EXPECT_FALSE(l->isWindow() && l->isVisible());
    edit->SetLabelVisible(true);
    EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(l->parentWidget(), &pai);

    // A new parent takes the label along.
    QWidget outro(&pai);
    outro.setGeometry(0, 0, 400, 300);
    outro.show();
    // Reparenting the edit carries its label to the new parent.
    edit->setParent(&outro);
    edit->show();
    EXPECT_EQ(l->parentWidget(), &outro);
    EXPECT_TRUE(l->isVisible());

    // An edit added to a window already shown stays hidden, with its label, until shown.
    auto *tarde = new TEuEdit(&outro);
    // A widget added to a parent already shown stays hidden until shown, and its label follows it.
    tarde->SetLabelCaption(QStringLiteral("Tarde"));
    EXPECT_FALSE(tarde->Label()->isVisible());
    tarde->show();
    EXPECT_TRUE(tarde->Label()->isVisible());
}

TEST_F(CaptionLabel, GoesWithItsEditWhicheverGoesFirst)
{
    // The guarded pointer turns null once the label is deleted, proving the edit takes its label
    // along.
    QPointer<QLabel> l = edit->Label();
    delete edit;
    EXPECT_TRUE(l.isNull());

    auto *p = new QWidget;
    auto *e = new TEuEdit(p);
    e->SetLabelCaption(QStringLiteral("x"));
    // Passes by not crashing, whichever of edit and label the parent destroys first.
    delete p; // parent deletes the edit and its sibling label
}

TEST(CaptionFamily, InitialPlacesAndStateColours)
{
    QWidget pai;
    TEuEdit edit(&pai);
    TEuPassEdit senha(&pai);
    TEuComboBox combo(&pai);
    TEuMemo memo(&pai);
    // The memo's label starts at the top left, the other three centred on the left.
    EXPECT_EQ(edit.LabelPos(), poLeftCenter);
    EXPECT_EQ(senha.LabelPos(), poLeftCenter);
    EXPECT_EQ(combo.LabelPos(), poLeftCenter);
    EXPECT_EQ(memo.LabelPos(), poLeftTop);
    EXPECT_EQ(edit.LabelSpace(), 3);
    EXPECT_TRUE(memo.LabelVisible());
    EXPECT_EQ(combo.LabelWidth(), 0);

    const QColor verde(0, 128, 0);
    const QColor cinza(90, 90, 90);
    edit.SetEnabledColor(verde);
    senha.SetEnabledColor(verde);
    combo.SetEnabledColor(verde);
    memo.SetEnabledColor(verde);
    edit.SetDisabledColor(cinza);
    senha.SetDisabledColor(cinza);
    combo.SetDisabledColor(cinza);
    memo.SetDisabledColor(cinza);
    // Color follows the enabled colour while the control takes input and the disabled colour once
    // it is read only or disabled.
    EXPECT_EQ(edit.Color(), verde);
    EXPECT_EQ(memo.Color(), verde);

    edit.SetReadOnly(true);
    senha.SetReadOnly(true);
    memo.SetReadOnly(true);
    EXPECT_EQ(edit.Color(), cinza);
    EXPECT_EQ(senha.Color(), cinza);
    EXPECT_EQ(memo.Color(), cinza);
    // A closed list that cannot be typed into is still enabled.
    combo.setEditable(false);
    EXPECT_EQ(combo.Color(), verde);
    // Only disabling switches the combo box to the disabled colour.
    combo.setEnabled(false);
    EXPECT_EQ(combo.Color(), cinza);
    combo.setEnabled(true);
    EXPECT_EQ(combo.Color(), verde);

    edit.SetReadOnly(false);
    EXPECT_EQ(edit.Color(), verde);
    // Disabling alone, without read only, also gives the disabled colour.
    edit.setEnabled(false);
    EXPECT_EQ(edit.Color(), cinza);
}

// ---- password edit ------------------------------------------------------------------------

TEST(TEuPassEdit, OnlyTheProgramReadsThePassword)
{
    // The edit echoes '*' by default while Text and AsString still return what was typed.
    TEuPassEdit senha;
    EXPECT_EQ(senha.PasswordChar(), QChar(u'*'));
    EXPECT_EQ(senha.echoMode(), QLineEdit::Password);
    QTest::keyClicks(&senha, QStringLiteral("1234"));
    EXPECT_EQ(senha.Text(), QStringLiteral("1234"));
    EXPECT_EQ(senha.AsString(), QStringLiteral("1234"));
    // What input methods may read of the field.
    EXPECT_TRUE(senha.inputMethodQuery(Qt::ImSurroundingText).toString().isEmpty());
    EXPECT_TRUE(senha.inputMethodQuery(Qt::ImTextBeforeCursor).toString().isEmpty());
    // Even a full selection is withheld from input methods.
    senha.selectAll();
    EXPECT_TRUE(senha.inputMethodQuery(Qt::ImCurrentSelection).toString().isEmpty());

    senha.SetAsString(QStringLiteral("abcd"));
    EXPECT_EQ(senha.Text(), QStringLiteral("abcd"));
    // A null password char switches the echo back to normal, showing the text.
    senha.SetPasswordChar(QChar());
    EXPECT_EQ(senha.echoMode(), QLineEdit::Normal);
}

} // namespace
