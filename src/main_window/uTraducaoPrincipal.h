#pragma once
// The captions of the main window in the four languages, by control name. Controls
// not listed keep their design caption (Portuguese).

#include <QString>
#include <array>
#include <vector>

struct TLegendaControle {
    const char *controle;
    bool manterBrancos; // the caption keeps its surrounding blanks
    std::array<const char *, 4> textos; // Portuguese, English, French, Spanish; "\r\n" breaks the line
};

const std::vector<TLegendaControle> &LegendasPrincipal();
// The caption as shown: trimmed unless it keeps its blanks, line breaks as "\n".
QString LegendaPrincipal(const TLegendaControle &legenda, int idioma);
// The caption of a control by name; empty when the control is not listed.
QString LegendaPrincipal(const char *controle, int idioma);
