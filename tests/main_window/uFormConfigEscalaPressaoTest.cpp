// The pressure-scale calculator: the linear scale with its initial values, a
// negative result below the start voltage, the refused fields, and one window for F2.

#include "ModalHelper.h"
#include "SysUtils.h"
#include "uFormConfigEscalaPressao.h"

#include "EuStdCtrls.h"
#include "uConfigLocal.h"

#include <QDialog>
#include <QTest>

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
         {"O campo 'Voltagem atual' não pode ficar em branco", "The field 'Current voltage' cannot be left blank",
          "Le champ 'Tension actuelle' ne peut pas rester vide", "El campo 'Tensión actual' no puede quedar en blanco"}},
        {"pressão em branco", "edtFimPressao", "  ",
         {"O campo 'Fim pressão' não pode ficar em branco", "The field 'Pressure end' cannot be left blank",
          "Le champ 'Fin pression' ne peut pas rester vide", "El campo 'Fin presión' no puede quedar en blanco"}},
        {"texto que não é número", "edtInicioPressao", "1,2x",
         {"O campo 'Inicio pressão' aceita só números.", "The field 'Pressure start' accepts numbers only.",
          "Le champ 'Début pression' n'accepte que des nombres.", "El campo 'Inicio presión' solo acepta números."}},
        {"voltagens iguais", "edtFimVoltagem", "0,5",
         {"Os campos 'Inicio voltagem' e 'Fim voltagem' não podem ter o mesmo valor.",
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
