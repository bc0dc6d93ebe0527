#pragma once
// The replaceable edges of the program: waits and the tick clock, modal dialogs,
// and the desktop (files and URLs). Production code always goes through these;
// tests put their own side in.

#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>

class QDialog;

// ---- time ----------------------------------------------------------------------

// A wait of ms milliseconds. The real one keeps the event queue running, as the
// program's waits always did; tests record or skip the waits.
using SleeperFn = std::function<void(int ms)>;
void SetSleeper(SleeperFn fn); // empty restores the real sleeper
void Sleep(int ms);
// Milliseconds from an arbitrary start (GetTickCount). Tests may replace it.
using TickFn = std::function<uint64_t()>;
void SetTickSource(TickFn fn); // empty restores the real clock
uint64_t GetTickCount64();
// The real, event-pumping wait.
void RealSleep(int ms);

// ---- modal dialogs -------------------------------------------------------------------

// Every modal box of the program is shown through ExecModal. A test installs a
// handler that receives the dialog already built (texts, buttons), may inspect
// it and returns the dialog result it chooses (QDialog::Accepted, a button code ...);
// it may also call done() on the dialog itself and return its result().
using ModalHandler = std::function<int(QDialog *)>;
void SetModalHandler(ModalHandler handler); // empty restores dialog->exec()
ModalHandler ModalHandlerInUse();
int ExecModal(QDialog *dialog);

// ---- desktop --------------------------------------------------------------------------

using OpenUrlFn = std::function<bool(const QUrl &)>;
void SetOpenUrlHandler(OpenUrlFn fn); // empty restores QDesktopServices::openUrl
bool OpenUrl(const QUrl &url);
bool OpenDocument(const QString &path);
