#include "SeamsTempo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

namespace {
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
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(ms - t.elapsed()));
        const qint64 left = ms - t.elapsed();
        if (left > 0) QThread::msleep(left > 5 ? 5 : left);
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
