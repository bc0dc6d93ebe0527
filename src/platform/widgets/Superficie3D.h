#pragma once
// The 3-D surface of the map views: a model of what the surface shows (a grid of
// values over an x and a y axis, the ranges, titles and colour scale, the view
// angles) kept apart from its view, so it tests without painting. The view draws the
// model through Qt Data Visualization's Q3DSurface into an image the size of the
// widget, so it shows at its page's size from its first paint, with no native window
// that flashes black. One Q3DSurface serves every view of the process (only the view
// being painted uses it); it is freed, with the memory the renderer took, a moment
// after the last view goes, unless another view comes first. Where no OpenGL context
// can be had (the offscreen platform, where Q3DSurface crashes) the view is a null one
// showing a message.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <optional>

struct TEixoSuperficie {
    QString Titulo;
    double Minimo = 0;
    double Maximo = 1;
    int Decimais = 1;
};

// The round step of an axis from minimo to maximo (1, 2 or 5 times a power of ten) that
// cuts it into about five parts, six at most; 0 for an empty range.
double PassoDoEixo(double minimo, double maximo);
// The marks of such an axis: the step's multiples from minimo to maximo. An end is marked
// only when it is a multiple, so a load axis from -0.9 bar leaves its corner to the value
// axis's floor.
QList<double> MarcasDoEixo(double minimo, double maximo);
// The floor of a value axis: minimo down to a multiple of its step, so it is marked.
double PisoDoEixo(double minimo, double maximo);

class TModeloSuperficie {
public:
    // One value per (y, x); a missing value (nullopt) is drawn at zero.
    void DefinirGrade(const QList<double> &xs, const QList<double> &ys, const QList<QList<std::optional<double>>> &valores);
    const QList<double> &Xs() const { return FXs; }
    const QList<double> &Ys() const { return FYs; }
    int Colunas() const { return int(FXs.size()); }
    int Linhas() const { return int(FYs.size()); }
    std::optional<double> Valor(int linha, int coluna) const;

    // x: the load axis; y: the rpm axis; z: the values.
    TEixoSuperficie EixoX, EixoY, EixoZ;
    // Colour scale of the values: low, middle and high colours over Minimo..Maximo.
    QColor CorBaixa = QColor(0, 255, 0);
    QColor CorMedia = QColor(255, 255, 0);
    QColor CorAlta = QColor(255, 0, 0);
    double EscalaMinimo = 0;
    double EscalaMaximo = 1;
    // The colour of a value on the scale (clamped to its ends).
    QColor CorDoValor(double v) const;
    // View: rotation about the x axis (the elevation, 0 .. 90) and about the z axis
    // (the turn, 0 .. 360), in degrees, and the magnification (at 0.7 the cube and its
    // labels fill the view).
    double RotacaoX = 41;
    double RotacaoZ = 320;
    double Ampliacao = 0.7;
    QColor Fundo = Qt::black;
    // Axis labels and titles, and the grid lines of the cube's faces.
    QColor CorRotulos = Qt::white;
    QColor CorGrade = Qt::gray;

private:
    QList<double> FXs, FYs;
    QList<QList<std::optional<double>>> FValores;
};

class TSuperficie3D : public QWidget {
    Q_OBJECT
public:
    // idioma: the language of the notice shown where there is no OpenGL (0..3).
    explicit TSuperficie3D(QWidget *parent = nullptr, int idioma = 0);
    ~TSuperficie3D() override;

    TModeloSuperficie &Modelo() { return FModelo; }
    // Shows the model as it stands.
    void Atualizar();
    // True when the view is the null one.
    bool Nula() const { return FNula; }
    // The null view's notice in that language (0..3).
    void SetIdioma(int idioma);
    // The surface drawn into an image of that size (null on the null view).
    QImage Imagem(const QSize &tamanho);
    // Whether this process can draw the surface (an OpenGL context can be made).
    static bool OpenGLDisponivel();
    // The point size of the axis labels and titles.
    static constexpr int TamanhoFonteRotulos = 56;
    // How long the shared surface outlives the last view, in milliseconds.
    static constexpr int EsperaLiberacaoMs = 1500;

protected:
    void paintEvent(QPaintEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    TModeloSuperficie FModelo;
    bool FNula = true;
    // Bumped by every change of the model but the view angles.
    quint64 FVersao = 0;
    // The last drawing, kept while shown and while the model and size stay.
    QImage FImagem;
    bool FImagemVencida = true;
    std::optional<QPoint> FArrasto;
};
