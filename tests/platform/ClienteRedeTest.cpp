// The libcurl FTP and SMTP client against real servers on 127.0.0.1: listing, size,
// text and binary downloads through a temporary file, progress on the caller's
// thread, cancel, and every failure kind the callers tell apart.

#include "ClienteRede.h"
#include "ServidoresRede.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The account the FTP server is started with in SetUp. The password is also searched for in every
// failure message, so no message may carry it.
const QString kUsuario = QStringLiteral("zembrax01");
const QString kSenha = QStringLiteral("k9x2m4p7");

// ASSERT_TRUE inside a void helper only leaves the helper, so a failed write is reported but the
// calling test goes on.
void Gravar(const QString &arquivo, const QByteArray &dados) { ASSERT_TRUE(GravarArquivo(arquivo, dados)); }

QByteArray Ler(const QString &arquivo) { return LerArquivo(arquivo); }

// Bytes that a text-mode transfer would change: line ends, CRs, NULs, high bytes.
QByteArray ModuloBinario(int tamanho)
{
    QByteArray b(tamanho, '\0');
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator gerador(42);
    for (int i = 0; i < tamanho; ++i) b[i] = char(gerador.bounded(256));
    // The first four bytes are forced to CR LF LF CR, so every run has line-end sequences a
    // text-mode transfer would rewrite, whatever the random bytes hold.
    b.replace(0, 4, QByteArray("\r\n\n\r", 4));
    return b;
}

// Each test gets fresh temporary folders: raiz is served over FTP with a Softwares folder holding
// an ini and a binary module, and local receives the downloads.
class FtpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(raiz.isValid() && local.isValid());
        ASSERT_TRUE(QDir(raiz.path()).mkdir(QStringLiteral("Softwares")));
        Gravar(raiz.path() + QStringLiteral("/Softwares/AtualizacoesV1.ini"),
               "[Atualizacoes]\nModulo1=Zembrax.bin\nVersao1=1.0.0.111\n");
        // The module's bytes are kept in modulo, so downloads can be compared with what the server
        // holds.
        modulo = ModuloBinario(600 * 1024);
        Gravar(raiz.path() + QStringLiteral("/Softwares/Zembrax.bin"), modulo);
        // The server starts only after the files exist. On failure its error text is streamed into
        // the assertion.
        ASSERT_TRUE(IniciarServidorFtp(servidor, raiz.path(), kUsuario, kSenha)) << servidor.Erro().toStdString();
    }

    // The last member is left empty, so FTP accounts carry no certificate. The password is a
    // parameter so failure cases can pass a wrong one.
    TContaRede conta(const QString &senha = kSenha) const
    {
        return TContaRede{QStringLiteral("127.0.0.1"), servidor.Porta(), kUsuario, senha, {}};
    }

    QTemporaryDir raiz, local;
    QByteArray modulo;
    TServidorTeste servidor;
};

// One TSessaoRede serves a listing, a size query and two downloads before Fechar, so the calls
// must work one after another on the same session.
TEST_F(FtpTest, ListaMedeEBaixaNaMesmaConexao)
{
    TSessaoRede s(conta());
    QByteArray listagem;
    TResultadoRede r = s.FtpListar(QStringLiteral("/Softwares"), &listagem);
    ASSERT_TRUE(r.Ok()) << r.Mensagem.toStdString();
    EXPECT_TRUE(listagem.contains("Zembrax.bin")) << listagem.constData();

    qint64 tamanho = 0;
    r = s.FtpTamanho(QStringLiteral("/Softwares/Zembrax.bin"), tamanho);
    ASSERT_TRUE(r.Ok()) << r.Mensagem.toStdString();
    EXPECT_EQ(tamanho, modulo.size());

    const QString destino = local.filePath(QStringLiteral("Zembrax.bin"));
    // An older file already sits at the destination, so the download must replace it, not append
    // to it.
    Gravar(destino, "versão antiga");
    QList<qint64> feitos;
    bool naThreadDoChamador = true;
    // Each done count is recorded, and the check confirms every call runs on the application's
    // main thread. A total of 0 is allowed for the moments when the size is not yet known.
    s.AoProgresso = [&](qint64 f, qint64 total) {
        feitos << f;
        naThreadDoChamador = naThreadDoChamador && QThread::currentThread() == qApp->thread();
        EXPECT_TRUE(total == 0 || total == modulo.size()) << total;
    };
    // The third argument false is a binary transfer. The ini below uses true, a text transfer.
    r = s.FtpBaixar(QStringLiteral("/Softwares/Zembrax.bin"), destino, false);
    ASSERT_TRUE(r.Ok()) << r.Mensagem.toStdString();
    EXPECT_EQ(Ler(destino), modulo); // binary: not a byte changed
    ASSERT_FALSE(feitos.isEmpty());
    // The last report is the full size, and the sorted check shows the done counts never go back.
    EXPECT_EQ(feitos.last(), modulo.size());
    EXPECT_TRUE(naThreadDoChamador);
    EXPECT_TRUE(std::is_sorted(feitos.begin(), feitos.end()));

    const QString ini = local.filePath(QStringLiteral("AtualizacoesV1.ini"));
    r = s.FtpBaixar(QStringLiteral("/Softwares/AtualizacoesV1.ini"), ini, true);
    ASSERT_TRUE(r.Ok()) << r.Mensagem.toStdString();
    EXPECT_TRUE(Ler(ini).contains("Versao1=1.0.0.111"));
    s.Fechar();
    // Exactly the two downloaded files remain; any temporary file left behind by either download
    // would make three.
    EXPECT_EQ(QDir(local.path()).entryList(QDir::Files).size(), 2) << "no temporary file is left";
}

// What the process writes on its standard output while it lives.
class SaidaPadraoCapturada {
public:
    // Points descriptor 1 at a temporary file with dup2 and keeps a duplicate of the old
    // descriptor in m_salvo, so terminar can restore it.
    SaidaPadraoCapturada()
    {
        // Pending stdio output is flushed first, so it reaches the real standard output and not
        // the capture.
        std::fflush(stdout);
        m_arquivo = std::tmpfile();
        m_salvo = ::dup(STDOUT_FILENO);
        // If tmpfile or dup fails, nothing is redirected and the capture returns empty text.
        if (m_arquivo && m_salvo >= 0) ::dup2(::fileno(m_arquivo), STDOUT_FILENO);
    }
    ~SaidaPadraoCapturada() { terminar(); }
    // Can be called twice: the destructor calls it again, and then m_salvo is -1 and m_arquivo
    // null, so it only returns the text already read.
    QByteArray terminar()
    {
        if (m_salvo >= 0) {
            // Flushing again pushes anything stdio still buffers into the file before descriptor 1
            // is restored.
            std::fflush(stdout);
            ::dup2(m_salvo, STDOUT_FILENO);
            ::close(m_salvo);
            m_salvo = -1;
        }
        if (!m_arquivo) return m_texto;
        std::rewind(m_arquivo);
        char buf[4096];
        // Reads the file from the start in 4096-byte chunks until fread returns 0.
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, m_arquivo)) > 0;) m_texto.append(buf, qsizetype(n));
        std::fclose(m_arquivo);
        m_arquivo = nullptr;
        return m_texto;
    }

private:
    std::FILE *m_arquivo = nullptr;
    int m_salvo = -1;
    QByteArray m_texto;
};

// Two size queries, one for a file that does not exist, must print nothing. The capture ends
// before the assertions, so gtest's own output is not swallowed into it.
TEST_F(FtpTest, TamanhoNaoEscreveNadaNaSaidaPadrao)
{
    TSessaoRede s(conta());
    SaidaPadraoCapturada saida;
    qint64 tamanho = 0;
    const TResultadoRede r = s.FtpTamanho(QStringLiteral("/Softwares/Zembrax.bin"), tamanho);
    qint64 ausente = 0;
    const TResultadoRede semArquivo = s.FtpTamanho(QStringLiteral("/Softwares/Nada.bin"), ausente);
    s.Fechar();
    const QByteArray impresso = saida.terminar();
    ASSERT_TRUE(r.Ok()) << r.Mensagem.toStdString();
    EXPECT_EQ(tamanho, modulo.size());
    EXPECT_FALSE(semArquivo.Ok());
    EXPECT_EQ(impresso, QByteArray()) << impresso.constData();
}

TEST_F(FtpTest, FalhasSeparadasPorTipoSemTocarNoArquivoAntigo)
{
    const QString destino = local.filePath(QStringLiteral("Zembrax.bin"));
    Gravar(destino, "versão antiga");

    struct Caso {
        const char *nome;
        TContaRede conta;
        QString remoto;
        QString destino;
        TFalhaRede falha;
    };
    // A server is started and stopped only to get a port on which nothing listens any more; a
    // download there must fail as a connection failure.
    TServidorTeste parado;
    ASSERT_TRUE(IniciarServidorFtp(parado, raiz.path(), kUsuario, kSenha));
    TContaRede desligado = conta();
    desligado.Porta = parado.Porta();
    parado.Parar();

    const Caso casos[] = {
        {"senha errada", conta(QStringLiteral("errada12")), QStringLiteral("/Softwares/Zembrax.bin"), destino,
         TFalhaRede::Autenticacao},
        {"servidor desligado", desligado, QStringLiteral("/Softwares/Zembrax.bin"), destino, TFalhaRede::Conexao},
        {"pasta ausente", conta(), QStringLiteral("/Outra/Zembrax.bin"), destino, TFalhaRede::Pasta},
        {"arquivo ausente", conta(), QStringLiteral("/Softwares/Nenhum.bin"), destino, TFalhaRede::ArquivoRemoto},
        {"pasta local ausente", conta(), QStringLiteral("/Softwares/Zembrax.bin"),
         local.filePath(QStringLiteral("nao/existe.bin")), TFalhaRede::ArquivoLocal},
        {"servidor sem nome", TContaRede{}, QStringLiteral("/Softwares/Zembrax.bin"), destino, TFalhaRede::Conexao},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A new session for each case, so no state carries from one case to the next.
        TSessaoRede s(c.conta);
        const TResultadoRede r = s.FtpBaixar(c.remoto, c.destino, false);
        EXPECT_EQ(r.Falha, c.falha) << NomeFalhaRede(r.Falha).toStdString() << ": " << r.Mensagem.toStdString();
        EXPECT_FALSE(r.Mensagem.isEmpty());
        EXPECT_FALSE(r.Mensagem.contains(kSenha));
        // After every failure the old file is still whole, so a download never writes over the
        // destination before it has succeeded.
        EXPECT_EQ(Ler(destino), QByteArray("versão antiga"));
    }
    TSessaoRede s(conta());
    // Listing a folder that does not exist gives the same Pasta kind as downloading from it.
    EXPECT_EQ(s.FtpListar(QStringLiteral("/Outra")).Falha, TFalhaRede::Pasta);
    // Only the original file remains: no case leaves a temporary file, and nothing is created for
    // the missing local folder.
    EXPECT_EQ(QDir(local.path()).entryList(QDir::Files), QStringList{QStringLiteral("Zembrax.bin")});
}

// What the user reads of a failure, in each language: this module's own reasons whole,
// libcurl's failures as their kind with libcurl's words kept apart.
TEST_F(FtpTest, ReasonsAndCausesInTheChosenLanguage)
{
    struct Linha {
        int idioma;
        const char *semDestinatario, *servidorInvalido, *semConexao;
    };
    // The expected text for each language id. The French line has a non-breaking space before the
    // colon.
    const Linha linhas[] = {
        {idPortugues, "Nenhum destinatário informado", "Servidor inválido: \"\"", "Sem conexão com o servidor"},
        {idIngles, "No recipient given", "Invalid server: \"\"", "No connection to the server"},
        {idFrances, "Aucun destinataire indiqué", "Serveur invalide\u00A0: \"\"", "Pas de connexion avec le serveur"},
        {idEspanhol, "Ningún destinatario indicado", "Servidor inválido: \"\"", "Sin conexión con el servidor"},
    };
    TServidorTeste parado;
    ASSERT_TRUE(IniciarServidorFtp(parado, raiz.path(), kUsuario, kSenha));
    TContaRede desligado = conta();
    desligado.Porta = parado.Porta();
    parado.Parar();
    TSessaoRede smtp(conta());
    // The only recipient is a blank address. The module rejects it itself, so DaBiblioteca stays
    // empty and Detalhe equals Causa.
    const TResultadoRede semDestinatario = smtp.SmtpEnviar(kUsuario, {QStringLiteral(" ")}, QByteArray("x"));
    // An account with an empty host gives the invalid-server reason, which quotes the empty name
    // as "".
    TSessaoRede semNome{TContaRede{}};
    const TResultadoRede servidorInvalido = semNome.FtpListar(QStringLiteral("/Softwares"));
    TSessaoRede s(desligado);
    const TResultadoRede semConexao = s.FtpListar(QStringLiteral("/Softwares"));
    // ASSERT makes sure the failure really is a connection failure before its texts are compared.
    ASSERT_EQ(semConexao.Falha, TFalhaRede::Conexao);
    for (const Linha &l : linhas) {
        SCOPED_TRACE(l.idioma);
        EXPECT_EQ(semDestinatario.Detalhe(l.idioma), QString::fromUtf8(l.semDestinatario));
        EXPECT_EQ(semDestinatario.Causa(l.idioma), QString::fromUtf8(l.semDestinatario));
        EXPECT_TRUE(semDestinatario.DaBiblioteca().isEmpty());
        EXPECT_EQ(servidorInvalido.Causa(l.idioma), QString::fromUtf8(l.servidorInvalido));
        EXPECT_EQ(semConexao.Causa(l.idioma), QString::fromUtf8(l.semConexao));
        // libcurl's own words, as it wrote them, whatever the language.
        EXPECT_EQ(semConexao.Detalhe(l.idioma), semConexao.Mensagem);
        // For a libcurl failure, Causa is translated but Detalhe and DaBiblioteca are libcurl's
        // message, the same in every language.
        EXPECT_EQ(semConexao.DaBiblioteca(), semConexao.Mensagem);
        EXPECT_FALSE(semConexao.Mensagem.isEmpty());
    }
    // The logs keep the Portuguese.
    EXPECT_EQ(semDestinatario.Mensagem, QStringLiteral("Nenhum destinatário informado"));
}

TEST_F(FtpTest, CancelarNoProgressoDeixaOArquivoAntigo)
{
    const QString destino = local.filePath(QStringLiteral("Zembrax.bin"));
    Gravar(destino, "versão antiga");
    // A slow server, so the transfer is still running when the cancel comes.
    TServidorTeste lento;
    // The fifth argument starts a slow server, as the comment above says.
    ASSERT_TRUE(IniciarServidorFtp(lento, raiz.path(), kUsuario, kSenha, 100 * 1024));
    TContaRede c = conta();
    c.Porta = lento.Porta();
    TSessaoRede s(c);
    // The callback calls Cancelar on the same session from inside the transfer, at the first
    // report with bytes done.
    s.AoProgresso = [&](qint64 feitos, qint64) {
        if (feitos > 0) s.Cancelar();
    };
    const TResultadoRede r = s.FtpBaixar(QStringLiteral("/Softwares/Zembrax.bin"), destino, false);
    EXPECT_EQ(r.Falha, TFalhaRede::Cancelada) << r.Mensagem.toStdString();
    EXPECT_EQ(Ler(destino), QByteArray("versão antiga"));
    // Only the old file remains: the partly written download is removed.
    EXPECT_EQ(QDir(local.path()).entryList(QDir::Files).size(), 1);
    // The session is usable again after a cancel.
    s.AoProgresso = nullptr;
    EXPECT_TRUE(s.FtpBaixar(QStringLiteral("/Softwares/Zembrax.bin"), destino, false).Ok());
    EXPECT_EQ(Ler(destino), modulo);
    // A cancel pressed before the transfer starts (as its wait box shows) is not lost.
    Gravar(destino, "versão antiga");
    // A cancel made before the call makes the next transfer return Cancelada. The success at the
    // end shows the pending cancel is used up by that one call.
    s.Cancelar();
    EXPECT_EQ(s.FtpBaixar(QStringLiteral("/Softwares/Zembrax.bin"), destino, false).Falha, TFalhaRede::Cancelada);
    EXPECT_EQ(Ler(destino), QByteArray("versão antiga"));
    EXPECT_TRUE(s.FtpBaixar(QStringLiteral("/Softwares/Zembrax.bin"), destino, false).Ok());
}

class SmtpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        // The stream text tells why the certificate helper can fail.
        ASSERT_TRUE(GerarCertificado(pasta.path(), QStringLiteral("servidor"), QStringLiteral("IP:127.0.0.1")))
            << "openssl is needed to make the test certificate";
        saida = pasta.filePath(QStringLiteral("recebidas"));
        QDir().mkpath(saida);
        ASSERT_TRUE(IniciarServidorSmtp(servidor, pasta.filePath(QStringLiteral("servidor.pem")),
                                        pasta.filePath(QStringLiteral("servidor.key")), kConta, kSenha, saida))
            << servidor.Erro().toStdString();
    }

    TContaRede conta() const
    {
        // The server's own certificate is given as the trusted authority, so the TLS check passes
        // without the system's authorities.
        return TContaRede{QStringLiteral("127.0.0.1"), servidor.Porta(), kConta, kSenha,
                          pasta.filePath(QStringLiteral("servidor.pem"))};
    }

    // One address serves both as the login and as the sender.
    const QString kConta = QStringLiteral("envio@zembrax.test");
    QTemporaryDir pasta;
    QString saida;
    TServidorTeste servidor;
};

// Header and body lines end in CRLF, as SMTP requires.
const QByteArray kMensagem = "From: <envio@zembrax.test>\r\nTo: <ana@oficina.test>\r\nSubject: teste\r\n\r\n"
                             ".linha com ponto\r\nfim\r\n";

TEST_F(SmtpTest, EnviaPorTlsImplicitoComCertificadoConfiado)
{
    TSessaoRede s(conta());
    const TResultadoRede r = s.SmtpEnviar(kConta, {QStringLiteral("ana@oficina.test")}, kMensagem);
    ASSERT_TRUE(r.Ok()) << r.Mensagem.toStdString();
    // Index 0 is the first message the server stored.
    const QJsonObject m = MensagemRecebida(saida, 0);
    EXPECT_EQ(m.value("mail_from").toString(), kConta);
    EXPECT_EQ(m.value("rcpt_tos").toArray().size(), 1);
    EXPECT_EQ(m.value("rcpt_tos").toArray().at(0).toString(), QStringLiteral("ana@oficina.test"));
    // A line starting with a dot arrives as it was sent.
    EXPECT_EQ(m.value("body").toString().remove(u'\r'), QStringLiteral(".linha com ponto\nfim\n"));
}

TEST_F(SmtpTest, FalhasDeConexaoCertificadoESenha)
{
    // A second server whose certificate names only DNS outro.example, while the client connects to
    // 127.0.0.1.
    TServidorTeste outroNome;
    ASSERT_TRUE(GerarCertificado(pasta.path(), QStringLiteral("outro"), QStringLiteral("DNS:outro.example")));
    ASSERT_TRUE(IniciarServidorSmtp(outroNome, pasta.filePath(QStringLiteral("outro.pem")),
                                    pasta.filePath(QStringLiteral("outro.key")), kConta, kSenha, saida));

    // The same start-and-stop step as in the FTP tests, to get a port on which nothing listens.
    TServidorTeste parado;
    ASSERT_TRUE(IniciarServidorSmtp(parado, pasta.filePath(QStringLiteral("servidor.pem")),
                                    pasta.filePath(QStringLiteral("servidor.key")), kConta, kSenha, saida));
    TContaRede desligado = conta();
    desligado.Porta = parado.Porta();
    parado.Parar();

    TContaRede senhaErrada = conta();
    senhaErrada.Senha = QStringLiteral("errada12");
    TContaRede naoConfiado = conta();
    naoConfiado.CertificadoCA.clear(); // the system's authorities do not know the test's
    // Trusted, but made for another name than the one connected to.
    TContaRede nomeErrado = conta();
    nomeErrado.Porta = outroNome.Porta();
    nomeErrado.CertificadoCA = pasta.filePath(QStringLiteral("outro.pem"));

    struct Caso {
        const char *nome;
        TContaRede conta;
        TFalhaRede falha;
    };
    const Caso casos[] = {
        {"senha errada", senhaErrada, TFalhaRede::Autenticacao},
        {"certificado não confiado", naoConfiado, TFalhaRede::Certificado},
        {"nome do servidor não confere", nomeErrado, TFalhaRede::Certificado},
        {"servidor desligado", desligado, TFalhaRede::Conexao},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TSessaoRede s(c.conta);
        const TResultadoRede r = s.SmtpEnviar(kConta, {QStringLiteral("ana@oficina.test")}, kMensagem);
        EXPECT_EQ(r.Falha, c.falha) << NomeFalhaRede(r.Falha).toStdString() << ": " << r.Mensagem.toStdString();
        EXPECT_FALSE(r.Mensagem.contains(kSenha));
    }
    // Both servers store into saida, so an empty first message shows none of the four cases
    // delivered anything.
    EXPECT_TRUE(MensagemRecebida(saida, 0).isEmpty()) << "nothing was delivered";

    TSessaoRede s(conta());
    // A recipient list holding only an empty address is refused too.
    EXPECT_FALSE(s.SmtpEnviar(kConta, {QString()}, kMensagem).Ok()) << "no recipient";
}

} // namespace
