#include "uEstiloEscuro.h"

#include "uCores.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QWidget>

QString EstiloBarrasDeRolagem()
{
    return QStringLiteral("QScrollBar { background: %1; border: none; }"
                          "QScrollBar:horizontal { height: 12px; }"
                          "QScrollBar:vertical { width: 12px; }"
                          "QScrollBar::handle { background: %2; border-radius: 4px; margin: 2px; }"
                          "QScrollBar::handle:horizontal { min-width: 24px; }"
                          "QScrollBar::handle:vertical { min-height: 24px; }"
                          "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; }"
                          "QScrollBar::add-page, QScrollBar::sub-page { background: none; }")
        .arg(TCores::FundoEdicao().name(), TCores::TextoSecundario().name());
}

void EscurecerBarrasDeRolagem(QAbstractScrollArea *area)
{
    for (QScrollBar *barra : {area->horizontalScrollBar(), area->verticalScrollBar()})
        barra->setStyleSheet(EstiloBarrasDeRolagem());
}

void DefinirEstilo(QWidget *w, const QString &folha)
{
    if (w->styleSheet() != folha) w->setStyleSheet(folha);
}
