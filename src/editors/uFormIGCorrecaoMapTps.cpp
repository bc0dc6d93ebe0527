/*
 * Builds the ignition correction-by-MAP page on the shared line page. The definition fixes the
 * page name, the legend, the axis and the reset question. Loading defines one row with as many MAP
 * columns as the maximum pressure gives and locks the entries shared with another field. Writing
 * goes through the base Salvar only when FMAP is set. Idioma re-translates the header, the axis
 * titles and the lock reason after the base has run.
 */
#include "uFormIGCorrecaoMapTps.h"

#include "SysUtils.h"
#include "uMenuLateral.h"
#include "uTextosEditores.h"
#include "uZembrax.h"

namespace {

const TTexto txtTitulo = {"Correção por MAP", "Correction by MAP", "Correction par MAP", "Corrección por MAP"};
const TTexto txtZerar = {"Deseja \"zerar\" toda a correção por MAP?",
                         "Do you want to reset all the correction by MAP to zero?",
                         "Voulez-vous remettre à zéro toute la correction par MAP\u00A0?",
                         "¿Desea poner a cero toda la corrección por MAP?"};
const TTexto txtSomenteLeitura = {
    "Somente leitura: em 5,5 e 6,0 bar estes bytes do mapa também guardam a correção por temperatura do motor "
    "(-20° e -10°).",
    "Read-only: at 5.5 and 6.0 bar these map bytes also hold the engine temperature correction (-20° and -10°).",
    "Lecture seule\u00A0: à 5,5 et 6,0 bar ces octets de la cartographie gardent aussi la correction par température du moteur "
    "(-20° et -10°).",
    "Solo lectura: en 5,5 y 6,0 bar estos bytes del mapa también guardan la corrección por temperatura del motor "
    "(-20° y -10°).",
};

TDefinicaoLinha definicao()
{
    // The initial legend is built from zero values, formatted with one decimal for the MAP and one
    // for the advance.
    TDefinicaoLinha d = DefinicaoIgnicao(QStringLiteral("formIGCorrecaoMapTps"), Traduzir(txtTitulo).trimmed(),
                                         QStringLiteral("MAP ") + FormatFloat(QStringLiteral("0.0"), 0) + QStringLiteral(" | ") + FormatFloat(QStringLiteral("0.0"), 0) + QStringLiteral(" °APMS"), QStringLiteral("MAP "),
                                         Traduzir(txtZerar));
    d.EixoIncremento = 2.5;
    d.EixoMinimo = -15;
    d.EixoMaximo = 50;
    return d;
}

} // namespace

TformIGCorrecaoMapTps::TformIGCorrecaoMapTps(QWidget *parent) : TformBase(definicao(), parent) {}

void TformIGCorrecaoMapTps::Idioma()
{
    TformBase::Idioma();
    Header->SetCaption(EspacoCabecalho + Traduzir(txtTitulo, iIdioma).trimmed());
    TModeloGrafico &m = Chart->Modelo();
    m.EixoY().SetTitulo(TituloEixoAvanco(iIdioma));
    m.EixoX().SetTitulo(QStringLiteral(" ( MAP ) "));
    // Cells already locked by CarregarLinha keep their reason in the language of that load, so the
    // reason is set again here in the new one.
    MotivoSomenteLeituraNoIdioma(Tabela, 0, txtSomenteLeitura, iIdioma);
}

void TformIGCorrecaoMapTps::CarregarLinha(const TZembrax &m)
{
    // n depends on the map's maximum pressure, so a map with a higher maximum gets more columns,
    // and the row's labels are defined to match.
    const int n = ColunasMAP(m.Configuracoes.PressaoMaxima);
    DefinirLinha(RotulosMAP(n), {}, PoliticaCorrecaoIgnicao());
    CarregarLista(m.Ignicao.IgnicaoXMAP, MesmoValor);
    // Only columns whose entry shares bytes with another field are locked; the lock text places
    // these at the 5.5 and 6.0 bar points.
    for (int c = 0; c < n; ++c)
        if (EntradaCompartilhada(TCampoCompartilhado::IgnicaoXMAP, c))
            Tabela.MarcarSomenteLeitura(0, c, Traduzir(txtSomenteLeitura, iIdioma));
}

// When FMAP is clear the whole base Salvar is skipped, not only the list write, so the map is left
// untouched by this page.
void TformIGCorrecaoMapTps::Salvar(TZembrax &mapa)
{
    // Only the page opened from the MAP entry writes the list.
    if (FMAP) TformBase::Salvar(mapa);
}

// Writes back with MesmoValor, the same argument CarregarLinha reads the list with.
void TformIGCorrecaoMapTps::SalvarLinha(TZembrax &m) { GravarLista(m.Ignicao.IgnicaoXMAP, MesmoValor); }
