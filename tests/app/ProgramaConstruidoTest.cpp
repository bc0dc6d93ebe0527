// The built program itself, as a tuner starts it on a desktop (the virtual display, its
// window manager): a map file given on the command line, the about box closed with Escape,
// a click on a cell of the main fuel map, "5" then Escape and "2" then Enter each typed as
// one burst, the map saved with the tool bar's button and the program closed by its frame.
// "5" and Escape ended the program at once; "2" and Enter brought up its exit question by
// itself. Where the program draws the cell and the save button is read from a window of
// this process built the same way, maximised on the same screen first.

#include "ClientDataSet.h"
#include "JanelaDeLeitura.h"
#include "TecladoX.h"
#include "uArquivosMapa.h"
#include "uFormIJMapBancadaA.h"
#include "uJanelaMapa.h"
#include "uTabelaEditor.h"
#include "uTextosComuns.h"
#include "uTextosMapa.h"

#include <xcb/xcb.h>

#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

template <typename T>
using TResposta = std::unique_ptr<T, decltype(&std::free)>;

// The screen's top-level windows as the window manager lists them (those of the process
// Pid), on a display connection of the test's own.
class TJanelasNaTela {
public:
    qint64 Pid = 0;

    TJanelasNaTela() : m_c(xcb_connect(nullptr, nullptr))
    {
        m_raiz = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        // The windows created on the screen.
        const uint32_t mascara = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, m_raiz, XCB_CW_EVENT_MASK, &mascara);
        xcb_flush(m_c);
    }
    ~TJanelasNaTela() { xcb_disconnect(m_c); }

    bool Gerenciada(xcb_window_t w) const { return Propriedade(m_raiz, Atomo("_NET_CLIENT_LIST")).contains(w); }
    // The managed windows of the process.
    QList<xcb_window_t> Janelas() const
    {
        QList<xcb_window_t> r;
        for (const uint32_t w : Propriedade(m_raiz, Atomo("_NET_CLIENT_LIST")))
            if (const auto p = Propriedade(w, Atomo("_NET_WM_PID")); !p.isEmpty() && p[0] == uint32_t(Pid)) r << w;
        return r;
    }
    // Its main window: a normal window, the transient of none.
    xcb_window_t Principal() const
    {
        for (const xcb_window_t w : Janelas())
            if (Propriedade(w, Atomo("WM_TRANSIENT_FOR")).isEmpty() &&
                Propriedade(w, Atomo("_NET_WM_WINDOW_TYPE")).value(0) == Atomo("_NET_WM_WINDOW_TYPE_NORMAL"))
                return w;
        return 0;
    }
    // Its boxes (the about box, a value dialog, a question), by their titles.
    QMap<xcb_window_t, QString> Caixas() const
    {
        QMap<xcb_window_t, QString> r;
        for (const xcb_window_t w : Janelas())
            if (Propriedade(w, Atomo("_NET_WM_WINDOW_TYPE")).contains(Atomo("_NET_WM_WINDOW_TYPE_DIALOG")))
                r.insert(w, Titulo(w));
        return r;
    }
    QString Titulo(xcb_window_t w) const
    {
        TResposta<xcb_get_property_reply_t> r(
            xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, w, Atomo("_NET_WM_NAME"), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr),
            &std::free);
        if (!r) return {};
        return QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(r.get())), xcb_get_property_value_length(r.get()));
    }
    // The window the keyboard's keys go to.
    xcb_window_t Foco() const
    {
        TResposta<xcb_get_input_focus_reply_t> r(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr), &std::free);
        return r ? r->focus : 0;
    }
    // Maximised, and already at that size: the manager marks the window maximised before it
    // resizes it, so only the window with its frame filling the work area is done.
    bool Maximizada(xcb_window_t w) const
    {
        const auto estado = Propriedade(w, Atomo("_NET_WM_STATE"));
        if (!estado.contains(Atomo("_NET_WM_STATE_MAXIMIZED_VERT")) || !estado.contains(Atomo("_NET_WM_STATE_MAXIMIZED_HORZ")))
            return false;
        const auto moldura = Propriedade(w, Atomo("_NET_FRAME_EXTENTS")); // left, right, top, bottom
        const auto trabalho = Propriedade(m_raiz, Atomo("_NET_WORKAREA"));  // x, y, width, height
        const QRect a = Area(w);
        return moldura.size() >= 4 && trabalho.size() >= 4 && a.width() + int(moldura[0] + moldura[1]) == int(trabalho[2]) &&
               a.height() + int(moldura[2] + moldura[3]) == int(trabalho[3]);
    }
    // The window's inside, on the screen.
    QRect Area(xcb_window_t w) const
    {
        TResposta<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, w), nullptr), &std::free);
        TResposta<xcb_translate_coordinates_reply_t> t(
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
        e.type = Atomo("_NET_CLOSE_WINDOW");
        e.data.data32[1] = 2; // from a pager: the manager acts at once
        xcb_send_event(m_c, 0, m_raiz, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&e));
        xcb_flush(m_c);
    }

    // From here on, the windows the program creates are followed.
    void Seguir(xcb_window_t principal)
    {
        Ler();
        // Every window of a client has an id of the client's own range.
        m_base = principal & ~xcb_get_setup(m_c)->resource_id_mask;
    }
    // From here on, the windows that go are counted.
    void Marcar()
    {
        Ler();
        m_criadas.clear();
    }
    // The program has created windows since the mark (not tooltips or menus), and every one
    // is gone again: the boxes it opened have closed, and the handlers that opened them have
    // returned. (Their destruction reaches the screen's root only when the window manager
    // has let them go first: whether they exist is asked.)
    bool Fecharam(int ms = 10000)
    {
        return QTest::qWaitFor(
            [&] {
                Ler();
                return !m_criadas.isEmpty() &&
                       std::none_of(m_criadas.cbegin(), m_criadas.cend(), [&](xcb_window_t w) { return Existe(w); });
            },
            ms);
    }

private:
    xcb_atom_t Atomo(const char *nome) const
    {
        if (const auto a = m_atomos.constFind(nome); a != m_atomos.cend()) return *a;
        TResposta<xcb_intern_atom_reply_t> r(
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(strlen(nome)), nome), nullptr), &std::free);
        return m_atomos[nome] = r ? r->atom : 0;
    }
    QList<uint32_t> Propriedade(xcb_window_t w, xcb_atom_t a) const
    {
        TResposta<xcb_get_property_reply_t> r(
            xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, w, a, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr),
            &std::free);
        QList<uint32_t> v;
        if (!r || r->format != 32) return v;
        const auto *p = static_cast<const uint32_t *>(xcb_get_property_value(r.get()));
        for (int i = 0; i < xcb_get_property_value_length(r.get()) / 4; ++i) v << p[i];
        return v;
    }
    bool Existe(xcb_window_t w) const
    {
        xcb_generic_error_t *erro = nullptr;
        TResposta<xcb_get_window_attributes_reply_t> r(
            xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, w), &erro), &std::free);
        std::free(erro);
        return r != nullptr;
    }
    void Ler()
    {
        while (TResposta<xcb_generic_event_t> e{xcb_poll_for_event(m_c), &std::free}) {
            const int tipo = e->response_type & 0x7f;
            if (tipo == XCB_CREATE_NOTIFY) {
                const auto *c = reinterpret_cast<const xcb_create_notify_event_t *>(e.get());
                if (m_base && !c->override_redirect && (c->window & ~xcb_get_setup(m_c)->resource_id_mask) == m_base)
                    m_criadas << c->window;
            }
        }
    }

    xcb_connection_t *m_c;
    xcb_window_t m_raiz = 0;
    uint32_t m_base = 0;
    QList<xcb_window_t> m_criadas;
    mutable QHash<QByteArray, xcb_atom_t> m_atomos;
};

// The blocks a map file stores: the image, then the complementary map.
QByteArray BlocosDoArquivo(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    TClientDataSet cds;
    cds.LoadFromBytes(f.readAll());
    cds.First();
    return cds.FieldByName(QStringLiteral("RX_Mapa_00"))->AsBytes() + cds.FieldByName(QStringLiteral("RX_Mapa_04"))->AsBytes();
}

class ProgramaConstruido : public TJanelaDeLeitura {};

TEST_F(ProgramaConstruido, TeclasRapidasNumaCelulaSoAgemNoDialogo)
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

    // The same window here, maximised by the window manager as the program's is, on the same
    // map: where the cell and "Salvar" are. Then it goes, before the program starts.
    TJanelasNaTela x;
    ASSERT_TRUE(janela->Ganchos.AbrirMapa(arquivo));
    ASSERT_TRUE(janela->Ganchos.AbrirMapaInjecao);
    janela->Ganchos.AbrirMapaInjecao();
    janela->showMaximized();
    const xcb_window_t medida = xcb_window_t(janela->winId());
    ASSERT_TRUE(QTest::qWaitFor([&] { return x.Maximizada(medida) && janela->size() == x.Area(medida).size(); }));
    const QSize tamanho = janela->size();
    auto *pagina = janela->findChild<TformMapBancadaA *>();
    ASSERT_NE(pagina, nullptr);
    ASSERT_TRUE(pagina->isVisible());
    TGradeTabela *g = pagina->GridA;
    const QRect retangulo = g->visualRect(g->model()->index(0, 5));
    const QPoint celula = g->viewport()->mapTo(janela.get(), retangulo.center());
    // A point of the cell clear of its text, and its colour once the cell is selected.
    const QPoint fundo = g->viewport()->mapTo(janela.get(), QPoint(retangulo.left() + 3, retangulo.center().y()));
    const auto cor = [&] { return janela->grab(QRect(fundo, QSize(1, 1))).toImage().pixel(0, 0); };
    const QRgb naoSelecionada = cor();
    g->MoverPara(5);
    const QRgb selecionada = cor();
    ASSERT_NE(selecionada, naoSelecionada);
    ASSERT_TRUE(janela->btnSalvar->isVisible());
    const QPoint salvar = janela->btnSalvar->mapTo(janela.get(), janela->btnSalvar->rect().center());
    janela->hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !x.Gerenciada(medida); }));

    QProcess programa;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZEMBRAX_HOME"), home.path());
    env.insert(QStringLiteral("ZEMBRAX_DATA"), dados.path());
    // The file types the program registers at start go to its own home.
    for (const char *v : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        env.insert(QLatin1String(v), home.path());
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
    x.Pid = programa.processId();
    const auto vivo = [&] { return programa.state() == QProcess::Running; };
    xcb_window_t principal = 0;
    // The program's main window has the keyboard and no box is open.
    const auto pronto = [&](const char *passo) {
        SCOPED_TRACE(passo);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !vivo() || (x.Caixas().isEmpty() && x.Foco() == principal); }, 10000));
        ASSERT_TRUE(vivo()) << "the program ended";
        ASSERT_TRUE(x.Caixas().isEmpty()) << "a box stayed open: " << x.Caixas().values().join(u'|').toStdString();
        ASSERT_EQ(x.Foco(), principal) << "the main window lost the keyboard";
    };
    // The one box open has the keyboard and this title.
    const auto caixa = [&](const QString &titulo) {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const auto caixas = x.Caixas();
                return !vivo() || (caixas.size() == 1 && caixas.first() == titulo && x.Foco() == caixas.firstKey());
            },
            30000))
            << "not the one box \"" << titulo.toStdString() << "\" with the keyboard: "
            << x.Caixas().values().join(u'|').toStdString();
        ASSERT_TRUE(vivo()) << "the program ended";
    };
    // Keys typed on the main window open a box that closes again, and the program goes on.
    const auto teclas = [&](const QString &rajada, const char *passo) {
        SCOPED_TRACE(passo);
        x.Marcar();
        ASSERT_TRUE(teclado.Rajada(rajada));
        EXPECT_TRUE(x.Fecharam()) << "no box came and went";
        pronto(passo);
    };

    // The main window, maximised as this one was, then the about box the program shows a
    // moment later.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            principal = x.Principal();
            return !vivo() || (principal && x.Maximizada(principal));
        },
        30000) && vivo())
        << "the program's window never showed";
    const QRect area = x.Area(principal);
    ASSERT_EQ(area.size(), tamanho) << "the program's window is not the size measured";
    x.Seguir(principal);
    ASSERT_NO_FATAL_FAILURE(caixa(Traduzir(txtInformacoes, tBR)));
    ASSERT_TRUE(teclado.Rajada(QStringLiteral("\x1b")));
    ASSERT_NO_FATAL_FAILURE(pronto("the about box closed"));

    // A click on the cell, then each burst: its dialog comes and goes, and the program goes
    // on with its window alone.
    ASSERT_TRUE(teclado.Clique(area.topLeft() + celula));
    // The tuner types once he sees the cell selected.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return QGuiApplication::primaryScreen()->grabWindow(0, area.x() + fundo.x(), area.y() + fundo.y(), 1, 1).toImage().pixel(0, 0) ==
                   selecionada;
        },
        10000))
        << "the cell clicked never showed selected";
    ASSERT_NO_FATAL_FAILURE(teclas(QStringLiteral("5\x1b"), "5 then Escape"));
    ASSERT_NO_FATAL_FAILURE(teclas(QStringLiteral("2\r"), "2 then Enter"));

    // Saved by the tool bar's button, "Sim" to its question and to the page's; then closed
    // by the frame's button, with nothing more asked.
    x.Marcar();
    ASSERT_TRUE(teclado.Clique(area.topLeft() + salvar));
    ASSERT_NO_FATAL_FAILURE(caixa(Traduzir(txtSalvarMapaNoPC, tBR)));
    ASSERT_TRUE(teclado.Rajada(QStringLiteral("\r")));
    ASSERT_NO_FATAL_FAILURE(caixa(Traduzir(txtCaptionConfirmacao, tBR)));
    ASSERT_TRUE(teclado.Rajada(QStringLiteral("\r")));
    EXPECT_TRUE(x.Fecharam()) << "a question stayed";
    ASSERT_NO_FATAL_FAILURE(pronto("the save"));
    // The notice of the save fades by itself: then the main window is alone, and the frame's
    // close button ends the program with nothing more asked. (Qt 6.4 now and then drops the
    // window manager's close, a plain Qt program as well: a tuner clicks again.)
    ASSERT_TRUE(QTest::qWaitFor([&] { return x.Janelas() == QList<xcb_window_t>{principal}; }, 10000));
    for (int clique = 0; clique < 3 && vivo(); ++clique) {
        x.Fechar(principal);
        if (programa.waitForFinished(3000)) break;
        ASSERT_TRUE(x.Caixas().isEmpty()) << "the program asked on closing: " << x.Caixas().values().join(u'|').toStdString();
    }
    ASSERT_FALSE(vivo()) << "the program stayed open";
    EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programa.exitCode(), 0);

    // 2,000 ms is 1887 ticks of 1.06 us, in bank A's sixth cell; nothing else changed but
    // the image's check byte.
    const QByteArray antes = BlocosDoArquivo(copia), depois = BlocosDoArquivo(arquivo);
    ASSERT_EQ(antes.size(), TArquivosMapa::TamanhoBloco00 + TArquivosMapa::TamanhoBloco04);
    ASSERT_EQ(depois.size(), antes.size());
    const int celulaA = 510 + 2 * 5, verificacao = TArquivosMapa::TamanhoBloco00 - 1;
    EXPECT_EQ(uint8_t(depois[celulaA]) | uint8_t(depois[celulaA + 1]) << 8, 1887);
    EXPECT_TRUE(CksBate(depois, 0));
    for (int i = 0; i < depois.size(); ++i)
        if (i != celulaA && i != celulaA + 1 && i != verificacao) EXPECT_EQ(depois[i], antes[i]) << "byte " << i;
}

} // namespace
