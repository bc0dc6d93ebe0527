// Edits of an open editor page survive what the user does around it (another tab of
// the main window and back) and never outlive the map they were made on (undo).
#include "MapaDeTeste.h"
#include "EuDialogs.h"
#include "EuProgressDlg.h"
#include "uCaixaProgressoDlg.h"
#include "uConfigLogger.h"
#include "uFormIGRotacao.h"
#include "uFormIJMapBancadaA.h"
#include "uFormMapas.h"
#include "uFormSenha.h"
#include "uJanelaMapa.h"
#include "uLanguage.h"
#include "uMenuLateral.h"
#include "uMontagemMapa.h"
#include "uRegistroEditores.h"
#include "uRegistroFormularios.h"

#include <QTest>
#include <QTimer>
#include <stdexcept>

namespace {

// The map roads' view of a main window whose editor pages are the left menu's.
class JanelaDesfazer : public IJanelaMapa {
public:
    // Keeps a reference, so the menu must outlive this object; every page call below that opens,
    // closes or drops pages goes to that menu.
    explicit JanelaDesfazer(TMenuLateral &menu) : menu(menu) {}
    TMenuLateral &menu;
    TBlocosMapa blocos;
    std::unique_ptr<TEuProgressDlg> progresso;
    // Declared after progresso because the slot is built from it; members are built in declaration
    // order, so putting this line above progresso would hand the slot a member not yet built.
    TSlotCaixaDlg caixa{progresso};
    QTimer timeOut;

    // Any road that reaches for the ECU link makes the test fail with this exception.
    TLinkECU &LinkECU() override { throw std::logic_error("no link in this test"); }
    TBlocosMapa &Blocos() override { return blocos; }
    ISlotCaixa &CaixaProgresso() override { return caixa; }
    QTimer *TimeOut() override { return &timeOut; }
    void GravarTrace(const QString &) override {}
    void GravarLog(const QString &) override {}
    void StatusBar(const QString &) override {}
    void MostrarMensagem(const QString &) override {}
    void MostrarInformacao(const QString &t) override { ShowInfo(t); }
    // Every question is answered yes, so the undo path runs through without stopping at a box.
    bool Perguntar(const QString &) override { return true; }
    bool SolicitarSenha(const QString &senha) override { return ::SolicitarSenha(senha); }
    bool EscolherMapa(int &mapa) override { return ::EscolherMapa(mapa); }
    int Idioma() const override { return IndiceIdioma(); }
    bool ModoLista() const override { return ConfigLogger().ModoLista(); }
    void HabilitarBotao(TBotaoMapa, bool) override {}
    // Closing the pages clears the menu's windows, which is why the undo test looks up slot 1
    // again afterwards and expects a fresh page there.
    void FecharPaginas() override { menu.LimparJanelas(); }
    void MostrarMenu() override {}
    void AbrirMapaInjecao() override { menu.AbrirMapaInjecao(); }
    void DescartarJanelas() override { menu.DescartarJanelas(); }
    bool PerguntarSalvarAlteracoes() override { return true; }
    void MapaChegou(TOrigemMapa, const QString &) override {}
    bool MapaComoChegou() override { return true; }
    void LimparGradeLogger() override {}
    bool TempoRealAtivo() const override { return false; }
    void PararTempoReal() override {}
    void IniciarTempoReal() override {}
};

using CicloEditores = MenuEditoresTeste;

// Edits made with the keys on two editors must still be on screen, and still pending, after
// OutraAbaEVolta.
TEST_F(CicloEditores, AnotherTabAndBackKeepsTheUnsavedEditsOfEachEditor)
{
    menu->Clicar(QStringLiteral("lbIJ_MapaInjecaoPrincipal"));
    auto *injecao = qobject_cast<TformMapBancadaA *>(menu->Formulario(1));
    ASSERT_NE(injecao, nullptr);
    // Selection {0, 1, 0, 1} is the first data cell of grid A; one Up steps it.
    injecao->GridA->SetSelection({0, 1, 0, 1});
    QTest::keyClick(injecao->GridA, Qt::Key_Up);
    const Currency editado = injecao->TabelaA.Valor(0, 0);
    // The map's value is cut to the page's three decimals, so inequality proves the key really
    // changed the cell.
    ASSERT_NE(editado, Mapa().Injecao.MapaPrincipal_A[0].truncTo(3));
    OutraAbaEVolta();
    EXPECT_EQ(injecao->TabelaA.Valor(0, 0), editado);
    EXPECT_TRUE(injecao->TemAlteracao());

    menu->Clicar(QStringLiteral("lbIG_MapaPrincipal"));
    auto *ignicao = qobject_cast<TformIGRotacao *>(menu->Formulario(11));
    ASSERT_NE(ignicao, nullptr);
    const Currency antes = ignicao->Tabela.Valor(0, 3);
    ignicao->Grid->SetSelection({3, 1, 3, 1});
    QTest::keyClick(ignicao->Grid, Qt::Key_Up);
    OutraAbaEVolta();
    // One Up on the ignition cell adds 2500 raw units, and that step must still be there after
    // switching back.
    EXPECT_EQ(ignicao->Tabela.Valor(0, 3), antes + Currency::fromRaw(2500));
    EXPECT_TRUE(ignicao->TemAlteracao());

    // An unchanged page reloads when it is shown again by the menu's page list.
    menu->SalvarJanelas();
    // Written behind the page after SalvarJanelas, so the page holds no pending edit and the next
    // show must load this 7.
    Mapa().Ignicao.IgnicaoXRPM[3] = Currency(7);
    menu->PaginaOnShow(menu->PaginaDoSlot(11));
    EXPECT_EQ(ignicao->Tabela.Valor(0, 3), Currency(7));
}

TEST_F(CicloEditores, UndoDropsTheOpenPagesEditsAndTheRestoredValuesWin)
{
    // The window wraps the fixture's menu, so the assembly built on it closes and reopens pages
    // through that menu.
    JanelaDesfazer janela(*menu);
    TMontagemMapa montagem(janela);
    // Read before any key, so it is the value the undo must bring back.
    const Currency original = Mapa().Injecao.MapaPrincipal_A[0];
    menu->Clicar(QStringLiteral("lbIJ_MapaInjecaoPrincipal"));
    auto *injecao = qobject_cast<TformMapBancadaA *>(menu->Formulario(1));
    ASSERT_NE(injecao, nullptr);
    injecao->GridA->SetSelection({0, 1, 0, 1});
    // Five steps up leave a pending edit for the undo to discard.
    for (int i = 0; i < 5; ++i) QTest::keyClick(injecao->GridA, Qt::Key_Up);
    ASSERT_TRUE(injecao->TemAlteracao());

    montagem.btnDesfazerAlteracoesClick();
    // Lets queued events run, so the pages closed and reopened by the undo are in place before
    // slot 1 is read.
    QCoreApplication::processEvents();

    // The restored map is shown in a fresh page, without pending edits.
    auto *novo = qobject_cast<TformMapBancadaA *>(menu->Formulario(1));
    ASSERT_NE(novo, nullptr);
    EXPECT_FALSE(novo->TemAlteracao());
    EXPECT_EQ(novo->TabelaA.Valor(0, 0), original);
    // Pulling the editors before an upload or a save writes nothing back.
    perguntas.clear();
    menu->SalvarJanelas();
    EXPECT_TRUE(perguntas.isEmpty());
    // The map still holds the restored value, so nothing from the dropped page was written back.
    EXPECT_EQ(Mapa().Injecao.MapaPrincipal_A[0], original);
}

} // namespace
