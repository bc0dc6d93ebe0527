#pragma once
// TEuWaitDlg: the small "please wait" box with a word-wrapped message, shown while
// a long operation runs on the GUI thread; optionally with a Cancel button.

#include <QFont>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class TJanelaPseudoModal;

// Fired when the user cancels; may change the decision.
using TEuWaitCancelEvent = std::function<void(QObject *Sender, bool &Cancel)>;

class TEuWaitDlg : public QObject {
    Q_OBJECT
public:
    explicit TEuWaitDlg(QObject *AOwner = nullptr);
    ~TEuWaitDlg() override;

    bool ShowCancel() const { return FShowCancel; }
    void SetShowCancel(bool value);
    bool ConfirmCancel() const { return FConfirmCancel; }
    void SetConfirmCancel(bool value) { FConfirmCancel = value; }
    QFont Font() const;
    void SetFont(const QFont &value);
    QString Msg() const;
    void SetMsg(const QString &value);
    QString Title() const;
    void SetTitle(const QString &value);
    const TEuWaitCancelEvent &OnCancel() const { return FOnCancel; }
    void SetOnCancel(TEuWaitCancelEvent e) { FOnCancel = std::move(e); }
    bool Canceled() const { return FCanceled; }
    bool Visible() const;
    void SetVisible(bool value);

    void Show();
    void Show(const QString &AMsg);
    void Show(const QString &ATitle, const QString &AMsg);
    // Message from a text with Qt's %1, %2 ... placeholders.
    template <typename... Args>
    void ShowFmt(const QString &AFormat, const Args &...AArgs)
    {
        Show(AFormat.arg(AArgs...));
    }
    // Lets pending events run; with AllowAbort, a cancelled box raises the silent abort.
    void Update(bool AllowAbort = true);
    void Close();

    // The window; its controls carry their field names as object names.
    TJanelaPseudoModal *Form() const { return FForm.get(); }

private:
    void ArrangeControls();
    void CancelClick();

    std::unique_ptr<TJanelaPseudoModal> FForm;
    QLabel *FLabel;
    QPushButton *FBtnCancel;
    bool FCanceled = false;
    bool FShowCancel = false;
    bool FConfirmCancel = true;
    TEuWaitCancelEvent FOnCancel;
};
