// Each grid names what it holds, in every language: the dialog Enter opens on a cell (its
// title, header and field label) and the chart's axis titles, every text whole. The dwell
// table's dialog was the injection time's ("Injeção ( ms )", "Tempo de injeção ( T.I )"),
// and the idle map's value axis was titled as the main fuel map.
#include "MapaDeTeste.h"
#include "ModalHelper.h"
#include "VerificacaoVisual.h"
#include "EuTituloCaixa.h"
#include "GraficoLinhas.h"
#include "uConfigLocal.h"
#include "uEuForm.h"
#include "uFormBase.h"
#include "uLanguage.h"
#include "uMenuLateral.h"
#include "uRegistroFormularios.h"
#include "uTabelaEditor.h"
#include "uTextosEditores.h"
#include "uTextosPreferencias.h"
#include "uTextosValorDlg.h"

#include <QApplication>
#include <QDialog>
#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using NomesDasGrades = MenuEditoresTeste;

// What a dialog says: its window title, its header and its field's label.
struct TDialogo {
    // Each of the three is a TTexto holding four texts, one per language, indexed 0 to 3; Traduzir
    // picks one by the language index used in the test below.
    TTexto titulo, cabecalho, rotulo;
};

// The field's label: the label just above the one field the dialog takes typing in.
QString RotuloDoCampo(QDialog *d)
{
    // The field is the last visible, editable line edit that is not a spin box's own inner editor;
    // any visible, editable spin box found afterwards replaces it, so a spin box wins when the
    // dialog has both.
    QWidget *campo = nullptr;
    for (QLineEdit *e : d->findChildren<QLineEdit *>())
        if (e->isVisibleTo(d) && !e->isReadOnly() && !qobject_cast<QAbstractSpinBox *>(e->parentWidget())) campo = e;
    for (QAbstractSpinBox *e : d->findChildren<QAbstractSpinBox *>())
        if (e->isVisibleTo(d) && !e->isReadOnly()) campo = e;
    if (!campo) return QStringLiteral("(no field to type in)");
    // The field's rectangle in the dialog's coordinates, so that labels sitting in other nested
    // widgets are measured in the same frame.
    const QRect c(campo->mapTo(d, QPoint(0, 0)), campo->size());
    const QLabel *melhor = nullptr;
    int distancia = 0;
    for (const QLabel *l : d->findChildren<QLabel *>()) {
        if (!l->isVisibleTo(d) || l->text().trimmed().isEmpty()) continue;
        const QRect r(l->mapTo(d, QPoint(0, 0)), l->size());
        // A label counts only if it ends at or above the field's top and overlaps the field
        // horizontally; labels beside or below the field are skipped.
        if (r.bottom() > c.top() || r.right() < c.left() || r.left() > c.right()) continue;
        // The nearest label wins, and on a tie the first one found stays. For example, with the
        // field's top at 100 and labels ending at 40 and 90, the gaps are 60 and 10, so the second
        // label is chosen.
        if (!melhor || c.top() - r.bottom() < distancia) {
            melhor = l;
            distancia = c.top() - r.bottom();
        }
    }
    return melhor ? melhor->text().trimmed() : QStringLiteral("(no label above the field)");
}

TEST_F(NomesDasGrades, EachGridsDialogAndAxesNameWhatItHolds)
{
    using namespace TextosValorDlg;
    const TDialogo injecao{InjecaoMs, TempoDeInjecao, TempoDeInjecaoTI};
    const TDialogo dwell{DwellMs, TempoDeDwell, DwellDaBobina};
    const TDialogo ponto{Ponto, PontoDeIgnicao, PontoDeIgnicao};
    const TDialogo valorFixo{txtValorFixo, txtValorFixo, txtValor};
    TTexto avanco;
    // The advance axis title is built per language from TituloEixoAvanco, one call for each index
    // 0 to 3.
    for (int i = 0; i < 4; ++i) avanco[size_t(i)] = TituloEixoAvanco(i);
    // Trims each language's text and appends the unit, so txtPrefTempMotor followed by " ( °C )"
    // gives the exact axis title expected in every language.
    const auto comUnidade = [](const TTexto &t, const QString &unidade) {
        TTexto r;
        for (size_t i = 0; i < 4; ++i) r[i] = t[i].trimmed() + unidade;
        return r;
    };
    const TTexto eixoMAP = {"MAP - Pressão absoluta no coletor (bar)", "MAP - Absolute manifold pressure (bar)",
                            "MAP - Pression absolue dans le collecteur (bar)", "MAP - Presión absoluta del colector (bar)"};
    const TTexto eixoTPS = {"TPS - posição de abertura de borboleta", "TPS - throttle opening position",
                            "TPS - position d'ouverture du papillon", "TPS - posición de apertura de la mariposa"};
    const TTexto tempoDeInj = {"Tempo de Inj.", "Inj. time", "Temps d'inj.", "Tiempo de inyec."};
    const TTexto tensao = {"Tensão", "Voltage", "Tension", "Tensión"};
    const TTexto tensaoDaBateria = {"Tensão da bateria", "Battery voltage", "Tension de la batterie",
                                    "Tensión de la batería"};
    const TTexto rpm = EmTodos(QStringLiteral("( RPM )"));

    struct TCaso {
        const char *entrada;
        bool porTPS; // the main fuel map by TPS
        // Counted after sorting the visible grids by their height on the page, so 0 is the topmost
        // grid.
        int grade;   // of the page's visible grids, top to bottom
        // Empty when Enter on that grid must open no dialog; the last check of each case then
        // expects zero boxes.
        std::optional<TDialogo> dialogo;
        TTexto eixoY, eixoX;
    };
    const TCaso casos[] = {
        {"lbIJ_MapaInjecaoPrincipal", false, 0, injecao, txtMapaPrincipalDeInjecao, eixoMAP},
        {"lbIJ_MapaInjecaoPrincipal", false, 1, injecao, txtMapaPrincipalDeInjecao, eixoMAP},
        {"lbIJ_MapaInjecaoPrincipal", true, 0, injecao, txtMapaPrincipalDeInjecao, eixoTPS},
        {"lbIJ_CorrecaoRPM", false, 0, valorFixo, txtEixoPercentual, rpm},
        {"lbIJ_CorrecaoTempMotor", false, 0, valorFixo, txtEixoPercentual, txtPrefTempMotor},
        {"lbIJ_CorrecaoTempAr", false, 0, valorFixo, txtEixoPercentual, txtPrefTempAr},
        {"lbIJ_CorrecaoPorTPSMAP", false, 0, valorFixo, txtEixoPercentual, EmTodos(QStringLiteral("TPS"))},
        {"lbIJ_CorrecaoPorTPSMAP", true, 0, valorFixo, txtEixoPercentual, EmTodos(QStringLiteral("MAP"))},
        {"lbIJ_MapaMarchaLenta", false, 0, injecao, txtTempoDeInjecao, rpm},
        {"lbIJ_MapaMarchaLenta", false, 1, injecao, txtTempoDeInjecao, rpm},
        {"lbIJ_CorrecaoBateria", false, 0, injecao, tempoDeInj, tensao},
        {"lbIG_MapaPrincipal", false, 0, std::nullopt, avanco, rpm},
        {"lbIG_CorrecaoPorMAP", false, 0, std::nullopt, avanco, EmTodos(QStringLiteral(" ( MAP ) "))},
        {"lbIG_CorrecaoPorTPS", false, 0, ponto, avanco, EmTodos(QStringLiteral(" ( TPS ) "))},
        {"lbIG_CorrecaoTempMotor", false, 0, std::nullopt, avanco, comUnidade(txtPrefTempMotor, " ( °C )")},
        {"lbIG_CorrecaoTempAr", false, 0, std::nullopt, avanco, comUnidade(txtPrefTempAr, " ( °C )")},
        {"lbConfig_Dwell", false, 0, dwell, txtDwellPorTensaoDeBateria, tensaoDaBateria},
    };

    // The grids of a page that has a chart, top to bottom.
    const auto grades = [](QWidget *pagina) {
        QList<TGradeTabela *> r;
        // A page with no chart gives an empty list, so its grids are neither required to have a
        // row nor tested.
        if (pagina->findChildren<TGraficoLinhas *>().isEmpty()) return r;
        for (TGradeTabela *g : pagina->findChildren<TGradeTabela *>())
            if (g->isVisibleTo(pagina)) r << g;
        std::sort(r.begin(), r.end(), [pagina](QWidget *a, QWidget *b) {
            return a->mapTo(pagina, QPoint(0, 0)).y() < b->mapTo(pagina, QPoint(0, 0)).y();
        });
        return r;
    };
    const auto abrir = [&](const char *entrada, bool porTPS) -> QWidget * {
        // Each open starts from a map rebuilt from the default image, so settings changed by an
        // earlier case do not carry over into the next one.
        DefinirMapaAtual(MontarMapa(ImagemPadrao()));
        Mapa().Configuracoes.LentaPor = tpTPS; // the idle page opens without its question
        Mapa().Configuracoes.TipoInjecao = tpMultiponto;
        Mapa().Configuracoes.TipoBancada = tpAB_Independentes; // bank B shown
        Mapa().Configuracoes.MapaPrincipal = porTPS ? tpTPS : tpMAP;
        // The script holds no answers while the page opens and processes its events.
        ModalScript nenhuma;
        menu->Clicar(QLatin1String(entrada));
        QApplication::processEvents();
        // The menu entry with the same name gives the slot the menu holds the page in; a name that
        // is not in the list yields nullptr.
        for (const TEntradaMenu &e : EntradasMenu())
            if (QLatin1String(e.Nome) == QLatin1String(entrada)) return menu->Formulario(e.Slot);
        return nullptr;
    };

    // Every grid of every page with a chart has its row.
    for (const TEntradaMenu &e : EntradasMenu()) {
        QWidget *pagina = abrir(e.Nome, false);
        // Pages the menu marks as provisional are not checked for coverage.
        if (!pagina || FormularioProvisorio(static_cast<TEuForm *>(pagina))) continue;
        // Coverage is checked with the main fuel map by MAP only: every visible grid index must
        // have a row with the same entry and porTPS false.
        for (int g = 0; g < grades(pagina).size(); ++g)
            EXPECT_TRUE(std::any_of(std::begin(casos), std::end(casos), [&](const TCaso &c) {
                return QLatin1String(c.entrada) == QLatin1String(e.Nome) && c.grade == g && !c.porTPS;
            })) << e.Nome << " grid " << g << " has no row";
    }

    // The four languages match the four positions of each TTexto.
    for (int idioma = 0; idioma < 4; ++idioma) {
        ConfigLocal().SetIdioma(TIdioma(idioma));
        for (const TCaso &c : casos) {
            SCOPED_TRACE(std::string(c.entrada) + " grid " + std::to_string(c.grade) + (c.porTPS ? " by TPS" : "") +
                         " in language " + std::to_string(idioma));
            QWidget *pagina = abrir(c.entrada, c.porTPS);
            ASSERT_NE(pagina, nullptr);
            const QList<TGradeTabela *> g = grades(pagina);
            ASSERT_GT(g.size(), c.grade);
            TGradeTabela *grade = g[c.grade];
            const TGraficoLinhas *grafico = pagina->findChildren<TGraficoLinhas *>().first();
            // The value axis title is compared trimmed, but the other axis title is compared
            // whole, so surrounding spaces such as those in " ( MAP ) " must match too.
            EXPECT_EQ(grafico->Modelo().EixoY().Titulo().trimmed(), Traduzir(c.eixoY, idioma).trimmed());
            EXPECT_EQ(grafico->Modelo().EixoX().Titulo(), Traduzir(c.eixoX, idioma));

            ModalScript modal;
            if (c.dialogo) {
                const TDialogo &esperado = *c.dialogo;
                // Runs when Enter opens the dialog. It checks the title, the header caption and
                // the field's label, and fails for every text TextosSemEspaco lists, then rejects
                // the dialog so that it closes.
                modal.answer([&](QDialog *d) {
                    EXPECT_EQ(d->windowTitle(), Traduzir(esperado.titulo, idioma));
                    const auto *cabecalho = d->findChild<TCabecalhoDlg *>();
                    EXPECT_EQ(cabecalho ? cabecalho->Caption().trimmed() : QString(),
                              Traduzir(esperado.cabecalho, idioma).trimmed());
                    EXPECT_EQ(RotuloDoCampo(d), Traduzir(esperado.rotulo, idioma).trimmed());
                    const QStringList cortados = TextosSemEspaco(d);
                    EXPECT_TRUE(cortados.isEmpty()) << cortados.join(u'\n').toStdString();
                    return int(QDialog::Rejected);
                });
            }
            // Focus goes to the grid and the grid moves to position 0 before Enter, so the key
            // reaches this grid and not another widget on the page.
            grade->setFocus();
            grade->MoverPara(0);
            QTest::keyClick(grade, Qt::Key_Return);
            // Exactly one box must open where a dialog is expected, and none where it is not.
            EXPECT_EQ(modal.shown().size(), c.dialogo ? 1 : 0);
        }
    }
    // The language is set back to tBR after the loop so that later tests start in it.
    ConfigLocal().SetIdioma(tBR);
}

} // namespace
