#pragma once
// The program's application object. No exception may cross the Qt event loop:
// notify() catches whatever an event handler lets escape. The silent abort ends
// the action without a word; any other error goes to the reporter, which the main
// window replaces with its trace and message (the default only writes a warning).

#include <QApplication>
#include <functional>

class ZxApplication : public QApplication {
public:
    ZxApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // An exception of no known kind is reported with an empty message: the reporter
    // says so in the user's language.
    using Reporter = std::function<void(const QString &message)>;
    static void SetExceptionReporter(Reporter reporter); // empty restores the default

    // Runs one delivery the way notify() does: an escaping exception is caught and
    // reported, and the delivery counts as not handled.
    static bool EntregarProtegido(const std::function<bool()> &entregar);
};
