// The read-only 3-D views and the complementary 3-D map on a map decoded from the
// default image: their tables, the surface data (checked headless), the live cell and
// a drawing of the surface under a virtual X server.
#include "MapaDeTeste.h"
#include "EuStdCtrlsEdit.h"
#include "uDM.h"
#include "uFormMapa3DAuxiliar.h"
#include "uFormVistas3D.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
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
    const Caso casos[] = {{tpMAP, 20, "-0.90 bar", "2.00 bar", -0.9, 2.0}, {tpTPS, 21, "0%", "100%", 0, 100}};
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
        EXPECT_EQ(f->Grid->model()->headerData(39, Qt::Vertical).toString(), QStringLiteral("8.000"));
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
    EXPECT_EQ(ig->Grid->Cells(4, 0), QStringLiteral("-0.50 bar"));
    SalvarImagem(b.get(), QStringLiteral("InjecaoBancadaB"));
    SalvarImagem(ig.get(), QStringLiteral("IgnicaoXCorrecao"));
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

TEST_F(Mapa3DAuxiliar, TypedAndSteppedValuesAreClampedAndSavedAtOnce)
{
    Celula(5)->setFocus();
    Celula(5)->selectAll();
    QTest::keyClicks(Celula(5), QStringLiteral("150"));
    EXPECT_EQ(Celula(5)->AsInteger(), 100);
    EXPECT_EQ(Mapa().Injecao.Mapa3DComplementar[0].Lista[5], 100);
    EXPECT_EQ(uint8_t(blocos.xMap_04[16 + 5]), 100);
    EXPECT_FALSE(form->TemAlteracao());
    // No comma in a whole percent; the minus key steps down.
    QTest::keyClicks(Celula(5), QStringLiteral(","));
    EXPECT_EQ(Celula(5)->text(), QStringLiteral("100"));
    QTest::keyClick(Celula(5), Qt::Key_Up);
    EXPECT_EQ(Celula(5)->AsInteger(), 100);
    QTest::keyClick(Celula(5), Qt::Key_Minus);
    EXPECT_EQ(Celula(5)->AsInteger(), 99);
    EXPECT_EQ(Mapa().Injecao.Mapa3DComplementar[0].Lista[5], 99);

    Mapa().Injecao.Mapa3DComplementar[1].Lista[0] = -100;
    form->CarregarDados(Mapa());
    Celula(8)->setFocus();
    QTest::keyClick(Celula(8), Qt::Key_Down);
    EXPECT_EQ(Celula(8)->AsInteger(), -100);
    QTest::keyClick(Celula(8), Qt::Key_Up);
    EXPECT_EQ(Mapa().Injecao.Mapa3DComplementar[1].Lista[0], -99);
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

// Runs in a child process on a virtual X server: draws the bank-A view's surface.
TEST(Superficie3DDesenho, DISABLED_DesenhaNaTela)
{
    ASSERT_TRUE(TSuperficie3D::OpenGLDisponivel());
    AplicarFormatoBrasileiro();
    DefinirMapaAtual(MontarMapa(ImagemPadrao()));
    TformInjecaoBancadaA f;
    f.resize(1000, 700);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    ASSERT_FALSE(f.P3D->Nula());
    const QImage img = f.P3D->Imagem(QSize(800, 500));
    ASSERT_FALSE(img.isNull());
    QDir(QCoreApplication::applicationDirPath()).mkpath(QStringLiteral("artifacts"));
    EXPECT_TRUE(img.save(QCoreApplication::applicationDirPath() + QStringLiteral("/artifacts/Vista3D.png")));
    EXPECT_TRUE(f.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/artifacts/Vista3DPagina.png")));
    DefinirMapaAtual(nullptr);
}

TEST(Superficie3DDesenho, ViewIsNullOffscreenAndDrawnUnderXvfb)
{
    TSuperficie3D nula;
    EXPECT_TRUE(nula.Nula());
    EXPECT_TRUE(nula.Imagem(QSize(10, 10)).isNull());

    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfb.isEmpty()) GTEST_SKIP() << "xvfb-run is not installed";
    QProcess filho;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
    filho.setProcessEnvironment(env);
    filho.setProcessChannelMode(QProcess::MergedChannels);
    filho.start(xvfb, {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x1024x24"),
                       QCoreApplication::applicationFilePath(), QStringLiteral("--gtest_also_run_disabled_tests"),
                       QStringLiteral("--gtest_filter=Superficie3DDesenho.DISABLED_DesenhaNaTela")});
    if (!filho.waitForStarted()) GTEST_SKIP() << "xvfb-run did not start";
    ASSERT_TRUE(filho.waitForFinished(240000));
    const QString saida = QString::fromLocal8Bit(filho.readAll());
    if (!saida.contains(QStringLiteral("[ RUN      ]"))) GTEST_SKIP() << "no display server could be started";
    EXPECT_EQ(filho.exitCode(), 0) << saida.toStdString();
    const QImage img(QCoreApplication::applicationDirPath() + QStringLiteral("/artifacts/Vista3D.png"));
    ASSERT_FALSE(img.isNull());
    // Something was drawn: more than the background colour.
    EXPECT_NE(img.pixelColor(img.width() / 2, img.height() / 2), img.pixelColor(2, 2));
}

} // namespace
