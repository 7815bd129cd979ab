/*
 * Cuts a time window out of the component traces of an ensemble, computes the polarisation of two
 * of them and draws their motion around the centre of a canvas. HodogramWindowPlace turns times
 * into sample numbers and HodogramWindowSamples reads them, both from the shared
 * shell::FileHeader, so the header of the opened profile must be current before either runs.
 * PlotHodogram makes it current itself and afterwards brings back the header of the first listed
 * file; the two Read functions rely on their caller for that.
 */
#include "analysis/Hodogram.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "signal/Polarisation.h"

namespace analysis {
namespace {

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int32_t HodogramRound(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// The axis label of a component.
const char* HodogramAxisLabel(int32_t component) {
  if (component == 1) return "x (North)";
  if (component == 2) return "y (East)";
  return "z";
}

// Samples 1..d of the window of trace `trace` (1-based, 0 where the window leaves the trace).
std::vector<float> HodogramWindowSamples(platform::RecordFile& file, int32_t trace, int32_t firstSample, int32_t d) {
  // The result has d + 1 elements in every case, so callers can index 1..d without checking; a
  // trace number out of range or a failed read leaves it all zero.
  const int32_t n = shell::FileHeader.NumberOfSamples;
  std::vector<float> window(static_cast<size_t>(d) + 1, 0.0F);
  if (trace < 1 || trace > shell::FileHeader.NumberOfTraces || n < 1) return window;
  std::vector<float> samples(static_cast<size_t>(n) + 1, 0.0F);
  shell::SeekRecord64(file, trace - 1);
  if (!shell::ReadTrace(file, samples, n)) return window;
  for (int32_t k = 1; k <= d; ++k) {
    // With firstSample -1 and d 4, k = 1 and 2 fall before the trace and stay 0, while k = 3 and 4
    // take samples 1 and 2. The sum is 64-bit because firstSample may be as large as 2e9.
    const int64_t s = int64_t{firstSample} + k - 1;
    if (s >= 1 && s <= n) window[static_cast<size_t>(k)] = samples[static_cast<size_t>(s)];
  }
  return window;
}

// A small cross of half size m at (x, y).
void DrawHodogramCross(platform::Canvas& canvas, int32_t x, int32_t y, int32_t m) {
  // With m = 2 at (10, 10) the first stroke runs from (8, 8) to (13, 13), the second from (8, 12)
  // to (13, 7).
  canvas.MoveTo(x - m, y - m);
  canvas.LineTo(x + m + 1, y + m + 1);
  canvas.MoveTo(x - m, y + m);
  canvas.LineTo(x + m + 1, y - m - 1);
}

// The length d and first sample of the analysis window at `actTime` of the current profile;
// false when d <= 0.
bool HodogramWindowPlace(double windowLength, double actTime, int32_t analysisStart, int32_t& d, int32_t& firstSample) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // Written as negated comparisons so that NaN is refused as well as zero and negative values.
  if (!(windowLength > 0) || !(h.TimeIncrement > 0)) return false;
  const double samples = std::nearbyint(windowLength / h.TimeIncrement);
  if (!(samples > 0)) return false;
  // Limited while still a double, so the conversion to an integer cannot overflow; the clamp of
  // firstSample below serves the same end.
  d = static_cast<int32_t>(std::min<double>(samples, shell::MaxNumberOfSamples));
  // Time 0 is sample 1: with an increment of 0.5, a time of 50 gives sample 101 and a window
  // length of 10 gives d = 20. The shift for the chosen window start is then added.
  const double cursorSample = std::nearbyint(actTime / h.TimeIncrement) + 1;
  firstSample = static_cast<int32_t>(
      std::clamp<double>(cursorSample + processing::AnalysisWindowShift(analysisStart, d), -2e9, 2e9));
  return true;
}

}  // namespace

bool ReadHodogramMotion(platform::RecordFile& file, int32_t firstTrace, double windowLength, double actTime,
                        const processing::ThreeCompAnalysisSettings& analysis, HodogramMotion& motion) {
  // Emptied first, so a false return leaves no motion of an earlier call behind.
  motion = {};
  const processing::PlaneComponents plane = processing::ComponentsOfPlane(analysis.Plane);
  int32_t d = 0;
  int32_t firstSample = 0;
  if (plane.First == 0 || !HodogramWindowPlace(windowLength, actTime, analysis.AnalysisStart, d, firstSample)) {
    return false;
  }
  // Components are consecutive traces: in an ensemble starting at trace 7, component 3 is trace 9.
  motion.Horizontal = HodogramWindowSamples(file, firstTrace + plane.First - 1, firstSample, d);
  motion.Vertical = HodogramWindowSamples(file, firstTrace + plane.Second - 1, firstSample, d);
  float angle = 0;
  processing::CalcPolarisation2Components(motion.Horizontal, motion.Vertical, 1, d, motion.Linearity, angle);
  motion.Angle = static_cast<float>(angle * processing::kPolarisationDegreesPerRadian);
  return true;
}

bool ReadThreeComponentWindow(platform::RecordFile& file, int32_t firstTrace, double windowLength, double actTime,
                              int32_t analysisStart, std::array<std::vector<float>, 4>& components) {
  int32_t d = 0;
  int32_t firstSample = 0;
  // On false the arrays keep what they held before; element 0 is not written in either case.
  if (!HodogramWindowPlace(windowLength, actTime, analysisStart, d, firstSample)) return false;
  for (int32_t c = 1; c <= 3; ++c) {
    components[static_cast<size_t>(c)] = HodogramWindowSamples(file, firstTrace + c - 1, firstSample, d);
  }
  return true;
}

void PlotHodogram(platform::Canvas& canvas, const std::string& dataFile, double windowLength, double actTime,
                  int32_t& actTraceNumber, int32_t actWindow, int32_t actComp, const HodogramOptions& options) {
  // These tests use the header that is current on entry and return before the canvas is touched.
  if (dataFile.empty() || !(windowLength > 0) || !(shell::FileHeader.TimeIncrement > 0)) return;
  if (!(std::nearbyint(windowLength / shell::FileHeader.TimeIncrement) > 0)) return;
  const shell::GlobalState& g = shell::Globals;
  const int32_t deciding = options.SortedByComponents ? actWindow : actComp;
  canvas.pen = {};
  canvas.brush = {.color = platform::clAqua, .style = platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
  canvas.font = g.TextFont;
  const int32_t f = canvas.TextHeight("x");
  const processing::PlaneComponents plane = processing::ComponentsOfPlane(options.Analysis.Plane);
  // Returning here needs no restoring, since the header has not been replaced yet. From the next
  // step on, every way out reads the first listed header again.
  if (plane.First == 0 || deciding == plane.Outside) return;

  if (!shell::ReadDataFileHeader(dataFile)) {
    shell::ReadListedFileHeader(1);
    return;
  }
  platform::RecordFile file;
  if (!shell::OpenTraceFileQuietly(file, dataFile)) {
    shell::ReadListedFileHeader(1);
    return;
  }
  // Steps back to component 1 of the ensemble: trace 8 as component 2 gives 7.
  actTraceNumber = actTraceNumber - actComp + 1;

  const int32_t cx = canvas.Width() / 2;
  const int32_t cy = canvas.Height() / 2;
  // The axes end f + 2 pixels short of the smaller half side, which leaves room for labels.
  const int32_t r = std::min(canvas.Width(), canvas.Height()) / 2 - f - 2;
  canvas.MoveTo(cx - r, cy);
  canvas.LineTo(cx + r, cy);
  canvas.MoveTo(cx, cy - r);
  canvas.LineTo(cx, cy + r);
  canvas.TextOut(cx + r + f / 2, cy - HodogramRound(0.6 * f), HodogramAxisLabel(plane.First));
  canvas.TextOut(cx, cy - r - HodogramRound(1.5 * f), HodogramAxisLabel(plane.Second));
  canvas.font = g.SymbolFont;
  const int32_t m = canvas.TextHeight("x") / 6;

  HodogramMotion motion;
  if (ReadHodogramMotion(file, actTraceNumber, windowLength, actTime, options.Analysis, motion)) {
    float largest = 0;
    for (size_t k = 1; k < motion.Horizontal.size(); ++k) {
      largest = std::max({largest, std::fabs(motion.Horizontal[k]), std::fabs(motion.Vertical[k])});
    }
    // One scale for both axes keeps the angle true. With r = 100 and a largest amplitude of 0.5 it
    // is 200, so the sample (0.25, -0.5) lands 50 right of and 100 below the centre, canvas y
    // growing downwards. An all-zero window puts every point on the centre instead of dividing by
    // zero.
    const double scale = largest > 0 ? r / static_cast<double>(largest) : 0.0;
    std::vector<platform::Point> points;
    for (size_t k = 1; k < motion.Horizontal.size(); ++k) {
      points.push_back(
          {cx + HodogramRound(motion.Horizontal[k] * scale), cy - HodogramRound(motion.Vertical[k] * scale)});
    }
    if (options.ShowPoints) {
      for (const platform::Point& p : points) DrawHodogramCross(canvas, p.x, p.y, m);
    }
    if (options.ShowLine && points.size() > 1) canvas.Polyline(points);
    canvas.font = g.NumberFont;
    canvas.TextOut(5, 5, "linearity: " + shell::FormatGeneral(motion.Linearity, 7));
    canvas.TextOut(5, canvas.TextHeight("X") + 10, "angle: " + shell::FormatGeneral(motion.Angle, 7));
  }
  file.Close();
  file.ClearIoResult();
  shell::ReadListedFileHeader(1);
}

}  // namespace analysis
