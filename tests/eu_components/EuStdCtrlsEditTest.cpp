// TEuEdit: typed values, the key filter, the canonical form, validation on leaving
// the field and the text shown while it has no focus (Brazilian number format).
#include "EuStdCtrls.h"
#include "ModalHelper.h"
#include "uLanguageFixture.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Types text character by character; QTest only knows keys for ASCII characters.
void Digitar(QWidget *w, const QString &texto)
{
    // ASCII characters go through keyClick, which maps them to keys. Any other character is sent
    // as a key press with Key_unknown that carries the character as its text, so the edit's filter
    // still sees it as typed.
    for (QChar ch : texto) {
        if (ch.unicode() < 128) {
            QTest::keyClick(w, char(ch.unicode()));
        } else {
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &tecla);
        }
    }
}

// Sets the Brazilian format (comma as the decimal point, day/month/year) and fixes the clock at
// noon on 10 June 2022, so dates typed in part are completed from that month and year. TearDown
// undoes both for the tests that follow.
class TEuEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AplicarFormatoBrasileiro();
        SetClock([] { return EncodeDate(2022, 6, 10) + 0.5; });
    }
    void TearDown() override
    {
        SetClock({});
        RestaurarFormatoPadrao();
    }
};

// An empty text is null and reads as zero for every numeric, date and time type. Of the readers
// called here, only AsTimeZone throws on it.
TEST_F(TEuEditTest, StartsAsAnEmptyLeftAlignedStringField)
{
    TEuEdit e;
    EXPECT_EQ(e.DataType(), dtString);
    EXPECT_EQ(e.Alignment(), Qt::AlignLeft);
    EXPECT_TRUE(e.TrimText());
    EXPECT_TRUE(e.ValidateOnExit());
    EXPECT_FALSE(e.Required());
    EXPECT_FALSE(e.Validated());
    EXPECT_EQ(e.Color(), CorHabilitadaPadrao());
    EXPECT_EQ(e.DisabledColor(), CorDesabilitadaPadrao());

    EXPECT_TRUE(e.IsNull());
    EXPECT_EQ(e.AsFloat(), 0);
    EXPECT_EQ(e.AsInteger(), 0);
    EXPECT_EQ(e.AsCurrency(), Currency());
    EXPECT_EQ(e.AsDate(), 0);
    EXPECT_EQ(e.AsTime(), 0);
    EXPECT_EQ(e.DisplayText(), QString());
    EXPECT_THROW(e.AsTimeZone(), EConvertError);
}

TEST_F(TEuEditTest, TypedValuesReadAndWriteTheText)
{
    TEuEdit e;
    // Currency keeps four decimals as raw units of 1/10000, so 1.23456 becomes 12346. 0.00005 is
    // exactly half of one unit, and going to even gives 0. Raw 15000 is written as "1,5", with
    // trailing zeros dropped.
    e.setText(QStringLiteral("1,23456"));
    EXPECT_EQ(e.AsCurrency(), Currency::fromRaw(12346));
    e.setText(QStringLiteral("0,00005")); // a tie at the fourth decimal goes to even
    EXPECT_EQ(e.AsCurrency(), Currency::fromRaw(0));
    e.SetAsCurrency(Currency::fromRaw(15000));
    EXPECT_EQ(e.text(), QStringLiteral("1,5"));
    e.SetAsFloat(-0.25);
    EXPECT_EQ(e.text(), QStringLiteral("-0,25"));
    EXPECT_DOUBLE_EQ(e.AsFloat(), -0.25);
    e.SetAsInteger(-42);
    EXPECT_EQ(e.AsInteger(), -42);
    e.SetAsDate(EncodeDate(2022, 5, 1));
    EXPECT_EQ(e.text(), QStringLiteral("01/05/2022"));
    // Six digits read as ddmmyy, so "010522" is 1 May 2022.
    e.setText(QStringLiteral("010522"));
    EXPECT_EQ(e.AsDate(), EncodeDate(2022, 5, 1));
    // A date-time with no time of day is written as the date alone.
    e.SetAsDateTime(EncodeDate(2022, 5, 1));
    EXPECT_EQ(e.text(), QStringLiteral("01/05/2022"));
    e.SetAsDateTime(EncodeDate(2022, 5, 1) + EncodeTime(9, 30, 0, 0));
    EXPECT_EQ(e.text(), QStringLiteral("01/05/2022 09:30:00"));
    EXPECT_DOUBLE_EQ(e.AsDateTime(), EncodeDate(2022, 5, 1) + EncodeTime(9, 30, 0, 0));
    e.SetAsTime(EncodeTime(9, 30, 15, 0));
    EXPECT_EQ(e.text(), QStringLiteral("09:30:15"));
    // AsShortTime drops the seconds, so 09:30:15 reads as 09:30.
    EXPECT_DOUBLE_EQ(e.AsShortTime(), EncodeTime(9, 30, 0, 0));
    e.SetAsShortTime(EncodeTime(9, 30, 15, 0));
    EXPECT_EQ(e.text(), QStringLiteral("09:30"));
    // The time zone is in minutes: -180 is written as -03:00.
    e.SetAsTimeZone(-180);
    EXPECT_EQ(e.text(), QStringLiteral("-03:00"));
    EXPECT_EQ(e.AsTimeZone(), -180);

    // Writing sets the text only: no validation, and the last check no longer holds.
    e.SetValidated(true);
    e.SetAsString(QStringLiteral("x"));
    EXPECT_FALSE(e.Validated());
    // A pasted full stop is the decimal point too; two separators are no number.
    e.setText(QStringLiteral("1.5"));
    EXPECT_DOUBLE_EQ(e.AsFloat(), 1.5);
    EXPECT_EQ(e.AsCurrency(), Currency::fromRaw(15000));
    e.setText(QStringLiteral("1.234,5"));
    EXPECT_THROW(e.AsFloat(), EConvertError);
    EXPECT_THROW(e.AsCurrency(), EConvertError);
}

struct CasoTecla {
    TEuDataType tipo;
    const char16_t *digitado;
    const char16_t *esperado;
};

TEST_F(TEuEditTest, KeyFilterKeepsOnlyTheCharactersOfTheType)
{
    // Each row types the first string into a field of that type and expects only the second to
    // remain. For example, a date keeps digits and '/' but refuses ':' and letters, and a short
    // time refuses '-'.
    const CasoTecla casos[] = {
        // A typed '.' is the decimal point as ',' is; a whole number lets both through
        // so that a fraction is refused on validation instead of becoming another number.
        {dtInteger, u"1a2-+.,", u"12-+.,"},
        {dtFloat, u"1.5x", u"1,5"},
        {dtCurrency, u"-3.75e", u"-3,75"},
        {dtDate, u"01/02:x2023", u"01/022023"},
        {dtDateTime, u"01/02/2023 10:30", u"01/02/2023 10:30"},
        {dtTime, u"10:3a0 ", u"10:30"},
        {dtShortTime, u"1-0:00", u"10:00"},
        {dtTimeZone, u"-03:0a0", u"-03:00"},
        {dtString, u"Aç€ b", u"Aç€ b"},
        {dtFloat, u"1€²", u"1"}, // no digits or separators outside 0..9 and the settings' ones
    };
    for (const CasoTecla &c : casos) {
        TEuEdit e;
        e.SetDataType(c.tipo);
        Digitar(&e, QString::fromUtf16(c.digitado));
        EXPECT_EQ(e.text(), QString::fromUtf16(c.esperado)) << "type " << int(c.tipo);
    }

    // SetValidChars narrows a string field to exactly those characters, and the check is
    // case-sensitive: 'x' and 'b' are refused.
    TEuEdit s;
    s.SetValidChars(QStringLiteral("AB"));
    QTest::keyClicks(&s, QStringLiteral("AxBbA"));
    EXPECT_EQ(s.text(), QStringLiteral("ABA"));
    QTest::keyClick(&s, Qt::Key_Backspace); // control keys always pass
    EXPECT_EQ(s.text(), QStringLiteral("AB"));
}

TEST_F(TEuEditTest, KeyHandlersSeeAndChangeWhatIsTyped)
{
    TEuEdit e;
    e.SetDataType(dtInteger);
    QString vistos;
    // The handler runs after the type filter. The refused 'x' reaches it as a null character
    // (recorded as '_'), and changing '5' to '6' changes what is inserted.
    e.OnKeyPress = [&](QObject *, QChar &k) {
        vistos += k.isNull() ? QChar(u'_') : k;
        if (k == u'5') k = u'6';
    };
    int setas = 0;
    // Setting key to 0 swallows the arrow. It counts once and adds nothing to vistos, which only
    // sees characters.
    e.OnKeyDown = [&](QObject *, int &key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Up) {
            ++setas;
            key = 0;
        }
    };
    QTest::keyClicks(&e, QStringLiteral("1x5"));
    QTest::keyClick(&e, Qt::Key_Up);
    EXPECT_EQ(vistos, QStringLiteral("1_5"));
    EXPECT_EQ(e.text(), QStringLiteral("16"));
    EXPECT_EQ(setas, 1);
}

// The limit of 5 stops typing at "12345". SetAsFloat may write 7 characters, and while the text is
// over the limit typing is refused but Backspace still works. Typing over a selection is cut to 5,
// so "9,87654" becomes "9,876".
TEST_F(TEuEditTest, LengthLimitAppliesToTypingOnly)
{
    TEuEdit e;
    e.SetDataType(dtFloat);
    e.SetMaxLength(5);
    QTest::keyClicks(&e, QStringLiteral("1234567"));
    EXPECT_EQ(e.text(), QStringLiteral("12345"));

    e.SetAsFloat(12.3456);
    EXPECT_EQ(e.text(), QStringLiteral("12,3456"));
    e.end(false);
    QTest::keyClick(&e, Qt::Key_9);
    EXPECT_EQ(e.text(), QStringLiteral("12,3456"));
    QTest::keyClick(&e, Qt::Key_Backspace);
    EXPECT_EQ(e.text(), QStringLiteral("12,345"));
    e.selectAll();
    QTest::keyClicks(&e, QStringLiteral("9,87654"));
    EXPECT_EQ(e.text(), QStringLiteral("9,876"));
}

struct CasoFormato {
    TEuDataType tipo;
    const char *texto;
    const char *canonico;
};

// Validate rewrites the text. Currency rounds to four places and drops trailing zeros, and spaces
// are trimmed. Leading zeros and '+' go. A lone day takes June 2022 from the clock, a two-digit
// year becomes 20yy, four time digits are hhmm, and a time zone gets its sign and two-digit hours.
TEST_F(TEuEditTest, ValidateRewritesTheTextInItsCanonicalForm)
{
    const CasoFormato casos[] = {
        {dtCurrency, "1,50000", "1,5"},
        {dtCurrency, "0,123456", "0,1235"},
        {dtFloat, " 2,50 ", "2,5"},
        {dtInteger, "007", "7"},
        {dtInteger, "+12", "12"},
        {dtDate, "150522", "15/05/2022"},
        {dtDate, "15", "15/06/2022"},
        {dtDate, "1/2/23", "01/02/2023"},
        {dtDateTime, "15/05/2022 10:30", "15/05/2022 10:30:00"},
        {dtTime, "0930", "09:30:00"},
        {dtShortTime, "093015", "09:30"},
        {dtTimeZone, "-3", "-03:00"},
        {dtTimeZone, "0530", "+05:30"},
        {dtString, "  ab c\t", "ab c"},
    };
    for (const CasoFormato &c : casos) {
        TEuEdit e;
        e.SetDataType(c.tipo);
        e.setText(QString::fromUtf8(c.texto));
        e.Validate();
        EXPECT_EQ(e.text(), QString::fromUtf8(c.canonico)) << c.texto;
        EXPECT_TRUE(e.Validated());
    }
}

// A refused text throws EConvertError and stays exactly as typed. "320122" has day 32, "093" and
// "330" have three digits, and "25" is hour 25.
TEST_F(TEuEditTest, ValidateRejectsTextOfTheWrongKind)
{
    const CasoFormato casos[] = {
        {dtFloat, "1,,2", ""}, {dtInteger, "--1", ""}, {dtDate, "320122", ""},
        {dtTime, "093", ""},   {dtTime, "25", ""},     {dtTimeZone, "330", ""},
    };
    for (const CasoFormato &c : casos) {
        TEuEdit e;
        e.SetDataType(c.tipo);
        e.setText(QString::fromUtf8(c.texto));
        EXPECT_THROW(e.Validate(), EConvertError) << c.texto;
        EXPECT_FALSE(e.Validated());
        EXPECT_EQ(e.text(), QString::fromUtf8(c.texto));
    }
}

// Reading a field whose text is no value of its type (a page reading a refused text on
// "Salvar", a step over it) tells the tuner which field and why, in his language: never the
// converter's words for programmers ("'4,3244,' is not a valid floating point value").
TEST_F(TEuEditTest, AReadingOfATextThatIsNoValueNamesTheFieldAndWhyInTheUsersLanguage)
{
    // A non-empty label prefixes the message with "label: ". A label that already ends in ':' is
    // not given a second one, and an empty label leaves the message alone.
    const struct {
        const char *idioma;
        TEuDataType tipo;
        const char *texto;
        const char *rotulo;
        const char *erro;
    } casos[] = {
        {"BR", dtCurrency, "4,3244,", "Deadtime A", "Deadtime A: O campo aceita só números."},
        {"BR", dtFloat, ",", "", "Informe um número."},
        {"BR", dtInteger, "4,5", "Rotação:", "Rotação: O campo aceita só números inteiros."},
        {"BR", dtDate, "320122", "Data", "Data: Informe uma data válida."},
        {"EN", dtCurrency, "26-3", "Speed", "Speed: The field accepts numbers only."},
        {"FR", dtFloat, "-", "Temps", "Temps\u00A0: Indiquez un nombre."},
        {"ES", dtInteger, "5x", "", "El campo solo acepta números."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.idioma) + " " + c.texto);
        IdiomaNoConfig idioma(QString::fromLatin1(c.idioma));
        TEuEdit e;
        e.SetDataType(c.tipo);
        e.SetLabelCaption(QString::fromUtf8(c.rotulo));
        e.setText(QString::fromUtf8(c.texto));
        try {
            switch (c.tipo) {
            case dtCurrency: e.AsCurrency(); break;
            case dtFloat: e.AsFloat(); break;
            case dtInteger: e.AsInteger(); break;
            // The only other type in the table is dtDate, read through AsDate.
            default: e.AsDate(); break;
            }
            ADD_FAILURE() << "read without an error";
        } catch (const EConvertError &erro) {
            EXPECT_EQ(erro.message(), QString::fromUtf8(c.erro));
        }
    }
}

// With SetStrZero(3) an integer field ignores the padding. A string field pads "7" to "007" and
// keeps the first three digits of "12345". Text that is not all digits, such as "7a", is left as
// it is.
TEST_F(TEuEditTest, StrZeroPadsDigitsButOnlyTextFieldsKeepTheZeros)
{
    TEuEdit n;
    n.SetDataType(dtInteger);
    n.SetStrZero(3);
    n.setText(QStringLiteral("7"));
    n.Validate();
    EXPECT_EQ(n.text(), QStringLiteral("7"));

    TEuEdit s;
    s.SetStrZero(3);
    s.setText(QStringLiteral("7"));
    s.Validate();
    EXPECT_EQ(s.text(), QStringLiteral("007"));
    s.setText(QStringLiteral("12345"));
    s.Validate();
    EXPECT_EQ(s.text(), QStringLiteral("123"));
    s.setText(QStringLiteral("7a"));
    s.Validate();
    EXPECT_EQ(s.text(), QStringLiteral("7a"));
}

// TrimText is on by default, so spaces alone count as blank. The message quotes the label once one
// is set.
TEST_F(TEuEditTest, RequiredFieldNamesItsCaption)
{
    TEuEdit e;
    e.SetRequired(true);
    e.setText(QStringLiteral("   "));
    try {
        e.Validate();
        FAIL() << "an empty required field passed";
    } catch (const Exception &x) {
        EXPECT_EQ(x.message(), QStringLiteral("O campo não pode ficar em branco"));
    }
    e.SetLabelCaption(QStringLiteral("Nome"));
    try {
        e.Validate();
        FAIL() << "an empty required field passed";
    } catch (const Exception &x) {
        EXPECT_EQ(x.message(), QStringLiteral("O campo 'Nome' não pode ficar em branco"));
    }
    EXPECT_FALSE(e.Validated());
}

// After the first success, a second Validate with the text unchanged skips the handler, so the
// count stays 1. An exception thrown by the handler reaches the caller and leaves Validated false.
TEST_F(TEuEditTest, OnValidateRunsOncePerChangeAndMayReject)
{
    TEuEdit e;
    e.SetDataType(dtInteger);
    int chamadas = 0;
    e.OnValidate = [&](QObject *sender) {
        EXPECT_EQ(sender, &e);
        ++chamadas;
        if (e.AsInteger() > 10) throw Exception(QStringLiteral("Valor acima do limite"));
    };
    e.setText(QStringLiteral("5"));
    e.Validate();
    e.Validate();
    EXPECT_EQ(chamadas, 1);
    e.setText(QStringLiteral("50"));
    EXPECT_THROW(e.Validate(), Exception);
    EXPECT_FALSE(e.Validated());
    EXPECT_EQ(chamadas, 2);
}

// The display format only affects DisplayText, never the text. A text that does not parse is shown
// as it is, and an empty format shows the canonical form. Separators follow the Brazilian
// settings: "#,##0.000" gives "1.234,500". A string field shows its raw text.
TEST_F(TEuEditTest, DisplayTextFormatsTheValueAndNeverFails)
{
    TEuEdit e;
    e.SetDataType(dtFloat);
    e.setText(QStringLiteral("2,5"));
    e.SetDisplayFormat(QStringLiteral("0.00"));
    EXPECT_EQ(e.DisplayText(), QStringLiteral("2,50"));
    EXPECT_EQ(e.text(), QStringLiteral("2,5"));
    e.setText(QStringLiteral("abc"));
    EXPECT_EQ(e.DisplayText(), QStringLiteral("abc"));

    e.SetDataType(dtInteger);
    e.setText(QStringLiteral("35"));
    e.SetDisplayFormat(QStringLiteral("0%"));
    EXPECT_EQ(e.DisplayText(), QStringLiteral("35%"));
    e.SetDataType(dtCurrency);
    e.setText(QStringLiteral("1234,5"));
    e.SetDisplayFormat(QStringLiteral("#,##0.000"));
    EXPECT_EQ(e.DisplayText(), QStringLiteral("1.234,500"));
    e.SetDataType(dtTimeZone);
    e.SetAsTimeZone(-180);
    e.SetDisplayFormat(QStringLiteral("hh'h'nn"));
    EXPECT_EQ(e.DisplayText(), QStringLiteral("-03h00"));
    e.SetDataType(dtDate);
    e.setText(QStringLiteral("150522"));
    e.SetDisplayFormat(QString());
    EXPECT_EQ(e.DisplayText(), QStringLiteral("15/05/2022"));
    e.SetDisplayFormat(QStringLiteral("dd-mm"));
    EXPECT_EQ(e.DisplayText(), QStringLiteral("15-05"));
    e.SetDataType(dtString);
    EXPECT_EQ(e.DisplayText(), QStringLiteral("150522"));
}

// Numeric types default to right alignment and dates to left. An alignment set after SetDataType
// is kept.
TEST_F(TEuEditTest, NumericTypesRightAlignTheUnfocusedText)
{
    TEuEdit e;
    e.SetDataType(dtFloat);
    EXPECT_EQ(e.Alignment(), Qt::AlignRight);
    e.SetDataType(dtDate);
    EXPECT_EQ(e.Alignment(), Qt::AlignLeft);
    e.SetDataType(dtInteger);
    e.SetAlignment(Qt::AlignHCenter); // a form may set its own afterwards
    EXPECT_EQ(e.Alignment(), Qt::AlignHCenter);

    // The unfocused edit paints its display text on the aligned side.
    e.resize(120, 24);
    e.setText(QStringLiteral("7"));
    // Grabs the unfocused edit and finds the leftmost and rightmost columns whose pixels differ
    // from the background sampled at mid-width, row 2, skipping a 4 px border. Right alignment
    // must start past x 60 of 120, and left alignment must end before it. The last two checks make
    // sure some ink was found at all.
    auto tinta = [&](Qt::Alignment a) {
        e.SetAlignment(a);
        const QImage img = e.grab().toImage();
        const QRgb fundo = img.pixel(img.width() / 2, 2);
        int esquerda = img.width(), direita = -1;
        for (int x = 4; x < img.width() - 4; ++x)
            for (int y = 4; y < img.height() - 4; ++y)
                if (img.pixel(x, y) != fundo) {
                    esquerda = std::min(esquerda, x);
                    direita = std::max(direita, x);
                }
        return std::pair(esquerda, direita);
    };
    const auto [e1, d1] = tinta(Qt::AlignRight);
    EXPECT_GT(e1, 60);
    const auto [e2, d2] = tinta(Qt::AlignLeft);
    EXPECT_LT(d2, 60);
    EXPECT_GE(d1, 0);
    EXPECT_GE(e2, 0);
}

// ---- leaving the field ------------------------------------------------------------------

class SaidaDoCampo : public TEuEditTest {
protected:
    // The window must be shown and active before focus moves take effect, so SetUp waits for it.
    // Then it gives a the focus, which makes the later move to b an exit from a.
    void SetUp() override
    {
        TEuEditTest::SetUp();
        janela.resize(300, 100);
        a = new TEuEdit(&janela);
        a->setGeometry(10, 10, 100, 21);
        b = new TEuEdit(&janela);
        b->setGeometry(10, 50, 100, 21);
        janela.show();
        janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
        a->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(a->hasFocus());
    }
    QWidget janela;
    TEuEdit *a = nullptr;
    TEuEdit *b = nullptr;
};

// Moving the focus to b validates a, so "2,50" is rewritten as "2,5" and the focus does move.
TEST_F(SaidaDoCampo, AValidTextIsRewrittenWhenTheUserLeaves)
{
    a->SetDataType(dtFloat);
    QTest::keyClicks(a, QStringLiteral("2,50"));
    b->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(a->text(), QStringLiteral("2,5"));
    EXPECT_TRUE(a->Validated());
    EXPECT_TRUE(b->hasFocus());
}

// For each case, leaving a with a wrong text shows exactly one box. The box carries the bare
// message (no label is set) in the chosen language, never the converter's wording. After Ok, the
// focus goes back to a with the whole text selected, the text unchanged, and OnValidate not
// called.
TEST_F(SaidaDoCampo, AnInvalidTextIsRefusedInTheUsersLanguageAndKeepsTheFocus)
{
    const struct {
        TEuDataType tipo;
        const char *digitado;
        const char *idioma;
        const char *mensagem;
    } casos[] = {
        {dtFloat, "1,,2", "BR", "O campo aceita só números."},
        {dtFloat, "1,,2", "EN", "The field accepts numbers only."},
        {dtCurrency, "--3", "FR", "Le champ n'accepte que des nombres."},
        // No number at all, or no number given.
        {dtInteger, "1-2", "ES", "El campo solo acepta números."},
        {dtInteger, "-", "BR", "Informe um número."},
        {dtFloat, "+", "EN", "Enter a number."},
        {dtInteger, "4,5", "BR", "O campo aceita só números inteiros."},
        {dtInteger, "4,5", "EN", "The field accepts whole numbers only."},
        {dtDate, "31/02/2026", "BR", "Informe uma data válida."},
        {dtDate, "99/99", "FR", "Indiquez une date valide."},
        {dtTime, "2599", "EN", "Enter a valid time."},
        {dtShortTime, "9999", "ES", "Indique una hora válida."},
        {dtDateTime, "1/1/2026 25:00", "BR", "Informe uma data e hora válidas."},
    };
    for (const auto &c : casos) {
        IdiomaNoConfig idioma(QString::fromLatin1(c.idioma));
        // Puts the focus back on a before changing it, so the next move to b counts as leaving the
        // field.
        a->setFocus(Qt::TabFocusReason);
        a->clear();
        a->SetDataType(c.tipo);
        int validados = 0;
        a->OnValidate = [&](QObject *) { ++validados; };
        QTest::keyClicks(a, QString::fromUtf8(c.digitado));
        {
            ModalScript modal;
            modal.clickOk();
            b->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(modal.shown().size(), 1) << c.digitado;
            EXPECT_EQ(modal.last().text, QString::fromUtf8(c.mensagem)) << c.digitado << " " << c.idioma;
            EXPECT_FALSE(modal.last().text.contains(QStringLiteral("not a valid"))) << c.digitado;
            EXPECT_FALSE(modal.last().text.contains(QStringLiteral("Invalid argument"))) << c.digitado;
        }
        EXPECT_EQ(janela.focusWidget(), a) << c.digitado;
        EXPECT_EQ(a->text(), QString::fromUtf8(c.digitado));
        EXPECT_EQ(a->selectedText(), QString::fromUtf8(c.digitado));
        EXPECT_FALSE(a->Validated());
        EXPECT_EQ(validados, 0) << "nothing is handed on";
        // Cleared because the handler captures validados, a local of this iteration.
        a->OnValidate = nullptr;
    }

    // Switching windows is no move between fields: no second message.
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    ASSERT_TRUE(a->hasFocus());
    ModalScript nenhum;
    QWidget outra;
    outra.show();
    outra.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&outra));
    EXPECT_TRUE(nenhum.shown().isEmpty());
}

// With validation on exit off, no box appears and the wrong text stays. A valid "+08" is still
// rewritten as "8" when the focus leaves, but Validated stays false.
TEST_F(SaidaDoCampo, WithoutValidationAWrongTextStaysAsTyped)
{
    a->SetDataType(dtInteger);
    a->SetValidateOnExit(false);
    QTest::keyClicks(a, QStringLiteral("1-2"));
    ModalScript nenhum;
    b->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(a->text(), QStringLiteral("1-2"));
    EXPECT_TRUE(b->hasFocus());
    a->setFocus(Qt::TabFocusReason);
    a->setText(QStringLiteral("+08"));
    b->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(a->text(), QStringLiteral("8"));
    EXPECT_FALSE(a->Validated());
}

// Taking the focus with the mouse also selects the whole text. OnEnter fires on entering b and
// OnExit when a takes the focus back, in that order.
TEST_F(SaidaDoCampo, EnteringSelectsAllAndFiresTheEvents)
{
    QStringList eventos;
    b->OnEnter = [&](QObject *) { eventos << QStringLiteral("enter"); };
    b->OnExit = [&](QObject *) { eventos << QStringLiteral("exit"); };
    b->setText(QStringLiteral("abc"));
    b->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(b->selectedText(), QStringLiteral("abc"));
    a->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(eventos, (QStringList{QStringLiteral("enter"), QStringLiteral("exit")}));
}

} // namespace
