#pragma once
// TEuComboEdit: a typed edit with an ellipsis button inside its right edge. The
// text never runs under the visible button; Alt+Down clicks it.

#include "EuStdCtrlsEdit.h"

#include <QKeyCombination>
#include <QPixmap>

class QToolButton;

class TEuComboEdit : public TEuEdit {
    Q_OBJECT
public:
    explicit TEuComboEdit(QWidget *parent = nullptr);
    ~TEuComboEdit() override;

    Qt::CursorShape ButtonCursor() const;
    void SetButtonCursor(Qt::CursorShape value);
    // The glyph holds ButtonNumGlyphs images side by side: normal, then disabled.
    QPixmap ButtonGlyph() const { return FGlyph; }
    void SetButtonGlyph(const QPixmap &value);
    QString ButtonHint() const;
    void SetButtonHint(const QString &value);
    int ButtonNumGlyphs() const { return FNumGlyphs; }
    void SetButtonNumGlyphs(int value);
    QKeyCombination ButtonShortCut() const { return FButtonShortCut; }
    void SetButtonShortCut(QKeyCombination value) { FButtonShortCut = value; }
    bool ButtonVisible() const { return FButtonVisible; }
    void SetButtonVisible(bool value);
    int ButtonWidth() const;
    void SetButtonWidth(int value);

    // The button sits inside the frame: a change of frame places it again.
    void setFrame(bool value);

    QToolButton *Button() const { return FButton; }
    // Focuses the field, fires OnButtonClick, then selects the text.
    void ButtonClick();

    TNotifyEvent OnButtonClick;

    // The standard glyph: three dots, normal and disabled images side by side.
    static QPixmap GlyphReticencias();

protected:
    void KeyDown(int &Key, Qt::KeyboardModifiers Shift) override;
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void AdjustButton();
    void SetEditRect();
    void AplicarGlyph();

    QToolButton *FButton;
    QPixmap FGlyph;
    int FNumGlyphs = 2;
    bool FButtonVisible = true;
    QKeyCombination FButtonShortCut{Qt::AltModifier, Qt::Key_Down};
};
