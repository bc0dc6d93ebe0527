#pragma once
// The main window's side of the map roads: the window as the roads see it, the three
// roads it owns (assembly and undo, download, upload and active-map change), and the
// buttons, keys and boxes that start them.

#include "uCaixaProgressoDlg.h"
#include "uJanelaMapa.h"

#include <QObject>
#include <functional>
#include <memory>

class TDownloadMapa;
class TEnvioMapa;
class TMontagemMapa;
class TformPrincipal;

class TMapaECU : public IJanelaMapa {
public:
    // Connects the ECU buttons "Baixar", "Enviar", "Trocar mapa" and "Desfazer
    // alterações", the about box and the pressure-scale calculator (F2).
    explicit TMapaECU(TformPrincipal &janela);
    ~TMapaECU() override;

    TMontagemMapa &Montagem() const { return *m_montagem; }
    TDownloadMapa &Download() const { return *m_download; }
    TEnvioMapa &Envio() const { return *m_envio; }
    // The download of the start choice: as the button's, the map read from the ECU is
    // unchanged until edited.
    void BaixarMapaECU();

    // ---- IJanelaMapa ------------------------------------------------------------------
    TLinkECU &LinkECU() override;
    TBlocosMapa &Blocos() override;
    ISlotCaixa &CaixaProgresso() override;
    QTimer *TimeOut() override;
    void GravarTrace(const QString &texto) override;
    void GravarLog(const QString &texto) override;
    void StatusBar(const QString &texto) override;
    void StatusBarAviso(const QString &texto) override;
    void MostrarMensagem(const QString &texto) override;
    void MostrarInformacao(const QString &texto) override;
    void Avisar(const QString &texto) override;
    bool Perguntar(const QString &texto) override;
    bool SolicitarSenha(const QString &senha) override;
    bool EscolherMapa(int &mapa) override;
    int Idioma() const override;
    bool ModoLista() const override;
    void HabilitarBotao(TBotaoMapa botao, bool habilitar) override;
    void FecharPaginas() override;
    void MostrarMenu() override;
    void AbrirMapaInjecao() override;
    void DescartarJanelas() override;
    bool PerguntarSalvarAlteracoes() override;
    void MapaChegou(TOrigemMapa origem, const QString &arquivo) override;
    bool MapaComoChegou() override;
    void LimparGradeLogger() override;
    bool TempoRealAtivo() const override;
    void PararTempoReal() override;
    void IniciarTempoReal() override;

private:
    TformPrincipal &m_janela;
    // Context of the button connections: they go with this object.
    QObject m_contexto;
    TSlotCaixaDlg m_caixa;
    std::unique_ptr<TMontagemMapa> m_montagem;
    std::unique_ptr<TDownloadMapa> m_download;
    std::unique_ptr<TEnvioMapa> m_envio;
};
