#include "uLinhasScope.h"

#include <QRunnable>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

constexpr int kMaxFaixas = 6;       // threads painting one chart, the GUI thread's included
constexpr int kLarguraMinima = 96;  // pixel columns below which a slab is not worth a thread

struct TPoolFaixas : QThreadPool {
    TPoolFaixas() { setMaxThreadCount(kMaxFaixas - 1); }
};

QThreadPool &pool()
{
    static TPoolFaixas p;
    return p;
}

// QCustomPlot's polyline (QCPAbstractPlottable1D::drawPolyline): a 1-pixel pen is drawn
// cosmetic, and a point that is not a number breaks the line.
void polilinha(QCPPainter &p, const QVector<QPointF> &pontos)
{
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < pontos.size(); ++i) {
        const QPointF &q = pontos[i];
        if (std::isnan(q.x()) || std::isnan(q.y()) || std::isinf(q.y())) {
            p.drawPolyline(pontos.constData() + inicio, int(i - inicio));
            inicio = i + 1;
        }
    }
    p.drawPolyline(pontos.constData() + inicio, int(pontos.size() - inicio));
}

class TFaixa : public QRunnable {
public:
    TFaixa(std::function<void()> f, QSemaphore &feito) : FFuncao(std::move(f)), FFeito(feito) { setAutoDelete(false); }
    void run() override
    {
        FFuncao();
        FFeito.release();
    }

private:
    std::function<void()> FFuncao;
    QSemaphore &FFeito;
};

} // namespace

TLinhasScope::TLinhasScope(QCustomPlot *grafico, QCPAxis *eixoX) : QCPLayerable(grafico), FEixoX(eixoX) {}

void TLinhasScope::Liberar()
{
    for (TLinha &l : Linhas) {
        l.Pontos.clear();
        l.Pontos.squeeze();
    }
}

QRect TLinhasScope::clipRect() const { return FEixoX->axisRect()->rect(); }

void TLinhasScope::applyDefaultAntialiasingHint(QCPPainter *painter) const
{
    applyAntialiasingHint(painter, mAntialiased, QCP::aePlottables);
}

QImage *TLinhasScope::imagemDoPintor(QCPPainter *painter, const QRect &area, QPointF &deslocamento) const
{
    if (painter->modes().testFlag(QCPPainter::pmVectorized)) return nullptr;
    QPaintEngine *motor = painter->paintEngine();
    if (!motor || motor->type() != QPaintEngine::Raster) return nullptr;
    QPaintDevice *dispositivo = motor->paintDevice();
    if (!dispositivo || dispositivo->devType() != QInternal::Image) return nullptr;
    auto *imagem = static_cast<QImage *>(dispositivo);
    if (imagem->format() != QImage::Format_RGB32 && imagem->format() != QImage::Format_ARGB32_Premultiplied) return nullptr;
    // The painter maps to the image by its pixel ratio and an offset, which the slabs' painters repeat.
    const qreal razao = imagem->devicePixelRatio();
    const QTransform t = painter->deviceTransform();
    if (t.type() > QTransform::TxScale || !qFuzzyCompare(t.m11(), razao) || !qFuzzyCompare(t.m22(), razao)) return nullptr;
    deslocamento = QPointF(t.dx() / razao, t.dy() / razao);
    // Only pixels this paint may change: inside the image and the region being painted
    // (a region that holds only part of the area leaves the rest as it is on screen).
    const QRect alvo = t.mapRect(area);
    if (!imagem->rect().contains(alvo)) return nullptr;
    const QRegion sistema = motor->systemClip();
    if (!sistema.isEmpty() && !QRegion(alvo).subtracted(sistema).isEmpty()) return nullptr;
    return imagem;
}

void TLinhasScope::draw(QCPPainter *painter)
{
    if (FEixoX->range().size() <= 0) return;
    // The clip QCPLayer gives its children.
    const QRect area = clipRect().translated(0, -1);
    QPointF deslocamento;
    QImage *imagem = imagemDoPintor(painter, area, deslocamento);
    const int faixas = std::clamp(std::min(QThread::idealThreadCount(), area.width() / kLarguraMinima), 1, kMaxFaixas);
    FFaixas = imagem ? faixas : 1;
    if (FFaixas == 1) {
        painter->setClipRect(area);
        desenhar(*painter, area);
        return;
    }

    // The slabs paint the image the painter paints (the window's back buffer), each
    // through an image object of its own over the same pixels and clipped to its
    // columns, so no two threads write one pixel; the painter waits meanwhile. The
    // slabs' edges fall on whole pixels of the image, whatever its pixel ratio.
    uchar *const bits = imagem->bits();
    const QSize tamanho = imagem->size();
    const qsizetype linha = imagem->bytesPerLine();
    const QImage::Format formato = imagem->format();
    const qreal razao = imagem->devicePixelRatio();
    const QRect pixels = painter->deviceTransform().mapRect(area);
    auto faixa = [&](int k) {
        const int x0 = pixels.left() + pixels.width() * k / faixas;
        const int x1 = pixels.left() + pixels.width() * (k + 1) / faixas;
        QImage alvo(bits, tamanho.width(), tamanho.height(), linha, formato);
        alvo.setDevicePixelRatio(razao);
        QCPPainter p(&alvo);
        p.setTransform(QTransform::fromTranslate(deslocamento.x(), deslocamento.y()));
        const QRectF colunas(QPointF(x0, pixels.top()) / razao, QPointF(x1, pixels.bottom() + 1) / razao);
        p.setClipRect(colunas.translated(-deslocamento));
        desenhar(p, colunas.translated(-deslocamento));
    };
    QSemaphore feito;
    std::vector<std::unique_ptr<TFaixa>> tarefas;
    for (int k = 1; k < faixas; ++k) {
        tarefas.push_back(std::make_unique<TFaixa>([&faixa, k] { faixa(k); }, feito));
        pool().start(tarefas.back().get());
    }
    faixa(0);
    // Slabs no thread has taken yet (a busy machine) are painted here.
    for (auto &t : tarefas)
        if (pool().tryTake(t.get())) t->run();
    feito.acquire(int(tarefas.size()));
}

void TLinhasScope::desenhar(QCPPainter &p, const QRectF &faixa) const
{
    const double a = FEixoX->range().lower, b = FEixoX->range().upper;
    QVector<QPointF> pixels;
    for (const TLinha &l : Linhas) {
        if (!l.Visivel || l.Pontos.isEmpty() || !l.Eixo) continue;
        // QCustomPlot draws the points in the visible range and one beyond each end.
        auto menor = [](const QPointF &p, double x) { return p.x() < x; };
        auto maior = [](double x, const QPointF &p) { return x < p.x(); };
        const QPointF *inicio = l.Pontos.constData(), *fim = inicio + l.Pontos.size();
        const QPointF *lo = std::lower_bound(inicio, fim, a, menor);
        const QPointF *hi = std::upper_bound(inicio, fim, b, maior);
        if (lo != inicio) --lo;
        if (hi != fim) ++hi;
        // Of those, the points near this slab's columns: two more beyond each side, so
        // the segments that cross its edges are drawn whole.
        const int margem = 4 + int(std::ceil(l.Caneta.widthF())) + int(std::ceil(l.Marcador.size()));
        double ka = FEixoX->pixelToCoord(faixa.left() - margem);
        double kb = FEixoX->pixelToCoord(faixa.right() + margem);
        if (ka > kb) std::swap(ka, kb);
        const QPointF *i0 = lo + std::max<qsizetype>(0, std::lower_bound(lo, hi, ka, menor) - lo - 2);
        const QPointF *i1 = hi - std::max<qsizetype>(0, hi - std::upper_bound(lo, hi, kb, maior) - 2);
        if (i1 <= i0) continue;
        pixels.resize(i1 - i0);
        for (qsizetype k = 0; k < pixels.size(); ++k)
            pixels[k] = QPointF(FEixoX->coordToPixel(i0[k].x()), l.Eixo->coordToPixel(i0[k].y()));

        if (l.Caneta.style() != Qt::NoPen && l.Caneta.color().alpha() != 0) {
            QPen caneta = l.Caneta;
            if (qFuzzyCompare(caneta.widthF(), 1.0)) caneta.setWidth(0);
            applyAntialiasingHint(&p, mAntialiased, QCP::aePlottables);
            p.setPen(caneta);
            p.setBrush(Qt::NoBrush);
            polilinha(p, pixels);
        }
        if (!l.Marcador.isNone()) {
            applyAntialiasingHint(&p, true, QCP::aeScatters);
            l.Marcador.applyTo(&p, l.Caneta);
            for (qsizetype k = 0; k < pixels.size(); ++k)
                if (!std::isnan(i0[k].y())) l.Marcador.drawShape(&p, pixels[k].x(), pixels[k].y());
        }
    }
}
