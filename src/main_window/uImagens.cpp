/*
 * Paints the program's small pictures into transparent pixmaps of a given size: a flag for each
 * language index, the brand logo and a manual cover. Each function opens its own antialiased
 * painter on a fresh pixmap and returns it. Colours come from TCores or are fixed RGB values. None
 * of the functions keeps state between calls.
 */
#include "uImagens.h"

#include "uCores.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

namespace {

void brasil(QPainter &p, const QRectF &r)
{
    // Green field, then a yellow rhombus inset 8 % of the width and 12 % of the height, then a
    // blue disc 22 % of the height in radius.
    p.fillRect(r, QColor(0, 156, 59));
    const QPointF c = r.center();
    const double mx = r.width() * 0.08, my = r.height() * 0.12;
    p.setBrush(QColor(255, 223, 0));
    p.drawPolygon(QPolygonF({QPointF(r.left() + mx, c.y()), QPointF(c.x(), r.top() + my),
                             QPointF(r.right() - mx, c.y()), QPointF(c.x(), r.bottom() - my)}));
    p.setBrush(QColor(0, 39, 118));
    const double raio = r.height() * 0.22;
    p.drawEllipse(c, raio, raio);
}

void reinoUnido(QPainter &p, const QRectF &r)
{
    p.fillRect(r, QColor(1, 33, 105));
    // The thick diagonal pens would spill past the flag rectangle without this clip.
    p.setClipRect(r);
    const double w = r.width(), h = r.height();
    QPen pen(Qt::white, h * 0.2);
    p.setPen(pen);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    // The narrow red diagonals are drawn over the wide white ones, leaving a white border either
    // side.
    pen.setColor(QColor(200, 16, 46));
    pen.setWidthF(h * 0.07);
    p.setPen(pen);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.setPen(Qt::NoPen);
    // White cross first, then the narrower red cross centred on it.
    p.fillRect(QRectF(r.left(), r.top() + h * 0.35, w, h * 0.3), Qt::white);
    p.fillRect(QRectF(r.left() + w * 0.42, r.top(), w * 0.16, h), Qt::white);
    p.fillRect(QRectF(r.left(), r.top() + h * 0.41, w, h * 0.18), QColor(200, 16, 46));
    p.fillRect(QRectF(r.left() + w * 0.455, r.top(), w * 0.09, h), QColor(200, 16, 46));
    // Clipping is switched off so the caller's later drawing on the same painter is not limited to
    // r.
    p.setClipping(false);
}

void tresFaixas(QPainter &p, const QRectF &r, const QColor &a, const QColor &b, const QColor &c, bool vertical,
                double meio)
{
    if (vertical) {
        const double w = r.width() / 3;
        p.fillRect(QRectF(r.left(), r.top(), w, r.height()), a);
        p.fillRect(QRectF(r.left() + w, r.top(), w, r.height()), b);
        // The last vertical stripe takes what is left, so rounding never leaves a gap at the right
        // edge.
        p.fillRect(QRectF(r.left() + 2 * w, r.top(), r.width() - 2 * w, r.height()), c);
    } else {
        // Each outer stripe is height × (1 − meio) / 2; with meio 0.5 they are a quarter each and
        // the middle one is half.
        const double h = r.height() * (1 - meio) / 2;
        p.fillRect(QRectF(r.left(), r.top(), r.width(), h), a);
        p.fillRect(QRectF(r.left(), r.top() + h, r.width(), r.height() - 2 * h), b);
        p.fillRect(QRectF(r.left(), r.bottom() - h, r.width(), h), c);
    }
}

} // namespace

QPixmap DesenharBandeira(int idioma, QSize tamanho)
{
    QPixmap pm(tamanho);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // A 3:2 flag in the middle of the square.
    const double h = tamanho.width() * 2.0 / 3.0;
    const QRectF r(0, (tamanho.height() - h) / 2, tamanho.width(), h);
    switch (idioma) {
    case 1: reinoUnido(p, r); break;
    case 2: tresFaixas(p, r, QColor(0, 35, 149), Qt::white, QColor(237, 41, 57), true, 0); break;
    case 3: tresFaixas(p, r, QColor(198, 11, 30), QColor(255, 196, 0), QColor(198, 11, 30), false, 0.5); break;
    // Index 0 and any index not handled above get this flag.
    default: brasil(p, r); break;
    }
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.setBrush(Qt::NoBrush);
    // A half-pixel inset keeps the 1 px translucent border on whole pixels.
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    return pm;
}

QPixmap DesenharLogo(QSize tamanho, bool claro)
{
    QPixmap pm(tamanho);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = tamanho.width(), h = tamanho.height();
    const QColor texto = claro ? TCores::Claro() : TCores::Fundo();

    // A stylised "Z" in a ring, the maker's green and sky blue.
    const double lado = std::min(h * 0.8, w * 0.3);
    const QRectF anel(w * 0.05, (h - lado) / 2, lado, lado);
    QLinearGradient g(anel.topLeft(), anel.bottomRight());
    g.setColorAt(0, TCores::Injecao());
    g.setColorAt(1, TCores::GeradorMapa());
    p.setPen(QPen(QBrush(g), lado * 0.08));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(anel.adjusted(lado * 0.05, lado * 0.05, -lado * 0.05, -lado * 0.05));
    QPainterPath z;
    // The Z sits in the ring's middle 44 %, inset 28 % of lado on each side.
    const QRectF zr = anel.adjusted(lado * 0.28, lado * 0.28, -lado * 0.28, -lado * 0.28);
    z.moveTo(zr.topLeft());
    z.lineTo(zr.topRight());
    z.lineTo(zr.bottomLeft());
    z.lineTo(zr.bottomRight());
    p.setPen(QPen(QBrush(g), lado * 0.1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(z);

    QFont f;
    f.setBold(true);
    // For 200 × 50 this is min(21, 22) = 21 px, never below 8.
    f.setPixelSize(int(std::max(8.0, std::min(h * 0.42, w * 0.11))));
    p.setFont(f);
    p.setPen(texto);
    // The name fills the top 62 % of the height and is bottom-aligned, so it sits just above the
    // subtitle, which starts at 64 %.
    const QRectF area(anel.right() + w * 0.04, 0, w - anel.right() - w * 0.05, h * 0.62);
    p.drawText(area, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("ZEMBRAX"));
    QFont f2 = f;
    f2.setBold(false);
    // A third of the name's size, at least 6 px: 21 px gives 7 px.
    f2.setPixelSize(std::max(6, f.pixelSize() / 3));
    p.setFont(f2);
    p.setPen(TCores::Injecao());
    p.drawText(QRectF(area.left(), h * 0.64, area.width(), h * 0.3), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("ECU ENGINE MANAGER"));
    return pm;
}

QPixmap DesenharCapaManual(const QString &titulo, QSize tamanho)
{
    QPixmap pm(tamanho);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by 2 px so the 2 px outline is not cut off at the pixmap's edges.
    const QRectF r(2, 2, tamanho.width() - 4, tamanho.height() - 4);
    p.setPen(QPen(TCores::TextoSecundario(), 2));
    p.setBrush(TCores::FundoEdicao());
    p.drawRoundedRect(r, 6, 6);
    // A coloured band 8 % of the height tall, starting 12 % from the top.
    p.fillRect(QRectF(r.left() + 2, r.top() + r.height() * 0.12, r.width() - 4, r.height() * 0.08), TCores::Injecao());
    QFont f;
    f.setBold(true);
    // Title size is a ninth of the height, at least 8 px; a 90 px cover gives 10 px, and its 5 px
    // half is raised to 6 px for the "PDF" line.
    f.setPixelSize(std::max(8, tamanho.height() / 9));
    p.setFont(f);
    p.setPen(TCores::Claro());
    // The title is word-wrapped starting 30 % down, so a long title can run towards the "PDF" line
    // at the bottom.
    p.drawText(r.adjusted(6, r.height() * 0.3, -6, -6), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, titulo);
    QFont f2 = f;
    f2.setBold(false);
    f2.setPixelSize(std::max(6, f.pixelSize() / 2));
    p.setFont(f2);
    p.setPen(TCores::Texto());
    p.drawText(r.adjusted(6, 6, -6, -8), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("PDF"));
    return pm;
}
