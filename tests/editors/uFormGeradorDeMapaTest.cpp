// The base-map generator page on a window that records what it is asked: its
// fields, keys and translations, the checks before generating and the generation.
#include "MapaDeTeste.h"
#include "ModalHelper.h"
#include "EuMemo.h"
#include "EuStdCtrlsEdit.h"
#include "SysUtils.h"
#include "uConfigLocal.h"
#include "uFormGeradorDeMapa.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>

namespace {

// What the page asked of its window.
struct EstadoJanela {
    TGeradorMapa parametros;
    QStringList chamadas;
    bool salva = false;      // the save dialog writes the file
    bool fechaPaginas = true; // every other page closes
    bool liberaMapa = true;   // the old map may go (its edits saved or let go)
};

// Stands in for the page's window: each call is appended to the shared EstadoJanela's call list in
// the order the page makes it, and each yes/no answer comes from that state's flags, so a test
// sets a flag and then reads back which steps the page took.
class JanelaGravador : public IJanelaGerador {
public:
    // Holds a reference and not a copy, so flags a test changes after opening the page still steer
    // the next call.
    explicit JanelaGravador(EstadoJanela &e) : m_e(e) {}
    // Hands the page the parameters kept in the test's state, so they outlive the page and a page
    // built again over the same state starts from the last inputs.
    TGeradorMapa &Parametros() override { return m_e.parametros; }
    bool FecharEditores() override
    {
        m_e.chamadas << "FecharEditores";
        return m_e.fechaPaginas;
    }
    bool LiberarMapaAtual() override
    {
        m_e.chamadas << "LiberarMapaAtual";
        return m_e.liberaMapa;
    }
    void MapaSubstituido() override { m_e.chamadas << "MapaSubstituido"; }
    bool SalvarComo() override
    {
        m_e.chamadas << "SalvarComo";
        // Only a successful save gives the current map a file name, which is the path the success
        // status text is expected to report.
        if (m_e.salva) MapaAtual()->NomeArquivo = QStringLiteral("/mapas/novo.mzmbx");
        return m_e.salva;
    }
    // Records the text along with the call, so a test can compare the exact status message,
    // including its "\r" break.
    void StatusBar(const QString &texto) override { m_e.chamadas << "StatusBar:" + texto; }
    void AbrirConfiguracaoDeIgnicao() override { m_e.chamadas << "AbrirConfiguracaoDeIgnicao"; }
    void MostrarEsconder() override { m_e.chamadas << "MostrarEsconder"; }

private:
    EstadoJanela &m_e;
};

class GeradorDeMapa : public EditorTeste {
public:
    // Destroys the page before the base fixture tears down, then puts the language back to tBR so
    // a test that switched language does not leak it into the next one.
    void TearDown() override
    {
        form.reset();
        ConfigLocal().SetIdioma(tBR);
        EditorTeste::TearDown();
    }
    void Abrir()
    {
        // The page takes ownership of a new recorder bound to the fixture's state. Assigning to
        // form destroys any page a previous call opened, so a test may call Abrir once per case.
        form = std::make_unique<TFormGeradorDeMapa>(std::make_unique<JanelaGravador>(estado));
        Mostrar(form.get());
        form->activateWindow();
        // Key clicks and focus checks only reach the widgets once the window is active, so the
        // test stops here if activation never happens.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // Types the text into the field as the user does (the field not yet left).
    void Digitar(TEuEdit *e, const QString &texto)
    {
        // Select-all plus Backspace clears the old text through the keyboard. keyClicks then sends
        // one key per character, so the field's per-key filtering sees each one.
        e->setFocus(Qt::TabFocusReason);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, texto);
    }
    // Leaves the field for a combo box.
    void Sair() { form->cbxTaxaCompressao->setFocus(Qt::TabFocusReason); }
    // A real mouse click, so a field still being typed in loses focus and gets its text committed,
    // as a user's click would.
    void Gerar() { QTest::mouseClick(form->btnGerar, Qt::LeftButton); }

    // Declared before form, so it is destroyed after the page, whose recorder keeps a reference to
    // it.
    EstadoJanela estado;
    std::unique_ptr<TFormGeradorDeMapa> form;
};

TEST_F(GeradorDeMapa, FirstOpeningShowsTheDefaults)
{
    Abrir();
    // Every combo box starts on its first item. On failure the widget's object name is printed to
    // tell which one.
    for (TEuComboBox *c : form->findChildren<TEuComboBox *>()) EXPECT_EQ(c->currentIndex(), 0) << c->objectName().toStdString();
    EXPECT_EQ(form->cbxTaxaCompressao->currentText(), "Baixa ( Abaixo de 9 )");
    EXPECT_EQ(form->cbxInjecaoRapidaPor->itemText(2), "MAP,TPS");
    EXPECT_EQ(form->edtDeadTimeA->text(), "1,00");
    EXPECT_EQ(form->edtDeadTimeB->text(), "1,00");
    EXPECT_EQ(form->edtQtdCilindro->text(), "4");
    EXPECT_EQ(form->edtRotacaoMaxima->DisplayText(), "8000");
    EXPECT_EQ(form->edtPressaoMaxima->text(), "2,00");
    // The bank-B fields start enabled whatever the bank mode.
    EXPECT_TRUE(form->edtDeadTimeB->isEnabled());
    EXPECT_TRUE(form->cbxResolucaoB->isEnabled());
    EXPECT_EQ(form->Caption(), "Gerador de mapa");
    EXPECT_EQ(form->cbxResolucaoA->LabelCaption(), "Resolução da bancada ( A )");
    EXPECT_EQ(form->edtRotacaoMaxima->toolTip(), "Informe a rotação máxima do mapa.");
    // The generate button is left out of Tab focus.
    EXPECT_FALSE(form->btnGerar->focusPolicy() & Qt::TabFocus);
    SalvarImagem(form.get(), QStringLiteral("gerador_de_mapa"));

    // A click on the header is expected to call MostrarEsconder on the window and nothing else.
    QTest::mouseClick(form->Header, Qt::LeftButton);
    EXPECT_EQ(estado.chamadas, QStringList{"MostrarEsconder"});
}

TEST_F(GeradorDeMapa, EnglishCaptionsItemsAndHints)
{
    // Set before the page is built, so its captions, items and hints are created in English.
    ConfigLocal().SetIdioma(tEN);
    Abrir();
    EXPECT_EQ(form->btnGerar->text(), "Generate map");
    EXPECT_EQ(form->edtRotacaoMaxima->LabelCaption(), "Maximum RPM");
    EXPECT_EQ(form->cbxResolucaoB->LabelCaption(), "Resolution of bank ( B )");
    EXPECT_EQ(form->cbxVazaoInjetores->itemText(2), "Above 120 lbs");
    EXPECT_EQ(form->cbxBancadas->itemText(1), "A and B independent");
    EXPECT_EQ(form->cbxResolucaoA->itemText(1), "Medium");
    EXPECT_EQ(form->edtRotacaoMaxima->toolTip(), "Enter the map's maximum RPM.");
    EXPECT_EQ(form->Header->toolTip(), "Show / Hide.");
}

TEST_F(GeradorDeMapa, StepKeysAndTheRulesOnLeavingAField)
{
    Abrir();
    struct Caso {
        const char *nome;
        TEuEdit *TFormGeradorDeMapa::*campo;
        const char *inicio; // typed; "=..." is set by the program
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> teclas;
        // When true the field is left through Sair after the keys, so the value is the one
        // committed on leaving.
        bool sair;
        // The text the field must show at the end; empty means nothing was accepted.
        const char *fim;
    };
    // Each key carries its modifiers. Shift is expected to take a larger step, and the keypad Plus
    // to act like Up, e.g. 2 cylinders, Up then keypad Plus, ends at 6.
    const auto up = std::pair{Qt::Key_Up, Qt::KeyboardModifiers(Qt::NoModifier)};
    const auto down = std::pair{Qt::Key_Down, Qt::KeyboardModifiers(Qt::NoModifier)};
    const auto shiftUp = std::pair{Qt::Key_Up, Qt::KeyboardModifiers(Qt::ShiftModifier)};
    const auto keypadPlus = std::pair{Qt::Key_Plus, Qt::KeyboardModifiers(Qt::KeypadModifier)};
    // Worked steps: cylinders cycle 4→6→8→4 in either direction, and 1 goes down to 8. rpm steps
    // by 200 (8100→8300) and stops at 1000 and 16000 (15900 shift-up gives 16000). Pressure 5,9 up
    // stops at 6,00. Dead time steps by 0,01 (1→1,01), shift-up reaches the 4,324 top, and down
    // stops at 0,1.
    const Caso casos[] = {
        // The keys offer only the counts the generation accepts.
        {"4 cylinders up", &TFormGeradorDeMapa::edtQtdCilindro, "=4", {up}, false, "6"},
        {"8 cylinders up", &TFormGeradorDeMapa::edtQtdCilindro, "=8", {up}, false, "4"},
        {"4 cylinders down", &TFormGeradorDeMapa::edtQtdCilindro, "=4", {down}, false, "8"},
        {"8 cylinders down twice", &TFormGeradorDeMapa::edtQtdCilindro, "=8", {down, down}, false, "4"},
        {"1 cylinder down", &TFormGeradorDeMapa::edtQtdCilindro, "=1", {down}, false, "8"},
        {"2 cylinders up twice", &TFormGeradorDeMapa::edtQtdCilindro, "=2", {up, keypadPlus}, false, "6"},
        {"typed 6 left", &TFormGeradorDeMapa::edtQtdCilindro, "6", {}, true, "6"},
        // An arrow applies the typed text first, then steps from it.
        {"typed 6, an arrow applies it and steps", &TFormGeradorDeMapa::edtQtdCilindro, "6", {up}, false, "8"},
        {"typed 8, an arrow applies it and steps", &TFormGeradorDeMapa::edtQtdCilindro, "8", {down}, false, "6"},
        {"typed 9 is refused", &TFormGeradorDeMapa::edtQtdCilindro, "9", {}, false, ""},
        {"rpm 15900 shift up", &TFormGeradorDeMapa::edtRotacaoMaxima, "=15900", {shiftUp}, false, "16000"},
        {"rpm 8100 up", &TFormGeradorDeMapa::edtRotacaoMaxima, "=8100", {up}, false, "8300"},
        {"rpm 1000 down", &TFormGeradorDeMapa::edtRotacaoMaxima, "=1000", {down}, false, "1000"},
        {"pressure 2,8 up twice", &TFormGeradorDeMapa::edtPressaoMaxima, "=2,8", {up, up}, false, "3,50"},
        {"pressure 3,5 down twice", &TFormGeradorDeMapa::edtPressaoMaxima, "=3,5", {down, down}, false, "2,80"},
        {"pressure 5,9 up", &TFormGeradorDeMapa::edtPressaoMaxima, "=5,9", {up}, false, "6,00"},
        {"dead time up", &TFormGeradorDeMapa::edtDeadTimeA, "=1", {up}, false, "1,01"},
        {"dead time shift up", &TFormGeradorDeMapa::edtDeadTimeB, "=1", {shiftUp}, false, "1,2"},
        {"dead time down stops at 0,1", &TFormGeradorDeMapa::edtDeadTimeA, "=0,1", {down}, false, "0,1"},
        {"dead time shift up at the top", &TFormGeradorDeMapa::edtDeadTimeB, "=4,3", {shiftUp}, false, "4,324"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Reads the case's field from the current page through the pointer to member.
        TEuEdit *e = form.get()->*c.campo;
        const QString inicio = QString::fromUtf8(c.inicio);
        // A leading '=' means the start value is placed with setText and not typed, so no per-key
        // filtering runs. The focus is set first so the following key clicks land in that field.
        if (inicio.startsWith(u'=')) {
            e->setFocus(Qt::TabFocusReason);
            e->setText(inicio.mid(1));
        } else {
            Digitar(e, inicio);
        }
        // Keys go straight to the field under test, whatever has focus.
        for (const auto &[tecla, mods] : c.teclas) QTest::keyClick(e, tecla, mods);
        if (c.sair) Sair();
        EXPECT_EQ(e->text(), QLatin1String(c.fim));
        // An emptied field is refused when left: Escape puts its value back first.
        if (e->Digitado()) QTest::keyClick(e, Qt::Key_Escape);
        // Each case ends by leaving the field, so the next case starts with no field mid-edit.
        Sair();
    }
}

// Each field typed below, above and inside its range, with decimals where it takes none,
// and as the longest value of its range, then left: outside, refused in words naming the
// range, the field keeping its text and the focus, nothing remembered or generated;
// inside, taken as typed with no digit dropped.
TEST_F(GeradorDeMapa, ATypedNumberOutsideItsRangeIsRefusedInWordsAndOneInsideIsTakenAsTyped)
{
    using P = TEuEdit *TFormGeradorDeMapa::*;
    // Pointers to members name the fields, so one table drives every field and the read-back below
    // can pick the matching input by comparing pointers.
    const P deadTimeA = &TFormGeradorDeMapa::edtDeadTimeA, deadTimeB = &TFormGeradorDeMapa::edtDeadTimeB,
            cilindros = &TFormGeradorDeMapa::edtQtdCilindro, rotacao = &TFormGeradorDeMapa::edtRotacaoMaxima,
            pressao = &TFormGeradorDeMapa::edtPressaoMaxima;
    const QString deadTime = QStringLiteral("O valor informado está fora da faixa de 0,00 a 4,324.");
    const QString rpm = QStringLiteral("O valor informado está fora da faixa de 1000 a 16000.");
    const QString bar = QStringLiteral("O valor informado está fora da faixa de 0,00 a 6,00.");
    const QString inteiros = QStringLiteral("O campo aceita só números inteiros.");
    const QString gerador = QStringLiteral("O gerador aceita 4, 6 ou 8 cilindros.");
    const struct {
        const char *nome;
        P campo;
        const char *digitado;
        // An empty refusal means the typed text must be taken without a dialog. A non-empty one is
        // the text expected after the field's label.
        QString recusa; // empty: taken
        const char *valor; // what the field then holds
    } casos[] = {
        {"dead time A below", deadTimeA, "-0,01", deadTime, ""},
        {"dead time A above", deadTimeA, "4,325", deadTime, ""},
        {"dead time A inside", deadTimeA, "2,5", {}, "2.5"},
        {"dead time B longest", deadTimeB, "4,3240", {}, "4.324"},
        {"dead time B above", deadTimeB, "12", deadTime, ""},
        {"cylinders inside", cilindros, "6", {}, "6"},
        {"cylinders 5", cilindros, "5", gerador, ""},
        {"cylinders 7", cilindros, "7", gerador, ""},
        {"cylinders 3", cilindros, "3", gerador, ""},
        {"cylinders 2", cilindros, "2", gerador, ""},
        {"rpm below", rotacao, "950", rpm, ""},
        {"rpm above", rotacao, "99999", rpm, ""},
        {"rpm decimals", rotacao, "4.5", inteiros, ""},
        {"rpm inside", rotacao, "8600", {}, "8600"},
        {"rpm longest", rotacao, "16000", {}, "16000"},
        {"pressure below", pressao, "-1", bar, ""},
        {"pressure above", pressao, "99", bar, ""},
        {"pressure a hundredth above", pressao, "6,01", bar, ""},
        {"pressure inside", pressao, "1,75", {}, "1.75"},
        {"pressure longest", pressao, "6,00", {}, "6"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh state and a fresh page for each case, so a value taken or refused in one case
        // cannot leak into the next.
        estado = EstadoJanela{};
        Abrir();
        // Remembered so the refused generation can be shown to leave the same map current.
        const TZembrax *anterior = MapaAtual();
        TEuEdit *e = form.get()->*c.campo;
        Digitar(e, QString::fromUtf8(c.digitado));
        const QString digitado = e->text();
        // A typed point appears as a comma, e.g. "4.5" shows as "4,5". The check also proves no
        // character was swallowed while typing.
        EXPECT_EQ(digitado, QString::fromUtf8(c.digitado).replace(u'.', u',')) << "every character typed is in the field";
        ModalScript modal;
        QString mostradoNaCaixa;
        // Only refusals get a scripted answer. The handler captures the field's shown text while
        // the dialog is up, since that is when it must still show what was typed.
        if (!c.recusa.isEmpty())
            modal.answer([&](QDialog *) {
                mostradoNaCaixa = e->DisplayText();
                return int(QDialog::Accepted);
            });
        Sair();
        if (c.recusa.isEmpty()) {
            EXPECT_TRUE(modal.shown().isEmpty());
            // Entradas gives the page's committed inputs. Integer inputs are wrapped in Currency,
            // so every field compares the same way against the expected value parsed with a point,
            // e.g. "6,00" typed gives 6 and "4,3240" gives 4.324.
            const TGeradorMapa entradas = form->Entradas();
            const Currency lido = c.campo == deadTimeA   ? entradas.DeadTimeA
                                  : c.campo == deadTimeB ? entradas.DeadTimeB
                                  : c.campo == cilindros ? Currency(entradas.NumeroCilindro)
                                  : c.campo == rotacao   ? Currency(entradas.RotacaoMaxima)
                                                         : entradas.PressaoMaxima;
            EXPECT_EQ(lido, Currency::fromString(QLatin1String(c.valor)));
            continue;
        }
        // The refusal names its field, and the field shows what was typed while it is told.
        ASSERT_EQ(modal.shown().size(), 1);
        EXPECT_EQ(modal.last().text, e->LabelCaption() + QStringLiteral(": ") + c.recusa);
        EXPECT_EQ(mostradoNaCaixa, digitado);
        EXPECT_EQ(e->text(), digitado);
        // Focus stays in the refused field, so the tuner can correct it at once.
        EXPECT_EQ(QApplication::focusWidget(), e);
        // "Gerar mapa" refuses it again, by the field's name, and makes nothing.
        modal.click("&Ok");
        Gerar();
        ASSERT_EQ(modal.shown().size(), 2);
        EXPECT_EQ(modal.last().text, e->LabelCaption() + QStringLiteral(": ") + c.recusa);
        EXPECT_EQ(e->text(), digitado);
        // Nothing reached the window: no calls were recorded, no generation flag was set and the
        // old map stays current.
        EXPECT_FALSE(estado.parametros.Gerado);
        EXPECT_TRUE(estado.chamadas.isEmpty());
        EXPECT_EQ(MapaAtual(), anterior);
    }
}

TEST_F(GeradorDeMapa, EnterMovesAlongTheFieldsSkippingNone)
{
    Abrir();
    form->edtDeadTimeA->setFocus(Qt::TabFocusReason);
    // The order Enter is expected to follow. Pressure appears twice because Enter on the last
    // field is expected to leave the focus there.
    const QWidget *esperados[] = {form->cbxResolucaoA, form->edtDeadTimeB, form->cbxResolucaoB,
                                  form->edtQtdCilindro, form->edtRotacaoMaxima, form->edtPressaoMaxima,
                                  form->edtPressaoMaxima};
    for (const QWidget *w : esperados) {
        // Enter is sent to whatever has focus now, so each press starts from where the previous
        // one moved.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), w);
    }
    // With simultaneous banks the bank-B fields are off: Enter stops before them.
    form->cbxBancadas->setCurrentIndex(1);
    form->cbxBancadas->setCurrentIndex(0);
    EXPECT_FALSE(form->edtDeadTimeB->isEnabled());
    EXPECT_FALSE(form->cbxResolucaoB->isEnabled());
    form->cbxResolucaoA->setFocus(Qt::TabFocusReason);
    // With the bank-B fields disabled, Enter on bank A's resolution is expected to keep the focus
    // there.
    QTest::keyClick(form->cbxResolucaoA, Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), form->cbxResolucaoA);
}

TEST_F(GeradorDeMapa, SemiSequentialWithSixCylindersWarnsOnce)
{
    Abrir();
    // Six cylinders are committed by leaving the field before the injection type changes, so the
    // page's check sees 6 and not the default 4.
    Digitar(form->edtQtdCilindro, QStringLiteral("6"));
    Sair();
    ModalScript modal;
    // Scripted before the change, since the warning is a modal dialog that the change itself
    // raises.
    modal.click("&Ok");
    form->cbxTipoInjecao->setCurrentIndex(1);
    ASSERT_EQ(modal.shown().size(), 1);
    EXPECT_TRUE(modal.last().text.contains("Modo \"Semissequencial\" apenas para 4 cilindros."));
    // The warning does not undo the choice: semi-sequential stays selected and the bank selector
    // is disabled.
    EXPECT_EQ(form->cbxTipoInjecao->currentIndex(), 1);
    EXPECT_FALSE(form->cbxBancadas->isEnabled());

    // Going back to the first injection type enables the bank selector again.
    form->cbxTipoInjecao->setCurrentIndex(0);
    EXPECT_TRUE(form->cbxBancadas->isEnabled());
}

TEST_F(GeradorDeMapa, GeneratingMakesTheNewMapCurrentSavesAndReports)
{
    Abrir();
    const TZembrax *anterior = MapaAtual();
    form->cbxComandoValvula->setCurrentIndex(1);
    Digitar(form->edtDeadTimeA, QStringLiteral("1,25"));
    Digitar(form->edtPressaoMaxima, QStringLiteral("2,1")); // typed, not left: committed by the click
    // The save succeeds this time, so SalvarComo names the file and the status text reports its
    // path.
    estado.salva = true;
    Gerar();

    ASSERT_NE(MapaAtual(), nullptr);
    EXPECT_NE(MapaAtual(), anterior);
    // The new map carries a zero Versao, unlike the current map the fixture starts with, which the
    // refusal tests see at 2.
    EXPECT_EQ(MapaAtual()->Versao, Currency());
    // The typed 2,1, committed by the click, ends up as 2 in the map, in the parameters and in the
    // field's text ("2,00").
    EXPECT_EQ(MapaAtual()->Configuracoes.PressaoMaxima, Currency(2));
    EXPECT_EQ(MapaAtual()->Injecao.MapaPrincipal_A[24], Currency::fromString("11.1003"));
    EXPECT_EQ(form->edtPressaoMaxima->text(), "2,00");
    // The required order: other pages close, the old map is let go, the replacement is announced,
    // the save is offered, the result is reported, and then the ignition setup is opened.
    EXPECT_EQ(estado.chamadas,
              (QStringList{"FecharEditores", "LiberarMapaAtual", "MapaSubstituido", "SalvarComo",
                           "StatusBar:Mapa gerado com sucesso!\rMapa salvo em: /mapas/novo.mzmbx",
                           "AbrirConfiguracaoDeIgnicao"}));
    const TGeradorMapa &p = estado.parametros;
    EXPECT_TRUE(p.Gerado);
    EXPECT_EQ(p.ComandoDeValvulas, 1);
    EXPECT_EQ(p.DeadTimeA, Currency::fromString("1.25"));
    EXPECT_EQ(p.PressaoMaxima, Currency(2));
    // Untouched inputs keep their defaults, e.g. rpm 8000.
    EXPECT_EQ(p.RotacaoMaxima, 8000);

    // A cancelled save leaves the new map current and says so.
    estado.chamadas.clear();
    estado.salva = false;
    Gerar();
    // With the save refused, the status names the unsaved map. value(4) returns an empty string if
    // fewer calls were made, so a short call list fails the comparison instead of indexing past
    // the end.
    EXPECT_EQ(estado.chamadas.value(4), "StatusBar:Mapa gerado com sucesso!\rO mapa não foi salvo.");

    // Reopening shows the inputs of the last generation.
    form = std::make_unique<TFormGeradorDeMapa>(std::make_unique<JanelaGravador>(estado));
    Mostrar(form.get());
    EXPECT_EQ(form->cbxComandoValvula->currentIndex(), 1);
    EXPECT_EQ(form->edtDeadTimeA->text(), "1,25");
    EXPECT_EQ(form->edtPressaoMaxima->text(), "2,00");
}

TEST_F(GeradorDeMapa, InconsistentInputsAreRefusedNamingTheField)
{
    struct Caso {
        const char *nome;
        // Gets the fixture too, so a case can type through Digitar.
        std::function<void(GeradorDeMapa &, TFormGeradorDeMapa &)> preparar;
        const char *mensagem;
        std::function<void(TFormGeradorDeMapa &)> depois;
    };
    const auto nada = [](TFormGeradorDeMapa &) {};
    const Caso casos[] = {
        {"2 cylinders", [](GeradorDeMapa &t, TFormGeradorDeMapa &f) { t.Digitar(f.edtQtdCilindro, "2"); },
         "Cilindros: O gerador aceita 4, 6 ou 8 cilindros.", nada},
        {"1 cylinder", [](GeradorDeMapa &t, TFormGeradorDeMapa &f) { t.Digitar(f.edtQtdCilindro, "1"); },
         "Cilindros: O gerador aceita 4, 6 ou 8 cilindros.", nada},
        {"semi-sequential with 8 cylinders",
         [](GeradorDeMapa &t, TFormGeradorDeMapa &f) {
             t.Digitar(f.edtQtdCilindro, "8");
             // Blocks the combo's change signal, so semi-sequential with eight cylinders is set
             // without the immediate warning. The bank selector is disabled by hand, as that
             // warning path would have left it.
             const QSignalBlocker sem(f.cbxTipoInjecao);
             f.cbxTipoInjecao->setCurrentIndex(1);
             f.cbxBancadas->setEnabled(false);
         },
         "Modo \"Semissequencial\" apenas para 4 cilindros.",
         [](TFormGeradorDeMapa &f) {
             EXPECT_EQ(f.cbxTipoInjecao->currentIndex(), 0);
             EXPECT_TRUE(f.cbxBancadas->isEnabled());
             EXPECT_EQ(f.edtQtdCilindro->text(), "8");
         }},
        {"TPS, bank A dead time past the base time",
         [](GeradorDeMapa &t, TFormGeradorDeMapa &f) {
             f.cbxMapaPrincipal->setCurrentIndex(1);
             t.Digitar(f.edtDeadTimeA, "3,75");
         },
         "Deadtime bancada A: Informe um deadtime menor que o tempo base de injeção (3,750 ms).", nada},
        {"a field that holds no number", [](GeradorDeMapa &t, TFormGeradorDeMapa &f) { t.Digitar(f.edtDeadTimeB, ","); },
         "Deadtime bancada B: ", nada},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Abrir();
        // The state is not reset between cases, so the calls are cleared to test only this case's
        // generation.
        estado.chamadas.clear();
        c.preparar(*this, *form);
        ModalScript modal;
        modal.click("&Ok");
        Gerar();
        ASSERT_EQ(modal.shown().size(), 1);
        // contains and not equality, because the dialog may add text around the reason, such as
        // the no-map note.
        EXPECT_TRUE(modal.last().text.contains(QString::fromUtf8(c.mensagem))) << modal.last().text.toStdString();
        EXPECT_TRUE(estado.chamadas.isEmpty());
        EXPECT_FALSE(estado.parametros.Gerado);
        // Versao 2 identifies the map the fixture started with, while a generated map would carry
        // 0.
        EXPECT_EQ(MapaAtual()->Versao, Currency(2)); // still the map from before
        c.depois(*form);
    }
}

TEST_F(GeradorDeMapa, ValuesHeldAtTheirLimitAreToldBeforeTheSave)
{
    Abrir();
    // Both values sit at their lowest limits, 1000 rpm and pressure 0, and generation still goes
    // ahead.
    Digitar(form->edtRotacaoMaxima, QStringLiteral("1000"));
    Digitar(form->edtPressaoMaxima, QStringLiteral("0"));
    ModalScript modal;
    modal.click("&Ok");
    Gerar();
    ASSERT_EQ(modal.shown().size(), 1);
    // One notice lists the table limits, and it comes before the save.
    EXPECT_TRUE(modal.last().text.contains("mapa principal (máx. 69,4671 ms), marcha lenta (máx. 14 ms)"));
    // SalvarComo is still the fourth call, after closing, releasing and announcing, so the notice
    // did not stop the generation.
    EXPECT_EQ(estado.chamadas.value(3), "SalvarComo");
    EXPECT_EQ(MapaAtual()->Injecao.MarchaLentaPorTPSA[0], 14000);
}

// An emptied field is no value: left, it shows its last value again, and "Gerar mapa"
// builds from that value, never from 0.
// Each field keeps as its value the last one it took, never a refused text: a text refused
// on leaving, then the field emptied and an arrow pressed, is refused in words and not
// stepped; Escape shows the last value taken again, the arrow steps from it, and "Gerar
// mapa" builds from that.
TEST_F(GeradorDeMapa, TheLastValueIsTheLastOneTakenNeverARefusedText)
{
    const struct {
        const char *nome;
        TEuEdit *TFormGeradorDeMapa::*campo;
        const char *recusado;
        const char *devolvido; // by Escape
        const char *passo;     // after Up
        std::function<void(const TGeradorMapa &, const TZembrax &)> gravado;
    } casos[] = {
        {"rpm", &TFormGeradorDeMapa::edtRotacaoMaxima, "80001", "8000", "8200",
         [](const TGeradorMapa &p, const TZembrax &m) {
             EXPECT_EQ(p.RotacaoMaxima, 8200);
             EXPECT_EQ(m.Configuracoes.RotacaoMaxima, Currency(8200));
         }},
        {"cylinders", &TFormGeradorDeMapa::edtQtdCilindro, "5", "4", "6",
         [](const TGeradorMapa &p, const TZembrax &m) {
             EXPECT_EQ(p.NumeroCilindro, 6);
             EXPECT_EQ(m.Configuracoes.NumeroCilindro, 6);
         }},
        {"pressure", &TFormGeradorDeMapa::edtPressaoMaxima, "7", "2,00", "2,20",
         [](const TGeradorMapa &p, const TZembrax &m) {
             EXPECT_EQ(p.PressaoMaxima, Currency::fromString("2.2"));
             EXPECT_EQ(m.Configuracoes.PressaoMaxima, Currency::fromString("2.2"));
         }},
        {"dead time A", &TFormGeradorDeMapa::edtDeadTimeA, "5", "1,00", "1,01",
         [](const TGeradorMapa &p, const TZembrax &) { EXPECT_EQ(p.DeadTimeA, Currency::fromString("1.01")); }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        estado = EstadoJanela{};
        Abrir();
        TEuEdit *e = form.get()->*c.campo;
        const QString rotulo = e->LabelCaption();
        ModalScript modal;
        // Every dialog is accepted, so each refusal closes and the test goes on.
        modal.otherwise([](QDialog *) { return int(QDialog::Accepted); });
        Digitar(e, QString::fromUtf8(c.recusado));
        Sair();
        ASSERT_EQ(modal.shown().size(), 1);
        ASSERT_EQ(QApplication::focusWidget(), e);
        // The field is emptied by keyboard while it still holds the refused text, and then Up is
        // pressed.
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClick(e, Qt::Key_Up);
        // The emptied field is refused in words, not stepped, and stays empty.
        ASSERT_EQ(modal.shown().size(), 2);
        EXPECT_EQ(modal.last().text, rotulo + QStringLiteral(": Informe um valor."));
        EXPECT_EQ(e->text(), QString());
        // Escape restores the last value actually taken, e.g. rpm 8000 and not the refused 80001,
        // and Up then steps from it: 8000→8200, 4→6 cylinders, 2,00→2,20, 1,00→1,01.
        QTest::keyClick(e, Qt::Key_Escape);
        EXPECT_EQ(e->text(), QString::fromUtf8(c.devolvido));
        QTest::keyClick(e, Qt::Key_Up);
        EXPECT_EQ(e->text(), QString::fromUtf8(c.passo));
        Gerar();
        // No third dialog: generation builds from the stepped value without another refusal.
        EXPECT_EQ(modal.shown().size(), 2) << modal.last().text.toStdString();
        ASSERT_TRUE(estado.parametros.Gerado);
        // Checks the parameters and, where the case asks, the generated map's configuration. The
        // dead-time case checks the parameters only.
        c.gravado(estado.parametros, *MapaAtual());
    }
}

// The field's refusal reads in the one form of the generator's refusals, in each language.
TEST_F(GeradorDeMapa, TheCylindersRefusalInEachLanguage)
{
    const struct {
        TIdioma idioma;
        const char *recusa;
    } casos[] = {
        {tBR, "Cilindros: O gerador aceita 4, 6 ou 8 cilindros."},
        {tEN, "Cylinders: The generator takes 4, 6 or 8 cylinders."},
        {tFR, "Cylindres\u00A0: Le générateur accepte 4, 6 ou 8 cylindres."},
        {tES, "Cilindros: El generador acepta 4, 6 u 8 cilindros."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.recusa);
        // Set before Abrir, so the page is built in that language. TearDown puts tBR back.
        ConfigLocal().SetIdioma(c.idioma);
        estado = EstadoJanela{};
        Abrir();
        Digitar(form->edtQtdCilindro, QStringLiteral("5"));
        ModalScript modal;
        modal.otherwise([](QDialog *) { return int(QDialog::Accepted); });
        // Leaving the field with 5 raises the refusal. Only its text is compared.
        Sair();
        ASSERT_EQ(modal.shown().size(), 1);
        EXPECT_EQ(modal.last().text, QString::fromUtf8(c.recusa));
    }
}

// A refused generation says that no map was made.
TEST_F(GeradorDeMapa, ARefusalSaysNoMapWasMade)
{
    Abrir();
    // Six cylinders are committed first, so the semi-sequential check has a count to refuse.
    Digitar(form->edtQtdCilindro, QStringLiteral("6"));
    Sair();
    {
        // The blocker lives only inside this block, so semi-sequential is chosen without the
        // immediate warning and signals flow again afterwards.
        const QSignalBlocker sem(form->cbxTipoInjecao);
        form->cbxTipoInjecao->setCurrentIndex(1);
    }
    const TZembrax *anterior = MapaAtual();
    ModalScript modal;
    modal.click("&Ok");
    Gerar();
    ASSERT_EQ(modal.shown().size(), 1);
    // The reason comes first, and the no-map note follows after a "\r" break at the end.
    EXPECT_TRUE(modal.last().text.endsWith("Modo \"Semissequencial\" apenas para 4 cilindros.\rNenhum mapa foi gerado."))
        << modal.last().text.toStdString();
    EXPECT_EQ(MapaAtual(), anterior);
}

// A language switch changes the texts only: every choice and field stays as the tuner
// set it, and "Gerar mapa" builds from those.
TEST_F(GeradorDeMapa, ALanguageSwitchKeepsEveryChoice)
{
    Abrir();
    form->cbxTaxaCompressao->setCurrentIndex(2);
    form->cbxTipoCombustivel->setCurrentIndex(1);
    form->cbxVazaoInjetores->setCurrentIndex(2);
    form->cbxComandoValvula->setCurrentIndex(1);
    form->cbxInjecaoRapidaPor->setCurrentIndex(2);
    form->cbxBancadas->setCurrentIndex(1);
    form->cbxResolucaoA->setCurrentIndex(2);
    Digitar(form->edtPressaoMaxima, QStringLiteral("3"));
    Sair();
    // A snapshot of the committed inputs before any language switch.
    const TGeradorMapa antes = form->Entradas();
    QStringList enabled;
    // Records each widget's enabled state by object name with a "+" or "-", so any widget a
    // relabelling enables or disables shows up in the comparison.
    for (QWidget *w : form->findChildren<QWidget *>()) enabled << w->objectName() + (w->isEnabled() ? "+" : "-");
    // Goes through English and French and ends back in Portuguese. The LanguageChange event is
    // sent by hand after each switch so the page relabels itself.
    for (TIdioma idioma : {tEN, tFR, tBR}) {
        ConfigLocal().SetIdioma(idioma);
        QEvent troca(QEvent::LanguageChange);
        QApplication::sendEvent(form.get(), &troca);
    }
    // Having ended in Portuguese, the chosen compression item shows its Portuguese text again.
    EXPECT_EQ(form->cbxTaxaCompressao->currentText(), "Alta ( Acima de 12 )");
    const TGeradorMapa depois = form->Entradas();
    EXPECT_EQ(depois.TaxaCompressao, antes.TaxaCompressao);
    EXPECT_EQ(depois.TipoCombustivel, 1);
    EXPECT_EQ(depois.VazaoInjetores, 2);
    EXPECT_EQ(depois.ComandoDeValvulas, 1);
    EXPECT_EQ(depois.InjecaoRapidaPor, 2);
    EXPECT_EQ(depois.BancadaAB, 1);
    EXPECT_EQ(depois.ResolucaoBancadaA, 2);
    EXPECT_EQ(depois.PressaoMaxima, Currency(3));
    QStringList enabledDepois;
    for (QWidget *w : form->findChildren<QWidget *>()) enabledDepois << w->objectName() + (w->isEnabled() ? "+" : "-");
    EXPECT_EQ(enabledDepois, enabled);
    // No answer is scripted.
    ModalScript modal; // nothing is refused
    Gerar();
    EXPECT_EQ(estado.parametros.TaxaCompressao, 2);
    EXPECT_EQ(estado.parametros.BancadaAB, 1);
    // Bank choice 1 gives a map configured with independent A and B banks.
    EXPECT_EQ(MapaAtual()->Configuracoes.TipoBancada, tpAB_Independentes);
}

TEST_F(GeradorDeMapa, NothingIsGeneratedWhileAnotherPageStaysOpen)
{
    Abrir();
    // Another page refuses to close, so generation stops at the first window call.
    estado.fechaPaginas = false;
    const TZembrax *anterior = MapaAtual();
    Gerar();
    EXPECT_EQ(MapaAtual(), anterior);
    // Only FecharEditores is called: the current map is neither let go nor replaced.
    EXPECT_EQ(estado.chamadas, QStringList{"FecharEditores"});
}

} // namespace
