/*
 * Installs a handler for the program's modal boxes while a ModalScript lives, then restores the
 * previous one when the script ends. Each answer method only queues a function. When a box comes
 * up, handle() describes it, takes the first queued answer (or the otherwise fallback), shows the
 * box, runs the answer and records what happened.
 */
#include "ModalHelper.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Works on its by-value copy, so "&Sim" and "Sim" both become "Sim" and compare equal.
QString semAtalho(QString s) { return s.remove(QLatin1Char('&')); }
} // namespace

ShownDialog DescribeDialog(QDialog *dialog)
{
    ShownDialog d;
    d.className = QString::fromLatin1(dialog->metaObject()->className());
    d.objectName = dialog->objectName();
    d.title = dialog->windowTitle();
    QStringList textos;
    // isVisibleTo(dialog) judges visibility relative to the dialog, so the description is right
    // even before the box is shown.
    for (QLabel *l : dialog->findChildren<QLabel *>())
        if (l->isVisibleTo(dialog) && !l->text().isEmpty()) textos << l->text();
    d.text = textos.join(QLatin1Char('\n'));
    for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
        if (b->isVisibleTo(dialog) && !b->text().isEmpty()) d.buttons << b->text();
    return d;
}

// The current handler is saved in the initializer, before the constructor body replaces it, so the
// destructor can restore it and scripts can nest.
ModalScript::ModalScript() : m_previous(ModalHandlerInUse())
{
    SetModalHandler([this](QDialog *dialog) { return handle(dialog); });
}

ModalScript::~ModalScript()
{
    SetModalHandler(m_previous);
    // Only queued answers count here; an otherwise function is never used up, so it leaves nothing
    // behind.
    EXPECT_EQ(m_answers.size(), 0) << "answers left for boxes that were never shown";
}

ModalScript &ModalScript::click(const QString &button)
{
    return answer([button](QDialog *dialog) {
        for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>()) {
            if (!b->isVisibleTo(dialog)) continue;
            // Matches the objectName first, then the exact text, then the text with '&' removed
            // from both sides.
            if (b->objectName() == button || b->text() == button || semAtalho(b->text()) == semAtalho(button)) {
                b->click();
                // The result is whatever the button's click set; if the click does not end the
                // box, it stays at the 0 that handle() set.
                return dialog->result();
            }
        }
        ADD_FAILURE() << "no button \"" << button.toStdString() << "\" in box \""
                      << dialog->windowTitle().toStdString() << "\"";
        // With no match the test fails and the box is rejected, so the run goes on.
        dialog->reject();
        return dialog->result();
    });
}

ModalScript &ModalScript::clickOk()
{
    return answer([](QDialog *dialog) {
        for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
            if (b->isVisibleTo(dialog) && (semAtalho(b->text()) == u"Ok" || semAtalho(b->text()) == u"OK")) {
                b->click();
                return dialog->result();
            }
        ADD_FAILURE() << "no OK in box \"" << dialog->windowTitle().toStdString() << "\"";
        dialog->reject();
        return dialog->result();
    });
}

ModalScript &ModalScript::key(int qtKey)
{
    return answer([qtKey](QDialog *dialog) {
        // If the box ignores the key, it stays open and handle() records closed as false.
        QTest::keyClick(dialog, Qt::Key(qtKey));
        return dialog->result();
    });
}

ModalScript &ModalScript::close()
{
    return answer([](QDialog *dialog) {
        dialog->close();
        return dialog->result();
    });
}

ModalScript &ModalScript::result(int code)
{
    return answer([code](QDialog *dialog) {
        // done() sets the result and hides the box; the code is returned as given.
        dialog->done(code);
        return code;
    });
}

ModalScript &ModalScript::answer(std::function<int(QDialog *)> fn)
{
    m_answers.append(std::move(fn));
    return *this;
}

ModalScript &ModalScript::otherwise(std::function<int(QDialog *)> fn)
{
    m_otherwise = std::move(fn);
    return *this;
}

const ShownDialog &ModalScript::last() const
{
    // Static, so the returned reference stays valid after the failure.
    static const ShownDialog none;
    if (m_shown.isEmpty()) {
        ADD_FAILURE() << "no box was shown";
        return none;
    }
    return m_shown.last();
}

int ModalScript::handle(QDialog *dialog)
{
    ShownDialog d = DescribeDialog(dialog);
    // An unanswered box fails the test and is rejected without being shown; closed keeps its
    // default true.
    if (m_answers.isEmpty() && !m_otherwise) {
        ADD_FAILURE() << "unexpected box \"" << d.title.toStdString() << "\": " << d.text.toStdString();
        d.result = QDialog::Rejected;
        m_shown.append(d);
        return QDialog::Rejected;
    }
    // Queued answers come first and are used up one per box; the otherwise function is reused for
    // every later box.
    const auto fn = m_answers.isEmpty() ? m_otherwise : m_answers.takeFirst();
    // Resetting the result means an answer that does not end the box reports 0, QDialog::Rejected.
    dialog->setResult(0);
    dialog->show();
    d.result = fn(dialog);
    // Read before hide() below, so an answer that left the box open is recorded as not closed.
    d.closed = !dialog->isVisible();
    if (dialog->isVisible()) dialog->hide();
    m_shown.append(d);
    return d.result;
}
