/*
 * Simulates the ECU and its FTDI adapters behind the IFtdiDriver calls, on a microsecond clock
 * that the object owns. The driver calls look up an Adapter through the handle map. A Write hands
 * its bytes to frameIn, which logs the frame, classifies it, takes any queued fault and asks
 * answer or answerBootloader for the reply. schedule then times each reply byte on the wire, and
 * deliver turns those line times into host-readable times and queues them in the adapter's rx.
 * Read, GetQueueStatus and Purge see only bytes whose time has passed, so the clock must be moved
 * by the sleeper from install() or by advanceMs. ECU state (blocks, logger pages, download cursor,
 * flash, boot busy window) persists across frames.
 */
#include "SimulatedEcu.h"

#include "SeamsTempo.h"

#include <algorithm>
#include <cstring>

namespace {

// The only line speed Write treats as readable; wireUs also times every byte at this rate.
constexpr uint32_t kBaud = 57600;
const QByteArray kAck = QByteArrayLiteral("<Ok>");
// Sent when an uploaded block's check byte is wrong, or when a Repeat6 fault replaces the real
// answer.
const QByteArray kRepeat = QByteArrayLiteral("<Erro>");
const QByteArray kLoggerHeader = QByteArrayLiteral("<Log>");
// Both arrays are indexed by block number, and classify and makeBlock rely on entry i matching in
// each. Every tag is exactly 16 characters, the count makeBlock copies.
constexpr int kBlockSize[3] = {896, 128, 256};
const char *const kBlockTag[3] = {"<Zembrax_Map_00>", "<Zembrax_Map_01>", "<Zembrax_Map_04>"};

// Reads the byte as unsigned, so bytes of 0x80 and above do not sign-extend in the shifts and sums
// below.
uint8_t at(const QByteArray &b, int i) { return uint8_t(b.at(i)); }

// Little-endian: bytes 01 02 03 04 at i give 0x04030201.
uint32_t le32(const QByteArray &b, int i)
{
    return uint32_t(at(b, i)) | uint32_t(at(b, i + 1)) << 8 | uint32_t(at(b, i + 2)) << 16 |
           uint32_t(at(b, i + 3)) << 24;
}

// The text stored in Frame::fault. Lengths and delays are included so a test can match the exact
// fault applied.
QString faultName(const SimulatedEcu::Fault &f)
{
    switch (f.kind) {
    case SimulatedEcu::Fault::NoReply: return QStringLiteral("noReply");
    case SimulatedEcu::Fault::Repeat6: return QStringLiteral("repeat6");
    case SimulatedEcu::Fault::WrongLength: return QStringLiteral("wrongLength %1").arg(f.length);
    case SimulatedEcu::Fault::Garbage: return QStringLiteral("garbage %1").arg(f.length);
    case SimulatedEcu::Fault::Split: return QStringLiteral("split %1 +%2ms").arg(f.length).arg(f.delayMs);
    case SimulatedEcu::Fault::Delay: return QStringLiteral("delay %1ms").arg(f.delayMs);
    case SimulatedEcu::Fault::Unplug: return QStringLiteral("unplug");
    }
    return {};
}

} // namespace

// Adapter 0 is always the wired FT232R, since it is added first. The three blocks use seed 0, the
// three logger pages are numbered 0 to 2 and each names 2 as the last page, and the flash starts
// erased to 0xFF.
SimulatedEcu::SimulatedEcu()
{
    addAdapter(QByteArrayLiteral("FT232R USB UART"), true);
    for (int i = 0; i < 3; ++i) m_blocks.at(size_t(i)) = makeBlock(i);
    setIdentity("J9", "8.52.0");
    // 3000 rpm, 0 bar, 1.06 ms on both banks, 10 degrees, 90 and 30 degC, TPS 20,
    // 13 V, lambda 1.00, 3.00 and 4.00 bar, no flags.
    const uint8_t rt[23] = {0x0B, 0xB8, 0, 0, 0, 100, 0x03, 0xE8, 0x03, 0xE8, 100, 0, 0, 110, 50, 20, 13, 100, 75,
                            100, 1, 0, 0};
    m_realTime = QByteArray(reinterpret_cast<const char *>(rt), sizeof rt);
    m_loggerPages = {loggerPage(0, 2), loggerPage(1, 2), loggerPage(2, 2)};
    m_flash = QByteArray(kFlashSize, char(0xFF));
}

SimulatedEcu::~SimulatedEcu() { uninstall(); }

// ---- clock ---------------------------------------------------------------------------

void SimulatedEcu::install()
{
    // Every requested wait is recorded, even zero or negative ones, but only positive waits move
    // the clock, each lengthened by m_lateMs: Sleep(10) with a late wait of 3 advances 13 ms.
    SetSleeper([this](int ms) {
        m_waits << ms;
        if (ms > 0) advanceMs(ms + m_lateMs);
    });
    // GetTickCount64 sees the simulated clock truncated to whole milliseconds.
    SetTickSource([this] { return nowMs(); });
    m_installed = true;
}

void SimulatedEcu::uninstall()
{
    // The flag keeps uninstall, and so the destructor, from clearing seams this object never set.
    if (!m_installed) return;
    SetSleeper({});
    SetTickSource({});
    m_installed = false;
}

void SimulatedEcu::advanceMs(int ms)
{
    // Zero and negative values are ignored, so the clock never moves back.
    if (ms > 0) m_nowUs += uint64_t(ms) * 1000;
}

uint64_t SimulatedEcu::wireUs(int bytes)
{
    // Each byte takes 10 bits (start, 8 data, stop), rounded up: 1 byte is 10,000,000 / 57600 =
    // 173.6, giving 174 us, and 15 bytes give 2605 us.
    return (uint64_t(bytes) * 10 * 1000000 + kBaud - 1) / kBaud;
}

// ---- chip ----------------------------------------------------------------------------

void SimulatedEcu::setChip(const FtdiChip &chip, int latencyMs, bool fixedLatency)
{
    // Only the address is kept, so the chip object must outlive the simulator.
    m_chip = &chip;
    m_chipLatency = latencyMs;
    m_fixedLatency = fixedLatency;
    // Only adapter 0 takes the chip's description, so OpenByDescription must then use that
    // description to reach the ECU.
    m_adapters.at(0).description = chip.descricao;
    // Applies the latency at once; openAdapter also resets each adapter to m_chipLatency on every
    // open.
    for (Adapter &a : m_adapters) a.latencyMs = latencyMs;
}

// ---- adapters ------------------------------------------------------------------------

int SimulatedEcu::addAdapter(const QByteArray &description, bool wiredToEcu)
{
    // A new adapter is present and closed, with the default 9600 line. The returned index is the
    // one the plug, unplug and counter accessors take.
    Adapter a;
    a.description = description;
    a.wired = wiredToEcu;
    m_adapters.push_back(std::move(a));
    return int(m_adapters.size()) - 1;
}

// The handle stays registered, so calls on it fail with IoError through adapterOf. The rx bytes
// stay queued until plug.
void SimulatedEcu::unplug(int adapter) { m_adapters.at(size_t(adapter)).present = false; }

void SimulatedEcu::plug(int adapter)
{
    Adapter &a = m_adapters.at(size_t(adapter));
    a.present = true;
    // Plugging back in drops whatever the adapter still held.
    a.rx.clear();
}

bool SimulatedEcu::plugged(int adapter) const { return m_adapters.at(size_t(adapter)).present; }
bool SimulatedEcu::isOpen(int adapter) const { return m_adapters.at(size_t(adapter)).handle != 0; }
SimulatedEcu::LineSettings SimulatedEcu::line(int adapter) const { return m_adapters.at(size_t(adapter)).line; }
int SimulatedEcu::opens(int adapter) const { return m_adapters.at(size_t(adapter)).opens; }
int SimulatedEcu::resets(int adapter) const { return m_adapters.at(size_t(adapter)).resets; }
int SimulatedEcu::purges(int adapter) const { return m_adapters.at(size_t(adapter)).purges; }
// Counts only bytes readable at the current clock, not bytes still on the wire or waiting for a
// latency tick.
int SimulatedEcu::pendingBytes(int adapter) const { return readyCount(m_adapters.at(size_t(adapter))); }

// An unknown handle gives InvalidHandle, and a known handle on an unplugged adapter gives IoError.
// Close does its own lookup, so it still releases a handle while the adapter is unplugged.
SimulatedEcu::Adapter *SimulatedEcu::adapterOf(FtHandle handle, FtStatus &status)
{
    const auto it = m_handles.find(handle);
    if (it == m_handles.end()) {
        status = ft::InvalidHandle;
        return nullptr;
    }
    Adapter &a = m_adapters.at(size_t(it->second));
    if (!a.present) {
        status = ft::IoError;
        return nullptr;
    }
    status = ft::Ok;
    return &a;
}

// Handles count up from 100 and are never reused. The line returns to 9600 8N1, so the program
// must set the line again after every open. openedUs sets the phase of the latency ticks. rx is
// not cleared, so bytes that were on the wire under an earlier handle can be read here.
FtStatus SimulatedEcu::openAdapter(int index, FtHandle &handle)
{
    Adapter &a = m_adapters.at(size_t(index));
    handle = m_nextHandle++;
    a.handle = handle;
    a.line = LineSettings{};
    a.latencyMs = m_chipLatency;
    a.openedUs = m_nowUs;
    ++a.opens;
    m_handles[handle] = index;
    return ft::Ok;
}

int SimulatedEcu::readyCount(const Adapter &a) const
{
    // rx is kept sorted by atUs, so this count equals the number of bytes Read can take now.
    return int(std::count_if(a.rx.begin(), a.rx.end(), [&](const RxByte &b) { return b.atUs <= m_nowUs; }));
}

// Byte i reaches the adapter once i+1 bytes have crossed the line: from 1000 us, two bytes arrive
// at 1174 and 1348. ecuLineFreeUs only grows, so a later reply or a split's second part never
// overlaps an earlier one.
std::vector<uint64_t> SimulatedEcu::schedule(Adapter &a, const QByteArray &bytes, uint64_t startUs)
{
    std::vector<uint64_t> at(size_t(bytes.size()));
    for (int i = 0; i < bytes.size(); ++i) at[size_t(i)] = startUs + wireUs(i + 1);
    a.ecuLineFreeUs = std::max(a.ecuLineFreeUs, startUs + wireUs(int(bytes.size())));
    return at;
}

void SimulatedEcu::deliver(Adapter &a, const LineReply &r)
{
    // EntregaAoHost turns line times into host-readable times, given when the handle opened, its
    // latency and the delivery mode.
    const std::vector<uint64_t> host = EntregaAoHost(r.atUs, a.openedUs, a.latencyMs, r.delivery);
    for (size_t i = 0; i < host.size(); ++i) {
        // upper_bound places each byte after any with an equal time, keeping rx sorted and equal
        // times in arrival order. lineUs keeps the line time that Purge tests.
        const auto pos = std::upper_bound(a.rx.begin(), a.rx.end(), host[i],
                                          [](uint64_t v, const RxByte &b) { return v < b.atUs; });
        a.rx.insert(pos, RxByte{host[i], at(r.bytes, int(i)), r.atUs[i]});
    }
}

// ---- faults and log --------------------------------------------------------------------

void SimulatedEcu::failNext(Request kind, Fault fault, int times)
{
    // Appends `times` copies, so zero or a negative count queues nothing. Faults of one kind are
    // taken first in, first out.
    for (int i = 0; i < times; ++i) m_kindFaults[kind].push_back(fault);
}

// Replaces any earlier fault for that index. The index is compared with the number of frames
// logged when a frame arrives.
void SimulatedEcu::failFrame(int index, Fault fault) { m_frameFaults[index] = fault; }

bool SimulatedEcu::takeFault(Request kind, Fault &fault)
{
    auto it = m_kindFaults.find(kind);
    if (it == m_kindFaults.end() || it->second.empty()) return false;
    fault = it->second.front();
    it->second.pop_front();
    return true;
}

// Lists kinds in write order, leaving out frames the ECU never got: wrong line, unwired adapter,
// unplug fault or busy bootloader.
QList<SimulatedEcu::Request> SimulatedEcu::requests() const
{
    QList<Request> out;
    for (const Frame &f : m_frames)
        if (f.delivered) out << f.kind;
    return out;
}

int SimulatedEcu::count(Request kind) const { return int(requests().count(kind)); }

// A linear congruential step using bits 16 to 23 of the state. The sequence continues across
// calls, so a run is deterministic for the simulator's whole life.
QByteArray SimulatedEcu::garbage(int n)
{
    QByteArray out(n, 0);
    for (int i = 0; i < n; ++i) {
        m_seed = m_seed * 1103515245u + 12345u;
        out[i] = char((m_seed >> 16) & 0xFF);
    }
    return out;
}

// ---- the ECU -----------------------------------------------------------------------------

QByteArray SimulatedEcu::makeBlock(int i, int seed)
{
    // The tag fills bytes 0 to 15 and the last byte is left for the check byte. Byte k is (k*7 +
    // seed*13 + i*5) & 0xFF, so block 0 with seed 0 has 112 at byte 16.
    const int n = kBlockSize[i];
    QByteArray b(n, 0);
    std::memcpy(b.data(), kBlockTag[i], 16);
    for (int k = 16; k < n - 1; ++k) b[k] = char((k * 7 + seed * 13 + i * 5) & 0xFF);
    // Block 1 gets byte 16 set to 1 and five 20-byte names from offset 22, "Mapa 1" to "Mapa 5"
    // for seed 0, padded on the left with spaces. They end at byte 121, before the check byte at
    // 127.
    if (i == 1) {
        b[16] = 1; // active map
        for (int m = 0; m < 5; ++m) {
            const QByteArray name = QByteArray("Mapa ") + QByteArray::number(m + 1 + seed);
            const QByteArray padded = name.rightJustified(20, ' ', true);
            std::memcpy(b.data() + 22 + 20 * m, padded.constData(), 20);
        }
    }
    fixCheckByte(b);
    return b;
}

void SimulatedEcu::fixCheckByte(QByteArray &block)
{
    uint8_t x = 0;
    // A block is valid when the XOR of all its bytes, check byte included, is zero.
    for (int k = 0; k < block.size() - 1; ++k) x ^= at(block, k);
    block[block.size() - 1] = char(x);
}

void SimulatedEcu::setIdentity(const QByteArray &model, const QByteArray &version)
{
    // No closing '>' is added: the default answer is "<J9 8.52.0".
    m_identity = "<" + model + " " + version;
}

// Layout: tag at 0 to 11, then fixed header bytes, the last page number at 14 and this page's
// number at 15, each stored as one byte. Samples fill 23 to 1022, and byte 1023 stays zero.
QByteArray SimulatedEcu::loggerPage(int number, int last, const QByteArray &samples)
{
    QByteArray p(1024, 0);
    std::memcpy(p.data(), "<Datalogger>", 12);
    p[12] = 1;
    p[13] = 'S';
    p[14] = char(last);
    p[15] = char(number);
    p[16] = 10;
    p[17] = 1;
    p[20] = 10;
    p[21] = 0x03;
    p[22] = char(0xE8);
    // Given samples are cut at 1000 or padded with zeros. With none given, sample s is (number*31
    // + s) & 0xFF.
    for (int s = 0; s < 1000; ++s)
        p[23 + s] = s < samples.size() ? samples.at(s) : samples.isEmpty() ? char((number * 31 + s) & 0xFF) : char(0);
    return p;
}

SimulatedEcu::Request SimulatedEcu::classify(const QByteArray &f) const
{
    // Framing is checked first. A framed frame that fails unframe (bad CRC, stray control byte) is
    // BootBadFrame. BootCrc needs 9 payload bytes: command, 4 address and 4 length.
    if (f.size() >= 4 && at(f, 0) == 0x01 && at(f, f.size() - 1) == 0x04) {
        QByteArray payload;
        if (!unframe(f, payload)) return Request::BootBadFrame;
        switch (at(payload, 0)) {
        case 1: return Request::BootInfo;
        case 2: return Request::BootErase;
        case 3: return Request::BootProgram;
        case 4: return payload.size() >= 9 ? Request::BootCrc : Request::BootBadFrame;
        case 5: return Request::BootJump;
        default: return Request::BootBadFrame;
        }
    }
    // The two characters at offsets 13 and 14 select the command, and an unlisted pair is Unknown.
    if (f.size() == 15 && f.startsWith("<Zembrax_Map_")) {
        const QByteArray s = f.mid(13, 2);
        if (s == "0D") return Request::MapStep;
        if (s == "00") return Request::MapBlock0Request;
        if (s == "01") return Request::MapBlock1Request;
        if (s == "04") return Request::MapBlock2Request;
        if (s == "0U") return Request::UploadStep;
        if (s == "ID") return Request::Identify;
        return Request::Unknown;
    }
    for (int i = 0; i < 3; ++i)
        if (f.size() == kBlockSize[i] && f.startsWith(kBlockTag[i])) return Request(int(Request::Block0) + i);
    if (f.size() == 13 && f.startsWith("<Datalogger>")) {
        // Any byte other than these three is a page number. These three are also page numbers,
        // which byDownload settles.
        switch (f.at(12)) {
        case 'R': return Request::RealTime;
        case '?': return Request::LoggerHeader;
        case '>': return Request::LoggerFormat;
        default: return Request::LoggerPage;
        }
    }
    // Exactly the 12-byte tag, with nothing after it.
    if (f == "<Datalogger>") return Request::Touch;
    return Request::Unknown;
}

SimulatedEcu::Request SimulatedEcu::byDownload(Request kind, const QByteArray &frame)
{
    constexpr uint64_t kIdleUs = 5000000;
    const bool logger = kind == Request::LoggerHeader || kind == Request::LoggerPage ||
                        kind == Request::LoggerFormat || kind == Request::RealTime;
    // Any non-logger frame, or more than 5 s since the last header or page answer (m_downloadAtUs
    // is set in answer), ends the download.
    if (!logger || m_nowUs - m_downloadAtUs > kIdleUs) {
        m_downloadNext = -1;
        m_lastServed = -1;
    }
    if (!logger) return kind;
    // Only the very next logger request may repeat the page just served.
    const int repeatOf = m_lastServed;
    m_lastServed = -1;
    const int k = at(frame, 12);
    // With 3 pages, after the header sets next to 0, byte 0 is a page; after page 1 is served,
    // bytes 1 and 2 are pages. After page 2, the last, next is -1 but an immediate repeat of 2
    // still counts.
    const bool page = (m_downloadNext >= 0 && (k == m_downloadNext || k == m_downloadNext - 1)) || k == repeatOf;
    if (page) return Request::LoggerPage;
    // A real-time or format request that is not a page ends the download. A header query does not;
    // answer opens one only when none is under way.
    if (kind == Request::RealTime || kind == Request::LoggerFormat) {
        m_downloadNext = -1;
        m_lastServed = -1;
    }
    return kind;
}

QByteArray SimulatedEcu::answer(Request kind, const QByteArray &frame, bool &refused)
{
    // Header and page answers mark download activity for the 5 s idle rule in byDownload.
    if (kind == Request::LoggerHeader || kind == Request::LoggerPage) m_downloadAtUs = m_nowUs;
    switch (kind) {
    case Request::MapStep:
    case Request::UploadStep:
        return kAck;
    case Request::MapBlock0Request: return m_blocks[0];
    case Request::MapBlock1Request: return m_blocks[1];
    case Request::MapBlock2Request: return m_blocks[2];
    case Request::Block0:
    case Request::Block1:
    case Request::Block2: {
        // Recomputing the check byte on a copy shows whether the sent one was right. A wrong block
        // is neither stored nor counted.
        QByteArray check = frame;
        fixCheckByte(check);
        if (check != frame) {
            refused = true;
            return kRepeat;
        }
        const size_t i = size_t(int(kind) - int(Request::Block0));
        // Stores the frame as sent, tag and check byte included.
        m_blocks.at(i) = frame;
        ++m_blockWrites.at(i);
        return kAck;
    }
    case Request::Identify: return m_identity;
    case Request::RealTime: return m_realTime;
    case Request::LoggerHeader:
        if (m_downloadNext < 0) m_downloadNext = 0;
        return kLoggerHeader;
    case Request::LoggerPage: {
        const int k = at(frame, 12);
        // Past the stored pages a blank page is served: its header names size-1 as last (0 with no
        // pages) and every byte from 23 on is 0xFF. With no pages, next becomes -1 at once.
        const int last = std::max<int>(0, int(m_loggerPages.size()) - 1);
        m_downloadNext = k < last ? k + 1 : -1;
        m_lastServed = k;
        if (k < m_loggerPages.size()) return m_loggerPages.at(k);
        QByteArray blank = loggerPage(k, std::max<int>(0, int(m_loggerPages.size()) - 1));
        std::fill(blank.begin() + 23, blank.end(), char(0xFF));
        return blank;
    }
    case Request::LoggerFormat:
        // After a format every page request gets a blank page until setLoggerPages.
        m_loggerPages.clear();
        ++m_formats;
        return kAck;
    case Request::Touch:
        ++m_touch;
        return kAck;
    case Request::BootInfo:
    case Request::BootErase:
    case Request::BootProgram:
    case Request::BootCrc:
    case Request::BootJump: {
        QByteArray payload;
        // The result is ignored because classify already proved these kinds unframe.
        unframe(frame, payload);
        return answerBootloader(kind, payload);
    }
    case Request::Unknown:
    case Request::Unreadable:
    case Request::BootBadFrame:
        break;
    }
    return {};
}

QByteArray SimulatedEcu::answerBootloader(Request kind, const QByteArray &payload)
{
    switch (kind) {
    case Request::BootInfo: {
        // Reply payload: command 1 and the two version bytes.
        QByteArray p(1, 1);
        p.append(char(m_bootVersion.first)).append(char(m_bootVersion.second));
        return bootFrame(p);
    }
    case Request::BootErase:
        m_flash.fill(char(0xFF));
        ++m_erases;
        return bootFrame(QByteArray(1, 2));
    case Request::BootProgram: {
        // The raw payload is kept even when its records are bad.
        m_programPayloads << payload;
        // Each record is len, address high, address low, type, len data bytes and a checksum,
        // 5+len bytes in all. A truncated record counts one error and ends parsing. A bad sum
        // counts one error and parsing moves on. Types other than 0 and 4 (such as 1, end) are
        // skipped.
        const QByteArray d = payload.mid(1);
        uint32_t upper = 0;
        int pos = 0;
        while (pos < d.size()) {
            const int len = at(d, pos);
            if (pos + 5 + len > d.size()) {
                ++m_hexErrors;
                break;
            }
            uint8_t sum = 0;
            for (int k = 0; k < 5 + len; ++k) sum = uint8_t(sum + at(d, pos + k));
            const uint8_t type = at(d, pos + 3);
            if (sum != 0) {
                ++m_hexErrors;
            } else if (type == 0) {
                // upper 0x1D00 with offset 0x0010 gives 0x1D000010, flash offset 0x10. Each byte
                // outside the flash counts one error.
                const uint32_t base = (upper << 16) + (uint32_t(at(d, pos + 1)) << 8 | at(d, pos + 2));
                for (int k = 0; k < len; ++k) {
                    const int64_t off = int64_t(base) + k - int64_t(kPhysicalFlash);
                    // Programming only clears bits: an unerased flash keeps its zeros.
                    if (off >= 0 && off < kFlashSize) m_flash[int(off)] = char(at(m_flash, int(off)) & at(d, pos + 4 + k));
                    else ++m_hexErrors;
                }
            } else if (type == 4 && len == 2) {
                // Big-endian from the two data bytes. upper starts at 0 for each program frame, so
                // every payload must set its own.
                upper = uint32_t(at(d, pos + 4)) << 8 | at(d, pos + 5);
            }
            pos += 5 + len;
        }
        return bootFrame(QByteArray(1, 3));
    }
    case Request::BootCrc: {
        // Only the low 29 bits are kept, so 0x9D000000 reads the same range as 0x1D000000. Bytes
        // outside the flash count as 0xFF.
        const uint32_t phys = le32(payload, 1) & 0x1FFFFFFF;
        const uint32_t len = le32(payload, 5);
        QByteArray range;
        for (uint32_t k = 0; k < len; ++k) {
            const int64_t off = int64_t(phys) + k - int64_t(kPhysicalFlash);
            range.append(off >= 0 && off < kFlashSize ? m_flash.at(int(off)) : char(0xFF));
        }
        const uint16_t crc = crc16(range);
        QByteArray p(1, 4);
        // Reply payload: command 4 and the CRC, low byte first.
        p.append(char(crc & 0xFF)).append(char(crc >> 8));
        return bootFrame(p);
    }
    case Request::BootJump:
        // The jump gets no reply, so it opens no busy window in frameIn.
        m_jumped = true;
        return {};
    default:
        return {};
    }
}

// CRC-16 with polynomial 0x1021, initial value 0 and no final XOR, taken most significant bit
// first.
uint16_t SimulatedEcu::crc16(const QByteArray &bytes)
{
    uint16_t crc = 0;
    for (char c : bytes) {
        crc ^= uint16_t(uint8_t(c)) << 8;
        for (int i = 0; i < 8; ++i) crc = (crc & 0x8000) ? uint16_t((crc << 1) ^ 0x1021) : uint16_t(crc << 1);
    }
    return crc;
}

// The CRC covers the unescaped payload. Any 0x01, 0x04 or 0x10 in the payload or CRC is preceded
// by 0x10. Payload 02 has CRC 0x2042 and frames as 01 02 42 20 04.
QByteArray SimulatedEcu::bootFrame(const QByteArray &payload)
{
    const uint16_t crc = crc16(payload);
    QByteArray body = payload;
    body.append(char(crc & 0xFF)).append(char(crc >> 8));
    QByteArray out(1, 0x01);
    for (char c : body) {
        const uint8_t b = uint8_t(c);
        if (b == 0x01 || b == 0x04 || b == 0x10) out.append(char(0x10));
        out.append(c);
    }
    out.append(char(0x04));
    return out;
}

// A 0x10 takes the next byte literally, and a 0x10 just before EOT fails. An unescaped 0x01 or
// 0x04 inside also fails. The body must hold at least one payload byte and the two CRC bytes.
// payload is empty on any failure.
bool SimulatedEcu::unframe(const QByteArray &wire, QByteArray &payload)
{
    payload.clear();
    const int n = int(wire.size());
    if (n < 4 || at(wire, 0) != 0x01 || at(wire, n - 1) != 0x04) return false;
    QByteArray body;
    for (int i = 1; i < n - 1; ++i) {
        const uint8_t b = at(wire, i);
        if (b == 0x10) {
            if (++i >= n - 1) return false;
            body.append(wire.at(i));
        } else if (b == 0x01 || b == 0x04) {
            return false;
        } else {
            body.append(char(b));
        }
    }
    if (body.size() < 3) return false;
    const QByteArray p = body.left(body.size() - 2);
    const uint16_t crc = uint16_t(at(body, int(body.size()) - 2) | at(body, int(body.size()) - 1) << 8);
    if (crc != crc16(p)) return false;
    payload = p;
    return true;
}

// The checksum makes the record's byte sum zero, the test BootProgram applies. A type 1 record at
// 0 with no data is 00 00 00 01 FF. The data length must fit in one byte.
QByteArray SimulatedEcu::hexRecord(uint8_t type, uint16_t address, const QByteArray &data)
{
    QByteArray r;
    r.append(char(data.size())).append(char(address >> 8)).append(char(address & 0xFF)).append(char(type));
    r.append(data);
    uint8_t sum = 0;
    for (char c : r) sum = uint8_t(sum + uint8_t(c));
    r.append(char(uint8_t(0x100 - sum)));
    return r;
}

// ---- IFtdiDriver ---------------------------------------------------------------------------

FtStatus SimulatedEcu::ListDevices(uint32_t &count)
{
    // Counts present adapters, open or not.
    count = uint32_t(std::count_if(m_adapters.begin(), m_adapters.end(), [](const Adapter &a) { return a.present; }));
    return ft::Ok;
}

// Opens the first present, closed adapter with this description. If only open ones match, the
// result is DeviceNotOpened, otherwise DeviceNotFound, with handle 0 on any failure.
FtStatus SimulatedEcu::OpenByDescription(const QByteArray &description, FtHandle &handle)
{
    handle = 0;
    bool busy = false;
    for (size_t i = 0; i < m_adapters.size(); ++i) {
        const Adapter &a = m_adapters[i];
        if (!a.present || a.description != description) continue;
        if (a.handle) {
            busy = true;
            continue;
        }
        return openAdapter(int(i), handle);
    }
    return busy ? ft::DeviceNotOpened : ft::DeviceNotFound;
}

FtStatus SimulatedEcu::OpenByIndex(int index, FtHandle &handle)
{
    handle = 0;
    int listed = 0;
    for (size_t i = 0; i < m_adapters.size(); ++i) {
        if (!m_adapters[i].present) continue;
        // The index counts present adapters only, so unplugging one shifts the indexes of the
        // later ones down.
        if (listed++ != index) continue;
        if (m_adapters[i].handle) return ft::DeviceNotOpened;
        return openAdapter(int(i), handle);
    }
    return ft::DeviceNotFound;
}

FtStatus SimulatedEcu::Close(FtHandle handle)
{
    const auto it = m_handles.find(handle);
    if (it == m_handles.end()) return ft::InvalidHandle;
    Adapter &a = m_adapters.at(size_t(it->second));
    a.handle = 0;
    // What the driver had already received goes with the handle.
    while (!a.rx.empty() && a.rx.front().atUs <= m_nowUs) a.rx.pop_front();
    m_handles.erase(it);
    return ft::Ok;
}

FtStatus SimulatedEcu::SetBaudRate(FtHandle handle, uint32_t baud)
{
    FtStatus st;
    Adapter *a = adapterOf(handle, st);
    if (!a) return st;
    // Any nonzero rate is stored, but Write answers only a line of exactly 57600.
    if (baud == 0) return ft::InvalidBaudRate;
    a->line.baud = baud;
    return ft::Ok;
}

FtStatus SimulatedEcu::SetDataCharacteristics(FtHandle handle, uint8_t wordLength, uint8_t stopBits, uint8_t parity)
{
    FtStatus st;
    Adapter *a = adapterOf(handle, st);
    if (!a) return st;
    a->line.bits = wordLength;
    a->line.stopBits = stopBits;
    a->line.parity = parity;
    return ft::Ok;
}

FtStatus SimulatedEcu::SetLatencyTimer(FtHandle handle, uint8_t ms)
{
    FtStatus st;
    Adapter *a = adapterOf(handle, st);
    if (!a) return st;
    // With a fixed latency the call reports Ok but keeps the old value, which GetLatencyTimer then
    // reports.
    if (ms == 0) return ft::InvalidParameter;
    if (!m_fixedLatency) a->latencyMs = ms;
    return ft::Ok;
}

FtStatus SimulatedEcu::GetLatencyTimer(FtHandle handle, uint8_t &ms)
{
    ms = 0;
    FtStatus st;
    Adapter *a = adapterOf(handle, st);
    if (!a) return st;
    ms = uint8_t(a->latencyMs);
    return ft::Ok;
}

FtStatus SimulatedEcu::ResetDevice(FtHandle handle)
{
    FtStatus st;
    Adapter *a = adapterOf(handle, st);
    if (!a) return st;
    // Drops every queued byte, in flight or not; the line settings stay.
    a->rx.clear();
    ++a->resets;
    return ft::Ok;
}

FtStatus SimulatedEcu::Write(FtHandle handle, const uint8_t *data, uint32_t size, uint32_t &written)
{
    written = 0;
    FtStatus st;
    Adapter *a = adapterOf(handle, st);
    if (!a) return st;
    // Any other setting makes the frame Unreadable: it is logged but never answered.
    const bool lineOk = a->line == LineSettings{kBaud, ft::Bits8, ft::StopBits1, ft::ParityNone};
    bool unplug = false;
    const LineReply r = frameIn(m_handles.at(handle), QByteArray(reinterpret_cast<const char *>(data), int(size)),
                                m_nowUs, lineOk, unplug);
    // The Unplug fault already marked the adapter absent; written stays 0.
    if (unplug) return ft::IoError;
    // The chip takes a buffer's worth at once; the rest only as the line drains.
    if (int(size) > m_chip->tx) m_nowUs += wireUs(int(size) - m_chip->tx);
    written = size;
    // Called even when the reply is empty, in which case nothing is queued.
    deliver(*a, r);
    return ft::Ok;
}

uint64_t SimulatedEcu::sendUnasked(const QByteArray &bytes)
{
    Adapter &a = m_adapters.at(0);
    LineReply r;
    r.bytes = bytes;
    // Starts no earlier than the end of any reply still on the line.
    r.atUs = schedule(a, bytes, std::max(m_nowUs, a.ecuLineFreeUs));
    if (m_lineTap) m_lineTap(r);
    else if (a.handle) deliver(a, r);
    // The time returned is when the last byte reaches the adapter's line, not when the host can
    // read it; with no bytes it is now.
    return r.atUs.empty() ? m_nowUs : r.atUs.back();
}

SimulatedEcu::LineReply SimulatedEcu::lineSide(const QByteArray &frame, uint64_t firstByteUs, bool lineOk, bool &unplug)
{
    // Always adapter 0. Nothing is delivered here, so the caller decides where the reply goes.
    return frameIn(0, frame, firstByteUs, lineOk, unplug);
}

SimulatedEcu::LineReply SimulatedEcu::frameIn(int adapter, const QByteArray &bytes, uint64_t atUs, bool lineOk,
                                              bool &unplug)
{
    unplug = false;
    Adapter *a = &m_adapters.at(size_t(adapter));
    LineReply out;
    out.delivery = m_delivery;
    Frame f;
    f.atUs = atUs;
    f.bytes = bytes;
    f.adapter = adapter;
    // An unreadable frame skips byDownload, so the download cursor is left as it was.
    f.kind = lineOk ? classify(f.bytes) : Request::Unreadable;
    if (lineOk && a->wired) f.kind = byDownload(f.kind, f.bytes);

    Fault fault;
    bool faulty = false;
    if (a->wired) {
        // A fault is taken only on wired adapters, by the frame's index in the log first, else by
        // its kind after byDownload. Either is used up even when the frame later goes undelivered,
        // as on a busy bootloader.
        if (const auto it = m_frameFaults.find(int(m_frames.size())); it != m_frameFaults.end()) {
            fault = it->second;
            m_frameFaults.erase(it);
            faulty = true;
        } else {
            faulty = takeFault(f.kind, fault);
        }
    }
    if (faulty) f.fault = faultName(fault);
    // The frame is logged as not delivered, and no reply follows.
    if (faulty && fault.kind == Fault::Unplug) {
        a->present = false;
        m_frames << f;
        unplug = true;
        return out;
    }

    f.delivered = a->wired && lineOk;
    // Relies on BootInfo to BootBadFrame being consecutive in the enum. A boot frame arriving
    // before the previous boot answer starts is dropped, and "busy" replaces any fault name in the
    // log.
    const bool boot = f.kind >= Request::BootInfo && f.kind <= Request::BootBadFrame;
    const uint64_t arrivalUs = f.atUs + wireUs(int(bytes.size()));
    if (f.delivered && boot && arrivalUs < m_bootBusyUntilUs) {
        f.delivered = false;
        f.fault = QStringLiteral("busy");
    }
    m_frames << f;
    if (!f.delivered) return out;

    bool refused = false;
    QByteArray reply;
    // Repeat6 skips answer, so no ECU state changes.
    if (faulty && fault.kind == Fault::Repeat6) reply = kRepeat;
    else reply = answer(f.kind, f.bytes, refused);
    if (faulty) {
        switch (fault.kind) {
        case Fault::NoReply: reply.clear(); break;
        // Pads with zeros or truncates: "<Ok>" at length 6 becomes "<Ok>" and two zero bytes.
        case Fault::WrongLength: reply = reply.leftJustified(fault.length, '\0', true); break;
        // With length 0 the garbage matches the reply's length, so a frame that gets no answer
        // still gets none.
        case Fault::Garbage: reply = garbage(fault.length > 0 ? fault.length : int(reply.size())); break;
        default: break;
        }
    }
    // Nothing goes on the line, so ecuLineFreeUs and the boot busy window stay unchanged; a
    // BootBadFrame never opens one.
    if (reply.isEmpty()) return out;

    const auto proc = m_processingByKind.find(f.kind);
    // A per-kind time overrides the default of 2 ms.
    const int processingMs = proc != m_processingByKind.end() ? proc->second : m_processingMs;
    // A 15-byte frame written at 0 arrives at 2605 us. With 2 ms processing its answer starts at
    // 4605, and a 4-byte ack's last byte reaches the adapter at 5300. An earlier reply still on
    // the line pushes the start later.
    uint64_t start = std::max(arrivalUs + uint64_t(processingMs) * 1000, a->ecuLineFreeUs);
    if (faulty && fault.kind == Fault::Delay) start += uint64_t(fault.delayMs) * 1000;
    // The bootloader stays deaf until its answer starts, including any Delay fault.
    if (boot) m_bootBusyUntilUs = start;
    out.bytes = reply;
    if (faulty && fault.kind == Fault::Split) {
        // The first part is clamped to the reply's length. The second starts after the first
        // part's wire time plus delayMs, and schedule moves the line's free time past it.
        const int first = std::clamp(fault.length, 0, int(reply.size()));
        out.atUs = schedule(*a, reply.left(first), start);
        const std::vector<uint64_t> rest =
            schedule(*a, reply.mid(first), start + wireUs(first) + uint64_t(fault.delayMs) * 1000);
        out.atUs.insert(out.atUs.end(), rest.begin(), rest.end());
    } else {
        out.atUs = schedule(*a, reply, start);
    }
    return out;
}

FtStatus SimulatedEcu::GetQueueStatus(FtHandle handle, uint32_t &rxBytes)
{
    rxBytes = 0;
    FtStatus st;
    Adapter *a = adapterOf(handle, st);
    if (!a) return st;
    rxBytes = uint32_t(readyCount(*a));
    return ft::Ok;
}

FtStatus SimulatedEcu::GetStatus(FtHandle handle, uint32_t &rxBytes, uint32_t &txBytes, uint32_t &eventStatus)
{
    // The transmit count and event status are always reported as zero.
    txBytes = 0;
    eventStatus = 0;
    return GetQueueStatus(handle, rxBytes);
}

FtStatus SimulatedEcu::Read(FtHandle handle, uint8_t *buffer, uint32_t size, uint32_t &read)
{
    read = 0;
    FtStatus st;
    Adapter *a = adapterOf(handle, st);
    if (!a) return st;
    // Never waits: with nothing due it returns Ok and 0 bytes, and it stops at the first byte not
    // yet readable.
    while (read < size && !a->rx.empty() && a->rx.front().atUs <= m_nowUs) {
        buffer[read++] = a->rx.front().byte;
        a->rx.pop_front();
    }
    return ft::Ok;
}

FtStatus SimulatedEcu::Probe(FtHandle handle, int32_t &portNumber)
{
    portNumber = -1;
    FtStatus st;
    Adapter *a = adapterOf(handle, st);
    if (!a) return st;
    // The port is 3 plus the adapter index, so adapter 0 reports 3.
    portNumber = 3 + m_handles.at(handle);
    return ft::Ok;
}

FtStatus SimulatedEcu::Purge(FtHandle handle)
{
    FtStatus st;
    Adapter *a = adapterOf(handle, st);
    if (!a) return st;
    // Drops bytes that have reached the chip, including those still waiting for a latency tick.
    // Bytes still on the wire stay and arrive later.
    std::erase_if(a->rx, [&](const RxByte &b) { return b.lineUs <= m_nowUs; });
    ++a->purges;
    return ft::Ok;
}
