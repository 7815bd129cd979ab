#pragma once
// The exploding reflector's two passes joined: per pick the earlier arrival.
#include <cstdint>
#include <string>

#include "pickfiles/PickRecord.h"

namespace modelling {

// When both records hold the same number of picks, every pick of `calc` takes the smaller of its
// own time and that of the same pick of `second`, and `calc` is saved as the pick file
// <project>/LINEDATA/<name>.PCK; true then. Different counts leave `calc` and the file as they
// were (false).
bool MergeReflectorTravelTimes(picks::TotalLineGraphRecord& calc, const picks::TotalLineGraphRecord& second,
                               int32_t calcCount, int32_t secondCount, const std::string& name);

}  // namespace modelling
