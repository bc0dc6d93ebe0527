// The pressure-scale calculator: the linear scale with its initial values, a
// negative result below the start voltage, the failures, and one window for F2.

#include "ModalHelper.h"
#include "SysUtils.h"
#include "uFormConfigEscalaPressao.h"

#include "EuStdCtrls.h"

#include <gtest/gtest.h>

class EscalaPressao : public ::testing::Test {
protected:
    void SetUp() override { AplicarFormatoBrasileiro(); }
    void TearDown() override { RestaurarFormatoPadrao(); }
};

TEST_F(EscalaPressao, VoltagemViraPressaoNaEscalaLinear)
{
    TFormConfigEscalaPressao f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Configurar escala pressão"));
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
        {"", Currency::fromString("-1.89")},    // an empty edit counts as 0
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.voltagem);
        f.edtValorAtual->setText(QString::fromLatin1(c.voltagem));
        f.btnValidarClick();
        EXPECT_EQ(f.edtPressao->AsCurrency(), c.pressao);
    }
}

TEST_F(EscalaPressao, FalhaDeixaOResultadoEAvisa)
{
    TFormConfigEscalaPressao f;
    f.edtValorAtual->setText(QStringLiteral("2,75"));
    f.btnValidar->click();
    const QString antes = f.edtPressao->text();
    f.edtFimVoltagem->setText(QStringLiteral("0,50"));
    EXPECT_THROW(f.btnValidarClick(), EZeroDivide);
    ModalScript modal;
    modal.result(1);
    f.btnValidar->click();
    EXPECT_EQ(modal.shown().size(), 1);
    EXPECT_EQ(f.edtPressao->text(), antes);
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
