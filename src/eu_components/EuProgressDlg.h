#pragma once
// TEuProgressDlg: the borderless progress window of long operations that run on the
// GUI thread. The caller shows it, calls StepIt (or Update) now and then to let it
// repaint and to learn whether the user cancelled, and closes it at the end.

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class TJanelaPseudoModal;

// Fired when the user cancels; may change the decision.
using TEuCancelEvent = std::function<void(QObject *Sender, bool &CanCancel)>;

class TEuProgressDlg : public QObject {
    Q_OBJECT
public:
    explicit TEuProgressDlg(QObject *AOwner = nullptr);
    ~TEuProgressDlg() override;

    QString Caption() const;
    void SetCaption(const QString &value);
    bool ConfirmCancel() const { return FConfirmCancel; }
    void SetConfirmCancel(bool value) { FConfirmCancel = value; }
    int LabelSpace() const { return FLabelSpace; }
    void SetLabelSpace(int value);
    int Max() const { return FMax; }
    void SetMax(int value);
    int Min() const { return FMin; }
    void SetMin(int value);
    bool ShowCancel() const;
    void SetShowCancel(bool value);
    bool ShowElapsedTime() const;
    void SetShowElapsedTime(bool value);
    bool ShowPercent() const;
    void SetShowPercent(bool value);
    int Space() const { return FSpace; }
    void SetSpace(int value);
    int Step() const { return FStep; }
    void SetStep(int value) { FStep = value; }
    QString Title() const;
    void SetTitle(const QString &value);
    int Width() const;
    void SetWidth(int value);
    const TEuCancelEvent &OnCancel() const { return FOnCancel; }
    void SetOnCancel(TEuCancelEvent e) { FOnCancel = std::move(e); }
    bool Canceled() const { return FCanceled; }

    void Show();
    // Advances the bar one step, refreshes the labels, then Update.
    void StepIt(bool AllowAbort = true);
    // Lets pending events run; with AllowAbort, a cancelled window raises the silent abort.
    void Update(bool AllowAbort = true);
    void Close();

    // The window; its controls carry their field names as object names.
    TJanelaPseudoModal *Form() const { return FForm.get(); }

private:
    void CancelClick();
    void ArrangeControls();
    void SetRange(int min, int max);
    void UpdateElapsedTime();
    void MostrarTempo(uint64_t ms);
    void UpdatePercent();

    std::unique_ptr<TJanelaPseudoModal> FForm;
    QPushButton *FCancelButton;
    QLabel *FCaptionLabel;
    QLabel *FElapsedTimeLabel;
    QLabel *FPercentLabel;
    QProgressBar *FProgressBar;
    int FIdioma = 0; // the texts' language, read when the box is built
    uint64_t FStartTick = 0;
    bool FCanceled = false;
    bool FConfirmCancel = true;
    int FLabelSpace = 5;
    int FSpace = 10;
    int FMin = 0;
    int FMax = 100;
    int FStep = 1;
    int FPosition = 0;
    TEuCancelEvent FOnCancel;
};
