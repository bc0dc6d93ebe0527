/*
 * Builds the ignition correction-by-TPS page on the shared line page: one row with fixed labels
 * from LegendaTPS10, read from and written to IgnicaoXTPS. The definition adds the point dialog
 * and a chart axis from -15 to 40 in steps of 2.5. Idioma runs the base first, then sets the
 * header and both axis titles in the chosen language.
 */
#include "uFormIGCorrecaoTPS.h"

#include "SysUtils.h"
#include "uClasseMapaTabelas.h"
#include "uMenuLateral.h"
#include "uZembrax.h"

namespace {

const TTexto txtTituloIGTps = {"Correção por TPS  ", "Correction by TPS", "Correction par TPS", "Corrección por TPS"};
const TTexto txtZerarIGTps = {"Deseja \"zerar\" toda a correção por TPS?",
                         "Do you want to reset all the correction by TPS to zero?",
                         "Voulez-vous remettre à zéro toute la correction par TPS\u00A0?",
                         "¿Desea poner a cero toda la corrección por TPS?"};

TDefinicaoLinha definicaoIGTps()
{
    // The initial legend is built from zero values, with two decimals for the TPS and one for the
    // advance.
    TDefinicaoLinha d = DefinicaoIgnicao(QStringLiteral("FormIGCorrecaoTPS"), Traduzir(txtTituloIGTps).trimmed(),
                                         QStringLiteral("TPS ") + FormatFloat(QStringLiteral("0.00"), 0) + QStringLiteral("%  | ") + FormatFloat(QStringLiteral("0.0"), 0) + QStringLiteral(" ° APMS  "), QStringLiteral("TPS "),
                                         Traduzir(txtZerarIGTps));
    // Ponto picks the point dialog for this page, whereas the MAP page keeps the definition's
    // default.
    d.Dialogo = TDialogoLinha::Ponto;
    d.EixoIncremento = 2.5;
    d.EixoMinimo = -15;
    d.EixoMaximo = 40;
    return d;
}

} // namespace

TFormIGCorrecaoTPS::TFormIGCorrecaoTPS(QWidget *parent) : TformBase(definicaoIGTps(), parent) {}

void TFormIGCorrecaoTPS::Idioma()
{
    TformBase::Idioma();
    Header->SetCaption(EspacoCabecalho + Traduzir(txtTituloIGTps, iIdioma).trimmed());
    TModeloGrafico &m = Chart->Modelo();
    m.EixoY().SetTitulo(TituloEixoAvanco(iIdioma));
    m.EixoX().SetTitulo(QStringLiteral(" ( TPS ) "));
}

void TFormIGCorrecaoTPS::CarregarLinha(const TZembrax &m)
{
    // Unlike the MAP page, the columns do not depend on the map's settings, so every map gets the
    // same labels.
    DefinirLinha(Textos(LegendaTPS10), {}, PoliticaCorrecaoIgnicao());
    CarregarLista(m.Ignicao.IgnicaoXTPS, MesmoValor);
}

// Writes back with MesmoValor, as CarregarLinha reads.
void TFormIGCorrecaoTPS::SalvarLinha(TZembrax &m) { GravarLista(m.Ignicao.IgnicaoXTPS, MesmoValor); }
