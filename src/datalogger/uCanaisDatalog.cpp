/*
 * Holds the channel table declared in the header, one entry per recording position from 1 to 20,
 * plus the chart's own channel names and a lookup by tag. Each of the tags 1 to 20 appears exactly
 * once, and each range-settings section 0 to 14 belongs to exactly one channel, so a tag or a
 * section picks out a single entry. Every entry whose settings section is -1 is an on/off channel
 * with the "*B" format and a fixed 0 .. 10 range.
 */
#include "uCanaisDatalog.h"

#include "uConstantes.h"
#include "uTextosPreferencias.h"
#include "uTextosComuns.h"

namespace {
using A = TFaixaAutomatica;
// The names the preferences give the same channels are theirs (one table); these are
// the chart's own. Position 1 is named by the probe type (DescreverCanalDatalog); the
// table holds the wide band.
const TTexto kSondaWide = {"Sonda lambda ( Wide )", "Lambda probe ( Wide )", "Sonde bande large",
                           "Sonda banda ancha"};
// Name of the correction channel, the only entry whose byte is read as a signed number, matching
// its fixed range of -100 to 100.
const TTexto kCorrecaoSonda = {"Correção por sonda lambda", "Lambda probe correction", "Corr. par sonde lambda",
                               "Corrección sonda lambda"};
// The same text in every language. The shift light, sync and burnout entries pass a second text as
// axis title, so their axis is labelled with that text instead of the channel name.
const TTexto kShiftLight = {"Shift light", "Shift light", "Shift light", "Shift light"};
const TTexto kShiftLightAcionado = {"Shift light acionado", "Shift light on", "Shift light allumé",
                                    "Shift light encendido"};
const TTexto kSincronismo = {"Sincronismo", "Sync", "Synchronisation", "Sincronismo"};
const TTexto kPercaSincronismo = {"Informação de perda de sincronismo", "Loss of sync", "Perte de synchronisation",
                                  "Pérdida de sincronismo"};
// Scale shared by rpm, both duty cycles and every on/off channel.
constexpr TEscalaCanal kUm{0, 1, 1};
} // namespace

// The ignition-advance and both temperature entries use a MinMaxMais range and leave Minimo and
// Maximo at 0, because their range comes from the channel's values instead. The two-byte channels
// (rpm, MAP and both injection times) are the only ones that name a high-byte field.
const TCanalDatalog CanaisDatalog[QuantidadeCanaisDatalog] = {
    {1, 12, "cnhLambda", nullptr, {0, 1, 100}, false, &kSondaWide, nullptr, " λ", "0.00", 0.4, 2, A::Fixa, 0,
     &TCorCanal::Sonda1},
    {2, 16, "cnhCorrLambda", nullptr, {0, 1, 10}, true,
     &kCorrecaoSonda, nullptr, " % ", "##0.00", -100, 100, A::Fixa, 14, &TCorCanal::CorrecaoSonda},
    {3, 1, "cnhRPMLO", "cnhRPMHI", kUm, false, &txtPrefRotacao,
     nullptr, " RPM", sFormatoRotacao, 0, 10000, A::Fixa, 1, &TCorCanal::Rotacao},
    {4, 2, "cnhTPS", nullptr, {0, 1, 2, 200}, false, &txtPrefTPS,
     nullptr, " %", "##0.00", 0, 100, A::Fixa, 3, &TCorCanal::Tps},
    {5, 4, "cnhMAPLO", "cnhMAPHI", {-100, 1, 100}, false,
     &txtPrefMap, nullptr, " bar", "#0.00", -1,
     6, A::Fixa, 2, &TCorCanal::Map},
    {6, 3, "cnhADV", nullptr, {-60, 1, 4}, false,
     &txtPrefPonto, nullptr, " °", "#0.00", 0, 0,
     A::MinMaxMais5, 4, &TCorCanal::Ponto},
    {7, 9, "cnhTempM", nullptr, {-20, 1, 1}, false,
     &txtPrefTempMotor, nullptr, " °C",
     "##0.00", 0, 0, A::MinMaxMais10, 10, &TCorCanal::TempMotor},
    {8, 10, "cnhTempA", nullptr, {-20, 1, 1}, false,
     &txtPrefTempAr, nullptr, " °C", "##0.00",
     0, 0, A::MinMaxMais10, 11, &TCorCanal::TempAr},
    {9, 17, "cnhTIALO", "cnhTIAHI", {0, 0, 100000}, false,
     &txtPrefTIA, nullptr, " ms", "#0.000", 0, 20,
     A::Fixa, 5, &TCorCanal::TIA},
    {10, 5, "cnhPercA", nullptr, kUm, false, &txtPrefDutyA,
     nullptr, " % ", "##0.00", 0, 100, A::Fixa, 6, &TCorCanal::DutyA},
    {11, 18, "cnhTIBLO", "cnhTIBHI", {0, 0, 100000}, false,
     &txtPrefTIB, nullptr, " ms", "#0.000", 0, 20,
     A::Fixa, 7, &TCorCanal::TIB},
    {12, 6, "cnhPercB", nullptr, kUm, false, &txtPrefDutyB,
     nullptr, " % ", "##0.00", 0, 100, A::Fixa, 8, &TCorCanal::DutyB},
    {13, 7, "cnhShift", nullptr, kUm, false, &kShiftLight,
     &kShiftLightAcionado, "", "*B", 0, 10, A::Fixa, -1, &TCorCanal::ShiftLight},
    {14, 8, "cnhVentoinha", nullptr, kUm, false,
     &txtPrefVentoinha, nullptr, "", "*B", 0, 10,
     A::Fixa, -1, &TCorCanal::Ventoinha},
    {15, 11, "cnhBateria", nullptr, {0, 1, 10}, false, &txtPrefBateria, nullptr, " V",
     "#0.00", 0, 28, A::Fixa, 9, &TCorCanal::Bateria},
    {16, 13, "cnhPFuel", nullptr, {0, 4, 100}, false,
     &txtPrefPressaoComb, nullptr, " bar",
     "#0.00", 0, 10, A::Fixa, 13, &TCorCanal::PressaoComb},
    {17, 14, "cnhPOleo", nullptr, {0, 4, 100}, false,
     &txtPrefPressaoOleo, nullptr, " bar", "#0.00", 0, 10,
     A::Fixa, 12, &TCorCanal::PressaoOleo},
    {18, 15, "cnh2Step", nullptr, kUm, false, &txtPrefTwoStep, nullptr,
     "", "*B", 0, 10, A::Fixa, -1, &TCorCanal::BtTwoStep},
    {19, 19, "cnhSincronismo", nullptr, kUm, false, &kSincronismo,
     &kPercaSincronismo, "", "*B", 0, 10, A::Fixa, -1, &TCorCanal::Sincronismo},
    {20, 20, "cnhBurnout", nullptr, kUm, false, &txtModoBurnout,
     &txtBotaoBurnout, "", "*B", 0, 10, A::Fixa, -1, &TCorCanal::Burnout},
};

// Linear scan over the 20 entries. Because every tag is unique, the first match is the only one.
// Any tag outside 1 .. 20, such as 0, falls through to nullptr.
const TCanalDatalog *CanalDatalogPorTag(int tag)
{
    for (const TCanalDatalog &d : CanaisDatalog)
        if (d.Tag == tag) return &d;
    return nullptr;
}
