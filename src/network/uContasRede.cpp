/*
 * Builds the update and mail accounts from a section of the settings file plus a password looked
 * up by key, and writes the mail account back. Both readers share LerConta, while ServidorEmail
 * reads only the host.
 */
#include "uContasRede.h"

#include "IniFile.h"
#include "Segredos.h"
#include "uConstantes.h"

namespace {

const QString kServidor = QStringLiteral("Servidor");
const QString kPorta = QStringLiteral("Porta");
const QString kUsuario = QStringLiteral("Usuario");
const QString kCertificado = QStringLiteral("CertificadoCA");

TContaRede LerConta(const QString &secao, int portaPadrao, const QString &usuarioPadrao, const QString &chaveSenha)
{
    TIniFile ini(sArquivoConfig);
    TContaRede conta;
    conta.Host = ini.ReadString(secao, kServidor, QString()).trimmed();
    conta.Porta = ini.ReadInteger(secao, kPorta, portaPadrao);
    // A port outside 1..65535 falls back to the default; for example, 70000 in the update section
    // becomes 21.
    if (conta.Porta <= 0 || conta.Porta > 65535) conta.Porta = portaPadrao;
    conta.Usuario = ini.ReadString(secao, kUsuario, usuarioPadrao).trimmed();
    conta.CertificadoCA = ini.ReadString(secao, kCertificado, QString()).trimmed();
    // The secret store is read only when a host is set, so an unset account never asks for a
    // password.
    if (!conta.Host.isEmpty()) conta.Senha = LerSegredo(chaveSenha);
    return conta;
}

} // namespace

TContaRede ContaAtualizacao()
{
    return LerConta(sSecaoAtualizacao, PortaFtpPadrao, sUsuarioFtpPadrao, sChaveSenhaFtp);
}

TContaRede ContaEmail() { return LerConta(sSecaoEmail, PortaSmtpPadrao, QString(), sChaveSenhaSmtp); }

bool GravarContaEmail(const TContaRede &conta, QString *erro)
{
    TIniFile ini(sArquivoConfig);
    ini.WriteString(sSecaoEmail, kServidor, conta.Host.trimmed());
    ini.WriteInteger(sSecaoEmail, kPorta, conta.Porta);
    ini.WriteString(sSecaoEmail, kUsuario, conta.Usuario.trimmed());
    // The non-secret keys are written whatever the store answers, and the returned result is the
    // store's alone.
    return GravarSegredoDigitado(sChaveSenhaSmtp, conta.Senha, erro);
}

QString ServidorEmail() { return TIniFile(sArquivoConfig).ReadString(sSecaoEmail, kServidor, QString()).trimmed(); }
