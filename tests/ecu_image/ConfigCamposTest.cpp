// Field text handlers of TConfig and the step snappers they use.

#include "ClientDataSet.h"
#include "SysUtils.h"
#include "uConfig.h"

#include <gtest/gtest.h>

namespace {

using Handler = void (TConfig::*)(TField *, const QString &) const;
using Snapper = double (TConfig::*)(double) const;

// Nada means the handler writes the field and leaves the record in edit mode; Grava means the
// handler is handed an open edit and posts it; EditaEGrava means the handler gets the record in
// browse state and both opens the edit and posts it.
enum Conjunto { Nada, Grava, EditaEGrava };

// One float field in one record, in the program's Brazilian number format.
class ConfigCampos : public ::testing::Test {
protected:
    // The Brazilian format is applied before any text is parsed, so "1,05" reads as 1.05. The
    // single record is posted with 0, so every case starts from browse state.
    void SetUp() override
    {
        AplicarFormatoBrasileiro();
        dados.FieldDefs().Add(QStringLiteral("Valor"), ftFloat);
        dados.CreateDataSet();
        dados.Append();
        campo()->SetAsFloat(0);
        dados.Post();
    }
    // Restoring the default format here keeps the decimal comma from reaching tests that run
    // later.
    void TearDown() override { RestaurarFormatoPadrao(); }

    // Looks the field up by name on each call rather than holding a pointer to it.
    TField *campo() { return dados.FieldByName(QStringLiteral("Valor")); }

    // The record holds antigo; a handler that does not enter edit mode itself gets
    // the record already in edit mode, with another value typed over the old one.
    void Preparar(double antigo, Conjunto conjunto)
    {
        // Edit and Post store antigo as the saved value. Some handlers fall back on it for empty
        // text: RotacaoSetText with antigo 7950 and "" stores 8000, not the -999 typed over it.
        dados.Edit();
        campo()->SetAsFloat(antigo);
        dados.Post();
        if (conjunto != EditaEGrava) {
            dados.Edit();
            // -999 marks a pending edit that differs from antigo, so a field still reading -999
            // afterwards shows that the handler wrote nothing.
            campo()->SetAsFloat(-999);
        }
    }

    TClientDataSet dados;
};

// nome labels failures, conjunto picks how Preparar leaves the record, antigo is the posted value,
// texto is the typed text and gravado is the field value expected afterwards.
struct CasoHandler {
    const char *nome;
    Handler handler;
    Conjunto conjunto;
    double antigo;
    const char *texto;
    double gravado;
};

// Expands into two initializers, the handler's name as a string and a pointer to the member, so
// one macro fills both nome and the function field of a case.
#define H(op) #op, &TConfig::op

TEST_F(ConfigCampos, HandlersLimitamAjustamEGravam)
{
    // The cases show clamping and snapping together: RotacaoSetText turns "20000" into 16000 and "
    // 7950 " (spaces allowed) into 8000. SegundosSetText keeps "1,105" but moves "1,05" up to 1.1,
    // as Trunc10Ms does in the snapper table.
    const CasoHandler casos[] = {
        {H(RotacaoSetText), Nada, 7950, "", 8000}, // the old value, snapped
        {H(RotacaoSetText), Nada, 0, "20000", 16000},
        {H(RotacaoSetText), Nada, 0, " 7950 ", 8000},
        {H(RotacaoSetText), Nada, 0, "-5", 0},
        {H(RotacaoMin100SetText), Nada, 0, "50", 100},
        {H(RPMAbaixoSetText), Nada, 500, "", 0},
        {H(RPMAbaixoSetText), Nada, 0, "201", 210},
        {H(RPMAbaixoSetText), Nada, 0, "100", 200},
        {H(RPMAbaixoSetText), Nada, 0, "900", 800},
        {H(RPMCutOffSetText), Nada, 0, "1001", 1010},
        {H(RPMCutOffSetText), Nada, 0, "3000", 2500},
        {H(SegundosSetText), Nada, 0, "1,05", 1.1},
        {H(SegundosSetText), Nada, 0, "1,105", 1.105},
        {H(SegundosSetText), Nada, 0, "3,05", 3},
        {H(IgnicaoCorrecaoSetText), Grava, 4.5, "", 4.5},
        {H(IgnicaoCorrecaoSetText), Grava, 0, "10,3", 10.5},
        {H(IgnicaoCorrecaoSetText), Grava, 0, "-10,3", -10.5},
        {H(IgnicaoCorrecaoSetText), Grava, 0, "-25", -20},
        {H(IgnicaoCorrecaoSetText), Grava, 0, "50", 43.75},
        {H(IgnicaoCorrecaoMAP_TempMotorSetText), Grava, 0, "-40", -31.75},
        {H(IgnicaoCorrecaoTempArSetText), Grava, 0, "-30", -25},
        {H(IgnicaoRotacaoSetText), Grava, 0, "-20", -15},
        {H(IgnicaoRotacaoSetText), Grava, 0, "50", 48.75},
        {H(IgnicaoSettext), Nada, 0, "70", 64},
        {H(IgnicaoSettext), Nada, 0, "12,3", 12.3},
        {H(IgnicaoDwell0RPM), Grava, 0, "5,05", 5.2},
        {H(IgnicaoDwell0RPM), Grava, 0, "3", 4},
        {H(IgnicaoDwell0RPM), Grava, 0, "60", 51},
        {H(IgnicaoDwell250RPM), Grava, 0, "2,05", 2.1},
        {H(IgnicaoDwellRPM), Grava, 0, "1,96", 2},
        {H(IgnicaoDwellRPM), Grava, 0, "13", 12.75},
        {H(MAPSetText), Grava, 0, "7", 6},
        {H(MAPSetText), Grava, 0, "-0,9", 0},
        {H(MotorFrioSetText), Nada, 0, "0,29", 0.3},
        {H(MotorFrioSetText), Nada, 0, "26", 25.5},
        {H(PartidaFrioSetText), Nada, 9, "", 0},
        {H(PartidaFrioSetText), Nada, 0, "0", 1},
        {H(PercentualSetText), Nada, 0, "55,7", 55},
        {H(PercentualSetText), Nada, 0, "-29,9", -29},
        {H(PercentualSetText), Nada, 0, "-100", -95},
        {H(PercentualGRIDSetText), EditaEGrava, 0, "-30", -25},
        {H(PercentualGRIDSetText), EditaEGrava, 0, "55,7", 55},
        {H(TemperaturaSetText), Nada, 0, "200", 180},
        {H(TemperaturaPercSetText), Grava, 90, "", 90},
        {H(TempoLargadaSetText), Grava, 0, "0,29", 0.3},
        {H(TIBateriaSetText), Grava, 0, "-1", -0.55},
        {H(TIBateriaSetText), Grava, 0, "0,29", 0.3},
        {H(TIBateriaSetText), Grava, 1, "", 0},
        {H(TIGridSetText), EditaEGrava, 0, "13", 12},
        {H(TIGridSetText), EditaEGrava, 3.1, "", 3.1},
        {H(TPSSetText), Nada, 0, "101", 100},
        {H(TPS0_10SetText), Nada, 0, "10,5", 10},
        {H(TPS10SetText), Nada, 0, "3,2", 3.5},
        {H(TPS10SetText), Nada, 0, "3,45", 3.45},
        {H(TPSAbaixoSetText), Nada, 0, "0", 1},
        {H(TPSVariarSetText), Nada, 0, "99", 95},
        {H(AceleracaoRapidaSetText), Nada, 5, "", 0},
        {H(AceleracaoRapidaSetText), Nada, 0, "0,03", 0},
        {H(AceleracaoRapidaSetText), Nada, 0, "0,05", 0.08},
        {H(AceleracaoRapidaSetText), Nada, 0, "9,97", 10},
        {H(AceleracaoRapidaSetText), Nada, 0, "11", 10.2},
        {H(BoosterSetText), Grava, 0, "0", 0.1},
        {H(BoosterSetText), Grava, 0, "20", 19.9},
        {H(CorrecaoPositiva), Nada, 0, "-5", 0},
        {H(CorrecaoPositiva), Nada, 0, "95", 90},
        {H(CorrecaoNegativa), Nada, 0, "5", 0},
        {H(CorrecaoNegativa), Nada, 0, "-95", -90},
    };
    // Every pass starts with Preparar and ends with Cancel, which discards any edit a handler left
    // open, so the next Preparar opens its edit from the posted record.
    for (const CasoHandler &c : casos) {
        // The trace adds the handler name and the quoted text to every failure inside this pass.
        SCOPED_TRACE(testing::Message() << c.nome << "(\"" << c.texto << "\")");
        Preparar(c.antigo, c.conjunto);
        (Config()->*c.handler)(campo(), QString::fromUtf8(c.texto));
        EXPECT_DOUBLE_EQ(campo()->AsFloat(), c.gravado);
        // Only Nada handlers leave the record in dsEdit; Grava and EditaEGrava handlers must end
        // in dsBrowse.
        EXPECT_EQ(dados.State(), c.conjunto == Nada ? dsEdit : dsBrowse);
        dados.Cancel();
    }
}

// CorrecaoSetText takes its bounds from the caller, here -10 to 10: "15" clamps to 10, "-15" to
// -10, and "" gives 0 rather than the posted 7.
TEST_F(ConfigCampos, CorrecaoSetTextComLimitesDoChamador)
{
    const struct { const char *texto; double gravado; } casos[] = {{"15", 10}, {"-15", -10}, {"2,5", 2.5}, {"", 0}};
    for (const auto &c : casos) {
        Preparar(7, Nada);
        Config()->CorrecaoSetText(campo(), QString::fromUtf8(c.texto), -10, 10);
        EXPECT_DOUBLE_EQ(campo()->AsFloat(), c.gravado) << c.texto;
        dados.Cancel();
    }
}

// Text that does not parse as a number makes both handler styles throw EConvertError without
// writing the field.
TEST_F(ConfigCampos, TextoQueNaoENumeroNaoGravaNada)
{
    // "12.5" carries the thousands separator of the program's format, not its decimal one
    const char *textos[] = {"abc", "12.5", "1,2,3", "5%"};
    for (const char *t : textos) {
        // The record is in browse state holding 7, and after the throw it must still be in browse
        // state and still hold 7.
        Preparar(7, EditaEGrava);
        EXPECT_THROW(Config()->PercentualGRIDSetText(campo(), QString::fromUtf8(t)), EConvertError) << t;
        EXPECT_EQ(dados.State(), dsBrowse) << t;
        EXPECT_DOUBLE_EQ(campo()->AsFloat(), 7) << t;

        // This time the handler receives an open edit holding -999, which the failed parse must
        // leave as it is.
        Preparar(7, Grava);
        EXPECT_THROW(Config()->IgnicaoCorrecaoSetText(campo(), QString::fromUtf8(t)), EConvertError) << t;
        EXPECT_DOUBLE_EQ(campo()->AsFloat(), -999) << t; // the edit in progress is left alone
        dados.Cancel();
    }
}

// IgnicaoDwellRPM decides whether to post from the field's display label: with "12.000" it leaves
// the edit open, with "14.000" it posts. In both cases "3,33" snaps to 3.35.
TEST_F(ConfigCampos, DwellDe12VoltsNaoGrava)
{
    // The label is set before Preparar, so the handler sees it on the same record it edits.
    campo()->SetDisplayLabel(QStringLiteral("12.000"));
    Preparar(0, Nada);
    Config()->IgnicaoDwellRPM(campo(), QStringLiteral("3,33"));
    EXPECT_DOUBLE_EQ(campo()->AsFloat(), 3.35);
    EXPECT_EQ(dados.State(), dsEdit);
    dados.Cancel();

    // The second block ends posted, so it needs no Cancel.
    campo()->SetDisplayLabel(QStringLiteral("14.000"));
    Preparar(0, Nada);
    Config()->IgnicaoDwellRPM(campo(), QStringLiteral("3,33"));
    EXPECT_EQ(dados.State(), dsBrowse);
    EXPECT_DOUBLE_EQ(campo()->AsFloat(), 3.35);
}

// valor is the input to the snapper and resultado is the exact value it must return.
struct CasoSnapper {
    const char *nome;
    Snapper snapper;
    double valor;
    double resultado;
};

// Trunc10Ms moves 3.05 and 3.15 up to the next tenth but keeps 3.11, 3.105 and 3.005. TruncMs
// lands on even hundredths: 3.01 and 3.11 go up, 3.03 and 3.05 go down. The negative inputs in
// this table come back unchanged, and 0.29 * 100, which is just under 29 in double, still gives 29
// through TruncPercentual.
TEST(ConfigPassos, AjusteDaFracao)
{
    const CasoSnapper casos[] = {
        {H(Trunc10Ms), 3, 3}, {H(Trunc10Ms), 3.05, 3.1}, {H(Trunc10Ms), 3.1, 3.1}, {H(Trunc10Ms), 3.105, 3.105},
        {H(Trunc10Ms), 3.11, 3.11}, {H(Trunc10Ms), 3.15, 3.2}, {H(Trunc10Ms), 3.95, 4}, {H(Trunc10Ms), 3.005, 3.005},
        {H(Trunc10Ms), 0.29, 0.3}, {H(Trunc10Ms), 0.11, 0.11}, {H(Trunc10Ms), -3.05, -3.05},
        {H(Trunc5_5), 3.2, 3.5}, {H(Trunc5_5), 3.45, 3.45}, {H(Trunc5_5), 3.6, 4}, {H(Trunc5_5), 3.1, 3.1},
        {H(Trunc5_5), 3.4, 3.5}, {H(Trunc5_5), 0.1, 0.1}, {H(Trunc5_5), -3.2, -3.2},
        {H(TruncDouble), 0.05, 0.05}, {H(TruncDouble), 0.1, 0.1}, {H(TruncDouble), 0.29, 0.3},
        {H(TruncDouble), 1.01, 1.01}, {H(TruncDouble), 1.02, 1.05}, {H(TruncDouble), 1.96, 2},
        {H(TruncDouble), 0.96, 1}, {H(TruncDouble), 1.995, 1.995}, {H(TruncDouble), -0.33, -0.33},
        {H(TruncDwell20), 5.5, 5.6}, {H(TruncDwell20), 50.9, 51}, {H(TruncDwell20), 5.05, 5.2},
        {H(TruncDwell20), 5, 5}, {H(TruncDwell20), 5.4, 5.4}, {H(TruncDwell20), -5.5, -5.5},
        {H(TruncMs), 3, 3}, {H(TruncMs), 3.005, 3}, {H(TruncMs), 3.01, 3.02}, {H(TruncMs), 3.03, 3.02},
        {H(TruncMs), 3.05, 3.04}, {H(TruncMs), 3.0501, 3.06}, {H(TruncMs), 3.11, 3.12}, {H(TruncMs), 3.29, 3.28},
        {H(TruncMs), 3.99, 3.98}, {H(TruncMs), 3.995, 4}, {H(TruncMs), -3.005, -3.005},
        {H(TruncPercentual), 55.7, 55}, {H(TruncPercentual), -29.9, -29}, {H(TruncPercentual), 0.29 * 100, 29},
        {H(TruncMAP), 1.23, 1.23},
    };
    // Each failure names the snapper and its input.
    for (const CasoSnapper &c : casos)
        EXPECT_DOUBLE_EQ((Config()->*c.snapper)(c.valor), c.resultado) << c.nome << "(" << c.valor << ")";
}

TEST(ConfigPassos, RotacaoESonda)
{
    const CasoSnapper casos[] = {
        {H(TruncRPM10), 201, 210}, {H(TruncRPM10), 795, 800}, {H(TruncRPM10), 1001, 1010}, {H(TruncRPM10), 200, 200},
        {H(TruncRPM10), 200.4, 200}, {H(TruncRPM10), 12345, 12350}, {H(TruncRPM10), -15, -10},
        {H(TruncRotacao50_50), 7051, 7100}, {H(TruncRotacao50_50), 7960, 8000}, {H(TruncRotacao50_50), 7050, 7050},
        {H(TruncRotacao50_50), 123456, 123500},
        {H(ObjetivoSonda), 1003, 1005}, {H(ObjetivoSonda), 1007, 1000}, {H(ObjetivoSonda), 1000, 1000},
        {H(ObjetivoSonda), 1001, 1005}, {H(ObjetivoSonda), 1005, 1005}, {H(ObjetivoSonda), 1006, 1000},
        {H(ObjetivoSonda), 1002.6, 1005}, {H(ObjetivoSonda), 12343, 12345}, {H(ObjetivoSonda), -1003, -1005},
    };
    for (const CasoSnapper &c : casos)
        EXPECT_DOUBLE_EQ((Config()->*c.snapper)(c.valor), c.resultado) << c.nome << "(" << c.valor << ")";
}

// Code 125 is 0 %. Codes 65 to 185 step by half a percent, from -30 to 30, and codes above 185
// step by whole percents up to 255 for 100. Code 0 gives -95, and 256 and -1 give 0.
TEST(ConfigPassos, RetornarPercentual)
{
    const struct { int codigo; double percentual; } casos[] = {
        {0, -95}, {65, -30}, {66, -29.5}, {124, -0.5}, {125, 0}, {184, 29.5}, {185, 30}, {186, 31}, {255, 100},
        {256, 0}, {-1, 0},
    };
    for (const auto &c : casos) EXPECT_DOUBLE_EQ(Config()->RetornarPercentual(c.codigo), c.percentual) << c.codigo;
}

// The flag matters only for small values: 0.02 gives 0.04 with it and 0 without. Both modes turn
// negatives into 0 and cap at 12, even for 1e300.
TEST(ConfigPassos, AceleracaoRapida)
{
    const struct { double valor, semFlag, comFlag; } casos[] = {
        {0, 0, 0}, {-1, 0, 0}, {0.01, 0, 0}, {0.02, 0, 0.04}, {0.04, 0, 0.04}, {0.05, 0.08, 0.08},
        {0.28, 0.28, 0.28}, {0.29, 0.32, 0.32}, {9.97, 10, 10}, {10.2, 10.2, 10.2}, {11.99, 12, 12},
        {12, 12, 12}, {1e300, 12, 12},
    };
    for (const auto &c : casos) {
        EXPECT_DOUBLE_EQ(TruncAceleracaoRapida(false, c.valor), c.semFlag) << c.valor;
        EXPECT_DOUBLE_EQ(TruncAceleracaoRapida(true, c.valor), c.comFlag) << c.valor;
    }
}

#undef H

} // namespace
