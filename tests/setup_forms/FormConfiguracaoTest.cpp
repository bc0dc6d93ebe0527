// The frame of the set-up forms, driven through a small form declared as data:
// showing leaves the map alone, the three save models, key steps with constant,
// engine and field bounds, hundreds of rpm, typing and pasting filters, and the
// orders of showing.
#include "FormularioTeste.h"
#include "ModalHelper.h"
#include "uAjustesAdicionais.h"
#include "uFormConfiguracao.h"

#include "EuComboEdit.h"
#include "EuMemo.h"
#include "uCores.h"

#include <QApplication>
#include <QKeyEvent>
#include <QClipboard>
#include <QTest>

namespace {

// Builds the test form on the base definition of member 10 and swaps in its class, save model,
// show order and fields; what it does not replace, such as the header the first test checks, stays
// as that base gives it.
TDefinicaoForm DefinicaoTeste(TModeloSalvar modelo, TOrdemExibicao ordem = TOrdemExibicao::IdiomaPaletaCarregar)
{
    TDefinicaoForm d = DefinicaoMembro(10);
    d.Classe = "TformTeste";
    d.Modelo = modelo;
    d.Ordem = ordem;
    // Numeric fields take their name, map link and four labels, then minimum, maximum, key step
    // and Shift step: edtCorte runs 1000 to 16000 by 100, or by 1000 with Shift. edtRotacao's
    // maximum of 0 gives way to the engine's maximum rpm. edtLiga's minimum is whatever edtDesliga
    // shows. edtPonto steps by Currency raw 2500, which the tests see as 0.25.
    d.Campos = {
        CampoCheck("chkAtivado", NO_MAPA(AjustesAdicionais.ShiftAlert.Ativado), txtAtivadoPergunta),
        CampoInteiro("edtRotacao", NO_MAPA(AjustesAdicionais.ShiftAlert.RotacaoAlertaInterno),
                     {"Rotação", "RPM", "Régime", "RPM"}, 1000, 0, 100, 1000)
            .Ate(LimiteRotacaoMaxima())
            .Unidade_("RPM"),
        CampoInteiro("edtCorte", NO_MAPA(AjustesAdicionais.ModoBurnout.CorteArrancadaRPM), {"Corte", "Cut", "Coupure", "Corte"},
                     1000, 16000, 100, 1000)
            .Centenas(),
        CampoInteiro("edtDesliga", NO_MAPA(AjustesAdicionais.Eletroventilador.DesacionarAbaixo),
                     {"Desligar abaixo de", "Off below", "Arrêt en dessous de", "Apagar por debajo de"}, 0, 150, 1, 5),
        CampoInteiro("edtLiga", NO_MAPA(AjustesAdicionais.Eletroventilador.AcionarAcima),
                     {"Ligar acima de", "On above", "Marche au-dessus de", "Encender por encima de"}, 0, 150, 1, 5)
            .De(LimiteDoCampo("edtDesliga")),
        CampoCombo("cbxSinal", NO_MAPA(AjustesAdicionais.ControleDeBOOST.SinalDeSaida), {"Sinal", "Signal", "Signal", "Señal"},
                   {{{"Normal", "Normal", "Normal", "Normal"}, tpNormal}, {{"Invertido", "Inverted", "Inversé", "Invertido"}, tpInvertido}})
            .Traduzidos(),
        CampoReal("edtPonto", NO_MAPA(AjustesAdicionais.ModoBurnout.PontoFixoNoCorte), {"Ponto", "Advance", "Avance", "Avance"}, -10,
                  30, Currency::fromRaw(2500), 1)
            .Digitavel()
            .Unidade_(txtGrausAPMS),
    };
    return d;
}

class TFormTeste : public TFormConfiguracao {
public:
    TFormTeste(TZembrax &mapa, TDefinicaoForm d) : TFormConfiguracao(mapa, std::move(d)) {}
    // Each show hook appends its name here, so a test can read the order the frame ran them in.
    QStringList passos;
    bool falharAoCarregar = false;

protected:
    void AposIdioma() override { passos << QStringLiteral("Idioma"); }
    void AposPaleta() override { passos << QStringLiteral("Paleta"); }
    void AposCarregar() override
    {
        passos << QStringLiteral("Carregar");
        // The step is recorded before the throw, so a failed load still shows up in passos and
        // still has to clear the loading flag.
        if (falharAoCarregar) throw Exception(QStringLiteral("falha"));
    }
};

class FormConfiguracao : public FormularioTeste {
protected:
    // Fixed values replace the defaults and are saved at once, so the image each test takes as its
    // baseline already holds them. Without that, the first encoding would differ from Imagem().
    void SetUp() override
    {
        FormularioTeste::SetUp();
        auto &a = Mapa().AjustesAdicionais;
        a.ShiftAlert.RotacaoAlertaInterno = 6000;
        // Kept in hundreds of rpm: 80 is shown as 8000.
        a.ModoBurnout.CorteArrancadaRPM = 80;
        // The switch-on temperature, 95, starts 5 above the switch-off one, 90, so edtLiga has
        // room to step down to edtDesliga's bound.
        a.Eletroventilador.DesacionarAbaixo = 90;
        a.Eletroventilador.AcionarAcima = 95;
        Mapa().Salvar();
    }
    std::unique_ptr<TFormTeste> Criar(TModeloSalvar modelo, TOrdemExibicao ordem = TOrdemExibicao::IdiomaPaletaCarregar)
    {
        // Mostrar runs the show hooks in the definition's order, so passos is already filled when
        // the form is returned.
        auto f = std::make_unique<TFormTeste>(Mapa(), DefinicaoTeste(modelo, ordem));
        Mostrar(f.get());
        return f;
    }
    static void Tecla(QWidget *w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(w, k, m); }
    // Ctrl+V as the desktop sends it (its text the control character).
    static void Colar(QWidget *w, const QString &texto)
    {
        QApplication::clipboard()->setText(texto);
        // The event carries the control character as its text, not "v", so a filter that checks
        // the text of a key sees exactly what a real Ctrl+V gives it.
        QKeyEvent e(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
        QApplication::sendEvent(w, &e);
    }
};

TEST_F(FormConfiguracao, ShowingFillsEveryControlAndLeavesTheMapAlone)
{
    // Taken before the form exists, so that both the image and a fresh encoding can be held
    // against it once the form is shown.
    const QByteArray antes = Imagem();
    auto f = Criar(TModeloSalvar::Imediato);
    EXPECT_FALSE(f->FCarregandoDados);
    EXPECT_EQ(f->Edit("edtRotacao")->text(), QStringLiteral("6000"));
    // Stored 80 in hundreds of rpm shows as 8000.
    EXPECT_EQ(f->Edit("edtCorte")->text(), QStringLiteral("8000"));
    EXPECT_EQ(f->Combo("cbxSinal")->currentIndex(), int(Mapa().AjustesAdicionais.ControleDeBOOST.SinalDeSaida));
    EXPECT_EQ(f->Check("chkAtivado")->isChecked(), Mapa().AjustesAdicionais.ShiftAlert.Ativado);
    EXPECT_EQ(Imagem(), antes);
    EXPECT_EQ(Codificar(), antes);
    EXPECT_EQ(f->Header->Caption(), QString(13, ' ') + "Shift alert");
}

TEST_F(FormConfiguracao, TheLoadingFlagIsClearedWhenTheLoadFails)
{
    // CarregarDados is called on a form that was never shown, so the throw comes straight from the
    // load and not from Mostrar.
    auto f = std::make_unique<TFormTeste>(Mapa(), DefinicaoTeste(TModeloSalvar::Imediato));
    f->falharAoCarregar = true;
    EXPECT_THROW(f->CarregarDados(), Exception);
    EXPECT_FALSE(f->FCarregandoDados);
}

TEST_F(FormConfiguracao, SaveModelsReachTheImageAsTheyShould)
{
    const bool ativado = Mapa().AjustesAdicionais.ShiftAlert.Ativado;
    const QByteArray antes = Imagem();
    {
        // Immediate: each change goes to the map and the image at once and leaves nothing pending.
        // Clicking back restores the image byte for byte.
        auto f = Criar(TModeloSalvar::Imediato);
        f->Check("chkAtivado")->click();
        EXPECT_EQ(Mapa().AjustesAdicionais.ShiftAlert.Ativado, !ativado);
        EXPECT_NE(Imagem(), antes);
        EXPECT_FALSE(f->TemAlteracao());
        f->Check("chkAtivado")->click();
        EXPECT_EQ(Imagem(), antes);
    }
    {
        // Register-only: the map changes, but the image waits for Codificar.
        auto f = Criar(TModeloSalvar::SoRegistro);
        f->Check("chkAtivado")->click();
        EXPECT_EQ(Mapa().AjustesAdicionais.ShiftAlert.Ativado, !ativado);
        EXPECT_EQ(Imagem(), antes) << "the image waits for the next encoding";
        EXPECT_NE(Codificar(), antes);
        f->Check("chkAtivado")->click();
        // Encoding again after the box is cleared puts the image back to its baseline, which the
        // marked block below compares against.
        Codificar();
    }
    {
        // Marked: nothing reaches the map until the main window calls Salvar, and that call also
        // clears the mark.
        auto f = Criar(TModeloSalvar::Marcado);
        f->Check("chkAtivado")->click();
        EXPECT_EQ(Mapa().AjustesAdicionais.ShiftAlert.Ativado, ativado) << "nothing written before the pull";
        EXPECT_TRUE(f->TemAlteracao());
        EXPECT_EQ(Imagem(), antes);
        f->Salvar();
        EXPECT_EQ(Mapa().AjustesAdicionais.ShiftAlert.Ativado, !ativado);
        EXPECT_NE(Imagem(), antes);
        EXPECT_FALSE(f->TemAlteracao()) << "a saved form is no longer marked";
    }
}

TEST_F(FormConfiguracao, KeysStepWithinConstantEngineAndFieldBounds)
{
    // The alert sits 50 below the engine's maximum. One Up, whose step is 100, would overshoot, so
    // the key clamps it to 7000.
    Mapa().Configuracoes.RotacaoMaxima = 7000;
    Mapa().AjustesAdicionais.ShiftAlert.RotacaoAlertaInterno = 6950;
    auto f = Criar(TModeloSalvar::Imediato);
    TEuComboEdit *rotacao = f->Edit("edtRotacao");
    Tecla(rotacao, Qt::Key_Up);
    EXPECT_EQ(rotacao->text(), QStringLiteral("7000"));
    EXPECT_EQ(Mapa().AjustesAdicionais.ShiftAlert.RotacaoAlertaInterno, 7000);
    // The engine's maximum rpm is read again at the next key.
    Mapa().Configuracoes.RotacaoMaxima = Currency::fromString(QStringLiteral("6000.9"));
    // A fractional maximum of 6000.9 brings the integer field down to 6000, even though the key
    // pressed was Up.
    Tecla(rotacao, Qt::Key_Up);
    EXPECT_EQ(Mapa().AjustesAdicionais.ShiftAlert.RotacaoAlertaInterno, 6000);
    // Shift steps by the large step: 6000 goes to 5000.
    Tecla(rotacao, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Mapa().AjustesAdicionais.ShiftAlert.RotacaoAlertaInterno, 5000);
    // The keypad minus and plus step by the small step of 100.
    Tecla(rotacao, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(Mapa().AjustesAdicionais.ShiftAlert.RotacaoAlertaInterno, 4900);
    Tecla(rotacao, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(Mapa().AjustesAdicionais.ShiftAlert.RotacaoAlertaInterno, 5000);

    // The switch-on temperature cannot go below the switch-off one shown now.
    TEuComboEdit *liga = f->Edit("edtLiga");
    // Ten steps of 1 from 95 stop at 90, the value edtDesliga shows.
    for (int i = 0; i < 10; ++i) Tecla(liga, Qt::Key_Down);
    EXPECT_EQ(Mapa().AjustesAdicionais.Eletroventilador.AcionarAcima, 90);
    // Shift lowers the switch-off temperature by 5 to 85. That frees edtLiga to take one more
    // step, to 89.
    Tecla(f->Edit("edtDesliga"), Qt::Key_Down, Qt::ShiftModifier);
    Tecla(liga, Qt::Key_Down);
    EXPECT_EQ(Mapa().AjustesAdicionais.Eletroventilador.AcionarAcima, 89);
}

// A set-up field that steps follows the number fields' key rule: the keypad steps the
// untouched text, a number typed right after a step is the number typed (never appended
// to the step), and a text that is no number is refused in words with the map left alone.
TEST_F(FormConfiguracao, AStepKeyThenTypedDigitsGiveTheTypedNumberNeverOneAppended)
{
    struct Caso {
        const char *nome;
        // False means the caret is left where focusing put it, with the whole text selected.
        bool fim; // the caret at the end, else the text selected
        Qt::Key tecla;
        const char *digitos;
        // The words the refusal box must contain. An empty string means the text is taken without
        // a box.
        const char *recusa; // empty: taken
        // The value the map must hold after leaving the field.
        const char *valor;
    };
    // Each case starts from 10. A digit typed after a step over the selection replaces the text,
    // so 5 or -5 is stored. At the end, a minus followed by a digit is refused as no number. Plus
    // alone steps to 10.25. A minus alone over the selection is only a sign, so it is refused.
    const Caso casos[] = {
        {"keypad plus over the selection, then 5", false, Qt::Key_Plus, "5", "", "5"},
        {"keypad minus over the selection, then 5", false, Qt::Key_Minus, "5", "", "-5"},
        {"keypad minus at the end, then 5", true, Qt::Key_Minus, "5", "O campo aceita só números.", "10"},
        {"keypad minus at the end, then 0", true, Qt::Key_Minus, "0", "O campo aceita só números.", "10"},
        {"keypad plus alone steps", false, Qt::Key_Plus, "", "", "10.25"},
        {"keypad minus alone over the selection is a sign", false, Qt::Key_Minus, "", "Informe um número.", "10"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Reset and saved in every case, so that each one starts from 10 and its baseline image
        // matches.
        Mapa().AjustesAdicionais.ModoBurnout.PontoFixoNoCorte = Currency(10);
        Mapa().Salvar();
        const QByteArray antes = Imagem();
        auto f = Criar(TModeloSalvar::Imediato);
        TEuComboEdit *ponto = f->Edit("edtPonto");
        // Focus with the Tab reason selects the text. processEvents delivers the focus change
        // before any key is sent.
        ponto->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        if (c.fim) ponto->end(false);
        Tecla(ponto, c.tecla, Qt::KeypadModifier);
        QTest::keyClicks(ponto, QString::fromLatin1(c.digitos), Qt::KeypadModifier);
        // The script is armed before Tab, so a refusal box raised on leaving is answered at once
        // rather than blocking the test.
        ModalScript modal;
        if (*c.recusa) modal.result(0);
        Tecla(ponto, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(Mapa().AjustesAdicionais.ModoBurnout.PontoFixoNoCorte.toString(),
                  Currency::fromString(QString::fromLatin1(c.valor)).toString());
        if (*c.recusa) {
            // Exactly one box: a refusal is asked once, not again for each event.
            ASSERT_EQ(modal.shown().size(), 1);
            EXPECT_TRUE(modal.last().text.contains(QString::fromUtf8(c.recusa))) << modal.last().text.toStdString();
            EXPECT_EQ(Imagem(), antes);
        }
    }
}

TEST_F(FormConfiguracao, HundredsOfRpmAreShownTimesAHundredAndStoredWithoutTheRemainder)
{
    auto f = Criar(TModeloSalvar::Imediato);
    // One Up adds 100 to the shown 8000. The map receives the shown value divided by a hundred,
    // 81.
    Tecla(f->Edit("edtCorte"), Qt::Key_Up);
    EXPECT_EQ(f->Edit("edtCorte")->text(), QStringLiteral("8100"));
    EXPECT_EQ(Mapa().AjustesAdicionais.ModoBurnout.CorteArrancadaRPM, 81);
}

TEST_F(FormConfiguracao, EmptyOrOutOfRangeTextIsNotSaved)
{
    auto f = Criar(TModeloSalvar::Imediato);
    TEuComboEdit *corte = f->Edit("edtCorte");
    corte->setFocus();
    corte->end(false);
    // The caret is at the end, yet Backspace removes no digit, because a field that only steps has
    // no text to edit.
    Tecla(corte, Qt::Key_Backspace); // a field that steps only: nothing is taken out
    EXPECT_EQ(corte->text(), QStringLiteral("8000"));
    EXPECT_EQ(Mapa().AjustesAdicionais.ModoBurnout.CorteArrancadaRPM, 80);
    // An emptied field writes nothing, so the map keeps 80.
    corte->clear();
    EXPECT_EQ(Mapa().AjustesAdicionais.ModoBurnout.CorteArrancadaRPM, 80);
    // A value loaded outside the range is shown and kept until the user steps it.
    Mapa().AjustesAdicionais.ModoBurnout.CorteArrancadaRPM = 200;
    // 200 hundreds means 20000 shown, above the 16000 maximum. A save set off by another field
    // leaves it as it is.
    f->CarregarDados();
    f->Check("chkAtivado")->click();
    EXPECT_EQ(Mapa().AjustesAdicionais.ModoBurnout.CorteArrancadaRPM, 200);
    // The first key from an out-of-range value lands on the range end, 160, not on one step below
    // 200.
    Tecla(corte, Qt::Key_Down);
    EXPECT_EQ(Mapa().AjustesAdicionais.ModoBurnout.CorteArrancadaRPM, 160);
}

TEST_F(FormConfiguracao, BlockedFieldsRefuseTypedAndPastedText)
{
    auto f = Criar(TModeloSalvar::Imediato);
    TEuComboEdit *rotacao = f->Edit("edtRotacao");
    rotacao->setFocus();
    rotacao->end(false);
    QTest::keyClicks(rotacao, QStringLiteral("5"));
    // A blocked field ignores typed digits.
    EXPECT_EQ(rotacao->text(), QStringLiteral("6000"));
    Colar(rotacao, QStringLiteral("12"));
    EXPECT_EQ(rotacao->text(), QStringLiteral("6000"));
    // Backspace takes nothing out either, at the end or over the whole text: leaving it
    // writes nothing and asks nothing.
    Tecla(rotacao, Qt::Key_Backspace);
    EXPECT_EQ(rotacao->text(), QStringLiteral("6000"));
    rotacao->selectAll();
    Tecla(rotacao, Qt::Key_Backspace);
    EXPECT_EQ(rotacao->text(), QStringLiteral("6000"));
    {
        ModalScript semCaixas;
        // Scripted with no answers, because leaving an untouched blocked field should bring up no
        // box at all.
        Sair(rotacao);
    }
    EXPECT_EQ(rotacao->text(), QStringLiteral("6000"));
    EXPECT_EQ(Mapa().AjustesAdicionais.ShiftAlert.RotacaoAlertaInterno, 6000);

    // A typing field takes digits, but not pasted letters.
    TEuComboEdit *ponto = f->Edit("edtPonto");
    ponto->setFocus();
    ponto->selectAll();
    // Pasting over the selection is refused whole as soon as the text contains a letter, so 29
    // stays.
    Colar(ponto, QStringLiteral("1x"));
    EXPECT_EQ(ponto->text(), QStringLiteral("29"));
    ponto->selectAll();
    Colar(ponto, QStringLiteral("12,5"));
    // A comma decimal is taken as text, but it reaches the map only once the field is left.
    EXPECT_EQ(ponto->text(), QStringLiteral("12,5"));
    EXPECT_EQ(Mapa().AjustesAdicionais.ModoBurnout.PontoFixoNoCorte, Currency(29)) << "typed text goes in when taken";
    Sair(ponto);
    EXPECT_EQ(Mapa().AjustesAdicionais.ModoBurnout.PontoFixoNoCorte, Currency::fromString(QStringLiteral("12.5")));
}

// A number typed outside the range is refused on leaving in words that name the range:
// the field keeps the text and the focus, and nothing reaches the map, neither on the way
// (every key of a form that writes each change) nor when the page is saved.
TEST_F(FormConfiguracao, ATypedValueOutsideTheRangeIsRefusedInWordsAndNothingIsWritten)
{
    // Every save model must refuse the same way, so the whole check runs once per model, each time
    // from its own fresh encoding.
    for (const TModeloSalvar modelo : {TModeloSalvar::Imediato, TModeloSalvar::SoRegistro, TModeloSalvar::Marcado}) {
        SCOPED_TRACE(int(modelo));
        const QByteArray antes = Codificar();
        auto f = Criar(modelo);
        TEuComboEdit *ponto = f->Edit("edtPonto");
        ponto->activateWindow();
        // The window has to be active, or the focus and the Tab below would not reach the field.
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
        ponto->setFocus();
        ponto->selectAll();
        QTest::keyClicks(ponto, QStringLiteral("45"));
        EXPECT_TRUE(f->TemAlteracao());
        {
            ModalScript modal;
            modal.click(QStringLiteral("Ok"));
            Tecla(ponto, Qt::Key_Tab);
            // The message names the field's own bounds, -10 and 30.
            EXPECT_EQ(modal.last().text, QStringLiteral("O valor informado está fora da faixa de -10 a 30."));
        }
        EXPECT_EQ(ponto->text(), QStringLiteral("45"));
        EXPECT_EQ(QApplication::focusWidget(), ponto);
        EXPECT_EQ(Mapa().AjustesAdicionais.ModoBurnout.PontoFixoNoCorte, Currency(29));
        EXPECT_EQ(Codificar(), antes);
        // Saving with refused text still pending throws, and leaves the encoding untouched.
        EXPECT_THROW(f->Salvar(), Exception);
        EXPECT_EQ(Codificar(), antes);
        // Corrected, the number is taken and the page holds nothing more.
        ponto->selectAll();
        QTest::keyClicks(ponto, QStringLiteral("25"));
        Tecla(ponto, Qt::Key_Tab);
        // Only the marked model needs the main window's pull before its change counts as saved.
        if (modelo == TModeloSalvar::Marcado) f->Salvar();
        EXPECT_FALSE(f->TemAlteracao());
        EXPECT_EQ(Mapa().AjustesAdicionais.ModoBurnout.PontoFixoNoCorte, Currency(25));
        // Put back to 29, so the next model's check that nothing was written compares with the
        // same value.
        Mapa().AjustesAdicionais.ModoBurnout.PontoFixoNoCorte = Currency(29);
    }
}

TEST_F(FormConfiguracao, ACombosStoredCodeWithoutAnItemIsKept)
{
    // Code 7 has no item in the combo.
    Mapa().AjustesAdicionais.ControleDeBOOST.SinalDeSaida = TTipoAcionamento(7);
    auto f = Criar(TModeloSalvar::Imediato);
    // An unknown code selects nothing, rather than falling back to the first item.
    EXPECT_EQ(f->Combo("cbxSinal")->currentIndex(), -1);
    // Saving another field keeps the unknown code, because the combo with no selection writes
    // nothing.
    f->Check("chkAtivado")->click();
    EXPECT_EQ(int(Mapa().AjustesAdicionais.ControleDeBOOST.SinalDeSaida), 7);
    // Choosing item 1 writes that item's code, tpInvertido.
    Escolher(f->Combo("cbxSinal"), 1);
    EXPECT_EQ(Mapa().AjustesAdicionais.ControleDeBOOST.SinalDeSaida, tpInvertido);
}

TEST_F(FormConfiguracao, ShowOrdersRunTextsAndLoadInTheirOrder)
{
    EXPECT_EQ(Criar(TModeloSalvar::Imediato, TOrdemExibicao::IdiomaPaletaCarregar)->passos,
              QStringList({"Idioma", "Paleta", "Carregar"}));
    EXPECT_EQ(Criar(TModeloSalvar::Imediato, TOrdemExibicao::PaletaIdiomaCarregar)->passos,
              QStringList({"Paleta", "Idioma", "Carregar"}));
    EXPECT_EQ(Criar(TModeloSalvar::Imediato, TOrdemExibicao::PaletaCarregarIdioma)->passos,
              QStringList({"Paleta", "Carregar", "Idioma"}));
    // With the creation order, palette and load run once. The texts run again on every later show.
    auto f = Criar(TModeloSalvar::Imediato, TOrdemExibicao::CriacaoPaletaCarregar);
    EXPECT_EQ(f->passos, QStringList({"Paleta", "Carregar", "Idioma"}));
    f->hide();
    f->show();
    EXPECT_EQ(f->passos, QStringList({"Paleta", "Carregar", "Idioma", "Idioma"}))
        << "palette and load at creation only; later shows the background and the texts";
}

TEST_F(FormConfiguracao, APaletteColoursTheControlsAndTheLabels)
{
    auto f = Criar(TModeloSalvar::Imediato);
    EXPECT_EQ(f->palette().color(QPalette::Window), TCores::Fundo());
    EXPECT_EQ(f->Edit("edtCorte")->Color(), TCores::FundoEdicao());
    EXPECT_EQ(f->Edit("edtCorte")->LabelFontColor(), TCores::TextoSecundario());
    EXPECT_EQ(f->Combo("cbxSinal")->Color(), TCores::Claro());
    // Each unit label is found by the name lbUnidade_ followed by its field's name. It takes the
    // colour of the member's section, not the secondary text colour the edits' own labels use.
    auto *unidade = f->findChild<QLabel *>(QStringLiteral("lbUnidade_edtRotacao"));
    ASSERT_NE(unidade, nullptr);
    EXPECT_EQ(unidade->palette().color(QPalette::WindowText), TCores::AjustesAdicionais());
}

} // namespace
