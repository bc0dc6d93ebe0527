#pragma once
// The datalogger's chart tab: a tab sheet that can close itself, telling its owner first.

#include <QRect>
#include <QWidget>
#include <functional>

class TCloseTabSheet : public QWidget {
    Q_OBJECT
public:
    explicit TCloseTabSheet(QWidget *AOwner = nullptr);
    ~TCloseTabSheet() override;

    int FId = 0;
    // Where the tab's close button is drawn; empty until it is.
    QRect FCloseButtonRect;
    // Raised with the sheet before it goes.
    std::function<void(QObject *Sender)> FOnClose;

    // Raises FOnClose, then takes the sheet off its tabs and frees it.
    virtual void FecharAba();
};
