#pragma once
// The lambda probe and the closed loop on it.
// TFormConfiguracoesDeSondaLambda: the probe type and, for a custom probe, its
// two-point voltage-to-lambda calibration, plus a fine adjustment of the reading.
// TFormMalhaFechada: the closed loop switched on, the target lambda over three
// manifold-pressure ranges (drawn as a chart), the correction limits and
// conditions, and the auto-mapping flag (the ECU writes its result into the
// auxiliary 3-D map, which the flag therefore needs).

#include "uFormConfiguracao.h"

class TGraficoLinhas;

class TFormConfiguracoesDeSondaLambda : public TFormConfiguracao {
    Q_OBJECT
public:
    explicit TFormConfiguracoesDeSondaLambda(TZembrax &mapa, QWidget *parent = nullptr);

    static TDefinicaoForm DefinicaoPadrao();

    // The calibration edits apply to a custom probe only.
    void SetarTipoSonda();

protected:
    // A calibration word of 452 was never set: its default is shown. The
    // calibration edits follow the probe type from the load on.
    void AposCarregar() override;
    void AoMudar(const TCampoForm &campo) override;
};

class TFormMalhaFechada : public TFormConfiguracao {
    Q_OBJECT
public:
    explicit TFormMalhaFechada(TZembrax &mapa, QWidget *parent = nullptr);

    static TDefinicaoForm DefinicaoPadrao();

    TGraficoLinhas *ChartControle;
    // The three target points: (pressure, lambda) of each range, labelled with the pressure.
    void AtualizarGrafico();

protected:
    void AposIdioma() override;
    void AposPaleta() override;
    void AposCarregar() override;
    void AoMudar(const TCampoForm &campo) override;

private:
    // The target lambdas' unit: volts with a narrow-band probe, else lambda.
    void unidadesDosAlvos();
    // Ticking the loop with the probe off offers to switch the probe on.
    void ckbAtivadoClick();
    // Ticking auto-mapping with the auxiliary 3-D map off offers to switch it on.
    void ckbAutoMapeamentoClick();
};
