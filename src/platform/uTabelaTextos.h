#pragma once
// A text in the program's four languages, and the choice of one entry. QtCore only,
// so the libraries that speak to the ECU use the same tables as the windows; which
// language is chosen now is the settings' business (uLanguage.h).

#include <QString>
#include <array>

// Language index: the ordinal of TIdioma.
enum : int { idPortugues = 0, idIngles = 1, idFrances = 2, idEspanhol = 3 };

// The texts in the order Portuguese, English, French, Spanish.
using TTexto = std::array<QString, 4>;

// Entry of a table for a language index; an index outside 0..3 reads Portuguese.
QString Traduzir(const TTexto &texto, int idioma);

// A text every language writes alike (a unit, a distance).
inline TTexto EmTodos(const QString &texto) { return {texto, texto, texto, texto}; }

// A text whose %1 is a count, in the form each language gives one thing ("1 caractere",
// French "1re tentative") and the form it gives more: a table cannot agree with a number
// it does not know.
struct TTextoContado {
    TTexto Um;
    TTexto Varios;
};

// The form that agrees with n (French counts 0 as one, as it says "0 caractère"), its %1
// replaced by n.
QString Contar(const TTextoContado &texto, qint64 n, int idioma);
