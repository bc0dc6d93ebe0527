/*
 * Checks the program's environment helpers: AppPath follows ZEMBRAX_HOME with exactly one trailing
 * slash and creates a missing folder, Windows folder paths are mapped onto DataRoot, version words
 * are formatted and read from files, names are cut at their extension, and a user name is found.
 * HomeOverride sets ZEMBRAX_HOME for one scope and writes the saved value back when it is
 * destroyed, so each block of a test sees its own folder and the value from before afterwards.
 */
#include "AppEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace {

QString Q(const char *s) { return QString::fromUtf8(s); }
std::string S(const QString &s) { return s.toStdString(); }

// Points ZEMBRAX_HOME somewhere else for one test and puts it back.
class HomeOverride {
public:
    // Saves the current value before it is overwritten, so the destructor can restore it.
    explicit HomeOverride(const QString &path) : m_old(qgetenv("ZEMBRAX_HOME"))
    {
        qputenv("ZEMBRAX_HOME", path.toLocal8Bit());
    }
    ~HomeOverride() { qputenv("ZEMBRAX_HOME", m_old); }
private:
    QByteArray m_old;
};

} // namespace

TEST(AppEnv, AppPathIsTheProgramFolderWithOneTrailingSlash)
{
    // The folder from the environment, made absolute, plus one slash is what AppPath must give.
    const QString home = QDir(qEnvironmentVariable("ZEMBRAX_HOME")).absolutePath();
    ASSERT_FALSE(home.isEmpty());
    EXPECT_EQ(S(AppPath()), S(home + u'/'));

    QTemporaryDir tmp;
    {
        // A path that already ends in '/' gets no second slash. ArquivoDoPrograma turns
        // backslashes into slashes, and a leading backslash does not double the separator.
        HomeOverride o(tmp.path() + u'/');
        EXPECT_EQ(S(AppPath()), S(tmp.path() + u'/'));
        EXPECT_EQ(S(ArquivoDoPrograma(Q("manuais\\J9.pdf"))), S(tmp.path() + Q("/manuais/J9.pdf")));
        EXPECT_EQ(S(ArquivoDoPrograma(Q("\\Config.ini"))), S(tmp.path() + Q("/Config.ini")));
    }
    {
        // a folder that does not exist yet is created
        HomeOverride o(tmp.path() + Q("/novo/programa"));
        // The folder that did not exist is created by the AppPath call itself.
        EXPECT_EQ(S(AppPath()), S(tmp.path() + Q("/novo/programa/")));
        EXPECT_TRUE(QDir(tmp.path() + Q("/novo/programa")).exists());
    }
    // Once the override is gone, the original folder is back.
    EXPECT_EQ(S(AppPath()), S(home + u'/'));
}

TEST(AppEnv, WindowsFoldersMapToTheDataRoot)
{
    const QString root = DataRoot();
    ASSERT_TRUE(root.endsWith(u'/'));
    // Entries under the root expect DataRoot plus the mapped part, and the others only have their
    // backslashes turned into slashes. The folders mapas, logs and Controle keep one spelling
    // whatever case they arrive in, while other names keep theirs. ZembraxAntigo does not count as
    // under the root, because only the whole folder name matches.
    const struct { const char *windows; const char *mapped; bool underRoot; } cases[] = {
        {"C:\\Zembrax\\mapas\\", "mapas/", true},
        // the program spells its folders in more than one case: they stay one folder
        {"C:\\Zembrax\\Mapas\\", "mapas/", true},
        {"c:\\zembrax\\mapas\\x.mzmbx", "mapas/x.mzmbx", true},
        {"C:\\Zembrax\\logs", "logs", true},
        {"c:\\zembrax\\LOGS\\", "logs/", true},
        {"C:\\Zembrax\\Controle", "Controle", true},
        {"C:\\Zembrax\\controle\\a.zmbl", "Controle/a.zmbl", true},
        {"C:\\Zembrax\\outra\\Pasta", "outra/Pasta", true},
        {"C:\\Zembrax", "", true},
        {"C:\\Zembrax\\", "", true},
        {"C:\\ZembraxAntigo\\mapas", "C:/ZembraxAntigo/mapas", false},
        {"D:\\dados\\mapa.mzmbx", "D:/dados/mapa.mzmbx", false},
        {"/home/u/mapa.mzmbx", "/home/u/mapa.mzmbx", false},
    };
    for (const auto &c : cases) {
        const QString expected = c.underRoot ? root + Q(c.mapped) : Q(c.mapped);
        EXPECT_EQ(S(MapearPastaWindows(Q(c.windows))), S(expected)) << c.windows;
    }
}

TEST(AppEnv, VersionWords)
{
    // ms carries the first two numbers in its high and low 16 bits and ls the last two. For
    // example, 0x00010000 gives "1.0" and 0x0000006E gives "0.110".
    const struct { uint32_t ms, ls; const char *text; } cases[] = {
        {0x00010000, 0x0000006E, "1.0.0.110"},
        {0, 0, "0.0.0.0"},
        {0x00020003, 0x00040005, "2.3.4.5"},
        {0xFFFFFFFF, 0xFFFFFFFF, "65535.65535.65535.65535"},
    };
    for (const auto &c : cases) EXPECT_EQ(S(VersionToStr(TVersao{c.ms, c.ls})), c.text);

    EXPECT_EQ(S(VersionToStr(GetAppVersion())), "1.0.0.110");
    // only the running program carries version information
    EXPECT_EQ(S(VersionToStr(GetFileVersion(QCoreApplication::applicationFilePath()))), "1.0.0.110");
    // A file holding only "MZ", a missing path and an empty path all give 0.0.0.0.
    QTemporaryDir tmp;
    const QString other = tmp.path() + Q("/other.exe");
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("MZ");
    f.close();
    EXPECT_EQ(S(VersionToStr(GetFileVersion(other))), "0.0.0.0");
    EXPECT_EQ(S(VersionToStr(GetFileVersion(tmp.path() + Q("/missing.exe")))), "0.0.0.0");
    EXPECT_EQ(S(VersionToStr(GetFileVersion(QString()))), "0.0.0.0");
}

TEST(AppEnv, NomeSemExtensaoCutsAtTheLastFullStop)
{
    // The name is taken after the last separator of either kind and then cut at its last full
    // stop, so a dot in a folder name is ignored. A name that is all extension, or a path ending
    // in a separator, gives an empty result.
    const struct { const char *path; const char *name; } cases[] = {
        {"C:\\Programas\\App\\ecu.exe", "ecu"},
        {"/home/u/Zembrax/mapas/x.mzmbx", "x"},
        {"x.mzmbx", "x"},
        {"log.zmbx", "log"},
        {"mapa.v2.mzmbx", "mapa.v2"},
        {"semextensao", "semextensao"},
        {"pasta.d/arquivo", "arquivo"},
        {"C:\\pasta.d\\arquivo", "arquivo"},
        {"abc.", "abc"},
        {".mzmbx", ""},
        {"", ""},
        {"/home/u/", ""},
    };
    for (const auto &c : cases) EXPECT_EQ(S(NomeSemExtensao(Q(c.path))), c.name) << c.path;
}

TEST(AppEnv, UserNameIsKnown)
{
    // Only checks that some name is found, not which one.
    EXPECT_FALSE(GetWindowsUserName().isEmpty());
}
