#pragma once
// Boost control by PWM and progressive nitrous: two forms over one record of the
// map. Both show its duty table on the boost rpm axis as a one-row grid and a
// chart, and both edit its throttle threshold; the boost form adds its switch and
// the output polarity, the nitro form its switch, ignition and fuel correction.
// Both write the record only (the image follows at the next encoding) and only
// the values the user changed since the form last wrote them, so one form never
// undoes the other's changes and a value put back is written back.

#include "ClientDataSet.h"
#include "uFormConfiguracao.h"

#include <set>

class TEuDBGrid;
class TGraficoLinhas;

class TFormTabelaBoost : public TFormConfiguracao {
    Q_OBJECT
public:
    TFormTabelaBoost(TZembrax &mapa, TDefinicaoForm definicao, QWidget *parent = nullptr);
    ~TFormTabelaBoost() override;

    TEuDBGrid *GridBoost = nullptr;
    TGraficoLinhas *ChartBoost = nullptr;
    TClientDataSet cdsBoost;

    // Axis point i is shown, drawn and written while its rpm is at most the engine's
    // maximum rpm.
    bool PontoNaFaixa(int i) const;
    // The grid's key rule: Up / Down (keypad + / -) step the selected duty by 1, or 5
    // with Shift, within 0..100.
    void GridBoostKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);

protected:
    void AposIdioma() override;
    void AposCarregar() override;
    void AntesDeGravar() override;

private:
    void CriarDataSet();
    void CarregarDataSet();
    void AtualizarGrafico();

    std::set<int> FAlterados; // duties stepped since this form last wrote them
};

class TFormControleDeBosst : public TFormTabelaBoost {
    Q_OBJECT
public:
    explicit TFormControleDeBosst(TZembrax &mapa, QWidget *parent = nullptr);
    static TDefinicaoForm DefinicaoPadrao();
};

class TformNitroProgressivo : public TFormTabelaBoost {
    Q_OBJECT
public:
    explicit TformNitroProgressivo(TZembrax &mapa, QWidget *parent = nullptr);
    static TDefinicaoForm DefinicaoPadrao();
};
