/*
 * Turns the boundaries of a layer show into the text of a model file. ExportLayerShowAsModelFile
 * reads the records twice: CountAndThin first counts the picked positions per layer and fixes a
 * thinning step, then a second pass stores the kept points in a ModelLayers. ModelText writes
 * these points as lines, asking VelocityBelow for each velocity under the surface. A layer show
 * holds the velocity above a boundary while the model wants the one below it, so a boundary's
 * velocity is taken from the next deeper one.
 */
#include "picks/LayerShowModelExport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "pickfiles/LayerShowFile.h"
#include "pickfiles/LayerShowIo.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"

namespace picks {
namespace {

constexpr int32_t kModelLayers = 500;
constexpr int32_t kModelPoints = 250;
constexpr int32_t kKeptPositions = 248;  // a boundary picked at more positions is thinned

struct ModelPoint {
  double x = 0;
  float depth = 0;
  float velocity = 0;
};

// The boundaries of the model: per model layer 1..500 its points 1..250 and how many it has.
struct ModelLayers {
  std::vector<std::array<ModelPoint, kModelPoints + 1>> points =
      std::vector<std::array<ModelPoint, kModelPoints + 1>>(kModelLayers + 1);
  std::array<int32_t, kModelLayers + 1> pointCount{};
  // True for a layer that has no time at any position; VelocityBelow steps over such layers.
  std::array<bool, kModelLayers + 1> missing{};
};

std::string Real(double value) { return shell::ScientificField(value, 14); }

// How many positions each layer (1..100) has a time at, and the thinning step that keeps at
// most 250 of them.
void CountAndThin(LayerShowReader& reader, bool pinchedOut, ModelLayers& model,
                  std::array<int32_t, LayerShowLayers + 1>& step) {
  std::array<int64_t, LayerShowLayers + 1> count{};
  LayerShowRecord record;
  for (int64_t i = 1; reader.ReadRecord(i, record); ++i)
    for (std::size_t k = 1; k <= static_cast<std::size_t>(LayerShowLayers); ++k)
      if (record.Layers[k].Time != 0) {
        ++count[k];
        model.missing[k] = false;
      }
  int32_t largest = 1;
  for (std::size_t k = 1; k <= static_cast<std::size_t>(LayerShowLayers); ++k) {
    step[k] = 1;
    if (count[k] > kKeptPositions) {
      // With 600 positions the step is 599 / 250 + 1 = 3, which keeps about 200 points. With 500
      // it starts at 2, which would still give 250 points, more than 248, so it is raised to 3.
      step[k] = static_cast<int32_t>((count[k] - 1) / kModelPoints + 1);
      if (count[k] / step[k] > kKeptPositions) ++step[k];
    }
    largest = std::max(largest, step[k]);
  }
  // With one common step an index means the same position in every layer, which VelocityBelow
  // relies on when it looks at point i of several layers.
  if (pinchedOut) step.fill(largest);
}

// The velocity beneath point i (at x) of model layer k: that of the next present layer below,
// else the depth-axis velocity. False when the point is left out (a pinched-out point).
bool VelocityBelow(const ModelLayers& model, int32_t k, int32_t i, const ModelExportRequest& request, float& v) {
  const double x = model.points[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)].x;
  v = request.DepthAxisVelocity;
  int32_t below = k + 1;
  while (below <= kModelLayers && model.missing[static_cast<std::size_t>(below)]) ++below;
  if (!request.PinchedOutLayers) {
    if (k < kModelLayers - 1 && below <= kModelLayers) {
      const auto& layer = model.points[static_cast<std::size_t>(below)];
      const int32_t n = model.pointCount[static_cast<std::size_t>(below)];
      // Layers thinned with different steps do not share indices, so the point nearest in x is
      // searched; on a tie the earlier one stands.
      double nearest = -1;
      for (int32_t j = 1; j <= n; ++j) {
        const double distance = std::fabs(layer[static_cast<std::size_t>(j)].x - x);
        if (nearest < 0 || distance < nearest) {
          nearest = distance;
          v = layer[static_cast<std::size_t>(j)].velocity;
        }
      }
    }
    return true;
  }
  // A point that was not stored still has x = 0, which marks the place where layer k is pinched
  // out.
  if (x == 0) return false;
  // Deeper layers that are pinched out at this index have velocity 0 there and are passed over.
  while (below <= kModelLayers && model.points[static_cast<std::size_t>(below)][static_cast<std::size_t>(i)].velocity == 0)
    ++below;
  if (below <= kModelLayers) {
    const float found = model.points[static_cast<std::size_t>(below)][static_cast<std::size_t>(i)].velocity;
    if (found > 0) v = found;
  }
  return true;
}

std::string ModelText(const ModelLayers& model, const ModelExportRequest& request) {
  std::string text;
  int32_t first = 1;
  while (first <= kModelLayers && model.pointCount[static_cast<std::size_t>(first)] == 0) ++first;
  if (first <= kModelLayers) {
    const auto& surface = model.points[static_cast<std::size_t>(first)];
    // The topmost boundary with points also supplies the surface: its positions at depth 0, with
    // its own velocity as that of the first layer.
    for (int32_t i = 1; i <= model.pointCount[static_cast<std::size_t>(first)]; ++i) {
      const ModelPoint& p = surface[static_cast<std::size_t>(i)];
      text += "1  " + Real(p.x) + " " + Real(0) + " " + Real(p.velocity) + "\r\n";
    }
  }
  for (int32_t k = 1; k < kModelLayers; ++k) {
    const auto& layer = model.points[static_cast<std::size_t>(k)];
    for (int32_t i = 1; i <= model.pointCount[static_cast<std::size_t>(k)]; ++i) {
      float v = 0;
      if (!VelocityBelow(model, k, i, request, v)) continue;
      const ModelPoint& p = layer[static_cast<std::size_t>(i)];
      // The surface has taken number 1, so layer k is written as boundary k + 1.
      text += std::to_string(k + 1) + " " + Real(p.x) + " " + Real(p.depth) + " " + Real(v) + "\r\n";
    }
  }
  return text;
}

}  // namespace

bool ExportLayerShowAsModelFile(const ModelExportRequest& request, std::string& modelName) {
  if (modelName.empty()) return false;
  modelName = shell::Globals.ProjectDir + "/ASCII/" + modelName + ".mod";
  LayerShowReader reader;
  if (reader.Open(request.LayerShowFile) == LayerShowOpenResult::Unreadable) {
    platform::ShowError("error during opening layershow-file " + request.LayerShowFile);
    return false;
  }
  const LayerShowHeader header = reader.Header();
  shell::FileHeader.DistanceDimension = header.DistanceDimension;

  ModelLayers model;
  model.missing.fill(true);
  std::array<int32_t, LayerShowLayers + 1> step{};
  CountAndThin(reader, request.PinchedOutLayers, model, step);

  std::array<int64_t, LayerShowLayers + 1> count{};
  int32_t lastStored = 0;
  LayerShowRecord record;
  for (int64_t r = 1; reader.ReadRecord(r, record); ++r) {
    const double x = header.StartPosition + record.Position;
    for (std::size_t k = 1; k <= static_cast<std::size_t>(LayerShowLayers); ++k) {
      const LayerEntry& entry = record.Layers[k];
      // With pinched-out layers a record counts whether or not it has a time, so that the index
      // depends on the record alone; otherwise only records with a time count.
      if (request.PinchedOutLayers) ++count[k];
      if (entry.Time == 0) continue;
      if (!request.PinchedOutLayers) ++count[k];
      const int64_t j = count[k] / step[k];
      // With step 2, position 1 fills point 1 (0 clamped to 1), positions 2 and 3 are skipped
      // here, and 4 and 5 both go to point 2, where 5 remains.
      if (count[k] != 1 && j == 1) continue;
      const auto index = static_cast<int32_t>(std::clamp<int64_t>(j, 1, kModelPoints));
      model.points[k][static_cast<std::size_t>(index)] = {x, entry.Depth, entry.Velocity};
      model.pointCount[k] = index;
      lastStored = static_cast<int32_t>(k);
    }
  }

  // The bottom of the layer-show image as a boundary under the last one stored.
  if (!request.DefaultVelocity && lastStored > 0 && lastStored < kModelLayers) {
    const auto b = static_cast<std::size_t>(lastStored);
    const auto n = static_cast<int32_t>(std::min<int64_t>(count[b] / step[b], kModelPoints));
    if (n > 0) {
      for (int32_t i = 1; i <= n; ++i) {
        const ModelPoint& p = model.points[b][static_cast<std::size_t>(i)];
        // VelocityBelow later finds this copied velocity for the last boundary, so the layer down
        // to the image bottom goes on with the velocity of the layer above it.
        model.points[b + 1][static_cast<std::size_t>(i)] = {p.x, request.BottomDepth, p.velocity};
      }
      model.pointCount[b + 1] = model.pointCount[b];
      model.missing[b + 1] = false;
    }
  }

  if (platform::WriteFileAtomically(modelName, ModelText(model, request)) != 0) {
    platform::ShowError("error during opening output-file " + modelName);
    return false;
  }
  return true;
}

}  // namespace picks
