#pragma once
// Runs a test's steps inside the application's own event loop (QApplication::exec), with
// Qt's rule that closing the last primary window ends the program on, as the program has
// it. Only there does Qt act on that rule: the modal seam's handlers and QTest's waits run
// no exec, and a key that closed the wrong window passed them all.
//
// Meanwhile every box shown (a QDialog other than the classes `proprios` names) is recorded
// and closed as Escape closes it, so a question the program should never have asked (its
// exit question among them) is seen and does not end the run.

#include <QString>
#include <QStringList>
#include <functional>

struct TNoLaco {
    bool PediuSaida = false; // Qt was asked to end the program (a Quit event)
    QStringList Caixas;      // each box shown: its title, then its texts
};

TNoLaco NoLacoDoPrograma(const std::function<void(const TNoLaco &)> &passos, const QStringList &proprios = {});
