/*
 * Reads and writes the program's settings in Config.ini at AppPath(), through a TIniFile the
 * object owns for its whole life. Generic TEuConfig reads and writes go to a section named after
 * the user, colours go to the ConfigPadrao section, and the remaining options go to the Principal
 * or PRINCIPAL section. Each value is read straight from the file, with a fallback default. A
 * single shared instance comes from ConfigLocal.
 */
#include "uConfigLocal.h"

#include "AppEnv.h"
#include "ColorText.h"
#include "IniFile.h"

namespace {
const QString kPrincipal = QStringLiteral("Principal");
const QString kPRINCIPAL = QStringLiteral("PRINCIPAL");
const QString kCores = QStringLiteral("ConfigPadrao");
const QString kIdioma = QStringLiteral("Idioma");
// Indexed by TIdioma, so the order must stay that of tBR, tEN, tFR, tES.
const char *const kIdiomas[] = {"BR", "EN", "FR", "ES"};
} // namespace

TConfigLocal::TConfigLocal(QObject *AOwner)
    : TEuConfig(AOwner), FIni(std::make_unique<TIniFile>(AppPath() + QStringLiteral("Config.ini")))
{
}

TConfigLocal::~TConfigLocal() = default;

// Recomputed on every generic read and write, so each call asks for the user name again.
QString TConfigLocal::SectionName() const { return QStringLiteral("Usuario:") + GetWindowsUserName(); }

void TConfigLocal::DoRead(const QString &Ident, const QString &DefValue, QString &Value)
{
    // Every TEuConfig read lands here with the user's section, so different users keep separate
    // values in one file.
    Value = FIni->ReadString(SectionName(), Ident, DefValue);
}

void TConfigLocal::DoWrite(const QString &Ident, const QString &Value) { FIni->WriteString(SectionName(), Ident, Value); }

// A colour text that does not parse falls back to the key's default.
QColor TConfigLocal::readColor(const QString &key, const QString &def) const
{
    QColor c;
    // The stored text, or def when the key is missing, must parse. A "Linha" key holding text that
    // is no colour gives clYellow, the colour of def.
    if (TryStringToColor(FIni->ReadString(kCores, key, def), c)) return c;
    return StringToColor(def);
}

void TConfigLocal::writeColor(const QString &key, const QColor &value) { FIni->WriteString(kCores, key, ColorToString(value)); }

bool TConfigLocal::readFlag(const QString &section, const QString &key, int def) const
{
    // Only a stored 1 is true, so 0 or 2 read as false. A missing key gives def, which makes
    // DicaAoAbrir and Escuro true by default.
    return FIni->ReadInteger(section, key, def) == 1;
}

QColor TConfigLocal::SCorFundo() const { return readColor(QStringLiteral("Fundo"), QStringLiteral("clInactiveCaptionText")); }
void TConfigLocal::SetSCorFundo(const QColor &v) { writeColor(QStringLiteral("Fundo"), v); }
QColor TConfigLocal::SCorTitulo() const { return readColor(QStringLiteral("Titulo"), QStringLiteral("clWhite")); }
void TConfigLocal::SetSCorTitulo(const QColor &v) { writeColor(QStringLiteral("Titulo"), v); }
QColor TConfigLocal::SCorLeftTitulo() const { return readColor(QStringLiteral("LeftTitulo"), QStringLiteral("clWhite")); }
void TConfigLocal::SetSCorLeftTitulo(const QColor &v) { writeColor(QStringLiteral("LeftTitulo"), v); }
QColor TConfigLocal::SCorLeftLegenda() const { return readColor(QStringLiteral("LeftLegenda"), QStringLiteral("clWhite")); }
void TConfigLocal::SetSCorLeftLegenda(const QColor &v) { writeColor(QStringLiteral("LeftLegenda"), v); }
QColor TConfigLocal::SCorFundoTitulo() const { return readColor(QStringLiteral("FundoTitulo"), QStringLiteral("clWhite")); }
void TConfigLocal::SetSCorFundoTitulo(const QColor &v) { writeColor(QStringLiteral("FundoTitulo"), v); }
QColor TConfigLocal::SCorFundoLegenda() const { return readColor(QStringLiteral("FundoLegenda"), QStringLiteral("clWhite")); }
void TConfigLocal::SetSCorFundoLegenda(const QColor &v) { writeColor(QStringLiteral("FundoLegenda"), v); }
QColor TConfigLocal::SCorLinha() const { return readColor(QStringLiteral("Linha"), QStringLiteral("clYellow")); }
void TConfigLocal::SetSCorLinha(const QColor &v) { writeColor(QStringLiteral("Linha"), v); }
QColor TConfigLocal::SCorLinhaB() const { return readColor(QStringLiteral("LinhaB"), QStringLiteral("clWhite")); }
void TConfigLocal::SetSCorLinhaB(const QColor &v) { writeColor(QStringLiteral("LinhaB"), v); }
QColor TConfigLocal::SCorTrack() const { return TColorToQColor(0x6E655B); }
void TConfigLocal::SetSCorTrack(const QColor &v) { writeColor(QStringLiteral("Track"), v); }

// Some keys live in "Principal" and others in "PRINCIPAL"; keep each key's spelling when moving
// one or adding a new one.
bool TConfigLocal::ModoDebug() const { return readFlag(kPrincipal, QStringLiteral("ModoDEBUG"), 0); }
bool TConfigLocal::DicaAoAbrir() const { return readFlag(kPrincipal, QStringLiteral("DicaAoAbrir"), 1); }
void TConfigLocal::SetDicaAoAbrir(bool v) { FIni->WriteInteger(kPrincipal, QStringLiteral("DicaAoAbrir"), v ? 1 : 0); }

QString TConfigLocal::SalvarArquivo() const
{
    return FIni->ReadString(kPRINCIPAL, QStringLiteral("SalvarArquivoDebug"), QStringLiteral("c\\buff.txt"));
}

QString TConfigLocal::PastaLoggers() const
{
    return MapearPastaWindows(FIni->ReadString(kPRINCIPAL, QStringLiteral("PastaLoggers"), QStringLiteral("C:\\Zembrax\\logs\\")));
}

QString TConfigLocal::PastaMapas() const
{
    return MapearPastaWindows(FIni->ReadString(kPRINCIPAL, QStringLiteral("PastaMapas"), QStringLiteral("C:\\Zembrax\\mapas\\")));
}

bool TConfigLocal::Escuro() const { return readFlag(kPrincipal, QStringLiteral("LayoutEscuro"), 1); }
bool TConfigLocal::TempoReal() const { return readFlag(kPRINCIPAL, QStringLiteral("TempoReal"), 0); }

TIdioma TConfigLocal::Idioma() const
{
    // Exact and case-sensitive: "en" is not English.
    const QString v = FIni->ReadString(kPrincipal, kIdioma, QStringLiteral("BR"));
    // Any other stored value, the default "BR" included, falls to tBR.
    if (v == QLatin1String("ES")) return tES;
    if (v == QLatin1String("EN")) return tEN;
    if (v == QLatin1String("FR")) return tFR;
    return tBR;
}

// Writes the two-letter code that Idioma reads back and returns the TIniFile write result.
bool TConfigLocal::SetIdioma(TIdioma v) { return FIni->WriteString(kPrincipal, kIdioma, QLatin1String(kIdiomas[v])); }

QString TConfigLocal::ArquivoConfig() const { return FIni->FileName(); }

int TConfigLocal::IdiomaInt() const { return int(Idioma()); }

bool TConfigLocal::IdiomaInformado() const { return FIni->ValueExists(kPrincipal, QStringLiteral("IdiomaInformado")); }

bool TConfigLocal::SetIdiomaInformado(bool v)
{
    if (v) return FIni->WriteInteger(kPrincipal, QStringLiteral("IdiomaInformado"), 1);
    // The key is removed rather than set to 0, because IdiomaInformado counts any value present, 0
    // included.
    return FIni->DeleteKey(kPrincipal, QStringLiteral("IdiomaInformado"));
}

TConfigLocal &ConfigLocal()
{
    // Built on the first call and freed at program exit along with the other statics; every caller
    // shares it.
    static const std::unique_ptr<TConfigLocal> instance = std::make_unique<TConfigLocal>();
    return *instance;
}
