// The injection-time dialog through the modal seam: the bank's resolution and
// colour, battery mode, and what Cancel and OK do with a text that is no number.
#include "Artefatos.h"
#include "EuStdCtrlsEdit.h"
#include "uCores.h"
#include "uFormInjecaoMSDlg.h"
#include "uFormPontoDlg.h"
#include "uZembrax.h"
#include "ModalHelper.h"
#include "uFormInjecaoCorrecaoDLGTest.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class InjecaoMSDlg : public ValorDlgTeste<TFormInjecaoMSDlg> {
protected:
    void SetUp() override
    {
        ValorDlgTeste::SetUp();
        auto mapa = std::make_unique<TZembrax>();
        mapa->Configuracoes.ResolucaoMAPA_A = 22;
        mapa->Configuracoes.ResolucaoMAPA_B = 40;
        DefinirMapaAtual(std::move(mapa));
    }
    void TearDown() override
    {
        DefinirMapaAtual(nullptr);
        ValorDlgTeste::TearDown();
    }

    static void Digitar(TFormInjecaoMSDlg *dlg, const QString &texto)
    {
        dlg->edtMS->selectAll();
        QTest::keyClicks(dlg->edtMS, texto);
    }
};

TEST_F(InjecaoMSDlg, BankBShowsItsResolutionAndColour)
{
    ModalScript modal;
    modal.answer(Usuario([](TFormInjecaoMSDlg *dlg) {
        EXPECT_EQ(dlg->objectName(), QStringLiteral("FormInjecaoMSDlg"));
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Injeção ( ms )"));
        EXPECT_EQ(dlg->Header->Caption(), QString(21, u' ') + QStringLiteral("Tempo de injeção"));
        EXPECT_FALSE(dlg->FBancadaA);
        EXPECT_DOUBLE_EQ(dlg->FValor, 2.5);
        EXPECT_EQ(dlg->edtMS->text(), QStringLiteral("2,500"));
        EXPECT_EQ(dlg->edtMS->DisplayText(), QStringLiteral("2,500"));
        EXPECT_DOUBLE_EQ(dlg->edtMSAtual->value(), 2.5);
        EXPECT_DOUBLE_EQ(dlg->edtResolucaoMapa->value(), 40);
        EXPECT_TRUE(dlg->edtResolucaoMapa->isVisible());
        EXPECT_EQ(dlg->edtMS->palette().color(QPalette::Text), TCores::InjecaoBancadaB());
        EXPECT_EQ(dlg->edtMSAtual->palette().color(QPalette::Base), TCores::FundoEdicao());
        EXPECT_EQ(dlg->lbResolucao->palette().color(QPalette::WindowText), TCores::TextoSecundario());
        Digitar(dlg, QStringLiteral("3,75"));
        QTest::keyClick(dlg->edtMS, Qt::Key_Return);
    }));
    double v = 2.5;
    EXPECT_TRUE(InformarTempoInjecao(v, false));
    EXPECT_DOUBLE_EQ(v, 3.75);

    modal.answer(Usuario([](TFormInjecaoMSDlg *dlg) {
        EXPECT_DOUBLE_EQ(dlg->edtResolucaoMapa->value(), 22);
        EXPECT_EQ(dlg->edtMS->palette().color(QPalette::Text), TCores::Injecao());
        QTest::keyClick(dlg->edtMSAtual, Qt::Key_Return);
    }));
    EXPECT_TRUE(InformarTempoInjecao(v, true));
    EXPECT_DOUBLE_EQ(v, 3.75);

    // Without an open map the field keeps its design value.
    DefinirMapaAtual(nullptr);
    modal.answer(Usuario([](TFormInjecaoMSDlg *dlg) {
        EXPECT_DOUBLE_EQ(dlg->edtResolucaoMapa->value(), 16);
        QTest::keyClick(dlg->edtMSMaximo, Qt::Key_Escape);
    }));
    EXPECT_FALSE(InformarTempoInjecao(v, true));
}

TEST_F(InjecaoMSDlg, TheMaximumShownIsTheOneApplied)
{
    struct Caso {
        double maximo;
        QString mostrado, digitado;
        double devolvido;
    };
    // A time past the maximum becomes the maximum in the field, with a word; Enter then
    // confirms it.
    const auto confirmar = [](TFormInjecaoMSDlg *dlg, const QString &digitado, QString *mostrado) {
        Digitar(dlg, digitado);
        QTest::keyClick(dlg->edtMS, Qt::Key_Return);
        *mostrado = dlg->edtMS->text();
        if (dlg->result() != QDialog::Accepted) QTest::keyClick(dlg->edtMS, Qt::Key_Return);
    };
    const Caso casos[] = {
        {14, "14,000", "20", 14}, {69.4671, "69,467", "99,9", 69.4671}, {14, "14,000", "13,5", 13.5}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitado.toStdString());
        const bool limitado = c.devolvido != StrToFloat(c.digitado);
        ModalScript modal;
        QString mostrado;
        modal.answer(Usuario([&](TFormInjecaoMSDlg *dlg) {
            EXPECT_EQ(dlg->edtMSMaximo->text(), c.mostrado);
            confirmar(dlg, c.digitado, &mostrado);
        }));
        if (limitado) modal.click(QStringLiteral("Ok"));
        double v = 1;
        EXPECT_TRUE(InformarTempoInjecao(v, true, c.maximo));
        EXPECT_DOUBLE_EQ(v, c.devolvido);
        EXPECT_EQ(modal.shown().size(), limitado ? 2 : 1);
        // The field shows the bound as "Máximo" does; confirmed, it is the bound itself.
        if (limitado) {
            EXPECT_EQ(mostrado, c.mostrado);
        }
    }
    ModalScript modal;
    QString mostrado;
    modal.answer(Usuario([&](TFormInjecaoMSDlg *dlg) {
        EXPECT_EQ(dlg->edtMSMaximo->text(), QStringLiteral("1,35"));
        confirmar(dlg, QStringLiteral("2"), &mostrado);
    }));
    modal.click(QStringLiteral("Ok"));
    double v = 0;
    EXPECT_TRUE(InformarTempoInjecaoBateria(v, 1.3462));
    EXPECT_DOUBLE_EQ(v, 1.3462);
    EXPECT_EQ(mostrado, QStringLiteral("1,35"));
    EXPECT_TRUE(modal.shown().at(0).text.contains(QStringLiteral("fora da faixa de 0,00 a 1,35 e foi limitado a 1,35")))
        << modal.shown().at(0).text.toStdString();
}

TEST_F(InjecaoMSDlg, BatteryModeStartsAtZeroWithTheCurrentValueBeside)
{
    ModalScript modal;
    modal.answer(Usuario([](TFormInjecaoMSDlg *dlg) {
        EXPECT_TRUE(dlg->FTensaoBateria);
        EXPECT_EQ(dlg->edtMS->text(), QStringLiteral("0"));
        EXPECT_DOUBLE_EQ(dlg->edtMSAtual->value(), 1.25);
        EXPECT_EQ(dlg->edtMSAtual->decimals(), 2);
        EXPECT_EQ(dlg->edtMSMaximo->decimals(), 2);
        EXPECT_FALSE(dlg->edtResolucaoMapa->isVisible());
        EXPECT_FALSE(dlg->lbResolucao->isVisible());
        EXPECT_EQ(dlg->edtMS->palette().color(QPalette::Text), TCores::InjecaoBancadaB());
        QTest::keyClick(dlg->edtMS, Qt::Key_Return);
    }));
    double v = 1.25;
    EXPECT_TRUE(InformarTempoInjecaoBateria(v));
    EXPECT_DOUBLE_EQ(v, 0);
}

TEST_F(InjecaoMSDlg, CancelAlwaysCancelsAndOkRefusesATextThatIsNoNumber)
{
    ModalScript modal;
    // A separator alone is no number (a second one is refused as it is typed).
    modal.answer(Usuario([](TFormInjecaoMSDlg *dlg) {
        Digitar(dlg, QStringLiteral(","));
        QTest::keyClick(dlg->edtMS, Qt::Key_Escape);
    }));
    double v = 2;
    EXPECT_FALSE(InformarTempoInjecao(v, true));
    EXPECT_DOUBLE_EQ(v, 2);

    // Enter refuses the text with a message and the dialog stays open.
    modal.answer(Usuario([](TFormInjecaoMSDlg *dlg) {
        Digitar(dlg, QStringLiteral(","));
        QTest::keyClick(dlg->edtMS, Qt::Key_Return);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_NE(dlg->result(), QDialog::Accepted);
        QTest::keyClick(dlg->edtMS, Qt::Key_Escape);
    })).click(QStringLiteral("Ok"));
    EXPECT_FALSE(InformarTempoInjecao(v, true));
    EXPECT_DOUBLE_EQ(v, 2);

    // OK given some other way than Enter refuses it the same way: no other number is stored.
    modal.answer(Usuario([](TFormInjecaoMSDlg *dlg) {
        dlg->edtMS->setText(QStringLiteral("1,,2"));
        dlg->accept();
        EXPECT_TRUE(dlg->isVisible());
        QTest::keyClick(dlg->edtMS, Qt::Key_Escape);
    })).click(QStringLiteral("Ok"));
    EXPECT_FALSE(InformarTempoInjecao(v, true));
    EXPECT_DOUBLE_EQ(v, 2);
    // The message, shown inside the dialog's turn, is recorded before it.
    ASSERT_GE(modal.shown().size(), 2);
    const QString recusa = modal.shown()[modal.shown().size() - 2].text;
    EXPECT_TRUE(recusa.contains(QStringLiteral("O campo aceita só números."))) << recusa.toStdString();
}

// Whichever field confirms a value dialog of several confirming fields (Enter in the value
// field, in "Atual" or in "Máximo"), the value field's text meets the dialog's rule as Enter
// in the value field meets it: a number past the range is limited with a word and the dialog
// stays open on it, a text that is no number is refused in words, decimals past the field's
// are rounded by its rule; the boxes shown and the value handed back are the same. The
// main fuel map's cell took "94,9" from "Atual" as 69,467 with no word.
TEST_F(InjecaoMSDlg, TheValueFieldsTextMeetsItsRuleWhicheverFieldConfirms)
{
    struct Resultado {
        bool ok = false;
        double valor = 0;
        QStringList caixas;
        bool abertoAposEnter = false;
        bool operator==(const Resultado &) const = default;
    };
    struct Dialogo {
        const char *nome;
        const char *campoDoValor;
        QStringList confirmam;
        std::function<bool(double &)> abrir;
        double inicial;
    };
    const Dialogo dialogos[] = {
        {"Injeção ( ms )", "edtMS", {"edtMSAtual", "edtMSMaximo"},
         [](double &v) { return InformarTempoInjecao(v, true, 69.467, 0, 3); }, 2.5},
        {"Ponto", "edtPonto", {"edtPontoAtual", "edtPontoMaximo"}, [](double &v) { return InformarPonto(v); }, 10.5},
    };
    const struct {
        const char *texto;
        const char *caixa; // what the value field's own Enter tells; empty: nothing
        bool fica;         // the dialog stays open after that Enter
    } textos[] = {{"94,9", "fora da faixa", true},
                  {"-", "Informe um número.", true},
                  {"5,12345", "", false},
                  {"12,3", "", false}};
    for (const Dialogo &d : dialogos) {
        SCOPED_TRACE(d.nome);
        for (const auto &t : textos) {
            SCOPED_TRACE(t.texto);
            const auto confirmar = [&](const QString &campo) {
                Resultado r;
                ModalScript modal;
                modal.answer([&](QDialog *dlg) {
                    auto *valor = dlg->findChild<QWidget *>(QLatin1String(d.campoDoValor));
                    auto *confirma = dlg->findChild<QWidget *>(campo);
                    EXPECT_TRUE(valor && confirma);
                    if (!valor || !confirma) return int(QDialog::Rejected);
                    DigitarNoCampo(valor, QString::fromUtf8(t.texto));
                    QTest::keyClick(valor, Qt::Key_Tab);
                    confirma->setFocus();
                    QTest::keyClick(confirma, Qt::Key_Return);
                    r.abertoAposEnter = dlg->isVisible();
                    if (r.abertoAposEnter) {
                        // Back on the value field, which shows what it was brought to.
                        EXPECT_EQ(dlg->focusWidget(), valor->focusProxy() ? valor->focusProxy() : valor);
                        QTest::keyClick(dlg, Qt::Key_Escape);
                    }
                    return dlg->result();
                });
                modal.otherwise([](QDialog *) { return int(QDialog::Accepted); });
                r.valor = d.inicial;
                r.ok = d.abrir(r.valor);
                // The boxes shown inside the dialog's turn (the dialog itself is recorded last).
                for (qsizetype i = 0; i + 1 < modal.shown().size(); ++i) r.caixas << modal.shown()[i].text;
                return r;
            };
            const Resultado doCampo = confirmar(QLatin1String(d.campoDoValor));
            EXPECT_EQ(doCampo.abertoAposEnter, t.fica);
            EXPECT_EQ(doCampo.caixas.size(), *t.caixa ? 1 : 0);
            if (*t.caixa && !doCampo.caixas.isEmpty()) {
                EXPECT_TRUE(doCampo.caixas[0].contains(QString::fromUtf8(t.caixa))) << doCampo.caixas[0].toStdString();
            }
            for (const QString &outro : d.confirmam) {
                SCOPED_TRACE(outro.toStdString());
                const Resultado r = confirmar(outro);
                EXPECT_EQ(r.caixas, doCampo.caixas);
                EXPECT_EQ(r.abertoAposEnter, doCampo.abertoAposEnter);
                EXPECT_EQ(r.ok, doCampo.ok);
                EXPECT_DOUBLE_EQ(r.valor, doCampo.valor);
            }
        }
    }
}

// Every keystroke of the time is taken (no length cut leaves another number); more
// decimals than the page shows (three for the main map) are refused with a word, never cut.
TEST_F(InjecaoMSDlg, TheTimeShowsWholeAndEveryKeystrokeIsTaken)
{
    ModalScript modal;
    modal.answer(Usuario([](TFormInjecaoMSDlg *dlg) {
        EXPECT_EQ(dlg->edtMS->text(), QStringLiteral("11,346"));
        dlg->edtMS->end(false);
        QTest::keyClick(dlg->edtMS, Qt::Key_7);
        EXPECT_EQ(dlg->edtMS->text(), QStringLiteral("11,3467"));
        Digitar(dlg, QStringLiteral("4,567"));
        EXPECT_EQ(dlg->edtMS->text(), QStringLiteral("4,567"));
        QTest::keyClick(dlg->edtMS, Qt::Key_A); // only characters of a number
        QTest::keyClick(dlg->edtMS, Qt::Key_Return);
    }));
    double v = 11.3456;
    EXPECT_TRUE(InformarTempoInjecao(v, true));
    EXPECT_DOUBLE_EQ(v, 4.567);
    EXPECT_EQ(modal.shown().size(), 1) << "nothing to tell";
}

// The time field is the dark field with the bank's light text, as every other edit:
// focused, and after a limit put a bound into it. It used to turn white with the
// light-blue text on it ("0,000" nearly unreadable).
TEST_F(InjecaoMSDlg, TheTimeFieldStaysDarkWithLightText)
{
    const auto escuroComTextoClaro = [](TFormInjecaoMSDlg *dlg, const char *quando) {
        SCOPED_TRACE(quando);
        EXPECT_EQ(dlg->edtMS->palette().color(QPalette::Base), TCores::Fundo());
        EXPECT_EQ(dlg->edtMS->palette().color(QPalette::Text), TCores::Injecao());
        const QImage img = dlg->edtMS->grab().toImage();
        const QColor fundo = img.pixelColor(4, img.height() / 2);
        EXPECT_LT(fundo.lightness(), 80) << fundo.name().toStdString();
        EXPECT_GT(TCores::Injecao().lightness() - fundo.lightness(), 50);
    };
    ModalScript modal;
    modal.answer(Usuario([&](TFormInjecaoMSDlg *dlg) {
        dlg->edtMS->setFocus();
        escuroComTextoClaro(dlg, "focused");
        Digitar(dlg, QStringLiteral("20"));
        QTest::keyClick(dlg->edtMS, Qt::Key_Return);
        EXPECT_EQ(dlg->edtMS->text(), QStringLiteral("12,000"));
        // The message box took the focus and gives it back.
        dlg->edtMSAtual->setFocus();
        dlg->edtMS->setFocus();
        escuroComTextoClaro(dlg, "after a limit");
        SalvarArtefato(*dlg, QStringLiteral("FormInjecaoMSDlg_limitado"));
        QTest::keyClick(dlg->edtMS, Qt::Key_Escape);
    }));
    modal.click(QStringLiteral("Ok"));
    double v = 1;
    EXPECT_FALSE(InformarTempoInjecao(v, true));
    EXPECT_EQ(modal.shown().size(), 2);
}

} // namespace
