/*
 * Builds the injection settings form from a table of fields bound to the map, and keeps its
 * controls consistent with each other. DefinicaoPadrao lists the combos and edits. The base class
 * loads them and writes them, calling AposCarregar after a load and AoMudar after each change. A
 * change of injection type goes to AtualizarTipoInjecao and any other change goes to
 * AtualizarBancadas; between them they decide which bank B controls can be edited.
 */
#include "uFormConfiguracaoInjecao.h"

#include "EuMemo.h"
#include "uTextosComuns.h"

namespace {
const char *const cbxTipoInjecao = "cbxTipoInjecao";
const char *const cbxBancadas = "cbxBancadas";

// One step of the image's dead-time byte: 16 injector timer ticks of 1.06 us.
const Currency PassoDeadTime = Currency::fromRaw(170);
const Currency DeadTimeMaximo = Currency::fromRaw(43200);

// Both dead-time edits share this field. They run from 0 to DeadTimeMaximo, with one image byte
// step as the small step and two byte steps as the large one.
TCampoForm DeadTime(const char *nome, TVinculo v, const TTexto &rotulo)
{
    return CampoReal(nome, std::move(v), rotulo, 0, DeadTimeMaximo, PassoDeadTime, PassoDeadTime + PassoDeadTime)
        .LimitarAoSair()
        .Unidade_("ms");
}

// Both banks' resolution combos are built here, so bank A and bank B always store the same item
// codes.
TCampoForm Resolucao(const char *nome, TVinculo v, const TTexto &rotulo)
{
    // Read by ResolucaoParaIndice (any other code is "Baixa") and written by
    // IndiceParaResolucao (no selection is 1).
    return CampoCombo(nome, std::move(v), rotulo,
                      {{{"Alta     (   1,00 ) µs", "High     (   1.00 ) µs", "Haute    (   1,00 ) µs", "Alta     (   1,00 ) µs"}, 1},
                       {{"Média  ( 20,00 ) µs", "Medium  ( 20.00 ) µs", "Moyenne  ( 20,00 ) µs", "Media  ( 20,00 ) µs"}, 22},
                       {{"Baixa  ( 40,00 ) µs", "Low  ( 40.00 ) µs", "Basse  ( 40,00 ) µs", "Baja  ( 40,00 ) µs"}, 40}})
        .Traduzidos()
        .OutroCodigo(2)
        .SemSelecaoGrava(1);
}
} // namespace

TDefinicaoForm TformConfiguracaoInjecao::DefinicaoPadrao()
{
    TDefinicaoForm d = DefinicaoConfiguracao("TformConfiguracaoInjecao", txtConfiguracoesDeInjecao,
                                             txtConfiguracoesDeInjecao);
    // Both type combos list their items in the order of the codes they store. AtualizarTipoInjecao
    // and AtualizarBancadas compare the combo index directly with those codes, so that order must
    // be kept.
    d.Campos = {
        CampoCombo(cbxTipoInjecao, NO_MAPA(Configuracoes.TipoInjecao), txtTipoDeInjecao,
                   {{txtMultiponto, tpMultiponto},
                    {txtInjecaoSemisequencial, tpSemisequencial}})
            .Traduzidos(0),
        CampoCombo(cbxBancadas, NO_MAPA(Configuracoes.TipoBancada), txtBancada,
                   {{txtAEBSimultaneas, tpAB_Simultanea},
                    {txtAEBIndependentes,
                     tpAB_Independentes}})
            .Traduzidos(0),
        DeadTime("edtDeadTimeA", NO_MAPA(Configuracoes.DeadTimeA), txtDeadtimeBancaA),
        DeadTime("edtDeadTimeB", NO_MAPA(Configuracoes.DeadTimeB), txtDeadtimeBancaB),
        Resolucao("cbxResolucaoA", NO_MAPA(Configuracoes.ResolucaoMAPA_A),
                  {"Resolução da bancada ( A )", "Bank resolution ( A )", "Résolution de la rampe ( A )", "Resolución de la bancada ( A )"}),
        Resolucao("cbxResolucaoB", NO_MAPA(Configuracoes.ResolucaoMAPA_B),
                  {"Resolução da bancada ( B )", "Bank resolution ( B )", "Résolution de la rampe ( B )", "Resolución de la bancada ( B )"}),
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
    // Redisplaying after the lock means a semi-sequential map stored with simultaneous banks still
    // shows simultaneous, in a disabled combo.
    ExibirCampo(*TFormConfiguracao::Definicao().Campo(QLatin1String(cbxBancadas)));
}

void TformConfiguracaoInjecao::AoMudar(const TCampoForm &campo)
{
    // Every change other than the injection type runs AtualizarBancadas, including changes to the
    // dead times and resolutions. This is harmless, because that method only enables or disables
    // controls.
    if (QLatin1String(campo.Nome) == QLatin1String(cbxTipoInjecao)) AtualizarTipoInjecao();
    else AtualizarBancadas();
}

void TformConfiguracaoInjecao::AtualizarTipoInjecao()
{
    // The current index is taken as the injection code, which holds only while tpSemisequencial is
    // the item's position in the list.
    const bool semisequencial = Combo(QLatin1String(cbxTipoInjecao))->currentIndex() == tpSemisequencial;
    TEuComboBox *bancadas = Combo(QLatin1String(cbxBancadas));
    // The index is forced before the combo is disabled, so the locked combo shows independent
    // banks.
    if (semisequencial) bancadas->setCurrentIndex(tpAB_Independentes);
    bancadas->setEnabled(!semisequencial);
    // Only bank B's resolution is locked here; bank B's dead time is left to AtualizarBancadas.
    Controle(QStringLiteral("cbxResolucaoB"))->setEnabled(!semisequencial);
}

void TformConfiguracaoInjecao::AtualizarBancadas()
{
    const bool independentes = Combo(QLatin1String(cbxBancadas))->currentIndex() == tpAB_Independentes;
    Controle(QStringLiteral("edtDeadTimeB"))->setEnabled(independentes);
    Controle(QStringLiteral("cbxResolucaoB"))->setEnabled(independentes);
}

// Creates the form on the heap, runs it through ExecutarComoDialogo and returns that call's
// result.
bool ExecutarConfiguracaoInjecao(TZembrax &mapa) { return ExecutarComoDialogo(new TformConfiguracaoInjecao(mapa)); }
