#pragma once
// Map files (".mzmbx"): a one-record client dataset saved as an XML data packet in
// UTF-8, holding the map name, the time of writing, the version numbers and the
// 896-byte image and 256-byte complementary-map blocks. Also the map buttons of the
// ECU tab (new, open, save, save as, close, rename) and the start choice offered
// while no map is open. The main window owns one TArquivosMapa.

#include "ClientDataSet.h"
#include "uJanelaMapa.h"
#include "uZembrax.h"

#include <QByteArray>
#include <QString>
#include <memory>

class QWidget;

// What the map files need from the main window.
class IJanelaArquivosMapa {
public:
    enum TBotao { btAbrir, btSalvar, btSalvarComo };

    virtual ~IJanelaArquivosMapa() = default;
    virtual QWidget *Janela() = 0;
    virtual int Idioma() const = 0;
    virtual TBlocosMapa &Blocos() = 0;
    // Builds the current map from the block buffers; the silent abort when the map
    // password is refused.
    virtual void ConverterBuffersEmMapa() = 0;
    // Offers the open pages' edits to the map, asking for each; false when a question was
    // cancelled: the act that asked goes no further.
    virtual bool SalvarJanelas() = 0;
    // Moves the open pages' unsaved edits into the current map without asking, so that
    // one question about the map covers them. A page holding a text it refuses is asked
    // about first (its No lets the text go). False when a page refused its text (the user
    // was told, and the page, its text and the map stay as they are) or was cancelled.
    virtual bool PuxarJanelas() { return true; }
    virtual void LimparJanelas() = 0;
    // Closes the editor pages dropping what they hold unsaved, without asking.
    virtual void DescartarJanelas() = 0;
    // Pages of the central page list, the logo page included.
    virtual int QuantidadePaginas() const = 0;
    virtual void MostrarPaginaPrincipal() = 0;
    virtual void MostrarMenu() = 0;
    virtual void AbrirMapaInjecao() = 0;
    virtual void AbrirGeradorDeMapa() = 0;
    virtual void HabilitarBotao(TBotao botao, bool habilitar) = 0;
    virtual void StatusBar(const QString &texto) = 0;
    virtual void MostrarMensagem(const QString &texto) = 0;
    virtual bool Perguntar(const QString &texto) = 0;
    // The link is open, and an ECU answers (its download button is enabled).
    virtual bool LinkConectado() const = 0;
    virtual bool ECUConectada() const = 0;
    // The start choice: true when one of 0 new map, 1 open file, 2 download was chosen.
    virtual bool EscolherOpcaoInicial(bool usb, int &opcao) = 0;
    virtual void BaixarMapaECU() = 0;
    virtual void EnviarMapaECU() = 0;
};

// The map file's contents, as read and checked.
struct TConteudoMapa {
    QByteArray Bloco00; // 896 bytes
    QByteArray Bloco04; // 256 bytes, zeros when the file has none
    Currency Versao;
    int VersaoManager = 0;
    // The map's name as written with it; null in files without one.
    QString NomeMapaAtivo;
    // Opened, as the user chose, though block 0's stored check does not match it.
    bool CksNaoBate = false;
};

class TArquivosMapa {
public:
    static constexpr int TamanhoBloco00 = 896;
    static constexpr int TamanhoBloco04 = 256;

    explicit TArquivosMapa(IJanelaArquivosMapa &janela);
    ~TArquivosMapa();

    // The folder the file dialogs start in.
    static QString PastaMapas();

    // Reads a map file and makes it the current map; false, after telling the user
    // why, when it was not read.
    bool AbrirMapa(const QString &pNome);
    // The map AbrirMapa last read was opened over the warning that its stored check does
    // not match: no success is told after it.
    bool AbertoComAviso() const { return m_abertoComAviso; }
    // AbrirMapa in place of the current map: a file that reads well replaces it only
    // once its unsaved edits were saved or let go (PerguntarSalvarAlteracoes).
    bool SubstituirPeloArquivo(const QString &pNome);
    // Encodes the current map and writes it (through a temporary file); false when
    // nothing was written. With pSobrepor an existing file is overwritten without asking.
    bool SalvarAlteracoesMapa(const QString &pNome, bool pSobrepor);
    void CriarDataSet_Mapa();
    void PrepararDados_Mapa();

    void AbrirMapaDialogo();
    // Saves the current map to its file, or through the save dialog when it has none;
    // true when written.
    bool SalvarMapa(bool pAviso, bool pSobrepor);
    bool SalvarComo();
    void EscolherNovoMapa();
    // Before the current map is dropped (closed, replaced or the program ends): the open
    // pages' edits join the map, and when it differs from its file the user is asked once
    // to save it there, let it go or cancel. False when the map must stay (Cancel,
    // Escape, a save that did not write, or a page that refused its text); true with no
    // map or nothing unsaved.
    bool PerguntarSalvarAlteracoes();
    // The file that carries the current map as it is shown, to send it elsewhere (mail),
    // after the question above: its file when saved or the same as it; when let go
    // unsaved, a copy written in pastaCopia under the file's name, its file untouched; a
    // map with no file yet is saved first. Empty when nothing is to go.
    QString ArquivoDoMapaMostrado(const QString &pastaCopia);
    // Every way a map becomes the current one, or its file's map, ends here: read from
    // the file arquivo (by any path), read from the ECU, built by the generator, written
    // to arquivo, or restored by the undo (arquivo: the file of the map it replaced).
    // Sets the map's file, its undo image, and what its edits are counted from.
    void MapaChegou(TOrigemMapa origem, const QString &arquivo);
    // The current map is the map as it arrived: for a map with a file, as its file holds it.
    bool MapaComoChegou();
    // The ECU confirmed a new active map (already in the map's own record of its arrival):
    // what the map's edits are counted from takes that slot too.
    void MapaAtivoConfirmado();

    void btnNovoClick();
    void btnAbrirClick();
    void btnSalvarClick();
    void btnSalvarComoClick() { SalvarComo(); }
    void btnFecharMapaClick();
    void btnNomeMapaClick();

    // Block 0 as read from the last map file.
    QByteArray xMap_Backup;
    // The dataset while a file is written.
    std::unique_ptr<TClientDataSet> cdsMapa;

private:
    // Loads and checks a file without changing anything; false after the message.
    bool lerArquivo(const QString &pNome, TConteudoMapa &conteudo);
    bool aplicar(const QString &pNome, const TConteudoMapa &conteudo);
    // The open or save dialog, in pastaInicial or (empty) the maps folder.
    QString dialogoArquivo(bool salvar, const QString &titulo, const QString &proposto,
                           const QString &pastaInicial = QString());
    // The map's encoded blocks, for telling whether it changed since its file.
    QByteArray conteudoCodificado(TZembrax &mapa);
    static QByteArray conteudoDoArquivo(const QByteArray &bloco00, const QByteArray &bloco04, const TZembrax &mapa);
    static QByteArray nomeNoConteudo(const TControleMapa &controle);
    void lembrarArquivo(const TZembrax *mapa, const QByteArray &conteudo);
    // The current map as it is now is kept elsewhere (its file, or the ECU it was just
    // read from): only edits made from here on are unsaved.
    void lembrarMapaAtual();
    bool temAlteracoes(TZembrax &mapa);
    // Writes the current map to pNome as its file (comoArquivo) or as a copy that leaves
    // the map and the window's blocks as they are; nomeGravado is the name written in it.
    bool gravarArquivo(const QString &pNome, const QString &nomeGravado, bool pSobrepor, bool comoArquivo);
    // SalvarMapa once the editors' edits were offered to the map.
    bool gravarMapa(bool pAviso, bool pSobrepor);
    void fecharMapa();

    IJanelaArquivosMapa &m_janela;
    // The blocks of the map as last read from or written to a file.
    const TZembrax *m_mapaDoArquivo = nullptr;
    QByteArray m_conteudoDoArquivo;
    // The current map's encoded blocks as it arrived (the undo's aim); empty when unknown.
    QByteArray m_conteudoChegada;
    bool m_abertoComAviso = false;
};

// A name proposed by the save dialogs, kept to one file in the map folder: no folder
// separators, control characters or leading dots.
QString NomeDeArquivoSeguro(const QString &nome);
