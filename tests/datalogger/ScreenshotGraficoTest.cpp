// A picture of a chart window with a generated 20-channel recording, written to the
// build folder's artifacts/ for a person to look at.

#include "CHILDWIN.h"
#include "GravacaoDeTeste.h"
#include "uLinhasScope.h"

#include <QImage>
#include <vector>

using ScreenshotGrafico = JanelaFixture;

TEST_F(ScreenshotGrafico, JanelaComVinteCanais)
{
    principal->resize(1357, 791);
    TMDIChild *w = abrir(GerarGravacao(20, 2000, 50), QStringLiteral("Zembrax_Logger#0_05032024_140709.zmbx"));
    ASSERT_TRUE(w);
    w->SLScope1ChannelsClick(1);
    w->SLScope1MouseMove(40.0, 0);
    w->SLScope1->Atualizar();
    const QString pasta = QCoreApplication::applicationDirPath() + "/artifacts";
    QDir().mkpath(pasta);
    const QString arquivo = pasta + "/datalogger_20_canais.png";
    ASSERT_TRUE(principal->grab().save(arquivo)) << arquivo.toStdString();
    const QImage imagem(arquivo);
    ASSERT_FALSE(imagem.isNull());
    // The selected channel's line is drawn in its colour somewhere in the chart.
    const QColor cor = w->SLScope1->Modelo().Canal(1).Cor;
    const QImage grafico = w->SLScope1->grab().toImage();
    bool achou = false;
    for (int y = 0; y < grafico.height() && !achou; y += 1)
        for (int x = 0; x < grafico.width() && !achou; x += 1) achou = grafico.pixelColor(x, y) == cor;
    EXPECT_TRUE(achou);
}

// The channels' lines drawn by the chart's own layer (in slabs, on several threads, into
// the window's image) against the same decimated points drawn as QCustomPlot graphs, one
// per channel, as the chart drew them before: the two window images must be equal pixel
// for pixel, whole recording and zoomed, a selected (thicker) channel, one with a marker
// on every point and a hidden one included.
TEST_F(ScreenshotGrafico, LinhasIguaisAsDeUmGraficoPorCanal)
{
    principal->resize(1357, 791);
    TMDIChild *w = abrir(GerarGravacaoRuidosa(), QStringLiteral("Ruidosa.zmbx"));
    ASSERT_TRUE(w);
    w->SLScope1ChannelsClick(1);
    TScope *s = w->SLScope1;
    TModeloScope &m = s->Modelo();
    // Nothing but the lines on the chart's main layer, so the graphs added below sit where
    // the lines are.
    for (int i = 0; i < m.QuantidadeCursores(); ++i) m.Cursor(i).Visivel = false;
    for (int i = 0; i < m.QuantidadeLigacoes(); ++i) m.Ligacao(i).Visivel = m.Ligacao(i).SelecaoVisivel = false;
    m.Canal(4).Marcadores = true;
    m.Canal(7).Visivel = false;
    m.Alterado();
    const int n = m.QuantidadeCanais();
    const QList<QCPAxis *> eixos = s->axisRect()->axes(QCPAxis::atRight);
    ASSERT_EQ(eixos.size(), n + 1); // the frame's right edge, then one axis per channel
    const double inicio = m.OriginalMin(), fim = m.OriginalMax(), largura = fim - inicio;

    struct Vista {
        const char *nome;
        double a, b;
    };
    const Vista vistas[] = {
        {"inteira", inicio, fim},                                      // about 8 samples a column
        {"metade", inicio + largura * 0.3, inicio + largura * 0.8},     // about 4
        {"detalhe", inicio + largura * 0.41, inicio + largura * 0.42},  // fewer samples than columns
        {"antes_do_inicio", inicio - largura * 0.2, inicio + largura * 0.05},
    };
    TLinhasScope *linhas = nullptr;
    for (QCPLayerable *l : s->layer(QStringLiteral("main"))->children())
        if (!linhas) linhas = dynamic_cast<TLinhasScope *>(l);
    ASSERT_TRUE(linhas);
    for (const Vista &v : vistas) {
        SCOPED_TRACE(v.nome);
        m.SetFaixaX(v.a, v.b);
        s->Atualizar();
        QImage novo(principal->size(), QImage::Format_RGB32);
        principal->render(&novo);

        linhas->setVisible(false);
        const int colunas = s->axisRect()->width();
        std::vector<QCPGraph *> graficos;
        for (int i = 0; i < n; ++i) {
            const TCanalScope &c = m.Canal(i);
            QCPGraph *g = s->addGraph(s->xAxis, eixos[i + 1]);
            g->setAdaptiveSampling(false);
            g->setPen(QPen(c.Cor, c.Largura));
            if (c.Marcadores) g->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, c.Cor, 6));
            g->setVisible(c.Visivel);
            QVector<double> xs, ys;
            for (int k : TModeloScope::Decimar(c.X, c.Y, m.XMin(), m.XMax(), colunas)) {
                xs << c.X[k];
                ys << c.Y[k];
            }
            g->setData(xs, ys, true);
            graficos.push_back(g);
        }
        QImage antigo(principal->size(), QImage::Format_RGB32);
        principal->render(&antigo);
        for (QCPGraph *g : graficos) s->removeGraph(g);
        linhas->setVisible(true);

        int diferentes = 0;
        for (int y = 0; y < novo.height(); ++y)
            for (int x = 0; x < novo.width(); ++x) diferentes += novo.pixel(x, y) != antigo.pixel(x, y);
        EXPECT_EQ(diferentes, 0);
        const QString pasta = QCoreApplication::applicationDirPath() + "/artifacts";
        QDir().mkpath(pasta);
        novo.save(pasta + "/datalogger_linhas_" + v.nome + ".png");
        if (diferentes) antigo.save(pasta + "/datalogger_linhas_" + v.nome + "_graficos.png");
    }
}
