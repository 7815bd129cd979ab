#pragma once
// The settings of an automatic picking run and the autopick parameter file (.api), which holds
// exactly one such record of 200 bytes as a single block, without header or version.
#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/profile/PackedRecord.h"

namespace picks {

// Times are in the profile's time unit, distances in its distance unit; the flags are 0 or 1.
struct AutoPickParameterRecord {
  shell::PackedInt32 ObjectType;      // 0 single objects, 1 first arrivals, 2 continuous reflector, 3 phase follower
  shell::PackedInt32 Polarity{1};     // +1 positive, -1 negative
  shell::PackedInt32 CorrectionMode;  // 0 none, 1 maximum, 2 zero, 3 max/min time, 4 max/distance range
  shell::PackedInt32 Reserved1[14];
  uint8_t TotalDistanceRange = 0;     // the distance range is the whole profile
  uint8_t Interpolate = 0;            // interpolate between the new picks
  uint8_t ControlPreviousPick = 0;    // continuous reflector: reject jumps from the previous pick
  uint8_t ControlPhase = 0;           // continuous reflector: phase control afterwards
  uint8_t CheckForUpDownTendency = 1; // read by the median correction of the picks
  uint8_t UseOveralMaxValue = 0;      // first arrivals: amplitudes relative to the overall maximum
  uint8_t Reserved2[6] = {};
  shell::PackedFloat FirstTime;       // search window top at FirstDistance
  shell::PackedFloat EndTime;         // search window bottom at FirstDistance
  shell::PackedFloat FirstDistance;
  shell::PackedFloat EndDistance;
  shell::PackedFloat AmpScale;
  shell::PackedFloat AmpDiffScale;
  shell::PackedFloat XSize;
  shell::PackedFloat YSize;
  shell::PackedFloat Slope;           // slope of the search window in degrees
  shell::PackedFloat XRestriction;
  shell::PackedInt32 Reserved3[20];
};
static_assert(sizeof(AutoPickParameterRecord) == 200);
static_assert(offsetof(AutoPickParameterRecord, TotalDistanceRange) == 68);
static_assert(offsetof(AutoPickParameterRecord, CheckForUpDownTendency) == 72);
static_assert(offsetof(AutoPickParameterRecord, FirstTime) == 80);
static_assert(offsetof(AutoPickParameterRecord, XRestriction) == 116);
static_assert(offsetof(AutoPickParameterRecord, Reserved3) == 120);

// Writes `parameters` as the parameter file `fileName` (replacing it whole). On failure shows
// "error during assigning autopick parameterfile " + fileName and returns false; an existing
// file is then left as it was.
bool SaveAutoPickParameterFile(const std::string& fileName, const AutoPickParameterRecord& parameters);

// Reads the parameter file `fileName` into `parameters`. A file that cannot be opened or holds
// fewer than 200 bytes shows "error during assigning autopick parameterfile " + fileName,
// returns false and leaves `parameters` unchanged.
bool LoadAutoPickParameterFile(const std::string& fileName, AutoPickParameterRecord& parameters);

}  // namespace picks
