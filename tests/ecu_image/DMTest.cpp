// The data module: live values and the interface font.

#include "AppEnv.h"
#include "uDM.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

namespace {

struct FontesFalsas {
    QStringList instaladas;
    QStringList registradas;
    FontesFalsas()
    {
        SetFontesDoSistema([this] { return instaladas; }, [this](const QString &a) { registradas << a; });
    }
    ~FontesFalsas() { SetFontesDoSistema(nullptr, nullptr); }
};

TEST(DM, ComecaDesligadoEZerado)
{
    FontesFalsas fontes;
    TDM dm;
    EXPECT_EQ(DM, &dm);
    EXPECT_FALSE(dm.TempoRealAtivo);
    EXPECT_EQ(dm.FTempoReal.RPM, 0);
    EXPECT_EQ(dm.FTempoReal.TempMotor, 0);
    EXPECT_FALSE(dm.FTempoReal.Wide);
    EXPECT_FALSE(dm.FTempoReal.ShiftLight);
}

TEST(DM, DeixaDeSerODMAoSerLiberado)
{
    FontesFalsas fontes;
    {
        TDM dm;
        ASSERT_EQ(DM, &dm);
    }
    EXPECT_EQ(DM, nullptr);
}

TEST(DM, FonteRegistradaSoQuandoFalta)
{
    FontesFalsas fontes;
    fontes.instaladas = {QStringLiteral("DejaVu Sans"), QStringLiteral("MyriadPro")};
    { TDM dm; }
    EXPECT_TRUE(fontes.registradas.isEmpty());

    // "Myriad Pro" is another name: the file is registered, at every start
    fontes.instaladas = {QStringLiteral("Myriad Pro")};
    { TDM dm; }
    { TDM dm; }
    ASSERT_EQ(fontes.registradas.size(), 2);
    EXPECT_EQ(fontes.registradas[0], AppPath() + QStringLiteral("atualizacao/MyriadPro-Regular.otf"));
}

TEST(DM, FonteAusenteNaoFalha)
{
    // the interface's font database, as the program puts it in, with no such file beside the program
    SetFontesDoSistema([] { return QFontDatabase::families(); },
                       [](const QString &a) { QFontDatabase::addApplicationFont(a); });
    {
        TDM dm;
        EXPECT_FALSE(dm.TempoRealAtivo);
    }
    SetFontesDoSistema(nullptr, nullptr);
    // and with none at all (no interface)
    TDM dm;
    EXPECT_FALSE(dm.TempoRealAtivo);
}

} // namespace
