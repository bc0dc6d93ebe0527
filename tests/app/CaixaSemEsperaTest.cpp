// A box that says an operation failed comes alone: the wait or progress window of that
// operation is gone from sight while the box is shown. "Não foi possível abrir o logger do
// PC..." stood beside "Aguarde... Carregando "Logger" do PC". Every operation that shows a
// wait or progress window and can end in a box, brought to that box as a tuner brings it,
// on a real window over the simulated ECU.

#include "../ecu_image/MontarMapa.h"
#include "../ecu_link/PacoteFirmwareTeste.h"

#include "JanelaDeEspera.h"
#include "JanelaDeLeitura.h"
#include "ModalHelper.h"
#include "SimulatedEcu.h"
#include "EuComboEdit.h"
#include "EuStdCtrls.h"
#include "uFormMesclarLoggers.h"
#include "uLinkECU.h"

#include <QApplication>
#include <QFileDialog>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Req = SimulatedEcu::Request;
using Fault = SimulatedEcu::Fault;

// The wait and progress windows in sight now, by their texts.
QStringList EsperasVisiveis()
{
    QStringList r;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<TJanelaDeEspera *>(w) && w->isVisible()) r << DescribeDialog(static_cast<QDialog *>(w)).text;
    return r;
}

// Counts the wait and progress windows shown.
struct TEsperasMostradas : QObject {
    int n = 0;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && qobject_cast<TJanelaDeEspera *>(o)) ++n;
        return false;
    }
};

class CaixaSemEspera : public TJanelaDeLeitura {
protected:
    // The ECU plugged in and found by the link's poll, holding the default map.
    void conectar()
    {
        if (janela->EuFTDI->Conectado) return;
        ecu.plug();
        ecu.setBlock(0, ImagemPadrao());
        janela->EuFTDI->TimerConectar();
        ASSERT_TRUE(janela->EuFTDI->Conectado);
    }
};

TEST_F(CaixaSemEspera, NoWaitOrProgressWindowStandsBesideTheBoxThatEndsItsOperation)
{
    const QString ruim = pasta.filePath(QStringLiteral("Ruim.zmbx"));
    EscreverArquivo(ruim, QByteArray("isto nao e um logger"));
    struct TCaso {
        const char *nome;
        std::function<void()> agir;
        const char *caixa; // the box that ends the operation
        // The questions before the operation, answered as a tuner who goes on.
        std::function<void(ModalScript &)> responder = {};
    };
    const TCaso casos[] = {
        {"a recording opened from the PC", [&] { janela->btnAbrirLogger->click(); },
         "Não foi possível abrir o logger do PC"},
        {"a comparison of a recording that does not load", [&] { janela->btnMesclarLoggers->click(); },
         "Não foi possível abrir o logger do PC"},
        {"the ECU's logger with no page",
         [&] {
             conectar();
             QByteArray pagina = SimulatedEcu::loggerPage(0, 0);
             pagina[20] = 0; // no sample period
             ecu.setLoggerPages({pagina});
             janela->btnBaixarLogger->click();
         },
         "Não foi possível abrir o logger da ECU"},
        {"the map download",
         [&] {
             conectar();
             ecu.failNext(Req::MapBlock0Request, Fault::wrongLength(100));
             janela->btnECU_Baixar->click();
         },
         "Não foi possível baixar o mapa da ECU."},
        {"the map upload",
         [&] {
             conectar();
             DefinirMapaAtual(MontarMapa(ImagemPadrao()));
             janela->MostrarMenu();
             ecu.failNext(Req::UploadStep, Fault::wrongLength(10), 100);
             janela->btnECU_Enviar->click();
         },
         "Não foi possível enviar o mapa para a ECU.", [](ModalScript &m) { m.click(QStringLiteral("&Não")); }},
        {"a recording named on the command line",
         [&] {
             janela.reset();
             janela = std::make_unique<TformPrincipal>(&ecu);
             servicos = &InstalarDatalogger(*janela);
             janela->Parametros = QStringList{ruim};
             janela->show();
             QApplication::processEvents();
         },
         "Não foi possível abrir o logger do PC"},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.nome);
        TEsperasMostradas mostradas;
        qApp->installEventFilter(&mostradas);
        QStringList aoLado; // the wait windows in sight as each box was shown
        ModalScript modal;
        if (c.responder) c.responder(modal);
        modal.otherwise([&](QDialog *d) {
            if (auto *arquivo = qobject_cast<QFileDialog *>(d)) {
                arquivo->selectFile(ruim);
                return int(QDialog::Accepted);
            }
            if (auto *comparar = qobject_cast<TformMesclarLoggers *>(d)) {
                comparar->edtNome->setText(QStringLiteral("Comparacao"));
                comparar->edtLogger1->setText(ruim);
                comparar->edtLogger2->setText(ruim);
                comparar->ckbRPM->setChecked(true);
                return int(mrOk);
            }
            for (const QString &espera : EsperasVisiveis())
                aoLado << DescribeDialog(d).text + QStringLiteral(" beside ") + espera;
            return int(QDialog::Accepted);
        });
        c.agir();
        QApplication::processEvents();
        qApp->removeEventFilter(&mostradas);
        EXPECT_GT(mostradas.n, 0) << "the operation showed no wait window";
        EXPECT_TRUE(std::any_of(modal.shown().begin(), modal.shown().end(), [&c](const ShownDialog &d) {
            return d.text.contains(QString::fromUtf8(c.caixa));
        })) << "no box said \"" << c.caixa << "\"; shown: " << [&] {
            QStringList t;
            for (const ShownDialog &d : modal.shown()) t << d.className + u':' + d.text;
            return t.join(u'|').toStdString();
        }();
        EXPECT_TRUE(aoLado.isEmpty()) << aoLado.join(u'\n').toStdString();
        EXPECT_TRUE(EsperasVisiveis().isEmpty()) << "left up: " << EsperasVisiveis().join(u'|').toStdString();
    }
}

} // namespace
