#pragma once
// The program's standard message boxes (buttons and captions in the chosen
// language), the error, warning, information and Yes/No helpers, and what the
// program's own boxes share: modal results, the screen-width cap, colouring, and
// the pseudo-modal window of the progress and wait boxes.

#include "JanelaDeEspera.h"

#include <QDialog>
#include <QFlags>
#include <QString>
#include <functional>
#include <initializer_list>

class QColor;
class QWidget;

// Modal results of the program's boxes. mrNone is also what Escape or the window
// frame give a box that has no Cancel of its own.
enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
    mrNoToAll = 9,
    mrYesToAll = 10,
};

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };

enum TMsgDlgBtn {
    mbYes = 0x1,
    mbNo = 0x2,
    mbOK = 0x4,
    mbCancel = 0x8,
    mbAbort = 0x10,
    mbRetry = 0x20,
    mbIgnore = 0x40,
    mbAll = 0x80,
    mbNoToAll = 0x100,
    mbYesToAll = 0x200,
};
Q_DECLARE_FLAGS(TMsgDlgButtons, TMsgDlgBtn)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMsgDlgButtons)

// The standard message box, centred on the screen, shown through ExecModal. Returns
// the modal result of the button chosen; Escape or the frame give the result of the
// box's escape button (Cancel, else No, else the only button), or mrCancel.
int MessageDlg(const QString &msg, TMsgDlgType type, TMsgDlgButtons buttons);

// Aborts the running action with a message: throws Exception.
[[noreturn]] void RaiseError(const QString &msg);
// Warning beep, then a warning box with "Ok".
void ShowWarning(const QString &msg);
// Information box with "Ok"; returns its modal result.
int ShowInfo(const QString &msg);
// Confirmation box with "&Sim" and "&Não" (in the chosen language); true only for Yes.
bool AskYesNo(const QString &msg);
// The input box "InputBox": true on OK with the answer in value; on cancel value
// keeps the default text it came with.
bool InputQuery(const QString &caption, const QString &prompt, QString &value);

// A box width computed from a text, kept within the screen's width.
int LarguraNaTela(int largura);
// Centres a top-level window on the screen.
void CentralizarNaTela(QWidget *janela);
// Centres a top-level window over its owner's window (its frame), or on the screen
// without one.
void CentralizarSobre(QWidget *janela, const QWidget *dono);
void CorDeFundo(QWidget *w, const QColor &cor);
// Bottom panel of the program's own boxes: 33 pixels high with 3-pixel margins, its
// 80 x 27 buttons right-aligned 10 pixels apart, listed from the right edge
// leftwards; hidden buttons take no room.
void ArranjarPainelDeBotoes(QWidget *painel, std::initializer_list<QWidget *> daDireita);
// Design of the program's own boxes: name and design caption, Tahoma 11 pixels;
// returns the new, empty bottom panel "pnlBottom".
class QFrame;
class QLabel;
QFrame *PrepararCaixa(QDialog *form, const QString &nome);
// The message label of those boxes: "Myriad Pro" 16 pixels, plain text.
QLabel *RotuloDaMensagem(QWidget *form, const char *nome);
// Creates a button of that panel that ends its box with the given modal result.
class QPushButton;
QPushButton *BotaoDoPainel(QDialog *form, QWidget *painel, const char *nome, const QString &texto, int resultado);
void CorDaFonte(QWidget *w, const QColor &cor);

// Window of the progress and wait boxes: shown without a modal loop while the
// caller's long operation runs, it blocks the other windows of the program. It
// closes only with the modal result OK (the operation ended) or Cancel (the user
// cancelled); Escape asks the owner to cancel. A box shown meanwhile puts it aside
// (JanelaDeEspera.h).
class TJanelaPseudoModal : public TJanelaDeEspera {
    Q_OBJECT
public:
    explicit TJanelaPseudoModal(Qt::WindowFlags flags);

    int ModalResult() const { return FModalResult; }
    void Mostrar();
    // Sets the modal result and closes.
    void Fechar(int modalResult);
    // The user pressed Cancel: asks first when confirmar is set, lets the owner's
    // event change the decision, and closes with Cancel when it stands.
    void Cancelar(QObject *sender, bool confirmar, const std::function<void(QObject *, bool &)> &onCancel);
    // Lets pending events run; with allowAbort, a cancelled window raises the silent abort.
    static void Atualizar(bool allowAbort, bool cancelada);

    // Escape, while the owner allows it, clicks its Cancel.
    std::function<void()> OnEscape;
    // The window closed; canceled tells whether it was by Cancel.
    std::function<void(bool canceled)> OnFechado;

protected:
    void closeEvent(QCloseEvent *e) override;
    void reject() override;

private:
    int FModalResult = mrNone;
};
