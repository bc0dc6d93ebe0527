#pragma once
// Line charts: a model (series of x/y points, value bands, axes, legend, colours)
// that holds everything the chart shows and answers questions about it without
// painting, and a QCustomPlot view bound to one model.
//
//     TGraficoLinhas chart;
//     TSerieLinha &s = chart.Modelo().AdicionarSerie(QStringLiteral("A"), Qt::cyan);
//     s.Add(0, 5.2, QStringLiteral("-0.90"));
//     chart.Modelo().EixoY().SetFaixa(0, 10);
//
// Every change to the model reaches the view once the event queue runs (or at
// Atualizar()), so a batch of changes costs one drawing.

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>
#include <vector>

#include <qcustomplot.h>

class TModeloGrafico;

// Tick labels in a FormatFloat pattern (empty: the shortest decimal text), with a
// fixed step when one is given (0: the ticker's own).
class TTickerFormatado : public QCPAxisTicker {
public:
    // maximoDeMarcas: how many labels the axis holds apart (0: no limit of its own).
    // passoMaximo: above 0, the step is made finer (as far as the labels keep apart and
    // the format tells them apart) until it is no larger, so the data drawn is read on
    // marks of its own.
    TTickerFormatado(double incremento, QString formato, int maximoDeMarcas = 0, double passoMaximo = 0)
        : FIncremento(incremento), FFormato(std::move(formato)), FMaximoDeMarcas(maximoDeMarcas),
          FPassoMaximo(passoMaximo)
    {
    }

protected:
    double getTickStep(const QCPRange &range) override;
    QString getTickLabel(double tick, const QLocale &, QChar, int) override;

private:
    QString rotulo(double v) const;

    double FIncremento;
    QString FFormato;
    int FMaximoDeMarcas;
    double FPassoMaximo;
};

// One line series. Its points keep their order of addition.
class TSerieLinha {
public:
    TSerieLinha(const TSerieLinha &) = delete;
    TSerieLinha &operator=(const TSerieLinha &) = delete;

    QString Titulo() const { return FTitulo; } // the legend text
    void SetTitulo(const QString &titulo);
    QColor Cor() const { return FCor; }
    void SetCor(const QColor &cor);
    bool Visivel() const { return FVisivel; }
    void SetVisivel(bool visivel);
    // Diameter in pixels of the round marker drawn on every point; 0 draws none.
    int TamanhoPonto() const { return FTamanhoPonto; }
    void SetTamanhoPonto(int pixels);
    int LarguraLinha() const { return FLarguraLinha; }
    void SetLarguraLinha(int pixels);
    // The value axis the series is drawn against (0: the left one).
    int EixoY() const { return FEixoY; }
    void SetEixoY(int eixo);

    void Clear();
    // Returns the index of the new point.
    int Add(double x, double y, const QString &rotulo = QString());
    int Count() const { return int(FX.size()); }
    double XValue(int i) const { return FX.at(i); }
    double YValue(int i) const { return FY.at(i); }
    QString Rotulo(int i) const { return FRotulos.at(i); }
    void SetYValue(int i, double y);
    const QVector<double> &XValues() const { return FX; }
    const QVector<double> &YValues() const { return FY; }
    const QStringList &Rotulos() const { return FRotulos; }

    // Extremes of the points; 0 for an empty series.
    double MaxX() const;
    double MinX() const;
    double MaxY() const;
    double MinY() const;
    // Index of the first point whose X is greater than x; the last point when none
    // is; -1 for an empty series.
    int IndiceAposX(double x) const;
    // Y at x along the line between the neighbouring points (the end values outside
    // the points); NaN for an empty series. Points must be in increasing X.
    double ValorEmX(double x) const;

private:
    friend class TModeloGrafico;
    explicit TSerieLinha(TModeloGrafico *modelo) : FModelo(modelo) {}
    void alterado();

    TModeloGrafico *FModelo;
    QString FTitulo;
    QColor FCor = Qt::blue;
    bool FVisivel = true;
    int FTamanhoPonto = 0;
    int FLarguraLinha = 1;
    int FEixoY = 0;
    QVector<double> FX;
    QVector<double> FY;
    QStringList FRotulos;
};

// One axis. Each end is either set (SetMinimo/SetMaximo, which also stop that end
// following the data) or automatic (the data's extreme on that axis).
class TEixoGrafico {
public:
    TEixoGrafico(const TEixoGrafico &) = delete;
    TEixoGrafico &operator=(const TEixoGrafico &) = delete;

    QString Titulo() const { return FTitulo; }
    void SetTitulo(const QString &titulo);
    bool Visivel() const { return FVisivel; }
    void SetVisivel(bool visivel);

    // The set ends (what a fixed end shows).
    double MinimoDefinido() const { return FMinimo; }
    double MaximoDefinido() const { return FMaximo; }
    void SetMinimo(double v);
    void SetMaximo(double v);
    void SetFaixa(double minimo, double maximo);
    bool MinimoAutomatico() const { return FMinimoAutomatico; }
    bool MaximoAutomatico() const { return FMaximoAutomatico; }
    void SetMinimoAutomatico(bool v);
    void SetMaximoAutomatico(bool v);
    void SetAutomatico(bool v);

    // Distance between labelled ticks; 0 lets the view choose.
    double Incremento() const { return FIncremento; }
    void SetIncremento(double v);
    // FormatFloat pattern of the tick labels ("0.00°"); empty: the general format.
    QString FormatoRotulo() const { return FFormatoRotulo; }
    void SetFormatoRotulo(const QString &formato);
    // Bottom axis only: label the points with the texts of the first visible series
    // that has them, instead of numbers.
    bool RotulosDosPontos() const { return FRotulosDosPontos; }
    void SetRotulosDosPontos(bool v);
    // Room in pixels kept for the tick labels (0: as much as they need).
    int TamanhoRotulos() const { return FTamanhoRotulos; }
    void SetTamanhoRotulos(int pixels);
    // Pixels left free inside the axis at each end, so end points are drawn whole.
    int Deslocamento() const { return FDeslocamento; }
    void SetDeslocamento(int pixels);
    bool Grade() const { return FGrade; }
    void SetGrade(bool v);

    QColor CorRotulos() const { return FCorRotulos; }
    QColor CorTitulo() const { return FCorTitulo; }
    QColor CorGrade() const { return FCorGrade; }
    void SetCores(const QColor &rotulos, const QColor &titulo, const QColor &grade);

private:
    friend class TModeloGrafico;
    explicit TEixoGrafico(TModeloGrafico *modelo) : FModelo(modelo) {}
    void alterado();

    TModeloGrafico *FModelo;
    QString FTitulo;
    bool FVisivel = true;
    double FMinimo = 0;
    double FMaximo = 10;
    bool FMinimoAutomatico = true;
    bool FMaximoAutomatico = true;
    double FIncremento = 0;
    QString FFormatoRotulo;
    bool FRotulosDosPontos = false;
    int FTamanhoRotulos = 0;
    int FDeslocamento = 0;
    bool FGrade = true;
    QColor FCorRotulos = Qt::black;
    QColor FCorTitulo = Qt::black;
    QColor FCorGrade = QColor(200, 200, 200);
};

// A coloured band drawn behind the series: across the plot at an X position or X
// range (vertical), or at a Y range of a value axis (horizontal).
struct TFaixaGrafico {
    Qt::Orientation Orientacao = Qt::Vertical;
    double Inicio = 0;
    double Fim = 0;
    // Above 0: a band this many pixels wide centred on Inicio (Fim is not used).
    int LarguraPixels = 0;
    QColor Cor;
    int EixoY = 0; // horizontal bands
    bool operator==(const TFaixaGrafico &) const = default;
};

class TModeloGrafico : public QObject {
    Q_OBJECT
public:
    explicit TModeloGrafico(QObject *parent = nullptr);
    ~TModeloGrafico() override;

    // ---- series ----
    TSerieLinha &AdicionarSerie(const QString &titulo, const QColor &cor);
    int QuantidadeSeries() const { return int(FSeries.size()); }
    TSerieLinha &Serie(int i) { return *FSeries.at(size_t(i)); }
    const TSerieLinha &Serie(int i) const { return *FSeries.at(size_t(i)); }
    void RemoverSeries();

    // ---- axes ----
    TEixoGrafico &EixoX() { return *FEixoX; }
    const TEixoGrafico &EixoX() const { return *FEixoX; }
    // Value axes: 0 is the left one; the others stand at the right.
    TEixoGrafico &EixoY(int i = 0) { return *FEixosY.at(size_t(i)); }
    const TEixoGrafico &EixoY(int i = 0) const { return *FEixosY.at(size_t(i)); }
    int QuantidadeEixosY() const { return int(FEixosY.size()); }
    TEixoGrafico &AdicionarEixoY();
    // The range an axis shows: its automatic ends follow the visible series drawn
    // against it (kept as set while there is no point); a range of no width is
    // widened by 1 so it can be drawn.
    double Minimo(const TEixoGrafico &eixo) const;
    double Maximo(const TEixoGrafico &eixo) const;
    // The extremes of the visible series' points on the axis; false when it has none.
    bool ExtremosDosDados(const TEixoGrafico &eixo, double &minimo, double &maximo) const
    {
        return extremos(eixo, minimo, maximo);
    }

    // ---- bands ----
    const QList<TFaixaGrafico> &Faixas() const { return FFaixas; }
    void SetFaixas(const QList<TFaixaGrafico> &faixas);
    void LimparFaixas() { SetFaixas({}); }

    // ---- chart ----
    QString Titulo() const { return FTitulo; }
    void SetTitulo(const QString &titulo);
    bool LegendaVisivel() const { return FLegendaVisivel; }
    void SetLegendaVisivel(bool v);
    // The texts the legend lists: the titles of the visible series.
    QStringList TextosLegenda() const;
    bool Antialias() const { return FAntialias; }
    void SetAntialias(bool v);
    QColor CorFundo() const { return FCorFundo; }        // around the plot area
    QColor CorAreaGrafico() const { return FCorArea; }   // the plot area
    QColor CorBorda() const { return FCorBorda; }        // frame of the plot area
    QColor CorTitulo() const { return FCorTitulo; }      // title and legend texts
    void SetCores(const QColor &fundo, const QColor &area, const QColor &borda, const QColor &titulo);

    // Tells the views that something they show changed.
    void Alterado() { emit alterado(); }

signals:
    void alterado();

private:
    bool extremos(const TEixoGrafico &eixo, double &minimo, double &maximo) const;

    std::vector<std::unique_ptr<TSerieLinha>> FSeries;
    std::unique_ptr<TEixoGrafico> FEixoX;
    std::vector<std::unique_ptr<TEixoGrafico>> FEixosY;
    QList<TFaixaGrafico> FFaixas;
    QString FTitulo;
    bool FLegendaVisivel = false;
    bool FAntialias = true;
    QColor FCorFundo = Qt::white;
    QColor FCorArea = Qt::white;
    QColor FCorBorda = Qt::gray;
    QColor FCorTitulo = Qt::black;
};

// The view of one model (its own). Mouse signals of QCustomPlot (mouseMove ...)
// are available as they are; Clicado is a left click released in the widget.
class TGraficoLinhas : public QCustomPlot {
    Q_OBJECT
public:
    explicit TGraficoLinhas(QWidget *parent = nullptr);
    ~TGraficoLinhas() override;

    TModeloGrafico &Modelo() { return FModelo; }
    const TModeloGrafico &Modelo() const { return FModelo; }

    // Brings the view in line with the model now and draws it.
    void Atualizar();
    // Pixel (widget coordinates) and axis values; the view is brought in line first.
    double ValorX(double pixelX);
    double PixelX(double x);
    double ValorY(double pixelY, int eixo = 0);
    double PixelY(double y, int eixo = 0);
    // The plot area in widget coordinates.
    QRect AreaDoGrafico();
    // The point of series `serie` under the pixel column pixelX, as IndiceAposX.
    int IndicePorPixel(int serie, double pixelX);

signals:
    void Clicado(QPoint pos);
    // After every drawing.
    void Desenhado();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void agendar();
    void sincronizar();
    void sincronizarEixo(QCPAxis *eixoQcp, const TEixoGrafico &eixo, bool horizontal);
    QCPAxis *eixoY(int i);

    TModeloGrafico FModelo;
    QCPLayer *FCamadaFaixas = nullptr;
    bool FPendente = false;
    bool FAgendado = false;
    QPoint FPressionado;
};
