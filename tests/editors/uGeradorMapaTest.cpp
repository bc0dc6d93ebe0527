// The base-map generation as a pure function: the worked values of both branches,
// the fields it sets, the limits, the refusals, and the encoded map decoding back.
#include "../ecu_image/MontarMapa.h"
#include "MapaDeTeste.h"
#include "SysUtils.h"
#include "uConfig.h"
#include "uGeradorMapa.h"

#include <QCryptographicHash>
#include <iterator>
#include <vector>

namespace {

// Parses a decimal text into Currency, so milliseconds, bars and limits such as "3.75" or
// "69.4671" are written exactly as they read and not routed through a float.
Currency ms(const char *t) { return Currency::fromString(QLatin1String(t)); }

// Copies a TList into a std::vector in index order, so EXPECT_EQ compares a whole table at once
// and prints both tables on a mismatch. An empty list gives an empty vector, which is what the
// branch checks rely on.
std::vector<Currency> lista(const TList<Currency> &l)
{
    std::vector<Currency> r;
    for (int i = 0; i < l.Count(); ++i) r.push_back(l[i]);
    return r;
}

// The int overload for the idle tables (MarchaLentaPorTPSA/B), which hold whole microseconds
// rather than Currency milliseconds.
std::vector<int> lista(const TList<int> &l)
{
    std::vector<int> r;
    for (int i = 0; i < l.Count(); ++i) r.push_back(l[i]);
    return r;
}

// A worked time as the map holds it: on the nearest tick of 1.06 us.
Currency noTick(Currency v) { return TicksToMs(MsToTicksLo(v), MsToTicksHi(v)); }

// Builds an expected table from texts and snaps each value to the tick through noTick. The
// generated values live on that grid, so comparing against the raw text would fail by a fraction
// of a tick.
std::vector<Currency> tempos(std::initializer_list<const char *> textos)
{
    std::vector<Currency> r;
    for (const char *t : textos) r.push_back(noTick(ms(t)));
    return r;
}

// Points 0 .. 20 of a TPS list: the first plus four steps per point.
std::vector<Currency> linhaTPS(const char *primeiro, const char *quatroPassos)
{
    // Produces 21 points, index 0 to 20. Each point is computed from the first value once and then
    // snapped, so snapping errors do not build up from point to point. For example, "0.66" and
    // "0.1256" give 0.66 + 20 × 0.1256 = 3.172 ms at point 20 before snapping.
    std::vector<Currency> r;
    for (int i = 0; i <= 20; ++i) r.push_back(noTick(ms(primeiro) + ms(quatroPassos) * Currency(i)));
    return r;
}

// One generation scenario: a name for SCOPED_TRACE, the inputs, the expected main table of
// whichever branch the inputs pick (31 MAP points or 21 TPS points), and the 8 idle values. The
// same list feeds three tests, and the digest test matches its hashes to these cases by position.
struct CasoGerado {
    const char *nome;
    TGeradorMapa entradas;
    std::vector<Currency> pontos; // the main map of the branch
    std::vector<int> lenta;       // idle, microseconds
};

// Starts from a default TGeradorMapa and applies only the given changes, so each case lists just
// the fields that differ from the defaults.
TGeradorMapa entradas(std::function<void(TGeradorMapa &)> ajuste)
{
    TGeradorMapa e;
    ajuste(e);
    return e;
}

// The order of this list matters: the digest test below pairs its hashes by index and asserts both
// counts are equal. A new case therefore needs its own hash in the same position. The default
// table stays flat at 3.75 ms for six points, then rises 0.40 ms a point to 11.35 at point 24,
// then 1.61 a point to 21.01.
std::vector<CasoGerado> casosGerados()
{
    // 4 cylinders, 8000 rpm, 2.00 bar, original camshaft, up to 60 lb, petrol.
    const std::vector<Currency> padrao =
        tempos({"3.75", "3.75", "3.75", "3.75", "3.75", "3.75", "4.15", "4.55", "4.95", "5.35", "5.75",
                "6.15", "6.55", "6.95", "7.35", "7.75", "8.15", "8.55", "8.95", "9.35", "9.75", "10.15",
                "10.55", "10.95", "11.35", "12.96", "14.57", "16.18", "17.79", "19.40", "21.01"});
    // Idle follows the first eight main points in whole microseconds: 3.75 ms becomes 3750 and
    // 4.15 ms becomes 4150.
    const std::vector<int> lentaPadrao = {3750, 3750, 3750, 3750, 3750, 3750, 4150, 4550};
    // With a graduated camshaft only the first four points stay flat, against six with the
    // original one. Compare the second case with the first.
    return {
        {"MAP, defaults", TGeradorMapa{},
         padrao, lentaPadrao},
        {"MAP, graduated camshaft", entradas([](TGeradorMapa &e) { e.ComandoDeValvulas = 1; }),
         tempos({"3.75", "3.75", "3.75", "3.75", "4.10", "4.45", "4.80", "5.15", "5.50", "5.85", "6.20",
                 "6.55", "6.90", "7.25", "7.60", "7.95", "8.30", "8.65", "9.00", "9.35", "9.70", "10.05",
                 "10.40", "10.75", "11.10", "12.51", "13.92", "15.33", "16.74", "18.15", "19.56"}),
         {3750, 3750, 3750, 3750, 4100, 4450, 4800, 5150}},
        // Semi-sequential injection and the dead times do not enter the MAP branch.
        {"MAP, semi-sequential, dead time 3 ms", entradas([](TGeradorMapa &e) {
             e.TipoDeInjecao = 1;
             e.DeadTimeA = Currency(3);
         }),
         padrao, lentaPadrao},
        {"MAP, 6 cylinders, 7000 rpm, 1.0 bar, ethanol, 60 to 120 lb, graduated", entradas([](TGeradorMapa &e) {
             // With these inputs the table starts at 2.60 ms and steps 0.42 ms a point. The idle
             // values 3021 and 3440 differ slightly from the two-decimal texts, so idle is not
             // simply the rounded table.
             e.NumeroCilindro = 6;
             e.RotacaoMaxima = 7000;
             e.PressaoMaxima = Currency(1);
             e.ComandoDeValvulas = 1;
             e.VazaoInjetores = 1;
             e.TipoCombustivel = 1;
         }),
         tempos({"2.60", "2.60", "2.60", "2.60", "3.02", "3.44", "3.86", "4.28", "4.70", "5.12", "5.54",
                 "5.96", "6.38", "6.80", "7.22", "7.64", "8.06", "8.48", "8.90", "9.32", "9.74", "10.16",
                 "10.58", "11.00", "11.42", "13.12", "14.82", "16.52", "18.22", "19.92", "21.62"}),
         {2600, 2600, 2600, 2600, 3021, 3440, 3860, 4280}},
        // The increment's inner rounding meets an exact half here (19444444.5 -> 19444444).
        {"MAP, 8 cylinders, 9000 rpm, 3.5 bar, above 120 lb", entradas([](TGeradorMapa &e) {
             // Here the table starts at 0.74 ms and steps 0.19 ms a point, and the flat run is
             // again six points with the original camshaft.
             e.NumeroCilindro = 8;
             e.RotacaoMaxima = 9000;
             e.PressaoMaxima = ms("3.5");
             e.VazaoInjetores = 2;
         }),
         tempos({"0.74", "0.74", "0.74", "0.74", "0.74", "0.74", "0.93", "1.12", "1.31", "1.50", "1.69",
                 "1.88", "2.07", "2.26", "2.45", "2.64", "2.83", "3.02", "3.21", "3.40", "3.59", "3.78",
                 "3.97", "4.16", "4.35", "5.13", "5.91", "6.69", "7.47", "8.25", "9.03"}),
         {740, 740, 740, 740, 740, 740, 930, 1120}},
        {"TPS, multipoint, dead time 1 ms", entradas([](TGeradorMapa &e) { e.MapaPrincipalPor = 1; }),
         linhaTPS("0.66", "0.1256"), std::vector<int>(8, 660)},
        {"TPS, semi-sequential doubles the base time", entradas([](TGeradorMapa &e) {
             // In the TPS cases idle is eight copies of the first TPS point in whole microseconds.
             // In the methanol case 0.2169 ms becomes 216, not 217.
             e.MapaPrincipalPor = 1;
             e.TipoDeInjecao = 1;
         }),
         linhaTPS("1.56", "0.2964"), std::vector<int>(8, 1560)},
        {"TPS, 8 cylinders, 6500 rpm, methanol above 120 lb, dead time 0.5 ms", entradas([](TGeradorMapa &e) {
             e.MapaPrincipalPor = 1;
             e.NumeroCilindro = 8;
             e.RotacaoMaxima = 6500;
             e.DeadTimeA = ms("0.5");
             e.VazaoInjetores = 2;
             e.TipoCombustivel = 2;
         }),
         linhaTPS("0.2169", "0.0956"), std::vector<int>(8, 216)},
    };
}

// Each case must fill only its own branch. MAP fills MapaPrincipal A and B with the same table and
// leaves the TPS lists empty. TPS fills A, B and both copies and leaves MapaPrincipal empty.
TEST(GeradorMapa, FuelAndIdleTablesOfBothBranches)
{
    for (const CasoGerado &c : casosGerados()) {
        SCOPED_TRACE(c.nome);
        const TMapaGerado g = GerarMapaBase(c.entradas);
        const TZembrax &m = *g.Mapa;
        const TInjecao &inj = m.Injecao;
        // MapaPrincipalPor picks the branch: 0 is MAP and any other value here is TPS.
        if (c.entradas.MapaPrincipalPor == 0) {
            EXPECT_EQ(lista(inj.MapaPrincipal_A), c.pontos);
            EXPECT_EQ(lista(inj.MapaPrincipal_B), c.pontos);
            EXPECT_EQ(inj.TPS_A.Count(), 0);
        } else {
            for (const TList<Currency> *l : {&inj.TPS_A, &inj.TPS_ACopia, &inj.TPS_B, &inj.TPS_BCopia})
                EXPECT_EQ(lista(*l), c.pontos);
            EXPECT_EQ(inj.MapaPrincipal_A.Count(), 0);
        }
        EXPECT_EQ(lista(inj.MarchaLentaPorTPSA), c.lenta);
        EXPECT_EQ(lista(inj.MarchaLentaPorTPSB), c.lenta);
        // None of these scenarios reaches a limit; the capped cases are in the limits test.
        EXPECT_FALSE(g.MapaPrincipalLimitado);
        EXPECT_FALSE(g.MarchaLentaLimitada);
        // The complementary map always has 12 rows of 8, whichever branch ran. The encoding test
        // checks that these cells decode as zero.
        ASSERT_EQ(inj.Mapa3DComplementar.Count(), 12);
        for (int r = 0; r < 12; ++r) EXPECT_EQ(inj.Mapa3DComplementar[r].Lista.Count(), 8);
    }
}

// Sets almost every input to a value other than its default and checks how each one lands in
// Configuracoes. It also checks the fixed values a new map takes in its other sections.
TEST(GeradorMapa, TheNewMapTakesTheInputsAndTheDefaults)
{
    TGeradorMapa e;
    e.NumeroCilindro = 6;
    e.RotacaoMaxima = 7200;
    e.PressaoMaxima = ms("1.4");
    e.TaxaCompressao = 2;
    // The resolution inputs are choices, not values: choice 1 gives ResolucaoMAPA_A 22 and choice
    // 2 gives ResolucaoMAPA_B 40.
    e.ResolucaoBancadaA = 1;
    e.ResolucaoBancadaB = 2;
    e.DeadTimeA = ms("0.85");
    e.DeadTimeB = ms("1.2");
    // BancadaAB 1 maps to tpAB_Independentes, MapaPrincipalPor 1 to tpTPS and InjecaoRapidaPor 2
    // to tpMAP_TPS. TipoDeInjecao left at 0 maps to tpMultiponto.
    e.BancadaAB = 1;
    e.MapaPrincipalPor = 1;
    e.LentaPor = 1;
    e.InjecaoRapidaPor = 2;
    const TMapaGerado g = GerarMapaBase(e);
    const TZembrax &m = *g.Mapa;
    const TConfiguracoes &c = m.Configuracoes;
    EXPECT_EQ(c.NumeroCilindro, 6);
    EXPECT_EQ(c.RotacaoMaxima, Currency(7200));
    EXPECT_EQ(c.PressaoMaxima, ms("1.4"));
    EXPECT_EQ(c.TaxaCompressao, 2);
    EXPECT_EQ(c.ResolucaoMAPA_A, 22);
    EXPECT_EQ(c.ResolucaoMAPA_B, 40);
    // on the dead-time byte's step of 16 ticks: bytes 50 and 71
    EXPECT_EQ(c.DeadTimeA, ms("0.848"));
    EXPECT_EQ(c.DeadTimeB, ms("1.204"));
    EXPECT_EQ(c.TipoBancada, tpAB_Independentes);
    EXPECT_EQ(c.TipoInjecao, tpMultiponto);
    EXPECT_EQ(c.MapaPrincipal, tpTPS);
    EXPECT_EQ(c.LentaPor, tpTPS);
    EXPECT_EQ(c.InjecaoRapidaPor, tpMAP_TPS);
    // The 3.6 ms dwell is the same 3600 us the dwell table holds from 12 V up.
    EXPECT_EQ(c.Dwell, ms("3.6"));

    // A generated map carries a zero version and manager version 110. Its buffer starts from
    // MapaPadrao, so bytes the generator does not set keep the default image's values.
    EXPECT_EQ(m.Versao, Currency());
    EXPECT_EQ(m.VersaoManager, 110);
    EXPECT_TRUE(std::equal(MapaPadrao.begin(), MapaPadrao.end(), m.Buff.begin()));
    EXPECT_EQ(m.ControleMapa.Senha, "0000");
    EXPECT_EQ(m.ControleMapa.SenhaPartida, "0000");
    EXPECT_FALSE(m.ControleMapa.SenhaHabilitada);
    EXPECT_FALSE(m.ControleMapa.SenhaPartidaHabilitada);
    EXPECT_EQ(m.Injecao.AjusteRapidoMapaPrincipalA, 0);
    EXPECT_EQ(m.Injecao.AjusteRapidoMapaPrincipalB, 0);
    EXPECT_EQ(m.Ignicao.AjusteRapidoIgnicao, Currency());
    ASSERT_EQ(m.Ignicao.IgnicaoXRPM.Count(), 100);
    // All 100 ignition points are copied from IgnicaoPadrao; the streamed index names the first
    // point that differs.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(m.Ignicao.IgnicaoXRPM[i], IgnicaoPadrao[size_t(i)]) << i;
    // The input and output layout of 6 cylinders.
    EXPECT_EQ(m.EntradaSaida.Ignicao3, 1);
    EXPECT_EQ(m.EntradaSaida.Ignicao4, 0);

    const TAuxiliares &a = m.AjustesAdicionais;
    EXPECT_EQ(a.AtuadorDeLenta.AcionarAtuadorAcimaDeRPM, 980);
    const TConfiguracaoSondaLambda &s = a.ConfiguracaoSondaLambda;
    EXPECT_FALSE(s.Ativado);
    EXPECT_EQ(s.TipoDeSonda, tsBandaLarga);
    // The five lambda values are compared as one vector so that a failure prints all of them
    // together.
    EXPECT_EQ((std::vector<int>{s.ValorLambdaLow, s.ValorTensaoLow, s.ValorLambdaHigh, s.ValorTensaoHigh,
                                s.ValorAjusteLambda}),
              (std::vector<int>{59, 20, 130, 480, 0}));
    EXPECT_EQ(m.DataLogger.TaxaAmostragem, 50);
    const TPartidaDoMotor &p = a.PartidaDoMotor;
    // The start-up pulses are snapped to the tick like the tables, so they are compared through
    // tempos.
    EXPECT_EQ((std::vector<Currency>{p.AdicionalDePartidaAFrio, p.AdicionalDePartidaAQuente,
                                     p.BancadaB_PulsoAdicionalPartidaFrio, p.BancadaB_PulsoAdicionalPartidaQuente}),
              tempos({"25.01", "1.21", "0.01", "0.01"}));
    EXPECT_FALSE(a.CutOff.BackFire);
    EXPECT_EQ(a.CutOff.TempoInjecao, Currency());
    EXPECT_EQ(a.CutOff.PontoIgnicao, Currency());
    const TControleDwell &d = m.Ignicao.ControleDwell;
    EXPECT_EQ((std::vector<int>{d.Volt8, d.Volt10, d.Volt12, d.Volt14, d.Volt16}),
              (std::vector<int>{10000, 5000, 3600, 3600, 3600}));
    const TModoBurnout &b = a.ModoBurnout;
    EXPECT_FALSE(b.Ativado);
    EXPECT_FALSE(b.AtivadoModoDesliga);
    EXPECT_EQ((std::vector<int>{b.CorteArrancadaRPM, b.LimitadorFinalRPM, b.EnriquecimentoCombustivel,
                                b.DesligarModoRPMAbaixo}),
              (std::vector<int>{50, 70, 20, 20}));
    EXPECT_EQ(b.PontoFixoNoCorte, Currency(-10));
    EXPECT_FALSE(a.ComandoVariavel.Ativado);
    EXPECT_EQ(a.ComandoVariavel.RotacaoAtiva, 4000);
    EXPECT_EQ(a.ComandoVariavel.RotacaoDesativa, 5000);
    EXPECT_FALSE(a.AntiLag.Ativado);
    EXPECT_EQ(a.AntiLag.IniciarEm, Currency());
    EXPECT_EQ(a.AntiLag.TerminarEm, ms("0.5"));
    EXPECT_EQ(a.AntiLag.AtrasarPonto, Currency());
    EXPECT_EQ(a.AntiLag.Enriquecer, 0);
    EXPECT_FALSE(a.ShiftGear.Ativado);
    EXPECT_EQ(a.ShiftGear.TempoCorteMS, 120);
    EXPECT_EQ(a.ShiftGear.TPSMinimo, 70);
    EXPECT_EQ(a.ShiftGear.BotaoInvertido, 0);
    EXPECT_EQ(a.ControleDeBOOST.PontoIgnicao, Currency());
}

// The factor is 1,200,000,000 divided by the cylinder count for 1 to 6, 8, 10 and 12 cylinders.
// Counts outside that set (0, 7, 9, 11) fall back to the 4-cylinder factor. The base times quoted
// elsewhere follow factor over rpm: 3.75 ms at 4 cylinders and 8000 rpm, 30 ms at 1000 rpm, and
// 2.2222 ms at 6 cylinders and 9000 rpm. A pressure that is not a table point, such as 2.1, gives
// index 0.
TEST(GeradorMapa, CylinderFactorAndPressureIndex)
{
    const std::pair<int, int64_t> fatores[] = {{1, 1200000000}, {2, 600000000}, {3, 400000000}, {4, 300000000},
                                               {5, 240000000},  {6, 200000000}, {8, 150000000}, {10, 120000000},
                                               {12, 100000000}, {0, 300000000}, {7, 300000000}, {9, 300000000},
                                               {11, 300000000}};
    for (const auto &[cilindros, fator] : fatores) EXPECT_EQ(FatorPorCilindro(cilindros), Currency::fromInt(fator)) << cilindros;
    EXPECT_EQ(IndicePressaoMaxima(Currency(2)), 19);
    EXPECT_EQ(IndicePressaoMaxima(Currency()), 9);
    EXPECT_EQ(IndicePressaoMaxima(Currency(6)), 30);
    EXPECT_EQ(IndicePressaoMaxima(ms("2.1")), 0);
}

// Point 8 is still below the cap: six flat points and then 30 + 3 × 11.25 = 63.75 ms, shown as
// 63.7505 on the tick. From point 9 on, 75 ms or more would exceed the cap, so every later point
// holds 69.4671.
TEST(GeradorMapa, ValuesPastTheirTablesLimitAreHeldAndNamed)
{
    // 4 cylinders at 1000 rpm and 0 bar: a 30 ms base pulse rising 11.25 ms a point.
    TGeradorMapa e;
    e.RotacaoMaxima = 1000;
    e.PressaoMaxima = Currency();
    const TMapaGerado g = GerarMapaBase(e);
    const TInjecao &inj = g.Mapa->Injecao;
    EXPECT_TRUE(g.MapaPrincipalLimitado);
    EXPECT_TRUE(g.MarchaLentaLimitada);
    EXPECT_EQ(inj.MapaPrincipal_A[0], ms("30.0001"));
    EXPECT_EQ(inj.MapaPrincipal_A[8], ms("63.7505"));
    for (int i = 9; i < 31; ++i) EXPECT_EQ(inj.MapaPrincipal_A[i], ms("69.4671")) << i;
    EXPECT_EQ(lista(inj.MarchaLentaPorTPSA), std::vector<int>(8, 14000));
    // The message lists each capped table with its limit, in the chosen language's number format.
    // It is empty when neither flag is set.
    EXPECT_EQ(MensagemValoresLimitados(g, idPortugues),
              "Valores acima do limite foram limitados: mapa principal (máx. 69,4671 ms), marcha lenta (máx. 14 ms).");

    // The message reads only the two flags, so a result built by hand, without running the
    // generator, tests the idle-only wording.
    TMapaGerado soLenta;
    soLenta.MarchaLentaLimitada = true;
    EXPECT_EQ(MensagemValoresLimitados(soLenta, idIngles), "Values above the limit were capped: idle table (max. 14 ms).");
    EXPECT_TRUE(MensagemValoresLimitados(TMapaGerado{}, idPortugues).isEmpty());

    // The TPS branch, semi-sequential at 1000 rpm with the largest injectors: the
    // 2.95 ms first point rises 3.3632 ms a point.
    e.MapaPrincipalPor = 1;
    e.TipoDeInjecao = 1;
    e.VazaoInjetores = 2;
    const TMapaGerado t = GerarMapaBase(e);
    EXPECT_TRUE(t.MapaPrincipalLimitado);
    EXPECT_FALSE(t.MarchaLentaLimitada);
    EXPECT_EQ(t.Mapa->Injecao.TPS_B[19], ms("66.851"));
    EXPECT_EQ(t.Mapa->Injecao.TPS_B[20], ms("69.4671"));
    EXPECT_EQ(lista(t.Mapa->Injecao.MarchaLentaPorTPSB), std::vector<int>(8, 2951));
}

// ValidarGerador works on a copy, adjusting values in place and returning the refused field and
// its message. GerarMapaBase gets the unadjusted input and must throw for exactly the refused
// cases, so it applies the same check itself. Only 4, 6 or 8 cylinders pass, and semi-sequential
// needs 4. In the TPS branch a dead time must be strictly below the base time: equal is refused,
// and the doubled semi-sequential base of 7.5 ms accepts 4 ms.
TEST(GeradorMapa, InputsAreCommittedAndCheckedBeforeGenerating)
{
    struct Caso {
        const char *nome;
        std::function<void(TGeradorMapa &)> ajuste;
        TCampoGerador campo;
        std::function<void(const TGeradorMapa &)> depois;
    };
    const auto nada = [](const TGeradorMapa &) {};
    const Caso casos[] = {
        {"defaults", [](TGeradorMapa &) {}, TCampoGerador::Nenhum, nada},
        {"no cylinders", [](TGeradorMapa &e) { e.NumeroCilindro = 0; }, TCampoGerador::Cilindros, nada},
        {"1 cylinder", [](TGeradorMapa &e) { e.NumeroCilindro = 1; }, TCampoGerador::Cilindros, nada},
        {"2 cylinders", [](TGeradorMapa &e) { e.NumeroCilindro = 2; }, TCampoGerador::Cilindros, nada},
        {"7 cylinders are refused, never made 8", [](TGeradorMapa &e) { e.NumeroCilindro = 7; },
         TCampoGerador::Cilindros, [](const TGeradorMapa &e) { EXPECT_EQ(e.NumeroCilindro, 7); }},
        {"semi-sequential with 6 cylinders",
         [](TGeradorMapa &e) {
             e.NumeroCilindro = 6;
             e.TipoDeInjecao = 1;
         },
         TCampoGerador::TipoInjecao, nada},
        {"semi-sequential with 5 cylinders: the count is refused first",
         [](TGeradorMapa &e) {
             e.NumeroCilindro = 5;
             e.TipoDeInjecao = 1;
         },
         TCampoGerador::Cilindros, nada},
        {"TPS, bank A dead time past the 3.75 ms base time",
         [](TGeradorMapa &e) {
             e.MapaPrincipalPor = 1;
             e.DeadTimeA = Currency(4);
         },
         TCampoGerador::DeadTimeA, nada},
        {"TPS, bank B dead time equal to the base time",
         [](TGeradorMapa &e) {
             e.MapaPrincipalPor = 1;
             e.DeadTimeB = ms("3.75");
         },
         TCampoGerador::DeadTimeB, nada},
        {"TPS semi-sequential, dead time below the doubled base time",
         [](TGeradorMapa &e) {
             e.MapaPrincipalPor = 1;
             e.TipoDeInjecao = 1;
             e.DeadTimeA = Currency(4);
             e.DeadTimeB = Currency(4);
         },
         TCampoGerador::Nenhum, nada},
        // 2222.2 us against the exact 2222.2222 us, not its 2.2222 ms text
        {"TPS, 6 cylinders at 9000 rpm, dead time just below the base time",
         [](TGeradorMapa &e) {
             e.MapaPrincipalPor = 1;
             e.NumeroCilindro = 6;
             e.RotacaoMaxima = 9000;
             e.DeadTimeA = ms("2.2222");
             e.DeadTimeB = ms("2.2222");
         },
         TCampoGerador::Nenhum, nada},
        {"TPS, 6 cylinders at 9000 rpm, dead time just above the base time",
         [](TGeradorMapa &e) {
             e.MapaPrincipalPor = 1;
             e.NumeroCilindro = 6;
             e.RotacaoMaxima = 9000;
             e.DeadTimeA = ms("2.2223");
         },
         TCampoGerador::DeadTimeA, nada},
        {"MAP, long dead times are held at what the map's byte holds",
         [](TGeradorMapa &e) {
             // Both dead times exceed what one byte of 16 ticks a step can hold: 255 × 16 × 1.06
             // us = 4324.8 us. Both are therefore held at 4.324 ms, and no error is raised.
             e.DeadTimeA = Currency(9);
             e.DeadTimeB = Currency(12);
         },
         TCampoGerador::Nenhum, [](const TGeradorMapa &e) {
             EXPECT_EQ(e.DeadTimeA, ms("4.324"));
             EXPECT_EQ(e.DeadTimeB, ms("4.324"));
         }},
        {"rpm below the range", [](TGeradorMapa &e) { e.RotacaoMaxima = 950; }, TCampoGerador::Nenhum,
         [](const TGeradorMapa &e) { EXPECT_EQ(e.RotacaoMaxima, 1000); }},
        {"rpm above the range", [](TGeradorMapa &e) { e.RotacaoMaxima = 20000; }, TCampoGerador::Nenhum,
         [](const TGeradorMapa &e) { EXPECT_EQ(e.RotacaoMaxima, 16000); }},
        {"pressure nearest the lower point", [](TGeradorMapa &e) { e.PressaoMaxima = ms("2.05"); },
         TCampoGerador::Nenhum, [](const TGeradorMapa &e) { EXPECT_EQ(e.PressaoMaxima, Currency(2)); }},
        {"pressure half way takes the lower point", [](TGeradorMapa &e) { e.PressaoMaxima = ms("2.1"); },
         TCampoGerador::Nenhum, [](const TGeradorMapa &e) { EXPECT_EQ(e.PressaoMaxima, Currency(2)); }},
        {"pressure nearest the upper point", [](TGeradorMapa &e) { e.PressaoMaxima = ms("3.3"); },
         TCampoGerador::Nenhum, [](const TGeradorMapa &e) { EXPECT_EQ(e.PressaoMaxima, ms("3.5")); }},
        {"pressure half way on the 0.5 bar part", [](TGeradorMapa &e) { e.PressaoMaxima = ms("3.25"); },
         TCampoGerador::Nenhum, [](const TGeradorMapa &e) { EXPECT_EQ(e.PressaoMaxima, Currency(3)); }},
        {"pressure above the range", [](TGeradorMapa &e) { e.PressaoMaxima = Currency(7); }, TCampoGerador::Nenhum,
         [](const TGeradorMapa &e) { EXPECT_EQ(e.PressaoMaxima, Currency(6)); }},
        {"negative pressure", [](TGeradorMapa &e) { e.PressaoMaxima = ms("-0.6"); }, TCampoGerador::Nenhum,
         [](const TGeradorMapa &e) { EXPECT_EQ(e.PressaoMaxima, Currency()); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TGeradorMapa e;
        c.ajuste(e);
        // The copy lets the depois check see the adjusted inputs while e stays as the case built
        // it for GerarMapaBase.
        TGeradorMapa validado = e;
        const TErroGerador erro = ValidarGerador(validado);
        EXPECT_EQ(erro.Campo, c.campo) << erro.Mensagem.toStdString();
        c.depois(validado);
        if (c.campo == TCampoGerador::Nenhum) {
            EXPECT_TRUE(erro.Mensagem.isEmpty());
            EXPECT_NO_THROW(GerarMapaBase(e));
        } else {
            EXPECT_FALSE(erro.Mensagem.isEmpty());
            EXPECT_THROW(GerarMapaBase(e), Exception);
        }
    }
}

// Every refusal in one form, in each language: the field's name (French spaces the colon),
// then a sentence. A count the generator does not make is refused, never made another.
TEST(GeradorMapa, RefusalsNameTheirFieldInOneForm)
{
    // The Brazilian format makes every language print the base time as "3,750". Only EXPECTs
    // follow, so RestaurarFormatoPadrao is still reached when one of them fails.
    AplicarFormatoBrasileiro();
    const struct {
        int idioma;
        const char *cilindros, *deadTime;
    } casos[] = {
        {idPortugues, "Cilindros: O gerador aceita 4, 6 ou 8 cilindros.",
         "Deadtime bancada B: Informe um deadtime menor que o tempo base de injeção (3,750 ms)."},
        {idIngles, "Cylinders: The generator takes 4, 6 or 8 cylinders.",
         "Deadtime bank B: Enter a deadtime below the base injection time (3,750 ms)."},
        {idFrances, "Cylindres\u00A0: Le générateur accepte 4, 6 ou 8 cylindres.",
         "Temps mort rampe B\u00A0: Indiquez un temps mort inférieur au temps d'injection de base (3,750 ms)."},
        {idEspanhol, "Cilindros: El generador acepta 4, 6 u 8 cilindros.",
         "Tiempo muerto bancada B: Indique un tiempo muerto menor que el tiempo base de inyección (3,750 ms)."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.idioma);
        // Each refused count gets the same message and is left untouched, so a 7 is never turned
        // into 8.
        for (int n : {2, 3, 5, 7}) {
            TGeradorMapa e;
            e.NumeroCilindro = n;
            const TErroGerador erro = ValidarGerador(e, c.idioma);
            EXPECT_EQ(erro.Campo, TCampoGerador::Cilindros) << n;
            EXPECT_EQ(erro.Mensagem, QString::fromUtf8(c.cilindros)) << n;
            EXPECT_EQ(e.NumeroCilindro, n);
        }
        TGeradorMapa e;
        e.MapaPrincipalPor = 1;
        e.DeadTimeB = Currency(5);
        EXPECT_EQ(ValidarGerador(e, c.idioma).Mensagem, QString::fromUtf8(c.deadTime));
    }
    // Called without a language, the check answers in Portuguese.
    TGeradorMapa e;
    e.NumeroCilindro = 8;
    e.TipoDeInjecao = 1;
    EXPECT_EQ(ValidarGerador(e).Mensagem, "Modo \"Semissequencial\" apenas para 4 cilindros.");
    e = TGeradorMapa{};
    e.MapaPrincipalPor = 1;
    e.DeadTimeB = Currency(5);
    EXPECT_EQ(ValidarGerador(e).Mensagem,
              "Deadtime bancada B: Informe um deadtime menor que o tempo base de injeção (3,750 ms).");
    RestaurarFormatoPadrao();
}

// A long dead time is held at what the map's byte holds before the TPS branch uses
// it, so the points and the saved map agree.
TEST(GeradorMapa, TheDeadTimeTheTpsBranchUsesIsTheOneSaved)
{
    // With a 7.5 ms base, the 10 ms dead time is accepted and then held at 4.324 ms before the
    // first TPS point is worked out. 719 ticks × 1.06 us = 762.14 us, which is 0.7621 ms.
    TGeradorMapa e;
    e.MapaPrincipalPor = 1;
    e.TipoDeInjecao = 1; // a base time of 7.5 ms
    e.DeadTimeA = Currency(10);
    e.DeadTimeB = Currency(10);
    TMapaGerado g = GerarMapaBase(e);
    TZembrax &m = *g.Mapa;
    EXPECT_EQ(m.Configuracoes.DeadTimeA, ms("4.324"));
    // 24 % of 7500 - 4324 us = 762.2 us, on the map's step: 719 ticks of 1.06 us
    EXPECT_EQ(m.Injecao.TPS_A[0], ms("0.7621"));
    TBlocosMapa blocos;
    m.Salvar(blocos);
    // Decoding the saved blocks must give back the same held dead times, not the 10 ms that was
    // entered.
    const std::unique_ptr<TZembrax> lido = MontarMapa(blocos.xMap_00, blocos.xMap_04);
    EXPECT_EQ(lido->Configuracoes.DeadTimeA, m.Configuracoes.DeadTimeA);
    EXPECT_EQ(lido->Configuracoes.DeadTimeB, m.Configuracoes.DeadTimeB);
}

// The coil type, the ignition outputs and the synchronisation tooth of a new map read
// the same when it is reopened: wasted spark (its image keeps no other coil) and the
// tooth the ignition page shows.
TEST(GeradorMapa, CoilOutputsAndToothReadBackAsGenerated)
{
    // Every accepted cylinder count is checked. In block 0, byte 742 holds the coil type as 0 and
    // byte 488 holds the tooth 15.
    for (int cilindros : {4, 6, 8}) {
        SCOPED_TRACE(cilindros);
        TGeradorMapa e;
        e.NumeroCilindro = cilindros;
        TMapaGerado g = GerarMapaBase(e);
        TZembrax &m = *g.Mapa;
        EXPECT_EQ(m.Configuracoes.TipoDeBobina, tpCentelhaPerdida);
        EXPECT_EQ(m.Configuracoes.DenteSincronismo, 15);
        TBlocosMapa blocos;
        m.Salvar(blocos);
        EXPECT_EQ(uint8_t(blocos.xMap_00[742]), 0);
        EXPECT_EQ(uint8_t(blocos.xMap_00[488]), 15);
        const std::unique_ptr<TZembrax> lido = MontarMapa(blocos.xMap_00, blocos.xMap_04);
        EXPECT_EQ(lido->Configuracoes.TipoDeBobina, m.Configuracoes.TipoDeBobina);
        EXPECT_EQ(lido->Configuracoes.DenteSincronismo, m.Configuracoes.DenteSincronismo);
        // Output 1 always fires and has no byte of its own.
        const TEntradaSaidas &a = m.EntradaSaida;
        const TEntradaSaidas &b = lido->EntradaSaida;
        // Only outputs 2 to 4 are compared, since output 1 is stored nowhere to read back.
        EXPECT_EQ((std::vector<int>{b.Ignicao2, b.Ignicao3, b.Ignicao4}),
                  (std::vector<int>{a.Ignicao2, a.Ignicao3, a.Ignicao4}));
    }
}

// The encoded map, decoded as a map from a file, gives back every list the
// generation filled within one step of its encoding.
TEST(GeradorMapa, EncodedMapDecodesToTheGeneratedValues)
{
    // One tick is the tolerance for the fuel lists. An extra case with capped tables is added; its
    // empty expectations go unused because this test compares the generated map with its own
    // decoding.
    const Currency umTick = Currency::fromRaw(106); // 1.06 us
    auto perto = [](Currency a, Currency b, Currency passo) { return (a - b) <= passo && (b - a) <= passo; };
    std::vector<CasoGerado> casos = casosGerados();
    TGeradorMapa limitado;
    limitado.RotacaoMaxima = 1000;
    limitado.PressaoMaxima = Currency();
    casos.push_back({"held at the limits", limitado, {}, {}});
    for (const CasoGerado &c : casos) {
        SCOPED_TRACE(c.nome);
        TMapaGerado g = GerarMapaBase(c.entradas);
        TZembrax &m = *g.Mapa;
        TBlocosMapa blocos;
        m.Salvar(blocos);
        const std::unique_ptr<TZembrax> lido = MontarMapa(blocos.xMap_00, blocos.xMap_04);
        // The branch decides which pair of lists holds the table; the other pair is empty on both
        // sides.
        const bool porMAP = c.entradas.MapaPrincipalPor == 0;
        const std::pair<const TList<Currency> *, const TList<Currency> *> listas[] = {
            {porMAP ? &m.Injecao.MapaPrincipal_A : &m.Injecao.TPS_A,
             porMAP ? &lido->Injecao.MapaPrincipal_A : &lido->Injecao.TPS_A},
            {porMAP ? &m.Injecao.MapaPrincipal_B : &m.Injecao.TPS_B,
             porMAP ? &lido->Injecao.MapaPrincipal_B : &lido->Injecao.TPS_B}};
        for (const auto &[gerada, decodificada] : listas) {
            ASSERT_EQ(decodificada->Count(), gerada->Count());
            for (int i = 0; i < gerada->Count(); ++i)
                EXPECT_TRUE(perto((*gerada)[i], (*decodificada)[i], umTick))
                    << i << ": " << (*gerada)[i].toString().toStdString() << " read back as "
                    << (*decodificada)[i].toString().toStdString();
        }
        // Idle is held in whole microseconds, so a difference of 1 us after encoding is allowed.
        for (const auto &[gerada, decodificada] : {std::pair{&m.Injecao.MarchaLentaPorTPSA, &lido->Injecao.MarchaLentaPorTPSA},
                                                   std::pair{&m.Injecao.MarchaLentaPorTPSB, &lido->Injecao.MarchaLentaPorTPSB}}) {
            ASSERT_EQ(decodificada->Count(), 8);
            for (int i = 0; i < 8; ++i) EXPECT_LE(std::abs((*gerada)[i] - (*decodificada)[i]), 1) << i;
        }
        ASSERT_EQ(lido->Injecao.Mapa3DComplementar.Count(), 12);
        // Every cell of the complementary map decodes as zero.
        for (int r = 0; r < 12; ++r)
            for (int k = 0; k < 8; ++k) EXPECT_EQ(lido->Injecao.Mapa3DComplementar[r].Lista[k], 0);
        const TConfiguracoes &a = m.Configuracoes;
        const TConfiguracoes &b = lido->Configuracoes;
        EXPECT_EQ(b.NumeroCilindro, a.NumeroCilindro);
        EXPECT_EQ(b.RotacaoMaxima, a.RotacaoMaxima);
        EXPECT_EQ(b.PressaoMaxima, a.PressaoMaxima);
        EXPECT_EQ(b.ResolucaoMAPA_A, a.ResolucaoMAPA_A);
        EXPECT_EQ(b.MapaPrincipal, a.MapaPrincipal);
        EXPECT_EQ(b.TipoInjecao, a.TipoInjecao);
        // Dead times are kept in steps of 16 ticks.
        EXPECT_TRUE(perto(b.DeadTimeA, a.DeadTimeA, Currency::fromRaw(170)));
    }
}

} // namespace

namespace {

// A new map holds the coil type and display settings its image holds (wasted spark, the
// beeper on, day level 100, night level 40), so its pages show them and reopening it
// reads them back; and it encodes byte for byte as it always has (the SHA-1 of the
// encoded blocks 0 and 2, taken before the map held those settings itself).
TEST(GeradorMapa, ANewMapHoldsWhatItsImageHoldsAndEncodesAsBefore)
{
    // One SHA-1 per case in casosGerados order, taken over the first 896 bytes of the RX image
    // followed by block xMap_04. Any change to the encoding of a generated map changes these
    // digests.
    const char *const sha1[] = {
        "71b1bd10f72b28b94437236cd49c54e09bc26c07", "1f8119ba6f740e9be1403629882ade4bf9db8987",
        "41cfdfdcd782fa5009d61fd8a8c2248cad3056c1", "3f6edf316c1417be8747ab92c88ed0251ce8f1e9",
        "2789eb21657da957cce4556bd46580239e085170", "2269d298fd036d57a5e3ba0b5d9529ae2e0f62fc",
        "206fdb52f00cf28a4e0ed5a51fd8f4a478c4365a", "392b59a95a6e8fafe26b93ba0cbeece5f1b6b45a",
    };
    const std::vector<CasoGerado> casos = casosGerados();
    ASSERT_EQ(casos.size(), std::size(sha1));
    for (size_t i = 0; i < casos.size(); ++i) {
        SCOPED_TRACE(casos[i].nome);
        TMapaGerado g = GerarMapaBase(casos[i].entradas);
        TZembrax &m = *g.Mapa;
        TBlocosMapa blocos;
        m.Salvar(blocos);
        // The image and block 0 must agree on their first 895 bytes; byte 895 is left out of that
        // comparison but is still covered by the hash.
        const QByteArray imagem = ImagemRX(m).left(896);
        EXPECT_EQ(imagem.left(895), blocos.xMap_00.left(895));
        // The four bytes are read in the same order the header names the settings, so the expected
        // 0, 1, 100, 40 match that order.
        const std::vector<int> bytes{uint8_t(imagem[742]), uint8_t(imagem[506]), uint8_t(imagem[454]),
                                     uint8_t(imagem[490])};
        EXPECT_EQ(bytes, (std::vector<int>{0, 1, 100, 40}));
        EXPECT_EQ(QCryptographicHash::hash(imagem + blocos.xMap_04, QCryptographicHash::Sha1).toHex().toStdString(),
                  sha1[i]);

        // Reopening the blocks must give back the same coil type, beeper and lighting levels the
        // generated map holds.
        const std::unique_ptr<TZembrax> lido = MontarMapa(blocos.xMap_00, blocos.xMap_04);
        EXPECT_EQ(m.Configuracoes.TipoDeBobina, lido->Configuracoes.TipoDeBobina);
        EXPECT_EQ(m.Interfaces.BEEP, lido->Interfaces.BEEP);
        EXPECT_EQ(m.Interfaces.IluminacaoDia, lido->Interfaces.IluminacaoDia);
        EXPECT_EQ(m.Interfaces.IluminacaoNoite, lido->Interfaces.IluminacaoNoite);
    }
}

} // namespace
