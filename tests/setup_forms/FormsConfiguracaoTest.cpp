// The engine, ignition and injection configuration forms over a map decoded from
// the default image: what they show, that showing leaves the image alone, their
// rules, their texts in English, the dialog openers and the left menu's slots.
#include "FormularioTeste.h"
#include "ModalHelper.h"
#include "../eu_components/uLanguageFixture.h"
#include "uFormCaracteristicasDoMotor.h"
#include "uFormConfiguracaoIgnicao.h"
#include "uFormConfiguracaoInjecao.h"
#include "uMenuLateral.h"
#include "uRegistroFormularios.h"
#include "uRegistroFormulariosConfiguracao.h"

#include "EuComboEdit.h"
#include "EuMemo.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

namespace {

// The row index is the form column of the table below: 0 engine, 1 ignition, 2 injection.
const FormDaTabela FormsDeConfiguracao[] = {
    {"TformCaracteristicasDoMotor", [](TZembrax &m) { return new TformCaracteristicasDoMotor(m); }},
    {"TformConfiguracaoIgnicao", [](TZembrax &m) { return new TformConfiguracaoIgnicao(m); }},
    {"TformConfiguracaoInjecao", [](TZembrax &m) { return new TformConfiguracaoInjecao(m); }},
};

// What a control shows: an edit's text, a combo's item, a check box's state; a
// leading '-' marks a disabled control.
QString Mostrado(const TFormConfiguracao &f, const QString &nome)
{
    // Controle finds the control by name; a name not found gives "(none)", so a wrong name shows
    // in the failure message.
    QWidget *w = f.Controle(nome);
    if (!w) return QStringLiteral("(none)");
    QString r;
    // An edit gives its text, a combo its current index, so -1 when no item is current, and a
    // check box 1 or 0.
    if (auto *e = qobject_cast<TEuComboEdit *>(w)) r = e->text();
    else if (auto *c = qobject_cast<QComboBox *>(w)) r = QString::number(c->currentIndex());
    else if (auto *k = qobject_cast<QCheckBox *>(w)) r = k->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    // A disabled control gets a leading '-', so "-0" is item 0 on a disabled combo.
    return w->isEnabled() ? r : QLatin1Char('-') + r;
}

using FormsConfiguracao = FormularioTeste;

TEST_F(FormsConfiguracao, ShowingAFormLeavesTheImageAsItWasAndScreenshots)
{
    Mapa().Configuracoes.DenteSincronismo = 0; // shown as 15, not written by showing
    // Saving first puts the zero tooth into the image, so a form writing the shown 15 back would
    // change a byte.
    Mapa().Salvar();
    const QByteArray antes = Imagem();
    // Unlike the other screenshot test this loop opens no ModalScript, so it does not count
    // dialogs.
    for (const FormDaTabela &t : FormsDeConfiguracao) {
        SCOPED_TRACE(t.classe);
        std::unique_ptr<TFormConfiguracao> f(t.criar(Mapa()));
        Mostrar(f.get());
        f->hide();
        f->show(); // shown again: loaded again
        EXPECT_EQ(Imagem(), antes);
        EXPECT_EQ(Codificar(), antes);
        SalvarImagem(f.get(), QLatin1String(t.classe));
    }
}

TEST_F(FormsConfiguracao, FieldsShowTheDefaultMap)
{
    // Each row: which form, the control's name, and what Mostrado must give over the default map.
    struct {
        int form;
        const char *controle;
        const char *mostrado;
    } const linhas[] = {
        {0, "edtNomeMapaAtivo", ""},          {0, "edtNumeroMapaAtivo", "0"}, {0, "edtRotacaoMaxima", "8000"},
        {0, "edtPressaoMaxima", "6"},         {0, "edtQtdCilindros", "4"},    {0, "cbxMapaPrincipal", "0"},
        {0, "cbxLentaPor", "1"},              {0, "cbxInjecaoRapidaPor", "0"}, {0, "cbxMapa3D", "0"},
        {1, "cbxLeituraRotacao", "0"},        {1, "cbxSensorRotacao", "1"},   {1, "cbxRodaFonica", "0"},
        {1, "cbxBorda", "1"},                 {1, "cbxTipoIgnicao", "0"},     {1, "cbxTensaoSaida", "0"},
        {1, "cbxTipoBobinaIgnicao", "1"},     {1, "edtJanelaDistribuidor", "-74,5"},
        {1, "edtDenteSincronismo", "15"},     {1, "edtAjusteFino", "0"},      {2, "cbxTipoInjecao", "1"},
        {2, "cbxBancadas", "-1"},             {2, "edtDeadTimeA", "1"},       {2, "edtDeadTimeB", "1"},
        {2, "cbxResolucaoA", "0"},            {2, "cbxResolucaoB", "-0"},
    };
    // All three forms are made and shown before any row is checked, each owned by its unique_ptr.
    std::unique_ptr<TFormConfiguracao> forms[3];
    for (int i = 0; i < 3; ++i) {
        forms[i].reset(FormsDeConfiguracao[i].criar(Mapa()));
        Mostrar(forms[i].get());
    }
    for (const auto &l : linhas) {
        SCOPED_TRACE(l.controle);
        EXPECT_EQ(Mostrado(*forms[l.form], QLatin1String(l.controle)), QString::fromUtf8(l.mostrado));
    }
    // The header caption starts with 13 spaces before the title.
    EXPECT_EQ(forms[0]->Header->Caption(), QString(13, ' ') + "Configurações do motor");
    EXPECT_EQ(forms[0]->Combo("cbxMapa3D")->itemText(1), QStringLiteral("Sim"));
}

TEST_F(FormsConfiguracao, TextsFollowTheLanguageSetting)
{
    // English is set before any form is opened.
    IdiomaNoConfig ingles(QStringLiteral("EN"));
    auto motor = Abrir<TformCaracteristicasDoMotor>();
    EXPECT_EQ(motor->Header->Caption(), QString(13, ' ') + "Engine settings");
    EXPECT_EQ(motor->Edit("edtRotacaoMaxima")->LabelCaption(), QStringLiteral("Maximum RPM"));
    EXPECT_EQ(motor->Combo("cbxMapa3D")->itemText(0), QStringLiteral("No"));
    auto ignicao = Abrir<TformConfiguracaoIgnicao>();
    EXPECT_EQ(ignicao->Combo("cbxSensorRotacao")->itemText(1), QStringLiteral("Inductive"));
    // A unit label is named lbUnidade_ followed by its edit's name.
    EXPECT_EQ(ignicao->findChild<QLabel *>("lbUnidade_edtAjusteFino")->text(), QStringLiteral("° BTDC"));
    auto injecao = Abrir<TformConfiguracaoInjecao>();
    EXPECT_EQ(injecao->Combo("cbxResolucaoA")->LabelCaption(), QStringLiteral("Bank resolution ( A )"));
    EXPECT_EQ(injecao->Combo("cbxResolucaoA")->itemText(1), QStringLiteral("Medium  ( 20.00 ) µs"));
}

// ---- engine characteristics ----------------------------------------------------------------

TEST_F(FormsConfiguracao, EngineStepsSaveTheImageAtOnceAndCylindersCycle)
{
    auto f = Abrir<TformCaracteristicasDoMotor>();
    // The snapshot is taken after opening, so Mudancas shows only what the step changed.
    const QByteArray antes = Imagem();
    QTest::keyClick(f->Edit("edtRotacaoMaxima"), Qt::Key_Up);
    EXPECT_EQ(Mapa().Configuracoes.RotacaoMaxima, Currency(8200));
    const QByteArray salvo = Imagem();
    // Worked: 8200 is 0x2008, so byte 402 takes the low 0x08 and byte 403 the high 0x20; no other
    // byte changes.
    EXPECT_EQ(Mudancas(antes, salvo), (std::map<int, int>{{402, 0x08}, {403, 0x20}})) << "8200 rpm, low byte first";
    EXPECT_EQ(Codificar(), salvo) << "the image was encoded with the change";
    // Shift+Down moves the maximum pressure from 6 to 5.8.
    QTest::keyClick(f->Edit("edtPressaoMaxima"), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Mapa().Configuracoes.PressaoMaxima, Currency::fromString(QStringLiteral("5.8")));
    TEuComboEdit *cilindros = f->Edit("edtQtdCilindros");
    // Up cycles 4, 6, 8 and back to 4, and Down from 4 wraps to 8.
    const int esperado[] = {6, 8, 4};
    for (int c : esperado) {
        QTest::keyClick(cilindros, Qt::Key_Up);
        EXPECT_EQ(Mapa().Configuracoes.NumeroCilindro, c);
    }
    QTest::keyClick(cilindros, Qt::Key_Down);
    EXPECT_EQ(Mapa().Configuracoes.NumeroCilindro, 8);
    // A typed 5 leaves the text at 8.
    QTest::keyClicks(cilindros, QStringLiteral("5"));
    EXPECT_EQ(cilindros->text(), QStringLiteral("8"));
    Escolher(f->Combo("cbxInjecaoRapidaPor"), 2);
    EXPECT_EQ(Mapa().Configuracoes.InjecaoRapidaPor, tpMAP_TPS);
    Escolher(f->Combo("cbxMapaPrincipal"), 1);
    EXPECT_EQ(Mapa().Configuracoes.MapaPrincipal, tpTPS);
}

TEST_F(FormsConfiguracao, EngineNameIsStoredCentredOnlyWhenItChanged)
{
    TControleMapa &c = Mapa().ControleMapa;
    c.MapaAtivo = 1;
    c.NomeMapa1 = QStringLiteral("  Rua  ");
    auto f = Abrir<TformCaracteristicasDoMotor>();
    TEuComboEdit *nome = f->Edit("edtNomeMapaAtivo");
    // The name is shown without its surrounding spaces.
    EXPECT_EQ(nome->text(), QStringLiteral("Rua"));
    // Saving through another field leaves an unchanged name exactly as stored, spaces included.
    QTest::keyClick(f->Edit("edtRotacaoMaxima"), Qt::Key_Up);
    EXPECT_EQ(c.NomeMapa1, QStringLiteral("  Rua  ")) << "an unchanged name is not rewritten";

    // The filter drops '-', '"' and 'é', leaving "Pista".
    Digitar(nome, QStringLiteral("Pi-sta\"é"));
    EXPECT_EQ(nome->text(), QStringLiteral("Pista"));
    Sair(nome);
    // Worked: the name is centred in 20 characters, 20 - 5 = 15 spaces, 7 on the left and 8 on the
    // right.
    EXPECT_EQ(c.NomeMapa1, QString(7, ' ') + "Pista" + QString(8, ' '));
}

TEST_F(FormsConfiguracao, EngineNameLongerThanTwentyIsRefused)
{
    Mapa().ControleMapa.MapaAtivo = 2;
    auto f = Abrir<TformCaracteristicasDoMotor>();
    TEuComboEdit *nome = f->Edit("edtNomeMapaAtivo");
    // setText puts 21 characters in without the keystroke limit, so Validate must refuse them
    // itself.
    nome->setText(QString(21, 'A'));
    ModalScript modal;
    // The dialog's button is found here by its object name.
    modal.click(QStringLiteral("btnOk"));
    // Validate shows the message and throws EAbort; nothing is stored for map 2.
    EXPECT_THROW(nome->Validate(), EAbort);
    EXPECT_EQ(modal.last().text, QStringLiteral("O nome do mapa não pode ser maior que 20 caracteres!"));
    EXPECT_EQ(Mapa().ControleMapa.NomeMapa2, QString());
}

// Typed keystroke by keystroke, the name field takes the 20 characters the map keeps.
TEST_F(FormsConfiguracao, EngineNameFieldTakesWhatTheMapKeeps)
{
    TControleMapa &c = Mapa().ControleMapa;
    c.MapaAtivo = 4;
    auto f = Abrir<TformCaracteristicasDoMotor>();
    TEuComboEdit *nome = f->Edit("edtNomeMapaAtivo");
    // Typed key by key, only the first 20 of the 31 characters enter the field.
    Digitar(nome, QStringLiteral("Arrancada de 201 metros em 2026"));
    EXPECT_EQ(nome->text(), QStringLiteral("Arrancada de 201 met"));
    Sair(nome);
    // Twenty characters fill the width, so the name is stored with no padding.
    EXPECT_EQ(c.NomeMapa4, QStringLiteral("Arrancada de 201 met"));
}

TEST_F(FormsConfiguracao, EngineMapNumberStaysWithinOneToFive)
{
    TControleMapa &c = Mapa().ControleMapa;
    c.MapaAtivo = 3;
    auto f = Abrir<TformCaracteristicasDoMotor>();
    TEuComboEdit *nome = f->Edit("edtNomeMapaAtivo");
    // The name goes in by setText, so it is saved only with the number.
    nome->setText(QStringLiteral("Drag"));
    TEuComboEdit *numero = f->Edit("edtNumeroMapaAtivo");
    // Both 9 and 0 are outside 1 to 5: each brings the range message, the typed text stays and the
    // map keeps 3.
    for (const char *fora : {"9", "0"}) {
        SCOPED_TRACE(fora);
        Digitar(numero, QLatin1String(fora));
        ModalScript modal;
        modal.click(QStringLiteral("Ok"));
        Sair(numero);
        EXPECT_EQ(modal.last().text, QStringLiteral("O valor informado está fora da faixa de 1 a 5."));
        EXPECT_EQ(numero->text(), QLatin1String(fora));
        EXPECT_EQ(c.MapaAtivo, 3);
    }
    // Typing alone does not save; leaving does.
    Digitar(numero, QStringLiteral("5"));
    EXPECT_EQ(c.MapaAtivo, 3) << "the number is saved on leaving";
    Sair(numero);
    EXPECT_EQ(c.MapaAtivo, 5);
    // The name is saved under map 3, the number in force before it changed to 5.
    EXPECT_EQ(c.NomeMapa3.trimmed(), QStringLiteral("Drag")) << "stored under the number before the save";
}

TEST_F(FormsConfiguracao, EngineKeepsAnAuxiliaryMapByTps)
{
    // 2 has no item in the 3D list, so the combo shows none.
    Mapa().Configuracoes.Utilizar3D = 2;
    auto f = Abrir<TformCaracteristicasDoMotor>();
    EXPECT_EQ(f->Combo("cbxMapa3D")->currentIndex(), -1);
    // A save through another field keeps 2; only choosing item 1 stores 1.
    QTest::keyClick(f->Edit("edtRotacaoMaxima"), Qt::Key_Up);
    EXPECT_EQ(Mapa().Configuracoes.Utilizar3D, 2);
    Escolher(f->Combo("cbxMapa3D"), 1);
    EXPECT_EQ(Mapa().Configuracoes.Utilizar3D, 1);
}

TEST_F(FormsConfiguracao, DialogOpenersReturnFalseWithTheChangesInTheMap)
{
    ModalScript modal;
    // The first dialog is handled by this function, which steps the maximum speed down and
    // rejects; the two close calls queue the handling of the next two dialogs.
    modal.answer([](QDialog *d) {
        auto *f = d->findChild<TformCaracteristicasDoMotor *>();
        QTest::keyClick(f->Edit("edtRotacaoMaxima"), Qt::Key_Down);
        d->reject();
        return int(d->result());
    });
    modal.close();
    modal.close();
    // Each opener returns false, yet the step made inside stays in the map: 8000 becomes 7800.
    EXPECT_FALSE(ExecutarCaracteristicasDoMotor(Mapa()));
    EXPECT_EQ(modal.shown()[0].title, QStringLiteral("Configurações do motor"));
    EXPECT_EQ(Mapa().Configuracoes.RotacaoMaxima, Currency(7800));
    EXPECT_FALSE(ExecutarConfiguracaoIgnicao(Mapa()));
    EXPECT_FALSE(ExecutarConfiguracaoInjecao(Mapa()));
    EXPECT_EQ(modal.last().title, QStringLiteral("Configurações de injeção"));
}

// ---- ignition ----------------------------------------------------------------------------------

// A dialog closed while a number is being typed in it takes that number as leaving its
// field would: refused, the dialog stays open on the field; taken, it is in the map.
TEST_F(FormsConfiguracao, ADialogClosedTakesTheNumberBeingTyped)
{
    Mapa().ControleMapa.MapaAtivo = 3;
    ModalScript modal;
    // The dialog is shown and activated so that typing and focus behave as with a user.
    modal.answer([](QDialog *d) {
        d->show();
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        auto *numero = d->findChild<TformCaracteristicasDoMotor *>()->Edit("edtNumeroMapaAtivo");
        Digitar(numero, QStringLiteral("9"));
        // Closing with 9 typed is refused: the dialog stays open and focus returns to the field
        // with 9 kept.
        d->close();
        EXPECT_TRUE(d->isVisible()) << "refused: the dialog stays";
        EXPECT_EQ(QApplication::focusWidget(), numero);
        EXPECT_EQ(numero->text(), QStringLiteral("9"));
        Digitar(numero, QStringLiteral("4"));
        // Closing with 4 typed is taken, the dialog hides and the number reaches the map.
        d->close();
        EXPECT_FALSE(d->isVisible());
        return int(d->result());
    });
    // The queued Ok answers the range message shown inside the dialog.
    modal.click(QStringLiteral("Ok"));
    EXPECT_FALSE(ExecutarCaracteristicasDoMotor(Mapa()));
    EXPECT_EQ(modal.shown()[0].text, QStringLiteral("O valor informado está fora da faixa de 1 a 5.")) << "told inside the dialog";
    EXPECT_EQ(Mapa().ControleMapa.MapaAtivo, 4);
}

TEST_F(FormsConfiguracao, IgnitionToothZeroShowsFifteenAndHoldsItOnceSaved)
{
    Mapa().Configuracoes.DenteSincronismo = 0;
    auto f = Abrir<TformConfiguracaoIgnicao>();
    // Tooth 0 shows as 15 while the map keeps 0 until a save.
    EXPECT_EQ(f->Edit("edtDenteSincronismo")->text(), QStringLiteral("15"));
    EXPECT_EQ(Mapa().Configuracoes.DenteSincronismo, 0);
    // Choosing the edge saves the form, writing the 15 shown and the rising edge.
    Escolher(f->Combo("cbxBorda"), 0);
    EXPECT_EQ(Mapa().Configuracoes.DenteSincronismo, 15);
    EXPECT_EQ(Mapa().Configuracoes.TipoBorda, tpSubida);
}

TEST_F(FormsConfiguracao, IgnitionDistributorReadingLocksTheWheelControlsAndStoresWastedSpark)
{
    auto f = Abrir<TformConfiguracaoIgnicao>();
    ASSERT_EQ(f->Combo("cbxTipoBobinaIgnicao")->currentIndex(), 1);
    // A distributor reading stores wasted spark for the coil.
    Escolher(f->Combo("cbxLeituraRotacao"), 1);
    EXPECT_EQ(Mapa().Configuracoes.LeituraRotacao, tpDistribuidor);
    EXPECT_EQ(Mapa().Configuracoes.TipoDeBobina, tpCentelhaPerdida);
    // Each name's first character gives the expected state, '+' enabled and '-' disabled; nome + 1
    // skips it to get the control's name.
    for (const char *nome : {"-cbxSensorRotacao", "-cbxRodaFonica", "-cbxTipoBobinaIgnicao", "-edtDenteSincronismo",
                             "-edtAjusteFino", "+edtJanelaDistribuidor"}) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(f->Controle(QLatin1String(nome + 1))->isEnabled(), nome[0] == '+');
    }
    // Choosing the distributor again and then the wheel brings back the individual coil, item 1,
    // remembered from before.
    Escolher(f->Combo("cbxLeituraRotacao"), 1); // again: the remembered coil stays
    Escolher(f->Combo("cbxLeituraRotacao"), 0);
    EXPECT_EQ(f->Combo("cbxTipoBobinaIgnicao")->currentIndex(), 1);
    EXPECT_EQ(Mapa().Configuracoes.TipoDeBobina, tpIndividual);
    EXPECT_FALSE(f->Controle(QStringLiteral("edtJanelaDistribuidor"))->isEnabled());
}

TEST_F(FormsConfiguracao, IgnitionKeepsCodesItsListsDoNotOffer)
{
    // With 6 cylinders the coil list holds one item and the stored individual coil has none; the
    // 24-2 wheel has no item either.
    Mapa().Configuracoes.NumeroCilindro = 6;
    Mapa().Configuracoes.RodaFonica = rf24_2;
    auto f = Abrir<TformConfiguracaoIgnicao>();
    EXPECT_EQ(f->Combo("cbxTipoBobinaIgnicao")->count(), 1);
    EXPECT_EQ(f->Combo("cbxTipoBobinaIgnicao")->currentIndex(), -1);
    EXPECT_EQ(f->Combo("cbxRodaFonica")->currentIndex(), -1);
    // Saving through the output voltage keeps both unmatched codes.
    Escolher(f->Combo("cbxTensaoSaida"), 1);
    EXPECT_EQ(Mapa().Configuracoes.TensaoSaidaIgnicao, tp5v);
    EXPECT_EQ(Mapa().Configuracoes.RodaFonica, rf24_2);
    EXPECT_EQ(Mapa().Configuracoes.TipoDeBobina, tpIndividual);
    // Item 4 of the wheel list stores 36-2-2-2.
    Escolher(f->Combo("cbxRodaFonica"), 4);
    EXPECT_EQ(Mapa().Configuracoes.RodaFonica, rf36_2_2_2);
}

// The tooth refuses a number outside its range in its own words: nothing is written, and
// Escape brings back what the map holds.
TEST_F(FormsConfiguracao, IgnitionToothRefusesInItsOwnWords)
{
    auto f = Abrir<TformConfiguracaoIgnicao>();
    const struct {
        const char *campo;
        const char *digitado;
        const char *recusa;
    } casos[] = {
        {"edtDenteSincronismo", "60", "O alinhamento do dente de sincronismo não pode ser maior que 58."},
        {"edtDenteSincronismo", "0", "O alinhamento do dente de sincronismo não pode ser menor que 1."},
    };
    // For each case: type the number, leave, expect the tooth's own message, the typed text kept
    // and no byte changed; then Escape brings back the text shown before.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.campo + std::string(" ") + c.digitado);
        TEuComboEdit *e = f->Edit(QLatin1String(c.campo));
        const QString mostrado = e->text();
        const QByteArray antes = Codificar();
        Digitar(e, QLatin1String(c.digitado));
        ModalScript modal;
        modal.click(QStringLiteral("Ok"));
        Sair(e);
        EXPECT_EQ(modal.last().text, QString::fromUtf8(c.recusa));
        EXPECT_EQ(e->text(), QLatin1String(c.digitado));
        EXPECT_EQ(Mudancas(antes, Codificar()), (std::map<int, int>{}));
        QTest::keyClick(e, Qt::Key_Escape);
        EXPECT_EQ(e->text(), mostrado);
        EXPECT_EQ(Mudancas(antes, Codificar()), (std::map<int, int>{}));
    }
    // The window steps only; a step goes on from what the map holds.
    Escolher(f->Combo("cbxLeituraRotacao"), 1);
    const Currency janela = Mapa().Configuracoes.JanelaDistribuidor;
    QTest::keyClick(f->Edit("edtJanelaDistribuidor"), Qt::Key_Up);
    // One Up adds a raw step of 2500 to the value the map holds.
    EXPECT_EQ(Mapa().Configuracoes.JanelaDistribuidor, janela + Currency::fromRaw(2500));
}

// ---- injection ------------------------------------------------------------------------------------

TEST_F(FormsConfiguracao, InjectionSemiSequentialLocksIndependentBanks)
{
    // With multipoint injection the bank combo can be changed.
    Mapa().Configuracoes.TipoInjecao = tpMultiponto;
    Mapa().Configuracoes.TipoBancada = tpAB_Simultanea;
    auto f = Abrir<TformConfiguracaoInjecao>();
    EXPECT_TRUE(f->Combo("cbxBancadas")->isEnabled());
    // Semi-sequential, item 1, locks the banks on independent, item 1, and disables bank B's
    // resolution.
    Escolher(f->Combo("cbxTipoInjecao"), 1);
    EXPECT_FALSE(f->Combo("cbxBancadas")->isEnabled());
    EXPECT_EQ(f->Combo("cbxBancadas")->currentIndex(), 1);
    EXPECT_FALSE(f->Combo("cbxResolucaoB")->isEnabled());
    EXPECT_EQ(Mapa().Configuracoes.TipoInjecao, tpSemisequencial);
    EXPECT_EQ(Mapa().Configuracoes.TipoBancada, tpAB_Independentes);
}

TEST_F(FormsConfiguracao, InjectionShowsStoredSimultaneousBanksUnderSemiSequential)
{
    // The default injection type is semi-sequential, yet the stored simultaneous banks are shown
    // at item 0 and kept by a save.
    Mapa().Configuracoes.TipoBancada = tpAB_Simultanea;
    auto f = Abrir<TformConfiguracaoInjecao>();
    EXPECT_EQ(f->Combo("cbxBancadas")->currentIndex(), 0);
    EXPECT_FALSE(f->Combo("cbxBancadas")->isEnabled());
    QTest::keyClick(f->Edit("edtDeadTimeA"), Qt::Key_Up);
    EXPECT_EQ(Mapa().Configuracoes.TipoBancada, tpAB_Simultanea);
    // The save also updates the bank-B controls, leaving the dead time B edit disabled.
    EXPECT_FALSE(f->Edit("edtDeadTimeB")->isEnabled()) << "a change updates the bank-B controls";
}

TEST_F(FormsConfiguracao, InjectionDeadTimesStepInImageStepsWithinTheirRange)
{
    Mapa().Configuracoes.DeadTimeA = Currency::fromString(QStringLiteral("4.3"));
    Mapa().Configuracoes.DeadTimeB = Currency::fromString(QStringLiteral("0.01"));
    auto f = Abrir<TformConfiguracaoInjecao>();
    // The image keeps steps of 16 ticks (16.96 us, read in whole microseconds): the edits
    // show the step the map holds, byte 255 at the 4.32 ms bound.
    QTest::keyClick(f->Edit("edtDeadTimeA"), Qt::Key_Up, Qt::ShiftModifier);
    // Worked: byte 255 at 16 ticks of 1.06 us is 255 × 16.96 us = 4324.8 us, read as 4324 us, so
    // Shift+Up from 4.3 stops at 4.324.
    EXPECT_EQ(f->Edit("edtDeadTimeA")->text(), QStringLiteral("4,324"));
    EXPECT_EQ(Mapa().Configuracoes.DeadTimeA, Currency::fromString(QStringLiteral("4.324")));
    QTest::keyClick(f->Edit("edtDeadTimeB"), Qt::Key_Down);
    // Down from 0.01 reaches 0.
    EXPECT_EQ(Mapa().Configuracoes.DeadTimeB, Currency());
    QTest::keyClick(f->Edit("edtDeadTimeB"), Qt::Key_Up);
    // One Up from 0 is one image step, 16.96 us read as 16 us, so 0.016 ms.
    EXPECT_EQ(f->Edit("edtDeadTimeB")->text(), QStringLiteral("0,016"));
    EXPECT_EQ(Mapa().Configuracoes.DeadTimeB, Currency::fromString(QStringLiteral("0.016")));
    // Decoding the encoding again gives both dead times unchanged, so no rounding shifts them.
    const auto relido = MontarMapa(Codificar());
    EXPECT_EQ(relido->Configuracoes.DeadTimeA, Currency::fromString(QStringLiteral("4.324")));
    EXPECT_EQ(relido->Configuracoes.DeadTimeB, Currency::fromString(QStringLiteral("0.016")));
}

TEST_F(FormsConfiguracao, InjectionResolutionOutsideTheListShowsLowAndIsWrittenAsForty)
{
    // 5 has no item in the resolution list; the combo shows Low, item 2, while the map keeps 5.
    Mapa().Configuracoes.ResolucaoMAPA_B = 5;
    auto f = Abrir<TformConfiguracaoInjecao>();
    EXPECT_EQ(f->Combo("cbxResolucaoB")->currentIndex(), 2);
    EXPECT_EQ(Mapa().Configuracoes.ResolucaoMAPA_B, 5);
    // Choosing item 1 on bank A stores 22 and the same save writes bank B as 40.
    Escolher(f->Combo("cbxResolucaoA"), 1);
    EXPECT_EQ(Mapa().Configuracoes.ResolucaoMAPA_A, 22);
    EXPECT_EQ(Mapa().Configuracoes.ResolucaoMAPA_B, 40);
}

// ---- the left menu -----------------------------------------------------------------------------

class MenuConfiguracao : public MenuLateralTeste {};

TEST_F(MenuConfiguracao, TheMenuEntriesDockTheSetUpFormsInTheirSlots)
{
    struct {
        const char *entrada;
        int slot;
        const char *classe;
    } const linhas[] = {{"lbConfig_Motor", 78, "TformCaracteristicasDoMotor"},
                        {"lbConfig_Injecao", 79, "TformConfiguracaoInjecao"},
                        {"lbConfig_Ignicao", 80, "TformConfiguracaoIgnicao"},
                        {"lbSubAlertas", 55, "TformConfigurarLimites"},
                        {"lbSubEntradasESaidas", 56, "TformConfigurarEntradaSaidas"},
                        {"lbSubSensores", 57, "TFormSensoresECalibracoes"},
                        {"lbInterfaces", 90, "TformInterfaces"},
                        {"lbIJ_InjecaoRapida", 8, "TformInjecaoRapida"},
                        {"lbAA_MalhaFechada", 34, "TFormMalhaFechada"},
                        {"lbAA_ConfiguracaoSonda", 36, "TFormConfiguracoesDeSondaLambda"},
                        {"lbAA_PartidaNaTela", 37, "TFormPartidaNaTela"}};
    // Each click must dock a real form, not a provisional one, of the listed class, over the
    // current map, with FMenuId equal to its slot.
    for (const auto &l : linhas) {
        SCOPED_TRACE(l.entrada);
        menu->Clicar(QLatin1String(l.entrada));
        TEuForm *form = menu->Formulario(l.slot);
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(FormularioProvisorio(form));
        EXPECT_EQ(ClasseDoFormulario(form), QLatin1String(l.classe));
        auto *f = qobject_cast<TFormConfiguracao *>(form);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(&f->Mapa(), MapaAtual());
        EXPECT_EQ(f->FMenuId, l.slot);
    }
    // With no current map, creating the ignition form by name gives a provisional form; the
    // unique_ptr deletes it after the check.
    DefinirMapaAtual(nullptr);
    EXPECT_TRUE(FormularioProvisorio(std::unique_ptr<TEuForm>(CriarFormulario("TformConfiguracaoIgnicao", "x")).get()));
}

} // namespace
