/*
 * Keeps the state of both logs in one function-local static: the open trace file and the in-memory
 * debug list, each with a flag against repeated failure reports, plus the optional failure notice.
 * The trace is opened by AbrirTrace, written one flushed line at a time by GravarTrace, and closed
 * by FecharTrace. The debug list is created and loaded by AbrirLogger and grows through GravarLog
 * only while debug mode is on. It is capped at MaxLinhasLogger lines and written through QSaveFile
 * by FecharLogger.
 */
#include "uLogs.h"

#include "AppEnv.h"
#include "uConfigLogger.h"
#include "uLanguage.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QtGlobal>
#include <memory>

namespace {

// A null trace means the trace is closed. A null logger means there is no list, and GravarLog then
// adds nothing.
struct TEstadoLogs {
    std::unique_ptr<QFile> trace;
    bool falhaTraceRelatada = false;
    std::unique_ptr<QStringList> logger;
    bool falhaLoggerRelatada = false;
    AvisoFalhaLogFn aviso;
};

// Built on first use, so it exists before any log function reads it.
TEstadoLogs &estado()
{
    static TEstadoLogs e;
    return e;
}

// What went wrong, before the file's name and the system's reason.
const TTexto txtCriarPasta = {"Não foi possível criar a pasta de log: ", "Could not create the log folder: ",
                              "Impossible de créer le dossier du fichier de trace\u00A0: ", "No fue posible crear la carpeta del log: "};
const TTexto txtAbrirLog = {"Não foi possível abrir o log: ", "Could not open the log: ",
                            "Impossible d'ouvrir le fichier de trace\u00A0: ", "No fue posible abrir el log: "};
const TTexto txtLogFechado = {"O log não está aberto: ", "The log is not open: ", "Le fichier de trace n'est pas ouvert\u00A0: ",
                              "El log no está abierto: "};
const TTexto txtGravarLog = {"Não foi possível gravar o log: ", "Could not write the log: ",
                             "Impossible d'écrire le fichier de trace\u00A0: ", "No fue posible grabar el log: "};
const TTexto txtLerLog = {"Não foi possível ler o log: ", "Could not read the log: ", "Impossible de lire le fichier de trace\u00A0: ",
                          "No fue posible leer el log: "};

// Once per failure spell: the next successful open reports again. The warning stream
// gets the Portuguese; the notice the user reads, the chosen language.
void relatarFalha(bool &jaRelatada, const TTexto &motivo, const QString &detalhe)
{
    // The flag is cleared only by a successful open or save, so a run of failures produces a
    // single report.
    if (jaRelatada) return;
    jaRelatada = true;
    qWarning("%s", qUtf8Printable(Traduzir(motivo, idPortugues) + detalhe));
    if (estado().aviso) {
        // Any exception from the notice is swallowed, which keeps a log failure from ever reaching
        // the caller.
        try {
            estado().aviso(Traduzir(motivo) + detalhe);
        } catch (...) {
        }
    }
}

void limitar(QStringList &linhas)
{
    // Drops the oldest lines from the front. For example, 10005 lines lose the first 5, and the
    // newest 10000 stay.
    if (linhas.size() > MaxLinhasLogger) linhas.remove(0, linhas.size() - MaxLinhasLogger);
}

} // namespace

// ---- trace file -------------------------------------------------------------------

QString NomeArquivoTrace(TDateTime dia)
{
    return AppPath() + QStringLiteral("log/ZAVAdeviva_log_") + FormatDateTime(QStringLiteral("ddmmyyyy"), dia) +
           QStringLiteral(".txt");
}

QString LinhaTrace(TDateTime quando, const QString &texto)
{
    return FormatDateTime(QStringLiteral("dd/mm/yyyy - hh:nn:ss.zzz"), quando) + QStringLiteral(" | ") + texto;
}

bool AbrirTrace()
{
    auto &e = estado();
    // The previous file is closed first, so a failed open leaves the trace closed rather than
    // pointing at the old file.
    e.trace.reset();
    const QString pasta = AppPath() + QStringLiteral("log");
    const QString nome = NomeArquivoTrace(Date());
    if (!QDir().mkpath(pasta)) {
        relatarFalha(e.falhaTraceRelatada, txtCriarPasta, pasta);
        return false;
    }
    auto f = std::make_unique<QFile>(nome);
    if (!f->open(QIODevice::WriteOnly | QIODevice::Append)) {
        relatarFalha(e.falhaTraceRelatada, txtAbrirLog, nome + QStringLiteral(" (") + f->errorString() + u')');
        return false;
    }
    e.trace = std::move(f);
    // Success re-arms the report, so the next failure is reported again.
    e.falhaTraceRelatada = false;
    return true;
}

void FecharTrace() { estado().trace.reset(); }

bool TraceAberto() { return estado().trace != nullptr; }

void GravarTrace(const QString &texto)
{
    auto &e = estado();
    if (!e.trace) {
        // A closed trace is reported under today's file name.
        relatarFalha(e.falhaTraceRelatada, txtLogFechado, NomeArquivoTrace(Date()));
        return;
    }
    const QByteArray linha = (LinhaTrace(Now(), texto) + u'\n').toUtf8();
    // A short write or a failed flush is reported, but the trace stays open and later lines are
    // still tried.
    if (e.trace->write(linha) != linha.size() || !e.trace->flush())
        relatarFalha(e.falhaTraceRelatada, txtGravarLog,
                     e.trace->fileName() + QStringLiteral(" (") + e.trace->errorString() + u')');
}

// ---- debug list ---------------------------------------------------------------------

QString ArquivoLogger() { return AppPath() + QStringLiteral("_logger.txt"); }

QString LinhaLogger(TDateTime quando, const QString &sMsg)
{
    return FormatDateTime(QStringLiteral("dd/mm/yyyy"), quando) + u' ' +
           FormatDateTime(QStringLiteral("hh:nn:ss"), quando) + QStringLiteral(" - ") + sMsg;
}

void AbrirLogger()
{
    auto &e = estado();
    if (!e.logger) e.logger = std::make_unique<QStringList>();
    QFile f(ArquivoLogger());
    // A missing file is not an error: the list stays as it is, which is empty when it was just
    // created.
    if (!f.exists()) return;
    if (!f.open(QIODevice::ReadOnly)) {
        relatarFalha(e.falhaLoggerRelatada, txtLerLog, f.fileName());
        return;
    }
    QString texto = QString::fromUtf8(f.readAll());
    // Removing '\r' lets CRLF files split into the same lines as LF files.
    texto.remove(u'\r');
    QStringList linhas = texto.split(u'\n');
    // A trailing newline leaves one empty last element after the split; it is dropped.
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    limitar(linhas);
    *e.logger = std::move(linhas);
}

void FecharLogger()
{
    auto &e = estado();
    if (!e.logger) return;
    // QSaveFile writes to a temporary file and replaces the old one only on commit, so a failed
    // save leaves the previous file in place.
    QSaveFile f(ArquivoLogger());
    bool ok = f.open(QIODevice::WriteOnly);
    if (ok) {
        for (const QString &l : std::as_const(*e.logger)) {
            const QByteArray b = (l + u'\n').toUtf8();
            if (f.write(b) != b.size()) {
                ok = false;
                break;
            }
        }
    }
    // The commit happens only after every line was written in full; otherwise cancelWriting
    // discards the partial file.
    if (ok) ok = f.commit();
    else f.cancelWriting();
    if (!ok) relatarFalha(e.falhaLoggerRelatada, txtGravarLog, f.fileName());
    else e.falhaLoggerRelatada = false;
}

void GravarLog(const QString &sMsg)
{
    auto &e = estado();
    if (!e.logger) return;
    // Checked on each call, so lines sent while debug mode is off are lost rather than kept for
    // later.
    if (!ConfigLogger().ModoDebug()) return;
    e.logger->append(LinhaLogger(Now(), sMsg));
    limitar(*e.logger);
}

bool LoggerCriado() { return estado().logger != nullptr; }

// Returns a copy, and an empty list when there is no logger.
QStringList LinhasLogger() { return estado().logger ? *estado().logger : QStringList(); }

void LiberarLogger() { estado().logger.reset(); }

void SetAvisoFalhaLog(AvisoFalhaLogFn aviso) { estado().aviso = std::move(aviso); }
