#pragma once
// How an FTDI USB-serial chip hands received bytes to the host, for the simulated
// adapters. The chip keeps what the line brings in its receive buffer (256 bytes on
// the FT232R, 512 on the FT230X) and sends it to the host only while the host asks,
// in USB packets of at most 62 bytes: a full packet at once, a short one when its
// latency timer runs out (16 ms unless set). What comes while its buffer is full and
// nobody reads is lost. A write returns once all but what the chip's transmit buffer
// holds (128 / 512 bytes) is on the line.

#include <cstdint>
#include <vector>

struct FtdiChip {
    const char *descricao; // the USB product description
    int rx;                // receive buffer, bytes
    int tx;                // transmit buffer, bytes
    static const FtdiChip FT232R;
    static const FtdiChip FT230X;
    static constexpr int DadosPorPacote = 62;
};

// How the chip's packets fall for one reply, on a host that reads all the time (the
// vendor's driver, or our reader thread).
struct EntregaChip {
    enum Modo {
        Continua,   // latency-timer ticks from the adapter's open, full packets at once
        Partida,    // the timer runs out right after `k` bytes (k < 0: all but -k); the rest follows as usual
        InteiraTarde // the whole reply, one latency period after its last byte
    } modo = Continua;
    int k = 0;
    static EntregaChip continua() { return {}; }
    static EntregaChip partida(int k) { return {Partida, k}; }
    static EntregaChip inteiraTarde() { return {InteiraTarde, 0}; }
};

// When the host gets each byte that reached the chip at `chegadaUs` (in order).
// `faseUs` is a tick of the latency timer (the open of the adapter).
std::vector<uint64_t> EntregaAoHost(const std::vector<uint64_t> &chegadaUs, uint64_t faseUs, int latenciaMs,
                                    EntregaChip modo = {});
