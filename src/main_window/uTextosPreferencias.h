/*
 * Holds two kinds of entries: new four-language texts, and references bound to the shared texts of
 * uTextosComuns.h. Through the references, the preferences use the same wording as the rest of the
 * program. A reference follows the shared constant it names, so editing that constant changes the
 * preferences too.
 */
#pragma once
// The four-language texts of the preferences window and its colour table.

#include "uLanguage.h"
#include "uTextosComuns.h"

// A reference, not a copy, so no second object exists and any change to txtConfiguracoes shows
// here.
inline const TTexto &txtPrefConfiguracoes = txtConfiguracoes;
inline const TTexto txtPrefPastaLogger = {"Pasta para salvar logger", "Folder to save the logger",
                                          "Dossier enregistrement journal", "Carpeta para guardar el logger"};
inline const TTexto txtPrefPastaMapa = {"Pasta para salvar mapa", "Folder to save the map",
                                        "Dossier enregistrement cartographie", "Carpeta para guardar el mapa"};
inline const TTexto txtPrefDicaAoAbrir = {"Dicas ao abrir?", "Tips on opening?", "Conseils à l'ouverture\u00A0?",
                                          "¿Sugerencias al abrir?"};
inline const TTexto txtPrefHabilitarEscuro = {"Habilitar fundo escuro", "Enable dark background",
                                              "Activer le fond sombre", "Habilitar fondo oscuro"};
inline const TTexto txtPrefPadrao = {"Voltar configurações padrão", "Back to default settings",
                                     "Rétablir par défaut", "Restaurar por defecto"};
inline const TTexto txtPrefSalvar = {"Salvar", "Save", "Enregistrer", "Guardar"};
inline const TTexto txtPrefSair = {"Sair", "Close", "Fermer", "Cerrar"};
// Language names are themselves translated: txtPrefFR reads Francês, French, Français or Francés
// depending on the chosen language.
inline const TTexto txtPrefBR = {"Português", "Portuguese", "Portugais", "Portugués"};
inline const TTexto txtPrefEN = {"Inglês", "English", "Anglais", "Inglés"};
inline const TTexto txtPrefFR = {"Francês", "French", "Français", "Francés"};
inline const TTexto txtPrefES = {"Espanhol", "Spanish", "Espagnol", "Español"};
inline const TTexto txtPrefIdiomas = {"Idioma", "Language", "Langue", "Idioma"};
inline const TTexto txtPrefCanaisLoggers = {"Cores e canais do datalogger", "Colors and datalogger channels",
                                            "Couleurs et canaux datalogger", "Colores y canales datalogger"};
// The datalog channels' names: one table for the preferences and the charts
// (src/datalogger/uCanaisDatalog.cpp names its channels from these).
inline const TTexto txtPrefSonda = {"Sonda lambda (Wide/Narrow)", "Lambda probe (Wide/Narrow)",
                                    "Sonde lambda (bande large/étroite)", "Sonda lambda (banda ancha/estrecha)"};
// A channel name may differ in length between languages; English and Spanish keep only the
// abbreviation RPM.
inline const TTexto txtPrefRotacao = {"Rotação (RPM)", "RPM", "Régime (RPM)", "RPM"};
inline const TTexto txtPrefMap = {"MAP (Pressão bar)", "MAP (Pressure bar)", "MAP (Pression bar)", "MAP (Presión bar)"};
// Identical in all four languages, yet it still needs one entry per language.
inline const TTexto txtPrefTPS = {"TPS", "TPS", "TPS", "TPS"};
// Each txtPref name bound with & is an alias of the shared text, kept so the channel table reads
// with one naming pattern.
inline const TTexto &txtPrefPonto = txtPontoDeIgnicao;
// A and B are the two injector banks, matching Duty cycle A and Duty cycle B below.
inline const TTexto txtPrefTIA = {"T.I A (Tempo de injeção)", "T.I A (Injection time)", "T.I A (Temps d'injection)",
                                  "T.I A (Tiempo de inyección)"};
inline const TTexto txtPrefTIB = {"T.I B (Tempo de injeção)", "T.I B (Injection time)", "T.I B (Temps d'injection)",
                                  "T.I B (Tiempo de inyección)"};
inline const TTexto txtPrefDutyA = {"Duty cycle A", "Duty cycle A", "Rapport cyclique A", "Ciclo de trabajo A"};
inline const TTexto txtPrefDutyB = {"Duty cycle B", "Duty cycle B", "Rapport cyclique B", "Ciclo de trabajo B"};
inline const TTexto &txtPrefBateria = txtRotuloBateria;
inline const TTexto txtPrefTwoStep = {"Botão Two-step", "Two-step button", "Bouton Two-step", "Botón Two-step"};
inline const TTexto txtPrefVentoinha = txtEletroventilador;
inline const TTexto &txtPrefTempMotor = txtTemperaturaDoMotor;
inline const TTexto &txtPrefTempAr = txtTemperaturaDoAr;
inline const TTexto &txtPrefPressaoOleo = txtPressaoDeOleo;
inline const TTexto &txtPrefPressaoComb = txtPressaoDeCombustivel;
inline const TTexto txtPrefCorrecaoSonda = {"Correção sonda lambda", "Lambda probe correction",
                                            "Correction sonde lambda", "Corrección sonda lambda"};
inline const TTexto &txtPrefControle = txtControleDeLargada;
inline const TTexto txtPrefCanal = {"Canal", "Channel", "Canal", "Canal"};
inline const TTexto txtPrefCorSelecionada = {"Cor selecionada", "Selected color", "Couleur sélectionnée",
                                             "Color seleccionado"};
inline const TTexto &txtPrefSucesso = txtAlteracaoRealizadaComSucesso;
// %1 takes the path. The break here is \r\n, where the e-mail texts use \r alone.
inline const TTexto txtConfigNaoGravada = {
    "Não foi possível gravar a configuração em:\r\n%1", "The settings could not be written to:\r\n%1",
    "Impossible d'enregistrer la configuration dans\u00A0:\r\n%1", "No se pudo guardar la configuración en:\r\n%1"};
// %1 takes the folder, shown between quotes so an empty path still appears as "".
inline const TTexto txtPrefPastaInvalida = {"Pasta inválida: \"%1\"", "Invalid folder: \"%1\"",
                                            "Dossier invalide\u00A0: \"%1\"", "Carpeta inválida: \"%1\""};
// Alias of the shared selection prompt, used by the folder choice.
inline const TTexto &txtPrefSelecionePasta = txtSelecioneUmaOpcao;
