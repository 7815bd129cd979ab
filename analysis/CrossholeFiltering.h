#pragma once
// The optional filtering of a crosshole test's combined profile before it is split into depth
// files: mean subtraction ("subtract-mean(dewow)") and a band-pass ("bandpassfrequency"), run as
// a processing flow through the sequence runner, the result copied over the combined profile.
#include <string>

#include "processing/control/SequenceRunner.h"

namespace analysis {

struct CrossholeFilters {
  bool Dewow = false;
  float DewowWindow = 0;   // time window in the profile's time unit
  bool Bandpass = false;
  float LowerCutoff = 0;
  float UpperCutoff = 0;
};

// Sequence.SequenceList and SequenceStepCount: the chosen steps in that order (none for none).
void SetCrossholeFilterFlow(const CrossholeFilters& filters);

// Makes `combinedProfile` the primary profile and runs the flow of `filters` over it with
// `options`; the result replaces the combined profile's traces and is deleted. Without a step
// nothing is processed or copied. False when the flow failed or was cancelled (the combined
// profile is then left as it was) or the copy failed (reported).
bool FilterCrossholeProfile(const std::string& combinedProfile, const CrossholeFilters& filters,
                            processing::SequenceRunOptions& options);

}  // namespace analysis
