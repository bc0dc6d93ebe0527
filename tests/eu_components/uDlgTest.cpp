/*
 * Drives the ConfirmarDlg and MensagemDlg boxes through ModalScript, which answers each modal
 * dialog as it opens and records its title, text and buttons. The checks cover the boolean each
 * way of closing returns, the captions in the chosen language, the box's colours, and a long
 * message that wraps while the box stays no wider than the screen's available area.
 */
#include "EuDialogs.h"
#include "ModalHelper.h"
#include "uCores.h"
#include "uDlg.h"
#include "uLanguageFixture.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

TEST(Dlg, ConfirmarDlgAsksWithSimAndNao)
{
    ModalScript modal;
    int largura = 0;
    // The answer runs while the dialog is still open, so its width can be read before it closes;
    // clicking btnOk sets the result that ConfirmarDlg turns into its return value.
    modal.answer([&](QDialog *d) {
        largura = d->width();
        d->findChild<QPushButton *>("btnOk")->click();
        return d->result();
    });
    EXPECT_TRUE(ConfirmarDlg("0123456789"));
    // A short message leaves the box at its base width of 200.
    EXPECT_EQ(largura, 200);
    EXPECT_EQ(modal.last().title, "Confirmação");
    EXPECT_EQ(modal.last().text, "0123456789");
    EXPECT_EQ(modal.last().buttons, (QStringList{"SIM", "NÃO"}));

    // Three answers queued for the next three dialogs, in order: the NÃO button, Escape, and
    // closing by the window frame; each must count as a refusal.
    modal.click("NÃO").key(Qt::Key_Escape).close();
    EXPECT_FALSE(ConfirmarDlg("a"));
    EXPECT_FALSE(ConfirmarDlg("b")) << "Escape";
    EXPECT_FALSE(ConfirmarDlg("c")) << "frame";
}

TEST(Dlg, MensagemDlgCaptionAndLoneOk)
{
    ModalScript modal;
    // Answers are used in order: by caption, by the frame, then by object name. Closing by the
    // frame makes MensagemDlg return false.
    modal.click("Ok").close().click("btnOk");
    EXPECT_TRUE(MensagemDlg("Senha informada errada!"));
    EXPECT_EQ(modal.last().title, "Atenção");
    EXPECT_EQ(modal.last().buttons, QStringList{"Ok"});
    EXPECT_FALSE(MensagemDlg("x", "Aviso")) << "closed by the frame";
    EXPECT_EQ(modal.last().title, "Aviso");
    EXPECT_TRUE(MensagemDlg("x", "Outro"));
    EXPECT_EQ(modal.last().title, "Outro");
}

TEST(Dlg, TextsSpeakTheChosenLanguage)
{
    const struct {
        const char *idioma, *titulo, *sim, *nao, *atencao;
    } casos[] = {{"EN", "Confirmation", "YES", "NO", "Warning"},
                 {"FR", "Confirmation", "OUI", "NON", "Attention"},
                 {"ES", "Confirmación", "SÍ", "NO", "Atención"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.idioma);
        // IdiomaNoConfig sets the configured language for this pass only; expectations are read as
        // UTF-8 so accented captions compare equal.
        IdiomaNoConfig idioma(QString::fromLatin1(c.idioma));
        ModalScript modal;
        // Clicking by the localized yes caption only works if the button carries that text, so the
        // click itself checks the translation.
        modal.click(QString::fromUtf8(c.sim)).clickOk();
        EXPECT_TRUE(ConfirmarDlg("0123456789"));
        EXPECT_EQ(modal.last().title, QString::fromUtf8(c.titulo));
        EXPECT_EQ(modal.last().buttons, (QStringList{QString::fromUtf8(c.sim), QString::fromUtf8(c.nao)}));
        EXPECT_TRUE(MensagemDlg("x"));
        EXPECT_EQ(modal.last().title, QString::fromUtf8(c.atencao));
    }
}

TEST(Dlg, ColoursOfTheBox)
{
    ModalScript modal;
    // The checks run inside the answer, while the dialog and its children still exist; returning
    // mrOk then closes it.
    modal.answer([](QDialog *d) {
        EXPECT_EQ(d->palette().color(QPalette::Window), TCores::Fundo());
        EXPECT_EQ(d->findChild<QFrame *>("pnlBottom")->palette().color(QPalette::Window), TCores::TextoSecundario());
        auto *header = d->findChild<QLabel *>("Header");
        EXPECT_EQ(header->palette().color(QPalette::WindowText), TCores::Claro());
        EXPECT_FALSE(header->font().bold());
        EXPECT_EQ(header->toolTip(), "Msg longa");
        return int(mrOk);
    });
    MensagemDlg("Msg longa");
}

TEST(Dlg, LongMessageKeepsTheBoxWithinTheScreen)
{
    const int tela = QGuiApplication::primaryScreen()->availableGeometry().width();
    // 200 repetitions make a message far wider than any screen, which pushes the box to its widest
    // allowed size.
    const QString msg = QString("palavra ").repeated(200);
    ModalScript modal;
    modal.answer([&](QDialog *d) {
        EXPECT_EQ(d->width(), tela);
        auto *header = d->findChild<QLabel *>("Header");
        EXPECT_TRUE(header->wordWrap());
        EXPECT_GE(header->height(), header->heightForWidth(header->width())) << "the whole message shows";
        auto *ok = d->findChild<QPushButton *>("btnOk");
        // Maps the OK button's bottom-right corner into dialog coordinates to show the button is
        // not cut off on the right.
        EXPECT_LE(ok->mapTo(d, QPoint(ok->width(), ok->height())).x(), d->width());
        return int(mrOk);
    });
    EXPECT_TRUE(ConfirmarDlg(msg));
}
