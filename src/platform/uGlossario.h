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
// used for it in English, French and Spanish (empty for none).

struct TTermoGlossario {
    const char *Nome;
    const char *Portugues, *Ingles, *Frances, *Espanhol;
    const char *OutrasIngles, *OutrasFrances, *OutrasEspanhol;
};

inline constexpr TTermoGlossario kGlossario[] = {
    // "Rampe" is the French for a row of injectors; Spanish keeps "bancada".
    {"bancada", "banca(da)?s?\\b", "banks?\\b", "rampes?\\b", "bancadas?\\b", "", "banques?\\b", ""},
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
    {"ignição", "(?<!chave de )igni[cç][aã]o|ignção", "ignit|timing", "allum|avance", "encend|avance", "", "", "ignici[oó]n"},
    // Where "ignição" may take either word, a term says which: the adjustment of the
    // timing map and its dialog are one.
    {"ajuste de ignição", "ajuste de igni[cç][aã]o", "timing adjustment", "réglage de l'avance", "ajuste de avance",
     "ignition adjustment", "réglage de l'allumage", "ajuste del? encendido"},
    // A correction by a quantity (temperature, voltage), not of it.
    {"correção por", "corre[cç][aã]o por", "", "corr(ection|\\.) par", "", "", "correction de la (temp|tension)", ""},
    {"sonda lambda", "sondas?\\b", "probes?\\b", "sondes?\\b", "sondas?\\b", "", "", ""},
    // Spanish "salida" is the outputs' word ("saídas").
    {"largada", "largada|arrancada", "launch", "départ", "largada", "", "", "salidas?\\b"},
    {"saída", "sa[ií]das?\\b", "outputs?\\b", "sorties?\\b", "salidas?\\b", "", "", ""},
    // "Injeção" meaning the unit itself, not the injection of fuel.
    {"injeção (a ECU)", "ECU\\b|sua injeção|com as injeções|injeção conectada|injeção selecionada|mapa para injeção|firmware da injeção|Selecione a injeção|versão da injeção|"
      "para a injeção EFI|injeção X9",
      "ECU", "ECU", "ECU", "", "", ""},
    // Engine speed: Spanish says "RPM", as English does.
    {"rotação", "rota[cç][aã]o|rota[cç]ao", "RPM", "régime", "RPM", "engine speed|revolutions?\\b|rotations?\\b", "",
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
    // A voltage's unit: Spanish writes the symbol.
    {"volts", "\\bvolts\\b", "volts", "volts", "V\\b", "", "", "volts\\b"},
    // Portuguese "informar" is "enter" or "give"; Spanish "informar" is "report".
    {"informar", "\\binform(e|ar|ad[oa]s?)\\b", "", "", "", "", "", "inform(e|ar|ad[oa]s?)\\b"},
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
    {"tensão", "tens[aã]o|voltagem", "voltage", "tension", "tensi[oó]n", "", "", "voltaje"},
    {"deadtime", "deadtime", "deadtime", "temps mort", "tiempo muerto", "", "deadtime", "deadtime"},
    {"tela de toque", "\\btouch\\b", "touch", "tactile", "táctil", "", "", "touch"},
};
