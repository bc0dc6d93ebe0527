/*
 * Checks a page of the program as drawn and reports each visual fault as one line of the form
 * "kind: widget: detail", for a test to assert is empty. FalhasVisuais grabs the page (or takes a
 * given image) and joins eleven checks: text contrast and empty combo boxes, cut texts,
 * overlapping controls, light header tails in dark tables, numbers with the wrong decimal
 * separator, cut titles, controls out of view, Portuguese words in other languages, overlapping
 * axis labels, axes with too few marks over their data, and odd field backgrounds. The pixel
 * checks share one rule for geometry: a widget rectangle is clipped by its ancestors
 * (AreaVisivel), then scaled to the image's device pixels (EmPixels). The text checks share
 * TextosDe, which lists each string a widget paints with the rectangle it is painted in.
 */
#include "VerificacaoVisual.h"

#include "ColorText.h"
#include "AppEnv.h"
#include "IniFile.h"
#include "SysUtils.h"
#include "uTabelaTextos.h"

#include <qcustomplot.h>

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>
#include <algorithm>

namespace {

// Unnamed widgets fall back to their class name, so every line names something. For an unnamed
// QLabel under a widget named "painel" the result is "painel/QLabel"; a named widget gives its own
// name with no path.
QString Nome(const QWidget *w)
{
    QString nome = w->objectName();
    if (nome.isEmpty()) nome = QString::fromLatin1(w->metaObject()->className());
    // The nearest named ancestor tells where an unnamed control sits.
    for (const QWidget *p = w->parentWidget(); p && w->objectName().isEmpty(); p = p->parentWidget())
        if (!p->objectName().isEmpty()) return p->objectName() + u'/' + nome;
    return nome;
}

// Each report reads "tipo: name: detail", for example "cortado: painel/QLabel: ...", so a failing
// test can group lines by their first field.
QString Linha(const char *tipo, const QWidget *w, const QString &detalhe)
{
    return QString::fromUtf8(tipo) + QStringLiteral(": ") + Nome(w) + QStringLiteral(": ") + detalhe;
}

// The text as drawn: one '&' marks a mnemonic and is not drawn.
QString SemMnemonico(QString s)
{
    // "&&" is parked on the control character U+0001 while single '&' marks are removed, then
    // restored as one '&': "Save && &Quit" becomes "Save & Quit".
    s.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    s.remove(u'&');
    s.replace(u'\x01', u'&');
    return s;
}

// Width and height of the text's lines in the widget's font.
QSize TamanhoDoTexto(const QWidget *w, const QString &texto)
{
    // Width is that of the widest line and height is the line count times the line spacing, so
    // "a\nbb" measures as the width of "bb" by two line spacings. A trailing '\n' counts as one
    // more empty line.
    const QFontMetrics fm = w->fontMetrics();
    const QStringList linhas = texto.split(u'\n');
    int largura = 0;
    for (const QString &l : linhas) largura = std::max(largura, fm.horizontalAdvance(l));
    return {largura, int(linhas.size()) * fm.lineSpacing()};
}

// isVisibleTo judges visibility relative to the page, so a page not yet shown still has its
// children checked. Zero-sized widgets are excluded because they paint nothing.
bool Mostrado(const QWidget *w, const QWidget *pagina)
{
    return w->isVisibleTo(pagina) && w->width() > 0 && w->height() > 0;
}

// The part of the widget's rectangle (its own coordinates) the page shows: clipped by
// every ancestor up to the page (scroll areas, frames).
QRect AreaVisivel(const QWidget *w, const QWidget *pagina, const QRect &area)
{
    // The rectangle is carried into page coordinates first, so every ancestor's rectangle can be
    // intersected in the same system.
    QRect r(w->mapTo(pagina, area.topLeft()), area.size());
    for (const QWidget *p = w; p && p != pagina; p = p->parentWidget()) {
        const QWidget *pai = p->parentWidget();
        if (!pai) break;
        // Each parent's full rectangle, mapped to the page, cuts the result; a widget scrolled
        // under a scroll area's viewport edge loses the hidden part here. The last step also clips
        // to the page itself.
        r &= QRect(pai->mapTo(pagina, QPoint(0, 0)), pai->size());
    }
    return r & pagina->rect();
}

QRect EmPixels(const QRect &r, const QImage &imagem)
{
    // Widget coordinates are logical; the grabbed image has devicePixelRatio pixels per unit. With
    // a ratio of 2, (10,5,20,8) becomes (20,10,40,16), and the result is clipped to the image's
    // pixel rectangle.
    const qreal escala = imagem.devicePixelRatio();
    return QRect(int(r.x() * escala), int(r.y() * escala), int(r.width() * escala), int(r.height() * escala)) &
           imagem.rect();
}

// One painted string, found by TextosDe, with the widget that paints it.
struct TTextoPintado {
    const QWidget *Widget;
    QString Texto;
    QRect Area;   // widget coordinates
    // Header sections and view cells set this to the viewport's geometry, so the part of a cell
    // under a header or scroll bar is not read as that cell's pixels.
    QRect Recorte; // what of the widget shows it (a view's viewport); empty: all of it
};

QString TextoDoRotulo(const QLabel *l)
{
    // Rich text (declared, or guessed by Qt::mightBeRichText under AutoText) is reduced to its
    // plain text, so measurements and word searches see what is drawn rather than the markup.
    const bool rico = l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    return rico ? QTextDocumentFragment::fromHtml(l->text()).toPlainText() : l->text();
}

QRect AreaDoRotulo(const QLabel *l)
{
    // The label's margin is taken off on every side of the contents rectangle, where QLabel lays
    // out its text.
    const int m = l->margin();
    return l->contentsRect().adjusted(m, m, -m, -m);
}

QStyleOptionButton OpcaoDoBotao(const QAbstractButton *b)
{
    // The option carries only what the style needs to place a button's contents: state from the
    // widget, text, icon and icon size.
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    return opt;
}

QRect AreaDoBotao(const QAbstractButton *b)
{
    // The style gives the contents rectangle for check boxes, radio buttons and push buttons;
    // every other button falls through to a measured estimate below.
    const QStyleOptionButton opt = OpcaoDoBotao(b);
    if (qobject_cast<const QCheckBox *>(b)) return b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
    if (qobject_cast<const QRadioButton *>(b)) return b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
    if (qobject_cast<const QPushButton *>(b)) {
        QRect r = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        // A push button's icon sits left of its text, so the icon width plus a 4-pixel gap is
        // taken off the left of the contents.
        if (!b->icon().isNull()) r.setLeft(r.left() + b->iconSize().width() + 4);
        return r;
    }
    // Tool buttons: the text's own lines, under the icon or centred.
    const auto *t = qobject_cast<const QToolButton *>(b);
    const QSize tam = TamanhoDoTexto(b, SemMnemonico(b->text()));
    // The 3-pixel inset on each side stands in for the tool button's frame; with no icon, or in
    // icon-only or text-only styles, the text is placed anywhere in this inset rectangle.
    QRect r = b->rect().adjusted(3, 3, -3, -3);
    // Text under the icon is kept to a strip one text height tall at the bottom; text beside the
    // icon starts past the icon width plus a 2-pixel gap.
    if (t && t->toolButtonStyle() == Qt::ToolButtonTextUnderIcon && !b->icon().isNull())
        r.setTop(r.bottom() - tam.height());
    else if (t && t->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !b->icon().isNull())
        r.setLeft(r.left() + b->iconSize().width() + 2);
    return r;
}

QRect AreaDoCombo(const QComboBox *c)
{
    // Only editable state and current text are filled in, which is what the style uses to size the
    // edit field.
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    opt.currentText = c->currentText();
    // The edit field is where a non-editable combo box draws its current text, which keeps the
    // arrow button out of the sampled area.
    return c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
}

// The texts a widget paints itself, with where it paints them.
QList<TTextoPintado> TextosDe(const QWidget *w, const QWidget *pagina)
{
    // Each branch yields zero or more strings; whitespace-only texts are skipped everywhere, since
    // they paint no glyphs to measure or sample.
    QList<TTextoPintado> out;
    if (const auto *l = qobject_cast<const QLabel *>(w)) {
        const QString texto = TextoDoRotulo(l);
        if (!texto.trimmed().isEmpty()) {
            const QRect area = AreaDoRotulo(l);
            // The text's bounding box inside the label's area, with its alignment and wrap, grown
            // by one pixel for antialiased edges and clipped back to the area; sampling only this
            // box keeps the label's empty background from dominating.
            out.append({w, texto, w->fontMetrics().boundingRect(area, int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0), texto).adjusted(-1, -1, 1, 1) & area, QRect()});
        }
    } else if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
        const QString texto = SemMnemonico(b->text());
        // QTableCornerButton is compared by class name rather than cast; its text is skipped.
        if (!texto.trimmed().isEmpty() && QString::fromLatin1(w->metaObject()->className()) != u"QTableCornerButton")
            out.append({w, texto, AreaDoBotao(b), QRect()});
    } else if (const auto *e = qobject_cast<const QLineEdit *>(w)) {
        // Only Normal echo is read: other echo modes replace or hide the characters, so
        // displayText would not match the pixels.
        if (!e->displayText().trimmed().isEmpty() && e->echoMode() == QLineEdit::Normal) {
            const QMargins m = e->textMargins();
            out.append({w, e->displayText(), e->rect().adjusted(3 + m.left(), 3 + m.top(), -3 - m.right(), -3 - m.bottom()), QRect()});
        }
    } else if (const auto *c = qobject_cast<const QComboBox *>(w)) {
        // An editable combo box is a QLineEdit child, which the line-edit branch finds on its own.
        if (!c->isEditable() && !c->currentText().trimmed().isEmpty()) out.append({w, c->currentText(), AreaDoCombo(c).adjusted(1, 1, -1, -1), QRect()});
    } else if (const auto *p = qobject_cast<const QProgressBar *>(w)) {
        // The percentage, centred on the bar's groove.
        if (p->isTextVisible() && !p->text().trimmed().isEmpty()) {
            const QSize tam = TamanhoDoTexto(w, p->text());
            // A text-sized box is centred on the bar, grown by one pixel and kept inside the bar
            // less a 2-pixel border.
            QRect r(QPoint(0, 0), tam);
            r.moveCenter(p->rect().center());
            out.append({w, p->text(), r.adjusted(-1, -1, 1, 1) & p->rect().adjusted(2, 2, -2, -2), QRect()});
        }
    } else if (const auto *h = qobject_cast<const QHeaderView *>(w)) {
        const QAbstractItemModel *modelo = h->model();
        // The header branch comes before the item-view branch because QHeaderView is itself a
        // QAbstractItemView. Sections are walked in visual order, and each is mapped to its
        // logical index for its title and size.
        for (int i = 0; modelo && i < h->count(); ++i) {
            if (h->isSectionHidden(i)) continue;
            const int secao = h->logicalIndex(i);
            const QString texto = modelo->headerData(secao, h->orientation(), Qt::DisplayRole).toString();
            if (texto.trimmed().isEmpty()) continue;
            // Positions are viewport-relative and already account for scrolling; sections scrolled
            // fully out of the viewport are dropped by the intersects test below.
            const int pos = h->sectionViewportPosition(secao);
            const int tam = h->sectionSize(secao);
            // Horizontal sections span the header's height and vertical ones its width; a 2-pixel
            // inset keeps the section borders out of the sample.
            QRect r = h->orientation() == Qt::Horizontal ? QRect(pos, 0, tam, h->height()) : QRect(0, pos, h->width(), tam);
            // Translation by the viewport's position puts the rectangle in the header's own
            // coordinates, the ones AreaVisivel expects for w.
            r = r.adjusted(2, 2, -2, -2).translated(h->viewport()->pos());
            const QRect vista = h->viewport()->geometry();
            if (r.intersects(vista)) out.append({w, texto, r, vista});
        }
    } else if (const auto *v = qobject_cast<const QAbstractItemView *>(w); v && v->model()) {
        // The cells on screen (a few hundred at most).
        const QAbstractItemModel *modelo = v->model();
        const QRect vista = v->viewport()->rect();
        int n = 0;
        // Counting stops at 600 kept cells, only non-empty cells being counted, which bounds the
        // work on large models; rows and columns are scanned from the top-left in model order.
        for (int r = 0; r < modelo->rowCount(v->rootIndex()) && n < 600; ++r) {
            for (int c = 0; c < modelo->columnCount(v->rootIndex()) && n < 600; ++c) {
                const QModelIndex i = modelo->index(r, c, v->rootIndex());
                const QRect celula = v->visualRect(i);
                // A cell showing less than 6 pixels of width or height inside the viewport has too
                // little of it on screen to sample.
                if ((celula & vista).width() < 6 || (celula & vista).height() < 6) continue;
                const QString texto = modelo->data(i, Qt::DisplayRole).toString();
                if (texto.trimmed().isEmpty()) continue;
                ++n;
                out.append({w, texto, celula.adjusted(2, 2, -2, -2).translated(v->viewport()->pos()),
                            v->viewport()->geometry()});
            }
        }
    }
    // The page is not needed to find texts; the callers clip by it afterwards.
    Q_UNUSED(pagina);
    return out;
}

// Controls a person reads or works (not containers and not a scroll area's own parts).
// A label without text or picture paints nothing a control could cover.
bool Controle(const QWidget *w)
{
    // Labels count only when they draw something: text, a pixmap or a movie.
    if (const auto *l = qobject_cast<const QLabel *>(w))
        return !l->text().trimmed().isEmpty() || !l->pixmap().isNull() || l->movie();
    // Group boxes count although they hold other controls, so two group boxes laid over each other
    // are reported by ControlesSobrepostos.
    return qobject_cast<const QAbstractButton *>(w) ||
           qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QAbstractItemView *>(w) ||
           qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
           qobject_cast<const QGroupBox *>(w);
}

// A colour is dark when white stands out more from it than black does, by ContrasteCores.
bool Escuro(const QColor &c) { return ContrasteCores(c, Qt::white) > ContrasteCores(c, Qt::black); }

// The colour most pixels of the area show (those in `exceto` left out).
QColor CorPredominante(const QImage &imagem, const QRect &area, const QRect &exceto = QRect())
{
    // Every pixel of the area (inclusive bounds) is tallied by exact RGBA value; pixels inside
    // `exceto` are skipped. When two colours tie, the one found first in the hash's iteration
    // order wins.
    QHash<QRgb, int> contagem;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!exceto.contains(x, y)) ++contagem[imagem.pixel(x, y)];
    QRgb melhor = 0;
    int maior = -1;
    for (auto it = contagem.cbegin(); it != contagem.cend(); ++it)
        if (it.value() > maior) {
            maior = it.value();
            melhor = it.key();
        }
    return QColor::fromRgb(melhor);
}

} // namespace

double ContrasteDoTextoPintado(const QImage &imagem, const QRect &area, QColor *fundo, QColor *texto)
{
    // The area is clipped to the image first; an area wholly outside it gives a ratio of 1, the
    // same value as a flat colour.
    const QRect r = area & imagem.rect();
    if (r.isEmpty()) return 1;
    // The most common colour is taken as the background, since glyph strokes cover fewer pixels
    // than the space around them.
    const QColor base = CorPredominante(imagem, r);
    // Starting at 1 means an area of one colour returns 1 with the text colour equal to the
    // background; any other pixel raises the result only if its contrast with the background is
    // higher.
    double maior = 1;
    QColor tinta = base;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = imagem.pixel(x, y);
            // Skipping exact matches of the background saves computing contrast for most pixels;
            // the result is the highest contrast of any single pixel, usually a glyph's core.
            if (p == base.rgb()) continue;
            const double c = ContrasteCores(QColor::fromRgb(p), base);
            if (c > maior) {
                maior = c;
                tinta = QColor::fromRgb(p);
            }
        }
    }
    // Both outputs may be null; callers that only need the ratio pass nothing.
    if (fundo) *fundo = base;
    if (texto) *texto = tinta;
    return maior;
}

QStringList TextosIlegiveisPintados(QWidget *pagina, const QImage &imagem)
{
    QStringList out;
    // The page itself is prepended so its own painted texts are checked too.
    QList<QWidget *> widgets = pagina->findChildren<QWidget *>();
    widgets.prepend(pagina);
    for (const QWidget *w : widgets) {
        // A disabled control is dimmed on purpose.
        if (!Mostrado(w, pagina) || !w->isEnabled()) continue;
        // A combo box with items but no current index paints an empty field; it is reported as
        // "vazio" with its item count.
        if (const auto *c = qobject_cast<const QComboBox *>(w); c && c->count() > 0 && c->currentIndex() < 0)
            out << Linha("vazio", w, QStringLiteral("%1 itens, nenhum mostrado").arg(c->count()));
        for (const TTextoPintado &t : TextosDe(w, pagina)) {
            // Cells and header titles are first clipped to their viewport, then to every ancestor.
            const QRect visivel = AreaVisivel(w, pagina, t.Recorte.isEmpty() ? t.Area : t.Area & t.Recorte);
            // A cell or title scrolled mostly out of sight may show none of its text
            // (whether a text fits is the other check's business).
            if (visivel.width() < std::min(t.Area.width(), TamanhoDoTexto(w, t.Texto).width())) continue;
            // The text must be shown across at least the smaller of its area's width and its own
            // measured width; a text wider than its area is then required only to show the whole
            // area.
            const QRect area = EmPixels(visivel, imagem);
            if (area.width() < 3 || area.height() < 3) continue;
            QColor fundo, texto;
            const double c = ContrasteDoTextoPintado(imagem, area, &fundo, &texto);
            // Reports quote at most 40 characters of the text, the text and background colours as
            // #rrggbb, and the ratio with two decimals.
            if (c < ContrasteMinimoTexto)
                out << Linha("ilegível", w,
                             QStringLiteral("\"%1\" %2 sobre %3 (%4)")
                                 .arg(t.Texto.left(40), texto.name(), fundo.name())
                                 .arg(c, 0, 'f', 2));
        }
    }
    return out;
}

QStringList TextosSemEspaco(QWidget *pagina)
{
    QStringList out;
    // Width must fit exactly; height may exceed the room by up to 2 pixels. A zero in `precisa`
    // turns that dimension's test off, since a non-negative room always covers it.
    const auto cortado = [&out](const QWidget *w, const QString &texto, const QSize &precisa, const QSize &tem) {
        // For example "Salvar" needing 52x16 in 48x20 is reported, as is 40x23 in 48x20, but 40x22
        // in 48x20 is not.
        if (precisa.width() > tem.width() || precisa.height() > tem.height() + 2)
            out << Linha("cortado", w,
                         QStringLiteral("\"%1\" precisa de %2x%3, tem %4x%5")
                             .arg(QString(texto).replace(u'\n', u' ').left(40))
                             .arg(precisa.width())
                             .arg(precisa.height())
                             .arg(tem.width())
                             .arg(tem.height()));
    };
    for (const QWidget *w : pagina->findChildren<QWidget *>()) {
        if (!Mostrado(w, pagina)) continue;
        if (const auto *l = qobject_cast<const QLabel *>(w)) {
            const QString texto = TextoDoRotulo(l);
            if (texto.trimmed().isEmpty()) continue;
            const QRect area = AreaDoRotulo(l);
            if (l->wordWrap()) {
                // A wrapping label is measured at its own width with unlimited height, so only the
                // height is checked: words wrap onto lines the label has no room for.
                const int precisa = l->fontMetrics().boundingRect(QRect(0, 0, area.width(), 100000), Qt::TextWordWrap, texto).height();
                cortado(w, texto, QSize(0, precisa), area.size());
            } else {
                // Leading is subtracted once from the height, which TamanhoDoTexto counts through
                // lineSpacing.
                cortado(w, texto, TamanhoDoTexto(w, texto.trimmed()) - QSize(0, w->fontMetrics().leading()), area.size());
            }
        } else if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
            const QString texto = SemMnemonico(b->text()).trimmed();
            if (texto.isEmpty()) continue;
            // Buttons are checked only across, since a button's text is one line that the style
            // centres vertically.
            cortado(w, texto, QSize(TamanhoDoTexto(w, texto).width(), 0), AreaDoBotao(b).size());
        } else if (const auto *h = qobject_cast<const QHeaderView *>(w)) {
            // The style's header margin is counted on both sides of the title.
            const int margem = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
            for (int i = 0; h->model() && i < h->count(); ++i) {
                if (h->isSectionHidden(i)) continue;
                const int secao = h->logicalIndex(i);
                const QString texto = h->model()->headerData(secao, h->orientation(), Qt::DisplayRole).toString();
                if (texto.trimmed().isEmpty()) continue;
                const QSize precisa(TamanhoDoTexto(w, texto).width() + margem, 0);
                // Horizontal sections have their own widths; vertical sections all share the
                // header's width.
                const QSize tem(h->orientation() == Qt::Horizontal ? h->sectionSize(secao) : h->width(), 0);
                cortado(w, texto, precisa, tem);
            }
        }
    }
    return out;
}

QStringList ControlesSobrepostos(QWidget *pagina)
{
    QStringList out;
    // Each widget is tried as a parent, so siblings are compared at every level of the tree, the
    // page included.
    QList<QWidget *> pais = pagina->findChildren<QWidget *>();
    pais.prepend(pagina);
    for (const QWidget *pai : pais) {
        // The page is always taken as a parent, even when it is not itself shown.
        if (!Mostrado(pai, pagina) && pai != pagina) continue;
        // Scroll areas, combo boxes and spin boxes place their own children (viewports, bars,
        // editors) over one another by design.
        if (qobject_cast<const QAbstractScrollArea *>(pai) || qobject_cast<const QComboBox *>(pai) ||
            qobject_cast<const QAbstractSpinBox *>(pai))
            continue; // their parts are laid out by the toolkit
        // Only direct children are compared, because their geometries share the parent's
        // coordinates; top-level children, hidden widgets and non-controls are left out.
        QList<const QWidget *> filhos;
        for (const QObject *o : pai->children())
            if (const auto *w = qobject_cast<const QWidget *>(o); w && !w->isWindow() && Mostrado(w, pagina) && Controle(w))
                filhos << w;
        // Each unordered pair is compared once (j > i), so an overlap yields one line naming both
        // widgets.
        for (qsizetype i = 0; i < filhos.size(); ++i)
            for (qsizetype j = i + 1; j < filhos.size(); ++j) {
                // Sharing one row or column of pixels is tolerated; more than one pixel in both
                // directions is reported.
                const QRect comum = filhos[i]->geometry() & filhos[j]->geometry();
                if (comum.width() > 1 && comum.height() > 1)
                    out << Linha("sobreposto", filhos[i], Nome(filhos[j]));
            }
    }
    return out;
}

QStringList CaudasDeCabecalho(QWidget *pagina, const QImage &imagem)
{
    QStringList out;
    // QHeaderView is skipped as a view here; headers are handled below as children of their views.
    for (const QAbstractItemView *v : pagina->findChildren<QAbstractItemView *>()) {
        if (qobject_cast<const QHeaderView *>(v) || !Mostrado(v, pagina)) continue;
        // The viewport's visible part, in image pixels, gives the table's background colour.
        const QRect vista = EmPixels(AreaVisivel(v->viewport(), pagina, v->viewport()->rect()), imagem);
        if (vista.isEmpty()) continue;
        const QColor fundo = CorPredominante(imagem, vista);
        // Only dark tables are examined: a light header tail in a light table does not stand out.
        if (!Escuro(fundo)) continue;
        // An area is reported when, in the image, it shows a light colour with a contrast above 2
        // against the table; areas under 2 pixels on either side are skipped.
        const auto claro = [&](const QWidget *w, const QRect &area, const char *onde) {
            const QRect px = EmPixels(AreaVisivel(w, pagina, area), imagem);
            if (px.width() < 2 || px.height() < 2) return;
            const QColor cor = CorPredominante(imagem, px);
            if (!Escuro(cor) && ContrasteCores(cor, fundo) > 2)
                out << Linha("cauda do cabeçalho", v, QStringLiteral("%1 %2 numa tabela %3").arg(QLatin1String(onde), cor.name(), fundo.name()));
        };
        for (const QHeaderView *h : v->findChildren<QHeaderView *>(Qt::FindDirectChildrenOnly)) {
            if (!Mostrado(h, pagina) || h->count() == 0) continue;
            // Length minus offset is where the last section ends inside the viewport after
            // scrolling; the header paints past it with its own background.
            const int fim = h->length() - h->offset();
            const QWidget *vp = h->viewport();
            // A gap of more than 2 pixels after the last section is sampled across the rest of the
            // viewport.
            if (h->orientation() == Qt::Horizontal && fim < vp->width() - 2)
                claro(vp, QRect(fim, 0, vp->width() - fim, vp->height()), "fim da linha de títulos");
            if (h->orientation() == Qt::Vertical && fim < vp->height() - 2)
                claro(vp, QRect(0, fim, vp->width(), vp->height() - fim), "fim da coluna de títulos");
        }
        // Direct button children of a view are taken as the corner button between the headers.
        for (const QAbstractButton *canto : v->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
            if (Mostrado(canto, pagina)) claro(canto, canto->rect(), "canto");
    }
    return out;
}

namespace {
// The language the program reads from its settings now (as uLanguage does).
int IdiomaEscolhido()
{
    // The file is reread on each call, so a test that rewrites the language setting between pages
    // gets the new one; "BR" is the default.
    const QString idioma = TIniFile(ArquivoDoPrograma(QStringLiteral("Config.ini")))
                               .ReadString(QStringLiteral("Principal"), QStringLiteral("Idioma"), QStringLiteral("BR"));
    // Any value other than EN, FR or ES, including an empty one, counts as Portuguese.
    if (idioma == u"EN") return idIngles;
    if (idioma == u"FR") return idFrances;
    if (idioma == u"ES") return idEspanhol;
    return idPortugues;
}

// English writes the numbers of its own sentences with a point ("Lambda from -1.0 bar",
// "High ( 1.00 ) µs"): in a text with a word in it either separator may stand. The
// program's values, formatted alike in every language, are checked where they stand
// alone (a field, a cell, a read-out) and in every text of the other languages' pages.
bool FraseInglesa(const QString &texto)
{
    // A word of three or more letters, other than the units "bar" and "rpm" in any case, makes a
    // text an English sentence: "1.00 bar" is not one, "Lambda from -1.0 bar" is.
    static const QRegularExpression palavra(QStringLiteral("\\b(?!bar\\b|rpm\\b)[A-Za-z]{3,}\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    return palavra.match(texto).hasMatch();
}
} // namespace

QStringList NumerosErrados(const QString &texto, QChar separadorDecimal)
{
    // The wrong separator is whichever of ',' and '.' the expected one is not.
    const QChar outro = separadorDecimal == u',' ? u'.' : u',';
    // A decimal part of one, two or four and more digits behind the other separator
    // (three digits read as thousands: "7.500 rpm"), in a number that is not one of
    // several dotted parts (a version "8.52.0", a date).
    static const QRegularExpression comPonto(QStringLiteral("(?<![\\d.,])-?\\d+\\.(\\d{1,2}|\\d{4,})(?![\\d]|[.,]\\d)"));
    static const QRegularExpression comVirgula(QStringLiteral("(?<![\\d.,])-?\\d+,(\\d{1,2}|\\d{4,})(?![\\d]|[.,]\\d)"));
    // Minus zero, with or without its zero decimals, not followed by another digit.
    static const QRegularExpression zeroNegativo(QStringLiteral("(?<![\\d.,])-0+([.,]0+)?(?![.,]?\\d)"));
    QStringList out;
    // Misplaced separators and negative zeros are listed separately, so one text can give several
    // lines.
    auto it = (outro == u'.' ? comPonto : comVirgula).globalMatch(texto);
    while (it.hasNext()) out << QStringLiteral("\"%1\" com \"%2\" decimal").arg(it.next().captured(0), outro);
    it = zeroNegativo.globalMatch(texto);
    while (it.hasNext()) out << QStringLiteral("\"%1\" zero negativo").arg(it.next().captured(0));
    return out;
}

namespace {

// The texts a chart shows: tick labels and titles of its axes, its legend and the
// texts placed on it (cursor read-outs).
QStringList TextosDoGrafico(QCustomPlot *grafico)
{
    QStringList out;
    // Replotting first fills the tick vectors and labels for the current ranges; before a replot
    // they may be stale or empty.
    grafico->replot(QCustomPlot::rpImmediateRefresh);
    for (QCPAxis *eixo : grafico->axisRect() ? grafico->axisRect()->axes() : QList<QCPAxis *>()) {
        if (!eixo->visible()) continue;
        if (eixo->tickLabels()) {
            const QVector<QString> rotulos = eixo->tickVectorLabels();
            for (const QString &r : rotulos) out << r;
        }
        // The axis title is added even when empty; empty strings match no pattern in the callers.
        out << eixo->label();
    }
    for (int i = 0; i < grafico->itemCount(); ++i)
        if (auto *t = qobject_cast<QCPItemText *>(grafico->item(i)); t && t->visible()) out << t->text();
    return out;
}

} // namespace

QStringList NumerosForaDoFormato(QWidget *pagina)
{
    // The expected separator is the one the program's formatting uses now.
    const QChar separador = FormatSettings().DecimalSeparator;
    // Only under English does a sentence text exempt its separators; there negative zeros are
    // still reported.
    const bool ingles = IdiomaEscolhido() == idIngles;
    QStringList out;
    QList<QWidget *> widgets = pagina->findChildren<QWidget *>();
    widgets.prepend(pagina);
    for (QWidget *w : widgets) {
        if (!Mostrado(w, pagina)) continue;
        QStringList textos;
        // Charts draw their texts themselves, so they are read from the chart's axes and items
        // rather than from TextosDe.
        if (auto *g = qobject_cast<QCustomPlot *>(w)) textos = TextosDoGrafico(g);
        for (const TTextoPintado &t : TextosDe(w, pagina)) textos << t.Texto;
        for (const QString &t : textos) {
            const bool frase = ingles && FraseInglesa(t);
            for (const QString &f : NumerosErrados(t, separador))
                if (!frase || f.endsWith(QStringLiteral("zero negativo")))
                    out << Linha("número", w, QStringLiteral("%1 em \"%2\"").arg(f, QString(t).replace(u'\n', u' ').left(60)));
        }
    }
    return out;
}

namespace {

// The charts the page shows, drawn as they are now (their tick marks made).
QList<QCustomPlot *> GraficosMostrados(QWidget *pagina)
{
    // Only shown charts with an axis rectangle are returned.
    QList<QCustomPlot *> out;
    QList<QWidget *> widgets = pagina->findChildren<QWidget *>();
    widgets.prepend(pagina);
    for (QWidget *w : widgets)
        if (auto *g = qobject_cast<QCustomPlot *>(w); g && Mostrado(g, pagina) && g->axisRect()) {
            // Each chart is replotted so its tick vectors, labels and pixel mapping match what the
            // page shows.
            g->replot(QCustomPlot::rpImmediateRefresh);
            out << g;
        }
    return out;
}

} // namespace

QStringList RotulosDeEixoSobrepostos(QWidget *pagina)
{
    QStringList out;
    for (QCustomPlot *g : GraficosMostrados(pagina))
        for (QCPAxis *eixo : g->axisRect()->axes()) {
            // Hidden axes and axes without tick labels draw no labels to collide.
            if (!eixo->visible() || !eixo->tickLabels()) continue;
            const bool horizontal = eixo->orientation() == Qt::Horizontal;
            const QFontMetrics fm(eixo->tickLabelFont());
            // Each label's extent along its axis, in pixels.
            struct TRotulo {
                double Inicio, Fim;
                QString Texto;
            };
            QList<TRotulo> rotulos;
            const QVector<double> marcas = eixo->tickVector();
            const QVector<QString> textos = eixo->tickVectorLabels();
            // Ticks outside the current range and empty labels are left out, since no label is
            // drawn for them.
            for (qsizetype i = 0; i < marcas.size() && i < textos.size(); ++i) {
                if (textos[i].isEmpty() || !eixo->range().contains(marcas[i])) continue;
                // Widths are used for a horizontal axis and heights for a vertical one, centred on
                // the tick's pixel position.
                const QRect r = fm.boundingRect(QRect(), Qt::AlignCenter, textos[i]);
                const double meio = (horizontal ? r.width() : r.height()) / 2.0;
                // For example, centres at 100 and 120 with half-widths of 12 give [88,112] and
                // [108,132]; 108 is below 112 - 1, so the pair is reported.
                const double centro = eixo->coordToPixel(marcas[i]);
                rotulos.append({centro - meio, centro + meio, textos[i]});
            }
            // Sorting by start makes checking neighbours enough to find an overlap.
            std::sort(rotulos.begin(), rotulos.end(), [](const TRotulo &a, const TRotulo &b) { return a.Inicio < b.Inicio; });
            // A one-pixel overlap is tolerated.
            for (qsizetype i = 1; i < rotulos.size(); ++i)
                if (rotulos[i].Inicio < rotulos[i - 1].Fim - 1) {
                    out << Linha("rótulos sobrepostos", g,
                                 QStringLiteral("eixo \"%1\": \"%2\" sobre \"%3\"")
                                     .arg(eixo->label(), rotulos[i - 1].Texto, rotulos[i].Texto));
                    // Only the first overlapping pair of an axis is reported.
                    break;
                }
        }
    return out;
}

QStringList EixosSemMarcasNosDados(QWidget *pagina)
{
    QStringList out;
    for (QCustomPlot *g : GraficosMostrados(pagina))
        for (int i = 0; i < g->graphCount(); ++i) {
            // Each graph is checked against its own value axis.
            QCPGraph *curva = g->graph(i);
            QCPAxis *eixo = curva->valueAxis();
            if (!curva->visible() || curva->dataCount() == 0 || !eixo || !eixo->visible() || !eixo->tickLabels())
                continue;
            bool achou = false;
            // A graph whose value range is not found, is flat, or spans less than a fifth of the
            // axis is skipped: it may honestly fall between two marks.
            const QCPRange dados = curva->getValueRange(achou);
            const QCPRange faixa = eixo->range();
            // Data on a fifth of the axis or more is read on two marks at least, counting
            // those within half a step of its ends.
            if (!achou || dados.size() <= 0 || dados.size() < faixa.size() / 5) continue;
            // Each tick counts if it lies within just under half a step of the data's ends; with
            // fewer than two ticks, half the axis span is used instead.
            const QVector<double> marcas = eixo->tickVector();
            // The tiny subtraction keeps a tick exactly half a step away from counting. On an axis
            // 0..100 with ticks every 20, data 50..70 extends to 40.0001..79.9999, so only 60 lies
            // inside and the axis is reported; data 45..65 takes in 40 and 60 and passes.
            const double folga = (marcas.size() > 1 ? marcas[1] - marcas[0] : faixa.size()) / 2 - faixa.size() * 1e-6;
            int dentro = 0;
            for (const double m : marcas)
                if (m >= dados.lower - folga && m <= dados.upper + folga) ++dentro;
            // Two marks let the reader interpolate the data's values.
            if (dentro >= 2) continue;
            const QVector<QString> rotulos = eixo->tickVectorLabels();
            out << Linha("eixo sem marcas nos dados", g,
                         QStringLiteral("eixo \"%1\": dados de %2 a %3, marcas %4")
                             .arg(eixo->label(), FloatToStr(dados.lower), FloatToStr(dados.upper),
                                  QStringList(rotulos.begin(), rotulos.end()).join(u' ')));
        }
    return out;
}

QStringList CamposDeOutroFundo(QWidget *pagina, const QImage &imagem)
{
    // The background each field the tuner types in paints, by its lightness.
    QList<QPair<const QWidget *, QColor>> escuros, claros;
    // Only the page's children are examined, and disabled fields are left out, as their dimmed
    // background is expected.
    for (const QWidget *w : pagina->findChildren<QWidget *>()) {
        if (!Mostrado(w, pagina) || !w->isEnabled()) continue;
        bool campo = false;
        // A line edit inside a spin box or combo box is that control's editor and is not counted
        // as a field of its own.
        if (const auto *e = qobject_cast<const QLineEdit *>(w))
            campo = !e->isReadOnly() && !qobject_cast<const QAbstractSpinBox *>(w->parentWidget()) &&
                    !qobject_cast<const QComboBox *>(w->parentWidget());
        else if (const auto *t = qobject_cast<const QPlainTextEdit *>(w)) campo = !t->isReadOnly();
        else if (const auto *t = qobject_cast<const QTextEdit *>(w)) campo = !t->isReadOnly();
        if (!campo) continue;
        // The field is inset by 3 pixels to leave out its frame before its background is sampled.
        const QRect area = EmPixels(AreaVisivel(w, pagina, w->rect().adjusted(3, 3, -3, -3)), imagem);
        if (area.width() < 6 || area.height() < 6) continue;
        // Each field's background is the most common colour of its inside, in the image, so typed
        // text barely changes it.
        const QColor fundo = CorPredominante(imagem, area);
        (Escuro(fundo) ? escuros : claros) << qMakePair(w, fundo);
    }
    // The fewer are the odd ones.
    QStringList out;
    // With every field on one side of the light/dark line nothing is odd.
    if (escuros.isEmpty() || claros.isEmpty()) return out;
    // The smaller group is the odd one; on a tie the dark fields are reported.
    const auto &estranhos = escuros.size() <= claros.size() ? escuros : claros;
    // The colour given for comparison is that of the first field of the larger group.
    const QColor comum = (escuros.size() <= claros.size() ? claros : escuros).first().second;
    for (const auto &[w, fundo] : estranhos)
        out << Linha("campo de outro fundo", w, QStringLiteral("fundo %1 entre campos %2").arg(fundo.name(), comum.name()));
    return out;
}

QStringList ControlesForaDaVista(QWidget *pagina)
{
    QStringList out;
    for (const QWidget *w : pagina->findChildren<QWidget *>()) {
        // Top-level children, hidden widgets and non-controls are skipped.
        if (w->isWindow() || !Mostrado(w, pagina) || !Controle(w)) continue;
        bool rolaParaBaixo = false, dentroDeOutro = false;
        // Ancestors below the page decide whether the control is skipped or may scroll vertically.
        for (const QWidget *p = w->parentWidget(); p && p != pagina; p = p->parentWidget()) {
            // A panel folded to nothing (or to one pixel) shows nothing of its own: not a cut control.
            if (const QRect v = AreaVisivel(p, pagina, p->rect()); v.width() <= 1 || v.height() <= 1)
                dentroDeOutro = true;
            // The parts of a tab bar, combo box, spin box or view are the toolkit's.
            if (qobject_cast<const QTabBar *>(p) || qobject_cast<const QComboBox *>(p) ||
                qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QAbstractItemView *>(p))
                dentroDeOutro = true;
            // A scroll area scrolls down with its bar or the wheel (some hide the bar).
            if (qobject_cast<const QAbstractScrollArea *>(p)) rolaParaBaixo = true;
        }
        // A control inside a collapsed panel or a composite control is not reported.
        if (dentroDeOutro) continue;
        // The whole control in page coordinates, before any clipping.
        const QRect inteiro(w->mapTo(pagina, QPoint(0, 0)), w->size());
        // Across and down apart: a control scrolled out of sight below still tells
        // whether its width fits.
        int esquerda = inteiro.left(), direita = inteiro.right(), topo = inteiro.top(), base = inteiro.bottom();
        // Each ancestor, the page included, cuts the four edges; the loop ends after the page.
        for (const QWidget *p = w->parentWidget(); p; p = p == pagina ? nullptr : p->parentWidget()) {
            const QRect r(p->mapTo(pagina, QPoint(0, 0)), p->size());
            esquerda = std::max(esquerda, r.left());
            direita = std::min(direita, r.right());
            topo = std::max(topo, r.top());
            base = std::min(base, r.bottom());
        }
        const QRect visivel(QPoint(esquerda, topo), QPoint(direita, base));
        // One pixel of tolerance: a control 100 pixels wide showing 99 passes, showing 98 is
        // reported.
        const bool cortadoDoLado = std::max(0, direita - esquerda + 1) < inteiro.width() - 1;
        // Inside a scroll area a control below the visible part is reachable by scrolling, so only
        // its width is checked there.
        const bool cortadoEmBaixo = !rolaParaBaixo && std::max(0, base - topo + 1) < inteiro.height() - 1;
        if (cortadoDoLado || cortadoEmBaixo)
            out << Linha("fora da vista", w,
                         QStringLiteral("%1x%2 em (%3,%4), à vista %5x%6")
                             .arg(inteiro.width())
                             .arg(inteiro.height())
                             .arg(inteiro.x())
                             .arg(inteiro.y())
                             .arg(std::max(0, visivel.width()))
                             .arg(std::max(0, visivel.height())));
    }
    return out;
}

// Room a window frame takes beside its title: its buttons and margins.
constexpr int FolgaDoTitulo = 3 * 28 + 16;

QStringList TituloSemEspaco(QWidget *pagina)
{
    // Only top-level pages with a non-blank title have a frame title to check.
    if (!pagina->isWindow() || pagina->windowTitle().trimmed().isEmpty()) return {};
    // The font Qt uses for an MDI subwindow's title bar, made bold, measures the title as a frame
    // would draw it.
    QFont fonte = QApplication::font("QMdiSubWindowTitleBar");
    fonte.setBold(true);
    // The title's width plus FolgaDoTitulo (100 pixels for buttons and margins) is what the window
    // must have.
    const int precisa = QFontMetrics(fonte).horizontalAdvance(pagina->windowTitle()) + FolgaDoTitulo;
    if (pagina->width() >= precisa) return {};
    return {Linha("título cortado", pagina,
                  QStringLiteral("\"%1\" precisa de %2, tem %3").arg(pagina->windowTitle()).arg(precisa).arg(pagina->width()))};
}

QStringList PalavrasEmPortugues(const QString &texto)
{
    // Unicode properties let \w and \b take accented letters, so "configurações" matches as a word
    // ending in "ções".
    static const QRegularExpression palavras(
        QStringLiteral("\\b(Deseja|alterações|Não|Sim|\\w*ção|\\w*ções)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    QStringList out;
    // Each match gives the word as written, so one text can report several.
    auto it = palavras.globalMatch(texto);
    while (it.hasNext()) out << it.next().captured(1);
    return out;
}

QStringList TextosEmPortugues(QWidget *pagina, int idioma)
{
    // Portuguese pages are allowed their words.
    if (idioma == idPortugues) return {};
    QStringList out;
    QList<QWidget *> widgets = pagina->findChildren<QWidget *>();
    widgets.prepend(pagina);
    for (QWidget *w : widgets) {
        // The page itself is always read, for its window title, even when not shown.
        if (!Mostrado(w, pagina) && w != pagina) continue;
        QStringList textos;
        if (w->isWindow()) textos << w->windowTitle();
        // Group box titles, tab texts and chart texts are not found by TextosDe, so they are
        // gathered here.
        if (auto *g = qobject_cast<QCustomPlot *>(w)) textos << TextosDoGrafico(g);
        if (auto *b = qobject_cast<QGroupBox *>(w)) textos << b->title();
        if (auto *t = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < t->count(); ++i) textos << t->tabText(i);
        for (const TTextoPintado &t : TextosDe(w, pagina)) textos << t.Texto;
        for (const QString &t : textos)
            for (const QString &p : PalavrasEmPortugues(t))
                out << Linha("português", w, QStringLiteral("\"%1\" em \"%2\"").arg(p, QString(t).replace(u'\n', u' ').left(60)));
    }
    return out;
}

// The page's own rendering is grabbed and converted to an image, so a page need not be on screen.
QStringList FalhasVisuais(QWidget *pagina) { return FalhasVisuais(pagina, pagina->grab().toImage()); }

QStringList FalhasVisuais(QWidget *pagina, const QImage &imagem)
{
    // The checks run in a fixed order and their lines are concatenated; an empty list means no
    // fault was found.
    return TextosIlegiveisPintados(pagina, imagem) + TextosSemEspaco(pagina) + ControlesSobrepostos(pagina) +
           CaudasDeCabecalho(pagina, imagem) + NumerosForaDoFormato(pagina) + TituloSemEspaco(pagina) +
           ControlesForaDaVista(pagina) + TextosEmPortugues(pagina, IdiomaEscolhido()) +
           RotulosDeEixoSobrepostos(pagina) + EixosSemMarcasNosDados(pagina) + CamposDeOutroFundo(pagina, imagem);
}
