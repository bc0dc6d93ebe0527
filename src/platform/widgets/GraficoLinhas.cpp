/*
 * Holds a line chart's state in a model and mirrors it into a QCustomPlot view. Every setter of a
 * series, axis or chart that changes a value calls the model's Alterado, which emits alterado. The
 * view connects that signal to agendar, so a batch of changes queues a single sincronizar and
 * replot. sincronizar rebuilds the plot from the model in a fixed order: margins and title, then
 * axes (range, padding, ticker), then graphs, bands and antialiasing. Coordinate queries run
 * Atualizar first whenever a sync is still pending, so they read the current ranges.
 */
#include "GraficoLinhas.h"

#include "SysUtils.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <limits>

// ---- TSerieLinha -------------------------------------------------------------------

void TSerieLinha::alterado() { FModelo->Alterado(); }

// Every setter follows this pattern: an equal value returns without notifying, otherwise the value
// is stored and the model emits alterado once.
void TSerieLinha::SetTitulo(const QString &titulo)
{
    if (FTitulo == titulo) return;
    FTitulo = titulo;
    alterado();
}

void TSerieLinha::SetCor(const QColor &cor)
{
    if (FCor == cor) return;
    FCor = cor;
    alterado();
}

void TSerieLinha::SetVisivel(bool visivel)
{
    if (FVisivel == visivel) return;
    FVisivel = visivel;
    alterado();
}

void TSerieLinha::SetTamanhoPonto(int pixels)
{
    if (FTamanhoPonto == pixels) return;
    FTamanhoPonto = pixels;
    alterado();
}

void TSerieLinha::SetLarguraLinha(int pixels)
{
    if (FLarguraLinha == pixels) return;
    FLarguraLinha = pixels;
    alterado();
}

void TSerieLinha::SetEixoY(int eixo)
{
    if (FEixoY == eixo) return;
    FEixoY = eixo;
    alterado();
}

// An empty series returns without notifying; the three vectors are cleared together so they stay
// the same length.
void TSerieLinha::Clear()
{
    if (FX.isEmpty()) return;
    FX.clear();
    FY.clear();
    FRotulos.clear();
    alterado();
}

// The three vectors grow together, so index i names the same point in each; the first point added
// returns 0.
int TSerieLinha::Add(double x, double y, const QString &rotulo)
{
    FX.append(x);
    FY.append(y);
    FRotulos.append(rotulo);
    alterado();
    return Count() - 1;
}

// i must be a valid index; an equal value does not notify.
void TSerieLinha::SetYValue(int i, double y)
{
    if (FY.at(i) == y) return;
    FY[i] = y;
    alterado();
}

namespace {

// An empty vector gives 0, which MinX/MaxX/MinY/MaxY pass on for an empty series.
double extremo(const QVector<double> &v, bool maior)
{
    if (v.isEmpty()) return 0;
    return maior ? *std::max_element(v.begin(), v.end()) : *std::min_element(v.begin(), v.end());
}

} // namespace

double TSerieLinha::MaxX() const { return extremo(FX, true); }
double TSerieLinha::MinX() const { return extremo(FX, false); }
double TSerieLinha::MaxY() const { return extremo(FY, true); }
double TSerieLinha::MinY() const { return extremo(FY, false); }

// Linear scan in stored order: with X = {0, 1, 2}, x = 1.5 gives 2 and x = 5 gives 2 (the last
// point); an empty series gives Count() - 1, which is -1.
int TSerieLinha::IndiceAposX(double x) const
{
    for (int i = 0; i < Count(); ++i)
        if (FX[i] > x) return i;
    return Count() - 1;
}

// With X = {0, 10} and Y = {2, 4}, x = 2.5 finds i = 1 and gives 2 + 2 * 2.5 / 10 = 2.5; x past
// the last X falls out of the loop to FY.last().
double TSerieLinha::ValorEmX(double x) const
{
    if (FX.isEmpty()) return std::numeric_limits<double>::quiet_NaN();
    if (x <= FX.first()) return FY.first();
    for (int i = 1; i < Count(); ++i) {
        if (x > FX[i]) continue;
        const double dx = FX[i] - FX[i - 1];
        // Two points with the same X (or X going back) would divide by zero or less, so the later
        // point's Y is taken.
        if (dx <= 0) return FY[i];
        return FY[i - 1] + (FY[i] - FY[i - 1]) * (x - FX[i - 1]) / dx;
    }
    return FY.last();
}

// ---- TEixoGrafico ---------------------------------------------------------------------

void TEixoGrafico::alterado() { FModelo->Alterado(); }

void TEixoGrafico::SetTitulo(const QString &titulo)
{
    if (FTitulo == titulo) return;
    FTitulo = titulo;
    alterado();
}

void TEixoGrafico::SetVisivel(bool visivel)
{
    if (FVisivel == visivel) return;
    FVisivel = visivel;
    alterado();
}

// The early return needs the end to be fixed already, so setting the current value on an automatic
// end still fixes it and notifies.
void TEixoGrafico::SetMinimo(double v)
{
    if (FMinimo == v && !FMinimoAutomatico) return;
    FMinimo = v;
    FMinimoAutomatico = false;
    alterado();
}

void TEixoGrafico::SetMaximo(double v)
{
    if (FMaximo == v && !FMaximoAutomatico) return;
    FMaximo = v;
    FMaximoAutomatico = false;
    alterado();
}

// As SetMinimo and SetMaximo together, with one notification for both ends.
void TEixoGrafico::SetFaixa(double minimo, double maximo)
{
    if (FMinimo == minimo && FMaximo == maximo && !FMinimoAutomatico && !FMaximoAutomatico) return;
    FMinimo = minimo;
    FMaximo = maximo;
    FMinimoAutomatico = false;
    FMaximoAutomatico = false;
    alterado();
}

void TEixoGrafico::SetMinimoAutomatico(bool v)
{
    if (FMinimoAutomatico == v) return;
    FMinimoAutomatico = v;
    alterado();
}

void TEixoGrafico::SetMaximoAutomatico(bool v)
{
    if (FMaximoAutomatico == v) return;
    FMaximoAutomatico = v;
    alterado();
}

// Only the flags change; FMinimo and FMaximo keep their set values, so switching automatic off
// shows them again.
void TEixoGrafico::SetAutomatico(bool v)
{
    if (FMinimoAutomatico == v && FMaximoAutomatico == v) return;
    FMinimoAutomatico = v;
    FMaximoAutomatico = v;
    alterado();
}

void TEixoGrafico::SetIncremento(double v)
{
    if (FIncremento == v) return;
    FIncremento = v;
    alterado();
}

void TEixoGrafico::SetFormatoRotulo(const QString &formato)
{
    if (FFormatoRotulo == formato) return;
    FFormatoRotulo = formato;
    alterado();
}

void TEixoGrafico::SetRotulosDosPontos(bool v)
{
    if (FRotulosDosPontos == v) return;
    FRotulosDosPontos = v;
    alterado();
}

void TEixoGrafico::SetTamanhoRotulos(int pixels)
{
    if (FTamanhoRotulos == pixels) return;
    FTamanhoRotulos = pixels;
    alterado();
}

void TEixoGrafico::SetDeslocamento(int pixels)
{
    if (FDeslocamento == pixels) return;
    FDeslocamento = pixels;
    alterado();
}

void TEixoGrafico::SetGrade(bool v)
{
    if (FGrade == v) return;
    FGrade = v;
    alterado();
}

void TEixoGrafico::SetCores(const QColor &rotulos, const QColor &titulo, const QColor &grade)
{
    if (FCorRotulos == rotulos && FCorTitulo == titulo && FCorGrade == grade) return;
    FCorRotulos = rotulos;
    FCorTitulo = titulo;
    FCorGrade = grade;
    alterado();
}

// ---- TModeloGrafico ----------------------------------------------------------------------

TModeloGrafico::TModeloGrafico(QObject *parent)
    : QObject(parent), FEixoX(new TEixoGrafico(this))
{
    // The model always has its first value axis, so EixoY() with its default 0 and the view's
    // sincronizar can rely on it.
    FEixosY.emplace_back(new TEixoGrafico(this));
}

TModeloGrafico::~TModeloGrafico() = default;

TSerieLinha &TModeloGrafico::AdicionarSerie(const QString &titulo, const QColor &cor)
{
    // Each series lives behind its own unique_ptr, so the returned reference stays valid while the
    // vector grows, until RemoverSeries.
    FSeries.emplace_back(new TSerieLinha(this));
    TSerieLinha &s = *FSeries.back();
    // Writing the fields directly, as a friend, skips two setter notifications; one Alterado below
    // covers the new series.
    s.FTitulo = titulo;
    s.FCor = cor;
    Alterado();
    return s;
}

void TModeloGrafico::RemoverSeries()
{
    if (FSeries.empty()) return;
    FSeries.clear();
    Alterado();
}

TEixoGrafico &TModeloGrafico::AdicionarEixoY()
{
    // The new axis's index is QuantidadeEixosY() - 1; its reference stays valid as later axes are
    // added.
    FEixosY.emplace_back(new TEixoGrafico(this));
    Alterado();
    return *FEixosY.back();
}

bool TModeloGrafico::extremos(const TEixoGrafico &eixo, double &minimo, double &maximo) const
{
    // The axis is identified by address. A value axis counts only the series whose EixoY equals
    // its index exactly; minimo and maximo are left untouched when false is returned.
    const bool horizontal = &eixo == FEixoX.get();
    int indiceY = -1;
    for (size_t i = 0; i < FEixosY.size(); ++i)
        if (FEixosY[i].get() == &eixo) indiceY = int(i);
    bool achou = false;
    for (const auto &s : FSeries) {
        if (!s->Visivel() || s->Count() == 0) continue;
        if (!horizontal && s->EixoY() != indiceY) continue;
        const double lo = horizontal ? s->MinX() : s->MinY();
        const double hi = horizontal ? s->MaxX() : s->MaxY();
        minimo = achou ? std::min(minimo, lo) : lo;
        maximo = achou ? std::max(maximo, hi) : hi;
        achou = true;
    }
    return achou;
}

double TModeloGrafico::Minimo(const TEixoGrafico &eixo) const
{
    double lo = 0, hi = 0;
    // The data's low is used only when the end is automatic and some visible point exists;
    // otherwise the set value is used.
    if (eixo.MinimoAutomatico() && extremos(eixo, lo, hi)) return lo;
    return eixo.MinimoDefinido();
}

double TModeloGrafico::Maximo(const TEixoGrafico &eixo) const
{
    double lo = 0, hi = 0;
    double maximo = eixo.MaximoDefinido();
    if (eixo.MaximoAutomatico() && extremos(eixo, lo, hi)) maximo = hi;
    const double minimo = Minimo(eixo);
    // With a single point at 5, the automatic ends give 5 and 5, so 6 is returned; a set maximum
    // of 3 under a minimum of 5 also gives 6.
    return maximo > minimo ? maximo : minimo + 1;
}

void TModeloGrafico::SetFaixas(const QList<TFaixaGrafico> &faixas)
{
    // The whole list is compared with TFaixaGrafico's defaulted operator==, so an identical list
    // does not notify.
    if (FFaixas == faixas) return;
    FFaixas = faixas;
    Alterado();
}

void TModeloGrafico::SetTitulo(const QString &titulo)
{
    if (FTitulo == titulo) return;
    FTitulo = titulo;
    Alterado();
}

void TModeloGrafico::SetLegendaVisivel(bool v)
{
    if (FLegendaVisivel == v) return;
    FLegendaVisivel = v;
    Alterado();
}

QStringList TModeloGrafico::TextosLegenda() const
{
    QStringList r;
    for (const auto &s : FSeries)
        if (s->Visivel()) r << s->Titulo();
    return r;
}

void TModeloGrafico::SetAntialias(bool v)
{
    if (FAntialias == v) return;
    FAntialias = v;
    Alterado();
}

void TModeloGrafico::SetCores(const QColor &fundo, const QColor &area, const QColor &borda, const QColor &titulo)
{
    if (FCorFundo == fundo && FCorArea == area && FCorBorda == borda && FCorTitulo == titulo) return;
    FCorFundo = fundo;
    FCorArea = area;
    FCorBorda = borda;
    FCorTitulo = titulo;
    Alterado();
}

// ---- TGraficoLinhas ----------------------------------------------------------------------

namespace {

// The next finer step of the 1, 2, 5 series (4 goes to 2).
double PassoMaisFino(double passo)
{
    // The 1e-9 keeps a log10 that lands just under an integer from dropping a power. Examples: 0.5
    // gives mantissa 5 and returns 0.2, 4 returns 2, 1 returns 0.5, and 10 returns 5.
    const double potencia = std::pow(10.0, std::floor(std::log10(passo) + 1e-9));
    const double mantissa = passo / potencia;
    if (mantissa > 5 + 1e-9) return 5 * potencia;
    if (mantissa > 2 + 1e-9) return 2 * potencia;
    if (mantissa > 1 + 1e-9) return potencia;
    return potencia / 2;
}

} // namespace

double TTickerFormatado::getTickStep(const QCPRange &range)
{
    // The step given, or the least of its multiples by 1, 2, 4 or 5 times a power of ten
    // whose labels the axis holds apart: a step too fine for the range would lay them
    // over each other.
    const double maximo = FMaximoDeMarcas > 0 ? FMaximoDeMarcas : 200;
    // With FIncremento 0.1, range 100 and maximo 200, the multiples give 1000, 500 and 250 marks,
    // which are too many; 0.5 gives exactly 200, so the step is 0.5.
    double passo = 0;
    if (FIncremento > 0) {
        for (double potencia = 1; potencia <= 1e12 && passo == 0; potencia *= 10)
            for (const double multiplo : {1.0, 2.0, 4.0, 5.0})
                if (range.size() / (FIncremento * multiplo * potencia) <= maximo) {
                    passo = FIncremento * multiplo * potencia;
                    break;
                }
    }
    // Reached when no increment is set or no multiple up to 1e12 fits; QCustomPlot's own step is
    // used then.
    if (passo == 0) passo = QCPAxisTicker::getTickStep(range);
    // Data on a small part of the axis (a correction of tenths on -1 .. 1) gets marks of
    // its own, while they keep apart and read as different numbers.
    while (FPassoMaximo > 0 && passo > FPassoMaximo) {
        const double fino = PassoMaisFino(passo);
        // Refining stops on a non-positive or NaN step, on too many marks, or when the format
        // shows the step like 0 or shows two steps like one, since those labels would read alike.
        if (!(fino > 0) || range.size() / fino > maximo || rotulo(fino) == rotulo(0) || rotulo(2 * fino) == rotulo(fino))
            break;
        passo = fino;
    }
    return passo;
}

QString TTickerFormatado::rotulo(double v) const
{
    // Rounding to nine decimals keeps binary noise out of the shortest decimal text.
    v = std::round(v * 1e9) / 1e9; // 0.30000000000000004 reads 0.3
    return FFormato.isEmpty() ? FloatToStr(v) : FormatFloat(FFormato, v);
}

// The locale and format arguments of QCustomPlot are ignored; the text comes only from FFormato.
QString TTickerFormatado::getTickLabel(double tick, const QLocale &, QChar, int) { return rotulo(tick); }

namespace {

// Returns the first visible series with points and at least one non-empty label, or nullptr when
// none exists.
const TSerieLinha *serieComRotulos(const TModeloGrafico &m)
{
    for (int i = 0; i < m.QuantidadeSeries(); ++i) {
        const TSerieLinha &s = m.Serie(i);
        if (!s.Visivel() || s.Count() == 0) continue;
        for (const QString &r : s.Rotulos())
            if (!r.isEmpty()) return &s;
    }
    return nullptr;
}

} // namespace

TGraficoLinhas::TGraficoLinhas(QWidget *parent) : QCustomPlot(parent)
{
    // Bands are drawn behind the grid and the series.
    addLayer(QStringLiteral("faixas"), layer(QStringLiteral("background")), limAbove);
    FCamadaFaixas = layer(QStringLiteral("faixas"));
    // The top and right axes show only their base lines, which close the frame; sincronizar gives
    // them the border colour.
    xAxis2->setVisible(true);
    yAxis2->setVisible(true);
    for (QCPAxis *a : {xAxis2, yAxis2}) {
        a->setTicks(false);
        a->setTickLabels(false);
    }
    setNoAntialiasingOnDrag(true);
    connect(&FModelo, &TModeloGrafico::alterado, this, &TGraficoLinhas::agendar);
    connect(this, &QCustomPlot::afterReplot, this, &TGraficoLinhas::Desenhado);
    // Set before agendar so the first queued run performs a sync and does not skip it.
    FPendente = true;
    agendar();
}

TGraficoLinhas::~TGraficoLinhas() = default;

void TGraficoLinhas::agendar()
{
    // FPendente marks the model as changed; FAgendado lets only one queued call wait at a time,
    // however many signals arrive.
    FPendente = true;
    if (FAgendado) return;
    FAgendado = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            FAgendado = false;
            // Atualizar may have synced already before the queue ran, and then this call has
            // nothing to do.
            if (!FPendente) return;
            sincronizar();
            replot(rpQueuedReplot);
        },
        Qt::QueuedConnection);
}

// Indices of 0 or less give the left axis. The right-hand list starts with yAxis2, the frame edge,
// so index i is the i-th added axis; missing axes are created on demand.
QCPAxis *TGraficoLinhas::eixoY(int i)
{
    if (i <= 0) return yAxis;
    // The extra value axes stand at the right, outside the frame's right edge.
    QList<QCPAxis *> direita = axisRect()->axes(QCPAxis::atRight);
    while (direita.size() <= i) direita << axisRect()->addAxis(QCPAxis::atRight);
    return direita.at(i);
}

void TGraficoLinhas::sincronizarEixo(QCPAxis *a, const TEixoGrafico &eixo, bool horizontal)
{
    a->setVisible(eixo.Visivel());
    a->setLabel(eixo.Titulo());
    a->setLabelColor(eixo.CorTitulo());
    a->setTickLabelColor(eixo.CorRotulos());
    a->setTickPen(QPen(eixo.CorRotulos()));
    a->setSubTicks(false);
    a->setBasePen(QPen(FModelo.CorBorda()));
    a->grid()->setVisible(eixo.Grade());
    a->grid()->setPen(QPen(eixo.CorGrade(), 0, Qt::DotLine));
    a->grid()->setZeroLinePen(Qt::NoPen);

    // The padding keeps Deslocamento pixels free at each end. With 0..10, Deslocamento 10 and 220
    // px, extra is 10 * 10 / 200 = 0.5, so the range -0.5..10.5 puts 0 and 10 ten pixels inside.
    double lo = FModelo.Minimo(eixo);
    double hi = FModelo.Maximo(eixo);
    const int comprimento = horizontal ? axisRect()->width() : axisRect()->height();
    if (eixo.Deslocamento() > 0 && comprimento > 2 * eixo.Deslocamento()) {
        const double extra = (hi - lo) * eixo.Deslocamento() / double(comprimento - 2 * eixo.Deslocamento());
        lo -= extra;
        hi += extra;
    }
    a->setRange(lo, hi);

    const TSerieLinha *rotulada = horizontal && eixo.RotulosDosPontos() ? serieComRotulos(FModelo) : nullptr;
    if (rotulada) {
        // A point is labelled where its label keeps apart from the last one labelled, at
        // the pixels the points stand on: points close in x (2,3 s and 2,5 s on 0 .. 10 s)
        // share one label's room.
        const QFontMetrics fm(a->tickLabelFont());
        auto ticker = QSharedPointer<QCPAxisTickerText>::create();
        // Starting far to the left lets the first point in range always be labelled; the 8 px is
        // the least gap between labels.
        double fimAnterior = -1e9;
        for (int i = 0; i < rotulada->Count(); ++i) {
            const double x = rotulada->XValue(i);
            if (x < lo || x > hi) continue;
            const double meio = fm.horizontalAdvance(rotulada->Rotulo(i)) / 2.0;
            // setRange has already run, so pixel positions match the padded range.
            const double pixel = a->coordToPixel(x);
            if (pixel - meio < fimAnterior + 8) continue;
            ticker->addTick(x, rotulada->Rotulo(i));
            fimAnterior = pixel + meio;
        }
        a->setTicker(ticker);
    } else {
        // A label's room along the axis: its height standing, its widest text lying.
        const QFontMetrics fm(a->tickLabelFont());
        const auto rotulo = [&eixo](double v) {
            return eixo.FormatoRotulo().isEmpty() ? FloatToStr(v) : FormatFloat(eixo.FormatoRotulo(), v);
        };
        // For example, a 600 px wide axis whose widest end label is 52 px gets a 60 px room and so
        // 10 marks.
        const int espaco = horizontal ? std::max(fm.horizontalAdvance(rotulo(lo)), fm.horizontalAdvance(rotulo(hi))) + 8
                                      : fm.height() + 4;
        // 0 when the rect has no size yet; the ticker then uses its own limit of 200.
        const int marcas = comprimento > 0 ? std::max(2, comprimento / std::max(1, espaco)) : 0;
        // At most half the data's span between marks, so the data drawn is read on them.
        double dadosLo = 0, dadosHi = 0;
        // 0, meaning no limit, when the axis has no visible data or all of it sits on one value.
        const double passoMaximo =
            FModelo.ExtremosDosDados(eixo, dadosLo, dadosHi) && dadosHi > dadosLo ? (dadosHi - dadosLo) / 2 : 0;
        a->setTicker(QSharedPointer<TTickerFormatado>::create(eixo.Incremento(), eixo.FormatoRotulo(), marcas, passoMaximo));
    }
}

void TGraficoLinhas::sincronizar()
{
    // Cleared first so coordinate queries made while syncing do not start another sync.
    FPendente = false;
    if (viewport() != rect()) setViewport(rect());

    const QColor borda = FModelo.CorBorda();
    setBackground(QBrush(FModelo.CorFundo()));
    axisRect()->setBackground(QBrush(FModelo.CorAreaGrafico()));
    for (QCPAxis *a : {xAxis2, yAxis2}) a->setBasePen(QPen(borda));

    // Room for the labels first: the axis rect's size decides the label spacing.
    // Half a label above and right of the plot, or the end labels would be cut by the
    // widget's edge (and then not drawn at all).
    const QFontMetrics fmRotulo(yAxis->tickLabelFont());
    // The right margin is half the width of a sample label "00.000".
    QMargins minimas(0, fmRotulo.height() / 2 + 2, fmRotulo.horizontalAdvance(QStringLiteral("00.000")) / 2 + 2, 0);
    const TEixoGrafico &ey = FModelo.EixoY(0);
    if (ey.TamanhoRotulos() > 0)
        minimas.setLeft(ey.TamanhoRotulos() + (ey.Titulo().isEmpty() ? 0 : QFontMetrics(yAxis->labelFont()).height() + 8));
    const TEixoGrafico &ex = FModelo.EixoX();
    if (ex.TamanhoRotulos() > 0)
        minimas.setBottom(ex.TamanhoRotulos() + (ex.Titulo().isEmpty() ? 0 : QFontMetrics(xAxis->labelFont()).height() + 8));
    axisRect()->setMinimumMargins(minimas);

    // Title.
    QCPTextElement *titulo = nullptr;
    // A title exists only as the element in row 0 when the layout has more than one row.
    if (plotLayout()->rowCount() > 1) titulo = qobject_cast<QCPTextElement *>(plotLayout()->element(0, 0));
    if (!FModelo.Titulo().isEmpty()) {
        if (!titulo) {
            plotLayout()->insertRow(0);
            titulo = new QCPTextElement(this);
            plotLayout()->addElement(0, 0, titulo);
        }
        titulo->setText(FModelo.Titulo());
        titulo->setTextColor(FModelo.CorTitulo());
    } else if (titulo) {
        plotLayout()->remove(titulo);
        plotLayout()->simplify();
    }
    // The layout is recomputed so the axis rect's width and height are current before the axes
    // compute label spacing.
    updateLayout();

    // Axes.
    for (int i = 0; i < FModelo.QuantidadeEixosY(); ++i) sincronizarEixo(eixoY(i), FModelo.EixoY(i), false);
    // The value axes go first: their label widths fix the rect's width, which this axis uses.
    sincronizarEixo(xAxis, FModelo.EixoX(), true);
    updateLayout();
    // The label spacing of the bottom axis depends on the rect's final width.
    sincronizarEixo(xAxis, FModelo.EixoX(), true);

    // Series.
    clearGraphs();
    for (int i = 0; i < FModelo.QuantidadeSeries(); ++i) {
        const TSerieLinha &s = FModelo.Serie(i);
        // An EixoY outside the existing axes draws on the nearest one.
        const int e = std::clamp(s.EixoY(), 0, FModelo.QuantidadeEixosY() - 1);
        QCPGraph *g = addGraph(xAxis, eixoY(e));
        g->setData(s.XValues(), s.YValues());
        g->setPen(QPen(s.Cor(), s.LarguraLinha()));
        if (s.TamanhoPonto() > 0) g->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, s.Cor(), s.TamanhoPonto()));
        g->setName(s.Titulo());
        g->setVisible(s.Visivel());
        // A hidden series stays a graph, keeping the index match, but leaves the legend.
        if (!s.Visivel()) g->removeFromLegend();
    }
    legend->setVisible(FModelo.LegendaVisivel());
    legend->setBrush(QBrush(FModelo.CorAreaGrafico()));
    legend->setTextColor(FModelo.CorTitulo());
    legend->setBorderPen(QPen(borda));

    // Bands.
    clearItems();
    for (const TFaixaGrafico &f : FModelo.Faixas()) {
        QCPAxis *ay = eixoY(std::clamp(f.EixoY, 0, FModelo.QuantidadeEixosY() - 1));
        // A pixel-wide band is a line whose pen width is LarguraPixels, centred on Inicio and
        // running across the left axis's range, whatever EixoY holds.
        if (f.Orientacao == Qt::Vertical && f.LarguraPixels > 0) {
            auto *linha = new QCPItemLine(this);
            linha->setLayer(FCamadaFaixas);
            QPen pen(f.Cor, f.LarguraPixels, Qt::SolidLine, Qt::FlatCap);
            linha->setPen(pen);
            for (QCPItemPosition *p : {linha->start, linha->end}) p->setAxes(xAxis, yAxis);
            linha->start->setCoords(f.Inicio, yAxis->range().lower);
            linha->end->setCoords(f.Inicio, yAxis->range().upper);
            continue;
        }
        auto *ret = new QCPItemRect(this);
        ret->setLayer(FCamadaFaixas);
        ret->setPen(Qt::NoPen);
        ret->setBrush(QBrush(f.Cor));
        for (QCPItemPosition *p : {ret->topLeft, ret->bottomRight}) p->setAxes(xAxis, ay);
        // min and max accept Inicio and Fim in either order.
        if (f.Orientacao == Qt::Vertical) {
            ret->topLeft->setCoords(std::min(f.Inicio, f.Fim), ay->range().upper);
            ret->bottomRight->setCoords(std::max(f.Inicio, f.Fim), ay->range().lower);
        } else {
            ret->topLeft->setCoords(xAxis->range().lower, std::max(f.Inicio, f.Fim));
            ret->bottomRight->setCoords(xAxis->range().upper, std::min(f.Inicio, f.Fim));
        }
    }

    if (FModelo.Antialias()) {
        setNotAntialiasedElements(QCP::aeNone);
        setAntialiasedElements(QCP::aeAll);
    } else {
        setAntialiasedElements(QCP::aeNone);
        setNotAntialiasedElements(QCP::aeAll);
    }
}

void TGraficoLinhas::Atualizar()
{
    sincronizar();
    // An immediate refresh draws now, and not at the next queued replot.
    replot(rpImmediateRefresh);
}

double TGraficoLinhas::ValorX(double pixelX)
{
    // A pending sync runs first, so the conversion uses the ranges the model now gives.
    if (FPendente) Atualizar();
    return xAxis->pixelToCoord(pixelX);
}

double TGraficoLinhas::PixelX(double x)
{
    if (FPendente) Atualizar();
    return xAxis->coordToPixel(x);
}

double TGraficoLinhas::ValorY(double pixelY, int eixo)
{
    if (FPendente) Atualizar();
    return eixoY(eixo)->pixelToCoord(pixelY);
}

double TGraficoLinhas::PixelY(double y, int eixo)
{
    if (FPendente) Atualizar();
    return eixoY(eixo)->coordToPixel(y);
}

QRect TGraficoLinhas::AreaDoGrafico()
{
    if (FPendente) Atualizar();
    return axisRect()->rect();
}

int TGraficoLinhas::IndicePorPixel(int serie, double pixelX)
{
    // A serie outside the model's series makes the vector's at() throw std::out_of_range.
    return FModelo.Serie(serie).IndiceAposX(ValorX(pixelX));
}

void TGraficoLinhas::resizeEvent(QResizeEvent *event)
{
    QCustomPlot::resizeEvent(event);
    // A size change alters label spacing and padding, so the model is synced again.
    agendar();
}

void TGraficoLinhas::mousePressEvent(QMouseEvent *event)
{
    FPressionado = event->pos();
    QCustomPlot::mousePressEvent(event);
}

void TGraficoLinhas::mouseReleaseEvent(QMouseEvent *event)
{
    // A click is a left release less than 4 px (Manhattan distance) from where the press was
    // recorded; the base handler runs before Clicado is emitted.
    const bool clique = event->button() == Qt::LeftButton && (event->pos() - FPressionado).manhattanLength() < 4;
    QCustomPlot::mouseReleaseEvent(event);
    if (clique) emit Clicado(event->pos());
}
