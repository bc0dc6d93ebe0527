#pragma once
// The desktop notice of the status bar: a small frameless window at the bottom
// right of the screen with a header and a message, which fades out by itself.

#include <QWidget>

class QLabel;
class QPropertyAnimation;
class QTimer;

class TAlertaDesktop : public QWidget {
    Q_OBJECT
public:
    static constexpr int TempoVisivelMs = 2000;
    static constexpr int TempoEsmaecerMs = 400;

    explicit TAlertaDesktop(QWidget *parent = nullptr);

    void SetCabecalho(const QString &texto);
    void SetMensagem(const QString &texto);
    QString Cabecalho() const;
    QString Mensagem() const;
    // Shows the notice at full opacity; it fades and hides after TempoVisivelMs.
    void Mostrar();

private:
    void posicionar();
    void esmaecer();

    QLabel *m_cabecalho;
    QLabel *m_mensagem;
    QTimer *m_timer;
    QPropertyAnimation *m_animacao;
};
