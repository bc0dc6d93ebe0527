// The program's entry.

#include "ZxApplication.h"
#include "uPrograma.h"

int main(int argc, char *argv[])
{
    ZxApplication app(argc, argv);
    return ExecutarPrograma(app, QCoreApplication::arguments());
}
