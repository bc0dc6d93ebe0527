/*
 * Tests that IndiceIdioma follows the Idioma key in Config.ini, that Traduzir picks an entry of a
 * four-entry table by index, that Cabecalho pads with EspacoCabecalho, and that the standard
 * dialog texts come in a fixed order in the chosen language. IdiomaNoConfig writes the key when it
 * is built and deletes it when it is destroyed. Each loop pass and the French block therefore see
 * only their own setting, and the check after the loop sees no key.
 */
#include "UTraducao.h"
#include "uLanguage.h"
#include "uLanguageFixture.h"

#include <gtest/gtest.h>

TEST(Language, IndexFollowsTheSettingAndUnknownValuesArePortuguese)
{
    const struct {
        const char *valor;
        int indice;
    } casos[] = {{"BR", 0}, {"EN", 1}, {"FR", 2}, {"ES", 3}, {"es", 0}, {"en", 0}, {"DE", 0}, {"", 0}};
    const TTexto tabela = {"pt", "en", "fr", "es"};
    for (const auto &c : casos) {
        IdiomaNoConfig idioma(QString::fromLatin1(c.valor));
        EXPECT_EQ(IndiceIdioma(), c.indice) << c.valor;
        // Without an index, Traduzir uses the index of the current setting, so "FR" picks "fr".
        EXPECT_EQ(Traduzir(tabela), tabela[size_t(c.indice)]) << c.valor;
    }
    EXPECT_EQ(IndiceIdioma(), 0) << "no Idioma key at all";
}

TEST(Language, LookupAndHeaderCaption)
{
    const TTexto tabela = {"Mapa", "Map", "Carte", "Mapa ES"};
    EXPECT_EQ(Traduzir(tabela, idFrances), "Carte");
    // Any index outside 0..3, too large or negative, reads entry 0.
    EXPECT_EQ(Traduzir(tabela, 7), "Mapa") << "an index out of range reads Portuguese";
    EXPECT_EQ(Traduzir(tabela, -1), "Mapa");
    const QString cab = Cabecalho(tabela, idIngles);
    // The caption is EspacoCabecalho, 13 spaces, followed by the translated text.
    EXPECT_EQ(cab, QString(13, u' ') + "Map");
    EXPECT_EQ(EspacoCabecalho.size(), 13);
}

TEST(Language, StandardDialogTextsInTheirOrder)
{
    const char *esperado[][2] = {
        {"&Yes", "&Sim"},
        {"OK", "Ok"},
        {"Cancel", "Cancelar"},
        {"&No", "&Não"},
        {"Warning", "Aviso"},
        {"Error", "Erro"},
        {"Information", "Informação"},
        {"Confirm", "Confirmação"},
        {"&Help", "&Ajuda"},
        {"No help available", "Não há arquivo de ajuda"},
        {"Help", "Ajuda"},
        {"&Abort", "&Abortar"},
        {"&Retry", "&Repetir"},
        {"&Ignore", "&Ignorar"},
        {"&All", "&Todos"},
        {"N&o to All", "N&ão para todos"},
        {"Yes to &All", "Sim para &todos"},
    };
    // Entries are checked by position, so the table's order is part of what is tested, not only
    // its contents.
    ASSERT_EQ(TextosPadrao().size(), std::size(esperado));
    for (size_t i = 0; i < std::size(esperado); ++i) {
        EXPECT_EQ(TextosPadrao()[i].Original, QString::fromUtf8(esperado[i][0])) << i;
        EXPECT_EQ(QString(TextosPadrao()[i].Texto), QString::fromUtf8(esperado[i][1])) << i;
    }
    EXPECT_EQ(QString(TextoPadrao::SimParaTodos), "Sim para &todos");
    // Each in the language chosen when a box is built.
    IdiomaNoConfig frances(QStringLiteral("FR"));
    EXPECT_EQ(QString(TextoPadrao::SimParaTodos), "Oui à &tout");
    EXPECT_EQ(QString(TextosPadrao()[2].Texto), "Annuler");
}
