// One data-packet reader under libFuzzer: any input either ends in the packet error or
// gives a packet that, once written, reads back (the binary form exactly).
#include "ClientDataSet.h"
#include "DataPacketBin.h"
#include "DataPacketXml.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    TDataPacket packet;
    try {
        packet = ZX_FUZZ_XML ? ReadXmlDataPacket(input) : ReadBinaryDataPacket(input);
    } catch (const EDatabaseError &) {
        return 0;
    }
    QByteArray written;
    try {
        written = ZX_FUZZ_XML ? WriteXmlDataPacket(packet) : WriteBinaryDataPacket(packet);
    } catch (const EDatabaseError &) {
        return 0; // what one form cannot hold (a field too large for the binary form)
    }
    try {
        const TDataPacket again = ZX_FUZZ_XML ? ReadXmlDataPacket(written) : ReadBinaryDataPacket(written);
        // XML floats keep 16 digits, so only the binary form must come back equal
        if (again.Fields != packet.Fields || again.Records.size() != packet.Records.size()) abort();
        if (!ZX_FUZZ_XML && again != packet) abort();
    } catch (const Exception &) {
        abort();
    }
    return 0;
}
