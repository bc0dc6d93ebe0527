/*
 * Registers the program's map and datalog file types with the desktop. It writes one desktop entry
 * per type and one shared MIME package, then lets the desktop's cache tools reread them. Each file
 * is compared with the text it would get and rewritten only when it differs. The first failed
 * write ends the registration. Cache tools run only for the folders whose files changed, through
 * an executor that tests can replace and that otherwise starts the tool detached.
 */
#include "uAssociacaoArquivos.h"

#include "AppEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

ExecutorFerramenta &executor()
{
    // A function-local static, so SetExecutorFerramenta and executar share one instance from its
    // first use.
    static ExecutorFerramenta fn;
    return fn;
}

void executar(const QString &programa, const QStringList &argumentos)
{
    // An empty std::function tests false, so with no executor set the tool starts detached and is
    // not waited for.
    if (executor()) executor()(programa, argumentos);
    else QProcess::startDetached(programa, argumentos);
}

// A string value of a desktop entry.
QString escaparValor(const QString &s)
{
    QString r;
    // Each backslash is doubled in the same pass as the control characters are escaped. For
    // example, a newline becomes the two characters backslash and n.
    for (QChar c : s) {
        switch (c.unicode()) {
        case '\\': r += QLatin1String("\\\\"); break;
        case '\n': r += QLatin1String("\\n"); break;
        case '\r': r += QLatin1String("\\r"); break;
        case '\t': r += QLatin1String("\\t"); break;
        default: r += c;
        }
    }
    return r;
}

// The program as the first word of an Exec line: always quoted, so blanks and the
// characters the launcher reads specially stay part of the path.
QString argumentoExec(const QString &programa)
{
    QString r = QStringLiteral("\"");
    for (QChar c : programa) {
        // Inside the quotes, double quote, backtick, dollar and backslash get a backslash, and %
        // is doubled so it is not read as a field code. escaparValor then doubles every backslash.
        // For example, /opt/a$b becomes "/opt/a\\$b" with its quotes.
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') r += u'\\';
        if (c == u'%') r += u'%';
        r += c;
    }
    return escaparValor(r + u'"');
}

QString xmlEscapado(const QString &s) { return s.toHtmlEscaped(); }

struct TTipoArquivo {
    const char *entrada; // desktop entry file, named as the registry key was
    const char *nome;
    const char *mime;
    const char *extensao;
};
const TTipoArquivo kTipos[] = {
    {"ZenbraxECUEngine", "Software Zembrax ECU Engine", "application/x-zembrax-mapa", "mzmbx"},
    {"ZenbraxECUDatalogger", "Software Zembrax ECU Datalogger", "application/x-zembrax-datalogger", "zmbx"},
};

QString entradaDesktop(const TTipoArquivo &t, const QString &programa, const QString &icone)
{
    QString s = QStringLiteral("[Desktop Entry]\nType=Application\n");
    s += QStringLiteral("Name=%1\n").arg(QLatin1String(t.nome));
    // %f asks the launcher for one file path. NoDisplay keeps the entry out of menus while it
    // still serves its MIME type.
    s += QStringLiteral("Exec=%1 %f\n").arg(argumentoExec(programa));
    if (!icone.isEmpty()) s += QStringLiteral("Icon=%1\n").arg(escaparValor(icone));
    s += QStringLiteral("MimeType=%1;\nNoDisplay=true\nTerminal=false\n").arg(QLatin1String(t.mime));
    return s;
}

QString pacoteMime()
{
    QString s = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n");
    for (const TTipoArquivo &t : kTipos)
        s += QStringLiteral("  <mime-type type=\"%1\">\n    <comment>%2</comment>\n    <glob pattern=\"*.%3\"/>\n"
                            "  </mime-type>\n")
                 .arg(QLatin1String(t.mime), xmlEscapado(QLatin1String(t.nome)), QLatin1String(t.extensao));
    return s + QStringLiteral("</mime-info>\n");
}

// True when the file now holds the text and did not before; throws nothing.
bool gravarSeDiferente(const QString &arquivo, const QString &texto, bool &falhou)
{
    const QByteArray dados = texto.toUtf8();
    QFile atual(arquivo);
    // When the file already holds these UTF-8 bytes, nothing is written and false is returned, so
    // no cache refresh follows. A missing or unreadable file falls through to the write.
    if (atual.open(QIODevice::ReadOnly) && atual.readAll() == dados) return false;
    atual.close();
    QSaveFile f(arquivo);
    // If mkpath, open, the write or commit fails, or the write is short, falhou is set; falhou is
    // never cleared here. QSaveFile leaves the old file untouched until commit.
    if (!QDir().mkpath(QFileInfo(arquivo).absolutePath()) || !f.open(QIODevice::WriteOnly) ||
        f.write(dados) != dados.size() || !f.commit()) {
        falhou = true;
        return false;
    }
    return true;
}

} // namespace

void SetExecutorFerramenta(ExecutorFerramenta fn) { executor() = std::move(fn); }

QString PastaDadosXdg()
{
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored. cleanPath drops a trailing slash, so /home/u/data/
    // gives /home/u/data.
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return QDir::cleanPath(xdg);
    return QDir::cleanPath(QDir::homePath() + QStringLiteral("/.local/share"));
}

void RegistrarExtensao() { RegistrarExtensao(QCoreApplication::applicationFilePath()); }

void RegistrarExtensao(const QString &programa)
{
    const QString base = PastaDadosXdg();
    const QString aplicacoes = base + QStringLiteral("/applications");
    const QString mime = base + QStringLiteral("/mime");
    bool falhou = false;
    bool mudouDesktop = false;
    for (const TTipoArquivo &t : kTipos) {
        // The map type has no icon of its own: on Windows it was the program's.
        const QString icone = QLatin1String(t.extensao) == u"zmbx"
                                  ? AppPath() + QStringLiteral("Zembrax Manager_Datalogger_Icon.ico")
                                  : QString();
        // |= keeps mudouDesktop true once any entry changed. falhou is checked after each write,
        // so the first failure stops before the MIME package and before any tool runs.
        mudouDesktop |= gravarSeDiferente(aplicacoes + u'/' + QLatin1String(t.entrada) + QStringLiteral(".desktop"),
                                          entradaDesktop(t, programa, icone), falhou);
        if (falhou) return;
    }
    const bool mudouMime =
        gravarSeDiferente(mime + QStringLiteral("/packages/zembrax.xml"), pacoteMime(), falhou);
    if (falhou) return;
    // Each tool runs only when its folder's files changed and the tool is found on PATH; a missing
    // tool is skipped silently.
    if (mudouMime) {
        const QString ferramenta = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
        if (!ferramenta.isEmpty()) executar(ferramenta, {mime});
    }
    if (mudouDesktop) {
        const QString ferramenta = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
        if (!ferramenta.isEmpty()) executar(ferramenta, {aplicacoes});
    }
}
