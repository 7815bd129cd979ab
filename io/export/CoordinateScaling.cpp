#include "io/export/CoordinateScaling.h"

#include <array>

#include "headers/IoState.h"

namespace io {

float PowerOfTenCoordinateScaling(float value) {
  // Compared as singles, so that a factor typed as 0.1 or 0.01 stays what it is.
  static constexpr std::array<float, 8> kPowers{10000.0F, 1000.0F, 100.0F, 10.0F, 1.0F, 0.1F, 0.01F, 0.001F};
  for (const float power : kPowers) {
    if (value >= power) return power;
  }
  return 0.0001F;
}

void SnapCoordinateScaling() {
  ExportOptions.CoordinateScaling = PowerOfTenCoordinateScaling(ExportOptions.CoordinateScaling);
}

}  // namespace io
