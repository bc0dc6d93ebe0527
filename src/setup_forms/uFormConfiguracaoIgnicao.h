#pragma once
// The ignition configuration: where the rpm is read (trigger wheel, distributor or
// both), the rpm sensor, the wheel, the sensor edge, the ignition type, the coil
// output voltage and layout, the distributor window, the synchronisation tooth and
// the fine adjustment of the timing. Every change is written into the map at once.

#include "uFormConfiguracao.h"

class TformConfiguracaoIgnicao : public TFormConfiguracao {
    Q_OBJECT
public:
    explicit TformConfiguracaoIgnicao(TZembrax &mapa, QWidget *parent = nullptr);

    static TDefinicaoForm DefinicaoPadrao();

    // The coil item to restore when the reading leaves "Distribuidor".
    int iTipoBobina = 0;

    // Enables the controls the rpm reading uses; with the distributor the coil shows
    // "Bobina dupla" and the chosen coil is remembered.
    void AtualizarLeituraRotacao();

protected:
    void AposCarregar() override;
    void AoMudar(const TCampoForm &campo) override;
};

bool ExecutarConfiguracaoIgnicao(TZembrax &mapa);
