/*
 * Reads a parameter raster and a layer raster of the same model in step, column by column, and
 * turns changes of the layer number down a column into picks. The travel time is summed node by
 * node, so a pick includes its own node and everything above it. Column count and column length
 * come from the request's grid and not from the files, so that grid has to match them. After a
 * reading error the picks collected so far remain in the result, without the header's units.
 */
#include "modelling/ModelPickFile.h"

#include <cmath>
#include <vector>

#include "modelling/ModellingState.h"
#include "modelling/RasterFileText.h"
#include "platform/Prompter.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/state/GlobalSettings.h"

namespace modelling {
namespace {

// Velocity of light in m/ns, which turns the rasters' relative permittivities into velocities.
constexpr double PickLightVelocity = 0.3;
// The first model type whose rasters hold velocities in m/s.
constexpr int32_t FirstVelocityModelType = 5;

// The velocity of a node of parameter `value`: m/ns, or m/ms for the velocity types; a value
// that is not positive stays as it is.
double NodeVelocity(double value, int32_t modelType) {
  // 2000 m/s become 2 m/ms here; in the line below a permittivity of 9 becomes 0.3 / 3 = 0.1 m/ns.
  if (modelType >= FirstVelocityModelType) return value * 0.001;
  return value > 0 ? PickLightVelocity / std::sqrt(value) : value;
}

}  // namespace

TFDParameterRecord ModelPickRaster(float xMin, float xMax, float zMin, float zMax, int32_t columns, int32_t modelType) {
  TFDParameterRecord fd{};
  fd.XMin = xMin;
  fd.XMax = xMax;
  fd.ZMin = zMin;
  fd.ZMax = zMax;
  fd.NX = columns;
  fd.NY = 0;
  // For x 0..100 and 99 columns the cell is 1 wide; z 0..50 then gives NZ = 50 - 1 = 49.
  fd.DeltaX = (xMax - xMin) / static_cast<float>(columns + 1);
  fd.DeltaZ = fd.DeltaX;
  // A range without positive width gives NZ 0 instead of a division by zero.
  fd.NZ = fd.DeltaX > 0 ? shell::RoundHalfEven((static_cast<double>(zMax) - zMin) / fd.DeltaX) - 1 : 0;
  fd.SourceType = -1;
  fd.ModelType = modelType;
  return fd;
}

bool CollectModelPicks(const ModelPickRequest& request, picks::TotalLineGraphRecord& picks) {
  picks = {};
  const TFDParameterRecord& fd = request.Raster;
  // Equal zMin and zMax give NZ -1 and are refused here. NX 0 passes, reads one column and picks
  // nothing.
  if (fd.NX < 0 || fd.NZ < 0) {
    platform::ShowError("number of grid points or rasterincrement <= 0");
    return false;
  }
  RasterColumnReader parameters, layers;
  if (!parameters.Open(request.ParameterRaster, RasterValueWidth) ||
      !layers.Open(request.LayerRaster, RasterValueWidth)) {
    platform::ShowError("error during assigning raster files");
    return false;
  }
  const int32_t modelType = fd.ModelType;
  const auto nodes = static_cast<std::size_t>(fd.NZ) + 1;
  std::vector<float> values(nodes), layerNumbers(nodes);
  for (int32_t column = 1; column <= fd.NX + 1; ++column) {
    if (!parameters.ReadColumn(values)) {
      platform::ShowError("error during reading rasterfile " + request.ParameterRaster);
      return false;
    }
    if (!layers.ReadColumn(layerNumbers)) {
      platform::ShowError("error during reading rasterfile " + request.LayerRaster);
      return false;
    }
    if (column > fd.NX) break;
    const double x = static_cast<double>(fd.XMin) + (column - 1) * static_cast<double>(fd.DeltaX);
    // The starting layer decides whether the first ground node counts as a change: from 1 it does
    // not, from 0 it does.
    int32_t previous = request.Topography ? 0 : 1;
    double sum = 0;
    for (int32_t node = 1; node <= fd.NZ; ++node) {
      const auto i = static_cast<std::size_t>(node - 1);
      int32_t layer = shell::RoundHalfEven(layerNumbers[i]);
      // The rasteriser gives the air above a seismic topography the velocity 1.
      if (request.Topography && std::abs(values[i] - 1.0F) <= 0.01F && modelType >= FirstSeismicModelType) layer = 0;
      // The velocity 2 cancels the factor 2 of the next line, so the sum becomes a depth: three
      // nodes of 0.5 give 1.5.
      const double velocity = request.Depths ? 2.0 : NodeVelocity(values[i], modelType);
      // A node without a positive velocity adds no time, which also keeps zero out of the
      // division.
      if (velocity > 0) sum += 2 * static_cast<double>(fd.DeltaZ) / velocity;
      // Each change counts, also back to a layer met higher up: without topography the layers 1,
      // 1, 2, 1 give a pick of code 2 at node 3 and one of code 1 at node 4.
      if (layer != previous) {
        picks::LineGraphValueRecord& pick = picks.LineGraphValues.emplace_back();
        pick.SourceX = pick.ReceiverX = pick.Distance = x;
        pick.Time = sum;
        pick.Amplitude = static_cast<float>(velocity);
        pick.TraceNumber = column;
        pick.Code = layer;
      }
      previous = layer;
    }
  }
  picks.LineGraphHeader.TimeDimension = ModelledTimeDimension(modelType);
  picks.LineGraphHeader.DistanceDimension = shell::ModDefDistDimText();
  return true;
}

}  // namespace modelling
