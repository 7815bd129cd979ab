#include "analysis/CursorConversions.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "analysis/AnalysisState.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/SampleReads.h"
#include "shell/scans/TraceLookups.h"
#include "shell/text/NumberFormat.h"

namespace analysis {
namespace {

// The velocity factor of the current units (distance units per time unit for 1 display unit).
float VelocityFactor() {
  float f1 = 1;
  float f2 = 1;
  shell::ShortString unit;
  plot::GetVelocityUnitAndFactors(f1, f2, unit, true);
  return f1;
}

int32_t RoundToInt(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// 1-based index of `value` on a grid starting at `start` with step `step`; 0 for a step of 0
// or below and for anything before the first point.
int32_t GridIndex(double value, double start, double step) {
  if (!(step > 0)) return 0;
  const double index = std::nearbyint((value - start) / step) + 1;
  return index > 0 ? static_cast<int32_t>(std::fmin(index, 2147483647.0)) : 0;
}

// Trace and sample under the cursor of slot n and the amplitude and header distance there.
void ReadAmplitudeAt(int32_t n, CursorValues& v) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  CursorReadOutState& r = CursorReadOut;
  h.ShowErrorMessages = false;
  shell::ReadListedFileHeader(n);
  h.ShowErrorMessages = true;
  if (h.HeaderReadError) {
    v.A = 0;
    return;
  }
  const std::string& dataFile = h.DataFileNames[static_cast<size_t>(n)];
  if (plot::PlotGlobals.TraceHeaderDistances) {
    float distance = 0;
    r.ReadOutTraceNo = 1;
    shell::FindTraceNearestDistance(static_cast<float>(v.D), r.ReadOutTraceNo, std::span<const float>(), false,
                                    distance, dataFile);
    r.ReadOutTraceNo = std::max(r.ReadOutTraceNo, 0);
  } else {
    r.ReadOutTraceNo = GridIndex(v.D, h.ProfileStart, h.TraceIncrement);
  }
  r.ReadOutSampleNo = GridIndex(v.T, h.StartTime, h.TimeIncrement);
  shell::ReadSampleAndDistance(dataFile, r.ReadOutTraceNo, r.ReadOutSampleNo, v.A, v.S);
}

// A sorting number of the trace in Traces (0 CMP, 1 shot, 2 receiver, 3 offset from the CMP
// display's table, 4 field record); none for another choice.
std::optional<double> CMPAxisValue(int32_t choice, int32_t trace) {
  const shell::TTraceRecord& header = shell::Traces.TraceHeader;
  const std::vector<float>& offsets = AnalysisWindow.CMPTraceOffsets;
  switch (choice) {
    case 0: return header.CMPNumber;
    case 1: return header.ShotNumber;
    case 2: return header.ReceiverNumber;
    case 3: return trace >= 1 && trace < std::ssize(offsets) ? offsets[static_cast<size_t>(trace)] : 0.0;
    case 4: return header.FieldRecordNumber;
    default: return std::nullopt;
  }
}

// Window 1 in the CMP display: the trace nearest to the horizontal position, its sample under
// the cursor, and its sorting numbers in place of the distance.
CursorValues CMPDisplayValues(int32_t x, int32_t y, const CursorContext& context, double depthFactor) {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  CursorReadOutState& r = CursorReadOut;
  const plot::SectionWindowState& w = AnalysisWindow.Win[1];
  CursorValues v;
  v.H = w.ShownXMin + (x - g.PlotMarginLeft) * g.XUnitsPerPixel[1];
  v.V = w.ShownYMin + (y - g.PlotMarginTop) * g.YUnitsPerPixel[1];
  v.Z = v.V * depthFactor;
  v.T = v.V;
  r.ReadOutSampleNo = GridIndex(v.T, h.StartTime, h.TimeIncrement);
  const std::string& dataFile = h.DataFileNames[1];
  float distance = 0;
  r.ReadOutTraceNo = 1;
  shell::FindTraceNearestDistance(static_cast<float>(v.H), r.ReadOutTraceNo, std::span<const float>(), false, distance,
                                  dataFile);
  r.ReadOutTraceNo = std::max(r.ReadOutTraceNo, 0);
  shell::ReadSampleAndDistance(dataFile, r.ReadOutTraceNo, r.ReadOutSampleNo, v.A, v.S);
  v.D = v.H;
  if (const std::optional<double> sorted = CMPAxisValue(std::min(context.CMPSorting, 3), r.ReadOutTraceNo)) {
    v.H = *sorted;
  }
  if (const std::optional<double> second = CMPAxisValue(context.CMPSecondAxis, r.ReadOutTraceNo)) v.S = *second;
  return v;
}

}  // namespace

CursorValues PixelToDataValues(int32_t x, int32_t y, int32_t n, const CursorContext& context) {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const plot::PlotOptionControlState& options = plot::PlotOptionControls;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  CursorReadOutState& r = CursorReadOut;
  const plot::SectionWindowState& w = AnalysisWindow.Win[static_cast<size_t>(n)];
  const double xPerPixel = g.XUnitsPerPixel[static_cast<size_t>(n)];
  const double tPerPixel = g.YUnitsPerPixel[static_cast<size_t>(n)];
  CursorValues v;
  if (n != r.ReadOutHeaderWindow) {
    shell::ReadListedFileHeader(n);
    r.ReadOutHeaderWindow = n;
  }
  const double depthFactor = h.VerticalAxisIsTime ? g.DepthAxisVelocity * 0.5 * VelocityFactor() : 1.0;
  if (context.CMPDisplay && n == 1) return CMPDisplayValues(x, y, context, depthFactor);

  if (g.Rotate90Degree) {
    v.H = w.ShownYMin + (x - g.PlotMarginLeft) * tPerPixel;
    v.V = w.ShownXMin + (y - g.PlotMarginTop) * xPerPixel;
    v.Z = v.H * depthFactor;
    v.D = v.V;
    v.T = v.H;
  } else {
    v.H = plot::IsChecked(options.FlipXAxis) ? w.ShownXMax - (x - g.PlotMarginLeft) * xPerPixel
                                             : w.ShownXMin + (x - g.PlotMarginLeft) * xPerPixel;
    if (n == 2 && context.LayerShowInWindow2) {
      v.V = w.ShownYMin + (y - r.LayerShowMarginTop) * tPerPixel;
      v.Z = v.V;
    } else {
      v.V = g.FlipYAxis ? w.ShownYMax - (y - g.PlotMarginTop) * tPerPixel
                        : w.ShownYMin + (y - g.PlotMarginTop) * tPerPixel;
      v.Z = v.V * depthFactor;
    }
    v.D = v.H;
    v.T = v.V;
  }

  // The reduction velocity shifted each trace by its distance from the shot: the time read is
  // the plotted time plus that shift, on the time axis of either orientation.
  if (g.UseReductionVelocity) {
    const double velocity = g.DepthAxisVelocity * VelocityFactor();
    if (velocity != 0) {
      v.T += std::fabs(v.D - h.ShotPosition) / velocity;
      (g.Rotate90Degree ? v.H : v.V) = v.T;
    }
  }

  if (context.ReadAmplitude && !h.DataFileNames[static_cast<size_t>(n)].empty()) ReadAmplitudeAt(n, v);

  if (plot::IsCheckedAndEnabled(options.ElevationAxis) && !g.Rotate90Degree) {
    float reference = 0;
    shell::TextToSingle(options.ElevationReferenceEdit.Text, reference);
    v.Z = reference - v.Z;
  }
  return v;
}

void DataToPixel(int32_t& x, int32_t& y, int32_t n, double d, double t) {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const plot::SectionWindowState& w = AnalysisWindow.Win[static_cast<size_t>(n)];
  const double xPerPixel = g.XUnitsPerPixel[static_cast<size_t>(n)];
  const double tPerPixel = g.YUnitsPerPixel[static_cast<size_t>(n)];
  if (g.Rotate90Degree) {
    y = g.PlotMarginTop + RoundToInt((d - w.ShownXMin) / xPerPixel);
    x = g.PlotMarginLeft + RoundToInt((t - w.ShownYMin) / tPerPixel);
    return;
  }
  x = g.PlotMarginLeft + RoundToInt(plot::IsChecked(plot::PlotOptionControls.FlipXAxis) ? (w.ShownXMax - d) / xPerPixel
                                                                                        : (d - w.ShownXMin) / xPerPixel);
  y = g.PlotMarginTop + RoundToInt(g.FlipYAxis ? (w.ShownYMax - t) / tPerPixel : (t - w.ShownYMin) / tPerPixel);
}

}  // namespace analysis
