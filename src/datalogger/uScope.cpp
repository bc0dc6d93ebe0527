/*
 * TScope draws a TModeloScope on a QCustomPlot without using QCustomPlot's replot buffers. Model
 * signals only set pending flags through agendar and ask for a paint. Then paintEvent, or any
 * coordinate query, runs sincronizar first. When everything is pending, sincronizar rebuilds the
 * styles, the per-channel axes, the cursors, the link items and the marker items. It always ends
 * in sincronizarDados, which sets the ranges, lays out the plot and decimates each visible channel
 * into TLinhasScope's point lists. The mouse handlers turn a left drag into a live pan of the
 * model's range or into a zoom band applied on release, and they report clicks, hover channel and
 * position through signals.
 */
#include "uScope.h"

#include "GraficoLinhas.h"
#include "SysUtils.h"
#include "uConstantes.h"
#include "uLinhasScope.h"

#include <algorithm>
#include <cmath>

namespace {
// This is compared with the Manhattan length of the move, so a press moved 2 px right and 2 px
// down (2 + 2 = 4) already counts as a drag rather than a click.
constexpr int kDistanciaClique = 4;  // pixels a press may move and still be a click
constexpr int kDistanciaCanal = 5;   // pixels from a line that count as over it
constexpr int kFolgaEixo = 4;        // pixels a value axis shows beyond each end of its range

// Places an item position at a time on the x axis and at a fraction of the plot area's height,
// where 0 is the top and 1 the bottom. Vertical items therefore span the area whatever range the y
// axis has.
void posicaoVertical(QCPItemPosition *p, QCPAxis *x, QCPAxis *y, double tempo, double razaoY)
{
    p->setAxes(x, y);
    p->setTypeX(QCPItemPosition::ptPlotCoords);
    p->setTypeY(QCPItemPosition::ptAxisRectRatio);
    p->setCoords(tempo, razaoY);
}
} // namespace

TScope::TScope(QWidget *parent) : QCustomPlot(parent), FonteEixos(QStringLiteral("Myriad Pro"), 9)
{
    // QCustomPlot's own replot (into its paint buffers) never runs, the one its
    // constructor queued included: the chart is drawn at each paint instead.
    mReplotting = true;
    // A single TLinhasScope bound to the x axis draws every channel's line. Its Linhas vector is
    // sized and styled by sincronizar and filled with points by sincronizarDados.
    FLinhas = new TLinhasScope(this, xAxis);
    setAutoAddPlottableToLegend(false);
    setNoAntialiasingOnDrag(true);
    // No element is antialiased, which keeps dense decimated lines quick to draw at every paint.
    setNotAntialiasedElements(QCP::aeAll);
    setPlottingHint(QCP::phCacheLabels, true);
    yAxis->setVisible(false);
    // The hidden main axis stays the answer of eixo for any channel index outside the channel
    // axes, -1 included, so the model's main range applies there.
    yAxis->setRange(TModeloScope::EixoPrincipalMin, TModeloScope::EixoPrincipalMax);
    xAxis->setTicker(QSharedPointer<TTickerFormatado>::create(0, FormatoTempoGrafico));
    xAxis->setSubTicks(false);
    xAxis->grid()->setVisible(true);
    xAxis->grid()->setZeroLinePen(Qt::NoPen);
    axisRect()->setRangeDrag(Qt::Horizontal);
    // No built-in QCustomPlot interaction is used: dragging and zooming are done by the mouse
    // handlers below, through the model.
    setInteractions({});
    // Mouse tracking delivers moves without a button held, which the hover label and SobreCanal
    // need.
    setMouseTracking(true);

    // The zoom band and the hover label are made once, on the overlay layer. They are not listed
    // in FItens, so the item rebuild in sincronizar leaves them in place.
    FSelecao = new QCPItemRect(this);
    FSelecao->setVisible(false);
    FSelecao->setLayer(QStringLiteral("overlay"));
    FRotuloMouse = new QCPItemText(this);
    FRotuloMouse->setVisible(false);
    FRotuloMouse->setLayer(QStringLiteral("overlay"));
    FRotuloMouse->position->setType(QCPItemPosition::ptAbsolute);
    FRotuloMouse->setPositionAlignment(Qt::AlignLeft | Qt::AlignBottom);
    QFont f = font();
    f.setPointSize(10);
    FRotuloMouse->setFont(f);

    // A change to the model's content asks for a full rebuild, while a change of the shown range
    // asks only for ranges and data.
    connect(&FModelo, &TModeloScope::alterado, this, [this] { agendar(true); });
    connect(&FModelo, &TModeloScope::faixaAlterada, this, [this] { agendar(false); });
    agendar(true);
}

TScope::~TScope() = default;

void TScope::agendar(bool tudo)
{
    // Every request also resamples the data. The full flag is only raised here and is cleared in
    // sincronizar, so agendar(true) followed by agendar(false) still ends in one full rebuild at
    // the next paint.
    FPendenteDados = true;
    FPendenteTudo = FPendenteTudo || tudo;
    update();
}

void TScope::paintEvent(QPaintEvent *)
{
    // Pending work is done just before painting, so all the model's changes since the last paint
    // appear together.
    if (FPendenteTudo || FPendenteDados) sincronizar();
    QCPPainter p(this);
    if (mBackgroundBrush.style() != Qt::NoBrush) {
        // The plot area fills itself when drawn (within the clip QCustomPlot gives it); an
        // opaque fill there is not done twice.
        const QBrush area = axisRect()->backgroundBrush();
        const bool areaOpaca = area.style() == Qt::SolidPattern && area.color().alpha() == 255;
        QRegion fundo(mViewport);
        if (areaOpaca) fundo -= axisRect()->rect() & mViewport.translated(0, -1);
        for (const QRect &r : fundo) p.fillRect(r, mBackgroundBrush);
    }
    draw(&p);
    p.end();
    emit Desenhado();
}

void TScope::hideEvent(QHideEvent *event)
{
    // A hidden chart keeps none of the points it drew: they are taken again when shown.
    FLinhas->Liberar();
    // The flag makes the paint that follows a show decimate the points again.
    FPendenteDados = true;
    QCustomPlot::hideEvent(event);
}

QCPAxis *TScope::eixo(int canal)
{
    // Any index outside the channel axes, -1 included, falls back to the hidden main y axis.
    if (canal < 0 || canal >= int(FEixos.size())) return yAxis;
    return FEixos[size_t(canal)];
}

void TScope::sincronizar()
{
    // resizeEvent skips QCustomPlot's own handler, so the viewport is kept equal to the widget's
    // rectangle here as well.
    if (viewport() != rect()) setViewport(rect());
    if (FPendenteTudo) {
        FPendenteTudo = false;
        const TModeloScope &m = FModelo;
        setBackground(QBrush(m.CorFundo));
        axisRect()->setBackground(QBrush(m.CorArea));

        // Title.
        if (!m.Titulo.isEmpty() && !FTitulo) {
            plotLayout()->insertRow(0);
            FTitulo = new QCPTextElement(this, m.Titulo, QFont(font().family(), 10, QFont::Bold));
            plotLayout()->addElement(0, 0, FTitulo);
        }
        if (FTitulo) {
            FTitulo->setText(m.Titulo);
            FTitulo->setTextColor(m.CorTitulo);
        }

        // x axis.
        xAxis->setLabel(m.TituloX);
        xAxis->setLabelColor(m.CorTextoX);
        xAxis->setTickLabelColor(m.CorTextoX);
        xAxis->setTickLabelFont(FonteEixos);
        xAxis->setBasePen(QPen(m.CorLinhaX));
        xAxis->setTickPen(QPen(m.CorTextoX));
        xAxis->grid()->setPen(QPen(m.CorGrade, 0, Qt::DotLine));
        FRotuloMouse->setColor(m.CorTextoX);

        // One axis and one line per channel.
        const int n = m.QuantidadeCanais();
        FLinhas->Linhas.resize(size_t(n));
        // Axes are only removed from or added at the end, so channel i keeps axis i across
        // rebuilds. For example, going from 5 channels to 3 removes the last two axes and restyles
        // the first three below.
        while (int(FEixos.size()) > n) {
            axisRect()->removeAxis(FEixos.back());
            FEixos.pop_back();
        }
        while (int(FEixos.size()) < n) {
            QCPAxis *a = axisRect()->addAxis(QCPAxis::atRight);
            a->setTicker(QSharedPointer<TTickerFormatado>::create(0, QString()));
            a->setSubTicks(false);
            a->grid()->setVisible(false);
            FEixos.push_back(a);
        }
        // The lines above the channels' axes (on the main layer too: their inner ticks go
        // under the lines) and under the cursors and markers, which are made again below.
        FLinhas->setLayer(layer(QStringLiteral("main")));
        for (int i = 0; i < n; ++i) {
            const TCanalScope &c = m.Canal(i);
            QCPAxis *a = FEixos[size_t(i)];
            // A hidden channel shows no axis; a hidden axis computes no ticks either.
            const bool eixoVisivel = c.Eixo.Visivel && c.Visivel;
            a->setVisible(eixoVisivel);
            a->setTicks(eixoVisivel);
            a->setTickLabels(eixoVisivel);
            a->setLabel(c.Eixo.Titulo);
            QFont fl = FonteEixos;
            fl.setPointSize(12);
            fl.setBold(true);
            a->setLabelFont(fl);
            a->setTickLabelFont(FonteEixos);
            a->setLabelColor(c.Eixo.CorTitulo);
            a->setTickLabelColor(c.Eixo.CorTexto);
            a->setBasePen(QPen(c.Eixo.CorLinha));
            a->setTickPen(QPen(c.Eixo.CorLinha));
            TLinhasScope::TLinha &l = FLinhas->Linhas[size_t(i)];
            l.Eixo = a;
            l.Caneta = QPen(c.Cor, c.Largura);
            // Circle markers of 6 px, in the channel's colour, are drawn only when the channel
            // asks for them.
            l.Marcador = c.Marcadores ? QCPScatterStyle(QCPScatterStyle::ssCircle, c.Cor, 6)
                                      : QCPScatterStyle(QCPScatterStyle::ssNone);
            l.Visivel = c.Visivel;
        }

        // Cursors, links and markers.
        for (QCPAbstractItem *it : FItens) removeItem(it);
        FItens.clear();
        for (QCPGraph *g : FGraficosMarcadores) removeGraph(g);
        FGraficosMarcadores.clear();
        for (int i = 0; i < m.QuantidadeLigacoes(); ++i) {
            const TLigacaoScope &l = m.Ligacao(i);
            // A link naming a cursor index at or beyond the model's cursor count is skipped.
            if (l.Inicio >= m.QuantidadeCursores() || l.Fim >= m.QuantidadeCursores()) continue;
            const double a = m.Cursor(l.Inicio).Posicao, b = m.Cursor(l.Fim).Posicao;
            // The shading covers the whole height between the two cursors, whichever comes first,
            // and sits on the background layer behind the lines.
            if (l.SelecaoVisivel) {
                auto *r = new QCPItemRect(this);
                r->setLayer(QStringLiteral("background"));
                r->setPen(Qt::NoPen);
                r->setBrush(QBrush(l.CorSelecao));
                r->setClipToAxisRect(true);
                posicaoVertical(r->topLeft, xAxis, yAxis, std::min(a, b), 0);
                posicaoVertical(r->bottomRight, xAxis, yAxis, std::max(a, b), 1);
                FItens.push_back(r);
            }
            // A visible link shows either vertical text ending at the end cursor, 3% up from the
            // bottom, or a double arrow between the cursors 8% down from the top. In the arrow
            // case its text is centred with its bottom at 7%, just above the arrow.
            if (l.Visivel && l.RotuloVertical) {
                auto *texto = new QCPItemText(this);
                texto->setText(l.Texto);
                texto->setColor(m.CorTextoX);
                texto->setRotation(-90);
                texto->setClipToAxisRect(true);
                texto->setPositionAlignment(Qt::AlignRight | Qt::AlignBottom);
                posicaoVertical(texto->position, xAxis, yAxis, b, 0.03);
                FItens.push_back(texto);
            } else if (l.Visivel) {
                auto *linha = new QCPItemLine(this);
                linha->setPen(QPen(m.CorTextoX));
                linha->setHead(QCPLineEnding::esSpikeArrow);
                linha->setTail(QCPLineEnding::esSpikeArrow);
                posicaoVertical(linha->start, xAxis, yAxis, a, 0.08);
                posicaoVertical(linha->end, xAxis, yAxis, b, 0.08);
                FItens.push_back(linha);
                auto *texto = new QCPItemText(this);
                texto->setText(l.Texto);
                texto->setColor(m.CorTextoX);
                texto->setPositionAlignment(Qt::AlignHCenter | Qt::AlignBottom);
                posicaoVertical(texto->position, xAxis, yAxis, (a + b) / 2, 0.07);
                FItens.push_back(texto);
            }
        }
        for (int i = 0; i < m.QuantidadeCursores(); ++i) {
            const TCursorScope &c = m.Cursor(i);
            if (!c.Visivel) continue;
            auto *linha = new QCPItemLine(this);
            linha->setPen(QPen(c.Cor, 1));
            linha->setClipToAxisRect(true);
            // A vertical cursor spans the full height at its time. Any other orientation is a line
            // across the full width at a value on its channel's axis.
            if (c.Orientacao == Qt::Vertical) {
                posicaoVertical(linha->start, xAxis, yAxis, c.Posicao, 0);
                posicaoVertical(linha->end, xAxis, yAxis, c.Posicao, 1);
            } else {
                for (QCPItemPosition *p : {linha->start, linha->end}) {
                    p->setAxes(xAxis, eixo(c.Canal));
                    p->setTypeX(QCPItemPosition::ptAxisRectRatio);
                    p->setTypeY(QCPItemPosition::ptPlotCoords);
                }
                linha->start->setCoords(0, c.Posicao);
                linha->end->setCoords(1, c.Posicao);
            }
            FItens.push_back(linha);
        }
        for (int i = 0; i < m.QuantidadeGruposMarcadores(); ++i) {
            const TGrupoMarcadores &g = m.Marcadores(i);
            if (!g.Visivel || g.Pontos.isEmpty()) continue;
            QCPGraph *gr = addGraph(xAxis, eixo(g.Canal));
            gr->setLineStyle(QCPGraph::lsNone);
            // Triangles are twice the group's Tamanho in pixels; for example, Tamanho 4 gives 8 px
            // triangles, with no connecting line.
            gr->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssTriangle, g.Cor, g.Cor, g.Tamanho * 2));
            QVector<double> xs, ys;
            for (const QPointF &p : g.Pontos) {
                xs << p.x();
                ys << p.y();
            }
            gr->setData(xs, ys, true);
            FGraficosMarcadores.push_back(gr);
            for (int k = 0; k < g.Pontos.size(); ++k) {
                auto *t = new QCPItemText(this);
                t->setText(m.TextoMarcador(i, k, QStringLiteral("0.00"), FormatoRotacao));
                t->setColor(g.Cor);
                t->setClipToAxisRect(true);
                t->setPositionAlignment(Qt::AlignHCenter | Qt::AlignBottom);
                t->position->setAxes(xAxis, eixo(g.Canal));
                t->position->setCoords(g.Pontos[k]);
                FItens.push_back(t);
            }
        }
        FSelecao->setPen(QPen(m.CorSelecaoZoom));
        QColor sombra = m.CorSelecaoZoom;
        // The zoom band is outlined in the model's colour and filled with that colour at alpha 60
        // of 255.
        sombra.setAlpha(60);
        FSelecao->setBrush(sombra);
    }
    sincronizarDados();
}

void TScope::sincronizarDados()
{
    FPendenteDados = false;
    const TModeloScope &m = FModelo;
    xAxis->setRange(m.XMin(), m.XMax());
    // The label room decides the data width: lay out before counting columns.
    updateLayout();
    // There is one column per pixel of plot width, and at least one, so even a collapsed widget
    // still groups its samples.
    const int colunas = std::max(1, axisRect()->width());
    const int n = std::min(m.QuantidadeCanais(), int(FLinhas->Linhas.size()));
    // A few pixels beyond each end of a channel's range, so a line at an end is drawn
    // whole instead of along the chart's edge.
    const int altura = axisRect()->height();
    for (int i = 0; i < n; ++i) {
        const TEixoScope &e = m.Canal(i).Eixo;
        // Example: a range of 0..100 on a plot 208 px high gives folga = 100 × 4 / 200 = 2. The
        // axis then shows -2..102, so each end lies 4 px inside the area. Plots of 16 px or less
        // get no margin.
        const double folga = altura > 4 * kFolgaEixo ? (e.Maximo - e.Minimo) * kFolgaEixo / (altura - 2 * kFolgaEixo) : 0;
        FEixos[size_t(i)]->setRange(e.Minimo - folga, e.Maximo + folga);
    }
    // The new ranges' tick labels set the value axes' width: the plot area is laid out
    // again before the paint fills around it, or a strip the axes take from it would
    // keep what the window showed before ("1,75" beside "10000").
    if (n > 0) updateLayout();
    // Channels on one time base share their columns.
    const double *xColunas = nullptr;
    // The value -1 never equals a sample count, so the first visible channel always computes its
    // column groups.
    qsizetype nColunas = -1;
    TModeloScope::TColunas grupos;
    for (int i = 0; i < n; ++i) {
        const TCanalScope &c = m.Canal(i);
        QVector<QPointF> &dados = FLinhas->Linhas[size_t(i)].Pontos;
        // Every list is emptied, so a hidden channel draws nothing at all.
        dados.resize(0);
        if (c.Visivel) {
            // Only as many samples as both X and Y hold are used.
            const qsizetype amostras = std::min(c.X.size(), c.Y.size());
            // Groups are computed again only when the X data or the sample count differs from the
            // last channel's. Channels sharing one X vector of equal length reuse the same groups.
            if (c.X.constData() != xColunas || amostras != nColunas) {
                grupos = TModeloScope::Colunas(c.X, amostras, m.XMin(), m.XMax(), colunas);
                xColunas = c.X.constData();
                nColunas = amostras;
            }
            // Decimar returns indexes into the channel's samples; each index becomes one point
            // drawn.
            const QVector<int> idx = TModeloScope::Decimar(c.Y, grupos);
            dados.reserve(idx.size());
            for (int k : idx) dados.append(QPointF(c.X[k], c.Y[k])); // in the samples' order
        }
    }
}

void TScope::Atualizar()
{
    // Unlike a paint, this syncs even when nothing is pending, then repaints at once instead of
    // queueing the paint.
    sincronizar();
    repaint();
}

double TScope::ValorX(double pixelX)
{
    // Coordinate queries sync first, so their answers match the layout and ranges the next paint
    // will draw.
    if (FPendenteTudo || FPendenteDados) sincronizar();
    return xAxis->pixelToCoord(pixelX);
}

double TScope::PixelX(double x)
{
    if (FPendenteTudo || FPendenteDados) sincronizar();
    return xAxis->coordToPixel(x);
}

double TScope::ValorY(double pixelY, int canal)
{
    if (FPendenteTudo || FPendenteDados) sincronizar();
    return eixo(canal)->pixelToCoord(pixelY);
}

double TScope::PixelY(double y, int canal)
{
    if (FPendenteTudo || FPendenteDados) sincronizar();
    return eixo(canal)->coordToPixel(y);
}

int TScope::PontosDesenhados(int canal) const
{
    // Counts the points from the last decimation; this is 0 for an index outside the lines and for
    // a hidden channel.
    return canal >= 0 && canal < int(FLinhas->Linhas.size()) ? int(FLinhas->Linhas[size_t(canal)].Pontos.size()) : 0;
}

int TScope::CanalEm(const QPoint &pos)
{
    if (FPendenteTudo || FPendenteDados) sincronizar();
    // Only a point inside the plot area can hit a line.
    if (!axisRect()->rect().contains(pos)) return -1;
    const double x = xAxis->pixelToCoord(pos.x());
    int melhor = -1;
    // Starting at 5.5 px lets a line exactly 5 px away still count as a hit. The nearest line
    // wins, and because the test is strictly less-than, a tie keeps the lower index.
    double distancia = kDistanciaCanal + 0.5;
    for (int i = 0; i < FModelo.QuantidadeCanais(); ++i) {
        const TCanalScope &c = FModelo.Canal(i);
        double y = 0;
        // A channel for which ValorEmX finds no value at this time is skipped.
        if (!c.Visivel || !FModelo.ValorEmX(i, x, y)) continue;
        const double d = std::abs(eixo(i)->coordToPixel(y) - pos.y());
        if (d < distancia) {
            distancia = d;
            melhor = i;
        }
    }
    return melhor;
}

void TScope::resizeEvent(QResizeEvent *event)
{
    // QCustomPlot's resize handling is bypassed. The viewport is set here, and a new width needs
    // only a data pass for the new columns, not a full rebuild.
    QWidget::resizeEvent(event);
    setViewport(rect());
    agendar(false);
    emit Redimensionado();
}

void TScope::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        FPressionado = true;
        FArrastou = false;
        FInicioArraste = event->pos();
        // The range at the press is kept so that each move computes the pan from it, rather than
        // adding up small steps.
        FXMinArraste = FModelo.XMin();
        FXMaxArraste = FModelo.XMax();
        // The navigation mode is fixed at the press and holds for the whole drag.
        FArrastePan = FModelo.Navegacao == TNavegacao::Pan;
        emit MousePressionado(event->pos());
    }
    QWidget::mousePressEvent(event);
}

void TScope::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->pos();
    if (FPressionado && (pos - FInicioArraste).manhattanLength() >= kDistanciaClique) FArrastou = true;
    if (FPressionado && FArrastou) {
        const QRect area = axisRect()->rect();
        if (FArrastePan) {
            // Example: a range of 10..20 s over 500 px is 0.02 s per pixel. Dragging 50 px to the
            // left gives d = 50 × 0.02 = +1 s, passed to Deslocar with the range from the press.
            const double porPixel = (FXMaxArraste - FXMinArraste) / std::max(1, area.width());
            const double d = (FInicioArraste.x() - pos.x()) * porPixel;
            FModelo.Deslocar(FXMinArraste, FXMaxArraste, d);
        } else {
            // In zoom mode the band runs full height between the press time and the current time,
            // redrawn on each move.
            const double a = xAxis->pixelToCoord(FInicioArraste.x());
            const double b = xAxis->pixelToCoord(pos.x());
            posicaoVertical(FSelecao->topLeft, xAxis, yAxis, std::min(a, b), 0);
            posicaoVertical(FSelecao->bottomRight, xAxis, yAxis, std::max(a, b), 1);
            FSelecao->setVisible(true);
            update();
        }
    }
    // ValorX also brings the view up to date before the move is reported.
    const double x = ValorX(pos.x());
    emit MouseMovido(x, pos);
    const int canal = CanalEm(pos);
    if (canal != FCanalSob) {
        FCanalSob = canal;
        emit SobreCanal(canal);
    }
    // The text is asked for only while no button is held, so the label is hidden during a drag.
    const QString texto = TextoRotuloMouse && !FPressionado ? TextoRotuloMouse() : QString();
    // The label is refreshed when its visibility or text changes, and at every move while it is
    // shown, so it follows the pointer at 12 px to the right and 4 px above.
    if (texto.isEmpty() != !FRotuloMouse->visible() || (!texto.isEmpty() && texto != FRotuloMouse->text())
        || FRotuloMouse->visible()) {
        FRotuloMouse->setVisible(!texto.isEmpty());
        FRotuloMouse->setText(texto);
        FRotuloMouse->position->setCoords(pos.x() + 12, pos.y() - 4);
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void TScope::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && FPressionado) {
        FPressionado = false;
        // A release without a drag is a click. A zoom drag hands the stretch to the model in
        // increasing order, and calls update() itself only when Zoom returns false, which repaints
        // without the band just hidden.
        if (!FArrastou) {
            emit Clicado(event->pos());
        } else if (!FArrastePan) {
            FSelecao->setVisible(false);
            const double a = xAxis->pixelToCoord(FInicioArraste.x());
            const double b = xAxis->pixelToCoord(event->pos().x());
            if (!FModelo.Zoom(std::min(a, b), std::max(a, b))) update();
        } else {
            // A pan ends; the scroll bar follows the moved view as after a zoom.
            emit FModelo.zoomAlterado();
        }
    }
    QWidget::mouseReleaseEvent(event);
}

void TScope::leaveEvent(QEvent *event)
{
    // Leaving the widget hides the hover label, repainting only if the label was shown.
    if (FRotuloMouse->visible()) {
        FRotuloMouse->setVisible(false);
        update();
    }
    QCustomPlot::leaveEvent(event);
}
