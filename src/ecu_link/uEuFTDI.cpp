#include "uEuFTDI.h"

#include "AppEnv.h"
#include "LibFtdiDriver.h"
#include "SeamsTempo.h"
#include "uTabelaTextos.h"

#include <QFile>
#include <QTimer>
#include <algorithm>

namespace {

const QByteArray kDescricaoFT232R = QByteArrayLiteral("FT232R USB UART");

// Milliseconds n bytes take on the line (8N1: ten bits a byte), rounded up.
uint64_t MsNaLinha(int bytes)
{
    return (uint64_t(bytes) * 10 * 1000 + TEuFTDI::BaudRateLinha - 1) / TEuFTDI::BaudRateLinha;
}

// Waits until the tick count reaches `fim`.
void EsperarAte(uint64_t fim)
{
    if (const uint64_t agora = GetTickCount64(); agora < fim) Sleep(int(fim - agora));
}
const QByteArray kDescricaoFT230X = QByteArrayLiteral("FT230X Basic UART");

struct TextosStatus {
    const char *ingles; // the debug file's words
    TTexto texto;       // what the user reads
};

// Index = status code.
const TextosStatus kTextos[] = {
    {"", {"Comando enviado com sucesso...", "Command sent successfully...", "Commande envoyée avec succès...",
          "Comando enviado con éxito..."}},
    {" - Handle inválido...", {"Identificador inválido...", "Invalid handle...", "Descripteur invalide...",
                               "Identificador inválido..."}},
    {" - Device not found...", {"USB não encontrado...", "USB not found...", "USB introuvable...",
                                "USB no encontrado..."}},
    {" - Serviço ja esta aberto...", {"Erro ao abrir o USB", "Error opening the USB", "Erreur à l'ouverture de l'USB",
                                      "Error al abrir el USB"}},
    {" - General IO error...", {"Erro no driver IO USB", "USB IO driver error", "Erreur du pilote d'E/S USB",
                                "Error en el controlador de E/S USB"}},
    {" - Insufficient resources...", {"Recursos insuficientes...", "Insufficient resources...",
                                      "Ressources insuffisantes...", "Recursos insuficientes..."}},
    {" - Invalid parameter...", {"Parâmetros inválidos...", "Invalid parameters...", "Paramètres invalides...",
                                 "Parámetros inválidos..."}},
    {" - Invalid baud rate...", {"BAUD RATE inválido", "Invalid baud rate", "Débit en bauds invalide",
                                 "Velocidad en baudios inválida"}},
    {" Device not opened for erase...", {"USB não aberto para \"apagar\"", "USB not opened for \"erase\"",
                                         "USB non ouvert pour \"effacer\"", "USB no abierto para \"borrar\""}},
    {" Device not opened for write...", {"USB não aberto para \"escrever\"", "USB not opened for \"write\"",
                                         "USB non ouvert pour \"écrire\"", "USB no abierto para \"escribir\""}},
    {" - Failed to write...", {"Erro ao tentar escrever", "Error while trying to write",
                               "Erreur lors de la tentative d'écriture", "Error al intentar escribir"}},
    {" - EEPROM read failed...", {"Erro ao tentar ler na EEPROM", "Error while trying to read the EEPROM",
                                  "Erreur lors de la lecture de l'EEPROM", "Error al intentar leer la EEPROM"}},
    {" - EEPROM write failed...", {"Erro ao tentar gravar na EEPROM", "Error while trying to write to the EEPROM",
                                   "Erreur lors de l'écriture dans l'EEPROM", "Error al intentar grabar en la EEPROM"}},
    {" - EEPROM erase failed...", {"Erro ao tentar apagar a EEPROM", "Error while trying to erase the EEPROM",
                                   "Erreur lors de l'effacement de l'EEPROM", "Error al intentar borrar la EEPROM"}},
    {" - EEPROM not present...", {"Não foi encontrada a EEPROM", "The EEPROM was not found", "L'EEPROM est introuvable",
                                  "No se encontró la EEPROM"}},
    {" - EEPROM not programmed...", {"EEPROM não programada...", "EEPROM not programmed...",
                                     "EEPROM non programmée...", "EEPROM no programada..."}},
    {" - Invalid arguments...", {"Argumentos inválidos...", "Invalid arguments...", "Arguments invalides...",
                                 "Argumentos inválidos..."}},
    {" - Other error ...", {"Outros erros relacionados ao USB", "Other USB-related error", "Autre erreur liée à l'USB",
                            "Otro error relacionado con el USB"}},
};
constexpr FtStatus kUltimoStatus = ft::OtherError;

bool statusConhecido(FtStatus st) { return st >= 0 && st <= kUltimoStatus; }

} // namespace

TEuFTDI::TEuFTDI(IFtdiDriver *driver, QObject *parent) : QObject(parent)
{
    SetDriver(driver);
    m_timer = new QTimer(this);
    m_timer->setInterval(int(Intervalo));
    connect(m_timer, &QTimer::timeout, this, &TEuFTDI::TimerConectar);
}

TEuFTDI::~TEuFTDI()
{
    // The adapter is not left claimed when the link goes away.
    if (m_handle) m_driver->Close(m_handle);
}

void TEuFTDI::SetDriver(IFtdiDriver *driver)
{
    if (driver) {
        m_driver = driver;
        m_driverProprio.reset();
        return;
    }
    if (!m_driverProprio) m_driverProprio = std::make_unique<LibFtdiDriver>();
    m_driver = m_driverProprio.get();
}

// ---- connection -----------------------------------------------------------------------

void TEuFTDI::TimerConectar()
{
    // A timer tick runs from the event loop: nothing may escape it.
    try {
        Conectar();
    } catch (const EAbort &) {
    } catch (const Exception &e) {
        Debug(e.message());
    } catch (const std::exception &e) {
        Debug(QString::fromLocal8Bit(e.what()));
    }
}

void TEuFTDI::Conectar()
{
    if (Ocupado()) return;
    if (Conectado) {
        int32_t porta = 0;
        m_ftStatus = m_driver->Probe(m_handle, porta);
        if (m_ftStatus != ft::Ok) {
            Debug(QStringLiteral("Porta com: ") + QString::number(porta));
            ReportarStatus(QStringLiteral("FT_GetComPortNumber"), m_ftStatus);
            Desconectar();
        }
        return;
    }
    const int n = GetNumDevices();
    m_timer->setInterval(int(Intervalo / 2));
    // A handle left by a reset made while disconnected would leak on the next open.
    if (m_handle) fecharHandle(QStringLiteral("FT_Close"));
    m_descricaoAberta.clear();
    for (int tentativa = 0; tentativa < n; ++tentativa) {
        if (!abrirPorDescricao(false, QString())) continue;
        configurarLinha();
        Conectado = true;
        m_timer->setInterval(int(Intervalo));
        if (OnConectado) OnConectado();
        // One adapter is enough: opening more would leak handles.
        break;
    }
}

void TEuFTDI::Desconectar()
{
    fecharHandle(QStringLiteral("FT_Close"));
    Conectado = false;
    if (OnDesconectado) OnDesconectado();
}

void TEuFTDI::Resetar() { resetar(500); }

void TEuFTDI::resetar(int esperaMs)
{
    TLinkOcupado ocupado(*this);
    if (esperaMs > 0) Sleep(esperaMs);
    GetPortaCOM();
    fecharHandle(QStringLiteral("FT_Close"));
    abrirPorDescricao(false, QStringLiteral("FT_OpenEx"));
    m_ftStatus = m_driver->ResetDevice(m_handle);
    ReportarStatus(QStringLiteral("FT_ResetDevice"), m_ftStatus);
    configurarLinha();
}

// Opens by the adapter's description: the one held before first, then the two
// adapters the ECU is built with. `somenteAtual` keeps to the adapter held before.
bool TEuFTDI::abrirPorDescricao(bool somenteAtual, const QString &rotuloFalha)
{
    QList<QByteArray> nomes;
    if (!m_descricaoAberta.isEmpty()) nomes << m_descricaoAberta;
    if (!somenteAtual || nomes.isEmpty()) {
        for (const QByteArray &d : {kDescricaoFT232R, kDescricaoFT230X})
            if (!nomes.contains(d)) nomes << d;
    }
    for (const QByteArray &nome : nomes) {
        SetDeviceString(nome);
        FtHandle h = 0;
        m_ftStatus = m_driver->OpenByDescription(DeviceString(), h);
        if (m_ftStatus == ft::Ok) {
            m_handle = h;
            m_descricaoAberta = nome;
            return true;
        }
    }
    if (!rotuloFalha.isEmpty()) ReportarStatus(rotuloFalha, m_ftStatus);
    return false;
}

void TEuFTDI::configurarLinha()
{
    m_ftStatus = m_driver->SetBaudRate(m_handle, BaudRateLinha);
    ReportarStatus(QStringLiteral("FT_SetBaudRate"), m_ftStatus);
    m_ftStatus = m_driver->SetDataCharacteristics(m_handle, ft::Bits8, ft::StopBits1, ft::ParityNone);
    ReportarStatus(QStringLiteral("FT_SetDataCharacteristics"), m_ftStatus);
    // The end of a reply is told by a quiet line, which the adapter's latency timer
    // delays: ask for a short one and keep what the adapter says it has.
    m_ftStatus = m_driver->SetLatencyTimer(m_handle, LatenciaAdaptador);
    ReportarStatus(QStringLiteral("FT_SetLatencyTimer"), m_ftStatus);
    uint8_t latencia = 0;
    m_ftStatus = m_driver->GetLatencyTimer(m_handle, latencia);
    ReportarStatus(QStringLiteral("FT_GetLatencyTimer"), m_ftStatus);
    m_latencia = m_ftStatus == ft::Ok && latencia > 0 ? latencia : IFtdiDriver::LatenciaDoChip;
    esvaziarLinha();
}

// The adapter keeps what it received while nobody had it open: the tail of a reply
// cut by a disconnect or a time-out, still arriving after the purge before the next
// frame, would be read as that frame's reply. Purge until the line has been quiet for
// a reply's end (a line left streaming never is: the frame's own purge takes the rest).
void TEuFTDI::esvaziarLinha()
{
    if (!m_handle) return;
    const uint64_t inicio = GetTickCount64();
    do {
        descartarPendentes(QStringLiteral("Bytes antigos descartados na abertura"));
        Sleep(fimDaResposta() + 1);
        uint32_t n = 0;
        if (m_driver->GetQueueStatus(m_handle, n) != ft::Ok || n == 0) return;
    } while (GetTickCount64() - inicio < uint64_t(MaxEsvaziarLinha));
}

void TEuFTDI::fecharHandle(const QString &rotulo)
{
    m_ftStatus = m_driver->Close(m_handle);
    ReportarStatus(rotulo, m_ftStatus);
    m_handle = 0;
}

// ---- exchanges ------------------------------------------------------------------------

int TEuFTDI::esperaApos(Espera tipo) const
{
    switch (tipo) {
    case Espera::Logger:
        return 600;
    case Espera::Curta:
        return 50;
    case Espera::Geral:
        if (Modo == mdBootloader) return 0;
        if (Modo == mdLogger) return 600;
        [[fallthrough]];
    case Espera::Mapa:
        if (Modo == mdEnviar) return 100;
        switch (iMapaBaixado) {
        case 1: return 1000;
        case 2: return 500;
        case 3: return 300;
        default: return 50;
        }
    }
    return 50;
}

void TEuFTDI::validarTamanho(int ATamanho) const
{
    if (ATamanho <= 0 || ATamanho > TamanhoTx)
        throw Exception(QStringLiteral("Tamanho de envio inválido: ") + QString::number(ATamanho));
}

FtStatus TEuFTDI::escrever(int ATamanho)
{
    descartarPendentes(QStringLiteral("Bytes antigos descartados antes do envio"));
    uint32_t escritos = 0;
    m_ftStatus = m_driver->Write(m_handle, TxBuffer.data(), uint32_t(ATamanho), escritos);
    if (m_ftStatus != ft::Ok) ReportarStatus(QStringLiteral("FT_Write"), m_ftStatus);
    return m_ftStatus;
}

// Bytes nobody asked for (the tail of a late reply, a line left streaming) would be
// taken as the start of the next reply: the adapter drops all it holds. Only their
// count goes to the debug file.
void TEuFTDI::descartarPendentes(const QString &motivo)
{
    uint32_t aguardando = 0;
    if (m_driver->GetQueueStatus(m_handle, aguardando) == ft::Ok && aguardando > 0)
        Debug(motivo + QStringLiteral(" (") + QString::number(aguardando) + QStringLiteral(" bytes)"));
    ReportarStatus(QStringLiteral("FT_Purge"), m_driver->Purge(m_handle));
}

TEuFTDI::TPrevia TEuFTDI::esperarComPrevia(uint64_t fim)
{
    TPrevia p;
    const uint64_t quieto = uint64_t(fimDaResposta()) + 1;
    if (fim > quieto && fim - quieto > GetTickCount64()) {
        EsperarAte(fim - quieto);
        if (m_driver->GetQueueStatus(m_handle, p.bytes) != ft::Ok) p.bytes = 0;
        p.em = GetTickCount64();
    }
    EsperarAte(fim);
    return p;
}

bool TEuFTDI::terminou(uint32_t aguardando, const TPrevia &p) const
{
    return aguardando > 0 && aguardando == p.bytes && GetTickCount64() - p.em > uint64_t(fimDaResposta());
}

uint32_t TEuFTDI::aguardarFimDaResposta(uint32_t aguardando, int esperado)
{
    // Replies have no framing: one read before its last byte is taken short, and its
    // tail would be glued to the next reply. The quiet time counts from the last look
    // that saw the count grow, so a wait that ends late only makes it longer.
    uint64_t cresceu = GetTickCount64();
    while (esperado <= 0 || aguardando < uint32_t(esperado)) {
        const uint64_t agora = GetTickCount64();
        const uint64_t quieto = cresceu + uint64_t(fimDaResposta()) + 1;
        // Look again when the quiet time is over, and not before the rest of a reply
        // of known length can have crossed the line.
        uint64_t proxima = quieto;
        if (esperado > 0) proxima = std::max(proxima, agora + MsNaLinha(esperado - int(aguardando)));
        Sleep(int(std::max<uint64_t>(proxima > agora ? proxima - agora : 0, PassoConsultaResposta)));
        uint32_t n = 0;
        if (m_driver->GetQueueStatus(m_handle, n) != ft::Ok) return aguardando;
        if (n > aguardando) {
            aguardando = n;
            cresceu = GetTickCount64();
        } else if (GetTickCount64() >= quieto) {
            break;
        }
    }
    return aguardando;
}

int TEuFTDI::lerResposta(uint32_t aguardando)
{
    const uint32_t n = std::min<uint32_t>(aguardando, TamanhoRx);
    uint32_t lidos = 0;
    const FtStatus st = m_driver->Read(m_handle, RxBuffer.data(), n, lidos);
    ReportarStatus(QStringLiteral("FT_Read"), st);
    if (aguardando > n) descartarPendentes(QStringLiteral("Resposta maior que o buffer, descartados"));
    m_ftStatus = st;
    // The reply is what was read: a failed read must not pass for a zero-filled acknowledge.
    return st == ft::Ok ? int(lidos) : 0;
}

void TEuFTDI::trocar(int ATamanho, Espera tipo, int esperado)
{
    validarTamanho(ATamanho);
    TLinkOcupado ocupado(*this);
    RxBuffer.fill(0);
    Debug(QString::fromLatin1(reinterpret_cast<const char *>(TxBuffer.data()), 16));
    const uint64_t inicio = GetTickCount64();
    FtStatus st = escrever(ATamanho);
    if (st != ft::Ok) throw EEuFTDI(TextoStatus(st), st);
    const uint64_t escrito = GetTickCount64();
    const int espera = esperaApos(tipo);
    // The reply travels during the wait, so the wait counts from the request's start; a
    // frame longer than the adapter's buffer spends part of it in the write, and its
    // reply cannot come before the frame's last byte has crossed the line.
    TPrevia previa;
    if (espera > 0) previa = esperarComPrevia(inicio + std::max(uint64_t(espera), MsNaLinha(ATamanho)));
    // A reply that was on the line within the wait reaches the host up to a latency
    // period later: until a wait begun at the write's return would end, plus that
    // period, a reply not there yet is looked for again rather than taken as missing.
    const uint64_t limite = escrito + uint64_t(espera) + uint64_t(fimDaResposta());

    uint32_t aguardando = 0;
    for (int consulta = 1;; ++consulta) {
        st = m_driver->GetQueueStatus(m_handle, aguardando);
        m_ftStatus = st;
        ReportarStatus(QStringLiteral("FT_GetQueueStatus"), st);
        Debug(QStringLiteral("FT_GetQueueStatus: ") + TextoStatus(st));
        if (st != ft::Ok) aguardando = 0;
        if (aguardando > 0) {
            if (!terminou(aguardando, previa)) aguardando = aguardarFimDaResposta(aguardando, esperado);
            break;
        }
        if (st == ft::Ok && GetTickCount64() < limite) {
            // Nothing shows sooner than the adapter's next latency tick.
            Sleep(int(std::min<uint64_t>(limite - GetTickCount64(), uint64_t(std::max(1, m_latencia)))));
            --consulta;
            continue;
        }
        // Nothing came: open the same adapter again, set its line and send again.
        fecharHandle(QStringLiteral("FT_Close"));
        if (abrirPorDescricao(true, QStringLiteral("FT_Open"))) configurarLinha();
        st = escrever(ATamanho);
        if (st != ft::Ok) throw EEuFTDI(TextoStatus(st), st);
        Sleep(1000);
        if (consulta == MaxConsultas) Abort();
    }
    const int n = lerResposta(aguardando);
    if (OnReceber) OnReceber(n);
}

void TEuFTDI::Write(int ATamanho, int ATamanhoResposta) { trocar(ATamanho, Espera::Geral, ATamanhoResposta); }
void TEuFTDI::WriteMapa(int ATamanho, int ATamanhoResposta) { trocar(ATamanho, Espera::Mapa, ATamanhoResposta); }
void TEuFTDI::WriteMapaEnviar(int ATamanho, int ATamanhoResposta) { trocar(ATamanho, Espera::Mapa, ATamanhoResposta); }
void TEuFTDI::WriteLogger(int ATamanho, int ATamanhoResposta) { trocar(ATamanho, Espera::Logger, ATamanhoResposta); }
void TEuFTDI::WriteTempoReal(int ATamanho, int ATamanhoResposta) { trocar(ATamanho, Espera::Curta, ATamanhoResposta); }
void TEuFTDI::WriteFormatar(int ATamanho, int ATamanhoResposta) { trocar(ATamanho, Espera::Curta, ATamanhoResposta); }

bool TEuFTDI::WritePROGRAM(int ATamanho, int TempoMS, int ATamanhoResposta)
{
    validarTamanho(ATamanho);
    TLinkOcupado ocupado(*this);
    RxBuffer.fill(0);
    uint32_t aguardando = 0;
    TPrevia previa;
    FtStatus falhaEscrita = ft::Ok;
    auto consultarFila = [&] {
        m_ftStatus = m_driver->GetQueueStatus(m_handle, aguardando);
        ReportarStatus(QStringLiteral("FT_GetQueueStatus"), m_ftStatus);
        if (m_ftStatus != ft::Ok) aguardando = 0;
    };
    for (int tentativa = 1; tentativa <= 4; ++tentativa) {
        // The wait and the time given to a slow answer count from the request's start:
        // a long frame spends part of them in the write, while its first bytes travel.
        const uint64_t enviado = GetTickCount64();
        falhaEscrita = escrever(ATamanho);
        if (BootloaderInicializar) {
            EsperarAte(enviado + EsperaBootloader);
            // The jump request is written once and gets no answer.
            if (falhaEscrita != ft::Ok) throw EEuFTDI(TextoStatus(falhaEscrita), falhaEscrita);
            return false;
        }
        previa = esperarComPrevia(enviado + EsperaBootloader);
        consultarFila();
        // An answer on the line within the wait reaches the host up to a latency period
        // later: until then it is looked for again rather than taken as missing.
        const uint64_t limite = enviado + EsperaBootloader + uint64_t(fimDaResposta());
        while (aguardando == 0 && falhaEscrita == ft::Ok && GetTickCount64() < limite) {
            Sleep(int(std::min<uint64_t>(limite - GetTickCount64(), uint64_t(std::max(1, m_latencia)))));
            consultarFila();
        }
        // A slow answer (a flash erase takes seconds) is waited for: a reset or another
        // frame now would lose it.
        while (aguardando == 0 && falhaEscrita == ft::Ok && TempoMS > 0 &&
               GetTickCount64() - enviado < uint64_t(TempoMS)) {
            Sleep(EsperaConsultaBootloader);
            consultarFila();
        }
        if (aguardando > 0) break;
        // A send given time for a slow answer has already waited out the reset's pause.
        resetar(TempoMS > 0 ? int(std::max<int64_t>(0, 500 - int64_t(GetTickCount64() - enviado))) : 500);
    }
    for (int i = 0; i < 3; ++i) {
        uint32_t tx = 0, eventos = 0;
        m_ftStatus = m_driver->GetStatus(m_handle, aguardando, tx, eventos);
        ReportarStatus(QStringLiteral("FT_GetStatus"), m_ftStatus);
        if (m_ftStatus != ft::Ok) aguardando = 0;
        if (aguardando > 0) break;
    }
    if (aguardando == 0) {
        // Silence after a frame that never went out is a failure, not "no answer".
        if (falhaEscrita != ft::Ok) throw EEuFTDI(TextoStatus(falhaEscrita), falhaEscrita);
        return false;
    }
    if (!terminou(aguardando, previa)) aguardando = aguardarFimDaResposta(aguardando, ATamanhoResposta);
    const int n = lerResposta(aguardando);
    if (OnReceberBootloader) OnReceberBootloader(n);
    return true;
}

int TEuFTDI::LerRestante(int lidos, int esperaMs)
{
    lidos = std::clamp(lidos, 0, TamanhoRx);
    TLinkOcupado ocupado(*this);
    if (esperaMs > 0) Sleep(esperaMs);
    uint32_t aguardando = 0;
    m_ftStatus = m_driver->GetQueueStatus(m_handle, aguardando);
    ReportarStatus(QStringLiteral("FT_GetQueueStatus"), m_ftStatus);
    if (m_ftStatus != ft::Ok || aguardando == 0 || lidos == TamanhoRx) return lidos;
    uint32_t novos = 0;
    m_ftStatus = m_driver->Read(m_handle, RxBuffer.data() + lidos,
                                std::min<uint32_t>(aguardando, uint32_t(TamanhoRx - lidos)), novos);
    ReportarStatus(QStringLiteral("FT_Read"), m_ftStatus);
    return m_ftStatus == ft::Ok ? lidos + int(novos) : lidos;
}

// ---- driver helpers and texts ---------------------------------------------------------

void TEuFTDI::Debug(const QString &AMsg)
{
    if (!Log) return;
    QFile f(ArquivoDebug());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    const QString linha = FormatDateTime(QStringLiteral("dd/mm/yyyy - hh:nn:ss"), Now()) + QStringLiteral(" - ") +
                          AMsg + u'\n';
    f.write(linha.toUtf8());
}

QString TEuFTDI::ArquivoDebug() { return AppPath() + QStringLiteral("FTDI.txt"); }

void TEuFTDI::SetDeviceString(const QByteArray &descricao)
{
    m_descricao.fill(0);
    const auto n = std::min<qsizetype>(descricao.size(), qsizetype(m_descricao.size() - 1));
    std::copy_n(descricao.constData(), n, m_descricao.data());
}

QByteArray TEuFTDI::DeviceString() const { return QByteArray(m_descricao.data()); }

int32_t TEuFTDI::GetNumDevices()
{
    uint32_t n = 0;
    m_ftStatus = m_driver->ListDevices(n);
    ReportarStatus(QStringLiteral("FT_GetNumDevices"), m_ftStatus);
    m_numDevices = m_ftStatus == ft::Ok ? n : 0;
    return int32_t(m_numDevices);
}

int32_t TEuFTDI::GetPortaCOM()
{
    int32_t porta = -1;
    m_ftStatus = m_driver->Probe(m_handle, porta);
    ReportarStatus(QStringLiteral("FT_GetComPortNumber"), m_ftStatus);
    return porta;
}

void TEuFTDI::ReportarStatus(const QString &rotulo, FtStatus status)
{
    m_ftStatus = status;
    if (status == ft::Ok) return;
    if (statusConhecido(status)) Debug(rotulo + QString::fromUtf8(kTextos[status].ingles));
    else Debug(rotulo);
}

void TEuFTDI::TextoStatus(FtStatus status, QString &texto)
{
    if (statusConhecido(status)) texto = Traduzir(kTextos[status].texto, idPortugues);
}

QString TEuFTDI::TextoStatus(FtStatus status, int idioma)
{
    return statusConhecido(status) ? Traduzir(kTextos[status].texto, idioma) : QString();
}

QString EEuFTDI::Mensagem(int idioma) const
{
    // A status the table does not know keeps the text it was raised with.
    const QString texto = TEuFTDI::TextoStatus(m_status, idioma);
    return texto.isEmpty() ? message() : texto;
}

QString TextoDoErro(const Exception &e, int idioma)
{
    if (const auto *usb = dynamic_cast<const EEuFTDI *>(&e)) return usb->Mensagem(idioma);
    return e.message();
}

QString TEuFTDI::TextoStatus(FtStatus status)
{
    QString texto;
    TextoStatus(status, texto);
    return texto;
}
