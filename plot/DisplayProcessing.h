#pragma once
// The display-only processing of a trace before it is drawn: dewow, AGC, the preview of the
// stripe compensation, the energy-decay gain, the stored trace gains, the elevation and
// reduction-velocity time shifts, normalisation and sample decimation, as the plot options
// choose them. Files are never changed; the result is DisplayTrace, from which the colour
// mapping and the trace drawing take their samples.
#include <array>
#include <cstdint>
#include <vector>

#include "shell/profile/TraceFile.h"

namespace plot {

// Display slots that have an energy-decay curve of their own; higher slots use slot 1's.
inline constexpr int32_t EnergyDecaySlotCount = 4;

struct DisplayProcessingState {
  // The trace after display processing, samples from index 1 (index 0 unused).
  shell::SampleArray DisplayTrace{};
  // Divisor of the last normalisation; 0 when TraceNormalize is off.
  float TraceNormalizationMax = 0;
  // Energy-decay gain per sample of display slots 1..4, set by the section plot before it
  // draws the slot (index 0 unused).
  std::array<shell::SampleArray, EnergyDecaySlotCount + 1> EnergyDecayCurves{};
  // Stored gain of every trace of the primary profile, trace t at index t - 1; empty until the
  // gains are read for the trace-gain option.
  std::vector<float> TraceGainTable;
  // Profile normalisation of display slots 1..4 (index 0 unused): the mean absolute amplitude
  // x 10 of the slot's profile, set by the window that plots the slot before the plot.
  std::array<float, EnergyDecaySlotCount + 1> ProfileMeanAmplitudes{};
};

// The one instance shared by the whole program.
inline DisplayProcessingState DisplayProcessing;

// Processes the trace just read (shell::Traces.TraceBuffer and TraceHeader) into DisplayTrace:
// samples first..last of the trace (1-based) become DisplayTrace[1..], every `step`-th of them
// kept when step > 1. `slot` is the display slot (outside 1..4 counts as 1), `position` the
// distance of the trace and `trace` its number in the file.
void ApplyDisplayProcessing(int32_t first, int32_t last, int32_t step, int32_t slot, float position, int32_t trace);

// Clears DisplayTrace and shell::Traces.TraceBuffer (samples 1..65500) before a new plot.
void ClearDisplayTrace();

}  // namespace plot
