/*
 * Edits the fuel correction by engine temperature as one row of bytes in whole percent. The page
 * is built from DefinicaoCombustivel and encodes on save. CarregarLinha labels the row, applies
 * the shared percent policy and converts each byte with ValorDoByte. SalvarLinha writes the values
 * back through ByteSaturado. Idioma retitles the axes and header after the base.
 */
#include "uFormIJTempMotor.h"

#include "uMenuLateral.h"
#include "uTextosEditores.h"
#include "uTextosPreferencias.h"
#include "uZembrax.h"

namespace {


TDefinicaoLinha definicaoTempMotor()
{
    TDefinicaoLinha d =
        DefinicaoCombustivel(QStringLiteral("formIJTempMotor"), Traduzir(txtCorrecaoTempMotor),
                             QStringLiteral("TEMPERATURA 0°  | 0%  "), QStringLiteral("TEMP. DO MOTOR "),
                             Traduzir(txtZerarTempMotor));
    d.CodificarAoSalvar = true;
    return d;
}

} // namespace

TformIJTempMotor::TformIJTempMotor(QWidget *parent) : TformBase(definicaoTempMotor(), parent) {}

void TformIJTempMotor::Idioma()
{
    TformBase::Idioma();
    TModeloGrafico &m = Chart->Modelo();
    m.EixoY().SetTitulo(Traduzir(txtEixoPercentual, iIdioma));
    m.EixoX().SetTitulo(Traduzir(txtPrefTempMotor, iIdioma).trimmed());
    Header->SetCaption(Cabecalho(txtCorrecaoTempMotor, iIdioma));
}

void TformIJTempMotor::CarregarLinha(const TZembrax &m)
{
    DefinirLinha(Textos(LegendaTempMotor, 16, QStringLiteral("C")), Textos(LegendaTempMotor), PoliticaPercentual());
    CarregarLista(m.Injecao.CorrecaoTempMotor, ValorDoByte);
    // The legend is active only when the main map is by MAP.
    FLegendaAtiva = m.Configuracoes.MapaPrincipal == tpMAP;
}

void TformIJTempMotor::SalvarLinha(TZembrax &m) { GravarLista(m.Injecao.CorrecaoTempMotor, ByteSaturado); }
