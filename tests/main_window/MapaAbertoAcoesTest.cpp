// In the real main window: what the map buttons offer before, while and after a map is
// open, and "Salvar como..." from the map's own folder, with the page question before
// "Salvar" and "Salvar como..." cancelled by Escape.

#include "PrincipalFixture.h"

#include "../ecu_image/MontarMapa.h"
#include "JanelaMapaTeste.h"
#include "uArquivosMapaJanela.h"
#include "uEuForm.h"
#include "uRegistroFormularios.h"

#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

namespace {

// The fuel map page the window docks after a file is read: it holds edits and counts saves.
class PaginaComAlteracao : public TEuForm {
public:
    static inline int salvos = 0;
    PaginaComAlteracao() { SetCaption(QStringLiteral("Mapa principal")); }
    void Salvar() override
    {
        ++salvos;
        SetTemAlteracao(false);
    }
};

class MapaAbertoAcoes : public PrincipalFixture {
protected:
    QTemporaryDir dir;
    QString pastaDoMapa;

    void SetUp() override
    {
        PrincipalFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        // Somewhere else than the default maps folder.
        pastaDoMapa = dir.filePath(QStringLiteral("clientes/oficina"));
        ASSERT_TRUE(QDir().mkpath(pastaDoMapa));
        PaginaComAlteracao::salvos = 0;
        LimparRegistroFormularios();
        RegistrarFormulario(QStringLiteral("TformMapBancadaA"), [] { return new PaginaComAlteracao; });
    }
    void TearDown() override
    {
        PrincipalFixture::TearDown();
        LimparRegistroFormularios();
    }

    // A map file of the default image, written by the program, in the map's folder.
    QString arquivoDeMapa()
    {
        TformPrincipal &w = criar();
        DefinirMapaAtual(MontarMapa(ImagemPadrao()));
        const QString arquivo = pastaDoMapa + QStringLiteral("/cliente.mzmbx");
        EXPECT_TRUE(w.ArquivosMapa->Arquivos().SalvarAlteracoesMapa(arquivo, true));
        DefinirMapaAtual(nullptr);
        janela.reset();
        return arquivo;
    }
    TformPrincipal &mostrarSemTimers()
    {
        TformPrincipal &w = mostrar();
        w.TimerAbout->stop();
        w.TimerAtualizacao->stop();
        return w;
    }
    // "Abrir do PC" with the file chosen.
    void abrir(TformPrincipal &w, const QString &arquivo)
    {
        ModalScript modal;
        modal.click(QStringLiteral("&Sim")).answer([arquivo](QDialog *d) {
            qobject_cast<QFileDialog *>(d)->selectFile(arquivo);
            return int(QDialog::Accepted);
        });
        w.btnAbrir->click();
        ASSERT_NE(MapaAtual(), nullptr);
    }
    // The map's own actions follow whether a map is open; the new and open buttons are always there.
    static void verificarAcoes(TformPrincipal &w)
    {
        const bool aberto = MapaAtual() != nullptr;
        for (const char *botao : {"btnGerarDiagramaECU", "btnGerarDiagrama", "btnSalvar", "btnSalvarComo", "btnFecharMapa",
                                  "btnNomeMapa", "btnEnviarMapaEmail", "btnDesfazerAlteracoes", "btnNovo", "btnAbrir"}) {
            SCOPED_TRACE(botao);
            auto *b = w.findChild<QToolButton *>(QLatin1String(botao));
            ASSERT_NE(b, nullptr);
            const bool sempre = QLatin1String(botao) == "btnNovo" || QLatin1String(botao) == "btnAbrir";
            EXPECT_EQ(b->isEnabled(), sempre || aberto);
        }
    }
    static QByteArray bytes(const QString &arquivo)
    {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The map's actions are live exactly while a map is open, whichever way it came or went:
// not at a start with none, nor when "Gerar Novo" only opens the generator's page, nor
// after a download that failed or was cancelled; "Gerar Novo" and "Abrir do PC" always.
TEST_F(MapaAbertoAcoes, TheMapsActionsAreLiveExactlyWhileAMapIsOpen)
{
    using Req = SimulatedEcu::Request;
    const QString arquivo = arquivoDeMapa();
    ecu.plug();
    ecu.setBlock(0, Imagem());
    const QByteArray bloco0 = ecu.block(0);
    TformPrincipal &w = mostrarSemTimers();
    const auto fechar = [&](ModalScript &modal) {
        modal.click(QStringLiteral("&Sim"));
        w.btnFecharMapa->click();
    };
    const struct Passo {
        const char *nome;
        std::function<void(ModalScript &)> ato;
        bool aberto;
    } passos[] = {
        {"start with no map", [](ModalScript &) {}, false},
        {"the generator's page opened, nothing generated", [&](ModalScript &) { w.btnNovo->click(); }, false},
        {"a download that failed",
         [&](ModalScript &modal) {
             ecu.failNext(Req::MapStep, SimulatedEcu::Fault::noReply(), 40);
             modal.click(QStringLiteral("Ok"));
             w.btnECU_Baixar->click();
         },
         false},
        {"a download cancelled at the map password",
         [&](ModalScript &modal) {
             ecu.setBlock(0, ComSenha(Imagem(), 493, "4321"));
             modal.result(QDialog::Rejected);
             w.btnECU_Baixar->click();
             ecu.setBlock(0, bloco0);
         },
         false},
        {"generated",
         [&](ModalScript &) {
             DefinirMapaAtual(MontarMapa(ImagemPadrao()));
             w.ArquivosMapa->Arquivos().MapaChegou(TOrigemMapa::Gerador, QString());
         },
         true},
        {"closed, its save question answered No",
         [&](ModalScript &modal) {
             modal.click(QStringLiteral("&Sim")).click(QStringLiteral("&Não"));
             w.btnFecharMapa->click();
         },
         false},
        {"opened", [&](ModalScript &) { abrir(w, arquivo); }, true},
        {"closed again", fechar, false},
        {"downloaded", [&](ModalScript &) { w.btnECU_Baixar->click(); }, true},
        {"undone", [&](ModalScript &modal) {
             modal.click(QStringLiteral("&Sim"));
             w.btnDesfazerAlteracoes->click();
         }, true},
        {"closed after the download", fechar, false},
    };
    for (const Passo &p : passos) {
        SCOPED_TRACE(p.nome);
        {
            ModalScript modal;
            p.ato(modal);
        }
        ASSERT_EQ(MapaAtual() != nullptr, p.aberto);
        verificarAcoes(w);
    }
    // From the command line, at the start.
    janela.reset();
    DefinirMapaAtual(nullptr);
    SCOPED_TRACE("command line");
    TformPrincipal &outra = mostrar({arquivo});
    ASSERT_NE(MapaAtual(), nullptr);
    verificarAcoes(outra);
}

// The save dialog starts in the folder of the map's own file; where that folder is gone,
// in the maps folder.
TEST_F(MapaAbertoAcoes, SaveAsStartsBesideTheMapsOwnFile)
{
    const QString arquivo = arquivoDeMapa();
    TformPrincipal &w = mostrarSemTimers();
    abrir(w, arquivo);
    for (bool pastaExiste : {true, false}) {
        SCOPED_TRACE(pastaExiste ? "folder there" : "folder gone");
        if (!pastaExiste) {
            ASSERT_TRUE(QDir(pastaDoMapa).removeRecursively());
        }
        QString inicio;
        ModalScript modal;
        modal.answer([&](QDialog *d) {
            auto *f = qobject_cast<QFileDialog *>(d);
            EXPECT_NE(f, nullptr);
            if (f) inicio = f->directory().absolutePath();
            return int(QDialog::Rejected);
        });
        w.btnSalvarComo->click();
        EXPECT_EQ(inicio, pastaExiste ? QDir(pastaDoMapa).absolutePath()
                                      : QDir(TArquivosMapa::PastaMapas()).absolutePath());
        EXPECT_EQ(MapaAtual()->NomeArquivo, arquivo);
    }
}

// The page question before "Salvar" and "Salvar como...": Yes saves the page, No lets
// its edits wait; both go on (Salvar writes the map's file, Salvar como shows its
// dialog). Escape or the box's close cancel the whole command: nothing written, no
// success said, the page keeps its edits and the map its file.
TEST_F(MapaAbertoAcoes, EscapeOnThePageQuestionCancelsSaveAndSaveAs)
{
    const QString arquivo = arquivoDeMapa();
    TformPrincipal &w = mostrarSemTimers();
    // The status panel is read after the act, however long a loaded machine takes.
    w.TimerStatusBar->setInterval(std::chrono::hours(1));
    abrir(w, arquivo);
    TEuForm *pagina = nullptr;
    for (TEuForm *f : w.findChildren<TEuForm *>())
        if (dynamic_cast<PaginaComAlteracao *>(f)) pagina = f;
    ASSERT_NE(pagina, nullptr);

    enum Resposta { Sim, Nao, Esc, FecharCaixa };
    const struct {
        const char *nome;
        Resposta resposta;
        bool segue;
        int salvos;
    } casos[] = {
        {"Yes", Sim, true, 1},
        {"No", Nao, true, 0},
        {"Escape", Esc, false, 0},
        {"the box's close", FecharCaixa, false, 0},
    };
    for (const bool salvarComo : {false, true}) {
        for (const auto &c : casos) {
            SCOPED_TRACE(std::string(salvarComo ? "Salvar como / " : "Salvar / ") + c.nome);
            PaginaComAlteracao::salvos = 0;
            pagina->SetTemAlteracao(true);
            const QByteArray antes = bytes(arquivo);
            w.StatusBar(QString());
            ModalScript modal;
            // "Salvar" asks first whether to save the map on the PC.
            if (!salvarComo) modal.click(QStringLiteral("&Sim"));
            switch (c.resposta) {
            case Sim: modal.click(QStringLiteral("&Sim")); break;
            case Nao: modal.click(QStringLiteral("Não")); break;
            case Esc: modal.key(Qt::Key_Escape); break;
            case FecharCaixa: modal.close(); break;
            }
            const bool dialogo = c.segue && salvarComo;
            if (dialogo) modal.result(QDialog::Rejected);
            (salvarComo ? w.btnSalvarComo : w.btnSalvar)->click();

            const int pergunta = salvarComo ? 0 : 1;
            ASSERT_GE(modal.shown().size(), pergunta + 1);
            EXPECT_TRUE(modal.shown()[pergunta].text.contains(QStringLiteral("Existem alterações na página \"Mapa principal")));
            EXPECT_EQ(modal.shown()[pergunta].buttons, (QStringList{QStringLiteral("&Sim"), QStringLiteral("&Não")}));
            EXPECT_EQ(modal.shown().size(), pergunta + 1 + (dialogo ? 1 : 0));
            EXPECT_EQ(PaginaComAlteracao::salvos, c.salvos);
            EXPECT_EQ(pagina->TemAlteracao(), c.salvos == 0);
            EXPECT_EQ(MapaAtual()->NomeArquivo, arquivo);
            if (c.segue && !salvarComo) {
                EXPECT_TRUE(w.Painel(1).startsWith(QStringLiteral("Mapa salvo com sucesso!"))) << w.Painel(1).toStdString();
            } else {
                EXPECT_EQ(bytes(arquivo), antes);
                EXPECT_EQ(w.Painel(1), QString());
            }
            EXPECT_TRUE(w.btnSalvar->isEnabled());
            EXPECT_TRUE(w.btnSalvarComo->isEnabled());
        }
    }
}

} // namespace
