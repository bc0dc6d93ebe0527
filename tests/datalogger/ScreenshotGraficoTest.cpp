// A picture of a chart window with a generated 20-channel recording, written to the
// build folder's artifacts/ for a person to look at.

#include "CHILDWIN.h"
#include "GravacaoDeTeste.h"

#include <QImage>

using ScreenshotGrafico = JanelaFixture;

TEST_F(ScreenshotGrafico, JanelaComVinteCanais)
{
    principal->resize(1357, 791);
    TMDIChild *w = abrir(GerarGravacao(20, 2000, 50), QStringLiteral("Zembrax_Logger#0_05032024_140709.zmbx"));
    ASSERT_TRUE(w);
    w->SLScope1ChannelsClick(1);
    w->SLScope1MouseMove(40.0, 0);
    w->SLScope1->Atualizar();
    const QString pasta = QCoreApplication::applicationDirPath() + "/artifacts";
    QDir().mkpath(pasta);
    const QString arquivo = pasta + "/datalogger_20_canais.png";
    ASSERT_TRUE(principal->grab().save(arquivo)) << arquivo.toStdString();
    const QImage imagem(arquivo);
    ASSERT_FALSE(imagem.isNull());
    // The selected channel's line is drawn in its colour somewhere in the chart.
    const QColor cor = w->SLScope1->Modelo().Canal(1).Cor;
    const QImage grafico = w->SLScope1->grab().toImage();
    bool achou = false;
    for (int y = 0; y < grafico.height() && !achou; y += 1)
        for (int x = 0; x < grafico.width() && !achou; x += 1) achou = grafico.pixelColor(x, y) == cor;
    EXPECT_TRUE(achou);
}
