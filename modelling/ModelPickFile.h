#pragma once
// Picks of vertical-incidence reflections made from the layer model: down every raster column of
// the shown range, the first node of each new layer is picked with the two-way travel time (or
// the depth) from the model top to the bottom of that node. The model's parameter raster (.FDP)
// gives the velocities, its layer raster (.FDI) the layers; the picks go into a pick file that
// the data windows lay over a profile.
#include <cstdint>
#include <string>

#include "modelling/FDParameters.h"
#include "pickfiles/PickRecord.h"

namespace modelling {

// The raster of the picks over the shown range x xMin..xMax, z zMin..zMax: `columns` intervals
// across (the pixels of the picture's plot area), square cells of (xMax - xMin) / (columns + 1),
// NZ = round((zMax - zMin) / DeltaX) - 1, SourceType -1, the other fields 0.
TFDParameterRecord ModelPickRaster(float xMin, float xMax, float zMin, float zMax, int32_t columns, int32_t modelType);

struct ModelPickRequest {
  std::string ParameterRaster;  // <model>.FDP: permittivities, or velocities in m/s
  std::string LayerRaster;      // <model>.FDI: the layer number of every node
  TFDParameterRecord Raster;    // the grid both rasters were written on
  bool Topography = false;      // layer 1 is the topography: the air above it counts as layer 0
  bool Depths = false;          // the depth of the node's bottom instead of the two-way time
};

// Fills `picks` (emptied first) with one pick per layer change of the columns 1..NX (the last
// column, NX + 1, is read but not picked): distance XMin + (column - 1) * DeltaX as source,
// receiver and distance, the time (or depth) summed down to the bottom of the node, the node's
// velocity (2 for depths) as amplitude, the column as trace number and the new layer as code.
// Without topography layer 1 gives no pick; with it the air above (layer 0, in seismic models
// a velocity within 0.01 of 1) does not, and the first node below it does. The velocities are
// 0.3 / sqrt(permittivity) m/ns for the electromagnetic model types and m/ms from type 5 on.
// The header gets the time unit of the model type and the distance unit of the settings.
// A raster that cannot be opened gives "error during assigning raster files", one that ends
// early or holds no number "error during reading rasterfile " + its name, a grid without nodes
// "number of grid points or rasterincrement <= 0"; false then.
bool CollectModelPicks(const ModelPickRequest& request, picks::TotalLineGraphRecord& picks);

}  // namespace modelling
