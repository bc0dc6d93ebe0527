/*
 * Asks the X server, over an xcb connection opened and closed per call, which window a top-level
 * widget is transient for and whether one top-level window is stacked above another; off the xcb
 * platform or without a connection these give 0 or false.
 */
#include "JanelasX.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

struct TLivre {
    void operator()(void *p) const { std::free(p); }
};
// xcb replies are malloc'd and freed by the caller, so they go through free.
template <typename T> using TResposta = std::unique_ptr<T, TLivre>;

struct TConexao {
    xcb_connection_t *c = nullptr;
    TConexao() : c(QGuiApplication::platformName() == QLatin1String("xcb") ? xcb_connect(nullptr, nullptr) : nullptr) {}
    ~TConexao()
    {
        if (c) xcb_disconnect(c);
    }
    bool ok() const { return c && !xcb_connection_has_error(c); }
};

// The child of the root window that holds w: w itself, or the frame a window manager put it in.
xcb_window_t DeCimo(xcb_connection_t *c, xcb_window_t w)
{
    for (;;) {
        TResposta<xcb_query_tree_reply_t> r(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
        // A missing reply stops the climb at the current window.
        if (!r || r->parent == r->root || r->parent == XCB_WINDOW_NONE) return w;
        w = r->parent;
    }
}

} // namespace

uint32_t JanelaX(QWidget *janela) { return uint32_t(janela->window()->winId()); }

uint32_t DonoNoServidorX(QWidget *janela)
{
    TConexao x;
    if (!x.ok()) return 0;
    // One 32-bit unit from offset 0: a single window ID.
    TResposta<xcb_get_property_reply_t> r(xcb_get_property_reply(
        x.c, xcb_get_property(x.c, 0, JanelaX(janela), XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!r || r->type != XCB_ATOM_WINDOW || xcb_get_property_value_length(r.get()) < 4) return 0;
    return *static_cast<const uint32_t *>(xcb_get_property_value(r.get()));
}

bool AcimaNoServidorX(QWidget *a, QWidget *b)
{
    TConexao x;
    if (!x.ok()) return false;
    const xcb_window_t ja = DeCimo(x.c, JanelaX(a)), jb = DeCimo(x.c, JanelaX(b));
    // The first screen's root: its children are the top-level windows or their frames.
    TResposta<xcb_query_tree_reply_t> r(
        xcb_query_tree_reply(x.c, xcb_query_tree(x.c, xcb_setup_roots_iterator(xcb_get_setup(x.c)).data->root), nullptr));
    if (!r) return false;
    // Bottom to top.
    const xcb_window_t *filhos = xcb_query_tree_children(r.get());
    const std::vector<xcb_window_t> pilha(filhos, filhos + xcb_query_tree_children_length(r.get()));
    int ia = -1, ib = -1;
    for (int i = 0; i < int(pilha.size()); ++i) {
        if (pilha[size_t(i)] == ja) ia = i;
        if (pilha[size_t(i)] == jb) ib = i;
    }
    // A later index is higher in the stack; a window not found gives false.
    return ia >= 0 && ib >= 0 && ia > ib;
}
