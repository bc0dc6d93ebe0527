#pragma once
// Fuel correction by engine temperature: 16 points, -20 .. 130 °C, in whole percent.
// Salvar writes the list and encodes the image at once.

#include "uFormBase.h"

class TformIJTempMotor : public TformBase {
    Q_OBJECT
public:
    explicit TformIJTempMotor(QWidget *parent = nullptr);
    void Idioma() override;

protected:
    void CarregarLinha(const TZembrax &mapa) override;
    void SalvarLinha(TZembrax &mapa) override;
};
