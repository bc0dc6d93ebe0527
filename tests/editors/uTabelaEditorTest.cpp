// What the table editors share: the value grid, the step keys and the selection bands.
#include "uCores.h"
#include "SysUtils.h"
#include "uTabelaEditor.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each key and modifier maps to a step direction (+1, -1 or 0) and a big-step flag. Shift gives a
// big step on Down and on the keypad plus, but Shift+Plus off the keypad stays a plain +1.
TEST(TabelaEditor, StepKeys)
{
    struct Caso {
        int tecla;
        Qt::KeyboardModifiers mod;
        int direcao;
        bool shift;
    };
    const Caso casos[] = {
        {Qt::Key_Up, Qt::NoModifier, 1, false},           {Qt::Key_Plus, Qt::KeypadModifier, 1, false},
        {Qt::Key_Equal, Qt::NoModifier, 1, false},        {Qt::Key_Plus, Qt::ShiftModifier, 1, false},
        {Qt::Key_Plus, Qt::ShiftModifier | Qt::KeypadModifier, 1, true},
        {Qt::Key_Down, Qt::ShiftModifier, -1, true},      {Qt::Key_Minus, Qt::KeypadModifier, -1, false},
        {Qt::Key_Minus, Qt::NoModifier, -1, false},       {Qt::Key_Left, Qt::NoModifier, 0, false},
        {Qt::Key_A, Qt::NoModifier, 0, false},
    };
    for (const Caso &c : casos) {
        const QKeyEvent e(QEvent::KeyPress, c.tecla, c.mod);
        EXPECT_EQ(DirecaoDaTecla(e), c.direcao) << c.tecla;
        EXPECT_EQ(PassoGrande(e), c.shift) << c.tecla;
    }
    // Digits and Backspace count as typing; the comma does not, even when the event carries ',' as
    // its text.
    EXPECT_TRUE(TeclaDeDigitacao(QKeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"))));
    EXPECT_TRUE(TeclaDeDigitacao(QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier)));
    EXPECT_FALSE(TeclaDeDigitacao(QKeyEvent(QEvent::KeyPress, Qt::Key_Comma, Qt::NoModifier, QStringLiteral(","))));
}

// With selected columns there is one band at each column's x value. With none, a single band sits
// at the last selected index, and an index past the series gives no band.
TEST(TabelaEditor, BandsAtTheSelectedColumnsOrAtTheLastSelectedOne)
{
    TModeloGrafico m;
    TSerieLinha &s = m.AdicionarSerie(QStringLiteral("A"), Qt::cyan);
    // There are five points at x = 0..4, so index 7 in the third check lies past the end.
    for (int i = 0; i < 5; ++i) s.Add(i, 1);
    const QColor cor = CorFaixaInjecao();
    auto posicoes = [](const QList<TFaixaGrafico> &faixas) {
        QList<double> r;
        for (const TFaixaGrafico &f : faixas) {
            // Every band is 20 pixels wide and vertical, whichever case made it.
            EXPECT_EQ(f.LarguraPixels, 20);
            EXPECT_EQ(f.Orientacao, Qt::Vertical);
            r << f.Inicio;
        }
        return r;
    };
    EXPECT_EQ(posicoes(FaixasDeSelecao(s, {1, 2, 3}, 4, 20, cor)), (QList<double>{1, 2, 3}));
    EXPECT_EQ(posicoes(FaixasDeSelecao(s, {}, 4, 20, cor)), (QList<double>{4}));
    EXPECT_TRUE(FaixasDeSelecao(s, {}, 7, 20, cor).isEmpty());
    EXPECT_EQ(FaixasDeSelecao(s, {2}, 0, 20, cor).first().Cor, QColor(0x2F, 0x4F, 0x4F));
}

class GradeTabela : public ::testing::Test {
protected:
    // The Brazilian format makes values show with a decimal comma. Six headed columns and one
    // value row holding 0..5 are bound as row 0. The grid is shown and exposed so that cell
    // rectangles and grabs give real geometry.
    void SetUp() override
    {
        AplicarFormatoBrasileiro();
        QStringList cabecalhos;
        for (int c = 0; c < 6; ++c) cabecalhos << QStringLiteral("h%1").arg(c);
        tabela.DefinirColunas(cabecalhos);
        tabela.AdicionarLinha(TPoliticaValor());
        for (int c = 0; c < 6; ++c) tabela.SetValor(0, c, Currency(c));
        tabela.Notificar(true);
        grade.Ligar(tabela, {0});
        AplicarCoresGrade(grade, TCores::Injecao());
        grade.resize(400, 80);
        grade.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grade));
    }
    // The format is program-wide, so each test puts the default back.
    void TearDown() override { RestaurarFormatoPadrao(); }
    // Model row 0 is the value row, while Cells counts the header as row 0 and the values as row
    // 1.
    QRect Celula(int col) { return grade.visualRect(grade.model()->index(0, col)); }

    TTabela tabela;
    TGradeTabela grade;
};

TEST_F(GradeTabela, RowZeroIsTheHeaderAndSelectionsStayInTheValueRow)
{
    // Cells takes (column, row) and shows three decimals; a column past the last gives an empty
    // string.
    EXPECT_EQ(grade.RowCount(), 2);
    EXPECT_EQ(grade.Cells(3, 0), QStringLiteral("h3"));
    EXPECT_EQ(grade.Cells(3, 1), QStringLiteral("3,000"));
    EXPECT_EQ(grade.Cells(9, 1), QString());

    grade.SetSelection({1, 1, 3, 1});
    const TGridRect r = grade.Selection();
    EXPECT_EQ(r.Left, 1);
    EXPECT_EQ(r.Right, 3);
    EXPECT_EQ(r.Top, 1);
    EXPECT_EQ(grade.ColunasSelecionadas(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(grade.Col(), 1);

    // A target past the end is clamped to the last column, 5, and the selection shrinks to that
    // column.
    grade.MoverPara(99);
    EXPECT_EQ(grade.Col(), 5);
    EXPECT_EQ(grade.ColunasSelecionadas(), (QList<int>{5}));

    // A drag across the cells selects a range and reports it.
    QSignalSpy cliques(&grade, &TGradeTabela::Clicado);
    QTest::mousePress(grade.viewport(), Qt::LeftButton, {}, Celula(0).center());
    QTest::mouseMove(grade.viewport(), Celula(2).center());
    QTest::mouseRelease(grade.viewport(), Qt::LeftButton, {}, Celula(2).center());
    EXPECT_EQ(grade.ColunasSelecionadas(), (QList<int>{0, 1, 2}));
    EXPECT_GE(cliques.count(), 1);

    // The right button leaves the selection for the pop-up menu's commands.
    QTest::mouseClick(grade.viewport(), Qt::RightButton, {}, Celula(4).center());
    EXPECT_EQ(grade.ColunasSelecionadas(), (QList<int>{0, 1, 2}));
}

// OnKeyDown sees every key first. Up is consumed there, so the cursor stays at 2. The digit goes
// on to the grid, but typing never moves the cursor. Right is not consumed and moves the cursor to
// 3.
TEST_F(GradeTabela, KeysGoToTheEditorFirstAndTypingNeverMovesTheCursor)
{
    QList<int> vistas;
    grade.OnKeyDown = [&](QKeyEvent *e) {
        vistas << e->key();
        return e->key() == Qt::Key_Up;
    };
    grade.MoverPara(2);
    grade.setFocus();
    QTest::keyClick(&grade, Qt::Key_Up);
    QTest::keyClick(&grade, Qt::Key_5);
    QTest::keyClick(&grade, Qt::Key_Right);
    EXPECT_EQ(vistas, (QList<int>{Qt::Key_Up, Qt::Key_5, Qt::Key_Right}));
    EXPECT_EQ(grade.Col(), 3);
}

TEST_F(GradeTabela, ShowsTheTableAsItChangesAndNeverHoldsAValue)
{
    // Raw 12345 shows as 1,235, that is 1.2345 at three decimals.
    tabela.SetValor(0, 2, Currency::fromRaw(12345));
    tabela.Notificar();
    EXPECT_EQ(grade.Cells(2, 1), QStringLiteral("1,235"));
    // The quick-adjust command notifies by itself, so the +1 shows without a Notificar call.
    ComandoAjusteRapido(tabela, 0, AjusteDeslocamento(Currency(1)));
    EXPECT_EQ(grade.Cells(2, 1), QStringLiteral("2,235"));
    // An emptied cell shows blank text, not zero.
    tabela.Esvaziar(0, 3);
    tabela.Notificar();
    EXPECT_EQ(grade.Cells(3, 1), QString());
    // A new structure resets the grid.
    tabela.DefinirColunas({QStringLiteral("x")});
    tabela.Notificar(true);
    EXPECT_EQ(grade.ColCount(), 1);
    EXPECT_EQ(grade.Cells(0, 0), QStringLiteral("x"));
}

TEST_F(GradeTabela, SelectedCellsInTheHighlightColourReadOnlyColumnsWithTheirReason)
{
    // The reason given for a read-only column becomes the tooltip of both its cell and its header.
    tabela.MarcarSomenteLeitura(0, 4, QStringLiteral("motivo"));
    tabela.Notificar();
    EXPECT_TRUE(grade.ColunaSomenteLeitura(4));
    EXPECT_FALSE(grade.ColunaSomenteLeitura(3));
    EXPECT_EQ(grade.model()->index(0, 4).data(Qt::ToolTipRole).toString(), QStringLiteral("motivo"));
    EXPECT_EQ(grade.model()->headerData(4, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("motivo"));
    grade.SetSelection({1, 1, 2, 1});
    const QImage img = grade.viewport()->grab().toImage();
    const QRect sel = Celula(1), livre = Celula(3);
    // Pixels are sampled just inside each cell's bottom-right corner. The selected cell is painted
    // in the injection colour and an unselected one in the background colour.
    EXPECT_EQ(img.pixelColor(sel.right() - 3, sel.bottom() - 2), TCores::Injecao());
    EXPECT_EQ(img.pixelColor(livre.right() - 3, livre.bottom() - 2), TCores::Fundo());
}

} // namespace
