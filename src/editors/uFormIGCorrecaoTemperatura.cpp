#include "uFormIGCorrecaoTemperatura.h"

#include "SysUtils.h"
#include "uMenuLateral.h"
#include "uTextosPreferencias.h"
#include "uZembrax.h"

namespace {

TDefinicaoLinha definicao()
{
    TDefinicaoLinha d = DefinicaoIgnicao(QStringLiteral("formIGCorrecaoTemperatura"), QStringLiteral("Correção temp. ar"),
                                         FormatFloat(QStringLiteral("0.0"), 0) + QStringLiteral(" °C | ") + FormatFloat(QStringLiteral("0.0"), 0) + QStringLiteral(" ° APMS  "), QStringLiteral("TEMPERATURA "), QString());
    d.MeioLegenda = QStringLiteral("C | ");
    d.EixoIncremento = 2.5;
    d.EixoMinimo = -5;
    d.EixoMaximo = 40;
    return d;
}

const QString txtPergunta = QStringLiteral("Deseja \"zerar\" toda a compensação por temperatura do %1?");

} // namespace

TformIGCorrecaoTemperatura::TformIGCorrecaoTemperatura(QWidget *parent) : TformBase(definicao(), parent) {}

void TformIGCorrecaoTemperatura::variante()
{
    FDefinicao.PerguntaZerar = txtPergunta.arg(FTempMotor ? QStringLiteral("motor") : QStringLiteral("ar"));
}

void TformIGCorrecaoTemperatura::Idioma()
{
    TformBase::Idioma();
    variante();
    const TTexto &titulo = FTempMotor ? txtCorrecaoTempMotor : txtCorrecaoTempAr;
    const QString texto = Traduzir(titulo, iIdioma).trimmed();
    SetCaption(texto);
    Header->SetCaption(QString(FTempMotor ? 13 : 11, u' ') + texto);
    TModeloGrafico &m = Chart->Modelo();
    m.EixoY().SetTitulo(TituloEixoAvanco(iIdioma));
    m.EixoX().SetTitulo(Traduzir(FTempMotor ? txtPrefTempMotor : txtPrefTempAr, iIdioma).trimmed() +
                        QStringLiteral(" ( C° )"));
}

void TformIGCorrecaoTemperatura::FormActivate()
{
    const QString variante = FTempMotor ? QStringLiteral("motor") : QStringLiteral("ar");
    Header->SetCaption(QStringLiteral("[ Ignição ] Correção por temperatura do ") + variante);
    TModeloGrafico &m = Chart->Modelo();
    m.EixoY().SetTitulo(QStringLiteral("Correção em ponto de ignição ( ° )"));
    m.EixoX().SetTitulo(QStringLiteral("Temperatura do ") + variante + QStringLiteral(" ( C° )"));
    TformBase::FormActivate();
}

void TformIGCorrecaoTemperatura::CarregarLinha(const TZembrax &m)
{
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
    GravarLista(FTempMotor ? m.Ignicao.IgnicaoXTempMotor : m.Ignicao.IgnicaoXTempAr, MesmoValor);
}
