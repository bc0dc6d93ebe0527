#pragma once
// Fuel correction by rpm: whole percent for every rpm point up to the engine's
// maximum rpm (at most 100 points, 200 .. 20000 rpm). The points above 16000 rpm
// share their image bytes with other settings and are read-only. Salvar writes the
// list only; the main window encodes the image.

#include "uFormBase.h"

class TformCorrecaoPorRPM : public TformBase {
    Q_OBJECT
public:
    explicit TformCorrecaoPorRPM(QWidget *parent = nullptr);
    void Idioma() override;

protected:
    void CarregarLinha(const TZembrax &mapa) override;
    void SalvarLinha(TZembrax &mapa) override;
};
