#pragma once
// The velocity function of an output column of the prestack migration: the constant velocity,
// or the 2D velocity at the column's position from the 1D models of the 2D model, the velocity
// adaptations or a velocity raster, one velocity (distance per time unit) per output sample.
#include <cstdint>
#include <vector>

#include "processing/steps/PrestackSums.h"
#include "processing/steps/VelocityRaster.h"
#include "velocity/VelocityModelBracket.h"

namespace processing {

struct PrestackVelocitySource {
  bool Constant = true;
  float Velocity = 0;  // the constant velocity in the step's unit
  // 0 "CMP-analysis", 1 "hyperb.adapt.", RasterMeanSource, RasterLayerSource
  int32_t Source = 0;
  float Factor = 1;  // the velocity unit's first factor
  double Dx = 1;     // the column spacing
  bool PermittivityUnits = false;  // the input's time unit is "ns" or "ps"
};

class PrestackVelocities {
 public:
  // `raster` read already for the raster sources.
  PrestackVelocities(const PrestackVelocitySource& source, const PrestackAxis& axis, const VelocityRaster& raster);

  // v[1..Samples] of the column at x. False when a raster trace cannot be converted.
  bool Fill(double x, std::vector<float>& v);

 private:
  PrestackVelocitySource source_;
  PrestackAxis axis_;
  const VelocityRaster& raster_;
  velocity::ModelBracket bracket_;
  std::vector<float> rasterTrace_;
  std::vector<float> means_;
};

}  // namespace processing
