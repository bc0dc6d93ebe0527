#pragma once
// The texts the map roads share (language tables: Portuguese, English, French, Spanish).

#include "uTabelaTextos.h"

inline const TTexto txtAguarde = {"Aguarde...", "Wait...", "Attends ...", "Wait..."};
inline const TTexto txtBaixandoMapa = {"Aguarde...\rBaixando mapa da ECU para o PC....", "Download map of ECU...",
                                       "Téléchargez la carte de l'ECU...", "Bajando el mapa de la ECU..."};
inline const TTexto txtSucesso = {"Operação realizada com sucesso!", "Operation performed successfully!",
                                  "Opération réalisée avec succès!", "¡Operación realizada con éxito!"};
// The rename box of the map.
inline const TTexto txtNomeDoMapa = {"Nome do mapa", "Map name", "Nom de la cartographie", "Nombre del mapa"};
inline const TTexto txtNomePrompt = {"Nome:", "Name:", "Nom :", "Nombre:"};
