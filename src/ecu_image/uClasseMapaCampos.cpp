/*
 * Builds three constant tables that tie byte positions in an image to fields of a TMapa and hand
 * them out as spans. Each TCampo row gives a byte position and count, an encoding rule, and an
 * accessor pair, plus a linear rule, a code table, a starting list index or a direction where the
 * rule needs one. The accessor pairs come from the ALVO and LISTA macros and move every value
 * through double, so one set of conversion rules serves bools, enums, integers and floats. Bit
 * flags are kept apart in TGrupoFlags and TFlag, where each flag names a list and a bit index and
 * reads or writes a single bool.
 */
#include "uClasseMapaCampos.h"

#include <array>
#include <type_traits>

namespace uClasseMapa::campos {
namespace {

// ---- field value <-> double --------------------------------------------------------

template <typename T>
double paraDouble(T v)
{
    // Enums go through int so the double holds the enumerator's integer value rather than
    // depending on how the enum converts directly.
    if constexpr (std::is_enum_v<T>)
        return double(int(v));
    else
        return double(v);
}

// Inverse of paraDouble, used by every generated setter; no range check is made, so an
// out-of-range double lands in the field as the cast leaves it.
template <typename T>
void deDouble(T &c, double v)
{
    // A bool is true for any non-zero value, so 0.5 gives true; other types truncate toward zero
    // through the cast, so 2.9 stored in an int field gives 2.
    if constexpr (std::is_same_v<T, bool>)
        c = v != 0;
    else if constexpr (std::is_enum_v<T>)
        c = static_cast<T>(int(v));
    else
        c = static_cast<T>(v);
}

// Lets a decoder write list entries in any order: with Count() 2 and i 4, three value-initialized
// entries are appended (indices 2, 3 and 4) before index 4 is set.
template <typename T>
void definirEntrada(TList<T> &l, int i, double v)
{
    while (l.Count() <= i) l.Add(T{});
    // Goes through deDouble so list entries follow the same bool, enum and truncation rules as
    // single fields.
    deDouble(l[i], v);
}

// Builds an accessor for a single field: #expr turns the member path into the entry's name, the
// index argument is ignored, and the null fourth slot means there is no list length to report.
#define ALVO(expr)                                                                                 \
    TAlvo{#expr, [](const TMapa &m, int) { return paraDouble(m.expr); },                          \
          [](TMapa &m, int, double v) { deDouble(m.expr, v); }, nullptr}
// Builds an accessor for one list entry: the getter indexes directly, so it relies on i being
// below the count lambda's result, while the setter grows the list through definirEntrada.
#define LISTA(expr)                                                                                \
    TAlvo{#expr, [](const TMapa &m, int i) { return paraDouble(m.expr[i]); },                     \
          [](TMapa &m, int i, double v) { definirEntrada(m.expr, i, v); },                        \
          [](const TMapa &m) { return m.expr.Count(); }}
// Entry with an empty name and no accessors, used by the Constante row at byte 510, which carries
// its value in its linear rule and is marked encode-only.
#define NADA TAlvo{"", nullptr, nullptr, nullptr}

// ---- codes -------------------------------------------------------------------------------

template <size_t N>
using Pares = std::array<std::pair<int, int>, N>;

// In every pair the first number is the byte code and the second the field value, which is why the
// wheel table can skip code 7; cFlag maps 0 and 1 to themselves.
constexpr Pares<2> cFlag{{{0, 0}, {1, 1}}};
constexpr Pares<2> cTipoMapa{{{0, tpSimplificado}, {1, tpCompleto}}};
// Codes run opposite to the declaration order here: byte 1 means mlTPS and byte 0 means mlMap, and
// cBancadaB below is inverted the same way.
constexpr Pares<2> cMarchaLenta{{{1, mlTPS}, {0, mlMap}}};
constexpr Pares<2> cBancadaB{{{1, mdIndependente}, {0, mdSimultanea}}};
// Code 2 maps to mdModo_Max, so this table covers every byte value from 0 to 3.
constexpr Pares<4> cModoInjecao{{{0, mdNormal}, {1, mdAlternada}, {2, mdModo_Max}, {3, mdSemisequencial}}};
// code 7 stands for no wheel
constexpr Pares<12> cRodaFonica{{{0, rf60}, {1, rf48}, {2, rf361}, {3, rf362}, {4, rf241}, {5, rf121}, {6, rf123},
                                 {8, rf2}, {9, rf3}, {10, rf4}, {11, rf12}, {12, rf24}}};
// Byte 0 selects both banks (AB); 1 and 2 select A and B.
constexpr Pares<3> cBancada{{{0, AB}, {1, A}, {2, B}}};
// Identity table shared by the ordinal code sets below, which differ only in how many of its pairs
// they expose.
constexpr Pares<4> cOrdinal{{{0, 0}, {1, 1}, {2, 2}, {3, 3}}};

// kFlag, kTipoMapa, kMarchaLenta, kBancadaB and kBancada pass one of their table's own field
// values as the second argument, while the injection-mode, wheel and ordinal sets pass -1.
const TCodigos kFlag{cFlag, 0}; // true only for 1
const TCodigos kTipoMapa{cTipoMapa, tpCompleto};
const TCodigos kMarchaLenta{cMarchaLenta, mlMap};
const TCodigos kBancadaB{cBancadaB, mdIndependente};
const TCodigos kModoInjecao{cModoInjecao, -1};
const TCodigos kRodaFonica{cRodaFonica, -1};
const TCodigos kBancada{cBancada, B};
// The spans view the constexpr arrays, which have static storage, so they stay valid; first(2)
// leaves codes 0 and 1, first(3) codes 0 to 2, and kOrdinal4 uses all four.
const TCodigos kOrdinal2{std::span(cOrdinal).first(2), -1};
const TCodigos kOrdinal3{std::span(cOrdinal).first(3), -1};
const TCodigos kOrdinal4{cOrdinal, -1};

// ---- linear rules: Trunc(v x num / den + off) -----------------------------------------

constexpr TLinear Valor{1, 1, 0};           // low byte, Trunc
// Under the heading's formula a value of 2 becomes 2 x 25 / 1 + 0 = 50.
constexpr TLinear Aceleracao{25, 1, 0};     // AceleracaoToByte
// 6550 rpm gives 6550 / 100 = 65.5, truncated to 65, so only whole hundreds survive a round trip.
constexpr TLinear Rotacao{1, 100, 0};       // RotacaoToByte
// 6500 rpm gives 6500 x 2 / 100 = 130, the same byte as Rotacao applied to 13000.
constexpr TLinear Rotacao50{2, 100, 0};     // Rotacao50ToByte, and RotacaoToByte(v x 2)
// 1200 rpm gives 120, so the byte has a step of 10 rpm.
constexpr TLinear Rotacao10{1, 10, 0};      // Rotacao10ToByte
// 1.5 gives 1.5 x 10 + 10 = 25; the offset puts the byte value 0 at -1.
constexpr TLinear Pressao{10, 1, 10};       // PressaoToByte
// A correction of -5 gives -5 x 4 + 80 = 60, so negative degrees are stored above zero and the
// step is a quarter degree.
constexpr TLinear CorrecaoGraus{4, 1, 80};  // CorrecaoGrausToByte
constexpr TLinear Decimos{10, 1, 0};        // DecimosToByte
// 0.5 gives 0.5 x 100 + 55 = 105.
constexpr TLinear Bateria{100, 1, 55};      // BateriaToByte
// 10 degrees gives 10 x 4 + 60 = 100.
constexpr TLinear Graus{4, 1, 60};          // GrausToByte
// 1.2 gives 120.
constexpr TLinear Centesimos{100, 1, 0};
// 3 gives 15.
constexpr TLinear Quintos{5, 1, 0};
// 2.5 gives 5.
constexpr TLinear Meios{2, 1, 0};
// 1500 gives 150.
constexpr TLinear Dezenas{1, 10, 0};
// 90 degrees gives 100, and -10 gives 0.
constexpr TLinear Temperatura{1, 1, 10};    // degrees from -10
// -100 gives 0 and 155 gives 255, which is the whole byte range.
constexpr TLinear Correcao100{1, 1, 100};   // -100 .. 155
// Decoding a byte of 60 gives 60 / 5 - 10 = 2.
constexpr TLinear Sonda{1, 5, -10};         // (v - 50) / 5

// Short aliases keep each table row on one line.
constexpr auto P = TRegra::Palavra;
constexpr auto Pc = TRegra::Percentual;
constexpr auto L = TRegra::Linear;
constexpr auto Cd = TRegra::Codigo;
// Rows marked with it are read but never written: bytes 475 to 477 are written by the settings
// rows just above them, and SondaAtiva's byte 1151 is written by no row.
constexpr auto Dec = TSentido::SoDecodifica;

// These expand inside ALVO and LISTA after the m., so IC.X becomes m.InjecaoCombustivel().X and
// each access calls the accessor on the map.
#define IC InjecaoCombustivel()
#define IG Ignicao()
#define CL ConfigurarLimites()
#define FE FuncoesEspeciais()

// PC_TO_ECU's order: the limits, the tables, the fuel features, the settings, the
// special functions. CorrecaoRPM, AvancoPorRotacao and CorrecaoPorMAP share bytes
// 671-680 and 764-771: the later table wins them.
const TCampo tabela[] = {
    // 1. protection limits and the format byte
    {1024, 1, L, ALVO(CL.RotacaoMaximaCorteDeGiro), Rotacao},
    {1025, 1, L, ALVO(CL.RotacaoMaximaCorteDeGiroPor), Valor},
    {1026, 1, L, ALVO(CL.PressaoTurboCorteAcima), Decimos},
    {1027, 1, L, ALVO(CL.PressaoTurboLiberaEm), Decimos},
    {1028, 1, L, ALVO(CL.AvancoIgAvanco), Graus},
    {1029, 1, L, ALVO(CL.TempMotorCorteEm), Temperatura},
    {1030, 1, L, ALVO(CL.TempMotorLimitarRotacao), Rotacao},
    {1031, 1, L, ALVO(CL.PressaoMaxOleoCorteEm), Decimos},
    {1032, 1, L, ALVO(CL.PressaoMaxOleoMedicaoAcima), Rotacao},
    {1033, 1, L, ALVO(CL.PressaoMinOleoCorteEm), Decimos},
    {1034, 1, L, ALVO(CL.PressaoMinOleoMedicaoAcima), Rotacao},
    {1035, 1, L, ALVO(CL.PressaoMinCombCorteEm), Decimos},
    {1036, 1, L, ALVO(CL.PressaoMinCombMedicaoAcima), Rotacao},
    {510, 1, TRegra::Constante, NADA, {51, 1, 0}, nullptr, 0, TSentido::SoCodifica},
    // 2. fuel maps, fuel corrections, ignition tables, coil charge
    {4, 31, P, LISTA(IC.MapBancadaA)},
    {180, 31, P, LISTA(IC.MapBancadaB)},
    {134, 21, P, LISTA(IC.TPSBancadaA)},
    {310, 21, P, LISTA(IC.TPSBancadaB)},
    {354, 31, Pc, LISTA(IC.CorrecaoMAP)},
    {419, 11, Pc, LISTA(IC.CorrecaoTPS)},
    {440, 21, Pc, LISTA(IC.CorrecaoTempAr)},
    {523, 16, Pc, LISTA(IC.CorrecaoTempMotor)},
    {554, 8, L, LISTA(IC.CorrecaoBateria), Bateria},
    {580, 101, Pc, LISTA(IC.CorrecaoRPM)},
    {671, 101, L, LISTA(IG.AvancoPorRotacao), Graus},
    {764, 31, L, LISTA(IG.CorrecaoPorMAP), CorrecaoGraus},
    {829, 11, L, LISTA(IG.CorrecaoPorTPS), CorrecaoGraus},
    {850, 21, L, LISTA(IG.CorrecaoPorTempAr), CorrecaoGraus},
    {881, 16, L, LISTA(IG.CorrecaoPorTempMotor), CorrecaoGraus},
    {569, 1, L, LISTA(IG.CargaDeBobina), Quintos, nullptr, 0},
    {570, 1, L, LISTA(IG.CargaDeBobina), Decimos, nullptr, 1},
    {571, 9, L, LISTA(IG.CargaDeBobina), {20, 1, 0}, nullptr, 2},
    // 3. idle ignition correction, lambda correction, cut-off, cold start, quick
    //    acceleration, start assist
    {912, 1, L, ALVO(IG.CorrecaoMarchaLenta().FaixaDeOpAcima), Rotacao10},
    {913, 1, L, ALVO(IG.CorrecaoMarchaLenta().FaixaDeOpAbaixo), Rotacao10},
    {914, 1, L, ALVO(IG.CorrecaoMarchaLenta().ObjetivoFrio), Rotacao10},
    {915, 1, L, ALVO(IG.CorrecaoMarchaLenta().ObjetivoQuente), Rotacao10},
    {916, 1, L, ALVO(IG.CorrecaoMarchaLenta().AvancoMinimo), Graus},
    {917, 1, L, ALVO(IG.CorrecaoMarchaLenta().AvancoMaximo), Graus},
    {918, 1, L, ALVO(IG.CorrecaoMarchaLenta().VelocidadeDeAtuacao), Valor},
    {1014, 1, L, ALVO(IG.CorrecaoMarchaLenta().ArCondicionadoLigado), Dezenas},
    {948, 1, L, ALVO(IC.CorrecaoSonda().ObjetivoNarrow), Sonda},
    {949, 1, TRegra::Centesimos, ALVO(IC.CorrecaoSonda().ObjetivoWide)},
    {950, 1, L, ALVO(IC.CorrecaoSonda().IntervIgn), Valor},
    {951, 1, L, ALVO(IC.CorrecaoSonda().CorrecaoPos), Correcao100},
    {952, 1, L, ALVO(IC.CorrecaoSonda().CorrecaoNeg), Correcao100},
    {953, 1, L, ALVO(IC.CorrecaoSonda().Aquecimento), Valor},
    {954, 1, L, ALVO(IC.CorrecaoSonda().RPMMin), Rotacao},
    {955, 1, L, ALVO(IC.CorrecaoSonda().RPMMax), Rotacao},
    {956, 1, L, ALVO(IC.CorrecaoSonda().MapAbaixo), Pressao},
    {957, 1, L, ALVO(IC.CorrecaoSonda().TpsAbaixo), Valor},
    {958, 1, L, ALVO(IC.CorrecaoSonda().TempMotor), Temperatura},
    {1216, 1, L, ALVO(IC.CorrecaoSonda().QtdSonda), Valor},
    {1151, 1, L, ALVO(IC.CorrecaoSonda().SondaAtiva), Valor, nullptr, 0, Dec},
    {981, 1, L, ALVO(IC.CutOff().RotacaoAcima), Rotacao10},
    {982, 1, L, ALVO(IC.CutOff().TPS0em), Decimos},
    {1007, 1, Cd, ALVO(IC.CutOff().ETPSFecharTotalmente), {}, &kFlag},
    {983, 1, L, ALVO(IC.PartidaFrio().AcioneInjetoresPor), Valor},
    {984, 1, Cd, ALVO(IC.PartidaFrio().Bancada), {}, &kBancada},
    {976, 1, L, ALVO(IC.AceleracaoRapida().MotorFrio), Aceleracao},
    {977, 1, L, ALVO(IC.AceleracaoRapida().MotorQuente), Aceleracao},
    {978, 1, L, ALVO(IC.AceleracaoRapida().QuandoVariar), Valor},
    {979, 1, L, ALVO(IC.AceleracaoRapida().AbaixoDe), Rotacao},
    {980, 1, Cd, ALVO(IC.AceleracaoRapida().Bancada), {}, &kBancada},
    {972, 1, L, ALVO(IC.AuxiliarPartida().MotorFrio), Decimos},
    {973, 1, L, ALVO(IC.AuxiliarPartida().MotorQuente), Decimos},
    {974, 1, L, ALVO(IC.AuxiliarPartida().AbaixoDe), Rotacao10},
    {975, 1, Cd, ALVO(IC.AuxiliarPartida().Bancada), {}, &kBancada},
    {1005, 1, L, ALVO(IC.AuxiliarPartida().CorrigirETPS), Meios},
    {1006, 1, L, ALVO(IC.AuxiliarPartida().ManterCorrecaoETPS), Valor},
    // 4. settings, idle by TPS, inputs, outputs, sensors
    {471, 1, Cd, ALVO(TipoMapa), {}, &kTipoMapa},
    {472, 1, Cd, ALVO(ModoOperacao), {}, &kOrdinal3},
    {473, 1, TRegra::LimiteMAP, ALVO(LimiteMapasMAP)},
    {474, 1, TRegra::LimiteRPM, ALVO(LimiteMapasRPM)},
    {475, 1, Cd, ALVO(MarchaLenta), {}, &kMarchaLenta},
    {475, 1, Cd, ALVO(IC.MarchaLentaPorTPS().Habilitado), {}, &kFlag, 0, Dec},
    {476, 1, L, ALVO(LentaTPSMax), Valor},
    {476, 1, L, ALVO(IC.MarchaLentaPorTPS().TPSAbaixo), Valor, nullptr, 0, Dec},
    {477, 1, L, ALVO(LentaRPMMax), Rotacao10},
    {477, 1, L, ALVO(IC.MarchaLentaPorTPS().RPMAbaixo), Rotacao10, nullptr, 0, Dec},
    {478, 1, Cd, ALVO(BancadaB), {}, &kBancadaB},
    {479, 1, L, ALVO(DeadTimeA), Centesimos},
    {480, 1, Cd, ALVO(ModoInjecao), {}, &kModoInjecao},
    {481, 1, L, ALVO(NumeroCilindro), Valor},
    {482, 1, Cd, ALVO(LeituraRotacao), {}, &kOrdinal3},
    {483, 1, Cd, ALVO(RodaFonica), {}, &kRodaFonica},
    {484, 1, L, ALVO(DenteSincronismo), Valor},
    {485, 1, Cd, ALVO(SensorRotacao), {}, &kOrdinal4},
    {486, 1, Cd, ALVO(TipoBobina), {}, &kOrdinal3},
    {487, 1, Cd, ALVO(ModoIgnicao), {}, &kOrdinal3},
    {488, 1, Cd, ALVO(SincronismoFase), {}, &kOrdinal2},
    {489, 1, Cd, ALVO(SensorDeFase), {}, &kOrdinal4},
    {490, 1, Cd, ALVO(ModuloIgnicao), {}, &kOrdinal3},
    {491, 1, L, ALVO(TempFrio), Temperatura},
    {492, 1, L, ALVO(TempQuente), Temperatura},
    {504, 1, L, ALVO(DeadTimeB), Centesimos},
    {0, 1, P, ALVO(IC.MarchaLentaPorTPS().TempoInjecao)},
    {2, 1, Pc, ALVO(IC.MarchaLentaPorTPS().CorrecaoMotorFrio)},
    {493, 3, L, LISTA(ConfigurarEntrada), Valor, nullptr, 0},
    {1187, 2, L, LISTA(ConfigurarEntrada), Valor, nullptr, 3},
    {496, 8, L, LISTA(ConfigurarSaidas), Valor},
    {1003, 2, L, LISTA(ConfigurarSensores), Valor, nullptr, 0},
    {1012, 2, L, LISTA(ConfigurarSensores), Valor, nullptr, 2},
    // 5. special functions
    {919, 1, L, ALVO(FE.CorteBurnout), Rotacao},
    {920, 1, L, ALVO(FE.ControleBooster().BoosterBurnout), Valor},
    {921, 1, L, ALVO(FE.CorteArrancada().CorteArrancada), Rotacao},
    {922, 1, L, ALVO(FE.CorteArrancada().LiberarCorte), Valor},
    {923, 1, L, ALVO(FE.CorteArrancada().PontoInicao), Graus},
    {924, 1, Pc, ALVO(FE.CorteArrancada().AjusteInjecao)},
    {925, 1, L, ALVO(FE.CorteArrancada().AplicarAjustes), Rotacao},
    {926, 1, L, ALVO(FE.CorteArrancada().ManterBotaoPressionado), Decimos},
    {1017, 1, L, ALVO(FE.CorteArrancada().ManterCorrecaoPor), Dezenas},
    {1018, 1, L, ALVO(FE.CorteArrancada().LiberacaoSuavePor), Dezenas},
    {927, 8, L, LISTA(FE.ControleLargadaPontos), Decimos},
    {935, 8, L, LISTA(FE.ControleLargadaRPM), Rotacao},
    {964, 1, L, ALVO(FE.ShiftPorRPM().ShiftLight().LigarRPM), Rotacao},
    {1016, 1, L, ALVO(FE.ShiftPorRPM().ShiftLight().ComecaPiscarAntes), Rotacao50},
    {965, 1, L, ALVO(FE.ShiftPorRPM().ShiftStage().LigarRPM), Rotacao},
    {966, 1, L, ALVO(FE.ShiftPorRPM().ShiftStage().DesligarRPM), Rotacao},
    {1252, 1, Cd, ALVO(FE.PowerShift().Ativo), {}, &kFlag},
    {1253, 1, L, ALVO(FE.PowerShift().TPSMinimo), Valor},
    {1254, 1, L, ALVO(FE.PowerShift().RPMMinimo), Rotacao},
    {1255, 1, L, ALVO(FE.PowerShift().TempoCorteIgnicao), Rotacao10},
    {1256, 1, L, ALVO(FE.PowerShift().AvancoIgnicao), CorrecaoGraus},
    {1257, 1, Pc, ALVO(FE.PowerShift().Combustivel)},
    {1258, 1, L, ALVO(FE.PowerShift().TempoDecaimento), Dezenas},
    {1259, 1, L, ALVO(FE.PowerShift().RearmeBotaoSolto), Decimos},
    {1260, 1, Cd, ALVO(FE.PowerShift().AcionamentoInvertido), {}, &kFlag},
    {962, 1, L, ALVO(FE.PressureStage().LigarBar), Pressao},
    {963, 1, L, ALVO(FE.PressureStage().DesligarBar), Pressao},
    {989, 1, L, ALVO(FE.ControleMarchaLenta().ManterAcionadoAbaixo), Temperatura},
    {990, 1, L, ALVO(FE.ControleMarchaLenta().AcionarAbaixoDe), Rotacao10},
    {991, 1, L, ALVO(FE.ControleMarchaLenta().PermanecerAcionadoPor), Valor},
    {992, 1, L, ALVO(FE.ControleMarchaLenta().PermanecerPartidaPor), Valor},
    {993, 1, Pc, ALVO(FE.ControleMarchaLenta().CorrigirInjecao)},
    {959, 1, L, ALVO(FE.VentoinhaMotor().LigarCom), Temperatura},
    {960, 1, L, ALVO(FE.VentoinhaMotor().DesligarCom), Temperatura},
    {1008, 1, L, ALVO(FE.VentoinhaMotor().CorrigirETPS), Meios},
    {1009, 1, L, ALVO(FE.VentoinhaMotor().ManterCorrecaoETPS), Valor},
    {1220, 1, Cd, ALVO(FE.AntiLagRally().Ativo), {}, &kFlag},
    {1221, 1, L, ALVO(FE.AntiLagRally().CondideraTPSSolto), Valor},
    {1222, 1, L, ALVO(FE.AntiLagRally().PermanecerALPPor), Valor},
    {1223, 1, L, ALVO(FE.AntiLagRally().ALSLentaCorte), Rotacao50},
    {1224, 1, L, ALVO(FE.AntiLagRally().ALSLentaCorrIgnicao), CorrecaoGraus},
    {1225, 1, Pc, ALVO(FE.AntiLagRally().ALSLentaCorrInjecao)},
    {1227, 1, L, ALVO(FE.AntiLagRally().ALSCorte1), Rotacao50},
    {1228, 1, L, ALVO(FE.AntiLagRally().ALSAvanco1), Graus},
    {1229, 1, Pc, ALVO(FE.AntiLagRally().ALSCorrigir1)},
    {1230, 1, L, ALVO(FE.AntiLagRally().ALSETPS1), Meios},
    {1231, 1, L, ALVO(FE.AntiLagRally().ALSCorte2), Rotacao50},
    {1232, 1, L, ALVO(FE.AntiLagRally().ALSAvanco2), Graus},
    {1233, 1, Pc, ALVO(FE.AntiLagRally().ALSCorrigir2)},
    {1234, 1, L, ALVO(FE.AntiLagRally().ALSETPS2), Meios},
    {1235, 1, L, ALVO(FE.AntiLagRally().ALSCorte3), Rotacao50},
    {1236, 1, L, ALVO(FE.AntiLagRally().ALSAvanco3), Graus},
    {1237, 1, Pc, ALVO(FE.AntiLagRally().ALSCorrigir3)},
    {1238, 1, L, ALVO(FE.AntiLagRally().ALSETPS3), Meios},
    {943, 1, L, ALVO(FE.AntiLagTurbo().Iniciar), Pressao},
    {944, 1, L, ALVO(FE.AntiLagTurbo().Terminar), Pressao},
    {945, 1, L, ALVO(FE.AntiLagTurbo().CorrigirPonto), CorrecaoGraus},
    {946, 1, L, ALVO(FE.AntiLagTurbo().Enriquecer), Valor},
    {947, 1, L, ALVO(FE.AntiLagTurbo().TPSMinimo), Valor},
    {985, 1, L, ALVO(FE.ControleArCondicionado().AtrasoParaLigarEmbreagem), Decimos},
    {986, 1, L, ALVO(FE.ControleArCondicionado().AtrasoParaLigarVentoinhaAr), Decimos},
    {987, 1, Pc, ALVO(FE.ControleArCondicionado().CorrigirInjecao)},
    {988, 1, L, ALVO(FE.ControleArCondicionado().CorrigirIgnicao), CorrecaoGraus},
    {1010, 1, L, ALVO(FE.ControleArCondicionado().CorrigirEPTS), Meios},
    {1011, 1, L, ALVO(FE.ControleArCondicionado().AutoDesligarTPSAcima), Valor},
    {1015, 1, L, ALVO(FE.ControleArCondicionado().RotacaoMinima), Rotacao10},
    {967, 1, L, ALVO(FE.ControleBooster().NBooster), Valor},
    {968, 1, L, ALVO(FE.ControleBooster().TempoBooster1), Decimos},
    {969, 1, L, ALVO(FE.ControleBooster().TempoBooster2), Decimos},
    {970, 1, L, ALVO(FE.ControleBooster().TempoBooster3), Decimos},
    {971, 1, L, ALVO(FE.ControleBooster().TempoBooster4), Decimos},
    {994, 1, L, ALVO(FE.RetardoNitro().RotacaoMinima), Rotacao},
    {995, 1, L, ALVO(FE.RetardoNitro().TPSMinimo), Valor},
    {996, 7, L, LISTA(FE.RetardoNitro().NitroRPM), CorrecaoGraus},
    {961, 1, L, ALVO(FE.ComandoVariavel().AcionarComandoAcima), Rotacao},
};

// Each group names a flag list with two numbers; no TFlag below uses the DataLogger list.
const TGrupoFlags grupos[] = {
    {TListaFlags::Mapa2, 1531, 2},
    {TListaFlags::Mapa0, 1019, 4},
    {TListaFlags::DataLogger, 1536, 6}, // channels 78..80 have no bits
};

// The getter converts the member with bool(), and the setter assigns the bool back directly.
#define FLAG(lista, indice, expr)                                                                  \
    TFlag{lista, indice, #expr, [](const TMapa &m) { return bool(m.expr); },                       \
          [](TMapa &m, bool v) { m.expr = v; }}
// Setting writes segundo and clearing writes the enum's zero value; reading is true only when the
// member equals segundo, so any other non-zero value reads as false.
#define FLAG_ENUM(lista, indice, expr, segundo)                                                    \
    TFlag{lista, indice, #expr, [](const TMapa &m) { return m.expr == segundo; },                  \
          [](TMapa &m, bool v) { m.expr = v ? segundo : decltype(segundo)(0); }}

// F0 and F2 shorten the list names in the rows below.
constexpr auto F0 = TListaFlags::Mapa0;
constexpr auto F2 = TListaFlags::Mapa2;

// No bit index repeats within a list: Mapa0 uses 5 to 10, 18 to 25, 31 to 38 and 47 to 51, and
// Mapa2 uses 5 to 12 and 20 to 25.
const TFlag flags[] = {
    FLAG(F0, 5, IC.PartidaFrio().Habilitado),
    FLAG(F0, 6, IC.CutOff().Habilitado),
    FLAG_ENUM(F0, 7, IC.AceleracaoRapida().AceleracaoRapidaPor, tps),
    FLAG(F0, 8, IC.AceleracaoRapida().Ligado),
    FLAG(F0, 9, IC.AuxiliarPartida().Ligado),
    FLAG(F0, 10, IC.CorrecaoSonda().Habilitada),
    FLAG_ENUM(F0, 18, FE.ShiftPorRPM().ShiftStage().Modo, modoGatilho),
    FLAG(F0, 19, FE.ShiftPorRPM().ShiftStage().Ativo),
    FLAG(F0, 20, FE.ShiftPorRPM().ShiftLight().SinalInvertido),
    FLAG(F0, 21, FE.ShiftPorRPM().ShiftLight().Ativo),
    FLAG(F0, 22, FE.ControleLargadaAtivo),
    FLAG(F0, 23, FE.CorteArrancada().CorteInstantaneo),
    FLAG(F0, 24, IG.CorrecaoMarchaLenta().Habilitado),
    FLAG(F0, 25, IC.PartidaFrio().UtilizarBotaoCorte),
    FLAG(F0, 31, FE.PressureStage().Ativo),
    FLAG(F0, 32, FE.ComandoVariavel().AcionamentoInvertido),
    FLAG(F0, 33, FE.ComandoVariavel().Ativo),
    FLAG(F0, 34, FE.ControleMarchaLenta().Ativo),
    FLAG(F0, 35, FE.AntiLagTurbo().Ativo),
    FLAG_ENUM(F0, 36, FE.ControleBooster().BoosterAcionadoPor, booTempo),
    FLAG(F0, 37, FE.ControleBooster().ManterBoosterAcionado),
    FLAG(F0, 38, FE.ShiftPorRPM().ShiftStage().SinalInvertido),
    FLAG(F0, 47, FE.RetardoNitro().Ativo),
    FLAG(F0, 48, FE.ControleArCondicionado().AtivarSolenoideLenta),
    FLAG(F0, 49, FE.ControleArCondicionado().Ativo),
    FLAG(F0, 50, FE.PressureStage().AcionamentoInvertido),
    FLAG_ENUM(F0, 51, FE.PressureStage().Modo, modoGatilho),
    FLAG(F2, 5, CL.TempMotorAlerta),
    FLAG(F2, 6, CL.TempMotorHabilitado),
    FLAG(F2, 7, CL.AvancoIgAlerta),
    FLAG(F2, 8, CL.AvancoIgHabilitado),
    FLAG(F2, 9, CL.PressaoTurboAlterta),
    FLAG(F2, 10, CL.PressaoTurboHabilitado),
    FLAG(F2, 11, CL.RotacaoMaximaAlerta),
    FLAG(F2, 12, CL.RotacaoMaximaHabilitado),
    FLAG(F2, 20, CL.PressaoMinCombAlerta),
    FLAG(F2, 21, CL.PressaoMinCombHabilitado),
    FLAG(F2, 22, CL.PressaoMinOleoAlerta),
    FLAG(F2, 23, CL.PressaoMinOleoHabilitado),
    FLAG(F2, 24, CL.PressaoMaxOleoAlerta),
    FLAG(F2, 25, CL.PressaoMaxOleoHabilitado),
};

} // namespace

// Each span views a namespace-scope array, so its length is set when the program is built and the
// data lives for the whole run.
std::span<const TCampo> Campos() { return tabela; }
// Three groups, in the order Mapa2, Mapa0, DataLogger.
std::span<const TGrupoFlags> GruposFlags() { return grupos; }
// Mapa0 flags come first, then Mapa2.
std::span<const TFlag> Flags() { return flags; }

} // namespace uClasseMapa::campos
