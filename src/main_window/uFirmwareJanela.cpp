/*
 * Adapts the main window to the interface the firmware update talks to: each IJanelaBootloader
 * call is passed on to a widget or method of TformPrincipal. The TBootloaderECU built here holds
 * that interface. The firmware tab's update button runs the bootloader's click handler inside the
 * window's Protegido wrapper. The bootloader drives progress, the log, the panels and the enabling
 * of ECU commands through these methods.
 */
#include "uFirmwareJanela.h"

#include "uBootloaderECU.h"
#include "uFormGeracaoX9.h"
#include "uTraducaoPrincipal.h"
#include "uFormInformarECU.h"
#include "uLogs.h"
#include "uTempoReal.h"
#include "uTempoRealJanela.h"
#include "uformPrincipal.h"

#include <QCoreApplication>
#include <algorithm>
#include <QFont>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

TFirmwareJanela::TFirmwareJanela(TformPrincipal &janela) : m_janela(janela)
{
    m_bootloader = std::make_unique<TBootloaderECU>(*this);
    // m_contexto is the connection's context, so the connection ends when this object is
    // destroyed.
    QObject::connect(janela.btnBootloaderAtualizar, &QToolButton::clicked, &m_contexto,
                     [this] { m_janela.Protegido([this] { m_bootloader->btnBootloaderAtualizarClick(); }); });

    DefinirDica(janela.btnBootloaderAtualizar,
                {"Atualização de firmware da injeção.", "Firmware update of the ECU.",
                 "Mise à jour du firmware de l'ECU.", "Actualización de firmware de la ECU."});
    QPlainTextEdit *memo = janela.mmDecimal;
    QFont negrito = memo->font();
    negrito.setBold(true);
    memo->setFont(negrito);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

TFirmwareJanela::~TFirmwareJanela() = default;

TLinkECU &TFirmwareJanela::LinkECU() { return *m_janela.LinkECU; }
int TFirmwareJanela::Idioma() const { return m_janela.iIdioma; }
void TFirmwareJanela::MostrarAbaAtualizacao() { m_janela.pgPrincipal->setCurrentWidget(m_janela.tbAtualizacao); }
void TFirmwareJanela::AdicionarLog(const QString &linha) { m_janela.mmDecimal->appendPlainText(linha); }

// The :: prefix calls the free function; without it the name would resolve to this member, which
// would then call itself.
void TFirmwareJanela::GravarTrace(const QString &texto) { ::GravarTrace(texto); }

// Example: (0, 0, 0) sets a range of 0..1 at 0; (0, 500, 10) keeps 0..500.
void TFirmwareJanela::DefinirProgresso(int minimo, int maximo, int posicao)
{
    // A range of 0..0 would make the bar a busy indicator: an empty bar instead.
    m_janela.Progress->setRange(minimo, std::max(maximo, minimo + 1));
    m_janela.Progress->setValue(posicao);
}

void TFirmwareJanela::AvancarProgresso() { m_janela.Progress->setValue(m_janela.Progress->value() + 1); }
void TFirmwareJanela::TextoPainel(int painel, const QString &texto) { m_janela.TextoPainel(painel, texto); }
void TFirmwareJanela::StatusBar(const QString &texto) { m_janela.StatusBar(texto); }
void TFirmwareJanela::MostrarMensagem(const QString &texto) { m_janela.MostrarRecusa(texto); }
void TFirmwareJanela::MostrarSucesso(const QString &texto) { m_janela.MostrarSucesso(texto); }
bool TFirmwareJanela::Perguntar(const QString &texto) { return m_janela.Perguntar(texto); }
// Same scope prefix as in GravarTrace: these call the free dialog functions, not these members.
bool TFirmwareJanela::InformarECU(TTipoECU &tipo) { return ::InformarECU(tipo); }
bool TFirmwareJanela::EscolherGeracaoX9(TTipoGeracao &geracao) { return ::EscolherGeracaoX9(geracao); }

void TFirmwareJanela::HabilitarComandos(bool habilitar)
{
    TformPrincipal &w = m_janela;
    // The seven ECU command buttons need both habilitar and an open link: habilitar true with the
    // link closed still leaves them disabled.
    const bool conectado = habilitar && w.EuFTDI->Conectado;
    for (QToolButton *b : {w.btnBaixarLogger, w.btnLoggerTouch, w.btnFormatarLogger, w.btnECU_Baixar, w.btnECU_Enviar,
                           w.btnTrocarMapa, w.btnModoTempoReal})
        b->setEnabled(conectado);
    // The update can be run again, with the model dialog when the link is closed.
    w.btnBootloaderAtualizar->setEnabled(habilitar);
}

// Real-time mode is paused and resumed, not ended, through the same Modo() object.
bool TFirmwareJanela::TempoRealAtivo() const { return m_janela.TempoReal->Modo().Rodando(); }
void TFirmwareJanela::PararTempoReal() { m_janela.TempoReal->Modo().Pausar(); }
void TFirmwareJanela::IniciarTempoReal() { m_janela.TempoReal->Modo().Retomar(); }
// Runs the pending events of the calling thread, so repaints and clicks are handled between the
// caller's steps.
void TFirmwareJanela::ProcessarMensagens() { QCoreApplication::processEvents(); }
