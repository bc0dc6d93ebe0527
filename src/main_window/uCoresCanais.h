#pragma once
// The line colours of the datalog channels. A fresh record carries the built-in
// colours; CarregarCoresCanais starts from one and takes the colours saved in
// Config.ini (section "Zembrax-log-") when that section exists. The preferences
// window edits 20 of them; the datalogger draws with them.

#include "ColorText.h"

#include <QColor>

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

// Settings key and default text of each stored colour. The first
// KChavesPreferencias are the keys the preferences window writes, in its order;
// Sincronismo and Burnout have no key of their own: they read the rpm key and the
// dwell key.
struct TChaveCorCanal {
    const char *Chave;
    const char *Padrao;
    TColor TCorCanal::*Campo;
};
constexpr int KChavesPreferencias = 20;
extern const TChaveCorCanal ChavesCoresCanais[22];

// The charts' background in the dark layout and in the light one.
QColor FundoDosGraficos(bool escuro);
// Least contrast of a default line colour on that background.
constexpr double ContrasteMinimoLinhas = 3.0;
// Least contrast of a channel's texts (read-outs, names, axes) on that background, as
// they are painted.
constexpr double ContrasteMinimoTextos = 4.5;
// The contrast their colour is given: the anti-aliased strokes of small text paint
// lighter (on the dark layout darker) than their colour, so the colour aims above the
// least for the painted text to reach it.
constexpr double ContrasteAlvoTextos = 5.5;

// A record with the colours of Config.ini's "Zembrax-log-" section. A key that is
// missing or holds no colour, or a missing section, gives the key's default text,
// made lighter or darker where it would not stand out on the charts' background of
// the layout in use (Config.ini's dark-layout flag).
TCorCanal CarregarCoresCanais();
// The built-in record with every keyed colour at its key's default, readable as
// above: what the preferences window's defaults button shows.
TCorCanal CoresCanaisPadrao();
// Writes the preferences window's 20 keys, in table order.
bool SalvarCoresCanais(const TCorCanal &cores);
