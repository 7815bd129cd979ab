/*
 * Runs the current step on a single trace and draws it before and after, each with its amplitude
 * spectrum. The example trace is read into shell::Traces, copied to a work array and drawn. Steps
 * that need a reference trace get it built or copied first, then the dispatcher filters the trace.
 * A step may change the global file header, so the header is saved at the start and restored after
 * the last drawing. The read-out under the mouse works separately, from the scales in
 * TracePreviewScales.
 */
#include "processing/control/FilterPreview.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "processing/control/StepInputs.h"
#include "processing/control/StepParameters.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/HeaderBackup.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/text/NumberFormat.h"
#include "signal/ProcessingState.h"
#include "signal/Spectra.h"
#include "signal/TraceDrawingSignals.h"
#include "signal/TraceScans.h"

namespace processing {
namespace {

// The work traces of one preview: the example trace, its spectrum and then the filtered trace,
// and the step's second trace.
struct FilterPreviewBuffers {
  // A holds the input until the filter has run and then takes the spectrum of the output. B takes
  // the input's spectrum first and the output afterwards, so the order of the calls below matters.
  FilterArray A{};
  FilterArray B{};
  FilterArray Aux{};
};

// Steps whose filtered output is not a trace in time: no spectrum of it is drawn.
bool PreviewOutputIsNoTrace(std::string_view name) {
  return name == "trace-spectrum" || name == "trace phase-spectrum" || name == "instant.frequency" ||
         name == "instant.phase/2Pi" || name == "instant.phase/cont.";
}

// The amplitude spectrum of samples[1..samples] over the next power of two, drawn
// horizontally, positive side only.
void DrawPreviewSpectrum(FilterArray& trace, FilterArray& spectrum, int32_t samples, platform::Canvas* image,
                         int32_t window) {
  // 1000 samples give n = 1024 points, of which 512 values are drawn. The points after the last
  // sample come from the rest of the trace array.
  const int32_t n = shell::NextPowerOfTwo(samples);
  float df = 0;
  CalcAmplitudeSpectrum(trace, spectrum, n, shell::FileHeader.TimeIncrement, df);
  float scale = 0;
  if (image != nullptr) PlotTraceInImage(spectrum, *image, 0, df, n / 2, 1, window, true, true, scale);
}

// Fixed point with 7 significant digits and the given decimals.
std::string PreviewValueText(double value, int decimals) { return shell::FormatFixed(value, 7, decimals); }

}  // namespace

void UpdateFilterPreview(bool& error, const FilterPreviewImages& images, const TraceFilterUnits& units) {
  error = false;
  FilterWindowGlobals& window = FilterWindow;
  window.FilterWindowError = false;
  shell::SaveFileHeaderGlobals();
  shell::FileHeaderGlobals& header = shell::FileHeader;
  // Without a profile only `error` is set; a failed read sets FilterWindowError as well.
  if (header.DataFileNames[1].empty()) {
    error = true;
    return;
  }
  // The inner maximum keeps the upper limit at 1 for a file without traces, since std::clamp needs
  // limits in order.
  window.ReferenceTraceNumber = std::clamp(window.ReferenceTraceNumber, 1, std::max(header.NumberOfTraces, 1));
  ReadTraceOfListedFile(error, 1, window.ReferenceTraceNumber);
  if (error) {
    window.FilterWindowError = true;
    return;
  }
  auto buffers = std::make_unique<FilterPreviewBuffers>();
  FilterArray& a = buffers->A;
  FilterArray& b = buffers->B;
  const int32_t inputSamples = shell::InputHeader.InputNumberOfSamples;
  std::copy(shell::Traces.TraceBuffer.begin() + 1, shell::Traces.TraceBuffer.begin() + 1 + inputSamples, a.begin() + 1);

  float originalScale = 0;
  if (images.Original != nullptr) {
    PlotTraceInImage(a, *images.Original, static_cast<float>(header.StartTime), shell::InputHeader.InputTimeIncrement,
                     inputSamples, 0, 1, false, true, originalScale);
  }
  DrawPreviewSpectrum(a, b, header.NumberOfSamples, images.Spectrum, 3);

  const shell::ProcessingStep& step = Step();
  if (!step.StepName.View().empty()) {
    // B still holds the example's spectrum, which must not show through where the step writes no
    // sample.
    std::fill(b.begin() + 1, b.begin() + 1 + shell::MaxNumberOfSamples, 0.0F);
    TraceFilterRun run;
    run.Units = units;
    run.DesignFirst = true;
    // Cleared in both cases, so a step that builds no reference trace hands zeros to the
    // dispatcher.
    FilterArray& reference = images.ReferenceTrace != nullptr ? *images.ReferenceTrace : buffers->Aux;
    std::fill(reference.begin(), reference.end(), 0.0F);
    const std::string_view name = step.StepName.View();
    const bool packed = name == "crosscorrelation" || name == "extract wavelet";
    const bool externalTrace = name == "background removal" &&
                               step.IntParams[BackgroundRemovalParams::RangeChoice] ==
                                   BackgroundRemovalParams::ExternalTrace;
    if (externalTrace) {
      // The loaded external trace is the trace subtracted.
      const std::vector<double>& loaded = Wavelets.ShapingWavelets[1];
      // Index i goes to index i, and the shorter of the two arrays sets the length. Places beyond
      // it stay 0.
      const size_t n = std::min(loaded.size(), reference.size());
      std::transform(loaded.begin(), loaded.begin() + static_cast<std::ptrdiff_t>(n), reference.begin(),
                     [](double v) { return static_cast<float>(v); });
    } else if (packed || name == "background removal") {
      platform::RecordFile file;
      // If the file cannot be opened, the preview goes on with a reference of zeros and reports no
      // error.
      if (shell::OpenTraceFileQuietly(file, header.DataFileNames[1])) {
        BuildReferenceTrace(reference, file, inputSamples, run.WindowLength, run.ReferenceScale, images.Reference,
                            packed);
        file.Close();
      }
    }
    // The wavelet is the reference trace itself, so no filter runs and the window length becomes
    // the output length. At length 0 nothing more is drawn.
    if (name == "extract wavelet") {
      b = reference;
      header.NumberOfSamples = static_cast<uint16_t>(std::max(run.WindowLength, 0));
    } else {
      ApplyFilterToTrace(a, b, reference, run, window.ReferenceTraceNumber);
    }
    window.RescaleOutputPlot = run.RescaleOutput;
    // Read only now, because the step may have changed the length and the interval in the header.
    const int32_t outputSamples = header.NumberOfSamples;
    if (outputSamples > 0) {
      if (images.Filtered != nullptr) {
        // A copy of the scale left by the example's plot, or 0 if that image is missing.
        float scale = originalScale;
        PlotTraceInImage(b, *images.Filtered, static_cast<float>(header.StartTime), header.TimeIncrement,
                         outputSamples, 0, 2, false, window.RescaleOutputPlot, scale);
      }
      if (!PreviewOutputIsNoTrace(step.StepName.View())) {
        DrawPreviewSpectrum(b, a, outputSamples, images.FilteredSpectrum, 4);
      }
    }
  }
  shell::RestoreFileHeaderGlobals();
}

PreviewReadOut PreviewReadOutAt(int32_t window, int32_t x, int32_t y, const std::string& timeUnit,
                                const std::string& frequencyUnit) {
  if (window < 1 || window > 6) return {};
  const TracePreviewScaleSet& s = TracePreviewScales;
  const auto w = static_cast<size_t>(window);
  const bool spectrum = window == 3 || window == 4;
  // The cut includes the leading blank, so at most 19 characters of the unit remain.
  const std::string xUnit = spectrum ? (" " + frequencyUnit).substr(0, 20) : std::string();
  const std::string yUnit = spectrum ? std::string() : (" " + timeUnit).substr(0, 20);
  // With origin value 0 at pixel 50 and 0.5 units per pixel, pixel 90 reads 20.
  const double xValue = s.XOriginValue[w] + (x - static_cast<double>(s.XOriginPixel[w])) * s.XUnitsPerPixel[w];
  const double yValue = s.YOriginValue[w] + (y - static_cast<double>(s.YOriginPixel[w])) * s.YUnitsPerPixel[w];
  const double ax = std::fabs(xValue);
  const double ay = std::fabs(yValue);
  // The limits are exclusive, so exactly 100 still gets 3 decimals. The y value has no step at
  // 100: 500 is shown with 2 decimals in x and 3 in y.
  const int xDecimals = ax > 1000 ? 1 : ax > 100 ? 2 : ax > 10 ? 3 : 5;
  const int yDecimals = ay > 1000 ? 1 : ay > 10 ? 3 : 5;
  return {PreviewValueText(xValue, xDecimals) + xUnit, PreviewValueText(yValue, yDecimals) + yUnit};
}

}  // namespace processing
