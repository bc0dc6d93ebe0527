/*
 * Copies one downloaded page into the store row by row and refuses any page that would pass the
 * store's capacity.
 */
#include "uAmostrasLogger.h"

#include <cstring>

bool TAmostrasLogger::AdicionarPagina(const uint8_t *amostras)
{
    // The check comes before any copy, so a refused page adds no rows.
    if (Linhas() + AmostrasPorPagina > MaxAmostras) return false;
    if (m_amostras.capacity() == 0) m_amostras.reserve(size_t(MaxAmostras));
    for (int s = 0; s < AmostrasPorPagina; ++s) {
        TAmostra a;
        std::memcpy(a.data(), amostras + s * BytesPorAmostra, BytesPorAmostra);
        m_amostras.push_back(a);
    }
    return true;
}
