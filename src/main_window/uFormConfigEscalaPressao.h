#pragma once
// A modeless calculator: turns a sensor voltage into a pressure on the linear scale given
// by two voltages and their two pressures. One instance, opened with F2 over the main
// window, which owns it and keeps it above itself.

#include <QWidget>

class TEuButton;
class TEuEdit;

class TFormConfigEscalaPressao : public QWidget {
    Q_OBJECT
public:
    explicit TFormConfigEscalaPressao(QWidget *parent = nullptr);

    TEuEdit *edtValorAtual;
    TEuEdit *edtInicioVoltagem;
    TEuEdit *edtFimVoltagem;
    TEuEdit *edtInicioPressao;
    TEuEdit *edtFimPressao;
    TEuButton *btnValidar;
    TEuEdit *edtPressao;

    // Raises, naming the field in the chosen language, on an empty field, a text that
    // is no number, a number too large to compute with, or equal start and end
    // voltages; the result then keeps its text.
    void btnValidarClick();

protected:
    // Escape closes it, as it closes the program's dialogs.
    void keyPressEvent(QKeyEvent *e) override;

private:
    // The language of its labels, which its refusals name.
    int iIdioma = 0;
};

// Shows the one calculator window (created on first use, owned by dono, with which it
// goes; closing only hides it).
TFormConfigEscalaPressao *MostrarEscalaPressao(QWidget *dono = nullptr);
