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
// A text the system writes in title case, listed by the caller, is read with its capitals.
QStringList PalavrasErradas(const QString &texto, bool maiusculasDoSistema = false);
