/*
 * Builds one page for both ignition corrections by temperature. FTempMotor picks the engine or the
 * intake-air list, and with it the legend, the reset question, the page caption, the header and
 * the x-axis title. The choice is made again each time the row is loaded or the language changes.
 * The base definition starts with the air title and an empty reset question, which variante fills
 * in before use.
 */
#include "uFormIGCorrecaoTemperatura.h"

#include "SysUtils.h"
#include "uMenuLateral.h"
#include "uTextosEditores.h"
#include "uTextosPreferencias.h"
#include "uZembrax.h"

namespace {

const TTexto txtTituloSerie = {"Correção temp. ar", "Air temp. correction", "Correction temp. air",
                               "Corrección temp. aire"};

TDefinicaoLinha definicaoIGTemperatura()
{
    // The reset question is left empty here because it depends on FTempMotor, which is not known
    // when the page is built.
    TDefinicaoLinha d = DefinicaoIgnicao(QStringLiteral("formIGCorrecaoTemperatura"), Traduzir(txtTituloSerie),
                                         FormatFloat(QStringLiteral("0.0"), 0) + QStringLiteral(" °C | ") + FormatFloat(QStringLiteral("0.0"), 0) + QStringLiteral(" ° APMS  "), QStringLiteral("TEMPERATURA "), QString());
    d.MeioLegenda = QStringLiteral("C | ");
    d.EixoIncremento = 2.5;
    d.EixoMinimo = -5;
    d.EixoMaximo = 40;
    return d;
}

// The reset questions are the shared preference texts, given local names so variante can pick
// between them.
const TTexto &txtPerguntaAr = txtZerarTempAr;
const TTexto &txtPerguntaMotor = txtZerarTempMotor;

} // namespace

TformIGCorrecaoTemperatura::TformIGCorrecaoTemperatura(QWidget *parent) : TformBase(definicaoIGTemperatura(), parent) {}

void TformIGCorrecaoTemperatura::variante()
{
    // Called from both CarregarLinha and Idioma, so the question follows both the flag and the
    // language; it reads the language through IndiceIdioma() directly.
    FDefinicao.PerguntaZerar = Traduzir(FTempMotor ? txtPerguntaMotor : txtPerguntaAr, IndiceIdioma());
}

void TformIGCorrecaoTemperatura::Idioma()
{
    TformBase::Idioma();
    variante();
    const TTexto &titulo = FTempMotor ? txtCorrecaoTempMotor : txtCorrecaoTempAr;
    const QString texto = Traduzir(titulo, iIdioma).trimmed();
    // Unlike the other correction pages, the page caption changes with the flag as well as the
    // header.
    SetCaption(texto);
    Header->SetCaption(QString(FTempMotor ? 13 : 11, u' ') + texto);
    TModeloGrafico &m = Chart->Modelo();
    m.EixoY().SetTitulo(TituloEixoAvanco(iIdioma));
    m.EixoX().SetTitulo(Traduzir(FTempMotor ? txtPrefTempMotor : txtPrefTempAr, iIdioma).trimmed() +
                        QStringLiteral(" ( °C )"));
}

void TformIGCorrecaoTemperatura::CarregarLinha(const TZembrax &m)
{
    // variante runs first so that the reset question matches the list about to be shown, even when
    // the flag changed after the last Idioma.
    variante();
    if (FTempMotor) {
        DefinirLinha(Textos(LegendaTempMotor), {}, PoliticaCorrecaoIgnicao());
        CarregarLista(m.Ignicao.IgnicaoXTempMotor, MesmoValor);
    } else {
        DefinirLinha(Textos(LegendaTempAr), {}, PoliticaCorrecaoIgnicao());
        CarregarLista(m.Ignicao.IgnicaoXTempAr, MesmoValor);
    }
}

void TformIGCorrecaoTemperatura::SalvarLinha(TZembrax &m)
{
    // The same flag test as in CarregarLinha decides which list receives the row.
    GravarLista(FTempMotor ? m.Ignicao.IgnicaoXTempMotor : m.Ignicao.IgnicaoXTempAr, MesmoValor);
}
