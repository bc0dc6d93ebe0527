/*
 * Draws the program's gauges in two layers. The face (dial, scale, labels, unlit segments) is
 * painted once into a pixmap at the screen's device pixel ratio and reused until a scale, colour,
 * legend or size change drops it. The value (reading, needle, lit segments) is painted over the
 * face on every update, so changing only the value repaints cheaply. desenharFace also stores the
 * geometry and fonts that desenharValor reuses, and paintEvent keeps that order. FracaoEscala
 * turns a value into a 0..1 fraction of the scale. TEuLed is a separate widget that paints itself
 * directly.
 */
#include "EuInstrumentos.h"

#include "SysUtils.h"
#include "uCores.h"
#include "uValoresGuardados.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Degrees are counter-clockwise from three o'clock, and y is subtracted because screen y grows
// downwards. Example: centre (50,50), radius 10, 90 degrees gives (50,40).
QPointF noCirculo(const QPointF &centro, double raio, double graus)
{
    const double rad = graus * std::numbers::pi / 180.0;
    return {centro.x() + raio * std::cos(rad), centro.y() - raio * std::sin(rad)};
}

QFont fonte(const QWidget *w, double pontos, bool negrito = false)
{
    QFont f = w->font();
    // Never smaller than 5 points, however small the gauge.
    f.setPointSizeF(std::max(5.0, pontos));
    f.setBold(negrito);
    return f;
}

// Linear mix per channel: t = 0 gives a, t = 1 gives b. Alpha is not mixed.
QColor misturar(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

} // namespace

double FracaoEscala(double valor, double minimo, double maximo)
{
    // Written as !(maximo > minimo) so an empty, reversed or NaN range gives 0, as does a NaN
    // value.
    if (!(maximo > minimo) || std::isnan(valor)) return 0.0;
    // Example: scale 0..200 and value 50 give 0.25; 250 is clamped to 1.
    return std::clamp((valor - minimo) / (maximo - minimo), 0.0, 1.0);
}

// ---- common part -----------------------------------------------------------------------------

void TEuInstrumento::setEscala(double minimo, double maximo)
{
    m_minimo = minimo;
    m_maximo = maximo;
    invalidarFace();
}

void TEuInstrumento::setValor(double valor)
{
    if (valor == m_valor) return;
    // Only the value layer changes, so the cached face is kept.
    m_valor = valor;
    update();
}

void TEuInstrumento::setDecimais(int decimais)
{
    m_decimais = std::clamp(decimais, 0, 4);
    update();
}

void TEuInstrumento::setCorFundo(const QColor &cor)
{
    m_corFundo = cor;
    // Marked opaque only for a valid, fully opaque colour, so Qt need not paint the background
    // underneath.
    setAttribute(Qt::WA_OpaquePaintEvent, cor.isValid() && cor.alpha() == 255);
    invalidarFace();
}

QString TEuInstrumento::TextoValor() const { return FormatFloat(FormatoDeDecimais(m_decimais), m_valor); }

void TEuInstrumento::invalidarFace()
{
    m_face = QPixmap();
    update();
}

void TEuInstrumento::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // No update() here; the face is rebuilt on the next paint at the new size.
    m_face = QPixmap();
}

void TEuInstrumento::paintEvent(QPaintEvent *)
{
    if (m_face.isNull()) {
        const qreal dpr = devicePixelRatioF();
        // Sized in device pixels so the face stays sharp on high-DPI screens.
        m_face = QPixmap(size() * dpr);
        m_face.setDevicePixelRatio(dpr);
        m_face.fill(m_corFundo.isValid() ? m_corFundo : QColor(Qt::transparent));
        QPainter f(&m_face);
        f.setRenderHint(QPainter::Antialiasing);
        desenharFace(f);
    }
    QPainter p(this);
    p.drawPixmap(0, 0, m_face);
    p.setRenderHint(QPainter::Antialiasing);
    desenharValor(p);
}

// ---- angular gauge -------------------------------------------------------------------------

void TEuGaugeAngular::setDivisoes(int divisoes)
{
    m_divisoes = std::max(1, divisoes);
    invalidarFace();
}

void TEuGaugeAngular::setLegendas(const QString &titulo, const QString &unidade, const QString &multiplicador)
{
    m_titulo = titulo;
    m_unidade = unidade;
    m_multiplicador = multiplicador;
    invalidarFace();
}

void TEuGaugeAngular::setCorPonteiro(const QColor &cor)
{
    m_corPonteiro = cor;
    update();
}

void TEuGaugeAngular::desenharFace(QPainter &p)
{
    const QFont fonteTitulo = fonte(this, 9, true);
    const double alturaTitulo = QFontMetrics(fonteTitulo).height() + 2;
    // Side of the square dial: the smaller of the width and the height left above the title, less
    // 4, at least 10. Example: 200 x 220 with a 16-pixel title gives min(200,204) - 4 = 196,
    // radius 98 and centre (100,100).
    const double lado = std::max(10.0, std::min<double>(width(), height() - alturaTitulo) - 4);
    m_centro = QPointF(width() / 2.0, 2 + lado / 2.0);
    m_raio = lado / 2.0;
    const QPointF centro = m_centro;
    const double raio = m_raio;
    // Stored for desenharValor, which draws the reading without recomputing the size.
    m_fonteValor = fonte(this, raio / 6.5, true);

    // Dial.
    QRadialGradient fundo(centro, raio);
    fundo.setColorAt(0.0, TCores::FundoEdicao().lighter(130));
    fundo.setColorAt(1.0, TCores::Fundo().darker(140));
    p.setPen(QPen(TCores::TextoSecundario(), 2));
    p.setBrush(fundo);
    p.drawEllipse(centro, raio - 1, raio - 1);

    // Scale: major ticks with their numbers, four minor ticks between them.
    const QColor corEscala = TCores::Claro();
    p.setFont(fonte(this, raio / 9.0));
    const QFontMetricsF fmEscala(p.font());
    const int menores = 5;
    // m_divisoes * 5 steps give one more tick than steps, and every fifth tick is major. For
    // example, 4 divisions give 21 ticks and major numbers at 0, 25, 50, 75 and 100 on a 0..100
    // scale.
    for (int i = 0; i <= m_divisoes * menores; ++i) {
        const double t = double(i) / (m_divisoes * menores);
        // Degrees decrease as t grows, so the scale runs clockwise from AnguloInicial through
        // Varredura.
        const double ang = AnguloInicial - Varredura * t;
        const bool maior = i % menores == 0;
        p.setPen(QPen(corEscala, maior ? 2.0 : 1.0));
        p.drawLine(noCirculo(centro, raio * (maior ? 0.76 : 0.82), ang), noCirculo(centro, raio * 0.9, ang));
        if (!maior) continue;
        const QString numero = FormatFloat(QStringLiteral("0.#"), m_minimo + (m_maximo - m_minimo) * t);
        const QPointF pos = noCirculo(centro, raio * 0.62, ang);
        // A 60-pixel box centred on the point, so the number is centred on its tick's direction.
        const QRectF caixa(pos.x() - 30, pos.y() - fmEscala.height() / 2, 60, fmEscala.height());
        p.drawText(caixa, Qt::AlignCenter, numero);
    }

    // Unit and multiplier above the hub.
    p.setPen(TCores::Texto());
    p.setFont(fonte(this, raio / 10.0));
    const QFontMetricsF fmUnidade(p.font());
    const QRectF faixa(centro.x() - raio * 0.6, centro.y() - raio * 0.42, raio * 1.2, fmUnidade.height());
    p.drawText(faixa, Qt::AlignCenter, m_unidade);
    p.drawText(faixa.translated(0, fmUnidade.height()), Qt::AlignCenter, m_multiplicador.trimmed());

    // Title.
    p.setPen(TCores::Claro());
    p.setFont(fonteTitulo);
    p.drawText(QRectF(0, height() - alturaTitulo, width(), alturaTitulo), Qt::AlignCenter, m_titulo);
}

void TEuGaugeAngular::desenharValor(QPainter &p)
{
    const QPointF centro = m_centro;
    const double raio = m_raio;

    // Reading below the hub.
    p.setPen(TCores::Claro());
    p.setFont(m_fonteValor);
    p.drawText(QRectF(centro.x() - raio * 0.6, centro.y() + raio * 0.38, raio * 1.2, raio * 0.4), Qt::AlignCenter,
               TextoValor());

    // Needle.
    const double ang = AnguloPonteiro();
    QPainterPath ponteiro;
    // Kite-shaped needle: the tip at 0.86 of the radius, the sides 0.05 off-axis, and a tail 0.15
    // behind the hub.
    ponteiro.moveTo(noCirculo(centro, raio * 0.86, ang));
    ponteiro.lineTo(noCirculo(centro, raio * 0.05, ang + 90));
    ponteiro.lineTo(noCirculo(centro, raio * 0.15, ang + 180));
    ponteiro.lineTo(noCirculo(centro, raio * 0.05, ang - 90));
    ponteiro.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(m_corPonteiro);
    p.drawPath(ponteiro);
    p.setBrush(TCores::TextoSecundario());
    // The hub is painted last, so it covers the needle's base.
    p.drawEllipse(centro, raio * 0.08, raio * 0.08);
}

// ---- segment gauge ----------------------------------------------------------------------------

TEuGaugeSegmentos::TEuGaugeSegmentos(QWidget *parent) : TEuInstrumento(parent) { m_decimais = 2; }

void TEuGaugeSegmentos::setSegmentos(int n)
{
    m_segmentos = std::max(1, n);
    invalidarFace();
}

void TEuGaugeSegmentos::setTitulo(const QString &titulo)
{
    m_titulo = titulo;
    invalidarFace();
}

// Rounded to nearest. Example: 10 segments and a fraction of 0.34 light 3; 0.35 lights 4.
int TEuGaugeSegmentos::Acesos() const { return int(std::lround(Fracao() * m_segmentos)); }

QColor TEuGaugeSegmentos::corSegmento(int i) const
{
    const QColor baixo(0xf0, 0xd0, 0x20), meio(0x30, 0xd0, 0x40), alto(0xf0, 0x30, 0x20);
    // The colour is taken at the segment's centre: the first half of the bar mixes the low colour
    // into the middle one, and the second half mixes the middle into the high one.
    const double t = (i + 0.5) / m_segmentos;
    return t < 0.5 ? misturar(baixo, meio, t * 2) : misturar(meio, alto, (t - 0.5) * 2);
}

QRectF TEuGaugeSegmentos::retanguloSegmento(int i) const
{
    const double margem = 2, vao = 2;
    // Example: width 204 with 10 segments gives (204 - 4 - 18) / 10 = 18.2 per segment, so segment
    // 1 starts at x = 22.2. The y position and height come from desenharFace.
    const double largura = (width() - 2 * margem - vao * (m_segmentos - 1)) / m_segmentos;
    return {margem + i * (largura + vao), m_ySegmentos, largura, m_alturaSegmentos};
}

void TEuGaugeSegmentos::desenharFace(QPainter &p)
{
    m_fonteTitulo = fonte(this, 9, true);
    const QFontMetrics fm(m_fonteTitulo);
    m_ySegmentos = fm.height() + 4;
    // At least 6 pixels high, after the title row and the scale row.
    m_alturaSegmentos = std::max(6.0, height() - m_ySegmentos - fm.height() - 4);
    p.setFont(m_fonteTitulo);
    p.setPen(TCores::Claro());
    p.drawText(QRect(2, 0, width() - 4, fm.height()), Qt::AlignLeft | Qt::AlignVCenter, m_titulo);

    // Every segment unlit.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < m_segmentos; ++i) {
        // Unlit segments are drawn in the face; desenharValor paints the lit ones over them.
        p.setBrush(corSegmento(i).darker(400));
        p.drawRoundedRect(retanguloSegmento(i), 1.5, 1.5);
    }

    // The ends and the middle of the scale under the bar.
    p.setPen(TCores::Texto());
    p.setFont(fonte(this, 7.5));
    const QRect base(2, int(m_ySegmentos + m_alturaSegmentos + 2), width() - 4, fm.height());
    p.drawText(base, Qt::AlignLeft, FormatFloat(QStringLiteral("0.#"), m_minimo));
    p.drawText(base, Qt::AlignHCenter, FormatFloat(QStringLiteral("0.#"), (m_minimo + m_maximo) / 2));
    p.drawText(base, Qt::AlignRight, FormatFloat(QStringLiteral("0.#"), m_maximo));
}

void TEuGaugeSegmentos::desenharValor(QPainter &p)
{
    p.setFont(m_fonteTitulo);
    p.setPen(TCores::Claro());
    // The reading shares the title row, aligned to the right.
    p.drawText(QRect(2, 0, width() - 4, int(m_ySegmentos) - 4), Qt::AlignRight | Qt::AlignVCenter, TextoValor());
    p.setPen(Qt::NoPen);
    const int acesos = Acesos();
    for (int i = 0; i < acesos; ++i) {
        p.setBrush(corSegmento(i));
        p.drawRoundedRect(retanguloSegmento(i), 1.5, 1.5);
    }
}

// ---- LED ----------------------------------------------------------------------------------------

TEuLed::TEuLed(QWidget *parent, const QString &legenda) : QWidget(parent), m_legenda(legenda) {}

void TEuLed::setAceso(bool aceso)
{
    if (aceso == m_aceso) return;
    m_aceso = aceso;
    update();
}

void TEuLed::setCor(const QColor &cor)
{
    m_cor = cor;
    update();
}

void TEuLed::setLegenda(const QString &legenda)
{
    m_legenda = legenda;
    updateGeometry();
    update();
}

QSize TEuLed::sizeHint() const
{
    const QFontMetrics fm(fonte(this, 9, true));
    const int texto = m_legenda.isEmpty() ? 0 : fm.horizontalAdvance(m_legenda) + 6;
    // An 18-pixel lamp plus the caption and a 6-pixel gap, and at least 18 pixels high.
    return {18 + texto, std::max(18, fm.height())};
}

void TEuLed::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The diameter is capped at 14 and leaves 1 pixel above and below on shorter widgets.
    const double d = std::min(14, height() - 2);
    const QPointF centro(1 + d / 2, height() / 2.0);
    // The highlight is shifted up and left to give the lamp a lit look.
    QRadialGradient brilho(centro - QPointF(d / 6, d / 6), d / 2);
    const QColor base = m_aceso ? m_cor : m_cor.darker(450);
    brilho.setColorAt(0.0, m_aceso ? base.lighter(170) : base.lighter(130));
    brilho.setColorAt(1.0, base);
    p.setPen(QPen(TCores::TextoSecundario(), 1));
    p.setBrush(brilho);
    p.drawEllipse(centro, d / 2, d / 2);
    if (m_legenda.isEmpty()) return;
    p.setPen(TCores::Claro());
    p.setFont(fonte(this, 9, true));
    // The caption starts 6 pixels right of the lamp.
    p.drawText(QRectF(d + 6, 0, width() - d - 6, height()), Qt::AlignLeft | Qt::AlignVCenter, m_legenda);
}
