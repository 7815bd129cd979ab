/*
 * Walks the input once and gives each trace a 0-based place, keeping a copy of its header because
 * the reads share one global trace record.
 */
#include "processing/steps/ThreeDVolume.h"

#include <algorithm>

#include "shell/profile/ProfileState.h"
#include "signal/ThreeDFile.h"

namespace processing {

bool OpenWithTraceLayout(StepRun& run, int32_t outputFormat, FilterArray& buffer, bool asProfile,
                         TraceLayout& layout) {
  if (run.RefuseInputAsOutput() || !run.Open(outputFormat)) return false;
  if (ReadTraceLayout(run, buffer, asProfile, layout)) return true;
  run.Finish();
  return false;
}

bool ReadTraceLayout(StepRun& run, FilterArray& buffer, bool asProfile, TraceLayout& layout) {
  // A negative trace count becomes 0, since the cast to size_t below would turn it into a huge
  // reservation.
  const int32_t traces = std::max(shell::FileHeader.NumberOfTraces, 0);
  layout = {};
  layout.Places.reserve(static_cast<size_t>(traces));
  layout.Headers.reserve(static_cast<size_t>(traces));
  ThreeDLinePosition position;
  for (int32_t n = 1; n <= traces; ++n) {
    if (!run.Read(buffer)) return false;
    layout.Headers.push_back(shell::Traces.TraceHeader);
    position.NextTrace(shell::Traces.TraceHeader.EnsembleNumber);
    // The counters run from 1, hence the - 1. Ensemble numbers 5, 5, 7 give (0,0), (1,0), (0,1);
    // as a profile (0,0), (1,0), (2,0).
    const std::pair place = asProfile ? std::pair{n - 1, 0} : std::pair{position.TraceInLine() - 1, position.Line() - 1};
    layout.Places.push_back(place);
    layout.Positions = std::max(layout.Positions, place.first + 1);
    layout.Lines = std::max(layout.Lines, place.second + 1);
  }
  return true;
}

}  // namespace processing
