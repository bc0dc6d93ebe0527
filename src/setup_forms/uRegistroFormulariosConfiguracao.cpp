/*
 * Registers each set-up form class under the class name given by its default definition, then
 * passes on to the auxiliary-function registry. Each factory makes a new form over the map it is
 * handed.
 */
#include "uRegistroFormulariosConfiguracao.h"

#include "uFormCaracteristicasDoMotor.h"
#include "uFormConfiguracaoIgnicao.h"
#include "uFormConfiguracaoInjecao.h"
#include "uFormConfigurarEntradaSaidas.h"
#include "uFormConfigurarLimites.h"
#include "uFormInjecaoRapida.h"
#include "uFormInterfaces.h"
#include "uFormSensoresECalibracoes.h"
#include "uFormSondaLambda.h"
#include "uRegistroAjustesAdicionais.h"

namespace {
// The key is read from TForm::DefinicaoPadrao().Classe, so renaming a class there also changes the
// name the menu must ask for.
template <class TForm>
void Registrar()
{
    RegistrarFormularioDoMapa(QLatin1String(TForm::DefinicaoPadrao().Classe),
                              [](TZembrax &mapa) -> TEuForm * { return new TForm(mapa); });
}
} // namespace

void RegistrarFormulariosConfiguracao()
{
    Registrar<TformCaracteristicasDoMotor>();
    Registrar<TformConfiguracaoInjecao>();
    Registrar<TformConfiguracaoIgnicao>();
    Registrar<TformConfigurarEntradaSaidas>();
    Registrar<TformConfigurarLimites>();
    Registrar<TformInjecaoRapida>();
    Registrar<TFormSensoresECalibracoes>();
    Registrar<TformInterfaces>();
    Registrar<TFormMalhaFechada>();
    Registrar<TFormConfiguracoesDeSondaLambda>();
    Registrar<TFormPartidaNaTela>();
    RegistrarAjustesAdicionais();
}
