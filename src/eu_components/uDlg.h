#pragma once
// TDlg: the small dark box with a centred message and "Ok" (and "Cancelar"), in the
// chosen language: ConfirmarDlg asks, MensagemDlg tells.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TDlg : public QDialog {
    Q_OBJECT
public:
    TDlg();

    QFrame *pnlBottom;
    QPushButton *btnOk;
    QPushButton *btnCancelar;
    QLabel *Header;

    // Width from the message length (2 per character + 180), within the screen.
    void AjustarLargura(const QString &msg);
    // Colours and recolouring pass applied when the box is shown.
    void FormShow();

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void Arranjar();
};

// "Confirmação" box with "SIM" and "NÃO" (in the chosen language); true only for "SIM".
bool ConfirmarDlg(const QString &msg);
// Message box with "Ok" alone, captioned caption or "Atenção"; true only for "Ok".
bool MensagemDlg(const QString &msg, const QString &caption = QString());
