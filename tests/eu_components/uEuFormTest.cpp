// TEuForm: the value steps of edits, data-aware edits and grids (keys, Shift, the
// keypad, clamping order), the typing filters, the grid double clicks through the
// value dialogs, enter/exit colours, activation, closing and re-docking.
#include "EuDBGrid.h"
#include "GraficoLinhas.h"
#include "IServicosJanela.h"
#include "ModalHelper.h"
#include "uCores.h"
#include "uEuForm.h"
#include "uFormInjecaoCorrecaoDLG.h"
#include "uFormInjecaoMSDlg.h"
#include "uZembrax.h"
#include "Moeda.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Records panel texts as "panel:text" and each docking request as a (page, form) pair; every other
// service does nothing, so tests can assert what a form asked of the window.
class ServicosFalsos : public IServicosJanela {
public:
    QStringList paineis;
    QList<QPair<QWidget *, QWidget *>> acoplados;
    void StatusBar(const QString &) override {}
    void StatusTxt(const QString &) override {}
    void TextoPainel(int painel, const QString &texto) override { paineis << QString::number(painel) + ":" + texto; }
    QString Painel(int) const override { return QString(); }
    void GravarLog(const QString &) override {}
    void MostrarEsconder() override {}
    bool ExisteAlteracao() override { return false; }
    void AcoplarFormulario(QWidget *pagina, QWidget *form) override { acoplados.append(qMakePair(pagina, form)); }
};

// Counts calls to CarregarDados, so the activation test can tell whether activating reloaded the
// form.
class FormContador : public TEuForm {
public:
    int carregados = 0;
    void CarregarDados() override { ++carregados; }
};

class EuFormTest : public ::testing::Test {
protected:
    // The Brazilian format makes the comma the decimal separator, which texts such as "2,00" and
    // expectations such as "2,5" rely on; the fake services receive what forms report.
    void SetUp() override
    {
        AplicarFormatoBrasileiro();
        RegistrarServicosJanela(&servicos);
    }
    // Undoes each global setting, including any current map a derived fixture installed, so no
    // test leaks state into the next.
    void TearDown() override
    {
        RegistrarServicosJanela(nullptr);
        DefinirMapaAtual(nullptr);
        RestaurarFormatoPadrao();
    }
    ServicosFalsos servicos;
    // A bare form whose handlers are called directly; most tests never show it.
    TEuForm form;
};

// Short names keep each case table row on one line.
constexpr auto Nada = Qt::NoModifier;
constexpr auto Sh = Qt::ShiftModifier;
constexpr auto Kp = Qt::KeypadModifier;

// ---- edit steps ----------------------------------------------------------------------------

enum class Passo { MS, Percentual, RPM };

// cShift is the step with Shift held and sShift the step without; maximo and minimo are the clamp
// bounds, esperado the value after one key.
struct CasoEdit {
    const char *nome;
    Passo passo;
    const char *inicio;
    int tecla;
    Qt::KeyboardModifiers mods;
    double cShift, sShift, maximo, minimo;
    const char *esperado;
};

TEST_F(EuFormTest, EditStepsByKeyShiftAndKeypadThenClampMinimumBeforeMaximum)
{
    // "inverted range" has maximo 5 below minimo 10: 7 + 1 = 8 is first raised to 10 and then
    // lowered to 5, so the minimum is applied first and the maximum has the last word. "decimal
    // steps stay exact": 0,3 + 0.01 must give exactly 0.31.
    const CasoEdit casos[] = {
        {"up adds the small step", Passo::MS, "2,00", Qt::Key_Up, Nada, 1, 0.1, 20, 0, "2.1"},
        {"shift adds the big step", Passo::MS, "2,00", Qt::Key_Up, Sh, 1, 0.1, 20, 0, "3"},
        {"down clamps at the minimum", Passo::MS, "0,05", Qt::Key_Down, Nada, 1, 0.1, 20, 0, "0"},
        {"keypad plus with shift clamps at the maximum", Passo::MS, "19,95", Qt::Key_Plus, Sh | Kp, 1, 0.1, 20, 0, "20"},
        {"keypad minus subtracts", Passo::MS, "2", Qt::Key_Minus, Kp, 1, 0.1, 20, 0, "1.9"},
        {"keypad arrow keys step too", Passo::MS, "2", Qt::Key_Up, Kp, 1, 0.1, 20, 0, "2.1"},
        {"decimal steps stay exact", Passo::MS, "0,3", Qt::Key_Up, Nada, 1, 0.01, 20, 0, "0.31"},
        {"inverted range ends at the maximum", Passo::MS, "7", Qt::Key_Up, Nada, 1, 1, 5, 10, "5"},
        {"percent reaches 100", Passo::Percentual, "98", Qt::Key_Up, Nada, 10, 5, 100, 0, "100"},
        {"percent with shift", Passo::Percentual, "50", Qt::Key_Down, Sh, 10, 5, 100, 0, "40"},
        {"rpm by whole steps", Passo::RPM, "390", Qt::Key_Up, Nada, 20, 10, 400, 10, "400"},
        {"rpm below the minimum", Passo::RPM, "15", Qt::Key_Minus, Kp | Sh, 20, 10, 400, 10, "10"},
    };
    for (const CasoEdit &c : casos) {
        SCOPED_TRACE(c.nome);
        TEuEdit e;
        e.setText(QString::fromLatin1(c.inicio));
        // A copy, because the handlers take the key by reference and clear it to 0 when they act
        // on it.
        int tecla = c.tecla;
        switch (c.passo) {
        case Passo::MS: form.OnKeyDownMS(&e, tecla, c.mods, c.cShift, c.sShift, c.maximo, c.minimo); break;
        case Passo::Percentual:
            form.OnKeyDownPercentual(&e, tecla, c.mods, int(c.cShift), int(c.sShift), int(c.maximo), int(c.minimo));
            break;
        case Passo::RPM:
            form.OnKeyDownRPM(&e, tecla, c.mods, int(c.cShift), int(c.sShift), int(c.maximo), int(c.minimo));
            break;
        }
        // Both sides are Currency, the expected one built from a dot-decimal string, so
        // comparisons are exact.
        EXPECT_EQ(e.AsCurrency(), C(c.esperado));
        EXPECT_EQ(tecla, 0); // a step is not typed too
    }
}

// Typed into a bound edit: the keypad steps the untouched text, save a "-" where a sign
// belongs in a field that holds negatives; a digit typed right after a step takes the step
// back and types the key's sign where it was pressed, so no digit is appended to a step.
TEST_F(EuFormTest, KeypadMinusTypesTheSignWhereItBelongsAndAStepIsNotTypedToo)
{
    using Ligar = std::function<void(TEuForm &, QObject *, int &, Qt::KeyboardModifiers)>;
    // Pairs a handler with the data type its edit gets, so float and integer handlers are both
    // driven through real typing.
    struct Manipulador {
        const char *nome;
        TEuDataType tipo;
        Ligar ligar;
    };
    // Steps of 1 and 5 up to 100.
    auto ligar = [](auto handler, int minimo) {
        // Calls the member handler through the pointer with cShift 5, sShift 1 and maximum 100, so
        // one table drives every handler sharing that signature; only the minimum varies.
        return Ligar([handler, minimo](TEuForm &f, QObject *s, int &k, Qt::KeyboardModifiers m) {
            (f.*handler)(s, k, m, 5, 1, 100, minimo);
        });
    };
    // Every handler with minimum -100, a range that holds negatives.
    const Manipulador negativos[] = {
        {"bar", dtFloat, ligar(&TEuForm::OnKeyDownBar, -100)},
        {"ms", dtFloat, ligar(&TEuForm::OnKeyDownMS, -100)},
        {"ignition", dtFloat, ligar(&TEuForm::OnKeyDownPONTOIGNICAO, -100)},
        {"time", dtFloat, ligar(&TEuForm::OnKeyDownTEMPO, -100)},
        {"percent", dtInteger, ligar(&TEuForm::OnKeyDownPercentual, -100)},
        {"rpm", dtInteger, ligar(&TEuForm::OnKeyDownRPM, -100)},
    };
    // The MS handler with minimum 0, where a typed sign has no place.
    const Manipulador semNegativos = {"ms from zero", dtFloat, ligar(&TEuForm::OnKeyDownMS, 0)};

    enum Cursor { Selecionado, Inicio, Fim };
    // digitos are typed after the key; comNegativos is the text expected for every negative-range
    // handler, semNegativos for the zero-minimum one.
    struct Caso {
        const char *nome;
        Cursor cursor;
        Qt::Key tecla;
        Qt::KeyboardModifiers mods;
        const char *digitos;                    // typed after the key
        const char *comNegativos, *semNegativos; // the text afterwards
    };
    // Traces from "2": a lone keypad minus at the end steps by 1 to "1" in both ranges;
    // Shift+keypad minus steps by 5 to "-3", clamped to "0" when the minimum is 0; a lone keypad
    // minus over a selection shows "-" where negatives are allowed, but steps to "1" where they
    // are not.
    const Caso casos[] = {
        {"keypad minus over the selected text", Selecionado, Qt::Key_Minus, Kp, "5", "-5", "-5"},
        {"keypad minus at the start", Inicio, Qt::Key_Minus, Kp, "5", "-52", "-52"},
        {"keypad minus at the end", Fim, Qt::Key_Minus, Kp, "5", "2-5", "2-5"},
        {"keypad plus over the selected text", Selecionado, Qt::Key_Plus, Kp, "5", "+5", "+5"},
        {"shift keypad minus over the selected text", Selecionado, Qt::Key_Minus, Kp | Sh, "5", "-5", "-5"},
        {"shift keypad minus at the start", Inicio, Qt::Key_Minus, Kp | Sh, "5", "-52", "-52"},
        {"an arrow step, then a digit over the selection it had", Selecionado, Qt::Key_Up, Nada, "5", "5", "5"},
        {"keypad minus alone over the selected text", Selecionado, Qt::Key_Minus, Kp, "", "-", "1"},
        {"keypad minus alone at the end steps", Fim, Qt::Key_Minus, Kp, "", "1", "1"},
        {"shift keypad minus alone steps", Selecionado, Qt::Key_Minus, Kp | Sh, "", "-3", "0"},
    };
    // Builds a fresh edit holding "2", hooks the handler as its key-down event, then sends real
    // key events so the edit's own typing and the handler interact as they would for a user.
    auto digitar = [this](const Manipulador &m, const Caso &c) {
        TEuEdit e;
        e.SetDataType(m.tipo);
        e.setText(QStringLiteral("2"));
        e.OnKeyDown = [this, &m](QObject *s, int &k, Qt::KeyboardModifiers mods) { m.ligar(form, s, k, mods); };
        e.show();
        e.setFocus();
        // Selecionado selects all of "2"; otherwise the cursor sits before it (Inicio) or after it
        // (Fim).
        if (c.cursor == Selecionado) e.selectAll();
        else e.setCursorPosition(c.cursor == Inicio ? 0 : int(e.text().size()));
        QTest::keyClick(&e, c.tecla, c.mods);
        QTest::keyClicks(&e, QString::fromLatin1(c.digitos));
        return e.text().toStdString();
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        for (const Manipulador &m : negativos) {
            SCOPED_TRACE(m.nome);
            // Each negative-range handler must give the same text, whether its edit is float or
            // integer.
            EXPECT_EQ(digitar(m, c), c.comNegativos);
        }
        SCOPED_TRACE(semNegativos.nome);
        EXPECT_EQ(digitar(semNegativos, c), c.semNegativos);
    }
}

// Once the user has typed in the field, the keypad's "+" and "-" are characters of its
// text, and an arrow applies the typed text and then steps it, as a spin box does.
TEST_F(EuFormTest, ATypedTextIsAppliedThenStepped)
{
    TEuEdit e;
    e.SetDataType(dtFloat);
    e.setText(QStringLiteral("2"));
    // Steps of 1 with Shift and 0.5 without, within -10 to 10.
    e.OnKeyDown = [this](QObject *s, int &k, Qt::KeyboardModifiers m) { form.OnKeyDownMS(s, k, m, 1, 0.5, 10, -10); };
    e.show();
    e.setFocus();
    // Typing after the 2 marks the text as typed, so the keypad minus and plus that follow are
    // inserted as characters rather than stepping.
    e.setCursorPosition(1);
    QTest::keyClicks(&e, QStringLiteral("5"));
    QTest::keyClick(&e, Qt::Key_Minus, Kp);
    QTest::keyClick(&e, Qt::Key_Plus, Kp);
    EXPECT_EQ(e.text(), QStringLiteral("25-+"));
    // "25-+" is no number: refused in words, neither applied nor stepped.
    {
        // The scope limits the scripted Ok to the modal refusal message raised by the Up key.
        ModalScript modal;
        modal.click(QStringLiteral("Ok"));
        QTest::keyClick(&e, Qt::Key_Up);
        EXPECT_EQ(modal.last().text, "O campo aceita só números.");
    }
    EXPECT_EQ(e.text(), QStringLiteral("25-+"));
    // The refused text stays marked as typed, so the next arrow tries to apply it again.
    EXPECT_TRUE(e.Digitado());
    // With the cursor at the end, three Backspaces remove "+", "-" and "5", leaving "2" before the
    // 3 is typed.
    e.end(false);
    QTest::keyClick(&e, Qt::Key_Backspace);
    QTest::keyClick(&e, Qt::Key_Backspace);
    QTest::keyClick(&e, Qt::Key_Backspace);
    QTest::keyClick(&e, Qt::Key_3);
    // "23" applied, then a step down from it.
    QTest::keyClick(&e, Qt::Key_Down);
    // "23" is applied, 0.5 taken off gives 22.5, and the maximum 10 caps it.
    EXPECT_EQ(e.text(), QStringLiteral("10"));
    // Ctrl+A selects all, so the typed 4 replaces the text; Shift+Down then applies 4 and
    // subtracts the Shift step 1, giving 3.
    QTest::keyClick(&e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&e, QStringLiteral("4"));
    EXPECT_EQ(e.text(), QStringLiteral("4"));
    QTest::keyClick(&e, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(e.text(), QStringLiteral("3"));
    // Applying and stepping clear the typed mark.
    EXPECT_FALSE(e.Digitado());
    // Applied, the text is the program's again: the keys step it.
    e.setText(QStringLiteral("2"));
    QTest::keyClick(&e, Qt::Key_Up);
    // Untyped now, Up steps by 0.5 at once and shows 2,5 with the decimal comma.
    EXPECT_EQ(e.text(), QStringLiteral("2,5"));
}

TEST_F(EuFormTest, OtherKeysAndTheMainKeyboardPlusLeaveTheEditAlone)
{
    // Main-keyboard plus and minus, Left, a keypad digit and PageUp are none of the stepping keys.
    for (const auto &[tecla, mods] : {std::pair{Qt::Key_Plus, Nada}, std::pair{Qt::Key_Minus, Nada},
                                      std::pair{Qt::Key_Left, Nada}, std::pair{Qt::Key_5, Kp},
                                      std::pair{Qt::Key_PageUp, Nada}}) {
        TEuEdit e;
        e.setText(QStringLiteral("2,00"));
        // One key shared by the three calls: if any handler acted and cleared it, the later calls
        // would see 0.
        int k = tecla;
        form.OnKeyDownBar(&e, k, mods, 1, 0.1, 20, 0);
        form.OnKeyDownPONTOIGNICAO(&e, k, mods, 1, 0.1, 20, 0);
        form.OnKeyDownTEMPO(&e, k, mods, 1, 0.1, 20, 0);
        EXPECT_EQ(e.text(), QStringLiteral("2,00")) << tecla;
    }
    // The battery handler never steps.
    TEuEdit e;
    e.setText(QStringLiteral("12"));
    int k = Qt::Key_Up;
    form.OnKeyDownTensaoBateria(&e, k, Nada, 1, 1, 20, 0);
    EXPECT_EQ(e.text(), QStringLiteral("12"));
}

TEST_F(EuFormTest, AnEditThatDoesNotConvertRaisesAndKeepsItsText)
{
    TEuEdit e;
    e.setText(QStringLiteral("abc"));
    int k = Qt::Key_Up;
    // The conversion fails before anything is written, so the text survives the exception.
    EXPECT_THROW(form.OnKeyDownMS(&e, k, Nada, 1, 0.1, 20, 0), EConvertError);
    EXPECT_EQ(e.text(), QStringLiteral("abc"));
}

TEST_F(EuFormTest, BoundToAnEditTheKeypadStepsWhileTypingIsBlocked)
{
    TEuEdit e;
    e.SetDataType(dtFloat);
    e.setText(QStringLiteral("2,5"));
    e.OnKeyDown = [this](QObject *s, int &k, Qt::KeyboardModifiers m) { form.OnKeyDownMS(s, k, m, 1, 0.5, 10, 0); };
    // OnKeyBloqueadaDigitacao swallows every character, so only the key-down steps can change the
    // text.
    e.OnKeyPress = [this](QObject *s, QChar &k) { form.OnKeyBloqueadaDigitacao(s, k); };
    e.show();
    e.setFocus();
    // 2,5 plus the plain step 0.5 gives 3; Shift+Down subtracts 1 to 2; the typed "7," then
    // changes nothing.
    QTest::keyClick(&e, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(e.text(), QStringLiteral("3"));
    QTest::keyClick(&e, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(e.text(), QStringLiteral("2"));
    QTest::keyClicks(&e, QStringLiteral("7,"));
    EXPECT_EQ(e.text(), QStringLiteral("2"));
}

// ---- typing filters --------------------------------------------------------------------------

TEST_F(EuFormTest, TypingFiltersPassOnlyTheirCharacters)
{
    // What each filter leaves of the typed character (null: swallowed).
    struct Caso {
        // For one typed character, what each filter leaves of it: the blocked field, the field
        // with a decimal comma, the field without one.
        QChar ch;
        QChar bloqueada, cVirgula, sVirgula;
    };
    // A default QChar is the null character, which marks a swallowed key.
    const QChar nada;
    // Character 8 is Backspace, which both number filters let through.
    const QChar bs(8), cinco(u'5'), virgula(u',');
    // A full stop becomes a comma where decimals are allowed; letters, the minus sign, an accented
    // letter and a digit outside Latin-1 are swallowed by all three filters.
    const Caso casos[] = {
        {bs, nada, bs, bs}, // a blocked field takes no Backspace either
        {cinco, nada, cinco, cinco},
        {virgula, nada, virgula, nada},
        {QLatin1Char('.'), nada, virgula, nada}, // the full stop is the decimal comma too
        {QLatin1Char('a'), nada, nada, nada},
        {QLatin1Char('-'), nada, nada, nada},
        {QChar(0xE9), nada, nada, nada},
        {QChar(0x0663), nada, nada, nada}, // a digit above 255
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(int(c.ch.unicode()));
        QChar k = c.ch;
        // The filters are called with no sender; they act on the character alone.
        form.OnKeyBloqueadaDigitacao(nullptr, k);
        EXPECT_EQ(k, c.bloqueada);
        k = c.ch;
        form.OnKeyCVirgula(nullptr, k);
        EXPECT_EQ(k, c.cVirgula);
        k = c.ch;
        form.OnKeySVirgula(nullptr, k);
        EXPECT_EQ(k, c.sVirgula);
    }
}

// ---- data-aware edits -------------------------------------------------------------------------

TEST_F(EuFormTest, DataAwareStepsActOnlyOnTheArrowKeysWithoutLimits)
{
    // A one-field, one-record dataset holding 1, which each case resets before stepping.
    TClientDataSet ds;
    ds.FieldDefs().Add("V", ftFloat);
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName("V")->SetAsFloat(1);
    ds.Post();
    TDBEdit e;
    // Binds the edit to field V, so the handlers reach the value through the edit.
    e.SetDataField(&ds, "V");

    using H = void (TEuForm::*)(QObject *, int &, Qt::KeyboardModifiers);
    struct Caso {
        H h;
        int tecla;
        Qt::KeyboardModifiers mods;
        const char *esperado;
    };
    // Traced from 1: MS adds 0.01, or 0.1 with Shift; PERC subtracts 1, or 10 with Shift, reaching
    // -9 as no minimum applies; RPM adds 1000 with Shift; SEG adds 0.1; keypad plus and minus and
    // other keys leave 1.
    const Caso casos[] = {
        {&TEuForm::edtDB_MSKeyDown, Qt::Key_Up, Nada, "1.01"},     {&TEuForm::edtDB_MSKeyDown, Qt::Key_Up, Sh, "1.1"},
        {&TEuForm::edtDB_PERCKeyDown, Qt::Key_Down, Nada, "0"},    {&TEuForm::edtDB_PERCKeyDown, Qt::Key_Down, Sh, "-9"},
        {&TEuForm::edtDB_RPMKeyDown, Qt::Key_Up, Sh, "1001"},      {&TEuForm::edtDB_SEGKeyDown, Qt::Key_Up, Nada, "1.1"},
        {&TEuForm::edtDB_SEGKeyDown, Qt::Key_Plus, Kp, "1"},       {&TEuForm::edtDB_MSKeyDown, Qt::Key_Minus, Kp, "1"},
        {&TEuForm::edtDB_RPMKeyDown, Qt::Key_A, Nada, "1"},
    };
    for (const Caso &c : casos) {
        ds.Edit();
        ds.FieldByName("V")->SetAsFloat(1);
        ds.Post();
        int k = c.tecla;
        (form.*c.h)(&e, k, c.mods);
        EXPECT_EQ(ds.FieldByName("V")->AsCurrency(), C(c.esperado)) << c.esperado;
        // Each handler must post its change, leaving the dataset in browse state.
        EXPECT_EQ(ds.State(), dsBrowse);
    }
    int k = Qt::Key_Up;
    form.edtDB_MSKeyDown(&e, k, Nada);
    EXPECT_EQ(e.text(), QStringLiteral("1,01")); // the edit shows the stepped field
}

// ---- grid steps ---------------------------------------------------------------------------------

// One record: a legend, two display columns C0 and C1 (fields 2 and 3, so n = 0 and 1)
// and their value fields V0 and V1.
class GradeFixture : public EuFormTest {
protected:
    void SetUp() override
    {
        EuFormTest::SetUp();
        ds.FieldDefs().Add("Legenda", ftString, 20);
        ds.FieldDefs().Add("C0", ftString, 20);
        ds.FieldDefs().Add("C1", ftString, 20);
        ds.FieldDefs().Add("V0", ftFloat);
        ds.FieldDefs().Add("V1", ftFloat);
        ds.CreateDataSet();
        ds.Append();
        ds.FieldByName("Legenda")->SetAsString("Injeção");
        ds.FieldByName("C0")->SetAsString("x");
        ds.FieldByName("C1")->SetAsString("ms");
        ds.FieldByName("V0")->SetAsFloat(1);
        ds.FieldByName("V1")->SetAsFloat(2);
        ds.Post();
        grade.SetDataSet(&ds);
        // Index 2 selects column C1, as the next test's first assertion confirms.
        grade.SetSelectedIndex(2);
    }
    void TearDown() override
    {
        grade.SetDataSet(nullptr);
        EuFormTest::TearDown();
    }
    // Reads value field Vn as Currency, the type the expectations are built in.
    Currency V(int n) const { return ds.FieldByName(QStringLiteral("V%1").arg(n))->AsCurrency(); }
    TClientDataSet ds;
    TEuDBGrid grade;
};

TEST_F(GradeFixture, GridStepsTheValueFieldOfTheSelectedColumnWhenItShowsTheText)
{
    ASSERT_EQ(grade.SelectedField()->FieldName(), QStringLiteral("C1"));
    int k = Qt::Key_Up;
    // The cell text "ms" matches, so Up adds the plain step 0.25 to V1: 2 becomes 2.25 while V0
    // stays 1.
    form.OnGridKeyDownIGNICAO(&grade, k, Nada, 1, 0.25, 10, -5, "V", "ms");
    EXPECT_EQ(V(1), C("2.25"));
    EXPECT_EQ(V(0), C("1"));
    k = Qt::Key_Minus;
    // Keypad minus with Shift subtracts 1: 2.25 becomes 1.25.
    form.OnGridKeyDownIGNICAO(&grade, k, Kp | Sh, 1, 0.25, 10, -5, "V", "ms");
    EXPECT_EQ(V(1), C("1.25"));
    // Another text in the cell, or a main-keyboard minus: nothing changes.
    form.OnGridKeyDownIGNICAO(&grade, k, Sh, 1, 0.25, 10, -5, "V", "ms");
    k = Qt::Key_Up;
    // The match is exact: a different case or a leading blank stops the step.
    form.OnGridKeyDownIGNICAO(&grade, k, Nada, 1, 0.25, 10, -5, "V", "MS");
    form.OnGridKeyDownIGNICAO(&grade, k, Nada, 1, 0.25, 10, -5, "V", " ms");
    EXPECT_EQ(V(1), C("1.25"));
    // MS_2 compares without blanks.
    form.OnGridKeyDownMS_2(&grade, k, Nada, 1, 0.01, 10, 0, "V", " ms ");
    // 1.25 plus the plain step 0.01.
    EXPECT_EQ(V(1), C("1.26"));
    // Percent: clamped to the maximum, then the minimum; an inverted range ends at the minimum.
    form.OnGridKeyDownPERCENTUAL(&grade, k, Sh, 10, 1, 5, 0, "V", "ms");
    EXPECT_EQ(V(1), C("5"));
    // 5 + 1 = 6 is lowered to the maximum 5 and then raised to the minimum 10, the reverse of the
    // edit handlers' order.
    form.OnGridKeyDownPERCENTUAL(&grade, k, Nada, 10, 1, 5, 10, "V", "ms");
    EXPECT_EQ(V(1), C("10"));
    EXPECT_EQ(ds.State(), dsBrowse);
    // A value field that does not exist.
    EXPECT_THROW(form.OnGridKeyDownIGNICAO(&grade, k, Nada, 1, 1, 10, 0, "W", "ms"), EDatabaseError);
}

TEST_F(GradeFixture, PercentChangeKeepsTheValueWithin0And100)
{
    ds.Edit();
    ds.FieldByName("V1")->SetAsFloat(95);
    ds.Post();
    // 95 + 10 is capped at 100; 100 - 30 gives 70; 70 - 80 is floored at 0.
    form.AlterarValor_Percentual(&grade, "V", 10, true);
    EXPECT_EQ(V(1), C("100"));
    form.AlterarValor_Percentual(&grade, "V", 30, false);
    EXPECT_EQ(V(1), C("70"));
    form.AlterarValor_Percentual(&grade, "V", 80, false);
    EXPECT_EQ(V(1), C("0"));
}

TEST_F(GradeFixture, DwellStepChangesOnlyTheValueByFixedSteps)
{
    double valor = 3.6;
    int k = Qt::Key_Up;
    // 3.6 + 0.001; the step arguments of 5 play no part.
    form.OnGridKeyDownMS_Dwell(&grade, k, Nada, 5, 5, 4, 1, "ms", valor);
    EXPECT_DOUBLE_EQ(valor, 3.601);
    // Shift adds 0.002: 3.601 becomes 3.603.
    form.OnGridKeyDownMS_Dwell(&grade, k, Sh, 5, 5, 4, 1, "ms", valor);
    EXPECT_DOUBLE_EQ(valor, 3.603);
    k = Qt::Key_Down;
    // 3.603 - 0.001 is then lowered to the maximum 3.
    form.OnGridKeyDownMS_Dwell(&grade, k, Nada, 5, 5, 3, 1, "ms", valor);
    EXPECT_DOUBLE_EQ(valor, 3);
    // "x" does not match the cell's "ms", so valor keeps 3.
    form.OnGridKeyDownMS_Dwell(&grade, k, Nada, 5, 5, 3, 1, "x", valor);
    EXPECT_DOUBLE_EQ(valor, 3);
    // Only the variable changes; field V1 keeps 2.
    EXPECT_EQ(V(1), C("2"));
}

class MapaFixture : public GradeFixture {
protected:
    // Installs a current map with ResolucaoMAPA_A 22, ResolucaoMAPA_B 40, dead times 0.8 and 1, a
    // quick adjustment of 10 on bank A, and two entries per list, so entry 1 lines up with column
    // C1.
    void SetUp() override
    {
        GradeFixture::SetUp();
        auto m = std::make_unique<TZembrax>();
        m->Configuracoes.ResolucaoMAPA_A = 22;
        m->Configuracoes.ResolucaoMAPA_B = 40;
        m->Configuracoes.DeadTimeA = C("0.8");
        m->Configuracoes.DeadTimeB = C("1");
        m->Injecao.AjusteRapidoMapaPrincipalA = 10;
        for (const char *v : {"1", "2.5"}) {
            m->Injecao.MapaPrincipal_A.Add(C(v));
            m->Injecao.MapaPrincipal_B.Add(C(v));
            m->Injecao.TPS_ACopia.Add(C(v));
            m->Injecao.TPS_B.Add(C(v));
        }
        m->Injecao.MarchaLentaPorTPSA.Add(3500);
        m->Injecao.MarchaLentaPorTPSA.Add(2000);
        m->Injecao.MarchaLentaPorTPSB.Add(3500);
        m->Injecao.MarchaLentaPorTPSB.Add(2000);
        // The map moves into the global current-map slot, which TearDown clears; mapa only points
        // into it.
        DefinirMapaAtual(std::move(m));
        mapa = MapaAtual();
    }
    TZembrax *mapa = nullptr;
};

TEST_F(MapaFixture, MainMapStepUsesTheBankResolutionAndShowsTheQuickAdjustment)
{
    int k = Qt::Key_Up;
    // Up on bank A steps MapaPrincipal_A[1] from 2.5 to 2.522 (0.022); Shift doubles that to
    // 0.044, giving 2.566. The step arguments of 9 are not what moves it.
    form.OnGridKeyDownMS_3(&grade, k, Nada, 9, 9, 20, 0, "V", "ms", true);
    EXPECT_EQ(mapa->Injecao.MapaPrincipal_A[1], C("2.522"));
    // The field shows the map value passed through AplicarPercentualInjecao with quick adjustment
    // 10 and dead time 0.8.
    EXPECT_EQ(V(1), AplicarPercentualInjecao(10, C("2.522"), C("0.8")));
    form.OnGridKeyDownMS_3(&grade, k, Sh, 9, 9, 20, 0, "V", "ms", true);
    EXPECT_EQ(mapa->Injecao.MapaPrincipal_A[1], C("2.566"));
    EXPECT_EQ(mapa->Injecao.TPS_ACopia[1], C("2.5")); // by MAP, the TPS list is not touched

    // Bank B by TPS steps the TPS list by its own resolution, without quick adjustment.
    mapa->Configuracoes.MapaPrincipal = tpTPS;
    k = Qt::Key_Minus;
    // Keypad minus without Shift steps bank B down by 0.04 from 2.5.
    form.OnGridKeyDownMS_3(&grade, k, Kp, 9, 9, 20, 2.48, "V", "ms", false);
    EXPECT_EQ(mapa->Injecao.TPS_B[1], C("2.48")); // 2.46 clamped to the minimum
    EXPECT_EQ(V(1), C("2.48"));
    EXPECT_EQ(mapa->Injecao.MapaPrincipal_B[1], C("2.5"));
}

TEST_F(MapaFixture, ARefusedGridPostLeavesTheMapAsTheGridShowsIt)
{
    ModalScript modal;
    // A TFormInjecaoMSDlg is answered by entering 3,75 and Return; any other dialog is answered
    // with 0.
    modal.answer([](QDialog *d) {
        auto *dlg = qobject_cast<TFormInjecaoMSDlg *>(d);
        if (!dlg) return 0;
        dlg->edtMS->setText(QStringLiteral("3,75"));
        QTest::keyClick(dlg->edtMS, Qt::Key_Return);
        return d->result();
    });
    // A record the dataset refuses to post (a required field left empty): the record
    // goes back, and the map must stay as the grid shows it.
    grade.SetDataSet(nullptr);
    ds.Close();
    ds.FieldDefs().Clear();
    for (const char *nome : {"Legenda", "C0", "C1"}) ds.FieldDefs().Add(nome, ftString, 20);
    ds.FieldDefs().Add("V0", ftFloat);
    ds.FieldDefs().Add("V1", ftFloat);
    // The last argument makes Obrigatorio required; it is filled here so the first post succeeds.
    ds.FieldDefs().Add("Obrigatorio", ftString, 20, true);
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName("C1")->SetAsString("ms");
    ds.FieldByName("V1")->SetAsFloat(2);
    ds.FieldByName("Obrigatorio")->SetAsString("x");
    ds.Post();
    grade.SetDataSet(&ds);
    grade.SetSelectedIndex(2);
    ds.Edit();
    // Clearing it in edit state leaves a pending record that cannot post.
    ds.FieldByName("Obrigatorio")->Clear();
    int k = Qt::Key_Up;
    EXPECT_ANY_THROW(form.OnGridKeyDownMS_3(&grade, k, Nada, 9, 9, 20, 0, "V", "ms", true));
    // Sets up the same unpostable edit again, this time for the double-click path.
    ds.Edit();
    ds.FieldByName("Obrigatorio")->Clear();
    EXPECT_ANY_THROW(form.OnDuploCliqueInjecaoMS_3(&grade, "V", "ms", false));
    EXPECT_EQ(ds.State(), dsBrowse);
    // After both failures the record is back at 2 and neither bank's entry 1 moved from 2.5,
    // although the dialog offered 3,75.
    EXPECT_EQ(V(1), C("2"));
    EXPECT_EQ(mapa->Injecao.MapaPrincipal_A[1], C("2.5"));
    EXPECT_EQ(mapa->Injecao.MapaPrincipal_B[1], C("2.5"));
}

TEST_F(MapaFixture, IdleMapStepRoundsTheMicroseconds)
{
    int k = Qt::Key_Up;
    // MarchaLentaPorTPSA[1] goes from 2000 up by 22 to 2022, and the field shows it in thousands
    // as 2.022.
    form.OnGridKeyDownMS_LENTA(&grade, k, Nada, 9, 9, 20, 0, "V", "ms", true);
    EXPECT_EQ(mapa->Injecao.MarchaLentaPorTPSA[1], 2022);
    EXPECT_EQ(V(1), C("2.022"));
    // Index 1 selects column C0, whose value field is V0; giving that cell the text "ms" lets
    // entry 0 be stepped.
    grade.SetSelectedIndex(1);
    ds.Edit();
    ds.FieldByName("C0")->SetAsString("ms");
    ds.Post();
    // Shift on bank B adds 80 to 3500; bank A's entry 0 stays at 3500.
    form.OnGridKeyDownMS_LENTA(&grade, k, Sh, 9, 9, 20, 0, "V", "ms", false);
    EXPECT_EQ(mapa->Injecao.MarchaLentaPorTPSB[0], 3580);
    EXPECT_EQ(V(0), C("3.58"));
    EXPECT_EQ(mapa->Injecao.MarchaLentaPorTPSA[0], 3500);
}

// ---- double clicks ----------------------------------------------------------------------------

TEST_F(MapaFixture, DoubleClicksOpenTheValueDialogAndWriteOnOk)
{
    ModalScript modal;
    // Expects the correction dialog showing the current value 2, replaces the new value with 7 and
    // confirms with Return.
    modal.answer([](QDialog *d) {
        auto *dlg = qobject_cast<TformInjecaoCorrecaoDLG *>(d);
        EXPECT_NE(dlg, nullptr);
        if (!dlg) return 0;
        EXPECT_DOUBLE_EQ(dlg->edtCorrecaoAtual->value(), 2);
        dlg->edtCorrecao->selectAll();
        QTest::keyClicks(dlg->edtCorrecao, QStringLiteral("7"));
        QTest::keyClick(dlg->edtCorrecao, Qt::Key_Return);
        return d->result();
    });
    form.OnDuploCliqueCorrecaoInteger(&grade, "V", "ms");
    EXPECT_EQ(V(1), C("7"));

    // Another text in the cell: no dialog.
    form.OnDuploCliqueCorrecaoDouble(&grade, "V", "x");
    // Still one dialog in total, so the call with "x" opened none.
    EXPECT_EQ(modal.shown().size(), 1);

    // The injection time goes into the bank's map and, plain, into the field.
    modal.answer([](QDialog *d) {
        auto *dlg = qobject_cast<TFormInjecaoMSDlg *>(d);
        EXPECT_NE(dlg, nullptr);
        if (!dlg) return 0;
        dlg->edtMS->setText(QStringLiteral("3,75"));
        QTest::keyClick(dlg->edtMS, Qt::Key_Return);
        return d->result();
    });
    // true picks bank A, whose entry 1 takes the typed value.
    form.OnDuploCliqueInjecaoMS_3(&grade, "V", "ms", true);
    EXPECT_EQ(mapa->Injecao.MapaPrincipal_A[1], C("3.75"));
    EXPECT_EQ(V(1), C("3.75"));

    // Cancel writes nothing.
    modal.key(Qt::Key_Escape);
    form.OnDuploCliqueInjecaoMS_3(&grade, "V", "ms", false);
    EXPECT_EQ(mapa->Injecao.MapaPrincipal_B[1], C("2.5"));
    EXPECT_EQ(V(1), C("3.75"));
}

// ---- colours, activation, closing, docking -------------------------------------------------------

TEST_F(EuFormTest, EnterPaintsTheControlSkyBlueAndShowsItsHintExitRestoresIt)
{
    TEuEdit e;
    e.setToolTip(QStringLiteral("Tempo de injeção"));
    // Entering also sends the control's tooltip to panel 1 of the window services, recorded as
    // "1:text".
    form.OnEnter(&e);
    EXPECT_EQ(e.Color(), QColor(0xA6, 0xCA, 0xF0));
    EXPECT_EQ(servicos.paineis, QStringList{QStringLiteral("1:Tempo de injeção")});
    form.OnExit(&e);
    EXPECT_EQ(e.Color(), CorHabilitadaPadrao());

    TEuDBGrid g;
    // A grid takes the same colour in its Base palette role.
    form.OnEnter(&g);
    EXPECT_EQ(g.palette().color(QPalette::Base), QColor(0xA6, 0xCA, 0xF0));
}

TEST_F(EuFormTest, ShowTakesThePaletteBackgroundAndActivationLoadsOnlyAnUnchangedForm)
{
    FormContador f;
    f.show();
    EXPECT_EQ(f.palette().color(QPalette::Window), TCores::Fundo());
    // By now one load has happened; after a change is marked, activating again loads nothing more.
    EXPECT_TRUE(f.Ativar());
    f.SetAtivar(false);
    EXPECT_EQ(f.carregados, 1);
    f.SetTemAlteracao(true);
    f.SetAtivar(true);
    EXPECT_EQ(f.carregados, 1);
}

TEST_F(EuFormTest, FormCloseFreesTheFormAndFormCloseQueryRefuses)
{
    QPointer<TEuForm> f = new TEuForm;
    f->show();
    // FormCloseQuery refuses, so Close returns false and the form stays visible.
    f->OnCloseQuery = [&](QObject *s, bool &pode) { f->FormCloseQuery(s, pode); };
    EXPECT_FALSE(f->Close());
    EXPECT_TRUE(f->isVisible());
    f->OnCloseQuery = nullptr;
    f->OnClose = [&](QObject *s, TCloseAction &a) { f->FormClose(s, a); };
    EXPECT_TRUE(f->CloseQuery());
    EXPECT_TRUE(f->Close());
    // The form is freed through a deferred delete event; delivering the pending ones lets the
    // QPointer turn null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
}

TEST_F(EuFormTest, Command255DocksTheFormBackIntoItsPageOthersActAsUsual)
{
    TPaginaEditor pagina;
    auto *f = new TEuForm(&pagina);
    f->SetDono(&pagina);
    // The page owns the form, which is then made a top-level window as when undocked.
    f->setParent(nullptr, Qt::Window); // undocked
    // The docking command hands the owning page and the form to the window services, once.
    f->WMSysCommand(ComandoAcoplar);
    ASSERT_EQ(servicos.acoplados.size(), 1);
    EXPECT_EQ(servicos.acoplados[0].first, &pagina);
    EXPECT_EQ(servicos.acoplados[0].second, f);

    f->show();
    // Other system commands keep their usual effect and request no docking.
    f->WMSysCommand(SC_MINIMIZE);
    EXPECT_TRUE(f->windowState() & Qt::WindowMinimized);
    EXPECT_EQ(servicos.acoplados.size(), 1);

    // Not owned by a page of the page list: an invalid cast.
    TEuForm solto;
    EXPECT_THROW(solto.WMSysCommand(ComandoAcoplar), Exception);
    // f lost its parent when it was undocked, so the page would not delete it.
    delete f;
}

TEST_F(EuFormTest, XValueIndexIsTheFirstVisiblePointRightOfThePixelElseTheLastVisible)
{
    TGraficoLinhas grafico;
    grafico.resize(400, 300);
    TSerieLinha &s = grafico.Modelo().AdicionarSerie(QStringLiteral("A"), Qt::cyan);
    for (int x = 0; x <= 10; ++x) s.Add(x, x * 2);
    // Only x from 2 to 8 is visible.
    grafico.Modelo().EixoX().SetFaixa(2, 8);
    grafico.Atualizar();
    // The pixel of 4.5 gives index 5, the first point to its right; the pixel of 1, left of the
    // view, gives 2, the first visible point; the pixel of 9.5, past the view, gives 8, the last
    // visible point.
    EXPECT_EQ(form.GetXValueIndex(&grafico, s, int(grafico.PixelX(4.5))), 5);
    EXPECT_EQ(form.GetXValueIndex(&grafico, s, int(grafico.PixelX(1))), 2);
    EXPECT_EQ(form.GetXValueIndex(&grafico, s, int(grafico.PixelX(9.5))), 8);
    TSerieLinha &vazia = grafico.Modelo().AdicionarSerie(QStringLiteral("B"), Qt::red);
    // An empty series has no point to choose and gives -1.
    EXPECT_EQ(form.GetXValueIndex(&grafico, vazia, 10), -1);
}

} // namespace
