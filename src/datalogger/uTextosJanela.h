#pragma once
// Texts of a chart window in the program's four languages.

#include "uTabelaTextos.h"

inline const TTexto txtJanelaTodos = {"Todos?", "All?", "Tous?", "¿Todos?"};
inline const TTexto txtJanelaTempo = {"Tempo: ", "Time: ", "Temps : ", "Tiempo: "};
inline const TTexto txtJanelaPosicao = {"Posição = ", "Position = ", "Position = ", "Posición = "};
inline const TTexto txtJanelaSegundos = {" (seg)", " (sec)", " (s)", " (seg)"};
inline const TTexto txtJanelaTempoSegundos = {"Tempo (segundos)", "Time (seconds)", "Temps (secondes)",
                                              "Tiempo (segundos)"};
// The launch-control curve and its points on the chart.
inline const TTexto txtJanelaTracao = {"Tração", "Traction", "Traction", "Tracción"};
inline const TTexto txtJanelaPontoTracao = {"Tração %Y em %X", "Traction %Y at %X", "Traction %Y à %X",
                                            "Tracción %Y en %X"};
inline const TTexto txtJanelaSalvarComo = {"Salvar como... ", "Save as...     ", "Enregistrer sous...",
                                           "Guardar como..."};
// The text over the chosen stretch of the chart.
inline const TTexto txtJanelaGraficoSelecionado = {"Gráfico selecionado", "Selected chart", "Graphique sélectionné",
                                                   "Gráfico seleccionado"};
// The read-out of a temperature sensor that is not plugged in.
inline const TTexto txtJanelaDesligado = {"Deslig.", "Off", "Débr.", "Desc."};
