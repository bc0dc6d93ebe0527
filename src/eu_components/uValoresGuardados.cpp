/*
 * Builds the held-value and rounding functions that table rules take from map fields, and the
 * repeated key step over them. Also rounds and formats a single value half away from zero.
 */
#include "uValoresGuardados.h"

#include "SysUtils.h"
#include "uZembrax.h"

#include <algorithm>

TGuardado GuardadoNoCampo(const char *campo, int64_t escala)
{
    // campo is captured as a pointer, so its text must outlive the returned function.
    return [campo, escala](Currency v) {
        if (escala == 1) return ValorGuardado(campo, v);
        const Currency e = Currency::fromInt(escala);
        return ValorGuardado(campo, v * e) / e;
    };
}

TArredondado ArredondadoNoCampo(const char *campo)
{
    return [campo](Currency v, int decimais) { return ArredondarGuardado(campo, v, decimais); };
}

Currency PassoAteMudar(Currency atual, const std::function<Currency(Currency)> &passo, const TGuardado &guardar)
{
    Currency alvo = atual;
    Currency r = guardar(atual);
    // Bounded: the held value moves once the stepped value passes half a code.
    for (int i = 0; i < 1000; ++i) {
        const Currency proximo = passo(alvo);
        r = guardar(proximo);
        // The loop stops when the held value differs from atual, or when the step no longer moves
        // (a bound). After 1000 steps it returns the last held value.
        if (r != atual || proximo == alvo) break;
        alvo = proximo;
    }
    return r;
}

Currency ArredondarComoTexto(Currency v, int decimais)
{
    int64_t passo = 1;
    for (int i = std::clamp(decimais, 0, 4); i < 4; ++i) passo *= 10;
    const int64_t r = v.raw();
    const int64_t abs = r < 0 ? -r : r;
    // Raw values have four decimals. With 2 decimals passo is 100, so -1.235 (raw -12350) becomes
    // raw -12400, which is -1.24.
    const int64_t q = (abs + passo / 2) / passo * passo;
    return Currency::fromRaw(r < 0 ? -q : q);
}

QString FormatoDeDecimais(int decimais)
{
    return decimais > 0 ? QStringLiteral("0.") + QString(decimais, u'0') : QStringLiteral("0");
}

QString TextoDoValor(Currency v, int decimais)
{
    const int d = std::clamp(decimais, 0, 4);
    return FormatCurr(FormatoDeDecimais(d), ArredondarComoTexto(v, d));
}

QString TextoDoValor(double v, int decimais) { return TextoDoValor(Currency::fromDouble(v), decimais); }
