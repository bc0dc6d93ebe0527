// Every road of the link against the adapter's chip as it really hands bytes over:
// replies split by its latency timer (1 + rest, 2 + rest, rest + 1) or coming whole
// but a latency period late, with latency timers of 2, 16 and 40 ms, while the
// program's waits end 0, 5 or 12 ms late; and through LibFtdiDriver's reader thread on
// the chip model. Each row ends with the ECU holding the right bytes, the program
// holding the right map, no block written twice, and no more exchanges than the same
// road with whole replies. The windows are the roads' own interfaces, so the suite
// needs no widget (it also runs under ThreadSanitizer).

#include "CaixaTeste.h"
#include "EsperasDoLink.h"
#include "FtdiChipUsb.h"
#include "LibFtdiDriver.h"
#include "PacoteFirmwareTeste.h"
#include "SeamsTempo.h"

#include "uBootloaderECU.h"
#include "uDownloadMapa.h"
#include "uEnvioMapa.h"
#include "uJanelaBootloader.h"
#include "uJanelaMapa.h"
#include "uLinkECU.h"
#include "uLoggerECU.h"
#include "uMontagemMapa.h"
#include "uServicosDatalogger.h"
#include "uTempoReal.h"
#include "uTempoRealQuadro.h"
#include "uZembrax.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <map>

namespace {

using Req = SimulatedEcu::Request;

enum class Estrada { Identificacao, Download, Envio, TrocaMapa, TempoReal, Logger, Firmware };

const char *nome(Estrada e)
{
    switch (e) {
    case Estrada::Identificacao: return "identificacao";
    case Estrada::Download: return "download";
    case Estrada::Envio: return "envio";
    case Estrada::TrocaMapa: return "troca de mapa";
    case Estrada::TempoReal: return "tempo real";
    case Estrada::Logger: return "logger";
    case Estrada::Firmware: return "firmware";
    }
    return "";
}

class DataloggerAmostras : public TServicosDataloggerNulos {
public:
    QList<QByteArray> paginas;
    void LimparAmostrasLogger() override { paginas.clear(); }
    bool AdicionarPaginaLogger(const uint8_t *a) override
    {
        paginas << QByteArray(reinterpret_cast<const char *>(a), 1000);
        return true;
    }
    int QuantidadeAmostrasLogger() const override { return int(paginas.size()) * 50; }
};

class JanelaLogger : public IJanelaLogger {
public:
    explicit JanelaLogger(TLinkECU &ecu) : ecu(ecu) {}
    TLinkECU &ecu;
    DataloggerAmostras dl;
    std::unique_ptr<CaixaTeste> progresso;
    SlotCaixaTeste caixa{progresso};
    TLinkECU &LinkECU() override { return ecu; }
    IServicosDatalogger &Datalogger() override { return dl; }
    ISlotCaixa &CaixaProgresso() override { return caixa; }
    int Idioma() const override { return 0; }
    void GravarLog(const QString &) override {}
    void StatusBar(const QString &) override {}
    void MostrarMensagem(const QString &) override {}
    bool Perguntar(const QString &) override { return false; }
    void HabilitarBotao(TBotaoLogger, bool) override {}
    bool TempoRealAtivo() const override { return false; }
    void PararTempoReal() override {}
    void IniciarTempoReal() override {}
};

class JanelaTempoReal : public IJanelaTempoReal {
public:
    explicit JanelaTempoReal(TLinkECU &ecu) : ecu(ecu) {}
    TLinkECU &ecu;
    QTimer timer;
    QList<TLeituraTempoReal> leituras;
    TLinkECU &LinkECU() override { return ecu; }
    void AlturaPainel(int) override {}
    void MostrarLeitura(const TLeituraTempoReal &l) override { leituras << l; }
    void MostrarPressoes(bool, bool) override {}
    void LedTempoReal(bool) override {}
    void TraduzirPainel(int) override {}
    void LegendaBotao(const QString &) override {}
    void DicaBotao(const TTexto &) override {}
    QTimer *TimerTempoReal() override { return &timer; }
    bool Ocupado() const override { return false; }
    const TZembrax *MapaAberto() const override { return nullptr; }
    TDM *DataModule() override { return nullptr; }
    int Idioma() const override { return 0; }
    bool Perguntar(const QString &) override { return false; }
    void GravarLog(const QString &) override {}
};

// The boxes a window would show over a road (each would wait for the user): a row
// expects none but the map choice of the active-map change.
using Caixas = QStringList;

// The main window as the map roads see it: the block buffers, the box slot and the
// time-out; the map choice answers `mapaEscolhido`.
class JanelaMapa : public IJanelaMapa {
public:
    explicit JanelaMapa(TLinkECU &ecu, Caixas &caixas) : ecu(ecu), caixas(caixas) {}
    TLinkECU &ecu;
    Caixas &caixas;
    TBlocosMapa blocos;
    std::unique_ptr<CaixaTeste> progresso;
    SlotCaixaTeste caixa{progresso};
    QTimer timeOut;
    QList<bool> respostas; // answers to Perguntar, in order; false when none is left
    int mapaEscolhido = 0;

    TLinkECU &LinkECU() override { return ecu; }
    TBlocosMapa &Blocos() override { return blocos; }
    ISlotCaixa &CaixaProgresso() override { return caixa; }
    QTimer *TimeOut() override { return &timeOut; }
    void GravarTrace(const QString &) override {}
    void GravarLog(const QString &) override {}
    void StatusBar(const QString &) override {}
    void MostrarMensagem(const QString &) override {}
    void MostrarInformacao(const QString &t) override { caixas << t; }
    bool Perguntar(const QString &) override { return respostas.isEmpty() ? false : respostas.takeFirst(); }
    bool SolicitarSenha(const QString &) override
    {
        caixas << QStringLiteral("senha");
        return false;
    }
    bool EscolherMapa(int &mapa) override
    {
        caixas << QStringLiteral("escolha do mapa");
        mapa = mapaEscolhido;
        return mapaEscolhido > 0;
    }
    int Idioma() const override { return 0; }
    bool ModoLista() const override { return false; }
    void HabilitarBotao(TBotaoMapa, bool) override {}
    void FecharPaginas() override {}
    void MostrarMenu() override {}
    void AbrirMapaInjecao() override {}
    void DescartarJanelas() override {}
    bool PerguntarSalvarAlteracoes() override { return true; }
    // As the window does: the arrived map's file and undo image.
    void MapaChegou(TOrigemMapa, const QString &arquivo) override
    {
        if (TZembrax *m = MapaAtual()) {
            m->NomeArquivo = arquivo;
            m->GuardarImagemDesfazer(false, blocos.xMap_04);
        }
    }
    bool MapaComoChegou() override { return true; }
    void LimparGradeLogger() override {}
    bool TempoRealAtivo() const override { return false; }
    void PararTempoReal() override {}
    void IniciarTempoReal() override {}
};

class JanelaBootloader : public IJanelaBootloader {
public:
    explicit JanelaBootloader(TLinkECU &ecu, Caixas &caixas) : ecu(ecu), caixas(caixas) {}
    TLinkECU &ecu;
    Caixas &caixas;
    TLinkECU &LinkECU() override { return ecu; }
    int Idioma() const override { return 0; }
    void MostrarAbaAtualizacao() override {}
    void AdicionarLog(const QString &) override {}
    void GravarTrace(const QString &) override {}
    void DefinirProgresso(int, int, int) override {}
    void AvancarProgresso() override {}
    void TextoPainel(int, const QString &) override {}
    void StatusBar(const QString &) override {}
    void MostrarMensagem(const QString &) override {}
    void MostrarSucesso(const QString &) override {}
    bool Perguntar(const QString &) override { return false; }
    bool InformarECU(TTipoECU &) override
    {
        caixas << QStringLiteral("modelo da ECU");
        return false;
    }
    bool EscolherGeracaoX9(TTipoGeracao &) override
    {
        caixas << QStringLiteral("geracao X9");
        return false;
    }
    void HabilitarComandos(bool) override {}
    bool TempoRealAtivo() const override { return false; }
    void PararTempoReal() override {}
    void IniciarTempoReal() override {}
    void ProcessarMensagens() override {}
};

// The default image as block 0.
QByteArray Imagem()
{
    QByteArray b(reinterpret_cast<const char *>(MapaPadrao.data()), 896);
    SimulatedEcu::fixCheckByte(b);
    return b;
}

// Every road's window and the roads, on the simulated ECU behind a chip that delivers
// as `entrega` says, with the latency timer pinned at `latencia` ms; or, with `chip`,
// through LibFtdiDriver on the model of that chip below libftdi.
struct Bancada {
    SimulatedEcu sim;
    std::unique_ptr<FtdiChipUsb> usb;
    std::unique_ptr<LibFtdiDriver> driver;
    TEuFTDI link;
    TLinkECU ecu{link};
    Caixas caixas;
    JanelaMapa janelaMapa{ecu, caixas};
    TMontagemMapa montagem{janelaMapa};
    TDownloadMapa download{janelaMapa, montagem};
    TEnvioMapa envio{janelaMapa, download};
    JanelaLogger janelaLogger{ecu};
    TLoggerECU logger{janelaLogger};
    JanelaTempoReal janelaTempoReal{ecu};
    TModoTempoReal tempoReal{janelaTempoReal};
    JanelaBootloader janelaBoot{ecu, caixas};
    TBootloaderECU boot{janelaBoot};

    Bancada(int latencia, EntregaChip entrega, int atrasoMs, const FtdiChip *chip)
        : usb(chip ? std::make_unique<FtdiChipUsb>(sim, *chip, latencia, true) : nullptr),
          driver(usb ? std::make_unique<LibFtdiDriver>(usb.get()) : nullptr),
          link(driver ? static_cast<IFtdiDriver *>(driver.get()) : &sim)
    {
        if (usb) {
            usb->install();
            usb->setLateWaitMs(atrasoMs);
        } else {
            sim.install();
            sim.setChip(FtdiChip::FT232R, latencia, true);
            sim.setDelivery(entrega);
            sim.setLateWaitMs(atrasoMs);
        }
        sim.setBlock(0, Imagem());
        sim.setBlock(1, SimulatedEcu::makeBlock(1, 1));
        sim.setBlock(2, SimulatedEcu::makeBlock(2, 4));
        // The last byte of the real-time frame carries the shift light: a frame read short loses it.
        QByteArray rt(23, 0);
        rt[0] = char(0x0B), rt[1] = char(0xB8), rt[5] = 100, rt[22] = 1;
        sim.setRealTimeFrame(rt);
        sim.setLoggerPages({SimulatedEcu::loggerPage(0, 2), SimulatedEcu::loggerPage(1, 2), SimulatedEcu::loggerPage(2, 2)});
    }
    ~Bancada() { DefinirMapaAtual(nullptr); }
};

struct Linha {
    Estrada estrada;
    int latencia;
    const char *divisao;
    EntregaChip entrega;
    int atraso;
    const FtdiChip *libFtdi = nullptr; // through LibFtdiDriver on this chip
    bool tardia = false;               // the ECU answers as the road's wait ends (RespostaTardia)
    // Before the road, the port is closed this long after this road's request (a
    // disconnect in the middle of its reply), then opened again.
    const char *corte = nullptr;
    int corteMs = 0;
};

// What a road asks before the request whose reply a close cuts, and that request.
QList<QByteArray> PedidosDoCorte(const char *corte)
{
    const QByteArray c(corte);
    if (c == "bloco 0") return {"<Zembrax_Map_0D", "<Zembrax_Map_00"};
    if (c == "pagina do logger") return {"<Datalogger>?", QByteArray("<Datalogger>") + char(1)};
    return {"<Datalogger>R"};
}

// How late the ECU starts the answer the road waits longest for, so that it is still
// crossing the line when the road's wait (counted from the request's start) ends:
// block 0 (896 bytes, 156 ms on the line) after 950 of 1000 ms, a logger page (1024,
// 178 ms) after 550 of 600, real time (23, 4 ms) after 46 of 50, an upload or
// active-map step's acknowledge (4) and the identity (10) after 97 of 100.
std::pair<SimulatedEcu::Request, int> RespostaTardia(Estrada e)
{
    switch (e) {
    case Estrada::Identificacao: return {Req::Identify, 97};
    case Estrada::Download: return {Req::MapBlock0Request, 950};
    case Estrada::Envio:
    case Estrada::TrocaMapa: return {Req::UploadStep, 97};
    case Estrada::TempoReal: return {Req::RealTime, 46};
    case Estrada::Logger: return {Req::LoggerPage, 550};
    case Estrada::Firmware: return {Req::BootInfo, 97};
    }
    return {Req::Unknown, 0};
}

QByteArray Bloco0De(const TZembrax &m)
{
    QByteArray b(EtiquetaBloco[0]);
    for (int i = 16; i < 896; ++i) b.append(char(m.RX[i]));
    return b;
}

// Runs the road of the row from a connected link; returns the frames the road made
// (the identification: those of the connection) after checking what it left.
int Rodar(const Linha &l)
{
    Bancada b(l.latencia, l.entrega, l.atraso, l.libFtdi);
    SimulatedEcu &sim = b.sim;
    if (l.tardia) sim.setProcessingMs(RespostaTardia(l.estrada).first, RespostaTardia(l.estrada).second);
    // The frames of the connection start after the cut request, which may reach the
    // ECU only after the close (the chip still sends what it holds).
    int conexao = 0;
    if (l.corte) {
        b.link.Conectar();
        EXPECT_TRUE(b.link.Conectado);
        const QList<QByteArray> pedidos = PedidosDoCorte(l.corte);
        for (const QByteArray &p : pedidos) {
            uint32_t escritos = 0;
            conexao = int(sim.frames().size()) + 1;
            // The driver numbers its handles by open: the link's is the last.
            EXPECT_EQ(b.driver->Write(b.usb->opens(), reinterpret_cast<const uint8_t *>(p.constData()),
                                      uint32_t(p.size()), escritos),
                      ft::Ok);
            Sleep(&p == &pedidos.last() ? l.corteMs : 50);
        }
        b.link.Desconectar();
    }
    if (!l.corte) conexao = int(sim.frames().size());
    b.link.Conectar();
    EXPECT_TRUE(b.link.Conectado);
    if (l.estrada == Estrada::Identificacao || l.corte) {
        EXPECT_EQ(b.ecu.dsPICBootloader.ModeloECU, QStringLiteral("J9"));
        EXPECT_EQ(b.ecu.dsPICBootloader.VersaoECUJ9, QStringLiteral("8.52.0"));
    }
    if (l.estrada == Estrada::Identificacao) {
        EXPECT_EQ(b.caixas, Caixas());
        return int(sim.frames().size()) - conexao;
    }
    const bool comMapa = l.estrada == Estrada::Envio || l.estrada == Estrada::TrocaMapa;
    if (comMapa) {
        EXPECT_TRUE(b.download.BaixarMapaECU());
        if (!MapaAtual()) return -1;
    }
    const int antes = int(sim.frames().size());
    switch (l.estrada) {
    case Estrada::Identificacao: break;
    case Estrada::Download: {
        EXPECT_TRUE(b.download.BaixarMapaECU());
        EXPECT_TRUE(MapaAtual());
        if (!MapaAtual()) break;
        QByteArray rx;
        for (uint8_t c : MapaAtual()->RX) rx.append(char(c));
        EXPECT_EQ(rx.left(896), sim.block(0));
        EXPECT_EQ(b.janelaMapa.blocos.xMap_01.left(128), sim.block(1));
        EXPECT_EQ(b.janelaMapa.blocos.xMap_04.left(256), sim.block(2));
        break;
    }
    case Estrada::Envio: {
        Currency &v = MapaAtual()->Ignicao.IgnicaoXRPM[12];
        v = v == Currency(10) ? Currency(12) : Currency(10);
        b.janelaMapa.respostas = {false};
        const QByteArray bloco1 = sim.block(1), bloco2 = sim.block(2);
        EXPECT_TRUE(b.envio.EnviarMapaECU());
        QList<int> tamanhos;
        for (const auto &f : sim.frames().mid(antes)) tamanhos << int(f.bytes.size());
        EXPECT_EQ(tamanhos, (QList<int>{15, 896, 15, 128, 15, 256}));
        EXPECT_EQ(sim.block(0), Bloco0De(*MapaAtual()));
        EXPECT_EQ(sim.block(1), bloco1);
        EXPECT_EQ(sim.block(2), bloco2);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(sim.blockWrites(k), 1) << "bloco " << k;
        break;
    }
    case Estrada::TrocaMapa: {
        b.janelaMapa.respostas = {false, false};
        b.janelaMapa.mapaEscolhido = 3;
        EXPECT_TRUE(b.envio.btnTrocarMapaClick());
        EXPECT_EQ(uint8_t(sim.block(1).at(16)), 3);
        EXPECT_EQ(sim.blockWrites(1), 1);
        EXPECT_EQ(sim.blockWrites(0), 0);
        break;
    }
    case Estrada::TempoReal:
        for (int i = 0; i < 3; ++i) b.tempoReal.SolicitarTempoReal();
        EXPECT_EQ(b.tempoReal.RespostasCurtas(), 0);
        EXPECT_EQ(b.janelaTempoReal.leituras.size(), 3);
        for (const TLeituraTempoReal &r : b.janelaTempoReal.leituras) {
            EXPECT_EQ(r.RPM, 3000);
            EXPECT_TRUE(r.Shift);
        }
        break;
    case Estrada::Logger: {
        b.logger.btnBaixarLoggerClick();
        QList<QByteArray> amostras;
        for (const QByteArray &p : sim.loggerPages()) amostras << p.mid(23, 1000);
        EXPECT_EQ(b.janelaLogger.dl.paginas, amostras);
        break;
    }
    case Estrada::Firmware: {
        const QByteArray imagem = ImagemFirmware(7848);
        const QList<QByteArray> quadros = QuadrosPrograma(imagem, SimulatedEcu::kPhysicalFlash, 400);
        const QString arquivo = TBootloaderECU::ArquivoPacote(efiJ9, geracao1);
        QDir().mkpath(QFileInfo(arquivo).absolutePath());
        EscreverArquivo(arquivo, PacoteFirmware(Registros(QStringLiteral("J9"), QStringLiteral("8.53.0"), quadros)));
        EXPECT_TRUE(b.boot.BootloaderAtualizarFirmware(arquivo));
        EXPECT_EQ(sim.flash().left(imagem.size()), imagem);
        EXPECT_EQ(sim.erases(), 1);
        EXPECT_EQ(sim.programPayloads().size(), quadros.size()); // no record programmed twice
        EXPECT_TRUE(b.ecu.dsPICBootloader.CRC_OK);
        EXPECT_TRUE(sim.jumped());
        QFile::remove(arquivo);
        break;
    }
    }
    EXPECT_EQ(b.caixas, l.estrada == Estrada::TrocaMapa ? Caixas{QStringLiteral("escolha do mapa")} : Caixas());
    return int(sim.frames().size()) - antes;
}

} // namespace

namespace {

const Estrada kEstradas[] = {Estrada::Identificacao, Estrada::Download, Estrada::Envio, Estrada::TrocaMapa,
                             Estrada::TempoReal,     Estrada::Logger,   Estrada::Firmware};

// The road on the simulated chip with every split of its latency timer, latencies of
// 2, 16 and 40 ms and waits ending 0, 5 or 12 ms late: never more exchanges than the
// same road with whole replies on time. Returns that count.
int TodasAsDivisoes(Estrada e, bool tardia)
{
    const std::pair<const char *, EntregaChip> divisoes[] = {{"1+resto", EntregaChip::partida(1)},
                                                             {"2+resto", EntregaChip::partida(2)},
                                                             {"resto+1", EntregaChip::partida(-1)},
                                                             {"inteira tarde", EntregaChip::inteiraTarde()}};
    const int inteira = Rodar({e, 16, "inteira", EntregaChip::continua(), 0});
    EXPECT_GT(inteira, 0) << nome(e);
    // Holding a late block or page back whole until its end would need a chip buffer
    // of its size (the chip has 256 or 512 bytes): those splits fit on-time replies only.
    const bool longaTardia = tardia && (e == Estrada::Download || e == Estrada::Logger);
    for (int latencia : {2, 16, 40})
        for (const auto &[divisao, entrega] : divisoes)
            for (int atraso : {0, 5, 12}) {
                if (longaTardia && (entrega.modo == EntregaChip::InteiraTarde || entrega.k < 0)) continue;
                const Linha l{e, latencia, divisao, entrega, atraso, nullptr, tardia};
                SCOPED_TRACE(testing::Message() << nome(e) << (tardia ? " tardia" : "") << ", latencia " << latencia
                                                << " ms, " << divisao << ", esperas " << atraso << " ms atrasadas");
                const int trocas = Rodar(l);
                EXPECT_GT(trocas, 0);
                EXPECT_LE(trocas, inteira);
            }
    return inteira;
}

} // namespace

TEST(LinkNoChip, TodaEstradaComRespostasPartidasEEsperasAtrasadas)
{
    for (Estrada e : kEstradas) TodasAsDivisoes(e, false);
}

// The roads whose replies outgrow the chip's buffer, and the upload, through
// LibFtdiDriver itself on the chip model: every byte arrives while the link sleeps
// its whole wait, and nothing is asked twice.
TEST(LinkNoChip, EstradasPeloLibFtdiDriverNoChip)
{
    for (const FtdiChip *chip : {&FtdiChip::FT232R, &FtdiChip::FT230X})
        for (Estrada e : {Estrada::Download, Estrada::Envio, Estrada::Logger})
            for (int latencia : {2, 16})
                for (int atraso : {0, 12}) {
                    SCOPED_TRACE(testing::Message() << chip->descricao << ", " << nome(e) << ", latencia " << latencia
                                                    << " ms, esperas " << atraso << " ms atrasadas");
                    const int trocas = Rodar({e, latencia, "chip", EntregaChip::continua(), atraso, chip});
                    EXPECT_EQ(trocas, e == Estrada::Logger ? 4 : 6);
                }
}

// A reply still crossing the line when the road's wait ends is read whole, once, by
// every road: the link waits for the length the road gives it. On the simulated chip
// with every split of its latency timer, and through LibFtdiDriver on the FT232R.
TEST(LinkNoChip, TodaEstradaComARespostaAindaChegandoQuandoAEsperaAcaba)
{
    for (Estrada e : kEstradas) {
        const int inteira = TodasAsDivisoes(e, true);
        for (int latencia : {2, 16})
            for (int atraso : {0, 12}) {
                SCOPED_TRACE(testing::Message() << nome(e) << " tardia pelo LibFtdiDriver no FT232R, latencia "
                                                << latencia << " ms, esperas " << atraso << " ms atrasadas");
                const int trocas =
                    Rodar({e, latencia, "chip", EntregaChip::continua(), atraso, &FtdiChip::FT232R, true});
                EXPECT_GT(trocas, 0);
                EXPECT_LE(trocas, inteira);
            }
    }
}

// The port closed while a reply is still coming (mid block 0, mid logger page, mid
// real-time frame), then opened again at once: the chip kept what came and what is
// still on the line, and the identification or the map download after the reopen
// gets its own replies byte for byte, asking each once.
TEST(LinkNoChip, UmaRespostaCortadaPeloFechamentoNaoChegaATrocaDepoisDaReabertura)
{
    const std::pair<const char *, int> cortes[] = {{"bloco 0", 0}, {"bloco 0", 80}, {"pagina do logger", 90},
                                                   {"tempo real", 3}};
    for (const FtdiChip *chip : {&FtdiChip::FT232R, &FtdiChip::FT230X})
        for (const auto &[corte, ms] : cortes)
            for (Estrada e : {Estrada::Identificacao, Estrada::Download})
                for (int latencia : {2, 16}) {
                    SCOPED_TRACE(testing::Message() << chip->descricao << ", " << corte << " cortado " << ms
                                                    << " ms depois do pedido, depois " << nome(e) << ", latencia "
                                                    << latencia << " ms");
                    Linha l{e, latencia, "chip", EntregaChip::continua(), 0, chip};
                    l.corte = corte;
                    l.corteMs = ms;
                    EXPECT_EQ(Rodar(l), e == Estrada::Identificacao ? 1 : 6);
                }
}
