#pragma once
// What the program's entry runs, in one place, so that the start-up benchmark and the
// tests run exactly the program's own steps.

#include "ZxApplication.h"
#include "uPrograma.h"
#include "uRegistroEditores.h"
#include "uUtils.h"

#include <QCoreApplication>

// Every form library registers its forms with the main window's registry here.
inline void RegistrarModulos()
{
    RegistrarEditores();
}

// The whole run: returns the program's exit code.
inline int ExecutarZembrax(int &argc, char **argv, const TOpcoesPrograma &opcoes = {})
{
    SemearAleatorio(); // before any form, for the libraries that draw random numbers
    ZxApplication app(argc, argv);
    RegistrarModulos();
    return ExecutarPrograma(app, QCoreApplication::arguments(), opcoes);
}
