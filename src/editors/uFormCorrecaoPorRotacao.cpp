/*
 * Edits fuel correction by rpm as one row of percents, one column per rpm point. The column count
 * comes from the map's maximum rpm. Columns whose bytes are shared with other settings are marked
 * read-only, and each one carries a translated reason. Loading goes through ValorDoByte and saving
 * writes the whole InjecaoXRPM list through ByteSaturado. Idioma re-translates the read-only
 * reason whenever the language changes.
 */
#include "uFormCorrecaoPorRotacao.h"

#include "SysUtils.h"
#include "uTextosEditores.h"
#include "uZembrax.h"
#include "uTextosComuns.h"

namespace {

const TTexto txtZerarPorRotacao = {"Deseja \"zerar\" toda a correção por rotação?",
                         "Do you want to reset all the correction by RPM to zero?",
                         "Voulez-vous remettre à zéro toute la correction par régime\u00A0?",
                         "¿Desea poner a cero toda la corrección por RPM?"};
// This is the tooltip reason shown on every read-only column.
const TTexto txtSomenteLeitura = {
    "Somente leitura: acima de 16.000 rpm estes bytes do mapa também guardam outros ajustes "
    "(controle de boost e dwell).",
    "Read-only: above 16,000 rpm these map bytes also hold other settings (boost control and dwell).",
    "Lecture seule\u00A0: au-dessus de 16\u00A0000 RPM ces octets de la cartographie gardent aussi d'autres réglages "
    "(contrôle de boost et dwell).",
    "Solo lectura: por encima de 16.000 rpm estos bytes del mapa también guardan otros ajustes "
    "(control de boost y dwell).",
};

TDefinicaoLinha definicao()
{
    TDefinicaoLinha d = DefinicaoCombustivel(QStringLiteral("formCorrecaoPorRPM"), Traduzir(txtCorrecaoPorRotacao),
                                             QStringLiteral("RPM 0  | ") + FormatFloat(QStringLiteral("0.00"), 0) + Traduzir(txtLegendaCorrecao), QStringLiteral("RPM "),
                                             Traduzir(txtZerarPorRotacao));
    // The Y axis runs from -120 to 120 with a step of 1, which leaves room around the percent
    // values on both sides.
    d.FormatoEixo = QStringLiteral("0.0%");
    d.EixoIncremento = 1;
    d.EixoMinimo = -120;
    d.EixoMaximo = 120;
    return d;
}

} // namespace

TformCorrecaoPorRPM::TformCorrecaoPorRPM(QWidget *parent) : TformBase(definicao(), parent) {}

void TformCorrecaoPorRPM::Idioma()
{
    TformBase::Idioma();
    TModeloGrafico &m = Chart->Modelo();
    m.EixoY().SetTitulo(Traduzir(txtEixoPercentual, iIdioma));
    m.EixoX().SetTitulo(QStringLiteral("( RPM )"));
    // The window caption and the header both take the same translated title.
    SetCaption(Traduzir(txtCorrecaoPorRotacao, iIdioma));
    Header->SetCaption(Cabecalho(txtCorrecaoPorRotacao, iIdioma));
    // This refreshes the reasons already attached to row 0, so that read-only cells follow the new
    // language.
    MotivoSomenteLeituraNoIdioma(Tabela, 0, txtSomenteLeitura, iIdioma);
}

void TformCorrecaoPorRPM::CarregarLinha(const TZembrax &m)
{
    // The number of columns depends on RotacaoMaxima, so a map with a lower maximum rpm shows
    // fewer points.
    const int n = ColunasRPM(m.Configuracoes.RotacaoMaxima);
    DefinirLinha(Textos(LegendaRPM, n), {}, PoliticaPercentual());
    // The list is loaded after DefinirLinha has fixed the column count and the value policy.
    CarregarLista(m.Injecao.InjecaoXRPM, ValorDoByte);
    // Each column that EntradaCompartilhada reports for InjecaoXRPM is locked, and the reason is
    // given in the current language.
    for (int c = 0; c < n; ++c)
        if (EntradaCompartilhada(TCampoCompartilhado::InjecaoXRPM, c))
            Tabela.MarcarSomenteLeitura(0, c, Traduzir(txtSomenteLeitura, iIdioma));
}

// The whole list is written, read-only columns included, each through ByteSaturado.
void TformCorrecaoPorRPM::SalvarLinha(TZembrax &m) { GravarLista(m.Injecao.InjecaoXRPM, ByteSaturado); }
