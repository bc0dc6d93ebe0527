// The map upload and the active-map change against the simulated ECU: download,
// edit, upload and the ECU holding the new bytes; frames byte for byte; blocks left
// out; repetitions; every fault at each frame; the password; the time-out.

#include "EsperasDoLink.h"
#include "JanelaMapaTeste.h"

#include "EuDialogs.h"


namespace {

const QByteArray kPassoDoEnvio = QByteArrayLiteral("<Zembrax_Map_0U");

// Builds the block 0 frame the upload should send: the label EtiquetaBloco[0], then the 880 bytes
// at RX[16..895]. The frame comes to 896 bytes, the size tamanhos() reports, only when the label
// is 16 bytes long.
QByteArray Bloco0De(const TZembrax &m)
{
    QByteArray b(EtiquetaBloco[0]);
    for (int i = 16; i < 896; ++i) b.append(char(m.RX[i]));
    return b;
}

// Recomputes the check byte of an expected block edited by hand, so it can equal the block the
// upload sends.
void CorrigirXor(QByteArray &b) { SimulatedEcu::fixCheckByte(b); }

} // namespace

class EnvioMapa : public RoadsMapa {
protected:
    // Checks what every finished upload must leave behind, whether it succeeded or failed: nothing
    // sending, time-out timer stopped, Enviar button enabled, ECU not downloading, no progress
    // box, link free.
    void EsperarFimLimpo()
    {
        EXPECT_FALSE(download.EnviandoMapa);
        EXPECT_FALSE(janela.timeOut.isActive());
        EXPECT_TRUE(janela.botoes[TBotaoMapa::Enviar]);
        EXPECT_FALSE(ecu.ECU_Baixar);
        EXPECT_FALSE(janela.progresso);
        EXPECT_FALSE(link.Ocupado());
    }
    // Another advance in one rpm cell, a whole number of degrees (exact in the image).
    void EditarUmValor(int celula = 10)
    {
        Currency &v = MapaAtual()->Ignicao.IgnicaoXRPM[celula];
        // Toggles, so each call changes the cell whatever it held: 10 becomes 12, and any other
        // value becomes 10.
        v = v == Currency(10) ? Currency(12) : Currency(10);
    }
    // The waits that take time (the bar's steps only pump the event queue).
    QList<int> esperas() const
    {
        QList<int> out;
        // Zero-length waits are dropped.
        for (int w : sim.waits())
            if (w > 0) out << w;
        return out;
    }
    // The start of the message every failed upload must show.
    static const QString kFalha;
};

const QString EnvioMapa::kFalha = QStringLiteral("Não foi possível enviar o mapa para a ECU.\nA ECU não confirmou o envio.");

TEST_F(EnvioMapa, BaixarEditarEnviarEOEcuGuardaOsBytesNovos)
{
    // Block 1 gets its content from makeBlock(1, 2) before the download, so the upload has a known
    // block 1 to send back.
    sim.setBlock(1, SimulatedEcu::makeBlock(1, 2));
    Baixar();
    // Only block 0 is edited, so blocks 1 and 2 must go back exactly as they were after the
    // download.
    const QByteArray bloco1 = sim.block(1), bloco2 = sim.block(2);
    EditarUmValor();
    const Currency novo = MapaAtual()->Ignicao.IgnicaoXRPM[10];
    janela.tempoReal = true;
    janela.perguntasMapa = 0;

    EXPECT_TRUE(envio.EnviarMapaECU());

    // Three step-and-block pairs: a 15-byte step, then block 0 (896 bytes), block 1 (128) and
    // block 2 (256).
    EXPECT_EQ(tamanhos(), (QList<int>{15, 896, 15, 128, 15, 256}));
    const QList<QByteArray> q = bytesEnviados();
    EXPECT_EQ(q[0], kPassoDoEnvio);
    EXPECT_EQ(q[1], Bloco0De(*MapaAtual()));
    EXPECT_EQ(q[2], kPassoDoEnvio);
    EXPECT_EQ(q[3], bloco1);
    EXPECT_EQ(q[4], kPassoDoEnvio);
    EXPECT_EQ(q[5], bloco2);
    // Each request goes out 100 ms after the one before began, except after block 0,
    // which is longer than that on the line: the next request follows once its
    // acknowledge has arrived whole.
    const QList<SimulatedEcu::Frame> f = quadros();
    QList<uint64_t> intervalos;
    // Gaps between the starts of consecutive frames, in microseconds; six frames give five gaps.
    for (qsizetype i = 1; i < f.size(); ++i) intervalos << f[i].atUs - f[i - 1].atUs;
    // Lower bound for the gap after block 0: the time the simulator gives 900 bytes on the line.
    const uint64_t naLinha = SimulatedEcu::wireUs(896 + 4);
    ASSERT_EQ(intervalos.size(), 5);
    EXPECT_EQ(intervalos[0], 100000u);
    EXPECT_GE(intervalos[1], naLinha);
    // That acknowledge comes after the wait: it is read once the line has been quiet.
    EXPECT_LE(intervalos[1], naLinha + 5000 + 2 * kLinhaQuieta * 1000);
    EXPECT_EQ(intervalos.mid(2), QList<uint64_t>(3, 100000));
    // The ECU stored exactly the block that was sent, in a single write, and it differs from the
    // downloaded image.
    EXPECT_EQ(sim.block(0), q[1]);
    EXPECT_NE(sim.block(0), Imagem());
    EXPECT_EQ(sim.blockWrites(0), 1);

    // What the ECU now holds decodes to the edited value.
    janela.blocos.xMap_00 = Buffer(sim.block(0));
    // Decoding the ECU's block 0 through the same assembly path closes the loop from edit to
    // stored bytes.
    montagem.ConverterBuffersEmMapa();
    EXPECT_EQ(MapaAtual()->Ignicao.IgnicaoXRPM[10], novo);

    // The one question about the map, once, before anything is sent.
    EXPECT_EQ(janela.perguntasMapa, 1);
    EXPECT_TRUE(janela.perguntas.isEmpty());
    EXPECT_EQ(janela.status, QStringList{QStringLiteral("Operação realizada com sucesso!")});
    EXPECT_TRUE(janela.mensagens.isEmpty());
    // PassoEnvio must be back at 0 so the next upload starts from the first step.
    EXPECT_EQ(envio.PassoEnvio, 0);
    EXPECT_TRUE(janela.tempoReal);
    EXPECT_TRUE(janela.trace.contains(QStringLiteral("Iniciando processo de enviar mapa")));
    // The trace ends with the success line followed by an empty line.
    EXPECT_EQ(janela.trace.mid(janela.trace.size() - 2),
              (QStringList{QStringLiteral("Mapa enviado com sucesso!"), QString()}));
    EsperarFimLimpo();
}

TEST_F(EnvioMapa, MapaDeArquivoSemDownloadEnviaOBloco0EAvisaDosOutros)
{
    // A map built from defaults has no downloaded blocks 1 and 2.
    auto m = std::make_unique<TZembrax>();
    m->CarregarDados();
    DefinirMapaAtual(std::move(m));

    EXPECT_TRUE(envio.EnviarMapaECU());

    // The steps for blocks 1 and 2 still go out, but no block follows either of them.
    EXPECT_EQ(bytesEnviados(), (QList<QByteArray>{kPassoDoEnvio, Bloco0De(*MapaAtual()), kPassoDoEnvio, kPassoDoEnvio}));
    EXPECT_TRUE(janela.perguntas.isEmpty());
    EXPECT_EQ(sim.blockWrites(1), 0);
    EXPECT_EQ(sim.blockWrites(2), 0);
    // Not a plain success: the status says parts are missing and the box which ones.
    EXPECT_TRUE(janela.status.isEmpty()) << janela.status.join(u'|').toStdString();
    EXPECT_EQ(janela.statusAviso, QStringList{QStringLiteral("Mapa enviado sem algumas partes.")});
    ASSERT_EQ(janela.mensagens.size(), 1);
    EXPECT_TRUE(janela.mensagens[0].startsWith(QStringLiteral("Enviado sem estas partes")));
    EXPECT_TRUE(janela.mensagens[0].contains(QStringLiteral("- 1: mapa ativo e nomes dos mapas")));
    EXPECT_TRUE(janela.mensagens[0].contains(QStringLiteral("- 2: mapa 3D complementar")));
    EXPECT_FALSE(janela.trace.contains(QStringLiteral("Mapa enviado com sucesso!")));
    EsperarFimLimpo();
}

TEST_F(EnvioMapa, NomeCurtoDoMapaAtivoVaiAlinhadoADireitaNoSeuLugar)
{
    sim.setBlock(1, SimulatedEcu::makeBlock(1, 4));
    Baixar();
    const QByteArray recebido = sim.block(1);
    // Three edits: the active map, the name of map 2, and one cell of block 2.
    MapaAtual()->ControleMapa.MapaAtivo = 2;
    MapaAtual()->ControleMapa.NomeMapa2 = QStringLiteral("abc");
    MapaAtual()->Injecao.Mapa3DComplementar[1].Lista[2] = -7;

    EXPECT_TRUE(envio.EnviarMapaECU());

    QByteArray esperado = recebido;
    // The name is right-aligned in its 20 bytes at offset 42: 17 spaces, then "abc".
    esperado.replace(42, 20, QByteArray(17, ' ') + "abc");
    CorrigirXor(esperado);
    EXPECT_EQ(sim.block(1), esperado);
    // Byte 16 goes back as received: the upload does not change the active map.
    EXPECT_EQ(sim.block(1)[16], recebido[16]);
    // The -7 lands at offset 26 of block 2, that is 16 + 8 + 2.
    EXPECT_EQ(sim.block(2)[16 + 8 + 2], char(-7));
}

TEST_F(EnvioMapa, RepeticaoNoPasso3VoltaUmPasso)
{
    Baixar();
    // The fault hits the step before block 1; two extra 15-byte steps go out before block 1 is
    // sent.
    sim.failFrame(primeiroQuadro + 2, Fault::repeat6());
    EXPECT_TRUE(envio.EnviarMapaECU());
    EXPECT_EQ(tamanhos(), (QList<int>{15, 896, 15, 15, 15, 128, 15, 256}));
}

TEST_F(EnvioMapa, Bloco0RecusadoEEnviadoDeNovo)
{
    Baixar();
    // Block 0 is refused and sent again after a new step; blockWrites(0) == 1 shows the refused
    // copy was not stored.
    sim.failFrame(primeiroQuadro + 1, Fault::repeat6());
    EXPECT_TRUE(envio.EnviarMapaECU());
    EXPECT_EQ(tamanhos(), (QList<int>{15, 896, 15, 896, 15, 128, 15, 256}));
    EXPECT_EQ(sim.blockWrites(0), 1);
}

// Every fault at every frame: a success means the ECU holds the three blocks as
// sent, a failure is told; the upload always ends cleanly.
TEST_F(EnvioMapa, FalhasDoEcuEmCadaQuadro)
{
    // Qualquer accepts either outcome; only the clean ending and the stored blocks are checked.
    enum Resultado { Sucesso, Falha, Qualquer };
    struct Caso {
        const char *nome;
        Fault falha;
        Resultado resultado;
    };
    const Caso casos[] = {
        {"sem resposta uma vez", Fault::noReply(), Sucesso},
        {"repetir", Fault::repeat6(), Sucesso},
        {"tamanho errado", Fault::wrongLength(100), Sucesso},
        {"lixo do mesmo tamanho", Fault::garbage(), Sucesso},
        {"resposta partida", Fault::split(2), Qualquer},
        {"resposta atrasada", Fault::delay(30), Sucesso},
        {"resposta muito atrasada", Fault::delay(2500), Qualquer},
        {"adaptador desligado", Fault::unplug(), Falha},
    };
    Baixar();
    int celula = 0;
    for (const Caso &c : casos) {
        // Six frames cover a whole upload, so every step and every block gets each fault.
        for (int quadro = 0; quadro < 6; ++quadro) {
            SCOPED_TRACE(std::string(c.nome) + " no quadro " + std::to_string(quadro));
            // The unplug case leaves the adapter out, so it is plugged back before the next run.
            if (!sim.plugged()) sim.plug();
            link.Resetar();
            // Cells 10 to 29 are edited in turn, so each upload carries a change the ECU has not
            // seen.
            EditarUmValor(10 + celula++ % 20);
            janela.status.clear();
            janela.mensagens.clear();
            // The fault index counts from the first frame of this upload, not from the start of
            // the test.
            primeiroQuadro = int(sim.frames().size());
            sim.failFrame(primeiroQuadro + quadro, c.falha);

            const bool ok = envio.EnviarMapaECU();

            if (c.resultado != Qualquer) {
                EXPECT_EQ(ok, c.resultado == Sucesso);
            }
            if (ok) {
                EXPECT_EQ(sim.block(0), Bloco0De(*MapaAtual()));
                EXPECT_EQ(janela.status, QStringList{QStringLiteral("Operação realizada com sucesso!")});
                EXPECT_TRUE(janela.mensagens.isEmpty());
            } else {
                EXPECT_TRUE(janela.status.isEmpty());
                ASSERT_EQ(janela.mensagens.size(), 1);
                EXPECT_TRUE(janela.mensagens[0].startsWith(kFalha));
            }
            EsperarFimLimpo();
            // Six simulated seconds pass between runs, longer than the 2500 ms delay case.
            sim.advanceMs(6000);
        }
    }
}

TEST_F(EnvioMapa, RespostasInesperadasSemFimFalhamComMensagem)
{
    Baixar();
    // The next 100 step requests get replies of the wrong length, more than any retry budget.
    sim.failNext(Req::UploadStep, Fault::wrongLength(10), 100);
    EXPECT_FALSE(envio.EnviarMapaECU());
    // The upload gives up after the first try plus MaxRepeticoes retries.
    EXPECT_EQ(sim.count(Req::UploadStep), TDownloadMapa::MaxRepeticoes + 1);
    EXPECT_EQ(janela.mensagens, QStringList{kFalha});
    EXPECT_TRUE(janela.status.isEmpty());
    EsperarFimLimpo();
}

TEST_F(EnvioMapa, SenhaDoMapaPedidaACadaEnvio)
{
    // Block 0 carries the password "7777", so the download and each upload ask for it.
    sim.setBlock(0, ComSenha(Imagem(), 493, "7777"));
    modal.answer(DigitarSenhas({QStringLiteral("7777")}));
    Baixar();

    // Refused: nothing sent, no box, nothing said.
    modal.answer(DigitarSenhas(QStringList(6, QStringLiteral("1234"))));
    // Six wrong entries, each confirmed with btnOk, exhaust the attempts and the upload is
    // refused.
    for (int i = 0; i < 6; ++i) modal.click(QStringLiteral("btnOk"));
    EXPECT_FALSE(envio.EnviarMapaECU());
    EXPECT_TRUE(quadros().isEmpty());
    EXPECT_TRUE(janela.mensagens.isEmpty());
    EXPECT_TRUE(janela.botoes.find(TBotaoMapa::Enviar) == janela.botoes.end());

    // The right password is asked for again on the next upload; the one typed for the download is
    // not reused.
    modal.answer(DigitarSenhas({QStringLiteral("7777")}));
    EXPECT_TRUE(envio.EnviarMapaECU());
    EXPECT_EQ(tamanhos(), (QList<int>{15, 896, 15, 128, 15, 256}));
}

TEST_F(EnvioMapa, TempoEsgotadoAvisaUmaVezEEncerraOEnvio)
{
    Baixar();
    janela.aoTracar = [&](const QString &t) {
        if (t == QLatin1String("Enviando pedido de buffer 1")) {
            download.TimeOutTimer();
            download.TimeOutTimer();
        }
    };
    modal.result(mrOk);

    EXPECT_FALSE(envio.EnviarMapaECU());

    EXPECT_EQ(modal.shown().size(), 1);
    EXPECT_EQ(tamanhos(), (QList<int>{15, 896}));
    EXPECT_TRUE(janela.mensagens.isEmpty());
    EXPECT_TRUE(janela.status.isEmpty());
    EsperarFimLimpo();
}

// ---- active-map change ----------------------------------------------------------------------

TEST_F(EnvioMapa, TrocaParaOMapa3)
{
    sim.setBlock(1, SimulatedEcu::makeBlock(1, 1));
    Baixar();
    const QByteArray recebido = sim.block(1);
    MapaAtual()->ControleMapa.NomeMapa4 = QStringLiteral("Rua");
    int ativoDuranteATroca = -1;
    janela.aoTracar = [&](const QString &t) {
        if (t == QLatin1String("Tamanho: 4")) ativoDuranteATroca = MapaAtual()->ControleMapa.MapaAtivo;
    };
    // Answers no to the offer to download the new map.
    janela.respostas = {false};
    janela.perguntasMapa = 0;
    // Rows count from 0, so row 2 is map 3; likewise, row 4 gives map 5 and row 0 keeps map 1.
    modal.answer(EscolherLinha(2));

    EXPECT_TRUE(envio.btnTrocarMapaClick());

    EXPECT_EQ(janela.perguntasMapa, 1);
    EXPECT_EQ(janela.perguntas, QStringList{QStringLiteral("Deseja baixar o novo mapa selecionado?")});
    QByteArray esperado = recebido;
    // Expected block 1: byte 16 holds the new map number, "Rua" is right-aligned in 20 bytes at
    // offset 82, and the check byte is recomputed.
    esperado[16] = 3;
    esperado.replace(82, 20, QByteArray(17, ' ') + "Rua");
    CorrigirXor(esperado);
    EXPECT_EQ(bytesEnviados(), (QList<QByteArray>{kPassoDoEnvio, esperado}));
    EXPECT_EQ(sim.waits(), EsperasDoLink({100, 100}));
    EXPECT_EQ(sim.block(1), esperado);
    EXPECT_EQ(ativoDuranteATroca, 1);
    // The active map changes in memory only after the ECU confirms it.
    EXPECT_EQ(MapaAtual()->ControleMapa.MapaAtivo, 3);
    EXPECT_EQ(janela.status, QStringList{QStringLiteral("Alteração realizada com sucesso!")});
    // The kept copy of block 1 is replaced by the block that was sent.
    EXPECT_EQ(janela.blocos.xMap_01, Buffer(esperado));
    EXPECT_TRUE(janela.botoes[TBotaoMapa::Baixar]);
    EXPECT_FALSE(janela.progresso);
    EXPECT_TRUE(janela.mensagens.isEmpty());
    EXPECT_FALSE(link.Ocupado());
}

TEST_F(EnvioMapa, TrocaSeguidaDoDownloadDoMapaNovo)
{
    Baixar();
    janela.respostas = {true};
    modal.answer(EscolherLinha(4));
    const int perguntasAntes = janela.perguntasMapa;
    EXPECT_TRUE(envio.btnTrocarMapaClick());
    // A step and block 1 for the change, then six 15-byte frames from the download that follows.
    EXPECT_EQ(tamanhos(), (QList<int>{15, 128, 15, 15, 15, 15, 15, 15}));
    EXPECT_EQ(MapaAtual()->ControleMapa.MapaAtivo, 5);
    // The map was asked about once, by the change: the download that follows asks nothing.
    EXPECT_EQ(janela.perguntasMapa, perguntasAntes + 1);
}

TEST_F(EnvioMapa, TrocaSemBloco1DesteProgramaNaoEnviaNada)
{
    auto m = std::make_unique<TZembrax>();
    m->CarregarDados();
    DefinirMapaAtual(std::move(m));
    // With no downloaded block 1 there is nothing to change, so the change is refused before any
    // question or frame.
    EXPECT_FALSE(envio.btnTrocarMapaClick());
    EXPECT_EQ(janela.mensagens, QStringList{QStringLiteral("Para trocar o mapa ativo, baixe antes o mapa da ECU.")});
    EXPECT_TRUE(quadros().isEmpty());
    EXPECT_TRUE(janela.perguntas.isEmpty());
}

TEST_F(EnvioMapa, TrocaParaOMesmoMapaOuCanceladaNaoEnviaNada)
{
    Baixar();
    modal.answer(EscolherLinha(0));
    // Row 0 is the map already active, so nothing is sent; a cancelled choice sends nothing
    // either.
    EXPECT_FALSE(envio.btnTrocarMapaClick());
    modal.click(QStringLiteral("btnCancelar"));
    EXPECT_FALSE(envio.btnTrocarMapaClick());
    EXPECT_TRUE(quadros().isEmpty());
    EXPECT_EQ(MapaAtual()->ControleMapa.MapaAtivo, 1);
    EXPECT_TRUE(janela.mensagens.isEmpty());
}

TEST_F(EnvioMapa, TrocaNaoConfirmadaNaoMudaOMapaAtivo)
{
    struct Caso {
        const char *nome;
        Req tipo;
        Fault falha;
        int vezes;
    };
    // The vezes count is set so every retry of each kind meets the fault: MaxRepeticoes + 1 for
    // refusals, 1 + MaxConsultas for silence, 1 for unplugging.
    const Caso casos[] = {
        {"bloco sem confirmacao", Req::Block1, Fault::wrongLength(10), TDownloadMapa::MaxRepeticoes + 1},
        {"passo recusado", Req::UploadStep, Fault::repeat6(), TDownloadMapa::MaxRepeticoes + 1},
        {"ECU muda", Req::UploadStep, Fault::noReply(), 1 + TEuFTDI::MaxConsultas},
        {"adaptador desligado", Req::Block1, Fault::unplug(), 1},
    };
    Baixar();
    QStringList legendas; // the box's captions seen at each traced step
    int vistas = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        if (!sim.plugged()) sim.plug();
        link.Resetar();
        janela.mensagens.clear();
        janela.perguntas.clear();
        janela.status.clear();
        // Saved to show that a failed change leaves the kept block 1 unchanged.
        const QByteArray antes = janela.blocos.xMap_01;
        sim.failNext(c.tipo, c.falha, c.vezes);
        modal.answer(EscolherLinha(1));
        legendas.clear();
        janela.aoTracar = [&](const QString &) {
            // Each traced step records the progress box caption, so a success shown midway would
            // be caught.
            if (janela.progresso) legendas << janela.progresso->Caption();
        };

        EXPECT_FALSE(envio.btnTrocarMapaClick());

        janela.aoTracar = nullptr;
        // Nothing while the change ran, nor after it, told a success.
        vistas += int(legendas.size());
        for (const QString &t : legendas + janela.status) EXPECT_FALSE(t.contains(QStringLiteral("sucesso"))) << t.toStdString();

        EXPECT_EQ(MapaAtual()->ControleMapa.MapaAtivo, 1);
        EXPECT_EQ(janela.blocos.xMap_01, antes);
        ASSERT_EQ(janela.mensagens.size(), 1);
        EXPECT_TRUE(janela.mensagens[0].startsWith(
            QStringLiteral("A ECU não confirmou a troca do mapa ativo.\nO mapa ativo não foi alterado.")));
        // No offer to download.
        EXPECT_TRUE(janela.perguntas.isEmpty());
        EXPECT_TRUE(janela.botoes[TBotaoMapa::Baixar]);
        EXPECT_FALSE(janela.progresso);
        sim.advanceMs(6000);
    }
    // Fails if no caption was ever seen, which would make the check on captions prove nothing.
    EXPECT_GT(vistas, 0) << "the box's caption was seen";
}
