#pragma once
// Answers the program's modal boxes in tests.
//
// While a ModalScript lives it is ExecModal's handler. Every box shown is recorded
// (class, object name, title, the texts of its visible labels, its visible buttons)
// and answered with the next queued answer; the box is shown (not run) while it is
// answered, as exec() would show it. A box with no answer left fails the test and is
// rejected; answers still queued when the script ends fail it too.
//
//     ModalScript modal;
//     modal.click("&Sim");                 // by text ('&' optional) or objectName
//     EXPECT_TRUE(AskYesNo("Apagar?"));
//     EXPECT_EQ(modal.last().title, "Confirmação");
//
// Scripts nest: the previous handler comes back when a script ends.

#include "Seams.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;

struct ShownDialog {
    QString className;  // e.g. "QMessageBox", "TformConf"
    QString objectName;
    QString title;      // window title
    QString text;       // texts of the visible labels, joined by '\n'
    QStringList buttons; // texts of the visible buttons, in creation order
    int result = 0;     // what the box returned
    bool closed = true; // false when the answer left the box open (e.g. an ignored Escape)
};

class ModalScript {
public:
    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript &) = delete;
    ModalScript &operator=(const ModalScript &) = delete;

    // Click the visible button whose objectName or text (with or without '&') is `button`.
    ModalScript &click(const QString &button);
    // Click the box's OK, in whichever language: "Ok", English "OK".
    ModalScript &clickOk();
    // Press a key on the box (Qt::Key_Escape ...).
    ModalScript &key(int qtKey);
    // Close the box by its frame.
    ModalScript &close();
    // End the box with this result (done(code)).
    ModalScript &result(int code);
    // Anything else: the function receives the shown box and returns its result.
    ModalScript &answer(std::function<int(QDialog *)> fn);
    // Every box once the queued answers are used up (a run whose boxes cannot be
    // counted beforehand); without it such a box fails the test.
    ModalScript &otherwise(std::function<int(QDialog *)> fn);

    const QList<ShownDialog> &shown() const { return m_shown; }
    const ShownDialog &last() const; // fails the test when no box was shown
    int pending() const { return int(m_answers.size()); }

private:
    int handle(QDialog *dialog);

    ModalHandler m_previous;
    QList<std::function<int(QDialog *)>> m_answers;
    std::function<int(QDialog *)> m_otherwise;
    QList<ShownDialog> m_shown;
};

// The records of a box, without answering it (for handlers of one's own).
ShownDialog DescribeDialog(QDialog *dialog);
