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
        // The edit sent last round is in no file: the download asks about it first.
        if (rodada > 0) modal.click(QStringLiteral("&Não"));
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
        // The edit is in no file: the upload offers to save it first.
        modal.click(QStringLiteral("&Não"));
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

// ---- on the simulated clock ----------------------------------------------------------------
// The same download and upload, and one logger page, on the simulated clock with the
// adapter's latency timer at 16 ms (the chip's default) and at 2 ms (what the link
// asks at open). The exchanges are exact here: nothing may be sent twice. Each time
// is printed beside the least the line allows (the bytes of the exchange at 57600 baud
// 8N1) and beside the protocol's waits.

#include "EsperasDoLink.h"
#include "JanelaMapaTeste.h"

class BenchmarkTransferenciaMapaSimulada : public ::testing::Test {};

TEST_F(BenchmarkTransferenciaMapaSimulada, DISABLED_DownloadEnvioEPaginaDeLoggerPorLatencia)
{
    ModalScript modal;
    const QList<TrocaNoLink> trocasDownload = {{50, 15 + 4}, {1000, 15 + 896}, {50, 15 + 4},
                                               {500, 15 + 128}, {50, 15 + 4}, {300, 15 + 256}};
    const QList<TrocaNoLink> trocasEnvio = {{100, 15 + 4}, {100, 896 + 4}, {100, 15 + 4},
                                            {100, 128 + 4}, {100, 15 + 4}, {100, 256 + 4}};
    const TrocaNoLink pagina{600, 13 + 1024};
    const auto noFio = [](const QList<TrocaNoLink> &t) {
        double ms = 0;
        for (const TrocaNoLink &x : t) ms += double(SimulatedEcu::wireUs(x.bytes)) / 1000.0;
        return ms;
    };
    const auto bytesDe = [](const QList<SimulatedEcu::Frame> &f) {
        int n = 0;
        for (const auto &q : f) n += int(q.bytes.size());
        return n;
    };
    for (int latencia : {16, 2}) {
        SCOPED_TRACE(latencia);
        SimulatedEcu sim;
        sim.install();
        sim.setChip(FtdiChip::FT232R, latencia, true);
        sim.setBlock(0, Imagem());
        TEuFTDI link{&sim};
        TLinkECU ecu{link};
        JanelaMapaTeste janela{ecu};
        TMontagemMapa montagem{janela};
        TDownloadMapa download{janela, montagem};
        TEnvioMapa envio{janela, download};
        link.Conectar();
        ASSERT_TRUE(link.Conectado);
        ASSERT_EQ(link.Latencia(), latencia);

        int primeiro = int(sim.frames().size());
        ASSERT_TRUE(download.BaixarMapaECU());
        const uint64_t inicioDownload = sim.frames()[primeiro].atUs;
        const double msDownload = double(sim.nowUs() - inicioDownload) / 1000.0;
        EXPECT_EQ(bytesDe(sim.frames().mid(primeiro)), 6 * 15); // six requests, none sent again

        Currency &v = MapaAtual()->Ignicao.IgnicaoXRPM[30];
        v = v == Currency(20) ? Currency(21) : Currency(20);
        janela.respostas = {false};
        primeiro = int(sim.frames().size());
        const uint64_t antesEnvio = sim.nowUs();
        ASSERT_TRUE(envio.EnviarMapaECU());
        const double msEnvio = double(sim.nowUs() - antesEnvio) / 1000.0;
        EXPECT_EQ(bytesDe(sim.frames().mid(primeiro)), 3 * 15 + 896 + 128 + 256);

        link.Modo = mdLogger;
        std::memcpy(link.TxBuffer.data(), "<Datalogger>?", 13);
        link.WriteLogger(13, TEuFTDI::RespostaCurta);
        std::memcpy(link.TxBuffer.data(), "<Datalogger>", 12);
        link.TxBuffer[12] = 0;
        int lidos = 0;
        link.OnReceber = [&](int n) { lidos = n; };
        const uint64_t antesPagina = sim.nowUs();
        link.WriteLogger(13, 1024);
        const double msPagina = double(sim.nowUs() - antesPagina) / 1000.0;
        EXPECT_EQ(lidos, 1024);

        std::printf("[ benchmark ] latencia %2d ms: download %.1f ms (fio %.1f ms, esperas do protocolo %.1f ms), "
                    "envio %.1f ms (fio %.1f ms, esperas %.1f ms), pagina de logger %.1f ms (fio %.1f ms, espera %d ms)\n",
                    latencia, msDownload, noFio(trocasDownload), PisoDoLink(trocasDownload), msEnvio, noFio(trocasEnvio),
                    PisoDoLink(trocasEnvio), msPagina, noFio({pagina}), pagina.esperaMs);
        std::fflush(stdout);
        DefinirMapaAtual(nullptr);
    }
}
