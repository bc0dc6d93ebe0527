/*
 * Test fixtures for the editor pages: EditorTeste gives each test a map built from the default
 * image in Brazilian number format, and MenuEditoresTeste adds a side menu whose pages open inside
 * a shown tab window. Each TearDown undoes its SetUp in reverse order, so the map and its blocks
 * are cleared before the number format is restored. Codificar saves the map before reading its
 * image, so edits made through pages show in the bytes.
 */
#include "MapaDeTeste.h"

#include "Artefatos.h"

// The map is built from the default image the way the ECU-image tests build it.
#include "../ecu_image/MontarMapa.cpp"

#include "EuDialogs.h"
#include "GraficoLinhas.h"
#include "SysUtils.h"

#include "uMenuLateral.h"
#include "uRegistroEditores.h"
#include "uRegistroFormularios.h"

#include <QCoreApplication>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QDir>
#include <QTest>
#include <QWidget>

void EditorTeste::SetUp()
{
    AplicarFormatoBrasileiro();
    DefinirMapaAtual(MontarMapa(ImagemPadrao()));
    DefinirBlocosMapa(&blocos);
}

void EditorTeste::TearDown()
{
    DefinirBlocosMapa(nullptr);
    DefinirMapaAtual(nullptr);
    RestaurarFormatoPadrao();
}

QByteArray EditorTeste::Codificar()
{
    // Saved first so the image reads the map's current values.
    Mapa().Salvar();
    return ImagemRX(Mapa());
}

void EditorTeste::Mostrar(QWidget *form)
{
    form->resize(1000, 600);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    // The main window is the active one while its user types or clicks; without a window
    // manager nothing activates it.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    QCoreApplication::processEvents();
}

void EditorTeste::SalvarImagem(QWidget *form, const QString &nome)
{
    QCoreApplication::processEvents();
    // A chart draws its last state; bring it up to date first.
    for (TGraficoLinhas *g : form->findChildren<TGraficoLinhas *>()) g->Atualizar();
    SalvarArtefato(*form, nome);
}

void MenuEditoresTeste::SetUp()
{
    EditorTeste::SetUp();
    LimparRegistroFormularios();
    RegistrarEditores();
    abas = std::make_unique<QTabWidget>();
    // The ECU tab holds the stacked widget where the menu places its pages; the Datalogger tab
    // lets OutraAbaEVolta leave that tab and return to it.
    mestre = new QStackedWidget;
    mestre->addWidget(new QWidget(mestre));
    abas->addTab(mestre, QStringLiteral("ECU"));
    abas->addTab(new QWidget, QStringLiteral("Datalogger"));
    coluna = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(coluna.get());
    layout->addStretch(1);
    TJanelaMenu j;
    j.Mestre = mestre;
    j.Layout = layout;
    j.Idioma = [] { return 0; };
    // Every question the menu asks is recorded in perguntas and answered yes, so no dialog stops a
    // test.
    j.Perguntar = [this](const QString &texto) {
        perguntas << texto;
        return true;
    };
    j.PerguntarOuCancelar = [this](const QString &texto) {
        perguntas << texto;
        return int(mrYes);
    };
    menu = std::make_unique<TMenuLateral>(j);
    abas->resize(1000, 600);
    abas->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(abas.get()));
}

void MenuEditoresTeste::TearDown()
{
    // The menu is reset before abas, which owns the mestre widget the menu was given.
    menu.reset();
    abas.reset();
    coluna.reset();
    LimparRegistroFormularios();
    EditorTeste::TearDown();
}

void MenuEditoresTeste::OutraAbaEVolta()
{
    abas->setCurrentIndex(1);
    QCoreApplication::processEvents();
    abas->setCurrentIndex(0);
    QCoreApplication::processEvents();
}
