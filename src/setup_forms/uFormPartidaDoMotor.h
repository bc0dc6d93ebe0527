#pragma once
// Engine start: the cranking pulses, temperatures, rpm and advance, the first-pulse
// increase, the enrichment after the start with its decay, and bank B at the start.
// Changes mark the form; it is written when an edit is left or when the main
// window pulls it.

#include "uFormConfiguracao.h"

#include <array>

class TformPartidaDoMotor : public TFormConfiguracao {
    Q_OBJECT
public:
    explicit TformPartidaDoMotor(TZembrax &mapa, QWidget *parent = nullptr);

    static TDefinicaoForm DefinicaoPadrao();
    // Bank B is not used by a 4-cylinder engine with semi-sequential injection or
    // with banks that fire together.
    static bool UsaBancadaB(const TZembrax &mapa);

protected:
    void AposCarregar() override;
    void AntesDeGravar() override;
    // The pulses are written by AntesDeGravar.
    bool DeveGravar(const TCampoForm &campo) override;

private:
    const TCampoForm *Pulso(size_t i) const;
    // The pulses as the last load found them in the map.
    std::array<Currency, 4> FPulsosCarregados{};
};
