// The program's entry.

#include "ZxApplication.h"
#include "uPrograma.h"
#include "uRegistroEditores.h"
#include "uRegistroFormulariosConfiguracao.h"
#include "uServicosGraficos.h"
#include "uUtils.h"

int main(int argc, char *argv[])
{
    SemearAleatorio(); // before any form, for the libraries that draw random numbers
    ZxApplication app(argc, argv);
    RegistrarEditores();
    RegistrarFormulariosConfiguracao();
    TOpcoesPrograma opcoes;
    opcoes.AoCriarJanela = [](TformPrincipal &janela) { InstalarDatalogger(janela); };
    return ExecutarPrograma(app, QCoreApplication::arguments(), opcoes);
}
