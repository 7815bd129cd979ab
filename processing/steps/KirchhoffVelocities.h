#pragma once
// The velocity functions of the Kirchhoff steps with velocities from the 2D velocity model, the
// velocity adaptations or a velocity raster: one function of time at a position along the profile.
#include <cstdint>
#include <vector>

#include "processing/steps/VelocityRaster.h"
#include "velocity/VelocityModelBracket.h"

namespace processing {

// The first factor of the velocity unit: the step's velocities into profile distance units per
// profile time unit.
float KirchhoffVelocityFactor();

class KirchhoffVelocities {
 public:
  // `source` 0 the 2D velocity model (RMS), 1 the adaptations, RasterMeanSource and
  // RasterLayerSource the raster (its header read already); `f1` the unit's first factor.
  KirchhoffVelocities(int32_t source, const VelocityRaster& raster, float f1);

  // v[1..samples] at position x on the current time axis, in distance per time unit. False when
  // a raster trace cannot be converted.
  bool Fill(double x, int32_t samples, std::vector<float>& v);

 private:
  int32_t source_;
  const VelocityRaster& raster_;
  float f1_;
  velocity::ModelBracket bracket_;
  std::vector<float> rasterTrace_;
  std::vector<float> means_;
};

}  // namespace processing
