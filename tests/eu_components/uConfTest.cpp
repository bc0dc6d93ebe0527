/*
 * Tests of the message boxes Confirmar, Aviso and ConfirmarOuCancelar: their captions and buttons
 * in each language, which answers count as yes, the picture shown, width and wrapping, layout on
 * screen, and colours. ModalScript answers each box in the order the boxes appear. A step can
 * click a button by object name, press a key, close the frame, or run a callback that inspects the
 * dialog and returns its result code. Clicking by object name lets the same script work in every
 * language.
 */
#include "EuDialogs.h"
#include "ModalHelper.h"
#include "uConf.h"
#include "uCores.h"
#include "uLanguageFixture.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

// "xx" is no listed language and yields the Portuguese texts, exactly as "BR" does.
TEST(Conf, CaptionsAndButtonsInEachLanguage)
{
    const struct {
        const char *idioma;
        const char *pergunta, *sim, *nao, *aviso, *ok;
    } casos[] = {
        {"BR", "Confirmação", "Sim", "Não", "Atenção", "&Ok"},
        {"EN", "Confirmation", "Yes", "No", "Warning", "&OK"},
        {"FR", "Confirmation", "Oui", "Non", "Attention", "&Ok"},
        {"ES", "Confirmación", "Sí", "No", "Atención", "&Ok"},
        {"xx", "Confirmação", "Sim", "Não", "Atenção", "&Ok"},
    };
    for (const auto &c : casos) {
        IdiomaNoConfig idioma(QString::fromLatin1(c.idioma));
        ModalScript modal;
        // The steps are used one per box: btnSim answers Confirmar and btnOk answers Aviso.
        modal.click("btnSim").click("btnOk");
        EXPECT_TRUE(Confirmar("Deseja gravar?"));
        EXPECT_EQ(modal.last().title, QString::fromUtf8(c.pergunta)) << c.idioma;
        EXPECT_EQ(modal.last().buttons, (QStringList{QString::fromUtf8(c.sim), QString::fromUtf8(c.nao)})) << c.idioma;
        EXPECT_TRUE(Aviso("Cuidado"));
        EXPECT_EQ(modal.last().title, QString::fromUtf8(c.aviso)) << c.idioma;
        EXPECT_EQ(modal.last().buttons, QStringList{QString::fromUtf8(c.ok)}) << c.idioma;
    }
}

// Only btnSim makes Confirmar true; No, Escape and closing the frame all give false, and for
// Aviso, Escape does not count as Ok.
TEST(Conf, OnlyTheRightButtonSaysYes)
{
    ModalScript modal;
    modal.click("btnNao").key(Qt::Key_Escape).close().key(Qt::Key_Escape);
    EXPECT_FALSE(Confirmar("a"));
    EXPECT_FALSE(Confirmar("b")) << "Escape";
    EXPECT_FALSE(Confirmar("c")) << "frame";
    EXPECT_FALSE(Aviso("d")) << "Escape is not Ok";
}

TEST(Conf, PicturesFollowTheKindOfBox)
{
    ModalScript modal;
    auto figuras = [](bool conf) {
        return [conf](QDialog *d) {
            // isVisibleTo checks each picture relative to the dialog itself, so the result does
            // not depend on the dialog being on screen.
            EXPECT_EQ(d->findChild<QLabel *>("ImgConf")->isVisibleTo(d), conf);
            EXPECT_EQ(d->findChild<QLabel *>("ImgWarning")->isVisibleTo(d), !conf);
            return int(mrNone);
        };
    };
    modal.answer(figuras(true)).answer(figuras(false));
    Confirmar("pergunta");
    Aviso("aviso");
}

TEST(Conf, WidthAndWrappingFollowTheMessage)
{
    struct Medida {
        int largura = 0;
        bool quebra = false;
    } m;
    ModalScript modal;
    auto medir = [&m](QDialog *d) {
        m.largura = d->width();
        m.quebra = d->findChild<QLabel *>("lbMsg")->wordWrap();
        return int(mrYes);
    };
    modal.answer(medir);
    Confirmar(QString(50, u'x'));
    // 50 characters give 550 pixels without wrapping, and 51 give 561 with wrapping; both points
    // fit 11 pixels per character.
    EXPECT_EQ(m.largura, 550);
    EXPECT_FALSE(m.quebra);

    modal.answer(medir);
    // 8 copies of "abcde " make 48 characters, and "abc" brings the total to 51.
    Confirmar(QString("abcde ").repeated(8) + "abc"); // 51 characters
    EXPECT_EQ(m.largura, 561);
    EXPECT_TRUE(m.quebra);

    // A long question (a recording's save question with its path) wraps in a box of
    // readable width instead of spreading over the screen.
    modal.answer(medir);
    // At 11 pixels per character these 180 characters would need 1980 pixels; the box stays at 720
    // or less and wraps instead.
    Confirmar(QString("abcde ").repeated(30));
    EXPECT_LE(m.largura, 720);
    EXPECT_TRUE(m.quebra);
}

TEST(Conf, BoxStaysUsableForShortAndLongMessages)
{
    // availableGeometry leaves out the space the desktop reserves, so the box must fit the usable
    // area.
    const int tela = QGuiApplication::primaryScreen()->availableGeometry().width();
    ModalScript modal;
    auto verificar = [tela](QDialog *d) {
        EXPECT_LE(d->width(), tela);
        for (const char *nome : {"btnSim", "btnNao"}) {
            auto *b = d->findChild<QPushButton *>(nome);
            // mapTo moves the button's origin into dialog coordinates, so the containment test
            // uses the dialog's own rect.
            const QRect r(b->mapTo(d, QPoint(0, 0)), b->size());
            EXPECT_TRUE(d->rect().contains(r)) << nome << " lies outside the box";
        }
        auto *msg = d->findChild<QLabel *>("lbMsg");
        EXPECT_LE(msg->geometry().right(), d->width());
        // The label is at least as tall as its wrapped text needs at its width, so no line is cut
        // off; the next check keeps it above the bottom panel.
        EXPECT_GE(msg->height(), msg->heightForWidth(msg->width()));
        EXPECT_LE(msg->geometry().bottom(), d->findChild<QFrame *>("pnlBottom")->geometry().top());
        return int(mrYes);
    };
    modal.answer(verificar).answer(verificar);
    EXPECT_TRUE(Confirmar("Ok?"));
    EXPECT_TRUE(Confirmar(QString("mensagem ").repeated(150)));
}

TEST(Conf, ColoursOfTheBox)
{
    ModalScript modal;
    modal.answer([](QDialog *d) {
        // The window, message and bottom panel each take a colour from TCores.
        EXPECT_EQ(d->palette().color(QPalette::Window), TCores::FundoEdicao());
        EXPECT_EQ(d->findChild<QLabel *>("lbMsg")->palette().color(QPalette::WindowText), TCores::Claro());
        EXPECT_EQ(d->findChild<QFrame *>("pnlBottom")->palette().color(QPalette::Window), TCores::Fundo());
        return int(mrOk);
    });
    Aviso("x");
}

TEST(Conf, QuestionWithCancelGivesCancelForEscapeAndTheFrame)
{
    const struct {
        const char *idioma;
        const char *sim, *nao, *cancelar;
    } idiomas[] = {{"BR", "Sim", "Não", "Cancelar"},
                   {"EN", "Yes", "No", "Cancel"},
                   {"FR", "Oui", "Non", "Annuler"},
                   {"ES", "Sí", "No", "Cancelar"}};
    for (const auto &c : idiomas) {
        IdiomaNoConfig idioma(QString::fromLatin1(c.idioma));
        ModalScript modal;
        // The five steps match the five calls below; in this three-button box, Escape and closing
        // the frame both give mrCancel.
        modal.click("btnSim").click("btnNao").click("btnCancelar").key(Qt::Key_Escape).close();
        EXPECT_EQ(ConfirmarOuCancelar("Salvar?"), int(mrYes)) << c.idioma;
        // The buttons appear in the order yes, no, cancel in every language.
        EXPECT_EQ(modal.last().buttons, (QStringList{c.sim, c.nao, c.cancelar})) << c.idioma;
        EXPECT_EQ(ConfirmarOuCancelar("Salvar?"), int(mrNo)) << c.idioma;
        EXPECT_EQ(ConfirmarOuCancelar("Salvar?"), int(mrCancel)) << c.idioma;
        EXPECT_EQ(ConfirmarOuCancelar("Salvar?"), int(mrCancel)) << c.idioma << " Escape";
        EXPECT_EQ(ConfirmarOuCancelar("Salvar?"), int(mrCancel)) << c.idioma << " frame";
    }
    // Three buttons still fit a short message's box.
    ModalScript modal;
    // Even a three-character message leaves all three buttons inside the box.
    modal.answer([](QDialog *d) {
        for (const char *nome : {"btnSim", "btnNao", "btnCancelar"}) {
            auto *b = d->findChild<QPushButton *>(nome);
            const QRect r(b->mapTo(d, QPoint(0, 0)), b->size());
            EXPECT_TRUE(d->rect().contains(r)) << nome;
        }
        return int(mrCancel);
    });
    ConfirmarOuCancelar("Ok?");
}
