#pragma once
// What every control of the in-house library shares: the twelve places where a
// caption label or another sibling control is glued to its master, the link
// collection that keeps such siblings in place, the auto-sizing caption label, the
// caption-label machinery itself (TEuCaptioned) and the plain marker classes.

#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QEvent;

// First word: the side of the master; second word: the alignment along that side.
enum TEuPosition : int {
    poLeftTop,
    poLeftCenter,
    poLeftBottom,
    poRightTop,
    poRightCenter,
    poRightBottom,
    poTopLeft,
    poTopCenter,
    poTopRight,
    poBottomLeft,
    poBottomCenter,
    poBottomRight,
};

using TNotifyEvent = std::function<void(QObject *Sender)>;
// Key is a Qt::Key; a handler that sets it to 0 consumes the key.
using TKeyEvent = std::function<void(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)>;
// A handler that sets Key to the null character drops it.
using TKeyPressEvent = std::function<void(QObject *Sender, QChar &Key)>;

// Background of an editable control, and of a disabled or read-only one.
QColor CorHabilitadaPadrao();   // clWindow
QColor CorDesabilitadaPadrao(); // clBtnFace

// Places L beside M (same parent) at the given place, space pixels away; with
// matchSize L takes M's height (left/right places) or width (top/bottom places).
// A linked control with a true "AutoSize" property re-measures itself first.
void PlaceLinkedControl(QWidget *M, QWidget *L, TEuPosition position, bool matchSize, int space);

// Runs an event handler's work; no exception leaves it. The silent abort ends it
// quietly, any other error is shown to the user.
void ExecutarProtegido(const std::function<void()> &acao);
// Shows an error that ended a user action (warning box).
void MostrarErroAcao(const QString &mensagem);
// True while such an error is on screen: the focus moving to the box is no move
// between fields.
bool MostrandoErroAcao();

// The caption label: auto-sized to its text and font unless given a width.
class TEuCaptionLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
public:
    explicit TEuCaptionLabel(QWidget *parent = nullptr);

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);

    std::function<void()> OnFontChange;

protected:
    void changeEvent(QEvent *e) override;

private:
    bool FAutoSize = true;
};

class TEuLinkControls;

// One sibling control glued to the collection's master.
class TEuLinkControl : public QObject {
    Q_OBJECT
public:
    explicit TEuLinkControl(TEuLinkControls *collection);

    QWidget *Control() const { return FControl; }
    void SetControl(QWidget *value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    TEuPosition Position() const { return FPosition; }
    void SetPosition(TEuPosition value);
    int Space() const { return FSpace; }
    void SetSpace(int value);

    // Copies control, size matching, position and space.
    void Assign(const TEuLinkControl &source);
    void AdjustControl();
    // Removal notice: the control goes away, the item forgets it.
    void Notification(QObject *removed);

private:
    TEuLinkControls *FCollection;
    QPointer<QWidget> FControl;
    QMetaObject::Connection FRemovalLink;
    bool FAutoSize = false;
    TEuPosition FPosition = poRightCenter;
    int FSpace = 5;
};

class TEuLinkControls {
public:
    explicit TEuLinkControls(QWidget *master);
    ~TEuLinkControls();
    TEuLinkControls(const TEuLinkControls &) = delete;
    TEuLinkControls &operator=(const TEuLinkControls &) = delete;

    QWidget *Master() const { return FMaster; }
    TEuLinkControl *Add();
    int Count() const { return int(FItems.size()); }
    TEuLinkControl *Items(int index) const;
    void SetItems(int index, const TEuLinkControl &value);
    // Takes over the items of another collection.
    void Assign(const TEuLinkControls &source);
    void AdjustControls();
    void Notification(QObject *removed);

private:
    QWidget *FMaster;
    std::vector<std::unique_ptr<TEuLinkControl>> FItems;
};

// Caption label, state colours and link collection on top of a toolkit control.
// The caption label is a sibling of the control (same parent) owned by the control.
template <class Base>
class TEuCaptioned : public Base {
public:
    explicit TEuCaptioned(QWidget *parent, TEuPosition labelPos);
    ~TEuCaptioned() override;

    QColor DisabledColor() const { return FDisabledColor; }
    void SetDisabledColor(const QColor &value);
    QColor EnabledColor() const { return FEnabledColor; }
    void SetEnabledColor(const QColor &value);
    // The control's current background.
    QColor Color() const;
    void SetColor(const QColor &value);

    QString LabelCaption() const;
    void SetLabelCaption(const QString &value);
    QFont LabelFont() const;
    void SetLabelFont(const QFont &value);
    QColor LabelFontColor() const;
    void SetLabelFontColor(const QColor &value);
    bool LabelVisible() const { return FLabelVisible; }
    void SetLabelVisible(bool value);
    TEuPosition LabelPos() const { return FLabelPos; }
    void SetLabelPos(TEuPosition value);
    int LabelSpace() const { return FLabelSpace; }
    void SetLabelSpace(int value); // 0..255
    // 0 while the label sizes itself; a width above 0 fixes it.
    int LabelWidth() const;
    void SetLabelWidth(int value);
    TEuLinkControls &LinkControls() { return *FLinkControls; }
    void SetLinkControls(const TEuLinkControls &value);

    TEuCaptionLabel *Label() const { return FLabel; }

    void AdjustLabel();
    void UpdateLabelVisibility();
    virtual void UpdateColor();

protected:
    // The state that shows DisabledColor besides being disabled.
    virtual bool ReadOnlyState() const { return false; }
    // An edit's background and text colour, from its palette, into its own style sheet.
    void AplicarCoresAoEstilo();
    bool event(QEvent *e) override;
    bool Destroying() const { return FDestroying; }

private:
    QPointer<TEuCaptionLabel> FLabel;
    QColor FDisabledColor;
    QColor FEnabledColor;
    TEuPosition FLabelPos;
    int FLabelSpace = 3;
    bool FLabelVisible = true;
    bool FDestroying = false;
    bool FAplicandoEstilo = false;
    std::unique_ptr<TEuLinkControls> FLinkControls;
};

// Plain subclasses so that forms and colouring routines can find the library's controls by class.
class TEuLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
};

class TEuButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
};

class TEuCheckBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
};

class TEuGroupBox : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;
};
