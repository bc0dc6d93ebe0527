/*
 * Builds the ignition set-up form: a definition of combos and numeric edits bound to the map's
 * Configuracoes, which the inherited frame turns into controls, loads and writes back. Two hooks
 * add the form's own rule. After loading, and whenever the rpm-reading combo changes,
 * AtualizarLeituraRotacao enables either the distributor window alone or the sensor, wheel, coil,
 * sync-tooth and fine-tuning fields. Under a distributor the coil combo is forced to its first
 * item, and the earlier choice is kept in iTipoBobina so that switching back restores it.
 * ExecutarConfiguracaoIgnicao shows the form as a modal dialog.
 */
#include "uFormConfiguracaoIgnicao.h"

#include "EuComboEdit.h"
#include "EuMemo.h"
#include "uAjustesAdicionais.h"
#include "uTextosAjustes.h"
#include "uTextosComuns.h"

namespace {
// These names are shared by the definition and the hooks. Combo and Controle look controls up by
// name and give nullptr on a mismatch, and the hooks dereference the result without checking.
const char *const cbxLeituraRotacao = "cbxLeituraRotacao";
const char *const cbxTipoBobinaIgnicao = "cbxTipoBobinaIgnicao";
// A map that has never had a synchronisation tooth shows (and is then saved with) this.
constexpr int DentePadrao = DenteSincronismoPadrao;
} // namespace

// It is called in the constructor's initializer list, before the base class exists, so it builds
// the definition without touching the object.
TDefinicaoForm TformConfiguracaoIgnicao::DefinicaoPadrao()
{
    TDefinicaoForm d = DefinicaoConfiguracao("TformConfiguracaoIgnicao", txtConfiguracoesDeIgnicao,
                                             txtConfiguracoesDeIgnicao);

    // This is the item condition for the individual coil. It is true only for a 4-cylinder engine
    // whose rpm is read by the trigger wheel alone; tpRodaFonicaDistribuidor does not qualify.
    const auto bobinaIndividual = [](const TZembrax &m) {
        return m.Configuracoes.NumeroCilindro == 4 && m.Configuracoes.LeituraRotacao == tpRodaFonica;
    };
    // Each entry binds a control, by name, to a Configuracoes field through NO_MAPA. Captions and
    // messages are given in the iIdioma order: Portuguese, English, French, Spanish.
    d.Campos = {
        CampoCombo(cbxLeituraRotacao, NO_MAPA(Configuracoes.LeituraRotacao),
                   {"Leitura de rotação", "RPM reading", "Lecture du régime", "Lectura de RPM"},
                   {{txtRodaFonica, tpRodaFonica},
                    {txtDistribuidor, tpDistribuidor},
                    {{"Roda fônica + dist.", "Trigger wheel + dist.", "Roue phonique + dist.",
                      "Rueda fónica + dist."},
                     tpRodaFonicaDistribuidor}})
            .Traduzidos(),
        CampoCombo("cbxSensorRotacao", NO_MAPA(Configuracoes.SensorRotacao), {"Sensor de rotação", "RPM sensor", "Capteur de régime", "Sensor de RPM"},
                   {{Texto1("Hall"), tpHall},
                    {txtIndutivo, tpIndutivo},
                    {{"Indutivo S+", "Inductive S+", "Inductif S+", "Inductivo S+"}, tpIndutivoS}})
            .Traduzidos(),
        // 24-2 and 24-1 have no item: such a map shows no wheel and keeps it.
        CampoCombo("cbxRodaFonica", NO_MAPA(Configuracoes.RodaFonica), txtRodaFonica,
                   {Item("60-2", rf60_2), Item("48-2", rf48_2), Item("36-2", rf36_2), Item("36-1", rf36_1),
                    Item("36-2-2-2", rf36_2_2_2), Item("30-2", rf30_2), Item("30-1", rf30_1)}),
        CampoCombo("cbxBorda", NO_MAPA(Configuracoes.TipoBorda), {"Borda", "Edge", "Front", "Flanco"},
                   {{txtSubida, tpSubida},
                    {txtDescida, tpDescida}})
            .Traduzidos(),
        CampoCombo("cbxTipoIgnicao", NO_MAPA(Configuracoes.TipoIgnicao), {"Tipo de ignição", "Ignition type", "Type d'allumage", "Tipo de encendido"},
                   {{{"Ignição indutiva", "Inductive ignition", "Allumage inductif", "Encendido inductivo"}, tpIndutiva},
                    {{"MSD e similares", "MSD and similar", "MSD et similaires", "MSD y similares"}, tpMSD}})
            .Traduzidos(),
        CampoCombo("cbxTensaoSaida", NO_MAPA(Configuracoes.TensaoSaidaIgnicao), {"Tensão da saída", "Output voltage", "Tension de sortie", "Tensión de salida"},
                   {Item("12V", tp12v), Item("5V", tp5v)}),
        // The individual coil is offered for a 4-cylinder engine read by the trigger wheel.
        CampoCombo(cbxTipoBobinaIgnicao, NO_MAPA(Configuracoes.TipoDeBobina), {"Tipo de bobina", "Coil type", "Type de bobine", "Tipo de bobina"},
                   {{{"Bobina dupla", "Wasted spark", "Bobine double", "Bobina doble"}, tpCentelhaPerdida},
                    {{"Bobina individual", "Individual coil", "Bobine individuelle", "Bobina individual"}, tpIndividual,
                     bobinaIndividual}}),
        CampoReal("edtJanelaDistribuidor", NO_MAPA(Configuracoes.JanelaDistribuidor),
                  {"Janela do distribuidor", "Distributor window", "Fenêtre du distributeur", "Ventana del distribuidor"}, 50, 110, Currency::fromRaw(2500), 1)
            .ComAjuste(TAjustePasso::QuartoGrau)
            .LimitarAoSair({"O valor da janela não pode ser menor que 50°", "The window cannot be less than 50°",
                            "La fenêtre ne peut pas être inférieure à 50°", "La ventana no puede ser menor que 50°"},
                           {"O valor da janela não pode ser maior que 110°", "The window cannot be more than 110°",
                            "La fenêtre ne peut pas être supérieure à 110°", "La ventana no puede ser mayor que 110°"})
            .Unidade_(txtGrausAPMS),
        CampoInteiro("edtDenteSincronismo", NO_MAPA(Configuracoes.DenteSincronismo),
                     {"Dente de sincronismo", "Sync tooth", "Dent de synchronisation", "Diente de sincronismo"}, 1, 58, 1, 2)
            .Digitavel()
            .LimitarAoSair({"O alinhamento do dente de sincronismo não pode ser menor que 1.",
                            "The sync tooth alignment cannot be less than 1.",
                            "L'alignement de la dent de synchronisation ne peut pas être inférieur à 1.",
                            "La alineación del diente de sincronismo no puede ser menor que 1."},
                           {"O alinhamento do dente de sincronismo não pode ser maior que 58.",
                            "The sync tooth alignment cannot be more than 58.",
                            "L'alignement de la dent de synchronisation ne peut pas être supérieur à 58.",
                            "La alineación del diente de sincronismo no puede ser mayor que 58."}),
        CampoReal("edtAjusteFino", NO_MAPA(Configuracoes.AjusteFino), {"Ajuste fino", "Fine tuning", "Réglage fin", "Ajuste fino"},
                  Currency::fromRaw(-317500), Currency::fromRaw(317500), Currency::fromRaw(2500), 1)
            .Unidade_(txtGrausAPMS),
    };
    return d;
}

TformConfiguracaoIgnicao::TformConfiguracaoIgnicao(TZembrax &mapa, QWidget *parent)
    : TFormConfiguracao(mapa, DefinicaoPadrao(), parent)
{
}

void TformConfiguracaoIgnicao::AposCarregar()
{
    // A map whose tooth is 0 shows DentePadrao instead. The edit changes while the loading flag is
    // still set, so the map only takes the value when the form is next saved.
    if (Mapa().Configuracoes.DenteSincronismo == 0) Edit(QStringLiteral("edtDenteSincronismo"))->SetAsInteger(DentePadrao);
    // This must run before AtualizarLeituraRotacao, which under a distributor sets the coil combo
    // to index 0 and would otherwise lose the coil the map holds.
    iTipoBobina = Combo(QLatin1String(cbxTipoBobinaIgnicao))->currentIndex();
    AtualizarLeituraRotacao();
}

void TformConfiguracaoIgnicao::AoMudar(const TCampoForm &campo)
{
    // Only the rpm-reading combo affects other controls. AoMudar runs before the frame's save, so
    // the enabling and coil change made here come before it.
    if (QLatin1String(campo.Nome) == QLatin1String(cbxLeituraRotacao)) AtualizarLeituraRotacao();
}

void TformConfiguracaoIgnicao::AtualizarLeituraRotacao()
{
    const int leitura = Combo(QLatin1String(cbxLeituraRotacao))->currentIndex();
    // The combo's index is compared with the reading codes, so the items must stay in code order.
    // An unselected combo (-1) is treated as a distributor.
    const bool distribuidor = leitura == tpDistribuidor || leitura < 0;
    TEuComboBox *bobina = Combo(QLatin1String(cbxTipoBobinaIgnicao));
    if (distribuidor) {
        // Remembered only while the coil is the user's choice, so a second switch keeps it.
        if (bobina->isEnabled()) iTipoBobina = bobina->currentIndex();
        // Index 0 is the wasted-spark coil, the only choice under a distributor.
        bobina->setCurrentIndex(0);
    } else {
        // This restores the remembered choice. When that index is beyond the list (for example 1
        // while the list holds one item), the combo is left unselected, and GravarCampo does not
        // write an unselected combo.
        bobina->setCurrentIndex(iTipoBobina < bobina->count() ? iTipoBobina : -1);
    }
    // Fields a distributor reading does not use are disabled, and the window edit below gets the
    // opposite state.
    for (const char *nome : {"cbxSensorRotacao", "cbxRodaFonica", cbxTipoBobinaIgnicao, "edtDenteSincronismo",
                             "edtAjusteFino"})
        Controle(QLatin1String(nome))->setEnabled(!distribuidor);
    Controle(QStringLiteral("edtJanelaDistribuidor"))->setEnabled(distribuidor);
}

// The form is created here and ExecutarComoDialogo frees it. The result is true only when the
// dialog ended with OK.
bool ExecutarConfiguracaoIgnicao(TZembrax &mapa) { return ExecutarComoDialogo(new TformConfiguracaoIgnicao(mapa)); }
