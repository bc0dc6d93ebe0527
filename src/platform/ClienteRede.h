#pragma once
// FTP and SMTP over libcurl. Each transfer runs on a worker thread while the calling
// (GUI) thread keeps its event queue running, so windows repaint and a Cancel button
// works; progress reaches the caller on its own thread. A session keeps one libcurl
// handle, so consecutive transfers reuse the server connection until Fechar.
//
// Credentials go to libcurl as options, never into a URL, and no text this module
// produces holds them: errors carry libcurl's description and the server's reply code.

#include "uTabelaTextos.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

// An account on a server. The password comes from the secret store, never from a file.
struct TContaRede {
    QString Host;
    int Porta = 0;
    QString Usuario;
    QString Senha;
    // PEM file of the certificate authorities trusted in place of the system's (TLS only).
    QString CertificadoCA;
};

enum class TFalhaRede {
    Nenhuma,
    Conexao,       // no answer, name not resolved, connection dropped or timed out
    Autenticacao,  // user or password refused
    Certificado,   // TLS handshake, certificate or host name not accepted
    Pasta,         // the remote folder could not be entered
    ArquivoRemoto, // the remote file does not exist
    ArquivoLocal,  // the local file could not be written
    Cancelada,     // Cancelar was called
    Outra,
};

struct TResultadoRede {
    TFalhaRede Falha = TFalhaRede::Nenhuma;
    int Codigo = 0;             // libcurl's result code
    long RespostaServidor = 0;  // last reply code of the server, 0 when none
    QString Mensagem;           // for the logs: libcurl's words, or this module's own in Portuguese; empty on success
    TTexto Motivo;              // this module's own reason in the four languages; empty when libcurl's
    bool Ok() const { return Falha == TFalhaRede::Nenhuma; }
    // The reason in a language (0..3): this module's own, else libcurl's words as they are.
    QString Detalhe(int idioma) const;
    // The cause in a language: this module's own reason, else the kind of failure.
    QString Causa(int idioma) const;
    // libcurl's own words; empty for this module's own reasons.
    QString DaBiblioteca() const;
};

// Bytes moved so far and the total (0 when unknown), on the caller's thread.
using TProgressoRede = std::function<void(qint64 feitos, qint64 total)>;

class TSessaoRede {
public:
    explicit TSessaoRede(TContaRede conta);
    ~TSessaoRede();
    TSessaoRede(const TSessaoRede &) = delete;
    TSessaoRede &operator=(const TSessaoRede &) = delete;

    const TContaRede &Conta() const { return m_conta; }
    TProgressoRede AoProgresso;
    // From any thread, also from AoProgresso: the running transfer ends as Cancelada.
    void Cancelar() { m_cancelar = true; }
    bool Ocupada() const { return m_ocupada; }

    // ---- FTP, passive mode. Remote paths are given from the login folder ("/Softwares").
    // A detailed listing of the folder (LIST); entering it is the connection test.
    TResultadoRede FtpListar(const QString &pasta, QByteArray *listagem = nullptr);
    // The server's size of a file (SIZE, binary type); -1 when it does not tell.
    TResultadoRede FtpTamanho(const QString &arquivo, qint64 &tamanho);
    // Fetches a file into destino through a temporary file: an old destino is replaced
    // only once the whole file arrived. ascii selects the text type, else binary.
    TResultadoRede FtpBaixar(const QString &arquivo, const QString &destino, bool ascii);

    // ---- SMTP over implicit TLS (smtps), certificate and host name checked.
    // mensagem: the whole message, headers and body, lines ending in CR LF.
    TResultadoRede SmtpEnviar(const QString &remetente, const QStringList &destinatarios, const QByteArray &mensagem);

    // Ends the connection (QUIT) and frees the handle; the next transfer connects again.
    void Fechar();

private:
    struct TDados;
    TResultadoRede executar(const QString &esquema, const QString &caminho,
                            const std::function<void(void *curl)> &configurar);
    void relatarProgresso();

    TContaRede m_conta;
    std::unique_ptr<TDados> d;
    std::atomic<bool> m_cancelar{false};
    std::atomic<bool> m_ocupada{false};
};

// Readable name of a failure kind, for logs.
QString NomeFalhaRede(TFalhaRede falha);
