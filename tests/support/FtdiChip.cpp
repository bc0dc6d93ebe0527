/*
 * Gives, for each byte of one reply, the time a simulated FTDI chip hands it to a host that reads
 * all the time: bytes go in packets of up to DadosPorPacote, sent at the latency tick at or after
 * their first byte.
 */
#include "FtdiChip.h"

#include <algorithm>

const FtdiChip FtdiChip::FT232R{"FT232R USB UART", 256, 128};
const FtdiChip FtdiChip::FT230X{"FT230X Basic UART", 512, 512};

std::vector<uint64_t> EntregaAoHost(const std::vector<uint64_t> &chegada, uint64_t fase, int latenciaMs,
                                    EntregaChip modo)
{
    const size_t n = chegada.size();
    std::vector<uint64_t> out(n);
    if (n == 0) return out;
    // At least 1 ms, in microseconds, so the tick rounding never divides by zero.
    const uint64_t lat = uint64_t(std::max(1, latenciaMs)) * 1000;
    if (modo.modo == EntregaChip::InteiraTarde) {
        std::fill(out.begin(), out.end(), chegada.back() + lat);
        return out;
    }
    size_t i = 0;
    if (modo.modo == EntregaChip::Partida) {
        // A negative k counts from the reply's end: -1 leaves its last byte for the next tick.
        const int kk = modo.k < 0 ? int(n) + modo.k : modo.k;
        const size_t k = std::clamp<size_t>(size_t(std::max(0, kk)), 0, n);
        for (; i < k; ++i) out[i] = chegada[k - 1];
        if (k > 0) fase = chegada[k - 1];
    }
    while (i < n) {
        // The first tick of the timer at or after this byte.
        const uint64_t a = chegada[i];
        // Rounds up to the tick grid: fase 0, lat 16000, a 20000 gives 32000.
        const uint64_t tique = a <= fase ? fase : fase + (a - fase + lat - 1) / lat * lat;
        size_t j = i;
        while (j < n && j - i < size_t(FtdiChip::DadosPorPacote) && chegada[j] <= tique) ++j;
        // A full packet leaves when its last byte arrives, not at the tick.
        const uint64_t envio = j - i == size_t(FtdiChip::DadosPorPacote) ? chegada[j - 1] : tique;
        for (size_t m = i; m < j; ++m) out[m] = envio;
        i = j;
    }
    return out;
}
