// The datalogger services that read and write datalog files and build the comparison
// window (TServicosGraficos, second file).

#include "AppEnv.h"
#include "CHILDWIN.h"
#include "EuProgressDlg.h"
#include "Seams.h"
#include "SysUtils.h"
#include "uArquivoDatalog.h"
#include "uCloseTabSheet.h"
#include "uComparacao.h"
#include "uConfigLocal.h"
#include "uConstantes.h"
#include "uErroArquivoDados.h"
#include "uEscolherArquivo.h"
#include "uFormMesclarLoggers.h"
#include "uFormMinMax.h"
#include "uServicosGraficos.h"
#include "uJanelaMapa.h"
#include "uTextosJanela.h"
#include "uTextosMapa.h"
#include "uZembrax.h"
#include "uformPrincipal.h"

#include <QDir>
#include <QFileInfo>
#include <QTabWidget>
#include <QToolButton>

namespace {

// A recording that cannot be read: what is wrong with it (%1: the reader's reason).
const TTexto txtFalhaAbrirLogger = {
    "Não foi possível abrir o logger do PC.\rO arquivo está corrompido ou é de uma versão que o programa não lê:\r%1",
    "The logger could not be opened from the PC.\rThe file is damaged or of a version the program does not read:\r%1",
    "Impossible d'ouvrir le journal du PC.\rLe fichier est endommagé ou d'une version que le programme ne lit pas\u00A0:\r%1",
    "No fue posible abrir el logger del PC.\rEl archivo está dañado o es de una versión que el programa no lee:\r%1"};
// Shown when the file asked for is already open; that window's tab is then brought forward.
const TTexto txtJaAberto = {"Já existe um logger aberto!", "There is already an open logger!",
                            "Il y a déjà un journal ouvert\u00A0!", "¡Ya hay un logger abierto!"};
const TTexto txtFalhaSalvar = {"Não foi possível salvar o logger", "The logger could not be saved",
                               "Impossible d'enregistrer le journal", "No fue posible guardar el logger"};
// Asked before a save would replace an existing file that is not the window's own recording.
const TTexto txtSobreporLogger = {sSobreporLogger,
                                  "WARNING !!!\rA logger is already saved with this name.\rDo you want to overwrite it?",
                                  "ATTENTION\u00A0!!!\rUn journal est déjà enregistré sous ce nom.\rVoulez-vous le remplacer\u00A0?",
                                  "¡¡¡ATENCIÓN!!!\rYa existe un logger guardado con este nombre.\r¿Desea sobrescribirlo?"};
// Given as the reason when a save has no destination path.
const TTexto txtNenhumArquivo = {"Nenhum arquivo", "No file", "Aucun fichier", "Ningún archivo"};
const TTexto txtCriarPasta = {"Não foi possível criar a pasta ", "The folder could not be created: ",
                              "Impossible de créer le dossier ", "No fue posible crear la carpeta "};
// The stretch before time zero: $373737 on the dark layout, clBtnFace on the light one.
const QColor kSombraEscuro = QColor(0x37, 0x37, 0x37);
const QColor kSombraClaro = QColor(0xF0, 0xF0, 0xF0);

// LoadingData is held while a window is built, and dropped on every way out.
struct TCarregando {
    TformPrincipal &p;
    // The constructor raises the flag and the destructor lowers it, so an exception leaving the
    // build still clears it.
    explicit TCarregando(TformPrincipal &principal) : p(principal) { p.LoadingData = true; }
    ~TCarregando() { p.LoadingData = false; }
};

// The absolute path of a file named by a folder (possibly relative or empty: the
// current folder) and a name, as the command line, the desktop or a dialog give them.
QString caminhoAbsoluto(const QString &pasta, const QString &nome)
{
    // An empty folder makes the name the whole path. Otherwise folder and name are joined with a
    // backslash before MapearPastaWindows, and the result is made absolute against the current
    // folder and cleaned.
    const QString c = MapearPastaWindows(pasta.isEmpty() ? nome : pasta + QStringLiteral("\\") + nome);
    return QDir::cleanPath(QFileInfo(c).absoluteFilePath());
}

// The same file, whatever the path's spelling (links, "..", a relative folder).
QString canonico(const QString &caminho)
{
    // An empty path stays empty and never equals the canonical form of a window's non-empty path.
    if (caminho.isEmpty()) return {};
    const QFileInfo fi(MapearPastaWindows(caminho));
    const QString c = fi.canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist, so a missing file falls back to
    // its cleaned absolute path and can still be compared.
    return c.isEmpty() ? QDir::cleanPath(fi.absoluteFilePath()) : c;
}

// Shades what lies before time zero, when the recording starts before it.
void sombrearAntesDoZero(TMDIChild &w)
{
    // The first instant is in microseconds; for example, -2,500,000 µs gives x0 = -2.5 s.
    // Recordings starting at or after zero get no shading.
    const double x0 = double(w.Gravacao.PrimeiroInstanteUs()) / 1e6;
    if (!(x0 < 0)) return;
    TModeloScope &m = w.SLScope1->Modelo();
    m.Cursor(10).Posicao = x0;
    m.Cursor(10).Visivel = true;
    m.Ligacao(6).SelecaoVisivel = true;
    m.Ligacao(6).CorSelecao = ConfigLocal().Escuro() ? kSombraEscuro : kSombraClaro;
    m.Alterado();
}

// Steps the progress box of the running open or comparison, when there is one.
void passo(TformPrincipal &p)
{
    // When no progress box is open, the step is skipped.
    if (p.ProgressDownload) p.ProgressDownload->StepIt(false);
}

// Runs a window's build; any error is logged and the file's failure message shown, and
// nothing is returned.
TMDIChild *construirComAviso(TformPrincipal &p, const std::function<TMDIChild *()> &construir)
{
    // Exception and std::exception are caught here. The reason is logged, the open button is
    // enabled again, the failure text is shown with the reason as %1, and nullptr tells the caller
    // that no window was built.
    QString motivo;
    try {
        return construir();
    } catch (const Exception &e) {
        motivo = e.message();
    } catch (const std::exception &e) {
        motivo = QString::fromUtf8(e.what());
    }
    p.GravarLog(motivo);
    p.btnAbrirLogger->setEnabled(true);
    p.MostrarRecusa(Traduzir(txtFalhaAbrirLogger, p.iIdioma).arg(motivo));
    return nullptr;
}

} // namespace

// ---- opening ------------------------------------------------------------------------------

TMDIChild *TServicosGraficos::JanelaDoArquivo(const QString &arquivo) const
{
    // Both sides are made canonical, so the same file named through a link, "..", or a relative
    // path finds its window.
    const QString alvo = canonico(arquivo);
    for (const auto &j : FChild)
        if (j && !j->FArquivoCompleto.isEmpty() && canonico(j->FArquivoCompleto) == alvo) return j.data();
    return nullptr;
}

bool TServicosGraficos::TrazerJanelaDoArquivo(const QString &arquivo)
{
    TMDIChild *aberta = JanelaDoArquivo(arquivo);
    if (!aberta) return false;
    // Returns true only after telling the user and selecting that window's tab; the caller then
    // stops its open.
    FPrincipal.MostrarRecusa(Traduzir(txtJaAberto, FPrincipal.iIdioma));
    FPrincipal.pgMestreLogger->setCurrentWidget(Aba(aberta));
    return true;
}

void TServicosGraficos::ArquivoZMBX(const QString &NomeDiretorio, const QString &NomeArquivo)
{
    // Every path (command line, desktop, dialog) becomes absolute here, so that the
    // window's later saves go back to this very file.
    const QString caminho = caminhoAbsoluto(NomeDiretorio, NomeArquivo);
    // The open ends through Abort in this order: for a file already open, then when AvisarLimite
    // is true, then for a file that cannot be read, then when the build fails.
    if (TrazerJanelaDoArquivo(caminho)) Abort();
    if (AvisarLimite()) Abort();
    FPrincipal.GravarLog(caminho);
    TArquivoDatalog arquivo;
    try {
        arquivo = LerArquivoDatalog(caminho);
    } catch (const Exception &e) {
        // Data-file errors add their Detalhe to the log line; the user sees only the path and the
        // message.
        const auto *dados = dynamic_cast<const EArquivoDados *>(&e);
        FPrincipal.GravarLog(dados ? e.message() + QStringLiteral(" ") + dados->Detalhe : e.message());
        FPrincipal.MostrarRecusa(Traduzir(txtFalhaAbrirLogger, FPrincipal.iIdioma).arg(caminho + QStringLiteral(": ") + e.message()));
        Abort();
    }
    const QFileInfo fi(caminho);
    if (!AbreGrafico_from_DataSet(std::move(arquivo), fi.absolutePath(), fi.fileName())) Abort();
}

TMDIChild *TServicosGraficos::AbreGrafico_from_DataSet(TArquivoDatalog a, const QString &LogDiretorio,
                                                       const QString &LogNome)
{
    // LoadingData stays raised for the whole build, including the marks and the zoom applied after
    // AbrirGravacao.
    TCarregando carregando(FPrincipal);
    return construirComAviso(FPrincipal, [&]() -> TMDIChild * {
        passo(FPrincipal);
        DescreverArquivoDatalog(a, FPrincipal.iIdioma, CarregarCoresCanais());
        passo(FPrincipal);
        // Only a file that is not a comparison sets the form's injection value; a comparison file
        // leaves the value already there.
        if (!a.Comparador) FPrincipal.xValorInjecaoMS = a.Gravacao.ValorInjecaoMS;
        const TGravacao &g = a.Gravacao;
        const double x0 = double(g.Base.InicioUs) / 1e6;
        // mapaMax is the recording's end plus 2 s. For example, a start of -1 s with 1000 samples
        // every 10,000 µs gives -1 + 1000 × 0.01 + 2 = 11 s.
        const double mapaMax = x0 + g.Amostras() * (g.Base.PeriodoUs / 1e6) + 2;
        const QString completo = QDir(LogDiretorio).filePath(LogNome);
        // The short name is LogNome without its last five characters, so "run.zmbx" gives "run".
        TMDIChild *w = AbrirGravacao(a.Gravacao, LogNome.left(LogNome.size() - 5), LogNome, [&](TMDIChild &j) {
            j.FArquivoCompleto = completo;
            // One title whoever opened the file: its full path.
            j.SLScope1->Modelo().Titulo = completo;
            j.NewSave_DiretorioArquivo = LogDiretorio;
            j.NewSave_NomeArquivo = LogNome;
            j.Alterado = false;
            // A comparison file is treated as new, with its device, date, serial, log number,
            // sample count and start point cleared. Its saves then go to the logs folder under its
            // name, as SalvarGraficoEm does for FLoggerComparador.
            if (a.Comparador) {
                j.FLoggerComparador = true;
                j.NovoArquivo = true;
                j.NewSave_DeviceName.clear();
                j.NewSave_DataHora.clear();
                j.NewSave_Serial.clear();
                j.NewSave_NumeroLog = 0;
                j.NewSave_Amostras = 0;
                j.NewSave_StartPoint = 0;
            } else {
                j.NovoArquivo = false;
                j.NewSave_NumeroCanais = a.NumeroCanais;
                j.NewSave_StartPoint = a.StartPoint;
            }
            sombrearAntesDoZero(j);
            // A traction-control mark exists when the file's control has a name. The marks are
            // then cleared and loaded again once the window is built.
            j.NewDataLogger_PontoTracao = !a.Controle.CTNome.isEmpty();
            j.Controle = a.Controle;
            j.FDetalhes = a.Detalhes;
            j.FMapaMax = mapaMax;
        });
        if (!w) return nullptr;
        if (w->NewDataLogger_PontoTracao) {
            w->LimparMarcacao();
            w->CarregarMarcacaoControleTracao();
            w->PontoTracaoQtd = 10;
        }
        if (w->FDetalhes.DL_Visualizar) w->CarregarDadosMarcacao();
        passo(FPrincipal);
        // The view the recording was saved with (a range that cannot be shown is ignored).
        if (a.TemZoom && a.ZoomXMax > a.ZoomXMin) w->SLScope1->Modelo().Zoom(a.ZoomXMin, a.ZoomXMax);
        return w;
    });
}

void TServicosGraficos::AbreArquivo(const QString &NomeDiretorio, const QString &NomeArquivo)
{
    ArquivoZMBX(NomeDiretorio, NomeArquivo);
}

// ---- saving -----------------------------------------------------------------------------------

void TServicosGraficos::SalvarAlteracoesGrafico(const QString &Arquivo)
{
    if (TMDIChild *w = JanelaAtiva()) SalvarGraficoEm(*w, Arquivo);
}

bool TServicosGraficos::SalvarGraficoEm(TMDIChild &w, const QString &Arquivo)
{
    // A comparison, and a recording without a file name, go to the logs folder under
    // the name's file part; any other recording to the path given.
    QString caminho;
    // A window that has FNomeArquivo saves to the absolute form of Arquivo, and a blank Arquivo
    // leaves the path empty and fails with txtNenhumArquivo. A recording without a name, given an
    // empty Arquivo, goes to the logs folder under its NewSave_NomeArquivo.
    if (w.FLoggerComparador)
        caminho = ArquivoNaPastaLogs(w.NewSave_NomeArquivo);
    else if (!w.FNomeArquivo.isEmpty())
        caminho = Arquivo.trimmed().isEmpty() ? QString() : caminhoAbsoluto(QString(), Arquivo);
    else
        caminho = ArquivoNaPastaLogs(Arquivo.isEmpty() ? w.NewSave_NomeArquivo : Arquivo);
    // A save that fails says so, then ends the caller's action (the window keeps its changes).
    const auto falhou = [&](const QString &motivo) {
        FPrincipal.GravarLog(motivo);
        FPrincipal.MostrarRecusa(ComQuebras(Traduzir(txtFalhaSalvar, FPrincipal.iIdioma) + u'\r' +
                                            (caminho.isEmpty() ? w.NewSave_NomeArquivo : caminho) + u'\r' + motivo));
        Abort();
    };
    // falhou ends the call, so nothing below runs without a path.
    if (caminho.isEmpty()) falhou(Traduzir(txtNenhumArquivo, FPrincipal.iIdioma));

    const QFileInfo destino(caminho);
    TClientDataSet cds;
    try {
        // mkpath also succeeds when the folder already exists.
        if (!QDir().mkpath(destino.absolutePath()))
            falhou(Traduzir(txtCriarPasta, FPrincipal.iIdioma) + destino.absolutePath());
        FPrincipal.xValorInjecaoMS = w.NewDataLogger_ValorInjecaoMS;
        MontarDataSetDatalog(cds, w.ParaArquivo());
        // Only the recording's own file is rewritten unasked: "Salvar como" onto another
        // existing file would lose that file's recording.
        const bool outroArquivo = w.NovoArquivo || w.FArquivoCompleto.isEmpty() ||
                                  QFileInfo(w.FArquivoCompleto).absoluteFilePath() != destino.absoluteFilePath();
        // Declining the overwrite returns false with nothing written and the window left as it
        // was.
        if (outroArquivo && destino.exists() && !FPrincipal.Perguntar(Traduzir(txtSobreporLogger, FPrincipal.iIdioma))) return false;
        cds.SaveToFile(caminho, dfXMLUTF8);
    } catch (const EAbort &) {
        throw;
    } catch (const EDatabaseError &e) {
        // The data layer's words go to the log.
        FPrincipal.GravarLog(e.message());
        falhou(Traduzir(txtArquivoNaoGravado, FPrincipal.iIdioma));
    } catch (const Exception &e) {
        falhou(e.message());
    }
    // Only after a successful write does the window take the new path as its own, so a later save
    // to the same path does not ask first. The tab drops the last five characters of the name.
    const QString nome = destino.fileName();
    w.FNomeArquivo = nome;
    w.FArquivoCompleto = caminho;
    w.NewSave_DiretorioArquivo = destino.absolutePath();
    w.NewSave_NomeArquivo = nome;
    w.Alterado = false;
    w.GraficoAlterado = true;
    w.NovoArquivo = false;
    LegendarAba(w, nome.left(nome.size() - 5));
    // The chart's title becomes the full saved path, as after an open.
    w.SLScope1->Modelo().Titulo = caminho;
    w.SLScope1->Modelo().Alterado();
    FPrincipal.StatusBar(Traduzir(txtSucesso, FPrincipal.iIdioma));
    return true;
}

void TServicosGraficos::SalvarLoggerComo()
{
    // With no window open there is nothing to save.
    if (FPrincipal.pgMestreLogger->count() == 0) return;
    QString arquivo;
    // A cancelled dialog saves nothing.
    if (EscolherArquivo(&FPrincipal, true, Traduzir(txtJanelaSalvarComo, FPrincipal.iIdioma), MapearPastaWindows(sPastaLogs),
                        Traduzir(txtFiltroLogger, FPrincipal.iIdioma), QStringLiteral("zmbx"), arquivo))
        SalvarAlteracoesGrafico(arquivo);
}

// ---- comparison -----------------------------------------------------------------------------------

void TServicosGraficos::btnMesclarLoggersClick()
{
    // With every slot taken the user learns it before filling the dialog.
    if (AvisarLimite()) return;
    TMesclarLogger m;
    if (!ObterMesclarLogger(m)) return;
    // The progress box is kept on the form so that passo can step it from inside the build. The
    // Liberar guard drops it on every way out, exceptions included.
    FPrincipal.ProgressDownload = std::make_unique<TEuProgressDlg>();
    struct Liberar {
        std::unique_ptr<TEuProgressDlg> &p;
        ~Liberar() { p.reset(); }
    } liberar{FPrincipal.ProgressDownload};
    TEuProgressDlg &progresso = *FPrincipal.ProgressDownload;
    progresso.SetTitle(Traduzir(txtAguarde, FPrincipal.iIdioma));
    progresso.SetCaption(m.Nome);
    progresso.SetMin(0);
    progresso.SetMax(10);
    progresso.SetShowElapsedTime(true);
    progresso.SetShowPercent(true);
    progresso.Show();
    // The injection value is zeroed first; the build sets it from the first recording once both
    // files are read.
    FPrincipal.xValorInjecaoMS = 0;
    if (TMDIChild *w = AbreGrafico_Mesclar(m)) {
        w->SLScope1->Modelo().Titulo = m.Nome;
        w->NewSave_NomeArquivo = m.Nome;
        w->Sonda();
        w->FLoggerComparador = true;
    }
    progresso.Close();
}

TMDIChild *TServicosGraficos::AbreGrafico_Mesclar(const TMesclarLogger &pMesclar)
{
    TCarregando carregando(FPrincipal);
    if (AvisarLimite()) return nullptr;
    return construirComAviso(FPrincipal, [&]() -> TMDIChild * {
        TArquivoDatalog a1 = LerArquivoDatalog(MapearPastaWindows(pMesclar.Logger1));
        TArquivoDatalog a2 = LerArquivoDatalog(MapearPastaWindows(pMesclar.Logger2));
        // A comparison file cannot be compared again. This throw lands in construirComAviso, which
        // shows the text as the open failure's reason.
        if (a1.Comparador || a2.Comparador) throw Exception(Traduzir(txtComparadorNaoCompara, FPrincipal.iIdioma));
        passo(FPrincipal);
        TComparacao comparacao = MesclarGravacoes(a1.Gravacao, a2.Gravacao, pMesclar);
        passo(FPrincipal);
        TArquivoDatalog ac;
        ac.Comparador = true;
        ac.Gravacao = std::move(comparacao.Gravacao);
        DescreverArquivoDatalog(ac, FPrincipal.iIdioma, CarregarCoresCanais());
        FPrincipal.xValorInjecaoMS = a1.Gravacao.ValorInjecaoMS;
        const TGravacao &g = ac.Gravacao;
        // mapaMax is the time InstanteUs gives for the index one past the sample count, in
        // seconds, plus 2.
        const double mapaMax = double(g.Base.InstanteUs(g.Amostras() + 1)) / 1e6 + 2;
        return AbrirGravacao(ac.Gravacao, pMesclar.Nome, pMesclar.Nome, [&](TMDIChild &j) {
            j.FLoggerComparador = true;
            // The comparison starts altered and new, with no file or folder. It is saved on
            // request to the logs folder under pMesclar.Nome, asking before it replaces an
            // existing file there.
            j.Alterado = true;
            j.NovoArquivo = true;
            const TGravacao &g1 = a1.Gravacao;
            // Device, date, log number, channel count, start point, serial and injection value are
            // all taken from the first recording.
            j.NewSave_DeviceName = g1.DeviceName;
            j.NewSave_DataHora = g1.DataHora;
            j.NewSave_NumeroLog = g1.NumeroLog;
            j.NewSave_NumeroCanais = a1.NumeroCanais;
            j.NewSave_StartPoint = a1.StartPoint;
            j.NewSave_Serial = g1.Serial;
            j.NewDataLogger_ValorInjecaoMS = g1.ValorInjecaoMS;
            j.NewSave_DiretorioArquivo.clear();
            j.FArquivoCompleto.clear();
            j.NewSave_NomeArquivo = pMesclar.Nome;
            sombrearAntesDoZero(j);
            j.FMapaMax = mapaMax;
        });
    });
}

// ---- min/max ---------------------------------------------------------------------------------------

bool TServicosGraficos::MostrarMinMax()
{
    TMDIChild *w = JanelaAtiva();
    // Returns false when no window is active; otherwise it returns the free function's answer for
    // that window.
    return w && ::MostrarMinMax(*w);
}
