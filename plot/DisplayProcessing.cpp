#include "plot/DisplayProcessing.h"

#include <algorithm>
#include <cmath>

#include "plot/PlotOptionControls.h"
#include "plot/PlotOptionSetup.h"
#include "plot/Units.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/ShortString.h"
#include "shell/text/NumberFormat.h"
#include "signal/Gains.h"
#include "signal/ProcessingState.h"
#include "signal/TraceFilters.h"

namespace plot {
namespace {

constexpr int32_t kDisplayMaxSamples = shell::MaxNumberOfSamples;
constexpr int32_t kDisplayMaxDewowSamples = 2048;
constexpr int32_t kDisplayLastIndex = static_cast<int32_t>(shell::SampleArraySize) - 1;

// The work trace of one call: a fixed buffer, so that no trace allocates.
shell::SampleArray& DisplayWorkTrace() {
  static shell::SampleArray work{};
  return work;
}

// A count of samples rounded from a double (halves to even), limited to +-65500; NaN gives 0.
int32_t RoundedSampleCount(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int32_t>(std::nearbyint(std::clamp<double>(value, -kDisplayMaxSamples, kDisplayMaxSamples)));
}

// Velocity of the time shifts in distance units per time unit (DepthAxisVelocity in the
// display's velocity unit).
double ShiftVelocity() {
  float f1 = 1;
  float f2 = 1;
  shell::ShortString unit;
  GetVelocityUnitAndFactors(f1, f2, unit, true);
  return static_cast<double>(PlotGlobals.DepthAxisVelocity) * f1;
}

// Static shift of the trace to the elevation reference: w moves down by s samples (up for a
// negative s, with zeros at the end) within a trace of `length` samples.
void ShiftByElevation(shell::SampleArray& w, int32_t samples, double velocity, float dt) {
  float reference = 0;
  shell::TextToSingle(PlotOptionControls.ElevationReferenceEdit.Text, reference);
  const shell::TTraceHeader& header = shell::Traces.TraceHeader;
  const double path = (static_cast<double>(reference) - header.RecZ) + (static_cast<double>(reference) - header.ShotZ);
  const int32_t s = velocity > 0 && dt > 0 ? RoundedSampleCount(path / velocity / dt) : 0;
  const int32_t length = std::clamp(samples + s, samples, kDisplayMaxSamples);
  // In place: new[p] = w[p - s]; the order of the walk reads every source before it is overwritten.
  const auto shifted = [&](int32_t p) {
    const int32_t source = p - s;
    return source >= 1 && source <= samples ? w[static_cast<size_t>(source)] : 0.0F;
  };
  if (s >= 0) {
    for (int32_t p = length; p >= 1; --p) w[static_cast<size_t>(p)] = shifted(p);
  } else {
    for (int32_t p = 1; p <= length; ++p) w[static_cast<size_t>(p)] = shifted(p);
  }
}

// The slot outside 1..EnergyDecaySlotCount counts as 1.
int32_t DisplaySlot(int32_t slot) { return slot < 1 || slot > EnergyDecaySlotCount ? 1 : slot; }

// Whether the preview of the stripe compensation is shown in `slot` (1..EnergyDecaySlotCount).
bool StripePreviewShown(int32_t slot) {
  const processing::TraceProcessingDialogState& dialog = processing::TraceProcessingDialog;
  return slot == 1 && PlotGlobals.StripeRemovalPreview && dialog.Exists && dialog.RemoveStripes;
}

void CopyDisplaySamples(const shell::SampleArray& from, shell::SampleArray& to, int32_t count) {
  std::copy(from.begin() + 1, from.begin() + 1 + count, to.begin() + 1);
}

}  // namespace

void ApplyDisplayProcessing(int32_t first, int32_t last, int32_t step, int32_t slot, float position, int32_t trace) {
  const shell::SampleArray& raw = shell::Traces.TraceBuffer;
  shell::SampleArray& out = DisplayProcessing.DisplayTrace;
  shell::SampleArray& w = DisplayWorkTrace();
  const int32_t samples = std::min<int32_t>(shell::FileHeader.NumberOfSamples, kDisplayMaxSamples);
  const float dt = shell::FileHeader.TimeIncrement;
  slot = DisplaySlot(slot);
  last = std::clamp(last, 0, kDisplayMaxSamples);

  const bool reduction = PlotGlobals.UseReductionVelocity;
  const bool elevation = IsChecked(PlotOptionControls.UseTraceHeaderElevations);
  // The samples processed: 1..last, or the whole trace when a time shift can bring later
  // samples into the shown range.
  const int32_t end = (reduction || elevation) ? std::max(last, samples) : last;
  // The steps work on w, which takes samples 1..end of the raw trace before the first of them
  // changes it; without any step the raw trace is shown as it is.
  bool worked = false;
  const auto work = [&]() -> shell::SampleArray& {
    if (!worked) CopyDisplaySamples(raw, w, end);
    worked = true;
    return w;
  };

  if (PlotGlobals.Dewow) {
    // Always from the raw trace.
    const int32_t samplesInWindow = dt > 0 ? RoundedSampleCount(PlotGlobals.DewowWindow / static_cast<double>(dt)) : 0;
    const int32_t window = std::clamp(samplesInWindow, 1, kDisplayMaxDewowSamples);
    processing::SubtractRunningMean(raw, out, samples, -(window / 2), window / 2);
    CopyDisplaySamples(out, w, end);
    worked = true;
  }
  if (PlotGlobals.AGCGain && dt > 0) {
    processing::ApplyAGCGain(work(), out, PlotGlobals.AGCWindow, PlotGlobals.EnergyDecayFactor, end, 10000, 0, false);
    CopyDisplaySamples(out, w, end);
  }
  if (StripePreviewShown(slot)) {
    processing::CompensateStripes(work(), out, trace, end, processing::TraceProcessingDialog.StripeCompensationStep);
    CopyDisplaySamples(out, w, end);
  }
  if (PlotGlobals.EnergyDecay) {
    const shell::SampleArray& curve = DisplayProcessing.EnergyDecayCurves[static_cast<size_t>(slot)];
    shell::SampleArray& v = work();
    for (int32_t k = 1; k <= end; ++k) v[static_cast<size_t>(k)] *= curve[static_cast<size_t>(k)];
  }
  const std::vector<float>& gains = DisplayProcessing.TraceGainTable;
  const int32_t format = shell::FileHeader.DataFormat;
  if (PlotGlobals.TraceGain && slot == 1 && (format == 2 || format == 3) && trace >= 1 &&
      static_cast<size_t>(trace) <= gains.size() && gains[static_cast<size_t>(trace) - 1] != 0) {
    const float gain = gains[static_cast<size_t>(trace) - 1];
    shell::SampleArray& v = work();
    for (int32_t k = 1; k <= end; ++k) v[static_cast<size_t>(k)] *= gain;
  }
  const double velocity = (reduction || elevation) ? ShiftVelocity() : 0;
  if (elevation) ShiftByElevation(work(), samples, velocity, dt);
  const shell::SampleArray& shown = worked ? w : raw;

  // DisplayTrace[k - first + 1] := shown[k + r], r the reduction-velocity shift in samples, for
  // k = first..lastShown; a source below 1 (or, with the reduction velocity, beyond the trace)
  // gives 0. The sources inside are those of k = inFirst..inLast.
  const int32_t r = reduction && velocity > 0 && dt > 0
                        ? RoundedSampleCount(std::fabs(static_cast<double>(position) - shell::FileHeader.ShotPosition) /
                                             velocity / dt)
                        : 0;
  const int32_t lastShown = std::min<int64_t>(last, int64_t{first} + kDisplayLastIndex - 1);
  if (lastShown >= first) {
    const int64_t inFirst = std::min<int64_t>(std::max<int64_t>(first, int64_t{1} - r), int64_t{lastShown} + 1);
    const int64_t inLast = std::max(reduction ? std::min<int64_t>(lastShown, int64_t{samples} - r) : lastShown, inFirst - 1);
    const auto outAt = [&](int64_t k) { return out.begin() + (k - first + 1); };
    std::fill(outAt(first), outAt(inFirst), 0.0F);
    std::copy(shown.begin() + (inFirst + r), shown.begin() + (inLast + r + 1), outAt(inFirst));
    std::fill(outAt(inLast + 1), outAt(int64_t{lastShown} + 1), 0.0F);
  }

  const int32_t n = std::clamp<int64_t>(first == 1 && last == samples ? last : int64_t{last} - first, 0, kDisplayLastIndex);
  DisplayProcessing.TraceNormalizationMax = 0;
  if (PlotGlobals.TraceNormalize) {
    float m = 0;
    for (int32_t k = 1; k <= n; ++k) m = std::max(m, std::fabs(out[static_cast<size_t>(k)]));
    if (IsCheckedAndEnabled(PlotOptionControls.ProfileNormalize)) {
      m = DisplayProcessing.ProfileMeanAmplitudes[static_cast<size_t>(slot)];
    }
    if (m > 0) {
      for (int32_t k = 1; k <= n; ++k) out[static_cast<size_t>(k)] /= m;
    }
    DisplayProcessing.TraceNormalizationMax = m;
  }
  if (step > 1) {
    const int32_t kept = n / step;
    for (int32_t j = 1; j <= kept; ++j) out[static_cast<size_t>(j)] = out[static_cast<size_t>(j) * step];
    std::fill(out.begin() + 1 + kept, out.begin() + 1 + n, 0.0F);
  }
}

std::optional<DisplayProcessingSettings> CurrentDisplayProcessingSettings(int32_t slot) {
  slot = DisplaySlot(slot);
  if (StripePreviewShown(slot)) return std::nullopt;
  const PlotOptionGlobals& g = PlotGlobals;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  DisplayProcessingSettings s;
  s.samples = h.NumberOfSamples;
  s.dt = h.TimeIncrement;
  s.dataFormat = h.DataFormat;
  s.shotPosition = h.ShotPosition;
  s.dewow = g.Dewow;
  s.dewowWindow = g.DewowWindow;
  s.agc = g.AGCGain;
  s.agcWindow = g.AGCWindow;
  s.energyDecayFactor = g.EnergyDecayFactor;
  if (g.EnergyDecay) {
    const shell::SampleArray& curve = DisplayProcessing.EnergyDecayCurves[static_cast<size_t>(slot)];
    const int32_t samples = std::clamp<int32_t>(h.NumberOfSamples, 0, kDisplayMaxSamples);
    s.energyDecayCurve.assign(curve.begin(), curve.begin() + 1 + samples);
  }
  if (g.TraceGain && slot == 1) s.traceGains = DisplayProcessing.TraceGainTable;
  s.elevation = IsChecked(PlotOptionControls.UseTraceHeaderElevations);
  if (s.elevation) s.elevationReference = PlotOptionControls.ElevationReferenceEdit.Text;
  s.reduction = g.UseReductionVelocity;
  if (s.elevation || s.reduction) s.shiftVelocity = ShiftVelocity();
  s.normalize = g.TraceNormalize;
  s.profileNormalize = IsCheckedAndEnabled(PlotOptionControls.ProfileNormalize);
  s.profileMeanAmplitude = DisplayProcessing.ProfileMeanAmplitudes[static_cast<size_t>(slot)];
  return s;
}

bool DisplayShowsTracesAsTheyAre(int32_t step, int32_t slot) {
  slot = DisplaySlot(slot);
  const PlotOptionGlobals& g = PlotGlobals;
  const bool stripes = StripePreviewShown(slot);
  const bool timeShifts = g.UseReductionVelocity || IsChecked(PlotOptionControls.UseTraceHeaderElevations);
  return step <= 1 && !g.Dewow && !g.AGCGain && !stripes && !g.EnergyDecay && !(g.TraceGain && slot == 1) &&
         !timeShifts && !g.TraceNormalize;
}

RowsShown RowsShownOfTrace(size_t traceSize, int32_t first, int64_t rows) {
  const int64_t samples = std::max<int64_t>(static_cast<int64_t>(traceSize) - 1, 0);
  const int64_t inFirst = std::clamp<int64_t>(int64_t{2} - first, 1, rows + 1);
  return {inFirst, std::clamp<int64_t>(samples - first + 1, inFirst - 1, rows)};
}

void ShowTraceAsItIs(std::span<const float> trace, int32_t first, std::span<float> out) {
  if (out.empty()) return;
  // out[k] := trace[first + k - 1] for k = inFirst..inLast, the sources inside the trace.
  const auto [inFirst, inLast] = RowsShownOfTrace(trace.size(), first, static_cast<int64_t>(out.size()) - 1);
  std::fill(out.begin() + 1, out.begin() + inFirst, 0.0F);
  if (inLast >= inFirst) {
    std::copy(trace.begin() + (first + inFirst - 1), trace.begin() + (first + inLast), out.begin() + inFirst);
  }
  std::fill(out.begin() + (inLast + 1), out.end(), 0.0F);
}

void ClearDisplayTrace() {
  std::fill(DisplayProcessing.DisplayTrace.begin() + 1, DisplayProcessing.DisplayTrace.begin() + 1 + kDisplayMaxSamples, 0.0F);
  std::fill(shell::Traces.TraceBuffer.begin() + 1, shell::Traces.TraceBuffer.begin() + 1 + kDisplayMaxSamples, 0.0F);
}

}  // namespace plot
