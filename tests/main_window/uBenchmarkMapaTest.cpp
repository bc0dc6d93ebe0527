// Benchmark, not a test of behaviour: a full map download and a full upload in the
// main window against the simulated ECU, with the program's real (event-pumping)
// waits and the wire time of every byte. It prints each wall time beside its floor,
// the fixed waits the protocol asks for plus all bytes at 57600 baud, and checks that
// the program adds at most 5 % to it. Disabled in the normal run; the ctest entry
// "benchmark_mapa" (label "benchmark") runs it.

#include "PrincipalFixture.h"

#include "JanelaMapaTeste.h"
#include "Seams.h"
#include "uMapaECU.h"

#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <cstdio>

namespace {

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

uint64_t MsNoFio(int bytes) { return (SimulatedEcu::wireUs(bytes) + 999) / 1000; }

} // namespace

class BenchmarkTransferenciaMapa : public PrincipalFixture {};

TEST_F(BenchmarkTransferenciaMapa, DISABLED_DownloadEEnvioComEsperasReais)
{
    ModalScript modal; // any box would fail the run instead of waiting for a user
    SetSleeper({});
    SetTickSource({});
    ecu.plug();
    ecu.setBlock(0, Imagem());
    EcuEmTempoReal driver(ecu);
    janela = std::make_unique<TformPrincipal>(&driver);
    TformPrincipal &w = *janela;
    w.show();
    w.TimerAbout->stop();
    w.TimerAtualizacao->stop();
    ASSERT_TRUE(w.EuFTDI->Conectado);
    w.MapaSalvo = true;

    // The waits the protocol asks for: the reset, then a step and a block request per
    // block; an upload is six exchanges of 100 ms.
    const uint64_t esperasDownload = 500 + 50 + 1000 + 50 + 500 + 50 + 300;
    const uint64_t esperasEnvio = 6 * 100;
    const int bytesDownload = 6 * 15 + 3 * 4 + 896 + 128 + 256;
    const int bytesEnvio = 3 * 15 + 896 + 128 + 256 + 6 * 4;
    const double pisoDownload = double(esperasDownload + MsNoFio(bytesDownload));
    const double pisoEnvio = double(esperasEnvio + MsNoFio(bytesEnvio));

    QList<double> download, envio;
    for (int rodada = 0; rodada < 3; ++rodada) {
        driver.bytes = 0;
        QElapsedTimer t;
        t.start();
        w.MapaECU->Download().BaixarMapaECU();
        download << double(t.nsecsElapsed()) / 1e6;
        ASSERT_NE(MapaAtual(), nullptr);
        EXPECT_EQ(driver.bytes, bytesDownload);

        Currency &v = MapaAtual()->Ignicao.IgnicaoXRPM[30];
        v = v == Currency(20) ? Currency(21) : Currency(20);
        driver.bytes = 0;
        t.start();
        EXPECT_TRUE(w.MapaECU->Envio().EnviarMapaECU());
        envio << double(t.nsecsElapsed()) / 1e6;
        EXPECT_EQ(driver.bytes, bytesEnvio);
    }
    const double melhorDownload = *std::min_element(download.begin(), download.end());
    const double melhorEnvio = *std::min_element(envio.begin(), envio.end());
    for (int i = 0; i < download.size(); ++i)
        std::printf("[ benchmark ] rodada %d: download %.1f ms (piso %.0f ms), envio %.1f ms (piso %.0f ms)\n", i + 1,
                    download[i], pisoDownload, envio[i], pisoEnvio);
    std::printf("[ benchmark ] melhor download %.1f ms = %.1f %% do piso; melhor envio %.1f ms = %.1f %% do piso\n",
                melhorDownload, 100.0 * melhorDownload / pisoDownload, melhorEnvio, 100.0 * melhorEnvio / pisoEnvio);
    std::fflush(stdout);
    EXPECT_LE(melhorDownload, pisoDownload * 1.05);
    EXPECT_LE(melhorEnvio, pisoEnvio * 1.05);
    janela.reset();
}
