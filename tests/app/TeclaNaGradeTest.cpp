// A key typed on a cell is taken or told, on every grid of every page of the left menu: a
// digit or the decimal point opens the grid's value dialog with it in its field, or the
// status bar says how that grid's cells change; a letter is refused in words. Digits typed
// on the ignition map and its corrections, the idle map, the boost tables and the 3-D views
// used to vanish without a word. Nothing a grid does not take is written, nor a dialog
// cancelled.

#include "../eu_components/uFormInjecaoCorrecaoDLGTest.h"

#include "BytesDoMapa.h"
#include "EuStdCtrlsEdit.h"
#include "JanelaDeLeitura.h"
#include "StatusDaJanela.h"
#include "uEuForm.h"
#include "uFormInjecaoCorrecaoDLG.h"
#include "uTextosAjustes.h"
#include "uTextosEditores.h"

#include <QTableView>
#include <map>

namespace {

// How a grid takes what is typed on its cells.
enum class TEntradaDaGrade {
    Dialogo,        // a digit or the decimal point opens the value dialog with it; so does Enter
    DialogoInteiro, // the same, whose dialog keeps whole numbers: the point is refused there
    QualquerTecla,  // any character opens the dialog with it (the battery correction)
    Passos,         // no typed value: the steps and the menu (the ignition map and corrections)
    PassosEEnter,   // no typed value; Enter opens the dialog (the idle map)
    SoSetas,        // no typed value: the arrows and the keypad's "+" and "-" (boost)
    Visualizacao,   // shows the map only (the 3-D views)
};

// Every grid of the pages, by page and grid.
const std::map<QString, TEntradaDaGrade> kGradesDasPaginas = {
    {"lbIJ_MapaInjecaoPrincipal/GridA", TEntradaDaGrade::Dialogo},
    {"lbIJ_CorrecaoRPM/Grid", TEntradaDaGrade::DialogoInteiro},
    {"lbIJ_MapaPrincipalxRPM/Grid", TEntradaDaGrade::Visualizacao},
    {"lbIJ_MapaPrincipalxRPM_B/Grid", TEntradaDaGrade::Visualizacao},
    {"lbIJ_CorrecaoTempMotor/Grid", TEntradaDaGrade::DialogoInteiro},
    {"lbIJ_CorrecaoTempAr/Grid", TEntradaDaGrade::Dialogo},
    {"lbIJ_CorrecaoPorTPSMAP/Grid", TEntradaDaGrade::DialogoInteiro},
    {"lbIJ_MapaMarchaLenta/GridA", TEntradaDaGrade::PassosEEnter},
    {"lbIJ_CorrecaoBateria/Grid", TEntradaDaGrade::QualquerTecla},
    {"lbIG_MapaPrincipal/Grid", TEntradaDaGrade::Passos},
    {"lbIG_CorrecaoPorMAP/Grid", TEntradaDaGrade::Passos},
    {"lbIG_CorrecaoPorTPS/Grid", TEntradaDaGrade::Dialogo},
    {"lbIG_CorrecaoTempMotor/Grid", TEntradaDaGrade::Passos},
    {"lbIG_CorrecaoTempAr/Grid", TEntradaDaGrade::Passos},
    {"lbIG_MapaPrincipalX3D/Grid", TEntradaDaGrade::Visualizacao},
    {"lbAA_Boost/GridBoost", TEntradaDaGrade::SoSetas},
    {"lbAA_NitroProgressivo/GridBoost", TEntradaDaGrade::SoSetas},
    {"lbConfig_Dwell/Grid", TEntradaDaGrade::Dialogo},
};

// What a key typed on a cell brings: a value dialog and its field's text (null: the text the
// dialog started with), and the status bar.
struct TVistoNaGrade {
    bool dialogo = false;
    QString campo;
    QString status;
};

TVistoNaGrade EsperadoNaGrade(TEntradaDaGrade entrada, QChar tecla)
{
    const bool enter = tecla == u'\r';
    const bool letra = tecla.isLetter();
    const auto aviso = [&](const TTexto &t) { return TVistoNaGrade{false, QString(), enter ? QString() : Traduzir(t)}; };
    switch (entrada) {
    case TEntradaDaGrade::Dialogo:
        if (letra) return {false, QString(), Traduzir(txtSoNumeros)};
        return {true, enter ? QString() : QString(tecla == u'.' ? u',' : tecla), QString()};
    case TEntradaDaGrade::DialogoInteiro:
        if (letra) return {false, QString(), Traduzir(txtSoNumeros)};
        if (tecla == u',') return {true, QString(), Traduzir(txtSoInteiros)};
        return {true, enter ? QString() : QString(tecla), QString()};
    case TEntradaDaGrade::QualquerTecla:
        if (letra) return {true, QString(), Traduzir(txtSoNumeros)};
        return {true, enter ? QString() : QString(tecla), QString()};
    case TEntradaDaGrade::Passos: return aviso(txtGradePassosEMenu);
    case TEntradaDaGrade::PassosEEnter: return enter ? TVistoNaGrade{true, QString(), QString()} : aviso(txtGradePassosEEnter);
    case TEntradaDaGrade::SoSetas: return aviso(txtGradeSoSetas);
    case TEntradaDaGrade::Visualizacao: return aviso(txtGradeSoVisualizacao);
    }
    return {};
}

class TeclaNaGrade : public TJanelaComMapaPadrao {
protected:
    // The grid's third cell, with the focus and the status bar cleared as its timer clears it.
    void Preparar(QAbstractItemView &grade)
    {
        grade.setFocus(Qt::OtherFocusReason);
        grade.setCurrentIndex(grade.model()->index(0, std::min(2, grade.model()->columnCount() - 1)));
        QMetaObject::invokeMethod(janela->TimerStatus, "timeout");
    }

    // The key typed on the cell (Enter for '\r'); a dialog it opens is cancelled.
    TVistoNaGrade Digitar(QAbstractItemView &grade, QChar tecla)
    {
        TVistoNaGrade visto;
        ModalScript modal;
        modal.otherwise([&](QDialog *d) {
            visto.dialogo = qobject_cast<TFormValorDlg *>(d) != nullptr;
            if (QWidget *campo = CampoDoValorDoDialogo(d)) visto.campo = TextoDoCampo(campo);
            return int(QDialog::Rejected);
        });
        Preparar(grade);
        if (tecla == u'\r') QTest::keyClick(&grade, Qt::Key_Return);
        else QTest::keyClick(&grade, tecla.toLatin1());
        QApplication::processEvents();
        visto.status = janela->Painel(1);
        return visto;
    }
};

TEST_F(TeclaNaGrade, EveryGridTakesOrTellsTheKeyTypedOnACell)
{
    QStringList vistas;
    PercorrerMenu(*janela, [&](QWidget *pagina, const QString &nome) {
        TEuForm *form = pagina->findChild<TEuForm *>();
        for (QAbstractItemView *grade : pagina->findChildren<QTableView *>()) {
            if (!grade->isVisible() || !grade->model() || grade->model()->columnCount() == 0) continue;
            const QString chave = nome + u'/' + grade->objectName();
            vistas << chave;
            const auto esperada = kGradesDasPaginas.find(chave);
            if (esperada == kGradesDasPaginas.end()) {
                ADD_FAILURE() << chave.toStdString() << ": a grid this test does not know";
                continue;
            }
            if (form) form->Salvar();
            const QByteArray antes = BytesDoMapa(*MapaAtual());
            // What the grid's dialog shows as it opens, where it has one.
            const QString inicial = Digitar(*grade, u'\r').campo;
            for (const QChar tecla : QStringLiteral("5,x\r")) {
                SCOPED_TRACE((chave + QStringLiteral(" \"") + (tecla == u'\r' ? QStringLiteral("Enter") : QString(tecla)) +
                              u'"')
                                 .toStdString());
                const TVistoNaGrade visto = Digitar(*grade, tecla);
                const TVistoNaGrade e = EsperadoNaGrade(esperada->second, tecla);
                EXPECT_EQ(visto.dialogo, e.dialogo);
                if (e.dialogo) EXPECT_EQ(visto.campo.toStdString(), (e.campo.isNull() ? inicial : e.campo).toStdString());
                EXPECT_EQ(visto.status.toStdString(), e.status.toStdString());
            }
            if (form) form->Salvar();
            EXPECT_EQ(BytesDoMapa(*MapaAtual()), antes) << chave.toStdString() << ": a key wrote into the map";
        }
    });
    for (const auto &[chave, entrada] : kGradesDasPaginas)
        EXPECT_TRUE(vistas.contains(chave)) << chave.toStdString() << " was not found on its page";
}

// The idle map's case as it was met: "3046.5" typed at once and Enter. The digits are told,
// once for the burst, and Enter opens the value dialog on the cell's value, as it does there.
TEST_F(TeclaNaGrade, ANumberTypedOnTheIdleMapIsToldOnceAndEnterOpensItsValue)
{
    StatusDaJanela gravador(*janela);
    RegistrarServicosJanela(&gravador);
    MenuLateral(*janela)->Clicar(QStringLiteral("lbIJ_MapaMarchaLenta"));
    QApplication::processEvents();
    auto *grade = janela->JvMestre->currentWidget()->findChild<QAbstractItemView *>(QStringLiteral("GridA"));
    ASSERT_NE(grade, nullptr);
    grade->setFocus(Qt::OtherFocusReason);
    grade->setCurrentIndex(grade->model()->index(0, 3));
    const QString celula = grade->model()->index(0, 3).data().toString();
    const QByteArray antes = BytesDoMapa(*MapaAtual());
    QString campo;
    ModalScript modal;
    modal.answer([&](QDialog *d) {
        if (QWidget *c = CampoDoValorDoDialogo(d)) campo = TextoDoCampo(c);
        return int(QDialog::Rejected);
    });
    QTest::keyClicks(grade, QStringLiteral("3046.5"));
    EXPECT_EQ(janela->Painel(1).toStdString(), Traduzir(txtGradePassosEEnter).toStdString());
    EXPECT_EQ(gravador.status.join(u'|').toStdString(), Traduzir(txtGradePassosEEnter).toStdString())
        << "told once for the burst";
    QTest::keyClick(grade, Qt::Key_Return);
    EXPECT_EQ(modal.shown().size(), 1);
    EXPECT_EQ(campo.toStdString(), celula.toStdString());
    EXPECT_EQ(BytesDoMapa(*MapaAtual()), antes);
    RegistrarServicosJanela(janela.get());
}

} // namespace
