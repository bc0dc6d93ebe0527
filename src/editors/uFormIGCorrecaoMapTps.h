#pragma once
// Ignition correction by manifold pressure, in degrees: one column per MAP point up
// to the engine's maximum pressure. The 5.5 and 6.0 bar points share their image
// bytes with the engine-temperature correction and are read-only. Salvar (with the
// FMAP flag the main window sets) writes the shown entries; the others keep theirs.

#include "uFormBase.h"

class TformIGCorrecaoMapTps : public TformBase {
    Q_OBJECT
public:
    explicit TformIGCorrecaoMapTps(QWidget *parent = nullptr);
    using TformBase::Salvar;
    void Salvar(TZembrax &mapa) override;
    void Idioma() override;

protected:
    void CarregarLinha(const TZembrax &mapa) override;
    void SalvarLinha(TZembrax &mapa) override;
};
