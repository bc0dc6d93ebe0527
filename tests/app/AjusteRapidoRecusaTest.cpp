// The quick-adjustment page of the whole program, keyed as a tuner keys it: Up, Down,
// Down and Backspace leave "-" in its field. Closing the program then asks about the page
// first, and its Yes stops at the page with a box that says why, keeping the program, the
// map and the text; corrected, the program asks the map question and ends.

#include "../ecu_image/MontarMapa.h"

#include "EuStdCtrlsEdit.h"
#include "JanelaDeLeitura.h"
#include "uArquivosMapaJanela.h"

namespace {

class AjusteRapidoRecusa : public TJanelaDeLeitura {};

TEST_F(AjusteRapidoRecusa, SairParaNaPaginaEDepoisDeCorrigidaPerguntaOMapa)
{
    const QString arquivo = pasta.filePath(QStringLiteral("rua.mzmbx"));
    DefinirMapaAtual(MontarMapa(ImagemPadrao()));
    ASSERT_TRUE(janela->ArquivosMapa->Arquivos().SalvarAlteracoesMapa(arquivo, true));
    ASSERT_TRUE(janela->Ganchos.AbrirMapa(arquivo));
    TZembrax *mapa = MapaAtual();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray antes = f.readAll();
    f.close();

    janela->MostrarMenu();
    MenuLateral(*janela)->Clicar(QStringLiteral("lbIJ_AjusteRapido"));
    QApplication::processEvents();
    QWidget *pagina = janela->JvMestre->currentWidget();
    auto *campo = pagina->findChild<TEuEdit *>(QStringLiteral("edtAjusteRapidoBancada_A"));
    ASSERT_NE(campo, nullptr);
    for (Qt::Key k : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Down}) QTest::keyClick(campo, k);
    campo->end(false);
    QTest::keyClick(campo, Qt::Key_Backspace);
    ASSERT_EQ(campo->text(), "-");

    {
        ModalScript modal;
        modal.click(QStringLiteral("Sim")).click(QStringLiteral("Ok"));
        EXPECT_FALSE(janela->close());
        // Asked about before any other question; its Yes wants the text, which it refuses.
        EXPECT_EQ(modal.shown().first().text, "Existe alteração Ajuste rápido\r\nDeseja salvar alterações?");
        EXPECT_EQ(modal.last().text, "A página \"Ajuste rápido\" não aceitou o texto \"-\" do campo \"Todo o mapa ( A )\".\n"
                                     "Informe um número.\n"
                                     "Corrija o valor e tente de novo; o mapa e a página continuam abertos.");
    }
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(MapaAtual(), mapa);
    EXPECT_EQ(janela->JvMestre->currentWidget(), pagina);
    EXPECT_EQ(campo->text(), "-");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
    f.close();

    QTest::keyClick(campo, Qt::Key_5);
    ModalScript modal;
    modal.click(QStringLiteral("&Não"));
    EXPECT_TRUE(janela->close());
    EXPECT_EQ(modal.last().text, "Deseja salvar as alterações do mapa no PC?\r\nrua.mzmbx");
    EXPECT_EQ(MapaAtual(), nullptr);
}

} // namespace
