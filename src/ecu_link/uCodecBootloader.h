#pragma once
// The serial framing of the ECU's bootloader and what the program computes from the
// program frames it carries. QtCore only: the package reader and its fuzzer build on it.
//
// A frame is SOH, the payload (command byte and its data) followed by its CRC-16
// (low byte first), and EOT; inside, every 0x01, 0x04 or 0x10 is preceded by DLE.
// The CRC is CRC-16/XMODEM (polynomial 0x1021, initial 0, no reflection).
// A program frame's data are binary Intel HEX records: length, address (2, high
// byte first), type, data, checksum.

#include <QByteArray>
#include <QList>
#include <cstdint>
#include <functional>

namespace Bootloader {

constexpr uint8_t SOH = 0x01;
constexpr uint8_t EOT = 0x04;
constexpr uint8_t DLE = 0x10;

enum TComandoBoot : uint8_t {
    cmdLerInfo = 1,
    cmdApagarFlash = 2,
    cmdProgramarFlash = 3,
    cmdLerCRC = 4,
    cmdSaltarAplicacao = 5,
};

// The range the read-CRC request names: the start of the application's flash
// (virtual address) and 7848 bytes.
constexpr uint32_t InicioCRC = 0x9D000000;
constexpr uint32_t TamanhoCRC = 0x00001EA8;

uint16_t CRC16(const QByteArray &bytes);

// SOH, the escaped payload and CRC, EOT.
QByteArray MontarQuadro(const QByteArray &payload);

// The fixed requests, as they go on the wire.
QByteArray PedidoLerInfo();
QByteArray PedidoApagarFlash();
QByteArray PedidoLerCRC();
QByteArray PedidoSaltarAplicacao();

enum class TLeitura {
    Completo,   // a whole frame with a good CRC
    Incompleto, // a frame begun whose end byte has not arrived
    Invalido,   // not a frame, broken escaping, or a wrong CRC
};

// Reads the frame at the start of `bytes` up to its end byte: the payload without
// its CRC, and in `comprimento` the bytes the frame took (end byte included).
TLeitura LerQuadro(const uint8_t *bytes, int n, QByteArray &payload, int *comprimento = nullptr);
TLeitura LerQuadro(const QByteArray &bytes, QByteArray &payload, int *comprimento = nullptr);

// ---- Intel HEX records of the program frames ---------------------------------------------

// The address base set by the extended address records; the bootloader keeps it
// from one frame to the next.
struct TEstadoHex {
    uint32_t Base = 0;
};

// Walks the records of a program frame's data (the payload without its command
// byte). `dado` receives each data record's physical address and bytes. False when
// a record runs past the data, has a wrong checksum or an unknown type.
using TDadoHex = std::function<void(uint32_t endereco, const uint8_t *bytes, int n)>;
bool PercorrerRegistrosHex(const QByteArray &dados, TEstadoHex &estado, const TDadoHex &dado);

// Physical address of a flash address (the bootloader takes both segments alike).
constexpr uint32_t EnderecoFisico(uint32_t endereco) { return endereco & 0x1FFFFFFF; }

// The CRC-16 the bootloader reports for a flash range once these program payloads
// (command byte first) were programmed into an erased flash: bytes never programmed
// read 0xFF, and programming only clears bits. False when a payload's records are
// broken.
bool CRCFlashEsperado(const QList<QByteArray> &payloads, uint32_t inicio, uint32_t tamanho, uint16_t &crc);

} // namespace Bootloader
