/*
 * Finds the nearest coordinate on either side of y in one pass, so the list needs no sorting; of
 * equal coordinates the first wins.
 */
#include "modelling/FDSliceCuts.h"

namespace modelling {

FDSliceCuts ChooseFDSliceCuts(const std::vector<float>& yCoords, double y) {
  FDSliceCuts cuts;
  double below = -1.1e20, above = 1.1e20;
  for (int i = 0; i < static_cast<int>(yCoords.size()); ++i) {
    const double difference = yCoords[i] - y;
    if (difference <= 0 && difference > below) {
      below = difference;
      cuts.Below = i;
    } else if (difference > 0 && difference < above) {
      above = difference;
      cuts.Above = i;
    }
  }
  // With an empty list both indexes stay -1.
  if (cuts.Below < 0) cuts.Below = cuts.Above;
  if (cuts.Above < 0) cuts.Above = cuts.Below;
  return cuts;
}

}  // namespace modelling
