#pragma once
// The instruments of the real-time panel (pnlTempoReal): three angular gauges (rpm,
// MAP, throttle), the lambda segment gauge, the value labels and the LEDs, each
// with the object name the window's design gives it, and the texts of a reply
// put on them in the program's number format.

#include "uTempoRealQuadro.h"

#include <array>

class QFrame;
class QLabel;
class TEuGaugeAngular;
class TEuGaugeSegmentos;
class TEuLed;

class TPainelTempoReal {
public:
    // The instruments go in front of what the panel holds; the panel owns them.
    explicit TPainelTempoReal(QFrame *painel);

    TEuGaugeAngular *gaugeRPM, *gaugeMAP, *gaugeTPS;
    TEuGaugeSegmentos *GaugeSonda;
    QLabel *lbTempInjA, *lbTempInjB, *lbPonto, *lbTempMotor, *lbTempAr, *lbTensaoBateria, *lbPressComb,
        *lbPressOleo;
    TEuLed *ledCorte, *ledShift, *ledVentoinha, *ledTempoReal;

    // Every instrument from one reply; a temperature without reading keeps its text.
    void Mostrar(const TLeituraTempoReal &leitura);
    // The fuel and oil pressure labels, with their captions.
    void MostrarPressoes(bool comb, bool oleo);
    void CarregarTraducao(int idioma);

private:
    // The values before the first reading, in the program's number format.
    void mostrarRepouso();

    enum { InjA, InjB, Ponto, Bateria, TempMotor, TempAr, PressComb, PressOleo, NumValores };
    std::array<QLabel *, NumValores> m_legendas{};
    bool m_leituraMostrada = false;
    int m_idioma = 0;
};
