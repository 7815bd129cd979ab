#pragma once
// The coded seismogram file that the main program imports: a header echoing the model, then
// one record per trace with its samples coded as five-digit integers.
#include <ostream>

#include "engines/stratawave/ReflectivityState.h"

namespace stratawave {

// Component codes of the traces.
constexpr int kVertical = 1;
constexpr int kHorizontal = 2;
constexpr int kSH = 3;

// Writes the header (title, layer table, distances, time window) for the given unit: 2 the
// P-SV file, 3 the SH file, 21-23 the diagnostic copies; the unit selects the component code.
void WriteDeckEcho(std::ostream& file, const ReflectivityState& state, int unit);

// Code of a sample value v of a trace with maximum absolute value m; 50010 for m = 0.
int32_t SampleCode(float value, float maximum);

// Writes the record of the trace `trace[1..NPTS]` of distance `distance` with component code
// `component` to `file`, and its copy to the listing (the scaled samples only unless
// ISS(15) = 1).
void WriteTraceRecord(std::ostream& file, std::ostream& listing, const ReflectivityState& state, int distance,
                      int component, const float* trace);

}  // namespace stratawave
