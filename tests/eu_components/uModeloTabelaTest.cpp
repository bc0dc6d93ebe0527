// The table editors' model and the commands they share, as plain functions.
#include "SysUtils.h"
#include "uModeloTabela.h"
#include "uModeloTabelaQt.h"
#include "Moeda.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The fuel map's rules: three decimals, 0 .. 14 ms, 0.020 ms steps.
TPoliticaValor Ms()
{
    // Minimo and Maximo bound every value. Passo is the plain key step and PassoShift is the step
    // with Shift held, 0.04 here: 5 minus 0.04 gives 4.96.
    TPoliticaValor p;
    p.Minimo = Currency(0);
    p.Maximo = Currency(14);
    p.Passo = C("0.02");
    p.PassoShift = C("0.04");
    p.Decimais = 3;
    return p;
}

// The ignition map's rules: two decimals, keys within 0 .. 48, everything within -15 .. 48.75.
TPoliticaValor Graus()
{
    TPoliticaValor p;
    p.Minimo = Currency(-15);
    p.Maximo = C("48.75");
    // Key steps stop inside 0..48 even though values may reach -15..48.75: 47.75 plus 1 with Shift
    // gives 48, not 48.75.
    p.MinimoTecla = Currency(0);
    p.MaximoTecla = Currency(48);
    p.Passo = C("0.25");
    p.PassoShift = Currency(1);
    p.Decimais = 2;
    p.Formato = QStringLiteral("0.00");
    return p;
}

// A one-row table of the given values under a policy.
TTabela Linha(const TPoliticaValor &p, const QList<const char *> &valores)
{
    // The column headers are "0", "1" and so on, so Rotulo(2) reads "2" and ValorEixo(2) is 2.
    TTabela t;
    QStringList cab;
    for (int i = 0; i < valores.size(); ++i) cab << QString::number(i);
    t.DefinirColunas(cab);
    t.AdicionarLinha(p);
    // The values are set after AdicionarLinha, so each one falls under the row's policy.
    for (int i = 0; i < valores.size(); ++i) t.SetValor(0, i, C(valores[i]));
    return t;
}

// Reads row l as value texts with a dot separator (for example "2.02"), independent of the number
// format in effect.
QStringList Valores(const TTabela &t, int l = 0)
{
    QStringList r;
    for (int c = 0; c < t.Colunas(); ++c) r << t.Valor(l, c).toString();
    return r;
}

TEST(PoliticaValor, NormalisesByRuleDecimalsAndGrid)
{
    struct Caso {
        const char *nome;
        TRegraValor regra;
        int decimais;
        const char *grade, *valor, *esperado;
    };
    // Worked cases. Half up gives 1.3575 → 1.358. Ties to even gives 1.3585 → 1.358 (8 is even).
    // Truncation gives 1.0609 → 1.060. On a 0.25 grid, 10.13 goes to the nearest quarter, 10.25,
    // and the tie 10.125 goes to the even quarter, 10.
    const Caso casos[] = {
        {"as text, half up", TRegraValor::ComoTexto, 3, "0", "1.3575", "1.358"},
        {"as text, negative half away", TRegraValor::ComoTexto, 3, "0", "-1.3575", "-1.358"},
        {"ties to even", TRegraValor::MeioParaPar, 3, "0", "1.3585", "1.358"},
        {"truncated", TRegraValor::Truncar, 3, "0", "1.0609", "1.06"},
        {"truncated negative", TRegraValor::Truncar, 2, "0", "-0.269", "-0.26"},
        {"whole numbers", TRegraValor::ComoTexto, 0, "0", "99.5", "100"},
        {"quarter grid", TRegraValor::ComoTexto, 2, "0.25", "10.13", "10.25"},
        {"quarter grid tie to even", TRegraValor::ComoTexto, 4, "0.25", "10.125", "10"},
        {"four decimals kept", TRegraValor::ComoTexto, 4, "0", "0.2650", "0.265"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TPoliticaValor p;
        p.Regra = c.regra;
        p.Decimais = c.decimais;
        p.Grade = C(c.grade);
        EXPECT_EQ(Normalizar(p, C(c.valor)), C(c.esperado));
    }
}

TEST(PoliticaValor, KeyStepsKeepTheKeyRangeAndTheRowsRange)
{
    struct Caso {
        const char *nome;
        TPoliticaValor p;
        const char *valor;
        int direcao;
        bool shift;
        const char *esperado;
    };
    // Steps are clamped to the range: 13.99 plus 0.04 would be 14.03 and gives 14, and 0.01 minus
    // 0.02 gives 0.
    const Caso casos[] = {
        {"ms up", Ms(), "5", 1, false, "5.02"},
        {"ms shift down", Ms(), "5", -1, true, "4.96"},
        {"ms at the top", Ms(), "13.99", 1, true, "14"},
        {"ms at the bottom", Ms(), "0.01", -1, false, "0"},
        {"degrees key range top", Graus(), "47.75", 1, true, "48"},
        {"degrees key range bottom", Graus(), "0.25", -1, true, "0"},
        {"no direction", Graus(), "10", 0, false, "10"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(PassoDeTecla(c.p, C(c.valor), c.direcao, c.shift), C(c.esperado));
    }
}

// A row held by an image field whose codes are coarser than the key step: the dead-time
// byte, 16 ticks of 1.06 us read in whole microseconds (0, 0.016, 0.033 ... 4.307, 4.324).
TEST(PoliticaValor, KeyStepsAndCommandsLandOnTheFieldsCodes)
{
    // The row is stored in an image field through Guardado, so key steps and Ajustar move to that
    // field's codes instead of stopping on the 0.001 grid.
    TPoliticaValor p = Ms();
    p.Maximo = C("4.324");
    p.MaximoTecla = C("4.32");
    p.Passo = C("0.001");
    p.Guardado = GuardadoNoCampo("Configuracoes.DeadTimeA");
    struct Caso {
        const char *nome, *valor;
        int direcao;
        const char *esperado;
    };
    const Caso casos[] = {
        {"a step finer than a code goes on to the next", "0", 1, "0.016"},
        {"and back", "0.016", -1, "0"},
        {"from a code to the next", "0.016", 1, "0.033"},
        {"at the bottom", "0", -1, "0"},
        // the code nearest the keys' 4.32 lies past it
        {"to the top", "4.307", 1, "4.324"},
        {"at the top", "4.324", 1, "4.324"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(PassoDeTecla(p, C(c.valor), c.direcao, false), C(c.esperado));
    }
    // Ajustar takes 0.02 to the nearest code, 0.016, and takes 9, past the range, to the top code,
    // 4.324.
    EXPECT_EQ(Ajustar(p, C("0.02")), C("0.016"));
    EXPECT_EQ(Ajustar(p, C("9")), C("4.324"));
    TTabela t = Linha(p, {"1", "2", "3"});
    ASSERT_TRUE(ComandoInterpolar(t, TSelecao::Colunas(0, 0, 2)));
    // The interpolated cells land on the field's codes, 2.001 and 3.001, rather than on 2 and 3.
    EXPECT_EQ(Valores(t), QStringList({"1", "2.001", "3.001"})) << "bytes 59, 118 and 177";
}

TEST(ComandosTabela, EachCommandOverATableOfCases)
{
    using Comando = std::function<bool(TTabela &, const TSelecao &)>;
    struct Caso {
        const char *nome;
        TPoliticaValor p;
        QList<const char *> inicio;
        int esq, dir;
        Comando comando;
        bool executou;
        QStringList esperado;
    };
    // Percent values: 1.234 plus 10 % is 1.3574, which rounds to 1.357. 10 plus 200 % is 30,
    // clamped to 14, and 10 minus 200 % is -10, clamped to 0. Interpolating from 2 to 3 over three
    // steps adds the rounded step 0.333 each time, so the last cell ends at 2.999 and not 3.
    // Repeat copies the value left of the selection, so it does nothing from column 0.
    const Caso casos[] = {
        {"step up a range", Ms(), {"1", "2", "3", "4"}, 1, 2,
         [](TTabela &t, const TSelecao &s) { return ComandoPasso(t, s, 1, false); }, true, {"1", "2.02", "3.02", "4"}},
        {"percent add rounds the text", Ms(), {"1.234", "1"}, 0, 0,
         [](TTabela &t, const TSelecao &s) { return ComandoPercentual(t, s, 10, true); }, true, {"1.357", "1"}},
        {"percent subtract", Ms(), {"5", "5"}, 0, 1,
         [](TTabela &t, const TSelecao &s) { return ComandoPercentual(t, s, 50, false); }, true, {"2.5", "2.5"}},
        {"percent saturates at the top", Ms(), {"10"}, 0, 0,
         [](TTabela &t, const TSelecao &s) { return ComandoPercentual(t, s, 200, true); }, true, {"14"}},
        {"percent saturates at the bottom", Ms(), {"10"}, 0, 0,
         [](TTabela &t, const TSelecao &s) { return ComandoPercentual(t, s, 200, false); }, true, {"0"}},
        {"fixed value kept in range", Ms(), {"1", "1", "1"}, 1, 2,
         [](TTabela &t, const TSelecao &s) { return ComandoValorFixo(t, s, Currency(20)); }, true, {"1", "14", "14"}},
        {"fixed value to the decimals", Graus(), {"1", "1"}, 0, 1,
         [](TTabela &t, const TSelecao &s) { return ComandoValorFixo(t, s, C("30.505")); }, true, {"30.51", "30.51"}},
        {"repeat fills from the left", Ms(), {"1", "2.5", "1", "1", "1"}, 2, 4,
         [](TTabela &t, const TSelecao &s) { return ComandoRepetirUltimoValor(t, s); }, true,
         {"1", "2.5", "2.5", "2.5", "2.5"}},
        {"repeat from the first column does nothing", Ms(), {"1", "2"}, 0, 1,
         [](TTabela &t, const TSelecao &s) { return ComandoRepetirUltimoValor(t, s); }, false, {"1", "2"}},
        {"interpolation in rounded thousandths", Ms(), {"2", "9", "9", "3"}, 0, 3,
         [](TTabela &t, const TSelecao &s) { return ComandoInterpolar(t, s); }, true, {"2", "2.333", "2.666", "2.999"}},
        {"interpolation step from the exact quotient", Ms(), {"0", "9", "0.076"}, 0, 2,
         [](TTabela &t, const TSelecao &s) { return ComandoInterpolar(t, s); }, true, {"0", "0.038", "0.076"}},
        {"interpolation over one column does nothing", Ms(), {"1", "2"}, 1, 1,
         [](TTabela &t, const TSelecao &s) { return ComandoInterpolar(t, s); }, false, {"1", "2"}},
        {"a selection outside the table does nothing", Ms(), {"1"}, 0, 3,
         [](TTabela &t, const TSelecao &s) { return ComandoPasso(t, s, 1, false); }, false, {"1"}},
    };
    // Ouvir counts notifications: exactly one for each command that ran, and none when it returned
    // false.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TTabela t = Linha(c.p, c.inicio);
        int avisos = 0;
        t.Ouvir([&](bool) { ++avisos; });
        EXPECT_EQ(c.comando(t, TSelecao::Colunas(0, c.esq, c.dir)), c.executou);
        EXPECT_EQ(Valores(t), c.esperado);
        EXPECT_EQ(avisos, c.executou ? 1 : 0);
    }
}

TEST(ComandosTabela, InterpolationTakesTheRowsOwnStep)
{
    // PassoInterpolacao replaces the step: trunc((13 - 10) / 3) = 1, giving 11 and 12, and the end
    // cell rewritten to 13.
    TPoliticaValor p = Graus();
    // Whole degrees only.
    p.PassoInterpolacao = [](Currency a, Currency b, int n) { return Currency::fromInt(((b - a) / Currency(n)).trunc()); };
    TTabela t = Linha(p, {"10", "0", "0", "13"});
    ComandoInterpolar(t, TSelecao::Colunas(0, 0, 3));
    EXPECT_EQ(Valores(t), (QStringList{"10", "11", "12", "13"}));
}

// A percentage past the range leaves the bound in the cell and counts the cell under
// that bound, named as the cell now shows it; read-only cells are neither written nor counted.
TEST(ComandosTabela, PercentCountsTheCellsItLimitsAndNamesTheirBounds)
{
    struct Caso {
        const char *nome;
        QList<const char *> inicio;
        int percentual;
        bool adicao;
        int aoMinimo, aoMaximo;
        QStringList esperado;
        int colunaMinimo, colunaMaximo; // a cell left at each bound (-1: none)
    };
    // Worked cases for Graus with column 0 read-only. With +100 %, -10 becomes -20 and is held at
    // -15, 10 becomes 20, and 30 becomes 60 and is held at 48.75. With +50 %, 40 and 45 both pass
    // 48.75 and 1 becomes 1.5.
    const Caso casos[] = {
        {"both bounds, one cell in range", {"30", "-10", "10", "30"}, 100, true, 1, 1, {"30", "-15", "20", "48.75"}, 1, 3},
        {"the top only", {"40", "40", "45", "1"}, 50, true, 0, 2, {"40", "48.75", "48.75", "1.5"}, -1, 2},
        {"all in range", {"40", "-10", "1", "1"}, 10, false, 0, 0, {"40", "-9", "0.9", "0.9"}, -1, -1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TTabela t = Linha(Graus(), c.inicio);
        t.MarcarSomenteLeitura(0, 0, QStringLiteral("shared bytes"));
        TLimitados l;
        // Passing &l makes the command count the limited cells and record each bound's text.
        ASSERT_TRUE(ComandoPercentual(t, TSelecao::Colunas(0, 0, 3), c.percentual, c.adicao, &l));
        EXPECT_EQ(Valores(t), c.esperado);
        EXPECT_EQ(l.AoMinimo, c.aoMinimo);
        EXPECT_EQ(l.AoMaximo, c.aoMaximo);
        if (c.colunaMinimo >= 0) {
            // The recorded bound equals the cell's own display text, so it is in the current
            // number format.
            EXPECT_EQ(l.Minimo, t.Texto(0, c.colunaMinimo));
        }
        if (c.colunaMaximo >= 0) {
            EXPECT_EQ(l.Maximo, t.Texto(0, c.colunaMaximo));
        }
        // The message is empty exactly when no cell was limited.
        EXPECT_EQ(TextoLimitados(l).isEmpty(), l.Total() == 0);
    }
}

// The limited cells are told in the program's language; the Portuguese as it was.
TEST(ComandosTabela, TheLimitedCellsAreToldInEveryLanguage)
{
    TLimitados l;
    l.AoMinimo = 1;
    l.AoMaximo = 2;
    l.Minimo = QStringLiteral("-15,00");
    l.Maximo = QStringLiteral("48,75");
    // Total 3 comes from AoMinimo plus AoMaximo. The maximum count is named before the minimum
    // count in every language.
    const QString esperado[] = {
        "3 células ficariam fora da faixa de -15,00 a 48,75 e foram limitadas: 2 ao máximo de 48,75 e 1 ao mínimo "
        "de -15,00.",
        "3 cells would fall outside the range -15,00 to 48,75 and were limited: 2 to the maximum of 48,75 and 1 to "
        "the minimum of -15,00.",
        "3 cellules seraient hors de la plage de -15,00 à 48,75 et ont été limitées: 2 au maximum de 48,75 et 1 au "
        "minimum de -15,00.",
        "3 celdas quedarían fuera del rango de -15,00 a 48,75 y fueron limitadas: 2 al máximo de 48,75 y 1 al mínimo "
        "de -15,00.",
    };
    for (int idioma = 0; idioma < 4; ++idioma) EXPECT_EQ(TextoLimitados(l, idioma), esperado[idioma]) << idioma;
    // With a single cell at one bound only, the English text switches to the singular and names
    // only that bound.
    l.AoMinimo = 0;
    l.AoMaximo = 1;
    EXPECT_EQ(TextoLimitados(l, 1), QStringLiteral("1 cell would fall outside the range -15,00 to 48,75 and was limited "
                                                   "to the maximum of 48,75."));
}

TEST(ComandosTabela, ReadOnlyCellsAreNeverWritten)
{
    TTabela t = Linha(Graus(), {"10", "10", "10", "10"});
    t.MarcarSomenteLeitura(0, 2, QStringLiteral("shared bytes"));
    // With Shift, the step is 1, and column 2 is skipped because it is read-only.
    ComandoPasso(t, TSelecao::Colunas(0, 0, 3), 1, true);
    EXPECT_EQ(Valores(t), (QStringList{"11", "11", "10", "11"}));
    ComandoValorFixo(t, TSelecao::Colunas(0, 0, 3), Currency(5));
    // Fixed value 5 writes columns 0, 1 and 3. Repeat over 1..3 then takes column 0's 5 for column
    // 1.
    ComandoRepetirUltimoValor(t, TSelecao::Colunas(0, 1, 3));
    // The read-only cell keeps its value and passes it on to its right.
    EXPECT_EQ(Valores(t), (QStringList{"5", "5", "10", "10"}));
    // The reason given to MarcarSomenteLeitura can be read back, and a writable cell has none.
    EXPECT_EQ(t.MotivoSomenteLeitura(0, 2), QStringLiteral("shared bytes"));
    EXPECT_TRUE(t.MotivoSomenteLeitura(0, 1).isEmpty());
}

TEST(ComandosTabela, CommandsActOnEverySelectedRow)
{
    TTabela t;
    t.DefinirColunas({"a", "b", "c"});
    for (int l = 0; l < 3; ++l) {
        t.AdicionarLinha(Ms(), QString::number(l));
        for (int c = 0; c < 3; ++c) t.SetValor(l, c, Currency(l + 1));
    }
    // Judging by the results, this selects rows 1 and 2 and columns 1 and 2: row 0 and column 0
    // are left as they were.
    ComandoPasso(t, {1, 2, 1, 2}, -1, false);
    EXPECT_EQ(Valores(t, 0), (QStringList{"1", "1", "1"}));
    EXPECT_EQ(Valores(t, 1), (QStringList{"2", "1.98", "1.98"}));
    EXPECT_EQ(Valores(t, 2), (QStringList{"3", "2.98", "2.98"}));
}

TEST(AjusteRapido, ShownValuesCarryTheAdjustmentTheValuesDoNot)
{
    struct Caso {
        const char *nome;
        TAjuste ajuste;
        const char *valor, *mostrado;
    };
    // Fuel adjustment works above the dead time: (5 - 1) × 1.1 + 1 = 5.4 and (5 - 1) × 0.9 + 1 =
    // 4.6. A value of 0.5, below the dead time, is unchanged. Ignition adds the offset: 20 + 2 =
    // 22.
    const Caso casos[] = {
        {"fuel +10 % over 1 ms dead time", AjustePercentualInjecao(10, Currency(1)), "5", "5.4"},
        {"fuel -10 %", AjustePercentualInjecao(-10, Currency(1)), "5", "4.6"},
        {"fuel below the dead time is unchanged", AjustePercentualInjecao(10, Currency(1)), "0.5", "0.5"},
        {"fuel 0 % is no adjustment", AjustePercentualInjecao(0, Currency(1)), "5", "5"},
        {"ignition offset", AjusteDeslocamento(Currency(2)), "20", "22"},
        {"ignition negative offset", AjusteDeslocamento(C("-1.5")), "20", "18.5"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TTabela t = Linha(Ms(), {c.valor});
        ComandoAjusteRapido(t, 0, c.ajuste);
        // Only the shown value carries the adjustment, and Valor stays at the input.
        EXPECT_EQ(t.Mostrado(0, 0), C(c.mostrado));
        EXPECT_EQ(t.Valor(0, 0), C(c.valor));
    }
}

TEST(Tabela, EmptyCellsTextsAndBounds)
{
    AplicarFormatoBrasileiro();
    TTabela t = Linha(Ms(), {"1.5", "-2", "3"});
    // After Esvaziar, the cell's text is empty and its value is the default Currency.
    // MenorMostrado skips it, so the smallest shown value is 1.5, not -2.
    t.Esvaziar(0, 1);
    EXPECT_TRUE(t.Vazia(0, 1));
    EXPECT_EQ(t.Texto(0, 0), QStringLiteral("1,500"));
    EXPECT_EQ(t.Texto(0, 1), QString());
    EXPECT_EQ(t.Valor(0, 1), Currency());
    EXPECT_EQ(*t.MenorMostrado(0), C("1.5"));
    EXPECT_EQ(*t.MaiorMostrado(0), Currency(3));
    // Reads outside the table give the default Currency, and SetValor outside the table adds no
    // column.
    EXPECT_EQ(t.Valor(0, 9), Currency());
    EXPECT_EQ(t.Valor(4, 0), Currency());
    t.SetValor(0, 9, Currency(1)); // outside: nothing
    EXPECT_EQ(t.Colunas(), 3);
    EXPECT_EQ(t.Rotulo(2), QStringLiteral("2"));
    EXPECT_EQ(t.ValorEixo(2), Currency(2));
    // Restored at the end because this test sets the format itself instead of using a fixture.
    RestaurarFormatoPadrao();
}

TEST(ModeloTabelaQt, ShowsTheChosenRowsAndFollowsTheTable)
{
    AplicarFormatoBrasileiro();
    TTabela t;
    t.DefinirColunas({"h0", "h1"});
    t.AdicionarLinha(Ms(), QStringLiteral("A"));
    t.AdicionarLinha(Ms(), QStringLiteral("B"));
    t.SetValor(0, 0, Currency(1));
    t.SetValor(1, 1, Currency(2));
    // The model shows only table row 1, so its row 0 is "B" and cell (0, 1) holds the table's 2.
    TModeloTabelaQt m(t, {1});
    EXPECT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.columnCount(), 2);
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("h1"));
    EXPECT_EQ(m.headerData(0, Qt::Vertical).toString(), QStringLiteral("B"));
    EXPECT_EQ(m.index(0, 1).data().toString(), QStringLiteral("2,000"));
    // PapelValor gives the raw number, 20000, for the 2 that is shown as 2,000.
    EXPECT_EQ(m.index(0, 1).data(TModeloTabelaQt::PapelValor).toLongLong(), 20000);
    EXPECT_FALSE(m.flags(m.index(0, 0)).testFlag(Qt::ItemIsEditable));

    QSignalSpy dados(&m, &QAbstractItemModel::dataChanged);
    QSignalSpy reinicio(&m, &QAbstractItemModel::modelReset);
    // A command on table row 1 sends one dataChanged through the model, and the shown text follows
    // to 2,020.
    ComandoPasso(t, TSelecao::Colunas(1, 1, 1), 1, false);
    EXPECT_EQ(dados.count(), 1);
    EXPECT_EQ(m.index(0, 1).data().toString(), QStringLiteral("2,020"));
    t.DefinirColunas({"x"});
    // After the columns change, Notificar(true) is what the model answers with a modelReset, after
    // which it reports the new single column.
    t.Notificar(true);
    EXPECT_EQ(reinicio.count(), 1);
    EXPECT_EQ(m.columnCount(), 1);
    RestaurarFormatoPadrao();
}

} // namespace
