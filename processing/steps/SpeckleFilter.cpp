/*
 * Gathers the whole profile in one buffer, trace after trace, because the filter windows span
 * neighbouring traces. FilterSpeckleSection works on that buffer in place, and only then does
 * writing start. Time slices go through the same function quietly, straight on their own values.
 */
#include "processing/steps/SpeckleFilter.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "processing/steps/SpeckleSection.h"
#include "processing/steps/StepFrame.h"
#include "shell/profile/ProfileState.h"

namespace processing {

void ProcessSpeckleFilter(StepRoutineCall& call) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  if (header.TimeIncrement <= 0) return;
  StepRun run(call);
  if (run.RefuseInputAsOutput() || !run.Open()) return;

  const int32_t traces = header.NumberOfTraces;
  const int32_t samples = header.NumberOfSamples;
  // Negative counts become 0 here, since a cast to size_t would make them huge.
  const auto stride = static_cast<size_t>(std::max(samples, 0));
  std::vector<float> values(static_cast<size_t>(std::max(traces, 0)) * stride);
  std::vector<shell::TTraceHeader> headers(static_cast<size_t>(std::max(traces, 0)));
  auto trace = std::make_unique<FilterArray>();
  for (int32_t n = 1; n <= traces; ++n) {
    if (!run.Read(*trace)) {
      run.Finish();
      return;
    }
    headers[static_cast<size_t>(n - 1)] = shell::Traces.TraceHeader;
    // Samples start at index 1 in the trace but at 0 in the buffer: with 500 samples, trace 3
    // fills values[1000..1499].
    std::copy(trace->begin() + 1, trace->begin() + 1 + samples, values.begin() + static_cast<ptrdiff_t>((n - 1) * stride));
  }

  // After a cancel found at trace 20 this is 20, and later traces are not written.
  const int32_t filtered =
      FilterSpeckleSection({values, traces, samples}, shell::StepGlobals.CurrentStep, call.Cancel, false);
  // The write pass ends at the first trace that cannot be written.
  for (int32_t n = 1; n <= filtered && run.WrittenTraces() == n - 1; ++n) {
    const auto first = values.begin() + static_cast<ptrdiff_t>((n - 1) * stride);
    std::copy(first, first + samples, trace->begin() + 1);
    run.Write(*trace, headers[static_cast<size_t>(n - 1)], n);
  }
  run.Finish();
}

bool FilterTimeSliceSpeckle(TimeSlice& slice, const shell::ProcessingStep& step, const bool& stop) {
  const int32_t filtered = FilterSpeckleSection({slice.Values, slice.Traces, slice.Samples}, step, stop, true);
  // A stop found at the last trace still returns the full count, so the flag is tested too.
  return filtered == slice.Traces && !stop;
}

}  // namespace processing
