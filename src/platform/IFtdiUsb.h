#pragma once
// The few libftdi calls LibFtdiDriver makes, so the driver can be run against a
// model of the chip. Return values follow libftdi: negative is a failure.
// LibFtdiUsb (LibFtdiUsb.h) is the real one.

#include <QByteArray>
#include <QList>
#include <cstdint>
#include <memory>

// One open adapter.
class IFtdiUsbPorta {
public:
    virtual ~IFtdiUsbPorta() = default;
    virtual int SetBaudrate(int baud) = 0;               // -1: baud rate not supported
    virtual int SetLineProperty(int bits, int stopBits, int parity) = 0; // libftdi's enumerations
    virtual int SetLatencyTimer(uint8_t ms) = 0;
    virtual int GetLatencyTimer(uint8_t &ms) = 0;
    virtual int UsbReset() = 0;
    // Returns once all but what the chip's transmit buffer holds is on the line.
    virtual int WriteData(const uint8_t *data, int size) = 0;
    // One USB packet's worth: returns what the chip sent, 0 when its latency timer
    // ran out with nothing received; waits at most about one latency period.
    virtual int ReadData(uint8_t *buffer, int size) = 0;
    virtual int PollModemStatus(uint16_t &status) = 0;
    // Empties the chip's receive buffer and libftdi's own read buffer.
    virtual int PurgeRx() = 0;
};

class IFtdiUsb {
public:
    virtual ~IFtdiUsb() = default;
    // How many FTDI adapters are attached (negative: the bus could not be listed).
    virtual int Contar() = 0;
    // The USB product description of every FTDI adapter attached, in listing order;
    // an empty one when its strings cannot be read (held by another program).
    virtual int Listar(QList<QByteArray> &descricoes) = 0;
    // Opens the adapter at `indice` of the listing; with a non-empty `descricao`
    // only when that adapter still carries it.
    virtual int Abrir(int indice, const QByteArray &descricao, std::unique_ptr<IFtdiUsbPorta> &porta) = 0;
};
