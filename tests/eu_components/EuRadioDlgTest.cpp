/*
 * Tests for TEuRadioDlg, a modal dialog with one radio button per item plus Ok and Cancel buttons.
 * Execute returns true on Ok, and ItemIndex then holds the choice. The static ClassExecute
 * overloads take an optional title and write back either an index or the chosen item's text, and
 * they write only when the choice is confirmed. ModalScript answers each dialog, either by
 * clicking a named button or by running a lambda that gets the QDialog and returns its result.
 */
#include "EuDialogs.h"
#include "EuRadioDlg.h"
#include "ModalHelper.h"
#include "SysUtils.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

// With no items, Execute throws before any dialog opens, and the message names the class.
TEST(RadioDlg, NoItemsIsAnError)
{
    TEuRadioDlg d;
    try {
        d.Execute();
        FAIL() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.message(), "TEuRadioDlg: Não existem itens");
    }
}

// ItemIndex is -1 before a run. Because item 0 is disabled, the dialog opens with item 1 checked.
// The recorded buttons list the radio texts first, then Ok and Cancelar, and the title defaults to
// "Opções".
TEST(RadioDlg, OpensOnTheFirstEnabledItem)
{
    TEuRadioDlg d;
    d.SetItems({"A", "B", "C"});
    d.SetItemEnabled(0, false);
    EXPECT_EQ(d.ItemIndex(), -1);
    ModalScript modal;
    int aberto = -2;
    modal.answer([&](QDialog *f) {
        aberto = d.ItemIndex();
        f->findChild<QPushButton *>("FButtonOk")->click();
        // Returning result() passes on whatever the Ok click set.
        return f->result();
    });
    EXPECT_TRUE(d.Execute());
    EXPECT_EQ(aberto, 1);
    EXPECT_EQ(d.ItemIndex(), 1);
    EXPECT_EQ(modal.last().title, "Opções");
    EXPECT_EQ(modal.last().buttons, (QStringList{"A", "B", "C", "Ok", "Cancelar"}));

    modal.answer([&](QDialog *f) {
        // The second run starts from the index kept by the first, so clicking item 2 is the only
        // change here.
        d.GetRadioButton(2)->click();
        f->findChild<QPushButton *>("FButtonOk")->click();
        return f->result();
    });
    EXPECT_TRUE(d.Execute());
    EXPECT_EQ(d.ItemIndex(), 2) << "the choice is kept between runs";
}

// Layout trace: the group sits at (10, 10) and is 155 wide, and the form is 175 = 10 + 155 + 10.
// The 75x25 buttons sit 11 px below the group's bottom(), which is a 10 px gap since bottom() is
// the last row. Cancel is at 90 = 10 + 75 + 5. Answering mrCancel makes Execute return false.
TEST(RadioDlg, SizeOfTheBox)
{
    TEuRadioDlg d;
    d.SetItems({"Sim", "Não"});
    ModalScript modal;
    modal.answer([](QDialog *f) {
        auto *grupo = f->findChild<QGroupBox *>("FRadioGroup");
        EXPECT_EQ(grupo->geometry().topLeft(), QPoint(10, 10));
        EXPECT_EQ(grupo->width(), 155);
        EXPECT_EQ(f->width(), 175);
        auto *ok = f->findChild<QPushButton *>("FButtonOk");
        auto *cancel = f->findChild<QPushButton *>("FButtonCancel");
        EXPECT_EQ(ok->geometry(), QRect(10, grupo->geometry().bottom() + 11, 75, 25));
        EXPECT_EQ(cancel->geometry(), QRect(90, ok->y(), 75, 25));
        EXPECT_EQ(f->height(), ok->geometry().bottom() + 11);
        return int(mrCancel);
    });
    EXPECT_FALSE(d.Execute());
}

TEST(RadioDlg, CancelEscapeAndFrameSayNo)
{
    int indice = 0;
    QString texto = "Sonda Wide Band";
    ModalScript modal;
    // The three dialogs are answered in order: the Cancel button, then Escape, then closing the
    // frame. Each one must return false and leave indice and texto untouched.
    modal.click("Cancelar").key(Qt::Key_Escape).close();
    EXPECT_FALSE(TEuRadioDlg::ClassExecute("Tipo de sonda", {"a", "b"}, indice));
    EXPECT_FALSE(TEuRadioDlg::ClassExecute({"a", "b"}, indice));
    EXPECT_FALSE(TEuRadioDlg::ClassExecute({"Sonda Narrow band", "Sonda Wide Band"}, texto));
    EXPECT_EQ(indice, 0);
    EXPECT_EQ(texto, "Sonda Wide Band");
}

TEST(RadioDlg, ClassExecuteWritesTheChoiceBack)
{
    ModalScript modal;
    // Builds an answer that records which radio button is checked when the dialog opens, then
    // clicks item and Ok.
    auto escolher = [](int item, int *preselecionado) {
        return [item, preselecionado](QDialog *f) {
            const auto botoes = f->findChildren<QRadioButton *>();
            for (int i = 0; i < botoes.size(); ++i)
                if (botoes[i]->isChecked()) *preselecionado = i;
            botoes[item]->click();
            f->findChild<QPushButton *>("FButtonOk")->click();
            return f->result();
        };
    };
    int pre = -1;
    int indice = 2;
    modal.answer(escolher(0, &pre));
    EXPECT_TRUE(TEuRadioDlg::ClassExecute("Tipo de sonda", {"x", "y", "z"}, indice));
    EXPECT_EQ(modal.last().title, "Tipo de sonda");
    // indice 2 opens with item 2 checked, and the choice of item 0 is written back.
    EXPECT_EQ(pre, 2);
    EXPECT_EQ(indice, 0);

    QString texto = "Sonda Wide Band";
    modal.answer(escolher(0, &pre));
    EXPECT_TRUE(TEuRadioDlg::ClassExecute({"Sonda Narrow band", "Sonda Wide Band"}, texto));
    EXPECT_EQ(modal.last().title, "Opções");
    EXPECT_EQ(pre, 1) << "the item equal to the text is preselected";
    EXPECT_EQ(texto, "Sonda Narrow band");

    // Because the comparison is exact, the lowercase text matches nothing, so the first item opens
    // checked; choosing item 1 writes its text back.
    texto = "sonda wide band"; // exact comparison: no match, the first item opens selected
    modal.answer(escolher(1, &pre));
    EXPECT_TRUE(TEuRadioDlg::ClassExecute({"Sonda Narrow band", "Sonda Wide Band"}, texto));
    EXPECT_EQ(pre, 0);
    EXPECT_EQ(texto, "Sonda Wide Band");
}
