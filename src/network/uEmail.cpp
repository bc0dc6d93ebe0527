/*
 * Builds a whole multipart MIME message as bytes: headers, a quoted-printable Latin-1 body and an
 * optional base64 attachment. Each header value first has CR and LF removed. Display names become
 * quoted strings or UTF-8 encoded words, and file names become plain or RFC 2231 parameters.
 * MontarMensagemEmail draws a random boundary and message ID on each call and takes the date from
 * the caller, so the same inputs give different bytes every time.
 */
#include "uEmail.h"

#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QStringList>

namespace {

const QByteArray kCRLF = "\r\n";

bool AsciiImprimivel(const QString &s)
{
    for (const QChar ch : s)
        if (ch.unicode() < 0x20 || ch.unicode() > 0x7E) return false;
    return true;
}

// A display name: a quoted string when plain ASCII, else UTF-8 encoded words.
QByteArray NomeExibicao(const QString &nome)
{
    const QString limpo = LimparCampoCabecalho(nome).trimmed();
    if (AsciiImprimivel(limpo)) {
        QString q = limpo;
        // The backslash is escaped before the quote, so the backslash added for a quote is not
        // doubled again.
        q.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        return '"' + q.toLatin1() + '"';
    }
    // Encoded words of at most 45 bytes of text each, never splitting a character.
    QByteArray saida;
    QByteArray pedaco;
    auto fechar = [&] {
        if (pedaco.isEmpty()) return;
        // Each further encoded word starts a folded line, CR LF followed by a space.
        if (!saida.isEmpty()) saida += kCRLF + ' ';
        saida += "=?UTF-8?B?" + pedaco.toBase64() + "?=";
        pedaco.clear();
    };
    for (qsizetype i = 0; i < limpo.size(); ++i) {
        QString ch = limpo.at(i);
        // A surrogate pair is kept together as one 4-byte UTF-8 run, while a lone high surrogate
        // at the end is taken alone.
        if (limpo.at(i).isHighSurrogate() && i + 1 < limpo.size()) ch += limpo.at(++i);
        const QByteArray b = ch.toUtf8();
        // 45 bytes encode to 60 base64 characters, so each word stays at 72 characters with its
        // 12-character wrapper.
        if (pedaco.size() + b.size() > 45) fechar();
        pedaco += b;
    }
    fechar();
    return saida;
}

QByteArray Endereco(const QString &endereco)
{
    QString e = LimparCampoCabecalho(endereco).trimmed();
    // Angle brackets are stripped because the callers add their own around the address.
    e.remove(u'<').remove(u'>');
    return e.toUtf8();
}

QByteArray Caixa(const QString &nome, const QString &endereco)
{
    const QByteArray e = '<' + Endereco(endereco) + '>';
    // An empty or blank name gives just "<address>".
    return LimparCampoCabecalho(nome).trimmed().isEmpty() ? e : NomeExibicao(nome) + ' ' + e;
}

// Quoted-printable of Latin-1 text whose lines end in CR LF.
QByteArray QuotedPrintable(const QByteArray &texto)
{
    QByteArray saida;
    // Splitting on LF and dropping a trailing CR accepts both CR LF and bare LF endings. Every
    // line except the last is re-ended with CR LF.
    const QList<QByteArray> linhas = texto.split('\n');
    for (qsizetype n = 0; n < linhas.size(); ++n) {
        QByteArray linha = linhas[n];
        if (linha.endsWith('\r')) linha.chop(1);
        int coluna = 0;
        for (qsizetype i = 0; i < linha.size(); ++i) {
            const uchar c = uchar(linha[i]);
            const bool ultimo = i == linha.size() - 1;
            QByteArray cod;
            // A space or tab stays literal except as a line's last byte, where it becomes =20 or
            // =09.
            if ((c == ' ' || c == '\t') && !ultimo) cod = QByteArray(1, char(c));
            else if (c >= 33 && c <= 126 && c != '=') cod = QByteArray(1, char(c));
            else cod = '=' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
            // A soft break ("=" CR LF) comes before any code that would pass column 75, so a code
            // such as "=E9" is never split.
            if (coluna + cod.size() > 75) {
                saida += "=" + kCRLF;
                coluna = 0;
            }
            saida += cod;
            coluna += int(cod.size());
        }
        if (n + 1 < linhas.size()) saida += kCRLF;
    }
    return saida;
}

QByteArray Base64EmLinhas(const QByteArray &dados)
{
    const QByteArray b = dados.toBase64();
    QByteArray saida;
    // The output is lines of 76 base64 characters, each ended with CR LF, the last one included.
    for (qsizetype i = 0; i < b.size(); i += 76) saida += b.mid(i, 76) + kCRLF;
    return saida;
}

// The attachment's file name parameter (RFC 2231 when not plain ASCII).
QByteArray ParametroNome(const char *parametro, const QString &nome)
{
    const QString limpo = LimparCampoCabecalho(nome);
    // Quotes and backslashes also force the RFC 2231 form, because the quoted form would need
    // escaping.
    if (AsciiImprimivel(limpo) && !limpo.contains(u'"') && !limpo.contains(u'\\'))
        return QByteArray(parametro) + "=\"" + limpo.toLatin1() + '"';
    return QByteArray(parametro) + "*=UTF-8''" + limpo.toUtf8().toPercentEncoding();
}

QByteArray Dominio(const QString &conta)
{
    const QByteArray e = Endereco(conta);
    const qsizetype arroba = e.lastIndexOf('@');
    // The domain is the text after the last @; with no @, or nothing after it, a fixed local
    // domain is used.
    return arroba >= 0 && arroba + 1 < e.size() ? e.mid(arroba + 1) : QByteArray("zembrax.local");
}

} // namespace

QString LimparCampoCabecalho(const QString &texto)
{
    QString t = texto;
    t.remove(u'\r').remove(u'\n');
    return t;
}

QString CorpoEmail(const TDadosEmail &d)
{
    QString mensagem = d.Mensagem;
    // Line ends are turned into LF before splitting, so CR LF, CR and LF each end exactly one
    // line.
    mensagem.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList linhas = {
        QStringLiteral("Envio automático através do software ZAV-ADEVIVA ZEMBRAX."),
        QString(),
        QStringLiteral("Dados do remetente"),
        QStringLiteral("Nome..: ") + d.RemetenteNome,
        QStringLiteral("E-mail: ") + d.RemetenteEmail,
        QString(),
        QString(40, u'-'),
        QStringLiteral("Informações adicionais:"),
        QStringLiteral("Assunto: ") + d.Assunto,
    };
    linhas += mensagem.split(u'\n');
    return linhas.join(QStringLiteral("\r\n"));
}

QByteArray MontarMensagemEmail(const TDadosEmail &d, const QString &conta, const QString &nomeAnexo,
                               const QByteArray &anexo, const QDateTime &quando)
{
    // The quoted-printable body always writes = as =3D or a soft break, and base64 never contains
    // "=_", so neither body part can produce the boundary's opening "=_".
    const QByteArray fronteira =
        "=_zembrax_" + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + "_";
    const QByteArray id = QByteArray::number(QRandomGenerator::global()->generate64(), 16) + '.' +
                          QByteArray::number(quando.toMSecsSinceEpoch()) + '@' + Dominio(conta);

    QByteArray m;
    // The C locale keeps the day and month names in English, and the time is given in UTC with
    // +0000.
    m += "Date: " + QLocale::c().toString(quando.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss")).toLatin1() +
         " +0000" + kCRLF;
    m += "From: " + Caixa(d.RemetenteNome, conta) + kCRLF;
    if (!Endereco(d.RemetenteEmail).isEmpty()) m += "Reply-To: " + Caixa(d.RemetenteNome, d.RemetenteEmail) + kCRLF;
    m += "To: <" + Endereco(d.DestinatarioEmail) + '>' + kCRLF;
    m += "Subject: " + sAssuntoEmail.toLatin1() + kCRLF;
    m += "Message-ID: <" + id + '>' + kCRLF;
    m += "MIME-Version: 1.0" + kCRLF;
    m += "Content-Type: multipart/mixed; boundary=\"" + fronteira + '"' + kCRLF;
    m += kCRLF;
    m += "This is a multi-part message in MIME format." + kCRLF;
    m += "--" + fronteira + kCRLF;
    m += "Content-Type: text/plain; charset=iso-8859-1" + kCRLF;
    m += "Content-Transfer-Encoding: quoted-printable" + kCRLF + kCRLF;
    m += QuotedPrintable(CorpoEmail(d).toLatin1()) + kCRLF;
    if (!nomeAnexo.isEmpty()) {
        // Only the path's file name goes into the parameters.
        const QString nome = QFileInfo(nomeAnexo).fileName();
        m += "--" + fronteira + kCRLF;
        m += "Content-Type: application/octet-stream; " + ParametroNome("name", nome) + kCRLF;
        m += "Content-Transfer-Encoding: base64" + kCRLF;
        m += "Content-Disposition: attachment; " + ParametroNome("filename", nome) + kCRLF + kCRLF;
        m += Base64EmLinhas(anexo);
    }
    m += "--" + fronteira + "--" + kCRLF;
    return m;
}
