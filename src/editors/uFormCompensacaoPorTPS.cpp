/*
 * Edits fuel compensation as one row of whole percents. A single class serves both axes: the flag
 * passed to the constructor picks the object name, the texts, the X-axis title and the legend set,
 * and TformCompensacaoPorMAP only passes true. CarregarLinha loads the map's CompensacaoPorTPS
 * list into the grid through ValorDoByte, and SalvarLinha writes it back through ByteSaturado.
 * Both variants therefore read and write the same list in the map.
 */
#include "uFormCompensacaoPorTPS.h"

#include "SysUtils.h"
#include "uClasseMapaTabelas.h"
#include "uMenuLateral.h"
#include "uTextosEditores.h"
#include "uZembrax.h"

namespace {

const TTexto txtCompensacaoPor = {"Compensação por %1", "Compensation by %1", "Compensation par %1",
                                  "Compensación por %1"};
const TTexto txtZerar = {"Deseja \"zerar\" toda a compensação por %1?",
                         "Do you want to reset all the compensation by %1 to zero?",
                         "Voulez-vous remettre à zéro toute la compensation par %1\u00A0?",
                         "¿Desea poner a cero toda la compensación por %1?"};

// Builds the row definition from the axis name, which goes into the object name, the caption, the
// initial legend, the legend prefix and the reset prompt. For example, porMAP true gives
// "formCompensacaoPorMAP", with the caption "Compensação por MAP" in Portuguese.
TDefinicaoLinha definicao(bool porMAP)
{
    const QString eixo = porMAP ? QStringLiteral("MAP") : QStringLiteral("TPS");
    TDefinicaoLinha d = DefinicaoCombustivel(
        porMAP ? QStringLiteral("formCompensacaoPorMAP") : QStringLiteral("formCompensacaoPorTPS"),
        Traduzir(txtCompensacaoPor).arg(eixo), eixo + u' ' + FormatFloat(QStringLiteral("0.0"), 0) + QStringLiteral("  | ") + FormatFloat(QStringLiteral("0.00"), 0) + Traduzir(txtLegendaCorrecao),
        eixo + QStringLiteral(" "), Traduzir(txtZerar).arg(eixo));
    // The Y axis shows whole percents.
    d.FormatoEixo = QStringLiteral("0 %");
    return d;
}

} // namespace

// The public default constructor is the TPS editor.
TformCompensacaoPorTPS::TformCompensacaoPorTPS(QWidget *parent) : TformCompensacaoPorTPS(false, parent) {}

// The definition is built before the base exists, so it can depend only on the flag and not on
// FPorMAP.
TformCompensacaoPorTPS::TformCompensacaoPorTPS(bool porMAP, QWidget *parent)
    : TformBase(definicao(porMAP), parent), FPorMAP(porMAP)
{
    // The X-axis title is a bare axis name that needs no translation, so it is set once here and
    // not in Idioma.
    Chart->Modelo().EixoX().SetTitulo(porMAP ? QStringLiteral("MAP") : QStringLiteral("TPS"));
}

TformCompensacaoPorMAP::TformCompensacaoPorMAP(QWidget *parent) : TformCompensacaoPorTPS(true, parent) {}

void TformCompensacaoPorTPS::Idioma()
{
    // The base sets its texts first, then this override replaces the Y title and the header.
    TformBase::Idioma();
    Chart->Modelo().EixoY().SetTitulo(Traduzir(txtEixoPercentual, iIdioma));
    Header->SetCaption(Cabecalho(txtCompensacaoMapTps, iIdioma));
}

void TformCompensacaoPorTPS::CarregarLinha(const TZembrax &m)
{
    // Only the legend labels differ between the two variants. The list that is loaded is the same.
    DefinirLinha(FPorMAP ? Textos(LegendaMAPNegativo) : Textos(LegendaTPS10), {}, PoliticaPercentual());
    // Each stored byte becomes a grid value through ValorDoByte.
    CarregarLista(m.Injecao.CompensacaoPorTPS, ValorDoByte);
}

// The MAP editor's ten columns overwrite entries 0..9; entry 10 (100 % throttle) stays.
void TformCompensacaoPorTPS::SalvarLinha(TZembrax &m) { GravarLista(m.Injecao.CompensacaoPorTPS, ByteSaturado); }
