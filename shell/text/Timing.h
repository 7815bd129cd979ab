#pragma once
// Short delays and run-time measurement by the clock.
#include <cstdint>

namespace shell {

// Called by the modelling window's finite-difference run, which times its runs (not built yet);
// the tests reach them directly.
//
// Milliseconds since local midnight: ((hour x 3600 + minute x 60 + second) x 1000 + millisecond).
int32_t GetTimeOfDayMs();
// Milliseconds from `startMs`, a value of GetTimeOfDayMs, until now.
int32_t GetElapsedMs(int32_t startMs);
// Milliseconds between two values of GetTimeOfDayMs; a day is added when the second lies before
// the first (the run crossed midnight).
int32_t ElapsedMsBetween(int32_t startMs, int32_t nowMs);

// Waits `milliseconds` (nothing for 0 or less) on the monotonic clock; the calling thread sleeps
// meanwhile and handles no events.
void DelayMs(int32_t milliseconds);

}  // namespace shell
