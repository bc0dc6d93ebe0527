#pragma once
// The main window's side of the network and of the preferences: the update check one
// second after the start, the e-mail button that mails the current map as shown, and the
// preferences window behind the colours button. Created by the window, as its child.

#include "uAtualizacao.h"

#include <QObject>

class QToolButton;
class TformPrincipal;

class TRedeJanela : public QObject, public IJanelaAtualizacao {
    Q_OBJECT
public:
    explicit TRedeJanela(TformPrincipal &janela);

    QToolButton *btnEnviarMapaEmail;
    TVerificacaoAtualizacao Verificacao;

    void TimerAtualizacaoTimer();
    void btnEnviarMapaEmailClick();

    // ---- IJanelaAtualizacao -------------------------------------------------------------
    void TextoStatus(const QString &texto) override;
    void GravarTrace(const QString &texto) override;
    void MostrarErro(const QString &texto) override;
    void MostrarAtualizacao(const TAtualizador &dados) override;
    void CursorEspera(bool ligado) override;
    int Idioma() const override;

private:
    void legendas();
    TformPrincipal &m_janela;
};
