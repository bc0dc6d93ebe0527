// A changed recording is never closed unasked: its close question has a Cancel, and
// Cancel, Escape and the box's close button keep the window, its tab and its changes,
// by the tool button, by the tab's close button and when the program ends.

#include "CHILDWIN.h"
#include "GravacaoDeTeste.h"
#include "uCloseTabSheet.h"

#include <QTabWidget>

namespace {

enum class Fechamento { Botao, AbaDoGrafico, Programa };
enum class Resposta { Sim, Nao, Cancelar, Escape, Moldura };

class FecharGravacao : public JanelaFixture {
protected:
    QStringList salvos;

    TMDIChild *alterada()
    {
        TMDIChild *w = abrir(GravacaoSimples({1, 2, 3}), QStringLiteral("Pista.zmbx"));
        w->SalvarGrafico = [this](TMDIChild &j, const QString &arquivo) {
            salvos << arquivo;
            j.Alterado = false;
            return true;
        };
        // The start point moved: the recording differs from its file.
        w->Alterado = true;
        w->NewSave_DiretorioArquivo = QStringLiteral("c:\\zembrax\\logs");
        w->NewSave_NomeArquivo = QStringLiteral("Pista.zmbx");
        return w;
    }

    void fechar(Fechamento f, TMDIChild *w)
    {
        switch (f) {
        case Fechamento::Botao: servicos->FecharGrafico(w->FId); break;
        case Fechamento::AbaDoGrafico:
            principal->pgMestreLogger->tabCloseRequested(principal->pgMestreLogger->indexOf(servicos->Aba(w)));
            break;
        case Fechamento::Programa: principal->close(); break;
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
    } modos[] = {{"botão", Fechamento::Botao}, {"aba", Fechamento::AbaDoGrafico}, {"programa", Fechamento::Programa}};
    // The program's end goes last: once it closed, the window is closed for good.
    for (const auto &m : modos) {
        for (const auto &r : respostas) {
            SCOPED_TRACE(std::string(m.nome) + " / " + r.nome);
            salvos.clear();
            TMDIChild *w = alterada();
            const int id = w->FId;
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
            EXPECT_TRUE(modal.last().text.contains(QStringLiteral("Existe alterações no logger")));
            EXPECT_EQ(modal.last().buttons, QStringList({"Sim", "Nao", "Cancelar"}));
            EXPECT_EQ(salvos.size(), r.salva ? 1 : 0);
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
    EXPECT_TRUE(salvos.isEmpty());
    EXPECT_TRUE(servicos->ExisteGrafico(w->FId));
    EXPECT_TRUE(w->Alterado);
}

} // namespace
