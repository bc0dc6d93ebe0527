// The typed sample store: exact scales, start point and cuts at the edges.

#include "GravacaoDeTeste.h"
#include "SysUtils.h"
#include "uGravacao.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Gives the channel's sample times in seconds, so each test can compare a whole time vector in one
// check.
QVector<double> tempos(const TCanalGravacao &c) { return c.Tempos(); }

} // namespace

TEST(Gravacao, ScaleTurnsCodesIntoValuesExactly)
{
    struct Caso {
        const char *nome;
        TEscalaCanal escala;
        int32_t codigo;
        double valor;
    };
    // Each case pairs a scale of three or four numbers with a raw code and the value the store
    // must give. The cases expect (code + first) × second ÷ third: MAP gives (250 − 100) × 1 ÷ 100
    // = 1.5, and (5 − 100) ÷ 100 = −0.95. A divisor of 0 gives 0. A fourth number caps the result,
    // so TPS code 201 gives 100 while 199 keeps 99.5.
    const Caso casos[] = {
        {"lambda / 100", {0, 1, 100}, 29, 0.29},
        {"correction signed / 10", {0, 1, 10}, -50, -5.0},
        {"MAP (w - 100) / 100", {-100, 1, 100}, 250, 1.5},
        {"MAP below zero", {-100, 1, 100}, 5, -0.95},
        {"advance (b - 60) / 4", {-60, 1, 4}, 100, 10.0},
        {"temperature b - 20", {-20, 1, 1}, 255, 235.0},
        {"injection w x 106 / 100000", {0, 106, 100000}, 2358, 2.49948},
        {"pressure b x 4 / 100", {0, 4, 100}, 250, 10.0},
        {"scale of zero divides nothing", {0, 1, 0}, 7, 0.0},
        {"TPS b / 2 up to 100", {0, 1, 2, 200}, 201, 100.0},
        {"TPS below the limit keeps the half", {0, 1, 2, 200}, 199, 99.5},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // EXPECT_DOUBLE_EQ allows only a few ulps, so 2358 × 106 ÷ 100000 must come out as exactly
        // 2.49948 after rounding.
        EXPECT_DOUBLE_EQ(c.escala.Valor(c.codigo), c.valor);
    }
}

TEST(Gravacao, ChannelsKeepTheirTagsTimesAndExtremes)
{
    // Three codes on tag 1, which read back at 0, 0.5 and 1.0 s.
    TGravacao g = GravacaoSimples({10, 40, 20});
    // A second channel with a tag that is already in use is refused with an Exception.
    EXPECT_THROW(g.AdicionarCanal(1), Exception);
    const TCanalGravacao &c = g.Canais.front();
    EXPECT_EQ(tempos(c), (QVector<double>{0, 0.5, 1.0}));
    double lo = 0, hi = 0;
    ASSERT_TRUE(c.Extremos(lo, hi));
    EXPECT_EQ(lo, 10);
    EXPECT_EQ(hi, 40);
    // Extremes are taken on scaled values. A multiplier of −1 turns 10..40 into −40..−10, so the
    // low and high ends trade places.
    TCanalGravacao negativo = c;
    negativo.Escala = {0, -1, 1};
    ASSERT_TRUE(negativo.Extremos(lo, hi));
    EXPECT_EQ(lo, -40);
    EXPECT_EQ(hi, -10);
    // A default channel with no samples reports that it has no extremes.
    EXPECT_FALSE(TCanalGravacao().Extremos(lo, hi));
    EXPECT_EQ(g.CanalPorTag(1), &g.Canais.front());
    // A tag with no channel gives a null pointer rather than throwing.
    EXPECT_EQ(g.CanalPorTag(2), nullptr);
}

// A comparison's 0s before its recording starts and its last value held after it ends
// are no extreme, through cuts that take some or all of them.
TEST(Gravacao, TheFillingOutsideTheRecordingIsNoExtreme)
{
    // antes and depois are the filling counts expected after the cut. lo, hi and tem are the
    // expected extremes and whether any exist; when there are none, both outputs are still
    // expected to be 0.
    const struct {
        const char *nome;
        std::function<void(TGravacao &)> cortar;
        int antes, depois;
        double lo, hi;
        bool tem;
    } casos[] = {
        {"inteira", [](TGravacao &) {}, 2, 2, 30, 50, true},
        {"corte no início dentro do preenchimento", [](TGravacao &g) { g.CortarInicio(500000); }, 1, 2, 30, 50, true},
        {"corte no início após o preenchimento", [](TGravacao &g) { g.CortarInicio(1500000); }, 0, 2, 30, 40, true},
        {"corte no início após o fim", [](TGravacao &g) { g.CortarInicio(2700000); }, 0, 2, 0, 0, false},
        {"corte no fim após o primeiro valor", [](TGravacao &g) { g.CortarFim(1100000); }, 2, 0, 50, 50, true},
        {"corte no fim dentro do valor mantido", [](TGravacao &g) { g.CortarFim(2600000); }, 2, 1, 30, 50, true},
        {"corte no fim dentro do preenchimento", [](TGravacao &g) { g.CortarFim(600000); }, 2, 0, 0, 0, false},
        {"início movido", [](TGravacao &g) { g.DefinirInicio(1000000); }, 2, 2, 30, 50, true},
    };
    // The times run from 0 to 3.0 s. The two leading 0s are filling, and the 40s at 2.5 and 3.0 s
    // are held, so the real samples are 50, 30, 40 (range 30..50). A start cut at 1.5 s keeps 30
    // and 40 (30..40). A start cut at 2.7 s keeps only held samples from 2.5 s, so nothing real is
    // left. An end cut at 1.1 s leaves just 50, and one at 0.6 s leaves only filling.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        TGravacao g = GravacaoSimples({0, 0, 50, 30, 40, 40, 40}); // every 0.5 s
        g.Canais.front().AntesDoInicio = 2;
        g.Canais.front().DepoisDoFim = 2;
        // The cut runs after the filling counts are set, so it has to trim those counts as it
        // drops samples.
        c.cortar(g);
        const TCanalGravacao &canal = g.Canais.front();
        EXPECT_EQ(canal.AntesDoInicio, c.antes);
        EXPECT_EQ(canal.DepoisDoFim, c.depois);
        double lo = -1, hi = -1;
        EXPECT_EQ(canal.Extremos(lo, hi), c.tem);
        EXPECT_EQ(lo, c.lo);
        EXPECT_EQ(hi, c.hi);
    }
}

TEST(Gravacao, CutsKeepTheSamplesTheMarkChooses)
{
    // Samples at 0.0, 0.5, 1.0, 1.5, 2.0.
    struct Caso {
        const char *nome;
        bool inicio;
        double marca;
        // corta is what the cut call returns. It is false when the cut would remove nothing or
        // would remove every sample.
        bool corta;
        QVector<double> restam;
    };
    const Caso casos[] = {
        {"start cut between samples keeps the one before", true, 1.2, true, {1.0, 1.5, 2.0}},
        {"start cut on a sample keeps it", true, 1.0, true, {1.0, 1.5, 2.0}},
        {"start cut before the first sample", true, -1.0, false, {0, 0.5, 1.0, 1.5, 2.0}},
        {"start cut on the first sample", true, 0.0, false, {0, 0.5, 1.0, 1.5, 2.0}},
        {"start cut after the last sample keeps the last", true, 9.0, true, {2.0}},
        {"end cut between samples", false, 1.2, true, {0, 0.5, 1.0}},
        {"end cut on a sample drops it", false, 1.0, true, {0, 0.5}},
        {"end cut after the last sample", false, 9.0, false, {0, 0.5, 1.0, 1.5, 2.0}},
        {"end cut on the last sample", false, 2.0, true, {0, 0.5, 1.0, 1.5}},
        {"end cut on the first sample would empty it", false, 0.0, false, {0, 0.5, 1.0, 1.5, 2.0}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Code k sits at k × 0.5 s, so each kept value is twice its time; the check on values
        // depends on this.
        TGravacao g = GravacaoSimples({0, 1, 2, 3, 4});
        // Cut marks are passed in microseconds, so 1.2 s becomes 1200000.
        const int64_t m = SegundosParaUs(c.marca);
        EXPECT_EQ(c.inicio ? g.CortarInicio(m) : g.CortarFim(m), c.corta);
        EXPECT_EQ(tempos(g.Canais.front()), c.restam);
        // The values go with their times.
        const TCanalGravacao &ch = g.Canais.front();
        for (int i = 0; i < ch.Count(); ++i) EXPECT_EQ(ch.Valor(i), ch.Segundos(i) * 2);
    }
}

TEST(Gravacao, EachChannelIsCutWithinItsOwnSamples)
{
    TGravacao g = GravacaoSimples({0, 1, 2, 3, 4});
    TCanalGravacao &curto = g.AdicionarCanal(2);
    curto.Codigos = {10, 11, 12};                          // 0.0, 0.5, 1.0
    TCanalGravacao &lento = g.AdicionarCanal(3);
    lento.Tempo = TBaseTempo::PorMilissegundos(1000);      // 0, 1, 2
    lento.Codigos = {20, 21, 22};

    // Each channel keeps its own sample at or before 1.2 s. That is 1.0 s for both 0.5 s channels;
    // the 1 s channel keeps 1.0 s and also its later 2.0 s sample.
    ASSERT_TRUE(g.CortarInicio(SegundosParaUs(1.2)));
    EXPECT_EQ(tempos(g.Canais[0]), (QVector<double>{1.0, 1.5, 2.0}));
    EXPECT_EQ(tempos(g.Canais[1]), (QVector<double>{1.0}));
    EXPECT_EQ(g.Canais[1].Codigos, (QVector<int32_t>{12}));
    EXPECT_EQ(tempos(g.Canais[2]), (QVector<double>{1.0, 2.0}));

    // At 1.7 s the 2.0 s samples go. The short channel already ends at 1.0 s, so it is left
    // unchanged.
    ASSERT_TRUE(g.CortarFim(SegundosParaUs(1.7)));
    EXPECT_EQ(tempos(g.Canais[0]), (QVector<double>{1.0, 1.5}));
    EXPECT_EQ(tempos(g.Canais[1]), (QVector<double>{1.0}));
    EXPECT_EQ(tempos(g.Canais[2]), (QVector<double>{1.0}));
}

TEST(Gravacao, StartPointMovesEveryChannelAndLaterCutsStillFindTheirSamples)
{
    TGravacao g = GravacaoSimples({0, 1, 2, 3, 4});
    TCanalGravacao &lento = g.AdicionarCanal(2);
    lento.Tempo = TBaseTempo::PorMilissegundos(1000);
    lento.Codigos = {7, 8, 9};
    // The 2.0 s instant becomes time 0 in every channel, whatever the channel's period.
    g.DefinirInicio(SegundosParaUs(2.0));
    EXPECT_EQ(tempos(g.Canais[0]), (QVector<double>{-2.0, -1.5, -1.0, -0.5, 0}));
    EXPECT_EQ(tempos(g.Canais[1]), (QVector<double>{-2.0, -1.0, 0}));
    // The first instant is the earliest one across all channels; both channels now start at −2 s.
    EXPECT_EQ(g.PrimeiroInstanteUs(), -2000000);
    // The start cut at −1.2 s removes −2.0 s only from the 0.5 s channel. For the 1 s channel, the
    // sample before the mark is −2.0 s itself, so it keeps all three samples. The call still
    // reports a cut because one channel changed.
    ASSERT_TRUE(g.CortarInicio(SegundosParaUs(-1.2)));
    EXPECT_EQ(tempos(g.Canais[0]), (QVector<double>{-1.5, -1.0, -0.5, 0}));
    EXPECT_EQ(tempos(g.Canais[1]), (QVector<double>{-2.0, -1.0, 0}));
    // A channel added afterwards follows the moved base.
    EXPECT_EQ(g.AdicionarCanal(3).Tempo.InicioUs, -2000000);
}
