#include "FtdiChipUsb.h"

#include "SeamsTempo.h"
#include "SimulatedEcu.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace {
constexpr uint32_t kBaud = 57600;
// How long a reader parked on the clock waits in real time before it answers with
// an empty packet, as the chip does each latency period.
constexpr auto kPausaLeitor = std::chrono::milliseconds(2);
// A wait gives up on a reader that does not catch up (a stuck driver) after this.
constexpr auto kPrazoLeitor = std::chrono::seconds(5);
} // namespace

struct FtdiChipUsb::Estado {
    int latencyMs = 16;
    uint32_t baud = 9600;
    int bits = 8, stop = 0, parity = 0;
    std::deque<std::pair<uint64_t, uint8_t>> entrada; // from the line, not yet taken by the chip
    std::deque<std::pair<uint64_t, uint8_t>> buffer;  // in the chip's receive buffer
    uint64_t ultimoPacote = 0; // the latency timer counts from the last packet sent
    uint64_t pendenteDesde = 0;
    bool temLeitor = false;    // a thread other than the clock's reads it
    uint64_t vistoAte = 0;     // the reader has taken everything sent up to here
    bool aberto = true;
    QByteArray quadro;         // frame going over the line to the ECU
    uint64_t quadroInicio = 0, linhaLivre = 0;
};

class FtdiChipUsb::Porta : public IFtdiUsbPorta {
public:
    Porta(FtdiChipUsb &m, std::unique_ptr<Estado> e) : m(m), e(std::move(e)) {}
    ~Porta() override
    {
        std::lock_guard<std::mutex> g(m.m_lock);
        e->aberto = false;
        m.m_abertas.erase(std::remove(m.m_abertas.begin(), m.m_abertas.end(), e.get()), m.m_abertas.end());
        m.m_mudou.notify_all();
    }
    Porta(const Porta &) = delete;
    Porta &operator=(const Porta &) = delete;

    int SetBaudrate(int baud) override
    {
        std::lock_guard<std::mutex> g(m.m_lock);
        if (!m.m_presente) return -4;
        if (baud <= 0) return -1;
        e->baud = uint32_t(baud);
        return 0;
    }
    int SetLineProperty(int bits, int stopBits, int parity) override
    {
        std::lock_guard<std::mutex> g(m.m_lock);
        if (!m.m_presente) return -4;
        e->bits = bits;
        e->stop = stopBits;
        e->parity = parity;
        return 0;
    }
    int SetLatencyTimer(uint8_t ms) override
    {
        std::lock_guard<std::mutex> g(m.m_lock);
        if (!m.m_presente) return -4;
        if (!m.m_latencyFixa) e->latencyMs = ms;
        return 0;
    }
    int GetLatencyTimer(uint8_t &ms) override
    {
        std::lock_guard<std::mutex> g(m.m_lock);
        ms = uint8_t(e->latencyMs);
        return m.m_presente ? 0 : -4;
    }
    int UsbReset() override
    {
        std::lock_guard<std::mutex> g(m.m_lock);
        if (!m.m_presente) return -4;
        esvaziar();
        e->ultimoPacote = e->pendenteDesde = m.agora();
        return 0;
    }
    int PurgeRx() override
    {
        std::lock_guard<std::mutex> g(m.m_lock);
        if (!m.m_presente) return -4;
        esvaziar();
        return 0;
    }
    int WriteData(const uint8_t *data, int size) override { return m.escrever(*e, data, size); }
    int ReadData(uint8_t *buffer, int size) override { return m.ler(*e, buffer, size); }
    int PollModemStatus(uint16_t &status) override
    {
        std::lock_guard<std::mutex> g(m.m_lock);
        status = 0x6001;
        return m.m_presente ? 0 : -4;
    }

private:
    // Drops what reached the chip; bytes still on the line come later.
    void esvaziar()
    {
        const uint64_t agora = m.agora();
        e->buffer.clear();
        while (!e->entrada.empty() && e->entrada.front().first <= agora) e->entrada.pop_front();
    }

    FtdiChipUsb &m;
    std::unique_ptr<Estado> e;
};

FtdiChipUsb::FtdiChipUsb(SimulatedEcu &ecu, const FtdiChip &chip, int latencyMs, bool fixedLatency)
    : m_ecu(ecu), m_chip(chip), m_latencyPadrao(latencyMs), m_latencyFixa(fixedLatency)
{
    m_ecu.setChip(chip, latencyMs, fixedLatency);
    m_ecu.setLineTap([this](const SimulatedEcu::LineReply &r) {
        std::lock_guard<std::mutex> g(m_lock);
        for (Estado *e : m_abertas) naLinha(*e, r);
        m_mudou.notify_all();
    });
}

FtdiChipUsb::~FtdiChipUsb()
{
    m_ecu.setLineTap({});
    uninstall();
}

void FtdiChipUsb::install()
{
    m_dono = std::this_thread::get_id();
    SetSleeper([this](int ms) { sleep(ms); });
    SetTickSource([this] { return agora() / 1000; });
    m_instalado = true;
}

void FtdiChipUsb::uninstall()
{
    if (!m_instalado) return;
    SetSleeper({});
    SetTickSource({});
    m_instalado = false;
}

uint64_t FtdiChipUsb::agora() const { return m_ecu.nowUs(); }

void FtdiChipUsb::sleep(int ms)
{
    std::unique_lock<std::mutex> lk(m_lock);
    if (ms > 0) m_ecu.advanceToUs(agora() + uint64_t(ms + m_lateMs) * 1000);
    for (Estado *e : m_abertas) entregarQuadro(*e);
    m_mudou.notify_all();
    const uint64_t alvo = agora();
    const auto inicio = std::chrono::steady_clock::now();
    const auto pronto = [&] {
        if (!m_presente) return true;
        for (const Estado *e : m_abertas) {
            // A reader that has not started yet will come: it is waited for too.
            if (e->temLeitor ? e->vistoAte < alvo : m_esperaLeitor) return false;
        }
        return true;
    };
    while (!pronto() && std::chrono::steady_clock::now() - inicio < kPrazoLeitor)
        m_mudou.wait_for(lk, std::chrono::milliseconds(1));
}

void FtdiChipUsb::unplug()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_presente = false;
    m_mudou.notify_all();
}

void FtdiChipUsb::plug()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_presente = true;
}

int FtdiChipUsb::opens() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_opens;
}

int FtdiChipUsb::openPorts() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return int(m_abertas.size());
}

int FtdiChipUsb::dropped() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_dropped;
}

int FtdiChipUsb::latencyMs() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_abertas.empty() ? m_latencyPadrao : m_abertas.front()->latencyMs;
}

int FtdiChipUsb::Contar()
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_presente ? 1 : 0;
}

int FtdiChipUsb::Listar(QList<QByteArray> &descricoes)
{
    std::lock_guard<std::mutex> g(m_lock);
    descricoes.clear();
    if (m_presente) descricoes << QByteArray(m_chip.descricao);
    return 0;
}

int FtdiChipUsb::Abrir(int indice, const QByteArray &descricao, std::unique_ptr<IFtdiUsbPorta> &porta)
{
    porta.reset();
    std::lock_guard<std::mutex> g(m_lock);
    if (!m_presente || indice != 0) return -3;
    if (!descricao.isEmpty() && descricao != QByteArray(m_chip.descricao)) return -3;
    if (!m_abertas.empty()) return -5; // held already
    auto e = std::make_unique<Estado>();
    e->latencyMs = m_latencyPadrao;
    e->ultimoPacote = e->pendenteDesde = e->linhaLivre = agora();
    m_abertas.push_back(e.get());
    ++m_opens;
    porta = std::make_unique<Porta>(*this, std::move(e));
    return 0;
}

void FtdiChipUsb::entregarQuadro(Estado &e)
{
    if (e.quadro.isEmpty() || agora() < e.linhaLivre) return;
    const bool linhaCerta = e.baud == kBaud && e.bits == 8 && e.stop == 0 && e.parity == 0;
    bool desligou = false;
    const SimulatedEcu::LineReply r = m_ecu.lineSide(e.quadro, e.quadroInicio, linhaCerta, desligou);
    e.quadro.clear();
    if (desligou) m_presente = false;
    naLinha(e, r);
}

void FtdiChipUsb::naLinha(Estado &e, const SimulatedEcu::LineReply &r)
{
    for (size_t i = 0; i < r.atUs.size(); ++i) {
        const auto pos = std::upper_bound(e.entrada.begin(), e.entrada.end(), r.atUs[i],
                                          [](uint64_t v, const auto &p) { return v < p.first; });
        e.entrada.insert(pos, {r.atUs[i], uint8_t(r.bytes.at(int(i)))});
    }
}

bool FtdiChipUsb::proximoPacote(Estado &e, uint64_t limite, uint64_t &envio, std::vector<uint8_t> &dados)
{
    const uint64_t lat = uint64_t(std::max(1, e.latencyMs)) * 1000;
    const size_t cheio = size_t(FtdiChip::DadosPorPacote);
    for (;;) {
        const bool pacoteCheio = e.buffer.size() >= cheio;
        const uint64_t s = pacoteCheio ? std::max(e.pendenteDesde, e.buffer[cheio - 1].first)
                                       : std::max(e.pendenteDesde, e.ultimoPacote + lat);
        if (!e.entrada.empty() && e.entrada.front().first < s && e.entrada.front().first <= limite) {
            if (int(e.buffer.size()) < m_chip.rx) e.buffer.push_back(e.entrada.front());
            else ++m_dropped;
            e.entrada.pop_front();
            continue;
        }
        if (s > limite) return false;
        envio = s;
        if (e.buffer.empty() && limite != std::numeric_limits<uint64_t>::max()) {
            // Idle ticks send empty packets: one stands for all up to the next byte.
            const uint64_t ate = e.entrada.empty() ? limite : std::min(limite, e.entrada.front().first);
            if (ate > s) envio = s + (ate - s) / lat * lat;
        }
        dados.clear();
        const size_t n = std::min(cheio, e.buffer.size());
        for (size_t i = 0; i < n; ++i) dados.push_back(e.buffer[i].second);
        e.buffer.erase(e.buffer.begin(), e.buffer.begin() + std::ptrdiff_t(n));
        e.ultimoPacote = envio;
        return true;
    }
}

int FtdiChipUsb::ler(Estado &e, uint8_t *buffer, int size)
{
    std::unique_lock<std::mutex> lk(m_lock);
    const bool dono = std::this_thread::get_id() == m_dono;
    if (!dono) e.temLeitor = true;
    std::vector<uint8_t> dados;
    for (;;) {
        if (!m_presente || !e.aberto) return -4;
        entregarQuadro(e);
        const uint64_t agora = this->agora();
        if (dono) e.pendenteDesde = agora;
        uint64_t envio = 0;
        if (proximoPacote(e, dono ? std::numeric_limits<uint64_t>::max() : agora, envio, dados)) {
            // A read on the clock's own thread lasts until the chip sends.
            if (dono && envio > agora) m_ecu.advanceToUs(envio);
            if (!dono) e.pendenteDesde = envio;
            const int n = std::min(size, int(dados.size()));
            std::copy_n(dados.begin(), n, buffer);
            return n;
        }
        e.vistoAte = agora;
        m_mudou.notify_all();
        m_mudou.wait_for(lk, kPausaLeitor);
        if (this->agora() == agora) return 0;
    }
}

int FtdiChipUsb::escrever(Estado &e, const uint8_t *data, int size)
{
    std::lock_guard<std::mutex> g(m_lock);
    if (!m_presente || !e.aberto) return -4;
    entregarQuadro(e);
    const uint64_t agora = this->agora();
    const uint64_t inicio = std::max(agora, e.linhaLivre);
    if (!e.quadro.isEmpty() && inicio > e.linhaLivre) entregarQuadro(e);
    if (e.quadro.isEmpty()) e.quadroInicio = inicio;
    e.quadro.append(reinterpret_cast<const char *>(data), size);
    e.linhaLivre = inicio + SimulatedEcu::wireUs(size);
    // The chip takes a buffer's worth at once; the rest only as the line drains.
    const uint64_t noBuffer = SimulatedEcu::wireUs(m_chip.tx);
    if (e.linhaLivre > agora + noBuffer) m_ecu.advanceToUs(e.linhaLivre - noBuffer);
    return size;
}
