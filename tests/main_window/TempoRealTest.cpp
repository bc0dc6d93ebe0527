// Real-time mode in the real main window against the simulated ECU: switching on
// and off, the panel and its texts, one request per tick, the live record, the
// pauses around the map transfers and the faults of the link.

#include "EsperasDoLink.h"
#include "TempoRealTeste.h"

#include "EuInstrumentos.h"
#include "JanelaMapaTeste.h"
#include "uConfigLogger.h"
#include "uDownloadMapa.h"
#include "uEuFTDI.h"
#include "uMapaECU.h"

#include <QLabel>

using Req = SimulatedEcu::Request;
using Fault = SimulatedEcu::Fault;

class TempoRealPrincipal : public TempoRealFixture {
protected:
    int pedidos() const { return ecu.count(Req::RealTime); }
    QList<Req> pedidosDesde(int primeiro) const
    {
        QList<Req> out;
        for (const auto &f : ecu.frames().mid(primeiro))
            if (f.delivered) out << f.kind;
        return out;
    }
    // The texts of the value labels, to see that nothing changed.
    static QStringList textos(TformPrincipal &w)
    {
        TPainelTempoReal &p = painel(w);
        QStringList out;
        for (QLabel *l : {p.lbTempInjA, p.lbTempInjB, p.lbPonto, p.lbTempMotor, p.lbTempAr, p.lbTensaoBateria,
                          p.lbPressComb, p.lbPressOleo})
            out << l->text();
        out << QString::number(p.gaugeRPM->Valor()) << QString::number(p.gaugeMAP->Valor())
            << QString::number(p.gaugeTPS->Valor()) << QString::number(p.GaugeSonda->Valor());
        return out;
    }
};

TEST_F(TempoRealPrincipal, LigaEDesligaPeloBotaoComSuasPerguntas)
{
    TformPrincipal &w = conectada();
    EXPECT_TRUE(w.btnModoTempoReal->isEnabled());
    EXPECT_EQ(w.pnlTempoReal->height(), 1);
    EXPECT_EQ(w.btnModoTempoReal->text(), QStringLiteral("Iniciar tempo real"));
    EXPECT_FALSE(w.TimerTempoReal->isActive());

    // "Não" changes nothing.
    modal.click(QStringLiteral("Não"));
    w.btnModoTempoReal->click();
    EXPECT_TRUE(modal.last().text.endsWith(QStringLiteral("\nDeseja habilitar o modo tempo real?")));
    EXPECT_FALSE(modo(w).Ligado());
    EXPECT_FALSE(w.TimerTempoReal->isActive());
    EXPECT_FALSE(dm.TempoRealAtivo);

    ligar(w, false);
    EXPECT_EQ(w.btnModoTempoReal->text(), QStringLiteral("Parar tempo real"));
    EXPECT_EQ(w.btnModoTempoReal->toolTip(), QStringLiteral("Parar tempo real"));
    EXPECT_EQ(w.pnlTempoReal->maximumHeight(), 215);
    QApplication::processEvents();
    EXPECT_EQ(w.pnlTempoReal->height(), 215);
    EXPECT_TRUE(dm.TempoRealAtivo);
    EXPECT_TRUE(w.TimerTempoReal->isActive());
    EXPECT_EQ(w.TimerTempoReal->interval(), 150);

    // The timer's own ticks ask the ECU, and the replies light the link LED.
    const int antes = pedidos();
    QTRY_VERIFY_WITH_TIMEOUT(pedidos() >= antes + 2 && painel(w).ledTempoReal->Aceso(), 10000);
    EXPECT_EQ(dm.FTempoReal.RPM, 3000);

    modal.click(QStringLiteral("Não"));
    w.btnModoTempoReal->click();
    EXPECT_TRUE(modal.last().text.endsWith(QStringLiteral("\nDeseja parar o modo tempo real?")));
    EXPECT_TRUE(modo(w).Ligado());
    EXPECT_TRUE(w.TimerTempoReal->isActive());

    modal.click(QStringLiteral("Sim"));
    w.btnModoTempoReal->click();
    EXPECT_FALSE(modo(w).Ligado());
    EXPECT_EQ(w.btnModoTempoReal->text(), QStringLiteral("Iniciar tempo real"));
    EXPECT_EQ(w.pnlTempoReal->maximumHeight(), 1);
    EXPECT_FALSE(w.TimerTempoReal->isActive());
    EXPECT_FALSE(dm.TempoRealAtivo);
    // The live record keeps the last reply.
    EXPECT_EQ(dm.FTempoReal.RPM, 3000);
}

TEST_F(TempoRealPrincipal, OQuadroTrabalhadoNoPainelENoRegistroVivo)
{
    TformPrincipal &w = conectada();
    ligar(w);
    TPainelTempoReal &p = painel(w);
    // The start texts, in the program's number format.
    EXPECT_EQ(p.lbTempInjA->text(), QStringLiteral("0,000 ms"));
    EXPECT_EQ(p.lbPonto->text(), QStringLiteral("0,0 ° APMS"));
    EXPECT_EQ(p.lbTensaoBateria->text(), QStringLiteral("13,4 V"));
    ecu.setRealTimeFrame(QuadroTrabalhado());
    const int primeiro = int(ecu.frames().size());

    tick(w);

    ASSERT_EQ(ecu.frames().size(), primeiro + 1);
    EXPECT_EQ(ecu.frames().last().bytes, QByteArray("<Datalogger>R"));
    EXPECT_EQ(w.EuFTDI->Modo, mdTempoReal);
    EXPECT_EQ(w.Comando(), ft_temporeal);
    EXPECT_EQ(ecu.waits().mid(ecu.waits().size() - 2), EsperasDoLink({50}));
    // Brazilian number format, the units as the program writes them.
    EXPECT_EQ(p.lbTempInjA->text(), QStringLiteral("1,060 ms"));
    EXPECT_EQ(p.lbTempInjB->text(), QStringLiteral("2,120 ms"));
    EXPECT_EQ(p.lbPonto->text(), QStringLiteral("10,25 ° APMS"));
    EXPECT_EQ(p.lbTempMotor->text(), QStringLiteral("90 °C"));
    EXPECT_EQ(p.lbTempAr->text(), QStringLiteral("30 °C"));
    EXPECT_EQ(p.lbTensaoBateria->text(), QStringLiteral("14 V"));
    EXPECT_EQ(p.lbPressComb->text(), QStringLiteral("3,00 bar"));
    EXPECT_EQ(p.lbPressOleo->text(), QStringLiteral("4,00 bar"));
    EXPECT_DOUBLE_EQ(p.gaugeRPM->Valor(), 3.0);
    EXPECT_DOUBLE_EQ(p.gaugeMAP->Valor(), 0.0);
    EXPECT_DOUBLE_EQ(p.gaugeTPS->Valor(), 45.0);
    EXPECT_DOUBLE_EQ(p.GaugeSonda->Valor(), 0.87);
    EXPECT_TRUE(p.ledCorte->Aceso());
    EXPECT_TRUE(p.ledVentoinha->Aceso());
    EXPECT_TRUE(p.ledShift->Aceso());
    EXPECT_TRUE(p.ledTempoReal->Aceso());
    EXPECT_EQ(dm.FTempoReal.RPM, 3000);
    EXPECT_EQ(dm.FTempoReal.MAP, 0);
    EXPECT_DOUBLE_EQ(dm.FTempoReal.TIA, 1.06);
    EXPECT_DOUBLE_EQ(dm.FTempoReal.TIB, 2.12);
    EXPECT_EQ(dm.FTempoReal.PontoIgnicao, 10.25);
    EXPECT_EQ(dm.FTempoReal.TempMotor, 110);
    EXPECT_EQ(dm.FTempoReal.TempAr, 50);
    EXPECT_EQ(dm.FTempoReal.TPS, 45);
    // The dispatcher's two trace lines for the reply.
    const QStringList trace = linhasTrace();
    ASSERT_GE(trace.size(), 2);
    EXPECT_TRUE(trace.last().endsWith(QStringLiteral("Tamanho: 23")));

    // No temperature reading: the labels keep their text, the record takes the byte.
    // MAP 0,0 is -1 bar; a two-step byte other than 0 puts the LED out.
    ecu.setRealTimeFrame(QuadroTrabalhado({{4, 0}, {5, 0}, {13, 255}, {14, 255}, {20, 1}, {21, 0}, {22, 0}}));
    tick(w);
    EXPECT_EQ(p.lbTempMotor->text(), QStringLiteral("90 °C"));
    EXPECT_EQ(p.lbTempAr->text(), QStringLiteral("30 °C"));
    EXPECT_EQ(dm.FTempoReal.TempMotor, 255);
    EXPECT_EQ(dm.FTempoReal.TempAr, 255);
    EXPECT_DOUBLE_EQ(p.gaugeMAP->Valor(), -1.0);
    EXPECT_EQ(dm.FTempoReal.MAP, -1);
    EXPECT_FALSE(p.ledCorte->Aceso());
    EXPECT_FALSE(p.ledVentoinha->Aceso());
    EXPECT_FALSE(p.ledShift->Aceso());
}

TEST_F(TempoRealPrincipal, PressoesSoParaOsSensoresConfigurados)
{
    TformPrincipal &w = conectada();
    TPainelTempoReal &p = painel(w);
    // Without a map the labels keep their visibility.
    ligar(w);
    EXPECT_TRUE(p.lbPressComb->isVisible());
    EXPECT_TRUE(p.lbPressOleo->isVisible());
    struct {
        const char *nome;
        TTipoSensorPressao comb, oleo;
    } casos[] = {{"nenhum", spDesligado, spDesligado},
                 {"só combustível", spVDO, spDesligado},
                 {"só óleo", spDesligado, spPS10},
                 {"os dois", spPS10, spVDO}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        auto mapa = std::make_unique<TZembrax>();
        mapa->CarregarDados();
        mapa->Configuracoes.SensorPressaoComb = c.comb;
        mapa->Configuracoes.SensorPressaoOleo = c.oleo;
        DefinirMapaAtual(std::move(mapa));
        modal.click(QStringLiteral("Sim"));
        w.btnModoTempoReal->click(); // off
        ligar(w);
        EXPECT_EQ(p.lbPressComb->isVisible(), c.comb != spDesligado);
        EXPECT_EQ(p.lbPressOleo->isVisible(), c.oleo != spDesligado);
    }
}

TEST_F(TempoRealPrincipal, UmPedidoPorTickENenhumSemEcuOuComOutraCadeia)
{
    TformPrincipal &w = conectada();
    ligar(w);
    const int primeiro = int(ecu.frames().size());
    for (int i = 0; i < 5; ++i) tick(w);
    EXPECT_EQ(pedidosDesde(primeiro), QList<Req>(5, Req::RealTime));

    // Another chain holds the link: the tick sends nothing.
    {
        TLinkOcupado cadeia(*w.EuFTDI);
        tick(w);
    }
    EXPECT_EQ(ecu.frames().size(), primeiro + 5);
    tick(w);
    EXPECT_EQ(ecu.frames().size(), primeiro + 6);

    // No ECU: nothing either.
    w.EuFTDI->Desconectar();
    tick(w);
    EXPECT_EQ(ecu.frames().size(), primeiro + 6);
}

TEST_F(TempoRealPrincipal, PausaNoDownloadENoEnvioERetomaComoQuerQueTerminem)
{
    ecu.setBlock(0, Imagem());
    TformPrincipal &w = conectada();
    ligar(w);
    bool tickDuranteATransferencia = false;
    int pedidosDuranteATransferencia = 0;
    const int antes = pedidos();
    // At every reply of a transfer: the timer is paused, and a tick that comes anyway sends nothing.
    w.LinkECU->OnTrace = [&](const QString &t) {
        GravarTrace(t);
        const TDownloadMapa &d = w.MapaECU->Download();
        if (!d.BaixandoMapa && !d.EnviandoMapa) return;
        tickDuranteATransferencia = tickDuranteATransferencia || w.TimerTempoReal->isActive();
        const int n = pedidos();
        tick(w);
        pedidosDuranteATransferencia += pedidos() - n;
    };

    w.btnECU_Baixar->click();
    ASSERT_NE(MapaAtual(), nullptr);
    EXPECT_FALSE(tickDuranteATransferencia);
    EXPECT_EQ(pedidosDuranteATransferencia, 0);
    EXPECT_TRUE(w.TimerTempoReal->isActive());

    // The map just read and not edited: nothing to ask before the upload.
    w.btnECU_Enviar->click();
    EXPECT_FALSE(tickDuranteATransferencia);
    EXPECT_EQ(pedidosDuranteATransferencia, 0);
    EXPECT_TRUE(w.TimerTempoReal->isActive());

    // A download that fails (the ECU stops answering) resumes real time too.
    ecu.failNext(Req::MapBlock0Request, Fault::noReply(), 17);
    modal.click(QStringLiteral("Ok"));
    w.btnECU_Baixar->click();
    EXPECT_TRUE(modal.last().text.contains(QStringLiteral("Não foi possível baixar o mapa da ECU.")));
    EXPECT_TRUE(w.TimerTempoReal->isActive());
    EXPECT_EQ(pedidos(), antes);
    EXPECT_FALSE(w.EuFTDI->Ocupado());
    tick(w);
    EXPECT_EQ(pedidos(), antes + 1);

    // Switched off while paused: the end of the transfer does not start it again.
    modo(w).Pausar();
    modal.click(QStringLiteral("Sim"));
    w.btnModoTempoReal->click();
    EXPECT_FALSE(modo(w).Ligado());
    modo(w).Retomar();
    EXPECT_FALSE(w.TimerTempoReal->isActive());
}

TEST_F(TempoRealPrincipal, RespostaCurtaNaoViraValores)
{
    ConfigLogger().SetModoDebug(true);
    TformPrincipal &w = conectada();
    ligar(w);
    ecu.setRealTimeFrame(QuadroTrabalhado());
    tick(w);
    const QStringList antes = textos(w);
    const TTempoReal registro = dm.FTempoReal;

    for (int n : {21, 6, 4}) {
        SCOPED_TRACE(n);
        ecu.failNext(Req::RealTime, Fault::wrongLength(n));
        tick(w);
        EXPECT_EQ(textos(w), antes);
        EXPECT_FALSE(painel(w).ledTempoReal->Aceso());
        EXPECT_TRUE(painel(w).ledCorte->Aceso());
        EXPECT_EQ(dm.FTempoReal.RPM, registro.RPM);
        EXPECT_EQ(dm.FTempoReal.TempMotor, registro.TempMotor);
    }
    EXPECT_EQ(modo(w).RespostasCurtas(), 3);
    EXPECT_TRUE(LinhasLogger().last().endsWith(QStringLiteral("Tempo real: resposta curta de 4 bytes (3 até agora)")))
        << LinhasLogger().last().toStdString();
    EXPECT_TRUE(w.TimerTempoReal->isActive());

    tick(w);
    EXPECT_TRUE(painel(w).ledTempoReal->Aceso());
    EXPECT_TRUE(painel(w).ledShift->Aceso());

    // 22 bytes are a reading without the shift-light flag.
    ecu.failNext(Req::RealTime, Fault::wrongLength(22));
    tick(w);
    EXPECT_EQ(textos(w), antes);
    EXPECT_TRUE(painel(w).ledTempoReal->Aceso());
    EXPECT_FALSE(painel(w).ledShift->Aceso());
    EXPECT_TRUE(painel(w).ledVentoinha->Aceso());
    EXPECT_EQ(modo(w).RespostasCurtas(), 3);
}

TEST_F(TempoRealPrincipal, SemRespostaEAdaptadorDesligadoNaoTravamOTempoReal)
{
    TformPrincipal &w = conectada();
    ligar(w, false);
    ecu.setRealTimeFrame(QuadroTrabalhado());
    QTRY_VERIFY_WITH_TIMEOUT(painel(w).ledTempoReal->Aceso(), 10000);
    w.TimerTempoReal->setInterval(3600 * 1000);
    const QStringList antes = textos(w);

    // No reply: the link's polls end quietly, nothing is shown, no box.
    ecu.failNext(Req::RealTime, Fault::noReply(), 17);
    tick(w);
    EXPECT_EQ(textos(w), antes);
    EXPECT_FALSE(painel(w).ledTempoReal->Aceso());
    EXPECT_EQ(modal.shown().size(), 1); // only the switch-on question
    EXPECT_TRUE(w.EuFTDI->Conectado);
    EXPECT_FALSE(w.EuFTDI->Ocupado());
    tick(w);
    EXPECT_TRUE(painel(w).ledTempoReal->Aceso());

    // The adapter goes away: the failed request disconnects the link at once, and the
    // ticks send nothing while it is gone.
    ecu.unplug();
    tick(w);
    EXPECT_FALSE(w.EuFTDI->Conectado);
    EXPECT_FALSE(w.btnModoTempoReal->isEnabled());
    EXPECT_FALSE(painel(w).ledTempoReal->Aceso());
    EXPECT_EQ(textos(w), antes);
    const int quadros = int(ecu.frames().size());
    tick(w);
    EXPECT_EQ(ecu.frames().size(), quadros);
    EXPECT_TRUE(modo(w).Ligado());
    EXPECT_EQ(modal.shown().size(), 1);

    // Back again: the link reconnects by itself and the polling goes on.
    ecu.setRealTimeFrame(QuadroTrabalhado({{0, 0x0F}, {1, 0xA0}}));
    w.TimerTempoReal->setInterval(150);
    ecu.plug();
    QTRY_VERIFY_WITH_TIMEOUT(w.EuFTDI->Conectado && painel(w).ledTempoReal->Aceso(), 10000);
    EXPECT_EQ(dm.FTempoReal.RPM, 4000);
    EXPECT_TRUE(w.btnModoTempoReal->isEnabled());
}

TEST_F(TempoRealPrincipal, TextosNoIdiomaEscolhido)
{
    escreverConfig(QStringLiteral("Idioma"), QStringLiteral("FR"));
    TformPrincipal &w = conectada();
    EXPECT_EQ(w.btnModoTempoReal->text(), QStringLiteral("Démarrer le temps réel"));
    // The boxes' buttons speak the language too.
    modal.click(QStringLiteral("Oui"));
    w.btnModoTempoReal->click();
    EXPECT_TRUE(modal.last().text.endsWith(QStringLiteral("Voulez-vous activer le mode temps réel\u00A0?")));
    EXPECT_EQ(w.btnModoTempoReal->text(), QStringLiteral("Arrêter le temps réel"));
    // Applying the language again (after the preferences) keeps the state's caption.
    w.CarregarTraducao();
    EXPECT_EQ(w.btnModoTempoReal->text(), QStringLiteral("Arrêter le temps réel"));
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("lbLegendaTempInjA"))->text(), QStringLiteral("Injection A"));
}
