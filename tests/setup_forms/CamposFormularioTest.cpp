// The field rules of the set-up forms without widgets: steps, clamps, snapping,
// unit conversions, typing filters, map names and the auxiliary-function registry.
#include "uAjustesAdicionais.h"
#include "uCamposFormulario.h"
#include "uMenuLateral.h"
#include "Moeda.h"

#include <gtest/gtest.h>

namespace {

// Checks the set-up forms' field rules with no widgets: how a key step moves, clamps and snaps a
// value, how cyclic fields wrap, how scales show and store values, how bound fields saturate,
// which characters the typing filters take, how map names are centred, how an item is found by its
// code, and how the auxiliary-function members match the left menu. Each test is table-driven,
// with SCOPED_TRACE naming the failing row. `Passo` builds a step rule from its normal and Shift
// steps written as decimal text, and an optional snapping rule and whole-number flag.
TPassoCampo Passo(const char *passo, const char *shift, TAjustePasso ajuste = TAjustePasso::Nenhum, bool inteiro = false)
{
    TPassoCampo p;
    p.Passo = C(passo);
    p.PassoShift = C(shift);
    p.Ajuste = ajuste;
    p.Inteiro = inteiro;
    return p;
}

// One step case: the rule, the current value, the direction (+1 up, -1 down), whether Shift is
// held, the range, and the expected result, with values kept as decimal text.
struct LinhaPasso {
    const char *nome;
    TPassoCampo passo;
    const char *atual;
    int sentido;
    bool shift;
    const char *minimo, *maximo;
    const char *esperado;
};

TEST(PassoDoCampo, StepsClampsAndSnapsByTheFieldsRule)
{
    // Steps of 200 (1000 with Shift) snapped to hundreds: 1050 up is expected at 1300, while 2000,
    // already on a hundred, goes to 2200, and 15900 up stops at 16000.
    const TPassoCampo rpm = Passo("200", "1000", TAjustePasso::Centena);
    const TPassoCampo bar = Passo("0.1", "0.2");
    // Quarter-unit snapping: 74.6 up is expected at 75, not 74.85.
    const TPassoCampo janela = Passo("0.25", "1", TAjustePasso::QuartoGrau);
    // Going down from 0.010 by 0.017 would fall below zero, so the row expects the minimum, 0.
    const TPassoCampo deadTime = Passo("0.017", "0.034");
    // A whole-number rule drops the fraction before stepping: 10.7 with the Shift step of 2 gives
    // 12, not 12.7.
    const TPassoCampo dente = Passo("1", "2", TAjustePasso::Nenhum, true);
    const LinhaPasso linhas[] = {
        {"rpm up to the maximum", rpm, "15900", 1, false, "1000", "16000", "16000"},
        {"rpm Shift up to the maximum", rpm, "15500", 1, true, "1000", "16000", "16000"},
        {"rpm down at the minimum", rpm, "1000", -1, false, "1000", "16000", "1000"},
        {"rpm off a hundred rounds up", rpm, "1050", 1, false, "1000", "16000", "1300"},
        {"rpm on a hundred stays", rpm, "2000", 1, false, "1000", "16000", "2200"},
        {"pressure down at the minimum", bar, "0.1", -1, false, "0.1", "6", "0.1"},
        {"pressure Shift up to the maximum", bar, "5.9", 1, true, "0.1", "6", "6"},
        {"window up to the maximum", janela, "109.75", 1, false, "50", "110", "110"},
        {"window down at the minimum", janela, "50", -1, false, "50", "110", "50"},
        {"window snapped up to a quarter", janela, "74.6", 1, false, "50", "110", "75"},
        {"dead time Shift up to the maximum", deadTime, "4.30", 1, true, "0", "4.32", "4.32"},
        {"dead time down to zero", deadTime, "0.010", -1, false, "0", "4.32", "0"},
        {"dead time exact step", deadTime, "1", 1, false, "0", "4.32", "1.017"},
        {"whole number drops the fraction first", dente, "10.7", 1, true, "1", "58", "12"},
        {"whole number at the maximum", dente, "58", 1, false, "1", "58", "58"},
        {"value above the range comes down to the maximum", bar, "7", 1, false, "0.1", "6", "6"},
    };
    for (const LinhaPasso &l : linhas) {
        SCOPED_TRACE(l.nome);
        // The row "value above the range" shows that a value already past the maximum (7 over 6)
        // comes back to the maximum even when stepping up.
        EXPECT_EQ(PassoDoCampo(l.passo, C(l.atual), l.sentido, l.shift, C(l.minimo), C(l.maximo)), C(l.esperado));
    }
}

TEST(PassoDoCampo, StepsInFixedPoint)
{
    const TPassoCampo p = Passo("0.1", "0.2");
    Currency v;
    // Seven steps of 0.1 from zero must land exactly on 0.7 and print as "0.7", so the steps add
    // in fixed point with no drift.
    for (int i = 0; i < 7; ++i) v = PassoDoCampo(p, v, 1, false, 0, 6);
    EXPECT_EQ(v, C("0.7"));
    EXPECT_EQ(v.toString(), QStringLiteral("0.7"));
}

TEST(PassoDoCampo, ACyclicFieldWrapsAndFindsItsWayFromOutsideTheCycle)
{
    TPassoCampo p;
    // With a cycle set, steps move between its members only: 8 up wraps to 4, 4 down wraps to 8, 5
    // moves to the next member in the step's direction, and 12 up and 0 down wrap to the far end.
    p.Ciclo = {4, 6, 8};
    struct {
        int atual, sentido, esperado;
    } const linhas[] = {{4, 1, 6}, {6, 1, 8}, {8, 1, 4}, {8, -1, 6}, {6, -1, 4}, {4, -1, 8}, {5, 1, 6}, {5, -1, 4},
                        {12, 1, 4}, {0, -1, 8}};
    for (const auto &l : linhas) {
        SCOPED_TRACE(testing::Message() << l.atual << " by " << l.sentido);
        EXPECT_EQ(PassoDoCampo(p, l.atual, l.sentido, false, 4, 8), Currency(l.esperado));
    }
}

TEST(TEscala, ShowsAndStoresHundredsOfRpmAndHundredthsExactly)
{
    // Stored 80 shows as 8000 rpm; 8050 is stored as 80 and 8100 as 81. The {1, 100} scale shows
    // 114 as 1.14 and stores it back as 114, and the default scale leaves a value unchanged.
    const TEscala centenas{100, 1};
    EXPECT_EQ(centenas.Exibir(80), Currency(8000));
    EXPECT_EQ(centenas.Armazenar(8050), Currency(80));
    EXPECT_EQ(centenas.Armazenar(8100), Currency(81));
    const TEscala vezes100{1, 100};
    EXPECT_EQ(vezes100.Exibir(114), C("1.14"));
    EXPECT_EQ(vezes100.Armazenar(C("1.14")), Currency(114));
    EXPECT_EQ(TEscala{}.Armazenar(C("1.2345")), C("1.2345"));
}

TEST(Vinculo, WholeNumberFieldsSaturateInsteadOfWrapping)
{
    // Out-of-range values clamp to the target type's limits instead of wrapping: 200 gives 127 and
    // -300 gives -128 for int8_t, and -5 gives 0 for uint8_t. 12.9 gives 12 as an int, and 2
    // converts to tpMAP_TPS.
    EXPECT_EQ(DoValor<int8_t>(200), int8_t(127));
    EXPECT_EQ(DoValor<int8_t>(-300), int8_t(-128));
    EXPECT_EQ(DoValor<uint8_t>(-5), uint8_t(0));
    EXPECT_EQ(DoValor<int>(C("12.9")), 12);
    EXPECT_EQ(DoValor<TTipoMapa>(2), tpMAP_TPS);

    TZembrax m;
    const TVinculo v = NO_MAPA(AjustesAdicionais.ModoBurnout.EnriquecimentoCombustivel);
    // Writing 500 through the binding stores the int8_t field's limit, 127, which also reads back
    // as 127.
    v.Gravar(m, 500);
    EXPECT_EQ(m.AjustesAdicionais.ModoBurnout.EnriquecimentoCombustivel, 127);
    EXPECT_EQ(v.Ler(m), Currency(127));
}

TEST(FiltroDigitacao, BlockedFieldsAndMapNamesTakeOnlyTheirCharacters)
{
    // Bloqueado refuses even backspace. NomeMapa takes ASCII letters, digits, space and backspace,
    // and refuses accented letters, punctuation and tab.
    struct {
        TFiltro filtro;
        char16_t c;
        bool aceito;
    } const linhas[] = {
        {TFiltro::Bloqueado, u'5', false}, {TFiltro::Bloqueado, u'\b', false}, {TFiltro::NomeMapa, u'a', true},
        {TFiltro::NomeMapa, u'Z', true},   {TFiltro::NomeMapa, u'7', true},   {TFiltro::NomeMapa, u' ', true},
        {TFiltro::NomeMapa, u'\b', true},  {TFiltro::NomeMapa, u'é', false},  {TFiltro::NomeMapa, u'-', false},
        {TFiltro::NomeMapa, u'ç', false},  {TFiltro::NomeMapa, u'\\', false}, {TFiltro::NomeMapa, u'"', false},
        {TFiltro::NomeMapa, u'º', false},  {TFiltro::NomeMapa, u'\t', false}, {TFiltro::PorTipo, u'x', true},
    };
    for (const auto &l : linhas) {
        SCOPED_TRACE(testing::Message() << "char " << int(l.c) << " filter " << int(l.filtro));
        EXPECT_EQ(CaractereAceito(l.filtro, QChar(l.c)), l.aceito);
    }
}

TEST(NomeMapa, IsCentredInTwentyPrintableCharacters)
{
    // Five characters in twenty leave 15 spaces, split 7 before and 8 after. A longer name is cut
    // to its first twenty characters, and an empty one still gives twenty. "Máp\t1" loses the
    // accented letter and the tab.
    EXPECT_EQ(CentralizarNome(QStringLiteral("ABCDE")), QString(7, ' ') + "ABCDE" + QString(8, ' '));
    EXPECT_EQ(CentralizarNome(QStringLiteral("12345678901234567890XY")), QStringLiteral("12345678901234567890"));
    EXPECT_EQ(CentralizarNome(QString()).size(), 20);
    EXPECT_EQ(NomeMapaImprimivel(QStringLiteral("Máp\t1")), QStringLiteral("Mp1"));
}

TEST(ItemDoCodigo, FindsTheFirstItemOrTheFallback)
{
    const std::vector<TItem> itens = {Item("A", 1), Item("B", 22), Item("C", 40)};
    // The result is the index of the item with the code (22 is at index 1), or -1, or the fallback
    // given as the third argument, when no item has it.
    EXPECT_EQ(ItemDoCodigo(itens, 22), 1);
    EXPECT_EQ(ItemDoCodigo(itens, 5), -1);
    EXPECT_EQ(ItemDoCodigo(itens, 5, 2), 2);
}

TEST(MembrosAjustes, MatchTheLeftMenusEntriesAndPages)
{
    // There are 20 members, and the loop must meet each of them through a left-menu Ajustes entry
    // with the same label, class and slot, and the same pointer found by class.
    ASSERT_EQ(MembrosAjustes().size(), 20u);
    int vistos = 0;
    for (const TEntradaMenu &e : EntradasMenu()) {
        if (e.Acao != TAcaoMenu::Ajustes) continue;
        SCOPED_TRACE(e.Nome);
        const TMembroAjuste *m = MembroPorTag(e.Tag);
        ASSERT_NE(m, nullptr);
        EXPECT_STREQ(m->Rotulo, e.Nome);
        EXPECT_STREQ(m->Classe, e.Classe);
        EXPECT_EQ(SlotDoMembro(e.Tag), e.Slot);
        EXPECT_EQ(MembroPorClasse(QLatin1String(e.Classe)), m);
        ++vistos;
    }
    EXPECT_EQ(vistos, 20);
}

TEST(MembrosAjustes, DefinitionsCarryTheFamilyRules)
{
    struct {
        int tag;
        TModeloSalvar modelo;
        TOrdemExibicao ordem;
        bool rolagem;
    } const linhas[] = {
        {0, TModeloSalvar::Imediato, TOrdemExibicao::PaletaIdiomaCarregar, false},
        {1, TModeloSalvar::Marcado, TOrdemExibicao::PaletaCarregarIdioma, true},
        {3, TModeloSalvar::SoRegistro, TOrdemExibicao::IdiomaPaletaCarregar, false},
        {5, TModeloSalvar::Imediato, TOrdemExibicao::CriacaoPaletaCarregar, true},
        {13, TModeloSalvar::SoRegistro, TOrdemExibicao::PaletaIdiomaCarregar, true},
        {18, TModeloSalvar::Marcado, TOrdemExibicao::IdiomaPaletaCarregar, false},
        {19, TModeloSalvar::SoRegistro, TOrdemExibicao::IdiomaPaletaCarregar, true},
    };
    for (const auto &l : linhas) {
        SCOPED_TRACE(l.tag);
        const TDefinicaoForm d = DefinicaoMembro(l.tag);
        EXPECT_EQ(d.Modelo, l.modelo);
        EXPECT_EQ(d.Ordem, l.ordem);
        EXPECT_EQ(d.RolagemAmpla, l.rolagem);
        EXPECT_TRUE(d.RotulosSecundarios);
    }
    // Titles start with 13 spaces. With the second argument at 0, tag 6 gives a Portuguese title;
    // with 1 and 2, tags 3 and 15 give English ones.
    EXPECT_EQ(TituloDoForm(DefinicaoMembro(3), 1), QString(13, ' ') + "Deceleration fuel cut-off");
    EXPECT_EQ(TituloDoForm(DefinicaoMembro(15), 2), QString(13, ' ') + "Anti-lag");
    EXPECT_EQ(TituloDoForm(DefinicaoMembro(6), 0), QString(13, ' ') + "Controle de lenta por ponto");
}

} // namespace
