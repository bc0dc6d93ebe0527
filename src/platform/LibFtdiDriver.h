#pragma once
// IFtdiDriver on libftdi1. Each open adapter has its own libftdi context. libftdi
// reads into its own buffer, so received bytes are pulled into a FIFO without
// waiting and the FIFO's size is the queue status.

#include "IFtdiDriver.h"

#include <map>
#include <memory>

class LibFtdiDriver : public IFtdiDriver {
public:
    LibFtdiDriver();
    ~LibFtdiDriver() override;
    LibFtdiDriver(const LibFtdiDriver &) = delete;
    LibFtdiDriver &operator=(const LibFtdiDriver &) = delete;

    FtStatus ListDevices(uint32_t &count) override;
    FtStatus OpenByDescription(const QByteArray &description, FtHandle &handle) override;
    FtStatus OpenByIndex(int index, FtHandle &handle) override;
    FtStatus Close(FtHandle handle) override;
    FtStatus SetBaudRate(FtHandle handle, uint32_t baud) override;
    FtStatus SetDataCharacteristics(FtHandle handle, uint8_t wordLength, uint8_t stopBits, uint8_t parity) override;
    FtStatus ResetDevice(FtHandle handle) override;
    FtStatus Write(FtHandle handle, const uint8_t *data, uint32_t size, uint32_t &written) override;
    FtStatus GetQueueStatus(FtHandle handle, uint32_t &rxBytes) override;
    FtStatus GetStatus(FtHandle handle, uint32_t &rxBytes, uint32_t &txBytes, uint32_t &eventStatus) override;
    FtStatus Read(FtHandle handle, uint8_t *buffer, uint32_t size, uint32_t &read) override;
    FtStatus Probe(FtHandle handle, int32_t &portNumber) override;

private:
    struct Port;
    // Opens the listed adapter for which `pick` (its position, its description) answers true.
    template <typename Pick> FtStatus open(Pick pick, FtHandle &handle);
    Port *port(FtHandle handle);
    FtStatus fill(Port &p);

    std::map<FtHandle, std::unique_ptr<Port>> m_ports;
    FtHandle m_next = 1;
};
