// A changed recording is never closed unasked: its close question has a Cancel, and
// Cancel, Escape and the box's close button keep the window, its tab and its changes,
// by the tool button, by the tab's close button and when the program ends.

#include "CHILDWIN.h"
#include "EuComboEdit.h"
#include "GravacaoDeTeste.h"
#include "uArquivoDatalog.h"
#include "uCloseTabSheet.h"
#include "uPaginasJanela.h"
#include "EuMemo.h"
#include "EuStdCtrls.h"

#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

// ProgramaSlotAlto: the program ends with the changed window in a slot above the
// number of tabs (an earlier window was closed).
// BotaoDaBarra: the datalogger tab's "Fechar logger" on the active window.
enum class Fechamento { Botao, BotaoDaBarra, AbaDoGrafico, Programa, ProgramaSlotAlto };
enum class Resposta { Sim, Nao, Cancelar, Escape, Moldura };

QByteArray conteudo(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FecharGravacao : public JanelaFixture {
protected:
    QTemporaryDir pasta;
    QString arquivo;
    QByteArray antes;

    // A recording opened from its file (`preparar` fills it before it is saved), unchanged;
    // `antes` holds the file's bytes.
    TMDIChild *doArquivo(const std::function<void(TMDIChild &)> &preparar = {})
    {
        arquivo = pasta.filePath(QStringLiteral("Pista.zmbx"));
        QFile::remove(arquivo);
        TMDIChild *nova = abrir(GravacaoSimples({1, 2, 3}), QStringLiteral("Pista.zmbx"));
        if (preparar) preparar(*nova);
        servicos->SalvarGraficoEm(*nova, arquivo);
        servicos->FecharGrafico(nova->FId);
        QApplication::processEvents();
        servicos->AbreArquivo(pasta.path(), QStringLiteral("Pista.zmbx"));
        TMDIChild *w = servicos->JanelaAtiva();
        EXPECT_NE(w, nullptr);
        antes = conteudo(arquivo);
        EXPECT_FALSE(antes.isEmpty());
        return w;
    }

    // The same, changed.
    TMDIChild *alterada()
    {
        TMDIChild *w = doArquivo();
        // The details were edited: the recording differs from its file.
        w->FDetalhes.DL_Piloto = QStringLiteral("Fulano");
        w->Alterado = true;
        return w;
    }

    bool salvou() const { return conteudo(arquivo) != antes; }

    void fechar(Fechamento f, TMDIChild *w)
    {
        switch (f) {
        case Fechamento::Botao: servicos->FecharGrafico(w->FId); break;
        case Fechamento::BotaoDaBarra: principal->btnFecharLoggAtual->click(); break;
        case Fechamento::AbaDoGrafico:
            principal->pgMestreLogger->tabCloseRequested(principal->pgMestreLogger->indexOf(servicos->Aba(w)));
            break;
        case Fechamento::Programa:
        case Fechamento::ProgramaSlotAlto: principal->close(); break;
        }
        QApplication::processEvents();
    }
};

TEST_F(FecharGravacao, CancelarEscapeEMolduraMantemAJanelaESuasAlteracoes)
{
    const struct {
        const char *nome;
        Resposta resposta;
        bool fecha;
        bool salva;
    } respostas[] = {
        {"Cancelar", Resposta::Cancelar, false, false},
        {"Escape", Resposta::Escape, false, false},
        {"moldura", Resposta::Moldura, false, false},
        {"Sim", Resposta::Sim, true, true},
        {"Não", Resposta::Nao, true, false},
    };
    const struct {
        const char *nome;
        Fechamento fechamento;
    } modos[] = {{"botão", Fechamento::Botao},
                 {"botão da barra", Fechamento::BotaoDaBarra},
                 {"aba", Fechamento::AbaDoGrafico},
                 {"programa", Fechamento::Programa},
                 {"programa, slot acima das abas", Fechamento::ProgramaSlotAlto}};
    // The program's end goes last: once it closed, the window is closed for good.
    for (const auto &m : modos) {
        for (const auto &r : respostas) {
            SCOPED_TRACE(std::string(m.nome) + " / " + r.nome);
            // The slot below is left empty by an unchanged window closed first.
            TMDIChild *primeira = m.fechamento == Fechamento::ProgramaSlotAlto
                                      ? abrir(GravacaoSimples({4, 5}), QStringLiteral("Outra.zmbx"))
                                      : nullptr;
            TMDIChild *w = alterada();
            const int id = w->FId;
            if (primeira) {
                servicos->FecharGrafico(primeira->FId);
                QApplication::processEvents();
                ASSERT_GT(id, 0);
                ASSERT_EQ(principal->pgMestreLogger->count(), 1);
            }
            ModalScript modal;
            switch (r.resposta) {
            case Resposta::Sim: modal.click(QStringLiteral("btnSim")); break;
            case Resposta::Nao: modal.click(QStringLiteral("btnNao")); break;
            case Resposta::Cancelar: modal.click(QStringLiteral("btnCancelar")); break;
            case Resposta::Escape: modal.key(Qt::Key_Escape); break;
            case Resposta::Moldura: modal.close(); break;
            }
            fechar(m.fechamento, w);

            ASSERT_EQ(modal.shown().size(), 1);
            EXPECT_TRUE(modal.last().text.contains(QStringLiteral("Existem alterações no logger")));
            EXPECT_EQ(modal.last().buttons, QStringList({"Sim", "Não", "Cancelar"}));
            EXPECT_EQ(salvou(), r.salva);
            EXPECT_EQ(servicos->ExisteGrafico(id), !r.fecha);
            EXPECT_EQ(principal->pgMestreLogger->count(), r.fecha ? 0 : 1);
            if (!r.fecha) {
                EXPECT_EQ(servicos->Janela(id), w);
                EXPECT_TRUE(w->Alterado);
                EXPECT_EQ(w->SLScope1->Modelo().Canal(0).X.size(), 3);
                modal.click(QStringLiteral("btnNao"));
                servicos->FecharGrafico(id);
                QApplication::processEvents();
                EXPECT_FALSE(servicos->ExisteGrafico(id));
            }
        }
    }
}

// "Sim" whose save does not happen (the name box of a new recording cancelled) keeps it too.
TEST_F(FecharGravacao, SalvarQueNaoAconteceuMantemAJanela)
{
    TMDIChild *w = alterada();
    w->NovoArquivo = true;
    ModalScript modal;
    modal.click(QStringLiteral("btnSim")).key(Qt::Key_Escape);
    servicos->FecharGrafico(w->FId);
    EXPECT_EQ(conteudo(arquivo), antes);
    EXPECT_TRUE(servicos->ExisteGrafico(w->FId));
    EXPECT_TRUE(w->Alterado);
}

// A change made on a page of the window (a page cleared with "Sim", text typed on the
// details page and not yet taken) is a change of the recording: closing asks.
TEST_F(FecharGravacao, MudancaNasPaginasPerguntaAoFechar)
{
    const auto limpar = [](void (TMDIChild::*limpar)()) {
        return [limpar](TMDIChild &w) {
            ModalScript modal;
            modal.click(QStringLiteral("btnSim"));
            (w.*limpar)();
        };
    };
    const struct {
        const char *nome;
        std::function<void(TMDIChild &)> mudar;
        // What the file holds after "Sim".
        const char *piloto;
        const char *obs;
        bool comControle;
    } mudancas[] = {
        {"detalhes limpos", limpar(&TMDIChild::btnDetalhesCancelarClick), "", "", true},
        {"controle de largada limpo", limpar(&TMDIChild::ImgCancelarControleClick), "Fulano", "", false},
        {"piloto digitado",
         [this](TMDIChild &w) {
             principal->btnInformacoesLogger->click();
             ASSERT_TRUE(w.PaginaDetalhes);
             w.PaginaDetalhes->edtPiloto->clear();
             QTest::keyClicks(w.PaginaDetalhes->edtPiloto, QStringLiteral("Beltrano"));
         },
         "Beltrano",
         "",
         true},
        {"observação digitada",
         [this](TMDIChild &w) {
             principal->btnInformacoesLogger->click();
             ASSERT_TRUE(w.PaginaDetalhes);
             QTest::keyClicks(w.PaginaDetalhes->edtObs, QStringLiteral("Chuva"));
         },
         "Fulano",
         "Chuva",
         true},
    };
    const struct {
        const char *nome;
        const char *botao;
        bool fecha;
        bool salva;
    } respostas[] = {{"Cancelar", "btnCancelar", false, false}, {"Não", "btnNao", true, false}, {"Sim", "btnSim", true, true}};
    for (const auto &mu : mudancas) {
        for (const auto &r : respostas) {
            SCOPED_TRACE(std::string(mu.nome) + " / " + r.nome);
            TMDIChild *w = doArquivo([](TMDIChild &j) {
                j.FDetalhes.DL_Piloto = QStringLiteral("Fulano");
                j.Controle.CTNome = QStringLiteral("Pista");
                j.Controle.CTRPMInicial = 4000;
                j.Controle.CTTemp[0] = 0.5;
                j.Controle.CTRPM[0] = 5000;
            });
            ASSERT_FALSE(w->Alterado);
            const int id = w->FId;
            mu.mudar(*w);
            const TDetalhesLogger detalhes = w->FDetalhes;
            const TControleLargadaLogger controle = w->Controle;
            ModalScript modal;
            modal.click(QString::fromLatin1(r.botao));
            servicos->FecharGrafico(id);
            QApplication::processEvents();

            ASSERT_EQ(modal.shown().size(), 1);
            EXPECT_TRUE(modal.last().text.contains(QStringLiteral("Existem alterações no logger")));
            EXPECT_EQ(salvou(), r.salva);
            EXPECT_EQ(servicos->ExisteGrafico(id), !r.fecha);
            if (r.salva) {
                const TArquivoDatalog salvo = LerArquivoDatalog(arquivo);
                EXPECT_EQ(salvo.Detalhes.DL_Piloto, QString::fromUtf8(mu.piloto));
                EXPECT_EQ(salvo.Detalhes.DL_ObsString, QString::fromUtf8(mu.obs));
                EXPECT_EQ(salvo.Controle.CTRPM[0], mu.comControle ? 5000 : 0);
            }
            if (!r.fecha) {
                // Kept as it was: the window's record, and what was typed on its page.
                EXPECT_EQ(w->FDetalhes, detalhes);
                EXPECT_EQ(w->Controle, controle);
                if (w->PaginaDetalhes) {
                    EXPECT_EQ(w->PaginaDetalhes->edtPiloto->text(), QString::fromUtf8(mu.piloto));
                    EXPECT_EQ(w->PaginaDetalhes->edtObs->toPlainText(), QString::fromUtf8(mu.obs));
                }
                modal.click(QStringLiteral("btnNao"));
                servicos->FecharGrafico(id);
                QApplication::processEvents();
            }
        }
    }
}

// A look changes nothing: each page of the window (details, launch control, both, the
// min/max table) opened, shown and closed again, or left open, with nothing typed, on a
// recording without run date, details or curve and on one that has them all. "Fechar
// logger" then asks only whether to close, and the file keeps its bytes.
TEST_F(FecharGravacao, OlharAsPaginasNaoMudaNada)
{
    const auto informacoes = [this] { principal->btnInformacoesLogger->click(); };
    const auto controle = [this] { principal->btnLoggerControleLargada->click(); };
    const auto minimo = [this] {
        ModalScript tabela;
        tabela.close();
        principal->btnLoggerMinMax->click();
        ASSERT_EQ(tabela.shown().size(), 1);
        EXPECT_EQ(tabela.shown()[0].className, QStringLiteral("TformMinMax"));
    };
    const struct {
        const char *nome;
        QList<std::function<void()>> paginas;
        bool alternam; // the button opens and closes the page (the table is a box of its own)
    } paginas[] = {
        {"Informações", {informacoes}, true},
        {"Controle", {controle}, true},
        {"Informações e Controle", {informacoes, controle}, true},
        {"Mínimo", {minimo}, false},
    };
    const struct {
        const char *nome;
        std::function<void(TMDIChild &)> preparar;
    } gravacoes[] = {
        {"sem data nem detalhes", {}},
        {"com detalhes e controle",
         [](TMDIChild &j) {
             TDetalhesLogger &d = j.FDetalhes;
             d.DL_Visualizar = true;
             d.DL_Evento = QStringLiteral("Arrancada");
             d.DL_Data = EncodeDate(2024, 3, 9);
             d.DL_Piloto = QStringLiteral("Fulano");
             d.DL_60pes = 1.35;
             d.DL_201mts = 6.02;
             d.DL_Vel201 = 180;
             d.DL_ObsString = QStringLiteral("Chuva\nforte");
             j.Controle.CTNome = QStringLiteral("Pista");
             j.Controle.CTRPMInicial = 4000;
             j.Controle.CTTemp[0] = 0.5;
             j.Controle.CTRPM[0] = 5000;
             j.Controle.CTFinal = 1.2;
         }},
    };
    for (const auto &g : gravacoes) {
        for (const auto &pg : paginas) {
            for (const bool fechadas : {true, false}) {
                if (!fechadas && !pg.alternam) continue;
                SCOPED_TRACE(std::string(g.nome) + " / " + pg.nome + (fechadas ? " / fechadas" : " / abertas"));
                TMDIChild *w = doArquivo(g.preparar);
                ASSERT_TRUE(w);
                ASSERT_FALSE(w->TemAlteracoes());
                const int id = w->FId;
                const TDetalhesLogger detalhes = w->FDetalhes;
                const TControleLargadaLogger curva = w->Controle;
                for (const auto &abrir : pg.paginas) {
                    abrir();
                    QApplication::processEvents();
                }
                // The pointer leaves the page for the chart, as a click there does.
                if (w->PaginaControle) w->PaginaControle->edtRPM[0]->Validate();
                w->SLScope1->setFocus();
                QApplication::processEvents();
                if (fechadas)
                    for (const auto &fechar : pg.paginas) fechar();
                EXPECT_FALSE(w->TemAlteracoes());
                EXPECT_EQ(w->FDetalhes, detalhes);
                EXPECT_EQ(w->Controle, curva);

                ModalScript modal;
                modal.click(QStringLiteral("Sim"));
                principal->btnFecharLoggAtual->click();
                QApplication::processEvents();
                ASSERT_EQ(modal.shown().size(), 1);
                EXPECT_TRUE(modal.last().text.contains(QStringLiteral("Deseja fechar o logger?")));
                EXPECT_FALSE(servicos->ExisteGrafico(id));
                EXPECT_EQ(conteudo(arquivo), antes);
            }
        }
    }
}

// The program's end asks about every changed recording before it closes any window:
// Cancel, Escape or the box's close button on any question leaves every window as it
// was (in its slot, with its zoom and cursor, its changes); only when every question
// let its recording go does everything close.
TEST_F(FecharGravacao, OFimDoProgramaPerguntaTudoAntesDeFecharQualquerJanela)
{
    constexpr int N = 5;
    const struct {
        const char *nome;
        QList<int> alteradas;       // the changed windows' slots
        QList<Resposta> respostas;  // to their questions, in slot order
        bool fecha;
        QList<int> salvas;          // the slots whose file a "Sim" rewrote
    } casos[] = {
        {"a última alterada, Escape", {4}, {Resposta::Escape}, false, {}},
        {"a do meio alterada, Cancelar", {2}, {Resposta::Cancelar}, false, {}},
        {"duas, Não e Escape", {1, 3}, {Resposta::Nao, Resposta::Escape}, false, {}},
        {"duas, Sim e Cancelar", {0, 3}, {Resposta::Sim, Resposta::Cancelar}, false, {0}},
        {"três, moldura na última", {0, 2, 4}, {Resposta::Nao, Resposta::Nao, Resposta::Moldura}, false, {}},
        {"três, todas liberadas", {0, 2, 4}, {Resposta::Nao, Resposta::Sim, Resposta::Nao}, true, {2}},
        {"nenhuma alterada", {}, {}, true, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        QList<TMDIChild *> janelas;
        QStringList arquivos;
        QList<QByteArray> bytes;
        for (int i = 0; i < N; ++i) {
            arquivos << pasta.filePath(QStringLiteral("Pista%1.zmbx").arg(i));
            QFile::remove(arquivos.last());
            TMDIChild *w = abrir(GravacaoSimples({1, 2, 3, 4, 5, i}), QStringLiteral("Pista%1.zmbx").arg(i));
            ASSERT_TRUE(servicos->SalvarGraficoEm(*w, arquivos.last()));
            bytes << conteudo(arquivos.last());
            // A zoom and a cursor of its own.
            TModeloScope &m = w->SLScope1->Modelo();
            ASSERT_TRUE(m.Zoom(0.5 + 0.1 * i, 1.5 + 0.1 * i));
            m.Cursor(0).Posicao = 1 + 0.1 * i;
            if (c.alteradas.contains(i)) {
                w->FDetalhes.DL_Piloto = QStringLiteral("Fulano");
                w->Alterado = true;
            }
            janelas << w;
        }
        ModalScript modal;
        for (Resposta r : c.respostas) {
            switch (r) {
            case Resposta::Sim: modal.click(QStringLiteral("btnSim")); break;
            case Resposta::Nao: modal.click(QStringLiteral("btnNao")); break;
            case Resposta::Cancelar: modal.click(QStringLiteral("btnCancelar")); break;
            case Resposta::Escape: modal.key(Qt::Key_Escape); break;
            case Resposta::Moldura: modal.close(); break;
            }
        }

        EXPECT_EQ(principal->close(), c.fecha);
        QApplication::processEvents();

        // One question per changed window, in slot order, up to the one that kept it.
        ASSERT_EQ(modal.shown().size(), c.respostas.size());
        for (int k = 0; k < c.respostas.size(); ++k) {
            EXPECT_TRUE(modal.shown()[k].text.contains(QStringLiteral("Existem alterações no logger")));
            EXPECT_TRUE(modal.shown()[k].text.contains(arquivos[c.alteradas[k]]));
        }
        for (int i = 0; i < N; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(conteudo(arquivos[i]) != bytes[i], c.salvas.contains(i));
            EXPECT_EQ(servicos->ExisteGrafico(i), !c.fecha);
            if (c.fecha) continue;
            ASSERT_EQ(servicos->Janela(i), janelas[i]);
            const TModeloScope &m = janelas[i]->SLScope1->Modelo();
            EXPECT_DOUBLE_EQ(m.XMin(), 0.5 + 0.1 * i);
            EXPECT_DOUBLE_EQ(m.XMax(), 1.5 + 0.1 * i);
            EXPECT_DOUBLE_EQ(m.Cursor(0).Posicao, 1 + 0.1 * i);
            EXPECT_EQ(m.Canal(0).X.size(), 6);
            EXPECT_EQ(janelas[i]->Alterado, c.alteradas.contains(i) && !c.salvas.contains(i));
        }
        EXPECT_EQ(principal->pgMestreLogger->count(), c.fecha ? 0 : N);
        if (!c.fecha) {
            for (TMDIChild *w : janelas) w->Alterado = false;
            for (int i = 0; i < N; ++i) servicos->FecharGrafico(i);
            QApplication::processEvents();
        }
    }
}

// A details time that is no number cannot be taken when the program ends with "Sim":
// the error is shown and the program, the window and what was typed stay.
TEST_F(FecharGravacao, ErroAoTomarOsDetalhesNoFimDoProgramaMantemTudo)
{
    TMDIChild *w = doArquivo();
    principal->btnInformacoesLogger->click();
    ASSERT_TRUE(w->PaginaDetalhes);
    QTest::keyClicks(w->PaginaDetalhes->edt60Pes, QStringLiteral("1,,2"));
    ASSERT_EQ(w->PaginaDetalhes->edt60Pes->text(), QStringLiteral("1,,2"));
    ModalScript modal;
    modal.click(QStringLiteral("btnSim")).click(QStringLiteral("Ok"));
    EXPECT_FALSE(principal->close());
    QApplication::processEvents();
    ASSERT_EQ(modal.shown().size(), 2);
    EXPECT_TRUE(principal->isVisible());
    EXPECT_TRUE(servicos->ExisteGrafico(w->FId));
    EXPECT_EQ(conteudo(arquivo), antes);
    EXPECT_EQ(w->PaginaDetalhes->edt60Pes->text(), QStringLiteral("1,,2"));
    modal.click(QStringLiteral("btnNao"));
    servicos->FecharGrafico(w->FId);
    EXPECT_FALSE(servicos->ExisteGrafico(w->FId));
}

} // namespace
