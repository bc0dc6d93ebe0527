#pragma once
// The QCustomPlot view of a scope model (uModeloScope.h): one y axis per channel at
// the right (shown while the model says so), cursors, link shading and measurement
// lines, marker groups, the mouse-hit label, and navigation by mouse: in zoom mode a
// drag along x zooms to the dragged stretch, in pan mode a drag moves the view. When
// the visible range holds more samples than pixel columns only each column's
// extremes are drawn (TModeloScope::Decimar), so a long recording draws as fast as a
// short one. The channels' lines are one layer (uLinhasScope.h), painted on several
// threads at once.
//
// The chart is drawn straight onto the widget at each paint, without QCustomPlot's
// paint buffers (two ARGB images of the widget's size per chart): fifteen windows of a
// large screen would hold them all, hidden tabs included. A change to the model only
// asks for a paint, so a hidden window does no work until it is shown.

#include "uModeloScope.h"

#include <functional>
#include <qcustomplot.h>
#include <vector>

class TLinhasScope;

class TScope : public QCustomPlot {
    Q_OBJECT
public:
    explicit TScope(QWidget *parent = nullptr);
    ~TScope() override;

    TModeloScope &Modelo() { return FModelo; }
    const TModeloScope &Modelo() const { return FModelo; }

    // Brings the view in line with the model now and paints it (when shown).
    void Atualizar();
    // Pixel (widget coordinates) to time and back; the view is brought in line first.
    double ValorX(double pixelX);
    double PixelX(double x);
    // A value of channel `canal`'s axis at a pixel row (-1: the main axis).
    double ValorY(double pixelY, int canal = -1);
    double PixelY(double y, int canal = -1);
    // The visible channel whose line passes within a few pixels of pos; -1 for none.
    int CanalEm(const QPoint &pos);
    // Points of channel i drawn at the last drawing.
    int PontosDesenhados(int canal) const;

    // Text of the mouse-hit label, asked at every mouse move; empty hides it.
    std::function<QString()> TextoRotuloMouse;
    QFont FonteEixos;

signals:
    // The mouse moved over the widget: its time and pixel.
    void MouseMovido(double x, QPoint pos);
    // A left click released without a drag.
    void Clicado(QPoint pos);
    // The left button went down (before any drag).
    void MousePressionado(QPoint pos);
    // The mouse came over a channel's line (its index) or left it (-1).
    void SobreCanal(int canal);
    // After every paint.
    void Desenhado();
    // The widget changed size.
    void Redimensionado();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void agendar(bool tudo);
    void sincronizar();
    void sincronizarDados();
    QCPAxis *eixo(int canal);

    TModeloScope FModelo;
    std::vector<QCPAxis *> FEixos;
    TLinhasScope *FLinhas = nullptr;
    std::vector<QCPGraph *> FGraficosMarcadores;
    std::vector<QCPAbstractItem *> FItens;
    QCPItemRect *FSelecao = nullptr;
    QCPItemText *FRotuloMouse = nullptr;
    QCPTextElement *FTitulo = nullptr;
    bool FPendenteTudo = true;
    bool FPendenteDados = true;
    // Drag state.
    bool FPressionado = false;
    bool FArrastou = false;
    QPoint FInicioArraste;
    double FXMinArraste = 0;
    double FXMaxArraste = 0;
    bool FArrastePan = false;
    int FCanalSob = -1;
};
