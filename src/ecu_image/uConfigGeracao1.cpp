/*
 * Converts engineering values to and from the bytes of the first-generation image. Encoders read
 * the double as a saturated four-decimal Currency and run an exact integer linear formula through
 * TruncLinear, and decoders invert it in plain doubles through ByteLinear. The rpm, MAP and
 * percent table codes are built on whole-number grids, and each value-to-code function searches
 * its grid for an exact match, giving 0 when there is none. The flag helpers turn bits into
 * "0"/"1" text and back.
 */
#include "uConfigGeracao1.h"

#include "SysUtils.h"

#include <algorithm>
#include <array>
#include <cmath>

Currency CurrencySaturada(double v)
{
    // NaN has no decimal to read, so it becomes the empty Currency.
    if (std::isnan(v)) return Currency();
    // Clamping keeps raw x num x 10^4 products well inside the 128-bit sums below.
    constexpr double limite = 1e12;
    return Currency::fromDouble(std::clamp(v, -limite, limite));
}

int64_t TruncLinear(double v, int64_t num, int64_t den, int64_t off)
{
    // (raw x num + off x den x 10^4) / (den x 10^4), truncated toward zero
    const __int128 n = __int128(CurrencySaturada(v).raw()) * num + __int128(off) * den * Currency::Scale;
    // The integer division truncates toward zero. Example: PressaoToByte(1.25) gives n = 12500 x
    // 10 + 10 x 1 x 10000 = 225000, and 225000 / 10000 = 22.
    return int64_t(n / (__int128(den) * Currency::Scale));
}

double ByteLinear(double b, int64_t num, int64_t den, int64_t off)
{
    // This does not undo the truncation: ByteToPressao(22) is (22 - 10) / 10 = 1.2, not 1.25.
    return (b - double(off)) * double(den) / double(num);
}

int64_t AceleracaoToByte(double v) { return TruncLinear(v, 25, 1, 0); }
int64_t RotacaoToByte(double v) { return TruncLinear(v, 1, 100, 0); }
int64_t Rotacao50ToByte(double v) { return TruncLinear(v, 2, 100, 0); }
int64_t Rotacao10ToByte(double v) { return TruncLinear(v, 1, 10, 0); }
int64_t PressaoToByte(double v) { return TruncLinear(v, 10, 1, 10); }
int64_t CorrecaoGrausToByte(double v) { return TruncLinear(v, 4, 1, 80); }
int64_t DecimosToByte(double v) { return TruncLinear(v, 10, 1, 0); }
int64_t BateriaToByte(double v) { return TruncLinear(v, 100, 1, 55); }

double ByteToAceleracao(double b) { return ByteLinear(b, 25, 1, 0); }
double ByteToRotacao(double b) { return ByteLinear(b, 1, 100, 0); }
double ByteToRotacao50(double b) { return ByteLinear(b, 2, 100, 0); }
double ByteToRotacao10(double b) { return ByteLinear(b, 1, 10, 0); }
double ByteToPressao(double b) { return ByteLinear(b, 10, 1, 10); }
double ByteToCorrecaoGraus(double b) { return ByteLinear(b, 4, 1, 80); }
double ByteToDecimos(double b) { return ByteLinear(b, 10, 1, 0); }
double ByteToBateria(double b) { return ByteLinear(b, 100, 1, 55); }

// Example: high 3, low 232 is 1000 microseconds, which gives 1.0 ms.
double WordToMs(uint8_t high, uint8_t low) { return double(int(high) * 256 + low) / 1000; }

// ---- rpm index --------------------------------------------------------------------

int IndiceToRPM(uint8_t indice)
{
    // Indices 10..20 step by 100 rpm (1000..2000), and 21..90 step by 200 (2200..16000). For
    // example, index 27 is 2000 + 7 x 200 = 3400.
    if (indice < 10 || indice > 90) return 0;
    return indice <= 20 ? indice * 100 : 2000 + (indice - 20) * 200;
}

double IndiceToRotacao(uint8_t indice) { return double(IndiceToRPM(indice)) / 1000; }

uint8_t RotacaoToIndice(double rpm)
{
    // The match must be exact, so 3450 finds no index and returns 0.
    for (int i = 10; i <= 90; ++i)
        if (rpm == double(IndiceToRPM(uint8_t(i)))) return uint8_t(i);
    return 0;
}

// ---- MAP code ---------------------------------------------------------------------

int IndiceToMAPCentesimos(uint8_t c)
{
    // Codes 2..19 give -90..-5 hundredths and 22..51 give 10..300. Codes 52..66 give 320..600; for
    // example, code 30 is 90, or 0.9 bar.
    if (c >= 2 && c <= 19) return -90 + 5 * (c - 2);
    if (c == 21) return 5;
    if (c >= 22 && c <= 51) return 10 * (c - 21);
    if (c >= 52 && c <= 66) return 320 + 20 * (c - 52);
    return 0; // 20 is 0 bar; 0, 1 and 67.. have no point
}

double IndiceToMAP(uint8_t codigo) { return double(IndiceToMAPCentesimos(codigo)) / 100; }

uint8_t MAPToIndice(double bar)
{
    // The value as its 15-digit text reads: 0.1 + 0.2 is the 0.3 point, 0.30001 is none.
    if (!std::isfinite(bar)) return 0;
    TFormatSettings fs;
    fs.DecimalSeparator = u'.';
    const QString texto = FloatToStr(bar, fs);
    const qsizetype ponto = texto.indexOf(u'.');
    Currency exato;
    // More than two decimals in the text lies between grid points. So does text Currency cannot
    // parse.
    if ((ponto >= 0 && texto.size() - ponto - 1 > 2) || !Currency::tryFromString(texto, exato)) return 0;
    // Zero is handled on its own because 0 hundredths is also what codes without a point return.
    if (exato.raw() == 0) return 20;
    // The search starts at 21, so the negative codes 2..19 are never returned. Example: 0.9 bar
    // has raw 9000 = 90 x 100, which gives code 30.
    for (int c = 21; c <= 66; ++c)
        if (exato.raw() == int64_t(IndiceToMAPCentesimos(uint8_t(c))) * 100) return uint8_t(c);
    return 0;
}

// ---- percent code -------------------------------------------------------------------

namespace {

// Percent of each code in half percents, whole numbers.
int meiosPorCento(int c)
{
    // Codes 0..65 step by 1% (-95..-30%), 66..185 by 0.5% (-29.5..30%), and 186..255 by 1%
    // (31..100%).
    if (c <= 65) return 2 * (c - 95);
    if (c <= 185) return -60 + (c - 65);
    return 60 + 2 * (c - 185);
}

} // namespace

double ByteToPercentual(uint8_t codigo) { return double(meiosPorCento(codigo)) / 2; }

uint8_t PercentualToByte(double percentual)
{
    // Exact equality with the grid: every point is a whole number of half percents,
    // so the doubles compared are exact.
    for (int c = 0; c <= 255; ++c)
        if (percentual == double(meiosPorCento(c)) / 2) return uint8_t(c);
    // Code 0 is also the -95% point, so an off-grid value decodes back as -95%.
    return 0;
}

// ---- flags ----------------------------------------------------------------------------

QString BoolToFlag(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }

QString ByteToBits(int valor, int bitMaisAlto)
{
    QString r;
    for (int bit = bitMaisAlto; bit >= 0; --bit)
        r += (bit < 32 && ((unsigned(valor) >> bit) & 1u)) ? u'1' : u'0';
    return r;
}

int BitsToByte(const QString &bits)
{
    const qsizetype L = bits.size();
    unsigned r = 0;
    for (qsizetype p = 1; p <= L; ++p) {
        const qsizetype bit = L - p;
        // Only '1' sets a bit; any other character counts as 0. Example: "101" gives 5.
        if (bits[p - 1] == u'1' && bit < 31) r |= 1u << bit; // higher bits cannot reach a byte
    }
    return int(r);
}
