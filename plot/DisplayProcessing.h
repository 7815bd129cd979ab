#pragma once
// The display-only processing of a trace before it is drawn: dewow, AGC, the preview of the
// stripe compensation, the energy-decay gain, the stored trace gains, the elevation and
// reduction-velocity time shifts, normalisation and sample decimation, as the plot options
// choose them. Files are never changed; the result is DisplayTrace, from which the colour
// mapping and the trace drawing take their samples.
#include <cstdint>
#include <span>

#include "plot/PlotState.h"

namespace plot {

// Processes the trace just read (shell::Traces.TraceBuffer and TraceHeader) into DisplayTrace:
// samples first..last of the trace (1-based) become DisplayTrace[1..], every `step`-th of them
// kept when step > 1. `slot` is the display slot (outside 1..4 counts as 1), `position` the
// distance of the trace and `trace` its number in the file.
void ApplyDisplayProcessing(int32_t first, int32_t last, int32_t step, int32_t slot, float position, int32_t trace);

// Whether ApplyDisplayProcessing with `step` in `slot` shows every trace as it is: no option of
// now changes or moves its samples and none is left out. DisplayTrace[k] is then sample
// first + k - 1 of the trace (0 outside it), as ShowTraceAsItIs gives it, and
// TraceNormalizationMax 0.
bool DisplayShowsTracesAsTheyAre(int32_t step, int32_t slot);

// Such a display of samples 1 .. trace.size() - 1 of `trace` (index 0 unused) into
// out[1 .. out.size() - 1]; out[0] stays. Touches no shared state.
void ShowTraceAsItIs(std::span<const float> trace, int32_t first, std::span<float> out);

// Clears DisplayTrace and shell::Traces.TraceBuffer (samples 1..65500) before a new plot.
void ClearDisplayTrace();

}  // namespace plot
