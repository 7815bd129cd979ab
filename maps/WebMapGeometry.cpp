/*
 * Turns project coordinates into degrees and degrees into picture pixels, and decides which traces
 * and how many points a map line gets. The free functions keep no state, so each result depends on
 * the arguments alone. MapPixelMapping derives its offsets and scales once from the map's edges,
 * and its two reading functions then undo what ToPixel does, up to the rounding to whole pixels.
 */
#include "maps/WebMapGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/WebMercator.h"
#include "shell/numeric/Utm.h"

namespace maps {

platform::MapCoordinate ProjectPointToLatLon(double x, double y, int32_t latLongStoreCode, bool utmToDegree,
                                             const std::string& utmZone) {
  platform::MapCoordinate point = latLongStoreCode == 1 ? platform::MapCoordinate{y, x} : platform::MapCoordinate{x, y};
  if (utmToDegree) {
    double latitude = point.Latitude;
    double longitude = point.Longitude;
    // The conversion writes to copies, so a failed one leaves the point as it was.
    if (shell::UtmToLatLon(point.Latitude, point.Longitude, utmZone, latitude, longitude))
      point = {latitude, longitude};
  }
  return point;
}

int32_t LoweredMaxPolyPoints(int32_t listedLines, int32_t maxPolyPoints) {
  // The stricter test comes first: 60 lines with a limit of 300 give 100, not 250, while a limit
  // of 80 passes both tests unchanged.
  if (listedLines > 50 && maxPolyPoints > 100) return 100;
  if (listedLines > 10 && maxPolyPoints > 250) return 250;
  return maxPolyPoints;
}

std::vector<int32_t> LineTraces(int32_t numberOfTraces, bool bitmapState, int32_t maxPolyPoints) {
  std::vector<int32_t> traces;
  if (numberOfTraces < 1) return traces;
  // With 11 traces and a limit of 4 the step is 11 / 4 + 1 = 3, giving traces 1, 4, 7, 10 and 11.
  // The inner max keeps a limit of 0 from dividing by zero.
  const int32_t step = std::max(1, numberOfTraces / (bitmapState ? 5000 : std::max(maxPolyPoints, 1)) + 1);
  int32_t p = bitmapState ? std::min(step, numberOfTraces) : 1;
  traces.reserve(static_cast<size_t>(numberOfTraces / step + 2));
  while (true) {
    traces.push_back(p);
    if (p >= numberOfTraces) break;
    // Comparing the remainder rather than p + step lands exactly on the last trace and cannot
    // overflow near the top of int32_t.
    p = numberOfTraces - p < step ? numberOfTraces : p + step;
  }
  return traces;
}

TraceRange ShownTraceRange(double start, double end, double profileStart, double traceIncrement,
                           int32_t numberOfTraces) {
  const int32_t n = std::max(numberOfTraces, 1);
  if (traceIncrement == 0) return {1, n};
  const auto trace = [&](double distance) {
    return static_cast<int32_t>(std::nearbyint((distance - profileStart) / traceIncrement)) + 1;
  };
  const int32_t first = std::clamp(trace(start), 1, n);
  // The lower bound is the first trace, so a reversed range shrinks to one trace.
  return {first, std::clamp(trace(end), first, n)};
}

MapPixelMapping::MapPixelMapping(const platform::MapBounds& bounds, int32_t width, int32_t height)
    : left_(bounds.SouthWest.Longitude), topRow_(platform::MercatorY(bounds.NorthEast.Latitude, 0)) {
  const double longitudes = bounds.NorthEast.Longitude - bounds.SouthWest.Longitude;
  const double rows = platform::MercatorY(bounds.SouthWest.Latitude, 0) - topRow_;
  // A scale of 0 also marks equal edges for the reading functions, which would otherwise divide by
  // it.
  columnsPerDegree_ = longitudes != 0 ? width / longitudes : 0;
  rowsPerMercatorRow_ = rows != 0 ? height / rows : 0;
}

platform::Point MapPixelMapping::ToPixel(platform::MapCoordinate point) const {
  const double column = (point.Longitude - left_) * columnsPerDegree_;
  const double row = (platform::MercatorY(point.Latitude, 0) - topRow_) * rowsPerMercatorRow_;
  return {static_cast<int>(std::nearbyint(column)), static_cast<int>(std::nearbyint(row))};
}

std::optional<double> MapPixelMapping::LatitudeAt(int32_t row) const {
  if (rowsPerMercatorRow_ == 0) return std::nullopt;
  return platform::MercatorLatitude(topRow_ + row / rowsPerMercatorRow_, 0);
}

std::optional<double> MapPixelMapping::LongitudeAt(int32_t column) const {
  if (columnsPerDegree_ == 0) return std::nullopt;
  return left_ + column / columnsPerDegree_;
}

}  // namespace maps
