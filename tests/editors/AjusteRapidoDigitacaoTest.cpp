// The quick adjustments typed as a tuner types them: a signed or unsigned number over the
// selected text or at the cursor, its minus from the main keyboard or the keypad, then Tab,
// Enter or a click on the page. In an untouched field "-" where a sign belongs types the
// sign, elsewhere "+" and "-" step; typed on, they are characters, and the map holds what
// the whole text reads as, or the field refuses it in words and the map stays. Applying
// shows what the map holds, and the image is encoded once.
#include "MapaDeTeste.h"
#include "EuStdCtrlsEdit.h"
#include "ModalHelper.h"
#include "uConfigLocal.h"
#include "uFormAjusteRapido.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <memory>

namespace {

enum class Campo { BancadaA, BancadaB, Ignicao };
// Where the keys start: over the whole text, at its start, or at its end.
enum class Cursor { Selecionado, Inicio, Fim };

struct Caso {
    const char *nome;
    Campo campo;
    const char *inicial;
    Cursor cursor;
    // Typed one by one; a '-' with `menos`, '+' with `mais`.
    const char *teclas;
    Qt::KeyboardModifiers menos;
    Qt::Key aplicar;
    const char *texto; // the field's text afterwards
    const char *valor; // what the map holds
};

const Qt::KeyboardModifiers Principal = Qt::NoModifier, Teclado = Qt::KeypadModifier,
                            ShiftTeclado = Qt::ShiftModifier | Qt::KeypadModifier;

const Caso Casos[] = {
    {"fuel: signed over the selection, main minus, Tab", Campo::BancadaA, "0", Cursor::Selecionado, "-5", Principal,
     Qt::Key_Tab, "-5", "-5"},
    {"fuel: signed over the selection, keypad minus, Enter", Campo::BancadaA, "0", Cursor::Selecionado, "-5", Teclado,
     Qt::Key_Return, "-5", "-5"},
    {"fuel bank B: signed over the selection, keypad minus, Tab", Campo::BancadaB, "20", Cursor::Selecionado, "-12",
     Teclado, Qt::Key_Tab, "-12", "-12"},
    {"fuel: unsigned over the selection, Enter", Campo::BancadaA, "-7", Cursor::Selecionado, "12", Principal,
     Qt::Key_Enter, "12", "12"},
    {"fuel: minus at the start of an unsigned text signs it", Campo::BancadaA, "7", Cursor::Inicio, "-", Principal,
     Qt::Key_Tab, "-7", "-7"},
    {"fuel: minus at the end steps", Campo::BancadaA, "7", Cursor::Fim, "-", Principal, Qt::Key_Return, "6", "6"},
    {"fuel: keypad minus at the start of a signed text steps", Campo::BancadaB, "-3", Cursor::Inicio, "-", Teclado,
     Qt::Key_Tab, "-4", "-4"},
    {"fuel: Shift with the keypad's minus over the selection takes the larger step", Campo::BancadaA, "10",
     Cursor::Selecionado, "-", ShiftTeclado, Qt::Key_Tab, "8", "8"},
    {"fuel: plus over the selection steps", Campo::BancadaA, "5", Cursor::Selecionado, "+", Principal,
     Qt::Key_Return, "6", "6"},
    {"ignition: signed over the selection, main minus, Tab", Campo::Ignicao, "0", Cursor::Selecionado, "-2",
     Principal, Qt::Key_Tab, "-2", "-2"},
    {"ignition: signed decimal over the selection, keypad minus, Enter", Campo::Ignicao, "0", Cursor::Selecionado,
     "-2,5", Teclado, Qt::Key_Enter, "-2,5", "-2.5"},
    {"ignition: unsigned over the selection, Enter shows the stored quarter", Campo::Ignicao, "3",
     Cursor::Selecionado, "12,125", Principal, Qt::Key_Return, "12", "12"},
    {"ignition: unsigned over a signed selection, Tab", Campo::Ignicao, "-1", Cursor::Selecionado, "3", Principal,
     Qt::Key_Tab, "3", "3"},
    {"ignition: minus at the start of an unsigned text signs it", Campo::Ignicao, "1,5", Cursor::Inicio, "-", Teclado,
     Qt::Key_Return, "-1,5", "-1.5"},
    {"ignition: keypad minus at the end steps", Campo::Ignicao, "1,5", Cursor::Fim, "-", Teclado, Qt::Key_Tab, "1,25",
     "1.25"},
    {"ignition: main minus at the end steps", Campo::Ignicao, "1", Cursor::Fim, "-", Principal, Qt::Key_Return,
     "0,75", "0.75"},
};

// The bytes of the image that differ, "byte: before -> after", for a readable failure.
QStringList Mudancas(const QByteArray &antes, const QByteArray &depois)
{
    QStringList m;
    for (int i = 0; i < std::min(antes.size(), depois.size()); ++i)
        if (antes[i] != depois[i])
            m << QStringLiteral("%1: %2 -> %3").arg(i).arg(uint8_t(antes[i])).arg(uint8_t(depois[i]));
    return m;
}

class AjusteRapidoDigitado : public EditorTeste {
protected:
    // The value the map holds for the field.
    Currency NoMapa(Campo c)
    {
        switch (c) {
        case Campo::BancadaA: return Currency(Mapa().Injecao.AjusteRapidoMapaPrincipalA);
        case Campo::BancadaB: return Currency(Mapa().Injecao.AjusteRapidoMapaPrincipalB);
        case Campo::Ignicao: break;
        }
        return Mapa().Ignicao.AjusteRapidoIgnicao;
    }
    void DefinirNoMapa(Campo c, Currency v)
    {
        switch (c) {
        case Campo::BancadaA: Mapa().Injecao.AjusteRapidoMapaPrincipalA = int(v.trunc()); return;
        case Campo::BancadaB: Mapa().Injecao.AjusteRapidoMapaPrincipalB = int(v.trunc()); return;
        case Campo::Ignicao: Mapa().Ignicao.AjusteRapidoIgnicao = v; return;
        }
    }
    // The image byte of the field and what it holds for v.
    static int Byte(Campo c) { return c == Campo::BancadaA ? 700 : c == Campo::BancadaB ? 701 : 739; }
    static char Codigo(Campo c, Currency v)
    {
        return char(int8_t(c == Campo::Ignicao ? (v * Currency(4)).trunc() : v.trunc()));
    }
};

TEST_F(AjusteRapidoDigitado, TheFieldAndTheMapHoldWhatWasTypedOnceApplied)
{
    for (const Caso &k : Casos) {
        SCOPED_TRACE(k.nome);
        // No box is expected: one shown fails the case.
        ModalScript modal;
        const Currency inicial = Currency::fromString(QString::fromLatin1(k.inicial).replace(u',', u'.'));
        DefinirNoMapa(k.campo, inicial);
        // Bank B shown only for its own cases, so Tab from bank A leaves the page's fields.
        Mapa().Configuracoes.TipoInjecao = tpMultiponto;
        Mapa().Configuracoes.TipoBancada = k.campo == Campo::BancadaB ? tpAB_Independentes : tpAB_Simultanea;
        Codificar();
        const QByteArray antes = blocos.xMap_00;

        std::unique_ptr<TFormTabela> pagina;
        TEuEdit *campo = nullptr;
        if (k.campo == Campo::Ignicao) {
            auto f = Abrir<TFormIG_AjusteRapido>();
            campo = f->edtAjusteRapido_Ignicao;
            pagina = std::move(f);
        } else {
            auto f = Abrir<TformInjecaoAjusteRapido>();
            campo = k.campo == Campo::BancadaA ? f->edtAjusteRapidoBancada_A : f->edtAjusteRapidoBancada_B;
            pagina = std::move(f);
        }
        // Somewhere for Tab to go, as the main window has.
        auto *fora = new QLineEdit(pagina.get());
        fora->setObjectName(QStringLiteral("fora"));
        fora->show();
        fora->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();

        // Entering the field selects its text.
        campo->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(campo->hasFocus());
        ASSERT_EQ(campo->selectedText(), campo->text());
        ASSERT_EQ(campo->text(), QString::fromLatin1(k.inicial));
        if (k.cursor == Cursor::Inicio) campo->home(false);
        if (k.cursor == Cursor::Fim) campo->end(false);

        for (const char *t = k.teclas; *t; ++t)
            QTest::keyClick(campo, *t, *t == '-' ? k.menos : Qt::NoModifier);
        EXPECT_EQ(Mudancas(antes, blocos.xMap_00), QStringList()) << "keys alone do not save";

        QTest::keyClick(campo, k.aplicar);
        QCoreApplication::processEvents();
        const Currency esperado = Currency::fromString(QString::fromLatin1(k.valor));
        EXPECT_EQ(campo->text(), QString::fromLatin1(k.texto));
        EXPECT_EQ(NoMapa(k.campo).toString(), esperado.toString());
        QByteArray imagem = antes;
        imagem[Byte(k.campo)] = Codigo(k.campo, esperado);
        EXPECT_EQ(Mudancas(antes, blocos.xMap_00), Mudancas(antes, imagem));
        EXPECT_FALSE(pagina->TemAlteracao());

        // Applied once: leaving the field, or the main window pulling the page, encodes
        // nothing again (a stale byte would be rewritten).
        blocos.xMap_00[0] = char(~blocos.xMap_00[0]);
        const QByteArray marcado = blocos.xMap_00;
        fora->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        EXPECT_FALSE(campo->hasFocus());
        EXPECT_FALSE(pagina->TemAlteracao());
        EXPECT_EQ(Mudancas(marcado, blocos.xMap_00), QStringList()) << "the map was encoded again";
        EXPECT_EQ(campo->text(), QString::fromLatin1(k.texto));
    }
}

// ---- every key a tuner types, in every place, applied every way -------------------------------

// Where the keys go in the field's "10": over the whole text, over its first or its last
// character, or at the caret at the start, in the middle or at the end.
enum class Lugar { Tudo, PrimeiroSelecionado, UltimoSelecionado, Inicio, Meio, Fim };
enum class Aplicar { Tab, Enter, Clique };

const char *NomeDe(Lugar l)
{
    switch (l) {
    case Lugar::Tudo: return "all selected";
    case Lugar::PrimeiroSelecionado: return "first character selected";
    case Lugar::UltimoSelecionado: return "last character selected";
    case Lugar::Inicio: return "caret at the start";
    case Lugar::Meio: return "caret in the middle";
    case Lugar::Fim: return "caret at the end";
    }
    return "";
}

// What the tuner meant, worked out from the keys alone: the text the keys type where they
// go; a "+" or "-" pressed alone in the untouched field is a step, save a "-" where a sign
// belongs, which is the sign.
struct Esperado {
    bool passo = false;
    int sentido = 0;
    QString texto; // the field's text when no step
};

Esperado OQueFoiDigitado(const QString &inicial, int de, int ate, const QString &teclas)
{
    const QString resto = inicial.mid(ate);
    const bool sinalNoLugar = de == 0 && !resto.startsWith(u'-') && !resto.startsWith(u'+');
    if (teclas == u"+" || (teclas == u"-" && !sinalNoLugar)) return {true, teclas == u"+" ? 1 : -1, {}};
    return {false, 0, inicial.left(de) + teclas + resto};
}

class AjusteRapidoTabela : public AjusteRapidoDigitado {
protected:
    struct Pagina {
        std::unique_ptr<TFormTabela> form;
        TEuEdit *campo = nullptr;
    };
    // Bank B shown only for its own cases, so Tab from bank A leaves the page's fields.
    void Bancadas(Campo c)
    {
        Mapa().Configuracoes.TipoInjecao = tpMultiponto;
        Mapa().Configuracoes.TipoBancada = c == Campo::BancadaB ? tpAB_Independentes : tpAB_Simultanea;
    }
    Pagina AbrirCampo(Campo c)
    {
        Bancadas(c);
        Pagina p;
        if (c == Campo::Ignicao) {
            auto f = Abrir<TFormIG_AjusteRapido>();
            p.campo = f->edtAjusteRapido_Ignicao;
            p.form = std::move(f);
        } else {
            auto f = Abrir<TformInjecaoAjusteRapido>();
            p.campo = c == Campo::BancadaA ? f->edtAjusteRapidoBancada_A : f->edtAjusteRapidoBancada_B;
            p.form = std::move(f);
        }
        p.form->resize(420, 320);
        // Somewhere for Tab to go, as the main window has.
        auto *fora = new QLineEdit(p.form.get());
        fora->move(300, 10);
        fora->show();
        return p;
    }
    // Enters the field as Tab does (the text selected) and puts the caret or the selection.
    static void Entrar(TEuEdit *campo, Lugar l)
    {
        // A box shown for the case before took the activation.
        if (QWidget *janela = campo->window(); !janela->isActiveWindow()) {
            janela->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(janela, 2000));
        }
        campo->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        const int n = int(campo->text().size());
        switch (l) {
        case Lugar::Tudo: campo->selectAll(); break;
        case Lugar::PrimeiroSelecionado: campo->setSelection(0, 1); break;
        case Lugar::UltimoSelecionado: campo->setSelection(n - 1, 1); break;
        case Lugar::Inicio: campo->setCursorPosition(0); break;
        case Lugar::Meio: campo->setCursorPosition(n / 2); break;
        case Lugar::Fim: campo->setCursorPosition(n); break;
        }
    }
    static void Selecao(Lugar l, int n, int &de, int &ate)
    {
        switch (l) {
        case Lugar::Tudo: de = 0, ate = n; return;
        case Lugar::PrimeiroSelecionado: de = 0, ate = 1; return;
        case Lugar::UltimoSelecionado: de = n - 1, ate = n; return;
        case Lugar::Inicio: de = ate = 0; return;
        case Lugar::Meio: de = ate = n / 2; return;
        case Lugar::Fim: de = ate = n; return;
        }
    }
    static void Aplicar_(TFormTabela *form, TEuEdit *campo, Aplicar a, bool teclado)
    {
        switch (a) {
        case Aplicar::Tab: QTest::keyClick(campo, Qt::Key_Tab); break;
        case Aplicar::Enter:
            QTest::keyClick(campo, teclado ? Qt::Key_Enter : Qt::Key_Return, teclado ? Qt::KeypadModifier : Qt::NoModifier);
            break;
        // On the page's background, below its fields.
        case Aplicar::Clique: QTest::mouseClick(form, Qt::LeftButton, {}, QPoint(form->width() / 2, form->height() - 8)); break;
        }
        QCoreApplication::processEvents();
    }
    // Tab leaves the field: refused in words (recusa), the field keeping its text and the
    // focus and the image as it was, or taken, the image differing from before by the
    // field's byte alone.
    void SairEConferir(Pagina &p, Campo c, const QByteArray &antes, const char *recusa, const char *valorTexto)
    {
        ModalScript modal;
        if (*recusa) modal.result(0);
        const QString texto = p.campo->text();
        QTest::keyClick(p.campo, Qt::Key_Tab);
        QCoreApplication::processEvents();
        const Currency valor = Currency::fromString(QString::fromLatin1(valorTexto));
        EXPECT_EQ(NoMapa(c).toString(), valor.toString());
        if (*recusa) {
            ASSERT_EQ(modal.shown().size(), 1);
            EXPECT_TRUE(modal.last().text.contains(QString::fromUtf8(recusa))) << modal.last().text.toStdString();
            EXPECT_EQ(Mudancas(antes, blocos.xMap_00), QStringList());
            EXPECT_EQ(p.form->focusWidget(), p.campo);
            EXPECT_EQ(p.campo->text(), texto);
        } else {
            EXPECT_EQ(modal.shown().size(), 0);
            QByteArray imagem = antes;
            imagem[Byte(c)] = Codigo(c, valor);
            EXPECT_EQ(Mudancas(antes, blocos.xMap_00), Mudancas(antes, imagem));
        }
    }
    // The words the field refuses a text with; empty when it takes it, with its value.
    static QString Recusa(Campo c, const QString &texto, Currency &valor)
    {
        const bool inteiro = c != Campo::Ignicao;
        if (!texto.contains(QRegularExpression(QStringLiteral("\\d")))) return Traduzir(txtInformeUmNumero);
        if (!QRegularExpression(QStringLiteral("^[+-]?\\d+$")).match(texto).hasMatch())
            return Traduzir(txtSoNumeros);
        valor = Currency(texto.toInt());
        const bool fora = inteiro ? (valor < Currency(-128) || valor > Currency(127))
                                  : (valor < Currency::fromRaw(-317500) || valor > Currency::fromRaw(317500));
        if (!fora) return QString();
        return inteiro ? QStringLiteral("O valor informado está fora da faixa de -128 a 127.")
                       : QStringLiteral("O valor informado está fora da faixa de -31,75 a 31,75.");
    }
};

// The faults as the tuner met them: "+5" gave 115 %, a digit after a step was appended to
// it ("--5", "5-", "-0" gave -15, 104, 90 ...), "510" was 127 % without a word, a "-"
// alone "whole numbers only", a click on the page left the text unapplied. Every key in
// every place, by the main keyboard and the keypad, applied by Tab, Enter and a click.
TEST_F(AjusteRapidoTabela, TheMapHoldsWhatWasTypedOrTheFieldRefusesItInWords)
{
    const char *digitados[] = {"+5", "-5", "5", "--5", "5-", "-0", "+", "-"};
    const Lugar lugares[] = {Lugar::Tudo,   Lugar::PrimeiroSelecionado, Lugar::UltimoSelecionado,
                             Lugar::Inicio, Lugar::Meio,                Lugar::Fim};
    const QString inicial = QStringLiteral("10");
    for (const Campo c : {Campo::BancadaA, Campo::BancadaB, Campo::Ignicao}) {
        Pagina p = AbrirCampo(c);
        const Currency passo = c == Campo::Ignicao ? Currency::fromRaw(2500) : Currency(1);
        for (const char *d : digitados)
            for (const Lugar l : lugares)
                for (const bool teclado : {false, true})
                    for (const Aplicar a : {Aplicar::Tab, Aplicar::Enter, Aplicar::Clique}) {
                        const QString teclas = QString::fromLatin1(d);
                        const std::string nome = std::string(c == Campo::BancadaA   ? "bank A"
                                                             : c == Campo::BancadaB ? "bank B"
                                                                                    : "ignition") +
                                                 ", \"" + d + "\", " + NomeDe(l) + (teclado ? ", keypad" : ", main keys") +
                                                 (a == Aplicar::Tab ? ", Tab" : a == Aplicar::Enter ? ", Enter" : ", click");
                        SCOPED_TRACE(nome);
                        DefinirNoMapa(c, Currency(10));
                        Codificar();
                        const QByteArray antes = blocos.xMap_00;
                        p.form->SetTemAlteracao(false);
                        p.form->TFormTabela::CarregarDados();
                        ASSERT_EQ(p.campo->text(), inicial);
                        Entrar(p.campo, l);
                        ASSERT_TRUE(p.campo->hasFocus());

                        int de = 0, ate = 0;
                        Selecao(l, int(inicial.size()), de, ate);
                        const Esperado e = OQueFoiDigitado(inicial, de, ate, teclas);
                        Currency valor = Currency(10) + (e.sentido > 0 ? passo : Currency()) - (e.sentido < 0 ? passo : Currency());
                        const QString recusa = e.passo ? QString() : Recusa(c, e.texto, valor);

                        ModalScript modal;
                        if (!recusa.isEmpty()) modal.result(0);
                        for (const QChar t : teclas)
                            QTest::keyClick(p.campo, t.toLatin1(), teclado ? Qt::KeypadModifier : Qt::NoModifier);
                        if (!e.passo) {
                            EXPECT_EQ(p.campo->text(), e.texto) << "the text is what was typed";
                        }
                        Aplicar_(p.form.get(), p.campo, a, teclado);

                        if (recusa.isEmpty()) {
                            EXPECT_EQ(modal.shown().size(), 0);
                            EXPECT_EQ(NoMapa(c).toString(), valor.toString());
                            QByteArray imagem = antes;
                            imagem[Byte(c)] = Codigo(c, valor);
                            EXPECT_EQ(Mudancas(antes, blocos.xMap_00), Mudancas(antes, imagem));
                            EXPECT_EQ(p.campo->text(), CurrToStr(valor));
                        } else {
                            EXPECT_EQ(modal.shown().size(), 1);
                            if (!modal.shown().isEmpty()) {
                                EXPECT_TRUE(modal.last().text.contains(recusa))
                                    << modal.last().text.toStdString() << " / " << recusa.toStdString();
                            }
                            EXPECT_EQ(NoMapa(c).toString(), Currency(10).toString()) << "nothing written";
                            EXPECT_EQ(Mudancas(antes, blocos.xMap_00), QStringList());
                            EXPECT_EQ(p.campo->text(), e.texto) << "the refused text stays to be mended";
                            EXPECT_EQ(p.form->focusWidget(), p.campo) << "the field keeps the focus";
                        }
                    }
    }
}

// Pasted text is typed text: over the selection, a part of it or at the caret, also right
// after a step, where it takes the step back as a typed digit does.
TEST_F(AjusteRapidoTabela, APastedNumberIsWhatWasPasted)
{
    struct Caso {
        const char *nome;
        Campo campo;
        Lugar lugar;
        // Keys before the paste: "+"/"-" of the main keyboard, "^"/"v" the arrows.
        const char *antes;
        const char *colado;
        const char *texto; // the field's text before it is applied
        const char *recusa; // empty: taken
        const char *valor;
    };
    const Caso casos[] = {
        {"signed over the selection", Campo::BancadaA, Lugar::Tudo, "", "-5", "-5", "", "-5"},
        {"plus sign over the selection", Campo::BancadaB, Lugar::Tudo, "", "+5", "+5", "", "5"},
        {"over the first character", Campo::BancadaA, Lugar::PrimeiroSelecionado, "", "-3", "-30", "", "-30"},
        {"over the last character", Campo::BancadaA, Lugar::UltimoSelecionado, "", "-5", "1-5",
         "O campo aceita só números.", "10"},
        {"at the end, past the byte", Campo::BancadaA, Lugar::Fim, "", "50", "1050",
         "O valor informado está fora da faixa de -128 a 127.", "10"},
        {"a sign alone", Campo::BancadaA, Lugar::Tudo, "", "-", "-", "Informe um número.", "10"},
        {"after a step by minus at the end", Campo::BancadaA, Lugar::Fim, "-", "5", "10-5",
         "O campo aceita só números.", "10"},
        {"after a step by plus over the selection", Campo::Ignicao, Lugar::Tudo, "+", "5", "+5", "", "5"},
        {"after an arrow step over the selection", Campo::Ignicao, Lugar::Tudo, "^", "2,5", "2,5", "", "2.5"},
        {"ignition past its range", Campo::Ignicao, Lugar::Tudo, "", "-40", "-40",
         "O valor informado está fora da faixa de -31,75 a 31,75.", "10"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        Bancadas(k.campo);
        DefinirNoMapa(k.campo, Currency(10));
        Codificar();
        const QByteArray antes = blocos.xMap_00;
        Pagina p = AbrirCampo(k.campo);
        Entrar(p.campo, k.lugar);
        for (const char *t = k.antes; *t; ++t) {
            if (*t == '^' || *t == 'v') QTest::keyClick(p.campo, *t == '^' ? Qt::Key_Up : Qt::Key_Down);
            else QTest::keyClick(p.campo, *t);
        }
        QApplication::clipboard()->setText(QString::fromLatin1(k.colado));
        // Ctrl+V as the desktop sends it (its text the control character).
        QKeyEvent colar(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
        QApplication::sendEvent(p.campo, &colar);
        EXPECT_EQ(p.campo->text(), QString::fromLatin1(k.texto));
        SairEConferir(p, k.campo, antes, k.recusa, k.valor);
    }
}

// Out of range is said with the limits in the user's language, and nothing is written;
// the main window's save refuses the field's text with the same words.
TEST_F(AjusteRapidoTabela, OutOfRangeIsRefusedWithTheLimitsInEveryLanguage)
{
    struct Caso {
        Campo campo;
        const char *digitado;
        const char *limites[4];
    };
    const Caso casos[] = {
        {Campo::BancadaA, "510", {"-128 a 127", "-128 to 127", "-128 à 127", "-128 a 127"}},
        {Campo::BancadaA, "-510", {"-128 a 127", "-128 to 127", "-128 à 127", "-128 a 127"}},
        {Campo::BancadaB, "150", {"-128 a 127", "-128 to 127", "-128 à 127", "-128 a 127"}},
        {Campo::BancadaA, "99999999999", {"-128 a 127", "-128 to 127", "-128 à 127", "-128 a 127"}},
        {Campo::Ignicao, "50", {"-31,75 a 31,75", "-31,75 to 31,75", "-31,75 à 31,75", "-31,75 a 31,75"}},
        {Campo::Ignicao, "-32", {"-31,75 a 31,75", "-31,75 to 31,75", "-31,75 à 31,75", "-31,75 a 31,75"}},
    };
    for (const TIdioma idioma : {tBR, tEN, tFR, tES}) {
        ConfigLocal().SetIdioma(idioma);
        for (const Caso &k : casos) {
            SCOPED_TRACE(std::string(k.digitado) + " in language " + std::to_string(int(idioma)));
            Bancadas(k.campo);
            DefinirNoMapa(k.campo, Currency(10));
            Codificar();
            const QByteArray antes = blocos.xMap_00;
            Pagina p = AbrirCampo(k.campo);
            Entrar(p.campo, Lugar::Tudo);
            QTest::keyClicks(p.campo, QString::fromLatin1(k.digitado));
            {
                ModalScript modal;
                modal.result(0);
                QTest::keyClick(p.campo, Qt::Key_Return);
                ASSERT_EQ(modal.shown().size(), 1);
                EXPECT_TRUE(modal.last().text.contains(QString::fromUtf8(k.limites[IndiceIdioma()])))
                    << modal.last().text.toStdString();
            }
            EXPECT_EQ(p.campo->text(), QString::fromLatin1(k.digitado));
            EXPECT_EQ(p.form->focusWidget(), p.campo);
            // Pulled by the main window, the page refuses the text too.
            EXPECT_THROW(p.form->Salvar(), Exception);
            EXPECT_EQ(NoMapa(k.campo).toString(), Currency(10).toString());
            EXPECT_EQ(Mudancas(antes, blocos.xMap_00), QStringList());
        }
    }
    ConfigLocal().SetIdioma(tBR);
}

// Enter on a text that is no number refuses it as leaving the field does: the box says
// why, the field keeps the text and the focus, and the map and its image stay as they were.
TEST_F(AjusteRapidoDigitado, EnterOnASignAloneIsRefusedAndTheMapStays)
{
    Mapa().Injecao.AjusteRapidoMapaPrincipalA = 4;
    Codificar();
    const QByteArray antes = blocos.xMap_00;
    auto f = Abrir<TformInjecaoAjusteRapido>();
    TEuEdit *campo = f->edtAjusteRapidoBancada_A;
    campo->setFocus(Qt::TabFocusReason);
    campo->selectAll();
    QCoreApplication::processEvents();
    ASSERT_TRUE(campo->hasFocus());
    ASSERT_EQ(campo->selectedText(), QStringLiteral("4"));
    QTest::keyClick(campo, '-', Qt::KeypadModifier);
    ASSERT_EQ(campo->text(), QStringLiteral("-"));

    ModalScript modal;
    modal.result(0);
    QTest::keyClick(campo, Qt::Key_Return);
    ASSERT_EQ(modal.shown().size(), 1);
    // The number is what is missing, not its decimals.
    EXPECT_TRUE(modal.last().text.contains(Traduzir(txtInformeUmNumero))) << modal.last().text.toStdString();
    EXPECT_FALSE(modal.last().text.contains(Traduzir(txtSoInteiros))) << modal.last().text.toStdString();
    EXPECT_EQ(campo->text(), QStringLiteral("-"));
    EXPECT_TRUE(campo->hasFocus());
    EXPECT_EQ(Mapa().Injecao.AjusteRapidoMapaPrincipalA, 4);
    EXPECT_EQ(Mudancas(antes, blocos.xMap_00), QStringList());
}

// Whatever reaches the field by a route that is no key (the field's own context menu, a
// drop, the middle button) or by a key that is no character (Shift+Insert, undo) is typed
// text: filtered as typed, read whole when the field is left, refused in words or written
// as it reads. So are the keys after typing: an arrow applies the text, then steps; Escape
// puts the program's text back. And once a text was applied, "+" steps it again.
TEST_F(AjusteRapidoTabela, EveryRouteIntoTheFieldIsTypedText)
{
    using Acao = std::function<void(TEuEdit *)>;
    // The field's own context menu, opened as the right button opens it, and one of its
    // standard actions chosen.
    const auto menu = [](const char *acao) -> Acao {
        return [acao](TEuEdit *campo) {
            QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(4, 4), campo->mapToGlobal(QPoint(4, 4)));
            QApplication::sendEvent(campo, &e);
            auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            ASSERT_NE(m, nullptr);
            QAction *escolhida = nullptr;
            for (QAction *a : m->actions())
                if (a->text().remove(u'&').section(u'\t', 0, 0) == QLatin1String(acao)) escolhida = a;
            ASSERT_NE(escolhida, nullptr) << acao;
            ASSERT_TRUE(escolhida->isEnabled()) << acao;
            escolhida->trigger();
            m->close();
        };
    };
    const auto copiado = [](const char *texto, Acao depois) -> Acao {
        return [texto, depois](TEuEdit *campo) {
            QApplication::clipboard()->setText(QString::fromLatin1(texto));
            depois(campo);
        };
    };
    const auto teclas = [](const char *t) -> Acao {
        return [t](TEuEdit *campo) {
            for (const char *c = t; *c; ++c) {
                if (*c == '^') QTest::keyClick(campo, Qt::Key_Up);
                else if (*c == '<') QTest::keyClick(campo, Qt::Key_Backspace);
                else if (*c == 'E') QTest::keyClick(campo, Qt::Key_Escape);
                else if (*c == '!') QTest::keyClick(campo, Qt::Key_Return);
                else if (*c == 'Z') QTest::keyClick(campo, Qt::Key_Z, Qt::ControlModifier);
                else QTest::keyClick(campo, *c);
            }
        };
    };
    const auto shiftInsert = [](TEuEdit *campo) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier);
        QApplication::sendEvent(campo, &e);
    };
    // Dropped at the end of the text, as dragged from another program.
    const auto soltar = [](const char *texto) -> Acao {
        return [texto](TEuEdit *campo) {
            auto *dados = new QMimeData;
            dados->setText(QString::fromLatin1(texto));
            const QPoint fim(campo->width() - 4, campo->height() / 2);
            QDragEnterEvent entrar(fim, Qt::CopyAction, dados, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(campo, &entrar);
            QDragMoveEvent mover(fim, Qt::CopyAction, dados, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(campo, &mover);
            QDropEvent soltar(QPointF(fim), Qt::CopyAction, dados, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(campo, &soltar);
            delete dados;
        };
    };
    const auto seguidas = [](Acao a, Acao b) -> Acao {
        return [a, b](TEuEdit *campo) {
            a(campo);
            b(campo);
        };
    };
    struct Caso {
        const char *nome;
        Campo campo;
        const char *inicial;
        Lugar lugar;
        Acao acao;
        const char *texto;  // the field's text before it is left
        const char *recusa; // empty: taken
        const char *valor;  // what the map holds afterwards
    };
    const Caso casos[] = {
        {"menu paste of a number past the range", Campo::BancadaA, "10", Lugar::Tudo, copiado("510", menu("Paste")), "510",
         "O valor informado está fora da faixa de -128 a 127.", "10"},
        {"menu paste after a step by plus", Campo::BancadaA, "10", Lugar::Tudo,
         seguidas(teclas("+"), copiado("5", menu("Paste"))), "+5", "", "5"},
        {"menu delete of the whole text", Campo::BancadaA, "10", Lugar::Tudo, menu("Delete"), "", "Informe um valor.", "10"},
        {"menu paste of letters, filtered out", Campo::BancadaB, "10", Lugar::Tudo, copiado("abc", menu("Paste")), "10", "",
         "10"},
        {"menu undo of a typed digit", Campo::BancadaA, "10", Lugar::Fim, seguidas(teclas("5"), menu("Undo")), "10", "", "10"},
        {"Ctrl+Z of a typed digit", Campo::BancadaA, "10", Lugar::Fim, teclas("5Z"), "10", "", "10"},
        {"Shift+Insert over a negative", Campo::BancadaA, "-7", Lugar::Tudo, copiado("-3", shiftInsert), "-3", "", "-3"},
        {"Shift+Insert at the end, past the range", Campo::BancadaB, "127", Lugar::Fim, copiado("0", shiftInsert), "1270",
         "O valor informado está fora da faixa de -128 a 127.", "127"},
        {"dropped at the end of a decimal", Campo::Ignicao, "2,5", Lugar::Fim, soltar("5"), "2,55", "", "2.5"},
        {"dropped letters, filtered out", Campo::Ignicao, "2,5", Lugar::Fim, soltar("x"), "2,5", "", "2.5"},
        {"an arrow after typing applies, then steps", Campo::BancadaA, "10", Lugar::Tudo, teclas("12^"), "13", "", "13"},
        {"an arrow after a refused text steps nothing", Campo::BancadaA, "10", Lugar::Tudo, teclas("510^"), "510",
         "O valor informado está fora da faixa de -128 a 127.", "10"},
        {"Backspace after typing", Campo::BancadaA, "10", Lugar::Fim, teclas("5<"), "10", "", "10"},
        {"Escape after typing", Campo::BancadaA, "10", Lugar::Tudo, teclas("510E"), "10", "", "10"},
        {"Escape after typing over a negative", Campo::Ignicao, "-2,5", Lugar::Tudo, teclas("99E"), "-2,5", "", "-2.5"},
        {"plus after Enter applied a value", Campo::BancadaA, "10", Lugar::Tudo, teclas("20!+"), "21", "", "21"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        // Every row runs whole: an assertion ends its row, not the table.
        [&] {
            Bancadas(k.campo);
            const Currency inicial = Currency::fromString(QString::fromLatin1(k.inicial).replace(u',', u'.'));
            DefinirNoMapa(k.campo, inicial);
            Codificar();
            const QByteArray antes = blocos.xMap_00;
            Pagina p = AbrirCampo(k.campo);
            Entrar(p.campo, k.lugar);
            {
                // A refusal the keys themselves meet (an arrow) is answered and counted.
                ModalScript modal;
                if (*k.recusa && QByteArray(k.nome).contains("arrow")) modal.result(0);
                k.acao(p.campo);
            }
            EXPECT_EQ(p.campo->text(), QString::fromLatin1(k.texto));
            SairEConferir(p, k.campo, antes, k.recusa, k.valor);
        }();
    }
}

} // namespace
