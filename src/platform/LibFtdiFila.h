#pragma once
// The host queue LibFtdiDriver's reader thread fills and the link's calls empty: a
// ring of fixed capacity. It does no locking of its own (the driver holds its lock
// around every call). Its bytes are touched only by the loops below, never by a Qt
// container or a library copy, so ThreadSanitizer checks every access to them from
// either thread and a call made without the lock is reported.

#include <cstddef>
#include <cstdint>
#include <vector>

class FilaRecepcao {
public:
    explicit FilaRecepcao(int capacidade) : m_dados(size_t(capacidade)) {}

    int Tamanho() const { return m_tamanho; }
    int Capacidade() const { return int(m_dados.size()); }

    // Appends what fits and drops the rest, as the chip drops what comes while its
    // buffer is full; returns how many bytes were kept.
    int Acrescentar(const uint8_t *bytes, int n)
    {
        const int cabem = n < Capacidade() - m_tamanho ? n : Capacidade() - m_tamanho;
        size_t fim = posicao(size_t(m_tamanho));
        for (int i = 0; i < cabem; ++i) {
            m_dados[fim] = bytes[i];
            fim = fim + 1 == m_dados.size() ? 0 : fim + 1;
        }
        m_tamanho += cabem;
        return cabem;
    }

    // Moves up to n bytes from the front to destino, oldest first; returns how many.
    int Retirar(uint8_t *destino, int n)
    {
        const int sai = n < m_tamanho ? n : m_tamanho;
        for (int i = 0; i < sai; ++i) {
            destino[i] = m_dados[m_inicio];
            m_inicio = m_inicio + 1 == m_dados.size() ? 0 : m_inicio + 1;
        }
        m_tamanho -= sai;
        return sai;
    }

    void Limpar()
    {
        m_inicio = 0;
        m_tamanho = 0;
    }

private:
    size_t posicao(size_t deslocamento) const
    {
        const size_t p = m_inicio + deslocamento;
        return p >= m_dados.size() ? p - m_dados.size() : p;
    }

    std::vector<uint8_t> m_dados;
    size_t m_inicio = 0;
    int m_tamanho = 0;
};
