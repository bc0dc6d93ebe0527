#include "Seams.h"

#include <QDesktopServices>
#include <QDialog>

namespace {
ModalHandler &modal() { static ModalHandler f; return f; }
OpenUrlFn &openUrl() { static OpenUrlFn f; return f; }
}

void SetModalHandler(ModalHandler handler) { modal() = std::move(handler); }
ModalHandler ModalHandlerInUse() { return modal(); }

int ExecModal(QDialog *dialog)
{
    if (modal()) return modal()(dialog);
    return dialog->exec();
}

void SetOpenUrlHandler(OpenUrlFn fn) { openUrl() = std::move(fn); }

bool OpenUrl(const QUrl &url)
{
    if (openUrl()) return openUrl()(url);
    return QDesktopServices::openUrl(url);
}

bool OpenDocument(const QString &path) { return OpenUrl(QUrl::fromLocalFile(path)); }
