#pragma once
// One raster column of the model: the three physical parameters and the layer (record) number
// of the nodes iz = 0..NZ below x, with the fluctuations of the random layers and the transition
// zones. Columns depend on nothing but the model and their own fluctuation records, so the
// rasteriser computes many of them at once.
#include <cstdint>
#include <span>
#include <vector>

#include "modelling/ModelRecord.h"
#include "modelling/RasterBoundaries.h"

namespace modelling {

// A random layer of the call and the ratios of its variances of parameters 2 and 3 to that of
// parameter 1 (0 when that variance is not positive).
struct RandomLayerEntry {
  int32_t Record = 0;
  double Ratio2 = 0;
  double Ratio3 = 0;
};

// The layers of `model` marked as random layers (RandomLayer 1), in record order.
std::vector<RandomLayerEntry> RandomLayersOf(const TModelRecord& model);

// What every column of one rasterisation shares.
struct RasterColumnSetup {
  const TModelRecord* Model = nullptr;
  double XMin = 0, XMax = 0, ZMin = 0, DeltaX = 0, DeltaZ = 0;
  int32_t NZ = 0;
  int32_t ModelType = 0;
  int32_t SourceType = 0;
  bool NetworkVelocities = false;     // parameters for the network ray tracer: undefined and air 0
  bool AirWithoutParameters = false;  // air nodes 0 (the other ray tracers)
  bool PictureLayers = false;         // the layer of every node drawn into the layer picture
  bool TransitionZones = false;       // some layer has a transition zone
  // The random layers in record order; empty: no fluctuations.
  std::vector<RandomLayerEntry> RandomLayers;
};

// The nodes of one column: buffers of NZ + 2 entries, node iz at index iz.
struct RasterColumn {
  std::vector<float> V1, V2, V3;  // physical parameters 1..3
  std::vector<float> VI;          // layer record number
  // The record whose colour a node takes in the layer picture; -1 for air nodes and when no
  // picture is drawn.
  std::vector<int16_t> PictureLayer;
  double X = 0;  // x of the column, at most XMax
  RasterParameterWarnings Warnings;
  BoundaryList Boundaries;  // scratch
};

// Sizes the buffers for `setup` (all values 0).
void PrepareRasterColumn(const RasterColumnSetup& setup, RasterColumn& column);

// Column ix: the nodes walked from the top, passing at most one boundary per node (a node at a
// boundary's depth lies below it), the parameters continued downward with the gradients from the
// boundary's depth; nodes more than half a node above the top boundary are air ((0, 1, 0)
// electromagnetic, (1, 0.5, 1) seismic, zeros for the ray tracers). Nodes of record 0 (a column
// no boundary reaches) get the air values. Then the transition zones and the fluctuations of the
// random layers 2..n. `fluctuations` holds the column's record of every random layer's
// fluctuation file, NZ + 1 values each.
void RasterizeColumn(const RasterColumnSetup& setup, int32_t ix, std::span<const float* const> fluctuations,
                     RasterColumn& column);

// The limits every fluctuated permittivity or seismic velocity keeps: electromagnetic 1..81,
// seismic at least 1; radar velocities have none.
double LimitFluctuatedParameter(double value, int32_t modelType);

// Ramps the three parameters linearly across the upper boundary of every layer with a
// transition zone: over h nodes on either side, h = round(size / DeltaZ) div 2, cut so that the
// zone stays within the two layers.
void SmoothTransitionZones(const RasterColumnSetup& setup, RasterColumn& column);

// Adds the fluctuations of random layer m (0-based index into RandomLayers, m >= 1) to the nodes
// of its layer at column ix (x not limited to XMax here), with the limits of parameter 1 for
// every node and parameter 3 never below 0.
void AddFurtherFluctuations(const RasterColumnSetup& setup, std::size_t m, int32_t ix, const float* fluctuation,
                            RasterColumn& column);

}  // namespace modelling
