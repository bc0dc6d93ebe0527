// The firmware update in the real main window: its button, tab, memo, progress bar
// and panels, the commands it holds while it runs; and the benchmark of a 200-record
// package with real waits (disabled in the normal run; ctest "benchmark_bootloader").

#include "PrincipalFixture.h"

#include "EcuEmTempoReal.h"
#include "../ecu_link/PacoteFirmwareTeste.h"
#include "Seams.h"
#include "uBootloaderECU.h"
#include "uFirmwareJanela.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdio>

namespace {

void GravarPacote(const QList<QByteArray> &quadros, const QString &versao = QStringLiteral("8.53.0"))
{
    // The folder is created first so the package has a place to be written; mkpath leaves an
    // existing folder as it is.
    QDir().mkpath(AppPath() + QStringLiteral("atualizacao"));
    // The package is written in the binary format at the path the bootloader reads for the J9
    // model, holding the given records under the given version.
    EscreverArquivo(TBootloaderECU::ArquivoPacote(efiJ9),
                  PacoteFirmware(Registros(QStringLiteral("J9"), versao, quadros), dfBinary));
}

} // namespace

class BootloaderJanela : public PrincipalFixture {
protected:
    // The simulated ECU is plugged in before the window is shown, so the window opens with the
    // link already connected. The about and update timers are then stopped so neither fires while
    // the test drives the window.
    TformPrincipal &conectada()
    {
        ecu.plug();
        TformPrincipal &w = mostrar();
        w.TimerAbout->stop();
        w.TimerAtualizacao->stop();
        EXPECT_TRUE(w.EuFTDI->Conectado);
        EXPECT_TRUE(w.btnBootloaderAtualizar->isEnabled());
        return w;
    }
};

TEST_F(BootloaderJanela, BotaoAtualizaNaAbaDeFirmwareComOsComandosSuspensos)
{
    const QByteArray imagem = ImagemFirmware(7848);
    // A 7848-byte image cut into 400-byte records gives 20 records (19 full and one of 248 bytes),
    // which is the 20 the progress bar is expected to reach.
    GravarPacote(QuadrosPrograma(imagem, SimulatedEcu::kPhysicalFlash, 400));
    TformPrincipal &w = conectada();
    // The erase answer comes 2 s after the request, as a real flash erase does.
    ecu.setProcessingMs(SimulatedEcu::Request::BootErase, 2000);
    {
        // Real time switched on by the user, but no tick during the test.
        ModalScript sim;
        // The script answers "Sim" to the confirmation that switching on real time asks for.
        sim.click(QStringLiteral("Sim"));
        w.btnModoTempoReal->click();
        // With a one-hour interval the timer stays active but cannot tick during the test, so its
        // state alone shows whether the update held it.
        w.TimerTempoReal->setInterval(3600 * 1000);
        ASSERT_TRUE(w.TimerTempoReal->isActive());
    }
    // The window starts on the ECU tab, so finding the update tab current later proves the update
    // switched tabs.
    w.pgPrincipal->setCurrentWidget(w.tbECU);

    QStringList durante;
    // A zero-delay shot runs when the event loop next turns, which happens inside the update
    // started by the click, so it sees the window mid-update. It records only what should not be
    // there: enabled buttons, an active real-time timer and a wrong tab. It also records the
    // progress as value/maximum.
    QTimer::singleShot(0, &w, [&] {
        for (QToolButton *b : {w.btnBootloaderAtualizar, w.btnLoggerTouch, w.btnECU_Baixar, w.btnECU_Enviar,
                               w.btnTrocarMapa, w.btnModoTempoReal, w.btnBaixarLogger, w.btnFormatarLogger})
            if (b->isEnabled()) durante << b->objectName();
        if (w.TimerTempoReal->isActive()) durante << QStringLiteral("tempo real");
        if (w.pgPrincipal->currentWidget() != w.tbAtualizacao) durante << QStringLiteral("outra aba");
        durante << QStringLiteral("%1/%2").arg(w.Progress->value()).arg(w.Progress->maximum());
    });
    ModalScript modal;
    // "Ok" answers the success box shown at the end of the update.
    modal.click(QStringLiteral("Ok"));
    w.btnBootloaderAtualizar->click();

    // A list holding only "1/20" means every listed button was off, real time was held and the
    // update tab was current, with the first of 20 records shown.
    EXPECT_EQ(durante, QStringList{QStringLiteral("1/20")});
    EXPECT_TRUE(ecu.jumped());
    // Only the image's length is compared; flash past byte 7848 is not checked.
    EXPECT_EQ(ecu.flash().left(7848), imagem);
    // The 2 s wait for the erase answer must not make the window send the erase a second time.
    EXPECT_EQ(ecu.count(SimulatedEcu::Request::BootErase), 1);
    EXPECT_TRUE(modal.last().text.contains(QStringLiteral("Nova firmware atualizada com sucesso...")));
    EXPECT_TRUE(modal.last().text.contains(QStringLiteral("Desconecte sua injeção e conecte novamente!")));
    const QStringList memo = w.mmDecimal->toPlainText().split(u'\n');
    EXPECT_TRUE(memo.contains(QStringLiteral("    Bootloader versão: 2.6")));
    EXPECT_EQ(memo.last(), QStringLiteral("    Favor desconectar sua injeção e reconectá-la"));
    EXPECT_EQ(w.Painel(1), QStringLiteral("Nova firmware atualizada com sucesso..."));
    EXPECT_EQ(w.Painel(2), QStringLiteral("Percentual: 100,00%"));
    // After the update the progress bar is back at zero, and the held commands and the real-time
    // timer are restored.
    EXPECT_EQ(w.Progress->value(), 0);
    for (QToolButton *b : {w.btnBootloaderAtualizar, w.btnLoggerTouch, w.btnECU_Baixar, w.btnModoTempoReal})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(w.TimerTempoReal->isActive());
    EXPECT_FALSE(w.LinkECU->dsPICBootloader.Atualizando);
    EXPECT_FALSE(w.EuFTDI->Ocupado());
}

// The update's notices choose nothing: the window's box offers "Ok" alone, for the end of
// an update (titled as a success), a missing package and a link lost while updating.
TEST_F(BootloaderJanela, CadaAvisoDaAtualizacaoOfereceSoOk)
{
    // Each case has a trace name, whether a package is written, the action that raises the notice,
    // a fragment of the expected text, and a title that defaults to "Atenção".
    const struct {
        const char *nome;
        bool pacote;
        std::function<void(TformPrincipal &)> fazer;
        const char *texto;
        const char *titulo = "Atenção";
    } casos[] = {
        {"fim", true, [](TformPrincipal &w) { w.btnBootloaderAtualizar->click(); }, "Nova firmware atualizada com sucesso...",
         "Sucesso"},
        {"pacote ausente", false, [](TformPrincipal &w) { w.btnBootloaderAtualizar->click(); }, "Arquivo não encontrado:"},
        {"link perdido", false,
         [](TformPrincipal &w) {
             // The updating flag is raised only around the disconnect, so the lost link is
             // reported as a failed update. It is then lowered so the next case starts idle.
             w.LinkECU->dsPICBootloader.Atualizando = true;
             w.LinkECU->EuFTDIDesconectado();
             w.LinkECU->dsPICBootloader.Atualizando = false;
         },
         "Erro ao tentar atualizar ECU"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // Removing the folder gives the missing-package case no file and keeps each case from
        // seeing the previous case's package.
        QDir(AppPath() + QStringLiteral("atualizacao")).removeRecursively();
        // 64 bytes fit in one record of up to 400 bytes.
        if (c.pacote) GravarPacote(QuadrosPrograma(ImagemFirmware(64), SimulatedEcu::kPhysicalFlash, 400));
        TformPrincipal &w = conectada();
        ModalScript modal;
        modal.click(QStringLiteral("Ok"));
        c.fazer(w);
        ASSERT_FALSE(modal.shown().empty());
        EXPECT_TRUE(modal.last().text.contains(QString::fromUtf8(c.texto))) << modal.last().text.toStdString();
        EXPECT_EQ(modal.last().buttons, QStringList{QStringLiteral("Ok")});
        EXPECT_EQ(modal.last().title, QString::fromUtf8(c.titulo));
        // The window is destroyed so the next case's conectada shows a fresh one.
        janela.reset();
    }
}

TEST_F(BootloaderJanela, BotaoComOLinkFechadoPerguntaOModelo)
{
    // The ECU is never plugged in, so the link stays closed and the button is disabled.
    TformPrincipal &w = mostrar();
    w.TimerAbout->stop();
    w.TimerAtualizacao->stop();
    EXPECT_FALSE(w.btnBootloaderAtualizar->isEnabled());
    EXPECT_EQ(w.btnBootloaderAtualizar->statusTip(), QStringLiteral("Atualização de firmware da injeção."));
    ModalScript modal;
    modal.close();
    // The handler is called directly because the disabled button cannot be clicked. The close
    // answer dismisses the model question, and no frame may reach the ECU.
    w.Firmware->Bootloader().btnBootloaderAtualizarClick();
    EXPECT_EQ(modal.last().title, QStringLiteral("Informe a ECU"));
    EXPECT_TRUE(ecu.frames().isEmpty());
}

// ---- benchmark ----------------------------------------------------------------------------------

class BenchmarkBootloader : public PrincipalFixture {};

TEST_F(BenchmarkBootloader, DISABLED_PacoteDe200RegistrosComEsperasReais)
{
    ModalScript modal; // the success box of each round
    ecu.plug();
    // 200 records of 288 bytes of flash each, about 400 bytes on the wire.
    const QByteArray imagem = ImagemFirmware(200 * 288);
    const QList<QByteArray> quadros = QuadrosPrograma(imagem, SimulatedEcu::kPhysicalFlash, 288);
    ASSERT_EQ(quadros.size(), 200);
    GravarPacote(quadros);
    EcuEmTempoReal driver(ecu);
    TformPrincipal &w = MostrarJanelaEmTempoReal(janela, driver);
    ASSERT_TRUE(w.EuFTDI->Conectado);
    TBootloaderECU &road = w.Firmware->Bootloader();

    // Every request and its answer on the line, 100 ms after each request: boot
    // information, erase, the records, the flash CRC and the jump (no answer).
    QList<TrocaNoLink> trocas;
    // Each exchange counts a 100 ms wait plus the bytes of its request and answer, which is what
    // the link floor is computed from.
    auto troca = [&](const QByteArray &pedido, const QByteArray &resposta) {
        trocas << TrocaNoLink{100, int(pedido.size() + resposta.size())};
    };
    const QByteArray confirmacaoPrograma = Bootloader::MontarQuadro(QByteArray::fromHex("03"));
    troca(Bootloader::PedidoLerInfo(), Bootloader::MontarQuadro(QByteArray::fromHex("010206")));
    // The erase is answered by a frame equal to its own request.
    troca(Bootloader::PedidoApagarFlash(), Bootloader::PedidoApagarFlash());
    for (const QByteArray &q : quadros) troca(q, confirmacaoPrograma);

    QList<double> tempos;
    double piso = 0;
    for (int rodada = 0; rodada < 2; ++rodada) {
        modal.click(QStringLiteral("Ok"));
        // The byte counter is cleared each round so it is compared against a single update.
        driver.bytes = 0;
        QElapsedTimer t;
        t.start();
        ASSERT_TRUE(road.BootloaderAtualizarFirmware(TBootloaderECU::ArquivoPacote(efiJ9)));
        tempos << double(t.nsecsElapsed()) / 1e6;
        // The CRC answer carries the package's expected CRC low byte first: 0x1234 goes out as
        // 0x34 then 0x12.
        const uint16_t flash = road.Pacote().CRCEsperado;
        QByteArray resposta(1, char(Bootloader::cmdLerCRC));
        resposta.append(char(flash & 0xFF)).append(char(flash >> 8));
        QList<TrocaNoLink> todas = trocas;
        // The CRC read is added as a full exchange and the jump as its request alone, since the
        // jump gets no answer.
        todas << TrocaNoLink{100, int(Bootloader::PedidoLerCRC().size() + Bootloader::MontarQuadro(resposta).size())}
              << TrocaNoLink{100, int(Bootloader::PedidoSaltarAplicacao().size())};
        int esperados = 0;
        for (const TrocaNoLink &t : todas) esperados += t.bytes;
        EXPECT_EQ(driver.bytes, esperados);
        piso = PisoDoLink(todas);
        EXPECT_TRUE(ecu.jumped());
        EXPECT_EQ(ecu.flash().left(imagem.size()), imagem);
    }
    // The best of the two rounds is the one compared with the floor; a ratio near 1 means the
    // update takes little more than the link itself.
    const double melhor = *std::min_element(tempos.begin(), tempos.end());
    for (int i = 0; i < tempos.size(); ++i)
        std::printf("[ benchmark ] rodada %d: atualização de 200 registros %.1f ms (piso %.1f ms)\n", i + 1, tempos[i],
                    piso);
    std::printf("[ benchmark ] melhor atualização %.1f ms = %.3f do piso do link (por troca, a maior entre a espera e "
                "o tempo dos seus bytes no fio)\n",
                melhor, melhor / piso);
    // Flushing makes the benchmark lines appear before the test framework's own output.
    std::fflush(stdout);
    janela.reset();
}
