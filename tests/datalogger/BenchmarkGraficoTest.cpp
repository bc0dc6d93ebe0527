// Drawing speed and memory of the largest recording (255 pages of 50 samples, 20
// channels, noisy like a real recording) in a main window of 1920 x 1080: the first
// paint of the process's first chart window (and of a second one), zoom and pan
// redraws (through the event loop, and as a user does them with a synchronous paint
// after each change), the datalog file opened to its first paint, and 15 such windows'
// resident memory. Each figure is printed beside a peer measured in the same run: the
// same points drawn as one plain QPainter polyline per channel on an image of the
// chart's size (for the user's redraws, the decimated points the chart draws).
// Redraws are also timed at a pixel ratio of 2 beside 1 (a scaled laptop display).
// Disabled in the normal run; the ctest entries benchmark_grafico* run them, one
// process each, and none fails on a time.

#include "CHILDWIN.h"
#include "GravacaoDeTeste.h"
#include "uCanaisDatalog.h"
#include "uLinhasScope.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QThread>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kLargura = 1920;
constexpr int kAltura = 1080;

double ms(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

// Counts the paints a widget receives.
class ContadorPinturas : public QObject {
public:
    explicit ContadorPinturas(QWidget *w) { w->installEventFilter(this); }
    int pinturas = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) ++pinturas;
        return false;
    }
};

// Runs the event loop until the widget has painted once more (or 10 s went by).
void esperarPintura(ContadorPinturas &contador)
{
    const int antes = contador.pinturas;
    QElapsedTimer limite;
    limite.start();
    while (contador.pinturas == antes && limite.elapsed() < 10000) QCoreApplication::processEvents();
}

// The peer: each channel's points (its own y range, the shared time range) as one
// QPainter polyline, 1 pixel wide, on an image of the chart area's size. Milliseconds.
double PolilinhaMs(const TGravacao &g, const QSize &tamanho)
{
    QImage imagem(tamanho, QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer t;
    t.start();
    imagem.fill(Qt::black);
    QPainter p(&imagem);
    const double t0 = g.Canais.front().Segundos(0);
    const double t1 = g.Canais.front().Segundos(g.Canais.front().Count() - 1);
    QVector<QPointF> pontos;
    for (const TCanalGravacao &c : g.Canais) {
        const double lo = c.Minimo, hi = c.Maximo > c.Minimo ? c.Maximo : c.Minimo + 1;
        pontos.resize(c.Count());
        for (int i = 0; i < c.Count(); ++i)
            pontos[i] = QPointF((c.Segundos(i) - t0) / (t1 - t0) * tamanho.width(),
                                (hi - c.Valor(i)) / (hi - lo) * tamanho.height());
        p.setPen(QPen(c.Cor, 1));
        p.drawPolyline(pontos.constData(), int(pontos.size()));
    }
    p.end();
    return ms(t);
}

double MedianaPolilinha(const TGravacao &g, const QSize &tamanho)
{
    std::vector<double> v;
    for (int i = 0; i < 5; ++i) v.push_back(PolilinhaMs(g, tamanho));
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The points the chart draws for its current view, in the pixels of an image of the
// chart's size, per visible channel: its samples decimated to the plot's pixel columns
// as the chart decimates them.
struct PontosDaVista {
    std::vector<QVector<QPointF>> Linhas;
    std::vector<QColor> Cores;
    qsizetype Quantidade = 0;
};

PontosDaVista PontosDecimados(TScope &s)
{
    const TModeloScope &m = s.Modelo();
    const int colunas = std::max(1, s.axisRect()->width());
    PontosDaVista r;
    for (int i = 0; i < m.QuantidadeCanais(); ++i) {
        const TCanalScope &c = m.Canal(i);
        if (!c.Visivel) continue;
        QVector<QPointF> linha;
        for (int k : TModeloScope::Decimar(c.X, c.Y, m.XMin(), m.XMax(), colunas))
            linha << QPointF(s.PixelX(c.X[k]), s.PixelY(c.Y[k], i));
        r.Quantidade += linha.size();
        r.Linhas.push_back(std::move(linha));
        r.Cores.push_back(c.Cor);
    }
    return r;
}

// The peer of a redraw: the image cleared and each channel's points drawn as one plain
// QPainter polyline of a cosmetic pen (1 pixel wide, the way QCustomPlot draws a 1-pixel
// line), clipped to the image: Qt's raster engine draws a clipped line several times
// faster than an unclipped one, with the same pixels. Milliseconds.
double PolilinhaMs(const PontosDaVista &pontos, QImage &imagem)
{
    QElapsedTimer t;
    t.start();
    imagem.fill(Qt::black);
    QPainter p(&imagem);
    p.setClipRect(imagem.rect());
    for (size_t i = 0; i < pontos.Linhas.size(); ++i) {
        p.setPen(QPen(pontos.Cores[i], 0)); // cosmetic: the fastest 1-pixel line
        p.drawPolyline(pontos.Linhas[i].constData(), int(pontos.Linhas[i].size()));
    }
    p.end();
    return ms(t);
}

double Mediana(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Resident memory of this process (VmRSS), in MB.
double ResidenteMB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray &linha : f.readAll().split('\n'))
        if (linha.startsWith("VmRSS:")) return linha.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

} // namespace

class BenchmarkJanelaGrafico : public JanelaFixture {
protected:
    void mostrarPrincipal()
    {
        principal->show();
        principal->TimerAbout->stop();
        principal->TimerAtualizacao->stop();
        // After the first show, which takes the screen's size.
        principal->resize(kLargura, kAltura);
        principal->pgPrincipal->setCurrentWidget(principal->tbDatalogger);
        // The main window settled at its size (on a display server its repaint and the
        // server's replies take a while), so the figures are the chart window's alone.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 300) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
    }
};

TEST_F(BenchmarkJanelaGrafico, DISABLED_PrimeiraPinturaERedesenhos)
{
    mostrarPrincipal();
    TGravacao g = GerarGravacaoRuidosa();
    const TGravacao copia = g;

    // From the build of the process's first chart window to its chart on the screen.
    QElapsedTimer t;
    t.start();
    TMDIChild *w = servicos->AbrirGravacao(std::move(g), QStringLiteral("Grande"), QStringLiteral("Grande.zmbx"));
    ASSERT_TRUE(w);
    const double construcao = ms(t);
    TScope *s = w->SLScope1;
    ContadorPinturas pinturas(s);
    esperarPintura(pinturas);
    const double primeira = ms(t);
    ASSERT_GT(pinturas.pinturas, 0);

    const QSize area = s->axisRect()->rect().size();
    const double polilinha = MedianaPolilinha(copia, area);

    TModeloScope &m = s->Modelo();
    const double inicio = m.XMin(), fim = m.XMax();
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
        esperarPintura(pinturas);
        tempos.push_back(ms(t));
    }
    std::sort(tempos.begin(), tempos.end());
    double soma = 0;
    for (double v : tempos) soma += v;
    const double mediana = tempos[tempos.size() / 2];
    // Whatever the range, no more than two points per pixel column reach QCustomPlot.
    EXPECT_LE(s->PontosDesenhados(0), 2 * s->axisRect()->width() + 4);
    std::printf("[ benchmark ] janela %dx%d, grafico %dx%d, 20 canais x %d amostras com ruido\n", kLargura, kAltura,
                area.width(), area.height(), copia.Amostras());
    std::printf("[ benchmark ] primeira pintura da primeira janela do processo: %.1f ms (construcao %.1f ms); "
                "polilinha QPainter dos mesmos pontos %.1f ms; razao %.2f (metas 60 ms e 3x)\n",
                primeira, construcao, polilinha, primeira / polilinha);
    std::printf("[ benchmark ] 50 redesenhos de zoom e deslocamento: mediana %.1f ms, media %.1f ms, pior %.1f ms; "
                "razao da mediana a polilinha %.2f (meta 16 ms)\n",
                mediana, soma / double(tempos.size()), tempos.back(), mediana / polilinha);

    // A second window of the same recording: what the first paid for and later ones reuse.
    t.restart();
    TMDIChild *w2 = servicos->AbrirGravacao(TGravacao(copia), QStringLiteral("Grande 2"), QStringLiteral("Grande2.zmbx"));
    ASSERT_TRUE(w2);
    const double construcao2 = ms(t);
    ContadorPinturas pinturas2(w2->SLScope1);
    esperarPintura(pinturas2);
    const double segunda = ms(t);
    std::printf("[ benchmark ] primeira pintura da segunda janela: %.1f ms (construcao %.1f ms); a primeira pagou "
                "%.1f ms a mais\n",
                segunda, construcao2, primeira - segunda);
}

// Zoom and pan as a user does them on the largest recording: the view alternates between
// the whole recording and half of it moving right by a tenth, each change followed by a
// synchronous paint. Beside each redraw, the peer draws the same decimated points.
TEST_F(BenchmarkJanelaGrafico, DISABLED_ZoomEDeslocamento)
{
    mostrarPrincipal();
    TMDIChild *w = servicos->AbrirGravacao(GerarGravacaoRuidosa(), QStringLiteral("Grande"),
                                           QStringLiteral("Grande.zmbx"));
    ASSERT_TRUE(w);
    TScope *s = w->SLScope1;
    ContadorPinturas pinturas(s);
    esperarPintura(pinturas);

    TModeloScope &m = s->Modelo();
    const double inicio = m.XMin(), fim = m.XMax(), largura = fim - inicio;
    // Opaque, as a window's back buffer.
    QImage imagem(s->size(), QImage::Format_RGB32);
    // The same chart painted into back buffers at pixel ratios 1 and 2.
    QImage escala1(s->size(), QImage::Format_RGB32), escala2(s->size() * 2, QImage::Format_RGB32);
    escala2.setDevicePixelRatio(2);
    TLinhasScope *linhas = nullptr;
    for (QCPLayerable *l : s->layer(QStringLiteral("main"))->children())
        if (!linhas) linhas = dynamic_cast<TLinhasScope *>(l);
    ASSERT_TRUE(linhas);
    std::vector<double> em1, em2;
    int faixas1 = 0, faixas2 = 0;
    std::vector<double> inteira, metade, pares, razoes;
    qsizetype pontosInteira = 0, pontosMetade = 0;
    for (int i = 0; i < 80; ++i) {
        const bool toda = i % 2 == 0;
        const double a = toda ? inicio : inicio + (i / 2 % 6) * largura / 10;
        const double b = toda ? fim : a + largura / 2;
        QElapsedTimer t;
        t.start();
        m.SetFaixaX(a, b);
        s->repaint();
        const double redesenho = ms(t);
        const PontosDaVista pontos = PontosDecimados(*s);
        const double par = PolilinhaMs(pontos, imagem);
        t.restart();
        s->render(&escala1);
        const double r1 = ms(t);
        faixas1 = linhas->Faixas();
        t.restart();
        s->render(&escala2);
        const double r2 = ms(t);
        faixas2 = linhas->Faixas();
        if (i < 10) continue; // caches and the CPU's clock settle first
        em1.push_back(r1);
        em2.push_back(r2);
        (toda ? inteira : metade).push_back(redesenho);
        (toda ? pontosInteira : pontosMetade) = pontos.Quantidade;
        pares.push_back(par);
        razoes.push_back(redesenho / par);
    }
    std::vector<double> todos = inteira;
    todos.insert(todos.end(), metade.begin(), metade.end());
    std::printf("[ benchmark ] grafico %dx%d (area dos dados %dx%d); %lld pontos decimados com a gravacao inteira, "
                "%lld com metade\n",
                s->width(), s->height(), s->axisRect()->width(), s->axisRect()->height(), (long long)pontosInteira,
                (long long)pontosMetade);
    std::printf("[ benchmark ] zoom e deslocamento com repaint(): mediana %.1f ms (gravacao inteira %.1f ms, metade "
                "%.1f ms, pior %.1f ms); polilinha QPainter dos mesmos pontos %.1f ms; razao mediana %.2f "
                "(metas 10 ms e 1.5x)\n",
                Mediana(todos), Mediana(inteira), Mediana(metade), *std::max_element(todos.begin(), todos.end()),
                Mediana(pares), Mediana(razoes));
    std::printf("[ benchmark ] o mesmo grafico pintado numa imagem: escala 1 mediana %.1f ms (%d faixas), escala 2 "
                "mediana %.1f ms (%d faixas); razao %.2f\n",
                Mediana(em1), faixas1, Mediana(em2), faixas2, Mediana(em2) / Mediana(em1));
}

// Opening the largest recording from its datalog file to the first paint of its window.
TEST_F(BenchmarkJanelaGrafico, DISABLED_AbrirArquivoAtePrimeiraPintura)
{
    mostrarPrincipal();
    QTemporaryDir pasta;
    TArquivoDatalog a;
    a.Gravacao = GerarGravacaoRuidosa();
    const TGravacao copia = a.Gravacao;
    SalvarArquivoDatalog(pasta.path() + QStringLiteral("/Grande.zmbx"), a);
    QCoreApplication::processEvents();

    QElapsedTimer t;
    t.start();
    servicos->AbreArquivo(pasta.path(), QStringLiteral("Grande.zmbx"));
    TMDIChild *w = servicos->JanelaAtiva();
    ASSERT_TRUE(w);
    const double lido = ms(t);
    ContadorPinturas pinturas(w->SLScope1);
    esperarPintura(pinturas);
    const double total = ms(t);
    EXPECT_EQ(w->Gravacao.Amostras(), 255 * 50);
    const double polilinha = MedianaPolilinha(copia, w->SLScope1->axisRect()->rect().size());
    std::printf("[ benchmark ] arquivo de 20 canais x 12750 amostras: lido e janela montada %.1f ms, primeira pintura "
                "%.1f ms; polilinha %.1f ms; razao %.2f\n",
                lido, total, polilinha, total / polilinha);
}

// Fifteen windows of the largest recording: the resident memory once the last is shown.
TEST_F(BenchmarkJanelaGrafico, DISABLED_MemoriaDeQuinzeJanelas)
{
    mostrarPrincipal();
    const TGravacao g = GerarGravacaoRuidosa();
    const double antes = ResidenteMB();
    for (int i = 0; i < IServicosDatalogger::MaxGraficos; ++i) {
        TMDIChild *w = servicos->AbrirGravacao(TGravacao(g), QStringLiteral("G%1").arg(i),
                                               QStringLiteral("G%1.zmbx").arg(i));
        ASSERT_TRUE(w);
        ContadorPinturas pinturas(w->SLScope1);
        esperarPintura(pinturas);
    }
    EXPECT_EQ(servicos->QuantidadeJanelas(), IServicosDatalogger::MaxGraficos);
    const double depois = ResidenteMB();
    // The recording's own codes, the least a window can hold.
    double codigosMB = 0;
    for (const TCanalGravacao &c : g.Canais) codigosMB += double(c.Codigos.size()) * double(sizeof(int32_t)) / 1048576.0;
    const double porJanela = (depois - antes) / IServicosDatalogger::MaxGraficos;
    std::printf("[ benchmark ] 15 janelas de 20 canais x 12750 amostras em %dx%d: residente %.1f MB (meta 150 MB, "
                "razao %.2f); antes das janelas %.1f MB, %.2f MB por janela = %.1f vezes os codigos da gravacao "
                "(%.2f MB)\n",
                kLargura, kAltura, depois, depois / 150.0, antes, porJanela, porJanela / codigosMB, codigosMB);
}
