// The generator's side of the main window: its remembered inputs, its pages, the
// map files and the status bar.

#include "uFormGeradorDeMapa.h"

#include "uArquivosMapaJanela.h"
#include "uMenuLateral.h"
#include "uformPrincipal.h"

#include <QStackedWidget>

namespace {

constexpr int SlotGerador = 99;

class TJanelaGeradorPrincipal : public IJanelaGerador {
public:
    explicit TJanelaGeradorPrincipal(TformPrincipal *janela) : m_janela(janela) {}

    TGeradorMapa &Parametros() override { return m_janela ? m_janela->FGeradorMapa : m_semJanela; }

    bool FecharEditores() override
    {
        TMenuLateral *menu = m_janela ? MenuLateral(*m_janela) : nullptr;
        if (!menu || !menu->Mestre()) return true;
        // The pages' edits join the map unasked: the question about the map, which
        // follows, covers them and its Cancel keeps them. A page that refused its text
        // keeps everything as it is.
        if (m_janela->ArquivosMapa && !m_janela->ArquivosMapa->PuxarJanelas()) return false;
        QStackedWidget *mestre = menu->Mestre();
        for (int i = mestre->count() - 1; i >= 0; --i) {
            if (i >= mestre->count()) continue;
            QWidget *pagina = mestre->widget(i);
            const int slot = TPaginasEditores::TagDaPagina(pagina);
            if (slot > 0 && slot != SlotGerador) menu->FecharPagina(pagina);
        }
        for (int i = 0; i < mestre->count(); ++i) {
            const int slot = TPaginasEditores::TagDaPagina(mestre->widget(i));
            if (slot > 0 && slot != SlotGerador) return false;
        }
        return true;
    }

    bool LiberarMapaAtual() override
    {
        return !m_janela || !m_janela->ArquivosMapa || m_janela->ArquivosMapa->Arquivos().PerguntarSalvarAlteracoes();
    }

    void MapaSubstituido() override
    {
        // The new map has no file yet, and its undo returns to it.
        if (m_janela && m_janela->ArquivosMapa)
            m_janela->ArquivosMapa->Arquivos().MapaChegou(TOrigemMapa::Gerador, QString());
    }

    bool SalvarComo() override
    {
        return m_janela && m_janela->ArquivosMapa && m_janela->ArquivosMapa->Arquivos().SalvarComo();
    }

    void StatusBar(const QString &texto) override
    {
        if (m_janela) m_janela->StatusBar(texto);
    }

    void AbrirConfiguracaoDeIgnicao() override
    {
        if (TMenuLateral *menu = m_janela ? MenuLateral(*m_janela) : nullptr) menu->AbrirConfiguracaoDeIgnicao();
    }

    void MostrarEsconder() override
    {
        if (m_janela) m_janela->MostrarEsconder();
    }

private:
    QPointer<TformPrincipal> m_janela;
    TGeradorMapa m_semJanela;
};

} // namespace

std::unique_ptr<IJanelaGerador> JanelaGeradorPrincipal(TformPrincipal *janela)
{
    return std::make_unique<TJanelaGeradorPrincipal>(janela);
}

TEuForm *CriarFormGeradorDeMapa() { return new TFormGeradorDeMapa(JanelaGeradorPrincipal(formPrincipal)); }
