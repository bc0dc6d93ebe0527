/*
 * Builds the start-up splash entirely in code at fixed pixel positions. All four language flags
 * are created hidden in the same spot, so MostrarBandeira only has to reveal one. Passo repaints
 * the step text and the bar as loading goes on.
 */
#include "uFormAbertura.h"

#include "uImagens.h"

#include <QLabel>
#include <QProgressBar>

TformSplach::TformSplach(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("formSplach"));
    // Hiding it before the main window exists must not end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Abertura"));
    // Fixed size, because every child below is placed with absolute geometry.
    setFixedSize(819, 295);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, QColor(0x34, 0x2B, 0x21).darker(150));
    setPalette(pal);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(40, 20, 600, 120);
    imgLogo->setPixmap(DesenharLogo(imgLogo->size(), false));
    lbTexto = new QLabel(QStringLiteral("..."), this);
    lbTexto->setObjectName(QStringLiteral("lbTexto"));
    lbTexto->setGeometry(50, 149, 439, 17);
    Gauge = new QProgressBar(this);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    Gauge->setGeometry(50, 168, 439, 17);
    Gauge->setRange(0, 100);
    Gauge->setValue(0);
    Gauge->setTextVisible(false);
    // Pointers to the members, so the loop can store each label it creates in its own field.
    QLabel **bandeiras[4] = {&ImgBR, &ImgEN, &ImgFR, &ImgES};
    const char *nomes[4] = {"ImgBR", "ImgEN", "ImgFR", "ImgES"};
    for (int i = 0; i < 4; ++i) {
        QLabel *img = new QLabel(this);
        img->setObjectName(QLatin1String(nomes[i]));
        img->setGeometry(770, 32, 32, 32);
        img->setPixmap(DesenharBandeira(i, QSize(32, 32)));
        img->setVisible(false);
        *bandeiras[i] = img;
    }
}

void TformSplach::MostrarBandeira(int idioma)
{
    QLabel *bandeiras[4] = {ImgBR, ImgEN, ImgFR, ImgES};
    // An index outside 0..3 is ignored.
    if (idioma >= 0 && idioma < 4) bandeiras[idioma]->setVisible(true);
}

void TformSplach::Passo(int posicao, const QString &texto)
{
    Gauge->setValue(posicao);
    lbTexto->setText(texto);
    // Only the two that changed: the logo and the flag stay as drawn.
    lbTexto->repaint();
    // repaint paints at once instead of waiting for the event loop, so each step shows even when
    // no events are processed between calls.
    Gauge->repaint();
}
