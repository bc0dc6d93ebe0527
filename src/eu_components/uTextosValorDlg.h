#pragma once
// The texts of the value dialogs (ignition timing, injection time, dwell, correction), in the
// program's four languages; each dialog takes the language chosen when it is built.

#include "uLanguage.h"
#include "uTextosComuns.h"

namespace TextosValorDlg {
inline const TTexto Atual = {"Atual", "Current", "Actuel", "Actual"};
inline const TTexto Maximo = {"Máximo", "Maximum", "Maximum", "Máximo"};
inline const TTexto Minimo = {"Mínimo", "Minimum", "Minimum", "Mínimo"};

inline const TTexto &Ponto = txtPontoAvanco;
inline const TTexto &PontoDeIgnicao = txtPontoDeIgnicao;
inline const TTexto RepetirValorIgnicao = {"Repetir valor ignição", "Repeat timing value", "Répéter l'avance",
                                           "Repetir valor de avance"};
inline const TTexto AjusteDeIgnicao = {"Ajuste de ignição", "Timing adjustment", "Réglage de l'avance",
                                       "Ajuste de avance"};

inline const TTexto InjecaoMs = {"Injeção ( ms )", "Injection ( ms )", "Injection ( ms )", "Inyección ( ms )"};
inline const TTexto &TempoDeInjecao = txtTempoDeInjecao;
inline const TTexto TempoDeInjecaoTI = {"Tempo de injeção ( T.I )", "Injection time ( T.I )",
                                        "Temps d'injection ( T.I )", "Tiempo de inyección ( T.I )"};
// The dwell table's dialog: the coil's charge time, not an injection time.
inline const TTexto DwellMs = EmTodos(QStringLiteral("Dwell ( ms )"));
inline const TTexto TempoDeDwell = {"Tempo de dwell", "Dwell time", "Temps de dwell", "Tiempo de dwell"};
inline const TTexto DwellDaBobina = {"Dwell da bobina", "Coil dwell", "Dwell de la bobine", "Dwell de la bobina"};
inline const TTexto ResolucaoMapa = {"Resolução do mapa", "Map resolution", "Résolution carto.", "Resolución del mapa"};

inline const TTexto CorrecaoPerc = {"Correção ( % )", "Correction ( % )", "Correction ( % )", "Corrección ( % )"};
inline const TTexto InformeCorrecao = {"Informe a correção ( % )", "Enter the correction ( % )",
                                       "Indiquez la correction ( % )", "Indique la corrección ( % )"};
} // namespace TextosValorDlg
