// The built program itself, as a tuner starts it on a desktop (the virtual display, its
// window manager): a map file given on the command line, a click on a cell of the main
// fuel map, "5" then Escape and "2" then Enter each typed as one burst, the map saved and
// the program closed. "5" and Escape ended the program at once; "2" and Enter brought up
// its exit question by itself. Where the program draws the cell and the save button is
// read from a window of this process built the same way, at the program's window's size.

#include "BytesDoMapa.h"
#include "JanelaDeLeitura.h"
#include "TecladoX.h"
#include "uFormIJMapBancadaA.h"
#include "uTabelaEditor.h"

#include <xcb/xcb.h>

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The program's top-level windows as the window manager lists them, on a display connection
// of the test's own.
class TJanelasDoProcesso {
public:
    explicit TJanelasDoProcesso(qint64 pid) : m_pid(pid), m_c(xcb_connect(nullptr, nullptr))
    {
        m_raiz = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        m_lista = Atomo("_NET_CLIENT_LIST");
        m_pidAtomo = Atomo("_NET_WM_PID");
        m_ativa = Atomo("_NET_ACTIVE_WINDOW");
        m_fechar = Atomo("_NET_CLOSE_WINDOW");
    }
    ~TJanelasDoProcesso() { xcb_disconnect(m_c); }

    // The managed windows of the process, in the order the manager took them.
    QList<xcb_window_t> Janelas() const
    {
        QList<xcb_window_t> r;
        for (const uint32_t w : Propriedade(m_raiz, m_lista))
            if (const auto p = Propriedade(w, m_pidAtomo); !p.isEmpty() && p[0] == uint32_t(m_pid)) r << w;
        return r;
    }
    xcb_window_t Ativa() const
    {
        const auto a = Propriedade(m_raiz, m_ativa);
        return a.isEmpty() ? 0 : a[0];
    }
    // The window's inside, on the screen.
    QRect Area(xcb_window_t w) const
    {
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(
            xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, w), nullptr), &std::free);
        std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> t(
            xcb_translate_coordinates_reply(m_c, xcb_translate_coordinates(m_c, w, m_raiz, 0, 0), nullptr), &std::free);
        if (!g || !t) return {};
        return QRect(t->dst_x, t->dst_y, g->width, g->height);
    }
    // Closes the window as its frame's close button does.
    void Fechar(xcb_window_t w)
    {
        xcb_client_message_event_t e = {};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = w;
        e.type = m_fechar;
        e.data.data32[1] = 2; // from a pager: the manager acts at once
        xcb_send_event(m_c, 0, m_raiz, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&e));
        xcb_flush(m_c);
    }

private:
    xcb_atom_t Atomo(const char *nome) const
    {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(strlen(nome)), nome), nullptr), &std::free);
        return r ? r->atom : 0;
    }
    QList<uint32_t> Propriedade(xcb_window_t w, xcb_atom_t a) const
    {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> r(
            xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, w, a, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr),
            &std::free);
        QList<uint32_t> v;
        if (!r || r->format != 32) return v;
        const auto *p = static_cast<const uint32_t *>(xcb_get_property_value(r.get()));
        for (int i = 0; i < xcb_get_property_value_length(r.get()) / 4; ++i) v << p[i];
        return v;
    }

    qint64 m_pid;
    xcb_connection_t *m_c;
    xcb_window_t m_raiz = 0;
    xcb_atom_t m_lista = 0, m_pidAtomo = 0, m_ativa = 0, m_fechar = 0;
};

class ProgramaConstruido : public TJanelaDeLeitura {};

TEST_F(ProgramaConstruido, DISABLED_TeclasRapidasNumaCelulaSoAgemNoDialogo)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "the program needs an X display";
    TTecladoX teclado;
    if (!teclado.Disponivel()) GTEST_SKIP() << "the X display has no XTEST";
    ASSERT_TRUE(QFile::exists(QStringLiteral(ZX_PROGRAMA)));

    // The map's file, and a copy kept as it was.
    QTemporaryDir home, dados;
    DefinirMapaAtual(MontarMapa(ImagemPadrao()));
    const QString arquivo = pasta.filePath(QStringLiteral("mapa.mzmbx"));
    const QString copia = pasta.filePath(QStringLiteral("copia.mzmbx"));
    ASSERT_TRUE(janela->ArquivosMapa->Arquivos().SalvarAlteracoesMapa(arquivo, true));
    ASSERT_TRUE(QFile::copy(arquivo, copia));
    // Portuguese chosen already: no language dialog (no update server: no update check).
    {
        QFile ini(home.filePath(QStringLiteral("Config.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Principal]\r\nIdioma=BR\r\nIdiomaInformado=1\r\n");
    }

    // This process's window stays out of the program's way until it is measured.
    janela->hide();
    QProcess programa;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZEMBRAX_HOME"), home.path());
    env.insert(QStringLiteral("ZEMBRAX_DATA"), dados.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    programa.setProcessEnvironment(env);
    programa.setProcessChannelMode(QProcess::ForwardedChannels);
    programa.start(QStringLiteral(ZX_PROGRAMA), {arquivo});
    ASSERT_TRUE(programa.waitForStarted());
    struct Fim {
        QProcess &p;
        ~Fim()
        {
            if (p.state() != QProcess::NotRunning) {
                p.kill();
                p.waitForFinished();
            }
        }
    } fim{programa};
    TJanelasDoProcesso x(programa.processId());
    const auto vivo = [&] { return programa.state() == QProcess::Running; };
    const auto so = [&](int n) { return QTest::qWaitFor([&] { return !vivo() || x.Janelas().size() == n; }, 20000) && vivo(); };

    // The splash, the main window, then the about box the program shows a moment later over
    // it, closed by its frame.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto j = x.Janelas();
            return !vivo() || (j.size() == 2 && x.Ativa() == j[1]);
        },
        30000) && vivo())
        << "the about box never showed over the program's window";
    const xcb_window_t principal = x.Janelas().first();
    x.Fechar(x.Janelas().value(1));
    ASSERT_TRUE(so(1)) << "the about box stayed";
    // Its size settles once the window manager has maximised it.
    QRect area;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QRect a = x.Area(principal);
            const bool estavel = a == area && a.width() > 1000;
            area = a;
            return estavel;
        },
        10000));

    // The same window here, at that size, on the same map: where the cell and "Salvar" are.
    ASSERT_TRUE(janela->Ganchos.AbrirMapa(arquivo));
    if (janela->Ganchos.AbrirMapaInjecao) janela->Ganchos.AbrirMapaInjecao();
    janela->show();
    janela->resize(area.size());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
    QApplication::processEvents();
    auto *pagina = janela->findChild<TformMapBancadaA *>();
    ASSERT_NE(pagina, nullptr);
    ASSERT_TRUE(pagina->isVisible());
    TGradeTabela *g = pagina->GridA;
    const QPoint celula = g->viewport()->mapTo(janela.get(), g->visualRect(g->model()->index(1, 5)).center());
    const QPoint salvar = janela->btnSalvar->mapTo(janela.get(), janela->btnSalvar->rect().center());
    janela->hide();

    // A burst's dialog comes and goes; the program goes on with its window alone.
    const auto rajada = [&](const QString &teclas) {
        EXPECT_TRUE(teclado.Rajada(teclas, 5));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !vivo() || x.Janelas().size() == 2; }, 5000)) << "no dialog showed";
        EXPECT_TRUE(so(1)) << "the program ended or kept a window open";
        EXPECT_EQ(x.Janelas().value(0), principal);
    };
    // The click gives the program's window the keyboard, as the window manager does it.
    ASSERT_TRUE(teclado.Clique(area.topLeft() + celula));
    ASSERT_TRUE(QTest::qWaitFor([&] { return x.Ativa() == principal; }, 10000));
    rajada(QStringLiteral("5\x1b"));
    ASSERT_TRUE(vivo());
    rajada(QStringLiteral("2\r"));
    ASSERT_TRUE(vivo());

    // Saved by the tool bar's button ("Sim" to its question), then closed: nothing more asked.
    ASSERT_TRUE(teclado.Clique(area.topLeft() + salvar));
    ASSERT_TRUE(so(2)) << "the save question never showed";
    ASSERT_TRUE(QTest::qWaitFor([&] { return x.Ativa() == x.Janelas().value(1); }, 10000));
    ASSERT_TRUE(teclado.Rajada(QStringLiteral("\r")));
    ASSERT_TRUE(so(1));
    x.Fechar(principal);
    ASSERT_TRUE(programa.waitForFinished(20000)) << "the program asked something on closing";
    EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programa.exitCode(), 0);

    // 2,000 ms is 1887 ticks of 1.06 us, in bank A's sixth cell; nothing else changed.
    ASSERT_TRUE(janela->Ganchos.AbrirMapa(copia));
    const QByteArray antes = BytesDoMapa(*MapaAtual());
    ASSERT_TRUE(janela->Ganchos.AbrirMapa(arquivo));
    const QByteArray depois = BytesDoMapa(*MapaAtual());
    ASSERT_EQ(depois.size(), antes.size());
    const int offset = 510 + 2 * 5;
    EXPECT_EQ(uint8_t(depois[offset]) | uint8_t(depois[offset + 1]) << 8, 1887);
    for (int i = 16; i < depois.size(); ++i)
        if (i != offset && i != offset + 1) EXPECT_EQ(depois[i], antes[i]) << "byte " << i;
}

} // namespace
