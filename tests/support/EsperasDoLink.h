#pragma once
// The waits the link sleeps for a run of exchanges whose replies come in time: each
// protocol wait in two, a look at the queue a quiet period (the adapter's latency
// timer plus the margin) before its end, then the rest; a short reply that has not
// grown since that look is read when the wait ends.

#include "uEuFTDI.h"

#include <QList>
#include <initializer_list>

constexpr int kLinhaQuieta = TEuFTDI::LatenciaAdaptador + TEuFTDI::MargemFimResposta + 1;
// Every open of the adapter ends with the line emptied of what came before it: one
// quiet period when nothing comes.
constexpr int kAbertura = kLinhaQuieta;

inline QList<int> EsperasDoLink(std::initializer_list<int> protocolo)
{
    QList<int> out;
    for (int w : protocolo) {
        if (w > kLinhaQuieta) out << w - kLinhaQuieta << kLinhaQuieta;
        else out << w;
    }
    return out;
}
