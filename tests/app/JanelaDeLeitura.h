#pragma once
// A main window as a tuner has it, on the test's display: shown at 1357 x 791 with the
// datalogger installed, Portuguese chosen, a temporary folder for recordings; the
// language switched as the preferences switch it.

#include "../datalogger/GravacaoDeTeste.h"
#include "../ecu_image/MontarMapa.h"

#include "Artefatos.h"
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
#include "VerificacaoVisual.h"

#include <QApplication>
#include <QDialog>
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
    bool ecuLigada = false; // the adapter plugged before the window starts, which finds the ECU

    void SetUp() override
    {
        ecu.unplug();
        ecu.install();
        if (ecuLigada) ecu.plug();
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

// The window with the diagram installed, the default map open and the left menu shown.
class TJanelaComMapaPadrao : public TJanelaDeLeitura {
protected:
    void SetUp() override
    {
        TJanelaDeLeitura::SetUp();
        InstalarDiagrama(*janela);
        DefinirMapaAtual(MontarMapa(ImagemPadrao()));
        janela->MostrarMenu();
    }
};

// The window with the diagram installed, its pages checked on their painted picture
// (tests/support/VerificacaoVisual.h), each kept as a picture in the artifacts folder
// under `prefixo`. Pages whose faults are known and mended elsewhere are listed by key: a
// listed page must still fail, and the test says so as soon as it passes.
class TPaginasVerificadas : public TJanelaDeLeitura {
protected:
    TPaginasVerificadas(QString prefixo, QStringList comFalhasConhecidas)
        : m_prefixo(std::move(prefixo)), m_comFalhasConhecidas(std::move(comFalhasConhecidas))
    {
    }

    void SetUp() override
    {
        TJanelaDeLeitura::SetUp();
        InstalarDiagrama(*janela);
    }

    void TearDown() override
    {
        TJanelaDeLeitura::TearDown();
        for (const QString &p : m_passaram)
            ADD_FAILURE() << p.toStdString() << " passes now: take it off kPaginasComFalhasConhecidas";
    }

    // The key a page is known and reported by ('/' becomes '_' in its picture's name).
    virtual QString chave(const QString &nome) const { return nome; }

    // The page's faults (`falhasDe`; all of VerificacaoVisual's by default, on the picture
    // kept), its picture kept.
    void verificar(QWidget *pagina, const QString &nome, const std::function<QStringList(QWidget *)> &falhasDe = {})
    {
        const QString c = chave(nome);
        SCOPED_TRACE(c.toStdString());
        ASSERT_NE(pagina, nullptr);
        // Twice, as the picture was always taken: a box just shown is checked at the size
        // it settles at.
        QApplication::processEvents();
        QApplication::processEvents();
        const QImage imagem = pagina->grab().toImage();
        SalvarArtefato(imagem, m_prefixo + QString(c).replace(u'/', u'_'));
        const QStringList falhas = falhasDe ? falhasDe(pagina) : FalhasVisuais(pagina, imagem);
        if (m_comFalhasConhecidas.contains(c)) {
            if (falhas.isEmpty()) m_passaram << c;
            return;
        }
        EXPECT_TRUE(falhas.isEmpty()) << c.toStdString() << ":\n  " << falhas.join(QStringLiteral("\n  ")).toStdString();
    }

    // The one box an action shows, checked while it is shown, then answered with `resposta`.
    void verificarCaixa(const std::function<void()> &acao, const QString &nome, int resposta = QDialog::Rejected)
    {
        ModalScript modal;
        modal.answer([this, nome, resposta](QDialog *d) {
            verificar(d, nome);
            return resposta;
        });
        acao();
        EXPECT_EQ(modal.shown().size(), 1) << nome.toStdString();
    }

private:
    QString m_prefixo;
    QStringList m_comFalhasConhecidas;
    QStringList m_passaram; // known-faulty pages that pass now
};
