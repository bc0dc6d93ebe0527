// Benchmark, not a test of behaviour: a full map download and a full upload in the
// main window against the simulated ECU, with the program's real (event-pumping)
// waits and the wire time of every byte. It prints each wall time beside its floor,
// the fixed waits the protocol asks for plus all bytes at 57600 baud, and checks that
// the program adds at most 5 % to it. Disabled in the normal run; the ctest entry
// "benchmark_mapa" (label "benchmark") runs it.

#include "PrincipalFixture.h"

#include "EcuEmTempoReal.h"
#include "JanelaMapaTeste.h"
#include "Seams.h"
#include "uMapaECU.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

class BenchmarkTransferenciaMapa : public PrincipalFixture {};

TEST_F(BenchmarkTransferenciaMapa, DISABLED_DownloadEEnvioComEsperasReais)
{
    ModalScript modal; // any box would fail the run instead of waiting for a user
    ecu.plug();
    ecu.setBlock(0, Imagem());
    EcuEmTempoReal driver(ecu);
    TformPrincipal &w = MostrarJanelaEmTempoReal(janela, driver);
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
