#pragma once
// The two server accounts of the program: the update FTP server and the mail server.
// Host, port and user are settings in Config.ini; the password comes from the secret
// store (keyring, or ZEMBRAX_SENHA_FTP / ZEMBRAX_SENHA_SMTP where no keyring runs).
// Nothing of an account is written in the code: with no host set, there is no account.

#include "ClienteRede.h"

#include <QString>

inline const QString sSecaoAtualizacao = QStringLiteral("Atualizacao");
inline const QString sUsuarioFtpPadrao = QStringLiteral("zembrax01");
inline const QString sChaveSenhaFtp = QStringLiteral("ftp");
inline const QString sChaveSenhaSmtp = QStringLiteral("smtp");
constexpr int PortaFtpPadrao = 21;
constexpr int PortaSmtpPadrao = 465;

// Section "Atualizacao": "Servidor", "Porta" (21), "Usuario" ("zembrax01").
TContaRede ContaAtualizacao();
// Section "Email": "Servidor", "Porta" (465), "Usuario" (the account's address) and
// "CertificadoCA" (authorities to trust in place of the system's; normally empty).
TContaRede ContaEmail();
// Writes the non-secret parts into "Email" and the typed password into the secret store
// (for this run it wins over ZEMBRAX_SENHA_SMTP); false, with the reason, when the store
// kept the password for this run only.
bool GravarContaEmail(const TContaRede &conta, QString *erro = nullptr);

// The mail server's host as set, without reading the password.
QString ServidorEmail();
