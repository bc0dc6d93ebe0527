/*
 * Keeps the datalogger's chart windows in a fixed array of guarded slots, each window living in a
 * closable tab on the main window's datalogger tab widget. The constructor routes the tab widget's
 * close and current-tab signals and the merge button through the main window's Protegido wrapper,
 * and wraps the preferences hook so that a layout change reaches open charts; the destructor
 * undoes both. A build goes through CriarJanela, then AbrirGravacao fills the window and adds its
 * tab, and DescartarJanela undoes a failed build. Fechar and CloseTabeProc empty a slot on close,
 * and NomearAbas recaptions every tab after each change.
 */
#include "uServicosGraficos.h"

#include "CHILDWIN.h"
#include "SysUtils.h"
#include "uComandosDatalogger.h"
#include "uCloseTabSheet.h"
#include "uConfigLogger.h"
#include "uConstantes.h"
#include "Seams.h"
#include "UTraducao.h"
#include "uLanguage.h"
#include "uformPrincipal.h"

#include <QApplication>
#include <QFileInfo>
#include <QMap>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

TServicosGraficos::TServicosGraficos(TformPrincipal &principal)
    : FPrincipal(principal), FComandos(std::make_unique<TComandosDatalogger>(*this))
{
    QTabWidget *abas = principal.pgMestreLogger;
    abas->setTabsClosable(true);
    // The tabs' close icon, which the first chart window of the process would otherwise
    // wait for when its tab is first drawn (the first icon lookup starts Qt's icon
    // loader), taken once the event loop runs.
    QTimer::singleShot(0, abas, [abas] { abas->style()->standardIcon(QStyle::SP_TabCloseButton, nullptr, abas); });
    // qobject_cast gives null for a tab that is not a TCloseTabSheet, so such a tab is left alone.
    FConexoes[0] = QObject::connect(abas, &QTabWidget::tabCloseRequested, abas, [this, abas](int i) {
        FPrincipal.Protegido([&] {
            if (auto *aba = qobject_cast<TCloseTabSheet *>(abas->widget(i))) aba->FecharAba();
        });
    });
    FConexoes[1] = QObject::connect(abas, &QTabWidget::currentChanged, abas, [this] {
        FPrincipal.Protegido([&] {
            if (TMDIChild *j = JanelaAtiva()) j->FormActivate();
        });
    });
    FConexoes[2] = QObject::connect(principal.btnMesclarLoggers, &QToolButton::clicked, abas,
                                    [this] { FPrincipal.Protegido([&] { btnMesclarLoggersClick(); }); });
    // A layout switched in the preferences shows at once on the open charts.
    FPreferencias = std::move(principal.Ganchos.MostrarPreferencias);
    // The old hook is moved out first so the new lambda can still run it and the destructor can
    // hand it back; it may be empty, hence the check before calling it.
    principal.Ganchos.MostrarPreferencias = [this] {
        if (FPreferencias) FPreferencias();
        AplicarLayout();
    };
}

TServicosGraficos::~TServicosGraficos()
{
    // Each lambda captures this, so disconnecting keeps a later signal from reaching a destroyed
    // service object.
    for (const QMetaObject::Connection &c : FConexoes) QObject::disconnect(c);
    // Gives the main window back its own preferences command, without the layout step.
    FPrincipal.Ganchos.MostrarPreferencias = std::move(FPreferencias);
}

// ---- slots ----------------------------------------------------------------------------

TMDIChild *TServicosGraficos::Janela(int slot) const
{
    // A slot out of range gives nullptr, and so does a slot whose window was deleted elsewhere,
    // since QPointer clears itself.
    return slot >= 0 && slot < MaxGraficos ? FChild[size_t(slot)].data() : nullptr;
}

int TServicosGraficos::SlotLivre() const
{
    // Lowest index first: with slots 2 and 5 empty, slot 2 is used.
    for (int i = 0; i < MaxGraficos; ++i)
        if (!FChild[size_t(i)]) return i;
    return -1;
}

bool TServicosGraficos::AvisarLimite() const
{
    if (SlotLivre() >= 0) return false;
    FPrincipal.MostrarRecusa(Traduzir(txtLimiteGraficos, FPrincipal.iIdioma));
    return true;
}

int TServicosGraficos::QuantidadeJanelas() const
{
    int n = 0;
    for (const auto &j : FChild) n += j ? 1 : 0;
    return n;
}

TCloseTabSheet *TServicosGraficos::Aba(const TMDIChild *janela) const
{
    return janela ? qobject_cast<TCloseTabSheet *>(janela->parentWidget()) : nullptr;
}

TMDIChild *TServicosGraficos::JanelaAtiva() const
{
    QWidget *aba = FPrincipal.pgMestreLogger->currentWidget();
    if (!aba) return nullptr;
    // A window is matched by its parent, the tab it sits in; a current tab holding no slotted
    // window gives nullptr.
    for (const auto &j : FChild)
        if (j && j->parentWidget() == aba) return j.data();
    return nullptr;
}

// ---- builder ---------------------------------------------------------------------------

TMDIChild *TServicosGraficos::CriarJanela(const QString &nomeArquivo)
{
    if (AvisarLimite()) return nullptr;
    // AvisarLimite has just confirmed a free slot, so this is never -1.
    const int slot = SlotLivre();
    // Built apart from the main window: its style sheet reaches the finished window once,
    // when the tab joins the datalogger tab, instead of every widget as it is made.
    auto *aba = new TCloseTabSheet;
    // The name comes from the shared counter FCloseTab, which DescartarJanela lowers again; with
    // the counter at 3 the tab is "tab3".
    aba->setObjectName(QStringLiteral("tab") + QString::number(FPrincipal.FCloseTab));
    // A close of this tab reaches CloseTabeProc with the tab itself as Sender.
    aba->FOnClose = [this](QObject *s) { CloseTabeProc(s); };
    ++FPrincipal.FCloseTab;
    auto *layout = new QVBoxLayout(aba);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *janela = new TMDIChild(FPrincipal, aba);
    layout->addWidget(janela);
    FChild[size_t(slot)] = janela;
    janela->FId = slot;
    janela->setWindowTitle(nomeArquivo);
    janela->FNomeArquivo = nomeArquivo;
    janela->SLScope1->Modelo().Titulo = nomeArquivo;
    janela->SalvarGrafico = [this](TMDIChild &w, const QString &arquivo) { return SalvarGraficoEm(w, arquivo); };
    aba->FId = slot;
    // The window is set up as shown before it is filled: what the builder sets then stays.
    janela->FormShow();
    return janela;
}

void TServicosGraficos::DescartarJanela(TMDIChild *janela)
{
    if (!janela) return;
    // The slot is cleared only while it still holds this window, so a stale FId cannot empty
    // another window's slot.
    if (janela->FId >= 0 && janela->FId < MaxGraficos && FChild[size_t(janela->FId)] == janela)
        FChild[size_t(janela->FId)] = nullptr;
    TCloseTabSheet *aba = Aba(janela);
    --FPrincipal.FCloseTab;
    if (aba) {
        aba->FOnClose = nullptr;
        // The tab may never have been added (AbrirGravacao adds it only after filling), so indexOf
        // can be -1. Deleting the tab also deletes the window, its child.
        const int i = FPrincipal.pgMestreLogger->indexOf(aba);
        if (i >= 0) FPrincipal.pgMestreLogger->removeTab(i);
        delete aba;
    } else {
        // A window with no tab parent is deleted on its own.
        delete janela;
    }
}

TMDIChild *TServicosGraficos::AbrirGravacao(TGravacao gravacao, const QString &legendaAba, const QString &nomeArquivo,
                                            const std::function<void(TMDIChild &)> &preparar)
{
    TMDIChild *janela = CriarJanela(nomeArquivo);
    if (!janela) return nullptr;
    // Loading, preparar or the tab setup may throw; the half-built window and its tab are freed
    // and the exception goes on to the caller.
    try {
        janela->CarregarGravacao(std::move(gravacao));
        if (preparar) preparar(*janela);
        FPrincipal.Botoes(true);
        janela->FormActive();
        // The tab joins the tab widget only after the window is filled, so a failed load never
        // shows an empty tab.
        FPrincipal.pgMestreLogger->addTab(Aba(janela), legendaAba);
        LegendarAba(*janela, legendaAba);
        FPrincipal.pgMestreLogger->setCurrentWidget(Aba(janela));
        janela->SLScope1->setFocus(Qt::OtherFocusReason);
    } catch (...) {
        DescartarJanela(janela);
        throw;
    }
    return janela;
}

void TServicosGraficos::Fechar(TMDIChild *janela, bool perguntar)
{
    if (!janela) return;
    // The window may save and ask: it stays in its slot until it has closed, and stays
    // open when its user kept it.
    if (perguntar && !janela->FormCloseQuery()) return;
    janela->FormClose();
    // Same guarded clear as in DescartarJanela.
    if (janela->FId >= 0 && janela->FId < MaxGraficos && FChild[size_t(janela->FId)] == janela)
        FChild[size_t(janela->FId)] = nullptr;
    if (TCloseTabSheet *aba = Aba(janela)) {
        aba->FOnClose = nullptr;
        aba->FecharAba();
    } else {
        janela->deleteLater();
    }
    // The remaining tabs are recaptioned: a name that is now unique loses its folder suffix.
    NomearAbas();
    // The buttons go off once the last tab is gone.
    if (FPrincipal.pgMestreLogger->count() == 0) FPrincipal.Botoes(false);
}

void TServicosGraficos::CloseTabeProc(QObject *Sender)
{
    for (const auto &j : FChild) {
        if (j && j->parentWidget() == Sender) {
            TMDIChild *janela = j.data();
            // Kept by its user: the silent abort leaves the tab where it is.
            if (!janela->FormCloseQuery()) Abort();
            janela->FormClose();
            // Reached only after the window agreed to close; a refusal has already left through
            // Abort.
            FChild[size_t(janela->FId)] = nullptr;
            break;
        }
    }
    NomearAbas();
}

namespace {
const char *const kLegenda = "legenda";

// The folders of a path, from the file's own up.
QStringList pastasAcima(const QString &caminho)
{
    // absolutePath drops the file name; splitting on '/' with SkipEmptyParts drops the root, and
    // reversing puts the file's own folder first, e.g. "/c/a/pista/run" gives pista, a, c.
    QStringList pastas = QFileInfo(caminho).absolutePath().split(u'/', Qt::SkipEmptyParts);
    std::reverse(pastas.begin(), pastas.end());
    return pastas;
}

// The fewest folders above each file that tell the files apart ("pistaB", "a/pista").
QStringList pastasQueDistinguem(const QStringList &caminhos)
{
    QList<QStringList> pastas;
    qsizetype maximo = 0;
    for (const QString &c : caminhos) {
        pastas << pastasAcima(c);
        maximo = std::max(maximo, pastas.last().size());
    }
    const auto cauda = [&](int i, qsizetype n) {
        // mid clips to the list's length, so a shallow path gives all its folders.
        QStringList p = pastas[i].mid(0, n);
        std::reverse(p.begin(), p.end());
        return p.join(u'/');
    };
    // n grows until the last n folders are all distinct or the deepest path is reached.
    // "/a/pista/r" and "/b/pista/r": n=1 gives "pista" twice, so n=2 gives "a/pista" and
    // "b/pista". An empty list gives an empty result.
    qsizetype n = 1;
    for (; n < maximo; ++n) {
        QStringList caudas;
        for (int i = 0; i < pastas.size(); ++i) caudas << cauda(i, n);
        if (caudas.removeDuplicates() == 0) break;
    }
    QStringList r;
    for (int i = 0; i < pastas.size(); ++i) r << cauda(i, n);
    return r;
}
} // namespace

void TServicosGraficos::LegendarAba(TMDIChild &janela, const QString &legenda)
{
    // Stored as a property on the tab so that NomearAbas can regroup every tab by legend later.
    if (TCloseTabSheet *aba = Aba(&janela)) aba->setProperty(kLegenda, legenda);
    NomearAbas();
}

void TServicosGraficos::NomearAbas()
{
    QTabWidget *abas = FPrincipal.pgMestreLogger;
    QMap<QString, QList<TMDIChild *>> porLegenda;
    for (const auto &j : FChild) {
        TCloseTabSheet *aba = j ? Aba(j.data()) : nullptr;
        // Only windows whose tab is already on the tab widget are grouped, so a window still being
        // built is skipped.
        if (aba && abas->indexOf(aba) >= 0) porLegenda[aba->property(kLegenda).toString()] << j.data();
    }
    for (auto it = porLegenda.cbegin(); it != porLegenda.cend(); ++it) {
        // Windows without a file of their own (a fresh download or comparison) keep their name.
        QList<TMDIChild *> comArquivo;
        QStringList caminhos;
        for (TMDIChild *j : it.value()) {
            const int i = abas->indexOf(Aba(j));
            const bool semArquivo = j->NovoArquivo && !j->FLoggerComparador;
            const QString arquivo = semArquivo ? QString() : j->FArquivoCompleto;
            // Every tab first takes the plain legend and its tip; only groups of two or more
            // collect paths for a suffix.
            abas->setTabText(i, it.key());
            abas->setTabToolTip(i, arquivo);
            if (it.value().size() > 1 && !arquivo.isEmpty()) {
                comArquivo << j;
                caminhos << arquivo;
            }
        }
        // comArquivo and caminhos are appended together, so index k of pastas belongs to
        // comArquivo[k]; two "run" tabs from the paths above become "run (a/pista)" and "run
        // (b/pista)".
        const QStringList pastas = pastasQueDistinguem(caminhos);
        for (int k = 0; k < comArquivo.size(); ++k)
            abas->setTabText(abas->indexOf(Aba(comArquivo[k])), it.key() + QStringLiteral(" (") + pastas[k] + u')');
    }
}

// ---- services of the main window ---------------------------------------------------------------

void TServicosGraficos::CarregarEscalasCanais() { ConfigLogger().CarregarCanais(); }

bool TServicosGraficos::ExisteGrafico(int i) const { return Janela(i) != nullptr; }

QString TServicosGraficos::NomeArquivoGrafico(int i) const
{
    const TMDIChild *j = Janela(i);
    return j ? j->FNomeArquivo : QString();
}

void TServicosGraficos::FecharGrafico(int i) { Fechar(Janela(i)); }

bool TServicosGraficos::LiberarGrafico(int i)
{
    // True for an empty slot or a window that agrees to close; the window itself stays open here.
    TMDIChild *janela = Janela(i);
    return !janela || janela->FormCloseQuery();
}

// Closes without the save question.
void TServicosGraficos::DescartarGrafico(int i) { Fechar(Janela(i), false); }

void TServicosGraficos::RedimensionarTitulo(int i)
{
    if (TMDIChild *j = Janela(i)) j->RedimensionarTitulo();
}

void TServicosGraficos::AplicarLayout()
{
    for (const auto &j : FChild)
        if (j) j->AplicarLayout();
}

TServicosGraficos &InstalarDatalogger(TformPrincipal &principal)
{
    auto servicos = std::make_unique<TServicosGraficos>(principal);
    // The reference is taken before the move, since servicos is empty afterwards; the main window
    // owns the object from then on.
    TServicosGraficos &s = *servicos;
    principal.SetServicosDatalogger(std::move(servicos));
    return s;
}
