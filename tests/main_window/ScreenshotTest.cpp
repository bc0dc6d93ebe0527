#include "PrincipalFixture.h"
#include "TempoRealTeste.h"

#include "EuInstrumentos.h"
#include "uCores.h"
#include "uFormAbertura.h"
#include "uFormIdiomaDlg.h"

#include <QImage>
#include <QStackedWidget>

namespace {

QString salvar(QWidget &w, const QString &nome)
{
    const QString pasta = QCoreApplication::applicationDirPath() + "/artifacts";
    QDir().mkpath(pasta);
    const QString arquivo = pasta + "/" + nome;
    EXPECT_TRUE(w.grab().save(arquivo)) << arquivo.toStdString();
    return arquivo;
}

} // namespace

using Screenshot = PrincipalFixture;

// The pictures land in the build folder's artifacts/ for a person to look at.
TEST_F(Screenshot, MainWindowSplashAndLanguageDialogRender)
{
    TformPrincipal &w = mostrar();
    w.resize(1357, 791);
    QApplication::processEvents();
    const QImage tela(salvar(w, "formPrincipal.png"));
    ASSERT_FALSE(tela.isNull());
    EXPECT_EQ(tela.size(), QSize(1357, 791));
    // The logo page is on the palette's dark background.
    const QPoint canto = w.jvPagePrincipal->mapTo(&w, QPoint(4, 4));
    EXPECT_EQ(tela.pixelColor(canto), TCores::Fundo());

    TformSplach splash;
    splash.MostrarBandeira(0);
    splash.Passo(48, "Carregando formulários...");
    EXPECT_FALSE(QImage(salvar(splash, "formSplach.png")).isNull());

    TformIdiomaDlg idioma;
    EXPECT_FALSE(QImage(salvar(idioma, "formIdiomaDlg.png")).isNull());
}

using ScreenshotTempoReal = TempoRealFixture;

// Real time on, the panel showing a reply with every instrument off its rest position.
TEST_F(ScreenshotTempoReal, MainWindowWithRealTimePanel)
{
    ecu.setRealTimeFrame(QuadroTrabalhado());
    TformPrincipal &w = conectada();
    w.resize(1357, 791);
    ligar(w);
    tick(w);
    QApplication::processEvents();
    ASSERT_EQ(w.pnlTempoReal->height(), 215);

    const QImage tela(salvar(w, "formPrincipalTempoReal.png"));
    ASSERT_FALSE(tela.isNull());
    // The two-step LED is lit red.
    const TEuLed *corte = painel(w).ledCorte;
    const QColor led = tela.pixelColor(corte->mapTo(&w, QPoint(8, corte->height() / 2)));
    EXPECT_GT(led.red(), 200);
    EXPECT_LT(led.green(), 150);
}
