#pragma once
// The speckle filters over a section held in memory (traces x samples, as an image): every sample
// is replaced by a value derived from the statistics of a square window around it ("Lee",
// "enhanced Lee", "Kuan-Filter", "Gamma Map-filter", "EPOS-filter", "Box-lowpass", "cos-filter"),
// and the filtered section is scaled to the energy of the input. The file step "speckle filter"
// and the time-slice filter of 3D-files both filter their sections here.
#include <cstdint>
#include <span>

#include "shell/profile/ProcessingStepRecord.h"

namespace processing {

// A section in memory: Traces traces of Samples samples each, trace after trace.
struct SpeckleSection {
  std::span<float> Values;
  int32_t Traces = 0;
  int32_t Samples = 0;
};

// The sector (1..8) of the window offset (dTrace, dSample) for the "EPOS-filter": the eighth of
// the full turn, counted from the positive trace axis toward the positive sample axis, that the
// offset's direction ends; a direction on a boundary belongs to the lower sector ((1, 1) is 1,
// (1, 0) is 8). 0 for (0, 0).
int32_t SpeckleSector(int32_t dTrace, int32_t dSample);

// Filters `section` in place with the speckle filter of `step` (type IntParams[1] + 1, "cell
// size" FloatParams[1], "filter strength" FloatParams[2], 0.01 when not above 0). Every 10th
// trace `stop` is tested; unless `quiet`, the progress text "processing trace no: i of N traces"
// and the bar's position i are shown and the pending window messages handled first (a quiet
// filter touches no window, so several may run at once on other threads).
// Returns the traces filtered: all of them, or i when `stop` was found set after trace i; only
// traces 1..i are then filtered and scaled, the others are left as they were. The traces are
// worked on several at once; the result does not depend on how many threads share them.
int32_t FilterSpeckleSection(const SpeckleSection& section, const shell::ProcessingStep& step, const bool& stop,
                             bool quiet);

}  // namespace processing
