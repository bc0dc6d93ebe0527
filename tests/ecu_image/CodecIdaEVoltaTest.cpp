// Decoding then encoding changes no byte: every code of every field comes back as
// itself, and a map downloaded and sent back unchanged is the map the ECU had.

#include "MontarMapa.h"
#include "uConfig.h"
#include "uZembraxCampos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

// A namespace of its own: the sources are compiled in batches, and the directive
// would reach the files after this one.
namespace casos_codec_ida_e_volta {
using namespace ::campos;

namespace {

int palavra(const QByteArray &img, int off) { return uint8_t(img[off]) | (uint8_t(img[off + 1]) << 8); }

uint8_t xorAte(const QByteArray &img, int ultimo)
{
    uint8_t x = 0;
    for (int i = 0; i <= ultimo; ++i) x ^= uint8_t(img[i]);
    return x;
}

// The codes a field holds: what its decoder can give and its encoder writes.
std::vector<int64_t> codigosDoCampo(const TCampo &c, int k)
{
    std::vector<int64_t> r;
    if (c.regra == TRegra::Flag) return {0, 1};
    if (c.regra == TRegra::Codigo) { // the first code of each member
        std::vector<int> membros;
        for (const auto &[codigo, membro] : c.codigos->codigos)
            if (std::find(membros.begin(), membros.end(), membro) == membros.end()) {
                membros.push_back(membro);
                r.push_back(codigo);
            }
        return r;
    }
    const int64_t de = c.tipo == TTipo::S8 ? -128 : 0;
    const int64_t ate = c.tipo == TTipo::S8 ? 127 : c.tipo == TTipo::U8 ? 255 : 65535;
    for (int64_t b = de; b <= ate; ++b)
        if (c.regra != TRegra::EixoBoost || b != c.marcadores[k]) r.push_back(b); // the never-set marker
    return r;
}

TEST(CodecIdaEVolta, CadaCodigoDeCadaCampoVoltaIgual)
{
    // Through the field's own type too: a code decoded into an integer, a byte list
    // or an enumeration and encoded again is the code it was.
    int campos = 0;
    for (const TCampo &c : Campos()) {
        if (c.etapa == TEtapa::Nenhuma) continue; // decoded-only copies of a written table
        ++campos;
        auto m = MontarMapa(ImagemPadrao());
        const int k = 0;
        int falhas = 0;
        for (int64_t b : codigosDoCampo(c, k)) {
            Currency v;
            ASSERT_TRUE(Decodificar(c, b, v)) << c.alvo.nome << " code " << b;
            int i = k;
            if (c.alvo.contar) {
                c.alvo.gravar(*m, v); // appended
                i = c.alvo.contar(*m) - 1;
            } else {
                c.alvo.gravar(*m, v);
            }
            int64_t volta = -1;
            ASSERT_TRUE(Codificar(c, k, uint8_t(b), c.alvo.ler(*m, i), volta)) << c.alvo.nome; // a bit's own byte
            volta = Saturar(c.tipo, volta);
            if (volta != b && ++falhas <= 3)
                ADD_FAILURE() << c.alvo.nome << ": code " << b << " decodes to " << v.toString().toStdString()
                              << " and encodes to " << volta;
        }
    }
    EXPECT_GT(campos, 200);
}

TEST(CodecIdaEVolta, ValorDigitadoVaiAoCodigoMaisProximo)
{
    // a typed value lands on the nearest step the ECU holds, a tie on the even code
    const auto codigo = [](const char *nome, const char *valor) {
        const TCampo *c = CampoPorNome(nome);
        EXPECT_NE(c, nullptr) << nome;
        int64_t b = 0;
        if (c) Codificar(*c, 0, 0, Currency::fromString(QString::fromLatin1(valor)), b);
        return b;
    };
    EXPECT_EQ(codigo("Injecao.MapaPrincipal_A", "3.430"), 3236);  // 3235.85 ticks, not 3235 (3.429 ms)
    EXPECT_EQ(codigo("Injecao.MapaPrincipal_A", "0.0005"), 0);    // 0.47 tick
    EXPECT_EQ(codigo("Injecao.MapaPrincipal_A", "0.0006"), 1);    // 0.57 tick
    EXPECT_EQ(codigo("AjustesAdicionais.PartidaDoMotor.AdicionalDePartidaAFrio", "0.054"), 51);
    EXPECT_EQ(codigo("AjustesAdicionais.CutOff.TempoInjecao", "0.0339"), 2);
    EXPECT_EQ(codigo("AjustesAdicionais.CutOff.TempoInjecao", "0.03"), 2);   // 1.77 steps
    EXPECT_EQ(codigo("Injecao.InjecaoCorrecaoBateria", "0.10"), 9);          // 9.43 steps
    EXPECT_EQ(codigo("Injecao.InjecaoCorrecaoBateria", "-0.10"), -9);
    EXPECT_EQ(codigo("Injecao.InjecaoCorrecaoBateria", "0.0159"), 2);        // 1.5 steps, to even
    // idle and dwell show whole microseconds of 1.06-us ticks: 10 and 18 us are words
    // 10 and 17; 17 us lies between them and goes to the even word
    EXPECT_EQ(codigo("Injecao.MarchaLentaPorTPSA", "10"), 10);
    EXPECT_EQ(codigo("Injecao.MarchaLentaPorTPSA", "17"), 16);
    EXPECT_EQ(codigo("Injecao.MarchaLentaPorTPSA", "18"), 17);
    EXPECT_EQ(codigo("Injecao.MarchaLentaPorTPSA", "35"), 34); // between words 33 (34 us) and 34 (36 us)
    EXPECT_EQ(codigo("Ignicao.ControleDwell.Volt8", "5000"), 0x126D);
    EXPECT_EQ(codigo("Ignicao.ControleDwell.Volt10", "3600"), 0x0D45);
    // exact scalings still truncate
    EXPECT_EQ(codigo("Ignicao.IgnicaoXRPM", "10.2"), 100);
    EXPECT_EQ(codigo("Alertas.Pressao.Pressao", "2.39"), 23);
}

TEST(CodecIdaEVolta, ValorGuardadoEOQueOMapaMostraDepois)
{
    const auto guardado = [](const char *campo, const char *valor) {
        return ValorGuardado(campo, Currency::fromString(QString::fromLatin1(valor))).toString().toStdString();
    };
    EXPECT_EQ(guardado("Injecao.MapaPrincipal_A", "3.430"), "3.4302");
    EXPECT_EQ(guardado("Injecao.MapaPrincipal_A", "0.009"), "0.0085"); // 8.49 ticks: shown as 0.008
    EXPECT_EQ(guardado("Injecao.TPS_B", "70"), "69.4671");             // the word's limit
    EXPECT_EQ(guardado("Injecao.InjecaoCorrecaoBateria", "0.10"), "0.0954");
    EXPECT_EQ(guardado("AjustesAdicionais.CutOff.TempoInjecao", "0.03"), "0.0339");
    EXPECT_EQ(guardado("Configuracoes.DeadTimeA", "0.212"), "0.203");  // 12.5 steps, to even
    EXPECT_EQ(guardado("Injecao.MarchaLentaPorTPSA", "17"), "16");
    EXPECT_EQ(guardado("Ignicao.ControleDwell.Volt8", "3601"), "3601");
    EXPECT_EQ(guardado("Ignicao.IgnicaoXRPM", "10.2"), "10");
    EXPECT_EQ(guardado("Ignicao.IgnicaoXRPM", "49"), "48.75");
    EXPECT_EQ(guardado("Alertas.Pressao.Ativado", "1"), "1");
    EXPECT_EQ(guardado("Alertas.Pressao.Pressao", "2.39"), "2.3");
    // a decoded value is held as it is
    for (int w : {0, 1, 2, 3, 4, 5, 3114, 65535})
        EXPECT_EQ(ValorGuardado("Injecao.MapaPrincipal_A", TicksToMs(uint8_t(w), uint8_t(w >> 8))),
                  TicksToMs(uint8_t(w), uint8_t(w >> 8)));
}

// Random images whose every field holds one of its codes. Bytes of no field keep
// their random values: they are carried as loaded.
class ImagensAleatorias {
public:
    explicit ImagensAleatorias(uint32_t semente) : rng(semente)
    {
        for (const TCampo &c : Campos())
            if (c.regra == TRegra::Codigo) codigos.emplace(&c, codigosDoCampo(c, 0));
    }

    QByteArray proxima()
    {
        QByteArray img(TamanhoImagem, Qt::Uninitialized);
        uint8_t *p = reinterpret_cast<uint8_t *>(img.data());
        for (int i = 0; i < TamanhoImagem; ++i) p[i] = byte();
        for (const TCampo &c : Campos()) {
            for (int k = 0; k < c.entradas; ++k) {
                const int off = c.offset + k * c.largura();
                int64_t b = 0;
                switch (c.regra) {
                case TRegra::Flag: b = byte() & 1; break;
                case TRegra::Codigo: {
                    const std::vector<int64_t> &cods = codigos.at(&c);
                    b = cods[byte() % cods.size()];
                    break;
                }
                case TRegra::EixoBoost:
                    do b = byte();
                    while (b == c.marcadores[k]);
                    break;
                case TRegra::Microssegundos:
                    do b = palavra16();
                    while (b == 0xF9F9); // the never-set dwell word
                    break;
                default: b = c.tipo == TTipo::W16 ? palavra16() : byte(); break;
                }
                p[off] = uint8_t(b & 0xFF);
                if (c.tipo == TTipo::W16) p[off + 1] = uint8_t(b >> 8);
            }
        }
        if (byte() & 1) p[400] = 4; // a 4-cylinder map half the time: the coil byte is then written
        // a start password of four printable characters (its unset forms are the main window's)
        for (int i = 838; i <= 841; ++i) p[i] = uint8_t('A' + byte() % 26);
        p[895] = xorAte(img, 894);
        return img;
    }

private:
    uint8_t byte() { return uint8_t(rng() >> 24); }
    int64_t palavra16() { return int64_t(rng() >> 16); }

    std::mt19937 rng;
    std::map<const TCampo *, std::vector<int64_t>> codigos;
};

// The bytes that decoding and encoding derive from other fields rather than carry
// back: the coil type (742) is written only for a 4-cylinder engine, 0 otherwise;
// the checksum (895) is the XOR of bytes 0..894.
QByteArray comDerivados(QByteArray img)
{
    if (uint8_t(img[400]) != 4) img[742] = 0;
    img[895] = char(xorAte(img, 894));
    return img;
}

void esperarIgual(const QByteArray &obtido, const QByteArray &esperado, int imagem)
{
    if (obtido == esperado) return;
    ASSERT_EQ(obtido.size(), esperado.size());
    for (int i = 0; i < obtido.size(); ++i)
        ASSERT_EQ(uint8_t(obtido[i]), uint8_t(esperado[i])) << "byte " << i << " of image " << imagem;
}

TEST(CodecIdaEVolta, ImagensVoltamByteAByte)
{
    // the default image: its never-set boost axes and dwell words are written with
    // their default points, and its ECU-unset start password as the marker
    {
        const QByteArray padrao = ImagemPadrao();
        auto m = MontarMapa(padrao);
        m->Salvar();
        const QByteArray rx = ImagemRX(*m);
        QByteArray esperado = padrao;
        const uint8_t perc[] = {0, 20, 30, 40, 50, 60, 80, 100};
        const uint8_t temp[] = {10, 20, 30, 40, 50, 60, 80};
        for (int i = 0; i < 8; ++i) esperado[96 + i] = char(perc[i]);
        for (int i = 0; i < 7; ++i) esperado[159 + i] = char(temp[i]);
        const int dwell[][2] = {{104, 0x126D}, {106, 0x0D45}, {108, 0x0D45}, {110, 0x0CE5}, {112, 0x0CE5}};
        for (const auto &d : dwell) {
            esperado[d[0]] = char(d[1] & 0xFF);
            esperado[d[0] + 1] = char(d[1] >> 8);
        }
        esperado.replace(838, 4, QByteArray("0000"));
        esperarIgual(rx, comDerivados(esperado), -1);
        // the main map and its words that used to come back one tick lower
        EXPECT_EQ(palavra(rx, 510), 3114);
        EXPECT_EQ(palavra(rx, 434), 944);
    }

    ImagensAleatorias aleatorias(20260513);
    for (int n = 0; n < 10000; ++n) {
        const QByteArray img = aleatorias.proxima();
        auto m = MontarMapa(img);
        m->Salvar();
        esperarIgual(ImagemRX(*m), comDerivados(img), n);
        if (HasFatalFailure()) return;
    }
}

} // namespace

} // namespace casos_codec_ida_e_volta
