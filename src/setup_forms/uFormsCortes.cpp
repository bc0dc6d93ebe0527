/*
 * Builds the definitions of six forms on the additional settings: cut-off, rpm and pressure
 * limiter, launch cut, burnout mode, anti-lag and shift gear. Each function starts from
 * DefinicaoMembro with its own number. It then fills Campos with fields linked through NO_MAPA to
 * one settings record, each with its range, format, unit and tooltip. Only shift gear gets a class
 * here: TformShiftGear builds itself from DefinicaoShiftGear and, after each load, shows 4 ms when
 * the stored cut time is above 400.
 */
#include "uFormsCortes.h"

#include "EuComboEdit.h"
#include "uCamposAjustes.h"
#include "uTextosComuns.h"
#include "uTextosAjustes.h"

namespace {
// Shared label of the fixed timing in the launch cut and in burnout mode.
const TTexto txtPontoFixo = {"Ponto de ignição (fixo)", "Ignition timing (fixed)", "Avance à l'allumage (fixe)", "Avance de encendido (fijo)"};
} // namespace

// Cut-off form, member 3: a cut delay from Cent(10) up to 10 seconds with one decimal, the rpm
// above which the cut applies with TPS at 0%, and the backfire settings. The backfire flag is read
// only, while its injection time and timing stay editable.
TDefinicaoForm DefinicaoCutOff()
{
    TDefinicaoForm d = DefinicaoMembro(3);
    // Cut-off and launch cut call CampoAtivado without a label text; the limiter, burnout,
    // anti-lag and shift-gear forms pass txtAtivadoPergunta.
    d.Campos = {
        CampoAtivado("ckbAtivado", NO_MAPA(AjustesAdicionais.CutOff.Ativado)),
        CampoReal("edtAtrsaoNoCorte", NO_MAPA(AjustesAdicionais.CutOff.TempoDeAtrasoNoCorte),
                  {"Atraso no corte", "Cut delay", "Retard de coupure", "Retardo del corte"}, Cent(10), 10, Cent(10), Cent(20))
            .ComFormato("0.0")
            .Unidade_(txtSeg)
            .ComDica({"Informe o tempo em segundos para o atraso do corte.", "Enter the cut delay in seconds.", "Indiquez le retard de coupure en secondes.", "Indique el retardo del corte en segundos."}),
        CampoRPM("edtRotacao", NO_MAPA(AjustesAdicionais.CutOff.CorteComRPMAcimaDe),
                 {"Corte p/ TPS = 0% e RPM acima de", "Cut at TPS = 0% and RPM above", "Coupure si TPS = 0% et RPM au-dessus de", "Corte p/ TPS = 0% y RPM por encima de"}, 800)
            .ComDica({"Informe a rotação ( RPM ) para o corte com o TPS em 0%.", "Enter the RPM for the cut with the TPS at 0%.", "Indiquez le régime ( RPM ) de coupure avec le TPS à 0%.", "Indique las RPM del corte con el TPS en 0%."}),
        // The image byte of the backfire flag is also a point of the boost temperature
        // axis, written after it: the flag can be shown but not set from here.
        CampoCheck("ckbBackFire", NO_MAPA(AjustesAdicionais.CutOff.BackFire), {"Backfire?", "Backfire?", "Backfire\u00A0?", "¿Backfire?"})
            .SomenteLeitura()
            .ComDica({"Somente leitura: o byte do backfire na ECU também guarda um ponto da temperatura do "
                     "boost, gravado depois dele.", "Read only: the ECU's backfire byte also holds a point of the boost temperature, written after it.", "Lecture seule\u00A0: l'octet du backfire dans l'ECU garde aussi un point de la température du boost, écrit après lui.", "Solo lectura: el byte del backfire en la ECU también guarda un punto de la temperatura del boost, grabado después de él."}),
        CampoReal("edtTempoInjecao", NO_MAPA(AjustesAdicionais.CutOff.TempoInjecao),
                  txtTempoDeInjecao, 0, Cent(432), Cent(1), Cent(5))
            .ComFormato("0.00")
            .Unidade_("ms")
            .ComDica({"Informe o tempo de injeção durante o backfire.", "Enter the injection time during the backfire.", "Indiquez le temps d'injection pendant le backfire.", "Indique el tiempo de inyección durante el backfire."}),
        CampoGraus("edtPontoIgnicao", NO_MAPA(AjustesAdicionais.CutOff.PontoIgnicao),
                   txtPontoDeIgnicao)
            .ComDica({"Informe o ponto de ignição durante o backfire.", "Enter the ignition timing during the backfire.", "Indiquez l'avance à l'allumage pendant le backfire.", "Indique el avance de encendido durante el backfire."}),
    };
    return d;
}

// Limiter form, member 2: a cut pressure up to 6 bar with two decimals, the final cut rpm, a
// timing retard of -30 to 5 degrees, and the kind of cut. The combo stores tpCombustivel or
// tpIgnicao, not the item's position.
TDefinicaoForm DefinicaoLimitador()
{
    TDefinicaoForm d = DefinicaoMembro(2);
    d.Campos = {
        CampoAtivado("ckbAtivado", NO_MAPA(AjustesAdicionais.LimitadorDeRotacaoEPressao.Ativado), txtAtivadoPergunta),
        CampoReal("edtPressao", NO_MAPA(AjustesAdicionais.LimitadorDeRotacaoEPressao.PressaoDeCorte),
                  {"Pressão de corte", "Cut pressure", "Pression de coupure", "Presión de corte"}, Cent(10), 6, Cent(10), Cent(20))
            .ComFormato("0.00")
            .Unidade_("Bar")
            .ComDica({"Informe o valor da pressão em bar para corte.", "Enter the cut pressure in bar.", "Indiquez la pression de coupure en bar.", "Indique la presión de corte en bar."}),
        CampoRPM("edtRotacao", NO_MAPA(AjustesAdicionais.LimitadorDeRotacaoEPressao.RotacaoDeCorte),
                 {"Rotação de corte", "Cut RPM", "Régime de coupure", "RPM de corte"}, 2000)
            .ComDica({"Informe o valor da rotação para corte final.", "Enter the RPM for the final cut.", "Indiquez le régime de la coupure finale.", "Indique las RPM del corte final."}),
        CampoGraus("edtAtrasoDePonto", NO_MAPA(AjustesAdicionais.LimitadorDeRotacaoEPressao.PontoAtraso),
                   txtAtrasoDePonto, -30, 5)
            .ComDica({"Informe o valor do atraso do ponto durante o limitador.", "Enter the timing retard during the limiter.", "Indiquez le retard d'avance pendant le limiteur.", "Indique el retraso de avance durante el limitador."}),
        CampoCombo("rdgTipoCorte", NO_MAPA(AjustesAdicionais.LimitadorDeRotacaoEPressao.TipoDeCorte),
                   {"Tipo de corte", "Cut type", "Type de coupure", "Tipo de corte"},
                   {{txtCombustivel, tpCombustivel},
                    {txtIgnicao, tpIgnicao}})
            .Traduzidos()
            .ComDica({"Selecione o tipo de corte para rotação.", "Select the cut type for the RPM limit.", "Choisissez le type de coupure du régime.", "Seleccione el tipo de corte de RPM."}),
    };
    return d;
}

// Launch cut form, member 4: the cut rpm, the fixed timing held during the cut, a fuel enrichment
// of -30 to 30 % (a negative value takes fuel away), and the rpm before the cut at which the
// corrections start, from 0 to 2550.
TDefinicaoForm DefinicaoCorteDeArrancada()
{
    TDefinicaoForm d = DefinicaoMembro(4);
    d.Campos = {
        CampoAtivado("ckbAtivado", NO_MAPA(AjustesAdicionais.CorteDeArrancada.Ativado)),
        CampoRPM("edtCorteEm", NO_MAPA(AjustesAdicionais.CorteDeArrancada.CorteEmRPM), {"Corte em", "Cut at", "Coupure à", "Corte en"}, 1500)
            .ComDica({"Informe o RPM desejado para o corte de arrancada.", "Enter the RPM for the launch cut.", "Indiquez le régime de la coupure de départ.", "Indique las RPM del corte de arrancada."}),
        CampoGraus("edtPonto", NO_MAPA(AjustesAdicionais.CorteDeArrancada.PontoDeIgnicao), txtPontoFixo)
            .ComDica({"Informe o ponto fixo de ignição no corte de arrancada.", "Enter the fixed ignition timing in the launch cut.", "Indiquez l'avance fixe pendant la coupure de départ.", "Indique el avance fijo en el corte de arrancada."}),
        CampoUnidade("edtEnriquecimento", NO_MAPA(AjustesAdicionais.CorteDeArrancada.Enriquecimento),
                     txtEnriquecimentoDeCombustivel, -30, 30, "%")
            .ComDica({"Informe o enriquecimento de combustível no corte de arrancada.", "Enter the fuel enrichment in the launch cut.", "Indiquez l'enrichissement en carburant pendant la coupure de départ.", "Indique el enriquecimiento de combustible en el corte de arrancada."}),
        CampoUnidade("edtIniciarCorrecaoAntes", NO_MAPA(AjustesAdicionais.CorteDeArrancada.IniciarCorrecaoAntesRPM),
                     {"Iniciar correção antes", "Start correction before", "Commencer la correction avant", "Iniciar corrección antes"}, 0, 2550, "RPM", 10, 20)
            .ComDica({"Informe o RPM para iniciar as correções no corte de arrancada.", "Enter the RPM at which the launch cut corrections start.", "Indiquez le régime où commencent les corrections de la coupure de départ.", "Indique las RPM para iniciar las correcciones del corte de arrancada."}),
    };
    return d;
}

// Burnout form, member 7: launch cut and final limiter rpm, fixed timing, enrichment, and an
// automatic switch-off. The switch-off pairs a second enable box with the rpm below which the mode
// turns off, 1000 to 5200, as that rpm's tooltip says. All three rpm fields use Centenas().
TDefinicaoForm DefinicaoModoBurnout()
{
    TDefinicaoForm d = DefinicaoMembro(7);
    d.Campos = {
        CampoAtivado("ckbAtivado", NO_MAPA(AjustesAdicionais.ModoBurnout.Ativado), txtAtivadoPergunta),
        CampoRPM("edtCorteArrancada", NO_MAPA(AjustesAdicionais.ModoBurnout.CorteArrancadaRPM),
                 {"Corte de arrancada para burnout", "Launch cut for burnout", "Coupure de départ pour burnout", "Corte de arrancada para burnout"}, 1500)
            .Centenas()
            .ComDica({"Informe o corte de arrancada para o burnout.", "Enter the launch cut for the burnout.", "Indiquez la coupure de départ pour le burnout.", "Indique el corte de arrancada para el burnout."}),
        CampoRPM("edtLimiteFinal", NO_MAPA(AjustesAdicionais.ModoBurnout.LimitadorFinalRPM),
                 {"Limitador final para burnout", "Final limiter for burnout", "Limiteur final pour burnout", "Limitador final para burnout"}, 2500, 100, 100)
            .Centenas()
            .ComDica({"Informe o RPM final para o corte do burnout.", "Enter the final RPM for the burnout cut.", "Indiquez le régime final de la coupure du burnout.", "Indique las RPM finales del corte del burnout."}),
        CampoGraus("edtPonto", NO_MAPA(AjustesAdicionais.ModoBurnout.PontoFixoNoCorte), txtPontoFixo)
            .ComDica({"Informe o ponto fixo no corte de arrancada com burnout ativo.", "Enter the fixed timing in the launch cut with burnout on.", "Indiquez l'avance fixe de la coupure de départ avec le burnout actif.", "Indique el avance fijo en el corte de arrancada con el burnout activo."}),
        CampoUnidade("edtEnriquecimento", NO_MAPA(AjustesAdicionais.ModoBurnout.EnriquecimentoCombustivel),
                     txtEnriquecimentoDeCombustivel, -30, 30, "%")
            .ComDica({"Informe o enriquecimento de combustível no modo burnout.", "Enter the fuel enrichment in burnout mode.", "Indiquez l'enrichissement en carburant en mode burnout.", "Indique el enriquecimiento de combustible en modo burnout."}),
        CampoAtivado("ckbAtivadoDesligarModoBurnout", NO_MAPA(AjustesAdicionais.ModoBurnout.AtivadoModoDesliga),
                     txtAtivadoPergunta)
            .ComDica({"Habilita ou desabilita o desligamento do modo burnout.", "Enables or disables switching burnout mode off.", "Active ou désactive l'arrêt du mode burnout.", "Activa o desactiva el apagado del modo burnout."}),
        CampoUnidade("edtDesligarModoRPMAbaixo", NO_MAPA(AjustesAdicionais.ModoBurnout.DesligarModoRPMAbaixo),
                     {"Desl. modo burnout após ativado e RPM abaixo de", "Burnout mode off once on and RPM below", "Arrêt burnout après activation et RPM en dessous de", "Desact. modo burnout tras activado y RPM por debajo de"},
                     1000, 5200, "RPM", 100, 100)
            .Centenas()
            .ComDica({"Informe o RPM desejado e habilite a função para desligar o modo burnout automaticamente.", "Enter the RPM and enable the function to switch the burnout mode off automatically.", "Indiquez le régime et activez la fonction pour arrêter le mode burnout automatiquement.", "Indique las RPM y active la función para apagar el modo burnout automáticamente."}),
    };
    return d;
}

// Anti-lag form, member 15: a pressure window from IniciarEm to TerminarEm in bar with two
// decimals, a timing change of -30 to 30 degrees, and 0 to 100 % enrichment. Each pressure edit
// checks only its own bounds, so the definition does not tie the end to the start.
TDefinicaoForm DefinicaoAntiLag()
{
    TDefinicaoForm d = DefinicaoMembro(15);
    d.Campos = {
        CampoAtivado("ckbAtivado", NO_MAPA(AjustesAdicionais.AntiLag.Ativado), txtAtivadoPergunta),
        CampoReal("edtIniciarEm", NO_MAPA(AjustesAdicionais.AntiLag.IniciarEm), {"Iniciar em", "Start at", "Commencer à", "Iniciar en"}, 0,
                  Cent(120), Cent(1), Cent(2))
            .ComFormato("0.00")
            .Unidade_("bar")
            .ComDica({"Informe a pressão inicial do anti-lag em ( bar )", "Enter the anti-lag start pressure in ( bar )", "Indiquez la pression de début de l'anti-lag en ( bar )", "Indique la presión de inicio del anti-lag en ( bar )"}),
        CampoReal("edtTerminarEm", NO_MAPA(AjustesAdicionais.AntiLag.TerminarEm), {"até", "up to", "jusqu'à", "hasta"}, Cent(10),
                  Cent(350), Cent(10), Cent(20))
            .ComFormato("0.00")
            .Unidade_("bar")
            .ComDica({"Informe a pressão até onde o anti-lag ficará ativo.", "Enter the pressure up to which the anti-lag stays on.", "Indiquez la pression jusqu'à laquelle l'anti-lag reste actif.", "Indique la presión hasta la que el anti-lag queda activo."}),
        CampoGraus("edtAtrasarPontoEm", NO_MAPA(AjustesAdicionais.AntiLag.AtrasarPonto), txtAtrasoDePonto, -30, 30)
            .ComDica({"Informe o ponto em graus na hora do anti-lag.", "Enter the timing in degrees while the anti-lag works.", "Indiquez l'avance en degrés pendant l'anti-lag.", "Indique el avance en grados durante el anti-lag."}),
        CampoUnidade("edtEnriquecimento", NO_MAPA(AjustesAdicionais.AntiLag.Enriquecer),
                     {"Enriquecimento", "Enrichment", "Enrichissement", "Enriquecimiento"}, 0, 100, "%")
            .ComDica({"Informe o percentual do enriquecimento do combustível.", "Enter the fuel enrichment percentage.", "Indiquez le pourcentage d'enrichissement en carburant.", "Indique el porcentaje de enriquecimiento de combustible."}),
    };
    return d;
}

// Shift gear form, member 18: enable box, cut time, a minimum TPS of 0 to 90 %, and whether the
// button signal is inverted, stored through ItensNormalInvertido(0, 1).
TDefinicaoForm DefinicaoShiftGear()
{
    TDefinicaoForm d = DefinicaoMembro(18);
    // With ComEscala(1, 100), a shown 2.5 ms is stored as 250 and the 4 ms maximum as 400, which
    // is the limit AposCarregar checks. Fields are found by name, as edtTempoCorte is there, so
    // renaming a field means renaming its lookups.
    d.Campos = {
        CampoAtivado("ckbAtiva", NO_MAPA(AjustesAdicionais.ShiftGear.Ativado), txtAtivadoPergunta),
        // The record holds the time x 100; the Shift step is the smaller one.
        CampoReal("edtTempoCorte", NO_MAPA(AjustesAdicionais.ShiftGear.TempoCorteMS),
                  {"Tempo de corte", "Cut time", "Durée de coupure", "Tiempo de corte"}, 0, 4, Cent(10), Cent(2))
            .ComEscala(1, 100)
            .ComFormato("0.0")
            .Unidade_("ms")
            .ComDica({"Informe o valor de tempo do corte em ms.", "Enter the cut time in ms.", "Indiquez la durée de coupure en ms.", "Indique el tiempo de corte en ms."}),
        CampoUnidade("edtTPSMinimo", NO_MAPA(AjustesAdicionais.ShiftGear.TPSMinimo), {"TPS mínimo", "Minimum TPS", "TPS minimal", "TPS mínimo"},
                     0, 90, "%", 1, 5)
            .ComDica({"Informe o valor do TPS mínimo para acionar", "Enter the minimum TPS to turn it on", "Indiquez le TPS minimal pour l'activer", "Indique el TPS mínimo para activarlo"}),
        CampoCombo("cbxTipoSinal", NO_MAPA(AjustesAdicionais.ShiftGear.BotaoInvertido), txtTipo,
                   ItensNormalInvertido(0, 1))
            .Traduzidos(),
    };
    return d;
}

TformShiftGear::TformShiftGear(TZembrax &mapa, QWidget *parent)
    : TFormConfiguracao(mapa, DefinicaoShiftGear(), parent)
{
}

void TformShiftGear::AposCarregar()
{
    constexpr int TempoMaximo = 400; // 4 ms
    // A stored 450 (4.5 ms) is outside the edit's range, so the edit is set to 4; a stored 400 is
    // kept. Only the edit is set here, not ShiftGear.TempoCorteMS.
    if (Mapa().AjustesAdicionais.ShiftGear.TempoCorteMS > TempoMaximo) Edit(QStringLiteral("edtTempoCorte"))->SetAsCurrency(4);
}
