// The program's TConfig instance, the bounds of the editors' chart axes and the
// rpm and ignition-angle snapping of the set-up forms.

#include "uConfig.h"
#include "uConfigPassos.h"

#include <cmath>

using namespace ConfigPassos;

TConfig *Config()
{
    if (!InstanciaConfig()) new TConfig; // the constructor registers itself
    return InstanciaConfig();
}

namespace {

// Whole numbers of the axis tables; v is already inside the caller's row range.
// (k - passo, k] -> k
double MultiploAcima(double v, int64_t passo)
{
    return double(TetoMultiplo(int64_t(std::ceil(v)), passo));
}

// [k - passo, k) -> k
double MultiploSeguinte(double v, int64_t passo)
{
    return double(TetoMultiplo(int64_t(std::floor(v)) + 1, passo));
}

} // namespace

double TConfig::ChartDrawMax(double pValor) const
{
    const double v = pValor;
    if (std::isnan(v)) return 0;
    if (v < -95) return 0;
    if (v <= -90) return -90;
    if (v <= -5) return MultiploAcima(v, 5);
    if (v < 0) return 0;
    if (v < 95) return MultiploSeguinte(v, 5);
    return 110;
}

double TConfig::ChartDrawMin(double pValor) const
{
    const double v = pValor;
    if (std::isnan(v)) return 0;
    if (v < -95) return -110;
    if (v <= -90) return -95;
    if (v <= -5) return MultiploAcima(v, 5) - 5;
    if (v <= 0) return -5;
    if (v <= 35) return MultiploAcima(v, 5) - 5;
    if (v < 40) return 0;
    if (v <= 45) return 35;
    if (v <= 95) return MultiploAcima(v, 5) - 10;
    return 95;
}

double TConfig::ChartDrawMS(double pValor) const
{
    const double v = pValor;
    if (std::isnan(v)) return 0;
    if (v < 0) return 0;
    if (v <= 1) return 1;
    if (v <= 17) return MultiploAcima(v, 1);
    // Above 20 the next 5 ms, so a table past 20 ms stays on its chart, up to the
    // longest pulse a table holds (65535 ticks of 1.06 us, 69.5 ms).
    if (v <= 20) return 20;
    if (v > 65) return 70;
    return MultiploAcima(v, 5);
}

double TConfig::ChartDrawMSMin(double pValor) const
{
    const double v = pValor;
    if (std::isnan(v)) return 0;
    if (v < -12) return 0;
    if (v < -1) return std::floor(v);
    if (v <= 0) return -1;
    return 0;
}

double TConfig::ChartDrawPontoMax(double pValor) const
{
    const double v = pValor;
    if (std::isnan(v)) return 0;
    if (v < -25) return 0;
    if (v <= -20) return -20;
    if (v <= -15) return -15; // the next bound at or above, so the curve is not cut
    if (v <= -10) return -10;
    if (v < -5) return -5;
    if (v < 0) return 0;
    if (v < 50) return MultiploSeguinte(v, 5);
    return 55;
}

double TConfig::ChartDrawPontoMin(double pValor) const
{
    const double v = pValor;
    if (std::isnan(v)) return 0;
    if (v <= -25) return -35;
    if (v <= -20) return -25;
    if (v <= -15) return -20;
    if (v <= -10) return -17;
    if (v <= -5) return -12;
    if (v <= 0) return -7;
    if (v <= 25) return MultiploAcima(v, 5) - 5;
    if (v <= 35) return 25;
    if (v <= 55) return 35;
    return 0;
}

double TConfig::RotacaoTrunc(double pValor) const
{
    return TetoInteiro(pValor, 100);
}

double TConfig::TruncIgnicao(double pValor) const
{
    Currency c;
    if (!ComoDecimal(pValor, c)) return pValor;
    const bool negativo = c < Currency(0);
    if (negativo) c = -c;

    // Fraction in ten-thousandths; the narrow bands just above each quarter are kept.
    const int64_t f = c.raw() % Currency::Scale;
    const Currency i = Currency::fromInt(c.trunc());
    Currency r;
    if (f <= 990) r = i;
    else if (f < 1000) r = c;
    else if (f <= 2500) r = i + Currency::fromRaw(2500);
    else if (f < 2600) r = c;
    else if (f <= 5000) r = i + Currency::fromRaw(5000);
    else if (f < 5100) r = c;
    else if (f <= 7500) r = i + Currency::fromRaw(7500);
    else if (f < 7600) r = c;
    else r = i + Currency(1);
    return (negativo ? -r : r).toDouble();
}
