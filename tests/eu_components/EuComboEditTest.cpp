// TEuComboEdit: the ellipsis button inside the edit's right edge, its shortcut and
// its click.
#include "EuComboEdit.h"

#include <QDialog>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Starts from the default button width of 17 and, after each change (frame off, wider button,
// hidden button, disabled edit), checks where the button lands and how much right text margin the
// edit keeps.
TEST(TEuComboEdit, ButtonSitsInsideTheRightEdgeAndTheTextStopsBeforeIt)
{
    QWidget pai;
    TEuComboEdit e(&pai);
    e.setGeometry(0, 0, 100, 24);
    pai.show();
    // The frame width comes from the style, so the expected button rectangle below is built from
    // it rather than from a fixed number.
    const int borda = e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &e);
    EXPECT_EQ(e.ButtonWidth(), 17);
    EXPECT_TRUE(e.ButtonVisible());
    EXPECT_EQ(e.ButtonShortCut(), QKeyCombination(Qt::AltModifier, Qt::Key_Down));
    EXPECT_EQ(e.ButtonCursor(), Qt::PointingHandCursor);
    EXPECT_EQ(e.ButtonNumGlyphs(), 2);
    EXPECT_EQ(e.ButtonGlyph().size(), QSize(24, 3));
    // Client width 100 - 2 x frame, the button flush with its right end.
    EXPECT_EQ(e.Button()->geometry(), QRect(100 - borda - 17, borda, 17, 24 - 2 * borda));
    EXPECT_EQ(e.textMargins().right(), 17);

    // Without a frame the frame width no longer counts: x = 100 - 17 = 83, and the button spans
    // the full height of 24.
    e.setFrame(false);
    EXPECT_EQ(e.Button()->geometry(), QRect(83, 0, 17, 24));

    // A wider button moves left by the same amount (100 - 25 = 75), and the right text margin
    // grows with it to 25.
    e.SetButtonWidth(25);
    EXPECT_EQ(e.Button()->geometry(), QRect(75, 0, 25, 24));
    EXPECT_EQ(e.textMargins().right(), 25);

    // A hidden button gives its margin back, so the text can run to the right edge.
    e.SetButtonVisible(false);
    EXPECT_FALSE(e.Button()->isVisible());
    EXPECT_EQ(e.textMargins().right(), 0);

    // Disabling the edit disables the button too.
    e.setEnabled(false);
    EXPECT_FALSE(e.Button()->isEnabled());
}

TEST(TEuComboEdit, AltDownClicksTheVisibleButtonOnly)
{
    TEuComboEdit e;
    int cliques = 0;
    // The sender handed to OnButtonClick is the edit itself, not its inner button.
    e.OnButtonClick = [&](QObject *sender) {
        EXPECT_EQ(sender, &e);
        ++cliques;
    };
    QTest::keyClick(&e, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(cliques, 1);
    // Plain Down, without Alt, does not count as the shortcut.
    QTest::keyClick(&e, Qt::Key_Down);
    EXPECT_EQ(cliques, 1);

    // A key handler that consumes the key leaves the button alone.
    e.OnKeyDown = [](QObject *, int &key, Qt::KeyboardModifiers) { key = 0; };
    // OnKeyDown runs before the shortcut is checked, so setting the key to 0 stops the click.
    QTest::keyClick(&e, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(cliques, 1);
    // The handler is cleared so that the later key clicks reach the shortcut again.
    e.OnKeyDown = nullptr;

    // The shortcut does nothing while the button is hidden.
    e.SetButtonVisible(false);
    QTest::keyClick(&e, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(cliques, 1);
    e.SetButtonVisible(true);
    // After the shortcut changes, Ctrl+E clicks the button, which brings the count to 2.
    e.SetButtonShortCut(QKeyCombination(Qt::ControlModifier, Qt::Key_E));
    QTest::keyClick(&e, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(cliques, 2);
}

TEST(TEuComboEdit, ClickingTheButtonFocusesTheFieldFirst)
{
    QWidget janela;
    janela.resize(300, 100);
    auto *outro = new QLineEdit(&janela);
    outro->setGeometry(10, 10, 100, 24);
    auto *e = new TEuComboEdit(&janela);
    e->setGeometry(10, 50, 100, 24);
    e->setText(QStringLiteral("c:/mapas"));
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    // Focus starts on the other edit, so the click on the button has to move it.
    outro->setFocus();

    bool focadoAntes = false;
    // The handler records hasFocus at the moment it runs; a true value shows that focus moved
    // before OnButtonClick was called.
    e->OnButtonClick = [&](QObject *) { focadoAntes = e->hasFocus(); };
    QTest::mouseClick(e->Button(), Qt::LeftButton);
    EXPECT_TRUE(focadoAntes);
    // The click also selects the whole text of the field.
    EXPECT_EQ(e->selectedText(), QStringLiteral("c:/mapas"));
}

TEST(TEuComboEdit, EnterIsLeftToTheDialog)
{
    QDialog dlg;
    auto *e = new TEuComboEdit(&dlg);
    auto *ok = new QPushButton(QStringLiteral("OK"), &dlg);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dlg, &QDialog::accept);
    e->setText(QStringLiteral("12"));
    dlg.show();
    // The edit lets Return pass, so the dialog's default OK button accepts, and the text stays as
    // it was.
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(e->text(), QStringLiteral("12"));
}

} // namespace
