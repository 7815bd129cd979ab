/*
 * Turns velocities or a half plane into polygon vertices in the shared edit-point table. Both
 * builders empty the table, take the spectrum's extent from the file header globals and append
 * vertices in drawing order, so the shown spectrum's header must be loaded first. The order also
 * matters inside the fan, which reads back the last stored vertex to decide on a corner.
 */
#include "processing/forms/FKPolygons.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "shell/profile/ProfileState.h"
#include "shell/scans/EditPointTable.h"

namespace processing {

namespace {

struct SpectrumExtent {
  double KMax = 0;  // largest |kx|
  double FMax = 0;  // highest frequency
};

SpectrumExtent ShownSpectrumExtent() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  return {std::max(std::fabs(h.ProfileStart), static_cast<double>(h.ProfileEnd)),
          h.StartTime + (h.NumberOfSamples - 1.0) * h.TimeIncrement};
}

// Appends the vertex (kx, f) on the trace nearest to kx.
void AppendVertex(double kx, double f) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // With ProfileStart -5 and increment 0.5, kx 1.2 gives 12.4, rounded to 12, plus 1: trace 13,
  // whose kx is 1. A zero increment would divide by zero and takes trace 1.
  const double index = h.TraceIncrement == 0 ? 1 : std::nearbyint((kx - h.ProfileStart) / h.TraceIncrement) + 1;
  const auto trace = static_cast<int32_t>(std::clamp(index, 1.0, static_cast<double>(std::max(h.NumberOfTraces, 1))));
  shell::EditPointAppender appender;
  const int32_t i = appender.Append();
  // Index 0 means that no entry was added, so the vertex is dropped.
  if (i == 0) return;
  shell::EditPointTable& t = shell::EditValues;
  t.TraceNumbers[i] = trace;
  t.Values[i] = static_cast<float>(f);
  t.Values2[i] = static_cast<float>(h.ProfileStart + (trace - 1) * h.TraceIncrement);
}

struct LineEnd {
  double Kx = 0;
  double F = 0;
};

// Where the line of velocity v on side s leaves the spectrum: the top edge, a side edge, or
// the frequency axis' end on side s for v = 0.
LineEnd EndOfLine(double v, int side, const SpectrumExtent& e) {
  if (v == 0) return {side * e.KMax, 0};
  // The line is f = v * kx. With KMax 5 and FMax 100, v = 50 meets the top edge at kx 2, while v =
  // 10 would need kx 10 and so ends on the side edge at (5, 50).
  const double kx = e.FMax / v;
  if (std::fabs(kx) > e.KMax) return {(v >= 0 ? 1 : -1) * e.KMax, e.KMax * std::fabs(v)};
  return {kx, e.FMax};
}

}  // namespace

void FillVelocityFanPolygon(const std::array<float, 5>& params, bool singleVelocity) {
  shell::ResetEditValues();
  const SpectrumExtent e = ShownSpectrumExtent();
  const double single = std::fabs(params[4]);
  const std::array<double, 4> velocities =
      singleVelocity ? std::array<double, 4>{-single, -1e20, 1e20, single}
                     : std::array<double, 4>{params[1], params[2], params[3], params[4]};
  const std::string unit = shell::FileHeader.TimeDimension.Str();
  const double factor = unit == "MHZ" ? 1000 : unit == "KHZ" ? 0.001 : 1;
  const shell::EditPointTable& t = shell::EditValues;
  for (int line = 0; line < 4; ++line) {
    const int side = line < 2 ? -1 : 1;
    const LineEnd end = EndOfLine(velocities[static_cast<size_t>(line)] * factor, side, e);
    if (line % 2 == 0) {
      AppendVertex(0, 0);
      AppendVertex(end.Kx, end.F);
      continue;
    }
    // The table holds floats, so FMax is narrowed before comparing; end.F is still a double.
    const bool previousOnTop = t.Count > 0 && t.Values[t.Count] == static_cast<float>(e.FMax);
    const bool thisOnTop = end.F == e.FMax;
    if (previousOnTop != thisOnTop) {
      const double cornerKx = side < 0 ? shell::FileHeader.ProfileStart : shell::FileHeader.ProfileEnd;
      AppendVertex(cornerKx, e.FMax);
    }
    AppendVertex(end.Kx, end.F);
    AppendVertex(0, 0);
  }
}

void FillHalfPlanePolygon(bool negative) {
  shell::ResetEditValues();
  const SpectrumExtent e = ShownSpectrumExtent();
  const double edge = negative ? -e.KMax : e.KMax;
  AppendVertex(0, 0);
  AppendVertex(0, e.FMax);
  AppendVertex(edge, e.FMax);
  // The origin is not repeated here, unlike in the fan.
  AppendVertex(edge, 0);
}

}  // namespace processing
