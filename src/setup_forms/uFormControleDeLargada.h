#pragma once
// Launch control by time: the rpm target at seven moments after the launch, the
// ignition retard and the rpm before the cut at which it applies, with a chart of
// rpm against time. The chart windows of the datalogger write the same record, so
// the form loads again whenever it is activated.

#include "uFormConfiguracao.h"

class TGraficoLinhas;

class TformControleDeLargada : public TFormConfiguracao {
    Q_OBJECT
public:
    explicit TformControleDeLargada(TZembrax &mapa, QWidget *parent = nullptr);

    static TDefinicaoForm DefinicaoPadrao();

    TGraficoLinhas *ChartControle = nullptr;
    // Draws the seven points from the edits, in time order.
    void AtualizarGraficoLargada();

protected:
    void AposIdioma() override;
    void AposCarregar() override;
    void AntesDeGravar() override;
    void AoMudar(const TCampoForm &campo) override;
};
