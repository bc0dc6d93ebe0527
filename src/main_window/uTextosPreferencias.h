#pragma once
// The four-language texts of the preferences window and its colour table.

#include "uLanguage.h"

inline const TTexto txtPrefConfiguracoes = {"Configurações", "Settings", "Paramètres", "Ajustes"};
inline const TTexto txtPrefPastaLogger = {"Pasta para salvar Logger", "Folder to save Logger",
                                          "Dossier enregistrement journal", "Carpeta para guardar Logger"};
inline const TTexto txtPrefPastaMapa = {"Pasta para salvar Mapa", "Folder to Save Map",
                                        "Dossier enregistrement cartographie", "Carpeta para guardar Mapa"};
inline const TTexto txtPrefDicaAoAbrir = {"Dicas ao abrir?", "Tips on opening?", "Conseils à l'ouverture?",
                                          "¿Sugerencias al abrir?"};
inline const TTexto txtPrefHabilitarEscuro = {"Habilitar fundo escuro", "Enable dark background",
                                              "Activer le fond sombre", "Habilitar fondo oscuro"};
inline const TTexto txtPrefPadrao = {"Voltar configurações padrão", "Back to default settings",
                                     "Rétablir les défauts", "Restablecer valores"};
inline const TTexto txtPrefSalvar = {"Salvar", "Save", "Enregistrer", "Guardar"};
inline const TTexto txtPrefSair = {"Sair", "Close", "Quitter", "Salir"};
inline const TTexto txtPrefBR = {"Português", "Portuguese", "Portugais", "Portugués"};
inline const TTexto txtPrefEN = {"Ingles", "English", "Anglais", "Inglés"};
inline const TTexto txtPrefFR = {"Frances", "French", "Français", "Francés"};
inline const TTexto txtPrefES = {"Espanhol", "Spanish", "Espagnol", "Español"};
inline const TTexto txtPrefIdiomas = {"Idioma", "Language", "Langue", "Idioma"};
inline const TTexto txtPrefCanaisLoggers = {"Cores e canais datalogger", "Colors and datalogger channels",
                                            "Couleurs et canaux datalogger", "Colores y canales datalogger"};
inline const TTexto txtPrefSonda = {"Sonda lambda (Wide/Narrow)", "Lambda probe (Wide/Narrow)",
                                    "Sonde lambda (wide/narrow)", "Sonda lambda (Wide/Narrow)"};
inline const TTexto txtPrefRotacao = {"Rotação (RPM)", "Rotation (RPM)", "Rotation (RPM)", "Rotación (RPM)"};
inline const TTexto txtPrefMap = {"MAP (Pressão bar)", "MAP (Pressure bar)", "MAP (pression)", "MAP (Presión bar)"};
inline const TTexto txtPrefTPS = {"TPS", "TPS", "TPS (pression papillon)", "TPS (posición mariposa)"};
inline const TTexto txtPrefPonto = {"Ponto de ignição", "Ignition advance", "Point d'allumage", "Punto de encendido"};
inline const TTexto txtPrefTIA = {"T.I A (Tempo de injeção)", "T.I A", "T.I (Temps d'injection A)", "T.I A"};
inline const TTexto txtPrefTIB = {"T.I B (Tempo de injeção)", "T.I B", "T.I (Temps d'injection B)", "T.I B"};
inline const TTexto txtPrefDutyA = {"Duty cicle A", "Duty cicle A", "Cycle A (% rampe A)", "Duty cicle A"};
inline const TTexto txtPrefDutyB = {"Duty cicle B", "Duty cicle B", "Cycle B (% rampe B)", "Duty cicle B"};
inline const TTexto txtPrefBateria = {"Bateria", "Battery", "Batterie", "Batería"};
inline const TTexto txtPrefTwoStep = {"Botão Two-step", "Two-step", "Bouton Two-Step", "Botón Two-step"};
inline const TTexto txtPrefVentoinha = {"Eletroventilador", "ElectricFan", "Activation ventilateur",
                                        "Electroventilador"};
inline const TTexto txtPrefTempMotor = {"Temperatura do motor", "Engine temperature", "Température du moteur",
                                        "Temperatura del motor"};
inline const TTexto txtPrefTempAr = {"Temperatura do ar", "Air temperature", "Température de l'air",
                                     "Temperatura del aire"};
inline const TTexto txtPrefPressaoOleo = {"Pressão de óleo", "Oil Pressure", "Pression d'huile", "Presion de aceite"};
inline const TTexto txtPrefPressaoComb = {"Pressão de combustível", "Fuel pressure", "Pression de carburant",
                                          "Presion de combustible"};
inline const TTexto txtPrefCorrecaoSonda = {"Correção sonda lambda", "Lambda probe correction",
                                            "Correction sonde lambda", "Corrección sonda lambda"};
inline const TTexto txtPrefControle = {"Controle de rotação", "Rotation control", "Contrôle de rotation",
                                       "Control de rotacion"};
inline const TTexto txtPrefCorSelecionada = {"Cor selecionada", "Selected color", "Couleur sélectionnée",
                                             "Color seleccionado"};
inline const TTexto txtPrefSucesso = {"Alteração realizada com sucesso!", "Changed successfully!",
                                      "Modification réalisée avec succès!",
                                      "¡Cambio realizado con éxito!"};
inline const TTexto txtConfigNaoGravada = {
    "Não foi possível gravar a configuração em:\r\n%1", "The settings could not be written to:\r\n%1",
    "Impossible d'enregistrer la configuration dans :\r\n%1", "No se pudo guardar la configuración en:\r\n%1"};
inline const TTexto txtPrefSucessoIdioma = {"Alteração realizada com sucesso!", "Changed successfully!",
                                            "Modification réalisée avec succès!", "Cambio realizado con éxito!"};
inline const TTexto txtPrefSelecionePasta = {"Selecione uma opção", "Select an option", "Sélectionnez une option",
                                             "Seleccione una opción"};
