#include "uTempoRealJanela.h"

#include "uDM.h"
#include "uformPrincipal.h"

#include <QTimer>
#include <QToolButton>

TTempoRealJanela::TTempoRealJanela(TformPrincipal &janela) : m_janela(janela)
{
    m_modo = std::make_unique<TModoTempoReal>(*this);
    QObject::connect(janela.btnModoTempoReal, &QToolButton::clicked, &m_contexto,
                     [this] { m_janela.Protegido([this] { m_modo->btnModoTempoRealClick(); }); });
    QObject::connect(janela.TimerTempoReal, &QTimer::timeout, &m_contexto,
                     [this] { m_janela.Protegido([this] { m_modo->TimerTempoRealTimer(); }); });
}

TTempoRealJanela::~TTempoRealJanela() = default;

TLinkECU &TTempoRealJanela::LinkECU() { return *m_janela.LinkECU; }
QFrame *TTempoRealJanela::PainelTempoReal() { return m_janela.pnlTempoReal; }
QAbstractButton *TTempoRealJanela::BotaoTempoReal() { return m_janela.btnModoTempoReal; }
QTimer *TTempoRealJanela::TimerTempoReal() { return m_janela.TimerTempoReal; }
bool TTempoRealJanela::Ocupado() const { return m_janela.EuFTDI->Ocupado(); }
const TZembrax *TTempoRealJanela::MapaAberto() const { return MapaAtual(); }
TDM *TTempoRealJanela::DataModule() { return DM; }
int TTempoRealJanela::Idioma() const { return m_janela.iIdioma; }
bool TTempoRealJanela::Perguntar(const QString &texto) { return m_janela.Perguntar(texto); }
void TTempoRealJanela::GravarLog(const QString &texto) { m_janela.GravarLog(texto); }
