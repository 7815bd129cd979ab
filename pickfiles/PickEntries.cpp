/*
 * Shared steps for changing a pick set and for converting between traces, samples, distances and
 * times. The set operations pass the count through ValidPickCount and trim the array to it before
 * adding or removing an entry, so the two stay in agreement. The conversions depend on the file
 * and trace headers that the shell holds at the moment of the call.
 */
#include "pickfiles/PickEntries.h"

#include <algorithm>
#include <cmath>

#include "pickfiles/PickState.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"

namespace picks {

void DrawPicks(const PickDrawer& draw, int32_t& count, TotalLineGraphRecord& picks, int32_t first, int32_t last,
               bool redrawAll) {
  if (!draw) return;
  if (redrawAll) {
    draw(count, picks, 1, count, true);
  } else {
    draw(count, picks, first, last, false);
  }
}

bool AppendPick(int32_t& count, TotalLineGraphRecord& picks, const LineGraphValueRecord& pick) {
  count = ValidPickCount(count, picks);
  if (count >= MaxPicksPerSet) return false;
  // Cuts leftover entries beyond the count; otherwise push_back would put the pick behind them and
  // not at entry count + 1.
  picks.LineGraphValues.resize(static_cast<size_t>(count));
  picks.LineGraphValues.push_back(pick);
  ++count;
  return true;
}

void DeletePick(int32_t& count, TotalLineGraphRecord& picks, int32_t index) {
  count = ValidPickCount(count, picks);
  // The array is trimmed to the count even when the index is refused below.
  picks.LineGraphValues.resize(static_cast<size_t>(count));
  if (index < 1 || index > count) return;
  picks.LineGraphValues.erase(picks.LineGraphValues.begin() + (index - 1));
  --count;
}

void PlacePickOnTrace(LineGraphValueRecord& pick, int32_t trace) {
  // The coordinates come from the header in memory whatever `trace` says, so that trace must have
  // been loaded first.
  const shell::TTraceRecord& header = shell::Traces.TraceHeader;
  pick.SourceX = header.ShotX;
  pick.SourceY = header.ShotY;
  pick.SourceZ = header.ShotZ;
  pick.ReceiverX = header.RecX;
  pick.ReceiverY = header.RecY;
  pick.ReceiverZ = header.RecZ;
  pick.Distance = shell::CurrentScanServices().TraceHeaderDistances()
                      ? header.Distance
                      : shell::FileHeader.ProfileStart + (trace - 1.0) * shell::FileHeader.TraceIncrement;
}

int32_t ProfileNumberOfWindow(int32_t window) {
  if (window == 10) return PickSets.FixedArrayProfileNumber;
  if (window == 11) return PickSets.FixedArraySecondProfileNumber;
  return 0;
}

int32_t SampleOfTime(double time) {
  const int32_t samples = std::max<int32_t>(shell::FileHeader.NumberOfSamples, 1);
  if (!(shell::FileHeader.TimeIncrement > 0)) return 1;
  const double sample = std::nearbyint((time - shell::FileHeader.StartTime) / shell::FileHeader.TimeIncrement) + 1;
  if (!(sample >= 1)) return 1;  // also NaN
  // Compared as a double before the cast, so a very late time gives the last sample and cannot
  // overflow.
  return sample >= samples ? samples : static_cast<int32_t>(sample);
}

double TimeOfSample(int32_t sample) {
  // With start 0 and increment 0.5, sample 21 lies at 10, and SampleOfTime(10) gives 21 again if
  // the trace is that long.
  return shell::FileHeader.StartTime + (sample - 1.0) * shell::FileHeader.TimeIncrement;
}

}  // namespace picks
