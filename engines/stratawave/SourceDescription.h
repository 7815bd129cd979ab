#pragma once
// The receiver depth, the source cards and the mechanism of a double couple or a single force
// (cards 6-8), read only for those two source types.
#include <ostream>

#include "engines/stratawave/CardReader.h"
#include "engines/stratawave/ReflectivityState.h"

namespace stratawave {

// Reads cards 6-8 when ISS(17) is 1 or 5, places the source and receiver layers, turns the
// double-couple input into a moment tensor and writes the listing.
void ReadSourceDescription(CardReader& deck, const Switches& ISS, LayerModel& model, SourceDescription& sources,
                           std::ostream& listing);

// The moment tensor of a fault of strike, dip and slip (radians).
void MomentTensorFromFault(float strike, float dip, float slip, SourceDescription& sources);
// The moment tensor of two force systems F and A.
void MomentTensorFromForces(const float F[3], const float A[3], SourceDescription& sources);

}  // namespace stratawave
