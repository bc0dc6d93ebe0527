// Every number field of every value dialog keeps a number's shape at the key, as the
// program's number fields do: a letter, a sign that does not lead, a second decimal point, a
// point in a whole number and a decimal past those the field keeps are refused as they are
// typed, and the status bar says why. The ignition dialog took ".1YZ" (",1YZ" shown) and the
// whole-number ones "1,5", refused only at Enter, in a box. A leading sign is taken in every
// field (Enter limits a number past the range with a word); a field that rounds what is typed
// by its rule takes more decimals.
#include "../eu_components/uFormInjecaoCorrecaoDLGTest.h"

#include "EuStdCtrlsEdit.h"
#include "ModalHelper.h"
#include "StatusGravado.h"
#include "uFormInjecaoCorrecaoDLG.h"
#include "uFormInjecaoMSDlg.h"
#include "uFormPercentualDlg.h"
#include "uFormPontoDlg.h"
#include "uModeloTabela.h"

#include <functional>

namespace {

// How a field writes a number: its decimals, and whether a rule rounds more of them.
enum class TFormaDoCampo { ComRegra, DuasCasas, Inteiro };

struct TDialogoDeValor {
    const char *nome;
    TFormaDoCampo forma;
    std::function<void()> abrir;
};

class TeclaNoDialogo : public ValorDlgTeste<QDialog> {
protected:
    void SetUp() override
    {
        ValorDlgTeste::SetUp();
        RegistrarServicosJanela(&servicos);
    }
    void TearDown() override
    {
        RegistrarServicosJanela(nullptr);
        ValorDlgTeste::TearDown();
    }
    StatusGravado servicos;
};

TEST_F(TeclaNoDialogo, EveryValueFieldKeepsANumbersShapeAtTheKeyAndSaysWhy)
{
    const QString soNumeros = Traduzir(txtSoNumeros), soInteiros = Traduzir(txtSoInteiros);
    const QString duasCasas = Contar(txtCasasDecimais, 2);
    const TPoliticaValor inteira = PoliticaDe(Currency(-128), Currency(127), Currency(1), Currency(1), 0, "0");
    const TPoliticaValor decimal = PoliticaDe(Currency(-32), Currency::fromRaw(317500), Currency::fromRaw(2500),
                                              Currency(1), 2, "0.00");
    const TDialogoDeValor dialogos[] = {
        {"advance", TFormaDoCampo::ComRegra, [] { double v = 5; InformarPonto(v); }},
        {"advance adjustment", TFormaDoCampo::ComRegra, [] { double v = 5; InformarAjustePonto(v); }},
        {"repeat advance", TFormaDoCampo::ComRegra, [] { double v = 5; InformarRepetirPonto(v); }},
        {"injection time", TFormaDoCampo::ComRegra, [] { double v = 5; InformarTempoInjecao(v, true); }},
        {"battery time", TFormaDoCampo::ComRegra, [] { double v = 0.5; InformarTempoInjecaoBateria(v, 1.5, -1.5); }},
        {"fixed value, decimals", TFormaDoCampo::ComRegra, [&] { Currency v(5); ExecuteFixedValueDialog(v, decimal); }},
        {"correction", TFormaDoCampo::DuasCasas, [] { double v = 5; InformarCorrecaoDouble(v); }},
        {"whole correction", TFormaDoCampo::Inteiro, [] { int v = 5; InformarCorrecaoInteger(v); }},
        {"add percent", TFormaDoCampo::Inteiro, [] { int v = 5; ExecutePercentDialog(true, v); }},
        {"subtract percent", TFormaDoCampo::Inteiro, [] { int v = 5; ExecutePercentDialog(false, v); }},
        {"fixed value", TFormaDoCampo::Inteiro, [] { int v = 5; ExecuteFixedValueDialog(v); }},
        {"fixed value of a row", TFormaDoCampo::Inteiro, [&] { Currency v(5); ExecuteFixedValueDialog(v, inteira); }},
    };
    struct TCaso {
        const char *teclas;
        QString comRegra, duasCasas, inteiro;
        QStringList avisoComRegra, avisoDuasCasas, avisoInteiro;
    };
    const TCaso casos[] = {
        {"12", "12", "12", "12", {}, {}, {}},
        // the report's case: a refused key is told, the next one while the bar shows why is not
        {".1YZ", ",1", ",1", "1", {soNumeros}, {soNumeros}, {soInteiros, soNumeros}},
        {"1,5", "1,5", "1,5", "15", {}, {}, {soInteiros}},
        {"1.5", "1,5", "1,5", "15", {}, {}, {soInteiros}},
        {"1,5,", "1,5", "1,5", "15", {soNumeros}, {soNumeros}, {soInteiros}},
        {"-3", "-3", "-3", "-3", {}, {}, {}},
        {"+3", "+3", "+3", "+3", {}, {}, {}},
        {"3-", "3", "3", "3", {soNumeros}, {soNumeros}, {soNumeros}},
        {"1,2345", "1,2345", "1,23", "12345", {}, {duasCasas}, {soInteiros}},
    };
    for (const TDialogoDeValor &d : dialogos) {
        for (const TCaso &c : casos) {
            SCOPED_TRACE(std::string(d.nome) + " \"" + c.teclas + '"');
            const bool comRegra = d.forma == TFormaDoCampo::ComRegra, inteiro = d.forma == TFormaDoCampo::Inteiro;
            const QString texto = comRegra ? c.comRegra : inteiro ? c.inteiro : c.duasCasas;
            const QStringList aviso = comRegra ? c.avisoComRegra : inteiro ? c.avisoInteiro : c.avisoDuasCasas;
            QString visto;
            ModalScript modal;
            modal.answer([&](QDialog *dlg) {
                QWidget *campo = CampoDoValorDoDialogo(dlg);
                if (!campo) {
                    ADD_FAILURE() << "no value field";
                    return int(QDialog::Rejected);
                }
                DigitarNoCampo(campo, QString::fromLatin1(c.teclas));
                visto = TextoDoCampo(campo);
                return int(QDialog::Rejected);
            });
            servicos.status.clear();
            d.abrir();
            EXPECT_EQ(visto, texto);
            EXPECT_EQ(servicos.status, aviso);
        }
    }
}

} // namespace
