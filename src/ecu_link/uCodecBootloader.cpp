/*
 * Builds and parses the bootloader's serial frames and computes, from a package's program
 * payloads, the flash CRC the ECU should later report. Every request goes through MontarQuadro,
 * which appends the CRC-16 and escapes the body. LerQuadro undoes that escaping and hands out a
 * payload only after its CRC checks. PercorrerRegistrosHex walks a frame's HEX records, with the
 * address base carried between frames in TEstadoHex, and CRCFlashEsperado uses it to fill an image
 * of erased flash whose CRC it returns.
 */
#include "uCodecBootloader.h"

#include <vector>

namespace Bootloader {

namespace {

bool precisaEscape(uint8_t b) { return b == SOH || b == EOT || b == DLE; }

QByteArray pedido(std::initializer_list<uint8_t> bytes)
{
    QByteArray p;
    for (uint8_t b : bytes) p.append(char(b));
    return MontarQuadro(p);
}

// Least significant byte first: 0x9D000000 appends 00 00 00 9D.
void le32(QByteArray &p, uint32_t v)
{
    for (int i = 0; i < 4; ++i) p.append(char((v >> (8 * i)) & 0xFF));
}

} // namespace

uint16_t CRC16(const QByteArray &bytes)
{
    uint16_t crc = 0;
    for (char c : bytes) {
        // Bitwise and most significant bit first: each byte goes into the high half, then eight
        // shifts apply 0x1021 whenever the top bit falls out.
        crc ^= uint16_t(uint8_t(c)) << 8;
        for (int i = 0; i < 8; ++i) crc = (crc & 0x8000) ? uint16_t((crc << 1) ^ 0x1021) : uint16_t(crc << 1);
    }
    return crc;
}

QByteArray MontarQuadro(const QByteArray &payload)
{
    const uint16_t crc = CRC16(payload);
    QByteArray corpo = payload;
    corpo.append(char(crc & 0xFF)).append(char(crc >> 8));
    QByteArray out;
    // Worst case: every body byte is escaped, plus SOH and EOT.
    out.reserve(corpo.size() * 2 + 2);
    out.append(char(SOH));
    for (char c : corpo) {
        // The CRC bytes are escaped as well, since either may equal SOH, EOT or DLE.
        if (precisaEscape(uint8_t(c))) out.append(char(DLE));
        out.append(c);
    }
    out.append(char(EOT));
    return out;
}

QByteArray PedidoLerInfo() { return pedido({cmdLerInfo}); }
QByteArray PedidoApagarFlash() { return pedido({cmdApagarFlash}); }
QByteArray PedidoSaltarAplicacao() { return pedido({cmdSaltarAplicacao}); }

QByteArray PedidoLerCRC()
{
    QByteArray p(1, char(cmdLerCRC));
    le32(p, InicioCRC);
    le32(p, TamanhoCRC);
    // Two bytes the ECU's bootloader has always been sent after the length.
    p.append(char(0x30)).append(char(0xE9));
    return MontarQuadro(p);
}

TLeitura LerQuadro(const uint8_t *bytes, int n, QByteArray &payload, int *comprimento)
{
    payload.clear();
    if (comprimento) *comprimento = 0;
    if (n <= 0) return TLeitura::Incompleto;
    if (bytes[0] != SOH) return TLeitura::Invalido;
    QByteArray corpo;
    for (int i = 1; i < n; ++i) {
        const uint8_t b = bytes[i];
        if (b == DLE) {
            // A DLE as the last byte read means the escaped byte has not arrived yet, so the frame
            // is incomplete, not invalid.
            if (++i >= n) return TLeitura::Incompleto;
            corpo.append(char(bytes[i]));
        } else if (b == SOH) {
            return TLeitura::Invalido;
        } else if (b == EOT) {
            // At least a command byte and the two CRC bytes.
            if (corpo.size() < 3) return TLeitura::Invalido;
            const QByteArray p = corpo.left(corpo.size() - 2);
            const uint16_t crc = uint16_t(uint8_t(corpo.at(corpo.size() - 2)) | uint8_t(corpo.at(corpo.size() - 1)) << 8);
            if (crc != CRC16(p)) return TLeitura::Invalido;
            payload = p;
            // i is the index of EOT: a five-byte answer (SOH, command, two CRC bytes, EOT) ends at
            // index 4, giving 5.
            if (comprimento) *comprimento = i + 1;
            return TLeitura::Completo;
        } else {
            corpo.append(char(b));
        }
    }
    return TLeitura::Incompleto;
}

TLeitura LerQuadro(const QByteArray &bytes, QByteArray &payload, int *comprimento)
{
    return LerQuadro(reinterpret_cast<const uint8_t *>(bytes.constData()), int(bytes.size()), payload, comprimento);
}

bool PercorrerRegistrosHex(const QByteArray &dados, TEstadoHex &estado, const TDadoHex &dado)
{
    const auto *d = reinterpret_cast<const uint8_t *>(dados.constData());
    const int n = int(dados.size());
    int pos = 0;
    while (pos < n) {
        const int len = d[pos];
        // A record takes 5 + len bytes: length, two address bytes, type, the data and the
        // checksum.
        if (n - pos < 5 + len) return false;
        uint8_t soma = 0;
        for (int k = 0; k < 5 + len; ++k) soma = uint8_t(soma + d[pos + k]);
        // Every byte of the record, checksum included, must sum to zero modulo 256.
        if (soma != 0) return false;
        const uint32_t endereco = uint32_t(d[pos + 1]) << 8 | d[pos + 2];
        const uint8_t tipo = d[pos + 3];
        const uint8_t *conteudo = d + pos + 4;
        switch (tipo) {
        case 0: // data
            if (dado && len > 0) dado(EnderecoFisico(estado.Base + endereco), conteudo, len);
            break;
        case 1: // end of file
        case 3: // start segment address
        case 5: // start linear address
            break;
        case 2: // extended segment address
            if (len != 2) return false;
            // The segment value counts 16-byte units: 0x1000 gives a base of 0x10000.
            estado.Base = (uint32_t(conteudo[0]) << 8 | conteudo[1]) << 4;
            break;
        case 4: // extended linear address
            if (len != 2) return false;
            // The value is the upper 16 address bits: 0x1D00 gives 0x1D000000.
            estado.Base = (uint32_t(conteudo[0]) << 8 | conteudo[1]) << 16;
            break;
        default:
            return false;
        }
        pos += 5 + len;
    }
    return true;
}

bool CRCFlashEsperado(const QList<QByteArray> &payloads, uint32_t inicio, uint32_t tamanho, uint16_t &crc)
{
    const uint32_t base = EnderecoFisico(inicio);
    std::vector<uint8_t> flash(tamanho, 0xFF);
    TEstadoHex estado;
    const TDadoHex gravar = [&](uint32_t endereco, const uint8_t *bytes, int n) {
        for (int k = 0; k < n; ++k) {
            // Kept in 64 bits so that base + tamanho cannot wrap around.
            const uint64_t a = uint64_t(EnderecoFisico(endereco + uint32_t(k)));
            // AND, because programming only clears bits, so overlapping writes combine the way
            // they would in flash.
            if (a >= base && a < uint64_t(base) + tamanho) flash[size_t(a - base)] &= bytes[k];
        }
    };
    for (const QByteArray &p : payloads)
        if (p.isEmpty() || !PercorrerRegistrosHex(p.mid(1), estado, gravar)) return false;
    crc = CRC16(QByteArray::fromRawData(reinterpret_cast<const char *>(flash.data()), qsizetype(flash.size())));
    return true;
}

} // namespace Bootloader
