#pragma once
// TformConf: the dark box with a picture, the message and captions in the chosen
// language, used for a Yes/No question (Confirmar) or an OK warning (Aviso).

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TformConf : public QDialog {
    Q_OBJECT
public:
    TformConf();

    QFrame *pnlBottom;
    QPushButton *btnSim;
    QPushButton *btnNao;
    QPushButton *btnCancelar;
    QPushButton *btnOk;
    QLabel *ImgConf;
    QLabel *ImgWarning;
    QLabel *lbMsg;

    int iIdioma = 0;
    bool eConf = false;

    // Language, wrapping, width and colours, applied when the box is shown.
    void FormShow();
    void Idioma();

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void Arranjar();
};

// Question with "Sim" and "Nao" (translated); true only for Yes.
bool Confirmar(const QString &msg);
// Question whose No lets work go: "Sim", "Nao" and "Cancelar" (translated). Gives
// mrYes, mrNo, or mrCancel for Cancel, Escape and the box's close button.
int ConfirmarOuCancelar(const QString &msg);
// Warning with "&Ok"; true only for "&Ok".
bool Aviso(const QString &msg);
