#pragma once
// Acceleration enrichment: the extra pulse given when the throttle or the manifold
// pressure rises quickly, the rise that triggers it, its increase with a cold
// engine, the rpm above which it stops, the bank it acts on and its sensitivity.
// The form translates after loading and saves once more when it closes.

#include "uFormConfiguracao.h"

class TformInjecaoRapida : public TFormConfiguracao {
    Q_OBJECT
public:
    explicit TformInjecaoRapida(TZembrax &mapa, QWidget *parent = nullptr);

    static TDefinicaoForm DefinicaoPadrao();

protected:
    // The variation caption names the load the enrichment follows.
    void AposIdioma() override;
};
