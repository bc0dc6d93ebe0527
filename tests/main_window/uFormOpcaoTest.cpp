// The start choice: its texts by language, the download button by link state and
// the index of each choice.

#include "ModalHelper.h"
#include "uConfigLocal.h"
#include "uFormOpcao.h"

#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Builds a modal answer that finds the named tool button, optionally records whether it was
// enabled, clicks it and returns whatever result the dialog then holds.
std::function<int(QDialog *)> Clicar(const char *botao, bool *habilitado = nullptr)
{
    return [botao, habilitado](QDialog *d) {
        auto *b = d->findChild<QToolButton *>(QLatin1String(botao));
        if (habilitado) *habilitado = b->isEnabled();
        b->click();
        // A disabled button does nothing: the frame closes the box then.
        if (d->isVisible()) d->close();
        return d->result();
    };
}

} // namespace

TEST(FormOpcao, CadaBotaoDaSeuIndiceEBaixarSoComLinkAberto)
{
    ConfigLocal().SetIdioma(tBR);
    struct Caso {
        const char *botao;
        bool usb;
        int indice;
    };
    // Each button, pressed with the link state it needs, makes EscolherOpcaoInicial return true
    // and set the index in button order: new 0, open 1, download 2.
    for (const Caso &c : {Caso{"btnNovo", false, 0}, Caso{"btnAbrir", false, 1}, Caso{"btnECU_Baixar", true, 2}}) {
        ModalScript modal;
        modal.answer(Clicar(c.botao));
        int indice = -1;
        EXPECT_TRUE(EscolherOpcaoInicial(c.usb, indice));
        EXPECT_EQ(indice, c.indice);
    }
    // Starts true, so a false afterwards shows the button really was read as disabled.
    bool habilitado = true;
    {
        ModalScript modal;
        modal.answer(Clicar("btnECU_Baixar", &habilitado));
        int indice = -1;
        // Without the USB link the download button is disabled, the click does nothing and the
        // forced close makes the call return false.
        EXPECT_FALSE(EscolherOpcaoInicial(false, indice));
    }
    EXPECT_FALSE(habilitado);
    // A box closed with no button pressed is refused even with the link open.
    ModalScript modal;
    modal.close();
    int indice = -1;
    EXPECT_FALSE(EscolherOpcaoInicial(true, indice));
}

TEST(FormOpcao, TextosNaLinguaEscolhida)
{
    struct Caso {
        TIdioma idioma;
        const char *titulo, *cabecalho, *novo, *baixar;
    };
    const Caso casos[] = {
        {tBR, "Para continuar...", "    Selecione uma opção", "Gerar\nNovo", "Baixar\nda ECU"},
        {tEN, "To continue...", "    Select an option", "Generate\nNew", "Receive\nfrom ECU"},
        {tFR, "Pour continuer…", "    Sélectionnez une option", "Générer\nnouvelle", "Télécharger\ndepuis l'ECU"},
        {tES, "Para continuar...", "    Seleccione una opción", "Generar\nnuevo", "Recibir\nde la ECU"},
    };
    // FormShow takes the texts from the language set just before it, and iIdioma keeps that
    // language as its int value.
    for (const Caso &c : casos) {
        ConfigLocal().SetIdioma(c.idioma);
        TFormOpcao f;
        f.FormShow();
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(f.Header->text(), QString::fromUtf8(c.cabecalho));
        EXPECT_EQ(f.btnNovo->text(), QString::fromUtf8(c.novo));
        EXPECT_EQ(f.btnECU_Baixar->text(), QString::fromUtf8(c.baixar));
        EXPECT_EQ(f.iIdioma, int(c.idioma));
    }
    // Puts Portuguese back so later tests see the default language.
    ConfigLocal().SetIdioma(tBR);
}
