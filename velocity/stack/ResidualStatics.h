#pragma once
// Residual statics of the NMO run. The test data of mode 3 shift every trace by a random static
// of its shot plus one of its receiver, listed in residuals.txt of the project folder; modes 4
// and 5 align every NMO-corrected trace of an ensemble with the ensemble's mean trace (the
// pilot) by the lag of their best correlation within the residual time range, before the trace
// is stacked or written. Sample arrays are 1-based (index 0 unused).
#include <cstdint>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "signal/TraceFilters.h"

namespace velocity {

// The shot and receiver statics of mode 3 in samples, each -1, 0, 1 or 2.
class ResidualStaticsTable {
 public:
  // Only shot and receiver numbers 1..MaxNumber get a static.
  static constexpr int32_t MaxNumber = 65500;

  // Draws 2 - R (R uniform in 0..3) for shots 1..highestShot and then receivers
  // 1..highestReceiver, both limited to MaxNumber.
  void Draw(int32_t highestShot, int32_t highestReceiver, std::mt19937& random);
  // The content of residuals.txt: "ShotResiduals for shots: <highest>", one line per shot,
  // "geophone residuals for receivers: <highest>", one line per receiver.
  std::string Text() const;
  // round(shot static + receiver static); a number without a static adds nothing.
  int32_t ShiftOf(int32_t shot, int32_t receiver) const;

 private:
  std::vector<float> shots_ = std::vector<float>(1), receivers_ = std::vector<float>(1);
};

// Draws the statics of the line's highest shot and receiver numbers with a generator seeded from
// the clock and writes them to <project>/residuals.txt (replaced whole). False after "error
// during writing <file>".
bool DrawAndWriteResidualStatics(ResidualStaticsTable& table, int32_t highestShot, int32_t highestReceiver);

// output[i] = input[i + shift] where 1 <= i + shift <= n, otherwise input[i].
void ShiftTraceSamples(std::span<const float> input, int32_t shift, int32_t n, std::span<float> output);

// The alignment of modes 4 and 5 for traces of `samples` samples.
class ResidualAlignment {
 public:
  ResidualAlignment(int32_t samples, float residualTimeRange, float timeIncrement);

  // The pilot: the sum of the ensemble's NMO-corrected traces over their number (the sum as it
  // is without traces).
  void SetPilot(std::span<const float> sum, int32_t traces);
  // The buffer the NMO-corrected trace is built in before LagOf.
  processing::FilterArray& Corrected() { return *corrected_; }
  // The lag of Corrected() onto the pilot: of the correlations (normalised by the mean
  // magnitude of the pilot) at lags -half..half around the centre n div 2, the first largest;
  // lag 0 unless one is strictly larger than the one at the centre. Lags whose index lies
  // outside 1..n are not searched.
  int32_t LagOf();
  int32_t HalfWindow() const { return half_; }

 private:
  int32_t n_;
  int32_t half_;
  float meanMagnitude_ = 0;
  std::unique_ptr<processing::FilterArray> pilot_, corrected_, correlation_;
};

}  // namespace velocity
