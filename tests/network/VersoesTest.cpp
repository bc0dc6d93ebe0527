// The update check's pure parts: version comparison, the module name the server may
// give, and the texts of the module download.

#include "SysUtils.h"
#include "uAtualizacao.h"

#include <gtest/gtest.h>

namespace {

TEST(Versoes, ComparadasPorComponenteNumerico)
{
    struct Caso {
        const char *instalada, *disponivel;
        bool nova;
    };
    const Caso casos[] = {
        {"1.0.0.110", "1.0.0.111", true}, {"1.0.0.9", "1.0.0.10", true},  {"1.0.0.10", "1.0.0.9", false},
        {"1.0.0.111", "1.0.0.111", false}, {"1.0", "1.0.0.1", true},       {"1.0.0.0", "1.0", false},
        {"", "1.0.0.1", true},             {"1.0.0.1", "", false},         {"1.0.beta", "1.0.rc", true},
        {"2.0.0.0", "1.9.9.99", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.instalada) + " -> " + c.disponivel);
        EXPECT_EQ(VersaoMaisNova(QString::fromLatin1(c.instalada), QString::fromLatin1(c.disponivel)), c.nova);
    }
}

TEST(Versoes, NomeDoModuloSoComoNomeDeArquivo)
{
    for (const char *bom : {"ZembraxManager.bin", "Zembrax Manager 1.0.exe", "..modulo", "a..b"})
        EXPECT_TRUE(NomeModuloValido(QString::fromLatin1(bom))) << bom;
    for (const char *ruim : {"", ".", "..", "../modulo.bin", "sub/modulo.bin", "..\\modulo.bin", "/etc/passwd",
                             "modulo\n.bin"})
        EXPECT_FALSE(NomeModuloValido(QString::fromLatin1(ruim))) << ruim;
}

TEST(Versoes, TextosDoProgresso)
{
    AplicarFormatoBrasileiro();
    // Whole kilobytes, zero included, without the thousands point that reads as a fraction.
    EXPECT_EQ(TextoContador(0, 0), QStringLiteral("Transmitidos: 0 Kb de 0 Kb; Restam: 0 Kb"));
    EXPECT_EQ(TextoContador(1500 * 1024 + 10, 4000 * 1024),
              QStringLiteral("Transmitidos: 1500 Kb de 4000 Kb; Restam: 2500 Kb"));
    // The time left reads as a clock: zeros written, no colon after the seconds.
    EXPECT_EQ(TextoTempo(0), QStringLiteral("Download 0:00:00"));
    EXPECT_EQ(TextoTempo(65.4), QStringLiteral("Download 0:01:05"));
    EXPECT_EQ(TextoTempo(3725), QStringLiteral("Download 1:02:05"));
    EXPECT_EQ(TextoTempo(3 * 3600 + 12 * 60 + 7, idFrances), QStringLiteral("Téléchargement 3:12:07"));
    EXPECT_EQ(TextoStatus(12.345, 65), QStringLiteral("Transferência: 12,35 Kb/s; Download 0:01:05"));
    EXPECT_EQ(TextoStatus(0, 0), QStringLiteral("Transferência: 0,00 Kb/s; "));
    EXPECT_EQ(PercentualBaixado(500, 0), 0); // a module of size 0
    EXPECT_EQ(PercentualBaixado(333, 1000), 33);
    EXPECT_EQ(PercentualBaixado(1000, 1000), 100);
    RestaurarFormatoPadrao();
}

} // namespace
