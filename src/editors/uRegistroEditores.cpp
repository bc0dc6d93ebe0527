#include "uRegistroEditores.h"

#include "uFormGeradorDeMapa.h"
#include "uFormIGRotacao.h"
#include "uFormIJMapBancadaA.h"
#include "uRegistroFormularios.h"

void RegistrarEditores()
{
    RegistrarFormulario(QStringLiteral("TformMapBancadaA"), [] { return new TformMapBancadaA; });
    RegistrarFormulario(QStringLiteral("TformIGRotacao"), [] { return new TformIGRotacao; });
    RegistrarFormulario(QStringLiteral("TFormGeradorDeMapa"), CriarFormGeradorDeMapa);
}
