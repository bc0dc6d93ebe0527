// The reader's host queue: the ring against a plain model of it, and the hand-over
// from the reader thread to a caller that reads while bytes keep coming. The
// hand-over suite is also built with a driver whose callers take no lock on the queue
// (tests/CMakeLists.txt): there it passes only when ThreadSanitizer reports the race.

#include "FtdiChipUsb.h"
#include "LibFtdiDriver.h"
#include "LibFtdiFila.h"
#include "SeamsTempo.h"
#include "SimulatedEcu.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <gtest/gtest.h>
#include <random>
#include <thread>

// Bytes come out oldest first and once, across the ring's end; what comes while it is
// full is dropped and the oldest are kept; emptying starts it over. Random appends,
// takes and empties against a deque, for rings of one byte, an odd size and 64.
TEST(FilaRecepcao, GuardaOsMaisAntigosEmOrdemAtravesDoFimDoAnel)
{
    for (int capacidade : {1, 7, 64}) {
        SCOPED_TRACE(capacidade);
        FilaRecepcao fila(capacidade);
        std::deque<uint8_t> modelo;
        std::mt19937 gerador{uint32_t(capacidade)};
        uint8_t proximo = 0;
        for (int passo = 0; passo < 5000; ++passo) {
            const int acao = int(gerador() % 10);
            const int n = int(gerador() % uint32_t(capacidade * 2 + 1));
            if (acao < 5) {
                std::vector<uint8_t> chegam(size_t(n) + 1);
                for (uint8_t &b : chegam) b = proximo++;
                const int cabem = std::min(n, capacidade - int(modelo.size()));
                ASSERT_EQ(fila.Acrescentar(chegam.data(), n), cabem);
                modelo.insert(modelo.end(), chegam.begin(), chegam.begin() + cabem);
            } else if (acao < 9) {
                // One byte past what is asked must stay untouched.
                std::vector<uint8_t> saida(size_t(n) + 1, 0xA5);
                const int sai = std::min(n, int(modelo.size()));
                ASSERT_EQ(fila.Retirar(saida.data(), n), sai);
                ASSERT_EQ(std::vector<uint8_t>(saida.begin(), saida.begin() + sai),
                          std::vector<uint8_t>(modelo.begin(), modelo.begin() + sai));
                ASSERT_EQ(saida[size_t(sai)], 0xA5);
                modelo.erase(modelo.begin(), modelo.begin() + sai);
            } else {
                fila.Limpar();
                modelo.clear();
            }
            ASSERT_EQ(fila.Tamanho(), int(modelo.size()));
        }
    }
}

// The link looks at the queue and takes it in pieces from a thread of its own while a
// line streams in through the reader thread: it gets every byte once, in order. The chip
// model's clock lets the reader catch up at every step of this (main) thread, which
// orders the reader and whoever waits on that clock; the caller here does not wait on
// it, so only the queue's own lock orders its looks against the reader's appends, as on
// a real adapter. Each look is made while the reader stands stopped right after it has
// appended a packet (the model's lockstep), so the two always overlap.
TEST(FilaDoLeitor, QuemLeEnquantoOLeitorEncheRecebeCadaByteUmaVezEmOrdem)
{
    SimulatedEcu ecu;
    FtdiChipUsb usb{ecu, FtdiChip::FT232R, 2, true};
    usb.install();
    LibFtdiDriver driver(&usb);
    FtHandle h = 0;
    ASSERT_EQ(driver.OpenByDescription(QByteArray(FtdiChip::FT232R.descricao), h), ft::Ok);
    ASSERT_EQ(driver.SetBaudRate(h, 57600), ft::Ok);
    ASSERT_EQ(driver.SetDataCharacteristics(h, ft::Bits8, ft::StopBits1, ft::ParityNone), ft::Ok);

    QByteArray enviados(3000, 0);
    for (int i = 0; i < enviados.size(); ++i) enviados[i] = char(i * 7 + i / 256);
    usb.lockstep(true);
    const uint64_t ultimoByte = usb.sendUnasked(enviados);
    QByteArray recebidos;
    std::atomic<bool> falhou{false};
    std::thread link([&] {
        const auto prazo = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Everything waiting, in pieces that end inside a packet.
        const auto tudo = [&] {
            uint8_t pedaco[47];
            for (uint32_t n = 1; n > 0 && !falhou;) {
                uint32_t lidos = 0;
                if (driver.GetQueueStatus(h, n) != ft::Ok ||
                    driver.Read(h, pedaco, std::min<uint32_t>(n, sizeof pedaco), lidos) != ft::Ok ||
                    lidos != std::min<uint32_t>(n, sizeof pedaco))
                    falhou = true;
                recebidos.append(reinterpret_cast<const char *>(pedaco), lidos);
            }
        };
        while (recebidos.size() < enviados.size() && !falhou)
            if (!usb.callWhileReaderStopped(tudo, prazo)) falhou = true;
        usb.lockstep(false);
    });
    // The clock goes on a millisecond at a time until the line is done.
    while (GetTickCount64() * 1000 < ultimoByte + 50000) Sleep(1);
    link.join();
    EXPECT_FALSE(falhou);
    EXPECT_EQ(recebidos, enviados);
    EXPECT_EQ(driver.Close(h), ft::Ok);
    usb.uninstall();
}
