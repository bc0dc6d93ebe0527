/*
 * Holds the map roads' tagged block copy and the opening of their progress box.
 */
#include "uJanelaMapa.h"

#include "uTextosMapa.h"

#include <algorithm>
#include <cstring>

void CopiarComEtiqueta(uint8_t *tx, const QByteArray &buffer, int i)
{
    std::memcpy(tx, buffer.constData(), size_t(std::min<qsizetype>(buffer.size(), TamanhoBloco[i] + 1)));
    // The tag is written after the copy, so it replaces the buffer's first 16 bytes; block 0
    // copies at most 896 + 1 = 897 bytes.
    std::memcpy(tx, EtiquetaBloco[i], 16);
}

ICaixaProgresso &AbrirCaixa(IJanelaMapa &janela, const QString &legenda, bool tempoDecorrido, int maximo)
{
    ICaixaProgresso &caixa = janela.CaixaProgresso().NovaCaixa();
    caixa.SetTitle(Traduzir(txtAguarde, janela.Idioma()));
    caixa.SetCaption(legenda);
    caixa.SetMin(0);
    caixa.SetMax(maximo);
    caixa.SetShowCancel(false);
    caixa.SetShowElapsedTime(tempoDecorrido);
    caixa.SetShowPercent(false);
    caixa.Show();
    return caixa;
}
