/*
 * The mail-account dialog and the functions that drive it. PedirContaEmail and CorrigirContaEmail
 * both go through DigitarConta, which fills a TformContaEmail with Carregar, runs it with
 * ExecModal and copies the fields into the caller's account only when it was accepted and Validar
 * passes. OK closes the dialog only when Validar finds every field valid; otherwise a warning
 * names the first bad field and the dialog stays open. GuardarContaEmail stands apart and is
 * called once a send with the account succeeded.
 */
#include "uFormContaEmail.h"

#include "EuDialogs.h"
#include "EuStdCtrls.h"
#include "Seams.h"
#include "Segredos.h"
#include "uConf.h"
#include "uContasRede.h"
#include "uLogs.h"
#include "uTextosEmail.h"
#include "UTraducao.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TformContaEmail::TformContaEmail(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formContaEmail"));
    setWindowTitle(Traduzir(TextosEmail::TituloConta));
    auto *grade = new QGridLayout(this);
    grade->setVerticalSpacing(26);
    grade->setContentsMargins(12, 30, 12, 12);
    lbAviso = new QLabel(this);
    lbAviso->setObjectName(QStringLiteral("lbAviso"));
    lbAviso->setTextFormat(Qt::PlainText);
    lbAviso->setWordWrap(true);
    lbAviso->hide();
    grade->addWidget(lbAviso, 0, 0);
    // Generic over the edit type so edtSenha keeps its TEuPassEdit pointer; each field gets its
    // label above it and goes into column 0 at the given row.
    auto campo = [grade](auto *e, const char *nome, const QString &rotulo, int linha) {
        e->setObjectName(QLatin1String(nome));
        e->SetLabelPos(poTopLeft);
        e->SetLabelCaption(rotulo);
        e->setMinimumWidth(260);
        grade->addWidget(e, linha, 0);
        return e;
    };
    edtServidor = campo(new TEuEdit(this), "edtServidor", Traduzir(TextosEmail::Servidor), 1);
    edtPorta = campo(new TEuEdit(this), "edtPorta", Traduzir(TextosEmail::Porta), 2);
    edtPorta->SetDataType(dtInteger);
    edtUsuario = campo(new TEuEdit(this), "edtUsuario", Traduzir(TextosEmail::Conta), 3);
    edtSenha = campo(new TEuPassEdit(this), "edtSenha", Traduzir(TextosEmail::Senha), 4);
    btnOk = new QPushButton(TextoPadrao::Ok, this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancelar = new QPushButton(Traduzir(txtBotaoCancelar), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    grade->addLayout(botoes, 5, 0);
    // Validated into a throwaway account: this only decides whether the dialog may close, and
    // DigitarConta reads the fields again afterwards.
    connect(btnOk, &QPushButton::clicked, this, [this] {
        TContaRede conta;
        if (Validar(conta)) accept();
    });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TformContaEmail::Carregar(const TContaRede &conta, const QString &aviso)
{
    edtServidor->setText(conta.Host);
    // An account with no port (zero or below) shows PortaSmtpPadrao instead.
    edtPorta->SetAsInteger(conta.Porta > 0 ? conta.Porta : PortaSmtpPadrao);
    edtUsuario->setText(conta.Usuario);
    edtSenha->SetText(conta.Senha);
    lbAviso->setText(aviso);
    lbAviso->setVisible(!aviso.isEmpty());
    // A notice means a refused login, so the cursor starts in the password, the field to retype.
    if (!aviso.isEmpty()) edtSenha->setFocus();
}

bool TformContaEmail::Validar(TContaRede &conta)
{
    conta.Host = edtServidor->text().trimmed();
    int porta = 0;
    // The port must parse and lie in 1..65535: " 587 " passes after trimming, "0" or "70000"
    // fails, yet conta.Porta still receives the parsed number.
    const bool portaOk = TryStrToInt(edtPorta->text().trimmed(), porta) && porta > 0 && porta <= 65535;
    conta.Porta = porta;
    conta.Usuario = edtUsuario->text().trimmed();
    conta.Senha = edtSenha->Text();
    const TTexto *falta = nullptr;
    // Only the first failing check is reported, in this order: a host that is empty or holds a
    // space or slash, the port, an address without '@', an empty password. The password is taken
    // untrimmed.
    if (conta.Host.isEmpty() || conta.Host.contains(u' ') || conta.Host.contains(u'/')) falta = &TextosEmail::InformeServidor;
    else if (!portaOk) falta = &TextosEmail::InformePorta;
    else if (!conta.Usuario.contains(u'@')) falta = &TextosEmail::InformeEndereco;
    else if (conta.Senha.isEmpty()) falta = &TextosEmail::InformeSenhaConta;
    if (!falta) return true;
    ShowWarning(Traduzir(*falta));
    return false;
}

namespace {

bool DigitarConta(TContaRede &conta, const QString &aviso)
{
    TformContaEmail form;
    form.Carregar(conta, aviso);
    if (ExecModal(&form) != QDialog::Accepted) return false;
    // Works on a copy so conta changes only when the whole dialog succeeded.
    TContaRede nova = conta;
    if (!form.Validar(nova)) return false;
    conta = nova;
    return true;
}

} // namespace

bool PedirContaEmail(TContaRede &conta) { return DigitarConta(conta, QString()); }

bool CorrigirContaEmail(TContaRede &conta, const QString &aviso)
{
    // The refused password is not shown again.
    TContaRede digitada = conta;
    digitada.Senha.clear();
    if (!DigitarConta(digitada, aviso)) return false;
    conta = digitada;
    return true;
}

void GuardarContaEmail(const TContaRede &conta)
{
    QString erro;
    // When the keyring write fails, the error is traced and the user is told, with
    // VariavelSegredo(sChaveSenhaSmtp) named in the message.
    if (!GravarContaEmail(conta, &erro)) {
        GravarTrace(QStringLiteral("Senha do e-mail não guardada no chaveiro: ") + erro);
        Aviso(Traduzir(TextosEmail::SemChaveiro) +
              VariavelSegredo(sChaveSenhaSmtp) + u'.');
    }
}
