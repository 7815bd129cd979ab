#pragma once
// Choosing a line of the line table by a click on the map: the nearest line of the wanted
// direction that the click may set (not chosen yet) or remove (chosen), and the lines that lie
// exactly on top of it.
#include <cstdint>
#include <vector>

namespace maps {

struct NearestLineRequest {
  double X = 0, Y = 0;                     // the click in map coordinates
  char Direction = 'X';                    // 'X', 'Y' or 'Z': the lines that count
  bool RemoveMode = false;                 // "remove": chosen lines count, else unchosen ones
  bool UseTraceHeaderCoordinates = false;  // distance to the segment, else the ellipse measure
  int32_t MaxChosenLines = 0;
};

struct NearestLineResult {
  int32_t Row = 0;     // 1-based row of the line table; 0: none
  bool Ended = false;  // the output list is full (set) or longer than allowed: the click does nothing
};

// The row of maps::LineChoice nearest to the click whose state fits the mode and direction.
// `chosenCount` is cut to the cap when it exceeds it (the click then ends) and never negative.
NearestLineResult FindNearestChoiceRow(const NearestLineRequest& request, int32_t& chosenCount);

// The rows whose four line-end coordinates equal those of `row` (`row` included), in order.
std::vector<int32_t> IdenticalLines(int32_t row);

}  // namespace maps
