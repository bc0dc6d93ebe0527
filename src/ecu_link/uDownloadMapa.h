#pragma once
// The map download: "<Zembrax_Map_0D" and an acknowledge before each of the three
// block requests, the blocks gathered aside, and a new current map built only when
// all three arrived with their tags. Also the 30-second time-out that guards the
// download and the upload, and the start and end of either transfer.
//
// The whole chain runs nested inside the first send: each reply handler sends the
// next request. A reply that does not fit is answered by asking again, at most
// MaxRepeticoes times in one transfer.

#include "uJanelaMapa.h"
#include "uZembrax.h"

#include <QObject>
#include <array>
#include <cstdint>

class TEuFTDI;
class TMontagemMapa;

class TDownloadMapa : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxRepeticoes = 16;

    // Registers the reply handler of ft_mapa and connects the window's time-out.
    TDownloadMapa(IJanelaMapa &janela, TMontagemMapa &montagem);
    ~TDownloadMapa() override;

    void btnECU_BaixarClick() { BaixarMapaECU(); }
    // True when a new current map came from the ECU. Failures are told to the user;
    // a refused map password ends quietly. Does nothing while the link is busy. The open
    // map is asked about first, unless the act that started the download already did
    // (pPerguntar false).
    bool BaixarMapaECU(bool pPerguntar = true);

    void SolicitarPassoDownload();
    void SolicitarBlocoMapa(int k);
    void TratarRespostaMapa(int Tamanho);
    void TimeOutTimer();

    int32_t BlocoDownload = 0;
    bool BaixandoMapa = false;
    bool EnviandoMapa = false;

    // ---- a transfer (download or upload) -------------------------------------------
    // Stops real time (remembering it), raises the flag and starts the time-out.
    void IniciarTransferencia(bool envio, TBotaoMapa botao);
    // Whatever ended the transfer: stops the time-out, clears the flags, re-enables
    // the transfer's button and resumes real time when it ran before.
    void EncerrarTransferencia();
    // The time-out struck or the replies ran out: the chain sends nothing more.
    bool Interrompida() const { return m_tempoEsgotado || m_semRepeticoes; }
    bool TempoEsgotado() const { return m_tempoEsgotado; }
    // Counts one repetition; false (and the chain interrupted) once they ran out.
    bool Repetir();

    // Ends the transfer when the scope it guards is left, however it is left.
    struct TFim {
        TDownloadMapa &road;
        ~TFim() { road.EncerrarTransferencia(); }
    };

private:
    TEuFTDI &link() const;
    ICaixaProgresso *caixa() const;
    void legendaDownload();
    void receberBloco(int bloco, int Tamanho);
    // Asks for the block last requested again, through the step request.
    void pedirDeNovo();
    void falhou(const QString &detalhe);

    IJanelaMapa &m_janela;
    TMontagemMapa &m_montagem;

    // What the last request was: -1 the step request, 0..2 that block's request.
    int m_ultimoPedido = -1;
    TBlocosMapa m_recebidos;
    std::array<bool, 3> m_chegou{};

    bool m_tempoEsgotado = false;
    bool m_semRepeticoes = false;
    int m_repeticoes = 0;
    bool m_ativa = false;
    bool m_tempoRealAntes = false;
    TBotaoMapa m_botao = TBotaoMapa::Baixar;
};

inline const TTexto txtFalhaDownload = {
    "Não foi possível baixar o mapa da ECU.\r\nO mapa aberto não foi alterado.",
    "The map could not be received from the ECU.\r\nThe open map was not changed.",
    "Impossible de télécharger la cartographie de l'ECU.\r\nLa cartographie ouverte n'a pas été modifiée.",
    "No fue posible recibir el mapa de la ECU.\r\nEl mapa abierto no fue alterado."};
