// Conversions of the first-generation image.

#include "SysUtils.h"
#include "uConfigGeracao1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Each encoder is held as std::function<int64_t(double)>, so all of them fit one table and their
// results compare as int64_t.
struct CasoEncoder {
    const char *nome;
    std::function<int64_t(double)> f;
    double v;
    int64_t esperado;
};

TEST(ConfigGeracao1, Encoders)
{
    // The pairs show each encoder's scale: Rotacao 3450 drops to 34, Rotacao50 gives 3450 / 50 =
    // 69, and Rotacao10 turns 855 into 85. NaN encodes to 0, and 1e300 gives 10'000'000'000'000
    // rather than an overflowed value.
    const CasoEncoder casos[] = {
        {"Aceleracao 0.04", AceleracaoToByte, 0.04, 1},
        {"Aceleracao 10.2", AceleracaoToByte, 10.2, 255},
        {"Rotacao 3450", RotacaoToByte, 3450, 34},
        {"Rotacao50 3450", Rotacao50ToByte, 3450, 69},
        {"Rotacao10 855", Rotacao10ToByte, 855, 85},
        {"Pressao -1", PressaoToByte, -1, 0},
        {"Pressao 0.3", PressaoToByte, 0.3, 13}, // decimal 0.3, not 0.29999
        {"Pressao -1.05", PressaoToByte, -1.05, 0}, // -0.5 truncates toward zero
        {"CorrecaoGraus -25", CorrecaoGrausToByte, -25, -20},
        {"CorrecaoGraus 2.75", CorrecaoGrausToByte, 2.75, 91},
        {"Decimos 0.29", DecimosToByte, 0.29, 2},
        {"Bateria 2.5", BateriaToByte, 2.5, 305},
        {"Bateria 0.29", BateriaToByte, 0.29, 84},
        {"NaN", DecimosToByte, std::nan(""), 0},
        {"huge", DecimosToByte, 1e300, 10'000'000'000'000},
    };
    for (const auto &c : casos) {
        // The case name is attached to any failure in this pass.
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.f(c.v), c.esperado);
    }
}

TEST(ConfigGeracao1, DecodersAreTheInverses)
{
    EXPECT_DOUBLE_EQ(ByteToAceleracao(1), 0.04);
    EXPECT_DOUBLE_EQ(ByteToRotacao(34), 3400);
    EXPECT_DOUBLE_EQ(ByteToRotacao50(69), 3450);
    EXPECT_DOUBLE_EQ(ByteToRotacao10(85), 850);
    EXPECT_DOUBLE_EQ(ByteToPressao(0), -1);
    EXPECT_DOUBLE_EQ(ByteToCorrecaoGraus(236), 39);
    EXPECT_DOUBLE_EQ(ByteToDecimos(25), 2.5);
    EXPECT_DOUBLE_EQ(ByteToBateria(0), -0.55);
    // WordToMs takes two bytes and returns a single millisecond value.
    EXPECT_DOUBLE_EQ(WordToMs(0x12, 0x34), 4.66);
    // every byte comes back to itself through its encoder
    for (int b = 0; b <= 255; ++b) {
        SCOPED_TRACE(b);
        ASSERT_EQ(AceleracaoToByte(ByteToAceleracao(b)), b);
        ASSERT_EQ(RotacaoToByte(ByteToRotacao(b)), b);
        ASSERT_EQ(Rotacao50ToByte(ByteToRotacao50(b)), b);
        ASSERT_EQ(Rotacao10ToByte(ByteToRotacao10(b)), b);
        ASSERT_EQ(PressaoToByte(ByteToPressao(b)), b);
        ASSERT_EQ(CorrecaoGrausToByte(ByteToCorrecaoGraus(b)), b);
        ASSERT_EQ(DecimosToByte(ByteToDecimos(b)), b);
        ASSERT_EQ(BateriaToByte(ByteToBateria(b)), b);
        // ByteToPercentual takes a uint8_t, so the loop counter is cast before the call.
        ASSERT_EQ(PercentualToByte(ByteToPercentual(uint8_t(b))), b);
    }
}

// Values off the percent grid encode to 0, the same code as -95 %, so the code alone cannot tell
// those inputs apart.
TEST(ConfigGeracao1, PercentCodes)
{
    const struct {
        double p;
        int codigo;
    } casos[] = {{0, 125}, {0.5, 126}, {-0.5, 124}, {-30, 65}, {29.5, 184}, {30, 185}, {100, 255}, {-95, 0},
                 // off the grid: the code of -95 %
                 {0.25, 0}, {1.25, 0}, {30.5, 0}, {-95.5, 0}, {150, 0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.p);
        EXPECT_EQ(PercentualToByte(c.p), c.codigo);
    }
    EXPECT_DOUBLE_EQ(ByteToPercentual(0), -95);
    EXPECT_DOUBLE_EQ(ByteToPercentual(184), 29.5);
    EXPECT_DOUBLE_EQ(ByteToPercentual(66), -29.5);
    EXPECT_DOUBLE_EQ(ByteToPercentual(186), 31);
}

// From 1000 to 2000 rpm each 100 is one index; above that the steps widen (2200 gives 21, 3400
// gives 27, 16000 gives 90). Any value off the grid, even 3400.0000001, gives index 0.
TEST(ConfigGeracao1, RpmIndex)
{
    const struct {
        double rpm;
        int indice;
    } casos[] = {{1000, 10}, {1100, 11}, {2000, 20}, {2200, 21}, {3400, 27}, {16000, 90},
                 {2100, 0},  {900, 0},   {16200, 0}, {0, 0},     {3400.0000001, 0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.rpm);
        EXPECT_EQ(RotacaoToIndice(c.rpm), c.indice);
    }
    EXPECT_EQ(IndiceToRotacao(9), 0);
    EXPECT_EQ(IndiceToRotacao(91), 0);
    EXPECT_DOUBLE_EQ(IndiceToRotacao(21), 2.2);
    // the grid is built from whole numbers: every point is exact
    for (int i = 10; i <= 90; ++i) {
        SCOPED_TRACE(i);
        // IndiceToRotacao returns thousands of rpm (21 gives 2.2), so it is multiplied by 1000
        // before RotacaoToIndice.
        EXPECT_EQ(RotacaoToIndice(IndiceToRotacao(uint8_t(i)) * 1000), i);
        EXPECT_EQ(IndiceToRPM(uint8_t(i)) % 100, 0);
    }
    EXPECT_EQ(IndiceToRPM(27), 3400);
}

TEST(ConfigGeracao1, MapCodes)
{
    const struct {
        double bar;
        int codigo;
    } casos[] = {{0, 20}, {0.05, 21}, {0.1, 22}, {0.1 + 0.2, 24}, {1.1, 32}, {3.0, 51}, {3.2, 52},
                 {6.0, 66}, {3.1, 0}, {-0.5, 0}, {0.30001, 0}, {6.2, 0}, {std::nan(""), 0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.bar);
        EXPECT_EQ(MAPToIndice(c.bar), c.codigo);
    }
    EXPECT_EQ(IndiceToMAP(1), 0);
    EXPECT_DOUBLE_EQ(IndiceToMAP(2), -0.9);
    EXPECT_DOUBLE_EQ(IndiceToMAP(19), -0.05);
    EXPECT_DOUBLE_EQ(IndiceToMAP(20), 0);
    EXPECT_DOUBLE_EQ(IndiceToMAP(41), 2.0);
    EXPECT_DOUBLE_EQ(IndiceToMAP(66), 6.0);
    EXPECT_EQ(IndiceToMAP(67), 0);
    for (int c = 20; c <= 66; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(MAPToIndice(IndiceToMAP(uint8_t(c))), c);
    }
    // the program's decimal comma does not change the codes
    AplicarFormatoBrasileiro();
    // The same bar value gives the same code with the decimal comma applied, and the default
    // format is put back at once.
    EXPECT_EQ(MAPToIndice(1.1), 32);
    RestaurarFormatoPadrao();
}

TEST(ConfigGeracao1, Flags)
{
    EXPECT_EQ(BoolToFlag(true), "1");
    EXPECT_EQ(BoolToFlag(false), "0");
    // The output has one digit more than the width argument (12 gives 13 digits, 7 gives 8), with
    // the most significant bit first.
    EXPECT_EQ(ByteToBits(5, 12), "0000000000101");
    EXPECT_EQ(ByteToBits(0xFF, 7), "11111111");
    EXPECT_EQ(BitsToByte("0000000000101"), 5);
    // The result is not limited to a byte: 13 digits can reach 4096, whose low byte is 0.
    EXPECT_EQ(BitsToByte("1000000000000"), 4096);
    EXPECT_EQ(BitsToByte("1000000000000") & 0xFF, 0);
    EXPECT_EQ(BitsToByte("1x1"), 5); // only "1" counts
    EXPECT_EQ(BitsToByte(QString(40, u'1')), 0x7FFFFFFF); // no overflow
}

} // namespace
