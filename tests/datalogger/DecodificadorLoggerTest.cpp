// The logger decoding over the downloaded samples: each channel's bytes and scale,
// the row each channel reads, the sample count and time axis, the header values,
// the refusals, the recording's name, and the sample buffer's bounds.

#include "uDecodificadorLogger.h"

#include "SysUtils.h"
#include "uCanaisDatalog.h"

#include <gtest/gtest.h>

namespace {

// A download of `paginas` pages whose every sample is `amostra` (patched per row by `linha`).
TAmostrasLogger Amostras(int paginas, const std::function<void(int linha, uint8_t *b)> &linha)
{
    // Zero-filled pages are built one at a time; `linha` gets the sample's global row index (page
    // × AmostrasPorPagina + slot) and a pointer to that sample's bytes, so a case can fill every
    // row the same way or vary it by row.
    TAmostrasLogger a;
    for (int p = 0; p < paginas; ++p) {
        uint8_t pagina[TAmostrasLogger::BytesPorPagina] = {};
        for (int s = 0; s < TAmostrasLogger::AmostrasPorPagina; ++s)
            linha(p * TAmostrasLogger::AmostrasPorPagina + s, pagina + s * TAmostrasLogger::BytesPorAmostra);
        EXPECT_TRUE(a.AdicionarPagina(pagina));
    }
    return a;
}

// With the defaults, ValorInjecaoMS is 106 and FracaoTempo is 50, so T.I values scale by
// 106/100000 and samples are 0.05 s apart.
TCabecalhoLogger Cabecalho(int escala = 106, double periodo = 50, bool narrow = false)
{
    TCabecalhoLogger c;
    c.ValorInjecaoMS = escala;
    c.FracaoTempo = periodo;
    c.SondaNarrow = narrow;
    return c;
}

const QDateTime kQuando(QDate(2024, 3, 5), QTime(14, 7, 9));

TGravacao Decodificar(const TAmostrasLogger &a, const TCabecalhoLogger &c = Cabecalho())
{
    return DecodificarLogger(a, c, 0, TCorCanal(), kQuando);
}

} // namespace

TEST(DecodificadorLogger, CanaisNaOrdemDaTabelaComSeusValores)
{
    struct Caso {
        const char *nome;
        std::vector<std::pair<int, uint8_t>> bytes; // sample bytes of the row read
        int tag;
        double valor;
    };
    // Each case writes the same bytes into every row, so the value at sample 0 doesn't depend on
    // which row a channel reads. For example, T.I A bytes 0x09,0x36 form 2358, and 2358 × 106 /
    // 100000 = 2.49948. RPM bytes 0x17,0x71 form 0x1771, which becomes 0x1770 (6000) once bit 0 is
    // cleared.
    const Caso casos[] = {
        {"sonda", {{11, 98}}, 12, 0.98},
        {"correção -5 %", {{15, 206}}, 16, -5.0},
        {"correção +12,7 %", {{15, 127}}, 16, 12.7},
        {"rpm, bit 0 limpo", {{0, 0x17}, {1, 0x71}}, 1, 0x1770},
        {"TPS 203 -> 100", {{2, 203}}, 2, 100},
        {"TPS 205 -> 100", {{2, 205}}, 2, 100},
        {"TPS 7 -> 2", {{2, 7}}, 2, 2},
        {"TPS 255 -> 100", {{2, 255}}, 2, 100},
        {"MAP", {{4, 0x01}, {5, 0x2C}}, 4, 2.0},
        {"MAP vácuo", {{4, 0}, {5, 5}}, 4, -0.95},
        {"avanço", {{3, 100}}, 3, 10},
        {"temperatura do motor", {{8, 110}}, 9, 90},
        {"temperatura do ar", {{9, 0}}, 10, -20},
        {"T.I A", {{16, 0x09}, {17, 0x36}}, 17, 2358 * 106 / 100000.0},
        {"duty A 201 -> 100", {{6, 201}}, 5, 100},
        {"T.I B", {{18, 0xFF}, {19, 0xFF}}, 18, 65535 * 106 / 100000.0},
        {"duty B 7 -> 3", {{7, 7}}, 6, 3},
        {"shift light", {{6, 201}}, 7, 1},
        {"ventoinha desligada", {{7, 200}}, 8, 0},
        {"bateria", {{10, 138}}, 11, 13.8},
        {"pressão de combustível", {{12, 75}}, 13, 3.0},
        {"pressão de óleo", {{13, 255}}, 14, 10.2},
        {"two-step", {{14, 3}}, 15, 1},
        {"sincronismo", {{1, 0x71}}, 19, 1},
        {"burnout", {{2, 205}}, 20, 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const TAmostrasLogger a = Amostras(1, [&](int, uint8_t *b) {
            for (const auto &[i, v] : c.bytes) b[i] = v;
        });
        const TGravacao g = Decodificar(a);
        ASSERT_EQ(int(g.Canais.size()), QuantidadeCanaisDatalog);
        // Channel order must match CanaisDatalog entry by entry, whatever the sample bytes are.
        for (int p = 0; p < QuantidadeCanaisDatalog; ++p) EXPECT_EQ(g.Canais[size_t(p)].Tag, CanaisDatalog[p].Tag);
        const TCanalGravacao *canal = g.CanalPorTag(c.tag);
        ASSERT_TRUE(canal);
        EXPECT_NEAR(canal->Valor(0), c.valor, 1e-9);
    }
}

TEST(DecodificadorLogger, InjecaoLeALinhaIEOsOutrosALinhaISeguinte)
{
    // Row k holds k in every byte.
    const TAmostrasLogger a = Amostras(1, [](int k, uint8_t *b) { std::fill(b, b + 20, uint8_t(k)); });
    // One page gives 50 rows, of which 45 are decoded.
    const TGravacao g = Decodificar(a, Cabecalho(106, 50));
    EXPECT_EQ(g.Amostras(), 45);
    for (const TCanalGravacao &c : g.Canais) EXPECT_EQ(c.Count(), 45);
    const TCanalGravacao &rpm = *g.CanalPorTag(TagRotacao);
    const TCanalGravacao &tia = *g.CanalPorTag(TagTIA);
    for (int i : {0, 1, 20, 44}) {
        SCOPED_TRACE(i);
        // RPM reads row i+1, with byte 0 high and byte 1 low with bit 0 cleared. For i = 20, that
        // is 21 × 256 + 20 = 5396.
        EXPECT_EQ(rpm.Valor(i), (i + 1) * 256 + ((i + 1) & ~1));
        // T.I A reads row i itself. For i = 20, that is (20 × 256 + 20) × 106 / 100000 = 5.4484.
        EXPECT_NEAR(tia.Valor(i), (i * 256 + i) * 106 / 100000.0, 1e-12);
        // The time axis is i × FracaoTempo / 1000, so 50 gives 0.05 s per sample.
        EXPECT_DOUBLE_EQ(rpm.Segundos(i), i * 0.05);
    }
}

TEST(DecodificadorLogger, CabecalhoDaGravacaoENome)
{
    // Two pages give 100 rows and so 95 samples. Byte 11 is set so the lambda channel reads 60
    // throughout.
    const TAmostrasLogger a = Amostras(2, [](int, uint8_t *b) { b[11] = 60; });
    // A narrow probe with period 20 should change the lambda channel's unit, format and maximum,
    // and the sample spacing to 0.02 s.
    const TGravacao g = Decodificar(a, Cabecalho(90, 20, true));
    EXPECT_EQ(g.Amostras(), 95);
    EXPECT_EQ(g.DeviceName, QStringLiteral("Zembrax_EFI_X9"));
    // The date and time are formatted as day, month, year, then hour, minute, second with an
    // underscore between them.
    EXPECT_EQ(g.DataHora, QStringLiteral("05032024_140709"));
    EXPECT_EQ(g.FrequenciaMs, 20);
    EXPECT_EQ(g.ValorInjecaoMS, 90);
    EXPECT_TRUE(g.SondaNarrow);
    const TCanalGravacao &sonda = *g.CanalPorTag(TagSonda);
    EXPECT_EQ(sonda.Unidade, QStringLiteral(" V"));
    EXPECT_EQ(sonda.Formato, QStringLiteral("#0.000"));
    EXPECT_EQ(sonda.Maximo, 2);
    EXPECT_DOUBLE_EQ(g.CanalPorTag(TagTIA)->Segundos(94), 94 * 0.02);
    // The number passed first appears after '#', and the same timestamp format is reused in the
    // file name.
    EXPECT_EQ(NomeLoggerBaixado(0, kQuando), QStringLiteral("Zembrax_Logger#0_05032024_140709.zmbx"));
    EXPECT_EQ(NomeLoggerBaixado(12, kQuando), QStringLiteral("Zembrax_Logger#12_05032024_140709.zmbx"));
}

TEST(DecodificadorLogger, PoucasLinhasOuPeriodoZeroSaoRecusados)
{
    TAmostrasLogger vazio;
    // Both an empty download and a zero period are refused with an exception rather than returning
    // an empty recording.
    EXPECT_THROW(Decodificar(vazio), Exception);
    EXPECT_THROW(Decodificar(Amostras(1, [](int, uint8_t *) {}), Cabecalho(106, 0)), Exception);
    // One page gives its 50 rows less five.
    TAmostrasLogger a = Amostras(1, [](int, uint8_t *) {});
    EXPECT_EQ(Decodificar(a).Amostras(), 45);
}

TEST(DecodificadorLogger, TrilhaDeDepuracaoCanalACanal)
{
    QStringList linhas;
    // The optional callback receives one trace line per step. Each channel opens with "Convertendo
    // canal" and closes with "- Convertido", and T.I A adds HI and LO lines naming its byte
    // positions 16 and 17.
    DecodificarLogger(Amostras(1, [](int, uint8_t *) {}), Cabecalho(), 0, TCorCanal(), kQuando,
                      [&](const QString &t) { linhas << t; });
    EXPECT_EQ(linhas.size(), 50);
    EXPECT_EQ(linhas.mid(0, 2), (QStringList{"Convertendo canal Sonda lambda ( Wide )", "Sonda lambda - Convertido"}));
    EXPECT_EQ(linhas.mid(16, 4), (QStringList{"Convertendo canal T.I A", "Canal T.I A HI16", "Canal T.I A LO17",
                                              "T.I A - Convertido"}));
    EXPECT_EQ(linhas.last(), QStringLiteral("Modo burnout - Convertido"));
}

TEST(AmostrasLogger, GuardaAteDuzentasECinquentaESeisPaginas)
{
    TAmostrasLogger a;
    uint8_t pagina[TAmostrasLogger::BytesPorPagina];
    // Each page is filled with its own index, so any byte read back identifies the page it came
    // from.
    for (int p = 0; p < TAmostrasLogger::MaxPaginas; ++p) {
        std::fill(std::begin(pagina), std::end(pagina), uint8_t(p));
        ASSERT_TRUE(a.AdicionarPagina(pagina));
    }
    // The 257th page is refused and leaves the stored rows unchanged.
    EXPECT_FALSE(a.AdicionarPagina(pagina));
    EXPECT_EQ(a.Linhas(), 256 * 50);
    // Row 255 × 50 + 49 is the last row of the last page, and byte 19 is its final byte.
    EXPECT_EQ(a.Byte(255 * 50 + 49, 19), 255);
    // Row 50 is the first row of page 1.
    EXPECT_EQ(a.Byte(50, 0), 1);
    a.Limpar();
    EXPECT_EQ(a.Linhas(), 0);
}

TEST(DecodificadorLogger, BitLigadoTomaOBitModulo32)
{
    EXPECT_TRUE(BitLigado(5, 0));
    EXPECT_FALSE(BitLigado(5, 1));
    // Bit 34 is taken as bit 34 mod 32 = 2, and 5 is binary 101, so that bit is set.
    EXPECT_TRUE(BitLigado(5, 34));
    EXPECT_TRUE(BitLigado(int64_t(1) << 31, 31));
}
