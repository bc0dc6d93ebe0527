#pragma once
// The message that mails a map: a fixed subject, a plain-text body in ISO-8859-1
// describing the sender, and the map file as attachment. The authenticated account is
// the sender; the address the user typed goes into Reply-To. Every header field has
// its CR and LF removed, so typed text cannot add headers or recipients.

#include <QByteArray>
#include <QDateTime>
#include <QString>

struct TDadosEmail {
    QString RemetenteNome;
    QString RemetenteEmail;
    QString DestinatarioNome; // kept in the settings only; the message does not use it
    QString DestinatarioEmail;
    QString Assunto;          // goes into the body
    QString Mensagem;         // the memo's text, any line ends
};

inline const QString sAssuntoEmail = QStringLiteral("[ZAV-Adeviva Zembrax] MAPA");

// The text without CR and LF.
QString LimparCampoCabecalho(const QString &texto);
// The body's lines joined by CR LF.
QString CorpoEmail(const TDadosEmail &dados);
// The whole message, lines ending in CR LF. conta: the account's address (From);
// nomeAnexo empty sends no attachment.
QByteArray MontarMensagemEmail(const TDadosEmail &dados, const QString &conta, const QString &nomeAnexo,
                               const QByteArray &anexo, const QDateTime &quando);
