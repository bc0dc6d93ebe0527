#pragma once
// The map-password prompt. The typed text is checked each time the form is about to
// close, whatever closes it (Enter, the frame): a match closes with OK, five wrong
// entries are counted aloud, the sixth ends the prompt with Cancel.

#include <QDialog>

class QLabel;
class TEuPassEdit;

class TformSenha : public QDialog {
    Q_OBJECT
public:
    explicit TformSenha(QWidget *parent = nullptr);
    ~TformSenha() override;

    QLabel *Header;
    QLabel *imgInjecao;
    TEuPassEdit *edtSenha;

    QString FSenha;      // the expected password
    int pTentativa = 0;  // wrong entries so far

    // True once the typed text matched FSenha.
    bool Aceita() const { return m_aceita; }

    void FormShow();
    // Runs the check; true when the form may close (with OK or, after the last try, Cancel).
    bool FormCloseQuery();

    // Every way of closing goes through the check.
    void done(int r) override;

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    bool m_aceita = false;
    bool m_encerrar = false;
};

// Asks for the map password; true only when the expected text was typed.
bool SolicitarSenha(const QString &pSenha);
