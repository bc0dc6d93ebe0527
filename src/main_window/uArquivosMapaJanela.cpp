/*
 * Adapts the main window to the interface the map-file logic calls, passing each request on to the
 * window's widgets, hooks, map editor or side menu. The constructor wires the map buttons so that
 * each click runs through the window's Protegido wrapper. It also fills the window's hooks, so the
 * command-line map, the start choice and the question before a map is dropped all reach the one
 * TArquivosMapa held here. Where the window left a hook empty, the matching method does nothing;
 * SalvarJanelas counts that as success.
 */
#include "uArquivosMapaJanela.h"

#include "uAssociacaoArquivos.h"
#include "uDownloadMapa.h"
#include "uEnvioMapa.h"
#include "uEuForm.h"
#include "uFormOpcao.h"
#include "uMapaECU.h"
#include "uMenuLateral.h"
#include "uMontagemMapa.h"
#include "uformPrincipal.h"

#include <QBoxLayout>
#include <QStackedWidget>
#include <QToolButton>

TArquivosMapaJanela::TArquivosMapaJanela(TformPrincipal &janela) : m_janela(janela), m_arquivos(*this)
{
    // A window built without a rename button gets one here, copying the close button's style, size
    // and tool-button style, and inserted right after that button when its bar is a box layout;
    // under any other layout it is created but not placed.
    btnNomeMapa = janela.findChild<QToolButton *>(QStringLiteral("btnNomeMapa"));
    if (!btnNomeMapa) {
        btnNomeMapa = new QToolButton(janela.btnFecharMapa->parentWidget());
        btnNomeMapa->setObjectName(QStringLiteral("btnNomeMapa"));
        btnNomeMapa->setText(QStringLiteral("Nome do mapa"));
        btnNomeMapa->setToolButtonStyle(janela.btnFecharMapa->toolButtonStyle());
        btnNomeMapa->setMinimumSize(janela.btnFecharMapa->minimumSize());
        btnNomeMapa->setStyleSheet(janela.btnFecharMapa->styleSheet());
        if (auto *barra = qobject_cast<QBoxLayout *>(janela.btnFecharMapa->parentWidget()->layout()))
            barra->insertWidget(barra->indexOf(janela.btnFecharMapa) + 1, btnNomeMapa);
    }

    // m_contexto is the receiver of every button connection, so the connections are removed when
    // this object is destroyed.
    auto ligar = [this](QToolButton *botao, std::function<void()> acao) {
        QObject::connect(botao, &QToolButton::clicked, &m_contexto,
                         [this, acao = std::move(acao)] { m_janela.Protegido(acao); });
    };
    ligar(janela.btnNovo, [this] { m_arquivos.btnNovoClick(); });
    ligar(janela.btnAbrir, [this] { m_arquivos.btnAbrirClick(); });
    ligar(janela.btnSalvar, [this] { m_arquivos.btnSalvarClick(); });
    ligar(janela.btnSalvarComo, [this] { m_arquivos.btnSalvarComoClick(); });
    ligar(janela.btnFecharMapa, [this] { m_arquivos.btnFecharMapaClick(); });
    ligar(btnNomeMapa, [this] {
        // The name asked about is the one the pages show, one typed there included; the pages
        // show the new one at once, or the next change of one would write the old one back.
        if (MapaAtual() && m_janela.Ganchos.TomarDigitados && !m_janela.Ganchos.TomarDigitados()) return;
        m_arquivos.btnNomeMapaClick();
        if (m_janela.Ganchos.RecarregarPaginas) m_janela.Ganchos.RecarregarPaginas();
    });

    // Each hook calls m_arquivos directly, so a map opened from the command line goes through the
    // same replace-after-asking path as the Open button.
    janela.Ganchos.AbrirMapa = [this](const QString &arquivo) { return m_arquivos.SubstituirPeloArquivo(arquivo); };
    janela.Ganchos.LiberarMapa = [this] { return m_arquivos.PerguntarSalvarAlteracoes(); };
    janela.Ganchos.RegistrarExtensao = [] { RegistrarExtensao(); };
    janela.Ganchos.EscolherNovoMapa = [this] { m_arquivos.EscolherNovoMapa(); };
}

TArquivosMapaJanela::~TArquivosMapaJanela() = default;

QWidget *TArquivosMapaJanela::Janela() { return &m_janela; }
int TArquivosMapaJanela::Idioma() const { return m_janela.iIdioma; }
TBlocosMapa &TArquivosMapaJanela::Blocos() { return m_janela.Blocos; }
void TArquivosMapaJanela::ConverterBuffersEmMapa() { m_janela.MapaECU->Montagem().ConverterBuffersEmMapa(); }

bool TArquivosMapaJanela::SalvarJanelas()
{
    // An empty hook counts as saved, so acts that ask first are not blocked.
    return !m_janela.Ganchos.SalvarJanelas || m_janela.Ganchos.SalvarJanelas();
}

bool TArquivosMapaJanela::PuxarJanelas()
{
    // With no map or no side menu there is nothing to pull, which counts as success.
    TZembrax *mapa = MapaAtual();
    TMenuLateral *menu = MenuLateral(m_janela);
    if (!mapa || !menu) return true;
    bool puxou = false;
    bool recusou = false;
    // Visits slots 1 to MaxSlot, skipping empty slots, forms that use no map and slots with no
    // page.
    for (int slot = 1; slot <= TPaginasEditores::MaxSlot; ++slot) {
        TEuForm *form = menu->Formulario(slot);
        if (!form || !form->UsaMapa() || !menu->PaginaDoSlot(slot)) continue;
        // A refused text, or a page that would not save, stops the walk. Pages already moved into
        // the map stay there.
        if (!menu->LiberarTextoRecusado(form)) {
            recusou = true;
            break;
        }
        if (!TPaginasEditores::Alterada(*form)) continue;
        recusou = !menu->SalvarPagina(form);
        if (recusou) break;
        form->SetTemAlteracao(false);
        puxou = true;
    }
    // Salvar runs once, after the walk, and only when at least one page was moved in. It still
    // runs when the walk stopped on a later refusal, so the earlier pages are kept.
    if (puxou)
        if (TZembrax *atual = MapaAtual()) atual->Salvar();
    return !recusou;
}

void TArquivosMapaJanela::LimparJanelas()
{
    if (m_janela.Ganchos.LimparJanelas) m_janela.Ganchos.LimparJanelas();
}

void TArquivosMapaJanela::DescartarJanelas()
{
    // The map's pages: a page that uses no map (the generator) keeps what was typed on it.
    if (m_janela.Ganchos.SoltarPaginasDoMapa) m_janela.Ganchos.SoltarPaginasDoMapa();
}

int TArquivosMapaJanela::QuantidadePaginas() const { return m_janela.JvMestre->count(); }
// Index 0 of JvMestre is the main page.
void TArquivosMapaJanela::MostrarPaginaPrincipal() { m_janela.JvMestre->setCurrentIndex(0); }
void TArquivosMapaJanela::MostrarMenu() { m_janela.MostrarMenu(); }

void TArquivosMapaJanela::AbrirMapaInjecao()
{
    if (m_janela.Ganchos.AbrirMapaInjecao) m_janela.Ganchos.AbrirMapaInjecao();
}

void TArquivosMapaJanela::AbrirGeradorDeMapa()
{
    if (TMenuLateral *menu = MenuLateral(m_janela)) menu->AbrirGeradorDeMapa();
}

void TArquivosMapaJanela::HabilitarBotao(TBotao botao, bool habilitar)
{
    // The Open button is switched either way directly, and the save buttons are only switched off
    // directly. Switching a save button on calls HabilitarAcoesMapa instead of enabling that
    // button alone.
    switch (botao) {
    case btAbrir: m_janela.btnAbrir->setEnabled(habilitar); break;
    // Held while they run; given back, they follow the map's rule.
    case btSalvar:
        if (habilitar) m_janela.HabilitarAcoesMapa();
        else m_janela.btnSalvar->setEnabled(false);
        break;
    case btSalvarComo:
        if (habilitar) m_janela.HabilitarAcoesMapa();
        else m_janela.btnSalvarComo->setEnabled(false);
        break;
    }
}

void TArquivosMapaJanela::StatusBar(const QString &texto) { m_janela.StatusBar(texto); }
void TArquivosMapaJanela::MostrarMensagem(const QString &texto) { m_janela.MostrarMensagem(texto); }
bool TArquivosMapaJanela::Perguntar(const QString &texto) { return m_janela.Perguntar(texto); }
// The link state is the bootloader record's Conectado flag.
bool TArquivosMapaJanela::LinkConectado() const { return m_janela.LinkECU->dsPICBootloader.Conectado; }
bool TArquivosMapaJanela::ECUConectada() const { return m_janela.btnECU_Baixar->isEnabled(); }
// The leading :: selects the free function of the same name, not this member.
bool TArquivosMapaJanela::EscolherOpcaoInicial(bool usb, int &opcao) { return ::EscolherOpcaoInicial(usb, opcao); }
void TArquivosMapaJanela::BaixarMapaECU() { m_janela.MapaECU->BaixarMapaECU(); }
void TArquivosMapaJanela::EnviarMapaECU() { m_janela.MapaECU->Envio().EnviarMapaECU(); }
