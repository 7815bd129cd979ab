#pragma once
// Moving picks onto a feature of their traces (the extremum or the zero crossing of their
// phase, the earliest or strongest phase of the neighbouring traces, the lag of a
// cross-correlation with a second profile), correcting them for elevation statics, refreshing
// their values from the traces, smoothing them, mapping picks of other profiles onto the traces
// of this one, and creating picks at the traces that carry a marker.
#include <cstdint>
#include <string>

#include "pickfiles/PickEntries.h"
#include "pickfiles/PickRecord.h"

namespace picks {

// What CorrectPicks does to each pick (the window's correction box offers 0-7).
enum PickCorrectionMode : int32_t {
  CorrectToMaximum = 0,           // "correct to max.": the largest amplitude of its phase
  CorrectToZero = 1,              // "correct to zero": the zero crossing of its phase
  CorrectToEarliestPhase = 2,     // "corr.max/min.time": earliest extremum on the nearby traces
  CorrectToStrongestPhase = 3,    // "corr.max/dist.range": strongest extremum on the nearby traces
  CorrectForHeaderElevations = 4, // "correct for header elevations"
  SetPickVelocities = 5,          // "set pick velocities": ActPickVelocity
  RefreshAmplitudes = 6,          // "refresh amplitudes": the sample at the pick time
  CorrectByCrossCorrelation = 7,  // "use crosscorrelation file"
  CreatePicksAtMarkers = 10,      // one new pick on every trace with a header marker
  RefreshCoordinates = -1,        // coordinates and distance from the pick's trace
  FindTraceByCoordinates = -2,    // trace from matching positions; picks without one deleted
  SmoothTimes = -3,               // times far off the median of their neighbours replaced
  PhaseControl = -4,              // onto a strong phase of its polarity one window earlier
};

// What one CorrectPicks call does.
struct PickCorrectionRequest {
  int32_t Mode = CorrectToMaximum;  // a PickCorrectionMode
  int32_t First = 1;                // picks First..Last (limited to the set)
  int32_t Last = 0;
  int32_t Window = 1;    // the window whose picks are created at markers
  bool UseCode = false;  // modes 0-7 pass over picks of another code than ActCode
  int32_t ActCode = 0;
  int32_t SampleRange = 0;      // limits the phase searches
  bool HeaderLoaded = false;    // the profile's header is read already
  float MaxTimeDifference = 0;  // SmoothTimes: the largest time difference
  float SmoothingDistance = 0;  // SmoothTimes: the averaging distance
  float PhaseWindow = 0;        // PhaseControl: the window length (a time)
  bool RedrawAll = false;       // `draw` redraws the whole set
};

// Applies request.Mode to the picks it names of the profile `dataFileName`, whose header is
// read first unless HeaderLoaded. Mode 7 asks for the second profile, which must have the same
// samples, traces and sample interval. A profile that cannot be opened changes nothing; a trace
// that cannot be read stops the correction with "error during reading trace " + trace + " of "
// + file name, keeping what was done so far. `draw` then draws picks First..Last, or redraws
// the whole set with RedrawAll.
void CorrectPicks(const std::string& dataFileName, const PickCorrectionRequest& request, int32_t& count,
                  TotalLineGraphRecord& picks, const PickDrawer& draw = {});

}  // namespace picks
