// A language switch changes texts only. Every page the left menu opens, with values the
// tuner changed on it, is switched to English and back to Portuguese: each choice, field,
// check box, table cell, chart title and caption is as it was, and so is the map.

#include "../ecu_image/MontarMapa.h"

#include "ModalHelper.h"
#include "Seams.h"
#include "SimulatedEcu.h"
#include "GraficoLinhas.h"
#include "uConfigLocal.h"
#include "uEuForm.h"
#include "uFormInjecaoCorrecaoDLG.h"
#include "uMenuLateral.h"
#include "uModulos.h"
#include "uRegistroFormularios.h"
#include "uTabelaEditor.h"
#include "uZembrax.h"
#include "uformPrincipal.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What a page shows, one line per control: the tuner's values and the titles.
QStringList Estado(QWidget *pagina)
{
    QStringList r;
    const auto nome = [](const QObject *o) { return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName(); };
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

class IdiomaMantemValores : public ::testing::Test {
protected:
    SimulatedEcu ecu;
    std::unique_ptr<TformPrincipal> janela;

    void SetUp() override
    {
        ecu.unplug();
        ecu.install();
        ConfigLocal().SetIdioma(tBR);
        LimparRegistroFormularios();
        RegistrarModulos();
        janela = std::make_unique<TformPrincipal>(&ecu);
        janela->show();
        janela->TimerAbout->stop();
        janela->TimerAtualizacao->stop();
    }

    void TearDown() override
    {
        ConfigLocal().SetIdioma(tBR);
        janela->CarregarTraducao();
        janela.reset();
        DefinirMapaAtual(nullptr);
        LimparRegistroFormularios();
    }

    void trocarIdioma(TIdioma idioma)
    {
        ConfigLocal().SetIdioma(idioma);
        janela->CarregarTraducao();
        QApplication::processEvents();
    }
};

TEST_F(IdiomaMantemValores, EveryPageOfTheLeftMenuKeepsWhatTheTunerSet)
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
            trocarIdioma(tEN);
            trocarIdioma(tBR);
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

} // namespace
