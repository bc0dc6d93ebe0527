// Raw ECU values and engineering units.

#include "SysUtils.h"
#include "uConfig.h"
#include "uZembrax.h"
#include "Moeda.h"

#include <gtest/gtest.h>

namespace {

// TicksToMs joins lo and hi into a little-endian word and scales it by 0.00106 ms per tick, kept
// to four decimals. 0x03E8 = 1000 ticks gives 1.06 ms, and one tick gives 0.0011 ms.
TEST(Unidades, TicksParaMs)
{
    const struct { uint8_t lo, hi; const char *ms; } casos[] = {
        {0xE8, 0x03, "1.06"}, {0x01, 0x00, "0.0011"}, {0xFF, 0xFF, "69.4671"}, {0x00, 0x00, "0"},
        {0x6C, 0x07, "2.014"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TicksToMs(c.lo, c.hi), C(c.ms)) << int(c.lo) << "," << int(c.hi);
}

// MsToTicksLo and MsToTicksHi divide by 0.00106 and round to the nearest tick using the Currency's
// decimal value. For example, 3.430 ms is 3235.85 ticks, so the result is 3236 = 0x0CA4.
TEST(Unidades, MsParaTicksNoTickMaisProximoDoValorDecimal)
{
    const struct { const char *ms; uint8_t lo, hi; } casos[] = {
        {"1.06", 0xE8, 0x03},
        {"2.014", 0x6C, 0x07}, // 1900 ticks exactly; a binary double gives 1899
        {"0.0011", 0x01, 0x00},
        {"69.4671", 0xFF, 0xFF},
        {"0.001", 0x01, 0x00},   // 0.94 tick
        {"0.0005", 0x00, 0x00},  // 0.47 tick
        {"3.430", 0xA4, 0x0C},   // 3235.85 ticks: 3236, not 3235 (3.429 ms)
    };
    for (const auto &c : casos) {
        EXPECT_EQ(MsToTicksLo(C(c.ms)), c.lo) << c.ms;
        EXPECT_EQ(MsToTicksHi(C(c.ms)), c.hi) << c.ms;
    }
    // the double forms read the double as the decimal it stands for
    EXPECT_EQ(MsToTicksLo(2.014), 0x6C);
    EXPECT_EQ(MsToTicksHi(2.014), 0x07);
}

// Dead time uses 0.01696 ms per step. 1.0 ms is 58.96 steps, rounded to 59 or truncated to 58.
// 0.212 ms is exactly 12.5 steps and rounds to even.
TEST(Unidades, DeadTime)
{
    EXPECT_EQ(MsToDeadTimeByte(C("1.0")), 59);      // 58.96
    EXPECT_EQ(MsToDeadTimeByteTrunc(C("1.0")), 58);
    EXPECT_EQ(MsToDeadTimeByte(C("0.212")), 12);    // 12.5, a tie, to even
    EXPECT_EQ(MsToDeadTimeByte(C("0.2374")), 14);   // 13.997
    EXPECT_EQ(MsToDeadTimeByte(C("0.169")), 10);
    EXPECT_EQ(MsToDeadTimeByte(0.212), 12);
    EXPECT_DOUBLE_EQ(DeadTimeByteToMs(5), 0.0848);
    EXPECT_DOUBLE_EQ(DeadTimeByteToMs(0), 0);
}

TEST(Unidades, BytesEGraus)
{
    // GrausToByte is degrees x 4 + 60 with no clamping, so 49 degrees gives 256 and -15.25 gives
    // -1, while -15.1 gives -0.4 and becomes 0.
    const struct { const char *valor; int64_t byte; } graus[] = {
        {"-15", 0}, {"0", 60}, {"48.75", 255}, {"0.25", 61}, {"-15.1", 0}, {"-15.25", -1}, {"49", 256},
    };
    for (const auto &c : graus) EXPECT_EQ(GrausToByte(C(c.valor)), c.byte) << c.valor;
    EXPECT_DOUBLE_EQ(ByteToGraus(61), 0.25);
    EXPECT_DOUBLE_EQ(ByteToGraus(0), -15);

    // MsToBateriaByte counts steps of 0.0106 ms, rounding ties to even. Negative results stay
    // negative, and -10 stored in a byte is 0xF6.
    EXPECT_EQ(MsToBateriaByte(C("0.11")), 10);
    EXPECT_EQ(MsToBateriaByte(C("-0.11")), -10);
    EXPECT_EQ(uint8_t(MsToBateriaByte(-0.11)), 0xF6);
    EXPECT_EQ(MsToBateriaByte(C("0.017")), 2);   // 1.6 steps
    EXPECT_EQ(MsToBateriaByte(C("0.0159")), 2);  // 1.5, a tie, to even
    EXPECT_EQ(MsToBateriaByte(C("-0.0053")), 0); // -0.5, to even

    // The Trunc helpers cut toward zero, so -0.39 x 10 gives -3 and -250 / 100 gives -2. IntDiv10
    // of -15 is -1 for the same reason.
    EXPECT_EQ(TruncTimes100(0.29), 29);
    EXPECT_EQ(TruncTimes10(0.3), 3);
    EXPECT_EQ(TruncTimes10(C("-0.39")), -3);
    EXPECT_EQ(TruncDiv10(C("259.9")), 25);
    EXPECT_EQ(TruncDiv100(C("-250")), -2);
    EXPECT_EQ(IntDiv10(-15), -1);
    EXPECT_EQ(IntDiv100(8099), 80);
    EXPECT_EQ(ByteTimes10(255), 2550);
    EXPECT_EQ(ByteTimes100(255), 25500);
    EXPECT_EQ(BoolToByte(true), 1);
    EXPECT_EQ(BoolToByte(false), 0);
}

TEST(Unidades, EscalasVoltamAoMesmoByte)
{
    // every byte scaled by /4, /10, /100, x10 or x100 converts back to itself
    for (int b = -128; b <= 255; ++b) {
        // A byte scaled and scaled back must come out exactly, across both the signed and the
        // unsigned byte range.
        EXPECT_EQ((Currency(b) / 4 * 4).trunc(), b);
        EXPECT_EQ(TruncTimes10(Currency(b) / 10), b);
        EXPECT_EQ(TruncTimes100(Currency(b) / 100), b);
        EXPECT_EQ(TruncDiv10(Currency(b * 10)), b);
        EXPECT_EQ(TruncDiv100(Currency(b * 100)), b);
        if (b >= 0) {
            // Only unsigned bytes are checked here, since degrees built as (b - 60) / 4 map back
            // onto 0..255.
            EXPECT_EQ(GrausToByte(Currency(b - 60) / 4), b);
        }
    }
}

TEST(Unidades, SetBitGetBit)
{
    uint8_t b = 0xFF;
    SetBit(b, 3, false);
    EXPECT_EQ(b, 0xF7);
    SetBit(b, 3, true);
    EXPECT_EQ(b, 0xFF);
    b = 0;
    SetBit(b, 0, true);
    EXPECT_EQ(b, 0x01);
    SetBit(b, 8, true); // not a bit of the byte
    EXPECT_EQ(b, 0x01);
    EXPECT_TRUE(GetBit(0x80, 7));
    EXPECT_FALSE(GetBit(0x7F, 7));
    // GetBit likewise reports false for a bit index past 7.
    EXPECT_FALSE(GetBit(0xFF, 8));
    EXPECT_EQ(TZembrax::Boolean(true), 1);
    EXPECT_EQ(TZembrax::Boolean(false), 0);
}

// Indices 8 and 11 have no name and return the index as text. 12 and -1 return the first name.
TEST(Unidades, NomeFuncaoSaida)
{
    const char *nomes[] = {"Sem uso", "Bomba de combustível", "Shift light", "Atuador de marcha lenta",
                           "Eletroventilador", "Comando variável", "Tacômetro / conta-giros",
                           "Injetor de gasolina", "8", "Booster PWM / Nitro ", "Motor de partida ( X9 )", "11"};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(NomeFuncaoSaida(i), QString::fromUtf8(nomes[i])) << i;
    EXPECT_EQ(NomeFuncaoSaida(12), QStringLiteral("Sem uso"));
    EXPECT_EQ(NomeFuncaoSaida(-1), QStringLiteral("Sem uso"));
}

TEST(Unidades, ResolucaoEIndice)
{
    // 1 and 1.9 both map to index 0, 22 to 1, and 40, 0 and 23 all to 2. Going back,
    // IndiceParaResolucao returns 1 for 0, 3 and -1.
    const struct { const char *res; int indice; } paraIndice[] = {
        {"1", 0}, {"1.9", 0}, {"22", 1}, {"40", 2}, {"0", 2}, {"23", 2},
    };
    for (const auto &c : paraIndice) EXPECT_EQ(ResolucaoParaIndice(C(c.res)), c.indice) << c.res;
    const struct { int indice; int res; } paraResolucao[] = {{0, 1}, {1, 22}, {2, 40}, {3, 1}, {-1, 1}};
    for (const auto &c : paraResolucao) EXPECT_EQ(IndiceParaResolucao(c.indice), c.res) << c.indice;
}

// The duty is zero for a pulse equal to the dead time and at 400 or 300 rpm. Yet a pulse below the
// dead time gives a negative duty, so callers cannot assume a result of zero or more.
TEST(Unidades, CalcularDutyInjecao)
{
    const struct { const char *pulso, *dead, *rpm, *duty; } casos[] = {
        {"10", "1", "8000", "139.58"},
        {"5", "1", "6000", "43.92"},
        {"1", "1", "6000", "0"},       // pulse equal to the dead time
        {"10", "1", "400", "0"},       // no time between two turns
        {"10", "1", "300", "0"},
        {"1", "178.5608", "717", "0"}, // dead time that leaves no injection window
    };
    for (const auto &c : casos)
        EXPECT_EQ(CalcularDutyInjecao(C(c.pulso), C(c.dead), C(c.rpm)), C(c.duty)) << c.pulso << " " << c.rpm;
    EXPECT_LT(CalcularDutyInjecao(C("0.5"), C("1"), C("6000")), Currency());
}

// The percentage scales only the part of the pulse above the dead time, in whole microseconds cut
// toward zero. For 10% of 5 ms with 1 ms dead time, (5 - 1) x 1.1 + 1 = 5.4. A result below zero
// is clamped to 0.
TEST(Unidades, AplicarPercentualInjecao)
{
    const struct { const char *perc, *pulso, *dead, *res; } casos[] = {
        {"10", "5", "1", "5.4"},
        {"-100", "5", "1", "1"},
        {"10", "0.5", "1", "0.5"}, // pulse below the dead time: unchanged
        {"0", "5", "1", "5"},
        {"-200", "5", "1", "0"},   // never a negative pulse
        {"3", "2.0017", "0.5", "2.046"},  // (2001 - 500) x 1.03 + 500 = 2046.03 us, cut
        {"-3", "2.0017", "0.5", "1.955"}, // 1955.97 us, cut
    };
    for (const auto &c : casos)
        EXPECT_EQ(AplicarPercentualInjecao(C(c.perc), C(c.pulso), C(c.dead)), C(c.res)) << c.perc << " " << c.pulso;
}

// TConfig allows one live instance. Constructing a second throws Exception and leaves the first
// registered, and destroying the instance clears InstanciaConfig.
TEST(Unidades, TConfigUmaInstancia)
{
    // another test may already have made the program's instance
    std::unique_ptr<TConfig> proprio;
    if (!InstanciaConfig()) proprio = std::make_unique<TConfig>();
    TConfig *const primeiro = InstanciaConfig();
    ASSERT_NE(primeiro, nullptr);
    try {
        TConfig segundo;
        FAIL() << "a second TConfig was created";
    } catch (const Exception &e) {
        EXPECT_EQ(e.message(), QStringLiteral("O objeto Evento já foi criado."));
    }
    EXPECT_EQ(InstanciaConfig(), primeiro);
    if (proprio) {
        proprio.reset();
        EXPECT_EQ(InstanciaConfig(), nullptr);
    }
}

} // namespace
