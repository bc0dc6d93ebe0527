// The bootloader framing, its CRC, the Intel HEX records of the program frames, the
// flash CRC expected from a package, and the package reader with its checks.

#include "PacoteFirmwareTeste.h"
#include "uCodecBootloader.h"
#include "uPacoteFirmware.h"

#include <gtest/gtest.h>

// A namespace of its own: the sources are compiled in batches, and the directive
// would reach the files after this one.
namespace casos_codec_bootloader {
using namespace Bootloader;

namespace {

// Turns spaced hex text into bytes; fromHex skips the spaces.
QByteArray Hex(const char *texto) { return QByteArray::fromHex(texto); }

} // namespace

// Each fixed request is a whole frame compared byte for byte, so any change to the framing or the
// CRC shows up here.
TEST(CodecBootloader, OsQuatroPedidosFixosByteAByte)
{
    EXPECT_EQ(PedidoLerInfo(), Hex("01 10 01 21 10 10 04"));
    EXPECT_EQ(PedidoApagarFlash(), Hex("01 02 42 20 04"));
    EXPECT_EQ(PedidoLerCRC(), Hex("01 10 04 00 00 00 9D A8 1E 00 00 30 E9 C5 69 04"));
    EXPECT_EQ(PedidoSaltarAplicacao(), Hex("01 05 A5 50 04"));
}

// CRC16 uses polynomial 0x1021 with initial value 0, so the single byte 01 gives 0x1021 and no
// data gives 0.
TEST(CodecBootloader, CRC16XModem)
{
    const struct {
        QByteArray dados;
        uint16_t crc;
    } casos[] = {
        {"", 0x0000},
        {"123456789", 0x31C3}, // the check value of CRC-16/XMODEM
        {Hex("01"), 0x1021},
        {Hex("02"), 0x2042},
        {Hex("03"), 0x3063},
        {Hex("05"), 0x50A5},
        {Hex("FF FF"), 0x1D0F},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.dados.toHex(' ').toStdString());
        EXPECT_EQ(CRC16(c.dados), c.crc);
    }
}

// MontarQuadro writes 0x01, the payload, the payload's CRC16 low byte first, then 0x04. Any 0x01,
// 0x04 or 0x10 inside the payload or the CRC gets a 0x10 before it. For example, payload 22 has
// CRC 0x0420, so its 04 goes out as 10 04.
TEST(CodecBootloader, EscapaOsTresBytesDeControleNoPayloadENoCRC)
{
    // Payloads whose CRC also needs escaping, and bytes just beside the control bytes.
    const struct {
        const char *payload;
        const char *quadro;
    } casos[] = {
        {"02", "01 02 42 20 04"},
        {"10", "01 10 10 31 12 04"},
        {"22", "01 22 20 10 04 04"},
        {"01 04 10", "01 10 01 10 04 10 10 C5 E9 04"},
        {"00 02 03 05 0F 11", "01 00 02 03 05 0F 11 81 26 04"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.payload);
        const QByteArray quadro = MontarQuadro(Hex(c.payload));
        EXPECT_EQ(quadro.toHex(' '), Hex(c.quadro).toHex(' '));
        QByteArray payload;
        int comprimento = 0;
        // The length out-parameter reports how many input bytes the frame used, counting start,
        // escapes and end.
        ASSERT_EQ(LerQuadro(quadro, payload, &comprimento), TLeitura::Completo);
        EXPECT_EQ(payload, Hex(c.payload));
        EXPECT_EQ(comprimento, quadro.size());
    }
}

// LerQuadro needs the start byte at offset 0, stops at the first unescaped end byte and ignores
// what follows. Missing data is Incompleto, a malformed frame is Invalido, and the payload is
// cleared in both cases.
TEST(CodecBootloader, LeituraDeRespostasAteOByteFinal)
{
    const struct {
        const char *nome;
        QByteArray bytes;
        TLeitura leitura;
        QByteArray payload;
    } casos[] = {
        {"apagar", Hex("01 02 42 20 04"), TLeitura::Completo, Hex("02")},
        {"bytes depois do fim", Hex("01 03 63 30 04 55 66"), TLeitura::Completo, Hex("03")},
        {"sem bytes", QByteArray(), TLeitura::Incompleto, {}},
        {"sem o fim", Hex("01 02 42 20"), TLeitura::Incompleto, {}},
        {"termina num escape", Hex("01 10"), TLeitura::Incompleto, {}},
        {"não começa no início", Hex("00 01 02 42 20 04"), TLeitura::Invalido, {}},
        {"CRC errado", Hex("01 02 42 21 04"), TLeitura::Invalido, {}},
        {"curto demais", Hex("01 02 04"), TLeitura::Invalido, {}},
        {"início no meio", Hex("01 02 01 42 20 04"), TLeitura::Invalido, {}},
        {"repetição do mapa", QByteArray("<Erro>"), TLeitura::Invalido, {}},
    };
    // An unescaped start byte after offset 0, or a single byte between start and end, is Invalido
    // rather than Incompleto.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        QByteArray payload("lixo");
        EXPECT_EQ(LerQuadro(c.bytes, payload), c.leitura);
        EXPECT_EQ(payload, c.payload);
    }
    // An escaped end byte inside the CRC does not end the frame.
    QByteArray payload;
    const QByteArray boot = MontarQuadro(Hex("22")); // 01 22 20 10 04 04
    // Without its last byte the frame ends on 10 04, an escaped data byte, so the reader waits for
    // more.
    EXPECT_EQ(LerQuadro(boot.left(boot.size() - 1), payload), TLeitura::Incompleto);
    EXPECT_EQ(LerQuadro(boot, payload), TLeitura::Completo);
}

// PercorrerRegistrosHex calls back only for data records, with addresses built from the last type
// 4 or type 2 record. Upper half 9D00 with 0x0010 comes back as 0x1D000010, and segment 0x1000
// gives 0x1000 x 16 + 2 = 0x00010002. Types 5 and 1 produce no callback.
TEST(CodecBootloader, RegistrosHexEEnderecosFisicos)
{
    QByteArray dados = SimulatedEcu::hexRecord(4, 0, Hex("9D 00")) + SimulatedEcu::hexRecord(0, 0x0010, Hex("AA BB")) +
                       SimulatedEcu::hexRecord(2, 0, Hex("10 00")) + SimulatedEcu::hexRecord(0, 0x0002, Hex("CC")) +
                       SimulatedEcu::hexRecord(5, 0, Hex("9D 00 00 00")) + SimulatedEcu::hexRecord(1, 0, {});
    QList<QPair<uint32_t, QByteArray>> vistos;
    TEstadoHex estado;
    ASSERT_TRUE(PercorrerRegistrosHex(dados, estado, [&](uint32_t a, const uint8_t *b, int n) {
        vistos << qMakePair(a, QByteArray(reinterpret_cast<const char *>(b), n));
    }));
    ASSERT_EQ(vistos.size(), 2);
    EXPECT_EQ(vistos[0].first, 0x1D000010u);
    EXPECT_EQ(vistos[0].second, Hex("AA BB"));
    EXPECT_EQ(vistos[1].first, 0x00010002u);

    const struct {
        const char *nome;
        QByteArray dados;
    } quebrados[] = {
        {"soma errada", Hex("01 00 00 00 AA 00")},
        {"passa do fim", Hex("10 00 00 00 AA")},
        {"tipo desconhecido", SimulatedEcu::hexRecord(6, 0, Hex("00"))},
        {"endereço estendido curto", SimulatedEcu::hexRecord(4, 0, Hex("9D"))},
    };
    // A record whose checksum fails, whose length runs past the data, whose type is 6, or whose
    // type 4 carries one byte makes the walk return false.
    for (const auto &c : quebrados) {
        SCOPED_TRACE(c.nome);
        TEstadoHex e;
        EXPECT_FALSE(PercorrerRegistrosHex(c.dados, e, {}));
    }
}

TEST(CodecBootloader, CRCEsperadoEOQueOSimuladorCalculaDaFlashProgramada)
{
    // The same frames programmed into the simulated ECU's flash give the CRC the
    // package predicts, including bytes past the image (never programmed, 0xFF).
    const QList<QByteArray> quadros = QuadrosPrograma(ImagemFirmware(5000), 0x1D000000, 100);
    QList<QByteArray> payloads;
    for (const QByteArray &q : quadros) {
        QByteArray p;
        ASSERT_EQ(LerQuadro(q, p), TLeitura::Completo);
        payloads << p;
    }
    uint16_t crc = 0;
    ASSERT_TRUE(CRCFlashEsperado(payloads, InicioCRC, TamanhoCRC, crc));
    // The reference flash is the image followed by 0xFF up to TamanhoCRC bytes.
    QByteArray flash = ImagemFirmware(5000) + QByteArray(int(TamanhoCRC) - 5000, char(0xFF));
    EXPECT_EQ(crc, CRC16(flash));
    // Programming only clears bits: a byte written twice keeps the AND of both.
    payloads << (QByteArray(1, char(3)) + SimulatedEcu::hexRecord(4, 0, Hex("1D 00")) +
                 SimulatedEcu::hexRecord(0, 0, Hex("0F")));
    // The extra payload, a leading 3 and records writing 0F at 0x1D000000, lands on the image's
    // first byte. The expected CRC therefore uses that byte ANDed with 0x0F.
    ASSERT_TRUE(CRCFlashEsperado(payloads, InicioCRC, TamanhoCRC, crc));
    flash[0] = char(uint8_t(flash[0]) & 0x0F);
    EXPECT_EQ(crc, CRC16(flash));
}

// ---- the package -------------------------------------------------------------------------------

TEST(PacoteFirmware, LeXmlEBinarioComModeloVersaoEQuadros)
{
    const QList<QByteArray> quadros = QuadrosPrograma(ImagemFirmware(7848), 0x1D000000, 200);
    QList<RegistroPacote> regs = Registros(QStringLiteral("J9"), QStringLiteral("8.53.0"), quadros);
    // Only the first record gives the model and version.
    regs[1].ecu = QStringLiteral("X9");
    regs[1].versao = QStringLiteral("1.0.0");
    // The same records are read from both the XML and the binary package format and must give the
    // same model, version, frames and CRC.
    for (TDataPacketFormat formato : {dfXMLUTF8, dfBinary}) {
        SCOPED_TRACE(int(formato));
        TPacoteFirmware p;
        TErroPacote erro;
        ASSERT_TRUE(LerPacoteFirmware(PacoteFirmware(regs, formato), p, erro)) << erro.Detalhe.toStdString();
        EXPECT_EQ(p.Modelo, QStringLiteral("J9"));
        EXPECT_EQ(p.Versao, QStringLiteral("8.53.0"));
        EXPECT_EQ(p.Quadros, quadros);
        // For this 7848-byte image the expected CRC equals CRC16 of the image alone.
        EXPECT_EQ(p.CRCEsperado, CRC16(ImagemFirmware(7848)));
    }
}

// Registro is the 1-based number of the offending record (damage to r[2] is reported as 3), or 0
// when the fault belongs to no single record. On any failure Quadros stays empty.
TEST(PacoteFirmware, PacotesQuebradosSaoRecusadosNomeandoORegistro)
{
    const QList<QByteArray> quadros = QuadrosPrograma(ImagemFirmware(1000), 0x1D000000, 200);
    const QList<RegistroPacote> bons = Registros(QStringLiteral("J9"), QStringLiteral("8.53.0"), quadros);
    using M = TMotivoPacote;
    struct Caso {
        const char *nome;
        std::function<void(QList<RegistroPacote> &)> estragar;
        M motivo;
        int registro;
        bool variavel = false;
        QString semCampo = {};
    };
    // trocarByte overwrites one byte of a record's data, breaking the frame without changing its
    // declared size.
    auto trocarByte = [](QList<RegistroPacote> &r, int reg, int pos, char valor) { r[reg].dados[pos] = valor; };
    const Caso casos[] = {
        {"sem o byte inicial", [&](auto &r) { trocarByte(r, 2, 0, 0x02); }, M::Enquadramento, 3},
        {"sem o byte final", [&](auto &r) { trocarByte(r, 1, int(r[1].dados.size()) - 1, 0x05); }, M::Enquadramento, 2},
        {"fim antes do tamanho", [](auto &r) { r[0].dados.insert(5, char(0x04)); r[0].tamanho += 1; }, M::Enquadramento, 1},
        {"escape sem byte", [](auto &r) { r[3].dados.insert(r[3].dados.size() - 1, char(0x10)); r[3].tamanho += 1; },
         M::Enquadramento, 4},
        {"CRC errado", [&](auto &r) { r[4].dados[r[4].tamanho - 2] = char(r[4].dados[r[4].tamanho - 2] ^ 0x20); },
         M::CRC, 5},
        {"comando de apagar", [](auto &r) { r[1].dados = PedidoApagarFlash(); r[1].tamanho = 5; }, M::Comando, 2},
        {"hex com soma errada",
         [](auto &r) {
             // Flipping one bit of payload byte 12 and framing it again gives a frame with a good
             // CRC, so only the HEX checksum inside can reject it.
             QByteArray p;
             LerQuadro(r[2].dados, p);
             p[12] = char(p[12] ^ 1);
             r[2].dados = MontarQuadro(p);
             r[2].tamanho = int(r[2].dados.size());
         },
         M::Hex, 3},
        {"tamanho zero", [](auto &r) { r[0].tamanho = 0; }, M::Tamanho, 1},
        {"tamanho negativo", [](auto &r) { r[1].tamanho = -5; }, M::Tamanho, 2},
        {"tamanho acima de 800", [](auto &r) { r[2].tamanho = 801; }, M::Tamanho, 3},
        {"tamanho além dos dados", [](auto &r) { r[4].tamanho = int(r[4].dados.size()) + 1; }, M::Tamanho, 5, true},
        {"tamanho curto", [](auto &r) { r[3].tamanho -= 1; }, M::Enquadramento, 4},
        {"sem registros", [](auto &r) { r.clear(); }, M::SemRegistros, 0},
        {"sem o campo Tamanho", [](auto &) {}, M::CampoAusente, 0, false, QStringLiteral("Tamanho")},
        {"sem o campo Dados", [](auto &) {}, M::CampoAusente, 0, false, QStringLiteral("Dados")},
    };
    // Each case starts from a copy of the good records, so one case's damage never reaches the
    // next.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        QList<RegistroPacote> regs = bons;
        c.estragar(regs);
        TPacoteFirmware p;
        TErroPacote erro;
        // Declared sizes must lie in 1..800. A size one short cuts off the end byte, which is
        // reported as framing, not as size.
        EXPECT_FALSE(LerPacoteFirmware(PacoteFirmware(regs, dfBinary, c.variavel, c.semCampo), p, erro));
        EXPECT_EQ(erro.Motivo, c.motivo);
        EXPECT_EQ(erro.Registro, c.registro);
        EXPECT_TRUE(p.Quadros.isEmpty());
    }
    TPacoteFirmware p;
    TErroPacote erro;
    // XML without the package structure is Ilegivel and comes with a non-empty Detalhe.
    EXPECT_FALSE(LerPacoteFirmware(QByteArray("<?xml version=\"1.0\"?><nada/>"), p, erro));
    EXPECT_EQ(erro.Motivo, M::Ilegivel);
    EXPECT_FALSE(erro.Detalhe.isEmpty());
}

// CompararVersoes returns -1, 0 or 1 by comparing numeric components left to right. Missing
// components count as 0 and surrounding spaces are ignored, and each pair is also checked
// reversed. 8.-1.0 equal to 0 shows that a negative component makes the whole version compare like
// an empty one.
TEST(PacoteFirmware, VersoesComparadasPorComponenteNumerico)
{
    const struct {
        const char *a;
        const char *b;
        int resultado;
    } casos[] = {
        {"8.52.0", "8.51.0", 1}, {"8.51.0", "8.51.0", 0}, {"8.50.0", "8.51.0", -1}, {"10.0.0", "8.52.0", 1},
        {"8.52", "8.52.0", 0},   {"8.52.1", "8.52", 1},   {"8.52.0", "", 1},        {"8.52.0", "8.5x.0", 1},
        {"", "", 0},             {"0.0.0", "", 0},        {" 8.52.0 ", "8.52.0", 0}, {"8.-1.0", "0", 0},
        {"99999999999.0", "1", -1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.a) + " x " + c.b);
        EXPECT_EQ(CompararVersoes(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.resultado);
        EXPECT_EQ(CompararVersoes(QString::fromLatin1(c.b), QString::fromLatin1(c.a)), -c.resultado);
    }
}

} // namespace casos_codec_bootloader
