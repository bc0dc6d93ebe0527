/*
 * Lays two recordings side by side on one shared time grid, as channel pairs for rpm, TPS and MAP.
 * MesclarGravacoes first scans both recordings: the grid step is the smaller positive base period,
 * and the grid spans from the earliest first sample of any channel to the latest last sample. For
 * each pair the user picked, it then copies each recording's source channel onto its own tag of
 * the pair, using colocar. The header values come only from the first recording.
 */
#include "uComparacao.h"

#include "uCanaisDatalog.h"
#include "uLanguage.h"
#include "uTextosJanela.h"
#include "uZembrax.h"

#include <algorithm>

namespace {

// Escolhido selects the user's flag for this pair, TagOrigem is the channel read from each
// recording, and Tags[k] is the output tag for recording k.
struct TPar {
    bool TMesclarLogger::*Escolhido;
    int TagOrigem;
    int Tags[2];
};
const TPar kPares[3] = {
    {&TMesclarLogger::RPM, TagRotacao, {0, 1}},
    {&TMesclarLogger::TPS, TagTPS, {3, 4}},
    {&TMesclarLogger::MAP, TagMAP, {5, 6}},
};

// The recording's code at each grid point of the axis into `destino`, with the points
// before it starts and after its last sample counted.
void colocar(const TCanalGravacao &c, int64_t inicioUs, int64_t passoUs, int n, TCanalGravacao &destino)
{
    QVector<int32_t> &r = destino.Codigos;
    r.fill(0, n);
    const int64_t periodo = c.Tempo.PeriodoUs;
    const int64_t ultimo = c.Tempo.InstanteUs(c.Count() - 1);
    destino.AntesDoInicio = destino.DepoisDoFim = 0;
    for (int j = 0; j < n; ++j) {
        const int64_t t = inicioUs + j * passoUs;
        if (t < c.Tempo.InicioUs) {
            ++destino.AntesDoInicio;
            continue;
        }
        if (t > ultimo) ++destino.DepoisDoFim;
        // The index is the sample at or before t, counted by the channel's own period. Example: a
        // start of 1000 µs with a period of 20000 µs gives index 1 for t = 30000. Past the end,
        // the index is clamped to the last sample.
        const int64_t i = periodo > 0 ? (t - c.Tempo.InicioUs) / periodo : 0;
        r[j] = c.Codigos[int(std::min<int64_t>(i, c.Count() - 1))];
    }
}

} // namespace

TComparacao MesclarGravacoes(const TGravacao &g1, const TGravacao &g2, const TMesclarLogger &m)
{
    TComparacao r;
    TGravacao &g = r.Gravacao;
    g.DeviceName = g1.DeviceName;
    g.DataHora = g1.DataHora;
    g.Serial = g1.Serial;
    g.NumeroLog = g1.NumeroLog;
    g.ValorInjecaoMS = g1.ValorInjecaoMS;
    g.SondaNarrow = g1.SondaNarrow;

    const TGravacao *gs[2] = {&g1, &g2};
    int64_t passo = 0, inicio = 0, fim = 0;
    bool algum = false;
    for (const TGravacao *x : gs) {
        if (x->Base.PeriodoUs > 0) passo = passo == 0 ? x->Base.PeriodoUs : std::min(passo, x->Base.PeriodoUs);
        for (const TCanalGravacao &c : x->Canais) {
            if (c.Count() == 0) continue;
            inicio = algum ? std::min(inicio, c.Tempo.InstanteUs(0)) : c.Tempo.InstanteUs(0);
            fim = algum ? std::max(fim, c.Tempo.InstanteUs(c.Count() - 1)) : c.Tempo.InstanteUs(c.Count() - 1);
            algum = true;
        }
    }
    if (passo <= 0) throw Exception(Traduzir(txtPeriodoInvalido));
    // Example: inicio 0, fim 95000 and passo 10000 give n = 10, with points up to 90000. If there
    // are no samples at all, n is 0 and the channels stay empty.
    const int n = algum ? int((fim - inicio) / passo) + 1 : 0;
    // The period is truncated to whole milliseconds, so 10500 µs gives 10.
    g.FrequenciaMs = int(passo / 1000);
    g.Base = {inicio, passo};

    for (const TPar &p : kPares) {
        if (!(m.*p.Escolhido)) continue;
        for (int k = 0; k < 2; ++k) {
            const TCanalGravacao *origem = gs[k]->CanalPorTag(p.TagOrigem);
            // A recording without the source channel, or with an empty one, adds no channel for
            // its half of the pair.
            if (!origem || origem->Count() == 0) continue;
            TCanalGravacao &c = g.AdicionarCanal(p.Tags[k]);
            colocar(*origem, inicio, passo, n, c);
            // Its recording's rule, TPS's limit too: the comparison shows what the
            // recordings' windows and its own file show.
            c.Escala = origem->Escala;
        }
    }
    return r;
}
