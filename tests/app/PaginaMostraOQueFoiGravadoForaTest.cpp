// What is written into the open map from outside its pages (the slot the ECU confirmed, the
// name given with "Nome do mapa", a chart's launch control) is what the pages show next,
// and a later change on a page writes that change only: the page does not write back what
// it showed before. A name typed on the page and not yet taken is taken first.

#include "BytesDoMapa.h"
#include "EuComboEdit.h"
#include "EuStdCtrls.h"
#include "JanelaDeLeitura.h"
#include "uArquivosMapaJanela.h"
#include "uControleLargada.h"
#include "uPaginasJanela.h"

#include <QComboBox>
#include <QInputDialog>
#include <QListWidget>
#include <QPushButton>

namespace {

enum class Escrita { TrocarMapa, NomeDoMapa, NomeDigitadoNaPagina, ControleDoGrafico };

struct TCaso {
    Escrita escrita;
    const char *nome;
};

const TCaso kCasos[] = {
    {Escrita::TrocarMapa, "Trocar mapa -> 3, Não ao download"},
    {Escrita::NomeDoMapa, "Nome do mapa"},
    {Escrita::NomeDigitadoNaPagina, "Nome do mapa, com um nome digitado na página"},
    {Escrita::ControleDoGrafico, "Salvar no mapa atual, no controle de largada do gráfico"},
};

// Joins the five slot names, trimmed so that padding does not matter, with '|' between them. The
// download of the default image gives "Mapa 1|Mapa 2|Mapa 3|Mapa 4|Mapa 5", and the test checks
// against that string.
QString Nomes(const TControleMapa &c)
{
    QStringList r;
    for (const QString &n : {c.NomeMapa1, c.NomeMapa2, c.NomeMapa3, c.NomeMapa4, c.NomeMapa5}) r << n.trimmed();
    return r.join(u'|');
}

class PaginaMostraOQueFoiGravadoFora : public TJanelaDeLeitura {
protected:
    // ecuLigada is set before the base SetUp so the window finds the ECU as it starts. Block 0
    // then gets the default map's image cut to the block's size, with its check byte fixed, so
    // every download yields the default map.
    void SetUp() override
    {
        ecuLigada = true;
        TJanelaDeLeitura::SetUp();
        QByteArray bloco = ImagemRX(*MontarMapa(ImagemPadrao())).left(ecu.block(0).size());
        SimulatedEcu::fixCheckByte(bloco);
        ecu.setBlock(0, bloco);
        // Kept so each case can put the slots back before its download, and a slot change left by
        // an earlier case does not carry over.
        bloco1 = ecu.block(1);
    }

    QByteArray bloco1; // the ECU's slots as it starts: map 1 active

    // Switches to the ECU tab before clicking the menu entry. No answers are scripted, so a box
    // while the page opens is not answered. The caller checks that the returned widget is not
    // jvPagePrincipal, which proves the page opened.
    QWidget *abrirPagina(const char *entrada)
    {
        janela->pgPrincipal->setCurrentWidget(janela->tbECU);
        ModalScript semCaixas;
        MenuLateral(*janela)->Clicar(QLatin1String(entrada));
        QApplication::processEvents();
        return janela->JvMestre->currentWidget();
    }
};

TEST_F(PaginaMostraOQueFoiGravadoFora, APaginaMostraOMapaEMudaSoOQueMudou)
{
    for (const TCaso &caso : kCasos) {
        SCOPED_TRACE(caso.nome);
        const Escrita e = caso.escrita;
        const bool largada = e == Escrita::ControleDoGrafico;
        {
            // Every box is rejected here. Dropping the current map and restoring block 1 means the
            // download builds a fresh map with map 1 active.
            ModalScript modal;
            modal.otherwise([](QDialog *) { return int(QDialog::Rejected); });
            DefinirMapaAtual(nullptr);
            ecu.setBlock(1, bloco1);
            janela->btnECU_Baixar->click();
        }
        ASSERT_NE(MapaAtual(), nullptr);
        ASSERT_EQ(MapaAtual()->ControleMapa.MapaAtivo, 1);
        ASSERT_EQ(Nomes(MapaAtual()->ControleMapa), QStringLiteral("Mapa 1|Mapa 2|Mapa 3|Mapa 4|Mapa 5"));

        // A chart window is opened before the page, as a tuner comes from the logger.
        QPointer<TMDIChild> grafico;
        // The chart's launch control is the write source, so the chart window is opened from the
        // logs first. SalvarGrafico is replaced by a lambda that returns true without doing
        // anything.
        if (largada) {
            janela->pgPrincipal->setCurrentWidget(janela->tbDatalogger);
            grafico = abrir(corrida(QStringLiteral("logs")));
            ASSERT_FALSE(grafico.isNull());
            grafico->AtivarPaginaControle(true);
            grafico->SalvarGrafico = [](TMDIChild &, const QString &) { return true; };
            QApplication::processEvents();
        }
        QWidget *pagina = abrirPagina(largada ? "lbAA_ControleLargada" : "lbConfig_Motor");
        ASSERT_NE(pagina, janela->jvPagePrincipal);
        // Finds a combo edit on the page by object name, or returns null if none exists; the
        // checks below dereference it directly.
        const auto edit = [pagina](const char *nome) { return pagina->findChild<TEuComboEdit *>(QLatin1String(nome)); };

        // The write from outside the page.
        QString mostradoNaCaixa;
        {
            ModalScript modal;
            switch (e) {
            // Row 2 of the list is the third slot, so MapaAtivo must become 3. The "&Não" answers
            // the question about downloading afterwards.
            case Escrita::TrocarMapa:
                modal.answer([](QDialog *d) {
                    d->findChild<QListWidget *>(QStringLiteral("listMapas"))->setCurrentRow(2);
                    d->findChild<QPushButton *>(QStringLiteral("btnAlterar"))->click();
                    return d->result();
                });
                modal.click(QStringLiteral("&Não"));
                janela->btnTrocarMapa->click();
                break;
            // Types "Digitado" into the page's name field and leaves the caret there, then falls
            // through to the rename. The box must show "Digitado", which proves the typed name was
            // taken before the box opened.
            case Escrita::NomeDigitadoNaPagina: {
                TEuComboEdit *nome = edit("edtNomeMapaAtivo");
                ASSERT_NE(nome, nullptr);
                janela->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
                QTest::mouseClick(nome, Qt::LeftButton);
                nome->selectAll();
                QTest::keyClicks(nome, QStringLiteral("Digitado"));
                ASSERT_TRUE(nome->hasFocus());
            }
                [[fallthrough]];
            case Escrita::NomeDoMapa:
                modal.answer([&mostradoNaCaixa](QDialog *d) {
                    auto *caixa = qobject_cast<QInputDialog *>(d);
                    mostradoNaCaixa = caixa->textValue();
                    caixa->setTextValue(QStringLiteral("Novo nome"));
                    return int(QDialog::Accepted);
                });
                modal.click(QStringLiteral("&Não")); // not sent to the ECU
                janela->ArquivosMapa->btnNomeMapa->click();
                break;
            // The chart page's second rpm point becomes 4600. It is saved into the current map
            // with btnSim confirming, then the view goes back to the ECU tab where the page is.
            case Escrita::ControleDoGrafico: {
                janela->pgPrincipal->setCurrentWidget(janela->tbDatalogger);
                TPontosControle p = grafico->PontosDaPagina();
                p.RPM[1] = Currency(4600);
                grafico->PontosNaPagina(p);
                modal.click(QStringLiteral("btnSim"));
                grafico->PaginaControle->btnControleSalvarNoMapaAtual->click();
                janela->pgPrincipal->setCurrentWidget(janela->tbECU);
                break;
            }
            }
            // Every scripted answer was used, so no expected box was skipped.
            EXPECT_EQ(modal.pending(), 0);
        }
        QApplication::processEvents();
        // The outside write left the same page showing; it did not replace the page.
        ASSERT_EQ(janela->JvMestre->currentWidget(), pagina);
        TZembrax &mapa = *MapaAtual();

        // What was written is in the map, and the page shows it.
        switch (e) {
        case Escrita::TrocarMapa:
            EXPECT_EQ(mapa.ControleMapa.MapaAtivo, 3);
            EXPECT_EQ(Nomes(mapa.ControleMapa), QStringLiteral("Mapa 1|Mapa 2|Mapa 3|Mapa 4|Mapa 5"));
            EXPECT_EQ(edit("edtNumeroMapaAtivo")->text(), QStringLiteral("3"));
            EXPECT_EQ(edit("edtNomeMapaAtivo")->text(), QStringLiteral("Mapa 3"));
            break;
        case Escrita::NomeDoMapa:
        case Escrita::NomeDigitadoNaPagina:
            EXPECT_EQ(mostradoNaCaixa, e == Escrita::NomeDoMapa ? QStringLiteral("Mapa 1") : QStringLiteral("Digitado"));
            EXPECT_EQ(mapa.ControleMapa.NomeMapaAtivo().trimmed(), QStringLiteral("Novo nome"));
            EXPECT_EQ(edit("edtNomeMapaAtivo")->text(), QStringLiteral("Novo nome"));
            break;
        case Escrita::ControleDoGrafico:
            EXPECT_EQ(PontosDoMapa(mapa.AjustesAdicionais.ControleLargada).RPM[1], Currency(4600));
            EXPECT_EQ(edit("edtRPM1")->AsCurrency(), Currency(4600));
            break;
        }

        // A change on the page writes that change and nothing else.
        const QByteArray antes = EstadoDoMapa(mapa);
        {
            ModalScript modal;
            modal.otherwise([](QDialog *) { return int(QDialog::Accepted); });
            // Clicks the checkbox near its left edge at mid height. The toggled field is then put
            // back by hand, so any other difference from antes is something the page wrote.
            if (largada) {
                auto *ativado = pagina->findChild<TEuCheckBox *>(QStringLiteral("ckbCT"));
                ASSERT_NE(ativado, nullptr);
                const bool ligado = mapa.AjustesAdicionais.ControleLargada.Ativado;
                QTest::mouseClick(ativado, Qt::LeftButton, {}, QPoint(4, ativado->height() / 2));
                ASSERT_NE(mapa.AjustesAdicionais.ControleLargada.Ativado, ligado);
                mapa.AjustesAdicionais.ControleLargada.Ativado = ligado;
            } else {
                // One arrow key moves the combo off its current item: Down from index 0, else Up.
                // This guarantees that LentaPor changes before it is restored by hand.
                auto *lenta = pagina->findChild<QComboBox *>(QStringLiteral("cbxLentaPor"));
                ASSERT_NE(lenta, nullptr);
                const TTipoMapa lentaPor = mapa.Configuracoes.LentaPor;
                lenta->setFocus();
                QTest::keyClick(lenta, lenta->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
                ASSERT_NE(mapa.Configuracoes.LentaPor, lentaPor);
                mapa.Configuracoes.LentaPor = lentaPor;
            }
        }
        // The active slot is still the one the outside write left, so the page did not write back
        // the slot it showed before.
        EXPECT_EQ(mapa.ControleMapa.MapaAtivo, e == Escrita::TrocarMapa ? 3 : 1);
        EXPECT_TRUE(EstadoDoMapa(mapa) == antes) << "the page wrote more than its change";

        // Closing the chart rejects every box. Flushing deferred deletes removes it before the
        // next case starts.
        janela->Ganchos.DescartarJanelas();
        if (grafico) {
            ModalScript modal;
            modal.otherwise([](QDialog *) { return int(QDialog::Rejected); });
            servicos->FecharGrafico(grafico->FId);
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

} // namespace
