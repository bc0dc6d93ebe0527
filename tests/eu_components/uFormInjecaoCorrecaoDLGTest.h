#pragma once
// What the value-dialog tests share: the Brazilian number format and the user's
// answer to the dialog shown through the modal seam.

#include "SysUtils.h"

#include <QDialog>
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
