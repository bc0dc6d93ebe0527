// The correction dialog through the modal seam.
#include "EuStdCtrlsBase.h"
#include "uCores.h"
#include "uFormInjecaoCorrecaoDLG.h"
#include "ModalHelper.h"
#include "uFormInjecaoCorrecaoDLGTest.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test gets the Brazilian number format in SetUp and the default back in TearDown, so texts
// here use a comma as the decimal separator. Usuario casts the shown dialog to
// TformInjecaoCorrecaoDLG, runs the lambda on it and returns the dialog's result.
class CorrecaoDlg : public ValorDlgTeste<TformInjecaoCorrecaoDLG> {};

TEST_F(CorrecaoDlg, WholeCorrectionInAndOut)
{
    // The answer is registered before InformarCorrecaoInteger is called, so it acts on the dialog
    // that call shows.
    ModalScript modal;
    modal.answer(Usuario([](TformInjecaoCorrecaoDLG *dlg) {
        EXPECT_EQ(dlg->objectName(), QStringLiteral("formInjecaoCorrecaoDLG"));
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Correção ( % )"));
        EXPECT_EQ(dlg->Header->Caption(), QStringLiteral("Informe a correção ( % )"));
        EXPECT_EQ(dlg->Header->GradientStart(), QColor(0, 191, 255));
        // FValor keeps the integer passed in, and the current-value field shows it unchanged, -20.
        EXPECT_EQ(dlg->FValor, -20);
        EXPECT_DOUBLE_EQ(dlg->edtCorrecao->value(), -20);
        // A negative current value shows as it is.
        EXPECT_DOUBLE_EQ(dlg->edtCorrecaoAtual->value(), -20);
        EXPECT_DOUBLE_EQ(dlg->edtCorrecaoMaxima->value(), 100);
        EXPECT_TRUE(dlg->edtCorrecaoMaxima->isReadOnly());
        EXPECT_EQ(dlg->edtCorrecaoAtual->palette().color(QPalette::Base), CorDesabilitadaPadrao());
        // selectAll followed by typing replaces the whole text, so the field reads 35. Return
        // confirms, so the call returns true and writes 35 back into v.
        dlg->edtCorrecao->selectAll();
        QTest::keyClicks(dlg->edtCorrecao, QStringLiteral("35"));
        QTest::keyClick(dlg->edtCorrecao, Qt::Key_Return);
    }));
    int v = -20;
    EXPECT_TRUE(InformarCorrecaoInteger(v));
    EXPECT_EQ(v, 35);

    // Beyond the range the field holds its limit; Enter elsewhere does not confirm.
    modal.answer(Usuario([](TformInjecaoCorrecaoDLG *dlg) {
        // 150 is past the maximum of 100 that edtCorrecaoMaxima shows, so the editable field opens
        // held at 100.
        EXPECT_DOUBLE_EQ(dlg->edtCorrecao->value(), 100);
        QTest::keyClick(dlg->edtCorrecaoAtual, Qt::Key_Return);
        // A result of 0 means the dialog has not been accepted, so Return in the current-value
        // field did not confirm.
        EXPECT_EQ(dlg->result(), 0);
        QTest::keyClick(dlg->edtCorrecaoAtual, Qt::Key_Escape);
    }));
    v = 150;
    // Escape makes the call return false, yet v still receives the field's 100: the argument is
    // written back on cancel too.
    EXPECT_FALSE(InformarCorrecaoInteger(v));
    EXPECT_EQ(v, 100);
}

TEST_F(CorrecaoDlg, DecimalCorrectionStepsByAQuarter)
{
    ModalScript modal;
    modal.answer(Usuario([](TformInjecaoCorrecaoDLG *dlg) {
        // The double variant keeps its input in FValorDouble, and all three fields show two
        // decimals.
        EXPECT_DOUBLE_EQ(dlg->FValorDouble, 12.75);
        EXPECT_EQ(dlg->edtCorrecao->decimals(), 2);
        EXPECT_EQ(dlg->edtCorrecaoAtual->decimals(), 2);
        EXPECT_EQ(dlg->edtCorrecaoMaxima->decimals(), 2);
        EXPECT_EQ(dlg->edtCorrecao->text(), QStringLiteral("12,75"));
        EXPECT_DOUBLE_EQ(dlg->edtCorrecaoAtual->value(), 12.75);
        // Up adds one step of 0.25, so 12.75 becomes 13. Escape then cancels, but the next lines
        // expect v to be 13.
        QTest::keyClick(dlg->edtCorrecao, Qt::Key_Up);
        QTest::keyClick(dlg->edtCorrecao, Qt::Key_Escape);
    }));
    double v = 12.75;
    EXPECT_FALSE(InformarCorrecaoDouble(v));
    EXPECT_DOUBLE_EQ(v, 13);

    modal.answer(Usuario([](TformInjecaoCorrecaoDLG *dlg) {
        dlg->edtCorrecao->selectAll();
        // The decimal part is typed with a comma. Key_Enter (keypad) confirms just as Return does.
        QTest::keyClicks(dlg->edtCorrecao, QStringLiteral("-7,5"));
        QTest::keyClick(dlg->edtCorrecao, Qt::Key_Enter);
    }));
    EXPECT_TRUE(InformarCorrecaoDouble(v));
    EXPECT_DOUBLE_EQ(v, -7.5);
}

} // namespace
