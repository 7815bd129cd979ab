#pragma once
// What the modelling window does to travel times after reading them from pick files: the names
// of the ray files that belong to calculated travel times, the times scaled into the main unit
// and the altitudes of data picks turned into depths.
#include <cstdint>
#include <string>
#include <vector>

#include "pickfiles/PickRecord.h"

namespace modelling {

// The chosen pick files' names, upper case, without folder and extension, in alphabetical order:
// the names of their ray files <project>/ASCII/<name>.NRA.
std::vector<std::string> RayFileNamesOfPickFiles(const std::vector<std::string>& files);

// Every time of entries 1..count multiplied by `factor`.
void ScaleTravelTimes(picks::TotalLineGraphRecord& set, int32_t count, double factor);

// The depth coordinates of entries 1..count (SourceZ and ReceiverZ with useZ, else SourceY and
// ReceiverY) hold altitudes: each becomes reference - altitude. When all of them are 0 the set
// is left as it is. False when nothing was converted.
bool ConvertAltitudesToDepths(picks::TotalLineGraphRecord& set, int32_t count, double reference, bool useZ);

}  // namespace modelling
