/*
 * Defines the constant captions and axis points that the header declares, each array sized to
 * match its extern declaration so editors can index them directly. Only EixoTPS5 holds numbers;
 * the others are display text with a decimal comma or a unit suffix.
 */
#include "uClasseMapaTabelas.h"

// Eleven entries, one per 10% step with both ends included, so entry i reads i x 10 percent.
const std::array<QString, 11> LegendaTPS10 = {
    QStringLiteral("0%"), QStringLiteral("10%"), QStringLiteral("20%"), QStringLiteral("30%"),
    QStringLiteral("40%"), QStringLiteral("50%"), QStringLiteral("60%"), QStringLiteral("70%"),
    QStringLiteral("80%"), QStringLiteral("90%"), QStringLiteral("100%")};

// Entry i is i x 5, over the same 0..100 range as LegendaTPS10, so every second point has a
// caption there.
const std::array<double, 21> EixoTPS5 = {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50,
                                         55, 60, 65, 70, 75, 80, 85, 90, 95, 100};

const std::array<QString, 10> LegendaMAPNegativo = {
    QStringLiteral("-0,90"), QStringLiteral("-0,80"), QStringLiteral("-0,70"), QStringLiteral("-0,60"),
    QStringLiteral("-0,50"), QStringLiteral("-0,40"), QStringLiteral("-0,30"), QStringLiteral("-0,20"),
    QStringLiteral("-0,10"), QStringLiteral("0,00")};

// LegendaBateria and LegendaBateriaV hold the same eight voltages one volt apart and differ only
// in format; a change to one should be made to both.
const std::array<QString, 8> LegendaBateria = {
    QStringLiteral("8,00 V"), QStringLiteral("9,00 V"), QStringLiteral("10,00 V"), QStringLiteral("11,00 V"),
    QStringLiteral("12,00 V"), QStringLiteral("13,00 V"), QStringLiteral("14,00 V"), QStringLiteral("15,00 V")};

const std::array<QString, 8> LegendaBateriaV = {
    QStringLiteral("8V"), QStringLiteral("9V"), QStringLiteral("10V"), QStringLiteral("11V"),
    QStringLiteral("12V"), QStringLiteral("13V"), QStringLiteral("14V"), QStringLiteral("15V")};

const std::array<QString, 8> LegendaLentaTPS = {
    QStringLiteral("250"), QStringLiteral("500"), QStringLiteral("750"), QStringLiteral("1000"),
    QStringLiteral("1250"), QStringLiteral("1500"), QStringLiteral("1750"), QStringLiteral("2000")};

// Points 2 V apart, unlike the one-volt steps of the battery captions.
const std::array<QString, 5> LegendaDwell = {
    QStringLiteral("8V"), QStringLiteral("10V"), QStringLiteral("12V"), QStringLiteral("14V"), QStringLiteral("16V")};
