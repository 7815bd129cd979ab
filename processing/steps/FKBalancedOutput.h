#pragma once
// The output of the f-k filters' random-noise suppression with a power other than 0, whose
// amplitudes no longer match the input's: the run writes its traces in 32-bit float to a scratch
// pair, and at its end they are copied to the output with every sample multiplied by the mean
// absolute input amplitude over the mean absolute output amplitude (by 1 when the output is all
// zeros), so that the output keeps the input's level. Inactive, it changes nothing.
#include <cstdint>
#include <string>

#include "processing/steps/StepFrame.h"
#include "processing/steps/StepScratchProfile.h"
#include "signal/TraceFilters.h"

namespace processing {

class BalancedFKOutput {
 public:
  explicit BalancedFKOutput(bool active) : active_(active) {}
  // The names back when the run ended before Finish.
  ~BalancedFKOutput() { RestoreNames(); }
  BalancedFKOutput(const BalancedFKOutput&) = delete;
  BalancedFKOutput& operator=(const BalancedFKOutput&) = delete;
  bool Active() const { return active_; }

  // Points Globals.OutputFileName and FileHeader.OutputHeaderFileName at a new scratch pair,
  // for the run to write there. False (with a message, the run failed) when the pair cannot be
  // created.
  bool Redirect(StepRun& run);
  // Counts samples 1..inputSamples of an input trace and 1..outputSamples of an output trace.
  void Add(const FilterArray& input, int32_t inputSamples, const FilterArray& output, int32_t outputSamples);
  // After StepRun::Finish: the names back and, unless the run failed, the scaled copy of the
  // scratch traces to the output and the output's header (as the run wrote the scratch one).
  void Finish(StepRoutineCall& call);

 private:
  void RestoreNames();

  bool active_;
  bool redirected_ = false;
  StepScratchProfile scratch_;
  std::string output_;
  std::string outputHeader_;
  double inputSum_ = 0;
  double outputSum_ = 0;
  int64_t inputCount_ = 0;
  int64_t outputCount_ = 0;
};

}  // namespace processing
