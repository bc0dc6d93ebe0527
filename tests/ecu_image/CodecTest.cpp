// The map image codec: decoding in the main window's order, encoding with Salvar.

#include "MontarMapa.h"
#include "uConfig.h"
#include "uVersaoMapa.h"
#include "Moeda.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Reads a little-endian 16-bit word, with the low byte at off and the high byte at off + 1, so the
// bytes 0x6D, 0x12 give 0x126D. Each byte goes through uint8_t first. QByteArray holds plain char,
// so without the cast a byte such as 0xF9 would widen as a negative number and set every high bit
// of the result.
int palavra(const QByteArray &img, int off) { return uint8_t(img[off]) | (uint8_t(img[off + 1]) << 8); }
// Writes w in the same little-endian order that palavra reads, so palavra returns w for any w from
// 0 to 0xFFFF. Bits above 16 are lost.
void porPalavra(QByteArray &img, int off, int w)
{
    img[off] = char(w & 0xFF);
    img[off + 1] = char(w >> 8);
}

// XOR of bytes 0 through ultimo inclusive. When byte 895 is set to xorAte(img, 894), xorAte(img,
// 895) becomes 0, and that is how the tests check a finished image's check byte.
uint8_t xorAte(const QByteArray &img, int ultimo)
{
    uint8_t x = 0;
    for (int i = 0; i <= ultimo; ++i) x ^= uint8_t(img[i]);
    return x;
}

// One full round trip. It builds a map from the image and the 257-byte second block (all zero
// unless given), encodes it with Salvar, and returns the encoded image read from RX. Callers
// compare the result with esperado applied to the same input.
QByteArray codificado(const QByteArray &img, const QByteArray &bloco2 = QByteArray(257, '\0'))
{
    auto m = MontarMapa(img, bloco2);
    m->Salvar();
    return ImagemRX(*m);
}

// What one decoding and encoding of an image gives back, by the documented rules:
// never-set boost axes and dwell words are written with their defaults, the ECU's
// unset start password is written as the marker, and byte 895 follows. Every
// converted value, rounded or not, comes back as the code it was decoded from.
QByteArray esperado(QByteArray img)
{
    // The per-entry never-set codes of the BoostTemp axis. Entry 0 is skipped below, since
    // TabelasESentinelas shows that BoostTemp entry 0 reads 0 whatever byte 158 holds.
    const uint8_t marcadorTemp[] = {0, 194, 215, 226, 234, 239, 243, 251};
    const uint8_t padraoTemp[] = {0, 10, 20, 30, 40, 50, 60, 80};
    const uint8_t padraoPerc[] = {0, 20, 30, 40, 50, 60, 80, 100};
    // For each of the eight axis entries, a BoostPerc byte (96..103) of 249 becomes its default,
    // so bytes of 249 come back as 0, 20, ..., 100. The first test checks this at bytes 96 and
    // 103. A BoostTemp byte (159..165) becomes its default only when it equals its own entry's
    // marker; 195 at entry 1 is not 194, so it stays.
    for (int i = 0; i < 8; ++i) {
        if (uint8_t(img[96 + i]) == 249) img[96 + i] = char(padraoPerc[i]);
        if (i > 0 && uint8_t(img[158 + i]) == marcadorTemp[i]) img[158 + i] = char(padraoTemp[i]);
    }
    // The five dwell words at 104, 106, 108, 110 and 112, each paired with the word it is written
    // as when both its bytes are 249. A word with only one byte of 249, such as 0x00F9, is a real
    // value and is kept.
    const int dwell[][2] = {{104, 0x126D}, {106, 0x0D45}, {108, 0x0D45}, {110, 0x0CE5}, {112, 0x0CE5}};
    for (const auto &d : dwell)
        if (palavra(img, d[0]) == 0xF9F9) porPalavra(img, d[0], d[1]);

    // the ECU's "no start password" (1, 0, 0, 0)
    if (uint8_t(img[838]) == 1 && img[839] == 0 && img[840] == 0 && img[841] == 0)
        for (int i = 0; i < 4; ++i) img[838 + i] = MarcadorSemSenha[i];
    // Recomputed last, because every rule above may change bytes 0..894, and the check byte covers
    // all of them.
    img[895] = char(xorAte(img, 894));
    return img;
}

// Sizes are asserted first so the loop never indexes past the shorter array. Each byte then gets
// its own EXPECT, so one failure lists every differing offset instead of stopping at the first.
void compararBytes(const QByteArray &obtido, const QByteArray &esperadoImg)
{
    ASSERT_EQ(obtido.size(), esperadoImg.size());
    for (int i = 0; i < obtido.size(); ++i)
        EXPECT_EQ(uint8_t(obtido[i]), uint8_t(esperadoImg[i])) << "byte " << i;
}

// ---- golden images ------------------------------------------------------------------

TEST(Codec, ImagemPadraoDecodificadaECodificada)
{
    const QByteArray padrao = ImagemPadrao();
    const QByteArray rx = codificado(padrao);
    // The whole image must equal the default image with only the documented rules applied. The
    // checks after it pin single results, so a failure names which rule broke.
    compararBytes(rx, esperado(padrao));
    // the rules above move these bytes of the default image, and only these
    EXPECT_EQ(uint8_t(rx[96]), 0);
    EXPECT_EQ(uint8_t(rx[103]), 100);
    EXPECT_EQ(palavra(rx, 104), 0x126D);
    EXPECT_EQ(uint8_t(rx[165]), 80);     // BoostTemp entry 7 wins over the back-fire flag
    EXPECT_EQ(palavra(rx, 510), 3114);   // 3.3008 ms, four decimals of 3.30084: the nearest tick
    EXPECT_EQ(palavra(rx, 434), 944);    // start pulse
    // The battery byte is signed and scaled by 0.0106 ms: 40 × 0.0106 = 0.424, which encodes back
    // to exactly 40.
    EXPECT_EQ(int8_t(rx[205]), 40);      // battery 40 -> 0.424 ms -> 40
    // The default image's start-password bytes come back as "0000", the form that esperado gives
    // the ECU's unset password.
    EXPECT_EQ(rx.mid(838, 4), QByteArray("0000"));
    // With the check byte written, the XOR over all 896 bytes from 0 to 895 is zero.
    EXPECT_EQ(xorAte(rx, 895), 0);
}

TEST(Codec, ImagemAlteradaDecodificadaECodificada)
{
    // Many fields of the default image are changed to values that exercise rounding, signed bytes,
    // sentinels, shared bytes and unknown codes. The result is checked against esperado and then
    // again after a second round.
    QByteArray img = ImagemPadrao();
    porPalavra(img, 510, 1002); // ticks leaving 2, 3, 4 and 0 by 5: their four decimals round down and up
    porPalavra(img, 512, 1003);
    porPalavra(img, 514, 1004);
    porPalavra(img, 516, 1005);
    img[426] = 7;
    img[205] = 25;              // 0.265 ms -> 25
    // Byte 206, the second battery entry, is 0x80. As a signed byte that is -128, the lowest
    // value, and -128 × 0.0106 = -1.3568 ms.
    img[206] = char(0x80);
    porPalavra(img, 458, 51);
    porPalavra(img, 434, 100);
    porPalavra(img, 104, 0x00F9); // only one byte of 249: a real dwell of 263 us
    img[159] = char(195);         // not the never-set marker
    img[160] = char(215);         // the never-set marker
    // Byte 165 is shared by BoostTemp entry 7 and the back-fire flag. 1 is not entry 7's never-set
    // marker 251, so esperado leaves it, and the encoder must write 1 back.
    img[165] = 1;
    // ValoresComESemSinalEConversoes decodes this same byte into alert flags reading true, false,
    // true, false, false, true, false, true, which are 0xA5's bits from bit 0 upwards.
    img[837] = char(0xA5);
    img[296] = char(0xFF);
    img[297] = char(0xFF);
    img[489] = char(0x80);
    // The password contains a byte above 0x7F. The encoder must return all four bytes unchanged
    // rather than the marker.
    img.replace(838, 4, QByteArray("AB\xE9Z"));

    // codes outside the tables come back as the code of the member they decode to
    const struct { int off; uint8_t byte; uint8_t volta; } codigos[] = {
        {428, 5, 1},  // any other value is tpTPS
        {474, 2, 0},  // a flag is on only with 1
        {745, 9, 0},  // no member: the new map's rf60_2 stays
        {720, 7, 3},  // no member: tsDesligada stays
        {431, 0, 2},  // tpIgnicao
        {487, 2, 1},  // tpSubida
        {743, 2, 0},  // tpMAP
        {406, 7, 2},  // tpMAP_TPS
        {733, 3, 1},  // tp5v
        {492, 5, 0},  // no member: tpHall stays
        {835, 9, 0},  // no member: spDesligado stays
    };
    // The codes are written after the other edits, so each one is what the image holds at its
    // offset.
    for (const auto &c : codigos) img[c.off] = char(c.byte);
    // The check byte is set after every edit so the input image is consistent with itself.
    img[895] = char(xorAte(img, 894));

    // The expected image starts from the generic rules. Each altered code is then replaced by the
    // code of the member it decodes to; for example, byte 428 = 5 decodes as tpTPS, whose code is
    // 1.
    QByteArray esperadoImg = esperado(img);
    for (const auto &c : codigos) esperadoImg[c.off] = char(c.volta);
    // Putting back the member codes changed bytes below 895, so the expected check byte has to be
    // recomputed.
    esperadoImg[895] = char(xorAte(esperadoImg, 894));

    const QByteArray rx = codificado(img);
    compararBytes(rx, esperadoImg);
    EXPECT_EQ(palavra(rx, 510), 1002);
    EXPECT_EQ(palavra(rx, 514), 1004);
    EXPECT_EQ(uint8_t(rx[426]), 7);
    EXPECT_EQ(int8_t(rx[205]), 25);
    EXPECT_EQ(palavra(rx, 458), 51);
    EXPECT_EQ(uint8_t(rx[159]), 195);
    // Byte 160 held entry 2's never-set marker 215, so it comes back as its default 20. Byte 159's
    // 195 is not entry 1's marker 194 and is kept as it is.
    EXPECT_EQ(uint8_t(rx[160]), 20);
    EXPECT_EQ(rx.mid(838, 4), QByteArray("AB\xE9Z"));

    // a second round changes nothing
    const QByteArray segunda = codificado(rx);
    compararBytes(segunda, rx);
    EXPECT_EQ(palavra(segunda, 510), 1002);
    EXPECT_EQ(palavra(segunda, 514), 1004);
    EXPECT_EQ(uint8_t(segunda[426]), 7);
    EXPECT_EQ(palavra(segunda, 458), 51);
    EXPECT_EQ(int8_t(segunda[205]), 25);
}

TEST(Codec, CadaValorBrutoVoltaPelasRegras)
{
    // every raw value of the scaled bytes and of the converted words, through a
    // decoding and an encoding of the whole map: unchanged but for the defaults above
    for (int b = 0; b <= 255; ++b) {
        // A fresh default image is used for each raw value, so bytes set for one value of b cannot
        // leak into the next.
        QByteArray img = ImagemPadrao();
        // Every listed byte takes the same raw value b, so one map covers all 256 codes of each
        // scaled byte.
        for (int off : {636, 714, 426, 296, 483, 497, 499, 728, 453, 489, 205, 212, 447, 719})
            img[off] = char(b);
        // The word's high byte is b and its low byte is 255 - b. For example, b = 6 gives 0x06F9
        // and b = 249 gives 0xF906. The two bytes are never both 249, so none of these words hits
        // the dwell default at 104.
        const int w = b * 256 + (255 - b);
        for (int off : {790, 104, 510, 434, 852, 402, 424, 456, 304})
            porPalavra(img, off, w);
        // Both bytes equal b. For b = 249 the word is 0xF9F9, which at 806 must come back
        // unchanged and not be taken as a dwell default.
        porPalavra(img, 806, b * 257); // idle word with both bytes equal, 249 included
        img[895] = char(xorAte(img, 894));
        const QByteArray rx = codificado(img);
        const QByteArray esperadoImg = esperado(img);
        // ASSERT stops at the first bad byte for this b, instead of printing up to 896 failures
        // per value.
        for (int i = 0; i < rx.size(); ++i)
            ASSERT_EQ(uint8_t(rx[i]), uint8_t(esperadoImg[i])) << "byte " << i << " from raw " << b;
    }
}

TEST(Codec, CodificarDuasVezesDaOsMesmosBytes)
{
    // The second block's bytes 16..111, the Mapa3DComplementar rows, hold distinct values i - 60,
    // from -44 to 51. An encoding that moved or dropped any of them would show.
    QByteArray bloco2(257, '\0');
    for (int i = 16; i < 112; ++i) bloco2[i] = char(i - 60);
    auto m = MontarMapa(ImagemPadrao(), bloco2);
    TBlocosMapa blocos;
    // Salvar with a TBlocosMapa fills the block buffers as well as RX.
    m->Salvar(blocos);
    const QByteArray primeira = ImagemRX(*m);
    // Copies of both blocks after the first encoding, kept to compare with the second.
    const QByteArray b0 = blocos.xMap_00, b2 = blocos.xMap_04;
    // The same map is encoded a second time into the same buffers. Every output must match the
    // first, so Salvar must not depend on anything an earlier call left behind.
    m->Salvar(blocos);
    EXPECT_EQ(ImagemRX(*m), primeira);
    EXPECT_EQ(blocos.xMap_00, b0);
    EXPECT_EQ(blocos.xMap_04, b2);
    // Salvar sets VersaoManager to 110. SemImagemNadaECodificado shows that it stays 0 when no
    // image was loaded.
    EXPECT_EQ(m->VersaoManager, 110);
    // Block 0 carries image bytes 0..894. BlocosRegistradosEXorDoBloco0 shows that byte 895 is not
    // copied.
    EXPECT_EQ(blocos.xMap_00.left(895), primeira.left(895));
    // The 96 row bytes come back in block 4 exactly as they were given in the second block.
    EXPECT_EQ(blocos.xMap_04.mid(16, 96), bloco2.mid(16, 96));
    // decoding leaves the loaded image and its backup alone
    EXPECT_EQ(m->Buff[400], 4);
    EXPECT_EQ(m->BuffBackup[838], 1);
}

// ---- decoding -------------------------------------------------------------------------

#define ENUM(caminho) [](const TZembrax &m) { return int(m.caminho); }

TEST(Decodificacao, CodigosDasEnumeracoes)
{
    using Ler = int (*)(const TZembrax &);
    // Each case sets one byte of the default image, decodes it, and reads one enumeration field
    // through a captureless lambda, which converts to the plain function pointer Ler. A code
    // outside a field's table lands on a fixed member; for example, byte 406 = 9 reads as
    // tpMAP_TPS and byte 428 = 7 reads as tpTPS.
    const struct { int off; uint8_t byte; Ler ler; int membro; } casos[] = {
        {406, 0, ENUM(Configuracoes.InjecaoRapidaPor), tpTPS},
        {406, 1, ENUM(Configuracoes.InjecaoRapidaPor), tpMAP},
        {406, 2, ENUM(Configuracoes.InjecaoRapidaPor), tpMAP_TPS},
        {406, 9, ENUM(Configuracoes.InjecaoRapidaPor), tpMAP_TPS},
        {428, 0, ENUM(Configuracoes.MapaPrincipal), tpMAP},
        {428, 1, ENUM(Configuracoes.MapaPrincipal), tpTPS},
        {428, 7, ENUM(Configuracoes.MapaPrincipal), tpTPS},
        {429, 0, ENUM(Configuracoes.TipoInjecao), tpMultiponto},
        {429, 3, ENUM(Configuracoes.TipoInjecao), tpSemisequencial},
        {431, 1, ENUM(AjustesAdicionais.LimitadorDeRotacaoEPressao.TipoDeCorte), tpCombustivel},
        {431, 0, ENUM(AjustesAdicionais.LimitadorDeRotacaoEPressao.TipoDeCorte), tpIgnicao},
        {431, 2, ENUM(AjustesAdicionais.LimitadorDeRotacaoEPressao.TipoDeCorte), tpIgnicao},
        {432, 0, ENUM(Configuracoes.LeituraRotacao), tpDistribuidor},
        {432, 1, ENUM(Configuracoes.LeituraRotacao), tpRodaFonica},
        {432, 2, ENUM(Configuracoes.LeituraRotacao), tpRodaFonicaDistribuidor},
        {433, 0, ENUM(Configuracoes.TipoIgnicao), tpIndutiva},
        {433, 2, ENUM(Configuracoes.TipoIgnicao), tpMSD},
        {487, 0, ENUM(Configuracoes.TipoBorda), tpDescida},
        {487, 1, ENUM(Configuracoes.TipoBorda), tpSubida},
        {487, 2, ENUM(Configuracoes.TipoBorda), tpSubida},
        {492, 0, ENUM(Configuracoes.SensorRotacao), tpHall},
        {492, 1, ENUM(Configuracoes.SensorRotacao), tpIndutivo},
        {492, 2, ENUM(Configuracoes.SensorRotacao), tpIndutivoS},
        {720, 0, ENUM(AjustesAdicionais.ConfiguracaoSondaLambda.TipoDeSonda), tsBandaLarga},
        {720, 1, ENUM(AjustesAdicionais.ConfiguracaoSondaLambda.TipoDeSonda), tsPersonalizada},
        {720, 2, ENUM(AjustesAdicionais.ConfiguracaoSondaLambda.TipoDeSonda), tsBandaEstreita},
        {720, 3, ENUM(AjustesAdicionais.ConfiguracaoSondaLambda.TipoDeSonda), tsDesligada},
        {733, 0, ENUM(Configuracoes.TensaoSaidaIgnicao), tp12v},
        {733, 4, ENUM(Configuracoes.TensaoSaidaIgnicao), tp5v},
        {738, 0, ENUM(AjustesAdicionais.BombaCombustivel), tpTemporizada},
        {738, 1, ENUM(AjustesAdicionais.BombaCombustivel), tpSempreLigada},
        {738, 2, ENUM(AjustesAdicionais.BombaCombustivel), tpDesligada},
        {742, 0, ENUM(Configuracoes.TipoDeBobina), tpCentelhaPerdida},
        {742, 5, ENUM(Configuracoes.TipoDeBobina), tpIndividual},
        {743, 1, ENUM(Configuracoes.LentaPor), tpTPS},
        {743, 0, ENUM(Configuracoes.LentaPor), tpMAP},
        {743, 2, ENUM(Configuracoes.LentaPor), tpMAP},
        {744, 0, ENUM(Configuracoes.TipoBancada), tpAB_Simultanea},
        {744, 1, ENUM(Configuracoes.TipoBancada), tpAB_Independentes},
        {745, 0, ENUM(Configuracoes.RodaFonica), rf60_2},
        {745, 1, ENUM(Configuracoes.RodaFonica), rf48_2},
        {745, 2, ENUM(Configuracoes.RodaFonica), rf36_2},
        {745, 3, ENUM(Configuracoes.RodaFonica), rf36_1},
        {745, 4, ENUM(Configuracoes.RodaFonica), rf36_2_2_2},
        {745, 5, ENUM(Configuracoes.RodaFonica), rf30_2},
        {745, 6, ENUM(Configuracoes.RodaFonica), rf30_1},
        {745, 7, ENUM(Configuracoes.RodaFonica), rf24_2},
        {745, 8, ENUM(Configuracoes.RodaFonica), rf24_1},
        {756, 0, ENUM(AjustesAdicionais.ControleDeBOOST.SinalDeSaida), tpNormal},
        {756, 9, ENUM(AjustesAdicionais.ControleDeBOOST.SinalDeSaida), tpInvertido},
        {835, 0, ENUM(Configuracoes.SensorPressaoComb), spDesligado},
        {835, 1, ENUM(Configuracoes.SensorPressaoComb), spVDO},
        {835, 2, ENUM(Configuracoes.SensorPressaoComb), spPS10},
        {836, 1, ENUM(Configuracoes.SensorPressaoOleo), spVDO},
        {836, 2, ENUM(Configuracoes.SensorPressaoOleo), spPS10},
    };
    for (const auto &c : casos) {
        // A fresh image per case, so only one byte differs from the default.
        QByteArray img = ImagemPadrao();
        img[c.off] = char(c.byte);
        // The streamed text names the offset and byte of a failing case.
        EXPECT_EQ(c.ler(*MontarMapa(img)), c.membro) << "byte " << c.off << " = " << int(c.byte);
    }
}

TEST(Decodificacao, CodigoSemMembroDeixaOCampo)
{
    QByteArray img = ImagemPadrao();
    // Code 9 is in none of these fields' tables.
    for (int off : {432, 492, 720, 738, 745, 835, 836}) img[off] = 9;
    // The map is filled and decoded by hand with PreencherImagem and DecodificarImagem instead of
    // MontarMapa, so each field can be given a non-default member first. If decoding overwrote a
    // field for an unknown code, the member would change and the checks would fail.
    TZembrax m;
    TConfiguracoes &cfg = m.Configuracoes;
    cfg.LeituraRotacao = tpRodaFonicaDistribuidor;
    cfg.SensorRotacao = tpIndutivoS;
    cfg.RodaFonica = rf24_1;
    cfg.SensorPressaoComb = spVDO;
    cfg.SensorPressaoOleo = spPS10;
    m.AjustesAdicionais.ConfiguracaoSondaLambda.TipoDeSonda = tsPersonalizada;
    m.AjustesAdicionais.BombaCombustivel = tpDesligada;
    PreencherImagem(m, img);
    DecodificarImagem(m, QByteArray(257, '\0'));
    EXPECT_EQ(cfg.LeituraRotacao, tpRodaFonicaDistribuidor);
    EXPECT_EQ(cfg.SensorRotacao, tpIndutivoS);
    EXPECT_EQ(cfg.RodaFonica, rf24_1);
    EXPECT_EQ(cfg.SensorPressaoComb, spVDO);
    EXPECT_EQ(cfg.SensorPressaoOleo, spPS10);
    EXPECT_EQ(m.AjustesAdicionais.ConfiguracaoSondaLambda.TipoDeSonda, tsPersonalizada);
    EXPECT_EQ(m.AjustesAdicionais.BombaCombustivel, tpDesligada);
}

TEST(Decodificacao, ValoresComESemSinalEConversoes)
{
    QByteArray img = ImagemPadrao();
    // 0xFF is 255 read unsigned and -1 read signed, and 0x80 is 128 or -128. The checks below show
    // which reading each field uses.
    for (int off : {296, 297, 324, 114, 491, 312}) img[off] = char(0xFF);
    img[478] = char(0x80);
    img[479] = char(0x80);
    img[489] = char(0x80);
    img[213] = 0;
    img[214] = char(255);
    img[636] = 10;
    img[426] = 2;
    img[205] = 25;
    img[206] = char(0x80);
    porPalavra(img, 458, 51);
    porPalavra(img, 852, 0xFFFF);
    img[837] = char(0xA5);
    img[439] = 90;
    auto m = MontarMapa(img);
    const TAuxiliares &a = m->AjustesAdicionais;
    // With b = 255, (255 - 60) / 4 = 48.75. Read signed, the same byte is -1, so -1 / 4 = -0.25;
    // read unsigned, 255 / 4 = 63.75.
    EXPECT_EQ(a.ModoBurnout.PontoFixoNoCorte, C("48.75"));  // (b - 60) / 4
    EXPECT_EQ(a.ModoBurnout.EnriquecimentoCombustivel, -1); // s
    EXPECT_EQ(a.ControleDeBOOST.CorrecaoCombustivel, 255);  // b
    EXPECT_EQ(a.ControleDeBOOST.PontoIgnicao, C("-0.25"));  // s / 4
    EXPECT_EQ(a.AtuadorDeLenta.QuandoAcionadoSomarAoPontoPrincipal, C("63.75")); // b / 4
    EXPECT_EQ(a.ConfiguracaoSondaLambda.ValorAjusteLambda, -1);
    // 0x80 read signed gives -128 / 100 = -1.28; read unsigned it gives 128 / 100 = 1.28.
    EXPECT_EQ(a.MalhaFechadaPorSonda.PressaoMaximaParaCorrecao, C("-1.28"));     // s / 100
    EXPECT_EQ(a.MalhaFechadaPorSonda.LambdaNegativaAteInicioCarga, C("1.28"));   // b / 100
    EXPECT_EQ(m->Configuracoes.AjusteFino, C("-32"));
    // IgnicaoXRPM entry i is byte 213 + i, scaled as (b - 60) / 4. Byte 213 = 0 gives -15 and byte
    // 214 = 255 gives 48.75. The copy table is decoded from the same bytes.
    EXPECT_EQ(m->Ignicao.IgnicaoXRPM[0], C("-15"));
    EXPECT_EQ(m->Ignicao.IgnicaoXRPM[1], C("48.75"));
    EXPECT_EQ(m->Ignicao.IgnicaoXRPMCopia[1], C("48.75"));
    // Byte 636 holds 10 steps of 16.96 us, which is 169.6 us. The expected 0.169 ms, like 1000.64
    // us giving 1.000, drops the digits past the third decimal.
    EXPECT_EQ(m->Configuracoes.DeadTimeA, C("0.169"));
    EXPECT_EQ(m->Configuracoes.DeadTimeB, C("1.000")); // 59 x 16.96 = 1000.64 us
    EXPECT_EQ(a.CutOff.TempoInjecao, C("0.0339"));
    // 25 × 0.0106 = 0.265 exactly, and -128 × 0.0106 = -1.3568.
    EXPECT_EQ(m->Injecao.InjecaoCorrecaoBateria[0], C("0.265")); // s x 0.0106, exact
    EXPECT_EQ(m->Injecao.InjecaoCorrecaoBateria[1], C("-1.3568"));
    EXPECT_EQ(a.PartidaDoMotor.AdicionalDePartidaAFrio, C("0.0541")); // 54.06 us
    EXPECT_EQ(a.PartidaDoMotor.BancadaB_PulsoAdicionalPartidaFrio, C("69.4671"));
    EXPECT_EQ(m->Injecao.MapaPrincipal_A[0], C("3.3008"));
    EXPECT_EQ(m->Injecao.MarchaLentaPorTPSA[0], 3300);
    // Byte 439 = 90 is read both by RotacaoMaximaConsideradaPartida and by
    // PartidaNaTela.RPMDesliga, and both come out as 900.
    EXPECT_EQ(a.PartidaDoMotor.RotacaoMaximaConsideradaPartida, 900);
    EXPECT_EQ(a.PartidaNaTela.RPMDesliga, C("900"));
    const TAlertas &al = m->Alertas;
    // The expected flags, in this order, are the bits of 0xA5 at byte 837 from bit 0 upwards.
    EXPECT_TRUE(al.Injetores.Ativado);
    EXPECT_FALSE(al.TempMotor.Ativado);
    EXPECT_TRUE(al.Pressao.Ativado);
    EXPECT_FALSE(al.Rotacao.Ativado);
    EXPECT_FALSE(al.Oleo.Ativado);
    EXPECT_TRUE(al.Oleo.AtivadoPressaoBaixa);
    EXPECT_FALSE(al.Oleo.AtivadoPressaoMin);
    EXPECT_TRUE(al.Combustivel.Ativado);
}

TEST(Decodificacao, TabelasESentinelas)
{
    QByteArray img = ImagemPadrao();
    // Byte 158, BoostTemp entry 0, gets an unrelated value. Entry 0 must still read 0.
    img[158] = 99; // not a byte of the boost axis
    // The Volt10 word has only its low byte at 249, so it must decode as a value and not as unset.
    porPalavra(img, 106, 0x00F9);
    auto m = MontarMapa(img);
    const TInjecao &inj = m->Injecao;
    const TIgnicao &ign = m->Ignicao;
    // The expected entry count of each decoded list, kept with its name for the failure message.
    const struct { const char *nome; int count, esperado; } contagens[] = {
        {"InjecaoXRPM", inj.InjecaoXRPM.Count(), 100}, {"CorrecaoTempMotor", inj.CorrecaoTempMotor.Count(), 16},
        {"CorrecaoTempAr", inj.CorrecaoTempAr.Count(), 21}, {"Bateria", inj.InjecaoCorrecaoBateria.Count(), 8},
        {"CompensacaoPorTPS", inj.CompensacaoPorTPS.Count(), 11}, {"MapaPrincipal_A", inj.MapaPrincipal_A.Count(), 31},
        {"MapaPrincipal_B", inj.MapaPrincipal_B.Count(), 31}, {"TPS_A", inj.TPS_A.Count(), 21},
        {"TPS_ACopia", inj.TPS_ACopia.Count(), 21}, {"TPS_B", inj.TPS_B.Count(), 21},
        {"TPS_BCopia", inj.TPS_BCopia.Count(), 21}, {"LentaA", inj.MarchaLentaPorTPSA.Count(), 8},
        {"LentaB", inj.MarchaLentaPorTPSB.Count(), 8}, {"3D", inj.Mapa3DComplementar.Count(), 12},
        {"IgnicaoXRPM", ign.IgnicaoXRPM.Count(), 100}, {"IgnicaoXRPMCopia", ign.IgnicaoXRPMCopia.Count(), 100},
        {"IgnicaoXTPS", ign.IgnicaoXTPS.Count(), 11}, {"IgnicaoXMAP", ign.IgnicaoXMAP.Count(), 31},
        {"IgnicaoXTempMotor", ign.IgnicaoXTempMotor.Count(), 16}, {"IgnicaoXTempAr", ign.IgnicaoXTempAr.Count(), 21},
        {"Boost", m->AjustesAdicionais.ControleDeBOOST.Boost.Count(), 33},
        {"BoostTemp", m->AjustesAdicionais.ControleDeBOOST.BoostTemp.Count(), 8},
        {"BoostPerc", m->AjustesAdicionais.ControleDeBOOST.BoostPerc.Count(), 8},
    };
    for (const auto &c : contagens) EXPECT_EQ(c.count, c.esperado) << c.nome;

    // the shared bytes 363, 364 are read by both tables
    EXPECT_EQ(ign.IgnicaoXMAP[29], C("5"));
    EXPECT_EQ(ign.IgnicaoXMAP[30], C("4.5"));
    EXPECT_EQ(ign.IgnicaoXTempMotor[0], C("5"));
    EXPECT_EQ(ign.IgnicaoXTempMotor[1], C("4.5"));
    // TPS_B and its copy are decoded from the same bytes.
    EXPECT_EQ(inj.TPS_B[7], C("2.12"));
    EXPECT_EQ(inj.TPS_BCopia[7], C("2.12"));
    // InjecaoXRPM entries are signed.
    EXPECT_EQ(inj.InjecaoXRPM[32], -1);

    // dwell: 249, 249 is unset and reads as the default of its voltage; one 249 is a value
    const TControleDwell &d = ign.ControleDwell;
    // Volt10 reads the real value of 0x00F9 written above. The other voltages read as their
    // defaults, the same values that encode to the dwell words esperado substitutes.
    EXPECT_EQ(d.Volt8, 5000);
    EXPECT_EQ(d.Volt10, 263);
    EXPECT_EQ(d.Volt12, 3600);
    EXPECT_EQ(d.Volt14, 3499);
    EXPECT_EQ(d.Volt16, 3499);

    // boost axes as they are; BoostTemp entry 0 is always 0
    const TControleDeBoost &b = m->AjustesAdicionais.ControleDeBOOST;
    // The default image's BoostTemp bytes 159..165 equal the never-set markers of esperado, and
    // all its BoostPerc bytes are 249. Decoding keeps them as they are; only encoding replaces
    // them with defaults.
    const int temp[] = {0, 194, 215, 226, 234, 239, 243, 251};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(b.BoostTemp[i], temp[i]) << i;
        EXPECT_EQ(b.BoostPerc[i], 249) << i;
    }
    // Byte 165, shared with BoostTemp entry 7, holds 251 in the default image. The flag is on only
    // for 1.
    EXPECT_TRUE(m->AjustesAdicionais.CutOff.BackFire == false); // 251 is not 1
}

TEST(Decodificacao, SaidasSoLidasComImagemDaECU)
{
    TZembrax m;
    m.EntradaSaida.Ignicao1 = 7; // Ignicao1 has no byte
    PreencherImagem(m, ImagemPadrao());
    DecodificarImagem(m, QByteArray(257, '\0'));
    const TEntradaSaidas &es = m.EntradaSaida;
    // The outputs, inputs, cylinder count and limits are read from the image. Ignicao1 has no
    // byte, so the 7 set before decoding stays.
    EXPECT_EQ(es.Ignicao1, 7);
    EXPECT_EQ(es.Saida1, 6);
    EXPECT_EQ(es.Saida2, 2);
    EXPECT_EQ(es.Saida3, 5);
    EXPECT_EQ(es.Saida4, 7);
    EXPECT_EQ(es.Ignicao2, 0);
    EXPECT_EQ(es.Entrada1, 1);
    EXPECT_EQ(es.Entrada4, 0);
    EXPECT_EQ(m.Configuracoes.NumeroCilindro, 4);
    EXPECT_EQ(m.Configuracoes.RotacaoMaxima, C("8000"));
    EXPECT_EQ(m.Configuracoes.PressaoMaxima, C("6"));
}

// ---- encoding -------------------------------------------------------------------------

#define POR(caminho, Tipo) [](TZembrax &m, int v) { m.caminho = Tipo(v); }

TEST(Codificacao, CodigosDosMembros)
{
    using Por = void (*)(TZembrax &, int);
    const struct { int off; Por por; int membro; int codigo; } casos[] = {
        {406, POR(Configuracoes.InjecaoRapidaPor, TTipoMapa), tpTPS, 0},
        {406, POR(Configuracoes.InjecaoRapidaPor, TTipoMapa), tpMAP, 1},
        {406, POR(Configuracoes.InjecaoRapidaPor, TTipoMapa), tpMAP_TPS, 2},
        {428, POR(Configuracoes.MapaPrincipal, TTipoMapa), tpTPS, 1},
        {428, POR(Configuracoes.MapaPrincipal, TTipoMapa), tpMAP_TPS, -1},
        {429, POR(Configuracoes.TipoInjecao, TTipoInjecao), tpSemisequencial, 1},
        {431, POR(AjustesAdicionais.LimitadorDeRotacaoEPressao.TipoDeCorte, TTipoCorte), tpCombustivel, 1},
        {431, POR(AjustesAdicionais.LimitadorDeRotacaoEPressao.TipoDeCorte, TTipoCorte), tpIgnicao, 2},
        {432, POR(Configuracoes.LeituraRotacao, TLeituraRotacao), tpDistribuidor, 0},
        {432, POR(Configuracoes.LeituraRotacao, TLeituraRotacao), tpRodaFonicaDistribuidor, 2},
        {433, POR(Configuracoes.TipoIgnicao, TTipoIgnicao), tpMSD, 1},
        {487, POR(Configuracoes.TipoBorda, TTipoBorda), tpSubida, 1},
        {487, POR(Configuracoes.TipoBorda, TTipoBorda), tpDescida, 0},
        {492, POR(Configuracoes.SensorRotacao, TSensorRotacao), tpIndutivoS, 2},
        {720, POR(AjustesAdicionais.ConfiguracaoSondaLambda.TipoDeSonda, TTipoSonda), tsDesligada, 3},
        {720, POR(AjustesAdicionais.ConfiguracaoSondaLambda.TipoDeSonda, TTipoSonda), tsBandaLarga, 0},
        {733, POR(Configuracoes.TensaoSaidaIgnicao, TTensaoSaida), tp5v, 1},
        {738, POR(AjustesAdicionais.BombaCombustivel, TTipoBombaCombustivel), tpDesligada, 2},
        {743, POR(Configuracoes.LentaPor, TTipoMapa), tpMAP, 0},
        {743, POR(Configuracoes.LentaPor, TTipoMapa), tpTPS, 1},
        {743, POR(Configuracoes.LentaPor, TTipoMapa), tpMAP_TPS, -1},
        {744, POR(Configuracoes.TipoBancada, TTipoBancada), tpAB_Simultanea, 0},
        {745, POR(Configuracoes.RodaFonica, TRodaFonica), rf36_2_2_2, 4},
        {745, POR(Configuracoes.RodaFonica, TRodaFonica), rf24_1, 8},
        {745, POR(Configuracoes.RodaFonica, TRodaFonica), rf16_3, -1},
        {745, POR(Configuracoes.RodaFonica, TRodaFonica), rf12_1, -1},
        {756, POR(AjustesAdicionais.ControleDeBOOST.SinalDeSaida, TTipoAcionamento), tpInvertido, 1},
        {835, POR(Configuracoes.SensorPressaoComb, TTipoSensorPressao), spVDO, 1},
        {836, POR(Configuracoes.SensorPressaoOleo, TTipoSensorPressao), spPS10, 2},
    };
    for (const auto &c : casos) {
        QByteArray img = ImagemPadrao();
        // 77 is no member's code. A member without a code (codigo -1) is thus shown to leave the
        // byte as loaded, while any other member must overwrite 77 with its own code.
        img[c.off] = 77; // not a code of any member
        auto m = MontarMapa(img);
        c.por(*m, c.membro);
        m->Salvar();
        // RX bytes compare as integers, so the expected code is an int.
        EXPECT_EQ(m->RX[c.off], c.codigo < 0 ? 77 : c.codigo) << "byte " << c.off << " member " << c.membro;
    }
}

// The coil type (4 cylinders only: the other engines' byte is 0) and the display
// settings are encoded from the map's own values whatever its source's version.
TEST(Codificacao, BobinaEExibicaoSaoCodificadasEmTodaVersao)
{
    // For 4 cylinders, byte 742 is 1 for tpIndividual and 0 for tpCentelhaPerdida. For 6 and 8
    // cylinders it is 0 whatever the coil type. The versions fall on both sides of 2, so the
    // version is shown not to change the result.
    const struct { const char *versao; int cilindros; TTipoBobina bobina; uint8_t b742; } casos[] = {
        {"0", 4, tpIndividual, 1},     {"1.5", 4, tpIndividual, 1}, {"2", 4, tpIndividual, 1},
        {"2", 4, tpCentelhaPerdida, 0}, {"0", 6, tpIndividual, 0},  {"2", 8, tpIndividual, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.versao) + " / " + std::to_string(c.cilindros));
        auto m = MontarMapa(ImagemPadrao());
        m->Versao = C(c.versao);
        m->Configuracoes.NumeroCilindro = c.cilindros;
        m->Configuracoes.TipoDeBobina = c.bobina;
        m->Interfaces.BEEP = false;
        m->Interfaces.IluminacaoDia = 20;
        m->Interfaces.IluminacaoNoite = 33;
        m->Salvar();
        // With BEEP off, byte 506 is 0, and the two brightness values go to bytes 454 and 490
        // unchanged.
        EXPECT_EQ(m->RX[742], c.b742);
        EXPECT_EQ(m->RX[506], 0);
        EXPECT_EQ(m->RX[454], 20);
        EXPECT_EQ(m->RX[490], 33);
    }
}

// A map of a source older than version 2 takes, as its own values, the coil type and
// display settings its encoding always gave it (so an unchanged one encodes to the same
// bytes); from version 2 on the map keeps what its image held.
TEST(Codificacao, VersaoAntigaAssumeBobinaEExibicaoQueSempreTeve)
{
    // 1.9999, just under 2, must still count as old.
    const struct { const char *versao; bool antiga; } casos[] = {
        {"0", true}, {"1.5", true}, {"1.9999", true}, {"2", false}, {"2.5", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.versao);
        auto m = MontarMapa(ImagemPadrao());
        m->Configuracoes.TipoDeBobina = tpIndividual;
        m->Interfaces.BEEP = false;
        m->Interfaces.IluminacaoDia = 20;
        m->Interfaces.IluminacaoNoite = 33;
        // For versions under 2, DefinirVersao both stores the version and replaces the values set
        // above with tpCentelhaPerdida, BEEP on and brightness 100 and 40. From 2 on it only
        // stores the version.
        DefinirVersao(*m, C(c.versao));
        EXPECT_EQ(m->Versao, C(c.versao));
        EXPECT_EQ(m->Configuracoes.TipoDeBobina, c.antiga ? tpCentelhaPerdida : tpIndividual);
        EXPECT_EQ(m->Interfaces.BEEP, c.antiga);
        EXPECT_EQ(m->Interfaces.IluminacaoDia, c.antiga ? 100 : 20);
        EXPECT_EQ(m->Interfaces.IluminacaoNoite, c.antiga ? 40 : 33);
        m->Salvar();
        // The four bytes (coil 742, BEEP 506, day 454, night 490) go in one vector, so a single
        // assertion shows the whole encoding.
        const std::vector<int> bytes{m->RX[742], m->RX[506], m->RX[454], m->RX[490]};
        EXPECT_EQ(bytes, c.antiga ? std::vector<int>({0, 1, 100, 40}) : std::vector<int>({1, 0, 20, 33}));
    }
}

TEST(Codificacao, ValoresAlemDoCampoSaturam)
{
    // Every value set here lies outside what its byte or word can hold. Each one must clamp to the
    // nearest end instead of wrapping round.
    auto m = MontarMapa(ImagemPadrao());
    TAuxiliares &a = m->AjustesAdicionais;
    // -15.25 would be -15.25 × 4 + 60 = -1, which wraps to 255 as a byte and so reads back as
    // 48.75. Clamping gives 0 instead.
    m->Ignicao.IgnicaoXRPM[0] = C("-15.25"); // must not become 48.75
    m->Ignicao.IgnicaoXRPM[1] = C("49");
    m->Ignicao.IgnicaoXRPM[2] = C("-15");
    m->Ignicao.IgnicaoXRPM[3] = C("48.75");
    m->Ignicao.IgnicaoXMAP[0] = C("40");
    m->Ignicao.IgnicaoXMAP[1] = C("-40");
    m->Configuracoes.RotacaoMaxima = C("70000");
    m->Injecao.TPS_A[0] = C("70");
    m->Injecao.TPS_A[1] = C("-1");
    m->Injecao.AjusteRapidoMapaPrincipalA = 200;
    m->Injecao.AjusteRapidoMapaPrincipalB = -200;
    a.ControleDeBOOST.Boost[0] = 300;
    a.ControleDeBOOST.Boost[1] = -5;
    a.MalhaFechadaPorSonda.PressaoDeInicioCorrecao = C("-1.5");
    m->Alertas.Rotacao.Rotacao = 30000;
    m->Alertas.Pressao.Pressao = std::nan("");
    m->Ignicao.ControleDwell.Volt8 = 100000;
    m->Salvar();
    const QByteArray rx = ImagemRX(*m);
    // IgnicaoXRPM entries 0..3 are bytes 213..216. The two out-of-range values clamp to 0 and 255,
    // and the limits -15 and 48.75 encode to the same 0 and 255.
    EXPECT_EQ(uint8_t(rx[213]), 0);
    EXPECT_EQ(uint8_t(rx[214]), 255);
    EXPECT_EQ(uint8_t(rx[215]), 0);
    EXPECT_EQ(uint8_t(rx[216]), 255);
    // IgnicaoXMAP is signed, so 40 and -40 clamp to 127 and -128.
    EXPECT_EQ(int8_t(rx[334]), 127);
    EXPECT_EQ(int8_t(rx[335]), -128);
    // Words clamp at 0xFFFF and at 0: RotacaoMaxima at 402, and TPS_A entries 0 and 1 at 648 and
    // 650.
    EXPECT_EQ(palavra(rx, 402), 0xFFFF);
    EXPECT_EQ(palavra(rx, 648), 0xFFFF);
    EXPECT_EQ(palavra(rx, 650), 0);
    EXPECT_EQ(int8_t(rx[700]), 127);
    EXPECT_EQ(int8_t(rx[701]), -128);
    // Boost entries 300 and -5 clamp to 255 and 0 at bytes 757 and 758.
    EXPECT_EQ(uint8_t(rx[757]), 255);
    EXPECT_EQ(uint8_t(rx[758]), 0);
    EXPECT_EQ(int8_t(rx[719]), -128);
    EXPECT_EQ(uint8_t(rx[482]), 255);
    // A NaN pressure is written as 0.
    EXPECT_EQ(uint8_t(rx[483]), 0);
    // 100000 clamps to 0xFFFF, which is not the 0xF9F9 unset pattern.
    EXPECT_EQ(palavra(rx, 104), 0xFFFF);
}

TEST(Codificacao, ListasNaoPassamDaPropriaTabela)
{
    // Each list below is made longer or shorter than its table in the image. Salvar must write
    // only inside each table's own bytes.
    auto m = MontarMapa(ImagemPadrao());
    const QByteArray antes = ImagemPadrao();
    // TPS_A's words start at 648, so 21 words end at 689 and a 22nd would write 690.
    m->Injecao.TPS_A.Add(C("1")); // 22 entries: byte 690 is not TPS_A's
    m->Ignicao.IgnicaoXTempAr.Add(C("7"));       // would land on the cylinder count
    m->AjustesAdicionais.ControleDeBOOST.Boost.Add(9); // would land on the idle table
    m->AjustesAdicionais.ControleDeBOOST.BoostTemp.Add(9);
    m->Injecao.InjecaoXRPM.Clear(); // a shorter list leaves the rest of its table
    // InjecaoXRPM entry i is byte 16 + i. With ten entries from 0 to -9, entry 9 at byte 25 must
    // be -9, while bytes 26 and 95 (entries 10 and 79) keep the loaded image.
    for (int i = 0; i < 10; ++i) m->Injecao.InjecaoXRPM.Add(int8_t(-i));
    auto &linha = m->Injecao.Mapa3DComplementar.Add(std::make_unique<TMapa3DComplementar>()); // a 13th row
    for (int c = 0; c < 8; ++c) linha.Lista.Add(55);
    m->Injecao.Mapa3DComplementar[0].Lista.Add(66); // a 9th value
    // Row 1 has no values, so it must write nothing, and its bytes keep the 0xAA fill.
    m->Injecao.Mapa3DComplementar[1].Lista.Clear();
    TBlocosMapa blocos;
    // The 0xAA fill marks every byte of block 4 that Salvar does not write.
    blocos.xMap_04.fill(char(0xAA));
    m->Salvar(blocos);
    EXPECT_EQ(m->RX[690], uint8_t(antes[690]));
    // Byte 400 holds the cylinder count 4, which IgnicaoXTempAr's 22nd entry must not replace.
    EXPECT_EQ(m->RX[400], 4);
    EXPECT_EQ(m->RX[790], uint8_t(antes[790]));
    EXPECT_EQ(m->RX[166], uint8_t(antes[166]));
    EXPECT_EQ(int8_t(m->RX[25]), -9);
    EXPECT_EQ(m->RX[26], uint8_t(antes[26]));
    EXPECT_EQ(m->RX[95], uint8_t(antes[95]));
    // Rows are 8 bytes from offset 16 of block 4, so row r, column c is byte 16 + 8r + c. Row 0
    // starts at 16 and row 11 ends at 16 + 88 + 7 = 111.
    EXPECT_EQ(uint8_t(blocos.xMap_04[16]), 0);
    EXPECT_EQ(uint8_t(blocos.xMap_04[16 + 8]), 0xAA); // row 0's 9th value stays out of row 1
    // Bytes 112 and 15 lie just outside the row bytes 16..111 and must keep the fill.
    EXPECT_EQ(uint8_t(blocos.xMap_04[112]), 0xAA);   // nothing past byte 111
    EXPECT_EQ(uint8_t(blocos.xMap_04[15]), 0xAA);
}

TEST(Codificacao, CasosDaImagem)
{
    auto m = MontarMapa(ImagemPadrao());
    TControleDeBoost &b = m->AjustesAdicionais.ControleDeBOOST;
    // Entry 1 is set to its own never-set marker 194, and entry 2 to 195, which is not entry 2's
    // marker. BoostPerc entries 0 and 7 get 249. They encode as 10, 195, 0 and 100.
    b.BoostTemp[1] = 194;
    b.BoostTemp[2] = 195;
    b.BoostTemp[7] = 80;
    b.BoostPerc[0] = 249;
    b.BoostPerc[7] = 249;
    b.BoostPerc[3] = 45;
    // The back-fire flag is on while BoostTemp entry 7 is 80. Byte 165 must take 80.
    m->AjustesAdicionais.CutOff.BackFire = true;
    // These are the values the unset dwell pattern decodes to. They must encode to the default
    // words 0x126D and 0x0D45.
    m->Ignicao.ControleDwell.Volt8 = 5000;
    m->Ignicao.ControleDwell.Volt10 = 3600;
    m->Configuracoes.DeadTimeA = C("0.169");
    // 0.212 ms / 16.96 us = 12.5 steps, and the tie goes to the even 12 at byte 714. 0.169 ms is
    // 9.96 steps and rounds to 10 at byte 636.
    m->Configuracoes.DeadTimeB = C("0.212"); // 12.5 steps, to even
    m->AjustesAdicionais.LimitadorDeRotacaoEPressao.TipoDeCorte = tpIgnicao;
    // RPMDesliga and RotacaoMaximaConsideradaPartida share byte 439. The byte gets 450 / 10 = 45,
    // not 70.
    m->AjustesAdicionais.PartidaNaTela.RPMDesliga = C("450");
    m->AjustesAdicionais.PartidaDoMotor.RotacaoMaximaConsideradaPartida = 700;
    m->Injecao.InjecaoXRPM[80] = 99; // byte 96 belongs to BoostPerc
    m->Ignicao.IgnicaoXRPM[80] = C("40"); // byte 293 belongs to the oil alarm
    m->Ignicao.IgnicaoXMAP[29] = C("-7");  // byte 363 belongs to IgnicaoXTempMotor
    m->Injecao.InjecaoRapida.PulsoAdicionalP1000RPM = C("2.014");
    m->Salvar();
    const QByteArray rx = ImagemRX(*m);
    EXPECT_EQ(uint8_t(rx[159]), 10);
    EXPECT_EQ(uint8_t(rx[160]), 195);
    EXPECT_EQ(uint8_t(rx[165]), 80);
    EXPECT_EQ(uint8_t(rx[96]), 0);
    EXPECT_EQ(uint8_t(rx[99]), 45);
    EXPECT_EQ(uint8_t(rx[103]), 100);
    EXPECT_EQ(palavra(rx, 104), 0x126D);
    EXPECT_EQ(palavra(rx, 106), 0x0D45);
    EXPECT_EQ(uint8_t(rx[636]), 10);
    EXPECT_EQ(uint8_t(rx[714]), 12);
    EXPECT_EQ(uint8_t(rx[431]), 2);
    EXPECT_EQ(uint8_t(rx[439]), 45);
    EXPECT_EQ(uint8_t(rx[293]), uint8_t(ImagemPadrao()[293]));
    // Byte 363 keeps IgnicaoXTempMotor entry 0's code, since IgnicaoXMAP entry 29's -7 is not
    // written there.
    EXPECT_EQ(uint8_t(rx[363]), 0x14);
    EXPECT_EQ(palavra(rx, 410), 1900);
    EXPECT_EQ(xorAte(rx, 895), 0);
    // carried bytes keep the image as loaded
    for (int off : {0, 15, 158, 167, 401, 493, 496, 851, 856, 894, 896})
        EXPECT_EQ(uint8_t(rx[off]), uint8_t(ImagemPadrao()[off])) << off;
}

TEST(Codificacao, SenhaDePartida)
{
    // Exactly four Latin-1 characters are written as they are. A shorter, empty or longer password
    // gives "0000".
    const struct { const char *senha; const char *bytes; } casos[] = {
        {"1234", "1234"}, {"12", "0000"}, {"", "0000"}, {"12345", "0000"}, {"AB\xE9Z", "AB\xE9Z"},
    };
    for (const auto &c : casos) {
        auto m = MontarMapa(ImagemPadrao());
        // fromLatin1 keeps the 0xE9 byte as one character, so it can be encoded back to the same
        // byte.
        m->ControleMapa.SenhaPartida = QString::fromLatin1(c.senha);
        m->Salvar();
        EXPECT_EQ(ImagemRX(*m).mid(838, 4), QByteArray(c.bytes)) << c.senha;
    }
}

TEST(Codificacao, SemImagemNadaECodificado)
{
    TZembrax m;
    TBlocosMapa blocos;
    blocos.xMap_00.fill(char(0x11));
    // Salvar throws EListError before it touches VersaoManager or the block buffers, so all 897
    // bytes of block 0 keep their fill.
    EXPECT_THROW(m.Salvar(blocos), EListError);
    EXPECT_EQ(m.VersaoManager, 0);
    EXPECT_EQ(blocos.xMap_00, QByteArray(897, char(0x11)));
}

TEST(Codificacao, BlocosRegistradosEXorDoBloco0)
{
    auto m = MontarMapa(ImagemPadrao());
    m->Salvar(); // no block buffers set: only RX
    EXPECT_EQ(m->VersaoManager, 110);

    // DefinirBlocosMapa registers buffers that a plain Salvar() then fills. Passing nullptr
    // afterwards unregisters them before blocos goes out of scope.
    TBlocosMapa blocos;
    blocos.xMap_00.fill(char(0x33));
    DefinirBlocosMapa(&blocos);
    // Row 11, column 7 is the last row byte of block 4: 16 + 88 + 7 = 111.
    m->Injecao.Mapa3DComplementar[11].Lista[7] = -3;
    m->Salvar();
    DefinirBlocosMapa(nullptr);
    const QByteArray rx = ImagemRX(*m);
    EXPECT_EQ(blocos.xMap_00.left(895), rx.left(895));
    EXPECT_EQ(uint8_t(blocos.xMap_00[895]), 0x33); // only bytes 0..894 of block 0
    EXPECT_EQ(int8_t(blocos.xMap_04[111]), -3);
}

TEST(Codificacao, SalvarCopias)
{
    auto m = MontarMapa(ImagemPadrao());
    // Changing IgnicaoXRPM does not touch IgnicaoXRPMCopia until SalvarCopias copies it.
    m->Ignicao.IgnicaoXRPM[5] = C("33.25");
    EXPECT_NE(m->Ignicao.IgnicaoXRPMCopia[5], C("33.25"));
    m->SalvarCopias();
    EXPECT_EQ(m->Ignicao.IgnicaoXRPMCopia[5], C("33.25"));
}

// ---- a new map from the default image --------------------------------------------------------

TEST(CarregarDados, MapaNovo)
{
    // The map has no image and only three fields set. CarregarDados must fill the rest from the
    // default image and keep those three as they are.
    TZembrax m;
    m.Configuracoes.NumeroCilindro = 4;
    m.Configuracoes.RotacaoMaxima = C("7000");
    m.Configuracoes.DeadTimeA = C("1.1");
    m.CarregarDados();
    const TConfiguracoes &cfg = m.Configuracoes;
    EXPECT_EQ(cfg.RodaFonica, rf60_2);
    EXPECT_EQ(cfg.TipoDeBobina, tpIndividual);
    EXPECT_EQ(cfg.JanelaDistribuidor, C("74.5"));
    EXPECT_EQ(cfg.LeituraRotacao, tpRodaFonica);
    EXPECT_EQ(cfg.TipoBorda, tpDescida);
    EXPECT_EQ(cfg.SensorRotacao, tpIndutivo);
    EXPECT_EQ(cfg.SensorPressaoComb, spPS10);
    EXPECT_EQ(cfg.TipoIgnicao, tpIndutiva);
    EXPECT_EQ(cfg.Utilizar3D, 0);
    EXPECT_EQ(m.Interfaces.IluminacaoDia, 100);
    EXPECT_EQ(m.Interfaces.IluminacaoNoite, 50);
    EXPECT_FALSE(m.Interfaces.BEEP);
    // Both custom pressure sensors get the same defaults.
    for (const TSensorPressao *s : {&cfg.SensorPressaoCombustivelPersonalizado, &cfg.SensorPressaoOleoPersonalizado}) {
        EXPECT_EQ(s->TensaoEm0Bar, 5);
        EXPECT_EQ(s->TensaoParaPressaoMaxima, 45);
        EXPECT_EQ(s->PressaoMaxima, 172);
    }
    // what the caller set stays
    EXPECT_EQ(cfg.NumeroCilindro, 4);
    EXPECT_EQ(cfg.RotacaoMaxima, C("7000"));
    EXPECT_EQ(cfg.DeadTimeA, C("1.1"));
    EXPECT_EQ(cfg.ResolucaoMAPA_A, 0);
    EXPECT_EQ(m.Versao, Currency());
    // tables
    EXPECT_EQ(m.Injecao.MapaPrincipal_A.Count(), 0);
    EXPECT_EQ(m.Injecao.TPS_B.Count(), 0);
    EXPECT_EQ(m.Injecao.MarchaLentaPorTPSA.Count(), 0);
    EXPECT_EQ(m.Injecao.InjecaoXRPM.Count(), 100);
    EXPECT_EQ(m.Injecao.InjecaoCorrecaoBateria.Count(), 8);
    ASSERT_EQ(m.Ignicao.IgnicaoXRPM.Count(), 100);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(m.Ignicao.IgnicaoXRPM[i], IgnicaoPadrao[size_t(i)]);
        EXPECT_EQ(m.Ignicao.IgnicaoXRPMCopia[i], IgnicaoPadrao[size_t(i)]);
    }
    EXPECT_EQ(m.Ignicao.ControleDwell.Volt8, 5000);
    EXPECT_EQ(m.AjustesAdicionais.ControleDeBOOST.BoostTemp.Count(), 8);
    EXPECT_EQ(m.AjustesAdicionais.ControleDeBOOST.Boost.Count(), 33);
    // the image; the undo copy is left to where the map arrives
    ASSERT_EQ(m.RX.Count(), 897);
    ASSERT_EQ(m.RX8.Count(), 897);
    // Buff holds MapaPadrao byte for byte, RX8 is its signed view, and BuffBackup stays zero
    // because the undo copy is left to where the map arrives.
    for (int i = 0; i < 897; ++i) {
        ASSERT_EQ(m.Buff[size_t(i)], MapaPadrao[size_t(i)]);
        ASSERT_EQ(m.BuffBackup[size_t(i)], 0);
        ASSERT_EQ(m.RX8[i], int8_t(MapaPadrao[size_t(i)]));
    }
    // a new map encodes the coil and display settings it holds, without start password
    m.Salvar();
    EXPECT_EQ(m.RX[742], 1);
    EXPECT_EQ(m.RX[506], 0);
    EXPECT_EQ(m.RX[490], 50);
    EXPECT_EQ(ImagemRX(m).mid(838, 4), QByteArray("0000"));
}

TEST(CarregarDados, SaidasDeIgnicaoPeloMotor)
{
    // The ignition outputs depend on cylinder count, speed reading and coil type. The 9 preset in
    // Ignicao2..4 marks outputs that CarregarDados leaves alone: with a distributor, or with 5
    // cylinders, only Ignicao1 is set.
    const struct { int cilindros; TLeituraRotacao leitura; TTipoBobina bobina; int ign[4]; } casos[] = {
        {4, tpRodaFonica, tpCentelhaPerdida, {1, 1, 0, 0}},
        {4, tpRodaFonica, tpIndividual, {1, 1, 1, 1}},
        {6, tpRodaFonica, tpCentelhaPerdida, {1, 1, 1, 0}},
        {8, tpRodaFonica, tpCentelhaPerdida, {1, 1, 1, 1}},
        {4, tpDistribuidor, tpIndividual, {1, 9, 9, 9}}, // only Ignicao1; the others keep theirs
        {5, tpRodaFonica, tpIndividual, {1, 9, 9, 9}},
    };
    for (const auto &c : casos) {
        TZembrax m;
        m.Configuracoes.NumeroCilindro = c.cilindros;
        m.Configuracoes.LeituraRotacao = c.leitura;
        m.Configuracoes.TipoDeBobina = c.bobina;
        m.EntradaSaida.Ignicao2 = m.EntradaSaida.Ignicao3 = m.EntradaSaida.Ignicao4 = 9;
        m.CarregarDados();
        const TEntradaSaidas &es = m.EntradaSaida;
        EXPECT_EQ(es.Ignicao1, c.ign[0]) << c.cilindros;
        EXPECT_EQ(es.Ignicao2, c.ign[1]) << c.cilindros;
        EXPECT_EQ(es.Ignicao3, c.ign[2]) << c.cilindros;
        EXPECT_EQ(es.Ignicao4, c.ign[3]) << c.cilindros;
        // The other outputs and the inputs are expected to be the same in every case.
        EXPECT_EQ(es.Saida1, 6);
        EXPECT_EQ(es.Saida2, 1);
        EXPECT_EQ(es.Saida3, 3);
        EXPECT_EQ(es.Saida4, 4);
        EXPECT_EQ(es.Entrada1, 3);
        EXPECT_EQ(es.Entrada2, 4);
        EXPECT_EQ(es.Entrada3, 2);
        EXPECT_EQ(es.Entrada4, 1);
    }
}

// ---- shared bytes ---------------------------------------------------------------------------

TEST(Compartilhados, EntradasQuePerdemParaOutroCampo)
{
    using T = TCampoCompartilhado;
    // Each case gives a list entry or a single field and whether it loses its byte to another
    // field. Among the cases, InjecaoXRPM 80 and 98 are shared while 79 and 99 are not;
    // IgnicaoXRPM 80 and 99 and IgnicaoXMAP 29 and 30 are shared. Indices outside a list, 100 or
    // -1, are not shared.
    const struct { T campo; int indice; bool compartilhada; } casos[] = {
        {T::InjecaoXRPM, 79, false}, {T::InjecaoXRPM, 80, true}, {T::InjecaoXRPM, 98, true},
        {T::InjecaoXRPM, 99, false}, {T::IgnicaoXRPM, 79, false}, {T::IgnicaoXRPM, 80, true},
        {T::IgnicaoXRPM, 99, true}, {T::IgnicaoXMAP, 28, false}, {T::IgnicaoXMAP, 29, true},
        {T::IgnicaoXMAP, 30, true}, {T::BackFire, 0, true}, {T::RotacaoMaximaConsideradaPartida, 0, true},
        {T::IgnicaoXRPM, 100, false}, {T::InjecaoXRPM, -1, false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(EntradaCompartilhada(c.campo, c.indice), c.compartilhada) << int(c.campo) << " " << c.indice;
}

} // namespace
