// Benchmark, not a test of behaviour: the CPU time of one real-time tick in the main
// window (request, reply dispatch and decoding, repaint of the instruments) against
// the simulated ECU, whose clock takes the link's waits, so only the program's own
// work is measured. Prints the median and spread of 200 ticks and their ratio to the
// 2 ms target and to the timer's period; fails on no time (its ctest entry runs
// AddressSanitizer without quarantine and allocation stacks).
// Disabled in the normal run; the ctest entry "benchmark_tempo_real" (label
// "benchmark") runs it.

#include "TempoRealTeste.h"

#include "EuInstrumentos.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Counts the paint events of the widgets it watches.
struct ContadorPinturas : QObject {
    int n = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) ++n;
        return false;
    }
};

} // namespace

class BenchmarkTempoReal : public TempoRealFixture {};

TEST_F(BenchmarkTempoReal, DISABLED_TickMedianaDe200)
{
    TformPrincipal &w = conectada();
    ligar(w);
    QApplication::processEvents();
    TModoTempoReal &m = modo(w);
    ContadorPinturas pinturas;
    m.Painel().gaugeRPM->installEventFilter(&pinturas);
    const int pedidosAntes = ecu.count(SimulatedEcu::Request::RealTime);

    constexpr int kTicks = 200;
    QList<double> ms;
    for (int i = 0; i < kTicks; ++i) {
        // Every tick moves every instrument, so each repaint has work to do.
        const uint16_t rpm = uint16_t(800 + 37 * i);
        const uint8_t q[23] = {uint8_t(rpm >> 8), uint8_t(rpm), 0, 0, 0, uint8_t(60 + i % 150), 3, uint8_t(i), 3,
                               uint8_t(i + 7), uint8_t(40 + i % 80), 0, 0, uint8_t(100 + i % 20), uint8_t(40 + i % 10),
                               uint8_t(i % 101), 13, uint8_t(70 + i % 60), uint8_t(i), uint8_t(i / 2), uint8_t(i % 2),
                               uint8_t(i % 3 == 0), uint8_t(i % 5 == 0)};
        ecu.setRealTimeFrame(QByteArray(reinterpret_cast<const char *>(q), sizeof q));
        const double inicio = CpuMs();
        m.TimerTempoRealTimer();
        // What the tick left to paint, should its dispatch not have painted it yet.
        QCoreApplication::processEvents();
        ms << CpuMs() - inicio;
    }
    ASSERT_EQ(ecu.count(SimulatedEcu::Request::RealTime), pedidosAntes + kTicks);
    // Every tick repainted the instruments.
    EXPECT_EQ(pinturas.n, kTicks);
    EXPECT_DOUBLE_EQ(m.Painel().gaugeRPM->Valor(), (800 + 37 * (kTicks - 1)) / 1000.0);

    std::sort(ms.begin(), ms.end());
    const double mediana = (ms[kTicks / 2 - 1] + ms[kTicks / 2]) / 2;
    const char *asan = std::getenv("ASAN_OPTIONS");
    std::printf("[ benchmark ] tempo real: %d ticks, CPU por tick: mediana %.3f ms, minimo %.3f ms, "
                "p90 %.3f ms, maximo %.3f ms; razao da mediana a meta de 2 ms %.2f, ao periodo de %d ms %.4f "
                "(ASAN_OPTIONS=%s)\n",
                kTicks, mediana, ms.first(), ms[kTicks * 9 / 10], ms.last(), mediana / 2.0, TModoTempoReal::Intervalo,
                mediana / TModoTempoReal::Intervalo, asan ? asan : "");
    std::fflush(stdout);
}
