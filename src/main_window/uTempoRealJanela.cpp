/*
 * Adapts the main window to IJanelaTempoReal: each override forwards to a widget, timer or service
 * of TformPrincipal. The constructor builds the instrument panel inside pnlTempoReal, then the
 * mode object, then connects the window's button and timer to the mode.
 */
#include "uTempoRealJanela.h"

#include "EuInstrumentos.h"
#include "uDM.h"
#include "uPainelTempoReal.h"
#include "uTraducaoPrincipal.h"
#include "uformPrincipal.h"

#include <QFrame>
#include <QTimer>
#include <QToolButton>

TTempoRealJanela::TTempoRealJanela(TformPrincipal &janela) : m_janela(janela)
{
    m_painel = std::make_unique<TPainelTempoReal>(janela.pnlTempoReal);
    // Built after the panel, which the overrides below dereference through m_painel.
    m_modo = std::make_unique<TModoTempoReal>(*this);
    // Using m_contexto as the receiver ties both connections to this object's lifetime, so neither
    // lambda runs after it is destroyed. Each handler goes through the window's Protegido.
    QObject::connect(janela.btnModoTempoReal, &QToolButton::clicked, &m_contexto,
                     [this] { m_janela.Protegido([this] { m_modo->btnModoTempoRealClick(); }); });
    QObject::connect(janela.TimerTempoReal, &QTimer::timeout, &m_contexto,
                     [this] { m_janela.Protegido([this] { m_modo->TimerTempoRealTimer(); }); });
}

// Defaulted here, where TPainelTempoReal is a complete type, because the header only
// forward-declares it for the unique_ptr.
TTempoRealJanela::~TTempoRealJanela() = default;

TLinkECU &TTempoRealJanela::LinkECU() { return *m_janela.LinkECU; }
void TTempoRealJanela::AlturaPainel(int altura) { m_janela.pnlTempoReal->setFixedHeight(altura); }
void TTempoRealJanela::MostrarLeitura(const TLeituraTempoReal &leitura) { m_painel->Mostrar(leitura); }
void TTempoRealJanela::MostrarPressoes(bool comb, bool oleo) { m_painel->MostrarPressoes(comb, oleo); }
void TTempoRealJanela::LedTempoReal(bool aceso) { m_painel->ledTempoReal->setAceso(aceso); }
void TTempoRealJanela::TraduzirPainel(int idioma) { m_painel->CarregarTraducao(idioma); }

void TTempoRealJanela::LegendaBotao(const QString &texto)
{
    // One text serves as caption, tooltip and status-bar tip.
    QAbstractButton *b = m_janela.btnModoTempoReal;
    b->setText(texto);
    b->setToolTip(texto);
    b->setStatusTip(texto);
}

void TTempoRealJanela::DicaBotao(const TTexto &dica) { DefinirDica(m_janela.btnModoTempoReal, dica); }
QTimer *TTempoRealJanela::TimerTempoReal() { return m_janela.TimerTempoReal; }
// Busy means the USB link's state, not the mode's.
bool TTempoRealJanela::Ocupado() const { return m_janela.EuFTDI->Ocupado(); }
const TZembrax *TTempoRealJanela::MapaAberto() const { return MapaAtual(); }
TDM *TTempoRealJanela::DataModule() { return DM; }
int TTempoRealJanela::Idioma() const { return m_janela.iIdioma; }
bool TTempoRealJanela::Perguntar(const QString &texto) { return m_janela.Perguntar(texto); }
void TTempoRealJanela::GravarLog(const QString &texto) { m_janela.GravarLog(texto); }
