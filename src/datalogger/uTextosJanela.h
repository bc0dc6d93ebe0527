#pragma once
// Texts of a chart window in the program's four languages.

#include "uTabelaTextos.h"
#include "uTextosComuns.h"

inline const TTexto txtJanelaTodos = {"Todos?", "All?", "Tous\u00A0?", "¿Todos?"};
inline const TTexto txtJanelaTempo = {"Tempo: ", "Time: ", "Temps\u00A0: ", "Tiempo: "};
inline const TTexto txtJanelaPosicao = {"Posição = ", "Position = ", "Position = ", "Posición = "};
inline const TTexto txtJanelaSegundos = {" (seg)", " (sec)", " (s)", " (seg)"};
inline const TTexto txtJanelaTempoSegundos = {"Tempo (segundos)", "Time (seconds)", "Temps (secondes)",
                                              "Tiempo (segundos)"};
// The launch-control curve and its points on the chart.
inline const TTexto &txtJanelaTracao = txtControleDeLargada;
inline const TTexto txtJanelaPontoTracao = {"Controle de rotação por tempo %Y em %X", "RPM control by time %Y at %X",
                                            "Contrôle du régime par temps %Y à %X", "Control de RPM por tiempo %Y en %X"};
inline const TTexto txtJanelaSalvarComo = {"Salvar como... ", "Save as...     ", "Enregistrer sous...",
                                           "Guardar como..."};
// The name a new recording is saved under.
inline const TTexto txtNomeDoLogger = {"Logger:", "Logger:", "Journal\u00A0:", "Logger:"};
// The text over the chosen stretch of the chart.
inline const TTexto txtJanelaGraficoSelecionado = {"Gráfico selecionado", "Selected chart", "Graphique sélectionné",
                                                   "Gráfico seleccionado"};
// The read-out of a temperature sensor that is not plugged in.
inline const TTexto txtJanelaDesligado = {"Deslig.", "Off", "Désactivé", "Apag."};
// The read-out of an on/off channel.
inline const TTexto txtJanelaFlagLigado = {"ON", "On", "Activé", "Encendido"};
inline const TTexto txtJanelaFlagDesligado = {"OFF", "Off", "Désactivé", "Apagado"};

// ---- why a recording or launch-control file is refused ----------------------------------
inline const TTexto txtCampoAusente = {"Campo ausente: ", "Missing field: ", "Champ manquant\u00A0: ", "Campo ausente: "};
inline const TTexto txtValorInvalidoEm = {"Valor inválido em ", "Invalid value in ", "Valeur invalide dans ",
                                          "Valor inválido en "};
inline const TTexto txtAmostrasNegativa = {"Quantidade de amostras negativa", "Negative number of samples",
                                           "Nombre d'échantillons négatif", "Cantidad de muestras negativa"};
inline const TTexto txtArquivoSemRegistro = {"Arquivo sem registro", "File without a record",
                                             "Fichier sans enregistrement", "Archivo sin registro"};
inline const TTexto txtPeriodoInvalido = {"Período de amostragem inválido", "Invalid sampling period",
                                          "Période d'échantillonnage invalide", "Período de muestreo inválido"};
// "%1" where (a launch-control point's time or rpm), "%2" to "%3" the range it takes.
inline const TTexto txtForaDaFaixaEm = {"Valor fora da faixa em %1 (de %2 a %3)", "Value out of range in %1 (from %2 to %3)",
                                        "Valeur hors plage dans %1 (de %2 à %3)", "Valor fuera de rango en %1 (de %2 a %3)"};
// A launch-control file's field, as its page names the point ("%1": its number).
inline const TTexto txtTempoDoPonto = {"tempo do #%1", "#%1 time", "temps du #%1", "tiempo del #%1"};
inline const TTexto txtRotacaoDoPonto = {"rotação do #%1", "#%1 RPM", "régime du #%1", "RPM del #%1"};
inline const TTexto txtControleSemRegistro = {"Arquivo de controle sem o seu registro",
                                              "RPM control by time file without its record",
                                              "Fichier de contrôle du régime par temps sans son enregistrement",
                                              "Archivo de control de RPM por tiempo sin su registro"};
inline const TTexto txtComparadorNaoCompara = {"Um comparador não se compara", "A comparison cannot be compared again",
                                               "Une comparaison ne peut pas être comparée à nouveau",
                                               "Una comparación no puede compararse de nuevo"};
// A logger downloaded from the ECU that cannot be read.
inline const TTexto txtLoggerSemAmostras = {"Logger sem amostras: %1 linha(s)", "Logger without samples: %1 line(s)",
                                            "Journal sans échantillons\u00A0: %1 ligne(s)",
                                            "Logger sin muestras: %1 línea(s)"};
inline const TTexto txtTaxaInvalida = {"Taxa de amostragem do logger inválida: 0", "Invalid logger sampling rate: 0",
                                       "Fréquence d'échantillonnage du journal invalide\u00A0: 0",
                                       "Tasa de muestreo del logger inválida: 0"};
// Why a file was refused; the file reader's own words go to the log.
inline const TTexto txtDadosIlegiveis = {"O arquivo não pôde ser lido.", "The file could not be read.",
                                          "Le fichier n'a pas pu être lu.", "No fue posible leer el archivo."};
inline const TTexto txtArquivoNaoGravado = {"O arquivo não pôde ser gravado.", "The file could not be written.",
                                            "Le fichier n'a pas pu être écrit.", "No fue posible grabar el archivo."};
inline const TTexto txtArquivoNaoAberto = {"O arquivo não pôde ser aberto.", "The file could not be opened.",
                                           "Le fichier n'a pas pu être ouvert.", "No fue posible abrir el archivo."};

// ---- file types of the open and save dialogs --------------------------------------------------
inline const TTexto txtFiltroLogger = {"Zembrax logger (*.zmbx)", "Zembrax logger (*.zmbx)", "Journal Zembrax (*.zmbx)",
                                       "Logger Zembrax (*.zmbx)"};
inline const TTexto txtFiltroLargada = {"Zembrax controle de rotação por tempo (*.zmbl)", "Zembrax RPM control by time (*.zmbl)",
                                        "Contrôle du régime par temps Zembrax (*.zmbl)", "Control de RPM por tiempo Zembrax (*.zmbl)"};
inline const TTexto txtSelecioneOLogger = {"Selecione o logger", "Select the logger", "Sélectionnez le journal", "Seleccione el logger"};
