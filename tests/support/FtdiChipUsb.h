#pragma once
// FtdiChipUsb: the adapter's chip below libftdi (an IFtdiUsb), wired to the
// simulated ECU, so LibFtdiDriver itself runs against what a real FT232R / FT230X
// does: a receive buffer of the chip's size that drops what comes while the host
// does not read, 62-byte packets, a latency timer that sends a short packet when it
// runs out, and a transmit buffer that lets a write return before its tail is on
// the line (FtdiChip.h).
//
// CLOCK. The simulated ECU's clock is the one clock. install() routes Sleep() and
// GetTickCount64() to it; a wait of the thread that installed it moves the clock and
// then lets every reader thread catch up: it returns once each open adapter's reader
// has taken all the chip sent up to the new time, so what the program sees does not
// depend on thread scheduling (setReaderExpected(false): an adapter is read by nobody
// else, as with a driver without a reader). A read made on the installing thread
// itself takes the time a real read takes: up to the next packet.
//
// The test's own moves of the clock and the ECU's unasked bytes go through
// advanceToUs() and sendUnasked() here, under the chip's lock: the readers read the
// clock and the line under it, from their threads.
//
// THREADS. Like libftdi, an open handle takes no lock of its own: each of its calls
// writes the handle's context as plain memory before it reaches the chip, so the driver
// must order every call on one adapter (its adapter lock, its reader stopped or joined);
// two calls it does not order are a data race ThreadSanitizer reports. The chip's
// registers and buffers, the line and the clock keep the chip's lock.
//
// LOCKSTEP (the race checks). ThreadSanitizer reports two unordered accesses only while
// the older one is still in its history, so a check cannot leave their overlap to the
// scheduler. With lockstep(true), a reader thread that has taken a packet with data stops
// at its next read, right after it has touched its handle's context (and so after what
// the driver did with the packet), and a caller thread makes each call through
// callWhileReaderStopped(): the call waits for such a stop, after a packet taken since
// its last call ended, and the reader stays stopped until the call has ended or the
// caller sleeps inside it (waiting for a lock the reader holds, or for the reader's
// end). Only relaxed atomics pass between the two here, so nothing but the driver's own
// locks orders the call against the reader's last accesses.
//
// POWER. The chip keeps its receive buffer, what is still on the line to it and what
// it still sends to the ECU while it stays plugged: closing and opening it again
// starts from all that, and the first read after the open gets it. unplug() empties it.
//
// LINE. Writes that follow each other without a pause on the line are one frame for
// the ECU (the driver writes in pieces); the ECU gets it when its last byte arrives.

#include "FtdiChip.h"
#include "IFtdiUsb.h"
#include "SimulatedEcu.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class FtdiChipUsb : public IFtdiUsb {
public:
    FtdiChipUsb(SimulatedEcu &ecu, const FtdiChip &chip, int latencyMs = 16, bool fixedLatency = false);
    ~FtdiChipUsb() override;
    FtdiChipUsb(const FtdiChipUsb &) = delete;
    FtdiChipUsb &operator=(const FtdiChipUsb &) = delete;

    void install();
    void uninstall();
    // Every wait of the code under test ends this many ms late.
    void setLateWaitMs(int ms) { m_lateMs = ms; }
    void setReaderExpected(bool e) { m_esperaLeitor = e; }
    void unplug();
    void plug();
    // SimulatedEcu::advanceToUs and sendUnasked, under the chip's lock.
    void advanceToUs(uint64_t us);
    uint64_t sendUnasked(const QByteArray &bytes);

    int opens() const;
    int openPorts() const;
    // Bytes the chip dropped because its buffer was full.
    int dropped() const;
    // Packets with data reader threads have taken. A relaxed count: looking at it
    // orders nothing, so a test can wait for the reader without synchronising with it.
    int packetsRead() const { return m_pacotesLidos.load(std::memory_order_relaxed); }
    int latencyMs() const;

    void lockstep(bool on);
    // On the caller's thread: false, without calling, when no stop comes by `prazo`.
    bool callWhileReaderStopped(const std::function<void()> &chamada,
                                std::chrono::steady_clock::time_point prazo);

    int Contar() override;
    int Listar(QList<QByteArray> &descricoes) override;
    int Abrir(int indice, const QByteArray &descricao, std::unique_ptr<IFtdiUsbPorta> &porta) override;

private:
    class Porta;
    friend class Porta;
    struct Estado;

    // The line and the chip's buffers: the chip keeps them while it is powered, from one
    // open handle to the next, as a real one does; only unplugging empties them.
    struct Linha {
        std::deque<std::pair<uint64_t, uint8_t>> entrada; // from the line, not yet taken by the chip
        std::deque<std::pair<uint64_t, uint8_t>> buffer;  // in the chip's receive buffer
        uint64_t ultimoPacote = 0; // the latency timer counts from the last packet sent
        uint64_t pendenteDesde = 0;
        QByteArray quadro;         // frame going over the line to the ECU
        uint64_t quadroInicio = 0, linhaLivre = 0;
        bool quadroLinhaCerta = false; // written at 57600 8N1
    };

    uint64_t agora() const;
    void sleep(int ms);
    // Hands the frame on the line to the ECU once its last byte has arrived.
    void entregarQuadro();
    // Puts the ECU's bytes on the line to the chip, each at its time.
    void naLinha(const SimulatedEcu::LineReply &r);
    bool proximoPacote(const Estado &e, uint64_t limite, uint64_t &envio, std::vector<uint8_t> &dados);
    int ler(Estado &e, uint8_t *buffer, int size);
    int escrever(Estado &e, const uint8_t *data, int size);
    // The reader's stop in lockstep, outside the chip's lock.
    void pararAposPacote(Estado &e);

    SimulatedEcu &m_ecu;
    const FtdiChip &m_chip;
    int m_latencyPadrao;
    bool m_latencyFixa;
    int m_lateMs = 0;
    bool m_esperaLeitor = true;
    bool m_presente = true;
    bool m_instalado = false;
    std::thread::id m_dono;
    mutable std::mutex m_lock;
    std::condition_variable m_mudou;
    std::vector<Estado *> m_abertas;
    Linha m_linha;
    int m_opens = 0;
    int m_dropped = 0;
    std::atomic<int> m_pacotesLidos{0};

    std::atomic<bool> m_passo{false};
    std::atomic<uint32_t> m_paradas{0};
    std::atomic<uint64_t> m_parada{0};         // the reader's stop: number << 32 | packets read; 0: none
    std::atomic<uint32_t> m_paradaEmChamada{0}; // the stop a call is being made in
    std::atomic<uint32_t> m_paradaLiberada{0};  // the last stop whose call has ended
    std::atomic<int> m_tidChamador{0};
    int m_pacotesAposChamada = 0; // the caller's own: packets read when its last call ended
};
