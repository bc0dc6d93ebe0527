#pragma once
// Fuel correction by intake-air temperature: 21 points, -20 .. 180 °C, in quarter
// percent (the map keeps signed bytes of quarter percent). Salvar writes the list
// and encodes the image at once.

#include "uFormBase.h"

class TformIJTempAr : public TformBase {
    Q_OBJECT
public:
    explicit TformIJTempAr(QWidget *parent = nullptr);
    void Idioma() override;
    // Two decimals on the quarter, -32 .. 31.75; keys by 0.25 (1 with Shift) within
    // -25 .. 25; interpolation and the value dialog in quarter percent.
    static TPoliticaValor Politica();

protected:
    void CarregarLinha(const TZembrax &mapa) override;
    void SalvarLinha(TZembrax &mapa) override;
};
