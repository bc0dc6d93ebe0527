// The one-row correction editors on a map decoded from the default image: fuel by
// air and engine temperature, by rpm, compensation by TPS and by MAP, ignition by
// temperature, by MAP and by TPS, and dwell. Each case names its editor.
#include "MapaDeTeste.h"
#include "ModalHelper.h"
#include "EuStdCtrlsEdit.h"
#include "IServicosJanela.h"
#include "uConfigLocal.h"
#include "uCores.h"
#include "uFormBase.h"
#include "uFormCompensacaoPorTPS.h"
#include "uFormCorrecaoPorRotacao.h"
#include "uFormDwell.h"
#include "uFormIGCorrecaoMapTps.h"
#include "uFormIGCorrecaoTPS.h"
#include "uFormIGCorrecaoTemperatura.h"
#include "uFormIJTempAr.h"
#include "uFormIJTempMotor.h"
#include "uFormInjecaoMSDlg.h"
#include "uFormPercentualDlg.h"
#include "uFormPontoDlg.h"
#include "uMenuLateral.h"
#include "uRegistroFormularios.h"

#include <QAction>
#include <QLabel>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Tests the one-row correction editors by building each one from a table of names, seeding the map
// through a Preparo callback before the form exists, and then driving it with keys, pop-up actions
// and modal dialogs scripted through ModalScript. The Correcoes fixture holds one form at a time.
// Abrir replaces it, so Celula, Celulas and Selecionar always act on the latest editor, and they
// read grid row 1, the values, while row 0 carries the column captions. Three flags from the table
// go into the form before it is shown, and they pick the variant of the classes that serve two
// entries. The checks cover grid text, map lists, chart models and the encoded image after Salvar.
struct EditorDaBase {
    const char *nome;
    std::function<TformBase *()> criar;
    // Abrir copies this into FTempMotor. Only the IGTempMotor entry sets it, which tells it apart
    // from IGTempAr, since both entries build the same class.
    bool tempMotor = false;
    bool tempAr = false;
    // Only IGCorrecaoMAP sets this. The save test later clears FMAP on an open page to show that
    // the page then writes nothing.
    bool map = false;
};

// The flags default to false unless an entry gives them. The first entry also serves as E's
// fallback when a name is unknown.
const EditorDaBase editores[] = {
    {"IJTempAr", [] { return new TformIJTempAr; }},
    {"IJTempMotor", [] { return new TformIJTempMotor; }},
    {"CorrecaoPorRPM", [] { return new TformCorrecaoPorRPM; }},
    {"CompensacaoPorTPS", [] { return new TformCompensacaoPorTPS; }},
    {"CompensacaoPorMAP", [] { return new TformCompensacaoPorMAP; }},
    {"IGTempMotor", [] { return new TformIGCorrecaoTemperatura; }, true, false},
    {"IGTempAr", [] { return new TformIGCorrecaoTemperatura; }, false, true},
    {"IGCorrecaoMAP", [] { return new TformIGCorrecaoMapTps; }, false, false, true},
    {"IGCorrecaoTPS", [] { return new TFormIGCorrecaoTPS; }},
    {"Dwell", [] { return new TformDwell; }},
};

// Looks up the entry by a linear search on its name. An unknown name records a non-fatal failure
// and returns the first entry, so the test keeps running on the IJTempAr editor.
const EditorDaBase &E(const QString &nome)
{
    for (const EditorDaBase &e : editores)
        if (nome == QLatin1String(e.nome)) return e;
    ADD_FAILURE() << "no editor " << nome.toStdString();
    return editores[0];
}

using Preparo = std::function<void(TZembrax &)>;

// The status panel of a main window, for the dwell reset.
class Janela : public IServicosJanela {
public:
    // Keeps every StatusTxt text in arrival order, so a test can check that a reset reports
    // exactly one message.
    QStringList status;
    void StatusTxt(const QString &t) override { status << t; }
    void StatusBar(const QString &) override {}
    void TextoPainel(int, const QString &) override {}
    // Panel 1 reports the newest status text. Any other panel, or an empty history, gives an empty
    // string.
    QString Painel(int painel) const override { return painel == 1 && !status.isEmpty() ? status.last() : QString(); }
    void GravarLog(const QString &) override {}
    void MostrarEsconder() override {}
    bool ExisteAlteracao() override { return false; }
    void AcoplarFormulario(QWidget *, QWidget *) override {}
};

// Fixture that owns the editor under test and offers cell helpers that read or select value row 1
// only.
class Correcoes : public EditorTeste {
protected:
    void TearDown() override
    {
        // Destroys the editor before the base fixture's own teardown runs.
        form.reset();
        EditorTeste::TearDown();
    }
    TformBase &Abrir(const QString &nome, const Preparo &preparo = {})
    {
        // Runs before the form is built, so the form loads the already changed values from the
        // map.
        if (preparo) preparo(Mapa());
        const EditorDaBase &e = E(nome);
        // e.criar() is evaluated first, so the previous editor is deleted only after the new one
        // has been constructed.
        form.reset(e.criar());
        // The flags are set after construction and before Mostrar, so the form must read them when
        // it is shown, not in its constructor.
        form->FTempMotor = e.tempMotor;
        form->FTempAr = e.tempAr;
        form->FMAP = e.map;
        Mostrar(form.get());
        return *form;
    }
    // Text of value row 1 in column c. A column past the end of a short list reads as an empty
    // string.
    QString Celula(int c) const { return form->Grid->Cells(c, 1); }
    // Collects columns de through ate inclusive. For example, Celulas(2, 3) gives two strings.
    QStringList Celulas(int de, int ate) const
    {
        QStringList r;
        for (int c = de; c <= ate; ++c) r << Celula(c);
        return r;
    }
    // Selects columns de through ate on value row 1 only.
    void Selecionar(int de, int ate) { form->Grid->SetSelection({de, 1, ate, 1}); }

    std::unique_ptr<TformBase> form;
};

// Opens, saves and compares each editor in turn, so a save that only rewrites unchanged data must
// leave the encoded image alone.
TEST_F(Correcoes, AnUnchangedLoadAndSaveLeavesTheImageAsItWas)
{
    // Every column shown.
    Mapa().Configuracoes.RotacaoMaxima = Currency(20000);
    // These maxima make every column visible: 100 rpm columns and 31 MAP columns, as the count
    // checks below expect.
    Mapa().Configuracoes.PressaoMaxima = Currency(6);
    // Snapshot of the encoded map taken before any editor opens. Every editor is compared against
    // this same snapshot.
    const QByteArray antes = Codificar();
    for (const EditorDaBase &e : editores) {
        SCOPED_TRACE(e.nome);
        Abrir(QLatin1String(e.nome));
        SalvarImagem(form.get(), QStringLiteral("Correcao") + QLatin1String(e.nome));
        // Marked as changed so that Salvar really writes. The dwell test shows that Salvar does
        // nothing without an edit.
        form->SetTemAlteracao(true);
        form->Salvar();
        // A successful save clears the change flag.
        EXPECT_FALSE(form->TemAlteracao());
        const QByteArray depois = Codificar();
        // Compares the first 896 bytes and reports only the first differing byte for each editor,
        // then moves on.
        for (int i = 0; i < 896; ++i)
            if (depois[i] != antes[i]) {
                ADD_FAILURE() << "byte " << i << ": " << int(uint8_t(depois[i])) << " was " << int(uint8_t(antes[i]));
                break;
            }
    }
    const TZembrax &m = Mapa();
    // After all the saves, each list keeps its full length. A save must not cut a list down to the
    // visible columns.
    EXPECT_EQ(m.Injecao.InjecaoXRPM.Count(), 100);
    EXPECT_EQ(m.Injecao.CorrecaoTempAr.Count(), 21);
    EXPECT_EQ(m.Injecao.CorrecaoTempMotor.Count(), 16);
    EXPECT_EQ(m.Injecao.CompensacaoPorTPS.Count(), 11);
    EXPECT_EQ(m.Ignicao.IgnicaoXMAP.Count(), 31);
    EXPECT_EQ(m.Ignicao.IgnicaoXTempMotor.Count(), 16);
    EXPECT_EQ(m.Ignicao.IgnicaoXTempAr.Count(), 21);
    EXPECT_EQ(m.Ignicao.IgnicaoXTPS.Count(), 11);
}

TEST_F(Correcoes, ColumnsCaptionsAndTitles)
{
    struct Caso {
        const char *editor;
        Preparo preparo;
        int colunas;
        QString primeira, ultima, caption, cabecalho;
    };
    // Headers are padded with 13 spaces. The IGTempAr case expects 11.
    const QString b13(13, u' ');
    const Caso casos[] = {
        {"IJTempAr", {}, 21, "-20°C", "180°C", "Correção por temperatura do ar", b13 + "Correção por temperatura do ar"},
        {"IJTempMotor", {}, 16, "-20°C", "130°C", "Correção por temperatura do motor", b13 + "Correção por temperatura do motor"},
        {"CorrecaoPorRPM", [](TZembrax &m) { m.Configuracoes.RotacaoMaxima = Currency(6000); }, 30, "200", "6000",
         "Correção por rotação", b13 + "Correção por rotação"},
        {"CorrecaoPorRPM", [](TZembrax &m) { m.Configuracoes.RotacaoMaxima = Currency(25000); }, 100, "200",
         "20000", "Correção por rotação", b13 + "Correção por rotação"},
        {"CompensacaoPorTPS", {}, 11, "0%", "100%", "Compensação por TPS", b13 + "Compensação por MAP / TPS"},
        {"CompensacaoPorMAP", {}, 10, "-0,90", "0,00", "Compensação por MAP", b13 + "Compensação por MAP / TPS"},
        {"IGTempMotor", {}, 16, "-20°", "130°", "Correção por temperatura do motor",
         b13 + "Correção por temperatura do motor"},
        {"IGTempAr", {}, 21, "-20°", "180°", "Correção por temperatura do ar",
         QString(11, u' ') + "Correção por temperatura do ar"},
        {"IGCorrecaoMAP", [](TZembrax &m) { m.Configuracoes.PressaoMaxima = Currency(1); }, 15, "-0,90", "1,00",
         "Correção por MAP", b13 + "Correção por MAP"},
        {"IGCorrecaoMAP", [](TZembrax &m) { m.Configuracoes.PressaoMaxima = Currency(6); }, 31, "-0,90", "6,00",
         "Correção por MAP", b13 + "Correção por MAP"},
        {"IGCorrecaoTPS", {}, 11, "0%", "100%", "Correção por TPS", b13 + "Correção por TPS"},
        {"Dwell", {}, 5, "8V", "16V", "Mapa de dwell por tensão de bateria",
         b13 + "Configurações Dwell por tensão de bateria"},
    };
    // The header and the axes' titles a page shows, whatever brought it on screen.
    const auto titulos = [this] {
        // Reads the header, the Y title and the X title together, so one comparison covers all
        // three texts.
        const TModeloGrafico &m = form->Chart->Modelo();
        return QStringList{form->Header->Caption(), m.EixoY().Titulo(), m.EixoX().Titulo()};
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.editor);
        Abrir(QLatin1String(c.editor), c.preparo);
        EXPECT_EQ(form->Grid->ColCount(), c.colunas);
        // Checks that the chart holds one point per grid column.
        EXPECT_EQ(form->Series->Count(), c.colunas);
        EXPECT_EQ(form->Grid->Cells(0, 0), c.primeira);
        EXPECT_EQ(form->Grid->Cells(c.colunas - 1, 0), c.ultima);
        EXPECT_EQ(form->Caption(), c.caption);
        EXPECT_EQ(form->Header->Caption(), c.cabecalho);
        // Shown again, and after a round trip through another language: one text each.
        const QStringList mostrados = titulos();
        // Activating the page again must leave the three texts exactly as they were.
        form->SetAtivar(true);
        EXPECT_EQ(titulos(), mostrados);
        // Switches to English and back to Portuguese, calling Idioma after each switch. The titles
        // must come back unchanged.
        for (TIdioma idioma : {tEN, tBR}) {
            ConfigLocal().SetIdioma(idioma);
            form->Idioma();
        }
        EXPECT_EQ(titulos(), mostrados);
        form->SetAtivar(true);
        EXPECT_EQ(titulos(), mostrados);
    }
}

// Each case seeds entry 2, checks its shown text, presses one key on the selected cell and expects
// a new text. The neighbouring column and the change flag are checked as well.
TEST_F(Correcoes, KeyStepsKeepTheirStepAndTheirRange)
{
    struct Caso {
        const char *editor;
        Preparo preparo;
        QString inicio;
        int tecla;
        Qt::KeyboardModifiers mod;
        QString esperado;
    };
    // Each helper returns a Preparo that seeds entry 2 of one list. Air entries are stored as
    // quarter percents: ar(-5) shows "-1,25" and ar(98) shows "24,50".
    const auto ar = [](int8_t q) { return [q](TZembrax &m) { m.Injecao.CorrecaoTempAr[2] = q; }; };
    const auto motor = [](int8_t v) { return [v](TZembrax &m) { m.Injecao.CorrecaoTempMotor[2] = v; }; };
    const auto rpm = [](int8_t v) { return [v](TZembrax &m) { m.Injecao.InjecaoXRPM[2] = v; }; };
    const auto comp = [](int8_t v) { return [v](TZembrax &m) { m.Injecao.CompensacaoPorTPS[2] = v; }; };
    const auto igMotor = [](const char *g) {
        return [g](TZembrax &m) { m.Ignicao.IgnicaoXTempMotor[2] = Currency::fromString(g); };
    };
    const auto igMap = [](const char *g) { return [g](TZembrax &m) { m.Ignicao.IgnicaoXMAP[2] = Currency::fromString(g); }; };
    const auto igTps = [](const char *g) { return [g](TZembrax &m) { m.Ignicao.IgnicaoXTPS[2] = Currency::fromString(g); }; };
    // Dwell is stored in microseconds and shown in milliseconds with three decimals: dwell(9995)
    // shows "9,995".
    const auto dwell = [](int us) { return [us](TZembrax &m) { m.Ignicao.ControleDwell.Volt12 = us; }; };
    const Qt::KeyboardModifiers nada = Qt::NoModifier, shift = Qt::ShiftModifier;
    // Rows that start at a limit, such as -100 for IJTempMotor or -25,00 for IJTempAr, expect the
    // step to stay at that limit. The Plus key with the keypad modifier and the Equal key both act
    // as one step up.
    const Caso casos[] = {
        {"IJTempAr", ar(-5), "-1,25", Qt::Key_Up, nada, "-1,00"},
        {"IJTempAr", ar(98), "24,50", Qt::Key_Up, shift, "25,00"},
        {"IJTempAr", ar(-100), "-25,00", Qt::Key_Down, nada, "-25,00"},
        {"IJTempAr", ar(10), "2,50", Qt::Key_Minus, nada, "2,25"},
        {"IJTempMotor", motor(99), "99", Qt::Key_Up, shift, "100"},
        {"IJTempMotor", motor(-100), "-100", Qt::Key_Down, nada, "-100"},
        {"IJTempMotor", motor(5), "5", Qt::Key_Plus, Qt::KeypadModifier, "6"},
        {"IJTempMotor", motor(5), "5", Qt::Key_Equal, nada, "6"},
        {"CorrecaoPorRPM", rpm(99), "99", Qt::Key_Up, shift, "100"},
        {"CorrecaoPorRPM", rpm(-99), "-99", Qt::Key_Down, shift, "-100"},
        {"CompensacaoPorTPS", comp(-3), "-3", Qt::Key_Down, shift, "-5"},
        {"CompensacaoPorMAP", comp(100), "100", Qt::Key_Up, nada, "100"},
        // The image keeps quarter degrees up to 31.75.
        {"IGTempMotor", igMotor("31.5"), "31,50", Qt::Key_Up, shift, "31,75"},
        {"IGTempMotor", igMotor("-29.5"), "-29,50", Qt::Key_Down, shift, "-30,00"},
        {"IGTempAr", [](TZembrax &m) { m.Ignicao.IgnicaoXTempAr[2] = Currency::fromString("1.25"); }, "1,25",
         Qt::Key_Up, nada, "1,50"},
        {"IGCorrecaoMAP", igMap("-29.5"), "-29,50", Qt::Key_Down, shift, "-30,00"},
        {"IGCorrecaoTPS", igTps("10"), "10,00", Qt::Key_Minus, nada, "9,75"},
        {"Dwell", dwell(9995), "9,995", Qt::Key_Up, nada, "10,000"},
        {"Dwell", dwell(50), "0,050", Qt::Key_Down, shift, "0,000"},
        {"Dwell", dwell(3600), "3,600", Qt::Key_Up, shift, "3,700"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.editor), c.inicio).toStdString());
        Abrir(QLatin1String(c.editor), c.preparo);
        // Captured before the key so the test can prove that only the selected column changed.
        const QString vizinho = Celula(3);
        EXPECT_EQ(Celula(2), c.inicio);
        Selecionar(2, 2);
        // Qt::Key(c.tecla) turns the stored int back into a key for QTest.
        QTest::keyClick(form->Grid, Qt::Key(c.tecla), c.mod);
        EXPECT_EQ(Celula(2), c.esperado);
        EXPECT_EQ(Celula(3), vizinho);
        EXPECT_TRUE(form->TemAlteracao());
    }
}

// Steps from the pop-up menu act on columns 2 and 3 together. The expected cursor column depends
// on the editor: 3 for IJTempMotor, 2 for the other two.
TEST_F(Correcoes, PopUpStepsActOnTheSelectionAndTheFuelOnesWalkAlong)
{
    struct Caso {
        const char *editor;
        QStringList antes, depois;
        int cursor; // the current column after the step
        QString mais, menos; // the menu's steps, written as the cells are
    };
    const Caso casos[] = {
        {"IJTempMotor", {"0", "0"}, {"1", "1"}, 3, "Adicionar (+)", "Diminuir (-)"},
        {"IGTempMotor", {"0,00", "0,00"}, {"0,25", "0,25"}, 2, "(+) Adicionar +0,25°", "( - ) Retirar  -0,25°"},
        {"Dwell", {"0,000", "0,000"}, {"0,010", "0,010"}, 2, "(+) Adicionar +0,010 ms", "( - ) Retirar  -0,010 ms"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.editor);
        // Zeroes entries 2 and 3 of all three lists, so whichever editor this case opens starts
        // from zero.
        Abrir(QLatin1String(c.editor), [](TZembrax &m) {
            m.Injecao.CorrecaoTempMotor[2] = m.Injecao.CorrecaoTempMotor[3] = 0;
            m.Ignicao.IgnicaoXTempMotor[2] = m.Ignicao.IgnicaoXTempMotor[3] = Currency();
            m.Ignicao.ControleDwell.Volt12 = m.Ignicao.ControleDwell.Volt14 = 0;
        });
        EXPECT_EQ(Celulas(2, 3), c.antes);
        // The menu captions follow each editor's cell format, for example "+0,25°" for ignition
        // and "+0,010 ms" for dwell.
        EXPECT_EQ(form->popAdicionar->text(), c.mais);
        EXPECT_EQ(form->popDiminuir->text(), c.menos);
        Selecionar(2, 3);
        form->popAdicionar->trigger();
        EXPECT_EQ(Celulas(2, 3), c.depois);
        EXPECT_EQ(form->Grid->Col(), c.cursor);
        // At the last column the cursor stays.
        const int ultima = form->Grid->ColCount() - 1;
        // A step on the last column must leave the cursor there, even in the editor whose cursor
        // moves after a step.
        Selecionar(ultima, ultima);
        form->popDiminuir->trigger();
        EXPECT_EQ(form->Grid->Col(), ultima);
    }
}

// Interpolation over columns 0..3 rewrites all four cells, the last one included. Each cell is the
// first value plus a whole-column step, truncated toward zero.
TEST_F(Correcoes, InterpolationTruncatesItsStepTowardZero)
{
    struct Caso {
        const char *editor;
        Preparo preparo;
        QStringList esperado; // columns 0..3
    };
    // Sets the two ends of the span, columns 0 and 3. Worked example: 0 to 10 gives 10/3 = 3.33,
    // truncated to 3, so the cells become 0, 3, 6 and 9, and the end column drops from 10 to 9.
    const auto motor = [](int8_t a, int8_t b) {
        return [a, b](TZembrax &m) {
            m.Injecao.CorrecaoTempMotor[0] = a;
            m.Injecao.CorrecaoTempMotor[3] = b;
        };
    };
    // Falling spans truncate toward zero too: 10 to 0 uses a step of -3 and gives 10, 7, 4 and 1.
    // For air, the raw span 0 to 10 is 0 to 2,50 percent, and 2.5/3 = 0.83 is truncated to the
    // quarter step 0.75.
    const Caso casos[] = {
        {"IJTempMotor", motor(0, 10), {"0", "3", "6", "9"}},
        {"IJTempMotor", motor(10, 0), {"10", "7", "4", "1"}},
        {"CorrecaoPorRPM",
         [](TZembrax &m) {
             m.Injecao.InjecaoXRPM[0] = -10;
             m.Injecao.InjecaoXRPM[3] = 0;
         },
         {"-10", "-7", "-4", "-1"}},
        {"CompensacaoPorMAP",
         [](TZembrax &m) {
             m.Injecao.CompensacaoPorTPS[0] = 0;
             m.Injecao.CompensacaoPorTPS[3] = 10;
         },
         {"0", "3", "6", "9"}},
        // Quarter percent: 2.5 / 3 truncates to a step of 0.75.
        {"IJTempAr",
         [](TZembrax &m) {
             m.Injecao.CorrecaoTempAr[0] = 0;
             m.Injecao.CorrecaoTempAr[3] = 10;
         },
         {"0,00", "0,75", "1,50", "2,25"}},
        {"IJTempAr",
         [](TZembrax &m) {
             m.Injecao.CorrecaoTempAr[0] = 10;
             m.Injecao.CorrecaoTempAr[3] = 0;
         },
         {"2,50", "1,75", "1,00", "0,25"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.editor);
        Abrir(QLatin1String(c.editor), c.preparo);
        // The selection gives the span, so both end columns take part in the interpolation.
        Selecionar(0, 3);
        form->popInterpolar->trigger();
        EXPECT_EQ(Celulas(0, 3), c.esperado);
        EXPECT_TRUE(form->TemAlteracao());
    }
    // One column changes nothing; Ctrl+I runs it too.
    form->SetTemAlteracao(false);
    Selecionar(1, 1);
    form->popInterpolar->trigger();
    EXPECT_FALSE(form->TemAlteracao());
    EXPECT_EQ(form->popInterpolar->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    Selecionar(0, 3);
    form->Grid->setFocus();
    QTest::keyClick(form->Grid, Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(form->TemAlteracao());
}

// Answers the value dialog of an editor: checks where it started and types a value.
void Digitar(ModalScript &modal, const QString &inicio, const QString &digitado)
{
    // Chooses by dialog class. The percent dialog is checked by its text, the timing dialog by its
    // spin value formatted with two decimals, and the ms dialog by FValor with three decimals.
    // Each branch then types the new value, and the callback always returns Accepted.
    modal.answer([inicio, digitado](QDialog *d) {
        if (auto *p = qobject_cast<TformInjecaoPercentualDlg *>(d)) {
            EXPECT_EQ(p->edtPercentual->text(), inicio);
            p->edtPercentual->setText(digitado);
        } else if (auto *p = qobject_cast<TformPontoDlg *>(d)) {
            EXPECT_EQ(FormatFloat(QStringLiteral("0.00"), p->edtPonto->value()), inicio);
            p->edtPonto->setValue(StrToFloat(digitado));
        } else if (auto *p = qobject_cast<TFormInjecaoMSDlg *>(d)) {
            EXPECT_EQ(FormatFloat(QStringLiteral("0.000"), p->FValor), inicio);
            p->edtMS->setText(digitado);
        } else {
            ADD_FAILURE() << "unexpected dialog " << d->objectName().toStdString();
        }
        return int(QDialog::Accepted);
    });
}

// Enter on columns 3..4 opens the value dialog, seeded from column 3. The typed value is clamped
// and rounded to the field's step, then written to both columns.
TEST_F(Correcoes, TheValueDialogWritesTheSelectionInsideTheFieldsRange)
{
    struct Caso {
        const char *editor;
        Preparo preparo;
        QString inicio, digitado, esperado;
    };
    const auto motor = [](TZembrax &m) { m.Injecao.CorrecaoTempMotor[3] = 7; };
    const auto ar = [](TZembrax &m) { m.Injecao.CorrecaoTempAr[3] = -5; };
    const auto tps = [](TZembrax &m) { m.Ignicao.IgnicaoXTPS[3] = Currency::fromString("2.5"); };
    const auto dwell = [](TZembrax &m) { m.Ignicao.ControleDwell.Volt14 = 3600; };
    // Worked clamps from the rows: IJTempMotor takes 200 as 127 and -300 as -128. Air takes 40 as
    // 31,75, which is 127 quarter percents, and 2,3 as 2,25. Dwell takes 12 as 10,000.
    const Caso casos[] = {
        {"IJTempMotor", motor, "7", "15", "15"},
        {"IJTempMotor", motor, "7", "200", "127"},
        {"IJTempMotor", motor, "7", "-300", "-128"},
        {"CorrecaoPorRPM", [](TZembrax &m) { m.Injecao.InjecaoXRPM[3] = -12; }, "-12", "-150", "-128"},
        {"CompensacaoPorTPS", [](TZembrax &m) { m.Injecao.CompensacaoPorTPS[3] = 4; }, "4", "20", "20"},
        // Quarter percent in the air editor: the dialog shows and takes decimals.
        {"IJTempAr", ar, "-1,25", "2,5", "2,50"},
        {"IJTempAr", ar, "-1,25", "2,3", "2,25"},
        {"IJTempAr", ar, "-1,25", "40", "31,75"},
        {"IGCorrecaoTPS", tps, "2,50", "12,3", "12,25"},
        {"IGCorrecaoTPS", tps, "2,50", "40", "31,75"},
        {"Dwell", dwell, "3,600", "2,5", "2,500"},
        {"Dwell", dwell, "3,600", "12", "10,000"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.editor), c.digitado).toStdString());
        Abrir(QLatin1String(c.editor), c.preparo);
        // Column 1 lies outside the selection, so it must keep its text.
        const QString fora = Celula(1);
        Selecionar(3, 4);
        ModalScript modal;
        Digitar(modal, c.inicio, c.digitado);
        QTest::keyClick(form->Grid, Qt::Key_Return);
        EXPECT_EQ(Celulas(3, 4), (QStringList{c.esperado, c.esperado}));
        EXPECT_EQ(Celula(1), fora);
        // After the write the cursor sits on the last selected column, 4.
        EXPECT_EQ(form->Grid->Col(), 4);
        EXPECT_TRUE(form->TemAlteracao());
    }
}

// Checks which inputs open the value dialog on IJTempMotor, that cancelling leaves the value and
// the change flag alone, and that the ignition-by-temperature editor opens no dialog.
TEST_F(Correcoes, TheDialogOpensOnDigitsEnterAndDoubleClickAndCancelChangesNothing)
{
    Abrir(QStringLiteral("IJTempMotor"), [](TZembrax &m) { m.Injecao.CorrecaoTempMotor[2] = 4; });
    Selecionar(2, 2);
    ModalScript modal;
    // A letter opens nothing; a digit, Backspace, Enter and the menu open the dialog.
    QTest::keyClick(form->Grid, Qt::Key_A);
    EXPECT_TRUE(modal.shown().isEmpty());
    // Queues five rejections: four for digit, Backspace, Enter and the menu, and one for the
    // double click that follows.
    for (int i = 0; i < 5; ++i) modal.result(QDialog::Rejected);
    QTest::keyClick(form->Grid, Qt::Key_5);
    QTest::keyClick(form->Grid, Qt::Key_Backspace);
    QTest::keyClick(form->Grid, Qt::Key_Enter);
    form->popInformarValor->trigger();
    // Exactly four dialogs so far: the letter A opened none.
    ASSERT_EQ(modal.shown().size(), 4);
    EXPECT_EQ(modal.last().className, QStringLiteral("TformInjecaoPercentualDlg"));
    EXPECT_EQ(Celula(2), QStringLiteral("4"));
    EXPECT_FALSE(form->TemAlteracao());
    // The double click is emitted as the grid's own signal instead of being simulated with the
    // mouse.
    emit form->Grid->DuploClique();
    EXPECT_EQ(modal.shown().size(), 5);

    // The ignition-by-temperature editors have no dialog: Enter and digits do nothing.
    Abrir(QStringLiteral("IGTempMotor"));
    Selecionar(2, 2);
    QTest::keyClick(form->Grid, Qt::Key_5);
    QTest::keyClick(form->Grid, Qt::Key_Return);
    // The count stays at five, so neither the digit nor Return opened a dialog in IGTempMotor.
    EXPECT_EQ(modal.shown().size(), 5);
}

// A page that asks to zero its corrections names them as its header names the page, in each
// language.
TEST_F(Correcoes, TheZeroQuestionNamesThePageAsItsHeaderDoes)
{
    // Tries each of the four languages and restores tBR at the end, so the tests that follow see
    // Portuguese again.
    for (TIdioma idioma : {tBR, tEN, tFR, tES}) {
        ConfigLocal().SetIdioma(idioma);
        for (const char *editor : {"IJTempAr", "IJTempMotor", "IGTempMotor", "IGTempAr", "IGCorrecaoMAP", "IGCorrecaoTPS"}) {
            SCOPED_TRACE(std::to_string(int(idioma)) + editor);
            Abrir(QLatin1String(editor));
            // Trims the header padding and lowercases the first letter. For example, "Correção por
            // temperatura do ar" becomes "correção por temperatura do ar", which is how the
            // question words it after "toda a".
            QString nome = form->Header->Caption().trimmed();
            nome[0] = nome[0].toLower();
            ModalScript modal;
            // Every dialog is rejected, so the question appears and nothing is zeroed.
            modal.otherwise([](QDialog *) { return int(QDialog::Rejected); });
            form->popZerar->trigger();
            ASSERT_EQ(modal.shown().size(), 1);
            EXPECT_TRUE(modal.last().text.contains(nome)) << modal.last().text.toStdString() << " / " << nome.toStdString();
        }
    }
    ConfigLocal().SetIdioma(tBR);
}

// Zeroing asks first. The first answer, Não, keeps every cell. The second, Sim, zeroes every
// column except the read-only ones.
TEST_F(Correcoes, ZeroAsksFirstAndSkipsTheReadOnlyColumns)
{
    struct Caso {
        const char *editor;
        QString pergunta, zero;
    };
    const Caso casos[] = {
        {"IJTempAr", "Deseja \"zerar\" toda a correção por temperatura do ar?", "0,00"},
        {"IJTempMotor", "Deseja \"zerar\" toda a correção por temperatura do motor?", "0"},
        {"CorrecaoPorRPM", "Deseja \"zerar\" toda a correção por rotação?", "0"},
        {"CompensacaoPorTPS", "Deseja \"zerar\" toda a compensação por TPS?", "0"},
        {"CompensacaoPorMAP", "Deseja \"zerar\" toda a compensação por MAP?", "0"},
        {"IGTempMotor", "Deseja \"zerar\" toda a correção por temperatura do motor?", "0,00"},
        {"IGTempAr", "Deseja \"zerar\" toda a correção por temperatura do ar?", "0,00"},
        {"IGCorrecaoMAP", "Deseja \"zerar\" toda a correção por MAP?", "0,00"},
        {"IGCorrecaoTPS", "Deseja \"zerar\" toda a correção por TPS?", "0,00"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.editor);
        // Every list gets a non-zero value and both maxima are raised, so all columns show and a
        // zero is always a visible change.
        Abrir(QLatin1String(c.editor), [](TZembrax &m) {
            m.Configuracoes.RotacaoMaxima = Currency(20000);
            m.Configuracoes.PressaoMaxima = Currency(6);
            for (int i = 0; i < 100; ++i) m.Injecao.InjecaoXRPM[i] = 3;
            for (int i = 0; i < 21; ++i) m.Injecao.CorrecaoTempAr[i] = 4;
            for (int i = 0; i < 16; ++i) m.Injecao.CorrecaoTempMotor[i] = 3;
            for (int i = 0; i < 11; ++i) m.Injecao.CompensacaoPorTPS[i] = 3;
            for (Currency &g : m.Ignicao.IgnicaoXTempMotor) g = Currency(1);
            for (Currency &g : m.Ignicao.IgnicaoXTempAr) g = Currency(1);
            for (Currency &g : m.Ignicao.IgnicaoXMAP) g = Currency(1);
            for (Currency &g : m.Ignicao.IgnicaoXTPS) g = Currency(1);
        });
        QAction *zerar = form->popZerar;
        ASSERT_NE(zerar, nullptr);
        const int n = form->Grid->ColCount();
        const QStringList antes = Celulas(0, n - 1);
        ModalScript modal;
        // The answers are used in order: Não for the first trigger, Sim for the second.
        modal.click(QStringLiteral("&Não")).click(QStringLiteral("&Sim"));
        zerar->trigger();
        EXPECT_EQ(modal.last().text, c.pergunta);
        // After Não the cells and the change flag must be untouched.
        EXPECT_EQ(Celulas(0, n - 1), antes);
        EXPECT_FALSE(form->TemAlteracao());
        zerar->trigger();
        EXPECT_TRUE(form->TemAlteracao());
        // Read-only columns must keep their old text, while every other column must show the
        // editor's own zero format.
        for (int col = 0; col < n; ++col)
            EXPECT_EQ(Celula(col), form->Grid->ColunaSomenteLeitura(col) ? antes[col] : c.zero) << "column " << col;
    }
}

// Repeat copies the value in the column left of the selection into every selected column. A
// selection that starts at column 0 has no left neighbour and changes nothing.
TEST_F(Correcoes, RepeatCopiesTheValueLeftOfTheSelection)
{
    for (const char *editor : {"IGTempMotor", "IGTempAr", "IGCorrecaoMAP", "IGCorrecaoTPS"}) {
        SCOPED_TRACE(editor);
        // Both assignments seed column 1 of all four ignition lists with -3,75, so whichever
        // editor opens has the same source value.
        Abrir(QLatin1String(editor), [](TZembrax &m) {
            m.Ignicao.IgnicaoXTempMotor[1] = m.Ignicao.IgnicaoXTempAr[1] = Currency::fromString("-3.75");
            m.Ignicao.IgnicaoXMAP[1] = m.Ignicao.IgnicaoXTPS[1] = Currency::fromString("-3.75");
        });
        const QString primeira = Celula(0);
        Selecionar(2, 4);
        form->popRepetir->trigger();
        // Columns 2..4 now match the source in column 1, which is included in the check to show it
        // stays unchanged.
        EXPECT_EQ(Celulas(1, 4), (QStringList{"-3,75", "-3,75", "-3,75", "-3,75"}));
        form->SetTemAlteracao(false);
        Selecionar(0, 1);
        form->popRepetir->trigger();
        EXPECT_EQ(Celula(0), primeira);
        // The flag was cleared just before, so it stays false only if the repeat really did
        // nothing.
        EXPECT_FALSE(form->TemAlteracao());
    }
}

// With the maxima at 20000 rpm and 6 bar, the listed columns are read-only and show a tooltip with
// the reason, while their neighbours stay editable.
TEST_F(Correcoes, SharedBytesAreReadOnlyWithTheirReason)
{
    struct Caso {
        const char *editor;
        QList<int> leitura, livres;
        QString motivo;
    };
    const Caso casos[] = {
        {"CorrecaoPorRPM", {80, 90, 98}, {79, 99}, "16.000 rpm"},
        {"IGCorrecaoMAP", {29, 30}, {0, 28}, "5,5 e 6,0 bar"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.editor);
        Abrir(QLatin1String(c.editor), [](TZembrax &m) {
            m.Configuracoes.RotacaoMaxima = Currency(20000);
            m.Configuracoes.PressaoMaxima = Currency(6);
        });
        for (int col : c.leitura) {
            EXPECT_TRUE(form->Grid->ColunaSomenteLeitura(col)) << col;
            // The reason is read from the tooltip role of the model index (0, col).
            EXPECT_TRUE(form->Grid->model()->index(0, col).data(Qt::ToolTipRole).toString().contains(c.motivo)) << col;
        }
        for (int col : c.livres) EXPECT_FALSE(form->Grid->ColunaSomenteLeitura(col)) << col;
        const int ultimaLeitura = c.leitura.last();
        const QString antes = Celula(ultimaLeitura);
        const QString livreAntes = Celula(c.livres.first());
        // The selection runs from the first free column to the end and so covers read-only columns
        // too. One Down step must change the free column and skip the read-only ones.
        Selecionar(c.livres.first(), form->Grid->ColCount() - 1);
        QTest::keyClick(form->Grid, Qt::Key_Down);
        EXPECT_EQ(Celula(ultimaLeitura), antes);
        EXPECT_NE(Celula(c.livres.first()), livreAntes);
    }
}

// Checks what Salvar writes into the map lists and, for the temperature editors, into the encoded
// image right away. Other editors must leave the encoded image alone or keep list entries they do
// not show.
TEST_F(Correcoes, SaveWritesTheListThenTheTemperatureEditorsEncodeAtOnce)
{
    // Air: a stored -5 shows -1,25; one step up stores -4 and the image holds it at once.
    Abrir(QStringLiteral("IJTempAr"), [](TZembrax &m) { m.Injecao.CorrecaoTempAr[2] = -5; });
    Selecionar(2, 2);
    QTest::keyClick(form->Grid, Qt::Key_Up);
    form->Salvar();
    EXPECT_EQ(Mapa().Injecao.CorrecaoTempAr[2], -4);
    EXPECT_EQ(Mapa().Injecao.CorrecaoTempAr.Count(), 21);
    // Air entries sit at byte 184 plus their index in the encoded image, and the same byte must
    // appear in blocos.xMap_00.
    EXPECT_EQ(int8_t(ImagemRX(Mapa())[184 + 2]), -4);
    EXPECT_EQ(uint8_t(blocos.xMap_00[184 + 2]), uint8_t(-4));

    // 126 is above the limit of 100 that the key cases show for this editor. One Up step stores
    // 100, at byte 168 + 15.
    Abrir(QStringLiteral("IJTempMotor"), [](TZembrax &m) { m.Injecao.CorrecaoTempMotor[15] = 126; });
    Selecionar(15, 15);
    QTest::keyClick(form->Grid, Qt::Key_Up);
    form->Salvar();
    EXPECT_EQ(int8_t(ImagemRX(Mapa())[168 + 15]), 100);

    // The MAP compensation writes entries 0..9 only; entry 10 (100 % throttle) stays.
    Abrir(QStringLiteral("CompensacaoPorMAP"), [](TZembrax &m) {
        for (int i = 0; i < 11; ++i) m.Injecao.CompensacaoPorTPS[i] = int8_t(i);
    });
    Selecionar(0, 9);
    QTest::keyClick(form->Grid, Qt::Key_Up);
    const QByteArray antes = ImagemRX(Mapa());
    form->Salvar();
    // The MAP compensation save changes only the list: the encoded image is byte for byte the
    // same.
    EXPECT_EQ(ImagemRX(Mapa()), antes); // not encoded by this editor
    const TList<int8_t> &comp = Mapa().Injecao.CompensacaoPorTPS;
    ASSERT_EQ(comp.Count(), 11);
    EXPECT_EQ(comp[0], 1);
    EXPECT_EQ(comp[9], 10);
    EXPECT_EQ(comp[10], 10);
    Abrir(QStringLiteral("CompensacaoPorTPS"));
    // The TPS editor shows the untouched entry 10 in its last column.
    EXPECT_EQ(Celula(10), QStringLiteral("10"));

    // Ignition by MAP up to 1 bar: the first 15 entries change, the list keeps 31.
    Abrir(QStringLiteral("IGCorrecaoMAP"), [](TZembrax &m) {
        m.Configuracoes.PressaoMaxima = Currency(1);
        for (Currency &g : m.Ignicao.IgnicaoXMAP) g = Currency(2);
    });
    Selecionar(0, 14);
    QTest::keyClick(form->Grid, Qt::Key_Up);
    form->Salvar();
    const TList<Currency> &map = Mapa().Ignicao.IgnicaoXMAP;
    ASSERT_EQ(map.Count(), 31);
    EXPECT_EQ(map[14], Currency::fromString("2.25"));
    EXPECT_EQ(map[15], Currency(2));
    // Opened without the MAP flag the page writes nothing.
    Selecionar(0, 0);
    QTest::keyClick(form->Grid, Qt::Key_Up);
    // Cleared after the edit: Salvar then writes nothing, so map[0] stays at 2.25 instead of 2.5.
    form->FMAP = false;
    form->Salvar();
    EXPECT_EQ(map[0], Currency::fromString("2.25"));

    // The rpm correction keeps the entries above the maximum rpm.
    Abrir(QStringLiteral("CorrecaoPorRPM"), [](TZembrax &m) {
        m.Configuracoes.RotacaoMaxima = Currency(6000);
        for (int i = 0; i < 100; ++i) m.Injecao.InjecaoXRPM[i] = 5;
    });
    Selecionar(29, 29);
    QTest::keyClick(form->Grid, Qt::Key_Down);
    form->Salvar();
    ASSERT_EQ(Mapa().Injecao.InjecaoXRPM.Count(), 100);
    EXPECT_EQ(Mapa().Injecao.InjecaoXRPM[29], 4);
    EXPECT_EQ(Mapa().Injecao.InjecaoXRPM[30], 5);
}

// A list of 10 entries in a 16-column table: columns past the list show empty text, and the chart
// has 10 points.
TEST_F(Correcoes, AListShorterThanTheTableShowsEmptyCellsAndKeepsItsLength)
{
    Abrir(QStringLiteral("IJTempMotor"), [](TZembrax &m) {
        m.Injecao.CorrecaoTempMotor.Clear();
        for (int i = 0; i < 10; ++i) m.Injecao.CorrecaoTempMotor.Add(int8_t(i));
    });
    EXPECT_EQ(Celula(9), QStringLiteral("9"));
    EXPECT_EQ(Celula(10), QString());
    EXPECT_EQ(form->Series->Count(), 10);
    form->SetTemAlteracao(true);
    form->Salvar();
    // Saving without touching the empty cells keeps the list at 10 entries.
    EXPECT_EQ(Mapa().Injecao.CorrecaoTempMotor.Count(), 10);
    // A filled cell past the end grows the list up to it.
    Selecionar(11, 11);
    // Up on the empty column 11 treats it as 0 and stores 1. Saving grows the list to 12 and fills
    // entry 10 with 0.
    QTest::keyClick(form->Grid, Qt::Key_Up);
    form->Salvar();
    ASSERT_EQ(Mapa().Injecao.CorrecaoTempMotor.Count(), 12);
    EXPECT_EQ(Mapa().Injecao.CorrecaoTempMotor[10], 0);
    EXPECT_EQ(Mapa().Injecao.CorrecaoTempMotor[11], 1);
}

// The reset fills the grid with factory values but leaves the map alone until Salvar.
TEST_F(Correcoes, DwellResetChangesTheGridAndTheMapOnlyOnSave)
{
    Janela janela;
    // The reset reports through these window services. They are unregistered at the end because
    // janela is a local that dies with the test.
    RegistrarServicosJanela(&janela);
    // Words of 249, 249 read as the ECU's defaults.
    QByteArray img = ImagemPadrao();
    // Bytes 104..113 are the five dwell words, overwritten before the map is decoded.
    for (int i = 104; i < 114; ++i) img[i] = char(249);
    DefinirMapaAtual(MontarMapa(img));
    Abrir(QStringLiteral("Dwell"));
    EXPECT_EQ(Celulas(0, 4), (QStringList{"5,000", "3,600", "3,600", "3,499", "3,499"}));

    ModalScript modal;
    modal.click(QStringLiteral("&Não")).click(QStringLiteral("&Sim"));
    // The first reset is answered Não: the question appears and nothing changes.
    form->popResetar->trigger();
    EXPECT_EQ(modal.last().text, QStringLiteral("Deseja restaurar o padrão de fábrica do mapa de dwell?"));
    EXPECT_FALSE(form->TemAlteracao());
    form->popResetar->trigger();
    EXPECT_EQ(Celulas(0, 4), (QStringList{"10,000", "5,000", "3,600", "3,600", "3,600"}));
    EXPECT_TRUE(form->TemAlteracao());
    EXPECT_EQ(janela.status, QStringList{QStringLiteral("Mapa de dwell restaurado com sucesso")});
    // After the accepted reset the map still holds the old 5000, because only the grid changed.
    EXPECT_EQ(Mapa().Ignicao.ControleDwell.Volt8, 5000);
    const TModeloGrafico &m = form->Chart->Modelo();
    // The chart's Y maximum follows the new 10,000 in the first column.
    EXPECT_DOUBLE_EQ(m.Maximo(m.EixoY()), 10);

    // Save: whole microseconds into the map, and the image at once.
    Selecionar(2, 2);
    ModalScript valor;
    // Types 0,999 into column 2, whose dialog starts at 3,600.
    Digitar(valor, QStringLiteral("3,600"), QStringLiteral("0,999"));
    QTest::keyClick(form->Grid, Qt::Key_Return);
    form->Salvar();
    const TControleDwell &d = Mapa().Ignicao.ControleDwell;
    EXPECT_EQ(d.Volt8, 10000);
    EXPECT_EQ(d.Volt10, 5000);
    EXPECT_EQ(d.Volt12, 999);
    EXPECT_EQ(d.Volt16, 3600);
    EXPECT_FALSE(form->TemAlteracao());
    const QByteArray rx = ImagemRX(Mapa());
    // The first dwell word, low byte first, must equal (10000 + 1) / 1.06 truncated, which is
    // 9434.
    EXPECT_EQ(uint8_t(rx[104]) | uint8_t(rx[105]) << 8, int((10000 + 1) / 1.06));
    // Without edits Salvar does nothing.
    Mapa().Ignicao.ControleDwell.Volt8 = 1234;
    form->Salvar();
    EXPECT_EQ(Mapa().Ignicao.ControleDwell.Volt8, 1234);
    RegistrarServicosJanela(nullptr);
}

// The legend names the axis value and the value of the first selected column. The chart gets one
// band per selected column: three here, 30 pixels wide for dwell and 10 for the others.
TEST_F(Correcoes, LegendFollowsTheSelection)
{
    struct Caso {
        const char *editor;
        Preparo preparo;
        int coluna;
        QString legenda;
    };
    const Caso casos[] = {
        {"IJTempAr", [](TZembrax &m) { m.Injecao.CorrecaoTempAr[0] = 10; }, 0, "TEMP. DO AR -20°C | 2,50%"},
        {"IJTempMotor", [](TZembrax &m) { m.Injecao.CorrecaoTempMotor[4] = -7; }, 4, "TEMP. DO MOTOR 20°C | -7%"},
        {"CorrecaoPorRPM", [](TZembrax &m) { m.Injecao.InjecaoXRPM[14] = -5; }, 14, "RPM 3000 | -5%"},
        {"CompensacaoPorTPS", [](TZembrax &m) { m.Injecao.CompensacaoPorTPS[5] = 8; }, 5, "TPS 50% | 8%"},
        {"CompensacaoPorMAP", [](TZembrax &m) { m.Injecao.CompensacaoPorTPS[0] = 8; }, 0, "MAP -0,90 | 8%"},
        {"IGTempMotor", [](TZembrax &m) { m.Ignicao.IgnicaoXTempMotor[4] = Currency::fromString("1.25"); }, 4,
         "TEMPERATURA 20°C | 1,25° APMS"},
        {"IGCorrecaoMAP", [](TZembrax &m) { m.Ignicao.IgnicaoXMAP[9] = Currency(-3); }, 9, "MAP 0,00 | -3,00° APMS"},
        {"IGCorrecaoTPS", [](TZembrax &m) { m.Ignicao.IgnicaoXTPS[2] = Currency(4); }, 2, "TPS 20% | 4,00° APMS"},
        {"Dwell", [](TZembrax &m) { m.Ignicao.ControleDwell.Volt12 = 3600; }, 2, "TENSÃO 12V | 3,600ms"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.editor);
        Abrir(QLatin1String(c.editor), c.preparo);
        Selecionar(c.coluna, c.coluna + 2);
        // SelecionarGrid runs before AtualizarLegenda, following the selection step by step.
        form->SelecionarGrid();
        form->AtualizarLegenda();
        EXPECT_EQ(form->lbLegenda->text(), c.legenda);
        EXPECT_EQ(form->Chart->Modelo().Faixas().size(), 3);
        EXPECT_EQ(form->Chart->Modelo().Faixas()[0].LarguraPixels, QLatin1String(c.editor) == "Dwell" ? 30 : 10);
    }
    // With the main map by TPS the fuel temperature legends keep their text.
    Abrir(QStringLiteral("IJTempAr"), [](TZembrax &m) { m.Configuracoes.MapaPrincipal = tpTPS; });
    const QString inicial = form->lbLegenda->text();
    Selecionar(3, 3);
    form->AtualizarLegenda();
    EXPECT_EQ(form->lbLegenda->text(), inicial);

    // Other languages: the legend is hidden and the titles translated.
    ConfigLocal().SetIdioma(tEN);
    Abrir(QStringLiteral("IGTempMotor"));
    EXPECT_FALSE(form->lbLegenda->isVisible());
    EXPECT_EQ(form->Header->Caption(), QString(13, u' ') + QStringLiteral("Engine temperature correction"));
    EXPECT_EQ(form->Chart->Modelo().EixoY().Titulo(), QStringLiteral("Ignition timing ( ° BTDC )"));
    Abrir(QStringLiteral("CorrecaoPorRPM"));
    EXPECT_EQ(form->Caption(), QStringLiteral("Correction by RPM"));
    ConfigLocal().SetIdioma(tBR);
}

// The Y axis limits depend on the values shown. For example, IJTempMotor with every entry at 12
// gets limits of 10 and 15.
TEST_F(Correcoes, ValueAxesFollowTheCurve)
{
    struct Caso {
        const char *editor;
        Preparo preparo;
        double minimo, maximo;
    };
    const Caso casos[] = {
        {"IJTempMotor", [](TZembrax &m) { for (int8_t &v : m.Injecao.CorrecaoTempMotor) v = 12; }, 10, 15},
        {"IGTempMotor", [](TZembrax &m) { for (Currency &g : m.Ignicao.IgnicaoXTempMotor) g = Currency(-3); }, -7, 0},
        {"Dwell", [](TZembrax &m) { m.Ignicao.ControleDwell.Volt8 = 4200; }, 0, 5},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.editor);
        Abrir(QLatin1String(c.editor), c.preparo);
        const TModeloGrafico &m = form->Chart->Modelo();
        EXPECT_DOUBLE_EQ(m.Minimo(m.EixoY()), c.minimo);
        EXPECT_DOUBLE_EQ(m.Maximo(m.EixoY()), c.maximo);
    }
}

using MenuCorrecoes = MenuEditoresTeste;

// Each menu entry opens its class in a fixed slot and with a real form. Only the ignition
// engine-temperature entry sets FTempMotor.
TEST_F(MenuCorrecoes, TheMenuOpensEachCorrectionEditorInItsSlot)
{
    struct Caso {
        const char *entrada;
        int slot;
        const char *classe;
        bool tempMotor;
    };
    const Caso casos[] = {
        {"lbIJ_CorrecaoRPM", 3, "TformCorrecaoPorRPM", false},
        {"lbIJ_CorrecaoTempMotor", 6, "TformIJTempMotor", false},
        {"lbIJ_CorrecaoTempAr", 7, "TformIJTempAr", false},
        {"lbIJ_CorrecaoPorTPSMAP", 9, "TformCompensacaoPorTPS", false},
        {"lbIG_CorrecaoPorMAP", 13, "TformIGCorrecaoMapTps", false},
        {"lbIG_CorrecaoPorTPS", 14, "TFormIGCorrecaoTPS", false},
        {"lbIG_CorrecaoTempMotor", 15, "TformIGCorrecaoTemperatura", true},
        {"lbIG_CorrecaoTempAr", 16, "TformIGCorrecaoTemperatura", false},
        {"lbConfig_Dwell", 81, "TformDwell", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.entrada);
        menu->Clicar(QLatin1String(c.entrada));
        TEuForm *f = menu->Formulario(c.slot);
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(FormularioProvisorio(f));
        EXPECT_STREQ(f->metaObject()->className(), c.classe);
        EXPECT_EQ(f->FTempMotor, c.tempMotor);
        auto *base = qobject_cast<TformBase *>(f);
        ASSERT_NE(base, nullptr);
        EXPECT_GT(base->Grid->ColCount(), 0);
    }
    // The ignition by temperature editors show their variant.
    menu->Clicar(QStringLiteral("lbIG_CorrecaoTempMotor"));
    // Opening the entry again shows the engine variant of the shared class, with 16 columns.
    EXPECT_EQ(qobject_cast<TformBase *>(menu->Formulario(15))->Grid->ColCount(), 16);

    // With the main map by TPS the compensation entry opens the MAP editor; an edit is
    // saved into the map when the user agrees as the page closes.
    Mapa().Configuracoes.MapaPrincipal = tpTPS;
    menu->Clicar(QStringLiteral("lbIJ_CorrecaoPorTPSMAP"));
    auto *comp = qobject_cast<TformBase *>(menu->Formulario(9));
    ASSERT_NE(comp, nullptr);
    EXPECT_STREQ(comp->metaObject()->className(), "TformCompensacaoPorMAP");
    EXPECT_EQ(comp->Grid->ColCount(), 10);
    comp->Grid->SetSelection({0, 1, 0, 1});
    const int8_t antes = Mapa().Injecao.CompensacaoPorTPS[0];
    QTest::keyClick(comp->Grid, Qt::Key_Up);
    // The questions list is cleared so that only the question asked when leaving the page is
    // counted.
    perguntas.clear();
    menu->Clicar(QStringLiteral("lbConfig_Dwell"));
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_TRUE(perguntas[0].contains(QStringLiteral("Compensação por MAP")));
    // After that single question, the edit from the Up step is in the map: entry 0 has gone up by
    // one.
    EXPECT_EQ(Mapa().Injecao.CompensacaoPorTPS[0], antes + 1);
}

} // namespace
