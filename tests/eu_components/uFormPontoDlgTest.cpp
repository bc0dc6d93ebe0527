// The ignition-advance dialog through the modal seam: values in, values out, keys.
#include "uCores.h"
#include "uFormPontoDlg.h"
#include "ModalHelper.h"
#include "uFormInjecaoCorrecaoDLGTest.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test runs with the Brazilian number format, and Usuario hands the lambda the shown
// TformPontoDlg.
class PontoDlg : public ValorDlgTeste<TformPontoDlg> {};

TEST_F(PontoDlg, ShowsTheValueAndHandsBackTheTypedOne)
{
    ModalScript modal;
    modal.answer(Usuario([](TformPontoDlg *dlg) {
        EXPECT_EQ(dlg->objectName(), QStringLiteral("formPontoDlg"));
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Ponto"));
        // The caption is the text padded on the left with 20 spaces.
        EXPECT_EQ(dlg->Header->Caption(), QString(20, u' ') + QStringLiteral("Ponto de ignição"));
        EXPECT_EQ(dlg->lbAtual->text(), QStringLiteral("Atual"));
        EXPECT_DOUBLE_EQ(dlg->FValor, 10.5);
        EXPECT_DOUBLE_EQ(dlg->edtPonto->value(), 10.5);
        EXPECT_DOUBLE_EQ(dlg->edtPontoAtual->value(), 10.5);
        // The maximum is 48.75 and read-only, and it is also where the Up key stops in
        // ValuesStayWithinTheFieldsRange.
        EXPECT_DOUBLE_EQ(dlg->edtPontoMaximo->value(), 48.75);
        EXPECT_TRUE(dlg->edtPontoMaximo->isReadOnly());
        EXPECT_EQ(dlg->edtPonto->palette().color(QPalette::Text), TCores::Ignicao());
        EXPECT_EQ(dlg->edtPonto->palette().color(QPalette::Base), TCores::FundoEdicao());
        EXPECT_EQ(dlg->palette().color(QPalette::Window), TCores::Fundo());
        // Two decimals with a comma, from the Brazilian format set in SetUp.
        EXPECT_EQ(dlg->edtPonto->text(), QStringLiteral("10,50"));
        dlg->edtPonto->selectAll();
        // selectAll first makes the typed "12,25" replace 10,50 instead of being inserted into it.
        QTest::keyClicks(dlg->edtPonto, QStringLiteral("12,25"));
        QTest::keyClick(dlg->edtPonto, Qt::Key_Return);
    }));
    double v = 10.5;
    EXPECT_TRUE(InformarPonto(v));
    EXPECT_DOUBLE_EQ(v, 12.25);
}

TEST_F(PontoDlg, EscapeCancelsButTheArgumentHoldsTheChangedValue)
{
    ModalScript modal;
    modal.answer(Usuario([](TformPontoDlg *dlg) {
        // One Up press adds 0.25: 10.5 becomes 10.75.
        QTest::keyClick(dlg->edtPonto, Qt::Key_Up);
        QTest::keyClick(dlg->edtPonto, Qt::Key_Escape);
    }));
    double v = 10.5;
    EXPECT_FALSE(InformarPonto(v));
    // Although Escape makes the call return false, v carries the stepped 10.75.
    EXPECT_DOUBLE_EQ(v, 10.75);

    // Escape from a read-only field cancels too; Enter in the current value confirms.
    modal.answer(Usuario([](TformPontoDlg *dlg) { QTest::keyClick(dlg->edtPontoMaximo, Qt::Key_Escape); }));
    // Escape pressed in the read-only maximum field cancels the dialog the same way it does in the
    // value field.
    EXPECT_FALSE(InformarPonto(v));
    // Enter in edtPontoAtual confirms with no edit, so v stays at the 10.75 it came in with.
    modal.answer(Usuario([](TformPontoDlg *dlg) { QTest::keyClick(dlg->edtPontoAtual, Qt::Key_Enter); }));
    EXPECT_TRUE(InformarPonto(v));
    EXPECT_DOUBLE_EQ(v, 10.75);
}

TEST_F(PontoDlg, ValuesStayWithinTheFieldsRange)
{
    ModalScript modal;
    modal.answer(Usuario([](TformPontoDlg *dlg) {
        // The current value shows as it is, even above the old 48-degree limit.
        EXPECT_DOUBLE_EQ(dlg->edtPontoAtual->value(), 48.5);
        // From 48.5, the first Up reaches 48.75, the maximum. The second Up stays there, so Return
        // hands back 48.75, not 49.
        QTest::keyClick(dlg->edtPonto, Qt::Key_Up);
        QTest::keyClick(dlg->edtPonto, Qt::Key_Up);
        QTest::keyClick(dlg->edtPonto, Qt::Key_Return);
    }));
    double v = 48.5;
    EXPECT_TRUE(InformarPonto(v));
    EXPECT_DOUBLE_EQ(v, 48.75);

    modal.answer(Usuario([](TformPontoDlg *dlg) { QTest::keyClick(dlg->edtPonto, Qt::Key_Return); }));
    // -40 is below the minimum of -15, so the field opens at -15 and Return hands that back.
    v = -40;
    EXPECT_TRUE(InformarPonto(v));
    EXPECT_DOUBLE_EQ(v, -15);
}

TEST_F(PontoDlg, RepeatAndAdjustShowTheMinimumBeside)
{
    // funcao opens one of the two variants, cabecalho is the caption text without padding, entrada
    // is the value passed in, and inicio is the value the editable field should show.
    struct Caso {
        std::function<bool(double &)> funcao;
        const char *cabecalho;
        double entrada;
        double inicio;
    };
    const Caso casos[] = {
        {[](double &v) { return InformarRepetirPonto(v); }, "Repetir valor ignição", 5.25, 5.25},
        // Both start at the value given, the cell's, as every value dialog does.
        {[](double &v) { return InformarAjustePonto(v); }, "Ajuste de ignição", 14.25, 14.25},
    };
    for (const Caso &c : casos) {
        ModalScript modal;
        modal.answer(Usuario([&](TformPontoDlg *dlg) {
            EXPECT_EQ(dlg->Header->Caption(), QString(20, u' ') + QString::fromUtf8(c.cabecalho));
            // In these variants the side field is labelled Mínimo and holds the minimum, -15, in
            // both edtPontoAtual and FValor. The editable field still starts at the value passed
            // in.
            EXPECT_EQ(dlg->lbAtual->text(), QStringLiteral("Mínimo"));
            EXPECT_DOUBLE_EQ(dlg->edtPontoAtual->value(), -15);
            EXPECT_DOUBLE_EQ(dlg->FValor, -15);
            EXPECT_DOUBLE_EQ(dlg->edtPonto->value(), c.inicio);
            // Down subtracts 0.25, so 5.25 returns 5 and 14.25 returns 14.
            QTest::keyClick(dlg->edtPonto, Qt::Key_Down);
            QTest::keyClick(dlg->edtPonto, Qt::Key_Return);
        }));
        double v = c.entrada;
        EXPECT_TRUE(c.funcao(v)) << c.cabecalho;
        EXPECT_DOUBLE_EQ(v, c.inicio - 0.25) << c.cabecalho;
    }
}

} // namespace
