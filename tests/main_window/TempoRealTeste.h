#pragma once
// The main window connected to the simulated ECU, with a data module, ready to switch
// real time on by its button.

#include "PrincipalFixture.h"

#include "uDM.h"
#include "uPainelTempoReal.h"
#include "uTempoRealJanela.h"

#include <QTimer>
#include <QToolButton>
#include <map>

// A reply with every instrument off its rest position: 3000 rpm, MAP bytes 0,100
// (0 bar), injection bytes 3,232 (1.06 ms) on bank A and 2000 (2.12 ms) on bank B,
// advance byte 101 (10.25 degrees), engine 110 (90 degC), air 50 (30 degC), TPS 45,
// 14 V, lambda 0.87, fuel 75 (3 bar) and oil 100 (4 bar), two-step on (byte 20 = 0),
// fan and shift light on. `patch` changes bytes of it.
inline QByteArray QuadroTrabalhado(const std::map<int, uint8_t> &patch = {})
{
    const uint8_t q[23] = {0x0B, 0xB8, 0, 0, 0, 100, 3, 232, 0x07, 0xD0, 101, 0, 0, 110, 50, 45, 14, 87, 75, 100, 0, 1, 1};
    QByteArray b(reinterpret_cast<const char *>(q), sizeof q);
    for (const auto &[i, v] : patch) b[i] = char(v);
    return b;
}

class TempoRealFixture : public PrincipalFixture {
protected:
    ModalScript modal;
    TDM dm;

    // Shown on the plugged ECU, without the about box and the update check.
    TformPrincipal &conectada()
    {
        ecu.plug();
        TformPrincipal &w = mostrar();
        for (QTimer *t : {w.TimerAbout, w.TimerAtualizacao}) t->stop();
        EXPECT_TRUE(w.EuFTDI->Conectado);
        return w;
    }
    static TModoTempoReal &modo(TformPrincipal &w) { return w.TempoReal->Modo(); }
    static TPainelTempoReal &painel(TformPrincipal &w) { return w.TempoReal->Painel(); }

    // Switched on by the button ("Sim" to its question). With `ticksDoTeste` the timer
    // then waits an hour, so every tick is one the test makes.
    void ligar(TformPrincipal &w, bool ticksDoTeste = true)
    {
        modal.click(QStringLiteral("Sim"));
        w.btnModoTempoReal->click();
        ASSERT_TRUE(modo(w).Ligado());
        if (ticksDoTeste) w.TimerTempoReal->setInterval(3600 * 1000);
    }
    static void tick(TformPrincipal &w) { modo(w).TimerTempoRealTimer(); }
};
