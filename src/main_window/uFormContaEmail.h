#pragma once
// Asks for the mail account when none is set, and again when the server refused the
// login: server, port, the account's address and its password. The server, port and
// address go to Config.ini; the password to the desktop keyring (or, where none
// answers, kept for this run only).

#include "ClienteRede.h"

#include <QDialog>

class TEuEdit;
class TEuPassEdit;
class QLabel;
class QPushButton;

class TformContaEmail : public QDialog {
    Q_OBJECT
public:
    explicit TformContaEmail(QWidget *parent = nullptr);

    TEuEdit *edtServidor;
    TEuEdit *edtPorta;
    TEuEdit *edtUsuario;
    TEuPassEdit *edtSenha;
    QLabel *lbAviso; // why the account is asked again; hidden when empty
    QPushButton *btnOk;
    QPushButton *btnCancelar;

    void Carregar(const TContaRede &conta, const QString &aviso = QString());
    // The account typed; false, after telling the user what is missing, when a field is not valid.
    bool Validar(TContaRede &conta);
};

// Shows the dialog with conta's values; on OK returns the account typed without storing
// it: GuardarContaEmail stores it once a send with it succeeded.
bool PedirContaEmail(TContaRede &conta);
// After the server refused the login: the dialog with conta's server and address, the
// password empty and `aviso` above the fields. On OK returns the account typed without
// storing it: GuardarContaEmail stores it once a send with it succeeded.
bool CorrigirContaEmail(TContaRede &conta, const QString &aviso);
void GuardarContaEmail(const TContaRede &conta);
