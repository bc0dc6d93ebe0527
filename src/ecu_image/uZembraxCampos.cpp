/*
 * Maps each typed field of a TZembrax to its place in the image. Each row of tabela gives a
 * TEtapa, a TLeitor, a flag, the first byte, the entry count, the byte type, the scaling rule and
 * a TAlvo built by ALVO or TABELA. That TAlvo's lambdas read the field as a Currency and store a
 * Currency back, using only the paraCurrency and deCurrency overloads below. Campos hands the rows
 * out in table order, and CampoPorNome finds one by its field path. Some bytes belong to more than
 * one row: the eight flag bits of byte 837, and byte 439, which is both the cranking rpm and
 * PartidaNaTela.RPMDesliga.
 */
#include "uZembraxCampos.h"

#include <cmath>
#include <cstring>
#include <type_traits>

namespace campos {
namespace {

// ---- field value <-> Currency ----------------------------------------------------

Currency paraCurrency(Currency v) { return v; }
// bool is an integral type, so the template below would also accept it. This exact non-template
// match is chosen first and yields 0 or 1.
Currency paraCurrency(bool v) { return Currency(v ? 1 : 0); }
// Converts a double through fromDouble. Currency keeps four decimals, as MaximoTempoInjecao's raw
// 694671 for 69.4671 ms shows, so finer digits cannot be carried.
Currency paraCurrency(double v)
{
    // A value no field can hold saturates later; NaN counts as nothing.
    if (std::isnan(v)) return Currency();
    // 1e12 is far beyond what any byte or word rule in the table can hold (65535 is the largest
    // word value), so the clamp never alters a value a field can keep. At four decimals, 1e12 is
    // 1e16 raw units.
    constexpr double limite = 1e12;
    // Infinities clamp to plus or minus 1e12 like any other large value, so fromDouble only ever
    // sees finite numbers of bounded size.
    return Currency::fromDouble(std::clamp(v, -limite, limite));
}
// Covers every integer width and enumeration the table's fields use: int, uint8_t, int8_t and the
// T-prefixed enums.
template <typename T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
Currency paraCurrency(T v)
{
    // Going through int64_t keeps sign and size for each such type: an int8_t -3 gives -3 and a
    // uint8_t 250 gives 250. An enumerator gives its own number, not its byte code, so tpSubida
    // gives 0 although cTipoBorda codes it 1.
    return Currency::fromInt(int64_t(v));
}

// Currency fields take v exactly as given, with no rounding to the field's step.
void deCurrency(Currency &c, Currency v) { c = v; }
// Any nonzero value makes the flag true, 0.25 included. The integral template, which bool also
// matches, would truncate 0.25 to 0 and so give false; this exact match wins over it.
void deCurrency(bool &c, Currency v) { c = v != Currency(); }
void deCurrency(double &c, Currency v) { c = v.toDouble(); }
// Integer and enumeration fields take the whole part of v.
template <typename T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
void deCurrency(T &c, Currency v)
{
    // trunc drops the fraction: 7.75 stored into an int field becomes 7. For an enumeration the
    // whole number is taken as the enumerator's own value, so 1 stored into TipoBorda gives
    // tpDescida, whose code in cTipoBorda is 0.
    c = static_cast<T>(v.trunc());
}

// The write path of every TABELA row. Each call appends one entry and replaces none, so filling a
// list of n entries takes n calls in index order. A list that already holds entries grows past the
// row's count.
template <typename T>
void adicionar(TList<T> &l, Currency v)
{
    // The element is value-initialised, then set by the matching deCurrency overload before it is
    // appended.
    T x{};
    deCurrency(x, v);
    l.Add(x);
}

// Builds the TAlvo of a single-value field. #expr turns the member path, exactly as written in the
// row, into the row's name; this matches the paths ValorGuardado takes, such as
// "Ignicao.ControleDwell.Volt8". The getter ignores its index, and the count and reserve slots
// stay nullptr.
#define ALVO(expr)                                                                                 \
    TAlvo{#expr, [](const TZembrax &m, int) { return paraCurrency(m.expr); },                      \
          [](TZembrax &m, Currency v) { deCurrency(m.expr, v); }, nullptr, nullptr}
// Builds the TAlvo of a list field: the getter reads entry i, the setter appends through
// adicionar, and two more lambdas give the list's Count and pass a size to its Reservar. Two lists
// can read the same bytes: TPS_A and TPS_ACopia both take the 21 words from byte 648, that is
// bytes 648..689. Words take two bytes each, which is also why MapaPrincipal_A's 31 words at 510
// end at 571, just before MapaPrincipal_B at 572.
#define TABELA(expr)                                                                               \
    TAlvo{#expr, [](const TZembrax &m, int i) { return paraCurrency(m.expr[i]); },                 \
          [](TZembrax &m, Currency v) { adicionar(m.expr, v); },                                   \
          [](const TZembrax &m) { return m.expr.Count(); },                                        \
          [](TZembrax &m, int n) { m.expr.Reservar(n); }}

// ---- enumeration codes ------------------------------------------------------------

template <size_t N>
using Pares = std::array<std::pair<int, int>, N>;

// Code 0 is tpTPS and code 1 is tpMAP, the reverse of their TTipoMapa values (tpMAP 0, tpTPS 1).
// So byte 406 of InjecaoRapidaPor does not equal the enumerator's number.
constexpr Pares<3> cInjecaoRapidaPor{{{0, tpTPS}, {1, tpMAP}, {2, tpMAP_TPS}}};
// Only two of TTipoMapa's three values have a code for the main map; tpMAP_TPS has none here.
constexpr Pares<2> cMapaPrincipal{{{0, tpMAP}, {1, tpTPS}}};
constexpr Pares<2> cTipoInjecao{{{0, tpMultiponto}, {1, tpSemisequencial}}};
// Codes start at 1: tpCombustivel is code 1 and tpIgnicao code 2, each one above its enumerator's
// value.
constexpr Pares<2> cTipoDeCorte{{{1, tpCombustivel}, {2, tpIgnicao}}};
// Code 0 is the distributor and code 1 the trigger wheel, swapping the first two TLeituraRotacao
// values; code 2 matches.
constexpr Pares<3> cLeituraRotacao{{{0, tpDistribuidor}, {1, tpRodaFonica}, {2, tpRodaFonicaDistribuidor}}};
constexpr Pares<2> cTipoIgnicao{{{0, tpIndutiva}, {1, tpMSD}}};
// Code 0 is tpDescida (enumerator 1) and code 1 is tpSubida (enumerator 0), so the edge's number
// in the image is the opposite of its number in TTipoBorda.
constexpr Pares<2> cTipoBorda{{{0, tpDescida}, {1, tpSubida}}};
constexpr Pares<3> cSensorRotacao{{{0, tpHall}, {1, tpIndutivo}, {2, tpIndutivoS}}};
// The codes are swapped at both ends: code 0 is tsBandaLarga (enumerator 3) and code 3 is
// tsDesligada (enumerator 0). Codes 1 and 2 match their enumerators.
constexpr Pares<4> cTipoDeSonda{{{0, tsBandaLarga}, {1, tsPersonalizada}, {2, tsBandaEstreita}, {3, tsDesligada}}};
constexpr Pares<2> cTensaoSaida{{{0, tp12v}, {1, tp5v}}};
constexpr Pares<3> cBombaCombustivel{{{0, tpTemporizada}, {1, tpSempreLigada}, {2, tpDesligada}}};
constexpr Pares<2> cTipoDeBobina{{{0, tpCentelhaPerdida}, {1, tpIndividual}}};
// Listed with code 1 first. Each code still equals the TTipoMapa value it pairs with: tpTPS 1,
// tpMAP 0.
constexpr Pares<2> cLentaPor{{{1, tpTPS}, {0, tpMAP}}};
constexpr Pares<2> cTipoBancada{{{0, tpAB_Simultanea}, {1, tpAB_Independentes}}};
// rf16_3, rf15_2, rf12_2 and rf12_1 have no code
constexpr Pares<9> cRodaFonica{{{0, rf60_2}, {1, rf48_2}, {2, rf36_2}, {3, rf36_1}, {4, rf36_2_2_2},
                                {5, rf30_2}, {6, rf30_1}, {7, rf24_2}, {8, rf24_1}}};
constexpr Pares<2> cSinalDeSaida{{{0, tpNormal}, {1, tpInvertido}}};
constexpr Pares<3> cSensorPressao{{{0, spDesligado}, {1, spVDO}, {2, spPS10}}};

// Each TCodigos wraps one pair table together with a second argument, either -1 or an enumerator.
// Every R::Codigo row holds the address of one of these, and rows of other rules pass nullptr in
// that place or leave it out.
const TCodigos kInjecaoRapidaPor{cInjecaoRapidaPor, tpMAP_TPS};
const TCodigos kMapaPrincipal{cMapaPrincipal, tpTPS};
const TCodigos kTipoInjecao{cTipoInjecao, tpSemisequencial};
const TCodigos kTipoDeCorte{cTipoDeCorte, tpIgnicao};
const TCodigos kLeituraRotacao{cLeituraRotacao, -1};
const TCodigos kTipoIgnicao{cTipoIgnicao, tpMSD};
const TCodigos kTipoBorda{cTipoBorda, tpSubida};
const TCodigos kSensorRotacao{cSensorRotacao, -1};
const TCodigos kTipoDeSonda{cTipoDeSonda, -1};
const TCodigos kTensaoSaida{cTensaoSaida, tp5v};
const TCodigos kBombaCombustivel{cBombaCombustivel, -1};
const TCodigos kTipoDeBobina{cTipoDeBobina, tpIndividual};
const TCodigos kLentaPor{cLentaPor, tpMAP};
const TCodigos kTipoBancada{cTipoBancada, tpAB_Independentes};
// Only nine of TRodaFonica's thirteen wheels have a code. Code 4 is rf36_2_2_2, whose enumerator
// is 12, and codes 5..8 hold rf30_2..rf24_1, whose enumerators are 4..7, so the codes follow
// TRodaFonica's order only up to code 3.
const TCodigos kRodaFonica{cRodaFonica, -1};
const TCodigos kSinalDeSaida{cSinalDeSaida, tpInvertido};
// One table serves two rows: SensorPressaoComb at byte 835 and SensorPressaoOleo at byte 836.
const TCodigos kSensorPressao{cSensorPressao, -1};

// Boost axes: what an image whose axes were never set holds, and the points written instead.
constexpr uint8_t marcadoresBoostTemp[] = {194, 215, 226, 234, 239, 243, 251};
// These are the defaults for BoostTemp entries 1..7. Its row starts at byte 159 with 7 entries and
// extra argument 1, so it covers bytes 159..165, and entry 0 has no byte. Byte 165 is also
// CutOff.BackFire's Flag byte, the BackFire case that EntradaCompartilhada names. Each marker
// array and default array has its row's entry count: 7 here, 8 for BoostPerc.
constexpr uint8_t padroesBoostTemp[] = {10, 20, 30, 40, 50, 60, 80};
// 249 in all eight bytes marks a percentage axis that was never set. The dwell rows' comment gives
// the same value for an unset word.
constexpr uint8_t marcadoresBoostPerc[] = {249, 249, 249, 249, 249, 249, 249, 249};
// These are the defaults for BoostPerc entries 0..7, since its row's extra argument is 0. The row
// covers bytes 96..103, which lie inside InjecaoXRPM's 100 one-byte entries from byte 16, as its
// entries 80..87.
constexpr uint8_t padroesBoostPerc[] = {0, 20, 30, 40, 50, 60, 80, 100};

using E = TEtapa;
using L = TLeitor;
using R = TRegra;
// One-word names for the byte types keep each row on one line. Each W16 entry spans two bytes, as
// the word tables' back-to-back offsets show: MarchaLentaPorTPSA's 8 words at 790 end at 805,
// MarchaLentaPorTPSB's at 806 end at 821, and CompensacaoPorTPS starts at 822.
constexpr TTipo U8 = TTipo::U8, S8 = TTipo::S8, W16 = TTipo::W16;
constexpr bool ECU = true, SEMPRE = false;

// Salvar's order: configuration, coil, sensor types, fuel, ignition, inputs and outputs,
// alarms, custom sensors, auxiliary functions, boost axes, dwell, display.
const TCampo tabela[] = {
    // 1. configuration
    {E::Configuracao, L::Configuracoes, ECU, 400, 1, U8, R::Valor, ALVO(Configuracoes.NumeroCilindro)},
    {E::Configuracao, L::Configuracoes, ECU, 402, 1, W16, R::Valor, ALVO(Configuracoes.RotacaoMaxima)},
    {E::Configuracao, L::Configuracoes, ECU, 456, 1, W16, R::Div100, ALVO(Configuracoes.PressaoMaxima)},
    {E::Configuracao, L::Configuracoes, ECU, 424, 1, W16, R::Div4, ALVO(Configuracoes.JanelaDistribuidor)},
    {E::Configuracao, L::Configuracoes, ECU, 432, 1, U8, R::Codigo, ALVO(Configuracoes.LeituraRotacao), &kLeituraRotacao},
    {E::Configuracao, L::Configuracoes, ECU, 492, 1, U8, R::Codigo, ALVO(Configuracoes.SensorRotacao), &kSensorRotacao},
    {E::Configuracao, L::Configuracoes, ECU, 745, 1, U8, R::Codigo, ALVO(Configuracoes.RodaFonica), &kRodaFonica},
    {E::Configuracao, L::Configuracoes, ECU, 433, 1, U8, R::Codigo, ALVO(Configuracoes.TipoIgnicao), &kTipoIgnicao},
    {E::Configuracao, L::Configuracoes, ECU, 733, 1, U8, R::Codigo, ALVO(Configuracoes.TensaoSaidaIgnicao), &kTensaoSaida},
    {E::Configuracao, L::Configuracoes, ECU, 487, 1, U8, R::Codigo, ALVO(Configuracoes.TipoBorda), &kTipoBorda},
    {E::Configuracao, L::Configuracoes, ECU, 488, 1, U8, R::Valor, ALVO(Configuracoes.DenteSincronismo)},
    {E::Configuracao, L::Configuracoes, ECU, 489, 1, S8, R::Div4, ALVO(Configuracoes.AjusteFino)},
    {E::Configuracao, L::Configuracoes, ECU, 634, 1, U8, R::Valor, ALVO(Configuracoes.ResolucaoMAPA_A)},
    {E::Configuracao, L::Configuracoes, ECU, 635, 1, U8, R::Valor, ALVO(Configuracoes.ResolucaoMAPA_B)},
    {E::Configuracao, L::Configuracoes, ECU, 636, 1, U8, R::DeadTime, ALVO(Configuracoes.DeadTimeA)},
    {E::Configuracao, L::Configuracoes, ECU, 714, 1, U8, R::DeadTime, ALVO(Configuracoes.DeadTimeB)},
    {E::Configuracao, L::Configuracoes, ECU, 428, 1, U8, R::Codigo, ALVO(Configuracoes.MapaPrincipal), &kMapaPrincipal},
    {E::Configuracao, L::Configuracoes, ECU, 429, 1, U8, R::Codigo, ALVO(Configuracoes.TipoInjecao), &kTipoInjecao},
    {E::Configuracao, L::Configuracoes, ECU, 744, 1, U8, R::Codigo, ALVO(Configuracoes.TipoBancada), &kTipoBancada},
    {E::Configuracao, L::Configuracoes, ECU, 743, 1, U8, R::Codigo, ALVO(Configuracoes.LentaPor), &kLentaPor},
    {E::Configuracao, L::Configuracoes, ECU, 406, 1, U8, R::Codigo, ALVO(Configuracoes.InjecaoRapidaPor), &kInjecaoRapidaPor},
    {E::Configuracao, L::Configuracoes, ECU, 741, 1, U8, R::Valor, ALVO(Configuracoes.Utilizar3D)},
    // 2. coil type (written only for a 4-cylinder engine in a map of version 2 or more)
    {E::Bobina, L::Configuracoes, ECU, 742, 1, U8, R::Codigo, ALVO(Configuracoes.TipoDeBobina), &kTipoDeBobina},
    // 3. sensor types
    {E::Sensores, L::SensoresECalibracoes, SEMPRE, 835, 1, U8, R::Codigo, ALVO(Configuracoes.SensorPressaoComb), &kSensorPressao},
    {E::Sensores, L::SensoresECalibracoes, SEMPRE, 836, 1, U8, R::Codigo, ALVO(Configuracoes.SensorPressaoOleo), &kSensorPressao},
    // 4. fuel
    {E::Combustivel, L::Injecao, ECU, 700, 1, S8, R::Valor, ALVO(Injecao.AjusteRapidoMapaPrincipalA)},
    {E::Combustivel, L::Injecao, ECU, 701, 1, S8, R::Valor, ALVO(Injecao.AjusteRapidoMapaPrincipalB)},
    {E::Combustivel, L::Injecao, SEMPRE, 410, 1, W16, R::Ticks, ALVO(Injecao.InjecaoRapida.PulsoAdicionalP1000RPM)},
    {E::Combustivel, L::Injecao, SEMPRE, 412, 1, U8, R::Valor, ALVO(Injecao.InjecaoRapida.VariacaoTPS)},
    {E::Combustivel, L::Injecao, SEMPRE, 413, 1, U8, R::Vezes100, ALVO(Injecao.InjecaoRapida.RotacaoMaximaPInjecaoRapida)},
    {E::Combustivel, L::Injecao, SEMPRE, 414, 1, U8, R::Vezes10, ALVO(Injecao.InjecaoRapida.AumentoDaRapidaMotorFrio)},
    {E::Combustivel, L::Injecao, SEMPRE, 415, 1, U8, R::Valor, ALVO(Injecao.InjecaoRapida.TemperaturaConsideradaFrio)},
    {E::Combustivel, L::Injecao, SEMPRE, 416, 1, U8, R::Valor, ALVO(Injecao.InjecaoRapida.TemperaturaConsideradaQuente)},
    {E::Combustivel, L::Injecao, SEMPRE, 418, 1, W16, R::Ticks, ALVO(Injecao.InjecaoRapida.PulsoAdicionalPAlta)},
    {E::Combustivel, L::Injecao, SEMPRE, 420, 1, U8, R::Vezes100, ALVO(Injecao.InjecaoRapida.RotacaoConsideradaAlta)},
    {E::Combustivel, L::Injecao, SEMPRE, 507, 1, U8, R::Valor, ALVO(Injecao.InjecaoRapida.BancadaAeB)},
    {E::Combustivel, L::Injecao, SEMPRE, 842, 1, U8, R::Valor, ALVO(Injecao.InjecaoRapida.Sensibilidade)},
    {E::Combustivel, L::Injecao, ECU, 510, 31, W16, R::Ticks, TABELA(Injecao.MapaPrincipal_A)},
    {E::Combustivel, L::Injecao, ECU, 572, 31, W16, R::Ticks, TABELA(Injecao.MapaPrincipal_B)},
    {E::Combustivel, L::Injecao, ECU, 648, 21, W16, R::Ticks, TABELA(Injecao.TPS_A)},
    {E::Nenhuma, L::Injecao, ECU, 648, 21, W16, R::Ticks, TABELA(Injecao.TPS_ACopia)},
    {E::Combustivel, L::Injecao, ECU, 116, 21, W16, R::Ticks, TABELA(Injecao.TPS_B)},
    {E::Nenhuma, L::Injecao, ECU, 116, 21, W16, R::Ticks, TABELA(Injecao.TPS_BCopia)},
    {E::Combustivel, L::Injecao, SEMPRE, 16, 100, S8, R::Valor, TABELA(Injecao.InjecaoXRPM)},
    {E::Combustivel, L::Injecao, SEMPRE, 168, 16, S8, R::Valor, TABELA(Injecao.CorrecaoTempMotor)},
    {E::Combustivel, L::Injecao, SEMPRE, 184, 21, S8, R::Valor, TABELA(Injecao.CorrecaoTempAr)},
    {E::Combustivel, L::Injecao, SEMPRE, 822, 11, S8, R::Valor, TABELA(Injecao.CompensacaoPorTPS)},
    {E::Combustivel, L::Injecao, SEMPRE, 205, 8, S8, R::Bateria, TABELA(Injecao.InjecaoCorrecaoBateria)},
    {E::Combustivel, L::Injecao, ECU, 790, 8, W16, R::Microssegundos, TABELA(Injecao.MarchaLentaPorTPSA)},
    {E::Combustivel, L::Injecao, ECU, 806, 8, W16, R::Microssegundos, TABELA(Injecao.MarchaLentaPorTPSB)},
    // 5. ignition
    {E::Ignicao, L::Ignicao, SEMPRE, 739, 1, S8, R::Div4, ALVO(Ignicao.AjusteRapidoIgnicao)},
    {E::Ignicao, L::Ignicao, ECU, 213, 100, U8, R::Graus, TABELA(Ignicao.IgnicaoXRPM)},
    {E::Nenhuma, L::Ignicao, ECU, 213, 100, U8, R::Graus, TABELA(Ignicao.IgnicaoXRPMCopia)},
    {E::Ignicao, L::Ignicao, SEMPRE, 313, 11, S8, R::Div4, TABELA(Ignicao.IgnicaoXTPS)},
    {E::Ignicao, L::Ignicao, SEMPRE, 334, 31, S8, R::Div4, TABELA(Ignicao.IgnicaoXMAP)},
    {E::Ignicao, L::Ignicao, SEMPRE, 363, 16, S8, R::Div4, TABELA(Ignicao.IgnicaoXTempMotor)},
    {E::Ignicao, L::Ignicao, SEMPRE, 379, 21, S8, R::Div4, TABELA(Ignicao.IgnicaoXTempAr)},
    // 6. function codes of the outputs and inputs (Ignicao1 has no byte)
    {E::EntradasESaidas, L::EntradasESaidas, ECU, 637, 1, U8, R::Valor, ALVO(EntradaSaida.Saida1)},
    {E::EntradasESaidas, L::EntradasESaidas, ECU, 638, 1, U8, R::Valor, ALVO(EntradaSaida.Saida2)},
    {E::EntradasESaidas, L::EntradasESaidas, ECU, 639, 1, U8, R::Valor, ALVO(EntradaSaida.Saida3)},
    {E::EntradasESaidas, L::EntradasESaidas, ECU, 640, 1, U8, R::Valor, ALVO(EntradaSaida.Saida4)},
    {E::EntradasESaidas, L::EntradasESaidas, ECU, 641, 1, U8, R::Valor, ALVO(EntradaSaida.Ignicao2)},
    {E::EntradasESaidas, L::EntradasESaidas, ECU, 642, 1, U8, R::Valor, ALVO(EntradaSaida.Ignicao3)},
    {E::EntradasESaidas, L::EntradasESaidas, ECU, 643, 1, U8, R::Valor, ALVO(EntradaSaida.Ignicao4)},
    {E::EntradasESaidas, L::EntradasESaidas, ECU, 644, 1, U8, R::Valor, ALVO(EntradaSaida.Entrada1)},
    {E::EntradasESaidas, L::EntradasESaidas, ECU, 645, 1, U8, R::Valor, ALVO(EntradaSaida.Entrada2)},
    {E::EntradasESaidas, L::EntradasESaidas, ECU, 646, 1, U8, R::Valor, ALVO(EntradaSaida.Entrada3)},
    {E::EntradasESaidas, L::EntradasESaidas, ECU, 328, 1, U8, R::Valor, ALVO(EntradaSaida.Entrada4)},
    // 7. alarms: the flags byte, then the limits
    {E::Alertas, L::Alertas, SEMPRE, 837, 1, U8, R::Bit, ALVO(Alertas.Injetores.Ativado), nullptr, 0},
    {E::Alertas, L::Alertas, SEMPRE, 837, 1, U8, R::Bit, ALVO(Alertas.TempMotor.Ativado), nullptr, 1},
    {E::Alertas, L::Alertas, SEMPRE, 837, 1, U8, R::Bit, ALVO(Alertas.Pressao.Ativado), nullptr, 2},
    {E::Alertas, L::Alertas, SEMPRE, 837, 1, U8, R::Bit, ALVO(Alertas.Rotacao.Ativado), nullptr, 3},
    {E::Alertas, L::Alertas, SEMPRE, 837, 1, U8, R::Bit, ALVO(Alertas.Oleo.Ativado), nullptr, 4},
    {E::Alertas, L::Alertas, SEMPRE, 837, 1, U8, R::Bit, ALVO(Alertas.Oleo.AtivadoPressaoBaixa), nullptr, 5},
    {E::Alertas, L::Alertas, SEMPRE, 837, 1, U8, R::Bit, ALVO(Alertas.Oleo.AtivadoPressaoMin), nullptr, 6},
    {E::Alertas, L::Alertas, SEMPRE, 837, 1, U8, R::Bit, ALVO(Alertas.Combustivel.Ativado), nullptr, 7},
    {E::Alertas, L::Alertas, SEMPRE, 485, 1, U8, R::Valor, ALVO(Alertas.Injetores.Porcentagem)},
    {E::Alertas, L::Alertas, SEMPRE, 484, 1, U8, R::Valor, ALVO(Alertas.TempMotor.Temperatura)},
    {E::Alertas, L::Alertas, SEMPRE, 483, 1, U8, R::Div10, ALVO(Alertas.Pressao.Pressao)},
    {E::Alertas, L::Alertas, SEMPRE, 482, 1, U8, R::Vezes100, ALVO(Alertas.Rotacao.Rotacao)},
    {E::Alertas, L::Alertas, SEMPRE, 702, 1, U8, R::Div10, ALVO(Alertas.Oleo.PressaoAlta)},
    {E::Alertas, L::Alertas, SEMPRE, 704, 1, U8, R::Div10, ALVO(Alertas.Oleo.PressaoBaixa)},
    {E::Alertas, L::Alertas, SEMPRE, 705, 1, U8, R::Div10, ALVO(Alertas.Oleo.PressaoBaixa_RPM)},
    {E::Alertas, L::Alertas, SEMPRE, 698, 1, U8, R::Vezes100, ALVO(Alertas.Oleo.RPM_Verificar)},
    {E::Alertas, L::Alertas, SEMPRE, 293, 1, U8, R::Valor, ALVO(Alertas.Oleo.QuandoOcorrerAlerta)},
    {E::Alertas, L::Alertas, SEMPRE, 294, 1, U8, R::Vezes100, ALVO(Alertas.Oleo.LimitarRPMEm)},
    {E::Alertas, L::Alertas, SEMPRE, 845, 1, U8, R::Flag, ALVO(Alertas.Combustivel.AtivadoPressaoDif)},
    {E::Alertas, L::Alertas, SEMPRE, 699, 1, U8, R::Div10, ALVO(Alertas.Combustivel.ToleranciaDiferencial)},
    {E::Alertas, L::Alertas, SEMPRE, 846, 1, U8, R::Div10, ALVO(Alertas.Combustivel.PressaoDeLinha)},
    {E::Alertas, L::Alertas, SEMPRE, 703, 1, U8, R::Div10, ALVO(Alertas.Combustivel.PressaoBaixa)},
    // 8. custom pressure sensors
    {E::SensoresPersonalizados, L::SensoresECalibracoes, SEMPRE, 298, 1, U8, R::Valor, ALVO(Configuracoes.SensorPressaoCombustivelPersonalizado.TensaoEm0Bar)},
    {E::SensoresPersonalizados, L::SensoresECalibracoes, SEMPRE, 299, 1, U8, R::Valor, ALVO(Configuracoes.SensorPressaoCombustivelPersonalizado.TensaoParaPressaoMaxima)},
    {E::SensoresPersonalizados, L::SensoresECalibracoes, SEMPRE, 300, 1, U8, R::Valor, ALVO(Configuracoes.SensorPressaoCombustivelPersonalizado.PressaoMaxima)},
    {E::SensoresPersonalizados, L::SensoresECalibracoes, SEMPRE, 301, 1, U8, R::Valor, ALVO(Configuracoes.SensorPressaoOleoPersonalizado.TensaoEm0Bar)},
    {E::SensoresPersonalizados, L::SensoresECalibracoes, SEMPRE, 302, 1, U8, R::Valor, ALVO(Configuracoes.SensorPressaoOleoPersonalizado.TensaoParaPressaoMaxima)},
    {E::SensoresPersonalizados, L::SensoresECalibracoes, SEMPRE, 303, 1, U8, R::Valor, ALVO(Configuracoes.SensorPressaoOleoPersonalizado.PressaoMaxima)},
    // 9. auxiliary functions (SalvarAjustesAdicionais)
    {E::AjustesAdicionais, L::Datalogger, SEMPRE, 725, 1, U8, R::Flag, ALVO(DataLogger.Ativado)},
    {E::AjustesAdicionais, L::Datalogger, SEMPRE, 727, 1, U8, R::Valor, ALVO(DataLogger.InicioPor)},
    {E::AjustesAdicionais, L::Datalogger, SEMPRE, 728, 1, U8, R::Vezes100, ALVO(DataLogger.RotacaoInicioRPM)},
    {E::AjustesAdicionais, L::Datalogger, SEMPRE, 729, 1, U8, R::Valor, ALVO(DataLogger.TaxaAmostragem)},

    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 458, 1, W16, R::Ticks, ALVO(AjustesAdicionais.PartidaDoMotor.AdicionalDePartidaAFrio)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 434, 1, W16, R::Ticks, ALVO(AjustesAdicionais.PartidaDoMotor.AdicionalDePartidaAQuente)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 437, 1, U8, R::Valor, ALVO(AjustesAdicionais.PartidaDoMotor.TemperaturaFria)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 438, 1, U8, R::Valor, ALVO(AjustesAdicionais.PartidaDoMotor.TemperaturaQuente)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 439, 1, U8, R::Vezes10, ALVO(AjustesAdicionais.PartidaDoMotor.RotacaoMaximaConsideradaPartida)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 694, 1, U8, R::Valor, ALVO(AjustesAdicionais.PartidaDoMotor.AumentoParaOPrimeiroPulso)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 740, 1, U8, R::Graus, ALVO(AjustesAdicionais.PartidaDoMotor.PontoDeIgnicaoNaPartida)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 508, 1, U8, R::Valor, ALVO(AjustesAdicionais.PartidaDoMotor.BancadaB_UtilizarAbaixoDe)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 852, 1, W16, R::Ticks, ALVO(AjustesAdicionais.PartidaDoMotor.BancadaB_PulsoAdicionalPartidaFrio)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 854, 1, W16, R::Ticks, ALVO(AjustesAdicionais.PartidaDoMotor.BancadaB_PulsoAdicionalPartidaQuente)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 847, 1, U8, R::Valor, ALVO(AjustesAdicionais.PartidaDoMotor.EnriquecimentoAposPartidaFrio)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 848, 1, U8, R::Valor, ALVO(AjustesAdicionais.PartidaDoMotor.EnriquecimentoAposPartidaQuente)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 849, 1, U8, R::Div10, ALVO(AjustesAdicionais.PartidaDoMotor.TempoDeDecaimentoParaEnriquecimentoFrio)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 850, 1, U8, R::Div10, ALVO(AjustesAdicionais.PartidaDoMotor.TempoDeDecaimentoParaEnriquecimentoQuente)},

    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 746, 1, U8, R::Flag, ALVO(AjustesAdicionais.LimitadorDeRotacaoEPressao.Ativado)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 431, 1, U8, R::Codigo, ALVO(AjustesAdicionais.LimitadorDeRotacaoEPressao.TipoDeCorte), &kTipoDeCorte},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 440, 1, U8, R::Vezes100, ALVO(AjustesAdicionais.LimitadorDeRotacaoEPressao.RotacaoDeCorte)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 712, 1, U8, R::Div10, ALVO(AjustesAdicionais.LimitadorDeRotacaoEPressao.PressaoDeCorte)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 295, 1, S8, R::Div4, ALVO(AjustesAdicionais.LimitadorDeRotacaoEPressao.PontoAtraso)},

    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 747, 1, U8, R::Flag, ALVO(AjustesAdicionais.CutOff.Ativado)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 441, 1, U8, R::Vezes100, ALVO(AjustesAdicionais.CutOff.CorteComRPMAcimaDe)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 442, 1, U8, R::Div10, ALVO(AjustesAdicionais.CutOff.TempoDeAtrasoNoCorte)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 165, 1, U8, R::Flag, ALVO(AjustesAdicionais.CutOff.BackFire)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 426, 1, U8, R::TempoCorte, ALVO(AjustesAdicionais.CutOff.TempoInjecao)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 427, 1, U8, R::Graus, ALVO(AjustesAdicionais.CutOff.PontoIgnicao)},

    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 748, 1, U8, R::Flag, ALVO(AjustesAdicionais.CorteDeArrancada.Ativado)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 450, 1, U8, R::Vezes100, ALVO(AjustesAdicionais.CorteDeArrancada.CorteEmRPM)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 451, 1, U8, R::Graus, ALVO(AjustesAdicionais.CorteDeArrancada.PontoDeIgnicao)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 452, 1, S8, R::Valor, ALVO(AjustesAdicionais.CorteDeArrancada.Enriquecimento)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 453, 1, U8, R::Vezes10, ALVO(AjustesAdicionais.CorteDeArrancada.IniciarCorrecaoAntesRPM)},

    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 460, 1, U8, R::Valor, ALVO(AjustesAdicionais.ControleLargada.RPM_Inicial)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 461, 1, U8, R::Valor, ALVO(AjustesAdicionais.ControleLargada.RPM_1)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 462, 1, U8, R::Valor, ALVO(AjustesAdicionais.ControleLargada.RPM_2)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 463, 1, U8, R::Valor, ALVO(AjustesAdicionais.ControleLargada.RPM_3)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 464, 1, U8, R::Valor, ALVO(AjustesAdicionais.ControleLargada.RPM_4)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 465, 1, U8, R::Valor, ALVO(AjustesAdicionais.ControleLargada.RPM_5)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 466, 1, U8, R::Valor, ALVO(AjustesAdicionais.ControleLargada.RPM_Final)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 467, 1, U8, R::Valor, ALVO(AjustesAdicionais.ControleLargada.Tempo_Inicial)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 468, 1, U8, R::Valor, ALVO(AjustesAdicionais.ControleLargada.Tempo_1)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 469, 1, U8, R::Valor, ALVO(AjustesAdicionais.ControleLargada.Tempo_2)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 470, 1, U8, R::Valor, ALVO(AjustesAdicionais.ControleLargada.Tempo_3)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 471, 1, U8, R::Valor, ALVO(AjustesAdicionais.ControleLargada.Tempo_4)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 472, 1, U8, R::Valor, ALVO(AjustesAdicionais.ControleLargada.Tempo_5)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 473, 1, U8, R::Valor, ALVO(AjustesAdicionais.ControleLargada.Tempo_Final)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 474, 1, U8, R::Flag, ALVO(AjustesAdicionais.ControleLargada.Ativado)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 332, 1, S8, R::Div4, ALVO(AjustesAdicionais.ControleLargada.AtrasoPonto)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 333, 1, U8, R::Vezes10, ALVO(AjustesAdicionais.ControleLargada.AplicarPontoAntes)},

    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 706, 1, U8, R::Flag, ALVO(AjustesAdicionais.ControleDeLentaPorPonto.Ativado)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 707, 1, U8, R::Vezes10, ALVO(AjustesAdicionais.ControleDeLentaPorPonto.RotacaoAlvoFrio)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 708, 1, U8, R::Vezes10, ALVO(AjustesAdicionais.ControleDeLentaPorPonto.RotacaoAlvoQuente)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 709, 1, U8, R::Valor, ALVO(AjustesAdicionais.ControleDeLentaPorPonto.NivelReacao)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 710, 1, U8, R::Graus, ALVO(AjustesAdicionais.ControleDeLentaPorPonto.PontoIgnicaoMinimo)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 711, 1, U8, R::Graus, ALVO(AjustesAdicionais.ControleDeLentaPorPonto.PontoIgnicaoMaximo)},

    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 696, 1, U8, R::Flag, ALVO(AjustesAdicionais.ModoBurnout.Ativado)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 502, 1, U8, R::Valor, ALVO(AjustesAdicionais.ModoBurnout.CorteArrancadaRPM)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 503, 1, U8, R::Valor, ALVO(AjustesAdicionais.ModoBurnout.LimitadorFinalRPM)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 296, 1, U8, R::Graus, ALVO(AjustesAdicionais.ModoBurnout.PontoFixoNoCorte)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 297, 1, S8, R::Valor, ALVO(AjustesAdicionais.ModoBurnout.EnriquecimentoCombustivel)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 750, 1, U8, R::Flag, ALVO(AjustesAdicionais.ModoBurnout.AtivadoModoDesliga)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 751, 1, U8, R::Valor, ALVO(AjustesAdicionais.ModoBurnout.DesligarModoRPMAbaixo)},

    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 504, 1, U8, R::Valor, ALVO(AjustesAdicionais.Eletroventilador.AcionarAcima)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 505, 1, U8, R::Valor, ALVO(AjustesAdicionais.Eletroventilador.DesacionarAbaixo)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 843, 1, U8, R::Valor, ALVO(AjustesAdicionais.Eletroventilador.CorrecaoComb)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 844, 1, S8, R::Div4, ALVO(AjustesAdicionais.Eletroventilador.CorrecaoPonto)},

    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 445, 1, U8, R::Vezes10, ALVO(AjustesAdicionais.AtuadorDeLenta.AcionarAtuadorAcimaDeRPM)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 446, 1, U8, R::Valor, ALVO(AjustesAdicionais.AtuadorDeLenta.DesligarAtuadorAcimaDeTemperatura)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 447, 1, U8, R::Div10, ALVO(AjustesAdicionais.AtuadorDeLenta.AcionarAtuadorNaPartidaPor)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 448, 1, U8, R::Div10, ALVO(AjustesAdicionais.AtuadorDeLenta.PermanecerAcionadoPor)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 449, 1, U8, R::Valor, ALVO(AjustesAdicionais.AtuadorDeLenta.QuandoAcionadoEnriquecer)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 491, 1, U8, R::Div4, ALVO(AjustesAdicionais.AtuadorDeLenta.QuandoAcionadoSomarAoPontoPrincipal)},

    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 752, 1, U8, R::Flag, ALVO(AjustesAdicionais.ShiftAlert.Ativado)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 753, 1, U8, R::Flag, ALVO(AjustesAdicionais.ShiftAlert.AtivadoAuxiliar)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 486, 1, U8, R::Vezes100, ALVO(AjustesAdicionais.ShiftAlert.RotacaoAlertaInterno)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 754, 1, U8, R::Vezes100, ALVO(AjustesAdicionais.ShiftAlert.RotacaoAuxiliar)},

    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 738, 1, U8, R::Codigo, ALVO(AjustesAdicionais.BombaCombustivel), &kBombaCombustivel},

    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 833, 1, U8, R::Flag, ALVO(AjustesAdicionais.ComandoVariavel.Ativado)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 730, 1, U8, R::Vezes100, ALVO(AjustesAdicionais.ComandoVariavel.RotacaoAtiva)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 749, 1, U8, R::Vezes100, ALVO(AjustesAdicionais.ComandoVariavel.RotacaoDesativa)},

    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 834, 1, U8, R::Flag, ALVO(AjustesAdicionais.ControleDeBOOST.Ativado)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 327, 1, U8, R::Flag, ALVO(AjustesAdicionais.ControleDeBOOST.NitroAtivado)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 114, 1, S8, R::Div4, ALVO(AjustesAdicionais.ControleDeBOOST.PontoIgnicao)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 324, 1, U8, R::Valor, ALVO(AjustesAdicionais.ControleDeBOOST.CorrecaoCombustivel)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 755, 1, U8, R::Valor, ALVO(AjustesAdicionais.ControleDeBOOST.TPSAcimaDe)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 756, 1, U8, R::Codigo, ALVO(AjustesAdicionais.ControleDeBOOST.SinalDeSaida), &kSinalDeSaida},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 757, 33, U8, R::Valor, TABELA(AjustesAdicionais.ControleDeBOOST.Boost)},

    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 477, 1, U8, R::Flag, ALVO(AjustesAdicionais.MalhaFechadaPorSonda.Ativado)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 719, 1, S8, R::Div100, ALVO(AjustesAdicionais.MalhaFechadaPorSonda.PressaoDeInicioCorrecao)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 478, 1, S8, R::Div100, ALVO(AjustesAdicionais.MalhaFechadaPorSonda.PressaoMaximaParaCorrecao)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 718, 1, S8, R::Div100, ALVO(AjustesAdicionais.MalhaFechadaPorSonda.PressaoInicioDeCarga)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 479, 1, U8, R::Div100, ALVO(AjustesAdicionais.MalhaFechadaPorSonda.LambdaNegativaAteInicioCarga)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 480, 1, U8, R::Div100, ALVO(AjustesAdicionais.MalhaFechadaPorSonda.LambdaDeCargaAte0Bar)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 481, 1, U8, R::Div100, ALVO(AjustesAdicionais.MalhaFechadaPorSonda.Lambda0BarAtePressaoPositiva)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 723, 1, U8, R::Valor, ALVO(AjustesAdicionais.MalhaFechadaPorSonda.IntervaloIgnicao)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 722, 1, U8, R::Valor, ALVO(AjustesAdicionais.MalhaFechadaPorSonda.CorrecaoPositiva)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 721, 1, S8, R::Valor, ALVO(AjustesAdicionais.MalhaFechadaPorSonda.CorrecaoNegativa)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 430, 1, U8, R::Valor, ALVO(AjustesAdicionais.MalhaFechadaPorSonda.TemperaturaInicioCorrecao)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 731, 1, U8, R::Flag, ALVO(AjustesAdicionais.MalhaFechadaPorSonda.AtivarAutoMapeamento)},

    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 501, 1, U8, R::Flag, ALVO(AjustesAdicionais.AntiLag.Ativado)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 497, 1, U8, R::Div100, ALVO(AjustesAdicionais.AntiLag.IniciarEm)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 498, 1, U8, R::Div10, ALVO(AjustesAdicionais.AntiLag.TerminarEm)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 499, 1, S8, R::Div4, ALVO(AjustesAdicionais.AntiLag.AtrasarPonto)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 500, 1, U8, R::Valor, ALVO(AjustesAdicionais.AntiLag.Enriquecer)},

    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 720, 1, U8, R::Codigo, ALVO(AjustesAdicionais.ConfiguracaoSondaLambda.TipoDeSonda), &kTipoDeSonda},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 304, 1, W16, R::Valor, ALVO(AjustesAdicionais.ConfiguracaoSondaLambda.ValorLambdaLow)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 306, 1, W16, R::Valor, ALVO(AjustesAdicionais.ConfiguracaoSondaLambda.ValorLambdaHigh)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 308, 1, W16, R::Valor, ALVO(AjustesAdicionais.ConfiguracaoSondaLambda.ValorTensaoLow)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 310, 1, W16, R::Valor, ALVO(AjustesAdicionais.ConfiguracaoSondaLambda.ValorTensaoHigh)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 312, 1, S8, R::Valor, ALVO(AjustesAdicionais.ConfiguracaoSondaLambda.ValorAjusteLambda)},

    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 331, 1, U8, R::Valor, ALVO(AjustesAdicionais.PartidaNaTela.Tipo)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 439, 1, U8, R::Vezes10, ALVO(AjustesAdicionais.PartidaNaTela.RPMDesliga)},

    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 325, 1, U8, R::Flag, ALVO(AjustesAdicionais.ShiftGear.Ativado)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 732, 1, U8, R::Vezes10, ALVO(AjustesAdicionais.ShiftGear.TempoCorteMS)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 326, 1, U8, R::Valor, ALVO(AjustesAdicionais.ShiftGear.TPSMinimo)},
    {E::AjustesAdicionais, L::AjustesAdicionais, SEMPRE, 166, 1, U8, R::Valor, ALVO(AjustesAdicionais.ShiftGear.BotaoInvertido)},
    // 10. boost axes (SalvarBoostTemp): BoostTemp entry 0 is always 0 and has no byte
    {E::BoostTemp, L::BoostTemp, SEMPRE, 159, 7, U8, R::EixoBoost, TABELA(AjustesAdicionais.ControleDeBOOST.BoostTemp), nullptr, 1, marcadoresBoostTemp, padroesBoostTemp},
    {E::BoostTemp, L::BoostTemp, SEMPRE, 96, 8, U8, R::EixoBoost, TABELA(AjustesAdicionais.ControleDeBOOST.BoostPerc), nullptr, 0, marcadoresBoostPerc, padroesBoostPerc},
    // 11. dwell (SalvarControleDwell); a word of 249, 249 is unset and reads as its default
    {E::ControleDwell, L::ControleDwell, SEMPRE, 104, 1, W16, R::Microssegundos, ALVO(Ignicao.ControleDwell.Volt8), nullptr, 0x126D},
    {E::ControleDwell, L::ControleDwell, SEMPRE, 106, 1, W16, R::Microssegundos, ALVO(Ignicao.ControleDwell.Volt10), nullptr, 0x0D45},
    {E::ControleDwell, L::ControleDwell, SEMPRE, 108, 1, W16, R::Microssegundos, ALVO(Ignicao.ControleDwell.Volt12), nullptr, 0x0D45},
    {E::ControleDwell, L::ControleDwell, SEMPRE, 110, 1, W16, R::Microssegundos, ALVO(Ignicao.ControleDwell.Volt14), nullptr, 0x0CE5},
    {E::ControleDwell, L::ControleDwell, SEMPRE, 112, 1, W16, R::Microssegundos, ALVO(Ignicao.ControleDwell.Volt16), nullptr, 0x0CE5},
    // 12. display (written only for a map of version 2 or more)
    {E::Exibicao, L::Configuracoes, ECU, 454, 1, U8, R::Valor, ALVO(Interfaces.IluminacaoDia)},
    {E::Exibicao, L::Configuracoes, ECU, 490, 1, U8, R::Valor, ALVO(Interfaces.IluminacaoNoite)},
    {E::Exibicao, L::Configuracoes, ECU, 506, 1, U8, R::Flag, ALVO(Interfaces.BEEP)},
};

} // namespace

// Returns every row in the order written, which the table's own comment gives as Salvar's order.
// The span refers to a static array, so it stays valid while the program runs. Rows can overlap:
// InjecaoXRPM's entries 80..98 share bytes 96..114 with BoostPerc, the dwell words at 104..113 and
// ControleDeBOOST.PontoIgnicao at 114.
std::span<const TCampo> Campos()
{
    // The array converts to a span of its full length. More overlaps: IgnicaoXRPM's 100 bytes from
    // 213 end at 312, so its entries 80..99 share bytes 293..312 with the oil alarm, limiter,
    // burnout, custom-sensor and lambda-probe fields. IgnicaoXMAP's 31 bytes from 334 end at 364,
    // so its entries 29 and 30 are IgnicaoXTempMotor's first two bytes.
    return tabela;
}

// Finds a row by its stringised path, compared exactly and case by case.
// "Ignicao.ControleDwell.Volt8" gives the dwell row at byte 104, while "Ignicao.ControleDwell" or
// a path written with spaces gives none.
const TCampo *CampoPorNome(const char *nome)
{
    // A linear scan over all rows, in table order; the first row whose name matches is returned.
    for (const TCampo &c : tabela)
        if (std::strcmp(c.alvo.nome, nome) == 0) return &c;
    // Returns nullptr for a path the table does not name. This includes EntradaSaida.Ignicao1,
    // which has no byte and so no row.
    return nullptr;
}

} // namespace campos
