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
    QString VersaoArquivo;          // version of the loaded package
    QString ModeloECUArquivo;       // model of the loaded package
    bool Versao = false;            // a boot-information request waits for its answer
    bool VersaoOK = false;          // the bootloader answered a boot-information request
    double Minor = 0;               // version bytes of the boot-information answer
    double Major = 0;
    bool Erase = false;             // an erase request waits for its answer
    bool EraseOK = false;           // the erase was confirmed
    bool Programar = false;         // program frames are being sent
    bool ProgramarOK = false;       // every record of the package was programmed
    bool ProgramarErro = false;     // the current record was refused
    bool CRC = false;               // a read-CRC request waits for its answer
    bool CRC_OK = false;            // the flash CRC matched the package
    bool Inicializar = false;       // the jump to the application was sent
    bool InicializarOK = false;
    bool FimProgramar = false;
    int32_t PosicaoLoop = 0;        // number (from 1) of the record being sent
    bool Conectado = false;         // the USB link is open
    bool Atualizando = false;       // a firmware update is running
};
