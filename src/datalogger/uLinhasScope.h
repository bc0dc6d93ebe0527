#pragma once
// The lines of a scope's channels as one QCustomPlot layerable. Each channel is drawn
// as a QCPGraph with a line and no adaptive sampling draws it (the same pen, markers
// and clip, so the same pixels). On a window's raster back buffer (scaled or not) the lines' area is
// cut into vertical slabs painted at the same time on several threads, each slab with
// only the points near its columns, so the work of a redraw is shared among them
// instead of repeated by each.
//
// The channels keep the order they are drawn in: a later channel covers an earlier one
// where they cross, as the graphs did.

#include <QImage>
#include <QPen>
#include <QPointF>
#include <QVector>
#include <qcustomplot.h>
#include <vector>

class TLinhasScope : public QCPLayerable {
public:
    struct TLinha {
        QCPAxis *Eixo = nullptr; // the value axis
        QPen Caneta;
        QCPScatterStyle Marcador; // ssNone: no marker on the points
        bool Visivel = true;
        // (time, value), in increasing time.
        QVector<QPointF> Pontos;
    };

    // Joins the plot's current layer, drawn against the key axis eixoX.
    TLinhasScope(QCustomPlot *grafico, QCPAxis *eixoX);

    std::vector<TLinha> Linhas;

    // Lets go of the points (a hidden chart keeps none).
    void Liberar();
    // Slabs of the last drawing: 1 when it was painted on one thread.
    int Faixas() const { return FFaixas; }

protected:
    QRect clipRect() const override;
    void applyDefaultAntialiasingHint(QCPPainter *painter) const override;
    void draw(QCPPainter *painter) override;

private:
    // The lines that reach the columns of faixa, with p (clipped by the caller).
    void desenhar(QCPPainter &p, const QRectF &faixa) const;

    // The image a painter paints when the slabs may paint it straight (the raster back
    // buffer of a window at any pixel ratio, the lines' whole area in it and in the
    // painted region), with the painter's offset in it; nullptr otherwise.
    QImage *imagemDoPintor(QCPPainter *painter, const QRect &area, QPointF &deslocamento) const;

    QCPAxis *FEixoX;
    int FFaixas = 1;
};
