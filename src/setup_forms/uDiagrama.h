#pragma once
// The texts of the wiring-diagram report, as a plain function of the map: the
// function of every auxiliary input and output, the ignition outputs by the coil
// layout, and the block of engine and sensor settings. Every variable is worked
// out afresh for each report; one the map does not fill is empty. The values are
// plain text: the page draws them as they are.

#include "uLanguage.h"

#include <QMap>
#include <QString>
#include <QStringList>

class TZembrax;

using TVariaveisDiagrama = QMap<QString, QString>;

// Every variable the page prints, in the order the report fills them.
const QStringList &NomesVariaveisDiagrama();
// The settings block, top to bottom.
const QStringList &LinhasConfiguracaoDiagrama();

// In the language given (by default the one chosen in the settings).
TVariaveisDiagrama VariaveisDiagrama(const TZembrax &mapa, int idioma = IndiceIdioma());

// Output-function name of a stored code as the report prints it: the function's
// name, "Sem uso" for a code without one.
QString NomeFuncaoSaidaDiagrama(int codigo, int idioma = IndiceIdioma());
// Input-function name; empty for a code without one.
QString NomeFuncaoEntrada(int codigo, int idioma = IndiceIdioma());
// The message shown when the report is asked for with no map open.
QString MensagemSemMapa(int idioma);
// What the tuner reads once the PDF is written: where the file is and, when it could
// not be opened (no program for it on the desktop), that it was not.
QString MensagemPdfGravado(int idioma, const QString &arquivo, bool aberto);
