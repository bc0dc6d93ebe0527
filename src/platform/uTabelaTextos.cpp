/*
 * Picks a language's entry from a four-language table, falling back to Portuguese, and fills a
 * counted text's number.
 */
#include "uTabelaTextos.h"

QString Traduzir(const TTexto &texto, int idioma)
{
    if (idioma < 0 || idioma >= int(texto.size())) idioma = idPortugues;
    return texto[size_t(idioma)];
}

QString Contar(const TTextoContado &texto, qint64 n, int idioma)
{
    const bool um = n == 1 || (n == 0 && idioma == idFrances);
    return Traduzir(um ? texto.Um : texto.Varios, idioma).arg(n);
}
