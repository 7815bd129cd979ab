#pragma once
// Reading travel times from pick files and ASCII files into a travel-time set, with the time and
// distance units of the files reconciled with the units of the window's data (the profile's
// TimeDimension and DistanceDimension, which the plot titles follow).
#include <cstdint>
#include <string>
#include <vector>

#include "pickfiles/PickRecord.h"

namespace modelling {

// How the files are joined into the set.
enum class TravelTimeReading {
  Load,    // the set is replaced; the units of the first pick file become the data's units
  Add,     // appended; into an empty set the first file sets the data's units
  Second,  // appended to the second travel times; every file is checked against the data's units
};

// The distance unit of new travel times: the global settings' "def.dist.dim.".
std::string DefaultTravelTimeDistanceUnit();

// Reads `files` in order with LoadPickFile (format = the open dialog's filter index: 1 pick
// files, 2 two ASCII columns, 3 and 4 tomography coordinates, 5 shot-receiver matrix), showing
// each file's name. An empty header unit becomes the default ("ms", the default distance unit).
// Units: on Load only for format 1, the first file's units become the data's and every later
// file is reconciled; on Add the first file of an empty set sets them and the others are
// reconciled; on Second every file is reconciled. Reconciling a file converts its times between
// "ms" and "\xB5s" to the data's unit; any other difference of time or distance unit is warned
// about with "time or distance-dimension are different - please check" and left. A file that
// cannot be read is reported by LoadPickFile and skipped. Load empties the set first, also when
// its first file cannot be read.
void ReadTravelTimeFiles(const std::vector<std::string>& files, int32_t format, TravelTimeReading reading,
                         picks::TotalLineGraphRecord& set, int32_t& count);

// "distance-dimension must be meter or foot - please check" unless the data's distance unit is
// "METER" or "FOOT".
void CheckTravelTimeDistanceUnit();

}  // namespace modelling
