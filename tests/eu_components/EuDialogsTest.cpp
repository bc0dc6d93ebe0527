/*
 * Checks the standard message boxes: their captions and button texts in each configured language,
 * the result each button or way of closing gives, plain-text display of the message, and the
 * exception RaiseError throws. ModalScript answers each box as it opens, in the order its steps
 * were queued, and records each box's title, text and buttons for the checks that follow.
 */
#include "EuDialogs.h"
#include "ModalHelper.h"
#include "SysUtils.h"
#include "uLanguageFixture.h"

#include <QMessageBox>
#include <gtest/gtest.h>

TEST(StandardBoxes, CaptionsAndButtonsSpeakTheChosenLanguage)
{
    // Each case lists the texts expected for one language; "xx" is not a known language and
    // expects the same texts as BR.
    const struct {
        const char *idioma;
        const char *aviso, *informacao, *confirmacao, *sim, *nao, *cancelar, *ok;
    } casos[] = {
        {"BR", "Aviso", "Informação", "Confirmação", "&Sim", "&Não", "Cancelar", "Ok"},
        {"EN", "Warning", "Information", "Confirmation", "&Yes", "&No", "Cancel", "OK"},
        {"FR", "Avertissement", "Information", "Confirmation", "&Oui", "&Non", "Annuler", "Ok"},
        {"ES", "Aviso", "Información", "Confirmación", "&Sí", "&No", "Cancelar", "Ok"},
        {"xx", "Aviso", "Informação", "Confirmação", "&Sim", "&Não", "Cancelar", "Ok"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.idioma);
        IdiomaNoConfig idioma(QString::fromLatin1(c.idioma));
        const QString sim = QString::fromUtf8(c.sim), nao = QString::fromUtf8(c.nao);
        const QString cancelar = QString::fromUtf8(c.cancelar);
        ModalScript modal;
        // Four answers, in the order the four boxes below open them.
        modal.click(QString::fromUtf8(c.ok)).click(QString::fromUtf8(c.ok)).click(sim).click(cancelar);
        ShowWarning("Cuidado");
        EXPECT_EQ(ShowInfo("Pronto"), mrOk);
        EXPECT_TRUE(AskYesNo("Continuar?"));
        // A question that may be cancelled: its Cancel speaks the language too.
        EXPECT_EQ(MessageDlg("Salvar?", TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel), mrCancel);

        ASSERT_EQ(modal.shown().size(), 4);
        EXPECT_EQ(modal.shown()[0].title, QString::fromUtf8(c.aviso));
        // The warning shows a single Ok button.
        EXPECT_EQ(modal.shown()[0].buttons, QStringList{QString::fromUtf8(c.ok)});
        EXPECT_TRUE(modal.shown()[0].text.contains("Cuidado"));
        EXPECT_EQ(modal.shown()[1].title, QString::fromUtf8(c.informacao));
        EXPECT_EQ(modal.shown()[2].title, QString::fromUtf8(c.confirmacao));
        // AskYesNo offers Yes and No only; the MessageDlg below adds Cancel.
        EXPECT_EQ(modal.shown()[2].buttons, (QStringList{sim, nao}));
        EXPECT_EQ(modal.shown()[3].buttons, (QStringList{sim, nao, cancelar}));
    }
}

TEST(StandardBoxes, AskYesNoIsTrueOnlyForYes)
{
    ModalScript modal;
    // Clicking No, pressing Escape, closing from the frame, and ending as Accepted without a
    // button each make AskYesNo return false.
    modal.click("&Não").key(Qt::Key_Escape).close().result(QDialog::Accepted);
    EXPECT_FALSE(AskYesNo("a"));
    EXPECT_FALSE(AskYesNo("b")) << "Escape";
    EXPECT_FALSE(AskYesNo("c")) << "closed by the frame";
    EXPECT_FALSE(AskYesNo("d")) << "ended without a button";
}

TEST(StandardBoxes, MessageDlgGivesTheResultOfTheButtonChosen)
{
    ModalScript modal;
    modal.click("Sim para &todos").key(Qt::Key_Escape).click("&Repetir");
    EXPECT_EQ(MessageDlg("x", TMsgDlgType::mtConfirmation, mbYes | mbNo | mbYesToAll | mbNoToAll), mrYesToAll);
    // The buttons appear in this order: Yes, No, No to all, Yes to all.
    EXPECT_EQ(modal.last().buttons, (QStringList{"&Sim", "&Não", "N&ão para todos", "Sim para &todos"}));
    // Escape gives mrCancel when the box has a Cancel button.
    EXPECT_EQ(MessageDlg("x", TMsgDlgType::mtError, mbOK | mbCancel), mrCancel) << "Escape is Cancel";
    // Under the default language an error box is titled "Erro".
    EXPECT_EQ(modal.last().title, "Erro");
    EXPECT_EQ(MessageDlg("x", TMsgDlgType::mtWarning, mbAbort | mbRetry | mbIgnore), mrRetry);
}

TEST(StandardBoxes, MessageIsShownAsPlainText)
{
    ModalScript modal;
    modal.answer([](QDialog *d) {
        auto *box = qobject_cast<QMessageBox *>(d);
        // The message must be set as plain text, so markup in it is not rendered.
        EXPECT_TRUE(box && box->textFormat() == Qt::PlainText);
        return int(QDialog::Rejected);
    });
    ShowInfo("<b>Cks</b> não bate!");
    // The text reaches the box exactly as given, tags included.
    EXPECT_EQ(modal.last().text, "<b>Cks</b> não bate!");
}

TEST(StandardBoxes, RaiseErrorThrowsItsMessage)
{
    try {
        RaiseError("Falhou");
        FAIL() << "no exception";
    } catch (const EAbort &) {
        FAIL() << "must not be the silent abort";
    } catch (const Exception &e) {
        EXPECT_EQ(e.message(), "Falhou");
    }
}
