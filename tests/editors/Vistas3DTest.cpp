// The read-only 3-D views and the complementary 3-D map on a map decoded from the
// default image: their tables, the surface data (checked headless), the live cell, and
// under a virtual X server the surface drawn and the one surface the pages share.
#include "MapaDeTeste.h"
#include "Artefatos.h"
#include "SysUtils.h"
#include "VerificacaoVisual.h"
#include "EuStdCtrlsEdit.h"
#include "ModalHelper.h"
#include "uCores.h"
#include "uDM.h"
#include "uFormMapa3DAuxiliar.h"
#include "uFormVistas3D.h"
#include "uMenuLateral.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QFile>
#include <QHeaderView>
#include <QProcess>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QPointer>
#include <QWindow>
#include <QtDataVisualization/Q3DSurface>
#include <QtDataVisualization/QValue3DAxis>
#include <memory>

namespace {

class Vistas3D : public EditorTeste {
protected:
    TConfiguracoes &Cfg() { return Mapa().Configuracoes; }
};

TEST_F(Vistas3D, RowsColumnsAndSurfaceOfEachLayout)
{
    struct Caso {
        TTipoMapa tipo;
        int colunas;
        QString primeira, ultima;
        double xMin, xMax;
    };
    const Caso casos[] = {{tpMAP, 20, "-0,90 bar", "2,00 bar", -0.9, 2.0}, {tpTPS, 21, "0%", "100%", 0, 100}};
    Cfg().PressaoMaxima = Currency(2);
    Cfg().RotacaoMaxima = Currency(8000);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.colunas);
        Cfg().MapaPrincipal = c.tipo;
        auto f = Abrir<TformInjecaoBancadaA>();
        EXPECT_EQ(f->Tabela.Linhas(), 40);
        EXPECT_EQ(f->Tabela.Colunas(), c.colunas);
        EXPECT_EQ(f->Grid->Cells(0, 0), c.primeira);
        EXPECT_EQ(f->Grid->Cells(c.colunas - 1, 0), c.ultima);
        EXPECT_EQ(f->Grid->model()->headerData(39, Qt::Vertical).toString(), QStringLiteral("8000"));
        const TModeloSuperficie &s = f->P3D->Modelo();
        EXPECT_EQ(s.Colunas(), c.colunas);
        EXPECT_EQ(s.Linhas(), 40);
        EXPECT_DOUBLE_EQ(s.EixoX.Minimo, c.xMin);
        EXPECT_DOUBLE_EQ(s.EixoX.Maximo, c.xMax);
        EXPECT_DOUBLE_EQ(s.EixoY.Maximo, 8000);
        EXPECT_DOUBLE_EQ(s.EixoZ.Maximo, f->Maximo() + 1);
        EXPECT_DOUBLE_EQ(s.EscalaMaximo, f->Maximo() + 2);
        EXPECT_DOUBLE_EQ(*s.Valor(39, c.colunas - 1), f->Tabela.Mostrado(39, c.colunas - 1).toDouble());
        EXPECT_FALSE(f->TemAlteracao());
    }
    EXPECT_TRUE(Abrir<TformInjecaoBancadaA>()->Header->Caption().endsWith(QStringLiteral(" ** Somente visualização **")));
}

TEST_F(Vistas3D, CellsCarryTheRpmCorrectionTheQuickAdjustmentAndTheOffset)
{
    Cfg().MapaPrincipal = tpMAP;
    TInjecao &inj = Mapa().Injecao;
    for (int j = 0; j < inj.MapaPrincipal_B.Count(); ++j) inj.MapaPrincipal_B[j] = Currency(2);
    inj.InjecaoXRPM[14] = 10; // 3000 rpm
    inj.InjecaoXRPM[15] = 0;
    Cfg().DeadTimeB = Currency(1);
    auto b = Abrir<TFormInjecaoBancadaB>();
    EXPECT_EQ(b->Tabela.TextoMostrado(14, 3), QStringLiteral("2,200"));
    EXPECT_EQ(b->Tabela.TextoMostrado(15, 3), QStringLiteral("2,000"));

    inj.AjusteRapidoMapaPrincipalB = 10;
    inj.MapaPrincipal_B[3] = Currency(3);
    b->AtualizarDados();
    b->CarregarDados(Mapa());
    EXPECT_EQ(b->Tabela.TextoMostrado(15, 3), QStringLiteral("3,200"));

    Mapa().Ignicao.IgnicaoXRPM[10] = Currency(20);
    Mapa().Ignicao.IgnicaoXMAP[4] = Currency(-2);
    Mapa().Ignicao.AjusteRapidoIgnicao = Currency(1);
    auto ig = Abrir<TformIgnicaoXCorrecao>();
    EXPECT_EQ(ig->Tabela.TextoMostrado(10, 4), QStringLiteral("19,00"));
    EXPECT_EQ(ig->Grid->Cells(4, 0), QStringLiteral("-0,50 bar"));
    SalvarImagem(b.get(), QStringLiteral("InjecaoBancadaB"));
    SalvarImagem(ig.get(), QStringLiteral("IgnicaoXCorrecao"));
}

TEST_F(Vistas3D, ColumnsHoldTheirCaptionsAndBoldValues)
{
    Cfg().MapaPrincipal = tpMAP;
    Cfg().PressaoMaxima = Currency(2);
    Mapa().Injecao.MapaPrincipal_A[0] = Currency::fromDouble(24.5); // a wide value: "26,950" once corrected
    for (bool injecao : {true, false}) {
        SCOPED_TRACE(injecao);
        std::unique_ptr<TFormVista3D> f;
        if (injecao) f = Abrir<TformInjecaoBancadaA>();
        else f = Abrir<TformIgnicaoXCorrecao>();
        const QHeaderView *cabecalho = f->Grid->horizontalHeader();
        const QFontMetrics titulos(cabecalho->font());
        QFont negrito = f->Grid->font();
        negrito.setBold(true);
        const QFontMetrics valores(negrito);
        for (int c = 0; c < f->Grid->ColCount(); ++c) {
            const int largura = cabecalho->sectionSize(c);
            EXPECT_GT(largura, titulos.horizontalAdvance(f->Grid->Cells(c, 0)) + 4) << f->Grid->Cells(c, 0).toStdString();
            for (int r = 1; r < f->Grid->RowCount(); ++r)
                ASSERT_GT(largura, valores.horizontalAdvance(f->Grid->Cells(c, r)) + 2) << f->Grid->Cells(c, r).toStdString();
        }
    }
}

TEST_F(Vistas3D, SurfacesUseTheDarkLayoutWithReadableLabels)
{
    std::unique_ptr<TFormTabela> paginas[] = {Abrir<TformInjecaoBancadaA>(), Abrir<TFormInjecaoBancadaB>(),
                                               Abrir<TformIgnicaoXCorrecao>(), Abrir<TformMapa3DAuxiliar>()};
    for (const auto &p : paginas) {
        SCOPED_TRACE(p->objectName().toStdString());
        const TModeloSuperficie &s = p->findChild<TSuperficie3D *>()->Modelo();
        EXPECT_EQ(s.Fundo, TCores::Fundo());
        EXPECT_GE(Contraste(s.CorRotulos, s.Fundo), 4.5);
        EXPECT_GE(Contraste(s.CorGrade, s.Fundo), 1.3);
    }
}

TEST_F(Vistas3D, AShortListLeavesEmptyCells)
{
    TList<Currency> &a = Mapa().Injecao.MapaPrincipal_A;
    TList<Currency> curta;
    for (int i = 0; i < 5; ++i) curta.Add(a[i]);
    a = curta;
    auto f = Abrir<TformInjecaoBancadaA>();
    EXPECT_FALSE(f->Tabela.TextoMostrado(0, 4).isEmpty());
    EXPECT_TRUE(f->Tabela.Vazia(0, 5));
    EXPECT_EQ(f->Grid->Cells(5, 1), QString());
    EXPECT_FALSE(f->CorDaCelula(0, 5).isValid());
    EXPECT_FALSE(f->P3D->Modelo().Valor(0, 5).has_value());
}

// The value axis runs from 0, or from below a negative advance, to a floor its marks
// include: a negative value is read against a marked floor.
TEST_F(Vistas3D, TheValueAxisFloorIsAMarkAtOrBelowTheLowestValue)
{
    Cfg().MapaPrincipal = tpMAP;
    TIgnicao &ig = Mapa().Ignicao;
    for (int j = 0; j < ig.IgnicaoXMAP.Count(); ++j) ig.IgnicaoXMAP[j] = Currency();
    ig.AjusteRapidoIgnicao = Currency();
    const struct {
        const char *nome;
        Currency avanco; // at 200 rpm, the lowest
    } casos[] = {{"positive advance", Currency(5)}, {"negative advance", Currency(-12)}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        ig.IgnicaoXRPM[0] = c.avanco;
        auto f = Abrir<TformIgnicaoXCorrecao>();
        const TModeloSuperficie &s = f->P3D->Modelo();
        const double menor = std::min(0.0, c.avanco.toDouble());
        const double passo = PassoDoEixo(s.EixoZ.Minimo, s.EixoZ.Maximo);
        EXPECT_LE(s.EixoZ.Minimo, menor);
        EXPECT_GT(s.EixoZ.Minimo, menor - passo) << "no more than a step below";
        const QList<double> marcas = MarcasDoEixo(s.EixoZ.Minimo, s.EixoZ.Maximo);
        ASSERT_FALSE(marcas.isEmpty());
        EXPECT_DOUBLE_EQ(marcas.first(), s.EixoZ.Minimo) << "the floor is marked";
    }
    auto injecao = Abrir<TformInjecaoBancadaA>();
    EXPECT_DOUBLE_EQ(injecao->P3D->Modelo().EixoZ.Minimo, 0);
}

// Axes marked in round steps: the MAP axis from -0.9 bar by 0.5 bar, not in the range's
// fifths (-0,9 -0,3 0,3 0,8 1,4 2,0); an end marked only when it is a step's multiple.
TEST(EixosDaSuperficie, MarksAtRoundStepsAndFloorsOnAMark)
{
    const struct {
        double minimo, maximo;
        QList<double> marcas;
    } casos[] = {
        {-0.9, 2.0, {-0.5, 0, 0.5, 1.0, 1.5, 2.0}},
        {-0.9, 6.0, {0, 2, 4, 6}},
        {-0.9, 0.6, {-0.5, 0, 0.5}},
        {-0.7, 0.0, {-0.6, -0.4, -0.2, 0}},
        {0, 8000, {0, 2000, 4000, 6000, 8000}},
        {0, 7000, {0, 2000, 4000, 6000}},
        {500, 6000, {1000, 2000, 3000, 4000, 5000, 6000}},
        {-100, 100, {-100, -50, 0, 50, 100}},
        {0, 100, {0, 20, 40, 60, 80, 100}},
        {-20, 36, {-20, -10, 0, 10, 20, 30}},
        {0, 9.32, {0, 2, 4, 6, 8}},
        {1, 1, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::to_string(c.minimo) + " .. " + std::to_string(c.maximo));
        const QList<double> marcas = MarcasDoEixo(c.minimo, c.maximo);
        ASSERT_EQ(marcas.size(), c.marcas.size());
        for (int i = 0; i < marcas.size(); ++i) EXPECT_NEAR(marcas[i], c.marcas[i], 1e-9) << i;
        for (double m : marcas) EXPECT_FALSE(m == 0 && std::signbit(m)) << "no negative zero";
    }
    const struct {
        double menor, maximo, piso;
    } pisos[] = {{0, 36, 0}, {-4, 36, -10}, {-12, 36, -20}, {-15, 49.75, -20}, {-0.5, 9.3, -2}, {-35, 5, -40}};
    for (const auto &p : pisos) {
        SCOPED_TRACE(std::to_string(p.menor) + " .. " + std::to_string(p.maximo));
        EXPECT_DOUBLE_EQ(PisoDoEixo(p.menor, p.maximo), p.piso);
        EXPECT_DOUBLE_EQ(MarcasDoEixo(p.piso, p.maximo).value(0, 1e9), p.piso) << "the floor is a mark";
    }
}

TEST(Vistas3DCores, GreenAtZeroYellowAtTheMiddleRedAtTheTopNegativesLowest)
{
    struct Caso {
        double v, fator;
        QColor cor;
    };
    const Caso casos[] = {
        {4.17, 12, QColor(255, 255, 0)}, {8.4, 12, QColor(255, 0, 0)},    {0, 12, QColor(0, 255, 0)},
        {2.0, 12, QColor(122, 255, 0)},  {-3, 12, QColor(0, 255, 0)},     {20, 2.5, QColor(255, 255, 0)},
        {30, 2.5, QColor(255, 128, 0)},  {-15, 2.5, QColor(0, 255, 0)},
    };
    for (const Caso &c : casos) EXPECT_EQ(TFormVista3D::CorDoValor(c.v, c.fator), c.cor) << c.v;
}

// ---- complementary 3-D map ------------------------------------------------------------------

class Mapa3DAuxiliar : public EditorTeste {
protected:
    void SetUp() override
    {
        EditorTeste::SetUp();
        auto &linhas = Mapa().Injecao.Mapa3DComplementar;
        linhas.Clear();
        for (int r = 0; r < 12; ++r) {
            auto &l = linhas.Add(std::make_unique<TMapa3DComplementar>());
            for (int k = 0; k < 8; ++k) l.Lista.Add(int8_t(r * 8 + k + 1));
        }
        Mapa().Salvar();
        form = std::make_unique<TformMapa3DAuxiliar>();
        Mostrar(form.get());
    }
    TEuEdit *Celula(int i) { return form->Celulas[i]; }
    std::unique_ptr<TformMapa3DAuxiliar> form;
};

TEST_F(Mapa3DAuxiliar, LoadsTheBlockAndSavingUntouchedKeepsItsBytes)
{
    EXPECT_EQ(Celula(0)->AsInteger(), 1);
    EXPECT_EQ(Celula(95)->AsInteger(), 96);
    EXPECT_EQ(form->RotulosColunas[0]->text(), QStringLiteral("-0,70 bar"));
    const QByteArray antes = blocos.xMap_04.mid(16, 96);
    const QByteArray imagem = Codificar();
    form->Salvar();
    EXPECT_EQ(blocos.xMap_04.mid(16, 96), antes);
    EXPECT_EQ(Codificar(), imagem);
    EXPECT_EQ(uint8_t(antes[95]), 96);

    const TModeloSuperficie &s = form->P3D->Modelo();
    EXPECT_DOUBLE_EQ(s.EixoY.Minimo, 500);
    EXPECT_DOUBLE_EQ(s.EixoY.Maximo, 6000);
    EXPECT_DOUBLE_EQ(*s.Valor(11, 7), 96);
    EXPECT_EQ(s.CorDoValor(-20), QColor(255, 0, 0));
    EXPECT_EQ(s.CorDoValor(20), QColor(0, 255, 0));
}

// The captions sit right above the cells, however tall the page.
TEST_F(Mapa3DAuxiliar, TheGridKeepsItsCaptionsOnItsCells)
{
    form->resize(1000, 900);
    QCoreApplication::processEvents();
    const QLabel *rotulo = form->RotulosColunas[0];
    EXPECT_LE(Celula(0)->y() - rotulo->y(), rotulo->sizeHint().height() + 8);
    EXPECT_LE(Celula(8)->y() - Celula(0)->y(), Celula(0)->height() + 4);
}

// A cell takes a typed number when it is left, as every number field does: each key on the
// way writes nothing, a refused text is told in words and leaves the map as it was, and an
// arrow after typing applies the text, then steps it. Untouched, "+" and "-" step.
TEST_F(Mapa3DAuxiliar, ATypedNumberIsTakenWhenItsCellIsLeft)
{
    enum Tecla { Texto, Apagar, Tab, ShiftTab, Cima, Mais, Menos, Fim };
    struct Passo {
        Tecla tecla;
        const char *texto = "";
    };
    const struct {
        const char *nome;
        std::vector<Passo> passos;
        const char *recusa; // the box's words; empty: no box
        int valor;          // what the map holds at the end (the cell held 6)
    } casos[] = {
        {"12, Tab", {{Texto, "12"}, {Tab}}, "", 12},
        {"1, 2, Backspaces, -, Shift+Tab",
         {{Texto, "1"}, {Texto, "2"}, {Apagar}, {Apagar}, {Texto, "-"}, {ShiftTab}},
         "Informe um número.", 6},
        {"emptied, Tab", {{Apagar}, {Tab}}, "Informe um valor.", 6},
        {"150, Tab", {{Texto, "150"}, {Tab}}, "-100%", 6},
        {"4.5, Tab", {{Texto, "4.5"}, {Tab}}, "O campo aceita só números inteiros.", 6},
        {"-5, Tab", {{Texto, "-5"}, {Tab}}, "", -5},
        {"7, Up", {{Texto, "7"}, {Cima}}, "", 8},
        {"99, Up", {{Texto, "99"}, {Cima}}, "", 100},
        {"150, Up", {{Texto, "150"}, {Cima}}, "-100%", 6},
        {"untouched: Up, +, -", {{Cima}, {Mais}, {Mais}, {Menos}}, "", 8},
        // A key typed right after steps takes them back, in the map too.
        {"caret at the end: -, 3, Tab", {{Fim}, {Menos}, {Texto, "3"}, {Tab}}, "O campo aceita só números.", 6},
        {"caret at the end: +, +, 4, Tab", {{Fim}, {Mais}, {Mais}, {Texto, "4"}, {Tab}}, "O campo aceita só números.", 6},
        {"Up, Up, 1, Tab", {{Cima}, {Cima}, {Texto, "1"}, {Tab}}, "", 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        Mapa().Injecao.Mapa3DComplementar[0].Lista[5] = 6;
        Mapa().Salvar();
        form->CarregarDados(Mapa());
        const QByteArray antes = blocos.xMap_04;
        TEuEdit *celula = Celula(5);
        // The page active again after the box of the row before, as the tuner has it.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        celula->setFocus();
        celula->selectAll();
        ModalScript modal;
        if (*c.recusa) modal.click(QStringLiteral("Ok"));
        for (size_t k = 0; k < c.passos.size(); ++k) {
            const Passo &p = c.passos[k];
            switch (p.tecla) {
            case Texto: QTest::keyClicks(celula, QString::fromUtf8(p.texto)); break;
            case Apagar: QTest::keyClick(celula, Qt::Key_Backspace); break;
            case Tab: QTest::keyClick(celula, Qt::Key_Tab); break;
            case ShiftTab: QTest::keyClick(celula, Qt::Key_Backtab, Qt::ShiftModifier); break;
            case Cima: QTest::keyClick(celula, Qt::Key_Up); break;
            case Mais: QTest::keyClick(celula, Qt::Key_Plus); break;
            case Menos: QTest::keyClick(celula, Qt::Key_Minus); break;
            case Fim: QTest::keyClick(celula, Qt::Key_End); break;
            }
            QApplication::processEvents();
            // Keys that type write nothing.
            if (p.tecla == Texto || p.tecla == Apagar) {
                EXPECT_EQ(blocos.xMap_04, antes) << "after key " << k;
            }
        }
        if (*c.recusa) {
            ASSERT_EQ(modal.shown().size(), 1);
            EXPECT_TRUE(modal.last().text.contains(QString::fromUtf8(c.recusa))) << modal.last().text.toStdString();
            EXPECT_EQ(blocos.xMap_04, antes);
            EXPECT_EQ(form->focusWidget(), celula);
            EXPECT_TRUE(form->TemAlteracao() || celula->Digitado());
            celula->Descartar();
        } else {
            EXPECT_TRUE(modal.shown().isEmpty());
            EXPECT_EQ(celula->AsInteger(), c.valor);
        }
        EXPECT_EQ(Mapa().Injecao.Mapa3DComplementar[0].Lista[5], c.valor);
        EXPECT_EQ(int8_t(blocos.xMap_04[16 + 5]), c.valor);
    }

    Mapa().Injecao.Mapa3DComplementar[1].Lista[0] = -100;
    form->CarregarDados(Mapa());
    Celula(8)->setFocus();
    QTest::keyClick(Celula(8), Qt::Key_Down);
    EXPECT_EQ(Celula(8)->AsInteger(), -100);
    QTest::keyClick(Celula(8), Qt::Key_Up);
    EXPECT_EQ(Mapa().Injecao.Mapa3DComplementar[1].Lista[0], -99);
}

// A paste right after steps takes the steps back in the map as a typed key does, but not
// from inside the line edit's change: while the cell's text changes (its textChanged) the
// map still holds the steps' value, and the value from before them is written once the
// change is over; the pasted number is taken when the cell is left.
TEST_F(Mapa3DAuxiliar, StepsTakenBackByAPasteAreWrittenOnceTheCellsChangeIsOver)
{
    Mapa().Injecao.Mapa3DComplementar[0].Lista[5] = 6;
    Mapa().Salvar();
    form->CarregarDados(Mapa());
    TEuEdit *celula = Celula(5);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    celula->setFocus();
    celula->selectAll();
    QTest::keyClick(celula, Qt::Key_Up);
    QTest::keyClick(celula, Qt::Key_Up);
    ASSERT_EQ(int8_t(blocos.xMap_04[16 + 5]), 8);
    QList<int> naMudanca;
    const QMetaObject::Connection ligacao = QObject::connect(celula, &QLineEdit::textChanged, form.get(), [&] {
        naMudanca << int8_t(blocos.xMap_04[16 + 5]);
    });
    QApplication::clipboard()->setText(QStringLiteral("1"));
    const std::unique_ptr<QMenu> menu(celula->MenuDeContexto());
    QAction *colar = nullptr;
    for (QAction *a : menu->actions())
        if (a->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste")) colar = a;
    ASSERT_NE(colar, nullptr);
    colar->trigger();
    QObject::disconnect(ligacao);
    EXPECT_EQ(naMudanca, QList<int>{8}) << "written inside the line edit's change";
    EXPECT_EQ(int8_t(blocos.xMap_04[16 + 5]), 6);
    EXPECT_EQ(Mapa().Injecao.Mapa3DComplementar[0].Lista[5], 6);
    EXPECT_EQ(celula->text(), QStringLiteral("1"));
    ModalScript semCaixas;
    QTest::keyClick(celula, Qt::Key_Tab);
    EXPECT_EQ(Mapa().Injecao.Mapa3DComplementar[0].Lista[5], 1);
    EXPECT_EQ(int8_t(blocos.xMap_04[16 + 5]), 1);
}

// Each cell is painted in its value's colour with dark text (a white box was what the
// page showed), follows a stepped value, and the captions' numbers are the program's:
// "0,00 bar" without a sign, "0,5 %" by TPS.
TEST_F(Mapa3DAuxiliar, CellsShowTheirValueColourAndCaptionsTheProgramsNumbers)
{
    const auto pintado = [&](int i) {
        QApplication::processEvents();
        const QImage tela = form->grab().toImage();
        QColor fundo, texto;
        const QRect area(Celula(i)->mapTo(form.get(), QPoint(0, 0)), Celula(i)->size());
        ContrasteDoTextoPintado(tela, area.adjusted(2, 2, -2, -2), &fundo, &texto);
        return std::make_pair(fundo, texto);
    };
    for (int i : {0, 50, 95}) {
        SCOPED_TRACE(i);
        const auto [fundo, texto] = pintado(i);
        EXPECT_EQ(fundo, TformMapa3DAuxiliar::CorDoValor(i + 1));
        EXPECT_GE(Contraste(fundo, texto), 4.5);
    }
    Celula(0)->setFocus();
    QTest::keyClick(Celula(0), Qt::Key_Down);
    QTest::keyClick(Celula(0), Qt::Key_Down);
    EXPECT_EQ(Celula(0)->AsInteger(), -1);
    Celula(1)->setFocus();
    EXPECT_EQ(pintado(0).first, TformMapa3DAuxiliar::CorDoValor(-1));
    EXPECT_EQ(form->RotulosColunas[7]->text(), QStringLiteral("0,00 bar"));
    EXPECT_EQ(NumerosForaDoFormato(form.get()), QStringList());
    SalvarImagem(form.get(), QStringLiteral("Mapa3DAuxiliar_cores"));

    Mapa().Configuracoes.Utilizar3D = 2;
    form->CarregarDados(Mapa());
    QStringList rotulos;
    for (const QLabel *l : form->RotulosColunas) rotulos << l->text();
    EXPECT_EQ(rotulos, QStringList({"0,0 %", "0,5 %", "10,0 %", "20,0 %", "40,0 %", "60,0 %", "80,0 %", "100,0 %"}));
    EXPECT_EQ(NumerosForaDoFormato(form.get()), QStringList());
}

TEST(Mapa3DAuxiliarCores, RampByValue)
{
    struct Caso {
        int v;
        QColor cor;
    };
    const Caso casos[] = {{100, QColor(0, 255, 0)},  {50, QColor(100, 255, 0)},  {4, QColor(192, 255, 0)},
                          {3, QColor(205, 255, 0)},  {1, QColor(225, 255, 0)},   {0, QColor(255, 255, 0)},
                          {-1, QColor(255, 255, 0)}, {-2, QColor(255, 253, 0)},  {-100, QColor(255, 57, 0)}};
    for (const Caso &c : casos) EXPECT_EQ(TformMapa3DAuxiliar::CorDoValor(c.v), c.cor) << c.v;
}

TEST_F(Mapa3DAuxiliar, TheLiveCellFollowsTheEngineInHalfOpenIntervals)
{
    TDM dm;
    ASSERT_EQ(DM, &dm);
    struct Caso {
        double rpm, map;
        int celula;
    };
    const Caso casos[] = {
        {2600, -0.35, 43}, {7000, 0.5, 95}, {400, -0.9, 0}, {500, -0.7, 0},
        {501, -0.6, 9},    {5500, -0.1, 86}, {5501, -0.0001, 94}, {-10, -0.2, 5},
    };
    dm.TempoRealAtivo = true;
    for (const Caso &c : casos) {
        dm.FTempoReal.RPM = c.rpm;
        dm.FTempoReal.MAP = c.map;
        form->TempoRealTimer();
        EXPECT_EQ(form->CelulaViva(), c.celula) << c.rpm << " " << c.map;
    }
    // While a cell is being edited the highlight moves and the focus stays.
    Celula(3)->setFocus();
    QTest::keyClicks(Celula(3), QStringLiteral("7"));
    dm.FTempoReal.RPM = 1000;
    dm.FTempoReal.MAP = -0.7;
    form->TempoRealTimer();
    EXPECT_EQ(form->CelulaViva(), 8);
    EXPECT_TRUE(Celula(3)->hasFocus());
    dm.TempoRealAtivo = false;
    SalvarImagem(form.get(), QStringLiteral("Mapa3DAuxiliar"));
}

// ---- the surface drawn ---------------------------------------------------------------------

// The Q3DSurface windows of the process.
int GraficosVivos()
{
    int n = 0;
    for (QWindow *w : QGuiApplication::allWindows()) n += qobject_cast<Q3DSurface *>(w) != nullptr;
    return n;
}

// Runs the disabled tests the filter names in a child process of this binary, started by
// the command given (empty: directly) on the platform given, with extra ASAN_OPTIONS; the
// child's output, or an empty text with the reason when it ran no test.
QString RodarFilho(QStringList comando, const QString &plataforma, const QString &filtro, QString &motivo,
                   const QString &asan = QString())
{
    QProcess filho;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), plataforma);
    env.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
    if (!asan.isEmpty()) env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) + u':' + asan);
    filho.setProcessEnvironment(env);
    filho.setProcessChannelMode(QProcess::MergedChannels);
    comando << QCoreApplication::applicationFilePath() << QStringLiteral("--gtest_also_run_disabled_tests")
            << QStringLiteral("--gtest_filter=") + filtro;
    const QString programa = comando.takeFirst();
    filho.start(programa, comando);
    if (!filho.waitForStarted()) {
        motivo = programa + QStringLiteral(" did not start");
        return {};
    }
    if (!filho.waitForFinished(480000)) {
        filho.kill();
        filho.waitForFinished();
    }
    const QString saida = QString::fromLocal8Bit(filho.readAll());
    if (!saida.contains(QStringLiteral("[ RUN      ]"))) {
        motivo = QStringLiteral("the child ran no test: ") + saida;
        return {};
    }
    if (filho.exitStatus() != QProcess::NormalExit || filho.exitCode() != 0)
        ADD_FAILURE() << "the child run failed:\n" << saida.toStdString();
    return saida;
}

// The same on a virtual X server (xcb, Mesa's software OpenGL); empty with the reason when
// no X server could be had.
QString RodarSobXvfb(const QString &filtro, QString &motivo, const QString &asan = QString())
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfb.isEmpty()) {
        motivo = QStringLiteral("xvfb-run is not installed");
        return {};
    }
    const QString saida = RodarFilho({xvfb, QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1920x1080x24")},
                                     QStringLiteral("xcb"), filtro, motivo, asan);
    if (saida.isEmpty()) motivo = QStringLiteral("no display server could be started: ") + motivo;
    return saida;
}

// The left menu's pages on a real display.
class Vistas3DNaTela : public MenuEditoresTeste {
protected:
    // Opens the entry's page (the menu closes the open pages first) and paints it.
    TFormTabela *AbrirPagina(const char *entrada, int slot)
    {
        menu->Clicar(QLatin1String(entrada));
        auto *f = qobject_cast<TFormTabela *>(menu->Formulario(slot));
        if (!f) return nullptr;
        EXPECT_EQ(mestre->currentWidget(), menu->PaginaDoSlot(slot));
        QCoreApplication::processEvents();
        Superficie(f)->repaint();
        return f;
    }
    static TSuperficie3D *Superficie(QWidget *pagina) { return pagina->findChild<TSuperficie3D *>(); }
    void Fechar(int slot)
    {
        ASSERT_TRUE(menu->FecharPagina(menu->PaginaDoSlot(slot)));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // Waits out the shared surface's stay after its last view.
    static void EsperarLiberacao()
    {
        (void)QTest::qWaitFor([] { return GraficosVivos() == 0; }, TSuperficie3D::EsperaLiberacaoMs * 4);
    }
};

struct TEntrada3D {
    const char *entrada;
    int slot;
    const char *artefato;
};
// The 3-D pages of the left menu; on the default map the bank-B entry shows a bank-A view.
const TEntrada3D Entradas3D[] = {{"lbIJ_MapaPrincipalxRPM", 4, "Vista3D_InjecaoBancadaA"},
                                 {"lbIJ_MapaPrincipalxRPM_B", 5, "Vista3D_InjecaoBancadaB"},
                                 {"lbIG_MapaPrincipalX3D", 17, "Vista3D_IgnicaoXCorrecao"},
                                 {"lbIJ_Mapa3DAuxiliar", 12, "Vista3D_Mapa3DAuxiliar"}};

TEST_F(Vistas3DNaTela, DISABLED_TheSurfaceFillsItsViewFromTheFirstPaint)
{
    ASSERT_TRUE(TSuperficie3D::OpenGLDisponivel());
    abas->resize(1280, 800);
    const QRgb fundo = TCores::Fundo().rgb();
    for (const TEntrada3D &e : Entradas3D) {
        SCOPED_TRACE(e.entrada);
        TFormTabela *f = AbrirPagina(e.entrada, e.slot);
        ASSERT_NE(f, nullptr);
        TSuperficie3D *p3d = Superficie(f);
        ASSERT_FALSE(p3d->Nula());
        // What the widget paints is the surface, at the widget's size.
        const QImage img = p3d->grab().toImage();
        ASSERT_EQ(img.size(), p3d->size() * p3d->devicePixelRatio());
        QRect desenho;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); x += 2)
                if (img.pixel(x, y) != fundo) desenho |= QRect(x, y, 1, 1);
        // The cube and its labels fill the view's height, or its width when it is the
        // narrower side, and nothing is cut at its edges.
        EXPECT_TRUE(desenho.height() > img.height() * 0.7 || desenho.width() > img.width() * 0.7)
            << desenho.width() << "x" << desenho.height() << " of " << img.width() << "x" << img.height();
        EXPECT_TRUE(img.rect().adjusted(2, 2, -2, -2).contains(desenho))
            << desenho.x() << "," << desenho.y() << " " << desenho.width() << "x" << desenho.height();
        EXPECT_NE(img.pixel(img.width() / 2, img.height() / 2), fundo);
        // The axes' numbers are the program's: its decimal separator, no negative zero.
        QStringList rotulos;
        for (QWindow *w : QGuiApplication::allWindows())
            if (auto *s = qobject_cast<Q3DSurface *>(w))
                for (QValue3DAxis *a : {s->axisX(), s->axisY(), s->axisZ()}) rotulos << a->labels();
        ASSERT_FALSE(rotulos.isEmpty());
        EXPECT_FALSE(rotulos.filter(FormatSettings().DecimalSeparator).isEmpty()) << rotulos.join(u' ').toStdString();
        for (const QString &r : rotulos)
            EXPECT_EQ(NumerosErrados(r, FormatSettings().DecimalSeparator), QStringList()) << r.toStdString();
        for (QWindow *w : QGuiApplication::allWindows()) {
            auto *s = qobject_cast<Q3DSurface *>(w);
            if (!s) continue;
            // The rpm is whole.
            const QStringList rpm = s->axisZ()->labels();
            ASSERT_FALSE(rpm.isEmpty());
            for (const QString &r : rpm) EXPECT_TRUE(r.contains(QRegularExpression(QStringLiteral("^\\d+$")))) << r.toStdString();
            // The value axis's floor is marked and labelled (a negative value is read
            // against it); every axis is marked at round steps, evenly.
            const QStringList valores = s->axisY()->labels();
            ASSERT_GT(valores.size(), 2);
            EXPECT_FALSE(valores.first().isEmpty());
            EXPECT_EQ(s->locale().toDouble(valores.first()), s->axisY()->min());
            for (QValue3DAxis *a : {s->axisX(), s->axisY(), s->axisZ()}) {
                const QStringList rotulos = a->labels();
                ASSERT_GT(rotulos.size(), 2);
                const double passo = s->locale().toDouble(rotulos[1]) - s->locale().toDouble(rotulos[0]);
                for (int i = 1; i < rotulos.size(); ++i)
                    EXPECT_NEAR(s->locale().toDouble(rotulos[i]) - s->locale().toDouble(rotulos[i - 1]), passo, 1e-6)
                        << rotulos.join(u' ').toStdString();
            }
            // The load axis from -0.9 bar leaves that corner, where the value axis's floor
            // stands, unlabelled; the cube's margin keeps the rpm axis's end off the other.
            if (s->axisX()->min() < -0.8f) {
                EXPECT_GT(s->locale().toDouble(s->axisX()->labels().first()), -0.9);
            }
            EXPECT_GT(s->margin(), 0.2);
        }
        SalvarArtefato(*abas, QLatin1String(e.artefato));
    }
    // A drag turns the view.
    TSuperficie3D *p3d = Superficie(menu->Formulario(12));
    const QImage antes = p3d->Imagem(QSize(400, 300));
    const double giro = p3d->Modelo().RotacaoZ, elevacao = p3d->Modelo().RotacaoX;
    QTest::mousePress(p3d, Qt::LeftButton, {}, QPoint(100, 100));
    QMouseEvent arrasto(QEvent::MouseMove, QPointF(160, 110), p3d->mapToGlobal(QPointF(160, 110)), Qt::NoButton,
                        Qt::LeftButton, {});
    QCoreApplication::sendEvent(p3d, &arrasto);
    QTest::mouseRelease(p3d, Qt::LeftButton, {}, QPoint(160, 110));
    EXPECT_DOUBLE_EQ(p3d->Modelo().RotacaoZ, giro - 30);
    EXPECT_DOUBLE_EQ(p3d->Modelo().RotacaoX, elevacao + 5);
    EXPECT_NE(p3d->Imagem(QSize(400, 300)), antes);
}

TEST_F(Vistas3DNaTela, DISABLED_OneSurfaceServesThePagesAndGoesWithTheLast)
{
    EsperarLiberacao(); // the surface of the pages an earlier test closed
    ASSERT_EQ(GraficosVivos(), 0);
    QPointer<QWindow> grafico;
    for (const TEntrada3D &e : Entradas3D) {
        SCOPED_TRACE(e.entrada);
        ASSERT_NE(AbrirPagina(e.entrada, e.slot), nullptr);
        ASSERT_EQ(GraficosVivos(), 1);
        QWindow *atual = nullptr;
        for (QWindow *w : QGuiApplication::allWindows()) {
            if (qobject_cast<Q3DSurface *>(w)) atual = w;
        }
        if (&e == Entradas3D) grafico = atual;
        // The page that follows another takes its surface over.
        EXPECT_EQ(atual, grafico.data());
    }
    Fechar(12);
    EXPECT_EQ(GraficosVivos(), 1); // a moment more, for a page that follows
    EsperarLiberacao();
    EXPECT_EQ(GraficosVivos(), 0);
    EXPECT_TRUE(grafico.isNull());
    // Opened again, it draws again.
    TFormTabela *a = AbrirPagina("lbIJ_MapaPrincipalxRPM", 4);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(GraficosVivos(), 1);
    EXPECT_FALSE(Superficie(a)->Imagem(QSize(300, 200)).isNull());
    Fechar(4);
    EsperarLiberacao();
    EXPECT_EQ(GraficosVivos(), 0);
}

TEST(Superficie3DNaTela, DISABLED_ViewsSideBySideEachDrawTheirOwnModel)
{
    TSuperficie3D a, b;
    for (TSuperficie3D *v : {&a, &b}) {
        v->Modelo().DefinirGrade({0, 1}, {0, 1}, {{0.0, 1.0}, {1.0, v == &a ? 0.0 : 2.0}});
        v->Modelo().EixoZ.Maximo = 2;
        v->Atualizar();
    }
    const QImage primeira = a.Imagem(QSize(300, 200));
    EXPECT_EQ(GraficosVivos(), 1);
    EXPECT_NE(b.Imagem(QSize(300, 200)), primeira);
    EXPECT_EQ(a.Imagem(QSize(300, 200)), primeira);
}

// Where no OpenGL context can be made (the offscreen platform) the view is null and draws nothing.
TEST(Superficie3DSemOpenGL, DISABLED_NullAndDrawsNothing)
{
    TSuperficie3D nula;
    EXPECT_TRUE(nula.Nula());
    EXPECT_TRUE(nula.Imagem(QSize(10, 10)).isNull());
}

TEST(Superficie3DDesenho, NullOffscreenAndDrawnAndSharedUnderXvfb)
{
    QString motivo;
    // The null view in a child on the offscreen platform, whatever display this process has.
    const QString semOpenGL =
        RodarFilho({}, QStringLiteral("offscreen"), QStringLiteral("Superficie3DSemOpenGL.DISABLED_*"), motivo);
    EXPECT_TRUE(semOpenGL.contains(QStringLiteral("[  PASSED  ] 1 test"))) << motivo.toStdString() << semOpenGL.toStdString();
    const QString saida = RodarSobXvfb(QStringLiteral("Vistas3DNaTela.DISABLED_*:Superficie3DNaTela.DISABLED_*"), motivo);
    if (saida.isEmpty()) GTEST_SKIP() << motivo.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("[  PASSED  ] 3 tests"))) << saida.toStdString();
}

// ---- resident memory of the 3-D pages (benchmark) ------------------------------------------

// A figure of /proc/self/status in megabytes: VmRSS, or RssAnon (the part that is not
// mapped files, such as the OpenGL driver's code).
long StatusMB(const char *campo = "VmRSS")
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray chave = QByteArray(campo) + ':';
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith(chave)) return l.mid(chave.size()).trimmed().split(' ').value(0).toLong() / 1024;
    return -1;
}

class BenchmarkVistas3D : public Vistas3DNaTela {};

TEST_F(BenchmarkVistas3D, DISABLED_MemoriaResidente)
{
    abas->resize(1920, 1000);
    QTest::qWait(300);
    const long antes = StatusMB(), antesAnonima = StatusMB("RssAnon");
    ASSERT_NE(AbrirPagina("lbIJ_MapaPrincipalxRPM", 4), nullptr);
    QTest::qWait(300);
    const long aberta = StatusMB(), abertaAnonima = StatusMB("RssAnon");
    Fechar(4);
    EsperarLiberacao();
    QTest::qWait(300);
    const long fechada = StatusMB(), fechadaAnonima = StatusMB("RssAnon");
    // The four 3-D pages one after another, as the left menu opens them.
    long maior = 0;
    for (const TEntrada3D &e : Entradas3D) {
        ASSERT_NE(AbrirPagina(e.entrada, e.slot), nullptr);
        QTest::qWait(300);
        maior = std::max(maior, StatusMB());
    }
    Fechar(12);
    EsperarLiberacao();
    QTest::qWait(300);
    const long todas = StatusMB();
    std::printf("3-D pages, resident memory (VmRSS, MB): before %ld, page open %ld, page closed %ld; "
                "the four pages in turn: at most %ld, closed %ld\n",
                antes, aberta, fechada, maior, todas);
    std::printf("3-D pages, anonymous resident memory (RssAnon, MB): before %ld, page open %ld, page closed %ld\n",
                antesAnonima, abertaAnonima, fechadaAnonima);
    std::printf("3-D pages, resident memory: opening takes %ld MB, closing gives back %ld MB\n", aberta - antes,
                aberta - fechada);
}

TEST(BenchmarkVistas3DXvfb, DISABLED_MemoriaSobXvfb)
{
    QString motivo;
    // Freed blocks go straight back to the allocator and the system, as near as the
    // address checker allows (its figures stay above those of a build without it).
    const QString saida =
        RodarSobXvfb(QStringLiteral("BenchmarkVistas3D.DISABLED_*"), motivo,
                     QStringLiteral("quarantine_size_mb=0:malloc_context_size=0:allocator_release_to_os_interval_ms=0"));
    if (saida.isEmpty()) GTEST_SKIP() << motivo.toStdString();
    for (const QString &l : saida.split(u'\n'))
        if (l.startsWith(QLatin1String("3-D pages"))) std::printf("%s\n", qPrintable(l));
}

} // namespace
