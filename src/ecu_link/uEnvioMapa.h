#pragma once
// The map upload ("<Zembrax_Map_0U" and an acknowledge before each of blocks 0, 1
// and 2) and the change of the ECU's active map (the step request, then block 1
// with the new number). Both chains run nested inside their first send.

#include "uJanelaMapa.h"
#include "uTextosComuns.h"

#include <QList>
#include <cstdint>

class TDownloadMapa;
class TEuFTDI;

class TEnvioMapa {
public:
    // Registers the reply handlers of ft_enviar and ft_alteracaomapa.
    TEnvioMapa(IJanelaMapa &janela, TDownloadMapa &download);
    ~TEnvioMapa();
    TEnvioMapa(const TEnvioMapa &) = delete;
    TEnvioMapa &operator=(const TEnvioMapa &) = delete;

    void btnECU_EnviarClick() { EnviarMapaECU(); }
    // True only when the ECU acknowledged the last block sent. A block the program
    // holds no copy of is left out and named to the user.
    bool EnviarMapaECU();

    void SolicitarPassoUpload();
    void EnviarBloco00();
    // False when the block was left out (no valid copy of it).
    bool EnviarBloco01();
    bool EnviarBloco04();
    void TratarRespostaEnvio(int Tamanho);

    // True when the ECU acknowledged the new active map.
    bool btnTrocarMapaClick();
    void SolicitarTrocaDeMapa();
    void EnviarMapaAtivo(int Tamanho);

    int32_t PassoEnvio = 0;
    bool FMapaAlteradoSucesso = false; // block 1 of the running change has been sent

private:
    TEuFTDI &link() const;
    // The transmit buffer with the window's copy of block 1 or 2 and its tag; nullptr,
    // with the block noted as left out, when there is no valid copy.
    uint8_t *copiaDoBloco(int bloco);
    // Check byte, trace and send.
    void enviarBloco(int bloco);
    // Advances the bar and puts the caption; false when the chain was interrupted meanwhile.
    bool passo(const QString &legenda);
    void falhou(const TTexto &texto, const QString &detalhe);
    void falhaTroca();

    IJanelaMapa &m_janela;
    TDownloadMapa &m_download;

    bool m_concluido = false;   // the last block was acknowledged
    QList<int> m_naoEnviados;   // blocks left out of this upload

    int m_novoMapa = 0;
    bool m_trocaConfirmada = false;
    bool m_trocaFalhou = false;
    int m_repeticoesTroca = 0;
    QByteArray m_bloco1Enviado;
};

inline const TTexto txtEnviandoInjecao = {"Enviando mapa de injeção", "Sending fuel map",
                                          "Envoi de la cartographie d'injection", "Enviando mapa de inyección"};
inline const TTexto txtAguardandoResposta = {"Aguardando resposta...", "Waiting for reply...",
                                             "En attente de réponse...", "Esperando respuesta..."};
inline const TTexto txtEnviandoIgnicao = {"Enviando mapa de ignição...", "Sending ignition map ...",
                                          "Envoi de la cartographie d'allumage ...", "Enviando mapa de encendido ..."};
inline const TTexto txtEnviandoAjustes = {"Enviando mapa de ajustes adicionais...", "Sending additional settings map ...",
                                          "Envoi de la cartographie des réglages supplémentaires...",
                                          "Enviando mapa de ajustes adicionales ..."};
inline const TTexto &txtEnvioSucesso = txtTituloSucesso;
inline const TTexto &txtAlteracaoSucesso = txtAlteracaoRealizadaComSucesso;
inline const TTexto txtAlterandoMapaAtivo = {"Alterando o mapa ativo...", "Changing the active map...",
                                             "Changement de la cartographie active...", "Cambiando el mapa activo..."};
inline const TTexto txtBaixarNovoMapa = {
    "Deseja baixar o novo mapa selecionado?", "Do you want to receive the new map you have selected?",
    "Voulez-vous télécharger la nouvelle cartographie que vous avez sélectionnée\u00A0?", "¿Desea recibir el nuevo mapa seleccionado?"};

inline const TTexto txtFalhaEnvio = {
    "Não foi possível enviar o mapa para a ECU.\r\nA ECU não confirmou o envio.",
    "The map could not be sent to the ECU.\r\nThe ECU did not confirm the sending.",
    "Impossible d'envoyer la cartographie à l'ECU.\r\nL'ECU n'a pas confirmé l'envoi.",
    "No fue posible enviar el mapa a la ECU.\r\nLa ECU no confirmó el envío."};
inline const TTexto txtNaoEnviados = {
    "Enviado sem estas partes, pois o programa não tem uma cópia delas recebida da ECU (baixe o mapa da ECU antes de enviar):",
    "Sent without these parts, because the program holds no copy of them received from the ECU (receive the map from the ECU before sending):",
    "Envoyée sans ces parties, car le programme n'en a aucune copie reçue de l'ECU (téléchargez la cartographie de l'ECU avant l'envoi)\u00A0:",
    "Enviado sin estas partes, porque el programa no tiene una copia de ellas recibida de la ECU (reciba el mapa de la ECU antes de enviar):"};
inline const TTexto txtEnviadoSemPartes = {"Mapa enviado sem algumas partes.", "Map sent without some parts.",
                                           "Cartographie envoyée sans certaines parties.", "Mapa enviado sin algunas partes."};
inline const TTexto txtBloco1 = {"mapa ativo e nomes dos mapas", "active map and map names",
                                 "cartographie active et noms des cartographies", "mapa activo y nombres de los mapas"};
inline const TTexto txtBloco2 = {"mapa 3D complementar", "complementary 3D map", "cartographie 3D complémentaire",
                                 "mapa 3D complementario"};
inline const TTexto txtTrocaSemBloco1 = {
    "Para trocar o mapa ativo, baixe antes o mapa da ECU.", "To change the active map, first receive the map from the ECU.",
    "Pour changer la cartographie active, téléchargez d'abord la cartographie de l'ECU.",
    "Para cambiar el mapa activo, reciba antes el mapa de la ECU."};
inline const TTexto txtFalhaTroca = {
    "A ECU não confirmou a troca do mapa ativo.\r\nO mapa ativo não foi alterado.",
    "The ECU did not confirm the change of the active map.\r\nThe active map was not changed.",
    "L'ECU n'a pas confirmé le changement de cartographie active.\r\nLa cartographie active n'a pas été modifiée.",
    "La ECU no confirmó el cambio del mapa activo.\r\nEl mapa activo no fue alterado."};
