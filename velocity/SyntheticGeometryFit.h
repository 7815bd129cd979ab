#pragma once
// The first half of fitting a synthetic section to the geometry of the loaded gather in the
// velocity analysis window: the synthetic traces cut to the gather's time window, moved to the
// gather's shot and, for a split spread, repeated mirrored on the negative side. The window
// then makes the traces equidistant with a processing flow.
#include <string>

namespace velocity {

// What the flow after the fit needs: the gather's trace increment and the distance range of
// the traces written.
struct SyntheticFitResult {
  bool Written = false;
  int32_t TraceCount = 0;
  float TraceIncrement = 0;
  double MinDistance = 0, MaxDistance = 0;
};

// Writes `output` (a data file; its header beside it) from the synthetic profile `synthetic`
// fitted to the gather `gather`. The samples are shifted by Round((t0 - start of the
// synthetic) / dt) and cut to Round(gather's time range / dt); a trace is written where its
// offset lies in the gather's offset range (half a synthetic trace increment wider at both
// ends), and written again mirrored (receiver x negated) where the negated offset lies in it
// and the gather has negative offsets. Receiver and shot x move by the gather's shot minus
// the synthetic's; the distance becomes the receiver x. The header is the synthetic's with the
// new counts, start time, time range, x range and the gather's shot position. Nothing is put
// under `output` when a file cannot be read or written (the message names it) or no trace fits
// ("no synthetic trace within the offset range of the gather").
SyntheticFitResult WriteFittedSyntheticProfile(const std::string& gather, const std::string& synthetic,
                                               const std::string& output);

}  // namespace velocity
