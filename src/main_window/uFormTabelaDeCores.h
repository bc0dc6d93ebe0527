#pragma once
// The colour table: 42 fixed swatches in seven rows of six and, on top, the large
// swatch of the colour chosen. Clicking a swatch chooses its colour; the result is
// the last colour chosen, however the dialog is closed.

#include <QColor>
#include <QString>
#include <QDialog>
#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class QPushButton;

// A filled rectangle with an outline.
class TAmostraCor : public QWidget {
    Q_OBJECT
public:
    TAmostraCor(QWidget *parent, int larguraContorno);
    QColor Preenchimento() const { return m_preenchimento; }
    void SetPreenchimento(const QColor &c);
    void SetContorno(const QColor &c);
    std::function<void()> AoClicar;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    QColor m_preenchimento = Qt::white;
    QColor m_contorno = Qt::white;
    int m_largura;
};

class TformTabelaDeCores : public QDialog {
    Q_OBJECT
public:
    explicit TformTabelaDeCores(QWidget *parent = nullptr);

    QLabel *lbCorSelecionada;
    QLabel *lbCanal;
    TAmostraCor *Shape0;
    // Shape1 .. Shape42 at index 1 .. 42 (index 0 is Shape0).
    std::array<TAmostraCor *, 43> Shapes{};
    QPushButton *btnSalvar;
    QColor FColor;
    int iIdioma = 0;
    QString FCanal;

    void FormShow();
    void CarregarCores();
    void Idioma();
    void ClicarNaCor(TAmostraCor *amostra);
    void btnSalvarClick();

protected:
    void showEvent(QShowEvent *e) override;
};

// The fill of swatch n (1..42), from the fixed table.
QColor CorDaAmostra(int n);
// Shows the table starting from cor; returns the colour chosen (cor when none was).
// canal: the channel the colour is for, named after "Canal" (no name, no line).
QColor PickColor(const QColor &cor, const QString &canal = {});
