/*
 * Keeps the logger's settings in Config.ini beside the program. The main-section flags and strings
 * go through the TIniFile on every get and set call. The fifteen channel ranges are loaded into
 * FCanais by the constructor and later served from memory by Canal. ConfigLogger hands out one
 * instance, created on its first call.
 */
#include "uConfigLogger.h"

#include "AppEnv.h"
#include "IniFile.h"
#include "SysUtils.h"

namespace {
// Default lower and upper axis limits for a channel, used when its section lacks the "Min" or
// "Max" key.
struct Faixa {
    double min;
    double max;
};
// Defaults by channel number: lambda, rpm, MAP, TPS, advance, injection time A, duty A,
// injection time B, duty B, battery, engine and air temperature, oil and fuel pressure,
// closed-loop correction.
constexpr Faixa kFaixas[TConfigLogger::NumCanais] = {
    {0.65, 1.3}, {0, 16000}, {-1, 5}, {0, 100}, {-20, 50}, {0, 12}, {0, 200}, {0, 12},
    {0, 200},    {0, 16},    {0, 180}, {0, 180}, {0, 10}, {0, 10}, {0, 200},
};
} // namespace

// FIni is declared before FCanais, so the file is open before CarregarCanais reads from it.
TConfigLogger::TConfigLogger()
    : FIni(std::make_unique<TIniFile>(AppPath() + QStringLiteral("Config.ini"))), sPrincipal(QStringLiteral("PRINCIPAL"))
{
    CarregarCanais();
}

TConfigLogger::~TConfigLogger() = default;

void TConfigLogger::CarregarCanais()
{
    // Channel id reads section "canal" + id: id 3 reads "canal3", falling back to 0 and 100. Nome
    // and Habilitado are never read here and keep their current values. A second call overwrites
    // Min, Max and Automatico in place, so references already taken from Canal stay valid.
    for (int id = 0; id < NumCanais; ++id) {
        TCanal &c = FCanais[size_t(id)];
        c.SetId(id);
        const QString section = QStringLiteral("canal") + QString::number(id);
        c.SetMin(FIni->ReadFloat(section, QStringLiteral("Min"), kFaixas[id].min));
        c.SetMax(FIni->ReadFloat(section, QStringLiteral("Max"), kFaixas[id].max));
        // With no "Automatico" key, every channel scales itself.
        c.SetAutomatico(FIni->ReadBool(section, QStringLiteral("Automatico"), true));
    }
}

TCanal &TConfigLogger::Canal(int Id)
{
    // Canal(15) or Canal(-1) throws instead of reaching outside the array.
    if (Id < 0 || Id >= NumCanais) throw Exception(QStringLiteral("Canal inválido: %1").arg(Id));
    return FCanais[size_t(Id)];
}

// A flag is true only when the stored integer is exactly 1: a stored 2 reads as false. def is
// returned only when the key is absent.
bool TConfigLogger::readFlag(const QString &key, int def) const { return FIni->ReadInteger(sPrincipal, key, def) == 1; }

bool TConfigLogger::ModoDebug() const { return readFlag(QStringLiteral("ModoDebug"), 0); }
void TConfigLogger::SetModoDebug(bool v) { FIni->WriteInteger(sPrincipal, QStringLiteral("ModoDebug"), v ? 1 : 0); }

QString TConfigLogger::PortaCOM() const { return FIni->ReadString(sPrincipal, QStringLiteral("PortaCOM"), QString()); }
void TConfigLogger::SetPortaCOM(const QString &v) { FIni->WriteString(sPrincipal, QStringLiteral("PortaCOM"), v); }

// Defaults to 1, so with no key in the file the update check is on.
bool TConfigLogger::AtualizacaoAutomatica() const { return readFlag(QStringLiteral("AtualizacaoAutomatica"), 1); }
void TConfigLogger::SetAtualizacaoAutomatica(bool v)
{
    FIni->WriteInteger(sPrincipal, QStringLiteral("AtualizacaoAutomatica"), v ? 1 : 0);
}

// Stored under the key "SalvarArquivoDebug", not "SalvarArquivo".
QString TConfigLogger::SalvarArquivo() const
{
    return FIni->ReadString(sPrincipal, QStringLiteral("SalvarArquivoDebug"), QString());
}
void TConfigLogger::SetSalvarArquivo(const QString &v) { FIni->WriteString(sPrincipal, QStringLiteral("SalvarArquivoDebug"), v); }

// Read-only: the class has no setter for this key.
bool TConfigLogger::ModoLista() const { return readFlag(QStringLiteral("ModoLista"), 0); }

TConfigLogger &ConfigLogger()
{
    // A function-local static is created on the first call, after whatever setup ran before it,
    // and destroyed at program exit.
    static const std::unique_ptr<TConfigLogger> instance = std::make_unique<TConfigLogger>();
    return *instance;
}
