#pragma once
// A map's bytes as the program encodes it to compare it with its file: the image and the
// complementary map's block. What the encoding changes besides the blocks is put back, so
// taking them changes nothing a later comparison or question sees.

#include "../ecu_image/MontarMapa.h"

#include "uZembrax.h"

#include <QByteArray>
#include <exception>

inline QByteArray BytesDoMapa(TZembrax &mapa)
{
    const TList<uint8_t> rx = mapa.RX;
    const int versaoManager = mapa.VersaoManager;
    TBlocosMapa blocos;
    QByteArray bytes;
    try {
        mapa.Salvar(blocos);
        bytes = ImagemRX(mapa) + blocos.xMap_04;
    } catch (const std::exception &e) {
        bytes = QByteArray("no encoding: ") + e.what();
    }
    mapa.RX = rx;
    mapa.VersaoManager = versaoManager;
    return bytes;
}

// The map as its file and the ECU know it: its bytes, the active slot and the slots' names.
inline QByteArray EstadoDoMapa(TZembrax &mapa)
{
    const TControleMapa &c = mapa.ControleMapa;
    return BytesDoMapa(mapa) + QStringLiteral("|%1|%2|%3|%4|%5|%6")
                                   .arg(c.MapaAtivo)
                                   .arg(c.NomeMapa1, c.NomeMapa2, c.NomeMapa3, c.NomeMapa4, c.NomeMapa5)
                                   .toLatin1();
}
