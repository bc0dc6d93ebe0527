// The datalogger's own pages as a user sees them, on a real X display (Xvfb, xcb):
// the run details ("Informações"), the launch control ("Controle") and the comparison
// dialog show every caption whole, none over another control; the mouse read-out
// follows the pointer after a start point. Pictures go to the artifacts folder.

#include "Artefatos.h"
#include "CHILDWIN.h"
#include "GravacaoDeTeste.h"
#include "uCanaisDatalog.h"
#include "uConstantes.h"
#include "uFormMesclarLoggers.h"
#include "uPaginasJanela.h"

#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QAbstractButton>
#include <QTest>
#include <QTimer>
#include <cmath>

namespace {

// Captions (labels) under raiz that stand over another visible control of their parent.
QStringList RotulosSobreControles(const QWidget *raiz)
{
    QStringList out;
    for (const QLabel *l : raiz->findChildren<QLabel *>()) {
        if (!l->isVisibleTo(raiz) || l->text().isEmpty() || !l->parentWidget()) continue;
        for (const QObject *o : l->parentWidget()->children()) {
            const auto *w = qobject_cast<const QWidget *>(o);
            if (!w || w == l || qobject_cast<const QLabel *>(w) || !w->isVisibleTo(raiz)) continue;
            if (w->geometry().intersects(l->geometry())) out << l->text() + QStringLiteral(" / ") + w->objectName();
        }
    }
    return out;
}

void ConferirPagina(QWidget *pagina, const char *nome)
{
    SCOPED_TRACE(nome);
    QCoreApplication::processEvents();
    EXPECT_EQ(TextosCortados(pagina).join(QStringLiteral("; ")).toStdString(), "");
    EXPECT_EQ(TextosSobrepostos(pagina).join(QStringLiteral("; ")).toStdString(), "");
    EXPECT_EQ(RotulosSobreControles(pagina).join(QStringLiteral("; ")).toStdString(), "");
}

// A run of 10 s every 50 ms: rpm climbing 1000 .. 9000, TPS.
TGravacao corrida()
{
    TGravacao g;
    g.Base = TBaseTempo::PorMilissegundos(50);
    g.FrequenciaMs = 50;
    for (int tag : {TagRotacao, TagTPS}) {
        const TCanalDatalog &d = *CanalDatalogPorTag(tag);
        TCanalGravacao &c = g.AdicionarCanal(tag);
        c.Escala = d.Escala;
        c.Nome = Traduzir(*d.Nome, 0);
        c.Formato = QString::fromUtf8(d.Formato);
        c.Unidade = QString::fromUtf8(d.Unidade);
        c.Maximo = tag == TagRotacao ? 10000 : 100;
        c.Cor = tag == TagRotacao ? QColor(Qt::green) : QColor(Qt::cyan);
    }
    for (int i = 0; i <= 200; ++i) {
        g.Canais[0].Codigos << 1000 + 40 * i;
        g.Canais[1].Codigos << (i < 20 ? 0 : 200);
    }
    return g;
}

} // namespace

using PaginasDatalogger = JanelaFixture;

// Run by the test below under Xvfb.
TEST_F(PaginasDatalogger, DISABLED_NaTela)
{
    AplicarFormatoBrasileiro();
    principal->resize(1357, 791);
    TMDIChild *w = abrir(corrida(), QStringLiteral("Corrida.zmbx"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(principal.get()));

    // The read-out follows the real pointer, before and after a start point.
    TScope *s = w->SLScope1;
    w->SLScope1->Modelo().SetFaixaX(0, 10);
    QCoreApplication::processEvents();
    // The pointer's events come back through the X server: wait for the read-out.
    const auto apontar = [&](double t, const QString &esperado) {
        QTest::mouseMove(s, QPoint(int(std::lround(s->PixelX(t))), s->height() / 2));
        (void)QTest::qWaitFor([&] { return w->pnlPosicao->text() == esperado; }, 2000);
        return w->pnlPosicao->text();
    };
    EXPECT_EQ(apontar(3.0, QStringLiteral("Posição = 3 (seg)")), QStringLiteral("Posição = 3 (seg)"));
    // "Início": its message box runs and is answered, then the click at 2 s.
    QTimer::singleShot(300, [] {
        if (QWidget *caixa = QApplication::activeModalWidget())
            for (QAbstractButton *b : caixa->findChildren<QAbstractButton *>())
                if (b->text().remove(u'&') == QLatin1String("Ok")) b->click();
    });
    principal->btnLargada->click();
    ASSERT_TRUE(w->Split);
    apontar(2.0, QStringLiteral("Posição = 2 (seg)"));
    QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(int(std::lround(s->PixelX(2.0))), s->height() / 2));
    (void)QTest::qWaitFor([&] { return !w->Split; }, 2000);
    ASSERT_DOUBLE_EQ(w->Gravacao.PrimeiroInstanteUs() / 1e6, -2.0);
    // What the screen shows of the read-out (the X server's pixels, not a fresh render).
    const auto tela = [&] {
        QTest::qWait(300);
        const QRect r(w->pnlPosicao->mapTo(principal.get(), QPoint(0, 0)), w->pnlPosicao->size());
        return QGuiApplication::primaryScreen()->grabWindow(principal->winId(), r.x(), r.y(), r.width(), r.height()).toImage();
    };
    QImage anterior = tela();
    for (double t : {3.0, -1.0, 5.5, -1.5}) {
        const QString esperado = QStringLiteral("Posição = ") + FormatFloat(FormatoTempoGrafico, t) + QStringLiteral(" (seg)");
        EXPECT_EQ(apontar(t, esperado), esperado);
        const QImage agora = tela();
        EXPECT_NE(agora, anterior) << t;
        anterior = agora;
    }
    SalvarArtefato(*principal, QStringLiteral("datalogger_ponto_de_largada"));

    principal->btnInformacoesLogger->click();
    ConferirPagina(w->PaginaDetalhes, "Informações");
    SalvarArtefato(*principal, QStringLiteral("datalogger_informacoes"));
    principal->btnInformacoesLogger->click();

    principal->btnLoggerControleLargada->click();
    ConferirPagina(w->PaginaControle, "Controle");
    SalvarArtefato(*principal, QStringLiteral("datalogger_controle"));
    principal->btnLoggerControleLargada->click();

    {
        TformMesclarLoggers mesclar;
        mesclar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mesclar));
        ConferirPagina(&mesclar, "Mesclar loggers");
        SalvarArtefato(mesclar, QStringLiteral("datalogger_mesclar"));
    }
}

TEST(PaginasDataloggerXvfb, LayoutsAndReadOutOnARealDisplay)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfb.isEmpty()) GTEST_SKIP() << "xvfb-run is not installed";
    QProcess filho;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    filho.setProcessEnvironment(env);
    filho.setProcessChannelMode(QProcess::MergedChannels);
    filho.start(xvfb, {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1400x900x24"),
                       QCoreApplication::applicationFilePath(), QStringLiteral("--gtest_also_run_disabled_tests"),
                       QStringLiteral("--gtest_filter=PaginasDatalogger.DISABLED_NaTela")});
    if (!filho.waitForStarted()) GTEST_SKIP() << "xvfb-run did not start";
    ASSERT_TRUE(filho.waitForFinished(240000));
    const QString saida = QString::fromLocal8Bit(filho.readAll());
    if (!saida.contains(QStringLiteral("[ RUN      ]"))) GTEST_SKIP() << "no display server could be started";
    EXPECT_EQ(filho.exitCode(), 0) << saida.toStdString();
}
