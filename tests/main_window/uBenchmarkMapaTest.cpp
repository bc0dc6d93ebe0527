// Benchmark, not a test of behaviour: a full map download and a full upload in the
// main window against the simulated ECU, with the program's real (event-pumping)
// waits and the wire time of every byte. It prints each wall time beside its floor,
// the least the link allows (per exchange the larger of the protocol's wait and the
// wire time of its bytes at 57600 baud), and their ratio; it fails on no time.
// Disabled in the normal run; the ctest entry "benchmark_mapa" (label "benchmark")
// runs it.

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

    // The exchanges: the reset's wait, then per block a step request (15 bytes, a
    // 4-byte acknowledge) and the block's request (15 bytes, the block); an upload is
    // a step request and a block (each acknowledged) per block, 100 ms after each.
    const QList<TrocaNoLink> trocasDownload = {{500, 0},       {50, 15 + 4}, {1000, 15 + 896}, {50, 15 + 4},
                                               {500, 15 + 128}, {50, 15 + 4}, {300, 15 + 256}};
    const QList<TrocaNoLink> trocasEnvio = {{100, 15 + 4}, {100, 896 + 4}, {100, 15 + 4},
                                            {100, 128 + 4}, {100, 15 + 4}, {100, 256 + 4}};
    int bytesDownload = 0, bytesEnvio = 0;
    for (const TrocaNoLink &t : trocasDownload) bytesDownload += t.bytes;
    for (const TrocaNoLink &t : trocasEnvio) bytesEnvio += t.bytes;
    const double pisoDownload = PisoDoLink(trocasDownload);
    const double pisoEnvio = PisoDoLink(trocasEnvio);

    QList<double> download, envio;
    // On a loaded machine a reply can come late and its exchange be sent again: the
    // map still arrives, so the repeat is printed as a figure, not failed on.
    int bytesRepetidos = 0;
    for (int rodada = 0; rodada < 5; ++rodada) {
        driver.bytes = 0;
        QElapsedTimer t;
        t.start();
        w.MapaECU->Download().BaixarMapaECU();
        download << double(t.nsecsElapsed()) / 1e6;
        ASSERT_NE(MapaAtual(), nullptr);
        EXPECT_GE(driver.bytes, bytesDownload);
        bytesRepetidos += driver.bytes - bytesDownload;

        Currency &v = MapaAtual()->Ignicao.IgnicaoXRPM[30];
        v = v == Currency(20) ? Currency(21) : Currency(20);
        driver.bytes = 0;
        t.start();
        EXPECT_TRUE(w.MapaECU->Envio().EnviarMapaECU());
        envio << double(t.nsecsElapsed()) / 1e6;
        EXPECT_GE(driver.bytes, bytesEnvio);
        bytesRepetidos += driver.bytes - bytesEnvio;
    }
    for (int i = 0; i < download.size(); ++i)
        std::printf("[ benchmark ] rodada %d: download %.1f ms (piso %.1f ms), envio %.1f ms (piso %.1f ms)\n", i + 1,
                    download[i], pisoDownload, envio[i], pisoEnvio);
    std::sort(download.begin(), download.end());
    std::sort(envio.begin(), envio.end());
    const double medianaDownload = download[download.size() / 2], medianaEnvio = envio[envio.size() / 2];
    std::printf("[ benchmark ] download: mediana %.1f ms = %.3f do piso do link, melhor %.3f; envio: mediana %.1f ms "
                "= %.3f do piso, melhor %.3f (meta 1.02)\n",
                medianaDownload, medianaDownload / pisoDownload, download.front() / pisoDownload, medianaEnvio,
                medianaEnvio / pisoEnvio, envio.front() / pisoEnvio);
    std::printf("[ benchmark ] bytes sent again over the five rounds: %d\n", bytesRepetidos);
    std::fflush(stdout);
    janela.reset();
}
