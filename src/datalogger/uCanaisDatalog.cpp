#include "uCanaisDatalog.h"


namespace {
using A = TFaixaAutomatica;
// Position 1 is named by the probe type (DescreverCanalDatalog); the table holds the wide band.
const TTexto kSondaWide = {"Sonda lambda ( Wide )", "Lambda probe ( Wide )", "Sonde lambda ( Wide )",
                           "Sonda lambda ( Wide )"};
constexpr TEscalaCanal kUm{0, 1, 1};
} // namespace

const TCanalDatalog CanaisDatalog[QuantidadeCanaisDatalog] = {
    {1, 12, "cnhLambda", nullptr, {0, 1, 100}, false, kSondaWide, nullptr, " λ", "0.00", 0.4, 2, A::Fixa, 0,
     &TCorCanal::Sonda1},
    {2, 16, "cnhCorrLambda", nullptr, {0, 1, 10}, true,
     {"Correção por sonda lambda", "Correction by lambda probe", "Correction sonde lambda",
      "Corrección sonda lambda"},
     nullptr, " % ", "##0.00", -100, 100, A::Fixa, 14, &TCorCanal::CorrecaoSonda},
    {3, 1, "cnhRPMLO", "cnhRPMHI", kUm, false, {"Rotação (RPM)", "Rotation (RPM)", "Rotation (RPM)", "Rotación (RPM)"},
     nullptr, " RPM", "##,##0", 0, 10000, A::Fixa, 1, &TCorCanal::Rotacao},
    {4, 2, "cnhTPS", nullptr, {0, 1, 2, 200}, false, {"TPS", "TPS", "TPS (pression papillon)", "TPS (pressao borboleta)"},
     nullptr, " %", "##0.00", 0, 100, A::Fixa, 3, &TCorCanal::Tps},
    {5, 4, "cnhMAPLO", "cnhMAPHI", {-100, 1, 100}, false,
     {"MAP (Pressão bar)", "MAP (Pressure bar)", "MAP (pression)", "MAP (Pressao bar)"}, nullptr, " bar", "#0.00", -1,
     6, A::Fixa, 2, &TCorCanal::Map},
    {6, 3, "cnhADV", nullptr, {-60, 1, 4}, false,
     {"Ponto de ignição", "Ignition advance", "Point d'allumage", "Ignition point"}, nullptr, " °", "#0.00", 0, 0,
     A::MinMaxMais5, 4, &TCorCanal::Ponto},
    {7, 9, "cnhTempM", nullptr, {-20, 1, 1}, false,
     {"Temperatura do motor", "Engine temperature", "Température du moteur", "Temperatura del motor"}, nullptr, " °C",
     "##0.00", 0, 0, A::MinMaxMais10, 10, &TCorCanal::TempMotor},
    {8, 10, "cnhTempA", nullptr, {-20, 1, 1}, false,
     {"Temperatura do ar", "Air temperature", "Température de l'air", "Temperatura del ar"}, nullptr, " °C", "##0.00",
     0, 0, A::MinMaxMais10, 11, &TCorCanal::TempAr},
    {9, 17, "cnhTIALO", "cnhTIAHI", {0, 0, 100000}, false,
     {"T.I A (Tempo de injeção)", "T.I A", "T.I (Temps d'injection A)", "T.I A"}, nullptr, " ms", "#0.000", 0, 20,
     A::Fixa, 5, &TCorCanal::TIA},
    {10, 5, "cnhPercA", nullptr, kUm, false, {"Duty cicle A", "Duty cicle A", "Cycle A (% rampe A)", "Duty cicle A"},
     nullptr, " % ", "##0.00", 0, 100, A::Fixa, 6, &TCorCanal::DutyA},
    {11, 18, "cnhTIBLO", "cnhTIBHI", {0, 0, 100000}, false,
     {"T.I B (Tempo de injeção)", "T.I B", "T.I (Temps d'injection B)", "T.I B"}, nullptr, " ms", "#0.000", 0, 20,
     A::Fixa, 7, &TCorCanal::TIB},
    {12, 6, "cnhPercB", nullptr, kUm, false, {"Duty cicle B", "Duty cicle B", "Cycle B (% rampe B)", "Duty cicle B"},
     nullptr, " % ", "##0.00", 0, 100, A::Fixa, 8, &TCorCanal::DutyB},
    {13, 7, "cnhShift", nullptr, kUm, false, {"Shift light", "Shift light", "Shift light", "Shift light"},
     "Shift light acionado", "", "*B", 0, 10, A::Fixa, -1, &TCorCanal::ShiftLight},
    {14, 8, "cnhVentoinha", nullptr, kUm, false,
     {"Eletroventilador", "ElectricFan", "Activation ventilateur", "Electroventilador"}, nullptr, "", "*B", 0, 10,
     A::Fixa, -1, &TCorCanal::Ventoinha},
    {15, 11, "cnhBateria", nullptr, {0, 1, 10}, false, {"Bateria", "Battery", "Batterie", "Batterie"}, nullptr, " V",
     "#0.00", 0, 28, A::Fixa, 9, &TCorCanal::Bateria},
    {16, 13, "cnhPFuel", nullptr, {0, 4, 100}, false,
     {"Pressão de combustível", "Fuel pressure", "Pression de carburant", "Presion de combustible"}, nullptr, " bar",
     "#0.00", 0, 10, A::Fixa, 13, &TCorCanal::PressaoComb},
    {17, 14, "cnhPOleo", nullptr, {0, 4, 100}, false,
     {"Pressão de óleo", "Oil Pressure", "Pression d'huile", "Presion de aceite"}, nullptr, " bar", "#0.00", 0, 10,
     A::Fixa, 12, &TCorCanal::PressaoOleo},
    {18, 15, "cnh2Step", nullptr, kUm, false, {"Botão Two-step", "Two-step", "Bouton Two-Step", "Botón Two-step"}, nullptr,
     "", "*B", 0, 10, A::Fixa, -1, &TCorCanal::BtTwoStep},
    {19, 19, "cnhSincronismo", nullptr, kUm, false, {"Sincronismo", "Synchronism", "Synchronisme", "Sincronismo"},
     "Informação de perca de sincronismo", "", "*B", 0, 10, A::Fixa, -1, &TCorCanal::Sincronismo},
    {20, 20, "cnhBurnout", nullptr, kUm, false, {"Modo burnout", "Burnout mode", "Mode burnout", "Modo burnout"},
     "Botão burnout", "", "*B", 0, 10, A::Fixa, -1, &TCorCanal::Burnout},
};

const TCanalDatalog *CanalDatalogPorTag(int tag)
{
    for (const TCanalDatalog &d : CanaisDatalog)
        if (d.Tag == tag) return &d;
    return nullptr;
}
