/*
 * Runs test steps inside the application's event loop while an application-wide event filter
 * records each Quit event and each shown dialog whose class is not listed as the program's own;
 * each recorded dialog is kept as its title and label texts and then closed with Escape.
 */
#include "LacoDoPrograma.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {

class TObservador : public QObject {
public:
    TObservador(TNoLaco &r, const QStringList &proprios) : m_r(r), m_proprios(proprios) {}

protected:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (obj == qApp && e->type() == QEvent::Quit) m_r.PediuSaida = true;
        if (e->type() != QEvent::Show) return false;
        auto *d = qobject_cast<QDialog *>(obj);
        if (!d) return false;
        for (const QString &classe : m_proprios)
            if (d->inherits(classe.toLatin1().constData())) return false;
        QStringList textos{d->windowTitle()};
        for (const QLabel *l : d->findChildren<QLabel *>())
            if (!l->text().isEmpty()) textos << l->text();
        m_r.Caixas << textos.join(u'\n');
        // Deferred until the show has been handled; the QPointer covers the dialog being deleted
        // meanwhile.
        QTimer::singleShot(0, d, [caixa = QPointer<QDialog>(d)] {
            if (!caixa || !caixa->isVisible()) return;
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(caixa->focusWidget() ? caixa->focusWidget() : caixa.data(), &escape);
            // If Escape did not close it, reject() does.
            if (caixa && caixa->isVisible()) caixa->reject();
        });
        return false;
    }

private:
    TNoLaco &m_r;
    QStringList m_proprios;
};

} // namespace

TNoLaco NoLacoDoPrograma(const std::function<void(const TNoLaco &)> &passos, const QStringList &proprios)
{
    TNoLaco r;
    TObservador observador(r, proprios);
    qApp->installEventFilter(&observador);
    const bool regra = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(true);
    // The steps start only once exec() below is running, and exit(0) ends the loop when they
    // return.
    QTimer::singleShot(0, qApp, [&passos, &r] {
        passos(r);
        QCoreApplication::exit(0);
    });
    QApplication::exec();
    // The caller's quit rule is restored and the filter removed before r is returned.
    QGuiApplication::setQuitOnLastWindowClosed(regra);
    qApp->removeEventFilter(&observador);
    return r;
}
