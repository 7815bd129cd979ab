#pragma once
// Calculated travel times given the distances of the measured ones: every calculated pick takes
// the Distance of the data pick whose source and receiver lie nearest to its own.
#include <cstdint>
#include <string>

#include "pickfiles/PickRecord.h"

namespace modelling {

// For every calculated pick 1..calcCount the data pick with the least |source - source| +
// |receiver - receiver| in the coordinate of `projection` (XProjection, YProjection or
// ZProjection) gives its Distance; of equally near data picks the later one. A calculated pick
// keeps its own Distance when there are no data picks. Afterwards the calculated picks are saved
// as the pick file <project>/LINEDATA/<outputName>.PCK (also when nothing changed).
void SynchronizeTravelTimeDistances(picks::TotalLineGraphRecord& calc, const picks::TotalLineGraphRecord& data,
                                    int32_t calcCount, int32_t dataCount, int32_t projection,
                                    const std::string& outputName);

}  // namespace modelling
