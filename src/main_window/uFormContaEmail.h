#pragma once
// Asks for the mail account when none is set: server, port, the account's address and
// its password. The server, port and address go to Config.ini; the password to the
// desktop keyring (or, where none answers, kept for this run only).

#include "ClienteRede.h"

#include <QDialog>

class TEuEdit;
class TEuPassEdit;
class QPushButton;

class TformContaEmail : public QDialog {
    Q_OBJECT
public:
    explicit TformContaEmail(QWidget *parent = nullptr);

    TEuEdit *edtServidor;
    TEuEdit *edtPorta;
    TEuEdit *edtUsuario;
    TEuPassEdit *edtSenha;
    QPushButton *btnOk;
    QPushButton *btnCancelar;

    void Carregar(const TContaRede &conta);
    // The account typed; false, after telling the user what is missing, when a field is not valid.
    bool Validar(TContaRede &conta);
};

// Shows the dialog with conta's values; on OK stores and returns the account typed.
bool PedirContaEmail(TContaRede &conta);
