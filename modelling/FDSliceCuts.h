#pragma once
// The two model cuts between which a y slice of a three-dimensional finite-difference raster is
// interpolated.
#include <vector>

namespace modelling {

// Indexes into the cuts' y coordinates, -1 when there is none.
struct FDSliceCuts {
  int Below = -1;  // at or below y, the nearest
  int Above = -1;  // above y, the nearest
};

// The cuts of `yCoords` next to `y` on either side (a cut at y counts as below); when one side
// has none, the other side's cut serves for both.
FDSliceCuts ChooseFDSliceCuts(const std::vector<float>& yCoords, double y);

}  // namespace modelling
