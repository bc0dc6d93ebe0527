#pragma once
// What the map will hold for a value a tuner enters: the image keeps most values as
// codes (injector ticks, quarter degrees, whole microseconds ...), so an entered value
// is shown as the code it is sent as. Table rules (uModeloTabela.h) and the set-up
// forms' fields use these.

#include "Currency.h"

#include <QString>
#include <functional>

// What a field holds for a value: its nearest code, within the image field's range.
using TGuardado = std::function<Currency(Currency)>;

// The values of field `campo` of the map (a path of ValorGuardado) for values that are the
// field's divided by `escala` (milliseconds of a field in microseconds: 1000).
TGuardado GuardadoNoCampo(const char *campo, int64_t escala = 1);
// A held value to `decimais` decimals, rounded once from the code its field keeps.
using TArredondado = std::function<Currency(Currency, int decimais)>;
// That of field `campo` of the map (a path of ValorGuardado).
TArredondado ArredondadoNoCampo(const char *campo);
// A key step on a held value: `passo` gives the value one step beyond its argument, kept in
// range; the step repeats while the held value (through `guardar`) stays at atual and the
// stepped value still moves, so a step finer than the field's codes reaches the next one.
Currency PassoAteMudar(Currency atual, const std::function<Currency(Currency)> &passo, const TGuardado &guardar);

// ---- one value, one text ------------------------------------------------------------------
// A value to `decimais` (0..4) half away from zero, as its text with those decimals reads.
Currency ArredondarComoTexto(Currency v, int decimais);
// The text of a value with `decimais` decimals in the program's number format: what a
// cell, a dialog's field, its "Atual" and its messages show for one held value.
// The display format of a number with that many decimals: "0", "0.0", "0.00" ...
QString FormatoDeDecimais(int decimais);
QString TextoDoValor(Currency v, int decimais);
QString TextoDoValor(double v, int decimais);
