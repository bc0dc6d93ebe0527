// The firmware-package reader under libFuzzer: any input is refused with a reason,
// or gives a package whose every frame reads back as one whole program frame of its
// own length, within the frame limit.
#include "uCodecBootloader.h"
#include "uPacoteFirmware.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    TPacoteFirmware pacote;
    TErroPacote erro;
    if (!LerPacoteFirmware(input, pacote, erro)) {
        if (erro.Motivo == TMotivoPacote::Nenhum || !pacote.Quadros.isEmpty()) abort();
        return 0;
    }
    if (pacote.Quadros.isEmpty() || pacote.Quadros.size() != pacote.Payloads.size()) abort();
    for (qsizetype i = 0; i < pacote.Quadros.size(); ++i) {
        const QByteArray &quadro = pacote.Quadros[i];
        QByteArray payload;
        int comprimento = 0;
        if (quadro.size() > TamanhoMaximoQuadro) abort();
        if (Bootloader::LerQuadro(quadro, payload, &comprimento) != Bootloader::TLeitura::Completo) abort();
        if (comprimento != quadro.size() || payload != pacote.Payloads[i]) abort();
        if (uint8_t(payload.at(0)) != Bootloader::cmdProgramarFlash) abort();
    }
    return 0;
}
