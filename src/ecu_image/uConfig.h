#pragma once
// Conversions between the ECU's raw values and engineering units, and the
// program's single TConfig object.
//
// Every conversion works on the exact decimal value (0.3 bar is 0.3): the Currency
// forms are the real ones; the double forms read the double as the decimal it
// prints as (Currency::fromDouble) and throw EConvertError for NaN or huge values.
// Conversions to raw values truncate toward zero, except MsToDeadTimeByte, which
// rounds half to even.

#include "Currency.h"

#include <cstdint>

class TConfig {
public:
    // Raises Exception("O objeto Evento já foi criado.") when the instance exists.
    TConfig();
    virtual ~TConfig();
    TConfig(const TConfig &) = delete;
    TConfig &operator=(const TConfig &) = delete;
};

// The module's instance; nullptr until a TConfig is created.
TConfig *InstanciaConfig();

// Injector timer ticks of 1.06 us.
Currency TicksToMs(uint8_t low, uint8_t high); // rounded to four decimals
int64_t MsToTicks(Currency ms);                // truncated(ms x 1000 / 1.06)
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

// Battery correction byte: truncated(ms x 10000 / 106).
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
