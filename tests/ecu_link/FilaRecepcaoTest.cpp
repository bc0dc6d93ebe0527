// The reader's host queue: the ring against a plain model of it, and the hand-over
// from the reader thread to a caller that reads while bytes keep coming. The
// hand-over suite is also built with a driver whose callers take no lock on the queue
// (tests/CMakeLists.txt): there it passes only when ThreadSanitizer reports the race.

#include "FtdiChipUsb.h"
#include "LibFtdiDriver.h"
#include "LibFtdiFila.h"
#include "SeamsTempo.h"
#include "SimulatedEcu.h"

#include <deque>
#include <gtest/gtest.h>
#include <random>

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

// A caller that looks at the queue and takes part of it at every millisecond while a
// line streams in through the reader thread gets every byte once, in order.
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
    usb.sendUnasked(enviados);
    QByteArray recebidos;
    uint8_t pedaco[97];
    for (int ms = 0; ms < 2000 && recebidos.size() < enviados.size(); ++ms) {
        Sleep(1);
        uint32_t n = 0, lidos = 0;
        ASSERT_EQ(driver.GetQueueStatus(h, n), ft::Ok);
        ASSERT_EQ(driver.Read(h, pedaco, std::min<uint32_t>(n, sizeof pedaco), lidos), ft::Ok);
        ASSERT_EQ(lidos, std::min<uint32_t>(n, sizeof pedaco));
        recebidos.append(reinterpret_cast<const char *>(pedaco), lidos);
    }
    EXPECT_EQ(recebidos, enviados);
    EXPECT_EQ(driver.Close(h), ft::Ok);
    usb.uninstall();
}
