#pragma once
// A main window as a tuner has it, on the test's display: shown at 1357 x 791 with the
// datalogger installed, Portuguese chosen, a temporary folder for recordings; the
// language switched as the preferences switch it.

#include "../datalogger/GravacaoDeTeste.h"

#include "CHILDWIN.h"
#include "SimulatedEcu.h"
#include "SysUtils.h"
#include "ModalHelper.h"
#include "uArquivoDatalog.h"
#include "uConfigLocal.h"
#include "uMenuLateral.h"
#include "uModulos.h"
#include "uServicosGraficos.h"
#include "uformPrincipal.h"
#include "uRegistroFormularios.h"
#include "uZembrax.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QStackedWidget>
#include <gtest/gtest.h>
#include <functional>

// Clicks every entry of the window's left menu in turn and hands its page on; a page
// that asks anything, or an entry that opens no page, fails there.
inline void PercorrerMenu(TformPrincipal &janela, const std::function<void(QWidget *, const QString &)> &verificar)
{
    TMenuLateral *menu = MenuLateral(janela);
    ASSERT_NE(menu, nullptr);
    for (const TEntradaMenu &e : EntradasMenu()) {
        const QString nome = QLatin1String(e.Nome);
        ModalScript modal;
        menu->Clicar(nome);
        QApplication::processEvents();
        QWidget *pagina = janela.JvMestre->currentWidget();
        ASSERT_NE(pagina, janela.jvPagePrincipal) << nome.toStdString() << " opened no page";
        verificar(pagina, nome);
    }
}

class TJanelaDeLeitura : public ::testing::Test {
protected:
    SimulatedEcu ecu;
    std::unique_ptr<TformPrincipal> janela;
    TServicosGraficos *servicos = nullptr;
    QTemporaryDir pasta;

    void SetUp() override
    {
        ecu.unplug();
        ecu.install();
        ConfigLocal().SetIdioma(tBR);
        LimparRegistroFormularios();
        RegistrarModulos();
        janela = std::make_unique<TformPrincipal>(&ecu);
        servicos = &InstalarDatalogger(*janela);
        janela->show();
        janela->TimerAbout->stop();
        janela->TimerAtualizacao->stop();
        janela->resize(1357, 791);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
        ASSERT_TRUE(pasta.isValid());
    }

    void TearDown() override
    {
        ConfigLocal().SetIdioma(tBR);
        if (janela) janela->CarregarTraducao();
        janela.reset();
        DefinirMapaAtual(nullptr);
        LimparRegistroFormularios();
        LiberarLogger();
        RestaurarFormatoPadrao();
    }

    void idioma(TIdioma i)
    {
        ConfigLocal().SetIdioma(i);
        janela->CarregarTraducao();
        QApplication::processEvents();
    }

    // A run of the logger's 20 channels written as pasta/<folder>/<name>.
    QString corrida(const QString &subpasta, const QString &nome = QStringLiteral("run.zmbx"), unsigned semente = 1)
    {
        const QString dir = pasta.filePath(subpasta);
        QDir().mkpath(dir);
        TArquivoDatalog a;
        a.Gravacao = GerarGravacaoRuidosa(400, 50, semente);
        const QString caminho = QDir(dir).filePath(nome);
        SalvarArquivoDatalog(caminho, a);
        return caminho;
    }

    TMDIChild *abrir(const QString &caminho)
    {
        const QFileInfo fi(caminho);
        servicos->AbreArquivo(fi.absolutePath(), fi.fileName());
        QApplication::processEvents();
        return servicos->JanelaAtiva();
    }
};
