/*
 * Holds shared labels, each a TTexto of four translations in the order Portuguese, English,
 * French, Spanish, as every entry's values show; being inline, each form that includes the header
 * refers to the same object.
 */
#pragma once
// Texts that stand on more than one setup form: one table each.

#include "uTabelaTextos.h"
#include "uTextosComuns.h"
// Shares its French and Spanish wording with txtDesativado below; only the Portuguese and English
// entries set the two apart.
inline const TTexto txtDesligado = {"Desligado", "Off", "Désactivé", "Apagado"};
inline const TTexto txtRodaFonica = {"Roda fônica", "Trigger wheel", "Roue phonique", "Rueda fónica"};
inline const TTexto txtSensorPersonalizado = {"Sensor personalizado", "Custom sensor", "Capteur personnalisé", "Sensor personalizado"};
inline const TTexto txtInjetorDeGasolina = {"Injetor de gasolina", "Fuel injector", "Injecteur d'essence", "Inyector de gasolina"};
inline const TTexto txtDistribuidor = {"Distribuidor", "Distributor", "Distributeur", "Distribuidor"};
inline const TTexto txtIndutivo = {"Indutivo", "Inductive", "Inductif", "Inductivo"};
// Paired with txtSubida: in each language the two name opposite directions, falling and rising.
inline const TTexto txtDescida = {"Descida", "Falling", "Descendant", "Bajada"};
inline const TTexto txtSubida = {"Subida", "Rising", "Montant", "Subida"};
inline const TTexto txtPersonalizada = {"Personalizada", "Custom", "Personnalisée", "Personalizada"};
// The Portuguese entry keeps the English term, so the first two entries are identical.
inline const TTexto txtNarrowBand = {"Narrow band", "Narrow band", "Bande étroite", "Banda estrecha"};
inline const TTexto txtWideBandK5 = {"Wide band K5", "Wide band K5", "Bande large K5", "Banda ancha K5"};
inline const TTexto txtDesativado = {"Desativado", "Disabled", "Désactivé", "Apagado"};
inline const TTexto txtSaidaAuxiliar = {"Saída auxiliar", "Auxiliary output", "Sortie auxiliaire", "Salida auxiliar"};
inline const TTexto txtEntradaAuxiliar = {"Entrada auxiliar", "Auxiliary input", "Entrée auxiliaire", "Entrada auxiliar"};
inline const TTexto txtLimitarRPM = {"Limitar RPM", "Limit RPM", "Limiter le régime", "Limitar las RPM"};
// The Portuguese and French entries put spaces inside the parentheses and end in a space, while
// the English and Spanish entries are a bare "RPM"; those spaces are part of the string.
inline const TTexto txtRotacaoRPM = {"Rotação ( RPM ) ", "RPM", "Régime ( RPM ) ", "RPM"};
inline const TTexto txtEnriquecimentoDeCombustivel = {"Enriquecimento de combustível", "Fuel enrichment", "Enrichissement en carburant", "Enriquecimiento de combustible"};
inline const TTexto txtAtrasoDePonto = {"Atraso de ponto", "Timing retard", "Retard d'avance", "Retraso de avance"};
inline const TTexto txtTipo = {"Tipo", "Type", "Type", "Tipo"};
// A unit abbreviation; the French entry is "s" with no period, unlike the other three.
inline const TTexto txtSeg = {"seg.", "sec.", "s", "seg."};
inline const TTexto txtEnriquecimentoQuandoAcionado = {"Enriquecimento quando acionado", "Enrichment while on", "Enrichissement une fois activé", "Enriquecimiento al activarse"};
// A character typed on the boost table, whose cells change by steps alone.
inline const TTexto txtGradeSoSetas = {
    "Esta tabela não aceita valores digitados: altere as células com as setas para cima e para baixo ou com + e - do "
    "teclado numérico.",
    "This table takes no typed values: change its cells with the up and down arrow keys or the numeric keypad's + "
    "and -.",
    "Ce tableau n'accepte pas ce qui y est saisi\u00A0: modifiez ses cellules avec les flèches haut et bas ou avec + et - "
    "du pavé numérique.",
    "Esta tabla no acepta valores escritos: cambie sus celdas con las flechas arriba y abajo o con + y - del teclado "
    "numérico."};
