#pragma once
// What the value-dialog tests share: the Brazilian number format and the user's
// answer to the dialog shown through the modal seam.

#include "EuStdCtrlsEdit.h"
#include "SysUtils.h"
#include "uFormInjecaoCorrecaoDLG.h"

#include <QAbstractSpinBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

template <class TDialogo>
class ValorDlgTeste : public ::testing::Test {
protected:
    void SetUp() override { AplicarFormatoBrasileiro(); }
    void TearDown() override { RestaurarFormatoPadrao(); }

    // Answers the dialog with what the user does in it; the dialog's result goes back.
    static std::function<int(QDialog *)> Usuario(std::function<void(TDialogo *)> acao)
    {
        return [acao](QDialog *d) {
            auto *dlg = qobject_cast<TDialogo *>(d);
            EXPECT_NE(dlg, nullptr);
            if (dlg) acao(dlg);
            return d->result();
        };
    }
};

// Types `texto` into a value field as a user does: the field focused, its text selected
// and deleted, then keystroke by keystroke.
inline void DigitarNoCampo(QWidget *campo, const QString &texto)
{
    campo->setFocus();
    if (auto *e = qobject_cast<QLineEdit *>(campo)) e->selectAll();
    if (auto *s = qobject_cast<QAbstractSpinBox *>(campo)) s->selectAll();
    QTest::keyClick(campo, Qt::Key_Delete);
    QTest::keyClicks(campo, texto);
}

// The text a value field shows.
inline QString TextoDoCampo(const QWidget *campo)
{
    if (auto *e = qobject_cast<const QLineEdit *>(campo)) return e->text();
    if (auto *s = qobject_cast<const QAbstractSpinBox *>(campo)) return s->text();
    return QString();
}

// The field a value dialog's number is typed in: its first field that takes typing.
inline QWidget *CampoDoValorDoDialogo(QDialog *d)
{
    for (QWidget *w : d->findChildren<QWidget *>()) {
        if (auto *e = qobject_cast<TEuEdit *>(w); e && !e->isReadOnly()) return e;
        if (auto *s = qobject_cast<TSpinEditValor *>(w); s && !s->isReadOnly()) return s;
    }
    return nullptr;
}
