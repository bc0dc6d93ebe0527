#pragma once
// Real-time mode: while it is on, every tick of the window's 150 ms timer asks the
// ECU for its live values ("<Datalogger>R"); the reply is shown on the instruments
// of the real-time panel and copied into the data module's live record, where the
// editors follow the engine.
//
// The road talks to the window through IJanelaTempoReal only. A tick sends nothing
// while no ECU is connected or another exchange chain holds the link; a reply shorter
// than the frame is counted and logged, and the panel keeps its last values. Other
// chains pause the polling (Pausar) and resume it (Retomar) when they end; resuming
// does nothing once the user has switched real time off.

#include "uTabelaTextos.h"
#include "uTempoRealQuadro.h"

#include <QString>
#include <memory>

class QTimer;
class TDM;
class TLinkECU;
class TZembrax;

class IJanelaTempoReal {
public:
    virtual ~IJanelaTempoReal() = default;

    // The reply dispatcher; its link is EuFTDI().
    virtual TLinkECU &LinkECU() = 0;
    // ---- the real-time panel (pnlTempoReal) and its instruments ----------------------
    virtual void AlturaPainel(int altura) = 0;
    // Every instrument from one reply.
    virtual void MostrarLeitura(const TLeituraTempoReal &leitura) = 0;
    // The fuel and oil pressure labels, with their captions.
    virtual void MostrarPressoes(bool comb, bool oleo) = 0;
    // The LED that lights while replies come.
    virtual void LedTempoReal(bool aceso) = 0;
    virtual void TraduzirPainel(int idioma) = 0;
    // ---- the button that switches real time on and off --------------------------------
    virtual void LegendaBotao(const QString &texto) = 0;
    virtual void DicaBotao(const TTexto &dica) = 0;
    // The 150 ms polling timer (its ticks come to TimerTempoRealTimer).
    virtual QTimer *TimerTempoReal() = 0;
    // Another exchange chain runs (download, upload, logger, firmware ...).
    virtual bool Ocupado() const = 0;
    // The open map, or nullptr.
    virtual const TZembrax *MapaAberto() const = 0;
    // The data module, or nullptr when there is none.
    virtual TDM *DataModule() = 0;
    virtual int Idioma() const = 0;
    virtual bool Perguntar(const QString &texto) = 0;
    // Debug list.
    virtual void GravarLog(const QString &texto) = 0;
};

class TModoTempoReal {
public:
    static constexpr int Intervalo = 150;
    static constexpr int AlturaLigado = 215;
    static constexpr int AlturaDesligado = 1;

    // Folds the panel (its instruments are the window's) and registers the handler of ft_temporeal.
    explicit TModoTempoReal(IJanelaTempoReal &janela);
    ~TModoTempoReal();
    TModoTempoReal(const TModoTempoReal &) = delete;
    TModoTempoReal &operator=(const TModoTempoReal &) = delete;

    // Switches real time on or off, each after its question.
    void btnModoTempoRealClick();
    // One poll. Never throws: a reply that does not come is retried at the next tick.
    void TimerTempoRealTimer();
    // Sends one request; the reply reaches AtualizarTempoReal through the dispatcher.
    void SolicitarTempoReal();
    // Shows one reply of Tamanho bytes from the link's receive buffer.
    void AtualizarTempoReal(int Tamanho);

    // The user switched real time on.
    bool Ligado() const { return m_ligado; }
    // The polling timer runs.
    bool Rodando() const;
    void Pausar();
    void Retomar();

    // Captions of the button and the panel in the window's language.
    void CarregarTraducao();

    // Replies too short to be a frame since the start.
    int RespostasCurtas() const { return m_respostasCurtas; }

private:
    void legendaBotao();

    IJanelaTempoReal &m_janela;
    bool m_ligado = false;
    int m_respostasCurtas = 0;
};
