#include "uTabelaTextos.h"

QString Traduzir(const TTexto &texto, int idioma)
{
    if (idioma < 0 || idioma >= int(texto.size())) idioma = idPortugues;
    return texto[size_t(idioma)];
}
