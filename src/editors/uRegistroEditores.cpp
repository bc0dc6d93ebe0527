#include "uRegistroEditores.h"

#include "uFormIGRotacao.h"
#include "uFormIJMapBancadaA.h"
#include "uRegistroFormularios.h"

void RegistrarEditores()
{
    RegistrarFormulario(QStringLiteral("TformMapBancadaA"), [] { return new TformMapBancadaA; });
    RegistrarFormulario(QStringLiteral("TformIGRotacao"), [] { return new TformIGRotacao; });
}
