#pragma once
// The samples of a logger download, as the ECU sent them: one row of 20 bytes per
// sample, in page order (50 samples a page). The download empties it and appends each
// page; the logger decoder reads it. It holds every page a logger can announce (page
// numbers are one byte: at most 256 pages) and never grows past that.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class TAmostrasLogger {
public:
    static constexpr int BytesPorAmostra = 20;
    static constexpr int AmostrasPorPagina = 50;
    static constexpr int BytesPorPagina = BytesPorAmostra * AmostrasPorPagina;
    static constexpr int MaxPaginas = 256;
    static constexpr int MaxAmostras = MaxPaginas * AmostrasPorPagina;

    using TAmostra = std::array<uint8_t, BytesPorAmostra>;

    void Limpar() { m_amostras.clear(); }
    // Appends one page's samples (BytesPorPagina bytes); false, keeping nothing, when full.
    bool AdicionarPagina(const uint8_t *amostras);
    // Rows written (QtdLinhasDados).
    int Linhas() const { return int(m_amostras.size()); }
    const TAmostra &Amostra(int linha) const { return m_amostras.at(size_t(linha)); }
    uint8_t Byte(int linha, int coluna) const { return Amostra(linha).at(size_t(coluna)); }

private:
    std::vector<TAmostra> m_amostras;
};
