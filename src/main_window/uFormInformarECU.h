#pragma once
// Asks which ECU model is to be updated: a click on the model's picture chooses it.

#include "uZembrax.h"

#include <QDialog>

class QLabel;
class TCabecalhoDlg;

class TFormInformarECU : public QDialog {
    Q_OBJECT
public:
    explicit TFormInformarECU(QWidget *parent = nullptr);

    QLabel *imgEFi_J9;
    QLabel *imgEFi_X9;
    TCabecalhoDlg *Header;
    TTipoECU FTipoECU = efiX9;

    void FormShow();
    void imgEFi_J9Click() { escolher(efiJ9); }
    void imgEFi_X9Click() { escolher(efiX9); }

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    void escolher(TTipoECU tipo);
};

// The model dialog with pTipoECU as its start value; true (and the model in
// pTipoECU) when one was chosen.
bool InformarECU(TTipoECU &pTipoECU);
