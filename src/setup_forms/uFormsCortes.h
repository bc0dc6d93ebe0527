#pragma once
// The cut-offs and limiters of the auxiliary functions: deceleration cut-off with
// backfire (its record reaches the image at the next encoding), the pressure and
// rpm limiter, the two-step launch cut, the burnout mode, the anti-lag, and the
// gear-shift cut (marked for the main window's pull).

#include "uFormConfiguracao.h"

TDefinicaoForm DefinicaoCutOff();
TDefinicaoForm DefinicaoLimitador();
TDefinicaoForm DefinicaoCorteDeArrancada();
TDefinicaoForm DefinicaoModoBurnout();
TDefinicaoForm DefinicaoAntiLag();
TDefinicaoForm DefinicaoShiftGear();

// The gear-shift cut: a stored cut time above 4 ms shows 4, and every key marks the
// form for the main window, which alone saves it.
class TformShiftGear : public TFormConfiguracao {
    Q_OBJECT
public:
    explicit TformShiftGear(TZembrax &mapa, QWidget *parent = nullptr);

protected:
    void AposCarregar() override;
};
