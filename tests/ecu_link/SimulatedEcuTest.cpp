// The simulated ECU answers the protocol as the link and the protocol roads expect.
#include "LinkFixture.h"

namespace {

QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

// Each exchange runs through the fixture: SetUp connects the link and has both receive callbacks
// append what arrives to respostas, so a reply is caught whichever path it comes back on.
class SimulatedEcuLink : public LinkFixture {
protected:
    QList<QByteArray> respostas;

    void SetUp() override
    {
        LinkFixture::SetUp();
        connectLink();
        link.OnReceber = [this](int n) { respostas << rx(n); };
        link.OnReceberBootloader = [this](int n) { respostas << rx(n); };
    }
    QByteArray troca(const QByteArray &quadro)
    {
        // Clearing first makes respostas hold only this frame's reply; value(0) gives an empty
        // array when nothing answered, so a missing reply fails the size checks instead of
        // indexing past the end.
        respostas.clear();
        link.WriteLogger(put(quadro));
        return respostas.value(0);
    }
    QByteArray trocaBoot(const QByteArray &quadro)
    {
        respostas.clear();
        // Same as troca, but written through WritePROGRAM, the bootloader path.
        link.WritePROGRAM(put(quadro));
        return respostas.value(0);
    }
};

} // namespace

TEST_F(SimulatedEcuLink, AnswersEveryRequestWithItsReplyLength)
{
    struct Caso {
        QByteArray pedido;
        SimulatedEcu::Request tipo;
        int tamanho;
    };
    // Each request text must be classified as its kind and answered with exactly that many bytes.
    const Caso casos[] = {
        {"<Zembrax_Map_0D", Req::MapStep, 4},
        {"<Zembrax_Map_00", Req::MapBlock0Request, 896},
        {"<Zembrax_Map_01", Req::MapBlock1Request, 128},
        {"<Zembrax_Map_04", Req::MapBlock2Request, 256},
        {"<Zembrax_Map_0U", Req::UploadStep, 4},
        {"<Zembrax_Map_ID", Req::Identify, 10},
        {"<Datalogger>R", Req::RealTime, 23},
        {"<Datalogger>?", Req::LoggerHeader, 5},
        {QByteArray("<Datalogger>") + char(1), Req::LoggerPage, 1024},
        {"<Datalogger>", Req::Touch, 4},
        {"<Datalogger>>", Req::LoggerFormat, 4},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.pedido.constData());
        EXPECT_EQ(troca(c.pedido).size(), c.tamanho);
        EXPECT_EQ(ecu.frames().last().kind, c.tipo);
    }
    // One format and one touch request were sent above, so each counter reads 1; the page request
    // was answered with 1024 bytes though no pages were set, and it added none.
    EXPECT_EQ(ecu.formats(), 1);
    EXPECT_TRUE(ecu.loggerPages().isEmpty());
    EXPECT_EQ(ecu.touchCalibrations(), 1);
}

TEST_F(SimulatedEcuLink, MapBlocksGoBothWaysAndABadCheckByteAsksForARepeat)
{
    EXPECT_EQ(troca("<Zembrax_Map_01"), ecu.block(1));

    QByteArray bloco = SimulatedEcu::makeBlock(1, 7);
    EXPECT_EQ(troca(bloco), QByteArray("<Ok>"));
    EXPECT_EQ(ecu.block(1), bloco);
    EXPECT_EQ(ecu.blockWrites(1), 1);

    // Flipping one bit of byte 30 spoils the block's check: the 6-byte answer asks for a repeat,
    // and neither the stored block nor the write count changes.
    bloco[30] = char(bloco[30] ^ 1);
    EXPECT_EQ(troca(bloco).size(), 6);
    EXPECT_NE(ecu.block(1), bloco);
    EXPECT_EQ(ecu.blockWrites(1), 1);
}

TEST_F(SimulatedEcuLink, LoggerPagesCarryTheirHeader)
{
    // In a page reply, byte 14 is the last page, byte 15 the page number and the 1000 samples
    // start at byte 23.
    ecu.setLoggerPages({SimulatedEcu::loggerPage(0, 1), SimulatedEcu::loggerPage(1, 1, QByteArray(1000, 9))});
    const QByteArray p1 = troca(QByteArray("<Datalogger>") + char(1));
    EXPECT_EQ(uint8_t(p1[14]), 1);
    EXPECT_EQ(uint8_t(p1[15]), 1);
    EXPECT_EQ(p1.mid(23, 1000), QByteArray(1000, 9));
    // Page 5 was never set: the reply still carries number 5, with samples all 0xFF.
    const QByteArray alem = troca(QByteArray("<Datalogger>") + char(5));
    EXPECT_EQ(uint8_t(alem[15]), 5);
    EXPECT_EQ(alem.mid(23, 1000), QByteArray(1000, char(0xFF)));
}

TEST_F(SimulatedEcuLink, BootloaderRequestsAreFramedAsTheProgramSendsThem)
{
    // A frame is 0x01, the payload, two further bytes, then 0x04; a 0x01, 0x04 or 0x10 inside is
    // preceded by 0x10, as in "10 01", "10 10" and "10 04" here.
    EXPECT_EQ(SimulatedEcu::bootFrame(hex("01")), hex("01100121101004"));
    EXPECT_EQ(SimulatedEcu::bootFrame(hex("02")), hex("01024220" "04"));
    EXPECT_EQ(SimulatedEcu::bootFrame(hex("05")), hex("0105a55004"));
    EXPECT_EQ(SimulatedEcu::bootFrame(hex("040000009da81e000030e9")), hex("011004000000" "9da81e000030e9c56904"));
    QByteArray payload;
    // Changing the second trailing byte from 0x50 to 0x51 makes unframe refuse the frame.
    EXPECT_FALSE(SimulatedEcu::unframe(hex("0105a55104"), payload));
}

TEST_F(SimulatedEcuLink, FirmwareUpdateReachesTheFlash)
{
    ecu.setBootloaderVersion(2, 7);
    // The info reply starts with the escaped echo of command 1, followed by the major and minor
    // version set above.
    const QByteArray info = trocaBoot(hex("01100121101004"));
    ASSERT_GE(info.size(), 5);
    EXPECT_EQ(info.left(3), hex("011001"));
    EXPECT_EQ(uint8_t(info[3]), 2);
    EXPECT_EQ(uint8_t(info[4]), 7);

    EXPECT_EQ(trocaBoot(hex("0102422004")), hex("0102422004"));
    EXPECT_EQ(ecu.erases(), 1);

    const QByteArray dados = hex("00112233445566778899");
    // An extended linear address record must come before the data record; the reply is the
    // acknowledgement of command 3.
    const QByteArray registros = SimulatedEcu::hexRecord(4, 0, hex("1d00")) + SimulatedEcu::hexRecord(0, 0x0010, dados);
    EXPECT_EQ(trocaBoot(SimulatedEcu::bootFrame(QByteArray(1, 3) + registros)), hex("0103633004"));
    EXPECT_EQ(ecu.flash().mid(0x10, dados.size()), dados);
    EXPECT_EQ(ecu.hexErrors(), 0);

    // The expected answer is command 4 followed by crc16 of the first 7848 flash bytes, low byte
    // first.
    QByteArray faixa = ecu.flash().left(7848);
    const uint16_t crc = SimulatedEcu::crc16(faixa);
    const QByteArray resposta = trocaBoot(hex("011004000000" "9da81e000030e9c56904"));
    QByteArray carga(1, 4);
    carga.append(char(crc & 0xFF)).append(char(crc >> 8));
    EXPECT_EQ(resposta, SimulatedEcu::bootFrame(carga));

    respostas.clear();
    // With BootloaderInicializar set, command 5 makes the ECU jump and send no reply.
    link.BootloaderInicializar = true;
    link.WritePROGRAM(put(hex("0105a55004")));
    EXPECT_TRUE(respostas.isEmpty());
    EXPECT_TRUE(ecu.jumped());
}

TEST(SimulatedEcu, WrongLineSettingsGarbleTheFrame)
{
    // a fresh handle runs at 9600 baud until the link sets 57600
    SimulatedEcu sim;
    // No baud rate or line settings are given here, so the frame comes through garbled: it is
    // classified as unreadable, not delivered, and nothing is queued.
    FtHandle h = 0;
    ASSERT_EQ(sim.OpenByIndex(0, h), ft::Ok);
    uint32_t escritos = 0;
    sim.Write(h, reinterpret_cast<const uint8_t *>("<Datalogger>R"), 13, escritos);
    sim.advanceMs(100);
    uint32_t aguardando = 99;
    sim.GetQueueStatus(h, aguardando);
    EXPECT_EQ(aguardando, 0u);
    EXPECT_EQ(sim.frames().last().kind, SimulatedEcu::Request::Unreadable);
    EXPECT_FALSE(sim.frames().last().delivered);
}

TEST(SimulatedEcu, BootloaderAnswersAfterItsDelayAndHearsNothingMeanwhile)
{
    SimulatedEcu sim;
    FtHandle h = 0;
    ASSERT_EQ(sim.OpenByIndex(0, h), ft::Ok);
    // The line must be 57600 baud, 8 data bits, 1 stop bit and no parity for frames to be read;
    // the erase is made to take 2000 ms.
    sim.SetBaudRate(h, 57600);
    sim.SetDataCharacteristics(h, ft::Bits8, ft::StopBits1, ft::ParityNone);
    sim.setProcessingMs(SimulatedEcu::Request::BootErase, 2000);
    const QByteArray apagar = hex("0102422004");
    const QByteArray info = hex("01100121101004");
    uint32_t escritos = 0, aguardando = 0;
    sim.Write(h, reinterpret_cast<const uint8_t *>(apagar.constData()), uint32_t(apagar.size()), escritos);
    EXPECT_EQ(sim.erases(), 1);
    sim.advanceMs(1000);
    // Busy erasing: the frame is lost.
    sim.Write(h, reinterpret_cast<const uint8_t *>(info.constData()), uint32_t(info.size()), escritos);
    EXPECT_FALSE(sim.frames().last().delivered);
    EXPECT_EQ(sim.frames().last().fault, QStringLiteral("busy"));
    sim.GetQueueStatus(h, aguardando);
    EXPECT_EQ(aguardando, 0u);
    // At 2010 ms the erase has finished and its reply is on the line.
    sim.advanceMs(1010);
    sim.GetQueueStatus(h, aguardando);
    EXPECT_EQ(aguardando, 0u); // on the line, held by the chip until its latency timer runs out
    sim.advanceMs(sim.latencyMs());
    sim.GetQueueStatus(h, aguardando);
    // The reply is the erase frame's 5-byte echo.
    EXPECT_EQ(aguardando, 5u);
    // Once it answered, it hears again.
    sim.Write(h, reinterpret_cast<const uint8_t *>(info.constData()), uint32_t(info.size()), escritos);
    EXPECT_TRUE(sim.frames().last().delivered);
    EXPECT_EQ(sim.count(SimulatedEcu::Request::BootInfo), 1);
}
