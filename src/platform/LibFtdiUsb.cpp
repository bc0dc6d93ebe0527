#include "LibFtdiUsb.h"

#include <ftdi.h>

#include <algorithm>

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

QByteArray descricaoDe(ftdi_context *ctx, libusb_device *dev)
{
    char text[128] = {};
    // An adapter whose strings cannot be read (held elsewhere) has no description here.
    if (ftdi_usb_get_strings(ctx, dev, nullptr, 0, text, sizeof text, nullptr, 0) < 0) return {};
    return QByteArray(text);
}

// One USB packet is 64 bytes: two status bytes and up to 62 received.
constexpr int kPacoteUsb = 64;

class Porta : public IFtdiUsbPorta {
public:
    explicit Porta(ftdi_context *c) : ctx(c) {}
    ~Porta() override
    {
        ftdi_usb_close(ctx);
        ftdi_free(ctx);
    }
    Porta(const Porta &) = delete;
    Porta &operator=(const Porta &) = delete;

    int SetBaudrate(int baud) override { return ftdi_set_baudrate(ctx, baud); }
    int SetLineProperty(int bits, int stopBits, int parity) override
    {
        return ftdi_set_line_property(ctx, static_cast<ftdi_bits_type>(bits), static_cast<ftdi_stopbits_type>(stopBits),
                                      static_cast<ftdi_parity_type>(parity));
    }
    int SetLatencyTimer(uint8_t ms) override { return ftdi_set_latency_timer(ctx, ms); }
    int GetLatencyTimer(uint8_t &ms) override
    {
        unsigned char v = 0;
        const int r = ftdi_get_latency_timer(ctx, &v);
        ms = v;
        return r;
    }
    int UsbReset() override { return ftdi_usb_reset(ctx); }
    int WriteData(const uint8_t *data, int size) override { return ftdi_write_data(ctx, data, size); }
    int ReadData(uint8_t *buffer, int size) override
    {
        // ftdi_read_data keeps asking until it has `size` bytes or a packet comes empty,
        // which holds a short packet back for another latency period. One byte ends it
        // with the first packet; the rest of that packet waits in libftdi's buffer.
        if (size <= 0) return 0;
        int r = ftdi_read_data(ctx, buffer, 1);
        if (r <= 0) return r;
        const int resto = std::min(size - 1, int(ctx->readbuffer_remaining));
        if (resto > 0) {
            const int r2 = ftdi_read_data(ctx, buffer + 1, resto);
            if (r2 < 0) return r2;
            r += r2;
        }
        return r;
    }
    int PollModemStatus(uint16_t &status) override
    {
        unsigned short s = 0;
        const int r = ftdi_poll_modem_status(ctx, &s);
        status = s;
        return r;
    }
    int PurgeRx() override { return ftdi_tciflush(ctx); }

private:
    ftdi_context *ctx;
};

} // namespace

int LibFtdiUsb::Contar()
{
    Context c;
    if (!c.ctx) return -1;
    DeviceList l;
    return findAll(c.ctx, l);
}

int LibFtdiUsb::Listar(QList<QByteArray> &descricoes)
{
    descricoes.clear();
    Context c;
    if (!c.ctx) return -1;
    DeviceList l;
    if (findAll(c.ctx, l) < 0) return -1;
    for (ftdi_device_list *d = l.list; d; d = d->next) descricoes << descricaoDe(c.ctx, d->dev);
    return 0;
}

int LibFtdiUsb::Abrir(int indice, const QByteArray &descricao, std::unique_ptr<IFtdiUsbPorta> &porta)
{
    porta.reset();
    // The context that lists the device also owns it once open: libusb devices
    // belong to the context that found them.
    Context c;
    if (!c.ctx) return -1;
    DeviceList l;
    if (findAll(c.ctx, l) < 0) return -1;
    int i = 0;
    for (ftdi_device_list *d = l.list; d; d = d->next, ++i) {
        if (i != indice) continue;
        if (!descricao.isEmpty() && descricaoDe(c.ctx, d->dev) != descricao) return -3;
        if (ftdi_usb_open_dev(c.ctx, d->dev) < 0) return -4;
        // Each USB transfer then takes one packet, so received bytes are handed on as
        // soon as the chip sends them rather than after a quiet latency period.
        ftdi_read_data_set_chunksize(c.ctx, kPacoteUsb);
        porta = std::make_unique<Porta>(c.release());
        return 0;
    }
    return -3;
}
