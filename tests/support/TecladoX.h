#pragma once
// A keyboard on the X display the program runs on (the xcb platform), through the server's
// XTEST extension: the keys reach whichever window has the keyboard as the server delivers
// them, as a tuner's do. A burst is sent whole before the program reads any of it, as keys
// typed faster than a dialog opens wait in the window system. The pointer's clicks go the
// same way, so a window manager, when one runs, sees them as a tuner's.

#include <QString>

class QPoint;

#include <memory>

class TTecladoX {
public:
    TTecladoX();
    ~TTecladoX();
    TTecladoX(const TTecladoX &) = delete;
    TTecladoX &operator=(const TTecladoX &) = delete;

    // False off the xcb platform or without the server's XTEST extension.
    bool Disponivel() const;
    // Presses and releases each key of `teclas` in turn, with no wait: a character as typed,
    // '\r' Enter, '\b' Backspace, '\t' Tab, '\x1b' Escape. On return the server has them all.
    // False when a key is not on the display's keyboard (none is sent then).
    bool Rajada(const QString &teclas);
    // Waits (the event loop running) until the program has read every key sent.
    bool Lidas(int ms = 2000);
    // Moves the pointer to `global` (the screen's pixels) and clicks the left button there.
    // On return the server has the click.
    bool Clicar(const QPoint &global);

private:
    struct TDados;
    std::unique_ptr<TDados> d;
};
