// The main injection map editor on a map decoded from the default image.
#include "MapaDeTeste.h"
#include "ModalHelper.h"
#include "uConfigLocal.h"
#include "uCores.h"
#include "uFormCorrecaoPorRotacao.h"
#include "uFormIJMapBancadaA.h"
#include "uFormInjecaoMSDlg.h"
#include "uFormPercentualDlg.h"
#include "uGeradorMapa.h"
#include "uTabelaEditor.h"
#include "EuStdCtrlsEdit.h"

#include <QAction>
#include <QFontMetrics>
#include <cmath>
#include <QLabel>
#include <QTest>
#include <memory>

namespace {

// Fixture for the injection map page. Each test sets the map's configuration and tables before
// calling Abrir, because SetAtivar reloads the page only when it holds no edits, and later writes
// to the map stay unseen until then.
class MapaInjecao : public EditorTeste {
protected:
    TConfiguracoes &Cfg() { return Mapa().Configuracoes; }
    // Of the combinations tried in BankBOnlyForMultipointInjectionWithIndependentBanks, only
    // multipoint injection with independent banks shows bank B's grid, so every test that touches
    // bank B calls this before Abrir.
    void BancadaB()
    {
        Cfg().TipoInjecao = tpMultiponto;
        Cfg().TipoBancada = tpAB_Independentes;
    }
    // Reassigning the unique_ptr destroys any page already open, so a test can change the
    // configuration and reopen within one body.
    void Abrir()
    {
        form = std::make_unique<TformMapBancadaA>();
        Mostrar(form.get());
    }
    // a picks bank A's grid, otherwise bank B's; row 0 holds the column headers and row 1 the
    // times.
    TGradeTabela &Grade(bool a) { return a ? *form->GridA : *form->GridB; }
    // The text the grid shows, which carries the quick adjustment of the bank.
    QString Mostrado(bool a, int c) { return Grade(a).Cells(c, 1); }
    // The text of the hidden table that edits act on, without the quick adjustment.
    QString Oculto(bool a, int c) { return form->Tabela(a).Texto(0, c); }
    void Selecionar(bool a, int de, int ate) { Grade(a).SetSelection({de, 1, ate, 1}); }
    // Each bank has its own set of actions, so a command fired on one bank can be checked against
    // the other.
    TformMapBancadaA::TComandos &Comandos(bool a) { return a ? form->ComandosA : form->ComandosB; }
    // Entry i of the bank's MAP table, before the page opens.
    void Valor(bool a, int i, const char *ms)
    {
        (a ? Mapa().Injecao.MapaPrincipal_A : Mapa().Injecao.MapaPrincipal_B)[i] = Currency::fromString(ms);
    }
    // Keeps only the four injection-time tables so that comparisons ignore the rest of the image.
    // Each TPS table is 42 bytes, or 21 two-byte words. The MAP block is 124 bytes: 31 words for
    // bank A, then 31 for bank B, so bank B's MAP table starts at 510 + 62 = 572.
    QByteArray Tabelas(const QByteArray &img)
    {
        // bank B by TPS, bank A and B by MAP, bank A by TPS
        return img.mid(116, 42) + img.mid(510, 124) + img.mid(648, 42);
    }

    // "Adicionar ( % )" of bank A on the selection, the dialog answered with p.
    void AdicionarPercentualA(const QString &p)
    {
        // The scripted answer runs when the dialog opens modally inside trigger, so it has to be
        // queued before the action fires.
        ModalScript modal;
        modal.answer([p](QDialog *d) {
            qobject_cast<TformInjecaoPercentualDlg *>(d)->edtPercentual->setText(p);
            return int(QDialog::Accepted);
        });
        form->ComandosA.AdicionarPerc->trigger();
    }

    std::unique_ptr<TformMapBancadaA> form;
};

TEST_F(MapaInjecao, ColumnsHeadersAndLabelsOfEachLayout)
{
    struct Caso {
        TTipoMapa tipo;
        int pressao;
        int colunas;
        QString cabecalho10, ultimo, rotuloUltimo, titulo;
    };
    const QString tituloMAP = QStringLiteral("MAP - Pressão absoluta no coletor (bar)");
    const QString tituloTPS = QStringLiteral("TPS - posição de abertura de borboleta");
    // Pure MAP columns grow with the maximum pressure, 20 columns at 2 bar and 31 at 6 bar. The
    // TPS and MAP_TPS layouts use 21 columns from 0% to 100%, so their header at column 10 is 50%.
    const Caso casos[] = {
        {tpMAP, 2, 20, "0,20", "2,00", "2,00", tituloMAP},
        {tpMAP, 6, 31, "0,20", "6,00", "6,00", tituloMAP},
        {tpTPS, 2, 21, "50%", "100%", "100%", tituloTPS},
        {tpMAP_TPS, 6, 21, "50%", "100%", "100%", tituloTPS},
    };
    for (const Caso &c : casos) {
        Cfg().MapaPrincipal = c.tipo;
        Cfg().PressaoMaxima = Currency(c.pressao);
        Abrir();
        SCOPED_TRACE(c.colunas);
        EXPECT_EQ(form->GridA->ColCount(), c.colunas);
        EXPECT_EQ(form->TabelaA.Colunas(), c.colunas);
        // Only the pure MAP layout starts its headers at -0,90 bar; the others start at 0%.
        EXPECT_EQ(form->GridA->Cells(0, 0), c.tipo == tpMAP ? QStringLiteral("-0,90") : QStringLiteral("0%"));
        EXPECT_EQ(form->GridA->Cells(10, 0), c.cabecalho10);
        EXPECT_EQ(form->GridA->Cells(c.colunas - 1, 0), c.ultimo);
        ASSERT_EQ(form->SeriesMapA->Count(), c.colunas);
        EXPECT_EQ(form->SeriesMapA->Rotulo(c.colunas - 1), c.rotuloUltimo);
        EXPECT_EQ(form->ChartMapA->Modelo().EixoX().Titulo(), c.titulo);
    }
    // The header caption carries 13 leading spaces before the title.
    EXPECT_EQ(form->Header->Caption(), QString(13, u' ') + QStringLiteral("Mapa principal de injeção"));
}

TEST_F(MapaInjecao, BankBOnlyForMultipointInjectionWithIndependentBanks)
{
    struct Caso {
        TTipoInjecao injecao;
        TTipoBancada bancada;
        bool visivel;
    };
    // Only the first combination shows bank B. In the others the panel is hidden and bank B's
    // series and grid are left with no columns.
    const Caso casos[] = {{tpMultiponto, tpAB_Independentes, true},
                          {tpMultiponto, tpAB_Simultanea, false},
                          {tpSemisequencial, tpAB_Independentes, false}};
    for (const Caso &c : casos) {
        Cfg().TipoInjecao = c.injecao;
        Cfg().TipoBancada = c.bancada;
        Abrir();
        EXPECT_EQ(form->pnlBottomB->isVisible(), c.visivel);
        EXPECT_EQ(form->SeriesMapB->Count(), c.visivel ? 31 : 0);
        EXPECT_EQ(form->GridB->ColCount(), c.visivel ? 31 : 0);
    }
}

TEST_F(MapaInjecao, LoadsWholeMicrosecondsAndPadsAShortList)
{
    BancadaB();
    Valor(true, 0, "1.06");
    Valor(true, 1, "0");
    Valor(true, 2, "5.4632");
    // An empty bank B list still yields 31 columns, each holding 0,000.
    Mapa().Injecao.MapaPrincipal_B.Clear();
    Abrir();
    // Times show with three decimals and a comma; 5.4632 is cut to 5,463.
    EXPECT_EQ(Oculto(true, 0), QStringLiteral("1,060"));
    EXPECT_EQ(Oculto(true, 1), QStringLiteral("0,000"));
    EXPECT_EQ(Oculto(true, 2), QStringLiteral("5,463"));
    EXPECT_EQ(Mostrado(true, 2), QStringLiteral("5,463"));
    EXPECT_EQ(Oculto(false, 30), QStringLiteral("0,000"));

    TList<Currency> &a = Mapa().Injecao.MapaPrincipal_A;
    a.Clear();
    // With a two-entry list, the last entry fills the remaining columns, so column 30 shows 3,500.
    a.Add(Currency::fromString("1.5"));
    a.Add(Currency::fromString("3.5"));
    Abrir();
    EXPECT_EQ(Oculto(true, 1), QStringLiteral("3,500"));
    EXPECT_EQ(Oculto(true, 30), QStringLiteral("3,500"));
}

TEST_F(MapaInjecao, AnUneditedLoadAndSaveKeepsTheImagesInjectionTimes)
{
    BancadaB();
    // For both layouts, saving an unedited page gives back the default image's bytes in all four
    // tables.
    for (TTipoMapa tipo : {tpMAP, tpTPS}) {
        Cfg().MapaPrincipal = tipo;
        Abrir();
        form->Salvar();
        EXPECT_EQ(Tabelas(Codificar()), Tabelas(ImagemPadrao())) << tipo;
    }
}

TEST_F(MapaInjecao, SaveWritesTheShownColumnsAsTheyAreAndKeepsTheOthers)
{
    // At 2 bar the page shows 20 columns, yet the saved list keeps 31 entries, and column 25,
    // which is not shown, keeps 7.777.
    Cfg().PressaoMaxima = Currency(2);
    Valor(true, 0, "1.06");
    Valor(true, 1, "0");
    Valor(true, 25, "7.777");
    Abrir();
    // The page is marked as edited before Salvar, and after the save the flag is expected to be
    // clear.
    form->SetTemAlteracao(true);
    form->Salvar();
    const TList<Currency> &a = Mapa().Injecao.MapaPrincipal_A;
    ASSERT_EQ(a.Count(), 31);
    EXPECT_EQ(a[0], Currency::fromString("1.06"));
    EXPECT_EQ(a[1], Currency());
    EXPECT_EQ(a[25], Currency::fromString("7.777"));
    EXPECT_FALSE(form->TemAlteracao());
}

TEST_F(MapaInjecao, EditsReachTheTableOfTheLayoutAndItsImageWord)
{
    struct Caso {
        TTipoMapa tipo;
        bool a;
        int offset; // image word of column 3
    };
    // MAP writes bank A at 510 and bank B at 572; TPS writes bank A at 648 and bank B at 116.
    // Column 3 is 2 × 3 = 6 bytes into its table.
    const Caso casos[] = {{tpMAP, true, 510 + 6}, {tpMAP, false, 572 + 6}, {tpTPS, true, 648 + 6}, {tpTPS, false, 116 + 6}};
    for (const Caso &c : casos) {
        DefinirMapaAtual(MontarMapa(ImagemPadrao()));
        BancadaB();
        Cfg().MapaPrincipal = c.tipo;
        const QByteArray antes = Codificar();
        Abrir();
        Selecionar(c.a, 3, 3);
        ModalScript modal;
        modal.answer([](QDialog *d) {
            qobject_cast<TFormInjecaoMSDlg *>(d)->edtMS->setText(QStringLiteral("5"));
            return int(QDialog::Accepted);
        });
        c.a ? form->InformarValorA() : form->InformarValorB();
        form->Salvar();
        const QByteArray img = Codificar();
        // 5 ms is 4716.98 ticks of 1.06 us: 4717
        EXPECT_EQ(uint8_t(img[c.offset]), 0x6D) << c.offset;
        // 4717 is 0x126D, stored low byte first: 0x6D, then 0x12.
        EXPECT_EQ(uint8_t(img[c.offset + 1]), 0x12) << c.offset;
        // The other layout's table is not touched.
        const int outro = c.tipo == tpMAP ? (c.a ? 648 : 116) + 6 : (c.a ? 510 : 572) + 6;
        EXPECT_EQ(img.mid(outro, 2), antes.mid(outro, 2));
    }
}

TEST_F(MapaInjecao, KeyStepsByTheBanksResolutionWithinZeroToFourteen)
{
    BancadaB();
    struct Caso {
        bool a;
        uint8_t resolucao;
        const char *inicio;
        int tecla;
        Qt::KeyboardModifiers mod;
        QString esperado;
    };
    // At resolution 22, Up moves 5 to 5,020, while Shift with keypad plus moves it to 5,040. Down
    // from 0.01 stops at 0, and Shift+Up from 13.99 stops at 14. A letter key changes nothing and
    // leaves the page unedited.
    const Caso casos[] = {
        {true, 40, "13.99", Qt::Key_Up, Qt::ShiftModifier, "14,000"}, // the tick nearest 14 ms, 14.00048
        {true, 40, "0.01", Qt::Key_Down, Qt::NoModifier, "0,000"},
        {true, 22, "5", Qt::Key_Up, Qt::NoModifier, "5,020"},
        {true, 22, "5", Qt::Key_Plus, Qt::KeypadModifier | Qt::ShiftModifier, "5,040"},
        {false, 1, "5", Qt::Key_Minus, Qt::NoModifier, "4,999"},
        {false, 7, "5", Qt::Key_Equal, Qt::NoModifier, "5,040"},
        {false, 1, "5", Qt::Key_A, Qt::NoModifier, "5,000"},
    };
    for (const Caso &c : casos) {
        (c.a ? Cfg().ResolucaoMAPA_A : Cfg().ResolucaoMAPA_B) = c.resolucao;
        // Columns 2 to 4 start equal, so column 2, outside the selection, shows that the key
        // changed only columns 3 and 4.
        for (int i = 2; i <= 4; ++i) Valor(c.a, i, c.inicio);
        Abrir();
        Selecionar(c.a, 3, 4);
        QTest::keyClick(&Grade(c.a), Qt::Key(c.tecla), c.mod);
        SCOPED_TRACE(c.esperado.toStdString());
        EXPECT_EQ(Oculto(c.a, 3), c.esperado);
        EXPECT_EQ(Oculto(c.a, 4), c.esperado);
        EXPECT_EQ(Oculto(c.a, 2), TextoMS(Currency::fromString(c.inicio)));
        EXPECT_EQ(form->TemAlteracao(), c.tecla != Qt::Key_A);
    }
}

TEST_F(MapaInjecao, ShownRowsCarryTheQuickAdjustmentWhileEditsActOnTheHiddenRows)
{
    BancadaB();
    Cfg().DeadTimeA = Currency(1);
    Cfg().DeadTimeB = Currency(1);
    Cfg().ResolucaoMAPA_A = 1;
    Mapa().Injecao.AjusteRapidoMapaPrincipalA = 10;
    Mapa().Injecao.AjusteRapidoMapaPrincipalB = -10;
    Valor(true, 0, "5");
    Valor(true, 1, "0.5");
    Valor(false, 0, "5");
    Abrir();
    // The shown time is dead time + (hidden − dead time) × (1 + adjustment). For bank A that is (5
    // − 1) × 1.10 + 1 = 5,400; for bank B it is (5 − 1) × 0.90 + 1 = 4,600. A time below the dead
    // time is shown unchanged.
    EXPECT_EQ(Mostrado(true, 0), QStringLiteral("5,400"));
    EXPECT_EQ(Oculto(true, 0), QStringLiteral("5,000"));
    EXPECT_EQ(Mostrado(true, 1), QStringLiteral("0,500")); // below the dead time
    EXPECT_EQ(Mostrado(false, 0), QStringLiteral("4,600"));

    Selecionar(true, 0, 0);
    // At resolution 1, Up raises the hidden 5,000 to 5,001. The shown time becomes 4.001 × 1.1 + 1
    // = 5.4011, displayed as 5,401, and the chart series follows the shown value.
    QTest::keyClick(form->GridA, Qt::Key_Up);
    EXPECT_EQ(Oculto(true, 0), QStringLiteral("5,001"));
    EXPECT_EQ(Mostrado(true, 0), QStringLiteral("5,401"));
    EXPECT_DOUBLE_EQ(form->SeriesMapA->YValue(0), 5.401);
    EXPECT_EQ(Mapa().Injecao.MapaPrincipal_A[0], Currency(5)); // nothing reaches the map before Salvar
}

TEST_F(MapaInjecao, PercentageCommandsActOnTheirOwnBankAndKeepToTheTickWord)
{
    BancadaB();
    struct Caso {
        bool a;
        bool adicao;
        int percentual;
        const char *inicio;
        QString esperado;
        QString aviso; // the box about the cells limited to the range, when any
    };
    // 1.234 × 1.10 = 1.3574 gives 1,357. 5 − 50% = 2.5 is kept as the nearest tick. 30 + 200% = 90
    // passes 69,467, the largest word, 65535 × 1.06 us, so both cells are capped and the box
    // counts 2. 10 − 200% = −10 is floored at 0.
    const Caso casos[] = {
        {true, true, 10, "1.234", "1,357", {}},
        {false, true, 10, "1.234", "1,357", {}},
        {true, false, 50, "5", "2,499", {}}, // the tick nearest 2.5 ms, 2.49948
        {false, false, 10, "5", "4,500", {}},
        {true, true, 200, "10", "30,000", {}},
        {false, true, 200, "30", "69,467",
         "2 células ficariam fora da faixa de 0,000 a 69,467 e foram limitadas ao máximo de 69,467."},
        {true, false, 200, "10", "0,000",
         "2 células ficariam fora da faixa de 0,000 a 69,467 e foram limitadas ao mínimo de 0,000."},
    };
    for (const Caso &c : casos) {
        // Both banks start equal, so the other bank's column 2 can be checked as untouched.
        for (bool b : {true, false})
            for (int i = 2; i <= 3; ++i) Valor(b, i, c.inicio);
        Abrir();
        Selecionar(c.a, 2, 3);
        ModalScript modal;
        modal.answer([&](QDialog *d) {
            auto *dlg = qobject_cast<TformInjecaoPercentualDlg *>(d);
            EXPECT_TRUE(dlg->Header->Caption().endsWith(c.adicao ? QStringLiteral(" Adicionar") : QStringLiteral(" Diminuir")));
            dlg->edtPercentual->setText(QString::number(c.percentual));
            return int(QDialog::Accepted);
        });
        // The warning box opens after the percentage dialog, so its answer is queued second;
        // modal.shown then counts two modals.
        if (!c.aviso.isEmpty()) modal.click(QStringLiteral("Ok"));
        (c.adicao ? Comandos(c.a).AdicionarPerc : Comandos(c.a).DiminuirPerc)->trigger();
        SCOPED_TRACE(c.esperado.toStdString());
        EXPECT_EQ(modal.shown().size(), c.aviso.isEmpty() ? 1 : 2);
        if (!c.aviso.isEmpty()) {
            EXPECT_EQ(modal.last().text, c.aviso);
        }
        EXPECT_EQ(Oculto(c.a, 2), c.esperado);
        EXPECT_EQ(Oculto(c.a, 3), c.esperado);
        EXPECT_EQ(Oculto(!c.a, 2), TextoMS(Currency::fromString(c.inicio)));
    }

    // A rejected dialog leaves column 2 at the 0,000 that the last case left.
    ModalScript modal;
    modal.result(QDialog::Rejected);
    Comandos(true).AdicionarPerc->trigger();
    EXPECT_EQ(Oculto(true, 2), QStringLiteral("0,000"));
}

TEST_F(MapaInjecao, ValueDialogStartsFromTheHiddenValueAndKeepsTheResultInRange)
{
    BancadaB();
    Mapa().Injecao.AjusteRapidoMapaPrincipalA = 10;
    // Every column is 5 with a 10% adjustment, so a dialog FValor of 5 shows that the dialog
    // starts from the hidden value, not the shown one.
    for (int i = 0; i < 31; ++i) Valor(true, i, "5");
    Abrir();
    Selecionar(true, 2, 3);
    ModalScript modal;
    modal.answer([](QDialog *d) {
        auto *dlg = qobject_cast<TFormInjecaoMSDlg *>(d);
        EXPECT_DOUBLE_EQ(dlg->FValor, 5.0);
        EXPECT_TRUE(dlg->FBancadaA);
        // The limit it states is the one it applies.
        EXPECT_EQ(dlg->edtMSMaximo->text(), QStringLiteral("69,467"));
        dlg->edtMS->setText(QStringLiteral("80"));
        return int(QDialog::Accepted);
    });
    // Return opens the value dialog on the selection. The typed 80 is above 69,467, so both
    // selected columns take the limit, column 4 keeps 5, and the cursor ends on column 3.
    QTest::keyClick(form->GridA, Qt::Key_Return);
    EXPECT_EQ(Oculto(true, 2), QStringLiteral("69,467"));
    EXPECT_EQ(Oculto(true, 3), QStringLiteral("69,467"));
    EXPECT_EQ(Oculto(true, 4), QStringLiteral("5,000"));
    EXPECT_EQ(form->GridA->Col(), 3);
    EXPECT_TRUE(form->TemAlteracao());

    // A digit on bank B opens bank B's dialog; Cancel changes nothing.
    form->SetTemAlteracao(false);
    Selecionar(false, 30, 30);
    modal.answer([](QDialog *d) {
        EXPECT_FALSE(qobject_cast<TFormInjecaoMSDlg *>(d)->FBancadaA);
        return int(QDialog::Rejected);
    });
    // A digit key also opens the value dialog, here bank B's. Cancel leaves the hidden text equal
    // to the map value cut to three decimals, and the edit flag stays off.
    QTest::keyClick(form->GridB, Qt::Key_7, Qt::NoModifier);
    EXPECT_EQ(Oculto(false, 30), TextoMS(Mapa().Injecao.MapaPrincipal_B[30].truncTo(3)));
    EXPECT_FALSE(form->TemAlteracao());

    // On the last column the cursor stays there.
    Selecionar(true, 30, 30);
    modal.answer([](QDialog *d) {
        qobject_cast<TFormInjecaoMSDlg *>(d)->edtMS->setText(QStringLiteral("1,5"));
        return int(QDialog::Accepted);
    });
    // A double click opens the same dialog, and a comma decimal such as "1,5" is read as 1.5.
    emit form->GridA->DuploClique();
    EXPECT_EQ(Oculto(true, 30), QStringLiteral("1,500"));
    EXPECT_EQ(form->GridA->Col(), 30);
}

TEST_F(MapaInjecao, RepeatFillsTheSelectionWithTheValueOnItsLeft)
{
    for (int i = 0; i < 31; ++i) Valor(true, i, "1");
    // Column 2's 2.5 is kept as the nearest tick, 2.49948, and its text 2,499 is copied into
    // columns 3 to 5; column 6 keeps 1,000.
    Valor(true, 2, "2.5");
    Abrir();
    Selecionar(true, 3, 5);
    Comandos(true).RepetirUltimoValor->trigger();
    // the tick nearest 2.5 ms, 2.49948
    for (int c = 3; c <= 5; ++c) EXPECT_EQ(Oculto(true, c), QStringLiteral("2,499"));
    EXPECT_EQ(Oculto(true, 6), QStringLiteral("1,000"));

    // A selection that starts at column 0 has no value on its left, so nothing changes and the
    // page stays unedited.
    Selecionar(true, 0, 2);
    form->SetTemAlteracao(false);
    Comandos(true).RepetirUltimoValor->trigger();
    EXPECT_EQ(Oculto(true, 1), QStringLiteral("1,000"));
    EXPECT_FALSE(form->TemAlteracao());
}

// Commands and the dialog keep to what the image's tick word holds (the step keys keep
// to 14 ms): each result reaches the saved image, the other banks' words untouched.
TEST_F(MapaInjecao, ResultsAboveFourteenMillisecondsReachTheImage)
{
    BancadaB();
    struct Caso {
        const char *nome;
        bool a;
        int coluna;
        const char *inicio; // the column and the one on its left
        std::function<void(TformMapBancadaA &, ModalScript &)> acao;
        QString texto;
        uint16_t palavra; // the nearest tick of 1.06 us
    };
    // percentual builds an action that answers the percentage dialog with p and fires "Adicionar (
    // % )" on bank a.
    auto percentual = [](bool a, int p) {
        return [a, p](TformMapBancadaA &f, ModalScript &modal) {
            modal.answer([p](QDialog *d) {
                qobject_cast<TformInjecaoPercentualDlg *>(d)->edtPercentual->setText(QString::number(p));
                return int(QDialog::Accepted);
            });
            (a ? f.ComandosA : f.ComandosB).AdicionarPerc->trigger();
        };
    };
    // dialogo builds an action that answers the value dialog with texto and opens bank a's value
    // entry.
    auto dialogo = [](bool a, const char *texto) {
        return [a, texto](TformMapBancadaA &f, ModalScript &modal) {
            modal.answer([texto](QDialog *d) {
                qobject_cast<TFormInjecaoMSDlg *>(d)->edtMS->setText(QLatin1String(texto));
                return int(QDialog::Accepted);
            });
            a ? f.InformarValorA() : f.InformarValorB();
        };
    };
    // Expected words in ticks of 1.06 us: 14.3 ms gives 13490.57, so 13491; 16.18 ms gives
    // 15264.15, so 15264; 20 ms gives 18867.92, so 18868. Anything beyond 69,467 ms is capped at
    // 0xFFFF.
    const Caso casos[] = {
        {"+10 % on 13 ms", true, 6, "13", percentual(true, 10), "14,300", 13491}, // 14.30046 ms
        {"repeat 16.18 ms", false, 6, "16.18",
         [](TformMapBancadaA &f, ModalScript &) { f.ComandosB.RepetirUltimoValor->trigger(); }, "16,180", 15264},
        {"typed 20 ms", true, 6, "5", dialogo(true, "20"), "20,000", 18868},
        {"typed past the word", false, 6, "5", dialogo(false, "99"), "69,467", 0xFFFF},
        {"+200 % past the word", true, 30, "30",
         [&](TformMapBancadaA &f, ModalScript &modal) {
             modal.answer([](QDialog *d) {
                 qobject_cast<TformInjecaoPercentualDlg *>(d)->edtPercentual->setText(QStringLiteral("200"));
                 return int(QDialog::Accepted);
             });
             modal.click(QStringLiteral("Ok"));
             f.ComandosA.AdicionarPerc->trigger();
             EXPECT_EQ(modal.last().text,
                       QStringLiteral("1 célula ficaria fora da faixa de 0,000 a 69,467 "
                                      "e foi limitada ao máximo de 69,467."));
         },
         "69,467", 0xFFFF},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        DefinirMapaAtual(MontarMapa(ImagemPadrao()));
        BancadaB();
        // The column and its left neighbour both start at inicio, so the repeat case copies a
        // known value.
        Valor(c.a, c.coluna - 1, c.inicio);
        Valor(c.a, c.coluna, c.inicio);
        Abrir();
        // Saving before acting fixes the baseline image, so only the word that was acted on can
        // differ.
        form->Salvar();
        const QByteArray antes = Codificar();
        Selecionar(c.a, c.coluna, c.coluna);
        ModalScript modal;
        c.acao(*form, modal);
        EXPECT_EQ(Oculto(c.a, c.coluna), c.texto);
        form->Salvar();
        const QByteArray img = Codificar();
        // Each MAP word is two bytes, low byte first, at the bank's table start plus twice the
        // column.
        const int palavra = (c.a ? 510 : 572) + 2 * c.coluna;
        EXPECT_EQ(uint8_t(img[palavra]), c.palavra & 0xFF);
        EXPECT_EQ(uint8_t(img[palavra + 1]), c.palavra >> 8);
        // Removing that word from both images leaves every other byte of the four tables to
        // compare.
        QByteArray outras = img, outrasAntes = antes;
        outras.remove(palavra, 2);
        outrasAntes.remove(palavra, 2);
        EXPECT_EQ(Tabelas(outras), Tabelas(outrasAntes));
    }
}

// A map from the program's own generator, 4000 rpm: its 2.0 bar column holds 18.70 ms,
// and +5 % reaches the saved image as 19.635 ms (within the tick it is kept in).
TEST_F(MapaInjecao, PercentageOnAGeneratedMapGoesPastFourteenMilliseconds)
{
    TGeradorMapa entradas;
    entradas.RotacaoMaxima = 4000;
    DefinirMapaAtual(GerarMapaBase(entradas).Mapa);
    const Currency umTick = Currency::fromRaw(106);
    // perto accepts a difference of at most umTick either way, since the image keeps only whole
    // ticks.
    auto perto = [umTick](Currency a, const char *b) {
        const Currency d = a - Currency::fromString(b);
        return d <= umTick && -d <= umTick;
    };
    Abrir();
    // Column 19 of the generated 4000 rpm map is about 18.70 ms. After +5% it should be 18.70 ×
    // 1.05 = 19.635.
    EXPECT_TRUE(perto(form->TabelaA.Valor(0, 19), "18.70")) << Oculto(true, 19).toStdString();
    Selecionar(true, 19, 19);
    AdicionarPercentualA(QStringLiteral("5"));
    form->Salvar();
    const QByteArray img = Codificar();
    // Decoding the saved image checks the value that reached the image, not the page's table.
    const std::unique_ptr<TZembrax> lido = MontarMapa(img);
    EXPECT_TRUE(perto(lido->Injecao.MapaPrincipal_A[19], "19.635"))
        << lido->Injecao.MapaPrincipal_A[19].toString().toStdString();
}

TEST_F(MapaInjecao, InterpolationStepsInRoundedThousandths)
{
    struct Caso {
        int esq, dir;
        const char *primeiro, *ultimo;
        QStringList esperado; // from esq
    };
    // A step of 1/3 gives 2,333, 2,666 and 2,999, so the rounded step is added each time rather
    // than recomputed. Equal ends change nothing and leave the page unedited.
    const Caso casos[] = {
        {0, 3, "2", "3", {"2,000", "2,333", "2,666", "2,999"}},
        // 0.076 / 30 = 0.00253...: the step is 0.003, not the 0.002 of a rounded quotient
        {0, 30, "0", "0.076", {"0,000", "0,003", "0,006"}},
        {4, 4, "9", "9", {"9,000"}},
    };
    for (const Caso &c : casos) {
        // All columns start at 9, so column 30, outside every selection, must still show 9,000.
        for (int i = 0; i < 31; ++i) Valor(true, i, "9");
        Valor(true, c.esq, c.primeiro);
        Valor(true, c.dir, c.ultimo);
        Abrir();
        Selecionar(true, c.esq, c.dir);
        Comandos(true).Interpolar->trigger();
        for (int k = 0; k < c.esperado.size(); ++k) EXPECT_EQ(Oculto(true, c.esq + k), c.esperado[k]) << k;
        EXPECT_EQ(form->TemAlteracao(), c.dir > c.esq);
    }
    EXPECT_EQ(Oculto(true, 30), QStringLiteral("9,000"));
}

TEST_F(MapaInjecao, StepCommandsOfBankAMoveTheCursorThoseOfBankBDoNot)
{
    BancadaB();
    Cfg().ResolucaoMAPA_A = 22;
    Cfg().ResolucaoMAPA_B = 22;
    for (bool a : {true, false})
        for (int i = 0; i < 31; ++i) Valor(a, i, "5");
    Abrir();
    // On bank A, Adicionar raises each selected cell by one step (5 to 5,020 at resolution 22),
    // and the selection then rests on column 3.
    Selecionar(true, 2, 4);
    Comandos(true).Adicionar->trigger();
    EXPECT_EQ(Oculto(true, 4), QStringLiteral("5,020"));
    EXPECT_EQ(form->GridA->ColunasSelecionadas(), (QList<int>{3}));

    // On the last column the cursor cannot move on, so it stays on 30.
    Selecionar(true, 30, 30);
    Comandos(true).Diminuir->trigger();
    EXPECT_EQ(Oculto(true, 30), QStringLiteral("4,980"));
    EXPECT_EQ(form->GridA->Col(), 30);

    // Bank B's step commands leave its selection at {2, 3, 4}, and bank A's cells keep their
    // values.
    Selecionar(false, 2, 4);
    Comandos(false).Diminuir->trigger();
    EXPECT_EQ(Oculto(false, 2), QStringLiteral("4,980"));
    EXPECT_EQ(Oculto(true, 2), QStringLiteral("5,020"));
    EXPECT_EQ(form->GridB->ColunasSelecionadas(), (QList<int>{2, 3, 4}));
}

TEST_F(MapaInjecao, SaveOffersToClearTheQuickAdjustmentOfEachBank)
{
    BancadaB();
    Mapa().Injecao.AjusteRapidoMapaPrincipalA = 10;
    Mapa().Injecao.AjusteRapidoMapaPrincipalB = 5;
    Valor(true, 0, "5");
    Abrir();
    ModalScript modal;
    // Answers are queued in prompt order: Sim for bank A's prompt, Não for bank B's. So A's
    // adjustment goes to 0 and B keeps 5.
    modal.click(QStringLiteral("&Sim")).click(QStringLiteral("&Não"));
    form->Salvar();
    ASSERT_EQ(modal.shown().size(), 2);
    EXPECT_EQ(modal.shown()[0].text, QStringLiteral("Atenção: Você está utilizando o ajuste rápido do mapa principal A: 10%.\n"
                                                    "Deseja zerar essa correção?"));
    EXPECT_TRUE(modal.shown()[1].text.contains(QStringLiteral("mapa principal B: 5%")));
    EXPECT_EQ(Mapa().Injecao.AjusteRapidoMapaPrincipalA, 0);
    EXPECT_EQ(Mapa().Injecao.AjusteRapidoMapaPrincipalB, 5);
    // Once bank A's adjustment is cleared, the shown time equals the hidden one.
    EXPECT_EQ(Mostrado(true, 0), Oculto(true, 0));
    EXPECT_EQ(Mapa().Injecao.MapaPrincipal_A[0], Currency::fromString("5"));

    // With simultaneous banks bank B's adjustment is not asked about.
    Cfg().TipoBancada = tpAB_Simultanea;
    // With bank A's adjustment at zero and simultaneous banks, Salvar raises no new prompt, so the
    // count stays at 2.
    Mapa().Injecao.AjusteRapidoMapaPrincipalA = 0;
    Abrir();
    form->Salvar();
    EXPECT_EQ(modal.shown().size(), 2);
}

TEST_F(MapaInjecao, LegendShowsTheColumnTheTimeAndTheDuty)
{
    BancadaB();
    Cfg().RotacaoMaxima = Currency(8000);
    Cfg().DeadTimeA = Currency(1);
    Valor(true, 14, "5");
    Valor(true, 15, "0.5");
    Abrir();
    const QRect r = form->GridA->visualRect(form->GridA->model()->index(0, 14));
    form->GridA->scrollTo(form->GridA->model()->index(0, 14));
    // Clicking column 14 selects it. The legend shows the column's MAP header, the hidden time and
    // the duty at 8000 rpm, in bank A's colour.
    QTest::mouseClick(form->GridA->viewport(), Qt::LeftButton, {}, form->GridA->visualRect(form->GridA->model()->index(0, 14)).center());
    Q_UNUSED(r);
    EXPECT_EQ(form->lbLegenda->text(), QStringLiteral("MAP 1,00 | 5,000 T.I  ( 62,04% )"));
    EXPECT_EQ(form->FFieldSelecionado, 14);
    EXPECT_EQ(form->lbLegenda->palette().color(QPalette::WindowText), TCores::Injecao());

    Selecionar(true, 15, 15);
    form->AtualizarLegenda();
    // 0.5 ms is below the 1 ms dead time, so the duty reads 0%.
    EXPECT_EQ(form->lbLegenda->text(), QStringLiteral("MAP 1,20 | 0,500 T.I  ( 0% )"));

    Selecionar(false, 0, 0);
    // SelecionarGridB makes bank B active, and the legend then takes bank B's colour.
    form->SelecionarGridB();
    form->AtualizarLegenda();
    EXPECT_TRUE(form->lbLegenda->text().startsWith(QStringLiteral("MAP -0,90 | ")));
    EXPECT_EQ(form->lbLegenda->palette().color(QPalette::WindowText), TCores::InjecaoBancadaB());
    EXPECT_TRUE(form->lbLegenda->isVisible());

    // In English the legend is hidden and the header reads "Main fuel map".
    ConfigLocal().SetIdioma(tEN);
    Abrir();
    EXPECT_FALSE(form->lbLegenda->isVisible());
    EXPECT_EQ(form->Header->Caption(), QString(13, u' ') + QStringLiteral("Main fuel map"));
    // Portuguese is restored so that later tests see the default language.
    ConfigLocal().SetIdioma(tBR);
}

TEST_F(MapaInjecao, ChartScaleBandsClickAndAntialiasing)
{
    BancadaB();
    for (int i = 0; i < 31; ++i) Valor(false, i, "2");
    Abrir();
    TModeloGrafico &m = form->ChartMapA->Modelo();
    // The value axis rounds up from the largest time of 7.498 ms to 8.
    EXPECT_DOUBLE_EQ(m.Maximo(m.EixoY()), 8); // largest time 7.498 ms
    EXPECT_DOUBLE_EQ(m.Minimo(m.EixoY()), 0);

    Selecionar(true, 2, 4);
    form->SelecionarGridA();
    // A three-column selection gives three bands; the first starts at column 2 and is 20 pixels
    // wide.
    ASSERT_EQ(m.Faixas().size(), 3);
    EXPECT_EQ(m.Faixas()[0].Inicio, 2);
    EXPECT_EQ(m.Faixas()[0].LarguraPixels, 20);
    EXPECT_EQ(m.Faixas()[0].Cor, QColor(0x2F, 0x4F, 0x4F));

    // Moving over the chart makes bank A active; a click selects the point's column.
    form->SelecionarGridB();
    // Bank B was made active just before, so the click shows the chart switching the page back to
    // bank A.
    TGraficoLinhas *g = form->ChartMapA;
    const QPoint p(int(g->PixelX(5)), int(g->PixelY(3)));
    // The pointer moved on an X display reaches the chart a moment later, as the server's
    // event; the user clicks once it is there.
    bool movido = false;
    // movido is set by the chart's own mouseMove signal, which tells the wait below when the
    // pointer has arrived.
    const QMetaObject::Connection espera = QObject::connect(g, &QCustomPlot::mouseMove, g, [&movido] { movido = true; });
    QTest::mouseMove(g, p);
    ASSERT_TRUE(QTest::qWaitFor([&movido] { return movido; })) << "the pointer did not reach the chart";
    // The connection is dropped because its lambda captures a local that goes out of scope after
    // this test.
    QObject::disconnect(espera);
    QTest::mouseClick(g, Qt::LeftButton, {}, p);
    EXPECT_TRUE(form->FMapaAHabilitado);
    EXPECT_EQ(form->GridA->ColunasSelecionadas(), (QList<int>{5}));
    EXPECT_EQ(form->Fields, (QList<int>{5}));

    // F11 reaches the grid only while the window is active, so the test waits for activation
    // first.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_TRUE(m.Antialias());
    // F11 turns the chart's antialiasing off.
    QTest::keyClick(form->GridA, Qt::Key_F11);
    EXPECT_FALSE(m.Antialias());

    Selecionar(true, 10, 14);
    form->SelecionarGridA();
    SalvarImagem(form.get(), QStringLiteral("MapaInjecao"));
}

// Cells pushed past 20 ms by "Adicionar ( % )" stay on the chart: the value axis reaches
// the largest time the bank holds.
TEST_F(MapaInjecao, ChartAxisHoldsTimesPastTwentyMilliseconds)
{
    // 26 + i × 0.28 spans 26 to 34.4 ms; after +100% the cells span 52 to 68.8 ms, and the axis
    // maximum of 70 holds the largest.
    for (int i = 0; i < 31; ++i) Valor(true, i, QByteArray::number(26 + i * 0.28).constData());
    Abrir();
    Selecionar(true, 0, 30);
    AdicionarPercentualA(QStringLiteral("100"));
    ASSERT_GE(form->SeriesMapA->MinY(), 52);
    ASSERT_GT(form->SeriesMapA->MaxY(), 68);
    const TModeloGrafico &m = form->ChartMapA->Modelo();
    EXPECT_GE(m.Maximo(m.EixoY()), form->SeriesMapA->MaxY());
    EXPECT_DOUBLE_EQ(m.Maximo(m.EixoY()), 70);
    SalvarImagem(form.get(), QStringLiteral("MapaInjecao_acima_de_20ms"));
}

TEST_F(MapaInjecao, ActivationReloadsTheMapUnlessThePageHoldsEdits)
{
    Valor(true, 0, "5");
    Abrir();
    Valor(true, 0, "6");
    // Without edits, SetAtivar reloads the page and shows the map's new 6.
    form->SetAtivar(true);
    EXPECT_EQ(Oculto(true, 0), QStringLiteral("6,000"));

    Selecionar(true, 0, 0);
    // After Up the page holds an edit, so the second SetAtivar keeps 6,001 rather than the map's
    // 7.
    QTest::keyClick(form->GridA, Qt::Key_Up);
    Valor(true, 0, "7");
    form->SetAtivar(true);
    EXPECT_EQ(Oculto(true, 0), QStringLiteral("6,001"));
}

} // namespace

namespace {

// The pixel gaps between the labelled ticks of the chart's value axis, drawn as shown.
QList<double> DistanciasDosRotulos(TGraficoLinhas *grafico)
{
    // Atualizar and an immediate replot run first, so tickVector and coordToPixel reflect the axis
    // as laid out for the current data.
    grafico->Atualizar();
    grafico->replot(QCustomPlot::rpImmediateRefresh);
    const QVector<double> marcas = grafico->yAxis->tickVector();
    QList<double> distancias;
    // The absolute value is taken because pixel y grows downward while values grow upward.
    for (qsizetype i = 1; i < marcas.size(); ++i)
        distancias << std::abs(grafico->yAxis->coordToPixel(marcas[i]) - grafico->yAxis->coordToPixel(marcas[i - 1]));
    return distancias;
}

} // namespace

// A large value (a cell at the image's 65535 ticks, a correction of 100 %) stretches the value
// axis of the main fuel map and of the rpm correction: its labels stay a line apart, where a
// label at every unit lay over the next.
TEST_F(MapaInjecao, TheValueAxesStayReadableWithALargeValue)
{
    // 69.467 ms is 65535 ticks of 1.06 us, the largest word, and 100 is a 100% correction at the
    // first rpm point.
    Valor(true, 0, "69.467");
    Mapa().Injecao.InjecaoXRPM[0] = 100;
    Abrir();
    auto correcao = std::make_unique<TformCorrecaoPorRPM>();
    Mostrar(correcao.get());
    for (TGraficoLinhas *grafico : {form->ChartMapA, correcao->Chart}) {
        SCOPED_TRACE(grafico->window()->objectName().toStdString());
        const QList<double> distancias = DistanciasDosRotulos(grafico);
        ASSERT_GE(distancias.size(), 2) << "the axis still has labels";
        // Each gap between labels must be at least one line of the label font, so adjacent labels
        // do not overlap.
        const int altura = QFontMetrics(grafico->yAxis->tickLabelFont()).height();
        for (double d : distancias) EXPECT_GE(d, altura);
        SalvarImagem(grafico->window(), grafico->window()->objectName() + QStringLiteral("_eixo_grande"));
    }
}
