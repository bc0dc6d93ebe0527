/*
 * Holds captions shared by several windows as TTexto tables, each read through Traduzir with a
 * language index in the order Portuguese, English, French, Spanish. The words follow the glossary
 * in uGlossario.h, so a term reads the same on every page that uses it. Some captions carry layout
 * in their text: "\r\n" splits a button caption over two lines, trailing spaces pad others to one
 * width, and "&" marks a keyboard accelerator. Being inline constants, each table has one
 * definition shared by every file that includes this header.
 */
#pragma once
// Texts that stand on more than one window (a menu entry and its page, a page and the
// diagram): one table each, so the windows cannot come to say them differently.

#include "uTabelaTextos.h"

// English says "Acceleration enrichment", the glossary's word for this term; French avoids
// "injection rapide".
inline const TTexto txtInjecaoRapida = {"Injeção rápida", "Acceleration enrichment", "Enrichissement à l'accélération",
                                        "Enriquecimiento de aceleración"};
inline const TTexto txtEletroventilador = {"Eletroventilador", "Electric fan", "Ventilateur électrique", "Electroventilador"};
inline const TTexto txtAjusteRapido = {"Ajuste rápido", "Quick adjustment", "Réglage rapide", "Ajuste rápido"};
// French writes "Multipoints" with a final s; the other three do not.
inline const TTexto txtMultiponto = {"Multiponto", "Multipoint", "Multipoints", "Multipunto"};
// Each entry keeps the glossary's word for a bank, so French never says "banque".
inline const TTexto txtBancada = {"Bancada", "Bank", "Rampe", "Bancada"};
inline const TTexto txtPressaoMaxima = {"Pressão máxima", "Maximum pressure", "Pression maximale", "Presión máxima"};
inline const TTexto txtMapaPrincipalDeInjecao = {"Mapa principal de injeção", "Main fuel map", "Cartographie principale d'injection", "Mapa principal de inyección"};
inline const TTexto txtTempoDeInjecao = {"Tempo de injeção", "Injection time", "Temps d'injection", "Tiempo de inyección"};
// English and Spanish name engine speed by its unit and French by "Régime"; txtRotacaoMaxima and
// the other captions built on it keep the same choice.
inline const TTexto txtRotacao = {"Rotação", "RPM", "Régime", "RPM"};
// French puts a no-break space (U+00A0) before "!", as French typography spaces that mark, and the
// no-break space stops the mark wrapping onto a line of its own; Spanish opens with "¡".
inline const TTexto txtAlteracaoRealizadaComSucesso = {"Alteração realizada com sucesso!", "Changed successfully!", "Modification réalisée avec succès\u00A0!", "¡Cambio realizado con éxito!"};
inline const TTexto txtCancelar = {"Cancelar", "Cancel", "Annuler", "Cancelar"};
inline const TTexto txtTempo = {"Tempo", "Time", "Temps", "Tiempo"};
// "\r\n" breaks the button caption into two lines in every language, such as "Open" over "from
// PC".
inline const TTexto txtBotaoAbrirDoPC = {"Abrir\r\ndo PC", "Open\r\nfrom PC", "Ouvrir\r\ndepuis le PC", "Abrir\r\ndel PC"};
// Spanish says "Ajustes", matching "Ajustes del motor" in txtConfiguracoesDoMotor.
inline const TTexto txtConfiguracoes = {"Configurações", "Settings", "Paramètres", "Ajustes"};
inline const TTexto txtTemperaturaDoMotor = {"Temperatura do motor", "Engine temperature", "Température du moteur", "Temperatura del motor"};
inline const TTexto txtPressaoDeOleo = {"Pressão de óleo", "Oil pressure", "Pression d'huile", "Presión de aceite"};
inline const TTexto txtPressaoDeCombustivel = {"Pressão de combustível", "Fuel pressure", "Pression de carburant", "Presión de combustible"};
inline const TTexto txtAtuadorDeMarchaLenta = {"Atuador de marcha lenta", "Idle actuator", "Actionneur de ralenti", "Actuador de ralentí"};
inline const TTexto txtBombaDeCombustivel = {"Bomba de combustível", "Fuel pump", "Pompe à carburant", "Bomba de combustible"};
inline const TTexto txtComandoVariavel = {"Comando variável", "Variable cam timing", "Calage variable", "Distribución variable"};
inline const TTexto txtNitroProgressivo = {"Nitro progressivo", "Progressive nitrous", "Nitro progressif", "Nitro progresivo"};
// French and Spanish call ignition timing "Avance", as txtPontoAvanco does; the glossary keeps
// "point d'allumage" and "punto de encendido" out.
inline const TTexto txtPontoDeIgnicao = {"Ponto de ignição", "Ignition timing", "Avance à l'allumage", "Avance de encendido"};
inline const TTexto txtCorrecaoEmPercentual = {"Correção em percentual (%)", "Correction in percent (%)", "Correction en pourcentage (%)", "Corrección en porcentaje (%)"};
inline const TTexto txtCorrecaoPorRotacao = {"Correção por rotação", "Correction by RPM", "Correction par régime", "Corrección por RPM"};
// "Dwell" is left untranslated in every language.
inline const TTexto txtDwellPorTensaoDeBateria = {"Dwell por tensão de bateria", "Dwell by battery voltage", "Dwell par tension de batterie", "Dwell por tensión de batería"};
inline const TTexto txtMostrarEsconder = {"Mostrar / Esconder.", "Show / Hide.", "Afficher / Masquer.", "Mostrar / Ocultar."};
// Portuguese doubles the s in "Semissequencial"; French takes the feminine ending.
inline const TTexto txtInjecaoSemisequencial = {"Semissequencial", "Semi-sequential", "Semi-séquentielle", "Semisecuencial"};
// The adjectives are feminine plural in Portuguese, French and Spanish, agreeing with the feminine
// bancada and rampe.
inline const TTexto txtAEBSimultaneas = {"A e B simultâneas", "A and B simultaneous", "A et B simultanées", "A y B simultáneas"};
inline const TTexto txtAEBIndependentes = {"A e B independentes", "A and B independent", "A et B indépendantes", "A y B independientes"};
inline const TTexto txtAlta = {"Alta", "High", "Haute", "Alta"};
inline const TTexto txtBaixa = {"Baixa", "Low", "Basse", "Baja"};
inline const TTexto txtLentaPor = {"Lenta por", "Idle by", "Ralenti par", "Ralentí por"};
inline const TTexto txtTipoDeInjecao = {"Tipo de injeção", "Injection type", "Type d'injection", "Tipo de inyección"};
inline const TTexto txtRotuloCilindros = {"Cilindros", "Cylinders", "Cylindres", "Cilindros"};
// A refusal that names its field: "%1" the field's caption, "%2" why (French spaces the colon).
inline const TTexto txtCampoEMotivo = {"%1: %2", "%1: %2", "%1\u00A0: %2", "%1: %2"};
// Spanish treats "RPM" as a feminine plural ("las RPM"), hence "máximas".
inline const TTexto txtRotacaoMaxima = {"Rotação máxima", "Maximum RPM", "Régime maximal", "RPM máximas"};
inline const TTexto txtMapaDeIgnicaoPorRotacao = {"Mapa de ignição por rotação", "Ignition map by RPM", "Cartographie d'allumage par régime", "Mapa de encendido por RPM"};
inline const TTexto txtMapa3DComplementar = {"Mapa 3D complementar", "Complementary 3D map", "Cartographie 3D complémentaire", "Mapa 3D complementario"};
// The ignition advance over RPM and MAP (the ignition group's 3-D view): not the fuel's main map.
inline const TTexto txtMapaDeIgnicaoRPMxMAP3D = {"Mapa de ignição RPM x MAP 3D", "Ignition map RPM x MAP 3D",
                                                 "Cartographie d'allumage RPM x MAP 3D", "Mapa de encendido RPM x MAP 3D"};
// The set-up page of the start from the ECU's screen, and its menu entry.
inline const TTexto txtPartidaNaTela = {"Partida na tela", "Start from the screen", "Démarrage depuis l'écran",
                                        "Arranque desde la pantalla"};
// The launch control: its curve on the chart and its colour in the preferences.
inline const TTexto txtControleDeLargada = {"Controle de rotação por tempo", "RPM control by time",
                                            "Contrôle du régime par temps", "Control de RPM por tiempo"};
// English "Fuel" is also txtInjecao's English, so in English the two captions read alike.
inline const TTexto txtCombustivel = {"Combustível", "Fuel", "Carburant", "Combustible"};
// The fuel and ignition groups of the left menu, where a page name needs its group.
// The fuel maps' group, as the left menu's heading names it in each language.
inline const TTexto txtInjecao = {"Injeção", "Fuel", "Injection", "Inyección"};
inline const TTexto txtIgnicao = {"Ignição", "Ignition", "Allumage", "Encendido"};
// French joins the glossary's words for deadtime and bank; English keeps "Deadtime".
inline const TTexto txtDeadtimeBancaA = {"Deadtime bancada A", "Deadtime bank A", "Temps mort rampe A", "Tiempo muerto bancada A"};
inline const TTexto txtDeadtimeBancaB = {"Deadtime bancada B", "Deadtime bank B", "Temps mort rampe B", "Tiempo muerto bancada B"};
inline const TTexto txtTituloSucesso = {"Sucesso", "Success", "Succès", "Éxito"};
inline const TTexto txtIniciarTempoReal = {"Iniciar tempo real", "Start real time", "Démarrer le temps réel", "Iniciar tiempo real"};
inline const TTexto txtAguarde = {"Aguarde...", "Please wait...", "Veuillez patienter...", "Espere..."};
inline const TTexto txtModoBurnout = {"Modo burnout", "Burnout mode", "Mode burnout", "Modo burnout"};
inline const TTexto txtBotaoBurnout = {"Botão burnout", "Burnout button", "Bouton burnout", "Botón burnout"};
// French quotes "Journal", the glossary's French word for the logger; the other languages keep
// "Logger".
inline const TTexto txtCarregandoLoggerDoPC = {"Carregando \"Logger\" do PC", "Loading \"Logger\" from the PC", "Chargement de \"Journal\" depuis le PC", "Cargando \"Logger\" del PC"};
inline const TTexto txtInformacoes = {"Informações", "Information", "Informations", "Información"};
// "&" makes the next letter the keyboard accelerator: C in Portuguese, English and Spanish, A in
// French; txtCancelar is the same caption without it.
inline const TTexto txtCancelarAtalho = {"&Cancelar", "&Cancel", "&Annuler", "&Cancelar"};
inline const TTexto txtSelecioneUmaOpcao = {"Selecione uma opção", "Select an option", "Sélectionnez une option", "Seleccione una opción"};
inline const TTexto txtGerarNovo = {"Gerar\r\nNovo", "Generate\r\nNew", "Générer\r\nnouvelle", "Generar\r\nnuevo"};
// English says "Receive", the glossary's word for taking the map from the ECU; "Download" is kept
// for fetching an update from the maker's site.
inline const TTexto txtBaixarDaECU = {"Baixar\r\nda ECU", "Receive\r\nfrom ECU", "Télécharger\r\ndepuis l'ECU", "Recibir\r\nde la ECU"};
inline const TTexto txtCompensacaoPorMAPTPS = {"Compensação por MAP / TPS", "MAP / TPS compensation", "Compensation par MAP / TPS", "Compensación por MAP / TPS"};
inline const TTexto txtCorrecaoPorTemperaturaDoMotor = {"Correção por temperatura do motor", "Engine temperature correction", "Correction par température du moteur", "Corrección por temperatura del motor"};
inline const TTexto txtCorrecaoPorTemperaturaDoAr = {"Correção por temperatura do ar", "Air temperature correction", "Correction par température de l'air", "Corrección por temperatura del aire"};
inline const TTexto txtCorrecaoPorTensaoBateria = {"Correção por tensão de bateria", "Battery voltage correction", "Correction par tension de la batterie", "Corrección por tensión de batería"};
// The unit of a voltage beside its value.
inline const TTexto txtVolts = {"V", "V", "V", "V"};
// "Ponto" alone means ignition timing here, so English says "Timing" and French and Spanish
// "Avance", never a word for a point.
inline const TTexto txtPontoAvanco = {"Ponto", "Timing", "Avance", "Avance"};
inline const TTexto txtRotuloBateria = {"Bateria", "Battery", "Batterie", "Batería"};
inline const TTexto txtTemperaturaDoAr = {"Temperatura do ar", "Air temperature", "Température de l'air", "Temperatura del aire"};
// Trailing spaces pad every entry to 15 characters: "Salvar" takes 9 spaces, "Enregistrer" 4.
inline const TTexto txtSalvar = {"Salvar         ", "Save           ", "Enregistrer    ", "Guardar        "};
// Padded to 15 characters like txtSalvar, except French: "Enregistrer sous..." is 19 characters,
// so it breaks its line after "Enregistrer" instead.
inline const TTexto txtSalvarComo = {"Salvar como... ", "Save as...     ", "Enregistrer\r\nsous...", "Guardar como..."};
inline const TTexto txtDiagrama = {"Diagrama", "Diagram", "Schéma", "Diagrama"};
// English puts "PWM" first; French and Spanish keep "boost" untranslated, as the glossary does.
inline const TTexto txtControleBoostPWM = {"Controle boost PWM", "PWM boost control", "Contrôle boost PWM", "Control boost PWM"};
// All four entries are alike; EmTodos("Anti-lag") would build the same table.
inline const TTexto txtAntiLag = {"Anti-lag", "Anti-lag", "Anti-lag", "Anti-lag"};
inline const TTexto txtTrocaDeMarcha = {"Troca de marcha", "Gear shift", "Changement de vitesse", "Cambio de marcha"};
inline const TTexto txtConfiguracoesDoMotor = {"Configurações do motor", "Engine settings", "Paramètres du moteur", "Ajustes del motor"};
inline const TTexto txtConfiguracoesDeIgnicao = {"Configurações de ignição", "Ignition settings", "Paramètres d'allumage", "Ajustes de encendido"};
inline const TTexto txtConfiguracoesDeInjecao = {"Configurações de injeção", "Injection settings", "Paramètres d'injection", "Ajustes de inyección"};
inline const TTexto txtInterfacesEDisplay = {"Interfaces e display", "Interfaces and display", "Interfaces et affichage", "Interfaces y pantalla"};
inline const TTexto txtAlertasEProtecoes = {"Alertas e proteções", "Alerts and protections", "Alertes et protections", "Alertas y protecciones"};
inline const TTexto txtConfigurarEntradasESaidas = {"Configurar entradas e saídas", "Configure inputs and outputs", "Configurer les entrées et les sorties", "Configurar entradas y salidas"};
inline const TTexto txtSensoresECalibracoes = {"Sensores e calibrações", "Sensors and calibrations", "Capteurs et calibrages", "Sensores y calibraciones"};
inline const TTexto txtConfirmacao = {"Confirmação", "Confirmation", "Confirmation", "Confirmación"};
inline const TTexto txtSim = {"Sim", "Yes", "Oui", "Sí"};
inline const TTexto txtNao = {"Não", "No", "Non", "No"};
// The capitalised form of txtNao.
inline const TTexto txtNAO = {"NÃO", "NO", "NON", "NO"};
inline const TTexto txtGeradorDeMapa = {"Gerador de mapa", "Map generator", "Générateur de cartographie", "Generador de mapa"};
// Spanish says "según" for the load the main fuel map is read by, as the glossary does.
inline const TTexto txtMapaPrincipalPor = {"Mapa principal por", "Main map by", "Cartographie principale par", "Mapa principal según"};
// The launch-control points' hints, on the chart's page and on the set-up page ("%1": the point).
inline const TTexto txtDicaLargadaTempo = {"Informe o tempo para o #%1", "Enter the time for #%1", "Indiquez le temps du #%1",
                                           "Indique el tiempo del #%1"};
// The first point's number is written into the text ("#0 inicial") instead of taking %1, and the
// final hints below do the same with "#6 final", so the points run from #0 to #6.
inline const TTexto txtDicaLargadaTempoInicial = {"Informe o tempo para o #0 inicial.", "Enter the time for the initial #0.",
                                                  "Indiquez le temps du #0 initial.", "Indique el tiempo del #0 inicial."};
inline const TTexto txtDicaLargadaTempoFinal = {"Informe o tempo para o #6 final.", "Enter the time for the final #6.",
                                                "Indiquez le temps du #6 final.", "Indique el tiempo del #6 final."};
// Portuguese and French give "( RPM )", spaces inside the brackets, after their word for engine
// speed; English and Spanish, whose word is "RPM", say it once.
inline const TTexto txtDicaLargadaRotacao = {"Informe a rotação ( RPM ) #%1", "Enter the RPM for #%1",
                                             "Indiquez le régime ( RPM ) du #%1", "Indique las RPM del #%1"};
inline const TTexto txtDicaLargadaRotacaoFinal = {"Informe a rotação ( RPM ) #6 final.", "Enter the RPM for the final #6.",
                                                  "Indiquez le régime ( RPM ) du #6 final.", "Indique las RPM del #6 final."};
