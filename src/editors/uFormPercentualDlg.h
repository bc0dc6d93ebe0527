#pragma once
// The small dialog that asks the table editors for a whole percentage (to add or
// to subtract) or a whole fixed value.

#include "Currency.h"
#include "uFormInjecaoCorrecaoDLG.h"

class TEuEdit;
struct TPoliticaValor;

class TformInjecaoPercentualDlg : public TFormValorDlg {
    Q_OBJECT
public:
    TformInjecaoPercentualDlg();

    TCabecalhoDlg *Header;
    TEuEdit *edtPercentual;

    bool FAdicao = false;
    bool FValorFixo = false;

    // Palette colours and the header text of the mode.
    void FormShow();

protected:
    void showEvent(QShowEvent *e) override;
};

// Asks for a percentage to add (pAdicao) or to subtract (at most 100: more would take
// every value below zero); percent receives the typed value. True only on OK.
bool ExecutePercentDialog(bool pAdicao, int &percent);
// Asks for a fixed value starting at value; value receives the typed one, also when
// the dialog is cancelled. True only on OK.
bool ExecuteFixedValueDialog(int &value);
// The same for a row of a table: its decimals (0: a whole number), range (a typed value
// outside is limited with a word) and key steps (Up and Down, as the row's cells step); a
// typed number with more decimals is rounded once by the row's rule and shown so. value
// receives the typed one on OK.
bool ExecuteFixedValueDialog(Currency &value, const TPoliticaValor &politica);
