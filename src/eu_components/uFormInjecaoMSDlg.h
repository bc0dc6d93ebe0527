#pragma once
// The injection-time dialog (milliseconds), also in its battery-correction mode.

#include "uFormInjecaoCorrecaoDLG.h"

class TEuEdit;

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
    // The largest time handed back, shown as "Máximo".
    double FMaximo = MaximoPadrao;
    static constexpr double MaximoPadrao = 12;

    void SetMaximo(double maximo);

    // Palette colours, the bank's map resolution and the focus on the time.
    void FormShow();

protected:
    void showEvent(QShowEvent *e) override;
};

// True on OK; pValor receives the typed time either way (kept when Cancel leaves
// a text that is no number), never more than pMaximo, which the dialog shows as its
// maximum: callers pass the limit their table applies. On OK a text that is no
// number raises EConvertError.
bool InformarTempoInjecao(double &pValor, bool pBancadaA, double pMaximo = TFormInjecaoMSDlg::MaximoPadrao);
bool InformarTempoInjecaoBateria(double &pValor, double pMaximo = TFormInjecaoMSDlg::MaximoPadrao);
