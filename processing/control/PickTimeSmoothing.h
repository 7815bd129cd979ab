#pragma once
// Smoothing the times of a pick set along the profile for "correct picked phase".
#include <cstdint>

#include "pickfiles/PickRecord.h"

namespace processing {

// `smoothed` := picks 1..count of `picks` with each time replaced by the mean time of the picks
// within half a `wavelength` (distance units) of it by index: the window of pick i is the picks
// i - h .. i + h that exist, h = (wavelength / mean distance step rounded) div 2. With
// `lowpass` the time becomes startTime + (time - mean) instead: the short-wavelength residual.
// False, `smoothed` untouched, for fewer than 2 picks or when the mean distance step is not
// positive.
bool SmoothPickTimes(const picks::TotalLineGraphRecord& picks, int32_t count, float wavelength, bool lowpass,
                     float startTime, picks::TotalLineGraphRecord& smoothed);

}  // namespace processing
