#pragma once
// INI files with the semantics of the Windows profile functions: section and key
// names match regardless of case, the first match wins, values are trimmed, a
// missing file, section or key gives the default, and every write reaches the disk
// at once (temporary file, then rename). Nothing is cached: each call reads the file.

#include <QString>
#include <QStringList>
#include <functional>

// Where failed writes (and unreadable files) are reported; the main window sends them
// to its trace. An empty function restores the default, which goes to qWarning.
using IniErrorReporter = std::function<void(const QString &message)>;
void SetIniErrorReporter(IniErrorReporter reporter);

class TIniFile {
public:
    // "Config.ini", "config.ini" and AppPath() + "\\Config.ini" all name the one file
    // in the program folder: a relative or Windows-style name is taken under AppPath(),
    // backslashes become '/', and the file name matches an existing file of that
    // folder regardless of case.
    explicit TIniFile(const QString &fileName);

    // The path the file resolves to now.
    QString FileName() const;

    QString ReadString(const QString &section, const QString &ident, const QString &def) const;
    // Decimal, or hexadecimal after "0x" or "$"; anything else gives the default.
    int ReadInteger(const QString &section, const QString &ident, int def) const;
    // In the program's current number format; a text that does not convert gives the default.
    double ReadFloat(const QString &section, const QString &ident, double def) const;
    // True when the integer read is not zero.
    bool ReadBool(const QString &section, const QString &ident, bool def) const;

    // Each write returns false, and reports, when the file could not be written.
    bool WriteString(const QString &section, const QString &ident, const QString &value);
    bool WriteInteger(const QString &section, const QString &ident, int value);
    bool WriteFloat(const QString &section, const QString &ident, double value);
    bool WriteBool(const QString &section, const QString &ident, bool value);

    // Key names of the section, in file order.
    QStringList ReadSection(const QString &section) const;
    // Section names, in file order.
    QStringList ReadSections() const;
    // A section exists when it holds at least one key.
    bool SectionExists(const QString &section) const;
    bool ValueExists(const QString &section, const QString &ident) const;
    bool DeleteKey(const QString &section, const QString &ident);
    bool EraseSection(const QString &section);

private:
    QString m_name;
};
