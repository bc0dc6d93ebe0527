#include "LibFtdiDriver.h"

#include "LibFtdiFila.h"
#include "LibFtdiUsb.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <pthread.h>
#include <thread>

namespace {
// Received bytes in one USB packet of the chip.
constexpr int kDadosPorPacote = 62;
// A write goes out in pieces of this size, so the reader gets its turn meanwhile.
constexpr int kPedacoEscrita = 64;

// The lock the link's calls take on the queue. ZX_FILA_SEM_TRAVA, like the other
// ZX_*_SEM_* names below, is defined only in a race check's own test build
// (tests/CMakeLists.txt): each plants one race with the reader there, and
// ThreadSanitizer must report it.
#ifdef ZX_FILA_SEM_TRAVA
struct TravaDaFila {
    explicit TravaDaFila(std::mutex &) {}
};
#else
using TravaDaFila = std::lock_guard<std::mutex>;
#endif
} // namespace

struct LibFtdiDriver::Port {
    std::unique_ptr<IFtdiUsbPorta> usb;
    std::mutex usbLock;              // every call on `usb`
    std::atomic<int> aguardando{0};  // calls waiting for `usbLock`
    std::mutex filaLock;             // `fila` and `falhou`
    FilaRecepcao fila{FilaMaxima};   // received, not yet read
    bool falhou = false;             // the adapter stopped answering (unplugged)
    std::thread leitor;
    std::atomic<bool> parar{false};
#ifdef ZX_CONTAGEM_SEM_TRAVA
    // The reader counts them, Write looks without a lock. In a word of its own: beside
    // `parar`, the reader's loads of that could push its count out of ThreadSanitizer's
    // few cells a word before Write looks.
    alignas(8) int pacotes = 0;
#endif

    explicit Port(std::unique_ptr<IFtdiUsbPorta> u) : usb(std::move(u)) { iniciar(); }
    ~Port()
    {
#ifdef ZX_FECHO_SEM_ESPERA
        usb.reset(); // the adapter goes while the reader may be inside a receive
#endif
        encerrar();
    }
    Port(const Port &) = delete;
    Port &operator=(const Port &) = delete;

    template <typename F> int chamar(F f)
    {
        ++aguardando;
        std::lock_guard<std::mutex> g(usbLock);
        --aguardando;
        return f(*usb);
    }

    void iniciar()
    {
        parar = false;
        leitor = std::thread([this] { ler(); });
        pthread_setname_np(leitor.native_handle(), LibFtdiDriver::NomeLeitor);
    }
    void encerrar()
    {
        parar = true;
        if (leitor.joinable()) leitor.join();
    }

    void ler()
    {
        uint8_t pacote[kDadosPorPacote];
        while (!parar) {
            int r;
            {
                // The packet reaches the queue before the adapter is free again, so a
                // purge never lets a packet read before it in after it.
                std::lock_guard<std::mutex> g(usbLock);
                r = usb->ReadData(pacote, kDadosPorPacote);
                if (r != 0) {
                    std::lock_guard<std::mutex> gf(filaLock);
                    if (r < 0) falhou = true;
                    else fila.Acrescentar(pacote, r);
#ifdef ZX_CONTAGEM_SEM_TRAVA
                    ++pacotes;
#endif
                }
            }
            if (r < 0) return;
            // A call waiting for the adapter goes first (a write can take a while).
            while (aguardando > 0 && !parar) std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }
};

LibFtdiDriver::LibFtdiDriver(IFtdiUsb *usb)
{
    if (!usb) m_usbProprio = std::make_unique<LibFtdiUsb>();
    m_usb = usb ? usb : m_usbProprio.get();
}

// Ports (and so their readers) go before the IFtdiUsb they came from.
LibFtdiDriver::~LibFtdiDriver() { m_ports.clear(); }

LibFtdiDriver::Port *LibFtdiDriver::port(FtHandle handle)
{
    auto it = m_ports.find(handle);
    return it == m_ports.end() ? nullptr : it->second.get();
}

FtStatus LibFtdiDriver::ListDevices(uint32_t &count)
{
    count = 0;
    const int n = m_usb->Contar();
    if (n < 0) return ft::IoError;
    count = uint32_t(n);
    return ft::Ok;
}

FtStatus LibFtdiDriver::open(int index, const QByteArray &description, FtHandle &handle)
{
    handle = 0;
    std::unique_ptr<IFtdiUsbPorta> usb;
    if (m_usb->Abrir(index, description, usb) < 0 || !usb) return ft::DeviceNotOpened;
    const FtHandle h = m_next++;
    m_ports.emplace(h, std::make_unique<Port>(std::move(usb)));
    handle = h;
    return ft::Ok;
}

FtStatus LibFtdiDriver::OpenByDescription(const QByteArray &description, FtHandle &handle)
{
    handle = 0;
    QList<QByteArray> d;
    if (m_usb->Listar(d) < 0) return ft::IoError;
    const int i = int(d.indexOf(description));
    if (description.isEmpty() || i < 0) return ft::DeviceNotFound;
    return open(i, description, handle);
}

FtStatus LibFtdiDriver::OpenByIndex(int index, FtHandle &handle)
{
    handle = 0;
    QList<QByteArray> d;
    if (m_usb->Listar(d) < 0) return ft::IoError;
    if (index < 0 || index >= d.size()) return ft::DeviceNotFound;
    return open(index, QByteArray(), handle);
}

FtStatus LibFtdiDriver::Close(FtHandle handle)
{
    return m_ports.erase(handle) ? ft::Ok : ft::InvalidHandle;
}

FtStatus LibFtdiDriver::SetBaudRate(FtHandle handle, uint32_t baud)
{
    Port *p = port(handle);
    if (!p) return ft::InvalidHandle;
#ifdef ZX_VELOCIDADE_SEM_TRAVA_USB
    const int r = p->usb->SetBaudrate(int(baud)); // beside the reader's receive
#else
    const int r = p->chamar([&](IFtdiUsbPorta &u) { return u.SetBaudrate(int(baud)); });
#endif
    if (r == -1) return ft::InvalidBaudRate;
    return r < 0 ? ft::IoError : ft::Ok;
}

FtStatus LibFtdiDriver::SetDataCharacteristics(FtHandle handle, uint8_t wordLength, uint8_t stopBits, uint8_t parity)
{
    Port *p = port(handle);
    if (!p) return ft::InvalidHandle;
    if ((wordLength != 7 && wordLength != 8) || stopBits > 2 || parity > 4) return ft::InvalidParameter;
    // libftdi's enumerations: BITS_7 7, BITS_8 8; STOP_BIT_1 0, STOP_BIT_15 1, STOP_BIT_2 2; parity 0..4 as here.
    const int r = p->chamar([&](IFtdiUsbPorta &u) { return u.SetLineProperty(wordLength, stopBits, parity); });
    return r < 0 ? ft::IoError : ft::Ok;
}

FtStatus LibFtdiDriver::SetLatencyTimer(FtHandle handle, uint8_t ms)
{
    Port *p = port(handle);
    if (!p) return ft::InvalidHandle;
    if (ms == 0) return ft::InvalidParameter;
    return p->chamar([&](IFtdiUsbPorta &u) { return u.SetLatencyTimer(ms); }) < 0 ? ft::IoError : ft::Ok;
}

FtStatus LibFtdiDriver::GetLatencyTimer(FtHandle handle, uint8_t &ms)
{
    ms = 0;
    Port *p = port(handle);
    if (!p) return ft::InvalidHandle;
    return p->chamar([&](IFtdiUsbPorta &u) { return u.GetLatencyTimer(ms); }) < 0 ? ft::IoError : ft::Ok;
}

FtStatus LibFtdiDriver::ResetDevice(FtHandle handle)
{
    Port *p = port(handle);
    if (!p) return ft::InvalidHandle;
    // The reset drops libftdi's own read buffer: the reader must not be inside a read.
#ifndef ZX_RESET_SEM_PARAR_LEITOR
    p->encerrar();
#endif
    const int r = p->usb->UsbReset();
#ifdef ZX_RESET_SEM_PARAR_LEITOR
    p->encerrar(); // only once the reset is done
#endif
    {
        std::lock_guard<std::mutex> g(p->filaLock);
        p->fila.Limpar();
        // A failed reset leaves the adapter failed (no call after it may succeed); a good
        // one, after a failure too, starts it afresh.
        p->falhou = r < 0;
    }
    p->iniciar();
    return r < 0 ? ft::IoError : ft::Ok;
}

FtStatus LibFtdiDriver::Write(FtHandle handle, const uint8_t *data, uint32_t size, uint32_t &written)
{
    written = 0;
    Port *p = port(handle);
    if (!p) return ft::InvalidHandle;
#ifdef ZX_CONTAGEM_SEM_TRAVA
    if (p->pacotes < 0) return ft::OtherError;
#endif
    while (written < size) {
        const int n = int(std::min<uint32_t>(size - written, kPedacoEscrita));
#ifdef ZX_ESCRITA_SEM_TRAVA_USB
        const int r = p->usb->WriteData(data + written, n); // beside the reader's receive
#else
        const int r = p->chamar([&](IFtdiUsbPorta &u) { return u.WriteData(data + written, n); });
#endif
        if (r < 0) return ft::IoError;
        written += uint32_t(r);
        if (r < n) return ft::FailedToWriteDevice;
    }
    return ft::Ok;
}

FtStatus LibFtdiDriver::GetQueueStatus(FtHandle handle, uint32_t &rxBytes)
{
    rxBytes = 0;
    Port *p = port(handle);
    if (!p) return ft::InvalidHandle;
    TravaDaFila g(p->filaLock);
    rxBytes = uint32_t(p->fila.Tamanho());
    return p->falhou ? ft::IoError : ft::Ok;
}

FtStatus LibFtdiDriver::GetStatus(FtHandle handle, uint32_t &rxBytes, uint32_t &txBytes, uint32_t &eventStatus)
{
    txBytes = 0;
    eventStatus = 0;
    return GetQueueStatus(handle, rxBytes);
}

FtStatus LibFtdiDriver::Read(FtHandle handle, uint8_t *buffer, uint32_t size, uint32_t &read)
{
    read = 0;
    Port *p = port(handle);
    if (!p) return ft::InvalidHandle;
    TravaDaFila g(p->filaLock);
    read = uint32_t(p->fila.Retirar(buffer, int(std::min<uint32_t>(size, uint32_t(FilaMaxima)))));
    return p->falhou && read == 0 ? ft::IoError : ft::Ok;
}

FtStatus LibFtdiDriver::Probe(FtHandle handle, int32_t &portNumber)
{
    portNumber = -1; // no COM numbers here
    Port *p = port(handle);
    if (!p) return ft::InvalidHandle;
    {
        std::lock_guard<std::mutex> g(p->filaLock);
        if (p->falhou) return ft::IoError;
    }
    uint16_t status = 0;
    return p->chamar([&](IFtdiUsbPorta &u) { return u.PollModemStatus(status); }) < 0 ? ft::IoError : ft::Ok;
}

FtStatus LibFtdiDriver::Purge(FtHandle handle)
{
    Port *p = port(handle);
    if (!p) return ft::InvalidHandle;
    const int r = p->chamar([&](IFtdiUsbPorta &u) {
        const int st = u.PurgeRx();
        std::lock_guard<std::mutex> g(p->filaLock);
#ifndef ZX_PURGA_SEM_TRAVA
        p->fila.Limpar();
#endif
        return p->falhou ? -1 : st;
    });
#ifdef ZX_PURGA_SEM_TRAVA
    p->fila.Limpar(); // once the adapter and the queue are free again
#endif
    return r < 0 ? ft::IoError : ft::Ok;
}
