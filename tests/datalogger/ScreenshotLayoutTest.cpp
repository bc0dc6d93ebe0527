// The chart window in the dark and the light layout, chosen before the window opens or
// switched in the preferences while it is open: every curve, read-out, channel name,
// axis label and title stands out from the background it is painted on. Read from the
// painted picture (xcb under Xvfb); the pictures go to the test artefacts.

#include "Artefatos.h"
#include "CHILDWIN.h"
#include "ColorText.h"
#include "EuComboEdit.h"
#include "EuStdCtrls.h"
#include "GravacaoDeTeste.h"
#include "IniFile.h"
#include "ModalHelper.h"
#include "VerificacaoVisual.h"
#include "uConstantes.h"
#include "uConfigLocal.h"
#include "uCoresCanais.h"
#include "uCanaisDatalog.h"
#include "uFormMesclarLoggers.h"
#include "uFormPerCores.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Least contrast of the text pixels farthest from their background: a readable text
// reaches it, one in (nearly) its background's colour stays near 1.
constexpr double kMinimo = 3.0;

void GravarLayout(bool escuro)
{
    TIniFile(sArquivoConfig).WriteInteger(QStringLiteral("Principal"), QStringLiteral("LayoutEscuro"), escuro ? 1 : 0);
}

// The rectangle of w in the picture of `raiz`.
QRect NaImagem(const QWidget *w, const QWidget *raiz, const QImage &imagem)
{
    const qreal r = imagem.devicePixelRatio();
    return QRect(w->mapTo(raiz, QPoint(0, 0)) * r, w->size() * r);
}

} // namespace

class ScreenshotLayout : public JanelaFixture {
protected:
    QTemporaryDir pasta;
    // A box nobody expects fails the test instead of waiting for a click.
    std::unique_ptr<ModalScript> semCaixas;
    void SetUp() override
    {
        JanelaFixture::SetUp();
        semCaixas = std::make_unique<ModalScript>();
    }
    void TearDown() override
    {
        semCaixas.reset();
        JanelaFixture::TearDown();
    }

    // A noisy 20-channel recording saved as Ruidosa.zmbx, its window closed again: the
    // windows of the cases open the file, as a user does.
    void gravarArquivo()
    {
        principal->resize(1357, 791);
        principal->show();
        principal->TimerAbout->stop();
        principal->TimerAtualizacao->stop();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(principal.get()));
        TMDIChild *a = abrir(GerarGravacaoRuidosa(2000, 50), QStringLiteral("Ruidosa.zmbx"));
        ASSERT_TRUE(a);
        ASSERT_TRUE(servicos->SalvarGraficoEm(*a, pasta.filePath(QStringLiteral("Ruidosa.zmbx"))));
        servicos->FecharGrafico(a->FId);
    }

    // The texts of the window (rows, header) and its chart (title, x axis, the value axis
    // on show) that do not stand out, as "what: contrast".
    QStringList ilegiveis(TMDIChild *w, const QString &quando)
    {
        QStringList falhas;
        const QImage imagem = principal->grab().toImage();
        const auto medir = [&](const QString &nome, const QRect &area) {
            if (area.isEmpty()) return;
            const double c = ContrasteDoTextoPintado(imagem, area);
            if (c < kMinimo) falhas << quando + u' ' + nome + QStringLiteral(": %1").arg(c, 0, 'f', 2);
        };
        for (int i = 0; i < TMDIChild::MaxLinhas; ++i)
            for (QLabel *l : {w->fLabelNome[size_t(i)], w->fLabelValor[size_t(i)]})
                if (l && l->isVisible() && !l->text().isEmpty()) medir(l->objectName() + u' ' + l->text(), NaImagem(l, principal.get(), imagem));
        for (QLabel *l : {w->lbTodos, w->pnlPosicao}) medir(l->objectName(), NaImagem(l, principal.get(), imagem));
        TScope *s = w->SLScope1;
        const QRect grafico = NaImagem(s, principal.get(), imagem);
        const QRect area = s->axisRect()->rect();
        const qreal r = imagem.devicePixelRatio();
        medir(QStringLiteral("título"), QRect(grafico.left(), grafico.top(), grafico.width(), int(area.top() * r)));
        medir(QStringLiteral("eixo x"), QRect(grafico.left() + int(area.left() * r), grafico.top() + int((area.bottom() + 2) * r),
                                           int(area.width() * r), grafico.bottom() - grafico.top() - int((area.bottom() + 2) * r)));
        int visivel = -1;
        for (int i = 0; i < s->Modelo().QuantidadeCanais(); ++i)
            if (s->Modelo().Canal(i).Eixo.Visivel) visivel = i;
        medir(QStringLiteral("eixo de valores ") + (visivel >= 0 ? s->Modelo().Canal(visivel).Eixo.Titulo : QString()),
              QRect(grafico.left() + int((area.right() + 2) * r), grafico.top(), grafico.right() - grafico.left() - int((area.right() + 2) * r),
                    grafico.height()));
        return falhas;
    }

    // Every channel's line is drawn in a colour that stands out from the plot's background.
    QStringList curvasIlegiveis(TMDIChild *w, const QString &quando)
    {
        QStringList falhas;
        TScope *s = w->SLScope1;
        const TModeloScope &m = s->Modelo();
        const QImage grafico = s->grab().toImage();
        QSet<QRgb> cores;
        for (int y = 0; y < grafico.height(); ++y)
            for (int x = 0; x < grafico.width(); ++x) cores.insert(grafico.pixel(x, y) | 0xFF000000u);
        for (int i = 0; i < m.QuantidadeCanais(); ++i) {
            const TCanalScope &c = m.Canal(i);
            const double contraste = Contraste(c.Cor, m.CorArea);
            if (contraste < kMinimo || !cores.contains(c.Cor.rgb()))
                falhas << quando + QStringLiteral(" curva ") + c.Nome + QStringLiteral(": %1%2").arg(contraste, 0, 'f', 2)
                                                                      .arg(cores.contains(c.Cor.rgb()) ? "" : " (not drawn)");
        }
        return falhas;
    }
};

// Rows: the layout the window opens in, and the one the preferences switch it to while
// it is open (the same: no switch). The channel colours were saved by the preferences in
// the dark layout (white injection time, yellow ignition ...), as a user's Config.ini has them.
TEST_F(ScreenshotLayout, EveryCurveReadOutAndAxisStandsOutInBothLayouts)
{
    GravarLayout(true);
    ASSERT_TRUE(SalvarCoresCanais(CoresCanaisPadrao()));
    ASSERT_NO_FATAL_FAILURE(gravarArquivo());

    struct Caso {
        const char *nome;
        bool escuroAoAbrir;
        bool escuroDepois;
    };
    const Caso casos[] = {
        {"escuro", true, true},
        {"claro", false, false},
        {"escuro_para_claro", true, false},
        {"claro_para_escuro", false, true},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        GravarLayout(caso.escuroAoAbrir);
        servicos->AbreArquivo(pasta.path(), QStringLiteral("Ruidosa.zmbx"));
        TMDIChild *w = servicos->JanelaAtiva();
        ASSERT_TRUE(w);
        if (caso.escuroDepois != caso.escuroAoAbrir) {
            ModalScript modal;
            modal.answer([&](QDialog *d) {
                auto *f = qobject_cast<TfrmPerCores *>(d);
                if (!f) return int(QDialog::Rejected);
                f->ckbFundoEscuro->setChecked(caso.escuroDepois);
                f->btnSalvar->click();
                return f->result();
            });
            principal->btnConfigurarCoresLogger->click();
            ASSERT_EQ(modal.shown().size(), 1u);
        }
        EXPECT_EQ(w->Escuro(), caso.escuroDepois);
        const TModeloScope &m = w->SLScope1->Modelo();
        w->SLScope1MouseMove((m.XMin() + m.XMax()) / 2, 0);
        w->SLScope1->repaint();
        SalvarArtefato(*principal, QStringLiteral("layout_%1").arg(caso.nome));
        QStringList falhas = ilegiveis(w, QStringLiteral("aberta"));
        falhas << curvasIlegiveis(w, QStringLiteral("aberta"));
        // Each channel clicked: its name and its value axis take its colour.
        for (int i = 0; i < m.QuantidadeCanais(); ++i) {
            w->SLScope1ChannelsClick(i);
            w->SLScope1->repaint();
            if (i == 11) SalvarArtefato(*principal, QStringLiteral("layout_%1_canal_selecionado").arg(caso.nome));
            falhas << ilegiveis(w, QStringLiteral("canal %1 selecionado").arg(i));
        }
        EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
        servicos->FecharGrafico(w->FId);
    }
}

// Every read-out of the channel list stands out from its row as much as a text must
// (the channel texts' least contrast), in both layouts, measured on the painted picture:
// the grey channels (TPS, duty cycle, injection time) as much as the coloured ones.
TEST_F(ScreenshotLayout, EveryReadOutReachesTheTextsContrastInBothLayouts)
{
    ASSERT_NO_FATAL_FAILURE(gravarArquivo());
    for (const bool escuro : {true, false}) {
        SCOPED_TRACE(escuro ? "escuro" : "claro");
        GravarLayout(escuro);
        servicos->AbreArquivo(pasta.path(), QStringLiteral("Ruidosa.zmbx"));
        TMDIChild *w = servicos->JanelaAtiva();
        ASSERT_TRUE(w);
        const TModeloScope &m = w->SLScope1->Modelo();
        w->SLScope1MouseMove((m.XMin() + m.XMax()) / 2, 0);
        w->SLScope1->repaint();
        const QImage imagem = principal->grab().toImage();
        QStringList falhas;
        int medidas = 0;
        for (int i = 0; i < m.QuantidadeCanais() && i < TMDIChild::MaxLinhas; ++i) {
            const QLabel *l = w->fLabelValor[size_t(i)];
            if (!l || !l->isVisible() || l->text().isEmpty()) continue;
            ++medidas;
            const double c = ContrasteDoTextoPintado(imagem, NaImagem(l, principal.get(), imagem));
            if (c < ContrasteMinimoTextos)
                falhas << m.Canal(i).Nome + u' ' + l->text() + QStringLiteral(": %1").arg(c, 0, 'f', 2);
        }
        EXPECT_EQ(medidas, 20);
        EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
        SalvarArtefato(*principal, QStringLiteral("leituras_%1").arg(escuro ? "escuro" : "claro"));
        servicos->FecharGrafico(w->FId);
    }
}

// Each value axis is drawn in the colour of the channel it is titled with, from the
// first paint, however the window opened and in both layouts: the lambda axis green as
// its line and read-out.
TEST_F(ScreenshotLayout, EachAxisTakesItsChannelsColourHoweverTheWindowOpens)
{
    ASSERT_NO_FATAL_FAILURE(gravarArquivo());
    const QString arquivo = pasta.filePath(QStringLiteral("Ruidosa.zmbx"));
    enum class Como { Menu, LinhaDeComando, Download, Comparacao };
    const struct {
        const char *nome;
        Como como;
    } modos[] = {{"menu", Como::Menu},
                 {"linha_de_comando", Como::LinhaDeComando},
                 {"download", Como::Download},
                 {"comparacao", Como::Comparacao}};
    for (const bool escuro : {true, false}) {
        for (const auto &modo : modos) {
            const QString caso = QStringLiteral("eixos_%1_%2").arg(modo.nome, escuro ? "escuro" : "claro");
            SCOPED_TRACE(caso.toStdString());
            GravarLayout(escuro);
            ModalScript modal;
            switch (modo.como) {
            case Como::Menu:
                modal.answer([&](QDialog *d) {
                    qobject_cast<QFileDialog *>(d)->selectFile(arquivo);
                    return int(QDialog::Accepted);
                });
                principal->btnAbrirLogger->click();
                break;
            case Como::LinhaDeComando:
                principal.reset();
                principal = std::make_unique<TformPrincipal>(&ecu);
                servicos = &InstalarDatalogger(*principal);
                principal->resize(1357, 791);
                principal->Parametros = QStringList{arquivo};
                principal->show();
                // The recording opens once the window is drawn; the start timers after it.
                ASSERT_TRUE(QTest::qWaitFor([&] { return principal->TimerAbout->isActive(); }));
                principal->TimerAbout->stop();
                principal->TimerAtualizacao->stop();
                break;
            case Como::Download: {
                servicos->LimparAmostrasLogger();
                QByteArray pagina(1000, '\0');
                for (int i = 0; i < pagina.size(); ++i) pagina[i] = char((i * 37) & 0x7F);
                for (int k = 0; k < 4; ++k) ASSERT_TRUE(servicos->AdicionarPaginaLogger(reinterpret_cast<const uint8_t *>(pagina.constData())));
                ASSERT_TRUE(servicos->ConverterLoggerBaixado(TCabecalhoLogger{106, 50, false}));
                break;
            }
            case Como::Comparacao:
                modal.answer([&](QDialog *d) {
                    auto *f = static_cast<TformMesclarLoggers *>(d);
                    f->edtNome->setText(QStringLiteral("Comparacao"));
                    f->edtLogger1->setText(arquivo);
                    f->edtLogger2->setText(arquivo);
                    f->btnOk->click();
                    return f->result();
                });
                principal->btnMesclarLoggers->click();
                break;
            }
            TMDIChild *w = servicos->JanelaAtiva();
            ASSERT_TRUE(w);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(principal.get()));
            w->SLScope1->repaint();
            const TModeloScope &m = w->SLScope1->Modelo();
            ASSERT_GT(m.QuantidadeCanais(), 0);
            for (int i = 0; i < m.QuantidadeCanais(); ++i) {
                const TCanalScope &c = m.Canal(i);
                SCOPED_TRACE(c.Eixo.Titulo.toStdString());
                EXPECT_EQ(c.Eixo.CorTitulo, c.Cor);
                EXPECT_EQ(c.Eixo.CorTexto, c.Cor);
                EXPECT_EQ(c.Eixo.CorLinha, c.Cor);
                if (i < TMDIChild::MaxLinhas && w->fLabelValor[size_t(i)]) {
                    EXPECT_EQ(w->fLabelValor[size_t(i)]->palette().color(QPalette::WindowText), c.Cor);
                }
            }
            const int sonda = m.IndicePorTag(TagSonda);
            if (modo.como == Como::Comparacao) {
                EXPECT_LT(sonda, 0);
            } else {
                ASSERT_GE(sonda, 0);
                EXPECT_TRUE(m.Canal(sonda).Eixo.Visivel);
                // Lime as the settings give it, darkened on the light background: green.
                const QColor verde = m.Canal(sonda).Eixo.CorTitulo;
                EXPECT_GT(verde.green(), 2 * std::max(verde.red(), verde.blue())) << verde.name().toStdString();
            }
            if (modo.como == Como::LinhaDeComando) SalvarArtefato(*principal, caso);
            w->Alterado = false;
            servicos->FecharGrafico(w->FId);
        }
    }
}

// "Todos?" is ticked, and shows its tick, while every channel is shown: after opening a
// recording, in each language and layout.
TEST_F(ScreenshotLayout, TodosShowsItsTickWhileEveryChannelIsShown)
{
    ASSERT_NO_FATAL_FAILURE(gravarArquivo());
    for (const TIdioma idioma : {tEN, tFR, tBR}) {
        for (const bool escuro : {true, false}) {
            const QString caso = QStringLiteral("idioma_%1_%2").arg(int(idioma)).arg(escuro ? "escuro" : "claro");
            SCOPED_TRACE(caso.toStdString());
            ASSERT_TRUE(ConfigLocal().SetIdioma(idioma));
            GravarLayout(escuro);
            servicos->AbreArquivo(pasta.path(), QStringLiteral("Ruidosa.zmbx"));
            TMDIChild *w = servicos->JanelaAtiva();
            ASSERT_TRUE(w);
            for (QCheckBox *c : w->fCheck) EXPECT_TRUE(!c || c->isChecked());
            QCheckBox *todos = w->ckbVisualizarCanais;
            EXPECT_TRUE(todos->isChecked());
            const auto imagem = [&] {
                const QImage i = principal->grab().toImage();
                return i.copy(NaImagem(todos, principal.get(), i));
            };
            const QImage marcado = imagem();
            SalvarArtefato(*principal, QStringLiteral("todos_") + caso);
            todos->setChecked(false);
            const QImage desmarcado = imagem();
            todos->setChecked(true);
            // The tick: the pixels the ticked box paints otherwise, against what is there without it.
            double tique = 1;
            for (int y = 0; y < marcado.height(); ++y)
                for (int x = 0; x < marcado.width(); ++x)
                    tique = std::max(tique, Contraste(marcado.pixelColor(x, y), desmarcado.pixelColor(x, y)));
            EXPECT_GE(tique, kMinimo);
            servicos->FecharGrafico(w->FId);
        }
    }
}
