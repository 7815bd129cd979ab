/*
 * Fills one velocity trace at a profile position on the current time axis, from the adaptations, a
 * converted raster trace or the 1D models around the position. The constructor fixes source,
 * raster and unit factor; Fill picks the branch, and a source that is neither adaptations nor
 * raster goes to the 2D model. Fill uses the members as work space and reads the shell's header
 * globals, so one object serves one call at a time.
 */
#include "processing/steps/KirchhoffVelocities.h"

#include "plot/Units.h"
#include "shell/profile/ProfileState.h"
#include "velocity/AdaptationVelocities.h"
#include "velocity/VelocityState.h"
#include "velocity/VelocityTraces.h"

namespace processing {

float KirchhoffVelocityFactor() {
  float f1 = 1;
  float f2 = 1;
  shell::ShortString unit;
  plot::GetVelocityUnitAndFactors(f1, f2, unit, true);
  return f1;
}

// The raster is held by reference and must outlive this object; its sample count sizes the work
// trace here.
KirchhoffVelocities::KirchhoffVelocities(int32_t source, const VelocityRaster& raster, float f1)
    : source_(source), raster_(raster), f1_(f1), rasterTrace_(static_cast<size_t>(raster.Samples) + 1, 0.0F) {}

bool KirchhoffVelocities::Fill(double x, int32_t samples, std::vector<float>& v) {
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  // Sample i sits at index i. After a failed raster conversion the caller finds these zeros.
  v.assign(static_cast<size_t>(samples) + 1, 0.0F);
  if (source_ == 1) {
    for (int32_t i = 1; i <= samples; ++i) {
      const double t = header.StartTime + (i - 1) * static_cast<double>(header.TimeIncrement);
      v[static_cast<size_t>(i)] = velocity::GetVelocityFromAdaptations(header.TimeIncrement, header.TraceIncrement,
                                                                       static_cast<float>(x), static_cast<float>(t),
                                                                       "ALLE") * f1_;
    }
    return true;
  }
  if (source_ == RasterMeanSource || source_ == RasterLayerSource) {
    ReadVelocityRasterTrace(raster_, x, rasterTrace_);
    const RasterConversion conversion{.Source = source_,
                                      .VelocityFactor = f1_,
                                      .PermittivityUnits = header.TimeDimension == "ns" || header.TimeDimension == "ps",
                                      .InputStartTime = shell::InputHeader.InputStartTime,
                                      .InputTimeIncrement = shell::InputHeader.InputTimeIncrement};
    if (!ConvertVelocityRasterTrace(raster_, conversion, rasterTrace_, means_)) return false;
    for (int32_t i = 1; i <= samples; ++i) {
      const double t = header.StartTime + (i - 1) * static_cast<double>(header.TimeIncrement);
      // The raster goes by the input's time increment and the output by the current axis, so each
      // sample is looked up by its time, not its number.
      const int32_t r = VelocityRasterSampleOfTime(raster_, shell::InputHeader.InputTimeIncrement, t);
      v[static_cast<size_t>(i)] = means_[static_cast<size_t>(r)] * f1_;
    }
    return true;
  }
  const velocity::ModelFileUnits units{.Convert = false, .DistanceUnitPerMeter = plot::GetDistanceUnitPerMeter()};
  velocity::Load1DModelsAroundPosition(velocity::TwoDModelNames, units, x, bracket_);
  const velocity::VelocityTraceSamples axis{.FirstSample = 1,
                                            .LastSample = samples,
                                            .Start = header.StartTime,
                                            .Increment = header.TimeIncrement,
                                            .TimeAxis = true,
                                            .UnitFactor = f1_,
                                            .AverageMode = velocity::RmsVelocityMode};
  // The start velocity comes from the right model when LeftIndex names no left one.
  const velocity::VelocityModel1D& top = bracket_.LeftIndex > 0 ? bracket_.Left : bracket_.Right;
  velocity::CalcMeanVelocityTrace(bracket_, top.Velocities[1], axis, v);
  for (float& value : v) value *= f1_;
  return true;
}

}  // namespace processing
