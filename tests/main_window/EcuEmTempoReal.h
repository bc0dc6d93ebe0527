#pragma once
// The simulated ECU on the wall clock, for the benchmarks that time real waits.

#include "Seams.h"
#include "SimulatedEcu.h"
#include "uformPrincipal.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <memory>

// The simulated ECU on the real clock: its clock follows the wall clock at every
// driver call, and a write longer than the chip's buffer blocks until its excess has
// crossed the line, as the adapter's write does.
class EcuEmTempoReal : public IFtdiDriver {
public:
    explicit EcuEmTempoReal(SimulatedEcu &ecu) : m_ecu(ecu) { m_relogio.start(); }

    int bytes = 0; // bytes on the line, both ways

    FtStatus ListDevices(uint32_t &n) override { return (sincronizar(), m_ecu.ListDevices(n)); }
    FtStatus OpenByDescription(const QByteArray &d, FtHandle &h) override
    {
        return (sincronizar(), m_ecu.OpenByDescription(d, h));
    }
    FtStatus OpenByIndex(int i, FtHandle &h) override { return (sincronizar(), m_ecu.OpenByIndex(i, h)); }
    FtStatus Close(FtHandle h) override { return (sincronizar(), m_ecu.Close(h)); }
    FtStatus SetBaudRate(FtHandle h, uint32_t b) override { return (sincronizar(), m_ecu.SetBaudRate(h, b)); }
    FtStatus SetDataCharacteristics(FtHandle h, uint8_t w, uint8_t s, uint8_t p) override
    {
        return (sincronizar(), m_ecu.SetDataCharacteristics(h, w, s, p));
    }
    FtStatus SetLatencyTimer(FtHandle h, uint8_t ms) override { return (sincronizar(), m_ecu.SetLatencyTimer(h, ms)); }
    FtStatus GetLatencyTimer(FtHandle h, uint8_t &ms) override { return (sincronizar(), m_ecu.GetLatencyTimer(h, ms)); }
    FtStatus ResetDevice(FtHandle h) override { return (sincronizar(), m_ecu.ResetDevice(h)); }
    FtStatus Write(FtHandle h, const uint8_t *d, uint32_t n, uint32_t &escritos) override
    {
        sincronizar();
        const FtStatus st = m_ecu.Write(h, d, n, escritos);
        bytes += int(escritos);
        // The simulator moved its clock past the excess: the write returns when the wall clock is there too.
        while (uint64_t(m_relogio.nsecsElapsed() / 1000) < m_ecu.nowUs()) QThread::usleep(200);
        return st;
    }
    FtStatus GetQueueStatus(FtHandle h, uint32_t &n) override { return (sincronizar(), m_ecu.GetQueueStatus(h, n)); }
    FtStatus GetStatus(FtHandle h, uint32_t &rx, uint32_t &tx, uint32_t &ev) override
    {
        return (sincronizar(), m_ecu.GetStatus(h, rx, tx, ev));
    }
    FtStatus Read(FtHandle h, uint8_t *b, uint32_t n, uint32_t &lidos) override
    {
        sincronizar();
        const FtStatus st = m_ecu.Read(h, b, n, lidos);
        bytes += int(lidos);
        return st;
    }
    FtStatus Probe(FtHandle h, int32_t &porta) override { return (sincronizar(), m_ecu.Probe(h, porta)); }
    FtStatus Purge(FtHandle h) override { return (sincronizar(), m_ecu.Purge(h)); }

private:
    void sincronizar()
    {
        const int64_t real = m_relogio.nsecsElapsed() / 1000000;
        const int64_t sim = int64_t(m_ecu.nowMs());
        if (real > sim) m_ecu.advanceMs(int(real - sim));
    }

    SimulatedEcu &m_ecu;
    QElapsedTimer m_relogio;
};

// Wire time of n bytes at 57600 baud, in whole milliseconds.
inline uint64_t MsNoFio(int bytes) { return (SimulatedEcu::wireUs(bytes) + 999) / 1000; }

// One exchange of the link: the wait the protocol asks for after the request, and the
// bytes of the request and of its answer.
struct TrocaNoLink {
    int esperaMs = 0;
    int bytes = 0;
};

// The least time the link allows for a series of exchanges, in milliseconds: the
// answer travels during the wait, so each exchange takes the larger of its wait and
// the wire time of its bytes.
inline double PisoDoLink(const QList<TrocaNoLink> &trocas)
{
    double ms = 0;
    for (const TrocaNoLink &t : trocas) ms += std::max(double(t.esperaMs), double(SimulatedEcu::wireUs(t.bytes)) / 1000.0);
    return ms;
}

// The main window on the real clock, its link on `driver`, shown without its
// one-shot about box and update check.
inline TformPrincipal &MostrarJanelaEmTempoReal(std::unique_ptr<TformPrincipal> &janela, EcuEmTempoReal &driver)
{
    SetSleeper({});
    SetTickSource({});
    janela = std::make_unique<TformPrincipal>(&driver);
    janela->show();
    janela->TimerAbout->stop();
    janela->TimerAtualizacao->stop();
    return *janela;
}
