// In the real main window: what the map buttons offer before, while and after a map is
// open, and "Salvar como..." from the map's own folder, with the page question before it
// cancelled by Escape.

#include "PrincipalFixture.h"

#include "../ecu_image/MontarMapa.h"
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
    static QByteArray bytes(const QString &arquivo)
    {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// Enabled states of the map's actions: a start with no map, a map opened, the map closed
// again. Closing leaves every action as a start with no map has it.
TEST_F(MapaAbertoAcoes, TheMapsActionsAfterAStartWithNoMapAnOpenAndAClose)
{
    const QString arquivo = arquivoDeMapa();
    TformPrincipal &w = mostrarSemTimers();
    struct Acao {
        const char *botao;
        bool semMapa, aberto, fechado;
    };
    // The file and mail buttons answer a click with no map by asking for one: they stay enabled.
    const Acao acoes[] = {
        {"btnGerarDiagramaECU", false, true, false}, {"btnGerarDiagrama", false, true, false},
        {"btnNovo", true, true, true},               {"btnAbrir", true, true, true},
        {"btnSalvar", true, true, true},             {"btnSalvarComo", true, true, true},
        {"btnFecharMapa", true, true, true},         {"btnNomeMapa", true, true, true},
        {"btnEnviarMapaEmail", true, true, true},    {"btnDesfazerAlteracoes", true, true, true},
    };
    const auto verificar = [&](const char *quando, bool Acao::*esperado) {
        for (const Acao &a : acoes) {
            SCOPED_TRACE(std::string(quando) + ": " + a.botao);
            auto *b = w.findChild<QToolButton *>(QLatin1String(a.botao));
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->isEnabled(), a.*esperado);
        }
    };
    verificar("start with no map", &Acao::semMapa);
    abrir(w, arquivo);
    verificar("map open", &Acao::aberto);
    {
        ModalScript modal;
        modal.click(QStringLiteral("&Sim"));
        w.btnFecharMapa->click();
    }
    ASSERT_EQ(MapaAtual(), nullptr);
    verificar("map closed", &Acao::fechado);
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

// The page question before "Salvar como...": Yes saves the page, No lets its edits
// wait; both go on to the save dialog. Escape or the box's close cancel: no dialog, the
// page keeps its edits and the map its file.
TEST_F(MapaAbertoAcoes, EscapeOnThePageQuestionCancelsSaveAs)
{
    const QString arquivo = arquivoDeMapa();
    TformPrincipal &w = mostrarSemTimers();
    abrir(w, arquivo);
    const QByteArray antes = bytes(arquivo);
    TEuForm *pagina = nullptr;
    for (TEuForm *f : w.findChildren<TEuForm *>())
        if (dynamic_cast<PaginaComAlteracao *>(f)) pagina = f;
    ASSERT_NE(pagina, nullptr);

    enum Resposta { Sim, Nao, Esc, FecharCaixa };
    const struct {
        const char *nome;
        Resposta resposta;
        bool dialogo;
        int salvos;
    } casos[] = {
        {"Yes", Sim, true, 1},
        {"No", Nao, true, 0},
        {"Escape", Esc, false, 0},
        {"the box's close", FecharCaixa, false, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        PaginaComAlteracao::salvos = 0;
        pagina->SetTemAlteracao(true);
        ModalScript modal;
        switch (c.resposta) {
        case Sim: modal.click(QStringLiteral("&Sim")); break;
        case Nao: modal.click(QStringLiteral("Não")); break;
        case Esc: modal.key(Qt::Key_Escape); break;
        case FecharCaixa: modal.close(); break;
        }
        if (c.dialogo) modal.result(QDialog::Rejected);
        w.btnSalvarComo->click();
        ASSERT_GE(modal.shown().size(), 1);
        EXPECT_TRUE(modal.shown()[0].text.contains(QStringLiteral("Existe alterações no mapa Mapa principal")));
        EXPECT_EQ(modal.shown()[0].buttons, (QStringList{QStringLiteral("&Sim"), QStringLiteral("&Não")}));
        EXPECT_EQ(modal.shown().size(), c.dialogo ? 2 : 1);
        EXPECT_EQ(PaginaComAlteracao::salvos, c.salvos);
        EXPECT_EQ(pagina->TemAlteracao(), c.salvos == 0);
        EXPECT_EQ(MapaAtual()->NomeArquivo, arquivo);
        EXPECT_TRUE(w.btnSalvarComo->isEnabled());
    }
    EXPECT_EQ(bytes(arquivo), antes);
}

} // namespace
