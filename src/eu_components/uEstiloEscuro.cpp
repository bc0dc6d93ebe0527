/*
 * Builds style-sheet text from the TCores palette and applies it where the dark layout needs it.
 * Scroll bars get a groove in the edit background and a handle in the secondary text colour. Table
 * headers get one sheet on each header, while the corner button is recoloured through its palette.
 * DefinirEstilo skips setting a sheet that is already in place.
 */
#include "uEstiloEscuro.h"

#include "uCores.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QColor>
#include <QHeaderView>
#include <QTableView>
#include <QScrollBar>
#include <QWidget>

QString EstiloBarrasDeRolagem()
{
    // Zero-sized add-line and sub-line remove the arrow buttons. Transparent pages let the groove
    // colour show. The 24px minimum keeps the handle large enough to grab on long content.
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
    // Only the area's two own bars receive the sheet; the area and its other children keep theirs.
    for (QScrollBar *barra : {area->horizontalScrollBar(), area->verticalScrollBar()})
        barra->setStyleSheet(EstiloBarrasDeRolagem());
}

QString EstiloCabecalho(const QColor &fundo, const QColor &texto, const QColor &linha)
{
    // %1 appears twice, so the header's empty area and its sections share one background. name()
    // gives the "#rrggbb" form the sheet needs.
    return QStringLiteral("QHeaderView { background-color: %1; border: none; }"
                          "QHeaderView::section { background-color: %1; color: %2; border: none;"
                          " border-right: 1px solid %3; padding-left: 2px; }")
        .arg(fundo.name(), texto.name(), linha.name());
}

void AplicarEstiloCabecalho(QTableView *tabela, const QColor &fundo, const QColor &texto, const QColor &linha)
{
    const QString estilo = EstiloCabecalho(fundo, texto, linha);
    tabela->horizontalHeader()->setStyleSheet(estilo);
    tabela->verticalHeader()->setStyleSheet(estilo);
    // The corner is painted separately because neither header sheet reaches it.
    PintarCanto(tabela, fundo);
}

void PintarCanto(QTableView *tabela, const QColor &fundo)
{
    // The corner button belongs to the table, not to a header; a sheet on the table
    // would take the table's own colours back to the style's.
    for (QAbstractButton *canto : tabela->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)) {
        QPalette p = canto->palette();
        p.setColor(QPalette::Button, fundo);
        p.setColor(QPalette::Window, fundo);
        canto->setPalette(p);
    }
}

void DefinirEstilo(QWidget *w, const QString &folha)
{
    // An identical sheet is left alone, so its children are not polished again.
    if (w->styleSheet() != folha) w->setStyleSheet(folha);
}
