/*
 * Builds the table as text in memory and hands it to an atomic writer in blocks. Each row samples
 * the requested layers at one x, and a sample blends the nearest points to its left and right.
 * Header and row must keep the same column order, layer by layer: depth, altitude if the model's
 * flag is set, then the parameter. The target file changes only with the commit at the very end.
 */
#include "modelling/ModelCsvTable.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "modelling/LayerSearch.h"
#include "platform/AtomicFileWriter.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"

namespace modelling {
namespace {

// A boundary at one position: its depth, the parameter below it and its altitude, all 0 where
// the boundary does not reach the position.
struct BoundaryAt {
  float Depth = 0, Value = 0, Altitude = 0;
};

// An index of 0 from either search means no point on that side, as points count from 1. `at`
// starts as zeros and is filled only where the boundary reaches x, so an unreached boundary gives
// altitude 0 and not the reference itself.
BoundaryAt SampleBoundary(const TModelRecord& model, float x, int32_t layer) {
  constexpr float OnPoint = 1e-6F;
  const TLayerRecord& l = model.Layers[layer];
  const int32_t left = FindLayerPointLeftOf(model, x, layer);
  const int32_t right = FindLayerPointRightOf(model, x, layer);
  const float reference = model.AltitudeReference;
  BoundaryAt at;
  const auto take = [&](const TLayerPoint& p) {
    at.Value = p.Par[1];
    at.Depth = p.Z;
    at.Altitude = reference - at.Depth;
  };
  // With a neighbour on one side only, x is at or past an end of the boundary. Its values count
  // only within OnPoint of that end; farther out nothing is extrapolated.
  if (left > 0 && right == 0) {
    if (std::abs(x - l.Points[left].X) <= OnPoint) take(l.Points[left]);
  } else if (right > 0 && left == 0) {
    if (std::abs(x - l.Points[right].X) <= OnPoint) take(l.Points[right]);
  } else if (left > 0 && right > 0) {
    const TLayerPoint& a = l.Points[left];
    const TLayerPoint& b = l.Points[right];
    const float dl = std::abs(x - a.X);
    const float dr = std::abs(x - b.X);
    const float n = dl + dr;
    if (n > 0) {
      // Each weight is the other point's share of the distance. For points at X 10 and 20 and x =
      // 12, dl is 2, dr 8 and n 10, so the weights are 0.8 and 0.2; depths 5 and 10 blend to 6.
      const float wl = (n - dl) / n;
      const float wr = (n - dr) / n;
      at.Value = wl * a.Par[1] + wr * b.Par[1];
      at.Depth = wl * a.Z + wr * b.Z;
      at.Altitude = reference - at.Depth;
    }
  }
  return at;
}

// The header line.
std::string ModelCsvHeader(bool altitude, int32_t layers) {
  std::string text = "position ,depth surface";
  if (altitude) text += ",altitude surface";
  text += ",velocity layer 1";
  // A boundary is named after the layer above it, its parameter after the layer below. Two layers
  // without altitude give "position ,depth surface,velocity layer 1,depth layer 1,velocity layer
  // 2".
  for (int32_t i = 2; i <= layers; ++i) {
    const std::string above = std::to_string(i - 1);
    text += ",depth layer " + above;
    if (altitude) text += ",altitude layer " + above;
    text += ",velocity layer " + std::to_string(i);
  }
  return text + "\r\n";
}

// The row of position x.
void AppendModelCsvRow(std::string& text, const TModelRecord& model, float x, int32_t layers) {
  const bool altitude = model.Altitude != 0;
  const int width = shell::GlobalSettings.PickPlaces;
  const int decimals = shell::GlobalSettings.PickDecimalPlaces;
  shell::AppendFixedField(text, x, width, decimals);
  float surface = 0;
  for (int32_t i = 1; i <= layers; ++i) {
    const BoundaryAt at = SampleBoundary(model, x, i);
    if (i == 1) surface = at.Depth;
    text += ',';
    if (altitude) {
      // Depth 0 stands for a boundary that does not reach x and is replaced by the surface, so the
      // difference is 0 and not minus the surface. With the surface at 3, a depth of 8 is written
      // as 5 and a depth of 0 as 0.
      const float depth = at.Depth == 0 ? surface : at.Depth;
      shell::AppendFixedField(text, depth - surface, width, decimals);
      text += ',';
      shell::AppendFixedField(text, at.Altitude, width, decimals);
    } else {
      shell::AppendFixedField(text, at.Depth, width, decimals);
    }
    text += ',';
    shell::AppendFixedField(text, at.Value, width, decimals);
  }
  text += "\r\n";
}

}  // namespace

bool WriteModelCsvTable(const TModelRecord& model, float increment, int32_t layers, const std::string& path) {
  platform::AtomicFileWriter out;
  if (!out.Begin(path)) return false;
  platform::BinaryFile& file = out.File().Bytes();
  std::string text = ModelCsvHeader(model.Altitude != 0, layers);
  const float xMin = model.XMin;
  // The start counts as a position too: a range of 10 with increment 4 gives trunc(2.5) + 1 = 3
  // rows, at offsets 0, 4 and 8.
  const auto positions = static_cast<int64_t>(std::trunc((model.XMax - xMin) / increment)) + 1;
  constexpr std::size_t Block = 1 << 16;
  for (int64_t k = 1; k <= positions; ++k) {
    // x is computed afresh from k, so rounding errors of the increment do not add up over a long
    // table.
    AppendModelCsvRow(text, model, xMin + static_cast<float>(k - 1) * increment, layers);
    if (text.size() >= Block) {
      if (!file.Write(text)) return false;
      text.clear();
    }
  }
  return file.Write(text) && out.Commit();
}

}  // namespace modelling
