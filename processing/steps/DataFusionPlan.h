#pragma once
// What "data fusion" decides before it runs its flows: the partner profile's name, whether the
// trace counts of the two lines fit, how much a line is expanded, the gain curves that damp the
// lines about the mixing time, and the entries of its flows.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "processing/steps/SubSequence.h"
#include "shell/profile/ProcessingStepRecord.h"

namespace processing {

// The partner names of the profile `input` (a path; the partner lies in its folder), in the
// order they are tried. Profiles converted from format 19 exchange the digit that eight
// characters follow, 1 for 2 and anything else for 1; the others the digit before a
// three-character extension, k for the first digit of k + 1 (9 gives 1) and then of k - 1.
// None when that place holds no digit.
std::vector<std::string> DataFusionPartnerNames(const std::string& input, int32_t importFormat);

// True when Round(hf / lf) * lf exceeds the HF trace count by more than 10 (or a count is 0).
bool DataFusionTraceCountsDiffer(int32_t hfTraces, int32_t lfTraces);

// Round(otherTraces / traces), the factor "expand" gives a line of `traces` traces when it is
// above 1; 1 otherwise.
int32_t DataFusionExpandFactor(int32_t traces, int32_t otherTraces);

// A point of a gain curve: time, its sample number Round(time / dt) (0 without a positive dt)
// and gain in dB.
struct GainCurvePoint {
  float Time = 0;
  int32_t Sample = 0;
  float Gain = 0;
};

// The LF line is damped by `damping` dB at time 0, rising to 0 dB at the mixing time (percent of
// the HF line's time range) and undamped after it; the HF line undamped up to the mixing time,
// falling to -damping dB at the end of its time range.
std::array<GainCurvePoint, 3> DataFusionGainCurve(bool lowFrequency, float damping, float mixPercent,
                                                  float timeRange, float dt);

// One of the two lines as the first pass treats it: its dominant frequency and largest
// amplitude, its sample interval and its expansion factor.
struct FusionLineValues {
  float Frequency = 0;
  float MaxAmplitude = 0;
  float TimeIncrement = 0;
  int32_t Expand = 1;
};

// The first pass of a line: with "timezero correction" "correct max. phase" and "move
// starttime", with "subtract-mean(dewow)" the dewow over 1500 / frequency, "resampling" to `dt`
// and, with a factor above 1, "expand".
std::vector<SubSequenceEntry> DataFusionFirstPass(const shell::ProcessingStep& step, const FusionLineValues& line,
                                                  float dt);

// The second pass of a line: "normalize profiles" with the normalising curve over both lines at
// `level`, then for the LF line, and for the HF line with "high frequ.damping", "manual gain
// (y)" with the gain curve file `gainFile`.
std::vector<SubSequenceEntry> DataFusionSecondPass(const shell::ProcessingStep& step, bool lowFrequency, float level,
                                                   const std::string& gainFile);

// The fusion: "mix profile" adds the second line, then with "bandpassfiltering" the band-pass
// between the step's frequencies.
std::vector<SubSequenceEntry> DataFusionMixing(const shell::ProcessingStep& step);

}  // namespace processing
