// The base-map generator in the real main window: from the start choice of a user
// with no map to the fuel editor on the generated map, and the pages of an old map
// closed before the new one replaces it.
#include "../main_window/PrincipalFixture.h"

#include "../ecu_image/MontarMapa.h"
#include "uArquivosMapaJanela.h"
#include "uFormGeradorDeMapa.h"
#include "uFormIJMapBancadaA.h"
#include "uMenuLateral.h"
#include "uRegistroEditores.h"
#include "uRegistroFormularios.h"
#include "uTabelaEditor.h"

#include <QFileDialog>
#include <QPushButton>
#include <QStackedWidget>

namespace {

class GeradorNaJanela : public PrincipalFixture {
protected:
    QString pasta;

    void SetUp() override
    {
        PrincipalFixture::SetUp();
        LimparRegistroFormularios();
        RegistrarEditores();
        pasta = TArquivosMapa::PastaMapas();
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
    }
    void TearDown() override
    {
        PrincipalFixture::TearDown();
        LimparRegistroFormularios();
        QDir(pasta).removeRecursively();
    }
    TformPrincipal &abrirJanela()
    {
        TformPrincipal &w = mostrar();
        w.TimerAbout->stop();
        w.TimerAtualizacao->stop();
        // The status panel is read after the act, however long a loaded machine takes.
        w.TimerStatusBar->setInterval(std::chrono::hours(1));
        return w;
    }
    // With no map open, the fuel entry's start choice answered "Gerar Novo": the generator's page.
    static TFormGeradorDeMapa *geradorPelaEscolhaInicial(TformPrincipal &w, ModalScript &modal)
    {
        modal.click("btnNovo");
        MenuLateral(w)->Clicar("lbIJ_MapaInjecaoPrincipal");
        return qobject_cast<TFormGeradorDeMapa *>(MenuLateral(w)->Formulario(99));
    }
    static std::function<int(QDialog *)> salvarComo(const QString &arquivo)
    {
        return [arquivo](QDialog *d) {
            qobject_cast<QFileDialog *>(d)->selectFile(arquivo);
            return int(QDialog::Accepted);
        };
    }
};

TEST_F(GeradorNaJanela, FromTheStartChoiceToTheFuelEditorOnTheNewMap)
{
    TformPrincipal &w = abrirJanela();
    ASSERT_EQ(MapaAtual(), nullptr);
    TMenuLateral *menu = MenuLateral(w);
    ASSERT_NE(menu, nullptr);

    // No map: the fuel entry offers the start choice, and "Gerar Novo" opens the generator.
    ModalScript modal;
    TFormGeradorDeMapa *gerador = geradorPelaEscolhaInicial(w, modal);
    ASSERT_NE(gerador, nullptr);
    EXPECT_EQ(w.JvMestre->currentWidget(), menu->PaginaDoSlot(99));

    const QString arquivo = pasta + "gerado.mzmbx";
    modal.answer(salvarComo(arquivo));
    QTest::mouseClick(gerador->btnGerar, Qt::LeftButton);
    ASSERT_NE(MapaAtual(), nullptr);
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_EQ(MapaAtual()->NomeArquivo, arquivo);
    EXPECT_EQ(w.Painel(1), "Mapa gerado com sucesso!\rMapa salvo em: " + arquivo);
    EXPECT_TRUE(w.FGeradorMapa.Gerado);
    // Then the ignition configuration.
    EXPECT_EQ(w.JvMestre->currentWidget(), menu->PaginaDoSlot(80));

    // The fuel entry now opens the editor on the generated map.
    menu->Clicar("lbIJ_MapaInjecaoPrincipal");
    auto *injecao = qobject_cast<TformMapBancadaA *>(menu->Formulario(1));
    ASSERT_NE(injecao, nullptr);
    EXPECT_EQ(w.JvMestre->currentWidget(), menu->PaginaDoSlot(1));
    // The MAP points up to the 2.00 bar maximum.
    ASSERT_EQ(injecao->GridA->ColCount(), 20);
    EXPECT_EQ(LerCelula(injecao->GridA->Cells(0, 1)), Currency::fromString("3.75"));
    EXPECT_EQ(LerCelula(injecao->GridA->Cells(6, 1)), Currency::fromString("4.15"));
    EXPECT_EQ(LerCelula(injecao->GridA->Cells(19, 1)), Currency::fromString("9.35"));

    // The file holds the same map.
    ASSERT_TRUE(w.ArquivosMapa->Arquivos().AbrirMapa(arquivo));
    EXPECT_EQ(MapaAtual()->Configuracoes.NumeroCilindro, 4);
    EXPECT_EQ(MapaAtual()->Injecao.MapaPrincipal_A[6], Currency::fromString("4.1499"));
}

TEST_F(GeradorNaJanela, PagesOfTheOldMapCloseBeforeItIsReplaced)
{
    TformPrincipal &w = abrirJanela();
    DefinirMapaAtual(std::make_unique<TZembrax>());
    MapaAtual()->CarregarDados();
    MapaAtual()->Configuracoes.PressaoMaxima = Currency(2);
    for (int i = 0; i < 31; ++i) MapaAtual()->Injecao.MapaPrincipal_A.Add(Currency(1));
    TMenuLateral *menu = MenuLateral(w);
    menu->Clicar("lbGeradorMapaBase");
    auto *gerador = qobject_cast<TFormGeradorDeMapa *>(menu->Formulario(99));
    ASSERT_NE(gerador, nullptr);
    // The fuel editor opened beside it, with an edit not yet saved.
    menu->AbrirMapaInjecao();
    ASSERT_NE(menu->Formulario(1), nullptr);
    menu->Formulario(1)->SetTemAlteracao(true);
    menu->VerificarFormularioAberto(99);

    // The page's edit joins the old map: the one question is the map's.
    ModalScript modal;
    modal.click("&Não");             // the old map, never saved to a file, is let go
    modal.answer([](QDialog *) { return int(QDialog::Rejected); }); // no file
    QTest::mouseClick(gerador->btnGerar, Qt::LeftButton);
    ASSERT_EQ(modal.shown().size(), 2);
    EXPECT_TRUE(modal.shown()[0].text.contains("Deseja salvar as alterações do mapa no PC?"));
    EXPECT_EQ(menu->PaginaDoSlot(1), nullptr);
    ASSERT_NE(MapaAtual(), nullptr);
    EXPECT_EQ(MapaAtual()->Versao, Currency());
    EXPECT_EQ(MapaAtual()->Injecao.MapaPrincipal_A[0], Currency::fromString("3.7503"));
    EXPECT_TRUE(MapaAtual()->NomeArquivo.isEmpty());
    EXPECT_EQ(w.Painel(1), "Mapa gerado com sucesso!\rO mapa não foi salvo.");
}

// "Gerar Novo" over a map edited since its file was written: before the generated map
// replaces it, the question closing a map asks. Cancel keeps it and makes no map; No lets
// the edits go; Yes writes them to the file first.
TEST_F(GeradorNaJanela, GerarNovoOverAnEditedMapAsksToSaveItFirst)
{
    TformPrincipal &w = abrirJanela();
    TArquivosMapa &arquivos = w.ArquivosMapa->Arquivos();
    const QString arquivo = pasta + "editado.mzmbx";
    {
        ModalScript modal;
        DefinirMapaAtual(MontarMapa(ImagemPadrao()));
        modal.answer(salvarComo(arquivo));
        ASSERT_TRUE(arquivos.SalvarComo());
    }
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray original = f.readAll();
    f.close();
    const auto lido = [&] {
        QFile g(arquivo);
        return g.open(QIODevice::ReadOnly) ? g.readAll() : QByteArray();
    };

    struct Caso {
        const char *resposta;
        bool gerado;
        bool arquivoMuda;
    };
    for (const Caso &c : {Caso{"Cancelar", false, false}, Caso{"&Não", true, false}, Caso{"&Sim", true, true}}) {
        SCOPED_TRACE(c.resposta);
        ASSERT_TRUE(arquivos.AbrirMapa(arquivo));
        TZembrax *editado = MapaAtual();
        editado->NomeArquivo = arquivo; // as the open dialog leaves it
        ASSERT_NE(editado->Configuracoes.RotacaoMaxima, Currency(6600));
        editado->Configuracoes.RotacaoMaxima = Currency(6600);
        editado->Salvar(w.Blocos);

        ModalScript modal;
        w.btnNovo->click();
        TMenuLateral *menu = MenuLateral(w);
        auto *gerador = qobject_cast<TFormGeradorDeMapa *>(menu->Formulario(99));
        ASSERT_NE(gerador, nullptr);
        modal.click(QString::fromUtf8(c.resposta));
        if (c.gerado) modal.answer([](QDialog *) { return int(QDialog::Rejected); }); // the new map's file: none
        QTest::mouseClick(gerador->btnGerar, Qt::LeftButton);
        ASSERT_GE(modal.shown().size(), 1);
        EXPECT_TRUE(modal.shown()[0].text.contains("Deseja salvar as alterações do mapa no PC?") &&
                    modal.shown()[0].text.endsWith("editado.mzmbx"))
            << modal.shown()[0].text.toStdString();

        EXPECT_EQ(modal.shown()[0].buttons, QStringList({"&Sim", "&Não", "Cancelar"}));
        if (c.gerado) {
            EXPECT_NE(MapaAtual(), editado);
            EXPECT_EQ(MapaAtual()->Versao, Currency());
        } else {
            EXPECT_EQ(MapaAtual(), editado) << "the edited map stays";
            EXPECT_EQ(MapaAtual()->Configuracoes.RotacaoMaxima, Currency(6600));
        }
        EXPECT_EQ(lido() != original, c.arquivoMuda);
        if (c.arquivoMuda) {
            ASSERT_TRUE(arquivos.AbrirMapa(arquivo));
            EXPECT_EQ(MapaAtual()->Configuracoes.RotacaoMaxima, Currency(6600));
            // Back to the file as it was, for the next answer.
            QFile g(arquivo);
            ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
            g.write(original);
        }
    }
}

// A page opened beside the generator holding a text it refuses ("-" in the quick
// adjustment's field): "Gerar mapa" asks about that page, and its Yes stops there with the
// box that says why; the map, the page and its text stay.
TEST_F(GeradorNaJanela, PaginaQueRecusaOTextoImpedeAGeracao)
{
    TformPrincipal &w = abrirJanela();
    DefinirMapaAtual(MontarMapa(ImagemPadrao()));
    TZembrax *mapa = MapaAtual();
    TMenuLateral *menu = MenuLateral(w);
    menu->Clicar("lbGeradorMapaBase");
    auto *gerador = qobject_cast<TFormGeradorDeMapa *>(menu->Formulario(99));
    ASSERT_NE(gerador, nullptr);
    menu->AbrirFormularioNaPagina(CriarFormulario("TformInjecaoAjusteRapido", "Ajuste rápido"), 2, false, false,
                                  QString(), false, false);
    QWidget *pagina = w.JvMestre->currentWidget();
    auto *campo = pagina->findChild<TEuEdit *>("edtAjusteRapidoBancada_A");
    ASSERT_NE(campo, nullptr);
    for (Qt::Key k : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Down}) QTest::keyClick(campo, k);
    campo->end(false);
    QTest::keyClick(campo, Qt::Key_Backspace);
    ASSERT_EQ(campo->text(), "-");
    menu->VerificarFormularioAberto(99);

    ModalScript modal;
    modal.click("Sim").click("Ok");
    QTest::mouseClick(gerador->btnGerar, Qt::LeftButton);
    // The page is asked about first: its Yes wants the text, which it refuses.
    EXPECT_EQ(modal.shown().first().text, "O campo \"Todo o mapa ( A )\" da página \"Ajuste rápido (Injeção)\" tem um texto que a página não aceita: \"-\".\r\nDeseja corrigi-lo? \"Não\" descarta o que foi digitado.");
    EXPECT_EQ(modal.last().text, "A página \"Ajuste rápido (Injeção)\" não aceitou o texto \"-\" do campo \"Todo o mapa ( A )\".\n"
                                 "Informe um número.\n"
                                 "Corrija o valor e tente de novo; o mapa e a página continuam abertos.");
    EXPECT_EQ(MapaAtual(), mapa);
    EXPECT_EQ(w.JvMestre->currentWidget(), pagina);
    EXPECT_EQ(campo->text(), "-");
}

// "Gerar mapa" with the save dialog cancelled, a fuel and an ignition cell changed, then
// "Desfazer alterações": the generated map comes back, not the default image; the map,
// still without a file, is asked about at the exit and written where the tuner says.
TEST_F(GeradorNaJanela, DesfazerNoMapaGeradoVoltaAoMapaGerado)
{
    TformPrincipal &w = abrirJanela();
    ModalScript modal;
    TFormGeradorDeMapa *gerador = geradorPelaEscolhaInicial(w, modal);
    ASSERT_NE(gerador, nullptr);
    modal.answer([](QDialog *) { return int(QDialog::Rejected); }); // no file
    QTest::mouseClick(gerador->btnGerar, Qt::LeftButton);
    ASSERT_NE(MapaAtual(), nullptr);
    EXPECT_TRUE(MapaAtual()->NomeArquivo.isEmpty());

    const auto tabelas = [](const TZembrax &m) {
        QList<int64_t> r;
        for (int i = 0; i < m.Injecao.MapaPrincipal_A.Count(); ++i) r << m.Injecao.MapaPrincipal_A[i].raw();
        for (int i = 0; i < m.Ignicao.IgnicaoXRPM.Count(); ++i) r << m.Ignicao.IgnicaoXRPM[i].raw();
        r << m.Configuracoes.PressaoMaxima.raw() << m.Configuracoes.NumeroCilindro;
        return r;
    };
    // The generated map as its own image holds it (the ECU's resolution).
    TBlocosMapa rascunho;
    MapaAtual()->Salvar(rascunho);
    const QList<int64_t> gerado = tabelas(*MontarMapa(ImagemRX(*MapaAtual())));
    TZembrax *mapa = MapaAtual();
    mapa->Injecao.MapaPrincipal_A[6] = mapa->Injecao.MapaPrincipal_A[6] + Currency(1);
    mapa->Ignicao.IgnicaoXRPM[10] = mapa->Ignicao.IgnicaoXRPM[10] + Currency(2);
    mapa->Salvar(w.Blocos);
    ASSERT_NE(tabelas(*mapa), gerado);

    modal.click("&Sim");
    w.btnDesfazerAlteracoes->click();

    ASSERT_NE(MapaAtual(), nullptr);
    EXPECT_EQ(tabelas(*MapaAtual()), gerado);
    EXPECT_EQ(w.Painel(1), "Operação realizada com sucesso!");
    EXPECT_TRUE(MapaAtual()->NomeArquivo.isEmpty());

    // Never written: the exit asks, and Sim writes the file the dialog names.
    const QString arquivo = pasta + "gerado.mzmbx";
    modal.click("&Sim").answer(salvarComo(arquivo));
    EXPECT_TRUE(w.close());
    EXPECT_EQ(modal.shown()[modal.shown().size() - 2].text, "Deseja salvar as alterações do mapa no PC?\r\n");
    ASSERT_TRUE(w.ArquivosMapa->Arquivos().AbrirMapa(arquivo));
    EXPECT_EQ(tabelas(*MapaAtual()), gerado);
}

} // namespace
