// The number fields' key rule where a key is refused or a change is taken back: a field
// that takes typing never drops a typed or pasted character without a word (its filter's
// notice in the status bar, once while it is entered), and steps that a paste or a drop
// takes back are written once the line edit's change is over, in the field's own protected
// handler.
#include "EuStdCtrls.h"
#include "StatusGravado.h"
#include "ModalHelper.h"
#include "uConfigLocal.h"
#include "uEuForm.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

class TeclasDoCampo : public ::testing::Test {
protected:
    void SetUp() override
    {
        AplicarFormatoBrasileiro();
        RegistrarServicosJanela(&servicos);
        janela.resize(300, 100);
        campo = new TEuEdit(&janela);
        campo->setGeometry(10, 10, 100, 21);
        outro = new TEuEdit(&janela);
        outro->setGeometry(10, 50, 100, 21);
        janela.show();
        janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    }
    void TearDown() override
    {
        RegistrarServicosJanela(nullptr);
        RestaurarFormatoPadrao();
    }
    // The field entered anew (its text selected, told nothing yet).
    void Entrar()
    {
        outro->setFocus(Qt::TabFocusReason);
        campo->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(campo->hasFocus());
        servicos.status.clear();
    }
    // A character as the keyboard sends it, ASCII or not.
    void Tecla(QChar c)
    {
        if (c.unicode() < 128) {
            QTest::keyClick(campo, char(c.unicode()));
        } else {
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(campo, &tecla);
        }
        QApplication::processEvents();
    }

    StatusGravado servicos;
    TEuForm form;
    QWidget janela;
    TEuEdit *campo = nullptr;
    TEuEdit *outro = nullptr;
};

const QString kSoNumeros = QStringLiteral("O campo aceita só números.");
const QString kSoInteiros = QStringLiteral("O campo aceita só números inteiros.");
const QString kSemSinal = QStringLiteral("O campo não aceita sinal de + ou -.");
const QString kSoPassos = QStringLiteral("Este campo muda só com as setas para cima e para baixo.");

// Every filter a number field of the program types through (its type's, the decimal and the
// whole-number filters of the forms, the step-only one), each printable ASCII character and
// a few beyond typed over the field's selected text: the character is in the text, or the
// status bar says why the field refused it.
TEST_F(TeclasDoCampo, EveryNumberFilterTellsTheCharacterItRefuses)
{
    struct Filtro {
        const char *nome;
        TEuDataType tipo;
        std::function<void(TEuEdit &)> ligar;
        // What the refusal of a character says.
        std::function<QString(QChar)> aviso;
    };
    const auto porTipo = [](QChar c) {
        return c == u'+' || c == u'-' ? kSemSinal : kSoNumeros; // the type takes both separators
    };
    const auto decimal = [](QChar c) { return c == u'+' || c == u'-' ? kSemSinal : kSoNumeros; };
    const auto inteiro = [](QChar c) {
        return c == u'+' || c == u'-' ? kSemSinal : c == u',' || c == u'.' ? kSoInteiros : kSoNumeros;
    };
    const Filtro filtros[] = {
        {"whole numbers by type", dtInteger, [](TEuEdit &) {}, porTipo},
        {"real numbers by type", dtFloat, [](TEuEdit &) {}, porTipo},
        {"currency by type", dtCurrency, [](TEuEdit &) {}, porTipo},
        {"OnKeyCVirgula", dtFloat,
         [this](TEuEdit &e) { e.OnKeyPress = [this](QObject *s, QChar &k) { form.OnKeyCVirgula(s, k); }; }, decimal},
        {"OnKeySVirgula", dtInteger,
         [this](TEuEdit &e) { e.OnKeyPress = [this](QObject *s, QChar &k) { form.OnKeySVirgula(s, k); }; }, inteiro},
        {"step-only", dtFloat,
         [this](TEuEdit &e) {
             e.SetSoPassos(true);
             e.OnKeyPress = [this](QObject *s, QChar &k) { form.OnKeyBloqueadaDigitacao(s, k); };
         },
         [](QChar) { return kSoPassos; }},
    };
    QString caracteres;
    for (char16_t c = 32; c < 127; ++c) caracteres += QChar(c);
    caracteres += QStringLiteral("é€²٣");
    for (const Filtro &f : filtros) {
        SCOPED_TRACE(f.nome);
        campo->OnKeyPress = nullptr;
        campo->SetSoPassos(false);
        campo->SetDataType(f.tipo);
        f.ligar(*campo);
        for (QChar c : caracteres) {
            SCOPED_TRACE(QString(c).toStdString());
            campo->setText(QStringLiteral("7"));
            Entrar();
            Tecla(c);
            if (campo->Digitado()) {
                EXPECT_TRUE(servicos.status.isEmpty()) << servicos.status.join(u'|').toStdString();
                continue;
            }
            EXPECT_EQ(campo->text(), QStringLiteral("7"));
            EXPECT_EQ(servicos.status, QStringList{f.aviso(c)}) << "dropped in silence";
        }
    }
}

// The report's case: "1e6" typed in a real number field shows 16, and the "e" was told.
TEST_F(TeclasDoCampo, ARefusedLetterIsToldOnceWhileTheFieldIsEntered)
{
    campo->SetDataType(dtFloat);
    campo->setText(QStringLiteral("0,50"));
    Entrar();
    for (QChar c : QStringLiteral("1e6x")) Tecla(c);
    EXPECT_EQ(campo->text(), QStringLiteral("16"));
    EXPECT_EQ(servicos.status, QStringList{kSoNumeros}) << "told once";
    // Entered again, told again.
    Entrar();
    Tecla(u'e');
    EXPECT_EQ(servicos.status, QStringList{kSoNumeros});
}

// What a paste brings that the filter refuses changes nothing, and is told; so is a key past
// the most characters the field takes.
TEST_F(TeclasDoCampo, ARefusedPasteAndAKeyPastTheLengthAreTold)
{
    campo->SetDataType(dtFloat);
    campo->setText(QStringLiteral("2,5"));
    Entrar();
    QApplication::clipboard()->setText(QStringLiteral("1e6"));
    QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(campo->text(), QStringLiteral("2,5"));
    EXPECT_EQ(servicos.status, QStringList{kSoNumeros});

    // By the field's menu, outside any event of the field's.
    Entrar();
    const std::unique_ptr<QMenu> menu(campo->MenuDeContexto());
    for (QAction *a : menu->actions())
        if (a->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste")) a->trigger();
    EXPECT_EQ(campo->text(), QStringLiteral("2,5"));
    EXPECT_EQ(servicos.status, QStringList{kSoNumeros});

    campo->SetMaxLength(3);
    campo->setText(QStringLiteral("123"));
    Entrar();
    campo->end(false);
    Tecla(u'4');
    EXPECT_EQ(campo->text(), QStringLiteral("123"));
    EXPECT_EQ(servicos.status, QStringList{QStringLiteral("O campo aceita no máximo 3 caracteres.")});
}

// The length a key goes past is told with a noun that agrees with it, in every language: a
// field of one character (the generator's cylinders) takes "1 caractere".
TEST_F(TeclasDoCampo, TheLengthIsToldInTheNumberOfItsCount)
{
    struct TCaso {
        TIdioma Idioma;
        int Maximo;
        const char *Aviso;
    };
    const TCaso casos[] = {
        {tBR, 1, "O campo aceita no máximo 1 caractere."},
        {tBR, 2, "O campo aceita no máximo 2 caracteres."},
        {tEN, 1, "The field accepts at most 1 character."},
        {tEN, 2, "The field accepts at most 2 characters."},
        {tFR, 1, "Le champ accepte au plus 1 caractère."},
        {tFR, 2, "Le champ accepte au plus 2 caractères."},
        {tES, 1, "El campo acepta como máximo 1 carácter."},
        {tES, 2, "El campo acepta como máximo 2 caracteres."},
    };
    campo->SetDataType(dtInteger);
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.Aviso);
        ConfigLocal().SetIdioma(c.Idioma);
        campo->SetMaxLength(c.Maximo);
        campo->setText(QString(c.Maximo, u'7'));
        Entrar();
        campo->end(false);
        Tecla(u'4');
        EXPECT_EQ(campo->text(), QString(c.Maximo, u'7'));
        EXPECT_EQ(servicos.status.join(u'|').toStdString(), c.Aviso);
    }
    ConfigLocal().SetIdioma(tBR);
}

// A paste or a drop right after steps takes the steps back: the page hears of it once the
// line edit's change is over (the field shows what came in), and an error it raises is
// told in a box, never thrown across the line edit's frames.
TEST_F(TeclasDoCampo, StepsTakenBackByAPasteOrADropAreWrittenOnceTheChangeIsOver)
{
    campo->SetDataType(dtInteger);
    campo->OnKeyDown = [this](QObject *, int &k, Qt::KeyboardModifiers m) {
        TeclaDoCampoNumero(*campo, k, m, {true, true}, [this](int sentido, bool) { campo->SetAsInteger(campo->AsInteger() + sentido); });
    };
    QStringList vistos;
    bool falhar = false;
    campo->OnPassosRetomados = [&](const QString &antes) {
        vistos << antes + QStringLiteral(" -> ") + campo->text();
        if (falhar) throw Exception(QStringLiteral("O mapa não aceitou o valor."));
    };
    const auto colarPeloMenu = [this] {
        const std::unique_ptr<QMenu> menu(campo->MenuDeContexto());
        for (QAction *a : menu->actions())
            if (a->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste")) a->trigger();
    };
    const auto soltar = [this] {
        QMimeData dados;
        dados.setText(QStringLiteral("5"));
        const QPoint p(4, campo->height() / 2);
        QDragEnterEvent entrar(p, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(campo, &entrar);
        QDragMoveEvent mover(p, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(campo, &mover);
        QDropEvent solta(QPointF(p), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(campo, &solta);
    };
    QApplication::clipboard()->setText(QStringLiteral("5"));

    campo->setText(QStringLiteral("6"));
    Entrar();
    QTest::keyClick(campo, Qt::Key_Up);
    QTest::keyClick(campo, Qt::Key_Up);
    ASSERT_EQ(campo->text(), QStringLiteral("8"));
    colarPeloMenu();
    QApplication::processEvents();
    EXPECT_EQ(campo->text(), QStringLiteral("5"));
    EXPECT_TRUE(campo->Digitado());
    // Told once, with the change in the text: not from inside the line edit's validation,
    // where the field still showed the steps' 8.
    ASSERT_EQ(vistos, QStringList{QStringLiteral("6 -> 5")});

    // A drop: put where the caret was, after the steps taken back.
    vistos.clear();
    campo->setText(QStringLiteral("6"));
    Entrar();
    campo->end(false);
    QTest::keyClick(campo, Qt::Key_Up);
    soltar();
    QApplication::processEvents();
    EXPECT_EQ(campo->text(), QStringLiteral("65"));
    ASSERT_EQ(vistos, QStringList{QStringLiteral("6 -> 65")});

    // The page's error is the field's handler's to tell.
    vistos.clear();
    falhar = true;
    campo->setText(QStringLiteral("6"));
    Entrar();
    QTest::keyClick(campo, Qt::Key_Up);
    {
        ModalScript modal;
        modal.click(QStringLiteral("Ok"));
        colarPeloMenu();
        QApplication::processEvents();
        ASSERT_EQ(modal.shown().size(), 1);
        EXPECT_EQ(modal.last().text, QStringLiteral("O mapa não aceitou o valor."));
    }
    EXPECT_EQ(vistos, QStringList{QStringLiteral("6 -> 5")});
    EXPECT_EQ(campo->text(), QStringLiteral("5"));
}

} // namespace
