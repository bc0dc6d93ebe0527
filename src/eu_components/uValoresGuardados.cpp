#include "uValoresGuardados.h"

#include "uZembrax.h"

TGuardado GuardadoNoCampo(const char *campo, int64_t escala)
{
    return [campo, escala](Currency v) {
        if (escala == 1) return ValorGuardado(campo, v);
        const Currency e = Currency::fromInt(escala);
        return ValorGuardado(campo, v * e) / e;
    };
}

Currency PassoAteMudar(Currency atual, const std::function<Currency(Currency)> &passo, const TGuardado &guardar)
{
    Currency alvo = atual;
    Currency r = guardar(atual);
    // Bounded: the held value moves once the stepped value passes half a code.
    for (int i = 0; i < 1000; ++i) {
        const Currency proximo = passo(alvo);
        r = guardar(proximo);
        if (r != atual || proximo == alvo) break;
        alvo = proximo;
    }
    return r;
}
