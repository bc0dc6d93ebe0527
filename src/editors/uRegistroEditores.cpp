/*
 * Fills the form registry with one factory per table editor, keyed by the class-name string the
 * menu asks for, so the main window can build a page from that name alone. Each lambda returns a
 * new heap form made with its default constructor. The map generator is the one entry that goes
 * through a named function, CriarFormGeradorDeMapa, instead of a lambda. Each name is registered
 * once, and every page a name maps to exists only after this has run.
 */
#include "uRegistroEditores.h"

#include "uFormCompensacaoPorTPS.h"
#include "uFormCorrecaoPorRotacao.h"
#include "uFormDwell.h"
#include "uFormAjusteRapido.h"
#include "uFormGeradorDeMapa.h"
#include "uFormIGCorrecaoMapTps.h"
#include "uFormIGCorrecaoTPS.h"
#include "uFormIGCorrecaoTemperatura.h"
#include "uFormIJTempAr.h"
#include "uFormIJTempMotor.h"
#include "uFormIGRotacao.h"
#include "uFormIJMapBancadaA.h"
#include "uFormMapa3DAuxiliar.h"
#include "uFormMapaLentaPorTPS.h"
#include "uFormVistas3D.h"
#include "uformCorrecaoPorTensaoBateria.h"
#include "uRegistroFormularios.h"

void RegistrarEditores()
{
    // The key is matched as an exact string, case included. For example, "TFormIGCorrecaoTPS" and
    // "TformIGCorrecaoTemperatura" differ in the capital F, as their class names do.
    RegistrarFormulario(QStringLiteral("TformMapBancadaA"), [] { return new TformMapBancadaA; });
    RegistrarFormulario(QStringLiteral("TformIGRotacao"), [] { return new TformIGRotacao; });
    // A plain function is passed where the other entries pass lambdas; RegistrarFormulario takes
    // both alike.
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
    RegistrarFormulario(QStringLiteral("TformInjecaoAjusteRapido"), [] { return new TformInjecaoAjusteRapido; });
    RegistrarFormulario(QStringLiteral("TFormIG_AjusteRapido"), [] { return new TFormIG_AjusteRapido; });
    RegistrarFormulario(QStringLiteral("TformInjecaoBancadaA"), [] { return new TformInjecaoBancadaA; });
    RegistrarFormulario(QStringLiteral("TFormInjecaoBancadaB"), [] { return new TFormInjecaoBancadaB; });
    RegistrarFormulario(QStringLiteral("TformIgnicaoXCorrecao"), [] { return new TformIgnicaoXCorrecao; });
    RegistrarFormulario(QStringLiteral("TFormMapaLentaPorTPS"), [] { return new TFormMapaLentaPorTPS; });
    RegistrarFormulario(QStringLiteral("TformCorrecaoPorTensaoBateria"), [] { return new TformCorrecaoPorTensaoBateria; });
    RegistrarFormulario(QStringLiteral("TformMapa3DAuxiliar"), [] { return new TformMapa3DAuxiliar; });
}
