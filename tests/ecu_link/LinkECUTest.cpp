/*
 * Tests TLinkECU on the fixture's simulated ECU. A connection sends the identity query, and a
 * valid answer yields the model and version, the status-panel text and the button enable. Invalid
 * or missing answers make up to ten connection attempts, and a disconnect forgets the ECU. Replies
 * then go to the handler of the current command, each with a two-line trace. Each test records the
 * callbacks' arguments in lists and compares the whole sequence, so extra or missing calls fail
 * too.
 */
#include "LinkFixture.h"
#include "uLinkECU.h"

namespace {

class LinkECU : public LinkFixture {
protected:
    // Built from the fixture's link, which the base class has already constructed, so the
    // callbacks below attach to the same link the tests drive.
    TLinkECU ecuLink{link};
    QStringList trace;
    QStringList status;     // texts given to status panel 3
    QList<bool> comandos;   // enable / disable of the ECU buttons
    QStringList mensagens;

    void SetUp() override
    {
        // The base installs the simulated ECU and removes the debug file before any callback is
        // hooked, so nothing from an earlier test is recorded.
        LinkFixture::SetUp();
        ecuLink.OnTrace = [this](const QString &t) { trace << t; };
        ecuLink.OnStatusECU = [this](const QString &t) { status << t; };
        ecuLink.OnHabilitarComandos = [this](bool on) { comandos << on; };
        ecuLink.OnMensagem = [this](const QString &t) { mensagens << t; };
    }
    const TBootloader &boot() const { return ecuLink.dsPICBootloader; }
};

} // namespace

// ---- connection and identification --------------------------------------------------------

TEST_F(LinkECU, ConnectingIdentifiesTheEcu)
{
    struct Caso {
        QByteArray modelo;
        QByteArray versao;
    };
    // Any pair of letters or digits is a model, also one this program has no package for.
    for (const Caso &c : {Caso{"J9", "8.52.0"}, Caso{"X9", "9.10.3"}, Caso{"Z7", "1.00.0"}, Caso{"08", "2.3.4a"}}) {
        SCOPED_TRACE(c.modelo.constData());
        SimulatedEcu sim;
        sim.install();
        sim.setIdentity(c.modelo, c.versao);
        TEuFTDI l(&sim);
        // Logging on makes the link write the attempt line checked at the end; the debug file is
        // removed first so only this connection's lines are seen.
        l.Log = true;
        QFile::remove(TEuFTDI::ArquivoDebug());
        TLinkECU e(l);
        QStringList painel;
        e.OnStatusECU = [&](const QString &t) { painel << t; };
        QList<bool> botoes;
        e.OnHabilitarComandos = [&](bool on) { botoes << on; };

        l.Conectar();

        const TBootloader &b = e.dsPICBootloader;
        const QString esperado = QString::fromLatin1(c.modelo + " - " + c.versao);
        EXPECT_EQ(painel, QStringList{esperado});
        EXPECT_EQ(e.StatusECU(), esperado);
        EXPECT_EQ(b.ModeloECU, QString::fromLatin1(c.modelo));
        // A J9 version is stored only in VersaoECUJ9, and any other model's version goes only to
        // VersaoECUX9.
        EXPECT_EQ(b.VersaoECUJ9, c.modelo == "J9" ? QString::fromLatin1(c.versao) : QString());
        EXPECT_EQ(b.VersaoECUX9, c.modelo != "J9" ? QString::fromLatin1(c.versao) : QString());
        EXPECT_TRUE(b.BuscarVersaoECUOK);
        EXPECT_FALSE(b.BuscarVersaoECU);
        EXPECT_TRUE(b.Conectado);
        EXPECT_EQ(e.QtdConexao, 1);
        EXPECT_EQ(b.QtdBusca, 1);
        EXPECT_EQ(botoes, QList<bool>{true});
        // Exactly one frame means the first valid answer ended the identification.
        EXPECT_EQ(sim.frames().size(), 1);
        EXPECT_EQ(sim.frames()[0].bytes, QByteArray("<Zembrax_Map_ID"));
        EXPECT_TRUE(debugMessages().contains("Conectando... BootloaderECUVersaoInfo ( Tentativa: 1 )"));
        QFile::remove(TEuFTDI::ArquivoDebug());
    }
}

TEST_F(LinkECU, AnswersThatNameNoModelAskAgainUpToTenTimes)
{
    // Each answer arrives but holds no model, so every attempt costs one query: 10 attempts give
    // 10 Identify requests and the link stays connected.
    const QByteArray respostas[] = {
        "<Ok>", "<Na>", "<Ok 8.52.0", "<Na 8.52.0",
        "<J9 8.5",            // too short to hold its version
        "<J- 8.52.0",         // not two letters or digits
        "<\x01\x7F 8.52.0", // control characters
        "<\xC9\xE7 8.52.0", // letters outside ASCII
    };
    for (const QByteArray &r : respostas) {
        SCOPED_TRACE(r.constData());
        SimulatedEcu sim;
        sim.install();
        sim.setIdentityAnswer(r);
        TEuFTDI l(&sim);
        TLinkECU e(l);
        l.Conectar();
        EXPECT_EQ(e.QtdConexao, 10);
        EXPECT_EQ(sim.count(Req::Identify), 10);
        EXPECT_TRUE(e.StatusECU().isEmpty());
        EXPECT_TRUE(e.dsPICBootloader.ModeloECU.isEmpty());
        EXPECT_FALSE(e.dsPICBootloader.BuscarVersaoECUOK);
        EXPECT_FALSE(e.dsPICBootloader.BuscarVersaoECU);
        EXPECT_TRUE(l.Conectado);
    }
}

// With no answer at all, each of the 10 attempts writes the query four times: 10 × 4 = 40.
TEST_F(LinkECU, ASilentEcuCostsTenQueriesOfFourWrites)
{
    ecu.setIdentityAnswer({});
    link.Conectar();
    EXPECT_EQ(ecuLink.QtdConexao, 10);
    EXPECT_EQ(ecu.count(Req::Identify), 40);
    EXPECT_EQ(ecu.resets(0), 40);
    EXPECT_TRUE(status.isEmpty());
    EXPECT_TRUE(link.Conectado);
    EXPECT_EQ(comandos, QList<bool>{true});
    EXPECT_FALSE(link.Ocupado());
}

TEST_F(LinkECU, IdentificationStopsAtTheFirstModelAnswer)
{
    // Two bad answers, then a good one: attempts 1 and 2 fail, attempt 3 identifies, so both
    // counts stop at 3.
    ecu.failNext(Req::Identify, Fault::repeat6(), 2);
    link.Conectar();
    EXPECT_EQ(ecuLink.QtdConexao, 3);
    EXPECT_EQ(ecu.count(Req::Identify), 3);
    EXPECT_EQ(ecuLink.StatusECU(), "J9 - 8.52.0");
}

TEST_F(LinkECU, LaterBootloaderAnswersAreNotTakenForAnIdentification)
{
    ecu.setIdentityAnswer("<Ok>");
    QList<int> bootloader;
    ecuLink.RegistrarTratadorBootloader([&](int n) { bootloader << n; });
    link.Conectar();
    // The handler may already hold calls from the failed connection; only the boot frame's call is
    // counted.
    bootloader.clear();

    // a boot-information answer: 01 10 01 ..., whose characters 2-3 are no model
    const QByteArray info = SimulatedEcu::bootFrame(QByteArray(1, 1));
    link.WritePROGRAM(put(info));

    EXPECT_EQ(bootloader.size(), 1);
    EXPECT_TRUE(boot().ModeloECU.isEmpty());
    EXPECT_TRUE(ecuLink.StatusECU().isEmpty());
    EXPECT_FALSE(boot().BuscarVersaoECU);
}

// The failed write is absorbed inside Conectar, and the disconnection is noticed only by the next
// TimerConectar probe.
TEST_F(LinkECU, AFailedIdentificationWriteNeverEscapesTheConnectEvent)
{
    ecu.failNext(Req::Identify, Fault::unplug());
    EXPECT_NO_THROW(link.Conectar());
    EXPECT_TRUE(ecuLink.StatusECU().isEmpty());
    EXPECT_EQ(ecuLink.QtdConexao, 1);
    EXPECT_FALSE(link.Ocupado());
    link.TimerConectar(); // the probe sees the adapter gone
    EXPECT_FALSE(link.Conectado);
}

// While an upload is flagged, the connection skips the query but still enables the buttons.
TEST_F(LinkECU, NoQueryWhileUploadingOrWhenAlreadyIdentified)
{
    ecuLink.ECU_Baixar = true;
    link.Conectar();
    EXPECT_EQ(ecu.count(Req::Identify), 0);
    EXPECT_EQ(comandos, QList<bool>{true});

    ecuLink.ECU_Baixar = false;
    ecuLink.EuFTDIConectado();
    EXPECT_EQ(ecu.count(Req::Identify), 1);
    // No second query, because an ECU is already identified.
    ecuLink.EuFTDIConectado(); // panel 3 already shows the ECU
    EXPECT_EQ(ecu.count(Req::Identify), 1);
}

// A disconnect disables the buttons, sends one empty status text, and resets both the attempt
// counter and the bootloader's identity. No message is shown because no update was running.
TEST_F(LinkECU, DisconnectForgetsTheEcuAndReconnectAsksAgain)
{
    link.Conectar();
    ASSERT_EQ(ecuLink.StatusECU(), "J9 - 8.52.0");
    comandos.clear();
    status.clear();

    ecu.unplug();
    link.TimerConectar();

    EXPECT_EQ(comandos, QList<bool>{false});
    EXPECT_EQ(status, QStringList{QString()});
    EXPECT_TRUE(ecuLink.StatusECU().isEmpty());
    EXPECT_TRUE(boot().ModeloECU.isEmpty());
    EXPECT_TRUE(boot().VersaoECUJ9.isEmpty());
    EXPECT_FALSE(boot().BuscarVersaoECUOK);
    EXPECT_FALSE(boot().Conectado);
    EXPECT_EQ(ecuLink.QtdConexao, 0);
    EXPECT_TRUE(mensagens.isEmpty());

    ecu.plug();
    link.TimerConectar();
    EXPECT_EQ(ecuLink.QtdConexao, 1);
    EXPECT_EQ(ecuLink.StatusECU(), "J9 - 8.52.0");
}

// The warning text is chosen by Idioma 0 to 3, in the order Portuguese, English, French, Spanish.
// Atualizando survives the disconnect and is cleared only by the next connection.
TEST_F(LinkECU, DisconnectDuringAFirmwareUpdateWarnsInTheUsersLanguage)
{
    const QString textos[] = {
        QStringLiteral("Erro ao tentar atualizar ECU\r\nDesconecte o módulo ECU e tente novamente!"),
        QStringLiteral("Error while trying to update ECU\r\nDisconnect the ECU module and try again!"),
        QStringLiteral("Erreur lors de la tentative de mise à jour de l'ECU\r\nDéconnectez le module ECU et réessayez\u00A0!"),
        QStringLiteral("Error al intentar actualizar ECU\r\n¡Desconecte el módulo ECU e inténtelo de nuevo!"),
    };
    link.Conectar();
    for (int idioma = 0; idioma < 4; ++idioma) {
        mensagens.clear();
        ecuLink.Idioma = idioma;
        ecuLink.dsPICBootloader.Atualizando = true;
        ecuLink.EuFTDIDesconectado();
        EXPECT_EQ(mensagens, QStringList{textos[idioma]});
        EXPECT_TRUE(boot().Atualizando);
    }
    // a new connection ends the update state
    ecuLink.EuFTDIConectado();
    EXPECT_FALSE(boot().Atualizando);
}

// ---- reply dispatch -------------------------------------------------------------------------

TEST_F(LinkECU, RepliesGoToTheHandlerOfTheCurrentCommandWithTheirTrace)
{
    // Handlers for all eight commands are registered. After command c, the handlers 0..c each hold
    // exactly one call, so each reply reached only its own command's handler.
    link.Conectar();
    std::array<QList<int>, 8> recebidos;
    for (int c = 0; c < 8; ++c)
        ecuLink.RegistrarTratador(TComando(c), [&recebidos, c](int n) { recebidos[size_t(c)] << n; });
    const QByteArray quadro("0123456789ABCDEFGHIJKLM");
    ecu.setRealTimeFrame(quadro);

    for (int c = 0; c < 8; ++c) {
        SCOPED_TRACE(c);
        trace.clear();
        ecuLink.SetComando(TComando(c));
        link.WriteTempoReal(put("<Datalogger>R"));
        for (int k = 0; k < 8; ++k) EXPECT_EQ(recebidos[size_t(k)].size(), k <= c ? 1 : 0);
        EXPECT_EQ(recebidos[size_t(c)], QList<int>{23});
        // The trace shows the first 16 characters of the 23-byte frame, then its length.
        EXPECT_EQ(trace, (QStringList{"0123456789ABCDEF", "Tamanho: 23"}));
    }
}

// A 4-byte reply is still traced as 16 characters: "<Ok>" followed by 12 NULs.
TEST_F(LinkECU, TraceShowsSixteenCharactersOfAShortReply)
{
    link.Conectar();
    ecuLink.SetComando(ft_mapa);
    link.WriteMapa(put("<Zembrax_Map_0D"));
    EXPECT_EQ(trace, (QStringList{QStringLiteral("<Ok>") + QString(12, QChar(0)), "Tamanho: 4"}));
}

// A cancelled operation drops the reply before both the trace and the handler.
TEST_F(LinkECU, ACancelledOperationDropsTheReply)
{
    link.Conectar();
    bool tratado = false;
    ecuLink.RegistrarTratador(ft_temporeal, [&](int) { tratado = true; });
    ecuLink.SetComando(ft_temporeal);
    ecuLink.OnCancelado = [] { return true; };
    link.WriteTempoReal(put("<Datalogger>R"));
    EXPECT_FALSE(tratado);
    EXPECT_TRUE(trace.isEmpty());
}

// The outer map step's 4-byte acknowledge makes the handler ask for block 0 with an expected
// length of 896. Every block-0 request then goes unanswered, giving 17 requests. The nested call's
// abort leaves the outer WriteMapa as EAbort, the handler never sees a reply to block 0, and the
// link is no longer busy afterwards.
TEST_F(LinkECU, AChainRunsNestedAndItsSilentAbortReachesTheStarter)
{
    link.Conectar();
    ecu.clearWaits();
    // map step -> ack -> block 0 request -> no answer at all
    ecu.failNext(Req::MapBlock0Request, Fault::noReply(), 100);
    QList<int> tamanhos;
    ecuLink.RegistrarTratador(ft_mapa, [&](int n) {
        tamanhos << n;
        EXPECT_TRUE(link.Ocupado());
        if (n == 4) {
            link.iMapaBaixado = 1;
            link.WriteMapa(put("<Zembrax_Map_00"), 896);
        }
    });
    ecuLink.SetComando(ft_mapa);
    link.Modo = mdMapa;
    link.iMapaBaixado = 0;

    EXPECT_THROW(link.WriteMapa(put("<Zembrax_Map_0D"), TEuFTDI::RespostaCurta), EAbort);

    EXPECT_EQ(tamanhos, QList<int>{4});
    EXPECT_EQ(ecu.count(Req::MapBlock0Request), 17);
    EXPECT_EQ(ecu.waits().mid(0, 4), EsperasDoLink({50, 1000}));
    EXPECT_FALSE(link.Ocupado());
}
