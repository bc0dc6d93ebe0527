#pragma once
// The dialog that mails the current map file: sender's and recipient's names and
// addresses (remembered in section "Email" of Config.ini), a subject and a message
// that go into the body, and the file to send. Sending runs off the GUI thread behind
// a wait box with Cancel; the result is shown in a message box, and the dialog stays
// open when it failed. A refused login offers the account dialog to correct it.

#include "ClienteRede.h"
#include "uEmail.h"

#include <QDialog>
#include <optional>

class QLabel;
class TEuButton;
class TEuEdit;
class TEuGroupBox;
class TEuMemo;

class TFormEmailDlg : public QDialog {
    Q_OBJECT
public:
    explicit TFormEmailDlg(QWidget *parent = nullptr);
    ~TFormEmailDlg() override;

    TEuGroupBox *gpbRemetente;
    TEuGroupBox *EuGroupBox2;
    TEuGroupBox *EuGroupBox3;
    TEuEdit *edtRemetente_Nome;
    TEuEdit *edtRemetente_Email;
    TEuEdit *edtDestinatario_Nome;
    TEuEdit *edtDestinatario_Email;
    TEuEdit *edtAssunto;
    TEuMemo *mmMensagem;
    TEuButton *btnEnviar;
    TEuButton *btnCancelar;
    QLabel *lbArquivo;
    QString FNomeArquivo;
    // An account typed before the dialog opened (none stored yet): sent with, and stored
    // once a send with it succeeded.
    std::optional<TContaRede> FContaDigitada;

    void FormShow();
    // Stores the fields, then sends; closes the dialog with OK only when the mail went.
    void btnEnviarClick();
    void SalvarDadosEmail();
    // True when the message was accepted by the server.
    bool EnviarEmail();
    TDadosEmail Dados() const;

    // Every way of closing stores the fields.
    void done(int r) override;

protected:
    void showEvent(QShowEvent *e) override;

private:
    // One send of the message with conta, behind the wait box.
    TResultadoRede enviarCom(const TContaRede &conta, const QByteArray &anexo);
};

// Shows the dialog for the file; true when the mail was sent. contaDigitada: an account
// just typed, not stored yet. copiaDoMapaMostrado: arquivo is a copy of the map as shown,
// not saved to its file (the dialog says so, rather than naming the map's file).
bool EnviarMapaPorEmail(const QString &arquivo, const std::optional<TContaRede> &contaDigitada = std::nullopt,
                        bool copiaDoMapaMostrado = false);
