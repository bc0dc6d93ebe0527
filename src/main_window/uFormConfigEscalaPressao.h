#pragma once
// A free-standing calculator: turns a sensor voltage into a pressure on the linear
// scale given by two voltages and their two pressures. One instance, opened with F2.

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

    // Raises on a text that is no number or on equal start and end voltages;
    // the result then keeps its text.
    void btnValidarClick();
};

// Shows the one calculator window (created on first use; closing only hides it).
TFormConfigEscalaPressao *MostrarEscalaPressao();
