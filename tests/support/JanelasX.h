#pragma once
// What the X server (and so a window manager) knows of the program's windows, on the xcb
// platform: which window one is kept above, and how they are stacked.

#include <cstdint>

class QWidget;

// The window named by the top-level window's WM_TRANSIENT_FOR (the one a window manager
// keeps it above), as the X server holds it; 0 without one or off the xcb platform.
uint32_t DonoNoServidorX(QWidget *janela);
// The X window of a top-level widget.
uint32_t JanelaX(QWidget *janela);
// Whether a's top-level window (its frame, under a window manager) is stacked above b's.
bool AcimaNoServidorX(QWidget *a, QWidget *b);
