// Every public call of the driver, made from a thread of its own while the reader
// thread takes a steady stream from the chip model. The model's clock moves on the
// test's main thread only and the caller never waits on it, so only the driver's own
// locks order the caller's calls against the reader, as on a real adapter. This suite
// is also built over drivers with one race planted each (tests/CMakeLists.txt): there
// it passes only when ThreadSanitizer reports that race.

#include "FtdiChipUsb.h"
#include "LibFtdiDriver.h"
#include "SeamsTempo.h"
#include "SimulatedEcu.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

using Relogio = std::chrono::steady_clock;

const QByteArray kDescricao(FtdiChip::FT232R.descricao);

// One call as the link makes it; `bytes` is what a status call reports waiting or a
// read hands over.
struct Chamada {
    const char *nome;
    bool soAFila; // looks only at the host queue, never at the adapter
    std::function<FtStatus(LibFtdiDriver &, FtHandle, uint32_t &bytes)> fazer;
};

// Every public call on an open adapter. The reset empties the queue and the status
// calls and the read come right after it; the read takes all that waits.
const std::vector<Chamada> &chamadas()
{
    static const std::vector<Chamada> c = {
        {"Write", false,
         [](LibFtdiDriver &d, FtHandle h, uint32_t &) {
             static const uint8_t pedido[] = "<Datalogger>R";
             uint32_t escritos = 0;
             const FtStatus st = d.Write(h, pedido, 13, escritos);
             return st == ft::Ok && escritos != 13 ? ft::OtherError : st;
         }},
        {"Probe", false, [](LibFtdiDriver &d, FtHandle h, uint32_t &) { int32_t porta = 0; return d.Probe(h, porta); }},
        {"SetLatencyTimer", false, [](LibFtdiDriver &d, FtHandle h, uint32_t &) { return d.SetLatencyTimer(h, 2); }},
        {"GetLatencyTimer", false,
         [](LibFtdiDriver &d, FtHandle h, uint32_t &) { uint8_t ms = 0; return d.GetLatencyTimer(h, ms); }},
        {"SetBaudRate", false, [](LibFtdiDriver &d, FtHandle h, uint32_t &) { return d.SetBaudRate(h, 57600); }},
        {"SetDataCharacteristics", false,
         [](LibFtdiDriver &d, FtHandle h, uint32_t &) {
             return d.SetDataCharacteristics(h, ft::Bits8, ft::StopBits1, ft::ParityNone);
         }},
        {"Purge", false, [](LibFtdiDriver &d, FtHandle h, uint32_t &) { return d.Purge(h); }},
        {"ResetDevice", false, [](LibFtdiDriver &d, FtHandle h, uint32_t &) { return d.ResetDevice(h); }},
        {"GetQueueStatus", true, [](LibFtdiDriver &d, FtHandle h, uint32_t &n) { return d.GetQueueStatus(h, n); }},
        {"GetStatus", true,
         [](LibFtdiDriver &d, FtHandle h, uint32_t &n) {
             uint32_t tx = 0, ev = 0;
             return d.GetStatus(h, n, tx, ev);
         }},
        {"Read", true,
         [](LibFtdiDriver &d, FtHandle h, uint32_t &n) {
             uint8_t buffer[4096];
             return d.Read(h, buffer, sizeof buffer, n);
         }},
    };
    return c;
}

std::string falha(const char *nome, FtStatus st) { return std::string(nome) + " -> " + std::to_string(st); }

class ChamadasContraOLeitor : public ::testing::Test {
protected:
    SimulatedEcu ecu;
    // A latency of 2 ms the link cannot change: a short packet every 2 ms of the clock.
    FtdiChipUsb usb{ecu, FtdiChip::FT232R, 2, true};
    LibFtdiDriver driver{&usb};
    FtHandle h = 0;

    void SetUp() override
    {
        usb.install();
        abrir();
    }
    void TearDown() override
    {
        usb.lockstep(false);
        if (h) {
            EXPECT_EQ(driver.Close(h), ft::Ok);
        }
        EXPECT_EQ(usb.openPorts(), 0);
        usb.uninstall();
    }
    void abrir()
    {
        ASSERT_EQ(driver.OpenByDescription(kDescricao, h), ft::Ok);
        ASSERT_EQ(driver.SetBaudRate(h, 57600), ft::Ok);
        ASSERT_EQ(driver.SetDataCharacteristics(h, ft::Bits8, ft::StopBits1, ft::ParityNone), ft::Ok);
    }

    // The main thread's part: the clock a millisecond at a time, and the ECU streaming
    // a little below the line's speed, until `fim` or `ms` of the clock.
    void correrORelogio(const std::atomic<bool> &fim, int ms)
    {
        const auto prazo = Relogio::now() + std::chrono::seconds(30);
        for (int t = 0; t < ms && !fim && Relogio::now() < prazo; ++t) {
            if (t % 10 == 0) usb.sendUnasked(QByteArray(50, char(t / 10)));
            Sleep(1);
        }
    }
};

// Rounds of every call, each made while the reader stands stopped right after a packet
// (the chip model's lockstep): the reader has touched the queue and the adapter's
// context just before, and nothing but the driver's locks orders the call against that,
// so any state the two share without a lock is caught, every time. The reader lives on
// through purge, reset, close and the new open, or the wait for its stop runs out.
TEST_F(ChamadasContraOLeitor, CadaChamadaCorreEnquantoOLeitorRecebe)
{
    constexpr int kVoltas = 30;
    std::atomic<bool> fim{false};
    std::vector<std::string> falhas;
    int voltas = 0;
    usb.lockstep(true);
    std::thread chamador([&] {
        const auto prazo = Relogio::now() + std::chrono::seconds(20);
        const auto comOLeitorParado = [&](const char *nome, const std::function<FtStatus()> &fazer) {
            FtStatus st = ft::Ok;
            if (!usb.callWhileReaderStopped([&] { st = fazer(); }, prazo))
                falhas.push_back(std::string("no packet before ") + nome);
            else if (st != ft::Ok)
                falhas.push_back(falha(nome, st));
        };
        for (; voltas < kVoltas && falhas.empty(); ++voltas) {
            for (const Chamada &c : chamadas()) {
                uint32_t n = 0;
                comOLeitorParado(c.nome, [&] { return c.fazer(driver, h, n); });
            }
            // The listing, a close and a new open, as the link reconnects (by description
            // and by index, as its reset and its poll do).
            comOLeitorParado("ListDevices", [&] {
                uint32_t adaptadores = 0;
                const FtStatus st = driver.ListDevices(adaptadores);
                return st == ft::Ok && adaptadores != 1 ? ft::OtherError : st;
            });
            comOLeitorParado("Close", [&] { return driver.Close(h); });
            const FtStatus st = voltas % 2 ? driver.OpenByIndex(0, h) : driver.OpenByDescription(kDescricao, h);
            if (st != ft::Ok) falhas.push_back(falha(voltas % 2 ? "OpenByIndex" : "OpenByDescription", st));
        }
        usb.lockstep(false);
        fim = true;
    });
    correrORelogio(fim, 600000);
    fim = true;
    chamador.join();
    EXPECT_EQ(falhas, std::vector<std::string>());
    EXPECT_EQ(voltas, kVoltas);
}

// The adapter unplugged while the caller runs every call back to back, after a
// different number of calls each time. A call that reaches the adapter after the unplug
// fails. Once the reader has found the adapter gone (the queue's status fails), every
// call fails from then on, but a read that hands over bytes that came before: nothing
// new comes. The ASan build runs this too: nothing is read from freed memory.
TEST_F(ChamadasContraOLeitor, DepoisDeDesligadoNenhumaChamadaTemExito)
{
    uint64_t agoraUs = 0;
    for (int vez = 0; vez < 8; ++vez) {
        SCOPED_TRACE(vez);
        if (vez > 0) {
            usb.plug();
            abrir();
        }
        std::atomic<bool> desligado{false};
        std::atomic<int> feitas{0};
        std::vector<std::string> falhas;
        bool viuAFalha = false;
        std::thread chamador([&] {
            const auto prazo = Relogio::now() + std::chrono::seconds(10);
            uint32_t naFila = 0; // what waited when the reader's failure was seen
            // Two whole rounds after the one the failure is seen in.
            for (int depoisDaFalha = 0; depoisDaFalha < 2 && Relogio::now() < prazo;) {
                if (viuAFalha) ++depoisDaFalha;
                for (const Chamada &c : chamadas()) {
                    const bool depoisDoDesligar = desligado;
                    uint32_t n = 0;
                    const FtStatus st = c.fazer(driver, h, n);
                    ++feitas;
                    const bool leitura = std::string(c.nome) == "Read";
                    if (viuAFalha && st == ft::Ok && !(leitura && n > 0 && n <= naFila))
                        falhas.push_back(falha(c.nome, st));
                    if (depoisDoDesligar && !c.soAFila && st == ft::Ok) falhas.push_back(falha(c.nome, st));
                    if (viuAFalha && leitura) naFila -= std::min(naFila, n);
                    if (!viuAFalha && std::string(c.nome) == "GetQueueStatus" && st != ft::Ok) {
                        viuAFalha = true;
                        naFila = n;
                    }
                }
            }
        });
        // Calls back to back keep the reader aside (a waiting call goes first), so the
        // clock moves on here without waiting for it, with the ECU streaming.
        const auto prazo = Relogio::now() + std::chrono::seconds(10);
        for (int ms = 0; feitas < 1 + vez * 5 && Relogio::now() < prazo; ++ms) {
            if (ms % 10 == 0) usb.sendUnasked(QByteArray(50, char(ms / 10)));
            usb.advanceToUs(agoraUs += 1000);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        usb.unplug();
        desligado = true;
        chamador.join();
        EXPECT_TRUE(viuAFalha);
        EXPECT_EQ(falhas, std::vector<std::string>());
        EXPECT_EQ(driver.Close(h), ft::Ok);
        h = 0;
        EXPECT_EQ(usb.openPorts(), 0);
    }
}

} // namespace
