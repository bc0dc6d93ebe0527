/*
 * Holds the shared parts of the captioned controls: placing a linked control beside its master,
 * showing action errors, a caption label that resizes with its font, and a collection of linked
 * controls. Each TEuLinkControl belongs to one TEuLinkControls. It places its control against the
 * collection's master through PlaceLinkedControl whenever its control, position, spacing or size
 * matching changes. Each item watches its control's destruction and then forgets it, so a deleted
 * control is not placed again.
 */
#include "EuStdCtrlsBase.h"

#include "EuDialogs.h"
#include "SysUtils.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <QVariant>

QColor CorHabilitadaPadrao() { return QColor(255, 255, 255); }
QColor CorDesabilitadaPadrao() { return QColor(240, 240, 240); }

void PlaceLinkedControl(QWidget *M, QWidget *L, TEuPosition position, bool matchSize, int space)
{
    // With either widget missing, nothing moves.
    if (!M || !L) return;

    // A self-sizing control measures its current text and font before it is placed.
    const QVariant autoSize = L->property("AutoSize");
    // Only a widget with a bool AutoSize property that is already true is toggled off and on.
    if (autoSize.typeId() == QMetaType::Bool && autoSize.toBool()) {
        L->setProperty("AutoSize", false);
        L->setProperty("AutoSize", true);
    }

    if (matchSize) {
        // Positions ordered at or after poTopLeft take the master's width; the others take its
        // height.
        if (position >= poTopLeft) L->resize(M->width(), L->height());
        else L->resize(L->width(), M->height());
    }

    const QRect m = M->geometry();
    const int lw = L->width();
    const int lh = L->height();
    int left = 0;
    int top = 0;
    // With the master at (100, 50) sized 80×20, a 40×14 label and space 3, poLeftCenter gives left
    // 100−3−40 = 57 and top 50+(20−14)/2 = 53.
    switch (position) {
    case poLeftTop:
    case poLeftCenter:
    case poLeftBottom:
        left = m.x() - space - lw;
        break;
    case poRightTop:
    case poRightCenter:
    case poRightBottom:
        left = m.x() + m.width() + space;
        break;
    case poTopLeft:
    case poBottomLeft:
        left = m.x();
        break;
    case poTopCenter:
    case poBottomCenter:
        left = m.x() + (m.width() - lw) / 2;
        break;
    case poTopRight:
    case poBottomRight:
        left = m.x() + m.width() - lw;
        break;
    }
    switch (position) {
    case poLeftTop:
    case poRightTop:
        top = m.y();
        break;
    case poLeftCenter:
    case poRightCenter:
        top = m.y() + (m.height() - lh) / 2;
        break;
    case poLeftBottom:
    case poRightBottom:
        top = m.y() + m.height() - lh;
        break;
    case poTopLeft:
    case poTopCenter:
    case poTopRight:
        top = m.y() - space - lh;
        break;
    case poBottomLeft:
    case poBottomCenter:
    case poBottomRight:
        top = m.y() + m.height() + space;
        break;
    }
    L->move(left, top);
}

namespace {
bool gMostrandoErro = false;
}

void MostrarErroAcao(const QString &mensagem)
{
    // The flag is true only while the warning is shown and is restored on return or exception, so
    // MostrandoErroAcao tells handlers that an action error is on screen.
    const QScopedValueRollback<bool> marca(gMostrandoErro, true);
    ShowWarning(mensagem);
}

bool MostrandoErroAcao() { return gMostrandoErro; }

void ExecutarProtegido(const std::function<void()> &acao)
{
    // EAbort is swallowed silently, program and standard exceptions show their message, and
    // anything else propagates.
    try {
        acao();
    } catch (const EAbort &) {
    } catch (const Exception &e) {
        MostrarErroAcao(e.message());
    } catch (const std::exception &e) {
        MostrarErroAcao(QString::fromLocal8Bit(e.what()));
    }
}

// ---- caption label ------------------------------------------------------------------

TEuCaptionLabel::TEuCaptionLabel(QWidget *parent) : QLabel(parent)
{
    // Starts zero wide, so an unset caption takes no width until it is sized.
    resize(0, height());
}

void TEuCaptionLabel::SetAutoSize(bool value)
{
    FAutoSize = value;
    if (FAutoSize) resize(sizeHint());
}

void TEuCaptionLabel::changeEvent(QEvent *e)
{
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        // With AutoSize, a font change resizes the label before OnFontChange runs, so the owner
        // places the resized label.
        if (FAutoSize) resize(sizeHint());
        if (OnFontChange) OnFontChange();
    }
}

// ---- link collection ------------------------------------------------------------------

TEuLinkControl::TEuLinkControl(TEuLinkControls *collection) : FCollection(collection) {}

void TEuLinkControl::SetControl(QWidget *value)
{
    // The same control changes nothing. Otherwise the old destruction link is cut first, so only
    // the current control can clear the pointer.
    if (value == FControl) return;
    disconnect(FRemovalLink);
    FControl = value;
    if (value) {
        // A deleted control reports itself here and is forgotten.
        FRemovalLink = connect(value, &QObject::destroyed, this, [this](QObject *o) { Notification(o); });
        AdjustControl();
    }
}

void TEuLinkControl::SetAutoSize(bool value)
{
    if (value == FAutoSize) return;
    FAutoSize = value;
    AdjustControl();
}

void TEuLinkControl::SetPosition(TEuPosition value)
{
    if (value == FPosition) return;
    FPosition = value;
    AdjustControl();
}

void TEuLinkControl::SetSpace(int value)
{
    if (value == FSpace) return;
    FSpace = value;
    AdjustControl();
}

void TEuLinkControl::Assign(const TEuLinkControl &source)
{
    // Copies the settings past their change checks, then takes the control, then places it once
    // more.
    FAutoSize = source.FAutoSize;
    FPosition = source.FPosition;
    FSpace = source.FSpace;
    SetControl(source.FControl);
    AdjustControl();
}

void TEuLinkControl::AdjustControl()
{
    PlaceLinkedControl(FCollection->Master(), FControl, FPosition, FAutoSize, FSpace);
}

void TEuLinkControl::Notification(QObject *removed)
{
    // The guarded pointer may already be empty while the control is going away.
    if (removed && (removed == FControl.data() || FControl.isNull())) {
        disconnect(FRemovalLink);
        FControl = nullptr;
    }
}

TEuLinkControls::TEuLinkControls(QWidget *master) : FMaster(master) {}

TEuLinkControls::~TEuLinkControls() = default;

TEuLinkControl *TEuLinkControls::Add()
{
    // The collection owns its items; a returned pointer stays valid until Assign clears the list
    // or the collection is destroyed.
    FItems.push_back(std::make_unique<TEuLinkControl>(this));
    return FItems.back().get();
}

TEuLinkControl *TEuLinkControls::Items(int index) const
{
    // Out-of-range indices throw rather than read past the vector.
    if (index < 0 || index >= Count())
        throw Exception(QStringLiteral("List index out of bounds (%1)").arg(index));
    return FItems[size_t(index)].get();
}

void TEuLinkControls::SetItems(int index, const TEuLinkControl &value) { Items(index)->Assign(value); }

void TEuLinkControls::Assign(const TEuLinkControls &source)
{
    // Self-assignment is skipped, because clearing first would lose the source items.
    if (&source == this) return;
    FItems.clear();
    for (const auto &item : source.FItems) Add()->Assign(*item);
}

void TEuLinkControls::AdjustControls()
{
    for (const auto &item : FItems) item->AdjustControl();
}

void TEuLinkControls::Notification(QObject *removed)
{
    for (const auto &item : FItems) item->Notification(removed);
}
