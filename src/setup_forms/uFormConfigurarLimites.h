#pragma once
// The protection alarms: injector duty, engine temperature, boost pressure, engine
// speed, oil pressure (with the action taken when it is low) and fuel pressure,
// each switched on and off with its thresholds.

#include "uFormConfiguracao.h"

class TformConfigurarLimites : public TFormConfiguracao {
    Q_OBJECT
public:
    explicit TformConfigurarLimites(TZembrax &mapa, QWidget *parent = nullptr);

    static TDefinicaoForm DefinicaoPadrao();

protected:
    void AposCarregar() override;
    void AoMudar(const TCampoForm &campo) override;

private:
    // The rpm limit applies only when the oil action is "Limitar RPM".
    void HabilitarLimiteRPM();
};
