#pragma once
// Re-sorting travel times into common midpoints and comparing them with second travel times.
#include <cstdint>

#include "pickfiles/PickRecord.h"
#include "platform/Canvas.h"

namespace modelling {

// Every entry 1..count becomes a CMP entry in `work` (emptied first, then exactly count entries):
// source := the midpoint (cx, cy) of source and receiver, rounded to the nearest multiple of
// bin when bin > 0; receiver := midpoint + source - receiver; Distance := the new ReceiverY
// when the receivers spread more along y (sum of |steps| between neighbours), else the new
// ReceiverX; Time kept; everything else 0. The set then takes the work entries and the work set
// is emptied again.
void CmpSortTravelTimes(picks::TotalLineGraphRecord& set, int32_t& count, picks::TotalLineGraphRecord& work,
                        int32_t& workCount, float bin);

// Differences data - second of the entries off their shot that have a second travel time at the
// same source and receiver (each x and y within bin); the first such second entry counts.
struct TravelTimeDifferenceSummary {
  double MeanAbsolute = 0;  // "total absolute timedifference"
  double Mean = 0;          // "total timedifference"
  double Rms = 0;           // "RMS deviation"
  int32_t Matched = 0;      // "nr. of identical positions"
};

TravelTimeDifferenceSummary CompareWithSecondTravelTimes(const picks::TotalLineGraphRecord& set, int32_t count,
                                                          const picks::TotalLineGraphRecord& second,
                                                          int32_t secondCount, float bin);

// The four lines of the summary at x = 0, y = k times the height of "H" (k = 1..4), numbers in
// general format of 7 digits, each line ending with a blank.
void WriteTravelTimeDifferences(platform::Canvas& canvas, const TravelTimeDifferenceSummary& summary, int32_t count);

}  // namespace modelling
