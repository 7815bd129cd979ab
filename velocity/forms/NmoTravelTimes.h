#pragma once
// The travel times that the CMP velocity analysis window loads without a gather: how VSP picks
// are brought into the window's order and where the picks of the tomography layouts lie.
#include <cstdint>

#include "pickfiles/PickRecord.h"

namespace velocity {

// The pick coordinate that holds a VSP receiver's depth: z for "single shot/borehole xyz" data
// (data type 7), y otherwise.
inline bool VspDepthInZ(int32_t dataType) { return dataType == 7; }

// VSP picks (entries 1..count) in the window's order: depths stored in x (every pick at the
// depth of the first) are exchanged with x, for the receivers and the sources alike; a set
// without a positive distance or receiver x is negated (distance, depth and the source's
// matching coordinate) and, when it then runs downwards, reversed.
void NormaliseVspTravelTimes(picks::TotalLineGraphRecord& picks, int32_t count, bool depthInZ);

// The distance of each pick of a tomography layout: the receiver depth for VSP data, else the
// receiver x.
void SetTomographyPickDistances(picks::TotalLineGraphRecord& picks, int32_t count, bool vsp, bool depthInZ);

}  // namespace velocity
