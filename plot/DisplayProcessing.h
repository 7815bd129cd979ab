#pragma once
// The display-only processing of a trace before it is drawn: dewow, AGC, the preview of the
// stripe compensation, the energy-decay gain, the stored trace gains, the elevation and
// reduction-velocity time shifts, normalisation and sample decimation, as the plot options
// choose them. Files are never changed; the result is DisplayTrace, from which the colour
// mapping and the trace drawing take their samples.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "plot/PlotState.h"

namespace plot {

// Processes the trace just read (shell::Traces.TraceBuffer and TraceHeader) into DisplayTrace:
// samples first..last of the trace (1-based) become DisplayTrace[1..], every `step`-th of them
// kept when step > 1. `slot` is the display slot (outside 1..4 counts as 1), `position` the
// distance of the trace and `trace` its number in the file.
void ApplyDisplayProcessing(int32_t first, int32_t last, int32_t step, int32_t slot, float position, int32_t trace);

// What ApplyDisplayProcessing(1, NumberOfSamples, 1, slot, ...) depends on besides the trace
// itself (its samples, header, number and distance), as the options and the file header are
// now: under equal settings a trace gets the same display trace. Every option it reads belongs
// here.
struct DisplayProcessingSettings {
  int32_t samples = 0;
  float dt = 0;
  int32_t dataFormat = 0;
  float shotPosition = 0;
  bool dewow = false;
  float dewowWindow = 0;
  bool agc = false;
  float agcWindow = 0;
  float energyDecayFactor = 0;
  std::vector<float> energyDecayCurve;  // the slot's curve, while the energy decay is on
  std::vector<float> traceGains;        // the stored trace gains, while they apply
  bool elevation = false;
  std::string elevationReference;
  bool reduction = false;
  double shiftVelocity = 0;  // of the time shifts, while one is on
  bool normalize = false;
  bool profileNormalize = false;
  float profileMeanAmplitude = 0;
  bool operator==(const DisplayProcessingSettings&) const = default;
};
// Those settings of `slot`; none while the display of a trace depends on more (the preview of
// the stripe compensation).
std::optional<DisplayProcessingSettings> CurrentDisplayProcessingSettings(int32_t slot);

// Whether ApplyDisplayProcessing with `step` in `slot` shows every trace as it is: no option of
// now changes or moves its samples and none is left out. DisplayTrace[k] is then sample
// first + k - 1 of the trace (0 outside it), as ShowTraceAsItIs gives it, and
// TraceNormalizationMax 0.
bool DisplayShowsTracesAsTheyAre(int32_t step, int32_t slot);

// Such a display of samples 1 .. trace.size() - 1 of `trace` (index 0 unused) into
// out[1 .. out.size() - 1]; out[0] stays. Touches no shared state.
void ShowTraceAsItIs(std::span<const float> trace, int32_t first, std::span<float> out);

// The rows First .. Last (none when Last < First) of such a display into rows 1 .. rows that
// show a sample of a trace of `traceSize` places (index 0 unused); the others show 0.
struct RowsShown {
  int64_t First = 1;
  int64_t Last = 0;
};
RowsShown RowsShownOfTrace(size_t traceSize, int32_t first, int64_t rows);

// Clears DisplayTrace and shell::Traces.TraceBuffer (samples 1..65500) before a new plot.
void ClearDisplayTrace();

}  // namespace plot
