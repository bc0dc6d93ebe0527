#pragma once
// The program's terms that a translation could say in more than one way, with the one
// word each language uses for them. Every four-language table whose Portuguese holds a
// term says that term's word in English, French and Spanish; a table that needs a term
// writes it as given here.
//
// Each entry is a regular expression, matched without regard to case from the start of a
// word: the Portuguese ways of writing the term, then the English, French and Spanish
// word (with its short form where a caption has no room for the whole word).

struct TTermoGlossario {
    const char *Nome;
    const char *Portugues, *Ingles, *Frances, *Espanhol;
};

inline constexpr TTermoGlossario kGlossario[] = {
    // "Rampe" is the French for a row of injectors; Spanish keeps "bancada".
    {"bancada", "banca(da)?s?\\b", "banks?\\b", "rampes?\\b", "bancadas?\\b"},
    // A recording of the channels (the file or the ECU's memory).
    {"logger", "loggers?\\b", "loggers?\\b", "journa(l|ux)\\b", "loggers?\\b"},
    {"datalogger", "datalogger", "datalogger", "datalogger", "datalogger"},
    // "Carte" in French is also the ECU's circuit board.
    {"mapa", "mapas?\\b", "maps?\\b", "carto(graphies?\\b|\\.)", "mapas?\\b"},
    // Extra fuel while the throttle opens; "a rápida" is the Portuguese short form.
    {"injeção rápida", "inje[cç][aã]o r[aá]pida|(a|da) r[aá][dp]ida\\b", "acceleration enrichment|accel\\. enrichment",
     "enrich(issement|\\.) à l'accél(ération|\\.)", "enriq(uecimiento|\\.) de acel(eración|\\.)"},
    {"comando variável", "comando vari[aá]vel", "variable cam timing", "calage variable", "distribución variable"},
    {"ponto de ignição", "ponto de igni[cç][aã]o", "ignition timing", "avance à l'allumage", "avance de encendido"},
    {"avanço", "avan[cç]o", "advance", "avance", "avance"},
    {"sonda lambda", "sondas?\\b", "probes?\\b", "sondes?\\b", "sondas?\\b"},
    // Spanish "salida" is the outputs' word ("saídas").
    {"largada", "largada|arrancada", "launch", "départ", "largada"},
    // "Injeção" meaning the unit itself, not the injection of fuel.
    {"injeção (a ECU)", "ECU\\b|sua injeção|com as injeções|injeção conectada|injeção selecionada|mapa para injeção|firmware da injeção|Selecione a injeção|versão da injeção|"
      "para a injeção EFI|injeção X9",
      "ECU", "ECU", "ECU"},
    // Engine speed: Spanish says "RPM", as English does.
    {"rotação", "rota[cç][aã]o", "RPM", "régime", "RPM"},
};
