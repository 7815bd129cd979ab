/*
 * Fills one raster column with three parameters and a layer number per node, walking down through
 * the sorted boundaries. PrepareRasterColumn must size the buffers first, as the walk writes by
 * index. RasterizeColumn carries the current layer's values from node to node and adds the first
 * random layer's fluctuations. SmoothTransitionZones then reads the layer numbers left in VI, and
 * AddFurtherFluctuations repeats the walk for a further random layer, using the boundary list kept
 * in the column.
 */
#include "modelling/RasterColumn.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace modelling {
namespace {

// The parameters P[1..3] and gradients G[1..3] of the layer a column walk is in.
struct CurrentLayerValues {
  float P[4] = {};
  float G[4] = {};
};

void FetchLayerValues(const RasterColumnSetup& setup, int32_t record, double x, RasterParameterWarnings& warnings,
                      CurrentLayerValues& values) {
  const TLayerRecord& layer = setup.Model->Layers[record];
  if (setup.ModelType == 12) {
    // SH models carry no parameter 1.
    values.P[1] = values.G[1] = 0;
  } else {
    InterpolateBoundaryParameter(layer, 1, x, setup.ModelType, setup.NetworkVelocities, warnings, values.P[1],
                                 values.G[1]);
  }
  if (setup.SourceType != -1 || setup.ModelType == 12) {
    for (int32_t j = 2; j <= 3; ++j)
      InterpolateBoundaryParameter(layer, j, x, setup.ModelType, setup.NetworkVelocities, warnings, values.P[j],
                                   values.G[j]);
  } else {
    values.P[2] = values.G[2] = values.P[3] = values.G[3] = 0;
  }
}

// The gradients are left as they are; they do not act on air nodes because the walk sets zref to
// the node itself.
void SetAirValues(const RasterColumnSetup& setup, CurrentLayerValues& values) {
  const bool electromagnetic = setup.ModelType < 10;
  values.P[1] = electromagnetic ? 0.0F : 1.0F;
  values.P[2] = electromagnetic ? 1.0F : 0.5F;
  values.P[3] = electromagnetic ? 0.0F : 1.0F;
  if (setup.NetworkVelocities || setup.AirWithoutParameters) values.P[1] = values.P[2] = values.P[3] = 0;
}

float NonNegative(double value) { return static_cast<float>(value < 0 ? 0.0 : value); }

int32_t NodeLayer(const RasterColumn& column, int32_t iz) {
  return static_cast<int32_t>(std::nearbyint(column.VI[static_cast<std::size_t>(iz)]));
}

bool HasTransitionZone(const TModelRecord& model, int32_t record) {
  return record >= 1 && record <= MaxLayers && model.Layers[record].TransitionZone == 1;
}

}  // namespace

std::vector<RandomLayerEntry> RandomLayersOf(const TModelRecord& model) {
  std::vector<RandomLayerEntry> list;
  for (int32_t r = 1; r <= MaxLayers; ++r) {
    const TLayerRecord& layer = model.Layers[r];
    if (layer.RandomLayer != 1) continue;
    const double variance = layer.RandomPar1;
    RandomLayerEntry entry;
    entry.Record = r;
    if (variance > 0) {
      // With RandomPar1 = 4 and RandomPar2 = 2 the ratio is 0.5, so a fluctuation of 3 in
      // parameter 1 adds 1.5 to parameter 2.
      entry.Ratio2 = layer.RandomPar2 / variance;
      entry.Ratio3 = layer.RandomPar3 / variance;
    }
    list.push_back(entry);
  }
  return list;
}
void PrepareRasterColumn(
const RasterColumnSetup& setup, RasterColumn& column) {
  const auto size = static_cast<std::size_t>(setup.NZ) + 2;
  for (std::vector<float>* buffer : {&column.V1, &column.V2, &column.V3, &column.VI}) buffer->assign(size, 0.0F);
  column.PictureLayer.assign(size, -1);
}

double LimitFluctuatedParameter(double value, int32_t modelType) {
  if (modelType < 5) return std::clamp(value, 1.0, 81.0);
  if (modelType >= 10) return std::max(value, 1.0);
  return value;
}

void RasterizeColumn(const RasterColumnSetup& setup, int32_t ix, std::span<const float* const> fluctuations,
                     RasterColumn& column) {
  double x = setup.XMin + ix * setup.DeltaX;
  if (x > setup.XMax) x = setup.XMax;
  column.X = x;
  column.Warnings = {};
  BoundaryList& list = column.Boundaries;
  ComputeBoundaryDepthsAtX(*setup.Model, x, list);
  // The air test takes a top boundary above the raster's top as lying at it.
  const double top = std::max(static_cast<double>(list.Depth[0]), setup.ZMin);
  double zref = list.Depth[0];
  double nextDepth = list.Depth[1];
  int32_t k = 1;
  CurrentLayerValues values;
  FetchLayerValues(setup, list.Record[0], x, column.Warnings, values);

  const bool random = !setup.RandomLayers.empty() && !fluctuations.empty();
  const float* first = random ? fluctuations[0] : nullptr;
  const int32_t firstRecord = random ? setup.RandomLayers[0].Record : -1;
  const double ratio2 = random ? setup.RandomLayers[0].Ratio2 : 0.0;
  const double ratio3 = random ? setup.RandomLayers[0].Ratio3 : 0.0;

  for (int32_t iz = 0; iz <= setup.NZ; ++iz) {
    const auto node = static_cast<std::size_t>(iz);
    const double z = setup.ZMin + iz * setup.DeltaZ;
    // With boundaries at 0, 1.2 and 1.4 and nodes at 0, 1, 2, 3, node 2 passes only the boundary
    // at 1.2 and node 3 the one at 1.4.
    if (z >= nextDepth) {
      zref = nextDepth;
      ++k;
      nextDepth = k < BoundaryRecordCount ? static_cast<double>(list.Depth[static_cast<std::size_t>(k)])
                                          : std::numeric_limits<double>::infinity();
      FetchLayerValues(setup, list.Record[static_cast<std::size_t>(k - 1)], x, column.Warnings, values);
    } else if (values.P[1] == 1 || values.P[1] == 0) {
      // SetAirValues overwrites values, so the layer's own must be fetched again below the air. A
      // P[1] of 0 or 1 is the sign of that; a layer that really has such a value is fetched again
      // with the same result.
      FetchLayerValues(setup, list.Record[static_cast<std::size_t>(k - 1)], x, column.Warnings, values);
    }
    const int32_t layer = list.Record[static_cast<std::size_t>(k - 1)];
    // With ZMin = 0, DeltaZ = 1 and a top boundary at 3.2 the limit is 2.7: nodes 0 to 2 are air
    // and node 3 is in the layer.
    if (z < top - setup.DeltaZ / 2) {
      zref = z;
      SetAirValues(setup, values);
      column.PictureLayer[node] = -1;
    } else {
      column.PictureLayer[node] = setup.PictureLayers ? static_cast<int16_t>(layer) : int16_t{-1};
    }
    if (layer <= 0) {
      // A column no boundary reaches: its nodes hold the air values of the walk.
      column.V1[node] = values.P[1];
      column.V2[node] = values.P[2];
      column.V3[node] = values.P[3];
      column.VI[node] = 0;
      continue;
    }
    const double below = z - zref;
    double v1 = values.P[1] > 0 ? values.P[1] + below * values.G[1] : 0.0;
    double v2 = values.P[2] + below * values.G[2];
    double v3 = values.P[3] + below * values.G[3];
    if (random) {
      const double f = first[iz];
      if (v1 > 0) {
        if (layer == firstRecord) v1 += f;
        // The limits apply to every node with a positive v1, in or out of the random layer, while
        // the fluctuation goes only to nodes of that layer.
        v1 = LimitFluctuatedParameter(v1, setup.ModelType);
      }
      if (layer == firstRecord) {
        v2 += f * ratio2;
        v3 += f * ratio3;
      }
    }
    column.V1[node] = NonNegative(v1);
    column.V2[node] = NonNegative(v2);
    column.V3[node] = NonNegative(v3);
    // Air nodes get the number of the top layer too, so the surface is no layer change for
    // SmoothTransitionZones.
    column.VI[node] = static_cast<float>(layer);
  }
  // The ramps come before the further fluctuations because they replace the nodes of a zone and
  // would wipe them out there; the first random layer's fluctuations are already in and give way
  // to the ramp.
  if (setup.TransitionZones) SmoothTransitionZones(setup, column);
  if (random)
    for (std::size_t m = 1; m < setup.RandomLayers.size() && m < fluctuations.size(); ++m)
      AddFurtherFluctuations(setup, m, ix, fluctuations[m], column);
}

void SmoothTransitionZones(const RasterColumnSetup& setup, RasterColumn& column) {
  const int32_t nz = setup.NZ;
  int32_t above = NodeLayer(column, 0);
  int32_t runStart = 1;
  for (int32_t i = 1; i <= nz; ++i) {
    const int32_t layer = NodeLayer(column, i);
    if (layer != above && HasTransitionZone(*setup.Model, layer)) {
      const double size = setup.Model->Layers[layer].TransitionZoneSize;
      // A size of 5 with DeltaZ = 1 gives 5 div 2 = 2 nodes on either side.
      int32_t h = static_cast<int32_t>(std::nearbyint(size / setup.DeltaZ)) / 2;
      int32_t end = i + 1;
      while (end <= nz && NodeLayer(column, end) == layer) ++end;
      if (end > nz) end = nz;
      // Keeps the ramp within the layer above: for i = 10 and runStart = 8, h = 2 is cut to 1. The
      // next cut does the same below, and an h of 0 or less means no ramp.
      if (i - runStart - h < 1) h = i - runStart - 1;
      if (end - i - h < 1) h = end - i - 1;
      if (h > 0) {
        for (std::vector<float>* v : {&column.V1, &column.V2, &column.V3}) {
          // Both ends are read before the loop overwrites them. With 10 above, 20 below and h = 2
          // the step is 2.5 and the five nodes become 10, 12.5, 15, 17.5 and 20.
          const double upper = (*v)[static_cast<std::size_t>(i - 1)];
          const double lower = (*v)[static_cast<std::size_t>(i)];
          const double step = (lower - upper) / (2.0 * h);
          for (int32_t j = i - h; j <= i + h; ++j)
            (*v)[static_cast<std::size_t>(j)] = static_cast<float>(upper + step * (h + j - i));
        }
      }
    }
    // Must follow the zone, whose cut needs the start of the layer above.
    if (layer != above) runStart = i;
    above = layer;
  }
}

void AddFurtherFluctuations(const RasterColumnSetup& setup, std::size_t m, int32_t ix, const float* fluctuation,
                            RasterColumn& column) {
  const double x = setup.XMin + ix * setup.DeltaX;
  BoundaryList& list = column.Boundaries;
  // The list left by RasterizeColumn holds for column.X; it is computed again only when XMax cut
  // that x.
  if (x != column.X) ComputeBoundaryDepthsAtX(*setup.Model, x, list);
  const RandomLayerEntry& entry = setup.RandomLayers[m];
  int32_t k = 1;
  double nextDepth = list.Depth[1];
  for (int32_t iz = 0; iz <= setup.NZ; ++iz) {
    const auto node = static_cast<std::size_t>(iz);
    const double z = setup.ZMin + iz * setup.DeltaZ;
    // The stepping must match that of RasterizeColumn, or fluctuations would land in nodes of a
    // neighbouring layer.
    if (z >= nextDepth) {
      ++k;
      nextDepth = k < BoundaryRecordCount ? static_cast<double>(list.Depth[static_cast<std::size_t>(k)])
                                          : std::numeric_limits<double>::infinity();
    }
    const bool inLayer = list.Record[static_cast<std::size_t>(k - 1)] == entry.Record;
    const double f = fluctuation[iz];
    if (column.V1[node] > 0) {
      double v1 = column.V1[node];
      if (inLayer) v1 += f;
      column.V1[node] = static_cast<float>(LimitFluctuatedParameter(v1, setup.ModelType));
    }
    if (inLayer) {
      column.V2[node] = static_cast<float>(column.V2[node] + f * entry.Ratio2);
      column.V3[node] = static_cast<float>(column.V3[node] + f * entry.Ratio3);
    }
    column.V3[node] = std::max(column.V3[node], 0.0F);
  }
}

}  // namespace modelling
