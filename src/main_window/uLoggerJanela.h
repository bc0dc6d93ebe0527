#pragma once
// The main window's side of the logger road: the window as the road sees it, the road
// itself, and the three buttons of the datalogger tab that start it ("Baixar Logger",
// "Formatar logger", "Touch").

#include "uCaixaProgressoDlg.h"
#include "uLoggerECU.h"

#include <QObject>
#include <memory>

class TformPrincipal;

class TLoggerJanela : public IJanelaLogger {
public:
    explicit TLoggerJanela(TformPrincipal &janela);
    ~TLoggerJanela() override;

    TLoggerECU &Road() const { return *m_road; }

    // ---- IJanelaLogger ----------------------------------------------------------------
    TLinkECU &LinkECU() override;
    IServicosDatalogger &Datalogger() override;
    ISlotCaixa &CaixaProgresso() override;
    int Idioma() const override;
    void GravarLog(const QString &texto) override;
    void StatusBar(const QString &texto) override;
    void MostrarMensagem(const QString &texto) override;
    bool Perguntar(const QString &texto) override;
    void HabilitarBotao(TBotaoLogger botao, bool habilitar) override;
    bool TempoRealAtivo() const override;
    void PararTempoReal() override;
    void IniciarTempoReal() override;

private:
    TformPrincipal &m_janela;
    // Context of the button connections: they go with this object.
    QObject m_contexto;
    TSlotCaixaDlg m_caixa;
    std::unique_ptr<TLoggerECU> m_road;
};
