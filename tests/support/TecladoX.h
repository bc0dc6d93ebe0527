#pragma once
// A keyboard on the X display the program runs on (the xcb platform), through the server's
// XTEST extension: the keys reach whichever window has the keyboard as the server delivers
// them, as a tuner's do. A burst is sent whole before the program reads any of it, as keys
// typed faster than a dialog opens wait in the window system. The pointer's clicks go the
// same way, so a window manager, when one runs, sees them as a tuner's.

#include <QPoint>
#include <QString>

class QWindow;

#include <memory>

class TTecladoX {
public:
    TTecladoX();
    ~TTecladoX();
    TTecladoX(const TTecladoX &) = delete;
    TTecladoX &operator=(const TTecladoX &) = delete;

    // False off the xcb platform or without the server's XTEST extension.
    bool Disponivel() const;
    // Presses and releases each key of `teclas` in turn: a character as typed, '\r' Enter,
    // '\n' the keypad's Enter, '\b' Backspace, '\t' Tab, '\x1b' Escape. With no interval, on
    // return the server has them all; with one, the keys go from a thread of their own,
    // `intervaloMs` apart, while the program runs (Lidas waits for them). False when a key
    // is not on the display's keyboard (none is sent then).
    bool Rajada(const QString &teclas, int intervaloMs = 0);
    // Moves the pointer to `global` (the screen's coordinates) and clicks its left button
    // there, as a tuner's mouse does, in the order of the keys sent.
    bool Clique(const QPoint &global);
    // Waits (the event loop running) until every key is sent and the program has read it.
    // When the time runs out, the keys not read are taken as lost, not waited for again.
    bool Lidas(int ms = 2000);
    // Waits (the event loop running) until the server sends the keys to `janela`: a window
    // the program has activated may still be waiting for the window manager, and until then
    // the keys go where the keyboard was (a box just closed, whose keys are lost).
    bool TemOTeclado(const QWindow *janela, int ms = 2000);

private:
    struct TDados;
    std::unique_ptr<TDados> d;
};
