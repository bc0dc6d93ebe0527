// A value a tuner enters in a table editor is shown as the map will hold it: what the
// page shows after the entry is what the same page shows once the map is saved, its
// image decoded into a fresh map and the page opened again; the image holds the
// nearest code. Typed values such as 3,400 ms have no tick of their own (the tick
// nearest reads 3.4005 ms) and used to show one value and reopen another.
#include "MapaDeTeste.h"
#include "EuStdCtrlsEdit.h"
#include "ModalHelper.h"
#include "uConfig.h"
#include "uFormAjusteRapido.h"
#include "uFormDwell.h"
#include "uFormIGCorrecaoTPS.h"
#include "uFormIGRotacao.h"
#include "uFormIJMapBancadaA.h"
#include "uFormInjecaoMSDlg.h"
#include "uFormMapaLentaPorTPS.h"
#include "uFormPercentualDlg.h"
#include "uFormPontoDlg.h"
#include "uFormVistas3D.h"
#include "uTabelaEditor.h"
#include "uformCorrecaoPorTensaoBateria.h"

#include <QTest>
#include <functional>
#include <map>

namespace {

using TPagina = std::unique_ptr<TFormTabela>;

// The dialogs' answers.
void Digitado(ModalScript &modal, const QString &ms)
{
    modal.answer([ms](QDialog *d) {
        qobject_cast<TFormInjecaoMSDlg *>(d)->edtMS->setText(ms);
        return int(QDialog::Accepted);
    });
}

void Percentual(ModalScript &modal, int p)
{
    modal.answer([p](QDialog *d) {
        qobject_cast<TformInjecaoPercentualDlg *>(d)->edtPercentual->setText(QString::number(p));
        return int(QDialog::Accepted);
    });
}

// The ignition dialog's field, set as typed there (it keeps two decimals).
void Graus(ModalScript &modal, double graus)
{
    modal.answer([graus](QDialog *d) {
        qobject_cast<TformPontoDlg *>(d)->edtPonto->setValue(graus);
        return int(QDialog::Accepted);
    });
}

class EntradaComoGuardada : public EditorTeste {
protected:
    // The fields of a page: how it opens, where its entry shows, and where the image keeps it.
    struct Campo {
        std::function<TPagina()> abrir;
        std::function<QString(TFormTabela &)> texto;
        int offset;
        bool palavra; // a 16-bit word, else a signed byte
        int inicio, fim; // the image bytes the page writes (its table)
    };

    Campo MapaPrincipalA(int coluna)
    {
        return {[this] { return TPagina(Abrir<TformMapBancadaA>()); },
                [coluna](TFormTabela &f) { return static_cast<TformMapBancadaA &>(f).GridA->Cells(coluna, 1); },
                510 + 2 * coluna, true, 510, 572};
    }
    template <typename F>
    Campo Bancadas(int coluna, int inicio, bool palavra, int entradas)
    {
        const int largura = palavra ? 2 : 1;
        return {[this] { return TPagina(Abrir<F>()); },
                [coluna](TFormTabela &f) { return static_cast<F &>(f).Bancada(true).Grid->Cells(coluna, 1); },
                inicio + largura * coluna, palavra, inicio, inicio + largura * entradas};
    }
    Campo Dwell(int coluna)
    {
        return {[this] { return TPagina(Abrir<TformDwell>()); },
                [coluna](TFormTabela &f) { return static_cast<TformDwell &>(f).Grid->Cells(coluna, 1); },
                104 + 2 * coluna, true, 104, 114};
    }
    // The advance by rpm: a byte of quarter degrees from -15 (read signed here).
    Campo IgnicaoPorRotacao(int coluna)
    {
        return {[this] { return TPagina(Abrir<TformIGRotacao>()); },
                [coluna](TFormTabela &f) { return static_cast<TformIGRotacao &>(f).Grid->Cells(coluna, 1); },
                213 + coluna, false, 213, 313};
    }
    Campo CorrecaoIgnicaoTPS(int coluna)
    {
        return {[this] { return TPagina(Abrir<TFormIGCorrecaoTPS>()); },
                [coluna](TFormTabela &f) { return static_cast<TFormIGCorrecaoTPS &>(f).Grid->Cells(coluna, 1); },
                313 + coluna, false, 313, 324};
    }
    Campo AjusteRapidoIgnicao()
    {
        return {[this] { return TPagina(Abrir<TFormIG_AjusteRapido>()); },
                [](TFormTabela &f) { return static_cast<TFormIG_AjusteRapido &>(f).edtAjusteRapido_Ignicao->text(); },
                739, false, 739, 740};
    }

    // Enters a value through the page, saves, and checks the image and the reopened page.
    // Returns the image saved.
    QByteArray Entrar(const Campo &campo, const std::function<void(TFormTabela &, ModalScript &)> &entrada,
                      const QString &mostrado, int codigo)
    {
        const QByteArray antes = Codificar();
        QString texto;
        {
            TPagina f = campo.abrir();
            ModalScript modal;
            entrada(*f, modal);
            texto = campo.texto(*f);
            f->Salvar();
        }
        EXPECT_EQ(texto, mostrado);
        const QByteArray img = Codificar();
        EXPECT_EQ(CodigoNaImagem(img, campo.offset, campo.palavra), codigo);
        for (int i = 16; i < 895; ++i) {
            if (i >= campo.inicio && i < campo.fim) continue;
            EXPECT_EQ(img[i], antes[i]) << "only the page's table changes, not byte " << i;
        }
        DefinirMapaAtual(MontarMapa(img));
        TPagina reaberto = campo.abrir();
        EXPECT_EQ(campo.texto(*reaberto), texto) << "the saved map, opened again, shows what was shown";
        return img;
    }
};

TEST_F(EntradaComoGuardada, EachPathShowsTheCodeTheImageKeeps)
{
    auto selecionar = [](TGradeTabela *g, int de, int ate) { g->SetSelection({de, 1, ate, 1}); };
    auto dialogoMapa = [&](int coluna, const char *ms) {
        return [=](TFormTabela &f, ModalScript &modal) {
            selecionar(static_cast<TformMapBancadaA &>(f).GridA, coluna, coluna);
            Digitado(modal, QString::fromLatin1(ms));
            static_cast<TformMapBancadaA &>(f).InformarValorA();
        };
    };
    struct Caso {
        const char *nome;
        std::function<void(TZembrax &)> preparar;
        Campo campo;
        std::function<void(TFormTabela &, ModalScript &)> entrada;
        QString mostrado;
        int codigo;
    };
    auto ajusteIgnicao = [](const char *graus) {
        return [graus](TFormTabela &f, ModalScript &) {
            TEuEdit *e = static_cast<TFormIG_AjusteRapido &>(f).edtAjusteRapido_Ignicao;
            e->setText(QString::fromLatin1(graus));
            e->Validate();
        };
    };
    auto ajustePorRotacao = [&](double graus) {
        return [=](TFormTabela &f, ModalScript &modal) {
            auto &p = static_cast<TformIGRotacao &>(f);
            selecionar(p.Grid, 3, 3);
            Graus(modal, graus);
            p.popAjusteDeIgnicao->trigger();
        };
    };
    auto valorCorrecao = [&](double graus) {
        return [=](TFormTabela &f, ModalScript &modal) {
            auto &p = static_cast<TFormIGCorrecaoTPS &>(f);
            selecionar(p.Grid, 2, 2);
            Graus(modal, graus);
            p.InformarValor();
        };
    };
    auto tick = [](int t) { return TicksToMs(uint8_t(t), uint8_t(t >> 8)); };
    auto nada = [](TZembrax &) {};
    const Caso casos[] = {
        // 3.430 ms is 3235.8 ticks: 3236 reads 3.4302
        {"main map, typed 3,430", nada, MapaPrincipalA(3), dialogoMapa(3, "3,430"), "3,430", 3236},
        // 3.400 ms is 3207.5 ticks: 3208 are 3.40048 ms, shown 3,400 (never 3.4005, then 3,401)
        {"main map, typed 3,400", nada, MapaPrincipalA(3), dialogoMapa(3, "3,400"), "3,400", 3208},
        {"main map, typed 3,436", nada, MapaPrincipalA(3), dialogoMapa(3, "3,436"), "3,437", 3242},
        {"main map, a key step of 0.001 ms from 3.3994",
         [&](TZembrax &m) {
             m.Configuracoes.ResolucaoMAPA_A = 1;
             m.Injecao.MapaPrincipal_A[3] = tick(3207);
         },
         MapaPrincipalA(3),
         [&](TFormTabela &f, ModalScript &) {
             auto &p = static_cast<TformMapBancadaA &>(f);
             selecionar(p.GridA, 3, 3);
             QTest::keyClick(p.GridA, Qt::Key_Up);
         },
         "3,400", 3208},
        {"main map, +10 % on 3.0910", [&](TZembrax &m) { m.Injecao.MapaPrincipal_A[3] = tick(2916); }, MapaPrincipalA(3),
         [&](TFormTabela &f, ModalScript &modal) {
             auto &p = static_cast<TformMapBancadaA &>(f);
             selecionar(p.GridA, 3, 3);
             Percentual(modal, 10);
             p.ComandosA.AdicionarPerc->trigger();
         },
         "3,400", 3208},
        {"main map, interpolated from 3.3984 to 3.4026",
         [&](TZembrax &m) {
             m.Injecao.MapaPrincipal_A[2] = tick(3206);
             m.Injecao.MapaPrincipal_A[4] = tick(3210);
         },
         MapaPrincipalA(3),
         [&](TFormTabela &f, ModalScript &) {
             auto &p = static_cast<TformMapBancadaA &>(f);
             selecionar(p.GridA, 2, 4);
             p.ComandosA.Interpolar->trigger();
         },
         "3,400", 3208},
        // 600 us lies between the words 566 (599 us) and 567 (601 us): the even one
        {"idle, typed 0,600", [](TZembrax &m) { m.Configuracoes.LentaPor = tpTPS; },
         Bancadas<TFormMapaLentaPorTPS>(0, 790, true, 8),
         [&](TFormTabela &f, ModalScript &modal) {
             auto &p = static_cast<TFormMapaLentaPorTPS &>(f);
             selecionar(p.Bancada(true).Grid, 0, 0);
             Digitado(modal, QStringLiteral("0,600"));
             emit p.Bancada(true).Grid->DuploClique();
         },
         "0,599", 566},
        // 0.09 ms is 8.49 codes of 0.0106 ms: 8 reads 0.0848
        {"battery, typed 0,09", nada, Bancadas<TformCorrecaoPorTensaoBateria>(2, 205, false, 8),
         [&](TFormTabela &f, ModalScript &modal) {
             auto &p = static_cast<TformCorrecaoPorTensaoBateria &>(f);
             selecionar(p.Grid, 2, 2);
             Digitado(modal, QStringLiteral("0,09"));
             p.InformarValor(true);
         },
         "0,08", 8},
        // 900 us lies between the words 849 (899 us) and 850 (901 us): the even one
        {"dwell, typed 0,9", nada, Dwell(0),
         [&](TFormTabela &f, ModalScript &modal) {
             auto &p = static_cast<TformDwell &>(f);
             selecionar(p.Grid, 0, 0);
             Digitado(modal, QStringLiteral("0,9"));
             p.InformarValor();
         },
         "0,901", 850},
        // the image keeps quarter degrees: the nearest one, as a key step reaches
        {"ignition quick adjustment, typed 1,3", nada, AjusteRapidoIgnicao(), ajusteIgnicao("1,3"), "1,25", 5},
        {"ignition quick adjustment, typed 1,2", nada, AjusteRapidoIgnicao(), ajusteIgnicao("1,2"), "1,25", 5},
        {"ignition quick adjustment, typed -2,9", nada, AjusteRapidoIgnicao(), ajusteIgnicao("-2,9"), "-3", -12},
        // Ignition rounds once, from what was typed to the nearest quarter; a tie goes
        // to the even quarter, as interpolation does.
        {"ignition quick adjustment, typed 12,125", nada, AjusteRapidoIgnicao(), ajusteIgnicao("12,125"), "12", 48},
        {"ignition quick adjustment, typed -0,125", nada, AjusteRapidoIgnicao(), ajusteIgnicao("-0,125"), "0", 0},
        {"ignition quick adjustment, typed 0,625", nada, AjusteRapidoIgnicao(), ajusteIgnicao("0,625"), "0,5", 2},
        {"ignition quick adjustment, typed -12,375", nada, AjusteRapidoIgnicao(), ajusteIgnicao("-12,375"), "-12,5", -50},
        {"ignition quick adjustment, typed 12,13", nada, AjusteRapidoIgnicao(), ajusteIgnicao("12,13"), "12,25", 49},
        // The dialogs keep two decimals: no tie comes through them.
        {"ignition by rpm, its dialog at 12,13", nada, IgnicaoPorRotacao(3), ajustePorRotacao(12.13), "12,25", 109},
        {"ignition by rpm, its dialog at 12,12", nada, IgnicaoPorRotacao(3), ajustePorRotacao(12.12), "12,00", 108},
        {"ignition by rpm, its dialog at -0,13", nada, IgnicaoPorRotacao(3), ajustePorRotacao(-0.13), "-0,25", 59},
        {"ignition correction, its dialog at 12,12", nada, CorrecaoIgnicaoTPS(2), valorCorrecao(12.12), "12,00", 48},
        {"ignition correction, its dialog at -0,13", nada, CorrecaoIgnicaoTPS(2), valorCorrecao(-0.13), "-0,25", -1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        DefinirMapaAtual(MontarMapa(ImagemPadrao()));
        c.preparar(Mapa());
        Entrar(c.campo, c.entrada, c.mostrado, c.codigo);
    }
}

// The ends of the main map's range through the dialog, then the value the page showed
// typed back: the image is the one it was.
TEST_F(EntradaComoGuardada, MainMapEndsAndAValuePutBack)
{
    const QByteArray original = Codificar();
    const Campo campo = MapaPrincipalA(3);
    QString inicial;
    {
        TPagina f = campo.abrir();
        inicial = campo.texto(*f);
    }
    auto digitar = [](const QString &ms) {
        return [ms](TFormTabela &f, ModalScript &modal) {
            auto &p = static_cast<TformMapBancadaA &>(f);
            p.GridA->SetSelection({3, 1, 3, 1});
            Digitado(modal, ms);
            p.InformarValorA();
        };
    };
    Entrar(campo, digitar(QStringLiteral("0")), QStringLiteral("0,000"), 0);
    Entrar(campo, digitar(QStringLiteral("99")), QStringLiteral("69,467"), 0xFFFF);
    const QByteArray devolvido = Entrar(campo, digitar(inicial), inicial, CodigoNaImagem(original, campo.offset, true));
    EXPECT_EQ(devolvido, original);
}

// One held value reads one way: the cell, the dialog's field, its "Atual" and "Máximo"
// and its limit message round it alike, to the decimals the page shows. A cell of 5,751
// used to open with 5,7505 in the field, 5,750 as "Atual" and a range "0,0000 a 69,4671"
// beside "Máximo 69,467".
TEST_F(EntradaComoGuardada, TheCellTheDialogAndItsMessagesShowOneNumber)
{
    Mapa().Injecao.MapaPrincipal_A[3] = TicksToMs(uint8_t(5425), uint8_t(5425 >> 8)); // 5.7505 ms
    const QByteArray antes = Codificar();
    auto f = Abrir<TformMapBancadaA>();
    EXPECT_EQ(f->GridA->Cells(3, 1), QStringLiteral("5,751"));
    f->GridA->SetSelection({3, 1, 3, 1});
    QString campo, atual, maximo, aposLimite;
    ModalScript modal;
    modal.answer([&](QDialog *d) {
        auto *dlg = qobject_cast<TFormInjecaoMSDlg *>(d);
        campo = dlg->edtMS->text();
        atual = dlg->edtMSAtual->text();
        maximo = dlg->edtMSMaximo->text();
        dlg->edtMS->setFocus();
        dlg->edtMS->selectAll();
        QTest::keyClicks(dlg->edtMS, QStringLiteral("99"));
        QTest::keyClick(dlg->edtMS, Qt::Key_Return);
        aposLimite = dlg->edtMS->text();
        // What the field then shows, confirmed, is the bound itself.
        QTest::keyClick(dlg->edtMS, Qt::Key_Return);
        return d->result();
    });
    modal.click(QStringLiteral("Ok"));
    f->InformarValorA();
    EXPECT_EQ(campo, QStringLiteral("5,751"));
    EXPECT_EQ(atual, QStringLiteral("5,751"));
    EXPECT_EQ(maximo, QStringLiteral("69,467"));
    EXPECT_EQ(aposLimite, QStringLiteral("69,467"));
    ASSERT_EQ(modal.shown().size(), 2);
    EXPECT_TRUE(modal.shown()[0].text.contains(QStringLiteral("fora da faixa de 0,000 a 69,467 e foi limitado a 69,467")))
        << modal.shown()[0].text.toStdString();
    EXPECT_EQ(f->GridA->Cells(3, 1), QStringLiteral("69,467"));
    f->Salvar();
    const QByteArray img = Codificar();
    EXPECT_EQ(CodigoNaImagem(img, 516, true), 0xFFFF);
    for (int i = 16; i < 895; ++i) {
        if (i != 516 && i != 517) {
            EXPECT_EQ(img[i], antes[i]) << "byte " << i;
        }
    }
}

// Every grid that shows a value the map holds in injector ticks shows it rounded once to its
// decimals: 708 ticks are 0,75048 ms, shown 0,750 (the fuel map showed 0,751, from 0,7505),
// and the 3-D views round the rpm correction of those ticks once too. The page's legend and
// the value dialog read the same.
TEST_F(EntradaComoGuardada, EveryGridShowsAHeldValueRoundedOnce)
{
    const auto tick = [](int t) { return TicksToMs(uint8_t(t), uint8_t(t >> 8)); };
    const auto mapaPrincipal = [](bool a) {
        return [a](TFormTabela &f) { return (a ? static_cast<TformMapBancadaA &>(f).GridA : static_cast<TformMapBancadaA &>(f).GridB)->Cells(3, 1); };
    };
    // The view's cell of rpm row 4 (grid row 5) and MAP or TPS column 3.
    const auto vista = [](TFormTabela &f) { return static_cast<TFormVista3D &>(f).Grid->Cells(3, 5); };
    struct Caso {
        const char *nome;
        std::function<void(TZembrax &)> preparar;
        std::function<TPagina()> abrir;
        std::function<QString(TFormTabela &)> celula;
        QString mostrado;
    };
    const auto bancadaB = [](TZembrax &m) {
        m.Configuracoes.TipoInjecao = tpMultiponto;
        m.Configuracoes.TipoBancada = tpAB_Independentes;
    };
    const Caso casos[] = {
        {"main map", [&](TZembrax &m) { m.Injecao.MapaPrincipal_A[3] = tick(708); },
         [this] { return TPagina(Abrir<TformMapBancadaA>()); }, mapaPrincipal(true), "0,750"},
        {"main map, bank B",
         [&](TZembrax &m) {
             bancadaB(m);
             m.Injecao.MapaPrincipal_B[3] = tick(708);
         },
         [this] { return TPagina(Abrir<TformMapBancadaA>()); }, mapaPrincipal(false), "0,750"},
        {"main map by TPS",
         [&](TZembrax &m) {
             m.Configuracoes.MapaPrincipal = tpTPS;
             m.Injecao.TPS_A[3] = tick(708);
             m.Injecao.TPS_ACopia[3] = tick(708);
         },
         [this] { return TPagina(Abrir<TformMapBancadaA>()); }, mapaPrincipal(true), "0,750"},
        {"3-D view",
         [&](TZembrax &m) {
             m.Injecao.MapaPrincipal_A[3] = tick(708);
             m.Injecao.InjecaoXRPM[4] = 0;
             m.Injecao.AjusteRapidoMapaPrincipalA = 0;
         },
         [this] { return TPagina(Abrir<TformInjecaoBancadaA>()); }, vista, "0,750"},
        // 715 ticks + 20 % are 0,90948 ms: 0,909, where 0,7579 + 20 % read 0,9095 and showed 0,910
        {"3-D view, with the rpm correction",
         [&](TZembrax &m) {
             m.Injecao.MapaPrincipal_A[3] = tick(715);
             m.Injecao.InjecaoXRPM[4] = 20;
             m.Injecao.AjusteRapidoMapaPrincipalA = 0;
         },
         [this] { return TPagina(Abrir<TformInjecaoBancadaA>()); }, vista, "0,909"},
        {"3-D view, bank B",
         [&](TZembrax &m) {
             bancadaB(m);
             m.Injecao.MapaPrincipal_B[3] = tick(708);
             m.Injecao.InjecaoXRPM[4] = 0;
             m.Injecao.AjusteRapidoMapaPrincipalB = 0;
         },
         [this] { return TPagina(Abrir<TFormInjecaoBancadaB>()); }, vista, "0,750"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        DefinirMapaAtual(MontarMapa(ImagemPadrao()));
        c.preparar(Mapa());
        TPagina f = c.abrir();
        EXPECT_EQ(c.celula(*f), c.mostrado);
    }

    // The page's legend, and the dialog Enter opens on the cell.
    DefinirMapaAtual(MontarMapa(ImagemPadrao()));
    Mapa().Injecao.MapaPrincipal_A[3] = tick(708);
    Mapa().Injecao.AjusteRapidoMapaPrincipalA = 0;
    auto f = Abrir<TformMapBancadaA>();
    f->GridA->setFocus();
    f->GridA->SetSelection({3, 1, 3, 1});
    f->AtualizarLegenda();
    EXPECT_TRUE(f->lbLegenda->text().contains(QStringLiteral("| 0,750 T.I"))) << f->lbLegenda->text().toStdString();
    QString campo, atual;
    ModalScript modal;
    modal.answer([&](QDialog *d) {
        auto *dlg = qobject_cast<TFormInjecaoMSDlg *>(d);
        campo = dlg->edtMS->text();
        atual = dlg->edtMSAtual->text();
        return int(QDialog::Rejected);
    });
    QTest::keyClick(f->GridA, Qt::Key_Return);
    EXPECT_EQ(campo, QStringLiteral("0,750"));
    EXPECT_EQ(atual, QStringLiteral("0,750"));
}

} // namespace
