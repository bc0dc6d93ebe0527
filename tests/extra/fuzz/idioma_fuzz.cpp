// The readers take the user's language from the program's settings; the harnesses have
// none, so the reasons they throw read in Portuguese.
#include "uTabelaTextos.h"

QString Traduzir(const TTexto &texto) { return Traduzir(texto, idPortugues); }
