/*
 * Turns a 1D velocity model into text and writes lists and core files. SavedModelLayers reduces
 * the model's point pairs to layers with running averages, and both the depth or time tables and
 * the core blocks are formatted from those layers. Core files and 2D model lists are built whole
 * in memory and then written in one atomic step. The table text is handed back to the caller
 * instead of being written here. No state is kept between calls.
 */
#include "velocity/VelocityModelSaving.h"

#include <algorithm>
#include <array>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/text/FieldTexts.h"
#include "shell/text/TextRoutines.h"
#include "velocity/CoreData.h"
#include "velocity/VelocityTraces.h"

namespace velocity {
namespace {

// Characters of a name in a 2D model file.
constexpr size_t SavedModelNameLength = 80;

// The row number is the item number, and DepthTimeTableText also tests items 2, 3 and 4 by number,
// so rows cannot be reordered alone. The mode of "time-interval" has no effect on its table, which
// does not use the averages.
constexpr std::array<DepthTimeTableFormat, DepthTimeTableFormatCount> kTableFormats = {{
    {"depth-vrms", ".DEPTH_VRMS", RmsVelocityMode},
    {"depth-mean", ".DEPTH_MEAN", AverageVelocityMode},
    {"time-vrms", ".TIME_VRMS", RmsVelocityMode},
    {"time-mean", ".TIME_MEAN", AverageVelocityMode},
    {"time-interval", ".TIME_VEL", RmsVelocityMode},
}};
constexpr int32_t kTimeIntervalItem = 4;

std::string TableReal(double value) { return shell::FixedField(value, 12, 4); }

std::string TableLine(double first, double second) { return TableReal(first) + " " + TableReal(second) + "\r\n"; }

// `layer` counts from 0 and is shown counted from 1. Returning nullopt lets the caller report and
// give up in one statement.
std::nullopt_t RefuseZeroVelocity(const std::string& what, size_t layer) {
  platform::ShowError(what + " 0 in layer " + std::to_string(layer + 1) + " - the table is not saved");
  return std::nullopt;
}

}  // namespace

std::vector<SavedModelLayer> SavedModelLayers(const VelocityModel1D& model, int32_t averageMode,
                                              float distanceUnitPerBaseUnit) {
  std::vector<SavedModelLayer> layers;
  float totalTime = 0, intervalTime = 0, mean = 0, sum = 0;
  const int32_t count = std::min(model.Count, MaxVelocityPoints);
  // k is the bottom point of layer i and must lie below Count, the top of the half-space: Count 5
  // gives the layers ending at points 2 and 4, Count 2 or less gives none.
  for (int32_t i = 1, k = 2; k < count && i <= MaxSavedModelLayers; ++i, k += 2) {
    SavedModelLayer layer;
    layer.Bottom = model.Depths[k];
    layer.Velocity = (model.Velocities[k] + model.Velocities[k - 1]) / 2;
    // The first layer is measured from depth 0, whatever depth point 1 holds; later layers are
    // measured from their own top point.
    const float thickness = i == 1 ? model.Depths[2] : model.Depths[k] - model.Depths[k - 1];
    // The totals carry over from layer to layer, so the layers must be added from the surface
    // downwards.
    AddLayerToMeanVelocity(layer.Velocity, thickness, totalTime, intervalTime, mean, sum, averageMode);
    layer.Average = mean;
    layer.Thickness = thickness * distanceUnitPerBaseUnit;
    layers.push_back(layer);
  }
  return layers;
}

const DepthTimeTableFormat& DepthTimeTableFormatOf(int32_t item) {
  // An item outside the table takes the nearest row, so -1 gives row 0 and the index stays valid.
  return kTableFormats[static_cast<size_t>(std::clamp(item, 0, DepthTimeTableFormatCount - 1))];
}

std::optional<std::string> DepthTimeTableText(const VelocityModel1D& model, int32_t item,
                                              float distanceUnitPerBaseUnit) {
  const DepthTimeTableFormat& format = DepthTimeTableFormatOf(item);
  const std::vector<SavedModelLayer> layers = SavedModelLayers(model, format.AverageMode, distanceUnitPerBaseUnit);
  std::string text = std::string(format.Caption) + "\r\n \r\n" + TableReal(model.Position) +
                     TableReal(model.Position2) + "\r\n";
  const bool timeTable = item == 2 || item == 3;
  double top = 0;
  for (size_t i = 0; i < layers.size(); ++i) {
    const SavedModelLayer& layer = layers[i];
    if (item == kTimeIntervalItem) {
      if (layer.Velocity == 0) return RefuseZeroVelocity("velocity", i);
      // Two-way time through the layer, added to the time of its top. Thickness 10 at velocity
      // 2000 runs from 0 to 0.01; a next layer of 20 at 4000 runs from 0.01 to 0.02. The two lines
      // per layer make a step curve.
      const double bottom = top + 2.0 * layer.Thickness / layer.Velocity;
      text += TableLine(top, layer.Velocity) + TableLine(bottom, layer.Velocity);
      top = bottom;
    } else if (timeTable) {
      if (layer.Average == 0) return RefuseZeroVelocity("average velocity", i);
      text += TableLine(2.0 * layer.Bottom / layer.Average, layer.Average);
    } else {
      text += TableLine(layer.Bottom, layer.Average);
    }
  }
  return text;
}

std::string CoreBlockText(const VelocityModel1D& model, int32_t n, const ModelSavingUnits& units) {
  std::string text = "CORE " + shell::IntegerField(n, 3) + " - dist.dim: " + units.DistanceDimension + "\r\n" +
                     shell::FixedField(model.Position, 10, 2) + "\r\n";
  const std::vector<SavedModelLayer> layers =
      SavedModelLayers(model, AverageVelocityMode, units.DistanceUnitPerBaseUnit);
  for (size_t i = 0; i < layers.size(); ++i) {
    text += CoreLayerLineText(static_cast<int32_t>(i) + 1, layers[i].Thickness, 1, layers[i].Average,
                              layers[i].Velocity);
  }
  return text;
}

void AppendCoreBlockFrom1DModelFile(const std::string& fileName, int32_t n, const ModelSavingUnits& units,
                                    std::string& coreText) {
  VelocityModel1D model;
  if (Read1DVelocityFile(fileName, false, units.DistanceUnitPerMeter, model)) {
    coreText += CoreBlockText(model, n, units);
  }
}

bool WriteCoreFileOfModels(const std::string& coreFileName, const std::vector<std::string>& modelFiles,
                           const ModelSavingUnits& units) {
  std::string text;
  for (size_t i = 0; i < modelFiles.size(); ++i) {
    // The block number is the place in the list, not a count of blocks: if the second of three
    // files cannot be read, the blocks are numbered 1 and 3.
    AppendCoreBlockFrom1DModelFile(modelFiles[i], static_cast<int32_t>(i) + 1, units, text);
  }
  if (platform::WriteFileAtomically(coreFileName, text) == 0) return true;
  platform::ShowError("error occured during saving core file");
  return false;
}

bool WriteTwoDModelFile(const std::string& fileName, const std::vector<std::string>& names) {
  if (platform::WriteFileAtomically(fileName, TwoDModelListText(names)) == 0) return true;
  platform::ShowError("error occured during saving 2D-model files");
  return false;
}

std::vector<std::string> TwoDModelNamesOfChosenFiles(const std::vector<std::string>& chosen) {
  size_t count = chosen.size();
  if (count > static_cast<size_t>(MaxTwoDModelNames)) {
    platform::ShowWarning("max.number of 1D-files reached - truncated to " + std::to_string(MaxTwoDModelNames));
    // The cut comes before the sort, so the names kept are the first 500 in the order chosen, not
    // in the alphabet.
    count = MaxTwoDModelNames;
  }
  std::vector<std::string> names;
  names.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    // The folder is removed before the cut, so the 80 characters are spent on the file name alone.
    // Files of the same name from different folders give equal entries, which both stay in the
    // list.
    names.push_back(shell::UpperCaseText(platform::FileNameOfPath(chosen[i])).substr(0, SavedModelNameLength));
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool AcceptTypedFileName(const std::string& name) {
  // ".." is refused anywhere in the name, so "a..b" is turned down as well.
  if (name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos) return true;
  platform::ShowError("invalid filename " + name + " - please enter a name without folder");
  return false;
}

}  // namespace velocity
