// Start-up benchmark: from the program's entry to its main window shown, with the
// splash's pauses taken out through the sleeper seam. Runs the program's own steps
// (uModulos.h) in a fresh program folder where the language is already chosen, and
// prints the figure; it fails only when the window never shows.
#include "Seams.h"
#include "uModulos.h"
#include "uformPrincipal.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home, dados, xdg;
    qputenv("ZEMBRAX_HOME", home.path().toLocal8Bit());
    qputenv("ZEMBRAX_DATA", dados.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", xdg.path().toLocal8Bit());
    QFile config(QDir(home.path()).filePath(QStringLiteral("Config.ini")));
    if (!config.open(QIODevice::WriteOnly) || config.write("[Principal]\r\nIdiomaInformado=1\r\nIdioma=BR\r\n") < 0)
        return 2;
    config.close();
    SetSleeper([](int) {});

    QElapsedTimer relogio;
    qint64 mostrada = -1;
    QTimer espera;
    TOpcoesPrograma opcoes;
    opcoes.AoCriarJanela = [&](TformPrincipal &) {
        // Once the event loop runs: the window on the screen, not half-way through its show.
        QObject::connect(&espera, &QTimer::timeout, [&] {
            if (!formPrincipal || !formPrincipal->windowHandle() || !formPrincipal->windowHandle()->isExposed()) return;
            mostrada = relogio.elapsed();
            espera.stop();
            formPrincipal->close();
        });
        espera.start(0);
        // Only a guard against a window that never shows.
        QTimer::singleShot(120000, [] { QCoreApplication::exit(1); });
    };
    relogio.start();
    const int rc = ExecutarZembrax(argc, argv, opcoes);
    if (mostrada < 0) {
        std::printf("[ benchmark ] the main window never showed (exit code %d)\n", rc);
        return 1;
    }
    std::printf("[ benchmark ] start-up to the main window shown: %lld ms (target under 300 ms)\n",
                static_cast<long long>(mostrada));
    return 0;
}
