#pragma once
// Data travel times against calculated ones: which calculated pick belongs to a data pick, the
// range and statistics of their differences, and the pair of picks at the ends of a ray.
#include <cstdint>
#include <optional>

#include "pickfiles/PickRecord.h"

namespace modelling {

// Of the differences data - calculated of the matched picks: the smallest and largest absolute
// value, the mean, the mean absolute value and the RMS, and how many picks matched (Minimum
// 1e20 and Maximum -1e20 when none did).
struct TravelTimeDifferenceRange {
  double Minimum = 1e20;
  double Maximum = -1e20;
  double Mean = 0;
  double MeanAbsolute = 0;
  double Rms = 0;
  int32_t Count = 0;
};

// Which coordinates are compared: all six, or the source's and receiver's x and the projected
// coordinate (1 y, 2 z; 0 x alone).
struct PickMatching {
  double Tolerance = 0;
  bool AllCoordinates = true;
  int32_t Projection = 0;
};

// For each data pick the first calculated pick within the tolerance whose source and receiver
// differ is its match.
TravelTimeDifferenceRange CalcTravelTimeDifferenceRange(const picks::TotalLineGraphRecord& data, int32_t dataCount,
                                                        const picks::TotalLineGraphRecord& calculated,
                                                        int32_t calculatedCount, const PickMatching& matching);

// The statistics block of the travel-time picture: for each data pick whose source and
// receiver differ (and, with highlightedShot > 0, whose shot is that one) the first calculated
// pick with all six coordinates within the tolerance, or only the source's and receiver's
// coordinate of the projection (0 x, 1 y, 2 z), is its match. Minimum and Maximum stay unset.
TravelTimeDifferenceRange CalcTravelTimeStatistics(const picks::TotalLineGraphRecord& data, int32_t dataCount,
                                                   const picks::TotalLineGraphRecord& calculated,
                                                   int32_t calculatedCount, double tolerance, bool allCoordinates,
                                                   int32_t projection, int32_t highlightedShot);

// The difference data - calculated of the data pick and the calculated pick whose source lies
// at (sourceX, sourceSecond) and receiver at (receiverX, receiverSecond) within the tolerance,
// the second coordinate being y with secondIsY, else z; nothing unless both picks exist.
std::optional<double> FindRayTravelTimeDifference(const picks::TotalLineGraphRecord& data, int32_t dataCount,
                                                  const picks::TotalLineGraphRecord& calculated,
                                                  int32_t calculatedCount, double tolerance, bool secondIsY,
                                                  double sourceX, double sourceSecond, double receiverX,
                                                  double receiverSecond);

}  // namespace modelling
