#pragma once
// Ignition correction by throttle position, in degrees: 11 points, 0 .. 100 %, with
// the ignition-advance dialog. Salvar writes the list only; the main window encodes
// the image.

#include "uFormBase.h"

class TFormIGCorrecaoTPS : public TformBase {
    Q_OBJECT
public:
    explicit TFormIGCorrecaoTPS(QWidget *parent = nullptr);
    void Idioma() override;

protected:
    void CarregarLinha(const TZembrax &mapa) override;
    void SalvarLinha(TZembrax &mapa) override;
};
