// The 3D picks of the 2D window: a set with the picks of many lines, of which each view draws
// those near the line it shows.
#include <algorithm>
#include <cmath>
#include <vector>

#include "pickfiles/PickPlot.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"

namespace picks {
namespace {

// The receiver and the distance of one trace of a view's line.
struct LineTrace {
  double X = 0;
  double Y = 0;
  double Distance = 0;
};

// Whether the receiver of `pick` lies within `bin` of the view's line, measured across the
// line's main direction: the receiver is projected onto the line along y when the line runs
// mainly along x, and along x otherwise.
bool NearViewLine(const ThreeDPickView& v, const LineGraphValueRecord& pick, double bin) {
  const double dx = v.EndX - v.StartX;
  const double dy = v.EndY - v.StartY;
  const double rx = pick.ReceiverX;
  const double ry = pick.ReceiverY;
  double x = rx;
  double y = ry;
  if (std::fabs(dy) < std::fabs(dx)) {
    y = v.StartY + (rx - v.StartX) * (dy / dx);
  } else {
    x = v.StartX + (ry - v.StartY) * (dy == 0 ? 0 : dx / dy);
  }
  return std::fabs(y - ry) <= bin && std::fabs(x - rx) <= bin;
}

double DistanceAlongLine(const ThreeDPickView& v, const LineGraphValueRecord& pick) {
  const double dx = pick.ReceiverX - v.StartX;
  const double dy = pick.ReceiverY - v.StartY;
  return std::sqrt(dx * dx + dy * dy) + v.StartDistance;
}

void DrawIntoView(const ThreeDPickView& v, const PickPlotStyle& style, PickPlotRequest request, int32_t count,
                  TotalLineGraphRecord& set) {
  if (v.Image == nullptr || v.ImageWork == nullptr) return;
  // An empty collection still takes the picture back from its work copy on a full redraw.
  request.First = count == 0 ? 0 : 1;
  request.Last = count;
  PlotPicks(*v.Image, *v.ImageWork, v.View, style, request, count, set);
}

// Receivers and distances of every trace of the view's line, with its trace increment; false
// (no message) when its header or its trace file cannot be read. The header globals are given back, so that
// the window goes on with the header of its own profile.
bool ReadLineTraces(const ThreeDPickView& v, std::vector<LineTrace>& traces, double& traceIncrement) {
  const shell::FileHeaderGlobals kept = shell::FileHeader;
  traces.clear();
  shell::FileHeader.ShowErrorMessages = false;  // a line that cannot be read is left out quietly
  bool read = shell::ReadDataFileHeader(v.DataFile, v.Slot);
  if (read) {
    traceIncrement = shell::FileHeader.TraceIncrement;
    read = shell::ForEachTrace(v.DataFile, shell::FileHeader.NumberOfTraces, [&traces](int32_t t) {
      const shell::TTraceHeader& h = shell::Traces.TraceHeader;
      traces.push_back({h.RecX, h.RecY, shell::TracePosition(t)});
    });
  }
  shell::FileHeader = kept;
  return read;
}

// The exact binning of one view over `work` (a copy of the entries drawn, entry j standing for
// entry j of `collected`): each pick takes the nearest trace of the line within the bin (a later
// trace only when strictly nearer), the view as ProfileNumber and the trace's distance, also in
// `collected`; the picks of no trace leave `work`, and the rest is redrawn into the view.
void DrawExactBin(const ThreeDPickDisplay& display, int32_t k, const PickPlotStyle& style,
                  const PickPlotRequest& request, std::vector<LineGraphValueRecord>& work,
                  std::vector<LineGraphValueRecord>& collected) {
  const ThreeDPickView& v = display.Views[static_cast<size_t>(k)];
  std::vector<LineTrace> traces;
  double increment = 0;
  if (work.empty() || !ReadLineTraces(v, traces, increment)) return;
  const double bin = display.BinExact * 0.5 * increment;
  for (size_t j = 0; j < work.size(); ++j) {
    LineGraphValueRecord& pick = work[j];
    pick.ProfileNumber = 0;
    double nearest = bin;
    const LineTrace* found = nullptr;
    for (const LineTrace& t : traces) {
      const double d = std::hypot(t.X - pick.ReceiverX, t.Y - pick.ReceiverY);
      if (d <= bin && (found == nullptr || d < nearest)) {
        nearest = d;
        found = &t;
      }
    }
    if (found == nullptr) continue;
    pick.ProfileNumber = k;
    pick.Distance = found->Distance;
    collected[j].ProfileNumber = k;
    collected[j].Distance = found->Distance;
  }
  std::erase_if(work, [](const LineGraphValueRecord& pick) { return pick.ProfileNumber == 0; });
  TotalLineGraphRecord kept;
  kept.LineGraphValues = work;
  PickPlotRequest redraw = request;
  redraw.LineMode = false;
  redraw.ExtendToEdges = false;
  DrawIntoView(v, style, redraw, static_cast<int32_t>(work.size()), kept);
}

}  // namespace

void DrawThreeDPicks(const ThreeDPickDisplay& display, const PickPlotStyle& style, const PickPlotRequest& request,
                     int32_t count, TotalLineGraphRecord& picks) {
  PickPlotStyle plain = style;
  plain.ThreeDPicks.reset();
  count = ValidPickCount(count, picks);
  const int32_t first = std::max(request.First, 1);
  const int32_t last = std::min(request.Last, count);
  const bool wholeSet = first == 1 && last == count;
  std::vector<LineGraphValueRecord>& set = picks.LineGraphValues;
  if (wholeSet) {
    for (int32_t i = 1; i <= count; ++i) set[static_cast<size_t>(i - 1)].ProfileNumber = 0;
  }
  const int32_t views = std::clamp(display.ViewCount, 1, 4);
  if (last < first) {
    // Nothing to draw: a full redraw still gives every view its section back.
    TotalLineGraphRecord none;
    if (request.RedrawAll) {
      for (int32_t k = 1; k <= views; ++k) DrawIntoView(display.Views[static_cast<size_t>(k)], plain, request, 0, none);
    }
    return;
  }
  const bool exact = display.Binning == ThreeDPickBinning::Exact;
  const bool exactRedraw = exact && request.RedrawAll;
  const std::vector<LineGraphValueRecord> range(set.begin() + (first - 1), set.begin() + last);
  std::vector<LineGraphValueRecord> collected;
  if (exactRedraw) {
    collected = range;
    for (int32_t k = 1; k <= views; ++k) {
      if (k > 1 && !wholeSet) break;
      std::vector<LineGraphValueRecord> work = range;
      DrawExactBin(display, k, plain, request, work, collected);
    }
    std::copy(collected.begin(), collected.end(), set.begin() + (first - 1));
    return;
  }
  // A single exact drawing goes to the asking view alone.
  const int32_t firstView = exact ? std::clamp(display.Window, 1, 4) : 1;
  const int32_t lastView = exact ? firstView : views;
  const double bin = display.Bin * display.BinUnit;
  for (int32_t k = firstView; k <= lastView; ++k) {
    const ThreeDPickView& v = display.Views[static_cast<size_t>(k)];
    TotalLineGraphRecord shown;
    shown.LineGraphHeader = picks.LineGraphHeader;
    for (int32_t i = first; i <= last; ++i) {
      LineGraphValueRecord& pick = set[static_cast<size_t>(i - 1)];
      if (!exact && !NearViewLine(v, pick, bin)) continue;
      pick.ProfileNumber = k;
      shown.LineGraphValues.push_back(pick);
      if (!exact) shown.LineGraphValues.back().Distance = DistanceAlongLine(v, pick);
    }
    DrawIntoView(v, plain, request, static_cast<int32_t>(shown.LineGraphValues.size()), shown);
  }
}

}  // namespace picks
