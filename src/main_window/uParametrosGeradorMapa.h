#pragma once
// TGeradorMapa: the inputs of the base-map generator's last generation. The main
// window keeps them for the whole run, so reopening the generator shows them again.
// The defaults are the generator's own first values.

#include "Currency.h"

struct TGeradorMapa {
    bool Gerado = false; // set by the first generation
    // Item indexes of the generator's choices.
    int TaxaCompressao = 0;
    int TipoCombustivel = 0;   // 0 petrol, 1 ethanol, 2 methanol
    int VazaoInjetores = 0;    // 0 up to 60 lb, 1 60 to 120 lb, 2 above 120 lb
    int ComandoDeValvulas = 0; // 0 original, 1 graduated
    int MapaPrincipalPor = 0;  // 0 MAP, 1 TPS
    int InjecaoRapidaPor = 0;  // 0 TPS, 1 MAP, 2 MAP and TPS
    int LentaPor = 0;          // 0 MAP, 1 TPS
    int TipoDeInjecao = 0;     // 0 multipoint, 1 semi-sequential
    int BancadaAB = 0;         // 0 simultaneous, 1 independent
    Currency DeadTimeA = Currency(1); // ms
    Currency DeadTimeB = Currency(1); // ms
    int ResolucaoBancadaA = 0; // 0 "Alta", 1 "Média", 2 "Baixa"
    int ResolucaoBancadaB = 0;
    int NumeroCilindro = 4;
    int RotacaoMaxima = 8000;           // rpm
    Currency PressaoMaxima = Currency(2); // bar
};
