#pragma once
// The program's start: the language asked on the first start, the splash with its
// six steps, the application title, the data module and the main window.

#include <QStringList>
#include <functional>
#include <memory>

class IFtdiDriver;
class QApplication;
class TDM;
class TformPrincipal;

struct TOpcoesPrograma {
    // Driver of the USB link; nullptr uses the adapter through libftdi1.
    IFtdiDriver *Driver = nullptr;
    // Wires the modules built on the window (datalogger, editors ...) once it exists.
    std::function<void(TformPrincipal &)> AoCriarJanela;
};

struct TPrograma {
    int Idioma = 0;
    // The language dialog was cancelled: there is no main window.
    bool Terminado = false;
    std::unique_ptr<TDM> DM;
    std::unique_ptr<TformPrincipal> Janela; // destroyed before the data module
};

inline const QString TituloAplicacao = QStringLiteral("Zembrax [ ECU Engine Manager ]");
// Splash step positions, and texts by language.
inline constexpr int PassosAbertura[6] = {1, 8, 34, 48, 75, 100};
QString TextoPassoAbertura(int passo, int idioma);

// Everything up to the main window's creation; the window is not shown yet.
// parametros: the command line after the program's name.
TPrograma IniciarPrograma(const QStringList &parametros, const TOpcoesPrograma &opcoes = {});
// The whole program: the start, the main window shown maximised, the event loop.
// args: the full command line. Returns the program's exit code.
int ExecutarPrograma(QApplication &app, const QStringList &args, const TOpcoesPrograma &opcoes = {});
