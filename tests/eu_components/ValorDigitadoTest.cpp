// A typed full stop is the decimal point in every value dialog, as the comma is, and a
// text that still does not convert is refused with the program's words while the dialog
// stays open. What a dialog only shows beside the value takes no typing.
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
    // A sign or a separator alone is no number yet, as every number field says.
    const QString umNumero = QStringLiteral("Informe um número.");
    const Caso casos[] = {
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

// What a dialog shows beside the value ("Atual", "Máximo", "Resolução do mapa") is the
// program's: Tab passes it by, and keys typed in it after a click change nothing. "Atual"
// took keys: "4", Tab, "9" showed 9 as the current value of a cell holding 3,749.
TEST_F(ValorDigitado, WhatADialogOnlyShowsTakesNoTyping)
{
    struct Caso {
        const char *nome;
        std::function<bool(double &)> dialogo;
        QStringList mostram; // the fields that only show a value
    };
    const Caso casos[] = {
        {"injection time", [](double &v) { return InformarTempoInjecao(v, true); },
         {"edtMSAtual", "edtMSMaximo", "edtResolucaoMapa"}},
        {"battery time", [](double &v) { return InformarTempoInjecaoBateria(v); }, {"edtMSAtual", "edtMSMaximo"}},
        {"advance", [](double &v) { return InformarPonto(v); }, {"edtPontoAtual", "edtPontoMaximo"}},
        {"advance adjustment", [](double &v) { return InformarAjustePonto(v); }, {"edtPontoAtual", "edtPontoMaximo"}},
        {"correction", [](double &v) { return InformarCorrecaoDouble(v); },
         {"edtCorrecaoAtual", QString::fromUtf8("edtCorrecaoMáxima")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ModalScript modal;
        QStringList antes, depoisDoTab, depois;
        QString campo; // the value field after "1", Tab, "2": Tab has nowhere else to go
        modal.answer([&](QDialog *d) {
            QList<QWidget *> mostram;
            for (const QString &nome : c.mostram) {
                auto *w = d->findChild<QAbstractSpinBox *>(nome);
                EXPECT_NE(w, nullptr) << nome.toStdString();
                if (!w) return int(QDialog::Rejected);
                mostram << w;
                antes << TextoDoCampo(w);
            }
            QWidget *valor = CampoDoValor(d);
            DigitarNoCampo(valor, QStringLiteral("1"));
            QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
            QTest::keyClick(d->focusWidget(), Qt::Key_2);
            for (QWidget *w : mostram) depoisDoTab << TextoDoCampo(w);
            campo = TextoDoCampo(valor);
            for (QWidget *w : mostram) {
                QTest::mouseClick(w, Qt::LeftButton);
                for (const Qt::Key k : {Qt::Key_7, Qt::Key_Comma, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Up, Qt::Key_Minus})
                    QTest::keyClick(d->focusWidget(), k);
            }
            for (QWidget *w : mostram) depois << TextoDoCampo(w);
            QTest::keyClick(valor, Qt::Key_Return);
            return d->result();
        });
        double v = 3.749;
        EXPECT_TRUE(c.dialogo(v));
        EXPECT_EQ(depoisDoTab.join(u'|').toStdString(), antes.join(u'|').toStdString());
        EXPECT_EQ(depois.join(u'|').toStdString(), antes.join(u'|').toStdString());
        EXPECT_EQ(campo.toStdString(), "12");
        EXPECT_DOUBLE_EQ(v, 12);
    }
}

} // namespace
