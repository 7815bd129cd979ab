/*
 * Finds the input sample at the moved-out time of each output sample and sums traces along these
 * samples into an ensemble stack. A NormalMoveout tabulates the squared times and slownesses once
 * per ensemble, and EnsembleStack looks up its samples from them for each trace. A caller clears
 * the stack, counts and adds its traces, then reads StackTrace for the mean or Sum for a single
 * corrected trace. An empty table of offset limits selects the plain loops; a filled one makes the
 * stack count a fold per sample.
 */
#include "velocity/stack/NmoMoveout.h"

#include <algorithm>
#include <cmath>

#include "shell/text/NumberFormat.h"

namespace velocity {
namespace {

constexpr float kLargestMoveout = 32000;  // sample intervals

bool Within(int32_t k, int32_t n) { return k >= 1 && k <= n; }

// The sample is used by a trace of `offsetNumber` (always without limits).
bool Admitted(std::span<const int32_t> limits, int32_t i, int32_t offsetNumber) {
  return limits.empty() || offsetNumber <= limits[static_cast<size_t>(i)];
}

}  // namespace

// The tables of a normal moveout at one offset, read without bounds checks in the loops that
// every trace goes through.
class MoveoutTables {
 public:
  // Holds pointers into the vectors of the NormalMoveout, which must outlive this object. The
  // class stands outside the unnamed namespace because the header names velocity::MoveoutTables as
  // the friend that may read them.
  MoveoutTables(const NormalMoveout& moveout, float x)
      : t0Squared_(moveout.t0Squared_.data()),
        slownessSquared_(moveout.slownessSquared_.data()),
        x2_(x * x),
        dt_(moveout.timeIncrement_) {}
  int32_t InputSample(int32_t i) const {
    // The same expression as in NormalMoveout::InputSample. The two must stay alike, or traces
    // with offset limits would take other samples than traces without.
    const float square = t0Squared_[i] + x2_ * slownessSquared_[i];
    return MovedOutSample(square > 0 ? std::sqrt(square) : 0.0F, dt_);
  }

 private:
  const float* t0Squared_;
  const float* slownessSquared_;
  float x2_;
  float dt_;
};

int32_t MovedOutSample(float t, float timeIncrement) {
  const float r = t / timeIncrement;
  // The negated test also catches NaN, as from 0 / 0, and keeps the cast below in range. In the
  // default rounding mode halves go to the even number: r = 2.5 gives sample 3, r = 3.5 gives
  // sample 5.
  if (!(std::fabs(r) <= kLargestMoveout)) return 0;
  return static_cast<int32_t>(std::nearbyint(r)) + 1;
}

NormalMoveout::NormalMoveout(std::span<const float> velocity, int32_t samples, float timeIncrement)
    : samples_(samples),
      timeIncrement_(timeIncrement),
      t0Squared_(static_cast<size_t>(samples) + 1, 0.0F),
      slownessSquared_(static_cast<size_t>(samples) + 1, 0.0F) {
  for (int32_t i = 1; i <= samples; ++i) {
    const auto s = static_cast<size_t>(i);
    const float t0 = static_cast<float>(i - 1) * timeIncrement;
    // With an increment of 2, sample 101 has t0 = 200. Velocity 1 and offset 150 then give
    // sqrt(40000 + 22500) = 250, which is input sample 126.
    t0Squared_[s] = t0 * t0;
    const float v = velocity[s];
    slownessSquared_[s] = v > 0 ? 1.0F / (v * v) : 0.0F;
  }
}

int32_t NormalMoveout::InputSample(int32_t i, float x) const {
  const auto s = static_cast<size_t>(i);
  const float square = t0Squared_[s] + x * x * slownessSquared_[s];
  return MovedOutSample(square > 0 ? std::sqrt(square) : 0.0F, timeIncrement_);
}

std::vector<int32_t> LinearOffsetLimits(int32_t maximumOffset, int32_t divisor, int32_t nLin, int32_t samples) {
  std::vector<int32_t> limits(static_cast<size_t>(samples) + 1, maximumOffset);
  const int32_t m0 = maximumOffset / divisor;
  for (int32_t i = 1; i <= samples; ++i) {
    // With maximum 40, divisor 4 and nLin 100 the limit is 10 + 30 i / 100: 25 at sample 50 and 40
    // at sample 100. It keeps growing beyond nLin, to 70 at sample 200.
    const double limit = m0 + static_cast<double>(maximumOffset - m0) * i / nLin;
    limits[static_cast<size_t>(i)] = static_cast<int32_t>(std::nearbyint(limit));
  }
  return limits;
}

int32_t LinearIncreaseSamples(const std::string& maxTimeText, float timeIncrement, int32_t samples) {
  float time = 0;
  if (!shell::TextToSingle(maxTimeText, time) || !(time > 0) || timeIncrement == 0) return samples;
  // Kept as a double until the range test has passed, so a huge time cannot overflow the cast. A
  // time below half an increment rounds to 0 and gives `samples` too.
  const double n = std::nearbyint(time / timeIncrement);
  return n >= 1 && n <= samples ? static_cast<int32_t>(n) : samples;
}

EnsembleStack::EnsembleStack(int32_t samples)
    : samples_(samples), sum_(static_cast<size_t>(samples) + 1, 0.0F), fold_(static_cast<size_t>(samples) + 1, 0) {}

void EnsembleStack::Clear() {
  std::fill(sum_.begin(), sum_.end(), 0.0F);
  std::fill(fold_.begin(), fold_.end(), 0);
  foldCounted_ = false;
  traces_ = 0;
}

void EnsembleStack::AddMovedOut(const NormalMoveout& moveout, float x, std::span<const float> input,
                                int32_t offsetNumber, std::span<const int32_t> limits) {
  const int32_t n = samples_;
  if (limits.empty()) {
    // The plain stack: the loop every trace of a run goes through.
    const MoveoutTables m(moveout, x);
    for (int32_t i = 1; i <= n; ++i) {
      const int32_t k = m.InputSample(i);
      if (Within(k, n)) sum_[static_cast<size_t>(i)] += input[static_cast<size_t>(k)];
    }
    return;
  }
  for (int32_t i = 1; i <= n; ++i) {
    if (!Admitted(limits, i, offsetNumber)) continue;
    // Counted before the range test: an admitted trace whose moved-out time lies past the last
    // sample enters the mean as 0, just as in the plain stack, which divides by the count of
    // traces.
    ++fold_[static_cast<size_t>(i)];
    foldCounted_ = true;
    const int32_t k = moveout.InputSample(i, x);
    if (Within(k, n)) sum_[static_cast<size_t>(i)] += input[static_cast<size_t>(k)];
  }
}

void EnsembleStack::AddInverseMovedOut(const NormalMoveout& moveout, float x, std::span<const float> input,
                                       int32_t offsetNumber, std::span<const int32_t> limits) {
  const int32_t n = samples_;
  for (int32_t i = 1; i <= n; ++i) {
    if (!Admitted(limits, i, offsetNumber)) continue;
    const int32_t k = moveout.InputSample(i, x);
    if (!Within(k, n)) continue;
    float& target = sum_[static_cast<size_t>(k)];
    const float value = input[static_cast<size_t>(i)];
    // Signs are kept and only magnitudes compared: -0.8 replaces 0.5. On equal magnitudes the
    // earlier sample stays. The sum must be empty before each trace, or values of the previous one
    // would compete.
    if (std::fabs(value) > std::fabs(target)) target = value;
  }
}

void EnsembleStack::MoveOutInto(const NormalMoveout& moveout, float x, std::span<const float> input,
                                int32_t offsetNumber, std::span<const int32_t> limits, std::span<float> corrected) {
  const int32_t n = samples_;
  if (limits.empty()) {
    const MoveoutTables m(moveout, x);
    for (int32_t i = 1; i <= n; ++i) {
      const int32_t k = m.InputSample(i);
      corrected[static_cast<size_t>(i)] = Within(k, n) ? input[static_cast<size_t>(k)] : 0.0F;
    }
    return;
  }
  for (int32_t i = 1; i <= n; ++i) {
    const auto s = static_cast<size_t>(i);
    // Written first, so that a sample left out below does not keep the value of the trace
    // corrected before.
    corrected[s] = 0;
    if (!Admitted(limits, i, offsetNumber)) continue;
    if (!limits.empty()) {
      ++fold_[s];
      foldCounted_ = true;
    }
    const int32_t k = moveout.InputSample(i, x);
    if (Within(k, n)) corrected[s] = input[static_cast<size_t>(k)];
  }
}

void EnsembleStack::AddShifted(std::span<const float> samples, int32_t lag) {
  const int32_t n = samples_;
  // The bounds keep both i and i - lag within 1..n. For n = 1000, lag 3 fills 4..1000 from 1..997
  // and lag -3 fills 1..997 from 4..1000; a lag of n or more adds nothing.
  for (int32_t i = std::max(1, 1 + lag); i <= std::min(n, n + lag); ++i) {
    sum_[static_cast<size_t>(i)] += samples[static_cast<size_t>(i - lag)];
  }
}

void EnsembleStack::AddSlant(float x, float v, float timeIncrement, std::span<const float> input) {
  const int32_t n = samples_;
  // An offset of -300 at velocity 1.5 shifts by 200; with an increment of 2, sample i takes sample
  // i + 100.
  const float shift = v > 0 ? std::fabs(x) / v : 0.0F;
  for (int32_t i = 1; i <= n; ++i) {
    const float t = static_cast<float>(i - 1) * timeIncrement + shift;
    const int32_t k = MovedOutSample(t, timeIncrement);
    if (Within(k, n)) sum_[static_cast<size_t>(i)] += input[static_cast<size_t>(k)];
  }
}

void EnsembleStack::StackTrace(std::span<float> output) const {
  const int32_t n = samples_;
  // The flag and not the fold itself chooses the divisor, because the plain loops never touch the
  // fold and leave it 0.
  if (foldCounted_) {
    for (int32_t i = 1; i <= n; ++i) {
      const auto s = static_cast<size_t>(i);
      output[s] = fold_[s] >= 1 ? sum_[s] / static_cast<float>(fold_[s]) : 0.0F;
    }
    return;
  }
  const float scale = traces_ > 0 ? 1.0F / static_cast<float>(traces_) : 0.0F;
  for (int32_t i = 1; i <= n; ++i) output[static_cast<size_t>(i)] = sum_[static_cast<size_t>(i)] * scale;
}

}  // namespace velocity
