// Chart axis bounds, rpm and ignition-angle snapping, and the TConfig accessor.

#include "uConfig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// valor is the input and limite is the exact result expected from the operation.
struct Caso {
    double valor;
    double limite;
};

using Operacao = double (TConfig::*)(double) const;

// Calls op on the Config() object for each case and labels any failure with the operation's name
// and the input.
void Conferir(const char *nome, Operacao op, std::initializer_list<Caso> casos)
{
    for (const Caso &c : casos)
        EXPECT_DOUBLE_EQ((Config()->*op)(c.valor), c.limite) << nome << "(" << c.valor << ")";
}

TEST(ConfigGraficos, LimitesDePercentual)
{
    // ChartDrawMax goes to the next multiple of 5 above the value, but from 95 upward it jumps to
    // 110. From -95 to -85 it keeps the value's own multiple, and below -95 it falls back to 0.
    Conferir("ChartDrawMax", &TConfig::ChartDrawMax,
             {{0, 5}, {5, 10}, {94.99, 95}, {95, 110}, {500, 110}, {-4.99, 0}, {-5, -5}, {-5.01, -5},
              {-89.9, -85}, {-85, -85}, {-90, -90}, {-95, -90}, {-95.01, 0}, {-100, 0}, {0.01, 5}, {90, 95}});
    Conferir("ChartDrawMin", &TConfig::ChartDrawMin,
             {{0, -5}, {-4.99, -5}, {5, 0}, {0.01, 0}, {5.1, 5}, {35, 30}, {35.01, 0}, {37, 0}, {40, 35}, {45, 35},
              {46, 40}, {50, 40}, {95, 85}, {96, 95}, {-5, -10}, {-89, -90}, {-90, -95}, {-95, -95}, {-96, -110}});
}

TEST(ConfigGraficos, LimitesDeMilissegundos)
{
    // Up to 17 ms the bound rounds up to a whole millisecond; past that the bound is 20, then
    // multiples of 5, capped at 70.
    Conferir("ChartDrawMS", &TConfig::ChartDrawMS,
             {{-0.1, 0}, {0, 1}, {1, 1}, {1.01, 2}, {15.5, 16}, {16.5, 17}, {17, 17}, {17.01, 20}, {20, 20},
              // past 20 ms the chart widens to the table's values, up to the longest pulse
              {20.01, 25}, {52.3, 55}, {69.4671, 70}, {1e6, 70}});
    Conferir("ChartDrawMSMin", &TConfig::ChartDrawMSMin,
             {{0.5, 0}, {0, -1}, {-1, -1}, {-1.5, -2}, {-2, -2}, {-11.99, -12}, {-12, -12}, {-12.5, 0}});
}

TEST(ConfigGraficos, LimitesDeIgnicao)
{
    Conferir("ChartDrawPontoMax", &TConfig::ChartDrawPontoMax,
             {{-30, 0}, {-25, -20}, {-20, -20}, {-14.9, -10}, {-10, -10}, {-7, -5}, {-5, 0}, {-0.25, 0}, {0, 5},
              {49.9, 50}, {50, 55}, {48.75, 50},
              // between -20 and -15 the bound at or above the value, so the curve is not cut
              {-19.75, -15}, {-15, -15}, {-17.5, -15}});
    Conferir("ChartDrawPontoMin", &TConfig::ChartDrawPontoMin,
             {{-25, -35}, {-31.75, -35}, {-20, -25}, {-15, -20}, {-12, -17}, {-10, -17}, {-5, -12}, {0, -7},
              {0.1, 0}, {5, 0}, {25, 20}, {30, 25}, {35, 25}, {55, 35}, {56, 0}});
}

// All six bounds must stay finite and within 110 in magnitude, even for NaN, both infinities and
// plus or minus 1e300.
TEST(ConfigGraficos, LimitesNuncaFalham)
{
    const double extremos[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(), 1e300, -1e300};
    const Operacao ops[] = {&TConfig::ChartDrawMax, &TConfig::ChartDrawMin, &TConfig::ChartDrawMS,
                            &TConfig::ChartDrawMSMin, &TConfig::ChartDrawPontoMax, &TConfig::ChartDrawPontoMin};
    for (Operacao op : ops)
        for (double v : extremos) {
            const double r = (Config()->*op)(v);
            EXPECT_TRUE(std::isfinite(r)) << v;
            EXPECT_LE(std::fabs(r), 110) << v;
        }
}

TEST(ConfigGraficos, RotacaoTruncSobeAoCentoSeguinte)
{
    // RotacaoTrunc rounds up to the next hundred but lets a small excess through: 100.4 gives 100,
    // 100.6 gives 200.
    Conferir("RotacaoTrunc", &TConfig::RotacaoTrunc,
             {{0, 0}, {99.4, 100}, {100.4, 100}, {100.6, 200}, {950, 1000}, {7900, 7900}, {7901, 8000},
              {7950, 8000}, {8000, 8000}, {12345, 12400}, {16000, 16000}, {15999.5, 16000},
              // beyond four and five digits, and below zero: the same ceiling
              {99999.5, 100000}, {123456, 123500}, {-1, 0}, {-150, -100}, {-200, -200}});
}

TEST(ConfigGraficos, TruncIgnicaoPorQuartoDeGrau)
{
    // Up to 0.1 above a whole degree is dropped (72.099 gives 72), from 72.1 the value rises to
    // the next quarter, and just past a quarter is kept as it is (72.255 stays 72.255).
    const Caso positivos[] = {
        {72, 72}, {72.05, 72}, {72.099, 72}, {72.0995, 72.0995}, {72.1, 72.25}, {50.1, 50.25}, {72.25, 72.25},
        {72.255, 72.255}, {72.26, 72.5}, {72.3, 72.5}, {72.5, 72.5}, {72.505, 72.505}, {72.51, 72.75},
        {72.6, 72.75}, {72.75, 72.75}, {72.755, 72.755}, {72.76, 73}, {72.8, 73}, {0.29, 0.5}, {0, 0},
    };
    for (const Caso &c : positivos) {
        EXPECT_DOUBLE_EQ(Config()->TruncIgnicao(c.valor), c.limite) << c.valor;
        // a negative angle snaps as its magnitude does
        EXPECT_DOUBLE_EQ(Config()->TruncIgnicao(-c.valor), -c.limite) << -c.valor;
    }
    // NaN passes through as NaN, and 1e300 comes back unchanged.
    EXPECT_TRUE(std::isnan(Config()->TruncIgnicao(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_DOUBLE_EQ(Config()->TruncIgnicao(1e300), 1e300);
}

// Config() returns the same object on every call, and InstanciaConfig() returns that object too.
TEST(ConfigGraficos, ConfigCriaUmaVez)
{
    TConfig *primeiro = Config();
    ASSERT_NE(primeiro, nullptr);
    EXPECT_EQ(InstanciaConfig(), primeiro);
    EXPECT_EQ(Config(), primeiro);
}

} // namespace
