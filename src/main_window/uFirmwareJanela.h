#pragma once
// The main window's side of the firmware update: the window as the update sees it,
// the update itself, and the firmware tab's button.

#include "uJanelaBootloader.h"

#include <QObject>
#include <memory>

class TBootloaderECU;
class TformPrincipal;

class TFirmwareJanela : public IJanelaBootloader {
public:
    // Connects "Atualizar firmware" (and gives it its hint) and sets up the tab's log memo.
    explicit TFirmwareJanela(TformPrincipal &janela);
    ~TFirmwareJanela() override;

    TBootloaderECU &Bootloader() const { return *m_bootloader; }

    // ---- IJanelaBootloader -------------------------------------------------------------
    TLinkECU &LinkECU() override;
    int Idioma() const override;
    void MostrarAbaAtualizacao() override;
    void AdicionarLog(const QString &linha) override;
    void GravarTrace(const QString &texto) override;
    void DefinirProgresso(int minimo, int maximo, int posicao) override;
    void AvancarProgresso() override;
    void TextoPainel(int painel, const QString &texto) override;
    void StatusBar(const QString &texto) override;
    void MostrarMensagem(const QString &texto) override;
    void MostrarSucesso(const QString &texto) override;
    bool Perguntar(const QString &texto) override;
    bool InformarECU(TTipoECU &tipo) override;
    bool EscolherGeracaoX9(TTipoGeracao &geracao) override;
    void HabilitarComandos(bool habilitar) override;
    bool TempoRealAtivo() const override;
    void PararTempoReal() override;
    void IniciarTempoReal() override;
    void ProcessarMensagens() override;

private:
    TformPrincipal &m_janela;
    QObject m_contexto; // context of the button's connection
    std::unique_ptr<TBootloaderECU> m_bootloader;
};
