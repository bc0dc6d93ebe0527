#pragma once
// Ignition corrections by temperature, in degrees: by engine temperature (16 points,
// -20 .. 130 °C) when FTempMotor is set, else by intake-air temperature (21 points,
// -20 .. 180 °C). The main window sets the flag before the page is shown. Salvar
// writes the list only; the main window encodes the image.

#include "uFormBase.h"

class TformIGCorrecaoTemperatura : public TformBase {
    Q_OBJECT
public:
    explicit TformIGCorrecaoTemperatura(QWidget *parent = nullptr);
    void Idioma() override;

protected:
    void CarregarLinha(const TZembrax &mapa) override;
    void SalvarLinha(TZembrax &mapa) override;

private:
    void variante();
};
