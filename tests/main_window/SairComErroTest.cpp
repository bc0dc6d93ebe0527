// An error while the program's end gathers the pages or asks its questions is told, and
// the program stays with its map and its pages, as after a Cancel.

#include "MapaNaoSePerde.h"

namespace {

// A page whose edit leaves the map's image unencodable: the map's save after the pages
// were gathered fails.
class PaginaQueQuebraOMapa : public TEuForm {
public:
    TList<uint8_t> guardado;
    void Salvar() override
    {
        if (TZembrax *mapa = MapaAtual()) {
            guardado = mapa->RX;
            mapa->RX.Clear();
        }
    }
};

} // namespace

TEST_F(MapaNaoSePerde, ErroAoJuntarAsPaginasNaSaidaMantemAJanelaOMapaEAPagina)
{
    TformPrincipal &w = mostrarComECU(false);
    ModalScript modal;
    modal.answer(escolher(base1));
    w.ArquivosMapa->Arquivos().AbrirMapaDialogo();
    TZembrax *mapa = MapaAtual();
    ASSERT_NE(mapa, nullptr);
    auto *pagina = new PaginaQueQuebraOMapa;
    MenuLateral(w)->AbrirFormularioNaPagina(pagina, kSlotPagina, false, false, QString(), false, false);
    pagina->SetTemAlteracao(true);
    const qsizetype antes = modal.shown().size();
    modal.result(QDialog::Accepted);

    EXPECT_FALSE(w.close());

    // The error told, no question asked after it.
    ASSERT_EQ(modal.shown().size(), antes + 1);
    EXPECT_TRUE(perguntasDeSalvar(modal, int(antes)).isEmpty());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(MapaAtual(), mapa);
    EXPECT_EQ(MenuLateral(w)->Formulario(kSlotPagina), pagina);
    EXPECT_TRUE(TraceAberto());
    mapa->RX = pagina->guardado;
}
