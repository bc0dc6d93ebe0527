// The map choice: the list of the five names with the active one marked, and what
// "Alterar" and "Cancelar" give back.

#include "ModalHelper.h"
#include "uFormMapas.h"
#include "uZembrax.h"

#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

class FormMapas : public ::testing::Test {
protected:
    // Installs a current map whose five names carry padding (spaces on both sides of name 1,
    // fourteen leading spaces on name 3) with slot 3 active, so the list can be checked for
    // trimmed names and the active mark.
    void SetUp() override
    {
        auto m = std::make_unique<TZembrax>();
        TControleMapa &c = m->ControleMapa;
        c.NomeMapa1 = QStringLiteral("  Rua  ");
        c.NomeMapa2 = QStringLiteral("Pista");
        c.NomeMapa3 = QString(14, u' ') + QStringLiteral("Chuva");
        c.NomeMapa4 = QStringLiteral("E85");
        c.NomeMapa5 = QStringLiteral("Teste");
        c.MapaAtivo = 3;
        DefinirMapaAtual(std::move(m));
    }
    // Clears the current map so no test inherits this one.
    void TearDown() override { DefinirMapaAtual(nullptr); }
};

TEST_F(FormMapas, ListaMarcaOAtivoEDevolveALinhaEscolhida)
{
    QStringList linhas;
    int selecionada = -1;
    ModalScript modal;
    modal.answer([&](QDialog *d) {
        auto *l = d->findChild<QListWidget *>(QStringLiteral("listMapas"));
        for (int i = 0; i < l->count(); ++i) linhas << l->item(i)->text();
        // The preselected row is read before it is changed: slots count from 1 and rows from 0, so
        // active slot 3 shows as row 2.
        selecionada = l->row(l->selectedItems().value(0));
        l->setCurrentRow(4);
        d->findChild<QPushButton *>(QStringLiteral("btnAlterar"))->click();
        return d->result();
    });
    // Row 4 chosen and "Alterar" pressed, so EscolherMapa returns true and overwrites the starting
    // 3 with 5, the row plus one.
    int mapa = 3;
    EXPECT_TRUE(EscolherMapa(mapa));
    EXPECT_EQ(mapa, 5);
    EXPECT_EQ(modal.last().title, QStringLiteral("Selecionar mapa"));
    EXPECT_EQ(linhas, (QStringList{"Mapa 1: Rua", "Mapa 2: Pista", "Mapa 3: Chuva *** ATIVO ***", "Mapa 4: E85",
                                   "Mapa 5: Teste"}));
    EXPECT_EQ(selecionada, 2);
}

TEST_F(FormMapas, CanceladoOuSemLinhaRecusa)
{
    // With slot 0 active no row is preselected, as the second answer checks.
    MapaAtual()->ControleMapa.MapaAtivo = 0;
    ModalScript modal;
    // Two calls: the first is answered with "Cancelar", the second with "Alterar" and no row
    // selected. Both return false and leave mapa at 2.
    modal.click(QStringLiteral("&Cancelar"));
    modal.answer([](QDialog *d) {
        auto *l = d->findChild<QListWidget *>(QStringLiteral("listMapas"));
        EXPECT_TRUE(l->selectedItems().isEmpty());
        l->clearSelection();
        d->findChild<QPushButton *>(QStringLiteral("btnAlterar"))->click();
        return d->result();
    });
    int mapa = 2;
    EXPECT_FALSE(EscolherMapa(mapa));
    EXPECT_FALSE(EscolherMapa(mapa));
    EXPECT_EQ(mapa, 2);
}
