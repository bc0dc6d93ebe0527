#pragma once
// Real FTP (pyftpdlib) and SMTP-over-implicit-TLS (aiosmtpd) servers for the network
// tests, listening on 127.0.0.1 only on a port the system picks. Each server is a
// python3 child that ends when the test stops it or when its standard input closes,
// so none outlives the test binary. The SMTP server parses every message it receives
// with Python's own e-mail package and writes, per message N, "msgN.eml" (the raw
// message), "msgN_anexo0" ... (the decoded attachments) and, last, "msgN.json" (the
// envelope, the headers, the decoded text body and the attachment names).

#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <memory>

class TServidorTeste {
public:
    TServidorTeste() = default;
    ~TServidorTeste();
    TServidorTeste(const TServidorTeste &) = delete;
    TServidorTeste &operator=(const TServidorTeste &) = delete;

    // False, with Erro() set, when the server did not report its port.
    bool Iniciar(const QString &script, const QStringList &args, const QString &senha);
    void Parar();
    int Porta() const { return m_porta; }
    QString Erro() const { return m_erro; }
    // Everything the server wrote (its log), read so far.
    QString Log();

private:
    std::unique_ptr<QProcess> m_processo;
    int m_porta = 0;
    QString m_erro;
    QString m_log;
};

// The python3 that has the test servers' packages.
QString Python3ComServidores();

// FTP account user/senha whose root folder is raiz (read-only); bytesPorSegundo > 0
// slows the server's sending down to that rate.
bool IniciarServidorFtp(TServidorTeste &s, const QString &raiz, const QString &usuario, const QString &senha,
                        int bytesPorSegundo = 0);
// SMTPS with the given certificate and key; messages are written to pastaSaida.
bool IniciarServidorSmtp(TServidorTeste &s, const QString &certificado, const QString &chave, const QString &usuario,
                         const QString &senha, const QString &pastaSaida);

// A self-signed certificate for the names in san ("IP:127.0.0.1" ...), made with openssl
// into pasta as nome.pem and nome.key. False when openssl is missing or failed.
bool GerarCertificado(const QString &pasta, const QString &nome, const QString &san);

// The JSON record of message n written by the SMTP server; empty when there is none.
QJsonObject MensagemRecebida(const QString &pastaSaida, int n);

// Small file helpers of the network tests.
QByteArray LerArquivo(const QString &arquivo);
// Creates the folder when needed; false when the file could not be written.
bool GravarArquivo(const QString &arquivo, const QByteArray &dados);
// The files under pasta (and its subfolders) whose bytes contain texto: where a
// password must never be found.
QStringList ArquivosQueContem(const QString &pasta, const QByteArray &texto);
