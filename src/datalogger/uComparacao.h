#pragma once
// The comparison of two recordings: rpm, TPS and MAP of each, as channel pairs on one
// time axis. Pure: the comparison window's builder (uServicosGraficos) uses it.

#include "uGravacao.h"


struct TMesclarLogger;

// The pairs' tags: RPM 1 / 2, TPS 1 / 2, MAP 1 / 2.
inline constexpr int TagsComparacao[6] = {0, 1, 3, 4, 5, 6};

struct TComparacao {
    TGravacao Gravacao;
};

// Both recordings on one axis whose step is the finer of the two periods, each placed
// by its own times (integer microseconds) from the earlier first sample: a grid point
// takes the recording's sample at or before it, 0 before the recording starts and its
// last value after its last sample (these points counted in the channel's AntesDoInicio
// and DepoisDoFim). Channels whose recording has no samples of them are left out.
// Header values are those of the first recording; the channels have codes and rules
// only (DescreverArquivoDatalog names them).
TComparacao MesclarGravacoes(const TGravacao &g1, const TGravacao &g2, const TMesclarLogger &m);
