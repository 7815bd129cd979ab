// The previews of the trace-processing window: the reference trace as read and after the
// current step, with both amplitude spectra and the gain curve of the gain steps; their zoom,
// the reference-trace edits and the read-out of the image under the mouse.
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <memory>

#include "platform/qt/ImageControl.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "processing/control/FilterPreview.h"
#include "processing/control/TraceFilterDispatch.h"
#include "processing/forms/PreviewZoom.h"
#include "processing/forms/ProcessingRunUnits.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "processing/forms/YGainManual.h"
#include "shell/profile/HeaderBackup.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/NumberFormat.h"
#include "signal/Gains.h"
#include "signal/ProcessingState.h"
#include "signal/Spectra.h"
#include "signal/TraceDrawingSignals.h"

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

// The gain of "gain function" at every sample: the function applied to a trace of 1.0 with the
// nominal frequency of the reference trace.
void ComputeGainFunctionCurve(const FilterArray& reference, FilterArray& curve) {
  float a = 0;
  float b = 0;
  GetNominalFrequency(reference, a, b, false, CurrentTraceFilterUnits().DistanceUnitPerMeter);
  auto ones = std::make_unique<FilterArray>();
  ones->fill(1.0F);
  ApplyGainFunction(*ones, curve, a, b, shell::FileHeader.NumberOfSamples, shell::StepGlobals.CurrentStep);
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
  if (IsChecked("manual gain (y)")) {
    if (YGainManual != nullptr) {
      DrawPreviewTrace(*YGainManual->Image2, *in, count, 1, true, traceMax);
      YGainManual->ShowImage1(this, true);
    }
    DrawPreviewTrace(*Images[1], *in, count, 1, true, traceMax);
    DrawPreviewSpectrum(*Images[3], *in, count, 3);
  } else if (!TraceGroupBox->isHidden()) {
    DrawPreviewTrace(*Images[5], *in, count, 1, true, traceMax);
    DrawPreviewSpectrum(*Images[7], *in, count, 3);
    if (IsChecked("gain function")) ComputeGainFunctionCurve(*in, *gainCurve_);
    if (IsChecked("gain function") || IsChecked("energy decay")) {
      float curveMax = 0;
      DrawPreviewTrace(*Images[9], *gainCurve_, count, 5, true, curveMax);
    }
    auto out = std::make_unique<FilterArray>();
    TraceFilterRun run;
    run.DesignFirst = true;
    ApplyFilterToTrace(*in, *out, *gainCurve_, run, reference);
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

void TTraceInterpolationProcessing::UpDown2Click() {
  const float zoom = PreviewZoomFactor(UpDown2->value(), true);
  for (const size_t w : {1U, 2U, 5U}) TracePreviewScales.Zoom[w] = zoom;
  bool error = false;
  UpdateReferenceTrace(error);
}

void TTraceInterpolationProcessing::UpDown1Click() {
  const float zoom = PreviewZoomFactor(UpDown1->value(), false);
  for (const size_t w : {3U, 4U}) TracePreviewScales.Zoom[w] = zoom;
  bool error = false;
  UpdateReferenceTrace(error);
}

void TTraceInterpolationProcessing::Image1MouseMove(QObject* Sender, int32_t X, int32_t Y) {
  int32_t window = 0;
  for (int32_t k = 1; k <= 9; ++k) {
    if (Sender == Images[static_cast<size_t>(k)]) window = k == 9 ? 5 : (k - 1) % 4 + 1;
  }
  if (window == 0) return;
  const PreviewReadOut readOut = PreviewReadOutAt(window, X, Y, shell::FileHeader.TimeDimension.Str(),
                                                  plot::PlotGlobals.FrequencyDimension.Str());
  QListWidget* list = TraceGroupBox->isHidden() ? ShowCoordinates : ShowCoordinates1;
  list->item(0)->setText(platform::FromWin1252(readOut.X));
  list->item(1)->setText(platform::FromWin1252(readOut.Y));
}

void TTraceInterpolationProcessing::TraceNumberSpinEdit1Change(QSpinBox* edit) {
  if (writingTexts_) return;
  const std::string text = platform::ToWin1252(edit->text());
  if (text.empty()) return;
  int32_t trace = 0;
  if (shell::TextToInteger(text, trace)) {
    ProcessingWindowPoint.ReferenceTraceNumber = trace;
  } else {
    ProcessingWindowPoint.ReferenceTraceNumber = 0;
    ShowParameterValues();
  }
  bool error = false;
  UpdateReferenceTrace(error);
}

}  // namespace processing
