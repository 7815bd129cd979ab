// The previews of the trace-processing window: the reference trace as read and after the
// current step, with both amplitude spectra.
#include <QGroupBox>
#include <memory>

#include "platform/qt/ImageControl.h"
#include "processing/ProcessingState.h"
#include "processing/Spectra.h"
#include "processing/TraceDrawingSignals.h"
#include "processing/control/TraceFilterDispatch.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "shell/profile/HeaderBackup.h"
#include "shell/profile/ProfileState.h"

namespace processing {

namespace {

// Draws `trace` (samples 1..count) into preview `window` of `image`; time windows run
// downwards from StartTime, the shared maximum is computed when asked.
void DrawPreviewTrace(platform::ImageControl& image, const FilterArray& trace, int32_t count, int32_t window,
                      bool computeMax, float& maxAbs) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  PlotTraceInImage(trace, image.Picture().GetCanvas(), static_cast<float>(h.StartTime), h.TimeIncrement, count, 0,
                   window, false, computeMax, maxAbs);
  image.update();
}

// The amplitude spectrum of `trace` into preview `window`, scaled to its own maximum.
void DrawPreviewSpectrum(platform::ImageControl& image, const FilterArray& trace, int32_t count, int32_t window) {
  int32_t n = 2;
  while (n < count && n < 65536) n *= 2;
  auto work = std::make_unique<FilterArray>(trace);
  auto spectrum = std::make_unique<FilterArray>();
  for (size_t k = static_cast<size_t>(count) + 1; k < work->size(); ++k) (*work)[k] = 0;
  float increment = 0;
  CalcAmplitudeSpectrum(*work, *spectrum, n, shell::FileHeader.TimeIncrement, increment);
  float maxAbs = 0;
  PlotTraceInImage(*spectrum, image.Picture().GetCanvas(), 0, increment, n / 2, 1, window, true, true, maxAbs);
  image.update();
}

}  // namespace

void TTraceInterpolationProcessing::UpdateReferenceTrace(bool& error) {
  error = false;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (h.DataFileNames[1].empty()) {
    error = true;
    return;
  }
  int32_t& reference = ProcessingWindowPoint.ReferenceTraceNumber;
  if (reference <= 0) reference = 1;
  if (h.NumberOfTraces > 0 && reference > h.NumberOfTraces) reference = h.NumberOfTraces;
  ReadTraceOfListedFile(error, 1, reference);
  if (error) return;
  // The step may change the header values; the previews leave them as they were.
  shell::SaveFileHeaderGlobals();
  auto in = std::make_unique<FilterArray>(shell::Traces.TraceBuffer);
  const int32_t count = h.NumberOfSamples;
  float traceMax = 0;
  if (!TraceGroupBox->isHidden()) {
    DrawPreviewTrace(*Images[5], *in, count, 1, true, traceMax);
    DrawPreviewSpectrum(*Images[7], *in, count, 3);
    auto out = std::make_unique<FilterArray>();
    auto aux = std::make_unique<FilterArray>();
    TraceFilterRun run;
    run.DesignFirst = true;
    ApplyFilterToTrace(*in, *out, *aux, run, reference);
    const int32_t outCount = h.NumberOfSamples;
    float outMax = traceMax;
    DrawPreviewTrace(*Images[6], *out, outCount, 2, run.RescaleOutput, outMax);
    DrawPreviewSpectrum(*Images[8], *out, outCount, 4);
  } else {
    DrawPreviewTrace(*Images[1], *in, count, 1, true, traceMax);
    DrawPreviewSpectrum(*Images[3], *in, count, 3);
  }
  shell::RestoreFileHeaderGlobals();
}

}  // namespace processing
