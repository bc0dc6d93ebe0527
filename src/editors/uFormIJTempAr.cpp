/*
 * Edits the fuel correction by intake-air temperature as one row of signed bytes, each byte a
 * count of quarter percents. The row is shown as percent with two decimals. The page comes from
 * DefinicaoCombustivel and is flagged to encode on save. CarregarLinha sets the row's texts and
 * the value policy, then scales each byte to percent. SalvarLinha scales each value back to a
 * byte. Idioma first runs the base and then retitles the axes and header.
 */
#include "uFormIJTempAr.h"

#include "uMenuLateral.h"
#include "uTextosEditores.h"
#include "uTextosPreferencias.h"
#include "uZembrax.h"

namespace {


TDefinicaoLinha definicaoTempAr()
{
    TDefinicaoLinha d = DefinicaoCombustivel(QStringLiteral("formIJTempAr"), Traduzir(txtCorrecaoTempAr),
                                             QStringLiteral("TEMPERATURA 0°  | 0%  "), QStringLiteral("TEMP. DO AR "),
                                             Traduzir(txtZerarTempAr));
    d.CodificarAoSalvar = true;
    return d;
}

} // namespace

TformIJTempAr::TformIJTempAr(QWidget *parent) : TformBase(definicaoTempAr(), parent) {}

TPoliticaValor TformIJTempAr::Politica()
{
    TPoliticaValor p;
    // 2500 raw units make 0.25, the value of one stored byte step; it is also the key step, the
    // grid and the interpolation step.
    const Currency quarto = Currency::fromRaw(2500);
    // -32 to 31.75 is the signed byte range -128 to 127 divided by four, so any value in range
    // goes back into a byte exactly.
    p.Minimo = Currency(-32);
    p.Maximo = Currency::fromRaw(317500);
    p.MinimoTecla = Currency(-25);
    p.MaximoTecla = Currency(25);
    p.Passo = quarto;
    p.PassoShift = Currency(1);
    p.Decimais = 2;
    p.Grade = quarto;
    p.Formato = QStringLiteral("0.00");
    p.PassoInterpolacao = PassoInterpolacaoTruncado(quarto);
    return p;
}

void TformIJTempAr::Idioma()
{
    TformBase::Idioma();
    TModeloGrafico &m = Chart->Modelo();
    m.EixoY().SetTitulo(Traduzir(txtEixoPercentual, iIdioma));
    m.EixoX().SetTitulo(Traduzir(txtPrefTempAr, iIdioma).trimmed());
    Header->SetCaption(Cabecalho(txtCorrecaoTempAr, iIdioma));
}

void TformIJTempAr::CarregarLinha(const TZembrax &m)
{
    DefinirLinha(Textos(LegendaTempAr, 21, QStringLiteral("C")), Textos(LegendaTempAr), Politica());
    // A stored byte of -3 becomes -3 × 2500 raw, which is -0.75 %.
    CarregarLista(m.Injecao.CorrecaoTempAr, [](int8_t quartos) { return Currency::fromRaw(int64_t(quartos) * 2500); });
    FLegendaAtiva = m.Configuracoes.MapaPrincipal == tpMAP;
}

void TformIJTempAr::SalvarLinha(TZembrax &m)
{
    // Percent back to quarters: 1.25 % times 4 gives 5.
    GravarLista(m.Injecao.CorrecaoTempAr, [](Currency v) { return ByteSaturado(v * Currency(4)); });
}
