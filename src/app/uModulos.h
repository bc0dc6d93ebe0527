#pragma once
// What the program's entry runs, in one place, so that the start-up benchmark and the
// tests run exactly the program's own steps.

#include "ZxApplication.h"
#include "uPrograma.h"
#include "uRegistroEditores.h"
#include "uRegistroFormulariosConfiguracao.h"
#include "uRelatorioDiagrama.h"
#include "uServicosGraficos.h"
#include "uUtils.h"

#include <QCoreApplication>

// Every form library registers its forms with the main window's registry here.
inline void RegistrarModulos()
{
    RegistrarEditores();
    RegistrarFormulariosConfiguracao();
}

// The whole run: returns the program's exit code.
inline int ExecutarZembrax(int &argc, char **argv, TOpcoesPrograma opcoes = {})
{
    SemearAleatorio(); // before any form, for the libraries that draw random numbers
    ZxApplication app(argc, argv);
    RegistrarModulos();
    // The datalogger and the wiring diagram plug into the window once it exists.
    opcoes.AoCriarJanela = [depois = std::move(opcoes.AoCriarJanela)](TformPrincipal &janela) {
        InstalarDatalogger(janela);
        InstalarDiagrama(janela);
        if (depois) depois(janela);
    };
    return ExecutarPrograma(app, QCoreApplication::arguments(), opcoes);
}
