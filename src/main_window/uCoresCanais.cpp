#include "uCoresCanais.h"

#include "ColorText.h"
#include "IniFile.h"
#include "uConstantes.h"

const std::array<TChaveCorCanal, 20> ChavesCoresCanais = {{
    {"corSonda", &TCorCanal::Sonda1, "clLime"},
    {"corRpm", &TCorCanal::Rotacao, "clRed"},
    {"corMap", &TCorCanal::Map, "$000066FF"},
    {"corTps", &TCorCanal::Tps, "clGray"},
    {"corTempMotor", &TCorCanal::TempMotor, "$00FF6633"},
    {"corTempAr", &TCorCanal::TempAr, "$0099FFFF"},
    {"corPonto", &TCorCanal::Ponto, "clYellow"},
    {"corBotao", &TCorCanal::BtTwoStep, "$00669933"},
    {"corVentoinha", &TCorCanal::Ventoinha, "$00578B2E"},
    {"corDWell", &TCorCanal::Dwell, "$00908070"},
    {"corTIA", &TCorCanal::TIA, "clWhite"},
    {"corPIA", &TCorCanal::DutyA, "clSilver"},
    {"corTIB", &TCorCanal::TIB, "$00003399"},
    {"corPIB", &TCorCanal::DutyB, "$000099FF"},
    {"corBateria", &TCorCanal::Bateria, "$00238E6B"},
    {"corTracao", &TCorCanal::ControleTracao, "clBlue"},
    {"corShiftLight", &TCorCanal::ShiftLight, "$0071B33C"},
    {"corPressaoOleo", &TCorCanal::PressaoOleo, "clFuchsia"},
    {"corPressaoComb", &TCorCanal::PressaoComb, "$00996666"},
    {"corCorrecaoSonda", &TCorCanal::CorrecaoSonda, "$00999933"},
}};

TCorCanal::TCorCanal()
{
    for (const TChaveCorCanal &c : ChavesCoresCanais) this->*c.Campo = StringToColor(QLatin1String(c.Padrao));
}

std::unique_ptr<TCorCanal> CarregarCoresCanais()
{
    auto cores = std::make_unique<TCorCanal>();
    TIniFile ini(sArquivoConfig);
    if (!ini.SectionExists(sSecaoCoresLogger)) return cores;
    for (const TChaveCorCanal &c : ChavesCoresCanais) {
        QColor cor;
        // A text that is no colour keeps the default.
        if (TryStringToColor(ini.ReadString(sSecaoCoresLogger, QLatin1String(c.Chave), QLatin1String(c.Padrao)), cor))
            (*cores).*c.Campo = cor;
    }
    return cores;
}

bool SalvarCoresCanais(const TCorCanal &cores)
{
    TIniFile ini(sArquivoConfig);
    bool ok = true;
    for (const TChaveCorCanal &c : ChavesCoresCanais)
        ok = ini.WriteString(sSecaoCoresLogger, QLatin1String(c.Chave), ColorToString(cores.*c.Campo)) && ok;
    return ok;
}
