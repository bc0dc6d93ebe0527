#pragma once
// Fuel compensation in whole percent, one table of the map on two axes: by throttle
// position (11 points, 0 .. 100 %) when the main map is by MAP, else by manifold
// vacuum (10 points, -0.90 .. 0.00 bar; entry 10 keeps its value). Salvar writes
// the list only; the main window encodes the image.

#include "uFormBase.h"

class TformCompensacaoPorTPS : public TformBase {
    Q_OBJECT
public:
    explicit TformCompensacaoPorTPS(QWidget *parent = nullptr);
    void Idioma() override;

protected:
    // The editor of the other axis.
    TformCompensacaoPorTPS(bool porMAP, QWidget *parent);
    void CarregarLinha(const TZembrax &mapa) override;
    void SalvarLinha(TZembrax &mapa) override;

private:
    bool FPorMAP;
};

class TformCompensacaoPorMAP : public TformCompensacaoPorTPS {
    Q_OBJECT
public:
    explicit TformCompensacaoPorMAP(QWidget *parent = nullptr);
};
