// A typed full stop is the decimal point in every value dialog, as the comma is, and a
// text that still does not convert is refused with the program's words while the dialog
// stays open.
#include "EuStdCtrlsEdit.h"
#include "ModalHelper.h"
#include "uFormInjecaoCorrecaoDLG.h"
#include "uFormInjecaoCorrecaoDLGTest.h"
#include "uFormInjecaoMSDlg.h"
#include "uFormPontoDlg.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class ValorDigitado : public ValorDlgTeste<QDialog> {};

// The field the user types into, whatever the dialog.
QWidget *CampoDoValor(QDialog *d)
{
    if (auto *ms = qobject_cast<TFormInjecaoMSDlg *>(d)) return ms->edtMS;
    if (auto *ponto = qobject_cast<TformPontoDlg *>(d)) return ponto->edtPonto;
    if (auto *corr = qobject_cast<TformInjecaoCorrecaoDLG *>(d)) return corr->edtCorrecao;
    return nullptr;
}

// Selects the field's text, types `texto` and presses Enter.
std::function<int(QDialog *)> DigitarEConfirmar(const QString &texto, QString *mostrado = nullptr)
{
    return [=](QDialog *d) {
        QWidget *campo = CampoDoValor(d);
        EXPECT_NE(campo, nullptr);
        if (!campo) return int(QDialog::Rejected);
        DigitarNoCampo(campo, texto);
        if (mostrado) *mostrado = TextoDoCampo(campo);
        QTest::keyClick(campo, Qt::Key_Return);
        // A refused text leaves the dialog open: the user gives up with Escape.
        if (d->isVisible() && d->result() != QDialog::Accepted) QTest::keyClick(campo, Qt::Key_Escape);
        return d->result();
    };
}

TEST_F(ValorDigitado, AFullStopIsTheDecimalPointInEveryDialog)
{
    struct Caso {
        const char *nome;
        std::function<bool(double &)> dialogo;
        QString digitado, mostrado;
        double esperado;
    };
    const Caso casos[] = {
        {"injection time", [](double &v) { return InformarTempoInjecao(v, true); }, "4.5", "4,5", 4.5},
        {"battery time", [](double &v) { return InformarTempoInjecaoBateria(v); }, "0.75", "0,75", 0.75},
        {"advance", [](double &v) { return InformarPonto(v); }, "12.25", "12,25", 12.25},
        {"advance adjustment", [](double &v) { return InformarAjustePonto(v); }, "-3.5", "-3,5", -3.5},
        {"correction", [](double &v) { return InformarCorrecaoDouble(v); }, "-7.5", "-7,5", -7.5},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ModalScript modal;
        QString mostrado;
        modal.answer(DigitarEConfirmar(c.digitado, &mostrado));
        double v = 1;
        EXPECT_TRUE(c.dialogo(v));
        EXPECT_DOUBLE_EQ(v, c.esperado);
        EXPECT_EQ(mostrado, c.mostrado);
        EXPECT_EQ(modal.shown().size(), 1);
    }
}

TEST_F(ValorDigitado, ATextThatIsNoNumberIsRefusedWithAMessage)
{
    struct Caso {
        const char *nome;
        std::function<bool(double &)> dialogo;
        QString digitado;
        QString mensagem;
    };
    const QString soNumeros = QStringLiteral("O campo aceita só números.");
    // A sign or a separator alone is no number yet, as every number field says.
    const QString umNumero = QStringLiteral("Informe um número.");
    const Caso casos[] = {
        {"injection time, two separators", [](double &v) { return InformarTempoInjecao(v, true); }, "1.,2", soNumeros},
        {"injection time, a sign alone", [](double &v) { return InformarTempoInjecao(v, true); }, "-", umNumero},
        {"injection time, a separator alone", [](double &v) { return InformarTempoInjecao(v, true); }, ",", umNumero},
        {"advance, a sign alone", [](double &v) { return InformarPonto(v); }, "-", umNumero},
        {"correction, a sign and a separator", [](double &v) { return InformarCorrecaoDouble(v); }, "-,", umNumero},
        {"correction, empty", [](double &v) { return InformarCorrecaoDouble(v); }, "", "Informe um valor."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ModalScript modal;
        modal.answer(DigitarEConfirmar(c.digitado)).click(QStringLiteral("Ok"));
        double v = 2;
        EXPECT_FALSE(c.dialogo(v));
        ASSERT_EQ(modal.shown().size(), 2);
        EXPECT_TRUE(modal.shown()[0].text.contains(c.mensagem)) << modal.shown()[0].text.toStdString();
        EXPECT_DOUBLE_EQ(v, 2);
    }
}

} // namespace
