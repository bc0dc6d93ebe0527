#pragma once
// The USB link to the ECU: finds and opens the FTDI adapter, watches it with its own
// timer and runs the synchronous request/reply exchanges. A caller fills TxBuffer
// from byte 0, sets Modo and calls one send operation with the byte count; the reply
// lands in RxBuffer from byte 0 and OnReceber (or OnReceberBootloader) is raised with
// its length before the send returns. Reply handlers usually send the next request
// from inside the event, so one user action runs as one nested chain.

#include "IFtdiDriver.h"
#include "SysUtils.h"

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QTimer;

enum TModo { mdMapa = 0, mdLogger = 1, mdTouch = 2, mdEnviar = 3, mdBootloader = 4, mdTempoReal = 5, mdFormat = 6 };

// A driver failure that ended an exchange (a write that did not go out). The
// message is the Portuguese status text, for the logs; the operation that started the
// chain shows Mensagem in the user's language.
class EEuFTDI : public Exception {
public:
    EEuFTDI(const QString &message, FtStatus status) : Exception(message), m_status(status) {}
    FtStatus status() const { return m_status; }
    QString Mensagem(int idioma) const;
private:
    FtStatus m_status;
};

// The detail a failure box shows under its text: a USB failure's status in the
// language given, any other error's own message.
QString TextoDoErro(const Exception &e, int idioma);

struct TBuffers {
    int ByteRX = 1024;
    int ByteTX = 1024;
};

class TEuFTDI : public QObject {
    Q_OBJECT
public:
    static constexpr int TamanhoTx = 897;
    static constexpr int TamanhoRx = 1025;
    static constexpr uint32_t BaudRateLinha = 57600;
    static constexpr int MaxConsultas = 16;
    // The longest of the short replies (acknowledge 4, logger header 5, ask to repeat 6):
    // the reply length a request that gets one of them passes to its send.
    static constexpr int RespostaCurta = 6;
    // Bootloader exchange: the wait after each write, and the step of the polls for a slower answer.
    static constexpr int EsperaBootloader = 100;
    static constexpr int EsperaConsultaBootloader = 20;
    // Step of the looks for a reply that is late or still arriving.
    static constexpr int PassoConsultaResposta = 1;
    // Latency timer asked of the adapter at open (ms): a short reply, or the tail of
    // one, reaches the host at most this long after its last byte crossed the line.
    static constexpr uint8_t LatenciaAdaptador = 2;
    // A reply has ended when no byte came for longer than the adapter's latency
    // period plus this margin (USB and scheduling delays on a loaded machine).
    static constexpr int MargemFimResposta = 8;
    // At open the line is emptied for at most this long (ms): longer than the longest
    // reply (a 1024-byte logger page) takes on the line.
    static constexpr int MaxEsvaziarLinha = 1000;

    // The link uses `driver` without owning it; without one it opens adapters through libftdi1.
    explicit TEuFTDI(IFtdiDriver *driver = nullptr, QObject *parent = nullptr);
    ~TEuFTDI() override;
    void SetDriver(IFtdiDriver *driver);
    IFtdiDriver *Driver() const { return m_driver; }

    // ---- events --------------------------------------------------------------------
    std::function<void()> OnConectado;
    std::function<void()> OnDesconectado;
    std::function<void(int Tamanho)> OnReceber;
    std::function<void(int Tamanho)> OnReceberBootloader;

    // ---- properties ----------------------------------------------------------------
    bool Log = false;            // Debug writes to "FTDI.txt"
    bool ReportarErro = true;    // failures go to the debug file either way
    QString DescricaoDevice = QStringLiteral("FT232R USB UART");
    bool FixarDescricao = true;
    int32_t BaudRate = 57600;    // the line is always set to 57600 baud
    uint32_t TempoEsperaLogger = 200;
    uint32_t TempoEsperaMapa = 500;
    TModo Modo = mdMapa;
    TBuffers Buffer;
    uint32_t Intervalo = 1000;   // watch period while connected; halved while searching
    bool eDownload = false;
    QString Comando;             // text of the last request, for the callers' trace

    std::array<uint8_t, TamanhoTx> TxBuffer{};
    std::array<uint8_t, TamanhoRx> RxBuffer{};
    bool Conectado = false;
    // Map block being fetched: 1 block 0, 2 block 1, 3 block 2, 0 none. Also picks
    // the wait of Write in the modes without a fixed wait.
    int32_t iMapaBaixado = 0;
    // Set around the bootloader's jump request: WritePROGRAM writes once and reads nothing.
    bool BootloaderInicializar = false;

    QTimer *Timer() const { return m_timer; }
    int32_t PortaCOM() { return GetPortaCOM(); }
    int32_t NumDevices() { return GetNumDevices(); }
    FtStatus ftStatus() const { return m_ftStatus; }

    // ---- operations ----------------------------------------------------------------
    void TimerConectar();
    // Connects when disconnected, probes the adapter when connected. Does nothing
    // while an exchange chain runs.
    void Conectar();
    void Desconectar();
    // Closes, re-opens and resets the adapter; Conectado and the events are untouched.
    void Resetar();
    // The adapter's latency timer as it reported it at open (the chip's default when unknown).
    int Latencia() const { return m_latencia; }

    // The polling exchanges; they differ only in the wait after the write, which counts
    // from the write's start. No reply after 16 polls ends with the silent abort
    // (EAbort); a write that fails ends with EEuFTDI.
    // ATamanhoResposta is the longest reply the request can get (0: not known): a
    // reply of that length is complete at once, a shorter one once the line is quiet.
    void Write(int ATamanho, int ATamanhoResposta = 0);
    void WriteMapa(int ATamanho, int ATamanhoResposta = 0);
    void WriteMapaEnviar(int ATamanho, int ATamanhoResposta = 0);
    void WriteLogger(int ATamanho, int ATamanhoResposta = 0);
    void WriteTempoReal(int ATamanho, int ATamanhoResposta = 0);
    void WriteFormatar(int ATamanho, int ATamanhoResposta = 0);
    // The bootloader exchange: up to four writes, each followed by a 100 ms wait and,
    // by looks until one latency period and the quiet time past it, and, when TempoMS > 0,
    // by polls until an answer arrives or TempoMS ms have passed since the write began;
    // only then is the adapter reset and the frame sent again. An answer found is read
    // once it is complete (ATamanhoResposta as in Write). True when an answer was read
    // (and OnReceberBootloader raised).
    bool WritePROGRAM(int ATamanho, int TempoMS = 0, int ATamanhoResposta = 0);
    // The rest of a reply that arrived in part: waits esperaMs, then appends what is
    // waiting to RxBuffer after its first `lidos` bytes. Returns the new byte count.
    int LerRestante(int lidos, int esperaMs);

    void Debug(const QString &AMsg);
    void SetDeviceString(const QByteArray &descricao);
    QByteArray DeviceString() const;
    int32_t GetNumDevices();
    int32_t GetPortaCOM();
    void ReportarStatus(const QString &rotulo, FtStatus status);
    static void TextoStatus(FtStatus status, QString &texto);
    static QString TextoStatus(FtStatus status);
    // The status text in a language (0..3); empty for a status the table does not know.
    static QString TextoStatus(FtStatus status, int idioma);
    static QString ArquivoDebug();

    // While an exchange chain runs the link is busy: the watch timer, real-time ticks
    // and ECU buttons must not start another exchange. Send operations mark it
    // themselves; an operation made of several top-level sends holds a TLinkOcupado.
    bool Ocupado() const { return m_ocupado > 0; }

private:
    friend class TLinkOcupado;
    enum class Espera { Mapa, Geral, Logger, Curta };
    int esperaApos(Espera tipo) const;
    void trocar(int ATamanho, Espera tipo, int esperado);
    void resetar(int esperaMs);
    int fimDaResposta() const { return m_latencia + MargemFimResposta; }
    // What a look at the queue a quiet period before a wait's end saw, and when.
    struct TPrevia {
        uint32_t bytes = 0;
        uint64_t em = 0;
    };
    // Waits until the tick count reaches `fim`, with that look on the way: a short reply
    // that came in time and has not grown since is then whole when the wait ends.
    TPrevia esperarComPrevia(uint64_t fim);
    bool terminou(uint32_t aguardando, const TPrevia &p) const;
    bool abrirPorDescricao(bool somenteAtual, const QString &rotuloFalha);
    void configurarLinha();
    // Drops what an open adapter still holds or gets from before the open.
    void esvaziarLinha();
    void fecharHandle(const QString &rotulo);
    // Every frame goes out after a purge of what the adapter holds.
    FtStatus escrever(int ATamanho);
    int lerResposta(uint32_t aguardando);
    // Looks again at PassoConsultaResposta steps until `esperado` bytes wait (when
    // known) or none has come for longer than fimDaResposta().
    uint32_t aguardarFimDaResposta(uint32_t aguardando, int esperado);
    void descartarPendentes(const QString &motivo);
    void validarTamanho(int ATamanho) const;

    IFtdiDriver *m_driver = nullptr;
    std::unique_ptr<IFtdiDriver> m_driverProprio;
    QTimer *m_timer = nullptr;
    FtHandle m_handle = 0;
    uint32_t m_numDevices = 0;
    std::array<char, 50> m_descricao{}; // NUL-terminated, at most 49 characters
    QByteArray m_descricaoAberta;       // description of the adapter held open
    FtStatus m_ftStatus = ft::Ok;
    int m_ocupado = 0;
    int m_latencia = IFtdiDriver::LatenciaDoChip;
};

// Marks the link busy for its lifetime.
class TLinkOcupado {
public:
    explicit TLinkOcupado(TEuFTDI &link) : m_link(link) { ++m_link.m_ocupado; }
    ~TLinkOcupado() { --m_link.m_ocupado; }
    TLinkOcupado(const TLinkOcupado &) = delete;
    TLinkOcupado &operator=(const TLinkOcupado &) = delete;
private:
    TEuFTDI &m_link;
};
