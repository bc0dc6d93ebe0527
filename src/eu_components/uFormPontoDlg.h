#pragma once
// The ignition-advance dialog (degrees), also headed as "repeat value" and "adjustment".

#include "uFormInjecaoCorrecaoDLG.h"

class TformPontoDlg : public TFormValorDlg {
    Q_OBJECT
public:
    TformPontoDlg();

    TCabecalhoDlg *Header;
    QLabel *imgIgnicao;
    QLabel *lbPonto;
    TSpinEditValor *edtPonto;
    QLabel *lbAtual;
    TSpinEditValor *edtPontoAtual;
    QLabel *lbMaximo;
    TSpinEditValor *edtPontoMaximo;

    double FValor = 0;

    // Palette colours.
    void FormShow();

protected:
    void showEvent(QShowEvent *e) override;
};

// An advance between -15 and 48.75 degrees in steps of 0.25. True on OK; pValor
// receives the typed value either way.
bool InformarPonto(double &pValor);
// Starts at pValor, with the minimum (-15) beside it.
bool InformarRepetirPonto(double &pValor);
// Starts at 0, with the minimum (-15) beside it.
bool InformarAjustePonto(double &pValor);
