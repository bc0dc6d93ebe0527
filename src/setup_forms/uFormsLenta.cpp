/*
 * Builds the data-only definitions of the two idle forms: idle speed held through the ignition
 * timing (tag 6) and the idle air actuator (tag 9). Each function starts from its member's base
 * definition and fills in the field list. Each field ties an edit's name to one record member of
 * the map through NO_MAPA, with a caption and a hint in four languages and a range. These forms
 * have no class of their own. The registry table builds them as a plain TFormConfiguracao over the
 * returned definition.
 */
#include "uFormsLenta.h"

#include "uCamposAjustes.h"
#include "uTextosAjustes.h"

// Holds five fields: the enable check box, the cold and warm target rpm (each 400..2550), the
// reaction level (1..30 %) and the lowest and highest ignition timing the control may use.
TDefinicaoForm DefinicaoControleDeLentaPorPonto()
{
    // 6 is the tag under which the registry table builds this form through SoDados, so the two
    // numbers must stay the same.
    TDefinicaoForm d = DefinicaoMembro(6);
    // Fields appear in list order. The cold and warm targets are bounded only by their own
    // 400..2550 range, with no LimiteDoCampo tying one to the other. A cold target of 1200 with a
    // warm one of 900 is accepted.
    d.Campos = {
        CampoAtivado("ckbAtivado", NO_MAPA(AjustesAdicionais.ControleDeLentaPorPonto.Ativado), txtAtivadoPergunta),
        CampoUnidade("edtRotacaoAlvoFrio", NO_MAPA(AjustesAdicionais.ControleDeLentaPorPonto.RotacaoAlvoFrio),
                     {"Rotação alvo a frio", "Cold target RPM", "Régime cible à froid", "RPM objetivo en frío"}, 400, 2550, "RPM", 10, 20)
            .ComDica({"Informe a rotação ( RPM ) alvo para o motor frio.", "Enter the target RPM for the cold engine.", "Indiquez le régime ( RPM ) cible moteur froid.", "Indique las RPM objetivo con el motor frío."}),
        CampoUnidade("edtRotacaoAlvoQuente", NO_MAPA(AjustesAdicionais.ControleDeLentaPorPonto.RotacaoAlvoQuente),
                     {"Rotação alvo a quente", "Warm target RPM", "Régime cible à chaud", "RPM objetivo en caliente"}, 400, 2550, "RPM", 10, 20)
            .ComDica({"Informe a rotação ( RPM )  alvo para o motor quente.", "Enter the target RPM for the warm engine.", "Indiquez le régime ( RPM ) cible moteur chaud.", "Indique las RPM objetivo con el motor caliente."}),
        CampoUnidade("edtNivelReacao", NO_MAPA(AjustesAdicionais.ControleDeLentaPorPonto.NivelReacao),
                     {"Nível de reação", "Reaction level", "Niveau de réaction", "Nivel de reacción"}, 1, 30, "%")
            .ComDica({"Informe o percentual do nível de reação do controle.", "Enter the control's reaction level in percent.", "Indiquez le niveau de réaction du contrôle en pourcentage.", "Indique el nivel de reacción del control en porcentaje."}),
        CampoGraus("edtPontoDeIgnicaoMinimo", NO_MAPA(AjustesAdicionais.ControleDeLentaPorPonto.PontoIgnicaoMinimo),
                   {"Ponto de ignição mínimo", "Minimum ignition timing", "Avance à l'allumage minimale", "Avance de encendido mínimo"})
            .ComDica({"Informe o ponto de ignição mínimo onde o controle poderá atuar.", "Enter the minimum ignition timing the control may use.", "Indiquez l'avance à l'allumage minimale que le contrôle peut utiliser.", "Indique el avance de encendido mínimo con el que puede actuar el control."}),
        CampoGraus("edtPontoDeIgnicaoMaximo", NO_MAPA(AjustesAdicionais.ControleDeLentaPorPonto.PontoIgnicaoMaximo),
                   {"Ponto de ignição máximo", "Maximum ignition timing", "Avance à l'allumage maximale", "Avance de encendido máximo"})
            .ComDica({"Informe o ponto de ignição máximo onde o controle poderá atuar.", "Enter the maximum ignition timing the control may use.", "Indiquez l'avance à l'allumage maximale que le contrôle peut utiliser.", "Indique el avance de encendido máximo con el que puede actuar el control."}),
    };
    return d;
}

// Holds six fields over the actuator record: the rpm below which it acts, the temperature above
// which it switches off, two times in seconds, and the enrichment and timing added while it is on.
TDefinicaoForm DefinicaoAtuadorDeLenta()
{
    // 9 must match the actuator's entry in the registry table.
    TDefinicaoForm d = DefinicaoMembro(9);
    // Both seconds fields are built the same way: a real value from 0 to 10 with Cent(10) and
    // Cent(20) passed on, shown in the 0.00 format and labelled with txtSeg. A stored 1.5
    // therefore shows as 1.50.
    const auto segundos = [](const char *nome, TVinculo v, const TTexto &rotulo) {
        // The binding is taken by value and moved into CampoReal, so each call of the lambda hands
        // over its own TVinculo.
        return CampoReal(nome, std::move(v), rotulo, 0, 10, Cent(10), Cent(20)).ComFormato("0.00").Unidade_(txtSeg);
    };
    // The record's rpm field says "above"; it holds the rpm below which the actuator acts.
    d.Campos = {
        CampoUnidade("edtAcionarAtuadorAbaixoDeRPM", NO_MAPA(AjustesAdicionais.AtuadorDeLenta.AcionarAtuadorAcimaDeRPM),
                     {"Acionar abaixo de", "Turn on below", "Activer en dessous de", "Activar por debajo de"}, 500, 2000, "RPM", 10, 100)
            .ComDica({"Informe o RPM em que o atuador irá iniciar.", "Enter the RPM at which the actuator starts.", "Indiquez le régime auquel l'actionneur démarre.", "Indique las RPM a las que el actuador se activa."}),
        CampoUnidade("edtDesligarAtuadorAcimaDe",
                     NO_MAPA(AjustesAdicionais.AtuadorDeLenta.DesligarAtuadorAcimaDeTemperatura),
                     {"Desligar atuador acima de", "Turn actuator off above", "Couper l'actionneur au-dessus de", "Apagar el actuador por encima de"}, 10, 110, "°C")
            .ComDica({"Informe a temperatura em graus em que o atuador irá desligar.", "Enter the temperature in degrees at which the actuator switches off.", "Indiquez la température en degrés à laquelle l'actionneur s'arrête.", "Indique la temperatura en grados a la que el actuador se apaga."}),
        segundos("edtAcionarAtuadorNaPartida", NO_MAPA(AjustesAdicionais.AtuadorDeLenta.AcionarAtuadorNaPartidaPor),
                 {"Acionar atuador na partida por", "Turn actuator on at start for", "Activer l'actionneur au démarrage pendant", "Activar actuador en el arranque por"})
            .ComDica({"Informe o tempo em segundos que o atuador irá permanecer na partida.", "Enter how many seconds the actuator stays on at start.", "Indiquez combien de secondes l'actionneur reste actif au démarrage.", "Indique cuántos segundos el actuador permanece activo en el arranque."}),
        segundos("edtPermanecerAcionadoPor", NO_MAPA(AjustesAdicionais.AtuadorDeLenta.PermanecerAcionadoPor),
                 {"Permanecer acionado por", "Stay on for", "Rester activé pendant", "Permanecer activado por"})
            .ComDica({"Informe em segundos o tempo que o atuador irá permanecer acionado.", "Enter how many seconds the actuator stays on.", "Indiquez combien de secondes l'actionneur reste activé.", "Indique cuántos segundos el actuador permanece activado."}),
        CampoUnidade("edtQuandoAcionadoEnriquecer", NO_MAPA(AjustesAdicionais.AtuadorDeLenta.QuandoAcionadoEnriquecer),
                     txtEnriquecimentoQuandoAcionado, 0, 100, "%")
            .ComDica({"Informe o percentual que deve enriquecer quando acionado o atuador.", "Enter the enrichment percentage while the actuator is on.", "Indiquez le pourcentage d'enrichissement quand l'actionneur est activé.", "Indique el porcentaje de enriquecimiento con el actuador activado."}),
        // From 0: the image keeps the angle in an unsigned byte.
        CampoGraus("edtQuandoAcionadoSomarAoPonto",
                   NO_MAPA(AjustesAdicionais.AtuadorDeLenta.QuandoAcionadoSomarAoPontoPrincipal),
                   {"Somado ao ponto quando acionado", "Added to the timing while on", "Ajouté à l'avance une fois activé", "Sumado al avance al activarse"}, 0, 15)
            .ComDica({"Informe o ponto de ignição a ser somado quando o atuador estiver ativo.", "Enter the ignition timing added while the actuator is on.", "Indiquez l'avance à l'allumage ajoutée quand l'actionneur est actif.", "Indique el avance de encendido que se suma con el actuador activo."}),
    };
    return d;
}
