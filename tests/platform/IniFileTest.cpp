/*
 * Runs TIniFile against real files in the application folder: each test writes raw bytes with put,
 * calls TIniFile's read, write, delete and erase methods, and checks the resulting bytes with get.
 * The fixture deletes every .ini file and the pasta folder before and after each test. TearDown
 * also clears the error reporter and restores the start number format, so a test that changes
 * either cannot affect the next. The tests pin down that file, section and key names match
 * regardless of case, that reads fall back to defaults and create nothing, and that writes keep
 * the rest of the file byte for byte.
 */
#include "AppEnv.h"
#include "IniFile.h"
#include "SysUtils.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class IniFileTest : public ::testing::Test {
protected:
    // Cleaning before the test as well as after it also removes files left by an earlier run that
    // stopped partway.
    void SetUp() override { clean(); }
    void TearDown() override
    {
        clean();
        // Drops the collecting reporter installed by AFailingWriteIsReportedAndLosesNothing, so
        // later failures take the default path that FailuresGoToTheWarningLogByDefault expects.
        SetIniErrorReporter({});
        // FloatsFollowTheProgramsCurrentDecimalSeparator switches to the Brazilian format, and
        // restoring it here gives the next test '.' as the separator again.
        RestaurarFormatoPadrao();
    }

    static void clean()
    {
        QDir home(AppPath());
        // Both spellings are listed so that the CONFIG.INI written by the first test is removed
        // too.
        for (const QString &f : home.entryList({QStringLiteral("*.ini"), QStringLiteral("*.INI")}, QDir::Files))
            home.remove(f);
        // AFailingWriteIsReportedAndLosesNothing builds this folder with a directory named
        // Config.ini inside it, so it has to be removed recursively.
        QDir(AppPath() + QStringLiteral("pasta")).removeRecursively();
    }

    // With no argument, this is the absolute path of the file the tests open as Config.ini.
    static QString path(const QString &name = QStringLiteral("Config.ini")) { return AppPath() + name; }

    // Writes the bytes with no encoding or line-ending conversion, so a test controls exactly what
    // TIniFile reads; a failed ASSERT here returns only from put, not from the calling test.
    static void put(const QByteArray &bytes, const QString &name = QStringLiteral("Config.ini"))
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // A missing or unreadable file gives an empty array, the same as an empty file.
    static QByteArray get(const QString &name = QStringLiteral("Config.ini"))
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(IniFileTest, AllSpellingsOfTheSettingsFileNameAreOneFile)
{
    // While no file exists, every spelling (other case, leading backslash, with or without
    // AppPath) must resolve to path(), compared ignoring case.
    const QStringList names = {QStringLiteral("Config.ini"), QStringLiteral("config.ini"),
                               AppPath() + QStringLiteral("\\Config.ini"), QStringLiteral("\\Config.ini"),
                               AppPath() + QStringLiteral("Config.ini")};
    for (const QString &n : names)
        EXPECT_EQ(TIniFile(n).FileName().compare(path(), Qt::CaseInsensitive), 0) << n.toStdString();

    // An existing file keeps its own spelling, whatever name it is opened under.
    put("[Principal]\nIdioma=EN\n", QStringLiteral("CONFIG.INI"));
    // Once CONFIG.INI exists, FileName returns its exact spelling on disk, and the lookup with a
    // lowercase section and an uppercase key checks case-blind reading in the same loop.
    for (const QString &n : names) {
        EXPECT_EQ(TIniFile(n).FileName(), path(QStringLiteral("CONFIG.INI"))) << n.toStdString();
        EXPECT_EQ(TIniFile(n).ReadString(QStringLiteral("principal"), QStringLiteral("IDIOMA"), {}), u"EN");
    }
    // A write through a lowercase name must update the uppercase file in place, so the listing
    // afterwards holds that one file only.
    TIniFile(QStringLiteral("config.ini")).WriteString(QStringLiteral("Principal"), QStringLiteral("Idioma"), QStringLiteral("FR"));
    EXPECT_EQ(QDir(AppPath()).entryList({QStringLiteral("*.ini"), QStringLiteral("*.INI")}, QDir::Files),
              QStringList{QStringLiteral("CONFIG.INI")});
}

TEST_F(IniFileTest, NamesMatchRegardlessOfCaseAndTheFirstMatchWins)
{
    // Holds a comment line, spaces around a key and its value, two spellings of one key, and a
    // second section named Principal in another case and padded with spaces.
    put("; comentário\n"
        "[Principal]\n"
        "  ModoDEBUG = 1  \n"
        "Idioma=EN\n"
        "idioma=FR\n"
        "[ PRINCIPAL ]\n"
        "Idioma=ES\n"
        "TempoReal=1\n"
        "[canal3]\n"
        "Min=0,5\n");
    TIniFile ini(QStringLiteral("Config.ini"));
    // Key and value are trimmed, so "  ModoDEBUG = 1  " is found as mododebug and reads "1".
    EXPECT_EQ(ini.ReadString(QStringLiteral("PRINCIPAL"), QStringLiteral("mododebug"), {}), u"1");
    // Idioma=EN and idioma=FR are the same key, and the first line wins.
    EXPECT_EQ(ini.ReadString(QStringLiteral("principal"), QStringLiteral("Idioma"), {}), u"EN");
    // Only the first section of a name is searched, as the profile functions do.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Principal"), QStringLiteral("TempoReal"), QStringLiteral("def")), u"def");
    // The repeated section is listed once, under the spelling of its first header.
    EXPECT_EQ(ini.ReadSections(), (QStringList{QStringLiteral("Principal"), QStringLiteral("canal3")}));
    // Lists only the first section's keys, each once and in its file spelling, so TempoReal from
    // the second header does not appear.
    EXPECT_EQ(ini.ReadSection(QStringLiteral("principal")), (QStringList{QStringLiteral("ModoDEBUG"), QStringLiteral("Idioma")}));
}

TEST_F(IniFileTest, MissingFileSectionOrKeyGivesTheDefaultAndCreatesNothing)
{
    TIniFile ini(QStringLiteral("Config.ini"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Principal"), QStringLiteral("Idioma"), QStringLiteral("BR")), u"BR");
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Principal"), QStringLiteral("X"), 7), 7);
    EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("canal0"), QStringLiteral("Min"), 0.65), 0.65);
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("canal0"), QStringLiteral("Automatico"), true));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("Principal")));
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    // None of the reads above may create the file.
    EXPECT_FALSE(QFile::exists(path()));

    // The ini object was built before this file existed, yet the reads below see it, so the object
    // reads the disk on each call rather than keeping a copy taken at construction.
    put("[Principal]\nIdioma=EN\n[Vazia]\n");
    EXPECT_EQ(ini.ReadString(QStringLiteral("Outra"), QStringLiteral("Idioma"), QStringLiteral("BR")), u"BR");
    EXPECT_EQ(ini.ReadString(QStringLiteral("Principal"), QStringLiteral("Outra"), QStringLiteral("BR")), u"BR");
    // [Vazia] has a header but no keys, and SectionExists reports false for it.
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("Vazia")));
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("PRINCIPAL")));
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("principal"), QStringLiteral("IDIOMA")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("principal"), QStringLiteral("IdiomaInformado")));
}

TEST_F(IniFileTest, ValuesAreTrimmedAndIntegersReadDecimalOrHex)
{
    put("[S]\n"
        "dec= 42 \n"
        "neg=-5\n"
        "hex0x=0x1F\n"
        "hexDollar=$1f\n"
        "quoted=\" com aspas \"\n"
        "texto=12abc\n"
        "vazio=\n"
        "flag2=2\n");
    TIniFile ini(QStringLiteral("Config.ini"));
    // The spaces around 42 are trimmed away.
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("dec"), {}), u"42");
    // The surrounding quotes are stripped, and the spaces inside them are kept.
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("quoted"), {}), u" com aspas ");
    // An empty value is a value: the default is only for a missing key.
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("vazio"), QStringLiteral("def")), u"");

    // 99 is the default: ReadInteger returns it for text that is not a whole integer ("12abc"),
    // for an empty value and for a quoted string, while "0x1F" and "$1f" both read as hex 31.
    const struct {
        const char *key;
        int expected;
    } cases[] = {{"dec", 42}, {"neg", -5}, {"hex0x", 31}, {"hexDollar", 31}, {"texto", 99}, {"vazio", 99}, {"quoted", 99}};
    for (const auto &c : cases)
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("S"), QLatin1String(c.key), 99), c.expected) << c.key;
    // Any nonzero integer reads as true, so flag2=2 gives true.
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("S"), QStringLiteral("flag2"), false));
    // The default here is also false, so this line only shows that an empty value never reads as
    // true.
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("S"), QStringLiteral("vazio"), false));
}

TEST_F(IniFileTest, FloatsFollowTheProgramsCurrentDecimalSeparator)
{
    put("[canal3]\nvirgula=0,5\nponto=0.5\n");
    TIniFile ini(QStringLiteral("Config.ini"));
    // Under the start format only '.' is the decimal separator, so "0,5" falls back to the default
    // 9.
    EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("canal3"), QStringLiteral("ponto"), 9), 0.5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("canal3"), QStringLiteral("virgula"), 9), 9);

    // After the switch the roles swap: "0,5" reads 0.5 and "0.5" gives the default.
    AplicarFormatoBrasileiro();
    EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("canal3"), QStringLiteral("virgula"), 9), 0.5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("canal3"), QStringLiteral("ponto"), 9), 9);
    // WriteFloat also uses the current separator, so 1.3 is stored as the text "1,3".
    ASSERT_TRUE(ini.WriteFloat(QStringLiteral("canal0"), QStringLiteral("Max"), 1.3));
    EXPECT_EQ(ini.ReadString(QStringLiteral("canal0"), QStringLiteral("Max"), {}), u"1,3");
}

TEST_F(IniFileTest, WriteUpdatesTheLineInPlaceAndKeepsEverythingElse)
{
    // Uses CRLF line endings, a blank line between sections and a header comment, all of which
    // must come back unchanged.
    put("; cabeçalho\r\n"
        "[Principal]\r\n"
        "Idioma=BR\r\n"
        "ModoDebug=0\r\n"
        "\r\n"
        "[canal0]\r\n"
        "Min=1\r\n");
    TIniFile ini(QStringLiteral("config.ini"));
    // Section and key match regardless of case, and the line keeps the key's spelling from the
    // file (ModoDebug) while only its value changes.
    ASSERT_TRUE(ini.WriteString(QStringLiteral("PRINCIPAL"), QStringLiteral("IDIOMA"), QStringLiteral("EN")));
    ASSERT_TRUE(ini.WriteInteger(QStringLiteral("principal"), QStringLiteral("ModoDEBUG"), 1));
    // A new key goes after the last key of its section, ahead of the blank line before [canal0].
    ASSERT_TRUE(ini.WriteInteger(QStringLiteral("Principal"), QStringLiteral("IdiomaInformado"), 1));
    // A new section is added at the end after a blank line, using the CRLF endings the file
    // already has.
    ASSERT_TRUE(ini.WriteString(QStringLiteral("Email"), QStringLiteral("Destino"), QStringLiteral("Ação")));
    EXPECT_EQ(get(), QByteArray("; cabeçalho\r\n"
                                "[Principal]\r\n"
                                "Idioma=EN\r\n"
                                "ModoDebug=1\r\n"
                                "IdiomaInformado=1\r\n"
                                "\r\n"
                                "[canal0]\r\n"
                                "Min=1\r\n"
                                "\r\n"
                                "[Email]\r\n"
                                "Destino=Ação\r\n"));
}

TEST_F(IniFileTest, ANewFileIsWrittenInUtf8AndALegacyFileIsReadAsWindows1252)
{
    TIniFile ini(QStringLiteral("Config.ini"));
    // No file exists yet, so it is created in UTF-8 with LF endings.
    ASSERT_TRUE(ini.WriteString(QStringLiteral("Email"), QStringLiteral("Nome"), QStringLiteral("João €")));
    EXPECT_EQ(get(), QByteArray("[Email]\nNome=João €\n"));

    // The same text written in a single-byte legacy encoding is not valid UTF-8, and reading must
    // decode it as Windows-1252.
    put("[Email]\nNome=Jo\xE3o \x80\n");
    EXPECT_EQ(ini.ReadString(QStringLiteral("Email"), QStringLiteral("Nome"), {}), QStringLiteral("João €"));
    // Rewriting such a file saves the whole file as UTF-8, converting the old line as well.
    ASSERT_TRUE(ini.WriteString(QStringLiteral("Email"), QStringLiteral("Destino"), QStringLiteral("x")));
    EXPECT_EQ(get(), QByteArray("[Email]\nNome=João €\nDestino=x\n"));
}

TEST_F(IniFileTest, AWriteReplacesTheFileThroughATemporaryFileAndARename)
{
    put("[Principal]\nIdioma=BR\n");
    // A second name of the old file still sees the old content: it was replaced, not rewritten.
    ASSERT_EQ(::link(QFile::encodeName(path()).constData(), QFile::encodeName(path(QStringLiteral("antigo.ini"))).constData()), 0);
    struct stat before {}, after {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &before), 0);

    ASSERT_TRUE(TIniFile(QStringLiteral("Config.ini")).WriteString(QStringLiteral("Principal"), QStringLiteral("Idioma"), QStringLiteral("ES")));
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &after), 0);
    // A new inode means the name now points to another file, made by writing a temporary file and
    // renaming it over the old one.
    EXPECT_NE(before.st_ino, after.st_ino);
    EXPECT_EQ(get(), QByteArray("[Principal]\nIdioma=ES\n"));
    EXPECT_EQ(get(QStringLiteral("antigo.ini")), QByteArray("[Principal]\nIdioma=BR\n"));
    EXPECT_EQ(QDir(AppPath()).entryList(QDir::Files).size(), 2) << "no temporary file is left behind";
}

TEST_F(IniFileTest, AFailingWriteIsReportedAndLosesNothing)
{
    QStringList reported;
    // Collects each message in place of the default warning.
    SetIniErrorReporter([&](const QString &m) { reported << m; });

    // No folder to write into.
    TIniFile semPasta(QStringLiteral("pasta/Config.ini"));
    // The folder pasta does not exist, so the write fails, and exactly one message must name the
    // full path.
    EXPECT_FALSE(semPasta.WriteString(QStringLiteral("Principal"), QStringLiteral("Idioma"), QStringLiteral("EN")));
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].contains(AppPath() + QStringLiteral("pasta/Config.ini"))) << reported[0].toStdString();

    // A file that cannot be read is never overwritten with only the new key.
    ASSERT_TRUE(QDir(AppPath()).mkpath(QStringLiteral("pasta/Config.ini")));
    reported.clear();
    EXPECT_FALSE(semPasta.WriteString(QStringLiteral("Principal"), QStringLiteral("Idioma"), QStringLiteral("EN")));
    EXPECT_FALSE(reported.isEmpty());
    EXPECT_TRUE(QFileInfo(AppPath() + QStringLiteral("pasta/Config.ini")).isDir());

    // A name that would break the file's lines is refused.
    reported.clear();
    TIniFile ini(QStringLiteral("Config.ini"));
    // '=' in a key would split the line into another key and value, and ']' in a section would end
    // the header early; each is refused and reported once, and the file is never created.
    EXPECT_FALSE(ini.WriteString(QStringLiteral("Principal"), QStringLiteral("a=b"), QStringLiteral("x")));
    EXPECT_FALSE(ini.WriteString(QStringLiteral("Prin]cipal"), QStringLiteral("a"), QStringLiteral("x")));
    EXPECT_EQ(reported.size(), 2);
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(IniFileTest, FailuresGoToTheWarningLogByDefault)
{
    // It is static because the handler is a lambda with no captures turned into a function
    // pointer, which can reach only static storage.
    static QStringList warnings;
    warnings.clear();
    // Only warnings are kept, and the previous handler comes back right after the single write, so
    // only that write's messages are collected.
    const QtMessageHandler old = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &m) {
        if (type == QtWarningMsg) warnings << m;
    });
    // No reporter is set (TearDown cleared it), so the failure goes to the Qt warning log.
    TIniFile(QStringLiteral("pasta/Config.ini")).WriteInteger(QStringLiteral("S"), QStringLiteral("k"), 1);
    qInstallMessageHandler(old);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("pasta/Config.ini")));
}

TEST_F(IniFileTest, AValueWithLineBreaksCannotAddLinesOfItsOwn)
{
    TIniFile ini(QStringLiteral("Config.ini"));
    ASSERT_TRUE(ini.WriteString(QStringLiteral("Email"), QStringLiteral("Nome"), QStringLiteral("a\r\n[Principal]\nModoDebug=1")));
    // The line breaks did not start a section of their own.
    EXPECT_EQ(ini.ReadSections(), QStringList{QStringLiteral("Email")});
    // Each CR and each LF became one space, so "a\r\n" turned into "a" followed by two spaces.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Email"), QStringLiteral("Nome"), {}), u"a  [Principal] ModoDebug=1");
}

TEST_F(IniFileTest, DeleteKeyAndEraseSection)
{
    // [A] and [a] name one section, and k and K name one key.
    put("[A]\nk=1\nK=2\nj=3\n[B]\nk=4\n[a]\nk=5\n");
    TIniFile ini(QStringLiteral("Config.ini"));
    // Removes every line of the key in the first section of that name (both k=1 and K=2) and
    // leaves the later [a] untouched.
    ASSERT_TRUE(ini.DeleteKey(QStringLiteral("a"), QStringLiteral("K")));
    EXPECT_EQ(get(), QByteArray("[A]\nj=3\n[B]\nk=4\n[a]\nk=5\n"));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("A"), QStringLiteral("k")));
    // Removes every section of that name, here [A] and the later [a], together with their keys.
    ASSERT_TRUE(ini.EraseSection(QStringLiteral("A")));
    EXPECT_EQ(get(), QByteArray("[B]\nk=4\n"));
    // Deleting from or erasing a section that does not exist still succeeds and leaves the file
    // unchanged.
    EXPECT_TRUE(ini.DeleteKey(QStringLiteral("Nada"), QStringLiteral("k")));
    EXPECT_TRUE(ini.EraseSection(QStringLiteral("Nada")));
    EXPECT_EQ(get(), QByteArray("[B]\nk=4\n"));
}

} // namespace
