/*
 * Resolves the folders the program writes to, turns Windows-style data paths into paths under the
 * data root, and supplies the user name and the version numbers. AppPath and DataRoot each prefer
 * an environment variable and end in a slash, so callers append file names directly. Each version
 * half packs two 16-bit numbers, built from compile-time constants, and GetFileVersion answers
 * only for the running executable.
 */
#include "AppEnv.h"
#include "SysUtils.h"
#include "zx_version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <unistd.h>
#include <vector>

static QString withSlash(QString p)
{
    if (!p.endsWith(u'/')) p += u'/';
    return p;
}

QString AppPath()
{
    const QString env = qEnvironmentVariable("ZEMBRAX_HOME");
    if (!env.isEmpty()) {
        // The folder named by the variable is created if missing, and a relative value is made
        // absolute.
        QDir().mkpath(env);
        return withSlash(QDir(env).absolutePath());
    }
    const QString exeDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    // The executable's folder is used only when it is writable; otherwise a folder under the home
    // directory is created and used.
    if (!exeDir.isEmpty() && QFileInfo(exeDir).isWritable()) return withSlash(exeDir);
    const QString fallback = QDir::homePath() + QStringLiteral("/.local/share/zembrax");
    QDir().mkpath(fallback);
    return withSlash(fallback);
}

QString ArquivoDoPrograma(const QString &relative)
{
    QString r = relative;
    r.replace(u'\\', u'/');
    while (r.startsWith(u'/')) r.remove(0, 1);
    return AppPath() + r;
}

QString DataRoot()
{
    const QString env = qEnvironmentVariable("ZEMBRAX_DATA");
    if (!env.isEmpty()) return withSlash(QDir(env).absolutePath());
    return withSlash(QDir::homePath() + QStringLiteral("/Zembrax"));
}

QString MapearPastaWindows(const QString &windowsPath)
{
    QString p = windowsPath;
    p.replace(u'\\', u'/');
    static const QString prefix = QStringLiteral("c:/zembrax");
    // The prefix alone maps to the data root. A path outside it is returned with only its
    // backslashes turned into slashes.
    if (p.compare(prefix, Qt::CaseInsensitive) == 0) return DataRoot();
    if (!p.startsWith(prefix + u'/', Qt::CaseInsensitive)) return p;
    QString rest = p.mid(prefix.size() + 1);
    // The program spells its folders in more than one case ("Mapas", "mapas"); Windows
    // saw one folder, so one spelling is kept here.
    static const QString folders[] = {QStringLiteral("mapas"), QStringLiteral("logs"), QStringLiteral("Controle")};
    const int slash = rest.indexOf(u'/');
    const QString first = slash < 0 ? rest : rest.left(slash);
    for (const QString &f : folders) {
        if (first.compare(f, Qt::CaseInsensitive) == 0) {
            // Only the first folder is respelled; for example, the prefix followed by
            // "\MAPAS\a.txt" becomes DataRoot() + "mapas/a.txt".
            rest.replace(0, first.size(), f);
            break;
        }
    }
    return DataRoot() + rest;
}

QString GetWindowsUserName()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // When sysconf reports no limit (-1), a 16384-byte buffer is used.
    std::vector<char> buf(size > 0 ? size_t(size) : 16384);
    passwd pw{};
    passwd *result = nullptr;
    const int rc = getpwuid_r(geteuid(), &pw, buf.data(), buf.size(), &result);
    if (rc != 0 || !result) {
        // getpwuid_r returns 0 with a null result when no entry exists, so that case is reported
        // as ENOENT.
        const int err = rc != 0 ? rc : ENOENT;
        throw Exception(QString::fromLocal8Bit(std::strerror(err)));
    }
    return QString::fromLocal8Bit(result->pw_name);
}

TVersao GetAppVersion()
{
    TVersao v;
    v.MS = (uint32_t(ZX_VERSION_MAJOR) << 16) | uint32_t(ZX_VERSION_MINOR);
    v.LS = (uint32_t(ZX_VERSION_RELEASE) << 16) | uint32_t(ZX_VERSION_BUILD);
    return v;
}

TVersao GetFileVersion(const QString &fileName)
{
    // Only our own executable carries version information on this system.
    if (QCoreApplication::instance()) {
        const QFileInfo app(QCoreApplication::applicationFilePath());
        const QFileInfo f(fileName);
        // Canonical paths resolve links, so a link to the executable still matches; any other file
        // gives a default TVersao.
        if (f.exists() && f.canonicalFilePath() == app.canonicalFilePath()) return GetAppVersion();
    }
    return TVersao{};
}

QString VersionToStr(const TVersao &v)
{
    return QStringLiteral("%1.%2.%3.%4").arg(v.MS >> 16).arg(v.MS & 0xFFFF).arg(v.LS >> 16).arg(v.LS & 0xFFFF);
}

QString NomeSemExtensao(const QString &path)
{
    QString name = path;
    name.replace(u'\\', u'/');
    name = name.mid(name.lastIndexOf(u'/') + 1);
    const int dot = name.lastIndexOf(u'.');
    // Only the last dot is cut, so "a/b.tar.gz" gives "b.tar"; a name without a dot is returned
    // whole.
    return dot < 0 ? name : name.left(dot);
}
