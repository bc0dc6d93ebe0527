#pragma once
// Dwell (coil charge time) at 8, 10, 12, 14 and 16 V of battery, in milliseconds
// (the map keeps whole microseconds), 0 .. 10 ms. "Resetar padrão" puts the factory
// values in the grid; the map changes only when Salvar writes the row, which also
// encodes the image at once.

#include "uFormBase.h"

class TformDwell : public TformBase {
    Q_OBJECT
public:
    explicit TformDwell(QWidget *parent = nullptr);
    using TformBase::Salvar;
    // Nothing without edits.
    void Salvar(TZembrax &mapa) override;
    void Idioma() override;
    // Three decimals, 0 .. 10 ms, keys by 0.01 (0.1 with Shift).
    static TPoliticaValor Politica();

protected:
    void CarregarLinha(const TZembrax &mapa) override;
    void SalvarLinha(TZembrax &mapa) override;
    void ResetarPadrao() override;
};
