// What a chart window shows on an X display: its first image, a partial repaint, the
// lines at a scaled pixel ratio, and how it opens (keyboard, "Todos?", the 16th window).
// Pictures go to the test artefacts.

#include "Artefatos.h"
#include "CHILDWIN.h"
#include "EuComboEdit.h"
#include "EuStdCtrls.h"
#include "EuStdCtrlsBase.h"
#include "GravacaoDeTeste.h"
#include "uConstantes.h"
#include "uFormMesclarLoggers.h"
#include "uLinhasScope.h"

#include <QBackingStore>
#include <QCheckBox>
#include <QTabWidget>
#include <QThread>
#include <QTest>
#include <QToolButton>

namespace {

// The pixels of w as its window's back buffer holds them now (what the screen is given).
QImage NoBuffer(QWidget *w)
{
    QBackingStore *bs = w->window()->backingStore();
    QPaintDevice *d = bs ? bs->paintDevice() : nullptr;
    if (!d || d->devType() != QInternal::Image) return {};
    const QImage &buffer = *static_cast<QImage *>(d);
    const qreal r = buffer.devicePixelRatio();
    const QPoint origem = w->mapTo(w->window(), QPoint(0, 0));
    return buffer.copy(QRect(origem * r, w->size() * r)).convertToFormat(QImage::Format_RGB32);
}

int Diferentes(const QImage &a, const QImage &b, const QRegion &fora = {})
{
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y) && !fora.contains(QPoint(x, y));
    return n;
}

void Guardar(const QImage &imagem, const QString &nome)
{
    const QString pasta = QCoreApplication::applicationDirPath() + "/artifacts";
    QDir().mkpath(pasta);
    EXPECT_TRUE(imagem.save(pasta + u'/' + nome + ".png")) << nome.toStdString();
}

TLinhasScope *Linhas(TScope *s)
{
    for (QCPLayerable *l : s->layer(QStringLiteral("main"))->children())
        if (auto *linhas = dynamic_cast<TLinhasScope *>(l)) return linhas;
    return nullptr;
}

} // namespace

class ScreenshotPinturaGrafico : public JanelaFixture {
protected:
    void SetUp() override
    {
        JanelaFixture::SetUp();
        QDir(MapearPastaWindows(sPastaLogs)).removeRecursively();
    }
    void TearDown() override
    {
        QDir(MapearPastaWindows(sPastaLogs)).removeRecursively();
        JanelaFixture::TearDown();
    }

    // A noisy 20-channel recording of 12 750 samples, shown on a window of a laptop's size.
    TMDIChild *abrirRuidosa(const QString &nome, unsigned semente = 1)
    {
        principal->resize(1357, 791);
        TMDIChild *w = abrir(GerarGravacaoRuidosa(255 * 50, 50, semente), nome);
        if (w) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(principal.get()));
        }
        return w;
    }

    // The first image the chart of the next window to open leaves in the back buffer.
    void esperarPrimeiraImagem(const std::function<void()> &abrirJanela, TScope *&scope, QImage &primeira)
    {
        TMDIChild *antes = servicos->JanelaAtiva();
        scope = nullptr;
        QMetaObject::Connection pintura;
        const QMetaObject::Connection aba =
            QObject::connect(principal->pgMestreLogger, &QTabWidget::currentChanged, principal.get(), [&] {
                TMDIChild *j = servicos->JanelaAtiva();
                if (!j || j == antes || scope) return;
                scope = j->SLScope1;
                pintura = QObject::connect(scope, &TScope::Desenhado, scope, [&primeira, s = scope] {
                    if (primeira.isNull()) primeira = NoBuffer(s);
                });
            });
        abrirJanela();
        QObject::disconnect(aba);
        ASSERT_TRUE(scope);
        const bool pintada = QTest::qWaitFor([&] { return !primeira.isNull(); });
        QObject::disconnect(pintura);
        ASSERT_TRUE(pintada) << "the new chart was never painted";
    }
};

// A new window's first shown image is its own whole chart: the same, pixel for pixel,
// as after a forced repaint of all of it, whether the window is a comparison of two
// recordings or a chart opened over another.
TEST_F(ScreenshotPinturaGrafico, FirstImageOfANewWindowIsItsOwnWholeChart)
{
    TMDIChild *a = abrirRuidosa(QStringLiteral("Um.zmbx"));
    ASSERT_TRUE(a);
    const QString pasta = MapearPastaWindows(sPastaLogs);
    servicos->SalvarGraficoEm(*a, pasta + QStringLiteral("/Um.zmbx"));
    servicos->SalvarGraficoEm(*a, pasta + QStringLiteral("/Dois.zmbx"));

    struct Caso {
        const char *nome;
        std::function<void()> abrirJanela;
    };
    const Caso casos[] = {
        {"comparacao",
         [&] {
             ModalScript modal;
             modal.answer([&](QDialog *d) {
                 auto *f = qobject_cast<TformMesclarLoggers *>(d);
                 f->edtNome->setText(QStringLiteral("Comparacao"));
                 f->edtLogger1->setText(pasta + QStringLiteral("/Um.zmbx"));
                 f->edtLogger2->setText(pasta + QStringLiteral("/Dois.zmbx"));
                 f->ckbRPM->setChecked(true);
                 f->ckbTPS->setChecked(true);
                 f->ckbMAP->setChecked(true);
                 return int(QDialog::Accepted);
             });
             principal->btnMesclarLoggers->click();
         }},
        {"janela_sobre_outra", [&] { abrir(GerarGravacaoRuidosa(255 * 50, 50, 7), QStringLiteral("Tres.zmbx")); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TScope *s = nullptr;
        QImage primeira;
        esperarPrimeiraImagem(c.abrirJanela, s, primeira);
        if (HasFatalFailure()) return;
        s->repaint();
        const QImage inteira = NoBuffer(s);
        Guardar(primeira, QStringLiteral("grafico_primeira_imagem_") + c.nome);
        EXPECT_EQ(Diferentes(primeira, inteira), 0);
        if (Diferentes(primeira, inteira)) Guardar(inteira, QStringLiteral("grafico_repintado_") + c.nome);
    }
}

// A repaint of a 40 x 40 corner of the plot area changes nothing outside it: the lines
// there are not painted again over the cursor that crosses them.
TEST_F(ScreenshotPinturaGrafico, PartialRepaintChangesOnlyItsRegion)
{
    TMDIChild *w = abrirRuidosa(QStringLiteral("Parcial.zmbx"));
    ASSERT_TRUE(w);
    TScope *s = w->SLScope1;
    const TModeloScope &m = s->Modelo();
    w->SLScope1MouseMove((m.XMin() + m.XMax()) / 2, 0);
    s->repaint();
    ASSERT_GT(QThread::idealThreadCount(), 1);
    ASSERT_GT(Linhas(s)->Faixas(), 1) << "the lines were not painted in slabs";
    const QImage antes = NoBuffer(s);
    const QRect area = s->axisRect()->rect();
    for (const QRect &canto : {QRect(area.topLeft(), QSize(40, 40)),
                               QRect(area.bottomRight() - QPoint(39, 39), QSize(40, 40))}) {
        s->repaint(canto);
        const QImage depois = NoBuffer(s);
        const qreal r = depois.width() / qreal(s->width());
        EXPECT_EQ(Diferentes(antes, depois, QRegion(QRect(canto.topLeft() * r, canto.size() * r))), 0)
            << canto.x() << "," << canto.y();
        Guardar(depois, QStringLiteral("grafico_repintura_parcial_%1_%2").arg(canto.x()).arg(canto.y()));
    }
}

// At pixel ratios 1.5 and 2 the lines are painted in slabs on several threads, and the
// picture is the one a single thread paints (on an image of a format the slabs do not
// paint).
TEST_F(ScreenshotPinturaGrafico, ScaledPaintInSlabsEqualsOneThreadPaint)
{
    TMDIChild *w = abrirRuidosa(QStringLiteral("Escala.zmbx"));
    ASSERT_TRUE(w);
    TScope *s = w->SLScope1;
    w->SLScope1ChannelsClick(1);
    s->Modelo().Canal(4).Marcadores = true;
    s->Modelo().Alterado();
    s->Atualizar();
    TLinhasScope *linhas = Linhas(s);
    ASSERT_TRUE(linhas);
    ASSERT_GT(QThread::idealThreadCount(), 1);
    for (const qreal razao : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(razao);
        const QSize tamanho = (QSizeF(s->size()) * razao).toSize();
        QImage faixas(tamanho, QImage::Format_RGB32);
        faixas.setDevicePixelRatio(razao);
        s->render(&faixas);
        EXPECT_GT(linhas->Faixas(), 1) << "no slabs at this ratio";
        QImage umaThread(tamanho, QImage::Format_ARGB32);
        umaThread.setDevicePixelRatio(razao);
        s->render(&umaThread);
        EXPECT_EQ(linhas->Faixas(), 1);
        const QImage referencia = umaThread.convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(Diferentes(faixas, referencia), 0);
        Guardar(faixas, QStringLiteral("grafico_escala_%1").arg(razao * 10));
    }
}

// A window that opens takes the keyboard: Ctrl+drag pans at once instead of zooming.
// "Todos?" is checked exactly when every channel is.
TEST_F(ScreenshotPinturaGrafico, ANewWindowTakesTheKeyboardAndTodosFollowsTheChannels)
{
    TMDIChild *w = abrirRuidosa(QStringLiteral("Teclado.zmbx"));
    ASSERT_TRUE(w);
    principal->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(principal.get()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == w->SLScope1; }))
        << "focus: " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    TScope *s = w->SLScope1;
    TModeloScope &m = s->Modelo();
    // A view of the first third of the data, so that a pan has room: it stops at the data's ends.
    ASSERT_TRUE(m.Zoom(m.OriginalMin(), m.OriginalMin() + (m.OriginalMax() - m.OriginalMin()) / 3));
    const double largura = m.XMax() - m.XMin(), inicio = m.XMin();
    const QRect area = s->axisRect()->rect();
    const QPoint de = area.center(), ate = de - QPoint(area.width() / 4, 0);
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control);
    QTest::mousePress(s, Qt::LeftButton, Qt::ControlModifier, de);
    for (int i = 1; i <= 4; ++i) QTest::mouseMove(s, de + (ate - de) * i / 4);
    QTest::mouseRelease(s, Qt::LeftButton, Qt::ControlModifier, ate);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
    EXPECT_NEAR(m.XMax() - m.XMin(), largura, largura * 1e-9) << "the drag zoomed";
    EXPECT_GT(m.XMin(), inicio + largura * 0.2) << "the drag did not pan";

    QCheckBox *todos = w->ckbVisualizarCanais;
    EXPECT_TRUE(todos->isChecked());
    auto *canal = w->findChild<QCheckBox *>(QStringLiteral("CanalVisivel%1").arg(m.Canal(2).Tag));
    ASSERT_TRUE(canal);
    QTest::mouseClick(canal, Qt::LeftButton);
    EXPECT_FALSE(canal->isChecked());
    EXPECT_FALSE(todos->isChecked());
    SalvarArtefato(*principal, QStringLiteral("grafico_todos_desmarcado"));
    QTest::mouseClick(canal, Qt::LeftButton);
    EXPECT_TRUE(todos->isChecked());
}

// With fifteen windows open the open command warns first, with Ok alone, and no file
// dialog follows.
TEST_F(ScreenshotPinturaGrafico, SixteenthWindowIsRefusedBeforeTheFileDialog)
{
    for (int i = 0; i < IServicosDatalogger::MaxGraficos; ++i) ASSERT_TRUE(abrir(GravacaoSimples({1, 2}), QStringLiteral("J%1.zmbx").arg(i)));
    ModalScript modal;
    modal.answer([](QDialog *d) {
        SalvarArtefato(*d, QStringLiteral("grafico_limite_de_janelas"));
        return int(QDialog::Accepted);
    });
    principal->btnAbrirLogger->click();
    ASSERT_EQ(modal.shown().size(), 1);
    EXPECT_EQ(modal.shown()[0].objectName, QStringLiteral("MostrarMensagem"));
    EXPECT_TRUE(modal.shown()[0].text.contains(sLimiteGraficos));
    EXPECT_EQ(modal.shown()[0].buttons, QStringList{QStringLiteral("Ok")});
    EXPECT_EQ(servicos->QuantidadeJanelas(), IServicosDatalogger::MaxGraficos);
    EXPECT_TRUE(principal->btnAbrirLogger->isEnabled());
}
