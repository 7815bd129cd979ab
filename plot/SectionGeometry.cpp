/*
 * Turns counts, times and distances into drawing steps, grid times, sample numbers and bitmap
 * columns, and fills the section background. SampleNumberAtTime and TraceDistance read the header
 * globals, so these must describe the plotted file first; the step and column functions work from
 * their arguments alone.
 */
#include "plot/SectionGeometry.h"

#include <algorithm>
#include <cmath>

#include "plot/PlotOptionSetup.h"
#include "shell/profile/ProfileState.h"

namespace plot {
namespace {

constexpr double kSectionColumnLimit = 1073741824.0;  // 2^30

// Converting NaN or an out-of-range double to int32_t is undefined, so both are caught before the
// cast; the limit also leaves room for the + 1 in SampleNumberAtTime.
int32_t HeldSectionColumn(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int32_t>(std::clamp(value, -kSectionColumnLimit, kSectionColumnLimit));
}

}  // namespace

SectionSteps ComputeSectionSteps(int32_t traces, int32_t samples, int32_t regionWidth, int32_t regionHeight,
                                 bool rotated, bool pixelsPerTrace, bool showAllDataPoints) {
  SectionSteps s;
  const int32_t traceExtent = rotated ? regionHeight : regionWidth;
  const int32_t sampleExtent = rotated ? regionWidth : regionHeight;
  // Not rotated the steps round up (one more than the quotient), rotated they do not.
  const int32_t extra = rotated ? 0 : 1;
  // Example: 2500 traces over 1000 pixels give 2500 / 1000 + 1 = 3 when not rotated, and 2 when
  // rotated.
  if (!pixelsPerTrace && traceExtent > 0 && traces > traceExtent) s.TS = traces / traceExtent + extra;
  if (sampleExtent > 0 && samples > sampleExtent) {
    s.PS = samples / sampleExtent + extra;
    if (!showAllDataPoints) s.WS = s.PS;
  }
  // Only the sample steps drop by one again: 2500 samples over 1000 pixels, not rotated, give 3
  // and then 2. A step of 1 is left alone, so it can't reach 0.
  if (s.PS >= 2) --s.PS;
  if (s.WS >= 2) --s.WS;
  s.TS = std::max(s.TS, 1);
  s.PS = std::max(s.PS, 1);
  s.WS = std::max(s.WS, 1);
  return s;
}

double SnapTimeToSampleGrid(double time, float dt) {
  if (dt <= 0) return time;
  double k = std::nearbyint(time / dt);
  if (time < 0) k -= 1;
  return k * dt;
}

int32_t SampleNumberAtTime(double time) {
  const float dt = shell::FileHeader.TimeIncrement;
  if (dt <= 0) return 1;
  const double k = std::nearbyint((time - shell::FileHeader.StartTime) / dt);
  return HeldSectionColumn(k) + 1;
}

double TraceDistance(int32_t trace) {
  return shell::FileHeader.ProfileStart + (static_cast<double>(trace) - 1) * shell::FileHeader.TraceIncrement;
}

int32_t PointColumnOf(double distance, double shownXMin, float xPerPixel) {
  if (xPerPixel == 0) return 0;
  return HeldSectionColumn(std::trunc((distance - shownXMin) / xPerPixel));
}

int32_t WiggleColumnOf(double distance, double shownXMin, float xPerPixel) {
  if (xPerPixel == 0) return 0;
  return HeldSectionColumn(std::nearbyint((distance - shownXMin) / xPerPixel));
}

bool IsPointModePlot() { return shell::FileHeader.PlotMode == "Pointmode"; }

void FillSectionBackground(platform::Picture& picture) {
  platform::Canvas& canvas = picture.GetCanvas();
  canvas.brush.style = platform::BrushStyle::Solid;
  canvas.brush.color = IsPointModePlot() ? platform::clWhite : PlotGlobals.BackgroundColor;
  canvas.FillRect({0, 0, picture.Width(), picture.Height()});
}

}  // namespace plot
