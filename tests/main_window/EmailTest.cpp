// Mailing a map against a real SMTP server with implicit TLS on 127.0.0.1 and a
// certificate the test makes and trusts: the message the server decodes (subject,
// sender, Reply-To, the ISO-8859-1 body, the attachment byte for byte), typed line
// breaks that must not become headers, the failures that keep the dialog open, the
// stored fields, and the account asked when none is set.

#include "../ecu_image/MontarMapa.h"
#include "AppEnv.h"
#include "EuStdCtrls.h"
#include "IniFile.h"
#include "ModalHelper.h"
#include "PrincipalFixture.h"
#include "Segredos.h"
#include "ServidoresRede.h"
#include "uConstantes.h"
#include "uArquivosMapaJanela.h"
#include "uContasRede.h"
#include "uEmail.h"
#include "uFormContaEmail.h"
#include "uFormEmailDlg.h"
#include "uRedeJanela.h"
#include "uTextosEmail.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

const QString kConta = QStringLiteral("envio@zembrax.test");
const QString kSenhaDoEmail = QStringLiteral("s3nh4Sm7p!");

// Looks up a header in a received message's JSON, where "headers" is an array of [name, value]
// pairs: the name is matched without regard to case, the first match's value is returned, and an
// empty string is returned when no pair matches, which the Bcc checks rely on.
QString Cabecalho(const QJsonObject &m, const QString &nome)
{
    for (const QJsonValue &h : m.value("headers").toArray())
        if (h.toArray().at(0).toString().compare(nome, Qt::CaseInsensitive) == 0) return h.toArray().at(1).toString();
    return QString();
}

// In-memory password store, so no test touches the desktop keyring.
class ArmazemMemoria : public IArmazemSegredos {
public:
    // The store's content, keyed by the secret's name; tests seed it and read it directly, for
    // instance under sChaveSenhaSmtp.
    QHash<QString, QString> valores;
    // An unknown key returns false and leaves v untouched, so the code under test sees that
    // nothing is stored.
    bool Ler(const QString &c, QString &v) override
    {
        if (!valores.contains(c)) return false;
        v = valores.value(c);
        return true;
    }
    // Writing always succeeds and overwrites any earlier value under the same key; the error text
    // is never set.
    bool Gravar(const QString &c, const QString &v, QString &) override
    {
        valores.insert(c, v);
        return true;
    }
};

// The values every test types unless it overrides one: the accents check the ISO-8859-1 body, the
// message's \n checks line breaks, and destNome's "Destinat" is the text searched for in the raw
// message to prove the recipient's name is not sent.
struct Campos {
    QString nome = QStringLiteral("José da Silva");
    QString email = QStringLiteral("jose@oficina.test");
    QString destNome = QStringLiteral("Ana Destinatária");
    QString destEmail = QStringLiteral("ana@equipe.test");
    QString assunto = QStringLiteral("Mapa do Opala");
    QString mensagem = QStringLiteral("Primeira linha ção\nSegunda linha");
};

// Overwrites whatever the dialog loaded from the config, so each test knows exactly what was
// typed.
void Preencher(TFormEmailDlg *f, const Campos &c)
{
    f->edtRemetente_Nome->setText(c.nome);
    f->edtRemetente_Email->setText(c.email);
    f->edtDestinatario_Nome->setText(c.destNome);
    f->edtDestinatario_Email->setText(c.destEmail);
    f->edtAssunto->setText(c.assunto);
    f->mmMensagem->setPlainText(c.mensagem);
}

// The mail dialog filled and "Enviar" pressed; left open by a failure (told through
// ficouAberto), it is closed.
std::function<int(QDialog *)> PreencherEEnviar(bool *ficouAberto = nullptr)
{
    // ficouAberto is captured as a pointer, so what it points to must outlive the modal answer,
    // which runs inside EnviarMapaPorEmail.
    return [ficouAberto](QDialog *d) {
        auto *f = qobject_cast<TFormEmailDlg *>(d);
        EXPECT_NE(f, nullptr);
        if (!f) return int(QDialog::Rejected);
        Preencher(f, Campos{});
        f->btnEnviar->click();
        // A result still 0 after the click means Enviar did not accept the dialog; still visible
        // as well means it stayed on screen after a failure.
        if (ficouAberto) *ficouAberto = f->result() == 0 && f->isVisible();
        // Rejecting ends the dialog's modal loop so EnviarMapaPorEmail can return; the returned
        // value is what the script reports as the dialog's answer.
        if (f->result() == 0) f->reject();
        return f->result();
    };
}

class EmailTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder holds the certificate, the key, the received mail and the map file, so
        // nothing else can run without it.
        ASSERT_TRUE(pasta.isValid());
        // Each test starts from a config with no stored e-mail fields; TearDown removes it again.
        QDir(AppPath()).remove(QStringLiteral("Config.ini"));
        ASSERT_TRUE(GerarCertificado(pasta.path(), QStringLiteral("smtp"), QStringLiteral("IP:127.0.0.1")))
            << "openssl is needed to make the test certificate";
        saida = pasta.filePath(QStringLiteral("recebidas"));
        QDir().mkpath(saida);
        // The server writes every message it accepts under saida, where MensagemRecebida finds
        // them by index.
        ASSERT_TRUE(IniciarServidorSmtp(servidor, certificado(), pasta.filePath(QStringLiteral("smtp.key")), kConta,
                                        kSenhaDoEmail, saida))
            << servidor.Erro().toStdString();
        // Points the application's e-mail section at this server and trusts its certificate as the
        // authority.
        configurar(servidor.Porta(), certificado());
        // The password reaches the application through this variable; the tests about stored or
        // typed passwords unset it.
        qputenv("ZEMBRAX_SENHA_SMTP", kSenhaDoEmail.toLatin1());
        mapa = pasta.filePath(QStringLiteral("Pista seca ç.mzmbx"));
        // With 31 odd, (i * 31) & 0xFF runs through all 256 byte values every 256 steps, so the
        // byte-for-byte attachment check would catch any byte altered by text or charset handling.
        for (int i = 0; i < 5000; ++i) conteudo += char((i * 31) & 0xFF);
        QFile f(mapa);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        f.close();
        // The raw pointer is taken before ownership passes to SetArmazemSegredos, so tests can
        // read the store; it stays valid only until TearDown clears the store.
        auto armazem = std::make_unique<ArmazemMemoria>();
        memoria = armazem.get();
        SetArmazemSegredos(std::move(armazem));
        AbrirTrace();
    }

    void TearDown() override
    {
        FecharTrace();
        servidor.Parar();
        // The scan of every file under AppPath runs before the log folder is removed, so the logs
        // are covered too.
        EXPECT_EQ(ArquivosQueContem(AppPath(), kSenhaDoEmail.toLatin1()), QStringList()) << "password written";
        EXPECT_FALSE(servidor.Log().contains(kSenhaDoEmail));
        qunsetenv("ZEMBRAX_SENHA_SMTP");
        SetArmazemSegredos(nullptr);
        // Drops what the run kept in memory, so a password typed in one test does not spare the
        // next test its account dialog.
        EsquecerSegredosDaSessao();
        QDir(AppPath()).remove(QStringLiteral("Config.ini"));
        QDir(AppPath() + QStringLiteral("log")).removeRecursively();
    }

    QString certificado() const { return pasta.filePath(QStringLiteral("smtp.pem")); }
    // An empty ca, as in the untrusted-certificate case, leaves the server's self-made certificate
    // without an authority the client trusts.
    static void configurar(int porta, const QString &ca)
    {
        TIniFile ini(sArquivoConfig);
        ini.WriteString(sSecaoEmail, QStringLiteral("Servidor"), QStringLiteral("127.0.0.1"));
        ini.WriteInteger(sSecaoEmail, QStringLiteral("Porta"), porta);
        ini.WriteString(sSecaoEmail, QStringLiteral("Usuario"), kConta);
        ini.WriteString(sSecaoEmail, QStringLiteral("CertificadoCA"), ca);
    }

    // Opens the dialog for arquivo, fills it, presses Enviar and answers the result box.
    // Returns what EnviarMapaPorEmail returned; the box's text goes to caixa.
    bool enviar(const QString &arquivo, const Campos &c, QString *caixa = nullptr, bool *ficouAberto = nullptr)
    {
        // Answers are queued before EnviarMapaPorEmail runs, because each dialog is modal and is
        // answered from inside the call; the Ok click answers the result box that follows the mail
        // dialog.
        ModalScript modal;
        modal.answer([&](QDialog *d) {
            auto *f = qobject_cast<TFormEmailDlg *>(d);
            EXPECT_NE(f, nullptr);
            if (!f) return int(QDialog::Rejected);
            // The label must name the given file even when the file does not exist or the path is
            // empty.
            EXPECT_EQ(f->lbArquivo->text(), Traduzir(TextosEmail::AnexoArquivo).arg(arquivo));
            Preencher(f, c);
            f->btnEnviar->click();
            if (ficouAberto) *ficouAberto = f->result() == 0 && f->isVisible();
            if (f->result() == 0) f->reject();
            return f->result();
        });
        modal.click(QStringLiteral("Ok"));
        const bool ok = EnviarMapaPorEmail(arquivo);
        // The text kept is that of the last shown dialog that is not the mail dialog, which is the
        // result box.
        if (caixa)
            for (const ShownDialog &d : modal.shown())
                if (d.className != QStringLiteral("TFormEmailDlg")) *caixa = d.text;
        return ok;
    }

    QTemporaryDir pasta;
    QString saida, mapa;
    QByteArray conteudo;
    TServidorTeste servidor;
    ArmazemMemoria *memoria = nullptr;
};

TEST_F(EmailTest, MapaChegaComAnexoIgualAoArquivoETextoDoRemetente)
{
    const Campos c;
    QString caixa;
    ASSERT_TRUE(enviar(mapa, c, &caixa)) << caixa.toStdString();
    EXPECT_EQ(caixa, QStringLiteral("Mensagem enviada com sucesso!"));

    const QJsonObject m = MensagemRecebida(saida, 0);
    ASSERT_FALSE(m.isEmpty());
    // The envelope sender is the authenticated account, not the typed address; the typed address
    // appears only in Reply-To.
    EXPECT_EQ(m.value("mail_from").toString(), kConta) << "the authenticated account sends";
    ASSERT_EQ(m.value("rcpt_tos").toArray().size(), 1);
    EXPECT_EQ(m.value("rcpt_tos").toArray().at(0).toString(), c.destEmail);
    // The subject is fixed by the application; the typed subject only appears in the body.
    EXPECT_EQ(Cabecalho(m, "Subject"), QStringLiteral("[ZAV-Adeviva Zembrax] MAPA"));
    EXPECT_EQ(Cabecalho(m, "From"), QStringLiteral("José da Silva <envio@zembrax.test>"));
    EXPECT_EQ(Cabecalho(m, "Reply-To"), QStringLiteral("José da Silva <jose@oficina.test>"));
    EXPECT_EQ(Cabecalho(m, "To"), QStringLiteral("ana@equipe.test"));
    EXPECT_EQ(m.value("body_charset").toString(), QStringLiteral("iso-8859-1"));
    const QString corpo = QStringList{
        "Envio automático através do software ZAV-ADEVIVA ZEMBRAX.", "", "Dados do remetente",
        "Nome..: José da Silva", "E-mail: jose@oficina.test", "", QString(40, u'-'), "Informações adicionais:",
        "Assunto: Mapa do Opala", "Primeira linha ção", "Segunda linha"}.join(u'\n');
    // Carriage returns are dropped and the ends trimmed, so the check ignores the wire's CRLF line
    // endings and trailing blank lines.
    EXPECT_EQ(m.value("body").toString().remove(u'\r').trimmed(), corpo);
    // The raw .eml is searched, not the parsed headers, so the recipient's name must be absent
    // everywhere; To carries only the address.
    EXPECT_FALSE(LerArquivo(saida + "/msg0.eml").contains("Destinat")) << "the recipient's name is not sent";

    ASSERT_EQ(m.value("attachments").toArray().size(), 1);
    EXPECT_EQ(m.value("attachments").toArray().at(0).toString(), QStringLiteral("Pista seca ç.mzmbx"));
    // msg0_anexo0 is the server's decoded copy of the first attachment.
    EXPECT_EQ(LerArquivo(saida + "/msg0_anexo0"), conteudo);

    // The four fields are kept for the next time.
    TIniFile ini(sArquivoConfig);
    EXPECT_EQ(ini.ReadString(sSecaoEmail, "RemetenteNome", "?"), c.nome);
    EXPECT_EQ(ini.ReadString(sSecaoEmail, "DestinatarioNome", "?"), c.destNome);
    EXPECT_EQ(ini.ReadString(sSecaoEmail, "DestinatarioEmail", "?"), c.destEmail);
}

TEST_F(EmailTest, QuebrasDeLinhaDigitadasNaoViramCabecalhos)
{
    Campos c;
    // A CRLF in the name and a bare LF in the address: either would start a Bcc header if copied
    // into the message unchanged.
    c.nome = QStringLiteral("Ana\r\nBcc: intruso@fora.test");
    c.email = QStringLiteral("jose@oficina.test\nBcc: outro@fora.test");
    QString caixa;
    ASSERT_TRUE(enviar(mapa, c, &caixa)) << caixa.toStdString();
    const QJsonObject m = MensagemRecebida(saida, 0);
    // One recipient means neither injected address reached the envelope.
    EXPECT_EQ(m.value("rcpt_tos").toArray().size(), 1);
    EXPECT_TRUE(Cabecalho(m, "Bcc").isEmpty());
    EXPECT_FALSE(Cabecalho(m, "Reply-To").contains(u'\n'));
    for (const QJsonValue &h : m.value("headers").toArray())
        EXPECT_NE(h.toArray().at(0).toString().toLower(), QStringLiteral("bcc"));
}

TEST_F(EmailTest, FalhaMostraOMotivoEODialogoFicaAberto)
{
    // A server started and stopped at once leaves a port where nothing listens, for the
    // server-down case.
    TServidorTeste parado;
    ASSERT_TRUE(IniciarServidorSmtp(parado, certificado(), pasta.filePath(QStringLiteral("smtp.key")), kConta, kSenhaDoEmail,
                                    saida));
    const int portaParada = parado.Porta();
    parado.Parar();

    struct Caso {
        const char *nome;
        std::function<void()> preparar;
        QString arquivo;
        QString destino;
        QString inicioCaixa;
    };
    const QString conexao = QStringLiteral("Erro na conexão ou autenticação: ");
    // Each case gives its setup, the file to send, the typed recipient and how the result box must
    // begin.
    const Caso casos[] = {
        {"arquivo inexistente", [] {}, pasta.filePath(QStringLiteral("nao existe.mzmbx")), "ana@equipe.test",
         QStringLiteral("Arquivo do mapa não encontrado")},
        {"sem arquivo", [] {}, QString(), "ana@equipe.test", QStringLiteral("Arquivo do mapa não encontrado")},
        {"certificado não confiado", [&] { configurar(servidor.Porta(), QString()); }, mapa, "ana@equipe.test",
         conexao},
        {"servidor fora do ar", [&] { configurar(portaParada, certificado()); }, mapa, "ana@equipe.test", conexao},
        {"sem destinatário", [] {}, mapa, "", QStringLiteral("Erro ao enviar a mensagem: ")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Every case starts from the working account and password, since an earlier case's setup
        // changed the config.
        configurar(servidor.Porta(), certificado());
        qputenv("ZEMBRAX_SENHA_SMTP", kSenhaDoEmail.toLatin1());
        c.preparar();
        Campos campos;
        campos.destEmail = c.destino;
        QString caixa;
        bool ficouAberto = false;
        // Every case must fail, leave the mail dialog open and keep the password out of the box.
        EXPECT_FALSE(enviar(c.arquivo, campos, &caixa, &ficouAberto));
        EXPECT_TRUE(caixa.startsWith(c.inicioCaixa)) << caixa.toStdString();
        EXPECT_FALSE(caixa.contains(kSenhaDoEmail));
        EXPECT_TRUE(ficouAberto);
    }
    // With all cases failed, the server has no first message.
    EXPECT_TRUE(MensagemRecebida(saida, 0).isEmpty()) << "nothing was delivered";
}

TEST_F(EmailTest, SenhaRecusadaOfereceAContaEGuardaSoDepoisDeUmEnvio)
{
    // The keyring holds a wrong password.
    qunsetenv("ZEMBRAX_SENHA_SMTP");
    // With the variable unset, the wrong password in the store is the one tried first.
    memoria->valores.insert(sChaveSenhaSmtp, QStringLiteral("antiga errada"));
    QStringList guardadas; // the stored password each time the dialog is offered
    auto digitar = [&](const QString &senha, bool ok) {
        // senha and ok are copied, since digitar's arguments are gone when the script calls the
        // answer; guardadas and the fixture are used by reference.
        return [&, senha, ok](QDialog *d) {
            auto *f = qobject_cast<TformContaEmail *>(d);
            EXPECT_NE(f, nullptr);
            if (!f) return int(QDialog::Rejected);
            EXPECT_EQ(f->edtServidor->text(), QStringLiteral("127.0.0.1"));
            EXPECT_EQ(f->edtPorta->text(), QString::number(servidor.Porta()));
            EXPECT_EQ(f->edtUsuario->text(), kConta);
            // After a refusal the dialog shows the configured server, port and account, with the
            // password box empty.
            EXPECT_TRUE(f->edtSenha->Text().isEmpty()) << "the refused password is not shown";
            EXPECT_TRUE(f->lbAviso->isVisible());
            EXPECT_TRUE(f->lbAviso->text().startsWith(QStringLiteral("O servidor recusou a conta ou a senha: ")));
            // Records the stored value at each offer: three offers in all, each of which must
            // still see the old password, as nothing is stored before a send succeeds.
            guardadas << memoria->valores.value(sChaveSenhaSmtp);
            // Cancelling rejects without typing anything.
            if (!ok) return int(QDialog::Rejected);
            f->edtSenha->SetText(senha);
            f->btnOk->click();
            return f->result();
        };
    };
    // The mail dialog's answer is queued first; account dialogs queued after it answer the ones
    // opened from inside it.
    auto abrir = [](ModalScript &modal, bool *ficouAberto) { modal.answer(PreencherEEnviar(ficouAberto)); };

    // The result box (the dialogs are recorded once answered, after the boxes they opened).
    auto caixa = [](const ModalScript &modal) {
        for (const ShownDialog &d : modal.shown())
            if (d.className != QStringLiteral("TFormEmailDlg") && d.className != QStringLiteral("TformContaEmail"))
                return d.text;
        // Empty when no result box was shown.
        return QString();
    };
    {
        // Refused, and the account dialog cancelled: the error, nothing stored.
        ModalScript modal;
        bool ficouAberto = false;
        abrir(modal, &ficouAberto);
        modal.answer(digitar(QString(), false));
        modal.click(QStringLiteral("Ok"));
        EXPECT_FALSE(EnviarMapaPorEmail(mapa));
        EXPECT_TRUE(ficouAberto);
        EXPECT_TRUE(caixa(modal).startsWith(QStringLiteral("Erro na conexão ou autenticação: ")))
            << caixa(modal).toStdString();
    }
    EXPECT_EQ(memoria->valores.value(sChaveSenhaSmtp), QStringLiteral("antiga errada"));
    {
        // Refused again with the password typed, then sent with the right one.
        ModalScript modal;
        // Starts true, so the later check proves the answer wrote false.
        bool ficouAberto = true;
        abrir(modal, &ficouAberto);
        // This password is refused too, so the account dialog is offered a second time; the next
        // answer types the right one.
        modal.answer(digitar(QStringLiteral("outra errada"), true));
        modal.answer(digitar(kSenhaDoEmail, true));
        modal.click(QStringLiteral("Ok"));
        EXPECT_TRUE(EnviarMapaPorEmail(mapa));
        EXPECT_FALSE(ficouAberto);
        EXPECT_EQ(caixa(modal), QStringLiteral("Mensagem enviada com sucesso!"));
    }
    EXPECT_EQ(guardadas, QStringList(3, QStringLiteral("antiga errada")));
    EXPECT_EQ(memoria->valores.value(sChaveSenhaSmtp), kSenhaDoEmail);
    // ContaEmail reads back the stored password.
    EXPECT_EQ(ContaEmail().Senha, kSenhaDoEmail);
    EXPECT_FALSE(MensagemRecebida(saida, 0).isEmpty());
    // Only one message arrived: the refused attempts delivered nothing.
    EXPECT_TRUE(MensagemRecebida(saida, 1).isEmpty());
}

TEST_F(EmailTest, SegundaAberturaMostraOQueFoiDigitado)
{
    {
        ModalScript modal;
        modal.answer([](QDialog *d) {
            auto *f = qobject_cast<TFormEmailDlg *>(d);
            Preencher(f, Campos{});
            // Closing by the frame leaves the dialog rejected, so the call returns false and
            // nothing is sent.
            f->close(); // by the frame, without sending
            return f->result();
        });
        EXPECT_FALSE(EnviarMapaPorEmail(mapa));
    }
    ModalScript modal;
    modal.answer([](QDialog *d) {
        auto *f = qobject_cast<TFormEmailDlg *>(d);
        // The second opening shows the four fields typed the first time.
        EXPECT_EQ(f->edtRemetente_Nome->text(), Campos{}.nome);
        EXPECT_EQ(f->edtRemetente_Email->text(), Campos{}.email);
        EXPECT_EQ(f->edtDestinatario_Nome->text(), Campos{}.destNome);
        EXPECT_EQ(f->edtDestinatario_Email->text(), Campos{}.destEmail);
        // The subject is not carried over.
        EXPECT_TRUE(f->edtAssunto->text().isEmpty());
        f->btnCancelar->click();
        return f->result();
    });
    EXPECT_FALSE(EnviarMapaPorEmail(mapa));
}

// The first-time account: typed at the first send, stored (password in the store only,
// never in Config.ini) once a send with it succeeded; a send that failed stores nothing.
TEST_F(EmailTest, ContaPedidaGuardaSoDepoisDeUmEnvio)
{
    // No e-mail section, then only the authority written back: no server, port or account to start
    // from.
    TIniFile(sArquivoConfig).EraseSection(sSecaoEmail);
    // Only the test's certificate authority: no account yet.
    TIniFile(sArquivoConfig).WriteString(sSecaoEmail, QStringLiteral("CertificadoCA"), certificado());
    qunsetenv("ZEMBRAX_SENHA_SMTP");
    auto digitarConta = [&](const QString &senha) {
        return [&, senha](QDialog *d) {
            auto *f = qobject_cast<TformContaEmail *>(d);
            EXPECT_NE(f, nullptr);
            if (!f) return int(QDialog::Rejected);
            f->edtServidor->setText(QStringLiteral("127.0.0.1"));
            f->edtPorta->setText(QString::number(servidor.Porta()));
            f->edtUsuario->setText(kConta);
            // The first Ok with no password is refused with a box and the dialog stays open, so
            // its result is still 0.
            f->edtSenha->SetText(QString()); // missing: refused, the dialog stays
            f->btnOk->click();
            EXPECT_EQ(f->result(), 0);
            f->edtSenha->SetText(senha);
            f->btnOk->click();
            return f->result();
        };
    };
    {
        // A wrong password typed: refused, the correction cancelled: nothing stored.
        ModalScript modal;
        modal.answer(PreencherEEnviar());
        // The chained Ok answers the "Informe a senha." box raised by the empty-password press
        // inside digitarConta.
        modal.answer(digitarConta(QStringLiteral("errada"))).click(QStringLiteral("Ok"));
        // The server refuses the wrong password and the account dialog opens again to correct it;
        // Cancel ends that attempt.
        modal.click(QStringLiteral("btnCancelar")); // the correction dialog
        modal.click(QStringLiteral("Ok"));          // the error
        EXPECT_FALSE(EnviarMapaPorEmail(mapa));
        // That box is first in shown() because it was answered before any other dialog.
        EXPECT_EQ(modal.shown().at(0).text, QStringLiteral("Informe a senha."));
    }
    EXPECT_FALSE(memoria->valores.contains(sChaveSenhaSmtp)) << "stored before any send succeeded";
    EXPECT_TRUE(ContaEmail().Senha.isEmpty());
    // The typed server is not kept either after a failed send.
    EXPECT_TRUE(ServidorEmail().isEmpty());
    {
        ModalScript modal;
        modal.answer(PreencherEEnviar());
        modal.answer(digitarConta(kSenhaDoEmail)).click(QStringLiteral("Ok"));
        modal.click(QStringLiteral("Ok")); // sent
        EXPECT_TRUE(EnviarMapaPorEmail(mapa));
    }
    EXPECT_EQ(memoria->valores.value(sChaveSenhaSmtp), kSenhaDoEmail);
    // The config file holds no copy of the password; only the store has it.
    EXPECT_FALSE(LerArquivo(AppPath() + "Config.ini").contains(kSenhaDoEmail.toLatin1()));
    const TContaRede lida = ContaEmail();
    EXPECT_EQ(lida.Host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(lida.Porta, servidor.Porta());
    EXPECT_EQ(lida.Usuario, kConta);
    EXPECT_EQ(lida.Senha, kSenhaDoEmail);
    EXPECT_FALSE(MensagemRecebida(saida, 0).isEmpty());
}

// A wrong password in ZEMBRAX_SENHA_SMTP: the refusal says it came from the variable;
// the password typed then is used for this send and every later one of the run.
TEST_F(EmailTest, SenhaDaVariavelRecusadaDizAOrigemEADigitadaValeNaSessao)
{
    // A wrong password in the variable, so the first login attempt is refused.
    qputenv("ZEMBRAX_SENHA_SMTP", QByteArrayLiteral("errada da variavel"));
    QString aviso;
    {
        ModalScript modal;
        modal.answer(PreencherEEnviar());
        modal.answer([&](QDialog *d) {
            auto *f = qobject_cast<TformContaEmail *>(d);
            EXPECT_NE(f, nullptr);
            if (!f) return int(QDialog::Rejected);
            // The warning is kept to check after the modal loop ends.
            aviso = f->lbAviso->text();
            f->edtSenha->SetText(kSenhaDoEmail);
            f->btnOk->click();
            return f->result();
        });
        modal.click(QStringLiteral("Ok")); // sent
        EXPECT_TRUE(EnviarMapaPorEmail(mapa));
    }
    EXPECT_TRUE(aviso.contains(QStringLiteral("A senha recusada veio da variável de ambiente ZEMBRAX_SENHA_SMTP.")))
        << aviso.toStdString();
    EXPECT_EQ(memoria->valores.value(sChaveSenhaSmtp), kSenhaDoEmail);
    {
        // The next send of the run: the typed password, no account asked.
        ModalScript modal;
        modal.answer(PreencherEEnviar());
        modal.click(QStringLiteral("Ok")); // sent
        EXPECT_TRUE(EnviarMapaPorEmail(mapa));
        // Only the mail dialog and the result box were shown: no account dialog.
        EXPECT_EQ(modal.shown().size(), 2);
    }
    // The second send was delivered as a second message.
    EXPECT_FALSE(MensagemRecebida(saida, 1).isEmpty());
}

class EmailJanelaTest : public PrincipalFixture {};

TEST_F(EmailJanelaTest, BotaoSemMapaNadaFazESemServidorPedeAConta)
{
    TformPrincipal &w = criar();
    w.TimerAtualizacao->stop();
    auto *botao = w.findChild<QToolButton *>(QStringLiteral("btnEnviarMapaEmail"));
    ASSERT_NE(botao, nullptr);
    EXPECT_TRUE(bool(w.Ganchos.VerificarAtualizacao));
    EXPECT_TRUE(bool(w.Ganchos.MostrarPreferencias));
    {
        // With no map open, the button shows nothing at all.
        ModalScript modal; // no box expected
        botao->click();
        EXPECT_TRUE(modal.shown().isEmpty());
    }
    // A map as its file holds it: nothing to ask about the map before the account.
    DefinirMapaAtual(MontarMapa(ImagemPadrao()));
    // Saved so the map in memory matches its file, leaving nothing to ask about the map itself.
    ASSERT_TRUE(w.ArquivosMapa->Arquivos().SalvarAlteracoesMapa(AppPath() + QStringLiteral("mapa.mzmbx"), true));
    ModalScript modal;
    // With no server configured the account dialog is the only box; Cancel answers it.
    modal.click(QStringLiteral("btnCancelar"));
    botao->click();
    ASSERT_EQ(modal.shown().size(), 1);
    EXPECT_EQ(modal.last().className, QStringLiteral("TformContaEmail"));
    QFile::remove(AppPath() + QStringLiteral("mapa.mzmbx"));
}

} // namespace
