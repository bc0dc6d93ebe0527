/*
 * Builds an edit field with a tool button drawn inside its right edge and keeps the two in step.
 * AdjustButton places the button over the right side of the client area, and SetEditRect sets the
 * right text margin to the button's width while the button is visible, so typed text stops before
 * it. Resizes, frame changes and width changes all lead back to AdjustButton, and enabling the
 * field enables the button. AplicarGlyph cuts the button's icons from one glyph strip, and a click
 * or the shortcut key runs ButtonClick.
 */
#include "EuComboEdit.h"

#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QStyle>
#include <QToolButton>

TEuComboEdit::TEuComboEdit(QWidget *parent) : TEuEdit(parent)
{
    FButton = new QToolButton(this);
    FButton->setAutoRaise(true);
    // NoFocus keeps focus in the text when the button is clicked; ButtonClick decides separately
    // whether the field takes focus.
    FButton->setFocusPolicy(Qt::NoFocus);
    FButton->setCursor(Qt::PointingHandCursor);
    FButton->resize(17, FButton->height());
    FGlyph = GlyphReticencias();
    AplicarGlyph();
    connect(FButton, &QToolButton::clicked, this, [this] { ButtonClick(); });
    AdjustButton();
}

TEuComboEdit::~TEuComboEdit() = default;

QPixmap TEuComboEdit::GlyphReticencias()
{
    // This is a 24 by 3 image: columns 0 to 11 hold the normal dots and columns 12 to 23 the
    // disabled ones, matching the two images FNumGlyphs defaults to, so AplicarGlyph cuts
    // 12-pixel-wide icons.
    QImage img(24, 3, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const QRgb preto = qRgb(0, 0, 0);
    const QRgb cinza = qRgb(128, 128, 128);
    const QRgb branco = qRgb(255, 255, 255);
    // Three 2 by 2 dots start at x 0, 4 and 8; each white highlight sits one pixel right of and
    // below its grey dot, which is why the image needs a third row.
    for (int x0 : {0, 4, 8}) {
        for (int dx = 0; dx < 2; ++dx) {
            for (int dy = 0; dy < 2; ++dy) {
                img.setPixel(x0 + dx, dy, preto);
                // Disabled image: grey dots with a white highlight at their lower right.
                img.setPixel(12 + x0 + dx + 1, dy + 1, branco);
            }
        }
        // The grey is drawn after the white so that it wins the overlapping pixel, for example
        // (13, 1) for the first dot, leaving white only on the lower and right rims.
        for (int dx = 0; dx < 2; ++dx)
            for (int dy = 0; dy < 2; ++dy) img.setPixel(12 + x0 + dx, dy, cinza);
    }
    return QPixmap::fromImage(img);
}

void TEuComboEdit::AplicarGlyph()
{
    QIcon icone;
    // Forcing n to at least one guards the division; with the default 24-pixel glyph and two
    // images, w is 12. A glyph narrower than n images gives w 0, and the button gets an empty
    // icon.
    const int n = std::max(FNumGlyphs, 1);
    const int w = FGlyph.width() / n;
    if (w > 0) {
        icone.addPixmap(FGlyph.copy(0, 0, w, FGlyph.height()), QIcon::Normal);
        // The disabled image is taken only when the strip holds more than one; otherwise QIcon
        // derives a disabled look from the normal pixmap.
        if (n > 1) icone.addPixmap(FGlyph.copy(w, 0, w, FGlyph.height()), QIcon::Disabled);
        FButton->setIconSize(QSize(w, FGlyph.height()));
    }
    FButton->setIcon(icone);
}

Qt::CursorShape TEuComboEdit::ButtonCursor() const { return FButton->cursor().shape(); }

void TEuComboEdit::SetButtonCursor(Qt::CursorShape value) { FButton->setCursor(value); }

void TEuComboEdit::SetButtonGlyph(const QPixmap &value)
{
    FGlyph = value;
    AplicarGlyph();
}

QString TEuComboEdit::ButtonHint() const { return FButton->toolTip(); }

void TEuComboEdit::SetButtonHint(const QString &value) { FButton->setToolTip(value); }

void TEuComboEdit::SetButtonNumGlyphs(int value)
{
    FNumGlyphs = std::max(value, 1);
    AplicarGlyph();
}

void TEuComboEdit::SetButtonVisible(bool value)
{
    // An unchanged value returns early, skipping the margin update and the repaint.
    if (value == FButtonVisible) return;
    FButtonVisible = value;
    FButton->setVisible(value);
    SetEditRect();
    update();
}

int TEuComboEdit::ButtonWidth() const { return FButton->width(); }

void TEuComboEdit::SetButtonWidth(int value)
{
    if (value == FButton->width()) return;
    FButton->resize(value, FButton->height());
    AdjustButton();
}

void TEuComboEdit::setFrame(bool value)
{
    TEuEdit::setFrame(value);
    AdjustButton();
}

void TEuComboEdit::AdjustButton()
{
    // The button fills the client height at the client's right edge, inside the frame.
    const int borda = hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) : 0;
    const QRect cliente = rect().adjusted(borda, borda, -borda, -borda);
    const int w = FButton->width();
    // The button's x is the client's right edge minus w: with a 100-pixel field, a 2-pixel frame
    // and w 17, the client spans x 2 to 97 and the button starts at 81.
    FButton->setGeometry(cliente.x() + cliente.width() - w, cliente.y(), w, cliente.height());
    SetEditRect();
    update();
}

void TEuComboEdit::SetEditRect()
{
    QMargins m = textMargins();
    // Only the right margin is replaced, so any margins on the other sides stay; a hidden button
    // gives the text the full width.
    m.setRight(FButtonVisible ? FButton->width() : 0);
    setTextMargins(m);
}

void TEuComboEdit::ButtonClick()
{
    ExecutarProtegido([this] {
        // Focus is taken only when the field accepts Tab focus, so clicking the button of a
        // click-only field leaves focus where it is.
        if (isEnabled() && isVisible() && (focusPolicy() & Qt::TabFocus)) setFocus(Qt::OtherFocusReason);
        if (OnButtonClick) OnButtonClick(this);
        // Selecting after the handler has run covers any text the handler put into the field.
        if (AutoSelect()) selectAll();
    });
}

void TEuComboEdit::KeyDown(int &Key, Qt::KeyboardModifiers Shift)
{
    TEuEdit::KeyDown(Key, Shift);
    // A Key already zeroed by the base class's KeyDown is not matched again.
    if (Key == 0 || !FButtonVisible || !FButton->isEnabled()) return;
    // Keypad and other modifier bits are dropped, so only Shift, Ctrl, Alt and Meta have to match
    // the shortcut.
    const Qt::KeyboardModifiers mods = Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (QKeyCombination(mods, Qt::Key(Key)) == FButtonShortCut) {
        ButtonClick();
        // Zeroing Key tells the caller the key has been used.
        Key = 0;
    }
}

void TEuComboEdit::resizeEvent(QResizeEvent *e)
{
    TEuEdit::resizeEvent(e);
    AdjustButton();
}

void TEuComboEdit::changeEvent(QEvent *e)
{
    TEuEdit::changeEvent(e);
    // The button follows the field's enabled state, which also makes it show the disabled glyph
    // image.
    if (e->type() == QEvent::EnabledChange) FButton->setEnabled(isEnabled());
}
