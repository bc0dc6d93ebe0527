#pragma once
// The firmware update through the ECU's bootloader: the choice of the package (ECU
// model and X9 generation dialogs), the package check, and the sequence boot
// information, erase, one program frame per package record, read CRC and jump.
//
// Every request goes out with the link's WritePROGRAM; its answer reaches
// EuFTDIReceberBootloader (through the dispatcher, after the identification step)
// before the send returns. Answers are read up to their end byte and CRC-checked
// before any of their bytes is used.
//
// The ECU is never left half-programmed by a fault the program can see first: the
// whole package is checked before the erase; a refused record is sent again, and
// the update stops without the jump when it stays refused or when the flash CRC
// does not match the package.

#include "uPacoteFirmware.h"
#include "uZembrax.h"

#include <QString>

class IJanelaBootloader;
class TEuFTDI;
struct TBootloader;

class TBootloaderECU {
public:
    static constexpr int TentativasInfo = 4;
    static constexpr int RepeticoesApagar = 10;  // erase requests after the first
    static constexpr int RepeticoesPrograma = 3; // sends of a refused record after the first
    // How long each request's answer is waited for before the link sends it again: a
    // flash erase takes seconds.
    static constexpr int EsperaApagar = 10000;
    static constexpr int EsperaResposta = 2000;
    // The boot information answers at once when a bootloader is there: a short wait per
    // send keeps the report of a missing one to about ten seconds.
    static constexpr int EsperaInfo = 500;
    // Erase and program answers are five bytes (SOH, command, CRC, EOT); the others
    // vary with their escapes and end when the line goes quiet.
    static constexpr int TamanhoRespostaCurta = 5;
    // Waits for the rest of an answer that arrived in part.
    static constexpr int LeiturasResto = 20;
    static constexpr int EsperaResto = 50;

    // Registers the bootloader answer handler with the window's dispatcher.
    explicit TBootloaderECU(IJanelaBootloader &janela);
    ~TBootloaderECU();
    TBootloaderECU(const TBootloaderECU &) = delete;
    TBootloaderECU &operator=(const TBootloaderECU &) = delete;

    // Chooses the package by the identified model, or by the model and generation
    // dialogs, and runs the update with it.
    void btnBootloaderAtualizarClick();
    // One update with the package at eECU; true when the ECU was programmed, its CRC
    // matched and the jump was sent.
    bool BootloaderAtualizarFirmware(const QString &eECU);

    // Each request waits for its answer; true when one arrived (good or not).
    bool BootloaderReadBootInfo();
    bool BootloaderEraseFlash();
    bool BootloaderCRC();
    void BootloaderInicializar();
    void EuFTDIReceberBootloader(int Tamanho);

    // The package of a model (and generation, for an X9) in the folder "Atualizacao" of
    // the program folder, found whatever the letter case of the folder and file names.
    static QString ArquivoPacote(TTipoECU tipo, TTipoGeracao geracao = geracao1);

    const TPacoteFirmware &Pacote() const { return m_pacote; }

private:
    struct TEmAtualizacao;

    TBootloader &boot() const;
    TEuFTDI &link() const;
    void log(const QString &linha);
    // True when an answer arrived within esperaMs of a send (the link sends up to four times).
    bool enviar(const QByteArray &quadro, int esperaMs, int tamanhoResposta = 0);
    bool lerResposta(int Tamanho, QByteArray &payload);
    // Boot information, erase, the records, CRC and jump; false when the update stopped.
    bool executar();
    enum class TEnvioRegistro { Aceito, Recusado, SemResposta };
    TEnvioRegistro programarRegistro(int indice);
    // A package refused before anything was sent: box and log lines.
    void recusar(const QString &arquivo, const QString &motivo);
    QString textoErro(const TErroPacote &erro) const;
    // An error that ended the update: box and log line, and the advice to run it again.
    void falhar(const QString &texto);
    void falhar(const QString &texto, const QString &conselho);

    IJanelaBootloader &m_janela;
    TPacoteFirmware m_pacote;
    bool m_quadroAceito = false;
};
