#pragma once
// What the steps that work across traces share: the window of traces around the output trace,
// each read once, and the cosine blend back to the input at the ends of the time window.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "shell/profile/TraceRecord.h"

namespace processing {

// The traces around the output traces worked on with their headers, in a fixed number of slots
// (2H + 1 for the traces n - H .. n + H of one output trace n): trace t in slot t mod slots, so
// the trace entering the window takes the slot of the one leaving it. Samples(t) is 1-based.
class TraceWindow {
 public:
  TraceWindow(int32_t slots, int32_t samples)
      : slots_(slots), samples_(samples),
        values_(static_cast<size_t>(slots_) * static_cast<size_t>(samples)), headers_(static_cast<size_t>(slots_)) {}
  float* Samples(int32_t trace) { return values_.data() + static_cast<ptrdiff_t>(Slot(trace)) * samples_ - 1; }
  const float* Samples(int32_t trace) const {
    return values_.data() + static_cast<ptrdiff_t>(Slot(trace)) * samples_ - 1;
  }
  shell::TTraceHeader& Header(int32_t trace) { return headers_[Slot(trace)]; }

 private:
  size_t Slot(int32_t trace) const { return static_cast<size_t>(trace % slots_); }
  int32_t slots_;
  int32_t samples_;
  std::vector<float> values_;
  std::vector<shell::TTraceHeader> headers_;
};

// The blend of an output sample back to its input sample within `first` samples after the time
// window's start s1 or `last` samples before its end s2 (0: no taper at that end).
struct TimeWindowTapers {
  // The angle at the window's edge is 1.5707, the one the stored flows were made with, not a
  // full pi / 2.
  static constexpr double kAngle = 1.5707;
  int32_t first = 0;
  int32_t last = 0;

  float Apply(int32_t i, int32_t s1, int32_t s2, float input, float output) const {
    double f = 0;
    if (first > 0 && i < int64_t{s1} + first) f = std::cos(static_cast<double>(i - s1) / first * kAngle);
    else if (last > 0 && i > int64_t{s2} - last) f = std::cos(static_cast<double>(s2 - i) / last * kAngle);
    else return output;
    return static_cast<float>(f * input + (1 - f) * output);
  }
};

}  // namespace processing
