#include "LibFtdiDriver.h"

#include <ftdi.h>

#include <algorithm>

struct LibFtdiDriver::Port {
    ftdi_context *ctx = nullptr;
    QByteArray fifo;
    Port(const Port &) = delete;
    Port &operator=(const Port &) = delete;
    explicit Port(ftdi_context *c) : ctx(c) {}
    ~Port()
    {
        ftdi_usb_close(ctx);
        ftdi_free(ctx);
    }
};

namespace {

struct Context {
    ftdi_context *ctx = ftdi_new();
    Context() = default;
    Context(const Context &) = delete;
    Context &operator=(const Context &) = delete;
    ~Context()
    {
        if (ctx) ftdi_free(ctx);
    }
    ftdi_context *release()
    {
        ftdi_context *c = ctx;
        ctx = nullptr;
        return c;
    }
};

struct DeviceList {
    ftdi_device_list *list = nullptr;
    DeviceList() = default;
    DeviceList(const DeviceList &) = delete;
    DeviceList &operator=(const DeviceList &) = delete;
    ~DeviceList()
    {
        if (list) ftdi_list_free(&list);
    }
};

// Vendor and product 0: libftdi's own list of FTDI (0403) serial chips, which
// holds the FT232R and the FT230X.
int findAll(ftdi_context *ctx, DeviceList &l) { return ftdi_usb_find_all(ctx, &l.list, 0, 0); }

} // namespace

LibFtdiDriver::LibFtdiDriver() = default;
LibFtdiDriver::~LibFtdiDriver() = default;

LibFtdiDriver::Port *LibFtdiDriver::port(FtHandle handle)
{
    auto it = m_ports.find(handle);
    return it == m_ports.end() ? nullptr : it->second.get();
}

FtStatus LibFtdiDriver::ListDevices(uint32_t &count)
{
    count = 0;
    Context c;
    if (!c.ctx) return ft::InsufficientResources;
    DeviceList l;
    const int n = findAll(c.ctx, l);
    if (n < 0) return ft::IoError;
    count = uint32_t(n);
    return ft::Ok;
}

template <typename Pick> FtStatus LibFtdiDriver::open(Pick pick, FtHandle &handle)
{
    handle = 0;
    // The context that lists the device also owns it once open: libusb devices
    // belong to the context that found them.
    Context c;
    if (!c.ctx) return ft::InsufficientResources;
    DeviceList l;
    if (findAll(c.ctx, l) < 0) return ft::IoError;
    int index = 0;
    for (ftdi_device_list *d = l.list; d; d = d->next, ++index) {
        if (!pick(index, c.ctx, d->dev)) continue;
        if (ftdi_usb_open_dev(c.ctx, d->dev) < 0) return ft::DeviceNotOpened;
        const FtHandle h = m_next++;
        m_ports.emplace(h, std::make_unique<Port>(c.release()));
        handle = h;
        return ft::Ok;
    }
    return ft::DeviceNotFound;
}

FtStatus LibFtdiDriver::OpenByDescription(const QByteArray &description, FtHandle &handle)
{
    return open(
        [&](int, ftdi_context *ctx, libusb_device *dev) {
            char text[128] = {};
            // An adapter whose strings cannot be read (held elsewhere) is not the one.
            if (ftdi_usb_get_strings(ctx, dev, nullptr, 0, text, sizeof text, nullptr, 0) < 0) return false;
            return description == QByteArray(text);
        },
        handle);
}

FtStatus LibFtdiDriver::OpenByIndex(int index, FtHandle &handle)
{
    return open([&](int i, ftdi_context *, libusb_device *) { return i == index; }, handle);
}

FtStatus LibFtdiDriver::Close(FtHandle handle)
{
    return m_ports.erase(handle) ? ft::Ok : ft::InvalidHandle;
}

FtStatus LibFtdiDriver::SetBaudRate(FtHandle handle, uint32_t baud)
{
    Port *p = port(handle);
    if (!p) return ft::InvalidHandle;
    const int r = ftdi_set_baudrate(p->ctx, int(baud));
    if (r == -1) return ft::InvalidBaudRate;
    return r < 0 ? ft::IoError : ft::Ok;
}

FtStatus LibFtdiDriver::SetDataCharacteristics(FtHandle handle, uint8_t wordLength, uint8_t stopBits, uint8_t parity)
{
    Port *p = port(handle);
    if (!p) return ft::InvalidHandle;
    if ((wordLength != 7 && wordLength != 8) || stopBits > 2 || parity > 4) return ft::InvalidParameter;
    const auto bits = wordLength == 8 ? BITS_8 : BITS_7;
    const auto stop = stopBits == ft::StopBits2 ? STOP_BIT_2 : stopBits == 1 ? STOP_BIT_15 : STOP_BIT_1;
    const auto par = static_cast<ftdi_parity_type>(parity);
    return ftdi_set_line_property(p->ctx, bits, stop, par) < 0 ? ft::IoError : ft::Ok;
}

FtStatus LibFtdiDriver::ResetDevice(FtHandle handle)
{
    Port *p = port(handle);
    if (!p) return ft::InvalidHandle;
    p->fifo.clear();
    return ftdi_usb_reset(p->ctx) < 0 ? ft::IoError : ft::Ok;
}

FtStatus LibFtdiDriver::Write(FtHandle handle, const uint8_t *data, uint32_t size, uint32_t &written)
{
    written = 0;
    Port *p = port(handle);
    if (!p) return ft::InvalidHandle;
    const int r = ftdi_write_data(p->ctx, data, int(size));
    if (r < 0) return ft::IoError;
    written = uint32_t(r);
    return written == size ? ft::Ok : ft::FailedToWriteDevice;
}

// Moves whatever the adapter holds into the FIFO; ftdi_read_data returns as soon
// as the chip has nothing more (its latency timer), so this never waits for data.
FtStatus LibFtdiDriver::fill(Port &p)
{
    unsigned char buf[4096];
    for (;;) {
        const int r = ftdi_read_data(p.ctx, buf, int(sizeof buf));
        if (r < 0) return ft::IoError;
        if (r == 0) return ft::Ok;
        p.fifo.append(reinterpret_cast<const char *>(buf), r);
        if (r < int(sizeof buf)) return ft::Ok;
    }
}

FtStatus LibFtdiDriver::GetQueueStatus(FtHandle handle, uint32_t &rxBytes)
{
    rxBytes = 0;
    Port *p = port(handle);
    if (!p) return ft::InvalidHandle;
    const FtStatus st = fill(*p);
    rxBytes = uint32_t(p->fifo.size());
    return st;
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
    FtStatus st = ft::Ok;
    if (uint32_t(p->fifo.size()) < size) st = fill(*p);
    read = std::min<uint32_t>(size, uint32_t(p->fifo.size()));
    std::copy_n(p->fifo.constData(), read, reinterpret_cast<char *>(buffer));
    p->fifo.remove(0, qsizetype(read));
    return st;
}

FtStatus LibFtdiDriver::Probe(FtHandle handle, int32_t &portNumber)
{
    portNumber = -1; // no COM numbers here
    Port *p = port(handle);
    if (!p) return ft::InvalidHandle;
    unsigned short status = 0;
    return ftdi_poll_modem_status(p->ctx, &status) < 0 ? ft::IoError : ft::Ok;
}
