#pragma once
// Finding, showing and raising the program's windows, and the seeding of the
// pseudo-random generator at start.

#include <QMetaObject>
#include <QWidget>

// The first open window whose class is exactly formClass (a subclass does not match).
QWidget *FindFormByClass(const QMetaObject &formClass);
template <class T> T *FindFormByClass()
{
    static_assert(QtPrivate::HasQ_OBJECT_Macro<T>::Value, "a form class needs Q_OBJECT to be told apart");
    return static_cast<T *>(FindFormByClass(T::staticMetaObject));
}

// Shows the window, restores it when minimised and makes it the active window.
void BringFormToFront(QWidget *form);

// The one open window of class T, created with the given owner when there is none,
// brought to the front unless it sits inside another window.
template <class T> T *ShowSingleForm(QWidget *owner = nullptr)
{
    T *form = FindFormByClass<T>();
    if (!form) {
        form = new T(owner);
        // An owned form is still a window of its own.
        if (owner && !form->isWindow()) form->setWindowFlag(Qt::Window, true);
    }
    if (form->isWindow()) BringFormToFront(form);
    return form;
}

// Seeds the process-wide pseudo-random generator from the clock (at start, before any form).
void SemearAleatorio();
