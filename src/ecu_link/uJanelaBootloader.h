#pragma once
// What the firmware update needs of the main window, which implements it: the link
// and its dispatcher, the firmware tab's log memo and progress bar, the status
// panels, the ECU command buttons, the boxes and real time.

#include "uZembrax.h"

#include <QString>

class TLinkECU;

class IJanelaBootloader {
public:
    virtual ~IJanelaBootloader() = default;

    // The dispatcher that holds the identification and update state; its link is EuFTDI().
    virtual TLinkECU &LinkECU() = 0;
    virtual int Idioma() const = 0;

    // Makes the firmware tab the active page.
    virtual void MostrarAbaAtualizacao() = 0;
    // Appends one line to the firmware tab's memo.
    virtual void AdicionarLog(const QString &linha) = 0;
    // The program's trace file: words the user is not shown.
    virtual void GravarTrace(const QString &texto) = 0;
    virtual void DefinirProgresso(int minimo, int maximo, int posicao) = 0;
    virtual void AvancarProgresso() = 0;
    // Status panels 1 and 2.
    virtual void TextoPainel(int painel, const QString &texto) = 0;

    virtual void StatusBar(const QString &texto) = 0;
    // The window's warning box with "Ok" alone: the update's notices choose nothing.
    virtual void MostrarMensagem(const QString &texto) = 0;
    // The same box for the update that ended well, titled as a success.
    virtual void MostrarSucesso(const QString &texto) = 0;
    virtual bool Perguntar(const QString &texto) = 0;
    // The model question, with tipo as its start value; true (and the model in tipo)
    // when one was chosen.
    virtual bool InformarECU(TTipoECU &tipo) = 0;
    // The X9 generation question, with geracao as its start value; true (and the
    // generation in geracao) when one was chosen and confirmed.
    virtual bool EscolherGeracaoX9(TTipoGeracao &geracao) = 0;

    // While an update runs every ECU command button is disabled; afterwards the
    // update button is enabled and the others follow the link.
    virtual void HabilitarComandos(bool habilitar) = 0;

    virtual bool TempoRealAtivo() const = 0;
    virtual void PararTempoReal() = 0;
    virtual void IniciarTempoReal() = 0;

    // Lets pending window messages run.
    virtual void ProcessarMensagens() = 0;
};
