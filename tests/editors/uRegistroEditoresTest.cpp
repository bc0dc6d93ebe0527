// The editors registered with the left menu: its entries open them in their slots,
// and a page left with edits is saved into the map when the user agrees.
#include "MapaDeTeste.h"
#include "uFormIGRotacao.h"
#include "uFormIJMapBancadaA.h"
#include "uMenuLateral.h"
#include "uRegistroEditores.h"
#include "uRegistroFormularios.h"
#include "uTabelaEditor.h"

#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

namespace {

using RegistroEditores = MenuEditoresTeste;

// Clicking an entry puts its editor into a numbered slot. Leaving a page with an edit asks one
// question and writes the edit into the map before the next editor opens.
TEST_F(RegistroEditores, TheMenuOpensTheFuelAndIgnitionEditorsInSlotsOneAndEleven)
{
    menu->Clicar(QStringLiteral("lbIJ_MapaInjecaoPrincipal"));
    auto *injecao = qobject_cast<TformMapBancadaA *>(menu->Formulario(1));
    ASSERT_NE(injecao, nullptr);
    EXPECT_FALSE(FormularioProvisorio(injecao));
    EXPECT_EQ(injecao->GridA->ColCount(), 31);

    // The rect is {Left, Top, Right, Bottom}, so this selects column 0 of row 1, the value row.
    // The Up key then steps that one cell and changes TabelaA(0, 0).
    injecao->GridA->SetSelection({0, 1, 0, 1});
    QTest::keyClick(injecao->GridA, Qt::Key_Up);
    const Currency editado = injecao->TabelaA.Valor(0, 0);

    menu->Clicar(QStringLiteral("lbIG_MapaPrincipal"));
    // Leaving the edited page asked exactly once, and the edited cell reached MapaPrincipal_A.
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(Mapa().Injecao.MapaPrincipal_A[0], editado);
    auto *ignicao = qobject_cast<TformIGRotacao *>(menu->Formulario(11));
    ASSERT_NE(ignicao, nullptr);
    EXPECT_EQ(ignicao->Grid->ColCount(), 40);
    // The fuel editor's slot is empty once the ignition editor has taken over.
    EXPECT_EQ(menu->Formulario(1), nullptr);
}

TEST_F(RegistroEditores, EachEditorOpensFromItsEntry)
{
    // These are set first so the idle-speed entry is expected to open the TPS variant. Slot 12
    // serves two entries, so each case is checked right after its own click.
    Mapa().Configuracoes.LentaPor = tpTPS;
    Mapa().Configuracoes.NumeroCilindro = 6;
    const struct {
        const char *entrada;
        int slot;
        const char *classe;
    } casos[] = {
        {"lbIJ_AjusteRapido", 2, "TformInjecaoAjusteRapido"},
        {"lbIJ_MapaPrincipalxRPM", 4, "TformInjecaoBancadaA"},
        {"lbIJ_MapaPrincipalxRPM_B", 5, "TFormInjecaoBancadaB"},
        {"lbIJ_MapaMarchaLenta", 10, "TFormMapaLentaPorTPS"},
        {"lbIJ_CorrecaoBateria", 11, "TformCorrecaoPorTensaoBateria"},
        {"lbIJ_Mapa3DAuxiliar", 12, "TformMapa3DAuxiliar"},
        {"lbIG_AjusteRapido", 12, "TFormIG_AjusteRapido"},
        {"lbIG_MapaPrincipalX3D", 17, "TformIgnicaoXCorrecao"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.entrada);
        menu->Clicar(QString::fromLatin1(c.entrada));
        TEuForm *form = menu->Formulario(c.slot);
        ASSERT_NE(form, nullptr);
        // Every entry must open its real editor, not a provisional form.
        EXPECT_FALSE(FormularioProvisorio(form));
        EXPECT_EQ(ClasseDoFormulario(form), QString::fromLatin1(c.classe));
    }
}

} // namespace
