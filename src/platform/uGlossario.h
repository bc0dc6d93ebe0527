#pragma once
// The program's terms that a translation could say in more than one way, with the one
// word each language uses for them. Every four-language table whose Portuguese holds a
// term says that term's word in English, French and Spanish; no table says a term's
// other words, unless its Portuguese names the term that word belongs to (French
// "journal" is the logger's word, never the trace file's).
//
// Each entry is a regular expression, matched without regard to case from the start of a
// word: the Portuguese ways of writing the term, then the English, French and Spanish
// word (with its short form where a caption has no room for the whole word; empty where
// that language has no single word to hold to), then the other words a translation has
// used for it in English, French and Spanish (empty for none), and the other names the
// Portuguese has given it (a thing has one name: no Portuguese text says these).

struct TTermoGlossario {
    const char *Nome;
    const char *Portugues, *Ingles, *Frances, *Espanhol;
    const char *OutrasIngles, *OutrasFrances, *OutrasEspanhol;
    const char *OutrasPortugues = "";
};

inline constexpr TTermoGlossario kGlossario[] = {
    // "Rampe" is the French for a row of injectors; Spanish keeps "bancada".
    {"bancada", "bancadas?\\b", "banks?\\b", "rampes?\\b", "bancadas?\\b", "", "banques?\\b", "", "bancas?\\b"},
    // A recording of the channels (the file or the ECU's memory); "do log" on the
    // datalogger page is one too.
    {"logger", "loggers?\\b|do log\\b", "logs?\\b|loggers?\\b", "journa(l|ux)\\b", "loggers?\\b", "", "logs?\\b", ""},
    {"datalogger", "datalogger", "datalogger", "datalogger", "datalogger", "", "", ""},
    // The program's trace file, where its steps and failures are written.
    {"log (o rastro)", "(o|de) log\\b", "log\\b", "fichier de trace", "log\\b", "", "journal\\b", ""},
    // "Carte" in French is also the ECU's circuit board.
    {"mapa", "mapas?\\b", "maps?\\b", "carto(graphies?\\b|\\.)", "mapas?\\b", "", "cartes?\\b", ""},
    // The main map of fuel, and any map of injection times.
    {"mapa de injeção", "mapas?( principal)? de inje[cç][aã]o", "fuel maps?\\b", "cartographies?( principale)? d'injection",
     "mapas?( principal)? de inyección", "injection maps?\\b", "", ""},
    // Extra fuel while the throttle opens; "a rápida" is the Portuguese short form.
    {"injeção rápida", "inje[cç][aã]o r[aá]pida|(a|da) r[aá][dp]ida\\b", "acceleration enrichment|accel\\. enrichment",
     "enrich(issement|\\.) à l'accél(ération|\\.)", "enriq(uecimiento|\\.) de acel(eración|\\.)", "", "injection rapide",
     "inyección rápida"},
    {"comando variável", "comando vari[aá]vel", "variable cam timing", "calage variable", "distribución variable", "", "", ""},
    {"ponto de ignição", "ponto de igni[cç][aã]o", "ignition timing", "avance à l'allumage", "avance de encendido",
     "ignition advance", "point d'allumage", "punto de encendido"},
    // The ignition timing said on its own ("Ponto", "Atraso de ponto"), not a point of a chart.
    {"ponto", "\\bponto\\b(?!\\s*(x\\b|%|\"|de largada|da\\b|de partida|inicial|final))", "timing\\b", "avance\\b", "avance\\b", "advance\\b", "", ""},
    {"avanço", "avan[cç]o", "advance", "avance", "avance", "", "", ""},
    // The ignition key is "la clé de contact" in French.
    {"ignição", "(?<!chave de )igni[cç][aã]o", "ignit|timing", "allum|avance", "encend|avance", "", "", "ignici[oó]n"},
    // Where "ignição" may take either word, a term says which: the adjustment of the
    // timing map and its dialog are one.
    {"ajuste de ignição", "ajuste de igni[cç][aã]o", "timing adjustment", "réglage de l'avance", "ajuste de avance",
     "ignition adjustment", "réglage de l'allumage", "ajuste del? encendido"},
    // A correction by a quantity (temperature, voltage), not of it.
    {"correção por", "corre[cç][aã]o por", "", "corr(ection|\\.) par", "", "", "correction de la (temp|tension)", ""},
    {"sonda lambda", "sondas?\\b", "probes?\\b", "sondes?\\b", "sondas?\\b", "", "", ""},
    // The launch of a run; Spanish "salida" is the outputs' word ("saídas").
    {"largada", "largada", "launch", "départ", "largada", "", "", "salidas?\\b"},
    // The two-step cut at the launch.
    {"arrancada", "arrancada", "launch", "départ", "arrancada", "", "", "largada"},
    // The launch control: the rpm the ECU allows at each moment after the launch. Its page's
    // title names it (a caption may break its line anywhere in it).
    {"controle de rotação por tempo", "controle\\s+de\\s+rota[cç][aã]o\\s+por\\s+tempo", "RPM\\s+control\\s+by\\s+time",
     "contrôle\\s+du\\s+régime\\s+par\\s+temps", "control\\s+de\\s+RPM\\s+por\\s+tiempo",
     "launch\\s+control|RPM\\s+control\\b(?!\\s+by\\s+time)", "contrôle\\s+(de\\s+départ|d[eu]\\s+régime\\b(?!\\s+par\\s+temps))",
     "control\\s+de\\s+(largada|RPM\\b(?!\\s+por\\s+tiempo))",
     "controle\\s+de\\s+(largada|rota[cç][aã]o\\b(?!\\s+por\\s+tempo))"},
    {"saída", "sa[ií]das?\\b", "outputs?\\b", "sorties?\\b", "salidas?\\b", "", "", ""},
    // "Injeção" meaning the unit itself, not the injection of fuel.
    {"injeção (a ECU)", "ECU\\b|sua injeção|com as injeções|injeção conectada|injeção selecionada|mapa para injeção|firmware da injeção|Selecione a injeção|versão da injeção|"
      "para a injeção EFI|injeção X9",
      "ECU", "ECU", "ECU", "", "", ""},
    // Engine speed: Spanish says "RPM", as English does.
    {"rotação", "rota[cç][aã]o|rota[cç]ao", "RPM", "(sur)?régime", "RPM", "engine speed|revolutions?\\b|rotations?\\b", "",
     "revoluciones|rotaci[oó]n"},
    // The unit of engine speed is "RPM" in every language.
    {"rpm (unidade)", "\\brpm\\b", "", "", "", "", "tr/min", ""},
    {"partida", "partida\\b", "start", "", "", "crank", "", ""},
    {"diagrama", "diagrama", "diagram", "schéma", "diagrama", "", "diagramme", ""},
    {"manual", "manua(l|is)\\b", "manual", "manuel", "manual", "handbook", "", ""},
    // A chart window: the program opens at most 15 of them.
    {"gráfico", "gr[aá]ficos?\\b", "charts?\\b", "graphiques?\\b", "gr[aá]ficos?\\b", "", "", ""},
    {"banda larga", "\\bwide\\b", "wide", "(bande )?large", "(banda )?ancha", "", "wide\\b", "wide\\b"},
    {"banda estreita", "\\bnarrow\\b", "narrow", "étroite", "estrecha", "", "narrow\\b", "narrow\\b"},
    // The spark module of an inductive or MSD ignition.
    {"módulo de faísca", "fa[ií]sca|\\bspark\\b", "spark", "étincelle", "chispa", "", "spark\\b", "spark\\b"},
    {"comando de válvulas", "comando de v[aá]lvulas", "camshaft", "arbre à cames", "árbol de levas", "", "", "arbol\\b"},
    // A voltage's unit: the symbol, in every language.
    {"volts", "\\bvolts\\b", "V\\b", "V\\b", "V\\b", "volts\\b", "volts\\b", "volts\\b", "volts\\b"},
    // Portuguese "informar" is "enter" or "give"; French and Spanish say "indiquer" and
    // "indicar" (Spanish "informar" is "report"). French "saisi" alone is what was typed.
    {"informar", "\\binform(e|ar|ad[oa]s?)\\b", "", "indiqu", "indi(c|qu)", "", "saisi(ssez|r|es?)\\b",
     "inform(e|ar|ad[oa]s?)\\b|introdu(c|zc)"},
    // "p/" is Portuguese shorthand for "para".
    {"para (p/)", "\\bp/", "", "", "", "p/", "p/", ""},
    // The map taken from the ECU into the program (the button "Baixar da ECU"); the
    // program's update is downloaded from the maker's site.
    {"baixar (da ECU)", "baix(ar|ando|e|ad[oa])(-o)?\\b(?! atualiza| novamente!)", "receiv", "télécharg", "recib",
     "download", "", "baj(ar|ando|e)\\b|bájelo|desc[aá]rg"},
    {"baixar (do site)", "download|baixar atualiza|baixar novamente!", "download", "télécharg", "desc[aá]rg", "", "", ""},
    {"enviar", "envi(ar|ando|ad[oa]s?|o)\\b|envi[aá]-lo", "sen[dt]|sending", "envo", "env[ií]", "upload", "", ""},
    {"atualizar", "\\batualiz", "updat", "(mise|mettre|mis|mises) à jour", "actualiz", "upgrad", "", ""},
    {"firmware", "firmware", "firmware", "firmware", "firmware", "", "micrologiciel", ""},
    {"ajustes adicionais", "ajustes adicionais", "additional settings", "réglages supplémentaires", "ajustes adicionales", "",
     "paramètres supplémentaires", ""},
    {"sincronismo", "sincronismo", "sync\\b", "synchronisation", "sincronismo", "synchronism", "synchronisme", ""},
    // The dialog lays two recordings side by side: it compares them.
    {"comparar loggers", "mesclar|compar", "compar", "compar", "compar", "merg", "fusion", "combin|fusion"},
    {"partida na tela", "partida na tela|start/stop na tela", "from the screen", "depuis l'écran", "desde la pantalla",
     "on the screen", "via l'écran", "en la pantalla"},
    // A switch that is off; Spanish says "apagado" for both Portuguese words.
    {"desligado", "deslig|desativad", "", "", "apag", "", "", "desactivad"},
    // The state of a switch, a sensor that reads off and a flag channel ("OFF" / "ON"):
    // French "débranché" is unplugged.
    {"desligado (estado)", "deslig(\\.|ad[oa]s?\\b)|desativad[oa]s?\\b|^off$", "", "désactiv", "apag", "", "^off$",
     "^off$"},
    {"ligado (estado)", "ligad[oa]s?\\b|^on$", "\\bon\\b", "activ|en marche", "encend", "", "^on$", "^on$"},
    // The injectors' duty cycle.
    {"duty", "duty\\b", "duty\\b", "rapport cyclique", "ciclo de trabajo", "", "duty\\b", "duty\\b"},
    // The load the main fuel map reads.
    {"mapa principal por", "mapa principal por", "main map by", "cartographie principale par", "mapa principal según", "", "",
     "principal por"},
    // Spanish writes "temperatura" whole where the Portuguese does.
    {"temperatura", "temperatura", "", "", "temperatura", "", "", "temperat\\."},
    // English writes "canceled", as it writes "color".
    {"cancelar", "cancel", "cancel(?!l)", "", "", "cancell", "", ""},
    {"gerador de mapa", "gerador de mapa", "map generator", "générateur de cartographie\\b", "generador de mapa", "",
     "générateur de cartographies", ""},
    // The kind of lambda probe the closed loop reads.
    {"tipo de sonda", "tipo de sonda", "probe type", "type de sonde", "tipo de sonda", "lambda probe type", "", ""},
    // A frame of the firmware that programs the flash.
    {"programação", "programa[cç][aã]o", "programming", "programmation", "programaci[oó]n", "program frame", "", ""},
    // Switching the ignition on: "mettre le contact" in French.
    {"ligar a chave de ignição", "lig(ue|ar|ada) a chave de igni", "turn on the ignition",
     "mett(ez|re|ent)( pas)? le contact", "gir(e|ar) la llave", "", "clé de contact en marche", ""},
    // Changing gear; French and Spanish have their own words where Portuguese keeps the English one.
    {"troca de marcha", "troca de marcha|shift alert", "shift", "changement de vitesse", "cambio", "",
     "shift\\b(?! light)", "shift\\b(?! light)", "shift gear"},
    {"tensão", "tens[aã]o|voltagem", "voltage", "tension", "tensi[oó]n", "", "", "voltaje"},
    {"deadtime", "deadtime", "deadtime", "temps mort", "tiempo muerto", "", "deadtime", "deadtime"},
    {"tela de toque", "\\btouch\\b", "touch", "tactile", "táctil", "", "", "touch"},
    // The pages' names, as their headers say them.
    {"configurações do motor", "configura[cç][oõ]es do motor", "engine settings", "paramètres du moteur", "ajustes del motor",
     "engine characteristics", "caractéristiques du moteur", "características del motor", "caracter[ií]sticas do motor"},
    {"eletroventilador", "eletroventilador", "electric fan", "ventilateur électrique", "electroventilador",
     "(?<!electric )fan\\b", "ventilateur\\b(?! électrique)", "ventilador", "ventoinha"},
    {"atraso de ponto", "atraso de ponto", "timing retard", "retard d'avance", "retraso de avance", "ignition retard",
     "retard d'allumage", "retardo de encendido", "retardo( de)? igni[cç][aã]o"},
    {"correção por tensão de bateria", "corre[cç][aã]o por tens[aã]o de bateria", "battery voltage correction",
     "correction par tension de la batterie", "corrección por tensión de batería", "correction by battery voltage", "",
     "", "corre[cç][aã]o por tens[aã]o (da )?bateria"},
    {"controle boost PWM", "controle boost PWM", "PWM boost control", "contrôle boost PWM", "control boost PWM", "boost control PWM", "",
     "", "controle de boost N75"},
};
