// The chart window: rows, read-out, selection, navigation, start point, cuts, close,
// and the fifteen slots of the datalogger's services.

#include "CHILDWIN.h"
#include "GravacaoDeTeste.h"
#include "IniFile.h"
#include "uCoresCanais.h"
#include "uFormPerCores.h"
#include "uCloseTabSheet.h"
#include "uConfigLocal.h"
#include "uConstantes.h"
#include "uCanaisDatalog.h"
#include "uTextosJanela.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <tuple>

using Janela = JanelaFixture;

namespace {

// Two channels on the same 0.5 s grid: rpm (tag 1) and an on/off flag (tag 7), and
// engine (tag 9) and air (tag 10) temperatures at 235 and 234.9 at time 1.0.
TGravacao gravacaoMista()
{
    TGravacao g = GravacaoSimples({1000, 2000, 3000, 4000, 5000});
    TCanalGravacao &flag = g.AdicionarCanal(7);
    flag.Nome = QStringLiteral("Shift light");
    flag.Formato = sFormatoFlag;
    flag.Maximo = 10;
    flag.Codigos = {0, 1, 0, 1, 0};
    TCanalGravacao &motor = g.AdicionarCanal(9);
    motor.Nome = QStringLiteral("Temperatura do motor");
    motor.Formato = QStringLiteral("##0.00");
    motor.Unidade = QStringLiteral(" °C");
    motor.Escala = {-20, 1, 1};
    motor.Codigos = {100, 100, 255, 100, 100};
    TCanalGravacao &ar = g.AdicionarCanal(10);
    ar.Nome = QStringLiteral("Temperatura do ar");
    ar.Formato = QStringLiteral("##0.00");
    ar.Unidade = QStringLiteral(" °C");
    ar.Escala = {-200, 1, 10}; // tenths, so 234.9 can be recorded
    ar.Codigos = {400, 400, 2549, 400, 400};
    return g;
}

QString valor(TMDIChild *w, int tag)
{
    auto *l = w->findChild<QLabel *>(QStringLiteral("CanalValor") + QString::number(tag));
    return l ? l->text() : QStringLiteral("<sem linha>");
}

} // namespace

TEST_F(Janela, BuildGivesOneRowPerChannelAndNarrowsTheViewOnce)
{
    TMDIChild *w = abrir(gravacaoMista());
    ASSERT_TRUE(w);
    EXPECT_EQ(servicos->Janela(0), w);
    EXPECT_EQ(w->FId, 0);
    EXPECT_EQ(principal->pgMestreLogger->tabText(0), QStringLiteral("Teste"));
    EXPECT_EQ(principal->FCloseTab, 2);
    EXPECT_EQ(principal->pgMestreLogger->currentWidget()->objectName(), QStringLiteral("tab1"));
    EXPECT_TRUE(principal->btnZoomMais->isEnabled());
    const TModeloScope &m = w->SLScope1->Modelo();
    ASSERT_EQ(m.QuantidadeCanais(), 4);
    for (int tag : {1, 7, 9, 10}) {
        SCOPED_TRACE(tag);
        const QString t = QString::number(tag);
        EXPECT_TRUE(w->findChild<QFrame *>("Canal" + t));
        EXPECT_TRUE(w->findChild<QCheckBox *>("CanalVisivel" + t));
        EXPECT_TRUE(w->findChild<QLabel *>("CanalNome" + t));
    }
    EXPECT_EQ(w->ChFormat[1], sFormatoFlag);
    EXPECT_EQ(w->ChUnit[0], QStringLiteral(" RPM"));
    EXPECT_TRUE(m.Canal(0).Eixo.Visivel);
    EXPECT_FALSE(m.Canal(1).Eixo.Visivel);
    // Samples 0 .. 2 s, narrowed by one step after the build.
    EXPECT_DOUBLE_EQ(m.XMin(), 0.25);
    EXPECT_DOUBLE_EQ(m.XMax(), 1.75);
    EXPECT_DOUBLE_EQ(w->FMapaMax, 6 * 0.5 + 2);
    // Another activation rebuilds the rows but leaves the view.
    w->FormActivate();
    EXPECT_DOUBLE_EQ(m.XMin(), 0.25);
    EXPECT_TRUE(w->findChild<QLabel *>("CanalNome9"));
}

TEST_F(Janela, ReadOutOfTheChannelsUnderTheMouse)
{
    AplicarFormatoBrasileiro();
    TGravacao g = gravacaoMista();
    g.Canais[1].Escala = {0, 1, 100}; // the flag in hundredths, to read 0.5 and 0.51
    g.Canais[1].Codigos = {50, 51, 100, 0, 0};
    TMDIChild *w = abrir(std::move(g));
    struct Caso {
        const char *nome;
        double x;
        QString rpm, flag, motor, ar, posicao;
    };
    const Caso casos[] = {
        {"flag at 0.5 is off", 0.0, "1000 RPM", "OFF", "80,00 °C", "20,00 °C", "Posição = 0 (seg)"},
        {"flag at 0.51 is on", 0.5, "2000 RPM", "ON", "80,00 °C", "20,00 °C", "Posição = 0,5 (seg)"},
        {"absent engine sensor", 1.1, "3000 RPM", "ON", "Deslig.", "234,90 °C", "Posição = 1 (seg)"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        w->SLScope1MouseMove(c.x, 0);
        EXPECT_EQ(valor(w, 1), c.rpm);
        EXPECT_EQ(valor(w, 7), c.flag);
        EXPECT_EQ(valor(w, 9), c.motor);
        EXPECT_EQ(valor(w, 10), c.ar);
        EXPECT_EQ(w->pnlPosicao->text(), c.posicao);
        EXPECT_TRUE(w->UltimoXValido);
        EXPECT_TRUE(w->SLScope1->Modelo().Cursor(4).Visivel);
    }
    // Another language chosen, the pointer still: the words of the read-outs follow it.
    for (const auto &[idioma, flag, motor] : {std::tuple{tFR, "Activé", "Désactivé"}, std::tuple{tES, "Encendido", "Apag."},
                                              std::tuple{tBR, "ON", "Deslig."}}) {
        ConfigLocal().SetIdioma(idioma);
        w->Idioma();
        EXPECT_EQ(valor(w, 7).toStdString(), flag);
        EXPECT_EQ(valor(w, 9).toStdString(), motor);
        EXPECT_EQ(valor(w, 1), QStringLiteral("3000 RPM"));
    }
    // The hit label reads ON only at exactly 1.
    w->ChAtual = 1;
    w->SLScope1MouseMove(0.5, 0);
    EXPECT_EQ(w->SLScope1CustomMouseHitLabel(), QStringLiteral("OFF"));
    w->SLScope1MouseMove(1.0, 0);
    EXPECT_EQ(w->SLScope1CustomMouseHitLabel(), QStringLiteral("ON"));
    w->ChAtual = 3;
    EXPECT_EQ(w->SLScope1CustomMouseHitLabel(), QStringLiteral("234,90 °C"));
    // Where no channel has data the labels stay and the position is not valid.
    w->SLScope1MouseMove(7.0, 0);
    EXPECT_FALSE(w->UltimoXValido);
    EXPECT_EQ(valor(w, 1), QStringLiteral("3000 RPM"));
}

// The position is read in the unit of the axis under it, seconds, past a minute too and in
// each language: the number is the axis's and its unit the one the axis title names.
TEST_F(Janela, ThePositionIsReadInTheSecondsOfTheAxis)
{
    AplicarFormatoBrasileiro();
    TGravacao g = GravacaoSimples(QVector<int32_t>(200, 1), 1);
    g.Canais[0].Tempo.InicioUs = 59999000; // 59.999 s, then every millisecond
    TMDIChild *w = abrir(std::move(g));
    w->SLScope1MouseMove(59.999, 0);
    EXPECT_EQ(w->pnlPosicao->text(), QStringLiteral("Posição = 59,999 (seg)"));
    TMDIChild *w2 = abrir(GravacaoSimples(QVector<int32_t>(200, 1), 1000), QStringLiteral("Dois.zmbx"));
    static const QRegularExpression leitura(QStringLiteral("= 90 \\((\\w+)\\)$")), eixo(QStringLiteral("\\((\\w+)\\)$"));
    for (TIdioma idioma : {tBR, tEN, tFR, tES}) {
        SCOPED_TRACE(int(idioma));
        ConfigLocal().SetIdioma(idioma);
        w2->Idioma();
        w2->SLScope1MouseMove(90, 0);
        const auto m = leitura.match(w2->pnlPosicao->text());
        const auto e = eixo.match(w2->SLScope1->Modelo().TituloX);
        ASSERT_TRUE(m.hasMatch()) << w2->pnlPosicao->text().toStdString();
        ASSERT_TRUE(e.hasMatch()) << w2->SLScope1->Modelo().TituloX.toStdString();
        EXPECT_TRUE(e.captured(1).startsWith(m.captured(1))) << m.captured(1).toStdString() << " / " << e.captured(1).toStdString();
    }
    ConfigLocal().SetIdioma(tBR);
}

TEST_F(Janela, AWindowWithOneChannelLosesItsRowOnActivationAndTheReadOutSkipsIt)
{
    TMDIChild *w = abrir(GravacaoSimples({1, 2, 3}));
    EXPECT_FALSE(w->findChild<QLabel *>(QStringLiteral("CanalValor1")));
    w->SLScope1MouseMove(0.5, 0);
    EXPECT_TRUE(w->UltimoXValido);
    EXPECT_EQ(w->UltimoX, 0.5);
}

TEST_F(Janela, SelectingChannelsByLineAndByName)
{
    TMDIChild *w = abrir(gravacaoMista());
    TModeloScope &m = w->SLScope1->Modelo();
    w->SLScope1ChannelsClick(2);
    EXPECT_EQ(w->AtualMarcado, 2);
    EXPECT_EQ(m.Canal(2).Largura, 2);
    EXPECT_TRUE(m.Canal(2).Eixo.Visivel);
    EXPECT_FALSE(m.Canal(0).Eixo.Visivel);
    EXPECT_EQ(m.Canal(2).Eixo.CorLinha, m.Canal(2).Cor);
    EXPECT_TRUE(w->fLabelNome[2]->font().bold());
    // Another line: the old one goes back to width 1.
    w->SLScope1ChannelsClick(3);
    EXPECT_EQ(w->AtualMarcado, 3);
    EXPECT_EQ(m.Canal(2).Largura, 1);
    EXPECT_FALSE(w->fLabelNome[2]->font().bold());
    // The selected line again: unselected.
    w->SLScope1ChannelsClick(3);
    EXPECT_EQ(w->AtualMarcado, -1);
    EXPECT_EQ(m.Canal(3).Largura, 1);
    EXPECT_TRUE(m.Canal(3).Eixo.Visivel);
    // By the name label (a real click).
    QTest::mouseClick(w->fLabelNome[0], Qt::LeftButton);
    EXPECT_EQ(w->AtualMarcado, 0);
    EXPECT_TRUE(m.Canal(0).Eixo.Visivel);
    EXPECT_FALSE(m.Canal(3).Eixo.Visivel);
    QTest::mouseClick(w->fLabelNome[0], Qt::LeftButton);
    EXPECT_EQ(w->AtualMarcado, -1);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(m.Canal(i).Eixo.Visivel);
}

// Every name a row can hold, in each language, shows whole beside the widest read-out
// when it is the selected row (in bold), and the name runs under no read-out.
TEST_F(Janela, EveryRowNameShowsWholeInBoldBesideItsReadOut)
{
    QStringList nomes;
    for (int idioma = 0; idioma < 4; ++idioma) {
        nomes << Traduzir(txtJanelaTracao, idioma);
        for (int tag = 0; tag < 64; ++tag)
            for (const bool comparador : {false, true})
                for (const bool narrow : {false, true}) {
                    QString nome, titulo;
                    if (NomeCanalDatalog(tag, comparador, narrow, idioma, nome, titulo)) nomes << nome;
                }
    }
    TGravacao g = gravacaoMista();
    TMDIChild *w = abrir(std::move(g));
    QLabel *nome = w->fLabelNome[2];
    QLabel *valor = w->fLabelValor[2];
    ASSERT_NE(nome, nullptr);
    ASSERT_NE(valor, nullptr);
    const int largura = nome->width();
    w->SLScope1ChannelsClick(2);
    ASSERT_TRUE(nome->font().bold());
    const QFontMetrics negrito(nome->font());
    for (const QString &n : nomes)
        EXPECT_LE(negrito.horizontalAdvance(n), nome->contentsRect().width()) << n.toStdString();
    EXPECT_FALSE(nome->geometry().intersects(valor->geometry()));
    // The widest read-outs the channels give, in bold as the selected row shows them.
    const QFontMetrics valorNegrito(valor->font());
    ASSERT_TRUE(valor->font().bold());
    for (const char *v : {"18856 RPM", "-100,00 %", "211,69 bar", "194,00 °C", "38,041 ms", "1,32 λ"})
        EXPECT_LE(valorNegrito.horizontalAdvance(QString::fromUtf8(v)), valor->contentsRect().width()) << v;
    EXPECT_LE(valor->geometry().right(), nome->parentWidget()->width());
    w->SLScope1ChannelsClick(3);
    EXPECT_FALSE(nome->font().bold());
    EXPECT_EQ(nome->width(), largura);
}

// A layout switched in the preferences while a window is open gives every value axis,
// selected or not, shown or not (the launch-control curve's too), its channel's colour
// as the new layout draws that line: as a window opened in that layout has it.
TEST_F(Janela, EveryValueAxisKeepsItsChannelsColourAfterALayoutSwitch)
{
    const auto layout = [](bool escuro) {
        TIniFile(sArquivoConfig).WriteInteger(QStringLiteral("Principal"), QStringLiteral("LayoutEscuro"), escuro ? 1 : 0);
    };
    // The colours the preferences saved, as a user's Config.ini has them.
    ASSERT_TRUE(SalvarCoresCanais(CoresCanaisPadrao()));
    const auto janela = [this](const QString &nome) {
        TMDIChild *w = abrir(GerarGravacaoRuidosa(200, 50), nome);
        w->Controle.CTRPMInicial = 4000;
        w->Controle.CTTemp[0] = 0.5;
        w->Controle.CTRPM[0] = 5000;
        w->CarregarMarcacaoControleTracao();
        return w;
    };
    for (const bool escuro : {true, false}) {
        SCOPED_TRACE(escuro ? "escuro para claro" : "claro para escuro");
        layout(escuro);
        TMDIChild *w = janela(QStringLiteral("Aberta.zmbx"));
        const TModeloScope &m = w->SLScope1->Modelo();
        ASSERT_GE(m.IndicePorTag(TMDIChild::TagControleLargada), 0);
        // Selected by its name (a line cannot be clicked while the curve is on the chart).
        QTest::mouseClick(w->fLabelNome[3], Qt::LeftButton);
        ASSERT_EQ(w->AtualMarcado, 3);
        QList<QColor> antes;
        for (int i = 0; i < m.QuantidadeCanais(); ++i) antes << m.Canal(i).Eixo.CorLinha;

        ModalScript modal;
        modal.answer([&](QDialog *d) {
            auto *f = qobject_cast<TfrmPerCores *>(d);
            if (!f) return int(QDialog::Rejected);
            f->ckbFundoEscuro->setChecked(!escuro);
            f->btnSalvar->click();
            return f->result();
        });
        principal->btnConfigurarCoresLogger->click();
        ASSERT_EQ(modal.shown().size(), 1);
        ASSERT_EQ(w->Escuro(), !escuro);

        TMDIChild *outra = janela(QStringLiteral("Nova.zmbx"));
        const TModeloScope &nova = outra->SLScope1->Modelo();
        ASSERT_EQ(nova.QuantidadeCanais(), m.QuantidadeCanais());
        // The plot itself is drawn in the new layout, as a chart opened in it.
        QApplication::processEvents();
        for (TScope *s : {w->SLScope1, outra->SLScope1}) s->resize(400, 300);
        const auto fundo = [](TScope *s) {
            const QPoint canto = s->axisRect()->rect().topLeft() + QPoint(3, 3);
            return s->grab().toImage().pixelColor(canto);
        };
        EXPECT_EQ(fundo(w->SLScope1), fundo(outra->SLScope1));
        EXPECT_EQ(w->SLScope1->axisRect()->backgroundBrush().color(), outra->SLScope1->axisRect()->backgroundBrush().color());
        int mudaram = 0;
        for (int i = 0; i < m.QuantidadeCanais(); ++i) {
            const TCanalScope &c = m.Canal(i);
            SCOPED_TRACE(c.Nome.toStdString());
            EXPECT_EQ(c.Cor, nova.Canal(i).Cor);
            EXPECT_EQ(c.Eixo.CorLinha, c.Cor);
            EXPECT_EQ(c.Eixo.CorTexto, c.Cor);
            EXPECT_EQ(c.Eixo.CorTitulo, c.Cor);
            if (c.Eixo.CorLinha != antes[i]) ++mudaram;
        }
        // Not only the selected channel's axis took the new layout.
        EXPECT_GE(mudaram, 2);
        EXPECT_EQ(w->AtualMarcado, 3);
        for (int i = servicos->QuantidadeJanelas(); i > 0; --i) {
            TMDIChild *j = servicos->JanelaAtiva();
            j->Alterado = false;
            servicos->FecharGrafico(j->FId);
            QApplication::processEvents();
        }
    }
}

TEST_F(Janela, VisibilityBoxesShowAndHideChannels)
{
    TMDIChild *w = abrir(gravacaoMista());
    TModeloScope &m = w->SLScope1->Modelo();
    QTest::mouseClick(w->fCheck[1], Qt::LeftButton);
    EXPECT_FALSE(m.Canal(1).Visivel);
    EXPECT_TRUE(m.Canal(0).Visivel);
    w->ckbVisualizarCanais->setChecked(false);
    w->ckbVisualizarCanaisClick();
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(m.Canal(i).Visivel);
    w->ckbVisualizarCanais->setChecked(true);
    w->ckbVisualizarCanaisClick();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(m.Canal(i).Visivel);
}

TEST_F(Janela, AHiddenChannelShowsNoAxisAndTheFirstShownOneTakesIt)
{
    TMDIChild *w = abrir(gravacaoMista());
    TModeloScope &m = w->SLScope1->Modelo();
    auto eixosVisiveis = [&] {
        w->SLScope1->Atualizar();
        int n = 0;
        for (QCPAxis *a : w->SLScope1->axisRect()->axes(QCPAxis::atRight)) n += a->visible() ? 1 : 0;
        return n;
    };
    ASSERT_TRUE(m.Canal(0).Eixo.Visivel);
    EXPECT_EQ(eixosVisiveis(), 1);
    w->ckbVisualizarCanais->setChecked(false);
    w->ckbVisualizarCanaisClick();
    EXPECT_EQ(eixosVisiveis(), 0);
    // Only channels 2 and 3 shown: the axis is the first shown one's.
    QTest::mouseClick(w->fCheck[2], Qt::LeftButton);
    QTest::mouseClick(w->fCheck[3], Qt::LeftButton);
    EXPECT_FALSE(m.Canal(0).Eixo.Visivel);
    EXPECT_TRUE(m.Canal(2).Eixo.Visivel);
    EXPECT_FALSE(m.Canal(3).Eixo.Visivel);
    EXPECT_EQ(eixosVisiveis(), 1);
    QTest::mouseClick(w->fCheck[0], Qt::LeftButton);
    EXPECT_TRUE(m.Canal(2).Eixo.Visivel);
    EXPECT_EQ(eixosVisiveis(), 1);
    // A selected channel hidden by its box gives its axis up too.
    w->SLScope1ChannelsClick(3);
    QTest::mouseClick(w->fCheck[3], Qt::LeftButton);
    EXPECT_TRUE(m.Canal(0).Eixo.Visivel);
    EXPECT_EQ(eixosVisiveis(), 1);
}

TEST_F(Janela, LinesAtTheEndsOfTheirRangeAreDrawnInsideTheChart)
{
    TMDIChild *w = abrir(GravacaoSimples({0, 10000, 10000, 0}));
    TScope *s = w->SLScope1;
    ASSERT_EQ(s->Modelo().Canal(0).Eixo.Maximo, 10000);
    const QRect area = s->axisRect()->rect();
    EXPECT_GE(s->PixelY(10000, 0), area.top() + 3);
    EXPECT_LE(s->PixelY(0, 0), area.bottom() - 3);
}

TEST_F(Janela, AWindowOnAHiddenTabKeepsNoDrawnPointsAndChannelsShareTheirTimes)
{
    TMDIChild *a = abrir(GerarGravacao(3, 5000), QStringLiteral("A.zmbx"));
    const TModeloScope &m = a->SLScope1->Modelo();
    EXPECT_EQ(m.Canal(0).X.constData(), m.Canal(2).X.constData());
    a->SLScope1->repaint();
    EXPECT_GT(a->SLScope1->PontosDesenhados(0), 0);
    abrir(GerarGravacao(3, 5000), QStringLiteral("B.zmbx"));
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(a->SLScope1->PontosDesenhados(0), 0);
    principal->pgMestreLogger->setCurrentIndex(0);
    a->SLScope1->repaint();
    EXPECT_GT(a->SLScope1->PontosDesenhados(0), 0);
    // A cut gives every channel its samples again, on one vector of times.
    a->SLScope1MouseMove(100.0, 0);
    a->GraficoIni();
    a->SLScope1Click();
    ASSERT_LT(m.Canal(0).X.size(), 5000);
    EXPECT_EQ(m.Canal(0).X.constData(), m.Canal(2).X.constData());
}

// The scroll bar (in milliseconds) shows where the view is on the data: its thumb is the
// view, its ends the data's. Scrolling moves the view; a Ctrl+drag moves the thumb with
// it and stops at the data's ends.
TEST_F(Janela, ScrollBarShowsTheViewAndAPanStopsAtTheDataEnds)
{
    TMDIChild *w = abrir(GravacaoSimples(QVector<int32_t>(100, 1))); // 0 .. 49.5 s
    TScope *s = w->SLScope1;
    TModeloScope &m = s->Modelo();
    ASSERT_DOUBLE_EQ(m.OriginalMax(), 49.5);
    ASSERT_TRUE(m.Zoom(0, 5));
    EXPECT_TRUE(w->Scroll->isVisibleTo(w));
    EXPECT_EQ(w->Scroll->minimum(), 0);
    EXPECT_EQ(w->Scroll->maximum(), 44500);
    EXPECT_EQ(w->Scroll->pageStep(), 5000);
    EXPECT_EQ(w->Scroll->value(), 0);
    EXPECT_EQ(m.Navegacao, TNavegacao::Zoom);
    w->Scroll->setValue(30000);
    EXPECT_DOUBLE_EQ(m.XMin(), 30);
    EXPECT_DOUBLE_EQ(m.XMax(), 35);
    EXPECT_EQ(m.Navegacao, TNavegacao::Pan);

    // Ctrl+drags far past each end: the view stops there, the thumb goes with it.
    s->resize(800, 400);
    s->Atualizar();
    const QRect area = s->axisRect()->rect();
    const auto arrastar = [&](int de, int ate) {
        QTest::keyPress(s, Qt::Key_Control);
        QTest::mousePress(s, Qt::LeftButton, Qt::ControlModifier, QPoint(de, area.center().y()));
        for (int i = 1; i <= 4; ++i) QTest::mouseMove(s, QPoint(de + (ate - de) * i / 4, area.center().y()));
        QTest::mouseRelease(s, Qt::LeftButton, Qt::ControlModifier, QPoint(ate, area.center().y()));
        QTest::keyRelease(s, Qt::Key_Control);
    };
    for (int vez = 0; vez < 12; ++vez) arrastar(area.right() - 5, area.left() + 5);
    EXPECT_DOUBLE_EQ(m.XMax(), 49.5);
    EXPECT_DOUBLE_EQ(m.XMax() - m.XMin(), 5);
    EXPECT_EQ(w->Scroll->value(), w->Scroll->maximum());
    EXPECT_EQ(w->Scroll->value(), 44500);
    for (int vez = 0; vez < 12; ++vez) arrastar(area.left() + 5, area.right() - 5);
    EXPECT_DOUBLE_EQ(m.XMin(), 0);
    EXPECT_DOUBLE_EQ(m.XMax(), 5);
    EXPECT_EQ(w->Scroll->value(), 0);

    // A view that holds all the data needs no bar.
    ASSERT_TRUE(m.Zoom(-1, 61));
    EXPECT_FALSE(w->Scroll->isVisibleTo(w));
    w->ZoomOriginal();
    EXPECT_FALSE(m.Zoomed());
    EXPECT_FALSE(w->Scroll->isVisibleTo(w));
}

// The bar follows a Ctrl+drag as the view moves, before the mouse is let go.
TEST_F(Janela, ScrollBarFollowsAPanWhileTheMouseIsStillDown)
{
    TMDIChild *w = abrir(GravacaoSimples(QVector<int32_t>(100, 1))); // 0 .. 49.5 s
    TScope *s = w->SLScope1;
    TModeloScope &m = s->Modelo();
    ASSERT_TRUE(m.Zoom(20, 25));
    s->resize(800, 400);
    s->Atualizar();
    ASSERT_EQ(w->Scroll->value(), 20000);
    const QRect area = s->axisRect()->rect();
    const int y = area.center().y();
    QTest::keyPress(s, Qt::Key_Control);
    QTest::mousePress(s, Qt::LeftButton, Qt::ControlModifier, QPoint(area.center().x(), y));
    for (int passo = 1; passo <= 3; ++passo) {
        SCOPED_TRACE(passo);
        QTest::mouseMove(s, QPoint(area.center().x() - 60 * passo, y));
        EXPECT_GT(m.XMin(), 20);
        EXPECT_EQ(w->Scroll->value(), std::llround(m.XMin() * 1000));
    }
    QTest::mouseRelease(s, Qt::LeftButton, Qt::ControlModifier, QPoint(area.center().x() - 180, y));
    QTest::keyRelease(s, Qt::Key_Control);
    EXPECT_EQ(w->Scroll->value(), std::llround(m.XMin() * 1000));
}

TEST_F(Janela, ZoomButtonsKeysAndCtrlPanning)
{
    TMDIChild *w = abrir(GravacaoSimples(QVector<int32_t>(41, 1)));
    TModeloScope &m = w->SLScope1->Modelo();
    m.SetFaixaX(2, 10);
    w->ZoomMenos();
    EXPECT_DOUBLE_EQ(m.XMin(), 1.75);
    EXPECT_DOUBLE_EQ(m.XMax(), 10.25);
    w->ZoomMais();
    w->ZoomMais();
    EXPECT_DOUBLE_EQ(m.XMin(), 2.25);
    EXPECT_DOUBLE_EQ(m.XMax(), 9.75);
    w->SLScope1->setFocus();
    QTest::keyClick(w->SLScope1, Qt::Key_Up);
    EXPECT_DOUBLE_EQ(m.XMin(), 2.5);
    QTest::keyClick(w->SLScope1, Qt::Key_Down);
    EXPECT_DOUBLE_EQ(m.XMin(), 2.25);
    QTest::keyPress(w->SLScope1, Qt::Key_Control);
    EXPECT_EQ(m.Navegacao, TNavegacao::Pan);
    EXPECT_EQ(w->SLScope1->cursor().shape(), Qt::OpenHandCursor);
    QTest::keyRelease(w->SLScope1, Qt::Key_Control);
    EXPECT_EQ(m.Navegacao, TNavegacao::Zoom);
    EXPECT_EQ(w->SLScope1->cursor().shape(), Qt::CrossCursor);
}

TEST_F(Janela, DraggingOverTheChartZoomsTheTimeAxis)
{
    TMDIChild *w = abrir(GerarGravacao(2, 41, 500));
    ASSERT_EQ(w->SLScope1->Modelo().Navegacao, TNavegacao::Zoom);
    TScope *s = w->SLScope1;
    TModeloScope &m = s->Modelo();
    s->Atualizar();
    const QRect area = s->axisRect()->rect();
    const int y = area.center().y();
    const int x1 = int(s->PixelX(5)), x2 = int(s->PixelX(10));
    QTest::mousePress(s, Qt::LeftButton, {}, QPoint(x1, y));
    QTest::mouseMove(s, QPoint((x1 + x2) / 2, y));
    QTest::mouseMove(s, QPoint(x2, y));
    QTest::mouseRelease(s, Qt::LeftButton, {}, QPoint(x2, y));
    EXPECT_NEAR(m.XMin(), 5, 0.1);
    EXPECT_NEAR(m.XMax(), 10, 0.1);
    // With Ctrl held a drag pans instead, keeping the width.
    QTest::keyPress(s, Qt::Key_Control);
    const int xa = int(s->PixelX(7)), xb = int(s->PixelX(8));
    QTest::mousePress(s, Qt::LeftButton, Qt::ControlModifier, QPoint(xb, y));
    QTest::mouseMove(s, QPoint(xa, y));
    QTest::mouseRelease(s, Qt::LeftButton, Qt::ControlModifier, QPoint(xa, y));
    QTest::keyRelease(s, Qt::Key_Control);
    EXPECT_NEAR(m.XMin(), 6, 0.1);
    EXPECT_NEAR(m.XMax(), 11, 0.1);
}

TEST_F(Janela, StartPointMakesTheClickedSampleTimeZero)
{
    TMDIChild *w = abrir(GravacaoSimples({0, 1, 2, 3, 4}));
    TModeloScope &m = w->SLScope1->Modelo();
    w->Grafico_Split();
    EXPECT_TRUE(w->Split);
    EXPECT_EQ(w->SLScope1->cursor().shape(), Qt::SplitHCursor);
    w->SLScope1MouseMove(1.9, 0); // snaps to the sample at 2.0
    w->SLScope1Click();
    EXPECT_FALSE(w->Split);
    EXPECT_TRUE(w->Alterado);
    EXPECT_EQ(w->Gravacao.Canais[0].Tempos(), (QVector<double>{-2.0, -1.5, -1.0, -0.5, 0}));
    EXPECT_EQ(m.Canal(0).X, (QVector<double>{-2.0, -1.5, -1.0, -0.5, 0}));
    EXPECT_EQ(m.Canal(0).Y, (QVector<double>{0, 1, 2, 3, 4}));
    EXPECT_DOUBLE_EQ(w->NewSave_StartPoint, -2.0);
    EXPECT_DOUBLE_EQ(w->FMapaMin, -2.0);
    EXPECT_TRUE(m.Cursor(10).Visivel);
    EXPECT_DOUBLE_EQ(m.Cursor(10).Posicao, -2.0);
    EXPECT_TRUE(m.Ligacao(6).SelecaoVisivel);
    // A later cut sets the start point back to 0.
    w->GraficoIni();
    w->SLScope1MouseMove(-1.0, 0);
    w->SLScope1Click();
    EXPECT_EQ(m.Canal(0).X, (QVector<double>{-1.0, -0.5, 0}));
    EXPECT_DOUBLE_EQ(w->NewSave_StartPoint, 0);
    EXPECT_EQ(w->NewSave_Amostras, 3);
    EXPECT_TRUE(w->GraficoAlterado);
}

// The line under the pointer and the read-out (position and values) name one sample,
// also right after a start point or a cut moved or removed the samples under them, from
// the tool buttons and a click on the chart: the start point's line stays on the
// clicked sample, now at 0; an end cut, which removes it, takes both to the last sample kept.
TEST_F(Janela, AfterAStartPointOrACutTheLineAndTheReadOutNameTheSameSample)
{
    const struct {
        const char *nome;
        QToolButton *TformPrincipal::*botao;
        double tempo;     // the line's sample after the click
        const char *valor;
    } casos[] = {
        {"Início", &TformPrincipal::btnLargada, 0, "3000 RPM"},
        {"Cortar p/ trás", &TformPrincipal::btnCortarPTraz, 1.0, "3000 RPM"},
        {"Cortar p/ frente", &TformPrincipal::btnCortarPFrente, 0.5, "2000 RPM"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        AplicarFormatoBrasileiro();
        TMDIChild *w = abrir(gravacaoMista());
        QApplication::processEvents();
        TScope *s = w->SLScope1;
        const TModeloScope &m = s->Modelo();
        const int y = s->height() / 2;
        const QPoint antes(int(std::lround(s->PixelX(0.9))), y); // snaps to the sample at 1.0
        // From elsewhere: a move to where the pointer already is moves nothing.
        QTest::mouseMove(s, antes + QPoint(0, 10));
        QTest::mouseMove(s, antes);
        ASSERT_DOUBLE_EQ(m.Cursor(4).Posicao, 1.0);
        {
            ModalScript modal;
            modal.click(QStringLiteral("Ok"));
            (principal.get()->*c.botao)->click();
        }
        QTest::mouseClick(s, Qt::LeftButton, {}, antes);
        EXPECT_TRUE(w->Alterado);

        // Right after the click, before the pointer moves again.
        const double linha = m.Cursor(4).Posicao;
        EXPECT_DOUBLE_EQ(linha, c.tempo);
        EXPECT_TRUE(m.Cursor(4).Visivel);
        EXPECT_TRUE(w->UltimoXValido);
        EXPECT_DOUBLE_EQ(w->UltimoX, linha);
        EXPECT_EQ(valor(w, 1), QString::fromUtf8(c.valor));
        const QString posicao = w->pnlPosicao->text();
        // The read-out is what the pointer on the line's sample reads.
        w->SLScope1MouseMove(linha, 0);
        EXPECT_DOUBLE_EQ(m.Cursor(4).Posicao, linha);
        EXPECT_EQ(w->pnlPosicao->text(), posicao);
        EXPECT_EQ(valor(w, 1), QString::fromUtf8(c.valor));
        w->Alterado = false;
        servicos->FecharGrafico(w->FId);
        QApplication::processEvents();
    }
}

TEST_F(Janela, CutModesToggleAndCutOnlyOverData)
{
    TMDIChild *w = abrir(GravacaoSimples({0, 1, 2, 3, 4}));
    TModeloScope &m = w->SLScope1->Modelo();
    w->GraficoIni();
    EXPECT_TRUE(w->GraficoInicial);
    w->GraficoFim();
    EXPECT_FALSE(w->GraficoInicial);
    EXPECT_TRUE(w->GraficoFinal);
    // Over no data: nothing changes and the mode stays.
    w->SLScope1MouseMove(9, 0);
    w->SLScope1Click();
    EXPECT_TRUE(w->GraficoFinal);
    EXPECT_EQ(m.Canal(0).X.size(), 5);
    // End cut at a sample: the samples before it stay.
    w->SLScope1MouseMove(1.0, 0);
    w->SLScope1Click();
    EXPECT_FALSE(w->GraficoFinal);
    EXPECT_EQ(m.Canal(0).X, (QVector<double>{0, 0.5}));
    EXPECT_DOUBLE_EQ(m.Cursor(9).Posicao, 1.0);
    EXPECT_FALSE(m.Cursor(9).Visivel);
    EXPECT_TRUE(w->Alterado && w->GraficoAlterado);
    EXPECT_EQ(w->NewSave_Amostras, 2);
    // The same button twice leaves the mode without acting.
    w->GraficoFim();
    w->GraficoFim();
    EXPECT_FALSE(w->GraficoFinal);
}

TEST_F(Janela, ClosingAsksOnlyForAChangedRecording)
{
    QStringList salvos;
    auto gravar = [&](TMDIChild &j, const QString &arquivo) {
        salvos << arquivo;
        j.Alterado = false; // as a save that reached its file leaves it
        return true;
    };
    TMDIChild *inalterada = abrir(GravacaoSimples({1, 2, 3}), QStringLiteral("A.zmbx"));
    inalterada->SalvarGrafico = gravar;
    {
        ModalScript modal; // no box may show
        servicos->FecharGrafico(inalterada->FId);
        EXPECT_TRUE(modal.shown().isEmpty());
    }
    EXPECT_FALSE(servicos->ExisteGrafico(0));

    TMDIChild *nova = abrir(GravacaoSimples({1, 2, 3}), QStringLiteral("B.zmbx"));
    nova->SalvarGrafico = gravar;
    nova->Alterado = nova->NovoArquivo = true;
    nova->NewSave_NomeArquivo = QStringLiteral("B.zmbx");
    {
        ModalScript modal;
        modal.click(QStringLiteral("btnSim")).answer([](QDialog *d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Salvar como... "));
            EXPECT_EQ(static_cast<QInputDialog *>(d)->textValue(), QStringLiteral("B.zmbx"));
            return int(QDialog::Rejected);
        });
        servicos->FecharGrafico(nova->FId);
        EXPECT_TRUE(modal.shown().first().text.contains(QStringLiteral("Existem alterações no logger")));
    }
    EXPECT_TRUE(salvos.isEmpty());
    // The name box speaks the window's language: a recording is a "journal" in French.
    nova->iIdioma = 2;
    {
        ModalScript modal;
        modal.click(QStringLiteral("btnSim")).answer([](QDialog *d) {
            EXPECT_EQ(static_cast<QInputDialog *>(d)->labelText(), QStringLiteral("Journal\u00A0:"));
            return int(QDialog::Rejected);
        });
        servicos->FecharGrafico(nova->FId);
    }
    nova->iIdioma = 0;
    EXPECT_TRUE(salvos.isEmpty());
    // The save asked for did not happen: the recording stays open; "Não" lets it go.
    EXPECT_TRUE(servicos->ExisteGrafico(0));
    {
        ModalScript modal;
        modal.click(QStringLiteral("btnNao"));
        servicos->FecharGrafico(nova->FId);
    }
    EXPECT_TRUE(salvos.isEmpty());
    EXPECT_FALSE(servicos->ExisteGrafico(0));

    TMDIChild *arquivo = abrir(GravacaoSimples({1, 2, 3}), QStringLiteral("C.zmbx"));
    arquivo->SalvarGrafico = gravar;
    arquivo->Alterado = true;
    arquivo->NewSave_DiretorioArquivo = QStringLiteral("c:\\zembrax\\logs");
    arquivo->NewSave_NomeArquivo = QStringLiteral("C.zmbx");
    {
        ModalScript modal;
        modal.click(QStringLiteral("btnSim"));
        servicos->FecharGrafico(arquivo->FId);
    }
    EXPECT_EQ(salvos, QStringList{MapearPastaWindows(QStringLiteral("c:\\zembrax\\logs\\C.zmbx"))});
    QApplication::processEvents();
    EXPECT_EQ(principal->pgMestreLogger->count(), 0);
    EXPECT_FALSE(principal->btnZoomMais->isEnabled());
}

TEST_F(Janela, FifteenSlotsAtMost)
{
    for (int i = 0; i < 15; ++i) ASSERT_TRUE(abrir(GravacaoSimples({1, 2}), QStringLiteral("J%1.zmbx").arg(i)));
    {
        ModalScript modal;
        modal.click(QStringLiteral("Ok"));
        EXPECT_EQ(abrir(GravacaoSimples({1, 2}), QStringLiteral("X.zmbx")), nullptr);
        EXPECT_TRUE(modal.last().text.contains(sLimiteGraficos));
    }
    EXPECT_EQ(principal->pgMestreLogger->count(), 15);
    // The close button of the tab of slot 6 frees that slot, and the next window takes it.
    auto *aba = servicos->Aba(servicos->Janela(6));
    principal->pgMestreLogger->tabCloseRequested(principal->pgMestreLogger->indexOf(aba));
    QApplication::processEvents();
    EXPECT_FALSE(servicos->ExisteGrafico(6));
    TMDIChild *w = abrir(GravacaoSimples({1, 2}), QStringLiteral("Nova.zmbx"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->FId, 6);
    EXPECT_EQ(servicos->NomeArquivoGrafico(6), QStringLiteral("Nova.zmbx"));
    EXPECT_EQ(servicos->JanelaAtiva(), w);
}

TEST_F(Janela, AFailedBuildLeavesNoTabAndGivesTheSlotBack)
{
    EXPECT_THROW(servicos->AbrirGravacao(GravacaoSimples({1}), QStringLiteral("F"), QStringLiteral("F.zmbx"),
                                         [](TMDIChild &) { throw Exception(QStringLiteral("falhou")); }),
                 Exception);
    EXPECT_EQ(principal->pgMestreLogger->count(), 0);
    EXPECT_FALSE(servicos->ExisteGrafico(0));
    EXPECT_EQ(principal->FCloseTab, 1);
}
