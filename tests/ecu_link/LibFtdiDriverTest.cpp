#include "LibFtdiDriver.h"

#include <gtest/gtest.h>

// No adapter is needed: a handle the driver never gave out must be refused, not used.
TEST(LibFtdiDriver, UnknownHandleIsRefusedByEveryCall)
{
    LibFtdiDriver d;
    const FtHandle h = 42;
    uint8_t buf[4] = {1, 2, 3, 4};
    uint32_t n = 7, tx = 7, ev = 7;
    int32_t porta = 7;
    EXPECT_EQ(d.Write(h, buf, 4, n), ft::InvalidHandle);
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(d.Read(h, buf, 4, n), ft::InvalidHandle);
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(d.GetQueueStatus(h, n), ft::InvalidHandle);
    EXPECT_EQ(d.GetStatus(h, n, tx, ev), ft::InvalidHandle);
    EXPECT_EQ(d.SetBaudRate(h, 57600), ft::InvalidHandle);
    EXPECT_EQ(d.SetDataCharacteristics(h, ft::Bits8, ft::StopBits1, ft::ParityNone), ft::InvalidHandle);
    EXPECT_EQ(d.ResetDevice(h), ft::InvalidHandle);
    EXPECT_EQ(d.Probe(h, porta), ft::InvalidHandle);
    EXPECT_EQ(porta, -1);
    EXPECT_EQ(d.Close(h), ft::InvalidHandle);
    FtHandle aberto = 5;
    EXPECT_NE(d.OpenByDescription("no such adapter here", aberto), ft::Ok);
    EXPECT_EQ(aberto, 0);
}

// ---- against a model of the chip -------------------------------------------------------

#include "FtdiChipUsb.h"
#include "SeamsTempo.h"
#include "SimulatedEcu.h"
#include "uEuFTDI.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

int leitoresVivos()
{
    int n = 0;
    const QDir tarefas(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tarefas.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile nome(tarefas.filePath(tid + QStringLiteral("/comm")));
        if (nome.open(QIODevice::ReadOnly) && nome.readAll().trimmed() == LibFtdiDriver::NomeLeitor) ++n;
    }
    return n;
}

// The driver's reader threads, once there are `esperado` of them or after a time no
// join takes: a joined thread stays in /proc a moment after the join returns (the
// kernel reaps it after it wakes the joiner), the last test's reader included.
int leitoresQuandoForem(int esperado)
{
    const QDeadlineTimer prazo(2000);
    int n = leitoresVivos();
    while (n != esperado && !prazo.hasExpired()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        n = leitoresVivos();
    }
    return n;
}

// The link on LibFtdiDriver on the chip model, with the simulated ECU at the far end
// of the line, and waits that end on time or 12 ms late. The link sleeps its whole
// wait after each request before it looks.
class LibFtdiNoChip : public ::testing::TestWithParam<std::tuple<const FtdiChip *, int>> {
protected:
    SimulatedEcu ecu;
    FtdiChipUsb usb{ecu, *std::get<0>(GetParam())};
    std::unique_ptr<LibFtdiDriver> driver = std::make_unique<LibFtdiDriver>(&usb);
    std::unique_ptr<TEuFTDI> link = std::make_unique<TEuFTDI>(driver.get());
    QList<QByteArray> respostas;

    void SetUp() override
    {
        usb.install();
        usb.setLateWaitMs(std::get<1>(GetParam()));
        link->Conectar();
        ASSERT_TRUE(link->Conectado);
        link->OnReceber = [this](int n) {
            respostas << QByteArray(reinterpret_cast<const char *>(link->RxBuffer.data()), n);
        };
    }
    void TearDown() override
    {
        link.reset();
        driver.reset();
        usb.uninstall();
    }
    QByteArray trocar(const QByteArray &pedido, void (TEuFTDI::*envio)(int, int), int esperado)
    {
        respostas.clear();
        std::memcpy(link->TxBuffer.data(), pedido.constData(), size_t(pedido.size()));
        (link.get()->*envio)(int(pedido.size()), esperado);
        return respostas.value(0);
    }
};

} // namespace

TEST_P(LibFtdiNoChip, MapDownloadArrivesWholeWhileTheLinkSleeps)
{
    ecu.setBlock(0, SimulatedEcu::makeBlock(0, 7));
    const char *pedidos[3] = {"<Zembrax_Map_00", "<Zembrax_Map_01", "<Zembrax_Map_04"};
    for (int b = 0; b < 3; ++b) {
        SCOPED_TRACE(b);
        link->Modo = mdMapa;
        link->iMapaBaixado = 0;
        EXPECT_EQ(trocar("<Zembrax_Map_0D", &TEuFTDI::WriteMapa, 6), QByteArray("<Ok>"));
        link->iMapaBaixado = b + 1;
        const uint64_t antes = ecu.nowMs();
        EXPECT_EQ(trocar(pedidos[b], &TEuFTDI::WriteMapa, int(ecu.block(b).size())), ecu.block(b));
        EXPECT_GE(ecu.nowMs() - antes, uint64_t(b == 0 ? 1000 : b == 1 ? 500 : 300));
    }
    EXPECT_EQ(usb.dropped(), 0);
    EXPECT_EQ(ecu.frames().size(), 6); // nothing sent again
}

TEST_P(LibFtdiNoChip, LoggerDownloadArrivesWholeWhileTheLinkSleeps)
{
    const QList<QByteArray> paginas = ecu.loggerPages();
    link->Modo = mdLogger;
    EXPECT_EQ(trocar("<Datalogger>?", &TEuFTDI::WriteLogger, 6), QByteArray("<Log>"));
    for (int p = 0; p < paginas.size(); ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(trocar(QByteArray("<Datalogger>") + char(p), &TEuFTDI::WriteLogger, 1024), paginas[p]);
    }
    EXPECT_EQ(usb.dropped(), 0);
    EXPECT_EQ(ecu.frames().size(), 1 + paginas.size());
}

TEST_P(LibFtdiNoChip, LatencyTimerIsSetAtOpenAndAShortReplyIsReadWhole)
{
    EXPECT_EQ(usb.latencyMs(), TEuFTDI::LatenciaAdaptador);
    EXPECT_EQ(link->Latencia(), TEuFTDI::LatenciaAdaptador);
    link->Modo = mdTempoReal;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(trocar("<Datalogger>R", &TEuFTDI::WriteTempoReal, 23).size(), 23);
}

// Bytes nobody asked for (a line left streaming) that the reader moved into the host
// queue, or that still wait in the chip, are purged before a request: the reply read
// is the ECU's and the request went out once.
TEST_P(LibFtdiNoChip, UnaskedBytesWaitingAreNeverTakenForTheReply)
{
    const QByteArray quadro("0123456789ABCDEFGHIJKLM");
    ecu.setRealTimeFrame(quadro);
    link->Modo = mdTempoReal;
    int pedidos = 0;
    for (int bytes : {300, 70000})
        for (int depoisMs : {1000, 0}) {
            SCOPED_TRACE(testing::Message() << bytes << " bytes, the request " << depoisMs << " ms after the last");
            QByteArray lixo(bytes, 0);
            for (int i = 0; i < bytes; ++i) lixo[i] = char(0xA0 + i % 7);
            usb.advanceToUs(usb.sendUnasked(lixo) + uint64_t(depoisMs) * 1000);
            Sleep(0); // the reader catches up
            EXPECT_EQ(trocar("<Datalogger>R", &TEuFTDI::WriteTempoReal, 23), quadro);
            EXPECT_EQ(ecu.count(SimulatedEcu::Request::RealTime), ++pedidos);
        }
}

// The port closed while a reply is still coming (a disconnect mid transfer, then
// "Conectar"): the chip keeps what came and what is still on the line, and the first
// exchange after the open gets its own reply byte for byte, never the stale one.
TEST_P(LibFtdiNoChip, AReplyCutByACloseNeverReachesTheExchangeAfterTheReopen)
{
    ecu.setBlock(0, SimulatedEcu::makeBlock(0, 7));
    struct Corte {
        const char *nome;
        TModo modo;
        QByteArray preparo, pedido; // preparo: what the road asks first
        int ms;                     // the close, this long after the request
    };
    const QByteArray pagina0 = QByteArray("<Datalogger>") + char(0);
    const Corte cortes[] = {{"bloco 0, antes do primeiro byte", mdMapa, "<Zembrax_Map_0D", "<Zembrax_Map_00", 1},
                            {"bloco 0, no meio", mdMapa, "<Zembrax_Map_0D", "<Zembrax_Map_00", 80},
                            {"pagina do logger, no meio", mdLogger, "<Datalogger>?", pagina0, 90},
                            {"tempo real, no meio", mdTempoReal, QByteArray(), "<Datalogger>R", 4}};
    for (const Corte &c : cortes)
        for (bool baixar : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.nome << ", depois " << (baixar ? "o bloco 0" : "a identificacao"));
            link->Modo = c.modo;
            link->iMapaBaixado = 0;
            if (!c.preparo.isEmpty()) trocar(c.preparo, &TEuFTDI::Write, 6);
            uint32_t escritos = 0;
            // The driver numbers its handles by open: the link's is the last.
            const FtHandle h = usb.opens();
            ASSERT_EQ(driver->Write(h, reinterpret_cast<const uint8_t *>(c.pedido.constData()), uint32_t(c.pedido.size()),
                                    escritos),
                      ft::Ok);
            Sleep(c.ms);
            link->Desconectar();
            link->Conectar();
            ASSERT_TRUE(link->Conectado);
            const int quadros = int(ecu.frames().size());
            if (baixar) {
                link->Modo = mdMapa;
                EXPECT_EQ(trocar("<Zembrax_Map_0D", &TEuFTDI::WriteMapa, 6), QByteArray("<Ok>"));
                link->iMapaBaixado = 1;
                EXPECT_EQ(trocar("<Zembrax_Map_00", &TEuFTDI::WriteMapa, 896), ecu.block(0));
                EXPECT_EQ(int(ecu.frames().size()) - quadros, 2); // nothing sent again
            } else {
                QByteArray resposta;
                link->OnReceberBootloader = [&](int n) {
                    resposta = QByteArray(reinterpret_cast<const char *>(link->RxBuffer.data()), n);
                };
                std::memcpy(link->TxBuffer.data(), "<Zembrax_Map_ID>", 16);
                EXPECT_TRUE(link->WritePROGRAM(15, 0, 16));
                link->OnReceberBootloader = nullptr;
                EXPECT_EQ(resposta, QByteArray("<J9 8.52.0"));
                EXPECT_EQ(int(ecu.frames().size()) - quadros, 1);
            }
        }
}

// The host queue keeps the oldest FilaMaxima bytes of a line nobody reads and drops
// what comes after, as the chip does; a purge and a reset empty it; a reader that
// failed (the adapter unplugged) shows in the queue's status, a reset that fails leaves
// it so, and a good reset after it (the adapter back) reads again.
TEST_P(LibFtdiNoChip, TheHostQueueIsBoundedEmptiedAndShowsAFailedReader)
{
    const FtHandle h = 1; // the link's
    auto naFila = [&] {
        uint32_t n = 0;
        EXPECT_EQ(driver->GetQueueStatus(h, n), ft::Ok);
        return n;
    };
    auto chegar = [&](int bytes) {
        QByteArray lixo(bytes, 0);
        for (int i = 0; i < bytes; ++i) lixo[i] = char(i * 7 / 3);
        usb.advanceToUs(usb.sendUnasked(lixo) + 100000);
        Sleep(0);
        return lixo;
    };
    const QByteArray longa = chegar(70000);
    EXPECT_EQ(naFila(), uint32_t(LibFtdiDriver::FilaMaxima));
    QByteArray inicio(64, 0);
    uint32_t lidos = 0;
    EXPECT_EQ(driver->Read(h, reinterpret_cast<uint8_t *>(inicio.data()), 64, lidos), ft::Ok);
    EXPECT_EQ(inicio, longa.left(64));
    EXPECT_EQ(driver->Purge(h), ft::Ok);
    EXPECT_EQ(naFila(), 0u);

    chegar(300);
    EXPECT_EQ(naFila(), 300u);
    EXPECT_EQ(driver->ResetDevice(h), ft::Ok);
    EXPECT_EQ(naFila(), 0u);

    chegar(300);
    usb.unplug();
    // The reader sees the adapter gone at its next packet, on its own thread.
    uint32_t n = 0;
    FtStatus st = ft::Ok;
    for (QDeadlineTimer prazo(5000); st == ft::Ok && !prazo.hasExpired();) {
        st = driver->GetQueueStatus(h, n);
        if (st == ft::Ok) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(st, ft::IoError);
    EXPECT_EQ(driver->Purge(h), ft::IoError);
    EXPECT_EQ(driver->ResetDevice(h), ft::IoError);
    EXPECT_EQ(driver->GetQueueStatus(h, n), ft::IoError);

    usb.plug();
    EXPECT_EQ(driver->ResetDevice(h), ft::Ok);
    EXPECT_EQ(driver->GetQueueStatus(h, n), ft::Ok);
    EXPECT_EQ(n, 0u);
    const QByteArray depois = chegar(300);
    EXPECT_EQ(naFila(), 300u);
    QByteArray lido(300, 0);
    EXPECT_EQ(driver->Read(h, reinterpret_cast<uint8_t *>(lido.data()), 300, lidos), ft::Ok);
    EXPECT_EQ(lido, depois);
    EXPECT_EQ(driver->Purge(h), ft::Ok);
}

// Reset, close and an unplugged adapter end the reader: no thread is left behind
// and the link sees its failure as before (the probe disconnects it).
TEST_P(LibFtdiNoChip, ResetCloseAndUnplugEndTheReader)
{
    EXPECT_EQ(leitoresQuandoForem(1), 1);
    link->Resetar();
    EXPECT_EQ(leitoresQuandoForem(1), 1);
    link->Modo = mdMapa;
    link->iMapaBaixado = 0;
    EXPECT_EQ(trocar("<Zembrax_Map_0D", &TEuFTDI::WriteMapa, 6), QByteArray("<Ok>"));

    bool desconectou = false;
    link->OnDesconectado = [&] { desconectou = true; };
    usb.unplug();
    Sleep(20);
    uint32_t n = 0;
    link->Conectar(); // the watch timer's probe
    EXPECT_TRUE(desconectou);
    EXPECT_FALSE(link->Conectado);
    EXPECT_EQ(usb.openPorts(), 0);
    EXPECT_EQ(leitoresQuandoForem(0), 0);
    EXPECT_EQ(driver->GetQueueStatus(1, n), ft::InvalidHandle);

    usb.plug();
    link->Conectar();
    EXPECT_TRUE(link->Conectado);
    EXPECT_EQ(leitoresQuandoForem(1), 1);
    link.reset(); // closes the adapter
    EXPECT_EQ(usb.openPorts(), 0);
    EXPECT_EQ(leitoresQuandoForem(0), 0);
}

INSTANTIATE_TEST_SUITE_P(Chips, LibFtdiNoChip,
                         ::testing::Combine(::testing::Values(&FtdiChip::FT232R, &FtdiChip::FT230X), ::testing::Values(0, 12)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param) == &FtdiChip::FT232R ? "FT232R" : "FT230X") +
                                    "_atraso" + std::to_string(std::get<1>(info.param));
                         });

// The chip model itself: a host that does not read loses all but the chip's buffer;
// one that reads all the time gets everything, a full packet at once and a short one
// at the latency tick.
TEST(FtdiChipUsb, TheChipKeepsOnlyItsBufferForAHostThatDoesNotRead)
{
    for (const FtdiChip *chip : {&FtdiChip::FT232R, &FtdiChip::FT230X}) {
        SCOPED_TRACE(chip->descricao);
        SimulatedEcu ecu;
        FtdiChipUsb usb(ecu, *chip, 16);
        usb.setReaderExpected(false);
        usb.install();
        std::unique_ptr<IFtdiUsbPorta> p;
        ASSERT_EQ(usb.Abrir(0, chip->descricao, p), 0);
        p->SetBaudrate(57600);
        p->SetLineProperty(8, 0, 0);
        const QByteArray pedido("<Zembrax_Map_00");
        ASSERT_EQ(p->WriteData(reinterpret_cast<const uint8_t *>(pedido.constData()), int(pedido.size())), 15);
        Sleep(1000); // block 0 (896 bytes) crossed the line meanwhile
        QByteArray lido;
        uint8_t pacote[62];
        for (int r; (r = p->ReadData(pacote, 62)) > 0;) {
            EXPECT_LE(r, FtdiChip::DadosPorPacote);
            lido.append(reinterpret_cast<const char *>(pacote), r);
        }
        EXPECT_EQ(lido, ecu.block(0).left(chip->rx));
        EXPECT_EQ(usb.dropped(), 896 - chip->rx);
    }
}

TEST(FtdiChip, ACaughtUpHostGetsFullPacketsAtOnceAndTheTailAtTheLatencyTick)
{
    std::vector<uint64_t> chegada;
    for (int i = 0; i < 70; ++i) chegada.push_back(1000 + uint64_t(i) * 174); // 70 bytes at line speed
    const std::vector<uint64_t> host = EntregaAoHost(chegada, 0, 16);
    EXPECT_EQ(host[0], chegada[61]);  // the first 62 as soon as the 62nd is in
    EXPECT_EQ(host[61], chegada[61]);
    EXPECT_EQ(host[62], 16000u);      // the tail at the timer's next tick
    EXPECT_EQ(host[69], 16000u);
    const std::vector<uint64_t> partida = EntregaAoHost({1000, 1174, 1348, 1522}, 0, 16, EntregaChip::partida(-1));
    EXPECT_EQ(partida, (std::vector<uint64_t>{1348, 1348, 1348, 17348}));
}

// The chip keeps what it holds while it stays powered: a reply that came while the
// port was closed is read through the next open; an unplugged chip keeps nothing.
TEST(FtdiChipUsb, ACloseKeepsWhatTheChipHoldsAndUnpluggingEmptiesIt)
{
    SimulatedEcu ecu;
    FtdiChipUsb usb(ecu, FtdiChip::FT232R, 16);
    usb.setReaderExpected(false);
    usb.install();
    const auto pedirEFechar = [&] {
        std::unique_ptr<IFtdiUsbPorta> p;
        EXPECT_EQ(usb.Abrir(0, QByteArray(), p), 0);
        if (!p) return;
        p->SetBaudrate(57600);
        p->SetLineProperty(8, 0, 0);
        const QByteArray pedido("<Zembrax_Map_ID");
        EXPECT_EQ(p->WriteData(reinterpret_cast<const uint8_t *>(pedido.constData()), 15), 15);
    }; // closed before the request has even crossed the line
    const auto lerTudo = [&] {
        std::unique_ptr<IFtdiUsbPorta> p;
        EXPECT_EQ(usb.Abrir(0, QByteArray(), p), 0);
        QByteArray lido;
        uint8_t pacote[62];
        for (int r; p && (r = p->ReadData(pacote, 62)) > 0;) lido.append(reinterpret_cast<const char *>(pacote), r);
        return lido;
    };
    pedirEFechar();
    Sleep(100);
    EXPECT_EQ(lerTudo(), QByteArray("<J9 8.52.0"));

    pedirEFechar();
    Sleep(100);
    usb.unplug();
    usb.plug();
    EXPECT_EQ(lerTudo(), QByteArray());
}
