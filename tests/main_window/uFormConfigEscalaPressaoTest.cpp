// The pressure-scale calculator: the linear scale with its initial values, a
// negative result below the start voltage, the refused fields, and one window for F2,
// over the main window and kept above it.

#include "JanelasX.h"
#include "ModalHelper.h"
#include "PrincipalFixture.h"
#include "SysUtils.h"
#include "TecladoX.h"
#include "uFormConfigEscalaPressao.h"

#include "EuStdCtrls.h"
#include "StatusGravado.h"
#include "uConfigLocal.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

class EscalaPressao : public ::testing::Test {
protected:
    void SetUp() override { AplicarFormatoBrasileiro(); }
    void TearDown() override { RestaurarFormatoPadrao(); }
};

TEST_F(EscalaPressao, VoltagemViraPressaoNaEscalaLinear)
{
    TFormConfigEscalaPressao f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Configurar escala de pressão"));
    struct Caso {
        const char *voltagem;
        Currency pressao;
    };
    const Caso casos[] = {
        {"2,75", Currency::fromString("8.5")},
        {"0,5", Currency(0)},
        {"5", Currency(17)},
        {"0,2", Currency::fromString("-1.13")}, // below the start voltage: no clamping
        {"1", Currency::fromString("1.89")},    // 0.5 x 17 / 4.5 = 1.888...
        {"0", Currency::fromString("-1.89")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.voltagem);
        f.edtValorAtual->setText(QString::fromLatin1(c.voltagem));
        f.btnValidarClick();
        EXPECT_EQ(f.edtPressao->AsCurrency(), c.pressao);
    }
}

// An empty field, a text that is no number, or equal start and end voltages: refused
// in a box in the chosen language that names the field; nothing is computed.
TEST_F(EscalaPressao, CampoRecusadoNaCaixaPeloNomeSemCalcular)
{
    const struct {
        const char *nome;
        const char *campo;
        const char *texto;
        const char *caixa[4];
    } casos[] = {
        {"voltagem em branco", "edtValorAtual", "",
         {"O campo 'Voltagem atual' não pode ficar em branco", "The field 'Current voltage' cannot be left blank.",
          "Le champ 'Tension actuelle' ne peut pas rester vide.", "El campo 'Tensión actual' no puede quedar en blanco."}},
        {"pressão em branco", "edtFimPressao", "  ",
         {"O campo 'Fim pressão' não pode ficar em branco", "The field 'Pressure end' cannot be left blank.",
          "Le champ 'Fin pression' ne peut pas rester vide.", "El campo 'Fin presión' no puede quedar en blanco."}},
        {"texto que não é número", "edtInicioPressao", "1,2x",
         {"O campo 'Início pressão' aceita só números.", "The field 'Pressure start' accepts numbers only.",
          "Le champ 'Début pression' n'accepte que des nombres.", "El campo 'Inicio presión' solo acepta números."}},
        {"voltagens iguais", "edtFimVoltagem", "0,5",
         {"Os campos 'Início voltagem' e 'Fim voltagem' não podem ter o mesmo valor.",
          "The fields 'Voltage start' and 'Voltage end' cannot have the same value.",
          "Les champs 'Début tension' et 'Fin tension' ne peuvent pas avoir la même valeur.",
          "Los campos 'Inicio tensión' y 'Fin tensión' no pueden tener el mismo valor."}},
    };
    for (const TIdioma idioma : {tBR, tEN, tFR, tES}) {
        ASSERT_TRUE(ConfigLocal().SetIdioma(idioma));
        for (const auto &c : casos) {
            SCOPED_TRACE(std::string(c.nome) + " / " + std::to_string(int(idioma)));
            TFormConfigEscalaPressao f;
            f.edtValorAtual->setText(QStringLiteral("2,75"));
            f.btnValidar->click();
            ASSERT_EQ(f.edtPressao->AsCurrency(), Currency::fromString("8.5"));
            const QString antes = f.edtPressao->text();

            f.findChild<TEuEdit *>(QLatin1String(c.campo))->setText(QString::fromUtf8(c.texto));
            ModalScript modal;
            modal.result(QDialog::Accepted);
            f.btnValidar->click();

            ASSERT_EQ(modal.shown().size(), 1);
            EXPECT_TRUE(modal.last().text.contains(QString::fromUtf8(c.caixa[idioma]))) << modal.last().text.toStdString();
            EXPECT_EQ(f.edtPressao->text(), antes);
        }
    }
    ConfigLocal().SetIdioma(tBR);
}

// A number beyond what the scale computes with, in any of the five fields: refused by
// the field's name in the chosen language before anything is computed (the sums and the
// quotient would leave the fixed-point value); the largest numbers taken still compute
// exactly, over the smallest voltage span.
TEST_F(EscalaPressao, NumeroGrandeDemaisRecusadoPeloNomeDoCampo)
{
    const struct {
        const char *campo;
        const char *rotulo[4];
    } campos[] = {
        {"edtValorAtual", {"Voltagem atual", "Current voltage", "Tension actuelle", "Tensión actual"}},
        {"edtInicioVoltagem", {"Início voltagem", "Voltage start", "Début tension", "Inicio tensión"}},
        {"edtFimVoltagem", {"Fim voltagem", "Voltage end", "Fin tension", "Fin tensión"}},
        {"edtInicioPressao", {"Início pressão", "Pressure start", "Début pression", "Inicio presión"}},
        {"edtFimPressao", {"Fim pressão", "Pressure end", "Fin pression", "Fin presión"}},
    };
    const char *caixa[4] = {"%1: O valor informado está fora da faixa de -100000 a 100000.",
                            "%1: The value entered is outside the range -100000 to 100000.",
                            "%1: La valeur indiquée est hors de la plage de -100000 à 100000.",
                            "%1: El valor indicado está fuera del rango de -100000 a 100000."};
    // The largest fixed-point value, its negative, one past the bound, and numbers no
    // fixed-point value holds.
    const char *grandes[] = {"922337203685477,5807", "-922337203685477,5807", "100000,0001", "-100000,01",
                             "99999999999999999999", "-1e30"};
    for (const TIdioma idioma : {tBR, tEN, tFR, tES}) {
        ASSERT_TRUE(ConfigLocal().SetIdioma(idioma));
        for (const auto &c : campos) {
            for (const char *grande : grandes) {
                SCOPED_TRACE(std::string(c.campo) + " = " + grande + " / " + std::to_string(int(idioma)));
                TFormConfigEscalaPressao f;
                f.edtValorAtual->setText(QStringLiteral("2,75"));
                f.btnValidar->click();
                ASSERT_EQ(f.edtPressao->AsCurrency(), Currency::fromString("8.5"));
                const QString antes = f.edtPressao->text();

                f.findChild<TEuEdit *>(QLatin1String(c.campo))->setText(QString::fromLatin1(grande));
                ModalScript modal;
                modal.result(QDialog::Accepted);
                f.btnValidar->click();

                ASSERT_EQ(modal.shown().size(), 1);
                const QString esperado = QString::fromUtf8(caixa[idioma]).arg(QString::fromUtf8(c.rotulo[idioma]));
                EXPECT_TRUE(modal.last().text.contains(esperado)) << modal.last().text.toStdString();
                EXPECT_EQ(f.edtPressao->text(), antes);
            }
        }
    }
    ConfigLocal().SetIdioma(tBR);

    const struct {
        const char *valor, *inicioV, *fimV, *inicioP, *fimP;
        const char *pressao;
    } extremos[] = {
        {"100000", "0", "0,0001", "-100000", "100000", "199999999900000"},
        {"-100000", "100000", "99999,9999", "100000", "-100000", "-399999999900000"},
        {"-100000", "100000", "99999,9999", "-100000", "100000", "399999999900000"},
    };
    for (const auto &e : extremos) {
        SCOPED_TRACE(e.pressao);
        TFormConfigEscalaPressao f;
        f.edtValorAtual->setText(QString::fromLatin1(e.valor));
        f.edtInicioVoltagem->setText(QString::fromLatin1(e.inicioV));
        f.edtFimVoltagem->setText(QString::fromLatin1(e.fimV));
        f.edtInicioPressao->setText(QString::fromLatin1(e.inicioP));
        f.edtFimPressao->setText(QString::fromLatin1(e.fimP));
        f.btnValidarClick();
        EXPECT_EQ(f.edtPressao->AsCurrency(), Currency::fromString(QString::fromLatin1(e.pressao)));
    }
}

// Typed and left, a number beyond the calculator's range is refused by the field's name
// and the range, however far beyond: the field keeps its text and the focus, the result
// stays; a number inside is taken as typed and computes.
TEST_F(EscalaPressao, NumeroDigitadoForaDaFaixaRecusadoAoSairPeloNomeEAFaixa)
{
    const QString foraDaFaixa = QStringLiteral("Início voltagem: O valor informado está fora da faixa de -100000 a 100000.");
    const struct {
        const char *digitado;
        QString recusa; // empty: taken
        const char *pressao;
    } casos[] = {
        {"99999999999999999999", foraDaFaixa, ""},
        {"100000,01", foraDaFaixa, ""},
        {"-100000,01", foraDaFaixa, ""},
        {"0,25", {}, "8.95"}, // (2.75 - 0.25) x 17 / 4.75
        {"-100000", {}, "17"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        TFormConfigEscalaPressao f;
        f.show();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.edtValorAtual->setText(QStringLiteral("2,75"));
        f.btnValidar->click();
        const QString antes = f.edtPressao->text();
        f.edtInicioVoltagem->setFocus();
        f.edtInicioVoltagem->selectAll();
        QTest::keyClicks(f.edtInicioVoltagem, QString::fromLatin1(c.digitado));
        ASSERT_EQ(f.edtInicioVoltagem->text(), QString::fromLatin1(c.digitado));
        ModalScript modal;
        QString mostradoNaCaixa; // what the field shows while its refusal is on screen
        if (!c.recusa.isEmpty())
            modal.answer([&](QDialog *) {
                mostradoNaCaixa = f.edtInicioVoltagem->DisplayText();
                return int(QDialog::Accepted);
            });
        QTest::keyClick(f.edtInicioVoltagem, Qt::Key_Tab);
        if (c.recusa.isEmpty()) {
            EXPECT_TRUE(modal.shown().isEmpty());
            f.btnValidarClick();
            EXPECT_EQ(f.edtPressao->AsCurrency(), Currency::fromString(QLatin1String(c.pressao)));
            continue;
        }
        ASSERT_EQ(modal.shown().size(), 1);
        EXPECT_EQ(modal.last().text, c.recusa);
        EXPECT_EQ(mostradoNaCaixa, QString::fromLatin1(c.digitado));
        EXPECT_EQ(f.edtInicioVoltagem->text(), QString::fromLatin1(c.digitado));
        EXPECT_EQ(QApplication::focusWidget(), f.edtInicioVoltagem);
        // "Validar" refuses it in the same words and computes nothing.
        modal.click(QStringLiteral("Ok"));
        f.btnValidar->click();
        ASSERT_EQ(modal.shown().size(), 2);
        EXPECT_EQ(modal.last().text, c.recusa);
        EXPECT_EQ(f.edtPressao->text(), antes);
        f.edtInicioVoltagem->setText(QStringLiteral("0,50")); // leaves the window with a number it takes
    }
}

TEST_F(EscalaPressao, F2MostraSempreAMesmaJanela)
{
    TFormConfigEscalaPressao *a = MostrarEscalaPressao();
    a->close();
    TFormConfigEscalaPressao *b = MostrarEscalaPressao();
    EXPECT_EQ(a, b);
    EXPECT_TRUE(b->isVisible());
    delete b;
}

// Escape closes the calculator from wherever the focus stands, as it closes a dialog;
// F2 brings the same window back with what was typed in it.
TEST_F(EscalaPressao, EscapeFechaAJanela)
{
    TFormConfigEscalaPressao *f = MostrarEscalaPressao();
    f->edtValorAtual->setText(QStringLiteral("2,75"));
    for (QWidget *foco : std::initializer_list<QWidget *>{f->edtValorAtual, f->edtFimPressao, f->btnValidar, f->edtPressao}) {
        SCOPED_TRACE(foco->objectName().toStdString());
        ASSERT_EQ(MostrarEscalaPressao(), f);
        ASSERT_TRUE(f->isVisible());
        foco->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(foco, Qt::Key_Escape);
        EXPECT_FALSE(f->isVisible());
    }
    EXPECT_EQ(MostrarEscalaPressao(), f);
    EXPECT_EQ(f->edtValorAtual->text(), QStringLiteral("2,75"));
    delete f;
}

// "1e6" typed in a voltage showed 16 with no word, and "Validar" computed from 16: each field
// of the window tells the key it refuses, once while it is entered.
TEST_F(EscalaPressao, UmaTeclaRecusadaEDitaNaBarraDeStatus)
{
    StatusGravado servicos;
    RegistrarServicosJanela(&servicos);
    TFormConfigEscalaPressao f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    for (TEuEdit *e : {f.edtValorAtual, f.edtInicioVoltagem, f.edtFimVoltagem, f.edtInicioPressao, f.edtFimPressao}) {
        SCOPED_TRACE(e->objectName().toStdString());
        f.edtPressao->setFocus(Qt::TabFocusReason);
        e->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(e->hasFocus());
        servicos.status.clear();
        QTest::keyClicks(e, QStringLiteral("1e6x"));
        EXPECT_EQ(e->text(), QStringLiteral("16"));
        EXPECT_EQ(servicos.status, QStringList{QStringLiteral("O campo aceita só números.")});
    }
    RegistrarServicosJanela(nullptr);
}

// F2 on the maximised main window opens the calculator over it, owned by it: the X server
// holds the main window as the one it is kept above, and a click on the main window, sent
// through the server as a tuner's, leaves it above and in sight. It was a window of its
// own at the screen's top-left, over the tab bar, and went behind at the first click.
class EscalaPressaoNaJanela : public PrincipalFixture {};

TEST_F(EscalaPressaoNaJanela, F2OpensItOverTheMainWindowWhichKeepsItAboveAfterAClick)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "the window stack needs an X display";
    TTecladoX ponteiro;
    if (!ponteiro.Disponivel()) GTEST_SKIP() << "the X display has no XTEST";
    TformPrincipal &w = mostrar();
    w.TimerAbout->stop();
    w.TimerAtualizacao->stop();
    w.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    w.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    QTest::keyClick(&w, Qt::Key_F2);
    auto *f = w.findChild<TFormConfigEscalaPressao *>();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    EXPECT_EQ(DonoNoServidorX(f), JanelaX(&w)) << "no window the window manager keeps it above";
    const QRect janela = w.frameGeometry(), calculadora = f->frameGeometry();
    EXPECT_TRUE(janela.contains(calculadora));
    // Centred, give or take the frame a window manager adds once it is shown.
    EXPECT_LE((janela.center() - calculadora.center()).manhattanLength(), 50)
        << "at " << calculadora.x() << "," << calculadora.y();

    // A click on the main window beside it.
    bool clicada = false;
    struct : QObject {
        bool *clicada = nullptr;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::MouseButtonRelease) *clicada = true;
            return false;
        }
    } filtro;
    filtro.clicada = &clicada;
    w.windowHandle()->installEventFilter(&filtro);
    ASSERT_TRUE(ponteiro.Clique(w.mapToGlobal(QPoint(w.width() - 20, w.height() - 20))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return clicada; })) << "the click never reached the main window";
    QTest::qWait(200); // a window manager restacks as it sees the click
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(AcimaNoServidorX(f, &w)) << "the calculator went behind the main window";
    delete f;
}
