/*
 * Builds functions that rewrite one trace header at a time from the rows of a position table, so a
 * trace already rewritten does not influence its neighbours. The functions keep a reference to the
 * table. The scan direction function also carries the previous position and the line number from
 * call to call, so it needs the traces in ascending order from 1; the other two depend on the
 * trace number alone.
 */
#include "headers/imports/NeighbourHeaderUpdates.h"

#include <cmath>
#include <memory>

#include "shell/profile/ProfileState.h"

namespace headerimport {
namespace {

// Row 0 holds no trace, so traces run from 1 to size - 1; an empty table gives -1.
int32_t TraceCount(const TracePositionTable& table) { return static_cast<int32_t>(table.size()) - 1; }

const TracePositionRow& Row(const TracePositionTable& table, int32_t trace) {
  return table[static_cast<size_t>(trace)];
}

// Copies the positions and heights of `from` into the header.
void TakePositions(shell::TTraceRecord& h, const TracePositionRow& from) {
  h.ShotX = from.ShotX, h.ShotY = from.ShotY, h.ShotZ = from.ShotZ;
  h.RecX = from.RecX, h.RecY = from.RecY, h.RecZ = from.RecZ;
  h.CMPX = from.CMPX, h.CMPY = from.CMPY;
}

}  // namespace

CheckedTraceHeaderChange SmoothReceiverChange(const TracePositionTable& table, float traceCount, bool heights) {
  // The window is 2 * half + 1 traces wide, so a traceCount of 4 and one of 5 both give half = 2
  // and average five traces.
  const int32_t half = std::max(static_cast<int32_t>(std::nearbyint(traceCount)), 0) / 2;
  const bool shotsToo = shell::FileHeader.DataType == 0;
  return [&table, half, heights, shotsToo](int32_t n, shell::TTraceRecord& h) {
    const int32_t count = TraceCount(table);
    // The window shrinks to half of what is left before the trace, then, when it still reaches
    // beyond the last trace (a file shorter than the window), to half of what is left after it.
    int32_t w = half;
    if (n - 1 < w) w = (n - 1) / 2;
    // With 10 traces and half = 5, trace 8 gets w = 1 and averages 7 to 9, while trace 9 gets w =
    // 0 and keeps its own values.
    if (n > count - w) w = (count - n) / 2;
    TracePositionRow sum;
    for (int32_t i = n - w; i <= n + w; ++i) {
      const TracePositionRow& r = Row(table, i);
      sum.RecX += r.RecX, sum.RecY += r.RecY, sum.RecZ += r.RecZ;
      sum.ShotX += r.ShotX, sum.ShotY += r.ShotY, sum.ShotZ += r.ShotZ;
    }
    const double k = 2.0 * w + 1;
    if (heights) {
      h.RecZ = sum.RecZ / k;
      if (shotsToo) h.ShotZ = sum.ShotZ / k;
    } else {
      h.RecX = sum.RecX / k, h.RecY = sum.RecY / k;
      if (shotsToo) h.ShotX = sum.ShotX / k, h.ShotY = sum.ShotY / k;
    }
    return true;
  };
}

CheckedTraceHeaderChange ScanDirectionChange(const TracePositionTable& table) {
  struct Track {
    double previousX = 0, previousY = 0;
    int32_t ensemble = 1;
  };
  auto track = std::make_shared<Track>();
  if (TraceCount(table) >= 1) {
    // Trace 1 has no predecessor, so trace 2 serves as its previous position; in a file of one
    // trace it is trace 1 itself.
    const TracePositionRow& second = Row(table, std::min(TraceCount(table), 2));
    track->previousX = second.RecX, track->previousY = second.RecY;
  }
  return [&table, track](int32_t n, shell::TTraceRecord& h) {
    const TracePositionRow& current = Row(table, n);
    const double x = current.RecX, y = current.RecY;
    // This extrapolation repeats the last step (10, then 12, gives 14) and survives only for the
    // last trace; the others take the real next row below.
    double nextX = track->previousX + 2 * (x - track->previousX);
    double nextY = track->previousY + 2 * (y - track->previousY);
    if (n < TraceCount(table)) nextX = Row(table, n + 1).RecX, nextY = Row(table, n + 1).RecY;
    const auto close = [](double a, double b) { return std::fabs(a - b) <= 1e-6; };
    int32_t direction = 0;
    if (close(x, nextX) || close(x, track->previousX)) {
      direction = 2;
    } else if (close(y, nextY) || close(y, track->previousY)) {
      direction = 1;
    }
    // With x running 0, 0, 5, 5, trace 3 matches its successor but not its predecessor, so it
    // opens ensemble 2 and trace 4 stays in it.
    if ((direction == 1 && y != track->previousY) || (direction == 2 && x != track->previousX)) ++track->ensemble;
    h.ScanDirection = direction;
    h.EnsembleNumber = track->ensemble;
    track->previousX = x, track->previousY = y;
    return true;
  };
}

CheckedTraceHeaderChange LatencyChange(const TracePositionTable& table, float latency) {
  // Entry 0 is kept as 0 so that positions in the vector equal trace numbers.
  std::vector<double> times(table.size());
  for (size_t i = 1; i < table.size(); ++i) times[i] = table[i].TimeCollect;
  auto index = std::make_shared<SortedValueIndex>(std::move(times));
  return [&table, index, latency](int32_t n, shell::TTraceRecord& h) {
    const double time = Row(table, n).TimeCollect - latency;
    const int32_t m = index->Nearest(time, 1e20, false);
    // Without a match the header keeps its positions and its uncorrected time.
    if (m == 0) return true;
    TakePositions(h, Row(table, m));
    h.TimeCollect = time;
    if (m == 1 || m == TraceCount(table)) {
      TakePositions(h, TracePositionRow{});
      h.TimeCollect = 0;
    }
    return true;
  };
}

}  // namespace headerimport

