// The injection-time dialog through the modal seam: the bank's resolution and
// colour, battery mode, and what Cancel and OK do with a text that is no number.
#include "Artefatos.h"
#include "EuStdCtrlsEdit.h"
#include "uCores.h"
#include "uFormInjecaoMSDlg.h"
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
    modal.answer(Usuario([](TFormInjecaoMSDlg *dlg) {
        Digitar(dlg, QStringLiteral("1,,2"));
        QTest::keyClick(dlg->edtMS, Qt::Key_Escape);
    }));
    double v = 2;
    EXPECT_FALSE(InformarTempoInjecao(v, true));
    EXPECT_DOUBLE_EQ(v, 2);

    // Enter refuses the text with a message and the dialog stays open.
    modal.answer(Usuario([](TFormInjecaoMSDlg *dlg) {
        Digitar(dlg, QStringLiteral("1,,2"));
        QTest::keyClick(dlg->edtMS, Qt::Key_Return);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_NE(dlg->result(), QDialog::Accepted);
        QTest::keyClick(dlg->edtMS, Qt::Key_Escape);
    })).click(QStringLiteral("Ok"));
    EXPECT_FALSE(InformarTempoInjecao(v, true));
    EXPECT_DOUBLE_EQ(v, 2);

    // OK given some other way than Enter still raises rather than store another number.
    modal.answer(Usuario([](TFormInjecaoMSDlg *dlg) {
        dlg->edtMS->setText(QStringLiteral("1,,2"));
        dlg->accept();
    }));
    EXPECT_THROW(InformarTempoInjecao(v, true), EConvertError);
    EXPECT_DOUBLE_EQ(v, 2);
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
