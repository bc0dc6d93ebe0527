// A seeded monkey: on each page a tuner edits (every entry of the left menu, on a map whose
// fuel banks are independent so the quick adjustment shows bank A and bank B; the base-map
// generator; F2's pressure-scale calculator; a chart window's two pages) it sends events
// drawn from what a tuner does: digits, "+", "-", both separators, letters, Tab,
// Shift+Tab, Enter, Escape, the arrows, Backspace, clicks on the page's controls and on
// the page, and a field's right-click menu (paste, delete, undo, select all). Every box is
// answered through the modal seam. It fails on a crash or a sanitizer report (the
// process ends), a box shown while another box is open, a modal window outside the seam,
// and a map byte written from a text that was refused.
//
// Each session is a window of its own with the page just opened, so a page's run replays
// alone from its seed. The run prints its seed. ZX_MACACO_SEMENTE=<n> runs that seed instead of
// the default ones, ZX_MACACO_PAGINA=<page> one page (a left-menu entry's name,
// "gerador", "escala", "grafico_controle" or "grafico_detalhes"), ZX_MACACO_NARRAR=1
// prints every event as it is sent. When a sanitizer ends the process, the last events
// are printed after its report.

#include "../ecu_image/MontarMapa.h"

#include "JanelaDeLeitura.h"
#include "EuDialogs.h"
#include "EuStdCtrlsEdit.h"
#include "uArquivosMapaJanela.h"
#include "uEuForm.h"
#include "uFormConfigEscalaPressao.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVBoxLayout>

#include <array>
#include <cstdio>
#include <functional>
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

// The seeds a normal run uses; each page and session draws its own from them.
constexpr uint64_t kSementesPadrao[] = {1};
constexpr int kSessoes = 3;          // windows per page, each with the page just opened
constexpr int kEventosPorSessao = 100;

QList<uint64_t> Sementes()
{
    bool ok = false;
    const uint64_t escolhida = qEnvironmentVariable("ZX_MACACO_SEMENTE").toULongLong(&ok);
    if (ok) return {escolhida};
    return QList<uint64_t>(std::begin(kSementesPadrao), std::end(kSementesPadrao));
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
    const TList<uint8_t> rx = mapa->RX;
    const int versaoManager = mapa->VersaoManager;
    TBlocosMapa blocos;
    TImagem imagem{mapa, {}};
    try {
        mapa->Salvar(blocos);
        imagem.Bytes = ImagemRX(*mapa) + blocos.xMap_04;
    } catch (const std::exception &e) {
        imagem.Bytes = QByteArray("no encoding: ") + e.what();
    }
    mapa->RX = rx;
    mapa->VersaoManager = versaoManager;
    return imagem;
}

QString Diferencas(const TImagem &antes, const TImagem &depois)
{
    if (antes.Mapa != depois.Mapa) return QStringLiteral("the map was replaced");
    QStringList d;
    const qsizetype n = std::min(antes.Bytes.size(), depois.Bytes.size());
    for (qsizetype i = 0; i < n && d.size() < 8; ++i)
        if (antes.Bytes[i] != depois.Bytes[i])
            d << QStringLiteral("byte %1: %2 -> %3").arg(i).arg(uint8_t(antes.Bytes[i])).arg(uint8_t(depois.Bytes[i]));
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
    CliqueControle, CliqueNaPagina, CliqueDuplo, MenuDoCampo,
};

// How often a tuner does each.
constexpr std::pair<TTipoEvento, int> kPesos[] = {
    {TTipoEvento::Digito, 20},        {TTipoEvento::Mais, 4},       {TTipoEvento::Menos, 6},
    {TTipoEvento::Virgula, 3},        {TTipoEvento::Ponto, 3},      {TTipoEvento::Letra, 3},
    {TTipoEvento::Tab, 9},            {TTipoEvento::ShiftTab, 4},   {TTipoEvento::Enter, 4},
    {TTipoEvento::Escape, 2},         {TTipoEvento::Seta, 6},       {TTipoEvento::Backspace, 4},
    {TTipoEvento::CliqueControle, 9}, {TTipoEvento::CliqueNaPagina, 4}, {TTipoEvento::CliqueDuplo, 1},
    {TTipoEvento::MenuDoCampo, 4},
};

// What a tuner may have copied before pasting.
const char *const kColados[] = {"5", "-", "5-", "1,5", "2.5", "510", "abc", "", " 12 ", "-0", "99999999999", "+3", "1e3"};
// The field menu's actions a tuner picks, by Qt's own source texts (the menu shows them translated).
// Select All last: a read-only field offers only that one.
const char *const kAcoesDoMenu[] = {"&Paste", "Delete", "&Undo", "Select All"};

class TMacaco {
public:
    // abrir shows the page and returns its root (nullptr: it did not open); the monkey
    // calls it again whenever the page has left the screen.
    TMacaco(uint64_t semente, std::function<QWidget *()> abrir) : m_sorteio(semente), m_abrir(std::move(abrir))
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
            if (!m_raiz || !m_raiz->isVisible()) {
                TRastro::Anotar(QStringLiteral("open the page"));
                m_raiz = m_abrir();
                if (!m_raiz || !m_raiz->isVisible()) {
                    Falhar(QStringLiteral("the page did not open"));
                    break;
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
        int total = 0;
        for (const auto &p : kPesos) total += p.second;
        int r = m_sorteio.Ate(total);
        for (const auto &p : kPesos) {
            if (r < p.second) return p.first;
            r -= p.second;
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
        // A read-only field's menu only selects and copies; so does a field that only steps.
        const auto *edit = qobject_cast<const TEuEdit *>(campo);
        const int acoes = campo->isReadOnly() || (edit && edit->SoPassos()) ? 1 : int(std::size(kAcoesDoMenu));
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
    }

    void FecharMenus()
    {
        for (int i = 0; i < 5 && QApplication::activePopupWidget(); ++i) QApplication::activePopupWidget()->close();
    }

    void Vigiar()
    {
        if (QWidget *m = QApplication::activeModalWidget(); m && !m_respondendo.contains(m)) {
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
        if (mensagem && !m_caixaAberta.isEmpty())
            Falhar(QStringLiteral("a box shown while another is open: \"%1\" over \"%2\"")
                       .arg(SemQuebras(caixa.text), SemQuebras(m_caixaAberta)));
        if (mensagem) VerificarRecusa(caixa.text);
        const QScopedValueRollback<QString> aberta(m_caixaAberta, mensagem ? caixa.text : m_caixaAberta);
        m_respondendo << d;
        // While exec() shows a box, the program's posted events and timers run.
        QCoreApplication::processEvents();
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

    // A box that refuses a field's text: the map is as it was before the tuner began typing it.
    void VerificarRecusa(const QString &texto)
    {
        const TImagem agora = ImagemDoMapa();
        for (TEuEdit *c : Campos()) {
            const QString recusa = c->Recusa();
            if (recusa.isEmpty() || !texto.contains(recusa)) continue;
            TDigitacao *d = Digitacao(c);
            if (d) d->Recusado = true;
            const TImagem &antes = d ? d->Antes : m_antes;
            if (agora != antes)
                Falhar(QStringLiteral("the map changed with the refused text \"%1\" of %2: %3")
                           .arg(c->text(), Nome(c), Diferencas(antes, agora)));
        }
    }

    // The map as the field last saw it while its text was the program's (after each event,
    // and as the focus reaches it): where the tuner's typing in it begins. What the event did
    // before (another field applied as the focus left it) is no part of that typing; what
    // the page does as the text changes is.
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
            QObject::connect(c, &QLineEdit::textChanged, &m_contexto, [this, c] {
                if (!c->Digitado() || Digitacao(c)) return;
                const TLimpo *l = Limpo(c);
                m_digitacoes.push_back({c, l ? l->Imagem : m_antes, c->text(), false});
            });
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
    // writes the field (loaded, applied, stepped). What an event changed in the map while a
    // field's text stayed as it was, another act changed: the field's copy takes it.
    void Digitados()
    {
        const TImagem depois = ImagemDoMapa();
        if (depois != m_antes) TRastro::Anotar(QStringLiteral("  the map changed: ") + Diferencas(m_antes, depois));
        std::erase_if(m_digitacoes, [](const TDigitacao &d) { return !d.Campo || !d.Campo->Digitado(); });
        for (TEuEdit *c : Campos()) {
            if (!c->Digitado()) {
                GuardarLimpo(c, depois);
                continue;
            }
            TDigitacao *d = Digitacao(c);
            if (!d) {
                m_digitacoes.push_back({c, m_antes, c->text(), false});
                continue;
            }
            if (d->Recusado) {
                if (!c->Recusa().isEmpty() && depois != d->Antes)
                    Falhar(QStringLiteral("the map changed after the text \"%1\" of %2 was refused: %3")
                               .arg(c->text(), Nome(c), Diferencas(d->Antes, depois)));
            } else if (c->text() == d->Texto) {
                Absorver(d->Antes, depois);
            }
            d->Texto = c->text();
            d->Recusado = false;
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
    QPointer<QWidget> m_raiz;
    QObject m_contexto;
    QTimer m_vigia;
    ModalScript m_modal;
    QList<QDialog *> m_respondendo;
    std::vector<TLimpo> m_limpos;
    bool m_focoSeguido = false;
    QString m_caixaAberta; // the text of the box being answered
    QString m_acaoDoMenu;  // the field menu's action to pick, while its menu is awaited
    TImagem m_antes;       // the map before the event being sent
    std::vector<TDigitacao> m_digitacoes;
    QStringList m_falhas;
};

// ---- the pages ----------------------------------------------------------------------------------

class Macaco : public TJanelaDeLeitura {
protected:
    QString arquivoMapa;

    void SetUp() override
    {
        TJanelaDeLeitura::SetUp();
        // Multipoint injection with independent banks: the quick adjustment shows bank A and bank B.
        auto mapa = MontarMapa(ImagemPadrao());
        mapa->Configuracoes.TipoInjecao = tpMultiponto;
        mapa->Configuracoes.TipoBancada = tpAB_Independentes;
        DefinirMapaAtual(std::move(mapa));
        arquivoMapa = pasta.filePath(QStringLiteral("bancadas.mzmbx"));
        ASSERT_TRUE(janela->ArquivosMapa->Arquivos().SalvarAlteracoesMapa(arquivoMapa, true));
    }

    // A window of its own, the map read from its file.
    void JanelaNova()
    {
        TJanelaDeLeitura::TearDown();
        TJanelaDeLeitura::SetUp();
        ASSERT_TRUE(janela->Ganchos.AbrirMapa(arquivoMapa));
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    }

    QWidget *PaginaMostrada() const
    {
        QWidget *p = janela->JvMestre->currentWidget();
        return p == janela->jvPagePrincipal ? nullptr : p;
    }

    // kSessoes sessions of the page, each in a new window; preparar runs before the page opens.
    void Percorrer(const QString &pagina, const std::function<QWidget *()> &abrir,
                   const std::function<void()> &preparar = {})
    {
        if (!PaginaEscolhida(pagina)) return;
        for (const uint64_t semente : Sementes()) {
            std::printf("macaco: page %s, seed %llu (replay: ZX_MACACO_SEMENTE=%llu ZX_MACACO_PAGINA=%s)\n",
                        qPrintable(pagina), static_cast<unsigned long long>(semente),
                        static_cast<unsigned long long>(semente), qPrintable(pagina));
            std::fflush(stdout);
            for (int s = 0; s < kSessoes; ++s) {
                const QString nome = QStringLiteral("page %1, seed %2, session %3").arg(pagina).arg(semente).arg(s);
                TRastro::Comecar(nome);
                JanelaNova();
                if (HasFatalFailure()) return;
                if (preparar) preparar();
                if (HasFatalFailure()) return;
                TMacaco macaco(SementeDaSessao(semente, pagina, s), abrir);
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

TEST_F(Macaco, CadaPaginaDoMenuLateral)
{
    for (const TEntradaMenu &e : EntradasMenu()) {
        const QString nome = QLatin1String(e.Nome);
        Percorrer(nome, [this, nome]() -> QWidget * {
            MenuLateral(*janela)->Clicar(nome);
            QApplication::processEvents();
            return PaginaMostrada();
        });
    }
}

TEST_F(Macaco, GeradorDeMapa)
{
    Percorrer(QStringLiteral("gerador"), [this]() -> QWidget * {
        janela->btnNovo->click();
        QApplication::processEvents();
        return PaginaMostrada();
    });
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
