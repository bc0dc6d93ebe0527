#pragma once
// The ECU's internal logger and touch display: the logger download (header query,
// then every page from 0 to the last one the pages announce, each page's 50 samples
// handed to the datalogger, which then builds a chart window and offers to save it),
// the logger format and the touch calibration.
//
// Each command runs as one nested chain inside its first send: the reply handler of
// its TComando sends the next request. Every end of a chain (done, cancelled, no
// reply, unplugged) clears the road's flag, re-enables its button, releases its box
// and resumes real time when it ran before.

#include "uCaixaProgresso.h"
#include "uEuFTDI.h"
#include "uLinkECU.h"
#include "uServicosDatalogger.h"

#include <QString>
#include <functional>

enum class TBotaoLogger { Baixar, Formatar, Touch };

// What the logger road needs of the main window.
class IJanelaLogger {
public:
    virtual ~IJanelaLogger() = default;

    // The reply dispatcher; its link is EuFTDI().
    virtual TLinkECU &LinkECU() = 0;
    // Where the samples go and what turns them into a chart window.
    virtual IServicosDatalogger &Datalogger() = 0;
    // The box of the command that runs (the datalogger's decoding writes its caption too).
    virtual ISlotCaixa &CaixaProgresso() = 0;
    // 0 Portuguese, 1 English, 2 French, 3 Spanish.
    virtual int Idioma() const = 0;

    virtual void GravarLog(const QString &texto) = 0;
    virtual void StatusBar(const QString &texto) = 0;
    virtual void MostrarMensagem(const QString &texto) = 0;
    virtual bool Perguntar(const QString &texto) = 0;
    virtual void HabilitarBotao(TBotaoLogger botao, bool habilitar) = 0;

    virtual bool TempoRealAtivo() const = 0;
    virtual void PararTempoReal() = 0;
    virtual void IniciarTempoReal() = 0;
};

class TLoggerECU {
public:
    // Unexpected replies in a row that a chain answers by asking again; then it ends.
    static constexpr int MaxRepeticoes = 16;
    // Fill level shown in the page caption: the last page number against this many pages.
    static constexpr int PaginasReferencia = 55;

    // Registers the reply handlers of ft_logger, ft_format and ft_touch.
    explicit TLoggerECU(IJanelaLogger &janela);
    ~TLoggerECU();
    TLoggerECU(const TLoggerECU &) = delete;
    TLoggerECU &operator=(const TLoggerECU &) = delete;

    // ---- logger download ----------------------------------------------------------
    void btnBaixarLoggerClick();
    void SolicitarCabecalhoLogger();
    void SolicitarPaginaLogger(int pagina);
    void TratarRespostaLogger(int Tamanho);

    // ---- format -------------------------------------------------------------------
    void btnFormatarLoggerClick();
    void FormatarLoggerECU();
    void SolicitarStatusFormatacao();
    void TratarRespostaFormatacao(int Tamanho);

    // ---- touch calibration ----------------------------------------------------------
    void btnLoggerTouchClick();
    void CalibrarTouchECU();
    void TratarRespostaTouch(int Tamanho);

    // The page to ask for next and the last page the ECU reported.
    int nPagina = 0;
    int nPaginaTotal = 0;
    // Injection-time scale, sample period and probe type of the download (xValorInjecaoMS,
    // pRead_FracaoTempo, FSondaNarrow).
    TCabecalhoLogger Cabecalho;
    int PassoFormatacao = 0;

    bool BaixandoLogger = false;
    bool Formatando = false;
    bool CalibrandoTouch = false;
    // A chain of this road or of another runs on the link.
    bool Ocupado() const;

    // The caption of the download's page replies.
    static QString LegendaPagina(int pagina, int total, int idioma);

private:
    TEuFTDI &link() const;
    ICaixaProgresso *caixa() const;
    void legenda(const QString &texto);
    void abrirCaixa(const QString &titulo, const QString &legenda, bool tempoEPercentual);
    // Counts one unexpected reply; false (and the chain ends) once they ran out.
    bool repetir();
    void receberPagina();
    // Sends a fixed request under its command and link mode through the given send operation.
    void pedir(TComando comando, TModo modo, const char *pedido, int tamanho, void (TEuFTDI::*envio)(int, int));
    // Runs a command's chain with everything its ends share (flag, button, box, real time).
    void executar(bool &flag, TBotaoLogger botao, const std::function<void()> &cadeia);

    IJanelaLogger &m_janela;
    int m_repeticoes = 0;
    // The download's last request: -1 the header query, else that page.
    int m_ultimoPedido = -1;
};
