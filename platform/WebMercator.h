#pragma once
// The Web-Mercator projection of the tile maps: a latitude and longitude in degrees as a point of
// the world picture at a zoom level, 256 * 2^zoom pixels wide and high, x growing east from the
// 180th meridian and y growing south from the northern edge (about 85.05 degrees north).
#include <cstdint>

namespace platform {

inline constexpr int32_t MapTileSize = 256;          // pixels of one tile, both ways
inline constexpr double MercatorLatitudeLimit = 85.05112878;  // latitude of the picture's edges

// Pixels across the world picture at `zoom` (fractional levels scale between the whole ones).
double WorldPixels(double zoom);

// Column of a longitude and row of a latitude in the world picture at `zoom`; latitudes beyond
// the picture's edges are taken at the edges.
double MercatorX(double longitude, double zoom);
double MercatorY(double latitude, double zoom);
// The inverse: longitude of a column and latitude of a row.
double MercatorLongitude(double x, double zoom);
double MercatorLatitude(double y, double zoom);

}  // namespace platform
