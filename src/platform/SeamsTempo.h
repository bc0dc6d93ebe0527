#pragma once
// The replaceable clock of the program: waits and the tick count. Production code
// always goes through these; tests record or skip the waits. QtCore only.

#include <cstdint>
#include <functional>

// ---- time ----------------------------------------------------------------------

// A wait of ms milliseconds. The real one keeps the event queue running, as the
// program's waits always did; tests record or skip the waits.
using SleeperFn = std::function<void(int ms)>;
void SetSleeper(SleeperFn fn); // empty restores the real sleeper
void Sleep(int ms);
// Milliseconds from an arbitrary start (GetTickCount). Tests may replace it.
using TickFn = std::function<uint64_t()>;
void SetTickSource(TickFn fn); // empty restores the real clock
uint64_t GetTickCount64();
// The real, event-pumping wait.
void RealSleep(int ms);
