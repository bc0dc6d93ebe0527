#pragma once
// Painted instruments of the real-time panel: an angular gauge with a needle, a bar
// of segments and a LED with its caption. Each keeps its scale and value apart from
// the painting (Fracao, AnguloPonteiro, Acesos), so its reading is tested without
// pixels; a value that does not change repaints nothing.

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>

// Share of the scale [minimo, maximo] that `valor` reaches, kept inside 0..1
// (an empty or reversed scale reads 0).
double FracaoEscala(double valor, double minimo, double maximo);

// A gauge whose face (scale, captions, title) changes only with its settings or its
// size: the face is painted once into a picture, and each value paints only over it.
class TEuInstrumento : public QWidget {
    Q_OBJECT
public:
    explicit TEuInstrumento(QWidget *parent = nullptr) : QWidget(parent) {}

    void setEscala(double minimo, double maximo);
    double Minimo() const { return m_minimo; }
    double Maximo() const { return m_maximo; }
    void setValor(double valor);
    double Valor() const { return m_valor; }
    // Decimals of the reading.
    void setDecimais(int decimais);
    // The colour behind the instrument; once set the instrument paints every pixel
    // itself and its parent is not painted beneath it.
    void setCorFundo(const QColor &cor);

    double Fracao() const { return FracaoEscala(m_valor, m_minimo, m_maximo); }
    // The reading in the program's number format.
    QString TextoValor() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    virtual void desenharFace(QPainter &p) = 0;
    virtual void desenharValor(QPainter &p) = 0;
    // The face must be painted again (a setting changed).
    void invalidarFace();

    double m_minimo = 0, m_maximo = 100, m_valor = 0;
    int m_decimais = 0;

private:
    QPixmap m_face;
    QColor m_corFundo;
};

class TEuGaugeAngular : public TEuInstrumento {
    Q_OBJECT
public:
    // The dial sweeps 270 degrees, from the lower left (minimum) clockwise to the lower right.
    static constexpr double AnguloInicial = 225.0;
    static constexpr double Varredura = 270.0;

    explicit TEuGaugeAngular(QWidget *parent = nullptr) : TEuInstrumento(parent) {}

    // Major divisions of the scale, each with its number.
    void setDivisoes(int divisoes);
    int Divisoes() const { return m_divisoes; }
    // Title under the dial, unit and multiplier inside it.
    void setLegendas(const QString &titulo, const QString &unidade = {}, const QString &multiplicador = {});
    QString Titulo() const { return m_titulo; }
    QString Unidade() const { return m_unidade; }
    QString Multiplicador() const { return m_multiplicador; }
    void setCorPonteiro(const QColor &cor);

    // Direction of the needle in degrees (counter-clockwise from 3 o'clock).
    double AnguloPonteiro() const { return AnguloInicial - Varredura * Fracao(); }

    QSize sizeHint() const override { return {200, 205}; }
    QSize minimumSizeHint() const override { return {120, 120}; }

protected:
    void desenharFace(QPainter &p) override;
    void desenharValor(QPainter &p) override;

private:
    int m_divisoes = 10;
    QString m_titulo, m_unidade, m_multiplicador;
    QColor m_corPonteiro{0xff, 0x45, 0x2a};
    QPointF m_centro;
    double m_raio = 0;
    QFont m_fonteValor;
};

// A row of segments lit from the left up to the value.
class TEuGaugeSegmentos : public TEuInstrumento {
    Q_OBJECT
public:
    explicit TEuGaugeSegmentos(QWidget *parent = nullptr);

    void setSegmentos(int n);
    int Segmentos() const { return m_segmentos; }
    void setTitulo(const QString &titulo);
    QString Titulo() const { return m_titulo; }

    int Acesos() const;

    QSize sizeHint() const override { return {220, 70}; }
    QSize minimumSizeHint() const override { return {100, 50}; }

protected:
    void desenharFace(QPainter &p) override;
    void desenharValor(QPainter &p) override;

private:
    // Colour of segment i lit: low end yellow, middle green, high end red.
    QColor corSegmento(int i) const;
    QRectF retanguloSegmento(int i) const;

    int m_segmentos = 20;
    QString m_titulo;
    QFont m_fonteTitulo;
    double m_ySegmentos = 0, m_alturaSegmentos = 0;
};

class TEuLed : public QWidget {
    Q_OBJECT
public:
    explicit TEuLed(QWidget *parent = nullptr, const QString &legenda = {});

    void setAceso(bool aceso);
    bool Aceso() const { return m_aceso; }
    void setCor(const QColor &cor);
    QColor Cor() const { return m_cor; }
    void setLegenda(const QString &legenda);
    QString Legenda() const { return m_legenda; }

    QSize sizeHint() const override;
    // The caption is never cut.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_aceso = false;
    QColor m_cor{0x30, 0xe0, 0x30};
    QString m_legenda;
};
