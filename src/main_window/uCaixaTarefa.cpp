/*
 * Builds and runs a modal message box with an icon, a bold title and a wrapped plain-text body. It
 * has one OK button or Yes and No buttons, plus an optional footer that a checkable button shows
 * and hides. The result is always one of two values: the positive one (Yes or OK) or the negative
 * one (No or Cancel).
 */
#include "uCaixaTarefa.h"

#include "EuDialogs.h"
#include "Seams.h"
#include "UTraducao.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

int CaixaTarefa(QWidget *dono, const QString &caption, const QString &titulo, const QString &texto,
                TIconeTarefa icone, TBotoesTarefa botoes, const QString &textoExpandido)
{
    QDialog box(dono);
    box.setObjectName(QStringLiteral("CaixaTarefa"));
    box.setWindowTitle(caption);
    auto *layout = new QVBoxLayout(&box);

    auto *topo = new QHBoxLayout;
    auto *imagem = new QLabel(&box);
    imagem->setObjectName(QStringLiteral("imgIcone"));
    // Any icon other than Aviso gets the information icon.
    const QStyle::StandardPixmap pixmap =
        icone == TIconeTarefa::Aviso ? QStyle::SP_MessageBoxWarning : QStyle::SP_MessageBoxInformation;
    imagem->setPixmap(box.style()->standardIcon(pixmap).pixmap(32, 32));
    topo->addWidget(imagem, 0, Qt::AlignTop);
    auto *textos = new QVBoxLayout;
    auto *lbTitulo = new QLabel(titulo, &box);
    lbTitulo->setObjectName(QStringLiteral("lbTitulo"));
    lbTitulo->setTextFormat(Qt::PlainText);
    lbTitulo->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px; color: #1f4e9a;"));
    // The program breaks its lines with CR alone or CR LF.
    QString linhas = texto;
    // CR LF is replaced before lone CRs, or each CR LF would become two line breaks.
    linhas.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    auto *lbTexto = new QLabel(linhas, &box);
    lbTexto->setObjectName(QStringLiteral("lbTexto"));
    lbTexto->setTextFormat(Qt::PlainText);
    lbTexto->setWordWrap(true);
    textos->addWidget(lbTitulo);
    textos->addWidget(lbTexto);
    topo->addLayout(textos, 1);
    layout->addLayout(topo);

    auto *linhaBotoes = new QHBoxLayout;
    QPushButton *expandir = nullptr;
    // The details button exists only when there is expanded text. It starts checked, so the footer
    // shows from the start. Auto-default is off so it does not take Enter when focused.
    if (!textoExpandido.isEmpty()) {
        expandir = new QPushButton(TextoPadrao::MaisInformacoes, &box);
        expandir->setObjectName(QStringLiteral("btnExpandir"));
        expandir->setCheckable(true);
        expandir->setChecked(true);
        expandir->setAutoDefault(false);
        linhaBotoes->addWidget(expandir);
    }
    linhaBotoes->addStretch(1);
    const bool simNao = botoes == TBotoesTarefa::SimNao;
    const int resultadoSim = simNao ? mrYes : mrOk;
    const int resultadoNao = simNao ? mrNo : mrCancel;
    auto *sim = new QPushButton(simNao ? TextoPadrao::Sim : TextoPadrao::Ok, &box);
    sim->setDefault(true);
    QObject::connect(sim, &QPushButton::clicked, &box, [&box, resultadoSim] { box.done(resultadoSim); });
    linhaBotoes->addWidget(sim);
    if (simNao) {
        auto *nao = new QPushButton(TextoPadrao::Nao, &box);
        QObject::connect(nao, &QPushButton::clicked, &box, [&box, resultadoNao] { box.done(resultadoNao); });
        linhaBotoes->addWidget(nao);
    }
    layout->addLayout(linhaBotoes);

    if (expandir) {
        auto *rodape = new QLabel(textoExpandido, &box);
        rodape->setObjectName(QStringLiteral("lbRodape"));
        rodape->setTextFormat(Qt::PlainText);
        rodape->setWordWrap(true);
        layout->addWidget(rodape);
        // The footer's visibility follows the button's check state.
        QObject::connect(expandir, &QPushButton::toggled, rodape, &QLabel::setVisible);
    }

    const int resultado = ExecModal(&box);
    // Any result other than the positive one, such as closing the box with Escape, is returned as
    // the negative answer.
    return resultado == resultadoSim ? resultadoSim : resultadoNao;
}
