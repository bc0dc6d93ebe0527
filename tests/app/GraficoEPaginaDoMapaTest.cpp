// A chart window's launch control reads and writes the map the set-up page of the same
// launch control shows: what the tuner typed on the page is what the chart reads (what the
// chart wrote is what the page shows: PaginaMostraOQueFoiGravadoForaTest).

#include "../ecu_image/MontarMapa.h"

#include "EuComboEdit.h"
#include "EuStdCtrls.h"
#include "JanelaDeLeitura.h"
#include "uArquivosMapaJanela.h"
#include "uControleLargada.h"
#include "uPaginasJanela.h"

#include <QPushButton>

namespace {

class GraficoEPaginaDoMapa : public TJanelaDeLeitura {
protected:
    QWidget *paginaLargada = nullptr;
    QPointer<TMDIChild> grafico;

    void SetUp() override
    {
        TJanelaDeLeitura::SetUp();
        const QString arquivo = pasta.filePath(QStringLiteral("largada.mzmbx"));
        DefinirMapaAtual(MontarMapa(ImagemPadrao()));
        ASSERT_TRUE(janela->ArquivosMapa->Arquivos().SalvarAlteracoesMapa(arquivo, true));
        ASSERT_TRUE(janela->Ganchos.AbrirMapa(arquivo));
        MenuLateral(*janela)->Clicar(QStringLiteral("lbAA_ControleLargada"));
        QApplication::processEvents();
        paginaLargada = janela->JvMestre->currentWidget();
        ASSERT_NE(paginaLargada, janela->jvPagePrincipal);
        janela->pgPrincipal->setCurrentWidget(janela->tbDatalogger);
        grafico = abrir(corrida(QStringLiteral("logs")));
        ASSERT_NE(grafico, nullptr);
        grafico->AtivarPaginaControle(true);
        grafico->SalvarGrafico = [](TMDIChild &, const QString &) { return true; };
        QApplication::processEvents();
    }

    TEuComboEdit *campoDaPagina(const char *nome) const { return paginaLargada->findChild<TEuComboEdit *>(QLatin1String(nome)); }
};

// A text the set-up page refuses is asked about before the chart reads or writes the map,
// as a save asks: Sim tells the refusal and the chart neither reads nor writes.
TEST_F(GraficoEPaginaDoMapa, TextoRecusadoNaPaginaEPerguntadoAntes)
{
    const struct {
        const char *nome;
        QPushButton *TPaginaControle::*botao;
    } casos[] = {
        {"Abrir do mapa atual", &TPaginaControle::btnControleAbrirMapaAtual},
        {"Salvar no mapa atual", &TPaginaControle::btnControleSalvarNoMapaAtual},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        TEuComboEdit *rpm1 = campoDaPagina("edtRPM1");
        ASSERT_NE(rpm1, nullptr);
        janela->pgPrincipal->setCurrentWidget(janela->tbECU);
        rpm1->setFocus();
        rpm1->selectAll();
        QTest::keyClicks(rpm1, QStringLiteral("99999"));
        janela->pgPrincipal->setCurrentWidget(janela->tbDatalogger);
        TPontosControle p = grafico->PontosDaPagina();
        p.RPM[1] = Currency(4600);
        grafico->PontosNaPagina(p);
        const TPontosControle doMapa = PontosDoMapa(MapaAtual()->AjustesAdicionais.ControleLargada);
        ModalScript modal;
        // The chart's own question to write into the map, then the page's, then its refusal.
        if (c.botao == &TPaginaControle::btnControleSalvarNoMapaAtual) modal.click(QStringLiteral("btnSim"));
        modal.click(QStringLiteral("&Sim")).click(QStringLiteral("Ok"));
        (grafico->PaginaControle->*c.botao)->click();
        ASSERT_GE(modal.shown().size(), 2);
        EXPECT_TRUE(modal.shown()[modal.shown().size() - 2].text.contains(QStringLiteral("Deseja corrigi-lo?")));
        EXPECT_EQ(grafico->PontosDaPagina(), p);
        EXPECT_EQ(PontosDoMapa(MapaAtual()->AjustesAdicionais.ControleLargada), doMapa);
        EXPECT_EQ(rpm1->text(), QStringLiteral("99999"));
        rpm1->Descartar();
    }
}

} // namespace
