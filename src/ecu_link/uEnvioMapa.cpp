/*
 * Sends the current map to the ECU and changes the ECU's active map, both as chains of requests
 * and replies driven by registered handlers. The upload uses TDownloadMapa's transfer flags,
 * time-out and repetition count. EnviarMapaECU starts the transfer and sends the step request, and
 * TratarRespostaEnvio advances PassoEnvio so that it is odd while a step request awaits its
 * acknowledge and even while block 0, 1 or 2 does. Blocks 1 and 2 are built from the window's
 * copies received from the ECU; one without a valid copy is skipped and listed to the user at the
 * end. The active-map change keeps its own state and retry count: EnviarMapaAtivo answers an
 * acknowledged step request with block 1 carrying the new number, and a second acknowledge lets
 * btnTrocarMapaClick update the map.
 */
#include "uEnvioMapa.h"

#include "uTextosMapa.h"
#include "uDownloadMapa.h"
#include "uEuFTDI.h"
#include "uLinkECU.h"
#include "uZembrax.h"

#include <QTimer>
#include <cstring>

namespace {

// Writes the 20-character slot of a map name: padded on the left with blanks, one byte a character.
void GravarNome(uint8_t *destino, const QString &nome)
{
    // With truncation on, short names are padded and long ones cut to exactly 20 characters. For
    // example, "ABC" becomes 17 blanks followed by ABC.
    const QString n = nome.rightJustified(20, u' ', true);
    for (int j = 0; j < 20; ++j) destino[j] = ByteDoCaractere(n[j]);
}

QString Erro(const std::exception &e) { return QString::fromLocal8Bit(e.what()); }

} // namespace

TEnvioMapa::TEnvioMapa(IJanelaMapa &janela, TDownloadMapa &download) : m_janela(janela), m_download(download)
{
    // Both handlers capture this, so the destructor registers nullptr for the same commands.
    m_janela.LinkECU().RegistrarTratador(ft_enviar, [this](int n) { TratarRespostaEnvio(n); });
    m_janela.LinkECU().RegistrarTratador(ft_alteracaomapa, [this](int n) { EnviarMapaAtivo(n); });
}

TEnvioMapa::~TEnvioMapa()
{
    m_janela.LinkECU().RegistrarTratador(ft_enviar, nullptr);
    m_janela.LinkECU().RegistrarTratador(ft_alteracaomapa, nullptr);
}

TEuFTDI &TEnvioMapa::link() const { return m_janela.LinkECU().EuFTDI(); }

void TEnvioMapa::falhou(const TTexto &texto, const QString &detalhe)
{
    QString msg = ComQuebras(Traduzir(texto, m_janela.Idioma()));
    if (!detalhe.isEmpty()) msg += u'\n' + detalhe;
    m_janela.MostrarMensagem(msg);
}

// ---- upload --------------------------------------------------------------------------------

bool TEnvioMapa::EnviarMapaECU()
{
    TLinkECU &ecu = m_janela.LinkECU();
    // Refused while the link is busy or a download or upload runs, because the flags and timer are
    // shared with TDownloadMapa.
    if (link().Ocupado() || m_download.BaixandoMapa || m_download.EnviandoMapa) return false;
    ecu.dsPICBootloader.QtdBusca = 0;
    if (!MapaAtual()) return false;
    try {
        // The editors' edits join the map, which is sent as shown; the one question
        // offers to save it to its file first, and its Cancel sends nothing.
        if (!m_janela.PerguntarSalvarAlteracoes()) return false;
        // The current map is fetched and tested again after the question, instead of reusing the
        // earlier test.
        const TZembrax *mapa = MapaAtual();
        if (!mapa) return false;
        // A refused password ends the upload quietly, before anything is sent.
        if (mapa->ControleMapa.SenhaHabilitada && !m_janela.SolicitarSenha(mapa->ControleMapa.Senha)) return false;
    } catch (const EAbort &) {
        return false;
    } catch (const Exception &e) {
        m_janela.MostrarMensagem(TextoDoErro(e, m_janela.Idioma()));
        return false;
    }

    // Every path past this point clears it again below.
    ecu.ECU_Baixar = true;
    m_janela.HabilitarBotao(TBotaoMapa::Enviar, false);
    ISlotCaixa &box = m_janela.CaixaProgresso();
    AbrirCaixa(m_janela, Traduzir(txtEnviandoInjecao, m_janela.Idioma()), true, 6);
    m_janela.GravarTrace(QString());
    m_janela.GravarTrace(QStringLiteral("Iniciando processo de enviar mapa"));

    bool sucesso = false;
    // A Cancel on the box just opened skips the transfer; the flag, the button and the box are
    // still restored below.
    if (!box.Caixa()->Canceled()) {
        // Declared outside the try, so the transfer ends when this block is left, before
        // ECU_Baixar is cleared.
        TDownloadMapa::TFim fim{m_download};
        QString erro;
        try {
            m_download.IniciarTransferencia(true, TBotaoMapa::Enviar);
            // Step 1 means the step request awaits its acknowledge. The completion flag and the
            // list of left-out blocks start empty for each upload.
            PassoEnvio = 1;
            m_concluido = false;
            m_naoEnviados.clear();
            TZembrax *mapa = MapaAtual();
            mapa->Salvar(m_janela.Blocos());
            mapa->SalvarCopias();
            try {
                TLinkOcupado ocupado(link());
                // The whole chain runs inside this call; on return, m_concluido tells whether step
                // 6 was reached.
                SolicitarPassoUpload();
            } catch (const EAbort &) {
                // No reply after the link's last poll.
            }
        } catch (const EAbort &) {
        } catch (const Exception &e) {
            erro = TextoDoErro(e, m_janela.Idioma());
        } catch (const std::exception &e) {
            erro = Erro(e);
        }
        // TFim ends the transfer only when this block closes, so the timer is stopped first to
        // keep it from striking while the messages below are shown.
        m_janela.TimeOut()->stop();
        if (m_concluido) {
            sucesso = true;
            // Blocks left unsent make it no plain success: the box names them.
            const bool inteiro = m_naoEnviados.isEmpty();
            if (inteiro) m_janela.StatusBar(Traduzir(txtSucesso, m_janela.Idioma()));
            else m_janela.StatusBarAviso(Traduzir(txtEnviadoSemPartes, m_janela.Idioma()));
            m_janela.GravarTrace(inteiro ? QStringLiteral("Mapa enviado com sucesso!")
                                         : QStringLiteral("Mapa enviado sem algumas partes."));
            m_janela.GravarTrace(QString());
            if (ICaixaProgresso *c = box.Caixa()) c->Close();
            // Each left-out block is named with its number: 1 gets txtBloco1, and any other number
            // gets txtBloco2.
            if (!inteiro) {
                QString msg = Traduzir(txtNaoEnviados, m_janela.Idioma());
                for (int b : m_naoEnviados)
                    msg += QStringLiteral("\n- ") + QString::number(b) + QStringLiteral(": ") +
                           Traduzir(b == 1 ? txtBloco1 : txtBloco2, m_janela.Idioma());
                m_janela.MostrarMensagem(msg);
            }
        } else if (!m_download.TempoEsgotado()) {
            falhou(txtFalhaEnvio, erro);
        }
    }
    ecu.ECU_Baixar = false;
    m_janela.HabilitarBotao(TBotaoMapa::Enviar, link().Conectado);
    box.FecharCaixa();
    return sucesso;
}

void TEnvioMapa::SolicitarPassoUpload()
{
    // An interrupted transfer sends nothing here, so the chain ends.
    if (m_download.Interrompida()) return;
    TEuFTDI &l = link();
    // Zeroing clears the bytes left over from a block sent before.
    l.TxBuffer.fill(0);
    m_janela.LinkECU().SetComando(ft_enviar);
    l.Modo = mdEnviar;
    l.Comando = QStringLiteral("<Zembrax_Map_0U>");
    m_janela.GravarTrace(l.Comando);
    std::memcpy(l.TxBuffer.data(), "<Zembrax_Map_0U>", 16);
    l.WriteMapaEnviar(15, TEuFTDI::RespostaCurta);
}

void TEnvioMapa::EnviarBloco00()
{
    PassoEnvio = 2;
    TEuFTDI &l = link();
    const TZembrax *mapa = MapaAtual();
    // The map was closed meanwhile: there is nothing to send.
    if (!mapa || mapa->RX.Count() < TamanhoImagem) return;
    m_janela.LinkECU().SetComando(ft_enviar);
    l.Modo = mdEnviar;
    // The first 16 bytes are block 0's tag; the bytes after it, up to TamanhoImagem, are copied
    // from the map's RX at the same positions.
    std::memcpy(l.TxBuffer.data(), EtiquetaBloco[0], 16);
    for (int i = 16; i < TamanhoImagem; ++i) l.TxBuffer[size_t(i)] = mapa->RX[i];
    l.Comando = QStringLiteral("<Zembrax_Map_00> 896...");
    m_janela.GravarTrace(l.Comando);
    l.WriteMapaEnviar(TamanhoBloco[0], TEuFTDI::RespostaCurta);
}

uint8_t *TEnvioMapa::copiaDoBloco(int bloco)
{
    TEuFTDI &l = link();
    l.Modo = mdEnviar;
    // Block 1 maps to xMap_01 and any other number to xMap_04. Both are the copies the last
    // download stored, and it stores them only when tagged.
    const QByteArray &buffer = bloco == 1 ? m_janela.Blocos().xMap_01 : m_janela.Blocos().xMap_04;
    if (!TemEtiqueta(buffer, bloco) || !MapaAtual()) {
        m_naoEnviados << bloco;
        return nullptr;
    }
    m_janela.LinkECU().SetComando(ft_enviar);
    l.TxBuffer.fill(0);
    CopiarComEtiqueta(l.TxBuffer.data(), buffer, bloco);
    return l.TxBuffer.data();
}

void TEnvioMapa::enviarBloco(int bloco)
{
    TEuFTDI &l = link();
    const int n = TamanhoBloco[bloco];
    // The last byte of the frame holds XorBytes over its first n-2 bytes. It is written after the
    // caller's changes, so it covers them.
    l.TxBuffer[size_t(n - 1)] = XorBytes(l.TxBuffer.data(), n - 2);
    l.Comando = QString::fromLatin1(EtiquetaBloco[bloco]) + QStringLiteral(" %1...").arg(n);
    m_janela.GravarTrace(l.Comando);
    l.WriteMapaEnviar(n, TEuFTDI::RespostaCurta);
}

bool TEnvioMapa::EnviarBloco01()
{
    PassoEnvio = 4;
    uint8_t *tx = copiaDoBloco(1);
    if (!tx) return false;
    const TControleMapa &cm = MapaAtual()->ControleMapa;
    const int m = cm.MapaAtivo;
    // Only the active map's name slot is rewritten. Slots start at byte 22 and are 20 bytes apart,
    // so map 3 takes bytes 62 to 81. The other names keep the ECU's values, and an active number
    // outside 1..5 leaves all five as they are.
    if (m >= 1 && m <= 5) GravarNome(tx + 22 + 20 * (m - 1), cm.NomeMapaAtivo());
    enviarBloco(1);
    return true;
}

bool TEnvioMapa::EnviarBloco04()
{
    PassoEnvio = 6;
    uint8_t *tx = copiaDoBloco(2);
    if (!tx) return false;
    // The rows one after the other; the 3-D area ends at byte 111.
    int pos = 16;
    const auto &linhas = MapaAtual()->Injecao.Mapa3DComplementar;
    for (int r = 0; r < linhas.Count(); ++r)
        for (int c = 0; c < linhas[r].Lista.Count() && pos < 112; ++c) tx[pos++] = uint8_t(linhas[r].Lista[c]);
    enviarBloco(2);
    return true;
}

bool TEnvioMapa::passo(const QString &legenda)
{
    // The box is fetched before each use, because TimeOutTimer may have released it.
    if (ICaixaProgresso *c = m_janela.CaixaProgresso().Caixa()) c->StepIt();
    if (ICaixaProgresso *c = m_janela.CaixaProgresso().Caixa()) c->SetCaption(legenda);
    // The interruption is checked after the box is updated, so the caption changes even when
    // nothing more is sent.
    return !m_download.Interrompida();
}

void TEnvioMapa::TratarRespostaEnvio(int Tamanho)
{
    m_janela.GravarTrace(QStringLiteral("F mapa enviado: ") + QString::number(PassoEnvio));
    // Replies that come after completion or an interruption change nothing.
    if (m_concluido || m_download.Interrompida()) return;
    if (Tamanho == 6) {
        // The ECU refused the last frame: one step back, then the step request.
        if (!m_download.Repetir()) return;
        // For example, a refusal at step 4 (block 1 sent) goes back to 3, so the next acknowledge
        // resends block 1. At step 1 the step stays at 1.
        if (PassoEnvio > 1) --PassoEnvio;
        SolicitarPassoUpload();
        return;
    }
    // Any length other than 4 or 6 keeps the step, spends one repetition and sends the step
    // request again.
    if (Tamanho != 4) {
        if (!m_download.Repetir()) return;
        SolicitarPassoUpload();
        return;
    }
    // A block left out goes straight on to the next step.
    for (;;) {
        switch (PassoEnvio) {
        case 0:
        case 1:
            m_janela.GravarTrace(QStringLiteral("Enviando Buffer 0"));
            PassoEnvio = 2;
            if (!passo(Traduzir(txtEnviandoInjecao, m_janela.Idioma()))) return;
            EnviarBloco00();
            return;
        case 2:
            m_janela.GravarTrace(QStringLiteral("Enviando pedido de buffer 1"));
            if (!passo(Traduzir(txtAguardandoResposta, m_janela.Idioma()))) return;
            PassoEnvio = 3;
            SolicitarPassoUpload();
            return;
        case 3:
            if (!passo(Traduzir(txtEnviandoIgnicao, m_janela.Idioma()))) return;
            m_janela.GravarTrace(QStringLiteral("Enviando Buffer 1"));
            PassoEnvio = 4;
            if (EnviarBloco01()) return;
            break;
        case 4:
            if (!passo(Traduzir(txtAguardandoResposta, m_janela.Idioma()))) return;
            m_janela.GravarTrace(QStringLiteral("Enviando pedido de buffer 2"));
            PassoEnvio = 5;
            SolicitarPassoUpload();
            return;
        case 5:
            if (!passo(Traduzir(txtEnviandoAjustes, m_janela.Idioma()))) return;
            m_janela.GravarTrace(QStringLiteral("Enviando Buffer 2"));
            PassoEnvio = 6;
            if (EnviarBloco04()) return;
            break;
        case 6:
            // EnviarMapaECU reads m_concluido as the upload's success.
            passo(Traduzir(txtEnvioSucesso, m_janela.Idioma()));
            m_janela.GravarTrace(QStringLiteral("Mapa enviado"));
            PassoEnvio = 0;
            m_concluido = true;
            return;
        default:
            return;
        }
    }
}

// ---- active-map change --------------------------------------------------------------------------

void TEnvioMapa::falhaTroca() { m_trocaFalhou = true; }

bool TEnvioMapa::btnTrocarMapaClick()
{
    // Refused on the same conditions as the upload, since the change also uses the link.
    if (link().Ocupado() || m_download.BaixandoMapa || m_download.EnviandoMapa) return false;
    TZembrax *mapa = MapaAtual();
    if (!mapa) return false;
    // The change rebuilds block 1 from the window's copy, so without a tagged copy from a download
    // there is nothing to send.
    if (!TemEtiqueta(m_janela.Blocos().xMap_01, 1)) {
        m_janela.MostrarMensagem(Traduzir(txtTrocaSemBloco1, m_janela.Idioma()));
        return false;
    }
    // Asked once for the whole act: the download that may follow does not ask again.
    if (!m_janela.PerguntarSalvarAlteracoes()) return false;
    mapa = MapaAtual();
    if (!mapa) return false;
    int escolhido = mapa->ControleMapa.MapaAtivo;
    // Nothing is sent when the choice is cancelled or equals the current active map.
    if (!m_janela.EscolherMapa(escolhido) || escolhido == mapa->ControleMapa.MapaAtivo) return false;

    // While FMapaAlteradoSucesso is false, the next acknowledge is taken as the answer to the step
    // request.
    FMapaAlteradoSucesso = false;
    m_novoMapa = escolhido;
    m_trocaConfirmada = false;
    m_trocaFalhou = false;
    m_repeticoesTroca = 0;

    // Downloading is blocked while the change runs, and it is enabled again below whatever the
    // outcome.
    m_janela.HabilitarBotao(TBotaoMapa::Baixar, false);
    // The success is told once the ECU confirmed, never while the change runs.
    AbrirCaixa(m_janela, Traduzir(txtAlterandoMapaAtivo, m_janela.Idioma()), false);
    QString erro;
    try {
        TLinkOcupado ocupado(link());
        // The change chain runs inside this call; on return, m_trocaConfirmada tells whether block
        // 1 was acknowledged.
        SolicitarTrocaDeMapa();
    } catch (const EAbort &) {
    } catch (const Exception &e) {
        erro = TextoDoErro(e, m_janela.Idioma());
    } catch (const std::exception &e) {
        erro = Erro(e);
    }
    m_janela.CaixaProgresso().FecharCaixa();
    m_janela.HabilitarBotao(TBotaoMapa::Baixar, link().Conectado);

    // Only what the ECU acknowledged changes the program's view of it.
    TZembrax *atual = MapaAtual();
    if (!m_trocaConfirmada || !atual) {
        falhou(txtFalhaTroca, erro);
        return false;
    }
    // A fact about the ECU, not an edit: the undo keeps it.
    atual->ControleMapa.MapaAtivo = m_novoMapa;
    atual->ControleBackup.MapaAtivo = m_novoMapa;
    QByteArray &x01 = m_janela.Blocos().xMap_01;
    x01.replace(0, m_bloco1Enviado.size(), m_bloco1Enviado);
    m_janela.StatusBar(Traduzir(txtAlteracaoSucesso, m_janela.Idioma()));

    // pPerguntar is false because the unsaved edits were asked about above.
    if (m_janela.Perguntar(Traduzir(txtBaixarNovoMapa, m_janela.Idioma()))) m_download.BaixarMapaECU(false);
    return true;
}

void TEnvioMapa::SolicitarTrocaDeMapa()
{
    TEuFTDI &l = link();
    m_janela.LinkECU().SetComando(ft_alteracaomapa);
    l.Modo = mdEnviar;
    l.Comando = QStringLiteral("<Zembrax_Map_0U>");
    std::memcpy(l.TxBuffer.data(), "<Zembrax_Map_0U>", 16);
    l.Write(15, TEuFTDI::RespostaCurta);
}

void TEnvioMapa::EnviarMapaAtivo(int Tamanho)
{
    // Once the change is confirmed or has failed, later replies are ignored.
    if (m_trocaConfirmada || m_trocaFalhou) return;
    if (Tamanho != 4) {
        // Refused or not understood: the step request and the block once more.
        if (++m_repeticoesTroca > TDownloadMapa::MaxRepeticoes) return falhaTroca();
        // Cleared so that the acknowledge of the resent step request sends block 1 again instead
        // of confirming the change.
        FMapaAlteradoSucesso = false;
        SolicitarTrocaDeMapa();
        return;
    }
    // An acknowledge that comes after block 1 was sent confirms the change.
    if (FMapaAlteradoSucesso) {
        m_trocaConfirmada = true;
        return;
    }
    const TZembrax *mapa = MapaAtual();
    if (!mapa) return falhaTroca();
    TEuFTDI &l = link();
    m_janela.LinkECU().SetComando(ft_alteracaomapa);
    l.Modo = mdEnviar;
    l.TxBuffer.fill(0);
    uint8_t *tx = l.TxBuffer.data();
    CopiarComEtiqueta(tx, m_janela.Blocos().xMap_01, 1);
    // Byte 16 carries the new map number and overwrites the copied value.
    tx[16] = uint8_t(m_novoMapa);
    const TControleMapa &cm = mapa->ControleMapa;
    const QString nomes[5] = {cm.NomeMapa1, cm.NomeMapa2, cm.NomeMapa3, cm.NomeMapa4, cm.NomeMapa5};
    // All five names are rewritten, in 20-byte slots from byte 22 through byte 121.
    for (int m = 0; m < 5; ++m) GravarNome(tx + 22 + 20 * m, nomes[m]);
    // The check byte covers everything written above, so it is computed last.
    tx[127] = XorBytes(tx, 126);
    // Kept so that btnTrocarMapaClick can put exactly these bytes into the window's copy once the
    // change is confirmed.
    m_bloco1Enviado = QByteArray(reinterpret_cast<const char *>(tx), TamanhoBloco[1]);
    l.Comando = QStringLiteral("<Zembrax_Map_01> 128...");
    // Set before Write, because the reply is handled inside that call; set after it, the
    // acknowledge of block 1 would send block 1 again.
    FMapaAlteradoSucesso = true;
    l.Write(TamanhoBloco[1], TEuFTDI::RespostaCurta);
}
