#pragma once
// Qt's own texts (file and folder dialogs, input boxes, context menus of edits) in the
// program's language, from the translations Qt installs beside itself; the few whose
// translations break a menu's mnemonics from the program's own table.

#include <QString>

// Installs Qt's translation of the language (0 Portuguese, 1 English, 2 French, 3 Spanish)
// in place of the one installed before; every widget then gets a language-change event.
// False when Qt's translations of that language are not installed: Qt speaks English.
bool InstalarTraducaoQt(int idioma);
// The locale name whose translations serve the language ("pt_BR", "en", "fr", "es").
QString LocalidadeDoIdioma(int idioma);
