#pragma once
// The version of a map's source, and what an old one means for the settings its image
// never held.

#include "uZembrax.h"

// A map built from blocks received or read from a file of this version or later.
inline const Currency VersaoAtual = Currency(2);

// Versao := pVersao. A map of an older source (a new map from the generator, an old map
// file) held no coil type or display settings of its own: it always went to its file and
// the ECU with wasted spark, the beeper on, day level 100 and night level 40. Those
// become its own values, so its pages show what it holds and a choice made on them is
// encoded as on any other map.
void DefinirVersao(TZembrax &mapa, Currency pVersao);
