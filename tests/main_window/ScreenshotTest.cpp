#include "PrincipalFixture.h"
#include "TempoRealTeste.h"

#include "EuInstrumentos.h"
#include "Artefatos.h"
#include "VerificacaoVisual.h"

#include "AppEnv.h"
#include "uConstantes.h"
#include "uAlertaDesktop.h"
#include "uConfigLocal.h"
#include "uCores.h"
#include "uMenuLateral.h"
#include "uZembrax.h"
#include "uFormAbertura.h"
#include "uFormIdiomaDlg.h"

#include <QTimer>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>

// The window shown for a picture: the start-up about box and update check would open a
// box nobody answers once a loaded machine lets their timers fire.
class Screenshot : public PrincipalFixture {
protected:
    TformPrincipal &mostrar()
    {
        TformPrincipal &w = PrincipalFixture::mostrar();
        w.TimerAbout->stop();
        w.TimerAtualizacao->stop();
        return w;
    }
};

// The pictures land in the build folder's artifacts/ for a person to look at.
TEST_F(Screenshot, MainWindowSplashAndLanguageDialogRender)
{
    TformPrincipal &w = mostrar();
    w.resize(1357, 791);
    QApplication::processEvents();
    const QImage tela(SalvarArtefato(w, "formPrincipal"));
    ASSERT_FALSE(tela.isNull());
    EXPECT_EQ(tela.size(), QSize(1357, 791));
    // The logo page is on the palette's dark background.
    const QPoint canto = w.jvPagePrincipal->mapTo(&w, QPoint(4, 4));
    EXPECT_EQ(tela.pixelColor(canto), TCores::Fundo());

    TformSplach splash;
    splash.MostrarBandeira(0);
    splash.Passo(48, "Carregando formulários...");
    EXPECT_FALSE(QImage(SalvarArtefato(splash, "formSplach")).isNull());

    TformIdiomaDlg idioma;
    EXPECT_FALSE(QImage(SalvarArtefato(idioma, "formIdiomaDlg")).isNull());
}

namespace {

// The labels of the left menu that reach beyond what its scroll area shows.
QStringList RotulosForaDoMenu(const TformPrincipal &w)
{
    QStringList out;
    const QWidget *vista = w.pnlLeft->viewport();
    for (const QLabel *l : w.pnlLeft->widget()->findChildren<QLabel *>()) {
        if (!l->isVisibleTo(w.pnlLeft->widget()) || l->text().isEmpty()) continue;
        const QRect r(l->mapTo(vista, QPoint(0, 0)), l->size());
        if (r.right() >= vista->width()) out << l->objectName() + QStringLiteral(": ") + l->text();
    }
    return out;
}

} // namespace

// The menu with a map open, in French (its longest headings), beside the scroll bar.
TEST_F(Screenshot, LeftMenuInFrenchShowsEveryTextWholeBesideItsScrollBar)
{
    escreverConfig("Idioma", "FR");
    escreverConfig("IdiomaInformado", "1");
    TformPrincipal &w = mostrar();
    w.resize(1357, 791);
    auto mapa = std::make_unique<TZembrax>();
    mapa->Configuracoes.NumeroCilindro = 4;
    DefinirMapaAtual(std::move(mapa));
    w.MostrarMenu();
    QApplication::processEvents();
    ASSERT_TRUE(w.pnlLeft->verticalScrollBar()->isVisible());
    EXPECT_EQ(RotulosForaDoMenu(w), QStringList());
    EXPECT_EQ(TextosCortados(w.pnlLeft->widget()), QStringList());
    SalvarArtefato(w, "formPrincipal_menu_fr");
}

// A click on another entry takes the highlight off the one clicked before.
TEST_F(Screenshot, LeftMenuHighlightsOnlyTheEntryClickedLast)
{
    escreverConfig("IdiomaInformado", "1");
    TformPrincipal &w = mostrar();
    w.resize(1357, 791);
    DefinirMapaAtual(std::make_unique<TZembrax>());
    w.MostrarMenu();
    TMenuLateral *menu = MenuLateral(w);
    ASSERT_NE(menu, nullptr);
    const auto corDoTexto = [&](const char *nome) {
        QLabel *l = w.pnlLeft->widget()->findChild<QLabel *>(QLatin1String(nome));
        l->ensurePolished();
        return l->palette().color(l->foregroundRole());
    };
    QLabel *rpm = w.pnlLeft->widget()->findChild<QLabel *>(QStringLiteral("lbIJ_CorrecaoRPM"));
    ASSERT_NE(rpm, nullptr);
    QTest::mouseClick(rpm, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(corDoTexto("lbIJ_CorrecaoRPM"), TCores::Injecao());
    QTest::mouseClick(w.pnlLeft->widget()->findChild<QLabel *>(QStringLiteral("lbIG_MapaPrincipal")), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(corDoTexto("lbIG_MapaPrincipal"), TCores::Ignicao());
    EXPECT_EQ(corDoTexto("lbIJ_CorrecaoRPM"), TCores::Texto());
    SalvarArtefato(w, "formPrincipal_menu");
}

namespace {

// The buttons of a row that are narrower than a line of their text.
QStringList BotoesCortados(const QWidget *barra)
{
    QStringList out;
    for (const QToolButton *b : barra->findChildren<QToolButton *>()) {
        if (!b->isVisibleTo(barra)) continue;
        const QFontMetrics fm(b->font());
        for (const QString &linha : b->text().split(QLatin1Char('\n')))
            if (fm.horizontalAdvance(linha) > b->width()) {
                out << b->objectName() + QStringLiteral(": ") + b->text();
                break;
            }
    }
    return out;
}

} // namespace

// A row of tool buttons longer than the window scrolls: no button is ever narrower than
// its text, in any language. At the usual width both rows fit; the datalogger row scrolls
// in a narrower window, and the logo at its end is shown whole or not at all, also when a
// language switched in a window of the same size makes the row longer (1435 px: room for
// the logo in some languages only).
TEST_F(Screenshot, ToolBarRowsScrollRatherThanCutAButton)
{
    TformPrincipal &w = mostrar();
    const auto verificar = [&](QWidget *barra, bool rola) {
        auto *rolagem = qobject_cast<QScrollArea *>(barra->parentWidget()->parentWidget());
        ASSERT_NE(rolagem, nullptr);
        EXPECT_EQ(BotoesCortados(barra).join(QStringLiteral("; ")).toStdString(), "");
        EXPECT_EQ(rolagem->horizontalScrollBar()->isVisible(), rola);
        if (barra == w.ScroolMapas) {
            // The mail button, which the window's network part puts in the row, is one of the row's.
            const auto *email = barra->findChild<QToolButton *>(QStringLiteral("btnEnviarMapaEmail"));
            ASSERT_NE(email, nullptr);
            EXPECT_EQ(email->height(), w.btnSalvarComo->height());
            EXPECT_GE(email->width(), 56);
        }
        if (barra != w.ScroolTop) return;
        // The logo takes its width and a spacing; it shows whenever the row has room for it.
        const int logo = w.Image5->minimumSizeHint().width() + barra->layout()->spacing();
        const int semLogo = barra->layout()->minimumSize().width() - (w.Image5->isVisible() ? logo : 0);
        EXPECT_EQ(w.Image5->isVisible(), semLogo + logo <= rolagem->viewport()->width());
        if (w.Image5->isVisible()) {
            const QRect r(w.Image5->mapTo(rolagem->viewport(), QPoint(0, 0)), w.Image5->size());
            EXPECT_TRUE(rolagem->viewport()->rect().contains(r));
            EXPECT_GE(w.Image5->width(), w.Image5->pixmap().width());
        }
    };
    w.pgPrincipal->setCurrentWidget(w.tbDatalogger);
    w.resize(1435, 791);
    QApplication::processEvents();
    for (TIdioma idioma : {tBR, tEN, tFR, tES, tBR}) {
        SCOPED_TRACE(int(idioma));
        ConfigLocal().SetIdioma(idioma);
        w.CarregarTraducao();
        // The buttons, then the logo, then the scroll bar: each settles on a turn of its own.
        for (int turno = 0; turno < 3; ++turno) QApplication::processEvents();
        {
            SCOPED_TRACE("switched at 1435 px");
            verificar(w.ScroolTop, false);
        }
        const struct {
            QWidget *aba;
            QWidget *barra;
            int largura;
            bool rola;
        } casos[] = {{w.tbECU, w.ScroolMapas, 1357, false},
                     {w.tbDatalogger, w.ScroolTop, 1357, false},
                     {w.tbDatalogger, w.ScroolTop, 1100, true},
                     {w.tbDatalogger, w.ScroolTop, 1435, false}};
        for (const auto &c : casos) {
            SCOPED_TRACE(QStringLiteral("%1, %2 px").arg(c.barra->objectName()).arg(c.largura).toStdString());
            w.pgPrincipal->setCurrentWidget(c.aba);
            w.resize(c.largura, 791);
            QApplication::processEvents();
            verificar(c.barra, c.rola);
            if (idioma == tBR && c.barra == w.ScroolTop && c.largura == 1357)
                SalvarArtefato(w, "formPrincipal_datalogger");
        }
    }
}

// The pictures of the tabs not shown at start are drawn when their tab first shows,
// at the size their labels kept meanwhile (the manuals installed, so every cover shows).
TEST_F(Screenshot, PicturesOfTheHiddenTabsDrawnWhenTheirTabShows)
{
    for (const QString &manual : {sManualJ9, sManualX9, sManualWB, sManualNB}) {
        const QString arquivo = ArquivoDoPrograma(manual);
        QDir().mkpath(QFileInfo(arquivo).path());
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    TformPrincipal &w = mostrar();
    w.resize(1357, 791);
    QApplication::processEvents();
    const struct {
        QWidget *aba;
        QList<QLabel *> imagens;
        const char *arquivo;
    } casos[] = {{w.tbManuais, {w.Image8, w.imgEFi_J9, w.imgEFi_X9, w.imgWband, w.imgNB}, "formPrincipal_manuais"},
                 {w.tabConfig, {w.Image3}, "formPrincipal_configuracoes"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.arquivo);
        for (QLabel *img : c.imagens) EXPECT_TRUE(img->pixmap().isNull()) << img->objectName().toStdString();
        const QList<QSize> tamanhos = [&] {
            QList<QSize> t;
            for (QLabel *img : c.imagens) t << img->sizeHint();
            return t;
        }();
        w.pgPrincipal->setCurrentWidget(c.aba);
        QApplication::processEvents();
        for (qsizetype i = 0; i < c.imagens.size(); ++i) {
            QLabel *img = c.imagens[i];
            SCOPED_TRACE(img->objectName().toStdString());
            ASSERT_FALSE(img->pixmap().isNull());
            EXPECT_EQ(img->pixmap().size(), tamanhos[i]);
            EXPECT_EQ(img->sizeHint(), tamanhos[i]);
            // Drawn: not one colour all over.
            const QImage desenho = img->pixmap().toImage();
            EXPECT_NE(desenho.pixel(0, 0), desenho.pixel(desenho.width() / 2, desenho.height() / 2));
        }
        for (QLabel *img : c.imagens) EXPECT_TRUE(img->isVisible()) << img->objectName().toStdString();
        EXPECT_FALSE(QImage(SalvarArtefato(w, c.arquivo)).isNull());
    }
}

// No ECU and no manual: the firmware tab says that an ECU must be connected and what
// its button does, with a percentage that reads on its bar; the manuals tab says that
// none is installed and where they go, on the dark background. In English as well.
TEST_F(Screenshot, FirmwareAndManualsTabsSayWhatIsMissing)
{
    TformPrincipal &w = mostrar();
    w.resize(1357, 791);
    w.pgPrincipal->setCurrentWidget(w.tbAtualizacao);
    QApplication::processEvents();
    ASSERT_FALSE(w.btnBootloaderAtualizar->isEnabled());
    EXPECT_EQ(w.Progress->text(), QStringLiteral("0%"));
    EXPECT_EQ(FalhasVisuais(w.tbAtualizacao), QStringList());
    SalvarArtefato(w, QStringLiteral("formPrincipal_firmware_sem_ecu"));
    const auto texto = [&](QWidget *aba, const char *nome) {
        auto *l = aba->findChild<QLabel *>(QLatin1String(nome));
        EXPECT_TRUE(l && l->isVisible()) << nome;
        return l && l->isVisible() ? l->text() : QString();
    };
    const QString pacotes = QDir::toNativeSeparators(ArquivoDoPrograma(QStringLiteral("Atualizacao")));
    QString aviso = texto(w.tbAtualizacao, "lbBootloaderAviso");
    EXPECT_TRUE(aviso.startsWith(QStringLiteral("Conecte a ECU pelo cabo USB"))) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(QStringLiteral("\"Atualizar firmware\" grava na ECU")));
    EXPECT_TRUE(aviso.contains(pacotes));

    w.pgPrincipal->setCurrentWidget(w.tbManuais);
    QApplication::processEvents();
    for (QLabel *capa : {w.imgEFi_J9, w.imgEFi_X9, w.imgWband, w.imgNB}) EXPECT_FALSE(capa->isVisible());
    // The panel under the covers is the page's dark background, not a light one.
    const QImage tela = w.grab().toImage();
    const QWidget *capas = w.imgEFi_J9->parentWidget();
    const QPoint fundo = capas->mapTo(&w, QPoint(capas->width() - 5, capas->height() - 5));
    EXPECT_EQ(tela.pixelColor(fundo), TCores::Fundo());
    EXPECT_EQ(FalhasVisuais(w.tbManuais), QStringList());
    SalvarArtefato(w, QStringLiteral("formPrincipal_manuais_sem_manual"));
    QString manuais = texto(w.tbManuais, "lbSemManuais");
    EXPECT_TRUE(manuais.startsWith(QStringLiteral("Nenhum manual instalado."))) << manuais.toStdString();
    EXPECT_TRUE(manuais.contains(QDir::toNativeSeparators(ArquivoDoPrograma(QStringLiteral("manuais"))) +
                                 QStringLiteral(" (J9.pdf, X9.pdf)")))
        << manuais.toStdString();
    EXPECT_TRUE(manuais.contains(QStringLiteral("(WB.pdf, NB.pdf)")));

    escreverConfig("Idioma", "EN");
    w.CarregarTraducao();
    QApplication::processEvents();
    manuais = texto(w.tbManuais, "lbSemManuais");
    EXPECT_TRUE(manuais.startsWith(QStringLiteral("No manual installed."))) << manuais.toStdString();
    aviso = w.tbAtualizacao->findChild<QLabel *>(QStringLiteral("lbBootloaderAviso"))
                ? w.tbAtualizacao->findChild<QLabel *>(QStringLiteral("lbBootloaderAviso"))->text()
                : QString();
    EXPECT_TRUE(aviso.startsWith(QStringLiteral("Connect the ECU"))) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(QStringLiteral("\"Update firmware\" writes")));
    EXPECT_EQ(FalhasVisuais(w.tbManuais), QStringList());
    SalvarArtefato(w, QStringLiteral("formPrincipal_manuais_sem_manual_en"));
}

// A long message, then one of two lines after a save: the bar keeps its one line (and
// the menu its height), shows what fits, and the whole message in its tooltip.
TEST_F(Screenshot, StatusBarKeepsOneLineAndShowsTheWholeMessageInItsTooltip)
{
    TformPrincipal &w = mostrar();
    w.resize(1357, 791);
    DefinirMapaAtual(std::make_unique<TZembrax>());
    w.MostrarMenu();
    QApplication::processEvents();
    const int alturaBarra = w.Status->height();
    const int alturaMenu = w.pnlLeft->height();
    auto *painel = w.Status->findChild<QLabel *>(QStringLiteral("Painel1"));
    ASSERT_NE(painel, nullptr);
    const QString mensagens[] = {
        QStringLiteral("Mapa gerado com sucesso! O mapa não foi salvo, salve-o antes de enviar para a ECU."),
        QStringLiteral("Mapa salvo com sucesso!\r\n") + AppPath() + QStringLiteral("mapas/Mapa de arrancada.mzmbx")};
    for (const QString &m : mensagens) {
        SCOPED_TRACE(m.toStdString());
        w.StatusBar(m);
        QApplication::processEvents();
        EXPECT_EQ(w.Painel(1), m);
        EXPECT_EQ(painel->toolTip(), m);
        EXPECT_FALSE(painel->text().contains(u'\n'));
        EXPECT_TRUE(painel->text().startsWith(m.left(10)));
        EXPECT_EQ(w.Status->height(), alturaBarra);
        EXPECT_EQ(w.pnlLeft->height(), alturaMenu);
        EXPECT_EQ(TextosCortados(w.Status), QStringList());
    }
    w.Alerta->hide();
    SalvarArtefato(w, QStringLiteral("formPrincipal_status"));
}

using ScreenshotTempoReal = TempoRealFixture;

// With an ECU the firmware tab only says what its button does.
TEST_F(ScreenshotTempoReal, FirmwareTabWithAnEcuSaysWhatTheButtonDoes)
{
    TformPrincipal &w = conectada();
    w.resize(1357, 791);
    w.pgPrincipal->setCurrentWidget(w.tbAtualizacao);
    QApplication::processEvents();
    EXPECT_TRUE(w.btnBootloaderAtualizar->isEnabled());
    auto *aviso = w.tbAtualizacao->findChild<QLabel *>(QStringLiteral("lbBootloaderAviso"));
    ASSERT_NE(aviso, nullptr);
    EXPECT_TRUE(aviso->text().startsWith(QStringLiteral("\"Atualizar firmware\" grava na ECU")))
        << aviso->text().toStdString();
    EXPECT_EQ(FalhasVisuais(w.tbAtualizacao), QStringList());
    SalvarArtefato(w, QStringLiteral("formPrincipal_firmware_com_ecu"));
}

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

    const QImage tela(SalvarArtefato(w, "formPrincipalTempoReal"));
    ASSERT_FALSE(tela.isNull());
    // The two-step LED is lit red.
    const TEuLed *corte = painel(w).ledCorte;
    const QColor led = tela.pixelColor(corte->mapTo(&w, QPoint(8, corte->height() / 2)));
    EXPECT_GT(led.red(), 200);
    EXPECT_LT(led.green(), 150);
}
