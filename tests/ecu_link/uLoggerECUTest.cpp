// The logger road against the simulated ECU: the download's frames, waits, captions,
// debug lines and pages, the header and page repetitions, every fault the ECU can
// inject at the header, a middle page and the last page; the format and touch chains.

#include "EsperasDoLink.h"
#include "CaixaTeste.h"
#include "SimulatedEcu.h"
#include "SysUtils.h"
#include "uEuFTDI.h"
#include "uLinkECU.h"
#include "uLoggerECU.h"

#include <QFile>
#include <gtest/gtest.h>
#include <map>

namespace {

using Req = SimulatedEcu::Request;
using Fault = SimulatedEcu::Fault;

// Samples handed over, and what was asked of the datalogger, in order.
class DataloggerTeste : public TServicosDataloggerNulos {
public:
    QList<QByteArray> paginas;
    QStringList chamadas;
    TCabecalhoLogger cabecalho;
    QString legendaAoConverter;
    std::function<QString()> legenda;

    void LimparAmostrasLogger() override
    {
        chamadas << QStringLiteral("Limpar");
        paginas.clear();
    }
    bool AdicionarPaginaLogger(const uint8_t *a) override
    {
        paginas << QByteArray(reinterpret_cast<const char *>(a), 1000);
        return true;
    }
    int QuantidadeAmostrasLogger() const override { return int(paginas.size()) * 50; }
    bool ConverterLoggerBaixado(const TCabecalhoLogger &c) override
    {
        chamadas << QStringLiteral("Converter");
        cabecalho = c;
        legendaAoConverter = legenda ? legenda() : QString();
        return converte;
    }
    // False: the decoding failed and made no window.
    bool converte = true;
    void SalvarLoggerComo() override { chamadas << QStringLiteral("SalvarComo"); }
    bool semVaga = false;
    mutable int avisos = 0;
    bool AvisarLimite() const override
    {
        if (semVaga) ++avisos;
        return semVaga;
    }
};

class JanelaLoggerTeste : public IJanelaLogger {
public:
    explicit JanelaLoggerTeste(TLinkECU &ecu) : ecu(ecu)
    {
        dl.legenda = [this] { return progresso ? progresso->Caption() : QString(); };
    }
    TLinkECU &ecu;
    DataloggerTeste dl;
    std::unique_ptr<CaixaTeste> progresso;
    SlotCaixaTeste caixa{progresso};
    QStringList log, status, mensagens, perguntas;
    QList<bool> respostas;
    std::map<TBotaoLogger, bool> botoes;
    bool tempoReal = false;
    int tempoRealIniciado = 0;
    int idioma = 0;

    TLinkECU &LinkECU() override { return ecu; }
    IServicosDatalogger &Datalogger() override { return dl; }
    ISlotCaixa &CaixaProgresso() override { return caixa; }
    int Idioma() const override { return idioma; }
    void GravarLog(const QString &t) override { log << t; }
    void StatusBar(const QString &t) override { status << t; }
    void MostrarMensagem(const QString &t) override { mensagens << t; }
    bool Perguntar(const QString &t) override
    {
        perguntas << t;
        return respostas.isEmpty() ? false : respostas.takeFirst();
    }
    void HabilitarBotao(TBotaoLogger b, bool h) override { botoes[b] = h; }
    bool TempoRealAtivo() const override { return tempoReal; }
    void PararTempoReal() override { tempoReal = false; }
    void IniciarTempoReal() override
    {
        ++tempoRealIniciado;
        tempoReal = true;
    }
};

const QByteArray kCabecalho = QByteArrayLiteral("<Datalogger>?");
QByteArray Pagina(int k) { return QByteArrayLiteral("<Datalogger>") + char(k); }

} // namespace

class LoggerECU : public ::testing::Test {
protected:
    SimulatedEcu sim;
    TEuFTDI link{&sim};
    TLinkECU ecu{link};
    JanelaLoggerTeste janela{ecu};
    TLoggerECU road{janela};
    int primeiroQuadro = 0;

    void SetUp() override
    {
        sim.install();
        AplicarFormatoBrasileiro();
        link.Conectar();
        ASSERT_TRUE(link.Conectado);
        sim.clearWaits();
        primeiroQuadro = int(sim.frames().size());
        janela.tempoReal = true;
    }
    void TearDown() override
    {
        RestaurarFormatoPadrao();
        QFile::remove(TEuFTDI::ArquivoDebug());
    }

    // The frames the ECU got since the connection.
    QList<QByteArray> pedidos() const
    {
        QList<QByteArray> out;
        for (const auto &f : sim.frames().mid(primeiroQuadro))
            if (f.delivered) out << f.bytes;
        return out;
    }
    // n pages (0 .. n - 1), each announcing n - 1 as the last.
    void paginas(int n)
    {
        QList<QByteArray> p;
        for (int k = 0; k < n; ++k) p << SimulatedEcu::loggerPage(k, n - 1);
        sim.setLoggerPages(p);
    }
    // The samples of the ECU's pages, as the road must hand them over.
    QList<QByteArray> amostrasDoEcu() const
    {
        QList<QByteArray> out;
        for (const QByteArray &p : sim.loggerPages()) out << p.mid(23, 1000);
        return out;
    }
    // Every end of a chain leaves the road and the window as they were.
    void fimLimpo(TBotaoLogger botao)
    {
        EXPECT_FALSE(road.BaixandoLogger);
        EXPECT_FALSE(road.Formatando);
        EXPECT_FALSE(road.CalibrandoTouch);
        EXPECT_FALSE(link.Ocupado());
        EXPECT_FALSE(janela.progresso);
        EXPECT_TRUE(janela.botoes[botao]);
        EXPECT_TRUE(janela.tempoReal);
        EXPECT_EQ(janela.tempoRealIniciado, 1);
    }
};

TEST_F(LoggerECU, DownloadPedeCabecalhoETodasAsPaginasEEntregaAsAmostras)
{
    paginas(3);
    road.btnBaixarLoggerClick();

    EXPECT_EQ(pedidos(), (QList<QByteArray>{kCabecalho, Pagina(0), Pagina(1), Pagina(2)}));
    QList<int> esperas = sim.waits();
    esperas.removeAll(0); // the progress box's pumps
    EXPECT_EQ(esperas, EsperasDoLink({600, 600, 600, 600}));
    EXPECT_EQ(janela.dl.paginas, amostrasDoEcu());
    EXPECT_EQ(janela.dl.chamadas, (QStringList{"Limpar", "Converter", "SalvarComo"}));
    EXPECT_EQ(janela.dl.cabecalho.ValorInjecaoMS, 10);
    EXPECT_EQ(janela.dl.cabecalho.FracaoTempo, 10);
    EXPECT_FALSE(janela.dl.cabecalho.SondaNarrow);
    EXPECT_EQ(road.nPagina, 3);
    EXPECT_EQ(road.nPaginaTotal, 2);
    EXPECT_EQ(link.Comando, QStringLiteral("<Datalogger>20"));
    // The debug lines of a page: header fields in byte order, then one line per sample.
    const qsizetype i = janela.log.indexOf(QStringLiteral("Baixando Pagina: 1"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(janela.log.mid(i + 1, 10),
              (QStringList{"Header: ", "<Datalogger>", "Numero Logger: 1", "Download?: S", "Nº total de pagina: 2",
                           "Nº pagina atual: 1", "Injeção MS: 10", "Taxa de amostragem: 10",
                           "Tamanho da parte alta: 3", "Tamanho da parte baixa: 232"}));
    QString primeira;
    for (int b = 0; b < 20; ++b) primeira += u' ' + QString::number(uint8_t(sim.loggerPages()[1][23 + b]));
    EXPECT_EQ(janela.log.value(i + 11), primeira);
    fimLimpo(TBotaoLogger::Baixar);
}

// A download whose decoding made no window offers no save: the save would write the
// active window, another recording, under the download's name.
TEST_F(LoggerECU, DownloadSemJanelaNaoOfereceSalvar)
{
    paginas(3);
    janela.dl.converte = false;
    road.btnBaixarLoggerClick();
    EXPECT_EQ(janela.dl.chamadas, (QStringList{"Limpar", "Converter"}));
    fimLimpo(TBotaoLogger::Baixar);
}

// With every chart slot taken the download would end in a chart that cannot open:
// the user is warned first and the ECU is asked nothing.
TEST_F(LoggerECU, SemVagaParaOGraficoAvisaENaoPedeNadaAECU)
{
    paginas(3);
    janela.dl.semVaga = true;
    road.btnBaixarLoggerClick();
    EXPECT_EQ(janela.dl.avisos, 1);
    EXPECT_TRUE(pedidos().isEmpty());
    EXPECT_TRUE(janela.dl.chamadas.isEmpty());
    EXPECT_FALSE(road.BaixandoLogger);
    EXPECT_FALSE(link.Ocupado());
    EXPECT_FALSE(janela.progresso);
    EXPECT_TRUE(janela.tempoReal);
    EXPECT_EQ(janela.tempoRealIniciado, 0);
}

TEST_F(LoggerECU, CabecalhoRepetidoDuasVezesEPedidoTresVezes)
{
    paginas(1);
    sim.failNext(Req::LoggerHeader, Fault::repeat6(), 2);
    road.btnBaixarLoggerClick();
    EXPECT_EQ(pedidos(), (QList<QByteArray>{kCabecalho, kCabecalho, kCabecalho, Pagina(0)}));
    EXPECT_TRUE(janela.log.contains(QStringLiteral("<Erro>")));
    EXPECT_EQ(janela.dl.paginas, amostrasDoEcu());
    fimLimpo(TBotaoLogger::Baixar);
}

TEST_F(LoggerECU, UltimaPaginaZeroLeUmaPaginaELegendaFicaNaBusca)
{
    paginas(1);
    road.btnBaixarLoggerClick();
    EXPECT_EQ(pedidos(), (QList<QByteArray>{kCabecalho, Pagina(0)}));
    EXPECT_EQ(janela.dl.paginas.size(), 1);
    EXPECT_EQ(janela.dl.legendaAoConverter, QStringLiteral("Buscando quantidade de pacotes..."));
}

TEST_F(LoggerECU, LegendaDaPaginaPorIdioma)
{
    const struct {
        int pagina, total, idioma;
        const char *texto;
    } casos[] = {
        {3, 9, 0, "Baixando 3 de 9 pacote(s) - Datalogger ( 16,36% )"},
        {1, 55, 1, "Receiving 1 of 55 packet(s) - Datalogger ( 100,00% )"},
        {0, 0, 2, "Recherche du nombre de paquets..."},
        {254, 255, 3, "Recibiendo 254 de 255 paquete(s) - Datalogger ( 463,64% )"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(TLoggerECU::LegendaPagina(c.pagina, c.total, c.idioma), QString::fromUtf8(c.texto));
    }
}

TEST_F(LoggerECU, EscalaDaPrimeiraPaginaEPeriodoESondaDaUltimaACadaDownload)
{
    QList<QByteArray> p{SimulatedEcu::loggerPage(0, 1), SimulatedEcu::loggerPage(1, 1)};
    p[1][16] = char(30); // only the first page's scale counts
    p[1][17] = char(2);  // the last page's probe and period count
    p[1][20] = char(25);
    sim.setLoggerPages(p);
    road.btnBaixarLoggerClick();
    EXPECT_EQ(janela.dl.cabecalho.ValorInjecaoMS, 10);
    EXPECT_EQ(janela.dl.cabecalho.FracaoTempo, 25);
    EXPECT_TRUE(janela.dl.cabecalho.SondaNarrow);

    // The next download starts from no scale: its own first page sets it.
    p[0][16] = char(40);
    sim.setLoggerPages(p);
    road.btnBaixarLoggerClick();
    EXPECT_EQ(janela.dl.cabecalho.ValorInjecaoMS, 40);
}

TEST_F(LoggerECU, PaginasDoLoggerCheioChegamSemPerda)
{
    // 256 pages: the requests of pages 62, 63 and 82 are the bytes of the format,
    // header and real-time requests; the ECU answers them as pages.
    paginas(256);
    road.btnBaixarLoggerClick();
    ASSERT_EQ(janela.dl.paginas.size(), 256);
    EXPECT_EQ(janela.dl.paginas, amostrasDoEcu());
    EXPECT_EQ(sim.formats(), 0);
    EXPECT_EQ(sim.count(Req::LoggerPage), 256);
    fimLimpo(TBotaoLogger::Baixar);
}

// Each fault of the ECU at the header, a middle page and the last page of a 5-page logger.
TEST_F(LoggerECU, FalhasNoCabecalhoNumaPaginaDoMeioENaUltima)
{
    enum Fim { Completo, Nada };
    const struct {
        const char *nome;
        Fault falha;
        int vezes;
        Fim fim;
    } falhas[] = {
        {"sem resposta", Fault::noReply(), TEuFTDI::MaxConsultas, Nada},
        {"uma resposta perdida", Fault::noReply(), 1, Completo},
        {"repetir (6 bytes)", Fault::repeat6(), 1, Completo},
        {"tamanho errado", Fault::wrongLength(100), 1, Completo},
        {"resposta partida", Fault::split(300), 1, Completo},
        {"desconectado", Fault::unplug(), 1, Nada},
    };
    const struct {
        const char *nome;
        Req tipo;
        int pagina; // the page request that fails; -1 the header
    } onde[] = {{"cabecalho", Req::LoggerHeader, -1}, {"meio", Req::LoggerPage, 2}, {"ultima", Req::LoggerPage, 4}};

    for (const auto &f : falhas) {
        for (const auto &o : onde) {
            SCOPED_TRACE(std::string(f.nome) + " / " + o.nome);
            sim.plug();
            if (!link.Conectado) link.Conectar();
            paginas(5);
            janela.dl.paginas.clear();
            janela.dl.chamadas.clear();
            janela.mensagens.clear();
            janela.botoes.clear();
            janela.tempoReal = true;
            primeiroQuadro = int(sim.frames().size());
            // The frame of the failing request: the header is the first, page k the (k + 2)th.
            const int quadro = primeiroQuadro + (o.pagina < 0 ? 0 : o.pagina + 1);
            for (int v = 0; v < f.vezes; ++v) sim.failFrame(quadro + v, f.falha);

            road.btnBaixarLoggerClick();

            if (f.fim == Completo) {
                EXPECT_EQ(janela.dl.paginas, amostrasDoEcu());
                EXPECT_EQ(janela.dl.chamadas, (QStringList{"Limpar", "Converter", "SalvarComo"}));
            } else {
                // Nothing is decoded or saved after the link gave up.
                EXPECT_EQ(janela.dl.chamadas, QStringList{"Limpar"});
            }
            EXPECT_TRUE(janela.mensagens.isEmpty());
            EXPECT_FALSE(road.BaixandoLogger);
            EXPECT_FALSE(link.Ocupado());
            EXPECT_FALSE(janela.progresso);
            EXPECT_TRUE(janela.tempoReal);
            EXPECT_EQ(janela.botoes[TBotaoLogger::Baixar], link.Conectado);
            if (!sim.plugged()) {
                link.Desconectar();
                sim.plug();
            }
        }
    }
}

TEST_F(LoggerECU, FormatoRespondido6Depois5Depois4)
{
    janela.respostas = {true};
    road.PassoFormatacao = 1; // what an earlier format left
    sim.failNext(Req::LoggerFormat, Fault::repeat6());
    road.btnFormatarLoggerClick();
    EXPECT_EQ(janela.perguntas, QStringList{"Deseja formatar o logger da sua injeção?"});
    EXPECT_EQ(pedidos(), (QList<QByteArray>{"<Datalogger>>", kCabecalho, "<Datalogger>>"}));
    EXPECT_EQ(sim.waits(), EsperasDoLink({50, 50, 50}));
    EXPECT_EQ(janela.status, QStringList{"Logger formatado com sucesso!"});
    EXPECT_EQ(road.PassoFormatacao, 0);
    EXPECT_EQ(sim.formats(), 1);
    fimLimpo(TBotaoLogger::Formatar);
}

TEST_F(LoggerECU, FormatoComecaDoPrimeiroPassoEUmNaoNaoEnviaNada)
{
    road.btnFormatarLoggerClick(); // No
    EXPECT_TRUE(pedidos().isEmpty());
    EXPECT_FALSE(janela.progresso);

    janela.respostas = {true};
    road.PassoFormatacao = 1;
    road.btnFormatarLoggerClick();
    EXPECT_EQ(pedidos(), QList<QByteArray>{"<Datalogger>>"});
    EXPECT_EQ(janela.status, QStringList{"Logger formatado com sucesso!"});
}

TEST_F(LoggerECU, TouchRespondido6DuasVezesDepois4)
{
    sim.setIdentity("X9", "2.10.0");
    link.Desconectar();
    ecu.dsPICBootloader = TBootloader{};
    link.Conectar();
    ecu.BootloaderECUVersaoInfo();
    ASSERT_EQ(ecu.dsPICBootloader.ModeloECU, QStringLiteral("X9"));
    primeiroQuadro = int(sim.frames().size());
    janela.respostas = {true};
    sim.failNext(Req::Touch, Fault::repeat6(), 2);
    road.btnLoggerTouchClick();
    EXPECT_EQ(janela.perguntas, QStringList{"Deseja calibrar a tela touch?"});
    EXPECT_EQ(pedidos(), (QList<QByteArray>{"<Datalogger>", "<Datalogger>", "<Datalogger>"}));
    EXPECT_EQ(janela.log, (QStringList{"<Erro>", "<Erro>", "<Ok>"}));
    EXPECT_EQ(sim.touchCalibrations(), 1);
    fimLimpo(TBotaoLogger::Touch);
}

TEST_F(LoggerECU, TouchRecusadoNaJ9EPerguntadoAntesDaIdentificacao)
{
    ecu.dsPICBootloader.Conectado = true;
    ecu.dsPICBootloader.ModeloECU = QStringLiteral("J9");
    road.btnLoggerTouchClick();
    EXPECT_EQ(janela.mensagens, QStringList{"A injeção conectada não possui display touch!"});
    EXPECT_TRUE(janela.perguntas.isEmpty());
    EXPECT_TRUE(pedidos().isEmpty());

    ecu.dsPICBootloader.ModeloECU.clear();
    road.btnLoggerTouchClick(); // No
    EXPECT_EQ(janela.perguntas, QStringList{"Deseja calibrar a tela touch?"});
    EXPECT_TRUE(pedidos().isEmpty());
}

TEST_F(LoggerECU, ComOLinkOcupadoOsBotoesNaoFazemNada)
{
    janela.respostas = {true, true};
    TLinkOcupado ocupado(link);
    road.btnBaixarLoggerClick();
    road.btnFormatarLoggerClick();
    road.btnLoggerTouchClick();
    EXPECT_TRUE(pedidos().isEmpty());
    EXPECT_TRUE(janela.perguntas.isEmpty());
    EXPECT_FALSE(janela.progresso);
}
