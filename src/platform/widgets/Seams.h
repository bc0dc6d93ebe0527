#pragma once
// The replaceable edges of the program: waits and the tick clock (SeamsTempo.h, in
// the platform's core), modal dialogs, and the desktop (files and URLs). Production
// code always goes through these; tests put their own side in.

#include "SeamsTempo.h"

#include <QString>
#include <QUrl>
#include <functional>

class QDialog;

// ---- modal dialogs -------------------------------------------------------------------

// Every modal box of the program is shown through ExecModal. A test installs a
// handler that receives the dialog already built (texts, buttons), may inspect
// it and returns the dialog result it chooses (QDialog::Accepted, a button code ...);
// it may also call done() on the dialog itself and return its result().
using ModalHandler = std::function<int(QDialog *)>;
void SetModalHandler(ModalHandler handler); // empty restores dialog->exec()
ModalHandler ModalHandlerInUse();
// Before a dialog shows, it is widened (never narrowed) so that its title bar, beside
// the frame's icon and buttons, shows the whole title.
int ExecModal(QDialog *dialog);
// Whether a box shown through ExecModal is open now (a test's handler answering it included),
// and how many are (one opened from another's).
bool CaixaModalAberta();
int QuantasCaixasAbertas();

// ---- desktop --------------------------------------------------------------------------

using OpenUrlFn = std::function<bool(const QUrl &)>;
void SetOpenUrlHandler(OpenUrlFn fn); // empty restores QDesktopServices::openUrl
bool OpenUrl(const QUrl &url);
bool OpenDocument(const QString &path);
// Whether the desktop has a program that opens documents. Without one, opening only
// writes "Unable to detect a launcher" on stderr. With an OpenUrl handler installed
// that handler is the desktop, so there is one.
using LauncherCheckFn = std::function<bool()>;
void SetLauncherCheck(LauncherCheckFn fn); // empty restores the search of the PATH
bool CanOpenDocuments();
