#pragma once
// The travel-time table of the network ray tracer turned into a pick file of the project, so
// that its travel times are shown, compared and exported like measured picks.
#include <cstdint>
#include <string>
#include <vector>

#include "modelling/RayTracingRecord.h"
#include "pickfiles/PickRecord.h"

namespace modelling {

// How a shot's travel times become picks.
struct NetworkPickChoices {
  bool TwoD = true;              // the "3D-ray" box unchecked
  int32_t ProfileNumber = 0;     // the shot counter of the ray run
  int32_t SecondCoordinate = 0;  // 2D depths into the Y (0) or Z (1) fields
};

// The picks of the table `tablePath`: its first line skipped, then blocks of lines z, x, y, t
// (separated by blanks, tabs, commas or semicolons); the first line of a block is the arrival at
// one receiver, the rest of the block (the ray) is skipped, and a line that does not hold four
// numbers ends the block. Each pick gets its receiver, the source (in 2D at the depth of the
// source file), the distance along the receiver line, time t, its index as trace number, code
// -999 when it lies before the source along the line's main axis and 999 after it, and the
// profile number. False after "error during opening file " + tablePath.
bool ReadNetworkTravelTimes(const std::string& tablePath, const TRayTracingRecord& record,
                            const std::vector<int32_t>& interfaceRows, const NetworkPickChoices& choices,
                            picks::TotalLineGraphRecord& picks);

// Reads the table as above and saves its picks as <project>/LINEDATA/<pickName>.PCK with the
// time unit of the record's model type ("ns" below 10, else "ms") and the default distance
// unit. Nothing for DeltaX <= 0. False when the table could not be read or the pick file not
// written (both reported).
bool ConvertNetworkTravelTimesToPickFile(const std::string& tablePath, const std::string& pickName,
                                         const TRayTracingRecord& record, const std::vector<int32_t>& interfaceRows,
                                         const NetworkPickChoices& choices);

}  // namespace modelling
