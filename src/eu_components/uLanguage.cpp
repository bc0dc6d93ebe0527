#include "uLanguage.h"

#include "uConfigLocal.h"

int IndiceIdioma()
{
    switch (ConfigLocal().Idioma()) {
    case tEN: return idIngles;
    case tFR: return idFrances;
    case tES: return idEspanhol;
    default: return idPortugues;
    }
}

QString Traduzir(const TTexto &texto, int idioma)
{
    if (idioma < 0 || idioma >= int(texto.size())) idioma = idPortugues;
    return texto[size_t(idioma)];
}

QString Traduzir(const TTexto &texto) { return Traduzir(texto, IndiceIdioma()); }

QString Cabecalho(const TTexto &texto, int idioma) { return EspacoCabecalho + Traduzir(texto, idioma); }
