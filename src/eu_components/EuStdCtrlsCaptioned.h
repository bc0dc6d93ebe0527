#pragma once
// Member definitions of TEuCaptioned. Included only by the .cpp that instantiates
// the template for one toolkit control (explicit instantiation).

#include "EuStdCtrlsBase.h"
#include "uEstiloEscuro.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <algorithm>
#include <type_traits>

template <class Base>
TEuCaptioned<Base>::TEuCaptioned(QWidget *parent, TEuPosition labelPos)
    : Base(parent),
      FDisabledColor(CorDesabilitadaPadrao()),
      FEnabledColor(CorHabilitadaPadrao()),
      FLabelPos(labelPos)
{
    FLabel = new TEuCaptionLabel(this->parentWidget());
    FLabel->setBuddy(this);
    FLabel->OnFontChange = [this] { AdjustLabel(); };
    FLinkControls = std::make_unique<TEuLinkControls>(this);
    UpdateColor();
    UpdateLabelVisibility();
    AdjustLabel();
}

template <class Base>
TEuCaptioned<Base>::~TEuCaptioned()
{
    FDestroying = true;
    FLinkControls.reset();
    delete FLabel.data();
}

template <class Base>
void TEuCaptioned<Base>::SetDisabledColor(const QColor &value)
{
    if (value == FDisabledColor) return;
    FDisabledColor = value;
    UpdateColor();
}

template <class Base>
void TEuCaptioned<Base>::SetEnabledColor(const QColor &value)
{
    if (value == FEnabledColor) return;
    FEnabledColor = value;
    UpdateColor();
}

template <class Base>
QColor TEuCaptioned<Base>::Color() const
{
    return this->palette().color(QPalette::Base);
}

template <class Base>
void TEuCaptioned<Base>::SetColor(const QColor &value)
{
    QPalette pal = this->palette();
    pal.setColor(QPalette::Base, value);
    // A closed combo box paints its face with the button colour.
    if constexpr (std::is_base_of_v<QComboBox, Base>) pal.setColor(QPalette::Button, value);
    this->setPalette(pal);
}

template <class Base>
void TEuCaptioned<Base>::AplicarCoresAoEstilo()
{
    // Under a window's style sheet a frameless edit fills with the style's white, and a
    // memo with the sheet's dark fill, not with their palette: their own sheet names the
    // palette's colours, so a memo looks as the edits beside it do. Polishing by the sheet
    // changes the palette again, which must not come back here.
    constexpr bool memo = std::is_base_of_v<QPlainTextEdit, Base>;
    if constexpr (std::is_base_of_v<QLineEdit, Base> || memo) {
        if (FAplicandoEstilo) return;
        FAplicandoEstilo = true;
        const QPalette &p = this->palette();
        DefinirEstilo(this, QStringLiteral("%1 { background-color: %2; color: %3; }")
                                .arg(memo ? QStringLiteral("QPlainTextEdit") : QStringLiteral("QLineEdit"),
                                     p.color(QPalette::Base).name(), p.color(QPalette::Text).name()));
        FAplicandoEstilo = false;
    }
}

template <class Base>
QString TEuCaptioned<Base>::LabelCaption() const
{
    return FLabel ? FLabel->text() : QString();
}

template <class Base>
void TEuCaptioned<Base>::SetLabelCaption(const QString &value)
{
    if (!FLabel || FLabel->text() == value) return;
    FLabel->setText(value);
    AdjustLabel();
}

template <class Base>
QFont TEuCaptioned<Base>::LabelFont() const
{
    return FLabel ? FLabel->font() : QFont();
}

template <class Base>
void TEuCaptioned<Base>::SetLabelFont(const QFont &value)
{
    // The label's font-change notice places it again.
    if (FLabel) FLabel->setFont(value);
}

template <class Base>
QColor TEuCaptioned<Base>::LabelFontColor() const
{
    return FLabel ? FLabel->palette().color(QPalette::WindowText) : QColor();
}

template <class Base>
void TEuCaptioned<Base>::SetLabelFontColor(const QColor &value)
{
    if (!FLabel) return;
    QPalette pal = FLabel->palette();
    pal.setColor(QPalette::WindowText, value);
    FLabel->setPalette(pal);
}

template <class Base>
void TEuCaptioned<Base>::SetLabelVisible(bool value)
{
    if (value == FLabelVisible) return;
    FLabelVisible = value;
    UpdateLabelVisibility();
}

template <class Base>
void TEuCaptioned<Base>::SetLabelPos(TEuPosition value)
{
    if (value == FLabelPos) return;
    FLabelPos = value;
    AdjustLabel();
}

template <class Base>
void TEuCaptioned<Base>::SetLabelSpace(int value)
{
    value = std::clamp(value, 0, 255);
    if (value == FLabelSpace) return;
    FLabelSpace = value;
    AdjustLabel();
}

template <class Base>
int TEuCaptioned<Base>::LabelWidth() const
{
    if (!FLabel || FLabel->AutoSize()) return 0;
    return FLabel->width();
}

template <class Base>
void TEuCaptioned<Base>::SetLabelWidth(int value)
{
    if (FLabel) {
        if (value > 0) {
            FLabel->SetAutoSize(false);
            FLabel->resize(value, FLabel->height());
        } else {
            FLabel->SetAutoSize(true);
        }
    }
    AdjustLabel();
}

template <class Base>
void TEuCaptioned<Base>::SetLinkControls(const TEuLinkControls &value)
{
    FLinkControls->Assign(value);
    FLinkControls->AdjustControls();
}

template <class Base>
void TEuCaptioned<Base>::AdjustLabel()
{
    PlaceLinkedControl(this, FLabel, FLabelPos, false, FLabelSpace);
}

template <class Base>
void TEuCaptioned<Base>::UpdateLabelVisibility()
{
    if (!FLabel) return;
    QWidget *parent = this->parentWidget();
    // The control's own visibility, whether or not its parent is shown yet.
    const bool visible = !this->isHidden();
    if (FLabelVisible) {
        if (FLabel->parentWidget() != parent) FLabel->setParent(parent);
    } else if (FLabel->parentWidget()) {
        FLabel->setParent(nullptr);
    }
    // A label without parent would become a window of its own.
    FLabel->setVisible(visible && FLabelVisible && parent);
    AdjustLabel();
}

template <class Base>
void TEuCaptioned<Base>::UpdateColor()
{
    SetColor(!this->isEnabled() || ReadOnlyState() ? FDisabledColor : FEnabledColor);
}

template <class Base>
bool TEuCaptioned<Base>::event(QEvent *e)
{
    const bool result = Base::event(e);
    if (FDestroying) return result;
    switch (e->type()) {
    case QEvent::ParentChange:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        UpdateLabelVisibility();
        break;
    case QEvent::EnabledChange:
        UpdateColor();
        break;
    case QEvent::PaletteChange:
        AplicarCoresAoEstilo();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        AdjustLabel();
        FLinkControls->AdjustControls();
        break;
    default:
        break;
    }
    return result;
}
