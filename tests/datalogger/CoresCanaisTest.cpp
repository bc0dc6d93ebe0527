// The channel colour record: built-in colours and the settings keys.

#include "AppEnv.h"
#include "IniFile.h"
#include "SysUtils.h"
#include "uTipo.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {
struct CoresFixture : ::testing::Test {
    void TearDown() override { QDir(AppPath()).remove(QStringLiteral("Config.ini")); }
    static void escrever(const QString &chave, const QString &valor)
    {
        TIniFile(QStringLiteral("Config.ini")).WriteString(QStringLiteral("Zembrax-log-"), chave, valor);
    }
};
} // namespace

TEST(CorCanal, BuiltInColours)
{
    const TCorCanal c;
    struct Caso {
        const char *campo;
        TColor valor;
        QColor rgb;
    };
    const Caso casos[] = {
        {"Sonda1", c.Sonda1, QColor(145, 44, 238)},      {"Rotacao", c.Rotacao, QColor(50, 205, 50)},
        {"Map", c.Map, QColor(255, 0, 0)},               {"Tps", c.Tps, QColor(0, 0, 255)},
        {"TempMotor", c.TempMotor, QColor(148, 0, 211)}, {"TempAr", c.TempAr, QColor(218, 112, 214)},
        {"Ponto", c.Ponto, QColor(0, 0, 0)},             {"BtTwoStep", c.BtTwoStep, QColor(0, 100, 0)},
        {"BtBurnout", c.BtBurnout, QColor(0, 0, 0)},     {"BtNitro", c.BtNitro, QColor(0, 0, 0)},
        {"Booster", c.Booster, QColor(0, 255, 255)},     {"PressaoComb", c.PressaoComb, QColor(188, 143, 143)},
        {"PressaoOleo", c.PressaoOleo, QColor(139, 69, 19)}, {"CorrecaoSonda", c.CorrecaoSonda, QColor(0, 0, 0)},
        {"Dwell", c.Dwell, QColor(112, 128, 144)},       {"TIA", c.TIA, QColor(255, 255, 0)},
        {"DutyA", c.DutyA, QColor(255, 215, 0)},         {"TIB", c.TIB, QColor(250, 250, 210)},
        {"Ventoinha", c.Ventoinha, QColor(46, 139, 87)}, {"ShiftLight", c.ShiftLight, QColor(60, 179, 113)},
        {"Sincronismo", c.Sincronismo, QColor(0, 0, 0)}, {"Burnout", c.Burnout, QColor(0, 0, 0)},
        {"DutyB", c.DutyB, QColor(238, 232, 170)},       {"Bateria", c.Bateria, QColor(107, 142, 35)},
        {"ControleTracao", c.ControleTracao, QColor(0, 0, 255)},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.campo);
        EXPECT_EQ(TCorCanal::Cor(k.valor), k.rgb);
    }
}

// The colours a chart draws before anyone chose one stand out on its background, in
// the dark layout and in the light one; a colour the user chose stays as chosen.
TEST_F(CoresFixture, DefaultsStandOutOnTheChartsOfTheLayoutInUse)
{
    for (const bool escuro : {true, false}) {
        SCOPED_TRACE(escuro ? "dark" : "light");
        QDir(AppPath()).remove(QStringLiteral("Config.ini"));
        TIniFile(QStringLiteral("Config.ini"))
            .WriteString(QStringLiteral("Principal"), QStringLiteral("LayoutEscuro"), escuro ? "1" : "0");
        const QColor fundo = FundoDosGraficos(escuro);
        for (const TCorCanal &c : {CarregarCoresCanais(), CoresCanaisPadrao()}) {
            for (const TChaveCorCanal &k : ChavesCoresCanais) {
                SCOPED_TRACE(k.Chave);
                EXPECT_GE(ContrasteCores(TCorCanal::Cor(c.*k.Campo), fundo), ContrasteMinimoLinhas);
            }
        }
        // Readable defaults keep their colour.
        if (escuro) {
            EXPECT_EQ(TCorCanal::Cor(CarregarCoresCanais().Rotacao), QColor(Qt::red));
        }
    }
    escrever(QStringLiteral("corPonto"), QStringLiteral("clBlack"));
    EXPECT_EQ(CarregarCoresCanais().Ponto, 0);
}

TEST_F(CoresFixture, KeysOfTheSectionAndTheirDefaults)
{
    escrever(QStringLiteral("CORMAP"), QStringLiteral("$00123456")); // keys match regardless of case
    escrever(QStringLiteral("corDwell"), QStringLiteral("clAqua"));
    const TCorCanal c = CarregarCoresCanais();
    EXPECT_EQ(c.Map, TColor(0x00123456));
    // corRPM is missing: rpm and sync loss both take its default.
    EXPECT_EQ(TCorCanal::Cor(c.Rotacao), QColor(Qt::red));
    EXPECT_EQ(TCorCanal::Cor(c.Sincronismo), QColor(Qt::red));
    // corDwell gives dwell and burnout.
    EXPECT_EQ(TCorCanal::Cor(c.Dwell), QColor(Qt::cyan));
    EXPECT_EQ(TCorCanal::Cor(c.Burnout), QColor(Qt::cyan));
    EXPECT_EQ(c.TempMotor, TColor(0x00FF6633));
    EXPECT_EQ(TCorCanal::Cor(c.Ponto), QColor(Qt::yellow));
    // Keys no setting names keep the built-in colours.
    EXPECT_EQ(c.Booster, TCorCanal().Booster);
}

TEST_F(CoresFixture, TextThatIsNoColourTakesTheKeysDefault)
{
    // One unreadable setting must not keep every chart window from opening.
    escrever(QStringLiteral("corTps"), QStringLiteral("verde"));
    const TCorCanal c = CarregarCoresCanais();
    EXPECT_EQ(TCorCanal::Cor(c.Tps), QColor(128, 128, 128));
}
