/*
 * Declares the acceleration enrichment form as a list of six bound fields and lets the base form
 * load and save them. It adds two behaviours: a save when the page closes, and a caption for the
 * trigger field chosen from the map's configuration. DefinicaoPadrao builds each field, sets its
 * input filter and length, and fixes the order of the list. AposIdioma rewrites the trigger
 * caption after each translation.
 */
#include "uFormInjecaoRapida.h"

#include "EuComboEdit.h"
#include "uCores.h"
#include "uTextosComuns.h"

namespace {
// Shared by the field definition and AposIdioma, which finds the edit by this name to relabel it.
const char *const edtVariacaoTPS = "edtVariacaoTPS";
const TTexto txtVariacaoTPS = TTexto{"Variação do TPS", "TPS variation", "Variation du TPS", "Variación del TPS"};
} // namespace

TDefinicaoForm TformInjecaoRapida::DefinicaoPadrao()
{
    TDefinicaoForm d;
    d.Classe = "TformInjecaoRapida";
    d.Titulo = txtInjecaoRapida;
    d.CorGrupo = &TCores::Injecao;
    d.Ordem = TOrdemExibicao::PaletaCarregarIdioma;
    d.Colunas = 2;
    // Each of the four numeric edits accepts at most this many characters.
    constexpr int Tamanho = 4;
    // The pulse is a decimal value in ms from 0 to 15.9. Its small and large steps are given as
    // raw Currency values.
    TCampoForm pulso = CampoReal("edtPulsoAdicionalRPM", NO_MAPA(Injecao.InjecaoRapida.PulsoAdicionalP1000RPM),
                                 {"Pulso adicional p/ a rápida", "Extra pulse for accel. enrichment",
                                  "Impulsion suppl. d'enrich. à l'accél.", "Pulso adicional p/ enriq. de acel."}, 0,
                                 Currency::fromString(QStringLiteral("15.9")), Currency::fromRaw(100),
                                 Currency::fromRaw(1000))
                           .Digitavel()
                           .Unidade_("ms");
    pulso.Filtro = TFiltro::Decimal;
    pulso.TamanhoMaximo = Tamanho;
    TCampoForm frio = CampoInteiro("edtAumentoRapidaMotorFrio", NO_MAPA(Injecao.InjecaoRapida.AumentoDaRapidaMotorFrio),
                                   {"Aumento da rápida p/ motor frio", "Accel. enrichment increase, cold engine",
                                    "Hausse enrich. à l'accél. moteur froid", "Aumento enriq. de acel. p/ motor frío"}, 0, 2000, 10,
                                   20)
                          .Digitavel()
                          .Unidade_("%");
    frio.Filtro = TFiltro::Decimal;
    frio.TamanhoMaximo = Tamanho;
    TCampoForm rpm = CampoInteiro("edtRotacaoMaximaInjecaoRapida",
                                  NO_MAPA(Injecao.InjecaoRapida.RotacaoMaximaPInjecaoRapida),
                                  {"Rotação máxima p/ injeção rápida", "Maximum RPM for accel. enrichment",
                                   "Régime maximal pour enrich. à l'accél.", "RPM máximas p/ enriq. de acel."}, 1200,
                                  16000, 100, 200)
                         .Digitavel()
                         .Unidade_("RPM");
    rpm.Filtro = TFiltro::Decimal;
    rpm.TamanhoMaximo = Tamanho;
    // The trigger variation is the only numeric field without Digitavel and without the decimal
    // filter. It ranges from 1 to 100 with steps of 1 and 5.
    TCampoForm variacao =
        CampoInteiro(edtVariacaoTPS, NO_MAPA(Injecao.InjecaoRapida.VariacaoTPS), txtVariacaoTPS, 1, 100, 1, 5)
            .Unidade_("%");
    variacao.TamanhoMaximo = Tamanho;
    // This is the fields' order in the definition, with the trigger variation second. The bank
    // combo stores 0 for A and 1 for A / B, and the sensitivity combo 0 for low and 1 for high.
    d.Campos = {
        pulso,
        variacao,
        frio,
        rpm,
        CampoCombo("cbxBancada", NO_MAPA(Injecao.InjecaoRapida.BancadaAeB), txtBancada,
                   {Item("A", 0), Item("A / B", 1)}),
        CampoCombo("cbxSensibilidade", NO_MAPA(Injecao.InjecaoRapida.Sensibilidade), {"Sensibilidade", "Sensitivity", "Sensibilité", "Sensibilidad"},
                   {TItem{txtBaixa, 0}, TItem{txtAlta, 1}})
            .Traduzidos(),
    };
    return d;
}

TformInjecaoRapida::TformInjecaoRapida(TZembrax &mapa, QWidget *parent) : TFormConfiguracao(mapa, DefinicaoPadrao(), parent)
{
    // Closing the page saves once more; a number still being typed was the page question's.
    OnClose = [this](QObject *Sender, TCloseAction &Action) {
        // The save runs before the base close handler, so the values in the edits reach the map
        // before the page closes.
        GravarNoMapa();
        FormClose(Sender, Action);
    };
}

void TformInjecaoRapida::AposIdioma()
{
    // The caption names the load the enrichment follows, once.
    static const TTexto porMap = {"Variação do MAP", "MAP variation", "Variation du MAP", "Variación del MAP"};
    static const TTexto porMapTps = {"Variação do TPS/MAP", "TPS/MAP variation", "Variation du TPS/MAP", "Variación del TPS/MAP"};
    // tpMAP picks the MAP caption and tpMAP_TPS the TPS/MAP one. Any other value keeps the TPS
    // caption. The edit's name stays the same; only its label changes.
    const int por = Mapa().Configuracoes.InjecaoRapidaPor;
    Edit(QLatin1String(edtVariacaoTPS))
        ->SetLabelCaption(Traduzir(por == tpMAP ? porMap : por == tpMAP_TPS ? porMapTps : txtVariacaoTPS, iIdioma));
}
