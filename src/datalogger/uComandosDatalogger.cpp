/*
 * Wires the main window's datalogger toolbar buttons to handlers that act on the active chart
 * window through TServicosGraficos. Every handler runs inside FPrincipal.Protegido. The handlers
 * that need a window get it from ativa(), so they do nothing while the logger tab area has no
 * pages. Opening a file shares the main window's single ProgressDownload box with other commands,
 * and it compares the window count before and after AbreArquivo to tell whether a window was
 * actually added.
 */
#include "uComandosDatalogger.h"

#include "AppEnv.h"
#include "CHILDWIN.h"
#include "EuProgressDlg.h"
#include "Seams.h"
#include "SysUtils.h"
#include "uCloseTabSheet.h"
#include "uConstantes.h"
#include "uEscolherArquivo.h"
#include "uJanelaMapa.h"
#include "uTextosMapa.h"
#include "uTextosJanela.h"
#include "uServicosGraficos.h"
#include "uformPrincipal.h"
#include "uTextosComuns.h"

#include <QDir>
#include <QFileInfo>
#include <QTabWidget>
#include <QToolButton>

namespace {

const TTexto txtFecharLogger = {"Deseja fechar o logger?", "Do you want to close the logger?",
                                "Voulez-vous fermer le journal\u00A0?", "¿Desea cerrar el logger?"};
const TTexto txtInicio = {"Selecione o \"ponto x\" para início 0,0s!", "Select the \"x point\" for the start at 0.0s!",
                          "Sélectionnez le \"point x\" pour le début à 0,0s\u00A0!",
                          "¡Seleccione el \"punto x\" para el inicio 0,0s!"};
const TTexto txtSelecione = {"Selecione o \"ponto x\"", "Select the \"x point\"", "Sélectionnez le \"point x\"",
                             "Seleccione el \"punto x\""};
const TTexto txtCortarTraz = {"onde deseja excluir o restante do logger para trás. <<",
                              "where you want to delete the rest of the logger backward. <<",
                              "où vous voulez supprimer le reste du journal vers l'arrière. <<",
                              "donde desea eliminar el resto del logger hacia atrás. <<"};
const TTexto txtCortarFrente = {"onde deseja excluir o restante do logger para frente. >>",
                                "where you want to delete the rest of the logger forward. >>",
                                "où vous voulez supprimer le reste du journal vers l'avant. >>",
                                "donde desea eliminar el resto del logger hacia adelante. >>"};
// Start folder of the file dialog, written in Windows form and passed through MapearPastaWindows
// before use.
const QString kPastaLogs = QStringLiteral("c:\\zembrax\\logs\\");

} // namespace

TComandosDatalogger::TComandosDatalogger(TServicosGraficos &servicos)
    : FServicos(servicos), FPrincipal(servicos.Principal())
{
    TformPrincipal &p = FPrincipal;
    // Pairs each button with its handler as a member pointer. The array is local, so each pointer
    // is copied into its own lambda below.
    const std::pair<QToolButton *, void (TComandosDatalogger::*)()> botoes[] = {
        {p.btnAbrirLogger, &TComandosDatalogger::btnAbrirLoggerClick},
        {p.btnFecharLoggAtual, &TComandosDatalogger::btnFecharLoggAtualClick},
        {p.btnSalvarLogger, &TComandosDatalogger::btnSalvarLoggerClick},
        {p.btnSalvarLoggerComo, &TComandosDatalogger::btnSalvarLoggerComoClick},
        {p.btnZoomMais, &TComandosDatalogger::btnZoomMaisClick},
        {p.btnZoomMenos, &TComandosDatalogger::btnZoomMenosClick},
        {p.btnZoomOriginal, &TComandosDatalogger::btnZoomOriginalClick},
        {p.btnLargada, &TComandosDatalogger::btnLargadaClick},
        {p.btnCortarPTraz, &TComandosDatalogger::btnCortarPTrazClick},
        {p.btnCortarPFrente, &TComandosDatalogger::btnCortarPFrenteClick},
        {p.btnInformacoesLogger, &TComandosDatalogger::btnInformacoesLoggerClick},
        {p.btnLoggerControleLargada, &TComandosDatalogger::btnLoggerControleLargadaClick},
        {p.btnLoggerMinMax, &TComandosDatalogger::btnLoggerMinMaxClick},
    };
    for (const auto &botao : botoes) {
        const auto acao = botao.second;
        // Capturing acao by value keeps the handler valid after the constructor returns. With this
        // as the context object, Qt removes the connection when the commands object is destroyed.
        connect(botao.first, &QToolButton::clicked, this, [this, acao] { FPrincipal.Protegido([&] { (this->*acao)(); }); });
    }
}

TComandosDatalogger::~TComandosDatalogger() = default;

TMDIChild *TComandosDatalogger::ativa() const
{
    // Returns nullptr whenever the logger tab widget has no pages, whatever JanelaAtiva would
    // report.
    return FPrincipal.pgMestreLogger->count() > 0 ? FServicos.JanelaAtiva() : nullptr;
}

// ---- open ---------------------------------------------------------------------------------

void TComandosDatalogger::btnAbrirLoggerClick()
{
    TformPrincipal &p = FPrincipal;
    // Another command's box is up (a download, a comparison): it is not taken from it.
    if (p.ProgressDownload) return;
    // The busy check comes before fim is built, so returning there leaves the other command's box
    // and this button untouched.
    p.btnAbrirLogger->setEnabled(false);
    // Disabling the button blocks a second open while this one runs. TFim's destructor re-enables
    // it and closes and drops the box on every exit path, including the early returns and the
    // EAbort return.
    struct TFim {
        TformPrincipal &p;
        ~TFim()
        {
            if (p.ProgressDownload) p.ProgressDownload->Close();
            p.ProgressDownload.reset();
            p.btnAbrirLogger->setEnabled(true);
        }
    } fim{p};

    // With every slot taken the user learns it before choosing a file.
    if (FServicos.AvisarLimite()) return;
    QString escolhido;
    if (!EscolherArquivo(&p, false, Traduzir(txtSelecioneOLogger, p.iIdioma), MapearPastaWindows(kPastaLogs), Traduzir(txtFiltroLogger, p.iIdioma),
                         QStringLiteral("zmbx"), escolhido))
        return;
    // Normalised to one absolute, cleaned form before it is compared with open windows and stored
    // in FNomeLogger.
    const QString arquivo = QDir::cleanPath(QFileInfo(escolhido).absoluteFilePath());
    if (FServicos.TrazerJanelaDoArquivo(arquivo)) return;

    p.ProgressDownload = std::make_unique<TEuProgressDlg>();
    TEuProgressDlg &box = *p.ProgressDownload;
    box.SetTitle(Traduzir(txtAguarde, p.iIdioma));
    box.SetCaption(Traduzir(txtCarregandoLoggerDoPC, p.iIdioma));
    box.SetMin(0);
    box.SetMax(10);
    box.SetShowElapsedTime(true);
    box.SetShowPercent(true);
    box.Show();

    // Both values are set before AbreArquivo is called, so they are already in place while it
    // runs.
    p.xValorInjecaoMS = 0;
    p.FNomeLogger = arquivo;
    const QFileInfo fi(arquivo);
    const int antes = FServicos.QuantidadeJanelas();
    try {
        FServicos.AbreArquivo(fi.absolutePath(), fi.fileName());
    } catch (const EAbort &) {
        // A window already showing the file was brought forward.
        return;
    }
    // The 15-window limit refused the file.
    if (FServicos.QuantidadeJanelas() == antes) return;
    // The builder titled the window with the file's full path.
    if (TMDIChild *nova = FServicos.JanelaAtiva()) nova->Sonda();
}

// ---- close and save -------------------------------------------------------------------------

void TComandosDatalogger::btnFecharLoggAtualClick()
{
    TMDIChild *w = ativa();
    if (!w) return;
    // A changed recording is asked about once, by its own question with Cancel.
    if (!w->TemAlteracoes() && !FPrincipal.Perguntar(
            ComQuebras(Traduzir(txtFecharLogger, FPrincipal.iIdioma) + u'\r' + w->SLScope1->Modelo().Titulo)))
        return;
    FServicos.Fechar(w);
}

void TComandosDatalogger::btnSalvarLoggerClick()
{
    TMDIChild *w = ativa();
    // SalvarGrafico can be empty, in which case Save does nothing. Otherwise it gets the window
    // and the path from ArquivoDaGravacao.
    if (!w || !w->SalvarGrafico) return;
    w->SalvarGrafico(*w, w->ArquivoDaGravacao());
}

void TComandosDatalogger::btnSalvarLoggerComoClick() { FServicos.SalvarLoggerComo(); }

// ---- zoom ----------------------------------------------------------------------------------------

void TComandosDatalogger::btnZoomMaisClick()
{
    if (TMDIChild *w = ativa()) w->ZoomMais();
}

void TComandosDatalogger::btnZoomMenosClick()
{
    if (TMDIChild *w = ativa()) w->ZoomMenos();
}

void TComandosDatalogger::btnZoomOriginalClick()
{
    if (TMDIChild *w = ativa()) w->ZoomOriginal();
}

// ---- start point and cuts -------------------------------------------------------------------------

void TComandosDatalogger::marcar(const QString &mensagem, void (TMDIChild::*modo)())
{
    TMDIChild *w = ativa();
    if (!w) return;
    // The instruction is shown first, and only then is the window switched into the picking mode
    // given by the member pointer.
    FPrincipal.MostrarRecusa(ComQuebras(mensagem));
    (w->*modo)();
}

void TComandosDatalogger::btnLargadaClick()
{
    marcar(Traduzir(txtInicio, FPrincipal.iIdioma), &TMDIChild::Grafico_Split);
}

void TComandosDatalogger::btnCortarPTrazClick()
{
    const int i = FPrincipal.iIdioma;
    marcar(Traduzir(txtSelecione, i) + u'\r' + Traduzir(txtCortarTraz, i), &TMDIChild::GraficoIni);
}

void TComandosDatalogger::btnCortarPFrenteClick()
{
    const int i = FPrincipal.iIdioma;
    marcar(Traduzir(txtSelecione, i) + u'\r' + Traduzir(txtCortarFrente, i), &TMDIChild::GraficoFim);
}

// ---- pages and min/max --------------------------------------------------------------------------------

void TComandosDatalogger::btnInformacoesLoggerClick()
{
    TMDIChild *w = ativa();
    if (!w) return;
    // Flips the window's flag and applies the new value, so repeated clicks alternately open and
    // close the details page.
    w->InformacoesAtivo = !w->InformacoesAtivo;
    w->AtivarPaginaDetalhes(w->InformacoesAtivo);
}

void TComandosDatalogger::btnLoggerControleLargadaClick()
{
    TMDIChild *w = ativa();
    if (!w) return;
    // Same toggle as the details page, for the launch-control page.
    w->ControleAtivo = !w->ControleAtivo;
    w->AtivarPaginaControle(w->ControleAtivo);
}

void TComandosDatalogger::btnLoggerMinMaxClick()
{
    // ativa() serves only as a check here: MostrarMinMax is called without the window.
    if (ativa()) FServicos.MostrarMinMax();
}
