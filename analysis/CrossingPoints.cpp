/*
 * Finds places where traces of different profiles lie close together and marks them in the section
 * pictures. The receiver positions of the loaded profiles are gathered into one point list, which
 * is searched through a hash grid instead of comparing every pair. Each pair found is stored as
 * two neighbouring entries of the window state, and plotting relies on that pairing to give both
 * the same colour. Entries count from 1.
 */
#include "analysis/CrossingPoints.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_map>

#include "analysis/ProfileOverlays.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

struct CellKey {
  int64_t x = 0;
  int64_t y = 0;
  bool operator==(const CellKey&) const = default;
};

struct CellKeyHash {
  std::size_t operator()(const CellKey& k) const {
    // Scaling the y hash before the XOR keeps mirrored cells such as (2, 5) and (5, 2) from
    // sharing a hash value.
    return std::hash<int64_t>()(k.x) ^ (std::hash<int64_t>()(k.y) * 0x9E3779B97F4A7C15ULL);
  }
};

int64_t CellIndex(double value, double cell) {
  // Floor rather than truncation: with cell size 1, -0.5 falls in cell -1 and 0.5 in cell 0, so
  // the cells around zero are no wider than the others.
  const double index = std::floor(value / cell);
  // Below the int64_t maximum of about 9.2e18, so the cast stays defined for huge quotients and
  // the search can still add or subtract 1.
  constexpr double limit = 4.0e18;
  return static_cast<int64_t>(std::clamp(index, -limit, limit));
}

// The receiver positions of every trace of the data file, in window `window`; false when
// every position is 0 or the file cannot be read.
bool AppendReceiverPoints(const std::string& dataFile, int32_t window, std::vector<ReceiverPoint>& points) {
  bool anyPosition = false;
  // The trace count comes from the header globals, so this profile's header must have been read
  // before. Points are appended even if the result is false; the caller then drops the list.
  const bool opened = shell::ForEachTrace(dataFile, shell::FileHeader.NumberOfTraces, [&](int32_t t) {
    const shell::TTraceHeader& th = shell::Traces.TraceHeader;
    points.push_back({th.RecX, th.RecY, window, t});
    if (th.RecX != 0 || th.RecY != 0) anyPosition = true;
  });
  return opened && anyPosition;
}

}  // namespace

std::vector<std::pair<int32_t, int32_t>> FindCrossingPairs(const std::vector<ReceiverPoint>& points,
                                                           double maxDistance) {
  std::vector<std::pair<int32_t, int32_t>> pairs;
  // Written as a negation so that a NaN distance is refused along with negative ones.
  if (!(maxDistance >= 0) || points.empty()) return pairs;
  // Cells no smaller than the distance: a partner lies in the same or a neighbouring cell.
  const double cell = std::max(maxDistance, 1e-9);
  std::unordered_map<CellKey, std::vector<int32_t>, CellKeyHash> grid;
  grid.reserve(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    grid[{CellIndex(points[i].X, cell), CellIndex(points[i].Y, cell)}].push_back(static_cast<int32_t>(i));
  }
  for (std::size_t q = 0; q < points.size(); ++q) {
    const ReceiverPoint& b = points[q];
    const int64_t cx = CellIndex(b.X, cell);
    const int64_t cy = CellIndex(b.Y, cell);
    for (int64_t dx = -1; dx <= 1; ++dx) {
      for (int64_t dy = -1; dy <= 1; ++dy) {
        const auto found = grid.find({cx + dx, cy + dy});
        if (found == grid.end()) continue;
        for (const int32_t p : found->second) {
          // Each pair is met from both of its points; taking it only from the later one reports it
          // once and also skips the point itself.
          if (static_cast<std::size_t>(p) >= q) continue;
          const ReceiverPoint& a = points[static_cast<std::size_t>(p)];
          if (a.Window == b.Window) continue;
          const double ex = a.X - b.X;
          const double ey = a.Y - b.Y;
          if (std::sqrt(ex * ex + ey * ey) <= maxDistance) pairs.emplace_back(p, static_cast<int32_t>(q));
        }
      }
    }
  }
  // Pairs were collected by q and by cell, so the order by p has to be established here.
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

void CalcCrossingPoints() {
  AnalysisWindowState& w = AnalysisWindow;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // Returns before the reset, so earlier crossing points stay as they are while the second line is
  // hidden.
  if (!g.ShowSecondLine) return;
  w.CrossingPointsCount = 0;
  // Entry 0 is a placeholder. Clearing comes before the checks below, so every later exit leaves
  // either no points or the new ones.
  w.CrossingPoints.assign(1, CrossingPoint{});
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const int32_t slots = std::clamp(g.DataSlotCount, 1, AnalysisWindowCount);
  for (int32_t slot = 1; slot <= slots; ++slot) {
    if (h.DataFileNames[static_cast<std::size_t>(slot)].empty()) return;
  }
  std::vector<ReceiverPoint> points;
  std::string previousHeader;
  bool complete = true;
  for (int32_t slot = 1; slot <= slots && complete; ++slot) {
    const std::string& dataFile = h.DataFileNames[static_cast<std::size_t>(slot)];
    const std::string header = shell::HeaderFileNameFor(dataFile);
    // Compared only with the slot last taken, so the same profile in neighbouring slots is not
    // matched against itself.
    if (header == previousHeader) continue;
    previousHeader = header;
    complete = shell::ReadDataFileHeader(dataFile, slot) && AppendReceiverPoints(dataFile, slot, points);
  }
  // A setting of 10 with a trace increment of 0.5 gives 10 * 0.005 * 0.5 = 0.025. The increment is
  // that of the header read last, so this has to precede the return to slot 1.
  const double maxDistance = shell::GlobalSettings.PickCorrXYCoordBin * 0.005 * h.TraceIncrement;
  // Done before the test for completeness, so slot 1 is current again after a failure too.
  shell::ReadListedFileHeader(1);
  if (!complete) return;
  for (const auto& [p, q] : FindCrossingPairs(points, maxDistance)) {
    // Crossing k thus takes entries 2k - 1 and 2k, the order the plot counts on.
    for (const int32_t i : {p, q}) {
      const ReceiverPoint& point = points[static_cast<std::size_t>(i)];
      w.CrossingPoints.push_back({point.X, point.Y, point.Window, point.Trace});
    }
    w.CrossingPointsCount += 2;
  }
}

void PlotCrossingPoints(const std::string& dataFile, platform::Picture& image, int32_t window) {
  const AnalysisWindowState& w = AnalysisWindow;
  if (w.CrossingPointsCount == 0 || !ProfileOverlayDrawable(window, dataFile)) return;
  const auto n = static_cast<std::size_t>(window);
  platform::Canvas& canvas = image.GetCanvas();
  constexpr int32_t layers = shell::LayerShowLayerCount;
  for (int32_t i = 1; i <= w.CrossingPointsCount; ++i) {
    // Both entries of a crossing get the layer colour of the crossing's number.
    const int32_t layer = ((i + 1) / 2) % layers;
    SetProfileOverlayPen(canvas, shell::LayerShow.LayerShowColors[static_cast<std::size_t>(layer == 0 ? layers : layer)]);
    const CrossingPoint& point = w.CrossingPoints[static_cast<std::size_t>(i)];
    if (point.WindowNumberCross != window) continue;
    // Trace 1 lies at the profile start: start 10 and increment 0.5 put trace 5 at 12.
    const double distance = w.WinProfileStart[n] + (point.TraceNumberCross - 1) * double{w.WinTraceIncrement[n]};
    if (const std::optional<platform::Point> p = ProfilePointToPixel(window, distance, 0, image)) {
      canvas.MoveTo(p->x, p->y);
      canvas.LineTo(p->x, image.Height());
    }
  }
  ResetProfileOverlayPen(canvas);
}

}  // namespace analysis
