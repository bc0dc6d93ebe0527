#pragma once
// What a person sees wrong on a page, read from the picture the page paints (run it on
// the platform the user has: xcb under Xvfb). Each check gives one line per fault,
// "kind: widget: detail", so a failing test names what to look at:
//  - "ilegível": a text of an enabled control whose painted pixels stand out too little
//    from the background painted under them (the palette's text colours pass on its backgrounds; a text in
//    its background's colour, or black on the dark background, does not);
//  - "vazio": a combo box with items that shows none;
//  - "cortado": a label, button or header text wider than the room it is drawn in;
//  - "sobreposto": two visible sibling controls that cover each other;
//  - "cauda do cabeçalho": a light block after the last header section, or in the
//    corner, of a dark table;
//  - "número": a number shown with another decimal separator than the program's
//    ("-0.90" where the program writes "-0,90"), or a negative zero ("-0,00"), in any
//    text the page shows: labels, buttons, edits, headers, cells, progress bars and
//    the chart's tick labels, axis titles and read-outs (but a sentence of English's own,
//    which writes its numbers with a point: "Lambda from -1.0 bar");
//  - "título cortado": a window narrower than its title and the frame's buttons;
//  - "fora da vista": a control the page shows only in part, or not at all: cut at the
//    page's or a frame's edge, or pushed sideways behind a horizontal scroll bar (below
//    the fold of a page that scrolls down is in view: scrolling reaches it);
//  - "português": while English, French or Spanish is chosen, a text the page shows
//    (those above, the window's title, tab and group titles) holding a word only
//    Portuguese has ("Deseja", "alterações", "Não", "Sim", a word in "-ção"/"-ções");
//  - "rótulos sobrepostos": two tick labels of a chart's axis that run into each other;
//  - "eixo sem marcas nos dados": a curve over a fifth of its value axis or more with
//    fewer than two labelled marks on its values or within half a step of them (0,42 ..
//    -0,05 on marks -1, 0, 1);
//  - "campo de outro fundo": a field to type in (an edit, a memo) whose background is dark
//    where the page's other fields are light, or light where they are dark.

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

class QWidget;

// Least contrast of a painted text on its background (see ContrasteCores).
inline constexpr double ContrasteMinimoTexto = 1.75;

// Every fault of the checks above on the page as it is painted now, in the language
// chosen in the settings. The page is painted once; its children are checked against
// that picture.
QStringList FalhasVisuais(QWidget *pagina);
// The same against a picture already taken of `pagina` (pagina->grab()).
QStringList FalhasVisuais(QWidget *pagina, const QImage &imagem);

// The separate checks, for a picture already taken of `pagina` (pagina->grab()).
QStringList TextosIlegiveisPintados(QWidget *pagina, const QImage &imagem);
QStringList TextosSemEspaco(QWidget *pagina);
QStringList ControlesSobrepostos(QWidget *pagina);
QStringList CaudasDeCabecalho(QWidget *pagina, const QImage &imagem);
QStringList NumerosForaDoFormato(QWidget *pagina);
QStringList TituloSemEspaco(QWidget *pagina);
QStringList ControlesForaDaVista(QWidget *pagina);
QStringList RotulosDeEixoSobrepostos(QWidget *pagina);
QStringList EixosSemMarcasNosDados(QWidget *pagina);
QStringList CamposDeOutroFundo(QWidget *pagina, const QImage &imagem);
// For the language index given (0..3): nothing for Portuguese.
QStringList TextosEmPortugues(QWidget *pagina, int idioma);
// The Portuguese-only words of one text (empty: none).
QStringList PalavrasEmPortugues(const QString &texto);
// The faults of one text's numbers (empty: none), for the program's decimal separator.
QStringList NumerosErrados(const QString &texto, QChar separadorDecimal);

// The contrast of the text painted in `area` (in the picture's pixels) against the
// background there: the colour most of the area shows is the background, the pixel
// farthest from it is the text. 1 when nothing but the background is painted.
double ContrasteDoTextoPintado(const QImage &imagem, const QRect &area, QColor *fundo = nullptr,
                               QColor *texto = nullptr);
