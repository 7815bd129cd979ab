/*
 * Fills the velocity of each data sample at an ensemble's position for the NMO run.
 * PrepareNmoVelocitySource comes first: it copies the time axis and units out of the header
 * globals and, where a raster is needed, reads its header. BuildNmoVelocityTrace then runs once
 * per position and picks one of three routes: a constant, a raster trace, or the mean velocities
 * of the 1D models around the position. The NmoVelocitySource carries the model bracket and the
 * raster buffers from call to call, so one source serves a whole run. Sample arrays are 1-based.
 */
#include "velocity/stack/NmoVelocityTrace.h"

#include <algorithm>

#include "plot/Units.h"
#include "shell/profile/ProfileState.h"
#include "velocity/VelocityModelBracket.h"
#include "velocity/VelocityState.h"

namespace velocity {
namespace {

bool RasterModel(StackModelKind kind) {
  return kind == StackModelKind::LayerRaster || kind == StackModelKind::MeanRaster;
}

// The factor that turns a raster's velocity per second into one per time unit of the data.
float RasterTimeUnitFactor(const shell::ShortString& timeDimension) {
  // A velocity of 2000 per second becomes 2 per millisecond; a unit not listed here leaves the
  // value per second.
  if (timeDimension == "MSEK" || timeDimension == "MSEC" || timeDimension == "ms") return 0.001F;
  if (timeDimension == "\xB5s") return 0.000001F;
  return 1;
}

bool ReadRasterVelocities(NmoVelocitySource& source, double position, std::span<float> velocity) {
  const processing::VelocityRaster& raster = source.Raster;
  NmoVelocitySource& s = source;
  // One element more than the raster has samples, because index 0 stays unused.
  s.RasterTrace.assign(static_cast<size_t>(raster.Samples) + 1, 0.0F);
  processing::ReadVelocityRasterTrace(raster, position, s.RasterTrace);
  const processing::RasterConversion conversion{
      .Source = source.ModelKind == StackModelKind::LayerRaster ? processing::RasterLayerSource
                                                                 : processing::RasterMeanSource,
      .VelocityFactor = source.VelocityFactor,
      .PermittivityUnits = source.TimeDimension == "ns" || source.TimeDimension == "ps",
      .InputStartTime = shell::InputHeader.InputStartTime,
      .InputTimeIncrement = shell::InputHeader.InputTimeIncrement,
      .OntoTimeAxis = true};
  if (!processing::ConvertVelocityRasterTrace(raster, conversion, s.RasterTrace, s.Converted)) return false;
  const float unit = RasterTimeUnitFactor(source.TimeDimension);
  for (int32_t k = 1; k <= raster.Samples; ++k) {
    float& v = s.Converted[static_cast<size_t>(k)];
    // Values of 0 or below are left unscaled, so 0 keeps its meaning of no moveout.
    if (v > 0) v *= unit;
  }
  // Samples beyond the raster's last one keep its velocity.
  for (int32_t i = 1; i <= source.Samples; ++i) {
    // With 500 raster samples and 800 data samples, samples 501 to 800 take the value at 500. A
    // raster without samples gives k = 0 and so velocity 0.
    const int32_t k = std::min(i, raster.Samples);
    velocity[static_cast<size_t>(i)] = k >= 1 ? s.Converted[static_cast<size_t>(k)] : 0.0F;
  }
  return true;
}

}  // namespace

bool NeedsVelocityTrace(NMOStackMode mode) {
  return mode != NMOStackMode::SlantStack && mode != NMOStackMode::ResidualTestData;
}

bool PrepareNmoVelocitySource(const NMOStackRequest& request, NmoVelocitySource& source) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  float f2 = 1;
  shell::ShortString unit;
  // Assigning the whole struct also drops the bracket and raster of an earlier run.
  source = {.Mode = request.Mode,
            .ModelKind = request.ModelKind,
            .ConstantVelocity = request.SlantMinimumVelocity,
            .Samples = h.NumberOfSamples,
            .TimeIncrement = h.TimeIncrement,
            .StartTime = h.StartTime,
            .TimeDimension = h.TimeDimension,
            .DistanceUnitPerMeter = plot::GetDistanceUnitPerMeter()};
  plot::GetVelocityUnitAndFactors(source.VelocityFactor, f2, unit, true);
  // The constant-velocity stack does build velocity traces but takes them from the request, so a
  // raster chosen in the panel is not opened for it.
  const bool rasterNeeded = NeedsVelocityTrace(request.Mode) && request.Mode != NMOStackMode::ConstantVelocityStack;
  if (RasterModel(request.ModelKind) && rasterNeeded) {
    return processing::ReadVelocityRasterHeader(request.StackModelFileName, source.Raster);
  }
  return true;
}

bool BuildNmoVelocityTrace(NmoVelocitySource& source, double position, std::span<float> velocity) {
  const int32_t n = source.Samples;
  // Must be tested before the raster kind, since the raster header was not read in this mode.
  if (source.Mode == NMOStackMode::ConstantVelocityStack) {
    std::fill(velocity.begin() + 1, velocity.begin() + n + 1, source.ConstantVelocity * source.VelocityFactor);
    return true;
  }
  if (RasterModel(source.ModelKind)) return ReadRasterVelocities(source, position, velocity);
  const ModelFileUnits units{.Convert = true, .DistanceUnitPerMeter = source.DistanceUnitPerMeter};
  Load1DModelsAroundPosition(TwoDModelNames, units, position, source.Bracket);
  const VelocityTraceSamples samples{.FirstSample = 1,
                                     .LastSample = n,
                                     .Start = source.StartTime,
                                     .Increment = source.TimeIncrement,
                                     .TimeAxis = true,
                                     .UnitFactor = 1,
                                     .AverageMode = RmsVelocityMode};
  const ModelBracket& b = source.Bracket;
  // The velocity at the top comes from the left model of the bracket, or from the right one when
  // the position has no model to its left.
  const VelocityModel1D& top = b.LeftIndex > 0 ? b.Left : b.Right;
  CalcMeanVelocityTrace(b, top.Velocities[1], samples, velocity);
  return true;
}

}  // namespace velocity
