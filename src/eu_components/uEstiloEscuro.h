#pragma once
// Scroll bars of the dark layout: a groove in the background colour and a handle in the
// secondary text colour, without arrows. The style's own bars are light and, under a
// style sheet that only sets a background, drawn as hollow boxes.

#include <QString>

class QAbstractScrollArea;
class QWidget;

// Style-sheet rules for every QScrollBar under the widget that carries them.
QString EstiloBarrasDeRolagem();
// The area's own two bars in those colours.
void EscurecerBarrasDeRolagem(QAbstractScrollArea *area);

// Gives a widget a style sheet unless it already has that one: setting a sheet, even
// the same one again, polishes the widget and all its children anew.
void DefinirEstilo(QWidget *w, const QString &folha);
