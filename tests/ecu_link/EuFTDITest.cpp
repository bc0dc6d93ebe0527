#include "LinkFixture.h"
#include "uCodecBootloader.h"

#include <QRegularExpression>
#include <QTimer>

namespace {

const QByteArray kTempoReal = QByteArrayLiteral("<Datalogger>R");
const QByteArray kIdentificacao = QByteArrayLiteral("<Zembrax_Map_ID");
const SimulatedEcu::LineSettings k57600_8N1{57600, ft::Bits8, ft::StopBits1, ft::ParityNone};

} // namespace

using EuFTDI = LinkFixture;
using Req = SimulatedEcu::Request;

// ---- connection ------------------------------------------------------------------------

TEST_F(EuFTDI, ConnectOpensTheAdapterAtLineSpeedAndRaisesOneEvent)
{
    int conectado = 0;
    link.OnConectado = [&] { ++conectado; };
    EXPECT_FALSE(link.Timer()->isActive()); // the window starts it

    link.Conectar();

    EXPECT_TRUE(link.Conectado);
    EXPECT_EQ(conectado, 1);
    EXPECT_EQ(ecu.openHandles(), 1);
    EXPECT_EQ(ecu.line(0), k57600_8N1);
    EXPECT_EQ(link.Timer()->interval(), 1000);

    // connected: a tick only probes
    link.Conectar();
    EXPECT_EQ(conectado, 1);
    EXPECT_EQ(ecu.opens(0), 1);
}

TEST_F(EuFTDI, ConnectWithoutUsableAdapterKeepsSearchingEveryHalfInterval)
{
    struct Caso {
        const char *nome;
        QByteArray outraDescricao; // empty: no adapter at all
    };
    for (const Caso &c : {Caso{"none", {}}, Caso{"foreign adapter", "USB <-> Serial"}}) {
        SCOPED_TRACE(c.nome);
        SimulatedEcu sim;
        sim.unplug(0);
        if (!c.outraDescricao.isEmpty()) sim.addAdapter(c.outraDescricao, true);
        TEuFTDI l(&sim);
        bool conectado = false;
        l.OnConectado = [&] { conectado = true; };
        l.Conectar();
        EXPECT_FALSE(l.Conectado);
        EXPECT_FALSE(conectado);
        EXPECT_EQ(sim.openHandles(), 0);
        EXPECT_EQ(l.NumDevices(), c.outraDescricao.isEmpty() ? 0 : 1);
        EXPECT_EQ(l.Timer()->interval(), 500);
    }
}

TEST_F(EuFTDI, ConnectOpensTheSecondGenerationAdapter)
{
    ecu.unplug(0);
    const int ft230x = ecu.addAdapter("FT230X Basic UART", true);
    link.Conectar();
    EXPECT_TRUE(link.Conectado);
    EXPECT_TRUE(ecu.isOpen(ft230x));
    EXPECT_EQ(ecu.line(ft230x), k57600_8N1);
}

TEST_F(EuFTDI, ConnectStopsAtTheFirstAdapterThatOpens)
{
    const int segundo = ecu.addAdapter("FT232R USB UART");
    int conectado = 0;
    link.OnConectado = [&] { ++conectado; };
    link.Conectar();
    EXPECT_EQ(conectado, 1);
    EXPECT_EQ(ecu.openHandles(), 1);
    EXPECT_TRUE(ecu.isOpen(0));
    EXPECT_FALSE(ecu.isOpen(segundo));
}

TEST_F(EuFTDI, UnpluggedAdapterFailsTheProbeAndDisconnects)
{
    link.Log = true;
    int desconectado = 0;
    link.OnDesconectado = [&] { ++desconectado; };
    connectLink();

    ecu.unplug();
    link.TimerConectar();

    EXPECT_FALSE(link.Conectado);
    EXPECT_EQ(desconectado, 1);
    EXPECT_EQ(ecu.openHandles(), 0);
    EXPECT_TRUE(debugMessages().contains("Porta com: -1"));
    EXPECT_TRUE(debugMessages().contains("FT_GetComPortNumber - General IO error..."));

    // plugged back: the next tick searches and connects again
    ecu.plug();
    link.TimerConectar();
    EXPECT_TRUE(link.Conectado);
    EXPECT_EQ(ecu.openHandles(), 1);
}

TEST_F(EuFTDI, DisconnectClosesAndRaisesTheEvent)
{
    int desconectado = 0;
    link.OnDesconectado = [&] { ++desconectado; };
    connectLink();
    link.Desconectar();
    EXPECT_FALSE(link.Conectado);
    EXPECT_EQ(desconectado, 1);
    EXPECT_EQ(ecu.openHandles(), 0);
}

TEST_F(EuFTDI, WatchTimerDoesNothingWhileAnExchangeRuns)
{
    connectLink();
    bool ocupadoNoEvento = false;
    link.OnReceber = [&](int) {
        ocupadoNoEvento = link.Ocupado();
        ecu.unplug();
        link.TimerConectar(); // a tick pumped inside the chain
        EXPECT_TRUE(link.Conectado);
    };
    link.WriteTempoReal(put(kTempoReal));
    EXPECT_TRUE(ocupadoNoEvento);
    EXPECT_FALSE(link.Ocupado());
    link.TimerConectar();
    EXPECT_FALSE(link.Conectado);
}

TEST_F(EuFTDI, ResetReopensAndResetsWithoutEvents)
{
    int eventos = 0;
    link.OnConectado = [&] { ++eventos; };
    connectLink();
    eventos = 0;
    link.OnDesconectado = [&] { ++eventos; };

    link.Resetar();

    EXPECT_EQ(ecu.waits(), (QList<int>{500, kAbertura}));
    EXPECT_EQ(ecu.opens(0), 2);
    EXPECT_EQ(ecu.resets(0), 1);
    EXPECT_EQ(ecu.openHandles(), 1);
    EXPECT_EQ(ecu.line(0), k57600_8N1);
    EXPECT_TRUE(link.Conectado);
    EXPECT_EQ(eventos, 0);
}

// ---- polling exchange ------------------------------------------------------------------

TEST_F(EuFTDI, EachSendWaitsAsItsModeAndBlockAsk)
{
    enum Op { Write, WriteMapa, WriteMapaEnviar, WriteLogger, WriteTempoReal, WriteFormatar };
    struct Caso {
        Op op;
        TModo modo;
        int bloco;
        QList<int> esperas;
        int tamanho = 23;
    };
    const Caso casos[] = {
        {WriteMapa, mdMapa, 0, {50}},
        {WriteMapa, mdMapa, 1, {1000}},
        {WriteMapa, mdMapa, 2, {500}},
        {WriteMapa, mdMapa, 3, {300}},
        {WriteMapa, mdMapa, 9, {50}},
        {WriteMapa, mdEnviar, 1, {100}},
        {WriteMapaEnviar, mdEnviar, 3, {100}},
        {Write, mdEnviar, 1, {100}},
        {Write, mdLogger, 1, {600}},
        {Write, mdFormat, 0, {50}},
        {Write, mdTouch, 3, {300}},
        {Write, mdTempoReal, 1, {1000}},
        // no wait at all: the link looks at each latency tick of the adapter (2 ms) until the reply
        // shows; it shows in part (a tick fell inside it) and is read whole after one more look
        {Write, mdBootloader, 1, {2, 2, 2, 11}},
        {WriteLogger, mdMapa, 1, {600}},
        {WriteTempoReal, mdEnviar, 1, {50}},
        {WriteFormatar, mdLogger, 1, {50}},
    };
    connectLink();
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << "op " << c.op << " modo " << c.modo << " bloco " << c.bloco);
        ecu.clearWaits();
        QList<int> respostas;
        link.OnReceber = [&](int n) { respostas << n; };
        link.Modo = c.modo;
        link.iMapaBaixado = c.bloco;
        const int n = put(kTempoReal);
        // The reply's length is given: it is read as soon as it is whole.
        const int r = c.tamanho;
        switch (c.op) {
        case Write: link.Write(n, r); break;
        case WriteMapa: link.WriteMapa(n, r); break;
        case WriteMapaEnviar: link.WriteMapaEnviar(n, r); break;
        case WriteLogger: link.WriteLogger(n, r); break;
        case WriteTempoReal: link.WriteTempoReal(n, r); break;
        case WriteFormatar: link.WriteFormatar(n, r); break;
        }
        EXPECT_EQ(ecu.waits(), comPrevia(c.esperas.first(), c.esperas.mid(1)));
        EXPECT_EQ(respostas, QList<int>{c.tamanho});
    }
}

// After the protocol's wait an empty queue is looked at again at each latency tick of
// the adapter, until the latency period plus the margin has passed.
static QList<int> olhadasAteDesistir()
{
    QList<int> out;
    for (int t = 0; t < TEuFTDI::LatenciaAdaptador + TEuFTDI::MargemFimResposta; t += TEuFTDI::LatenciaAdaptador)
        out << TEuFTDI::LatenciaAdaptador;
    return out;
}

TEST_F(EuFTDI, ReplyAfterEmptyPollsReopensTheAdapterAtLineSpeedAndResends)
{
    connectLink();
    ecu.failNext(Req::RealTime, Fault::noReply(), 2);
    QList<int> respostas;
    link.OnReceber = [&](int n) { respostas << n; };

    link.WriteTempoReal(put(kTempoReal), 23);

    EXPECT_EQ(respostas, QList<int>{23});
    EXPECT_EQ(ecu.waits(), comPrevia(50, olhadasAteDesistir() + QList<int>{kAbertura, 1000, kAbertura, 1000}));
    EXPECT_EQ(ecu.opens(0), 3);
    EXPECT_EQ(ecu.openHandles(), 1);
    // every re-sent frame was readable by the ECU: the line was set again on each re-open
    EXPECT_EQ(ecu.requests(), (QList<Req>{Req::RealTime, Req::RealTime, Req::RealTime}));
    EXPECT_EQ(ecu.line(0), k57600_8N1);
}

TEST_F(EuFTDI, SixteenEmptyPollsEndInTheSilentAbort)
{
    connectLink();
    ecu.failNext(Req::RealTime, Fault::noReply(), 100);
    bool recebeu = false;
    link.OnReceber = [&](int) { recebeu = true; };

    EXPECT_THROW(link.WriteTempoReal(put(kTempoReal), 23), EAbort);

    QList<int> esperadas = comPrevia(50, olhadasAteDesistir());
    for (int i = 0; i < 16; ++i) esperadas << kAbertura << 1000;
    EXPECT_EQ(ecu.waits(), esperadas);
    EXPECT_EQ(ecu.count(Req::RealTime), 17);
    EXPECT_FALSE(recebeu);
    EXPECT_FALSE(link.Ocupado());
    EXPECT_EQ(ecu.openHandles(), 1);
}

TEST_F(EuFTDI, AFailedWriteEndsTheExchangeWithAVisibleError)
{
    struct Caso {
        const char *nome;
        int quadro; // index of the frame that unplugs the adapter
    };
    for (const Caso &c : {Caso{"first write", 0}, Caso{"re-send after an empty poll", 1}}) {
        SCOPED_TRACE(c.nome);
        SimulatedEcu sim;
        sim.install();
        TEuFTDI l(&sim);
        l.Conectar();
        sim.failNext(Req::RealTime, Fault::noReply());
        sim.failFrame(c.quadro, Fault::unplug());
        bool recebeu = false;
        l.OnReceber = [&](int) { recebeu = true; };
        std::memcpy(l.TxBuffer.data(), kTempoReal.constData(), 13);
        try {
            l.WriteTempoReal(13);
            ADD_FAILURE() << "no error";
        } catch (const EAbort &) {
            ADD_FAILURE() << "silent abort";
        } catch (const EEuFTDI &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Erro no driver IO USB"));
            EXPECT_EQ(e.status(), ft::IoError);
        }
        EXPECT_FALSE(recebeu);
        EXPECT_FALSE(l.Ocupado());
    }
}

TEST_F(EuFTDI, ReceiveBufferIsClearedWholeBeforeEachExchange)
{
    connectLink();
    const QByteArray quadro(23, 'x');
    ecu.setRealTimeFrame(quadro);
    link.RxBuffer.fill(0xAA);
    link.OnReceber = [](int) {};
    link.WriteTempoReal(put(kTempoReal));
    EXPECT_EQ(rx(23), quadro);
    EXPECT_TRUE(std::all_of(link.RxBuffer.begin() + 23, link.RxBuffer.end(), [](uint8_t b) { return b == 0; }));
}

TEST_F(EuFTDI, RepliesReachTheEventAsTheyArrive)
{
    struct Caso {
        const char *nome;
        SimulatedEcu::Fault falha;
        int tamanho;
    };
    const Caso casos[] = {
        {"repeat", Fault::repeat6(), 6},
        {"wrong length", Fault::wrongLength(7), 7},
        {"garbage", Fault::garbage(5), 5},
        {"split: first part only", Fault::split(10), 10},
        {"late but within the wait", Fault::delay(40), 23},
    };
    connectLink();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ecu.failNext(Req::RealTime, c.falha);
        QList<int> respostas;
        link.OnReceber = [&](int n) { respostas << n; };
        link.WriteTempoReal(put(kTempoReal));
        EXPECT_EQ(respostas, QList<int>{c.tamanho});
        EXPECT_TRUE(std::all_of(link.RxBuffer.begin() + c.tamanho, link.RxBuffer.end(), [](uint8_t b) { return b == 0; }));
        ecu.advanceMs(5000);
    }
}

TEST_F(EuFTDI, LeftoversOfASplitReplyAreNotTakenAsTheNextReply)
{
    link.Log = true;
    connectLink();
    ecu.failNext(Req::RealTime, Fault::split(10, 2000));
    QList<QByteArray> respostas;
    link.OnReceber = [&](int n) { respostas << rx(n); };

    link.WriteTempoReal(put(kTempoReal));
    ecu.advanceMs(3000); // the rest of the first reply lands now
    ASSERT_EQ(ecu.pendingBytes(), 13);
    link.WriteTempoReal(put(kTempoReal));

    ASSERT_EQ(respostas.size(), 2);
    EXPECT_EQ(respostas[1].size(), 23);
    EXPECT_EQ(respostas[1], respostas[0] + respostas[1].mid(10)); // the real-time frame, whole
    EXPECT_EQ(ecu.pendingBytes(), 0);
    const QStringList msgs = debugMessages();
    EXPECT_TRUE(std::any_of(msgs.begin(), msgs.end(), [](const QString &m) {
        return m.startsWith("Bytes antigos descartados antes do envio (13 bytes)");
    }));
}

// Bytes the ECU sent that nobody asked for (a line left streaming), in the host queue
// or still in the chip waiting for its latency tick, are dropped before a request,
// however many: the reply read is the ECU's, and the request went out once.
TEST(EuFTDIBytesNaoPedidos, AreNeverTakenForTheReply)
{
    struct Caso {
        const char *nome;
        int bytes;
        int depoisMs; // the request goes out this long after the last of them arrived
    };
    const Caso casos[] = {
        {"300, long before", 300, 1000},
        {"70 000, long before", 70000, 1000},
        {"300, the tail still in the chip", 300, 0},
        {"70 000, the tail still in the chip", 70000, 0},
    };
    const QByteArray quadro("0123456789ABCDEFGHIJKLM");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        SimulatedEcu sim;
        sim.install();
        // A 40 ms latency timer holds the stream's last short packet in the chip for a while.
        sim.setChip(FtdiChip::FT232R, 40, true);
        sim.setRealTimeFrame(quadro);
        TEuFTDI l(&sim);
        l.Conectar();
        ASSERT_TRUE(l.Conectado);
        QByteArray lixo(c.bytes, 0);
        for (int i = 0; i < c.bytes; ++i) lixo[i] = char(0xA0 + i % 7);
        sim.advanceToUs(sim.sendUnasked(lixo) + uint64_t(c.depoisMs) * 1000);
        if (c.depoisMs == 0) {
            ASSERT_LT(sim.pendingBytes(), c.bytes);
        } else {
            ASSERT_EQ(sim.pendingBytes(), c.bytes);
        }
        QList<QByteArray> respostas;
        l.OnReceber = [&](int n) { respostas << QByteArray(reinterpret_cast<const char *>(l.RxBuffer.data()), n); };
        std::memcpy(l.TxBuffer.data(), kTempoReal.constData(), size_t(kTempoReal.size()));

        l.WriteTempoReal(int(kTempoReal.size()), 23);

        EXPECT_EQ(respostas, QList<QByteArray>{quadro});
        EXPECT_EQ(sim.count(Req::RealTime), 1);
        EXPECT_EQ(sim.pendingBytes(), 0);
    }
}

TEST_F(EuFTDI, ReplyLongerThanTheBufferIsCutAndTheRestDrained)
{
    link.Log = true;
    connectLink();
    ecu.failNext(Req::RealTime, Fault::garbage(1100));
    int tamanho = 0;
    link.OnReceber = [&](int n) { tamanho = n; };
    link.WriteLogger(put(kTempoReal));
    EXPECT_EQ(tamanho, TEuFTDI::TamanhoRx);
    EXPECT_EQ(ecu.pendingBytes(), 0);
    const QStringList msgs = debugMessages();
    EXPECT_TRUE(std::any_of(msgs.begin(), msgs.end(), [](const QString &m) {
        return m.startsWith("Resposta maior que o buffer, descartados (75 bytes)");
    }));
}

TEST_F(EuFTDI, SendLengthOutsideTheTransmitBufferIsRefused)
{
    connectLink();
    EXPECT_THROW(link.Write(0), Exception);
    EXPECT_THROW(link.WritePROGRAM(TEuFTDI::TamanhoTx + 1), Exception);
    EXPECT_TRUE(ecu.frames().isEmpty());
}

// ---- bootloader exchange ------------------------------------------------------------------

TEST_F(EuFTDI, BootloaderExchangeAnsweredRaisesItsOwnEvent)
{
    connectLink();
    QList<int> boot;
    bool polling = false;
    link.OnReceberBootloader = [&](int n) { boot << n; };
    link.OnReceber = [&](int) { polling = true; };
    link.WritePROGRAM(put(kIdentificacao), 5000);
    EXPECT_EQ(boot, QList<int>{10});
    EXPECT_FALSE(polling);
    EXPECT_EQ(rx(10), QByteArray("<J9 8.52.0"));
    // Its length is not known: it is read once the line has been quiet past the adapter's
    // latency, which a look before the wait's end has already seen.
    EXPECT_EQ(ecu.waits(), EsperasDoLink({100}));
}

TEST_F(EuFTDI, BootloaderExchangeUnansweredTriesFourTimesWithResets)
{
    connectLink();
    ecu.setIdentityAnswer({});
    bool evento = false;
    link.OnReceberBootloader = [&](int) { evento = true; };
    link.WritePROGRAM(put(kIdentificacao));
    EXPECT_FALSE(evento);
    EXPECT_EQ(ecu.count(Req::Identify), 4);
    EXPECT_EQ(ecu.resets(0), 4);
    // Each send: the 100 ms wait, then looks one latency tick apart for an answer still
    // held in the adapter, until a latency period and the quiet margin past the wait.
    QList<int> esperas;
    QList<int> olhadas;
    for (int i = 0; i < kLinhaQuieta - 1; i += TEuFTDI::LatenciaAdaptador) olhadas << TEuFTDI::LatenciaAdaptador;
    for (int i = 0; i < 4; ++i) esperas << EsperasDoLink({100}) << olhadas << 500 << kAbertura;
    EXPECT_EQ(ecu.waits(), esperas);
    EXPECT_EQ(ecu.openHandles(), 1);
}

TEST_F(EuFTDI, BootloaderExchangeWaitsForASlowAnswerWithoutResetOrResend)
{
    connectLink();
    const QByteArray apagar = QByteArray::fromHex("0102422004");
    const QByteArray resposta = apagar;
    QList<QByteArray> boot;
    link.OnReceberBootloader = [&](int n) { boot << rx(n); };

    // Answered 550 ms after the request: polled for, never reset or sent again.
    ecu.setProcessingMs(Req::BootErase, 550);
    EXPECT_TRUE(link.WritePROGRAM(put(apagar), 10000, 5));
    EXPECT_EQ(boot, QList<QByteArray>{resposta});
    EXPECT_EQ(ecu.count(Req::BootErase), 1);
    EXPECT_EQ(ecu.resets(0), 0);
    EXPECT_EQ(ecu.waits().mid(0, 2), EsperasDoLink({TEuFTDI::EsperaBootloader}));
    // First the looks one latency tick apart past the 100 ms (an answer held in the
    // adapter), then the slow answer's polls.
    const int olhadas = (kLinhaQuieta - 1) / TEuFTDI::LatenciaAdaptador;
    EXPECT_EQ(ecu.waits().mid(2, olhadas), QList<int>(olhadas, TEuFTDI::LatenciaAdaptador));
    EXPECT_EQ(ecu.waits().count(TEuFTDI::EsperaConsultaBootloader), ecu.waits().size() - 2 - olhadas);
    EXPECT_LE(ecu.nowMs() - ecu.frames().last().atUs / 1000, 551u + TEuFTDI::EsperaConsultaBootloader);

    // No answer at all: each of the four sends waits the whole time first.
    boot.clear();
    ecu.clearWaits();
    ecu.failNext(Req::BootErase, Fault::noReply(), 4);
    EXPECT_FALSE(link.WritePROGRAM(put(apagar), 2000));
    EXPECT_TRUE(boot.isEmpty());
    EXPECT_EQ(ecu.count(Req::BootErase), 5);
    EXPECT_EQ(ecu.resets(0), 4);
    for (qsizetype i = ecu.frames().size() - 3; i < ecu.frames().size(); ++i)
        EXPECT_GE(ecu.frames()[i].atUs - ecu.frames()[i - 1].atUs, 2000000u);
    EXPECT_FALSE(link.Ocupado());
}

// An answer whose last byte crossed the line within the wait, but that the adapter hands
// to the host up to a latency period after it (whole, when its timer runs out): it is
// read as it is, with no reset and no second send, and soon after it came.
TEST_F(EuFTDI, BootloaderAnswerReachingTheHostWithinALatencyPeriodAfterTheWaitIsRead)
{
    const QByteArray pedido = Bootloader::PedidoLerInfo();
    const QByteArray resposta = SimulatedEcu::bootFrame(QByteArray::fromHex("010206"));
    for (const int latencia : {2, 16, 40})
        for (const int depoisMs : {1, latencia / 2, latencia}) {
            SCOPED_TRACE(testing::Message() << "latency " << latencia << " ms, at the host " << depoisMs
                                            << " ms after the wait");
            SimulatedEcu sim;
            sim.install();
            sim.setChip(FtdiChip::FT232R, latencia, true);
            sim.setDelivery(EntregaChip::inteiraTarde());
            sim.setBootloaderVersion(2, 6);
            TEuFTDI l(&sim);
            l.Conectar();
            ASSERT_TRUE(l.Conectado);
            ASSERT_EQ(l.Latencia(), latencia);
            QList<QByteArray> lidas;
            uint64_t lidaEmUs = 0;
            l.OnReceberBootloader = [&](int n) {
                lidas << QByteArray(reinterpret_cast<const char *>(l.RxBuffer.data()), n);
                lidaEmUs = sim.nowUs();
            };
            std::memcpy(l.TxBuffer.data(), pedido.constData(), size_t(pedido.size()));
            const int resets = sim.resets(0);
            const uint64_t t0 = sim.nowUs();
            const uint64_t fimDaEspera = (t0 / 1000 + TEuFTDI::EsperaBootloader) * 1000;
            // The answer's last byte on the line, then a latency period to the host.
            const uint64_t noHost = fimDaEspera + uint64_t(depoisMs) * 1000;
            const uint64_t linha = SimulatedEcu::wireUs(int(pedido.size())) + SimulatedEcu::wireUs(int(resposta.size()));
            const int processamentoMs = int((noHost - uint64_t(latencia) * 1000 - t0 - linha) / 1000);
            sim.setProcessingMs(Req::BootInfo, processamentoMs);
            const uint64_t chegaUs = t0 + linha + uint64_t(processamentoMs) * 1000 + uint64_t(latencia) * 1000;
            ASSERT_GT(chegaUs, fimDaEspera);
            ASSERT_LE(chegaUs, fimDaEspera + uint64_t(latencia) * 1000);

            EXPECT_TRUE(l.WritePROGRAM(int(pedido.size()), 0, int(resposta.size())));
            EXPECT_EQ(lidas, QList<QByteArray>{resposta});
            EXPECT_EQ(sim.count(Req::BootInfo), 1);
            EXPECT_EQ(sim.resets(0), resets);
            EXPECT_GE(lidaEmUs, chegaUs);
            // Seen at the next look, then read once the line stayed quiet.
            EXPECT_LE(lidaEmUs, chegaUs + uint64_t(latencia + TEuFTDI::MargemFimResposta + 1 + latencia) * 1000);
        }
}

TEST_F(EuFTDI, BootloaderJumpWritesOnceAndReadsNothing)
{
    connectLink();
    bool evento = false;
    link.OnReceberBootloader = [&](int) { evento = true; };
    link.BootloaderInicializar = true;
    link.WritePROGRAM(put(kIdentificacao)); // answered, but not read
    EXPECT_FALSE(evento);
    EXPECT_EQ(ecu.frames().size(), 1);
    EXPECT_EQ(ecu.waits(), QList<int>{100});

    ecu.failNext(Req::Identify, Fault::unplug());
    EXPECT_THROW(link.WritePROGRAM(put(kIdentificacao)), EEuFTDI);
}

TEST_F(EuFTDI, BootloaderFrameThatNeverGoesOutIsAnError)
{
    connectLink();
    ecu.failNext(Req::Identify, Fault::unplug());
    EXPECT_THROW(link.WritePROGRAM(put(kIdentificacao)), EEuFTDI);
    EXPECT_FALSE(link.Ocupado());
}

// ---- debug file and texts --------------------------------------------------------------

TEST_F(EuFTDI, DebugFileIsWrittenOnlyInDebugMode)
{
    connectLink();
    link.OnReceber = [](int) {};
    link.WriteTempoReal(put(kTempoReal));
    link.Debug("nada");
    EXPECT_FALSE(QFile::exists(TEuFTDI::ArquivoDebug()));

    link.Log = true;
    link.TxBuffer.fill(0);
    link.WriteTempoReal(put(kTempoReal));
    const QStringList linhas = debugLines();
    ASSERT_EQ(linhas.size(), 2);
    static const QRegularExpression formato(R"(^\d\d/\d\d/\d{4} - \d\d:\d\d:\d\d - )");
    for (const QString &l : linhas) EXPECT_TRUE(formato.match(l).hasMatch()) << l.toStdString();
    EXPECT_EQ(debugMessages()[0], kTempoReal + QString(3, QChar(0)));
    EXPECT_EQ(debugMessages()[1], QStringLiteral("FT_GetQueueStatus: Comando enviado com sucesso..."));
}

TEST_F(EuFTDI, StatusTexts)
{
    struct Caso {
        FtStatus status;
        const char *ingles; // after the label; null: nothing written
        const char *portugues;
    };
    const Caso casos[] = {
        {0, nullptr, "Comando enviado com sucesso..."},
        {1, "FT_X - Handle inválido...", "Identificador inválido..."},
        {3, "FT_X - Serviço ja esta aberto...", "Erro ao abrir o USB"},
        {7, "FT_X - Invalid baud rate...", "BAUD RATE inválido"},
        {8, "FT_X Device not opened for erase...", "USB não aberto para \"apagar\""},
        {10, "FT_X - Failed to write...", "Erro ao tentar escrever"},
        {17, "FT_X - Other error ...", "Outros erros relacionados ao USB"},
        {18, "FT_X", "antes"},
    };
    link.Log = true;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.status);
        QFile::remove(TEuFTDI::ArquivoDebug());
        link.ReportarStatus("FT_X", c.status);
        EXPECT_EQ(debugMessages(), c.ingles ? QStringList{QString::fromUtf8(c.ingles)} : QStringList{});
        QString texto = "antes";
        TEuFTDI::TextoStatus(c.status, texto);
        EXPECT_EQ(texto, QString::fromUtf8(c.portugues));
        EXPECT_EQ(link.ftStatus(), c.status);
    }
}

TEST_F(EuFTDI, DeviceDescriptionIsCutTo49Characters)
{
    link.SetDeviceString(QByteArray(60, 'A'));
    EXPECT_EQ(link.DeviceString(), QByteArray(49, 'A'));
    link.SetDeviceString({});
    EXPECT_TRUE(link.DeviceString().isEmpty());
}

TEST_F(EuFTDI, AReadThatFailsIsNoReply)
{
    // The zero-filled buffer must not reach the handler as a reply of the queued length.
    struct LeituraQueFalha : SimulatedEcu {
        FtStatus Read(FtHandle, uint8_t *, uint32_t, uint32_t &read) override
        {
            read = 0;
            return ft::IoError;
        }
    } sim;
    sim.install();
    TEuFTDI l(&sim);
    l.Conectar();
    ASSERT_TRUE(l.Conectado);
    int tamanho = -1;
    l.OnReceber = [&](int n) { tamanho = n; };
    std::memcpy(l.TxBuffer.data(), "<Zembrax_Map_0D>", 16);
    l.WriteMapa(15);
    EXPECT_EQ(tamanho, 0);
}
