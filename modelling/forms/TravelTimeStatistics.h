#pragma once
// The statistics block of the modelling window's travel-time picture: how well the calculated
// travel times fit the data ones, written at the picture's left edge.
#include <cstdint>

#include "modelling/TravelTimeDifferences.h"
#include "pickfiles/PickRecord.h"
#include "platform/Canvas.h"

namespace modelling {

// The differences data - calculated of the matching picks (CalcTravelTimeStatistics with the
// projection of the "traveltimes" group and, with highlightedShotOnly, the highlighted shot)
// written into `image` one line per text height from the top: the mean absolute difference,
// the mean, the RMS, the number of matches of the data picks and, while the rays are coloured on
// the differences, the counts of the three colours. Nothing is written when only the
// highlighted shot counts and none of its picks matched. Called by the travel-time difference
// commands of the modelling window (still to come); the tests reach it directly.
TravelTimeDifferenceRange ShowTravelTimeDifferences(const picks::TotalLineGraphRecord& data, int32_t dataCount,
                                                    const picks::TotalLineGraphRecord& calculated,
                                                    int32_t calculatedCount, platform::Canvas& image,
                                                    double tolerance, bool allCoordinates, bool highlightedShotOnly);

}  // namespace modelling
