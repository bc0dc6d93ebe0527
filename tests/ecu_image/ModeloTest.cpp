// The map object model, the shared axes and the default tables.

#include "uClasseMapaTabelas.h"
#include "uZembrax.h"
#include "Moeda.h"

#include <gtest/gtest.h>

namespace {

// The image codes are not the ordinals; the ordinals are what the forms' lists rely on.
static_assert(tpMAP_TPS == 2 && tpAB_Independentes == 1 && tpSemisequencial == 1);
// Each static_assert pins an enumerator's ordinal. Reordering or inserting an enumerator then
// stops the build here, instead of silently shifting which item the forms' lists select.
static_assert(rf24_1 == 7 && rf16_3 == 8 && rf12_1 == 11 && rf36_2_2_2 == 12);
static_assert(tpMSD == 1 && tp5v == 1 && tpDescida == 1 && spPS10 == 2);
static_assert(tpRodaFonicaDistribuidor == 2 && tpIndutivoS == 2 && tpIndividual == 1);
static_assert(tpIgnicao == 1 && tpDesligada == 2 && tpInvertido == 1 && tsBandaLarga == 3);
static_assert(geracao2 == 1 && efiX8 == 2);

// A fresh TZembrax holds empty decoded lists, a default Currency version and all-zero Buff and
// BuffBackup. The enum fields checked here are what a map carries before any image is decoded.
TEST(Modelo, MapaNovoVazio)
{
    TZembrax m;
    EXPECT_EQ(m.RX.Count(), 0);
    EXPECT_EQ(m.RX8.Count(), 0);
    EXPECT_EQ(m.Injecao.InjecaoXRPM.Count(), 0);
    EXPECT_EQ(m.Injecao.Mapa3DComplementar.Count(), 0);
    EXPECT_EQ(m.Ignicao.IgnicaoXRPM.Count(), 0);
    EXPECT_EQ(m.AjustesAdicionais.ControleDeBOOST.Boost.Count(), 0);
    EXPECT_EQ(m.Versao, Currency());
    EXPECT_EQ(m.VersaoManager, 0);
    EXPECT_EQ(m.AjustesAdicionais.BombaCombustivel, tpTemporizada);
    EXPECT_EQ(m.Configuracoes.LeituraRotacao, tpRodaFonica);
    EXPECT_EQ(m.AjustesAdicionais.ConfiguracaoSondaLambda.TipoDeSonda, tsDesligada);
    EXPECT_TRUE(m.ControleMapa.SenhaPartida.isEmpty());
    for (uint8_t b : m.Buff) ASSERT_EQ(b, 0);
    for (uint8_t b : m.BuffBackup) ASSERT_EQ(b, 0);
    // BuffBackup holds 901 bytes, four more than the 897 bytes of MapaPadrao.
    EXPECT_EQ(m.BuffBackup.size(), 901u);
    // no image yet: any access to it is an index error, not a stray read
    EXPECT_THROW(m.RX[0], EListError);
    // Writes through the index operator are checked too. 896 is the last offset of a full image,
    // but it is still out of range while RX8 is empty.
    EXPECT_THROW(m.RX8[896] = 1, EListError);
}

// TList's operator[] checks 0 <= index < Count on both read and write and throws EListError
// otherwise, including after Clear.
TEST(Modelo, ListasRecusamIndiceForaDoCount)
{
    TList<Currency> l;
    l.Add(C("1.5"));
    l.Add(C("2"));
    EXPECT_EQ(l.Count(), 2);
    l[1] = C("3");
    EXPECT_EQ(l[1], C("3"));
    EXPECT_THROW(l[2], EListError);
    EXPECT_THROW(l[-1], EListError);
    l.Clear();
    EXPECT_THROW(l[0], EListError);

    TObjectList<TMapa3DComplementar> linhas;
    // TObjectList::Add takes the unique_ptr and returns a reference to the stored object, so the
    // new row can be filled in the same expression.
    linhas.Add(std::make_unique<TMapa3DComplementar>()).Lista.Add(-5);
    EXPECT_EQ(linhas[0].Lista[0], -5);
    EXPECT_THROW(linhas[1], EListError);
}

// NomeMapaAtivo and SetNomeMapaAtivo are routed by MapaAtivo: the values 1 to 5 select NomeMapa1
// to NomeMapa5.
TEST(Modelo, NomeMapaAtivo)
{
    TControleMapa c;
    c.NomeMapa1 = QStringLiteral("um");
    c.NomeMapa2 = QStringLiteral("dois");
    c.NomeMapa3 = QStringLiteral("tres");
    c.NomeMapa4 = QStringLiteral("quatro");
    c.NomeMapa5 = QStringLiteral("cinco");
    const char *nomes[] = {"um", "dois", "tres", "quatro", "cinco"};
    for (int i = 1; i <= 5; ++i) {
        c.MapaAtivo = i;
        EXPECT_EQ(c.NomeMapaAtivo(), QLatin1String(nomes[i - 1]));
    }
    c.MapaAtivo = 3;
    c.SetNomeMapaAtivo(QStringLiteral("novo"));
    EXPECT_EQ(c.NomeMapa3, QStringLiteral("novo"));
    // A map in no slot (from a file or the generator) has a name of its own, which
    // touches no slot's.
    c.MapaAtivo = 0;
    EXPECT_TRUE(c.NomeMapaAtivo().isEmpty());
    // Both 0 and 6 fall outside the slots and read and write one separate name. Each write
    // replaces the previous one and leaves the five slot names as they were.
    for (int fora : {0, 6}) {
        c.MapaAtivo = fora;
        c.SetNomeMapaAtivo(QStringLiteral("fora %1").arg(fora));
        EXPECT_EQ(c.NomeMapaAtivo(), QStringLiteral("fora %1").arg(fora));
    }
    EXPECT_EQ(c.NomeMapa1, QStringLiteral("um"));
    EXPECT_EQ(c.NomeMapa2, QStringLiteral("dois"));
    EXPECT_EQ(c.NomeMapa3, QStringLiteral("novo"));
    EXPECT_EQ(c.NomeMapa4, QStringLiteral("quatro"));
    EXPECT_EQ(c.NomeMapa5, QStringLiteral("cinco"));
}

// MapMaximoInteger and RotacaoMaximaInteger return the index of an exact match in EixoMAP or
// EixoRPM, and 0 when the value is not on the axis. So 2.5 bar (between 2.40 and 2.60) and 6.5 bar
// read the same as -0.9 at index 0.
TEST(Modelo, IndicesNosEixos)
{
    TConfiguracoes cfg;
    const struct { const char *pressao; int indice; } mapa[] = {
        {"3.0", 24}, {"6.0", 30}, {"2.5", 0}, {"-0.9", 0}, {"0.2", 10}, {"0", 9}, {"3.5", 25}, {"6.5", 0},
    };
    for (const auto &c : mapa) {
        cfg.PressaoMaxima = C(c.pressao);
        EXPECT_EQ(cfg.MapMaximoInteger(), c.indice) << c.pressao;
    }
    // The checked entries (200 at 0, 8000 at 39, 20200 at 100) fit 200 + 200 x index. 7900 falls
    // between entries and 20400 lies past the last one, so both give 0.
    const struct { int rpm; int indice; } rotacao[] = {
        {8000, 39}, {7900, 0}, {20200, 100}, {200, 0}, {400, 1}, {20400, 0},
    };
    for (const auto &c : rotacao) {
        cfg.RotacaoMaxima = Currency(c.rpm);
        EXPECT_EQ(cfg.RotacaoMaximaInteger(), c.indice) << c.rpm;
    }
}

// ResolucaoIncrementoA and B divide the raw ResolucaoMAPA value by 1000, e.g. 22 gives 0.022 and 1
// gives 0.001.
TEST(Modelo, PropriedadesCalculadas)
{
    TZembrax m;
    m.Configuracoes.ResolucaoMAPA_A = 22;
    m.Configuracoes.ResolucaoMAPA_B = 40;
    EXPECT_EQ(m.ResolucaoIncrementoA(), C("0.022"));
    EXPECT_EQ(m.ResolucaoIncrementoB(), C("0.040"));
    m.Configuracoes.ResolucaoMAPA_A = 1;
    EXPECT_EQ(m.ResolucaoIncrementoA(), C("0.001"));
    EXPECT_EQ(m.IgnicaoPontoMinimoCorrecaoRPM(), C("-15"));
    EXPECT_EQ(m.IgnicaoPontoMinimoCorrecaoMAP_TempMotor(), C("-31.75"));
    EXPECT_EQ(m.IgnicaoPontoMinimoCorrecaoTempAr(), C("-25"));
}

// DefinirMapaAtual takes ownership of the new map and destroys the one it held. Passing nullptr
// releases the current map and leaves MapaAtual null.
TEST(Modelo, MapaAtualTrocaELibera)
{
    auto primeiro = std::make_unique<TZembrax>();
    TZembrax *p = primeiro.get();
    DefinirMapaAtual(std::move(primeiro));
    EXPECT_EQ(MapaAtual(), p);
    auto segundo = std::make_unique<TZembrax>();
    TZembrax *s = segundo.get();
    DefinirMapaAtual(std::move(segundo)); // the first is released here (ASan would see a leak or reuse)
    EXPECT_EQ(MapaAtual(), s);
    DefinirMapaAtual(nullptr);
    EXPECT_EQ(MapaAtual(), nullptr);
}

// EhMarcadorSemSenha accepts only an exact four-character match: a three-character prefix or other
// digits fail.
TEST(Modelo, MarcadorSemSenhaELatin1)
{
    EXPECT_TRUE(EhMarcadorSemSenha(QStringLiteral("0000")));
    EXPECT_FALSE(EhMarcadorSemSenha(QStringLiteral("000")));
    EXPECT_FALSE(EhMarcadorSemSenha(QStringLiteral("1234")));
    // every byte survives text and back
    uint8_t bytes[256];
    for (int i = 0; i < 256; ++i) bytes[i] = uint8_t(i);
    // BytesParaTexto maps each byte to exactly one character and ByteDoCaractere reverses it,
    // which PreencherImagem relies on when reading passwords out of the image.
    const QString texto = BytesParaTexto(bytes, 256);
    ASSERT_EQ(texto.size(), 256);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(ByteDoCaractere(texto[i]), i);
}

TEST(Tabelas, EixoMAPELegendas)
{
    const char *legendas[] = {"-0.90", "-0.80", "-0.70", "-0.60", "-0.50", "-0.40", "-0.30", "-0.20",
                              "-0.10", "-0.00", "0.20",  "0.40",  "0.60",  "0.80",  "1.00",  "1.20",
                              "1.40",  "1.60",  "1.80",  "2.00",  "2.20",  "2.40",  "2.60",  "2.80",
                              "3.00",  "3.50",  "4.00",  "4.50",  "5.00",  "5.50",  "6.00"};
    for (int i = 0; i < 31; ++i) {
        EXPECT_EQ(LegendaMAP[size_t(i)], QLatin1String(legendas[i])) << i;
        EXPECT_EQ(EixoMAP[size_t(i)], C(legendas[i])) << i;
    }
}

TEST(Tabelas, EixosRPMTemperaturaTPSBoost)
{
    EXPECT_EQ(EixoRPM[0], Currency(200));
    EXPECT_EQ(EixoRPM[39], Currency(8000));
    EXPECT_EQ(EixoRPM[100], Currency(20200));
    EXPECT_EQ(LegendaRPM[0], QStringLiteral("200"));
    EXPECT_EQ(LegendaRPM[4], QStringLiteral("1000"));
    EXPECT_EQ(LegendaRPM[100], QStringLiteral("20200"));
    EXPECT_EQ(LegendaTempAr[0], QStringLiteral("-20°"));
    EXPECT_EQ(LegendaTempAr[2], QStringLiteral("0°"));
    EXPECT_EQ(LegendaTempAr[20], QStringLiteral("180°"));
    EXPECT_EQ(LegendaTempMotor[15], QStringLiteral("130°"));
    EXPECT_EQ(LegendaTPS5[1], QStringLiteral("5%"));
    EXPECT_EQ(LegendaTPS5[20], QStringLiteral("100%"));
    EXPECT_EQ(EixoBoostRPM[0], 500);
    EXPECT_EQ(EixoBoostRPM[32], 16500);
    EXPECT_EQ(LegendaBoostRPM[32], QStringLiteral("16500"));
    // These compare addresses: EixoRPMBoost and LegendasRPMBoost name the same arrays as
    // EixoBoostRPM and LegendaBoostRPM, not copies of them.
    EXPECT_EQ(&EixoRPMBoost, &EixoBoostRPM);
    EXPECT_EQ(&LegendasRPMBoost, &LegendaBoostRPM);
    EXPECT_EQ(QLatin1String(FormatoMS), QLatin1String("0.000"));

    EXPECT_EQ(LegendaTPS10[10], QStringLiteral("100%"));
    EXPECT_EQ(EixoTPS5[20], 100.0);
    // Some legend tables use a comma as the decimal separator and others a dot, so each is checked
    // as its own exact text.
    EXPECT_EQ(LegendaMAPNegativo[0], QStringLiteral("-0,90"));
    EXPECT_EQ(LegendaMAPNegativo[9], QStringLiteral("0,00"));
    EXPECT_EQ(LegendaBateria[0], QStringLiteral("8,00 V"));
    EXPECT_EQ(LegendaBateriaV[7], QStringLiteral("15V"));
    EXPECT_EQ(LegendaLentaTPS[7], QStringLiteral("2000"));
    EXPECT_EQ(LegendaDwell[4], QStringLiteral("16V"));
}

// Each row gives the expected advance for indices de through ate inclusive. Indices between rows
// are not checked.
TEST(Tabelas, IgnicaoPadrao)
{
    const struct { int de, ate; const char *graus; } trechos[] = {
        {0, 0, "12"}, {1, 1, "9.75"}, {5, 5, "10.5"}, {18, 18, "27.5"}, {29, 29, "27.75"}, {43, 43, "22.25"},
        {44, 56, "22"}, {57, 57, "21.75"}, {63, 63, "20.25"}, {64, 73, "20"}, {74, 75, "15"},
        {76, 86, "18"}, {87, 99, "15"},
    };
    for (const auto &t : trechos)
        for (int i = t.de; i <= t.ate; ++i) EXPECT_EQ(IgnicaoPadrao[size_t(i)], C(t.graus)) << i;
}

TEST(Tabelas, MapaPadrao)
{
    uint8_t x = 0;
    // The XOR of bytes 0 to 895 must be zero; byte 896 is outside that fold and is checked among
    // the spot values below.
    for (int i = 0; i <= 895; ++i) x ^= MapaPadrao[size_t(i)];
    EXPECT_EQ(x, 0);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(MapaPadrao.data()), 16), QByteArray("<Zembrax_Map_00>"));
    // Offset 493 is where PreencherImagem reads the main password, so a map built from the default
    // image has that password disabled.
    EXPECT_EQ(BytesParaTexto(MapaPadrao.data() + 493, 4), QLatin1String(MarcadorSemSenha));
    // spot checks across the table
    const struct { int offset; uint8_t valor; } bytes[] = {
        {23, 0x01}, {130, 0xD0}, {159, 0xC2}, {212, 0xFB}, {213, 0x50}, {400, 0x04}, {424, 0x2A}, {425, 0x01},
        {454, 0x64}, {490, 0x32}, {506, 0x00}, {634, 0x01}, {636, 0x3B}, {745, 0x00}, {789, 0x00},
        {835, 0x02}, {838, 0x01}, {852, 0x10}, {853, 0x27}, {896, 0x00},
    };
    for (const auto &b : bytes) EXPECT_EQ(MapaPadrao[size_t(b.offset)], b.valor) << b.offset;
}

} // namespace
