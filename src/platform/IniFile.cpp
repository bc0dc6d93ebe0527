/*
 * Implements TIniFile by reading the whole file into a list of lines on every call and matching
 * section and key names without regard to case. Writes edit that list and save it back through a
 * temporary file. load decodes UTF-16 with its byte-order mark, or UTF-8 with any BOM dropped, and
 * falls back to Windows-1252 byte by byte when the UTF-8 is invalid. It also records whether CRLF
 * line ends were used, and save writes UTF-8 with the same line end. Read and write failures go to
 * the reporter set by SetIniErrorReporter, or to qWarning when none is set.
 */
#include "IniFile.h"
#include "AppEnv.h"
#include "SysUtils.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

IniErrorReporter &reporterRef()
{
    // A function-local static, so the reporter exists on first use whatever the order of static
    // initialisation.
    static IniErrorReporter reporter;
    return reporter;
}

void report(const QString &message)
{
    // An empty std::function converts to false, so resetting the reporter with an empty function
    // falls back to qWarning.
    if (const IniErrorReporter &r = reporterRef()) {
        r(message);
        return;
    }
    qWarning().noquote() << message;
}

// Bytes 0x80..0x9F of Windows-1252; the rest of the code page is Latin-1.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodificarTexto(QByteArray data)
{
    if (data.startsWith("\xFF\xFE")) // a file the Windows profile functions kept in UTF-16
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(data.constData() + 2), (data.size() - 2) / 2);
    if (data.startsWith("\xEF\xBB\xBF")) data.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(data);
    // One invalid sequence anywhere sends the whole file to the byte-by-byte path. There, byte
    // 0x85 takes kCp1252High[5] and byte 0xE9 becomes U+00E9.
    if (!utf8.hasError()) return text;
    text.clear();
    text.reserve(data.size());
    for (const char c : std::as_const(data)) {
        const auto b = static_cast<unsigned char>(c);
        text += QChar(b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

struct Document {
    QStringList lines;
    bool crlf = false;
};

enum class Load { Missing, Ok, Failed };

Load load(const QString &path, Document &doc)
{
    if (!QFileInfo::exists(path)) return Load::Missing;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        report(QStringLiteral("Falha ao ler %1: %2").arg(path, f.errorString()));
        return Load::Failed;
    }
    const QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        report(QStringLiteral("Falha ao ler %1: %2").arg(path, f.errorString()));
        return Load::Failed;
    }
    const QString text = decodificarTexto(data);
    // A single CRLF anywhere makes the whole file save with CRLF, so a mixed file comes back
    // uniform.
    doc.crlf = text.contains(QLatin1String("\r\n"));
    doc.lines = text.split(u'\n');
    for (QString &l : doc.lines)
        if (l.endsWith(u'\r')) l.chop(1);
    // A final line break splits into one trailing empty element. Only that one is removed, because
    // save appends a line end after the last line again.
    if (!doc.lines.isEmpty() && doc.lines.last().isEmpty()) doc.lines.removeLast();
    return Load::Ok;
}

bool save(const QString &path, const Document &doc)
{
    const QString eol = doc.crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    // An empty document is written as an empty file, not as a lone line break.
    const QByteArray out = doc.lines.isEmpty() ? QByteArray() : (doc.lines.join(eol) + eol).toUtf8();
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        report(QStringLiteral("Falha ao gravar %1: %2").arg(path, f.errorString()));
        return false;
    }
    // commit moves the temporary file into place only when everything succeeded; on any failure
    // cancelWriting discards it and leaves the old file as it was.
    if (f.write(out) != out.size() || !f.commit()) {
        report(QStringLiteral("Falha ao gravar %1: %2").arg(path, f.errorString()));
        f.cancelWriting();
        return false;
    }
    return true;
}

bool sectionHeader(const QString &line, QString &name)
{
    const QString t = line.trimmed();
    if (!t.startsWith(u'[')) return false;
    const int close = t.indexOf(u']');
    // A header without ']' still counts, and its name is the rest of the line; "[ Geral ]" gives
    // "Geral".
    name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
    return true;
}

bool keyLine(const QString &line, QString &key, QString &value)
{
    const QString t = line.trimmed();
    // Comment and header lines are never keys, and eq <= 0 also rejects a line such as "=x" that
    // has no name.
    if (t.isEmpty() || t.startsWith(u';') || t.startsWith(u'[')) return false;
    const int eq = t.indexOf(u'=');
    if (eq <= 0) return false;
    key = t.left(eq).trimmed();
    if (key.isEmpty()) return false;
    value = t.mid(eq + 1).trimmed();
    // As the profile functions do, a value held in matching quotes reads without them.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return true;
}

bool sameName(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Lines [header, end) of the first section of that name; false when there is none.
bool findSection(const QStringList &lines, const QString &section, int &header, int &end)
{
    QString name;
    header = -1;
    // The range ends at the next header of any name, so a later section with the same name is
    // never searched. For "[A]","k=1","[B]" and section "a", header is 0 and end is 2.
    for (int i = 0; i < lines.size(); ++i) {
        if (!sectionHeader(lines[i], name)) continue;
        if (header >= 0) {
            end = i;
            return true;
        }
        if (sameName(name, section)) header = i;
    }
    end = int(lines.size());
    return header >= 0;
}

int findKey(const QStringList &lines, int header, int end, const QString &ident, QString *key = nullptr,
            QString *value = nullptr)
{
    QString k, v;
    // Only the lines strictly inside the section are searched; returns the index of the first
    // matching key, or -1.
    for (int i = header + 1; i < end; ++i) {
        if (keyLine(lines[i], k, v) && sameName(k, ident)) {
            if (key) *key = k;
            if (value) *value = v;
            return i;
        }
    }
    return -1;
}

// Names that would break the line structure are refused rather than written.
bool validNames(const QString &section, const QString &ident, const QString &path)
{
    const auto hasBreak = [](const QString &s) { return s.contains(u'\n') || s.contains(u'\r'); };
    // ']' would cut a section name short in sectionHeader, and '=' in a key would move keyLine's
    // split point, so both are refused.
    const bool ok = !section.isEmpty() && !hasBreak(section) && !section.contains(u']') && !ident.isEmpty()
                    && !hasBreak(ident) && !ident.contains(u'=') && !ident.startsWith(u'[') && !ident.startsWith(u';');
    if (!ok) report(QStringLiteral("Falha ao gravar %1: nome inválido [%2] %3").arg(path, section, ident));
    return ok;
}

} // namespace

void SetIniErrorReporter(IniErrorReporter reporter) { reporterRef() = std::move(reporter); }

TIniFile::TIniFile(const QString &fileName) : m_name(fileName) {}

QString TIniFile::FileName() const
{
    QString p = MapearPastaWindows(m_name);
    // Any other Windows drive, or a Windows name from the root ("\\Config.ini"), has no
    // meaning here: such a name is taken under the program folder.
    if (p.size() >= 3 && p[0].isLetter() && p[1] == u':' && p[2] == u'/') p = p.mid(3);
    // The leading-backslash test looks at m_name as given, not at the mapped p.
    if (m_name.startsWith(u'\\') || QDir::isRelativePath(p)) p = AppPath() + p;
    p = QDir::cleanPath(p);

    const QFileInfo fi(p);
    // When the exact path is absent, the folder is scanned for a file name equal regardless of
    // case; the first in name order wins. Only the file name is matched, not the folders, and with
    // no match the path is kept so a write creates the file under that name.
    if (fi.exists()) return p;
    const QDir dir = fi.dir();
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &e : entries)
        if (sameName(e, fi.fileName())) return dir.filePath(e);
    return p;
}

QString TIniFile::ReadString(const QString &section, const QString &ident, const QString &def) const
{
    Document doc;
    // A missing file and an unreadable one both give the default.
    if (load(FileName(), doc) != Load::Ok) return def;
    int header, end;
    QString value;
    if (!findSection(doc.lines, section.trimmed(), header, end)) return def;
    if (findKey(doc.lines, header, end, ident.trimmed(), nullptr, &value) < 0) return def;
    return value;
}

int TIniFile::ReadInteger(const QString &section, const QString &ident, int def) const
{
    // An absent key reads as an empty string, which gives def.
    return StrToIntDef(ReadString(section, ident, QString()), def);
}

double TIniFile::ReadFloat(const QString &section, const QString &ident, double def) const
{
    double v;
    return TryStrToFloat(ReadString(section, ident, QString()), v) ? v : def;
}

bool TIniFile::ReadBool(const QString &section, const QString &ident, bool def) const
{
    // A text such as "true" is not an integer, so it gives def.
    return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

bool TIniFile::WriteString(const QString &section, const QString &ident, const QString &value)
{
    const QString path = FileName();
    const QString sec = section.trimmed();
    const QString id = ident.trimmed();
    if (!validNames(sec, id, path)) return false;
    // A line break in the value would add lines of its own to the file.
    QString v = value;
    v.replace(u'\r', u' ').replace(u'\n', u' ');

    Document doc;
    // A missing file goes on with an empty document, so the write creates the file.
    if (load(path, doc) == Load::Failed) return false; // never overwrite what could not be read
    int header, end;
    if (!findSection(doc.lines, sec, header, end)) {
        // A blank line separates the new section from text before it.
        if (!doc.lines.isEmpty() && !doc.lines.last().trimmed().isEmpty()) doc.lines << QString();
        doc.lines << u'[' + sec + u']' << id + u'=' + v;
    } else {
        QString key;
        const int at = findKey(doc.lines, header, end, id, &key);
        if (at >= 0) {
            // The key keeps the case it was written with in the file; only the value is replaced.
            doc.lines[at] = key + u'=' + v;
        } else {
            int pos = end;
            while (pos - 1 > header && doc.lines[pos - 1].trimmed().isEmpty()) --pos;
            doc.lines.insert(pos, id + u'=' + v);
        }
    }
    return save(path, doc);
}

bool TIniFile::WriteInteger(const QString &section, const QString &ident, int value)
{
    return WriteString(section, ident, QString::number(value));
}

bool TIniFile::WriteFloat(const QString &section, const QString &ident, double value)
{
    return WriteString(section, ident, FloatToStr(value));
}

bool TIniFile::WriteBool(const QString &section, const QString &ident, bool value)
{
    return WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QStringList TIniFile::ReadSection(const QString &section) const
{
    QStringList keys;
    Document doc;
    int header, end;
    // Only the first section of that name is listed; a key repeated in it is listed once, in the
    // case of its first occurrence.
    if (load(FileName(), doc) != Load::Ok || !findSection(doc.lines, section.trimmed(), header, end)) return keys;
    QString k, v;
    for (int i = header + 1; i < end; ++i)
        if (keyLine(doc.lines[i], k, v) && !keys.contains(k, Qt::CaseInsensitive)) keys << k;
    return keys;
}

QStringList TIniFile::ReadSections() const
{
    QStringList names;
    Document doc;
    if (load(FileName(), doc) != Load::Ok) return names;
    QString name;
    for (const QString &l : std::as_const(doc.lines))
        if (sectionHeader(l, name) && !names.contains(name, Qt::CaseInsensitive)) names << name;
    return names;
}

bool TIniFile::SectionExists(const QString &section) const { return !ReadSection(section).isEmpty(); }

bool TIniFile::ValueExists(const QString &section, const QString &ident) const
{
    // Looks only in the first section of that name.
    return ReadSection(section).contains(ident.trimmed(), Qt::CaseInsensitive);
}

bool TIniFile::DeleteKey(const QString &section, const QString &ident)
{
    const QString path = FileName();
    Document doc;
    const Load l = load(path, doc);
    // A missing file counts as done, since there is nothing to delete; an unreadable one gives
    // false.
    if (l != Load::Ok) return l == Load::Missing;
    int header, end;
    if (!findSection(doc.lines, section.trimmed(), header, end)) return true;
    bool changed = false;
    // Removes every line of that key in the first section. Each removal shifts the later lines up
    // by one, so end shrinks with it.
    for (int at; (at = findKey(doc.lines, header, end, ident.trimmed())) >= 0; --end) {
        doc.lines.removeAt(at);
        changed = true;
    }
    // The file is written only when a line was removed.
    return !changed || save(path, doc);
}

bool TIniFile::EraseSection(const QString &section)
{
    const QString path = FileName();
    Document doc;
    const Load l = load(path, doc);
    if (l != Load::Ok) return l == Load::Missing;
    bool changed = false;
    int header, end;
    // findSection runs again after each removal, so every section of that name goes. Each removal
    // takes the header through the line before the next header, blank lines included.
    while (findSection(doc.lines, section.trimmed(), header, end)) {
        doc.lines.erase(doc.lines.begin() + header, doc.lines.begin() + end);
        changed = true;
    }
    return !changed || save(path, doc);
}
