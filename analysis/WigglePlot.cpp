/*
 * Turns samples into a vertical curve in pixels, and a pixel of the picture back into text.
 * WiggleViewState links the steps: TraceSpectrumInWindow fills its axis for a spectrum,
 * DrawWiggleColumn derives AmplitudeScale and SampleScale from that axis, and the cursor line and
 * the read-out work with these scales, so a drawing has to come before them. Sample buffers count
 * from 1. The gains and the spectrum take the trace length from the global shell::FileHeader, not
 * from the state.
 */
#include "analysis/WigglePlot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "plot/PlotState.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "signal/Gains.h"
#include "signal/ProcessingState.h"
#include "signal/Spectra.h"

namespace analysis {
namespace {

// Pixel positions farther out than this are drawn at this distance.
constexpr int32_t kFarthestPixel = 100000;
// Most points of one polyline.
constexpr size_t kPolylineLimit = 65500;
// The taper reaches 0.5 at its fifth sample.
constexpr float kTaperAngle = 1.5707F / 5;

int32_t Nearest(double value) { return shell::RoundHalfEven(value); }

int32_t Pixel(double value) { return std::clamp(Nearest(value), -kFarthestPixel, kFarthestPixel); }

// The cosine is even, so a negative distance gives the same factor as a positive one; distance 0
// gives 0.
float Taper(int32_t distance) { return 0.5F - 0.5F * std::cos(static_cast<float>(distance) * kTaperAngle); }

// AGC and energy decay of the display, as the section plot applies them.
void ApplyDisplayGains(shell::SampleArray& samples, int32_t window) {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const int32_t count = shell::FileHeader.NumberOfSamples;
  if (g.AGCGain) {
    // One static buffer serves every call, so two drawings must not run at the same time.
    static shell::SampleArray gained;
    float scale = g.EnergyDecayFactor;
    processing::ApplyAGCGain(samples, gained, g.AGCWindow, scale, count, 10000, 0, false);
    std::copy_n(gained.begin() + 1, count, samples.begin() + 1);
  }
  if (g.EnergyDecay) {
    // A window number without a curve of its own takes curve 1.
    const int32_t row = window >= 1 && window <= plot::EnergyDecaySlotCount ? window : 1;
    const shell::SampleArray& curve = plot::DisplayProcessing.EnergyDecayCurves[static_cast<size_t>(row)];
    for (int32_t k = 1; k <= count; ++k) samples[static_cast<size_t>(k)] *= curve[static_cast<size_t>(k)];
  }
}

}  // namespace

bool TraceSpectrumInWindow(shell::SampleArray& trace, shell::SampleArray& spectrum, bool phase, float yStart,
                           float yEnd, WiggleViewState& state) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const float dt = h.TimeIncrement;
  // Written as a negation so that a NaN interval is refused too.
  if (!(dt > 0)) return false;
  const int32_t n = h.NumberOfSamples;
  // Counts the samples before the window. With StartTime 0, dt 0.5 and the times 10 to 30, first
  // is 20 and last is 60; sample 21 is the one at time 10.
  const int32_t first = std::clamp(Nearest((yStart - h.StartTime) / dt), 0, n);
  const int32_t last = Nearest((yEnd - h.StartTime) / dt);
  if (phase) {
    int32_t i = 1;
    // Copying upwards in place works because no source lies before its target. The next loop goes
    // on with the same i and clears the rest, so an empty window leaves zeros throughout.
    for (; i <= last - first && first + i <= n; ++i) trace[static_cast<size_t>(i)] = trace[static_cast<size_t>(first + i)];
    for (; i <= n; ++i) trace[static_cast<size_t>(i)] = 0;
  } else {
    for (int32_t i = 1; i <= n; ++i) {
      float& sample = trace[static_cast<size_t>(i)];
      const double time = h.StartTime + (i - 1) * static_cast<double>(dt);
      if (time < yStart || time > yEnd) sample = 0;
      // The start is tested first: in a window so short that both tapers meet, a shared sample
      // gets the start factor alone.
      if (i <= first + 5) {
        sample *= Taper(i - first);
      } else if (i >= last - 5) {
        sample *= Taper(last - i);
      }
    }
  }
  const int32_t length = shell::NextPowerOfTwo(n);
  std::fill(trace.begin() + n + 1, trace.begin() + length + 1, 0.0F);
  std::fill(spectrum.begin(), spectrum.end(), 0.0F);
  float df = 0;
  if (phase) {
    processing::CalcPhaseSpectrum(trace, spectrum, length, dt, df);
  } else {
    processing::CalcAmplitudeSpectrum(trace, spectrum, length, dt, df);
  }
  state.SampleCount = n / 2;
  state.Increment = df;
  state.FirstValue = 0;
  state.Origin = 0;
  // Value n / 2 lies n / 2 - 1 steps above 0, so DrawWiggleColumn gets samples 1 to n / 2 back
  // from this range.
  state.LastValue = static_cast<float>(n / 2 - 1) * df;
  return true;
}

void DrawWiggleBackground(platform::Canvas& canvas, const std::string& label, bool clear, bool zeroLine) {
  canvas.font = shell::Globals.NumberFont;
  canvas.pen = platform::Pen{};
  canvas.brush = {platform::clAqua, platform::BrushStyle::Solid};
  if (clear) canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
  const int32_t top = plot::PlotGlobals.PlotMarginTop;
  if (top > 0) canvas.TextOut(5, top / 2, label.substr(0, 20));
  if (!zeroLine) return;
  canvas.pen = {platform::clRed, 1, platform::PenStyle::Dot};
  canvas.MoveTo(canvas.Width() / 2, top);
  canvas.LineTo(canvas.Width() / 2, canvas.Height());
  // Back to the default pen, so that later drawing does not inherit the red dots.
  canvas.pen = platform::Pen{};
}

int32_t WiggleColumnWidth(int32_t imageWidth, int32_t traces) {
  // The 10 pixels leave 5 free at either side. A width of 810 and 3 traces give 266.67, so 267.
  // The 0 without traces makes WiggleReadOut return nothing.
  return traces > 0 ? Nearest(static_cast<double>(imageWidth - 10) / traces) : 0;
}

std::optional<float> DrawWiggleColumn(platform::Canvas& canvas, shell::SampleArray& samples, WiggleViewState& state,
                                      const WiggleColumn& column) {
  // The display gains work on times; a spectrum is drawn as computed.
  if (!column.Spectrum) ApplyDisplayGains(samples, column.Window);
  const int32_t count = std::clamp(state.SampleCount, 0, static_cast<int32_t>(shell::SampleArraySize) - 1);
  // Measured after the gains and over the whole buffer, so showing a shorter range does not change
  // the scale.
  float largest = 0;
  for (int32_t k = 1; k <= count; ++k) largest = std::max(largest, std::fabs(samples[static_cast<size_t>(k)]));
  // A trace swings to both sides of its centre, a spectrum starts at the left edge and may use the
  // full width. With width 810 and largest 200, a trace gets 800 / 400 = 2 pixels per unit and a
  // spectrum 800 / 200 = 4.
  const float max = column.Spectrum ? largest / 2 : largest;

  // Cleared before the early return, so that the read-out does not use the scales of an earlier
  // picture. A trace of zeros also keeps AmplitudeScale at 0 when normalised.
  state.AmplitudeScale = 0;
  state.SampleScale = 0;
  const int32_t first = Nearest((state.FirstValue - state.Origin) / state.Increment + 1);
  const int32_t last = Nearest((state.LastValue - state.Origin) / state.Increment + 1);
  if (first >= last) return std::nullopt;
  const int32_t width = canvas.Width();
  const int32_t top = plot::PlotGlobals.PlotMarginTop;
  if (column.Normalize || column.Spectrum) {
    if (max > 0) {
      state.AmplitudeScale = static_cast<float>(width - 10) / (2 * max);
      if (column.FileView && state.ColumnCount > 0) state.AmplitudeScale /= static_cast<float>(state.ColumnCount);
    }
  } else {
    state.AmplitudeScale = state.ManualScale;
  }
  // Spreads the range over the height below the margin: 600 pixels for 300 samples give 2 each,
  // and the last sample lands on the bottom edge.
  state.SampleScale = static_cast<float>(canvas.Height() - top) / static_cast<float>(last - first + 1);

  canvas.pen = {column.Clear ? platform::clBlack : platform::RgbColor(0x80, 0x80, 0x80), 1, platform::PenStyle::Solid};
  canvas.brush = {platform::clBlack, platform::BrushStyle::Solid};
  const int32_t left = (column.Column - 1) * state.ColumnWidth;
  const int32_t centre = left + state.ColumnWidth / 2;
  const size_t limit = std::min(kPolylineLimit, static_cast<size_t>(std::max(processing::TracePreviewScales.MaxPolylinePoints, 2)));
  std::vector<platform::Point> points;
  points.reserve(std::min(limit, static_cast<size_t>(last - first + 1)));
  for (int32_t i = 1; i <= last - first + 1; ++i) {
    const int32_t s = first + i - 1;
    // A position of the range without a sample is drawn in the middle of the picture.
    int32_t x = width / 2;
    if (s >= 1 && s <= state.SampleCount) {
      const double value = samples[static_cast<size_t>(s)] * static_cast<double>(state.AmplitudeScale);
      // The 5 is the left margin. A single column in a width of 810 is 800 wide, so its centre
      // falls on 400 + 5 = 405, where DrawWiggleBackground draws the zero line.
      x = column.Spectrum ? Pixel(left + Nearest(value) + 5.0) : Pixel(centre + Nearest(value) + 5.0);
    }
    const int32_t y = Pixel(top + Nearest(i * static_cast<double>(state.SampleScale)));
    // Flushing before the point is added leaves at least one point for the last Polyline after the
    // loop.
    if (points.size() == limit) {
      canvas.Polyline(points);
      points.clear();
    }
    points.push_back({x, y});
  }
  canvas.Polyline(points);
  return largest;
}

void DrawWiggleCursorLine(platform::Canvas& canvas, const WiggleViewState& state, float cursorTime) {
  if (!(state.Increment > 0)) return;
  // Counts from 1 like i in DrawWiggleColumn, so the line meets the curve at that time: FirstValue
  // 10, Increment 0.5 and cursor 12 give position 5.
  const double samples = (cursorTime - state.FirstValue) / state.Increment + 1;
  const int32_t y = Pixel(plot::PlotGlobals.PlotMarginTop + Nearest(samples * state.SampleScale));
  canvas.pen = {platform::clRed, 1, platform::PenStyle::Solid};
  canvas.MoveTo(0, y);
  canvas.LineTo(canvas.Width(), y);
  canvas.pen = platform::Pen{};
}

std::optional<std::array<std::string, 2>> WiggleReadOut(const WiggleViewState& state, int32_t view, int32_t x,
                                                         int32_t y) {
  if (!(state.AmplitudeScale > 0 && state.SampleScale > 0) || state.ColumnWidth <= 0) return std::nullopt;
  const bool spectrum = view == WiggleAmplitudeSpectrum || view == WigglePhaseSpectrum;
  // Takes off the margin and the columns to the left. With columns 100 wide, x = 255 gives column
  // 3 and offset 50, which is 0 from the centre of a trace.
  const int32_t column = (x - 5) / state.ColumnWidth + 1;
  int32_t offset = x - 5 - (column - 1) * state.ColumnWidth;
  if (!spectrum) offset -= state.ColumnWidth / 2;
  const float value = state.FirstValue + static_cast<float>(y - plot::PlotGlobals.PlotMarginTop) / state.SampleScale *
                                             state.Increment;
  return std::array<std::string, 2>{"A: " + shell::FloatToTextShort(static_cast<float>(offset) / state.AmplitudeScale),
                                    (spectrum ? "f: " : "t: ") + shell::FloatToTextShort(value)};
}

}  // namespace analysis
