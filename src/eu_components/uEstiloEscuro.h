#pragma once
// The dark layout's style-sheet rules for what Qt's own look gets wrong on dark widgets.
// Scroll bars: a groove in the background colour and a handle in the secondary text
// colour, without arrows. The style's own bars are light and, under a style sheet that
// only sets a background, drawn as hollow boxes.

#include <QString>

class QAbstractScrollArea;
class QColor;
class QTableView;
class QWidget;

// Style-sheet rules for every QScrollBar under the widget that carries them.
QString EstiloBarrasDeRolagem();
// The area's own two bars in those colours.
void EscurecerBarrasDeRolagem(QAbstractScrollArea *area);

// A table's header sections in `fundo` with text in `texto` (each section closed by a
// line in `linha`), and the header's own area after its last section and the corner
// button in `fundo` too: with the sections styled alone those stay light, a white
// block at the end of every title row of a dark table.
QString EstiloCabecalho(const QColor &fundo, const QColor &texto, const QColor &linha);
// That style on both headers of the table.
void AplicarEstiloCabecalho(QTableView *tabela, const QColor &fundo, const QColor &texto, const QColor &linha);
// The table's corner button (where its two headers meet) in `fundo`.
void PintarCanto(QTableView *tabela, const QColor &fundo);
// Gives a widget a style sheet unless it already has that one: setting a sheet, even
// the same one again, polishes the widget and all its children anew.
void DefinirEstilo(QWidget *w, const QString &folha);
