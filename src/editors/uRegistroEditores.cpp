#include "uRegistroEditores.h"

#include "uFormAjusteRapido.h"
#include "uFormGeradorDeMapa.h"
#include "uFormIGRotacao.h"
#include "uFormIJMapBancadaA.h"
#include "uFormMapa3DAuxiliar.h"
#include "uFormMapaLentaPorTPS.h"
#include "uFormVistas3D.h"
#include "uformCorrecaoPorTensaoBateria.h"
#include "uRegistroFormularios.h"

void RegistrarEditores()
{
    RegistrarFormulario(QStringLiteral("TformMapBancadaA"), [] { return new TformMapBancadaA; });
    RegistrarFormulario(QStringLiteral("TformIGRotacao"), [] { return new TformIGRotacao; });
    RegistrarFormulario(QStringLiteral("TFormGeradorDeMapa"), CriarFormGeradorDeMapa);
    RegistrarFormulario(QStringLiteral("TformInjecaoAjusteRapido"), [] { return new TformInjecaoAjusteRapido; });
    RegistrarFormulario(QStringLiteral("TFormIG_AjusteRapido"), [] { return new TFormIG_AjusteRapido; });
    RegistrarFormulario(QStringLiteral("TformInjecaoBancadaA"), [] { return new TformInjecaoBancadaA; });
    RegistrarFormulario(QStringLiteral("TFormInjecaoBancadaB"), [] { return new TFormInjecaoBancadaB; });
    RegistrarFormulario(QStringLiteral("TformIgnicaoXCorrecao"), [] { return new TformIgnicaoXCorrecao; });
    RegistrarFormulario(QStringLiteral("TFormMapaLentaPorTPS"), [] { return new TFormMapaLentaPorTPS; });
    RegistrarFormulario(QStringLiteral("TformCorrecaoPorTensaoBateria"), [] { return new TformCorrecaoPorTensaoBateria; });
    RegistrarFormulario(QStringLiteral("TformMapa3DAuxiliar"), [] { return new TformMapa3DAuxiliar; });
}
