/*
 * Keeps any exception from leaving Qt's event loop by running each event delivery through
 * EntregarProtegido. An EAbort ends the delivery silently, and any other exception has its message
 * passed to Relatar. Relatar calls the reporter installed through SetExceptionReporter, which is a
 * function-local static, or falls back to qWarning.
 */
#include "ZxApplication.h"

#include "SysUtils.h"

#include <QtGlobal>

namespace {
ZxApplication::Reporter &reporter()
{
    static ZxApplication::Reporter r;
    return r;
}

void Relatar(const QString &message)
{
    // A reporter that throws must not take the event loop down either.
    try {
        // An empty std::function counts as no reporter, so installing an empty one restores the
        // qWarning fallback.
        if (reporter()) {
            reporter()(message);
            return;
        }
    } catch (...) {
    }
    // Reached when no reporter is installed or the reporter threw; an empty message (an unknown
    // exception kind) is printed as a fixed text.
    qWarning("%s", message.isEmpty() ? "Erro desconhecido" : qUtf8Printable(message));
}
} // namespace

ZxApplication::ZxApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool ZxApplication::notify(QObject *receiver, QEvent *event)
{
    return EntregarProtegido([&] { return QApplication::notify(receiver, event); });
}

void ZxApplication::SetExceptionReporter(Reporter r) { reporter() = std::move(r); }

bool ZxApplication::EntregarProtegido(const std::function<bool()> &entregar)
{
    try {
        return entregar();
    } catch (const EAbort &) {
        // An abort is deliberate, so it is never reported; the event only counts as unhandled.
        return false;
    } catch (const Exception &e) {
        Relatar(e.message());
    } catch (const std::exception &e) {
        Relatar(QString::fromUtf8(e.what()));
    } catch (...) {
        Relatar(QString());
    }
    return false;
}
