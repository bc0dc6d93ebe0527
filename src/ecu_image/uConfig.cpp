#include "uConfig.h"
#include "SysUtils.h"

static TConfig *g_config = nullptr;

TConfig::TConfig()
{
    if (g_config) throw Exception(QStringLiteral("O objeto Evento já foi criado."));
    g_config = this;
}

TConfig::~TConfig()
{
    if (g_config == this) g_config = nullptr;
}

TConfig *InstanciaConfig()
{
    return g_config;
}

// A Currency raw value is the engineering value x 10^4; every quotient below is
// exact in 128 bits. Where the decoder rounds (ticks, cut-off time) or keeps a
// fraction the ECU cannot hold (battery), the conversion back takes the nearest
// code, ties to even, so a decoded value converts back to the code it came from.

Currency TicksToMs(uint8_t low, uint8_t high)
{
    const int64_t ticks = int64_t(high) * 256 + low;
    return Currency::fromRaw(DivRoundHalfEven(__int128(ticks) * 106, 10)); // ticks x 10.6
}

int64_t MsToTicks(Currency ms)
{
    return DivRoundHalfEven(__int128(ms.raw()) * 10, 106);
}

uint8_t MsToTicksLo(Currency ms) { return uint8_t(MsToTicks(ms) & 0xFF); }
uint8_t MsToTicksHi(Currency ms) { return uint8_t((MsToTicks(ms) >> 8) & 0xFF); }
uint8_t MsToTicksLo(double ms) { return MsToTicksLo(Currency::fromDouble(ms)); }
uint8_t MsToTicksHi(double ms) { return MsToTicksHi(Currency::fromDouble(ms)); }

// ms x 1000 / 1.06 / 16 = raw x 10 / 1696
int64_t MsToDeadTimeByte(Currency ms) { return DivRoundHalfEven(__int128(ms.raw()) * 10, 1696); }
int64_t MsToDeadTimeByteTrunc(Currency ms) { return int64_t(__int128(ms.raw()) * 10 / 1696); }
int64_t MsToDeadTimeByte(double ms) { return MsToDeadTimeByte(Currency::fromDouble(ms)); }
int64_t MsToDeadTimeByteTrunc(double ms) { return MsToDeadTimeByteTrunc(Currency::fromDouble(ms)); }

double DeadTimeByteToMs(double b)
{
    return b * 1696 / 100000;
}

int64_t MsToBateriaByte(Currency ms) { return DivRoundHalfEven(ms.raw(), 106); }
int64_t MsToBateriaByte(double ms) { return MsToBateriaByte(Currency::fromDouble(ms)); }

int64_t GrausToByte(Currency graus) { return int64_t((__int128(graus.raw()) * 4 + 600000) / 10000); }
int64_t GrausToByte(double graus) { return GrausToByte(Currency::fromDouble(graus)); }

double ByteToGraus(double b)
{
    return (b - 60) / 4;
}

int ByteTimes10(uint8_t b) { return b * 10; }
int ByteTimes100(uint8_t b) { return b * 100; }
int IntDiv10(int v) { return v / 10; }
int IntDiv100(int v) { return v / 100; }

int64_t TruncDiv10(Currency v) { return v.raw() / 100000; }
int64_t TruncDiv100(Currency v) { return v.raw() / 1000000; }
int64_t TruncTimes10(Currency v) { return v.raw() / 1000; }
int64_t TruncTimes100(Currency v) { return v.raw() / 100; }
int64_t TruncDiv10(double v) { return TruncDiv10(Currency::fromDouble(v)); }
int64_t TruncDiv100(double v) { return TruncDiv100(Currency::fromDouble(v)); }
int64_t TruncTimes10(double v) { return TruncTimes10(Currency::fromDouble(v)); }
int64_t TruncTimes100(double v) { return TruncTimes100(Currency::fromDouble(v)); }

int BoolToByte(bool v) { return v ? 1 : 0; }
