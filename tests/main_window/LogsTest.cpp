/*
 * Tests the main window's trace file and debug list through PrincipalFixture, with the clock
 * `agora` fixed so every stamp is known. The trace file is named by the day the run started and is
 * appended to by later starts that day. A log folder that cannot be created is reported once on
 * panel 1, in the chosen language, and nothing else stops. The debug list collects only in debug
 * mode after AbrirLogger, keeps the newest MaxLinhasLogger lines and reloads them from its file.
 */
#include "PrincipalFixture.h"

#include "VerificacaoVisual.h"
#include "uConfigLocal.h"
#include "uConfigLogger.h"

using Logs = PrincipalFixture;

TEST_F(Logs, TraceFileIsNamedByTheDayAndStampsEveryLine)
{
    // The name carries the day as ddMMyyyy; each line carries date, time to milliseconds and " | "
    // before the text.
    EXPECT_EQ(NomeArquivoTrace(agora), AppPath() + "log/ZAVAdeviva_log_14032024.txt");
    EXPECT_EQ(LinhaTrace(agora, "<Zembrax_Map_0D"), "14/03/2024 - 09:05:07.250 | <Zembrax_Map_0D");

    criar(); // creation opens the trace file, creating the log folder
    GravarTrace("Tamanho: 4");
    // Adding 1.0 moves `agora` a whole day, so the second line is stamped 15/03 yet lands in the
    // 14th's file.
    agora += 1.0; // past midnight: the run keeps the file of the day it started
    GravarTrace("depois da meia-noite");
    EXPECT_FALSE(QFile::exists(NomeArquivoTrace(agora)));
    agora -= 1.0;
    EXPECT_EQ(linhasTrace(), QStringList({"14/03/2024 - 09:05:07.250 | Tamanho: 4",
                                          "15/03/2024 - 09:05:07.250 | depois da meia-noite"}));
}

TEST_F(Logs, SecondStartOfTheDayAppendsAndANewDayStartsANewFile)
{
    criar();
    GravarTrace("primeira");
    // A second start on the same day appends to the file, giving two lines rather than one.
    janela.reset();
    criar();
    GravarTrace("segunda");
    EXPECT_EQ(linhasTrace().size(), 2);

    janela.reset();
    // A day later, a new start writes to a fresh file that holds only its own line.
    agora += 1.0;
    criar();
    GravarTrace("outro dia");
    EXPECT_EQ(linhasTrace(), QStringList({"15/03/2024 - 09:05:07.250 | outro dia"}));
}

TEST_F(Logs, TraceFileThatCannotBeOpenedIsReportedOnceAndNothingStops)
{
    // A file where the log folder should be: the folder cannot be created.
    QFile bloqueio(AppPath() + "log");
    // An empty file named "log" stands where the folder must go, so creating the folder fails.
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();

    TformPrincipal &w = criar();
    EXPECT_FALSE(TraceAberto());
    const QString aviso = w.Painel(1);
    EXPECT_TRUE(aviso.contains(AppPath() + "log")) << aviso.toStdString();
    // Clearing the panel shows whether the later writes report the failure again.
    w.TextoPainel(1, QString());
    GravarTrace("sem arquivo");
    GravarTrace("sem arquivo");
    EXPECT_TRUE(w.Painel(1).isEmpty()) << "reported once";
    // The window still came up whole.
    EXPECT_EQ(w.iIdioma, 0);
    EXPECT_EQ(w.pgPrincipal->count(), 5);
    QFile::remove(AppPath() + "log");
}

// The status bar's notice of a log that cannot be written speaks the chosen language.
TEST_F(Logs, TheLogFailureNoticeSpeaksTheChosenLanguage)
{
    struct Linha {
        TIdioma idioma;
        const char *aviso;
    };
    const Linha linhas[] = {
        {tBR, "Não foi possível criar a pasta de log: "},
        {tEN, "Could not create the log folder: "},
        {tFR, "Impossible de créer le dossier du fichier de trace\u00A0: "},
        {tES, "No fue posible crear la carpeta del log: "},
    };
    for (const Linha &l : linhas) {
        SCOPED_TRACE(int(l.idioma));
        // A log that opens ends the previous failure's spell: the next one is told again.
        janela.reset();
        // Opening the trace once clears the earlier failure, so each language's notice is shown
        // afresh.
        ASSERT_TRUE(AbrirTrace());
        FecharTrace();
        QDir(AppPath() + "log").removeRecursively();
        QFile bloqueio(AppPath() + "log");
        ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
        bloqueio.close();
        ConfigLocal().SetIdioma(l.idioma);

        TformPrincipal &w = criar();
        // The notice is the language's text followed by the folder path; the French text puts a
        // no-break space before the colon.
        EXPECT_EQ(w.Painel(1), QString::fromUtf8(l.aviso) + AppPath() + "log");
        if (l.idioma != tBR) {
            EXPECT_TRUE(PalavrasEmPortugues(w.Painel(1)).isEmpty()) << w.Painel(1).toStdString();
        }
        QFile::remove(AppPath() + "log");
    }
    ConfigLocal().SetIdioma(tBR);
}

TEST_F(Logs, DebugListCollectsOnlyInDebugModeAndOnlyOnceCreated)
{
    ConfigLogger().SetModoDebug(true);
    GravarLog("antes de criar");
    // Before AbrirLogger nothing is created, even in debug mode.
    EXPECT_FALSE(LoggerCriado());

    AbrirLogger();
    GravarLog("F5 Pressionado...");
    ConfigLogger().SetModoDebug(false);
    GravarLog("fora do modo debug");
    // Only the line written in debug mode after opening is kept, stamped to the second.
    EXPECT_EQ(LinhasLogger(), QStringList({"14/03/2024 09:05:07 - F5 Pressionado..."}));
}

TEST_F(Logs, DebugListKeepsTheNewestLinesAndContinuesTheFileOfEarlierRuns)
{
    ConfigLogger().SetModoDebug(true);
    {
        QFile f(ArquivoLogger());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (int i = 0; i < MaxLinhasLogger; ++i) f.write(QByteArray("linha antiga ") + QByteArray::number(i) + "\r\n");
    }
    AbrirLogger();
    ASSERT_EQ(LinhasLogger().size(), MaxLinhasLogger);
    GravarLog("nova");
    const QStringList linhas = LinhasLogger();
    EXPECT_EQ(linhas.size(), MaxLinhasLogger);
    // One new line pushes out the oldest, "linha antiga 0".
    EXPECT_EQ(linhas.first(), "linha antiga 1");
    EXPECT_EQ(linhas.last(), "14/03/2024 09:05:07 - nova");

    FecharLogger();
    LiberarLogger();
    AbrirLogger();
    // Closing, freeing and reopening reloads the same lines from the file.
    EXPECT_EQ(LinhasLogger(), linhas);
    ConfigLogger().SetModoDebug(false);
}
