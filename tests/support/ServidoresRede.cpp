/*
 * Starts python3 children that run the embedded server scripts. Each child's first stdout line
 * gives the port it bound, and its stderr is collected as the log. A server stops when its stdin
 * is closed, because the watchdog thread prefixed to every script then exits, or it is killed
 * after a timeout. The rest are helpers for the tests: an openssl self-signed certificate, reading
 * the SMTP server's JSON record of each message, and small file reads, writes and searches.
 */
#include "ServidoresRede.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcessEnvironment>

namespace {

// Generous ceilings: they only bound a server that never starts.
constexpr int kEsperaInicioMs = 30000;

// Ends the server when the test binary's pipe to it closes.
const char *kVigia = R"PY(
import os, sys, threading
def _vigiar():
    sys.stdin.read()
    os._exit(0)
threading.Thread(target=_vigiar, daemon=True).start()
)PY";

// The arguments are root, user and rate; the password comes from the environment. Permission 'elr'
// allows only changing folder, listing and downloading. Binding port 0 lets the system choose, and
// the printed port is the line Iniciar waits for. Throttling applies only when the rate is above
// 0.
const char *kFtp = R"PY(
import logging, os, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
raiz, usuario = sys.argv[1], sys.argv[2]
autorizador = DummyAuthorizer()
autorizador.add_user(usuario, os.environ['ZX_SENHA'], raiz, perm='elr')
class Atendente(FTPHandler):
    authorizer = autorizador
    auth_failed_timeout = 0.05
if len(sys.argv) > 3 and int(sys.argv[3]) > 0:
    from pyftpdlib.handlers import ThrottledDTPHandler
    class Lento(ThrottledDTPHandler):
        write_limit = int(sys.argv[3])
    Atendente.dtp_handler = Lento
logging.basicConfig(level=logging.INFO, stream=sys.stderr)
servidor = FTPServer(('127.0.0.1', 0), Atendente)
print(servidor.socket.getsockname()[1], flush=True)
servidor.serve_forever()
)PY";

// A message's number is the count of .json files already present, so messages are numbered 0, 1, 2
// in order of arrival. The .eml file and the attachments are written first, and the JSON goes to
// .tmp and is renamed last, so once msgN.json exists the message's other files are complete and a
// reader never sees a half-written record.
const char *kSmtp = R"PY(
import asyncio, email, json, os, ssl, sys
from email import policy
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword
certificado, chave, usuario, saida = sys.argv[1:5]
senha = os.environ['ZX_SENHA']

def autenticar(server, session, envelope, mechanism, auth_data):
    ok = isinstance(auth_data, LoginPassword) and auth_data.login.decode() == usuario \
        and auth_data.password.decode('latin-1') == senha
    return AuthResult(success=ok, handled=False)

class Atendente:
    async def handle_DATA(self, server, session, envelope):
        n = len([f for f in os.listdir(saida) if f.endswith('.json')])
        base = os.path.join(saida, 'msg%d' % n)
        bruto = envelope.original_content or envelope.content
        with open(base + '.eml', 'wb') as f:
            f.write(bruto)
        msg = email.message_from_bytes(bruto, policy=policy.default)
        corpo = msg.get_body(preferencelist=('plain',))
        info = {
            'mail_from': envelope.mail_from,
            'rcpt_tos': envelope.rcpt_tos,
            'headers': [[k, str(v)] for k, v in msg.items()],
            'body': corpo.get_content() if corpo is not None else None,
            'body_charset': corpo.get_content_charset() if corpo is not None else None,
            'attachments': [],
        }
        for i, parte in enumerate(msg.iter_attachments()):
            with open('%s_anexo%d' % (base, i), 'wb') as f:
                f.write(parte.get_payload(decode=True))
            info['attachments'].append(parte.get_filename())
        with open(base + '.tmp', 'w', encoding='utf-8') as f:
            json.dump(info, f)
        os.replace(base + '.tmp', base + '.json')
        return '250 OK'

contexto = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
contexto.load_cert_chain(certificado, chave)
laco = asyncio.new_event_loop()
asyncio.set_event_loop(laco)
fabrica = lambda: SMTP(Atendente(), hostname='zembrax-teste', authenticator=autenticar,
                       auth_required=True, auth_require_tls=False, decode_data=False)
servidor = laco.run_until_complete(laco.create_server(fabrica, '127.0.0.1', 0, ssl=contexto))
print(servidor.sockets[0].getsockname()[1], flush=True)
laco.run_forever()
)PY";

} // namespace

TServidorTeste::~TServidorTeste() { Parar(); }

bool TServidorTeste::Iniciar(const QString &script, const QStringList &args, const QString &senha)
{
    // Starting again replaces any child already running.
    Parar();
    m_processo = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The password is passed through the environment, not on the command line.
    env.insert(QStringLiteral("ZX_SENHA"), senha);
    env.insert(QStringLiteral("PYTHONUNBUFFERED"), QStringLiteral("1"));
    m_processo->setProcessEnvironment(env);
    // Kept separate: stdout carries only the port line, and stderr carries the log.
    m_processo->setProcessChannelMode(QProcess::SeparateChannels);
    m_processo->start(Python3ComServidores(),
                      QStringList{QStringLiteral("-c"), QString::fromUtf8(kVigia) + script} + args);
    if (!m_processo->waitForStarted(kEsperaInicioMs)) {
        m_erro = QStringLiteral("python3 did not start: ") + m_processo->errorString();
        return false;
    }
    QDeadlineTimer prazo(kEsperaInicioMs);
    QByteArray linha;
    // Waits until a whole line has arrived, the deadline passes or the child exits. std::max keeps
    // each wait at least 1 ms.
    while (!m_processo->canReadLine() && !prazo.hasExpired() && m_processo->state() == QProcess::Running)
        m_processo->waitForReadyRead(int(std::max<qint64>(1, prazo.remainingTime())));
    if (m_processo->canReadLine()) linha = m_processo->readLine().trimmed();
    bool ok = false;
    // For example, the line "40123\n" trims to the port 40123; an empty line or text fails toInt.
    m_porta = linha.toInt(&ok);
    if (!ok || m_porta <= 0) {
        // The log is appended so that a Python traceback shows in the error.
        m_erro = QStringLiteral("server gave no port: ") + QString::fromUtf8(linha) + u' ' + Log();
        Parar();
        return false;
    }
    return true;
}

void TServidorTeste::Parar()
{
    if (!m_processo) return;
    // Reads the stderr available so far before the shutdown below.
    Log();
    // Closing stdin ends the watchdog's sys.stdin.read(), which calls os._exit(0).
    m_processo->closeWriteChannel();
    // Allows 5 s for the child to exit on its own, then kills it.
    if (!m_processo->waitForFinished(5000)) {
        m_processo->kill();
        m_processo->waitForFinished(5000);
    }
    // A final read picks up what was written while the child ended. After reset, Log() returns
    // only the text gathered so far.
    m_log += QString::fromUtf8(m_processo->readAllStandardError());
    m_processo.reset();
}

QString TServidorTeste::Log()
{
    // Each call appends only the new stderr output, so m_log keeps the whole log even after Parar.
    if (m_processo) m_log += QString::fromUtf8(m_processo->readAllStandardError());
    return m_log;
}

QString Python3ComServidores()
{
    // The distribution's interpreter has the packages the setup script installs; a
    // python3 earlier on the PATH (a version manager's) may not.
    if (QFileInfo::exists(QStringLiteral("/usr/bin/python3"))) return QStringLiteral("/usr/bin/python3");
    // Otherwise uses whichever python3 is first on the PATH.
    return QStringLiteral("python3");
}

bool IniciarServidorFtp(TServidorTeste &s, const QString &raiz, const QString &usuario, const QString &senha,
                        int bytesPorSegundo)
{
    // The rate is always passed, so the script's condition receives 0 when no throttling is
    // wanted.
    return s.Iniciar(QString::fromUtf8(kFtp), {raiz, usuario, QString::number(bytesPorSegundo)}, senha);
}

bool IniciarServidorSmtp(TServidorTeste &s, const QString &certificado, const QString &chave, const QString &usuario,
                         const QString &senha, const QString &pastaSaida)
{
    return s.Iniciar(QString::fromUtf8(kSmtp), {certificado, chave, usuario, pastaSaida}, senha);
}

bool GerarCertificado(const QString &pasta, const QString &nome, const QString &san)
{
    QProcess p;
    // With -nodes the key is unencrypted, so the server loads it without a passphrase. The
    // subjectAltName comes from san, and the files are pasta/nome.key and pasta/nome.pem.
    p.start(QStringLiteral("openssl"),
            {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
             QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
             QStringLiteral("/CN=zembrax-teste"), QStringLiteral("-addext"), QStringLiteral("subjectAltName=") + san,
             QStringLiteral("-keyout"), pasta + u'/' + nome + QStringLiteral(".key"), QStringLiteral("-out"),
             pasta + u'/' + nome + QStringLiteral(".pem")});
    if (!p.waitForStarted(kEsperaInicioMs)) return false;
    // Closing stdin means openssl gets end of input instead of waiting if it asks for anything.
    p.closeWriteChannel();
    // Succeeds only on a normal exit with code 0.
    return p.waitForFinished(kEsperaInicioMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QJsonObject MensagemRecebida(const QString &pastaSaida, int n)
{
    QFile f(pastaSaida + QStringLiteral("/msg%1.json").arg(n));
    // A missing file, and likewise unparsable JSON, gives an empty object.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

QByteArray LerArquivo(const QString &arquivo)
{
    QFile f(arquivo);
    // An unreadable file also gives an empty array, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool GravarArquivo(const QString &arquivo, const QByteArray &dados)
{
    // The result of mkpath is not checked; if the folder is missing, the open below fails.
    QDir().mkpath(QFileInfo(arquivo).path());
    QFile f(arquivo);
    // A short write counts as failure.
    return f.open(QIODevice::WriteOnly) && f.write(dados) == dados.size();
}

QStringList ArquivosQueContem(const QString &pasta, const QByteArray &texto)
{
    QStringList achados;
    // Walks files only, through every subfolder, and reads each one whole into memory.
    QDirIterator it(pasta, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        if (LerArquivo(f).contains(texto)) achados << f;
    }
    return achados;
}
