#include "Ortografia.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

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
    "touch", "two", "two-step", "wide", "zoom", "alert", "beep", "handle", "eeprom", "hex", "write", "enter", "ok",
    "main", "setup", "rate", "volts",
    // the keys and kinds of probe the program names
    "Enter", "Narrow", "Wide", "Band",
    // names, codes and units
    "Zembrax", "ECU", "EFI", "RPM", "rpm", "TPS", "MAP", "PWM", "MSD", "CRC", "USB", "IO", "PC", "PDF", "SMTP", "BAUD", "APMS",
    "ZAV-ADEVIVA", "Min", "Max", "ms", "µs", "Hz", "mts", "lbs", "Kb", "DIS", "AL", "ODG", "Thunder", "OpenGL", "libcurl", "ON",
    "OFF", "BR", "dll", "zmbx", "mzmbx", "zmbl", "min", "Siemens", "VDO",
    // abbreviations of captions with little room
    "cil", "comb", "Desl", "Deslig", "dist", "enriq", "Inj", "máx", "mín", "seg", "temp",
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

QStringList PalavrasErradas(const QString &texto, bool maiusculasDoSistema)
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
        const bool abre = inicio.match(s.left(m.capturedStart())).hasMatch() || maiusculasDoSistema;
        const QString minuscula = w.toLower();
        const bool capitular = w.at(0).isUpper() && w.mid(1) == w.mid(1).toLower();
        const bool maiusculas = w == w.toUpper();
        // As written: a name the list holds with its capital ("Brasil") stands anywhere.
        if (PalavraCerta(w)) continue;
        // In capitals: a word ("ATENÇÃO") or a name ("ZEMBRAX").
        if (maiusculas && (PalavraCerta(minuscula) || PalavraCerta(minuscula.at(0).toUpper() + minuscula.mid(1))))
            continue;
        if (capitular && PalavraCerta(minuscula)) {
            if (!abre) out << w + QStringLiteral(" (capital mid-sentence)");
            continue;
        }
        out << w;
    }
    return out;
}
