#pragma once
// Field kinds the auxiliary-function forms share: ignition degrees, rpm bounded by
// the engine's maximum rpm, percentages, temperatures and the activation check box.

#include "uAjustesAdicionais.h"

// A fixed-point constant given in hundredths (4875 is 48.75).
constexpr Currency Cent(int64_t centesimos) { return Currency::fromRaw(centesimos * 100); }

// The largest angle a signed byte of quarter degrees holds.
constexpr Currency MaximoQuartosComSinal = Cent(3175);

// Degrees before top dead centre: min..max, step 0.25 (Shift 1), shown "0.00".
inline TCampoForm CampoGraus(const char *nome, TVinculo v, const TTexto &rotulo, Currency minimo = Cent(-1500),
                             Currency maximo = Cent(4875))
{
    return CampoReal(nome, std::move(v), rotulo, minimo, maximo, Cent(25), 1).ComFormato("0.00").Unidade_(txtGrausAPMS);
}

// Whole rpm from minimo up to the engine's maximum rpm, step 100 (Shift 200).
inline TCampoForm CampoRPM(const char *nome, TVinculo v, const TTexto &rotulo, int minimo, int passo = 100,
                           int passoShift = 200)
{
    return CampoInteiro(nome, std::move(v), rotulo, minimo, 0, passo, passoShift)
        .Ate(LimiteRotacaoMaxima())
        .Unidade_("RPM");
}

// The cranking rpm, edited on the engine-start page and on the on-screen start page, is
// one image byte of tens of rpm: one range for both pages, the one that holds the ECU's
// own default (450).
constexpr int RotacaoDePartidaMinima = 0;
constexpr int RotacaoDePartidaMaxima = 2000;

// A whole number with a fixed unit label, step 1 (Shift 2) unless given.
inline TCampoForm CampoUnidade(const char *nome, TVinculo v, const TTexto &rotulo, int minimo, int maximo,
                               const char *unidade, int passo = 1, int passoShift = 2)
{
    return CampoInteiro(nome, std::move(v), rotulo, minimo, maximo, passo, passoShift).Unidade_(QString::fromUtf8(unidade));
}

inline TCampoForm CampoAtivado(const char *nome, TVinculo v, const TTexto &texto = txtAtivado)
{
    return CampoCheck(nome, std::move(v), texto);
}

// The two items of a signal's polarity, "Normal" and "Invertido", with their codes.
inline std::vector<TItem> ItensNormalInvertido(int normal, int invertido)
{
    return {{Texto1("Normal"), normal}, {{"Invertido", "Inverted", "Inversé", "Invertido"}, invertido}};
}

