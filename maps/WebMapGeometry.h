#pragma once
// The geometry of the web map: project coordinates as latitude and longitude, the traces that a
// profile line is drawn through, the point limit of many lines, and the pixel mapping of the
// captured map picture.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/WebMap.h"

namespace maps {

// Latitude and longitude of a project point (x, y): with `latLongStoreCode` 1 the latitude is
// y and the longitude x, with any other code the reverse. With `utmToDegree` the pair is taken
// as UTM northing and easting of `utmZone` ("utm32n") and converted to degrees; a zone text that
// names no zone leaves it unconverted.
platform::MapCoordinate ProjectPointToLatLon(double x, double y, int32_t latLongStoreCode, bool utmToDegree,
                                             const std::string& utmZone);

// The point limit of a line on the live map once `listedLines` lines are listed: lowered to 100
// above 50 lines and to 250 above 10, never raised.
int32_t LoweredMaxPolyPoints(int32_t listedLines, int32_t maxPolyPoints);

// The traces (1-based) a line of `numberOfTraces` traces is drawn through: every
// (n div 5000 + 1)-th from that trace on in the picture of the map, every
// (n div maxPolyPoints + 1)-th from trace 1 on the live map; the last trace always.
std::vector<int32_t> LineTraces(int32_t numberOfTraces, bool bitmapState, int32_t maxPolyPoints);

// The first and last trace (1-based) of the distance range start..end of a profile whose trace 1
// lies at `profileStart` with `traceIncrement` between traces: at least 1, at most
// `numberOfTraces`, the last not before the first. A profile without an increment gives its
// first and last trace.
struct TraceRange {
  int32_t First = 1;
  int32_t Last = 1;
};
TraceRange ShownTraceRange(double start, double end, double profileStart, double traceIncrement,
                           int32_t numberOfTraces);

// Pixels of the captured map picture. Columns are linear in the longitude; rows follow the
// Web-Mercator row of the latitude, as the map's tiles do. A degenerate edge pair (equal
// edges) puts every point on column or row 0 and reads back no coordinate.
class MapPixelMapping {
 public:
  MapPixelMapping() = default;
  MapPixelMapping(const platform::MapBounds& bounds, int32_t width, int32_t height);

  platform::Point ToPixel(platform::MapCoordinate point) const;
  std::optional<double> LatitudeAt(int32_t row) const;
  std::optional<double> LongitudeAt(int32_t column) const;

 private:
  double left_ = 0;
  double topRow_ = 0;          // Web-Mercator row of the top edge at zoom 0
  double columnsPerDegree_ = 0;
  double rowsPerMercatorRow_ = 0;
};

}  // namespace maps
