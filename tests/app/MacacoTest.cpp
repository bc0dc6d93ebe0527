// A seeded monkey: on each page a tuner edits (every entry of the left menu, on a map whose
// fuel banks are independent so the quick adjustment shows bank A and bank B; the base-map
// generator; F2's pressure-scale calculator; a chart window's two pages) it sends events
// drawn from what a tuner does: digits, "+", "-", both separators, letters, Tab,
// Shift+Tab, Enter, Escape, the arrows, Backspace, the edit keys (Delete, cut, paste, undo,
// redo), clicks on the page's controls and on the page, and a field's right-click menu
// (paste, cut, delete, undo, redo, select all). On the left
// menu's pages and the generator it also acts on the main window: the map's buttons (undo,
// save, save as, close, open, new, download), the left menu, the tabs, F2 and the close
// button, on a map that arrived a way of the session's (generated, opened by the dialog or
// the command line, downloaded from the ECU, saved, undone). Every box is answered through
// the modal seam, a file dialog with one of the session's files. It fails on a crash or a
// sanitizer report (the process ends), a box shown while another box is open, a modal
// window outside the seam, a map byte written from a text that was refused (the field's
// own bytes, learnt for each page by stepping its fields once), and a field that steps
// only holding a text of the tuner's.
//
// Each session is a window of its own with the page just opened, so a page's run replays
// alone from its seed. The run prints its seed. ZX_MACACO_SEMENTE=<n> runs that seed instead of
// the default ones, ZX_MACACO_SESSOES=<n> n sessions of each seed (one by default),
// ZX_MACACO_PAGINA=<page> one page (a left-menu entry's name,
// "gerador", "escala", "grafico_controle" or "grafico_detalhes"), ZX_MACACO_NARRAR=1
// prints every event as it is sent. When a sanitizer ends the process, the last events
// are printed after its report.

#include "BytesDoMapa.h"
#include "JanelaDeLeitura.h"
#include "EuDialogs.h"
#include "EuStdCtrlsEdit.h"
#include "TecladoX.h"
#include "uArquivosMapaJanela.h"
#include "uEuForm.h"
#include "uFormConfigEscalaPressao.h"
#include "uFormGeradorDeMapa.h"
#include "uFormInjecaoCorrecaoDLG.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZX_MACACO_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZX_MACACO_ASAN 1
#endif
#ifdef ZX_MACACO_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// ---- seeds --------------------------------------------------------------------------------

// The seeds a normal run uses; each page and session draws its own from them. Seed 3 has,
// on the fuel quick adjustment, a second field holding a refused text while the first
// refuses (the one refusal at a time).
constexpr uint64_t kSementesPadrao[] = {1, 3};
// And on one page each: seed 14 has "Injeção rápida" open through "Desfazer alterações".
const std::pair<const char *, uint64_t> kSementesDasPaginas[] = {{"lbIJ_InjecaoRapida", 14}};
constexpr int kSessoesPadrao = 1; // windows per page and seed, each with the page just opened
constexpr int kEventosPorSessao = 100;

// ZX_MACACO_SESSOES=<n> runs n sessions of each seed.
int Sessoes()
{
    bool ok = false;
    const int n = qEnvironmentVariable("ZX_MACACO_SESSOES").toInt(&ok);
    return ok && n > 0 ? n : kSessoesPadrao;
}

QList<uint64_t> Sementes(const QString &pagina)
{
    bool ok = false;
    const uint64_t escolhida = qEnvironmentVariable("ZX_MACACO_SEMENTE").toULongLong(&ok);
    if (ok) return {escolhida};
    QList<uint64_t> r(std::begin(kSementesPadrao), std::end(kSementesPadrao));
    for (const auto &[p, semente] : kSementesDasPaginas)
        if (pagina == QLatin1String(p)) r << semente;
    return r;
}

bool PaginaEscolhida(const QString &pagina)
{
    const QString so = qEnvironmentVariable("ZX_MACACO_PAGINA");
    return so.isEmpty() || so == pagina;
}

// splitmix64: the same draws from a seed on every compiler and standard library.
class TSorteio {
public:
    explicit TSorteio(uint64_t semente) : m_estado(semente) {}
    uint64_t Proximo()
    {
        uint64_t z = (m_estado += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1.
    int Ate(int n) { return n <= 0 ? 0 : int(Proximo() % uint64_t(n)); }

private:
    uint64_t m_estado;
};

uint64_t SementeDaSessao(uint64_t semente, const QString &pagina, int sessao)
{
    uint64_t h = 1469598103934665603ull; // FNV-1a of the page's name
    for (const char c : pagina.toUtf8()) {
        h ^= uint8_t(c);
        h *= 1099511628211ull;
    }
    return TSorteio(semente ^ h ^ (uint64_t(sessao) << 48)).Proximo();
}

// ---- the trail ------------------------------------------------------------------------------

// The last events, kept in plain memory where a sanitizer's death report can still print
// them: a crash gives no test failure to carry them.
class TRastro {
public:
    static void Comecar(const QString &sessao)
    {
        cabecalho() = sessao.toStdString();
        total() = 0;
        Instalar();
    }
    static void Anotar(const QString &linha)
    {
        linhas()[total() % kLinhas] = linha.toStdString();
        ++total();
        if (qEnvironmentVariableIsSet("ZX_MACACO_NARRAR")) {
            std::printf("macaco:   %s\n", linhas()[(total() - 1) % kLinhas].c_str());
            std::fflush(stdout);
        }
    }
    static QString Ultimos()
    {
        QString s;
        for (size_t i = total() > kLinhas ? total() - kLinhas : 0; i < total(); ++i)
            s += QStringLiteral("    ") + QString::fromStdString(linhas()[i % kLinhas]) + u'\n';
        return s;
    }

private:
    static constexpr size_t kLinhas = 40;
    static std::array<std::string, kLinhas> &linhas()
    {
        static std::array<std::string, kLinhas> l;
        return l;
    }
    static size_t &total()
    {
        static size_t t = 0;
        return t;
    }
    static std::string &cabecalho()
    {
        static std::string c;
        return c;
    }
    static void Imprimir()
    {
        std::fprintf(stderr, "macaco: the process ended during %s; its last events:\n", cabecalho().c_str());
        for (size_t i = total() > kLinhas ? total() - kLinhas : 0; i < total(); ++i)
            std::fprintf(stderr, "    %s\n", linhas()[i % kLinhas].c_str());
    }
    static void Instalar()
    {
#ifdef ZX_MACACO_ASAN
        static const bool instalado = [] {
            __sanitizer_set_death_callback(&TRastro::Imprimir);
            return true;
        }();
        (void)instalado;
#endif
    }
};

// ---- the map's bytes -----------------------------------------------------------------------

struct TImagem {
    const TZembrax *Mapa = nullptr;
    QByteArray Bytes; // the encoded image and the complementary map's block
    bool operator==(const TImagem &) const = default;
};

// The current map encoded as the program encodes it to compare it with its file: what the
// encoding changes besides the blocks is put back.
TImagem ImagemDoMapa()
{
    TZembrax *mapa = MapaAtual();
    if (!mapa) return {};
    return {mapa, BytesDoMapa(*mapa)};
}

// The bytes of the image that change with whatever changes in the map (its check sums):
// no field's own.
const QSet<qsizetype> &BytesDeTodos()
{
    static const QSet<qsizetype> todos = [] {
        auto base = MontarMapa(ImagemPadrao());
        const QByteArray b = BytesDoMapa(*base);
        auto um = MontarMapa(ImagemPadrao());
        um->Ignicao.IgnicaoXRPM[0] = um->Ignicao.IgnicaoXRPM[0] + Currency(1);
        auto outro = MontarMapa(ImagemPadrao());
        outro->Injecao.MapaPrincipal_A[0] = outro->Injecao.MapaPrincipal_A[0] + Currency(1);
        const QByteArray b1 = BytesDoMapa(*um), b2 = BytesDoMapa(*outro);
        QSet<qsizetype> r;
        for (qsizetype i = 0; i < std::min({b.size(), b1.size(), b2.size()}); ++i)
            if (b[i] != b1[i] && b[i] != b2[i]) r << i;
        return r;
    }();
    return todos;
}

// The bytes a field writes, by the field's name: learnt for each page by stepping each of
// its fields once. A field that takes no step is not listed: its bytes are unknown.
using TBytesDosCampos = QHash<QString, QList<qsizetype>>;

// What changed, in the bytes listed (all of them when none are).
QString Diferencas(const TImagem &antes, const TImagem &depois, const QList<qsizetype> *bytes = nullptr)
{
    if (antes.Mapa != depois.Mapa) return QStringLiteral("the map was replaced");
    QStringList d;
    const qsizetype n = std::min(antes.Bytes.size(), depois.Bytes.size());
    const auto mudou = [&](qsizetype i) {
        if (i < n && antes.Bytes[i] != depois.Bytes[i] && d.size() < 8)
            d << QStringLiteral("byte %1: %2 -> %3").arg(i).arg(uint8_t(antes.Bytes[i])).arg(uint8_t(depois.Bytes[i]));
    };
    if (bytes) {
        for (const qsizetype i : *bytes) mudou(i);
        return d.join(QStringLiteral(", "));
    }
    for (qsizetype i = 0; i < n; ++i) mudou(i);
    if (antes.Bytes.size() != depois.Bytes.size()) d << QStringLiteral("sizes differ");
    return d.join(QStringLiteral(", "));
}

QString Nome(const QWidget *w)
{
    if (!w) return QStringLiteral("(none)");
    QString n = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (const auto *e = qobject_cast<const TEuEdit *>(w); e && !e->LabelCaption().isEmpty())
        n += QStringLiteral(" \"") + e->LabelCaption() + u'"';
    return n;
}

QString SemQuebras(QString s) { return s.replace(u'\n', u' ').replace(u'\r', u' '); }

// ---- the monkey -------------------------------------------------------------------------------

enum class TTipoEvento {
    Digito, Mais, Menos, Virgula, Ponto, Letra, Tab, ShiftTab, Enter, Escape, Seta, Backspace,
    CliqueControle, CliqueNaPagina, CliqueDuplo, MenuDoCampo, AtoDaJanela, Rajada, TeclaDeEdicao,
};

// How often a tuner does each.
constexpr std::pair<TTipoEvento, int> kPesos[] = {
    {TTipoEvento::Digito, 20},        {TTipoEvento::Mais, 4},       {TTipoEvento::Menos, 6},
    {TTipoEvento::Virgula, 3},        {TTipoEvento::Ponto, 3},      {TTipoEvento::Letra, 3},
    {TTipoEvento::Tab, 9},            {TTipoEvento::ShiftTab, 4},   {TTipoEvento::Enter, 4},
    {TTipoEvento::Escape, 2},         {TTipoEvento::Seta, 6},       {TTipoEvento::Backspace, 4},
    {TTipoEvento::CliqueControle, 9}, {TTipoEvento::CliqueNaPagina, 4}, {TTipoEvento::CliqueDuplo, 1},
    {TTipoEvento::MenuDoCampo, 4},    {TTipoEvento::AtoDaJanela, 5},    {TTipoEvento::Rajada, 0},
    {TTipoEvento::TeclaDeEdicao, 4},
};

// The edit keys: each changes a field's text where the field takes typing.
struct TTeclaDeEdicao {
    Qt::Key Tecla;
    Qt::KeyboardModifiers Mod;
    const char *Nome;
};
const TTeclaDeEdicao kTeclasDeEdicao[] = {
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    {Qt::Key_Backspace, Qt::ControlModifier, "Ctrl+Backspace"},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
    {Qt::Key_Delete, Qt::ShiftModifier, "Shift+Delete"},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
    {Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
};
// Bursts are drawn in their own suite only (MacacoRajadas): a weight in the others would
// change every seed's draws, and the scenes the seeds above were chosen for.
int g_pesoRajada = 0;

// What a tuner may have copied before pasting.
const char *const kColados[] = {"5", "-", "5-", "1,5", "2.5", "510", "abc", "", " 12 ", "-0", "99999999999", "+3", "1e3"};
// The field menu's actions a tuner picks, by Qt's own source texts (the menu shows them translated).
// Select All last: a read-only field offers only that one.
const char *const kAcoesDoMenu[] = {"&Paste", "Cu&t", "Delete", "&Undo", "&Redo", "Select All"};

// The main window, for a monkey that also acts on it: its buttons, its left menu, its
// tabs, F2 and its close button. Without it the monkey stays in its page.
struct TJanelaDoMacaco {
    TformPrincipal *Janela = nullptr;
    QStringList Mapas; // the map files the open dialog may pick
    QString Pasta;     // where "Salvar como" writes
};

class TMacaco {
public:
    // abrir shows the page and returns its root (nullptr: it did not open); the monkey
    // calls it again whenever the page has left the screen.
    TMacaco(uint64_t semente, std::function<QWidget *()> abrir, TJanelaDoMacaco janela = {},
            const TBytesDosCampos *bytes = nullptr)
        : m_sorteio(semente), m_abrir(std::move(abrir)), m_janela(std::move(janela)), m_bytes(bytes)
    {
        m_modal.otherwise([this](QDialog *d) { return Responder(d); });
        // A window shown by exec() past the seam, or a menu nobody picks from, would wait
        // for a user: the watch fails and closes it.
        m_vigia.setInterval(100);
        QObject::connect(&m_vigia, &QTimer::timeout, &m_contexto, [this] { Vigiar(); });
        m_vigia.start();
    }

    void Rodar(int eventos)
    {
        m_antes = ImagemDoMapa();
        for (int i = 0; i < eventos && m_falhas.isEmpty(); ++i) {
            if (m_janela.Janela && !m_janela.Janela->isVisible()) {
                TRastro::Anotar(QStringLiteral("the window closed: the session ends"));
                break;
            }
            if (!m_raiz || !m_raiz->isVisible()) {
                // With the window's acts, the page left the screen comes back half the time;
                // else the page the window shows is acted on, and with none, the window's
                // acts bring one.
                if (!m_janela.Janela || i == 0 || m_sorteio.Ate(2) == 0) {
                    TRastro::Anotar(QStringLiteral("open the page"));
                    m_raiz = m_abrir();
                    if (!m_janela.Janela && (!m_raiz || !m_raiz->isVisible())) {
                        Falhar(QStringLiteral("the page did not open"));
                        break;
                    }
                }
                if (m_janela.Janela && (!m_raiz || !m_raiz->isVisible())) {
                    m_raiz = PaginaDaJanela();
                    if (!m_raiz) AtoDaJanela();
                }
            } else {
                SeguirCampos();
                Evento();
            }
            DepoisDoEvento();
        }
    }

    const QStringList &Falhas() const { return m_falhas; }

private:
    // ---- events ----

    TTipoEvento Sortear()
    {
        const auto peso = [this](const std::pair<TTipoEvento, int> &p) {
            if (p.first == TTipoEvento::Rajada) return g_pesoRajada;
            return p.first == TTipoEvento::AtoDaJanela && !m_janela.Janela ? 0 : p.second;
        };
        int total = 0;
        for (const auto &p : kPesos) total += peso(p);
        int r = m_sorteio.Ate(total);
        for (const auto &p : kPesos) {
            if (r < peso(p)) return p.first;
            r -= peso(p);
        }
        return TTipoEvento::Digito;
    }

    void Evento()
    {
        switch (Sortear()) {
        case TTipoEvento::Digito: Caractere(char('0' + m_sorteio.Ate(10))); break;
        case TTipoEvento::Mais: Caractere('+'); break;
        case TTipoEvento::Menos: Caractere('-'); break;
        case TTipoEvento::Virgula: Caractere(','); break;
        case TTipoEvento::Ponto: Caractere('.'); break;
        case TTipoEvento::Letra: Caractere(m_sorteio.Ate(4) == 0 ? 'E' : char('a' + m_sorteio.Ate(26))); break;
        case TTipoEvento::Tab: Tecla(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("Tab")); break;
        case TTipoEvento::ShiftTab: Tecla(Qt::Key_Backtab, Qt::ShiftModifier, QStringLiteral("Shift+Tab")); break;
        case TTipoEvento::Enter: Tecla(Qt::Key_Return, Qt::NoModifier, QStringLiteral("Enter")); break;
        case TTipoEvento::Escape: Tecla(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("Escape")); break;
        case TTipoEvento::Seta: {
            static const std::pair<Qt::Key, const char *> setas[] = {
                {Qt::Key_Up, "Up"}, {Qt::Key_Down, "Down"}, {Qt::Key_Left, "Left"}, {Qt::Key_Right, "Right"}};
            const auto &s = setas[m_sorteio.Ate(4)];
            Tecla(s.first, Qt::NoModifier, QLatin1String(s.second));
            break;
        }
        case TTipoEvento::Backspace: Tecla(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("Backspace")); break;
        case TTipoEvento::CliqueControle: CliqueNumControle(false); break;
        case TTipoEvento::CliqueNaPagina: {
            const QPoint p(m_sorteio.Ate(m_raiz->width()), m_sorteio.Ate(m_raiz->height()));
            Clique(m_raiz, p, false, QStringLiteral("click on the page at (%1,%2)").arg(p.x()).arg(p.y()));
            break;
        }
        case TTipoEvento::CliqueDuplo: CliqueNumControle(true); break;
        case TTipoEvento::MenuDoCampo: MenuDoCampo(); break;
        case TTipoEvento::AtoDaJanela: AtoDaJanela(); break;
        case TTipoEvento::Rajada: Rajada(); break;
        case TTipoEvento::TeclaDeEdicao: TeclaDeEdicao(); break;
        }
    }

    // An edit key in the focused field (its text selected first, a time in three), with one
    // of the texts a tuner may have copied.
    void TeclaDeEdicao()
    {
        const TTeclaDeEdicao &t = kTeclasDeEdicao[m_sorteio.Ate(int(std::size(kTeclasDeEdicao)))];
        const QString colado = QLatin1String(kColados[m_sorteio.Ate(int(std::size(kColados)))]);
        const bool selecionar = m_sorteio.Ate(3) == 0;
        QWidget *alvo = FocoOuClique();
        if (!alvo) return;
        QGuiApplication::clipboard()->setText(colado);
        if (selecionar) {
            TRastro::Anotar(QStringLiteral("Ctrl+A in ") + Nome(alvo));
            QTest::keyClick(alvo, Qt::Key_A, Qt::ControlModifier);
        }
        TRastro::Anotar(QStringLiteral("%1 (clipboard \"%2\") in %3").arg(QLatin1String(t.Nome), colado, Nome(alvo)));
        QTest::keyClick(alvo, t.Tecla, t.Mod);
    }

    // ---- the window's acts ----

    // The page the window shows, when it is on the screen.
    QWidget *PaginaDaJanela() const
    {
        QWidget *p = m_janela.Janela->JvMestre->currentWidget();
        return p && p != m_janela.Janela->jvPagePrincipal && p->isVisible() ? p : nullptr;
    }

    // What a tuner does with the window around the page: a button of the map's bar, an
    // entry of the left menu (the page's own among them), a tab, F2, the close button.
    void AtoDaJanela()
    {
        TformPrincipal &w = *m_janela.Janela;
        const int ato = m_sorteio.Ate(14);
        if (ato < 6) {
            QList<QToolButton *> botoes;
            for (QToolButton *b : {w.btnDesfazerAlteracoes, w.btnSalvar, w.btnSalvarComo, w.btnFecharMapa, w.btnAbrir,
                                   w.btnNovo, w.btnECU_Baixar})
                if (b->isVisible() && b->isEnabled()) botoes << b;
            if (!botoes.isEmpty()) {
                QToolButton *b = botoes[m_sorteio.Ate(int(botoes.size()))];
                Clique(b, b->rect().center(), false, QStringLiteral("press \"%1\"").arg(SemQuebras(b->text())));
                return;
            }
        }
        if (ato < 6 || ato == 10 || ato == 11) {
            QTabBar *abas = w.pgPrincipal->tabBar();
            const int i = m_sorteio.Ate(abas->count());
            Clique(abas, abas->tabRect(i).center(), false, QStringLiteral("tab \"%1\"").arg(abas->tabText(i)));
        } else if (ato < 8) {
            TRastro::Anotar(QStringLiteral("open the page"));
            m_abrir();
        } else if (ato < 10) {
            const std::vector<TEntradaMenu> &entradas = EntradasMenu();
            const QString nome = QLatin1String(entradas[size_t(m_sorteio.Ate(int(entradas.size())))].Nome);
            QLabel *rotulo = MenuLateral(w)->Rotulo(nome);
            if (rotulo && rotulo->isVisible()) {
                Clique(rotulo, rotulo->rect().center(), false, QStringLiteral("left menu \"%1\"").arg(SemQuebras(rotulo->text())));
            } else {
                TRastro::Anotar(QStringLiteral("left menu %1 (its entry hidden)").arg(nome));
                MenuLateral(w)->Clicar(nome);
            }
        } else if (ato == 12) {
            QWidget *alvo = QApplication::focusWidget();
            if (!alvo || alvo->window() != &w) alvo = &w;
            TRastro::Anotar(QStringLiteral("F2 in ") + Nome(alvo));
            QTest::keyClick(alvo, Qt::Key_F2);
        } else {
            TRastro::Anotar(QStringLiteral("the window's close button"));
            w.close();
        }
    }

    // The focused control of the page; with none, a tuner first clicks where his typing goes
    // (that click is the event).
    QWidget *FocoOuClique()
    {
        QWidget *f = QApplication::focusWidget();
        if (f && (f == m_raiz || m_raiz->isAncestorOf(f))) return f;
        CliqueNumControle(false, true);
        return nullptr;
    }

    void Caractere(char c)
    {
        if (QWidget *alvo = FocoOuClique()) {
            TRastro::Anotar(QStringLiteral("type \"%1\" in %2").arg(QLatin1Char(c)).arg(Nome(alvo)));
            QTest::keyClick(alvo, c);
        }
    }

    void Tecla(Qt::Key tecla, Qt::KeyboardModifiers mod, const QString &nome)
    {
        if (QWidget *alvo = FocoOuClique()) {
            TRastro::Anotar(nome + QStringLiteral(" in ") + Nome(alvo));
            QTest::keyClick(alvo, tecla, mod);
        }
    }

    // The page's controls that take a click: buttons, and what takes the focus by a click.
    QList<QWidget *> Controles(bool soQueTomamFoco) const
    {
        QList<QWidget *> r;
        for (QWidget *w : m_raiz->findChildren<QWidget *>()) {
            if (!w->isVisible() || !w->isEnabled() || w->width() <= 0 || w->height() <= 0) continue;
            const bool foco = (w->focusPolicy() & Qt::ClickFocus) != 0;
            if (foco || (!soQueTomamFoco && qobject_cast<QAbstractButton *>(w))) r << w;
        }
        return r;
    }

    void CliqueNumControle(bool duplo, bool paraDigitar = false)
    {
        const QList<QWidget *> controles = Controles(paraDigitar);
        if (controles.isEmpty()) return;
        QWidget *w = controles[m_sorteio.Ate(int(controles.size()))];
        const QPoint p(m_sorteio.Ate(w->width()), m_sorteio.Ate(w->height()));
        Clique(w, p, duplo, QStringLiteral("%1 %2 at (%3,%4)")
                                 .arg(duplo ? QStringLiteral("double-click") : QStringLiteral("click"), Nome(w))
                                 .arg(p.x())
                                 .arg(p.y()));
    }

    // As the window system gives a click: to the innermost control under the pointer.
    void Clique(QWidget *w, QPoint p, bool duplo, const QString &nome)
    {
        if (QWidget *filho = w->childAt(p)) {
            p = filho->mapFrom(w, p);
            w = filho;
        }
        TRastro::Anotar(nome + (Nome(w) != nome ? QStringLiteral(" (reaches ") + Nome(w) + u')' : QString()));
        QPointer<QWidget> alvo(w);
        const qsizetype caixas = m_modal.shown().size();
        QTest::mousePress(w, Qt::LeftButton, {}, p);
        // A box the press brought up takes the button's release, as it does on a desktop:
        // the control pressed never gets it, and its click does not happen.
        if (m_modal.shown().size() != caixas) {
            if (alvo) QTest::mouseRelease(alvo, Qt::LeftButton, {}, QPoint(-50, -50));
            return;
        }
        if (alvo) QTest::mouseRelease(alvo, Qt::LeftButton, {}, p);
        if (!duplo) return;
        // The second press of a double click comes as a press and then a double click.
        if (alvo) QTest::mousePress(alvo, Qt::LeftButton, {}, p);
        if (alvo) QTest::mouseDClick(alvo, Qt::LeftButton, {}, p);
        if (alvo) QTest::mouseRelease(alvo, Qt::LeftButton, {}, p);
    }

    // A right click on a field, and one of its menu's actions.
    void MenuDoCampo()
    {
        QList<QLineEdit *> campos;
        for (QLineEdit *e : m_raiz->findChildren<QLineEdit *>())
            if (e->isVisible() && e->isEnabled()) campos << e;
        if (campos.isEmpty()) return;
        QLineEdit *campo = campos[m_sorteio.Ate(int(campos.size()))];
        // A read-only field's menu only selects and copies; a field that only steps is asked
        // for every entry, which its menu must not offer but Select All.
        const auto *edit = qobject_cast<const TEuEdit *>(campo);
        m_menuSoPassos = edit && edit->SoPassos();
        const int acoes = campo->isReadOnly() ? 1 : int(std::size(kAcoesDoMenu));
        m_acaoDoMenu = QLatin1String(kAcoesDoMenu[std::size(kAcoesDoMenu) - 1 - size_t(m_sorteio.Ate(acoes))]);
        QString extra;
        if (m_acaoDoMenu == QLatin1String(kAcoesDoMenu[0])) {
            const QString colado = QLatin1String(kColados[m_sorteio.Ate(int(std::size(kColados)))]);
            QGuiApplication::clipboard()->setText(colado);
            extra = QStringLiteral(" \"") + colado + u'"';
        }
        const QPoint p(m_sorteio.Ate(campo->width()), m_sorteio.Ate(campo->height()));
        TRastro::Anotar(QStringLiteral("right click on %1, then %2%3").arg(Nome(campo), QString(m_acaoDoMenu).remove(u'&'), extra));
        QPointer<QLineEdit> alvo(campo);
        // A menu run by exec() is answered from within; one that pops up, once it is up.
        QTimer::singleShot(0, &m_contexto, [this] { EscolherNoMenu(); });
        QTest::mousePress(campo, Qt::RightButton, {}, p);
        if (alvo) {
            QContextMenuEvent e(QContextMenuEvent::Mouse, p, alvo->mapToGlobal(p));
            QApplication::sendEvent(alvo, &e);
        }
        EscolherNoMenu();
        if (alvo) QTest::mouseRelease(alvo, Qt::RightButton, {}, p);
        m_acaoDoMenu.clear();
    }

    void EscolherNoMenu()
    {
        if (m_acaoDoMenu.isEmpty()) return;
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) return;
        const QString acao = std::exchange(m_acaoDoMenu, QString());
        const QString texto = QCoreApplication::translate("QLineEdit", acao.toLatin1().constData());
        QAction *escolhida = nullptr;
        for (QAction *a : menu->actions())
            if (a->text().section(u'\t', 0, 0) == texto) escolhida = a;
        // A field that steps only offers nothing that changes its text.
        if (std::exchange(m_menuSoPassos, false) && acao != QLatin1String(kAcoesDoMenu[std::size(kAcoesDoMenu) - 1])) {
            if (escolhida) Falhar(QStringLiteral("a field that steps only offers \"%1\"").arg(texto));
            TRastro::Anotar(QStringLiteral("  (%1 not offered: menu closed)").arg(texto));
            menu->close();
            return;
        }
        // The monkey's own defect: the menu would go untried.
        EXPECT_NE(escolhida, nullptr) << "the field menu offers no \"" << texto.toStdString() << '"';
        if (escolhida && escolhida->isEnabled()) {
            TRastro::Anotar(QStringLiteral("  pick \"%1\"").arg(texto));
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(escolhida).center());
            if (menu->isVisible()) menu->close();
            return;
        }
        TRastro::Anotar(QStringLiteral("  (%1 disabled: menu closed)").arg(texto));
        menu->close();
    }

    // ---- bursts ----

    // Digits typed faster than the program reads them. In a field, one after the other with
    // nothing run between them; elsewhere (a grid's cell) sent whole before the program reads
    // any: through the X server on the xcb platform (they wait there, as a tuner's do, while
    // a dialog the first one opens is built), else posted to the window at once.
    void Rajada()
    {
        QWidget *alvo = FocoOuClique();
        if (!alvo) return;
        QString teclas;
        for (int n = 2 + m_sorteio.Ate(3); n > 0; --n) teclas += QChar(u'0' + m_sorteio.Ate(10));
        TRastro::Anotar(QStringLiteral("burst \"%1\" in %2").arg(teclas, Nome(alvo)));
        if (qobject_cast<TEuEdit *>(alvo)) {
            for (const QChar c : teclas) Caractere(char(c.unicode()));
            return;
        }
        const QScopedValueRollback<QString> rajada(m_rajada, teclas);
        if (TecladoDoX().Disponivel()) {
            // The server sends the keys where the window manager has put the keyboard: the
            // field's window must have it first, as a tuner's typing follows his click.
            QWidget *janela = alvo->window();
            janela->activateWindow();
            if (!TecladoDoX().TemOTeclado(janela->windowHandle())) {
                TRastro::Anotar(QStringLiteral("  (the window manager kept the keyboard elsewhere: no burst)"));
                return;
            }
            if (!TecladoDoX().Rajada(teclas) || !TecladoDoX().Lidas()) Falhar(QStringLiteral("the burst never came in"));
            return;
        }
        for (const QChar c : teclas) {
            const auto tecla = Qt::Key(Qt::Key_0 + c.digitValue());
            QCoreApplication::postEvent(alvo->window()->windowHandle(), new QKeyEvent(QEvent::KeyPress, tecla, {}, c));
            QCoreApplication::postEvent(alvo->window()->windowHandle(), new QKeyEvent(QEvent::KeyRelease, tecla, {}, c));
        }
        QCoreApplication::processEvents();
    }

    static TTecladoX &TecladoDoX()
    {
        static TTecladoX teclado;
        return teclado;
    }

    // A value dialog the burst's first key opened shows every digit of it, in order.
    void VerificarRajada(QDialog *d)
    {
        if (m_rajada.isEmpty() || !qobject_cast<TFormValorDlg *>(d)) return;
        const QString teclas = std::exchange(m_rajada, QString());
        if (TecladoDoX().Disponivel()) (void)TecladoDoX().Lidas();
        QCoreApplication::processEvents();
        QString mostrado;
        if (const auto *e = qobject_cast<const QLineEdit *>(d->focusWidget())) mostrado = e->text();
        else if (const auto *s = qobject_cast<const QAbstractSpinBox *>(d->focusWidget())) mostrado = s->text();
        if (mostrado != teclas)
            Falhar(QStringLiteral("the value dialog shows \"%1\" for the burst \"%2\"").arg(mostrado, teclas));
    }

    // ---- after each event: what the event loop and the window system do next ----

    void DepoisDoEvento()
    {
        QCoreApplication::processEvents();
        FecharMenus();
        // The window system gives the activation back to the page's window once a box has gone.
        if (m_raiz && m_raiz->isVisible() && QApplication::activeWindow() != m_raiz->window()) {
            m_raiz->window()->activateWindow();
            (void)QTest::qWaitForWindowActive(m_raiz->window(), 2000);
        }
        Digitados();
        SoPassosSemDigitacao();
    }

    // A field that steps only never holds a text of the tuner's, whatever key or menu entry
    // reached it.
    void SoPassosSemDigitacao()
    {
        for (TEuEdit *c : Campos())
            if (c->SoPassos() && c->Digitado())
                Falhar(QStringLiteral("%1, which steps only, holds the typed text \"%2\"").arg(Nome(c), c->text()));
    }

    void FecharMenus()
    {
        for (int i = 0; i < 5 && QApplication::activePopupWidget(); ++i) QApplication::activePopupWidget()->close();
    }

    void Vigiar()
    {
        // A progress or wait box runs no modal loop: the program closes it as its work ends.
        QWidget *m = QApplication::activeModalWidget();
        if (m && !m_respondendo.contains(m) && !qobject_cast<TJanelaPseudoModal *>(m)) {
            Falhar(QStringLiteral("a modal window outside the modal seam: \"%1\"").arg(m->windowTitle()));
            if (auto *d = qobject_cast<QDialog *>(m)) d->reject();
            else m->close();
        }
        if (m_acaoDoMenu.isEmpty() && m_respondendo.isEmpty()) FecharMenus();
    }

    // ---- boxes ----

    int Responder(QDialog *d)
    {
        const ShownDialog caixa = DescribeDialog(d);
        const bool mensagem = qobject_cast<QMessageBox *>(d) != nullptr;
        TRastro::Anotar(QStringLiteral("  box \"%1\": %2").arg(caixa.title, SemQuebras(caixa.text)));
        VerificarRajada(d);
        if (mensagem && !m_caixaAberta.isEmpty())
            Falhar(QStringLiteral("a box shown while another is open: \"%1\" over \"%2\"")
                       .arg(SemQuebras(caixa.text), SemQuebras(m_caixaAberta)));
        if (mensagem) VerificarRecusa(caixa.text);
        const QScopedValueRollback<QString> aberta(m_caixaAberta, mensagem ? caixa.text : m_caixaAberta);
        m_respondendo << d;
        // While exec() shows a box, the program's posted events and timers run.
        QCoreApplication::processEvents();
        if (auto *f = qobject_cast<QFileDialog *>(d); f && d->isVisible()) {
            const QString arquivo = Arquivo(f->acceptMode());
            if (!arquivo.isEmpty()) {
                TRastro::Anotar(QStringLiteral("  choose ") + QFileInfo(arquivo).fileName());
                f->selectFile(arquivo);
                m_respondendo.removeAll(d);
                return int(QDialog::Accepted);
            }
        }
        if (d->isVisible()) {
            QList<QAbstractButton *> botoes;
            for (QAbstractButton *b : d->findChildren<QAbstractButton *>())
                if (b->isVisibleTo(d)) botoes << b;
            if (mensagem && !botoes.isEmpty()) {
                QAbstractButton *b = botoes[m_sorteio.Ate(int(botoes.size()))];
                TRastro::Anotar(QStringLiteral("  answer \"%1\"").arg(b->text()));
                b->click();
            } else {
                TRastro::Anotar(QStringLiteral("  close the window"));
                d->reject();
            }
        }
        m_respondendo.removeAll(d);
        return d->result();
    }

    // The file a tuner picks in a file dialog: a map to open, a name to save as; none (the
    // dialog closed) one time in four.
    QString Arquivo(QFileDialog::AcceptMode modo)
    {
        if (m_sorteio.Ate(4) == 0) return {};
        if (modo == QFileDialog::AcceptOpen)
            return m_janela.Mapas.isEmpty() ? QString() : m_janela.Mapas[m_sorteio.Ate(int(m_janela.Mapas.size()))];
        if (m_janela.Pasta.isEmpty()) return {};
        return QDir(m_janela.Pasta).filePath(QStringLiteral("salvo%1.mzmbx").arg(m_sorteio.Ate(3)));
    }

    // ---- what the map holds ----

    // The page's fields (a field's typing is followed while it lives).
    QList<TEuEdit *> Campos() const { return m_raiz ? m_raiz->findChildren<TEuEdit *>() : QList<TEuEdit *>(); }

    struct TDigitacao {
        QPointer<TEuEdit> Campo;
        TImagem Antes;         // the map before the tuner's typing in the field began
        QString Texto;         // its text after the last event
        bool Recusado = false; // a box refused it during this event
    };

    TDigitacao *Digitacao(const TEuEdit *c)
    {
        for (TDigitacao &d : m_digitacoes)
            if (d.Campo == c) return &d;
        return nullptr;
    }

    // The bytes the field writes; nullptr when they are unknown.
    const QList<qsizetype> *BytesDe(const TEuEdit *c) const
    {
        if (!m_bytes) return nullptr;
        const auto it = m_bytes->constFind(c->objectName());
        return it == m_bytes->cend() ? nullptr : &*it;
    }

    // What the map holds of the field's text that it did not hold before: the field's own
    // bytes changed (any byte, when the field's are unknown). A map replaced since is
    // another map: the field's bytes there are compared from then on.
    QString Escrito(const TEuEdit *c, const TImagem &antes, const TImagem &agora) const
    {
        if (antes.Mapa != agora.Mapa) return {};
        return Diferencas(antes, agora, BytesDe(c));
    }

    // A box that refuses a field's text: the field's bytes are as they were before the tuner began typing it.
    void VerificarRecusa(const QString &texto)
    {
        const TImagem agora = ImagemDoMapa();
        for (TEuEdit *c : Campos()) {
            const QString recusa = c->Recusa();
            if (recusa.isEmpty() || !texto.contains(recusa)) continue;
            TDigitacao *d = Digitacao(c);
            if (d) d->Recusado = true;
            const QString escrito = Escrito(c, d ? d->Antes : m_antes, agora);
            if (!escrito.isEmpty())
                Falhar(QStringLiteral("the map changed with the refused text \"%1\" of %2: %3").arg(c->text(), Nome(c), escrito));
        }
    }

    // The map as the field last saw it while its text was the program's (after each event,
    // as the focus reaches it, and as the program writes it): where the tuner's typing in it
    // begins. What the event did before (another field applied as the focus left it, a run
    // of steps in the field, which a typed key takes back first) is no part of that typing;
    // what the page does as the typed text changes is.
    void SeguirCampos()
    {
        if (!m_focoSeguido) {
            m_focoSeguido = true;
            QObject::connect(qApp, &QApplication::focusChanged, &m_contexto, [this](QWidget *, QWidget *agora) {
                if (auto *c = qobject_cast<TEuEdit *>(agora); c && !c->Digitado()) GuardarLimpo(c, ImagemDoMapa());
            });
        }
        for (TEuEdit *c : Campos()) {
            if (c->property("macacoSegue").toBool()) continue;
            c->setProperty("macacoSegue", true);
            // The page's own handlers of the text, set before, have written the map by then.
            QObject::connect(c, &QLineEdit::textChanged, &m_contexto, [this, c] {
                if (!c->Digitado()) {
                    GuardarLimpo(c, ImagemDoMapa());
                    return;
                }
                if (Digitacao(c)) return;
                const TLimpo *l = Limpo(c);
                m_digitacoes.push_back({c, l ? l->Imagem : m_antes, c->text(), false});
            });
            // The steps taken back written where the text does not reach (OnPassosRetomados).
            if (auto retomados = c->OnPassosRetomados)
                c->OnPassosRetomados = [this, c, retomados](const QString &antes) {
                    retomados(antes);
                    GuardarLimpo(c, ImagemDoMapa());
                };
        }
    }

    struct TLimpo {
        QPointer<TEuEdit> Campo;
        TImagem Imagem;
    };

    const TLimpo *Limpo(const TEuEdit *c) const
    {
        for (const TLimpo &l : m_limpos)
            if (l.Campo == c) return &l;
        return nullptr;
    }

    void GuardarLimpo(TEuEdit *c, const TImagem &imagem)
    {
        std::erase_if(m_limpos, [c](const TLimpo &l) { return !l.Campo || l.Campo == c; });
        m_limpos.push_back({c, imagem});
    }

    // Typing begins when the field holds a text of the tuner's and ends when the program
    // writes the field (loaded, applied, stepped). A field's copy is compared on its own
    // bytes, which nothing else writes while its typed text waits; for a field whose bytes
    // are unknown, what an event changed while the field's text stayed as it was, another
    // act changed: the field's copy takes it. So for every typing followed, on the page shown
    // or on one the tuner has left with its typed text waiting (the window's acts go to
    // other pages, whose changes are no part of that text).
    void Digitados()
    {
        const TImagem depois = ImagemDoMapa();
        if (depois != m_antes) TRastro::Anotar(QStringLiteral("  the map changed: ") + Diferencas(m_antes, depois));
        std::erase_if(m_digitacoes, [](const TDigitacao &d) { return !d.Campo || !d.Campo->Digitado(); });
        for (TDigitacao &d : m_digitacoes) {
            const TEuEdit *c = d.Campo;
            if (d.Recusado) {
                const QString escrito = c->Recusa().isEmpty() ? QString() : Escrito(c, d.Antes, depois);
                if (!escrito.isEmpty())
                    Falhar(QStringLiteral("the map changed after the text \"%1\" of %2 was refused: %3")
                               .arg(c->text(), Nome(c), escrito));
            } else if (c->text() == d.Texto && !BytesDe(c)) {
                Absorver(d.Antes, depois);
            }
            if (d.Antes.Mapa != depois.Mapa) d.Antes = depois;
            d.Texto = c->text();
            d.Recusado = false;
        }
        // Typing begun in this event and not seen as it began.
        for (TEuEdit *c : Campos()) {
            if (!c->Digitado()) GuardarLimpo(c, depois);
            else if (!Digitacao(c)) m_digitacoes.push_back({c, m_antes, c->text(), false});
        }
        m_antes = depois;
    }

    // The bytes the event changed, taken into a field's copy (all of it when the map was replaced).
    void Absorver(TImagem &copia, const TImagem &depois) const
    {
        if (copia.Mapa != depois.Mapa || m_antes.Mapa != depois.Mapa || copia.Bytes.size() != depois.Bytes.size() ||
            m_antes.Bytes.size() != depois.Bytes.size()) {
            copia = depois;
            return;
        }
        for (qsizetype i = 0; i < depois.Bytes.size(); ++i)
            if (m_antes.Bytes[i] != depois.Bytes[i]) copia.Bytes[i] = depois.Bytes[i];
    }

    void Falhar(const QString &motivo)
    {
        if (!m_falhas.isEmpty()) return;
        TRastro::Anotar(QStringLiteral("FAULT: ") + motivo);
        m_falhas << motivo + QStringLiteral("\n  last events:\n") + TRastro::Ultimos();
    }

    TSorteio m_sorteio;
    std::function<QWidget *()> m_abrir;
    TJanelaDoMacaco m_janela;
    const TBytesDosCampos *m_bytes; // the page's fields' bytes; nullptr: none known
    QPointer<QWidget> m_raiz;
    QObject m_contexto;
    QTimer m_vigia;
    ModalScript m_modal;
    QList<QDialog *> m_respondendo;
    std::vector<TLimpo> m_limpos;
    bool m_focoSeguido = false;
    QString m_caixaAberta; // the text of the box being answered
    QString m_acaoDoMenu;  // the field menu's action to pick, while its menu is awaited
    QString m_rajada;      // the burst being sent, until a value dialog has shown it
    bool m_menuSoPassos = false; // that menu is a step-only field's
    TImagem m_antes;       // the map before the event being sent
    std::vector<TDigitacao> m_digitacoes;
    QStringList m_falhas;
};

// ---- the pages ----------------------------------------------------------------------------------

// How the map a session starts on arrived.
enum class TChegada { Gerado, Dialogo, LinhaDeComando, Baixado, Salvo, Desfeito };
const char *const kChegadas[] = {"generated", "opened by the dialog", "opened from the command line",
                                 "downloaded from the ECU", "opened, changed and saved", "opened, changed and undone"};

// "Sim" or "Não" where a box offers it, else the box is closed; a file dialog gets the file.
std::function<int(QDialog *)> Responder(const QString &botao, const QString &arquivo = QString())
{
    return [botao, arquivo](QDialog *d) {
        if (auto *f = qobject_cast<QFileDialog *>(d)) {
            if (arquivo.isEmpty()) return int(QDialog::Rejected);
            f->selectFile(arquivo);
            return int(QDialog::Accepted);
        }
        for (QAbstractButton *b : d->findChildren<QAbstractButton *>())
            if (b->isVisibleTo(d) && QString(b->text()).remove(u'&') == botao) {
                b->click();
                return d->result();
            }
        return int(QDialog::Rejected);
    };
}

class Macaco : public TJanelaDeLeitura {
protected:
    QString arquivoMapa;
    QByteArray blocoMapa; // the map's image, as the ECU holds it for a download

    std::unique_ptr<TZembrax> mapaComBancadas()
    {
        // Multipoint injection with independent banks: the quick adjustment shows bank A and bank B.
        auto mapa = MontarMapa(ImagemPadrao());
        mapa->Configuracoes.TipoInjecao = tpMultiponto;
        mapa->Configuracoes.TipoBancada = tpAB_Independentes;
        return mapa;
    }

    void SetUp() override
    {
        TJanelaDeLeitura::SetUp();
        DefinirMapaAtual(mapaComBancadas());
        arquivoMapa = pasta.filePath(QStringLiteral("bancadas.mzmbx"));
        ASSERT_TRUE(janela->ArquivosMapa->Arquivos().SalvarAlteracoesMapa(arquivoMapa, true));
        MapaAtual()->Salvar();
        blocoMapa = ImagemRX(*MapaAtual()).left(ecu.block(0).size());
        SimulatedEcu::fixCheckByte(blocoMapa);
    }

    // A window of its own, the map read from its file.
    void JanelaNova() { JanelaNova(TChegada::LinhaDeComando); }

    // A window of its own, on the map arrived as told; the map's file is a copy of the
    // session's, which a save writes.
    void JanelaNova(TChegada chegada)
    {
        TJanelaDeLeitura::TearDown();
        ecuLigada = chegada == TChegada::Baixado;
        TJanelaDeLeitura::SetUp();
        const QString copia = pasta.filePath(QStringLiteral("sessao.mzmbx"));
        QFile::remove(copia);
        ASSERT_TRUE(QFile::copy(arquivoMapa, copia));
        for (int i = 0; i < 3; ++i) QFile::remove(pasta.filePath(QStringLiteral("salvo%1.mzmbx").arg(i)));
        ModalScript modal;
        switch (chegada) {
        case TChegada::Gerado:
            // As the generator's page hands a new map over: no file.
            DefinirMapaAtual(mapaComBancadas());
            janela->ArquivosMapa->Arquivos().MapaChegou(TOrigemMapa::Gerador, QString());
            break;
        case TChegada::Dialogo:
            modal.otherwise(Responder(QString(), copia));
            janela->ArquivosMapa->Arquivos().AbrirMapaDialogo();
            break;
        case TChegada::Baixado:
            ecu.setBlock(0, blocoMapa);
            modal.otherwise(Responder(QStringLiteral("Não")));
            janela->btnECU_Baixar->click();
            break;
        case TChegada::LinhaDeComando:
        case TChegada::Salvo:
        case TChegada::Desfeito:
            ASSERT_TRUE(janela->Ganchos.AbrirMapa(copia));
            break;
        }
        ASSERT_NE(MapaAtual(), nullptr);
        if (chegada == TChegada::Salvo || chegada == TChegada::Desfeito) {
            MapaAtual()->Ignicao.IgnicaoXRPM[5] = Currency(12);
            MapaAtual()->Salvar(janela->Blocos);
            modal.otherwise(Responder(QStringLiteral("Sim")));
            (chegada == TChegada::Salvo ? janela->btnSalvar : janela->btnDesfazerAlteracoes)->click();
        }
        ASSERT_NE(MapaAtual(), nullptr);
        janela->MostrarMenu();
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    }

    QWidget *PaginaMostrada() const
    {
        QWidget *p = janela->JvMestre->currentWidget();
        return p == janela->jvPagePrincipal ? nullptr : p;
    }

    // The left menu's pages of the groups, with the window's acts.
    void PercorrerMenu(std::initializer_list<TGrupoMenu> grupos)
    {
        for (const TEntradaMenu &e : EntradasMenu()) {
            if (std::find(grupos.begin(), grupos.end(), e.Grupo) == grupos.end()) continue;
            const QString nome = QLatin1String(e.Nome);
            Percorrer(
                nome,
                [this, nome]() -> QWidget * {
                    MenuLateral(*janela)->Clicar(nome);
                    QApplication::processEvents();
                    return PaginaMostrada();
                },
                {}, true);
        }
    }

    // The bytes each field of the page writes, learnt on a window of its own: each field
    // stepped once and left; the bytes it changed, but the map's check sums.
    TBytesDosCampos aprenderCampos(const std::function<QWidget *()> &abrir, const std::function<void()> &preparar)
    {
        TBytesDosCampos r;
        JanelaNova();
        if (HasFatalFailure()) return r;
        if (preparar) preparar();
        ModalScript modal;
        modal.otherwise([](QDialog *) { return int(QDialog::Rejected); });
        QWidget *pagina = abrir();
        if (!pagina) return r;
        for (TEuEdit *c : pagina->findChildren<TEuEdit *>()) {
            if (!MapaAtual() || !pagina->isVisible()) break;
            if (!c->isVisible() || !c->isEnabled() || c->isReadOnly() || c->focusPolicy() == Qt::NoFocus ||
                c->objectName().isEmpty() || r.contains(c->objectName()))
                continue;
            c->window()->activateWindow();
            (void)QTest::qWaitForWindowActive(c->window(), 2000);
            c->setFocus(Qt::TabFocusReason);
            const QString texto = c->text();
            const TImagem antes = ImagemDoMapa();
            QTest::keyClick(c, Qt::Key_Up);
            if (c->text() == texto) QTest::keyClick(c, Qt::Key_Down);
            if (c->text() == texto) continue;
            QTest::keyClick(c, Qt::Key_Tab);
            QApplication::processEvents();
            const TImagem depois = ImagemDoMapa();
            if (depois.Mapa != antes.Mapa || depois.Bytes.size() != antes.Bytes.size()) continue;
            QList<qsizetype> &bytes = r[c->objectName()];
            for (qsizetype i = 0; i < antes.Bytes.size(); ++i)
                if (antes.Bytes[i] != depois.Bytes[i] && !BytesDeTodos().contains(i)) bytes << i;
        }
        return r;
    }

    // Sessoes() sessions of the page, each in a new window; preparar runs before the page
    // opens. With the window's acts, each session's map arrives its own way.
    void Percorrer(const QString &pagina, const std::function<QWidget *()> &abrir,
                   const std::function<void()> &preparar = {}, bool atosDaJanela = false)
    {
        if (!PaginaEscolhida(pagina)) return;
        static QHash<QString, TBytesDosCampos> aprendidos;
        if (!aprendidos.contains(pagina)) aprendidos[pagina] = aprenderCampos(abrir, preparar);
        if (HasFatalFailure()) return;
        const TBytesDosCampos &bytes = aprendidos[pagina];
        for (const uint64_t semente : Sementes(pagina)) {
            std::printf("macaco: page %s, seed %llu (replay: ZX_MACACO_SEMENTE=%llu ZX_MACACO_PAGINA=%s)\n",
                        qPrintable(pagina), static_cast<unsigned long long>(semente),
                        static_cast<unsigned long long>(semente), qPrintable(pagina));
            std::fflush(stdout);
            for (int s = 0; s < Sessoes(); ++s) {
                const uint64_t daSessao = SementeDaSessao(semente, pagina, s);
                const auto chegada = TChegada(atosDaJanela ? TSorteio(~daSessao).Ate(int(std::size(kChegadas))) : 2);
                const QString nome = QStringLiteral("page %1, seed %2, session %3, the map %4")
                                         .arg(pagina)
                                         .arg(semente)
                                         .arg(s)
                                         .arg(QLatin1String(kChegadas[int(chegada)]));
                TRastro::Comecar(nome);
                JanelaNova(chegada);
                if (HasFatalFailure()) return;
                if (preparar) preparar();
                if (HasFatalFailure()) return;
                TJanelaDoMacaco daJanela;
                if (atosDaJanela)
                    daJanela = {janela.get(), {arquivoMapa, pasta.filePath(QStringLiteral("sessao.mzmbx"))}, pasta.path()};
                TMacaco macaco(daSessao, abrir, daJanela, &bytes);
                macaco.Rodar(kEventosPorSessao);
                if (!macaco.Falhas().isEmpty()) {
                    ADD_FAILURE() << nome.toStdString() << ": " << macaco.Falhas().join(u'\n').toStdString();
                    break;
                }
            }
        }
    }
};

// The map the pages are run on shows both banks of the quick adjustment.
TEST_F(Macaco, OMapaMostraAsDuasBancadas)
{
    JanelaNova();
    ModalScript semCaixas;
    MenuLateral(*janela)->Clicar(QStringLiteral("lbIJ_AjusteRapido"));
    QApplication::processEvents();
    ASSERT_NE(PaginaMostrada(), nullptr);
    for (const char *campo : {"edtAjusteRapidoBancada_A", "edtAjusteRapidoBancada_B"}) {
        SCOPED_TRACE(campo);
        auto *e = PaginaMostrada()->findChild<TEuEdit *>(QLatin1String(campo));
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->isVisible());
    }
}

// The monkey finds each fault it looks for, planted in a page of one control or two: a box
// shown from within another, a modal window run past the seam, and a field that writes
// the map as it is typed in, so the text it then refuses has already reached the map.
TEST_F(Macaco, AchaCadaFalhaPlantada)
{
    const auto comBotao = [](std::function<void()> clique) {
        auto *pagina = new QWidget;
        auto *botao = new QPushButton(QStringLiteral("Ir"), pagina);
        QObject::connect(botao, &QPushButton::clicked, pagina, std::move(clique));
        (new QVBoxLayout(pagina))->addWidget(botao);
        return pagina;
    };
    const struct {
        const char *nome;
        std::function<QWidget *()> pagina;
        const char *falha;
    } casos[] = {
        {"box over box",
         [&] {
             return comBotao([] {
                 QTimer::singleShot(0, [] { ShowWarning(QStringLiteral("dois")); });
                 ShowWarning(QStringLiteral("um"));
             });
         },
         "a box shown while another is open"},
        {"window past the seam",
         [&] {
             return comBotao([] {
                 QDialog fora;
                 fora.exec();
             });
         },
         "a modal window outside the modal seam"},
        {"typed text written as it is typed",
         [] {
             auto *pagina = new TEuForm;
             auto *campo = new TEuEdit(pagina);
             campo->SetDataType(dtInteger);
             // Whatever is typed reaches the map at once (its length, so every text counts).
             QObject::connect(campo, &QLineEdit::textChanged, pagina, [](const QString &t) {
                 MapaAtual()->Injecao.AjusteRapidoMapaPrincipalA = int(t.size());
             });
             auto *layout = new QVBoxLayout(pagina);
             layout->addWidget(campo);
             // Somewhere for Tab to take the focus.
             layout->addWidget(new QPushButton(QStringLiteral("Ok"), pagina));
             return static_cast<QWidget *>(pagina);
         },
         "the map changed with the refused text"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        TRastro::Comecar(QLatin1String(c.nome));
        std::unique_ptr<QWidget> pagina(c.pagina());
        pagina->resize(300, 120);
        TMacaco macaco(1, [&]() -> QWidget * {
            pagina->show();
            pagina->activateWindow();
            return QTest::qWaitForWindowActive(pagina.get()) ? pagina.get() : nullptr;
        });
        macaco.Rodar(3 * kEventosPorSessao);
        ASSERT_EQ(macaco.Falhas().size(), 1);
        EXPECT_TRUE(macaco.Falhas().first().startsWith(QLatin1String(c.falha))) << macaco.Falhas().first().toStdString();
    }
}

// The left menu's pages in two suites, which run side by side.
TEST_F(Macaco, PaginasDosMapasDoMenuLateral)
{
    PercorrerMenu({TGrupoMenu::GeradorMapa, TGrupoMenu::Injecao, TGrupoMenu::Ignicao});
}

class MacacoNosAjustes : public Macaco {};

TEST_F(MacacoNosAjustes, PaginasDeAjustesEConfiguracoesDoMenuLateral)
{
    PercorrerMenu({TGrupoMenu::AjustesAdicionais, TGrupoMenu::Configuracoes, TGrupoMenu::Alertas,
                   TGrupoMenu::EntradasESaidas, TGrupoMenu::SensoresECalibracoes});
}

// Bursts on the grids that open a value dialog from a typed key, through the X server, and
// in fields (the quick adjustment's): the suite runs on the virtual display.
class MacacoRajadas : public Macaco {};

TEST_F(MacacoRajadas, GradesDosDialogosDeValor)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "the bursts need an X display";
    const QScopedValueRollback<int> rajadas(g_pesoRajada, 60);
    for (const char *nome : {"lbIJ_MapaInjecaoPrincipal", "lbIJ_CorrecaoTempMotor", "lbIJ_AjusteRapido"}) {
        Percorrer(QLatin1String(nome), [this, nome]() -> QWidget * {
            MenuLateral(*janela)->Clicar(QLatin1String(nome));
            QApplication::processEvents();
            return PaginaMostrada();
        });
    }
}

TEST_F(Macaco, GeradorDeMapa)
{
    Percorrer(
        QStringLiteral("gerador"),
        [this]() -> QWidget * {
            janela->btnNovo->click();
            QApplication::processEvents();
            return PaginaMostrada();
        },
        {}, true);
}

TEST_F(Macaco, EscalaDePressao)
{
    Percorrer(QStringLiteral("escala"), [this]() -> QWidget * {
        QTest::keyClick(janela.get(), Qt::Key_F2);
        auto *escala = janela->findChild<TFormConfigEscalaPressao *>();
        if (!escala || !escala->isVisible()) return nullptr;
        escala->activateWindow();
        if (!QTest::qWaitForWindowActive(escala)) return nullptr;
        return escala;
    });
}

TEST_F(Macaco, PaginasDaJanelaDeGrafico)
{
    const QString gravacao = corrida(QStringLiteral("logs"));
    QPointer<TMDIChild> grafico;
    const auto preparar = [&] {
        janela->pgPrincipal->setCurrentWidget(janela->tbDatalogger);
        grafico = abrir(gravacao);
        ASSERT_NE(grafico, nullptr);
    };
    const auto pagina = [&](QAbstractButton *botao, bool TMDIChild::*ativa) -> QWidget * {
        if (!grafico) return nullptr;
        if (!(grafico->*ativa)) botao->click();
        QApplication::processEvents();
        return grafico->pagMestre->currentWidget();
    };
    Percorrer(QStringLiteral("grafico_controle"),
              [&] { return pagina(janela->btnLoggerControleLargada, &TMDIChild::ControleAtivo); }, preparar);
    Percorrer(QStringLiteral("grafico_detalhes"),
              [&] { return pagina(janela->btnInformacoesLogger, &TMDIChild::InformacoesAtivo); }, preparar);
}

} // namespace
