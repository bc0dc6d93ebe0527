#pragma once
// Conversions between the ECU's raw values and engineering units, and the
// program's single TConfig object.
//
// Every conversion works on the exact decimal value (0.3 bar is 0.3): the Currency
// forms are the real ones; the double forms read the double as the decimal it
// prints as (Currency::fromDouble) and throw EConvertError for NaN or huge values.
// Conversions to raw values of exact scalings truncate toward zero; those whose
// decoding rounds (ticks, dead time, battery) take the nearest code, ties to even,
// so decoding and encoding again gives back the same code.

#include "Currency.h"

#include <cstdint>

class TField;

class TConfig {
public:
    // Raises Exception("O objeto Evento já foi criado.") when the instance exists.
    TConfig();
    virtual ~TConfig();
    TConfig(const TConfig &) = delete;
    TConfig &operator=(const TConfig &) = delete;

    // ---- chart axis bounds and snapping (uConfigGraficos.cpp) ----
    // Bound of a chart's value axis from the largest (Max) or smallest (Min) value
    // shown: correction percent, milliseconds, ignition degrees. Never fail.
    double ChartDrawMax(double pValor) const;
    double ChartDrawMin(double pValor) const;
    double ChartDrawMS(double pValor) const;
    double ChartDrawMSMin(double pValor) const;
    double ChartDrawPontoMax(double pValor) const;
    double ChartDrawPontoMin(double pValor) const;
    // Rounded to the whole rpm, then up to the next multiple of 100.
    double RotacaoTrunc(double pValor) const;
    // Quarter degrees by the fraction; a negative angle snaps as its magnitude does.
    double TruncIgnicao(double pValor) const;

    // ---- dataset field text handlers and step snappers (uConfigCampos.cpp) ----
    // Each reads Text in the program's number format (EConvertError, nothing stored,
    // when it is not a number), keeps it within the field's limits, snaps it and
    // stores it in Sender; an empty text stores the old value or 0 unlimited.
    void RotacaoSetText(TField *Sender, const QString &Text) const;
    void RotacaoMin100SetText(TField *Sender, const QString &Text) const;
    void RPMAbaixoSetText(TField *Sender, const QString &Text) const;
    void RPMCutOffSetText(TField *Sender, const QString &Text) const;
    void SegundosSetText(TField *Sender, const QString &Text) const;
    void IgnicaoCorrecaoSetText(TField *Sender, const QString &Text) const;
    void IgnicaoCorrecaoMAP_TempMotorSetText(TField *Sender, const QString &Text) const;
    void IgnicaoCorrecaoTempArSetText(TField *Sender, const QString &Text) const;
    void IgnicaoRotacaoSetText(TField *Sender, const QString &Text) const;
    void IgnicaoSettext(TField *Sender, const QString &Text) const;
    void IgnicaoDwell0RPM(TField *Sender, const QString &Text) const;
    void IgnicaoDwell250RPM(TField *Sender, const QString &Text) const;
    void IgnicaoDwellRPM(TField *Sender, const QString &Text) const;
    void MAPSetText(TField *Sender, const QString &Text) const;
    void MotorFrioSetText(TField *Sender, const QString &Text) const;
    void PartidaFrioSetText(TField *Sender, const QString &Text) const;
    void PercentualSetText(TField *Sender, const QString &Text) const;
    void PercentualGRIDSetText(TField *Sender, const QString &Text) const;
    void TemperaturaSetText(TField *Sender, const QString &Text) const;
    void TemperaturaPercSetText(TField *Sender, const QString &Text) const;
    void TempoLargadaSetText(TField *Sender, const QString &Text) const;
    void TIBateriaSetText(TField *Sender, const QString &Text) const;
    void TIGridSetText(TField *Sender, const QString &Text) const;
    void TPSSetText(TField *Sender, const QString &Text) const;
    void TPS0_10SetText(TField *Sender, const QString &Text) const;
    void TPS10SetText(TField *Sender, const QString &Text) const;
    void TPSAbaixoSetText(TField *Sender, const QString &Text) const;
    void TPSVariarSetText(TField *Sender, const QString &Text) const;
    void AceleracaoRapidaSetText(TField *Sender, const QString &Text) const;
    void BoosterSetText(TField *Sender, const QString &Text) const;
    void CorrecaoPositiva(TField *Sender, const QString &Text) const;
    void CorrecaoNegativa(TField *Sender, const QString &Text) const;
    void CorrecaoSetText(TField *Sender, const QString &Text, double FValorMin, double FValorMax) const;

    // Step snappers: the value is read as the decimal it prints as (four decimals);
    // a negative fraction is left as it is.
    double Trunc10Ms(double pValor) const;
    double Trunc5_5(double pValor) const;
    double TruncDouble(double pValor) const;
    double TruncDwell20(double pValor) const;
    double TruncMs(double pValor) const;
    double TruncPercentual(double pValor) const;
    double TruncMAP(double pValor) const;
    double TruncRPM10(double pValor) const;
    double TruncRotacao50_50(double pValor) const;
    double ObjetivoSonda(double pValor) const;
    // Percent code of the image: 0..65 -> -95..-30, 66..184 -> half steps, 185..255 -> 30..100.
    double RetornarPercentual(int pValor) const;
};

// The module's instance; nullptr until a TConfig is created.
TConfig *InstanciaConfig();
// The program's instance, created on first use and kept to the end.
TConfig *Config();
// Acceleration enrichment in steps of 0.04, within 0..12.
double TruncAceleracaoRapida(bool pFlag, double pValor);

// Injector timer ticks of 1.06 us.
Currency TicksToMs(uint8_t low, uint8_t high); // rounded to four decimals
int64_t MsToTicks(Currency ms);                // ms x 1000 / 1.06, nearest, ties to even
uint8_t MsToTicksLo(Currency ms);
uint8_t MsToTicksHi(Currency ms);
uint8_t MsToTicksLo(double ms);
uint8_t MsToTicksHi(double ms);

// Dead time in units of 16 ticks.
int64_t MsToDeadTimeByte(Currency ms); // rounded
int64_t MsToDeadTimeByteTrunc(Currency ms);
int64_t MsToDeadTimeByte(double ms);
int64_t MsToDeadTimeByteTrunc(double ms);
double DeadTimeByteToMs(double b);

// Battery correction byte: ms x 10000 / 106, nearest, ties to even.
int64_t MsToBateriaByte(Currency ms);
int64_t MsToBateriaByte(double ms);

// Ignition byte: degrees x 4 + 60.
int64_t GrausToByte(Currency graus);
int64_t GrausToByte(double graus);
double ByteToGraus(double b);

int ByteTimes10(uint8_t b);
int ByteTimes100(uint8_t b);
int IntDiv10(int v);
int IntDiv100(int v);
int64_t TruncDiv10(Currency v);
int64_t TruncDiv100(Currency v);
int64_t TruncTimes10(Currency v);
int64_t TruncTimes100(Currency v);
int64_t TruncDiv10(double v);
int64_t TruncDiv100(double v);
int64_t TruncTimes10(double v);
int64_t TruncTimes100(double v);
int BoolToByte(bool v);
