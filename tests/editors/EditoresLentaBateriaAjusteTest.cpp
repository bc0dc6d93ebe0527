// The idle map, battery correction and quick adjustment editors on a map decoded from
// the default image: their commands and clamps, and untouched values saved unchanged.
#include "MapaDeTeste.h"
#include "Artefatos.h"
#include "EuStdCtrlsEdit.h"
#include "ModalHelper.h"
#include "VerificacaoVisual.h"
#include "uCores.h"
#include "uFormAjusteRapido.h"
#include "uFormInjecaoMSDlg.h"
#include "uFormMapaLentaPorTPS.h"
#include "uFormPercentualDlg.h"
#include "uformCorrecaoPorTensaoBateria.h"

#include <QImage>
#include <QLabel>
#include <QTest>
#include <memory>

namespace {

// Editors whose table is a single row of eight cells; the helpers queue answers for the percent
// and millisecond dialogs before the action that opens them.
class EditoresDeLinha : public EditorTeste {
protected:
    TConfiguracoes &Cfg() { return Mapa().Configuracoes; }
    void Percentual(ModalScript &modal, int p)
    {
        // The next dialog shown is taken as the percent dialog: its field gets p and it is
        // accepted.
        modal.answer([p](QDialog *d) {
            qobject_cast<TformInjecaoPercentualDlg *>(d)->edtPercentual->setText(QString::number(p));
            return int(QDialog::Accepted);
        });
    }
    void Valor(ModalScript &modal, const QString &ms)
    {
        // The next dialog shown is taken as the millisecond dialog: its field gets ms as typed and
        // it is accepted.
        modal.answer([ms](QDialog *d) {
            qobject_cast<TFormInjecaoMSDlg *>(d)->edtMS->setText(ms);
            return int(QDialog::Accepted);
        });
    }
};

// ---- idle map ---------------------------------------------------------------------------------

TEST_F(EditoresDeLinha, IdleAsksToSwitchToTpsAndTakesTheAnswerOnSave)
{
    // With idle by MAP the page asks on opening, so the answer must be queued before Abrir.
    Cfg().LentaPor = tpMAP;
    ModalScript modal;
    modal.click(QStringLiteral("&Não"));
    auto f = Abrir<TFormMapaLentaPorTPS>();
    // Exactly one box: the TPS question, and no other.
    ASSERT_EQ(modal.shown().size(), 1);
    EXPECT_TRUE(modal.shown()[0].text.contains(QStringLiteral("Deseja habilitar por TPS agora?")));
    EXPECT_FALSE(f->TemAlteracao());
    // Declining still opens the eight TPS columns, with nothing pending.
    EXPECT_EQ(f->Bancada(true).Tabela.Colunas(), 8);

    // Accepting leaves the switch as a pending change that only Salvar writes to the
    // configuration.
    modal.click(QStringLiteral("&Sim"));
    f = Abrir<TFormMapaLentaPorTPS>();
    EXPECT_TRUE(f->TemAlteracao());
    f->Salvar();
    EXPECT_EQ(Cfg().LentaPor, tpTPS);
}

TEST_F(EditoresDeLinha, IdleKeepsEveryPathWithinZeroToFourteenAndSavesWholeMicroseconds)
{
    // Independent multipoint banks make bank B's panel visible.
    Cfg().LentaPor = tpTPS;
    Cfg().TipoInjecao = tpMultiponto;
    Cfg().TipoBancada = tpAB_Independentes;
    Cfg().ResolucaoMAPA_A = 40;
    TList<int> &a = Mapa().Injecao.MarchaLentaPorTPSA;
    // Bank A in microseconds, 500 up to 1200; cells 2 and 3 are then put just under 14 ms and just
    // over 0, so one step crosses each bound.
    for (int c = 0; c < 8; ++c) a[c] = 500 + 100 * c;
    a[0] = 660;
    a[1] = 289;
    a[2] = 13990;
    a[3] = 10;
    // Encoded before the page opens, for the save-unchanged check below.
    const QByteArray imagem = Codificar();
    auto f = Abrir<TFormMapaLentaPorTPS>();
    TTabela &t = f->Bancada(true).Tabela;
    // 660 us reads as 0,660 ms.
    EXPECT_EQ(t.Texto(0, 0), QStringLiteral("0,660"));
    // Grid row 0 holds the column headers; the table's row 0 is the grid's row 1.
    EXPECT_EQ(f->Bancada(true).Grid->Cells(7, 0), QStringLiteral("2000"));
    EXPECT_TRUE(f->Bancada(false).Painel->isVisible());
    f->Salvar();
    EXPECT_EQ(Codificar(), imagem); // untouched: the same image

    // Each case selects columns esq to dir of the data row, runs acao, and lists the expected
    // values from esq on.
    struct Caso {
        const char *nome;
        int esq, dir;
        std::function<void(ModalScript &)> acao;
        QStringList esperado; // from esq
    };
    TGradeTabela *g = f->Bancada(true).Grid;
    const Caso casos[] = {
        {"step up saturates", 2, 2, [&](ModalScript &) { QTest::keyClick(g, Qt::Key_Up); }, {"14"}},
        {"step down saturates", 3, 3, [&](ModalScript &) { QTest::keyClick(g, Qt::Key_Down); }, {"0"}},
        {"percent saturates", 4, 4,
         [&](ModalScript &m) {
             // 3000% pushes the cell far past 14, so the limit box appears and is closed with Ok.
             Percentual(m, 3000);
             m.click(QStringLiteral("Ok"));
             f->Bancada(true).AdicionarPerc->trigger();
             EXPECT_EQ(m.last().text,
                       QStringLiteral("1 célula ficaria fora da faixa de 0,000 a 14,000 "
                                      "e foi limitada ao máximo de 14,000."));
         },
         {"14"}},
        {"dialog saturates", 5, 5,
         [&](ModalScript &m) {
             // Enter on the cell opens the millisecond dialog, which answers 20; the cell stops at
             // 14.
             Valor(m, QStringLiteral("20"));
             QTest::keyClick(g, Qt::Key_Return);
         },
         {"14"}},
        // 0.6 and 0.9 ms have no word of their own: the nearest words read 599 and 901 us
        {"interpolation in rounded thousandths, on the words", 0, 7,
         [&](ModalScript &) {
             // The ends 0.5 and 1.2 spread evenly over eight cells give steps of 0.1.
             t.SetValor(0, 0, Currency::fromString("0.5"));
             t.SetValor(0, 7, Currency::fromString("1.2"));
             f->Bancada(true).Interpolar->trigger();
         },
         {"0.5", "0.599", "0.7", "0.8", "0.901", "1", "1.1", "1.2"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Cleared first, so the check after the action proves that this case set the flag.
        f->SetTemAlteracao(false);
        g->SetSelection({c.esq, 1, c.dir, 1});
        ModalScript modal;
        c.acao(modal);
        // Values are compared as strings, so 14 must read "14" and 1.0 must read "1".
        for (int k = 0; k < c.esperado.size(); ++k) EXPECT_EQ(t.Valor(0, c.esq + k).toString(), c.esperado[k]) << k;
        EXPECT_TRUE(f->TemAlteracao());
    }
    // Bank B has no interpolation; with simultaneous banks only bank A is saved.
    EXPECT_EQ(f->Bancada(false).Interpolar, nullptr);
    // A copy of bank B, taken before the page saves with simultaneous banks.
    const TList<int> b = Mapa().Injecao.MarchaLentaPorTPSB;
    Cfg().TipoBancada = tpAB_Simultanea;
    f = Abrir<TFormMapaLentaPorTPS>();
    // With simultaneous banks bank B's panel is hidden.
    EXPECT_FALSE(f->Bancada(false).Painel->isVisible());
    ModalScript modal;
    Valor(modal, QStringLiteral("3"));
    f->Bancada(true).Grid->SetSelection({0, 1, 7, 1});
    // The value 3 fills all eight selected columns of bank A at once.
    f->InformarValor(true);
    f->Salvar();
    // 3 ms is saved as 3000 us; bank B's first cell keeps its old value.
    EXPECT_EQ(Mapa().Injecao.MarchaLentaPorTPSA[7], 3000);
    EXPECT_EQ(Mapa().Injecao.MarchaLentaPorTPSB[0], b[0]);
    // Saves a picture of the page as a test artefact.
    SalvarImagem(f.get(), QStringLiteral("MapaLentaPorTPS"));
}

// ---- battery correction -------------------------------------------------------------------------

TEST_F(EditoresDeLinha, BatteryKeepsDecodedValuesAndTheSignedBytesRange)
{
    TList<Currency> &l = Mapa().Injecao.InjecaoCorrecaoBateria;
    // 106 raw units are one code of 0.0106 ms, so c * 7 - 20 gives whole codes from -20 to 29.
    for (int c = 0; c < 8; ++c) l[c] = Currency::fromRaw(106 * (c * 7 - 20)); // whole bytes
    l[0] = Currency::fromString("0.265"); // byte 0x19
    // 1.50 and -0.99 are not whole codes, so the keys below must land on codes.
    l[1] = Currency::fromString("1.50");
    l[2] = Currency::fromString("-0.99");
    Mapa().Salvar();
    const QByteArray imagem = Codificar();
    auto f = Abrir<TformCorrecaoPorTensaoBateria>();
    TTabela &t = f->Bancada(true).Tabela;
    // Column 0 is headed 8V; the data row shows 0.265 rounded to two decimals.
    EXPECT_EQ(f->Grid->Cells(0, 0), QStringLiteral("8V"));
    EXPECT_EQ(t.Valor(0, 0), Currency::fromString("0.265"));
    EXPECT_EQ(f->Grid->Cells(0, 1), QStringLiteral("0,27"));
    f->Salvar();
    EXPECT_EQ(Codificar(), imagem); // no +0.01 ms on untouched cells

    struct Caso {
        int coluna, tecla;
        Qt::KeyboardModifiers mod;
        const char *esperado;
    };
    const Caso casos[] = {
        {1, Qt::Key_Up, Qt::ShiftModifier, "1.3462"},   // the byte's top, below the keys' 1.53
        {2, Qt::Key_Down, Qt::ShiftModifier, "-0.9964"}, // the byte's code at the keys' bottom of -1
        {0, Qt::Key_Up, Qt::NoModifier, "0.2756"},      // one byte up
    };
    // Each expectation is a whole number of codes: 127 × 0.0106 = 1.3462, -94 × 0.0106 = -0.9964
    // and 26 × 0.0106 = 0.2756.
    for (const Caso &c : casos) {
        f->Grid->SetSelection({c.coluna, 1, c.coluna, 1});
        QTest::keyClick(f->Grid, Qt::Key(c.tecla), c.mod);
        EXPECT_EQ(t.Valor(0, c.coluna), Currency::fromString(c.esperado)) << c.coluna;
    }
    ModalScript modal;
    // -5 ms is past the byte, so column 3 stops at -128 codes, -1.3568 ms.
    Valor(modal, QStringLiteral("-5"));
    f->Grid->SetSelection({3, 1, 3, 1});
    f->InformarValor(true);
    EXPECT_EQ(t.Valor(0, 3), Currency::fromString("-1.3568"));

    // Answering no to the zeroing question leaves the cell as it was.
    modal.click(QStringLiteral("&Não"));
    f->popZerarCorrecoes->trigger();
    EXPECT_EQ(t.Valor(0, 3), Currency::fromString("-1.3568"));
    f->SetTemAlteracao(false);
    // Answering yes zeroes all eight cells and marks the page changed, even after the flag was
    // cleared.
    modal.click(QStringLiteral("&Sim"));
    f->popZerarCorrecoes->trigger();
    for (int c = 0; c < 8; ++c) EXPECT_EQ(t.Valor(0, c), Currency()) << c;
    EXPECT_TRUE(f->TemAlteracao());
    f->Salvar();
    EXPECT_EQ(Mapa().Injecao.InjecaoCorrecaoBateria[0], Currency());
    SalvarImagem(f.get(), QStringLiteral("CorrecaoPorTensaoBateria"));
}

// A percentage that would push cells past the signed byte leaves each at its bound and
// says so once: how many cells, and which went to which bound; the map gets the bounds.
TEST_F(EditoresDeLinha, BatteryPercentPastTheByteSaysHowManyCellsWereLimitedAndToWhichBound)
{
    TList<Currency> &l = Mapa().Injecao.InjecaoCorrecaoBateria;
    // Bytes picked so that +50% takes -94 to -141 and 100 to 150, past -128 and 127; with +10%,
    // 120 goes to 132 and 110 stays inside.
    const int bytes[8] = {-94, 100, 15, 120, 110, 0, 0, 0};
    for (int c = 0; c < 8; ++c) l[c] = Currency::fromRaw(106 * bytes[c]);
    Mapa().Salvar();
    struct Caso {
        const char *nome;
        bool adicao;
        int percentual;
        int esq, dir;
        QList<int> esperado; // the bytes, from esq
        QString aviso;
    };
    // The range -1,36 to 1,35 is -128 and 127 codes of 0.0106 ms, rounded to two decimals.
    const Caso casos[] = {
        {"both bounds", true, 50, 0, 2, {-128, 127, 22},
         QStringLiteral("2 células ficariam fora da faixa de -1,36 a 1,35 e foram limitadas: "
                        "1 ao máximo de 1,35 e 1 ao mínimo de -1,36.")},
        {"one cell to the top", true, 10, 3, 4, {127, 121},
         QStringLiteral("1 célula ficaria fora da faixa de -1,36 a 1,35 e foi limitada ao máximo de 1,35.")},
        {"none past the range", false, 10, 0, 2, {-85, 90, 14}, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        auto f = Abrir<TformCorrecaoPorTensaoBateria>();
        const TList<Currency> antes = Mapa().Injecao.InjecaoCorrecaoBateria;
        f->Grid->SetSelection({c.esq, 1, c.dir, 1});
        ModalScript modal;
        Percentual(modal, c.percentual);
        // Past the range a second box follows the percent dialog; it is saved as an artefact, then
        // accepted.
        if (!c.aviso.isEmpty()) {
            modal.answer([&c](QDialog *d) {
                SalvarArtefato(*d, QStringLiteral("CelulasLimitadasAviso_%1").arg(c.percentual));
                return int(QDialog::Accepted);
            });
        }
        (c.adicao ? f->Bancada(true).AdicionarPerc : f->Bancada(true).DiminuirPerc)->trigger();
        // One box when no cell is limited (the percent dialog alone), two when the limit box
        // follows.
        EXPECT_EQ(modal.shown().size(), c.aviso.isEmpty() ? 1 : 2);
        if (!c.aviso.isEmpty()) {
            EXPECT_EQ(modal.last().text, c.aviso);
        }
        f->Salvar();
        const TList<Currency> &depois = Mapa().Injecao.InjecaoCorrecaoBateria;
        for (int k = 0; k < 8; ++k) {
            const int i = k - c.esq;
            // Cells inside the selection get the expected bytes as codes; the rest must keep what
            // they had before.
            const Currency esperado = i >= 0 && i < c.esperado.size() ? Currency::fromRaw(106 * c.esperado[i]) : antes[k];
            EXPECT_EQ(depois[k], esperado) << k;
        }
        // l is the map's own list, so this restores the bytes for the next case.
        l = antes;
    }
}

// Each key step moves the byte the image keeps, both ways, and saving writes the
// nearest code of the cell; an untouched cell keeps its byte.
TEST_F(EditoresDeLinha, BatteryKeyStepsMoveTheSavedByte)
{
    TList<Currency> &l = Mapa().Injecao.InjecaoCorrecaoBateria;
    // Bytes -3 to 4 across the row, then 5 and -5 in the first two cells.
    for (int c = 0; c < 8; ++c) l[c] = Currency::fromRaw(106 * (c - 3)); // bytes -3 .. 4
    l[0] = Currency::fromRaw(106 * 5);
    l[1] = Currency::fromRaw(106 * -5);
    const QByteArray antes = Codificar();
    auto f = Abrir<TformCorrecaoPorTensaoBateria>();
    // 5 codes are 0.053 ms, shown as 0,05.
    EXPECT_EQ(f->Grid->Cells(0, 1), QStringLiteral("0,05"));
    struct Caso {
        int coluna, tecla, vezes;
        int8_t byte;
    };
    // One key step is one byte: 5 up once is 6, -5 down once is -6, -1 up nine times is 8, 0 down
    // nine times is -9.
    const Caso casos[] = {
        {0, Qt::Key_Up, 1, 6}, {1, Qt::Key_Down, 1, -6}, {2, Qt::Key_Up, 9, 8}, {3, Qt::Key_Down, 9, -9},
    };
    for (const Caso &c : casos) {
        f->Grid->SetSelection({c.coluna, 1, c.coluna, 1});
        for (int i = 0; i < c.vezes; ++i) QTest::keyClick(f->Grid, Qt::Key(c.tecla));
    }
    f->Salvar();
    const QByteArray img = Codificar();
    // The battery row starts at byte 205 of the image, one signed byte per column.
    for (const Caso &c : casos) EXPECT_EQ(int8_t(img[205 + c.coluna]), c.byte) << c.coluna;
    // Columns 4 to 7 were never touched and keep their bytes.
    EXPECT_EQ(img.mid(205 + 4, 4), antes.mid(205 + 4, 4));

    // Back down to where they came from: the bytes loaded.
    for (const Caso &c : casos) {
        f->Grid->SetSelection({c.coluna, 1, c.coluna, 1});
        // The same number of steps the other way must give back exactly the bytes loaded.
        for (int i = 0; i < c.vezes; ++i) QTest::keyClick(f->Grid, c.tecla == Qt::Key_Up ? Qt::Key_Down : Qt::Key_Up);
    }
    f->Salvar();
    EXPECT_EQ(Codificar().mid(205, 8), antes.mid(205, 8));
}

// The interpolation shortcuts work as the user presses them, on the shown page with
// the grid focused (Ctrl+A on the idle grid is not "select all").
TEST_F(EditoresDeLinha, InterpolationShortcutsOnTheFocusedGrid)
{
    // No key opens a box here.
    ModalScript modal;
    // Equal middles of 900 between 500 and 1200, so any interpolation shows in every inner cell.
    Cfg().LentaPor = tpTPS;
    TList<int> &lenta = Mapa().Injecao.MarchaLentaPorTPSA;
    for (int c = 0; c < 8; ++c) lenta[c] = 900;
    lenta[0] = 500;
    lenta[7] = 1200;
    auto idle = Abrir<TFormMapaLentaPorTPS>();
    TGradeTabela *g = idle->Bancada(true).Grid;
    g->setFocus();
    g->SetSelection({0, 1, 7, 1});
    // Ctrl+A on the focused idle grid interpolates the selection.
    QTest::keyClick(g, Qt::Key_A, Qt::ControlModifier);
    idle->Salvar();
    const int interpolados[] = {500, 599, 700, 800, 901, 1000, 1100, 1200}; // on the words
    for (int c = 0; c < 8; ++c) EXPECT_EQ(Mapa().Injecao.MarchaLentaPorTPSA[c], interpolados[c]) << c;

    TList<Currency> &bateria = Mapa().Injecao.InjecaoCorrecaoBateria;
    for (int c = 0; c < 8; ++c) bateria[c] = Currency();
    bateria[7] = Currency::fromRaw(106 * 70);
    auto bat = Abrir<TformCorrecaoPorTensaoBateria>();
    bat->Grid->setFocus();
    bat->Grid->SetSelection({0, 1, 7, 1});
    QTest::keyClick(bat->Grid, Qt::Key_I, Qt::ControlModifier);
    bat->Salvar();
    const QByteArray img = Codificar();
    for (int c = 0; c < 8; ++c) EXPECT_EQ(int8_t(img[205 + c]), 10 * c) << c;
}

TEST_F(EditoresDeLinha, BatteryLegendOnlyWithTheMainMapByMap)
{
    // With the main map by TPS the legend does not follow the selection.
    Cfg().MapaPrincipal = tpTPS;
    auto f = Abrir<TformCorrecaoPorTensaoBateria>();
    const QString inicial = f->lbLegenda->text();
    f->Grid->SetSelection({2, 1, 2, 1});
    f->AtualizarLegenda();
    EXPECT_EQ(f->lbLegenda->text(), inicial);
    // With the main map by MAP the legend names the selected column's voltage; column 2 is 10V
    // where column 0 was 8V.
    Cfg().MapaPrincipal = tpMAP;
    f = Abrir<TformCorrecaoPorTensaoBateria>();
    f->Grid->SetSelection({2, 1, 2, 1});
    f->AtualizarLegenda();
    EXPECT_TRUE(f->lbLegenda->text().startsWith(QStringLiteral("TENSÃO 10V | ")));
}

// ---- quick adjustments ------------------------------------------------------------------------------

TEST_F(EditoresDeLinha, QuickAdjustmentsStepClampAndSaveWhenValidated)
{
    auto inj = Abrir<TformInjecaoAjusteRapido>();
    struct Caso {
        TEuEdit *campo;
        const char *inicio;
        int tecla;
        Qt::KeyboardModifiers mod;
        const char *esperado;
    };
    auto ig = Abrir<TFormIG_AjusteRapido>();
    // Upper steps stop at 127 and -128 for injection and at 31.75 for ignition; ignition's small
    // step is 0.25.
    const Caso casos[] = {
        {inj->edtAjusteRapidoBancada_A, "126", Qt::Key_Up, Qt::ShiftModifier, "127"},
        {inj->edtAjusteRapidoBancada_B, "-128", Qt::Key_Minus, Qt::NoModifier, "-128"},
        {inj->edtAjusteRapidoBancada_A, "5", Qt::Key_Plus, Qt::NoModifier, "6"},
        // "+" typed with Shift (US, ABNT2) is the small step; Shift with the keypad's is the larger.
        {inj->edtAjusteRapidoBancada_A, "5", Qt::Key_Plus, Qt::ShiftModifier, "6"},
        {inj->edtAjusteRapidoBancada_A, "5", Qt::Key_Plus, Qt::ShiftModifier | Qt::KeypadModifier, "7"},
        {ig->edtAjusteRapido_Ignicao, "10", Qt::Key_Plus, Qt::ShiftModifier, "10.25"},
        {ig->edtAjusteRapido_Ignicao, "31.5", Qt::Key_Up, Qt::ShiftModifier, "31.75"},
        {ig->edtAjusteRapido_Ignicao, "0", Qt::Key_Down, Qt::NoModifier, "-0.25"},
    };
    for (const Caso &c : casos) {
        // Each case starts the field at inicio and gives it the focus before the key.
        c.campo->SetAsCurrency(Currency::fromString(c.inicio));
        c.campo->setFocus();
        QTest::keyClick(c.campo, Qt::Key(c.tecla), c.mod);
        EXPECT_EQ(c.campo->AsCurrency(), Currency::fromString(c.esperado)) << c.inicio;
    }
    // Keys alone do not save; a validated field does, clamped, and the image follows.
    EXPECT_EQ(Mapa().Injecao.AjusteRapidoMapaPrincipalA, 0);
    // 200 is past the byte: Validate stops it at 127 and at once writes the map and the block's
    // byte 700, leaving nothing pending.
    inj->edtAjusteRapidoBancada_A->setText(QStringLiteral("200"));
    inj->edtAjusteRapidoBancada_A->Validate();
    EXPECT_EQ(inj->edtAjusteRapidoBancada_A->AsInteger(), 127);
    EXPECT_EQ(Mapa().Injecao.AjusteRapidoMapaPrincipalA, 127);
    EXPECT_EQ(uint8_t(blocos.xMap_00[700]), 127);
    EXPECT_FALSE(inj->TemAlteracao());

    // 40 degrees stops at 127 quarters, 31.75, held in the block's byte 739.
    ig->edtAjusteRapido_Ignicao->setText(QStringLiteral("40"));
    ig->edtAjusteRapido_Ignicao->Validate();
    EXPECT_EQ(Mapa().Ignicao.AjusteRapidoIgnicao, Currency::fromRaw(317500));
    EXPECT_EQ(uint8_t(blocos.xMap_00[739]), 127);
    SalvarImagem(inj.get(), QStringLiteral("InjecaoAjusteRapido"));
    SalvarImagem(ig.get(), QStringLiteral("IG_AjusteRapido"));
}

// Each caption shows whole, inside the page and clear of every field (with both banks).
TEST_F(EditoresDeLinha, QuickAdjustmentCaptionsShowWhole)
{
    // Both banks, so the bank-B field and its caption exist too.
    Cfg().TipoInjecao = tpMultiponto;
    Cfg().TipoBancada = tpAB_Independentes;
    auto inj = Abrir<TformInjecaoAjusteRapido>();
    auto ig = Abrir<TFormIG_AjusteRapido>();
    for (QWidget *pagina : {static_cast<QWidget *>(inj.get()), static_cast<QWidget *>(ig.get())}) {
        const QList<TEuEdit *> campos = pagina->findChildren<TEuEdit *>();
        ASSERT_FALSE(campos.isEmpty());
        for (TEuEdit *campo : campos) {
            SCOPED_TRACE(campo->objectName().toStdString());
            QLabel *legenda = nullptr;
            // The caption is the label whose buddy is the field; when several match, the last one
            // found is kept.
            for (QLabel *l : pagina->findChildren<QLabel *>())
                if (l->buddy() == campo) legenda = l;
            ASSERT_NE(legenda, nullptr);
            EXPECT_TRUE(legenda->isVisible());
            // Whole inside the page, wide enough for its text, and overlapping no field.
            EXPECT_TRUE(pagina->rect().contains(legenda->geometry())) << legenda->x() << "," << legenda->y();
            EXPECT_GE(legenda->width(), legenda->fontMetrics().horizontalAdvance(legenda->text()));
            for (TEuEdit *outro : campos) EXPECT_FALSE(legenda->geometry().intersects(outro->geometry()));
        }
    }
}

// The fields are dark like every field of the program, light text on the edit
// background, with their unit beside them; the bank-B field only where the main fuel
// map has a bank B (multipoint injection with independent banks).
// The text of the visible label right beside the field, on its row; empty when none.
QString UnidadeAoLado(const QWidget *campo)
{
    // A hidden field has no unit, so an absent bank-B field gives the empty string.
    if (!campo->isVisible()) return {};
    for (const QLabel *l : campo->parentWidget()->findChildren<QLabel *>()) {
        if (!l->isVisible()) continue;
        // The label must start 0 to 12 pixels right of the field's edge, with its centre inside
        // the field's height; the first match found is returned.
        const int distancia = l->x() - (campo->x() + campo->width());
        if (distancia >= 0 && distancia <= 12 && l->geometry().center().y() > campo->y() &&
            l->geometry().center().y() < campo->y() + campo->height())
            return l->text();
    }
    return {};
}

TEST_F(EditoresDeLinha, QuickAdjustmentFieldsAreDarkWithTheirUnitAndBankBOnlyWhereTheMapHasIt)
{
    struct Caso {
        TTipoInjecao injecao;
        TTipoBancada bancada;
        bool bancadaB;
        const char *artefato;
    };
    // Only multipoint with independent banks has a bank B; simultaneous and semisequential do not.
    const Caso casos[] = {{tpMultiponto, tpAB_Independentes, true, "InjecaoAjusteRapido_independentes"},
                          {tpMultiponto, tpAB_Simultanea, false, "InjecaoAjusteRapido_simultaneas"},
                          {tpSemisequencial, tpAB_Independentes, false, "InjecaoAjusteRapido_semissequencial"}};
    Mapa().Injecao.AjusteRapidoMapaPrincipalA = 12;
    // -27500 raw units are -2.75 degrees, checked as shown text below.
    Mapa().Ignicao.AjusteRapidoIgnicao = Currency::fromRaw(-27500);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.artefato);
        Cfg().TipoInjecao = c.injecao;
        Cfg().TipoBancada = c.bancada;
        auto inj = Abrir<TformInjecaoAjusteRapido>();
        EXPECT_TRUE(inj->edtAjusteRapidoBancada_A->isVisible());
        EXPECT_EQ(inj->edtAjusteRapidoBancada_B->isVisible(), c.bancadaB);
        EXPECT_EQ(UnidadeAoLado(inj->edtAjusteRapidoBancada_A), QStringLiteral("%"));
        EXPECT_EQ(UnidadeAoLado(inj->edtAjusteRapidoBancada_B), c.bancadaB ? QStringLiteral("%") : QString());
        EXPECT_EQ(FalhasVisuais(inj.get()), QStringList());
        SalvarImagem(inj.get(), QString::fromLatin1(c.artefato));
        // One grab of the page is read for each visible field.
        const QImage tela = inj->grab().toImage();
        for (TEuEdit *campo : inj->findChildren<TEuEdit *>()) {
            if (!campo->isVisible()) continue;
            SCOPED_TRACE(campo->objectName().toStdString());
            QColor fundo, texto;
            // The field's rectangle in page coordinates, where the grab was taken.
            const QRect area(campo->mapTo(inj.get(), QPoint(0, 0)), campo->size());
            // Reads the painted background and text colours inside the field's rectangle.
            ContrasteDoTextoPintado(tela, area, &fundo, &texto);
            EXPECT_EQ(fundo, TCores::FundoEdicao());
            EXPECT_EQ(texto, TCores::Claro());
        }
    }
    auto ig = Abrir<TFormIG_AjusteRapido>();
    EXPECT_EQ(ig->edtAjusteRapido_Ignicao->DisplayText(), QStringLiteral("-2,75"));
    EXPECT_EQ(UnidadeAoLado(ig->edtAjusteRapido_Ignicao), QStringLiteral("°"));
    const QImage tela = ig->grab().toImage();
    QColor fundo;
    const TEuEdit *campo = ig->edtAjusteRapido_Ignicao;
    // Only the background is read for the ignition field.
    ContrasteDoTextoPintado(tela, QRect(campo->mapTo(ig.get(), QPoint(0, 0)), campo->size()), &fundo);
    EXPECT_EQ(fundo, TCores::FundoEdicao());
    EXPECT_EQ(FalhasVisuais(ig.get()), QStringList());
    SalvarImagem(ig.get(), QStringLiteral("IG_AjusteRapido_unidade"));
}

} // namespace
