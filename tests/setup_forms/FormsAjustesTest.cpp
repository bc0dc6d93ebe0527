// Inputs and outputs, alarms, acceleration enrichment, pressure sensors, display,
// starter on the display, lambda probe and closed loop, over a map decoded from the
// default image: what they show, that showing leaves the image alone, and their rules.
#include "FormularioTeste.h"
#include "ModalHelper.h"
#include "../eu_components/uLanguageFixture.h"
#include "uFormConfigurarEntradaSaidas.h"
#include "uFormConfigurarLimites.h"
#include "uFormInjecaoRapida.h"
#include "uFormInterfaces.h"
#include "uFormSensoresECalibracoes.h"
#include "uFormSondaLambda.h"
#include "uVersaoMapa.h"

#include "EuComboEdit.h"
#include "EuMemo.h"
#include "GraficoLinhas.h"
#include "Moeda.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <vector>

namespace {

// Each entry pairs the class name, used for the trace and the screenshot file, with a factory that
// builds the form over the given map; the screenshot test walks every entry in order.
const FormDaTabela Forms[] = {
    {"TformConfigurarEntradaSaidas", [](TZembrax &m) { return new TformConfigurarEntradaSaidas(m); }},
    {"TformConfigurarLimites", [](TZembrax &m) { return new TformConfigurarLimites(m); }},
    {"TformInjecaoRapida", [](TZembrax &m) { return new TformInjecaoRapida(m); }},
    {"TFormSensoresECalibracoes", [](TZembrax &m) { return new TFormSensoresECalibracoes(m); }},
    {"TformInterfaces", [](TZembrax &m) { return new TformInterfaces(m); }},
    {"TFormPartidaNaTela", [](TZembrax &m) { return new TFormPartidaNaTela(m); }},
    {"TFormConfiguracoesDeSondaLambda", [](TZembrax &m) { return new TFormConfiguracoesDeSondaLambda(m); }},
    {"TFormMalhaFechada", [](TZembrax &m) { return new TFormMalhaFechada(m); }},
};

// Fixture that adds only a key helper to FormularioTeste; every map, image and form helper comes
// from the base.
class FormsAjustes : public FormularioTeste {
protected:
    // Sends one press and release to the widget through QTest; the tests pass Shift where they
    // want the larger step an edit offers.
    static void Tecla(QWidget *w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(w, k, m); }
};

// Each form is created, shown, hidden and shown again; after both loads the stored image and a
// fresh encoding must equal the bytes taken before, no dialog may have appeared, and a screenshot
// is saved under the class name.
TEST_F(FormsAjustes, ShowingAFormLeavesTheImageAsItWasAndScreenshots)
{
    // Values the forms show otherwise than the map holds them.
    Mapa().Interfaces.IluminacaoDia = 2;
    Mapa().AjustesAdicionais.ConfiguracaoSondaLambda.ValorLambdaLow = 452;
    Mapa().AjustesAdicionais.MalhaFechadaPorSonda.Ativado = true;
    Mapa().AjustesAdicionais.MalhaFechadaPorSonda.AtivarAutoMapeamento = true;
    Mapa().AjustesAdicionais.ConfiguracaoSondaLambda.TipoDeSonda = tsDesligada;
    Mapa().Configuracoes.Utilizar3D = 0;
    // Saving first puts the values above into the image, so the snapshot holds them and any form
    // that wrote back what it displays would change a byte.
    Mapa().Salvar();
    const QByteArray antes = Imagem();
    // The script lives across the whole loop, so the count checked below covers every form loaded
    // so far, not only the current one.
    ModalScript modal; // no question may be asked while a form loads
    for (const FormDaTabela &t : Forms) {
        SCOPED_TRACE(t.classe);
        // The unique_ptr deletes each form at the end of its round, so no form outlives its check.
        std::unique_ptr<TFormConfiguracao> f(t.criar(Mapa()));
        Mostrar(f.get());
        // Hiding and showing again makes the form load a second time, so a write done only on a
        // later load is caught too.
        f->hide();
        f->show();
        // Two checks: the image the map holds, and the bytes Codificar() yields now, so a change
        // left only in the map's fields also fails.
        EXPECT_EQ(Imagem(), antes);
        EXPECT_EQ(Codificar(), antes);
        EXPECT_EQ(modal.shown().size(), 0);
        SalvarImagem(f.get(), QLatin1String(t.classe));
    }
}

// ---- inputs and outputs ----------------------------------------------------------------------------

TEST(CodigosDeSaida, ItemsAndCodesFollowTheOutputTables)
{
    // Each row gives an output number, a combo item index and the code stored for it; every row is
    // checked in both directions.
    struct {
        int saida, indice, codigo;
    } const linhas[] = {{1, 0, 0},  {1, 6, 6},  {1, 7, 7},  {1, 8, 9},  {1, 9, 10}, {1, 10, 11},
                        {2, 6, 7},  {2, 7, 9},  {3, 9, 11}, {4, 8, 10}, {5, 5, 5},  {7, 9, 11}};
    // The two functions must be inverse on every row: output 1 maps items 0 to 7 to the same
    // codes, but item 8 stores 9, item 9 stores 10 and item 10 stores 11, so code 8 has no item
    // there; on output 2 item 6 already stores 7.
    for (const auto &l : linhas) {
        SCOPED_TRACE(testing::Message() << "output " << l.saida << " item " << l.indice);
        EXPECT_EQ(IndiceParaCodigoSaida(l.saida, l.indice), l.codigo);
        EXPECT_EQ(CodigoParaIndiceSaida(l.saida, l.codigo), l.indice);
    }
    // A code with no item gives -1: 6 on output 2, 8 on output 1 (skipped by the items), and 12 on
    // output 1, past the last code the rows reach.
    EXPECT_EQ(CodigoParaIndiceSaida(2, 6), -1) << "no tachometer on output 2";
    EXPECT_EQ(CodigoParaIndiceSaida(1, 8), -1);
    EXPECT_EQ(CodigoParaIndiceSaida(1, 12), -1);
}

// Numbered outputs, the sensors' options and the alerts' captions in each language.
TEST_F(FormsAjustes, CaptionsSpeakTheChosenLanguage)
{
    // One language code and the three captions expected with it.
    struct Caso {
        const char *idioma, *ignicao, *saida, *alerta;
    };
    const Caso casos[] = {
        {"BR", "Saída de ignição 1", "Saída auxiliar 2", "Ativar verificação de pressão?"},
        {"EN", "Ignition output 1", "Auxiliary output 2", "Enable pressure check?"},
        {"FR", "Sortie d'allumage 1", "Sortie auxiliaire 2", "Vérifier la pression\u00A0?"},
        {"ES", "Salida de encendido 1", "Salida auxiliar 2", "¿Verificar la presión?"},
    };
    // Each round builds an IdiomaNoConfig for its language and opens new forms while it is alive,
    // so their captions are read in that language.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.idioma);
        IdiomaNoConfig idioma(QLatin1String(c.idioma));
        auto es = Abrir<TformConfigurarEntradaSaidas>();
        EXPECT_EQ(es->Combo("cbxIgnicao1")->LabelCaption(), QString::fromUtf8(c.ignicao));
        EXPECT_EQ(es->Combo("cbxSaida2")->LabelCaption(), QString::fromUtf8(c.saida));
        auto limites = Abrir<TformConfigurarLimites>();
        // The alert check box lives on the limits form, so one round covers both forms.
        EXPECT_EQ(limites->findChild<QCheckBox *>("ckbOleo_HabilitadoVerificarPressao")->text(),
                  QString::fromUtf8(c.alerta));
    }
    // Spanish is set once more outside the loop for the sensors form, whose caption is searched
    // among all its labels.
    IdiomaNoConfig espanhol(QStringLiteral("ES"));
    auto sensores = Abrir<TFormSensoresECalibracoes>();
    QStringList rotulos;
    for (auto *l : sensores->findChildren<QLabel *>()) rotulos << l->text();
    // On failure the label texts are printed joined by '|', to show what the form did hold.
    EXPECT_TRUE(rotulos.contains(QStringLiteral("Opciones disponibles para el sensor"))) << rotulos.join(u'|').toStdString();
}

TEST_F(FormsAjustes, OutputsShowTheDefaultMapAndLockTheIgnitionLayout)
{
    // Opened over the default map with no changes.
    auto f = Abrir<TformConfigurarEntradaSaidas>();
    // The default image: tachometer, shift light, variable cam, fuel injector; air temperature on input 1.
    const int saidas[] = {6, 2, 5, 7};
    const int entradas[] = {1, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        // Outputs are compared through CodigoParaIndiceSaida because an item index and the stored
        // code differ on most outputs.
        EXPECT_EQ(f->Combo(QStringLiteral("cbxSaida%1").arg(i + 1))->currentIndex(), CodigoParaIndiceSaida(i + 1, saidas[i]));
        // Inputs store the item index itself as their code, so the expected values are compared
        // directly.
        EXPECT_EQ(f->Combo(QStringLiteral("cbxEntrada%1").arg(i + 1))->currentIndex(), entradas[i]);
    }
    // 4 cylinders on the trigger wheel with individual coils: every ignition output is locked.
    for (int n = 1; n <= 4; ++n) {
        // A locked ignition combo shows its own output, "Ignição n", and cannot be changed.
        TEuComboBox *c = f->Combo(QStringLiteral("cbxIgnicao%1").arg(n));
        EXPECT_FALSE(c->isEnabled());
        EXPECT_EQ(c->currentText(), QStringLiteral("Ignição %1").arg(n));
    }
    // Item 6 on output 1 is the tachometer, the same item the code table maps to code 6.
    EXPECT_EQ(f->Combo("cbxSaida1")->itemText(6), QStringLiteral("Tacômetro"));
}

TEST_F(FormsAjustes, TheIgnitionLayoutLocksItsOutputs)
{
    // Each row is a speed reading, cylinder count and coil type, with the ignition outputs that
    // layout uses.
    struct {
        const char *nome;
        TLeituraRotacao leitura;
        int cilindros;
        TTipoBobina bobina;
        QList<int> usadas;
    } const linhas[] = {
        {"4 wasted spark", tpRodaFonica, 4, tpCentelhaPerdida, {1, 2}},
        {"4 individual", tpRodaFonica, 4, tpIndividual, {1, 2, 3, 4}},
        {"6 cylinders", tpRodaFonica, 6, tpCentelhaPerdida, {1, 2, 3}},
        {"8 cylinders", tpRodaFonica, 8, tpCentelhaPerdida, {1, 2, 3, 4}},
        {"distributor", tpDistribuidor, 8, tpIndividual, {1}},
        {"wheel and distributor", tpRodaFonicaDistribuidor, 4, tpCentelhaPerdida, {1}},
    };
    // Each row sets the three configuration fields, checks the static SaidasDeIgnicaoUsadas, then
    // opens a new form and expects exactly the used outputs disabled; for example 6 cylinders with
    // wasted spark use outputs 1 to 3 and leave 4 free, while a distributor uses only output 1
    // even with 8 cylinders.
    for (const auto &l : linhas) {
        SCOPED_TRACE(l.nome);
        Mapa().Configuracoes.LeituraRotacao = l.leitura;
        Mapa().Configuracoes.NumeroCilindro = l.cilindros;
        Mapa().Configuracoes.TipoDeBobina = l.bobina;
        EXPECT_EQ(TformConfigurarEntradaSaidas::SaidasDeIgnicaoUsadas(Mapa()), l.usadas);
        auto f = Abrir<TformConfigurarEntradaSaidas>();
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(f->Combo(QStringLiteral("cbxIgnicao%1").arg(n))->isEnabled(), !l.usadas.contains(n)) << n;
    }
}

TEST_F(FormsAjustes, FreeIgnitionOutputsTakeAFunctionAndLockedOnesKeepTheirCode)
{
    Mapa().Configuracoes.TipoDeBobina = tpCentelhaPerdida; // outputs 3 and 4 free
    auto &es = Mapa().EntradaSaida;
    // Ignition 2 starts at code 1 so the test can see that a locked output's stored code survives
    // the saves below.
    es.Ignicao2 = 1;
    es.Ignicao3 = 0;
    auto f = Abrir<TformConfigurarEntradaSaidas>();
    // On a free ignition output item 7 stores code 9, and item 10 stores 0.
    Escolher(f->Combo("cbxIgnicao3"), 7);
    EXPECT_EQ(es.Ignicao3, 9);
    EXPECT_EQ(es.Ignicao2, 1) << "a locked output is not written";
    Escolher(f->Combo("cbxIgnicao3"), 10); // "Ignição 3": drives nothing
    EXPECT_EQ(es.Ignicao3, 0);
    // An input stores the item index chosen, here 6.
    Escolher(f->Combo("cbxEntrada2"), 6);
    EXPECT_EQ(es.Entrada2, 6);
}

TEST_F(FormsAjustes, TwoOutputsNeverCarryTheSameFunction)
{
    auto &es = Mapa().EntradaSaida;
    auto f = Abrir<TformConfigurarEntradaSaidas>();
    // Each click queued on the script answers one coming dialog, in order; the dialogs shown are
    // counted and kept for the checks.
    ModalScript modal;
    modal.click(QStringLiteral("Ok"));
    // Output 3 holds code 5 in the default map, so giving code 5 to output 2 clashes.
    Escolher(f->Combo("cbxSaida2"), CodigoParaIndiceSaida(2, 5)); // output 3 has the variable cam
    EXPECT_EQ(modal.last().text, QStringLiteral("Favor configurar as saídas com funções diferentes!"));
    // On a clash the combo just changed falls back to item 0 and the stored code is left as it
    // was.
    EXPECT_EQ(f->Combo("cbxSaida2")->currentIndex(), 0) << "the output just changed returns to Desativado";
    EXPECT_EQ(es.Saida2, 2) << "nothing saved";

    modal.click(QStringLiteral("Ok"));
    // The same clash is found from output 4, so every other output is compared, not only a
    // neighbour.
    Escolher(f->Combo("cbxSaida4"), CodigoParaIndiceSaida(4, 5)); // output 4 is checked too
    EXPECT_EQ(f->Combo("cbxSaida4")->currentIndex(), 0);
    EXPECT_EQ(es.Saida4, 7);

    // Item 0 stores 0, which frees output 4 for the checks that follow.
    Escolher(f->Combo("cbxSaida4"), 0);
    EXPECT_EQ(es.Saida4, 0);
    Escolher(f->Combo("cbxSaida1"), 7); // fuel injector (7)
    Escolher(f->Combo("cbxSaida2"), 7); // boost PWM (9): another function
    // The clash is judged on stored codes, not on item indexes: item 7 on outputs 1 and 2 stores 7
    // and 9, so both are kept.
    EXPECT_EQ(es.Saida1, 7);
    EXPECT_EQ(es.Saida2, 9);
    modal.click(QStringLiteral("Ok"));
    // Output 3 keeps its code 5, so this third refusal brings the third dialog counted below.
    Escolher(f->Combo("cbxSaida3"), 7); // boost again
    EXPECT_EQ(es.Saida3, 5);
    EXPECT_EQ(modal.shown().size(), 3);

    // Item 10 on output 1 stores 11; decoding the new encoding again shows both outputs reached
    // the bytes.
    Escolher(f->Combo("cbxSaida1"), 10);
    EXPECT_EQ(es.Saida1, 11);
    const auto relido = MontarMapa(Codificar());
    EXPECT_EQ(relido->EntradaSaida.Saida1, 11);
    EXPECT_EQ(relido->EntradaSaida.Saida2, 9);
}

TEST_F(FormsAjustes, OutputCodesWithoutAnItemAreKept)
{
    // Each code set here has no item on its combo: 8 on output 2, 6 on output 3 and 9 on input 4.
    auto &es = Mapa().EntradaSaida;
    es.Saida2 = 8;
    es.Saida3 = 6; // the tachometer is on output 1 only
    es.Entrada4 = 9;
    auto f = Abrir<TformConfigurarEntradaSaidas>();
    // A code with no item leaves the combo with no current item, -1, rather than a wrong one.
    EXPECT_EQ(f->Combo("cbxSaida2")->currentIndex(), -1);
    EXPECT_EQ(f->Combo("cbxEntrada4")->currentIndex(), -1);
    // Choosing on another combo makes the form save, and that save must write the three unmatched
    // codes back unchanged.
    Escolher(f->Combo("cbxEntrada1"), 0);
    EXPECT_EQ(es.Saida2, 8);
    EXPECT_EQ(es.Saida3, 6);
    EXPECT_EQ(es.Entrada4, 9);
}

// ---- alarms ----------------------------------------------------------------------------------------

TEST_F(FormsAjustes, AlarmLimitRpmIsEnabledOnlyForTheLimitActionAndBoundByTheMaximumRpm)
{
    auto &oleo = Mapa().Alertas.Oleo;
    // With action 0 the limit edit starts disabled; item 2 enables it for typing.
    oleo.QuandoOcorrerAlerta = 0;
    oleo.LimitarRPMEm = 7900;
    Mapa().Configuracoes.RotacaoMaxima = 8000;
    auto f = Abrir<TformConfigurarLimites>();
    TEuComboEdit *limite = f->Edit("edtOleo_LimitarRPM");
    EXPECT_FALSE(limite->isEnabled());
    Escolher(f->Combo("cbxAlertaOleo"), 2);
    EXPECT_TRUE(limite->isEnabled());
    EXPECT_FALSE(limite->ReadOnly());
    EXPECT_EQ(oleo.QuandoOcorrerAlerta, 2);
    // One Up from 7900 reaches 8000 and a second Up stays there: RotacaoMaxima bounds the limit.
    Tecla(limite, Qt::Key_Up);
    EXPECT_EQ(oleo.LimitarRPMEm, 8000);
    Tecla(limite, Qt::Key_Up);
    EXPECT_EQ(oleo.LimitarRPMEm, 8000);
    // Leaving the limit action disables the edit but keeps the value already written.
    Escolher(f->Combo("cbxAlertaOleo"), 1);
    EXPECT_FALSE(limite->isEnabled());
    EXPECT_EQ(oleo.LimitarRPMEm, 8000) << "the value is saved either way";
}

// The default image holds an oil action no item stands for: the list shows "Somente
// alertar" instead of a blank, and that item keeps the code in the map.
TEST_F(FormsAjustes, AlarmActionWithAnUnknownCodeShowsAlertOnlyAndKeepsTheCode)
{
    auto &oleo = Mapa().Alertas.Oleo;
    // 176 is a code no item of the action list stands for.
    oleo.QuandoOcorrerAlerta = 176;
    auto f = Abrir<TformConfigurarLimites>();
    TEuComboBox *acao = f->Combo("cbxAlertaOleo");
    EXPECT_EQ(acao->currentText(), QStringLiteral("Somente alertar"));
    EXPECT_FALSE(f->Edit("edtOleo_LimitarRPM")->isEnabled());
    // A step on an unrelated field saves the whole form, so the unknown code must be written back
    // from what was read on load.
    Tecla(f->Edit("edtTemperaturaMotor_Temperatura"), Qt::Key_Up);
    EXPECT_EQ(oleo.QuandoOcorrerAlerta, 176) << "another field's save keeps the code";
    // The image byte read at 293 carries the action code, so the raw image also keeps 176.
    EXPECT_EQ(uint8_t(Imagem()[293]), 176);
    // Choosing item 1 stores 1, while coming back to item 0 writes 176 again, the code read when
    // the form loaded, not 0.
    Escolher(acao, 1);
    EXPECT_EQ(oleo.QuandoOcorrerAlerta, 1);
    Escolher(acao, 0);
    EXPECT_EQ(oleo.QuandoOcorrerAlerta, 176);
    EXPECT_EQ(uint8_t(Imagem()[293]), 176);
}

TEST_F(FormsAjustes, AlarmThresholdsStepInTheirRangesAndStayWhenUnticked)
{
    auto &a = Mapa().Alertas;
    a.Injetores.Porcentagem = 99;
    a.Injetores.Ativado = true;
    a.Oleo.PressaoAlta = 1.0;
    a.Pressao.Pressao = 2.3;
    auto f = Abrir<TformConfigurarLimites>();
    // The pressure is shown with a comma as the decimal separator.
    EXPECT_EQ(f->Edit("edtPressao_Pressao")->text(), QStringLiteral("2,3"));
    // Shift+Up from 99 stops at 100, the top of the percentage.
    Tecla(f->Edit("edtInjetores_Porcentagem"), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(a.Injetores.Porcentagem, 100);
    // Down from 1.0 leaves 1.0, the floor of that threshold.
    Tecla(f->Edit("edtOleo_PressaoAlta"), Qt::Key_Down);
    EXPECT_EQ(a.Oleo.PressaoAlta, 1.0);
    // A plain Up moves the pressure by 0.1, from 2.3 to 2.4.
    Tecla(f->Edit("edtPressao_Pressao"), Qt::Key_Up);
    EXPECT_EQ(a.Pressao.Pressao, 2.4);
    // Unticking clears only Ativado; the percentage stepped above stays in the map.
    f->Check("ckbInjetores_Habilitado")->click();
    EXPECT_FALSE(a.Injetores.Ativado);
    EXPECT_EQ(a.Injetores.Porcentagem, 100);
}

// ---- acceleration enrichment ------------------------------------------------------------------------

TEST_F(FormsAjustes, EnrichmentPulseIsStoredAsShownAndTypedValuesOutsideAreRefused)
{
    auto &r = Mapa().Injecao.InjecaoRapida;
    // MAP is chosen so the variation edit is labelled for MAP instead of TPS.
    Mapa().Configuracoes.InjecaoRapidaPor = tpMAP;
    auto f = Abrir<TformInjecaoRapida>();
    EXPECT_EQ(f->Edit("edtVariacaoTPS")->LabelCaption(), QStringLiteral("Variação do MAP"));
    TEuComboEdit *pulso = f->Edit("edtPulsoAdicionalRPM");
    // Digitar types the text and Sair leaves the field, which is when the value is checked and
    // saved.
    Digitar(pulso, QStringLiteral("3,34"));
    Sair(pulso);
    // The tick nearest 3.34 ms (3150.9 of 1.06 us) reads 3.3401 ms.
    EXPECT_EQ(pulso->text(), QStringLiteral("3,3401"));
    // Worked: 3.34 ms over 1.06 us gives 3150.9, rounded to 3151 ticks, and 3151 × 1.06 us is
    // 3340.06 us, shown to four places as 3,3401.
    EXPECT_EQ(r.PulsoAdicionalP1000RPM, C("3.3401"));
    // Reloading and saving again keep 3.3401: that value already lies on tick 3151, so each round
    // trip lands on the same tick.
    f->CarregarDados();
    EXPECT_EQ(pulso->text(), QStringLiteral("3,3401"));
    f->Salvar();
    EXPECT_EQ(r.PulsoAdicionalP1000RPM, C("3.3401")) << "no drift at each save";

    // The filter drops the sign and the letter; what is left is beyond the range.
    Digitar(pulso, QStringLiteral("-1x9"));
    EXPECT_EQ(pulso->text(), QStringLiteral("19"));
    {
        ModalScript modal;
        modal.click(QStringLiteral("Ok"));
        // Leaving with 19, above 15.9, brings the range message; the typed text stays and the map
        // keeps 3.3401.
        Sair(pulso);
        EXPECT_EQ(modal.last().text, QStringLiteral("O valor informado está fora da faixa de 0 a 15,9."));
    }
    EXPECT_EQ(pulso->text(), QStringLiteral("19"));
    EXPECT_EQ(r.PulsoAdicionalP1000RPM, C("3.3401"));
    // 15.9 is accepted exactly, being 15000 ticks of 1.06 us.
    Digitar(pulso, QStringLiteral("15,9"));
    Sair(pulso);
    EXPECT_EQ(r.PulsoAdicionalP1000RPM, C("15.9"));

    TEuComboEdit *rpm = f->Edit("edtRotacaoMaximaInjecaoRapida");
    Digitar(rpm, QStringLiteral("1200"));
    Sair(rpm);
    EXPECT_EQ(r.RotacaoMaximaPInjecaoRapida, 1200);
    // Down from 1200 keeps 1200, the floor of the maximum enrichment speed.
    Tecla(rpm, Qt::Key_Down);
    EXPECT_EQ(r.RotacaoMaximaPInjecaoRapida, 1200);
}

// A number emptied with Backspace and left shows again the value the map holds, which
// stays as it was.
TEST_F(FormsAjustes, AFieldEmptiedAndLeftShowsTheMapsValueAgain)
{
    auto &r = Mapa().Injecao.InjecaoRapida;
    r.PulsoAdicionalP1000RPM = C("3.34");
    auto f = Abrir<TformInjecaoRapida>();
    TEuComboEdit *pulso = f->Edit("edtPulsoAdicionalRPM");
    ASSERT_EQ(pulso->text(), QStringLiteral("3,34"));
    // The encoding taken before emptying lets the test prove that nothing was written on leaving.
    const QByteArray antes = Codificar();
    pulso->setFocus();
    pulso->selectAll();
    // With everything selected one Backspace empties the field.
    QTest::keyClick(pulso, Qt::Key_Backspace);
    ASSERT_TRUE(pulso->text().isEmpty());
    Sair(pulso);
    // Leaving an empty field shows the map's value again instead of saving zero.
    EXPECT_EQ(pulso->text(), QStringLiteral("3,34"));
    EXPECT_EQ(r.PulsoAdicionalP1000RPM, C("3.34"));
    EXPECT_EQ(Codificar(), antes);
}

TEST_F(FormsAjustes, EnrichmentStepsAndSavesWhenClosed)
{
    auto &r = Mapa().Injecao.InjecaoRapida;
    r.PulsoAdicionalP1000RPM = C("15.85");
    r.VariacaoTPS = 98;
    auto f = Abrir<TformInjecaoRapida>();
    // Shift+Up from 15.85 stops at 15.9, the same bound the typed value had.
    Tecla(f->Edit("edtPulsoAdicionalRPM"), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(r.PulsoAdicionalP1000RPM, C("15.9"));
    // Shift+Up from 98 stops at 100.
    Tecla(f->Edit("edtVariacaoTPS"), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(r.VariacaoTPS, 100);
    Escolher(f->Combo("cbxSensibilidade"), 1);
    EXPECT_EQ(r.Sensibilidade, 1);
    r.BancadaAeB = 1; // changed behind the form: closing writes the form's values again
    TCloseAction acao = caHide;
    // OnClose is called directly with caHide; the form turns it into caFree and saves once more,
    // which puts its BancadaAeB value, 0, back over the one set behind it.
    f->OnClose(f.get(), acao);
    EXPECT_EQ(r.BancadaAeB, 0);
    EXPECT_EQ(acao, caFree);
}

// ---- pressure sensors --------------------------------------------------------------------------------

TEST_F(FormsAjustes, SensorPresetsFillTheCustomCalibrationAndPersonalizadoRestoresIt)
{
    auto &comb = Mapa().Configuracoes.SensorPressaoCombustivelPersonalizado;
    // Pressures are kept in tenths of a bar and voltages in tenths of a volt: 125 shows as 12,5.
    comb.TensaoEm0Bar = 3;
    comb.TensaoParaPressaoMaxima = 47;
    comb.PressaoMaxima = 125;
    auto f = Abrir<TFormSensoresECalibracoes>();
    EXPECT_EQ(f->Edit("edtCombustivelPressaoMaxima")->text(), QStringLiteral("12,5"));
    // A preset writes its numbers into the custom fields: 0,5 V, 4,5 V and 12 bar become 5, 45 and
    // 120.
    Escolher(f->Combo("cbxCombustivelPersonalizado"), 4); // "12 bar 0,5V a 4,5V"
    EXPECT_EQ(f->Combo("cbxCombustivelPersonalizado")->currentText(), QStringLiteral("12 bar 0,5V a 4,5V"));
    EXPECT_EQ(comb.TensaoEm0Bar, 5);
    EXPECT_EQ(comb.TensaoParaPressaoMaxima, 45);
    EXPECT_EQ(comb.PressaoMaxima, 120);
    // Item 0 brings back the custom values held before the preset, 3, 47 and 125, so the form
    // keeps them aside while a preset is chosen.
    Escolher(f->Combo("cbxCombustivelPersonalizado"), 0);
    EXPECT_EQ(comb.TensaoEm0Bar, 3);
    EXPECT_EQ(comb.TensaoParaPressaoMaxima, 47);
    EXPECT_EQ(comb.PressaoMaxima, 125);

    // Item 2 of the sensor type stores spPS10 and leaves the custom calibration untouched.
    Escolher(f->Combo("rdgSensorPressaoComb"), 2);
    EXPECT_EQ(Mapa().Configuracoes.SensorPressaoComb, spPS10);
    EXPECT_EQ(comb.PressaoMaxima, 125) << "the sensor type keeps the custom values";
}

TEST_F(FormsAjustes, SensorCalibrationStepsWithinItsRange)
{
    auto &oleo = Mapa().Configuracoes.SensorPressaoOleoPersonalizado;
    oleo.TensaoParaPressaoMaxima = 50;
    oleo.TensaoEm0Bar = 5;
    oleo.PressaoMaxima = 195;
    auto f = Abrir<TFormSensoresECalibracoes>();
    // Up from 50, five volts in tenths, stays at 50, the top voltage.
    Tecla(f->Edit("edtOleoTensaoParaPressaoMaxima"), Qt::Key_Up);
    EXPECT_EQ(oleo.TensaoParaPressaoMaxima, 50);
    // Shift+Down from 5 reaches 0, the bottom.
    Tecla(f->Edit("edtOleoTensaoEm0Bar"), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(oleo.TensaoEm0Bar, 0);
    // Shift+Up adds one bar, 10 tenths, but 195 + 10 stops at 200, shown as 20.
    Tecla(f->Edit("edtOleoPressaoMaxima"), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(f->Edit("edtOleoPressaoMaxima")->text(), QStringLiteral("20"));
    EXPECT_EQ(oleo.PressaoMaxima, 200) << "19.5 bar + 1 stops at 20 bar";
    // The image byte read at 303 holds the pressure in tenths, 200.
    EXPECT_EQ(uint8_t(Imagem()[303]), 200);
}

// ---- display -------------------------------------------------------------------------------------------

TEST_F(FormsAjustes, DisplayLevelsBelowFiveShowFiveAndStepWithinRange)
{
    Mapa().Interfaces.IluminacaoDia = 3;
    Mapa().Interfaces.IluminacaoNoite = 98;
    auto f = Abrir<TformInterfaces>();
    // A level below five shows as 5, while the map keeps 3 until a save.
    EXPECT_EQ(f->Edit("edtIluminacaoDia")->text(), QStringLiteral("5"));
    EXPECT_EQ(Mapa().Interfaces.IluminacaoDia, 3);
    // Shift+Up from 98 stops at 100, and that save also writes the day level as shown, 5.
    Tecla(f->Edit("edtIluminacaoNoite"), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(Mapa().Interfaces.IluminacaoNoite, 100);
    EXPECT_EQ(Mapa().Interfaces.IluminacaoDia, 5);
    // Down from 5 keeps 5, the floor.
    Tecla(f->Edit("edtIluminacaoDia"), Qt::Key_Down);
    EXPECT_EQ(Mapa().Interfaces.IluminacaoDia, 5);
}

// A map of an old source shows the display settings it always went out with (beep on,
// 100 and 40), and the choices made on its page reach the image as on any map.
TEST_F(FormsAjustes, DisplayOfAnOldMapShowsWhatItHoldsAndKeepsTheChoices)
{
    Mapa().Interfaces.BEEP = false;
    // DefinirVersao sets the map's version to 1.5, the kind of old map the comment above speaks
    // of.
    DefinirVersao(Mapa(), Currency::fromString(QStringLiteral("1.5")));
    auto f = Abrir<TformInterfaces>();
    // The page shows beep on, 100 and 40 even though BEEP was set false.
    EXPECT_TRUE(f->Check("ckbBEEP")->isChecked());
    EXPECT_EQ(f->Edit("edtIluminacaoDia")->text(), QStringLiteral("100"));
    EXPECT_EQ(f->Edit("edtIluminacaoNoite")->text(), QStringLiteral("40"));
    // The click unticks beep; Down from 100 gives 99 and Up from 40 gives 41.
    f->Check("ckbBEEP")->click();
    Tecla(f->Edit("edtIluminacaoDia"), Qt::Key_Down);
    Tecla(f->Edit("edtIluminacaoNoite"), Qt::Key_Up);
    const QByteArray img = Imagem();
    // The three image bytes read hold beep 0, day 99 and night 41.
    EXPECT_EQ((std::vector<int>{uint8_t(img[506]), uint8_t(img[454]), uint8_t(img[490])}),
              (std::vector<int>{0, 99, 41}));
    // Decoding the image again returns the same choices, so they reached the bytes.
    const auto relido = MontarMapa(img);
    EXPECT_FALSE(relido->Interfaces.BEEP);
    EXPECT_EQ(relido->Interfaces.IluminacaoDia, 99);
    EXPECT_EQ(relido->Interfaces.IluminacaoNoite, 41);
}

TEST_F(FormsAjustes, StarterReleaseSpeedStepsWithinRange)
{
    auto &p = Mapa().AjustesAdicionais.PartidaNaTela;
    p.RPMDesliga = 2000;
    auto f = Abrir<TFormPartidaNaTela>();
    // Up from 2000 keeps 2000, the top release speed.
    Tecla(f->Edit("edtRPMDesliga"), Qt::Key_Up);
    EXPECT_EQ(p.RPMDesliga, Currency(2000));
    // SetAsInteger puts 10 into the edit so that Shift+Down reaches 0, the bottom, rather than a
    // negative value.
    f->Edit("edtRPMDesliga")->SetAsInteger(10);
    Tecla(f->Edit("edtRPMDesliga"), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(p.RPMDesliga, Currency(0));
    // Item 2 of the start choice stores 2.
    Escolher(f->Combo("rdgStart"), 2);
    EXPECT_EQ(p.Tipo, 2);
}

// ---- lambda probe and closed loop ---------------------------------------------------------------------

TEST_F(FormsAjustes, ProbeCalibrationNeverSetShowsDefaultsAndSavesThem)
{
    auto &s = Mapa().AjustesAdicionais.ConfiguracaoSondaLambda;
    // The same value 452 in all four fields is read by the form as a calibration never set, and
    // the defaults are shown instead.
    s.ValorLambdaLow = s.ValorLambdaHigh = s.ValorTensaoLow = s.ValorTensaoHigh = 452;
    s.TipoDeSonda = tsBandaLarga;
    auto f = Abrir<TFormConfiguracoesDeSondaLambda>();
    EXPECT_EQ(f->Edit("edtValorLambdaLOW")->text(), QStringLiteral("0,6"));
    EXPECT_EQ(f->Edit("edtValorTensaoLow")->text(), QStringLiteral("0"));
    EXPECT_EQ(f->Edit("edtValorLambdaHigh")->text(), QStringLiteral("1,3"));
    EXPECT_EQ(f->Edit("edtValorTensaoHigh")->text(), QStringLiteral("5"));
    // A wide-band probe is item 2, and its calibration edits are disabled.
    EXPECT_EQ(f->Combo("rdgTipoDeSonda")->currentIndex(), 2);
    EXPECT_FALSE(f->Edit("edtValorLambdaLOW")->isEnabled()) << "a wide-band probe takes no calibration";
    // Choosing custom, item 3, writes the shown defaults in hundredths: 0,6 becomes 60, 1,3
    // becomes 130 and 5 V becomes 500.
    Escolher(f->Combo("rdgTipoDeSonda"), 3);
    EXPECT_EQ(s.TipoDeSonda, tsPersonalizada);
    EXPECT_EQ(s.ValorLambdaLow, 60);
    EXPECT_EQ(s.ValorTensaoLow, 0);
    EXPECT_EQ(s.ValorLambdaHigh, 130);
    EXPECT_EQ(s.ValorTensaoHigh, 500);
    EXPECT_TRUE(f->Edit("edtValorLambdaLOW")->isEnabled());
    // A narrow-band probe, item 1, disables the calibration again but enables the fine adjustment.
    Escolher(f->Combo("rdgTipoDeSonda"), 1);
    EXPECT_EQ(s.TipoDeSonda, tsBandaEstreita);
    EXPECT_FALSE(f->Edit("edtValorLambdaLOW")->isEnabled());
    EXPECT_TRUE(f->Edit("edtValorAjusteFino")->isEnabled());
    s.ValorAjusteLambda = 0;
    // ValorAjusteLambda is set behind the form, so CarregarDados reloads it before the step.
    f->CarregarDados();
    // Shift+Down from 0 reaches -10.
    Tecla(f->Edit("edtValorAjusteFino"), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(s.ValorAjusteLambda, -10);
}

TEST_F(FormsAjustes, TickingTheClosedLoopWithTheProbeOffOffersToSwitchItOn)
{
    auto &m = Mapa().AjustesAdicionais.MalhaFechadaPorSonda;
    auto &s = Mapa().AjustesAdicionais.ConfiguracaoSondaLambda;
    m.Ativado = false;
    s.TipoDeSonda = tsDesligada;
    auto f = Abrir<TFormMalhaFechada>();
    {
        ModalScript modal;
        // Two dialogs are scripted: the question is answered Sim, and the next dialog is rejected
        // by the answer function.
        modal.click(QStringLiteral("Sim")).answer([](QDialog *d) {
            d->reject();
            return int(d->result());
        });
        f->Check("ckbAtivado")->click();
        // Both dialogs were shown, and the rejection undoes the tick: the loop stays off, the box
        // unticked and the probe off.
        ASSERT_EQ(modal.shown().size(), 2);
        EXPECT_EQ(modal.shown()[0].text, QStringLiteral("Sonda lambda está \"Desabilitada\".\r\nDeseja habilitar a sonda?"));
        EXPECT_FALSE(m.Ativado);
        EXPECT_FALSE(f->Check("ckbAtivado")->isChecked());
        EXPECT_EQ(s.TipoDeSonda, tsDesligada);
    }
    {
        ModalScript modal;
        // This time the second radio button of the next dialog is chosen and the dialog accepted,
        // which gives a wide-band probe and leaves the loop on.
        modal.click(QStringLiteral("Sim")).answer([](QDialog *d) {
            d->findChildren<QRadioButton *>().at(1)->click();
            d->accept();
            return int(d->result());
        });
        f->Check("ckbAtivado")->click();
        EXPECT_TRUE(m.Ativado);
        EXPECT_EQ(s.TipoDeSonda, tsBandaLarga);
    }
}

TEST_F(FormsAjustes, TickingAutoMappingOffersTheAuxiliary3DMap)
{
    auto &m = Mapa().AjustesAdicionais.MalhaFechadaPorSonda;
    m.AtivarAutoMapeamento = false;
    Mapa().Configuracoes.Utilizar3D = 0;
    auto f = Abrir<TFormMalhaFechada>();
    ModalScript modal;
    // Answering Não still ticks auto mapping but leaves the auxiliary 3D map off.
    modal.click(QStringLiteral("Não"));
    f->Check("ckbAutoMapeamento")->click();
    EXPECT_TRUE(m.AtivarAutoMapeamento);
    EXPECT_EQ(Mapa().Configuracoes.Utilizar3D, 0);
    // Unticking asks nothing; ticking again with Sim enables the 3D map.
    f->Check("ckbAutoMapeamento")->click();
    modal.click(QStringLiteral("Sim"));
    f->Check("ckbAutoMapeamento")->click();
    EXPECT_EQ(Mapa().Configuracoes.Utilizar3D, 1);
    EXPECT_EQ(modal.last().text, QStringLiteral("O mapa 3D complementar não está habilitado.\r\nDeseja habilitar agora?"));
}

TEST_F(FormsAjustes, ClosedLoopStepsMoveTheChartPointsAtOnce)
{
    auto &m = Mapa().AjustesAdicionais.MalhaFechadaPorSonda;
    m.PressaoInicioDeCarga = 0;
    m.PressaoDeInicioCorrecao = C("-0.95");
    m.LambdaDeCargaAte0Bar = C("0.9");
    Mapa().AjustesAdicionais.ConfiguracaoSondaLambda.TipoDeSonda = tsBandaEstreita;
    auto f = Abrir<TFormMalhaFechada>();
    // With a narrow-band probe the lambda field's unit reads V.
    EXPECT_EQ(f->Unidade("edtLambdaPressaoAte0Bar")->text(), QStringLiteral("V"));
    // The chart's first series has three points; point 0 sits at the correction start pressure,
    // labelled with a comma.
    TSerieLinha &s = f->ChartControle->Modelo().Serie(0);
    ASSERT_EQ(s.Count(), 3);
    EXPECT_DOUBLE_EQ(s.XValue(0), -0.95);
    EXPECT_EQ(s.Rotulo(0), QStringLiteral("-0,95"));
    // Up from 0 keeps 0, the top of the load start; Shift+Down then gives -0.1, and point 1 moves
    // with it at once.
    Tecla(f->Edit("edtPressaoInicioCarga"), Qt::Key_Up);
    EXPECT_EQ(m.PressaoInicioDeCarga, Currency());
    Tecla(f->Edit("edtPressaoInicioCarga"), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(m.PressaoInicioDeCarga, C("-0.1"));
    EXPECT_DOUBLE_EQ(s.XValue(1), -0.1);
    // Shift+Down on the correction start gives -0.97, and point 0 follows.
    Tecla(f->Edit("edtPressaoInicioCorrecao"), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(m.PressaoDeInicioCorrecao, C("-0.97"));
    EXPECT_DOUBLE_EQ(s.XValue(0), -0.97);
    // Up on the lambda moves it from 0.9 to 0.91, and point 1's height follows.
    Tecla(f->Edit("edtLambdaPressaoAte0Bar"), Qt::Key_Up);
    EXPECT_EQ(m.LambdaDeCargaAte0Bar, C("0.91"));
    EXPECT_DOUBLE_EQ(s.YValue(1), 0.91);
}

} // namespace
