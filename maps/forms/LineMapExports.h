#pragma once
// The exports of the line map: every trace position of the map's lines as KML point placemarks
// for a globe viewer, and the lines with the map picks as an R12 DXF drawing (points or
// segments, one layer per line; circles, one layer per pick code). The positions are the
// traces' receiver x and y, optionally converted between UTM and degrees. A file is written as
// a whole or not at all: an export that fails leaves the file that stood there unchanged.
#include <cstdint>
#include <span>
#include <string>

#include "maps/forms/LineMapView.h"
#include "pickfiles/PickRecord.h"

namespace maps {

struct LineTableRow;

struct KmlLineExportOptions {
  int32_t NthTrace = 1;                   // a placemark at every n-th trace (n, 2n, ...)
  int32_t Red = 255, Green = 0, Blue = 0;  // the placemark colour
  bool LatitudeInX = true;                // "x-coord": the receiver x holds the latitude (northing)
  bool UtmToDegree = false;               // convert from UTM in UtmZone ("utm01n" .. "utm60s")
  std::string UtmZone;
};

// The icon of the line placemarks.
inline constexpr const char* KmlLineIconAddress = "http://maps.google.com/mapfiles/kml/pal2/icon26.png";

// Writes the traces of `lines` as `outputFile`, named in the document by its upper-case file
// name. Shows "error during opening outputfile " + name or "error during assigning datafile " +
// the data file that cannot be opened (which stops the export) and returns false then.
bool WriteLinesAsKml(const std::string& outputFile, std::span<const LineTableRow> lines,
                     const KmlLineExportOptions& options);

struct DxfLineExportOptions {
  bool AsLines = false;          // "line": segments from trace to trace; else a point per trace
  bool UtmConversion = false;    // the coordinates are degrees; write UTM easting and northing
  bool LatitudeInX = true;       // with the conversion: the receiver x holds the latitude
  bool ExchangeXY = false;       // without it: "InterchangeXY"
  bool DifferentColors = false;  // colour g for line g, else 1
  double Radius = 1;             // of the pick circles
};

// The radius typed into "picksize": its number, 1 for an empty text or one that is no number.
double DxfRadiusOf(const std::string& text);

// Writes `lines` and the first `pickCount` of `picks` (no circles for 0) as `outputFile`, its
// extents the map window of `view` after the same conversion as the points. Messages and result
// as WriteLinesAsKml.
bool WriteLinesAsDxf(const std::string& outputFile, std::span<const LineTableRow> lines, const LineMapView& view,
                     const picks::TotalLineGraphRecord& picks, int32_t pickCount, const DxfLineExportOptions& options);

}  // namespace maps
