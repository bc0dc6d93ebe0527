/*
 * Adapts the main window to the map roads' window interface. The constructor builds the three
 * roads in the order each needs the previous one. It connects the four ECU buttons so their
 * actions run inside the window's Protegido, and installs the about-box and pressure-scale hooks.
 * Every other method forwards to the window, to one of its Ganchos hooks (each used only when
 * set), to the map files window or to a free function.
 */
#include "uMapaECU.h"

#include "EuDialogs.h"
#include "SysUtils.h"
#include "formAbout.h"
#include "uArquivosMapaJanela.h"
#include "uDownloadMapa.h"
#include "uEnvioMapa.h"
#include "uConfigLogger.h"
#include "uFormConfigEscalaPressao.h"
#include "uFormMapas.h"
#include "uFormSenha.h"
#include "uLanguage.h"
#include "uLogs.h"
#include "uMontagemMapa.h"
#include "uTempoRealJanela.h"
#include "uformPrincipal.h"

#include <QCoreApplication>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

TMapaECU::TMapaECU(TformPrincipal &janela) : m_janela(janela), m_caixa(janela.ProgressDownload)
{
    // The download takes the assembly, and the upload takes the download. The members are declared
    // in this order, so they are destroyed in reverse and none outlives what it uses.
    m_montagem = std::make_unique<TMontagemMapa>(*this);
    m_download = std::make_unique<TDownloadMapa>(*this, *m_montagem);
    m_envio = std::make_unique<TEnvioMapa>(*this, *m_download);

    // The action is moved into the connection's lambda. Using m_contexto as the context ends the
    // connections with this object.
    auto ligar = [this](QToolButton *botao, std::function<void()> acao) {
        QObject::connect(botao, &QToolButton::clicked, &m_contexto,
                         [this, acao = std::move(acao)] { m_janela.Protegido(acao); });
    };
    ligar(janela.btnECU_Baixar, [this] { BaixarMapaECU(); });
    ligar(janela.btnECU_Enviar, [this] { m_envio->btnECU_EnviarClick(); });
    ligar(janela.btnTrocarMapa, [this] {
        // A change the ECU did not confirm stops here, and neither the files window nor the pages
        // are touched.
        if (!m_envio->btnTrocarMapaClick()) return;
        // The slot the ECU confirmed is no edit of the map shown (or of the one downloaded after).
        if (m_janela.ArquivosMapa) m_janela.ArquivosMapa->Arquivos().MapaAtivoConfirmado();
        // A page still showing the old slot would write it back with its next change.
        if (m_janela.Ganchos.RecarregarPaginas) m_janela.Ganchos.RecarregarPaginas();
    });
    ligar(janela.btnDesfazerAlteracoes, [this] { m_montagem->btnDesfazerAlteracoesClick(); });
    janela.Ganchos.MostrarSobre = [] { TAboutBox::Mostrar(); };
    janela.Ganchos.MostrarEscalaPressao = [&janela] { MostrarEscalaPressao(&janela); };
}

TMapaECU::~TMapaECU() = default;

void TMapaECU::BaixarMapaECU() { m_download->BaixarMapaECU(); }

TLinkECU &TMapaECU::LinkECU() { return *m_janela.LinkECU; }
TBlocosMapa &TMapaECU::Blocos() { return m_janela.Blocos; }
ISlotCaixa &TMapaECU::CaixaProgresso() { return m_caixa; }
QTimer *TMapaECU::TimeOut() { return m_janela.TimeOut; }
void TMapaECU::GravarTrace(const QString &texto) { ::GravarTrace(texto); }
void TMapaECU::GravarLog(const QString &texto) { m_janela.GravarLog(texto); }
void TMapaECU::StatusBar(const QString &texto) { m_janela.StatusBar(texto); }
void TMapaECU::StatusBarAviso(const QString &texto) { m_janela.StatusBarAviso(texto); }
void TMapaECU::MostrarMensagem(const QString &texto) { m_janela.MostrarMensagem(texto); }
void TMapaECU::MostrarInformacao(const QString &texto) { ShowInfo(texto); }
void TMapaECU::Avisar(const QString &texto) { ShowWarning(texto); }
bool TMapaECU::Perguntar(const QString &texto) { return m_janela.Perguntar(texto); }
bool TMapaECU::SolicitarSenha(const QString &senha) { return ::SolicitarSenha(senha); }
bool TMapaECU::EscolherMapa(int &mapa) { return ::EscolherMapa(mapa); }
int TMapaECU::Idioma() const { return IndiceIdioma(); }
bool TMapaECU::ModoLista() const { return ConfigLogger().ModoLista(); }

void TMapaECU::HabilitarBotao(TBotaoMapa botao, bool habilitar)
{
    switch (botao) {
    case TBotaoMapa::Baixar: m_janela.btnECU_Baixar->setEnabled(habilitar); break;
    case TBotaoMapa::Enviar: m_janela.btnECU_Enviar->setEnabled(habilitar); break;
    case TBotaoMapa::TrocarMapa: m_janela.btnTrocarMapa->setEnabled(habilitar); break;
    }
}

void TMapaECU::FecharPaginas()
{
    // Index 0 is the menu page, so a count above 1 means editor pages are open and must be cleared
    // first. Abort is called when the LimparJanelas hook reports that a page was kept.
    if (m_janela.JvMestre->count() > 1) {
        // A page the user chose to keep keeps the download from starting too.
        if (m_janela.Ganchos.LimparJanelas && !m_janela.Ganchos.LimparJanelas()) Abort();
        // Lets the events queued by closing the pages run before the stack switches back to the
        // first page.
        QCoreApplication::processEvents();
    }
    m_janela.JvMestre->setCurrentIndex(0);
}

void TMapaECU::MostrarMenu() { m_janela.MostrarMenu(); }

void TMapaECU::AbrirMapaInjecao()
{
    if (m_janela.Ganchos.AbrirMapaInjecao) m_janela.Ganchos.AbrirMapaInjecao();
}

void TMapaECU::DescartarJanelas()
{
    if (m_janela.Ganchos.SoltarPaginasDoMapa) m_janela.Ganchos.SoltarPaginasDoMapa();
}

bool TMapaECU::PerguntarSalvarAlteracoes()
{
    // Without the hook there is nothing to save, and the answer is yes.
    return !m_janela.Ganchos.LiberarMapa || m_janela.Ganchos.LiberarMapa();
}

void TMapaECU::MapaChegou(TOrigemMapa origem, const QString &arquivo)
{
    if (m_janela.ArquivosMapa) m_janela.ArquivosMapa->Arquivos().MapaChegou(origem, arquivo);
}

bool TMapaECU::MapaComoChegou()
{
    // False when there is no map files window.
    return m_janela.ArquivosMapa && m_janela.ArquivosMapa->Arquivos().MapaComoChegou();
}

void TMapaECU::LimparGradeLogger() { m_janela.Datalogger().LimparAmostrasLogger(); }
bool TMapaECU::TempoRealAtivo() const { return m_janela.TempoReal->Modo().Rodando(); }
void TMapaECU::PararTempoReal() { m_janela.TempoReal->Modo().Pausar(); }
void TMapaECU::IniciarTempoReal() { m_janela.TempoReal->Modo().Retomar(); }
