#include "Ortografia.h"

#include "uTabelaTextos.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <vector>

namespace {

const char *const kArquivoDicionario = "/usr/share/dict/brazilian";

// The program's own words that a general dictionary does not hold: the trade's English
// terms, units, abbreviations of captions with little room, names, and Portuguese words
// of the trade the list lacks. Each as it is written; at the start of a sentence it may
// take a capital, in a text in capitals it is in capitals.
const QStringList kTermosDoPrograma = {
    // the trade's English and its names
    "anti-lag", "backfire", "band", "boost", "booster", "bootloader", "burnout", "byte", "bytes", "cut-off", "datalogger",
    "deadtime", "debug", "display", "download", "driver", "duty", "cycle", "dwell", "e-mail", "firmware", "flash", "hall",
    "high", "lambda", "light", "log", "logger", "loggers", "low", "narrow", "shift", "spark", "start", "step", "stop",
    "touch", "two", "two-step", "wide", "zoom", "alert", "beep", "eeprom", "hex", "enter", "ok",
    "main", "setup", "rate", "volts",
    // the keys, kinds of probe and buttons the program names
    "Enter", "Narrow", "Wide", "Band", "Two-step",
    // names, codes and units
    "Zembrax", "ECU", "EFI", "RPM", "rpm", "TPS", "MAP", "PWM", "MSD", "CRC", "USB", "IO", "PC", "PDF", "SMTP", "BAUD", "APMS",
    "ZAV-ADEVIVA", "Min", "Max", "ms", "µs", "Hz", "lbs", "Kb", "DIS", "AL", "ODG", "Thunder", "OpenGL", "libcurl", "ON",
    "OFF", "BR", "dll", "zmbx", "mzmbx", "zmbl", "min", "Siemens", "VDO",
    // abbreviations of captions with little room
    "cil", "comb", "Desl", "Deslig", "dist", "enriq", "Inj", "máx", "mín", "seg", "temp", "Nº",
    // the trade's Portuguese, which the list lacks
    "atuador", "calibração", "calibrações", "desacionar", "desacionamento", "eletroventilador", "fônica", "interpolar",
    "metanol", "milissegundos", "multiponto", "resetar", "semissequencial", "temporizada", "ops",
};

const QSet<QString> &Dicionario()
{
    static const QSet<QString> palavras = [] {
        QSet<QString> p;
        QFile f(QString::fromLatin1(kArquivoDicionario));
        if (!f.open(QIODevice::ReadOnly)) return p;
        for (const QByteArray &linha : f.readAll().split('\n'))
            if (!linha.trimmed().isEmpty()) p.insert(QString::fromUtf8(linha.trimmed()));
        for (const QString &t : kTermosDoPrograma) p.insert(t);
        return p;
    }();
    return palavras;
}

bool Conhecida(const QString &w) { return Dicionario().contains(w); }

// The words after a hyphen that are pronouns joined to a verb ("enviá-lo", "baixe-o").
bool Encliticos(const QString &p)
{
    static const QStringList e = {"lo", "la", "los", "las", "o", "a", "os", "as", "lhe", "lhes", "se", "me", "te", "nos"};
    return e.contains(p);
}

bool PalavraCerta(const QString &w);

// A word of a hyphenated word: a letter ("EFI-X9"), as written, or capitalised as a caption
// part writes it.
bool ParteCerta(const QString &p)
{
    return p.size() == 1 || Conhecida(p) || (p.at(0).isUpper() && Conhecida(p.toLower()));
}

bool PalavraCerta(const QString &w)
{
    if (Conhecida(w)) return true;
    if (!w.contains(u'-')) return false;
    const QStringList partes = w.split(u'-');
    if (partes.size() == 2 && Encliticos(partes[1])) {
        // The verb before the pronoun loses its r and takes an accent: "enviá-lo" is "enviar".
        QString verbo = partes[0];
        static const QString acentos = QStringLiteral("áéêíô"), sem = QStringLiteral("aeeio");
        const qsizetype k = acentos.indexOf(verbo.back());
        if (k >= 0 && Conhecida(verbo.left(verbo.size() - 1) + sem[k] + u'r')) return true;
        return ParteCerta(verbo);
    }
    return std::all_of(partes.begin(), partes.end(), ParteCerta);
}

} // namespace

QString ArquivoDicionario()
{
    return QFile::exists(QString::fromLatin1(kArquivoDicionario)) ? QString::fromLatin1(kArquivoDicionario) : QString();
}

QStringList PalavrasErradas(const QString &texto)
{
    // Accelerators ("&Salvar", "N&ão"), placeholders ("%1", "%Y"), and addresses, file
    // names and patterns are no words.
    static const QRegularExpression atalho(QStringLiteral("&(?=\\w)")), marcador(QStringLiteral("%\\w"));
    static const QRegularExpression endereco(
        QStringLiteral("\\S*@\\S*|\\S*\\*\\.\\S*|\\bwww\\.\\S+|\\b\\w+\\.(pdf|txt|ini|mzmbx|zmbx|zmbl)\\b"),
        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression palavra(QStringLiteral("[^\\W\\d_]+(?:['-][^\\W\\d_]+)*"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    // What a sentence, a bracket or a part of a caption opens with.
    static const QRegularExpression inicio(QStringLiteral("(^|[.!?:;\\n\\r(\\[{\"'¿¡\\-–/>|*#)…])[\\s]*$"));
    QString s = texto;
    s.replace(atalho, QString()).replace(marcador, QStringLiteral("  ")).replace(endereco, QStringLiteral(" "));
    QStringList out;
    for (auto it = palavra.globalMatch(s); it.hasNext();) {
        const auto m = it.next();
        const QString w = m.captured(0);
        if (w.size() == 1) continue; // a letter: a bank, an axis, "e", "à"
        const bool abre = inicio.match(s.left(m.capturedStart())).hasMatch();
        const QString minuscula = w.toLower();
        const bool capitular = w.at(0).isUpper() && w.mid(1) == w.mid(1).toLower();
        const bool maiusculas = w == w.toUpper();
        // A word the list holds in lower case takes no capital in mid-sentence, though the
        // list holds it as a name too ("Ponto").
        if (capitular && !abre && PalavraCerta(minuscula) && !kTermosDoPrograma.contains(w)) {
            out << w + QStringLiteral(" (capital mid-sentence)");
            continue;
        }
        // As written: a name the list holds with its capital ("Brasil") stands anywhere.
        if (PalavraCerta(w)) continue;
        // In capitals: a word ("ATENÇÃO") or a name ("ZEMBRAX").
        if (maiusculas && (PalavraCerta(minuscula) || PalavraCerta(minuscula.at(0).toUpper() + minuscula.mid(1))))
            continue;
        if (capitular && PalavraCerta(minuscula)) continue;
        out << w;
    }
    return out;
}

QStringList FaltasDaFrase(const QString &texto)
{
    QStringList out;
    static const QRegularExpression dobrada(QStringLiteral("\\b(\\w+)\\s+\\1\\b"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::UseUnicodePropertiesOption);
    for (auto it = dobrada.globalMatch(texto); it.hasNext();)
        out << QStringLiteral("\"%1\" said twice").arg(it.next().captured(0));
    static const QRegularExpression quebra(QStringLiteral("[\\r\\n]+"));
    const QStringList linhas = texto.split(quebra, Qt::SkipEmptyParts);
    static const QRegularExpression fimDeFrase(QStringLiteral("[.!?:…]\\s*$"));
    for (qsizetype i = 0; i + 1 < linhas.size(); ++i)
        if (!fimDeFrase.match(linhas[i]).hasMatch())
            out << QStringLiteral("no stop before \"%1\"").arg(linhas[i + 1].trimmed());
    // A name stands in quotes; a capital elsewhere opens a sentence or a bracket.
    static const QRegularExpression citacao(QStringLiteral("\"[^\"]*\"|«[^»]*»"));
    static const QRegularExpression capital(QStringLiteral("(?<![\\s.!?:;(¿¡])(\\s+)(\\p{Lu}\\p{Ll}+)\\b"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    const QString semNomes = QString(texto).replace(citacao, QStringLiteral("\"\""));
    for (auto it = capital.globalMatch(semNomes); it.hasNext();) {
        const auto m = it.next();
        if (m.capturedStart() > 0) out << QStringLiteral("\"%1\" (capital mid-sentence)").arg(m.captured(2));
    }
    return out;
}

namespace {

// One rule of a language's sentences: the pattern of what it refuses and how it is written.
struct TRegraDoIdioma {
    int Idioma; // -1: every language
    const char *Errado;
    const char *Certo;
    bool Numero = false; // a number as a text writes it, not as the program formats it
};

// A Portuguese noun whose gender shows in its ending, feminine: "pressão", "temperatura".
#define ZX_FEMININO "\\p{L}+(?:ção|são|dade|ura|agem|ência|ância)\\b"

const TRegraDoIdioma kRegrasDoIdioma[] = {
    // A count of one takes the singular, and in French its own ordinal; %1 is no count of one.
    {-1, "(?<![\\d,.%])1\\s+(?!ms\\b|µs\\b)\\p{L}{2,}s\\b", "the singular after 1"},
    {idFrances, "(?<![\\d,.%])1e\\b", "1re, 1er"},
    // The end of a range or a comparison, a feminine noun, takes its article with the
    // preposition: "de -1,0 bar à pressão", "superior à versão".
    {idPortugues,
     "\\b(?:de\\s+[-+]?\\d[\\d.,]*\\s*(?:bar|°C|V|RPM|ms|s|%)?|(?:superior|inferior|igual|anterior|posterior|referente|"
     "devido|relação|junto)(?:es)?)\\s+a\\s+(?=" ZX_FEMININO ")",
     "à"},
    // A compound's parts are joined by a hyphen.
    {idPortugues,
     "\\b(?:pós|pré|pró|recém|vice|além|aquém)\\s+(?=\\p{L})|\\b(?:conta|porta|guarda|limpa)\\s+(?:giros?|malas?|"
     "choques?|brisas?|lamas?|vidros?)\\b|\\bconta-giro\\b",
     "pós-chave, conta-giros"},
    // An ordinal takes the ordinal's sign, of its noun's gender; the degree's is a measure.
    {idPortugues,
     "\\b[Nn]°|(?:\\d|%\\d)°(?=\\s*\\p{Ll}{2,})(?!\\s*(?:de|a|e|ou|até|por|para|no|na|em|do|da)\\b)|"
     "(?:\\d|%\\d)º\\s*(?=\\p{L}*(?:a|ção|são|dade)\\b)|(?:\\d|%\\d)ª\\s*(?=\\p{L}*(?<!çã|sã)o\\b)",
     "Nº, %1ª tentativa, %1º mapa"},
    // An adjective after one of the program's terms agrees with the term's head, and a
    // participle after a feminine noun is feminine.
    {idPortugues,
     "\\b(?:ponto|mapa|tempo|controle|comando|tipo|atraso|sensor|limite|valor)\\s+de\\s+\\p{L}+\\s+(?:mínima|máxima|"
     "\\p{L}+(?:ad|id)a)\\b",
     "ponto de ignição mínimo"},
    {idPortugues, "\\b(?:a|da|na|pela|uma)\\s+" ZX_FEMININO "(?:\\s*\\([^()]*\\))?\\s+(?:\\p{L}+(?:ad|id)o|mínimo|máximo)\\b",
     "a rotação desejada"},
    // A decimal comma; a comma before three figures groups thousands ("16,000").
    {idIngles, "\\d,(?!\\d{3}(?!\\d))\\d", "0.25", true},
    // A high sign stands a no-break space after its word, and a number's groups one apart.
    {idFrances, "[ \\t][:!?;]", "a no-break space before the sign"},
    {idFrances, "(?<=[^\\s\\x{A0}?!])[?!;]|[\\w)\"]:(?=\\s|$)", "a no-break space before the sign"},
    {idFrances, "(?<![\\d.,])\\d{1,3}(?:[ .]\\d{3})+(?![\\d.,])", "16 000 with a no-break space", true},
    {idFrances, "(?<![\\d.])\\d+\\.\\d+(?![\\d.])", "0,25", true},
    {idEspanhol, "\\b[Nn][°º]|(?:\\d|%\\d)[°º](?=\\s*\\p{Ll}{2,})(?!\\s*(?:de|a|e|o|y|hasta|por|para|en|del)\\b)",
     "N.º, %1.º"},
};

#undef ZX_FEMININO

} // namespace

namespace {
QStringList FaltasDasRegras(const QString &texto, int idioma, bool numeros)
{
    static const std::vector<QRegularExpression> regras = [] {
        std::vector<QRegularExpression> r;
        for (const TRegraDoIdioma &g : kRegrasDoIdioma)
            r.emplace_back(QString::fromUtf8(g.Errado), QRegularExpression::UseUnicodePropertiesOption);
        return r;
    }();
    QStringList out;
    for (size_t i = 0; i < regras.size(); ++i) {
        const TRegraDoIdioma &g = kRegrasDoIdioma[i];
        if ((g.Idioma >= 0 && g.Idioma != idioma) || g.Numero != numeros) continue;
        for (auto it = regras[i].globalMatch(texto); it.hasNext();)
            out << QStringLiteral("\"%1\" (write %2)").arg(it.next().captured(0), QString::fromUtf8(g.Certo));
    }
    return out;
}
} // namespace

QStringList FaltasDoIdioma(const QString &texto, int idioma) { return FaltasDasRegras(texto, idioma, false); }

QStringList NumerosDoIdioma(const QString &texto, int idioma) { return FaltasDasRegras(texto, idioma, true); }
