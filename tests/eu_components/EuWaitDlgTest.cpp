/*
 * Tests of the wait dialog TEuWaitDlg, driven through its public calls and through two child
 * widgets found by object name. The tests cover its default texts, the Show and ShowFmt overloads,
 * the form size derived from the message label, the cancel flow with its confirmation, and the
 * texts in other languages. Each test builds its own dialog. ModalScript answers the modal boxes
 * that open, one scripted step per box, in the order they appear.
 */
#include "EuDialogs.h"
#include "EuWaitDlg.h"
#include "ModalHelper.h"
#include "SysUtils.h"
#include "VerificacaoVisual.h"
#include "uLanguageFixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Both helpers look children up by object name, so renaming "FLabel" or "FBtnCancel" in the dialog
// breaks every test that dereferences the result.
QLabel *rotulo(TEuWaitDlg &d) { return d.Form()->findChild<QLabel *>("FLabel"); }
QPushButton *botao(TEuWaitDlg &d) { return d.Form()->findChild<QPushButton *>("FBtnCancel"); }
} // namespace

// Show with one argument replaces only the message, and with two it replaces the title and the
// message; ShowFmt fills %1 and %2 in order, giving "3 de 7".
TEST(WaitDlg, TextsAndShowForms)
{
    TEuWaitDlg d;
    EXPECT_EQ(d.Title(), "Aguarde...");
    EXPECT_EQ(d.Msg(), "Processamento demorado...");
    EXPECT_EQ(botao(d)->text(), "&Cancelar");
    d.Show("Enviando e-mail");
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ(d.Msg(), "Enviando e-mail");
    d.Show("E-mail", "Conectando");
    EXPECT_EQ(d.Title(), "E-mail");
    EXPECT_EQ(d.Msg(), "Conectando");
    d.ShowFmt("%1 de %2", QString::number(3), QString::number(7));
    EXPECT_EQ(d.Msg(), "3 de 7");
    d.SetVisible(false);
    EXPECT_FALSE(d.Visible());
}

TEST(WaitDlg, SizeFollowsTheMessage)
{
    TEuWaitDlg d;
    d.Show("Aguarde um momento");
    const QRect msg = rotulo(d)->geometry();
    // The layout keeps a 15-pixel margin on every side: a 120x16 label makes a 150x46 form.
    EXPECT_EQ(msg.topLeft(), QPoint(15, 15));
    EXPECT_EQ(d.Form()->width(), msg.width() + 30);
    EXPECT_EQ(d.Form()->height(), msg.height() + 30);
    EXPECT_FALSE(botao(d)->isVisible());

    d.SetShowCancel(true);
    EXPECT_TRUE(botao(d)->isVisible());
    // The cancel button adds its own height plus another 15-pixel gap: a 16-pixel label and a
    // 25-pixel button give 16+25+45 = 86.
    EXPECT_EQ(d.Form()->height(), msg.height() + botao(d)->height() + 45);
    // QRect::right() is left+width-1, hence the extra -1: the button's edge sits 15 pixels inside
    // the form.
    EXPECT_EQ(botao(d)->geometry().right(), d.Form()->width() - 15 - 1);
    EXPECT_EQ(botao(d)->geometry().bottom(), d.Form()->height() - 15 - 1);

    const int tela = QGuiApplication::primaryScreen()->geometry().width();
    // 100 copies of a 15-character phrase make 1500 characters; the label is capped at 60% of the
    // primary screen width, so it must wrap and grow taller.
    d.SetMsg(QString("texto comprido ").repeated(100));
    EXPECT_LE(rotulo(d)->width(), tela * 60 / 100);
    EXPECT_GT(rotulo(d)->height(), msg.height()) << "a long message wraps";
    d.Close();
}

TEST(WaitDlg, CancelAsksAndIsKnownUntilTheNextShow)
{
    TEuWaitDlg d;
    d.SetShowCancel(true);
    d.Show();
    {
        ModalScript modal;
        // The first step answers the question raised by the button with No, so the dialog stays
        // open; the second answers the question raised by Escape with Yes.
        modal.click("&Não").click("&Sim");
        botao(d)->click();
        EXPECT_TRUE(d.Visible());
        EXPECT_FALSE(d.Canceled());
        QTest::keyClick(d.Form(), Qt::Key_Escape);
        EXPECT_EQ(modal.last().text, "Deseja cancelar esta operação?");
    }
    EXPECT_FALSE(d.Visible());
    EXPECT_TRUE(d.Canceled());
    EXPECT_NO_THROW(d.Update(false));
    // Once canceled, Update(true) raises EAbort while Update(false) returns normally.
    EXPECT_THROW(d.Update(true), EAbort);
    d.Close();
    // Close keeps the canceled flag; only the next Show clears it.
    EXPECT_TRUE(d.Canceled());
    d.Show();
    EXPECT_FALSE(d.Canceled());
    d.Close();
}

// Without a cancel button the dialog is the active modal widget, and neither Escape nor closing
// the form hides it; only Close does.
TEST(WaitDlg, WithoutCancelNothingButCloseEndsIt)
{
    TEuWaitDlg d;
    d.Show();
    EXPECT_EQ(QApplication::activeModalWidget(), d.Form());
    ModalScript nenhumaPergunta;
    QTest::keyClick(d.Form(), Qt::Key_Escape);
    d.Form()->close();
    EXPECT_TRUE(d.Visible());
    d.Close();
    EXPECT_FALSE(d.Visible());
    EXPECT_FALSE(d.Canceled());
}

TEST(WaitDlg, OnCancelWithoutConfirmation)
{
    TEuWaitDlg d;
    d.SetShowCancel(true);
    d.SetConfirmCancel(false);
    // With confirmation off, the click reaches OnCancel directly, and setting the flag to false
    // vetoes the cancel; clearing the handler with {} lets the next click cancel.
    d.SetOnCancel([](QObject *, bool &cancelar) { cancelar = false; });
    d.Show();
    ModalScript nenhumaPergunta;
    botao(d)->click();
    EXPECT_TRUE(d.Visible());
    d.SetOnCancel({});
    botao(d)->click();
    EXPECT_FALSE(d.Visible());
    EXPECT_TRUE(d.Canceled());
}

// In English, French and Spanish the box and its cancel question show no Portuguese.
TEST(WaitDlgIdioma, EveryTextAndTheCancelQuestionInTheChosenLanguage)
{
    struct Linha {
        const char *idioma;
        QStringList textos; // title, message, button
        const char *pergunta, *nao;
    };
    const Linha linhas[] = {
        {"EN", {"Please wait...", "Lengthy processing...", "&Cancel"}, "Do you want to cancel this operation?", "&No"},
        {"FR", {"Veuillez patienter...", "Traitement long...", "&Annuler"}, "Voulez-vous annuler cette opération\u00A0?", "&Non"},
        {"ES", {"Espere...", "Procesamiento demorado...", "&Cancelar"}, "¿Desea cancelar esta operación?", "&No"},
    };
    for (const Linha &l : linhas) {
        SCOPED_TRACE(l.idioma);
        // The guard is built inside each iteration, so the language is set before that iteration's
        // dialog is created.
        IdiomaNoConfig idioma(QString::fromLatin1(l.idioma));
        TEuWaitDlg d;
        d.SetShowCancel(true);
        d.Show();
        const QStringList textos = {d.Title(), rotulo(d)->text(), botao(d)->text()};
        // The three texts are joined with '|' so that a failure shows all of them at once.
        EXPECT_EQ(textos.join(u'|').toStdString(), l.textos.join(u'|').toStdString());
        ModalScript modal;
        modal.click(QString::fromUtf8(l.nao));
        botao(d)->click();
        EXPECT_EQ(modal.last().text, QString::fromUtf8(l.pergunta));
        // Every visible text, including the question box's title and buttons, is checked for
        // Portuguese words.
        for (const QString &t : textos + QStringList{modal.last().text, modal.last().title} + modal.last().buttons)
            EXPECT_TRUE(PalavrasEmPortugues(t).isEmpty()) << t.toStdString();
        d.Close();
    }
}
