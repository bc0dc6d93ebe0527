#pragma once
// The captions of the main window in the four languages, by control name. Controls
// not listed keep their design caption (Portuguese).

#include "uTabelaTextos.h"

#include <QString>
#include <array>
#include <vector>

class QWidget;

struct TLegendaControle {
    const char *controle;
    bool manterBrancos; // the caption keeps its surrounding blanks
    TTexto textos; // Portuguese, English, French, Spanish; "\r\n" breaks the line
};

const std::vector<TLegendaControle> &LegendasPrincipal();
// The caption as shown: trimmed unless it keeps its blanks, line breaks as "\n".
QString LegendaPrincipal(const TLegendaControle &legenda, int idioma);
// The caption of a control by name; empty when the control is not listed.
QString LegendaPrincipal(const char *controle, int idioma);

// A control's hint in the four languages (its "dica" property): the window shows it
// as the tip and in the status bar, in its language.
void DefinirDica(QWidget *controle, const TTexto &dica);
// The control's hint in the language, as shown; empty when it has none.
QString DicaNoIdioma(const QWidget *controle, int idioma);
// A hint as the tip and the status bar show it: the "#" that marks the left menu's
// hints as a menu path is not part of the text.
QString TextoDaDica(const QString &dica);
