#pragma once
// The display-only processing of a trace before it is drawn: dewow, AGC, the preview of the
// stripe compensation, the energy-decay gain, the stored trace gains, the elevation and
// reduction-velocity time shifts, normalisation and sample decimation, as the plot options
// choose them. Files are never changed; the result is DisplayTrace, from which the colour
// mapping and the trace drawing take their samples.
#include <cstdint>

#include "plot/PlotState.h"

namespace plot {

// Processes the trace just read (shell::Traces.TraceBuffer and TraceHeader) into DisplayTrace:
// samples first..last of the trace (1-based) become DisplayTrace[1..], every `step`-th of them
// kept when step > 1. `slot` is the display slot (outside 1..4 counts as 1), `position` the
// distance of the trace and `trace` its number in the file.
void ApplyDisplayProcessing(int32_t first, int32_t last, int32_t step, int32_t slot, float position, int32_t trace);

// Clears DisplayTrace and shell::Traces.TraceBuffer (samples 1..65500) before a new plot.
void ClearDisplayTrace();

}  // namespace plot
