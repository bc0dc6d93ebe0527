/*
 * Runs the real-time panel: the user switches the mode on or off, and a timer then polls the ECU
 * with a fixed request. The reply handler registered for ft_temporeal decodes each reply into the
 * panel and the data module. m_ligado keeps the user's choice while the timer's state may differ,
 * so transfers pause and resume polling through Pausar and Retomar without changing it. The
 * handler captures this, so the destructor removes it before the object goes.
 */
#include "uTempoReal.h"

#include "uDM.h"
#include "uLinkECU.h"
#include "uTabelaTextos.h"
#include "uZembrax.h"
#include "uTextosComuns.h"

#include <QTimer>
#include <algorithm>
#include <cstring>

namespace {

const TTexto txtPerguntaLigar = {"Deseja habilitar o modo tempo real?", "Do you want to enable real-time mode?",
                                 "Voulez-vous activer le mode temps réel\u00A0?", "¿Desea habilitar el modo en tiempo real?"};
const TTexto txtPerguntaDesligar = {"Deseja parar o modo tempo real?", "Do you want to stop real-time mode?",
                                    "Voulez-vous arrêter le mode temps réel\u00A0?", "¿Desea detener el modo en tiempo real?"};
const TTexto txtLigado = {"Parar tempo real", "Stop real time", "Arrêter le temps réel", "Parar el tiempo real"};

const TTexto txtDica = {"Habilitar modo tempo real", "Enable real-time mode", "Activer le mode temps réel",
                        "Habilitar modo tiempo real"};

const char kPedido[] = "<Datalogger>R";
// The request's 13 characters, without the terminating zero.
constexpr int kTamanhoPedido = 13;
// The frame reads bytes 0..22; a shorter reply ends when the line goes quiet.
constexpr int kTamanhoResposta = 23;

} // namespace

TModoTempoReal::TModoTempoReal(IJanelaTempoReal &janela) : m_janela(janela)
{
    m_janela.AlturaPainel(AlturaDesligado);
    m_janela.TimerTempoReal()->setInterval(Intervalo);
    m_janela.DicaBotao(txtDica);
    m_janela.LinkECU().RegistrarTratador(ft_temporeal, [this](int n) { AtualizarTempoReal(n); });
}

TModoTempoReal::~TModoTempoReal() { m_janela.LinkECU().RegistrarTratador(ft_temporeal, nullptr); }

// ---- on and off ------------------------------------------------------------------------------

void TModoTempoReal::btnModoTempoRealClick()
{
    const int idioma = m_janela.Idioma();
    TDM *dm = m_janela.DataModule();
    // On and off follow the user's choice, not the timer: a transfer may have paused it.
    if (!m_ligado) {
        if (!m_janela.Perguntar(Traduzir(txtPerguntaLigar, idioma))) return;
        m_ligado = true;
        legendaBotao();
        m_janela.AlturaPainel(AlturaLigado);
        if (dm) dm->TempoRealAtivo = true;
        m_janela.TimerTempoReal()->start();
        // The pressure readouts follow the open map's sensor settings; with no map open they stay
        // as they were.
        if (const TZembrax *mapa = m_janela.MapaAberto()) {
            const TConfiguracoes &c = mapa->Configuracoes;
            m_janela.MostrarPressoes(c.SensorPressaoComb != spDesligado, c.SensorPressaoOleo != spDesligado);
        }
        return;
    }
    if (!m_janela.Perguntar(Traduzir(txtPerguntaDesligar, idioma))) return;
    m_ligado = false;
    legendaBotao();
    if (dm) dm->TempoRealAtivo = false;
    // Switching off stops the timer even when a transfer already paused it, so a later Retomar
    // cannot start it again.
    m_janela.TimerTempoReal()->stop();
    m_janela.AlturaPainel(AlturaDesligado);
}

void TModoTempoReal::legendaBotao()
{
    m_janela.LegendaBotao(Traduzir(m_ligado ? txtLigado : txtIniciarTempoReal, m_janela.Idioma()));
}

void TModoTempoReal::CarregarTraducao()
{
    legendaBotao();
    m_janela.TraduzirPainel(m_janela.Idioma());
}

// Follows the timer, so it reads false while a transfer has paused a mode that is still on.
bool TModoTempoReal::Rodando() const { return m_janela.TimerTempoReal()->isActive(); }

void TModoTempoReal::Pausar() { m_janela.TimerTempoReal()->stop(); }

void TModoTempoReal::Retomar()
{
    // Resumes only a mode the user left on, so a pause never turns polling on by itself.
    if (m_ligado) m_janela.TimerTempoReal()->start();
}

// ---- polling -----------------------------------------------------------------------------------

void TModoTempoReal::TimerTempoRealTimer()
{
    TEuFTDI &link = m_janela.LinkECU().EuFTDI();
    // Without an ECU, or while another chain holds the link, this tick sends nothing.
    if (!link.Conectado || link.Ocupado() || m_janela.Ocupado()) return;
    // The LED goes off before each request, and only a fully decoded frame turns it back on, so it
    // stays off after a short or missing reply.
    m_janela.LedTempoReal(false);
    try {
        SolicitarTempoReal();
    } catch (const EAbort &) {
        // No reply after the link's polls: the next tick asks again.
    } catch (const EEuFTDI &e) {
        m_janela.GravarLog(QStringLiteral("Tempo real: ") + e.message());
        // The request did not go out: let the link see at once whether the adapter is gone.
        link.Conectar();
    } catch (const Exception &e) {
        m_janela.GravarLog(QStringLiteral("Tempo real: ") + e.message());
    } catch (const std::exception &e) {
        m_janela.GravarLog(QStringLiteral("Tempo real: ") + QString::fromLocal8Bit(e.what()));
    }
}

void TModoTempoReal::SolicitarTempoReal()
{
    TEuFTDI &link = m_janela.LinkECU().EuFTDI();
    // Zeroing the buffer leaves no bytes of an earlier request after the 13 that are sent. The
    // command is set before sending so that the reply reaches AtualizarTempoReal.
    link.TxBuffer.fill(0);
    m_janela.LinkECU().SetComando(ft_temporeal);
    link.Modo = mdTempoReal;
    std::memcpy(link.TxBuffer.data(), kPedido, kTamanhoPedido);
    link.WriteTempoReal(kTamanhoPedido, kTamanhoResposta);
}

void TModoTempoReal::AtualizarTempoReal(int Tamanho)
{
    const TEuFTDI &link = m_janela.LinkECU().EuFTDI();
    // Tamanho is clamped to the range from 0 to the buffer's size, so a negative or oversized
    // count never reads past RxBuffer.
    const size_t n = size_t(std::clamp(Tamanho, 0, int(link.RxBuffer.size())));
    const auto leitura = DecodificarTempoReal(std::span<const uint8_t>(link.RxBuffer.data(), n));
    if (!leitura) {
        // Part of a frame: the panel keeps its last values.
        ++m_respostasCurtas;
        m_janela.GravarLog(QStringLiteral("Tempo real: resposta curta de %1 bytes (%2 até agora)")
                               .arg(int(n))
                               .arg(m_respostasCurtas));
        return;
    }
    m_janela.LedTempoReal(true);
    m_janela.MostrarLeitura(*leitura);
    if (TDM *dm = m_janela.DataModule()) CopiarTempoReal(*leitura, dm->FTempoReal);
}
