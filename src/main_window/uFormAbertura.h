#pragma once
// The splash of the program's start: logo, the chosen language's flag, a step text
// and a progress bar.

#include <QWidget>

class QLabel;
class QProgressBar;

class TformSplach : public QWidget {
    Q_OBJECT
public:
    explicit TformSplach(QWidget *parent = nullptr);

    QLabel *imgLogo;
    QLabel *lbTexto;
    QProgressBar *Gauge;
    QLabel *ImgBR;
    QLabel *ImgEN;
    QLabel *ImgFR;
    QLabel *ImgES;

    // Makes the flag of a language index visible (0 BR, 1 EN, 2 FR, 3 ES).
    void MostrarBandeira(int idioma);
    // One step: the bar's position and text, repainted at once.
    void Passo(int posicao, const QString &texto);
};
