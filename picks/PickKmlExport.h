#pragma once
// Writing a pick set as a KML document: a placemark per shown pick at its receiver position,
// coloured by its value from red over green to blue, and optional waypoints labelled with
// distances or trace numbers.
#include <cstdint>
#include <string>

#include "pickfiles/PickRecord.h"
#include "picks/PickGeoExportOptions.h"

namespace picks {

struct KmlPickExportOptions {
  PickDepthOptions Depth;
  bool LatitudeInX = true;          // "x-coord": the receiver x holds the latitude or northing
  bool UtmToDegree = false;         // convert UTM in the zone below to degrees
  std::string UtmZone = "utm32n";
  int32_t IconSize = 5;             // scale = IconSize * 0.05
  bool MinMaxMean = false;          // minimum, maximum and mean in every description
  int32_t Waypoints = 0;            // 0 "no", 1 "distancies", 2 "traceno's"
  int32_t NthKmlPick = 1;           // a waypoint every this many written picks
  int32_t WaypointDecimals = 0;
  bool WaypointStyleOnlyValue = false;  // waypoints with the coloured icon style
  bool ViewPicks = true;            // pick placemarks also while waypoints are written
  std::string IconAddress;          // web address of the marker image
};

// Writes picks 1..count (every nthPick-th) as <ProjectDir>/ASCII/<fileName>.kml. failed stays
// set with "file name not specified", "error during opening kml pick file " or "error during
// writing kml pick file " + the full name (a file that stood there is kept).
void SavePicksAsKml(int32_t& count, TotalLineGraphRecord& picks, bool& failed, const std::string& fileName,
                    int32_t nthPick, const KmlPickExportOptions& options);

}  // namespace picks
