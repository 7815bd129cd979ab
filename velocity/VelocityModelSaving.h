#pragma once
// Saving the velocity analysis window's 1D model in other forms: a depth or time table of its
// vrms, mean or interval velocities (<project>/ASCII/<name>.DEPTH_VRMS ...), blocks of a core
// file (*.COR, one block per 1D model, read back as core data), and the list of a 2D velocity
// model (*.2DM) from 1D velocity files the user chose.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "velocity/VelocityModelFiles.h"

namespace velocity {

// Layers a table or core block holds at most.
inline constexpr int32_t MaxSavedModelLayers = 100;

// The units of a saved model: depths of a model are in distance units; the thicknesses written
// are turned into distance units per base unit (the plot engine's GetDistanceUnitPerBaseUnit)
// once every average is computed.
struct ModelSavingUnits {
  float DistanceUnitPerMeter = 1;    // as Read1DVelocityFile takes it
  float DistanceUnitPerBaseUnit = 1;
  std::string DistanceDimension = "METER";
};

// One layer of a model (top at point 2i - 1, bottom at point 2i): the depth of its bottom, its
// thickness (scaled), its velocity (the mean of top and bottom) and the vrms or mean velocity
// from the surface down to its bottom (from unscaled thicknesses).
struct SavedModelLayer {
  float Bottom = 0;
  float Thickness = 0;
  float Velocity = 0;
  float Average = 0;
};

// The layers of `model` above its half-space, at most 100; averageMode as
// AddLayerToMeanVelocity takes it.
std::vector<SavedModelLayer> SavedModelLayers(const VelocityModel1D& model, int32_t averageMode,
                                              float distanceUnitPerBaseUnit);

// The formats of "save model" by item of its format group: 0 "depth-vrms", 1 "depth-mean",
// 2 "time-vrms", 3 "time-mean", 4 "time-interval".
inline constexpr int32_t DepthTimeTableFormatCount = 5;
struct DepthTimeTableFormat {
  const char* Caption;
  const char* Extension;
  int32_t AverageMode;
};
const DepthTimeTableFormat& DepthTimeTableFormatOf(int32_t item);

// The table of `model` in format `item`: the caption, a blank line, the model's two positions,
// then per layer its depth or two-way time and velocity (reals of width 12 with 4 decimals);
// "time-interval" writes each layer's top and bottom time with its interval velocity. A time
// that would divide by a velocity of 0 is refused with a message naming the layer: none then.
std::optional<std::string> DepthTimeTableText(const VelocityModel1D& model, int32_t item,
                                              float distanceUnitPerBaseUnit);

// The core block of `model` as number n of a core file: "CORE   n - dist.dim: <unit>", the
// position (width 10, 2 decimals), then a layer line per layer with its number, thickness,
// quality 1, mean and interval velocity.
std::string CoreBlockText(const VelocityModel1D& model, int32_t n, const ModelSavingUnits& units);

// Reads the 1D velocity file `fileName` into a model of its own and, when it was read, appends
// its core block number n to `coreText` (Read1DVelocityFile reports a file it cannot read).
void AppendCoreBlockFrom1DModelFile(const std::string& fileName, int32_t n, const ModelSavingUnits& units,
                                    std::string& coreText);

// Writes the core file `coreFileName` with one block for each file of `modelFiles` (full paths,
// numbered from 1). A file that cannot be written shows "error occured during saving core
// file" and leaves what stood there; false then.
bool WriteCoreFileOfModels(const std::string& coreFileName, const std::vector<std::string>& modelFiles,
                           const ModelSavingUnits& units);

// Writes the 2D velocity model file `fileName` listing `names`. A file that cannot be written
// shows "error occured during saving 2D-model files" and leaves what stood there; false then.
bool WriteTwoDModelFile(const std::string& fileName, const std::vector<std::string>& names);

// The names of a 2D model from the 1D velocity files chosen (full paths, in any order): the first
// 500 ("max.number of 1D-files reached - truncated to 500" beyond), without folder, upper-cased,
// cut to 80 characters and sorted.
std::vector<std::string> TwoDModelNamesOfChosenFiles(const std::vector<std::string>& chosen);

// A name typed for a file of the project holds neither a path separator nor "..": any other is
// refused with "invalid filename <name> - please enter a name without folder".
bool AcceptTypedFileName(const std::string& name);

}  // namespace velocity
