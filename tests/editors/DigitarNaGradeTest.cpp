// A number typed on a table's cell is the number written: the key that opens the value
// dialog goes into its field, over the whole value, and the keys after it follow it
// there. The "4" of "4,2" typed on a cell of 3,750 used to open the dialog and be
// dropped, and Enter wrote 0,200 ms. The dialog's Up and Down step its value while the
// tuner has typed nothing, as the cell's keys do.
#include "../eu_components/uFormInjecaoCorrecaoDLGTest.h"

#include "LacoDoPrograma.h"
#include "MapaDeTeste.h"
#include "ModalHelper.h"
#include "TecladoX.h"
#include "uConfig.h"
#include "uFormInjecaoCorrecaoDLG.h"
#include "uFormDwell.h"
#include "uFormIGCorrecaoTPS.h"
#include "uFormIJMapBancadaA.h"
#include "uFormIJTempMotor.h"
#include "uTabelaEditor.h"
#include "uformCorrecaoPorTensaoBateria.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

using TPagina = std::unique_ptr<TFormTabela>;

Currency Tick(int t) { return TicksToMs(uint8_t(t), uint8_t(t >> 8)); }

class ValorDaGrade : public EditorTeste {
protected:
    // A cell of a page: how the page opens, its grid, and where the image keeps the cell.
    struct Celula {
        std::function<TPagina()> abrir;
        std::function<TGradeTabela *(TFormTabela &)> grade;
        int coluna;
        int offset;
        bool palavra; // a 16-bit word, else a signed byte
    };

    template <typename F>
    Celula DaLinha(int coluna, int inicio, bool palavra)
    {
        return {[this] { return TPagina(Abrir<F>()); }, [](TFormTabela &f) { return static_cast<F &>(f).Grid; },
                coluna, inicio + (palavra ? 2 : 1) * coluna, palavra};
    }
    Celula MapaPrincipal(bool a, int coluna)
    {
        return {[this] { return TPagina(Abrir<TformMapBancadaA>()); },
                [a](TFormTabela &f) {
                    auto &p = static_cast<TformMapBancadaA &>(f);
                    return a ? p.GridA : p.GridB;
                },
                coluna, (a ? 510 : 572) + 2 * coluna, true};
    }
    Celula Bateria(int coluna)
    {
        return {[this] { return TPagina(Abrir<TformCorrecaoPorTensaoBateria>()); },
                [](TFormTabela &f) { return static_cast<TformCorrecaoPorTensaoBateria &>(f).Bancada(true).Grid; },
                coluna, 205 + coluna, false};
    }

    // What the cell showed, and the image of the page saved as it opened and once `acao`
    // had run on the cell's grid (with the boxes answered by `modal`), on the default map
    // prepared by `preparar`.
    struct TSalvo {
        QString mostrado;
        QByteArray antes, depois;
    };
    TSalvo Salvar(const std::function<void(TZembrax &)> &preparar, const Celula &c,
                  const std::function<void(TGradeTabela &, ModalScript &)> &acao)
    {
        DefinirMapaAtual(MontarMapa(ImagemPadrao()));
        preparar(Mapa());
        TSalvo r;
        {
            TPagina f = c.abrir();
            f->Salvar();
        }
        r.antes = Codificar();
        TPagina f = c.abrir();
        TGradeTabela &g = *c.grade(*f);
        g.setFocus();
        g.SetSelection({c.coluna, 1, c.coluna, 1});
        {
            ModalScript modal;
            acao(g, modal);
        }
        r.mostrado = g.Cells(c.coluna, 1);
        f->Salvar();
        r.depois = Codificar();
        return r;
    }

    // Only the cell's bytes differ between the two images, and the cell holds codigo.
    void SoACelulaMudou(const Celula &c, const TSalvo &s, int codigo)
    {
        EXPECT_EQ(CodigoNaImagem(s.depois, c.offset, c.palavra), codigo);
        EXPECT_NE(CodigoNaImagem(s.antes, c.offset, c.palavra), codigo) << "the case must change the cell";
        const int fim = c.offset + (c.palavra ? 2 : 1);
        for (int i = 16; i < 895; ++i) {
            if (i < c.offset || i >= fim) {
                EXPECT_EQ(s.depois[i], s.antes[i]) << "byte " << i;
            }
        }
    }
};

// Runs `acao` on each value dialog as it hides, while it lives.
class TAoFechar : public QObject {
public:
    explicit TAoFechar(std::function<void(QDialog *)> acao) : m_acao(std::move(acao)) { qApp->installEventFilter(this); }
    ~TAoFechar() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (e->type() == QEvent::Hide)
            if (auto *d = qobject_cast<TFormValorDlg *>(obj)) m_acao(d);
        return false;
    }

private:
    std::function<void(QDialog *)> m_acao;
};

// A key as the tuner presses it: '\b' is Backspace.
void Tecla(QWidget *w, QChar c)
{
    if (c == u'\b') QTest::keyClick(w, Qt::Key_Backspace);
    else QTest::keyClick(w, c.toLatin1());
}

// The tuner in the dialog: once the desktop has made it the active window, `teclas` are
// pressed where its focus is, then Enter (twice when a bound was put in for the number
// typed: the second confirms it). campo receives the field's text before Enter.
std::function<int(QDialog *)> NoDialogo(std::function<void(QWidget *)> teclas, QString &campo)
{
    return [teclas, &campo](QDialog *d) {
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        QWidget *foco = d->focusWidget();
        if (!foco) {
            ADD_FAILURE() << "no field has the focus";
            return int(QDialog::Rejected);
        }
        teclas(foco);
        campo = TextoDoCampo(foco);
        QTest::keyClick(foco, Qt::Key_Return);
        if (d->isVisible()) QTest::keyClick(foco, Qt::Key_Return);
        return d->result();
    };
}

TEST_F(ValorDaGrade, AKeyTypedOnACellIsTheFirstOfTheNumberWritten)
{
    const auto em3750 = [](TZembrax &m) {
        m.Configuracoes.ResolucaoMAPA_A = 1;
        m.Injecao.MapaPrincipal_A[3] = Tick(3538); // 3,750 ms
    };
    const auto bancadaB = [](TZembrax &m) {
        m.Configuracoes.TipoInjecao = tpMultiponto;
        m.Configuracoes.TipoBancada = tpAB_Independentes;
    };
    const auto em5 = [](TZembrax &m) { m.Injecao.CorrecaoTempMotor[2] = 5; };
    const auto nada = [](TZembrax &) {};
    struct Caso {
        const char *nome;
        std::function<void(TZembrax &)> preparar;
        Celula celula;
        QChar naCelula;
        QString noDialogo; // typed where the dialog's focus is, then Enter; no dialog when null
        QString campo;     // the dialog's field before Enter
        QString mostrado;
        int codigo;
    };
    const Caso casos[] = {
        // 4,2 ms is 3962.3 ticks of 1.06 us
        {"main map, a digit", em3750, MapaPrincipal(true, 3), u'4', ",2", "4,2", "4,200", 3962},
        {"main map, two digits", em3750, MapaPrincipal(true, 3), u'5', "1", "51", "51,000", 48113},
        // past the page's range: limited with the word the dialog gives, then confirmed
        {"main map, 510", em3750, MapaPrincipal(true, 3), u'5', "10", "510", "69,467", 0xFFFF},
        {"main map, the comma", em3750, MapaPrincipal(true, 3), u',', "5", ",5", "0,500", 472},
        // 708 ticks are 0,75048 ms
        {"main map, the full stop", em3750, MapaPrincipal(true, 3), u'.', "75", ",75", "0,750", 708},
        // 2,5 ms is 2358.49 ticks: 2358 are 2,49948 ms
        {"main map, Backspace", em3750, MapaPrincipal(true, 3), u'\b', "2,5", "2,5", "2,499", 2358},
        {"main map, the sign steps as \"( - ) Diminuir\"", em3750, MapaPrincipal(true, 3), u'-', QString(), QString(),
         "3,749", 3537},
        {"main map bank B, a digit", bancadaB, MapaPrincipal(false, 30), u'7', "", "7", "7,000", 6604},
        {"fuel by engine temperature, a digit", em5, DaLinha<TformIJTempMotor>(2, 168, false), u'1', "5", "15", "15",
         15},
        {"fuel by engine temperature, Backspace and a negative", em5, DaLinha<TformIJTempMotor>(2, 168, false), u'\b',
         "-12", "-12", "-12", -12},
        {"fuel by engine temperature, the sign steps as \"Diminuir (-)\"", em5,
         DaLinha<TformIJTempMotor>(2, 168, false), u'-', QString(), QString(), "4", 4},
        // quarter degrees
        {"ignition correction, a digit", nada, DaLinha<TFormIGCorrecaoTPS>(2, 313, false), u'4', ",5", "4,5", "4,50",
         18},
        {"ignition correction, the comma", nada, DaLinha<TFormIGCorrecaoTPS>(2, 313, false), u',', "75", ",75", "0,75",
         3},
        {"dwell, a digit", nada, DaLinha<TformDwell>(0, 104, true), u'1', ",2", "1,2", "1,200", 1133},
        // codes of 0.0106 ms; the battery grid opened its dialog on the other characters only
        {"battery, a digit", nada, Bateria(2), u'0', ",5", "0,5", "0,50", 47},
        {"battery, the comma", nada, Bateria(2), u',', "25", ",25", "0,25", 24},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        QString campo;
        const TSalvo salvo = Salvar(c.preparar, c.celula, [&](TGradeTabela &g, ModalScript &modal) {
            if (!c.noDialogo.isNull()) {
                modal.answer(NoDialogo(
                    [&](QWidget *foco) {
                        for (QChar k : c.noDialogo) Tecla(foco, k);
                    },
                    campo));
            }
            // The page's maximum: the dialog says it limited the number, as it does today.
            const bool limitado = c.mostrado == QStringLiteral("69,467");
            if (limitado) modal.click(QStringLiteral("Ok"));
            Tecla(&g, c.naCelula);
            EXPECT_EQ(modal.pending(), 0);
            if (limitado && modal.shown().size() == 2) {
                // the box inside the dialog ends first
                EXPECT_TRUE(modal.shown()[0].text.contains(QStringLiteral("foi limitado a 69,467")))
                    << modal.shown()[0].text.toStdString();
            }
        });
        EXPECT_EQ(campo, c.campo);
        EXPECT_EQ(salvo.mostrado, c.mostrado);
        SoACelulaMudou(c.celula, salvo, c.codigo);
    }
}

// Keys typed on a cell faster than its dialog opens all reach the dialog, in the order typed:
// the window system sends them to the page's window, which the modal dialog blocks once
// shown, and "1,5" typed at 25 ms a key became 15 (10 times the time typed) or 1. The keys,
// Enter last, go through the X server in one burst, inside the program's own event loop,
// the dialog run as the program runs it: Enter writes what the dialog shows, and closes it
// alone (it once closed the page's window too, and with it the program).
TEST_F(ValorDaGrade, KeysTypedFasterThanTheDialogOpensAllReachIt)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "the burst needs an X display";
    TTecladoX teclado;
    if (!teclado.Disponivel()) GTEST_SKIP() << "the X display has no XTEST";
    const auto bancadaB = [](TZembrax &m) {
        m.Configuracoes.TipoInjecao = tpMultiponto;
        m.Configuracoes.TipoBancada = tpAB_Independentes;
    };
    const auto nada = [](TZembrax &) {};
    struct Caso {
        const char *nome;
        std::function<void(TZembrax &)> preparar;
        Celula celula;
        QString rajada; // '\b' is Backspace
        QString campo;  // what the dialog shows as Enter closes it
        QString mostrado;
        int codigo;
    };
    const Caso casos[] = {
        // 1,5 ms is 1415 ticks of 1.06 us
        {"main map", nada, MapaPrincipal(true, 5), "1,5", "1,5", "1,500", 1415},
        {"main map, two digits", nada, MapaPrincipal(true, 5), "12", "12", "12,000", 11321},
        {"main map bank B", bancadaB, MapaPrincipal(false, 30), ".25", "0,25", "0,250", 236},
        {"fuel by engine temperature", nada, DaLinha<TformIJTempMotor>(2, 168, false), "\b-12", "-12", "-12", -12},
        {"ignition correction", nada, DaLinha<TFormIGCorrecaoTPS>(2, 313, false), "4,75", "4,75", "4,75", 19},
        {"dwell", nada, DaLinha<TformDwell>(0, 104, true), "2,25", "2,25", "2,250", 2123},
        {"battery", nada, Bateria(2), "0,75", "0,75", "0,75", 71},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        QString campo;
        // What the dialog's field held as Enter closed it.
        TAoFechar aoFechar([&campo](QDialog *d) { campo = TextoDoCampo(d->focusWidget()); });
        TSalvo salvo;
        const TNoLaco laco = NoLacoDoPrograma(
            [&](const TNoLaco &) {
                salvo = Salvar(c.preparar, c.celula, [&](TGradeTabela &g, ModalScript &) {
                    g.window()->activateWindow();
                    ASSERT_TRUE(teclado.TemOTeclado(g.window()->windowHandle()));
                    // No box is answered here: the dialog runs as the program runs it.
                    const ModalHandler antes = ModalHandlerInUse();
                    SetModalHandler({});
                    ASSERT_TRUE(teclado.Rajada(c.rajada + u'\r'));
                    EXPECT_TRUE(teclado.Lidas(5000)) << "the burst never came in";
                    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 5000))
                        << "the dialog stayed open";
                    EXPECT_TRUE(g.window()->isVisible()) << "the page's window closed";
                    SetModalHandler(antes);
                });
            },
            {QStringLiteral("TFormValorDlg")});
        EXPECT_FALSE(laco.PediuSaida) << "the program was told to end";
        EXPECT_TRUE(laco.Caixas.isEmpty()) << laco.Caixas.join(u'\n').toStdString();
        EXPECT_EQ(campo, c.campo);
        EXPECT_EQ(salvo.mostrado, c.mostrado);
        SoACelulaMudou(c.celula, salvo, c.codigo);
    }
}

// Enter on the cell opens its dialog with the cell's value; Up, Down and the keypad's "-"
// step it as the cell's keys would, and Enter writes what the field then shows. They did
// nothing in the time and fixed-value dialogs.
TEST_F(ValorDaGrade, TheDialogsKeysStepItsUntouchedValueAsTheCellsDo)
{
    const auto em3750 = [](TZembrax &m) {
        m.Configuracoes.ResolucaoMAPA_A = 22; // steps of 0,020 ms, 0,040 with Shift
        m.Injecao.MapaPrincipal_A[3] = Tick(3538);
    };
    const auto em5 = [](TZembrax &m) { m.Injecao.CorrecaoTempMotor[2] = 5; };
    struct Caso {
        const char *nome;
        std::function<void(TZembrax &)> preparar;
        Celula celula;
        Qt::Key tecla;
        Qt::KeyboardModifiers mod;
        QString campo; // the field after the key
        int codigo;
    };
    const Caso casos[] = {
        {"main map, Up", em3750, MapaPrincipal(true, 3), Qt::Key_Up, Qt::NoModifier, "3,770", 3557},
        {"main map, Shift+Down", em3750, MapaPrincipal(true, 3), Qt::Key_Down, Qt::ShiftModifier, "3,710", 3500},
        {"main map, the keypad's minus", em3750, MapaPrincipal(true, 3), Qt::Key_Minus, Qt::KeypadModifier, "3,730",
         3519},
        {"fuel by engine temperature, Up", em5, DaLinha<TformIJTempMotor>(2, 168, false), Qt::Key_Up, Qt::NoModifier,
         "6", 6},
        {"fuel by engine temperature, Shift+Down", em5, DaLinha<TformIJTempMotor>(2, 168, false), Qt::Key_Down,
         Qt::ShiftModifier, "3", 3},
        {"ignition correction, Up", [](TZembrax &m) { m.Ignicao.IgnicaoXTPS[2] = Currency(2); },
         DaLinha<TFormIGCorrecaoTPS>(2, 313, false), Qt::Key_Up, Qt::NoModifier, "2,25", 9},
        // codes of 0.0106 ms: 0,4982 up by 0,01 is code 48
        {"battery, Up", [](TZembrax &m) { m.Injecao.InjecaoCorrecaoBateria[2] = Currency::fromString("0.4982"); },
         Bateria(2), Qt::Key_Up, Qt::NoModifier, "0,51", 48},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        QString campo;
        const TSalvo salvo = Salvar(c.preparar, c.celula, [&](TGradeTabela &g, ModalScript &modal) {
            modal.answer(NoDialogo([&](QWidget *foco) { QTest::keyClick(foco, c.tecla, c.mod); }, campo));
            QTest::keyClick(&g, Qt::Key_Return);
        });
        EXPECT_EQ(campo, c.campo);
        SoACelulaMudou(c.celula, salvo, c.codigo);
    }
}

} // namespace
