// The window's notices choose nothing, so they offer "Ok" alone: a Cancel under "The map
// could not be sent to the ECU" would tell the tuner he stopped something. Each notice is
// brought up as the tuner brings it up, on a real window over the simulated ECU.

#include "../ecu_image/MontarMapa.h"

#include "JanelaDeLeitura.h"
#include "ModalHelper.h"
#include "SimulatedEcu.h"
#include "uArquivosMapa.h"
#include "uArquivosMapaJanela.h"
#include "uLinkECU.h"
#include "uMenuLateral.h"
#include "uRelatorioDiagrama.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Req = SimulatedEcu::Request;
using Fault = SimulatedEcu::Fault;

class Avisos : public TJanelaDeLeitura {
protected:
    void SetUp() override
    {
        TJanelaDeLeitura::SetUp();
        InstalarDiagrama(*janela);
    }

    // The ECU plugged in and found by the link's poll, holding the default map.
    void conectar()
    {
        ecu.plug();
        ecu.setBlock(0, ImagemPadrao());
        janela->EuFTDI->TimerConectar();
        ASSERT_TRUE(janela->EuFTDI->Conectado);
    }

    void abrirMapa()
    {
        DefinirMapaAtual(MontarMapa(ImagemPadrao()));
        janela->MostrarMenu();
    }
};

TEST_F(Avisos, EveryNoticeOffersOkAlone)
{
    struct TCaso {
        const char *Nome;
        std::function<void()> Agir;
        const char *Texto;
        // The questions on the way, answered as a tuner who goes on.
        std::function<void(ModalScript &)> Responder = {};
    };
    const TCaso casos[] = {
        {"salvar como sem mapa", [&] { janela->ArquivosMapa->Arquivos().SalvarComo(); },
         "Favor carregar ou criar um novo \"MAPA\"!"},
        {"diagrama sem mapa",
         [&] { GerarDiagrama(nullptr, janela->iIdioma, [&](const QString &t) { janela->MostrarMensagem(t); }); },
         "Nenhum \"MAPA\" aberto para gerar um diagrama!"},
        {"modo DEBUG", [&] { QTest::keyClick(janela.get(), Qt::Key_F7); }, "Modo DEBUG habilitado!"},
        {"modo DEBUG desligado", [&] { QTest::keyClick(janela.get(), Qt::Key_F7); }, "Modo DEBUG desabilitado!"},
        {"falha ao baixar",
         [&] {
             conectar();
             ecu.failNext(Req::MapBlock0Request, Fault::wrongLength(100));
             janela->btnECU_Baixar->click();
         },
         "Não foi possível baixar o mapa da ECU."},
        {"enviado sem partes",
         [&] {
             abrirMapa();
             janela->btnECU_Enviar->click();
         },
         "Enviado sem estas partes", [](ModalScript &m) { m.click(QStringLiteral("&Não")); }},
        {"falha ao enviar",
         [&] {
             ecu.failNext(Req::UploadStep, Fault::wrongLength(10), 100);
             janela->btnECU_Enviar->click();
         },
         "Não foi possível enviar o mapa para a ECU.", [](ModalScript &m) { m.click(QStringLiteral("&Não")); }},
        {"touch recusado",
         [&] {
             janela->LinkECU->dsPICBootloader.Conectado = true;
             janela->LinkECU->dsPICBootloader.ModeloECU = QStringLiteral("J9");
             janela->btnLoggerTouch->click();
             janela->LinkECU->dsPICBootloader.Conectado = false;
         },
         "A injeção conectada não possui display touch!"},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.Nome);
        ModalScript modal;
        if (c.Responder) c.Responder(modal);
        modal.otherwise([](QDialog *) { return int(QDialog::Accepted); });
        c.Agir();
        QApplication::processEvents();
        const auto aviso = std::find_if(modal.shown().begin(), modal.shown().end(), [&c](const ShownDialog &d) {
            return d.objectName == QLatin1String("MostrarMensagem") && d.text.contains(QString::fromUtf8(c.Texto));
        });
        ASSERT_NE(aviso, modal.shown().end());
        EXPECT_EQ(aviso->title, QStringLiteral("Atenção"));
        EXPECT_EQ(aviso->buttons, QStringList{QStringLiteral("Ok")});
    }
}

} // namespace
