#pragma once
// The previews of the filter processing window: the example trace of the primary profile and
// its amplitude spectrum, and the same trace after the current step with its spectrum, drawn by
// the same per-trace dispatcher that the filter step runner applies to every trace. Also the
// value read-out of a preview image under the mouse.
#include <cstdint>
#include <string>

#include "platform/Canvas.h"
#include "processing/control/TraceFilterDispatch.h"

namespace processing {

// The four images the preview draws into (preview windows 1 to 4).
struct FilterPreviewImages {
  platform::Canvas* Original = nullptr;          // window 1: the example trace
  platform::Canvas* Filtered = nullptr;          // window 2: the trace after the step
  platform::Canvas* Spectrum = nullptr;          // window 3: amplitude spectrum of the example trace
  platform::Canvas* FilteredSpectrum = nullptr;  // window 4: amplitude spectrum of the filtered trace
  platform::Canvas* Reference = nullptr;         // window 5: the step's reference trace
  // Receives the reference trace that "crosscorrelation", "extract wavelet" and "background
  // removal" build from the primary profile (samples from index 1); null keeps it local.
  FilterArray* ReferenceTrace = nullptr;
};

// Draws trace FilterWindow.ReferenceTraceNumber of DataFileNames[1] (the number is first limited
// to 1..NumberOfTraces) and, when a step is current, the trace after the step. `error` when no
// primary profile is loaded or its data file cannot be read ("error during reading file " +
// name); nothing is drawn then. Sets FilterWindow.RescaleOutputPlot from the dispatcher. The
// header values are as before afterwards (a step that changes the sample axis included).
void UpdateFilterPreview(bool& error, const FilterPreviewImages& images, const TraceFilterUnits& units);

// The two read-out lines of preview window `window` (1..6) for the pixel (x, y), by the
// read-out transform of its last drawing: time windows (1, 2, 5, 6) give the amplitude and the
// time with " " + time unit, spectrum windows (3, 4) the frequency with " " + frequency unit and
// the amplitude. Units are cut to 20 characters.
struct PreviewReadOut {
  std::string X;
  std::string Y;
};
PreviewReadOut PreviewReadOutAt(int32_t window, int32_t x, int32_t y, const std::string& timeUnit,
                                const std::string& frequencyUnit);

}  // namespace processing
