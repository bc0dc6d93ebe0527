#pragma once
// The injection-time dialog (milliseconds), also in its battery-correction mode, and the
// same dialog named for the coil's dwell.

#include "uFormInjecaoCorrecaoDLG.h"

class TEuEdit;
struct TPoliticaValor;

class TFormInjecaoMSDlg : public TFormValorDlg {
    Q_OBJECT
public:
    TFormInjecaoMSDlg();

    TCabecalhoDlg *Header;
    QLabel *imgInjecao;
    QLabel *lbPonto;
    TEuEdit *edtMS;
    QLabel *lbAtual;
    TSpinEditValor *edtMSAtual;
    QLabel *lbMaximo;
    TSpinEditValor *edtMSMaximo;
    QLabel *lbResolucao;
    TSpinEditValor *edtResolucaoMapa;

    double FValor = 0;
    bool FBancadaA = false;
    bool FTensaoBateria = false;
    // Named for the dwell, in the ignition's colour.
    bool FDwell = false;
    // The largest time handed back, shown as "Máximo".
    double FMaximo = MaximoPadrao;
    double FMinimo = 0;
    static constexpr double MaximoPadrao = 12;

    // Decimals the field keeps and the dialog shows: the page's.
    int FDecimais = 3;

    // The range a typed time keeps.
    void SetFaixa(double minimo, double maximo);
    void SetMaximo(double maximo) { SetFaixa(FMinimo, maximo); }
    void SetDecimais(int decimais);
    // The value passed in: in "Atual", and in the field when `campo`.
    void SetValores(double valor, bool campo);

    // Palette colours, the bank's map resolution and the focus on the time.
    void FormShow();

protected:
    void showEvent(QShowEvent *e) override;
};

// True on OK; pValor receives the typed time either way (kept when Cancel leaves
// a text that is no number), within pMinimo .. pMaximo, which the dialog keeps (a typed
// time outside is limited with a word) and shows as its maximum: callers pass the range
// their table applies, and the decimals it shows (every number of the dialog reads so).
// Up and Down step an untouched time by one unit of its last decimal (two with Shift).
bool InformarTempoInjecao(double &pValor, bool pBancadaA, double pMaximo = TFormInjecaoMSDlg::MaximoPadrao,
                          double pMinimo = 0, int pDecimais = 3);
bool InformarTempoInjecaoBateria(double &pValor, double pMaximo = TFormInjecaoMSDlg::MaximoPadrao,
                                 double pMinimo = 0, int pDecimais = 2);
// The same for a table row: its range, the decimals it shows, and its key steps for Up
// and Down, as the row's cells step.
bool InformarTempoInjecao(double &pValor, bool pBancadaA, const TPoliticaValor &pRegra);
bool InformarTempoInjecaoBateria(double &pValor, const TPoliticaValor &pRegra);
// The battery mode's dialog titled and labelled for the coil's dwell (the dwell table).
bool InformarDwell(double &pValor, const TPoliticaValor &pRegra);
