// The scope chart's model: cursors and links, zoom history, value at x, decimation.

#include "uModeloScope.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Builds a scope channel from a tag and X/Y arrays of equal length; later lookups find it either
// by its insertion index or by this tag.
TCanalScope canal(int tag, QVector<double> x, QVector<double> y)
{
    TCanalScope c;
    c.Tag = tag;
    c.X = std::move(x);
    c.Y = std::move(y);
    return c;
}

} // namespace

TEST(ModeloScope, DatalogCursorsAndLinks)
{
    TModeloScope m;
    // The colour passed here is the default for the cursors: index 4 stays red and index 8 blue,
    // as checked below, while index 1 takes the grey.
    m.CriarCursoresPadrao(Qt::gray);
    ASSERT_EQ(m.QuantidadeCursores(), 12);
    ASSERT_EQ(m.QuantidadeLigacoes(), 9);
    // The names are listed in cursor index order, so nomes[i] pairs with Cursor(i), and the pairs
    // in ligacoes below refer to these indices.
    const char *nomes[] = {"Zero",   "60Pes",  "100mts", "201mts",  "LinhaVertical", "LinhaHorizontal",
                           "300mts", "402mts", "RecIni", "RecFinal", "Tracao",        "Final"};
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(nomes[i]);
        const TCursorScope &c = m.Cursor(i);
        EXPECT_EQ(c.Nome, nomes[i]);
        // Only "Zero" starts visible. Only the cursors from "RecIni" (index 8) on are draggable.
        // Only "LinhaHorizontal" (index 5) is horizontal.
        EXPECT_EQ(c.Visivel, i == 0);
        EXPECT_EQ(c.Arrastavel, i >= 8);
        EXPECT_EQ(c.Orientacao, i == 5 ? Qt::Horizontal : Qt::Vertical);
    }
    EXPECT_EQ(m.Cursor(4).Cor, QColor(Qt::red));
    EXPECT_EQ(m.Cursor(8).Cor, QColor(Qt::blue));
    EXPECT_EQ(m.Cursor(1).Cor, QColor(Qt::gray));
    struct L {
        const char *nome;
        int inicio, fim;
    };
    // Each link joins two cursor indices; for instance, "Recorte" spans RecIni (8) to RecFinal
    // (9). "Tracao" runs from 10 back to Zero at 0, so Inicio need not be smaller than Fim.
    const L ligacoes[] = {{"60pes", 0, 1},  {"100mts", 1, 2}, {"201mts", 1, 3},  {"300mts", 3, 6}, {"400mts", 6, 7},
                          {"Recorte", 8, 9}, {"Tracao", 10, 0}, {"Final", 3, 11}, {"PontoFinal", 9, 11}};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(ligacoes[i].nome);
        EXPECT_EQ(m.Ligacao(i).Nome, ligacoes[i].nome);
        EXPECT_EQ(m.Ligacao(i).Inicio, ligacoes[i].inicio);
        EXPECT_EQ(m.Ligacao(i).Fim, ligacoes[i].fim);
        // Every link and its selection highlight start hidden.
        EXPECT_FALSE(m.Ligacao(i).Visivel || m.Ligacao(i).SelecaoVisivel);
    }
    EXPECT_EQ(m.Ligacao(5).Texto, QStringLiteral("Gráfico selecionado"));
}

TEST(ModeloScope, ZoomHistoryStepsAndReset)
{
    TModeloScope m;
    QSignalSpy zooms(&m, &TModeloScope::zoomAlterado);
    // The original range is the zoom baseline: depth stays 0 and Zoomed() stays false until a zoom
    // is accepted.
    m.SetFaixaOriginal(2, 10);
    EXPECT_FALSE(m.Zoomed());

    struct Passo {
        const char *nome;
        std::function<bool()> acao;
        bool aceito;
        double min, max;
        int profundidade;
    };
    // Each step moves both edges by 0.25 s, outward or inward: 2..10 steps out to 1.75..10.25, and
    // the dragged 4..4.6 steps in to 4.25..4.35. Each accepted step or drag adds one level, a
    // refused one leaves range and depth untouched, and undo pops one level back to the previous
    // range.
    const Passo passos[] = {
        {"step out", [&] { return m.ZoomPasso(-1); }, true, 1.75, 10.25, 1},
        {"step in", [&] { return m.ZoomPasso(+1); }, true, 2.0, 10.0, 2},
        {"step in again", [&] { return m.ZoomPasso(+1); }, true, 2.25, 9.75, 3},
        {"drag", [&] { return m.Zoom(4, 4.6); }, true, 4, 4.6, 4},
        {"step in to 0.1 s", [&] { return m.ZoomPasso(+1); }, true, 4.25, 4.35, 5},
        {"no step in at 0.5 s or less", [&] { return m.ZoomPasso(+1); }, false, 4.25, 4.35, 5},
        {"inverted range refused", [&] { return m.Zoom(5, 4); }, false, 4.25, 4.35, 5},
        {"undo", [&] { return m.DesfazerZoom(); }, true, 4, 4.6, 4},
        {"pan keeps history", [&] { m.SetFaixaX(5, 5.6); return true; }, true, 5, 5.6, 4},
        {"reset", [&] { m.ZoomOriginal(); return true; }, true, 2, 10, 0},
        {"nothing to undo", [&] { return m.DesfazerZoom(); }, false, 2, 10, 0},
    };
    // The steps share m and run in order, so each expected range is the state left by the step
    // before it.
    for (const Passo &p : passos) {
        SCOPED_TRACE(p.nome);
        EXPECT_EQ(p.acao(), p.aceito);
        EXPECT_NEAR(m.XMin(), p.min, 1e-12);
        EXPECT_NEAR(m.XMax(), p.max, 1e-12);
        EXPECT_EQ(m.ProfundidadeZoom(), p.profundidade);
    }
    EXPECT_FALSE(m.Zoomed());
    // Every accepted zoom, undo and reset was announced; the pan was not.
    EXPECT_EQ(zooms.count(), 5 + 1 + 1);
}

TEST(ModeloScope, ValueAtXSnapsToTheNearestSampleInsideTheChannel)
{
    TModeloScope m;
    // The first channel has samples at 0, 0.5 and 1.0 s; the second has none, so every lookup on
    // it fails.
    m.AdicionarCanal(canal(1, {0, 0.5, 1.0}, {10, 20, 30}));
    m.AdicionarCanal(canal(2, {}, {}));
    struct Caso {
        const char *nome;
        int canal;
        double x;
        bool ha;
        double y, xAmostra;
    };
    // A query snaps to the nearer sample, and a tie such as 0.25, halfway between 0 and 0.5, takes
    // the earlier one. An x outside 0..1.0, an empty channel or an index past the last channel
    // gives false.
    const Caso casos[] = {
        {"on a sample", 0, 0.5, true, 20, 0.5},      {"nearer the earlier", 0, 0.7, true, 20, 0.5},
        {"nearer the later", 0, 0.8, true, 30, 1.0}, {"halfway takes the earlier", 0, 0.25, true, 10, 0},
        {"last sample", 0, 1.0, true, 30, 1.0},      {"before the samples", 0, -0.01, false, 0, 0},
        {"after the samples", 0, 1.01, false, 0, 0}, {"empty channel", 1, 0.5, false, 0, 0},
        {"no such channel", 5, 0.5, false, 0, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        double y = 0, xs = 0;
        ASSERT_EQ(m.ValorEmX(c.canal, c.x, y, &xs), c.ha);
        if (!c.ha) continue;
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(xs, c.xAmostra);
    }
    // Tags map to insertion indices, and an unknown tag gives -1.
    EXPECT_EQ(m.IndicePorTag(2), 1);
    EXPECT_EQ(m.IndicePorTag(3), -1);
    double a = 0, b = 0;
    // The extent is the first channel's 0..1.0; the empty channel adds nothing.
    ASSERT_TRUE(m.ExtensaoX(a, b));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1.0);
}

TEST(ModeloScope, DecimationKeepsEachColumnsExtremesInSampleOrder)
{
    const int n = 100000;
    QVector<double> x(n), y(n);
    for (int i = 0; i < n; ++i) {
        x[i] = i / 1000.0;
        // The values stay within 0..999, below the ±5000 spikes set next.
        y[i] = (i * 7919) % 1000; // jagged
    }
    y[54321] = 5000;  // a spike that must survive
    y[60000] = -5000;
    const int colunas = 800;
    // The range 10..90 holds 80000 samples over 800 columns, about 100 each. A minimum and a
    // maximum per column, plus a neighbour beyond each edge, give at most 2*800 + 4 indices.
    const QVector<int> idx = TModeloScope::Decimar(x, y, 10, 90, colunas);
    EXPECT_LE(idx.size(), 2 * colunas + 4);
    EXPECT_GT(idx.size(), colunas);
    EXPECT_TRUE(std::is_sorted(idx.cbegin(), idx.cend()));
    EXPECT_TRUE(idx.contains(54321));
    EXPECT_TRUE(idx.contains(60000));
    // The line reaches both edges: a neighbour outside on each side.
    EXPECT_LT(x[idx.first()], 10.0);
    EXPECT_GT(x[idx.last()], 90.0);

    // Few samples: every sample of the range and its neighbours, nothing dropped.
    const QVector<int> poucos = TModeloScope::Decimar(x, y, 10, 10.5, colunas);
    // The range 10..10.5 holds samples 10000..10500, fewer than the columns, so all 501 are kept,
    // plus 9999 and 10501 outside it, 503 in all.
    EXPECT_EQ(poucos.first(), 9999);
    EXPECT_EQ(poucos.last(), 10501);
    EXPECT_EQ(poucos.size(), 10501 - 9999 + 1);

    // No samples, or a zero-width range like 5..5, yields no indices.
    EXPECT_TRUE(TModeloScope::Decimar({}, {}, 0, 1, 10).isEmpty());
    EXPECT_TRUE(TModeloScope::Decimar(x, y, 5, 5, 10).isEmpty());
}

TEST(ModeloScope, MarkerLabelsAndClearing)
{
    TModeloScope m;
    m.CriarCursoresPadrao(Qt::gray);
    m.AdicionarCanal(canal(30, {0, 1}, {4000, 5000}));
    // The group's label template puts the marker's Y at %Y and its X at %X.
    const int g = m.AdicionarGrupoMarcadores({QStringLiteral("PontoTracao"), QStringLiteral("Controle de largada %Y em %X"),
                                              Qt::red, 4, true, 0, {QPointF(1.25, 4550)}});
    // The two formats apply to X and Y: 1.25 with "0.00" and 4550 with "##,##0" become "1.25" and
    // "4,550".
    EXPECT_EQ(m.TextoMarcador(g, 0, QStringLiteral("0.00"), QStringLiteral("##,##0")),
              QStringLiteral("Controle de largada 4,550 em 1.25"));
    // Besides the channels, this also clears the cursors, links and marker groups.
    m.RemoverTudo();
    EXPECT_EQ(m.QuantidadeCanais(), 0);
    EXPECT_EQ(m.QuantidadeCursores(), 0);
    EXPECT_EQ(m.QuantidadeLigacoes(), 0);
    EXPECT_EQ(m.QuantidadeGruposMarcadores(), 0);
}
