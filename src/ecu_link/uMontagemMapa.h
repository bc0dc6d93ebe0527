#pragma once
// Builds the current map from the three block buffers (after a download, a map-file
// read or an undo): active map and names, the two passwords, the map password
// question, and the decoders in their fixed order. The new map is built aside and
// replaces the open one only once it is complete and accepted. Block 0's check byte is
// each source's to tell: the file reader asks before anything changes, the download
// and the undo load the map and say so.

#include "uJanelaMapa.h"

class TZembrax;

class TMontagemMapa {
public:
    explicit TMontagemMapa(IJanelaMapa &janela) : m_janela(janela) {}

    // From the window's buffers, with its progress box when one is open.
    void ConverterBuffersEmMapa();
    // From the given buffers (the start-password bytes of xMap_00 are normalised in
    // place). Raises the silent abort when the map password is refused; the map that
    // was open then stays open.
    void ConverterBuffersEmMapa(TBlocosMapa &blocos, ICaixaProgresso *progresso);

    // Rebuilds the current map from its backup image, after asking.
    void btnDesfazerAlteracoesClick();

    // Chooses the file of the next list-mode dump.
    bool bufferSalvo1 = false;

private:
    void gravarLista(const QByteArray &xMap00);

    IJanelaMapa &m_janela;
};

// The undo caption.
inline const TTexto txtCarregandoMapa = {"Carregando \"MAPA\" do PC", "Loading the map from the PC",
                                         "Chargement de la \"CARTOGRAPHIE\" depuis le PC", "Cargando el mapa del PC"};
// The undo brought back a map that is not the map as it arrived.
inline const TTexto txtDesfazerNaoVoltou = {
    "Não foi possível desfazer as alterações: o mapa restaurado não ficou igual ao mapa como foi aberto ou baixado.\r\n"
    "Confira o mapa antes de salvá-lo ou enviá-lo para a ECU.",
    "The changes could not be undone: the restored map is not the same as the map as it was opened or received.\r\n"
    "Check the map before saving it or sending it to the ECU.",
    "Impossible d'annuler les modifications\u00A0: la cartographie restaurée n'est pas identique à la cartographie telle "
    "qu'elle a été ouverte ou téléchargée.\r\nVérifiez la cartographie avant de l'enregistrer ou de l'envoyer à l'ECU.",
    "No fue posible deshacer los cambios: el mapa restaurado no quedó igual al mapa como fue abierto o recibido.\r\n"
    "Verifique el mapa antes de guardarlo o enviarlo a la ECU."};
