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
