// A number typed into a value dialog reaches the table as typed, or as the nearest
// bound of the field with the user told, or is refused with a message: every keystroke
// is taken, so a key the range would reject never leaves another number behind.
#include "../eu_components/uFormInjecaoCorrecaoDLGTest.h"

#include "Artefatos.h"
#include "EuStdCtrlsEdit.h"
#include "MapaDeTeste.h"
#include "ModalHelper.h"
#include "SysUtils.h"
#include "uConfigLocal.h"
#include "uFormAjusteRapido.h"
#include "uLanguage.h"
#include "uFormCorrecaoPorRotacao.h"
#include "uFormIGRotacao.h"
#include "uFormInjecaoCorrecaoDLG.h"
#include "uFormInjecaoMSDlg.h"
#include "uFormPercentualDlg.h"
#include "uFormPontoDlg.h"
#include "uTabelaEditor.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QTest>
#include <cmath>

namespace {

// The field the user types into, whatever the dialog.
QWidget *CampoDoValor(QDialog *d)
{
    if (auto *ms = qobject_cast<TFormInjecaoMSDlg *>(d)) return ms->edtMS;
    if (auto *ponto = qobject_cast<TformPontoDlg *>(d)) return ponto->edtPonto;
    if (auto *corr = qobject_cast<TformInjecaoCorrecaoDLG *>(d)) return corr->edtCorrecao;
    if (auto *perc = qobject_cast<TformInjecaoPercentualDlg *>(d)) return perc->edtPercentual;
    return nullptr;
}

// What the user saw after the first Enter, and whether the dialog stayed open.
struct Visto {
    QString digitado;    // the field's text before Enter
    QString aposEnter;   // the field's text after the first Enter
    bool ficouAberto = false;
    QString artefato;    // when set, the dialog's picture after the first Enter
};

// Types `texto` as a user does (keystroke by keystroke, over the selected text) and
// presses Enter; when that leaves the dialog open (a bound put in, or a refusal), the
// user presses Enter again to confirm what the field then shows, or Escape when
// `desistir`.
std::function<int(QDialog *)> Digitar(const QString &texto, bool desistir, Visto &visto)
{
    return [=, &visto](QDialog *d) {
        QWidget *campo = CampoDoValor(d);
        EXPECT_NE(campo, nullptr);
        if (!campo) return int(QDialog::Rejected);
        DigitarNoCampo(campo, texto);
        visto.digitado = TextoDoCampo(campo);
        QTest::keyClick(campo, Qt::Key_Return);
        visto.aposEnter = TextoDoCampo(campo);
        if (!visto.artefato.isEmpty()) SalvarArtefato(*d, visto.artefato);
        visto.ficouAberto = d->result() != QDialog::Accepted;
        if (visto.ficouAberto) QTest::keyClick(campo, desistir ? Qt::Key_Escape : Qt::Key_Return);
        return d->result();
    };
}

struct Dialogo {
    const char *nome;
    std::function<bool(double &)> abrir;
    double minimo, maximo;
    int decimais;
};

// A whole-number dialog as one of doubles.
std::function<bool(double &)> Inteiro(std::function<bool(int &)> f)
{
    return [f](double &v) {
        int i = int(v);
        const bool ok = f(i);
        v = i;
        return ok;
    };
}

QString Numero(double v, int decimais)
{
    return FormatFloat(decimais > 0 ? QStringLiteral("0.") + QString(decimais, u'0') : QStringLiteral("0"), v);
}

class ValorForaDaFaixa : public ::testing::Test {
protected:
    void SetUp() override { AplicarFormatoBrasileiro(); }
    void TearDown() override { RestaurarFormatoPadrao(); }
};

TEST_F(ValorForaDaFaixa, EveryDialogLimitsToTheBoundWithAWordOrRefusesNeverAnotherNumber)
{
    const auto moeda = [](int decimais, double minimo, double maximo) {
        return [=](double &v) {
            Currency c = Currency::fromDouble(v);
            const bool ok = ExecuteFixedValueDialog(
                c, PoliticaDe(Currency::fromDouble(minimo), Currency::fromDouble(maximo), Currency(1), Currency(1),
                              decimais, QStringLiteral("0.00")));
            v = c.toDouble();
            return ok;
        };
    };
    const Dialogo dialogos[] = {
        {"advance", [](double &v) { return InformarPonto(v); }, -15, 48.75, 2},
        {"advance of a correction row", [](double &v) { return InformarPonto(v, -32, 31.75); }, -32, 31.75, 2},
        {"repeat advance", [](double &v) { return InformarRepetirPonto(v); }, -15, 48.75, 2},
        {"advance adjustment", [](double &v) { return InformarAjustePonto(v); }, -15, 48.75, 2},
        {"correction", [](double &v) { return InformarCorrecaoDouble(v); }, -100, 100, 2},
        {"whole correction", Inteiro([](int &v) { return InformarCorrecaoInteger(v); }), -100, 100, 0},
        {"injection time", [](double &v) { return InformarTempoInjecao(v, true, 12); }, 0, 12, 3},
        {"battery time", [](double &v) { return InformarTempoInjecaoBateria(v, 10); }, 0, 10, 2},
        // Bounds finer than the field: the field shows them to its decimals, and that text
        // confirmed is the bound itself.
        {"injection time of the main map", [](double &v) { return InformarTempoInjecao(v, true, 69.4671, 0, 3); }, 0,
         69.4671, 3},
        {"time of the battery page", [](double &v) { return InformarTempoInjecao(v, true, 1.3462, -1.3568, 2); },
         -1.3568, 1.3462, 2},
        {"fixed value, whole", moeda(0, -128, 127), -128, 127, 0},
        {"fixed value, decimals", moeda(2, -32, 31.75), -32, 31.75, 2},
        {"fixed value, bounds finer than the field", moeda(2, -1.3568, 1.3462), -1.3568, 1.3462, 2},
        {"subtract percent", Inteiro([](int &v) { return ExecutePercentDialog(false, v); }), 0, 100, 0},
    };
    for (const Dialogo &d : dialogos) {
        const double unidade = std::pow(10.0, -d.decimais);
        const double fracao = d.decimais > 0 ? 0.5 : 0;
        struct Caso {
            const char *nome;
            double digitado;
            double limite;
        };
        const Caso casos[] = {
            {"just past the top", d.maximo + unidade, d.maximo},
            {"far past the top", d.maximo * 10 + 50, d.maximo},
            {"just past the bottom", d.minimo - unidade, d.minimo},
            {"negative, far past the bottom", d.minimo * 10 - 50, d.minimo},
            {"past the top with decimals", d.maximo + 1 + fracao, d.maximo},
        };
        for (const Caso &c : casos) {
            const bool comDecimais = d.decimais > 0 && c.digitado != std::trunc(c.digitado);
            const QString texto = Numero(c.digitado, comDecimais ? d.decimais : 0);
            SCOPED_TRACE(std::string(d.nome) + ", " + c.nome + ": " + texto.toStdString());
            ModalScript modal;
            Visto visto;
            modal.answer(Digitar(texto, false, visto)).click(QStringLiteral("Ok"));
            double v = (d.minimo + d.maximo) / 2;
            v = d.decimais == 0 ? std::trunc(v) : v;
            EXPECT_TRUE(d.abrir(v));
            EXPECT_EQ(visto.digitado, texto) << "every keystroke is taken";
            EXPECT_TRUE(visto.ficouAberto) << "the bound is shown before it is confirmed";
            EXPECT_EQ(visto.aposEnter, Numero(c.limite, d.decimais));
            EXPECT_DOUBLE_EQ(v, c.limite);
            ASSERT_EQ(modal.shown().size(), 2);
            const QString limite = QStringLiteral("foi limitado a ") + Numero(c.limite, d.decimais);
            EXPECT_TRUE(modal.shown()[0].text.contains(limite))
                << modal.shown()[0].text.toStdString();
        }
        // More decimals than a field without a rule keeps are refused at the key
        // (TeclaNoDialogoTest.cpp).
    }
}

// A field that holds no number (nothing, a sign alone) is refused with the program's words in
// its language; the dialog stays open and gives nothing back. An empty field used to read
// "'' is not a valid floating point value". Letters and a point in a whole number are
// refused as they are typed (TeclaNoDialogoTest.cpp).
TEST_F(ValorForaDaFaixa, AFieldThatHoldsNoNumberIsRefusedInTheProgramsLanguage)
{
    const auto valorFixo = [](double &v) {
        Currency c = Currency::fromDouble(v);
        const bool ok = ExecuteFixedValueDialog(
            c, PoliticaDe(Currency(-128), Currency(127), Currency(1), Currency(1), 0, QStringLiteral("0")));
        v = c.toDouble();
        return ok;
    };
    struct Caso {
        const char *nome;
        std::function<bool(double &)> abrir;
        QString digitado;
        TTexto mensagem;
    };
    const TTexto semValor = {"Informe um valor.", "Enter a value.", "Indiquez une valeur.", "Indique un valor."};
    const TTexto umNumero = {"Informe um número.", "Enter a number.", "Indiquez un nombre.", "Indique un número."};
    const Caso casos[] = {
        {"advance, empty", [](double &v) { return InformarPonto(v); }, "", semValor},
        {"injection time, empty", [](double &v) { return InformarTempoInjecao(v, true, 12); }, "", semValor},
        {"battery time, empty", [](double &v) { return InformarTempoInjecaoBateria(v, 10); }, "", semValor},
        {"add percent, empty", Inteiro([](int &v) { return ExecutePercentDialog(true, v); }), "", semValor},
        {"fixed value, whole, empty", valorFixo, "", semValor},
        {"fixed value, a sign alone", valorFixo, "-", umNumero},
    };
    for (const TIdioma idioma : {tBR, tEN, tFR, tES}) {
        ConfigLocal().SetIdioma(idioma);
        for (const Caso &c : casos) {
            const QString esperado = Traduzir(c.mensagem, IndiceIdioma());
            SCOPED_TRACE(std::string(c.nome) + ": " + esperado.toStdString());
            ModalScript modal;
            Visto visto;
            modal.answer(Digitar(c.digitado, true, visto)).clickOk();
            double v = 7;
            EXPECT_FALSE(c.abrir(v));
            EXPECT_TRUE(visto.ficouAberto);
            EXPECT_EQ(visto.aposEnter, visto.digitado) << "the refused text stays for the user to mend";
            ASSERT_EQ(modal.shown().size(), 2);
            EXPECT_TRUE(modal.shown()[0].text.contains(esperado)) << modal.shown()[0].text.toStdString();
            EXPECT_FALSE(modal.shown()[0].text.contains(QStringLiteral("valid"))) << modal.shown()[0].text.toStdString();
        }
    }
    // The limit notice too.
    ConfigLocal().SetIdioma(tEN);
    ModalScript modal;
    Visto visto;
    modal.answer(Digitar(QStringLiteral("60"), false, visto)).click(QStringLiteral("OK"));
    double v = 0;
    EXPECT_TRUE(InformarPonto(v));
    EXPECT_DOUBLE_EQ(v, 48.75);
    ASSERT_EQ(modal.shown().size(), 2);
    EXPECT_TRUE(modal.shown()[0].text.contains(
        QStringLiteral("The value entered is outside the range -15,00 to 48,75 and was limited to 48,75.")))
        << modal.shown()[0].text.toStdString();
    ConfigLocal().SetIdioma(tBR);
}

// The faults as the tuner met them: in the ignition map, "Ajuste de ignição" and
// "Repetir valor fixo" with -20, 60 and 50 typed write the bound of the map (told),
// never -2, 6 or 5.
class ValorForaDaFaixaNoMapa : public EditorTeste {};

TEST_F(ValorForaDaFaixaNoMapa, TheIgnitionMapGetsTheBoundNotADigitLess)
{
    struct Caso {
        const char *digitado;
        Currency guardado;
    };
    const Caso casos[] = {{"-20", Currency(-15)}, {"60", Currency::fromRaw(487500)}, {"50", Currency::fromRaw(487500)},
                          {"30", Currency(30)}};
    for (bool ajuste : {true, false}) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(ajuste ? "adjustment " : "repeat ") + c.digitado);
            for (int i = 0; i < Mapa().Ignicao.IgnicaoXRPM.Count(); ++i) Mapa().Ignicao.IgnicaoXRPM[i] = Currency(10);
            TformIGRotacao form;
            Mostrar(&form);
            form.Grid->SetSelection({2, 1, 4, 1});
            ModalScript modal;
            Visto visto;
            if (ajuste && c.guardado == Currency(-15)) visto.artefato = QStringLiteral("formPontoDlg_limitado");
            modal.answer(Digitar(QString::fromLatin1(c.digitado), false, visto));
            const bool foraDaFaixa = c.guardado != Currency(30);
            if (foraDaFaixa) modal.click(QStringLiteral("Ok"));
            (ajuste ? form.popAjusteDeIgnicao : form.popRepetirvalorfixo)->trigger();
            form.Salvar();
            for (int i : {2, 3, 4}) EXPECT_EQ(Mapa().Ignicao.IgnicaoXRPM[i], c.guardado) << i;
            EXPECT_EQ(Mapa().Ignicao.IgnicaoXRPM[5], Currency(10));
            EXPECT_EQ(modal.shown().size(), foraDaFaixa ? 2 : 1);
        }
    }
}

// "Valor fixo" of a correction by rpm (a byte, -128 .. 127): 150 typed reaches the map
// as 127 with the user told, -200 as -128; never a number cut from the typed one.
TEST_F(ValorForaDaFaixaNoMapa, AFixedCorrectionPastTheByteIsTheBoundTold)
{
    struct Caso {
        const char *digitado;
        int guardado;
    };
    for (const Caso &c : {Caso{"150", 127}, Caso{"-200", -128}}) {
        SCOPED_TRACE(c.digitado);
        TformCorrecaoPorRPM form;
        Mostrar(&form);
        form.Grid->SetSelection({2, 1, 4, 1});
        const Currency vizinho = Mapa().Injecao.InjecaoXRPM[5];
        ModalScript modal;
        Visto visto;
        modal.answer(Digitar(QString::fromLatin1(c.digitado), false, visto)).click(QStringLiteral("Ok"));
        form.popInformarValor->trigger();
        form.Salvar();
        for (int i : {2, 3, 4}) EXPECT_EQ(Mapa().Injecao.InjecaoXRPM[i], Currency(c.guardado)) << i;
        EXPECT_EQ(Mapa().Injecao.InjecaoXRPM[5], vizinho);
        ASSERT_EQ(modal.shown().size(), 2);
        EXPECT_TRUE(modal.shown()[0].text.contains(QStringLiteral("foi limitado a %1").arg(c.guardado)));
    }
}


// A typed number with more decimals than its field shows is rounded once, from its text,
// by the field's rule, and the field shows what is stored: ignition to the quarter degree
// with ties to even (12,125 is a tie: 12,00; 12,12504 is past it: 12,25, where a
// four-decimal value first would make it the tie 12,125 and then 12,00), injection time
// and a fixed value to their decimals as the text reads; the whole-percent fuel trim
// refuses decimals and keeps the text as typed.
class ValorDigitado : public EditorTeste {
protected:
    void SetUp() override
    {
        EditorTeste::SetUp();
        AplicarFormatoBrasileiro();
    }
    void TearDown() override
    {
        RestaurarFormatoPadrao();
        EditorTeste::TearDown();
    }
};

TEST_F(ValorDigitado, IsRoundedOnceFromItsTextByItsFieldsRuleAndShownSo)
{
    struct Resultado {
        Currency guardado;
        QString mostrado; // the field's text once the value is taken
        int mensagens = 0; // boxes shown besides the dialog itself
        bool recusado = false;
    };
    // Types into the dialog and presses Enter, as the user does; what it gave back. With
    // `focoFora` the field loses the focus before Enter, as it does to a message box.
    const auto noDialogo = [](const std::function<Currency()> &abrir, bool focoFora = false) {
        return [abrir, focoFora](const QString &texto) {
            ModalScript modal;
            Visto visto;
            const auto digitar = Digitar(texto, true, visto);
            modal.answer([&](QDialog *d) {
                if (focoFora) {
                    QWidget *campo = CampoDoValor(d);
                    DigitarNoCampo(campo, texto);
                    QFocusEvent saiu(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
                    QApplication::sendEvent(campo, &saiu);
                    // Typed again as it now stands, so Enter confirms what the field shows.
                    return Digitar(TextoDoCampo(campo), true, visto)(d);
                }
                return digitar(d);
            });
            Resultado r;
            r.guardado = abrir();
            r.mostrado = visto.aposEnter;
            r.mensagens = int(modal.shown().size()) - 1;
            return r;
        };
    };
    const auto abrirAjusteDeIgnicao = [this] {
        for (int i = 0; i < Mapa().Ignicao.IgnicaoXRPM.Count(); ++i) Mapa().Ignicao.IgnicaoXRPM[i] = Currency(10);
        TformIGRotacao form;
        Mostrar(&form);
        form.Grid->SetSelection({2, 1, 4, 1});
        form.popAjusteDeIgnicao->trigger();
        form.Salvar();
        return Mapa().Ignicao.IgnicaoXRPM[3];
    };
    const auto ajusteDeIgnicao = noDialogo(abrirAjusteDeIgnicao);
    const auto ajusteComFocoFora = noDialogo(abrirAjusteDeIgnicao, true);
    const auto tempoDeInjecao = noDialogo([] {
        double v = 1;
        InformarTempoInjecao(v, true, 12);
        return Currency::fromDouble(v);
    });
    const auto valorFixo = noDialogo([] {
        Currency v(1);
        ExecuteFixedValueDialog(v, PoliticaDe(Currency(-32), Currency(32), Currency(1), Currency(1), 2,
                                              QStringLiteral("0.00")));
        return v;
    });
    // Typed and validated as the page takes it, saved into the map.
    const auto rapidoIgnicao = [this](const QString &texto) {
        auto ig = Abrir<TFormIG_AjusteRapido>();
        ig->edtAjusteRapido_Ignicao->setText(texto);
        ig->edtAjusteRapido_Ignicao->Validate();
        return Resultado{Mapa().Ignicao.AjusteRapidoIgnicao, ig->edtAjusteRapido_Ignicao->text()};
    };
    // A whole percentage: decimals are refused and stay as typed.
    const auto rapidoInjecao = [this](const QString &texto) {
        Mapa().Injecao.AjusteRapidoMapaPrincipalA = 3;
        auto inj = Abrir<TformInjecaoAjusteRapido>();
        inj->edtAjusteRapidoBancada_A->setText(texto);
        Resultado r;
        try {
            inj->edtAjusteRapidoBancada_A->Validate();
        } catch (const Exception &) {
            r.recusado = true;
        }
        r.guardado = Currency(Mapa().Injecao.AjusteRapidoMapaPrincipalA);
        r.mostrado = inj->edtAjusteRapidoBancada_A->text();
        return r;
    };
    struct Caso {
        const char *campo;
        std::function<Resultado(const QString &)> digitar;
        const char *digitado;
        Currency guardado;
        const char *mostrado;
        bool recusado = false;
    };
    const Caso casos[] = {
        {"ignition adjustment", ajusteDeIgnicao, "12,125", Currency(12), "12,00"},
        {"ignition adjustment", ajusteDeIgnicao, "12,12504", Currency::fromRaw(122500), "12,25"},
        {"ignition adjustment", ajusteDeIgnicao, "12,375", Currency::fromRaw(125000), "12,50"},
        {"ignition adjustment", ajusteDeIgnicao, "12,5", Currency::fromRaw(125000), "12,50"},
        {"ignition adjustment, focus away first", ajusteComFocoFora, "12,125", Currency(12), "12,00"},
        {"ignition adjustment, focus away first", ajusteComFocoFora, "12,12504", Currency::fromRaw(122500), "12,25"},
        {"quick ignition", rapidoIgnicao, "12,125", Currency(12), "12"},
        {"quick ignition", rapidoIgnicao, "12,12504", Currency::fromRaw(122500), "12,25"},
        {"quick ignition", rapidoIgnicao, "-12,12504", Currency::fromRaw(-122500), "-12,25"},
        {"quick ignition", rapidoIgnicao, "12,75", Currency::fromRaw(127500), "12,75"},
        {"injection time", tempoDeInjecao, "5,12349", Currency::fromRaw(51230), "5,123"},
        {"injection time", tempoDeInjecao, "5,1235", Currency::fromRaw(51240), "5,124"},
        {"injection time", tempoDeInjecao, "5,12", Currency::fromRaw(51200), "5,12"},
        {"fixed value", valorFixo, "1,12499", Currency::fromRaw(11200), "1,12"},
        {"fixed value", valorFixo, "1,125", Currency::fromRaw(11300), "1,13"},
        {"fixed value", valorFixo, "-1,5", Currency::fromRaw(-15000), "-1,5"},
        {"quick fuel trim", rapidoInjecao, "10,49999", Currency(3), "10,49999", true},
        {"quick fuel trim", rapidoInjecao, "-7", Currency(-7), "-7"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.campo) + ": " + c.digitado);
        const Resultado r = c.digitar(QString::fromLatin1(c.digitado));
        EXPECT_EQ(r.guardado, c.guardado);
        EXPECT_EQ(r.mostrado, QString::fromLatin1(c.mostrado));
        EXPECT_EQ(r.mensagens, 0) << "the value is taken, nothing to tell";
        EXPECT_EQ(r.recusado, c.recusado);
    }
}

} // namespace
