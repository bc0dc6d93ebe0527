#pragma once
// The idle controls of the auxiliary functions: idle speed held by the ignition
// advance between two limits, and the idle air actuator on an auxiliary output.

#include "uCamposFormulario.h"

TDefinicaoForm DefinicaoControleDeLentaPorPonto();
TDefinicaoForm DefinicaoAtuadorDeLenta();
