#pragma once
// State of the ECU identification and of the firmware update through the ECU's
// bootloader; the main window holds one.

#include <QString>
#include <cstdint>

struct TBootloader {
    int32_t QtdBusca = 0;           // identification queries sent
    bool BuscarVersaoECU = false;   // an identification query is waiting for its answer
    bool BuscarVersaoECUOK = false; // the ECU answered with its model
    QString VersaoECUJ9;            // version text reported by a J9
    QString VersaoECUX9;            // version text reported by an X9
    QString ModeloECU;              // "J9", "X9"; empty until identified
    bool Conectado = false;         // the USB link is open
    bool Atualizando = false;       // a firmware update is running
};
