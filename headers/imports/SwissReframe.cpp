/*
 * Converts Swiss coordinates in place with plain polynomials and constant shifts. Neither routine
 * keeps state, and both report an unsupported flag or frame by returning false before touching a
 * coordinate.
 */
#include "headers/imports/SwissReframe.h"

namespace headerimport {
namespace {

constexpr double Lv95EastShift = 2000000;
constexpr double Lv95NorthShift = 1000000;

}  // namespace

bool ComputeGpsref(double& eastXLon, double& northYLat, double& /*heightZ*/, int flag) {
  if (flag == 1) {
    // Offsets from the reference point in units of 10,000 arc seconds; both are taken before
    // eastXLon is overwritten.
    const double p = (northYLat * 3600 - 169028.66) / 10000;
    const double l = (eastXLon * 3600 - 26782.5) / 10000;
    eastXLon = 2600072.37 + 211455.93 * l - 10938.51 * l * p - 0.36 * l * p * p - 44.54 * l * l * l;
    northYLat = 1200147.07 + 308807.95 * p + 3745.25 * l * l + 76.63 * p * p - 194.56 * l * l * p + 119.79 * p * p * p;
    return true;
  }
  if (flag == 0) {
    const double y = (eastXLon - 2600000) / 1000000;
    const double x = (northYLat - 1200000) / 1000000;
    const double l = 2.6779094 + 4.728982 * y + 0.791484 * y * x + 0.1306 * y * x * x - 0.0436 * y * y * y;
    const double p = 16.9023892 + 3.238272 * x - 0.270978 * y * y - 0.002528 * x * x - 0.0447 * y * y * x -
                     0.0140 * x * x * x;
    // The factor 100/36 is 10000/3600, from units of 10,000 arc seconds to degrees: at east
    // 2600000, north 1200000 the longitude is 2.6779094 * 100 / 36, about 7.4386.
    eastXLon = l * 100 / 36;
    northYLat = p * 100 / 36;
    return true;
  }
  return false;
}

bool ComputeReframe(double& east, double& north, double& /*height*/, int plaFrameIn, int plaFrameOut,
                    int /*altFrameIn*/, int /*altFrameOut*/) {
  const auto known = [](int frame) { return frame == 0 || frame == 1; };
  if (!known(plaFrameIn) || !known(plaFrameOut)) return false;
  const double direction = plaFrameOut - plaFrameIn;  // +1 LV03 -> LV95, -1 back
  // Equal frames give direction 0, so nothing moves; from 0 to 1, east 600000 becomes 2600000.
  east += direction * Lv95EastShift;
  north += direction * Lv95NorthShift;
  return true;
}

}  // namespace headerimport
