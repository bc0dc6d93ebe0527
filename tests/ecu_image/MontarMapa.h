#pragma once
// Builds a map from block buffers in the order the main window decodes a map it
// received or read from a file, so the codec is tested without the window.

#include "uZembrax.h"

#include <QByteArray>
#include <memory>

// MapaPadrao as a block-0 buffer of 897 bytes.
QByteArray ImagemPadrao();
// The encoded image RX as bytes.
QByteArray ImagemRX(const TZembrax &m);

// The image part: RX, the passwords (the unset start password becomes the marker),
// Buff and RX8, and the backup copy. Versao becomes 2.
void PreencherImagem(TZembrax &m, const QByteArray &xMap00);
// The decoders, the complementary 3-D map from block 2 and the display settings.
void DecodificarImagem(TZembrax &m, const QByteArray &xMap04);

std::unique_ptr<TZembrax> MontarMapa(const QByteArray &xMap00, const QByteArray &xMap04 = QByteArray(257, '\0'));
