#pragma once
// Colours as the Windows program stored them: a name of the standard colour table
// ("clRed", "clBtnFace"...) or "$" and eight hex digits of the value $00BBGGRR.

#include <QColor>
#include <QString>
#include <cstdint>

// The original colour value: $00BBGGRR, or $FF0000nn for system colour nn.
using TColor = int32_t;

// System colours resolve to the Windows default scheme.
QColor TColorToQColor(TColor color);
TColor QColorToTColor(const QColor &color);

// The colour's name when the standard table has one, else "$00BBGGRR".
QString ColorToString(const QColor &color);
// A colour name (any case) or a number, decimal or "$"/"0x" hexadecimal.
bool TryStringToColor(const QString &text, QColor &out);
// As TryStringToColor; throws EConvertError on any other text.
QColor StringToColor(const QString &text);

// How far apart two colours are to the eye: the ratio of their relative luminances
// (each plus 0.05), 1 for equal colours up to 21 for black on white.
double ContrasteCores(const QColor &a, const QColor &b);
// The colour itself when it reaches the contrast on the background; otherwise the
// same hue made lighter (on a dark background) or darker (on a light one) until it does.
QColor CorLegivelSobre(const QColor &cor, const QColor &fundo, double contrasteMinimo);
