// The firmware update against the simulated ECU: the whole sequence with its frames,
// waits, log and flash image; the package choice and its dialogs; and every way it
// can fail, each leaving the ECU's flash as the failure explains.

#include "JanelaBootloaderTeste.h"

#include "AppEnv.h"
#include "Ortografia.h"
#include "VerificacaoVisual.h"
#include "uFormGeracaoX9.h"
#include "uFormInformarECU.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace {

// Closing instruction appended to every failure that, once records have been sent, leaves the ECU
// without a validated firmware.
const QString kRefazer = QStringLiteral("Execute a atualização de firmware novamente.");
// The same message is expected whether the erase answers arrive garbled or never arrive.
const QString kApagarNaoConfirmado =
    QStringLiteral("A ECU não confirmou o apagamento da memória FLASH!\r\n"
                   "A ECU permanece no bootloader: execute a atualização de firmware novamente.");

// Firmware-tab log of a complete successful update, in order and starting with an empty line.
// Tests compare the log against it exactly.
QStringList LogSucesso()
{
    return {QString(),
            QStringLiteral("    Verificando a versão do bootloader"),
            QStringLiteral("    Bootloader versão: 2.6"),
            QStringLiteral("    Memória FLASH apagada!"),
            QStringLiteral("    Não desconecte o cabo \"USB\""),
            QStringLiteral("    Aguarde... Preparando arquivo"),
            QStringLiteral("    Processo demorado..."),
            QStringLiteral("    Não ligue a chave de ignição!"),
            QStringLiteral("    Não funcione o carro!"),
            QStringLiteral("    ECU J9 Versão: 8.53.0"),
            QStringLiteral("    Atualizando firmware Zembrax ECU J9 Versão: 8.53.0"),
            QStringLiteral("    Validando arquivo CRC..."),
            QStringLiteral("    Nova firmware atualizada com sucesso!"),
            QStringLiteral("    Inicializando ECU"),
            QStringLiteral("    Nova firmware atualizada com sucesso..."),
            QStringLiteral("    Favor desconectar sua injeção e reconectá-la")};
}

} // namespace

class BootloaderECU : public BootloaderFixture {};

// aoProcessar runs each time the update pumps messages. On the third pump it captures, mid-send,
// the panels, the gauge position, the command and real-time flags, the link's busy flag and the
// Atualizando flag. The expected values below are position 3/40, 3/40 = 7.50%, commands and real
// time off, link busy and update in progress.
TEST_F(BootloaderECU, AtualizacaoProgramaRegistroARegistroConfereOCRCESaltaUmaVez)
{
    const QString arquivo = gravarPadrao();
    janela.tempoReal = true;
    QStringList duranteOEnvio;
    janela.aoProcessar = [&] {
        if (janela.processamentos == 3)
            duranteOEnvio << janela.paineis[1] << janela.paineis[2] << QString::number(janela.posicao)
                          << QString::number(janela.comandos) << QString::number(janela.tempoReal)
                          << QString::number(link.Ocupado()) << QString::number(linkEcu.dsPICBootloader.Atualizando);
    };

    EXPECT_TRUE(road.BootloaderAtualizarFirmware(arquivo));

    // Request order: boot information, erase, the package's records, CRC read, then the jump.
    QList<QByteArray> esperado{Bootloader::PedidoLerInfo(), Bootloader::PedidoApagarFlash()};
    esperado += quadros;
    esperado << Bootloader::PedidoLerCRC() << Bootloader::PedidoSaltarAplicacao();
    EXPECT_EQ(enviados(), esperado);
    // One wait per request (slept in two: a look at the queue a quiet period before its
    // end; the jump request, which gets no answer, in one), each request 100 ms after
    // the one before began (within the tick count's millisecond): a record's write,
    // longer than the adapter's buffer, counts in its wait.
    EXPECT_EQ(sim.waits().size(), 2 * esperado.size() - 1);
    // Only the last esperado.size() frames are compared; the frames before them are not this
    // update's requests.
    const QList<SimulatedEcu::Frame> f = sim.frames().mid(sim.frames().size() - esperado.size());
    // Consecutive requests start 100 ms apart, within ±1 ms.
    for (qsizetype i = 1; i < f.size(); ++i) EXPECT_NEAR(double(f[i].atUs - f[i - 1].atUs), 100000.0, 1000.0) << i;
    esperarFlash(int(quadros.size()));
    EXPECT_TRUE(sim.jumped());
    EXPECT_EQ(sim.count(Req::BootJump), 1);

    EXPECT_EQ(janela.log, LogSucesso());
    // The success in a box of its own (titled as a success), not among the warnings.
    EXPECT_TRUE(janela.mensagens.isEmpty());
    EXPECT_EQ(janela.sucessos, QStringList{QStringLiteral(
                                   "Nova firmware atualizada com sucesso...\r\nDesconecte sua injeção e conecte novamente!")});
    EXPECT_EQ(janela.status, QStringList{QStringLiteral("Nova firmware atualizada com sucesso...")});
    EXPECT_TRUE(janela.perguntas.isEmpty());
    EXPECT_EQ(duranteOEnvio, (QStringList{"Posição: 3 / 40", "Percentual: 7.50%", "3", "0", "0", "1", "1"}));
    EXPECT_EQ(janela.paineis[1], QStringLiteral("Posição: 40 / 40"));
    EXPECT_EQ(janela.paineis[2], QStringLiteral("Percentual: 100.00%"));
    EXPECT_EQ(janela.processamentos, 40);
    EXPECT_EQ(janela.abaMostrada, 1);
    // Once finished, the gauge is reset to 0 and 0. Real-time reading was stopped once and started
    // again once.
    EXPECT_EQ(janela.maximo, 0);
    EXPECT_EQ(janela.posicao, 0);
    EXPECT_EQ(janela.tempoRealParado, 1);
    EXPECT_EQ(janela.tempoRealIniciado, 1);

    const TBootloader &b = linkEcu.dsPICBootloader;
    EXPECT_EQ(b.ModeloECUArquivo, QStringLiteral("J9"));
    EXPECT_EQ(b.VersaoArquivo, QStringLiteral("8.53.0"));
    EXPECT_EQ(b.Minor, 2);
    EXPECT_EQ(b.Major, 6);
    EXPECT_TRUE(b.VersaoOK && b.EraseOK && b.ProgramarOK && b.CRC_OK && b.Inicializar);
    // The loop position ends at the record count.
    EXPECT_EQ(b.PosicaoLoop, 40);
    esperarFimLimpo();
}

// A binary-format package updated twice in a row. The second run repeats the whole sequence, so
// info, erase and jump are each counted twice.
TEST_F(BootloaderECU, PacoteBinarioEUmaSegundaAtualizacaoPerguntaEApagaDeNovo)
{
    const QString arquivo = gravar(Registros("J9", "8.53.0", quadros), efiJ9, geracao1, dfBinary);
    EXPECT_TRUE(road.BootloaderAtualizarFirmware(arquivo));
    EXPECT_TRUE(road.BootloaderAtualizarFirmware(arquivo));
    EXPECT_EQ(sim.count(Req::BootInfo), 2);
    EXPECT_EQ(sim.count(Req::BootErase), 2);
    EXPECT_EQ(sim.count(Req::BootJump), 2);
    esperarFlash(int(quadros.size()));
}

// Three refused records cost three resends, 40 + 3 = 43 program frames, with one "Erro!" log line
// each. The update still succeeds.
TEST_F(BootloaderECU, QuadroRecusadoEEnviadoDeNovoAteTresVezes)
{
    const QString arquivo = gravarPadrao();
    sim.failNext(Req::BootProgram, Fault::repeat6(), 3);
    EXPECT_TRUE(road.BootloaderAtualizarFirmware(arquivo));
    EXPECT_EQ(enviadosDoTipo(Req::BootProgram), 43);
    EXPECT_EQ(janela.log.count(QStringLiteral("    Erro!")), 3);
    EXPECT_TRUE(sim.jumped());
    esperarFlash(int(quadros.size()));
    esperarFimLimpo();
}

// Answers that arrive in pieces are read up to their last byte, with no resend and no error line.
// EsperaResto shows up among the waits.
TEST_F(BootloaderECU, RespostaPartidaELidaAteOByteFinal)
{
    const QString arquivo = gravarPadrao();
    sim.failNext(Req::BootProgram, Fault::split(2, 120));
    sim.failNext(Req::BootCrc, Fault::split(3, 200));
    EXPECT_TRUE(road.BootloaderAtualizarFirmware(arquivo));
    EXPECT_EQ(enviadosDoTipo(Req::BootProgram), 40);
    EXPECT_EQ(janela.log.count(QStringLiteral("    Erro!")), 0);
    EXPECT_TRUE(linkEcu.dsPICBootloader.CRC_OK);
    EXPECT_TRUE(sim.waits().contains(TBootloaderECU::EsperaResto));
    EXPECT_TRUE(sim.jumped());
}

TEST_F(BootloaderECU, QuadroRecusadoQuatroVezesParaSemSaltoNemCRC)
{
    const QString arquivo = gravarPadrao();
    // Record 5 is frame 2 + 4 (after boot information and erase): refused at every send.
    for (int k = 0; k < 4; ++k) sim.failFrame(primeiroQuadro + 6 + k, Fault::repeat6());
    EXPECT_FALSE(road.BootloaderAtualizarFirmware(arquivo));
    EXPECT_EQ(enviadosDoTipo(Req::BootProgram), 4 + 4);
    EXPECT_EQ(enviadosDoTipo(Req::BootCrc), 0);
    EXPECT_FALSE(sim.jumped());
    esperarFlash(4);
    EXPECT_EQ(janela.mensagens, QStringList{QStringLiteral("A ECU recusou o registro 5 do arquivo de firmware!\r\n") + kRefazer});
    EXPECT_EQ(janela.log.mid(janela.log.size() - 6),
              (QStringList{"    Erro!", "    Erro!", "    Erro!", "    Erro!",
                           "    A ECU recusou o registro 5 do arquivo de firmware!", "    " + kRefazer}));
    EXPECT_FALSE(linkEcu.dsPICBootloader.ProgramarOK);
    EXPECT_TRUE(linkEcu.dsPICBootloader.ProgramarErro);
    // After a failed programming, real-time reading is not restarted.
    EXPECT_EQ(janela.tempoRealIniciado, 0);
    esperarFimLimpo();
}

// Each case starts again from inicio() with the window's records cleared. The CRC is requested
// only after all 40 records were sent, and none of the cases reaches the jump.
TEST_F(BootloaderECU, CRCSemRespostaOuDiferenteParaSemSalto)
{
    struct Caso {
        const char *nome;
        std::function<void()> falha;
        QString mensagem;
    };
    const Caso casos[] = {
        {"sem resposta", [&] { sim.failNext(Req::BootCrc, Fault::noReply(), 4); },
         QStringLiteral("A ECU não respondeu à validação do CRC!")},
        {"resposta estragada", [&] { sim.failNext(Req::BootCrc, Fault::garbage(8)); },
         QStringLiteral("A ECU não respondeu à validação do CRC!")},
        {"flash diferente",
         [&] {
             // A cell changes after it was programmed.
             janela.aoProcessar = [&] {
                 // After the 40th record, one bit of flash byte 1234 is flipped away from the
                 // image, so the ECU's CRC no longer matches the file.
                 if (janela.processamentos == 40) sim.setFlashByte(1234, uint8_t(imagem[1234]) ^ 0x01);
             };
         },
         QStringLiteral("O CRC da memória FLASH não confere com o arquivo de firmware!")},
    };
    const QString arquivo = gravarPadrao();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        janela.mensagens.clear();
        janela.log.clear();
        janela.processamentos = 0;
        janela.aoProcessar = nullptr;
        inicio();
        c.falha();
        EXPECT_FALSE(road.BootloaderAtualizarFirmware(arquivo));
        EXPECT_EQ(enviadosDoTipo(Req::BootProgram), 40);
        EXPECT_EQ(enviadosDoTipo(Req::BootJump), 0);
        EXPECT_FALSE(sim.jumped());
        EXPECT_EQ(janela.mensagens, QStringList{c.mensagem + QStringLiteral("\r\n") + kRefazer});
        EXPECT_FALSE(janela.log.contains(QStringLiteral("    Nova firmware atualizada com sucesso!")));
        // The log ends with the cause, then the instruction to run the update again.
        EXPECT_EQ(janela.log.mid(janela.log.size() - 2), (QStringList{"    " + c.mensagem, "    " + kRefazer}));
        EXPECT_FALSE(linkEcu.dsPICBootloader.CRC_OK);
        esperarFimLimpo();
    }
}

TEST_F(BootloaderECU, AdaptadorDesligadoNoMeioParaETrataADesconexao)
{
    const QString arquivo = gravarPadrao();
    // The frame at primeiroQuadro + 12 carries record 11, after info, erase and records 1–10. So
    // ten records reach flash and no CRC is asked.
    sim.failFrame(primeiroQuadro + 2 + 10, Fault::unplug());
    EXPECT_FALSE(road.BootloaderAtualizarFirmware(arquivo));
    EXPECT_FALSE(sim.jumped());
    EXPECT_EQ(enviadosDoTipo(Req::BootCrc), 0);
    esperarFlash(10);
    EXPECT_FALSE(link.Conectado);
    EXPECT_FALSE(janela.comandosLink);
    EXPECT_EQ(janela.mensagens,
              QStringList{QStringLiteral("Erro ao tentar atualizar ECU\r\nDesconecte o módulo ECU e tente novamente!")});
    // After the disconnection the link is down, commands stay off and the ECU model is cleared.
    EXPECT_TRUE(linkEcu.dsPICBootloader.ModeloECU.isEmpty());
    esperarFimLimpo();
}

TEST_F(BootloaderECU, LinkPerdidoEntreRegistrosTerminaNoProximo)
{
    const QString arquivo = gravarPadrao();
    // The probe found the adapter gone while messages were pumped after record 3.
    janela.aoProcessar = [&] {
        if (janela.processamentos == 3) {
            sim.unplug();
            link.Desconectar();
        }
    };
    EXPECT_FALSE(road.BootloaderAtualizarFirmware(arquivo));
    EXPECT_EQ(enviadosDoTipo(Req::BootProgram), 3);
    EXPECT_FALSE(sim.jumped());
    esperarFlash(3);
    EXPECT_EQ(janela.mensagens,
              QStringList{QStringLiteral("Erro ao tentar atualizar ECU\r\nDesconecte o módulo ECU e tente novamente!")});
    esperarFimLimpo();
}

TEST_F(BootloaderECU, SemBootloaderNadaEApagado)
{
    const QString arquivo = gravarPadrao();
    // Four requests of up to four writes each, none answered.
    sim.failNext(Req::BootInfo, Fault::noReply(), 16);
    const uint64_t inicio = sim.nowMs();
    EXPECT_FALSE(road.BootloaderAtualizarFirmware(arquivo));
    // Each send gives the answer 500 ms: the missing bootloader is reported within about ten seconds.
    EXPECT_GE(sim.nowMs() - inicio, 16u * TBootloaderECU::EsperaInfo);
    // 16 × 500 ms = 8000 ms, inside the ten-second bound.
    EXPECT_LE(sim.nowMs() - inicio, 10000u);
    EXPECT_EQ(enviadosDoTipo(Req::BootInfo), 16);
    EXPECT_EQ(enviadosDoTipo(Req::BootErase), 0);
    EXPECT_EQ(janela.mensagens, QStringList{QStringLiteral("Não foi possível realizar consulta do bootloader!")});
    // Only the empty line, the check line and the failure are logged. Nothing is erased.
    EXPECT_EQ(janela.log, (QStringList{QString(), "    Verificando a versão do bootloader",
                                       "    Não foi possível realizar consulta do bootloader!"}));
    esperarFimLimpo();
}

TEST_F(BootloaderECU, RespostaAQuartaConsultaDoBootloaderAindaVale)
{
    const QString arquivo = gravarPadrao();
    // Twelve unanswered sends use up three whole requests. The fourth request's first send is
    // answered, so 13 info sends go out and the update proceeds.
    sim.failNext(Req::BootInfo, Fault::noReply(), 12);
    EXPECT_TRUE(road.BootloaderAtualizarFirmware(arquivo));
    EXPECT_EQ(enviadosDoTipo(Req::BootInfo), 13);
    esperarFlash(int(quadros.size()));
}

TEST_F(BootloaderECU, ApagamentoNuncaConfirmadoDesisteDepoisDeDezRepeticoes)
{
    const QString arquivo = gravarPadrao();
    // The ECU erases at every request, but its answers arrive garbled.
    sim.failNext(Req::BootErase, Fault::garbage(5), 100);
    EXPECT_FALSE(road.BootloaderAtualizarFirmware(arquivo));
    EXPECT_EQ(enviadosDoTipo(Req::BootErase), 1 + TBootloaderECU::RepeticoesApagar);
    EXPECT_EQ(sim.erases(), 1 + TBootloaderECU::RepeticoesApagar);
    EXPECT_EQ(enviadosDoTipo(Req::BootProgram), 0);
    EXPECT_FALSE(sim.jumped());
    // The erase did happen: it was not confirmed, it did not fail.
    EXPECT_EQ(janela.mensagens, QStringList{kApagarNaoConfirmado});
    // No status text is set for an unconfirmed erase.
    EXPECT_TRUE(janela.status.isEmpty());
    esperarFimLimpo();
}

TEST_F(BootloaderECU, RespostasLentasDoApagamentoEDosQuadrosSaoEsperadas)
{
    const QString arquivo = gravarPadrao();
    // Every pairing of erase time (0–3000 ms) with record time (0 or 400 ms) must succeed with one
    // send per request and no adapter reset.
    for (const int programa : {0, 400}) {
        for (const int apagar : {0, 150, 550, 900, 2000, 3000}) {
            SCOPED_TRACE(QStringLiteral("apagar %1 ms, quadro %2 ms").arg(apagar).arg(programa).toStdString());
            janela.mensagens.clear();
            janela.sucessos.clear();
            janela.log.clear();
            inicio();
            sim.setProcessingMs(Req::BootErase, apagar);
            sim.setProcessingMs(Req::BootProgram, programa);
            // Read before the run so the reset count can be shown unchanged afterwards.
            const int resets = sim.resets(0);
            const uint64_t antes = sim.nowMs();

            EXPECT_TRUE(road.BootloaderAtualizarFirmware(arquivo));
            EXPECT_EQ(enviadosDoTipo(Req::BootErase), 1);
            EXPECT_EQ(enviadosDoTipo(Req::BootProgram), int(quadros.size()));
            EXPECT_EQ(enviadosDoTipo(Req::BootCrc), 1);
            EXPECT_EQ(enviadosDoTipo(Req::BootJump), 1);
            EXPECT_EQ(sim.resets(0), resets);
            EXPECT_TRUE(linkEcu.dsPICBootloader.CRC_OK);
            EXPECT_EQ(janela.log, LogSucesso());
            EXPECT_TRUE(janela.mensagens.isEmpty());
            EXPECT_EQ(janela.sucessos.size(), 1);
            esperarFlash(int(quadros.size()));
            // Each answer is taken soon after it arrived: within a poll, and the read of its rest.
            const uint64_t minimo = uint64_t(apagar + programa * int(quadros.size()));
            const uint64_t folga = TEuFTDI::EsperaBootloader + TEuFTDI::EsperaConsultaBootloader + TBootloaderECU::EsperaResto;
            EXPECT_GE(sim.nowMs() - antes, minimo);
            EXPECT_LE(sim.nowMs() - antes, minimo + uint64_t(quadros.size() + 4) * folga);
            esperarFimLimpo();
        }
    }
}

TEST_F(BootloaderECU, ApagamentoSemRespostaNaoProgramaNemDizQueFalhou)
{
    const QString arquivo = gravarPadrao();
    sim.failNext(Req::BootErase, Fault::noReply(), 100);
    EXPECT_FALSE(road.BootloaderAtualizarFirmware(arquivo));

    // The link's four sends, each only after the whole erase time went by unanswered.
    QList<uint64_t> envios;
    // Frames are timed in microseconds, hence EsperaApagar × 1000 in the gap check.
    for (qsizetype i = primeiroQuadro; i < sim.frames().size(); ++i)
        if (sim.frames()[i].kind == Req::BootErase) envios << sim.frames()[i].atUs;
    ASSERT_EQ(envios.size(), 4);
    for (qsizetype i = 1; i < envios.size(); ++i)
        EXPECT_GE(envios[i] - envios[i - 1], uint64_t(TBootloaderECU::EsperaApagar) * 1000);
    EXPECT_EQ(enviadosDoTipo(Req::BootProgram), 0);
    EXPECT_EQ(enviadosDoTipo(Req::BootJump), 0);
    EXPECT_FALSE(sim.jumped());
    EXPECT_EQ(janela.mensagens, QStringList{kApagarNaoConfirmado});
    EXPECT_EQ(janela.log.mid(janela.log.size() - 2),
              (QStringList{"    A ECU não confirmou o apagamento da memória FLASH!",
                           "    A ECU permanece no bootloader: execute a atualização de firmware novamente."}));
    EXPECT_FALSE(janela.log.contains(QStringLiteral("    Nova firmware atualizada com sucesso...")));
    EXPECT_TRUE(janela.status.isEmpty());
    // Without an answer the erase is not marked done, and nothing after it is attempted.
    EXPECT_FALSE(linkEcu.dsPICBootloader.EraseOK);
    esperarFimLimpo();
}

TEST_F(BootloaderECU, QuadroSemRespostaParaDepoisDosEnviosDoLink)
{
    const QString arquivo = gravarPadrao();
    // Record 1 is never answered. The link sends it four times and gives up, and the message names
    // record 1.
    sim.failNext(Req::BootProgram, Fault::noReply(), 100);
    EXPECT_FALSE(road.BootloaderAtualizarFirmware(arquivo));
    EXPECT_EQ(enviadosDoTipo(Req::BootProgram), 4);
    EXPECT_EQ(enviadosDoTipo(Req::BootCrc), 0);
    EXPECT_FALSE(sim.jumped());
    EXPECT_EQ(janela.mensagens,
              QStringList{QStringLiteral("A ECU não respondeu ao registro 1 do arquivo de firmware!\r\n") + kRefazer});
    esperarFimLimpo();
}

TEST_F(BootloaderECU, PacoteRecusadoAntesDeQualquerEnvio)
{
    struct Caso {
        const char *nome;
        std::function<QString()> gravar;
        QString motivo;
    };
    // Each case is refused before any frame is sent. The box has three lines: the file path, the
    // reason, and the note that nothing was sent.
    const Caso casos[] = {
        {"modelo de outra ECU", [&] { return gravarPadrao(QStringLiteral("8.53.0"), QStringLiteral("X9")); },
         QStringLiteral("O arquivo de firmware é da ECU X9 e a ECU é J9.")},
        {"quadro com CRC errado",
         [&] {
             QList<RegistroPacote> r = Registros("J9", "8.53.0", quadros);
             // Flips bit 0x40 of the byte three from the end of record 39's data, so its frame CRC
             // no longer matches.
             r[38].dados[r[38].tamanho - 3] = char(r[38].dados[r[38].tamanho - 3] ^ 0x40);
             return gravar(r);
         },
         QStringLiteral("Registro 39: CRC do quadro não confere")},
        {"tamanho além do quadro",
         [&] {
             QList<RegistroPacote> r = Registros("J9", "8.53.0", quadros);
             // Declares record 40 as 900 bytes, more than a frame holds.
             r[39].tamanho = 900;
             return gravar(r);
         },
         QStringLiteral("Registro 40: Tamanho do quadro fora dos limites: 900")},
        {"não é um pacote",
         [&] {
             const QString a = TBootloaderECU::ArquivoPacote(efiJ9);
             // 300 'x' bytes at the J9 package path. The reason comes from the package reader, so
             // only the first and last lines are checked.
             EscreverArquivo(a, QByteArray(300, 'x'));
             return a;
         },
         QString()},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        janela.mensagens.clear();
        janela.log.clear();
        inicio();
        const QString arquivo = c.gravar();
        EXPECT_FALSE(road.BootloaderAtualizarFirmware(arquivo));
        EXPECT_TRUE(enviados().isEmpty());
        ASSERT_EQ(janela.mensagens.size(), 1);
        const QStringList linhas = janela.mensagens[0].split(QStringLiteral("\r\n"));
        ASSERT_EQ(linhas.size(), 3);
        EXPECT_EQ(linhas[0], QStringLiteral("Arquivo de firmware recusado: ") + arquivo);
        if (!c.motivo.isEmpty()) {
            EXPECT_EQ(linhas[1], c.motivo);
        }
        EXPECT_EQ(linhas[2], QStringLiteral("Nada foi enviado à ECU."));
        EXPECT_EQ(janela.log, (QStringList{"    " + linhas[0], "    " + linhas[1]}));
        // After a refusal, commands are given back and the update flag is clear.
        EXPECT_TRUE(janela.comandos);
        EXPECT_FALSE(linkEcu.dsPICBootloader.Atualizando);
    }
}

TEST_F(BootloaderECU, VersoesPerguntamConformeAComparacaoNumerica)
{
    // The ECU reports 8.52.0.
    const QString maisAntiga = QStringLiteral("A versão da firmware da sua injeção é superior à versão que você quer "
                                              "instalar.\rDeseja realmente atualizar a firmware?");
    const QString mesma = QStringLiteral("A versão do arquivo é igual à sua versão da injeção!\r\nDeseja realmente "
                                         "atualizar sua injeção?");
    // The ECU reports 8.52.0. Versions compare numerically: 8.53.0 and 10.0.0 are newer and
    // install without a question, though 10.0.0 sorts lower as text. An older file asks one
    // question and a same-version file asks another; each proceeds only on Yes. A No on an older
    // file logs nothing, while a No on the same version logs the cancel line.
    const struct {
        const char *versao;
        QString pergunta;
        bool resposta;
        bool atualizou;
        QStringList linhas; // of the firmware tab, after a No
    } casos[] = {
        {"8.53.0", {}, false, true, {}},
        {"10.0.0", {}, false, true, {}},
        {"8.51.9", maisAntiga, false, false, {}},
        {"8.51.9", maisAntiga, true, true, {}},
        {"8.52.0", mesma, false, false, {QStringLiteral("    Você cancelou a atualização de firmware.")}},
        {"8.52.0", mesma, true, true, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.versao) + (c.resposta ? " sim" : " não"));
        janela.perguntas.clear();
        janela.mensagens.clear();
        janela.log.clear();
        // One queued answer per run, for the single question the case may ask.
        janela.respostas = {c.resposta};
        inicio();
        const QString arquivo = gravarPadrao(QString::fromLatin1(c.versao));
        EXPECT_EQ(road.BootloaderAtualizarFirmware(arquivo), c.atualizou);
        EXPECT_EQ(janela.perguntas, c.pergunta.isEmpty() ? QStringList() : QStringList{c.pergunta});
        EXPECT_EQ(enviados().isEmpty(), !c.atualizou);
        if (!c.atualizou) {
            // The tuner's own No is not told back to him in a box.
            EXPECT_EQ(janela.mensagens, QStringList());
            EXPECT_EQ(janela.log, c.linhas);
        }
        janela.respostas.clear();
    }
}

// The firmware tab's lines, its status-bar fields, its questions and boxes, and a refused
// package's reason, in English, French and Spanish: no text the Portuguese run showed
// comes back (names and numbers aside), and none holds a Portuguese-only word. The
// package reader's own (English) words reach the trace only, in every language.
TEST_F(BootloaderECU, TheFirmwareTabSpeaksTheChosenLanguage)
{
    struct Linha {
        int idioma;
        QStringList esperados; // a few of the texts, as the language writes them
        QStringList partilhados; // written as Portuguese writes them
    };
    // Language 0 is the Portuguese run: its texts are only gathered and compared against later.
    // The Spanish "Inicializando ECU" is spelled as in Portuguese, so it is listed as shared.
    const Linha linhas[] = {
        {0, {}, {}},
        {1,
         {"    You have canceled the firmware update.", "Position: 40 / 40", "Percentage: 100.00%",
          "    ECU J9 Version: 8.52.0", "    Bootloader version: 2.6", "The file could not be read",
          "The file version is the same as your ECU's version!\r\nDo you really want to update your ECU?"},
         {}},
        {2,
         {"    Vous avez annulé la mise à jour du firmware.", "Position\u00A0: 40 / 40", "Pourcentage\u00A0: 100.00%",
          "    ECU J9 Version\u00A0: 8.52.0", "Le fichier n'a pas pu être lu",
          "La version du fichier est la même que la version de votre ECU\u00A0!\r\n"
          "Voulez-vous vraiment mettre à jour votre ECU\u00A0?"},
         {}},
        {3,
         {"    Ha cancelado la actualización de firmware.", "Posición: 40 / 40", "Porcentaje: 100.00%",
          "    ECU J9 Versión: 8.52.0", "No se pudo leer el archivo",
          "¡La versión del archivo es igual a la versión de su ECU!\r\n¿Desea realmente actualizar su ECU?"},
         {"    Inicializando ECU"}},
    };
    QSet<QString> portugues;
    for (const Linha &l : linhas) {
        SCOPED_TRACE(l.idioma);
        janela.idioma = l.idioma;
        janela.log.clear();
        janela.mensagens.clear();
        janela.sucessos.clear();
        janela.perguntas.clear();
        janela.status.clear();
        // The same version, refused and then accepted; an older one, refused; then a file
        // that is no package.
        const QString arquivo = gravarPadrao(QStringLiteral("8.52.0"));
        // The answers go in question order: No to the same version, Yes to it, then No to the
        // older file.
        janela.respostas = {false, true, false};
        EXPECT_FALSE(road.BootloaderAtualizarFirmware(arquivo));
        EXPECT_TRUE(road.BootloaderAtualizarFirmware(arquivo));
        EXPECT_FALSE(road.BootloaderAtualizarFirmware(gravarPadrao(QStringLiteral("8.51.9"))));
        ASSERT_EQ(janela.perguntas.size(), 3);
        // Each question is put together from what it asks about and the question: it reads
        // as the language writes sentences, with a stop between them.
        for (const QString &p : janela.perguntas)
            EXPECT_EQ((FaltasDaFrase(p) + FaltasDoIdioma(p, l.idioma)).join(u"; ").toStdString(), "") << p.toStdString();
        // Overwriting the package with 300 'x' bytes makes it unreadable.
        EscreverArquivo(arquivo, QByteArray(300, 'x'));
        EXPECT_FALSE(road.BootloaderAtualizarFirmware(arquivo));

        QStringList textos = janela.log + janela.perguntas + janela.status;
        textos << janela.paineis[1] << janela.paineis[2];
        for (const QString &m : janela.mensagens + janela.sucessos) textos << m.split(QStringLiteral("\r\n"));
        TPacoteFirmware lido;
        TErroPacote leitor;
        // Reading the same file directly gives the reader's exact detail. It must reach the trace
        // once, after the path, and appear in none of the visible texts.
        ASSERT_FALSE(LerArquivoPacoteFirmware(arquivo, lido, leitor));
        ASSERT_TRUE(leitor.Detalhe.startsWith(QStringLiteral("Invalid data packet"))) << leitor.Detalhe.toStdString();
        EXPECT_EQ(janela.trace, QStringList{arquivo + QStringLiteral(": ") + leitor.Detalhe});
        janela.trace.clear();
        for (const QString &t : textos) EXPECT_FALSE(t.contains(QStringLiteral("Invalid data packet"))) << t.toStdString();
        // The file's path is the same in every language.
        for (QString &t : textos) t.remove(arquivo);
        if (l.idioma == 0) {
            for (const QString &t : textos) portugues.insert(t);
            continue;
        }
        for (const QString &e : l.esperados)
            EXPECT_TRUE(textos.contains(e) || janela.perguntas.contains(e)) << e.toStdString();
        for (const QString &t : textos) {
            // Blank lines and texts listed as shared are skipped.
            if (t.trimmed().isEmpty() || l.partilhados.contains(t)) continue;
            EXPECT_FALSE(portugues.contains(t)) << t.toStdString();
            EXPECT_TRUE(PalavrasEmPortugues(t).isEmpty()) << t.toStdString();
        }
        esperarFimLimpo();
    }
}

// ---- choosing the package -----------------------------------------------------------------

TEST_F(BootloaderECU, ModeloIdentificadoEscolheOPacoteSemPerguntar)
{
    // The fixture's ECU is identified as J9, so the click takes the J9 package with no dialog or
    // box.
    gravarPadrao();
    ModalScript modal; // any box would fail
    road.btnBootloaderAtualizarClick();
    EXPECT_TRUE(sim.jumped());
    EXPECT_TRUE(modal.shown().isEmpty());
    EXPECT_EQ(janela.processamentos, 41);
}

TEST_F(BootloaderECU, X9PerguntaAGeracaoEConfirmaAEscolha)
{
    // Reconnecting after the identity change makes the link identify the ECU as X9 3.10.0.
    sim.setIdentity("X9", "3.10.0");
    link.Desconectar();
    sim.plug();
    link.Conectar();
    ASSERT_EQ(linkEcu.dsPICBootloader.ModeloECU, QStringLiteral("X9"));
    gravarPadrao(QStringLiteral("3.11.0"), QStringLiteral("X9"), efiX9, geracao2);
    inicio();

    ModalScript modal;
    // The generation dialog opens on first generation. Each generation button asks for
    // confirmation: the first is answered No and leaves the result at 0, the second Yes and closes
    // the dialog.
    modal.answer([](QDialog *d) {
        auto *form = qobject_cast<TFormGeracaoX9 *>(d);
        EXPECT_NE(form, nullptr);
        if (!form) return int(QDialog::Rejected);
        EXPECT_EQ(form->FTipoGeracao, geracao1);
        // No keeps the dialog open; Yes chooses.
        form->btnPrimeiraGeracao->click();
        EXPECT_EQ(form->result(), 0);
        form->btnSegundaGeracao->click();
        return form->result();
    });
    modal.click(QStringLiteral("&Não"));
    modal.click(QStringLiteral("&Sim"));
    road.btnBootloaderAtualizarClick();

    // The two confirmation boxes come first in shown(), then the generation dialog.
    ASSERT_EQ(modal.shown().size(), 3);
    EXPECT_TRUE(modal.shown()[0].text.contains(QStringLiteral("Você selecionou 1ª geração do modelo Zembrax EFI-X9")));
    EXPECT_TRUE(modal.shown()[1].text.contains(QStringLiteral("Você selecionou 2ª geração do modelo Zembrax EFI-X9")));
    EXPECT_EQ(modal.shown()[2].title, QStringLiteral("Selecione a geração do modelo Zembrax EFI-X9"));
    EXPECT_TRUE(sim.jumped());
    EXPECT_EQ(linkEcu.dsPICBootloader.ModeloECUArquivo, QStringLiteral("X9"));
    EXPECT_TRUE(janela.log.contains(QStringLiteral("    ECU X9 Versão: 3.11.0")));
}

TEST_F(BootloaderECU, SemIdentificacaoOModeloEPerguntado)
{
    // An ECU that sits in its bootloader answers no identification.
    sim.setIdentityAnswer({});
    link.Desconectar();
    sim.plug();
    link.Conectar();
    ASSERT_TRUE(linkEcu.dsPICBootloader.ModeloECU.isEmpty());
    gravarPadrao();
    inicio();

    ModalScript modal;
    modal.answer([](QDialog *d) {
        auto *form = qobject_cast<TFormInformarECU *>(d);
        EXPECT_NE(form, nullptr);
        if (!form) return int(QDialog::Rejected);
        EXPECT_EQ(form->FTipoECU, efiX9);
        QTest::mouseClick(form->imgEFi_J9, Qt::LeftButton);
        return form->result();
    });
    road.btnBootloaderAtualizarClick();
    ASSERT_EQ(modal.shown().size(), 1);
    EXPECT_EQ(modal.shown()[0].title, QStringLiteral("Informe a ECU"));
    // The click asked once more, then updated the J9 it was told of.
    EXPECT_EQ(enviadosDoTipo(Req::Identify), 4);
    EXPECT_TRUE(sim.jumped());
    esperarFlash(int(quadros.size()));
}

TEST_F(BootloaderECU, PacoteEncontradoComQualquerCaixaDaPastaEDoArquivo)
{
    const struct {
        const char *pasta;
        const char *arquivo;
    } casos[] = {{"Atualizacao", "J9.fzmbx"}, {"ATUALIZACAO", "j9.FZMBX"}, {"atualizacao", "J9.FZMBX"}};
    // Removes the package folder in any letter case, so each case finds only its own spelling.
    auto limpar = [] {
        for (const QString &p : QDir(AppPath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (p.compare(QStringLiteral("atualizacao"), Qt::CaseInsensitive) == 0) QDir(AppPath() + p).removeRecursively();
    };
    limpar();
    // Nothing there: the path the missing-package box shows.
    EXPECT_EQ(TBootloaderECU::ArquivoPacote(efiX9, geracao2), AppPath() + QStringLiteral("Atualizacao/X9_g2.fzmbx"));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.pasta + std::string("/") + c.arquivo);
        limpar();
        QDir().mkpath(AppPath() + QLatin1String(c.pasta));
        const QString caminho = AppPath() + QLatin1String(c.pasta) + u'/' + QLatin1String(c.arquivo);
        EscreverArquivo(caminho, PacoteFirmware(Registros("J9", "8.53.0", quadros)));
        EXPECT_EQ(TBootloaderECU::ArquivoPacote(efiJ9), caminho);
        inicio();
        ModalScript modal; // the identified J9 takes its package without a box
        road.btnBootloaderAtualizarClick();
        EXPECT_TRUE(janela.sucessos.endsWith(
            QStringLiteral("Nova firmware atualizada com sucesso...\r\nDesconecte sua injeção e conecte novamente!")));
        EXPECT_EQ(enviadosDoTipo(Req::BootJump), 1);
        esperarFlash(int(quadros.size()));
    }
    limpar();
}

TEST_F(BootloaderECU, DialogoCanceladoOuPacoteAusente)
{
    // While disconnected the model is unknown, so every click asks for it. Closing the model
    // dialog stops there.
    link.Desconectar();
    inicio();
    {
        ModalScript modal;
        modal.close();
        road.btnBootloaderAtualizarClick();
        EXPECT_EQ(modal.shown().size(), 1);
    }
    {
        // The model dialog, then the generation dialog cancelled.
        ModalScript modal;
        // Picking X9 opens the generation dialog; closing it stops too. Neither cancellation shows
        // a box.
        modal.answer([](QDialog *d) {
            QTest::mouseClick(static_cast<TFormInformarECU *>(d)->imgEFi_X9, Qt::LeftButton);
            return d->result();
        });
        modal.close();
        road.btnBootloaderAtualizarClick();
        EXPECT_EQ(modal.shown().size(), 2);
    }
    EXPECT_TRUE(janela.mensagens.isEmpty());
    {
        ModalScript modal;
        modal.answer([](QDialog *d) {
            QTest::mouseClick(static_cast<TFormInformarECU *>(d)->imgEFi_J9, Qt::LeftButton);
            return d->result();
        });
        road.btnBootloaderAtualizarClick();
    }
    // Picking J9 with no package reports the missing file with its path and sends nothing.
    EXPECT_EQ(janela.mensagens,
              QStringList{QStringLiteral("Arquivo não encontrado: ") + TBootloaderECU::ArquivoPacote(efiJ9)});
    EXPECT_TRUE(enviados().isEmpty());
}
