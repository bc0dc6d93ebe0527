// The line-chart model without painting, and its QCustomPlot view drawn offscreen.
#include "GraficoLinhas.h"
#include "SysUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A series 0..4 with a bump in the middle.
TSerieLinha &SerieExemplo(TModeloGrafico &m, const QColor &cor = Qt::cyan)
{
    // Series "A" has points at x = 0..4 with y = 2, 4, 8, 4, 6 and labels p0..p4. The peak of 8 is
    // at x = 2.
    TSerieLinha &s = m.AdicionarSerie(QStringLiteral("A"), cor);
    const double y[] = {2, 4, 8, 4, 6};
    for (int i = 0; i < 5; ++i) s.Add(i, y[i], QStringLiteral("p%1").arg(i));
    return s;
}

TEST(ModeloGrafico, IndexAfterXAndValueAtX)
{
    TModeloGrafico m;
    TSerieLinha &s = SerieExemplo(m);
    struct Caso {
        double x;
        int indice;
        double valor;
    };
    // IndiceAposX is expected to give the first point whose x is greater than the argument, or the
    // last index when there is none. ValorEmX interpolates linearly and holds the end values
    // outside the data. For example, at 1.98 the value is 4 + 0.98 × (8 − 4) = 7.92, and at 2 the
    // index is already 3.
    const Caso casos[] = {
        {-1, 0, 2}, {0, 1, 2}, {0.5, 1, 3}, {1.98, 2, 7.92}, {2, 3, 8}, {3.5, 4, 5}, {4, 4, 6}, {9, 4, 6},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(s.IndiceAposX(c.x), c.indice) << c.x;
        EXPECT_NEAR(s.ValorEmX(c.x), c.valor, 1e-9) << c.x;
    }
    EXPECT_DOUBLE_EQ(s.MaxY(), 8);
    EXPECT_DOUBLE_EQ(s.MinY(), 2);

    TSerieLinha &vazia = m.AdicionarSerie(QStringLiteral("B"), Qt::red);
    // An empty series gives index -1, a value of NaN and a MaxY of 0.
    EXPECT_EQ(vazia.IndiceAposX(1), -1);
    EXPECT_TRUE(std::isnan(vazia.ValorEmX(1)));
    EXPECT_DOUBLE_EQ(vazia.MaxY(), 0);
}

TEST(ModeloGrafico, AutomaticEndsFollowTheVisibleSeriesOfTheirAxis)
{
    TModeloGrafico m;
    TEixoGrafico &y = m.EixoY();
    // Without points the set range stands.
    EXPECT_DOUBLE_EQ(m.Minimo(y), 0);
    EXPECT_DOUBLE_EQ(m.Maximo(y), 10);

    TSerieLinha &a = SerieExemplo(m);
    TSerieLinha &b = m.AdicionarSerie(QStringLiteral("B"), Qt::red);
    b.Add(0, -5);
    b.Add(6, 20);
    // Both series are on the left axis, so its ends are the lowest and highest values of either
    // series; b's x of 6 also stretches the X axis.
    EXPECT_DOUBLE_EQ(m.Minimo(y), -5);
    EXPECT_DOUBLE_EQ(m.Maximo(y), 20);
    EXPECT_DOUBLE_EQ(m.Maximo(m.EixoX()), 6);

    b.SetVisivel(false);
    // A hidden series no longer counts, so only A's y range of 2 to 8 and its last x of 4 remain.
    EXPECT_DOUBLE_EQ(m.Minimo(y), 2);
    EXPECT_DOUBLE_EQ(m.Maximo(y), 8);
    EXPECT_DOUBLE_EQ(m.Maximo(m.EixoX()), 4);

    // A series on another value axis does not stretch the left one.
    b.SetVisivel(true);
    TEixoGrafico &direita = m.AdicionarEixoY();
    // Index 1 is the axis just added; b's values now count only there.
    b.SetEixoY(1);
    EXPECT_DOUBLE_EQ(m.Maximo(y), 8);
    EXPECT_DOUBLE_EQ(m.Maximo(direita), 20);

    // A set end stays; the other still follows the data.
    y.SetMaximo(15);
    EXPECT_DOUBLE_EQ(m.Maximo(y), 15);
    EXPECT_DOUBLE_EQ(m.Minimo(y), 2);
    y.SetMaximoAutomatico(true);
    EXPECT_DOUBLE_EQ(m.Maximo(y), 8);

    // A flat series still gives an axis that can be drawn.
    a.Clear();
    a.Add(0, 3);
    a.Add(1, 3);
    // A flat series at 3 gives the ends 3 and 4, one unit above, so the axis never spans zero
    // width.
    EXPECT_DOUBLE_EQ(m.Minimo(y), 3);
    EXPECT_DOUBLE_EQ(m.Maximo(y), 4);
}

TEST(ModeloGrafico, TellsItsViewsOnlyOfRealChanges)
{
    TModeloGrafico m;
    QSignalSpy spy(&m, &TModeloGrafico::alterado);
    TSerieLinha &s = m.AdicionarSerie(QStringLiteral("A"), Qt::red);
    s.Add(0, 1);
    // One signal comes from adding the series and one from adding the point.
    EXPECT_EQ(spy.count(), 2);
    s.SetCor(Qt::red);
    s.SetYValue(0, 1);
    m.EixoY().SetFaixa(0, 10);
    m.EixoY().SetFaixa(0, 10);
    m.SetAntialias(true);
    m.SetFaixas({});
    // These six calls add only one signal between them; repeating a value that is already set adds
    // none.
    EXPECT_EQ(spy.count(), 3);
    m.SetFaixas({TFaixaGrafico{Qt::Vertical, 1, 1, 20, Qt::red, 0}});
    m.SetFaixas({TFaixaGrafico{Qt::Vertical, 1, 1, 20, Qt::red, 0}});
    // Setting the same band list a second time emits nothing.
    EXPECT_EQ(spy.count(), 4);
}

TEST(ModeloGrafico, LegendListsTheVisibleSeries)
{
    TModeloGrafico m;
    m.AdicionarSerie(QStringLiteral("Bancada A"), Qt::cyan);
    m.AdicionarSerie(QStringLiteral("Bancada B"), Qt::magenta).SetVisivel(false);
    m.AdicionarSerie(QStringLiteral("Sonda"), Qt::green);
    // The legend has one entry per visible series, in the order they were added; the hidden series
    // is skipped.
    EXPECT_EQ(m.TextosLegenda(), (QStringList{QStringLiteral("Bancada A"), QStringLiteral("Sonda")}));
}

class GraficoLinhasView : public ::testing::Test {
protected:
    void SetUp() override
    {
        chart.resize(500, 300);
        chart.show();
        // Pixel conversions and grabs need a shown, exposed widget of known size.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    }
    // The format is restored because one test switches the program to the Brazilian number format.
    void TearDown() override { RestaurarFormatoPadrao(); }

    QImage Desenho()
    {
        // Atualizar is called first so that the grab shows the current model rather than a pending
        // redraw.
        chart.Atualizar();
        return chart.grab().toImage();
    }

    TGraficoLinhas chart;
};

TEST_F(GraficoLinhasView, DrawsOncePerBatchOfChanges)
{
    QSignalSpy desenhos(&chart, &TGraficoLinhas::Desenhado);
    // Pending events are processed and the spy cleared, so only draws caused by the changes below
    // are counted.
    QCoreApplication::processEvents();
    desenhos.clear();
    TSerieLinha &s = chart.Modelo().AdicionarSerie(QStringLiteral("A"), Qt::red);
    for (int i = 0; i < 50; ++i) s.Add(i, i);
    QCoreApplication::processEvents();
    // A second round of events gives any draw that was deferred behind the first a chance to run,
    // so a count of one proves that the 51 changes were merged.
    QCoreApplication::processEvents();
    EXPECT_EQ(desenhos.count(), 1);
    EXPECT_EQ(chart.graphCount(), 1);
    EXPECT_EQ(chart.graph(0)->dataCount(), 50);
}

TEST_F(GraficoLinhasView, PixelsAndValuesMeetAndPickThePointAfterThePointer)
{
    TModeloGrafico &m = chart.Modelo();
    SerieExemplo(m);
    m.EixoY().SetFaixa(0, 10);
    const double px2 = chart.PixelX(2);
    EXPECT_NEAR(chart.ValorX(px2), 2, 1e-9);
    EXPECT_NEAR(chart.ValorY(chart.PixelY(7.5)), 7.5, 1e-9);
    // Two pixels left of x = 2 picks point 2, and two pixels right picks point 3, as IndiceAposX
    // does.
    EXPECT_EQ(chart.IndicePorPixel(0, px2 - 2), 2);
    EXPECT_EQ(chart.IndicePorPixel(0, px2 + 2), 3);
    EXPECT_TRUE(chart.AreaDoGrafico().contains(QPoint(int(px2), int(chart.PixelY(5)))));
}

TEST_F(GraficoLinhasView, TickLabelsInTheProgramsNumberFormatAndPointLabelsThatFit)
{
    AplicarFormatoBrasileiro();
    TModeloGrafico &m = chart.Modelo();
    TSerieLinha &s = m.AdicionarSerie(QStringLiteral("A"), Qt::red);
    // The y values cycle through -5..10 over 100 points, and each point gets a label with a dot.
    for (int i = 0; i < 100; ++i) s.Add(i, i % 16 - 5, QStringLiteral("%1.000").arg(i)); // the data span the axis
    m.EixoY().SetFaixa(-5, 10);
    m.EixoY().SetIncremento(5);
    m.EixoY().SetFormatoRotulo(QStringLiteral("0.00°"));
    m.EixoX().SetRotulosDosPontos(true);
    Desenho();
    // A range of -5 to 10 with a step of 5 gives four ticks, and the pattern's "." becomes the
    // decimal comma of the Brazilian format.
    EXPECT_EQ(chart.yAxis->tickVectorLabels(), (QVector<QString>{"-5,00°", "0,00°", "5,00°", "10,00°"}));
    const QVector<QString> rotulos = chart.xAxis->tickVectorLabels();
    ASSERT_GE(rotulos.size(), 2);
    EXPECT_LT(rotulos.size(), 100); // thinned so they do not overlap
    // Point labels are shown as given, so "0.000" keeps its dot.
    EXPECT_EQ(rotulos.first(), QStringLiteral("0.000"));
}

TEST_F(GraficoLinhasView, TitleComesAndGoes)
{
    chart.Modelo().SetTitulo(QStringLiteral("Avanço"));
    chart.Atualizar();
    // A title adds a layout row above the plot, and clearing the title removes it again.
    EXPECT_EQ(chart.plotLayout()->rowCount(), 2);
    chart.Modelo().SetTitulo(QString());
    chart.Atualizar();
    EXPECT_EQ(chart.plotLayout()->rowCount(), 1);
}

TEST_F(GraficoLinhasView, RendersBandsBehindTheSeriesInTheirColours)
{
    TModeloGrafico &m = chart.Modelo();
    const QColor fundo(0x21, 0x2B, 0x34), faixa(0x2F, 0x4F, 0x4F), area(0x10, 0x10, 0x10);
    m.SetCores(fundo, area, fundo, Qt::white);
    // Antialiasing is turned off so the sampled pixels have exact colours rather than blends.
    m.SetAntialias(false);
    TSerieLinha &s = SerieExemplo(m, QColor(0, 0xAF, 0xEF));
    s.SetTamanhoPonto(5);
    m.EixoY().SetFaixa(0, 10);
    m.EixoX().SetDeslocamento(12);
    // The vertical band is centred on x = 1 and is 20 pixels wide; the horizontal band spans y 9
    // to 10.
    m.SetFaixas({TFaixaGrafico{Qt::Vertical, 1, 1, 20, faixa, 0},
                 TFaixaGrafico{Qt::Horizontal, 9, 10, 0, QColor(Qt::darkRed), 0}});
    const QImage img = Desenho();
    const QDir dir(QCoreApplication::applicationDirPath());
    dir.mkpath(QStringLiteral("artifacts"));
    // The image is kept in an artifacts folder beside the test executable for visual inspection.
    img.save(dir.filePath(QStringLiteral("artifacts/GraficoLinhas.png")));

    const int x1 = int(std::lround(chart.PixelX(1)));
    // The band fills 20 pixels around x = 1 below the series' line (which is at y 4).
    EXPECT_EQ(img.pixelColor(x1 - 8, int(chart.PixelY(1))), faixa);
    EXPECT_EQ(img.pixelColor(x1 + 8, int(chart.PixelY(1))), faixa);
    EXPECT_EQ(img.pixelColor(x1 + 14, int(chart.PixelY(1))), area);
    // The series is drawn over it, point markers included.
    EXPECT_EQ(img.pixelColor(x1, int(std::lround(chart.PixelY(4)))), s.Cor());
    const int x2 = int(std::lround(chart.PixelX(2)));
    // The marker at the peak (2, 8) is drawn in the series colour.
    EXPECT_EQ(img.pixelColor(x2, int(std::lround(chart.PixelY(8)))), s.Cor());
    // The horizontal band across the top tenth; the widget's own background outside.
    EXPECT_EQ(img.pixelColor(int(chart.PixelX(3.5)), int(chart.PixelY(9.5))), QColor(Qt::darkRed));
    // The widget corner lies outside the plot, so it shows the background.
    EXPECT_EQ(img.pixelColor(2, 2), fundo);
    // End points are drawn inside the plot, not on its edge.
    EXPECT_GE(chart.PixelX(0) - chart.AreaDoGrafico().left(), 10);
}

} // namespace
