#pragma once
// The two 1D models of a 2D velocity model that bracket a position along the profile.
#include <optional>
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

// Loads into `bracket` the models of `names` (files in the project's ROHDATA folder, see
// ListedModelPath) around position x: the left model is the one at the largest position <= x,
// the right one the one at the smallest position > x (the first in the list among equal
// positions); a file that cannot be read takes no part. The models are kept, and no file is
// read, while LeftBound < x < RightBound. Weights: (xR - x) / (xR - xL) and (x - xL) / (xR - xL)
// with both models (0 and 0 when xR <= xL), 1 and 0 with only a left model, 0 and 1 with only a
// right one or none.
void Load1DModelsAroundPosition(const std::vector<std::string>& names, const ModelFileUnits& units, double x,
                                ModelBracket& bracket);

// The models of a list, each file read once: entry i - 1 holds model i, none when its file could
// not be read (Read1DVelocityFile has said so).
using LoadedModelList = std::vector<std::optional<VelocityModel1D>>;
LoadedModelList Read1DModelsOfList(const std::vector<std::string>& names, const ModelFileUnits& units);

// Load1DModelsAroundPosition over models read before: the same bracket and weights, no file read.
void BracketLoadedModels(const LoadedModelList& models, double x, ModelBracket& bracket);

}  // namespace velocity
