// The quick adjustments typed as a tuner types them: a signed or unsigned number over the
// selected text or at the cursor, its minus from the main keyboard or the keypad, then Tab
// or Enter. "-" where a sign belongs types the sign; elsewhere "+" and "-" step. Tab and
// Enter both apply: the field shows what the map holds, and the image is encoded once.
#include "MapaDeTeste.h"
#include "EuStdCtrlsEdit.h"
#include "ModalHelper.h"
#include "uFormAjusteRapido.h"

#include <QLineEdit>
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
    {"fuel: a typed value beyond the byte is limited", Campo::BancadaA, "0", Cursor::Selecionado, "-200", Teclado,
     Qt::Key_Return, "-128", "-128"},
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
    EXPECT_TRUE(modal.last().text.contains(Traduzir(txtSoInteiros))) << modal.last().text.toStdString();
    EXPECT_EQ(campo->text(), QStringLiteral("-"));
    EXPECT_TRUE(campo->hasFocus());
    EXPECT_EQ(Mapa().Injecao.AjusteRapidoMapaPrincipalA, 4);
    EXPECT_EQ(Mudancas(antes, blocos.xMap_00), QStringList());
}

} // namespace
