// The injection-time dialog through the modal seam: the bank's resolution and
// colour, battery mode, and what Cancel and OK do with a text that is no number.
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
        EXPECT_EQ(dlg->edtMS->text(), QStringLiteral("2,5"));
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
        if (limitado) {
            EXPECT_EQ(StrToFloat(mostrado), c.devolvido);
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
    EXPECT_EQ(mostrado, QStringLiteral("1,3462"));
    EXPECT_TRUE(modal.shown().at(0).text.contains(QStringLiteral("limitado a 1,3462")));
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
// decimals than the map keeps (four) are refused with a word, never cut.
TEST_F(InjecaoMSDlg, TheTimeShowsWholeAndEveryKeystrokeIsTaken)
{
    ModalScript modal;
    modal.answer(Usuario([](TFormInjecaoMSDlg *dlg) {
        EXPECT_EQ(dlg->edtMS->text(), QStringLiteral("12,3456"));
        dlg->edtMS->end(false);
        QTest::keyClick(dlg->edtMS, Qt::Key_7);
        EXPECT_EQ(dlg->edtMS->text(), QStringLiteral("12,34567"));
        QTest::keyClick(dlg->edtMS, Qt::Key_Return);
        EXPECT_TRUE(dlg->isVisible()) << "refused";
        Digitar(dlg, QStringLiteral("4,5678"));
        EXPECT_EQ(dlg->edtMS->text(), QStringLiteral("4,5678"));
        QTest::keyClick(dlg->edtMS, Qt::Key_A); // only characters of a number
        QTest::keyClick(dlg->edtMS, Qt::Key_Return);
    }));
    modal.click(QStringLiteral("Ok"));
    double v = 12.3456;
    EXPECT_TRUE(InformarTempoInjecao(v, true));
    EXPECT_DOUBLE_EQ(v, 4.5678);
    EXPECT_EQ(modal.shown().at(0).text.split(u'\n').last(), QStringLiteral("O campo aceita até 4 casas decimais."));
}

} // namespace
