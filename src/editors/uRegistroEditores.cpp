#include "uRegistroEditores.h"

#include "uFormCompensacaoPorTPS.h"
#include "uFormCorrecaoPorRotacao.h"
#include "uFormDwell.h"
#include "uFormGeradorDeMapa.h"
#include "uFormIGCorrecaoMapTps.h"
#include "uFormIGCorrecaoTPS.h"
#include "uFormIGCorrecaoTemperatura.h"
#include "uFormIJTempAr.h"
#include "uFormIJTempMotor.h"
#include "uFormIGRotacao.h"
#include "uFormIJMapBancadaA.h"
#include "uRegistroFormularios.h"

void RegistrarEditores()
{
    RegistrarFormulario(QStringLiteral("TformMapBancadaA"), [] { return new TformMapBancadaA; });
    RegistrarFormulario(QStringLiteral("TformIGRotacao"), [] { return new TformIGRotacao; });
    RegistrarFormulario(QStringLiteral("TFormGeradorDeMapa"), CriarFormGeradorDeMapa);
    RegistrarFormulario(QStringLiteral("TformIJTempAr"), [] { return new TformIJTempAr; });
    RegistrarFormulario(QStringLiteral("TformIJTempMotor"), [] { return new TformIJTempMotor; });
    RegistrarFormulario(QStringLiteral("TformCorrecaoPorRPM"), [] { return new TformCorrecaoPorRPM; });
    RegistrarFormulario(QStringLiteral("TformCompensacaoPorTPS"), [] { return new TformCompensacaoPorTPS; });
    RegistrarFormulario(QStringLiteral("TformCompensacaoPorMAP"), [] { return new TformCompensacaoPorMAP; });
    RegistrarFormulario(QStringLiteral("TformIGCorrecaoTemperatura"), [] { return new TformIGCorrecaoTemperatura; });
    RegistrarFormulario(QStringLiteral("TformIGCorrecaoMapTps"), [] { return new TformIGCorrecaoMapTps; });
    RegistrarFormulario(QStringLiteral("TFormIGCorrecaoTPS"), [] { return new TFormIGCorrecaoTPS; });
    RegistrarFormulario(QStringLiteral("TformDwell"), [] { return new TformDwell; });
}
