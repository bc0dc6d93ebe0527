// Start-up benchmark: the time from a process's start to its main window shown, for
// the program (its own steps, uModulos.h, with the splash's pauses taken out through
// the sleeper seam) and, as the peer, for a bare Qt window shown by this same
// executable. The launcher starts each as a child process of this executable in
// turn and times it from the start of the process to the child's word that its window
// is on the screen; it prints the medians and their ratio. It fails only when a
// window never shows. The rounds are its argument (`--rodadas N`, 7 unless given): the
// sanitizer build, whose figures say little, runs one.
#include "Seams.h"
#include "uModulos.h"
#include "uformPrincipal.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRodadasPadrao = 7;

// Says "mostrada" on stdout once the window is exposed, and ends the event loop.
void AvisarQuandoMostrada(QWidget *janela, QTimer &espera)
{
    QObject::connect(&espera, &QTimer::timeout, [janela, &espera] {
        if (!janela->windowHandle() || !janela->windowHandle()->isExposed()) return;
        espera.stop();
        std::printf("mostrada\n");
        std::fflush(stdout);
        janela->close();
    });
    espera.start(0);
    // Only a guard against a window that never shows.
    QTimer::singleShot(60000, [] { QCoreApplication::exit(1); });
}

int Programa(char **argv)
{
    SetSleeper([](int) {});
    QTimer espera;
    TOpcoesPrograma opcoes;
    opcoes.AoCriarJanela = [&](TformPrincipal &janela) { AvisarQuandoMostrada(&janela, espera); };
    int argc = 1; // no document to open
    return ExecutarZembrax(argc, argv, opcoes);
}

int JanelaNua(char **argv)
{
    int argc = 1;
    QApplication app(argc, argv);
    QWidget janela;
    janela.resize(1357, 791);
    QTimer espera;
    AvisarQuandoMostrada(&janela, espera);
    janela.showMaximized();
    return app.exec();
}

// Milliseconds from the start of the child process to its "mostrada"; -1 when it never said it.
double Medir(const QString &modo, const QProcessEnvironment &ambiente)
{
    QProcess filho;
    filho.setProcessEnvironment(ambiente);
    filho.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    filho.start(QCoreApplication::applicationFilePath(), {modo});
    double ms = -1;
    while (ms < 0 && filho.waitForReadyRead(60000)) {
        while (filho.canReadLine())
            if (filho.readLine().trimmed() == "mostrada") ms = double(t.nsecsElapsed()) / 1e6;
    }
    filho.waitForFinished(60000);
    return ms;
}

double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray modo = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (modo == "--programa") return Programa(argv);
    if (modo == "--janela-nua") return JanelaNua(argv);

    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const qsizetype r = args.indexOf(QStringLiteral("--rodadas"));
    const int rodadas = r > 0 && r + 1 < args.size() ? args[r + 1].toInt() : kRodadasPadrao;
    if (rodadas < 1) return 2;
    // A program folder where the language is already chosen, kept for every round, so
    // the rounds after the first are ordinary starts (file associations already there).
    QTemporaryDir home, dados, xdg;
    QFile config(QDir(home.path()).filePath(QStringLiteral("Config.ini")));
    if (!config.open(QIODevice::WriteOnly) || config.write("[Principal]\r\nIdiomaInformado=1\r\nIdioma=BR\r\n") < 0)
        return 2;
    config.close();
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("ZEMBRAX_HOME"), home.path());
    ambiente.insert(QStringLiteral("ZEMBRAX_DATA"), dados.path());
    ambiente.insert(QStringLiteral("XDG_DATA_HOME"), xdg.path());

    if (Medir(QStringLiteral("--programa"), ambiente) < 0) {
        std::printf("[ benchmark ] the main window never showed\n");
        return 1;
    }
    std::vector<double> programa, nua;
    for (int i = 0; i < rodadas; ++i) {
        programa.push_back(Medir(QStringLiteral("--programa"), ambiente));
        nua.push_back(Medir(QStringLiteral("--janela-nua"), ambiente));
        if (programa.back() < 0 || nua.back() < 0) {
            std::printf("[ benchmark ] a window never showed\n");
            return 1;
        }
    }
    const double p = Mediana(programa), n = Mediana(nua);
    std::printf("[ benchmark ] start-up from the process's start to the main window shown (median of %d): %.1f ms "
                "(target 150 ms); a bare Qt window from this executable: %.1f ms; ratio %.2f\n",
                rodadas, p, n, p / n);
    return 0;
}
