/*
 * Exercises the configuration layer at three levels. The first is TEuConfig's typed reads and
 * writes over read and write handlers, which here go to an in-memory map. The second is the colour
 * text conversions, and the third is the TConfigLocal and TConfigLogger settings kept in
 * Config.ini under AppPath(). Typed values are stored as text in a fixed form whatever the
 * program's format, the read handler receives the default as text, and a text that does not
 * convert or falls outside a range yields the default. The settings tests write raw file bytes,
 * read through the objects and compare the file after writes, with every ini file removed before
 * and after each test.
 */
#include "AppEnv.h"
#include "ColorText.h"
#include "EuConfig.h"
#include "IniFile.h"
#include "SysUtils.h"
#include "uConfigLocal.h"
#include "uConfigLogger.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

namespace {

// ---- the typed store over an in-memory primitive ---------------------------------

class EuConfigTest : public ::testing::Test {
protected:
    // Reads answer from the map and fall back to the default text passed in. That text is kept so
    // tests can check how each typed read formats its default.
    void SetUp() override
    {
        cfg.SetOnRead([this](TEuConfig *sender, const QString &ident, const QString &def, QString &value) {
            EXPECT_EQ(sender, &cfg);
            lastDefault = def;
            value = store.value(ident, def);
        });
        cfg.SetOnWrite([this](TEuConfig *sender, const QString &ident, const QString &value) {
            EXPECT_EQ(sender, &cfg);
            store[ident] = value;
        });
    }
    // Some tests switch the program-wide format, so it is put back after each.
    void TearDown() override { RestaurarFormatoPadrao(); }

    TEuConfig cfg;
    QMap<QString, QString> store;
    QString lastDefault;
};

TEST(EuConfigBase, WithoutHandlersReadsGiveDefaultsAndWritesDoNothing)
{
    TEuConfig cfg;
    // With no read handler the text stays empty. ReadString returns it as is, while the typed
    // reads below return their defaults.
    EXPECT_EQ(cfg.ReadString(QStringLiteral("k"), QStringLiteral("def")), QString());
    EXPECT_EQ(cfg.ReadInteger(QStringLiteral("k"), 7), 7);
    EXPECT_DOUBLE_EQ(cfg.ReadFloat(QStringLiteral("k"), 2.5), 2.5);
    // Even a returned default is cut, not rounded, to the decimals asked: 2.789 gives 2.78.
    EXPECT_DOUBLE_EQ(cfg.ReadDec(QStringLiteral("k"), 2.789, 2), 2.78);
    EXPECT_DOUBLE_EQ(cfg.ReadDateTime(QStringLiteral("k"), 45000.5), 45000.5);
    EXPECT_TRUE(cfg.ReadBool(QStringLiteral("k"), true));
    cfg.WriteInteger(QStringLiteral("k"), 1);
    EXPECT_EQ(cfg.ReadInteger(QStringLiteral("k")), 0);
}

TEST_F(EuConfigTest, IntegersAndTheRangeRule)
{
    store[QStringLiteral("texto")] = QStringLiteral("abc");
    store[QStringLiteral("cento50")] = QStringLiteral("150");
    EXPECT_EQ(cfg.ReadInteger(QStringLiteral("texto"), 7), 7);
    // 150 lies outside 0..100, so the default 50 is returned. When the default is outside too, as
    // 200 is, the result here is 0.
    EXPECT_EQ(cfg.ReadInteger(QStringLiteral("cento50"), 50, 0, 100), 50);
    EXPECT_EQ(cfg.ReadInteger(QStringLiteral("cento50"), 200, 0, 100), 0);
    EXPECT_EQ(cfg.ReadInteger(QStringLiteral("cento50"), 5, 0, 200), 150);
    EXPECT_EQ(cfg.ReadInteger(QStringLiteral("falta"), -3), -3);
    // The default reaches the read handler as decimal text, sign included.
    EXPECT_EQ(lastDefault, u"-3");
    cfg.WriteInteger(QStringLiteral("n"), -42);
    EXPECT_EQ(store[QStringLiteral("n")], u"-42");
}

TEST_F(EuConfigTest, FloatsUseAPointWhateverTheProgramsSeparator)
{
    // The program's separator is a comma here, yet the stored text uses a point and reads back.
    AplicarFormatoBrasileiro();
    cfg.WriteFloat(QStringLiteral("f"), 1.5);
    EXPECT_EQ(store[QStringLiteral("f")], u"1.5");
    EXPECT_EQ(FormatSettings().DecimalSeparator, u',');
    EXPECT_DOUBLE_EQ(cfg.ReadFloat(QStringLiteral("f"), 2), 1.5);

    store[QStringLiteral("virgula")] = QStringLiteral("1,5");
    // A comma text does not convert, so the default 2 comes back.
    EXPECT_DOUBLE_EQ(cfg.ReadFloat(QStringLiteral("virgula"), 2), 2);
    EXPECT_DOUBLE_EQ(cfg.ReadFloat(QStringLiteral("falta"), 0.25), 0.25);
    EXPECT_EQ(lastDefault, u"0.25");
    // 1.5 is outside 0..1, so the default 0.5 is returned when it fits the range, and 0 when it
    // does not.
    EXPECT_DOUBLE_EQ(cfg.ReadFloat(QStringLiteral("f"), 0.5, 0, 1), 0.5);
    EXPECT_DOUBLE_EQ(cfg.ReadFloat(QStringLiteral("f"), 3, 0, 1), 0);
}

TEST_F(EuConfigTest, DecimalsAreCutOnTheExactDecimalValue)
{
    const struct {
        double value;
        int decimals;
        const char *stored;
    } cases[] = {
        {2.789, 2, "2.78"},   {-2.789, 2, "-2.78"}, {0.29, 2, "0.29"},    {0.57, 2, "0.57"},  {1.15, 1, "1.1"},
        {12.34567, 4, "12.3456"}, {2.99999, 4, "2.9999"}, {123.456, -1, "120"}, {0.004, 2, "0"}, {5, 0, "5"},
    };
    // Each case checks the stored text and that TruncarDecimais with FloatToStr gives the same
    // text. Values are cut toward zero, so -2.789 becomes -2.78. 0.29 and 0.57 keep all their
    // digits. With -1 decimals the cut is to tens, so 123.456 becomes 120.
    for (const auto &c : cases) {
        cfg.WriteDec(QStringLiteral("d"), c.value, c.decimals);
        EXPECT_EQ(store[QStringLiteral("d")], QLatin1String(c.stored)) << c.value << " / " << c.decimals;
        EXPECT_EQ(FloatToStr(TruncarDecimais(c.value, c.decimals)), QLatin1String(c.stored));
    }

    store[QStringLiteral("d")] = QStringLiteral("2.789");
    // A stored value is returned as written, so 2.789 is not cut. Only the default is cut, 0.299
    // to 0.29, and that text is what the handler receives.
    EXPECT_DOUBLE_EQ(cfg.ReadDec(QStringLiteral("d"), 1.0, 2), 2.789);
    EXPECT_DOUBLE_EQ(cfg.ReadDec(QStringLiteral("falta"), 0.299, 2), 0.29);
    EXPECT_EQ(lastDefault, u"0.29");
    // Limits are cut before the range test: 2.789 lies outside 0..2.78.
    EXPECT_DOUBLE_EQ(cfg.ReadDec(QStringLiteral("d"), 1.119, 0, 2.789, 2), 1.11);
}

TEST_F(EuConfigTest, DatesAndTimesHaveOneFixedForm)
{
    // Whatever the program's date format, the stored text is "dd/mm/yyyy hh:nn:ss".
    FormatSettings().ShortDateFormat = QStringLiteral("yyyy-mm-dd");
    FormatSettings().DateSeparator = u'-';
    FormatSettings().TimeSeparator = u'.';
    const TDateTime dt = EncodeDate(2024, 3, 7) + EncodeTime(13, 5, 9, 0);

    cfg.WriteDateTime(QStringLiteral("dt"), dt);
    EXPECT_EQ(store[QStringLiteral("dt")], u"07/03/2024 13:05:09");
    EXPECT_DOUBLE_EQ(cfg.ReadDateTime(QStringLiteral("dt"), 0), dt);

    cfg.WriteDate(QStringLiteral("d"), dt);
    EXPECT_EQ(store[QStringLiteral("d")], u"07/03/2024");
    // ReadDate of a full stored date-time keeps only the day; ReadTime below keeps only the time.
    EXPECT_DOUBLE_EQ(cfg.ReadDate(QStringLiteral("dt"), 0), EncodeDate(2024, 3, 7));

    cfg.WriteTime(QStringLiteral("t"), dt);
    // A time alone is written on day zero of TDateTime, 30/12/1899.
    EXPECT_EQ(store[QStringLiteral("t")], u"30/12/1899 13:05:09");
    EXPECT_DOUBLE_EQ(cfg.ReadTime(QStringLiteral("dt"), 0), EncodeTime(13, 5, 9, 0));

    EXPECT_DOUBLE_EQ(cfg.ReadDate(QStringLiteral("falta"), dt), EncodeDate(2024, 3, 7));
    EXPECT_EQ(lastDefault, u"07/03/2024");
    store[QStringLiteral("ruim")] = QStringLiteral("2024-03-07");
    // Text in another form does not convert and gives the default.
    EXPECT_DOUBLE_EQ(cfg.ReadDateTime(QStringLiteral("ruim"), 1.5), 1.5);

    // Range test on whole days: the stored day is after the limit, the default is inside.
    const TDateTime jan1 = EncodeDate(2024, 1, 1);
    // The stored day, 7 March, is after the last day allowed, 6 March, so the default is used; cut
    // to its day it gives 1 January. In the next call the limit 7 March + 0.1 lets 7 March
    // through.
    EXPECT_DOUBLE_EQ(cfg.ReadDate(QStringLiteral("dt"), jan1 + 0.5, jan1, EncodeDate(2024, 3, 6) + 0.9), jan1);
    EXPECT_DOUBLE_EQ(cfg.ReadDate(QStringLiteral("dt"), jan1, jan1, EncodeDate(2024, 3, 7) + 0.1), EncodeDate(2024, 3, 7));
}

TEST_F(EuConfigTest, BooleansLookAtTheLowEightBits)
{
    const struct {
        const char *stored;
        bool def;
        bool expected;
    } cases[] = {{"1", false, true}, {"3", false, true}, {"0", true, false}, {"256", true, false}, {"x", true, true},
                 {"x", false, false}};
    // 3 counts as true and 256 counts as false, while text that is not a number gives the default.
    for (const auto &c : cases) {
        store[QStringLiteral("b")] = QLatin1String(c.stored);
        EXPECT_EQ(cfg.ReadBool(QStringLiteral("b"), c.def), c.expected) << c.stored;
    }
    cfg.WriteBool(QStringLiteral("b"), true);
    EXPECT_EQ(store[QStringLiteral("b")], u"1");
    cfg.WriteBool(QStringLiteral("b"), false);
    EXPECT_EQ(store[QStringLiteral("b")], u"0");
}

TEST_F(EuConfigTest, AFailingPrimitivePropagatesAndLeavesTheFormatAlone)
{
    AplicarFormatoBrasileiro();
    // The handler throws before any value is read.
    cfg.SetOnRead([](TEuConfig *, const QString &, const QString &, QString &) { throw Exception(QStringLiteral("disco")); });
    EXPECT_THROW(cfg.ReadFloat(QStringLiteral("f"), 1), Exception);
    EXPECT_THROW(cfg.ReadDateTime(QStringLiteral("f"), 1), Exception);
    // The program's Brazilian separator and date format are still in place after the exceptions.
    EXPECT_EQ(FormatSettings().DecimalSeparator, u',');
    EXPECT_EQ(FormatSettings().ShortDateFormat, u"dd/mm/yyyy");
}

// ---- colour texts --------------------------------------------------------------

TEST(ColorText, NamesAndNumbersToColoursAndBack)
{
    const struct {
        const char *text;
        QRgb rgb;
    } read[] = {
        {"clRed", 0xFF0000},     {"CLRED", 0xFF0000},        {"clYellow", 0xFFFF00}, {"$000066FF", 0xFF6600},
        {"$00238E6B", 0x6B8E23}, {"255", 0xFF0000},          {"0x00FF00", 0x00FF00}, {"clBtnFace", 0xF0F0F0},
        {"clWhite", 0xFFFFFF},   {"clInactiveCaptionText", 0x434E54},
    };
    // Names match in any case. '$' numbers are eight hex digits in blue-green-red order, so
    // $000066FF is RGB FF6600, and the decimal 255 is red. System names such as clBtnFace map to
    // fixed colours.
    for (const auto &c : read) {
        QColor col;
        ASSERT_TRUE(TryStringToColor(QLatin1String(c.text), col)) << c.text;
        EXPECT_EQ(col.rgb() & 0xFFFFFF, c.rgb) << c.text;
    }
    QColor col;
    // An unknown name or an empty text fails the try form, and StringToColor throws EConvertError
    // instead.
    EXPECT_FALSE(TryStringToColor(QStringLiteral("clVerde"), col));
    EXPECT_FALSE(TryStringToColor(QString(), col));
    EXPECT_THROW(StringToColor(QStringLiteral("azul")), EConvertError);

    // Writing gives a colour's name when one matches exactly, and the '$' number otherwise.
    EXPECT_EQ(ColorToString(QColor(255, 0, 0)), u"clRed");
    EXPECT_EQ(ColorToString(QColor(0xC0, 0xDC, 0xC0)), u"clMoneyGreen");
    EXPECT_EQ(ColorToString(QColor(0xFF, 0x66, 0x00)), u"$000066FF");
    EXPECT_EQ(ColorToString(QColor(0x5B, 0x65, 0x6E)), u"$006E655B");
}

// ---- the program's settings on Config.ini ---------------------------------------

class ProgramSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { clean(); }
    void TearDown() override
    {
        clean();
        RestaurarFormatoPadrao();
    }
    // Removes every .ini and .INI file in the program folder so each test starts with no settings
    // file.
    static void clean()
    {
        QDir home(AppPath());
        for (const QString &f : home.entryList({QStringLiteral("*.ini"), QStringLiteral("*.INI")}, QDir::Files))
            home.remove(f);
    }
    static void put(const QByteArray &bytes)
    {
        QFile f(AppPath() + QStringLiteral("Config.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray get()
    {
        QFile f(AppPath() + QStringLiteral("Config.ini"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(ProgramSettingsTest, WithoutASettingsFileEverythingHasItsDefault)
{
    TConfigLocal &local = ConfigLocal();
    EXPECT_EQ(local.Idioma(), tBR);
    EXPECT_EQ(local.IdiomaInt(), 0);
    EXPECT_FALSE(local.IdiomaInformado());
    EXPECT_TRUE(local.Escuro());
    EXPECT_TRUE(local.DicaAoAbrir());
    EXPECT_FALSE(local.ModoDebug());
    EXPECT_FALSE(local.TempoReal());
    EXPECT_EQ(local.PastaMapas(), DataRoot() + QStringLiteral("mapas/"));
    EXPECT_EQ(local.PastaLoggers(), DataRoot() + QStringLiteral("logs/"));
    EXPECT_EQ(local.SalvarArquivo(), u"c\\buff.txt");
    EXPECT_EQ(local.SCorFundo(), QColor(0x43, 0x4E, 0x54));
    EXPECT_EQ(local.SCorLinha(), QColor(Qt::yellow));
    EXPECT_EQ(local.SCorTitulo(), QColor(Qt::white));

    TConfigLogger logger;
    EXPECT_FALSE(logger.ModoDebug());
    EXPECT_TRUE(logger.AtualizacaoAutomatica());
    EXPECT_FALSE(logger.ModoLista());
    EXPECT_EQ(logger.PortaCOM(), QString());
    EXPECT_EQ(logger.SalvarArquivo(), QString());

    // The default Min and Max of each channel, by id.
    const double ranges[TConfigLogger::NumCanais][2] = {{0.65, 1.3}, {0, 16000}, {-1, 5}, {0, 100}, {-20, 50},
                                                       {0, 12},     {0, 200},   {0, 12},  {0, 200}, {0, 16},
                                                       {0, 180},    {0, 180},   {0, 10},  {0, 10},  {0, 200}};
    for (int id = 0; id < TConfigLogger::NumCanais; ++id) {
        const TCanal &c = logger.Canal(id);
        EXPECT_EQ(c.Id(), id);
        EXPECT_DOUBLE_EQ(c.Min(), ranges[id][0]) << id;
        EXPECT_DOUBLE_EQ(c.Max(), ranges[id][1]) << id;
        EXPECT_TRUE(c.Automatico());
        EXPECT_FALSE(c.Habilitado());
        EXPECT_TRUE(c.Nome().isEmpty());
    }
    // Named channel getters return the same objects as Canal by index: rotation is 1 and probe
    // correction is 14. Index 15 is past the end and throws.
    EXPECT_EQ(&logger.CanalRotacao(), &logger.Canal(1));
    EXPECT_EQ(&logger.CanalCorrecaoSonda(), &logger.Canal(14));
    EXPECT_THROW(logger.Canal(15), Exception);
    EXPECT_FALSE(QFile::exists(AppPath() + QStringLiteral("Config.ini"))) << "reads create no file";
}

TEST_F(ProgramSettingsTest, LanguageTextIsComparedExactly)
{
    const struct {
        const char *text;
        TIdioma idioma;
    } cases[] = {{"EN", tEN}, {"en", tBR}, {"FR", tFR}, {"ES", tES}, {"BR", tBR}, {"", tBR}, {"DE", tBR}};
    // The section and key are found whatever their case, but the value must match exactly. 'en',
    // empty and unknown texts fall back to BR.
    for (const auto &c : cases) {
        put(QByteArray("[PRINCIPAL]\nIDIOMA=") + c.text + "\n");
        EXPECT_EQ(ConfigLocal().Idioma(), c.idioma) << c.text;
        EXPECT_EQ(ConfigLocal().IdiomaInt(), int(c.idioma)) << c.text;
    }

    // After clean, a write creates the file with its own spelling of the section and key and
    // stores the flag as 1.
    clean();
    ConfigLocal().SetIdioma(tFR);
    ConfigLocal().SetIdiomaInformado(true);
    EXPECT_EQ(get(), QByteArray("[Principal]\nIdioma=FR\nIdiomaInformado=1\n"));
    EXPECT_TRUE(ConfigLocal().IdiomaInformado());
    EXPECT_EQ(ConfigLocal().Idioma(), tFR);
}

TEST_F(ProgramSettingsTest, FlagGettersWantExactlyOneExceptTheChannelsAutomatico)
{
    put("[Principal]\n"
        "LayoutEscuro=2\n"
        "DicaAoAbrir=0x1\n"
        "ModoDEBUG=1\n"
        "TempoReal=1\n"
        "AtualizacaoAutomatica=2\n"
        "[canal4]\n"
        "Automatico=5\n"
        "[canal5]\n"
        "Automatico=0\n"
        "[canal6]\n"
        "Automatico=sim\n");
    // LayoutEscuro=2 is not 1, so this reads false even though the default is true.
    // DicaAoAbrir=0x1 converts to 1 and reads true.
    EXPECT_FALSE(ConfigLocal().Escuro());
    EXPECT_TRUE(ConfigLocal().DicaAoAbrir());
    EXPECT_TRUE(ConfigLocal().ModoDebug());
    EXPECT_TRUE(ConfigLocal().TempoReal());
    TConfigLogger logger;
    EXPECT_TRUE(logger.ModoDebug());
    EXPECT_FALSE(logger.AtualizacaoAutomatica());
    // For the channel Automatico flag, 5 and a non-number both read true and only 0 reads false.
    // Sections canal4, canal5 and canal6 back these three channels.
    EXPECT_TRUE(logger.CanalPontoIgnicao().Automatico());
    EXPECT_FALSE(logger.CanalTIA().Automatico());
    EXPECT_TRUE(logger.CanalDutyA().Automatico());
}

TEST_F(ProgramSettingsTest, BothObjectsUpdateTheOneMainSectionInPlace)
{
    put("[Principal]\nIdioma=EN\nModoDEBUG=0\n");
    TConfigLogger logger;
    // Both objects write the one [Principal] section. Existing keys are changed in place and new
    // ones are appended in the order written.
    logger.SetModoDebug(true);
    // A value set through the logger is seen at once through ConfigLocal.
    EXPECT_TRUE(ConfigLocal().ModoDebug());
    logger.SetAtualizacaoAutomatica(false);
    logger.SetPortaCOM(QStringLiteral("ttyUSB0"));
    ConfigLocal().SetDicaAoAbrir(false);
    EXPECT_EQ(get(), QByteArray("[Principal]\n"
                                "Idioma=EN\n"
                                "ModoDEBUG=1\n"
                                "AtualizacaoAutomatica=0\n"
                                "PortaCOM=ttyUSB0\n"
                                "DicaAoAbrir=0\n"));
    EXPECT_FALSE(logger.AtualizacaoAutomatica());
    EXPECT_EQ(logger.PortaCOM(), u"ttyUSB0");
    logger.SetModoDebug(false);
    EXPECT_FALSE(ConfigLocal().ModoDebug());
}

TEST_F(ProgramSettingsTest, ChannelRangesUseTheProgramsDecimalComma)
{
    const QByteArray file = "[canal3]\nmin=0,5\nMAX=99,75\n[canal0]\nMin=0.5\n";
    put(file);
    AplicarFormatoBrasileiro();
    TConfigLogger logger;
    // Under the comma format, 'min' and 'MAX' are found in any case, and '0,5' and '99,75'
    // convert.
    EXPECT_DOUBLE_EQ(logger.CanalTPS().Min(), 0.5);
    EXPECT_DOUBLE_EQ(logger.CanalTPS().Max(), 99.75);
    EXPECT_DOUBLE_EQ(logger.CanalSonda().Min(), 0.65) << "a decimal point does not convert";

    // The ranges were read once: a later change of the file shows after CarregarCanais.
    TIniFile(QStringLiteral("Config.ini")).WriteFloat(QStringLiteral("canal3"), QStringLiteral("Min"), 1.25);
    // The ranges were cached when the logger was built, so the file change is ignored until
    // CarregarCanais reads them again.
    EXPECT_DOUBLE_EQ(logger.CanalTPS().Min(), 0.5);
    logger.CarregarCanais();
    EXPECT_DOUBLE_EQ(logger.CanalTPS().Min(), 1.25);

    // Under the start format the same comma texts give the defaults.
    RestaurarFormatoPadrao();
    put(file);
    TConfigLogger inicial;
    // Under the start format the comma texts fail, so TPS keeps 0 and 100, while the point text
    // '0.5' now converts for the probe channel.
    EXPECT_DOUBLE_EQ(inicial.CanalTPS().Min(), 0);
    EXPECT_DOUBLE_EQ(inicial.CanalTPS().Max(), 100);
    EXPECT_DOUBLE_EQ(inicial.CanalSonda().Min(), 0.5);
}

TEST_F(ProgramSettingsTest, ColoursAreStoredByNameOrNumber)
{
    TConfigLocal &local = ConfigLocal();
    local.SetSCorLinha(QColor(Qt::red));
    local.SetSCorFundo(QColor(0xFF, 0x66, 0x00));
    local.SetSCorTrack(QColor(Qt::blue));
    // Colours go to [ConfigPadrao] in the order written, by name where one exists and as a '$'
    // number otherwise.
    EXPECT_EQ(get(), QByteArray("[ConfigPadrao]\nLinha=clRed\nFundo=$000066FF\nTrack=clBlue\n"));
    EXPECT_EQ(local.SCorLinha(), QColor(Qt::red));
    EXPECT_EQ(local.SCorFundo(), QColor(0xFF, 0x66, 0x00));
    EXPECT_EQ(local.SCorTrack(), QColor(0x5B, 0x65, 0x6E)) << "the track colour is fixed";

    put("[configpadrao]\nLinha=amarelo\nLinhaB=clLime\nTitulo=$00FF0000\nFundo=\n");
    // The lower-case section is still found. Unknown or empty texts give each key's default, and
    // $00FF0000, read in blue-green-red order, is blue.
    EXPECT_EQ(local.SCorLinha(), QColor(Qt::yellow)) << "an unknown text gives the key's default";
    EXPECT_EQ(local.SCorFundo(), QColor(0x43, 0x4E, 0x54));
    EXPECT_EQ(local.SCorLinhaB(), QColor(0, 255, 0));
    EXPECT_EQ(local.SCorTitulo(), QColor(0, 0, 255));
}

TEST_F(ProgramSettingsTest, TypedValuesLiveInTheUsersOwnSection)
{
    TConfigLocal &local = ConfigLocal();
    EXPECT_EQ(local.SectionName(), QStringLiteral("Usuario:") + GetWindowsUserName());
    local.WriteInteger(QStringLiteral("Janela"), 5);
    local.WriteDec(QStringLiteral("Escala"), 0.29, 2);
    // Key lookup ignores case, and WriteDec of 0.29 at two decimals is stored as 0.29.
    EXPECT_EQ(local.ReadInteger(QStringLiteral("JANELA"), 0), 5);
    EXPECT_DOUBLE_EQ(local.ReadFloat(QStringLiteral("Escala")), 0.29);
    EXPECT_EQ(local.ReadString(QStringLiteral("Falta"), QStringLiteral("def")), u"def");
    EXPECT_EQ(get(), (QStringLiteral("[Usuario:%1]\nJanela=5\nEscala=0.29\n").arg(GetWindowsUserName())).toUtf8());

    // Another user's values are not this user's.
    put("[Usuario:outro]\nJanela=9\n");
    // put replaced the whole file, so only the other user's section remains and the default 1 is
    // read.
    EXPECT_EQ(local.ReadInteger(QStringLiteral("Janela"), 1), 1);
}

TEST_F(ProgramSettingsTest, StoredFoldersAreMappedOffWindowsPaths)
{
    put("[PRINCIPAL]\nPastaMapas=C:\\Zembrax\\outros\\\nPastaLoggers=/srv/logs/\n");
    // A stored Windows folder is mapped under DataRoot() keeping 'outros/', while a path with
    // forward slashes is kept as stored.
    EXPECT_EQ(ConfigLocal().PastaMapas(), DataRoot() + QStringLiteral("outros/"));
    EXPECT_EQ(ConfigLocal().PastaLoggers(), u"/srv/logs/");
}

} // namespace
