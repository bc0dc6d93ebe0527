#pragma once
// The calls the USB link makes on the FTDI adapter driver. Every call returns a
// status code with the numbering the link reports and translates (0 is success).
// One implementation talks to libftdi1 (LibFtdiDriver); tests plug in a simulated ECU.

#include <QByteArray>
#include <cstdint>

using FtStatus = int32_t;
using FtHandle = intptr_t; // 0 means no adapter open

namespace ft {
enum : FtStatus {
    Ok = 0,
    InvalidHandle = 1,
    DeviceNotFound = 2,
    DeviceNotOpened = 3,
    IoError = 4,
    InsufficientResources = 5,
    InvalidParameter = 6,
    InvalidBaudRate = 7,
    DeviceNotOpenedForErase = 8,
    DeviceNotOpenedForWrite = 9,
    FailedToWriteDevice = 10,
    EepromReadFailed = 11,
    EepromWriteFailed = 12,
    EepromEraseFailed = 13,
    EepromNotPresent = 14,
    EepromNotProgrammed = 15,
    InvalidArgs = 16,
    OtherError = 17,
};

// Line settings as the link passes them.
constexpr uint8_t Bits8 = 8;
constexpr uint8_t Bits7 = 7;
constexpr uint8_t StopBits1 = 0;
constexpr uint8_t StopBits2 = 2;
constexpr uint8_t ParityNone = 0;
constexpr uint8_t ParityOdd = 1;
constexpr uint8_t ParityEven = 2;
constexpr uint8_t ParityMark = 3;
constexpr uint8_t ParitySpace = 4;
} // namespace ft

class IFtdiDriver {
public:
    virtual ~IFtdiDriver() = default;

    // Number of FTDI adapters attached.
    virtual FtStatus ListDevices(uint32_t &count) = 0;
    // Opens the first free adapter whose USB product description is `description`.
    virtual FtStatus OpenByDescription(const QByteArray &description, FtHandle &handle) = 0;
    // Opens the adapter at position `index` of the listing.
    virtual FtStatus OpenByIndex(int index, FtHandle &handle) = 0;
    virtual FtStatus Close(FtHandle handle) = 0;
    virtual FtStatus SetBaudRate(FtHandle handle, uint32_t baud) = 0;
    virtual FtStatus SetDataCharacteristics(FtHandle handle, uint8_t wordLength, uint8_t stopBits,
                                            uint8_t parity) = 0;
    // The adapter's latency timer: how long the chip keeps a short packet of received
    // bytes before it hands it to the host. A driver without one reports the chip's default.
    static constexpr uint8_t LatenciaDoChip = 16;
    virtual FtStatus SetLatencyTimer(FtHandle, uint8_t) { return ft::Ok; }
    virtual FtStatus GetLatencyTimer(FtHandle, uint8_t &ms)
    {
        ms = LatenciaDoChip;
        return ft::Ok;
    }
    virtual FtStatus ResetDevice(FtHandle handle) = 0;
    virtual FtStatus Write(FtHandle handle, const uint8_t *data, uint32_t size, uint32_t &written) = 0;
    // Bytes received and waiting to be read.
    virtual FtStatus GetQueueStatus(FtHandle handle, uint32_t &rxBytes) = 0;
    virtual FtStatus GetStatus(FtHandle handle, uint32_t &rxBytes, uint32_t &txBytes, uint32_t &eventStatus) = 0;
    // Copies up to `size` waiting bytes to `buffer`; never waits for more.
    virtual FtStatus Read(FtHandle handle, uint8_t *buffer, uint32_t size, uint32_t &read) = 0;
    // Drops every received byte not yet read, in the host queue and in the chip's
    // receive buffer (the vendor's receive purge); bytes still on the line come later.
    virtual FtStatus Purge(FtHandle handle) = 0;
    // Liveness probe: status 0 while the adapter is still there. `portNumber` is the
    // serial port number where the platform has one, -1 otherwise.
    virtual FtStatus Probe(FtHandle handle, int32_t &portNumber) = 0;
};
