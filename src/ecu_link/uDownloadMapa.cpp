/*
 * Drives the map download from the ECU as a chain of requests and replies, and owns the transfer
 * state that the upload also uses. BaixarMapaECU prepares the window, starts the transfer and
 * sends the step request. Each reply reaches TratarRespostaMapa through the handler registered for
 * ft_mapa: an acknowledge is answered with a block request, and a reply of a block's size goes to
 * receberBloco, which stores the block and sends the next step request until block 2 arrives.
 * Retries go through Repetir and pedirDeNovo. The shared time-out, or running out of retries, sets
 * flags that make every later reply be ignored. When the chain unwinds, BaixarMapaECU checks that
 * all three blocks came, builds the map and hands it to the window.
 */
#include "uDownloadMapa.h"

#include "uTextosMapa.h"
#include "uEuFTDI.h"
#include "uLinkECU.h"
#include "uMontagemMapa.h"

#include <QTimer>
#include <algorithm>
#include <cstring>

namespace {

// The value is in milliseconds, so 30000 gives 30 seconds from the start of a download or upload
// before TimeOutTimer reports a failure; the timer is not restarted per reply here.
constexpr int IntervaloTimeOut = 30000;
const TTexto txtTimeOut = {
    "Ops... Ocorreu algum problema na comunicação.\r\nReconecte sua injeção e tente novamente!",
    "Oops... A communication problem occurred.\r\nReconnect your ECU and try again!",
    "Oups... Un problème de communication est survenu.\r\nRebranchez l'ECU et réessayez\u00A0!",
    "Ups... Ocurrió algún problema en la comunicación.\r\n¡Vuelva a conectar la ECU e inténtelo de nuevo!"};

// The blocks whose stored check does not match their bytes, each traced; read before
// the assembly normalises block 0's start-password bytes.
bool CksDosBlocosBate(IJanelaMapa &janela, const TBlocosMapa &blocos)
{
    // Every block is checked even after a mismatch, so the trace names each bad one. The index i
    // is also the block number passed to CksBate, so the array order 00, 01, 04 matters.
    bool bate = true;
    const QByteArray *bloco[3] = {&blocos.xMap_00, &blocos.xMap_01, &blocos.xMap_04};
    for (int i = 0; i < 3; ++i) {
        if (CksBate(*bloco[i], i)) continue;
        janela.GravarTrace(QStringLiteral("Cks não bate: bloco %1").arg(i));
        bate = false;
    }
    return bate;
}

} // namespace

TDownloadMapa::TDownloadMapa(IJanelaMapa &janela, TMontagemMapa &montagem) : m_janela(janela), m_montagem(montagem)
{
    // Replies of the ft_mapa command are routed to TratarRespostaMapa. The lambda captures this,
    // which is why the destructor registers nullptr for the same command.
    m_janela.LinkECU().RegistrarTratador(ft_mapa, [this](int n) { TratarRespostaMapa(n); });
    QTimer *t = m_janela.TimeOut();
    t->setInterval(IntervaloTimeOut);
    // The timer belongs to the window and is started by IniciarTransferencia for both download and
    // upload; its interval is set once here.
    connect(t, &QTimer::timeout, this, [this] {
        // A timer tick runs from the event loop: nothing may escape it.
        try {
            TimeOutTimer();
        } catch (...) {
        }
    });
}

TDownloadMapa::~TDownloadMapa() { m_janela.LinkECU().RegistrarTratador(ft_mapa, nullptr); }

TEuFTDI &TDownloadMapa::link() const { return m_janela.LinkECU().EuFTDI(); }

ICaixaProgresso *TDownloadMapa::caixa() const { return m_janela.CaixaProgresso().Caixa(); }

void TDownloadMapa::legendaDownload()
{
    if (ICaixaProgresso *c = caixa()) c->SetCaption(ComQuebras(Traduzir(txtBaixandoMapa, m_janela.Idioma())));
}

// ---- a transfer --------------------------------------------------------------------------

void TDownloadMapa::IniciarTransferencia(bool envio, TBotaoMapa botao)
{
    m_tempoEsgotado = false;
    m_semRepeticoes = false;
    m_repeticoes = 0;
    m_botao = botao;
    m_ativa = true;
    // The real-time state is read before real time is stopped, so that EncerrarTransferencia
    // resumes it only when it was running.
    m_tempoRealAntes = m_janela.TempoRealAtivo();
    m_janela.PararTempoReal();
    (envio ? EnviandoMapa : BaixandoMapa) = true;
    m_janela.TimeOut()->start();
}

void TDownloadMapa::EncerrarTransferencia()
{
    m_janela.TimeOut()->stop();
    BaixandoMapa = false;
    EnviandoMapa = false;
    // The timer and both flags are cleared on every call. The rest runs only once per transfer, so
    // a second call after the end only clears them again.
    if (!m_ativa) return;
    m_ativa = false;
    // The button re-enabled is the one recorded at the start, and it is enabled only if the link
    // is still connected.
    m_janela.HabilitarBotao(m_botao, link().Conectado);
    if (m_tempoRealAntes) {
        m_tempoRealAntes = false;
        m_janela.IniciarTempoReal();
    }
}

bool TDownloadMapa::Repetir()
{
    // With MaxRepeticoes 16, calls one to sixteen return true. The seventeenth sets
    // m_semRepeticoes, which makes Interrompida true for the rest of the transfer.
    if (++m_repeticoes <= MaxRepeticoes) return true;
    m_semRepeticoes = true;
    m_janela.GravarTrace(QStringLiteral("Respostas inesperadas demais: processo interrompido"));
    return false;
}

void TDownloadMapa::TimeOutTimer()
{
    // The window's timer may tick with no transfer running, and such a tick is ignored.
    if (!BaixandoMapa && !EnviandoMapa) return;
    // Once per transfer: the chain stops at its next reply.
    if (m_tempoEsgotado) return;
    m_tempoEsgotado = true;
    m_janela.TimeOut()->stop();
    // The box is released here, which is why legendaDownload and the upload's passo test it for
    // null before each use.
    m_janela.CaixaProgresso().LiberarCaixa();
    m_janela.MostrarInformacao(ComQuebras(Traduzir(txtTimeOut, m_janela.Idioma())));
}

// ---- the download ----------------------------------------------------------------------

void TDownloadMapa::falhou(const QString &detalhe)
{
    QString msg = ComQuebras(Traduzir(txtFalhaDownload, m_janela.Idioma()));
    if (!detalhe.isEmpty()) msg += u'\n' + detalhe;
    m_janela.MostrarMensagem(msg);
}

bool TDownloadMapa::BaixarMapaECU(bool pPerguntar)
{
    TLinkECU &ecu = m_janela.LinkECU();
    // Refused while the link is busy or either transfer runs, since both share these flags and the
    // timer.
    if (link().Ocupado() || BaixandoMapa || EnviandoMapa) return false;
    ecu.dsPICBootloader.QtdBusca = 0;

    m_janela.HabilitarBotao(TBotaoMapa::Baixar, false);
    AbrirCaixa(m_janela, ComQuebras(Traduzir(txtBaixandoMapa, m_janela.Idioma())), true);

    bool novoMapa = false;
    // A Cancel on the box just opened ends here, with only the button restored. No transfer has
    // started at this point.
    if (caixa()->Canceled()) {
        m_janela.HabilitarBotao(TBotaoMapa::Baixar, link().Conectado);
    } else {
        // Declared before the try, so EncerrarTransferencia also runs when an exception leaves the
        // block.
        TFim fim{*this};
        try {
            // The download replaces the map: its unsaved edits are saved or let go first,
            // and a Cancel ends it before anything is asked of the ECU.
            if (pPerguntar && !m_janela.PerguntarSalvarAlteracoes()) Abort();
            m_janela.FecharPaginas();
            IniciarTransferencia(false, TBotaoMapa::Baixar);
            m_janela.LimparGradeLogger();
            // BlocoDownload counts block requests from zero. The value -1 marks the step request
            // as the last one sent.
            BlocoDownload = 0;
            m_ultimoPedido = -1;
            // The blocks are gathered apart from the window's copies, and those copies change only
            // when all three blocks arrive.
            m_recebidos = TBlocosMapa{};
            m_chegou = {};
            m_janela.GravarTrace(QString());
            m_janela.GravarTrace(QStringLiteral("Iniciando processo de baixar mapa"));

            QString erro;
            try {
                TLinkOcupado ocupado(link());
                link().Resetar();
                // The whole chain runs inside this call. On return, either block 2 was stored, the
                // chain was interrupted, or no further reply came.
                SolicitarPassoDownload();
            } catch (const EAbort &) {
                // No reply after the link's last poll.
            } catch (const Exception &e) {
                erro = TextoDoErro(e, m_janela.Idioma());
            }
            // The map password may be asked below: the time-out must not strike meanwhile.
            m_janela.TimeOut()->stop();
            // Only the download flag is lowered here; TFim still ends the transfer when the block
            // is left.
            BaixandoMapa = false;

            // A block counts as arrived only once receberBloco stored it with its tag. One missing
            // block fails the download even with no error text.
            const bool completo = m_chegou[0] && m_chegou[1] && m_chegou[2];
            if (!completo || Interrompida() || !erro.isEmpty()) {
                // After a time-out, TimeOutTimer has already told the user, so no second message
                // is shown.
                if (!m_tempoEsgotado) falhou(erro);
            } else {
                const bool cksBate = CksDosBlocosBate(m_janela, m_recebidos);
                m_montagem.ConverterBuffersEmMapa(m_recebidos, caixa());
                // The ECU's map is loaded all the same: the user is told it may be damaged.
                if (!cksBate) m_janela.Avisar(ComQuebras(Traduzir(txtCksDownload, m_janela.Idioma())));
                // The window's blocks become the received ones. The upload and the active-map
                // change copy blocks 1 and 2 from here and refuse a block without its tag.
                m_janela.Blocos() = m_recebidos;
                novoMapa = true;
                m_janela.GravarTrace(QStringLiteral("Processo de baixa de mapa sucesso"));
                m_janela.GravarTrace(QString());
                m_janela.MostrarMenu();
                m_janela.AbrirMapaInjecao();
                m_janela.MapaChegou(TOrigemMapa::ECU, QString());
                // Success goes to the status bar only when every check matched; otherwise the
                // warning above was the user's notice.
                if (cksBate) m_janela.StatusBar(Traduzir(txtSucesso, m_janela.Idioma()));
            }
        } catch (const EAbort &) {
            // The map password was refused: the open map stays, nothing is said.
        } catch (const Exception &e) {
            // Before the new map is in place, the failure text saying the open map is unchanged
            // holds. After that it would be false, so only the error is shown.
            if (!novoMapa) falhou(TextoDoErro(e, m_janela.Idioma()));
            else m_janela.MostrarMensagem(TextoDoErro(e, m_janela.Idioma()));
        } catch (const std::exception &e) {
            if (!novoMapa) falhou(QString::fromLocal8Bit(e.what()));
            else m_janela.MostrarMensagem(QString::fromLocal8Bit(e.what()));
        }
        m_janela.HabilitarBotao(TBotaoMapa::Baixar, link().Conectado);
    }
    // Runs on every path, including the cancelled one.
    m_janela.CaixaProgresso().FecharCaixa();
    return novoMapa;
}

void TDownloadMapa::SolicitarPassoDownload()
{
    TEuFTDI &l = link();
    m_janela.GravarLog(QStringLiteral("Baixar mapa ") + QString::number(BlocoDownload));
    m_janela.LinkECU().SetComando(ft_mapa);
    // A count past block 2 wraps back to 0, so the block request that follows the next acknowledge
    // stays in range.
    if (BlocoDownload > 2) BlocoDownload = 0;
    TLinkECU::Aguardar(0);
    // Checked after the wait, so an interruption noted meanwhile sends nothing and the chain
    // unwinds.
    if (Interrompida()) return;
    l.eDownload = true;
    l.Comando = QStringLiteral("<Zembrax_Map_0D>");
    m_janela.GravarTrace(l.Comando);
    m_janela.GravarTrace(QStringLiteral("F Mapa baixado: ") + QString::number(BlocoDownload));
    l.Modo = mdMapa;
    l.iMapaBaixado = 0;
    std::memcpy(l.TxBuffer.data(), "<Zembrax_Map_0D>", 16);
    // Set before the send, because the reply is handled inside WriteMapa and the handler must
    // already see the step request as the last one.
    m_ultimoPedido = -1;
    l.WriteMapa(15, TEuFTDI::RespostaCurta);
}

void TDownloadMapa::SolicitarBlocoMapa(int k)
{
    TEuFTDI &l = link();
    m_janela.LinkECU().SetComando(ft_mapa);
    l.eDownload = false;
    l.Modo = mdMapa;
    // Only the 13-byte prefix is rewritten here. The suffix characters at 13 and 14 change only
    // for a block number from 0 to 2.
    std::memcpy(l.TxBuffer.data(), "<Zembrax_Map_", 13);
    // Any other k repeats the block request still in the buffer.
    if (k >= 0 && k <= 2) {
        static const char *const sufixo[3] = {"00", "01", "04"};
        // Block plus one, so that 0 keeps standing for the step request. For example, k 2 gives 3
        // and the suffix 04.
        l.iMapaBaixado = k + 1;
        std::memcpy(l.TxBuffer.data() + 13, sufixo[k], 2);
        l.Comando = QString::fromLatin1(EtiquetaBloco[k]);
        m_ultimoPedido = k;
    }
    l.TxBuffer[15] = '>';
    // Incremented after the request, so the next acknowledge asks for the following block: after
    // block 0 has been asked for, BlocoDownload is 1.
    ++BlocoDownload;
    m_janela.GravarTrace(l.Comando);
    m_janela.GravarTrace(QStringLiteral("i Mapa baixado: ") + QString::number(l.iMapaBaixado));
    m_janela.GravarTrace(QStringLiteral("F Mapa baixado: ") + QString::number(BlocoDownload));
    // The expected reply length is that block's size. The clamp keeps the index within 0..2, so an
    // iMapaBaixado of 0 left by a step request reads block 0's size.
    l.WriteMapa(15, TamanhoBloco[std::clamp(l.iMapaBaixado - 1, 0, 2)]);
}

void TDownloadMapa::pedirDeNovo()
{
    // Rewinds the counter to the block last asked for, so that block is requested again after the
    // step request's acknowledge. For example, with block 1 asked, BlocoDownload goes from 2 to 1.
    // After a step request, m_ultimoPedido is -1 and the counter stays.
    if (m_ultimoPedido >= 0) BlocoDownload = m_ultimoPedido;
    SolicitarPassoDownload();
}

void TDownloadMapa::receberBloco(int bloco, int Tamanho)
{
    TEuFTDI &l = link();
    const QString tam = QString::number(Tamanho);
    if (bloco == 2) m_janela.GravarLog(QStringLiteral("Baixando buffer 256"));
    legendaDownload();
    if (bloco == 1) m_janela.GravarLog(QStringLiteral("Baixando buffer 128"));
    if (bloco > 0) l.Debug(QStringLiteral("Convertendo buffer ") + tam);

    const QByteArray resposta(reinterpret_cast<const char *>(l.RxBuffer.data()), Tamanho + 1);
    // A reply without the block's tag is not stored. It costs one repetition, and the last request
    // is made again.
    if (!TemEtiqueta(resposta, bloco)) {
        m_janela.GravarLog(QStringLiteral("Bloco sem etiqueta: ") + m_janela.LinkECU().TextoResposta());
        if (Repetir()) pedirDeNovo();
        return;
    }
    QByteArray *destino[3] = {&m_recebidos.xMap_00, &m_recebidos.xMap_01, &m_recebidos.xMap_04};
    *destino[bloco] = resposta;
    // This flag is what BaixarMapaECU requires for all three blocks.
    m_chegou[size_t(bloco)] = true;

    if (bloco > 0) l.Debug(QStringLiteral("Buffer ") + tam + QStringLiteral(" convertido"));
    if (bloco == 1) {
        m_janela.GravarLog(QStringLiteral("Buffer 128 baixado"));
        l.Debug(QStringLiteral("Baixar mapa"));
    }
    if (bloco == 2) {
        m_janela.GravarLog(QStringLiteral("buffer 256 baixado"));
        // Block 2 is the last one: no further request is sent, and the chain unwinds back to
        // BaixarMapaECU.
        return;
    }
    SolicitarPassoDownload();
}

void TDownloadMapa::TratarRespostaMapa(int Tamanho)
{
    // After a time-out or exhausted retries, every reply is dropped here, and that is how the
    // chain stops.
    if (Interrompida()) return;
    TEuFTDI &l = link();
    const QString texto = m_janela.LinkECU().TextoResposta();
    if (Tamanho == 6) {
        l.Debug(QStringLiteral("Recebimento tamanho = 6 / ") + texto);
        legendaDownload();
        m_janela.GravarLog(QStringLiteral("verificando conexão ") + texto);
        m_janela.GravarLog(texto.left(6));
        l.Debug(QStringLiteral("Baixar mapa"));
        // The ECU asks for the last request again: the same step, or the same block.
        if (Repetir()) pedirDeNovo();
    }
    // The 6-byte case also reaches this test. A longer reply is matched by its length against each
    // block size, and only an exact match is taken as that block.
    if (Tamanho > 4) {
        m_janela.GravarLog(QStringLiteral("Tamanho ") + QString::number(Tamanho));
        for (int b = 0; b < 3; ++b)
            if (Tamanho == TamanhoBloco[b]) receberBloco(b, Tamanho);
    }
    if (Tamanho == 4) {
        const QString ack = texto.left(4);
        const QString bloco = QString::number(BlocoDownload);
        m_janela.GravarLog(ack);
        l.Debug(QStringLiteral("Baixando mapa: ") + ack);
        l.Debug(QStringLiteral("Mapa: ") + bloco);
        m_janela.GravarLog(QStringLiteral("Baixando mapa ") + texto);
        m_janela.GravarLog(QStringLiteral("Mapa: ") + bloco);
        // An acknowledge where a block was due repeats the request still in the buffer.
        if (m_ultimoPedido >= 0 && !Repetir()) return;
        SolicitarBlocoMapa(BlocoDownload);
    }
}
