#pragma once
// Texts that stand on more than one window (a menu entry and its page, a page and the
// diagram): one table each, so the windows cannot come to say them differently.

#include "uTabelaTextos.h"

inline const TTexto txtInjecaoRapida = {"Injeção rápida", "Acceleration enrichment", "Enrichissement à l'accélération",
                                        "Enriquecimiento de aceleración"};
inline const TTexto txtEletroventilador = {"Eletroventilador", "Electric fan", "Ventilateur électrique", "Electroventilador"};
