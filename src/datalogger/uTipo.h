#pragma once
// The line colours of the datalog channels. A fresh record carries the built-in
// colours; CarregarCoresCanais starts from one and takes the colours saved in
// Config.ini (section "Zembrax-log-") when that section exists.

#include "ColorText.h"

#include <QColor>
#include <QString>

class TCorCanal {
public:
    // The built-in colours; a field without one is black (0).
    TCorCanal();

    TColor Sonda1 = 0;
    TColor Rotacao = 0;
    TColor Map = 0;
    TColor Tps = 0;
    TColor TempMotor = 0;
    TColor TempAr = 0;
    TColor Ponto = 0;
    TColor BtTwoStep = 0;
    TColor BtBurnout = 0;
    TColor BtNitro = 0;
    TColor Booster = 0;
    TColor PressaoComb = 0;
    TColor PressaoOleo = 0;
    TColor CorrecaoSonda = 0;
    TColor Dwell = 0;
    TColor TIA = 0;
    TColor DutyA = 0;
    TColor TIB = 0;
    TColor Ventoinha = 0;
    TColor ShiftLight = 0;
    TColor Sincronismo = 0;
    TColor Burnout = 0;
    TColor DutyB = 0;
    TColor Bateria = 0;
    TColor ControleTracao = 0;

    // A field as the widgets draw it.
    static QColor Cor(TColor c) { return TColorToQColor(c); }
};

// Settings key and default text of each colour the settings file keeps, in the
// order they are read. Sincronismo and Burnout have no key of their own: they take
// the rpm key and the dwell key.
struct TChaveCorCanal {
    const char *Chave;
    const char *Padrao;
    TColor TCorCanal::*Campo;
};
extern const TChaveCorCanal ChavesCoresCanais[22];

// A new record (the caller owns it) with the colours of Config.ini's "Zembrax-log-"
// section, or the built-in colours when the section is missing. A key holding no
// colour name or number raises EConvertError.
TCorCanal CarregarCoresCanais();
