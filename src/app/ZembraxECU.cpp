// The program's entry.

#include "ZxApplication.h"
#include "uPrograma.h"
#include "uRegistroEditores.h"
#include "uRegistroFormulariosConfiguracao.h"
#include "uUtils.h"

int main(int argc, char *argv[])
{
    SemearAleatorio(); // before any form, for the libraries that draw random numbers
    ZxApplication app(argc, argv);
    RegistrarEditores();
    RegistrarFormulariosConfiguracao();
    return ExecutarPrograma(app, QCoreApplication::arguments());
}
