// The number fields of the set-up pages that change by their steps only: no key or route
// changes their text (a character, Backspace, Delete, cut, paste, undo and redo by key or
// menu, a drop, the middle button, an input method), the status bar says once that the field
// steps with the arrows, the field never becomes typed, and the field's menu offers nothing
// that would put text in or take it out; the page is not marked changed, and saved it writes
// the image as it was.
#include "FormularioTeste.h"
#include "StatusGravado.h"
#include "ModalHelper.h"
#include "uConfigLocal.h"
#include "uFormConfiguracao.h"

#include "EuComboEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <functional>
#include <memory>

namespace {

class CamposSoPassos : public PaginaDoRegistroTeste {
protected:
    void SetUp() override
    {
        PaginaDoRegistroTeste::SetUp();
        RegistrarServicosJanela(&servicos);
    }
    void TearDown() override
    {
        PaginaDoRegistroTeste::TearDown();
        RegistrarServicosJanela(nullptr);
    }
    StatusGravado servicos;
};

// Every way into a field's text, each after entering the field (its text selected, as
// entering leaves it) and, where it matters, a caret put in place first. What comes in is
// no field's text ("#"), so that it is a change wherever it lands.
struct Rota {
    const char *nome;
    std::function<void(TEuComboEdit *)> fazer;
    bool avisa = true; // says that the field steps (undo and redo from a menu find nothing to undo)
};

void Tecla(TEuComboEdit *e, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(e, k, m); }

// The line edit's own context menu, whole (the field's menu offers none of these), and one
// of its actions run as a click runs it.
void AcaoDoMenuPadrao(TEuComboEdit *e, const char *acao)
{
    const std::unique_ptr<QMenu> menu(e->createStandardContextMenu());
    for (QAction *a : menu->actions())
        if (a->text().section(u'\t', 0, 0) == QLineEdit::tr(acao)) {
            a->setEnabled(true);
            a->trigger();
            return;
        }
    ADD_FAILURE() << "no " << acao;
}

// Dropped at the end of the text, as dragged from another program.
void Soltar(TEuComboEdit *e, const QString &texto)
{
    QMimeData dados;
    dados.setText(texto);
    const QPoint fim(e->width() - 30, e->height() / 2);
    QDragEnterEvent entrar(fim, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(e, &entrar);
    QDragMoveEvent mover(fim, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(e, &mover);
    QDropEvent soltar(QPointF(fim), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(e, &soltar);
}

bool Refaz(QKeyCombination k) { return QKeySequence::keyBindings(QKeySequence::Redo).contains(QKeySequence(k)); }

const std::vector<Rota> &Rotas()
{
    static const std::vector<Rota> rotas = {
        {"a digit", [](TEuComboEdit *e) { QTest::keyClicks(e, QStringLiteral("1")); }},
        {"End, Backspace", [](TEuComboEdit *e) { Tecla(e, Qt::Key_End); Tecla(e, Qt::Key_Backspace); }},
        {"Backspace over the selection", [](TEuComboEdit *e) { Tecla(e, Qt::Key_Backspace); }},
        {"Home, Delete", [](TEuComboEdit *e) { Tecla(e, Qt::Key_Home); Tecla(e, Qt::Key_Delete); }},
        {"Delete over the selection", [](TEuComboEdit *e) { Tecla(e, Qt::Key_Delete); }},
        {"End, Ctrl+Backspace", [](TEuComboEdit *e) { Tecla(e, Qt::Key_End); Tecla(e, Qt::Key_Backspace, Qt::ControlModifier); }},
        {"Home, Ctrl+Delete", [](TEuComboEdit *e) { Tecla(e, Qt::Key_Home); Tecla(e, Qt::Key_Delete, Qt::ControlModifier); }},
        {"Ctrl+A, Ctrl+X", [](TEuComboEdit *e) { Tecla(e, Qt::Key_A, Qt::ControlModifier); Tecla(e, Qt::Key_X, Qt::ControlModifier); }},
        {"Shift+Delete", [](TEuComboEdit *e) { Tecla(e, Qt::Key_Delete, Qt::ShiftModifier); }},
        {"Ctrl+V", [](TEuComboEdit *e) { Tecla(e, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", [](TEuComboEdit *e) { Tecla(e, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"End, Ctrl+V", [](TEuComboEdit *e) { Tecla(e, Qt::Key_End); Tecla(e, Qt::Key_V, Qt::ControlModifier); }},
        {"Ctrl+Z", [](TEuComboEdit *e) { Tecla(e, Qt::Key_Z, Qt::ControlModifier); }},
        // Redo is one of these by the platform's key scheme; the other changes nothing anywhere.
        {"Ctrl+Y", [](TEuComboEdit *e) { Tecla(e, Qt::Key_Y, Qt::ControlModifier); }, Refaz(Qt::CTRL | Qt::Key_Y)},
        {"Ctrl+Shift+Z", [](TEuComboEdit *e) { Tecla(e, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); },
         Refaz(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        {"the line edit's menu: Cut", [](TEuComboEdit *e) { AcaoDoMenuPadrao(e, "Cu&t"); }},
        {"the line edit's menu: Paste", [](TEuComboEdit *e) { AcaoDoMenuPadrao(e, "&Paste"); }},
        {"the line edit's menu: Delete", [](TEuComboEdit *e) { AcaoDoMenuPadrao(e, "Delete"); }},
        {"the line edit's menu: Undo", [](TEuComboEdit *e) { AcaoDoMenuPadrao(e, "&Undo"); }, false},
        {"the line edit's menu: Redo", [](TEuComboEdit *e) { AcaoDoMenuPadrao(e, "&Redo"); }, false},
        {"a drop", [](TEuComboEdit *e) { Soltar(e, QStringLiteral("7#")); }},
        {"the middle button",
         [](TEuComboEdit *e) {
             // Where the platform keeps a selection the middle button pastes it; elsewhere
             // the line edit's insertion that it runs.
             QClipboard *c = QApplication::clipboard();
             if (c->supportsSelection()) {
                 c->setText(QStringLiteral("8#"), QClipboard::Selection);
                 QTest::mouseClick(e, Qt::MiddleButton, {}, QPoint(4, e->height() / 2));
             } else {
                 e->insert(QStringLiteral("8#"));
             }
         }},
        {"an input method's commit",
         [](TEuComboEdit *e) {
             QInputMethodEvent im;
             im.setCommitString(QStringLiteral("9#"));
             QApplication::sendEvent(e, &im);
         }},
    };
    return rotas;
}

// Every step-only field of every set-up page the form registry makes, by every route: the
// text stays, the field is not typed, the status bar tells that it steps (each time the field
// is entered again), no box; left with Tab and the page saved as "Salvar" saves it, the
// image is as the page's own save of its untouched fields left it. Each page is built once.
TEST_F(CamposSoPassos, NoKeyOrRouteChangesAStepOnlyFieldAndTheSavedImageStaysAsItWas)
{
    const QString aviso = QStringLiteral("Este campo muda só com as setas para cima e para baixo.");
    QStringList campos;
    for (const QString &classe : ClassesDasPaginas()) {
        TFormConfiguracao *f = Abrir(classe, [](TZembrax &m) { m.AjustesAdicionais.ShiftGear.TempoCorteMS = 500; });
        ASSERT_NE(f, nullptr) << classe.toStdString();
        ModalScript modal; // a box fails the case
        // The page saved untouched: what its fields write as they stand.
        f->Salvar();
        const QByteArray antes = Codificado();
        for (const TCampoForm &c : f->Definicao().Campos) {
            TEuComboEdit *e = f->Edit(QLatin1String(c.Nome));
            if (!e || c.Filtro != TFiltro::Bloqueado || c.Tipo == TTipoValor::Texto || c.SoLeitura || !e->isVisible() ||
                !e->isEnabled())
                continue;
            const QString nome = classe + u'.' + QLatin1String(c.Nome);
            campos << nome;
            // As a tuner shortens the number and leaves the field: nothing to take.
            e->setFocus();
            Tecla(e, Qt::Key_End);
            Tecla(e, Qt::Key_Backspace);
            QTest::keyClick(e, Qt::Key_Tab);
            for (const Rota &r : Rotas()) {
                SCOPED_TRACE((nome + QStringLiteral(", ") + QLatin1String(r.nome)).toStdString());
                QApplication::clipboard()->setText(QStringLiteral("34"));
                e->clearFocus();
                e->setFocus();
                ASSERT_TRUE(e->hasFocus());
                // As the page shows it once the field was left (in its display format).
                const QString texto = e->text();
                servicos.status.clear();
                r.fazer(e);
                QApplication::processEvents();
                EXPECT_EQ(e->text(), texto);
                EXPECT_FALSE(e->Digitado());
                if (r.avisa) {
                    EXPECT_EQ(servicos.status, QStringList{aviso});
                }
                // Whatever a route did, the next starts from the page's own text.
                if (e->text() != texto) e->setText(texto);
            }
            // All the routes in one entry: told once.
            e->clearFocus();
            e->setFocus();
            const QString texto = e->text();
            servicos.status.clear();
            for (const Rota &r : Rotas()) r.fazer(e);
            QApplication::processEvents();
            EXPECT_EQ(servicos.status, QStringList{aviso}) << nome.toStdString() << ": told once";
            EXPECT_EQ(e->text(), texto) << nome.toStdString();
            QTest::keyClick(e, Qt::Key_Tab);
            EXPECT_FALSE(f->TemAlteracao()) << nome.toStdString();
        }
        // Saved as the main window's "Salvar" saves it.
        f->Salvar();
        EXPECT_EQ(Mudancas(antes, Codificado()), (std::map<int, int>{})) << classe.toStdString();
        EXPECT_TRUE(modal.shown().isEmpty()) << classe.toStdString() << ": " << modal.shown().size() << " boxes";
    }
    EXPECT_GE(campos.size(), 90) << campos.join(u' ').toStdString();
    EXPECT_TRUE(campos.contains(QStringLiteral("TformPartidaDoMotor.edtRotacaoMaximaNaPartida")));
    EXPECT_TRUE(campos.contains(QStringLiteral("TFormPartidaNaTela.edtRPMDesliga")));
}

TEST_F(CamposSoPassos, ATypedKeyIsToldOnceAndTheMenuOffersNothingThatChangesTheText)
{
    const QString aviso = QStringLiteral("Este campo muda só com as setas para cima e para baixo.");
    QStringList campos;
    for (const QString &classe : ClassesDasPaginas()) {
        // A cut time the gear-shift page shows as its 4 ms end: a pull of the page would
        // write 400 over it.
        TFormConfiguracao *f = Abrir(classe, [](TZembrax &m) { m.AjustesAdicionais.ShiftGear.TempoCorteMS = 500; });
        ASSERT_NE(f, nullptr) << classe.toStdString();
        for (const TCampoForm &c : f->Definicao().Campos) {
            TEuComboEdit *e = f->Edit(QLatin1String(c.Nome));
            if (!e || c.Filtro != TFiltro::Bloqueado || c.Tipo == TTipoValor::Texto || c.SoLeitura || !e->isVisible() ||
                !e->isEnabled())
                continue;
            SCOPED_TRACE((classe + u'.' + QLatin1String(c.Nome)).toStdString());
            campos << classe + u'.' + QLatin1String(c.Nome);
            const QByteArray antes = Codificado();
            const QString texto = e->text();
            ModalScript modal; // a box fails the case
            e->setFocus();
            servicos.status.clear();
            QTest::keyClicks(e, QStringLiteral("12"));
            QApplication::clipboard()->setText(QStringLiteral("34"));
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(e->text(), texto);
            EXPECT_EQ(servicos.status, QStringList{aviso}) << "told once";

            const std::unique_ptr<QMenu> menu(e->MenuDeContexto());
            QStringList acoes;
            for (const QAction *a : menu->actions())
                if (!a->isSeparator()) acoes << a->text().section(u'\t', 0, 0).remove(u'&');
            EXPECT_EQ(acoes, (QStringList{QStringLiteral("Copy"), QStringLiteral("Select All")}));
            // A refused key is no change: the page is not asked about, so not pulled.
            EXPECT_FALSE(f->TemAlteracao());
            if (f->TemAlteracao()) f->Salvar(); // the main window's pull of a changed page
            EXPECT_EQ(Mudancas(antes, Codificado()), (std::map<int, int>{}));
        }
    }
    EXPECT_GE(campos.size(), 90) << campos.join(u' ').toStdString();
    EXPECT_TRUE(campos.contains(QStringLiteral("TformPartidaDoMotor.edtRotacaoMaximaNaPartida")));
}

// Entered again, the field tells again; in each language.
TEST_F(CamposSoPassos, EnteredAgainTheFieldTellsAgainInTheTunersLanguage)
{
    TFormConfiguracao *f = Abrir(QStringLiteral("TFormPartidaNaTela"));
    ASSERT_NE(f, nullptr);
    TEuComboEdit *e = f->Edit(QStringLiteral("edtRPMDesliga"));
    const QStringList avisos = {QStringLiteral("Este campo muda só com as setas para cima e para baixo."),
                                QStringLiteral("This field changes with the up and down arrow keys only."),
                                QStringLiteral("Ce champ ne change qu'avec les flèches haut et bas."),
                                QStringLiteral("Este campo solo cambia con las flechas arriba y abajo.")};
    for (int idioma = 0; idioma < 4; ++idioma) {
        SCOPED_TRACE(idioma);
        ConfigLocal().SetIdioma(TIdioma(idioma));
        servicos.status.clear();
        e->setFocus();
        QTest::keyClicks(e, QStringLiteral("99"));
        QTest::keyClick(e, Qt::Key_Tab);
        EXPECT_EQ(servicos.status, QStringList{avisos[idioma]});
    }
    ConfigLocal().SetIdioma(tBR);
}

} // namespace
