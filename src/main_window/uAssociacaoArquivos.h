#pragma once
// The program's two file types on the desktop: maps (".mzmbx") and datalogs (".zmbx").
// Each gets a desktop entry that opens it with the program, and both a MIME type in a
// shared-mime-info package, all under $XDG_DATA_HOME (default ~/.local/share). The
// desktop's caches are then refreshed when their tools are installed. Written at every
// start, so the entries name the program that started last.

#include <QString>
#include <QStringList>
#include <functional>

// Writes what differs from the files in place; a failure ends the registration
// silently, leaving what was already written.
void RegistrarExtensao();
// The same for another program path (tests).
void RegistrarExtensao(const QString &programa);

// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share; no trailing '/'.
QString PastaDadosXdg();

// Runs a cache tool without waiting for it (no shell). Tests put their own in.
using ExecutorFerramenta = std::function<void(const QString &programa, const QStringList &argumentos)>;
void SetExecutorFerramenta(ExecutorFerramenta fn); // empty restores QProcess::startDetached
