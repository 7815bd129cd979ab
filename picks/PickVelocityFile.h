#pragma once
// The pick velocities as a two-column text file (position, velocity), which the 2D window shows
// as two-column data, and their linear re-interpolation between two chosen points.
#include <cstdint>
#include <string>

#include "pickfiles/PickRecord.h"

namespace picks {

// Writes one line per pick 1..count: its Distance, a blank and its Velocity, each as the
// 23-character real text, ended by CR LF. The file is replaced as a whole: on failure
// "error during writing outputfile " + name is shown, false returned and the file that stood
// there is left as it was.
bool WritePickVelocityFile(const std::string& name, const TotalLineGraphRecord& picks, int32_t count);

// The Velocity of each pick 1..count with fromPosition <= Distance <= toPosition becomes the
// value on the straight line from (fromPosition, fromVelocity) to (toPosition, toVelocity);
// nothing changes unless toPosition > fromPosition.
void InterpolateVelocitiesBetween(TotalLineGraphRecord& picks, int32_t count, double fromPosition, double fromVelocity,
                                  double toPosition, double toVelocity);

}  // namespace picks
