// The map download against the simulated ECU: frames, waits and trace of a whole
// download, the repetitions, every fault the ECU can inject at each frame, the
// time-out and the busy link.

#include "EsperasDoLink.h"
#include "JanelaMapaTeste.h"

#include "EuDialogs.h"
#include "VerificacaoVisual.h"
#include "uConfigLocal.h"
#include "uTextosMapa.h"

#include <array>

#include <QDialog>

namespace {

// The step request, which is sent before each block request in a download.
const QByteArray kPasso = QByteArrayLiteral("<Zembrax_Map_0D");
// The block requests, in download order, for blocks 0, 1 and 2.
const QByteArray kPedido[3] = {"<Zembrax_Map_00", "<Zembrax_Map_01", "<Zembrax_Map_04"};

// The dispatcher's two trace lines for a reply.
QStringList Resposta(const QByteArray &reply)
{
    // The first trace line is the reply's first 16 bytes, padded with NULs when shorter. For
    // example, "<Ok>" becomes those 4 characters and 12 NULs, and the second line reads "Tamanho:
    // 4".
    return {QString::fromLatin1(reply.left(16).leftJustified(16, '\0')),
            QStringLiteral("Tamanho: ") + QString::number(reply.size())};
}

} // namespace

// Checks shared by the download tests. Each checks what the transfer left in the test window
// (janela), the download object and the link.
class DownloadMapa : public RoadsMapa {
protected:
    // The transfer ended cleanly, whatever its outcome.
    void EsperarFimLimpo()
    {
        // Whether the download succeeded or failed, no transfer flag, timer, progress or link lock
        // may stay set, and the download button must be enabled again.
        EXPECT_FALSE(download.BaixandoMapa);
        EXPECT_FALSE(download.EnviandoMapa);
        EXPECT_FALSE(janela.timeOut.isActive());
        EXPECT_TRUE(janela.botoes[TBotaoMapa::Baixar]);
        EXPECT_FALSE(janela.progresso);
        EXPECT_FALSE(link.Ocupado());
    }
    // A new map built from exactly the ECU's three blocks.
    void EsperarMapaDoEcu(const TZembrax *antigo)
    {
        // On success the map must be a new object. Block 0 is kept with the start marker added,
        // and the map's RX image must equal block 0 as the ECU sent it.
        ASSERT_NE(MapaAtual(), nullptr);
        EXPECT_NE(MapaAtual(), antigo);
        EXPECT_EQ(janela.blocos.xMap_00, Buffer(ComMarcadorDePartida(sim.block(0))));
        EXPECT_EQ(janela.blocos.xMap_01, Buffer(sim.block(1)));
        EXPECT_EQ(janela.blocos.xMap_04, Buffer(sim.block(2)));
        EXPECT_EQ(ImagemRX(*MapaAtual()), Buffer(sim.block(0)));
        EXPECT_EQ(janela.status, QStringList{QStringLiteral("Operação realizada com sucesso!")});
        EXPECT_TRUE(janela.mensagens.isEmpty()) << janela.mensagens.join(u'|').toStdString();
    }
    // The map that was open stays, and so do the buffers; the user was told once.
    void EsperarFalha(const TZembrax *antigo, const TBlocosMapa &antes)
    {
        // On failure the same map object and the three buffers must be unchanged, with no status
        // line and exactly one message that starts with the download failure text.
        EXPECT_EQ(MapaAtual(), antigo);
        EXPECT_EQ(janela.blocos.xMap_00, antes.xMap_00);
        EXPECT_EQ(janela.blocos.xMap_01, antes.xMap_01);
        EXPECT_EQ(janela.blocos.xMap_04, antes.xMap_04);
        EXPECT_TRUE(janela.status.isEmpty());
        ASSERT_EQ(janela.mensagens.size(), 1);
        EXPECT_TRUE(janela.mensagens[0].startsWith(QStringLiteral("Não foi possível baixar o mapa da ECU.\n")));
    }
    // Copies the map's RX bytes into a QByteArray so they can be compared with the simulated
    // block.
    static QByteArray ImagemRX(const TZembrax &m)
    {
        QByteArray r;
        for (uint8_t b : m.RX) r.append(char(b));
        return r;
    }
};

// A clean download of three blocks. Blocks 1 and 2 use different makeBlock arguments so the test
// can tell which block fed which part of the map.
TEST_F(DownloadMapa, DownloadCompletoFazSeisQuadrosComSuasEsperasETrace)
{
    sim.setBlock(1, SimulatedEcu::makeBlock(1, 3));
    sim.setBlock(2, SimulatedEcu::makeBlock(2, 5));
    const TZembrax *antigo = AbrirMapaAntigo();
    janela.tempoReal = true;
    bool tempoRealDuranteOEnvio = true;
    // Records the real-time flag at the moment block 0's request is traced. This shows that real
    // time was stopped while the transfer ran.
    janela.aoTracar = [&](const QString &t) {
        if (t == QLatin1String("<Zembrax_Map_00>")) tempoRealDuranteOEnvio = janela.tempoReal;
    };

    EXPECT_TRUE(download.BaixarMapaECU());

    // Each of the three blocks is one step request followed by that block's request, so six
    // frames.
    EXPECT_EQ(bytesEnviados(), (QList<QByteArray>{kPasso, kPedido[0], kPasso, kPedido[1], kPasso, kPedido[2]}));
    // The reset's pause and the reopen's emptying of the line, then the fixed wait of each request.
    EXPECT_EQ(sim.waits(), (QList<int>{500, kAbertura} + EsperasDoLink({50, 1000, 50, 500, 50, 300})));
    // The trace starts and ends with an empty line. Between them each block adds seven lines:
    // step, progress before, acknowledge reply, request label, progress after, progress again, and
    // the block reply.
    QStringList esperado{QString(), QStringLiteral("Iniciando processo de baixar mapa")};
    const char *etiqueta[3] = {"<Zembrax_Map_00>", "<Zembrax_Map_01>", "<Zembrax_Map_04>"};
    for (int k = 0; k < 3; ++k) {
        esperado << QStringLiteral("<Zembrax_Map_0D>") << QStringLiteral("F Mapa baixado: %1").arg(k)
                 << Resposta("<Ok>") << QString::fromLatin1(etiqueta[k])
                 << QStringLiteral("i Mapa baixado: %1").arg(k + 1) << QStringLiteral("F Mapa baixado: %1").arg(k + 1)
                 << Resposta(sim.block(k));
    }
    esperado << QStringLiteral("Processo de baixa de mapa sucesso") << QString();
    EXPECT_EQ(janela.trace, esperado);

    EsperarMapaDoEcu(antigo);
    EXPECT_EQ(MapaAtual()->ControleMapa.MapaAtivo, 1);
    EXPECT_EQ(MapaAtual()->ControleMapa.NomeMapa2, QStringLiteral("Mapa 5").rightJustified(20));
    // The first entry of the complementary 3D list must come from byte 16 of block 2, read as a
    // signed byte.
    EXPECT_EQ(MapaAtual()->Injecao.Mapa3DComplementar[0].Lista[0], int8_t(sim.block(2)[16]));
    EXPECT_EQ(janela.chegadas, QList<TOrigemMapa>{TOrigemMapa::ECU});
    EXPECT_EQ(janela.perguntasMapa, 1);
    EXPECT_EQ(download.BlocoDownload, 3);
    EXPECT_EQ(link.iMapaBaixado, 3);
    // Real time was off during the transfer and was started again exactly once afterwards.
    EXPECT_FALSE(tempoRealDuranteOEnvio);
    EXPECT_EQ(janela.tempoRealIniciado, 1);
    EXPECT_EQ(janela.paginasFechadas, 1);
    EXPECT_EQ(janela.gradeLimpa, 1);
    EXPECT_EQ(janela.menus, 1);
    EXPECT_EQ(janela.editores, 1);
    EXPECT_EQ(sim.resets(), 1);
    EsperarFimLimpo();
}

// A block whose stored check does not match: the ECU's map loads as it came, with one
// notice in the program's language that its values may be damaged, and no success.
TEST_F(DownloadMapa, CheckByteQueNaoBateCarregaOMapaComUmAvisoSemSucesso)
{
    // Which blocks get a wrong check byte, and the language (idioma) the notice must use.
    struct Caso {
        std::array<bool, 3> errado;
        int idioma;
    };
    const Caso casos[] = {
        {{true, false, false}, 0}, {{false, true, false}, 1}, {{false, false, true}, 2}, {{true, true, true}, 3},
    };
    for (const Caso &c : casos) {
        QStringList esperados;
        for (int b = 0; b < 3; ++b)
            if (c.errado[size_t(b)]) esperados << QStringLiteral("Cks não bate: bloco %1").arg(b);
        SCOPED_TRACE(esperados.join(u'|').toStdString());
        // Each case switches the language, so the expected notice is the translation for that
        // language.
        ConfigLocal().SetIdioma(TIdioma(c.idioma));
        const TZembrax *antigo = AbrirMapaAntigo();
        janela.avisos.clear();
        janela.mensagens.clear();
        janela.trace.clear();
        janela.status.clear();
        for (int b = 0; b < 3; ++b) {
            QByteArray bloco = b == 0 ? Imagem() : SimulatedEcu::makeBlock(b, 3);
            // XOR with 0x5A always changes the block's last byte. For block b that byte is at
            // TamanhoBloco[b] - 1.
            if (c.errado[size_t(b)]) bloco[TamanhoBloco[b] - 1] = char(bloco[TamanhoBloco[b] - 1] ^ 0x5A);
            sim.setBlock(b, bloco);
        }

        EXPECT_TRUE(download.BaixarMapaECU());

        // The notice appears exactly once, even when all three blocks are wrong (the last case).
        // The trace still names each wrong block separately.
        EXPECT_EQ(janela.avisos, QStringList{ComQuebras(Traduzir(txtCksDownload, c.idioma))});
        EXPECT_TRUE(janela.mensagens.isEmpty());
        EXPECT_TRUE(janela.status.isEmpty()) << janela.status.join(u'|').toStdString();
        QStringList tracados;
        for (const QString &t : janela.trace)
            if (t.startsWith(QStringLiteral("Cks"))) tracados << t;
        EXPECT_EQ(tracados, esperados);
        // The map loads, from the blocks as they came.
        ASSERT_NE(MapaAtual(), nullptr);
        EXPECT_NE(MapaAtual(), antigo);
        EXPECT_EQ(ImagemRX(*MapaAtual()), Buffer(sim.block(0)));
        EXPECT_EQ(janela.blocos.xMap_01, Buffer(sim.block(1)));
        EXPECT_EQ(janela.blocos.xMap_04, Buffer(sim.block(2)));
        EsperarFimLimpo();
    }
    // Sets the language back to tBR so later tests see the default.
    ConfigLocal().SetIdioma(tBR);
}

// The fault moves to a different block's request in each pass. The map is cleared first, so
// success is judged against no earlier map.
TEST_F(DownloadMapa, RepeticaoPedidaAUmPedidoDeBlocoPedeOMesmoBlocoDeNovo)
{
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        DefinirMapaAtual(nullptr);
        primeiroQuadro = int(sim.frames().size());
        janela.status.clear();
        // The request of block k is frame 2k + 1.
        sim.failFrame(primeiroQuadro + 2 * k + 1, Fault::repeat6());

        EXPECT_TRUE(download.BaixarMapaECU());

        QList<QByteArray> esperado;
        for (int b = 0; b < 3; ++b) {
            esperado << kPasso << kPedido[b];
            // A repeat asked for at a block request sends the step again as well as the request.
            if (b == k) esperado << kPasso << kPedido[b];
        }
        EXPECT_EQ(bytesEnviados(), esperado);
        EsperarMapaDoEcu(nullptr);
        EsperarFimLimpo();
    }
}

TEST_F(DownloadMapa, RepeticaoPedidaAoPassoRepeteOPasso)
{
    // Frame 2 is the second step request. Asking for a repeat there resends only the step, then
    // the download goes on with block 1's request.
    sim.failFrame(primeiroQuadro + 2, Fault::repeat6());
    EXPECT_TRUE(download.BaixarMapaECU());
    EXPECT_EQ(bytesEnviados(),
              (QList<QByteArray>{kPasso, kPedido[0], kPasso, kPasso, kPedido[1], kPasso, kPedido[2]}));
    EsperarMapaDoEcu(nullptr);
}

TEST_F(DownloadMapa, AcknowledgeNoLugarDoBloco2RepeteOPedidoDoBloco2)
{
    // Frame 5 is block 2's request. A 4-byte reply in place of the block makes only that request
    // be sent again, without a step.
    sim.failFrame(primeiroQuadro + 5, Fault::wrongLength(4));
    EXPECT_TRUE(download.BaixarMapaECU());
    EXPECT_EQ(bytesEnviados(),
              (QList<QByteArray>{kPasso, kPedido[0], kPasso, kPedido[1], kPasso, kPedido[2], kPedido[2]}));
    // The counter ends at 4, one more than the clean download's 3.
    EXPECT_EQ(download.BlocoDownload, 4);
    EsperarMapaDoEcu(nullptr);
}

// Every fault at every frame: a success is the ECU's map exactly, a failure leaves
// the open map and says so; the transfer always ends cleanly.
TEST_F(DownloadMapa, FalhasDoEcuEmCadaQuadro)
{
    // For Qualquer the outcome itself is not checked, but whichever it is must match the state
    // that success or failure leaves.
    enum Resultado { Sucesso, Falha, Qualquer };
    struct Caso {
        const char *nome;
        Fault falha;
        Resultado resultado;
    };
    const Caso casos[] = {
        {"sem resposta uma vez", Fault::noReply(), Sucesso},
        {"repetir", Fault::repeat6(), Sucesso},
        {"tamanho errado", Fault::wrongLength(100), Falha},
        {"lixo do mesmo tamanho", Fault::garbage(), Sucesso},
        {"lixo de 128 bytes", Fault::garbage(128), Qualquer},
        {"resposta partida", Fault::split(2), Falha},
        {"resposta atrasada", Fault::delay(30), Sucesso},
        {"resposta muito atrasada", Fault::delay(2500), Qualquer},
        {"adaptador desligado", Fault::unplug(), Falha},
    };
    for (const Caso &c : casos) {
        // Tries the fault at each of the six frames of a download.
        for (int quadro = 0; quadro < 6; ++quadro) {
            SCOPED_TRACE(std::string(c.nome) + " no quadro " + std::to_string(quadro));
            // An unplug fault in the previous case leaves the adapter out and the link closed, so
            // both are restored here.
            if (!sim.plugged()) sim.plug();
            if (!link.Conectado) link.Conectar();
            ASSERT_TRUE(link.Conectado);
            const TZembrax *antigo = AbrirMapaAntigo();
            const TBlocosMapa antes = janela.blocos;
            janela.status.clear();
            janela.mensagens.clear();
            primeiroQuadro = int(sim.frames().size());
            sim.failFrame(primeiroQuadro + quadro, c.falha);

            const bool ok = download.BaixarMapaECU();

            if (c.resultado != Qualquer) {
                EXPECT_EQ(ok, c.resultado == Sucesso);
            }
            if (ok) {
                EsperarMapaDoEcu(antigo);
            } else {
                EsperarFalha(antigo, antes);
            }
            EsperarFimLimpo();
            // When the adapter is pulled, the single failure message ends with the driver's status
            // text for an I/O error.
            if (c.falha.kind == Fault::Unplug && !ok) {
                EXPECT_TRUE(janela.mensagens.value(0).endsWith(TEuFTDI::TextoStatus(ft::IoError)));
            }
            // Let late bytes land before the next case.
            sim.advanceMs(6000);
            link.Resetar();
        }
    }
}

TEST_F(DownloadMapa, EcuMudoTerminaEmFalhaSemCaixaDeTempoEsgotado)
{
    const TZembrax *antigo = AbrirMapaAntigo();
    const TBlocosMapa antes = janela.blocos;
    // The ECU stays silent for the next 40 step requests, which is more than the download keeps
    // asking.
    sim.failNext(Req::MapStep, Fault::noReply(), 40);
    EXPECT_FALSE(download.BaixarMapaECU());
    // The first step request plus MaxConsultas retries, and then the download gives up with the
    // normal failure message and no time-out box.
    EXPECT_EQ(sim.count(Req::MapStep), 1 + TEuFTDI::MaxConsultas);
    EsperarFalha(antigo, antes);
    EsperarFimLimpo();
}

TEST_F(DownloadMapa, RepeticoesSemFimSaoCortadas)
{
    // Block 1's request is answered with a repeat 100 times. The download stops after
    // MaxRepeticoes repeats, so that request was sent MaxRepeticoes + 1 times.
    sim.failNext(Req::MapBlock1Request, Fault::repeat6(), 100);
    const TZembrax *antigo = AbrirMapaAntigo();
    const TBlocosMapa antes = janela.blocos;
    EXPECT_FALSE(download.BaixarMapaECU());
    EXPECT_EQ(sim.count(Req::MapBlock1Request), TDownloadMapa::MaxRepeticoes + 1);
    EsperarFalha(antigo, antes);
    EsperarFimLimpo();
}

TEST_F(DownloadMapa, TempoEsgotadoAvisaUmaVezEEncerraODownload)
{
    const TZembrax *antigo = AbrirMapaAntigo();
    const TBlocosMapa antes = janela.blocos;
    janela.tempoReal = true;
    // Fires the time-out twice while block 1 is being downloaded. The name says the user is warned
    // once.
    janela.aoTracar = [&](const QString &t) {
        if (t == QLatin1String("i Mapa baixado: 2")) {
            download.TimeOutTimer();
            download.TimeOutTimer();
        }
    };
    // The scripted answer to the time-out box is OK.
    modal.result(mrOk);

    EXPECT_FALSE(download.BaixarMapaECU());

    EXPECT_EQ(modal.last().text,
              QStringLiteral("Ops... Ocorreu algum problema na comunicação.\nReconecte sua injeção e tente novamente!"));
    // The block-1 request that was on its way is the last frame.
    EXPECT_EQ(bytesEnviados().size(), 4);
    EXPECT_EQ(MapaAtual(), antigo);
    EXPECT_EQ(janela.blocos.xMap_00, antes.xMap_00);
    EXPECT_TRUE(janela.mensagens.isEmpty());
    EXPECT_TRUE(janela.status.isEmpty());
    // Real time, which was on before the download, is on again after the time-out ends it.
    EXPECT_TRUE(janela.tempoReal);
    EsperarFimLimpo();
    // Once the transfer ended, a tick does nothing.
    download.TimeOutTimer();
}

// In English, French and Spanish the failure box of an adapter pulled out names the USB
// failure, and the time-out box says what to do, in that language and in no Portuguese.
TEST_F(DownloadMapa, UsbFailureAndTimeOutBoxesSpeakTheChosenLanguage)
{
    struct Linha {
        TIdioma idioma;
        const char *detalhe, *tempoEsgotado;
    };
    // For each language: the USB detail the unplug box must end with, and the full text of the
    // time-out box.
    const Linha linhas[] = {
        {tEN, "USB IO driver error", "Oops... A communication problem occurred.\nReconnect your ECU and try again!"},
        {tFR, "Erreur du pilote d'E/S USB",
         "Oups... Un problème de communication est survenu.\nRebranchez l'ECU et réessayez\u00A0!"},
        {tES, "Error en el controlador de E/S USB",
         "Ups... Ocurrió algún problema en la comunicación.\n¡Vuelva a conectar la ECU e inténtelo de nuevo!"},
    };
    for (const Linha &l : linhas) {
        SCOPED_TRACE(int(l.idioma));
        ConfigLocal().SetIdioma(l.idioma);
        if (!sim.plugged()) sim.plug();
        if (!link.Conectado) link.Conectar();
        ASSERT_TRUE(link.Conectado);
        AbrirMapaAntigo();
        janela.mensagens.clear();
        // Pulls the adapter at the first frame of this download.
        sim.failFrame(int(sim.frames().size()), Fault::unplug());
        EXPECT_FALSE(download.BaixarMapaECU());
        ASSERT_EQ(janela.mensagens.size(), 1);
        const QStringList linhasCaixa = janela.mensagens[0].split(u'\n');
        // The USB failure detail is the last line of the box.
        EXPECT_EQ(linhasCaixa.last(), QString::fromUtf8(l.detalhe));
        // None of the message's words may be Portuguese.
        EXPECT_TRUE(PalavrasEmPortugues(janela.mensagens[0]).isEmpty()) << janela.mensagens[0].toStdString();
        sim.advanceMs(6000);
        sim.plug();
        link.Conectar();
        ASSERT_TRUE(link.Conectado);

        // A single time-out tick during block 1 must bring up the translated box.
        janela.aoTracar = [&](const QString &t) {
            if (t == QLatin1String("i Mapa baixado: 2")) download.TimeOutTimer();
        };
        modal.result(mrOk);
        EXPECT_FALSE(download.BaixarMapaECU());
        // Removes the hook so a later download in the loop is not timed out.
        janela.aoTracar = nullptr;
        EXPECT_EQ(modal.last().text, QString::fromUtf8(l.tempoEsgotado));
        // The text, the title and every button of the time-out box are checked for Portuguese
        // words.
        for (const QString &t : QStringList{modal.last().text, modal.last().title} + modal.last().buttons)
            EXPECT_TRUE(PalavrasEmPortugues(t).isEmpty()) << t.toStdString();
        sim.advanceMs(6000);
        link.Resetar();
    }
    ConfigLocal().SetIdioma(tBR);
}

TEST_F(DownloadMapa, LinkOcupadoNaoComecaOutroDownload)
{
    {
        // Holds the link busy only within this scope, and the download must refuse to start: it
        // sends no frame and shows no progress.
        TLinkOcupado ocupado(link);
        EXPECT_FALSE(download.BaixarMapaECU());
    }
    EXPECT_TRUE(quadros().isEmpty());
    EXPECT_FALSE(janela.progresso);
}
