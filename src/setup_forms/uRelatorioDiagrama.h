#pragma once
// The wiring-diagram report: one A4 page with the installation drawing of the
// harness (the function of every input and output at its wire end), the block of
// the map's settings, a title block with the logo and a footer. The same drawing
// goes to the print preview, to a PDF file and to an image.

#include "uDiagrama.h"

#include <QDateTime>
#include <QImage>

class QPainter;
class TZembrax;
class TformPrincipal;

// The page of the report, drawn on a device of that resolution (dots per inch)
// whose origin is the paper's top left corner.
// Fixed texts in the language given (the settings' by default).
void DesenharDiagrama(QPainter &p, double dpi, const TVariaveisDiagrama &v, const QDateTime &quando,
                      int idioma = IndiceIdioma());

// The page as a PDF file, written to a temporary file and renamed; false when the
// file could not be written (the old file stays).
bool GerarPdfDiagrama(const TZembrax &mapa, const QString &arquivo, const QDateTime &quando = QDateTime::currentDateTime());
// The page as an image of that resolution, on white.
QImage ImagemDiagrama(const TZembrax &mapa, double dpi, const QDateTime &quando = QDateTime::currentDateTime());

// The print preview of the report (through the modal seam); its tool bar also
// exports the page to a PDF file, which then opens where the desktop has a program
// for it; a box tells where the file was written (in the language idioma).
void VisualizarDiagrama(const TZembrax &mapa, int idioma);

// The "Diagrama" buttons: with no map open the message of the window, else the preview.
void GerarDiagrama(const TZembrax *mapa, int idioma, const std::function<void(const QString &)> &mensagem);
// Binds both of the main window's "Diagrama" buttons.
void InstalarDiagrama(TformPrincipal &janela);
