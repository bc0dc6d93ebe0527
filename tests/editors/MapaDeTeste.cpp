#include "MapaDeTeste.h"

#include "Artefatos.h"

// The map is built from the default image the way the ECU-image tests build it.
#include "../ecu_image/MontarMapa.cpp"

#include "GraficoLinhas.h"
#include "SysUtils.h"

#include <QCoreApplication>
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
    Mapa().Salvar();
    return ImagemRX(Mapa());
}

void EditorTeste::Mostrar(QWidget *form)
{
    form->resize(1000, 600);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    QCoreApplication::processEvents();
}

void EditorTeste::SalvarImagem(QWidget *form, const QString &nome)
{
    QCoreApplication::processEvents();
    // A chart draws its last state; bring it up to date first.
    for (TGraficoLinhas *g : form->findChildren<TGraficoLinhas *>()) g->Atualizar();
    SalvarArtefato(*form, nome);
}
