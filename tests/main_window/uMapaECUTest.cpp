// The map roads in the real main window against the simulated ECU: its buttons,
// boxes, status bar, trace file and key F2.

#include "PrincipalFixture.h"

#include "JanelaMapaTeste.h"
#include "uArquivosMapaJanela.h"
#include "uFormConfigEscalaPressao.h"
#include "uMapaECU.h"

#include "uUtils.h"

#include <QPointer>
#include <QToolButton>
#include <algorithm>

class MapaECUPrincipal : public PrincipalFixture {
protected:
    ModalScript modal;

    TformPrincipal &conectada()
    {
        ecu.plug();
        ecu.setBlock(0, Imagem());
        TformPrincipal &w = mostrar();
        w.TimerAbout->stop();
        w.TimerAtualizacao->stop();
        EXPECT_TRUE(w.EuFTDI->Conectado);
        EXPECT_TRUE(w.btnECU_Baixar->isEnabled());
        return w;
    }
    QList<int> tamanhosDesde(int primeiro) const
    {
        QList<int> out;
        for (const auto &f : ecu.frames().mid(primeiro)) out << int(f.bytes.size());
        return out;
    }
    // Transfers over: time-out stopped, flags clear, buttons back.
    static void esperarFimLimpo(TformPrincipal &w)
    {
        EXPECT_FALSE(w.TimeOut->isActive());
        EXPECT_FALSE(w.MapaECU->Download().BaixandoMapa);
        EXPECT_FALSE(w.MapaECU->Download().EnviandoMapa);
        EXPECT_FALSE(w.LinkECU->ECU_Baixar);
        EXPECT_FALSE(w.ProgressDownload);
        for (QToolButton *b : {w.btnECU_Baixar, w.btnECU_Enviar, w.btnTrocarMapa}) EXPECT_TRUE(b->isEnabled());
    }
};

TEST_F(MapaECUPrincipal, BaixarEditarEnviarPelosBotoes)
{
    TformPrincipal &w = conectada();
    int primeiro = int(ecu.frames().size());

    w.btnECU_Baixar->click();

    ASSERT_NE(MapaAtual(), nullptr);
    EXPECT_EQ(tamanhosDesde(primeiro), QList<int>(6, 15));
    EXPECT_EQ(w.xMap_01, ecu.block(1) + QByteArray(1, '\0'));
    EXPECT_EQ(w.Painel(1), QStringLiteral("Operação realizada com sucesso!"));
    const QStringList trace = linhasTrace();
    const auto tem = [&](const QString &t) {
        return std::any_of(trace.begin(), trace.end(), [&](const QString &l) { return l.endsWith(t); });
    };
    EXPECT_TRUE(tem(QStringLiteral("Iniciando processo de baixar mapa")));
    EXPECT_TRUE(tem(QStringLiteral("Processo de baixa de mapa sucesso")));
    esperarFimLimpo(w);

    Currency &v = MapaAtual()->Ignicao.IgnicaoXRPM[20];
    v = v == Currency(15) ? Currency(16) : Currency(15);
    primeiro = int(ecu.frames().size());
    modal.click(QStringLiteral("Não"));

    w.btnECU_Enviar->click();

    EXPECT_TRUE(modal.last().text.startsWith(QStringLiteral("Deseja salvar as alterações do mapa no PC?")));
    EXPECT_EQ(tamanhosDesde(primeiro), (QList<int>{15, 896, 15, 128, 15, 256}));
    QByteArray bloco0(EtiquetaBloco[0]);
    for (int i = 16; i < 896; ++i) bloco0.append(char(MapaAtual()->RX[i]));
    EXPECT_EQ(ecu.block(0), bloco0);
    EXPECT_EQ(ecu.blockWrites(0), 1);
    esperarFimLimpo(w);

    // What the ECU holds now comes back with the edit. The map, edited since it was read
    // and not saved to the PC, is asked about before the download replaces it.
    const Currency editado = v;
    modal.click(QStringLiteral("&Não"));
    w.btnECU_Baixar->click();
    EXPECT_TRUE(modal.last().text.startsWith(QStringLiteral("Deseja salvar as alterações do mapa no PC?")));
    EXPECT_EQ(MapaAtual()->Ignicao.IgnicaoXRPM[20], editado);
}

TEST_F(MapaECUPrincipal, TrocarMapaAtivoPeloBotao)
{
    TformPrincipal &w = conectada();
    w.btnECU_Baixar->click();
    // The map just read and not edited: no question about saving it.
    modal.answer(EscolherLinha(3)).click(QStringLiteral("Não"));

    w.btnTrocarMapa->click();

    EXPECT_EQ(modal.shown().size(), 2);
    EXPECT_EQ(modal.shown()[0].className, QStringLiteral("TformMapas"));
    EXPECT_TRUE(modal.last().text.endsWith(QStringLiteral("\nDeseja baixar o novo mapa selecionado?")));
    EXPECT_EQ(ecu.block(1)[16], 4);
    EXPECT_EQ(MapaAtual()->ControleMapa.MapaAtivo, 4);
    esperarFimLimpo(w);
}

// The active map the ECU confirmed is a fact about the ECU, not an edit: the undo
// takes the edit back and keeps the ECU's slot, and the old slot can be chosen again.
TEST_F(MapaECUPrincipal, DesfazerDepoisDeTrocarMapaMantemOMapaAtivoDaECU)
{
    TformPrincipal &w = conectada();
    w.btnECU_Baixar->click();
    ASSERT_NE(MapaAtual(), nullptr);
    ASSERT_EQ(MapaAtual()->ControleMapa.MapaAtivo, 1);
    const auto imagem = [] {
        QByteArray b;
        for (uint8_t x : MapaAtual()->RX) b.append(char(x));
        return b;
    };
    const QByteArray baixada = imagem();
    modal.answer(EscolherLinha(2)).click(QStringLiteral("Não"));
    w.btnTrocarMapa->click();
    ASSERT_EQ(ecu.block(1)[16], 3);
    ASSERT_EQ(MapaAtual()->ControleMapa.MapaAtivo, 3);

    TZembrax *editado = MapaAtual();
    editado->Injecao.MapaPrincipal_A[3] = editado->Injecao.MapaPrincipal_A[3] + Currency(1);
    editado->Salvar(w.Blocos);
    ASSERT_NE(imagem(), baixada);
    w.StatusBar(QString());
    const int caixas = int(modal.shown().size());
    modal.click(QStringLiteral("&Sim"));
    w.btnDesfazerAlteracoes->click();

    ASSERT_NE(MapaAtual(), nullptr);
    EXPECT_NE(MapaAtual(), editado);
    EXPECT_EQ(MapaAtual()->ControleMapa.MapaAtivo, 3);
    EXPECT_TRUE(MapaAtual()->ControleMapa.NomeMapaAtivo().endsWith(QStringLiteral("Mapa 3")));
    EXPECT_EQ(imagem(), baixada);
    // Only the undo's question, then the success: the map is back as it arrived.
    EXPECT_EQ(int(modal.shown().size()), caixas + 1);
    EXPECT_EQ(w.Painel(1), QStringLiteral("Operação realizada com sucesso!"));
    EXPECT_TRUE(w.ArquivosMapa->Arquivos().MapaComoChegou());

    // Slot 1 is another slot again: choosing it sends block 1 with it.
    const int primeiro = int(ecu.frames().size());
    modal.answer(EscolherLinha(0)).click(QStringLiteral("Não"));
    w.btnTrocarMapa->click();
    EXPECT_EQ(tamanhosDesde(primeiro), (QList<int>{15, 128}));
    EXPECT_EQ(ecu.block(1)[16], 1);
    EXPECT_EQ(MapaAtual()->ControleMapa.MapaAtivo, 1);
    esperarFimLimpo(w);
}

TEST_F(MapaECUPrincipal, SenhaDoMapaNoDownloadPelaJanela)
{
    ecu.setBlock(0, ComSenha(Imagem(), 493, "2468"));
    ecu.plug();
    TformPrincipal &w = mostrar();
    w.TimerAbout->stop();
    w.TimerAtualizacao->stop();

    modal.answer(DigitarSenhas(QStringList(6, QStringLiteral("1357"))));
    for (int i = 0; i < 6; ++i) modal.click(QStringLiteral("Ok"));
    w.btnECU_Baixar->click();
    EXPECT_EQ(MapaAtual(), nullptr);
    EXPECT_NE(w.Painel(1), QStringLiteral("Operação realizada com sucesso!"));
    esperarFimLimpo(w);

    modal.answer(DigitarSenhas({QStringLiteral("2468")}));
    w.btnECU_Baixar->click();
    ASSERT_NE(MapaAtual(), nullptr);
    EXPECT_EQ(MapaAtual()->ControleMapa.Senha, QStringLiteral("2468"));
}

TEST_F(MapaECUPrincipal, FalhaDoEcuAvisaNaCaixaDaJanela)
{
    TformPrincipal &w = conectada();
    ecu.failNext(SimulatedEcu::Request::MapBlock0Request, SimulatedEcu::Fault::wrongLength(100));
    modal.click(QStringLiteral("Ok"));

    w.btnECU_Baixar->click();

    EXPECT_EQ(MapaAtual(), nullptr);
    EXPECT_EQ(modal.last().objectName, QStringLiteral("MostrarMensagem"));
    EXPECT_TRUE(modal.last().text.contains(QStringLiteral("Não foi possível baixar o mapa da ECU.")));
    esperarFimLimpo(w);
}

TEST_F(MapaECUPrincipal, SobreNoInicioECalculadoraNoF2)
{
    TformPrincipal &w = conectada();
    modal.click(QStringLiteral("OK"));
    QMetaObject::invokeMethod(w.TimerAbout, "timeout");
    EXPECT_EQ(modal.last().className, QStringLiteral("TAboutBox"));

    tecla(Qt::Key_F2);
    tecla(Qt::Key_F2);
    auto *calculadora = FindFormByClass<TFormConfigEscalaPressao>();
    ASSERT_NE(calculadora, nullptr);
    EXPECT_TRUE(calculadora->isVisible());
    int janelas = 0;
    for (QWidget *t : QApplication::topLevelWidgets()) janelas += qobject_cast<TFormConfigEscalaPressao *>(t) ? 1 : 0;
    EXPECT_EQ(janelas, 1);
    delete calculadora;
}

// The calculator belongs to the main window: closing the window closes it, and it goes
// with the window, so nothing of the program is left open.
TEST_F(MapaECUPrincipal, CalculadoraFechaComAJanelaPrincipal)
{
    TformPrincipal &w = mostrar();
    w.TimerAbout->stop();
    w.TimerAtualizacao->stop();
    tecla(Qt::Key_F2);
    QPointer<TFormConfigEscalaPressao> calculadora = FindFormByClass<TFormConfigEscalaPressao>();
    ASSERT_FALSE(calculadora.isNull());
    ASSERT_TRUE(calculadora->isVisible());
    EXPECT_EQ(calculadora->parentWidget(), &w);

    EXPECT_TRUE(w.close());

    EXPECT_FALSE(w.isVisible());
    ASSERT_FALSE(calculadora.isNull());
    EXPECT_FALSE(calculadora->isVisible());
    janela.reset();
    EXPECT_TRUE(calculadora.isNull());
}
