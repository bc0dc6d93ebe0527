// The program's entry.

#include "ZxApplication.h"
#include "uPrograma.h"
#include "uRegistroEditores.h"

int main(int argc, char *argv[])
{
    ZxApplication app(argc, argv);
    RegistrarEditores();
    return ExecutarPrograma(app, QCoreApplication::arguments());
}
