#pragma once
// The drawing of the single-trace wiggle window: a trace, its amplitude or phase spectrum over a
// time window, or the traces of a whole file side by side in columns, on an aqua picture with
// the label of what is shown, and the read-out of a point of that picture. The window
// (forms/WiggleWindowForm) chooses what to draw and reads the files.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Canvas.h"
#include "shell/profile/ProfileState.h"

namespace analysis {

// The views of the wiggle window, as the items of its view list.
enum WiggleView : int32_t {
  WiggleCurrentTrace = 0,
  WiggleAmplitudeSpectrum = 1,
  WigglePhaseSpectrum = 2,
  WiggleSecondLine = 3,
  WiggleOtherChannels = 4,
};

// What the window drew last, kept between drawings: the vertical axis and the scales of the
// picture, which its read-out turns back into values.
struct WiggleViewState {
  float Origin = 0;        // value of sample 1: the trace's start time, 0 for spectra
  float FirstValue = 0;    // range shown down the picture: times, or frequencies 0..maximum
  float LastValue = 0;
  float Increment = 0;     // sample interval or frequency step
  int32_t SampleCount = 0; // samples (or frequencies) in the buffer
  float AmplitudeScale = 0;  // pixels per amplitude unit of the last drawing
  float SampleScale = 0;     // pixels per sample down the picture of the last drawing
  int32_t ColumnWidth = 0;   // pixels per trace column
  int32_t ColumnCount = 0;   // traces of the file of the file views
  float ManualScale = 0;     // amplitude scale without normalisation
  bool FromFixedArray = false;  // last shown from the fixed-array window
};

// Turns the current trace of the header globals (StartTime, TimeIncrement, NumberOfSamples)
// into its spectrum over the times yStart..yEnd. Amplitude spectrum: the samples outside the
// times become 0 and both ends of the window are tapered over five samples (factor
// 0.5 - 0.5 cos(k * 1.5707 / 5), 0.5 at the fifth sample); phase spectrum: the window is moved
// to the trace's start. The trace is padded with zeros to a power of two and transformed into
// `spectrum` (cleared first; `trace` is overwritten). The state gets the frequency axis:
// NumberOfSamples div 2 values from 0 on, frequency step df. False, and nothing changed, when
// TimeIncrement is not positive.
bool TraceSpectrumInWindow(shell::SampleArray& trace, shell::SampleArray& spectrum, bool phase, float yStart,
                           float yEnd, WiggleViewState& state);

// Clears the picture to aqua (with `clear`), writes the label (at most 20 characters) at the
// top when PlotMarginTop > 0 and, with `zeroLine`, draws the red dotted zero line down the
// middle.
void DrawWiggleBackground(platform::Canvas& canvas, const std::string& label, bool clear, bool zeroLine);

// Pixels per column of `traces` traces side by side: the nearest integer of
// (width - 10) / traces.
int32_t WiggleColumnWidth(int32_t imageWidth, int32_t traces);

// One trace column of a drawing.
struct WiggleColumn {
  int32_t Column = 1;       // 1-based column of the trace
  bool Spectrum = false;    // spectrum scaling: the curve starts at the column's left edge
  bool Normalize = false;   // scaled to its largest sample instead of ManualScale
  bool FileView = false;    // one of ColumnCount columns of a file
  bool Clear = true;        // black; grey for a trace drawn over another one
  int32_t Window = 1;       // display window whose energy-decay curve applies
};

// Draws samples 1..SampleCount of `samples` over FirstValue..LastValue of the state into its
// column, after the display gains of the plot options (AGC, energy decay; they change
// `samples`), and sets AmplitudeScale and SampleScale. Returns the largest absolute sample, or
// nothing when the range holds fewer than two samples (the scales are then 0).
std::optional<float> DrawWiggleColumn(platform::Canvas& canvas, shell::SampleArray& samples, WiggleViewState& state,
                                      const WiggleColumn& column);

// The red line across the picture at `cursorTime`.
void DrawWiggleCursorLine(platform::Canvas& canvas, const WiggleViewState& state, float cursorTime);

// The read-out of pixel (x, y) in `view`: "A: " with the amplitude (measured from the column's
// left edge over a spectrum, from its centre over a trace) and "f: " with the frequency or
// "t: " with the time. Nothing before a drawing has set the scales.
std::optional<std::array<std::string, 2>> WiggleReadOut(const WiggleViewState& state, int32_t view, int32_t x,
                                                         int32_t y);

}  // namespace analysis
