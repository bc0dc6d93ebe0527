// The ignition advance editor on a map decoded from the default image.
#include "../eu_components/uFormInjecaoCorrecaoDLGTest.h"
#include "MapaDeTeste.h"
#include "ModalHelper.h"
#include "uConfigLocal.h"
#include "uCores.h"
#include "uFormIGRotacao.h"
#include "uFormPontoDlg.h"
#include "uTabelaEditor.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <memory>

namespace {

// Fixture that builds the ignition-by-rpm form over the current test map, with helpers that read
// the grid and write map points; tests set map values before calling Abrir so the new form shows
// them.
class MapaIgnicao : public EditorTeste {
protected:
    void Abrir()
    {
        // Replaces any earlier form, destroying it, so a test can reopen the page after changing
        // the map or the language.
        form = std::make_unique<TformIGRotacao>();
        Mostrar(form.get());
    }
    // Grid row 1 shows each point with the quick offset added, e.g. a stored 20 is shown as 22,00
    // when the offset is 2.
    QString Mostrado(int c) { return form->Grid->Cells(c, 1); }
    // Row 0 of the form's table holds the point as stored, without the offset, written with a
    // comma and two decimals.
    QString Oculto(int c) { return form->Tabela.Texto(0, c); }
    // Selects columns de through ate, both included, on the grid's value row 1.
    void Selecionar(int de, int ate) { form->Grid->SetSelection({de, 1, ate, 1}); }
    // Writes point i straight into the map; the string uses a dot, as in "29.25", unlike the comma
    // the grid shows.
    void Valor(int i, const char *graus) { Mapa().Ignicao.IgnicaoXRPM[i] = Currency::fromString(graus); }
    void Todos(const char *graus)
    {
        // Loops over the whole stored list, which can be longer than the number of columns the
        // form shows.
        for (int i = 0; i < Mapa().Ignicao.IgnicaoXRPM.Count(); ++i) Valor(i, graus);
    }
    // Answers the ignition dialog with a value, checking where it started.
    void Responder(ModalScript &modal, double inicio, const QString &digitado)
    {
        // The check runs when the dialog opens, so inicio must match the value the dialog offers
        // before any typing.
        modal.answer([inicio, digitado](QDialog *d) {
            auto *dlg = qobject_cast<TformPontoDlg *>(d);
            EXPECT_DOUBLE_EQ(dlg->edtPonto->value(), inicio);
            dlg->edtPonto->setValue(StrToFloat(digitado));
            // Accepted makes the form apply the typed value to the selected columns.
            return int(QDialog::Accepted);
        });
    }

    std::unique_ptr<TformIGRotacao> form;
};

TEST_F(MapaIgnicao, OneColumnPerRpmPointUpToTheMaximumAndAtMostAHundred)
{
    struct Caso {
        int rotacao;
        int colunas;
        QString ultimo;
    };
    // Columns step by 200 rpm from 200: 8000 gives 40 columns, 20000 gives 100, and 25000 stays at
    // 100, ending at 20000.
    const Caso casos[] = {{8000, 40, "8000"}, {20000, 100, "20000"}, {25000, 100, "20000"}};
    for (const Caso &c : casos) {
        Mapa().Configuracoes.RotacaoMaxima = Currency(c.rotacao);
        Abrir();
        EXPECT_EQ(form->Grid->ColCount(), c.colunas);
        EXPECT_EQ(form->Grid->Cells(0, 0), QStringLiteral("200"));
        EXPECT_EQ(form->Grid->Cells(c.colunas - 1, 0), c.ultimo);
        // The chart keeps one point per column, labeled with the same rpm as the grid header.
        EXPECT_EQ(form->SeriesCorrecaoRPM->Count(), c.colunas);
        EXPECT_EQ(form->SeriesCorrecaoRPM->Rotulo(c.colunas - 1), c.ultimo);
    }
    // Titles are checked on the form left by the last case; the header caption begins with
    // thirteen spaces.
    EXPECT_EQ(form->Caption(), QStringLiteral("Avanço por rotação"));
    EXPECT_EQ(form->Header->Caption(), QString(13, u' ') + QStringLiteral("Mapa de ignição por rotação"));
    EXPECT_EQ(form->ChartCorrecaoRPM->Modelo().EixoY().Titulo(), QStringLiteral("Ponto de ignição ( ° APMS )"));
}

TEST_F(MapaIgnicao, QuickOffsetIsShownButNeverStored)
{
    Mapa().Ignicao.AjusteRapidoIgnicao = Currency(2);
    Valor(14, "20");
    Abrir();
    // Stored 20 plus the quick offset 2 gives the shown 22,00 and the chart's 22.
    EXPECT_EQ(Oculto(14), QStringLiteral("20,00"));
    EXPECT_EQ(Mostrado(14), QStringLiteral("22,00"));
    EXPECT_DOUBLE_EQ(form->SeriesCorrecaoRPM->YValue(14), 22);
    // Saving writes back the stored values, so the offset never enters the list, and the change
    // flag is cleared.
    form->Salvar();
    EXPECT_EQ(Mapa().Ignicao.IgnicaoXRPM[14], Currency(20));
    EXPECT_FALSE(form->TemAlteracao());
}

TEST_F(MapaIgnicao, SaveOverwritesTheShownPointsAndKeepsTheOthers)
{
    Todos("29");
    Abrir();
    // Up raises the selected point by a quarter, from 29 to 29.25; point 40 is expected to stay at
    // 29 after the save.
    Selecionar(39, 39);
    QTest::keyClick(form->Grid, Qt::Key_Up);
    form->Salvar();
    const TList<Currency> &l = Mapa().Ignicao.IgnicaoXRPM;
    // The map list holds 100 points, whatever the number of columns shown.
    ASSERT_EQ(l.Count(), 100);
    EXPECT_EQ(l[39], Currency::fromString("29.25"));
    EXPECT_EQ(l[40], Currency(29));

    // An image encoded after it holds the edit.
    const QByteArray img = Codificar();
    // Point 39 sits at byte 213 + 39 as degrees x 4 + 60: 29.25 x 4 + 60 = 177.
    EXPECT_EQ(uint8_t(img[213 + 39]), uint8_t(29.25 * 4 + 60));
}

TEST_F(MapaIgnicao, KeyStepsOfAQuarterOrADegreeWithinZeroToFortyEight)
{
    struct Caso {
        const char *inicio;
        int tecla;
        Qt::KeyboardModifiers mod;
        QString esperado;
    };
    // Shift+Up from 47.75 ends at the top of the range, 48,00; Shift+Down from 0.25 ends at 0,00;
    // keypad plus and plain minus move a quarter; Return leaves the value unchanged.
    const Caso casos[] = {
        {"47.75", Qt::Key_Up, Qt::ShiftModifier, "48,00"},
        {"0.25", Qt::Key_Down, Qt::ShiftModifier, "0,00"},
        {"10", Qt::Key_Plus, Qt::KeypadModifier, "10,25"},
        {"10", Qt::Key_Minus, Qt::NoModifier, "9,75"},
        {"10", Qt::Key_Return, Qt::NoModifier, "10,00"},
    };
    for (const Caso &c : casos) {
        Todos(c.inicio);
        Abrir();
        Selecionar(3, 4);
        QTest::keyClick(form->Grid, Qt::Key(c.tecla), c.mod);
        EXPECT_EQ(Oculto(3), c.esperado) << c.inicio;
        EXPECT_EQ(Oculto(4), c.esperado) << c.inicio;
        // Column 5 lies outside the selection and keeps its start value.
        EXPECT_EQ(Oculto(5), TextoGraus(Currency::fromString(c.inicio)));
    }
    // The menu's steps are a quarter whatever the keyboard holds.
    Todos("10");
    Abrir();
    Selecionar(3, 3);
    // Each menu step moves a quarter: 10 goes to 10.25, then two steps down give 9.75.
    form->popAdicionar->trigger();
    EXPECT_EQ(Oculto(3), QStringLiteral("10,25"));
    form->popRetirar->trigger();
    form->popRetirar->trigger();
    EXPECT_EQ(Oculto(3), QStringLiteral("9,75"));
    EXPECT_TRUE(form->TemAlteracao());
}

// Each inner point from the two ends, snapped to the nearest quarter degree (ties to
// even), the ends kept; the saved image holds the points in quarter-degree bytes.
TEST_F(MapaIgnicao, InterpolationSnapsEachPointOfTheLineToAQuarterDegree)
{
    struct Caso {
        int esq, dir;
        const char *primeiro, *ultimo;
        QStringList esperado;
    };
    // From 10 to 11 over columns 2 to 5, the inner points 10.333 and 10.667 snap to 10,25 and
    // 10,75; from 40 to 48.75 the step is 2.1875, and 44.375 is a tie that goes to 44,50, which is
    // 178 quarters, an even count.
    const Caso casos[] = {
        {2, 6, "10", "12", {"10,00", "10,50", "11,00", "11,50", "12,00"}},
        {2, 5, "10", "11", {"10,00", "10,25", "10,75", "11,00"}},
        {2, 6, "20", "19", {"20,00", "19,75", "19,50", "19,25", "19,00"}},
        {2, 4, "20", "18", {"20,00", "19,00", "18,00"}},
        {2, 5, "11", "10", {"11,00", "10,75", "10,25", "10,00"}},
        {2, 5, "-5", "-4", {"-5,00", "-4,75", "-4,25", "-4,00"}},
        // 10.625 and -10.625 lie half way: both go to the even quarter
        {2, 4, "10", "11.25", {"10,00", "10,50", "11,25"}},
        {2, 4, "-10", "-11.25", {"-10,00", "-10,50", "-11,25"}},
        {2, 6, "40", "48.75", {"40,00", "42,25", "44,50", "46,50", "48,75"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.primeiro) + " to " + c.ultimo);
        // Filling with 30 lets the check after the inner loop show that the column past the right
        // end is untouched.
        Todos("30");
        Valor(c.esq, c.primeiro);
        Valor(c.dir, c.ultimo);
        Abrir();
        Selecionar(c.esq, c.dir);
        form->popInterpolar->trigger();
        EXPECT_TRUE(form->TemAlteracao());
        form->Salvar();
        const QByteArray img = Codificar();
        for (int k = 0; k < c.esperado.size(); ++k) {
            EXPECT_EQ(Oculto(c.esq + k), c.esperado[k]) << k;
            const Currency graus = LerCelula(c.esperado[k]);
            EXPECT_EQ(Mapa().Ignicao.IgnicaoXRPM[c.esq + k], graus) << k;
            // The byte is degrees x 4 + 60, truncated; -11.25 gives 15.
            EXPECT_EQ(int8_t(img[213 + c.esq + k]), int8_t((graus * Currency(4) + Currency(60)).trunc())) << k;
        }
        EXPECT_EQ(Oculto(c.dir + 1), QStringLiteral("30,00"));
    }
    // A single-column selection has no inner points, so interpolation leaves the change flag
    // false.
    Selecionar(3, 3);
    form->SetTemAlteracao(false);
    form->popInterpolar->trigger();
    EXPECT_FALSE(form->TemAlteracao());
}

TEST_F(MapaIgnicao, RepeatAndFixedValueWorkOnTheValuesWithoutTheQuickOffset)
{
    Mapa().Ignicao.AjusteRapidoIgnicao = Currency(2);
    Todos("10");
    // Column 2, just left of the selection, holds the value that the repeat copies.
    Valor(2, "20");
    Valor(5, "14.25");
    Abrir();
    Selecionar(3, 4);
    // Copies column 2's stored 20 into columns 3 and 4; the offset is added only on display,
    // giving 22,00.
    form->popRepitirultimovalor->trigger();
    EXPECT_EQ(Oculto(3), QStringLiteral("20,00"));
    EXPECT_EQ(Oculto(4), QStringLiteral("20,00"));
    EXPECT_EQ(Mostrado(4), QStringLiteral("22,00"));

    ModalScript modal;
    // The dialog opens at the stored 20, not the shown 22; the typed 30,5 becomes 30,50 stored and
    // 32,50 shown.
    Responder(modal, 20, QStringLiteral("30,5"));
    form->popRepetirvalorfixo->trigger();
    EXPECT_EQ(Oculto(3), QStringLiteral("30,50"));
    EXPECT_EQ(Mostrado(4), QStringLiteral("32,50"));

    // Both dialogs open at the selection's first value, as the injection dialog does.
    Selecionar(5, 6);
    // Column 5's stored 14.25 is the dialog's start value, and the answer fills both selected
    // columns.
    Responder(modal, 14.25, QStringLiteral("-12,25"));
    form->popAjusteDeIgnicao->trigger();
    EXPECT_EQ(Oculto(5), QStringLiteral("-12,25"));
    EXPECT_EQ(Oculto(6), QStringLiteral("-12,25"));

    // Cancel changes nothing; a repeat from the first column neither.
    modal.result(QDialog::Rejected);
    form->popAjusteDeIgnicao->trigger();
    EXPECT_EQ(Oculto(5), QStringLiteral("-12,25"));
    // Column 0 has no column to its left, so the repeat leaves column 1 at 10.
    Selecionar(0, 1);
    form->popRepitirultimovalor->trigger();
    EXPECT_EQ(Oculto(1), QStringLiteral("10,00"));
}

// The image keeps quarter degrees: a typed advance lands on the nearest one at once, and
// the cell, the legend and the chart show it before any save; saved, encoded and opened
// again, the page shows the same. 11,99 used to show as typed and reopen as 11,75.
TEST_F(MapaIgnicao, ATypedAdvanceShowsTheQuarterDegreeTheImageKeeps)
{
    struct Caso {
        const char *digitado;
        const char *mostrado;
        int codigo; // the image byte: degrees x 4 + 60
    };
    // Each typed value goes to the nearest quarter: 11,87 is 0.12 from 11,75 and 0.13 from 12, so
    // it becomes 11,75 and encodes as 11.75 x 4 + 60 = 107; -0,13 becomes -0,25, which encodes as
    // 59.
    const Caso casos[] = {{"11,99", "12,00", 108}, {"11,87", "11,75", 107}, {"11,13", "11,25", 105},
                          {"-0,13", "-0,25", 59}, {"30,5", "30,50", 182}};
    for (bool ajuste : {true, false}) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(ajuste ? "Ajuste de ignição " : "Repetir valor fixo ") + c.digitado);
            // Each case starts from a map rebuilt from the default image, and the image encoded
            // before the edit serves as the baseline for the byte comparison.
            DefinirMapaAtual(MontarMapa(ImagemPadrao()));
            Todos("10");
            const QByteArray antes = Codificar();
            Abrir();
            Selecionar(14, 14);
            form->SelecionarGrid();
            ModalScript modal;
            modal.answer([&c](QDialog *d) {
                QWidget *campo = qobject_cast<TformPontoDlg *>(d)->edtPonto;
                DigitarNoCampo(campo, QString::fromLatin1(c.digitado));
                QTest::keyClick(campo, Qt::Key_Return);
                // Return in the field closes the dialog, so its result is what the form acts on.
                return d->result();
            });
            (ajuste ? form->popAjusteDeIgnicao : form->popRepetirvalorfixo)->trigger();
            const QString mostrado = QString::fromLatin1(c.mostrado);
            EXPECT_EQ(Mostrado(14), mostrado);
            // Column 14 is 3000 rpm, which is 200 x 15.
            EXPECT_EQ(form->lbLegenda->text(), QStringLiteral("RPM 3000 | ") + mostrado + QStringLiteral("° APMS"));
            EXPECT_EQ(FormatFloat(QStringLiteral("0.00"), form->SeriesCorrecaoRPM->YValue(14)), mostrado);
            form->Salvar();
            // The form is destroyed before encoding, so the image reflects only the saved map.
            form.reset();
            const QByteArray img = Codificar();
            EXPECT_EQ(uint8_t(img[213 + 14]), c.codigo);
            // Every byte from 16 to 894, except the edited point, must equal the baseline, so the
            // edit changes exactly one byte in that range.
            for (int i = 16; i < 895; ++i) {
                if (i != 213 + 14) {
                    EXPECT_EQ(img[i], antes[i]) << "byte " << i;
                }
            }
            // Decoding the new image and reopening the form must show the same quarter value.
            DefinirMapaAtual(MontarMapa(img));
            Abrir();
            EXPECT_EQ(Mostrado(14), mostrado) << "opened again";
        }
    }
}

TEST_F(MapaIgnicao, PointsAboveSixteenThousandRpmAreReadOnly)
{
    Mapa().Configuracoes.RotacaoMaxima = Currency(20000);
    Todos("29");
    Abrir();
    // Column 79 is 16000 rpm and editable; column 80 is 16200 rpm and read-only, as are the rest
    // up to column 99 at 20000.
    EXPECT_FALSE(form->Grid->ColunaSomenteLeitura(79));
    EXPECT_TRUE(form->Grid->ColunaSomenteLeitura(80));
    EXPECT_TRUE(form->Grid->ColunaSomenteLeitura(99));
    EXPECT_TRUE(form->Grid->model()->index(0, 80).data(Qt::ToolTipRole).toString().contains(QStringLiteral("16.000 rpm")));
    Selecionar(78, 85);
    // Up over columns 78 to 85 changes only the editable ones: 79 goes to 29,25, while 80 and 85
    // stay at 29,00.
    QTest::keyClick(form->Grid, Qt::Key_Up);
    EXPECT_EQ(Oculto(79), QStringLiteral("29,25"));
    EXPECT_EQ(Oculto(80), QStringLiteral("29,00"));
    EXPECT_EQ(Oculto(85), QStringLiteral("29,00"));
}

TEST_F(MapaIgnicao, LegendScaleAndBands)
{
    Todos("25.5");
    Abrir();
    Selecionar(14, 16);
    form->SelecionarGrid();
    form->AtualizarLegenda();
    EXPECT_EQ(form->lbLegenda->text(), QStringLiteral("RPM 3000 | 25,50° APMS"));
    EXPECT_EQ(form->lbLegenda->palette().color(QPalette::WindowText), TCores::Ignicao());
    const TModeloGrafico &m = form->ChartCorrecaoRPM->Modelo();
    // With every point at 25.5, the Y axis runs from 25 to 30.
    EXPECT_DOUBLE_EQ(m.Minimo(m.EixoY()), 25);
    EXPECT_DOUBLE_EQ(m.Maximo(m.EixoY()), 30);
    ASSERT_EQ(m.Faixas().size(), 3);
    EXPECT_EQ(m.Faixas()[0].LarguraPixels, 10);
    EXPECT_EQ(m.Faixas()[0].Cor, QColor(0x50, 0x50, 0x30));
    SalvarImagem(form.get(), QStringLiteral("MapaIgnicao"));

    // English is set, checked, then tBR is set again, so the language change does not outlast this
    // test.
    ConfigLocal().SetIdioma(tEN);
    Abrir();
    EXPECT_FALSE(form->lbLegenda->isVisible());
    EXPECT_EQ(form->ChartCorrecaoRPM->Modelo().EixoY().Titulo(), QStringLiteral("Ignition timing ( ° BTDC )"));
    ConfigLocal().SetIdioma(tBR);
}

} // namespace
