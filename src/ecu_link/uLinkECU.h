#pragma once
// The main window's side of the USB link: what happens when the link connects and
// disconnects, the identification of the ECU (model and firmware version), and the
// dispatch of every reply to the handler of the command the link is running.
//
// The window owns one TLinkECU beside its TEuFTDI. The protocol roads register
// their reply handlers per TComando (RegistrarTratador) and the bootloader road its
// answer handler (RegistrarTratadorBootloader); every request routine sets Comando
// before it sends. The window connects the callbacks to its trace file, status bar,
// command buttons, message box and progress box.

#include "uBootloaderDados.h"
#include "uEuFTDI.h"

#include <QString>
#include <array>
#include <functional>

enum TComando {
    ft_logger = 0,
    ft_mapa = 1,
    ft_touch = 2,
    ft_enviar = 3,
    ft_bootloader = 4,
    ft_alteracaomapa = 5,
    ft_format = 6,
    ft_temporeal = 7,
};

class TLinkECU {
public:
    using TTratador = std::function<void(int Tamanho)>;

    // Binds the link's four events to this object; the link must outlive it.
    explicit TLinkECU(TEuFTDI &link);
    ~TLinkECU();
    TLinkECU(const TLinkECU &) = delete;
    TLinkECU &operator=(const TLinkECU &) = delete;

    TEuFTDI &EuFTDI() const { return m_link; }

    TComando Comando() const { return FComando; }
    void SetComando(TComando c) { FComando = c; }

    void RegistrarTratador(TComando comando, TTratador tratador);
    // Runs after the identification step for every bootloader answer.
    void RegistrarTratadorBootloader(TTratador tratador);

    TBootloader dsPICBootloader;
    int32_t QtdConexao = 0; // identification queries since the link last connected
    bool ECU_Baixar = false; // a map upload runs: a connection made meanwhile asks nothing
    int Idioma = 0;          // 0 Portuguese, 1 English, 2 French, 3 Spanish

    // ---- the window's services ---------------------------------------------------
    std::function<void(const QString &)> OnTrace;       // daily trace file
    std::function<void(const QString &)> OnStatusECU;   // status panel 3
    std::function<void(bool)> OnHabilitarComandos;      // the eight ECU command buttons
    std::function<void(const QString &)> OnMensagem;    // warning box
    std::function<bool()> OnCancelado;                  // the running operation's box was cancelled

    // Text of status panel 3: model + " - " + version, empty when no ECU is identified.
    const QString &StatusECU() const { return m_statusECU; }

    // ---- link events -------------------------------------------------------------
    void EuFTDIConectado();
    void EuFTDIDesconectado();
    void EuFTDIReceber(int Tamanho);
    void EuFTDIReceberBootloader(int Tamanho);
    // Sends one identification query ("<Zembrax_Map_ID") through the bootloader exchange.
    void BootloaderECUVersaoInfo(int pQtd = 0);

    // Lets pending window messages run (twice); the time has no effect.
    static void Aguardar(int ms = 0);
    // The first 16 bytes of the reply, one character per byte.
    QString TextoResposta() const;

private:
    void trace(const QString &texto);
    void mostrarStatusECU(const QString &texto);
    void identificar(int Tamanho);

    TEuFTDI &m_link;
    TComando FComando = ft_logger;
    std::array<TTratador, 8> m_tratadores;
    TTratador m_tratadorBootloader;
    QString m_statusECU;
};
