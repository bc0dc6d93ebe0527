// The quick-adjustment page of the whole program, keyed as a tuner keys it: Up, Down,
// Down and Backspace leave "-" in its field. Closing the program then asks about the page
// first, and its Yes stops at the page with a box that says why, keeping the program, the
// map and the text; corrected, the program asks the map question and ends.

#include "../ecu_image/MontarMapa.h"

#include "ClientDataSet.h"
#include "EuStdCtrlsEdit.h"
#include "JanelaDeLeitura.h"
#include "uArquivosMapaJanela.h"

#include <QFile>

namespace {

class AjusteRapidoRecusa : public TJanelaDeLeitura {
protected:
    // The default map saved as a file and opened from it.
    void AbrirArquivo()
    {
        DefinirMapaAtual(MontarMapa(ImagemPadrao()));
        ASSERT_TRUE(janela->ArquivosMapa->Arquivos().SalvarAlteracoesMapa(arquivo, true));
        ASSERT_TRUE(janela->Ganchos.AbrirMapa(arquivo));
    }
    QByteArray Bytes() const
    {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The page a menu entry opens, and a field of it.
    TEuEdit *CampoDaPagina(const char *entrada, const char *campo)
    {
        janela->MostrarMenu();
        MenuLateral(*janela)->Clicar(QLatin1String(entrada));
        QApplication::processEvents();
        pagina = janela->JvMestre->currentWidget();
        return pagina->findChild<TEuEdit *>(QLatin1String(campo));
    }

    const QString arquivo = pasta.filePath(QStringLiteral("rua.mzmbx"));
    QWidget *pagina = nullptr;
};

TEST_F(AjusteRapidoRecusa, SairParaNaPaginaEDepoisDeCorrigidaPerguntaOMapa)
{
    AbrirArquivo();
    TZembrax *mapa = MapaAtual();
    const QByteArray antes = Bytes();
    TEuEdit *campo = CampoDaPagina("lbIJ_AjusteRapido", "edtAjusteRapidoBancada_A");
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
        EXPECT_EQ(modal.shown().first().text, "O campo \"Todo o mapa ( A )\" da página \"Ajuste rápido (Injeção)\" tem um texto que a página não aceita: \"-\".\r\nDeseja corrigi-lo? \"Não\" descarta o que foi digitado.");
        EXPECT_EQ(modal.last().text, "A página \"Ajuste rápido (Injeção)\" não aceitou o texto \"-\" do campo \"Todo o mapa ( A )\".\n"
                                     "Informe um número.\n"
                                     "Corrija o valor e tente de novo; o mapa e a página continuam abertos.");
    }
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(MapaAtual(), mapa);
    EXPECT_EQ(janela->JvMestre->currentWidget(), pagina);
    EXPECT_EQ(campo->text(), "-");
    EXPECT_EQ(Bytes(), antes);

    QTest::keyClick(campo, Qt::Key_5);
    ModalScript modal;
    modal.click(QStringLiteral("&Não"));
    EXPECT_TRUE(janela->close());
    EXPECT_EQ(modal.last().text, "Deseja salvar as alterações do mapa no PC?\r\nrua.mzmbx");
    EXPECT_EQ(MapaAtual(), nullptr);
}

// A set-up page writes every change at once, but a number being typed goes in only once it
// is taken: the main window's save takes the acceleration enrichment's cold-engine increase
// typed as 2500, refuses it by the page, the field and its range, and leaves the file as it
// was; corrected to 1500, the save takes it, with nothing to ask about the page, and writes it.
TEST_F(AjusteRapidoRecusa, ASetUpPageStopsTheSaveAtANumberTypedOutsideItsRange)
{
    AbrirArquivo();
    // The map's block as the file holds it.
    auto imagem = [this] {
        TClientDataSet cds;
        cds.LoadFromBytes(Bytes());
        cds.First();
        return cds.FieldByName(QStringLiteral("RX_Mapa_00"))->AsBytes();
    };
    const QByteArray antes = Bytes();
    ASSERT_NE(uint8_t(imagem()[414]), 150) << "the file's cold-engine increase, in tens of percent";
    TEuEdit *campo = CampoDaPagina("lbIJ_InjecaoRapida", "edtAumentoRapidaMotorFrio");
    ASSERT_NE(campo, nullptr);
    campo->setFocus();
    campo->selectAll();
    QTest::keyClicks(campo, QStringLiteral("2500"));
    {
        ModalScript modal;
        // The file to be written over, the page's changes, then the refusal.
        modal.click(QStringLiteral("&Sim")).click(QStringLiteral("&Sim")).click(QStringLiteral("Ok"));
        janela->btnSalvar->click();
        EXPECT_EQ(modal.last().text,
                  "A página \"Injeção rápida\" não aceitou o texto \"2500\" do campo \"Aumento da rápida p/ motor frio\".\n"
                  "O valor informado está fora da faixa de 0 a 2000.\n"
                  "Corrija o valor e tente de novo; o mapa e a página continuam abertos.");
    }
    EXPECT_EQ(Bytes(), antes);
    EXPECT_EQ(janela->JvMestre->currentWidget(), pagina);
    EXPECT_EQ(campo->text(), "2500");

    campo->selectAll();
    QTest::keyClicks(campo, QStringLiteral("1500"));
    {
        ModalScript modal;
        modal.click(QStringLiteral("&Sim"));
        janela->btnSalvar->click();
    }
    EXPECT_EQ(campo->text(), "1500");
    EXPECT_EQ(MapaAtual()->Injecao.InjecaoRapida.AumentoDaRapidaMotorFrio, 1500);
    EXPECT_EQ(uint8_t(imagem()[414]), 150) << "kept in tens of percent";
}

} // namespace
