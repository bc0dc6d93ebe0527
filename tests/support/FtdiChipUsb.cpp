#include "FtdiChipUsb.h"

#include "SeamsTempo.h"
#include "SimulatedEcu.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>
#include <unistd.h>

namespace {
constexpr uint32_t kBaudDaLinha = 57600;
// How long a reader parked on the clock waits in real time before it answers with
// an empty packet, as the chip does each latency period.
constexpr auto kPausaLeitor = std::chrono::milliseconds(2);
// A wait gives up on a reader that does not catch up (a stuck driver) after this.
constexpr auto kPrazoLeitor = std::chrono::seconds(5);
// A reader stopped in lockstep goes on after this even if no call comes (a stuck caller).
constexpr auto kPrazoParada = std::chrono::seconds(20);

// The thread is asleep (blocked in the kernel: a lock, a join), not running nor ready.
bool Dormindo(int tid)
{
    char caminho[64];
    std::snprintf(caminho, sizeof caminho, "/proc/self/task/%d/stat", tid);
    std::FILE *f = std::fopen(caminho, "r");
    if (!f) return false;
    char linha[512];
    const size_t n = std::fread(linha, 1, sizeof linha - 1, f);
    std::fclose(f);
    linha[n] = 0;
    // "tid (name) S ...": the name may hold spaces and parentheses.
    const char *fim = std::strrchr(linha, ')');
    return fim && fim[1] == ' ' && fim[2] == 'S';
}
} // namespace

// What one open handle sets and sees; the line and the chip's buffers are the chip's own.
struct FtdiChipUsb::Estado {
    int latencyMs = 16;
    uint32_t baud = 9600;
    int bits = 8, stop = 0, parity = 0;
    bool temLeitor = false;    // a thread other than the clock's reads it
    bool dadosAposParada = false; // the reader's own: it took data since its last stop
    uint64_t vistoAte = 0;     // the reader has taken everything sent up to here
    bool aberto = true;
};

// One open handle as libftdi holds it. libftdi's context (struct ftdi_context: its read
// buffer, its error text, the baud rate it set) is plain memory that its calls write with
// no lock of their own: one context is the caller's to keep to one thread at a time. Here
// every call writes its context first, before it reaches the chip's lock (the chip, its
// line and the clock keep that lock, as the hardware keeps them apart from the host), so
// two calls on one handle that the driver does not order (a caller without the adapter's
// lock, a reset beside the reader's receive, a close before the reader has stopped) are
// a data race ThreadSanitizer reports. libftdi writes some fields only on some paths; the
// model writes on every call, so no pair of unordered calls passes by luck of the path.
class FtdiChipUsb::Porta : public IFtdiUsbPorta {
public:
    Porta(FtdiChipUsb &m, std::unique_ptr<Estado> e) : m(m), e(std::move(e)) {}
    ~Porta() override
    {
        entrar();
        std::lock_guard<std::mutex> g(m.m_lock);
        e->aberto = false;
        m.m_abertas.erase(std::remove(m.m_abertas.begin(), m.m_abertas.end(), e.get()), m.m_abertas.end());
        m.m_mudou.notify_all();
    }
    Porta(const Porta &) = delete;
    Porta &operator=(const Porta &) = delete;

    int SetBaudrate(int baud) override
    {
        entrar();
        std::lock_guard<std::mutex> g(m.m_lock);
        if (!m.m_presente) return -4;
        if (baud <= 0) return -1;
        e->baud = uint32_t(baud);
        return 0;
    }
    int SetLineProperty(int bits, int stopBits, int parity) override
    {
        entrar();
        std::lock_guard<std::mutex> g(m.m_lock);
        if (!m.m_presente) return -4;
        e->bits = bits;
        e->stop = stopBits;
        e->parity = parity;
        return 0;
    }
    int SetLatencyTimer(uint8_t ms) override
    {
        entrar();
        std::lock_guard<std::mutex> g(m.m_lock);
        if (!m.m_presente) return -4;
        if (!m.m_latencyFixa) e->latencyMs = ms;
        return 0;
    }
    int GetLatencyTimer(uint8_t &ms) override
    {
        entrar();
        std::lock_guard<std::mutex> g(m.m_lock);
        ms = uint8_t(e->latencyMs);
        return m.m_presente ? 0 : -4;
    }
    int UsbReset() override
    {
        entrar();
        std::lock_guard<std::mutex> g(m.m_lock);
        if (!m.m_presente) return -4;
        esvaziar();
        m.m_linha.ultimoPacote = m.m_linha.pendenteDesde = m.agora();
        return 0;
    }
    int PurgeRx() override
    {
        entrar();
        std::lock_guard<std::mutex> g(m.m_lock);
        if (!m.m_presente) return -4;
        esvaziar();
        return 0;
    }
    int WriteData(const uint8_t *data, int size) override
    {
        entrar();
        return m.escrever(*e, data, size);
    }
    int ReadData(uint8_t *buffer, int size) override
    {
        entrar();
        m.pararAposPacote(*e);
        return m.ler(*e, buffer, size);
    }
    int PollModemStatus(uint16_t &status) override
    {
        entrar();
        std::lock_guard<std::mutex> g(m.m_lock);
        status = 0x6001;
        return m.m_presente ? 0 : -4;
    }

private:
    // Every call starts here, outside the chip's lock: it stands for libftdi's writes to
    // its context (the read buffer's place, the error text, the baud rate).
    void entrar() { ++chamadas; }

    // Drops what reached the chip; bytes still on the line come later.
    void esvaziar()
    {
        const uint64_t agora = m.agora();
        Linha &l = m.m_linha;
        l.buffer.clear();
        while (!l.entrada.empty() && l.entrada.front().first <= agora) l.entrada.pop_front();
    }

    FtdiChipUsb &m;
    std::unique_ptr<Estado> e;
    unsigned chamadas = 0; // the context: plain, as libftdi's is
};

FtdiChipUsb::FtdiChipUsb(SimulatedEcu &ecu, const FtdiChip &chip, int latencyMs, bool fixedLatency)
    : m_ecu(ecu), m_chip(chip), m_latencyPadrao(latencyMs), m_latencyFixa(fixedLatency)
{
    m_ecu.setChip(chip, latencyMs, fixedLatency);
    // The ECU sends unasked only through sendUnasked(), which holds the lock.
    m_ecu.setLineTap([this](const SimulatedEcu::LineReply &r) {
        naLinha(r);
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
    // The chip sends what it holds for the ECU whether a handle is open or not.
    entregarQuadro();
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
    m_linha = {}; // a chip without power keeps nothing
    m_mudou.notify_all();
}

void FtdiChipUsb::plug()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_presente = true;
}

void FtdiChipUsb::advanceToUs(uint64_t us)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_ecu.advanceToUs(us);
    m_mudou.notify_all();
}

uint64_t FtdiChipUsb::sendUnasked(const QByteArray &bytes)
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_ecu.sendUnasked(bytes);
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

void FtdiChipUsb::lockstep(bool on)
{
    if (on) m_pacotesAposChamada = packetsRead();
    m_passo.store(on, std::memory_order_relaxed);
}

void FtdiChipUsb::pararAposPacote(Estado &e)
{
    constexpr auto relaxed = std::memory_order_relaxed;
    if (!m_passo.load(relaxed) || !e.dadosAposParada || std::this_thread::get_id() == m_dono) return;
    e.dadosAposParada = false;
    const uint32_t parada = m_paradas.fetch_add(1, relaxed) + 1;
    m_parada.store(uint64_t(parada) << 32 | uint32_t(m_pacotesLidos.load(relaxed)), relaxed);
    const auto prazo = std::chrono::steady_clock::now() + kPrazoParada;
    // Asleep twice in a row: not a blink (a thread being woken, a runtime's own lock).
    int dormindo = 0;
    while (m_passo.load(relaxed) && m_paradaLiberada.load(relaxed) < parada &&
           std::chrono::steady_clock::now() < prazo) {
        if (m_paradaEmChamada.load(relaxed) == parada && Dormindo(m_tidChamador.load(relaxed))) {
            if (++dormindo == 2) break;
        } else {
            dormindo = 0;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    m_parada.store(0, relaxed);
}

bool FtdiChipUsb::callWhileReaderStopped(const std::function<void()> &chamada,
                                         std::chrono::steady_clock::time_point prazo)
{
    constexpr auto relaxed = std::memory_order_relaxed;
    uint64_t p = 0;
    while (int(uint32_t(p = m_parada.load(relaxed))) <= m_pacotesAposChamada) {
        // A stop after a packet taken while the last call ran is let go: the next one.
        if (p != 0) m_paradaLiberada.store(uint32_t(p >> 32), relaxed);
        if (std::chrono::steady_clock::now() >= prazo) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
    const uint32_t parada = uint32_t(p >> 32);
    m_tidChamador.store(int(gettid()), relaxed);
    m_paradaEmChamada.store(parada, relaxed);
    chamada();
    m_paradaEmChamada.store(0, relaxed);
    m_paradaLiberada.store(parada, relaxed);
    m_pacotesAposChamada = packetsRead();
    return true;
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
    // What the chip holds stays for this handle; its timer counts from now.
    m_linha.ultimoPacote = m_linha.pendenteDesde = agora();
    m_abertas.push_back(e.get());
    ++m_opens;
    porta = std::make_unique<Porta>(*this, std::move(e));
    return 0;
}

void FtdiChipUsb::entregarQuadro()
{
    Linha &l = m_linha;
    if (l.quadro.isEmpty() || agora() < l.linhaLivre) return;
    bool desligou = false;
    const SimulatedEcu::LineReply r = m_ecu.lineSide(l.quadro, l.quadroInicio, l.quadroLinhaCerta, desligou);
    l.quadro.clear();
    if (desligou) {
        m_presente = false;
        m_linha = {};
        return;
    }
    naLinha(r);
}

void FtdiChipUsb::naLinha(const SimulatedEcu::LineReply &r)
{
    auto &entrada = m_linha.entrada;
    for (size_t i = 0; i < r.atUs.size(); ++i) {
        const auto pos = std::upper_bound(entrada.begin(), entrada.end(), r.atUs[i],
                                          [](uint64_t v, const auto &p) { return v < p.first; });
        entrada.insert(pos, {r.atUs[i], uint8_t(r.bytes.at(int(i)))});
    }
}

bool FtdiChipUsb::proximoPacote(const Estado &e, uint64_t limite, uint64_t &envio, std::vector<uint8_t> &dados)
{
    Linha &l = m_linha;
    const uint64_t lat = uint64_t(std::max(1, e.latencyMs)) * 1000;
    const size_t cheio = size_t(FtdiChip::DadosPorPacote);
    for (;;) {
        const bool pacoteCheio = l.buffer.size() >= cheio;
        const uint64_t s = pacoteCheio ? std::max(l.pendenteDesde, l.buffer[cheio - 1].first)
                                       : std::max(l.pendenteDesde, l.ultimoPacote + lat);
        if (!l.entrada.empty() && l.entrada.front().first < s && l.entrada.front().first <= limite) {
            if (int(l.buffer.size()) < m_chip.rx) l.buffer.push_back(l.entrada.front());
            else ++m_dropped;
            l.entrada.pop_front();
            continue;
        }
        if (s > limite) return false;
        envio = s;
        if (l.buffer.empty() && limite != std::numeric_limits<uint64_t>::max()) {
            // Idle ticks send empty packets: one stands for all up to the next byte.
            const uint64_t ate = l.entrada.empty() ? limite : std::min(limite, l.entrada.front().first);
            if (ate > s) envio = s + (ate - s) / lat * lat;
        }
        dados.clear();
        const size_t n = std::min(cheio, l.buffer.size());
        for (size_t i = 0; i < n; ++i) dados.push_back(l.buffer[i].second);
        l.buffer.erase(l.buffer.begin(), l.buffer.begin() + std::ptrdiff_t(n));
        l.ultimoPacote = envio;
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
        entregarQuadro();
        const uint64_t agora = this->agora();
        if (dono) m_linha.pendenteDesde = agora;
        uint64_t envio = 0;
        if (proximoPacote(e, dono ? std::numeric_limits<uint64_t>::max() : agora, envio, dados)) {
            // A read on the clock's own thread lasts until the chip sends.
            if (dono && envio > agora) m_ecu.advanceToUs(envio);
            if (!dono) m_linha.pendenteDesde = envio;
            const int n = std::min(size, int(dados.size()));
            std::copy_n(dados.begin(), n, buffer);
            if (!dono && n > 0) {
                m_pacotesLidos.fetch_add(1, std::memory_order_relaxed);
                e.dadosAposParada = true;
            }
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
    Linha &l = m_linha;
    entregarQuadro();
    const uint64_t agora = this->agora();
    const uint64_t inicio = std::max(agora, l.linhaLivre);
    if (!l.quadro.isEmpty() && inicio > l.linhaLivre) entregarQuadro();
    const bool linhaCerta = e.baud == kBaudDaLinha && e.bits == 8 && e.stop == 0 && e.parity == 0;
    if (l.quadro.isEmpty()) {
        l.quadroInicio = inicio;
        l.quadroLinhaCerta = linhaCerta;
    }
    l.quadroLinhaCerta = l.quadroLinhaCerta && linhaCerta;
    l.quadro.append(reinterpret_cast<const char *>(data), size);
    l.linhaLivre = inicio + SimulatedEcu::wireUs(size);
    // The chip takes a buffer's worth at once; the rest only as the line drains.
    const uint64_t noBuffer = SimulatedEcu::wireUs(m_chip.tx);
    if (l.linhaLivre > agora + noBuffer) m_ecu.advanceToUs(l.linhaLivre - noBuffer);
    return size;
}
