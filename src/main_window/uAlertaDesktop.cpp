/*
 * Shows a frameless, always-on-top tool window with a bold header above a word-wrapped message,
 * placed at the primary screen's bottom right. Mostrar resets the opacity, sizes and places the
 * window, shows it and starts a single-shot timer. When the timer fires, an opacity animation runs
 * from 1 to 0, and its end hides the window.
 */
#include "uAlertaDesktop.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

TAlertaDesktop::TAlertaDesktop(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Alerta"));
    // The notice appears without taking focus from the window the user is typing in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedWidth(280);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("TAlertaDesktop { background: #C0C0C0; border: 1px solid #808080; }"
                                 "QLabel#cabecalho { background: #808080; color: white; font-weight: bold; padding: 3px; }"
                                 "QLabel#mensagem { color: black; padding: 6px; }"));
    m_cabecalho = new QLabel(this);
    m_cabecalho->setObjectName(QStringLiteral("cabecalho"));
    m_mensagem = new QLabel(this);
    m_mensagem->setObjectName(QStringLiteral("mensagem"));
    m_mensagem->setWordWrap(true);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(1, 1, 1, 1);
    l->setSpacing(0);
    l->addWidget(m_cabecalho);
    l->addWidget(m_mensagem, 1);

    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(TempoVisivelMs);
    connect(m_timer, &QTimer::timeout, this, &TAlertaDesktop::esmaecer);
    m_animacao = new QPropertyAnimation(this, "windowOpacity", this);
    m_animacao->setDuration(TempoEsmaecerMs);
    m_animacao->setStartValue(1.0);
    m_animacao->setEndValue(0.0);
    connect(m_animacao, &QPropertyAnimation::finished, this, &QWidget::hide);
}

void TAlertaDesktop::SetCabecalho(const QString &texto) { m_cabecalho->setText(texto); }
void TAlertaDesktop::SetMensagem(const QString &texto) { m_mensagem->setText(texto); }
QString TAlertaDesktop::Cabecalho() const { return m_cabecalho->text(); }
QString TAlertaDesktop::Mensagem() const { return m_mensagem->text(); }

void TAlertaDesktop::Mostrar()
{
    // A fade still running would keep lowering the opacity and then hide the notice just shown.
    m_animacao->stop();
    setWindowOpacity(1.0);
    // Sizing must come before positioning, which reads width() and height() for the new text.
    adjustSize();
    posicionar();
    show();
    m_timer->start();
}

void TAlertaDesktop::posicionar()
{
    const QScreen *tela = QGuiApplication::primaryScreen();
    if (!tela) return;
    const QRect area = tela->availableGeometry();
    // For example, an area with right 1919 and bottom 1039 and a 280×80 window puts the top-left
    // at (1629, 949).
    move(area.right() - width() - 10, area.bottom() - height() - 10);
}

void TAlertaDesktop::esmaecer() { m_animacao->start(); }
