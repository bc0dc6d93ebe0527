#pragma once
// The ignition-advance dialog (degrees), also headed as "repeat value" and "adjustment".

#include "uFormInjecaoCorrecaoDLG.h"

class TformPontoDlg : public TFormValorDlg {
    Q_OBJECT
public:
    TformPontoDlg();

    TCabecalhoDlg *Header;
    QLabel *imgIgnicao;
    QLabel *lbPonto;
    TSpinEditValor *edtPonto;
    QLabel *lbAtual;
    TSpinEditValor *edtPontoAtual;
    QLabel *lbMaximo;
    TSpinEditValor *edtPontoMaximo;

    double FValor = 0;
    static constexpr double MinimoPadrao = -15;
    static constexpr double MaximoPadrao = 48.75;

    // The range typed advances keep; "Máximo" shows its top.
    void SetFaixa(double minimo, double maximo);

    // Palette colours.
    void FormShow();

protected:
    void showEvent(QShowEvent *e) override;
};

// An advance between pMinimo and pMaximo degrees (by default -15 and 48.75) in steps of
// 0.25: callers pass the range their table keeps. True on OK; pValor receives the typed
// value either way.
bool InformarPonto(double &pValor, double pMinimo = TformPontoDlg::MinimoPadrao,
                   double pMaximo = TformPontoDlg::MaximoPadrao);
// Starts at pValor, with the minimum beside it.
bool InformarRepetirPonto(double &pValor, double pMinimo = TformPontoDlg::MinimoPadrao,
                          double pMaximo = TformPontoDlg::MaximoPadrao);
// Starts at pValor (the cell's value, as every value dialog), with the minimum beside it.
bool InformarAjustePonto(double &pValor, double pMinimo = TformPontoDlg::MinimoPadrao,
                         double pMaximo = TformPontoDlg::MaximoPadrao);
