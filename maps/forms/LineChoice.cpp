/*
 * Finds the line of the line table that a click means. The mode and direction give the one state a
 * row must hold, each such row gets a distance, and FindNearestChoiceRow keeps the smallest while
 * checking the count of chosen lines against the cap. Rows count from 1 and end at the shorter of
 * the choice and line-end tables.
 */
#include "maps/forms/LineChoice.h"

#include <algorithm>
#include <cmath>

#include "maps/MapState.h"
#include "shell/numeric/GeometryRoutines.h"

namespace maps {
namespace {

constexpr double kNoDistance = 1e20;

int32_t DirectionMagnitude(char direction) { return direction == 'X' ? 1 : direction == 'Y' ? 2 : 3; }

double ClickDistance(const NearestLineRequest& request, int32_t r) {
  const LineEndTable& e = LineEndCoordinates;
  const auto i = static_cast<std::size_t>(r);
  if (request.UseTraceHeaderCoordinates) {
    return shell::HalfPointLineDistance(e.StartX[i], e.EndX[i], e.StartY[i], e.EndY[i], request.X, request.Y);
  }
  const double length = std::hypot(e.StartX[i] - e.EndX[i], e.StartY[i] - e.EndY[i]);
  // A line without length gets the value that `best` starts from, so the strict comparison in
  // FindNearestChoiceRow passes it over.
  if (length == 0) return kNoDistance;
  const double d1 = std::hypot(request.X - e.StartX[i], request.Y - e.StartY[i]);
  const double d2 = std::hypot(request.X - e.EndX[i], request.Y - e.EndY[i]);
  // The median from the click to the segment, weighted by how far the click lies off the
  // ellipse through the ends.
  return std::sqrt(std::max(0.0, 2 * (d1 * d1 + d2 * d2) - length * length)) / 2 * std::fabs(d1 + d2 - length);
}

}  // namespace

NearestLineResult FindNearestChoiceRow(const NearestLineRequest& request, int32_t& chosenCount) {
  NearestLineResult result;
  // The size of a state is the direction and its sign the choice: a chosen Y line holds 2, an
  // unchosen one -2.
  const int32_t wanted = DirectionMagnitude(request.Direction) * (request.RemoveMode ? 1 : -1);
  double best = kNoDistance;
  const LineChoiceTable& choice = LineChoice;
  for (int32_t r = 1; r <= std::min(choice.ChoiceLineCount, LineEndCount); ++r) {
    if (choice.ChoiceLineState[static_cast<std::size_t>(r)] != wanted) continue;
    const double distance = ClickDistance(request, r);
    if (!(distance < best)) continue;
    best = distance;
    result.Row = r;
    // On an ended click Row is the fitting row just reached, which need not be the nearest.
    if (request.MaxChosenLines < chosenCount) {
      chosenCount = request.MaxChosenLines;
      result.Ended = true;
      return result;
    }
    if (!request.RemoveMode && chosenCount >= request.MaxChosenLines) {
      result.Ended = true;
      return result;
    }
    chosenCount = std::max(chosenCount, 0);
  }
  return result;
}

std::vector<int32_t> IdenticalLines(int32_t row) {
  const LineEndTable& e = LineEndCoordinates;
  const auto i = static_cast<std::size_t>(row);
  std::vector<int32_t> rows;
  for (int32_t r = 1; r <= std::min(LineChoice.ChoiceLineCount, LineEndCount); ++r) {
    const auto k = static_cast<std::size_t>(r);
    // The comparison is exact and keeps the ends in order: the same line stored from its other end
    // does not match.
    if (e.StartX[k] == e.StartX[i] && e.EndX[k] == e.EndX[i] && e.StartY[k] == e.StartY[i] && e.EndY[k] == e.EndY[i]) {
      rows.push_back(r);
    }
  }
  return rows;
}

}  // namespace maps
