#pragma once
// The two logs the whole program writes. The daily trace file is always written:
// every frame sent, reply size and protocol step, one time-stamped line each, in
// AppPath + "log/ZAVAdeviva_log_" + ddmmyyyy + ".txt" (the day the program started).
// The debug list collects lines in debug mode only, in memory, and is saved over
// AppPath + "_logger.txt" when the program closes.
//
// A log that cannot be opened or written never stops the caller: the failure is
// reported once (qWarning and the failure notice) and the program goes on.

#include "SysUtils.h"

#include <QString>
#include <QStringList>
#include <functional>

// ---- trace file -------------------------------------------------------------------

QString NomeArquivoTrace(TDateTime dia);
// "dd/mm/yyyy - hh:nn:ss.zzz | " + texto.
QString LinhaTrace(TDateTime quando, const QString &texto);
// Creates the log folder when missing and opens today's file (appending to it when it
// exists). False, reported, when that fails.
bool AbrirTrace();
void FecharTrace();
bool TraceAberto();
// Appends one line stamped with Now(). Never throws.
void GravarTrace(const QString &texto);

// ---- debug list ---------------------------------------------------------------------

constexpr int MaxLinhasLogger = 10000; // the newest lines are kept

QString ArquivoLogger();
// "dd/mm/yyyy hh:nn:ss - " + sMsg.
QString LinhaLogger(TDateTime quando, const QString &sMsg);
// Creates the list when there is none and loads the debug file into it when it exists.
void AbrirLogger();
// Saves the whole list over the debug file.
void FecharLogger();
// Adds a line when the list exists and the debug-mode setting is on.
void GravarLog(const QString &sMsg);
bool LoggerCriado();
QStringList LinhasLogger();
// Drops the list (a new run starts without one).
void LiberarLogger();

// ---- failures -------------------------------------------------------------------------

// Receives the notice of a log failure (the window shows it in its status bar).
using AvisoFalhaLogFn = std::function<void(const QString &mensagem)>;
void SetAvisoFalhaLog(AvisoFalhaLogFn aviso);
