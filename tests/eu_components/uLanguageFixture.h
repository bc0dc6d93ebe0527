#pragma once
// Sets "Idioma" in the test's Config.ini for the life of the object and removes it after.

#include "AppEnv.h"
#include "IniFile.h"

class IdiomaNoConfig {
public:
    explicit IdiomaNoConfig(const QString &valor) { Ini().WriteString(QStringLiteral("Principal"), QStringLiteral("Idioma"), valor); }
    ~IdiomaNoConfig() { Ini().DeleteKey(QStringLiteral("Principal"), QStringLiteral("Idioma")); }
    IdiomaNoConfig(const IdiomaNoConfig &) = delete;
    IdiomaNoConfig &operator=(const IdiomaNoConfig &) = delete;

private:
    static TIniFile Ini() { return TIniFile(ArquivoDoPrograma(QStringLiteral("Config.ini"))); }
};
