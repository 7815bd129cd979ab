#pragma once
// The moveouts of the NMO run and the stack of one ensemble. An output sample i = 1..n of a
// trace at signed offset x takes the input sample k = round(t / dt) + 1 of its moved-out time:
// the normal moveout t = sqrt(t0^2 + x^2 / v^2) with the sample's velocity v (t = t0 where
// v <= 0), or the linear moveout t = t0 + |x| / v of the slant stack, with t0 = (i - 1) dt the
// time from the first sample. A moved-out time beyond 32000 sample intervals takes no sample,
// and only 1 <= k <= n is used. Sample arrays are 1-based (index 0 unused).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace velocity {

// The input sample of a moved-out time t: round(t / dt) + 1, 0 when |t / dt| > 32000.
int32_t MovedOutSample(float t, float timeIncrement);

class MoveoutTables;

// The normal moveout of one ensemble, from its velocity trace (distance units per time unit).
class NormalMoveout {
 public:
  NormalMoveout(std::span<const float> velocity, int32_t samples, float timeIncrement);
  int32_t Samples() const { return samples_; }
  float TimeIncrement() const { return timeIncrement_; }
  // The input sample of output sample i at offset x, 0 when none.
  int32_t InputSample(int32_t i, float x) const;

 private:
  friend class MoveoutTables;
  int32_t samples_;
  float timeIncrement_;
  std::vector<float> t0Squared_;        // per sample
  std::vector<float> slownessSquared_;  // 1 / v^2, 0 where v <= 0
};

// The offset-number limit of every sample with the CMP panel's "max. offset linear increase":
// from m0 = maximumOffset div divisor at the first sample it grows linearly to maximumOffset at
// sample nLin: limit(i) = round(m0 + (maximumOffset - m0) i / nLin). The divisor is not 0.
std::vector<int32_t> LinearOffsetLimits(int32_t maximumOffset, int32_t divisor, int32_t nLin, int32_t samples);
// nLin of the panel's time text: round(time / dt); a text that is no number, a time <= 0 or one
// beyond the last sample gives `samples`.
int32_t LinearIncreaseSamples(const std::string& maxTimeText, float timeIncrement, int32_t samples);

// The stack sum of one ensemble with its fold per sample and its count of traces.
class EnsembleStack {
 public:
  explicit EnsembleStack(int32_t samples);
  // Empties sum, fold and the count of traces.
  void Clear();
  // A trace is counted for the ensemble (a slant stack counts it once per velocity).
  void CountTrace() { ++traces_; }
  // Normal moveout: sum[i] += input[k]. With `limits` (empty: none) a sample whose limit is
  // below offsetNumber is left out, and the others are counted in the fold of their sample.
  void AddMovedOut(const NormalMoveout& moveout, float x, std::span<const float> input, int32_t offsetNumber,
                   std::span<const int32_t> limits);
  // Inverse normal moveout: output sample k takes input[i] when |input[i]| > |sum[k]| (the
  // largest magnitude mapped onto a sample wins; samples nothing maps onto stay 0). `limits`
  // as above.
  void AddInverseMovedOut(const NormalMoveout& moveout, float x, std::span<const float> input,
                          int32_t offsetNumber, std::span<const int32_t> limits);
  // The normal moveout of one trace alone: corrected[i] = input[k], 0 where no input sample maps
  // or `limits` leaves the sample out; the samples admitted are counted in the fold as
  // AddMovedOut counts them, the sum is not touched.
  void MoveOutInto(const NormalMoveout& moveout, float x, std::span<const float> input, int32_t offsetNumber,
                   std::span<const int32_t> limits, std::span<float> corrected);
  // sum[i] += samples[i - lag] for 1 <= i - lag <= n: a trace moved down by `lag` samples.
  void AddShifted(std::span<const float> samples, int32_t lag);
  // Linear moveout at velocity v: sum[i] += input[k].
  void AddSlant(float x, float v, float timeIncrement, std::span<const float> input);
  // The stack trace: sum[i] / fold[i] where a fold was counted (0 where it is 0), otherwise the
  // sum over the count of traces, all 0 without traces.
  void StackTrace(std::span<float> output) const;
  // The sum as it stands: the one trace of a per-trace correction.
  std::span<const float> Sum() const { return sum_; }
  // The traces counted since Clear.
  int32_t Traces() const { return traces_; }

 private:
  int32_t samples_;
  std::vector<float> sum_;
  std::vector<int32_t> fold_;
  bool foldCounted_ = false;
  int32_t traces_ = 0;
};

}  // namespace velocity
