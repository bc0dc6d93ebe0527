// The keys the editors' menus name, as keyboard layouts send them, on every table
// editor: "+" and "-" step by what the menu's "+" and "-" do (the small step) whether the
// layout types them with Shift or not, the larger step stays on Shift with the arrows and
// the keypad, and the other keys a layout sends with Shift ("*", "/", "%") step nothing.
#include "MapaDeTeste.h"
#include "Seams.h"
#include "uEditorBancadas.h"
#include "uFormBase.h"
#include "uFormCompensacaoPorTPS.h"
#include "uFormCorrecaoPorRotacao.h"
#include "uFormDwell.h"
#include "uFormIGCorrecaoMapTps.h"
#include "uFormIGCorrecaoTPS.h"
#include "uFormIGCorrecaoTemperatura.h"
#include "uFormIGRotacao.h"
#include "uFormIJMapBancadaA.h"
#include "uFormIJTempAr.h"
#include "uFormIJTempMotor.h"
#include "uFormMapaLentaPorTPS.h"
#include "uformCorrecaoPorTensaoBateria.h"
#include "uTabelaEditor.h"

#include <QAction>
#include <QDialog>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

namespace {

// What a key must do: the menu's "+" or "-", the larger step up or down, or nothing.
enum class Efeito { MenuMais, MenuMenos, GrandeMais, GrandeMenos, Nada };

struct TeclaDeLayout {
    const char *nome;
    Qt::Key tecla;
    Qt::KeyboardModifiers mods;
    Efeito efeito;
};

const Qt::KeyboardModifiers Shift = Qt::ShiftModifier, Teclado = Qt::KeypadModifier, Nenhum = Qt::NoModifier;

const TeclaDeLayout Teclas[] = {
    {"'+' of the main keyboard on US and ABNT2 (Shift with '=')", Qt::Key_Plus, Shift, Efeito::MenuMais},
    {"'+' of the main keyboard on German and Spanish (no Shift)", Qt::Key_Plus, Nenhum, Efeito::MenuMais},
    {"'=' (the '+' key without Shift on US and ABNT2)", Qt::Key_Equal, Nenhum, Efeito::MenuMais},
    {"'=' with Shift (German: Shift with '0')", Qt::Key_Equal, Shift, Efeito::MenuMais},
    {"'+' of the keypad", Qt::Key_Plus, Teclado, Efeito::MenuMais},
    {"Shift with the keypad's '+'", Qt::Key_Plus, Shift | Teclado, Efeito::GrandeMais},
    {"'-' of the main keyboard", Qt::Key_Minus, Nenhum, Efeito::MenuMenos},
    {"'_' (Shift with '-' on US and ABNT2)", Qt::Key_Underscore, Shift, Efeito::MenuMenos},
    {"'-' of the keypad", Qt::Key_Minus, Teclado, Efeito::MenuMenos},
    {"Shift with the keypad's '-'", Qt::Key_Minus, Shift | Teclado, Efeito::GrandeMenos},
    {"Up", Qt::Key_Up, Nenhum, Efeito::MenuMais},
    {"Shift+Up", Qt::Key_Up, Shift, Efeito::GrandeMais},
    {"Down", Qt::Key_Down, Nenhum, Efeito::MenuMenos},
    {"Shift+Down", Qt::Key_Down, Shift, Efeito::GrandeMenos},
    {"'*' (German: Shift with '+')", Qt::Key_Asterisk, Shift, Efeito::Nada},
    {"'*' of the keypad", Qt::Key_Asterisk, Teclado, Efeito::Nada},
    {"'/' (German: Shift with '7')", Qt::Key_Slash, Shift, Efeito::Nada},
    {"'/' of the keypad", Qt::Key_Slash, Teclado, Efeito::Nada},
    {"'%' (Shift with '5')", Qt::Key_Percent, Shift, Efeito::Nada},
};

// One grid of an editor with its menu's step commands.
struct Grade {
    const char *nome;
    TGradeTabela *grid;
    QAction *mais;
    QAction *menos;
};

struct Editor {
    const char *nome;
    std::function<std::unique_ptr<QWidget>(QList<Grade> &)> abrir;
};

template <typename F>
Editor UmaLinha(const char *nome)
{
    return {nome, [](QList<Grade> &grades) {
                auto f = std::make_unique<F>();
                grades << Grade{"", f->Grid, f->popAdicionar, f->popDiminuir};
                return std::unique_ptr<QWidget>(std::move(f));
            }};
}

// The banks' grids of an editor of banks: both, or bank A alone where the editor has
// only that one (the battery correction). The banks are copied: the list's own array
// ends with the expression that built the table, before the editor is opened.
template <typename F>
Editor Bancadas(const char *nome, std::initializer_list<bool> lista)
{
    return {nome, [bancadas = std::vector<bool>(lista)](QList<Grade> &grades) {
                auto f = std::make_unique<F>();
                for (bool a : bancadas) {
                    const TFormEditorBancadas::TBancada &b = f->Bancada(a);
                    grades << Grade{a ? "A" : "B", b.Grid, b.Adicionar, b.Diminuir};
                }
                return std::unique_ptr<QWidget>(std::move(f));
            }};
}

class TeclasDosMenus : public EditorTeste {
protected:
    void SetUp() override
    {
        EditorTeste::SetUp();
        // Both banks shown where an editor has two.
        Mapa().Configuracoes.TipoInjecao = tpMultiponto;
        Mapa().Configuracoes.TipoBancada = tpAB_Independentes;
        Mapa().Configuracoes.LentaPor = tpTPS;
        // A step key opens no box; a typed character may (the battery editor's value
        // dialog), which is cancelled.
        SetModalHandler([this](QDialog *) {
            ++caixas;
            return int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        SetModalHandler({});
        EditorTeste::TearDown();
    }

    // Every key of the table on one grid: each from the same middle value of a column
    // the keys may change, compared with what the menu's commands do from there.
    void Verificar(const Grade &g)
    {
        ASSERT_NE(g.grid, nullptr);
        ASSERT_NE(g.mais, nullptr);
        ASSERT_NE(g.menos, nullptr);
        TTabela &t = g.grid->Modelo()->Tabela();
        const int l = g.grid->LinhaDaTabela(1);
        int c = 1;
        while (c < t.Colunas() && t.SomenteLeitura(l, c)) ++c;
        ASSERT_LT(c, t.Colunas());
        const TPoliticaValor &p = t.Politica(l);
        const Currency minimo = p.MinimoTecla.value_or(p.Minimo), maximo = p.MaximoTecla.value_or(p.Maximo);
        const Currency meio = Ajustar(p, Currency::fromRaw((minimo.raw() + maximo.raw()) / 2));
        const auto aPartirDoMeio = [&] {
            t.SetValor(l, c, meio);
            t.Notificar();
            g.grid->SetSelection({c, 1, c, 1});
            g.grid->setFocus(Qt::OtherFocusReason);
        };
        const auto passo = [&] { return t.Valor(l, c) - meio; };

        aPartirDoMeio();
        g.mais->trigger();
        const Currency menuMais = passo();
        aPartirDoMeio();
        g.menos->trigger();
        const Currency menuMenos = passo();
        ASSERT_GT(menuMais, Currency());
        ASSERT_LT(menuMenos, Currency());

        for (const TeclaDeLayout &k : Teclas) {
            SCOPED_TRACE(k.nome);
            aPartirDoMeio();
            caixas = 0;
            QTest::keyClick(g.grid, k.tecla, k.mods);
            Currency esperado;
            switch (k.efeito) {
            case Efeito::MenuMais: esperado = menuMais; break;
            case Efeito::MenuMenos: esperado = menuMenos; break;
            case Efeito::GrandeMais: esperado = PassoDeTecla(p, meio, 1, true) - meio; break;
            case Efeito::GrandeMenos: esperado = PassoDeTecla(p, meio, -1, true) - meio; break;
            case Efeito::Nada: break;
            }
            EXPECT_EQ(passo().toString(), esperado.toString());
            if (k.efeito != Efeito::Nada) {
                EXPECT_EQ(caixas, 0) << "a step key opens no box";
            }
        }
    }

    int caixas = 0;
};

TEST_F(TeclasDosMenus, EachKeyDoesWhatTheMenuSaysOnEveryLayout)
{
    const Editor editores[] = {
        {"main fuel map",
         [](QList<Grade> &grades) {
             auto f = std::make_unique<TformMapBancadaA>();
             grades << Grade{"A", f->GridA, f->ComandosA.Adicionar, f->ComandosA.Diminuir}
                    << Grade{"B", f->GridB, f->ComandosB.Adicionar, f->ComandosB.Diminuir};
             return std::unique_ptr<QWidget>(std::move(f));
         }},
        {"ignition map",
         [](QList<Grade> &grades) {
             auto f = std::make_unique<TformIGRotacao>();
             grades << Grade{"", f->Grid, f->popAdicionar, f->popRetirar};
             return std::unique_ptr<QWidget>(std::move(f));
         }},
        UmaLinha<TformIJTempAr>("fuel by air temperature"),
        UmaLinha<TformIJTempMotor>("fuel by engine temperature"),
        UmaLinha<TformCorrecaoPorRPM>("fuel by rpm"),
        UmaLinha<TformCompensacaoPorTPS>("compensation by TPS"),
        UmaLinha<TformCompensacaoPorMAP>("compensation by MAP"),
        UmaLinha<TformIGCorrecaoTemperatura>("ignition by temperature"),
        UmaLinha<TformIGCorrecaoMapTps>("ignition by MAP"),
        UmaLinha<TFormIGCorrecaoTPS>("ignition by TPS"),
        UmaLinha<TformDwell>("dwell"),
        Bancadas<TFormMapaLentaPorTPS>("idle by TPS", {true, false}),
        Bancadas<TformCorrecaoPorTensaoBateria>("battery correction", {true}),
    };
    for (const Editor &e : editores) {
        QList<Grade> grades;
        std::unique_ptr<QWidget> form = e.abrir(grades);
        Mostrar(form.get());
        EXPECT_FALSE(grades.isEmpty()) << e.nome;
        for (const Grade &g : grades) {
            SCOPED_TRACE(std::string(e.nome) + " " + g.nome);
            // A grid the tuner cannot see would pass with nothing checked.
            if (!g.grid || !g.grid->isVisibleTo(form.get())) {
                ADD_FAILURE() << "the grid is not shown";
                continue;
            }
            Verificar(g);
        }
    }
}

} // namespace
