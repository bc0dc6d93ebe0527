/*
 * Reads and writes typed settings as text through two callbacks, FOnRead and FOnWrite. Each typed
 * Read turns its default into text, passes it with the key to FOnRead and parses the text that
 * comes back, falling back to the default when that text does not parse. Numbers and dates use one
 * fixed format, so the stored text does not depend on the user's locale. The range overloads then
 * pass the value through inRange, and the Dec, Date and Time variants cut the value, the default
 * and the limits the same way before comparing.
 */
#include "EuConfig.h"

#include <cmath>

namespace {

// Stored numbers and dates never follow the user's format settings.
const TFormatSettings &fixedFormat()
{
    // The format is built once, on the first call; C++ makes this static's initialization
    // thread-safe.
    static const TFormatSettings fs = [] {
        TFormatSettings f;
        f.DecimalSeparator = u'.';
        f.ThousandSeparator = u',';
        f.DateSeparator = u'/';
        f.TimeSeparator = u':';
        f.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
        f.LongTimeFormat = QStringLiteral("hh:nn:ss");
        return f;
    }();
    return fs;
}

QString floatText(double v) { return FloatToStr(v, fixedFormat()); }
// The date alone at midnight, else "dd/mm/yyyy hh:nn:ss".
QString dateTimeText(TDateTime v) { return DateTimeToStr(v, fixedFormat()); }

// A value outside the range falls back to the default, and a default that is itself outside falls
// back to min: inRange(50, 200, 0, 100) gives 0.
template <typename T> T inRange(T value, T def, T min, T max)
{
    if (value >= min && value <= max) return value;
    return (def >= min && def <= max) ? def : min;
}

} // namespace

double TruncarDecimais(double x, int decimals)
{
    // Zero, the infinities and NaN come back unchanged.
    if (!std::isfinite(x) || x == 0) return x;
    // Cut the 15-significant-digit decimal text, the value as the program shows and
    // stores it, so no binary fraction (0.29 = 0.28999...) loses a unit.
    const QString e = QString::number(std::fabs(x), 'e', 14);
    // Worked example, 0.2899 with 2 decimals: the text 2.89900000000000e-01 gives the digits
    // 289900000000000 and the exponent -1. Then keep = -1+1+2 = 2, the digits become 28, and the
    // result is 28e-2 = 0.28.
    const int ePos = int(e.indexOf(u'e'));
    QString digits = e.left(ePos);
    digits.remove(1, 1);
    const int exponent = e.mid(ePos + 1).toInt();
    const int keep = exponent + 1 + decimals;
    // Asking for more decimals than the 15 significant digits hold returns x as it is.
    if (keep >= digits.size()) return x;
    // A keep of zero or less means every significant digit lies below the decimals kept: 0.004
    // with 2 decimals gives keep 0, so the result is 0.
    if (keep <= 0) return 0.0;
    digits.truncate(keep);
    const double r = QStringLiteral("%1e%2").arg(digits).arg(exponent - keep + 1).toDouble();
    // The sign is put back here because the text was built from the absolute value.
    return x < 0 ? -r : r;
}

void TEuConfig::DoRead(const QString &Ident, const QString &DefValue, QString &Value)
{
    // With no FOnRead set, Value stays empty, so readText returns an empty string, even for
    // ReadString called with a default.
    if (FOnRead) FOnRead(this, Ident, DefValue, Value);
}

void TEuConfig::DoWrite(const QString &Ident, const QString &Value)
{
    if (FOnWrite) FOnWrite(this, Ident, Value);
}

QString TEuConfig::readText(const QString &Ident, const QString &DefValue)
{
    QString value;
    DoRead(Ident, DefValue, value);
    return value;
}

// ---- strings -------------------------------------------------------------------

QString TEuConfig::ReadString(const QString &Ident, const QString &DefValue) { return readText(Ident, DefValue); }
QString TEuConfig::ReadString(const QString &Ident) { return ReadString(Ident, QString()); }
void TEuConfig::WriteString(const QString &Ident, const QString &Value) { DoWrite(Ident, Value); }

// ---- integers ------------------------------------------------------------------

int TEuConfig::ReadInteger(const QString &Ident, int DefValue)
{
    // The default goes to the handler as text, so a handler that returns it unchanged gives back
    // DefValue.
    return StrToIntDef(readText(Ident, QString::number(DefValue)), DefValue);
}

int TEuConfig::ReadInteger(const QString &Ident, int DefValue, int MinValue, int MaxValue)
{
    return inRange(ReadInteger(Ident, DefValue), DefValue, MinValue, MaxValue);
}

int TEuConfig::ReadInteger(const QString &Ident) { return ReadInteger(Ident, 0); }
void TEuConfig::WriteInteger(const QString &Ident, int Value) { DoWrite(Ident, QString::number(Value)); }

// ---- floats --------------------------------------------------------------------

double TEuConfig::ReadFloat(const QString &Ident, double DefValue)
{
    double v;
    // The text is parsed with the fixed format, so 1.5 must come back with a point whatever the
    // locale; unparsable text gives DefValue.
    return TryStrToFloat(readText(Ident, floatText(DefValue)), v, fixedFormat()) ? v : DefValue;
}

double TEuConfig::ReadFloat(const QString &Ident, double DefValue, double MinValue, double MaxValue)
{
    return inRange(ReadFloat(Ident, DefValue), DefValue, MinValue, MaxValue);
}

double TEuConfig::ReadFloat(const QString &Ident) { return ReadFloat(Ident, 0.0); }
void TEuConfig::WriteFloat(const QString &Ident, double Value) { DoWrite(Ident, floatText(Value)); }

double TEuConfig::ReadDec(const QString &Ident, double DefValue, int Decimals)
{
    // Only the default is cut to Decimals here; the stored value is returned as read.
    return ReadFloat(Ident, TruncarDecimais(DefValue, Decimals));
}

double TEuConfig::ReadDec(const QString &Ident, double DefValue, double MinValue, double MaxValue, int Decimals)
{
    const double def = TruncarDecimais(DefValue, Decimals);
    return inRange(ReadFloat(Ident, def), def, TruncarDecimais(MinValue, Decimals),
                   TruncarDecimais(MaxValue, Decimals));
}

double TEuConfig::ReadDec(const QString &Ident, int Decimals) { return ReadDec(Ident, 0.0, Decimals); }

void TEuConfig::WriteDec(const QString &Ident, double Value, int Decimals)
{
    // The value is cut, not rounded: 2.349 with 2 decimals is written as 2.34.
    WriteFloat(Ident, TruncarDecimais(Value, Decimals));
}

// ---- dates and times -----------------------------------------------------------

TDateTime TEuConfig::ReadDateTime(const QString &Ident, TDateTime DefValue)
{
    TDateTime v;
    return TryStrToDateTime(readText(Ident, dateTimeText(DefValue)), v, fixedFormat()) ? v : DefValue;
}

TDateTime TEuConfig::ReadDateTime(const QString &Ident, TDateTime DefValue, TDateTime MinValue, TDateTime MaxValue)
{
    return inRange(ReadDateTime(Ident, DefValue), DefValue, MinValue, MaxValue);
}

TDateTime TEuConfig::ReadDateTime(const QString &Ident) { return ReadDateTime(Ident, 0.0); }
void TEuConfig::WriteDateTime(const QString &Ident, TDateTime Value) { DoWrite(Ident, dateTimeText(Value)); }

// Dates keep the whole days only, times the fraction only, in the value, the default
// and the limits alike.
namespace {
using Part = TDateTime (*)(TDateTime);

TDateTime readPart(TEuConfig &cfg, const QString &ident, TDateTime def, Part part)
{
    // The part is applied both to the default sent out and to the value that comes back, so a
    // stored full date-time still yields only its date or only its time.
    return part(cfg.ReadDateTime(ident, part(def)));
}

TDateTime readPart(TEuConfig &cfg, const QString &ident, TDateTime def, TDateTime min, TDateTime max, Part part)
{
    // The limits pass through the same part, so ReadTime's min and max compare as times of day
    // only.
    return inRange(readPart(cfg, ident, def, part), part(def), part(min), part(max));
}
} // namespace

TDateTime TEuConfig::ReadDate(const QString &Ident, TDateTime DefValue) { return readPart(*this, Ident, DefValue, DateOf); }

TDateTime TEuConfig::ReadDate(const QString &Ident, TDateTime DefValue, TDateTime MinValue, TDateTime MaxValue)
{
    return readPart(*this, Ident, DefValue, MinValue, MaxValue, DateOf);
}

TDateTime TEuConfig::ReadDate(const QString &Ident) { return ReadDate(Ident, 0.0); }
void TEuConfig::WriteDate(const QString &Ident, TDateTime Value) { WriteDateTime(Ident, DateOf(Value)); }

TDateTime TEuConfig::ReadTime(const QString &Ident, TDateTime DefValue) { return readPart(*this, Ident, DefValue, TimeOf); }

TDateTime TEuConfig::ReadTime(const QString &Ident, TDateTime DefValue, TDateTime MinValue, TDateTime MaxValue)
{
    return readPart(*this, Ident, DefValue, MinValue, MaxValue, TimeOf);
}

TDateTime TEuConfig::ReadTime(const QString &Ident) { return ReadTime(Ident, 0.0); }
void TEuConfig::WriteTime(const QString &Ident, TDateTime Value) { WriteDateTime(Ident, TimeOf(Value)); }

// ---- Booleans ------------------------------------------------------------------

bool TEuConfig::ReadBool(const QString &Ident, bool DefValue)
{
    // Only the low byte counts: 256 reads as false, while 1 and 257 read as true.
    return (ReadInteger(Ident, DefValue ? 1 : 0) & 0xFF) != 0;
}

bool TEuConfig::ReadBool(const QString &Ident) { return ReadBool(Ident, false); }
void TEuConfig::WriteBool(const QString &Ident, bool Value) { WriteInteger(Ident, Value ? 1 : 0); }
