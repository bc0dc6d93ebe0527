#pragma once
// The scope chart of a datalog window, as a model with no widgets: channels of
// (x, y) samples against one shared time axis, each channel with a y axis of its
// own, 12 cursors, 9 cursor links (a measurement line and a shaded selection between
// two cursors), marker groups, the visible time range with its zoom history, and the
// value of a channel at a time. TScope (uScope.h) draws it; tests ask it directly.
//
// Changes are announced, not drawn: alterado() for anything a view shows,
// faixaAlterada() when only the visible range moved, zoomAlterado() after a zoom
// (by dragging, a step or the reset) but not after a pan or a scroll.

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVector>
#include <array>
#include <vector>

enum class TNavegacao { Zoom, Pan };

struct TEixoScope {
    QString Titulo;
    // The range the axis shows.
    double Minimo = 0;
    double Maximo = 1;
    bool Visivel = false;
    QColor CorLinha = Qt::white;
    QColor CorTexto = Qt::white;
    QColor CorTitulo = Qt::white;
};

struct TCanalScope {
    QString Nome;
    int Tag = 0;
    QColor Cor = Qt::white;
    int Largura = 1;
    bool Visivel = true;
    bool Marcadores = false; // a marker on every point
    TEixoScope Eixo;
    // Samples in increasing x.
    QVector<double> X;
    QVector<double> Y;
};

struct TCursorScope {
    QString Nome;
    Qt::Orientation Orientacao = Qt::Vertical;
    QColor Cor = Qt::gray;
    bool Visivel = false;
    bool Arrastavel = false;
    // A time (vertical) or a value on the axis of channel Canal (horizontal; -1: the
    // chart's hidden main axis, -1000 .. 1000).
    double Posicao = 0;
    int Canal = -1;
};

struct TLigacaoScope {
    QString Nome;
    int Inicio = 0; // cursor indexes
    int Fim = 0;
    QString Texto;
    bool Visivel = false;         // measurement line and its label
    bool RotuloVertical = false;  // the label stands upright at the end cursor instead
    bool SelecaoVisivel = false;  // shading between the two cursors
    QColor CorSelecao = QColor(0xF0, 0xF0, 0xF0);
};

struct TGrupoMarcadores {
    QString Nome;
    // "%X" and "%Y" are replaced by the point's time and value.
    QString Rotulo;
    QColor Cor = Qt::red;
    int Tamanho = 4;
    bool Visivel = false;
    int Canal = -1; // whose y axis the points use
    QVector<QPointF> Pontos;
};

class TModeloScope : public QObject {
    Q_OBJECT
public:
    static constexpr int NumCursores = 12;
    static constexpr int NumLigacoes = 9;
    // One zoom step moves each end of the visible range by this many seconds; a range
    // this wide or narrower is not zoomed in further.
    static constexpr double PassoZoom = 0.25;
    static constexpr double LarguraMinimaZoom = 0.5;
    // The main y axis' range (horizontal cursors on no channel).
    static constexpr double EixoPrincipalMin = -1000;
    static constexpr double EixoPrincipalMax = 1000;

    explicit TModeloScope(QObject *parent = nullptr);

    // ---- channels ----
    // Returns the new channel's index (its position, from 0).
    int AdicionarCanal(const TCanalScope &canal);
    int QuantidadeCanais() const { return int(FCanais.size()); }
    TCanalScope &Canal(int i) { return FCanais.at(size_t(i)); }
    const TCanalScope &Canal(int i) const { return FCanais.at(size_t(i)); }
    // Index of the channel with this tag; -1 when none has it.
    int IndicePorTag(int tag) const;
    void SetAmostras(int canal, QVector<double> x, QVector<double> y);
    void RemoverCanais();

    // Index of channel's sample nearest to x, or -1 when x lies outside its samples.
    int IndiceEmX(int canal, double x) const;
    // The channel's value at x (the nearest sample; cursors snap to samples); false
    // when x lies outside its samples. xAmostra receives the sample's time.
    bool ValorEmX(int canal, double x, double &y, double *xAmostra = nullptr) const;
    // Smallest first and largest last time over the channels with samples; false
    // when none has any.
    bool ExtensaoX(double &minimo, double &maximo) const;

    // ---- visible time range ----
    double XMin() const { return FXMin; }
    double XMax() const { return FXMax; }
    // The range shown when nothing is zoomed.
    double OriginalMin() const { return FOriginalMin; }
    double OriginalMax() const { return FOriginalMax; }
    // Sets the unzoomed range and shows it; the zoom history empties.
    void SetFaixaOriginal(double minimo, double maximo);
    // Makes the unzoomed range the samples' extent (kept as it is without samples).
    void AjustarFaixaOriginal();
    // A zoom: the history keeps the range it leaves. An empty or inverted range is refused.
    bool Zoom(double minimo, double maximo);
    // One zoom step in (+1: each end 0.25 s inwards, refused on a range of 0.5 s or
    // less) or out (-1: each end 0.25 s outwards).
    bool ZoomPasso(int sentido);
    // Back to the unzoomed range; the history empties.
    void ZoomOriginal();
    // Back to the range before the last zoom; false when there is none.
    bool DesfazerZoom();
    int ProfundidadeZoom() const { return int(FHistorico.size()); }
    // The visible range differs from the unzoomed one.
    bool Zoomed() const { return FXMin != FOriginalMin || FXMax != FOriginalMax; }
    // A pan or a scroll: moves the range without a zoom (no history).
    void SetFaixaX(double minimo, double maximo);
    // A pan: the range [minimo, maximo] moved by `deslocamento`, stopped at the data's
    // ends (the unzoomed range). A range narrower than the data stays inside it; a wider
    // one keeps all of it in view. A range already past an end is not pulled back.
    void Deslocar(double minimo, double maximo, double deslocamento);

    // ---- cursors, links, markers ----
    TCursorScope &Cursor(int i) { return FCursores.at(size_t(i)); }
    const TCursorScope &Cursor(int i) const { return FCursores.at(size_t(i)); }
    int QuantidadeCursores() const { return int(FCursores.size()); }
    TLigacaoScope &Ligacao(int i) { return FLigacoes.at(size_t(i)); }
    const TLigacaoScope &Ligacao(int i) const { return FLigacoes.at(size_t(i)); }
    int QuantidadeLigacoes() const { return int(FLigacoes.size()); }
    // Sets up the 12 cursors and 9 links of a datalog window (all hidden but cursor 0).
    void CriarCursoresPadrao(const QColor &corTexto);
    TGrupoMarcadores &Marcadores(int i) { return FMarcadores.at(size_t(i)); }
    const TGrupoMarcadores &Marcadores(int i) const { return FMarcadores.at(size_t(i)); }
    int QuantidadeGruposMarcadores() const { return int(FMarcadores.size()); }
    int AdicionarGrupoMarcadores(const TGrupoMarcadores &grupo);
    // The label of point i of a group.
    QString TextoMarcador(int grupo, int i, const QString &formatoX, const QString &formatoY) const;
    // The chart emptied on close: channels, marker groups, cursors and links.
    void RemoverTudo();

    // ---- chart ----
    QString Titulo;
    QString TituloX = QStringLiteral("Tempo (segundos)");
    QColor CorFundo = QColor(0xFA, 0xFA, 0xFA);   // around the data
    QColor CorArea = QColor(0xFA, 0xFA, 0xFA);    // behind the data
    QColor CorTitulo = Qt::black;
    QColor CorTextoX = Qt::black;                 // x axis text and caption, mouse-hit label
    QColor CorLinhaX = QColor(0xFA, 0xFA, 0xFA);
    QColor CorGrade = QColor(0xDC, 0xDC, 0xDC);
    QColor CorZeroX = Qt::red;                    // the x axis zero line (hidden)
    QColor CorSelecaoZoom = QColor(0, 0, 0x80);   // navy
    TNavegacao Navegacao = TNavegacao::Pan;

    // Tells the views that something they show changed.
    void Alterado() { emit alterado(); }

    // ---- drawing many samples ----
    // Indexes of the samples to draw of x (increasing) for the range [xmin, xmax] on
    // `colunas` pixel columns: the samples in the range and one neighbour on each side;
    // when they are more than two per column, per column only its smallest and its
    // largest y (in sample order), so the line keeps its envelope.
    static QVector<int> Decimar(const QVector<double> &x, const QVector<double> &y, double xmin, double xmax,
                                int colunas);
    // The same in two steps, so channels that share their times share the first: the
    // samples to draw of the first `amostras` of x, by pixel column, then the indexes
    // for one channel's y.
    struct TColunas {
        bool Todas = true;      // every sample from Inicio to Fim (exclusive) is drawn
        int Inicio = 0;
        int Fim = 0;
        QVector<int> Limites;   // otherwise: where each column's samples begin, and Fim
    };
    static TColunas Colunas(const QVector<double> &x, qsizetype amostras, double xmin, double xmax, int colunas);
    static QVector<int> Decimar(const QVector<double> &y, const TColunas &colunas);

signals:
    void alterado();
    void faixaAlterada();
    void zoomAlterado();

private:
    void definirFaixa(double minimo, double maximo);

    std::vector<TCanalScope> FCanais;
    std::vector<TCursorScope> FCursores;
    std::vector<TLigacaoScope> FLigacoes;
    std::vector<TGrupoMarcadores> FMarcadores;
    double FXMin = 0;
    double FXMax = 1024;
    double FOriginalMin = 0;
    double FOriginalMax = 1024;
    std::vector<std::pair<double, double>> FHistorico;
};
