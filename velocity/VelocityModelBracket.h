#pragma once
// The two 1D models of a 2D velocity model that bracket a position along the profile.
#include <string>
#include <vector>

#include "velocity/VelocityTraces.h"

namespace velocity {

// How the model files are read: `convert` and distanceUnitPerMeter as Read1DVelocityFile takes
// them.
struct ModelFileUnits {
  bool Convert = false;
  float DistanceUnitPerMeter = 1;
};

// Loads into `bracket` the models of `names` (files in the project's ROHDATA folder) around
// position x: the left model is the one at the largest position <= x, the right one the one at
// the smallest position > x (the first in the list among equal positions); a file that cannot be
// read takes no part. The models are kept, and no file is read, while LeftBound < x <
// RightBound. Weights: (xR - x) / (xR - xL) and (x - xL) / (xR - xL) with both models (0 and 0
// when xR <= xL), 1 and 0 with only a left model, 0 and 1 with only a right one or none.
void Load1DModelsAroundPosition(const std::vector<std::string>& names, const ModelFileUnits& units, double x,
                                ModelBracket& bracket);

}  // namespace velocity
