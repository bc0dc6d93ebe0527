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
    // A pulse's text shows three decimals of the value it stands for, which it keeps.
    void ExibirValor(const TCampoForm &campo, TEuComboEdit *edit, Currency valor) override;
    bool ValorDoEdit(const TCampoForm &campo, const TEuComboEdit *edit, Currency &valor) const override;

private:
    // The pulse of that field (0..3), -1 for the other fields.
    static int IndicePulso(const TCampoForm &campo);
    // The value each pulse edit shows, as the map holds it, and as the last load found it.
    std::array<Currency, 4> FPulsos{};
    std::array<Currency, 4> FCarregados{};
};
