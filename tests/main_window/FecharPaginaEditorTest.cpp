// Closing an editor page whose edit is not saved: Yes writes the edit into the map,
// No lets it go, and Cancel, Escape or the box's close keep the page and its edit.
#include "EuDialogs.h"
#include "ModalHelper.h"
#include "uEuForm.h"
#include "uPaginasEditores.h"
#include "uZembrax.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStackedWidget>
#include <gtest/gtest.h>
#include <functional>

namespace {

// An editor of one byte of the map's image.
class FormByte : public TEuForm {
public:
    // The byte this form writes into the map's image.
    char valor = 0;
    // Writes valor into byte 10 of the current map's image and clears the edit flag; this is what
    // answering Yes must cause.
    void Salvar() override
    {
        MapaAtual()->Buff[10] = uint8_t(valor);
        SetTemAlteracao(false);
    }
};

// How the box is answered, and whether that answer must save the edit and close the page.
struct RespostaDaPagina {
    const char *nome;
    std::function<void(ModalScript &)> dar;
    bool salva, fecha;
};

class FecharPaginaEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The logo page stays at index 0, so a count of 1 means every editor page is gone.
        mestre.addWidget(new QWidget(&mestre)); // the logo page
        TJanelaEditores j;
        j.Mestre = &mestre;
        j.Idioma = [] { return 0; };
        paginas = std::make_unique<TPaginasEditores>(j);
        // A current map, so Salvar has an image to write into.
        DefinirMapaAtual(std::make_unique<TZembrax>());
    }
    void TearDown() override
    {
        paginas.reset();
        DefinirMapaAtual(nullptr);
    }
    // Opens the form in the slot, then marks it edited with valor 42, so closing its page must
    // ask.
    FormByte *abrirEditado(int slot = 33, const QString &legenda = QStringLiteral("Boost"))
    {
        auto *form = new FormByte;
        form->SetCaption(legenda);
        paginas->AbrirFormularioNaPagina(form, slot, false, false, QString(), false, false);
        form->valor = 42;
        form->SetTemAlteracao(true);
        return form;
    }

    QStackedWidget mestre;
    std::unique_ptr<TPaginasEditores> paginas;
};

TEST_F(FecharPaginaEditor, EachClosingPathAsksWithCancelAndCancelKeepsThePageAndItsEdit)
{
    const RespostaDaPagina respostas[] = {
        {"Sim", [](ModalScript &m) { m.click(QStringLiteral("btnSim")); }, true, true},
        {"Nao", [](ModalScript &m) { m.click(QStringLiteral("btnNao")); }, false, true},
        {"Cancelar", [](ModalScript &m) { m.click(QStringLiteral("btnCancelar")); }, false, false},
        {"Escape", [](ModalScript &m) { m.key(Qt::Key_Escape); }, false, false},
        {"Fechar", [](ModalScript &m) { m.close(); }, false, false},
    };
    // The two ways of closing; each must ask the same question with Cancel.
    const struct {
        const char *nome;
        std::function<void(TPaginasEditores &, QWidget *)> fechar;
    } caminhos[] = {
        {"page close", [](TPaginasEditores &p, QWidget *pagina) { p.FecharPagina(pagina); }},
        {"all pages (menu entry, colours)", [](TPaginasEditores &p, QWidget *) { p.LimparJanelas(); }},
    };
    for (const auto &caminho : caminhos) {
        for (const RespostaDaPagina &r : respostas) {
            SCOPED_TRACE(std::string(caminho.nome) + " / " + r.nome);
            QPointer<FormByte> form = abrirEditado();
            QPointer<QWidget> pagina = paginas->PaginaDoSlot(33);
            // Byte 10 of the copy becomes 42 in the expected image only when the answer saves.
            const auto antes = MapaAtual()->Buff;
            {
                ModalScript modal;
                r.dar(modal);
                caminho.fechar(*paginas, pagina);
                ASSERT_EQ(modal.shown().size(), 1);
                EXPECT_TRUE(modal.last().text.contains(QStringLiteral("Existem alterações na página \"Boost")));
                EXPECT_TRUE(modal.last().buttons.contains(QStringLiteral("Cancelar")));
            }
            auto esperado = antes;
            if (r.salva) esperado[10] = 42;
            EXPECT_EQ(MapaAtual()->Buff, esperado);
            // Cancelado is true exactly when the answer kept the page.
            EXPECT_EQ(paginas->Cancelado(), !r.fecha);
            if (r.fecha) {
                EXPECT_TRUE(pagina.isNull());
                EXPECT_EQ(mestre.count(), 1);
                EXPECT_EQ(paginas->Formulario(33), nullptr);
            } else {
                ASSERT_FALSE(pagina.isNull());
                EXPECT_EQ(mestre.currentWidget(), pagina.data());
                ASSERT_EQ(paginas->Formulario(33), form.data());
                EXPECT_TRUE(form->TemAlteracao());
                EXPECT_EQ(form->valor, 42);
                // Tidy up for the next case without asking.
                form->SetTemAlteracao(false);
                ASSERT_TRUE(paginas->FecharPagina(pagina));
            }
            // Restores the image so every case compares against the same start.
            MapaAtual()->Buff = antes;
            // Pending events are delivered before the next case opens its page.
            QCoreApplication::processEvents();
        }
    }
}

TEST_F(FecharPaginaEditor, ACancelStopsClosingTheOtherPagesWithoutAskingAgain)
{
    // Two edited pages, slots 20 and 33; the second gets the default caption "Boost".
    QPointer<FormByte> primeira = abrirEditado(20, QStringLiteral("Alertas"));
    QPointer<FormByte> ultima = abrirEditado();
    const auto antes = MapaAtual()->Buff;
    {
        ModalScript modal;
        modal.click(QStringLiteral("btnCancelar"));
        // Only one box, about "Boost": after Cancel no question is asked for "Alertas", and
        // LimparJanelas returns false.
        EXPECT_FALSE(paginas->LimparJanelas());
        ASSERT_EQ(modal.shown().size(), 1);
        EXPECT_TRUE(modal.last().text.contains(QStringLiteral("Boost")));
    }
    EXPECT_EQ(MapaAtual()->Buff, antes);
    // The logo page and both editor pages are still there.
    EXPECT_EQ(mestre.count(), 3);
    ASSERT_TRUE(primeira && ultima);
    EXPECT_TRUE(primeira->TemAlteracao());
    EXPECT_TRUE(ultima->TemAlteracao());
}

} // namespace
