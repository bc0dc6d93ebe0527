#pragma once
// The map-file fixture (MapaNaoSePerde.h) with the program's pages registered, as the
// program starts, and Portuguese chosen again after each test.

#include "MapaNaoSePerde.h"

#include "uConfigLocal.h"
#include "uModulos.h"
#include "uRegistroFormularios.h"

class MapaComPaginas : public MapaNaoSePerde {
protected:
    void SetUp() override
    {
        MapaNaoSePerde::SetUp();
        LimparRegistroFormularios();
        RegistrarModulos();
    }
    void TearDown() override
    {
        janela.reset();
        DefinirMapaAtual(nullptr);
        LimparRegistroFormularios();
        ConfigLocal().SetIdioma(tBR);
        MapaNaoSePerde::TearDown();
    }
};
