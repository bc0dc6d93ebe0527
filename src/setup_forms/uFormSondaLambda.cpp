/*
 * Defines two forms over the map's additional settings. The probe form holds the probe type, a
 * fine adjustment and four calibration edits; after a load it shows defaults for calibration words
 * still at NaoDefinido and enables those edits only for a custom probe, and it re-applies that on
 * each later change. The closed-loop form places a line chart under its grid and redraws three
 * target points after a load and on each field edit. Ticking its loop or auto-mapping box outside
 * a load opens prompts that can write the probe type or Utilizar3D straight into the map.
 */
#include "uFormSondaLambda.h"

#include "EuComboEdit.h"
#include "EuDialogs.h"
#include "EuMemo.h"
#include "EuRadioDlg.h"
#include "GraficoLinhas.h"
#include "SysUtils.h"
#include "uAjustesAdicionais.h"
#include "uCores.h"
#include "uTextosAjustes.h"

#include <QScrollArea>
#include <QSignalBlocker>

namespace {

// The kind of probe: the closed loop's page and its question when the loop is turned on.
const TTexto txtTipoDeSonda = {"Tipo de sonda", "Probe type", "Type de sonde", "Tipo de sonda"};

// ---- probe ----------------------------------------------------------------------------------

constexpr int NaoDefinido = 452;

// Pairs a calibration edit with the text shown when its map value is NaoDefinido. The defaults are
// parsed by Currency::fromString, so they are written with a dot.
struct TCalibracao {
    const char *Nome;
    const char *Padrao; // shown for a word never set
};
const TCalibracao Calibracoes[] = {{"edtValorLambdaLOW", "0.6"},
                                   {"edtValorLambdaHigh", "1.3"},
                                   {"edtValorTensaoLow", "0"},
                                   {"edtValorTensaoHigh", "5"}};

// Hundredths shown as the value.
TCampoForm Centesimos(const char *nome, TVinculo v, const TTexto &rotulo, const char *minimo, const char *maximo,
                      const char *passoShift, const TTexto &unidade)
{
    // The bounds and the Shift step are given as text and parsed here. ComEscala(1, 100) maps
    // stored hundredths to the shown value, so the fine adjustment's -1.28 to 1.27 matches a
    // signed byte's -128 to 127, and a lambda low of 0.60 is stored as 60.
    return CampoReal(nome, std::move(v), rotulo, Currency::fromString(QLatin1String(minimo)),
                     Currency::fromString(QLatin1String(maximo)), Currency::fromRaw(100),
                     Currency::fromString(QLatin1String(passoShift)))
        .ComEscala(1, 100)
        .Unidade_(unidade);
}

// ---- closed loop ---------------------------------------------------------------------------------

const char *const edtPressaoInicioCorrecao = "edtPressaoInicioCorrecao";
const char *const edtPressaoInicioCarga = "edtPressaoInicioCarga";
const char *const edtPressaoMaximaParaCorrecao = "edtPressaoMaximaParaCorrecao";
const char *const LambdasAlvo[] = {"edtLambdaNegativaAtePressao", "edtLambdaPressaoAte0Bar",
                                   "edtLambda0BarAtePressaoPositiva"};

TCampoForm Bar(const char *nome, TVinculo v, const TTexto &rotulo, int minimo, int maximo, const char *passoShift)
{
    // The bounds are whole bar, such as -1 to 1 for the correction start, and no scale is applied.
    return CampoReal(nome, std::move(v), rotulo, minimo, maximo, Currency::fromRaw(100),
                     Currency::fromString(QLatin1String(passoShift)))
        .Unidade_("bar");
}

TCampoForm Lambda(const char *nome, TVinculo v, const TTexto &rotulo)
{
    // All three target lambdas share these fixed bounds and steps. unidadesDosAlvos replaces the
    // "lambda" unit with volts when the map's probe is narrow band.
    return CampoReal(nome, std::move(v), rotulo, Currency::fromRaw(6000), Currency::fromRaw(13000),
                     Currency::fromRaw(100), Currency::fromRaw(1000))
        .Unidade_("lambda");
}


} // namespace

// ---- probe ------------------------------------------------------------------------------------------

TDefinicaoForm TFormConfiguracoesDeSondaLambda::DefinicaoPadrao()
{
    TDefinicaoForm d = DefinicaoMembro(16);
    d.Colunas = 2;
    const TTexto lambda = EmTodos(QStringLiteral("lambda"));
    const TTexto &volts = txtVolts;
    // SetarTipoSonda relies on this item order: the custom probe is the fourth item, index 3.
    d.Campos = {
        CampoCombo("rdgTipoDeSonda", NO_MAPA(AjustesAdicionais.ConfiguracaoSondaLambda.TipoDeSonda),
                   txtTipoDeSonda,
                   {{txtDesligado, tsDesligada},
                    {txtNarrowBand, tsBandaEstreita},
                    {txtWideBandK5, tsBandaLarga},
                    {txtPersonalizada, tsPersonalizada}})
            .Traduzidos(),
        // What the image's signed byte of hundredths holds.
        Centesimos("edtValorAjusteFino", NO_MAPA(AjustesAdicionais.ConfiguracaoSondaLambda.ValorAjusteLambda),
                   {"Ajuste fino do valor lambda", "Lambda value fine tuning", "Réglage fin de la valeur lambda", "Ajuste fino del valor lambda"}, "-1.28", "1.27", "0.1",
                   lambda),
        Centesimos(Calibracoes[0].Nome, NO_MAPA(AjustesAdicionais.ConfiguracaoSondaLambda.ValorLambdaLow),
                   {"Valor lambda low", "Lambda value low", "Valeur lambda basse", "Valor lambda bajo"}, "0", "9.99", "0.01", lambda),
        Centesimos(Calibracoes[1].Nome, NO_MAPA(AjustesAdicionais.ConfiguracaoSondaLambda.ValorLambdaHigh),
                   {"Valor lambda high", "Lambda value high", "Valeur lambda haute", "Valor lambda alto"}, "0", "9.99", "0.01", lambda),
        Centesimos(Calibracoes[2].Nome, NO_MAPA(AjustesAdicionais.ConfiguracaoSondaLambda.ValorTensaoLow),
                   {"Tensão lambda low", "Lambda voltage low", "Tension lambda basse", "Tensión lambda baja"}, "0", "5", "0.1", volts),
        Centesimos(Calibracoes[3].Nome, NO_MAPA(AjustesAdicionais.ConfiguracaoSondaLambda.ValorTensaoHigh),
                   {"Tensão lambda high", "Lambda voltage high", "Tension lambda haute", "Tensión lambda alta"}, "0", "5", "0.1", volts),
    };
    return d;
}

TFormConfiguracoesDeSondaLambda::TFormConfiguracoesDeSondaLambda(TZembrax &mapa, QWidget *parent)
    : TFormConfiguracao(mapa, DefinicaoPadrao(), parent)
{
}

void TFormConfiguracoesDeSondaLambda::AposCarregar()
{
    // Each of the four calibration fields is checked against the map through its link, not against
    // the edit's text. A word at NaoDefinido gets its Padrao shown instead, for example 0.6 for
    // lambda low.
    for (const TCalibracao &c : Calibracoes) {
        const TCampoForm *campo = Definicao().Campo(QLatin1String(c.Nome));
        if (campo->Vinculo.Ler(Mapa()) == Currency(NaoDefinido))
            ExibirValor(*campo, Edit(QLatin1String(c.Nome)), Currency::fromString(QLatin1String(c.Padrao)));
    }
    // Runs after the defaults are shown, so the enabled state follows the loaded probe type.
    SetarTipoSonda();
}

void TFormConfiguracoesDeSondaLambda::AoMudar(const TCampoForm &)
{
    // During a load the call is skipped, because AposCarregar sets the state once at its end. Any
    // other change, not only a change of the type combo, re-applies it.
    if (!FCarregandoDados) SetarTipoSonda();
}

void TFormConfiguracoesDeSondaLambda::SetarTipoSonda()
{
    // Reads the combo rather than the map, so an unsaved choice takes effect at once.
    const bool personalizada = Combo(QStringLiteral("rdgTipoDeSonda"))->currentIndex() == 3;
    for (const TCalibracao &c : Calibracoes) Controle(QLatin1String(c.Nome))->setEnabled(personalizada);
}

// ---- closed loop -------------------------------------------------------------------------------------

TDefinicaoForm TFormMalhaFechada::DefinicaoPadrao()
{
    TDefinicaoForm d = DefinicaoMembro(14);
    d.Titulo = {"Malha fechada por sonda", "Closed loop by lambda probe", "Boucle fermée par sonde lambda", "Lazo cerrado por sonda lambda"};
    d.Colunas = 2;
    d.Campos = {
        CampoCheck("ckbAtivado", NO_MAPA(AjustesAdicionais.MalhaFechadaPorSonda.Ativado), txtAtivado).Em(0, 0),
        CampoCheck("ckbAutoMapeamento", NO_MAPA(AjustesAdicionais.MalhaFechadaPorSonda.AtivarAutoMapeamento),
                   {"Auto mapeamento", "Auto mapping", "Cartographie automatique", "Automapeo"})
            .Em(1, 0),
        Bar(edtPressaoInicioCorrecao, NO_MAPA(AjustesAdicionais.MalhaFechadaPorSonda.PressaoDeInicioCorrecao),
            {"Pressão de início de correção", "Correction start pressure", "Pression de début de correction", "Presión de inicio de corrección"},
            -1, 1, "0.02")
            .Em(0, 1),
        Bar(edtPressaoInicioCarga, NO_MAPA(AjustesAdicionais.MalhaFechadaPorSonda.PressaoInicioDeCarga),
            {"Pressão de início de carga", "Load start pressure", "Pression de début de charge", "Presión de inicio de carga"}, -1, 0, "0.1")
            .Em(0, 2),
        Bar(edtPressaoMaximaParaCorrecao, NO_MAPA(AjustesAdicionais.MalhaFechadaPorSonda.PressaoMaximaParaCorrecao),
            {"Pressão máxima de correção", "Maximum correction pressure", "Pression maximale de correction", "Presión máxima de corrección"},
            0, 1, "0.1")
            .Em(0, 3),
        Lambda(LambdasAlvo[0], NO_MAPA(AjustesAdicionais.MalhaFechadaPorSonda.LambdaNegativaAteInicioCarga),
               {"Lambda de -1,0 bar à pressão de carga", "Lambda from -1.0 bar to load pressure",
                "Lambda de -1,0 bar à la pression de charge", "Lambda de -1,0 bar a la presión de carga"})
            .Em(1, 1),
        Lambda(LambdasAlvo[1], NO_MAPA(AjustesAdicionais.MalhaFechadaPorSonda.LambdaDeCargaAte0Bar),
               {"Lambda de pressão de carga até 0 bar", "Lambda from load pressure to 0 bar",
                "Lambda de la pression de charge jusqu'à 0 bar", "Lambda desde la presión de carga hasta 0 bar"})
            .Em(1, 2),
        Lambda(LambdasAlvo[2], NO_MAPA(AjustesAdicionais.MalhaFechadaPorSonda.Lambda0BarAtePressaoPositiva),
               {"Lambda de 0 bar à pressão positiva", "Lambda from 0 bar to positive pressure",
                "Lambda de 0 bar à la pression positive", "Lambda de 0 bar a la presión positiva"})
            .Em(1, 3),
        CampoInteiro("edtIntervaloDeIgnicao", NO_MAPA(AjustesAdicionais.MalhaFechadaPorSonda.IntervaloIgnicao),
                     {"Intervalo de ignição", "Ignition interval", "Intervalle d'allumage", "Intervalo de encendido"}, 1, 30, 1, 2)
            .Em(0, 4),
        CampoInteiro("edtTemperaturaDeInicio", NO_MAPA(AjustesAdicionais.MalhaFechadaPorSonda.TemperaturaInicioCorrecao),
                     {"Temperatura início da correção", "Correction start temperature", "Température de début de correction",
                      "Temperatura de inicio de la corrección"},
                     1, 100, 1, 2)
            .Unidade_("°C")
            .Em(1, 4),
        CampoInteiro("edtCorrecaoPositiva", NO_MAPA(AjustesAdicionais.MalhaFechadaPorSonda.CorrecaoPositiva),
                     {"Correção positiva ( + )", "Positive correction ( + )", "Correction positive ( + )", "Corrección positiva ( + )"}, 0, 50, 1, 2)
            .Unidade_("%")
            .Em(0, 5),
        CampoInteiro("edtCorrecaoNegativa", NO_MAPA(AjustesAdicionais.MalhaFechadaPorSonda.CorrecaoNegativa),
                     {"Correção negativa ( - )", "Negative correction ( - )", "Correction négative ( - )", "Corrección negativa ( - )"}, -50, 0, 1, 2)
            .Unidade_("%")
            .Em(1, 5),
    };
    return d;
}

namespace {
const TTexto txtEixoSonda = {"Sonda", "Lambda probe", "Sonde", "Sonda"};
} // namespace

TFormMalhaFechada::TFormMalhaFechada(TZembrax &mapa, QWidget *parent) : TFormConfiguracao(mapa, DefinicaoPadrao(), parent)
{
    // The chart goes into the scroll area's content widget so it scrolls with the fields.
    // PosicaoNaGrade(0, 6) puts it below the last field row, row 5. The minimum height leaves 20
    // px under the chart's 260 px.
    auto *conteudo = findChild<QScrollArea *>()->widget();
    ChartControle = new TGraficoLinhas(conteudo);
    ChartControle->setObjectName(QStringLiteral("ChartControle"));
    const QPoint p = PosicaoNaGrade(0, 6);
    ChartControle->setGeometry(p.x(), p.y(), 640, 260);
    conteudo->setMinimumHeight(p.y() + 280);
    // AtualizarGrafico refills this one series, at index 0. The X range of -1 to 1 bar spans the
    // widest pressure bounds.
    TModeloGrafico &m = ChartControle->Modelo();
    m.SetLegendaVisivel(false);
    TSerieLinha &s = m.AdicionarSerie(QStringLiteral("ControleSeries"), TCores::AjustesAdicionais());
    s.SetLarguraLinha(3);
    s.SetTamanhoPonto(8);
    m.EixoX().SetTitulo(QStringLiteral("MAP ( bar )"));
    m.EixoX().SetFaixa(-1, 1);
    m.EixoX().SetIncremento(0.1);
    m.EixoY().SetTitulo(Traduzir(txtEixoSonda, iIdioma));
    m.EixoY().SetFaixa(0, 2);
    m.EixoY().SetIncremento(0.1);
    m.EixoY().SetFormatoRotulo(QStringLiteral("0.0"));
}

void TFormMalhaFechada::AposPaleta()
{
    TModeloGrafico &m = ChartControle->Modelo();
    // Sets the chart background, text and both axes from the current TCores palette after each
    // palette change.
    m.SetCores(TCores::Fundo(), TCores::Fundo(), TCores::Fundo(), TCores::Texto());
    for (TEixoGrafico *e : {&m.EixoX(), &m.EixoY()})
        e->SetCores(TCores::TextoSecundario(), TCores::TextoSecundario(), TCores::FundoEdicao());
}

void TFormMalhaFechada::unidadesDosAlvos()
{
    // Target lambdas read in volts with a narrow-band probe.
    const bool estreita = Mapa().AjustesAdicionais.ConfiguracaoSondaLambda.TipoDeSonda == tsBandaEstreita;
    // The probe type is read from the map, not from the probe form's combo. A change made there
    // shows here only after the next load or language change.
    for (const char *nome : LambdasAlvo)
        Unidade(QLatin1String(nome))->setText(estreita ? Traduzir(txtVolts, iIdioma) : QStringLiteral("lambda"));
}

// The language puts the table's unit back: the probe's one goes over it again.
void TFormMalhaFechada::AposIdioma()
{
    // The constructor translated the chart's Y title once, so it is set again for the new
    // language.
    unidadesDosAlvos();
    ChartControle->Modelo().EixoY().SetTitulo(Traduzir(txtEixoSonda, iIdioma));
}

void TFormMalhaFechada::AposCarregar()
{
    unidadesDosAlvos();
    AtualizarGrafico();
}

void TFormMalhaFechada::AtualizarGrafico()
{
    // The single series is cleared and rebuilt from what the edits show, not from the map, so
    // unsaved edits are drawn at once.
    TSerieLinha &s = ChartControle->Modelo().Serie(0);
    s.Clear();
    const char *const pressoes[] = {edtPressaoInicioCorrecao, edtPressaoInicioCarga, edtPressaoMaximaParaCorrecao};
    // Point i pairs pressure edit i with target lambda i: correction start with the first range,
    // load start with the second, and maximum correction pressure with the third. For example,
    // -0.5 bar with 0.90 gives the point (-0.5, 0.9), labelled with the pressure edit's text.
    for (int i = 0; i < 3; ++i) {
        TEuComboEdit *p = Edit(QLatin1String(pressoes[i]));
        Currency x, y;
        ValorExibido(p, x);
        ValorExibido(Edit(QLatin1String(LambdasAlvo[i])), y);
        s.Add(x.toDouble(), y.toDouble(), p->text());
    }
}

void TFormMalhaFechada::AoMudar(const TCampoForm &campo)
{
    const QString nome = QLatin1String(campo.Nome);
    if (FCarregandoDados) return; // the questions belong to the user's click
    // The two boxes only raise prompts and do not redraw. Every other field redraws the chart.
    if (nome == QLatin1String("ckbAtivado")) ckbAtivadoClick();
    else if (nome == QLatin1String("ckbAutoMapeamento")) ckbAutoMapeamentoClick();
    else AtualizarGrafico();
}

void TFormMalhaFechada::ckbAtivadoClick()
{
    TEuCheckBox *ativado = Check(QStringLiteral("ckbAtivado"));
    TConfiguracaoSondaLambda &sonda = Mapa().AjustesAdicionais.ConfiguracaoSondaLambda;
    // Unticking, or ticking while the map already has a probe type, does nothing. Only ticking
    // with the map's probe off asks the question.
    if (!ativado->isChecked() || sonda.TipoDeSonda != tsDesligada) return;
    const auto t = [this](const TTexto &texto) { return Traduzir(texto, iIdioma); };
    // Answering no leaves the box ticked and the map's probe off.
    if (!AskYesNo(t({"Sonda lambda está \"Desabilitada\".\r\nDeseja habilitar a sonda?",
                     "The lambda probe is \"Disabled\".\r\nDo you want to enable it?",
                     "La sonde lambda est \"Désactivée\".\r\nVoulez-vous l'activer\u00A0?",
                     "La sonda lambda está \"Deshabilitada\".\r\n¿Desea habilitarla?"})))
        return;
    // escolha stays -1 unless the dialog sets it. Item 0 is narrow band and item 1 is wide band.
    int escolha = -1;
    if (!TEuRadioDlg::ClassExecute(t(txtTipoDeSonda),
                                   {t({"Sonda Narrow band", "Narrow band probe", "Sonde bande étroite", "Sonda banda estrecha"}),
                                    t({"Sonda Wide Band", "Wide band probe", "Sonde bande large", "Sonda banda ancha"})},
                                   escolha) ||
        escolha < 0) {
        // Cancelled by the tuner: no box; the loop stays off, as the map holds it.
        const QSignalBlocker bloqueio(ativado);
        // The blocker keeps this untick from reaching AoMudar and starting the prompt again.
        ativado->setChecked(false);
        Abort();
    }
    // Written straight into the map; the probe form's combo shows it after that form's next load.
    sonda.TipoDeSonda = escolha == 0 ? tsBandaEstreita : tsBandaLarga;
}

void TFormMalhaFechada::ckbAutoMapeamentoClick()
{
    // Only ticking the box while Utilizar3D is 0 prompts. A yes sets Utilizar3D to 1 in the map; a
    // no leaves auto-mapping ticked with the 3-D map still off.
    if (!Check(QStringLiteral("ckbAutoMapeamento"))->isChecked() || Mapa().Configuracoes.Utilizar3D != 0) return;
    if (AskYesNo(Traduzir({"O mapa 3D complementar não está habilitado.\r\nDeseja habilitar agora?",
                           "The complementary 3D map is not enabled.\r\nDo you want to enable it now?",
                           "La cartographie 3D complémentaire n'est pas activée.\r\nVoulez-vous l'activer maintenant\u00A0?",
                           "El mapa 3D complementario no está habilitado.\r\n¿Desea habilitarlo ahora?"},
                          iIdioma)))
        Mapa().Configuracoes.Utilizar3D = 1;
}
