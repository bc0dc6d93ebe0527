#include "uRegistroFormulariosConfiguracao.h"

#include "uFormCaracteristicasDoMotor.h"
#include "uFormConfiguracaoIgnicao.h"
#include "uFormConfiguracaoInjecao.h"
#include "uRegistroAjustesAdicionais.h"

namespace {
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
    RegistrarAjustesAdicionais();
}
