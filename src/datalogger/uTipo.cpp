/*
 * Builds the logger's channel colour record. CoresCanaisPadrao fills each channel it sets from a
 * built-in number. CarregarCoresCanaisLogger starts from that record and, when Config.ini beside
 * the program has the logger colour section, overwrites the channels listed in kChaves with the
 * colours stored there. Each kChaves entry joins an ini key, its fallback colour text and a
 * pointer to the TCorCanal member it fills. Adding a channel to the file therefore means adding
 * one entry and raising the array size.
 */
#include "uTipo.h"

#include "AppEnv.h"
#include "IniFile.h"
#include "uConstantes.h"

namespace {

// One ini key, the colour text used when that key is absent, and the member of TCorCanal it sets.
struct TChave {
    const char *Chave;
    const char *Padrao;
    QColor TCorCanal::*Campo;
};
// Two keys appear twice: corRPM also fills Sincronismo and corDwell also fills Burnout. When the
// section exists, those channels load the same colour as Rotacao and Dwell. BtBurnout, BtNitro and
// Booster have no entry and keep their built-in colours.
const TChave kChaves[22] = {
    {"corSonda", "clLime", &TCorCanal::Sonda1},
    {"corRPM", "clRed", &TCorCanal::Rotacao},
    {"corMap", "$000066FF", &TCorCanal::Map},
    {"corTps", "clGray", &TCorCanal::Tps},
    {"corTempMotor", "$00FF6633", &TCorCanal::TempMotor},
    {"corTempAr", "$0099FFFF", &TCorCanal::TempAr},
    {"corPonto", "clYellow", &TCorCanal::Ponto},
    {"corBotao", "$00669933", &TCorCanal::BtTwoStep},
    {"corVentoinha", "$00578B2E", &TCorCanal::Ventoinha},
    {"corDwell", "$00908070", &TCorCanal::Dwell},
    {"corTIA", "clWhite", &TCorCanal::TIA},
    {"corPIA", "clSilver", &TCorCanal::DutyA},
    {"corTIB", "$00003399", &TCorCanal::TIB},
    {"corPIB", "$000099FF", &TCorCanal::DutyB},
    {"corBateria", "$00238E6B", &TCorCanal::Bateria},
    {"corTracao", "clBlue", &TCorCanal::ControleTracao},
    {"corShiftLight", "$0071B33C", &TCorCanal::ShiftLight},
    {"corCorrecaoSonda", "$00999933", &TCorCanal::CorrecaoSonda},
    {"corPressaoOleo", "clFuchsia", &TCorCanal::PressaoOleo},
    {"corPressaoComb", "$00996666", &TCorCanal::PressaoComb},
    {"corRPM", "clRed", &TCorCanal::Sincronismo},
    {"corDwell", "$00908070", &TCorCanal::Burnout},
};

QColor cor(uint32_t bgr) { return TColorToQColor(TColor(bgr)); }

} // namespace

TCorCanal CoresCanaisPadrao()
{
    TCorCanal c;
    c.Sonda1 = cor(0x00EE2C91);
    c.Rotacao = cor(0x0032CD32);
    c.Map = cor(0x000000FF);
    c.Tps = cor(0x00FF0000);
    c.TempMotor = cor(0x00D30094);
    c.TempAr = cor(0x00D670DA);
    c.Ponto = cor(0);
    c.BtTwoStep = cor(0x00006400);
    c.BtBurnout = c.BtNitro = cor(0);
    c.Booster = cor(0x00FFFF00);
    c.PressaoComb = cor(0x008F8FBC);
    c.PressaoOleo = cor(0x0013458B);
    c.CorrecaoSonda = cor(0);
    c.Dwell = cor(0x00908070);
    c.TIA = cor(0x0000FFFF);
    c.DutyA = cor(0x0000D7FF);
    c.TIB = cor(0x00D2FAFA);
    c.Ventoinha = cor(0x00578B2E);
    c.ShiftLight = cor(0x0071B33C);
    c.Sincronismo = c.Burnout = cor(0);
    c.DutyB = cor(0x00AAE8EE);
    c.Bateria = cor(0x00238E6B);
    c.ControleTracao = cor(0x00FF0000);
    return c;
}

TCorCanal CarregarCoresCanaisLogger()
{
    TCorCanal cores = CoresCanaisPadrao();
    const TIniFile ini(AppPath() + QStringLiteral("Config.ini"));
    // Without the section, the built-in record is returned as is. With the section, a key absent
    // from it takes its kChaves fallback text, not the CoresCanaisPadrao value. So Sonda1 gets
    // cor(0x00EE2C91) in the first case and StringToColor of "clLime" in the second.
    if (!ini.SectionExists(sSecaoCoresLogger)) return cores;
    for (const TChave &k : kChaves)
        cores.*k.Campo = StringToColor(ini.ReadString(sSecaoCoresLogger, QLatin1String(k.Chave), QLatin1String(k.Padrao)));
    return cores;
}
