// Map files in the real main window: the file types registered at show, a map given
// on the command line, the map buttons and the save when the program closes.

#include "PrincipalFixture.h"

#include "../ecu_image/MontarMapa.h"
#include "uArquivosMapaJanela.h"
#include "uAssociacaoArquivos.h"
#include "uJanelaMapa.h"
#include "UTraducao.h"
#include "uLanguage.h"
#include "uTextosMapa.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QTimer>
#include <QToolButton>
#include <optional>

namespace {

// Fixture for map files in the main window: each test starts and ends with an empty map folder,
// and its helpers write a map file with the program itself, show the window with its timers
// stopped, rewrite block 0 inside a saved file and answer file dialogs.
class ArquivosMapaPrincipal : public PrincipalFixture {
protected:
    QString pasta = TArquivosMapa::PastaMapas();
    QByteArray bloco00; // as last written by arquivoDeMapa

    void SetUp() override
    {
        PrincipalFixture::SetUp();
        // Clearing and recreating the folder before each test keeps a file left by an earlier test
        // from being found or opened.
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
        // The first 896 bytes of the image are block 0, the part the later tests compare against
        // and damage.
        bloco00 = ImagemRX(*MapaAtual()).left(896);
        // Clearing the current map and dropping the window leaves the file as the only copy, so
        // the next window each test shows starts with no map open.
        DefinirMapaAtual(nullptr);
        janela.reset();
        return arquivo;
    }
    TformPrincipal &mostrarSemTimers(const QStringList &parametros = {})
    {
        TformPrincipal &w = mostrar(parametros);
        // Both timers are stopped right after the show, so neither fires while the test drives the
        // window.
        w.TimerAbout->stop();
        w.TimerAtualizacao->stop();
        return w;
    }
    // The program's own file with block 0 replaced (the stored check byte left as given).
    static QByteArray comBloco00(QByteArray xml, const QByteArray &bloco)
    {
        // The 12 added is the length of the text searched for, so the span replaced runs from just
        // after that opening quote up to the next quote.
        const qsizetype inicio = xml.indexOf("RX_Mapa_00=\"") + 12;
        return xml.replace(inicio, xml.indexOf('"', inicio) - inicio, bloco.toBase64());
    }
    static std::function<int(QDialog *)> escolher(const QString &arquivo)
    {
        // Answers a file dialog by selecting the given path and reporting Accepted; the cast
        // expects the dialog to be a QFileDialog.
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
    // The registered command quotes the program's path and passes the opened file as %f.
    EXPECT_TRUE(entrada.readAll().contains(
        ("Exec=\"" + QCoreApplication::applicationFilePath() + "\" %f\n").toUtf8()));
    EXPECT_TRUE(QFile::exists(PastaDadosXdg() + "/applications/ZenbraxECUDatalogger.desktop"));
    EXPECT_TRUE(QFile::exists(PastaDadosXdg() + "/mime/packages/zembrax.xml"));
}

TEST_F(ArquivosMapaPrincipal, MapaDaLinhaDeComandoAbreDeVerdade)
{
    const QString arquivo = arquivoDeMapa("linha.mzmbx");
    // Passing the file as a parameter makes the show open it as the current map.
    TformPrincipal &w = mostrarSemTimers({arquivo});
    ASSERT_NE(MapaAtual(), nullptr);
    EXPECT_EQ(ImagemRX(*MapaAtual()).left(896), bloco00);
    EXPECT_EQ(MapaAtual()->NomeMapa, "linha.mzmbx");
    // Read from the command line, the file is the map's own: its save writes there.
    EXPECT_EQ(MapaAtual()->NomeArquivo, arquivo);
    // Panel 1 holds the success text, then the path after a carriage return.
    EXPECT_EQ(w.Painel(1), "Mapa aberto com sucesso!\r" + arquivo);
}

TEST_F(ArquivosMapaPrincipal, BotoesDoMapaAbremSalvamEFecham)
{
    const QString arquivo = arquivoDeMapa("botoes.mzmbx");
    TformPrincipal &w = mostrarSemTimers();
    auto *btnNomeMapa = w.findChild<QToolButton *>("btnNomeMapa");
    ASSERT_NE(btnNomeMapa, nullptr);
    EXPECT_EQ(btnNomeMapa->parentWidget(), w.ScroolMapas);

    ModalScript modal;
    // The script answers the modals in the order they appear: "&Sim" for the first box, then the
    // file dialog picks the file.
    modal.click("&Sim").answer(escolher(arquivo));
    w.btnAbrir->click();
    ASSERT_NE(MapaAtual(), nullptr);
    EXPECT_EQ(MapaAtual()->NomeArquivo, arquivo);
    EXPECT_EQ(w.Painel(1), "Operação realizada com sucesso!");
    EXPECT_TRUE(w.btnAbrir->isEnabled());

    const QString copia = pasta + "copia.mzmbx";
    // Save As is answered with a new path; after the save the map's own file name is that copy.
    modal.answer(escolher(copia));
    w.btnSalvarComo->click();
    EXPECT_TRUE(QFile::exists(copia));
    EXPECT_EQ(MapaAtual()->NomeArquivo, copia);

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
    // With the file deleted, finding it again after the close proves the close wrote it.
    QFile::remove(arquivo);
    // Only an edited map is asked about.
    MapaAtual()->Ignicao.IgnicaoXRPM[5] = Currency(30);

    modal.click("&Sim");
    EXPECT_TRUE(w.close());
    // The question names the file after the line break.
    EXPECT_TRUE(modal.last().text.contains("Deseja salvar as alterações do mapa no PC?\r\nfechar.mzmbx"));
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_EQ(MapaAtual(), nullptr);
}

// A damaged file, by each way a map file is read: the box says so in the program's
// language and names the file, the reader's own words go to the trace only, the map
// that was open stays byte for byte, and no success is told.
TEST_F(ArquivosMapaPrincipal, ArquivoDanificadoPorCadaCaminhoDeLeitura)
{
    const QString bom = arquivoDeMapa("bom.mzmbx");
    QFile f(bom);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray xml = f.readAll();
    f.close();
    QByteArray cksErrado = bloco00;
    // XOR with the non-zero 0x5A always changes byte 895, the stored check byte that ends block 0,
    // so the check no longer matches.
    cksErrado[895] = char(cksErrado[895] ^ 0x5A);

    // Nenhuma means the box has only OK; Cancelar and Abrir pick one of the two buttons of the
    // check-mismatch box.
    enum Resposta { Nenhuma, Cancelar, Abrir };
    const struct {
        const char *nome;
        QByteArray dados;
        const TTexto *texto;
        const char *detalhe; // in the trace, never in the box
        Resposta resposta;
    } casos[] = {
        {"XML cortado", xml.left(xml.size() / 2), &txtArquivoDanificado, "Invalid data packet", Nenhuma},
        {"não é um pacote de dados", "isto não é um mapa", &txtArquivoDanificado, "Invalid data packet", Nenhuma},
        {"bloco 0 de tamanho errado", comBloco00(xml, bloco00.left(100)), &txtArquivoDanificado,
         "100 bytes em vez de 896", Nenhuma},
        {"verificação errada, Cancelar", comBloco00(xml, cksErrado), &txtCksArquivo, "Cks não bate: ", Cancelar},
        {"verificação errada, abrir mesmo assim", comBloco00(xml, cksErrado), &txtCksArquivo, "Cks não bate: ",
         Abrir},
    };
    // Each path pairs the language code written to the settings with the index Traduzir takes: the
    // command line runs in Portuguese (0), Abrir do PC in English (1).
    const struct {
        const char *nome, *idioma;
        int indice;
        bool linhaDeComando;
    } caminhos[] = {{"linha de comando", "BR", 0, true}, {"Abrir do PC", "EN", 1, false}};

    for (const auto &caminho : caminhos) {
        for (const auto &c : casos) {
            SCOPED_TRACE(std::string(caminho.nome) + ": " + c.nome);
            // The settings are rewritten each round so the window reads the language of this path
            // when it is shown.
            limparPasta();
            escreverConfig("IdiomaInformado", "1");
            escreverConfig("Idioma", caminho.idioma);
            const QString arquivo = pasta + "danificado.mzmbx";
            QFile::remove(arquivo);
            {
                QFile g(arquivo);
                ASSERT_TRUE(g.open(QIODevice::WriteOnly));
                g.write(c.dados);
            }
            const int idioma = caminho.indice;
            // The expected box text is the translated message with the file name filled in, line
            // breaks applied by ComQuebras.
            const QString textoCaixa = ComQuebras(Traduzir(*c.texto, idioma).arg(arquivo));
            const QString botao =
                c.resposta == Nenhuma ? Traduzir(TextoPadrao::Ok.Textos, idioma)
                                      : Traduzir(c.resposta == Abrir ? txtAbrirMesmoAssim : txtCancelar, idioma);

            QByteArray antes; // the open map's image, or none
            const TZembrax *anterior = nullptr;
            TformPrincipal *w = nullptr;
            std::optional<ModalScript> modal;
            // The box appears during the show, so the script must exist before it; no map was open
            // before, so anterior stays null.
            if (caminho.linhaDeComando) {
                modal.emplace();
                modal->click(botao);
                w = &mostrarSemTimers({arquivo});
            } else {
                // Here a good map is opened first, so the test can check it survives the failed
                // open.
                w = &mostrarSemTimers();
                {
                    ModalScript abrirBom;
                    abrirBom.click(Traduzir(TextoPadrao::Sim.Textos, idioma)).answer(escolher(bom));
                    w->btnAbrir->click();
                }
                ASSERT_NE(MapaAtual(), nullptr);
                anterior = MapaAtual();
                antes = ImagemRX(*anterior);
                // Panel 1 is emptied so the success text of the good open cannot pass for one from
                // the damaged file.
                w->TextoPainel(1, QString());
                modal.emplace();
                modal->click(Traduzir(TextoPadrao::Sim.Textos, idioma)).answer(escolher(arquivo)).click(botao);
                w->btnAbrir->click();
            }
            const ShownDialog &caixa = modal->last();
            EXPECT_TRUE(caixa.text.contains(textoCaixa)) << caixa.text.toStdString();
            // A plain damaged file gets the warning title; a check mismatch gets the attention
            // caption and the two buttons checked below.
            EXPECT_EQ(caixa.title, c.resposta == Nenhuma ? Traduzir(TextoPadrao::Aviso.Textos, idioma) : Traduzir(txtCaptionAtencao, idioma));
            if (c.resposta != Nenhuma) {
                EXPECT_EQ(caixa.buttons,
                          QStringList({Traduzir(txtAbrirMesmoAssim, idioma), Traduzir(txtCancelar, idioma)}));
            }
            // The reader's own message must be missing from the box yet present in at least one
            // trace line.
            EXPECT_FALSE(caixa.text.contains(QString::fromUtf8(c.detalhe)));
            bool tracado = false;
            for (const QString &l : linhasTrace()) tracado |= l.contains(QString::fromUtf8(c.detalhe));
            EXPECT_TRUE(tracado);

            if (c.resposta == Abrir) {
                // Loaded as the file holds it, check byte and all.
                ASSERT_NE(MapaAtual(), nullptr);
                EXPECT_NE(MapaAtual(), anterior);
                // Opening anyway loads a new map object whose block 0 is the altered bytes, check
                // byte included.
                EXPECT_EQ(ImagemRX(*MapaAtual()).left(896), cksErrado);
            } else {
                // Otherwise the current map is still the same object and, when there was one, its
                // whole image is unchanged.
                EXPECT_EQ(MapaAtual(), anterior);
                if (anterior) {
                    EXPECT_EQ(ImagemRX(*MapaAtual()), antes);
                }
            }
            // An empty panel 1 shows no success was told on either path.
            EXPECT_EQ(w->Painel(1), QString());
            // The window and current map are dropped so the next round shows a fresh window with
            // no map open.
            janela.reset();
            DefinirMapaAtual(nullptr);
        }
    }
}

} // namespace
