#pragma once
// IFtdiDriver on libftdi1 (through IFtdiUsb). While an adapter is open a reader
// thread drains it continuously into a host queue, as the vendor's driver does: the
// chip holds only 256 (FT232R) or 512 (FT230X) received bytes and drops the rest
// while nobody reads, so a long reply must not wait in the chip for the program's
// next look. GetQueueStatus reports that queue (a ring of our own, LibFtdiFila.h)
// and Read takes from it. The queue keeps at most FilaMaxima bytes: what comes while
// it is full is dropped, as the chip drops what comes while its buffer is full (a
// line left streaming with nobody asking must not grow it without end).
//
// libftdi's context is not thread-safe: every call on an adapter is made under its
// lock, the reader holds it for one USB packet at a time and steps aside when a
// call waits. Close, reset and an unplugged adapter end the reader; the thread is
// always joined before the adapter goes.

#include "IFtdiDriver.h"
#include "IFtdiUsb.h"

#include <map>
#include <memory>

class LibFtdiDriver : public IFtdiDriver {
public:
    // Without `usb` the driver talks to libftdi1; it uses `usb` without owning it.
    explicit LibFtdiDriver(IFtdiUsb *usb = nullptr);
    // Far above the longest reply (a 1024-byte logger page).
    static constexpr int FilaMaxima = 64 * 1024;
    // The reader thread's name, as ps and a debugger show it.
    static constexpr const char *NomeLeitor = "zx-ftdi-leitor";
    ~LibFtdiDriver() override;
    LibFtdiDriver(const LibFtdiDriver &) = delete;
    LibFtdiDriver &operator=(const LibFtdiDriver &) = delete;

    FtStatus ListDevices(uint32_t &count) override;
    FtStatus OpenByDescription(const QByteArray &description, FtHandle &handle) override;
    FtStatus OpenByIndex(int index, FtHandle &handle) override;
    FtStatus Close(FtHandle handle) override;
    FtStatus SetBaudRate(FtHandle handle, uint32_t baud) override;
    FtStatus SetDataCharacteristics(FtHandle handle, uint8_t wordLength, uint8_t stopBits, uint8_t parity) override;
    FtStatus SetLatencyTimer(FtHandle handle, uint8_t ms) override;
    FtStatus GetLatencyTimer(FtHandle handle, uint8_t &ms) override;
    FtStatus ResetDevice(FtHandle handle) override;
    FtStatus Write(FtHandle handle, const uint8_t *data, uint32_t size, uint32_t &written) override;
    FtStatus GetQueueStatus(FtHandle handle, uint32_t &rxBytes) override;
    FtStatus GetStatus(FtHandle handle, uint32_t &rxBytes, uint32_t &txBytes, uint32_t &eventStatus) override;
    FtStatus Read(FtHandle handle, uint8_t *buffer, uint32_t size, uint32_t &read) override;
    FtStatus Probe(FtHandle handle, int32_t &portNumber) override;
    FtStatus Purge(FtHandle handle) override;

private:
    struct Port;
    FtStatus open(int index, const QByteArray &description, FtHandle &handle);
    Port *port(FtHandle handle);

    std::unique_ptr<IFtdiUsb> m_usbProprio;
    IFtdiUsb *m_usb;
    std::map<FtHandle, std::unique_ptr<Port>> m_ports;
    FtHandle m_next = 1;
};
