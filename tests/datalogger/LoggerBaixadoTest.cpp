// The logger downloaded from the simulated ECU into a chart window (values against
// the pages byte for byte, the full logger, the refusals), and the thirteen tool
// buttons of the datalogger tab.

#include "GravacaoDeTeste.h"

#include "CHILDWIN.h"
#include "EuProgressDlg.h"
#include "uCanaisDatalog.h"
#include "uCloseTabSheet.h"
#include "uComandosDatalogger.h"
#include "uConstantes.h"
#include "uFormMinMax.h"
#include "uLoggerJanela.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// A page whose sample s holds bytes that change with the page and the sample.
QByteArray PaginaVariada(int k, int ultima)
{
    // Fifty samples of twenty bytes each. Each byte mixes the page, sample and byte indexes modulo
    // 256, so neighbouring bytes differ and a byte read from the wrong place fails the comparison.
    // For example, page 0, sample 1, byte 2 holds 13 + 58 = 71.
    QByteArray amostras(1000, 0);
    for (int s = 0; s < 50; ++s)
        for (int b = 0; b < 20; ++b) amostras[s * 20 + b] = char((k * 7 + s * 13 + b * 29) & 0xFF);
    // loggerPage wraps the samples into a page that carries its own index and the index of the
    // last page.
    return SimulatedEcu::loggerPage(k, ultima, amostras);
}

// A warning box's texts: its title line, then the message.
QString Aviso(const QString &texto) { return QStringLiteral("Atenção\n") + texto; }

} // namespace

class LoggerBaixado : public JanelaFixture {
protected:
    // Every box must be expected; a save dialog after the download is cancelled.
    ModalScript modal;
    // The handler in place before SetUp. The new handler passes every non-file dialog on to it,
    // and TearDown puts it back.
    ModalHandler anterior;

    void SetUp() override
    {
        JanelaFixture::SetUp();
        anterior = ModalHandlerInUse();
        SetModalHandler([this](QDialog *d) {
            if (qobject_cast<QFileDialog *>(d)) return int(QDialog::Rejected);
            return anterior(d);
        });
        // The simulated ECU is plugged in with identity X9, which later shows up in the device
        // name Zembrax_EFI_X9.
        ecu.plug();
        ecu.setIdentity("X9", "2.10.0");
        principal->show();
        // Both timers are stopped so that no periodic work runs between the test's steps.
        principal->TimerAbout->stop();
        principal->TimerAtualizacao->stop();
        principal->pgPrincipal->setCurrentWidget(principal->tbDatalogger);
        // Preconditions for every test: the connection is up and the download button can be
        // pressed.
        ASSERT_TRUE(principal->EuFTDI->Conectado);
        ASSERT_TRUE(principal->btnBaixarLogger->isEnabled());
    }
    void TearDown() override
    {
        SetModalHandler(anterior);
        JanelaFixture::TearDown();
    }

    void paginas(int n)
    {
        QList<QByteArray> p;
        // Every page is given the same last index, n − 1.
        for (int k = 0; k < n; ++k) p << PaginaVariada(k, n - 1);
        ecu.setLoggerPages(p);
    }
    // The byte of sample row r of the ECU's pages.
    uint8_t byte(int r, int b) const { return uint8_t(ecu.loggerPages()[r / 50][23 + (r % 50) * 20 + b]); }
};

TEST_F(LoggerBaixado, DownloadAbreJanelaComOsValoresDasPaginas)
{
    paginas(4);
    principal->btnBaixarLogger->click();

    TMDIChild *w = servicos->JanelaAtiva();
    ASSERT_TRUE(w);
    EXPECT_EQ(principal->LoggerDownload, 1);
    EXPECT_TRUE(w->FNomeArquivo.startsWith(QStringLiteral("Zembrax_Logger#0_")));
    // The window's file name is the tab text plus .zmbx.
    EXPECT_EQ(principal->pgMestreLogger->tabText(0) + QStringLiteral(".zmbx"), w->FNomeArquivo);
    EXPECT_TRUE(w->Alterado);
    EXPECT_TRUE(w->NovoArquivo);
    EXPECT_EQ(w->NewSave_DeviceName, QStringLiteral("Zembrax_EFI_X9"));
    EXPECT_EQ(w->NewSave_Frequencia, 10);
    EXPECT_EQ(w->NewDataLogger_ValorInjecaoMS, 10);
    // With 195 samples, the expected maximum is (195 + 1) × 0.01 + 2 = 3.96.
    EXPECT_DOUBLE_EQ(w->FMapaMax, (195 + 1) * 0.01 + 2);
    EXPECT_TRUE(principal->btnZoomMais->isEnabled());
    EXPECT_TRUE(principal->btnBaixarLogger->isEnabled());
    EXPECT_FALSE(principal->ProgressDownload);

    const TGravacao &g = w->Gravacao;
    // Four pages give 200 rows, and the recording holds 5 fewer: 195.
    ASSERT_EQ(g.Amostras(), 4 * 50 - 5);
    EXPECT_EQ(w->SLScope1->Modelo().QuantidadeCanais(), QuantidadeCanaisDatalog);
    for (int i = 0; i < g.Amostras(); ++i) {
        // Sample i is read from row i + 1 for most channels, but the two injection channels read
        // row i itself.
        const int r = i + 1;
        // Rpm is bytes 0 and 1 read big-endian with bit 0 cleared, and tag 19 is that bit alone.
        // So bytes 0x12 0x35 give 4660 rpm and a 1.
        ASSERT_EQ(g.CanalPorTag(TagRotacao)->Valor(i), (byte(r, 0) * 256 + byte(r, 1)) & ~1) << i;
        ASSERT_DOUBLE_EQ(g.CanalPorTag(TagSonda)->Valor(i), byte(r, 11) / 100.0) << i;
        ASSERT_DOUBLE_EQ(g.CanalPorTag(TagMAP)->Valor(i), (byte(r, 4) * 256 + byte(r, 5) - 100) / 100.0) << i;
        // Byte 15 is signed, so 0xCE reads as −50 and becomes −5.0.
        ASSERT_DOUBLE_EQ(g.CanalPorTag(TagCorrecaoSonda)->Valor(i), int8_t(byte(r, 15)) / 10.0) << i;
        ASSERT_DOUBLE_EQ(g.CanalPorTag(TagTIA)->Valor(i), (byte(i, 16) * 256 + byte(i, 17)) * 10 / 100000.0) << i;
        ASSERT_DOUBLE_EQ(g.CanalPorTag(TagTIB)->Valor(i), (byte(i, 18) * 256 + byte(i, 19)) * 10 / 100000.0) << i;
        ASSERT_EQ(g.CanalPorTag(19)->Valor(i), byte(r, 1) & 1) << i;
    }
    // The chart shows the recording's values.
    EXPECT_EQ(w->SLScope1->Modelo().Canal(2).Y.value(7), g.CanalPorTag(TagRotacao)->Valor(7));
}

TEST_F(LoggerBaixado, LoggerCheioDe255PaginasChegaSemPerda)
{
    paginas(255);
    principal->btnBaixarLogger->click();
    // These are the raw rows kept from the download: 255 × 50 = 12750, checked byte for byte
    // against the pages.
    const TAmostrasLogger &a = servicos->AmostrasLogger();
    ASSERT_EQ(a.Linhas(), 255 * 50);
    for (int r = 0; r < a.Linhas(); ++r)
        for (int b = 0; b < 20; ++b) ASSERT_EQ(a.Byte(r, b), byte(r, b)) << r << "," << b;
    TMDIChild *w = servicos->JanelaAtiva();
    ASSERT_TRUE(w);
    // The recording again holds 5 fewer samples than there are raw rows.
    EXPECT_EQ(w->Gravacao.Amostras(), 255 * 50 - 5);
    // The download never asked the ECU to format its logger.
    EXPECT_EQ(ecu.formats(), 0);
}

TEST_F(LoggerBaixado, LoggerSemAmostrasOuSemPeriodoMostraAFalhaENadaFica)
{
    // A page of zeros, added once in the zero-period case.
    uint8_t pagina[1000] = {};
    const struct {
        const char *nome;
        int paginas;
        double periodo;
    } casos[] = {{"vazio", 0, 10}, {"periodo 0", 1, 0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // The rows are cleared first, so the first case's page does not carry over into the
        // second.
        servicos->LimparAmostrasLogger();
        for (int p = 0; p < c.paginas; ++p) servicos->AdicionarPaginaLogger(pagina);
        modal.click(QStringLiteral("Ok"));
        // The conversion refuses both a logger with no rows and a header whose period is 0,
        // showing the warning queued above.
        EXPECT_FALSE(servicos->ConverterLoggerBaixado(TCabecalhoLogger{10, c.periodo, false}));
        EXPECT_EQ(modal.last().text, Aviso("Não foi possível abrir o logger da ECU!\nTente novamente..."));
        EXPECT_EQ(principal->LoggerDownload, 0);
        EXPECT_EQ(principal->pgMestreLogger->count(), 0);
        EXPECT_EQ(principal->FCloseTab, 1);
    }
}

// With fifteen windows open, every command that opens a chart window warns first, with
// Ok alone, and does nothing more: no file dialog, no comparison dialog, nothing asked of
// the ECU, no box left up, no window more.
TEST_F(LoggerBaixado, ComQuinzeJanelasCadaCaminhoAvisaAntesDeTudo)
{
    // A real file is saved and its window closed first, so the command-line path has a file it
    // could open.
    QTemporaryDir pasta;
    {
        TMDIChild *w = abrir(GravacaoSimples({1, 2, 3}), QStringLiteral("Outro.zmbx"));
        ASSERT_TRUE(servicos->SalvarGraficoEm(*w, pasta.filePath(QStringLiteral("Outro.zmbx"))));
        servicos->FecharGrafico(w->FId);
        QApplication::processEvents();
    }
    // All fifteen slots are filled, and one page waits in the ECU in case the download path goes
    // further.
    for (int i = 0; i < 15; ++i) ASSERT_TRUE(abrir(GravacaoSimples({1, 2, 3}), QStringLiteral("G%1.zmbx").arg(i)));
    paginas(1);
    struct Caminho {
        const char *nome;
        std::function<void()> abrir;
    };
    const Caminho caminhos[] = {
        {"abrir do PC", [&] { principal->btnAbrirLogger->click(); }},
        {"linha de comando", [&] { principal->Protegido([&] { servicos->AbreArquivo(pasta.path(), QStringLiteral("Outro.zmbx")); }); }},
        {"baixar da ECU", [&] { principal->btnBaixarLogger->click(); }},
        {"mesclar loggers", [&] { principal->btnMesclarLoggers->click(); }},
    };
    for (const Caminho &c : caminhos) {
        SCOPED_TRACE(c.nome);
        // Counting the boxes before each path checks that exactly one more appears.
        const int boxes = int(modal.shown().size());
        modal.click(QStringLiteral("Ok"));
        c.abrir();
        ASSERT_EQ(int(modal.shown().size()), boxes + 1);
        EXPECT_EQ(modal.last().objectName, QStringLiteral("MostrarMensagem"));
        EXPECT_EQ(modal.last().text, Aviso(sLimiteGraficos));
        EXPECT_EQ(modal.last().buttons, QStringList{QStringLiteral("Ok")});
        // Neither the header nor any page was requested from the ECU.
        EXPECT_EQ(ecu.count(SimulatedEcu::Request::LoggerHeader), 0);
        EXPECT_EQ(ecu.count(SimulatedEcu::Request::LoggerPage), 0);
        EXPECT_EQ(servicos->AmostrasLogger().Linhas(), 0);
        EXPECT_FALSE(principal->ProgressDownload);
        EXPECT_TRUE(principal->btnBaixarLogger->isEnabled());
        EXPECT_TRUE(principal->btnAbrirLogger->isEnabled());
        // Still fifteen tabs and windows: the refusal adds none.
        EXPECT_EQ(principal->pgMestreLogger->count(), 15);
        EXPECT_EQ(servicos->QuantidadeJanelas(), 15);
    }
}

// ---- the tool buttons -------------------------------------------------------------------------

TEST_F(LoggerBaixado, SemAbaOsBotoesDoGraficoEstaoDesligadosENadaFazem)
{
    // Each chart button needs a window, so all of them are off while none is open.
    for (QToolButton *b : {principal->btnFecharLoggAtual, principal->btnZoomOriginal, principal->btnZoomMenos,
                           principal->btnZoomMais, principal->btnInformacoesLogger, principal->btnLoggerMinMax,
                           principal->btnLoggerControleLargada, principal->btnLargada, principal->btnCortarPFrente,
                           principal->btnCortarPTraz})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // With no recording there is nothing to save: both save buttons are off too.
    EXPECT_FALSE(principal->btnSalvarLogger->isEnabled());
    EXPECT_FALSE(principal->btnSalvarLoggerComo->isEnabled());
    // The command handlers are called directly, bypassing the disabled buttons. They must still do
    // nothing and show no box.
    TComandosDatalogger &c = servicos->Comandos();
    // Called directly (the buttons are off): nothing happens and no box shows.
    c.btnFecharLoggAtualClick();
    c.btnSalvarLoggerClick();
    c.btnZoomMaisClick();
    c.btnLargadaClick();
    c.btnCortarPTrazClick();
    c.btnInformacoesLoggerClick();
    c.btnLoggerMinMaxClick();
    c.btnSalvarLoggerComoClick();
    EXPECT_TRUE(modal.shown().isEmpty());
    // A window switches them on, closing the last one off again.
    TMDIChild *w = abrir(GravacaoSimples({1, 2}));
    EXPECT_TRUE(principal->btnSalvarLogger->isEnabled());
    EXPECT_TRUE(principal->btnSalvarLoggerComo->isEnabled());
    // Closing the only window turns both save buttons off again.
    servicos->Fechar(w);
    EXPECT_FALSE(principal->btnSalvarLogger->isEnabled());
    EXPECT_FALSE(principal->btnSalvarLoggerComo->isEnabled());
}

// The logs folder may not exist yet: the open and save dialogs make it and start there
// (not wherever a dialog was last, and not offering "logs" as the file's name).
TEST_F(LoggerBaixado, OsDialogosDeArquivoComecamNaPastaDeLogs)
{
    // The logs folder is mapped and cleaned the same way as the dialog's path, then deleted so the
    // dialogs have to create it.
    const QString logs = QDir::cleanPath(MapearPastaWindows(sPastaLogs));
    QDir(logs).removeRecursively();
    QStringList pastas, nomes;
    // Records each file dialog's starting folder and the text of its name field, then cancels the
    // dialog.
    SetModalHandler([&](QDialog *d) {
        if (auto *fd = qobject_cast<QFileDialog *>(d)) {
            pastas << QDir::cleanPath(fd->directory().absolutePath());
            if (auto *nome = fd->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) nomes << nome->text();
            return int(QDialog::Rejected);
        }
        return anterior(d);
    });
    principal->btnAbrirLogger->click();
    // Save as needs an open window, so one is opened between the two dialogs.
    abrir(GravacaoSimples({1, 2}));
    principal->btnSalvarLoggerComo->click();
    EXPECT_EQ(pastas, (QStringList{logs, logs}));
    EXPECT_EQ(nomes, (QStringList{QString(), QString()}));
    EXPECT_TRUE(QDir(logs).exists());
}

TEST_F(LoggerBaixado, MinimoMostraOsExtremosDaJanelaAtiva)
{
    paginas(2);
    principal->btnBaixarLogger->click();
    TMDIChild *baixada = servicos->JanelaAtiva();
    ASSERT_TRUE(baixada);
    // Another window, then the download's tab again: the table is the active window's.
    abrir(GravacaoSimples({1, 2, 3}), QStringLiteral("Outra.zmbx"));
    // Switching back to the downloaded tab makes it the active window, whose extremes the table
    // must show.
    principal->pgMestreLogger->setCurrentWidget(servicos->Aba(baixada));
    ASSERT_TRUE(principal->btnLoggerMinMax->isEnabled());
    const TCanalGravacao *rpm = baixada->Gravacao.CanalPorTag(TagRotacao);
    double lo = 0, hi = 0;
    ASSERT_TRUE(rpm->Extremos(lo, hi));
    // Distinct extremes ensure the Min and Max columns cannot be mistaken for each other.
    ASSERT_LT(lo, hi);
    QString titulo, linhaRpm;
    modal.answer([&](QDialog *d) {
        auto *f = qobject_cast<TformMinMax *>(d);
        if (!f) return int(QDialog::Rejected);
        titulo = f->windowTitle();
        f->cds.SetRecNo(3); // row 2: rpm
        linhaRpm = f->cds.FieldByName("NomeCanal")->AsString() + " " + f->cds.FieldByName("Min")->AsString() + " " +
                   f->cds.FieldByName("Max")->AsString();
        return int(QDialog::Accepted);
    });
    principal->btnLoggerMinMax->click();
    ASSERT_EQ(modal.shown().size(), 1);
    EXPECT_EQ(modal.last().className, QStringLiteral("TformMinMax"));
    EXPECT_EQ(titulo, QStringLiteral("Mínimos e máximos"));
    // The row's text joins the channel name, the minimum and the maximum, formatted as arg formats
    // them.
    EXPECT_EQ(linhaRpm, QStringLiteral("Rotação (RPM) %1 %2").arg(lo).arg(hi));
}

TEST_F(LoggerBaixado, ZoomDaJanelaDaAbaAtiva)
{
    abrir(GravacaoSimples({1, 2, 3}), QStringLiteral("A.zmbx"));
    // Window B, with 25 samples, is the active tab; window A must stay as it was.
    TMDIChild *b = abrir(GravacaoSimples(QVector<int32_t>(25, 1)), QStringLiteral("B.zmbx"));
    TModeloScope &m = b->SLScope1->Modelo();
    // From 2..10, the minus button widens each end by 0.25 and the plus button narrows each end by
    // 0.25.
    m.SetFaixaX(2, 10);
    principal->btnZoomMenos->click();
    EXPECT_DOUBLE_EQ(m.XMin(), 1.75);
    EXPECT_DOUBLE_EQ(m.XMax(), 10.25);
    m.SetFaixaX(2, 10);
    principal->btnZoomMais->click();
    EXPECT_DOUBLE_EQ(m.XMin(), 2.25);
    EXPECT_DOUBLE_EQ(m.XMax(), 9.75);
    principal->btnZoomOriginal->click();
    // Going back to the original view also hides the scroll bar.
    EXPECT_FALSE(m.Zoomed());
    EXPECT_FALSE(b->Scroll->isVisible());
    // The window of slot 0 was not touched.
    EXPECT_FALSE(servicos->Janela(0)->SLScope1->Modelo().Zoomed());
}

TEST_F(LoggerBaixado, InicioECortesMostramAMensagemEArmamAMarcacao)
{
    TMDIChild *w = abrir(GravacaoSimples({1, 2, 3, 4}));
    const struct {
        QToolButton *botao;
        const char *texto;
        // A pointer to the window's mode flag that each button arms.
        bool TMDIChild::*modo;
    } casos[] = {
        {principal->btnLargada, "Selecione o \"ponto x\" para início 0,0s!", &TMDIChild::Split},
        {principal->btnCortarPTraz,
         "Selecione o \"ponto x\"\nonde deseja excluir o restante do logger para trás. <<", &TMDIChild::GraficoInicial},
        {principal->btnCortarPFrente,
         "Selecione o \"ponto x\"\nonde deseja excluir o restante do logger para frente. >>", &TMDIChild::GraficoFinal},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        // One Ok for each of the two presses.
        modal.click(QStringLiteral("Ok")).click(QStringLiteral("Ok"));
        c.botao->click();
        EXPECT_EQ(modal.last().text, Aviso(QString::fromUtf8(c.texto)));
        // An instruction: nothing to choose.
        EXPECT_EQ(modal.last().buttons, QStringList{QStringLiteral("Ok")});
        EXPECT_TRUE(w->*c.modo);
        c.botao->click(); // a second press disarms, after the same message
        EXPECT_EQ(modal.last().buttons, QStringList{QStringLiteral("Ok")});
        EXPECT_FALSE(w->*c.modo);
    }
}

TEST_F(LoggerBaixado, InformacoesEControleAlternamAsPaginas)
{
    TMDIChild *w = abrir(GravacaoSimples({1, 2, 3}));
    // The first press opens the details page with a 250-wide right panel. The second press closes
    // it, leaving the panel at most 1 wide.
    principal->btnInformacoesLogger->click();
    EXPECT_TRUE(w->InformacoesAtivo);
    EXPECT_EQ(w->pagMestre->currentWidget(), w->tabDetalhes);
    EXPECT_EQ(w->pnlRight->width(), 250);
    principal->btnInformacoesLogger->click();
    EXPECT_FALSE(w->InformacoesAtivo);
    EXPECT_EQ(w->pnlRight->maximumWidth(), 1);
    // The launch-control button switches to its own page.
    principal->btnLoggerControleLargada->click();
    EXPECT_TRUE(w->ControleAtivo);
    EXPECT_EQ(w->pagMestre->currentWidget(), w->tabControleLargada);
}

TEST_F(LoggerBaixado, FecharPerguntaEFechaAAtivaEDesligaOsBotoesNaUltima)
{
    abrir(GravacaoSimples({1, 2}), QStringLiteral("A.zmbx"));
    TMDIChild *b = abrir(GravacaoSimples({1, 2}), QStringLiteral("B.zmbx"));
    // Answering Não keeps the active window B, and A as well.
    modal.click(QStringLiteral("Não"));
    principal->btnFecharLoggAtual->click();
    EXPECT_EQ(modal.last().text, QStringLiteral("Confirmação\nDeseja fechar o logger?\nB.zmbx"));
    EXPECT_EQ(servicos->QuantidadeJanelas(), 2);

    modal.click(QStringLiteral("Sim"));
    principal->btnFecharLoggAtual->click();
    // The close completes only once pending events have run.
    QApplication::processEvents();
    EXPECT_EQ(servicos->QuantidadeJanelas(), 1);
    // B held slot 1, which is now empty.
    EXPECT_EQ(servicos->Janela(1), nullptr);
    Q_UNUSED(b);
    // A remains, so the chart buttons stay on until the last window closes.
    EXPECT_TRUE(principal->btnZoomMais->isEnabled());
    modal.click(QStringLiteral("Sim"));
    principal->btnFecharLoggAtual->click();
    QApplication::processEvents();
    EXPECT_EQ(principal->pgMestreLogger->count(), 0);
    EXPECT_FALSE(principal->btnZoomMais->isEnabled());
}

TEST_F(LoggerBaixado, AbrirUmArquivoJaAbertoTrazSuaAbaPelaCaminhoCanonico)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("corrida.zmbx"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    TMDIChild *a = abrir(GravacaoSimples({1, 2}), QStringLiteral("A.zmbx"));
    // A's full path is set by hand, as a window opened from that file would have it.
    a->FArquivoCompleto = arquivo;
    abrir(GravacaoSimples({1, 2}), QStringLiteral("B.zmbx"));
    servicos->Fechar(servicos->Janela(0)); // slots and tabs no longer line up... reopen A elsewhere
    a = abrir(GravacaoSimples({1, 2}), QStringLiteral("A.zmbx"));
    // The reopened A is given the same full path.
    a->FArquivoCompleto = arquivo;
    abrir(GravacaoSimples({1, 2}), QStringLiteral("C.zmbx"));

    // The same file reached through another spelling of its path.
    const QString outroCaminho = dir.path() + QStringLiteral("/./sub/../corrida.zmbx");
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    SetModalHandler([&](QDialog *d) {
        if (auto *fd = qobject_cast<QFileDialog *>(d)) {
            EXPECT_EQ(fd->windowTitle(), QStringLiteral("Selecione o logger"));
            // The dialog hands back the detour path as the chosen file.
            fd->selectFile(outroCaminho);
            return int(QDialog::Accepted);
        }
        return anterior(d);
    });
    modal.click(QStringLiteral("Ok"));
    principal->btnAbrirLogger->click();
    EXPECT_EQ(modal.last().text, Aviso(QStringLiteral("Já existe um logger aberto!")));
    EXPECT_EQ(modal.last().buttons, QStringList{QStringLiteral("Ok")});
    // Instead of opening a second window, A's tab is brought forward as the active window.
    EXPECT_EQ(servicos->JanelaAtiva(), a);
    EXPECT_TRUE(principal->btnAbrirLogger->isEnabled());
    EXPECT_FALSE(principal->ProgressDownload);

    // A cancelled dialog changes nothing and gives the button back.
    SetModalHandler([](QDialog *) { return int(QDialog::Rejected); });
    principal->btnAbrirLogger->click();
    EXPECT_TRUE(principal->btnAbrirLogger->isEnabled());
    // A, B and C remain, so there are three windows.
    EXPECT_EQ(servicos->QuantidadeJanelas(), 3);
}
