/*
 * Waits and the tick count each go through a function slot that tests may fill. When a slot is
 * empty, Sleep falls back to RealSleep, which keeps the Qt event queue running while it waits.
 * GetTickCount64 then falls back to one monotonic timer for the whole process, started on its
 * first call.
 */
#include "SeamsTempo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <algorithm>

namespace {
// Function-local statics, so each slot exists, still empty, before any caller reaches it.
SleeperFn &sleeper() { static SleeperFn f; return f; }
TickFn &ticks() { static TickFn f; return f; }
}

void SetSleeper(SleeperFn fn) { sleeper() = std::move(fn); }

void RealSleep(int ms)
{
    if (ms <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    // Counted in microseconds: whole milliseconds would overshoot each wait by up to one.
    QElapsedTimer t;
    t.start();
    const qint64 fim = qint64(ms) * 1000;
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(ms - t.elapsed()));
        const qint64 falta = fim - t.nsecsElapsed() / 1000;
        if (falta <= 0) return;
        QThread::usleep(unsigned(std::min<qint64>(falta, 5000)));
    }
}

void Sleep(int ms)
{
    if (sleeper()) sleeper()(ms);
    else RealSleep(ms);
}

void SetTickSource(TickFn fn) { ticks() = std::move(fn); }

uint64_t GetTickCount64()
{
    if (ticks()) return ticks()();
    static QElapsedTimer start = [] { QElapsedTimer t; t.start(); return t; }();
    return uint64_t(start.elapsed());
}
