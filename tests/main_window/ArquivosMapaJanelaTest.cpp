// Map files in the real main window: the file types registered at show, a map given
// on the command line, the map buttons and the save when the program closes.

#include "PrincipalFixture.h"

#include "../ecu_image/MontarMapa.h"
#include "uArquivosMapaJanela.h"
#include "uAssociacaoArquivos.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QTimer>
#include <QToolButton>

namespace {

class ArquivosMapaPrincipal : public PrincipalFixture {
protected:
    QString pasta = TArquivosMapa::PastaMapas();
    QByteArray bloco00; // as last written by arquivoDeMapa

    void SetUp() override
    {
        PrincipalFixture::SetUp();
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
    }
    void TearDown() override
    {
        PrincipalFixture::TearDown();
        QDir(pasta).removeRecursively();
    }

    // A map file of the default image, written by the program.
    QString arquivoDeMapa(const QString &nome)
    {
        TformPrincipal &w = criar();
        DefinirMapaAtual(MontarMapa(ImagemPadrao()));
        const QString arquivo = pasta + nome;
        EXPECT_TRUE(w.ArquivosMapa->Arquivos().SalvarAlteracoesMapa(arquivo, true));
        bloco00 = ImagemRX(*MapaAtual()).left(896);
        DefinirMapaAtual(nullptr);
        janela.reset();
        return arquivo;
    }
    TformPrincipal &mostrarSemTimers(const QStringList &parametros = {})
    {
        TformPrincipal &w = mostrar(parametros);
        w.TimerAbout->stop();
        w.TimerAtualizacao->stop();
        return w;
    }
    static std::function<int(QDialog *)> escolher(const QString &arquivo)
    {
        return [arquivo](QDialog *d) {
            qobject_cast<QFileDialog *>(d)->selectFile(arquivo);
            return int(QDialog::Accepted);
        };
    }
};

TEST_F(ArquivosMapaPrincipal, AoMostrarRegistraOsTiposDeArquivoNoXdgDataHome)
{
    // The test main points XDG_DATA_HOME at a temporary folder.
    ASSERT_TRUE(PastaDadosXdg().startsWith(QDir::tempPath()));
    mostrarSemTimers();
    QFile entrada(PastaDadosXdg() + "/applications/ZenbraxECUEngine.desktop");
    ASSERT_TRUE(entrada.open(QIODevice::ReadOnly));
    EXPECT_TRUE(entrada.readAll().contains(
        ("Exec=\"" + QCoreApplication::applicationFilePath() + "\" %f\n").toUtf8()));
    EXPECT_TRUE(QFile::exists(PastaDadosXdg() + "/applications/ZenbraxECUDatalogger.desktop"));
    EXPECT_TRUE(QFile::exists(PastaDadosXdg() + "/mime/packages/zembrax.xml"));
}

TEST_F(ArquivosMapaPrincipal, MapaDaLinhaDeComandoAbreDeVerdade)
{
    const QString arquivo = arquivoDeMapa("linha.mzmbx");
    TformPrincipal &w = mostrarSemTimers({arquivo});
    ASSERT_NE(MapaAtual(), nullptr);
    EXPECT_EQ(ImagemRX(*MapaAtual()).left(896), bloco00);
    EXPECT_EQ(MapaAtual()->NomeMapa, "linha.mzmbx");
    // Read from the command line, the map has no file of its own: its first save asks where.
    EXPECT_TRUE(MapaAtual()->NomeArquivo.isEmpty());
    EXPECT_EQ(w.FNomeMapa, arquivo);
    EXPECT_EQ(w.Painel(1), "Mapa aberto sucesso!\r" + arquivo);
}

TEST_F(ArquivosMapaPrincipal, BotoesDoMapaAbremSalvamEFecham)
{
    const QString arquivo = arquivoDeMapa("botoes.mzmbx");
    TformPrincipal &w = mostrarSemTimers();
    auto *btnNomeMapa = w.findChild<QToolButton *>("btnNomeMapa");
    ASSERT_NE(btnNomeMapa, nullptr);
    EXPECT_EQ(btnNomeMapa->parentWidget(), w.ScroolMapas);

    ModalScript modal;
    modal.click("&Sim").answer(escolher(arquivo));
    w.btnAbrir->click();
    ASSERT_NE(MapaAtual(), nullptr);
    EXPECT_EQ(MapaAtual()->NomeArquivo, arquivo);
    EXPECT_EQ(w.Painel(1), "Operação realizada com sucesso!");
    EXPECT_TRUE(w.btnAbrir->isEnabled());

    const QString copia = pasta + "copia.mzmbx";
    modal.answer(escolher(copia));
    w.btnSalvarComo->click();
    EXPECT_TRUE(QFile::exists(copia));
    EXPECT_EQ(MapaAtual()->NomeArquivo, copia);
    EXPECT_TRUE(w.MapaSalvo);

    // Saved and not edited since: closing asks nothing more than the close itself.
    modal.click("&Sim");
    w.btnFecharMapa->click();
    EXPECT_EQ(MapaAtual(), nullptr);
}

TEST_F(ArquivosMapaPrincipal, FecharOProgramaSalvaOMapaNoSeuArquivo)
{
    const QString arquivo = arquivoDeMapa("fechar.mzmbx");
    TformPrincipal &w = mostrarSemTimers();
    ModalScript modal;
    modal.click("&Sim").answer(escolher(arquivo));
    w.btnAbrir->click();
    ASSERT_NE(MapaAtual(), nullptr);
    QFile::remove(arquivo);
    // Only an edited map is asked about.
    MapaAtual()->Ignicao.IgnicaoXRPM[5] = Currency(30);

    modal.click("&Sim");
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(modal.last().text.contains("Deseja salvar as alterações do mapa no PC?\r\nfechar.mzmbx"));
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_EQ(MapaAtual(), nullptr);
}

} // namespace
