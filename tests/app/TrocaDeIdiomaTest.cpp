// The language changed as a user changes it, with a page open: a flag in the
// preferences window. The open page, the left menu, the map buttons, the connection
// status and Qt's own file dialogs all speak the new language at once; and every page
// keeps what the tuner set on it.

#include "../ecu_image/MontarMapa.h"

#include "EuComboEdit.h"
#include "GraficoLinhas.h"
#include "JanelaDeLeitura.h"
#include "ModalHelper.h"
#include "Seams.h"
#include "SimulatedEcu.h"
#include "uConfigLocal.h"
#include "uEuForm.h"
#include "uFormInjecaoCorrecaoDLG.h"
#include "uFormPerCores.h"
#include "uTextosPreferencias.h"
#include "UTraducao.h"
#include "uMenuLateral.h"
#include "uModulos.h"
#include "uRegistroFormularios.h"
#include "uTabelaEditor.h"
#include "uZembrax.h"
#include "uformPrincipal.h"
#include "Superficie3D.h"
#include "uScope.h"

#include <QAbstractButton>
#include <QAction>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class TrocaDeIdioma : public TJanelaComMapaPadrao {
protected:

    // The preferences window opened from the datalogger tab; a flag clicked there.
    void escolherNaPreferencias(TRotuloAcionavel *TfrmPerCores::*bandeira)
    {
        ModalScript modal;
        modal.answer([bandeira](QDialog *d) {
            auto *f = qobject_cast<TfrmPerCores *>(d);
            if (!f) return int(QDialog::Rejected);
            QTest::mouseClick(f->*bandeira, Qt::LeftButton);
            f->btnSair->click();
            return f->result();
        });
        // "Changed successfully", over the preferences already in the new language.
        QString fechar;
        modal.answer([&fechar](QDialog *) {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *f = qobject_cast<TfrmPerCores *>(w); f && f->isVisible()) fechar = f->btnSair->text();
            return int(QDialog::Accepted);
        });
        janela->btnConfigurarCoresLogger->click();
        ASSERT_EQ(modal.shown().size(), 2);
        const int novo = ConfigLocal().IdiomaInt();
        // Recorded as each box ends: the success box first.
        EXPECT_TRUE(modal.shown()[0].text.contains(Traduzir(txtPrefSucesso, novo))) << modal.shown()[0].text.toStdString();
        EXPECT_EQ(modal.shown()[0].title, Traduzir(TextoPadrao::Informacao.Textos, novo));
        EXPECT_EQ(fechar, Traduzir(txtPrefSair, novo));
        QApplication::processEvents(); // the window's next turn of its event loop
    }

    QString dicaDe(const char *nome) const
    {
        auto *b = janela->findChild<QToolButton *>(QLatin1String(nome));
        return b ? b->toolTip() : QStringLiteral("(no %1)").arg(QLatin1String(nome));
    }

    QString textoDe(const char *nome) const
    {
        if (auto *b = janela->findChild<QToolButton *>(QLatin1String(nome))) return b->text();
        if (auto *l = janela->findChild<QLabel *>(QLatin1String(nome))) return l->text();
        return QStringLiteral("(no %1)").arg(QLatin1String(nome));
    }
};

// What a page shows, one line per control: the tuner's values and the titles.
QStringList Estado(QWidget *pagina)
{
    QStringList r;
    const auto nome = [](const QObject *o) {
        return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
    };
    for (QWidget *w : pagina->findChildren<QWidget *>()) {
        const QString n = nome(w);
        if (auto *c = qobject_cast<QComboBox *>(w)) {
            // The item shown (a list rebuilt around it may differ).
            r << n + QStringLiteral(" shows \"") + c->currentText() + u'"' +
                     (c->isEnabled() ? QString() : QStringLiteral(" off"));
        } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
            if (!qobject_cast<QComboBox *>(w->parentWidget()) && !qobject_cast<QAbstractSpinBox *>(w->parentWidget()))
                r << n + QStringLiteral(" = ") + e->text() + (e->isEnabled() ? QString() : QStringLiteral(" off"));
        } else if (auto *s = qobject_cast<QAbstractSpinBox *>(w)) {
            r << n + QStringLiteral(" = ") + s->text();
        } else if (auto *b = qobject_cast<QAbstractButton *>(w); b && b->isCheckable()) {
            r << n + (b->isChecked() ? QStringLiteral(" on") : QStringLiteral(" off"));
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            r << n + QStringLiteral(": ") + l->text();
        } else if (auto *h = qobject_cast<TCabecalhoDlg *>(w)) {
            r << n + QStringLiteral(" header: ") + h->Caption();
        } else if (auto *g = qobject_cast<TGradeTabela *>(w)) {
            QStringList celulas;
            for (int row = 0; row < g->RowCount(); ++row)
                for (int col = 0; col < g->ColCount(); ++col) celulas << g->Cells(col, row);
            r << n + QStringLiteral(" cells: ") + celulas.join(u'|');
        } else if (auto *grafico = qobject_cast<TGraficoLinhas *>(w)) {
            r << n + QStringLiteral(" x: ") + grafico->Modelo().EixoX().Titulo() + QStringLiteral(" y: ") +
                     grafico->Modelo().EixoY().Titulo();
        }
        if (auto *f = qobject_cast<TEuForm *>(w)) r << n + QStringLiteral(" caption: ") + f->Caption();
    }
    return r;
}

// The current map's image as it is encoded now.
QByteArray Imagem()
{
    TZembrax *m = MapaAtual();
    if (!m) return {};
    m->Salvar();
    QByteArray r;
    for (int i = 0; i < m->RX.Count(); ++i) r.append(char(m->RX[i]));
    return r;
}

// What the tuner changes on a page: the next item of each choice and each check box
// (as a click or a key does), and one step up in each table.
void MudarValores(QWidget *pagina)
{
    for (QComboBox *c : pagina->findChildren<QComboBox *>()) {
        if (!c->isVisible() || !c->isEnabled() || c->count() < 2 || c->isEditable()) continue;
        c->setFocus();
        QTest::keyClick(c, c->currentIndex() + 1 < c->count() ? Qt::Key_Down : Qt::Key_Up);
    }
    for (QAbstractButton *b : pagina->findChildren<QAbstractButton *>())
        if (b->isCheckable() && b->isVisible() && b->isEnabled() && !b->autoExclusive()) b->click();
    for (TGradeTabela *g : pagina->findChildren<TGradeTabela *>()) {
        if (!g->isVisible() || g->ColCount() == 0) continue;
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Up);
    }
    QApplication::processEvents();
}

// What a window shows, one line per text: labels, headers, buttons, the choices' items,
// hints, grid headings and the reasons of read-only cells, chart, legend and axis titles,
// and the pop-up commands. Hidden widgets show nothing.
QStringList Textos(QWidget *raiz)
{
    QStringList r;
    const auto linha = [&r](const QObject *o, const QString &oQue, const QString &texto) {
        const QString nome = o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
        r << nome + u' ' + oQue + QStringLiteral(": ") + texto;
    };
    QList<QWidget *> widgets = raiz->findChildren<QWidget *>();
    widgets.prepend(raiz);
    for (QWidget *w : widgets) {
        if (!w->isVisibleTo(raiz) && w != raiz) continue;
        if (!w->toolTip().isEmpty()) linha(w, QStringLiteral("hint"), w->toolTip());
        if (auto *l = qobject_cast<QLabel *>(w)) {
            linha(w, QStringLiteral("label"), l->text());
        } else if (auto *h = qobject_cast<TCabecalhoDlg *>(w)) {
            linha(w, QStringLiteral("header"), h->Caption());
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            linha(w, QStringLiteral("button"), b->text());
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            QStringList itens;
            for (int i = 0; i < c->count(); ++i) itens << c->itemText(i);
            linha(w, QStringLiteral("items"), itens.join(u'|'));
        } else if (auto *g = qobject_cast<TGradeTabela *>(w)) {
            QStringList celulas, dicas;
            for (int row = 0; row < g->RowCount(); ++row)
                for (int col = 0; col < g->ColCount(); ++col) celulas << g->Cells(col, row);
            for (int row = 0; row < g->model()->rowCount(); ++row)
                for (int col = 0; col < g->model()->columnCount(); ++col)
                    dicas << g->model()->index(row, col).data(Qt::ToolTipRole).toString();
            linha(w, QStringLiteral("cells"), celulas.join(u'|'));
            linha(w, QStringLiteral("cell hints"), dicas.join(u'|'));
        } else if (auto *grafico = qobject_cast<TGraficoLinhas *>(w)) {
            const TModeloGrafico &m = grafico->Modelo();
            QStringList titulos{m.Titulo(), m.EixoX().Titulo()};
            for (int i = 0; i < m.QuantidadeEixosY(); ++i) titulos << m.EixoY(i).Titulo();
            if (m.LegendaVisivel()) titulos << m.TextosLegenda();
            linha(w, QStringLiteral("chart"), titulos.join(u'|'));
        } else if (auto *scope = qobject_cast<TScope *>(w)) {
            const TModeloScope &m = scope->Modelo();
            QStringList titulos{m.TituloX};
            for (int i = 0; i < m.QuantidadeCanais(); ++i) titulos << m.Canal(i).Nome + u'/' + m.Canal(i).Eixo.Titulo;
            linha(w, QStringLiteral("scope"), titulos.join(u'|'));
        } else if (auto *s = qobject_cast<TSuperficie3D *>(w)) {
            TModeloSuperficie &m = s->Modelo();
            linha(w, QStringLiteral("3-D axes"), QStringList{m.EixoX.Titulo, m.EixoY.Titulo, m.EixoZ.Titulo}.join(u'|'));
        } else if (auto *t = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < t->count(); ++i) linha(w, QStringLiteral("tab"), t->tabText(i));
        }
    }
    for (const QAction *a : raiz->findChildren<QAction *>())
        if (!a->text().isEmpty()) linha(a, QStringLiteral("command"), a->text());
    return r;
}

QString RotuloDoDialogoDeArquivo()
{
    QFileDialog d;
    d.setOption(QFileDialog::DontUseNativeDialog);
    return d.labelText(QFileDialog::FileName);
}

TEST_F(TrocaDeIdioma, AFlagInThePreferencesTranslatesTheOpenPageTheWindowAndQtsDialogs)
{
    MenuLateral(*janela)->Clicar(QStringLiteral("lbAA_PartidaMotor"));
    QWidget *pagina = janela->JvMestre->currentWidget();
    auto *frio = pagina->findChild<TEuComboEdit *>(QStringLiteral("edtAdicionalPartidaFrio"));
    ASSERT_NE(frio, nullptr);
    ASSERT_EQ(frio->LabelCaption(), QStringLiteral("Adicional de partida a frio"));
    ASSERT_EQ(janela->Painel(0), QStringLiteral("ECU DESCONECTADA"));
    const QString rotuloPortugues = RotuloDoDialogoDeArquivo();

    escolherNaPreferencias(&TfrmPerCores::ImgFR);

    EXPECT_EQ(ConfigLocal().Idioma(), tFR);
    EXPECT_EQ(janela->JvMestre->currentWidget(), pagina) << "the page stays open";
    EXPECT_EQ(frio->LabelCaption(), QStringLiteral("Supplément de démarrage à froid"));
    EXPECT_EQ(textoDe("lbIJ_AjusteRapido"), QStringLiteral("Réglage rapide"));
    EXPECT_EQ(textoDe("btnNomeMapa"), QStringLiteral("Nom de la carto."));
    EXPECT_EQ(textoDe("btnDesfazerAlteracoes"), QStringLiteral("Annuler les\nmodifications"));
    EXPECT_EQ(textoDe("btnInformacoes"), QStringLiteral("Informations"));
    EXPECT_EQ(janela->Painel(0), QStringLiteral("ECU DÉCONNECTÉE"));
    const QString rotuloFrances = RotuloDoDialogoDeArquivo();
    EXPECT_NE(rotuloFrances, rotuloPortugues);
    EXPECT_EQ(rotuloFrances, QStringLiteral("&Nom de fichier :"));
    // The hints too, the diagram buttons' included; the launch control has its own.
    for (const char *diagrama : {"btnGerarDiagrama", "btnGerarDiagramaECU"})
        EXPECT_EQ(dicaDe(diagrama), QStringLiteral("Générateur de schéma d'installation")) << diagrama;
    EXPECT_EQ(dicaDe("btnLoggerControleLargada"), QStringLiteral("Contrôle du régime par temps du journal."));
    EXPECT_EQ(dicaDe("btnInformacoesLogger"), QStringLiteral("Informations du journal."));

    escolherNaPreferencias(&TfrmPerCores::ImgEN);
    EXPECT_EQ(textoDe("lbIJ_AjusteRapido"), QStringLiteral("Quick adjustment"));
    EXPECT_EQ(janela->Painel(0), QStringLiteral("ECU DISCONNECTED"));
    EXPECT_EQ(dicaDe("btnGerarDiagrama"), QStringLiteral("Installation diagram generator"));
    EXPECT_EQ(dicaDe("btnLoggerControleLargada"), QStringLiteral("The logger's RPM control by time."));
}

// A language switch changes texts only. Every page the left menu opens, with values the
// tuner changed on it, is switched to English and back to Portuguese: each choice, field,
// check box, table cell, chart title and caption is as it was, and so is the map.
TEST_F(TrocaDeIdioma, EveryPageOfTheLeftMenuKeepsWhatTheTunerSet)
{
    TMenuLateral *menu = MenuLateral(*janela);
    ASSERT_NE(menu, nullptr);
    // Pages that ask something when a value changes get their question answered "no".
    const ModalHandler anterior = ModalHandlerInUse();
    SetModalHandler([](QDialog *d) {
        d->reject();
        return int(QDialog::Rejected);
    });
    for (const TEntradaMenu &e : EntradasMenu()) {
        const QString nome = QLatin1String(e.Nome);
        SCOPED_TRACE(nome.toStdString());
        // A map on the main fuel map's MAP and TPS loads alike.
        for (bool tps : {false, true}) {
            DefinirMapaAtual(MontarMapa(ImagemPadrao()));
            if (tps) MapaAtual()->Configuracoes.MapaPrincipal = tpTPS;
            janela->MostrarMenu();
            menu->Clicar(nome);
            QApplication::processEvents();
            QWidget *pagina = janela->JvMestre->currentWidget();
            ASSERT_NE(pagina, janela->jvPagePrincipal) << "opened no page";
            MudarValores(pagina);
            const QStringList antes = Estado(pagina);
            const QByteArray imagem = Imagem();
            for (TIdioma idioma : {tEN, tBR}) {
                ConfigLocal().SetIdioma(idioma);
                janela->CarregarTraducao();
                QApplication::processEvents();
            }
            ASSERT_EQ(janela->JvMestre->currentWidget(), pagina);
            const QStringList depois = Estado(pagina);
            for (int i = 0; i < std::max(antes.size(), depois.size()); ++i)
                EXPECT_EQ(antes.value(i).toStdString(), depois.value(i).toStdString()) << (tps ? "TPS map" : "MAP map");
            EXPECT_EQ(imagem, Imagem()) << "the map changed";
            janela->Ganchos.DescartarJanelas();
        }
    }
    SetModalHandler(anterior);
}

// A language chosen while a page is shown: the page says at once what it says when it is
// opened in that language. Every page of the left menu, and a chart window, is switched
// into each of the four languages from another one.
TEST_F(TrocaDeIdioma, EveryPageShownSpeaksTheNewLanguageAtOnce)
{
    const TIdioma ordem[] = {tBR, tEN, tFR, tES};
    const char *const siglas[] = {"pt", "en", "fr", "es"};
    const auto percorrer = [&](const QString &nome, const std::function<QWidget *()> &abrirJanela,
                               const std::function<void(QWidget *)> &fechar) {
        SCOPED_TRACE(nome.toStdString());
        idioma(tBR);
        QWidget *w = abrirJanela();
        ASSERT_NE(w, nullptr);
        const QStringList emPortugues = Textos(w);
        for (int i = 1; i <= 4; ++i) {
            const TIdioma novo = ordem[i % 4];
            SCOPED_TRACE(std::string("switched into ") + siglas[i % 4]);
            idioma(novo);
            const QStringList trocado = Textos(w);
            fechar(w);
            QStringList aberto = emPortugues;
            if (i < 4) {
                w = abrirJanela();
                ASSERT_NE(w, nullptr);
                aberto = Textos(w);
            }
            for (int k = 0; k < std::max(aberto.size(), trocado.size()); ++k)
                EXPECT_EQ(trocado.value(k).toStdString(), aberto.value(k).toStdString());
        }
    };
    ModalScript semCaixas;
    TMenuLateral *menu = MenuLateral(*janela);
    for (const TEntradaMenu &e : EntradasMenu()) {
        const QString nome = QLatin1String(e.Nome);
        percorrer(
            nome,
            [&]() -> QWidget * {
                janela->MostrarMenu();
                menu->Clicar(nome);
                QApplication::processEvents();
                QWidget *pagina = janela->JvMestre->currentWidget();
                return pagina == janela->jvPagePrincipal ? nullptr : pagina;
            },
            [&](QWidget *) { janela->Ganchos.DescartarJanelas(); });
        if (HasFatalFailure()) return;
    }
    // A chart window with its launch-control page shown.
    ModalScript respostas;
    respostas.otherwise([](QDialog *) { return int(QDialog::Rejected); });
    janela->pgPrincipal->setCurrentWidget(janela->tbDatalogger);
    const QString gravacao = corrida(QStringLiteral("logs"));
    percorrer(
        QStringLiteral("chart window"),
        [&]() -> QWidget * {
            TMDIChild *grafico = abrir(gravacao);
            if (!grafico) return nullptr;
            grafico->AtivarPaginaControle(true);
            QApplication::processEvents();
            return grafico;
        },
        [&](QWidget *w) {
            servicos->FecharGrafico(static_cast<TMDIChild *>(w)->FId);
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
        });
}

} // namespace
