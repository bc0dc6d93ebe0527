// What a tuner reads, on the platform a tuner has (xcb, under Xvfb): chart windows
// that take the language chosen while they are open, comparison lines that stand out
// on the dark chart, and questions that say what they are about (the recording's file,
// one question for one edited table, tabs of same-named files told apart). Each case
// keeps its picture in the artifacts folder.

#include "../datalogger/GravacaoDeTeste.h"
#include "../ecu_image/MontarMapa.h"

#include "Artefatos.h"
#include "JanelaDeLeitura.h"
#include "CHILDWIN.h"
#include "EuDialogs.h"
#include "ModalHelper.h"
#include "SimulatedEcu.h"
#include "VerificacaoVisual.h"
#include "uArquivoDatalog.h"
#include "uArquivosMapaJanela.h"
#include "uCanaisDatalog.h"
#include "uConfigLocal.h"
#include "uEuForm.h"
#include "uLanguage.h"
#include "uMenuLateral.h"
#include "uModulos.h"
#include "uRegistroFormularios.h"
#include "uTextosJanela.h"
#include "uZembrax.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ScreenshotLeitura : public TJanelaDeLeitura {
protected:
    QTabBar *abas() const { return janela->pgMestreLogger->tabBar(); }

    // A map file holding the default image, read as the current map, with its bank-A
    // fuel table open and one cell stepped up.
    TEuForm *mapaComUmaTabelaEditada()
    {
        const QString arquivo = pasta.filePath(QStringLiteral("mapa.mzmbx"));
        DefinirMapaAtual(MontarMapa(ImagemPadrao()));
        MapaAtual()->NomeArquivo = arquivo;
        EXPECT_TRUE(janela->ArquivosMapa->Arquivos().SalvarAlteracoesMapa(arquivo, true));
        EXPECT_TRUE(janela->Ganchos.AbrirMapa(arquivo));
        MapaAtual()->NomeArquivo = arquivo; // as the open dialog leaves it
        janela->MostrarMenu();
        MenuLateral(*janela)->Clicar(QStringLiteral("lbIJ_MapaInjecaoPrincipal"));
        QApplication::processEvents();
        QWidget *pagina = janela->JvMestre->currentWidget();
        auto *form = pagina ? pagina->findChild<TEuForm *>() : nullptr;
        auto *grade = pagina ? pagina->findChild<QTableView *>() : nullptr;
        if (!form || !grade) {
            ADD_FAILURE() << "no fuel table page";
            return nullptr;
        }
        grade->setFocus();
        grade->setCurrentIndex(grade->model()->index(3, 3));
        QTest::keyClick(grade, Qt::Key_Up);
        EXPECT_TRUE(form->TemAlteracao());
        return form;
    }
};

// The channel's name in a language, as the channel table gives it.
QString NomeDoCanal(int tag, int idioma)
{
    const TCanalDatalog *d = CanalDatalogPorTag(tag);
    return d ? Traduzir(*d->Nome, idioma).trimmed() : QString();
}

} // namespace

TEST_F(ScreenshotLeitura, OpenChartsTakeTheLanguageAndTheirCloseQuestionSpeaksIt)
{
    janela->pgPrincipal->setCurrentWidget(janela->tbDatalogger);
    // Every translated channel name in its row, its tip, its axis and the read-out's names.
    const auto nomesEm = [](TMDIChild *w, int lingua) {
        SCOPED_TRACE(lingua);
        const TModeloScope &m = w->SLScope1->Modelo();
        ASSERT_GE(m.QuantidadeCanais(), 20);
        for (int i = 0; i < m.QuantidadeCanais(); ++i) {
            const TCanalScope &c = m.Canal(i);
            if (c.Tag == TMDIChild::TagControleLargada) { // the launch-control line
                EXPECT_EQ(c.Nome, Traduzir(txtJanelaTracao, lingua));
                continue;
            }
            const QString nome = NomeDoCanal(c.Tag, lingua);
            SCOPED_TRACE(nome.toStdString());
            EXPECT_EQ(c.Nome.toStdString(), nome.toStdString());
            EXPECT_EQ(w->ChNome[i].toStdString(), nome.toStdString());
            ASSERT_NE(w->fLabelNome[size_t(i)], nullptr);
            EXPECT_EQ(w->fLabelNome[size_t(i)]->text().toStdString(), nome.toStdString());
            EXPECT_EQ(w->fLabelNome[size_t(i)]->toolTip().toStdString(), nome.toStdString());
            if (!CanalDatalogPorTag(c.Tag)->TituloEixo) {
                EXPECT_EQ(c.Eixo.Titulo.toStdString(), nome.toStdString());
            }
        }
    };

    // A chart opened in English, then Portuguese chosen: the chart speaks Portuguese.
    idioma(tEN);
    TMDIChild *ingles = abrir(corrida(QStringLiteral("pistaA")));
    ASSERT_NE(ingles, nullptr);
    EXPECT_EQ(ingles->fLabelNome[2]->text(), QStringLiteral("RPM"));
    idioma(tBR);
    nomesEm(ingles, 0);
    EXPECT_EQ(ingles->lbTodos->text(), QStringLiteral("Todos?"));
    EXPECT_EQ(ingles->SLScope1->Modelo().Canal(18).Nome, QStringLiteral("Sincronismo"));
    EXPECT_EQ(ingles->SLScope1->Modelo().TituloX, QStringLiteral("Tempo (segundos)"));
    // The launch-control page still finds the rpm channel by its name in the language.
    janela->btnLoggerControleLargada->click();
    EXPECT_EQ(ingles->NewDataLogger_CanalRPM, 2);
    janela->btnLoggerControleLargada->click();

    // A chart opened in Portuguese, then English chosen: both charts speak English.
    TMDIChild *portugues = abrir(corrida(QStringLiteral("pistaB")));
    ASSERT_NE(portugues, nullptr);
    idioma(tEN);
    nomesEm(ingles, 1);
    nomesEm(portugues, 1);
    EXPECT_EQ(portugues->fLabelNome[0]->text(), QStringLiteral("Lambda probe ( Wide )"));
    // The window's own texts too, not only the channels'.
    EXPECT_EQ(portugues->lbTodos->text(), QStringLiteral("All?"));
    EXPECT_EQ(portugues->SLScope1->Modelo().Canal(18).Nome, QStringLiteral("Sync"));
    EXPECT_EQ(portugues->SLScope1->Modelo().TituloX, QStringLiteral("Time (seconds)"));
    EXPECT_TRUE(portugues->pnlPosicao->text().startsWith(QStringLiteral("Time: "))) << portugues->pnlPosicao->text().toStdString();
    SalvarArtefato(*janela->tbDatalogger, QStringLiteral("leitura_grafico_em_ingles"));

    // A change to the recording: its close question is English and names its file.
    portugues->Alterado = true;
    ModalScript modal;
    modal.answer([](QDialog *d) {
        SalvarArtefato(*d, QStringLiteral("leitura_pergunta_fechar_logger_en"));
        const QStringList falhas = FalhasVisuais(d);
        EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QStringLiteral("\n")).toStdString();
        return int(mrNo);
    });
    servicos->FecharGrafico(portugues->FId);
    ASSERT_EQ(modal.shown().size(), 1);
    const ShownDialog &pergunta = modal.shown().first();
    EXPECT_EQ(pergunta.title, QStringLiteral("Confirmation"));
    EXPECT_TRUE(pergunta.text.startsWith(QStringLiteral(
        "There are changes in the logger. Do you want to save the changes before closing the window?")))
        << pergunta.text.toStdString();
    EXPECT_TRUE(pergunta.text.contains(pasta.filePath(QStringLiteral("pistaB/run.zmbx"))))
        << pergunta.text.toStdString();
    // "No" lets the changes go: "Cancel" keeps the window.
    EXPECT_EQ(pergunta.buttons, QStringList({QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel")}));
}

TEST_F(ScreenshotLeitura, TheSecondRecordingsLinesStandOutOnTheChart)
{
    janela->pgPrincipal->setCurrentWidget(janela->tbDatalogger);
    TMesclarLogger m;
    m.Nome = QStringLiteral("Comparacao");
    m.Logger1 = corrida(QStringLiteral("pistaA"));
    m.Logger2 = corrida(QStringLiteral("pistaB"), QStringLiteral("run.zmbx"), 2);
    m.RPM = m.TPS = m.MAP = true;
    TMDIChild *c = servicos->AbreGrafico_Mesclar(m);
    ASSERT_NE(c, nullptr);
    QApplication::processEvents();
    const TModeloScope &mod = c->SLScope1->Modelo();
    ASSERT_EQ(mod.QuantidadeCanais(), 6);
    c->SLScope1MouseMove((mod.XMin() + mod.XMax()) / 2, 0);
    c->SLScope1->Atualizar();
    SalvarArtefato(*janela->tbDatalogger, QStringLiteral("leitura_comparacao"));

    // The pairs' names follow the language; their axes keep "RPM 1" ...
    idioma(tEN);
    EXPECT_EQ(mod.Canal(1).Nome.toStdString(), std::string("RPM 2"));
    EXPECT_EQ(c->fLabelNome[5]->text().toStdString(), std::string("MAP (Pressure bar) 2"));
    EXPECT_EQ(mod.Canal(1).Eixo.Titulo.toStdString(), std::string("RPM 2"));

    // Every line and its read-out against the dark chart; the second recording's also
    // against the light one.
    const QColor escuro = mod.CorFundo;
    const QColor claro(0xFA, 0xFA, 0xFA);
    for (int i = 0; i < mod.QuantidadeCanais(); ++i) {
        const TCanalScope &canal = mod.Canal(i);
        SCOPED_TRACE(canal.Nome.toStdString());
        EXPECT_GE(Contraste(canal.Cor, escuro), 3.0) << canal.Cor.name().toStdString();
        ASSERT_NE(c->fLabelValor[size_t(i)], nullptr);
        const QColor leitura = c->fLabelValor[size_t(i)]->palette().color(QPalette::WindowText);
        EXPECT_FALSE(c->fLabelValor[size_t(i)]->text().isEmpty());
        EXPECT_GE(Contraste(leitura, escuro), 3.0) << leitura.name().toStdString();
        // The recording's own colour: each chart draws it readable on its own background.
        if (canal.Nome.endsWith(QLatin1String(" 2"))) {
            EXPECT_GE(Contraste(c->Gravacao.Canais[size_t(i)].Cor, claro), 3.0);
        }
    }
}

TEST_F(ScreenshotLeitura, TabsOfSameNamedRecordingsTellTheirFoldersApart)
{
    janela->pgPrincipal->setCurrentWidget(janela->tbDatalogger);
    const QString a = corrida(QStringLiteral("pistaA"));
    const QString b = corrida(QStringLiteral("pistaB"), QStringLiteral("run.zmbx"), 2);
    const QString outra = corrida(QStringLiteral("pistaB"), QStringLiteral("treino.zmbx"), 3);
    ASSERT_NE(abrir(a), nullptr);
    ASSERT_NE(abrir(b), nullptr);
    ASSERT_NE(abrir(outra), nullptr);
    ASSERT_EQ(abas()->count(), 3);
    EXPECT_EQ(abas()->tabText(0).toStdString(), std::string("run (pistaA)"));
    EXPECT_EQ(abas()->tabText(1).toStdString(), std::string("run (pistaB)"));
    EXPECT_EQ(abas()->tabText(2).toStdString(), std::string("treino"));
    EXPECT_EQ(abas()->tabToolTip(0).toStdString(), a.toStdString());
    EXPECT_EQ(abas()->tabToolTip(1).toStdString(), b.toStdString());
    EXPECT_EQ(abas()->tabToolTip(2).toStdString(), outra.toStdString());
    for (int i = 0; i < abas()->count(); ++i)
        EXPECT_GE(abas()->tabRect(i).width(), abas()->fontMetrics().horizontalAdvance(abas()->tabText(i)))
            << abas()->tabText(i).toStdString();
    SalvarArtefato(*janela->tbDatalogger, QStringLiteral("leitura_abas_de_mesmo_nome"));

    // Alone again, a run is its name.
    servicos->FecharGrafico(servicos->JanelaDoArquivo(a)->FId);
    QApplication::processEvents();
    ASSERT_EQ(abas()->count(), 2);
    EXPECT_EQ(abas()->tabText(0).toStdString(), std::string("run"));
    EXPECT_EQ(abas()->tabToolTip(0).toStdString(), b.toStdString());

    // Folders of one name: as many as tell the files apart.
    const QString c = corrida(QStringLiteral("outro/pistaB"), QStringLiteral("run.zmbx"), 4);
    ASSERT_NE(abrir(c), nullptr);
    const QString raiz = QFileInfo(pasta.path()).fileName();
    EXPECT_EQ(abas()->tabText(0).toStdString(), ("run (" + raiz + "/pistaB)").toStdString());
    EXPECT_EQ(abas()->tabText(2).toStdString(), std::string("run (outro/pistaB)"));
}

TEST_F(ScreenshotLeitura, ClosingAMapWithOneEditedTableAsksOnce)
{
    TEuForm *form = mapaComUmaTabelaEditada();
    ASSERT_NE(form, nullptr);
    ModalScript modal;
    // The page's edit joins the map, and the one question is the map's.
    modal.click(QStringLiteral("&Sim")).answer([](QDialog *d) {
        SalvarArtefato(*d, QStringLiteral("leitura_pergunta_tabela_editada"));
        for (QAbstractButton *b : d->findChildren<QAbstractButton *>())
            if (b->text() == QStringLiteral("&Não")) b->click(); // the edit is not kept
        return d->result();
    });
    janela->btnFecharMapa->click();
    QApplication::processEvents();
    ASSERT_EQ(modal.shown().size(), 2);
    EXPECT_EQ(modal.shown()[1].text, QStringLiteral("Deseja salvar as alterações do mapa no PC?\r\nmapa.mzmbx"));
    EXPECT_EQ(MapaAtual(), nullptr);
    EXPECT_EQ(janela->JvMestre->currentIndex(), 0);
}

// A typed cell of a table page, then "Abrir do PC" of another map: the one question is
// the map's. Cancel keeps the map and its page; "Sim" takes the cell to the map's file.
TEST_F(ScreenshotLeitura, OpeningAnotherMapOverAnEditedTableAsksAboutTheMap)
{
    TEuForm *form = mapaComUmaTabelaEditada();
    ASSERT_NE(form, nullptr);
    TZembrax *editado = MapaAtual();
    const QString arquivo = pasta.filePath(QStringLiteral("mapa.mzmbx"));
    const QString outro = pasta.filePath(QStringLiteral("outro.mzmbx"));
    ASSERT_TRUE(QFile::copy(arquivo, outro));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray antes = f.readAll();
    f.close();
    const auto escolherOutro = [outro](QDialog *d) {
        qobject_cast<QFileDialog *>(d)->selectFile(outro);
        return int(QDialog::Accepted);
    };

    ModalScript modal;
    modal.click(QStringLiteral("&Sim")).answer(escolherOutro).click(QStringLiteral("Cancelar"));
    janela->btnAbrir->click();
    QApplication::processEvents();
    ASSERT_EQ(modal.shown().size(), 3);
    EXPECT_EQ(modal.shown()[2].text, QStringLiteral("Deseja salvar as alterações do mapa no PC?\r\nmapa.mzmbx"));
    EXPECT_EQ(MapaAtual(), editado);
    EXPECT_NE(MenuLateral(*janela)->PaginaDoSlot(form->FMenuId), nullptr);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
    f.close();

    modal.click(QStringLiteral("&Sim")).answer(escolherOutro).click(QStringLiteral("&Sim"));
    janela->btnAbrir->click();
    QApplication::processEvents();
    ASSERT_EQ(modal.shown().size(), 6);
    ASSERT_NE(MapaAtual(), nullptr);
    EXPECT_EQ(MapaAtual()->NomeArquivo, outro);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_NE(f.readAll(), antes);
}

TEST_F(ScreenshotLeitura, ExitAsksOnceForTheMapWithItsTableAndNamesEachChangedRecording)
{
    TEuForm *form = mapaComUmaTabelaEditada();
    ASSERT_NE(form, nullptr);
    TMDIChild *run = abrir(corrida(QStringLiteral("pistaB")));
    ASSERT_NE(run, nullptr);
    run->Alterado = true;
    const QString arquivo = pasta.filePath(QStringLiteral("mapa.mzmbx"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray antes = f.readAll();
    f.close();
    ModalScript modal;
    modal.click(QStringLiteral("&Sim"))   // save the map, with the table's edit
        .answer([](QDialog *d) {          // the recording's question
            SalvarArtefato(*d, QStringLiteral("leitura_pergunta_sair_logger"));
            return int(mrNo);
        });
    janela->close();
    QApplication::processEvents();
    ASSERT_EQ(modal.shown().size(), 2);
    EXPECT_EQ(modal.shown()[0].text, QStringLiteral("Deseja salvar as alterações do mapa no PC?\r\nmapa.mzmbx"));
    EXPECT_TRUE(modal.shown()[1].text.contains(pasta.filePath(QStringLiteral("pistaB/run.zmbx"))))
        << modal.shown()[1].text.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_NE(f.readAll(), antes);
}

TEST_F(ScreenshotLeitura, ClosingAnEditedPageAsksInTwoLines)
{
    TEuForm *form = mapaComUmaTabelaEditada();
    ASSERT_NE(form, nullptr);
    // Another entry of the menu closes the page: it asks first, its two lines apart.
    ModalScript modal;
    modal.answer([](QDialog *d) {
        SalvarArtefato(*d, QStringLiteral("leitura_pergunta_fechar_pagina"));
        return int(QDialog::Rejected);
    });
    MenuLateral(*janela)->Clicar(QStringLiteral("lbIG_MapaPrincipal"));
    ASSERT_EQ(modal.shown().size(), 1);
    const QString texto = modal.shown().first().text;
    EXPECT_TRUE(texto.contains(QStringLiteral("Mapa principal de injeção\".\r\nDeseja salvar as alterações?")))
        << texto.toStdString();
}
