/*
 * Adapts the main window to the logger road's window interface. The constructor builds the
 * TLoggerECU with this object as its window and connects the three datalogger buttons to its click
 * handlers. The remaining methods forward each call to the window: link, datalogger services,
 * progress box, language, log, status bar, messages and the real-time mode.
 */
#include "uLoggerJanela.h"

#include "uTempoReal.h"
#include "uTempoRealJanela.h"
#include "uformPrincipal.h"

#include <QTimer>
#include <QToolButton>

TLoggerJanela::TLoggerJanela(TformPrincipal &janela) : m_janela(janela), m_caixa(janela.ProgressDownload)
{
    // Built before the buttons are connected, since every click handler calls through m_road.
    m_road = std::make_unique<TLoggerECU>(*this);
    // Takes a member pointer so one lambda serves the three handlers. Each click runs inside the
    // window's Protegido. With m_contexto as the connection context, the connections end when this
    // object is destroyed.
    auto ligar = [this](QToolButton *botao, void (TLoggerECU::*acao)()) {
        QObject::connect(botao, &QToolButton::clicked, &m_contexto,
                         [this, acao] { m_janela.Protegido([&] { (m_road.get()->*acao)(); }); });
    };
    ligar(janela.btnBaixarLogger, &TLoggerECU::btnBaixarLoggerClick);
    ligar(janela.btnFormatarLogger, &TLoggerECU::btnFormatarLoggerClick);
    ligar(janela.btnLoggerTouch, &TLoggerECU::btnLoggerTouchClick);
}

TLoggerJanela::~TLoggerJanela() = default;

TLinkECU &TLoggerJanela::LinkECU() { return *m_janela.LinkECU; }
IServicosDatalogger &TLoggerJanela::Datalogger() { return m_janela.Datalogger(); }
ISlotCaixa &TLoggerJanela::CaixaProgresso() { return m_caixa; }
int TLoggerJanela::Idioma() const { return m_janela.iIdioma; }
void TLoggerJanela::GravarLog(const QString &texto) { m_janela.GravarLog(texto); }
void TLoggerJanela::StatusBar(const QString &texto) { m_janela.StatusBar(texto); }
void TLoggerJanela::MostrarMensagem(const QString &texto) { m_janela.MostrarMensagem(texto); }
bool TLoggerJanela::Perguntar(const QString &texto) { return m_janela.Perguntar(texto); }

void TLoggerJanela::HabilitarBotao(TBotaoLogger botao, bool habilitar)
{
    switch (botao) {
    case TBotaoLogger::Baixar: m_janela.btnBaixarLogger->setEnabled(habilitar); break;
    case TBotaoLogger::Formatar: m_janela.btnFormatarLogger->setEnabled(habilitar); break;
    case TBotaoLogger::Touch: m_janela.btnLoggerTouch->setEnabled(habilitar); break;
    }
}

// The real-time state lives in the window's TempoReal mode; these three only query it, pause it or
// resume it.
bool TLoggerJanela::TempoRealAtivo() const { return m_janela.TempoReal->Modo().Rodando(); }
void TLoggerJanela::PararTempoReal() { m_janela.TempoReal->Modo().Pausar(); }
void TLoggerJanela::IniciarTempoReal() { m_janela.TempoReal->Modo().Retomar(); }
