#include "uFormConfiguracaoInjecao.h"

#include "EuMemo.h"

namespace {
const char *const cbxTipoInjecao = "cbxTipoInjecao";
const char *const cbxBancadas = "cbxBancadas";

// One step of the image's dead-time byte: 16 injector timer ticks of 1.06 us.
const Currency PassoDeadTime = Currency::fromRaw(170);
const Currency DeadTimeMaximo = Currency::fromRaw(43200);

TCampoForm DeadTime(const char *nome, TVinculo v, const TTexto &rotulo)
{
    return CampoReal(nome, std::move(v), rotulo, 0, DeadTimeMaximo, PassoDeadTime, PassoDeadTime + PassoDeadTime)
        .LimitarAoSair()
        .Unidade_("ms");
}

TCampoForm Resolucao(const char *nome, TVinculo v, const TTexto &rotulo)
{
    // Read by ResolucaoParaIndice (any other code is "Baixa") and written by
    // IndiceParaResolucao (no selection is 1).
    return CampoCombo(nome, std::move(v), rotulo,
                      {Item(QStringLiteral("Alta     (   1,00 ) us"), 1), Item(QStringLiteral("Média  ( 20,00 ) us"), 22),
                       Item(QStringLiteral("Baixa  ( 40,00 ) us"), 40)})
        .OutroCodigo(2)
        .SemSelecaoGrava(1);
}
} // namespace

TDefinicaoForm TformConfiguracaoInjecao::DefinicaoPadrao()
{
    TDefinicaoForm d = DefinicaoConfiguracao("TformConfiguracaoInjecao", Texto2("de injeção", "injection"),
                                             QStringLiteral("Configuração da injeção"));
    d.Campos = {
        CampoCombo(cbxTipoInjecao, NO_MAPA(Configuracoes.TipoInjecao), Texto2("Tipo de injeção", "Type of injection"),
                   {{{"Multiponto", "Multipoint", "Multipoints", "Multipunto"}, tpMultiponto},
                    {{"Semisequencial", "Semissequencial", "Semi-séquentielle", "Semisequencial"}, tpSemisequencial}})
            .Traduzidos(0),
        CampoCombo(cbxBancadas, NO_MAPA(Configuracoes.TipoBancada), Texto2("Bancada", "Bank"),
                   {{{"A e B simultâneas", "A and B simultaneous", "A et B simultanées", "A e B simul"}, tpAB_Simultanea},
                    {{"A e B independentes", "A and B independent", "A et B indépendantes", "A y B independientes"},
                     tpAB_Independentes}})
            .Traduzidos(0),
        DeadTime("edtDeadTimeA", NO_MAPA(Configuracoes.DeadTimeA), Texto2("Deadtime banca A", "Deadtime bank A")),
        DeadTime("edtDeadTimeB", NO_MAPA(Configuracoes.DeadTimeB), Texto2("Deadtime banca B", "Deadtime bank B")),
        Resolucao("cbxResolucaoA", NO_MAPA(Configuracoes.ResolucaoMAPA_A),
                  Texto2("Resolução da bancada ( A )", "Resolution the bank ( A )")),
        Resolucao("cbxResolucaoB", NO_MAPA(Configuracoes.ResolucaoMAPA_B),
                  Texto2("Resolução da bancada ( B )", "Resolution the bank ( B )")),
    };
    return d;
}

TformConfiguracaoInjecao::TformConfiguracaoInjecao(TZembrax &mapa, QWidget *parent)
    : TFormConfiguracao(mapa, DefinicaoPadrao(), parent)
{
}

void TformConfiguracaoInjecao::AposCarregar()
{
    // The stored banks are shown even where the injection type would lock another choice.
    AtualizarTipoInjecao();
    ExibirCampo(*TFormConfiguracao::Definicao().Campo(QLatin1String(cbxBancadas)));
}

void TformConfiguracaoInjecao::AoMudar(const TCampoForm &campo)
{
    if (QLatin1String(campo.Nome) == QLatin1String(cbxTipoInjecao)) AtualizarTipoInjecao();
    else AtualizarBancadas();
}

void TformConfiguracaoInjecao::AtualizarTipoInjecao()
{
    const bool semisequencial = Combo(QLatin1String(cbxTipoInjecao))->currentIndex() == tpSemisequencial;
    TEuComboBox *bancadas = Combo(QLatin1String(cbxBancadas));
    if (semisequencial) bancadas->setCurrentIndex(tpAB_Independentes);
    bancadas->setEnabled(!semisequencial);
    Controle(QStringLiteral("cbxResolucaoB"))->setEnabled(!semisequencial);
}

void TformConfiguracaoInjecao::AtualizarBancadas()
{
    const bool independentes = Combo(QLatin1String(cbxBancadas))->currentIndex() == tpAB_Independentes;
    Controle(QStringLiteral("edtDeadTimeB"))->setEnabled(independentes);
    Controle(QStringLiteral("cbxResolucaoB"))->setEnabled(independentes);
}

bool ExecutarConfiguracaoInjecao(TZembrax &mapa) { return ExecutarComoDialogo(new TformConfiguracaoInjecao(mapa)); }
