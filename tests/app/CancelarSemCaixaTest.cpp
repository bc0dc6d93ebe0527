// A cancel the tuner chose is not told back to him: after his No, Escape or Cancel no box
// says "cancelled" (or that he chose nothing). Every such path of the program, in the real
// window: the questions he answered are the only boxes, and nothing changed.

#include "JanelaDeLeitura.h"

#include "../ecu_link/PacoteFirmwareTeste.h"
#include "AppEnv.h"
#include "EuWaitDlg.h"
#include "uBootloaderECU.h"
#include "uFormEmailDlg.h"
#include "uFormSondaLambda.h"

#include <QPushButton>
#include <QTcpServer>
#include <QTimer>
#include <QToolButton>

namespace {

// Fixture over the real window with the diagram installed; abrirMapa makes a map built from the
// default image current and shows the window's menu.
class CancelarSemCaixa : public TJanelaDeLeitura {
protected:
    void SetUp() override
    {
        TJanelaDeLeitura::SetUp();
        // Runs after the base SetUp, because that is where the window it installs on is made.
        InstalarDiagrama(*janela);
    }

    void abrirMapa()
    {
        DefinirMapaAtual(MontarMapa(ImagemPadrao()));
        janela->MostrarMenu();
    }
};

// Fills the mail dialog, presses Enviar and, while the mail waits on a server that never
// answers, the wait box's Cancel; then leaves the dialog.
int EnviarECancelar(QDialog *d)
{
    // EXPECT_NE does not stop the test, so a dialog of any other class is rejected here rather
    // than dereferenced.
    auto *f = qobject_cast<TFormEmailDlg *>(d);
    EXPECT_NE(f, nullptr);
    if (!f) return QDialog::Rejected;
    f->edtDestinatario_Email->setText(QStringLiteral("oficina@example.com"));
    // The click on Enviar only returns once the mail ends, so the Cancel has to come from this
    // timer. Every 50 ms it looks through the top-level widgets for a visible FBtnCancel, clicks
    // it, and stops so the button is pressed once.
    QTimer cancelar;
    QObject::connect(&cancelar, &QTimer::timeout, [&cancelar] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *b = w->findChild<QPushButton *>(QStringLiteral("FBtnCancel")); b && b->isVisible()) {
                cancelar.stop();
                b->click();
            }
    });
    cancelar.start(50);
    f->btnEnviar->click();
    // A cancel must leave the mail dialog open, with no box over it.
    EXPECT_TRUE(f->isVisible()) << "a cancelled mail leaves its dialog open";
    f->reject();
    // After reject the result is Rejected, which becomes this dialog's answer in the modal script.
    return f->result();
}

TEST_F(CancelarSemCaixa, NoBoxTellsTheTunerHeCancelled)
{
    // It listens on a free localhost port. The mail account below points at it, so the send waits
    // until it is cancelled.
    QTcpServer mudo; // takes the connection and never says a word
    ASSERT_TRUE(mudo.listen(QHostAddress::LocalHost));
    const QString mapaEmail = pasta.filePath(QStringLiteral("email.mzmbx"));
    EscreverArquivo(mapaEmail, QByteArray("mapa"));

    // Set by comMapa so that mapaAberto can check the very same map is still current after the
    // tuner's No or Escape.
    const TZembrax *aberto = nullptr;
    struct TCaso {
        const char *nome;
        std::function<void()> preparar;
        std::function<void(ModalScript &)> responder; // the tuner's answers: his cancel last
        std::function<void()> agir;
        int perguntas;                   // the boxes he answered
        std::function<bool()> nadaMudou;
    };
    // With tecla 0 the question is answered by clicking Não; any other value presses that key.
    const auto responderFechar = [](int tecla) {
        return [tecla](ModalScript &m) {
            if (tecla) m.key(tecla);
            else m.click(QStringLiteral("Não"));
        };
    };
    const auto fecharMapa = [&] { janela->btnFecharMapa->click(); };
    const auto mapaAberto = [&] { return MapaAtual() && MapaAtual() == aberto; };
    const auto comMapa = [&] {
        abrirMapa();
        aberto = MapaAtual();
    };
    const TCaso casos[] = {
        {"close the map: No", comMapa, responderFechar(0), fecharMapa, 1, mapaAberto},
        {"close the map: Escape", comMapa, responderFechar(Qt::Key_Escape), fecharMapa, 1, mapaAberto},
        {"start choice closed", [] { DefinirMapaAtual(nullptr); }, [](ModalScript &m) { m.close(); },
         [&] { MenuLateral(*janela)->Clicar(QStringLiteral("lbIJ_AjusteRapido")); }, 1, [] { return !MapaAtual(); }},
        {"probe type not chosen",
         [&] {
             comMapa();
             MapaAtual()->AjustesAdicionais.ConfiguracaoSondaLambda.TipoDeSonda = tsDesligada;
             MapaAtual()->AjustesAdicionais.MalhaFechadaPorSonda.Ativado = false;
             MenuLateral(*janela)->Clicar(QStringLiteral("lbAA_MalhaFechada"));
         },
         [](ModalScript &m) {
             // Two boxes are answered here: Sim to the first question and Escape on the next, so
             // this case expects two.
             m.click(QStringLiteral("Sim")).key(Qt::Key_Escape);
         },
         [&] { janela->findChild<TFormMalhaFechada *>()->Check(QStringLiteral("ckbAtivado"))->click(); }, 2,
         [&] {
             return MapaAtual()->AjustesAdicionais.ConfiguracaoSondaLambda.TipoDeSonda == tsDesligada &&
                    !janela->findChild<TFormMalhaFechada *>()->Check(QStringLiteral("ckbAtivado"))->isChecked();
         }},
        {"firmware of the same version: No",
         [&] {
             ecu.plug();
             janela->EuFTDI->TimerConectar();
             ASSERT_TRUE(janela->EuFTDI->Conectado);
             ASSERT_TRUE(janela->btnBootloaderAtualizar->isEnabled());
             QDir().mkpath(AppPath() + QStringLiteral("atualizacao"));
             // The ECU is plugged in and the package is written beforehand. After the tuner's No,
             // nadaMudou checks that no BootErase request ever reached the ECU.
             EscreverArquivo(TBootloaderECU::ArquivoPacote(efiJ9),
                           PacoteFirmware(Registros(QStringLiteral("J9"), QStringLiteral("8.52.0"),
                                                    QuadrosPrograma(ImagemFirmware(64), SimulatedEcu::kPhysicalFlash, 400)),
                                          dfBinary));
         },
         [](ModalScript &m) { m.click(QStringLiteral("Não")); }, [&] { janela->btnBootloaderAtualizar->click(); }, 1,
         [&] { return ecu.count(SimulatedEcu::Request::BootErase) == 0; }},
        {"mail sending cancelled", {}, [](ModalScript &m) { m.answer(EnviarECancelar); },
         [&] {
             TContaRede conta{QStringLiteral("127.0.0.1"), mudo.serverPort(), QStringLiteral("conta@example.com"),
                              QStringLiteral("segredo"), QString()};
             // A cancelled send makes EnviarMapaPorEmail return false.
             EXPECT_FALSE(EnviarMapaPorEmail(mapaEmail, conta));
         },
         1, [] { return true; }},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.preparar) c.preparar();
        ModalScript modal;
        // The answers are queued before agir, so they are ready when the first box comes up.
        c.responder(modal);
        c.agir();
        QApplication::processEvents();
        EXPECT_EQ(modal.shown().size(), c.perguntas);
        // mid skips the boxes he answered. Each box left after them is one the program showed
        // after his cancel, and it is reported by its title and text.
        for (const ShownDialog &d : modal.shown().mid(c.perguntas))
            ADD_FAILURE() << "box after the cancel: " << d.title.toStdString() << ": " << d.text.toStdString();
        EXPECT_TRUE(c.nadaMudou());
    }
}

} // namespace
