#pragma once
// What the map roads (download and assembly, upload and active-map change) need of
// the main window, which implements it and owns the roads. Also the block layout
// and the texts the roads share.

#include "uCaixaProgresso.h"
#include "uTabelaTextos.h"

#include <QByteArray>
#include <QString>

class QTimer;
class TLinkECU;
struct TBlocosMapa;

enum class TBotaoMapa { Baixar, Enviar, TrocarMapa };

// The ways a map becomes the current one, or becomes its file's map.
enum class TOrigemMapa { Arquivo, ECU, Gerador, Salvo, Desfazer };

class IJanelaMapa {
public:
    virtual ~IJanelaMapa() = default;

    // The reply dispatcher; its link is EuFTDI().
    virtual TLinkECU &LinkECU() = 0;
    // xMap_00, xMap_01, xMap_04.
    virtual TBlocosMapa &Blocos() = 0;
    // The box of the transfer that runs; the time-out may release it at any pump.
    virtual ISlotCaixa &CaixaProgresso() = 0;
    // The 30 s transfer time-out (stopped until a transfer starts it).
    virtual QTimer *TimeOut() = 0;

    virtual void GravarTrace(const QString &texto) = 0;
    virtual void GravarLog(const QString &texto) = 0;
    virtual void StatusBar(const QString &texto) = 0;
    // A status message for what ended short of a success (not under the success heading).
    virtual void StatusBarAviso(const QString &texto) { StatusBar(texto); }
    virtual void MostrarMensagem(const QString &texto) = 0;
    // The information box (the transfer's time-out).
    virtual void MostrarInformacao(const QString &texto) = 0;
    // A warning with one button, where there is nothing to choose (a block whose check
    // does not match, loaded all the same).
    virtual void Avisar(const QString &texto) { MostrarInformacao(texto); }
    virtual bool Perguntar(const QString &texto) = 0;
    // The map-password prompt; true only when the expected text was typed.
    virtual bool SolicitarSenha(const QString &senha) = 0;
    // The choice of one of the ECU's five maps: mapa holds the start value and receives
    // the choice; true only when one was chosen.
    virtual bool EscolherMapa(int &mapa) = 0;
    // The language chosen now: 0 Portuguese, 1 English, 2 French, 3 Spanish.
    virtual int Idioma() const = 0;
    // List mode of the settings: every assembled block 0 is also written out as a list.
    virtual bool ModoLista() const = 0;

    virtual void HabilitarBotao(TBotaoMapa botao, bool habilitar) = 0;
    // Closes the docked editor pages when more than the first page is open, and shows page 0.
    virtual void FecharPaginas() = 0;
    virtual void MostrarMenu() = 0;
    // Docks the bank-A main fuel map editor (slot 1), creating it when the slot is empty.
    virtual void AbrirMapaInjecao() = 0;
    // Drops the open editors' edits: their pages close, writing nothing.
    virtual void DescartarJanelas() = 0;
    // The one question about the current map before an act sends or replaces it (its
    // edits joined, then saved to its file, let go or kept); false when the act must not
    // go on.
    virtual bool PerguntarSalvarAlteracoes() = 0;
    // A map built here became the current one (ECU: a download; Desfazer: the undo's,
    // which keeps arquivo, the file of the map it replaced). The window records the map's
    // file and its undo image there.
    virtual void MapaChegou(TOrigemMapa origem, const QString &arquivo) = 0;
    // The current map is the map as it arrived (for a map with a file: as its file holds it).
    virtual bool MapaComoChegou() = 0;
    // Empties the hidden logger grid and its row and column counters.
    virtual void LimparGradeLogger() = 0;

    virtual bool TempoRealAtivo() const = 0;
    virtual void PararTempoReal() = 0;
    virtual void IniciarTempoReal() = 0;
};

// ---- block layout --------------------------------------------------------------------

inline constexpr int TamanhoBloco[3] = {896, 128, 256};
inline constexpr const char *EtiquetaBloco[3] = {"<Zembrax_Map_00>", "<Zembrax_Map_01>", "<Zembrax_Map_04>"};

// True when the buffer starts with the tag of block i (0, 1, 2).
inline bool TemEtiqueta(const QByteArray &buffer, int i)
{
    return buffer.startsWith(QByteArray(EtiquetaBloco[i]));
}

// Puts the buffer's copy of block i (its first bytes, at most the block and one) at
// tx, with the block's tag in bytes 0..15.
void CopiarComEtiqueta(uint8_t *tx, const QByteArray &buffer, int i);

// XOR of bytes 0..ultimo.
inline uint8_t XorBytes(const uint8_t *bytes, int ultimo)
{
    uint8_t x = 0;
    for (int k = 0; k <= ultimo; ++k) x ^= bytes[k];
    return x;
}

// True when block i (0, 1, 2) ends with the XOR of the bytes before its last one; a
// buffer shorter than the block does not.
inline bool CksBate(const QByteArray &buffer, int i)
{
    const int ultimo = TamanhoBloco[i] - 1;
    return buffer.size() > ultimo &&
           XorBytes(reinterpret_cast<const uint8_t *>(buffer.constData()), ultimo - 1) == uint8_t(buffer[ultimo]);
}

// A CR alone or CR LF, as the texts break their lines, shown as a line break.
inline QString ComQuebras(QString texto)
{
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(u'\r', u'\n');
    return texto;
}

// Creates the box of a transfer in the window's slot and shows it: title "Aguarde...",
// minimum 0, no cancel button, no percentage.
ICaixaProgresso &AbrirCaixa(IJanelaMapa &janela, const QString &legenda, bool tempoDecorrido, int maximo = 100);
