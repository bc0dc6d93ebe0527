#pragma once
// The Portuguese a tuner reads, spelt as a Brazilian dictionary spells it: every word of a
// text is a word of the system's Portuguese (Brazil) word list (Debian's wbrazilian,
// /usr/share/dict/brazilian) or one of the program's own terms kept here (English terms of
// the trade, units, abbreviations, names). Case and accents count: "Vazao" is no word, and
// a capital stands at the start of a sentence, of a bracket or of a caption part, or on
// a whole word in capitals ("ATENÇÃO"), not in the middle of a sentence ("Rotação máxima
// Considerada partida").

#include <QString>
#include <QStringList>

// Where the word list is; empty when the package is not installed.
QString ArquivoDicionario();

// The words of the text that are misspelt, each as "word" or "word (capital mid-sentence)".
QStringList PalavrasErradas(const QString &texto);

// What a rule sees in a text put together at run time, in any language: a word said twice
// in a row ("no mapa Mapa"), a line that runs into the next with no stop, a capital in
// mid-sentence outside the names in quotes.
QStringList FaltasDaFrase(const QString &texto);

// What a rule of the text's language (0 Portuguese, 1 English, 2 French, 3 Spanish) sees in
// the sentence whole, where a word list sees words, each as "what (write ...)":
//  - in every language, a count of one with a plural noun ("1 caracteres"), and French's
//    ordinal of one ("1re tentative", never "1e");
//  - Portuguese: the crase of a range's or a comparison's end ("de 0 bar à pressão"), the
//    hyphen of a compound ("conta-giros", "pós-chave"), the ordinal's sign, never the
//    degree's ("Nº", "%1ª tentativa"), and the agreement of an adjective with the term or
//    the feminine noun it follows ("ponto de ignição mínimo", "a rotação desejada");
//  - French: a no-break space (U+00A0) before ":" "!" "?" ";";
//  - Spanish: the ordinal's sign after a stop ("N.º", "%1.º").
QStringList FaltasDoIdioma(const QString &texto, int idioma);

// The numbers a text writes as its language writes them, where the program's own values
// (formatted at run time alike in every language) do not stand: English "+0.25°", "-1.0
// bar", never "0,25"; French "0,25" and "16 000" with a no-break space between the groups.
QStringList NumerosDoIdioma(const QString &texto, int idioma);
