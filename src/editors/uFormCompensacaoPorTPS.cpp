#include "uFormCompensacaoPorTPS.h"

#include "SysUtils.h"
#include "uClasseMapaTabelas.h"
#include "uMenuLateral.h"
#include "uZembrax.h"

namespace {

TDefinicaoLinha definicao(bool porMAP)
{
    const QString eixo = porMAP ? QStringLiteral("MAP") : QStringLiteral("TPS");
    TDefinicaoLinha d = DefinicaoCombustivel(
        porMAP ? QStringLiteral("formCompensacaoPorMAP") : QStringLiteral("formCompensacaoPorTPS"),
        QStringLiteral("Compensação por ") + eixo, eixo + u' ' + FormatFloat(QStringLiteral("0.0"), 0) + QStringLiteral("  | ") + FormatFloat(QStringLiteral("0.00"), 0) + QStringLiteral(" CORREÇÃO  "),
        eixo + QStringLiteral(" "), QStringLiteral("Deseja \"zerar\" toda a compensação por ") + eixo + QStringLiteral("?"));
    d.FormatoEixo = QStringLiteral("# %");
    return d;
}

} // namespace

TformCompensacaoPorTPS::TformCompensacaoPorTPS(QWidget *parent) : TformCompensacaoPorTPS(false, parent) {}

TformCompensacaoPorTPS::TformCompensacaoPorTPS(bool porMAP, QWidget *parent)
    : TformBase(definicao(porMAP), parent), FPorMAP(porMAP)
{
    Chart->Modelo().EixoX().SetTitulo(porMAP ? QStringLiteral("MAP") : QStringLiteral("TPS"));
}

TformCompensacaoPorMAP::TformCompensacaoPorMAP(QWidget *parent) : TformCompensacaoPorTPS(true, parent) {}

void TformCompensacaoPorTPS::Idioma()
{
    TformBase::Idioma();
    Chart->Modelo().EixoY().SetTitulo(Traduzir(txtEixoPercentual, iIdioma));
    Header->SetCaption(Cabecalho(txtCompensacaoMapTps, iIdioma));
}

void TformCompensacaoPorTPS::CarregarLinha(const TZembrax &m)
{
    DefinirLinha(FPorMAP ? Textos(LegendaMAPNegativo) : Textos(LegendaTPS10), {}, PoliticaPercentual());
    CarregarLista(m.Injecao.CompensacaoPorTPS, ValorDoByte);
}

// The MAP editor's ten columns overwrite entries 0..9; entry 10 (100 % throttle) stays.
void TformCompensacaoPorTPS::SalvarLinha(TZembrax &m) { GravarLista(m.Injecao.CompensacaoPorTPS, ByteSaturado); }
