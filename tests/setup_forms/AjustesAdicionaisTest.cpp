// The auxiliary-function members over a map decoded from the default image: what
// each shows, that showing leaves the image alone, each save model's effect on the
// image, the members' own rules, their texts in English, and the left menu.
#include "FormularioTeste.h"
#include "ModalHelper.h"
#include "../eu_components/uLanguageFixture.h"
#include "uCamposAjustes.h"
#include "uFormControleDeBoost.h"
#include "uFormControleDeLargada.h"
#include "uFormPartidaDoMotor.h"
#include "uFormsCortes.h"
#include "uFormsSaidas.h"
#include "uMenuLateral.h"
#include "uRegistroAjustesAdicionais.h"
#include "uRegistroFormularios.h"

#include "EuComboEdit.h"
#include "EuDBGrid.h"
#include "EuMemo.h"
#include "GraficoLinhas.h"
#include "uConfig.h"
#include "Moeda.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <map>

namespace {

// What a control shows: an edit's text, a combo's item, a check box's state; a
// leading '-' marks a disabled control and '~' a hidden one.
QString Mostrado(const TFormConfiguracao &f, const char *nome)
{
    // Controle looks the widget up by object name; an unknown name gives "(none)" so a typo shows
    // in the failure instead of crashing.
    QWidget *w = f.Controle(QLatin1String(nome));
    if (!w) return QStringLiteral("(none)");
    QString r;
    // Widgets of any other type leave r empty, so only the '~' and '-' markers can appear for
    // them.
    if (auto *e = qobject_cast<TEuComboEdit *>(w)) r = e->text();
    else if (auto *c = qobject_cast<QComboBox *>(w)) r = QString::number(c->currentIndex());
    else if (auto *k = qobject_cast<QCheckBox *>(w)) r = k->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    // '~' is prepended first and '-' after it, so a hidden, disabled control reads as "-~..." and
    // a hidden, enabled bank-B edit as "~20".
    if (w->isHidden()) r.prepend(QLatin1Char('~'));
    return w->isEnabled() ? r : QLatin1Char('-') + r;
}

// Base fixture for the auxiliary-function forms. Every form it opens works over the one map from
// FormularioTeste, so a test can edit the map before opening a form and read the record or image
// after a key press.
class AjustesAdicionais : public FormularioTeste {
protected:
    // Tests write here before Abrir so the form loads those values; after a save they read the
    // same struct back.
    TAuxiliares &Aux() { return Mapa().AjustesAdicionais; }

    // Builds the member registered under tag over the fixture's map and shows it. A null result is
    // recorded as a failure with the tag and is returned unshown.
    std::unique_ptr<TFormConfiguracao> Abrir(int tag)
    {
        std::unique_ptr<TFormConfiguracao> f(CriarMembro(tag, Mapa()));
        EXPECT_NE(f, nullptr) << tag;
        if (f) Mostrar(f.get());
        return f;
    }
    // Opens a form class directly rather than by tag; the boost, nitro and launch-control tests
    // use it.
    template <class TForm>
    std::unique_ptr<TForm> Abrir()
    {
        auto f = std::make_unique<TForm>(Mapa());
        Mostrar(f.get());
        return f;
    }
    // ASSERT_NE inside a void helper only returns from the helper; the caller goes on after the
    // failure is recorded.
    static void Tecla(TFormConfiguracao &f, const char *nome, Qt::Key tecla, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget *w = f.Controle(QLatin1String(nome));
        ASSERT_NE(w, nullptr) << nome;
        QTest::keyClick(w, tecla, m);
    }
};

// ---- every member ------------------------------------------------------------------------------

TEST_F(AjustesAdicionais, ShowingEveryMemberLeavesTheImageAsItWasAndScreenshots)
{
    // The image as encoded before any form opens; every member is compared against it.
    const QByteArray antes = Imagem();
    for (int tag : TagsDosMembros()) {
        SCOPED_TRACE(tag);
        auto f = Abrir(tag);
        // Hiding and showing again reloads the form, so the check covers a second load as well as
        // the first.
        f->hide();
        f->show(); // shown again: loaded again
        // Member 5 also reloads on activation (see LaunchControlReloadsWhenActivated), so that
        // path must not write either.
        if (tag == 5) f->SetAtivar(true);
        EXPECT_EQ(Imagem(), antes);
        // Codificar encodes the map again. Equality with the old image means no record field was
        // changed by loading, not just that nothing was flushed.
        EXPECT_EQ(Codificar(), antes) << "no record changed";
        EXPECT_FALSE(f->TemAlteracao());
        // The form's own definition must agree with the registry entry for the same tag; the
        // screenshot is then saved under that class name.
        EXPECT_EQ(QLatin1String(f->Definicao().Classe), QLatin1String(MembroPorTag(tag)->Classe));
        SalvarImagem(f.get(), QLatin1String(f->Definicao().Classe));
    }
}

// Decimal places and the comma separator are part of each expected text. For example, "14,999"
// shows the cold start pulse with three decimals.
TEST_F(AjustesAdicionais, FieldsShowTheDefaultMap)
{
    // '~' hidden (bank B of a 4-cylinder semi-sequential engine), '-' disabled.
    struct {
        int tag;
        const char *controle;
        const char *mostrado;
    } const linhas[] = {
        {0, "ckbDataloggerAtivado", "0"}, {0, "cbxInicio", "0"}, {0, "cbxDataloggerTaxaAmostragem", "0"}, {0, "edtDataloggerRotacaoInicio", "-2500"},
        {1, "edtAdicionalPartidaFrio", "14,999"}, {1, "edtAdicionalPartidaQuente", "1,000"}, {1, "edtConsiderarTemperaturaFrio", "20"}, {1, "edtConsiderarTemperaturaQuente", "50"}, {1, "edtRotacaoMaximaNaPartida", "450"}, {1, "edtPontoIgnicaoNaPartida", "8"}, {1, "edtAumentoParaOPrimeiroPulso", "50"}, {1, "edtEnriquecimentoAposPartidaFrio", "100"}, {1, "edtEnriquecimentoAposPartidaQuente", "20"}, {1, "edtTempoDeDecaimentoFrio", "8"}, {1, "edtTempoDeDecaimentoQuente", "2"}, {1, "edtBancadaB_UtilizarAbaixoDe", "~20"}, {1, "edtBancadaB_AdicionalNaPartidaFrio", "~10,600"}, {1, "edtBancadaB_AdicionalNaPartidaQuente", "~0,000"},
        {2, "ckbAtivado", "1"}, {2, "edtPressao", "1"}, {2, "edtRotacao", "7000"}, {2, "edtAtrasoDePonto", "-20"}, {2, "rdgTipoCorte", "1"},
        {3, "ckbAtivado", "1"}, {3, "edtAtrsaoNoCorte", "1"}, {3, "edtRotacao", "2000"}, {3, "ckbBackFire", "-0"}, {3, "edtTempoInjecao", "1,3059"}, {3, "edtPontoIgnicao", "-11,75"},
        {4, "ckbAtivado", "1"}, {4, "edtCorteEm", "5000"}, {4, "edtPonto", "0"}, {4, "edtEnriquecimento", "10"}, {4, "edtIniciarCorrecaoAntes", "200"},
        {5, "ckbCT", "1"}, {5, "edtPonto", "0"}, {5, "edtAplicarAntesRPM", "0"}, {5, "edtTempo_Inicial", "0"}, {5, "edtTempo1", "0,8"}, {5, "edtTempo2", "1,2"}, {5, "edtTempo3", "2"}, {5, "edtTempo4", "2,3"}, {5, "edtTempo5", "2,5"}, {5, "edtTempo_Final", "2,7"}, {5, "edtRPM_Inicial", "5100"}, {5, "edtRPM1", "4500"}, {5, "edtRPM2", "4700"}, {5, "edtRPM3", "5600"}, {5, "edtRPM4", "6600"}, {5, "edtRPM5", "7600"}, {5, "edtRPM_Final", "8000"},
        {6, "ckbAtivado", "0"}, {6, "edtRotacaoAlvoFrio", "1100"}, {6, "edtRotacaoAlvoQuente", "1000"}, {6, "edtNivelReacao", "10"}, {6, "edtPontoDeIgnicaoMinimo", "5"}, {6, "edtPontoDeIgnicaoMaximo", "47,5"},
        {7, "ckbAtivado", "0"}, {7, "edtCorteArrancada", "5000"}, {7, "edtLimiteFinal", "7000"}, {7, "edtPonto", "29"}, {7, "edtEnriquecimento", "-80"}, {7, "ckbAtivadoDesligarModoBurnout", "0"}, {7, "edtDesligarModoRPMAbaixo", "2000"},
        {8, "edtAcionarAcimaDe", "90"}, {8, "edtDesacionarAbaixoDe", "80"}, {8, "edtCorrecaoPonto", "0"}, {8, "edtCorrecaoComb", "0"},
        {9, "edtAcionarAtuadorAbaixoDeRPM", "140"}, {9, "edtDesligarAtuadorAcimaDe", "70"}, {9, "edtAcionarAtuadorNaPartida", "3"}, {9, "edtPermanecerAcionadoPor", "1"}, {9, "edtQuandoAcionadoEnriquecer", "0"}, {9, "edtQuandoAcionadoSomarAoPonto", "0"},
        {10, "ckbAtivado", "1"}, {10, "edtRotacaoInstrumentos", "6200"}, {10, "ckbAtivadoAuxiliar", "1"}, {10, "edtRotacaoAuxiliar", "6300"},
        {11, "rdgBombaCombustivel", "0"},
        {12, "ckbAtivado", "0"}, {12, "edtRotacaoAtiva", "4000"}, {12, "edtRotacaoDesativa", "0"},
        {13, "ckbAtivado", "0"}, {13, "edtAcionarSaida", "40"}, {13, "rdgSinalSaida", "0"},
        {15, "ckbAtivado", "0"}, {15, "edtIniciarEm", "0,01"}, {15, "edtTerminarEm", "0,5"}, {15, "edtAtrasarPontoEm", "-5"}, {15, "edtEnriquecimento", "8"},
        {18, "ckbAtiva", "0"}, {18, "edtTempoCorte", "4"}, {18, "edtTPSMinimo", "0"}, {18, "cbxTipoSinal", "0"},
        {19, "ckbAtivado", "0"}, {19, "edtAcionarSaida", "40"}, {19, "edtPonto", "-1,75"}, {19, "edtEnriquecimento", "0"},
    };
    // All members are open at once over the same map, so each one loads while the others are also
    // open.
    std::map<int, std::unique_ptr<TFormConfiguracao>> forms;
    for (int tag : TagsDosMembros()) forms[tag] = Abrir(tag);
    for (const auto &l : linhas) {
        SCOPED_TRACE(l.controle);
        // The tag goes into the failure message because control names such as ckbAtivado and
        // edtPonto repeat across members.
        EXPECT_EQ(Mostrado(*forms[l.tag], l.controle), QString::fromUtf8(l.mostrado)) << l.tag;
    }
    // The header caption carries 13 leading spaces before the title.
    EXPECT_EQ(forms[3]->Header->Caption(), QString(13, ' ') + "Corte na desaceleração");
    EXPECT_EQ(forms[15]->Header->Caption(), QString(13, ' ') + "Anti-lag");
    EXPECT_EQ(forms[8]->Unidade(QStringLiteral("edtCorrecaoPonto"))->text(), QStringLiteral("° APMS"));
}

TEST_F(AjustesAdicionais, TextsFollowTheLanguageSetting)
{
    // Lives until the end of the test, so every form opened below takes its texts in English.
    IdiomaNoConfig ingles(QStringLiteral("EN"));
    auto partida = Abrir(1);
    EXPECT_EQ(partida->Header->Caption(), QString(13, ' ') + "Engine start");
    EXPECT_EQ(partida->Edit(QStringLiteral("edtRotacaoMaximaNaPartida"))->LabelCaption(),
              QStringLiteral("Maximum RPM taken as start"));
    auto bomba = Abrir(11);
    // Item 2 of the pump combo is the "off" choice; CombosWithoutASelectionKeepTheStoredValue maps
    // index 2 to tpDesligada.
    EXPECT_EQ(bomba->Combo(QStringLiteral("rdgBombaCombustivel"))->itemText(2), QStringLiteral("Off"));
    EXPECT_EQ(bomba->Combo(QStringLiteral("rdgBombaCombustivel"))->LabelCaption(), QStringLiteral("Fuel pump"));
    auto atuador = Abrir(9);
    EXPECT_EQ(atuador->Edit(QStringLiteral("edtDesligarAtuadorAcimaDe"))->LabelCaption(),
              QStringLiteral("Turn actuator off above"));
    EXPECT_EQ(atuador->Edit(QStringLiteral("edtDesligarAtuadorAcimaDe"))->toolTip(),
              QStringLiteral("Enter the temperature in degrees at which the actuator switches off."));
    auto boost = Abrir(13);
    // The title row heads the rpm of the columns; the row under it holds duty percentages,
    // and its heading is their unit.
    TClientDataSet &cds = qobject_cast<TFormTabelaBoost *>(boost.get())->cdsBoost;
    // The boost grid's first column is named Legenda. Its heading shows "RPM" for the title row,
    // while its cell holds "%", the unit of the duty cells beside it.
    EXPECT_EQ(cds.FieldByName(QStringLiteral("Legenda"))->DisplayLabel(), QStringLiteral("RPM"));
    EXPECT_TRUE(cds.FieldByName(QStringLiteral("boost0"))->DisplayText().endsWith(u'%'));
    EXPECT_EQ(cds.FieldByName(QStringLiteral("Legenda"))->AsString(), QStringLiteral("%"));
}

// ---- save models ----------------------------------------------------------------------------------

TEST_F(AjustesAdicionais, EachSaveModelReachesTheImageItsOwnWay)
{
    using M = TModeloSalvar;
    // One step up (a click, the next item) on the default map, and the bytes it must
    // change: the field's own and nothing else.
    struct {
        // Each row gives the member and the control to step once, the save model that member must
        // declare, and the expected image changes as byte offset to new value.
        int tag;
        const char *controle;
        M modelo;
        std::map<int, int> bytes;
    } const linhas[] = {
        {0, "ckbDataloggerAtivado", M::Imediato, {{725, 1}}},
        {1, "edtConsiderarTemperaturaFrio", M::Marcado, {{437, 21}}},
        {2, "edtPressao", M::Imediato, {{712, 11}}},              // 1.1 bar in tenths
        {3, "edtAtrsaoNoCorte", M::SoRegistro, {{442, 11}}},      // 1.1 s in tenths
        {4, "edtEnriquecimento", M::Imediato, {{452, 11}}},
        // 0.25° in signed quarters; every save writes the start time as 0
        {5, "edtPonto", M::Imediato, {{332, 1}, {467, 0}}},
        {6, "edtNivelReacao", M::Imediato, {{709, 11}}},
        {7, "edtPonto", M::Imediato, {{296, 177}}},               // 29.25° as 60 + quarters
        {8, "edtCorrecaoComb", M::Imediato, {{843, 1}}},
        {9, "edtQuandoAcionadoEnriquecer", M::Imediato, {{449, 1}}},
        {10, "edtRotacaoInstrumentos", M::Imediato, {{486, 63}}}, // 6300 rpm in hundreds
        {11, "rdgBombaCombustivel", M::Imediato, {{738, 1}}},     // always on
        {12, "ckbAtivado", M::Imediato, {{833, 1}}},
        {13, "edtAcionarSaida", M::SoRegistro, {{755, 41}}},
        {15, "edtEnriquecimento", M::Imediato, {{500, 9}}},
        // the stored cut time 500 is shown as 4 and written back as 400
        {18, "edtTPSMinimo", M::Marcado, {{326, 1}, {732, 40}}},
        {19, "edtPonto", M::SoRegistro, {{114, 0xFA}}},           // -1.5° in signed quarters
    };
    // Rows run against the default map; the TearDown and SetUp at the end of each pass restore it.
    for (const auto &l : linhas) {
        SCOPED_TRACE(l.tag);
        auto f = Abrir(l.tag);
        EXPECT_EQ(f->Definicao().Modelo, l.modelo);
        const QByteArray antes = Imagem();
        QWidget *w = f->Controle(QLatin1String(l.controle));
        // One step up for each kind of control: a click toggles a check box, a combo moves to the
        // next item, and anything else takes an Up key. For example, tag 7's ignition goes from
        // 29° to 29.25°, stored as 60 + 4 × 29.25 = 177.
        if (auto *k = qobject_cast<QCheckBox *>(w)) k->click();
        else if (auto *c = qobject_cast<QComboBox *>(w)) Escolher(c, c->currentIndex() + 1);
        else QTest::keyClick(w, Qt::Key_Up);
        const QByteArray depois = Imagem();
        // Imediato writes the image with the change itself. SoRegistro changes only the record, so
        // the image still equals antes. Marcado changes neither until Salvar, the pull the main
        // window makes.
        switch (l.modelo) {
        case M::Imediato:
            EXPECT_EQ(Mudancas(antes, depois), l.bytes) << "encoded with the change";
            break;
        case M::SoRegistro:
            EXPECT_EQ(depois, antes) << "the image waits for the next encoding";
            break;
        case M::Marcado:
            EXPECT_TRUE(f->TemAlteracao());
            EXPECT_EQ(depois, antes);
            EXPECT_EQ(Codificar(), antes) << "the record waits for the pull";
            f->Salvar(); // the main window's pull
            EXPECT_EQ(Mudancas(antes, Imagem()), l.bytes);
            break;
        }
        // Whatever the model, encoding the record now must give exactly the row's bytes. For the
        // models that write the image, it must already hold them.
        const QByteArray salvo = Imagem();
        EXPECT_EQ(Mudancas(antes, Codificar()), l.bytes) << "the record holds the change";
        if (l.modelo != M::SoRegistro) {
            EXPECT_EQ(Imagem(), salvo) << "nothing was left to encode";
        }
        // The fixture is reset by hand so the next row starts from the default map and image, not
        // from this row's step.
        TearDown();
        SetUp();
    }
}

// ---- steps, bounds and conversions -----------------------------------------------------------------

TEST_F(AjustesAdicionais, StepsClampAndConvertAsEachFieldSays)
{
    using P = std::function<void(TAuxiliares &, TConfiguracoes &)>;
    using V = std::function<bool(const TAuxiliares &)>;
    // Shift selects each edit's alternate step size, which differs from field to field. For
    // example, the drag cut at 4500 rpm goes to 4700 with Shift and to 4600 without it.
    const Qt::KeyboardModifiers S = Qt::ShiftModifier, N = Qt::NoModifier;
    struct {
        int tag;
        const char *edit;
        P preparar;
        Qt::Key tecla;
        Qt::KeyboardModifiers mods;
        const char *mostrado;
        V gravado;
    } const linhas[] = {
        // hundreds of rpm
        {7, "edtCorteArrancada", [](TAuxiliares &a, TConfiguracoes &) { a.ModoBurnout.CorteArrancadaRPM = 45; },
         Qt::Key_Up, S, "4700", [](const TAuxiliares &a) { return a.ModoBurnout.CorteArrancadaRPM == 47; }},
        {7, "edtCorteArrancada", [](TAuxiliares &a, TConfiguracoes &) { a.ModoBurnout.CorteArrancadaRPM = 45; },
         Qt::Key_Up, N, "4600", [](const TAuxiliares &a) { return a.ModoBurnout.CorteArrancadaRPM == 46; }},
        {7, "edtLimiteFinal", [](TAuxiliares &a, TConfiguracoes &) { a.ModoBurnout.LimitadorFinalRPM = 60; },
         Qt::Key_Up, S, "6100", [](const TAuxiliares &a) { return a.ModoBurnout.LimitadorFinalRPM == 61; }},
        {7, "edtDesligarModoRPMAbaixo", [](TAuxiliares &a, TConfiguracoes &) { a.ModoBurnout.DesligarModoRPMAbaixo = 52; },
         Qt::Key_Up, N, "5200", [](const TAuxiliares &a) { return a.ModoBurnout.DesligarModoRPMAbaixo == 52; }},
        // the engine's maximum rpm, read at the key press
        {2, "edtRotacao", [](TAuxiliares &, TConfiguracoes &c) { c.RotacaoMaxima = 1500; }, Qt::Key_Down, N, "1500",
         [](const TAuxiliares &a) { return a.LimitadorDeRotacaoEPressao.RotacaoDeCorte == 1500; }},
        {10, "edtRotacaoAuxiliar",
         [](TAuxiliares &a, TConfiguracoes &c) {
             // With a 6000 rpm engine maximum, 5950 plus one step would pass it, so the edit stops
             // at 6000 and stores 6000.
             c.RotacaoMaxima = 6000;
             a.ShiftAlert.RotacaoAuxiliar = 5950;
         },
         Qt::Key_Up, N, "6000", [](const TAuxiliares &a) { return a.ShiftAlert.RotacaoAuxiliar == 6000; }},
        // constant ends
        {3, "edtAtrsaoNoCorte", [](TAuxiliares &a, TConfiguracoes &) { a.CutOff.TempoDeAtrasoNoCorte = Cent(10); },
         Qt::Key_Down, N, "0,1", [](const TAuxiliares &a) { return a.CutOff.TempoDeAtrasoNoCorte == Cent(10); }},
        {15, "edtIniciarEm", [](TAuxiliares &a, TConfiguracoes &) { a.AntiLag.IniciarEm = Cent(120); },
         Qt::Key_Up, N, "1,2", [](const TAuxiliares &a) { return a.AntiLag.IniciarEm == Cent(120); }},
        {15, "edtTerminarEm", [](TAuxiliares &a, TConfiguracoes &) { a.AntiLag.TerminarEm = Cent(10); },
         Qt::Key_Down, N, "0,1", [](const TAuxiliares &a) { return a.AntiLag.TerminarEm == Cent(10); }},
        {6, "edtRotacaoAlvoFrio",
         [](TAuxiliares &a, TConfiguracoes &) { a.ControleDeLentaPorPonto.RotacaoAlvoFrio = 2540; }, Qt::Key_Up, S,
         "2550", [](const TAuxiliares &a) { return a.ControleDeLentaPorPonto.RotacaoAlvoFrio == 2550; }},
        {6, "edtRotacaoAlvoQuente",
         [](TAuxiliares &a, TConfiguracoes &) { a.ControleDeLentaPorPonto.RotacaoAlvoQuente = 1000; }, Qt::Key_Down, S,
         "980", [](const TAuxiliares &a) { return a.ControleDeLentaPorPonto.RotacaoAlvoQuente == 980; }},
        {6, "edtNivelReacao", [](TAuxiliares &a, TConfiguracoes &) { a.ControleDeLentaPorPonto.NivelReacao = 1; },
         Qt::Key_Down, N, "1", [](const TAuxiliares &a) { return a.ControleDeLentaPorPonto.NivelReacao == 1; }},
        {9, "edtAcionarAtuadorNaPartida",
         [](TAuxiliares &a, TConfiguracoes &) { a.AtuadorDeLenta.AcionarAtuadorNaPartidaPor = 10; }, Qt::Key_Up, N,
         "10", [](const TAuxiliares &a) { return a.AtuadorDeLenta.AcionarAtuadorNaPartidaPor == 10; }},
        {9, "edtQuandoAcionadoSomarAoPonto",
         [](TAuxiliares &a, TConfiguracoes &) { a.AtuadorDeLenta.QuandoAcionadoSomarAoPontoPrincipal = Cent(1450); },
         Qt::Key_Up, S, "15",
         [](const TAuxiliares &a) { return a.AtuadorDeLenta.QuandoAcionadoSomarAoPontoPrincipal == 15; }},
        {4, "edtEnriquecimento", [](TAuxiliares &a, TConfiguracoes &) { a.CorteDeArrancada.Enriquecimento = -30; },
         Qt::Key_Down, S, "-30", [](const TAuxiliares &a) { return a.CorteDeArrancada.Enriquecimento == -30; }},
        // a bound taken from another edit
        {12, "edtRotacaoDesativa",
         [](TAuxiliares &a, TConfiguracoes &) {
             // Equal values at 5000: the switch-off edit's lower bound is the switch-on rpm, so a
             // Down step stays at 5000.
             a.ComandoVariavel.RotacaoAtiva = 5000;
             a.ComandoVariavel.RotacaoDesativa = 5000;
         },
         Qt::Key_Down, N, "5000", [](const TAuxiliares &a) { return a.ComandoVariavel.RotacaoDesativa == 5000; }},
        // the cut time is the shown value x 100; its Shift step is the smaller one
        {18, "edtTempoCorte", [](TAuxiliares &a, TConfiguracoes &) { a.ShiftGear.TempoCorteMS = 140; }, Qt::Key_Up, N,
         "1,5", [](const TAuxiliares &a) { return a.ShiftGear.TempoCorteMS == 150; }},
        // the image keeps tenths: the small Shift step goes on to the next one
        {18, "edtTempoCorte", [](TAuxiliares &a, TConfiguracoes &) { a.ShiftGear.TempoCorteMS = 140; }, Qt::Key_Up, S,
         "1,5", [](const TAuxiliares &a) { return a.ShiftGear.TempoCorteMS == 150; }},
        // the boost page's threshold, in its range: one step from what the page shows
        {19, "edtAcionarSaida", [](TAuxiliares &a, TConfiguracoes &) { a.ControleDeBOOST.TPSAcimaDe = 95; },
         Qt::Key_Up, N, "96", [](const TAuxiliares &a) { return a.ControleDeBOOST.TPSAcimaDe == 96; }},
    };
    // Each row gets a fresh map, and preparar runs before Abrir so the form loads the prepared
    // values. Salvar then pulls any form whose model waits for it, and gravado reads the stored
    // result.
    for (const auto &l : linhas) {
        SCOPED_TRACE(l.edit);
        TearDown();
        SetUp(); // a fresh map
        l.preparar(Aux(), Mapa().Configuracoes);
        auto f = Abrir(l.tag);
        // For the gear-shift cut time, 140 is shown as 1,4. Either step then shows 1,5, and the
        // record holds 150 because the stored value keeps only tenths.
        Tecla(*f, l.edit, l.tecla, l.mods);
        EXPECT_EQ(f->Edit(QLatin1String(l.edit))->text(), QString::fromUtf8(l.mostrado));
        f->Salvar(); // the pull of a marked form
        EXPECT_TRUE(l.gravado(Aux()));
    }
}

TEST_F(AjustesAdicionais, FanSwitchOffFollowsTheSwitchOnEditOnlyAtItsNextStep)
{
    // The switch-on value sits one above switch-off, so a Shift step down crosses it.
    Aux().Eletroventilador.AcionarAcima = 81;
    Aux().Eletroventilador.DesacionarAbaixo = 80;
    auto f = Abrir(8);
    // The Shift step down goes two degrees: 81 becomes 79, which is now below the stored
    // switch-off value of 80.
    Tecla(*f, "edtAcionarAcimaDe", Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Aux().Eletroventilador.AcionarAcima, 79);
    // The switch-off edit is not clamped when its bound moves; it still shows 80, and the record
    // keeps 80.
    EXPECT_EQ(f->Edit(QStringLiteral("edtDesacionarAbaixoDe"))->text(), QStringLiteral("80"));
    EXPECT_EQ(Aux().Eletroventilador.DesacionarAbaixo, 80) << "a value beyond the bound is not written";
    // Its own next step applies the new bound: 80 + 1 is clamped to the switch-on value of 79 and
    // written.
    Tecla(*f, "edtDesacionarAbaixoDe", Qt::Key_Up);
    EXPECT_EQ(f->Edit(QStringLiteral("edtDesacionarAbaixoDe"))->text(), QStringLiteral("79"));
    EXPECT_EQ(Aux().Eletroventilador.DesacionarAbaixo, 79);
}

TEST_F(AjustesAdicionais, GearShiftShowsLongCutTimesAsFourAndSavesOnlyAChangeWhenPulled)
{
    // A stored cut time of 500 is above the largest value the edit shows, so it is displayed as 4.
    Aux().ShiftGear.TempoCorteMS = 500;
    auto f = Abrir(18);
    EXPECT_EQ(f->Edit(QStringLiteral("edtTempoCorte"))->text(), QStringLiteral("4"));
    EXPECT_EQ(Aux().ShiftGear.TempoCorteMS, 500) << "showing writes nothing";
    // "7" is refused by the TPS edit; its text stays "0" and the form is not marked.
    QTest::keyClicks(f->Edit(QStringLiteral("edtTPSMinimo")), QStringLiteral("7"));
    EXPECT_FALSE(f->TemAlteracao()) << "a refused key is no change";
    EXPECT_EQ(f->Edit(QStringLiteral("edtTPSMinimo"))->text(), QStringLiteral("0"));
    Tecla(*f, "edtTPSMinimo", Qt::Key_Up);
    EXPECT_TRUE(f->TemAlteracao()) << "a step marks the form";
    // Marcado forms save only on Salvar, so leaving the cut-time edit leaves 500 in the record.
    Sair(f->Edit(QStringLiteral("edtTempoCorte")));
    EXPECT_EQ(Aux().ShiftGear.TempoCorteMS, 500) << "leaving an edit does not save";
    f->Salvar();
    // The pull writes the shown 4 back as 4 × 100 = 400, replacing the stored 500.
    EXPECT_EQ(Aux().ShiftGear.TempoCorteMS, 400);
    EXPECT_FALSE(f->TemAlteracao());
}

TEST_F(AjustesAdicionais, CombosWithoutASelectionKeepTheStoredValue)
{
    // Each stored value lies outside its combo's items, so the combo opens with no selection,
    // index -1.
    Aux().LimitadorDeRotacaoEPressao.TipoDeCorte = TTipoCorte(7);
    Aux().ShiftGear.BotaoInvertido = 5;
    Mapa().DataLogger.TaxaAmostragem = 25;
    Aux().ControleDeBOOST.SinalDeSaida = TTipoAcionamento(3);
    struct {
        int tag;
        const char *combo;
        const char *outro;
    } const linhas[] = {{2, "rdgTipoCorte", "edtPressao"},
                        {18, "cbxTipoSinal", "edtTPSMinimo"},
                        {0, "cbxDataloggerTaxaAmostragem", "ckbDataloggerAtivado"},
                        {13, "rdgSinalSaida", "edtAcionarSaida"}};
    // Another control is changed and saved so that the form really writes; the stored out-of-range
    // values must survive that save.
    for (const auto &l : linhas) {
        auto f = Abrir(l.tag);
        EXPECT_EQ(f->Combo(QLatin1String(l.combo))->currentIndex(), -1) << l.combo;
        QWidget *w = f->Controle(QLatin1String(l.outro));
        if (auto *k = qobject_cast<QCheckBox *>(w)) k->click();
        else QTest::keyClick(w, Qt::Key_Up);
        f->Salvar();
    }
    EXPECT_EQ(Aux().LimitadorDeRotacaoEPressao.TipoDeCorte, TTipoCorte(7));
    EXPECT_EQ(Aux().ShiftGear.BotaoInvertido, 5);
    EXPECT_EQ(Mapa().DataLogger.TaxaAmostragem, 25);
    EXPECT_EQ(Aux().ControleDeBOOST.SinalDeSaida, TTipoAcionamento(3));

    auto bomba = Abrir(11);
    // Indexed by combo item. The loop chooses 1, 2, then 0, so each choice differs from the
    // previous one, starting from the default index 0.
    const TTipoBombaCombustivel esperado[] = {tpTemporizada, tpSempreLigada, tpDesligada};
    for (int i : {1, 2, 0}) {
        Escolher(bomba->Combo(QStringLiteral("rdgBombaCombustivel")), i);
        EXPECT_EQ(Aux().BombaCombustivel, esperado[i]);
    }
}

TEST_F(AjustesAdicionais, CutOffShowsBackfireReadOnly)
{
    // The form shows the flag checked and disabled, with a tooltip that mentions boost.
    Aux().CutOff.BackFire = true;
    auto f = Abrir(3);
    QCheckBox *backfire = f->Check(QStringLiteral("ckbBackFire"));
    EXPECT_TRUE(backfire->isChecked());
    EXPECT_FALSE(backfire->isEnabled());
    EXPECT_TRUE(backfire->toolTip().contains(QStringLiteral("boost")));
    // The flag is cleared behind the form's back; a later save by the form must not restore the
    // true value it loaded.
    Aux().CutOff.BackFire = false; // as another writer of the byte left it
    Tecla(*f, "edtRotacao", Qt::Key_Up);
    EXPECT_FALSE(Aux().CutOff.BackFire) << "the form never writes the flag";
}

// ---- datalogger --------------------------------------------------------------------------------------

TEST_F(AjustesAdicionais, DataloggerStartChoiceRulesTheStartRpmAndTheJ9Note)
{
    // French texts, checked through the J9 item and note below.
    IdiomaNoConfig frances(QStringLiteral("FR"));
    auto f = Abrir(0);
    TEuComboEdit *rpm = f->Edit(QStringLiteral("edtDataloggerRotacaoInicio"));
    QLabel *nota = f->Rotulo(QStringLiteral("lbJ9"));
    // Start by rpm: the rpm edit becomes enabled and writable, and a step of 100 from the default
    // 2500 stores 2600.
    Escolher(f->Combo(QStringLiteral("cbxInicio")), 1);
    EXPECT_EQ(Mapa().DataLogger.InicioPor, 1);
    EXPECT_TRUE(rpm->isEnabled());
    EXPECT_FALSE(rpm->ReadOnly());
    QTest::keyClick(rpm, Qt::Key_Up);
    EXPECT_EQ(Mapa().DataLogger.RotacaoInicioRPM, 2600);
    // Item 0 disables the rpm edit and makes it read-only, but keeps the stored 2600; the J9 note
    // stays hidden.
    Escolher(f->Combo(QStringLiteral("cbxInicio")), 0);
    EXPECT_FALSE(rpm->isEnabled());
    EXPECT_TRUE(rpm->ReadOnly());
    EXPECT_EQ(Mapa().DataLogger.RotacaoInicioRPM, 2600) << "kept";
    EXPECT_TRUE(nota->isHidden());
    // Item 2 is the J9 button start. It shows the note, and the start choice is stored as 2.
    Escolher(f->Combo(QStringLiteral("cbxInicio")), 2);
    EXPECT_EQ(f->Combo(QStringLiteral("cbxInicio"))->currentText(), QStringLiteral("Bouton gauche J9"));
    EXPECT_FALSE(nota->isHidden());
    EXPECT_EQ(nota->text(), QStringLiteral("Option activée uniquement pour l'ECU EFI-J9"));
    EXPECT_EQ(Mapa().DataLogger.InicioPor, 2);
}

// ---- engine start ----------------------------------------------------------------------------------

TEST_F(AjustesAdicionais, EngineStartShowsBankBOnlyWhereItIsUsed)
{
    // Bank B shows for 4 cylinders only with multipoint injection and independent banks. It shows
    // for 6 and 8 cylinders even with simultaneous banks.
    struct {
        int cilindros;
        TTipoInjecao injecao;
        TTipoBancada bancada;
        bool visivel;
    } const linhas[] = {{4, tpMultiponto, tpAB_Independentes, true},
                        {4, tpMultiponto, tpAB_Simultanea, false},
                        {4, tpSemisequencial, tpAB_Independentes, false},
                        {6, tpSemisequencial, tpAB_Simultanea, true},
                        {8, tpMultiponto, tpAB_Simultanea, true}};
    for (const auto &l : linhas) {
        SCOPED_TRACE(l.cilindros);
        // The engine configuration is set before opening, because the form decides bank-B
        // visibility when it loads.
        Mapa().Configuracoes.NumeroCilindro = l.cilindros;
        Mapa().Configuracoes.TipoInjecao = l.injecao;
        Mapa().Configuracoes.TipoBancada = l.bancada;
        auto f = Abrir(1);
        for (const char *nome : {"edtBancadaB_UtilizarAbaixoDe", "edtBancadaB_AdicionalNaPartidaFrio",
                                 "edtBancadaB_AdicionalNaPartidaQuente"}) {
            // The edit, its unit label and the bank-B heading must all follow the same rule.
            EXPECT_EQ(f->Controle(QLatin1String(nome))->isVisible(), l.visivel) << nome;
            EXPECT_EQ(f->Unidade(QLatin1String(nome))->isVisible(), l.visivel) << nome;
        }
        EXPECT_EQ(f->Rotulo(QStringLiteral("lbBancaB"))->isVisible(), l.visivel);
    }
}

TEST_F(AjustesAdicionais, EngineStartPulsesAreShownWithThreeDecimalsAndKeptAsDecoded)
{
    TPartidaDoMotor &p = Aux().PartidaDoMotor;
    // 0x03B0 is 944 ticks; the map reads that as 1.0006 ms, which shows as "1,000".
    p.AdicionalDePartidaAFrio = TicksToMs(0xB0, 0x03); // 1.0006 ms
    p.BancadaB_PulsoAdicionalPartidaQuente = C("2.5");
    const Currency frioAntes = p.AdicionalDePartidaAFrio;
    const QByteArray antes = Codificar();
    auto f = Abrir(1);
    TEuComboEdit *frio = f->Edit(QStringLiteral("edtAdicionalPartidaFrio"));
    EXPECT_EQ(frio->text(), QStringLiteral("1,000"));
    EXPECT_EQ(f->Edit(QStringLiteral("edtBancadaB_AdicionalNaPartidaQuente"))->text(), QStringLiteral("2,500"));
    // Leaving the edit saves. The untouched pulse must keep its 944 ticks rather than be reparsed
    // from "1,000".
    Sair(frio); // leaving saves
    EXPECT_EQ(p.AdicionalDePartidaAFrio, frioAntes) << "an untouched pulse keeps its ticks";
    // The hidden bank-B pulse at offset 854 must be written with the value it was loaded with.
    EXPECT_EQ(Codificar().mid(854, 2), antes.mid(854, 2)) << "hidden bank-B values are written back unchanged";

    // The step shows the tick the map will hold: 1.01 ms is 952.8 ticks, 953 read as 1.0102 ms.
    const Currency umPasso = TicksToMs(MsToTicksLo(C("1.01")), MsToTicksHi(C("1.01")));
    ASSERT_EQ(umPasso, C("1.0102"));
    // A step shows 1,010 but writes nothing; the value reaches the record only when the edit is
    // left.
    QTest::keyClick(frio, Qt::Key_Up);
    EXPECT_EQ(frio->text(), QStringLiteral("1,010"));
    EXPECT_TRUE(f->TemAlteracao());
    EXPECT_EQ(p.AdicionalDePartidaAFrio, frioAntes) << "a step only marks the form";
    Sair(frio);
    EXPECT_EQ(p.AdicionalDePartidaAFrio, umPasso);
    EXPECT_FALSE(f->TemAlteracao());
    // Decoding the new image gives the same 1.0102 ms, so the tick value round-trips.
    EXPECT_EQ(MontarMapa(Codificar())->AjustesAdicionais.PartidaDoMotor.AdicionalDePartidaAFrio, umPasso);

    QTest::keyClicks(f->Edit(QStringLiteral("edtConsiderarTemperaturaFrio")), QStringLiteral("x"));
    EXPECT_FALSE(f->TemAlteracao()) << "a refused key is no change";
}

TEST_F(AjustesAdicionais, EngineStartPulsePutBackIsWrittenBackWithItsTicks)
{
    // 944 ticks read as 1.0006 ms and shown as 1,000.
    TPartidaDoMotor &p = Aux().PartidaDoMotor;
    // 944 ticks are loaded and saved so the image holds them. After this, antes already reflects
    // that value.
    p.AdicionalDePartidaAFrio = TicksToMs(0xB0, 0x03);
    const Currency carregado = p.AdicionalDePartidaAFrio;
    Mapa().Salvar();
    const QByteArray antes = Imagem();
    auto f = Abrir(1);
    TEuComboEdit *frio = f->Edit(QStringLiteral("edtAdicionalPartidaFrio"));
    QTest::keyClick(frio, Qt::Key_Up);
    Sair(frio);
    EXPECT_EQ(p.AdicionalDePartidaAFrio, C("1.0102")); // 953 ticks
    const QByteArray subiu = Codificar();
    std::map<int, int> esperado;
    // Only bytes that actually differ belong in the expected map. A low or high byte that happens
    // to be equal is left out.
    if (uint8_t(antes[458]) != MsToTicksLo(C("1.01"))) esperado[458] = MsToTicksLo(C("1.01"));
    if (uint8_t(antes[459]) != MsToTicksHi(C("1.01"))) esperado[459] = MsToTicksHi(C("1.01"));
    EXPECT_EQ(Mudancas(antes, subiu), esperado) << "word 458 only";

    // Stepping back shows "1,000". Leaving must restore the loaded 944 ticks, not 1.000 ms
    // converted anew, or the image would differ from antes.
    QTest::keyClick(frio, Qt::Key_Down);
    EXPECT_EQ(frio->text(), QStringLiteral("1,000"));
    Sair(frio);
    EXPECT_EQ(p.AdicionalDePartidaAFrio, carregado) << "the loaded value, not its shortened text";
    EXPECT_EQ(Codificar(), antes) << "put back";
}

// ---- launch control ------------------------------------------------------------------------------------

TEST_F(AjustesAdicionais, LaunchControlConvertsStepsAndDrawsInTimeOrder)
{
    TControleLargada &c = Aux().ControleLargada;
    // RPM is kept in hundreds and times in tenths: 80 shows as 8000 and 15 as 1,5. The start time
    // 7 shows as 0.
    c.RPM_1 = 80;
    c.Tempo_1 = 15;
    c.Tempo_2 = 5; // earlier than point #1
    c.Tempo_Inicial = 7;
    Mapa().Salvar();
    const QByteArray antes = Imagem();
    auto f = Abrir<TformControleDeLargada>();
    EXPECT_EQ(f->Edit(QStringLiteral("edtRPM1"))->text(), QStringLiteral("8000"));
    EXPECT_EQ(f->Edit(QStringLiteral("edtTempo1"))->text(), QStringLiteral("1,5"));
    EXPECT_EQ(f->Edit(QStringLiteral("edtTempo_Inicial"))->text(), QStringLiteral("0"));
    // Seven points, drawn sorted by time. Tempo_2 = 5 is earlier than Tempo_1, so the label at
    // index 1 is its 0,50.
    const TSerieLinha &s = f->ChartControle->Modelo().Serie(0);
    ASSERT_EQ(s.Count(), 7);
    for (int i = 1; i < s.Count(); ++i) EXPECT_LE(s.XValue(i - 1), s.XValue(i));
    EXPECT_EQ(s.Rotulo(1), QStringLiteral("0,50"));

    // A Shift step on rpm #1 adds 1000: 8000 becomes 9000, so 90 is stored.
    QTest::keyClick(f->Edit(QStringLiteral("edtRPM1")), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(f->Edit(QStringLiteral("edtRPM1"))->text(), QStringLiteral("9000"));
    EXPECT_EQ(c.RPM_1, 90);
    EXPECT_EQ(c.Tempo_Inicial, 0) << "every save stores the start time as 0";
    const QByteArray salvo = Imagem();
    // The save writes rpm #1 at 461 and forces the start time at 467 to 0. It is immediate, so
    // encoding again gives the same image.
    EXPECT_EQ(Mudancas(antes, salvo), (std::map<int, int>{{461, 90}, {467, 0}})) << "rpm #1 and the start time";
    EXPECT_EQ(Codificar(), salvo) << "the step encoded the image";
    // Time #5 is stored in tenths: the default 2,5 is 25, and one step up stores 26.
    QTest::keyClick(f->Edit(QStringLiteral("edtTempo5")), Qt::Key_Up);
    EXPECT_EQ(c.Tempo_5, 26);
}

TEST_F(AjustesAdicionais, LaunchControlSavesTheTypedTextWhenLeftAndRefusesItOutsideTheRange)
{
    TControleLargada &c = Aux().ControleLargada;
    auto f = Abrir<TformControleDeLargada>();
    const int rpm2 = c.RPM_2;
    TEuComboEdit *rpm = f->Edit(QStringLiteral("edtRPM2"));
    rpm->clear();
    // The letter is refused while typing, leaving "6500". Nothing is stored until the edit is
    // left, and then 6500 is stored as 65.
    Digitar(rpm, QStringLiteral("65a00"));
    EXPECT_EQ(rpm->text(), QStringLiteral("6500"));
    EXPECT_EQ(c.RPM_2, rpm2) << "the whole text, once the field is left";
    Sair(rpm);
    EXPECT_EQ(c.RPM_2, 65);

    TEuComboEdit *tempo = f->Edit(QStringLiteral("edtTempo3"));
    const int tempo3 = c.Tempo_3;
    tempo->clear();
    // 25 lies outside the allowed 0,10 to 19,40 range. On leaving, a message box names the range;
    // the text stays, and the record keeps its old time.
    Digitar(tempo, QStringLiteral("25"));
    {
        ModalScript modal;
        modal.click(QStringLiteral("Ok"));
        Sair(tempo);
        EXPECT_EQ(modal.last().text, QStringLiteral("O valor informado está fora da faixa de 0,10 a 19,40."));
    }
    EXPECT_EQ(tempo->text(), QStringLiteral("25"));
    EXPECT_EQ(c.Tempo_3, tempo3);
    // 19,4 is inside the range and stored in tenths as 194.
    Digitar(tempo, QStringLiteral("19,4"));
    Sair(tempo);
    EXPECT_EQ(c.Tempo_3, 194);
}

TEST_F(AjustesAdicionais, LaunchControlReloadsWhenActivated)
{
    auto f = Abrir<TformControleDeLargada>();
    // The map changes while the form is open. SetAtivar(true) reloads, so the edit shows 7000.
    Aux().ControleLargada.RPM_4 = 70; // a datalogger window wrote the profile
    f->SetAtivar(true);
    EXPECT_EQ(f->Edit(QStringLiteral("edtRPM4"))->text(), QStringLiteral("7000"));
}

// ---- boost and nitro ------------------------------------------------------------------------------

class TabelaBoost : public AjustesAdicionais {
protected:
    // Counts the visible duty columns among boost0 to boost32.
    static int ColunasVisiveis(TFormTabelaBoost &f)
    {
        int n = 0;
        for (int i = 0; i < 33; ++i) n += f.cdsBoost.FieldByName(QStringLiteral("boost%1").arg(i))->Visible();
        return n;
    }
    // Selects the duty column of the given point, then sends the key to the grid so the step
    // applies to that cell.
    static void Passo(TFormTabelaBoost &f, int ponto, Qt::Key tecla, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        f.GridBoost->SetSelectedIndex(f.GridBoost->FindColumn(QStringLiteral("boost%1").arg(ponto))->Index());
        QTest::keyClick(f.GridBoost, tecla, m);
    }
};

TEST_F(TabelaBoost, OnlyPointsUpToTheMaximumRpmAreShownDrawnAndWritten)
{
    // At 8250 rpm, 16 points are shown, the last at 8000. At 9000 there are 18, and at 400 there
    // are none.
    Mapa().Configuracoes.RotacaoMaxima = 8250;
    auto f = Abrir<TFormControleDeBosst>();
    EXPECT_EQ(ColunasVisiveis(*f), 16);
    EXPECT_EQ(f->ChartBoost->Modelo().Serie(0).Count(), 16);
    EXPECT_EQ(f->ChartBoost->Modelo().Serie(0).XValue(15), 8000);
    // The maximum is read when the form loads, so the form is hidden and shown to pick up the new
    // value.
    Mapa().Configuracoes.RotacaoMaxima = 9000;
    f->hide();
    f->show();
    EXPECT_EQ(ColunasVisiveis(*f), 18);
    EXPECT_EQ(f->cdsBoost.FieldByName(QStringLiteral("boost17"))->AsInteger(), Aux().ControleDeBOOST.Boost[17]);
    Mapa().Configuracoes.RotacaoMaxima = 400;
    f->hide();
    f->show();
    EXPECT_EQ(ColunasVisiveis(*f), 0);
    EXPECT_EQ(f->ChartBoost->Modelo().Serie(0).Count(), 0);
}

TEST_F(TabelaBoost, GridStepsClampAndReachTheImageOnlyAtTheNextEncoding)
{
    TList<int> &boost = Aux().ControleDeBOOST.Boost;
    boost[0] = 97;
    boost[1] = 0;
    Mapa().Salvar();
    const QByteArray antes = Imagem();
    auto f = Abrir<TFormControleDeBosst>();
    // A Shift step up from 97 is clamped at 100. The chart follows the record, and stepping down
    // from 0 stays at 0.
    Passo(*f, 0, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(boost[0], 100);
    EXPECT_EQ(f->ChartBoost->Modelo().Serie(0).YValue(0), 100);
    Passo(*f, 1, Qt::Key_Down);
    EXPECT_EQ(boost[1], 0);
    EXPECT_EQ(f->cdsBoost.RecordCount(), 1) << "a step never adds a row";
    // Duty steps reach the record only. The image changes at the next encoding, so antes still
    // equals the image while encoding differs.
    EXPECT_EQ(Imagem(), antes);
    EXPECT_NE(Codificar(), antes);
}

TEST_F(TabelaBoost, BoostAndNitroWriteOnlyWhatTheUserChanged)
{
    TControleDeBoost &b = Aux().ControleDeBOOST;
    b.Boost[0] = 10;
    b.Boost[1] = 20;
    b.TPSAcimaDe = 40;
    // Both forms share ControleDeBOOST. Each writes only the values it changed, so the nitro save
    // keeps the duty the boost form stepped.
    auto boost = Abrir<TFormControleDeBosst>();
    auto nitro = Abrir<TformNitroProgressivo>();
    Passo(*boost, 0, Qt::Key_Up);
    Passo(*nitro, 1, Qt::Key_Up);
    EXPECT_EQ(b.Boost[0], 11) << "the nitro form's save kept the boost form's duty";
    EXPECT_EQ(b.Boost[1], 21);

    TEuComboEdit *limiar = boost->Edit(QStringLiteral("edtAcionarSaida"));
    limiar->clear();
    // 150 is beyond 100. Leaving shows the range message, and the threshold stays at 40 until a
    // valid 100 is entered.
    Digitar(limiar, QStringLiteral("150"));
    {
        ModalScript modal;
        modal.click(QStringLiteral("Ok"));
        Sair(limiar);
        EXPECT_EQ(modal.last().text, QStringLiteral("O valor informado está fora da faixa de 0 a 100."));
    }
    EXPECT_EQ(b.TPSAcimaDe, 40) << "a value beyond 100 is not stored";
    Digitar(limiar, QStringLiteral("100"));
    Sair(limiar);
    EXPECT_EQ(limiar->text(), QStringLiteral("100"));
    EXPECT_EQ(b.TPSAcimaDe, 100);
    // The nitro enrichment step stores fuel correction 1 and leaves the boost form's 100 threshold
    // alone.
    Tecla(*nitro, "edtEnriquecimento", Qt::Key_Up);
    EXPECT_EQ(b.TPSAcimaDe, 100) << "the nitro form did not touch the threshold";
    EXPECT_EQ(b.CorrecaoCombustivel, 1);
    // The nitro form refuses typed text in the threshold edit, which still shows the 40 it loaded.
    QTest::keyClicks(nitro->Edit(QStringLiteral("edtAcionarSaida")), QStringLiteral("5"));
    EXPECT_EQ(nitro->Edit(QStringLiteral("edtAcionarSaida"))->text(), QStringLiteral("40")) << "typing refused";

    // Showing the nitro form again reloads it, so it picks up the duty of 11 written by the boost
    // form.
    nitro->hide();
    nitro->show();
    EXPECT_EQ(nitro->cdsBoost.FieldByName(QStringLiteral("boost0"))->AsInteger(), 11) << "shown again: reloaded";
}

TEST_F(TabelaBoost, AChangePutBackReachesTheImageWhileTheOtherFormsValuesStay)
{
    // The default map: boost off, threshold 40, nitro ignition -1.75°, no nitro fuel.
    const QByteArray antes = Imagem();
    auto boost = Abrir<TFormControleDeBosst>();
    auto nitro = Abrir<TformNitroProgressivo>();
    QCheckBox *ativado = boost->Check(QStringLiteral("ckbAtivado"));
    // Checking the box changes only byte 834. Unchecking and raising the threshold then leaves
    // only 755 changed, to 41.
    ativado->click();
    EXPECT_EQ(Mudancas(antes, Codificar()), (std::map<int, int>{{834, 1}}));
    ativado->click();
    Tecla(*boost, "edtAcionarSaida", Qt::Key_Up);
    EXPECT_EQ(Mudancas(antes, Codificar()), (std::map<int, int>{{755, 41}})) << "box off again, threshold 41";
    // Stepping both fields back must restore the exact original image. Nitro ignition returns to
    // -1,75 from -1.5, stored as 0xFA in signed quarters.
    Tecla(*boost, "edtAcionarSaida", Qt::Key_Down);
    Tecla(*nitro, "edtPonto", Qt::Key_Up);
    EXPECT_EQ(Mudancas(antes, Codificar()), (std::map<int, int>{{114, 0xFA}})) << "threshold 40 again, -1.5°";
    Tecla(*nitro, "edtPonto", Qt::Key_Down);
    EXPECT_EQ(nitro->Edit(QStringLiteral("edtPonto"))->text(), QStringLiteral("-1,75"));
    EXPECT_EQ(Codificar(), antes) << "every value put back";

    // Each form writes only what it changed since it last wrote: the nitro form still
    // shows the threshold 40 and leaves the boost form's 41.
    Tecla(*boost, "edtAcionarSaida", Qt::Key_Up);
    Tecla(*nitro, "edtEnriquecimento", Qt::Key_Up);
    EXPECT_EQ(Mudancas(antes, Codificar()), (std::map<int, int>{{324, 1}, {755, 41}}));
    // A nitro step up then down on the threshold is the nitro form's own change. It writes 40,
    // replacing the boost form's 41.
    Tecla(*nitro, "edtAcionarSaida", Qt::Key_Up);
    Tecla(*nitro, "edtAcionarSaida", Qt::Key_Down);
    EXPECT_EQ(uint8_t(Codificar()[755]), 40) << "the nitro form's own change put back";
}

TEST_F(TabelaBoost, ADutyWrittenOnceIsNotWrittenAgainOverTheOtherFormsStep)
{
    TList<int> &duty = Aux().ControleDeBOOST.Boost;
    duty[0] = 10;
    auto boost = Abrir<TFormControleDeBosst>();
    // The boost form writes 11. The nitro form opens afterwards, shows 11 and steps to 12.
    Passo(*boost, 0, Qt::Key_Up);
    auto nitro = Abrir<TformNitroProgressivo>(); // shows 11
    Passo(*nitro, 0, Qt::Key_Up);
    EXPECT_EQ(duty[0], 12);
    // Saving the boost form again must not write its 11 back over the nitro form's 12. Its own
    // next step down, from 11, stores 10.
    Tecla(*boost, "edtAcionarSaida", Qt::Key_Up); // the boost form saves again
    EXPECT_EQ(duty[0], 12) << "the boost form's 11 is not written again";
    Passo(*boost, 0, Qt::Key_Down);
    EXPECT_EQ(duty[0], 10) << "its own next step is";
}

// ---- the left menu -----------------------------------------------------------------------------------

class MenuAjustes : public MenuLateralTeste {};

TEST_F(MenuAjustes, EveryMemberDocksInItsSlotOverTheCurrentMap)
{
    // Clicking each member's label must dock a real form of the registered class in the member's
    // slot. That form must work over the current map and carry the slot as its menu id.
    for (int tag : TagsDosMembros()) {
        const TMembroAjuste *m = MembroPorTag(tag);
        SCOPED_TRACE(m->Rotulo);
        menu->Clicar(QLatin1String(m->Rotulo));
        TEuForm *form = menu->Formulario(SlotDoMembro(tag));
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(FormularioProvisorio(form));
        EXPECT_EQ(ClasseDoFormulario(form), QLatin1String(m->Classe));
        auto *f = qobject_cast<TFormConfiguracao *>(form);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(&f->Mapa(), MapaAtual());
        EXPECT_EQ(f->FMenuId, SlotDoMembro(tag));
    }
}

} // namespace
