#include "TecladoX.h"

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QPoint>
#include <QTest>
#include <QWindow>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <sys/uio.h>
#include <thread>
#include <vector>

namespace {

xcb_extension_t kXTest = {"XTEST", 0};
constexpr uint8_t kFakeInput = 2; // the extension's request

// XTestFakeInput, as the extension's protocol lays it out (36 bytes).
struct TFakeInput {
    uint8_t major = 0;
    uint8_t minor = kFakeInput;
    uint16_t length = 9;
    uint8_t type = 0;   // XCB_KEY_PRESS, XCB_KEY_RELEASE, a button's, XCB_MOTION_NOTIFY
    uint8_t detail = 0; // the key code, the button
    uint16_t pad0 = 0;
    uint32_t time = 0; // now
    uint32_t root = 0;
    uint32_t pad1[2] = {};
    int16_t rootX = 0, rootY = 0;
    uint32_t pad2 = 0;
    uint16_t pad3 = 0;
    uint8_t pad4 = 0;
    uint8_t device = 0;
};
static_assert(sizeof(TFakeInput) == 36);

uint32_t KeysymDe(QChar c)
{
    switch (c.unicode()) {
    case u'\r': return 0xff0d;
    case u'\n': return 0xff8d; // KP_Enter
    case u'\b': return 0xff08;
    case u'\t': return 0xff09;
    case 0x1b: return 0xff1b;
    default: return c.unicode() < 0x100 ? c.unicode() : 0;
    }
}

} // namespace

struct TTecladoX::TDados : QAbstractNativeEventFilter {
    // The presses of the keys the program has read from the display. Not their releases: a
    // key that closes a window is released over whatever the server gives the keyboard next,
    // which may be no window of the program's.
    bool nativeEventFilter(const QByteArray &tipo, void *evento, qintptr *) override
    {
        if (tipo == "xcb_generic_event_t" && (static_cast<xcb_generic_event_t *>(evento)->response_type & 0x7f) == XCB_KEY_PRESS)
            ++lidas;
        return false;
    }

    std::atomic<int> enviadas = 0;
    int lidas = 0;
    std::atomic<bool> enviando = false;
    std::thread remetente; // the keys sent apart
    xcb_connection_t *conexao = nullptr;
    bool xtest = false;
    uint8_t primeiro = 0; // the first key code of the map
    int porCodigo = 0;    // keysyms per key code
    std::vector<uint32_t> mapa;

    // The key code of a keysym, and whether Shift gives it.
    std::optional<std::pair<uint8_t, bool>> Codigo(uint32_t keysym) const
    {
        for (int coluna : {0, 1}) {
            for (size_t i = 0; porCodigo > coluna && i + size_t(coluna) < mapa.size(); i += size_t(porCodigo))
                if (mapa[i + size_t(coluna)] == keysym) return std::pair{uint8_t(primeiro + i / size_t(porCodigo)), coluna == 1};
        }
        return std::nullopt;
    }

    uint32_t raiz = 0;

    // A key or button (its code) pressed or released, or the pointer moved to (x, y).
    void Enviar(uint8_t tipo, uint8_t codigo, int16_t x = 0, int16_t y = 0)
    {
        TFakeInput r;
        r.type = tipo;
        r.detail = codigo;
        if (tipo == XCB_MOTION_NOTIFY) {
            r.root = raiz;
            r.rootX = x;
            r.rootY = y;
        }
        iovec partes[4];
        partes[2].iov_base = &r;
        partes[2].iov_len = sizeof r;
        partes[3].iov_base = nullptr;
        partes[3].iov_len = 0;
        const xcb_protocol_request_t pedido = {2, &kXTest, kFakeInput, 1};
        xcb_send_request(conexao, 0, partes + 2, &pedido);
    }
};

TTecladoX::TTecladoX() : d(std::make_unique<TDados>())
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    d->conexao = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(d->conexao)) return;
    const xcb_query_extension_reply_t *ext = xcb_get_extension_data(d->conexao, &kXTest);
    if (!ext || !ext->present) return;
    const xcb_setup_t *setup = xcb_get_setup(d->conexao);
    d->raiz = xcb_setup_roots_iterator(setup).data->root;
    d->primeiro = setup->min_keycode;
    const uint8_t quantos = uint8_t(setup->max_keycode - setup->min_keycode + 1);
    xcb_get_keyboard_mapping_reply_t *r =
        xcb_get_keyboard_mapping_reply(d->conexao, xcb_get_keyboard_mapping(d->conexao, d->primeiro, quantos), nullptr);
    if (!r) return;
    d->porCodigo = r->keysyms_per_keycode;
    const xcb_keysym_t *k = xcb_get_keyboard_mapping_keysyms(r);
    d->mapa.assign(k, k + xcb_get_keyboard_mapping_keysyms_length(r));
    std::free(r);
    d->xtest = d->porCodigo > 0;
    if (d->xtest) QCoreApplication::instance()->installNativeEventFilter(d.get());
}

TTecladoX::~TTecladoX()
{
    if (d->remetente.joinable()) d->remetente.join();
    if (d->xtest && QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(d.get());
    if (d->conexao) xcb_disconnect(d->conexao);
}

bool TTecladoX::Disponivel() const { return d->xtest; }

bool TTecladoX::Rajada(const QString &teclas, int intervaloMs)
{
    if (!d->xtest) return false;
    if (d->remetente.joinable()) d->remetente.join();
    QList<std::pair<uint8_t, bool>> codigos;
    for (const QChar c : teclas) {
        const auto codigo = d->Codigo(KeysymDe(c));
        if (!codigo) return false;
        codigos << *codigo;
    }
    const auto shift = d->Codigo(0xffe1); // Shift_L
    const auto enviar = [this, codigos, shift, intervaloMs] {
        for (qsizetype i = 0; i < codigos.size(); ++i) {
            if (i > 0 && intervaloMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(intervaloMs));
            const auto &[codigo, comShift] = codigos[i];
            if (comShift && shift) d->Enviar(XCB_KEY_PRESS, shift->first);
            d->Enviar(XCB_KEY_PRESS, codigo);
            d->Enviar(XCB_KEY_RELEASE, codigo);
            if (comShift && shift) d->Enviar(XCB_KEY_RELEASE, shift->first);
            // A reply comes once the server has taken every request before it.
            std::free(xcb_get_input_focus_reply(d->conexao, xcb_get_input_focus(d->conexao), nullptr));
            d->enviadas += comShift && shift ? 2 : 1;
        }
    };
    if (intervaloMs > 0) {
        d->enviando = true;
        d->remetente = std::thread([this, enviar] {
            enviar();
            d->enviando = false;
        });
    } else {
        enviar();
    }
    return true;
}

bool TTecladoX::Clique(const QPoint &global)
{
    if (!d->xtest) return false;
    if (d->remetente.joinable()) d->remetente.join();
    TFakeInput r;
    r.type = XCB_MOTION_NOTIFY;
    r.rootX = int16_t(global.x());
    r.rootY = int16_t(global.y());
    iovec partes[4] = {};
    partes[2].iov_base = &r;
    partes[2].iov_len = sizeof r;
    const xcb_protocol_request_t pedido = {2, &kXTest, kFakeInput, 1};
    xcb_send_request(d->conexao, 0, partes + 2, &pedido);
    d->Enviar(XCB_BUTTON_PRESS, 1);
    d->Enviar(XCB_BUTTON_RELEASE, 1);
    std::free(xcb_get_input_focus_reply(d->conexao, xcb_get_input_focus(d->conexao), nullptr));
    return true;
}

bool TTecladoX::TemOTeclado(const QWindow *janela, int ms)
{
    if (!d->xtest || !janela) return false;
    return QTest::qWaitFor(
        [&] {
            std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> r(
                xcb_get_input_focus_reply(d->conexao, xcb_get_input_focus(d->conexao), nullptr), &std::free);
            return r && r->focus == xcb_window_t(janela->winId());
        },
        ms);
}

bool TTecladoX::Lidas(int ms)
{
    const bool todas = QTest::qWaitFor([this] { return !d->enviando && d->lidas >= d->enviadas.load(); }, ms);
    if (todas && d->remetente.joinable()) d->remetente.join();
    // A wait that ran out has told of the keys lost: the next burst is counted alone.
    if (!todas && ms > 0 && !d->enviando) d->lidas = d->enviadas.load();
    // What the display gave is handled in the same turn of the loop.
    QCoreApplication::processEvents();
    return todas;
}
