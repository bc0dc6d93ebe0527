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

QString Traduzir(const TTexto &texto) { return Traduzir(texto, IndiceIdioma()); }

QString Cabecalho(const TTexto &texto, int idioma) { return EspacoCabecalho + Traduzir(texto, idioma); }
