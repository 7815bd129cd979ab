/*
 * Converts between degrees and pixels by scaling to the width of the world picture; at zoom 1 that
 * is 512 pixels, so longitude 0 and latitude 0 both fall on 256.
 */
#include "platform/WebMercator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

double WorldPixels(double zoom) { return MapTileSize * std::exp2(zoom); }

double MercatorX(double longitude, double zoom) { return (longitude + 180.0) / 360.0 * WorldPixels(zoom); }

double MercatorY(double latitude, double zoom) {
  // Without the clamp the logarithm would run off towards infinity at the poles.
  const double phi = std::clamp(latitude, -MercatorLatitudeLimit, MercatorLatitudeLimit) * std::numbers::pi / 180.0;
  const double y = std::log(std::tan(std::numbers::pi / 4.0 + phi / 2.0));
  return (1.0 - y / std::numbers::pi) / 2.0 * WorldPixels(zoom);
}

double MercatorLongitude(double x, double zoom) { return x / WorldPixels(zoom) * 360.0 - 180.0; }

double MercatorLatitude(double y, double zoom) {
  // Undoes MercatorY: row 0 gives n = pi and so the northern limit of about 85.05 degrees.
  const double n = std::numbers::pi * (1.0 - 2.0 * y / WorldPixels(zoom));
  return std::atan(std::sinh(n)) * 180.0 / std::numbers::pi;
}

}  // namespace platform
