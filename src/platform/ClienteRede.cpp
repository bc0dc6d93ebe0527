/*
 * Runs FTP listings, FTP size queries, FTP downloads and SMTPS sends through libcurl on a worker
 * thread, while the caller's thread waits in a local event loop, and turns the outcome into a
 * TResultadoRede. Every public operation goes through executar. It marks the session busy, builds
 * the URL from the account, resets the one reused easy handle with the shared timeouts, progress
 * and discard callbacks, lets the operation's lambda override options, then runs the transfer and
 * classifies the result. Progress from the worker is posted to the caller's thread, and
 * m_cancelar, read by the progress callback, stops a transfer. Failures of the module's own fill
 * Motivo in every language, while libcurl's go to Mensagem, and Detalhe, Causa and DaBiblioteca
 * choose between the two.
 */
#include "ClienteRede.h"

#include <QEventLoop>
#include <QObject>
#include <QSaveFile>
#include <QUrl>
#include <curl/curl.h>
#include <mutex>
#include <thread>

namespace {

// Seconds allowed to establish the connection, passed as CURLOPT_CONNECTTIMEOUT.
constexpr long kTempoConexaoS = 20;
// A transfer that moves less than one byte per second for this long is given up.
constexpr long kTempoParadoS = 60;

// Called by every session constructor; std::call_once runs the global init once per process, even
// when sessions are built on several threads.
void IniciarCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Groups libcurl codes into the kinds that index txtCausa; any code not listed becomes Outra. An
// abort by callback counts as Cancelada only when executar confirms that m_cancelar was set.
TFalhaRede Classificar(CURLcode rc)
{
    switch (rc) {
    case CURLE_OK: return TFalhaRede::Nenhuma;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_GOT_NOTHING:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_ACCEPT_TIMEOUT: return TFalhaRede::Conexao;
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR: return TFalhaRede::Autenticacao;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_USE_SSL_FAILED: return TFalhaRede::Certificado;
    case CURLE_REMOTE_ACCESS_DENIED: return TFalhaRede::Pasta;
    case CURLE_REMOTE_FILE_NOT_FOUND: return TFalhaRede::ArquivoRemoto;
    case CURLE_WRITE_ERROR: return TFalhaRede::ArquivoLocal;
    case CURLE_ABORTED_BY_CALLBACK: return TFalhaRede::Cancelada;
    default: return TFalhaRede::Outra;
    }
}

// Header lines and data nobody asked for: libcurl's default would print them on stdout.
size_t Descartar(char *, size_t size, size_t n, void *) { return size * n; }

// Appends whatever arrives to the QByteArray given as WRITEDATA; returning the full count tells
// libcurl that every byte was taken.
size_t AcrescentarBytes(char *ptr, size_t size, size_t n, void *destino)
{
    static_cast<QByteArray *>(destino)->append(ptr, qsizetype(size * n));
    return size * n;
}

// A count below size*n (a write error gives 0) makes libcurl stop with CURLE_WRITE_ERROR, which
// Classificar reports as ArquivoLocal.
size_t GravarArquivo(char *ptr, size_t size, size_t n, void *arquivo)
{
    const qint64 gravados = static_cast<QSaveFile *>(arquivo)->write(ptr, qint64(size * n));
    return gravados < 0 ? 0 : size_t(gravados);
}

// Upload cursor over the message; pos runs from 0 up to dados->size().
struct TLeitura {
    const QByteArray *dados = nullptr;
    qsizetype pos = 0;
};

// Copies the next chunk of at most size*n bytes. Returning 0 at the end tells libcurl the upload
// is complete: a 10-byte message read with a 4-byte buffer gives 4, 4, 2, then 0.
size_t LerBytes(char *buffer, size_t size, size_t n, void *leitura)
{
    auto *l = static_cast<TLeitura *>(leitura);
    const qsizetype resta = l->dados->size() - l->pos;
    const qsizetype quanto = std::min<qsizetype>(resta, qsizetype(size * n));
    memcpy(buffer, l->dados->constData() + l->pos, size_t(quanto));
    l->pos += quanto;
    return size_t(quanto);
}

// "<address>" as SMTP wants it, with nothing that could end the command line.
QByteArray EnderecoSmtp(const QString &endereco)
{
    QString limpo = endereco;
    limpo.remove(u'\r').remove(u'\n').remove(u'<').remove(u'>');
    return '<' + limpo.trimmed().toUtf8() + '>';
}

// This module's own reasons; a %1 is the server or the file, a %2 the system's words.
const TTexto txtOutraTransferencia = {"Outra transferência está em andamento", "Another transfer is in progress",
                                      "Un autre transfert est en cours", "Otra transferencia está en curso"};
const TTexto txtServidorInvalido = {"Servidor inválido: \"%1\"", "Invalid server: \"%1\"", "Serveur invalide\u00A0: \"%1\"",
                                    "Servidor inválido: \"%1\""};
const TTexto txtLibcurlNaoIniciou = {"libcurl não iniciou", "libcurl did not start", "libcurl n'a pas démarré",
                                     "libcurl no se inició"};
const TTexto txtCancelada = {"Transferência cancelada", "Transfer canceled", "Transfert annulé",
                             "Transferencia cancelada"};
const TTexto txtNaoCriou = {"Não foi possível criar \"%1\": %2", "Could not create \"%1\": %2",
                            "Impossible de créer \"%1\"\u00A0: %2", "No fue posible crear \"%1\": %2"};
const TTexto txtNaoGravou = {"Não foi possível gravar \"%1\": %2", "Could not write \"%1\": %2",
                             "Impossible d'écrire \"%1\"\u00A0: %2", "No fue posible grabar \"%1\": %2"};
const TTexto txtSemDestinatario = {"Nenhum destinatário informado", "No recipient given", "Aucun destinataire indiqué",
                                   "Ningún destinatario indicado"};

// The kind of a failure libcurl reported, said before its own words.
const TTexto txtCausa[] = {
    {"", "", "", ""},
    {"Sem conexão com o servidor", "No connection to the server", "Pas de connexion avec le serveur",
     "Sin conexión con el servidor"},
    {"O servidor recusou o usuário ou a senha", "The server refused the user or the password",
     "Le serveur a refusé l'utilisateur ou le mot de passe", "El servidor rechazó el usuario o la contraseña"},
    {"O certificado do servidor não foi aceito", "The server's certificate was not accepted",
     "Le certificat du serveur n'a pas été accepté", "El certificado del servidor no fue aceptado"},
    {"Não foi possível entrar na pasta do servidor", "The server's folder could not be entered",
     "Impossible d'entrer dans le dossier du serveur", "No fue posible entrar en la carpeta del servidor"},
    {"O arquivo não existe no servidor", "The file does not exist on the server",
     "Le fichier n'existe pas sur le serveur", "El archivo no existe en el servidor"},
    {"Não foi possível gravar o arquivo no PC", "The file could not be written on the PC",
     "Impossible d'écrire le fichier sur le PC", "No fue posible grabar el archivo en el PC"},
    txtCancelada,
    {"Falha na transferência", "The transfer failed", "Échec du transfert", "Falló la transferencia"},
};

// A failure of this module's own: every language filled with the same arguments.
template <typename... Args>
void Recusar(TResultadoRede &r, TFalhaRede falha, const TTexto &texto, const Args &...args)
{
    // With no arguments the text is copied as is, because arg() needs at least one. A non-empty
    // Motivo[idPortugues] is what marks a failure as this module's own for Detalhe, Causa and
    // DaBiblioteca.
    r.Falha = falha;
    for (size_t i = 0; i < texto.size(); ++i) {
        if constexpr (sizeof...(Args) > 0) r.Motivo[i] = texto[i].arg(args...);
        else r.Motivo[i] = texto[i];
    }
    r.Mensagem = r.Motivo[idPortugues];
}

} // namespace

// State shared between the caller's thread and the transfer thread. libcurl calls Progresso and
// fills erro on the worker, so the counters and flags are atomic.
struct TSessaoRede::TDados {
    CURL *curl = nullptr;
    // libcurl's own description of a failure; executar empties it before each transfer so that an
    // old text is never reported.
    char erro[CURL_ERROR_SIZE] = {};
    // Lives on the caller's thread: progress posted from the worker runs there.
    QObject contexto;
    std::atomic<qint64> feitos{0};
    std::atomic<qint64> total{0};
    // True while a progress report is queued but has not run yet, so at most one report is queued
    // at a time.
    std::atomic<bool> progressoPendente{false};
    std::atomic<bool> *cancelar = nullptr;
    TSessaoRede *sessao = nullptr;

    // A non-zero return makes libcurl abort with CURLE_ABORTED_BY_CALLBACK. Upload figures are
    // used as soon as any upload is seen, otherwise download figures. Calls that change nothing
    // are dropped. Because only one report is queued at a time and it reads the latest counters
    // when it runs, values in between are skipped rather than piled up.
    static int Progresso(void *ud, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow)
    {
        auto *d = static_cast<TDados *>(ud);
        if (d->cancelar->load()) return 1;
        const bool envio = ultotal > 0 || ulnow > 0;
        const qint64 feitos = envio ? ulnow : dlnow;
        const qint64 total = envio ? ultotal : dltotal;
        if (feitos == d->feitos.load() && total == d->total.load()) return 0;
        d->feitos = feitos;
        d->total = total;
        if (!d->progressoPendente.exchange(true)) {
            TSessaoRede *s = d->sessao;
            QMetaObject::invokeMethod(&d->contexto, [s] { s->relatarProgresso(); }, Qt::QueuedConnection);
        }
        return 0;
    }
};

TSessaoRede::TSessaoRede(TContaRede conta) : m_conta(std::move(conta)), d(std::make_unique<TDados>())
{
    IniciarCurl();
    // Progresso reads the cancel flag through this pointer, and queued reports reach the session
    // through sessao.
    d->cancelar = &m_cancelar;
    d->sessao = this;
}

TSessaoRede::~TSessaoRede() { Fechar(); }

// Frees the handle; the next executar creates a fresh one.
void TSessaoRede::Fechar()
{
    if (d->curl) curl_easy_cleanup(d->curl);
    d->curl = nullptr;
}

// The flag is cleared before the counters are read, so a callback arriving after this point queues
// a new report. Reports reach AoProgresso only while a transfer holds m_ocupada.
void TSessaoRede::relatarProgresso()
{
    d->progressoPendente = false;
    if (m_ocupada && AoProgresso) AoProgresso(d->feitos.load(), d->total.load());
}

TResultadoRede TSessaoRede::executar(const QString &esquema, const QString &caminho,
                                     const std::function<void(void *curl)> &configurar)
{
    TResultadoRede r;
    // Only one transfer runs per session at a time. This also refuses a call made from an event
    // handled by the wait loop further down.
    if (m_ocupada.exchange(true)) {
        Recusar(r, TFalhaRede::Outra, txtOutraTransferencia);
        return r;
    }
    // Clears the busy flag on every return. consumir is destroyed first, so the cancel flag is
    // cleared before the session is free again.
    struct Liberar {
        std::atomic<bool> &f;
        ~Liberar() { f = false; }
    } liberar{m_ocupada};
    // A cancel pressed before the transfer starts (its wait box showing) stops it too; the
    // cancel is this transfer's, so the session is usable again after it.
    Liberar consumir{m_cancelar};
    if (m_cancelar) {
        Recusar(r, TFalhaRede::Cancelada, txtCancelada);
        return r;
    }

    QUrl url;
    url.setScheme(esquema);
    url.setHost(m_conta.Host.trimmed());
    if (m_conta.Porta > 0) url.setPort(m_conta.Porta);
    url.setPath(caminho);
    if (m_conta.Host.trimmed().isEmpty() || !url.isValid() || url.host().isEmpty()) {
        Recusar(r, TFalhaRede::Conexao, txtServidorInvalido, m_conta.Host);
        return r;
    }

    // The handle is reused across calls. curl_easy_reset drops the previous operation's options
    // (such as FtpTamanho's NOBODY) but keeps libcurl's connection cache.
    if (!d->curl) d->curl = curl_easy_init();
    else curl_easy_reset(d->curl);
    CURL *c = d->curl;
    if (!c) {
        Recusar(r, TFalhaRede::Outra, txtLibcurlNaoIniciou);
        return r;
    }
    d->feitos = 0;
    d->total = 0;
    d->erro[0] = 0;

    const QByteArray urlBytes = url.toEncoded();
    const QByteArray protocolo = esquema.toLatin1();
    const QByteArray usuario = m_conta.Usuario.toUtf8();
    // One byte per character, as the accounts' passwords always were.
    const QByteArray senha = m_conta.Senha.toLatin1();
    curl_easy_setopt(c, CURLOPT_URL, urlBytes.constData());
    // Limits libcurl to the single protocol of this URL.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, protocolo.constData());
    // The transfer runs on a worker thread, so libcurl must not use signals for its timeouts.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, d->erro);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, kTempoConexaoS);
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, kTempoParadoS);
    // Together with LOW_SPEED_TIME, a transfer that stays under 1 byte/s for kTempoParadoS seconds
    // is aborted.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, kTempoParadoS);
    // An empty user or password is left unset, so libcurl keeps its own defaults.
    if (!usuario.isEmpty()) curl_easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
    if (!senha.isEmpty()) curl_easy_setopt(c, CURLOPT_PASSWORD, senha.constData());
    // Without this, libcurl never calls Progresso, and a cancel could not stop a running transfer.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &TDados::Progresso);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, d.get());
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &Descartar);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Descartar);
    // Runs last so that the operation's options, such as its WRITEFUNCTION, replace the defaults
    // set above.
    configurar(c);

    CURLcode rc = CURLE_OK;
    {
        // The caller's thread keeps processing events while it waits, so queued progress reports
        // and the user interface stay alive. The quit is queued to the loop; if it is posted
        // before exec starts, it still runs once the loop does.
        QEventLoop espera;
        std::atomic<bool> terminou{false};
        std::thread trabalho([&] {
            rc = curl_easy_perform(c);
            terminou = true;
            QMetaObject::invokeMethod(&espera, &QEventLoop::quit, Qt::QueuedConnection);
        });
        espera.exec();
        // The loop may also end because the application is quitting: stop the transfer.
        if (!terminou) m_cancelar = true;
        trabalho.join();
    }
    // Delivers the final figures while m_ocupada is still set, since liberar only clears it on
    // return.
    relatarProgresso();

    long resposta = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &resposta);
    r.Codigo = int(rc);
    r.RespostaServidor = resposta;
    r.Falha = Classificar(rc);
    // m_cancelar is still set here, because consumir clears it only on return.
    if (rc == CURLE_ABORTED_BY_CALLBACK && !m_cancelar) r.Falha = TFalhaRede::Outra;
    if (!r.Ok()) {
        // libcurl failures leave Motivo empty, so Detalhe shows this untranslated text. A cancel
        // is replaced by the module's own text in every language.
        r.Mensagem = d->erro[0] ? QString::fromUtf8(d->erro).trimmed() : QString::fromUtf8(curl_easy_strerror(rc));
        if (r.Falha == TFalhaRede::Cancelada) Recusar(r, TFalhaRede::Cancelada, txtCancelada);
    }
    return r;
}

TResultadoRede TSessaoRede::FtpListar(const QString &pasta, QByteArray *listagem)
{
    QByteArray dados;
    QString caminho = pasta;
    // The trailing slash makes libcurl list the folder instead of fetching a file.
    if (!caminho.endsWith(u'/')) caminho += u'/';
    TResultadoRede r = executar(QStringLiteral("ftp"), caminho, [&](void *c) {
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &AcrescentarBytes);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &dados);
    });
    // Whatever arrived is handed back, even when r reports a failure.
    if (listagem) *listagem = dados;
    return r;
}

// Asks only for the size, in binary mode. tamanho stays -1 when the request fails or the server
// gives no length.
TResultadoRede TSessaoRede::FtpTamanho(const QString &arquivo, qint64 &tamanho)
{
    tamanho = -1;
    TResultadoRede r = executar(QStringLiteral("ftp"), arquivo, [](void *c) {
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);
    });
    if (r.Ok()) {
        curl_off_t t = -1;
        if (curl_easy_getinfo(d->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &t) == CURLE_OK) tamanho = qint64(t);
    }
    return r;
}

TResultadoRede TSessaoRede::FtpBaixar(const QString &arquivo, const QString &destino, bool ascii)
{
    // QSaveFile writes to a temporary file. It is opened before connecting, so a local error is
    // reported without any network traffic, and cancelWriting on failure leaves an existing
    // destino as it was.
    QSaveFile saida(destino);
    if (!saida.open(QIODevice::WriteOnly)) {
        TResultadoRede r;
        Recusar(r, TFalhaRede::ArquivoLocal, txtNaoCriou, destino, saida.errorString());
        return r;
    }
    TResultadoRede r = executar(QStringLiteral("ftp"), arquivo, [&](void *c) {
        curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, ascii ? 1L : 0L);
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &GravarArquivo);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &saida);
    });
    if (!r.Ok()) {
        saida.cancelWriting();
        return r;
    }
    if (!saida.commit()) {
        Recusar(r, TFalhaRede::ArquivoLocal, txtNaoGravou, destino, saida.errorString());
    }
    return r;
}

TResultadoRede TSessaoRede::SmtpEnviar(const QString &remetente, const QStringList &destinatarios,
                                       const QByteArray &mensagem)
{
    // Blank recipients are skipped; with none left, the send is refused before connecting. soltar
    // frees the list on every path, and only after executar, because the transfer still reads it.
    const QByteArray de = EnderecoSmtp(remetente);
    QList<QByteArray> para;
    for (const QString &p : destinatarios)
        if (!p.trimmed().isEmpty()) para << EnderecoSmtp(p);
    curl_slist *lista = nullptr;
    for (const QByteArray &p : para) lista = curl_slist_append(lista, p.constData());
    struct Soltar {
        curl_slist *l;
        ~Soltar() { curl_slist_free_all(l); }
    } soltar{lista};
    if (!lista) {
        TResultadoRede r;
        Recusar(r, TFalhaRede::Outra, txtSemDestinatario);
        return r;
    }

    TLeitura leitura{&mensagem, 0};
    const QByteArray ca = m_conta.CertificadoCA.toLocal8Bit();
    return executar(QStringLiteral("smtps"), QString(), [&](void *c) {
        // Requires TLS with peer and host checks. CertificadoCA, when given, replaces libcurl's
        // default CA bundle.
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!ca.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
        curl_easy_setopt(c, CURLOPT_MAIL_FROM, de.constData());
        curl_easy_setopt(c, CURLOPT_MAIL_RCPT, lista);
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(c, CURLOPT_READFUNCTION, &LerBytes);
        curl_easy_setopt(c, CURLOPT_READDATA, &leitura);
        // mensagem is uploaded byte for byte through LerBytes, and its declared size matches what
        // the reads return.
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(mensagem.size()));
    });
}

// Fixed Portuguese names, one per kind, with empty text for any value outside the enum.
QString NomeFalhaRede(TFalhaRede falha)
{
    switch (falha) {
    case TFalhaRede::Nenhuma: return QStringLiteral("nenhuma");
    case TFalhaRede::Conexao: return QStringLiteral("conexão");
    case TFalhaRede::Autenticacao: return QStringLiteral("autenticação");
    case TFalhaRede::Certificado: return QStringLiteral("certificado");
    case TFalhaRede::Pasta: return QStringLiteral("pasta");
    case TFalhaRede::ArquivoRemoto: return QStringLiteral("arquivo remoto");
    case TFalhaRede::ArquivoLocal: return QStringLiteral("arquivo local");
    case TFalhaRede::Cancelada: return QStringLiteral("cancelada");
    case TFalhaRede::Outra: return QStringLiteral("outra");
    }
    return QString();
}

QString TResultadoRede::Detalhe(int idioma) const
{
    // The module's own failures come back translated; libcurl's come back in its own words.
    return Motivo[idPortugues].isEmpty() ? Mensagem : Traduzir(Motivo, idioma);
}

QString TResultadoRede::Causa(int idioma) const
{
    if (Ok()) return QString();
    if (!Motivo[idPortugues].isEmpty()) return Traduzir(Motivo, idioma);
    // txtCausa is indexed by the enum's value, so its order must match TFalhaRede: Nenhuma at 0
    // and empty, Cancelada at 7, Outra at 8.
    return Traduzir(txtCausa[int(Falha)], idioma);
}

// libcurl's text only when the failure was not one of the module's own.
QString TResultadoRede::DaBiblioteca() const { return Motivo[idPortugues].isEmpty() ? Mensagem : QString(); }
