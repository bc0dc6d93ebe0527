// The real-time reply decoder: a table of frames, each row named.

#include "uTempoRealQuadro.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

// 3000 rpm, MAP bytes 0,100, injection 3,232 on both banks, advance byte 100, engine
// 110 and air 50, TPS 20, 13 V, lambda 100, pressures 75 and 100, no flags.
std::vector<uint8_t> Quadro(const std::map<int, uint8_t> &patch = {})
{
    // The 23-byte base frame. A patch replaces single offsets, and at() throws if a case names an
    // offset past the frame.
    std::vector<uint8_t> q = {0x0B, 0xB8, 0, 0, 0, 100, 3, 232, 3, 232, 100, 0, 0, 110, 50, 20, 13, 100, 75, 100, 1, 0, 0};
    for (const auto &[i, v] : patch) q.at(size_t(i)) = v;
    return q;
}

struct Caso {
    const char *nome;
    std::map<int, uint8_t> patch;
    TLeituraTempoReal esperado;
};

// Base is the decoding of the unpatched frame. 0x0BB8 is 3000 rpm; 3,232 is 1000 ticks or 1.06 ms;
// advance byte 100 is (100 - 60) / 4 = 10 degrees; fuel pressure 75 is 75 x 4 / 100 = 3.0.
TLeituraTempoReal Base()
{
    TLeituraTempoReal l;
    l.RPM = 3000;
    l.MAP = 0;
    l.TIA = 1.06;
    l.TIB = 1.06;
    l.PontoIgnicao = 10;
    l.TempMotor = 110;
    l.TempAr = 50;
    l.TPS = 20;
    l.Bateria = 13;
    l.Lambda = 1.0;
    l.PressaoComb = 3.0;
    l.PressaoOleo = 4.0;
    return l;
}

template <class F> TLeituraTempoReal Com(F f)
{
    TLeituraTempoReal l = Base();
    f(l);
    return l;
}

// Fields that come from scaling are compared with DOUBLE_EQ; temperatures, TPS, battery and the
// flags are compared exactly.
void Comparar(const TLeituraTempoReal &a, const TLeituraTempoReal &e)
{
    EXPECT_DOUBLE_EQ(a.RPM, e.RPM);
    EXPECT_DOUBLE_EQ(a.MAP, e.MAP);
    EXPECT_DOUBLE_EQ(a.TIA, e.TIA);
    EXPECT_DOUBLE_EQ(a.TIB, e.TIB);
    EXPECT_DOUBLE_EQ(a.PontoIgnicao, e.PontoIgnicao);
    EXPECT_EQ(a.TempMotor, e.TempMotor);
    EXPECT_EQ(a.TempAr, e.TempAr);
    EXPECT_EQ(a.TPS, e.TPS);
    EXPECT_EQ(a.Bateria, e.Bateria);
    EXPECT_DOUBLE_EQ(a.Lambda, e.Lambda);
    EXPECT_DOUBLE_EQ(a.PressaoComb, e.PressaoComb);
    EXPECT_DOUBLE_EQ(a.PressaoOleo, e.PressaoOleo);
    EXPECT_EQ(a.Corte, e.Corte);
    EXPECT_EQ(a.Ventoinha, e.Ventoinha);
    EXPECT_EQ(a.Shift, e.Shift);
}

} // namespace

TEST(TempoRealQuadro, DecodificaCadaCampoDaTabela)
{
    // MAP reads as a big-endian word / 100 - 1, so 0x012C = 300 gives 2 bar and 0xFFFF gives
    // 654.35. Injection words use 0.00106 ms per tick, so 25 ticks give 0.0265 ms.
    const Caso casos[] = {
        {"quadro base", {}, Base()},
        {"MAP 0,100 = 0 bar", {{4, 0}, {5, 100}}, Base()},
        {"MAP 0,0 = -1 bar", {{4, 0}, {5, 0}}, Com([](auto &l) { l.MAP = -1.0; })},
        {"MAP big-endian 0x01,0x2C = 2 bar", {{4, 1}, {5, 0x2C}}, Com([](auto &l) { l.MAP = 2.0; })},
        {"MAP máximo", {{4, 0xFF}, {5, 0xFF}}, Com([](auto &l) { l.MAP = 654.35; })},
        {"rpm big-endian", {{0, 0x1F}, {1, 0x40}}, Com([](auto &l) { l.RPM = 8000; })},
        {"rpm máximo sem sinal", {{0, 0xFF}, {1, 0xFF}}, Com([](auto &l) { l.RPM = 65535; })},
        {"bytes 2,3 e 11,12 não lidos", {{2, 0xAA}, {3, 0x55}, {11, 0xFF}, {12, 0x01}}, Base()},
        {"injeção 3,232 = 1,06 ms; B à parte", {{8, 0}, {9, 25}}, Com([](auto &l) { l.TIB = 0.0265; })},
        {"injeção máxima", {{6, 0xFF}, {7, 0xFF}}, Com([](auto &l) { l.TIA = 69.4671; })},
        {"ponto 60 = 0 graus", {{10, 60}}, Com([](auto &l) { l.PontoIgnicao = 0; })},
        {"ponto 0 = -15 graus", {{10, 0}}, Com([](auto &l) { l.PontoIgnicao = -15; })},
        {"ponto 61 = 0,25 grau", {{10, 61}}, Com([](auto &l) { l.PontoIgnicao = 0.25; })},
        {"temperaturas sem leitura ficam 255", {{13, 255}, {14, 255}},
         Com([](auto &l) { l.TempMotor = 255; l.TempAr = 255; })},
        {"TPS, bateria, lambda", {{15, 100}, {16, 15}, {17, 87}},
         Com([](auto &l) { l.TPS = 100; l.Bateria = 15; l.Lambda = 0.87; })},
        {"pressões b x 4 / 100", {{18, 255}, {19, 1}}, Com([](auto &l) { l.PressaoComb = 10.2; l.PressaoOleo = 0.04; })},
        {"two-step ativo com 0", {{20, 0}}, Com([](auto &l) { l.Corte = true; })},
        {"two-step inativo com 2", {{20, 2}}, Base()},
        {"ventoinha e shift com 1", {{21, 1}, {22, 1}}, Com([](auto &l) { l.Ventoinha = true; l.Shift = true; })},
        {"ventoinha e shift só com 1", {{21, 2}, {22, 0xFF}}, Base()},
    };
    // Each case decodes a freshly patched frame, and SCOPED_TRACE names the row in any failure.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const auto q = Quadro(c.patch);
        const auto l = DecodificarTempoReal(q);
        ASSERT_TRUE(l.has_value());
        Comparar(*l, c.esperado);
    }
}

// Fewer than 22 bytes give no reading at all, never a partial one.
TEST(TempoRealQuadro, RespostaCurtaNaoELeitura)
{
    const auto q = Quadro();
    for (size_t n : {size_t(0), size_t(4), size_t(6), size_t(21)}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(DecodificarTempoReal(std::span<const uint8_t>(q.data(), n)).has_value());
    }
    // 22 bytes are a whole reading without the shift-light flag: it stays off.
    const auto semShift = Quadro({{20, 0}, {21, 1}, {22, 1}});
    const auto l22 = DecodificarTempoReal(std::span<const uint8_t>(semShift.data(), 22));
    ASSERT_TRUE(l22.has_value());
    Comparar(*l22, Com([](auto &l) { l.Corte = true; l.Ventoinha = true; }));
    // Bytes after the frame are not read.
    auto longo = q;
    longo.resize(64, 0xEE);
    ASSERT_TRUE(DecodificarTempoReal(longo).has_value());
    Comparar(*DecodificarTempoReal(longo), Base());
}

TEST(TempoRealQuadro, TemperaturaECopiaParaORegistroVivo)
{
    // TemperaturaCelsius subtracts 20 from the raw byte, so 110 is 90 degrees and 254 is 234. 255
    // is the no-reading value and yields no result.
    EXPECT_EQ(TemperaturaCelsius(110), 90);
    EXPECT_EQ(TemperaturaCelsius(0), -20);
    EXPECT_EQ(TemperaturaCelsius(254), 234);
    EXPECT_FALSE(TemperaturaCelsius(255).has_value());

    // Preset values that the copy must not overwrite.
    TTempoReal r;
    r.Sonda = 0.9;
    r.Correcao = 7;
    r.DutyA = 40;
    r.TwoStep = true;
    CopiarTempoReal(*DecodificarTempoReal(Quadro({{13, 255}})), r);
    EXPECT_EQ(r.RPM, 3000);
    EXPECT_EQ(r.MAP, 0);
    EXPECT_DOUBLE_EQ(r.TIA, 1.06);
    EXPECT_DOUBLE_EQ(r.TIB, 1.06);
    EXPECT_EQ(r.PontoIgnicao, 10);
    // CopiarTempoReal copies the raw 255 as it is rather than converting it to Celsius.
    EXPECT_EQ(r.TempMotor, 255);
    EXPECT_EQ(r.TempAr, 50);
    EXPECT_EQ(r.TPS, 20);
    // The fields real time does not write keep theirs.
    EXPECT_EQ(r.Sonda, 0.9);
    EXPECT_EQ(r.Correcao, 7);
    EXPECT_EQ(r.DutyA, 40);
    EXPECT_TRUE(r.TwoStep);
}
