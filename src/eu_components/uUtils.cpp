/*
 * Finds a top-level window by exact class, brings a window to the front, and seeds rand from the
 * clock.
 */
#include "uUtils.h"

#include <QApplication>
#include <QDateTime>
#include <cstdlib>

QWidget *FindFormByClass(const QMetaObject &formClass)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (w->metaObject() == &formClass) return w;
    }
    return nullptr;
}

void BringFormToFront(QWidget *form)
{
    if (!form) return;
    form->show();
    // Only the minimised bit is cleared, so a maximised window comes back maximised.
    if (form->isMinimized()) form->setWindowState(form->windowState() & ~Qt::WindowMinimized);
    if (!form->isActiveWindow()) {
        form->raise();
        form->activateWindow();
    }
}

void SemearAleatorio()
{
    std::srand(unsigned(QDateTime::currentMSecsSinceEpoch()));
}
