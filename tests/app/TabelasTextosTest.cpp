// Every four-language text says the same thing in each language, shows in the language
// chosen and fits where it is shown.
//  - The tables of the sources: every {"pt", "en", "fr", "es"} initialiser of src/, read
//    from the files themselves, one test per file. An English, French or Spanish text
//    equal to another language's (names, units and codes listed in kIguaisEmTodos) is
//    a text left untranslated; a Portuguese-only word on English, French or Spanish is
//    Portuguese shown to someone who chose another language.
//  - The set-up forms as a tuner sees them, in each language: every caption, unit,
//    check box and combo item resolves in that language (not empty, not the Portuguese
//    nor the English one unless listed), holds no Portuguese-only word, and fits its
//    widget.
//  - The Portuguese a tuner reads, tables and forms, spelt as a Brazilian dictionary
//    spells it (tests/support/Ortografia.h).

#include "../ecu_image/MontarMapa.h"

#include "Ortografia.h"
#include "VerificacaoVisual.h"
#include "uConfigLocal.h"
#include "uConstantes.h"
#include "uDiagrama.h"
#include "uFormCaracteristicasDoMotor.h"
#include "uFormConfiguracao.h"
#include "uFormConfiguracaoIgnicao.h"
#include "uFormConfiguracaoInjecao.h"
#include "uFormConfigurarEntradaSaidas.h"
#include "uFormConfigurarLimites.h"
#include "uFormInjecaoRapida.h"
#include "uFormInterfaces.h"
#include "uFormSensoresECalibracoes.h"
#include "uFormSondaLambda.h"
#include "uGlossario.h"
#include "uMenuLateral.h"
#include "uRegistroAjustesAdicionais.h"
#include "uZembrax.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include <fnmatch.h>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

namespace {

const char *const kIdiomas[] = {"pt", "en", "fr", "es"};

// Texts that are the same in two or more languages because they are names, units,
// codes or words the languages share. Only a text listed here may repeat another
// language's text.
const QStringList kIguaisEmTodos = {
    // units, codes, names
    "RPM", "TPS", "MAP", "bar", "°C", "%", "ms", "V", "s", "mV", "Hz", "Lambda", "AFR", "EGT", "PWM", "Hall", "MSD",
    "VR", "X9", "EFI-J9", "Datalogger", "Burnout", "Backfire", "Two-step", "TWO STEP", "START/STOP", "Shift light",
    "Anti-lag", "Anti-Lag", "Cut-off", "BEEP", "FLASH", "USB", "PC", "ECU", "OK", "Normal", "Turbo",
    "Nitro", "Boost", "Zembrax", "Zembrax ECU Engine Manager", "Email", "E-mail", "Log", "Logger", "Min", "Max",
    "Mín", "Máx", "Total", "Flex", "Nissan", "GM", "Ford", "Fiat", "VW", "Bosch", "Marelli",
    "Narrow band", "Wide band K5", "Backfire?", "Boost PWM / Nitro", "No", "NO",
    "° APMS", "START/STOP", "Solo START", "Exportar PDF", "Ajustes", "volts", "lambda", "Bar", "seg.",
    "Siemens 360", "VDO 360", "50Hz ( 20ms ) 55s", "20Hz ( 50ms ) 2min17s", "100Hz ( 10 ms )", "Shift alert",
    "TPS mínimo", "Duty cycle A", "Duty cycle B",
    // words the languages share
    "Injection", "Configuration", "Confirmation", "Information", "Version", "Type", "Correction", "Tension",
    "Temperatura", "Cilindros", "Tipo", "Sensor", "Sensor personalizado", "Entrada auxiliar", "Ajuste fino",
    "Tipo de bobina", "Tipo de sonda", "Mapa", "Bancada", "Invertido", "Subida", "Distribuidor",
    "Bobina individual", "Personalizada", "Temporizada", "Alta", "Sonda lambda", "Sonda:", "Mapa:", "Corte",
    "Entrada %1", "Página 1 de 1", "Signal", "Personalizado", "Tipo de corte",
    "Limitador final para burnout", "Datalogger interno", "Configurar sonda lambda", "Error", "Avance", "Min / Max",
    "Firmware compatible", "E-mail:", "Touch", "( + ) Zoom", "( - ) Zoom",
    "www.zembrax.com.br ou suporte@zembrax.com.br", "Status:", "Download", "Canal", "Zembrax logger (*.zmbx)",
    "Logger:",
};

// A code has at most one lower-case letter ("12v", "A / B", "#1", "MAP,TPS"); a numbered
// caption ("Entrada auxiliar 4") is its name's.
bool Isento(const QString &t)
{
    static const QRegularExpression codigo(QStringLiteral("^[^\\p{Ll}]*\\p{Ll}?[^\\p{Ll}]*$"));
    static const QRegularExpression numero(QStringLiteral(" \\d+$"));
    static const QRegularExpression medida(QStringLiteral("^[\\d.,]+ ?\\p{Ll}{1,3}$")); // "100 mts", "60 lbs"
    const QString s = t.simplified();
    return codigo.match(s).hasMatch() || medida.match(s).hasMatch() || kIguaisEmTodos.contains(s) || kIguaisEmTodos.contains(QString(s).remove(numero));
}

// Words and endings only Portuguese has. The accented endings and nasal vowels are
// Portuguese's own; the short words are checked whole, as separate words.
QStringList PalavrasPortuguesas(const QString &texto, int idioma)
{
    static const QRegularExpression comuns(
        QStringLiteral("(\\w*[ãõ]\\w*|\\w*ção\\b|\\w*ções\\b|\\bDeseja\\w*|\\bDeslig\\w*|\\bLig(ar|ad[oa]s?)\\b|"
                       "\\bvocê\\b|\\btambém\\b|\\bsa[ií]da\\b|\\bsomente\\b|\\bpressao\\b|\\binje[cç]ao\\b|"
                       "\\bigni[cç]ao\\b|\\brota[cç]ao\\b)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    // Words Spanish has too, wrong only on English and French.
    static const QRegularExpression naoEspanhol(
        QStringLiteral("\\b(mapa|partida|lenta|bobina|sonda|para|da|em|uma|Tempo|Sinal|Ativad[oa]|Desativad[oa]|Atraso|Banca)\\b"),
        QRegularExpression::UseUnicodePropertiesOption);
    // Words French has too (or English), wrong only on Spanish.
    static const QRegularExpression naoFrances(
        QStringLiteral("\\b(Desativad[oa]|Ativad[oa]|Sinal|Partida do|não|em|uma|do|Tempo)\\b"),
        QRegularExpression::UseUnicodePropertiesOption);
    QStringList out;
    if (idioma == idPortugues) return out;
    for (auto it = comuns.globalMatch(texto); it.hasNext();) out << it.next().captured(1);
    const QRegularExpression &outras = idioma == idEspanhol ? naoFrances : naoEspanhol;
    for (auto it = outras.globalMatch(texto); it.hasNext();) out << it.next().captured(1);
    out.removeDuplicates();
    return out;
}

// Spanish shares much of its spelling with Portuguese, and French with English: there the
// same text is a fault only when it shows the other language's own words ("Pressão",
// "the", "with").
bool PalavraComum(const QString &texto, int idioma, int outro)
{
    static const QRegularExpression ingles(
        QStringLiteral("\\b(the|of|and|for|with|to|from|by|you|your|is|are|Wait|Save|Open|Close|Show)\\b"));
    if (idioma == idEspanhol && outro == idPortugues)
        return PalavrasPortuguesas(texto, idEspanhol).isEmpty() && !texto.contains(QRegularExpression(QStringLiteral("[ãõçâêôÃÕÇÂÊÔ]")));
    if (idioma == idFrances && outro == idIngles) return !ingles.match(texto).hasMatch();
    return false;
}

// The faults of one four-language text ("" when it has none).
QStringList FalhasDoTexto(const TTexto &t)
{
    QStringList out;
    if (t[0].trimmed().isEmpty()) return out;
    // The Portuguese a tuner reads is spelt right: "Não" with its tilde.
    static const QRegularExpression semTil(QStringLiteral("\\bNao\\b"), QRegularExpression::CaseInsensitiveOption);
    if (semTil.match(t[0]).hasMatch()) out << QStringLiteral("pt \"Nao\" without its tilde");
    // "MAP" in capitals is the pressure sensor: the map ("MAPA") is "map" in English.
    // Spanish writes the map "mapa": "MAPA" in capitals reads as the sensor's letters too.
    static const QRegularExpression mapa(QStringLiteral("\\bMAPA\\b")), sensor(QStringLiteral("\\bMAP\\b"));
    if (mapa.match(t[0]).hasMatch() && !sensor.match(t[0]).hasMatch()) {
        if (sensor.match(t[1]).hasMatch()) out << QStringLiteral("en \"MAP\" (the sensor) for the map");
        if (mapa.match(t[3]).hasMatch() || sensor.match(t[3]).hasMatch())
            out << QStringLiteral("es \"MAPA\" in capitals (the sensor's letters) for the map");
    }
    // Spanish opens each exclamation with "¡".
    if (t[3].count(u'!') > t[3].count(u'¡')) out << QStringLiteral("es \"!\" without its opening \"¡\"");
    // Each language's sentence read whole (French puts a no-break space before "?", "!",
    // ";" and a ":" that ends a phrase, everywhere alike), and a question after what it asks
    // about, with a stop between them.
    for (int i = 0; i < 4; ++i) {
        const QString &texto = t[size_t(i)];
        QStringList f = FaltasDoIdioma(texto, i) + NumerosDoIdioma(texto, i);
        if (texto.contains(u'?')) f += FaltasDaFrase(texto);
        for (const QString &falta : f) out << QStringLiteral("%1 %2").arg(QLatin1String(kIdiomas[i]), falta);
    }
    // A word in mid-phrase takes a capital in a translation only where the Portuguese gives
    // its own words one (a name, a title): "Folder to save Logger" for "Pasta para salvar
    // logger" is a slip. The product's name and the standard "No to All" keep theirs.
    static const QRegularExpression maiuscula(QStringLiteral("(?<=[^\\s.!?:;(#\"/>¿¡\\-])\\s+(?!(Zembrax|Engine|All)\\b)(\\p{Lu}\\p{Ll}+)"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    if (!maiuscula.match(t[0]).hasMatch())
        for (int i = 1; i < 4; ++i)
            if (const auto m = maiuscula.match(t[size_t(i)]); m.hasMatch())
                out << QStringLiteral("%1 \"%2\" with a capital in mid-phrase").arg(QLatin1String(kIdiomas[i]), m.captured(2));
    for (int i = 1; i < 4; ++i) {
        if (t[size_t(i)].trimmed().isEmpty()) {
            out << QStringLiteral("%1 empty").arg(QLatin1String(kIdiomas[i]));
            continue;
        }
        for (int j = 0; j < i; ++j)
            if (t[size_t(i)].trimmed() == t[size_t(j)].trimmed() && !Isento(t[size_t(i)]) &&
                !PalavraComum(t[size_t(i)], i, j))
                out << QStringLiteral("%1 = %2").arg(QLatin1String(kIdiomas[i]), QLatin1String(kIdiomas[j]));
        const QStringList pt = PalavrasPortuguesas(t[size_t(i)], i);
        if (!pt.isEmpty())
            out << QStringLiteral("Portuguese in %1: %2").arg(QLatin1String(kIdiomas[i]), pt.join(QStringLiteral(", ")));
    }
    return out;
}

QString Mostrar(const TTexto &t)
{
    return QStringLiteral("\"%1\" | \"%2\" | \"%3\" | \"%4\"").arg(t[0], t[1], t[2], t[3]);
}

// ---- the tables of the sources -----------------------------------------------------------

QString PastaFontes() { return QStringLiteral(ZX_PASTA_FONTES); }

// The source files under src/, relative to it ("setup_forms/uFormsCortes.cpp").
std::vector<std::string> ArquivosFontes()
{
    std::vector<std::string> out;
    QDirIterator it(PastaFontes(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) out.push_back(QDir(PastaFontes()).relativeFilePath(it.next()).toStdString());
    std::sort(out.begin(), out.end());
    return out;
}

QString SemEscapes(QString s)
{
    s = s.mid(1, s.size() - 2);
    QString r;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s.mid(i, 2) == u"\\u" && i + 5 < s.size()) {
            r += QChar(char16_t(s.mid(i + 2, 4).toUShort(nullptr, 16)));
            i += 5;
        } else if (s[i] == u'\\' && i + 1 < s.size()) {
            const QChar c = s[++i];
            r += c == u'n' ? QChar(u'\n') : c == u'r' ? QChar(u'\r') : c == u't' ? QChar(u'\t') : c;
        } else {
            r += s[i];
        }
    }
    return r;
}

struct TEntrada {
    int Linha;
    TTexto Texto;
};

// Four widget or field names ("cbxSaida1", "ZoomXMin", ...), or fields of a file type with
// its MIME type: a list of names, not a text.
bool ListaDeNomes(const TTexto &t)
{
    static const QRegularExpression nome(QStringLiteral("^([a-z]+[A-Z_0-9]|[A-Z][a-z]+[A-Z])\\w*$"));
    static const QRegularExpression mime(QStringLiteral("^[a-z]+/[-a-z0-9.+]+$"));
    return std::all_of(t.begin(), t.end(), [](const QString &s) { return nome.match(s).hasMatch(); }) ||
           std::any_of(t.begin(), t.end(), [](const QString &s) { return mime.match(s).hasMatch(); });
}

const QString kLiteral = QStringLiteral("\"(?:[^\"\\\\]|\\\\.)*\"");

// The text of one table entry: its string literals (each may be in QStringLiteral), one
// after another as the compiler joins them.
QString TextoDosLiterais(const QString &trecho)
{
    static const QRegularExpression literal(kLiteral);
    QString out;
    for (auto it = literal.globalMatch(trecho); it.hasNext();) out += SemEscapes(it.next().captured(0));
    return out;
}

QString LerFonte(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// One text of a table: one or more adjacent string literals (each may be in QStringLiteral).
const QString kTextoDaTabela = QStringLiteral("((?:\\s*(?:QStringLiteral\\()?") + kLiteral + QStringLiteral("\\)?)+)\\s*");

// A brace initialiser of four texts.
const QRegularExpression &PadraoTabela()
{
    const QString &q = kTextoDaTabela;
    static const QRegularExpression padrao(QStringLiteral("\\{") + q + u',' + q + u',' + q + u',' + q +
                                           QStringLiteral(",?\\s*\\}"));
    return padrao;
}

std::map<QString, QString> FontesDeSrc();

// The Portuguese texts the sources keep in named constants
// ("inline const QString sPontoMenorQue = QStringLiteral(...)"), by name.
const std::map<QString, QString> &ConstantesDeTexto()
{
    static const std::map<QString, QString> out = [] {
        static const QRegularExpression constante(QStringLiteral("\\bconst\\s+QString\\s+(\\w+)\\s*=") + kTextoDaTabela +
                                                  u';');
        std::map<QString, QString> m;
        for (const auto &[arquivo, fonte] : FontesDeSrc())
            for (auto it = constante.globalMatch(fonte); it.hasNext();) {
                const auto c = it.next();
                m[c.captured(1)] = TextoDosLiterais(c.captured(2));
            }
        return m;
    }();
    return out;
}

std::vector<TEntrada> EntradasDaFonte(const QString &fonte)
{
    // An array of C strings ("const char *nomes[4] = {...}") holds names: a table is QStrings.
    static const QRegularExpression nomesC(QStringLiteral("char\\s*\\*\\s*(const\\s+)?\\w+\\s*\\[\\s*\\d*\\s*\\]\\s*=\\s*$"));
    std::vector<TEntrada> out;
    for (auto it = PadraoTabela().globalMatch(fonte); it.hasNext();) {
        const auto m = it.next();
        if (nomesC.match(fonte.mid(std::max<qsizetype>(0, m.capturedStart() - 80), std::min<qsizetype>(80, m.capturedStart()))).hasMatch())
            continue;
        TEntrada e{int(fonte.left(m.capturedStart()).count(u'\n')) + 1, {}};
        for (int i = 0; i < 4; ++i) e.Texto[size_t(i)] = TextoDosLiterais(m.captured(i + 1));
        if (!ListaDeNomes(e.Texto)) out.push_back(e);
    }
    // A table whose Portuguese is a named constant ({sPontoMenorQue, "Point %s ...", ...}):
    // the constant's text in its place.
    static const QRegularExpression deConstante(QStringLiteral("\\{\\s*(\\w+)\\s*,") + kTextoDaTabela + u',' +
                                                kTextoDaTabela + u',' + kTextoDaTabela + QStringLiteral(",?\\s*\\}"));
    for (auto it = deConstante.globalMatch(fonte); it.hasNext();) {
        const auto m = it.next();
        const auto c = ConstantesDeTexto().find(m.captured(1));
        if (c == ConstantesDeTexto().end()) continue;
        out.push_back({int(fonte.left(m.capturedStart()).count(u'\n')) + 1,
                       {c->second, TextoDosLiterais(m.captured(2)), TextoDosLiterais(m.captured(3)),
                        TextoDosLiterais(m.captured(4))}});
    }
    return out;
}

std::vector<TEntrada> EntradasDoArquivo(const QString &caminho) { return EntradasDaFonte(LerFonte(caminho)); }

// The texts given once for every language (Texto1("...")): only names, units and codes.
const QRegularExpression &PadraoTexto1()
{
    static const QRegularExpression padrao(QStringLiteral("\\bTexto1\\(\\s*(?:QStringLiteral\\()?(") + kLiteral + u')');
    return padrao;
}

std::vector<TEntrada> TextosUnicosDoArquivo(const QString &caminho)
{
    const QString fonte = LerFonte(caminho);
    const QRegularExpression &padrao = PadraoTexto1();
    std::vector<TEntrada> out;
    for (auto it = padrao.globalMatch(fonte); it.hasNext();) {
        const auto m = it.next();
        const QString t = SemEscapes(m.captured(1));
        out.push_back({int(fonte.left(m.capturedStart()).count(u'\n')) + 1, {t, t, t, t}});
    }
    return out;
}

class TabelaDoArquivo : public ::testing::TestWithParam<std::string> {};

TEST_P(TabelaDoArquivo, SaysInEachLanguageWhatThePortugueseSays)
{
    const QString arquivo = QString::fromStdString(GetParam());
    QStringList falhas;
    for (const TEntrada &e : EntradasDoArquivo(QDir(PastaFontes()).filePath(arquivo))) {
        const QStringList f = FalhasDoTexto(e.Texto);
        if (!f.isEmpty())
            falhas << QStringLiteral("%1:%2: %3 -- %4").arg(arquivo).arg(e.Linha).arg(Mostrar(e.Texto), f.join(u"; "));
    }
    for (const TEntrada &e : TextosUnicosDoArquivo(QDir(PastaFontes()).filePath(arquivo)))
        if (!Isento(e.Texto[0]))
            falhas << QStringLiteral("%1:%2: Texto1(\"%3\") is not a name, unit or code: give it its four languages")
                          .arg(arquivo)
                          .arg(e.Linha)
                          .arg(e.Texto[0]);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.size() << " texts:\n" << falhas.join(u'\n').toStdString();
}

std::vector<std::string> ArquivosComTabelas()
{
    std::vector<std::string> out;
    for (const std::string &a : ArquivosFontes())
    {
        const QString caminho = QDir(PastaFontes()).filePath(QString::fromStdString(a));
        if (!EntradasDoArquivo(caminho).empty() || !TextosUnicosDoArquivo(caminho).empty()) out.push_back(a);
    }
    return out;
}

// Whether this process's filter may take these cases. Every suite of the program's test
// binary is a process of its own, and reading every source to list the cases was most of
// each one's start: only a process that may run them (or lists them) reads the sources.
bool FiltroPodeTerAsTabelas()
{
    const std::string filtro = GTEST_FLAG_GET(filter);
    const std::string positivos = filtro.substr(0, filtro.find('-'));
    if (positivos.empty()) return true;
    std::stringstream padroes(positivos);
    for (std::string p; std::getline(padroes, p, ':');)
        if (fnmatch(p.substr(0, p.find('.')).c_str(), "Fontes/TabelaDoArquivo", 0) == 0) return true;
    return false;
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TabelaDoArquivo);
INSTANTIATE_TEST_SUITE_P(Fontes, TabelaDoArquivo,
                         ::testing::ValuesIn(FiltroPodeTerAsTabelas() ? ArquivosComTabelas() : std::vector<std::string>()),
                         [](const ::testing::TestParamInfo<std::string> &i) {
                             std::string n = i.param;
                             for (char &c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

// The reader finds the tables: a file known to hold some gives them, with their line.
TEST(TabelasDasFontes, TheReaderFindsEveryFourLanguageInitialiser)
{
    const auto e = EntradasDoArquivo(QDir(PastaFontes()).filePath(QStringLiteral("platform/../eu_components/uLanguage.h")));
    ASSERT_FALSE(e.empty());
    bool achou = false;
    for (const TEntrada &x : e)
        achou = achou || (x.Texto == TTexto{QStringLiteral("Atenção"), QStringLiteral("Warning"),
                                             QStringLiteral("Attention"), QStringLiteral("Atención")});
    EXPECT_TRUE(achou);
    EXPECT_GT(ArquivosComTabelas().size(), size_t(20));
    // A table whose Portuguese is a named constant is read with the constant's text.
    const auto c = EntradasDoArquivo(QDir(PastaFontes()).filePath(QStringLiteral("datalogger/uLoggerBaixado.cpp")));
    EXPECT_TRUE(std::any_of(c.begin(), c.end(), [](const TEntrada &x) { return x.Texto[0] == sErroAbrirLoggerECU; }));
}

// The checks of one text, on the faults the tables had.
TEST(TabelasDasFontes, EachCheckFlagsTheFaultItIsFor)
{
    struct TCaso {
        TTexto Texto;
        bool Falha;
    };
    const TCaso casos[] = {
        {{"Desligar atuador acima de", "Desligar atuador acima de", "Desligar atuador acima de", "Desligar atuador acima de"}, true},
        {{"Pressão para o alerta", "Pressure for the alert", "Pressure pour l'alerte", "Pressão para la alerta"}, true},
        {{"Tipo de bobina", "Tipo de bobina", "Type de bobine", "Tipo de bobina"}, true},
        {{"Desativado", "Disabled", "Désactivé", "Desativado"}, true},
        {{"Atraso no corte", "Cut delay", "Retard de coupure", ""}, true},
        {{"Mapa de lenta", "Idle mapa", "Carte de ralenti", "Mapa de ralentí"}, true},
        {{"RPM", "RPM", "RPM", "RPM"}, false},
        {{"Tipo de bobina", "Coil type", "Type de bobine", "Tipo de bobina"}, false},
        {{"Sinal de saida", "Output signal", "Signal de sortie", "Señal de salida"}, false},
        {{"Partida do motor", "Engine cranking", "Démarrage du moteur", "Arranque del motor"}, false},
        {{"Nao", "No", "Non", "No"}, true},
        {{"Não", "No", "Non", "No"}, false},
        {{"Delete record?", "Delete record?", "Supprimer l'enregistrement ?", "¿Eliminar el registro?"}, true},
        {{"Erro ao abrir MAPA: %1", "Error opening MAP: %1", "Erreur à l'ouverture de la CARTOGRAPHIE : %1",
          "Error al abrir MAPA: %1"},
         true},
        {{"Erro ao abrir MAPA: %1", "Error opening map: %1", "Erreur à l'ouverture de la CARTOGRAPHIE : %1",
          "Error al abrir MAPA: %1"},
         true},
        {{"Erro ao abrir MAPA: %1", "Error opening map: %1", "Erreur à l'ouverture de la CARTOGRAPHIE\u00A0: %1",
          "Error al abrir el mapa: %1"},
         false},
        {{"Arquivo salvo!", "File saved!", "Fichier enregistré !", "Archivo guardado!"}, true},
        {{"Arquivo salvo!", "File saved!", "Fichier enregistré\u00A0!", "¡Archivo guardado!"}, false},
        // French's blank before a high sign is a no-break space: a plain one lets the sign
        // start a line of its own.
        {{"Arquivo salvo!", "File saved!", "Fichier enregistré !", "¡Archivo guardado!"}, true},
        {{"Arquivo salvo!", "File saved!", "Fichier enregistré!", "¡Archivo guardado!"}, true},
        {{"Deseja salvar?", "Save?", "Enregistrer?", "¿Guardar?"}, true},
        {{"Arquivo:", "File:", "Fichier:", "Archivo:"}, true},
        {{"Tempo: %1:%2", "Time: %1:%2", "Temps\u00A0: %1:%2", "Tiempo: %1:%2"}, false},
        {{"ATENÇÃO !!!", "WARNING !!!", "ATTENTION\u00A0!!!", "¡¡¡ATENCIÓN!!!"}, false},
        {{"%1: %2", "%1: %2", "%1 : %2", "%1: %2"}, true},
        {{"%1: %2", "%1: %2", "%1\u00A0: %2", "%1: %2"}, false},
        // A number's groups in French, a decimal number in English and in French.
        {{"acima de 16.000 rpm", "above 16,000 rpm", "au-dessus de 16 000 RPM", "por encima de 16.000 RPM"}, true},
        {{"acima de 16.000 rpm", "above 16,000 rpm", "au-dessus de 16\u00A0000 RPM", "por encima de 16.000 RPM"}, false},
        {{"(+) Adicionar +0,25°", "(+) Add +0,25°", "(+) Ajouter +0,25°", "(+) Añadir +0,25°"}, true},
        {{"(+) Adicionar +0,25°", "(+) Add +0.25°", "(+) Ajouter +0.25°", "(+) Añadir +0,25°"}, true},
        {{"(+) Adicionar +0,25°", "(+) Add +0.25°", "(+) Ajouter +0,25°", "(+) Añadir +0,25°"}, false},
        // Portuguese read whole: the crase, a compound's hyphen, the ordinal's sign and the
        // agreement of an adjective with its term or noun.
        {{"Lambda de 0 bar a pressão positiva", "Lambda from 0 bar to positive pressure",
          "Lambda de 0 bar à la pression positive", "Lambda de 0 bar a la presión positiva"},
         true},
        {{"Lambda de 0 bar à pressão positiva", "Lambda from 0 bar to positive pressure",
          "Lambda de 0 bar à la pression positive", "Lambda de 0 bar a la presión positiva"},
         false},
        {{"Positivo pós chave ( + )", "Switched positive ( + )", "Positif après contact ( + )", "Positivo tras llave ( + )"}, true},
        {{"Positivo pós-chave ( + )", "Switched positive ( + )", "Positif après contact ( + )", "Positivo tras llave ( + )"}, false},
        {{"Tacômetro / conta giro", "Tachometer / rev counter", "Compte-tours", "Tacómetro / cuentarrevoluciones"}, true},
        {{"Tacômetro / conta-giros", "Tachometer / rev counter", "Compte-tours", "Tacómetro / cuentarrevoluciones"}, false},
        {{"N° do mapa", "Map no.", "N° de cartographie", "N.º de mapa"}, true},
        {{"Nº do mapa", "Map no.", "N° de cartographie", "N° de mapa"}, true},
        {{"Nº do mapa", "Map no.", "N° de cartographie", "N.º de mapa"}, false},
        {{"Senha errada!\n%1° tentativa!", "Wrong password!\nAttempt %1!", "Mot de passe erroné\u00A0!\n%1e tentative\u00A0!",
          "¡Contraseña incorrecta!\n¡%1.º intento!"},
         true},
        {{"Senha errada!\n%1ª tentativa!", "Wrong password!\nAttempt %1!", "Mot de passe erroné\u00A0!\n%1e tentative\u00A0!",
          "¡Contraseña incorrecta!\n¡%1.º intento!"},
         false},
        {{"Informe o ponto de ignição mínima.", "Enter the minimum ignition timing.", "Indiquez l'avance à l'allumage minimale.",
          "Indique el avance de encendido mínimo."},
         true},
        {{"Informe o ponto de ignição mínimo.", "Enter the minimum ignition timing.", "Indiquez l'avance à l'allumage minimale.",
          "Indique el avance de encendido mínimo."},
         false},
        {{"Informe a rotação ( RPM ) desejado.", "Enter the RPM.", "Indiquez le régime ( RPM ).", "Indique las RPM."}, true},
        {{"Informe a rotação ( RPM ) desejada.", "Enter the RPM.", "Indiquez le régime ( RPM ).", "Indique las RPM."}, false},
        // A question after a statement with no stop between them, in any language.
        {{"Controle de lenta habilitado por MAP\r\nDeseja habilitar por TPS?", "Idle control enabled by MAP.\r\nEnable it by TPS?",
          "Ralenti activé par MAP.\r\nL'activer par TPS\u00A0?", "Ralentí habilitado por MAP.\r\n¿Habilitarlo por TPS?"},
         true},
        {{"Controle de lenta habilitado por MAP.\r\nDeseja habilitar por TPS?", "Idle control enabled by MAP.\r\nEnable it by TPS?",
          "Ralenti activé par MAP.\r\nL'activer par TPS\u00A0?", "Ralentí habilitado por MAP.\r\n¿Habilitarlo por TPS?"},
         false},
        {{"Erro!\r\nTente de novo!", "Error!\r\nTry again!", "Erreur !\r\nRéessayez !", "¡Error!\r\nInténtelo de nuevo!"}, true},
        {{"Pressão do MAP", "MAP pressure", "Pression MAP", "Presión MAP"}, false},
        {{"Pasta para salvar mapa", "Folder to Save Map", "Dossier enregistrement cartographie", "Carpeta para guardar Mapa"},
         true},
        {{"Pasta para salvar mapa", "Folder to save the map", "Dossier enregistrement cartographie",
          "Carpeta para guardar el mapa"},
         false},
        {{"Configurações Alertas e proteções", "Alert and protection settings", "Paramètres des alertes et protections",
          "Ajustes de alertas y protecciones"},
         false},
    };
    for (const TCaso &c : casos)
        EXPECT_EQ(!FalhasDoTexto(c.Texto).isEmpty(), c.Falha) << Mostrar(c.Texto).toStdString() << ": "
                                                              << FalhasDoTexto(c.Texto).join(u"; ").toStdString();
}

// ---- one table per text ----------------------------------------------------------------

// The four-language tables that stand, four texts alike, in more than one place of the
// sources (file name -> text): each with its places ("file:line"). An empty table (the
// "no cause" row of a cause list) says nothing a later edit could split.
std::map<QString, QStringList> TabelasRepetidas(const std::map<QString, QString> &fontes)
{
    std::map<TTexto, QStringList> lugares;
    for (const auto &[arquivo, fonte] : fontes)
        for (const TEntrada &e : EntradasDaFonte(fonte)) lugares[e.Texto] << QStringLiteral("%1:%2").arg(arquivo).arg(e.Linha);
    std::map<QString, QStringList> out;
    for (const auto &[texto, onde] : lugares)
        if (onde.size() > 1 && texto != TTexto{}) out[Mostrar(texto)] += onde;
    return out;
}

QStringList FaltasDeTabelaUnica(const std::map<QString, QString> &fontes)
{
    QStringList falhas;
    for (const auto &[texto, onde] : TabelasRepetidas(fontes))
        falhas << QStringLiteral("%1 stands in %2 places: %3").arg(texto).arg(onde.size()).arg(onde.join(u", "));
    return falhas;
}

std::map<QString, QString> FontesDeSrc()
{
    std::map<QString, QString> out;
    for (const std::string &a : ArquivosFontes()) {
        const QString arquivo = QString::fromStdString(a);
        out[arquivo] = LerFonte(QDir(PastaFontes()).filePath(arquivo));
    }
    return out;
}

// A table said in two places can be edited in one and not the other: each stands once and
// its users take it from there.
TEST(TabelasDasFontes, EachTableStandsInOnePlace)
{
    const QStringList falhas = FaltasDeTabelaUnica(FontesDeSrc());
    EXPECT_TRUE(falhas.isEmpty()) << falhas.size() << " repeated tables:\n" << falhas.join(u'\n').toStdString();
}

TEST(TabelasDasFontes, TheOnePlaceCheckFlagsASecondCopy)
{
    const QString tabela = QStringLiteral("const TTexto txtA = {\"Sinal de saída\", \"Output signal\", \"Signal de sortie\", \"Señal de salida\"};\n");
    const QString outra = QStringLiteral("const TTexto txtB = {\"Sinal de saída\", \"Output signal\", \"Signal de sortie\", \"Salida\"};\n");
    const QString linha = QStringLiteral("{\"lbSinal\", false, {\"Sinal de saída\", \"Output signal\", \"Signal de sortie\", \"Señal de salida\"}},\n");
    const QString uso = QStringLiteral("{\"lbSinal\", false, txtA},\n");
    const QString vazia = QStringLiteral("const TTexto txtCausa[] = {{\"\", \"\", \"\", \"\"}};\n");
    struct TCaso {
        std::map<QString, QString> Fontes;
        QStringList Falhas;
    };
    const TCaso casos[] = {
        {{{QStringLiteral("a.cpp"), tabela}, {QStringLiteral("b.cpp"), outra + uso}}, {}},
        {{{QStringLiteral("a.cpp"), vazia}, {QStringLiteral("b.cpp"), vazia}}, {}},
        {{{QStringLiteral("a.cpp"), tabela}, {QStringLiteral("b.cpp"), outra + linha}},
         {QStringLiteral("\"Sinal de saída\" | \"Output signal\" | \"Signal de sortie\" | \"Señal de salida\" stands in 2 "
                         "places: a.cpp:1, b.cpp:2")}},
        {{{QStringLiteral("a.cpp"), tabela + linha + linha}},
         {QStringLiteral("\"Sinal de saída\" | \"Output signal\" | \"Signal de sortie\" | \"Señal de salida\" stands in 3 "
                         "places: a.cpp:1, a.cpp:2, a.cpp:3")}},
    };
    for (const TCaso &c : casos) EXPECT_EQ(FaltasDeTabelaUnica(c.Fontes), c.Falhas);
}

// ---- a count's agreement ----------------------------------------------------------------

// A count before its noun in the plural ("%1 caracteres"), or French's ordinal of a count
// ("%1e tentative"): a table alone reads "1 caracteres" and "1e".
bool ContagemNoPlural(const QString &texto, int idioma)
{
    static const QRegularExpression plural(QStringLiteral("%\\d+\\s+(?!ms\\b|µs\\b)\\p{L}{2,}s\\b"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression ordinal(QStringLiteral("%\\d+e\\b"));
    return plural.match(texto).hasMatch() || (idioma == idFrances && ordinal.match(texto).hasMatch());
}

// The faults of a source's counts: a text with a count in the plural that is not the
// many-form of a TTextoContado, whose one-form, given 1, reads in the singular.
QStringList FaltasDaContagem(const QString &arquivo, const QString &fonte)
{
    const QString tabela = PadraoTabela().pattern();
    static const QRegularExpression contado(QStringLiteral("\\bTTextoContado\\s+\\w+\\s*=\\s*\\{\\s*(") + tabela +
                                            QStringLiteral(")\\s*,\\s*(") + tabela + QStringLiteral(")\\s*,?\\s*\\}"));
    const auto texto = [](const QString &trecho) {
        const auto m = PadraoTabela().match(trecho);
        TTexto t;
        for (int i = 0; i < 4; ++i) t[size_t(i)] = TextoDosLiterais(m.captured(i + 1));
        return t;
    };
    QStringList out;
    QSet<int> linhasContadas;
    for (auto it = contado.globalMatch(fonte); it.hasNext();) {
        const auto m = it.next();
        const int linha = int(fonte.left(m.capturedStart(6)).count(u'\n')) + 1;
        linhasContadas << int(fonte.left(m.capturedStart(1)).count(u'\n')) + 1 << linha;
        const TTexto um = texto(m.captured(1));
        for (int i = 0; i < 4; ++i) {
            const QStringList f = FaltasDoIdioma(QString(um[size_t(i)]).arg(1), i);
            if (!f.isEmpty() || ContagemNoPlural(um[size_t(i)], i))
                out << QStringLiteral("%1:%2: %3 one-form \"%4\" -- %5")
                           .arg(arquivo).arg(linha).arg(QLatin1String(kIdiomas[i]), um[size_t(i)], f.join(u"; "));
        }
    }
    for (const TEntrada &e : EntradasDaFonte(fonte)) {
        if (linhasContadas.contains(e.Linha)) continue;
        for (int i = 0; i < 4; ++i)
            if (ContagemNoPlural(e.Texto[size_t(i)], i))
                out << QStringLiteral("%1:%2: %3 \"%4\" reads \"%5\": give it its one-form (TTextoContado)")
                           .arg(arquivo).arg(e.Linha).arg(QLatin1String(kIdiomas[i]), e.Texto[size_t(i)],
                                                         QString(e.Texto[size_t(i)]).arg(1));
    }
    return out;
}

// A count agrees with its noun in every language, as the code builds it for 1 and for more.
TEST(TabelasDasFontes, ACountAgreesWithItsNounInEveryLanguage)
{
    QStringList falhas;
    for (const auto &[arquivo, fonte] : FontesDeSrc()) falhas += FaltasDaContagem(arquivo, fonte);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
}

TEST(TabelasDasFontes, TheCountCheckWantsAOneFormThatReadsInTheSingular)
{
    const QString so = QStringLiteral(
        "const TTexto txtMax = {\"No máximo %1 caracteres.\", \"At most %1 characters.\", \"Au plus %1 caractères.\", "
        "\"Como máximo %1 caracteres.\"};\n");
    const QString ordinal = QStringLiteral(
        "const TTexto txtVez = {\"%1ª tentativa!\", \"Attempt %1!\", \"%1e tentative !\", \"¡%1.º intento!\"};\n");
    const QString par = QStringLiteral(
        "const TTextoContado txtMax = {\n"
        "    {\"No máximo %1 caractere.\", \"At most %1 character.\", \"Au plus %1 caractère.\", \"Como máximo %1 carácter.\"},\n"
        "    {\"No máximo %1 caracteres.\", \"At most %1 characters.\", \"Au plus %1 caractères.\", "
        "\"Como máximo %1 caracteres.\"}};\n");
    QString parSemUm = par;
    parSemUm.replace(QStringLiteral("%1 character."), QStringLiteral("%1 characters."));
    struct TCaso {
        const char *Nome;
        QString Fonte;
        int Falhas;
    };
    const TCaso casos[] = {
        {"a table alone, plural in the four languages", so, 4},
        {"French's ordinal alone", ordinal, 1},
        {"one-form and many-form", par, 0},
        {"a one-form in the plural", parSemUm, 1},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.Nome);
        const QStringList f = FaltasDaContagem(QStringLiteral("a.cpp"), c.Fonte);
        EXPECT_EQ(f.size(), c.Falhas) << f.join(u'\n').toStdString();
    }
}

// ---- one word per term ------------------------------------------------------------------

QRegularExpression PalavraDoGlossario(const char *padrao)
{
    return QRegularExpression(QStringLiteral("\\b(?:%1)").arg(QString::fromUtf8(padrao)),
                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
}

// The faults of a text against the glossary: a term its Portuguese holds that a language
// does not say with the term's word, any term's other word in a language's column,
// unless there it is the word of a term the Portuguese holds, and a Portuguese name a term
// no longer goes by.
QStringList FaltasDoGlossario(const TTexto &t)
{
    struct TTermo {
        QString Nome;
        QRegularExpression Portugues, Palavra[3], Outras[3], OutrasPortugues;
    };
    static const std::vector<TTermo> termos = [] {
        std::vector<TTermo> out;
        for (const TTermoGlossario &g : kGlossario)
            out.push_back({QString::fromUtf8(g.Nome), PalavraDoGlossario(g.Portugues),
                           {PalavraDoGlossario(g.Ingles), PalavraDoGlossario(g.Frances), PalavraDoGlossario(g.Espanhol)},
                           {PalavraDoGlossario(g.OutrasIngles), PalavraDoGlossario(g.OutrasFrances),
                            PalavraDoGlossario(g.OutrasEspanhol)},
                           PalavraDoGlossario(g.OutrasPortugues)});
        return out;
    }();
    // An empty pattern is no word.
    const auto vazio = [](const QRegularExpression &re) { return re.pattern() == u"\\b(?:)"; };
    std::vector<const TTermo *> presentes;
    for (const TTermo &termo : termos)
        if (termo.Portugues.match(t[0]).hasMatch()) presentes.push_back(&termo);
    QStringList out;
    for (const TTermo &termo : termos)
        if (const auto m = termo.OutrasPortugues.match(t[0]); !vazio(termo.OutrasPortugues) && m.hasMatch())
            out << QStringLiteral("\"%1\" called \"%2\" in pt").arg(termo.Nome, m.captured(0));
    for (const TTermo *termo : presentes) {
        QStringList idiomas;
        for (int i = 1; i < 4; ++i)
            if (!vazio(termo->Palavra[i - 1]) && !termo->Palavra[i - 1].match(t[size_t(i)]).hasMatch())
                idiomas << QLatin1String(kIdiomas[i]);
        if (!idiomas.isEmpty()) out << QStringLiteral("\"%1\" not said in %2").arg(termo->Nome, idiomas.join(u'/'));
    }
    for (const TTermo &termo : termos)
        for (int i = 1; i < 4; ++i) {
            if (vazio(termo.Outras[i - 1])) continue;
            const QString &texto = t[size_t(i)];
            for (auto it = termo.Outras[i - 1].globalMatch(texto); it.hasNext();) {
                const auto m = it.next();
                const bool deOutroTermo = std::any_of(presentes.begin(), presentes.end(), [&](const TTermo *p) {
                    return !vazio(p->Palavra[i - 1]) &&
                           p->Palavra[i - 1]
                               .match(texto, m.capturedStart(), QRegularExpression::NormalMatch,
                                      QRegularExpression::AnchorAtOffsetMatchOption)
                               .hasMatch();
                });
                if (!deOutroTermo)
                    out << QStringLiteral("\"%1\" said as \"%2\" in %3").arg(termo.Nome, m.captured(0), QLatin1String(kIdiomas[i]));
            }
        }
    return out;
}

// Every table says each term of the glossary with the glossary's word, so a term reads
// the same on every page.
TEST(TabelasDasFontes, EveryTableSaysEachTermWithTheGlossaryWord)
{
    QStringList falhas;
    for (const std::string &a : ArquivosFontes()) {
        const QString arquivo = QString::fromStdString(a);
        for (const TEntrada &e : EntradasDoArquivo(QDir(PastaFontes()).filePath(arquivo))) {
            const QStringList f = FaltasDoGlossario(e.Texto);
            if (!f.isEmpty())
                falhas << QStringLiteral("%1:%2: %3 -- %4").arg(arquivo).arg(e.Linha).arg(Mostrar(e.Texto), f.join(u"; "));
        }
    }
    EXPECT_TRUE(falhas.isEmpty()) << falhas.size() << " texts:\n" << falhas.join(u'\n').toStdString();
}

// The glossary check on the splits the tables had.
TEST(TabelasDasFontes, TheGlossaryCheckFlagsASecondWordForATerm)
{
    struct TCaso {
        TTexto Texto;
        bool Falha;
    };
    const TCaso casos[] = {
        {{"Bancada", "Bank", "Banque", "Bancada"}, true},
        {{"Deadtime bancada B", "Deadtime bank B", "Temps mort rampe B", "Tiempo muerto bancada B"}, false},
        {{"Deadtime bancada B", "Deadtime bank B", "Deadtime rampe B", "Deadtime bancada B"}, true},
        // A thing the Portuguese has named another way.
        {{"Deadtime banca B", "Deadtime bank B", "Temps mort rampe B", "Tiempo muerto bancada B"}, true},
        {{"Deseja limpar o controle de largada?", "Do you want to clear the RPM control by time?",
          "Voulez-vous effacer le contrôle du régime par temps ?", "¿Desea limpiar el control de RPM por tiempo?"},
         true},
        {{"Deseja limpar o controle de rotação por tempo?", "Do you want to clear the launch control?",
          "Voulez-vous effacer le contrôle de départ ?", "¿Desea limpiar el control de largada?"},
         true},
        {{"Deseja limpar o controle de rotação por tempo?", "Do you want to clear the RPM control by time?",
          "Voulez-vous effacer le contrôle du régime par temps ?", "¿Desea limpiar el control de RPM por tiempo?"},
         false},
        {{"Corte de arrancada", "Launch cut", "Coupure de départ", "Corte de largada"}, true},
        {{"Corte de arrancada", "Launch cut", "Coupure de départ", "Corte de arrancada"}, false},
        {{"Ventoinha", "Fan", "Ventilateur", "Ventilador"}, true},
        {{"Retardo Ignição", "Ignition retard", "Retard d'allumage", "Retardo de encendido"}, true},
        {{"Características do motor", "Engine characteristics", "Caractéristiques du moteur", "Características del motor"},
         true},
        {{"Correção por tensão bateria", "Battery voltage correction", "Correction par tension de la batterie",
          "Corrección por tensión de batería"},
         true},
        {{"Injeção rápida", "Acceleration enrichment", "Injection rapide", "Inyección rápida"}, true},
        {{"Ponto de ignição", "Ignition advance", "Avance à l'allumage", "Avance de encendido"}, true},
        {{"Deseja realmente atualizar sua injeção?", "Do you really want to update your injection?",
          "Voulez-vous vraiment mettre à jour votre ECU ?", "¿Desea realmente actualizar su ECU?"},
         true},
        {{"Mapa salvo com sucesso!", "Map saved successfully!", "Carte enregistrée avec succès!", "¡Mapa guardado con éxito!"}, true},
        {{"Nome do mapa", "Map name", "Nom de la carto.", "Nombre del mapa"}, false},
        {{"Configurações da injeção", "Injection settings", "Paramètres d'injection", "Ajustes de inyección"}, false},
        // Both words in one translation.
        {{"Ponto de ignição", "Ignition timing", "Avance à l'allumage (point d'allumage)", "Avance de encendido"}, true},
        // A second word where the Portuguese does not name the term.
        {{"Ponto", "Timing", "Avance", "Punto de encendido"}, true},
        {{"Enviado", "Uploaded", "Envoyé", "Enviado"}, true},
        {{"Rotação (RPM)", "Engine speed (RPM)", "Régime (RPM)", "RPM"}, true},
        {{"Baixar\r\nda ECU", "Download\r\nfrom ECU", "Télécharger\r\ndepuis l'ECU", "Recibir\r\nde la ECU"}, true},
        {{"Ponto", "ADVANCE", "AVANCE", "AVANCE"}, true},
        // The trace file is not a recording in French; the logger is.
        {{"Não foi possível abrir o log: ", "Could not open the log: ", "Impossible d'ouvrir le journal : ", "No fue posible abrir el log: "}, true},
        {{"Não foi possível abrir o log: ", "Could not open the log: ", "Impossible d'ouvrir le fichier de trace : ", "No fue posible abrir el log: "}, false},
        {{"Selecione o logger", "Select the logger", "Sélectionnez le journal", "Seleccione el logger"}, false},
        // The update comes from the site: downloaded, not received.
        {{"Baixar atualização", "Download update", "Télécharger la mise à jour", "Descargar actualización"}, false},
        {{"Atualização de firmware", "Firmware upgrade", "Mise à jour du firmware", "Actualización de firmware"}, true},
        {{"Desativado", "Disabled", "Désactivé", "Desactivado"}, true},
        {{"Desativado", "Disabled", "Désactivé", "Apagado"}, false},
        // Where "ignição" may take either word, the term says which.
        {{"Ajuste de ignição", "Ignition adjustment", "Réglage de l'allumage", "Ajuste de encendido"}, true},
        {{"Ajuste de ignição", "Timing adjustment", "Réglage de l'avance", "Ajuste de avance"}, false},
        {{"Correção por temperatura do motor", "Engine temperature correction", "Correction de la temp. du moteur",
          "Corrección por temperat. del motor"},
         true},
        {{"Informe a rotação ( RPM ) #%1", "Enter the RPM #%1", "Saisissez le régime ( tr/min ) #%1", "Introduzca las RPM #%1"},
         true},
        {{"Diagrama.pdf", "Diagram.pdf", "Diagramme.pdf", "Diagrama.pdf"}, true},
        {{"Manuais", "Handbooks", "Manuels", "Manuales"}, true},
        {{"Adicional de partida a frio", "Cold cranking extra", "Supplément de démarrage à froid",
          "Adicional de arranque en frío"},
         true},
        {{"Impossível abrir mais de 15 gráficos ao mesmo tempo.", "Cannot open more than 15 loggers at the same time.",
          "Impossible d'ouvrir plus de 15 journaux en même temps.", "No es posible abrir más de 15 loggers al mismo tiempo."},
         true},
        {{"Logger:", "Logger:", "Logger:", "Logger:"}, true},
        {{"Sonda lambda ( Wide )", "Lambda probe ( Wide )", "Sonde lambda ( Wide )", "Sonda lambda ( Wide )"}, true},
        {{"Sonda lambda ( Wide )", "Lambda probe ( Wide )", "Sonde lambda ( bande large )", "Sonda lambda ( banda ancha )"},
         false},
        {{"Indutiva ( ou spark )", "Inductive ( or spark )", "Inductif ( ou spark )", "Inductivo ( o spark )"}, true},
        {{"Comando de valvulas", "Camshaft", "Arbre à cames", "Arbol de levas"}, true},
        {{"volts", "volts", "volts", "volts"}, true},
        {{"Favor informar logger 1", "Please give logger 1", "Veuillez indiquer le journal 1", "Por favor informe el logger 1"},
         true},
        {{"Tensão p/ pressão máxima", "Voltage at maximum pressure", "Tension p/ pression maximale",
          "Tensión p/ presión máxima"},
         true},
        // The injectors' duty cycle, on the preferences row and in the scale dialog it opens.
        {{"Duty cycle A", "Duty cycle A", "Rapport cyclique A", "Ciclo de trabajo A"}, false},
        {{"Duty ( A ) Abertura do bico", "Duty ( A ) Injector opening", "Duty ( A ) Ouverture de l'injecteur",
          "Duty ( A ) Apertura del inyector"},
         true},
        {{"Abertura do bico", "Injector opening", "Duty de l'injecteur", "Apertura del inyector"}, true},
        // One verb for "informe", on the chart's and the set-up's launch-control pages alike.
        {{"Informe o tempo para o #%1", "Enter the time for #%1", "Saisissez le temps du #%1",
          "Introduzca el tiempo para el #%1"},
         true},
        {{"Informe o tempo para o #%1", "Enter the time for #%1", "Indiquez le temps du #%1", "Indique el tiempo del #%1"},
         false},
        {{"Nome do evento", "Event name", "Saisissez le nom de l'événement", "Introduzca el nombre del evento"}, true},
        {{"Mapa principal por", "Main map by", "Cartographie principale par", "Mapa principal por"}, true},
        {{"Mapa principal por", "Main map by", "Cartographie principale par", "Mapa principal según"}, false},
        {{"Correção por temperatura do motor", "Engine temperature correction", "Correction par température du moteur",
          "Corrección por temp. del motor"},
         true},
        {{"Correção por temp. motor", "Correction by engine temp.", "Correction par temp. moteur",
          "Corrección por temperat. motor"},
         true},
        {{"Correção por temperatura do motor", "Engine temperature correction", "Correction par température du moteur",
          "Corrección por temperatura del motor"},
         false},
        {{"Download cancelado", "Download cancelled", "Téléchargement annulé", "Descarga cancelada"}, true},
        {{"Download cancelado", "Download canceled", "Téléchargement annulé", "Descarga cancelada"}, false},
        {{"Gerador de mapa", "Map Generator", "Générateur de cartographies", "Generador de mapa"}, true},
        {{"Gerador de mapa", "Map Generator", "Générateur de cartographie", "Generador de mapa"}, false},
        {{"Tipo de sonda", "Lambda probe type", "Type de sonde", "Tipo de sonda"}, true},
        {{"Tipo de sonda", "Probe type", "Type de sonde", "Tipo de sonda"}, false},
        // An off switch, a sensor that reads off and a flag channel's states.
        {{"Deslig.", "Off", "Débr.", "Apag."}, true},
        {{"Deslig.", "Off", "Désactivé", "Apag."}, false},
        {{"OFF", "OFF", "OFF", "OFF"}, true},
        {{"OFF", "Off", "Désactivé", "Apagado"}, false},
        {{"ON", "ON", "ON", "ON"}, true},
        {{"ON", "On", "Activé", "Encendido"}, false},
        {{"Desligado", "Off", "Off", "Apagado"}, true},
        {{"O quadro não é de programação", "The frame is not a program frame",
          "La trame n'est pas une trame de programmation", "La trama no es de programación"},
         true},
        {{"O quadro não é de programação", "The frame is not a programming frame",
          "La trame n'est pas une trame de programmation", "La trama no es de programación"},
         false},
        {{"Não ligue a chave de ignição!", "Do not turn on the ignition key!", "Ne mettez pas la clé de contact en marche!",
          "¡No gire la llave de encendido!"},
         true},
        {{"Não ligue a chave de ignição!", "Do not turn on the ignition key!", "Ne mettez pas le contact !",
          "¡No gire la llave de encendido!"},
         false},
        {{"Shift alert", "Shift alert", "Alerte de shift", "Alerta de shift"}, true},
        {{"Shift alert", "Shift alert", "Alerte de shift", "Alerta de cambio de marcha"}, true},
        {{"Shift alert", "Shift alert", "Alerte de changement de vitesse", "Alerta de cambio de marcha"}, false},
        {{"Shift light acionado", "Shift light on", "Shift light allumé", "Shift light encendido"}, false},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(Mostrar(c.Texto).toStdString());
        EXPECT_EQ(!FaltasDoGlossario(c.Texto).isEmpty(), c.Falha) << FaltasDoGlossario(c.Texto).join(u"; ").toStdString();
    }
}

// A text written one way wherever it stands, tables or not: the units, and the Portuguese
// words a tuner would read misspelt (the translations follow the mended Portuguese).
struct TGrafia {
    const char *Errada; // a pattern of the literal's text
    const char *Certa;
};
const TGrafia kGrafias[] = {
    {"C°|° C", "°C"},
    {"1/min", "RPM"},
    {"Tranferência", "Transferência"},
    {"Exesso", "Excesso"},
    {"\\bRepitir", "Repetir"},
    {"rádida", "rápida"},
    {"informaçõoes", "informações"},
    {"rotaçao\\b", "rotação"},
    {"Bootleader", "Bootloader"},
    {"\\bo contrôle", "o controle"},
    {"Sim pata", "Sim para"},
    {"Você esta\\b", "Você está"},
    {"^(Ingles|Frances)$", "Inglês, Francês"},
    {"\\bá frio", "a frio"},
    {"\\bp(/|ara)\\s*traz\\b", "trás"},
    // The units: a voltage in volts, a time in microseconds.
    {"\\b\\d+(,\\d+)?\\s?v\\b|^v(\\s|$)", "V"},
    {"(\\b\\d+|\\))\\s?us\\b", "µs"},
};

QStringList GrafiasErradas(const std::map<QString, QString> &fontes)
{
    static const QRegularExpression literal(kLiteral);
    QStringList falhas;
    for (const TGrafia &g : kGrafias) {
        const QRegularExpression errada(QString::fromUtf8(g.Errada), QRegularExpression::UseUnicodePropertiesOption);
        for (const auto &[arquivo, fonte] : fontes)
            for (auto it = literal.globalMatch(fonte); it.hasNext();) {
                const auto m = it.next();
                if (errada.match(SemEscapes(m.captured(0))).hasMatch())
                    falhas << QStringLiteral("%1:%2: %3 (write \"%4\")")
                                  .arg(arquivo)
                                  .arg(fonte.left(m.capturedStart()).count(u'\n') + 1)
                                  .arg(m.captured(0), QString::fromUtf8(g.Certa));
            }
    }
    return falhas;
}

TEST(TabelasDasFontes, EveryUnitAndWordIsWrittenOneWay)
{
    const QStringList falhas = GrafiasErradas(FontesDeSrc());
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
}

// Each way of writing that the check refuses, in a literal of its own, and the right one
// beside it passing.
TEST(TabelasDasFontes, TheWritingCheckFindsEachWrongWay)
{
    const char *const erradas[] = {"\"0 ° C\"", "\"C°\"", "\"1/min\"", "\"Tranferência: \"", "\"Exesso de pressão\"",
                                   "\"Repitir &ultimo valor\"", "\"p/ a rádida\"", "\"Buscando informaçõoes\"",
                                   "\"por rotaçao\"", "\"Bootleader versão: \"", "\"salvar o contrôle de largada\"",
                                   "\"Sim pata &Todos\"", "\"Você esta utilizando\"", "\"Ingles\"", "\"Frances\"",
                                   "\"partida á frio\"", "\"Cortar p/\\r\\ntraz\"", "\"logger para traz. <<\"",
                                   "\"8,00 v\"", "\"v\"", "\"v  | \"", "\"%1 bar %2v a %3v\"", "\"Alta ( 1,00 ) us\"",
                                   "\"20 us\""};
    for (const char *e : erradas) {
        SCOPED_TRACE(e);
        EXPECT_EQ(GrafiasErradas({{QStringLiteral("a.cpp"), QString::fromUtf8(e)}}).size(), 1);
    }
    const char *const certas[] = {"\"0 °C\"", "\"RPM\"", "\"popRepitirultimovalor\"", "\"rotação\"",
                                  "\"le contrôle de départ\"", "\"Inglês\"", "\"Voulez-vous\"", "\"Cortar p/\\r\\ntrás\"",
                                  "\"Esta página\"", "\"a frio\"", "\"8,00 V\"", "\"Alta ( 1,00 ) µs\"",
                                  "\"Vous avez\"", "\"bus\"", "\"vers 2v3\""};
    for (const char *c : certas) EXPECT_TRUE(GrafiasErradas({{QStringLiteral("a.cpp"), QString::fromUtf8(c)}}).isEmpty()) << c;
}

// ---- Portuguese outside the tables ------------------------------------------------------

// The source with its comments blanked and the inside of every string and character
// literal turned to 'x' (quotes kept), so each bracket and semicolon left is code.
QString SoOCodigo(const QString &fonte)
{
    QString s = fonte;
    const auto apagar = [&s](qsizetype de, qsizetype ate, QChar por) {
        for (qsizetype k = de; k < ate && k < s.size(); ++k)
            if (s[k] != u'\n') s[k] = por;
    };
    for (qsizetype i = 0; i < fonte.size();) {
        const QChar c = fonte[i];
        if (c == u'"' || c == u'\'') {
            qsizetype j = i + 1;
            while (j < fonte.size() && fonte[j] != c) j += fonte[j] == u'\\' ? 2 : 1;
            apagar(i + 1, j, u'x');
            i = j + 1;
        } else if (fonte.mid(i, 2) == u"//") {
            qsizetype j = fonte.indexOf(u'\n', i);
            if (j < 0) j = fonte.size();
            apagar(i, j, u' ');
            i = j;
        } else if (fonte.mid(i, 2) == u"/*") {
            qsizetype j = fonte.indexOf(QStringLiteral("*/"), i + 2);
            j = j < 0 ? fonte.size() : j + 2;
            apagar(i, j, u' ');
            i = j;
        } else {
            ++i;
        }
    }
    return s;
}

// Portuguese a tuner would read: a letter no English text has (an accented Portuguese
// word, or a French or Spanish text outside its table), or a Portuguese word written
// without its accents. Each part of the pattern, with a text only that part finds.
struct TPartePortugues {
    const char *Padrao;
    const char *Exemplo;
};
const TPartePortugues kPartesPortugues[] = {
    {"(?=\\p{Latin})[^\\x{0}-\\x{7F}]", "Combustível"},
    {"\\b(?:da|das|dos|na|nas|em|um|uma|ao|aos|sem|pelo|pela|ou)\\b", "Falou ou calou"},
    {"\\b(?:nao|voce|esta|foi|deseja|selecione|informe|aguarde|verifique|tente|novamente|concluido|decorrido)\\b", "Verifique"},
    {"\\b(?:erro|arquivo|pasta|salvar|abrir|fechar|localizar|acima|abaixo|copiar|contar|canal|nenhum|nenhuma|servidor|"
     "campo|tempo|falha|invalid[oa]|pes)\\b",
     "Localizar"},
    {"\\b(?:deslig\\w*|ligad[oa]s?|bomba|combustivel|rele)\\b", "Bomba"},
};

QRegularExpression PadraoPortugues(const QString &partes)
{
    return QRegularExpression(partes,
                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
}

bool EmPortugues(const QString &t)
{
    static const QRegularExpression portugues = [] {
        QStringList partes;
        for (const TPartePortugues &p : kPartesPortugues) partes << QString::fromUtf8(p.Padrao);
        return PadraoPortugues(partes.join(u'|'));
    }();
    return portugues.match(t).hasMatch();
}

// The trace and log writers, whose lines no tuner reads on screen, and the calls that take
// names (of objects, dataset fields and settings keys), not texts.
const QStringList kEscritoresDeLog = {QStringLiteral("GravarLog"), QStringLiteral("GravarTrace"), QStringLiteral("Debug"),
                                      QStringLiteral("qDebug"),    QStringLiteral("qWarning"),    QStringLiteral("qInfo"),
                                      QStringLiteral("qCritical")};
const QStringList kChamadasDeNomes = {
    QStringLiteral("setObjectName"), QStringLiteral("FieldByName"), QStringLiteral("FindField"),
    QStringLiteral("ReadString"),    QStringLiteral("WriteString"), QStringLiteral("ReadInteger"),
    QStringLiteral("WriteInteger"),  QStringLiteral("ReadBool"),    QStringLiteral("WriteBool"),
    QStringLiteral("ReadFloat"),     QStringLiteral("WriteFloat"),
};
// The calls that set a tab's caption: the tab named by its variable.
const QStringList kLegendasDeAba = {QStringLiteral("addTab"), QStringLiteral("insertTab"), QStringLiteral("setTabText")};
// What a literal passes through on its way to the call that takes it.
const QStringList kEnvoltorios = {QStringLiteral("QStringLiteral"), QStringLiteral("QLatin1String"),
                                  QStringLiteral("QString"), QStringLiteral("fromUtf8"), QStringLiteral("arg")};

// Portuguese literals that are names or keys, or that no tuner reads, each with the reason.
struct TPermitido {
    const char *Arquivo;
    const char *Literal;
    bool Mostrado = false; // a tuner (or the maker's support) reads it: spelt as the dictionary spells it
};
const TPermitido kPermitidos[] = {
    // Channel names: the columns of the datalog files and the keys of the channel tables.
    {"platform/uConstantes.h", "Tração", true},
    {"platform/uConstantes.h", "Botão burnout", true},
    {"platform/uConstantes.h", "Pressão óleo", true},
    {"platform/uConstantes.h", "Pressão combustível", true},
    {"platform/uConstantes.h", "Rotação", true},
    {"platform/uConstantes.h", "Informação de perda de sincronismo", true},
    // The Portuguese entry of a table in the datalogger (txtFalhaLogger, txtSobreporLogger,
    // txtPontoMenorQue).
    {"platform/uConstantes.h", "Não foi possível abrir o logger da ECU!\rTente novamente...", true},
    {"platform/uConstantes.h", "ATENÇÃO !!!\rJá existe um logger salvo com este nome.\rDeseja sobrepor?", true},
    {"platform/uConstantes.h", "O ponto %s não pode ser menor que o ponto %s!", true},
    // The channel settings' section key ("canal3"), and an index no caller passes.
    {"eu_components/uConfigLogger.cpp", "canal"},
    {"eu_components/uConfigLogger.cpp", "Canal inválido: %1"},
    // The converters' own errors: the fields show txtSoDatas and the like in their place.
    {"eu_components/EuDateUtils.cpp", "'%1' não é um tempo válido."},
    {"eu_components/EuDateUtils.cpp", "'%1' não é um fuso horário válido."},
    // Guards behind ValidarGerador, which tells the user in his language first.
    {"editors/uGeradorMapa.cpp", "Pressão máxima fora do eixo do mapa."},
    {"editors/uGeradorMapa.cpp", "Deadtime maior que o tempo base de injeção."},
    // Set-up done twice: a programming error.
    {"ecu_image/uConfig.cpp", "O objeto Evento já foi criado."},
    // The outputs' Portuguese names; the diagram names them from its table.
    {"ecu_image/uZembrax.cpp", "Bomba de combustível"},
    {"ecu_image/uZembrax.cpp", "Comando variável"},
    {"ecu_image/uZembrax.cpp", "Tacômetro / conta-giros"},
    {"ecu_image/uZembrax.cpp", "Sem uso"},
    // The settings files' failures: the window's reporter writes them to the trace and the
    // debug log.
    {"platform/IniFile.cpp", "Falha ao ler %1: %2"},
    {"platform/IniFile.cpp", "Falha ao gravar %1: %2"},
    {"platform/IniFile.cpp", "Falha ao gravar %1: nome inválido [%2] %3"},
    // The keyring's failure goes to the trace; the account box says it from its table.
    {"platform/Segredos.cpp", "o chaveiro do sistema não respondeu"},
    // The decoder's steps go to the debug list only.
    {"datalogger/uDecodificadorLogger.cpp", "Convertendo canal Sonda lambda ( Wide )"},
    {"datalogger/uDecodificadorLogger.cpp", "Convertendo canal Correção sonda lambda"},
    {"datalogger/uDecodificadorLogger.cpp", "Correção sonda lambda - Convertido"},
    {"datalogger/uDecodificadorLogger.cpp", "Convertendo canal RPM"},
    {"datalogger/uDecodificadorLogger.cpp", "Convertendo canal TPS"},
    {"datalogger/uDecodificadorLogger.cpp", "Convertendo canal MAP"},
    {"datalogger/uDecodificadorLogger.cpp", "Convertendo canal Avanço ( Ponto de ignição )"},
    {"datalogger/uDecodificadorLogger.cpp", "Avanço - Convertido"},
    {"datalogger/uDecodificadorLogger.cpp", "Convertendo canal Temperatura do motor"},
    {"datalogger/uDecodificadorLogger.cpp", "Convertendo canal Temperatura do Ar"},
    {"datalogger/uDecodificadorLogger.cpp", "Convertendo canal T.I A"},
    {"datalogger/uDecodificadorLogger.cpp", "Canal T.I A HI16"},
    {"datalogger/uDecodificadorLogger.cpp", "Canal T.I A LO17"},
    {"datalogger/uDecodificadorLogger.cpp", "Convertendo canal Duty A"},
    {"datalogger/uDecodificadorLogger.cpp", "Convertendo canal T.I B"},
    {"datalogger/uDecodificadorLogger.cpp", "Canal T.I B HI18"},
    {"datalogger/uDecodificadorLogger.cpp", "Canal T.I B LO19"},
    {"datalogger/uDecodificadorLogger.cpp", "Convertendo canal Duty B"},
    {"datalogger/uDecodificadorLogger.cpp", "Convertendo canal Shift light"},
    {"datalogger/uDecodificadorLogger.cpp", "Convertendo canal Ventoinha do motor"},
    {"datalogger/uDecodificadorLogger.cpp", "Convertendo canal - Bateria"},
    {"datalogger/uDecodificadorLogger.cpp", "Convertendo canal Pressão combustivel"},
    {"datalogger/uDecodificadorLogger.cpp", "Pressão combustivel - Convertido"},
    {"datalogger/uDecodificadorLogger.cpp", "Convertendo canal Pressão de óleo"},
    {"datalogger/uDecodificadorLogger.cpp", "Pressão de óleo convertido"},
    {"datalogger/uDecodificadorLogger.cpp", "Convertendo canal Botão corte ( Two step )"},
    {"datalogger/uDecodificadorLogger.cpp", "Botão corte - Convertido"},
    {"datalogger/uDecodificadorLogger.cpp", "Convertendo canal Sincronismo"},
    {"datalogger/uDecodificadorLogger.cpp", "Convertendo canal burnout"},
    // Object names and settings or account keys.
    {"datalogger/CHILDWIN.cpp", "Canal%1"},
    {"main_window/uformConfigEixo.cpp", "canal"},
    {"network/uContasRede.cpp", "Servidor"},
    {"eu_components/uFormInjecaoCorrecaoDLG.cpp", "edtCorrecaoMáxima"},
    // Defaults the window replaces with its table's text before it shows.
    {"datalogger/uModeloScope.h", "Tempo (segundos)"},
    {"datalogger/uModeloScope.cpp", "Gráfico selecionado"},
    {"main_window/uFormTabelaDeCores.cpp", "Canal"},
    {"main_window/uFormTabelaDeCores.cpp", "Salvar"},
    {"eu_components/uConf.cpp", "Não"},
    // Each language named in itself, as the language box shows it to everyone.
    {"main_window/uFormIdiomaDlg.cpp", "Português", true},
    {"main_window/uFormIdiomaDlg.cpp", "Français"},
    {"main_window/uFormIdiomaDlg.cpp", "Español"},
    // The Portuguese date names of the program's number and date settings; every date it
    // shows is written in figures.
    {"platform/SysUtils.cpp", "Terça"},
    {"platform/SysUtils.cpp", "Sábado"},
    {"platform/SysUtils.cpp", "Março"},
    // Programming errors: every caller adds a channel once, lists items, sends a sized frame.
    {"datalogger/uGravacao.cpp", "Canal repetido: %1"},
    {"eu_components/EuRadioDlg.cpp", ": Não existem itens"},
    {"ecu_link/uEuFTDI.cpp", "Tamanho de envio inválido: "},
    // The first-generation map model: registered by name, never created by the program.
    {"ecu_image/uClasseMapa.cpp", "A imagem do mapa tem %1 bytes em vez de %2."},
    {"ecu_image/uClasseMapaArquivo.cpp", "Arquivo de mapa inválido: \"%1\" %2"},
    {"ecu_image/uClasseMapaArquivo.cpp", "tem %1 números"},
    {"ecu_image/uClasseMapaArquivo.cpp", "não tem %1 flags"},
    {"ecu_image/uClasseMapaArquivo.cpp", "Arquivo de mapa grande demais."},
    {"ecu_image/uClasseMapaArquivo.cpp", "Atenção: Ja existe um mapa com esse nome "},
    {"ecu_image/uClasseMapaArquivo.cpp", "Deseja sobrepor o mapa atual?"},
    {"ecu_image/uClasseMapaArquivo.cpp", "Informe o novo nome do mapa"},
    {"ecu_image/uClasseMapaArquivo.cpp", "Nome de mapa inválido: \"%1\""},
    {"ecu_image/uClasseMapaArquivo.cpp", "Arquivo de mapa inválido: %1 registros"},
    {"ecu_image/uClasseMapaArquivo.cpp", "falta ou tem outro tipo"},
    {"ecu_image/uClasseMapaArquivo.cpp", "está vazio"},
    // The debug file's words beside the status table the user reads; a trace line.
    {"ecu_link/uEuFTDI.cpp", " - Handle inválido..."},
    {"ecu_link/uEuFTDI.cpp", " - Serviço ja esta aberto..."},
    {"ecu_link/uEuFTDI.cpp", "Bytes antigos descartados na abertura"},
    {"main_window/uArquivosMapa.cpp", "Erro ao abrir MAPA: "},
    {"main_window/uArquivosMapa.cpp", "Erro ao salvar mapa: "},
    // A refused map file's reasons: the trace gets them, the box says the cause from its table.
    {"main_window/uArquivosMapa.cpp", "Não foi possível abrir \"%1\". %2"},
    {"main_window/uArquivosMapa.cpp", "\"%1\" não é um mapa (%2 bytes)"},
    {"main_window/uArquivosMapa.cpp", "o arquivo não contém nenhum mapa"},
    {"main_window/uArquivosMapa.cpp", "\"%1\" tem %2 bytes em vez de %3"},
    // A reply code.
    {"ecu_link/uLinkECU.cpp", "Na"},
    // Internal guards whose text goes after a cause already said in the user's language.
    {"main_window/uArquivosMapa.cpp", "erro desconhecido"},
    {"main_window/uArquivosMapa.cpp", "o mapa não foi montado"},
    // The failure kinds' names, for the trace.
    {"platform/ClienteRede.cpp", "nenhuma"},
    {"platform/ClienteRede.cpp", "conexão"},
    {"platform/ClienteRede.cpp", "autenticação"},
    {"platform/ClienteRede.cpp", "pasta"},
    {"platform/ClienteRede.cpp", "arquivo remoto"},
    {"platform/ClienteRede.cpp", "arquivo local"},
    // The mail's body: the fixed layout the maker's support reads.
    {"network/uEmail.cpp", "Envio automático através do software ZAV-ADEVIVA ZEMBRAX.", true},
    {"network/uEmail.cpp", "Informações adicionais:", true},
};

bool Permitido(const QString &arquivo, const QString &literal)
{
    return std::any_of(std::begin(kPermitidos), std::end(kPermitidos), [&](const TPermitido &p) {
        return arquivo == QLatin1String(p.Arquivo) && literal == QString::fromUtf8(p.Literal);
    });
}

// The widget names that key a four-language table ({"btnSalvar", false, {"Salvar", ...}}, or
// a shared one: {"lbAA_Eletroventilador", false, txtEletroventilador}): the Portuguese
// caption a widget of that name is built with is replaced from the table.
QSet<QString> NomesComTabela(const QStringList &fontes)
{
    static const QRegularExpression nome(QStringLiteral(
        "\"(\\w+)\"\\s*,\\s*(?:(?:true|false)\\s*,\\s*)?(?:\\{\\s*(?:QStringLiteral\\()?\"|txt\\w+\\s*\\})"));
    QSet<QString> out;
    for (const QString &fonte : fontes)
        for (auto it = nome.globalMatch(fonte); it.hasNext();) out.insert(it.next().captured(1));
    return out;
}

struct TLiteral {
    int Linha;
    QString Texto;
};

// The source's local lambdas that only pass their text on to a log writer
// ("auto log = [this](...) { m_janela.GravarLog(...); };"): log writers themselves.
QStringList EscritoresLocais(const QString &codigo)
{
    static const QRegularExpression lambda(
        QStringLiteral("\\bauto\\s*&?\\s*(\\w+)\\s*=\\s*\\[[^\\]]*\\]\\s*\\([^)]*\\)\\s*(?:->\\s*\\w+\\s*)?\\{([^{}]*)\\}"));
    static const QRegularExpression chamada(QStringLiteral("\\b(\\w+)\\s*\\("));
    QStringList out;
    for (auto it = lambda.globalMatch(codigo); it.hasNext();) {
        const auto m = it.next();
        QStringList chamadas;
        for (auto c = chamada.globalMatch(m.captured(2)); c.hasNext();) chamadas << c.next().captured(1);
        chamadas.removeIf([](const QString &c) { return kEnvoltorios.contains(c); });
        if (!chamadas.isEmpty() && std::all_of(chamadas.begin(), chamadas.end(), [](const QString &c) { return kEscritoresDeLog.contains(c); }))
            out << m.captured(1);
    }
    return out;
}

// The arguments of the call or initialiser whose brackets open at abre and close at fecha,
// each trimmed, from the code with its literals blanked (and from the source, for the
// literals themselves).
QStringList Argumentos(const QString &texto, qsizetype abre, qsizetype fecha, const QString &codigo)
{
    QStringList out;
    int fundo = 0;
    qsizetype inicio = abre + 1;
    for (qsizetype k = abre + 1; k <= fecha; ++k) {
        const QChar c = codigo[k];
        if (c == u'(' || c == u'[' || c == u'{') ++fundo;
        else if (c == u')' || c == u']' || c == u'}') --fundo;
        if ((c == u',' && fundo == 0) || k == fecha) {
            out << texto.mid(inicio, k - inicio).trimmed();
            inicio = k + 1;
        }
    }
    return out;
}

// The Portuguese literals of a source a tuner could read: outside the four-language tables,
// Texto1() and the glossary's entries, not in an #include or a comment, not taken by a log
// writer (or a call taking a name), nor the design caption of a widget the tables
// translate: built with the widget's name beside it, set on the widget itself, or given
// to its tab.
std::vector<TLiteral> PortuguesForaDasTabelas(const QString &fonte, const QSet<QString> &nomes)
{
    const QString codigo = SoOCodigo(fonte);
    std::vector<bool> tabela(size_t(fonte.size()) + 1, false);
    const auto marcar = [&tabela](const QRegularExpression &re, const QString &s) {
        for (auto it = re.globalMatch(s); it.hasNext();) {
            const auto m = it.next();
            std::fill(tabela.begin() + m.capturedStart(), tabela.begin() + m.capturedEnd(), true);
        }
    };
    marcar(PadraoTabela(), fonte);
    marcar(PadraoTexto1(), fonte);
    // A table whose Portuguese is a constant ({sErroAbrirLoggerECU, "The ECU's...", ...}).
    static const QRegularExpression tabelaDeConstante(QStringLiteral("\\{\\s*\\w+\\s*,") + kTextoDaTabela + u',' +
                                                      kTextoDaTabela + u',' + kTextoDaTabela + QStringLiteral(",?\\s*\\}"));
    marcar(tabelaDeConstante, fonte);
    // A glossary entry: its name, the four languages' patterns and the other words.
    static const QRegularExpression termo(QStringLiteral("\\{") + kTextoDaTabela + QStringLiteral("(?:,") + kTextoDaTabela +
                                          QStringLiteral("){7,8}\\}"));
    marcar(termo, fonte);
    static const QRegularExpression include(QStringLiteral("#\\s*include[^\\n]*"));
    marcar(include, codigo);

    const QStringList escritores = kEscritoresDeLog + EscritoresLocais(codigo);
    static const QRegularExpression literal(kLiteral);
    static const QRegularExpression chamada(QStringLiteral("(\\w+)\\s*$"));
    static const QRegularExpression objeto(QStringLiteral("(\\w+)\\s*(?:->|\\.)\\s*\\w+\\s*$"));
    static const QRegularExpression nomeLiteral(QStringLiteral("^\"(\\w+)\"$"));
    std::vector<TLiteral> out;
    for (auto it = literal.globalMatch(codigo); it.hasNext();) {
        const auto m = it.next();
        if (tabela[size_t(m.capturedStart())]) continue;
        const QString texto = SemEscapes(fonte.mid(m.capturedStart(), m.capturedLength()));
        if (!EmPortugues(texto)) continue;
        // Out through the wrappers to the call or initialiser that takes the literal.
        bool isento = false;
        for (qsizetype pos = m.capturedStart();;) {
            int fundo = 0;
            qsizetype abre = -1;
            for (qsizetype k = pos - 1; k >= 0; --k) {
                const QChar c = codigo[k];
                if (c == u')' || c == u']' || c == u'}') ++fundo;
                else if ((c == u'(' || c == u'[' || c == u'{') && fundo-- == 0) { abre = k; break; }
                else if (c == u';' && fundo == 0) break;
            }
            if (abre < 0) break;
            const QString antes = codigo.left(abre);
            const QString funcao = codigo[abre] == u'(' ? chamada.match(antes).captured(1) : QString();
            if (kEnvoltorios.contains(funcao)) {
                pos = abre;
                continue;
            }
            qsizetype fecha = abre + 1;
            for (int f = 0; fecha < codigo.size(); ++fecha) {
                const QChar c = codigo[fecha];
                if (c == u'(' || c == u'[' || c == u'{') ++f;
                else if ((c == u')' || c == u']' || c == u'}') && f-- == 0) break;
            }
            if (escritores.contains(funcao) || kChamadasDeNomes.contains(funcao)) {
                isento = true;
                break;
            }
            // The widget's own caption: its name beside it, the widget the call is on, its tab.
            const QStringList argumentos = Argumentos(fonte, abre, std::min(fecha, codigo.size() - 1), codigo);
            for (const QString &a : argumentos) {
                const auto n = nomeLiteral.match(a);
                isento = isento || (n.hasMatch() && nomes.contains(n.captured(1))) ||
                         (kLegendasDeAba.contains(funcao) && nomes.contains(a));
            }
            const auto o = objeto.match(antes);
            isento = isento || (!funcao.isEmpty() && o.hasMatch() && nomes.contains(o.captured(1)));
            break;
        }
        if (!isento) out.push_back({int(fonte.left(m.capturedStart()).count(u'\n')) + 1, texto});
    }
    return out;
}

// No Portuguese text reaches a tuner except through a four-language table. Each finding is
// "file:line: literal": give it its four languages, or, if no tuner reads it, pass it to a
// log writer or list it in kPermitidos with the reason.
TEST(PortuguesForaDasTabelas, NoPortugueseLiteralIsShownOutsideTheTables)
{
    QStringList fontes;
    for (const std::string &a : ArquivosFontes())
        fontes << LerFonte(QDir(PastaFontes()).filePath(QString::fromStdString(a)));
    const QSet<QString> nomes = NomesComTabela(fontes);
    QStringList falhas;
    const std::vector<std::string> arquivos = ArquivosFontes();
    for (size_t i = 0; i < arquivos.size(); ++i) {
        const QString arquivo = QString::fromStdString(arquivos[i]);
        for (const TLiteral &l : PortuguesForaDasTabelas(fontes[qsizetype(i)], nomes))
            if (!Permitido(arquivo, l.Texto))
                falhas << QStringLiteral("%1:%2: \"%3\"").arg(arquivo).arg(l.Linha).arg(l.Texto);
    }
    EXPECT_TRUE(falhas.isEmpty()) << falhas.size() << " Portuguese literals outside the tables:\n"
                                  << falhas.join(u'\n').toStdString();
}

// Each literal let through still stands in its file, as the check would find it: a listed
// literal the code no longer has would let the next one through unseen.
TEST(PortuguesForaDasTabelas, EveryLiteralLetThroughIsStillFoundInItsFile)
{
    QStringList fontes;
    for (const std::string &a : ArquivosFontes())
        fontes << LerFonte(QDir(PastaFontes()).filePath(QString::fromStdString(a)));
    const QSet<QString> nomes = NomesComTabela(fontes);
    for (const TPermitido &p : kPermitidos) {
        const QString fonte = LerFonte(QDir(PastaFontes()).filePath(QString::fromUtf8(p.Arquivo)));
        const auto achados = PortuguesForaDasTabelas(fonte, nomes);
        EXPECT_TRUE(std::any_of(achados.begin(), achados.end(), [&](const TLiteral &l) { return l.Texto == QString::fromUtf8(p.Literal); }))
            << p.Arquivo << ": \"" << p.Literal << "\"";
    }
}

// Each part of the pattern finds its text, and only that part does: a part taken out or
// narrowed lets its text through.
TEST(PortuguesForaDasTabelas, EachPartOfThePatternFindsItsOwnText)
{
    const char *const textos[] = {"Pressão baixa", "Falou ou calou", "Tente novamente", "Localizar", "Bomba"};
    for (const char *t : textos) EXPECT_TRUE(EmPortugues(QString::fromUtf8(t))) << t;
    for (const TPartePortugues &p : kPartesPortugues) {
        SCOPED_TRACE(p.Exemplo);
        EXPECT_TRUE(PadraoPortugues(QString::fromUtf8(p.Padrao)).match(QString::fromUtf8(p.Exemplo)).hasMatch());
        for (const TPartePortugues &outra : kPartesPortugues) {
            if (&outra == &p) continue;
            EXPECT_FALSE(PadraoPortugues(QString::fromUtf8(outra.Padrao)).match(QString::fromUtf8(p.Exemplo)).hasMatch())
                << outra.Padrao;
        }
    }
    // English, codes and names pass.
    for (const char *t : {"Save the map", "RPM", "cnhTPS", "%1 / %2", "<Zembrax_Map_00>", "Header: ", "Download?: "})
        EXPECT_FALSE(EmPortugues(QString::fromUtf8(t))) << t;
}

// The rules on one source: what a tuner reads is found; tables, comments, log writers,
// names and a translated widget's own caption are not.
TEST(PortuguesForaDasTabelas, TheCheckTellsShownTextsFromTablesLogsAndNames)
{
    const QString fonte = QStringLiteral(R"(#include "uConfiguração.h"
// Salvar o arquivo
const TTexto txt = {"Erro ao abrir", "Error opening", "Erreur à l'ouverture", "Error al abrir"};
void f() {
    GravarTrace(QStringLiteral("Iniciando processo de baixar mapa %1").arg(n));
    painel->setObjectName(QStringLiteral("Canal") + tag);
    btnSalvar = botao(barra, "btnSalvar", QStringLiteral("Salvar"));
    pgPrincipal->addTab(tabConfig, QStringLiteral("Configurações"));
    ShowWarning(QStringLiteral("Pasta inválida: \"%1\"").arg(p));
    auto *l = new QLabel(QStringLiteral("Localizar"), this);
    int x = y; /* não */ ShowMessage("Tempo decorrido");
    auto log = [this](const char *r, const QString &v) { m_janela.GravarLog(QString::fromUtf8(r) + v); };
    log("Tamanho da parte alta: ", n);
    auto mostrar = [this](const QString &l) { m_janela.AdicionarLog(l); };
    mostrar(QStringLiteral("Não desligue a ECU"));
    m_janela.AdicionarLog(kRecuo + QStringLiteral("Não desligue a ECU"));
    ShowWarning(btnSalvar->text() + QStringLiteral(" não foi salvo"));
    QMessageBox::warning(tabConfig, QStringLiteral("Falha ao salvar"));
    ShowWarning(QStringLiteral("Bomba de combustivel desligada; verifique o rele"));
    btnSalvar->setText(QStringLiteral("Salvar agora"));
    const TTermoGlossario g = {"ponto", "ponto", "timing", "avance", "avance", "advance", "point", "punto"};
    cds.FieldByName("Rotação");
    setToolTip(QStringLiteral("Combustível"));
}
)");
    const std::vector<TLiteral> achados = PortuguesForaDasTabelas(fonte, {QStringLiteral("btnSalvar"), QStringLiteral("tabConfig")});
    std::vector<std::pair<int, std::string>> obtidos;
    for (const TLiteral &l : achados) obtidos.emplace_back(l.Linha, l.Texto.toStdString());
    const std::vector<std::pair<int, std::string>> esperados = {
        {9, "Pasta inválida: \"%1\""}, {10, "Localizar"},  {11, "Tempo decorrido"},
        {15, "Não desligue a ECU"},    {16, "Não desligue a ECU"}, {17, " não foi salvo"},
        {18, "Falha ao salvar"},       {19, "Bomba de combustivel desligada; verifique o rele"},
        {23, "Combustível"}};
    EXPECT_EQ(obtidos, esperados);
    // A function of the program named "log" is no log writer: the firmware tab shows its lines.
    const auto firmware = PortuguesForaDasTabelas(
        QStringLiteral("void TBootloaderECU::f() { log(kRecuo + QStringLiteral(\"Não desligue a ECU\")); }"), {});
    ASSERT_EQ(firmware.size(), size_t(1));
    EXPECT_EQ(firmware[0].Texto, QStringLiteral("Não desligue a ECU"));
}

// ---- spelling ---------------------------------------------------------------------------

// A Portuguese text a tuner reads, with where it stands.
struct TTextoMostrado {
    QString Onde;
    QString Texto;
};

// Every Portuguese text the sources show: the Portuguese of each four-language table, the
// texts given once for every language, the Portuguese-only literals let through because
// someone reads them (kPermitidos' Mostrado), and the left menu's Portuguese hints.
std::vector<TTextoMostrado> PortuguesMostrado(const std::map<QString, QString> &fontes)
{
    std::vector<TTextoMostrado> out;
    for (const auto &[nome, fonte] : fontes) {
        const QString arquivo = nome;
        const auto onde = [&arquivo](int linha) { return QStringLiteral("%1:%2").arg(arquivo).arg(linha); };
        for (const TEntrada &e : EntradasDaFonte(fonte)) out.push_back({onde(e.Linha), e.Texto[0]});
        for (auto it = PadraoTexto1().globalMatch(fonte); it.hasNext();) {
            const auto m = it.next();
            out.push_back({onde(int(fonte.left(m.capturedStart()).count(u'\n')) + 1), SemEscapes(m.captured(1))});
        }
    }
    for (const TPermitido &p : kPermitidos)
        if (p.Mostrado) out.push_back({QString::fromUtf8(p.Arquivo), QString::fromUtf8(p.Literal)});
    // The left menu's Portuguese hints, which its entries keep beside their names.
    for (const TEntradaMenu &e : EntradasMenu())
        out.push_back({QStringLiteral("main_window/uMenuLateral.cpp: %1").arg(QLatin1String(e.Nome)), DicaDaEntrada(e)[0]});
    return out;
}

// Words a dictionary takes that the sentence does not: a verb's form where the program means
// the noun, the agreement of a verb with its plural. Each pattern of a Portuguese text.
const TGrafia kPalavrasTrocadas[] = {
    {"\\b[Mm]odulo\\b", "módulo"},
    {"\\b[Ii]nicio\\b", "início"},
    {"\\b[Pp]erca de\\b", "perda de"},
    {"\\b[Ee]xiste alterações\\b", "Existem alterações"},
    {"\\besta\\s+\"?\\w+[ai]d[oa]s?\\b", "está"},
    {"\\b[Dd]eseja para\\b", "Deseja parar"},
    {"\\b[Uu]ltim[oa]s?\\b", "último"},
    {"\\b[Mm]edia\\b", "média"},
    {"\\b(?!com\\b)\\w+ sucesso\\b", "com sucesso"},
    {"\\brápido mapa\\b", "rápido do mapa"},
    {"\\bpainel de instrumento\\b", "painel de instrumentos"},
    // The agreement of an article or an adjective with its noun.
    {"\\b\\w*[^\\Ws]s (?:inválid|relacionad)[oa]\\b", "inválidos, relacionados"},
    {"\\b\\w*[^\\Ws] (?:inválid|relacionad)[oa]s\\b", "inválido, relacionado"},
    {"\\b(?:a|da|na|pela) \\w+as\\b", "as, das, nas, pelas"},
    {"\\b(?:o|do|no|pelo) \\w+os\\b", "os, dos, nos, pelos"},
    // A word said twice in a row, whatever its case.
    {"(?i)\\b(\\w+)\\s+\\1\\b", "the word once"},
};

// The faults of one Portuguese text: words the dictionary does not know or that stand with
// a capital in mid-sentence, and words it knows that the sentence does not take.
QStringList ErrosDeOrtografia(const QString &texto)
{
    QStringList out = PalavrasErradas(texto) + FaltasDoIdioma(texto, idPortugues);
    for (const TGrafia &g : kPalavrasTrocadas) {
        const QRegularExpression errada(QString::fromUtf8(g.Errada), QRegularExpression::UseUnicodePropertiesOption);
        for (auto it = errada.globalMatch(texto); it.hasNext();)
            out << QStringLiteral("%1 (write \"%2\")").arg(it.next().captured(0), QString::fromUtf8(g.Certa));
    }
    return out;
}

// Every Portuguese word shown is spelt as a Brazilian dictionary spells it, accents and
// capitals included, or is one of the program's own terms.
TEST(OrtografiaPortuguesa, EveryShownPortugueseWordIsSpeltAsTheDictionarySpellsIt)
{
    ASSERT_FALSE(ArquivoDicionario().isEmpty()) << "the Portuguese (Brazil) word list is missing: install wbrazilian "
                                                   "(scripts/setup-debian.sh)";
    QStringList falhas;
    for (const TTextoMostrado &t : PortuguesMostrado(FontesDeSrc())) {
        const QStringList erros = ErrosDeOrtografia(t.Texto);
        if (!erros.isEmpty())
            falhas << QStringLiteral("%1: \"%2\": %3").arg(t.Onde, t.Texto, erros.join(QStringLiteral(", ")));
    }
    EXPECT_TRUE(falhas.isEmpty()) << falhas.size() << " texts:\n" << falhas.join(u'\n').toStdString();
}

// Each slip the tables had is found, in a table, a text given once or a literal let
// through, and its mended text passes.
TEST(OrtografiaPortuguesa, TheCheckFindsEachSlipAndPassesItsMend)
{
    ASSERT_FALSE(ArquivoDicionario().isEmpty());
    struct TCaso {
        const char *Errado, *Certo;
    };
    const TCaso casos[] = {
        {"Desconecte o modulo ECU e tente novamente!", "Desconecte o módulo ECU e tente novamente!"},
        {"Vazao injetores", "Vazão injetores"},
        {"Comando de valvulas", "Comando de válvulas"},
        {"Informe o tempo em millisegundos adicional na partida a frio.",
         "Informe o tempo em milissegundos adicional na partida a frio."},
        {"Informação de perca de sincronismo", "Informação de perda de sincronismo"},
        {"Envio automatico através do software", "Envio automático através do software"},
        {"Inicio voltagem", "Início voltagem"},
        {"Rotação máxima Considerada partida", "Rotação máxima considerada partida"},
        {"Duty cicle A", "Duty cycle A"},
        {"Existe alterações no mapa ", "Existem alterações no mapa "},
        {"O Alinhamento do dente de sincronismo não pode ser menor que 1",
         "O alinhamento do dente de sincronismo não pode ser menor que 1"},
        {"Sonda lambda esta \"Desabilitada\"", "Sonda lambda está \"Desabilitada\""},
        {"Ja existe um mapa salvo com este nome.", "Já existe um mapa salvo com este nome."},
        {"Configurar entradas e saidas", "Configurar entradas e saídas"},
        {"Modo DEBUG Habilitado!", "Modo DEBUG habilitado!"},
        {"Deseja para o modo tempo real?", "Deseja parar o modo tempo real?"},
        {"Repetir &ultimo valor ( Linha )", "Repetir &último valor ( Linha )"},
        {"Media", "Média"},
        {"O Ponto %s não pode ser menor que o ponto %s!", "O ponto %s não pode ser menor que o ponto %s!"},
        {"Mapa aberto sucesso!", "Mapa aberto com sucesso!"},
        {"A versão da firmware é superior a versão que você quer atualizar",
         "A versão da firmware é superior à versão que você quer atualizar"},
        {"Parâmetros inválido...", "Parâmetros inválidos..."},
        {"Outros erros relacionado ao USB", "Outros erros relacionados ao USB"},
        {"Erro ao tentar escrever \"write\"", "Erro ao tentar escrever"},
        {"Handle inválido...", "Identificador inválido..."},
        {"Favor configurar a saídas com funções diferentes!", "Favor configurar as saídas com funções diferentes!"},
        {"Ajuste rápido mapa de ignição", "Ajuste rápido do mapa de ignição"},
        {"Alerta no painel de instrumento.", "Alerta no painel de instrumentos."},
        {"100 mts", "100 m"},
        {"Ponto de Ignição na partida", "Ponto de ignição na partida"},
        {"Configurações Alertas e proteções", "Configurações de alertas e proteções"},
        {"Existem alterações no mapa Mapa principal", "Existem alterações na página \"Mapa principal\""},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.Errado);
        EXPECT_FALSE(ErrosDeOrtografia(QString::fromUtf8(c.Errado)).isEmpty());
        EXPECT_EQ(ErrosDeOrtografia(QString::fromUtf8(c.Certo)), QStringList());
    }
    // What a word list cannot judge passes: accelerators, placeholders, codes, file
    // patterns, a caption's parts and a verb with its pronoun.
    for (const char *t : {"N&ão para todos", "Controle de rotação por tempo %Y em %X", "Mapa Zembrax (*.mzmbx)", "www.zembrax.com.br",
                          "( 2ª ) Segunda geração", "Duty ( A ) Abertura do bico", "ATENÇÃO !!!", "Baixe-o e tente enviá-lo",
                          "#Mapas de injeção -> Mapa principal", "Bancada A ( Injetores )", "Partida na tela ** Somente X9 **",
                          "Zembrax EFI-X9", "ZAV-ADEVIVA ZEMBRAX"}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(ErrosDeOrtografia(QString::fromUtf8(t)), QStringList());
    }
}

// ---- the set-up forms as shown -----------------------------------------------------------

using TFabrica = std::function<TFormConfiguracao *(TZembrax &)>;
template <class TForm>
TFabrica De()
{
    return [](TZembrax &m) -> TFormConfiguracao * { return new TForm(m); };
}

std::vector<TFabrica> FormulariosDeAjuste()
{
    std::vector<TFabrica> f = {De<TformCaracteristicasDoMotor>(), De<TformConfiguracaoInjecao>(),
                               De<TformConfiguracaoIgnicao>(), De<TformConfigurarEntradaSaidas>(),
                               De<TformConfigurarLimites>(), De<TformInjecaoRapida>(),
                               De<TFormSensoresECalibracoes>(), De<TformInterfaces>(), De<TFormMalhaFechada>(),
                               De<TFormConfiguracoesDeSondaLambda>(), De<TFormPartidaNaTela>()};
    for (int tag : TagsDosMembros())
        f.push_back([tag](TZembrax &m) { return CriarMembro(tag, m); });
    return f;
}

// The texts a form shows, by the widget that shows them (combo items one by one).
std::map<QString, QString> TextosMostrados(TFormConfiguracao &form)
{
    std::map<QString, QString> out;
    const auto nome = [&form](const QWidget *w) {
        QString n = w->objectName();
        for (const QObject *p = w->parent(); p && p != &form && n.isEmpty(); p = p->parent()) n = p->objectName();
        return n.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : n;
    };
    out[QStringLiteral("<title>")] = form.Header->Caption().trimmed();
    for (const QWidget *w : form.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&form)) continue;
        if (const auto *l = qobject_cast<const QLabel *>(w)) {
            if (!l->text().trimmed().isEmpty()) out[nome(w) + QStringLiteral(" label ") + l->objectName()] = l->text().trimmed();
        } else if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
            if (!b->text().trimmed().isEmpty()) out[nome(w) + QStringLiteral(" button")] = b->text().trimmed();
        } else if (const auto *c = qobject_cast<const QComboBox *>(w)) {
            for (int i = 0; i < c->count(); ++i)
                out[nome(w) + QStringLiteral(" item %1").arg(i)] = c->itemText(i).trimmed();
        }
    }
    return out;
}

// A combo item wider than the field the closed combo shows it in.
QStringList ItensSemEspaco(TFormConfiguracao &form)
{
    QStringList out;
    for (const QComboBox *c : form.findChildren<QComboBox *>()) {
        if (!c->isVisibleTo(&form)) continue;
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = c->isEditable();
        const QRect campo = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        for (int i = 0; i < c->count(); ++i) {
            const int precisa = c->fontMetrics().horizontalAdvance(c->itemText(i).trimmed());
            if (precisa > campo.width())
                out << QStringLiteral("cortado: %1: \"%2\" precisa de %3, tem %4")
                           .arg(c->objectName(), c->itemText(i).trimmed())
                           .arg(precisa)
                           .arg(campo.width());
        }
    }
    return out;
}

class TextosDosFormularios : public ::testing::Test {
protected:
    void SetUp() override
    {
        mapa = MontarMapa(ImagemPadrao());
        DefinirBlocosMapa(&blocos);
    }
    void TearDown() override
    {
        ConfigLocal().SetIdioma(tBR);
        DefinirBlocosMapa(nullptr);
        mapa.reset();
    }
    std::unique_ptr<TZembrax> mapa;
    TBlocosMapa blocos;
};

// Each form is opened in Portuguese, then in each other language as a tuner who chose
// it: what it shows is that language's, never a Portuguese (or, in French and Spanish,
// an English) text in its place, and it fits where it is shown.
TEST_F(TextosDosFormularios, EveryCaptionShowsInTheChosenLanguageAndFits)
{
    QStringList falhas;
    for (const TFabrica &criar : FormulariosDeAjuste()) {
        std::map<QString, QString> porIdioma[4];
        QString classe;
        for (int idioma = 0; idioma < 4; ++idioma) {
            ConfigLocal().SetIdioma(TIdioma(idioma));
            std::unique_ptr<TFormConfiguracao> form(criar(*mapa));
            ASSERT_TRUE(form);
            classe = QLatin1String(form->Definicao().Classe);
            form->resize(760, 480);
            form->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
            QApplication::processEvents();
            porIdioma[idioma] = TextosMostrados(*form);
            const QString onde = classe + u'/' + QLatin1String(kIdiomas[idioma]) + QStringLiteral(": ");
            for (const QString &f : TextosSemEspaco(form.get()) + ItensSemEspaco(*form)) falhas << onde + f;
            for (const auto &[w, texto] : porIdioma[idioma]) {
                for (const QString &p : PalavrasPortuguesas(texto, idioma))
                    falhas << onde + QStringLiteral("português: %1: \"%2\" em \"%3\"").arg(w, p, texto);
                // As the form puts it together, read as the language writes sentences.
                for (const QString &f : FaltasDoIdioma(texto, idioma) + NumerosDoIdioma(texto, idioma))
                    falhas << onde + QStringLiteral("frase: %1: %2 em \"%3\"").arg(w, f, texto);
            }
            // The Portuguese as the form puts it together, spelt right.
            if (idioma == idPortugues && !ArquivoDicionario().isEmpty())
                for (const auto &[w, texto] : porIdioma[idioma])
                    for (const QString &erro : ErrosDeOrtografia(texto))
                        falhas << onde + QStringLiteral("grafia: %1: %2 em \"%3\"").arg(w, erro, texto);
        }
        for (const auto &[w, pt] : porIdioma[0])
            for (int idioma = 1; idioma < 4; ++idioma) {
                const QString onde = classe + u'/' + QLatin1String(kIdiomas[idioma]) + QStringLiteral(": ");
                const auto it = porIdioma[idioma].find(w);
                if (it == porIdioma[idioma].end()) {
                    falhas << onde + QStringLiteral("%1 shows nothing for \"%2\"").arg(w, pt);
                    continue;
                }
                // Portuguese in its place; in French and Spanish, English in its place.
                for (int outro : {0, 1}) {
                    if (outro >= idioma) break;
                    const auto o = porIdioma[outro].find(w);
                    if (o == porIdioma[outro].end() || o->second != it->second || Isento(it->second) ||
                        PalavraComum(it->second, idioma, outro) ||
                        QRegularExpression(QStringLiteral("^[-+0-9.,:()%/ ]*$")).match(it->second).hasMatch())
                        continue;
                    falhas << onde + QStringLiteral("%1 shows the %2 text \"%3\"")
                                         .arg(w, QLatin1String(kIdiomas[outro]), it->second);
                    break;
                }
            }
    }
    EXPECT_TRUE(falhas.isEmpty()) << falhas.size() << " faults:\n" << falhas.join(u'\n').toStdString();
}

// A configuration page's header is one text in each language, "settings" where that
// language puts it, never the Portuguese order with an English word in front.
TEST(TitulosDasConfiguracoes, EachHeaderReadsWholeInEachLanguage)
{
    struct TCaso {
        TDefinicaoForm Definicao;
        int Idioma;
        const char *Titulo;
    };
    const TCaso casos[] = {
        {TformCaracteristicasDoMotor::DefinicaoPadrao(), idPortugues, "Configurações do motor"},
        {TformCaracteristicasDoMotor::DefinicaoPadrao(), idIngles, "Engine settings"},
        {TformConfiguracaoIgnicao::DefinicaoPadrao(), idIngles, "Ignition settings"},
        {TformConfiguracaoIgnicao::DefinicaoPadrao(), idFrances, "Paramètres d'allumage"},
        {TformConfiguracaoInjecao::DefinicaoPadrao(), idIngles, "Injection settings"},
        {TformConfiguracaoInjecao::DefinicaoPadrao(), idEspanhol, "Ajustes de inyección"},
        {TformConfigurarLimites::DefinicaoPadrao(), idPortugues, "Configurações de alertas e proteções"},
        {TformConfigurarLimites::DefinicaoPadrao(), idIngles, "Alert and protection settings"},
        {TFormSensoresECalibracoes::DefinicaoPadrao(), idIngles, "Sensor and calibration settings"},
        {TFormSensoresECalibracoes::DefinicaoPadrao(), idEspanhol, "Ajustes de sensores y calibraciones"},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(std::string(c.Definicao.Classe) + "/" + kIdiomas[c.Idioma]);
        EXPECT_EQ(TituloDoForm(c.Definicao, c.Idioma).trimmed().toStdString(), c.Titulo);
    }
}

// The wiring diagram's texts of the default map, in each language.
TEST_F(TextosDosFormularios, TheWiringDiagramSpeaksTheChosenLanguage)
{
    const TVariaveisDiagrama pt = VariaveisDiagrama(*mapa, idPortugues);
    QStringList falhas;
    for (int idioma = 1; idioma < 4; ++idioma) {
        const TVariaveisDiagrama v = VariaveisDiagrama(*mapa, idioma);
        for (auto it = v.cbegin(); it != v.cend(); ++it) {
            const QString onde = QLatin1String(kIdiomas[idioma]) + u'/' + it.key() + QStringLiteral(": ");
            for (const QString &p : PalavrasPortuguesas(it.value(), idioma))
                falhas << onde + QStringLiteral("\"%1\" em \"%2\"").arg(p, it.value());
            if (!it.value().isEmpty() && it.value() == pt.value(it.key()) && !Isento(it.value()) && it.key() != u"Mapa")
                falhas << onde + QStringLiteral("shows the Portuguese \"%1\"").arg(it.value());
        }
    }
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
}

} // namespace
