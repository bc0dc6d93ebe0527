#include "EuDialogs.h"
#include "ModalHelper.h"
#include "SysUtils.h"
#include "uLanguageFixture.h"

#include <QMessageBox>
#include <gtest/gtest.h>

TEST(StandardBoxes, CaptionsAndButtonsArePortugueseWhateverTheLanguage)
{
    IdiomaNoConfig ingles(QStringLiteral("EN"));
    ModalScript modal;
    modal.click("Ok").click("Ok").click("&Sim");
    ShowWarning("Cuidado");
    EXPECT_EQ(ShowInfo("Pronto"), mrOk);
    EXPECT_TRUE(AskYesNo("Continuar?"));

    ASSERT_EQ(modal.shown().size(), 3);
    EXPECT_EQ(modal.shown()[0].title, "Aviso");
    EXPECT_EQ(modal.shown()[0].buttons, QStringList{"Ok"});
    EXPECT_TRUE(modal.shown()[0].text.contains("Cuidado"));
    EXPECT_EQ(modal.shown()[1].title, "Informação");
    EXPECT_EQ(modal.shown()[2].title, "Confirmação");
    EXPECT_EQ(modal.shown()[2].buttons, (QStringList{"&Sim", "&Não"}));
}

TEST(StandardBoxes, AskYesNoIsTrueOnlyForYes)
{
    ModalScript modal;
    modal.click("&Não").key(Qt::Key_Escape).close().result(QDialog::Accepted);
    EXPECT_FALSE(AskYesNo("a"));
    EXPECT_FALSE(AskYesNo("b")) << "Escape";
    EXPECT_FALSE(AskYesNo("c")) << "closed by the frame";
    EXPECT_FALSE(AskYesNo("d")) << "ended without a button";
}

TEST(StandardBoxes, MessageDlgGivesTheResultOfTheButtonChosen)
{
    ModalScript modal;
    modal.click("Sim pata &Todos").key(Qt::Key_Escape).click("&Repetir");
    EXPECT_EQ(MessageDlg("x", TMsgDlgType::mtConfirmation, mbYes | mbNo | mbYesToAll | mbNoToAll), mrYesToAll);
    EXPECT_EQ(modal.last().buttons, (QStringList{"&Sim", "&Não", "N&ão para Todos", "Sim pata &Todos"}));
    EXPECT_EQ(MessageDlg("x", TMsgDlgType::mtError, mbOK | mbCancel), mrCancel) << "Escape is Cancel";
    EXPECT_EQ(modal.last().title, "Erro");
    EXPECT_EQ(MessageDlg("x", TMsgDlgType::mtWarning, mbAbort | mbRetry | mbIgnore), mrRetry);
}

TEST(StandardBoxes, MessageIsShownAsPlainText)
{
    ModalScript modal;
    modal.answer([](QDialog *d) {
        auto *box = qobject_cast<QMessageBox *>(d);
        EXPECT_TRUE(box && box->textFormat() == Qt::PlainText);
        return int(QDialog::Rejected);
    });
    ShowInfo("<b>Cks</b> não bate!");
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
