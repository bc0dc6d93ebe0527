#pragma once
// TformMesclarLoggers ("Comparar loggers"): the name of a comparison, its two datalog
// files and the channels to compare. An OK close is refused, with its message, while
// the name or a file is missing. PONTO, SONDA and TWO STEP are shown but not offered:
// a comparison draws rpm, TPS and MAP.

#include <QDialog>

class QLabel;
class QPushButton;
class TEuCheckBox;
class TEuComboEdit;
class TEuEdit;
struct TMesclarLogger;

class TformMesclarLoggers : public QDialog {
    Q_OBJECT
public:
    TformMesclarLoggers();

    TEuEdit *edtNome;
    TEuComboEdit *edtLogger1;
    TEuComboEdit *edtLogger2;
    QLabel *lb;
    TEuCheckBox *ckbRPM, *ckbTPS, *ckbMAP, *ckbPONTO, *ckbSONDA, *ckbTwoStep;
    QPushButton *btnOk;
    QPushButton *btnCancelar;

    void edtLogger1ButtonClick();
    void edtLogger2ButtonClick();
    // Whether an OK close may happen (the first missing entry shows its message).
    bool FormCloseQuery();

    void done(int r) override;

private:
    void escolherArquivo(TEuComboEdit *edit);
};

// Shows the dialog modally and fills the record (whatever the answer); true for OK.
bool ObterMesclarLogger(TMesclarLogger &pMesclar);
