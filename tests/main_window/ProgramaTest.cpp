/*
 * Tests the program's start-up: how the language is read from the stored settings or asked in the
 * language dialog, the steps the splash shows, the main window it builds and the map module it
 * registers. The fixture replaces the sleeper, so each splash pause records the gauge value, the
 * text and the visible flag in the order the pauses happen. Each test writes its settings first,
 * scripts its boxes with ModalScript, then starts the program and checks what was recorded.
 */
#include "PrincipalFixture.h"

#include "Seams.h"
#include <QDialog>
#include "uClasseMapa.h"
#include "uDM.h"
#include "uFormAbertura.h"
#include "uFormIdiomaDlg.h"
#include "uPrograma.h"

#include <QInputDialog>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QWindow>

namespace {

// What the splash shows at each of its pauses.
struct Pausa {
    int ms;
    int posicao;
    QString texto;
    QString bandeira;
};

class Programa : public PrincipalFixture {
protected:
    // Filled by the sleeper, one entry per pause; in the looping tests it keeps growing across
    // iterations.
    QList<Pausa> pausas;

    void SetUp() override
    {
        PrincipalFixture::SetUp();
        SetSleeper([this](int ms) {
            // posicao stays -1 and the texts stay empty if no visible splash exists at that pause,
            // so a pause outside the splash fails the position and text checks.
            Pausa p{ms, -1, {}, {}};
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *s = qobject_cast<TformSplach *>(w);
                if (!s || !s->isVisible()) continue;
                p.posicao = s->Gauge->value();
                p.texto = s->lbTexto->text();
                // The names of all shown flags are joined, so two visible flags give a combined
                // string that fails any single-name check.
                for (QLabel *b : {s->ImgBR, s->ImgEN, s->ImgFR, s->ImgES})
                    if (!b->isHidden()) p.bandeira += b->objectName();
            }
            pausas << p;
        });
    }

    TPrograma iniciar(const QStringList &parametros = {})
    {
        // Only the driver is set, to the fixture's ecu; every other option keeps its default.
        TOpcoesPrograma opcoes;
        opcoes.Driver = &ecu;
        return IniciarPrograma(parametros, opcoes);
    }
};

} // namespace

TEST_F(Programa, ChosenLanguageStartsWithoutAskingAndShowsTheSplashSteps)
{
    escreverConfig("Idioma", "FR");
    escreverConfig("IdiomaInformado", "0"); // only its presence counts
    ModalScript modal; // any box would fail the test
    TPrograma p = iniciar({"/dados/Pista.zmbx"});

    EXPECT_FALSE(p.Terminado);
    EXPECT_EQ(p.Idioma, 2);
    ASSERT_NE(p.Janela, nullptr);
    EXPECT_EQ(p.Janela->Parametros, QStringList{"/dados/Pista.zmbx"});
    EXPECT_EQ(p.Janela->iIdioma, 2);
    EXPECT_EQ(DM, p.DM.get());
    EXPECT_EQ(QCoreApplication::applicationName(), "Zembrax [ ECU Engine Manager ]");
    ASSERT_EQ(pausas.size(), 6);
    // Gauge values at the six pauses, in order; each pause lasts 300 ms and keeps the French flag.
    const int posicoes[6] = {1, 8, 34, 48, 75, 100};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(pausas[i].ms, 300);
        EXPECT_EQ(pausas[i].posicao, posicoes[i]);
        EXPECT_EQ(pausas[i].texto, TextoPassoAbertura(i, 2));
        EXPECT_EQ(pausas[i].bandeira, "ImgFR");
    }
    EXPECT_EQ(pausas[5].texto, "Vérification des mises à jour ...");
    // The splash is gone before the window runs.
    for (QWidget *w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<TformSplach *>(w), nullptr);
}

TEST_F(Programa, LanguageIsReadExactlyAsStored)
{
    struct Caso {
        const char *idioma;
        int indice;
    };
    // Only exact codes match: lowercase "es" and the unknown "XX" both fall back to index 0, the
    // same as Portuguese.
    for (const Caso &c : {Caso{"EN", 1}, Caso{"ES", 3}, Caso{"es", 0}, Caso{"XX", 0}}) {
        SCOPED_TRACE(c.idioma);
        escreverConfig("Idioma", c.idioma);
        escreverConfig("IdiomaInformado", "1");
        EXPECT_EQ(iniciar().Idioma, c.indice);
    }
}

TEST_F(Programa, FirstStartAsksTheLanguageAndStoresTheChoice)
{
    ModalScript modal;
    bool portuguesMarcado = false;
    modal.answer([&](QDialog *d) {
        auto *dlg = qobject_cast<TformIdiomaDlg *>(d);
        // With no stored language, Portuguese starts highlighted, shown by "white" in its panel's
        // style sheet.
        portuguesMarcado = dlg->pnlBR->styleSheet().contains("white") && !dlg->pnlEN->styleSheet().contains("white");
        QTest::mouseClick(dlg->pnlEN, Qt::LeftButton);
        // Each language named in its own words, whichever is chosen.
        EXPECT_EQ(dlg->lbFR->text(), "Français");
        return dlg->result();
    });
    // Answers the box shown after the choice, whose text is in the language just chosen.
    modal.clickOk();
    TPrograma p = iniciar();

    EXPECT_TRUE(portuguesMarcado);
    ASSERT_EQ(modal.shown().size(), 2);
    EXPECT_EQ(modal.shown()[0].text, "Changed successfully!");
    EXPECT_EQ(modal.shown()[1].title, "Idioma");
    EXPECT_EQ(lerConfig("Idioma"), "EN");
    EXPECT_EQ(lerConfig("IdiomaInformado"), "1");
    EXPECT_EQ(p.Idioma, 1);
    ASSERT_NE(p.Janela, nullptr);
    // The splash takes the language chosen in the dialog, not the default.
    EXPECT_EQ(pausas.first().bandeira, "ImgEN");
    EXPECT_EQ(pausas.first().texto, "Loading data ...");
}

TEST_F(Programa, AClickAnywhereOnALanguagesRowChoosesIt)
{
    struct Caso {
        const char *onde;
        int idioma;
        std::function<QWidget *(TformIdiomaDlg *)> alvo;
        const char *gravado;
    };
    const Caso casos[] = {
        {"English flag", 1, [](TformIdiomaDlg *d) { return d->ImgEN; }, "EN"},
        {"French label", 2, [](TformIdiomaDlg *d) { return d->lbFR; }, "FR"},
        {"Spanish panel", 3, [](TformIdiomaDlg *d) { return d->pnlES; }, "ES"},
        {"Portuguese flag", 0, [](TformIdiomaDlg *d) { return d->ImgBR; }, "BR"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.onde);
        ModalScript modal;
        modal.answer([&](QDialog *d) {
            auto *dlg = qobject_cast<TformIdiomaDlg *>(d);
            QWidget *w = c.alvo(dlg);
            // Near the far corner of the flag or label too, not only at its centre.
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() - 2, w->height() - 2));
            return dlg->result();
        });
        modal.clickOk();
        // The -1 start shows whether the dialog wrote an index.
        int idioma = -1;
        EXPECT_TRUE(ExecuteLanguageDialog(idioma));
        EXPECT_EQ(idioma, c.idioma);
        EXPECT_EQ(lerConfig("Idioma"), c.gravado);
    }
}

TEST_F(Programa, StoredLanguageIsHighlightedWhenTheDialogOpens)
{
    escreverConfig("Idioma", "FR");
    ModalScript modal;
    modal.answer([](QDialog *d) {
        auto *dlg = qobject_cast<TformIdiomaDlg *>(d);
        EXPECT_TRUE(dlg->pnlFR->styleSheet().contains("white"));
        EXPECT_FALSE(dlg->pnlBR->styleSheet().contains("white"));
        QTest::mouseClick(dlg->pnlES, Qt::LeftButton);
        return dlg->result();
    });
    // Presses the button by its label, "Ok", rather than through clickOk.
    modal.click("Ok");
    EXPECT_EQ(iniciar().Idioma, 3);
    // The success message is in Spanish, the language just chosen.
    EXPECT_EQ(modal.shown()[0].text, "¡Cambio realizado con éxito!");
    EXPECT_EQ(lerConfig("Idioma"), "ES");
}

TEST_F(Programa, CancelledLanguageDialogEndsWithoutAMainWindow)
{
    ModalScript modal;
    // Closing the dialog without a choice cancels it; neither setting is then written, and both
    // read back "?".
    modal.close();
    TPrograma p = iniciar();
    EXPECT_TRUE(p.Terminado);
    EXPECT_EQ(p.Janela, nullptr);
    EXPECT_EQ(formPrincipal, nullptr);
    EXPECT_EQ(lerConfig("IdiomaInformado"), "?");
    EXPECT_EQ(lerConfig("Idioma"), "?");
    // The splash still ran its steps in Portuguese.
    ASSERT_EQ(pausas.size(), 6);
    EXPECT_EQ(pausas.first().bandeira, "ImgBR");
}

TEST_F(Programa, ProgramShowsTheMainWindowMaximisedAndRunsUntilItCloses)
{
    escreverConfig("IdiomaInformado", "1");
    // On a slow machine the start-up about box may open before the window is closed: dismiss it.
    const ModalHandler anterior = ModalHandlerInUse();
    SetModalHandler([](QDialog *) { return int(QDialog::Rejected); });
    TOpcoesPrograma opcoes;
    opcoes.Driver = &ecu;
    QString ligada;
    bool visivel = false;
    QTimer fechar;
    // Runs once the window is built, before the event loop starts.
    opcoes.AoCriarJanela = [&](TformPrincipal &w) {
        ligada = w.objectName();
        // Once the event loop runs, the shown window is closed: that ends the loop.
        QObject::connect(&fechar, &QTimer::timeout, [&] {
            // Shown on the screen, not half-way through its first show.
            if (!formPrincipal || !formPrincipal->windowHandle() || !formPrincipal->windowHandle()->isVisible())
                return;
            fechar.stop();
            visivel = formPrincipal->isMaximized();
            formPrincipal->close();
        });
        // Polls every 10 ms until the window is really on screen.
        fechar.start(10);
        // Only a guard against a window that never shows: a loaded machine may take
        // seconds to start under the sanitizers.
        QTimer::singleShot(120000, [] { QCoreApplication::exit(1); });
    };
    // Exit code 0 means the loop ended by the window closing; the guard timer would give 1.
    EXPECT_EQ(ExecutarPrograma(*qApp, {"zembrax"}, opcoes), 0);
    SetModalHandler(anterior);
    EXPECT_TRUE(visivel);
    EXPECT_EQ(ligada, "formPrincipal");
    // Once the window has closed, the global pointer is cleared.
    EXPECT_EQ(formPrincipal, nullptr);
}

// The first-generation map module is registered at start with the program's boxes:
// a map whose name is taken asks with the confirmation box, then the input box.
TEST_F(Programa, StartRegistersTheFirstGenerationMapWithTheProgramsBoxes)
{
    escreverConfig("IdiomaInformado", "1");
    // Cleared first, so the checks below show that start-up itself registered the boxes.
    uClasseMapa::RegistrarDialogosMapa(nullptr);
    TPrograma p = iniciar();
    EXPECT_TRUE(uClasseMapa::ClasseMapaInicializada());
    ASSERT_NE(uClasseMapa::DialogosMapa(), nullptr);

    // A 2049-byte zeroed image is saved under "tomado"; the second map below reuses the name with
    // byte 4 changed.
    QByteArray img(2049, '\0');
    uClasseMapa::TMapa("tomado", "EFI", img).Salvar();
    img[4] = 1;
    ModalScript modal;
    // The confirmation box is answered "NÃO", and then the input box is given the new name
    // "livre".
    modal.click("NÃO").answer([](QDialog *d) {
        auto *box = qobject_cast<QInputDialog *>(d);
        EXPECT_NE(box, nullptr);
        if (!box) return int(QDialog::Rejected);
        EXPECT_EQ(box->textValue(), "tomado");
        box->setTextValue("livre");
        return int(QDialog::Accepted);
    });
    // Building a map with a name already saved runs both boxes, and the name typed ends up in
    // NomeMapa.
    uClasseMapa::TMapa m("tomado", "EFI", img);
    ASSERT_EQ(modal.shown().size(), 2);
    EXPECT_EQ(modal.shown()[0].title, "Confirmação");
    EXPECT_TRUE(modal.shown()[0].text.contains("Deseja sobrepor o mapa atual?"));
    EXPECT_EQ(modal.shown()[1].objectName, "InputBox");
    EXPECT_EQ(modal.shown()[1].title, "Informe o novo nome do mapa");
    EXPECT_TRUE(modal.shown()[1].text.contains("Novo nome: "));
    EXPECT_EQ(m.NomeMapa, "livre");
}
