/*
 * Fills one velocity per output sample for the column at x, from the first source that applies:
 * the constant, the velocity adaptations, a raster, or otherwise the 1D models around the
 * position. The constructor keeps the source, the axis and the raster, and Fill then works column
 * by column, reusing the raster trace, the converted trace and the model bracket as work space.
 * Only the raster path can make Fill return false.
 */
#include "processing/steps/PrestackVelocities.h"

#include <algorithm>
#include <cmath>

#include "plot/Units.h"
#include "velocity/AdaptationVelocities.h"
#include "velocity/VelocityState.h"
#include "velocity/VelocityTraces.h"

namespace processing {

// The raster is held by reference and must outlive this object, while source and axis are copied.
// Its sample count must already be set, because the trace buffer is sized from it here.
PrestackVelocities::PrestackVelocities(const PrestackVelocitySource& source, const PrestackAxis& axis,
                                       const VelocityRaster& raster)
    : source_(source), axis_(axis), raster_(raster), rasterTrace_(static_cast<size_t>(raster.Samples) + 1, 0.0F) {}

bool PrestackVelocities::Fill(double x, std::vector<float>& v) {
  const int32_t n = axis_.Samples;
  const float f = source_.Factor;
  v.assign(static_cast<size_t>(n) + 1, 0.0F);
  if (source_.Constant) {
    const float velocity = f * source_.Velocity;
    // A product of zero or less becomes 1, so samples 1..n of a constant column are positive;
    // index 0 stays 0.
    std::fill(v.begin() + 1, v.end(), velocity > 0 ? velocity : 1.0F);
    return true;
  }
  if (source_.Source == 1) {
    for (int32_t i = 1; i <= n; ++i) {
      const double t = axis_.InputStart + (i - 1) * axis_.InputIncrement;
      v[static_cast<size_t>(i)] =
          f * velocity::GetVelocityFromAdaptations(static_cast<float>(axis_.InputIncrement),
                                                   static_cast<float>(source_.Dx), static_cast<float>(x),
                                                   static_cast<float>(t), "ALLE");
    }
    return true;
  }
  if (source_.Source == RasterMeanSource || source_.Source == RasterLayerSource) {
    ReadVelocityRasterTrace(raster_, x, rasterTrace_);
    const RasterConversion conversion{.Source = source_.Source,
                                      .VelocityFactor = f,
                                      .PermittivityUnits = source_.PermittivityUnits,
                                      .InputStartTime = axis_.InputStart,
                                      .InputTimeIncrement = axis_.InputIncrement,
                                      .OntoTimeAxis = axis_.TimeMigration};
    if (!ConvertVelocityRasterTrace(raster_, conversion, rasterTrace_, means_)) return false;
    for (int32_t i = 1; i <= n; ++i) {
      int32_t k = 1;
      if (axis_.TimeMigration) {
        const double t = axis_.InputStart + (i - 1) * axis_.InputIncrement;
        k = VelocityRasterSampleOfTime(raster_, axis_.InputIncrement, t);
      } else {
        // A depth section takes the raster sample at the sample's depth.
        const double z = axis_.Start + (i - 1) * axis_.Increment;
        // Nearest raster sample, counted from 1: with start 0 and increment 0.5, depth 1.2 gives
        // 2.4, rounded to 2, so sample 3. The limit is applied in double before the cast, so a
        // depth far below the raster takes the last sample instead of overflowing.
        const double r = std::nearbyint((z - raster_.StartValue) / raster_.SampleIncrement) + 1;
        k = r >= 1 ? static_cast<int32_t>(std::min<double>(r, raster_.Samples)) : 1;
      }
      v[static_cast<size_t>(i)] = f * means_[static_cast<size_t>(k)];
    }
    return true;
  }
  const velocity::ModelFileUnits units{.Convert = false, .DistanceUnitPerMeter = plot::GetDistanceUnitPerMeter()};
  velocity::Load1DModelsAroundPosition(velocity::TwoDModelNames, units, x, bracket_);
  const velocity::VelocityTraceSamples samples{.FirstSample = 1,
                                               .LastSample = n,
                                               .Start = axis_.Start,
                                               .Increment = axis_.Increment,
                                               .TimeAxis = axis_.TimeMigration,
                                               .UnitFactor = f,
                                               .AverageMode = velocity::AverageVelocityMode};
  // The top velocity comes from the left model when its index is positive, otherwise from the
  // right one.
  const velocity::VelocityModel1D& top = bracket_.LeftIndex > 0 ? bracket_.Left : bracket_.Right;
  velocity::CalcMeanVelocityTrace(bracket_, top.Velocities[1], samples, v);
  for (float& value : v) value *= f;
  return true;
}

}  // namespace processing
