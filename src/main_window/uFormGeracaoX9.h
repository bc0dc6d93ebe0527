#pragma once
// Asks the hardware generation of an X9; each choice is confirmed with a question.

#include "uZembrax.h"

#include <QDialog>

class QLabel;
class QPushButton;
class TCabecalhoDlg;

class TFormGeracaoX9 : public QDialog {
    Q_OBJECT
public:
    explicit TFormGeracaoX9(QWidget *parent = nullptr);

    TCabecalhoDlg *Header;
    QPushButton *btnPrimeiraGeracao;
    QPushButton *btnSegundaGeracao;
    QLabel *lb;
    TTipoGeracao FTipoGeracao = geracao1;

    void FormShow();
    void btnPrimeiraGeracaoClick() { escolher(geracao1); }
    void btnSegundaGeracaoClick() { escolher(geracao2); }

    // The confirmation asked for a generation.
    static QString Pergunta(TTipoGeracao geracao);

protected:
    void showEvent(QShowEvent *e) override;

private:
    void escolher(TTipoGeracao geracao);
};

// The generation dialog with pTipoGeracao as its start value; true (and the
// generation in pTipoGeracao) when one was chosen and confirmed.
bool EscolherGeracaoX9(TTipoGeracao &pTipoGeracao);
