// A digit typed on a table's cell and the key that closes its value dialog, typed faster
// than the dialog takes the keyboard, act in the dialog alone: Enter (and the keypad's)
// writes the digit, Escape writes nothing, Tab moves within the dialog. They used to close
// the main window too: "2" then Enter brought up the exit question by itself, "5" then
// Escape ended the program. Only the program's own event loop acts on Qt's rule that the
// last primary window closed ends the program, so the keys go through the X server, under
// a window manager, inside QApplication::exec, with no box answered through the modal seam.

#include "BytesDoMapa.h"
#include "JanelaDeLeitura.h"
#include "LacoDoPrograma.h"
#include "TecladoX.h"
#include "uFormDwell.h"
#include "uFormIGCorrecaoTPS.h"
#include "uFormIJMapBancadaA.h"
#include "uFormIJTempMotor.h"
#include "uFormInjecaoCorrecaoDLG.h"
#include "uTabelaEditor.h"
#include "uformCorrecaoPorTensaoBateria.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

class TeclaQueFechaODialogo : public TJanelaDeLeitura {
protected:
    // A cell of a page of the left menu: its grid, and where the image keeps the cell.
    struct TCelula {
        const char *nome;
        const char *entrada; // the left menu's entry
        std::function<TGradeTabela *(QWidget *)> grade;
        int coluna;
        int offset;
        bool palavra;      // a 16-bit word, else a signed byte
        QString digitos;   // two digits in the cell's range
        QString casas;     // what the cell shows after a digit written
    };

    // The page shown, as the main window holds it.
    template <typename F>
    static F *Pagina(QWidget *p)
    {
        if (auto *f = qobject_cast<F *>(p)) return f;
        return p ? p->findChild<F *>() : nullptr;
    }
    template <typename F>
    static std::function<TGradeTabela *(QWidget *)> Grade(TGradeTabela *F::*grade)
    {
        return [grade](QWidget *p) {
            F *f = Pagina<F>(p);
            return f ? f->*grade : nullptr;
        };
    }

    void SetUp() override
    {
        TJanelaDeLeitura::SetUp();
        // Independent banks: the main map shows bank B too.
        auto mapa = MontarMapa(ImagemPadrao());
        mapa->Configuracoes.TipoInjecao = tpMultiponto;
        mapa->Configuracoes.TipoBancada = tpAB_Independentes;
        DefinirMapaAtual(std::move(mapa));
        janela->MostrarMenu();
    }
};

// After Tab, which leaves the dialog open, Escape closes it once the burst is in: through
// the server too, once the dialog has the keyboard. After any burst, a dialog still open long
// after it (a key lost on the way) is closed here, so that the run reports it and goes on
// instead of waiting inside the dialog for ever.
class TVigiaDoDialogo : public QObject {
public:
    TVigiaDoDialogo(TTecladoX &teclado, bool fecharComEscape) : m_teclado(teclado), m_fechar(fecharComEscape)
    {
        connect(&m_vigia, &QTimer::timeout, this, [this] { Vigiar(); });
        m_vigia.start(5);
    }
    QString campo;      // the dialog's typed text, as the burst left it
    bool preso = false; // the dialog had to be closed by the test

private:
    static TFormValorDlg *Aberto()
    {
        auto *d = qobject_cast<TFormValorDlg *>(QApplication::activeModalWidget());
        return d && d->isVisible() && QGuiApplication::focusWindow() == d->windowHandle() ? d : nullptr;
    }

    void Vigiar()
    {
        auto *d = qobject_cast<TFormValorDlg *>(QApplication::activeModalWidget());
        if (!d) return;
        if (!m_aberto.isValid()) m_aberto.start();
        if (m_aberto.elapsed() > 5000) {
            preso = true;
            d->reject();
            return;
        }
        if (!m_fechar || m_fechando || !Aberto() || !m_teclado.Lidas(0)) return;
        // Reading the burst's last key may have closed it.
        d = Aberto();
        if (!d) return;
        for (const QLineEdit *e : d->findChildren<QLineEdit *>())
            if (!e->isReadOnly() && campo.isEmpty()) campo = e->text();
        m_fechando = m_teclado.Rajada(QStringLiteral("\x1b"));
    }

    TTecladoX &m_teclado;
    const bool m_fechar;
    QTimer m_vigia;
    QElapsedTimer m_aberto;
    bool m_fechando = false;
};

TEST_F(TeclaQueFechaODialogo, AgeNoDialogoSoEmQualquerVelocidade)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "the keys need an X display";
    TTecladoX teclado;
    if (!teclado.Disponivel()) GTEST_SKIP() << "the X display has no XTEST";
    const TCelula celulas[] = {
        {"main map, bank A", "lbIJ_MapaInjecaoPrincipal", Grade(&TformMapBancadaA::GridA), 5, 510 + 2 * 5, true, "23", ",000"},
        {"main map, bank B", "lbIJ_MapaInjecaoPrincipal", Grade(&TformMapBancadaA::GridB), 3, 572 + 2 * 3, true, "23", ",000"},
        {"fuel by engine temperature", "lbIJ_CorrecaoTempMotor", Grade(&TformIJTempMotor::Grid), 2, 168 + 2, false, "23", ""},
        {"fuel by battery voltage", "lbIJ_CorrecaoBateria",
         [](QWidget *p) {
             auto *f = Pagina<TformCorrecaoPorTensaoBateria>(p);
             return f ? f->Bancada(true).Grid : nullptr;
         },
         2, 205 + 2, false, "10", ",00"},
        {"ignition by TPS", "lbIG_CorrecaoPorTPS", Grade(&TFormIGCorrecaoTPS::Grid), 2, 313 + 2, false, "23", ",00"},
        {"dwell", "lbConfig_Dwell", Grade(&TformDwell::Grid), 0, 104, true, "23", ",000"},
    };
    const struct {
        const char *nome;
        QString tecla;
        bool escreve;
    } fins[] = {{"Enter", QStringLiteral("\r"), true},
                {"Escape", QStringLiteral("\x1b"), false},
                {"Tab", QStringLiteral("\t"), false},
                {"the keypad's Enter", QStringLiteral("\n"), true}};
    const TNoLaco laco = NoLacoDoPrograma(
        [&](const TNoLaco &ate) {
            for (const TCelula &c : celulas) {
                SCOPED_TRACE(c.nome);
                MenuLateral(*janela)->Clicar(QLatin1String(c.entrada));
                QApplication::processEvents();
                TGradeTabela *g = c.grade(janela->JvMestre->currentWidget());
                ASSERT_NE(g, nullptr);
                ASSERT_TRUE(g->isVisible());
                for (const auto &fim : fins) {
                    for (const int intervalo : {0, 5, 10, 25}) {
                        SCOPED_TRACE(QStringLiteral("a digit then %1, %2 ms apart").arg(QLatin1String(fim.nome)).arg(intervalo).toStdString());
                        janela->activateWindow();
                        ASSERT_TRUE(teclado.TemOTeclado(janela->windowHandle()));
                        g->setFocus();
                        g->SetSelection({c.coluna, 1, c.coluna, 1});
                        const QString mostrado = g->Cells(c.coluna, 1);
                        // The digit the cell does not hold: a written one changes it.
                        const QChar digito = mostrado == c.digitos[0] + c.casas ? c.digitos[1] : c.digitos[0];
                        const QString escrito = digito + c.casas;
                        // The map as the page would write it (as the main window has it saved).
                        const auto gravado = [&] {
                            Pagina<TFormTabela>(janela->JvMestre->currentWidget())->Salvar();
                            return BytesDoMapa(*MapaAtual());
                        };
                        const QByteArray antes = gravado();
                        TVigiaDoDialogo vigia(teclado, fim.tecla == QStringLiteral("\t"));
                        ASSERT_TRUE(teclado.Rajada(digito + fim.tecla, intervalo));
                        EXPECT_TRUE(teclado.Lidas(5000)) << "the burst never came in";
                        EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 10000))
                            << "the dialog stayed open";
                        ASSERT_FALSE(vigia.preso) << "the dialog waited for a key that never came";
                        // The program goes on as it was: nothing asked, nothing closed.
                        ASSERT_FALSE(ate.PediuSaida) << "the program was told to end";
                        ASSERT_TRUE(ate.Caixas.isEmpty()) << ate.Caixas.join(u'\n').toStdString();
                        ASSERT_TRUE(janela->isVisible()) << "the main window closed";
                        const QByteArray depois = gravado();
                        if (fim.escreve) {
                            EXPECT_EQ(g->Cells(c.coluna, 1), escrito);
                            const int fimCelula = c.offset + (c.palavra ? 2 : 1);
                            for (int i = 16; i < 895; ++i)
                                if (i < c.offset || i >= fimCelula) ASSERT_EQ(depois[i], antes[i]) << "byte " << i;
                            EXPECT_NE(depois.mid(c.offset, fimCelula - c.offset), antes.mid(c.offset, fimCelula - c.offset));
                        } else {
                            EXPECT_EQ(g->Cells(c.coluna, 1), mostrado);
                            EXPECT_EQ(depois, antes);
                        }
                        if (fim.tecla == QStringLiteral("\t")) EXPECT_EQ(vigia.campo, QString(digito));
                    }
                }
            }
        },
        {QStringLiteral("TFormValorDlg")});
    EXPECT_FALSE(laco.PediuSaida);
    EXPECT_TRUE(laco.Caixas.isEmpty()) << laco.Caixas.join(u'\n').toStdString();
}

} // namespace
