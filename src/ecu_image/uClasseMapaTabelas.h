#pragma once
// Captions and axes that the map and correction table editors show, kept with
// the first-generation map module.

#include <QString>
#include <array>

extern const std::array<QString, 11> LegendaTPS10;      // "0%" .. "100%" by 10
extern const std::array<double, 21> EixoTPS5;           // 0 .. 100 by 5
extern const std::array<QString, 10> LegendaMAPNegativo; // "-0,90" .. "-0,10", "0,00"
extern const std::array<QString, 8> LegendaBateria;     // "8,00 V" .. "15,00 V"
extern const std::array<QString, 8> LegendaBateriaV;    // "8V" .. "15V"
extern const std::array<QString, 8> LegendaLentaTPS;    // "250" .. "2000"
extern const std::array<QString, 5> LegendaDwell;       // "8V" .. "16V"
