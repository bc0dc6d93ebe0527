/*
 * Builds a channel colour record in one of three ways: the constructor's built-in colours, the
 * table defaults adjusted to the charts' background, or the colours saved in Config.ini with those
 * defaults filling any gaps. One table, ChavesCoresCanais, drives loading, defaults and saving
 * through member pointers, so each row holds a field's key, its default text and the field it
 * fills. Loading and defaults read the dark-layout flag on every call, so a change of layout shows
 * on the next load.
 */
#include "uCoresCanais.h"

#include "IniFile.h"
#include "uConfigLocal.h"
#include "uConstantes.h"
#include "uCores.h"

// Only the fields missing from ChavesCoresCanais (Booster, BtBurnout, BtNitro) keep these colours,
// because CarregarCoresCanais and CoresCanaisPadrao overwrite every keyed field.
TCorCanal::TCorCanal()
    : Sonda1(TColor(0x00EE2C91)), Rotacao(TColor(0x0032CD32)), Map(TColor(0x000000FF)), Tps(TColor(0x00FF0000)),
      TempMotor(TColor(0x00D30094)), TempAr(TColor(0x00D670DA)), Ponto(TColor(0x00000000)),
      BtTwoStep(TColor(0x00006400)), Booster(TColor(0x00FFFF00)), PressaoComb(TColor(0x008F8FBC)),
      PressaoOleo(TColor(0x0013458B)), Dwell(TColor(0x00908070)), TIA(TColor(0x0000FFFF)), DutyA(TColor(0x0000D7FF)),
      TIB(TColor(0x00D2FAFA)), Ventoinha(TColor(0x00578B2E)), ShiftLight(TColor(0x0071B33C)),
      DutyB(TColor(0x00AAE8EE)), Bateria(TColor(0x00238E6B)), ControleTracao(TColor(0x00FF0000))
{
}

// Row order matters: SalvarCoresCanais writes rows 0 to 19 only, so the last two rows, which reuse
// the rpm and dwell keys, are read but never written.
const TChaveCorCanal ChavesCoresCanais[22] = {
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
    {"corPressaoOleo", "clFuchsia", &TCorCanal::PressaoOleo},
    {"corPressaoComb", "$00996666", &TCorCanal::PressaoComb},
    {"corCorrecaoSonda", "$00999933", &TCorCanal::CorrecaoSonda},
    {"corRPM", "clRed", &TCorCanal::Sincronismo},
    {"corDwell", "$00908070", &TCorCanal::Burnout},
};

QColor FundoDosGraficos(bool escuro) { return escuro ? TCores::Fundo() : QColor(0xFA, 0xFA, 0xFA); }

namespace {
// The default of a key, made readable on the charts' background.
TColor Padrao(const TChaveCorCanal &k, const QColor &fundo)
{
    // The default text is parsed into a colour, then CorLegivelSobre is asked for a version with a
    // contrast of at least ContrasteMinimoLinhas (3.0) against fundo.
    return QColorToTColor(CorLegivelSobre(StringToColor(QLatin1String(k.Padrao)), fundo, ContrasteMinimoLinhas));
}
} // namespace

TCorCanal CarregarCoresCanais()
{
    TCorCanal cores;
    const TIniFile ini(sArquivoConfig);
    // Checked once: with no section, no key is read and every field takes its adjusted default.
    const bool salvas = ini.SectionExists(sSecaoCoresLogger);
    const QColor fundo = FundoDosGraficos(ConfigLocal().Escuro());
    for (const TChaveCorCanal &k : ChavesCoresCanais) {
        // A colour the user chose stays as chosen; the defaults suit the layout in use.
        QColor salva;
        // A missing key reads as the empty default string; whenever TryStringToColor rejects the
        // text, the field takes its adjusted default instead.
        if (salvas && TryStringToColor(ini.ReadString(sSecaoCoresLogger, QLatin1String(k.Chave), QString()), salva))
            cores.*k.Campo = QColorToTColor(salva);
        else
            cores.*k.Campo = Padrao(k, fundo);
    }
    return cores;
}

TCorCanal CoresCanaisPadrao()
{
    TCorCanal cores;
    const QColor fundo = FundoDosGraficos(ConfigLocal().Escuro());
    for (const TChaveCorCanal &k : ChavesCoresCanais) cores.*k.Campo = Padrao(k, fundo);
    return cores;
}

bool SalvarCoresCanais(const TCorCanal &cores)
{
    TIniFile ini(sArquivoConfig);
    bool ok = true;
    for (int i = 0; i < KChavesPreferencias; ++i) {
        const TChaveCorCanal &k = ChavesCoresCanais[i];
        // The write comes before && ok, so one failed key does not skip the remaining writes; the
        // result is false if any write failed.
        ok = ini.WriteString(sSecaoCoresLogger, QLatin1String(k.Chave), ColorToString(TCorCanal::Cor(cores.*k.Campo))) && ok;
    }
    return ok;
}
