// Drawing speed of the largest recording (255 pages of 50 samples, 20 channels):
// the first paint of a new window, then zoom and pan redraws; and its datalog file
// opened to the first paint. Disabled in the normal
// run; the ctest entry benchmark_grafico runs it and prints the figures.

#include "CHILDWIN.h"
#include "GravacaoDeTeste.h"
#include "uCanaisDatalog.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using BenchmarkJanelaGrafico = JanelaFixture;

TEST_F(BenchmarkJanelaGrafico, DISABLED_PrimeiraPinturaERedesenhos)
{
    principal->resize(1357, 791);
    TGravacao g = GerarGravacao(20, 255 * 50, 50);
    principal->show();
    principal->TimerAbout->stop();
    principal->TimerAtualizacao->stop();
    principal->pgPrincipal->setCurrentWidget(principal->tbDatalogger);
    QApplication::processEvents();

    QElapsedTimer t;
    t.start();
    TMDIChild *w = servicos->AbrirGravacao(std::move(g), QStringLiteral("Grande"), QStringLiteral("Grande.zmbx"));
    ASSERT_TRUE(w);
    const double construcao = t.nsecsElapsed() / 1e6;
    QApplication::sendPostedEvents();
    TScope *s = w->SLScope1;
    s->Atualizar();
    const double sincronizado = t.nsecsElapsed() / 1e6;
    QImage imagem(w->size(), QImage::Format_ARGB32_Premultiplied);
    w->render(&imagem);
    const double primeira = t.nsecsElapsed() / 1e6;
    std::printf("[ benchmark ] construcao da janela %.1f ms, grafico sincronizado %.1f ms\n", construcao, sincronizado);

    TModeloScope &m = s->Modelo();
    const double inicio = m.XMin(), fim = m.XMax();
    QImage grafico(s->size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> tempos;
    for (int i = 0; i < 50; ++i) {
        t.restart();
        if (i % 2 == 0) {
            // Zoom in towards the middle, and back out.
            const double largura = (fim - inicio) / (1 + (i % 10));
            const double centro = (inicio + fim) / 2;
            m.Zoom(centro - largura / 2, centro + largura / 2);
        } else {
            const double d = (m.XMax() - m.XMin()) * 0.1;
            m.SetFaixaX(m.XMin() + d, m.XMax() + d);
        }
        s->Atualizar();
        QPainter p(&grafico);
        s->render(&p);
        tempos.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(tempos.begin(), tempos.end());
    double soma = 0;
    for (double v : tempos) soma += v;
    // Whatever the range, no more than two points per pixel column reach QCustomPlot.
    EXPECT_LE(s->PontosDesenhados(0), 2 * s->axisRect()->width() + 4);
    std::printf("[ benchmark ] janela de 20 canais x 12750 amostras: primeira pintura %.1f ms (meta 100 ms)\n",
                primeira);
    std::printf("[ benchmark ] 50 redesenhos de zoom e deslocamento: mediana %.1f ms, media %.1f ms, pior %.1f ms "
                "(meta 16 ms)\n",
                tempos[tempos.size() / 2], soma / double(tempos.size()), tempos.back());
}

// Opening the largest recording from its datalog file to the first paint of its window.
TEST_F(BenchmarkJanelaGrafico, DISABLED_AbrirArquivoAtePrimeiraPintura)
{
    principal->resize(1357, 791);
    principal->show();
    principal->TimerAbout->stop();
    principal->TimerAtualizacao->stop();
    principal->pgPrincipal->setCurrentWidget(principal->tbDatalogger);
    QTemporaryDir pasta;
    TArquivoDatalog a;
    a.Gravacao = GerarGravacao(0, 0, 50);
    TGravacao g = GerarGravacao(20, 255 * 50, 50);
    // The 20 channels of the table, with the generated codes.
    for (int i = 0; i < QuantidadeCanaisDatalog; ++i) {
        TCanalGravacao &c = a.Gravacao.AdicionarCanal(CanaisDatalog[i].Tag);
        c.Codigos = g.Canais[size_t(i)].Codigos;
        c.Escala = CanaisDatalog[i].Escala;
    }
    SalvarArquivoDatalog(pasta.path() + QStringLiteral("/Grande.zmbx"), a);
    QApplication::processEvents();

    QElapsedTimer t;
    t.start();
    servicos->AbreArquivo(pasta.path(), QStringLiteral("Grande.zmbx"));
    TMDIChild *w = servicos->JanelaAtiva();
    ASSERT_TRUE(w);
    const double lido = t.nsecsElapsed() / 1e6;
    QApplication::sendPostedEvents();
    w->SLScope1->Atualizar();
    QImage imagem(w->size(), QImage::Format_ARGB32_Premultiplied);
    w->render(&imagem);
    const double total = t.nsecsElapsed() / 1e6;
    EXPECT_EQ(w->Gravacao.Amostras(), 255 * 50);
    std::printf("[ benchmark ] arquivo de 20 canais x 12750 amostras: lido e janela montada %.1f ms, primeira pintura "
                "%.1f ms (meta 150 ms)\n",
                lido, total);
}
