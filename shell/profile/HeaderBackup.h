#pragma once
// The backup of the header globals that describe the input profile. Routines that rewrite the
// header globals for an output file (processing steps, exports, prints) save them first and
// restore them afterwards, on every path; the processing steps read the backup as the values
// of their input profile.
#include <cstdint>

#include "shell/profile/ShortString.h"

namespace shell {

struct InputHeaderGlobals {
  float InputTraceIncrement = 0;
  float InputTimeIncrement = 0;
  int32_t InputNumberOfSamples = 0;
  int32_t InputNumberOfTraces = 0;
  double InputStartTime = 0;
  uint32_t InputDataFormat = 0;
  ShortString InputProfileDirection;
  ShortString InputProfileConstant;
};

// The one backup set, written only by SaveFileHeaderGlobals.
inline InputHeaderGlobals InputHeader;

// Copies TraceIncrement, TimeIncrement, NumberOfSamples, NumberOfTraces, StartTime, DataFormat,
// ProfileDirection and ProfileConstant of FileHeader into the backup set.
void SaveFileHeaderGlobals();
// Copies the backup set back; NumberOfSamples takes the low 16 bits of InputNumberOfSamples.
void RestoreFileHeaderGlobals();

}  // namespace shell
