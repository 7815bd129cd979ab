/*
 * Does the arithmetic for single traces and raster cells: where a trace lies, which samples a time
 * window takes and what value they condense to. Weights and positions also depend on the global
 * TimeSliceParameters, and positions on the header and trace record read last.
 */
#include "threed/TimeSliceGeometry.h"

#include <algorithm>
#include <cmath>

#include "shell/numeric/GeometryRoutines.h"
#include "shell/profile/ProfileState.h"
#include "threed/ThreeDState.h"

namespace threed {
namespace {

// Start and end of the header axis named by `letter` ("X", "Y" or "Z"; any other gives 0, 0).
void SliceAxisOfHeader(const std::string& letter, double& start, double& end) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  start = end = 0;
  if (letter == "X") {
    start = h.XStart;
    end = h.XEnd;
  } else if (letter == "Y") {
    start = h.YStart;
    end = h.YEnd;
  } else if (letter == "Z") {
    start = h.ZStart;
    end = h.ZEnd;
  }
}

}  // namespace

double SliceRasterPoints(double start, double end, float increment) {
  // Counts both ends: 0 to 10 by 0.25 gives 40 + 1 = 41 points.
  return std::fabs(std::nearbyint((end - start) / increment)) + 1;
}

SliceOffsetRange SliceHalfWidths(float interpolation, float increment) {
  // Offsets beyond twice the largest raster reach no further cells.
  constexpr double reach = 2.0 * MaxSliceRasterPoints + 2;
  const auto w = static_cast<int32_t>(std::clamp(std::nearbyint(double{interpolation} / increment), -reach, reach));
  // Integer division drops the fraction towards zero, so widths of 4 and 5 cells both give -2 to
  // 2, and 1 gives the cell alone.
  return {(-w) / 2, w / 2};
}

float InterpolationWeight(int32_t dx, int32_t dy) {
  float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
  if (TimeSliceParameters.Weighting == 1) d *= d;
  // Offset (3, 4) is 5 cells away and weighs 0.2, or 0.04 with the square weight.
  return 1.0F / std::max(d, 1.0F);
}

void TraceXYCoordinates(int32_t traceIndex, const std::string& direction, const std::string& constant, double& x,
                        double& y) {
  const shell::TTraceRecord& t = shell::Traces.TraceHeader;
  switch (TimeSliceParameters.Sorting) {
    case ReceiverCoordinates:
      x = t.RecX;
      y = t.RecY;
      return;
    case MidpointCoordinates:
      x = t.RecX + (t.ShotX - t.RecX) / 2;
      y = t.RecY + (t.ShotY - t.RecY) / 2;
      return;
    case CmpCoordinates:
      x = t.CMPX;
      y = t.CMPY;
      return;
    default: {
      double p0 = 0, p1 = 0, q0 = 0, q1 = 0;
      SliceAxisOfHeader(direction, p0, p1);
      SliceAxisOfHeader(constant, q0, q1);
      // The bearing routine measures from its second argument towards its first: the angle of
      // the line from the direction axis towards the constant axis.
      const double angle = shell::ArcTanFullCircle(q1 - q0, p1 - p0);
      const double along = traceIndex * static_cast<double>(shell::FileHeader.TraceIncrement);
      // x follows the axis named by `direction` and y the one named by `constant`. With axes
      // running 0 to 30 and 0 to 40 and an increment of 0.5, trace 10 lies 5 along the line, at
      // (3, 4).
      x = p0 + along * std::cos(angle);
      y = q0 + along * std::sin(angle);
    }
  }
}

SliceSampleWindow SliceSamplesOf(double begin, double end, double startTime, float timeIncrement,
                                 int32_t sampleCount) {
  // With start 0, an increment of 0.5 and 25 samples, the window 10 to 15 gives 20 to 30 and is
  // cut to 20 to 25. Clamping before the cast keeps far-off times from overflowing int32_t.
  double first = std::nearbyint((begin - startTime) / timeIncrement);
  double last = std::nearbyint((end - startTime) / timeIncrement);
  if (first < 1) first = 1;
  if (last >= sampleCount) last = sampleCount;
  if (last < 1) last = 1;
  if (first >= sampleCount) first = sampleCount;
  if (first > last) first = last;
  return {static_cast<int32_t>(first), static_cast<int32_t>(last)};
}

float CondensedTraceValue(const float* samples, SliceSampleWindow window, int32_t summing) {
  float v = 0;
  switch (summing) {
    case SumAmplitude:
      for (int32_t s = window.First; s <= window.Last; ++s) v += samples[s];
      break;
    case NoSumming:
      return samples[window.First];
    case MaxAbsAmplitude:
      for (int32_t s = window.First; s <= window.Last; ++s) v = std::max(v, std::fabs(samples[s]));
      return v;
    default:
      for (int32_t s = window.First; s <= window.Last; ++s) v += std::fabs(samples[s]);
  }
  // Reached by the two means only. Samples -3, 1 and 2 give 0 as the mean amplitude and 2 as the
  // mean absolute amplitude.
  return v / static_cast<float>(window.Last - window.First + 1);
}

}  // namespace threed
