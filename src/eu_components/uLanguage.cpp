/*
 * Maps the language stored in the local settings to a text-table index, and offers helpers that
 * read that setting on every call.
 */
#include "uLanguage.h"

#include "uConfigLocal.h"

int IndiceIdioma()
{
    switch (ConfigLocal().Idioma()) {
    case tEN: return idIngles;
    case tFR: return idFrances;
    case tES: return idEspanhol;
    // Any other setting, Portuguese included, gives idPortugues.
    default: return idPortugues;
    }
}

QString Traduzir(const TTexto &texto) { return Traduzir(texto, IndiceIdioma()); }

QString Contar(const TTextoContado &texto, qint64 n) { return Contar(texto, n, IndiceIdioma()); }

QString Cabecalho(const TTexto &texto, int idioma) { return EspacoCabecalho + Traduzir(texto, idioma); }
