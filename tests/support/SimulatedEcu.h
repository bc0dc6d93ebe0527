#pragma once
// SimulatedEcu: an IFtdiDriver that plays the ECU behind its FTDI adapter, so the
// real link and protocol code run against it in milliseconds.
//
// CLOCK. The simulator keeps its own clock. install() routes Sleep() and
// GetTickCount64() to it: every Sleep(ms) of the code under test advances the clock
// by ms (plus setLateWaitMs(), as a loaded machine ends waits late) and is recorded
// in waits(). A write longer than the chip's transmit buffer blocks (advances the
// clock) for the wire time of the excess, as the chip does. uninstall() (or the
// destructor) restores the real seams.
//
// CHIP. Reply bytes reach the host as the adapter's chip hands them over (FtdiChip.h)
// to a driver that reads all the time: in packets of at most 62 bytes, a short one
// at the ticks of its latency timer (setChip(): FT232R or FT230X, the latency, and
// whether the program may change it). setDelivery() makes every reply split after a
// byte or come whole but late.
//
// WIRE. 57600 baud 8N1 = 10 bits a byte (about 0.174 ms). A frame reaches the ECU
// when its last byte has crossed the line; the reply starts processingMs later and
// each reply byte becomes readable only once it has crossed the line, so a reply of
// n bytes is whole about n x 0.174 ms after it starts. A handle whose line is not set
// to 57600 8N1 (a fresh handle is 9600 8N1) garbles the frame: the ECU answers nothing.
// Closing a handle drops the bytes already received; bytes still on the wire land in
// the adapter and are read through the next handle. ResetDevice drops everything;
// Purge what has reached the chip (also what waits there for its latency tick).
// lineSide() is the ECU end of the line for another model of the adapter (FtdiChipUsb).
//
// ADAPTERS. Adapter 0 is an "FT232R USB UART" wired to the ECU. addAdapter() adds
// more (with any description; wired to nothing unless asked). unplug()/plug() take
// an adapter away and back: while unplugged it is not listed, cannot be opened, and
// every call on its open handle fails with ft::IoError (Close releases the handle).
//
// ECU. Every write is one frame. It answers, by frame:
//   "<Zembrax_Map_0D" (15)                -> ack "<Ok>" (4)
//   "<Zembrax_Map_00" / "_01" / "_04" (15) -> block 0 (896) / block 1 (128) / block 2 (256)
//   "<Zembrax_Map_0U" (15)                -> ack
//   block 0 / 1 / 2 (896 / 128 / 256, with their tag) -> stored and acked when its
//       check byte (XOR of all bytes before it) is right, else "<Erro>" (6, repeat)
//   "<Zembrax_Map_ID" (15)                -> the identity answer, "<J9 8.52.0" by default
//   "<Datalogger>R" (13)                  -> the real-time frame (23 bytes)
//   "<Datalogger>?" (13)                  -> logger header "<Log>" (5)
//   "<Datalogger>" + page byte (13)       -> that 1024-byte logger page (a blank page,
//       0xFF with its header, past the last stored one)
//       A page request carries the page number as a byte, so the requests of pages
//       62, 63 and 82 are the very bytes of "<Datalogger>>", "<Datalogger>?" and
//       "<Datalogger>R". The ECU tells them apart by the download under way: the
//       header query opens it (next page 0), each page served moves it on, the last
//       stored page, any other request or 5 s without a logger request end it. Within
//       it the next page and a repeat of the one just served are pages, and so is the
//       logger request right after a page (a repeat of it).
//   "<Datalogger>>" (13)                  -> erases the logger pages, ack
//   "<Datalogger>" (12)                   -> touch calibration, ack
//   bootloader frames (SOH, DLE-escaped payload + CRC-16/XMODEM low byte first, EOT):
//       1 boot info -> 01 10 01 v1 v2 crc 04;  2 erase -> flash to 0xFF, 01 02 42 20 04;
//       3 program   -> data read as binary Intel HEX records into the flash, 01 03 63 30 04;
//       4 read CRC (address, length; extra bytes ignored) -> 01 10 04 crc(flash range) crc 04;
//       5 jump      -> no answer. A frame with a wrong CRC gets no answer.
//       While the bootloader works on a frame (from its arrival until its answer starts,
//       e.g. the seconds of a flash erase set with setProcessingMs) it is deaf: another
//       bootloader frame arriving then is lost, unanswered and not acted on.
//   anything else                         -> no answer.
//
// FAULTS. failNext(kind, fault, times) queues a fault for the next frames of a kind;
// failFrame(index, fault) for the frame with that index in frames() (0-based, every
// write counts). A frame index fault wins over a kind fault. With noReply, wrongLength,
// garbage, split and delay the ECU did act on the frame and only its reply changes;
// with repeat6 the ECU refused it (no state change); with unplug the frame never
// went out (the write fails and the adapter is gone until plug()).
//
// LOG. frames() holds every write with its time, bytes, kind and whether the ECU
// got it; requests() lists the kinds the ECU got, count() counts them.

#include "FtdiChip.h"
#include "IFtdiDriver.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class SimulatedEcu : public IFtdiDriver {
public:
    enum class Request {
        Unknown,       // not a frame the ECU knows
        Unreadable,    // garbled by a wrong line setting
        MapStep,       // "<Zembrax_Map_0D"
        MapBlock0Request,
        MapBlock1Request,
        MapBlock2Request,
        UploadStep,    // "<Zembrax_Map_0U"
        Block0,        // an uploaded block
        Block1,
        Block2,
        Identify,      // "<Zembrax_Map_ID"
        RealTime,      // "<Datalogger>R"
        LoggerHeader,  // "<Datalogger>?" (also the format status query)
        LoggerPage,
        LoggerFormat,  // "<Datalogger>>"
        Touch,         // "<Datalogger>"
        BootInfo,
        BootErase,
        BootProgram,
        BootCrc,
        BootJump,
        BootBadFrame,  // a bootloader frame with a wrong CRC or command
    };

    struct Fault {
        enum Kind { NoReply, Repeat6, WrongLength, Garbage, Split, Delay, Unplug } kind = NoReply;
        int length = 0;  // WrongLength: bytes sent; Garbage: bytes sent (0: the reply's length); Split: first part
        int delayMs = 0; // Split: extra delay of the second part; Delay: extra delay of the reply
        static Fault noReply() { return {NoReply}; }
        static Fault repeat6() { return {Repeat6}; }
        static Fault wrongLength(int n) { return {WrongLength, n}; }
        static Fault garbage(int n = 0) { return {Garbage, n}; }
        static Fault split(int firstPart, int delayMs = 3000) { return {Split, firstPart, delayMs}; }
        static Fault delay(int ms) { return {Delay, 0, ms}; }
        static Fault unplug() { return {Unplug}; }
    };

    struct Frame {
        uint64_t atUs = 0;
        QByteArray bytes;
        Request kind = Request::Unknown;
        int adapter = 0;
        bool delivered = false; // the ECU got it (wired adapter, line set right, write went out)
        QString fault;          // the fault applied, empty when none
    };

    struct LineSettings {
        uint32_t baud = 9600;
        uint8_t bits = ft::Bits8;
        uint8_t stopBits = ft::StopBits1;
        uint8_t parity = ft::ParityNone;
        bool operator==(const LineSettings &) const = default;
    };

    static constexpr uint32_t kPhysicalFlash = 0x1D000000;
    static constexpr int kFlashSize = 0x10000;

    SimulatedEcu();
    ~SimulatedEcu() override;
    SimulatedEcu(const SimulatedEcu &) = delete;
    SimulatedEcu &operator=(const SimulatedEcu &) = delete;

    // ---- clock ---------------------------------------------------------------------
    void install();
    void uninstall();
    uint64_t nowUs() const { return m_nowUs; }
    uint64_t nowMs() const { return m_nowUs / 1000; }
    void advanceMs(int ms);
    void advanceToUs(uint64_t us) { m_nowUs = std::max(m_nowUs, us); }
    // Every wait of the code under test ends this many ms late.
    void setLateWaitMs(int ms) { m_lateMs = ms; }
    const QList<int> &waits() const { return m_waits; }
    void clearWaits() { m_waits.clear(); }
    // Wire time of n bytes at 57600 8N1, in microseconds (rounded up).
    static uint64_t wireUs(int bytes);

    // ---- chip ----------------------------------------------------------------------
    // `fixedLatency`: the adapter keeps `latencyMs` whatever the program sets.
    void setChip(const FtdiChip &chip, int latencyMs = 16, bool fixedLatency = false);
    const FtdiChip &chip() const { return *m_chip; }
    void setDelivery(EntregaChip e) { m_delivery = e; }
    int latencyMs(int adapter = 0) const { return m_adapters.at(size_t(adapter)).latencyMs; }

    // The ECU end of the line: a frame whose first byte went on the line at
    // `firstByteUs` (set right or not), sent through adapter 0. Logs it, applies the
    // faults and returns the reply bytes with the time each reaches the adapter.
    // `unplug`: the frame's fault took the adapter away (the frame never went out).
    struct LineReply {
        QByteArray bytes;
        std::vector<uint64_t> atUs;
        EntregaChip delivery;
    };
    LineReply lineSide(const QByteArray &frame, uint64_t firstByteUs, bool lineOk, bool &unplug);
    // Where the line's bytes go when another model of the adapter sits on it (FtdiChipUsb);
    // its reader threads read this clock then, so the test moves it through that model.
    void setLineTap(std::function<void(const LineReply &)> tap) { m_lineTap = std::move(tap); }

    // Bytes the ECU puts on the line to adapter 0 unasked (a line left streaming), from
    // when the line is free; returns the time (us) the last of them reaches the adapter.
    uint64_t sendUnasked(const QByteArray &bytes);

    // ---- adapters ------------------------------------------------------------------
    int addAdapter(const QByteArray &description, bool wiredToEcu = false);
    void unplug(int adapter = 0);
    void plug(int adapter = 0);
    bool plugged(int adapter = 0) const;
    int openHandles() const { return int(m_handles.size()); }
    bool isOpen(int adapter = 0) const;
    LineSettings line(int adapter = 0) const; // of its open handle (or the last one)
    int opens(int adapter = 0) const;
    int resets(int adapter = 0) const;
    int purges(int adapter = 0) const;
    // Bytes that arrived and wait to be read.
    int pendingBytes(int adapter = 0) const;

    // ---- faults and log ------------------------------------------------------------
    void failNext(Request kind, Fault fault, int times = 1);
    void failFrame(int index, Fault fault);
    const QList<Frame> &frames() const { return m_frames; }
    QList<Request> requests() const; // kinds of the frames the ECU got
    int count(Request kind) const;

    // ---- ECU state -----------------------------------------------------------------
    // Time from a frame's arrival to the start of its answer: for every kind, or for
    // one kind (a bootloader command's answer delay, on the simulator's clock).
    void setProcessingMs(int ms) { m_processingMs = ms; }
    void setProcessingMs(Request kind, int ms) { m_processingByKind[kind] = ms; }

    // Map blocks 0 (896), 1 (128), 2 (256) as the ECU holds them.
    QByteArray block(int i) const { return m_blocks.at(size_t(i)); }
    void setBlock(int i, const QByteArray &bytes) { m_blocks.at(size_t(i)) = bytes; }
    int blockWrites(int i) const { return m_blockWrites.at(size_t(i)); }
    // A valid block: tag "<Zembrax_Map_0X>", a byte pattern seeded by `seed`, the check byte last.
    static QByteArray makeBlock(int i, int seed = 0);
    // XOR of every byte but the last, written into the last.
    static void fixCheckByte(QByteArray &block);

    // The raw identity answer; empty: the ECU stays silent.
    void setIdentityAnswer(const QByteArray &raw) { m_identity = raw; }
    void setIdentity(const QByteArray &model, const QByteArray &version); // "<" + model + " " + version

    void setRealTimeFrame(const QByteArray &frame) { m_realTime = frame; }

    void setLoggerPages(const QList<QByteArray> &pages) { m_loggerPages = pages; }
    QList<QByteArray> loggerPages() const { return m_loggerPages; }
    // A 1024-byte page: header (logger 1, flag 'S', last page, this page, scale,
    // probe, period) and 1000 bytes of samples (a pattern when none are given).
    static QByteArray loggerPage(int number, int last, const QByteArray &samples = {});
    int formats() const { return m_formats; }
    int touchCalibrations() const { return m_touch; }

    // Bootloader.
    void setBootloaderVersion(uint8_t byte3, uint8_t byte4) { m_bootVersion = {byte3, byte4}; }
    const QByteArray &flash() const { return m_flash; } // from physical 0x1D000000
    // A flash cell that changed after programming (a bad cell, a glitch).
    void setFlashByte(int offset, uint8_t value) { m_flash[offset] = char(value); }
    int erases() const { return m_erases; }
    int hexErrors() const { return m_hexErrors; }
    QList<QByteArray> programPayloads() const { return m_programPayloads; } // unescaped, command byte first
    bool jumped() const { return m_jumped; }
    static uint16_t crc16(const QByteArray &bytes);
    static QByteArray bootFrame(const QByteArray &payload); // SOH, escaped payload + CRC, EOT
    // Unescapes a frame; false when it is not framed or its CRC is wrong.
    static bool unframe(const QByteArray &wire, QByteArray &payload);
    // One binary Intel HEX record (type 0 data, 4 upper address, 1 end).
    static QByteArray hexRecord(uint8_t type, uint16_t address, const QByteArray &data);

    // ---- IFtdiDriver -----------------------------------------------------------------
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
    struct RxByte {
        uint64_t atUs;   // readable by the host from here
        uint8_t byte;
        uint64_t lineUs; // reached the chip (a purge drops it from here)
    };
    struct Adapter {
        QByteArray description;
        bool wired = false;
        bool present = true;
        FtHandle handle = 0;
        LineSettings line;
        int opens = 0;
        int resets = 0;
        int purges = 0;
        std::deque<RxByte> rx; // in the order the host gets them
        uint64_t ecuLineFreeUs = 0;
        int latencyMs = 16;
        uint64_t openedUs = 0; // the latency timer ticks from here
    };

    Adapter *adapterOf(FtHandle handle, FtStatus &status);
    FtStatus openAdapter(int index, FtHandle &handle);
    int readyCount(const Adapter &a) const;
    // Puts a reply on the line from `startUs`; returns when each byte reaches the adapter.
    std::vector<uint64_t> schedule(Adapter &a, const QByteArray &bytes, uint64_t startUs);
    void deliver(Adapter &a, const LineReply &r);
    LineReply frameIn(int adapter, const QByteArray &bytes, uint64_t atUs, bool lineOk, bool &unplug);
    Request classify(const QByteArray &frame) const;
    // The kind a logger frame has within the download under way (see ECU above).
    Request byDownload(Request kind, const QByteArray &frame);
    QByteArray answer(Request kind, const QByteArray &frame, bool &refused);
    QByteArray answerBootloader(Request kind, const QByteArray &payload);
    bool takeFault(Request kind, Fault &fault);
    QByteArray garbage(int n);

    uint64_t m_nowUs = 0;
    int m_lateMs = 0;
    QList<int> m_waits;
    const FtdiChip *m_chip = &FtdiChip::FT232R;
    bool m_fixedLatency = false;
    int m_chipLatency = 16;
    EntregaChip m_delivery;
    std::function<void(const LineReply &)> m_lineTap;
    bool m_installed = false;

    std::vector<Adapter> m_adapters;
    std::map<FtHandle, int> m_handles;
    FtHandle m_nextHandle = 100;

    QList<Frame> m_frames;
    std::map<int, Fault> m_frameFaults;
    std::map<Request, std::deque<Fault>> m_kindFaults;
    uint32_t m_seed = 12345;

    int m_processingMs = 2;
    std::map<Request, int> m_processingByKind;
    std::array<QByteArray, 3> m_blocks;
    std::array<int, 3> m_blockWrites{};
    QByteArray m_identity;
    QByteArray m_realTime;
    QList<QByteArray> m_loggerPages;
    int m_downloadNext = -1;   // next page of the download under way; -1: none
    int m_lastServed = -1;     // page just served (its repeat is a page too); -1: none
    uint64_t m_downloadAtUs = 0;
    int m_formats = 0;
    int m_touch = 0;
    std::pair<uint8_t, uint8_t> m_bootVersion{2, 6};
    QByteArray m_flash;
    int m_erases = 0;
    int m_hexErrors = 0;
    QList<QByteArray> m_programPayloads;
    bool m_jumped = false;
    uint64_t m_bootBusyUntilUs = 0; // the bootloader hears no frame before this
};
