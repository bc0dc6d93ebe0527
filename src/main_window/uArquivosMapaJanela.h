#pragma once
// The main window's side of the map files: the window as TArquivosMapa sees it, and
// the map buttons, the command-line map and the start registration wired to it.

#include "uArquivosMapa.h"

#include <QObject>

class QToolButton;
class TformPrincipal;

class TArquivosMapaJanela : public IJanelaArquivosMapa {
public:
    // Connects "Gerar Novo", "Abrir do PC", "Salvar", "Salvar como...", "Fechar mapa
    // atual" and "Nome do mapa", and fills the window's hooks for the command-line
    // map, the file types at show, the question before the map goes and the start choice.
    explicit TArquivosMapaJanela(TformPrincipal &janela);
    ~TArquivosMapaJanela() override;

    TArquivosMapa &Arquivos() { return m_arquivos; }

    // ---- IJanelaArquivosMapa ---------------------------------------------------------
    QWidget *Janela() override;
    int Idioma() const override;
    TBlocosMapa &Blocos() override;
    void ConverterBuffersEmMapa() override;
    bool SalvarJanelas() override;
    bool PuxarJanelas() override;
    void LimparJanelas() override;
    void DescartarJanelas() override;
    int QuantidadePaginas() const override;
    void MostrarPaginaPrincipal() override;
    void MostrarMenu() override;
    void AbrirMapaInjecao() override;
    void AbrirGeradorDeMapa() override;
    void HabilitarBotao(TBotao botao, bool habilitar) override;
    void StatusBar(const QString &texto) override;
    void MostrarMensagem(const QString &texto) override;
    bool Perguntar(const QString &texto) override;
    bool LinkConectado() const override;
    bool ECUConectada() const override;
    bool EscolherOpcaoInicial(bool usb, int &opcao) override;
    void BaixarMapaECU() override;
    void EnviarMapaECU() override;

    // The rename button, made beside "Fechar mapa atual" when the window has none.
    QToolButton *btnNomeMapa = nullptr;

private:
    TformPrincipal &m_janela;
    // Context of the button connections: they go with this object.
    QObject m_contexto;
    TArquivosMapa m_arquivos;
};
