#pragma once
// The reciprocal-time check of the travel-time window: pairs of picks whose source and receiver
// are exchanged within a bin, their mean absolute time difference and the report file text.
#include <cstdint>
#include <string>
#include <vector>

#include "pickfiles/PickRecord.h"

namespace modelling {

// Which picks are checked: with Shot (not 0) only the picks of that shot, each against every
// pick of the set; with Layer (not 0) only partners whose |Code| is that layer.
struct ReciprocalChoice {
  int32_t Shot = 0;
  int32_t Layer = 0;
};

struct ReciprocalPair {
  int32_t First = 0;    // 1-based entries
  int32_t Partner = 0;
};

struct ReciprocalCheck {
  std::vector<ReciprocalPair> Pairs;  // by first pick, then partner
  double MeanError = 0;               // mean |Time(First) - Time(Partner)|; 0 without pairs
};

// Half the mean receiver spacing |dx| + |dy| of consecutive picks of one shot; 0 without such
// picks.
float ProposedReciprocalBin(const picks::TotalLineGraphRecord& set, int32_t count);

// The pairs (i, j) of entries 1..count, j from i on (from 1 for a shot choice), whose sources
// differ and where the receiver of each lies within `bin` of the other's source, in x and in y
// each. The candidates come from the sources binned once.
ReciprocalCheck FindReciprocalPairs(const picks::TotalLineGraphRecord& set, int32_t count, ReciprocalChoice choice,
                                    float bin);

// The report's title line.
inline constexpr const char* ReciprocalReportTitle = "shot_x  shot_y  rec._x  rec._y  time";

// The report: the title line, each pair's two picks (source x, y, receiver x, y, time in fields
// of `places` characters with `decimals` decimals) and a line of dashes, then an empty line and
// the mean error in 10 characters with 4 decimals; lines end with CR LF.
std::string ReciprocalReportText(const picks::TotalLineGraphRecord& set, const ReciprocalCheck& check, int places,
                                 int decimals);

}  // namespace modelling
