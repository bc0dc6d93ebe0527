/*
 * Drives the main window on the fixture's simulated ECU: first show and creation, the adapter
 * link, command-line documents, keys, wheel scrolling, closing order, the debug list, error
 * display, and the start-up timers. Every test builds the window through criar or mostrar and
 * reads what the recording datalogger services were asked. Where an action would open files,
 * editors or dialogs, a Ganchos hook replaces it and logs the call, so tests can assert on order.
 * Modal boxes are answered in advance through ModalScript, queued before the step that opens them.
 * The fixture's fixed clock makes trace and log lines exact.
 */
#include "PrincipalFixture.h"

#include "EuProgressDlg.h"
#include "Seams.h"
#include "ZxApplication.h"
#include "uConfigLocal.h"
#include "uConfigLogger.h"
#include "uEuFTDI.h"

#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

using Principal = PrincipalFixture;

// The first show runs the start-up steps once: title, number format, data folders, disabled
// buttons, start timers and the adapter watch. A second show repeats none of them.
TEST_F(Principal, FirstShowPreparesTheWindowOnce)
{
    // Debug mode is on, so the debug list exists and its start line can be counted.
    escreverConfig("ModoDebug", "1");
    const QStringList pastasDeDados = {"mapas", "logs", "Controle"};
    // The folders are removed first so the test can see the first show create them.
    for (const QString &pasta : pastasDeDados) QDir(DataRoot() + pasta).removeRecursively();
    int registros = 0;
    criar();
    // The hook is set between criar and show, so the registration done by the first show is
    // counted.
    janela->Ganchos.RegistrarExtensao = [&] { ++registros; };
    janela->show();
    TformPrincipal &w = *janela;

    EXPECT_EQ(w.windowTitle(), "Zembrax manager V" + VersionToStr(GetAppVersion()));
    // Start-up switches to the comma decimal separator, which TearDown restores.
    EXPECT_EQ(FormatSettings().DecimalSeparator, u',');
    EXPECT_EQ(w.Painel(0), "ECU DESCONECTADA");
    EXPECT_EQ(w.pgPrincipal->currentWidget(), w.tbECU);
    // The data folders the file dialogs start in.
    for (const QString &pasta : pastasDeDados) EXPECT_TRUE(QDir(DataRoot() + pasta).exists()) << pasta.toStdString();
    EXPECT_FALSE(w.btnZoomMais->isEnabled());
    EXPECT_FALSE(w.btnGerarDiagrama->isEnabled());
    EXPECT_FALSE(w.btnGerarDiagramaECU->isEnabled());
    EXPECT_EQ(w.pnlLeft->width(), TformPrincipal::LarguraMenu);
    EXPECT_TRUE(w.btnModoTempoReal->isVisibleTo(&w));
    EXPECT_TRUE(w.TimerAbout->isActive());
    EXPECT_TRUE(w.TimerAtualizacao->isActive());
    // No adapter: the link's watch timer looks for one every 500 ms.
    EXPECT_TRUE(w.EuFTDI->Timer()->isActive());
    EXPECT_EQ(w.EuFTDI->Timer()->interval(), 500);

    // Hiding and showing again must neither register the extension again nor log a second start
    // line.
    w.hide();
    w.show();
    EXPECT_EQ(registros, 1);
    EXPECT_EQ(LinhasLogger().filter("Iniciando aplicação").size(), 1);
}

// Creation alone deletes a leftover FTDI.txt, collapses the real-time panel and publishes the
// window through global accessors. Destroying the window clears those accessors.
TEST_F(Principal, CreationLeavesNoUsbDebugFileAndCollapsesTheRealTimePanel)
{
    // An empty file is created so its removal by the constructor can be seen.
    QFile ftdi(AppPath() + "FTDI.txt");
    ASSERT_TRUE(ftdi.open(QIODevice::WriteOnly));
    ftdi.close();
    TformPrincipal &w = criar();
    EXPECT_FALSE(QFile::exists(AppPath() + "FTDI.txt"));
    // A height of 1 keeps the panel collapsed, and its button stays disabled until there is a
    // link.
    EXPECT_EQ(w.pnlTempoReal->maximumHeight(), 1);
    EXPECT_FALSE(w.btnModoTempoReal->isEnabled());
    EXPECT_EQ(formPrincipal, &w);
    EXPECT_EQ(ServicosJanela(), &w);
    EXPECT_EQ(BlocosMapa(), &w.Blocos);
    // Destroying the window must clear the global pointers, so no caller reaches a deleted window.
    janela.reset();
    EXPECT_EQ(formPrincipal, nullptr);
    EXPECT_EQ(ServicosJanela(), nullptr);
}

// With the adapter plugged before show, the first show connects. The panels and buttons then
// follow the link as it comes up and goes down.
TEST_F(Principal, AnAdapterAtStartConnectsAndTheStatusPanelsFollowTheLink)
{
    ecu.plug();
    TformPrincipal &w = mostrar();
    EXPECT_TRUE(w.EuFTDI->Conectado);
    EXPECT_FALSE(w.FConectandoIniciar);
    EXPECT_EQ(w.Painel(3), "J9 - 8.52.0");
    EXPECT_EQ(w.Painel(0), "CONECTADO");
    for (QToolButton *b : {w.btnECU_Baixar, w.btnECU_Enviar, w.btnTrocarMapa, w.btnBaixarLogger, w.btnLoggerTouch,
                           w.btnFormatarLogger, w.btnBootloaderAtualizar, w.btnModoTempoReal})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();

    // Unplugged, one tick of the watch drops the link. Panels 0 and 3 reset and the buttons
    // disable.
    ecu.unplug();
    w.EuFTDI->TimerConectar();
    EXPECT_FALSE(w.EuFTDI->Conectado);
    EXPECT_EQ(w.Painel(0), "ECU DESCONECTADA");
    EXPECT_TRUE(w.Painel(3).isEmpty());
    EXPECT_FALSE(w.btnECU_Baixar->isEnabled());
}

// The uppercase map extension is not taken as a map and goes to the datalog opener. Backslash
// paths are split with forward slashes. A file without an extension, or with the extension only in
// a folder name, opens nothing.
TEST_F(Principal, CommandLineOpensAMapADatalogOrNothing)
{
    struct Caso {
        QString parametro;
        bool mapa;
        QString datalog; // expected call, empty when none
    };
    const Caso casos[] = {
        {"/dados/mapas/Turbo.mzmbx", true, {}},
        {"/dados/mapas/Turbo.MZMBX", false, "AbreArquivo(/dados/mapas,Turbo.MZMBX)"},
        {"/dados/logs/Pista.zmbx", false, "AbreArquivo(/dados/logs,Pista.zmbx)"},
        {"C:\\Zembrax\\logs\\Pista.zmbx", false, "AbreArquivo(C:/Zembrax/logs,Pista.zmbx)"},
        {"/dados/sem_extensao", false, {}},
        {"/dados/pasta.mzmbx/arquivo", false, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.parametro.toStdString());
        QStringList mapasAbertos;
        int editores = 0;
        criar();
        // The hook records the file and sets a current map, as a successful load would.
        janela->Ganchos.AbrirMapa = [&](const QString &arquivo) {
            mapasAbertos << arquivo;
            DefinirMapaAtual(std::make_unique<TZembrax>());
            return true;
        };
        janela->Ganchos.AbrirMapaInjecao = [&] { ++editores; };
        janela->Parametros = QStringList{c.parametro};
        janela->show();
        TformPrincipal &w = *janela;
        // A recording opens once the window is drawn; the start timers run after the documents.
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.TimerAbout->isActive(); }));

        EXPECT_EQ(mapasAbertos, c.mapa ? QStringList{c.parametro} : QStringList());
        EXPECT_EQ(editores, c.mapa ? 1 : 0);
        EXPECT_EQ(datalogger->chamadas, c.datalog.isEmpty() ? QStringList() : QStringList{c.datalog});
        EXPECT_EQ(w.btnGerarDiagramaECU->isEnabled(), c.mapa);
        // Panel 1 joins the success text and the path with a carriage return.
        EXPECT_EQ(w.Painel(1), c.mapa ? "Mapa aberto com sucesso!\r" + c.parametro : QString());
        EXPECT_EQ(w.pgPrincipal->currentWidget(), c.datalog.isEmpty() ? w.tbECU : w.tbDatalogger);
        EXPECT_EQ(w.ProgressDownload, nullptr);
        EXPECT_TRUE(w.TimerAbout->isActive());
        // A new window for each case; clearing the current map makes the next case start without
        // one.
        janela.reset();
        DefinirMapaAtual(nullptr);
    }
}

// A map the hook fails to read opens no editor, enables no diagram button and writes no status
// text.
TEST_F(Principal, MapFileNotReadLeavesTheWindowAsItWas)
{
    criar();
    janela->Ganchos.AbrirMapa = [](const QString &) { return false; };
    int editores = 0;
    janela->Ganchos.AbrirMapaInjecao = [&] { ++editores; };
    janela->Parametros = QStringList{"/dados/estragado.mzmbx"};
    janela->show();
    EXPECT_EQ(editores, 0);
    EXPECT_FALSE(janela->btnGerarDiagrama->isEnabled());
    EXPECT_TRUE(janela->Painel(1).isEmpty());
}

// A datalog whose opening throws is shown with only Ok and traced, and the start timers are left
// stopped.
TEST_F(Principal, DatalogThatFailsToLoadIsShownAndSkipsTheStartTimers)
{
    struct Falha : DataloggerGravador {
        void AbreArquivo(const QString &, const QString &) override { throw Exception("Arquivo corrompido"); }
    };
    criar();
    // Installed after criar, this replaces the recording services with the throwing subclass.
    janela->SetServicosDatalogger(std::make_unique<Falha>());
    janela->Parametros = QStringList{"/dados/x.zmbx"};
    ModalScript modal;
    modal.click("Ok");
    janela->show();
    // The failure comes after show returns, so the test waits for the box to appear.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !modal.shown().empty(); }));
    EXPECT_TRUE(modal.last().text.contains("Arquivo corrompido"));
    // An error's words: nothing to choose.
    EXPECT_EQ(modal.last().buttons, QStringList({"Ok"}));
    EXPECT_EQ(janela->ProgressDownload, nullptr);
    EXPECT_FALSE(janela->TimerAbout->isActive());
    EXPECT_TRUE(linhasTrace().last().endsWith("| Arquivo corrompido"));
}

// Each F7 flips ModoDebug in the Principal section and confirms it with a box.
TEST_F(Principal, F7TogglesDebugModeInTheSettingsFile)
{
    mostrar();
    ModalScript modal;
    modal.click("Ok").click("Ok");
    tecla(Qt::Key_F7);
    EXPECT_EQ(lerConfig("ModoDebug"), "1");
    tecla(Qt::Key_F7);
    EXPECT_EQ(lerConfig("ModoDebug"), "0");
    ASSERT_EQ(modal.shown().size(), 2);
    EXPECT_TRUE(modal.shown()[0].text.contains("Modo DEBUG habilitado!"));
    EXPECT_TRUE(modal.shown()[1].text.contains("Modo DEBUG desabilitado!"));
    // Switched on during the run, the debug list is still not collected.
    EXPECT_FALSE(LoggerCriado());
}

TEST_F(Principal, F2AndF5ReachTheirActionsFromAnyControl)
{
    // Debug is on at start so that F5 has a debug list to write its line into.
    escreverConfig("ModoDebug", "1");
    TformPrincipal &w = mostrar();
    int calculadora = 0;
    w.Ganchos.MostrarEscalaPressao = [&] { ++calculadora; };
    // Focus sits in an edit on another tab, so both keys must reach the window from any control.
    w.pgPrincipal->setCurrentWidget(w.tbAtualizacao);
    w.mmDecimal->setFocus();
    QTest::keyClick(w.mmDecimal, Qt::Key_F2);
    QTest::keyClick(w.mmDecimal, Qt::Key_F5);
    EXPECT_EQ(calculadora, 1);
    EXPECT_EQ(LinhasLogger().filter("F5 Pressionado...").size(), 1);
}

// A wheel over any part of the window moves the left menu one single step per notch, held within
// its range.
TEST_F(Principal, WheelAnywhereScrollsTheLeftMenu)
{
    TformPrincipal &w = mostrar();
    // A 3000-pixel widget makes the menu taller than its panel, so the scroll bar gets a range.
    auto *alto = new QWidget;
    alto->setFixedHeight(3000);
    w.LayoutMenu->insertWidget(0, alto);
    alto->show();
    QApplication::processEvents();
    QScrollBar *sb = w.pnlLeft->verticalScrollBar();
    ASSERT_GT(sb->maximum(), 0);
    const int passo = sb->singleStep();

    // Each event carries a rising timestamp of its own. A delta of 120 is one notch, and a
    // negative delta scrolls down.
    auto roda = [&](QWidget *alvo, int delta, ulong quando) {
        QWheelEvent e(QPointF(5, 5), alvo->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        e.setTimestamp(quando);
        QApplication::sendEvent(alvo, &e);
    };
    w.pgPrincipal->setCurrentWidget(w.tbDatalogger);
    roda(w.pgMestreLogger, -120, 1);
    roda(w.pgMestreLogger, -120, 2);
    // Two notches down give two steps and one up takes one back; two more up stop at 0, not below.
    EXPECT_EQ(sb->value(), 2 * passo);
    roda(w.pgMestreLogger, 120, 3);
    EXPECT_EQ(sb->value(), passo);
    roda(w.pgMestreLogger, 120, 4);
    roda(w.pgMestreLogger, 120, 5);
    EXPECT_EQ(sb->value(), 0);
    sb->setValue(sb->maximum());
    // At the maximum, a further notch down leaves the value there.
    roda(w.pgMestreLogger, -120, 6);
    EXPECT_EQ(sb->value(), sb->maximum());
    // Over the menu itself: one step, not the menu's own scrolling as well.
    sb->setValue(0);
    // Over the menu's own viewport, one notch still moves exactly one step, not two.
    roda(w.pnlLeft->viewport(), -120, 7);
    EXPECT_EQ(sb->value(), passo);
}

// What the question about the map decides (it has its own tests with the map files):
// a map let go or saved closes with everything; a map kept, or a recording kept by its
// window, keeps the program open with all it holds: every question comes before any close.
TEST_F(Principal, ClosingAsksAboutTheOpenMapAndClosesEverythingOnlyWhenNothingIsKept)
{
    const struct {
        const char *nome;
        bool liberarMapa;
        bool manterGravacao;
        bool fecha;
        QStringList passos;
        QStringList graficos;
    } casos[] = {
        {"mapa liberado",
         true,
         false,
         true,
         {"LiberarMapa", "DescartarJanelas"},
         {"LiberarGrafico(0)", "LiberarGrafico(1)", "DescartarGrafico(0)", "DescartarGrafico(1)"}},
        {"mapa mantido", false, false, false, {"LiberarMapa"}, {}},
        // The first recording, let go, stays open with the one kept after it.
        {"gravação mantida", true, true, false, {"LiberarMapa"}, {"LiberarGrafico(0)", "LiberarGrafico(1)"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // The adapter is plugged so the test can check whether closing disconnects it.
        ecu.plug();
        TformPrincipal &w = mostrar();
        // The start timers are stopped so no about box or update check opens during the close.
        w.TimerAbout->stop();
        w.TimerAtualizacao->stop();
        auto mapa = std::make_unique<TZembrax>();
        TZembrax *aberto = mapa.get();
        DefinirMapaAtual(std::move(mapa));
        QStringList passos;
        w.Ganchos.LiberarMapa = [&] {
            passos << "LiberarMapa";
            return c.liberarMapa;
        };
        w.Ganchos.SalvarJanelas = [&] {
            passos << "SalvarJanelas";
            return true;
        };
        w.Ganchos.LimparJanelas = [&] {
            passos << "LimparJanelas";
            return true;
        };
        w.Ganchos.DescartarJanelas = [&] { passos << "DescartarJanelas"; };
        w.pgMestreLogger->addTab(new QWidget, "Pista");
        w.pgMestreLogger->addTab(new QWidget, "Rua");
        datalogger->nomes[0] = "Pista.zmbx";
        datalogger->nomes[1] = "Rua.zmbx";
        // Slot 1 is kept: its LiberarGrafico returns false and its name stays in place.
        if (c.manterGravacao) datalogger->mantidos = {1};
        datalogger->chamadas.clear();
        // Started so the test can see that closing stops it only when everything closes.
        w.TimerTempoReal->start();

        // close() returns whether the window actually closed.
        EXPECT_EQ(w.close(), c.fecha);

        // A kept map stops everything after LiberarMapa, so no recording is asked about. A kept
        // recording comes after both are asked, yet nothing is discarded. Only a full release
        // reaches DescartarJanelas and DescartarGrafico.
        EXPECT_EQ(passos, c.passos);
        EXPECT_EQ(datalogger->chamadas, c.graficos);
        EXPECT_EQ(w.isVisible(), !c.fecha);
        EXPECT_EQ(MapaAtual() == nullptr, c.fecha);
        if (!c.fecha) {
            EXPECT_EQ(MapaAtual(), aberto);
        }
        // When the close is refused, the link, the simulated port, the trace file and the
        // real-time timer all stay open.
        EXPECT_EQ(w.EuFTDI->Conectado, !c.fecha);
        EXPECT_EQ(ecu.isOpen(), !c.fecha);
        EXPECT_EQ(TraceAberto(), !c.fecha);
        EXPECT_EQ(w.TimerTempoReal->isActive(), !c.fecha);
        janela.reset();
        DefinirMapaAtual(nullptr);
    }
}

// Two runs with debug on append to the same file. Each run writes a start line, a close line and a
// separator of 60 hyphens.
TEST_F(Principal, DebugFileGrowsAcrossRuns)
{
    escreverConfig("ModoDebug", "1");
    for (int run = 0; run < 2; ++run) {
        mostrar();
        janela->close();
        janela.reset();
        // Releasing the list between runs makes the second run reopen the file and append to it.
        LiberarLogger();
    }
    QFile f(ArquivoLogger());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    const QString hifens(60, u'-');
    EXPECT_EQ(linhas, QStringList({"14/03/2024 09:05:07 - Iniciando aplicação", "14/03/2024 09:05:07 - Fechando aplicação",
                                   "14/03/2024 09:05:07 - " + hifens, "14/03/2024 09:05:07 - Iniciando aplicação",
                                   "14/03/2024 09:05:07 - Fechando aplicação", "14/03/2024 09:05:07 - " + hifens}));
}

// Protegido catches what a handler throws, traces it and shows it under "Atenção". Abort adds
// neither a box nor a trace line.
TEST_F(Principal, ErrorsThatEscapeAHandlerAreTracedAndShownButTheSilentAbortIsNot)
{
    TformPrincipal &w = mostrar();
    ModalScript modal;
    modal.click("Ok");
    w.Protegido([] { throw Exception("Falha no teste"); });
    w.Protegido([] { Abort(); });
    // Errors of any event, caught by the application object, take the same road.
    modal.click("Ok");
    // The application's event catch takes the same path, giving a second box and a second trace
    // line.
    ZxApplication::EntregarProtegido([]() -> bool { throw Exception("Falha no evento"); });

    ASSERT_EQ(modal.shown().size(), 2);
    EXPECT_EQ(modal.shown()[0].title, "Atenção");
    EXPECT_TRUE(modal.shown()[0].text.contains("Falha no teste"));
    EXPECT_TRUE(modal.shown()[1].text.contains("Falha no evento"));
    const QStringList trace = linhasTrace();
    ASSERT_GE(trace.size(), 2);
    // Each trace line is the date, " - ", the time with milliseconds, " | " and the message, all
    // taken from the fixture's clock.
    EXPECT_EQ(trace[trace.size() - 2], "14/03/2024 - 09:05:07.250 | Falha no teste");
    EXPECT_EQ(trace.last(), "14/03/2024 - 09:05:07.250 | Falha no evento");
}

// An error of no known kind and a USB failure that escape a handler are worded in the
// chosen language.
TEST_F(Principal, UnknownErrorsAndUsbFailuresAreShownInTheChosenLanguage)
{
    TformPrincipal &w = mostrar();
    struct Linha {
        TIdioma idioma;
        const char *desconhecido, *usb;
    };
    const Linha linhas[] = {
        {tBR, "Erro desconhecido", "USB não encontrado..."},
        {tEN, "Unknown error", "USB not found..."},
        {tFR, "Erreur inconnue", "USB introuvable..."},
        {tES, "Error desconocido", "USB no encontrado..."},
    };
    // For each language: an int thrown through Protegido, the same through the application, and an
    // EEuFTDI for a missing device.
    for (const Linha &l : linhas) {
        SCOPED_TRACE(int(l.idioma));
        // The language is changed in the settings and the window's translation reloaded before the
        // three boxes, each answered with Ok.
        ConfigLocal().SetIdioma(l.idioma);
        w.CarregarTraducao();
        ModalScript modal;
        modal.clickOk().clickOk().clickOk();
        w.Protegido([] { throw 42; });
        ZxApplication::EntregarProtegido([]() -> bool { throw 42; });
        w.Protegido([] { throw EEuFTDI(TEuFTDI::TextoStatus(ft::DeviceNotFound), ft::DeviceNotFound); });
        ASSERT_EQ(modal.shown().size(), 3);
        EXPECT_TRUE(modal.shown()[0].text.contains(QString::fromUtf8(l.desconhecido))) << modal.shown()[0].text.toStdString();
        EXPECT_TRUE(modal.shown()[1].text.contains(QString::fromUtf8(l.desconhecido))) << modal.shown()[1].text.toStdString();
        EXPECT_TRUE(modal.shown()[2].text.contains(QString::fromUtf8(l.usb))) << modal.shown()[2].text.toStdString();
    }
    // Back to Brazilian, so later tests see the default wording.
    ConfigLocal().SetIdioma(tBR);
    w.CarregarTraducao();
}

TEST_F(Principal, OneShotTimersOpenTheAboutBoxAndTheUpdateCheck)
{
    TformPrincipal &w = mostrar();
    QStringList chamadas;
    w.Ganchos.MostrarSobre = [&] { chamadas << "sobre"; };
    w.Ganchos.VerificarAtualizacao = [&] { chamadas << "atualizacao"; };
    EXPECT_EQ(w.TimerAbout->interval(), 800);
    EXPECT_EQ(w.TimerAtualizacao->interval(), 1000);
    // Emitting timeout directly runs the slots without waiting the 800 and 1000 ms.
    QMetaObject::invokeMethod(w.TimerAbout, "timeout");
    QMetaObject::invokeMethod(w.TimerAtualizacao, "timeout");
    EXPECT_EQ(chamadas, QStringList({"sobre", "atualizacao"}));
    EXPECT_FALSE(w.TimerAbout->isActive());
    EXPECT_FALSE(w.TimerAtualizacao->isActive());
}

// MostrarEsconder narrows the menu to 3 pixels, and btnMostrar brings back LarguraMenu.
TEST_F(Principal, MenuHideAndShowAndTheActiveChartWindow)
{
    TformPrincipal &w = mostrar();
    w.MostrarEsconder();
    EXPECT_EQ(w.pnlLeft->width(), 3);
    EXPECT_TRUE(w.FExpandido);
    EXPECT_TRUE(w.btnMostrar->isVisibleTo(&w));
    QTest::mouseClick(w.btnMostrar, Qt::LeftButton);
    EXPECT_EQ(w.pnlLeft->width(), TformPrincipal::LarguraMenu);
    EXPECT_FALSE(w.FExpandido);

    EXPECT_EQ(w.intJanelaAtiva(), 0);
    datalogger->nomes[3] = "Logger2.zmbx";
    // Two slots match the tab's name except for the case of the extension, and the window picks
    // slot 3.
    datalogger->nomes[5] = "Logger2.ZMBX";
    // Adding the tab makes it active: that chart's title is resized and the min/max button
    // enabled.
    w.pgMestreLogger->addTab(new QWidget, "Logger2");
    EXPECT_EQ(w.intJanelaAtiva(), 3);
    EXPECT_TRUE(w.btnLoggerMinMax->isEnabled());
    EXPECT_TRUE(datalogger->chamadas.contains("RedimensionarTitulo(3)"));
    // Deleting the only tab leaves no active chart, and the chart buttons disable.
    delete w.pgMestreLogger->widget(0);
    EXPECT_FALSE(w.btnLoggerMinMax->isEnabled());
    EXPECT_FALSE(w.btnCortarPTraz->isEnabled());
}

// The about box the start shows waits while the tuner has another box open (a question
// he opened, a progress box), and comes once that one is gone: one box at a time.
TEST_F(Principal, TheAboutBoxAtStartWaitsForTheBoxOpenBeforeIt)
{
    using Enquanto = std::function<void()>;
    const struct {
        const char *nome;
        // Opens the other box, runs `enquanto` while it is open, and closes it.
        std::function<void(TformPrincipal &, ModalScript &, const Enquanto &enquanto)> outra;
    } casos[] = {
        {"a question",
         [](TformPrincipal &w, ModalScript &modal, const Enquanto &enquanto) {
             modal.answer([&](QDialog *) {
                 enquanto();
                 return int(QDialog::Rejected);
             });
             // btnAbrir asks whether to open a map from the PC. The answer handler holds that
             // question open while the wait runs.
             w.btnAbrir->click();
             EXPECT_TRUE(modal.shown().value(0).text.contains(QStringLiteral("Deseja abrir um mapa do PC?")));
         }},
        {"a progress box",
         [](TformPrincipal &, ModalScript &, const Enquanto &enquanto) {
             // The progress box is opened non-modally with Show and closed once the wait has run.
             TEuProgressDlg caixa;
             caixa.Show();
             enquanto();
             caixa.Close();
         }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        QStringList sobre; // the boxes shown once the other's answer is taken
        ModalScript modal;
        // Any box not answered otherwise is recorded by class name and rejected; this is how the
        // about box is seen.
        modal.otherwise([&](QDialog *d) {
            sobre << QString::fromLatin1(d->metaObject()->className());
            return int(QDialog::Rejected);
        });
        TformPrincipal &w = mostrar();
        w.TimerAtualizacao->stop();
        // A 20 ms interval makes the about box due long before the other box closes.
        w.TimerAbout->setInterval(20);
        int durante = -1;
        // The other box stays open 200 ms, ten intervals, and no about box may appear in that
        // time.
        c.outra(w, modal, [&] {
            QTest::qWait(200);
            durante = int(sobre.size());
        });
        EXPECT_EQ(durante, 0);
        // Once the other box is gone, the about box must come within 2 seconds, and only once.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sobre.isEmpty(); }, 2000));
        EXPECT_EQ(sobre, QStringList{QStringLiteral("TAboutBox")});
        EXPECT_FALSE(w.TimerAbout->isActive());
        // The window is destroyed so each case starts its own start timers.
        janela.reset();
    }
}
