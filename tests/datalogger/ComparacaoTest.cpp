// Two recordings on one time axis.

#include "GravacaoDeTeste.h"
#include "uCanaisDatalog.h"
#include "uComparacao.h"
#include "uZembrax.h"

#include <gtest/gtest.h>

namespace {

// rpm (tag 1) and TPS (tag 2) with codes 1000 + i and i, every periodoMs from inicioUs.
TGravacao gravacao(int n, int periodoMs, int64_t inicioUs)
{
    TGravacao g;
    g.Base = TBaseTempo::PorMilissegundos(periodoMs, inicioUs);
    g.FrequenciaMs = periodoMs;
    g.ValorInjecaoMS = 106;
    TCanalGravacao &rpm = g.AdicionarCanal(TagRotacao);
    TCanalGravacao &tps = g.AdicionarCanal(TagTPS);
    tps.Escala = CanalDatalogPorTag(TagTPS)->Escala;
    for (int i = 0; i < n; ++i) {
        g.Canais[0].Codigos << 1000 + i;
        g.Canais[1].Codigos << 200 + i % 20;
    }
    Q_UNUSED(rpm);
    Q_UNUSED(tps);
    return g;
}

TMesclarLogger escolha(bool rpm, bool tps, bool map)
{
    TMesclarLogger m;
    m.Nome = QStringLiteral("Comp");
    m.RPM = rpm;
    m.TPS = tps;
    m.MAP = map;
    return m;
}

} // namespace

TEST(Comparacao, RecordingsAlignOnTheirStartPoints)
{
    // First: start point 2 s, 500 samples; second: 3 s, 600 samples; both every 20 ms.
    const TComparacao c = MesclarGravacoes(gravacao(500, 20, -2000000), gravacao(600, 20, -3000000),
                                           escolha(true, false, false));
    const TGravacao &g = c.Gravacao;
    ASSERT_EQ(g.Canais.size(), 2u);
    EXPECT_EQ(g.Canais[0].Tag, 0);
    EXPECT_EQ(g.Canais[1].Tag, 1);
    EXPECT_EQ(g.Amostras(), 600);
    EXPECT_EQ(g.Base, TBaseTempo::PorMilissegundos(20, -3000000));
    EXPECT_EQ(g.FrequenciaMs, 20);
    const QVector<int32_t> &r1 = g.Canais[0].Codigos;
    const QVector<int32_t> &r2 = g.Canais[1].Codigos;
    EXPECT_EQ(r1[49], 0);
    EXPECT_EQ(r1[50], 1000);
    EXPECT_EQ(r1[549], 1499);
    EXPECT_EQ(r1[599], 1499); // its last value to the end
    EXPECT_EQ(r2[0], 1000);
    EXPECT_EQ(r2[599], 1599);
    EXPECT_DOUBLE_EQ(g.Base.InstanteUs(g.Amostras() + 1) / 1e6 + 2, 11.02);
    // The 50 points before the first recording starts and the 50 after it ends are no
    // samples of it: no extreme.
    EXPECT_EQ(g.Canais[0].AntesDoInicio, 50);
    EXPECT_EQ(g.Canais[0].DepoisDoFim, 50);
    EXPECT_EQ(g.Canais[1].AntesDoInicio, 0);
    EXPECT_EQ(g.Canais[1].DepoisDoFim, 0);
    double lo = 0, hi = 0;
    ASSERT_TRUE(g.Canais[0].Extremos(lo, hi));
    EXPECT_EQ(std::make_pair(lo, hi), std::make_pair(1000.0, 1499.0));
    ASSERT_TRUE(g.Canais[1].Extremos(lo, hi));
    EXPECT_EQ(std::make_pair(lo, hi), std::make_pair(1000.0, 1599.0));
}

TEST(Comparacao, DifferentPeriodsShareTheFinerStepEachByItsOwnTimes)
{
    // 10 samples every 20 ms and 10 every 10 ms, both from 0.
    const TComparacao c = MesclarGravacoes(gravacao(10, 20, 0), gravacao(10, 10, 0), escolha(true, false, false));
    const TGravacao &g = c.Gravacao;
    EXPECT_EQ(g.FrequenciaMs, 10);
    EXPECT_EQ(g.Amostras(), 19); // 0 .. 180 ms
    const QVector<int32_t> &r1 = g.Canais[0].Codigos;
    // Sample i of the first lands at 20 i ms = grid point 2 i and holds to the next.
    EXPECT_EQ(r1.mid(0, 6), (QVector<int32_t>{1000, 1000, 1001, 1001, 1002, 1002}));
    EXPECT_EQ(r1[18], 1009);
    EXPECT_EQ(g.Canais[1].Codigos.mid(0, 3), (QVector<int32_t>{1000, 1001, 1002}));
    EXPECT_EQ(g.Canais[1].Codigos[18], 1009);
    // The second ends at 90 ms: the points from 100 ms on are after its end. The first's
    // last sample (180 ms) ends the axis.
    EXPECT_EQ(g.Canais[1].DepoisDoFim, 9);
    EXPECT_EQ(g.Canais[0].DepoisDoFim, 0);
}

TEST(Comparacao, OnlyTheChosenPairsAndTPSWithItsLimit)
{
    const TComparacao so = MesclarGravacoes(gravacao(5, 20, 0), gravacao(5, 20, 0), escolha(false, true, true));
    ASSERT_EQ(so.Gravacao.Canais.size(), 2u); // no MAP channels in the recordings
    EXPECT_EQ(so.Gravacao.Canais[0].Tag, 3);
    EXPECT_EQ(so.Gravacao.Canais[0].Valor(0), 100);
    // TPS stops at 100 % as in its recording (and in the comparison's file).
    EXPECT_EQ(so.Gravacao.Canais[0].Escala.Valor(210), 100);
    const TComparacao nada = MesclarGravacoes(gravacao(5, 20, 0), gravacao(5, 20, 0), escolha(false, false, false));
    EXPECT_TRUE(nada.Gravacao.Canais.empty());
}
