/*
 * Compares each colour TCores hands out with its expected red, green and blue values, and requires
 * every one to be fully opaque.
 */
#include "uCores.h"

#include <gtest/gtest.h>

TEST(Cores, PaletteColoursAsRgb)
{
    // One row per palette entry: the label shown on failure, the colour the palette returns, and
    // the components it must equal.
    const struct {
        const char *nome;
        QColor cor;
        int r, g, b;
    } casos[] = {
        {"AjustesAdicionais", TCores::AjustesAdicionais(), 59, 88, 165},
        {"Alertas", TCores::Alertas(), 255, 130, 0},
        {"Claro", TCores::Claro(), 255, 255, 255},
        {"Configuracoes", TCores::Configuracoes(), 255, 0, 0},
        {"Fundo", TCores::Fundo(), 33, 43, 52},
        {"EntradasESaidas", TCores::EntradasESaidas(), 0, 130, 130},
        {"TextoSecundario", TCores::TextoSecundario(), 91, 101, 110},
        {"Texto", TCores::Texto(), 141, 154, 163},
        {"FundoEdicao", TCores::FundoEdicao(), 44, 54, 63},
        {"Ignicao", TCores::Ignicao(), 255, 255, 0},
        {"Injecao", TCores::Injecao(), 0, 175, 239},
        {"InjecaoBancadaB", TCores::InjecaoBancadaB(), 255, 36, 170},
        {"SensoresECalibracoes", TCores::SensoresECalibracoes(), 255, 20, 150},
        {"GeradorMapa", TCores::GeradorMapa(), 0, 145, 0},
    };
    // EXPECT rather than ASSERT, so one wrong colour still lets every later entry be checked and
    // reported.
    for (const auto &c : casos) {
        EXPECT_EQ(c.cor, QColor(c.r, c.g, c.b)) << c.nome << " is " << c.cor.name().toStdString();
        EXPECT_EQ(c.cor.alpha(), 255) << c.nome;
    }
}
