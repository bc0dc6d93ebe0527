/*
 * Tests of the main window's texts across languages: captions, hints and tips, notice and question
 * boxes, the status bar timers, the manual images and the preferences hook. A test picks a
 * language through ConfigLocal, either before criar() so the window starts in it, or afterwards
 * followed by CarregarTraducao to apply it again. Each test then reads what the widgets show.
 * Modal boxes are answered by a ModalScript that is filled in before the call that opens them.
 */
#include "PrincipalFixture.h"

#include "Seams.h"
#include "uAlertaDesktop.h"
#include "uConfigLocal.h"

#include <QLabel>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

using Textos = PrincipalFixture;

TEST_F(Textos, CaptionsFollowTheLanguage)
{
    // One row per check: the language to apply, the object name of the control, and the exact text
    // it must then show, line breaks and trailing spaces included.
    struct Caso {
        TIdioma idioma;
        const char *controle;
        QString esperado;
    };
    const Caso casos[] = {
        {tBR, "btnNovo", "Gerar\nNovo"},
        {tBR, "btnSalvar", "Salvar         "},
        {tBR, "tabConfig", "Configurações"},
        {tBR, "lbConfig_Motor", "Configurações do motor"},
        {tEN, "btnECU_Enviar", "Send\nto ECU"},
        {tEN, "tbManuais", "Manuals"},
        {tEN, "lbIG_CorrecaoPorMAP", "Correction by MAP "},
        {tEN, "btnDesfazerAlteracoes", "Undo\nchanges"},
        {tEN, "btnNomeMapa", "Map name"},
        {tEN, "btnInformacoes", "Information"},
        {tEN, "lbIJ_AjusteRapido", "Quick adjustment"},
        {tFR, "btnDesfazerAlteracoes", "Annuler les\nmodifications"},
        {tFR, "lbIG_AjusteRapido", "Réglage rapide"},
        {tFR, "btnInformacoes", "Informations"},
        {tFR, "btnNovo", "Générer\nnouvelle"},
        {tFR, "btnBaixarLogger", "Télécharger\njournal ECU"},
        {tFR, "lbConfig_Ignicao", "Paramètres d'allumage"},
        {tFR, "tbAtualizacao", "Mise à jour du firmware"},
        {tES, "tabConfig", "Ajustes"},
        {tES, "btnModoTempoReal", "Iniciar tiempo real"},
        {tES, "lbMapasDeIgnicao", "Ajustes de los mapas de encendido"},
        {tES, "lbConfig_Injecao", "Ajustes de inyección"},
    };
    TformPrincipal &w = criar();
    // Menu labels are found by name wherever the menu puts them.
    for (const char *nome : {"lbConfig_Motor", "lbConfig_Ignicao", "lbConfig_Injecao", "lbIG_CorrecaoPorMAP",
                             "lbMapasDeIgnicao", "lbIJ_AjusteRapido", "lbIG_AjusteRapido"}) {
        // These labels carry the names the translation looks up but start as "design", so a case
        // passes only if CarregarTraducao replaced that text wherever the menu layout holds them.
        auto *lb = new QLabel(QStringLiteral("design"));
        lb->setObjectName(QLatin1String(nome));
        w.LayoutMenu->addWidget(lb);
    }
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.controle);
        // The language is saved in the local config and then applied, and iIdioma confirms that
        // the window took it.
        ConfigLocal().SetIdioma(c.idioma);
        w.CarregarTraducao();
        EXPECT_EQ(w.iIdioma, int(c.idioma));
        QWidget *alvo = w.findChild<QWidget *>(QLatin1String(c.controle));
        ASSERT_NE(alvo, nullptr);
        QString texto;
        // A page of pgPrincipal shows its caption on the tab bar, not on itself, so it is read
        // through tabText. Tool buttons are read through text(), and anything else is read as a
        // QLabel.
        if (w.pgPrincipal->indexOf(alvo) >= 0) texto = w.pgPrincipal->tabText(w.pgPrincipal->indexOf(alvo));
        else if (auto *b = qobject_cast<QToolButton *>(alvo)) texto = b->text();
        else texto = static_cast<QLabel *>(alvo)->text();
        EXPECT_EQ(texto, c.esperado);
    }
}

TEST_F(Textos, HintsAndTipsFollowTheLanguage)
{
    TformPrincipal &w = criar();
    EXPECT_EQ(w.imgEFi_J9->toolTip(), "Dê 2 cliques para abrir o manual EFI J9");
    // The "#" that marks the menu's hints is not shown.
    w.AppHint("#Mapas de injeção -> Ajuste rápido");
    EXPECT_EQ(w.Painel(2), "Mapas de injeção -> Ajuste rápido");

    ConfigLocal().SetIdioma(tEN);
    w.CarregarTraducao();
    EXPECT_EQ(w.imgEFi_J9->toolTip(), "Double-click to open the EFI J9 manual");
    // In English the status tip repeats the tool tip.
    EXPECT_EQ(w.imgEFi_J9->statusTip(), w.imgEFi_J9->toolTip());
    w.AppHint("#Map Generator -> Generate base map.");
    EXPECT_EQ(w.Painel(2), "Map Generator -> Generate base map.");
}

TEST_F(Textos, WarningAndQuestionBoxesSpeakTheWindowsLanguage)
{
    ConfigLocal().SetIdioma(tES);
    TformPrincipal &w = criar();
    ModalScript modal;
    // Four boxes are scripted in order: Ok for the notice, then "&Sí" and "&No" for two questions.
    // The third question's box is closed without a button, which Perguntar must report as false.
    modal.click("Ok").click("&Sí").click("&No").close();
    w.MostrarMensagem("Texto do aviso");
    EXPECT_TRUE(w.Perguntar("Pergunta 1"));
    EXPECT_FALSE(w.Perguntar("Pergunta 2"));
    EXPECT_FALSE(w.Perguntar("Pergunta 3"));
    const auto &caixas = modal.shown();
    ASSERT_EQ(caixas.size(), 4);
    EXPECT_EQ(caixas[0].title, "Atención");
    // A notice chooses nothing: Ok alone.
    EXPECT_EQ(caixas[0].buttons, QStringList({"Ok"}));
    EXPECT_TRUE(caixas[0].text.contains("Texto do aviso"));
    EXPECT_EQ(caixas[1].title, "Confirmación");
    EXPECT_EQ(caixas[1].buttons, QStringList({"&Sí", "&No"}));
}

TEST_F(Textos, StatusBarMessageClearsTwoSecondsAfterTheFirstOfSeveral)
{
    ConfigLocal().SetIdioma(tFR);
    TformPrincipal &w = criar();
    w.StatusBar("primeira");
    ASSERT_TRUE(w.TimerStatusBar->isActive());
    EXPECT_EQ(w.TimerStatusBar->interval(), 2000);
    QTest::qWait(60);
    // The remaining time is sampled 60 ms in, so if the second message restarted the two-second
    // timer, the remaining time would come out larger.
    const int restante = w.TimerStatusBar->remainingTime();
    w.StatusBar("segunda");
    EXPECT_EQ(w.Painel(1), "segunda");
    // Not restarted by the second message.
    EXPECT_LE(w.TimerStatusBar->remainingTime(), restante);
    EXPECT_EQ(w.Alerta->Cabecalho(), "Succès");
    EXPECT_EQ(w.Alerta->Mensagem(), "segunda");
    EXPECT_TRUE(w.Alerta->isVisible());

    // What ended short of a success is told under the warning heading.
    w.StatusBarAviso("terceira");
    EXPECT_EQ(w.Painel(1), "terceira");
    EXPECT_EQ(w.Alerta->Cabecalho(), "Attention");

    // Invoking timeout directly runs the clearing without waiting two seconds, after which the
    // timer must be inactive.
    QMetaObject::invokeMethod(w.TimerStatusBar, "timeout");
    EXPECT_TRUE(w.Painel(1).isEmpty());
    EXPECT_FALSE(w.TimerStatusBar->isActive());
}

TEST_F(Textos, StatusTextClearsAfterThreeSeconds)
{
    TformPrincipal &w = criar();
    w.StatusTxt("Dwell gravado");
    EXPECT_EQ(w.Painel(1), "Dwell gravado");
    EXPECT_EQ(w.TimerStatus->interval(), 3000);
    ASSERT_TRUE(w.TimerStatus->isActive());
    // A plain status text, unlike StatusBar, does not raise the desktop alert.
    EXPECT_FALSE(w.Alerta->isVisible());
    QMetaObject::invokeMethod(w.TimerStatus, "timeout");
    EXPECT_TRUE(w.Painel(1).isEmpty());
    EXPECT_FALSE(w.TimerStatus->isActive());
}

TEST_F(Textos, ManualsShowWhenTheirFileExistsAndOpenThroughTheDesktop)
{
    // Only NB.pdf is created, so only imgNB is expected to be visible, and the other manual images
    // stay hidden.
    QDir().mkpath(AppPath() + "atualizacao");
    QFile nb(AppPath() + "atualizacao/NB.pdf");
    ASSERT_TRUE(nb.open(QIODevice::WriteOnly));
    nb.close();
    QList<QUrl> abertos;
    // The open-URL seam records each request instead of launching a viewer, so the local path can
    // be compared.
    SetOpenUrlHandler([&](const QUrl &u) {
        abertos << u;
        return true;
    });

    TformPrincipal &w = mostrar();
    w.pgPrincipal->setCurrentWidget(w.tbManuais);
    EXPECT_TRUE(w.imgEFi_J9->isHidden());
    EXPECT_TRUE(w.imgEFi_X9->isHidden());
    EXPECT_TRUE(w.imgWband->isHidden());
    EXPECT_FALSE(w.imgNB->isHidden());
    QTest::mouseClick(w.imgNB, Qt::LeftButton);
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(abertos[0].toLocalFile(), AppPath() + "atualizacao/NB.pdf");

    // Notices that choose nothing: "Ok" alone.
    ModalScript modal;
    modal.click("Ok").click("Ok");
    // Two Ok answers are queued: one for the not-found notice of manual 0 and one for the box
    // raised by the throwing handler below.
    w.imgManualClick(0);
    EXPECT_TRUE(modal.last().text.contains("Manual não encontrado! Favor instalar o programa novamente!"));
    EXPECT_EQ(modal.last().buttons, QStringList({"Ok"}));
    // A handler that throws must have its exception text shown in a notice with Ok alone.
    SetOpenUrlHandler([](const QUrl &) -> bool { throw Exception("Sem visualizador"); });
    w.imgManualClick(3);
    EXPECT_TRUE(modal.last().text.contains("Sem visualizador"));
    EXPECT_EQ(modal.last().buttons, QStringList({"Ok"}));
    SetOpenUrlHandler([&](const QUrl &u) {
        abertos << u;
        return true;
    });

    // Image8 opens a web address, checked only by its https scheme.
    QTest::mouseClick(w.Image8, Qt::LeftButton);
    ASSERT_EQ(abertos.size(), 2);
    EXPECT_EQ(abertos[1].scheme(), "https");
    // Resetting the seam keeps the recording handler from reaching later tests.
    SetOpenUrlHandler({});
}

TEST_F(Textos, PreferencesReloadChannelRangesAndLanguage)
{
    TformPrincipal &w = criar();
    // The hook replaces the preferences dialog and only switches to English. The click must then
    // reload the logger's channel ranges exactly once and apply the language again, as the English
    // caption shows.
    w.Ganchos.MostrarPreferencias = [] { ConfigLocal().SetIdioma(tEN); };
    QTest::mouseClick(w.btnConfigurarCoresLogger, Qt::LeftButton);
    EXPECT_EQ(datalogger->chamadas, QStringList({"CarregarEscalasCanais"}));
    EXPECT_EQ(w.btnConfigurarCoresLogger->text(), "Customize\ncolors");
}
