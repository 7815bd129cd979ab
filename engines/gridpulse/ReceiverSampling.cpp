/*
 * Finds the grid nodes under the receiver line and copies the field there into the trace buffers.
 * WalkReceiverLine does the geometry and hands each node to a callback, so that different kinds of
 * field can share it. It rewrites the line end indexes in the run state, and the trace row is the
 * node index along the main axis.
 */
#include "engines/gridpulse/ReceiverSampling.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "engines/gridpulse/RunParameters.h"

namespace gridpulse {
namespace {

void Sample(FDRunState& s, int32_t row, int32_t ix, int32_t iy, int32_t iz) {
  for (int c = 1; c <= 6; ++c) {
    if (s.OutputComponent[c] != 1) continue;
    const NodeArray* field = Component(s, c);
    if (field[0].Exists()) s.ReceiverTraceBuffer[c](row, s.TimeStep) = field[0](ix, iy, iz);
  }
}

// Shortens [first, last] to end at `highest` and start at 0 or later.
void Shorten(int32_t& first, int32_t& last, int32_t highest) {
  // The upper end is capped first so that the start can be held below it: 250..300 on a grid
  // ending at 200 becomes 200..200.
  last = std::min(last, highest);
  first = std::min(first, last);
  first = std::max(first, 0);
}

}  // namespace

bool LineRunsAlongZ(const FDRunState& s) {
  return std::abs(s.RecZEndIndex - s.RecZStartIndex) > std::abs(s.RecXEndIndex - s.RecXStartIndex);
}

// Ten receivers with a crossDelta of 20 give a slope of 2, so the last one (j = 9) lies 18 nodes
// across.
float ReceiverLineSlope(int32_t first, int32_t last, int32_t crossDelta) {
  return (1.0f / static_cast<float>(last - first + 1)) * static_cast<float>(crossDelta);
}

int32_t GroundIndexOfColumn(const FDRunState& s, int32_t i) {
  const int32_t column = i - s.AbsorbWidth;
  // A result of 0 leaves the depth of a receiver unchanged, since the callers take the larger of
  // the two.
  if (column < 0 || column >= static_cast<int32_t>(s.SurfaceIndex.size())) return 0;
  return s.AbsorbWidth + s.SurfaceIndex[column];
}

void WalkReceiverLine(FDRunState& s, const std::function<void(int32_t row, int32_t ix, int32_t iz)>& sample) {
  float slope = 0.0f;
  if (!LineRunsAlongZ(s)) {
    Shorten(s.RecXStartIndex, s.RecXEndIndex, s.NX);
    s.LineFirstIndex = s.RecXStartIndex;
    s.LineLastIndex = s.RecXEndIndex;
    slope = ReceiverLineSlope(s.LineFirstIndex, s.LineLastIndex, s.RecZEndIndex - s.RecZStartIndex);
    for (int32_t j = 0; j <= s.LineLastIndex - s.LineFirstIndex; ++j) {
      const int32_t ix = s.LineFirstIndex + j;
      const int32_t iz = std::max(s.RecZStartIndex + NearestInt(static_cast<float>(j) * slope), GroundIndexOfColumn(s, ix));
      if (iz >= 0 && iz <= s.NZ) sample(ix, ix, iz);
    }
  } else {
    Shorten(s.RecZStartIndex, s.RecZEndIndex, s.NZ);
    s.LineFirstIndex = s.RecZStartIndex;
    s.LineLastIndex = s.RecZEndIndex;
    slope = ReceiverLineSlope(s.LineFirstIndex, s.LineLastIndex, s.RecXEndIndex - s.RecXStartIndex);
    for (int32_t j = 0; j <= s.LineLastIndex - s.LineFirstIndex; ++j) {
      const int32_t iz = s.LineFirstIndex + j;
      const int32_t ix = s.RecXStartIndex + NearestInt(static_cast<float>(j) * slope);
      // The row stays iz although the node may be deeper: with ground at 20, the receivers 15 to
      // 20 each record node 20 in their own rows.
      const int32_t sampled = std::max(iz, GroundIndexOfColumn(s, ix));
      if (ix >= 0 && ix <= s.NX && sampled <= s.NZ) sample(iz, ix, sampled);
    }
  }
  s.LineSlope = slope;
}

void SampleReceiverLine(FDRunState& s) {
  // Receivers are sampled in the y plane of the source, clamped to the grid.
  const int32_t iy = std::clamp(s.AbsorbWidthY + NearestInt((s.SourceY - s.YMin) * s.InvDX), 0, s.NY);
  WalkReceiverLine(s, [&](int32_t row, int32_t ix, int32_t iz) { Sample(s, row, ix, iy, iz); });
}

}  // namespace gridpulse
