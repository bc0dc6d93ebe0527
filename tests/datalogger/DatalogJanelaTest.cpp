// Datalog files through the main window: open, save, refused files, the comparison
// window, the min/max table and the command line.

#include "Artefatos.h"
#include "CHILDWIN.h"
#include "EuComboEdit.h"
#include "EuDBGrid.h"
#include "EuStdCtrls.h"
#include "GravacaoDeTeste.h"
#include "uArquivoDatalog.h"
#include "uCanaisDatalog.h"
#include "uCloseTabSheet.h"
#include "uConfigLocal.h"
#include "uConstantes.h"
#include "uFormMesclarLoggers.h"
#include "uFormMinMax.h"
#include "uZembrax.h"

#include <QFile>
#include <QFileDialog>
#include <algorithm>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTemporaryDir>

namespace {

// A recording as a download leaves it: every channel of the table, fresh and unnamed.
TGravacao baixada(int n = 40)
{
    // Builds a recording shaped like a fresh download. It has one channel per entry of the channel
    // table, in the table's order, each holding n samples whose codes the tests below can
    // recompute by hand.
    TGravacao g;
    // Samples lie 50 ms apart, so sample i sits at i × 0.05 s. The cut tests rely on this: 0.5 s
    // is sample 10 and 1.25 s is sample 25.
    g.Base = TBaseTempo::PorMilissegundos(50);
    g.FrequenciaMs = 50;
    // The same 106 becomes the multiplier of both injection-time channels below. The reopen test
    // expects the main window to read 106 back from the saved file.
    g.ValorInjecaoMS = 106;
    // Matches the date part of the file name that download() gives the window.
    g.DataHora = QStringLiteral("05032024_140709");
    for (const TCanalDatalog &d : CanaisDatalog) {
        // AdicionarCanal returns a reference into the recording, so the fields set through c land
        // in g itself.
        TCanalGravacao &c = g.AdicionarCanal(d.Tag);
        c.Escala = d.Escala;
        if (d.Tag == TagTIA || d.Tag == TagTIB) c.Escala.Multiplicador = 106;
        // Two-byte channels get 1000 + 37 i, so both bytes carry data: sample 39 is 2443. Signed
        // channels get i − 20, so sample 0 is −20. Every other channel gets 7 i mod 256: with
        // three samples that gives 0, 7, 14, and sample 40 gives 280 − 256 = 24.
        for (int i = 0; i < n; ++i) c.Codigos << (d.CampoHi ? 1000 + 37 * i : d.ComSinal ? i - 20 : (i * 7) % 256);
        // Names start as the raw low-byte field name. The reopen test expects the table's display
        // name instead, such as "Rotação (RPM)".
        c.Nome = QString::fromLatin1(d.CampoLo);
        c.Formato = QString::fromUtf8(d.Formato);
        c.Maximo = 255;
    }
    return g;
}

// The logs folder as a local path. Every save by bare name through ArquivoNaPastaLogs lands here,
// and the fixture empties it before and after each test.
QString pastaDosLogs() { return MapearPastaWindows(sPastaLogs); }

} // namespace

// A main-window fixture whose tests all start and end with no logs folder on disk. A file left
// behind could otherwise raise the existing-name question in a later test.
class DatalogJanela : public JanelaFixture {
protected:
    void SetUp() override
    {
        JanelaFixture::SetUp();
        // Cleared before each test too, not only after, so a folder left by an earlier run cannot
        // change which boxes a save shows.
        QDir(pastaDosLogs()).removeRecursively();
    }
    void TearDown() override
    {
        // The folder is removed before the base fixture tears the window down.
        QDir(pastaDosLogs()).removeRecursively();
        // Runs last, after the logs folder is already gone.
        JanelaFixture::TearDown();
    }

    // A download saved as "Um.zmbx" and, cut 0.2 s later, as "Dois.zmbx": the comparison of
    // the two, all three pairs chosen.
    TMesclarLogger umEDois()
    {
        // The source window. It is saved whole first, then cut and saved again under a second
        // name.
        TMDIChild *a = download();
        servicos->SalvarGraficoEm(*a, ArquivoNaPastaLogs(QStringLiteral("Um")));
        // Start-cut mode, a pointer at 0.2 s and a click. Together these drop the samples before
        // 0.2 s, that is samples 0 to 3 at 50 ms each.
        a->GraficoIni();
        a->SLScope1MouseMove(0.2, 0);
        a->SLScope1Click();
        // Saved by full path into the same logs folder, so both files sit side by side for the
        // comparison.
        servicos->SalvarGraficoEm(*a, pastaDosLogs() + QStringLiteral("/Dois.zmbx"));
        TMesclarLogger m;
        m.Nome = QStringLiteral("Comparacao");
        m.Logger1 = pastaDosLogs() + QStringLiteral("/Um.zmbx");
        m.Logger2 = pastaDosLogs() + QStringLiteral("/Dois.zmbx");
        // Chained assignment: rpm, throttle and MAP are each chosen, which gives the six channels
        // the comparison test counts.
        m.RPM = m.TPS = m.MAP = true;
        return m;
    }

    // A downloaded recording's window.
    TMDIChild *download()
    {
        // Opens the recording in a window under the name a download would carry.
        TMDIChild *w = abrir(baixada(), QStringLiteral("Zembrax_Logger#0_05032024_140709.zmbx"));
        // Marked both changed and never saved. Saving then behaves as for a fresh download: it
        // asks before overwriting an existing file and clears both flags on success.
        w->Alterado = w->NovoArquivo = true;
        w->NewSave_NomeArquivo = QStringLiteral("Zembrax_Logger#0_05032024_140709.zmbx");
        // The Windows-style folder a download would report. Saving by full path does not depend on
        // it.
        w->NewSave_DiretorioArquivo = QStringLiteral("c:\\zembrax\\logs\\");
        return w;
    }
};

TEST_F(DatalogJanela, ADownloadSavedAndReopenedHasTheSameSamples)
{
    // Starts from an unsaved download window.
    TMDIChild *w = download();
    // The name typed in the close box is a file of the logs folder, whatever it holds.
    EXPECT_EQ(ArquivoNaPastaLogs(QStringLiteral("../../etc/passwd")), pastaDosLogs() + QStringLiteral("/passwd.zmbx"));
    // A name of blanks gives an empty path rather than a file called ".zmbx".
    EXPECT_EQ(ArquivoNaPastaLogs(QStringLiteral("  ")), QString());
    // The window is saved into the logs folder under the name typed in the close box.
    servicos->SalvarGraficoEm(*w, ArquivoNaPastaLogs(QStringLiteral("Corrida")));
    const QString arquivo = pastaDosLogs() + QStringLiteral("/Corrida.zmbx");
    ASSERT_TRUE(QFile::exists(arquivo));
    // A successful save clears both flags. GraficoAlterado stays set, so it is not cleared by
    // saving.
    EXPECT_FALSE(w->Alterado || w->NovoArquivo);
    EXPECT_TRUE(w->GraficoAlterado);
    // The window keeps the file name alone. The tab shows it without the extension, and the
    // scope's title shows the full path.
    EXPECT_EQ(w->FNomeArquivo, QStringLiteral("Corrida.zmbx"));
    EXPECT_EQ(principal->pgMestreLogger->tabText(principal->pgMestreLogger->indexOf(servicos->Aba(w))),
              QStringLiteral("Corrida"));
    EXPECT_EQ(w->SLScope1->Modelo().Titulo, arquivo);
    // A copy taken before closing, since closing the window discards its recording.
    const TGravacao antes = w->Gravacao;

    // Closing and reopening by folder and name is the same path a user's open takes.
    servicos->FecharGrafico(w->FId);
    servicos->AbreArquivo(pastaDosLogs(), QStringLiteral("Corrida.zmbx"));
    TMDIChild *r = servicos->JanelaAtiva();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->FNomeArquivo, QStringLiteral("Corrida.zmbx"));
    EXPECT_FALSE(r->Alterado || r->NovoArquivo);
    // Loading must leave the main window's loading flag down once the file is in.
    EXPECT_FALSE(principal->LoadingData);
    // Every channel of the table comes back, in the order it was saved.
    ASSERT_EQ(r->Gravacao.Canais.size(), 20u);
    for (size_t i = 0; i < 20; ++i) {
        SCOPED_TRACE(antes.Canais[i].Tag);
        EXPECT_EQ(r->Gravacao.Canais[i].Tag, antes.Canais[i].Tag);
        EXPECT_EQ(r->Gravacao.Canais[i].Codigos, antes.Canais[i].Codigos);
        // Comparing times as well as codes catches a time base that the save or the load changed.
        EXPECT_EQ(r->Gravacao.Canais[i].Tempos(), antes.Canais[i].Tempos());
    }
    // Named, typed and coloured from the channel table.
    EXPECT_EQ(r->Gravacao.Canais[2].Nome, QStringLiteral("Rotação (RPM)"));
    // The unit carries a leading space, as the table's format gives it.
    EXPECT_EQ(r->ChUnit[2], QStringLiteral(" RPM"));
    // Restored into the main window from the file's injection field.
    EXPECT_EQ(principal->xValorInjecaoMS, 106);
    // The second file save is identical byte for byte.
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file as the first save wrote it, held for the byte-for-byte comparison below.
    const QByteArray primeiro = f.readAll();
    f.close();
    // Saving a second time without any change must produce exactly the same bytes.
    servicos->SalvarAlteracoesGrafico(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray segundo = f.readAll();
    EXPECT_EQ(segundo, primeiro);
    // Opening it again only brings its window forward, with the notice (Ok alone: it
    // chooses nothing).
    ModalScript modal;
    modal.click(QStringLiteral("Ok"));
    // A second open of an already open file shows the notice and then aborts with EAbort instead
    // of opening a second window.
    EXPECT_THROW(servicos->AbreArquivo(pastaDosLogs(), QStringLiteral("Corrida.zmbx")), EAbort);
    EXPECT_EQ(modal.last().text, QStringLiteral("Atenção\nJá existe um logger aberto!"));
    // The notice offers only "Ok".
    EXPECT_EQ(modal.last().buttons, QStringList{QStringLiteral("Ok")});
    // Still one tab, so no duplicate window was made.
    EXPECT_EQ(principal->pgMestreLogger->count(), 1);
}

TEST_F(DatalogJanela, CutRecordingsReopenAtTheSameTimes)
{
    // Starts from an unsaved download window.
    TMDIChild *w = download();
    w->GraficoIni();
    // 0.52 s lies between sample 10 (0.50 s) and sample 11 (0.55 s). The start cut falls on sample
    // 10, which the next line checks.
    w->SLScope1MouseMove(0.52, 0);
    w->SLScope1Click();
    // The first kept sample keeps its original time rather than being shifted to zero.
    ASSERT_DOUBLE_EQ(w->Gravacao.Canais[0].Segundos(0), 0.5);
    servicos->SalvarGraficoEm(*w, ArquivoNaPastaLogs(QStringLiteral("Cortada")));
    servicos->FecharGrafico(w->FId);
    servicos->AbreArquivo(pastaDosLogs(), QStringLiteral("Cortada.zmbx"));
    TMDIChild *r = servicos->JanelaAtiva();
    ASSERT_TRUE(r);
    // The cut start survives a save and a reopen.
    EXPECT_DOUBLE_EQ(r->Gravacao.Canais[0].Segundos(0), 0.5);
    // 40 samples less the 10 cut away leaves 30.
    EXPECT_EQ(r->Gravacao.Amostras(), 30);
    // Cursor 10 of the reopened scope is hidden.
    EXPECT_FALSE(r->SLScope1->Modelo().Cursor(10).Visivel);
}

TEST_F(DatalogJanela, OverwritingAFreshRecordingAsksFirst)
{
    // The folder is made by hand because nothing has been saved into it yet.
    QDir().mkpath(pastaDosLogs());
    const QString arquivo = pastaDosLogs() + QStringLiteral("/Existe.zmbx");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A few bytes no recording would hold, so a later read shows whether the file was overwritten.
    f.write("antigo");
    f.close();
    TMDIChild *w = download();
    {
        ModalScript modal;
        // Answering No to the overwrite question.
        modal.click(QStringLiteral("&Não"));
        servicos->SalvarGraficoEm(*w, ArquivoNaPastaLogs(QStringLiteral("Existe")));
        EXPECT_TRUE(modal.last().text.contains(QStringLiteral("Já existe um logger salvo com este nome")));
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Refused, so the old bytes are untouched.
    EXPECT_EQ(f.readAll(), QByteArray("antigo"));
    f.close();
    // Still changed and still new, so the user can save again under another name.
    EXPECT_TRUE(w->Alterado && w->NovoArquivo);
    {
        ModalScript modal;
        // Answering Yes this time.
        modal.click(QStringLiteral("&Sim"));
        servicos->SalvarGraficoEm(*w, ArquivoNaPastaLogs(QStringLiteral("Existe")));
    }
    EXPECT_FALSE(w->NovoArquivo);
    // A real recording is far larger than the six bytes written before, so its size shows the
    // overwrite happened.
    EXPECT_GT(QFileInfo(arquivo).size(), 1000);
    // A known recording saved without a path fails, says so and keeps its state.
    w->Alterado = true;
    ModalScript modal;
    modal.click(QStringLiteral("Ok"));
    // A known recording with an empty path cannot be saved. It reports the failure, throws EAbort
    // and does not clear Alterado.
    EXPECT_THROW(servicos->SalvarGraficoEm(*w, QString()), EAbort);
    EXPECT_TRUE(modal.last().text.contains(QStringLiteral("Não foi possível salvar o logger")));
    EXPECT_TRUE(w->Alterado);
}

TEST_F(DatalogJanela, SavingAKnownRecordingOverAnotherFileAsksFirst)
{
    QDir().mkpath(pastaDosLogs());
    const QString outro = pastaDosLogs() + QStringLiteral("/Outro.zmbx");
    TMDIChild *w = download();
    // A first save gives the window a file of its own, so it is no longer new. This is what the
    // cases below rely on.
    servicos->SalvarGraficoEm(*w, ArquivoNaPastaLogs(QStringLiteral("Proprio")));
    ASSERT_FALSE(w->NovoArquivo);
    const struct {
        const char *nome;
        QString destino;
        const char *resposta; // nullptr: no question
        bool escrito;
    } casos[] = {
        {"another file, No", outro, "&Não", false},
        {"another file, Yes", outro, "&Sim", true},
        {"its own file (now Outro)", QString(), nullptr, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // An empty destination means the window's own current file. After the "Yes" case that file
        // is Outro.zmbx.
        const QString destino = c.destino.isEmpty() ? w->FArquivoCompleto : c.destino;
        QFile f(destino);
        if (!c.destino.isEmpty()) {
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("outra gravacao");
            f.close();
        }
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray antes = f.readAll();
        f.close();
        // Set before each save so that a cleared flag proves that save wrote something.
        w->Alterado = true;
        ModalScript modal;
        // With no scripted answer, any question that appeared would go unanswered. The own-file
        // case expects none.
        if (c.resposta) modal.click(QString::fromUtf8(c.resposta));
        // SalvarGraficoEm returns whether the file was written.
        EXPECT_EQ(servicos->SalvarGraficoEm(*w, destino), c.escrito);
        if (c.resposta) {
            // Exactly one question per overwrite of a foreign file.
            ASSERT_EQ(modal.shown().size(), 1);
            EXPECT_TRUE(modal.last().text.contains(QStringLiteral("Já existe um logger salvo com este nome")));
        }
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray depois = f.readAll();
        f.close();
        if (c.escrito) {
            EXPECT_GT(depois.size(), 1000);
            EXPECT_FALSE(w->Alterado);
        } else {
            // A refused overwrite leaves the foreign file as it was and the window still changed.
            EXPECT_EQ(depois, antes);
            EXPECT_TRUE(w->Alterado);
        }
    }
}

TEST_F(DatalogJanela, ASaveThatFailsSaysSoAndKeepsTheWindowChanged)
{
    // The temporary folder removes itself and every file in it when the test ends.
    QTemporaryDir dir;
    TMDIChild *w = download();
    // The file sits in a subfolder that the save creates.
    const QString arquivo = dir.filePath(QStringLiteral("sub/corrida.zmbx"));
    servicos->SalvarGraficoEm(*w, arquivo);
    ASSERT_TRUE(QFile::exists(arquivo));
    const QString titulo = w->SLScope1->Modelo().Titulo;
    // Its folder is gone, and a file stands in its place.
    ASSERT_TRUE(QDir(dir.filePath(QStringLiteral("sub"))).removeRecursively());
    // A plain file named like the removed folder, so the folder cannot be created again and the
    // write fails.
    QFile tampa(dir.filePath(QStringLiteral("sub")));
    ASSERT_TRUE(tampa.open(QIODevice::WriteOnly));
    tampa.close();
    w->Alterado = true;
    ModalScript modal;
    modal.click(QStringLiteral("Ok"));
    // The Save button saves to the window's own file, which now cannot be written.
    principal->btnSalvarLogger->click();
    ASSERT_EQ(modal.shown().size(), 1);
    EXPECT_TRUE(modal.last().text.contains(QStringLiteral("Não foi possível salvar o logger")));
    // The message names the file it could not write.
    EXPECT_TRUE(modal.last().text.contains(arquivo));
    EXPECT_TRUE(w->Alterado);
    // The title keeps the path it had, since no new file was taken.
    EXPECT_EQ(w->SLScope1->Modelo().Titulo, titulo);
}

// Opening run.zmbx from two folders gives two windows; the same file again (by any
// spelling of its path) brings its window forward with the message.
TEST_F(DatalogJanela, ASameNameFromAnotherFolderOpensTheSameFileIsBroughtForward)
{
    QTemporaryDir dir;
    // Two sibling folders, each to receive a file named run.zmbx.
    QDir(dir.path()).mkpath(QStringLiteral("a"));
    QDir(dir.path()).mkpath(QStringLiteral("c"));
    TMDIChild *w = download();
    servicos->SalvarGraficoEm(*w, dir.filePath(QStringLiteral("a/run.zmbx")));
    // End-cut mode at 1.0 s keeps samples 0 to 19, that is 20 samples, so the second file's
    // content differs from the first.
    w->GraficoFim();
    w->SLScope1MouseMove(1.0, 0);
    w->SLScope1Click(); // other content
    servicos->SalvarGraficoEm(*w, dir.filePath(QStringLiteral("c/run.zmbx")));
    // The source window is closed, leaving only the two files.
    servicos->FecharGrafico(w->FId);

    // Nothing is scripted yet, so the two opens below must raise no box.
    ModalScript modal; // no box until the same file is opened again
    servicos->AbreArquivo(dir.filePath(QStringLiteral("a")), QStringLiteral("run.zmbx"));
    TMDIChild *a = servicos->JanelaAtiva();
    servicos->AbreArquivo(dir.filePath(QStringLiteral("c")), QStringLiteral("run.zmbx"));
    TMDIChild *c = servicos->JanelaAtiva();
    ASSERT_TRUE(a && c);
    ASSERT_NE(a, c);
    EXPECT_EQ(principal->pgMestreLogger->count(), 2);
    EXPECT_EQ(a->Gravacao.Amostras(), 40);
    // 40 samples from folder a, 20 from folder c. These are two distinct files that share a name.
    EXPECT_EQ(c->Gravacao.Amostras(), 20);
    EXPECT_EQ(a->SLScope1->Modelo().Titulo, dir.filePath(QStringLiteral("a/run.zmbx")));
    EXPECT_EQ(c->SLScope1->Modelo().Titulo, dir.filePath(QStringLiteral("c/run.zmbx")));

    modal.click(QStringLiteral("Ok"));
    // "c/../a" spells folder a differently. It is still recognised as the open file, so it is
    // refused.
    EXPECT_THROW(servicos->AbreArquivo(dir.filePath(QStringLiteral("c/../a")), QStringLiteral("run.zmbx")), EAbort);
    EXPECT_EQ(modal.last().text, QStringLiteral("Atenção\nJá existe um logger aberto!"));
    // The existing window is brought forward and made active.
    EXPECT_EQ(servicos->JanelaAtiva(), a);
    EXPECT_EQ(principal->pgMestreLogger->count(), 2);

    // The same file through a link to its folder and through a link to the file itself:
    // a path no clean-up of its spelling turns into the open one.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("a")), dir.filePath(QStringLiteral("b"))));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("a/run.zmbx")), dir.filePath(QStringLiteral("c/atalho.zmbx"))));
    const struct {
        QString pasta, nome;
    } ligacoes[] = {{dir.filePath(QStringLiteral("b")), QStringLiteral("run.zmbx")},
                    {dir.filePath(QStringLiteral("c")), QStringLiteral("atalho.zmbx")}};
    for (const auto &l : ligacoes) {
        SCOPED_TRACE((l.pasta + u'/' + l.nome).toStdString());
        // Switching to c first, so that a later switch to a shows the refusal brought the matching
        // window forward.
        principal->pgMestreLogger->setCurrentWidget(servicos->Aba(c));
        ASSERT_EQ(servicos->JanelaAtiva(), c);
        modal.click(QStringLiteral("Ok"));
        EXPECT_THROW(servicos->AbreArquivo(l.pasta, l.nome), EAbort);
        EXPECT_EQ(modal.last().text, QStringLiteral("Atenção\nJá existe um logger aberto!"));
        EXPECT_EQ(servicos->JanelaAtiva(), a) << "the open tab is brought forward";
        EXPECT_EQ(principal->pgMestreLogger->count(), 2) << "no second tab of the same file";
    }
}

// "cd dir && zembrax run.zmbx": the bare name is made absolute when the file opens,
// so the window's title is its full path and its saves go back to that file.
TEST_F(DatalogJanela, ABareNameFromTheCommandLineIsTheFileOfTheCurrentFolder)
{
    // The temporary folder is made here so the saved file and the current folder can both point
    // into it.
    QTemporaryDir dir;
    TMDIChild *w = download();
    const QString arquivo = dir.filePath(QStringLiteral("run.zmbx"));
    servicos->SalvarGraficoEm(*w, arquivo);
    servicos->FecharGrafico(w->FId);
    // The saved bytes are kept so the later save can be shown to have changed this very file.
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray antes = f.readAll();
    f.close();

    const QString atual = QDir::currentPath();
    // The current folder is the one holding run.zmbx, so the bare name below can only resolve
    // there.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    ModalScript modal; // no box: the file opens and every save below succeeds
    iniciar({QStringLiteral("run.zmbx")});
    // The previous folder is restored before any assertion, since a failing ASSERT returns early
    // and would leave the process in the temporary folder.
    QDir::setCurrent(atual);
    TMDIChild *r = servicos->JanelaAtiva();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->SLScope1->Modelo().Titulo, arquivo);
    EXPECT_EQ(r->FArquivoCompleto, arquivo);
    // The recording's file is the absolute path, not the bare name given.
    EXPECT_EQ(r->ArquivoDaGravacao(), arquivo);

    // A change saved with "Salvar" (and from the details page) reaches the same file.
    r->GraficoFim();
    // End-cut at 1.0 s keeps 20 of the 40 samples, which is what the file must show after the
    // save.
    r->SLScope1MouseMove(1.0, 0);
    r->SLScope1Click();
    principal->btnSalvarLogger->click();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray depois = f.readAll();
    f.close();
    EXPECT_NE(depois, antes);
    // The sample count written back is that of the cut recording.
    EXPECT_TRUE(depois.contains("Amostras=\"20\""));
    EXPECT_FALSE(r->Alterado);
    r->FDetalhes.DL_Evento = QStringLiteral("Arrancada");
    // The details page is activated before its Save button is used.
    r->AtivarPaginaDetalhes(true);
    r->btnDetalhesSalvarClick();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The event name typed on the details page reaches the same file.
    EXPECT_TRUE(f.readAll().contains("Arrancada"));
}

// A file whose advance field is empty, or whose rpm high bytes stop at sample 40 while
// Amostras says 95: the empty channel is left out, the short one shortens the
// recording, and saving writes back no sample more.
TEST_F(DatalogJanela, EmptyAndShortChannelFieldsOpenAndSaveBackWithoutSamplesAdded)
{
    QDir().mkpath(pastaDosLogs());
    // 95 samples, so a shortened rpm field at 40 is clearly shorter than the count in the header.
    TMDIChild *w = abrir(baixada(95), QStringLiteral("Base.zmbx"));
    servicos->SalvarGraficoEm(*w, ArquivoNaPastaLogs(QStringLiteral("Base")));
    servicos->FecharGrafico(w->FId);
    QFile base(pastaDosLogs() + QStringLiteral("/Base.zmbx"));
    ASSERT_TRUE(base.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(base.readAll());
    // Returns the saved XML with one attribute's value replaced by the Base64 of the given bytes.
    // An empty array empties the field. It first checks that the attribute is there at all.
    const auto comValor = [&](const char *campo, const QByteArray &bytes) {
        QString r = xml;
        const QRegularExpression attr(QStringLiteral(" %1=\"[^\"]*\"").arg(QLatin1String(campo)));
        EXPECT_TRUE(r.contains(attr)) << campo;
        r.replace(attr, QStringLiteral(" %1=\"%2\"").arg(QLatin1String(campo), QString::fromLatin1(bytes.toBase64())));
        return r.toUtf8();
    };
    // Decodes one attribute of the saved XML from Base64 back to its raw bytes.
    const auto valor = [&](const char *campo) {
        const QRegularExpression attr(QStringLiteral(" %1=\"([^\"]*)\"").arg(QLatin1String(campo)));
        return QByteArray::fromBase64(attr.match(xml).captured(1).toLatin1());
    };
    struct Caso {
        const char *nome;
        QByteArray conteudo;
        int amostras;
        int canais;
    };
    const Caso casos[] = {
        {"Vazio.zmbx", comValor("cnhADV", QByteArray()), 95, 19},
        {"Curto.zmbx", comValor("cnhRPMHI", valor("cnhRPMHI").left(40)), 40, 20},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        QFile f(pastaDosLogs() + u'/' + QLatin1String(k.nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(k.conteudo);
        f.close();
        // Opening goes through the same path as a user's open of a file in the logs folder.
        servicos->AbreArquivo(pastaDosLogs(), QLatin1String(k.nome));
        TMDIChild *r = servicos->JanelaAtiva();
        ASSERT_TRUE(r);
        EXPECT_EQ(int(r->Gravacao.Canais.size()), k.canais);
        EXPECT_EQ(r->SLScope1->Modelo().QuantidadeCanais(), k.canais);
        // Tag 3 is the advance channel. It is present only when nothing was dropped.
        EXPECT_EQ(r->Gravacao.CanalPorTag(3) != nullptr, k.canais == 20);
        for (const TCanalGravacao &c : r->Gravacao.Canais) ASSERT_EQ(c.Count(), k.amostras) << c.Tag;
        // Each rpm sample kept has both its bytes: 1000 + 37 i.
        for (int i = 0; i < k.amostras; ++i) ASSERT_EQ(r->Gravacao.CanalPorTag(TagRotacao)->Codigos[i], 1000 + 37 * i) << i;
        // Saving back to the same file, then reading it with the dataset class the format uses.
        servicos->SalvarAlteracoesGrafico(f.fileName());
        TClientDataSet salvo;
        salvo.LoadFromFile(f.fileName());
        salvo.First();
        EXPECT_EQ(salvo.FieldByName("Amostras")->AsInteger(), k.amostras);
        // The rpm high field holds one byte per kept sample, no more.
        EXPECT_EQ(salvo.FieldByName("cnhRPMHI")->AsBytes().size(), k.amostras);
        // The advance field is written null when its channel was left out.
        EXPECT_EQ(salvo.FieldByName("cnhADV")->IsNull(), k.canais == 19);
        // Each case closes its window, so the next open is not refused as already open.
        servicos->FecharGrafico(r->FId);
    }
}

TEST_F(DatalogJanela, FilesThatDoNotLoadAreRefusedAndChangeNothing)
{
    // The open window whose state every refused file must leave alone.
    TMDIChild *aberta = download();
    servicos->SalvarGraficoEm(*aberta, ArquivoNaPastaLogs(QStringLiteral("Boa")));
    QFile boa(pastaDosLogs() + QStringLiteral("/Boa.zmbx"));
    ASSERT_TRUE(boa.open(QIODevice::ReadOnly));
    const QByteArray bytes = boa.readAll();
    struct Caso {
        const char *nome;
        QByteArray conteudo;
    };
    QByteArray enorme = bytes;
    // The sample count replaced with a negative one.
    enorme.replace("Amostras=\"40\"", "Amostras=\"-7\"");
    QByteArray periodoZero = bytes;
    // A sample period of zero.
    periodoZero.replace("Frequencia=\"50\"", "Frequencia=\"0\"");
    QByteArray tipoErrado = bytes;
    tipoErrado.replace("fieldtype=\"i4\" attrname=\"Amostras\"", "fieldtype=\"string\" WIDTH=\"5\" attrname=\"Amostras\"");
    const Caso casos[] = {
        {"not a data packet", "isto nao e um logger"},
        {"cut in the middle", bytes.left(bytes.size() / 2)},
        {"negative count", enorme},
        {"sample period of 0", periodoZero},
        {"empty file", QByteArray()},
    };
    // Captured so each case can show the open window's title is untouched.
    const QString tituloAntes = aberta->SLScope1->Modelo().Titulo;
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        const QString nome = QStringLiteral("Ruim.zmbx");
        QFile f(pastaDosLogs() + u'/' + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(k.conteudo);
        f.close();
        ModalScript modal;
        modal.click(QStringLiteral("Ok"));
        // Each bad file is refused with EAbort after the message box.
        EXPECT_THROW(servicos->AbreArquivo(pastaDosLogs(), nome), EAbort);
        EXPECT_TRUE(modal.last().text.contains(QStringLiteral("Não foi possível abrir o logger do PC")));
        // No tab and no window are added, and the loading flag is back down.
        EXPECT_EQ(principal->pgMestreLogger->count(), 1);
        EXPECT_EQ(servicos->QuantidadeJanelas(), 1);
        EXPECT_FALSE(principal->LoadingData);
        EXPECT_EQ(principal->FCloseTab, 2);
        // The already open window's title is unchanged.
        EXPECT_EQ(aberta->SLScope1->Modelo().Titulo, tituloAntes);
    }
}

// A recording, a comparison or a launch-control file that cannot be opened or saved is
// refused in the window's warning box with "Ok" alone: there is nothing to choose.
TEST_F(DatalogJanela, EveryRefusalOfARecordingOffersOneOk)
{
    QTemporaryDir dir;
    const QString ruim = dir.filePath(QStringLiteral("Ruim.zmbx"));
    const QString controleRuim = dir.filePath(QStringLiteral("ruim.zmbl"));
    // Both files hold text that is neither a recording nor a launch-control file.
    for (const QString &arquivo : {ruim, controleRuim}) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("isto nao e um logger");
    }
    // A folder that cannot be made: a file stands in its place.
    const QString semPasta = ruim + QStringLiteral("/sub/");
    TMDIChild *w = download();
    // The control page is activated so its load and save commands can be used.
    w->AtivarPaginaControle(true);
    TMesclarLogger comparacao;
    comparacao.Nome = QStringLiteral("Comparacao");
    // Both sides of the comparison point at the corrupt file.
    comparacao.Logger1 = comparacao.Logger2 = ruim;
    comparacao.RPM = true;
    const struct Caso {
        const char *nome;
        QString escolhido; // the file the dialog answers with, if one is asked
        std::function<void()> fazer;
        const char *texto;
    } casos[] = {
        {"corrupt recording", {}, [&] { EXPECT_THROW(servicos->AbreArquivo(dir.path(), QStringLiteral("Ruim.zmbx")), EAbort); },
         "Não foi possível abrir o logger do PC"},
        {"comparison of a corrupt recording", {}, [&] { EXPECT_EQ(servicos->AbreGrafico_Mesclar(comparacao), nullptr); },
         "Não foi possível abrir o logger do PC"},
        {"recording that cannot be saved", {},
         [&] { EXPECT_THROW(servicos->SalvarGraficoEm(*w, semPasta + QStringLiteral("Corrida.zmbx")), EAbort); },
         "Não foi possível salvar o logger"},
        {"recording from the ECU that cannot be read", {},
         [&] {
             // The downloaded samples are emptied first, so the conversion has nothing to read and
             // must fail.
             servicos->LimparAmostrasLogger();
             // A header of 10 and 10 with nothing behind it is reported as unreadable, and the
             // call returns false.
             EXPECT_FALSE(servicos->ConverterLoggerBaixado(TCabecalhoLogger{10, 10, false}));
         },
         "Não foi possível abrir o logger da ECU"},
        {"launch control that does not load", controleRuim, [&] { w->CarregarDadosControleDeLargada(); },
         "Não foi possível abrir o controle de rotação por tempo"},
        {"launch control that cannot be saved", semPasta + QStringLiteral("largada.zmbl"), [&] { w->ImgSalvarControleClick(); },
         "Não foi possível salvar o controle de rotação por tempo"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ModalScript modal;
        // Only the cases that go through a file dialog script it. The dialog is answered with the
        // given file and accepted.
        if (!c.escolhido.isEmpty())
            modal.answer([&c](QDialog *d) {
                qobject_cast<QFileDialog *>(d)->selectFile(c.escolhido);
                return int(QDialog::Accepted);
            });
        // Closes the refusal box that follows.
        modal.click(QStringLiteral("Ok"));
        c.fazer();
        EXPECT_TRUE(modal.last().text.contains(QString::fromUtf8(c.texto))) << modal.last().text.toStdString();
        // Every refusal offers a single "Ok" button.
        EXPECT_EQ(modal.last().buttons, QStringList{QStringLiteral("Ok")});
    }
    // No refusal leaves a window behind: only the download window remains.
    EXPECT_EQ(servicos->QuantidadeJanelas(), 1);
}

TEST_F(DatalogJanela, ComparisonWindowSavesAndReopensItsSixChannels)
{
    // Builds Um.zmbx and Dois.zmbx in the logs folder, with rpm, throttle and MAP chosen.
    TMesclarLogger m = umEDois();
    TMDIChild *c = servicos->AbreGrafico_Mesclar(m);
    ASSERT_TRUE(c);
    // A comparison window opens as changed and new, with nothing yet on disk.
    EXPECT_TRUE(c->FLoggerComparador);
    EXPECT_TRUE(c->Alterado && c->NovoArquivo);
    const TModeloScope &mod = c->SLScope1->Modelo();
    // Three chosen pairs give six channels: each channel of recording 1 followed by the same
    // channel of recording 2.
    ASSERT_EQ(mod.QuantidadeCanais(), 6);
    const char *titulos[] = {"RPM 1", "RPM 2", "TPS 1", "TPS 2", "MAP 1", "MAP 2"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(mod.Canal(i).Eixo.Titulo, titulos[i]);
    EXPECT_EQ(mod.Canal(0).Nome, QStringLiteral("Rotação (RPM) 1"));
    EXPECT_EQ(principal->pgMestreLogger->tabText(principal->pgMestreLogger->currentIndex()), QStringLiteral("Comparacao"));
    const TGravacao antes = c->Gravacao;

    // Saved in the comparison layout, always in the logs folder under its name.
    servicos->SalvarGraficoEm(*c, QStringLiteral("/tmp/qualquer/lugar.zmbx"));
    EXPECT_TRUE(QFile::exists(pastaDosLogs() + QStringLiteral("/Comparacao.zmbx")));
    servicos->FecharGrafico(c->FId);
    servicos->AbreArquivo(pastaDosLogs(), QStringLiteral("Comparacao.zmbx"));
    TMDIChild *r = servicos->JanelaAtiva();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->FLoggerComparador);
    // Reopened, a comparison still counts as new.
    EXPECT_TRUE(r->NovoArquivo);
    ASSERT_EQ(r->Gravacao.Canais.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        // Tags, codes and times all survive the save in the comparison layout.
        EXPECT_EQ(r->Gravacao.Canais[i].Tag, antes.Canais[i].Tag);
        EXPECT_EQ(r->Gravacao.Canais[i].Codigos, antes.Canais[i].Codigos);
        EXPECT_EQ(r->Gravacao.Canais[i].Tempos(), antes.Canais[i].Tempos());
    }

    // A second file that does not exist: the message, no tab more.
    const int abas = principal->pgMestreLogger->count();
    m.Logger2 = pastaDosLogs() + QStringLiteral("/NaoExiste.zmbx");
    ModalScript modal;
    modal.click(QStringLiteral("Ok"));
    // A missing second file gives the message and nullptr, with no tab added and the loading flag
    // down.
    EXPECT_EQ(servicos->AbreGrafico_Mesclar(m), nullptr);
    EXPECT_EQ(principal->pgMestreLogger->count(), abas);
    EXPECT_FALSE(principal->LoadingData);
}

TEST_F(DatalogJanela, ComparisonDialogAsksForItsEntries)
{
    ModalScript modal;
    // The scripted form fills itself in three rounds. Each refused Ok click raises a message that
    // the two queued "Ok" clicks below close.
    modal.answer([](QDialog *d) {
             auto *f = static_cast<TformMesclarLoggers *>(d);
             f->edtLogger1->setText(QStringLiteral("a.zmbx"));
             // File 1 is given but no name, so the form refuses and stays open.
             f->btnOk->click(); // no name: refused with its message
             EXPECT_TRUE(f->isVisible());
             f->edtNome->setText(QStringLiteral("Comp"));
             // A name but no file 2, so it is refused again.
             f->btnOk->click(); // no file 2
             f->edtLogger2->setText(QStringLiteral("b.zmbx"));
             f->ckbMAP->setChecked(false);
             // Now complete. MAP is turned off before the accepted click.
             f->btnOk->click();
             // The form's result is returned as the dialog's answer.
             return f->result();
         })
        .click(QStringLiteral("Ok"))
        .click(QStringLiteral("Ok"));
    TMesclarLogger m;
    // ObterMesclarLogger returns true once the form is accepted.
    EXPECT_TRUE(ObterMesclarLogger(m));
    // Three boxes: the form itself and its two refusals.
    ASSERT_EQ(modal.shown().size(), 3);
    QString textos;
    for (const ShownDialog &d : modal.shown()) textos += d.text + u'\n';
    EXPECT_TRUE(textos.contains(QStringLiteral("Favor informar um nome do comparador de loggers")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Favor informar o logger 2 do comparador de loggers")));
    // File 1 was given from the start, so it is never asked for.
    EXPECT_FALSE(textos.contains(QStringLiteral("Favor informar logger 1")));
    EXPECT_EQ(m.Nome, QStringLiteral("Comp"));
    EXPECT_EQ(m.Logger2, QStringLiteral("b.zmbx"));
    // rpm and throttle stay chosen by default. MAP was turned off, and the other choices were
    // never on.
    EXPECT_TRUE(m.RPM && m.TPS);
    EXPECT_FALSE(m.MAP || m.PONTO || m.SONDA || m.TWOSTEP);
}

TEST_F(DatalogJanela, MinMaxTableOfTheWindow)
{
    // Brazilian format, so the table's numbers use a comma for the decimal point, as in "0,14".
    AplicarFormatoBrasileiro();
    TGravacao g = baixada(3);
    g.CanalPorTag(TagTIA)->Codigos = {11647, 93175, 20000}; // x 106 / 100000: 12.34582 .. 98.76550
    // 0.04452 ms rounds once to 0,045 (its four decimals, 0.0445, would round again to 0,044).
    g.CanalPorTag(TagTIB)->Codigos = {42, 100, 200};
    // Index 5 is the advance channel in table order. Its row below stays listed, but with Min and
    // Max blank.
    g.Canais.erase(g.Canais.begin() + 5); // no advance channel (tag 3)
    g.SondaNarrow = true;
    // The window is opened with the edited recording.
    TMDIChild *w = abrir(std::move(g), QStringLiteral("MinMax.zmbx"));
    TformMinMax form(*w);
    form.FormShow();
    TClientDataSet &cds = form.cds;
    // A row for every table channel, the missing one included.
    ASSERT_EQ(cds.RecordCount(), 15);
    auto linha = [&](int id) {
        // Records are counted from 1, so a channel id needs one added.
        cds.SetRecNo(id + 1);
        return cds.FieldByName("NomeCanal")->AsString() + " | " + cds.FieldByName("Min")->DisplayText() + " | "
               + cds.FieldByName("Max")->DisplayText() + " | " + cds.FieldByName("Legenda")->AsString();
    };
    // Codes 0, 7 and 14 on the narrow-band lambda channel show as 0 to 0,14 V.
    EXPECT_EQ(linha(0), QStringLiteral("Sonda lambda ( Narrow ) | 0 | 0,14 | V"));
    EXPECT_EQ(linha(5), QStringLiteral("Ponto de ignição |  |  | ° APMS"));
    EXPECT_EQ(linha(6), QStringLiteral("T.I A (Tempo de injeção) | 12,346 | 98,766 | ms"));
    EXPECT_EQ(linha(8), QStringLiteral("T.I B (Tempo de injeção) | 0,045 | 0,212 | ms"));
    // Engine temperature is a non-signed channel. Codes 0, 7 and 14, each less 20, give −20 to −6
    // °C.
    EXPECT_EQ(linha(10), QStringLiteral("Temperatura do motor | -20 | -6 | °C"));
}

// Min/Max is that of the samples the window holds: after a cut forward, a moved start
// point and a cut back, saved and reopened, and back to the whole recording when the
// cut is let go (closed unsaved and the file opened again).
TEST_F(DatalogJanela, MinMaxIsThatOfTheSamplesTheWindowHolds)
{
    // 40 samples every 50 ms; engine temperature (°C = code - 20) 82 .. 89, with 70 at
    // sample 2 and 92 at sample 30; rpm 1000 + 37 i.
    TGravacao g = baixada(40);
    // Tag 9 is engine temperature. The reference lets its codes be set in place.
    QVector<int32_t> &temperatura = g.CanalPorTag(9)->Codigos;
    // Codes 102 to 109, so 82 to 89 °C, repeating every eight samples.
    for (int i = 0; i < 40; ++i) temperatura[i] = 102 + i % 8;
    temperatura[2] = 90;
    temperatura[30] = 112;
    // A copy of the codes before the recording moves into the window, so the expected values need
    // no window.
    const QVector<int32_t> codigos = temperatura;
    // The extremes of samples de .. ate, from the test's own codes.
    const auto esperado = [&](int de, int ate) {
        // The extremes over the samples from de to ate inclusive, hence the + 1 on the end
        // iterator.
        const auto [lo, hi] = std::minmax_element(codigos.begin() + de, codigos.begin() + ate + 1);
        // rpm rises with every sample, so its minimum and maximum are its first and last kept
        // samples.
        return QStringList{QString::number(1000 + 37 * de), QString::number(1000 + 37 * ate), QString::number(*lo - 20),
                           QString::number(*hi - 20)};
    };
    const auto tabela = [](TMDIChild *j) {
        TformMinMax form(*j);
        form.FormShow();
        QStringList r;
        // Rows 2 and 10 are rpm and engine temperature.
        for (int id : {2, 10}) { // rpm, engine temperature
            form.cds.SetRecNo(id + 1);
            r << QString::number(form.cds.FieldByName("Min")->AsFloat())
              << QString::number(form.cds.FieldByName("Max")->AsFloat());
        }
        return r;
    };
    // Chooses a cut mode, moves the pointer to x seconds and clicks, as a user marking the chart
    // would.
    const auto marcar = [](TMDIChild *j, void (TMDIChild::*modo)(), double x) {
        (j->*modo)();
        j->SLScope1MouseMove(x, 0);
        j->SLScope1Click();
    };
    const QString original = pastaDosLogs() + QStringLiteral("/Corte.zmbx");
    TMDIChild *w = abrir(std::move(g), QStringLiteral("Corte.zmbx"));
    // The whole recording is saved first, so it can be reopened later without the cut.
    ASSERT_TRUE(servicos->SalvarGraficoEm(*w, original));
    EXPECT_EQ(tabela(w), esperado(0, 39));
    // 1.25 s is sample 25, so samples 0 to 24 are kept.
    marcar(w, &TMDIChild::GraficoFim, 1.25); // keeps samples 0 .. 24
    EXPECT_EQ(tabela(w), esperado(0, 24));
    // Moving time zero to sample 10 removes no sample, so the extremes are unchanged.
    marcar(w, &TMDIChild::Grafico_Split, 0.5); // sample 10 is time zero
    EXPECT_EQ(tabela(w), esperado(0, 24));
    // 0.2 s after the new zero is sample 10 + 4 = 14, so samples 14 to 24 remain.
    marcar(w, &TMDIChild::GraficoIni, 0.2); // keeps samples 14 .. 24
    EXPECT_EQ(tabela(w), esperado(14, 24));

    ASSERT_TRUE(servicos->SalvarGraficoEm(*w, pastaDosLogs() + QStringLiteral("/Cortada.zmbx")));
    servicos->FecharGrafico(w->FId);
    servicos->AbreArquivo(pastaDosLogs(), QStringLiteral("Cortada.zmbx"));
    // The cut file reopens with the same extremes.
    EXPECT_EQ(tabela(servicos->JanelaAtiva()), esperado(14, 24));

    // The cut let go: the file's whole recording again.
    servicos->AbreArquivo(pastaDosLogs(), QStringLiteral("Corte.zmbx"));
    w = servicos->JanelaAtiva();
    marcar(w, &TMDIChild::GraficoFim, 1.25);
    ASSERT_EQ(tabela(w), esperado(0, 24));
    ModalScript modal;
    // Answers the unsaved-changes question when closing, so the cut is discarded.
    modal.click(QStringLiteral("btnNao"));
    servicos->FecharGrafico(w->FId);
    servicos->AbreArquivo(pastaDosLogs(), QStringLiteral("Corte.zmbx"));
    // Reopened, the file gives the extremes of all 40 samples again.
    EXPECT_EQ(tabela(servicos->JanelaAtiva()), esperado(0, 39));
}

// The table of a comparison lists the comparison's channels, each named with its
// recording, with that recording's own extremes (not the grid's 0 before it starts),
// the same when the comparison is saved and opened again.
TEST_F(DatalogJanela, MinMaxOfAComparisonListsItsOwnChannels)
{
    AplicarFormatoBrasileiro();
    TMesclarLogger m = umEDois();
    // Both files are read directly, so the expected extremes come from the recordings and not from
    // the window.
    const TArquivoDatalog um = LerArquivoDatalog(m.Logger1), dois = LerArquivoDatalog(m.Logger2);
    const auto tabela = [](TMDIChild *c) {
        TformMinMax form(*c);
        form.FormShow();
        TClientDataSet &cds = form.cds;
        QStringList linhas;
        for (cds.First(); !cds.Eof(); cds.Next())
            linhas << cds.FieldByName("NomeCanal")->AsString() + " | " + cds.FieldByName("Min")->DisplayText() + " | "
                          + cds.FieldByName("Max")->DisplayText() + " | " + cds.FieldByName("Legenda")->AsString();
        return linhas;
    };
    // One expected row: the channel's lowest and highest values in the given file, formatted with
    // up to four decimals.
    const auto esperado = [](const QString &nome, const TArquivoDatalog &a, int tag, const char *unidade) {
        const QVector<double> valores = a.Gravacao.CanalPorTag(tag)->Valores();
        const auto [lo, hi] = std::minmax_element(valores.begin(), valores.end());
        return nome + " | " + FormatFloat(QStringLiteral("0.####"), *lo) + " | "
               + FormatFloat(QStringLiteral("0.####"), *hi) + " | " + QString::fromUtf8(unidade);
    };
    const QStringList linhas = {
        esperado(QStringLiteral("Rotação (RPM) 1"), um, TagRotacao, "RPM"),
        esperado(QStringLiteral("Rotação (RPM) 2"), dois, TagRotacao, "RPM"),
        esperado(QStringLiteral("TPS 1"), um, TagTPS, "%"),
        esperado(QStringLiteral("TPS 2"), dois, TagTPS, "%"),
        esperado(QStringLiteral("MAP (Pressão bar) 1"), um, TagMAP, "bar"),
        esperado(QStringLiteral("MAP (Pressão bar) 2"), dois, TagMAP, "bar"),
    };
    // rpm rises with each sample and Dois lost its first samples, so its minimum is higher.
    EXPECT_NE(linhas[0], linhas[1]) << "the cut recording starts higher";
    TMDIChild *c = servicos->AbreGrafico_Mesclar(m);
    ASSERT_TRUE(c);
    // The comparison's rows match the two recordings' own values, in pair order.
    EXPECT_EQ(tabela(c), linhas);

    ASSERT_TRUE(servicos->SalvarGraficoEm(*c, pastaDosLogs() + QStringLiteral("/Comparacao.zmbx")));
    servicos->FecharGrafico(c->FId);
    servicos->AbreArquivo(pastaDosLogs(), QStringLiteral("Comparacao.zmbx"));
    TMDIChild *reaberta = servicos->JanelaAtiva();
    ASSERT_TRUE(reaberta && reaberta->FLoggerComparador);
    // The same rows again after the comparison is saved and reopened.
    EXPECT_EQ(tabela(reaberta), linhas);
}

// A wide-band recording's lambda row shows its unit, "λ", as the grid draws it.
TEST_F(DatalogJanela, MinMaxShowsTheLambdaUnitOfAWideBandRecording)
{
    AplicarFormatoBrasileiro();
    TGravacao g = baixada(3);
    // Wide band, so the lambda row gets a different name and unit from the narrow case.
    g.SondaNarrow = false;
    TMDIChild *w = abrir(std::move(g), QStringLiteral("Lambda.zmbx"));
    TformMinMax form(*w);
    form.FormShow();
    // Shown and waited on until exposed, so the grid's model holds what the grid draws.
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QAbstractItemModel *m = form.Grid->model();
    int coluna = -1, nome = -1;
    // Columns are found by header text, not by position.
    for (int c = 0; c < m->columnCount(); ++c) {
        if (m->headerData(c, Qt::Horizontal).toString() == QLatin1String("Unidade")) coluna = c;
        if (m->headerData(c, Qt::Horizontal).toString() == QLatin1String("Nome do canal")) nome = c;
    }
    ASSERT_GE(coluna, 0);
    ASSERT_GE(nome, 0);
    EXPECT_EQ(m->data(m->index(0, coluna)).toString(), QStringLiteral("λ"));
    // Row 5, the advance channel, shows "° APMS".
    EXPECT_EQ(m->data(m->index(5, coluna)).toString(), QStringLiteral("° APMS"));
    EXPECT_EQ(m->data(m->index(0, nome)).toString(), QStringLiteral("Sonda lambda ( Wide )"));
    // Stores an image of the form for inspection.
    SalvarArtefato(form, QStringLiteral("formMinMax_lambda"));
}

TEST_F(DatalogJanela, CommandLineOpensADatalogFile)
{
    TMDIChild *w = download();
    servicos->SalvarGraficoEm(*w, ArquivoNaPastaLogs(QStringLiteral("Linha")));
    servicos->FecharGrafico(w->FId);
    // A full path given at start-up opens that recording.
    iniciar({pastaDosLogs() + QStringLiteral("/Linha.zmbx")});
    ASSERT_EQ(principal->pgMestreLogger->count(), 1);
    EXPECT_EQ(servicos->NomeArquivoGrafico(0), QStringLiteral("Linha.zmbx"));
    // The datalogger page is made the visible one.
    EXPECT_EQ(principal->pgPrincipal->currentWidget(), principal->tbDatalogger);
}

// Several recordings on the command line open each, as opening them one by one does, once
// the main window is drawn: one that does not load is refused in words and the next still
// open; past fifteen windows the limit is said, once, and no more recording opens, but a
// map given after them does.
TEST_F(DatalogJanela, CommandLineOpensEveryRecordingUpToTheLimit)
{
    QTemporaryDir dir;
    TMDIChild *w = download();
    // The file every other good recording on the command line is copied from.
    const QString modelo = dir.filePath(QStringLiteral("G0.zmbx"));
    servicos->SalvarGraficoEm(*w, modelo);
    servicos->FecharGrafico(w->FId);
    // G0 first, then the corrupt Ruim.zmbx second.
    QStringList parametros{modelo, dir.filePath(QStringLiteral("Ruim.zmbx"))};
    {
        QFile ruim(parametros.last());
        ASSERT_TRUE(ruim.open(QIODevice::WriteOnly));
        ruim.write("isto nao e um logger");
    }
    // G1 to G16 are added, giving 17 good recordings and one bad one: more than the 15-window
    // limit.
    for (int i = 1; i < 17; ++i) {
        parametros << dir.filePath(QStringLiteral("G%1.zmbx").arg(i));
        ASSERT_TRUE(QFile::copy(modelo, parametros.last()));
    }
    const QString mapa = dir.filePath(QStringLiteral("Pista.mzmbx"));
    // A fresh main window, so the command line is processed when it is first shown.
    principal.reset();
    principal = std::make_unique<TformPrincipal>(&ecu);
    servicos = &InstalarDatalogger(*principal);
    QStringList mapasAbertos;
    // Records the map the start-up tries to open, returning false instead of opening it.
    principal->Ganchos.AbrirMapa = [&](const QString &arquivo) {
        mapasAbertos << arquivo;
        return false;
    };
    // The map is placed after all the recordings, so it shows the limit stops only recordings.
    principal->Parametros = parametros + QStringList{mapa};
    // The window's paints, from its show to the first box a recording brings.
    struct : QObject {
        int n = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            n += e->type() == QEvent::Paint;
            return false;
        }
    } pinturas;
    principal->installEventFilter(&pinturas);
    int pinturasAntes = -1;
    ModalScript modal;
    // The first box records how many paints came before it. The queued "Ok" click then closes the
    // limit box.
    modal.answer([&](QDialog *) {
             pinturasAntes = pinturas.n;
             return int(QDialog::Accepted);
         })
        .click(QStringLiteral("Ok"));
    principal->show();
    // Start-up processing is treated as done once TimerAbout is running. Both timers are then
    // stopped so they raise nothing more during the checks.
    ASSERT_TRUE(QTest::qWaitFor([&] { return principal->TimerAbout->isActive(); }));
    principal->TimerAbout->stop();
    principal->TimerAtualizacao->stop();
    EXPECT_EQ(mapasAbertos, QStringList{mapa});
    EXPECT_GT(pinturasAntes, 0) << "the recordings open over the window drawn";
    // Two boxes in all: the refused Ruim.zmbx, then the limit, said once.
    ASSERT_EQ(modal.shown().size(), 2);
    EXPECT_TRUE(modal.shown()[0].text.contains(QStringLiteral("Não foi possível abrir o logger do PC")));
    EXPECT_TRUE(modal.shown()[0].text.contains(parametros[1]));
    EXPECT_TRUE(modal.shown()[1].text.contains(sLimiteGraficos));
    // Exactly 15 windows are open.
    ASSERT_EQ(servicos->QuantidadeJanelas(), 15);
    QStringList abertos;
    for (int i = 0; i < 15; ++i) abertos << servicos->Janela(i)->FArquivoCompleto;
    // G0 followed by G1 to G14 (indices 2 to 15). G15 and G16 come after the limit and never open.
    EXPECT_EQ(abertos, QStringList{parametros[0]} + parametros.mid(2, 14));
    EXPECT_EQ(principal->pgPrincipal->currentWidget(), principal->tbDatalogger);
    // No download progress remains after start-up.
    EXPECT_FALSE(principal->ProgressDownload);
}
