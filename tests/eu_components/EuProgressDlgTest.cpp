/*
 * Tests for TEuProgressDlg: its default texts, the elapsed-time and percent labels, its layout,
 * confirming a cancel, and how it acts as a modal window when message boxes open over it. The
 * fixture replaces the tick source with a lambda that reads its own millisecond counter, so a test
 * moves time forward by adding to agora instead of waiting. TearDown puts the default source back.
 * Widgets are looked up by object name on Form(). ModalScript answers the boxes opened inside its
 * scope, and IdiomaNoConfig switches the language for one case.
 */
#include "EuDialogs.h"
#include "EuProgressDlg.h"
#include "ModalHelper.h"
#include "Seams.h"
#include "SysUtils.h"
#include "VerificacaoVisual.h"
#include "uLanguageFixture.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
class ProgressDlg : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The lambda captures this, so every tick reads the current value of agora.
        SetTickSource([this] { return agora; });
    }
    // An empty function restores the default source; the lambda holds this, which dies with the
    // fixture.
    void TearDown() override { SetTickSource({}); }

    // Returns null when no child has that name, so a renamed widget makes the test crash on the
    // dereference rather than fail an expectation.
    template <typename T = QLabel>
    T *ctl(const char *nome)
    {
        return dlg.Form()->findChild<T *>(nome);
    }

    // Starts at 5000 ms rather than zero, so an elapsed time that was not measured from Show would
    // not read 00:00:00.
    uint64_t agora = 5000;
    TEuProgressDlg dlg;
};
} // namespace

TEST_F(ProgressDlg, StartTexts)
{
    EXPECT_EQ(dlg.Title(), "Aguarde");
    EXPECT_EQ(dlg.Caption(), "Processamento demorado...");
    EXPECT_EQ(ctl("FElapsedTimeLabel")->text(), "Tempo decorrido: 00:00:00");
    EXPECT_EQ(ctl("FPercentLabel")->text(), "0% concluído.");
    EXPECT_EQ(ctl<QPushButton>("FCancelButton")->text(), "&Cancelar");
    EXPECT_EQ(dlg.Width(), 450);
    EXPECT_EQ(dlg.Max(), 100);
    EXPECT_EQ(dlg.Form()->palette().color(QPalette::Window), QColor(30, 40, 50));
    EXPECT_TRUE(dlg.Form()->windowFlags() & Qt::FramelessWindowHint);
}

// 3725000 ms is 3725 s, or 1 h 2 min 5 s, which gives 01:02:05. Adding another 100 h gives
// 101:02:05, so hours are neither wrapped at 24 nor cut to two digits. StepIt(false) is what
// refreshes the labels.
TEST_F(ProgressDlg, ElapsedTimeSinceShow)
{
    dlg.Show();
    agora += 3725000;
    dlg.StepIt(false);
    EXPECT_EQ(ctl("FElapsedTimeLabel")->text(), "Tempo decorrido: 01:02:05");
    agora += 100LL * 3600000;
    dlg.StepIt(false);
    EXPECT_EQ(ctl("FElapsedTimeLabel")->text(), "Tempo decorrido: 101:02:05");
    dlg.Close();
}

// Worked cases: 50 of 200 is 25%, and 1 of 3 (33.3) shows 33%. A maximum of 0 shows 0%. Five steps
// of 4 on a maximum of 10 would reach 20, but the position stops at 10, so the label reads 100%.
TEST_F(ProgressDlg, PercentOfTheMaximum)
{
    const struct {
        int max, step, passos;
        const char *texto;
    } casos[] = {
        {0, 1, 1, "0% concluído."},
        {200, 50, 1, "25% concluído."},
        {100, 29, 1, "29% concluído."},
        {3, 1, 1, "33% concluído."},
        {10, 4, 5, "100% concluído."}, // the bar stops at its maximum
    };
    for (const auto &c : casos) {
        TEuProgressDlg p;
        p.SetMax(c.max);
        p.SetStep(c.step);
        for (int i = 0; i < c.passos; ++i) p.StepIt(false);
        EXPECT_EQ(p.Form()->findChild<QLabel *>("FPercentLabel")->text(), QString::fromUtf8(c.texto)) << c.max;
        // The bar's value never goes past the maximum; std::max keeps the bound at 0 for the
        // zero-maximum case.
        EXPECT_LE(p.Form()->findChild<QProgressBar *>("FProgressBar")->value(), std::max(c.max, 0));
    }
}

// Hiding the percent label hides the bar as well. Hidden labels keep their start texts even after
// a minute and a step. A caption of spaces only counts as blank, so the elapsed-time label moves
// up to the top margin of 10.
TEST_F(ProgressDlg, HiddenLabelsAreNotUpdatedAndTakeNoRoom)
{
    dlg.SetShowPercent(false);
    dlg.SetShowElapsedTime(false);
    dlg.Show();
    EXPECT_FALSE(ctl<QProgressBar>("FProgressBar")->isVisible()) << "the bar goes with the percent";
    agora += 60000;
    dlg.StepIt(false);
    EXPECT_EQ(ctl("FPercentLabel")->text(), "0% concluído.");
    EXPECT_EQ(ctl("FElapsedTimeLabel")->text(), "Tempo decorrido: 00:00:00");
    dlg.Close();

    TEuProgressDlg p;
    p.SetCaption("   ");
    EXPECT_EQ(p.Form()->findChild<QLabel *>("FElapsedTimeLabel")->y(), 10) << "a blank caption takes no room";
    p.SetCaption("Baixando");
    EXPECT_GT(p.Form()->findChild<QLabel *>("FElapsedTimeLabel")->y(), 10);
}

// Trace at width 300: with a 10 px margin on each side the bar is 280 wide and sits 5 px below the
// percent label. The button's right edge is at 289, because QRect::right() is x + width - 1. The
// gaps below the bar and below the button are 10 px each. Without the cancel button the form ends
// 10 px below the bar.
TEST_F(ProgressDlg, LayoutFollowsTheAlgorithm)
{
    dlg.SetWidth(300);
    auto *bar = ctl<QProgressBar>("FProgressBar");
    auto *btn = ctl<QPushButton>("FCancelButton");
    auto *pct = ctl("FPercentLabel");
    // bottom() is the last row of pixels, hence the + 1 before each gap.
    EXPECT_EQ(bar->geometry(), QRect(10, pct->geometry().bottom() + 1 + 5, 280, bar->height()));
    EXPECT_EQ(btn->geometry().right(), 300 - 10 - 1);
    EXPECT_EQ(btn->y(), bar->geometry().bottom() + 1 + 10);
    EXPECT_EQ(dlg.Form()->height(), btn->geometry().bottom() + 1 + 10);
    dlg.SetShowCancel(false);
    EXPECT_EQ(dlg.Form()->height(), bar->geometry().bottom() + 1 + 10);
}

// The click asks for confirmation first. Answering "&Não" leaves the window shown and not
// cancelled, so StepIt(true) goes on. Escape answered with "&Sim" hides the window and releases
// the modal block. After that, only the calls given true throw EAbort. Canceled() survives Close
// and is reset by the next Show.
TEST_F(ProgressDlg, CancelAsksFirstAndNoKeepsGoing)
{
    dlg.Show();
    EXPECT_EQ(QApplication::activeModalWidget(), dlg.Form()) << "the other windows are blocked";
    {
        // The box opened by the click is answered with the button named "&Não", and last() records
        // that box's text and title.
        ModalScript modal;
        modal.click("&Não");
        ctl<QPushButton>("FCancelButton")->click();
        EXPECT_EQ(modal.last().text, "Deseja cancelar esta operação?");
        EXPECT_EQ(modal.last().title, "Confirmação");
    }
    EXPECT_TRUE(dlg.Form()->isVisible());
    EXPECT_FALSE(dlg.Canceled());
    EXPECT_NO_THROW(dlg.StepIt(true));

    {
        ModalScript modal;
        modal.click("&Sim");
        QTest::keyClick(dlg.Form(), Qt::Key_Escape);
    }
    EXPECT_FALSE(dlg.Form()->isVisible());
    EXPECT_TRUE(dlg.Canceled());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_NO_THROW(dlg.StepIt(false));
    EXPECT_THROW(dlg.StepIt(true), EAbort);
    EXPECT_THROW(dlg.Update(true), EAbort);
    dlg.Close();
    EXPECT_TRUE(dlg.Canceled()) << "stays known until the next show";
    dlg.Show();
    EXPECT_FALSE(dlg.Canceled());
    dlg.Close();
}

// With confirmation off, nenhumaPergunta is in place with no answers scripted, because no box is
// expected. The handler gets the dialog as sender and pode as true. On the first call it sets pode
// to 1 > 1, which is false, so it refuses; on the second it allows, and only the second click
// hides the window.
TEST_F(ProgressDlg, OnCancelDecidesAndConfirmationCanBeOff)
{
    dlg.SetConfirmCancel(false);
    int chamadas = 0;
    dlg.SetOnCancel([&](QObject *sender, bool &pode) {
        EXPECT_EQ(sender, &dlg);
        EXPECT_TRUE(pode);
        pode = ++chamadas > 1;
    });
    dlg.Show();
    ModalScript nenhumaPergunta;
    ctl<QPushButton>("FCancelButton")->click();
    EXPECT_TRUE(dlg.Form()->isVisible()) << "the handler refused";
    ctl<QPushButton>("FCancelButton")->click();
    EXPECT_FALSE(dlg.Form()->isVisible());
    EXPECT_TRUE(dlg.Canceled());
    EXPECT_EQ(chamadas, 2);
}

// Closing through the window itself is refused. Once the cancel button is hidden, Escape does
// nothing either. Only Close() hides the window, and Canceled() stays false.
TEST_F(ProgressDlg, OnlyTheEndOrCancelClosesTheWindow)
{
    dlg.Show();
    dlg.Form()->close();
    EXPECT_TRUE(dlg.Form()->isVisible()) << "the frame cannot close it";
    dlg.SetShowCancel(false);
    ModalScript nenhumaPergunta;
    QTest::keyClick(dlg.Form(), Qt::Key_Escape);
    EXPECT_TRUE(dlg.Form()->isVisible()) << "Escape without the Cancel button";
    dlg.Close();
    EXPECT_FALSE(dlg.Form()->isVisible());
    EXPECT_FALSE(dlg.Canceled());
}

// A box shown while the operation runs stands alone: the progress window steps aside while
// it is open, a box opened from that box included, and is back at the next turn of the
// event loop once the first has closed; one its operation closed meanwhile stays closed.
TEST_F(ProgressDlg, ABoxPutsItAsideUntilTheBoxHasClosed)
{
    // The expected trace: the progress window is hidden while the first box is open (0) and while
    // the second is open (0). It stays hidden after the second closes while the first is still
    // open, even after an event-loop turn (0). It is shown again only after the first box closes
    // and events run (1).
    dlg.Show();
    QStringList visivel; // at each moment named
    {
        ModalScript modal;
        modal
            .answer([&](QDialog *) {
                // The bool prints as 0 or 1, as the expected string below shows.
                visivel << QStringLiteral("first box: %1").arg(dlg.Form()->isVisible());
                ShowInfo(QStringLiteral("segunda"));
                // Runs the queued events while the first box is still open; if the window came
                // back when the second box closed, this line would record 1.
                QApplication::processEvents(); // the loop turns with the first box still open
                visivel << QStringLiteral("first box, the second closed: %1").arg(dlg.Form()->isVisible());
                return int(QDialog::Accepted);
            })
            .answer([&](QDialog *) {
                visivel << QStringLiteral("second box: %1").arg(dlg.Form()->isVisible());
                return int(QDialog::Accepted);
            });
        ShowInfo(QStringLiteral("primeira"));
    }
    // The window comes back on the next turn of the event loop, so events must run before reading
    // its visibility.
    QApplication::processEvents();
    visivel << QStringLiteral("after: %1").arg(dlg.Form()->isVisible());
    EXPECT_EQ(visivel.join(QStringLiteral(", ")).toStdString(),
              "first box: 0, second box: 0, first box, the second closed: 0, after: 1");
    EXPECT_EQ(QApplication::activeModalWidget(), dlg.Form()) << "the other windows are blocked again";

    {
        ModalScript modal;
        modal.answer([&](QDialog *) {
            // The operation ends while its box is open; after the box closes the window must stay
            // hidden, not come back.
            dlg.Close();
            return int(QDialog::Accepted);
        });
        ShowInfo(QStringLiteral("fim"));
    }
    QApplication::processEvents();
    EXPECT_FALSE(dlg.Form()->isVisible());
    EXPECT_FALSE(dlg.Canceled());
}

// Showing again while already shown keeps the start time, so 2000 ms reads 00:00:02. After Close,
// a new Show restarts the clock, so 1000 ms reads 00:00:01.
TEST_F(ProgressDlg, ShowTwiceKeepsTheStartTime)
{
    dlg.Show();
    agora += 2000;
    dlg.Show();
    dlg.StepIt(false);
    EXPECT_EQ(ctl("FElapsedTimeLabel")->text(), "Tempo decorrido: 00:00:02");
    dlg.Close();
    dlg.Show();
    agora += 1000;
    dlg.StepIt(false);
    EXPECT_EQ(ctl("FElapsedTimeLabel")->text(), "Tempo decorrido: 00:00:01") << "a new show starts the clock again";
    dlg.Close();
}

// In English, French and Spanish the box and its cancel question show no Portuguese.
TEST(ProgressDlgIdioma, EveryTextAndTheCancelQuestionInTheChosenLanguage)
{
    struct Linha {
        const char *idioma;
        // The five texts are compared as one string joined with '|', in the order listed here.
        // French puts a non-breaking space before ':' and '?'.
        QStringList textos; // title, caption, elapsed time, percent after one of two steps, button
        const char *pergunta, *titulo, *nao;
    };
    const Linha linhas[] = {
        {"EN",
         {"Please wait", "Lengthy processing...", "Elapsed time: 00:00:00", "50% completed.", "&Cancel"},
         "Do you want to cancel this operation?", "Confirmation", "&No"},
        {"FR",
         {"Veuillez patienter", "Traitement long...", "Temps écoulé\u00A0: 00:00:00", "50 % terminé.", "&Annuler"},
         "Voulez-vous annuler cette opération\u00A0?", "Confirmation", "&Non"},
        {"ES",
         {"Espere", "Procesamiento demorado...", "Tiempo transcurrido: 00:00:00", "50% completado.", "&Cancelar"},
         "¿Desea cancelar esta operación?", "Confirmación", "&No"},
    };
    // A constant clock, so the elapsed time always reads 00:00:00.
    SetTickSource([] { return uint64_t(1000); });
    for (const Linha &l : linhas) {
        SCOPED_TRACE(l.idioma);
        IdiomaNoConfig idioma(QString::fromLatin1(l.idioma));
        TEuProgressDlg dlg;
        // With the default step of one, a single StepIt on a maximum of 2 gives 50%.
        dlg.SetMax(2);
        dlg.Show();
        dlg.StepIt(false);
        auto *f = dlg.Form();
        const QStringList textos = {dlg.Title(), dlg.Caption(), f->findChild<QLabel *>("FElapsedTimeLabel")->text(),
                                    f->findChild<QLabel *>("FPercentLabel")->text(),
                                    f->findChild<QPushButton *>("FCancelButton")->text()};
        EXPECT_EQ(textos.join(u'|').toStdString(), l.textos.join(u'|').toStdString());
        ModalScript modal;
        modal.click(QString::fromUtf8(l.nao));
        f->findChild<QPushButton *>("FCancelButton")->click();
        EXPECT_EQ(modal.last().text, QString::fromUtf8(l.pergunta));
        EXPECT_EQ(modal.last().title, QString::fromUtf8(l.titulo));
        // Every text shown, plus the box's text, title and buttons, must contain no word that
        // PalavrasEmPortugues flags.
        for (const QString &t : textos + QStringList{modal.last().text, modal.last().title} + modal.last().buttons)
            EXPECT_TRUE(PalavrasEmPortugues(t).isEmpty()) << t.toStdString();
        dlg.Close();
    }
    // Restores the default tick source, since this test has no fixture to do it.
    SetTickSource({});
}
