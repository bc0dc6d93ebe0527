// The first-generation map model and its image codec.

#include "uClasseMapaCampos.h"
#include "uZembrax.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <set>

// A namespace of its own: the sources are compiled in batches, and the directive
// would reach the files after this one.
namespace casos_classe_mapa {
using namespace uClasseMapa;

namespace {

// Image of TMapa::TamanhoRxMapa bytes, all set to b.
QByteArray imagemCheia(uint8_t b) { return QByteArray(TMapa::TamanhoRxMapa, char(b)); }

// Fixed seed: every call returns the same image.
QByteArray imagemAleatoria()
{
    QRandomGenerator r(20240601);
    QByteArray img(TMapa::TamanhoRxMapa, '\0');
    for (auto &c : img) c = char(r.bounded(256));
    return img;
}

// Copies the whole RxMapa array, including any bytes past the 2048 compared elsewhere.
QByteArray rx(const TMapa &m) { return QByteArray(reinterpret_cast<const char *>(m.RxMapa.data()), int(m.RxMapa.size())); }

// A map decoded from the image, without the file-name step.
std::unique_ptr<TMapa> decodificado(const QByteArray &img)
{
    // A default map filled through RxMapa and DecodificarMapa skips the constructor's same-name
    // check and its dialogs.
    auto m = std::make_unique<TMapa>();
    // Copies exactly TamanhoRxMapa bytes, so img must be at least that long.
    std::copy(img.begin(), img.begin() + TMapa::TamanhoRxMapa, m->RxMapa.begin());
    DecodificarMapa(*m);
    return m;
}

// What one decoding and encoding gives back, by the documented rules: the format
// byte, the codes without a member (the field keeps its start value, or the
// decoder's fallback member), MAP limits off the non-negative grid and rpm limits
// off the index range.
QByteArray esperado(QByteArray img)
{
    // Reads byte i as unsigned, so the range checks below compare 0 to 255.
    const auto b = [&](int i) { return uint8_t(img[i]); };
    // Whatever the input holds, byte 510 comes back as 51.
    img[510] = 51;
    // the MAP limit is kept in whole tenths of bar: below -0.05 bar it encodes as no
    // point, and -0.05, 0.05 and the codes without a point come back as 0 bar
    const int c473 = b(473);
    // Worked cases: an all-0x00 image has 0 here, which is at most 21, so it comes back as 20;
    // 0xFF is 255, at least 67, so it also gives 20; codes 2 to 18 give 0; 22 to 66 are kept.
    if (c473 >= 2 && c473 <= 18)
        img[473] = 0;
    else if (c473 <= 21 || c473 >= 67)
        img[473] = 20;
    // RPM limit codes outside 10 to 90 come back as 0.
    if (b(474) < 10 || b(474) > 90) img[474] = 0;
    // These bytes hold a single bit: any nonzero code comes back as 1, and for 475 any code other
    // than 1 comes back as 0.
    if (b(471) != 0) img[471] = 1;
    if (b(475) != 1) img[475] = 0;
    if (b(478) != 0) img[478] = 1;
    // Codes beyond the last member of each field come back as 0; at 483, code 7 is also one
    // without a member.
    for (int off : {472, 482, 486, 487, 490})
        if (b(off) > 2) img[off] = 0;
    for (int off : {485, 489, 480})
        if (b(off) > 3) img[off] = 0;
    if (b(488) > 1) img[488] = 0;
    if (b(483) == 7 || b(483) > 12) img[483] = 0;
    for (int off : {1007, 1220, 1252, 1260})
        if (b(off) != 1) img[off] = 0;
    // For these bank bytes any code above 2 decodes to B, which encodes as 2 (IntToBancada(B) is
    // 2); the test that sets 975 to 5 expects B.
    for (int off : {975, 980, 984})
        if (b(off) > 2) img[off] = 2;
    return img;
}

void compararBytes(const QByteArray &obtido, const QByteArray &esperadoImg)
{
    // Sizes first; each differing byte is then reported with its index, so every mismatch shows,
    // not only the first.
    ASSERT_EQ(obtido.size(), esperadoImg.size());
    for (int i = 0; i < obtido.size(); ++i)
        EXPECT_EQ(uint8_t(obtido[i]), uint8_t(esperadoImg[i])) << "byte " << i;
}

TEST(ClasseMapa, NovoMapaVazioComPartes)
{
    // A default map has empty lists, empty flag strings, no cylinders and a zero byte past the
    // 2048 image bytes.
    TMapa m;
    EXPECT_EQ(m.InjecaoCombustivel().MapBancadaA.Count(), 0);
    EXPECT_EQ(m.Ignicao().AvancoPorRotacao.Count(), 0);
    EXPECT_EQ(m.ConfigurarEntrada.Count(), 0);
    EXPECT_EQ(m.FuncoesEspeciais().RetardoNitro().NitroRPM.Count(), 0);
    for (const QString &f : m.FFlag_Mapa_0_A) EXPECT_TRUE(f.isEmpty());
    for (const QString &f : m.FDataLogger_Canais) EXPECT_TRUE(f.isEmpty());
    EXPECT_EQ(m.NumeroCilindro, 0);
    EXPECT_FALSE(m.FuncoesEspeciais().ShiftPorRPM().ShiftLight().Ativo);
    EXPECT_EQ(m.RxMapa[2048], 0);
}

TEST(ClasseMapa, LimparRecriaAsPartes)
{
    auto m = decodificado(imagemAleatoria());
    m->FuncoesEspeciais().CorteArrancada().CorteArrancada = 5000;
    m->FuncoesEspeciais().VentoinhaMotor().LigarCom = 95;
    m->FuncoesEspeciais().ShiftPorRPM().ShiftLight().LigarRPM = 7000;
    // Limpar resets the fuel injection lists and the sub-objects it recreates, but leaves
    // VentoinhaMotor and the ignition lists as decoded.
    m->Limpar();
    // usable, and new
    EXPECT_EQ(m->InjecaoCombustivel().MapBancadaA.Count(), 0);
    EXPECT_EQ(m->InjecaoCombustivel().CorrecaoSonda().RPMMin, 0);
    EXPECT_EQ(m->FuncoesEspeciais().CorteArrancada().CorteArrancada, 0);
    EXPECT_EQ(m->FuncoesEspeciais().ShiftPorRPM().ShiftLight().LigarRPM, 0);
    // what Limpar does not clear stays
    EXPECT_EQ(m->FuncoesEspeciais().VentoinhaMotor().LigarCom, 95);
    EXPECT_EQ(m->Ignicao().AvancoPorRotacao.Count(), 101);
}

TEST(ClasseMapa, Bancadas)
{
    // Index 0 is AB, 1 is A and 2 is B, and the reverse mapping gives the same pairs.
    EXPECT_EQ(TMapa::BancadaToInt(0), AB);
    EXPECT_EQ(TMapa::BancadaToInt(1), A);
    EXPECT_EQ(TMapa::BancadaToInt(2), B);
    EXPECT_EQ(TMapa::IntToBancada(AB), 0);
    EXPECT_EQ(TMapa::IntToBancada(B), 2);
}

TEST(ClasseMapa, ImagemCurtaRecusada)
{
    // 2047 bytes, one short of 2048, is refused by the constructor.
    EXPECT_THROW(TMapa("m", "ECU", QByteArray(2047, '\0')), Exception);
}

TEST(ClasseMapa, RegistroNaoCriaMapa)
{
    InicializarClasseMapa();
    EXPECT_TRUE(ClasseMapaInicializada());
}

// ---- byte map ----------------------------------------------------------------------------

TEST(ClasseMapaCampos, TabelaDentroDaImagemSemSobreposicaoNaoDocumentada)
{
    // bytes written by more than one row: only the documented shared table bytes
    std::map<int, int> escritas;
    // For each row except decode-only ones, counts each byte it writes (entradas times largura
    // bytes from offset); every byte must fall inside the image.
    for (const auto &c : campos::Campos()) {
        if (c.sentido == campos::TSentido::SoDecodifica) continue;
        for (int k = 0; k < c.entradas * c.largura(); ++k) {
            ASSERT_LT(c.offset + k, TMapa::TamanhoImagem) << c.alvo.nome;
            ++escritas[c.offset + k];
        }
    }
    // Each flag group writes one byte, starting at its first byte.
    for (const auto &g : campos::GruposFlags())
        for (int i = 0; i < g.grupos; ++i) ++escritas[g.primeiroByte + i];
    for (const auto &[byte, n] : escritas) {
        // Only these two ranges may be written twice. CorrecaoRPM's 101 entries end at 680 and the
        // advance table's 101 entries start at 671, and the MAP correction table starts at 764,
        // inside the advance table's range. Every other byte is written once.
        const bool compartilhado = (byte >= 671 && byte <= 680) || (byte >= 764 && byte <= 771);
        EXPECT_EQ(n, compartilhado ? 2 : 1) << "byte " << byte;
    }
    // The last byte of each 512-byte page is written by no row.
    for (int pagina : {511, 1023, 1535, 2047}) EXPECT_EQ(escritas.count(pagina), 0u);
}

// ---- decoding and encoding -------------------------------------------------------------

TEST(ClasseMapaCodec, ImagensDeBordaVoltamPelasRegras)
{
    const struct {
        const char *nome;
        QByteArray img;
    } casos[] = {{"0x00", imagemCheia(0x00)}, {"0xFF", imagemCheia(0xFF)}, {"aleatoria", imagemAleatoria()}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // Decode, encode and compare with the rule-based expectation; a second encoding must then
        // change nothing.
        auto m = decodificado(c.img);
        m->PC_TO_ECU();
        compararBytes(rx(*m), esperado(c.img));
        // encoding again changes nothing
        const QByteArray uma = rx(*m);
        m->PC_TO_ECU();
        EXPECT_EQ(rx(*m), uma);
    }
}

TEST(ClasseMapaCodec, SegundoConstrutorDecodificaECarregaOByteExtra)
{
    QByteArray img = imagemAleatoria();
    // Byte 2048 lies past the decoded image; the constructor still copies it into RxMapa.
    img[2048] = char(0x5A);
    img[483] = 5; // rf121
    img[958] = 100; // lambda engine temperature 90
    TMapa m("semArquivo", "EFI", img);
    EXPECT_EQ(m.NomeEquipamento, "EFI");
    EXPECT_EQ(m.NomeMapa, "semArquivo");
    EXPECT_TRUE(m.NomeArquivo.endsWith("/semArquivo.zmbx"));
    EXPECT_EQ(m.RxMapa[2048], 0x5A);
    EXPECT_EQ(m.RodaFonica, rf121);
    EXPECT_EQ(m.InjecaoCombustivel().CorrecaoSonda().TempMotor, 90);
    // After decoding, the lists hold their full counts: 31, 101, 11, 5 and 4 entries.
    EXPECT_EQ(m.InjecaoCombustivel().MapBancadaA.Count(), 31);
    EXPECT_EQ(m.InjecaoCombustivel().CorrecaoRPM.Count(), 101);
    EXPECT_EQ(m.Ignicao().CargaDeBobina.Count(), 11);
    EXPECT_EQ(m.ConfigurarEntrada.Count(), 5);
    EXPECT_EQ(m.ConfigurarSensores.Count(), 4);
}

TEST(ClasseMapaCodec, ValoresDecodificados)
{
    // An all-zero base, so only the bytes set below affect the decoded values.
    QByteArray img = imagemCheia(0);
    // Words are little-endian: 0xE8 then 0x03 is 0x03E8, which is 1000.
    img[0] = char(0xE8); img[1] = char(0x03); // 1000 us
    img[2] = char(125);                       // 0 %
    img[4] = char(0x10); img[5] = char(0x27); // 10 ms
    img[671] = 100;                           // 10 degrees
    img[680] = char(130);                          // CorrecaoRPM 100 shares it: +2.5 %
    img[569] = 10; img[570] = 10; img[571] = 10; // coil charge 2, 1, 0.5
    // Code 41 gives a MAP limit of 20 with a return of 19, and code 45 gives 7000 rpm.
    img[473] = 41; img[474] = 45;
    img[475] = 1; img[476] = 30; img[477] = 90;
    img[479] = 105;                           // 1.05 ms
    img[491] = 0;                             // -10 degrees
    img[948] = 10;                            // narrow target 100
    img[949] = 88;                            // wide target 0.88
    img[1016] = 3;                            // 150 rpm before
    img[975] = 5;                             // any other bank code is B
    img[1019] = char(0b10000100);
    img[1532] = char(0b01000000);             // flag 19: engine stop on low oil
    // All eight bits of 1541 set logger channels 70 to 77; channels 65 to 69 and 78 to 80 stay
    // "0".
    img[1541] = char(0xFF);
    auto m = decodificado(img);
    const auto &ic = m->InjecaoCombustivel();
    EXPECT_DOUBLE_EQ(ic.MarchaLentaPorTPS().TempoInjecao, 1.0);
    EXPECT_DOUBLE_EQ(ic.MarchaLentaPorTPS().CorrecaoMotorFrio, 0);
    EXPECT_DOUBLE_EQ(ic.MapBancadaA[0], 10.0);
    EXPECT_DOUBLE_EQ(m->Ignicao().AvancoPorRotacao[0], 10);
    EXPECT_DOUBLE_EQ(ic.CorrecaoRPM[100], 2.5);
    EXPECT_DOUBLE_EQ(m->Ignicao().CargaDeBobina[0], 2);
    EXPECT_DOUBLE_EQ(m->Ignicao().CargaDeBobina[1], 1);
    EXPECT_DOUBLE_EQ(m->Ignicao().CargaDeBobina[2], 0.5);
    EXPECT_EQ(m->LimiteMapasMAP, 20);
    EXPECT_EQ(m->RetornoLimiteMAP, 19);
    EXPECT_EQ(m->LimiteMapasRPM, 7000);
    EXPECT_EQ(m->MarchaLenta, mlTPS);
    EXPECT_TRUE(ic.MarchaLentaPorTPS().Habilitado);
    EXPECT_EQ(ic.MarchaLentaPorTPS().TPSAbaixo, 30);
    EXPECT_DOUBLE_EQ(ic.MarchaLentaPorTPS().RPMAbaixo, 900);
    EXPECT_DOUBLE_EQ(m->DeadTimeA, 1.05);
    EXPECT_DOUBLE_EQ(m->TempFrio, -10);
    EXPECT_DOUBLE_EQ(ic.CorrecaoSonda().ObjetivoNarrow, 100);
    EXPECT_DOUBLE_EQ(ic.CorrecaoSonda().ObjetivoWide, 0.88);
    EXPECT_DOUBLE_EQ(m->FuncoesEspeciais().ShiftPorRPM().ShiftLight().ComecaPiscarAntes, 150);
    EXPECT_EQ(ic.AuxiliarPartida().Bancada, B);
    EXPECT_TRUE(ic.PartidaFrio().Habilitado);
    EXPECT_TRUE(ic.CorrecaoSonda().Habilitada);
    EXPECT_FALSE(ic.CutOff().Habilitado);
    EXPECT_EQ(m->FFlag_Mapa_0_A[5], "1");
    EXPECT_EQ(m->FFlag_Mapa_0_A[10], "1");
    EXPECT_EQ(m->FFlag_Mapa_0_A[0], "0");
    EXPECT_EQ(m->ConfigurarLimites().PressaoMinOleoApagarMotor, 1);
    for (int k = 65; k < 78; ++k) EXPECT_EQ(m->FDataLogger_Canais[size_t(k)], k < 70 ? "0" : "1") << k;
    for (int k = 78; k <= 80; ++k) EXPECT_EQ(m->FDataLogger_Canais[size_t(k)], "0");
}

TEST(ClasseMapaCodec, CodigoSemMembroDeixaOCampo)
{
    QByteArray img = imagemCheia(0);
    // Codes 7 and 9 have no member, so decoding leaves RodaFonica and ModoOperacao at the values
    // set just before.
    img[483] = 7;
    img[472] = 9;
    TMapa m;
    m.RodaFonica = rf12;
    m.ModoOperacao = mdTurboMap;
    std::copy(img.begin(), img.end(), m.RxMapa.begin());
    DecodificarMapa(m);
    EXPECT_EQ(m.RodaFonica, rf12);
    EXPECT_EQ(m.ModoOperacao, mdTurboMap);
    // decoding twice sets the same entries, it does not add more
    DecodificarMapa(m);
    EXPECT_EQ(m.InjecaoCombustivel().MapBancadaA.Count(), 31);
}

TEST(ClasseMapaCodec, CodificacaoDosObjetos)
{
    auto m = decodificado(imagemCheia(0));
    auto &ic = m->InjecaoCombustivel();
    auto &ig = m->Ignicao();
    for (int i = 0; i < 101; ++i) {
        ic.CorrecaoRPM[i] = 0;     // code 125
        ig.AvancoPorRotacao[i] = 10; // byte 100
    }
    for (int i = 0; i < 31; ++i) ig.CorrecaoPorMAP[i] = 0; // byte 80
    ic.MapBancadaA[1] = 65.536;                 // beyond the word: held at 0xFFFF
    ic.CorrecaoBateria[0] = 2.5;                // 305: held at 255
    ig.CorrecaoPorTPS[0] = -25;                 // -20: held at 0
    m->LimiteMapasMAP = 20;
    // 7100 rpm is not on the limit's grid, so byte 474 is written as 0.
    m->LimiteMapasRPM = 7100;
    m->ModoInjecao = mdModo_Max;
    m->RodaFonica = rf2;
    m->ConfigurarLimites().PressaoMinOleoApagarMotor = 2; // only 1 sets its flag
    m->ConfigurarLimites().RotacaoMaximaHabilitado = true;
    m->FFlag_Mapa_2_A[0] = "1";                 // flags 0..4 never reach the image
    m->FFlag_Mapa_0_A[11] = "1";                // kept as the list holds it
    m->FFlag_Mapa_0_A[12] = "";                 // an empty flag moves no other
    ic.AceleracaoRapida().AceleracaoRapidaPor = tps;
    m->FuncoesEspeciais().ControleBooster().BoosterBurnout = 4;
    m->PC_TO_ECU();
    const QByteArray r = rx(*m);
    const auto b = [&](int i) { return uint8_t(r[i]); };
    // Where tables share bytes, the later one written wins: 671 to 680 hold the advance byte 100,
    // not the RPM code 125, and 764 to 771 hold the MAP correction byte 80.
    for (int i = 580; i <= 670; ++i) EXPECT_EQ(b(i), 125) << i;
    for (int i = 671; i <= 763; ++i) EXPECT_EQ(b(i), 100) << i;
    for (int i = 764; i <= 794; ++i) EXPECT_EQ(b(i), 80) << i;
    EXPECT_EQ(b(6), 0xFF);
    EXPECT_EQ(b(7), 0xFF);
    EXPECT_EQ(b(554), 255);
    EXPECT_EQ(b(829), 0);
    EXPECT_EQ(b(473), 41);
    EXPECT_EQ(b(474), 0);
    EXPECT_EQ(b(480), 2);
    EXPECT_EQ(b(483), 8);
    EXPECT_EQ(b(510), 51);
    EXPECT_EQ(b(1531), 0b00000001);
    EXPECT_EQ(b(1532), 0);
    EXPECT_EQ(b(1019), 0b00100010);
    EXPECT_EQ(b(920), 4);
    // The pressure of 2 does not set flag 19, and encoding also rewrites the list entry to "0".
    EXPECT_EQ(m->FFlag_Mapa_2_A[19], "0");
}

TEST(ClasseMapaCodec, ListaCurtaNaoEscreveNada)
{
    auto m = decodificado(imagemAleatoria());
    const QByteArray antes = rx(*m);
    TMapa vazio;
    // The empty map throws, and its image stays all zero.
    EXPECT_THROW(vazio.PC_TO_ECU(), EListError);
    for (uint8_t b : vazio.RxMapa) ASSERT_EQ(b, 0);

    // One entry is too few for CargaDeBobina; the error names the list, and the image is
    // unchanged, so no byte is written before the lists are checked.
    m->Ignicao().CargaDeBobina = TListaDouble();
    m->Ignicao().CargaDeBobina.Add(1);
    try {
        m->PC_TO_ECU();
        FAIL() << "no error";
    } catch (const EListError &e) {
        EXPECT_TRUE(e.message().contains("CargaDeBobina")) << e.message().toStdString();
    }
    EXPECT_EQ(rx(*m), antes);
}

} // namespace

} // namespace casos_classe_mapa
